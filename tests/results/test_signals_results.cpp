// Result rules: manure shortages and adjustments (category 1) whenever the run flags ask, the
// rules of categories 2 to 9 on a completed output, the history years, and one fixture farm's
// whole result list against the golden file (set TOLVANE_GOLDEN_BIJWERKEN to write it anew
// after a deliberate change).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/numbers.h"
#include "results/signals.h"
#include "tests/shipped_norms.h"

namespace tolvane {
namespace {

// Checks the result signals by filling in the calculated output by hand, running the check for
// results and comparing the list as pairs of number and code. The fixture starts from an output
// that gives no signals at all, so what a test sees comes from what it changed. Evalueer runs the
// current year without a history; HistoryYears calls SignalenResultaat directly with its own list
// of years. The last test puts many deviations in one farm and compares the full text with a
// stored file.
class ResultaatSignalen : public ::testing::Test {
protected:
    std::unique_ptr<TSchermInvoer> scherm = std::make_unique<TSchermInvoer>();
    std::unique_ptr<TRekenInvoer> invoer = std::make_unique<TRekenInvoer>();
    std::unique_ptr<TRekenUitvoer> uitvoer = std::make_unique<TRekenUitvoer>();
    const TNormen& normen = test::GeleverdeNormen();

    // Runs before each test and must leave a farm without signals; PlausibleOutputGivesNothing
    // guards that. A new result rule that reacts to an unset figure needs a plausible value here,
    // or it will turn up in the exact lists of the other tests.
    void SetUp() override {
        invoer->ObjNorm = &normen;
        invoer->TypeZUZ = "MK";
        invoer->jnRekenKringloop = true;
        uitvoer->UitvoerCompleet = true;
        // Plausible key figures everywhere, so each test sees only the rules it provokes.
        uitvoer->Voeding_Vem[0] = "1000";
        uitvoer->Voeding_Re[0] = "160";
        uitvoer->Voeding_P[0] = "3,5";
        uitvoer->KvPer100MelkE = "25.0";
        // A ratio of 1 means that both sides are equal, so none of the comparisons with the
        // calculated intake speaks.
        for (float* f : {&uitvoer->Verhouding_VrdZuz_Ds, &uitvoer->Verhouding_VrdZuz_Vem, &uitvoer->Verhouding_VrdZuz_N,
                         &uitvoer->Verhouding_VrdZuz_P, &uitvoer->Verhouding_VrdZuz_Rv})
            *f = 1;
        uitvoer->CheckMest.Mest[om_wmgraas].Productie = {{1000, 5000, 2000}};
        // 500 tons at 5 and 2 per ton make 2500 and 1000, half of the 5000 and 2000 produced
        // above, just as 500 is half of the 1000 tons.
        scherm->DmGraasVrd_Eind = {500, 5, 2};  // half a year's production
    }
    // Also checks on each run that asking for results puts nothing in the input list.
    TSignaleringen Evalueer() {
        TSignaleringen inv, res;
        CheckSignaleringen(sign_res, inv, res, *scherm, *invoer, *uitvoer, normen, nullptr, nullptr);
        EXPECT_TRUE(inv.empty());
        return res;
    }
    // Number and code together in list order, so one comparison of the vectors catches missing,
    // extra, doubled and moved signals.
    static std::vector<std::string> Codes(const TSignaleringen& l) {
        std::vector<std::string> c;
        for (const auto& s : l) c.push_back(s.Sign_num + " " + s.Sign_cod);
        return c;
    }
    // Searches by number, not by code, because one code can cover several figures: 21220, 21221
    // and 21222 share theirs. Returns a copy of the first match.
    static std::optional<TSignalering> Zoek(const TSignaleringen& l, std::string_view nummer) {
        for (const auto& s : l)
            if (s.Sign_num == nummer) return s;
        return std::nullopt;
    }
};

TEST_F(ResultaatSignalen, PlausibleOutputGivesNothing) { EXPECT_EQ(Codes(Evalueer()), std::vector<std::string>{}); }

TEST_F(ResultaatSignalen, IncompleteOutputGivesCategoryOneOnly) {
    // The three changes touch categories 1, 9 and 4 in turn, so each list below shows which of
    // these categories took part in the run.
    uitvoer->ToedDmGraasKorting = 5;
    uitvoer->KringBedCheck[1] = "3";
    uitvoer->Voeding_Vem[0] = "";
    uitvoer->UitvoerCompleet = false;
    EXPECT_EQ(Codes(Evalueer()), (std::vector<std::string>{"21400 R1_TEK_TOED_DMGRAAS"}));
    uitvoer->UitvoerCompleet = true;
    EXPECT_EQ(Codes(Evalueer()), (std::vector<std::string>{"21400 R1_TEK_TOED_DMGRAAS", "24111 R4_RANTS_VEM",
                                                           "29111 R9_ACT_BALBED1"}));
    // Category 1 needs a full-cycle or navigator run; a navigator run alone skips category 9.
    invoer->jnRekenKringloop = false;
    // With neither run flag set, categories 1 and 9 drop out while category 4 stays, as it depends
    // on the completed output alone.
    EXPECT_EQ(Codes(Evalueer()), (std::vector<std::string>{"24111 R4_RANTS_VEM"}));
    invoer->jnRekenMarvic = true;
    EXPECT_EQ(Codes(Evalueer()), (std::vector<std::string>{"21400 R1_TEK_TOED_DMGRAAS", "24111 R4_RANTS_VEM"}));
}

TEST_F(ResultaatSignalen, ManureKindsInTheOrderOfTheFiveGroups) {
    uitvoer->VrdFracDikAangepast = true;
    uitvoer->VrdDmGraasAangepast = true;
    // The last digit of the number is the position in the array, so three negative amounts give
    // 21220, 21221 and 21222.
    uitvoer->BeschikbaarDmStal = {{-5, -10, -2}};
    // Here the -1 in the middle alone gives a signal, 21291; neither the 3 nor the 0 at the end is
    // a shortage.
    uitvoer->BeschikbaarOverig = {{3, -1, 0}};
    // Nothing left in the first two places while the third still holds 4 is reported as a zero,
    // 21340. The digestate below, zero throughout, stays silent.
    uitvoer->BeschikbaarCompost = {{0, 0, 4}};
    uitvoer->BeschikbaarDigest = {{0, 0, 0}};
    // A reduction of 0.1 is passed over, while the 0.2 on the next line is reported, so the bound
    // lies between them.
    uitvoer->ToedVmStalKorting = 0.1F;
    uitvoer->ToedMinConcKorting = 0.2F;
    invoer->ScheidenDmStal.jnScheiden = true;
    // 110 tons against a maximum of 100 is 10 percent too much, the value expected for 21520.
    invoer->ScheidenDmStal.HoevInTon = 110;
    uitvoer->CheckScheidenDmStal.MaxHoevIn = 100;
    // Middling efficiencies keep the category 8 rules for separation quiet, so the excess quantity
    // is the one thing reported about separating.
    uitvoer->CheckScheidenDmStal.Rendement = {50, 50, 50, 50};
    const TSignaleringen l = Evalueer();
    EXPECT_EQ(Codes(l), (std::vector<std::string>{
                            "21100 R1_AANP_VRD_DMGRAAS", "21160 R1_AANP_VRD_FRACDIK", "21220 R1_TEK_VRD_DMSTAL",
                            "21221 R1_TEK_VRD_DMSTAL", "21222 R1_TEK_VRD_DMSTAL", "21291 R1_TEK_VRD_OVERIG",
                            "21340 R1_NUL_VRD_COMPOST", "21470 R1_TEK_TOED_MINCONC", "21520 R1_TEK_SCHEIDSTAL_TON"}));
    const auto raised = Zoek(l, "21160");
    EXPECT_EQ(raised->Onderwerp, "Gerekend met verhoogde beginvoorraad");
    EXPECT_EQ(raised->Soort, "Dikke fractie");
    EXPECT_EQ(raised->Waarde, "NVT");
    EXPECT_EQ(raised->Kenmerk, "AANGEPAST");
    EXPECT_EQ(raised->Actie, SignaalAdvies("D1"));
    const auto kort = Zoek(l, "21221");
    EXPECT_EQ(kort->Categorie, "Tekorten mest");
    EXPECT_EQ(kort->Kengetal, "Kg N");
    EXPECT_EQ(kort->Waarde, "-10.00");
    EXPECT_EQ(kort->Kenmerk, "TEKORT");
    EXPECT_EQ(Zoek(l, "21222")->Kengetal, "Kg P2O5");
    const auto nul = Zoek(l, "21340");
    EXPECT_EQ(nul->Kengetal, "Kg N");
    EXPECT_EQ(nul->Waarde, "0.00");
    EXPECT_EQ(nul->Kenmerk, "TEKORT");
    const auto verlaagd = Zoek(l, "21470");
    EXPECT_EQ(verlaagd->Waarde, "0.2");
    EXPECT_EQ(verlaagd->Kenmerk, "TEKORT");
    EXPECT_EQ(verlaagd->Kengetal, "Korting %");
    const auto scheiden = Zoek(l, "21520");
    EXPECT_EQ(scheiden->Onderwerp, "Mestscheiden staldieren");
    EXPECT_EQ(scheiden->Soort, "Gerekend met verlaagde hoeveelheid");
    EXPECT_EQ(scheiden->Waarde, "10.0");
    EXPECT_EQ(scheiden->Kenmerk, "HOOG");
    EXPECT_EQ(scheiden->Actie, SignaalAdvies("D5"));
}

TEST_F(ResultaatSignalen, StrippingWaterReductionIsReportedTwice) {
    uitvoer->toedRenuWatKorting = 12.5F;
    const TSignaleringen l = Evalueer();
    // One reduction gives two signals with the same number and code that differ in Soort alone.
    // For that reason the uniqueness check in the last test has Soort in its key.
    ASSERT_EQ(Codes(l), (std::vector<std::string>{"21470 R1_TEK_TOED_SPUIWAT", "21470 R1_TEK_TOED_SPUIWAT"}));
    EXPECT_EQ(l[0].Soort, "Spuiwater,stripwater");
    EXPECT_EQ(l[1].Soort, "Spuiwater");
    EXPECT_EQ(l[1].Waarde, "12.5");
}

TEST_F(ResultaatSignalen, SeparationAtOrWithoutItsMaximumIsSilent) {
    invoer->ScheidenDmGraas.jnScheiden = true;
    invoer->ScheidenDmGraas.HoevInTon = 500;
    uitvoer->CheckScheidenDmGraas.Rendement = {50, 50, 50, 50};
    uitvoer->CheckScheidenDmGraas.MaxHoevIn = 500;  // value 0
    EXPECT_TRUE(Evalueer().empty());
    uitvoer->CheckScheidenDmGraas.MaxHoevIn = 0;  // value -100
    EXPECT_TRUE(Evalueer().empty());
    // 500 tons is now 25 percent above the maximum, so the signal appears; with separating
    // switched off below, the same quantities are ignored.
    uitvoer->CheckScheidenDmGraas.MaxHoevIn = 400;
    EXPECT_EQ(Codes(Evalueer()), (std::vector<std::string>{"21510 R1_TEK_SCHEIDGRAAS_TON"}));
    invoer->ScheidenDmGraas.jnScheiden = false;
    EXPECT_TRUE(Evalueer().empty());
}

TEST_F(ResultaatSignalen, RationSubjectFollowsTheKindOfFarm) {
    uitvoer->Voeding_P[0] = "2.5";
    uitvoer->Voeding_Sil[3] = "25";
    uitvoer->KvPer100MelkE = "50";
    TSignaleringen l = Evalueer();
    ASSERT_EQ(Codes(l), (std::vector<std::string>{"24113 R4_RANTS_P", "24114 R4_RANTS_SILV", "24121 R4_RANTS_KV100"}));
    EXPECT_EQ(l[0].Onderwerp, "Voeropname melkvee");
    EXPECT_EQ(l[0].Waarde, "2.50");
    EXPECT_EQ(l[0].Kenmerk, "LAAG");
    EXPECT_EQ(l[1].Onderwerp, "Voeropname koeien");
    // The subject is chosen per rule: silage speaks of the cows, while phosphorus and concentrates
    // on the same farm speak of the dairy herd.
    EXPECT_EQ(l[2].Onderwerp, "Voeropname melkvee");
    EXPECT_EQ(l[2].Actie, SignaalAdvies("D10"));
    // For young stock the silage and concentrate rows disappear although their figures are still
    // out of range, and the remaining ration row names the young stock.
    invoer->TypeZUZ = "JV";
    uitvoer->Verhouding_VrdZuz_Rv = 1.3F;
    l = Evalueer();
    ASSERT_EQ(Codes(l), (std::vector<std::string>{"24113 R4_RANTS_P", "25120 R5_ZUZ_FAC_RV"}));
    EXPECT_EQ(l[0].Onderwerp, "Voeropname jongvee");
    EXPECT_EQ(l[1].Onderwerp, "Voeropname jongvee");
}

TEST_F(ResultaatSignalen, QuotedAdviceGetsItsComparison) {
    // The ratio decides the word in the advice: 0.5 is below 1 and reads as lager, and the 1.5 for
    // nature land reads as hoger.
    uitvoer->Verhouding_VrdZuz_Ds = 0.5F;
    invoer->OppNatuurH = 2;
    uitvoer->Verhouding_VrdBep_Grn = 1.5F;
    const TSignaleringen l = Evalueer();
    ASSERT_EQ(Codes(l), (std::vector<std::string>{"25110 R5_ZUZ_FAC_DS", "26101 R6_BEP_GRAS_FAC",
                                                  "26111 R6_BEP_GRASBH_FAC"}));
    EXPECT_EQ(l[0].Actie, "De opname uit \"gemeten\" voorraden is lager dan de berekende opname in ZUZ, controleer "
                          "aanleg en voorraden voer");
    EXPECT_EQ(l[0].Kenmerk, "LAAG");
    EXPECT_EQ(l[1].Actie, "De \"gemeten\" gewasopbrengst is lager dan de berekende gewasopbrengst in BEP, controleer "
                          "aanleg (+vinkjes)");
    EXPECT_EQ(l[2].Actie, "De \"gemeten\" gewasopbrengst natuurland is hoger dan de berekende gewasopbrengst in BEP, "
                          "controleer aanleg (+vinkjes)");
    // Asked for directly, an advice still has XXXXX in the place of the comparison. The word is
    // filled in when a signal is made, so code that shows an advice straight from the table would
    // show the placeholder.
    EXPECT_EQ(SignaalAdvies("D12"), "De opname uit \"gemeten\" voorraden ruwvoer is XXXXX dan de berekende opname in "
                                    "ZUZ (vem-gat), controleer aanleg en voorraden voer");
}

TEST_F(ResultaatSignalen, MonthsOfBeginStockAndUseNormPerHectare) {
    // 25000 in stock less the 5000 sold leaves 20000. With 120000 eaten in a year, or 10000 a
    // month, that lasts 2.0 months.
    uitvoer->Voeding_OpnameHoev[2] = "120000";
    invoer->VoorraadBeginGk.Hoev = 25000;
    invoer->VerkoopBeginGk.Hoev = 5000;
    uitvoer->Voeding_OpnameHoev[3] = "0";  // no maize eaten: no maize rule
    invoer->VoorraadBeginSm.Hoev = 1;
    // Also the area by which the manure surpluses below are divided: 250 / 100 = 2.5 and 350 / 100
    // = 3.5. Rounded to even they become 2 and 4, where rounding halves up would give 3 and 4.
    invoer->OppMaisH = 100;
    // The maize area brings in the yield rules for maize; a ratio of 1 and a yield of 15000 keep
    // them silent.
    uitvoer->Verhouding_VrdBep_Sm = 1;
    uitvoer->ScoreOpbMais[2][1] = "15000";
    uitvoer->Meststromen.DrmBoven[1] = 250;  // 2.5 per ha: ties to even
    uitvoer->Meststromen.MstOver[2] = 350;   // 3.5 per ha
    TSignaleringen l = Evalueer();
    ASSERT_EQ(Codes(l), (std::vector<std::string>{"23111 R3_VRD_MNDGK"}));
    EXPECT_EQ(l[0].Waarde, "2.0");
    EXPECT_EQ(l[0].Actie, SignaalAdvies("D8"));
    // The same farm is run again: the rows of categories 2 and 7 appear in the control version and
    // not in the run before.
    scherm->IsVersieControle = true;
    l = Evalueer();
    ASSERT_EQ(Codes(l), (std::vector<std::string>{"22111 R2_BENUT_BODEM1", "22112 R2_BENUT_BODEM2",
                                                  "22121 R2_BENUT_RANTS1", "22122 R2_BENUT_RANTS2",
                                                  "23111 R3_VRD_MNDGK", "27111 R7_MSTBEL_DIER1",
                                                  "27212 R7_MSTBEL_MEST2"}));
    EXPECT_EQ(l[5].Waarde, "2.00");
    EXPECT_EQ(l[6].Waarde, "4.00");
    EXPECT_EQ(l[6].Kengetal, "Kg P2O5");
    EXPECT_EQ(l[6].Kenmerk, "HOOG");
}

TEST_F(ResultaatSignalen, ManureFlowContentsAndSeparation) {
    // A reference, so the assignments below change the output that the check reads.
    TMeststromen& m = uitvoer->Meststromen;
    m.OmBeginVrd = {{1000, 5000, 2000}};    // 5.0 N and 2.0 P2O5 per ton
    m.OmExcretie = {{3000, 15000, 4500}};   // with the bedding: 5.0 N, 1.5 P2O5 per ton
    m.OmStroVorest = {{1000, 5000, 1500}};
    // Begin stock and excretion make 1000 + 3000 = 4000 tons and 2000 + 4500 = 6500 kg P2O5, so
    // 4500 and 7000 are both 500 too much. For N 19000 stays below 5000 + 15000 = 20000, and 28211
    // is absent. The bedding is not counted in this sum.
    m.OmAfvoer = {{4500, 19000, 7000}};     // 500 tons and 500 kg P2O5 above production and stock
    m.OmToediening = {{100, 480, 160}};
    m.OmEindVrd = {{100, 440, 220}};
    invoer->ScheidenDmGraas = {};
    invoer->ScheidenDmGraas.jnScheiden = true;
    invoer->ScheidenDmGraas.MethodeDik = true;
    invoer->ScheidenDmGraas.DmInOpg = true;
    // 10 coming out against 4 going in is 2.5 times as much and gives 28411. For P2O5 it is 2
    // against 2, so there is no second row.
    invoer->ScheidenDmGraas.DmInGh1 = 4;
    invoer->ScheidenDmGraas.DmInGh2 = 2;
    invoer->ScheidenDmGraas.HoevInTon = 100;
    invoer->DmGraasGrasprHa = 1;
    // Equal to the 100 tons separated, so the rule for an excess quantity adds nothing to the
    // list.
    uitvoer->CheckScheidenDmGraas.MaxHoevIn = 100;
    uitvoer->GehalteDmGraas.ghN = 10;  // 2.5 times what went in
    uitvoer->GehalteDmGraas.ghP2O5 = 2;
    // The second and fourth efficiency, 95 and 5, are out of range and give 28512 and 28514; the
    // two of 50 pass.
    uitvoer->CheckScheidenDmGraas.Rendement = {50, 95, 50, 5};
    invoer->jnMestStrippen = true;
    scherm->MestStrippen.Renure_kgN = 100;
    uitvoer->Meststrippen[5][4] = "20";
    // With a decimal comma, next to a decimal point elsewhere: figures in the output are texts and
    // both notations must be read.
    uitvoer->Meststrippen[5][5] = "70,4";
    uitvoer->CheckMest.Mest[om_wmgraas].Productie = {};
    // These two kinds together produce 1000 tons, 5000 N and 2000 P2O5, the totals against which
    // the end stocks below are set.
    uitvoer->CheckMest.Mest[om_dmgraas].Productie = {{1000, 4000, 1500}};
    uitvoer->CheckMest.Mest[om_vmgraas].Productie = {{0, 1000, 500}};
    uitvoer->CheckMest.Mest[om_dmstal].Productie = {{100000, 100000, 100000}};  // not cattle manure
    // Together with the digestate the end stock is 500 tons, 300 + 100 = 400 N and 450 + 400 = 850
    // P2O5. Against the production that is 0.50, 0.08 and 0.43, and N alone is out of range.
    // Counting the 100000 of the other manure would upset all three.
    scherm->DmGraasVrd_Eind = {300, 1, 1.5F};
    scherm->DigestVrd_Eind = {200, 0.5F, 2};
    const TSignaleringen zonderControle = Evalueer();
    EXPECT_EQ(Codes(zonderControle),
              (std::vector<std::string>{"28411 R8_DMG_TOED-IN1", "28512 R8_REND_SCHEID_DS", "28514 R8_REND_SCHEID_P",
                                        "28531 R8_RENURE_STRIP", "28612 R8_MST_VRD_N"}));
    const auto rest = Zoek(zonderControle, "28411");
    EXPECT_EQ(rest->Waarde, "2.50");
    EXPECT_EQ(rest->Kenmerk, "HOOG");
    EXPECT_EQ(rest->Actie, SignaalAdvies("D21"));
    const auto strip = Zoek(zonderControle, "28531");
    EXPECT_EQ(strip->Waarde, "50");  // 100 - (70.4 - 20), to the nearest integer
    EXPECT_EQ(strip->Kenmerk, "TEKORT");
    EXPECT_EQ(strip->Kengetal, "kg N");
    EXPECT_EQ(Zoek(zonderControle, "28512")->Kenmerk, "TEKORT");
    EXPECT_EQ(Zoek(zonderControle, "28612")->Waarde, "0.08");  // 400 / 5000

    scherm->IsVersieControle = true;
    TSignaleringen l;
    // Keeps the manure flow rows below 28400, which the control version adds. The later rows of
    // category 8 were checked above, and other categories do not matter here.
    for (const auto& sg : Evalueer())
        if (sg.Sign_num.starts_with("28") && sg.Sign_num < "28400") l.push_back(sg);
    ASSERT_EQ(Codes(l), (std::vector<std::string>{"28210 R8_MST_AFVOER0", "28212 R8_MST_AFVOER2",
                                                  "28312 R8_MST_PROD-BV2", "28321 R8_MST_TOED-AFV1",
                                                  "28332 R8_MST_EV-AFV2", "28342 R8_MST_EV-TOED2"}));
    // 4500 - 4000 tons, as worked out at the removal above.
    EXPECT_EQ(l[0].Waarde, "500");
    EXPECT_EQ(l[0].Kenmerk, "HOOG");
    EXPECT_EQ(l[0].Actie, SignaalAdvies("D18"));
    // Production here does include the bedding: 4500 + 1500 = 6000 kg in 4000 tons is 1.5 per ton,
    // against 2.0 in the begin stock. For N both are 5.0, so 28311 is absent.
    EXPECT_EQ(l[2].Waarde, "0.50");  // |1.5 - 2.0|
    EXPECT_EQ(l[3].Waarde, "0.58");  // |4.8 - 4.22|
    EXPECT_EQ(l[3].Actie, SignaalAdvies("D19"));
    // End stock 220 / 100 = 2.2 less removal 7000 / 4500 = 1.56. The N contents, 4.4 and 4.22, are
    // close enough to stay silent.
    EXPECT_EQ(l[4].Waarde, "0.64");
    // 2.2 in the end stock less 160 / 100 = 1.6 in the application.
    EXPECT_EQ(l[5].Waarde, "0.60");
    EXPECT_EQ(l[5].Actie, SignaalAdvies("D20"));
    EXPECT_EQ(l[5].Kengetal, "Kg P2O5 per ton");
}

TEST_F(ResultaatSignalen, BalanceResidualsOnlyBeyondTheirBounds) {
    struct Geval {
        const char* tekst;
        bool signaal;
    };
    // The bound of 0.05 itself still passes, on both sides of zero and with a comma as well as a
    // point. A text that is no number gives no signal either.
    const Geval gevallen[] = {{"0.05", false}, {"-0,05", false}, {"0.06", true}, {"-0.06", true}, {"x", false}, {"", false}};
    for (const Geval& g : gevallen) {
        uitvoer->KringBodCheck[2] = g.tekst;
        const TSignaleringen l = Evalueer();
        // ASSERT stops the test here, because the lines below read l[0] and need it to exist.
        ASSERT_EQ(l.size(), g.signaal ? 1U : 0U) << g.tekst;
        if (!g.signaal) continue;
        EXPECT_EQ(l[0].Sign_num, "29122");
        EXPECT_EQ(l[0].Sign_cod, "R9_ACT_BALBOD2");
        EXPECT_EQ(l[0].Soort, "Overschot bodembalans en mineralenbalans bodem");
        EXPECT_EQ(l[0].Kenmerk, "ONGELIJK");
        EXPECT_EQ(l[0].Actie, SignaalAdvies("D25"));
    }
}

// The earlier years: none without a history, both years in order with one, none in the libraries
// that calculate no earlier years.
TEST_F(ResultaatSignalen, HistoryYears) {
    // The list of years below holds plain pointers, so these owners must live as long as jaren is
    // used.
    auto in1 = std::make_unique<TRekenInvoer>(), in2 = std::make_unique<TRekenInvoer>();
    auto uit1 = std::make_unique<TRekenUitvoer>(), uit2 = std::make_unique<TRekenUitvoer>();
    in1->Jaartal = 2019;
    in2->Jaartal = 2018;
    uit1->KringBedCheck[1] = "1";
    uit1->KringBodCheck[2] = "-2";
    uit2->KringBodCheck[1] = "0.5";
    // The place in this list decides between the HIS1 and HIS2 rows, while Jaartal supplies the
    // year in the subject. The most recent year therefore has to come first.
    const std::vector<THistorieJaar> jaren = {{in1.get(), uit1.get()}, {in2.get(), uit2.get()}};
    // Passes a setting and a list of years straight to the result rules, with a new list on each
    // call so that results do not pile up.
    const auto draai = [&](const TSignaalInstelling& inst, std::span<const THistorieJaar> historie) {
        TSignaleringen lijst;
        const TSignaalBron bron{*scherm, *invoer, *uitvoer, normen, nullptr, nullptr, inst, lijst, 9};
        SignalenResultaat(bron, historie);
        return lijst;
    };
    EXPECT_TRUE(draai({}, {}).empty());
    const TSignaleringen l = draai({}, jaren);
    // The farm balance of the first year gives 29211 and its soil balance 29222; the second year
    // has a soil balance alone, 29321. The codes of the soil rows here read BALBED too, so tell
    // the two balances apart by number or subject.
    ASSERT_EQ(Codes(l), (std::vector<std::string>{"29211 R9_HIS1_BALBED1", "29222 R9_HIS1_BALBED2",
                                                  "29321 R9_HIS2_BALBED1"}));
    EXPECT_EQ(l[0].Onderwerp, "2019: Bedrijfsbalans");
    EXPECT_EQ(l[1].Onderwerp, "2019: Bodembalans");
    EXPECT_EQ(l[1].Soort, "Overschot bodembalans en mineralenbalans bodem");
    EXPECT_EQ(l[1].Waarde, "-2.00");
    EXPECT_EQ(l[2].Onderwerp, "2018: Bodembalans");
    EXPECT_EQ(l[2].Kengetal, "Kg N per ha");
    EXPECT_EQ(l[2].Actie, SignaalAdvies("D26"));
    // This library calculates earlier years and must give the same rows as the default setting;
    // the two below give none for the same years.
    EXPECT_EQ(Codes(draai(SignaalInstellingBibliotheek(prog_vum), jaren)), Codes(l));
    EXPECT_TRUE(draai(SignaalInstellingBibliotheek(prog_zuz), jaren).empty());
    EXPECT_TRUE(draai(SignaalInstellingBibliotheek(prog_qf), jaren).empty());
    // Like the balances of the current year, those of earlier years need a full-cycle run, even
    // when the years are supplied.
    invoer->jnRekenKringloop = false;
    EXPECT_TRUE(draai({}, jaren).empty());
}

// The golden file has exactly this layout of nine fields with tabs. Another order or separator
// changes all of its lines, so the file must then be written anew.
std::string SignaalTekst(const TSignaleringen& l) {
    std::string t;
    for (const auto& s : l)
        t += s.Sign_num + "\t" + s.Sign_cod + "\t" + s.Categorie + "\t" + s.Onderwerp + "\t" + s.Soort + "\t" +
             s.Kengetal + "\t" + s.Waarde + "\t" + s.Kenmerk + "\t" + s.Actie + "\n";
    return t;
}

// One farm with results out of range in every category against the golden list.
TEST_F(ResultaatSignalen, FarmWithManyResultsOutOfRange) {
    // Without the control version the rows of categories 2 and 7 would be missing, and the count
    // of nine categories at the end would fail.
    scherm->IsVersieControle = true;
    invoer->OppGrasprH = 40;
    invoer->OppNatuurR = 5;
    invoer->OppMaisN = 10;
    uitvoer->VrdDmGraasAangepast = uitvoer->VrdVmStalAangepast = true;
    uitvoer->BeschikbaarVmGraas = {{-3, -20, 0}};
    uitvoer->BeschikbaarFracDun = {{0, 12, 3}};
    uitvoer->ToedDigestKorting = 30;
    // Gives two rows with the same number and code, so the uniqueness check below is tried on such
    // a pair.
    uitvoer->toedRenuWatKorting = 1;
    invoer->ScheidenDmGraas.jnScheiden = true;
    // 900 tons against a maximum of 600 is 50 percent too much.
    invoer->ScheidenDmGraas.HoevInTon = 900;
    uitvoer->CheckScheidenDmGraas.MaxHoevIn = 600;
    uitvoer->ScoreBenutN[4][1] = "95.0";
    uitvoer->ScoreBenutP[4][1] = "20";
    uitvoer->Efficientie_Voer[1] = "31,5";
    uitvoer->Efficientie_Voer[2] = "35";
    uitvoer->Voeding_OpnameHoev[2] = "240000";
    uitvoer->Voeding_OpnameHoev[3] = "100000";
    // 30000 against 240000 eaten in a year is 1.5 months of grass, and the maize on the next line,
    // 50000 against 100000, is 6 months.
    invoer->VoorraadBeginGk.Hoev = 30000;
    invoer->VoorraadBeginSm.Hoev = 50000;
    uitvoer->Voeding_Vem[0] = "880";
    uitvoer->Voeding_Re[0] = "205";
    uitvoer->Voeding_P[0] = "4.40";
    uitvoer->Voeding_Sil[3] = "22.5";
    uitvoer->KvPer100MelkE = "8";
    uitvoer->Verhouding_VrdZuz_Ds = 1.2F;
    uitvoer->Verhouding_VrdZuz_N = 0.9F;
    uitvoer->Verhouding_VrdZuz_Rv = 0.85F;
    uitvoer->Verhouding_VrdBep_Gr = 1.25F;
    uitvoer->Verhouding_VrdBep_Grn = 0.7F;
    uitvoer->Verhouding_VrdBep_Grp = 1.3F;
    uitvoer->ScoreOpbGraspr[2][1] = "6500";
    uitvoer->Verhouding_VrdBep_Sm = 0.75F;
    uitvoer->ScoreOpbMais[2][1] = "23000";
    uitvoer->Meststromen.DrmBoven = {{1100, 0}};
    uitvoer->Meststromen.MstOver = {{0, 600}};
    uitvoer->Meststromen.OmBeginVrd = {{500, 2000, 1000}};
    uitvoer->Meststromen.OmExcretie = {{4000, 20000, 6000}};
    // The removal exceeds begin stock plus excretion for tons, 4600 against 4500, and for N, 23000
    // against 22000, but not for P2O5, 6500 against 7000.
    uitvoer->Meststromen.OmAfvoer = {{4600, 23000, 6500}};
    uitvoer->Meststromen.OmToediening = {{200, 1000, 400}};
    uitvoer->Meststromen.OmEindVrd = {{300, 1800, 300}};
    invoer->ScheidenDmStal.jnScheiden = true;
    invoer->ScheidenDmStal.HoevInTon = 100;
    // Equal to the quantity separated, so this manure is judged on its contents and efficiencies
    // and not on an excess.
    uitvoer->CheckScheidenDmStal.MaxHoevIn = 100;
    invoer->ScheidenDmStal.MethodeDik = invoer->ScheidenDmStal.DmInOpg = true;
    invoer->ScheidenDmStal.DmInGh1 = 5;
    invoer->ScheidenDmStal.DmInGh2 = 3;
    invoer->DmStalMaisHa = 2;
    uitvoer->GehalteDmStal = {0, 2, 1.2F, 0};
    uitvoer->CheckScheidenDmStal.Rendement = {5, 20, 91, 50};
    uitvoer->CheckMest.Mest[om_wmgraas].Productie = {{1000, 5000, 2000}};
    // This stock alone is 1.5 times the 1000 tons produced, and it comes on top of the 500 tons
    // from SetUp.
    scherm->VmGraasVrd_Eind = {1500, 6, 3};
    uitvoer->KringBedCheck[1] = "0,08";
    uitvoer->KringBodCheck[1] = "-1.2";

    TSignaleringen inv, res;
    CheckSignaleringen(sign_res, inv, res, *scherm, *invoer, *uitvoer, normen, nullptr, nullptr);
    const std::string tekst = SignaalTekst(res);
    const std::string pad = std::string(TOLVANE_GOLDEN) + "/signals_results.txt";
    // Writing comes before reading, so a run with the variable set compares the text with itself.
    // Look at the difference in the file before keeping it.
    if (std::getenv("TOLVANE_GOLDEN_BIJWERKEN") != nullptr) std::ofstream(pad, std::ios::binary) << tekst;
    std::ifstream f(pad, std::ios::binary);
    const std::string golden{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    EXPECT_EQ(tekst, golden);

    // Every category has its signals; a number and code repeat only for another kind; numbers
    // rise within a category block except where category 1's groups start again.
    std::map<char, int> perCategorie;
    std::map<std::string, int> gezien;
    for (const auto& s : res) {
        // Counts by the second character of the number. An entry is created at the first signal of
        // a category, so the size of the map is the number of categories that spoke, and 9 means
        // that none was silent.
        ++perCategorie[s.Sign_num[1]];
        EXPECT_EQ(++gezien[s.Sign_num + " " + s.Sign_cod + " " + s.Soort], 1) << s.Sign_cod;
        EXPECT_FALSE(s.Actie.empty()) << s.Sign_cod;
        // Number and code must name the same category: 24111 goes with a code that starts with R4.
        EXPECT_EQ(s.Sign_cod.substr(0, 2), "R" + s.Sign_num.substr(1, 1)) << s.Sign_cod;
    }
    EXPECT_EQ(perCategorie.size(), 9U);
    EXPECT_TRUE(inv.empty());
}

}  // namespace
}  // namespace tolvane
