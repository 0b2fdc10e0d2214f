// The land steps of the conversion: soil class shares, arable crops, rotation, organic and
// mineral soils, follow crops, manure per hectare, own straw and bedding.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "input/calc_input.h"
#include "input/convert_land.h"
#include "model/process_state.h"
#include "model/screen_input.h"
#include "norms/parameters.h"
#include "shipped_norms.h"

using namespace tolvane;
using tolvane::test::GeleverdeNormen;

namespace {

// The norm store gives phosphate contents as P2O5, while the crop records and straw totals hold P,
// so expected P values are multiplied by this factor.
constexpr float kP = 0.4366812227f;  // P per P2O5

// Each test fills the screen input si and, where a step depends on earlier results, the
// calculation input ri as well. It then calls one conversion step and reads the outcome from ri.
// GoogleTest builds a new fixture per test, so nothing in si or ri carries over from one test to
// the next. Within one test ri does carry over between calls unless the test resets it.
class Omzetting : public ::testing::Test {
protected:
    void SetUp() override {
        InitSchermInvoer(si);
        // A test that calls this reset again halfway has to set its cycle flag and areas again
        // before the next step.
        ri.NulStellingRekenInvoer();
        ri.ObjNorm = &GeleverdeNormen();
    }
    // Runs after a failed assertion too, so the active evaluation number is back at 0 whatever a
    // test did.
    void TearDown() override { ZetActiefEvaluatieNr(0); }

    std::unique_ptr<TSchermInvoer> siPtr = std::make_unique<TSchermInvoer>();
    std::unique_ptr<TRekenInvoer> riPtr = std::make_unique<TRekenInvoer>();
    // The references are bound to what the pointers own. Members are initialised in order of
    // declaration, so both pointers must stay declared above these two lines.
    TSchermInvoer& si = *siPtr;
    TRekenInvoer& ri = *riPtr;
};

// Builds the six soil class shares in percent. The tests below treat the first as peat and the
// second as clay. Indexing starts at 1, so PcBodemAkker[1] further down is the first value here.
arr6 Aandelen(float a, float b, float c, float d, float e, float f) { return arr6{{a, b, c, d, e, f}}; }

}  // namespace

// --- soil class shares ----------------------------------------------------------------------

TEST_F(Omzetting, BodemAandelenAlleenInKringloopOvergenomen) {
    // Each land use gets its own distribution, so shares copied to the wrong land use would show.
    si.PcBodemNatuur = Aandelen(50, 0, 50, 0, 0, 0);
    si.PcBodemGraspr = Aandelen(0, 0, 0, 100, 0, 0);
    si.PcBodemMais = Aandelen(0, 0, 0, 0, 100, 0);
    si.PcBodemAkker = Aandelen(0, 0, 0, 0, 0, 100);
    ri.OppGrasprR = 10;
    // Arable land has its area in another field than grassland (L instead of R). That its shares
    // are taken over below shows that this field alone also counts as area.
    ri.OppAkkerL = 5;

    // Outside the full cycle every land use is clay, whatever the screen holds.
    VulBodemAandelen(si, ri);
    // Nature and maize have no area here, yet they become 100% clay too: outside the full cycle
    // area plays no part.
    for (const arr6* pc : {&ri.PcBodemNatuur, &ri.PcBodemGraspr, &ri.PcBodemMais, &ri.PcBodemAkker})
        EXPECT_EQ(*pc, Aandelen(0, 100, 0, 0, 0, 0));

    // In the full cycle only the land uses with area take the screen's shares.
    ri.NulStellingRekenInvoer();
    ri.jnRekenKringloop = true;
    ri.OppGrasprR = 10;
    ri.OppAkkerL = 5;
    VulBodemAandelen(si, ri);
    EXPECT_EQ(ri.PcBodemGraspr, si.PcBodemGraspr);
    EXPECT_EQ(ri.PcBodemAkker, si.PcBodemAkker);
    // Without area the shares keep the zeros of the reset; they do not fall back to clay.
    EXPECT_EQ(ri.PcBodemNatuur, arr6{});
    EXPECT_EQ(ri.PcBodemMais, arr6{});
}

// --- arable crops ---------------------------------------------------------------------------

