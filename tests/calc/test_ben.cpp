// The nitrogen soil balance: supply and removal per land use, surplus, leaching and
// nitrate, and a band on the example farms.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "calc/nitrogen/ben.h"
#include "calc/manure/mst.h"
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

class Bodembalans : public test::RekenTest {
protected:
    void Bedrijf() {
        in->VeerasCode = "G";
        in->nKoe = 100, in->nPink = 35, in->nKalf = 30;
        in->Melk_LevFabriek = {950000, 4.4f, 3.5f, 99, 22};
        in->PcDrijfMk = 100, in->PcDrijfPi = 60;
        in->OppGrasprH = 40, in->OppMaisH = 10;
        in->Teeltw_Graspr.OppContinu = 40, in->Teeltw_Mais.OppContinu = 10;
        in->PcBodemGraspr[3] = 100, in->PcBodemMais[4] = 100;
        in->jnRekenKringloop = true;
        Voer();
    }
    TReken_BEN& ben() { return reken.BEN(); }
};

TEST_F(Bodembalans, AanvoerEnAfvoerPerGrondgebruik) {
    Bedrijf();
    Bereken();
    ASSERT_GT(in->OppContinuG(), 0);
    // Crop residues and spring mineral N: 75 + 30 on grassland, 25 + 30 on maize land.
    EXPECT_EQ(ben().Aanvoer('G', 'C', aan_gwrst), 75);
    EXPECT_EQ(ben().Aanvoer('G', 'C', aan_nminvj), 30);
    EXPECT_EQ(ben().Aanvoer('M', 'C', aan_gwrst), 25);
    // Harvest losses and residues stand on both sides and leave the surplus alone.
    for (char l : {'G', 'M'}) {
        EXPECT_EQ(ben().Aanvoer(l, 'C', aan_verlo), ben().Afvoer(l, 'C', afv_verlo));
        EXPECT_EQ(ben().Aanvoer(l, 'C', aan_gwrst), ben().Afvoer(l, 'C', afv_gwrst));
        extended a = 0, f = 0;
        for (int i = aan_nminvj; i <= aan_minveen; ++i)
            if (i != aan_verlo && i != aan_gwrst) a += ben().Aanvoer(l, 'C', static_cast<Taanvoer>(i));
        for (int i = afv_nminvj; i <= afv_vang; ++i)
            if (i != afv_verlo && i != afv_gwrst) f += ben().Afvoer(l, 'C', static_cast<Tafvoer>(i));
        EXPECT_NEAR(ben().OverschotBodem(l, 'C'), a - f, 1e-3);
    }
    // Grazing and mineral N on grassland is the manure module's, per hectare of all grassland.
    EXPECT_FLOAT_EQ(ben().Aanvoer('G', 'C', aan_wmest), reken.MST().GetBemestGrasprHa("N", bem_wm));
    // Arable land without area gives nothing, whatever the item.
    EXPECT_EQ(ben().Aanvoer('A', 'C', aan_totaal), 0);
    EXPECT_EQ(ben().Afvoer('A', 'W', afv_totaal), 0);
    EXPECT_EQ(ben().Uitspoeling_N('A'), 0);

    EXPECT_EQ(test::Fout([&] { ben().Aanvoer('X', 'C', aan_depos); }), "Reken_BEN - Aanvoer: Onbekende grondcat: XC");
    EXPECT_EQ(test::Fout([&] { ben().Afvoer('G', 'Q', afv_vang); }), "Reken_BEN - Afvoer: Onbekende grondcat: GQ");
    EXPECT_EQ(test::Fout([&] { ben().OverschotBodem('X', 'T'); }), "Reken_BEN - Aanvoer: Onbekende grondcat: XT");
    EXPECT_EQ(test::Fout([&] { ben().VoorraadMutatie('Q'); }), "Reken_BEN - VoorraadMutatie: Onbekende grondcat: Q");
}

// Lucerne binds 300 kg N per hectare on arable land and a quarter of that on maize land; no
// clover binds anything without clover on the grassland.
TEST_F(Bodembalans, AanvoerpostBindingVlinderbloemigen) {
    Bedrijf();
    in->Akkerbouw.Gewassen[2].Opp_Mais = 2;  // lucerne
    Bereken();
    EXPECT_NEAR(ben().Aanvoer('M', 'C', aan_vlbl), 300.0 / 4 * 2 / in->OppMais(), 1e-3);
    EXPECT_EQ(ben().Aanvoer('G', 'C', aan_vlbl), 0);
    EXPECT_EQ(ben().Aanvoer('G', 'C', aan_klaver), 0);
    EXPECT_EQ(ben().Aanvoer('M', 'C', aan_klaver), 0);
}

