// The land quantities of the calculation input: soil shares, peat and peaty soils in two
// decimals, rotation, grassland renewal, catch crops, arable crops and the slurry additive.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "input/calc_input.h"
#include "model/error.h"
#include "model/process_state.h"
#include "model/screen_input.h"
#include "shipped_norms.h"
#include "test_support.h"

using namespace tolvane;
using tolvane::test::GeleverdeNormen;

namespace {

using tolvane::test::Fout;

// Checks the areas and shares that TRekenInvoer works out from hectares per land use, soil
// percentages, rotation and crop data, with small farms whose outcome can be followed by hand.
// SetUp resets first and attaches the norm store second, because the reset clears ObjNorm. Several
// tests go on changing the same object, so later expectations build on the fields set earlier in
// that test. TearDown puts back the active evaluation number, which lives outside the object.
class Areaal : public ::testing::Test {
protected:
    void SetUp() override {
        ri.NulStellingRekenInvoer();
        ri.ObjNorm = &GeleverdeNormen();
    }
    void TearDown() override { ZetActiefEvaluatieNr(0); }

    std::unique_ptr<TRekenInvoer> riPtr = std::make_unique<TRekenInvoer>();
    TRekenInvoer& ri = *riPtr;
};

}  // namespace

TEST_F(Areaal, GrondgebruikEnBodemaandelen) {
    ri.OppNatuurH = 5;
    ri.OppGrasprR = 15;
    ri.OppGrasprA = 5;
    ri.OppMaisN = 10;
    ri.OppAkkerN = 10;
    ri.PcBodemNatuur[1] = 100;
    ri.PcBodemGraspr[1] = 20;
    ri.PcBodemMais[3] = 50;
    // Nature counts as grassland: 5 + 15 + 5 = 25 ha. The getter ending in H leaves out the R and
    // A areas and keeps only the 5 ha of nature.
    EXPECT_FLOAT_EQ(ri.OppGras(), 25);
    EXPECT_FLOAT_EQ(ri.OppGrasH(), 5);
    EXPECT_FLOAT_EQ(ri.OppBouwN(), 20);
    EXPECT_FLOAT_EQ(ri.OppBedrijf(), 45);
    // Percentages are weighted by area: 5 ha at 100 and 20 ha at 20 percent give 900 / 25 = 36.
    // For the whole farm the same 900 is spread over 45 ha, which gives 20.
    EXPECT_FLOAT_EQ(ri.GetPcBodemGras(1), (5 * 100 + 20 * 20) / 25.0f);
    EXPECT_FLOAT_EQ(ri.GetPcBodemBouw(3), 25);
    EXPECT_FLOAT_EQ(ri.GetPcBodemBedr(1), 900 / 45.0f);
    EXPECT_EQ(Fout([&] { ri.GetPcBodemGras(7); }), "RekenInvoer.GetPcBodemGras: bodemcategorie 7 buiten bereik 1..6");
    EXPECT_THROW(ri.GetPcBodemBedr(0), EFout);

    ri.Akkerbouw.Gewassen[2].Opp_Akker = 1;
    ri.Akkerbouw.Gewassen[2].Opp_Mais = 2;
    ri.Akkerbouw.Gewassen[2].Opp_Gras = 3;
    ri.Akkerbouw.Gewassen[9].Opp_Akker = 4;
    // The letter picks the land use on which the crop stands: G, M or A. A lowercase letter is
    // rejected, as the last check shows.
    EXPECT_FLOAT_EQ(ri.OppLuzerne('G'), 3);
    EXPECT_FLOAT_EQ(ri.OppLuzerne('M'), 2);
    EXPECT_FLOAT_EQ(ri.OppPeulvrucht('A'), 4);
    EXPECT_FLOAT_EQ(ri.OppAkkerGewas(), 10);
    EXPECT_EQ(Fout([&] { ri.OppRodeKlaver('X'); }), "OppKlaver: Onbekende grondcategorie: X");
    EXPECT_EQ(Fout([&] { ri.OppLuzerne('g'); }), "OppLuzerne: Onbekende grondcategorie: g");
}