TEST_F(Omzetting, AkkerbouwArealenEnStandaardgehalten) {
    // These checks guard the test itself: if the norm contents were 0, a default that was filled
    // in could not be told from one left out.
    const auto& norm = GeleverdeNormen().Normen_Akkerbouw();
    ASSERT_GT(norm[1].Oogst_HP_N, 0);
    ASSERT_TRUE(norm[4].Gewas_MetBP);
    ASSERT_GT(norm[4].Oogst_BP_P2O5, 0);

    for (int c = 1; c <= 15; ++c) {
        RecAkkerbouwGewas& g = si.Akkerbouw.Gewassen[c];
        g.Opp_AkkH = 2;
        g.Opp_AkkV = 0.5f;
        // The entered 7 still counts in the total: 7 + 1 + 0.25 = 8.25. Only Opp_Akker itself
        // becomes 2 + 0.5 = 2.5. Computing the total after that replacement would give 3.75.
        g.Opp_Akker = 7;  // as entered, differing from the two parts
        g.Opp_Mais = 1;
        g.Opp_Gras = 0.25f;
        // Indexing starts at 1: positions 1 to 3 are cleared by the step, while 4 (removed) and 5
        // (own straw) are kept.
        g.HpHoev = arr5{{1, 2, 3, 12, 5}};
        g.BpHoev = arr5{{1, 2, 3, 4, 5}};
    }
    si.Akkerbouw.Gewassen[2].HpGehAfN = 3.1f;  // given contents stay
    si.Akkerbouw.Gewassen[3].HpHoev[4] = 0;    // nothing removed: no defaults
    si.Akkerbouw.OppBraak = 1.5f;
    si.Akkerbouw.Gewassen[6].HpVoerN = 9;  // the rest of the record comes along

    VulAkkerbouw(si, ri, GeleverdeNormen());

    EXPECT_FLOAT_EQ(ri.Akkerbouw.OppBraak, 1.5f);
    EXPECT_FLOAT_EQ(ri.Akkerbouw.Gewassen[6].HpVoerN, 9);
    for (int c = 1; c <= 15; ++c) {
        SCOPED_TRACE("gewas " + std::to_string(c));
        const RecAkkerbouwGewas& g = ri.Akkerbouw.Gewassen[c];
        EXPECT_FLOAT_EQ(g.Opp_Akker, 2.5f);
        EXPECT_FLOAT_EQ(g.Opp_Totaal, 8.25f);
        // Crop 3 has 0 at position 4 because the setup cleared it, not because the step did.
        EXPECT_EQ(g.HpHoev, (arr5{{0, 0, 0, c == 3 ? 0.0f : 12.0f, 5}}));
        EXPECT_EQ(g.BpHoev, (arr5{{0, 0, 0, 4, 5}}));
    }
    const RecAkkerbouwGewas& g1 = ri.Akkerbouw.Gewassen[1];
    EXPECT_FLOAT_EQ(g1.HpGehAfN, norm[1].Oogst_HP_N);
    EXPECT_FLOAT_EQ(g1.HpGehAfP, norm[1].Oogst_HP_P2O5 * kP);
    EXPECT_FLOAT_EQ(ri.Akkerbouw.Gewassen[2].HpGehAfN, 3.1f);
    // Defaults are chosen per content: crop 2 keeps its given N of 3.1 but still gets the norm's
    // P.
    EXPECT_FLOAT_EQ(ri.Akkerbouw.Gewassen[2].HpGehAfP, norm[2].Oogst_HP_P2O5 * kP);
    EXPECT_EQ(ri.Akkerbouw.Gewassen[3].HpGehAfN, 0);
    EXPECT_FLOAT_EQ(ri.Akkerbouw.Gewassen[4].BpGehAfN, norm[4].Oogst_BP_N);
    EXPECT_FLOAT_EQ(ri.Akkerbouw.Gewassen[4].BpGehAfP, norm[4].Oogst_BP_P2O5 * kP);
    // The other arable crop never gets norm contents.
    const RecAkkerbouwGewas& g15 = ri.Akkerbouw.Gewassen[15];
    EXPECT_EQ(g15.HpGehAfN, 0);
    EXPECT_EQ(g15.HpGehAfP, 0);
    EXPECT_EQ(g15.BpGehAfN, 0);
    EXPECT_EQ(g15.BpGehAfP, 0);
}

// --- grassland and crop rotation ------------------------------------------------------------

TEST_F(Omzetting, VruchtwisselingPerGrondgebruikOpgegeven) {
    ri.jnRekenKringloop = true;
    ri.Perc_Vruchtw = true;
    ri.OppGrasprR = 20;
    ri.OppMaisR = 10;
    ri.OppAkkerR = 6;
    // The values are continuous area, rotating area, first-year rotating area, and the grass and
    // arable phase percentages. The 99s mark what the step must work out itself.
    si.Teeltw_Graspr = RecTeeltWijze{12, 99, 2, 70, 99};
    si.Teeltw_Mais = RecTeeltWijze{4, 99, 1.5f, 25, 99};
    si.Teeltw_Akker = RecTeeltWijze{1, 99, 0.5f, 0, 99};
    si.OppContinuB = 77;  // not used when the rotation is given

    VulGraslandEnVruchtwisseling(si, ri);

    // Rotating area is the land use's area less the continuous part, 20 - 12 = 8, and the arable
    // phase is the remainder, 100 - 70 = 30.
    EXPECT_EQ(ri.Teeltw_Graspr, (RecTeeltWijze{12, 8, 2, 70, 30}));
    EXPECT_EQ(ri.Teeltw_Mais, (RecTeeltWijze{4, 6, 1.5f, 25, 75}));
    EXPECT_EQ(ri.Teeltw_Akker, (RecTeeltWijze{1, 5, 0.5f, 0, 100}));
    // The farm totals are summed over maize and arable land: continuous 4 + 1 = 5, first-year 1.5
    // + 0.5 = 2. Grassland does not count in them.
    EXPECT_FLOAT_EQ(ri.OppContinuB, 5);
    EXPECT_FLOAT_EQ(ri.OppWisselB1, 2);
}

