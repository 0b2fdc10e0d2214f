// The excretion module's farm-specific and fixed excretion, the advantage and the manure to
// dispose of; hours in housing and at grazing and the split of the excretion over slurry,
// solid manure and pasture.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "calc/ammonia/bea.h"
#include "calc/manure/mst.h"
#include "calc/excretion/zuz.h"
#include "calc_examples.h"
#include "calc_fixture.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"
#include "test_support.h"
#include "xml/import.h"

using namespace tolvane;

namespace {

constexpr int kSchaap = 7;  // a category of the norms that grazes and eats silage and concentrates

class Mestexcretie : public test::RekenTest {
protected:
    // 100 cows of 9,500 kg milk with 35 heifers and 30 calves, fed for 100 cows.
    void Melkveebedrijf() {
        in->VeerasCode = "G";
        in->nKoe = 100;
        in->nPink = 35;
        in->nKalf = 30;
        in->Melk_LevFabriek = {950000, 4.4f, 3.5f, 99, 22};
        in->PcDrijfMk = 100, in->PcDrijfPi = 60, in->PcDrijfKa = 0;
        Voer();
    }
    TReken_ZUZ& zuz() { return reken.ZUZ(); }
    const TZUZVelden& velden() { return reken.ZUZ().Velden(); }
    static const RecNormenOvGraas& schaap() { return test::GeleverdeNormen().Normen_OvGraas()[kSchaap]; }
};

// --- fixed and farm-specific excretion, advantage ---------------------------------------------

TEST_F(Mestexcretie, ForfaitairEnBedrijfsspecifiek) {
    Melkveebedrijf();
    Bereken();
    for (Tmineraal m : {min_N, min_P2O5}) {
        SCOPED_TRACE(NaamVan(m));
        const double forf = in->ExcretieForfaitMlk(1, m) * 100.0 + in->ExcretieForfaitMlk(2, m) * 35.0 +
                            in->ExcretieForfaitMlk(3, m) * 30.0;
        EXPECT_NEAR(zuz().Excretie_Melkvee_Forf(m), forf, forf * 1e-6);
        // Without other grazers the farm is its dairy herd.
        EXPECT_EQ(zuz().Excretie_OvGraas_Forf(m), 0);
        EXPECT_EQ(zuz().Excretie_OvGraas_Zuz(m), 0);
        EXPECT_EQ(zuz().Excretie_Bedrijf_Forf(m), zuz().Excretie_Melkvee_Forf(m));
        EXPECT_EQ(zuz().Excretie_Bedrijf_Zuz(m), zuz().Excretie_Melkvee_Zuz(m));
        EXPECT_EQ(zuz().Excretie_Dier_Forf(0, m), 0);
        EXPECT_EQ(zuz().Excretie_Dier_Forf(5, m), 0);
        // The advantage: fixed minus farm-specific, in kg and in percent of the fixed figure.
        const single d = zuz().Excretie_Bedrijf_Forf(m) - zuz().Excretie_Bedrijf_Zuz(m);
        EXPECT_EQ(zuz().Excretie_Bedrijf_Voordeel(m), (d > 0 ? "+" : "") + FormatFloat("0", d));
        const extended pc = 100.0L * d / zuz().Excretie_Bedrijf_Forf(m);
        EXPECT_EQ(zuz().Excretie_Bedrijf_Voordeel_Perc(m), (pc > 0 ? "+" : "") + FormatFloat("0", pc));
    }
    // The gross figure is the intake less what milk and growth fix; phosphate as P2O5.
    EXPECT_NEAR(velden().ExcretieBruto_Melkvee_P * 2.29, zuz().ExcretieBruto_Melkvee(min_P2O5), 0.01);
    EXPECT_NEAR(zuz().ExcretieBruto_Melkvee(min_N),
                zuz().VoeropnameMelkvee_Jaar("TOT", "N") - zuz().VastleggingMelkvee(min_N), 1);
}

TEST_F(Mestexcretie, VoordeelTekstMetTeken) {
    // Nothing on the farm: no difference, and 0 percent of a fixed figure of 0.
    Bereken();
    EXPECT_EQ(zuz().Excretie_Bedrijf_Voordeel(min_N), "0");
    EXPECT_EQ(zuz().Excretie_Bedrijf_Voordeel_Perc(min_N), "0");

    Melkveebedrijf();
    Bereken();
    const single forf = zuz().Excretie_Bedrijf_Forf(min_N), specifiek = zuz().Excretie_Bedrijf_Zuz(min_N);
    ASSERT_GT(forf, specifiek + 10);
    // The disposal advantage follows the same rule: what lies above the standard for animal
    // manure, fixed minus farm-specific.
    const struct {
        single norm;
        std::string tekst;
    } gevallen[] = {
        {forf + 100, "0"},    // both below the standard: nothing to dispose of
        {forf - 0.3f, "+0"},  // a difference between 0 and 0.5 keeps its sign
        {forf - 7, "+7"},
        {specifiek - 10, "+" + FormatFloat("0", extended{forf} - specifiek)},
    };
    for (const auto& g : gevallen) {
        in->GebrRuimte_Dm1 = g.norm;
        SCOPED_TRACE(g.norm);
        EXPECT_EQ(zuz().Mestafzet_Voordeel_Min(min_N), g.tekst);
        EXPECT_GE(zuz().Mestafzet_Zuz(min_N), 0);
        EXPECT_GE(zuz().Mestafzet_Forf(min_N), 0);
    }
    // The farm-specific figure above the fixed one reads without a "+".
    in->nKoe = 20;  // fewer fixed cows, the same feed (and the housing losses taken off)
    EXPECT_EQ(zuz().Excretie_Bedrijf_Voordeel(min_N).front(), '-');
    // The standard for animal manure for N, one standard for P2O5.
    in->GebrRuimte_Dm1 = 170, in->GebrRuimte_Tot1 = 250, in->GebrRuimte_Tot2 = 90;
    EXPECT_EQ(zuz().GebruiksNormDiermest(min_N), 170);
    EXPECT_EQ(zuz().GebruiksNormMeststoffen(min_N), 250);
    EXPECT_EQ(zuz().GebruiksNormDiermest(min_P2O5), 90);
    EXPECT_EQ(zuz().GebruiksNormMeststoffen(min_P2O5), 90);
}

TEST_F(Mestexcretie, OverigeGraasdierenNormEnJaarfactor) {
    Melkveebedrijf();
    in->OvGraas[kSchaap].nDieren = 40;
    in->OvGraas[kSchaap].PcDrijf = 25;
    Voer(110);
    Bereken();
    in->OvGraas[3].nDieren = -5;  // a negative count is skipped everywhere
    // The norm gross excretion, conventional and organic.
    EXPECT_NEAR(zuz().ExcretieBruto_OvGraas(min_N), 40 * schaap().Gb.Excr1_Bruto, 1e-3);
    EXPECT_NEAR(zuz().ExcretieBruto_OvGraasNorm(kSchaap, min_P2O5), 40 * schaap().Gb.Excr2_Bruto, 1e-3);
    EXPECT_EQ(zuz().ExcretieBruto_OvGraasNorm(3, min_N), 0);
    in->BioBedrijf = true;
    EXPECT_NEAR(zuz().ExcretieBruto_OvGraas(min_N), 40 * schaap().Bio.Excr1_Bruto, 1e-3);
    in->BioBedrijf = false;
    // The gross excretion of the pass: P as P, and the farm's gross figure holds the norm.
    EXPECT_NEAR(velden().ExcretieBruto_OvGraas_P * 2.29, 40 * schaap().Gb.Excr2_Bruto, 1e-2);
    EXPECT_NEAR(zuz().Excretie_Bruto_Zuz(min_N),
                zuz().ExcretieBruto_Melkvee(min_N) + 40 * schaap().Gb.Excr1_Bruto, 0.1);
    // Fixed figure of the average other grazer over the 35 animals the total counts.
    EXPECT_NEAR(zuz().Excretie_Dier_Forf(4, min_N), in->ExcretieForfaitOvg(kSchaap, min_N) * 40 / 35.0, 1e-3);
    EXPECT_NEAR(zuz().Excretie_OvGraas_Forf(min_N), in->ExcretieForfaitOvg(kSchaap, min_N) * 40, 1e-2);

    // Part of a year in the navigator edition: the other grazers count the same in both
    // figures, so they add nothing to the advantage.
    const single dJaar = zuz().Excretie_Bedrijf_Forf(min_N) - zuz().Excretie_Bedrijf_Zuz(min_N);
    const single dMelkvee = zuz().Excretie_Melkvee_Forf(min_N) - zuz().Excretie_Melkvee_Zuz(min_N);
    EXPECT_NEAR(dJaar, dMelkvee, 0.05);
    in->Release = qf_navigator;
    in->Dagnummer = 200;
    ASSERT_LT(in->JaarFactorMonitor(), 1);
    for (Tmineraal m : {min_N, min_P2O5}) {
        EXPECT_NEAR(zuz().Excretie_OvGraas_Zuz(m), in->ExcretieForfaitOvg(kSchaap, m) * 40 * 200 / 365.0, 1e-2);
        EXPECT_NEAR(zuz().Excretie_OvGraas_Forf(m), zuz().Excretie_OvGraas_Zuz(m), 1e-3);
        const extended d = extended{zuz().Excretie_Bedrijf_Forf(m)} - zuz().Excretie_Bedrijf_Zuz(m);
        EXPECT_NEAR(d, extended{zuz().Excretie_Melkvee_Forf(m)} - zuz().Excretie_Melkvee_Zuz(m), 0.05);
    }
}

// --- hours and the split over manure kinds ---------------------------------------------------

TEST_F(Mestexcretie, UrenInStalEnWeide) {
    Melkveebedrijf();
    Bereken();
    // Dry cows count whole days at grass, whatever the hours of the lactating cows.
    in->WeidDk_O.Dgn = 60;
    const double droog = static_cast<double>(DagenDroogstand()) / 365;
    EXPECT_NEAR(zuz().PcUren_Koeien('W'), droog * 60 / 365 * 100, 1e-4);
    in->WeidMk_O = {120, 8, 0};
    EXPECT_NEAR(zuz().PcUren_Koeien('W'), droog * 60 / 365 * 100 + (1 - droog) * 120 * 8 / 8760.0 * 100, 1e-4);
    EXPECT_NEAR(zuz().PcUren_Koeien('S') + zuz().PcUren_Koeien('W'), 100, 1e-4);
    in->WeidPi_O.Dgn = 146;
    in->WeidKa_B.Dgn = 146;
    EXPECT_NEAR(zuz().PcUren_Pinken('W'), 40, 1e-4);
    EXPECT_NEAR(zuz().PcUren_Kalveren('W'), 40 * 1243400.0 / 1333000, 1e-4);
    EXPECT_EQ(test::Fout([&] { zuz().PcUren_Pinken('T'); }), "Reken_ZUZ - PcUren_Pinken: Onbekende soort SW: T");
    EXPECT_EQ(test::Fout([&] { zuz().VerdelingMestExcretieDVW(dvw_drijf, "XX"); }),
              "Reken_ZUZ - VerdelingMestExcretieDVW: Onbekende diersoort stalmest: XX");

    // A group without animals: 0 in both arrays, not 100 for housing.
    in->nKalf = 0;
    Voer(95);
    Bereken();
    EXPECT_EQ(velden().pcUren_Stal_Melkvee[3], 0);
    EXPECT_EQ(velden().pcUren_Weid_Melkvee[3], 0);
    EXPECT_NEAR(velden().pcUren_Weid_Melkvee[2], 40, 1e-4);
    // No other grazers: all their hours and fractions stay 0.
    for (int g = 0; g <= 17; ++g) {
        EXPECT_EQ(velden().pcUren_Stal_OvGraas[g] + velden().pcUren_Weid_OvGraas[g], 0);
        EXPECT_EQ(velden().frExcretieDrijf_OvGraas[g] + velden().frExcretieVast_OvGraas[g] +
                      velden().frExcretieWeid_OvGraas[g],
                  0);
    }
}

TEST_F(Mestexcretie, VerdelingOverDrijfmestVastemestEnWeide) {
    Melkveebedrijf();
    in->WeidMk_O = {150, 10, 0};
    in->WeidDk_O.Dgn = 60;
    in->WeidPi_O.Dgn = 150;
    in->WeidKa_O.Dgn = 100;
    Voer(110);
    Bereken();
    const TZUZVelden& v = velden();
    // The herd as a whole leaves all its nitrogen somewhere, each group its share.
    EXPECT_NEAR(v.frExcretieDrijf_Melkvee[0] + v.frExcretieVast_Melkvee[0] + v.frExcretieWeid_Melkvee[0], 1, 1e-5);
    // All slurry for the cows, none for the calves.
    EXPECT_EQ(v.frExcretieVast_Melkvee[1], 0);
    EXPECT_EQ(v.frExcretieDrijf_Melkvee[3], 0);
    EXPECT_NEAR(v.frExcretieWeid_Melkvee[1],
                (v.frExcretieDrijf_Melkvee[1] + v.frExcretieWeid_Melkvee[1]) * v.pcUren_Weid_Melkvee[1] / 100, 1e-5);
    // The herd's hours weighed by the groups' shares.
    const auto aandeel = [&](int g) {
        return double{v.frExcretieDrijf_Melkvee[g]} + v.frExcretieVast_Melkvee[g] + v.frExcretieWeid_Melkvee[g];
    };
    for (int g = 1; g <= 3; ++g) EXPECT_GT(aandeel(g), 0.02) << g;
    EXPECT_NEAR(aandeel(1) + aandeel(2) + aandeel(3), 1, 1e-5);
    EXPECT_NEAR(v.pcUren_Weid_Melkvee[0],
                v.pcUren_Weid_Melkvee[1] * aandeel(1) + v.pcUren_Weid_Melkvee[2] * aandeel(2) +
                    v.pcUren_Weid_Melkvee[3] * aandeel(3),
                1e-3);
    // The gross excretion split over the manure kinds adds up to the whole.
    EXPECT_NEAR(extended{v.ExcretieBruto_Dm_NP2[0]} + v.ExcretieBruto_Vm_NP2[0] + v.ExcretieBruto_Wm_NP2[0],
                v.ExcretieBruto_Melkvee_N, 0.5);
    EXPECT_NEAR(extended{v.ExcretieBruto_Mk_NP2[1]} + v.ExcretieBruto_Pi_NP2[1] + v.ExcretieBruto_Ka_NP2[1],
                v.ExcretieBruto_Melkvee_P * 2.29, 0.5);
}

TEST_F(Mestexcretie, OverigeGraasdierenUrenEnVerdeling) {
    Melkveebedrijf();
    in->OvGraas[kSchaap].nDieren = 40;
    in->OvGraas[kSchaap].PcDrijf = 25;
    in->OppGrasprN = 20;  // grass for the sheep
    Voer(110);
    Bereken();
    EXPECT_EQ(test::Fout([&] { zuz().VerdelingMestExcretieOvGraasDVW(dvw_tot, 0); }),
              "Reken_ZUZ - VerdelingMestExcretieOvGraasDVW: Onbekende soort mest: dvw_tot");
    const TZUZVelden& v = velden();
    EXPECT_GT(v.pcUren_Weid_OvGraas[kSchaap], 0);
    EXPECT_NEAR(v.pcUren_Stal_OvGraas[kSchaap] + v.pcUren_Weid_OvGraas[kSchaap], 100, 1e-3);
    EXPECT_NEAR(zuz().PcUren_Graas('T', kSchaap), 100, 1e-3);
    // One category: index 0 is that category, and the fractions cover all its nitrogen.
    EXPECT_NEAR(v.pcUren_Weid_OvGraas[0], v.pcUren_Weid_OvGraas[kSchaap], 1e-4);
    EXPECT_NEAR(v.frExcretieDrijf_OvGraas[0] + v.frExcretieVast_OvGraas[0] + v.frExcretieWeid_OvGraas[0], 1, 1e-5);
    EXPECT_NEAR(v.frExcretieWeid_OvGraas[kSchaap], v.pcUren_Weid_OvGraas[kSchaap] / 100, 1e-5);
    EXPECT_NEAR(v.frExcretieDrijf_OvGraas[kSchaap], (1 - v.pcUren_Weid_OvGraas[kSchaap] / 100) * 0.25, 1e-5);
}

// --- results ---------------------------------------------------------------------------------

TEST_F(Mestexcretie, UitkomstenInDeUitvoer) {
    Melkveebedrijf();
    in->GebrRuimte_Dm1 = 170 * 40, in->GebrRuimte_Tot2 = 90 * 40;
    Bereken();
    for (int n = 1; n <= 2; ++n) {
        const Tmineraal m = n == 1 ? min_N : min_P2O5;
        SCOPED_TRACE(n);
        EXPECT_EQ(uit->ExcretieSpec_Bedrijf[n], FormatFloat("0", zuz().Excretie_Bedrijf_Zuz(m)));
        EXPECT_EQ(uit->ExcretieVoor_Bedrijf[n], zuz().Excretie_Bedrijf_Voordeel(m));
        EXPECT_EQ(uit->MestafzetVoor_Ton[n], zuz().Mestafzet_Voordeel_Ton(m));
        EXPECT_EQ(uit->VoordeelSpec[n], zuz().Excretie_Bedrijf_Voordeel_Perc(m));
        EXPECT_EQ(uit->ExcretieZuzBruto_Tot[n], uit->ExcretieBrut_Bedrijf[n]);
        EXPECT_EQ(uit->ExcretieZuzNetto_Ovg[n], "0");  // the text of the farm-specific figure
        EXPECT_EQ(uit->ExcretieZuzBruto_Ovg[n], "");   // 0 is left empty
        EXPECT_EQ(uit->ExcretieForf_Dier[4][n], "");   // written only above 0
        EXPECT_EQ(uit->ExcretieForf_Dier[1][n], FormatFloat("0.0", in->ExcretieForfaitMlk(1, m)));
        EXPECT_EQ(uit->Excretie_Melk[n], FormatFloat("0.0", zuz().Excretie_Melkvee_Zuz(m) / 950.0L));
        // The standard just filled: the farm's milk per hectare scaled by standard over excretion.
        EXPECT_NEAR(zuz().MaxMelkproductieHa(m),
                    zuz().MelkproductieHa() * zuz().GebruiksNormDiermest(m) / zuz().Excretie_Bedrijf_Zuz(m), 1);
    }
    // Fixation of phosphate is written as P.
    EXPECT_EQ(uit->VastleggingMlk_Min[2], FormatFloat("0", zuz().VastleggingMelkvee(min_P2O5) / 2.29L));
}

// --- the example farms -----------------------------------------------------------------------

TEST(ExcretieVoorbeelden, PerKoeBinnenWatEenAdviseurVerwacht) {
    std::size_t n = 0;
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ++n;
        ASSERT_EQ(vb.Fout, "");
        [[maybe_unused]] const std::unique_ptr<TRekenInvoer>& in = vb.In;
        [[maybe_unused]] const std::unique_ptr<TRekenUitvoer>& uit = vb.Uit;
        [[maybe_unused]] const std::unique_ptr<TNormen>& normen = vb.Normen;
        TReken& reken = *vb.Reken;
        const TZUZVelden& v = reken.ZUZ().Velden();
        const TReken_ZUZ& zuz = reken.ZUZ();
        // The herd's nitrogen all ends up somewhere.
        EXPECT_NEAR(v.frExcretieDrijf_Melkvee[0] + v.frExcretieVast_Melkvee[0] + v.frExcretieWeid_Melkvee[0], 1, 1e-5);
        if (in->nKoe > 0) {
            // A cow of 9,000 to 10,000 kg milk excretes some 120 to 160 kg N and 40 to 50 kg
            // P2O5 a year.
            const double melk = in->KgMelkTotaal() / in->nKoe;
            EXPECT_GT(melk, 8000);
            EXPECT_LT(melk, 11000);
            const double nKoe = v.ExcretieBruto_Mk_NP2[0] / in->nKoe, pKoe = v.ExcretieBruto_Mk_NP2[1] / in->nKoe;
            EXPECT_GT(nKoe, 90);
            EXPECT_LT(nKoe, 190);
            EXPECT_GT(pKoe, 30);
            EXPECT_LT(pKoe, 60);
        }
        // A heifer of some 2,300 to 3,200 kVEM on a grass-based ration takes in 60 to 110 kg N
        // and fixes little of it; a calf well below her.
        if (in->nPink > 0) {
            const double nPink = v.ExcretieBruto_Pi_NP2[0] / in->nPink;
            EXPECT_GT(nPink, 40);
            EXPECT_LT(nPink, 110);
        }
        if (in->nKalf > 0) {
            const double nKalf = v.ExcretieBruto_Ka_NP2[0] / in->nKalf;
            EXPECT_GT(nKalf, 15);
            EXPECT_LT(nKalf, 60);
        }
        // The farm-specific figure stays within half of the fixed one either way.
        for (Tmineraal m : {min_N, min_P2O5}) {
            const double forf = zuz.Excretie_Bedrijf_Forf(m), specifiek = zuz.Excretie_Bedrijf_Zuz(m);
            EXPECT_GT(specifiek, forf * 0.5) << NaamVan(m);
            EXPECT_LT(specifiek, forf * 1.5) << NaamVan(m);
        }
    }
    EXPECT_EQ(n, 3u);
}