TEST_F(Areaal, VeenEnMoerigInTweeDecimalen) {
    struct Geval {
        float opp, pcVeen;
        float veen, moer, organ, kust, hoog, miner;
    };
    // The first figure is the peaty part of the land that is not peat, and 40 and 60 divide the
    // organic soil between Kust and Hoog. With 10 ha at 50 percent peat: 5 ha peat, half of the
    // other 5 is 2.5 peaty, together 7.5 organic, split into 3 and 4.5.
    ri.Organ_Graspr = RecBodemOrgan{0.5f, 40, 60, 0, 0};
    // The small areas show the rounding: 0.125 becomes 0.12 and 0.375 becomes 0.38, as halves go
    // to the even digit. The split works on the rounded area: 40 percent of 0.12 is 0.048, which
    // becomes 0.05 and leaves 0.07.
    for (const Geval& g : {Geval{10, 100, 10, 0, 10, 4, 6, 0}, Geval{10, 50, 5, 2.5f, 7.5f, 3, 4.5f, 2.5f},
                           Geval{0.125f, 100, 0.12f, 0, 0.12f, 0.05f, 0.07f, 0.01f},
                           Geval{0.375f, 100, 0.38f, 0, 0.38f, 0.15f, 0.23f, 0}}) {
        ri.OppGrasprH = g.opp;
        ri.PcBodemGraspr[1] = g.pcVeen;
        SCOPED_TRACE(std::to_string(g.opp) + " ha, " + std::to_string(g.pcVeen) + " % veen");
        EXPECT_FLOAT_EQ(ri.OppGrasprVeen(), g.veen);
        EXPECT_FLOAT_EQ(ri.OppGrasprZKmoer(), g.moer);
        EXPECT_FLOAT_EQ(ri.OppGrasprOrgan(), g.organ);
        EXPECT_FLOAT_EQ(ri.OppGrasprOrganK(), g.kust);
        EXPECT_FLOAT_EQ(ri.OppGrasprOrganH(), g.hoog);
        EXPECT_FLOAT_EQ(ri.OppGrasprMiner(), g.miner);
    }

    // The 50 % case with a quarter of the grassland in rotation, nature and maize beside it.
    ri.OppGrasprH = 10;
    ri.PcBodemGraspr[1] = 50;
    ri.Teeltw_Graspr.OppWissel = 2.5f;
    // Adds 1 ha of peat, a quarter of 4 ha, without any peaty soil and entirely under Kust. The
    // maize below adds 1 ha of peat and 1 ha of peaty soil, entirely under Hoog.
    ri.OppNatuurR = 4;
    ri.PcBodemNatuur[1] = 25;
    ri.Organ_Natuur = RecBodemOrgan{0, 100, 0, 0, 0};
    ri.OppMaisL = 2;
    ri.PcBodemMais[1] = 50;
    ri.Organ_Mais = RecBodemOrgan{1, 0, 100, 0, 0};
    EXPECT_FLOAT_EQ(ri.OppGrasprMinerC(), 1.88f);  // 0.75 x 2.5 = 1.875, ties to even
    EXPECT_FLOAT_EQ(ri.OppGrasprMinerW(), 0.62f);  // 0.625
    EXPECT_FLOAT_EQ(ri.OppGrasVeen(), 6);
    EXPECT_FLOAT_EQ(ri.OppGrasOrgan(), 8.5f);
    EXPECT_FLOAT_EQ(ri.OppGrasMiner(), 14 - 8.5f);
    EXPECT_FLOAT_EQ(ri.OppMaisOrgan(), 2);
    // Farm totals over the three land uses: peat 5 + 1 + 1 = 7 and peaty soil 2.5 + 0 + 1 = 3.5,
    // so 10.5 of the 16 ha is organic.
    EXPECT_FLOAT_EQ(ri.OppBedrijfVeen(), 7);
    EXPECT_FLOAT_EQ(ri.OppBedrijfZKmoer(), 3.5f);
    EXPECT_FLOAT_EQ(ri.OppBedrijfOrgan(), 10.5f);
    EXPECT_FLOAT_EQ(ri.OppBedrijfMiner(), 16 - 10.5f);
    EXPECT_FLOAT_EQ(ri.OppBedrijfOrganK(), 1 + 3);
    EXPECT_FLOAT_EQ(ri.OppBedrijfOrganH(), 4.5f + 2);
    EXPECT_FLOAT_EQ(ri.Organ_frKust(), 4 / 10.5f);
    // Each land use brings its own Kust share, 1 ha at 100 percent and 5 ha at 40 percent, and the
    // sum is taken over all 14 ha of grassland, not only over the organic part.
    EXPECT_FLOAT_EQ(ri.frVeenKust_Gras(), (1 * 1.0f + 5 * 0.4f) / 14);
    EXPECT_FLOAT_EQ(ri.frMoerHoog_Mais(), 0.5f);

    // CO2 per ha of organic soil from the two hydrology texts, either decimal separator.
    ri.Organ_Hydro.Kust.co2 = "12,5";
    ri.Organ_Hydro.Hoog.co2 = "20";
    // Weighted by organic area: (37.5 + 90) / 7.5 = 17 per ha.
    EXPECT_FLOAT_EQ(ri.Organ_haCO2_Graspr(), (3 * 12.5f + 4.5f * 20) / 7.5f);
    ri.Organ_Hydro.Hoog.co2 = "geen";
    // Text that is not a number counts as 0, but its hectares stay in the divisor, so the result
    // drops to 5.
    EXPECT_FLOAT_EQ(ri.Organ_haCO2_Graspr(), 3 * 12.5f / 7.5f);
    // There is no arable land here: the outcome is 0 and not a division by zero.
    EXPECT_FLOAT_EQ(ri.Organ_haCO2_Akker(), 0);
}