// Here Perc_Vruchtw is not set, so the rotation follows from the areas. In the first case 20 - 5 =
// 15 ha of grass rotates with 10 ha of arable land. The phases of 3 and 2 years give 3 / 5 = 60%
// grass and 15 / 3 = 5 ha of first-year grass.
TEST_F(Omzetting, VruchtwisselingUitDeArealen) {
    struct Geval {
        const char* naam;
        float blijGras, continuB, wisselB1;
        RecTeeltWijze graspr, mais;
        float continuBNa;
    };
    // Grass 20 ha, maize 10 ha, no arable land.
    const Geval gevallen[] = {
        // grass phase 15 / 10 x 2 = 3 years, arable phase 10 / 5 = 2 years
        {"grasfase 3, bouwfase 2", 5, 0, 5, {5, 15, 5, 60, 40}, {0, 10, 5, 60, 40}, 0},
        // grass phase 2 / 10 x 2 = 0.4 years counts as 1
        {"grasfase onder 1", 18, 0, 5, {18, 2, 2, 100.0f / 3, 200.0f / 3}, {0, 10, 5, 100.0f / 3, 200.0f / 3}, 0},
        // all grassland permanent to two decimals: all arable land continuous, nothing rotates
        {"alle gras blijvend", 19.996f, 0, 5, {20, 0, 0, 0, 100}, {10, 0, 0, 0, 100}, 10},
        // less than a hectare of arable land rotates: all permanent
        {"te weinig wissel", 5, 9.5f, 0, {20, 0, 0, 0, 100}, {10, 0, 0, 0, 100}, 9.5f},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Resetting for each case keeps the rotation records of the previous case from hiding a
        // field that the step fails to write.
        ri.NulStellingRekenInvoer();
        ri.jnRekenKringloop = true;
        ri.OppGrasprR = 20;
        ri.OppMaisR = 10;
        si.OppBlijGras = g.blijGras;
        si.OppContinuB = g.continuB;
        si.OppWisselB1 = g.wisselB1;
        VulGraslandEnVruchtwisseling(si, ri);
        // The fields are compared one by one because the thirds in the second case need a float
        // tolerance, which comparing whole records would not give.
        for (auto [uit, verwacht] : {std::pair{&ri.Teeltw_Graspr, &g.graspr}, std::pair{&ri.Teeltw_Mais, &g.mais}}) {
            EXPECT_FLOAT_EQ(uit->OppContinu, verwacht->OppContinu);
            EXPECT_FLOAT_EQ(uit->OppWissel, verwacht->OppWissel);
            EXPECT_FLOAT_EQ(uit->OppWissel1, verwacht->OppWissel1);
            EXPECT_FLOAT_EQ(uit->PcGrasfase, verwacht->PcGrasfase);
            EXPECT_FLOAT_EQ(uit->PcBouwfase, verwacht->PcBouwfase);
        }
        // The arable record gets the phase shares even though this farm has no arable land.
        EXPECT_FLOAT_EQ(ri.Teeltw_Akker.PcBouwfase, 100 - g.graspr.PcGrasfase);
        // With too little rotation the farm total stays at the entered 9.5, although the maize
        // record counts all 10 ha as continuous.
        EXPECT_FLOAT_EQ(ri.OppContinuB, g.continuBNa);
    }
}

TEST_F(Omzetting, GraslandKlaverEnGanzen) {
    si.OppBlijGras = 4;
    si.OppRvoNatuur = 1;
    si.OppZaaiGras = 2;
    si.OppKlaver = 0;
    si.PcKlaver = 30;
    si.Ganzen_Natuur = RecGanzen{3, 100};
    si.Ganzen_Graspr = RecGanzen{5, 200};
    // Only there to show that a value on the screen does not reach ri while the full cycle is off.
    si.Teeltw_Graspr.OppContinu = 8;

    // Outside the full cycle the step writes nothing.
    VulGraslandEnVruchtwisseling(si, ri);
    EXPECT_EQ(ri.OppBlijGras, 0);
    EXPECT_EQ(ri.Teeltw_Graspr, RecTeeltWijze{});

    ri.jnRekenKringloop = true;
    ri.OppGrasprR = 10;
    VulGraslandEnVruchtwisseling(si, ri);
    EXPECT_FLOAT_EQ(ri.OppBlijGras, 4);
    EXPECT_FLOAT_EQ(ri.OppRvoNatuur, 1);
    EXPECT_FLOAT_EQ(ri.OppZaaiGras, 2);
    EXPECT_EQ(ri.PcKlaver, 0);  // no clover area, no clover share
    // The geese on nature land are dropped because the farm has no nature area yet; those on
    // grassland pass because it has 10 ha.
    EXPECT_EQ(ri.Ganzen_Natuur, RecGanzen{});
    EXPECT_EQ(ri.Ganzen_Graspr, si.Ganzen_Graspr);

    si.OppKlaver = 2;
    // One hectare in this single nature field is enough to let the geese on nature through. The
    // call below reuses ri, so it must also replace the clover share of 0 from before.
    ri.OppNatuurA = 1;
    VulGraslandEnVruchtwisseling(si, ri);
    EXPECT_FLOAT_EQ(ri.PcKlaver, 30);
    EXPECT_EQ(ri.Ganzen_Natuur, si.Ganzen_Natuur);
}

// --- organic and mineral soils --------------------------------------------------------------