// Manure N per land use: maize land gets its rate of bought manure at that manure's N per
// tonne, and the land uses together get all manure N the flows apply.
TEST_F(Bodembalans, AanvoerpostMestPerGrondgebruik) {
    Bedrijf();
    in->OverigAan = {100, 500, 200};  // 5 kg N per tonne
    in->OverigMaisHa = 4;
    Bereken();
    ASSERT_TRUE(uit->UitvoerCompleet);
    EXPECT_NEAR(ben().Aanvoer('M', 'C', aan_omest), 4 * 5.0, 1e-3);
    extended toegediend = 0;
    const TMSTVelden& v = reken.MST().Velden();
    for (const RecMestToed* t : {&v.toedDmGraas, &v.toedVmGraas, &v.toedDmStal, &v.toedVmStal, &v.toedCompost,
                                 &v.toedFracDun, &v.toedFracDik, &v.toedRenuWat, &v.toedMinConc, &v.toedDigest,
                                 &v.toedOverig})
        toegediend += t->kgN;
    ASSERT_GT(toegediend, 500);
    EXPECT_NEAR(extended{ben().Aanvoer('G', 'C', aan_omest)} * in->OppGras() +
                    extended{ben().Aanvoer('M', 'C', aan_omest)} * in->OppMais(),
                toegediend, 1e-5 * toegediend);
    // Grazing manure only on grassland.
    EXPECT_EQ(ben().Aanvoer('M', 'C', aan_wmest), 0);
}

TEST_F(Bodembalans, UitspoelingEnNitraatVolgenHetOverschot) {
    Bedrijf();
    Bereken();
    const single s = ben().OverschotBasis('G');
    const RecNormenUitspoel& n = test::GeleverdeNormen().Normen_Uitspoel();
    const single u = ben().Uitspoeling_N('G');
    if (s > 0) {
        EXPECT_NEAR(u, s * n.Grasland.UitspoelFractie[3], 1e-3);
        EXPECT_NEAR(ben().Concentratie_N('G'), u / n.Grasland.NeerslOverschot[3] * 100, 1e-3);
    } else {
        EXPECT_EQ(u, 0);
        EXPECT_EQ(ben().Concentratie_N('G'), 0);
    }
    EXPECT_NEAR(ben().Concentratie_NO3('G'), ben().Concentratie_N('G') * 62 / 14.0, 1e-4);
}

// What an adviser checked on each example: the nitrogen soil surplus in kg N per ha of all
// land, of grassland and of maize and arable land, and the supply and removal of all land. The
// surplus is a small difference of large figures: it must lie within 15 % of its checked value
// or 3 kg N per ha, whichever is larger; supply and removal within 15 %, so a factor-two error
// in any of their items fails.
struct TBodemNVerwacht {
    const char* Voorbeeld;
    double Totaal, Gras, MaisAkker, Aanvoer, Afvoer;
};
constexpr TBodemNVerwacht kBodemNVerwacht[] = {
    {"kleihoeve_melkvee_klei_zonder_beweiden.xml", -1.2, -9.1, 12.4, 395.3, 396.5},
    {"veenhoeve_jongvee_veen_schapen.xml", 159.9, 159.9, 0, 633.7, 473.8},
    {"zandhoeve_melkvee_zand_beweiden.xml", 5.2, 8.4, -8.3, 420.9, 415.7},
};

// Deposition is the postcode area's norm on every land use, so also in the farm's mean.
TEST(BodembalansVoorbeelden, DepositieIsDeNormVanHetPostcodegebied) {
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        const double depositie = vb.Normen->NormenPC4_Div().Depositie_N;
        EXPECT_GT(depositie, 5);
        EXPECT_LT(depositie, 60);
        EXPECT_NEAR(vb.Reken->BEN().Aanvoer('T', 'T', aan_depos), depositie, 1e-3);
    }
}

TEST(BodembalansVoorbeelden, OverschotBinnenWatEenAdviseurVerwacht) {
    std::size_t n = 0;
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        const TBodemNVerwacht* v = nullptr;
        for (const TBodemNVerwacht& rij : kBodemNVerwacht)
            if (vb.Naam == rij.Voorbeeld) v = &rij;
        ASSERT_NE(v, nullptr) << "no checked figures for this example";
        ++n;
        const TReken_BEN& ben = vb.Reken->BEN();
        for (const auto& [grond, verwacht] : {std::pair{'T', v->Totaal}, std::pair{'G', v->Gras}, std::pair{'B', v->MaisAkker}}) {
            const double s = ben.OverschotBasis(grond);
            EXPECT_LE(std::abs(s - verwacht), std::max(0.15 * std::abs(verwacht), 3.0)) << grond << ": " << s << ", checked " << verwacht;
        }
        const double aanvoer = ben.Aanvoer('T', 'T', aan_totaal), afvoer = ben.Afvoer('T', 'T', afv_totaal);
        EXPECT_LE(std::abs(aanvoer - v->Aanvoer), 0.15 * v->Aanvoer) << aanvoer;
        EXPECT_LE(std::abs(afvoer - v->Afvoer), 0.15 * v->Afvoer) << afvoer;
        // Nitrate in the upper groundwater below a few hundred mg per litre.
        for (char l : {'T', 'G', 'B'}) {
            const single no3 = ben.Concentratie_NO3(l);
            EXPECT_TRUE(std::isfinite(no3) && no3 >= 0 && no3 < 300) << l << ": " << no3;
        }
    }
    EXPECT_EQ(n, std::size(kBodemNVerwacht));
}

}  // namespace
}  // namespace tolvane