TEST_F(Areaal, VruchtwisselingEnFaseduur) {
    ri.OppGrasprH = 10;
    ri.OppMaisH = 10;
    ri.OppAkkerH = 30;
    ri.Teeltw_Graspr = RecTeeltWijze{5, 5, 0, 60, 40};
    ri.Teeltw_Mais.OppWissel = 10;
    ri.Teeltw_Akker.OppWissel = 30;
    EXPECT_FLOAT_EQ(ri.WisselG_DuurG(), 60);
    // The 40 percent for the arable phase is divided by the rotation areas of maize and arable
    // land, 10 and 30 ha. Together with the 60 for grass this makes 100.
    EXPECT_FLOAT_EQ(ri.WisselG_DuurM(), 10);
    EXPECT_FLOAT_EQ(ri.WisselG_DuurA(), 30);
    EXPECT_FLOAT_EQ(ri.WisselG_DuurGMA(), 100);
    EXPECT_FLOAT_EQ(ri.frWissel_Graspr(), 0.5f);
    EXPECT_FLOAT_EQ(ri.OppWisselB(), 40);
    EXPECT_FLOAT_EQ(ri.OppContinuG(), 5);
    ri.Teeltw_Mais.OppWissel = ri.Teeltw_Akker.OppWissel = 0;
    EXPECT_FLOAT_EQ(ri.WisselG_DuurM(), 40);  // no arable in rotation: all of it maize
    EXPECT_FLOAT_EQ(ri.WisselG_DuurA(), 0);

    // With own percentages each land use needs its partner land use.
    ri.Perc_Vruchtw = true;
    // Grassland and maize now both have 5 ha in rotation and serve as each other's partner. Arable
    // land has none left.
    ri.Teeltw_Mais = RecTeeltWijze{0, 5, 0, 50, 50};
    EXPECT_TRUE(ri.jnWissel_Graspr());
    EXPECT_TRUE(ri.jnWissel_Mais());
    EXPECT_FALSE(ri.jnWissel_Akker());
}