namespace {

// A norm store of its own that holds the regional values of one postcode.
TNormen& RegioNormen() {
    // Built once, at the first call, and then shared by the soil tests. Loading a postcode changes
    // the store, so this is done on a separate one and not on the store the other tests use.
    static const std::unique_ptr<TNormen> normen = [] {
        auto n = test::NieuweGeleverdeNormen();
        n->VulNormenPC4_Bod("NL", 5491);
        n->VulNormenPC6_Bod("NL", "5491AA");
        return n;
    }();
    return *normen;
}

// The four regional values are markers that differ from what the step fills in, so a test can see
// which were replaced. The sample percentages all follow from pcOS alone: Miner(0, 100, 0) has 100
// for each of the three.
RecBodemMiner Miner(float pcOS, float pcLUT, float pcCN) {
    RecBodemMiner m;
    m.Regio_OS = 1;
    m.Regio_SOC = 2;
    m.Regio_Lutum = 30;
    m.Regio_CN = 12;
    m.pcRegio_OS = pcOS;
    m.pcRegio_LUT = pcLUT;
    m.pcRegio_CN = pcCN;
    m.pcMonst_OS = m.pcMonst_LUT = m.pcMonst_CN = 100 - pcOS;
    m.pcHandm = 7;
    return m;
}

class Bodem : public Omzetting {
protected:
    // The base must run first, because it resets ri and would wipe the values set here. The peat
    // shares stay 0 after that reset, which makes the land mineral.
    void SetUp() override {
        Omzetting::SetUp();
        ri.jnRekenKringloop = true;
        ri.Postcode = "5491AA";
        // Mineral grassland and maize, a quarter of the grass and all the maize in rotation.
        ri.OppGrasprR = 20;
        ri.Teeltw_Graspr.OppWissel = 5;
        ri.OppMaisR = 10;
        ri.Teeltw_Mais.OppWissel = 10;
    }
};

}  // namespace

TEST_F(Bodem, RegionaleStandaardwaardenWaarHetPercentageNulIs) {
    // Pins the shipped values that the expectations below repeat as literals: organic carbon for
    // grass and arable land by four-digit postcode, lutum by the full postcode.
    const auto& pc4 = RegioNormen().NormenPC4_Bod();
    ASSERT_FLOAT_EQ(pc4.BodemSOC_G, 2.8f);
    ASSERT_FLOAT_EQ(pc4.BodemSOC_B, 1.9f);
    ASSERT_FLOAT_EQ(RegioNormen().NormenPC6_Bod().BodemLutum, 4);

    si.Miner_GrasCon = Miner(0, 0, 0);
    si.Miner_GrasWis = Miner(0.5f, 100, 0.6f);  // 0.5 rounds to 0 (ties to even), 0.6 to 1
    si.Miner_BouwCon = Miner(0, 0, 0);
    // Organic matter, lutum and C/N are decided separately: here only lutum has percentage 0, so
    // only lutum is replaced.
    si.Miner_BouwWis = Miner(100, 0, 100);
    si.Miner_Natuur = Miner(0, 0, 0);
    VulBodemOrganMiner(si, ri, RegioNormen());

    const RecBodemMiner& gc = ri.Miner_GrasCon;
    // Organic matter is derived from the regional organic carbon: 2.8 x 1.851851852 is about 5.19.
    EXPECT_FLOAT_EQ(gc.Regio_OS, 2.8f * 1.851851852f);
    EXPECT_FLOAT_EQ(gc.Regio_SOC, 2.8f);
    EXPECT_FLOAT_EQ(gc.Regio_Lutum, 4);
    EXPECT_FLOAT_EQ(gc.Regio_CN, 16);
    EXPECT_EQ(gc.pcHandm, 7);  // rotation percentages untouched while there is rotation
    const RecBodemMiner& gw = ri.Miner_GrasWis;
    EXPECT_FLOAT_EQ(gw.Regio_SOC, 2.8f);
    EXPECT_FLOAT_EQ(gw.Regio_Lutum, 30);
    EXPECT_FLOAT_EQ(gw.Regio_CN, 12);
    EXPECT_FLOAT_EQ(ri.Miner_BouwCon.Regio_OS, 1.9f * 1.851851852f);
    EXPECT_FLOAT_EQ(ri.Miner_BouwCon.Regio_SOC, 1.9f);
    const RecBodemMiner& bw = ri.Miner_BouwWis;
    EXPECT_FLOAT_EQ(bw.Regio_SOC, 2);
    EXPECT_FLOAT_EQ(bw.Regio_Lutum, 4);
    // The C/N ratio stays as entered even though lutum was replaced, because its own percentage is
    // 100.
    EXPECT_FLOAT_EQ(bw.Regio_CN, 12);
    EXPECT_EQ(ri.Miner_Natuur, si.Miner_Natuur);  // nature keeps what was entered

    // A store that holds another postcode gives no regional values to this farm.
    ri.Postcode = "7131AB";
    // This call works on the ri filled above, so the zeros also show that earlier regional values
    // are not left behind.
    VulBodemOrganMiner(si, ri, RegioNormen());
    EXPECT_EQ(ri.Miner_GrasCon.Regio_SOC, 0);
    EXPECT_EQ(ri.Miner_GrasCon.Regio_OS, 0);
    EXPECT_EQ(ri.Miner_GrasCon.Regio_Lutum, 0);
    // C/N does not come from the store but from lutum, and a lutum of 0 falls in the low class.
    EXPECT_FLOAT_EQ(ri.Miner_GrasCon.Regio_CN, 16);
}