// The sand example with its cows' housing given another code, read, converted, checked and
// calculated as the example farms are.
struct TZandhoeve {
    std::unique_ptr<TNormen> normen = std::make_unique<TNormen>();
    std::unique_ptr<TRekenInvoer> in = std::make_unique<TRekenInvoer>();
    std::unique_ptr<TRekenUitvoer> uit = std::make_unique<TRekenUitvoer>();
    std::unique_ptr<TReken> reken = std::make_unique<TReken>();

    explicit TZandhoeve(const std::string& stalcode) {
        const std::filesystem::path pad = std::filesystem::path(TOLVANE_EXAMPLES) / "zandhoeve_melkvee_zand_beweiden.xml";
        std::ifstream bestand(pad, std::ios::binary);
        std::ostringstream inhoud;
        inhoud << bestand.rdbuf();
        std::string tekst = inhoud.str();
        const std::string oud = "<stalcod>HA1_1</stalcod>";
        const std::size_t plek = tekst.find(oud);
        if (plek == std::string::npos) throw EFout("geen stal HA1_1 in " + pad.string());
        tekst.replace(plek, oud.size(), "<stalcod>" + stalcode + "</stalcod>");
        normen->VulNormen();
        TPlanLijst plannen;
        TRapportage rapportage;
        TMeldingen meldingen;
        xml::Document doc;
        doc.LaadTekst(tekst);
        {
            test::InBibliotheek bibliotheek;
            UitlezenXML(true, plannen, doc, normen.get(), &rapportage, &meldingen);
        }
        if (plannen.size() != 1) throw EFout("verwacht één plan, gelezen: " + std::to_string(plannen.size()));
        VulRekenObject(plannen[0]->Invoer, *in, *normen);
        const std::string bevindingen = BevindingenInvoer(plannen[0]->Invoer, *in, *normen);
        if (!bevindingen.empty()) throw EFout(bevindingen);
        reken->BerekenUitvoer(*in, *uit, *normen);
    }
};

