// The phosphate module: its edit of the input, crop production per feed group and per land,
// follow crops and the arable harvest, the land allotted to the dairy herd, and the example
// farms seen as an adviser would.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "calc/phosphate/bep.h"
#include "calc/excretion/zuz.h"
#include "calc_examples.h"
#include "calc_fixture.h"
#include "input/convert.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "norms/norms_builder.h"
#include "norms/parameters.h"
#include "test_support.h"
#include "xml/import.h"

using namespace tolvane;

namespace {

// The source tree, from the norms folder the build names: __FILE__ may be relative to the build.
const std::filesystem::path kBron = std::filesystem::path(TOLVANE_NORMEN_DATA).parent_path().parent_path();

class Fosfaat : public test::RekenTest {
protected:
    // A herd fed for 100 cows on 40 ha of grassland and 15 ha of maize.
    void Bedrijf() {
        in->nKoe = 100;
        in->nPink = 35;
        in->nKalf = 30;
        in->Melk_LevFabriek = {950000, 4.4f, 3.5f, 99, 22};
        in->OppGrasprH = 40;
        in->OppMaisH = 15;
        Voer();
        // Grass silage laid in from production grassland.
        in->VoorraadAanlegGkp = in->VoorraadAanlegGk;
    }
    TReken_BEP& bep() { return reken.BEP(); }
};

void ExpectRel(double werkelijk, double verwacht) { EXPECT_NEAR(werkelijk, verwacht, std::fabs(verwacht) * 2e-5 + 1e-4); }

// --- the edit of the input --------------------------------------------------------------------

TEST_F(Fosfaat, VersGrasKrijgtVasteGehalten) {
    Bedrijf();
    in->Aanvoer_Vg = {5000, 0, 0, 20, 3, 800, 0};
    in->Afvoer_Vgp = {2000, 0, 0, 1, 1, 1, 0};
    Bereken();
    EXPECT_FLOAT_EQ(in->Aanvoer_Vg.N, 34.08f);
    EXPECT_FLOAT_EQ(in->Aanvoer_Vg.P, 4.4f);
    EXPECT_FLOAT_EQ(in->Aanvoer_Vg.VEM, 943);
    // Production grass sold is summer-barn grass of 943 VEM.
    EXPECT_FLOAT_EQ(in->Afvoer_Vgp.VEM, 943);
    EXPECT_FLOAT_EQ(in->Afvoer_Vgp.P, reken.ZUZ().Geh_per_VEM_zstvgras("P") * 943);
    EXPECT_EQ(in->Aanvoer_Vg.Hoev, 5000);
}

// --- crop production per feed group ---------------------------------------------------------

TEST_F(Fosfaat, BrutoIsNettoMetVeldverlies) {
    Bedrijf();
    in->jnRekenMarvic = true;
    // Nature grass sold by a farm without nature grassland counts nowhere.
    in->Afvoer_Vgn.Hoev = 3000;
    Bereken();
    for (const char* soort : {"HOEV", "N", "P", "VEM"}) {
        SCOPED_TRACE(soort);
        const double gk = bep().TeeltGewas(soort, "GK", "NETTO"), sm = bep().TeeltGewas(soort, "SM", "NETTO");
        EXPECT_GT(gk, 0);
        EXPECT_GT(sm, 0);
        ExpectRel(bep().TeeltGewas(soort, "GK", "BRUTO"), gk / 0.95);
        ExpectRel(bep().TeeltGewas(soort, "SM", "BRUTO"), sm / 0.98);
        ExpectRel(bep().TeeltGewas(soort, "GK", "VERLM"), gk / 0.95 - gk);
        // Net harvest is what reached the stock before conservation losses.
        EXPECT_GE(gk, bep().TeeltGewas(soort, "GK", "RANTSOEN"));
        // Fresh grass loses nothing between harvest and ration.
        EXPECT_EQ(bep().TeeltGewas(soort, "VG", "NETTO"), bep().TeeltGewas(soort, "VG", "RANTSOEN"));
        // Without nature grassland production grass carries everything.
        EXPECT_EQ(bep().TeeltGewas(soort, "VGN", "NETTO"), 0);
        EXPECT_EQ(bep().TeeltGewas(soort, "GKP", "NETTO"), bep().TeeltGewas(soort, "GK", "NETTO"));
        EXPECT_EQ(bep().TeeltGewas(soort, "VGP", "BRUTO"), bep().TeeltGewas(soort, "VG", "BRUTO"));
    }
    ExpectRel(bep().TeeltGewas("P", "GK", "NETTO"), bep().TeeltGewas("P", "GK", "RANTSOEN") / RestFr_ConsP("GK"));
}

TEST_F(Fosfaat, FosfaatbalansEnEigenTeelt) {
    Bedrijf();
    in->jnRekenKringloop = true;
    in->Aanvoer_Vg.Hoev = 10000;
    Bereken();
    const TZUZVelden& z = reken.ZUZ().Velden();
    // Bought fresh grass at its fixed 4.4 g P, as far as the herd's intake factor takes it.
    ExpectRel(bep().BEPaanvoerVoer("VG"), z.Factor_ZUZopnP_Versgras * 10000 * 4.4 / 1000);
    const double kv = reken.ZUZ().VoeropnameMelkvee_Jaar("KV", "P") + reken.ZUZ().VoeropnameOvGraas_Jaar("KV", "P");
    EXPECT_GT(kv, 0);
    ExpectRel(bep().BEPaanvoerVoer("KV"), kv);
    // The herd's intake less what was bought is what the farm grew itself.
    ExpectRel(bep().Velden().PnormEigen, static_cast<double>(bep().BEPafvoerVoer()) + z.POpnameTot - bep().BEPaanNtKvMp() -
                                             bep().BEPaanVgGkSm() - bep().BEPvrdmutGkSm());
    EXPECT_EQ(uit->PaanNtKvMp, FormatFloat("0", bep().BEPaanNtKvMp()));
    EXPECT_EQ(uit->Pafvoer,
              FormatFloat("0", reken.ZUZ().VastleggingMelkvee(min_P2O5) / 2.29 + bep().BEPafvoerVoer()));
    // Per ha of grassland and maize land, the norms share what grew there.
    const double gras = bep().GetBepAfgeleideNormGras() * 40 / 2.29, mais = bep().GetBepAfgeleideNormMais() * 15 / 2.29;
    EXPECT_GT(gras, 0);
    EXPECT_GT(mais, 0);
    EXPECT_NEAR(gras + mais, bep().Velden().PnormEigen, bep().Velden().PnormEigen * 1e-4);
    // Without maize land its norm is 0.
    in->OppMaisH = 0;
    EXPECT_EQ(bep().GetBepAfgeleideNormMais(), 0);
}

TEST_F(Fosfaat, MarvicVultAlleenStikstof) {
    Bedrijf();
    in->jnRekenMarvic = true;
    Bereken();
    const TBEPVelden& v = bep().Velden();
    EXPECT_GT(v.TeeltGewas_Gk_Netto[1], 0);
    EXPECT_GT(v.TeeltGrond_Gr_Netto[1], 0);
    EXPECT_GT(v.TeeltGrond_Sm_Bruto[1], 0);
    for (int k : {0, 2, 3}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(v.TeeltGewas_Gk_Netto[k], 0);
        EXPECT_EQ(v.TeeltGewas_Sm_Bruto[k], 0);
        EXPECT_EQ(v.TeeltGrond_Gr_Netto[k], 0);
    }
    // Without the full cycle nothing is written.
    EXPECT_EQ(uit->Pafvoer, "");
}

TEST_F(Fosfaat, ZonderKringloopOfMarvicNiets) {
    Bedrijf();
    Bereken();
    EXPECT_EQ(bep().Velden(), TBEPVelden{});
}

TEST_F(Fosfaat, OnbekendeCodes) {
    Bedrijf();
    in->jnRekenMarvic = true;
    Bereken();
    const struct {
        const char* naam;
        std::function<void()> werk;
        const char* fout;
    } kGevallen[] = {
        {"land per rantsoen", [&] { bep().TeeltGrond("N", "GR", "RANTSOEN", true); },
         ": TeeltGrond: Onbekende combi GSO+NBV: GR_RANTSOEN"},
        {"land", [&] { bep().TeeltGrond("N", "XX", "NETTO", false); }, ": TeeltGrond: Onbekende combi GSO+NBV: XX_NETTO"},
        {"soort per land", [&] { bep().TeeltGrond("X", "GR", "NETTO", true); }, ": TeeltGrond: Onbekende HNPV: X"},
        {"voergroep", [&] { bep().TeeltGewas("N", "XX", "NETTO"); }, ": Eigen teelt: Onbekende VSO: XX"},
        {"graskuil rantsoen", [&] { bep().TeeltGewas("X", "GKP", "RANTSOEN"); }, ": TeeltGewas GK: Onbekende NPV: X"},
        {"graskuil netto", [&] { bep().TeeltGewas("X", "GKP", "NETTO"); }, ": TeeltGewas GK: Onbekende HNPV: X"},
        {"maïs basis", [&] { bep().TeeltGewas("N", "SM", "Q"); }, ": TeeltGewas SM: Onbekende RNBV: Q"},
        {"vers gras basis", [&] { bep().TeeltGewas("N", "VGP", "Q"); }, ": TeeltGewas VGP: Onbekende RNBV: Q"},
        {"aankoop", [&] { bep().BEPaanvoerVoer("X"); }, ": Aankoop aanleg: Onbekende voersoort: X"},
        {"volggewas basis", [&] { bep().VolgMais_OogstGras("N", "Q"); }, "Reken_BEP.VolgMais_OogstGras: Onbekende RNB: Q"},
        {"volggewas soort", [&] { bep().VolgGras_OogstMais("X", "NETTO"); },
         "Reken_BEP - VolgGras_OogstMais: Onbekende HNPV: X"},
        {"akkerbouwgewas", [&] { bep().AkkerbouwOogstVeevoer("N", "NETTO", 16); },
         "Reken_BEP - AkkerbouwOogstVeevoer: akknr 16 buiten bereik 0..15"},
        {"toedeling gewas", [&] { reken.AllocMelkveeAkkerGroep(16); }, "Reken - AllocMelkveeAkkerGroep: Onbekend akknr: 16"},
        {"toedeling gewas 0", [&] { reken.AllocMelkveeAkkerGroep(0); }, "Reken - AllocMelkveeAkkerGroep: Onbekend akknr: 0"},
    };
    for (const auto& g : kGevallen) EXPECT_EQ(test::Fout(g.werk), g.fout) << g.naam;
    // Where there is nothing to count, no code is looked at but the basis.
    EXPECT_EQ(bep().VolgMais_OogstGras("X", "NETTO"), 0);
    EXPECT_EQ(bep().AkkerbouwOogstVeevoer("X", "NETTO", 0), 0);
    EXPECT_EQ(reken.OppAkkerEigen(16), 0);
    EXPECT_EQ(bep().BEPaanvoerVoer("GKN"), bep().BEPaanvoerVoer("GK"));
    in->OppMaisH = 0;
    EXPECT_EQ(bep().TeeltGewas("X", "SM", "Q"), 0);
}

// --- follow crops and arable harvest --------------------------------------------------------

TEST_F(Fosfaat, AkkerbouwVolggewasWeegtGewas2En3VoorEenKwart) {
    Bedrijf();
    in->jnRekenMarvic = true;
    Bereken();
    // 10 t removed at 5 kg N per t, grown on 3 ha arable land and 4 ha grassland.
    for (int nr : {1, 2, 3}) {
        SCOPED_TRACE(nr);
        for (int i = 1; i <= 15; ++i) in->Akkerbouw.Gewassen[i] = {};
        RecAkkerbouwGewas& g = in->Akkerbouw.Gewassen[nr];
        g.Opp_Akker = 3, g.Opp_Gras = 4, g.HpHoev[4] = 10, g.HpGehAfN = 5;
        EXPECT_FLOAT_EQ(bep().AkkerbouwOogstAfvoer("N", "NETTO", 0), 50);
        const double gewicht = nr == 1 ? 4.0 / 7 : 1.0 / 4;  // 0.25 x 4 / (3 + 0.25 x 4)
        ExpectRel(bep().VolgGras_OogstAkker("N", "NETTO"), 50 * gewicht);
        EXPECT_EQ(bep().VolgMais_OogstAkker("N", "NETTO"), 0);
        // What grew on grassland is not counted on arable land (the crop entries of the pass
        // stay as they were).
        ExpectRel(bep().TeeltGrond("N", "OV", "NETTO", false), bep().Velden().TeeltGewas_Ov_Netto[1] - 50 * gewicht);
    }
}

TEST(FosfaatAkkerbouw, OogstverliesGeeftBruto) {
    // The shipped norms with 20 percent harvest loss for the first arable crop.
    const std::filesystem::path map = std::filesystem::temp_directory_path() /
                                      ("tolvane_bep_oogstverlies_" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    {
        std::ifstream f(kBron / "data" / "norms" / "Akkerbouw.csv");
        std::stringstream s;
        s << f.rdbuf();
        std::string t = s.str();
        const std::string regel = "GPS,Granen geoogst als gehele plant (GPS),1,0,4.5,1.9,300,350,5,";
        const auto pos = t.find(regel);
        ASSERT_NE(pos, std::string::npos);
        t.replace(pos, regel.size(), "GPS,Granen geoogst als gehele plant (GPS),1,0,4.5,1.9,300,350,20,");
        std::ofstream(map / "Akkerbouw.csv") << t;
    }
    TNormenBouw bouw;
    bouw.Schema = (kBron / "data" / "norms" / "schema.sql").string();
    bouw.CsvMappen = {(kBron / "data" / "norms").string(), map.string()};
    bouw.Doel = (map / "normen.db").string();
    BouwNormenDb(bouw);
    auto normen = std::make_unique<TNormen>(bouw.Doel);
    normen->VulNormen();
    ASSERT_EQ(normen->Normen_Akkerbouw()[1].OogstVerlies, 20);

    auto in = std::make_unique<TRekenInvoer>();
    auto uit = std::make_unique<TRekenUitvoer>();
    in->NulStellingRekenInvoer();
    in->ObjNorm = normen.get();
    in->LandCode = "NL", in->TypeZUZ = "JV", in->Jaartal = 2025;
    TReken reken;
    reken.BerekenUitvoer(*in, *uit, *normen);
    RecAkkerbouwGewas& g = in->Akkerbouw.Gewassen[1];
    g.Opp_Akker = 5, g.HpHoev[1] = 40, g.HpHoev[2] = 110, g.HpVoerN = 4.5f, g.HpHoev[4] = 20, g.HpGehAfN = 4.5f;
    for (const char* soort : {"HOEV", "N"}) {
        SCOPED_TRACE(soort);
        const double netto = reken.BEP().AkkerbouwOogstVeevoer(soort, "NETTO", 1);
        EXPECT_GT(netto, 0);
        ExpectRel(reken.BEP().AkkerbouwOogstVeevoer(soort, "BRUTO", 1), netto / 0.8);
        ExpectRel(reken.BEP().AkkerbouwOogstAfvoer(soort, "BRUTO", 0), reken.BEP().AkkerbouwOogstAfvoer(soort, "NETTO", 0) / 0.8);
    }
    EXPECT_FLOAT_EQ(reken.BEP().AkkerbouwOogstVeevoer("HOEV", "NETTO", 1), 40000);
    std::filesystem::remove_all(map);
}

TEST_F(Fosfaat, VolggewassenVerhuizenTussenLanden) {
    Bedrijf();
    in->jnRekenKringloop = true;
    // Grass after maize on 3 ha with its harvest entered, maize on 2 ha of grassland without.
    RecVolgMaisland& m = in->Volggewas.Maisland;
    m.Opp.TeeltGras = 3;
    m.OogstGras = {2000, 30, 4, 900, 0};
    in->Volggewas.Grasland.Opp.TeeltMais = 2;
    Bereken();
    const TBEPVelden& v = bep().Velden();
    const TZUZVelden& z = reken.ZUZ().Velden();
    // The entered harvest through the intake factor, below the land's share of the grass.
    ExpectRel(bep().VolgMais_OogstGras("N", "NETTO"), 3 * 2000 * z.Factor_ZUZopnN_Ruwvoer * 30 / 1000.0);
    EXPECT_LT(bep().VolgMais_OogstGras("HOEV", "NETTO"), v.TeeltGewas_Vg_Netto[0] + v.TeeltGewas_Gk_Netto[0]);
    // Maize on grassland: its area's share of the net maize production.
    ExpectRel(bep().VolgGras_OogstMais("P", "NETTO"), v.TeeltGewas_Sm_Netto[2] * 2 / 17);
    ExpectRel(bep().VolgGras_OogstMais("P", "BRUTO"), v.TeeltGewas_Sm_Netto[2] * 2 / 17 / 0.98);
    for (const char* basis : {"NETTO", "BRUTO"})
        for (const char* soort : {"HOEV", "N", "P", "VEM"}) {
            SCOPED_TRACE(std::string(basis) + " " + soort);
            const double a = bep().VolgGras_OogstMais(soort, basis), b = bep().VolgMais_OogstGras(soort, basis);
            EXPECT_GT(a, 0);
            EXPECT_GT(b, 0);
            // With follow crops grassland carries the maize grown on it and gives up its grass
            // grown on maize land; without, only the grass grown elsewhere leaves it.
            const double gras = static_cast<double>(bep().TeeltGewas(soort, "VG", basis)) + bep().TeeltGewas(soort, "GK", basis);
            ExpectRel(bep().TeeltGrond(soort, "GR", basis, true), gras + a - b);
            ExpectRel(bep().TeeltGrond(soort, "GR", basis, false), gras - b);
            ExpectRel(bep().TeeltGrond(soort, "SM", basis, true), bep().TeeltGewas(soort, "SM", basis) + b - a);
            // Nothing is lost or made between the lands.
            double landen = static_cast<double>(bep().TeeltGrond(soort, "GR", basis, true)) +
                            bep().TeeltGrond(soort, "SM", basis, true) + bep().TeeltGrond(soort, "OV", basis, true);
            ExpectRel(landen, gras + bep().TeeltGewas(soort, "SM", basis) + bep().TeeltGewas(soort, "OV", basis));
        }
    ExpectRel(bep().TeeltGrond("N", "GR", "VERLW", true),
              static_cast<double>(bep().TeeltGrond("N", "GR", "BRUTO", true)) - bep().TeeltGrond("N", "GR", "NETTO", true));
}

// --- the land allotted to the dairy herd ----------------------------------------------------

TEST_F(Fosfaat, ToedelingAanMelkvee) {
    Bedrijf();
    in->jnRekenKringloop = true;
    Bereken();
    // Nothing sold: all grassland and maize land stays on the farm.
    EXPECT_FLOAT_EQ(reken.OppGrasEigen(), 40);
    EXPECT_FLOAT_EQ(reken.OppMaisEigen(), 15);
    const TZUZVelden& z = reken.ZUZ().Velden();
    EXPECT_NEAR(reken.AllocMelkveeMaisland(), z.AandeelMlk_SmNtKv, 1e-6);
    const float gras = reken.AllocMelkveeGrasland();
    EXPECT_GE(gras, std::min(z.AandeelOpnMlk_Vg, z.AandeelOpnMlk_Gk) - 1e-6);
    EXPECT_LE(gras, std::max(z.AandeelOpnMlk_Vg, z.AandeelOpnMlk_Gk) + 1e-6);
    // Half the grass silage of the year sold from the harvest: less grassland for the farm.
    in->Afvoer_Gkp[3].Hoev = in->VoorraadAanlegGk.Hoev / 2;
    EXPECT_LT(reken.OppGrasEigen(), 40);
    // An arable crop fed at home, its straw used as bedding for the dairy herd alone.
    RecAkkerbouwGewas& g = in->Akkerbouw.Gewassen[6];
    g.Opp_Akker = 4, g.HpHoev[2] = 30, g.BpHoev[5] = 10;
    in->Strooisel_Stro.Verbruik.kg = 10000, in->Strooisel_Stro.Bestemming.Melkvee = 100;
    EXPECT_FLOAT_EQ(reken.OppAkkerEigen(6), 4);
    // A third of the main product removed: a pair with one side empty is not weighted.
    g.HpHoev[4] = 15;
    ExpectRel(reken.OppAkkerEigen(6), 4 * 40.0 / 55);
    // Straw fed as well: the feed pair by value shares 0.85 and 0.15 of main and by-product.
    g.BpHoev[2] = 10;
    ExpectRel(reken.OppAkkerEigen(6), 4 * (30 * 0.85 + 10 * 0.15 + 10) / (30 * 0.85 + 10 * 0.15 + 15 + 10));
    ExpectRel(reken.AllocMelkveeAkkerGroep(6), reken.OppAkkerEigen(6) * z.AandeelMlk_SmNtKv / 4);
}

// --- the example farms ----------------------------------------------------------------------

TEST(FosfaatVoorbeelden, LandenEnVoergroepenSluitenEnOpbrengstenKloppen) {
    std::size_t n = 0;
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ++n;
        ASSERT_EQ(vb.Fout, "");
        [[maybe_unused]] const std::unique_ptr<TRekenInvoer>& in = vb.In;
        [[maybe_unused]] const std::unique_ptr<TRekenUitvoer>& uit = vb.Uit;
        [[maybe_unused]] const std::unique_ptr<TNormen>& normen = vb.Normen;
        TReken& reken = *vb.Reken;
        ASSERT_TRUE(in->jnRekenKringloop);
        const TReken_BEP& bep = reken.BEP();
        // What the lands carry, follow crops moved included, is what the feed groups grew.
        for (const char* basis : {"NETTO", "BRUTO"})
            for (const char* soort : {"N", "P", "VEM"}) {
                SCOPED_TRACE(std::string(basis) + " " + soort);
                const double landen = static_cast<double>(bep.TeeltGrond(soort, "GRN", basis, true)) +
                                      bep.TeeltGrond(soort, "GRP", basis, true) + bep.TeeltGrond(soort, "SM", basis, true) +
                                      bep.TeeltGrond(soort, "OV", basis, true);
                const double groepen = static_cast<double>(bep.TeeltGewas(soort, "VG", basis)) +
                                       bep.TeeltGewas(soort, "GK", basis) + bep.TeeltGewas(soort, "SM", basis) +
                                       bep.TeeltGewas(soort, "OV", basis);
                EXPECT_NEAR(landen, groepen, std::fabs(groepen) * 1e-5 + 0.01);
            }
        // An adviser's view: 9,000 to 12,000 kg dry matter and 80 to 110 kg P2O5 per ha of
        // grassland net; maize 14,000 to 18,000 kg and no more P2O5 than its contents allow.
        const TBEPVelden& v = bep.Velden();
        const double gras = in->OppGras(), mais = in->OppMais();
        ASSERT_GT(gras, 0);
        EXPECT_GT(v.TeeltGrond_Gr_Netto[0] / gras, 9000);
        EXPECT_LT(v.TeeltGrond_Gr_Netto[0] / gras, 12000);
        EXPECT_GT(v.TeeltGrond_Gr_Netto[2] * 2.29 / gras, 80);
        EXPECT_LT(v.TeeltGrond_Gr_Netto[2] * 2.29 / gras, 110);
        // No roughage holds more than 5 g P per kg dry matter; arable products (grain, seed)
        // no more than 10 g.
        for (const arr03* a : {&v.TeeltGrond_Gr_Netto, &v.TeeltGrond_Sm_Netto, &v.TeeltGewas_Vg_Netto,
                               &v.TeeltGewas_Gk_Netto, &v.TeeltGewas_Sm_Netto})
            EXPECT_LE((*a)[2], (*a)[0] * 0.005);
        EXPECT_LE(v.TeeltGewas_Ov_Netto[2], v.TeeltGewas_Ov_Netto[0] * 0.010);
        if (mais > 0) {
            EXPECT_GT(v.TeeltGrond_Sm_Netto[0] / mais, 14000);
            EXPECT_LT(v.TeeltGrond_Sm_Netto[0] / mais, 18000);
            EXPECT_GT(v.TeeltGrond_Sm_Netto[2] * 2.29 / mais, 55);
            EXPECT_LT(v.TeeltGrond_Sm_Netto[2] * 2.29 / mais, 110);
        }
        // The derived norms from the own-grown phosphorus lie in the same range.
        EXPECT_GT(bep.GetBepAfgeleideNormGras(), 70);
        EXPECT_LT(bep.GetBepAfgeleideNormGras(), 120);
        EXPECT_LT(bep.GetBepAfgeleideNormMais(), 110);
        // The allotted shares are shares.
        for (float a : {reken.AllocMelkveeGrasland(), reken.AllocMelkveeMaisland(), reken.AllocMelkveeAkkerland()}) {
            EXPECT_GE(a, 0);
            EXPECT_LE(a, 1.0001);
        }
    }
    EXPECT_EQ(n, 3u);
}

}  // namespace