TEST_F(Bodem, CNNaarLutum) {
    struct Geval {
        float lutum, cn;
    };
    // Up to and including 10 the ratio is 16, above it 10. The case of 10.5 shows that lutum is
    // compared unrounded: rounded to even it would be 10 and give 16.
    for (const Geval& g : {Geval{10, 16}, Geval{10.5f, 10}, Geval{9.99f, 16}, Geval{30, 10}}) {
        SCOPED_TRACE("lutum " + std::to_string(g.lutum));
        // The 100 for lutum keeps the value set on the next line; otherwise the regional 4 would
        // replace it and every case would give 16.
        RecBodemMiner m = Miner(100, 100, 0.4f);  // comes to 0 as a whole number
        m.Regio_Lutum = g.lutum;
        si.Miner_GrasCon = m;
        VulBodemOrganMiner(si, ri, RegioNormen());
        EXPECT_FLOAT_EQ(ri.Miner_GrasCon.Regio_CN, g.cn);
        EXPECT_FLOAT_EQ(ri.Miner_GrasCon.Regio_Lutum, g.lutum);
    }
}

TEST_F(Bodem, ZonderWisselAllesRegionaal) {
    struct Geval {
        float grasWissel, maisWissel;
        bool grasHerstel, bouwHerstel;
    };
    // Mineral rotation areas are in two decimals: 0.01 ha of rotation grass is not below 0.01.
    for (const Geval& g : {Geval{0, 10, true, false}, Geval{0.01f, 10, false, false}, Geval{5, 0, false, true}}) {
        SCOPED_TRACE(std::to_string(g.grasWissel) + " ha gras, " + std::to_string(g.maisWissel) + " ha mais in wissel");
        ri.Teeltw_Graspr.OppWissel = g.grasWissel;
        ri.Teeltw_Mais.OppWissel = g.maisWissel;
        si.Miner_GrasWis = si.Miner_BouwWis = si.Miner_GrasCon = Miner(40, 40, 40);
        // ri is not reset between cases. The second case expects the entered grass record again,
        // so each call must copy from the screen afresh.
        VulBodemOrganMiner(si, ri, RegioNormen());
        RecBodemMiner herstel = Miner(40, 40, 40);
        // Only percentages are put back: all regional, no sample, nothing by hand. The regional
        // values themselves stay as entered, since 40 is not 0 and so fills nothing in.
        herstel.pcRegio_OS = herstel.pcRegio_LUT = herstel.pcRegio_CN = 100;
        herstel.pcMonst_OS = herstel.pcMonst_LUT = herstel.pcMonst_CN = herstel.pcHandm = 0;
        EXPECT_EQ(ri.Miner_GrasWis, g.grasHerstel ? herstel : Miner(40, 40, 40));
        EXPECT_EQ(ri.Miner_BouwWis, g.bouwHerstel ? herstel : Miner(40, 40, 40));
        EXPECT_EQ(ri.Miner_GrasCon, Miner(40, 40, 40));
    }
}

TEST_F(Bodem, BraakNaastAkkerlandZonderWissel) {
    // Only arable land, all continuous, with fallow. The continuous record's own percentages
    // decide: the regional values of the rotation record play no part.
    ri.OppGrasprR = ri.OppMaisR = 0;
    ri.Teeltw_Graspr.OppWissel = ri.Teeltw_Mais.OppWissel = 0;
    ri.OppAkkerR = 8;
    ri.Akkerbouw.OppBraak = 1;
    // Regional organic matter and C/N are wanted but the entered lutum is kept. The C/N of 10
    // below therefore follows from lutum 30, not from the regional 4.
    si.Miner_BouwCon = Miner(0, 100, 0);
    si.Miner_BouwWis = Miner(100, 0, 100);
    VulBodemOrganMiner(si, ri, RegioNormen());
    const RecBodemMiner& bc = ri.Miner_BouwCon;
    EXPECT_FLOAT_EQ(bc.Regio_SOC, 1.9f);
    EXPECT_FLOAT_EQ(bc.Regio_Lutum, 30);
    EXPECT_FLOAT_EQ(bc.Regio_CN, 10);
    EXPECT_EQ(bc.pcRegio_LUT, 100);
    EXPECT_EQ(bc.pcMonst_OS, 100);
    // Despite its lutum percentage of 0 the rotation record comes through unchanged, as no land
    // rotates here.
    EXPECT_EQ(ri.Miner_BouwWis, si.Miner_BouwWis);

    // Arable land all peat: no continuous mineral land either, so all regional.
    ri.PcBodemAkker[1] = 100;
    VulBodemOrganMiner(si, ri, RegioNormen());
    EXPECT_FLOAT_EQ(ri.Miner_BouwCon.Regio_SOC, 1.9f);
    EXPECT_EQ(ri.Miner_BouwCon.pcRegio_OS, 100);
    EXPECT_EQ(ri.Miner_BouwCon.pcMonst_OS, 0);
    EXPECT_EQ(ri.Miner_BouwCon.pcHandm, 0);

    // Without fallow nothing is filled.
    ri.Akkerbouw.OppBraak = 0;
    VulBodemOrganMiner(si, ri, RegioNormen());
    // The record equals the screen's again, so the percentages forced by the previous call are
    // gone as well.
    EXPECT_EQ(ri.Miner_BouwCon, si.Miner_BouwCon);
}

