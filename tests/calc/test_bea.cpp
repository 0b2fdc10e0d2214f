// The ammonia module: TAN of excretion and manure, housing factors and stable measures, the
// ammonia per category and its results, and a band on the example farms.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "calc/ammonia/bea.h"
#include "calc/excretion/zuz.h"
#include "calc_examples.h"
#include "calc_fixture.h"
#include "input/convert.h"
#include "model/error.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "test_support.h"
#include "xml/import.h"

namespace tolvane {
namespace {

class Ammoniak : public test::RekenTest {
protected:
    void Melkveebedrijf() {
        in->VeerasCode = "G";
        in->nKoe = 100;
        in->nPink = 35;
        in->nKalf = 30;
        in->Melk_LevFabriek = {950000, 4.4f, 3.5f, 99, 22};
        in->PcDrijfMk = 100, in->PcDrijfPi = 60, in->PcDrijfKa = 0;
        Voer();
    }
    TReken_BEA& bea() { return reken.BEA(); }
};

// --- TAN ---------------------------------------------------------------------------------------

TEST_F(Ammoniak, TanVanExcretieEnMestproductie) {
    Melkveebedrijf();
    Bereken();
    const single t = bea().Excretie_MelkveeGroep(1, "TAN", 'S'), n = bea().Excretie_MelkveeGroep(1, "N", 'S');
    ASSERT_GT(t, 0);
    ASSERT_GT(n, t);
    // Cows all on slurry: no solid-manure TAN, and a tenth of the organic N becomes TAN.
    EXPECT_EQ(bea().Excretie_MelkveeGroep(1, "TAN", 'T'), t + bea().Excretie_MelkveeGroep(1, "TAN", 'W'));
    in->PcDrijfPi = 100, in->PcDrijfKa = 100;
    EXPECT_EQ(bea().TAN_ProductieVm_Melkvee(), 0);
    single dm = 0;
    for (int g = 1; g <= 3; ++g) {
        const single tg = bea().Excretie_MelkveeGroep(g, "TAN", 'S'), ng = bea().Excretie_MelkveeGroep(g, "N", 'S');
        if (tg > 0) dm += tg + (ng - tg) * 0.1f;
    }
    EXPECT_NEAR(bea().TAN_ProductieDm_Melkvee(), dm, dm * 1e-5);
    // All on solid manure: a quarter of the TAN is bound, and no slurry TAN.
    in->PcDrijfMk = in->PcDrijfPi = in->PcDrijfKa = 0;
    EXPECT_NEAR(bea().TAN_ProductieVm_Melkvee(), 0.75 * bea().Excretie_TAN_Melkvee('S'), 1e-2);
    EXPECT_EQ(bea().TAN_ProductieDm_Melkvee(), 0);
    const single pc = bea().Excretie_pcTAN_Melkvee();
    EXPECT_GT(pc, 30);
    EXPECT_LT(pc, 90);
    // Wrong selectors raise naming the routine.
    EXPECT_THROW(bea().Excretie_MelkveeGroep(4, "N", 'S'), EFout);
    EXPECT_THROW(bea().Excretie_MelkveeGroep(1, "N", 'X'), EFout);
    EXPECT_THROW(bea().Excretie_OvGraasGroep(18, "N", 'S'), EFout);
}

TEST_F(Ammoniak, ZonderExcretieGeenTanAandeel) {
    Bereken();
    EXPECT_EQ(bea().Excretie_pcTAN_Melkvee(), 0);
    EXPECT_EQ(bea().Excretie_pcTAN_OvGraas(), 0);
    EXPECT_EQ(bea().AmmoniakEmissie(emnh3_totaal), 0);
}

// --- application percentages and grass ----------------------------------------------------------

TEST_F(Ammoniak, DrijfmestPercentagesNaarLandCode) {
    Bereken();
    const RecNormen_NH3& nh3 = test::GeleverdeNormen().Normen_NH3();
    arr6 g;
    arr5 b;
    in->LandCode = "NW";
    bea().PcNH3_Drijfmest(g, b);
    const single nw[] = {70, 31, 40, 19, 0, 0};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(g[k], nw[k - 1]) << k;
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(b[k], nw[k - 1]) << k;
    // "EU" and an unknown code take the norms, as "NL" does.
    for (const char* code : {"NL", "EU", "XX", ""}) {
        in->LandCode = code;
        bea().PcNH3_Drijfmest(g, b);
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(g[k], nh3.pcNH3_drijf_gras[k]) << code << k;
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(b[k], nh3.pcNH3_drijf_bouw[k]) << code << k;
    }
}

TEST(AmmoniakGras, GeenEmissieTotDertienGramStikstof) {
    EXPECT_EQ(TReken_BEA::PcNH3_Gras(0), 0);
    EXPECT_EQ(TReken_BEA::PcNH3_Gras(13.2f), 0);
    EXPECT_GT(TReken_BEA::PcNH3_Gras(13.3f), 0);
    EXPECT_NEAR(TReken_BEA::PcNH3_Gras(30), 0.41 * 30 - 5.42, 1e-5);
}

// --- housing factors and measures ---------------------------------------------------------------

TEST_F(Ammoniak, StalfactorNaarEmissiearmeStallen) {
    Melkveebedrijf();
    Bereken();
    EXPECT_EQ(bea().EmissieFactor_Stal("MK", emi_stal), 1);  // no housing listed
    // Half of the slurry cows in a housing of 6 against the reference's 13.
    in->Stallen[1].StalCod = "HA1_6", in->Stallen[1].nKoe = 50;
    const double rel = 6.0 / 13.0;
    EXPECT_NEAR(bea().EmissieFactor_Stal("MK", emi_stal), 0.5 + 0.5 * rel, 1e-6);
    // Half of the slurry cows in housings of 8 and 5 against 13, on average half the reference.
    in->Stallen[1].StalCod = "HA1_7", in->Stallen[1].nKoe = 25;
    in->Stallen[2].StalCod = "HA1_9", in->Stallen[2].nKoe = 25;
    EXPECT_NEAR(bea().EmissieFactor_Stal("MK", emi_stal), 0.75, 1e-6);
    in->Stallen[1].StalCod = "HA1_6", in->Stallen[1].nKoe = 50;
    in->Stallen[2] = {};
    // Half of the cows on slurry, all of them in that housing: the capped share is 1.
    in->PcDrijfMk = 50;
    EXPECT_NEAR(bea().EmissieFactor_Stal("MK", emi_stal), rel, 1e-6);
    in->Stallen[1].nKoe = 100;
    EXPECT_NEAR(bea().EmissieFactor_Stal("MK", emi_stal), rel, 1e-6);
    // An air scrubber counts for the house, not for the manure.
    in->Stallen[1].StalCod = "HA1_10";
    EXPECT_NEAR(bea().EmissieFactor_Stal("MK", emi_stal), 3.9 / 13.0, 1e-6);
    EXPECT_EQ(bea().EmissieFactor_Stal("MK", emi_mest), 1);
    // The reference housing and a young-stock farm: 1.
    in->Stallen[1].StalCod = "HA1_100";
    EXPECT_EQ(bea().EmissieFactor_Stal("MK", emi_stal), 1);
    in->Stallen[1].StalCod = "HA1_6";
    in->TypeZUZ = "JV";
    EXPECT_EQ(bea().EmissieFactor_Stal("MK", emi_stal), 1);
    in->TypeZUZ = "MK";
    EXPECT_THROW(bea().EmissieFactor_Stal("XX", emi_stal), EFout);
}

TEST_F(Ammoniak, StalmaatregelenEnHunCombinaties) {
    Melkveebedrijf();
    Bereken();
    in->Stallen[1].StalCod = "HA1_100", in->Stallen[1].nKoe = 100;
    in->MaatregelStal[7] = true;
    // Outside the Marvic and peat-meadow runs the measures do nothing.
    EXPECT_EQ(bea().Emissiefactor_Maatregel_Stal("MK", emi_stal), 1);
    in->jnRekenMarvic = true;
    EXPECT_NEAR(bea().Emissiefactor_Maatregel_Stal("MK", emi_stal), 1.05, 1e-6);
    EXPECT_EQ(bea().Emissiefactor_Maatregel_Stal("MK", emi_mest), 1);
    // A group in no housing keeps factor 1, so its housing ammonia stays.
    EXPECT_EQ(bea().Emissiefactor_Maatregel_Stal("PI", emi_stal), 1);
    // Flushing half the year: 20 percent less.
    in->MaatregelStal[7] = false, in->MaatregelStal[3] = true, in->Stal_MndSpoel = 6;
    EXPECT_NEAR(bea().Emissiefactor_Maatregel_Stal("MK", emi_mest), 0.8, 1e-6);
    in->MaatregelStal[3] = false;
    const struct {
        int a, b;
        std::string tekst;
    } gevallen[] = {
        {1, 2, "\n- aanwezigheid van een  mestschuif / mestrobot\n- intensiever schuiven / schuif onderhoud"},
        {6, 7, "\n- gescheiden mest in de boxen\n- kalk in de boxen"},
        {3, 4, "\n- spoelen met 10 liter water per m2 roosteroppervlakte\n- verdunnen mest in de kelder en mixen"},
    };
    for (const auto& g : gevallen) {
        in->MaatregelStal = {};
        in->MaatregelStal[g.a] = in->MaatregelStal[g.b] = true;
        try {
            bea().Emissiefactor_Maatregel_Stal("MK", emi_stal);
            ADD_FAILURE() << g.a << g.b;
        } catch (const EFout& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Reken_BEA - De volgende combinatie van maatregelen is niet mogelijk: " + g.tekst);
        }
    }
    // Separated manure in the cubicles: a kilogram of ammonia per cow on slurry, as N.
    in->MaatregelStal = {};
    in->PcDrijfMk = 100;
    bea().SetAmmoniakEmissies();
    const single zonder = bea().Velden().AmmoniakN_stalmlk;
    in->MaatregelStal[6] = true;
    bea().SetAmmoniakEmissies();
    EXPECT_NEAR(bea().Velden().AmmoniakN_stalmlk - zonder, 100 * 14.0 / 17.0, 1e-2);
    // The whole calculation stops with it.
    in->MaatregelStal = {};
    in->MaatregelStal[1] = in->MaatregelStal[2] = true;
    in->PcDrijfMk = 100;
    EXPECT_THROW(bea().SetAmmoniakEmissies(), EFout);
}

// --- emissions ----------------------------------------------------------------------------------

TEST_F(Ammoniak, StalEmissieMelkveeEnOverigeGassen) {
    Melkveebedrijf();
    Bereken();
    const TBEAVelden& v = bea().Velden();
    const RecNormen_NH3& nh3 = test::GeleverdeNormen().Normen_NH3();
    // Cows that never graze emit the whole slurry TAN at the housing percentage.
    const single tanDm = bea().Excretie_MelkveeGroep(1, "TAN", 'S');
    ASSERT_GT(tanDm, 0);
    EXPECT_GT(v.AmmoniakN_stalmlk, 0);
    EXPECT_NEAR(v.AmmoniakN_stalmlk, bea().EmissieN_Stal_Melkvee(emgasN_nh3, dv_tot, emi_stal), 1e-3);
    EXPECT_GT(nh3.pcNH3_drijf_mk, 0);
    // The stored dairy housing with storage is its slurry and solid parts.
    EXPECT_NEAR(v.EmissieN_stop_mlk, v.EmissieN_stop_mlk_dm + v.EmissieN_stop_mlk_vm, 1e-3);
    // Other gases: 5.83 percent of the slurry N and 31.71 of the solid-manure N in the house.
    single nov = 0;
    const single s[] = {0, 1, 0.6f, 0};
    for (int g = 1; g <= 3; ++g) {
        const single n = bea().Excretie_MelkveeGroep(g, "N", 'S');
        nov += n * s[g] * 5.83f / 100 + n * (1 - s[g]) * 31.71f / 100;
    }
    EXPECT_NEAR(v.OverigN_stalmlk, nov, nov * 1e-5);
    EXPECT_THROW(bea().EmissieN_Stal_Melkvee(emgasN_nox, dv_drijf, emi_stal), EFout);
}

TEST_F(Ammoniak, OpslagIntensiefTrektAlleenDeEigenStalAf) {
    Bereken();
    const RecNormenIntensief& n1 = test::GeleverdeNormen().Normen_Intensief()[1];
    const RecNormenIntensief& n2 = test::GeleverdeNormen().Normen_Intensief()[2];
    ASSERT_GE(n1.Stal_Stand, 1);
    ASSERT_GE(n2.Stal_Stand, 1);
    in->Intensief.Categorie[1] = {100, 100, n1.Stallen[n1.Stal_Stand].Stal_Code};
    const single alleen1 = bea().EmissieN_Mopex_Intensief(emgasN_nh3, dv_drijf);
    in->Intensief.Categorie[1] = {};
    in->Intensief.Categorie[2] = {100, 100, n2.Stallen[n2.Stal_Stand].Stal_Code};
    const single alleen2 = bea().EmissieN_Mopex_Intensief(emgasN_nh3, dv_drijf);
    in->Intensief.Categorie[1] = {100, 100, n1.Stallen[n1.Stal_Stand].Stal_Code};
    EXPECT_NEAR(bea().EmissieN_Mopex_Intensief(emgasN_nh3, dv_drijf), alleen1 + alleen2, 1e-3);
    EXPECT_GT(alleen1 + alleen2, 0);
}

TEST_F(Ammoniak, AmmoniakPerCategorieEnToedeling) {
    Melkveebedrijf();
    in->OppGrasprH = 50;
    Bereken();
    const TBEAVelden& v = bea().Velden();
    EXPECT_NEAR(bea().AmmoniakEmissie(emnh3_stalmlk),
                (v.AmmoniakN_stalmlk + v.AmmoniakN_mopexmlk + v.AmmoniakN_mestbewmlk) * 17.0 / 14.0, 1e-2);
    const single totaal = bea().AmmoniakEmissie(emnh3_totaal);
    EXPECT_NEAR(totaal, bea().AmmoniakEmissie(emnh3_mest) + bea().AmmoniakEmissie(emnh3_verl), 1e-2);
    // Allotted to the dairy herd: the other grazers and intensive livestock drop out.
    EXPECT_EQ(bea().AmmoniakEmissie_Alloc(emnh3_stalovg, true), 0);
    EXPECT_EQ(bea().AmmoniakEmissie_Alloc(emnh3_stalmlk, true), bea().AmmoniakEmissie(emnh3_stalmlk));
}

// --- results ------------------------------------------------------------------------------------

TEST_F(Ammoniak, UitkomstenInDeUitvoer) {
    Melkveebedrijf();
    in->OppGrasprH = 40;
    // Without a full-cycle or Marvic run nothing is written.
    Bereken();
    EXPECT_EQ(uit->EmissieNH3_TotaalInc[5], "");
    EXPECT_EQ(uit->N_Excretie_Melkvee, 0);
    in->jnRekenKringloop = true;
    Bereken();
    const single t = bea().AmmoniakEmissie(emnh3_totaal), stalint = bea().AmmoniakEmissie(emnh3_stalint);
    ASSERT_GT(t, 0);
    EXPECT_EQ(uit->EmissieNH3_TotaalInc[1], FormatFloat("0", t));
    EXPECT_EQ(uit->EmissieNH3_TotaalInc[2], FormatFloat("0.0", extended{t} / in->OppBedrijf()));
    EXPECT_EQ(uit->EmissieNH3_TotaalInc[3], FormatFloat("0.00", extended{t} / in->TonMelkTotaal()));
    EXPECT_EQ(uit->EmissieNH3_TotaalInc[5], "100");
    EXPECT_EQ(uit->EmissieNH3_TotaalExc[5], FormatFloat("0", 100 - 100.0L * stalint / t));
    EXPECT_EQ(uit->EmissieNH3_StalMlk[5], FormatFloat("0.0", 100.0L * bea().AmmoniakEmissie(emnh3_stalmlk) / t));
    EXPECT_EQ(uit->EmissieNH3_redDrijfMk, "0");
    EXPECT_NEAR(uit->N_Excretie_Melkvee, reken.ZUZ().VoeropnameMelkvee_Jaar("TOT", "N") -
                                             reken.ZUZ().VastleggingMelkvee(min_N), 1);
    EXPECT_GT(uit->TAN_Productie_Stal, 0);
    // No milk: 0 per tonne of milk.
    in->Melk_LevFabriek = {};
    Bereken();
    EXPECT_EQ(uit->EmissieNH3_TotaalInc[3], "0.00");
}

// --- the example farms --------------------------------------------------------------------------

// What an adviser checked on each example, kg NH3 a year: the total and its main sources.
// Each must lie within 15 % of that figure, so a factor-two error in any source fails; the
// total is also held per hectare against the range of dairy and young-stock farms.
struct TAmmoniakVerwacht {
    const char* Voorbeeld;
    double Totaal, StalMelkvee, StalOverig, OrganischeMest, Kunstmest, Weidemest;
};
constexpr TAmmoniakVerwacht kAmmoniakVerwacht[] = {
    {"kleihoeve_melkvee_klei_zonder_beweiden.xml", 7682.7, 2771.2, 0, 4028.2, 583.4, 102.4},
    {"veenhoeve_jongvee_veen_schapen.xml", 3641.6, 1106.6, 70.4, 1972.6, 79.2, 385.0},
    {"zandhoeve_melkvee_zand_beweiden.xml", 2717.8, 1035.9, 0, 1393.4, 133.1, 111.9},
};

TEST(AmmoniakVoorbeelden, TotaalEnBronnenBinnenWatEenAdviseurVerwacht) {
    std::size_t n = 0;
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        const TAmmoniakVerwacht* v = nullptr;
        for (const TAmmoniakVerwacht& rij : kAmmoniakVerwacht)
            if (vb.Naam == rij.Voorbeeld) v = &rij;
        ASSERT_NE(v, nullptr) << "no checked figures for this example";
        ++n;
        const TReken_BEA& bea = vb.Reken->BEA();
        const auto binnen15 = [](double waarde, double verwacht) {
            return std::abs(waarde - verwacht) <= 0.15 * std::abs(verwacht) + 1e-9;
        };
        for (const auto& [bron, verwacht] : {std::pair{emnh3_totaal, v->Totaal}, std::pair{emnh3_stalmlk, v->StalMelkvee},
                                             std::pair{emnh3_stalovg, v->StalOverig}, std::pair{emnh3_omest, v->OrganischeMest},
                                             std::pair{emnh3_kmest, v->Kunstmest}, std::pair{emnh3_wmest, v->Weidemest}}) {
            const double w = bea.AmmoniakEmissie(bron);
            EXPECT_TRUE(binnen15(w, verwacht)) << NaamVan(bron) << ": " << w << " kg NH3, checked " << verwacht;
        }
        // 20 to 120 kg NH3 per hectare of the farm.
        const double perHa = bea.AmmoniakEmissie(emnh3_totaal) / vb.In->OppBedrijf();
        EXPECT_GT(perHa, 20);
        EXPECT_LT(perHa, 120);
    }
    EXPECT_EQ(n, std::size(kAmmoniakVerwacht));
}

}  // namespace
}  // namespace tolvane