TEST_F(Areaal, VruchtwisselingZonderEigenPercentages) {
    ri.OppGrasprH = 10;
    ri.OppMaisH = 10;
    struct Geval {
        float blijGras, continuB;
        bool wissel;
    };
    // Brackets the threshold: 1 ha of the 10 outside permanent grass or continuous cropping still
    // counts as rotation, while 0.5 and 0.8 ha do not.
    for (const Geval& g : {Geval{9, 0, true}, Geval{9.5f, 0, false}, Geval{0, 9, true}, Geval{0, 9.2f, false}}) {
        ri.OppBlijGras = g.blijGras;
        ri.OppContinuB = g.continuB;
        EXPECT_EQ(ri.jnWissel_ZonPercTool(), g.wissel) << g.blijGras << " " << g.continuB;
    }
    ri.OppBlijGras = ri.OppContinuB = 0;
    ri.Teeltw_Graspr.OppWissel = 5;
    EXPECT_TRUE(ri.jnWisselC_ZonPercTool());
    ri.PcBodemGraspr[1] = 100;  // rotation only counts on mineral soil
    EXPECT_FALSE(ri.jnWisselC_ZonPercTool());
    EXPECT_FALSE(ri.jnWissel_Graspr());

    // Years of the arable phase: limited to 1..8.
    ri.OppMaisH = 20;
    ri.OppContinuB = 10;
    ri.Teeltw_Mais.OppWissel = 10;
    struct Duur {
        float wisselB1, jaren;
    };
    // Normally the rotation area divided by OppWisselB1: 10 / 2 = 5 years, 10 / 1 is cut to 8, and
    // 10 / 20 is raised to 1. At 0.5 ha a weighted formula takes over and gives 24 / 10 x 2 = 4.8,
    // not 20 cut to 8.
    for (const Duur& d : {Duur{2, 5}, Duur{1, 8}, Duur{0.5f, (0.25f + 2.5f * 9.5f) / 10 * 2}, Duur{20, 1}}) {
        ri.OppWisselB1 = d.wisselB1;
        EXPECT_FLOAT_EQ(ri.DuurWisB_ZonPercTool(), d.jaren) << d.wisselB1;
    }
    ri.OppWisselB1 = 2;
    // The 5 years of the arable phase, scaled by the rotation areas of grass and arable land, 5
    // and 10 ha, give 2.5 years.
    EXPECT_FLOAT_EQ(ri.DuurWisG_ZonPercTool(), 5 * 5 / 10.0f);
    ri.Teeltw_Mais.OppWissel = 0;
    EXPECT_FLOAT_EQ(ri.DuurWisB_ZonPercTool(), 1);  // nothing in rotation
}

TEST_F(Areaal, Graslandvernieuwing) {
    ri.OppGrasprH = 100;
    ri.PcBodemGraspr[1] = 20;
    ri.OppZaaiGras = 10;
    ri.OppBlijGras = 50;
    // Of the 10 ha sown, 80 percent is not on peat and half of that is ploughed: 4 ha. The other 6
    // ha is oversown.
    EXPECT_FLOAT_EQ(ri.OppScheurenGG(), 4);  // half of it, not on peat
    EXPECT_FLOAT_EQ(ri.OppDoorzaaiGG(), 6);
    EXPECT_FLOAT_EQ(ri.OppJr1Graspr(), 4);
    // First-year, old and temporary grassland add up to the 100 ha: 4 + 46 + 50. With own
    // percentages, OppContinu replaces the old grassland and the temporary part takes what is
    // left: 4 + 70 + 26.
    EXPECT_FLOAT_EQ(ri.OppOudGraspr(), 46);
    EXPECT_FLOAT_EQ(ri.OppTijdGraspr(), 50);
    ri.Perc_Vruchtw = true;
    ri.Teeltw_Graspr.OppContinu = 70;
    EXPECT_FLOAT_EQ(ri.OppOudGraspr(), 70);
    EXPECT_FLOAT_EQ(ri.OppTijdGraspr(), 26);

    ri.jnRekenIntern = true;
    ri.EvaluatieNum = 20;  // all sown grassland ploughed
    ZetEvaluatieVoorBerekening(ri);
    EXPECT_FLOAT_EQ(ri.OppScheurenGG(), 8);
}