TEST_F(Bodem, OrganischeBodemEnHydrologie) {
    si.Organ_Graspr = RecBodemOrgan{0, 100, 0, 0, 0};  // all coastal
    si.Organ_Hydro.Kust.co2 = "20";
    si.Organ_Hydro.Hoog.co2 = "8";
    // Half the grassland is peat, which brings the organic record into play. Its peat is all
    // coastal, so only the coastal hydrology is taken over.
    ri.PcBodemGraspr[1] = 50;
    VulBodemOrganMiner(si, ri, RegioNormen());
    EXPECT_EQ(ri.Organ_Graspr, si.Organ_Graspr);
    EXPECT_EQ(ri.Organ_Hydro.Kust, si.Organ_Hydro.Kust);
    EXPECT_EQ(ri.Organ_Hydro.Hoog, RecHydroHoog{});  // no raised peat on the farm

    // Outside the full cycle the step writes nothing.
    auto leegPtr = std::make_unique<TRekenInvoer>();
    // A separate input is used because the fixture's own has the full cycle switched on. It gets
    // the same grass and peat areas, so missing land cannot explain the empty result.
    TRekenInvoer& leeg = *leegPtr;
    leeg.NulStellingRekenInvoer();
    leeg.OppGrasprR = 20;
    leeg.PcBodemGraspr[1] = 50;
    VulBodemOrganMiner(si, leeg, RegioNormen());
    EXPECT_EQ(leeg.Organ_Graspr, RecBodemOrgan{});
    EXPECT_EQ(leeg.Organ_Hydro, RecHydroOrgan{});
}

// --- follow crops ---------------------------------------------------------------------------

TEST_F(Omzetting, VolggewassenArealenEnStandaardoogsten) {
    ri.OppGrasprR = 10;
    ri.OppMaisR = 5;
    ri.OppAkkerR = 5;
    // The follow crop area under arable crops is summed from the crops by preceding land use: 1 +
    // 0.5 = 1.5 on grassland, 2 on maize land and 3 on arable land. The 99s on the screen must
    // give way to these.
    ri.Akkerbouw.Gewassen[1].Opp_Gras = 1;
    ri.Akkerbouw.Gewassen[2].Opp_Gras = 0.5f;
    ri.Akkerbouw.Gewassen[3].Opp_Mais = 2;
    ri.Akkerbouw.Gewassen[4].Opp_AkkV = 3;
    TVolgGewas& v = si.VolgGewas;
    v.Grasland.Opp = RecVolgAreaal{1, 2, 3, 4, 99};
    v.Maisland.Opp.TeeltAkker = 99;
    v.OogstGrasOpgeven = v.OogstMaisOpgeven = v.OogstAkkerOpgeven = true;
    // The last value equals that of the standard harvests below, so only the first four tell an
    // own harvest from a standard one.
    const RecVolgOogst eigen{100, 1, 2, 3, 4};
    v.Grasland.OogstMais = v.Grasland.OogstAkker = eigen;
    v.Maisland.OogstGras = v.Maisland.OogstAkker = eigen;
    v.Akkerland.OogstGras = v.Akkerland.OogstMais = eigen;

    struct Geval {
        TRelease release;
        bool eigenOogst;
    };
    // Own maize and arable harvests are accepted in the first two editions only. In the others the
    // flags go off and the standard harvest replaces the entered one.
    for (const Geval& g : {Geval{vum_intern, true}, Geval{vum_plus, true}, Geval{vum_extern, false},
                           Geval{vum_controle, false}, Geval{qf_standaard, false}}) {
        SCOPED_TRACE(NaamVan(g.release));
        ri.Release = g.release;
        VulVolggewassen(si, ri);
        const TVolgGewas& r = ri.Volggewas;
        EXPECT_EQ(r.Grasland.Opp, (RecVolgAreaal{1, 2, 3, 4, 1.5f}));
        EXPECT_FLOAT_EQ(r.Maisland.Opp.TeeltAkker, 2);
        EXPECT_FLOAT_EQ(r.Akkerland.Opp.TeeltAkker, 3);
        // Grass may be given in every edition.
        EXPECT_TRUE(r.OogstGrasOpgeven);
        EXPECT_EQ(r.Maisland.OogstGras, eigen);
        EXPECT_EQ(r.OogstMaisOpgeven, g.eigenOogst);
        EXPECT_EQ(r.OogstAkkerOpgeven, g.eigenOogst);
        const RecVolgOogst mais = g.eigenOogst ? eigen : RecVolgOogst{15000, 11.2f, 2.0f, 965, 4};
        const RecVolgOogst akker = g.eigenOogst ? eigen : RecVolgOogst{5000, 25.6f, 4.0f, 880, 4};
        EXPECT_EQ(r.Grasland.OogstMais, mais);
        EXPECT_EQ(r.Akkerland.OogstMais, mais);
        EXPECT_EQ(r.Grasland.OogstAkker, akker);
        EXPECT_EQ(r.Maisland.OogstAkker, akker);
    }

    // A harvest of a land use the farm does not have cannot be given.
    ri.Release = vum_intern;
    ri.OppGrasprR = 0;
    ri.OppMaisR = 0;
    VulVolggewassen(si, ri);
    EXPECT_FALSE(ri.Volggewas.OogstGrasOpgeven);
    EXPECT_FALSE(ri.Volggewas.OogstMaisOpgeven);
    // Arable land still has its 5 ha, so its flag stays on while those of grass and maize go off.
    EXPECT_TRUE(ri.Volggewas.OogstAkkerOpgeven);
    const RecVolgOogst gras{2500, 25.6f, 4.0f, 880, 4};
    EXPECT_EQ(ri.Volggewas.Maisland.OogstGras, gras);
    EXPECT_EQ(ri.Volggewas.Akkerland.OogstGras, gras);
}