// The ZUZ example with 42 sheep on a feed stream of their own and 25 dairy goats fed from the
// farm. The sheep take nothing of the farm's feed, so what they retain (intake less norm gross
// excretion) is minus their norm gross excretion; the goats retain what their intake leaves.
// Neither is held at zero, and the farm's figure is their sum.
TEST(ExcretieVoorbeelden, OverigeGraasdierenOpEigenVoerLeggenMinderDanNietsVast) {
    const auto dier = [](const std::string& naam, int n, bool eigen) {
        const std::string kop = "<" + naam + ">\n        <gemaanw>";
        const std::string staart = "</gemaanw>\n        <pcdrijf>0</pcdrijf>\n";
        return test::TVervanging{kop + "0" + staart + "        <eigenvoer>false</eigenvoer>",
                                 kop + std::to_string(n) + staart + "        <eigenvoer>" + (eigen ? "true" : "false") +
                                     "</eigenvoer>"};
    };
    const test::TBerekendVoorbeeld b = test::BerekenVariant(
        std::filesystem::path(TOLVANE_EXAMPLES) / "zuz" / "zandhoeve_melkvee_zuz013.xml",
        {{"<OVGRAASDIER>\n      <aanwezig>false</aanwezig>", "<OVGRAASDIER>\n      <aanwezig>true</aanwezig>"},
         dier("schaap550", 42, true), dier("geit600", 25, false)});
    ASSERT_EQ(b.Fout, "");
    constexpr int kGeit = 10;
    ASSERT_TRUE(b.In->OvGraas[kSchaap].jnEigenVoer);
    ASSERT_FALSE(b.In->OvGraas[kGeit].jnEigenVoer);
    const TReken_ZUZ& zuz = b.Reken->ZUZ();
    const RecNormenOvgVoed& schaap = b.Normen->Normen_OvGraas()[kSchaap].Gb;
    const RecNormenOvgVoed& geit = b.Normen->Normen_OvGraas()[kGeit].Gb;
    const struct {
        Tmineraal m;
        const char* k;
        single normSchaap, normGeit;
    } gevallen[] = {{min_N, "N", schaap.Excr1_Bruto, geit.Excr1_Bruto},
                    {min_P2O5, "P2O5", schaap.Excr2_Bruto, geit.Excr2_Bruto}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.k);
        EXPECT_EQ(zuz.VoeropnameOvGraasGroep(kSchaap, "TOT", g.k), 0);
        const single vastSchaap = zuz.VastleggingOvGraasGroep(kSchaap, g.m);
        const single vastGeit = zuz.VastleggingOvGraasGroep(kGeit, g.m);
        EXPECT_NEAR(vastSchaap, -42 * g.normSchaap, 1e-2);
        EXPECT_LT(vastSchaap, -40);
        const single opnameGeit = zuz.VoeropnameOvGraasGroep(kGeit, "TOT", g.k);
        EXPECT_GT(opnameGeit, 25 * g.normGeit);
        EXPECT_NEAR(vastGeit, opnameGeit - 25 * g.normGeit, 1e-2);
        const extended som = extended{vastSchaap} + vastGeit;
        EXPECT_EQ(b.Uit->VastleggingOvg_Min[g.m == min_N ? 1 : 2], FormatFloat("0", g.m == min_N ? som : som / 2.29L));
    }
}