TEST_F(Areaal, VanggewassenOverDeGroepenVerdeeld) {
    // Groups in the shipped norms: GPS 1, lucerne and red clover 2, beet 3.
    ri.Akkerbouw.Gewassen[1].Opp_Akker = 10;
    ri.Akkerbouw.Gewassen[2].Opp_Akker = 5;
    ri.Akkerbouw.Gewassen[3].Opp_Akker = 15;
    ri.Akkerbouw.Gewassen[4].Opp_Akker = 30;
    // Crop 16 does not exist, but without catch crops the answer is 0 before the number is
    // checked. The same call throws further down, once there is an area to divide.
    EXPECT_FLOAT_EQ(ri.OppVangA_Spec(16), 0);  // no catch crops: nothing to hand out
    ri.Volggewas.Akkerland.Opp.VangNiet = 20;
    ri.Volggewas.Akkerland.Opp.VangWel = 5;

    // Group 0 stands for all crops together, and -1 gives 0 without an error.
    EXPECT_FLOAT_EQ(ri.OppAkker_Grp(0), ri.OppAkkerGewasA());
    EXPECT_FLOAT_EQ(ri.OppAkker_Grp(2), 20);
    EXPECT_FLOAT_EQ(ri.OppAkker_Grp(-1), 0);
    // The 20 + 5 = 25 ha is handed out in group order: group 1 is filled with 10, group 2 gets the
    // remaining 15 and the beet in group 3 nothing. Within group 2 the 15 ha is divided by crop
    // area, 5 to 15, which gives 3.75 and 11.25.
    EXPECT_FLOAT_EQ(ri.OppVangA_Spec(1), 10);
    EXPECT_FLOAT_EQ(ri.OppVangA_Spec(2), 3.75f);
    EXPECT_FLOAT_EQ(ri.OppVangA_Spec(3), 11.25f);
    EXPECT_FLOAT_EQ(ri.OppVangA_Spec(4), 0);
    EXPECT_FLOAT_EQ(ri.OppVangA_Grp(2), 15);
    EXPECT_EQ(Fout([&] { ri.OppAkker_Grp(4); }), "OppAkker_Grp:onbekende vanggewasgroep: 4");
    EXPECT_EQ(Fout([&] { ri.OppVangA_Spec(16); }), "OppVangA_Spec: onbekende akkerbouwgroep: 16");
    EXPECT_EQ(Fout([&] { ri.OppVangA_Spec(0); }), "OppVangA_Spec: onbekende akkerbouwgroep: 0");

    // Shares of continuous and rotation land.
    ri.OppAkkerH = 40;
    ri.Teeltw_Akker = RecTeeltWijze{30, 10, 0, 0, 0};
    // 30 of the 40 ha is continuous, so 0.75 x 25 = 18.75 of the catch crops falls there and 6.25
    // on rotation land. That leaves 30 - 18.75 = 11.25 ha of continuous land without one.
    EXPECT_FLOAT_EQ(ri.OppVangContinuA(), 18.75f);
    EXPECT_FLOAT_EQ(ri.OppVangWisselA(), 6.25f);
    EXPECT_FLOAT_EQ(ri.OppContinuA_vang0(), 11.25f);
    EXPECT_TRUE(ri.jnVangWissel());
}

TEST_F(Areaal, AkkerbouwBemestingEnOogst) {
    // Batch 1 with N and P on crop 1, batch 2 with N only on crop 2 and the catch crops.
    auto si = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*si);
    for (int r : {1, 2}) {
        si->Kunstmesten[r].Omschr = r == 1 ? "NP" : "N";
        si->Kunstmesten[r].Aanvoer = "100";
        si->Kunstmesten[r].Namm = "20";
    }
    si->Kunstmesten[1].Fosf = "10";
    si->KmToedAkker[1][1] = 50;
    si->KmToedAkker[2][2] = 50;
    si->KmToedAkkerVang[2] = 10;
    ri.Km.Init(*si);
    ri.Akkerbouw.Gewassen[1].Opp_Akker = 10;
    ri.Akkerbouw.Gewassen[2].Opp_Akker = 10;
    ri.Volggewas.Akkerland.Opp.VangWel = 5;
    EXPECT_TRUE(ri.IsBemestAkkerKm1(1));
    EXPECT_TRUE(ri.IsBemestAkkerKm2(1));
    EXPECT_FALSE(ri.IsBemestAkkerKm2(2));
    // A crop number past the last one gives false here and is not an error.
    EXPECT_FALSE(ri.IsBemestAkkerKm1(16));
    EXPECT_TRUE(ri.IsBemestAkkerVangKm1());
    EXPECT_FALSE(ri.IsBemestAkkerVolgKm1());
    // Crop 1 was given both N and P and counts as two rounds over its 10 ha, crop 2 as one, and
    // the catch crops add 5 ha: 35 in all.
    EXPECT_FLOAT_EQ(ri.OppAkkerStrooi(), 10 * 2 + 10 + 5);

    // Harvested: main product of GPS (threshed), by-product of beet (lifted), grain maize.
    ri.Akkerbouw.Gewassen[1].HpHoev[2] = 1;
    ri.Akkerbouw.Gewassen[1].BpHoev[4] = 1;
    ri.Akkerbouw.Gewassen[4].Opp_Akker = 3;
    ri.Akkerbouw.Gewassen[4].Opp_Gras = 1;
    ri.Akkerbouw.Gewassen[4].BpHoev[5] = 1;
    ri.Akkerbouw.Gewassen[5].Opp_Mais = 4;
    ri.Akkerbouw.Gewassen[5].HpHoev[4] = 1;
    ri.Akkerbouw.Gewassen[12].Opp_Akker = 6;
    ri.Akkerbouw.Gewassen[12].HpHoev[1] = 1;  // not a harvest position
    EXPECT_TRUE(ri.IsGeoogstAkkerHP(1));
    EXPECT_FALSE(ri.IsGeoogstAkkerBP(1));  // GPS has no by-product
    EXPECT_TRUE(ri.IsGeoogstAkkerBP(4));
    EXPECT_FALSE(ri.IsGeoogstAkkerHP(12));
    EXPECT_FALSE(ri.IsGeoogstAkkerHP(16));
    EXPECT_EQ(Fout([&] { ri.IsGeoogstAkkerHP(0); }), "RekenInvoer.IsGeoogstAkkerHP: gewas 0 buiten bereik 1..15");
    // A crop counts with its area on all land uses, so the beet brings 3 + 1 = 4 ha. Crop 2 has 10
    // ha but no harvest, and crop 12 has a quantity only at a position that does not count, so
    // both are left out.
    EXPECT_FLOAT_EQ(ri.OppAkkerOogstGewas(), 10 + 4 + 4);
    EXPECT_FLOAT_EQ(ri.OppAkkerOogstDors(), 10);
    EXPECT_FLOAT_EQ(ri.OppAkkerOogstRooi(), 4);
    EXPECT_FLOAT_EQ(ri.OppAkkerOogstMais(), 4);
    EXPECT_FLOAT_EQ(ri.OppAkkerOogstOve(), 0);
}