// --- manure per hectare ---------------------------------------------------------------------

TEST_F(Omzetting, MestPerHectare) {
    ri.OppAkkerR = 10;
    ri.OppMaisR = 8;
    ri.OppNatuurR = 2;
    ri.OppGrasprR = 20;
    ri.Akkerbouw.Gewassen[1].Opp_Akker = 4;
    ri.Akkerbouw.Gewassen[2].Opp_Akker = 6;
    si.OmToedAkker[1][om_dmgraas] = 30;
    si.OmToedAkker[2][om_dmgraas] = 20;
    si.OmToedAkker[2][om_overig] = 5;
    // The first two areas are catch crops (2 + 3 = 5 ha), the last three other follow crops (1 + 1
    // + 0 = 2 ha). Each group has its own manure rate.
    ri.Volggewas.Akkerland.Opp = RecVolgAreaal{2, 3, 1, 1, 0};
    si.OmToedAkkerVang[om_overig] = 10;
    si.OmToedAkkerVolg[om_digest] = 5;
    si.OmToedNatuur[om_vmstal] = 12;
    si.OmToedGraspr[om_dmgraas] = 50;
    si.OmToedMais[om_dmgraas] = 40;
    // The follow crops on maize land as the crops give them (6 ha), not as the plan held them.
    si.VolgGewas.Maisland.Opp = RecVolgAreaal{4, 0, 0, 0, 2};
    ri.Volggewas.Maisland.Opp = RecVolgAreaal{4, 0, 0, 0, 6};
    si.OmToedMaisVang[om_compost] = 8;
    si.OmToedMaisVolg[om_compost] = 4;

    VulMestToedieningHa(si, ri);

    // Rates are weighted by area over the whole land use: 30 on 4 ha and 20 on 6 ha of the 10 ha
    // give 12 + 12 = 24.
    EXPECT_FLOAT_EQ(ri.DmGraasAkkerHa, 30 * 4 / 10.0f + 20 * 6 / 10.0f);
    EXPECT_FLOAT_EQ(ri.OverigAkkerHa, 5 * 6 / 10.0f + 10 * 5 / 10.0f);
    EXPECT_FLOAT_EQ(ri.DigestAkkerHa, 5 * 2 / 10.0f);
    EXPECT_FLOAT_EQ(ri.VmStalNatuurHa, 12);
    EXPECT_FLOAT_EQ(ri.DmGraasMaisHa, 40);
    // Catch crops on 4 ha and follow crops on 6 ha of the 8 ha give 4 + 3 = 7. With the 2 ha from
    // the screen it would be 5.
    EXPECT_FLOAT_EQ(ri.CompostMaisHa, 8 * 4 / 8.0f + 4 * 6 / 8.0f);
    EXPECT_EQ(ri.DmGraasGrasprHa, 0);  // the manure-flow calculation fills production grassland
    EXPECT_EQ(ri.DmGraasNatuurHa, 0);

    // A land use without area gets nothing.
    ri.NulStellingRekenInvoer();
    // The rates are still on the screen, but all areas are 0. The weighted average must then come
    // to 0 instead of dividing by zero.
    VulMestToedieningHa(si, ri);
    EXPECT_EQ(ri.DmGraasAkkerHa, 0);
    EXPECT_EQ(ri.VmStalNatuurHa, 0);
    EXPECT_EQ(ri.DmGraasMaisHa, 0);
}

// --- straw and bedding ----------------------------------------------------------------------