// Air scrubbers take ammonia out of the housing air, not out of the manure: the manure of a
// scrubber housing loses what that of the reference housing loses (13 kg NH3 per cow), of
// which the air gets 3.9 kg and the scrubber water the rest. So the farm's own N excretion is
// that of the reference housing, and the nitrogen the scrubbers catch is counted once, as
// scrubber water beside the animal manure.
TEST(ExcretieVoorbeelden, LuchtwasserStikstofTeltEenmaal) {
    const TZandhoeve referentie("HA1_100"), luchtwasser("HA1_10");
    ASSERT_TRUE(referentie.uit->UitvoerCompleet);
    ASSERT_TRUE(luchtwasser.uit->UitvoerCompleet);
    const TReken &ref = *referentie.reken, &lw = *luchtwasser.reken;
    const TBEAVelden &bRef = ref.BEA().Velden(), &bLw = lw.BEA().Velden();

    EXPECT_EQ(ref.MST().SpuiwaterDmGraasN(), 0);
    const double spui = lw.MST().SpuiwaterDmGraasN();
    ASSERT_GT(spui, 300);  // 95 cows in the house most of the year
    // What the scrubbers catch is what the housing air no longer gets.
    EXPECT_NEAR(spui, double{bRef.AmmoniakN_stalmlk} - bLw.AmmoniakN_stalmlk, 0.5);
    // The same animals, feed and manure.
    EXPECT_NEAR(lw.ZUZ().ExcretieBruto_Melkvee(min_N), ref.ZUZ().ExcretieBruto_Melkvee(min_N), 0.01);
    EXPECT_NEAR(bLw.AmmoniakN_mopexmlk, bRef.AmmoniakN_mopexmlk, 0.01);
    EXPECT_NEAR(bLw.OverigN_stalmlk, bRef.OverigN_stalmlk, 0.01);

    // By hand: gross excretion less the losses of the manure in the reference housing.
    const double hand = double{ref.ZUZ().ExcretieBruto_Melkvee(min_N)} - bRef.AmmoniakN_stalmlk -
                        bRef.AmmoniakN_mopexmlk - bRef.OverigN_stalmlk;
    EXPECT_NEAR(ref.ZUZ().Excretie_Melkvee_Zuz(min_N), hand, 0.5);
    EXPECT_NEAR(lw.ZUZ().Excretie_Melkvee_Zuz(min_N), hand, 0.5);
    // So the advantage and the manure to dispose of are those of the reference housing.
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(luchtwasser.uit->ExcretieSpec_Bedrijf[n], referentie.uit->ExcretieSpec_Bedrijf[n]);
        EXPECT_EQ(luchtwasser.uit->ExcretieVoor_Bedrijf[n], referentie.uit->ExcretieVoor_Bedrijf[n]);
        EXPECT_EQ(luchtwasser.uit->MestafzetSpec_Min[n], referentie.uit->MestafzetSpec_Min[n]);
    }
    // Counted once: the animal manure holds what it holds in the reference housing, and the
    // mineral fertiliser holds the scrubber water beside it.
    const TMeststromen &mRef = referentie.uit->Meststromen, &mLw = luchtwasser.uit->Meststromen;
    EXPECT_NEAR(mLw.DrmExcretie[1], mRef.DrmExcretie[1], 1);
    EXPECT_NEAR(double{mLw.MstKume[1]} - mRef.MstKume[1], spui, 1);
}

}  // namespace