TEST_F(Areaal, SlurryAdditiefPerBehandeldeHectare) {
    // 75 ha of production grassland with 20 t of dairy slurry per ha: 75 ha treated.
    ri.OppGrasprH = 75;
    ri.DmGraasGrasprHa = 20;
    struct Geval {
        float liter, opp, reductie;
    };
    // At 2.5 litres per ha the 75 ha needs 187.5 litres, so 1000 litres treats no more land than
    // that. With 100 litres only 40 ha is treated, and the reduction of 50 percent shrinks in
    // proportion to 40 / 75.
    for (const Geval& g : {Geval{1000, 75, 50}, Geval{187.5f, 75, 50}, Geval{100, 40, 40 / 75.0f * 50}, Geval{0, 0, 0}}) {
        ri.VizuraAanvoer = g.liter;
        EXPECT_FLOAT_EQ(ri.VizuraVerbruikG_opp(), g.opp) << g.liter;
        EXPECT_NEAR(ri.VizuraPcReductieG(), g.reductie, 1e-4) << g.liter;
    }
    ri.VizuraAanvoer = 100;
    EXPECT_NEAR(ri.VizuraPcReductieG(), 26.67, 5e-3);

    // Maize takes its share of the litres, at most 2.5 per treated ha (44 t per ha).
    ri.VizuraAanvoer = 1000;
    ri.OppMaisH = 10;
    ri.DigestMaisHa = 44;
    EXPECT_FLOAT_EQ(ri.OppGewasM_DmGraasDigest(), 10);
    // 10 ha at 2.5 litres takes 25, and the remaining 975 litres is all assigned to grassland,
    // even though that is more than its 75 ha can use.
    EXPECT_FLOAT_EQ(ri.VizuraVerbruikM_ltr(), 25);
    EXPECT_FLOAT_EQ(ri.VizuraVerbruikG_ltr(), 975);
    EXPECT_FLOAT_EQ(ri.VizuraPcReductieM(), 50);
    // Arable land counts the crops that received slurry or digestate.
    ri.Akkerbouw.Gewassen[6].Opp_Akker = 8;
    ri.OmToedAkker[6][om_digest] = 12;
    ri.Akkerbouw.Gewassen[7].Opp_Akker = 5;
    ri.OmToedAkker[7][om_vmgraas] = 12;
    // Crop 7 also received manure, but of a kind that is neither slurry nor digestate, so its 5 ha
    // is left out.
    EXPECT_FLOAT_EQ(ri.OppGewasA_DmGraasDigest(), 8);
    // Stock at the end above what was there: no use.
    ri.VizuraVrdEind = 2000;
    // Supply minus end stock would be 1000 - 2000, and a negative use is held at 0.
    EXPECT_FLOAT_EQ(ri.VizuraVerbruik_ltr(), 0);
    EXPECT_FLOAT_EQ(ri.VizuraPcReductieG(), 0);
}