TEST_F(Omzetting, EigenStroEnStrooisel) {
    const auto& norm = GeleverdeNormen().Normen_Akkerbouw();
    ASSERT_FALSE(norm[1].Gewas_MetBP);
    ASSERT_TRUE(norm[4].Gewas_MetBP);
    ri.Akkerbouw.Gewassen[1].HpHoev[5] = 10;
    ri.Akkerbouw.Gewassen[1].BpHoev[5] = 7;  // a crop without by-product: not counted
    ri.Akkerbouw.Gewassen[4].BpHoev[5] = 5;
    si.StrooiIntern_Afv = "1000";
    // Amounts on the screen are text with a decimal comma, so this must be read as 2000.5.
    si.StrooiIntern_Ev = "2000,5";
    // After description and kind come bought, sold, begin stock, end stock, N and P. Use is bought
    // - sold + begin - end: 3000 - 0 + 500 - 1000 = 2500 kg. Contents are per 1000 kg, so 5 gives
    // 0.005 kg N per kg.
    si.Strooisels[1] = RecStrooiselPartij{"Stro gekocht", 1, "3000", "0", "500", "1000", "5", "1"};
    si.Strooisels[2] = RecStrooiselPartij{"Zaagsel", 2, "800", "0", "0", "0", "2", "0,5"};
    si.Strooisels[3] = RecStrooiselPartij{"Kalk", 3, "400", "0", "0", "100", "0", "0"};
    si.Strooisels[4] = RecStrooiselPartij{"Papier", 7, "200", "50", "0", "0", "4", "0"};
    si.Strooisels[5] = RecStrooiselPartij{"", 1, "9999", "0", "0", "0", "9", "9"};          // no description
    // A batch without a kind is skipped like one without a description; the 9999 would stand out
    // in the total bought.
    si.Strooisels[6] = RecStrooiselPartij{"Zonder soort", 0, "9999", "0", "0", "0", "9", "9"};
    si.StrooiBest_Zaag = RecStrooiBest{60, 40, 0};

    VulStrooisel(si, ri, GeleverdeNormen());

    // Own straw is the main product of crop 1 and the by-product of crop 4: 10 + 5 = 15 tonnes,
    // less 4% is 14,400 kg. N loses 1.5%, P nothing. Contents per kg are therefore taken over the
    // reduced weight.
    const float q = 15 * 0.96f;
    const float n = (10 * norm[1].Oogst_HP_N + 5 * norm[4].Oogst_BP_N) * 0.985f;
    const float p = (10 * norm[1].Oogst_HP_P2O5 + 5 * norm[4].Oogst_BP_P2O5) * kP;
    const float nKg = n / (q * 1000), pKg = p / (q * 1000);
    EXPECT_FLOAT_EQ(ri.StrAkkerbouw.kg, q * 1000);
    EXPECT_FLOAT_EQ(ri.StrAkkerbouw.kgN, n);
    EXPECT_FLOAT_EQ(ri.StrAkkerbouw.kgP, p);
    // Own straw sold and in end stock at the own straw's contents, then the batches.
    EXPECT_FLOAT_EQ(ri.StrAfvoer.kg, 1000 + 50);
    EXPECT_FLOAT_EQ(ri.StrAfvoer.kgN, 1000 * nKg + 50 * 0.004f);
    EXPECT_FLOAT_EQ(ri.StrVrdEind.kg, 2000.5f + 1000 + 100);
    EXPECT_FLOAT_EQ(ri.StrVrdEind.kgP, 2000.5f * pKg + 1000 * 0.001f);
    EXPECT_FLOAT_EQ(ri.StrAanvoer.kg, 3000 + 800 + 400 + 200);
    EXPECT_FLOAT_EQ(ri.StrAanvoer.kgN, 3000 * 0.005f + 800 * 0.002f + 200 * 0.004f);
    EXPECT_FLOAT_EQ(ri.StrVrdBegin.kg, 500);

    const float eigen = q * 1000 - 1000 - 2000.5f;
    // Own straw left after sale and end stock is 14,400 - 1000 - 2000.5 = 11,399.5 kg, and the
    // bought batch adds 2500. A fixed tolerance is used because rounding in the subtractions
    // depends on their order.
    EXPECT_NEAR(ri.Strooisel_Stro.Verbruik.kg, eigen + 2500, 1e-2);
    EXPECT_NEAR(ri.Strooisel_Stro.Verbruik.kgN, n - 3000.5f * nKg + 2500 * 0.005f, 1e-4);
    EXPECT_NEAR(ri.Strooisel_Stro.Verbruik.kgP, p - 3000.5f * pKg + 2500 * 0.001f, 1e-4);
    auto verbruik = [](const RecStrSoort& s, float kg, float kgN, float kgP) {
        EXPECT_FLOAT_EQ(s.Verbruik.kg, kg);
        EXPECT_FLOAT_EQ(s.Verbruik.kgN, kgN);
        EXPECT_FLOAT_EQ(s.Verbruik.kgP, kgP);
    };
    verbruik(ri.Strooisel_Zaag, 800, 1.6f, 0.4f);
    verbruik(ri.Strooisel_Kalk, 300, 0, 0);
    verbruik(ri.Strooisel_Over, 150, 0.6f, 0);  // kind 7 is other litter
    EXPECT_EQ(ri.Strooisel_Zaag.Bestemming, si.StrooiBest_Zaag);
    // No destination for straw is entered in this test, and it goes for 100% to the first one.
    EXPECT_EQ(ri.Strooisel_Stro.Bestemming, (RecStrooiBest{100, 0, 0}));
}

// Without own straw there is no weight to divide by, so its contents count as 0 and the sold and
// stocked kilos carry no N or P.
TEST_F(Omzetting, GeenEigenStroGeenGehalten) {
    si.StrooiIntern_Afv = "1000";
    si.StrooiIntern_Ev = "250";
    VulStrooisel(si, ri, GeleverdeNormen());
    EXPECT_EQ(ri.StrAkkerbouw, RecStrTotaal{});
    EXPECT_EQ(ri.StrAfvoer, (RecStrTotaal{1000, 0, 0}));
    EXPECT_EQ(ri.StrVrdEind, (RecStrTotaal{250, 0, 0}));
    // The use is not cut off at zero: 0 - 1000 - 250 = -1250.
    EXPECT_EQ(ri.Strooisel_Stro.Verbruik, (RecStrTotaal{-1250, 0, 0}));
}
