// Feed and greenhouse-gas norms of a store filled from the shipped normen.db: lookups by group,
// number, name and code, the standard feeds, the coefficient rows and the side-branch codes.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "model/error.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "norms/norm_store.h"
#include "norms/side_branch_codes.h"
#include "shipped_norms.h"
#include "test_support.h"

using namespace tolvane;

namespace {

using tolvane::test::Fout;

// Tests share one filled store through the static pointer, while gtest builds a new fixture object
// for each test. The message list is process-wide, so it is made and released around each test.
class VoerEnGHG : public ::testing::Test {
protected:
    // Runs before the first fixture object is built, which the member initialisers below rely on:
    // they dereference normen, still null until this has run.
    static void SetUpTestSuite() {
        ZetDecimaalteken('.');
        normen = &test::GeleverdeNormen();
    }
    // A fresh list per test lets the tests compare the whole list exactly; a message left by an
    // earlier test would break those checks.
    void SetUp() override { MaakMeldingenlijst(); }
    void TearDown() override { GeefMeldingenlijstVrij(); }
    static const TMeldingen& Meldingen() { return *Meldingenlijst(); }

    static const TNormen* normen;
    const TNormen_Voer& voer = normen->Normen_Voer();
    const TNormen_GHG& ghg = normen->Normen_GHG();
};
const TNormen* VoerEnGHG::normen = nullptr;

}  // namespace

TEST_F(VoerEnGHG, VoerOpNaamNegeertHoofdlettersEnSpaties) {
    EXPECT_EQ(voer.ZoekVoerNr_Naam(voer_sm, "snijmaiskuil"), 1);
    EXPECT_EQ(voer.GetVoerByNaam(voer_sm, "SNIJ MAIS KUIL")->Naam, "Snijmais kuil");
    EXPECT_EQ(voer.ZoekVoerNr_Naam(voer_gk, "grasvezelkuilontsloten"), 3);
    // The name is sought within the given group only, and an unknown one raises instead of
    // returning a number.
    EXPECT_EQ(Fout([&] { voer.ZoekVoerNr_Naam(voer_sm, "Weiden"); }),
              "ZoekVoerNr_Naam: Onbekende voernaam voor voer_sm: Weiden");
    EXPECT_EQ(Fout([&] { voer.ZoekVoerNr_Naam(voer_gkp, "Graskuil/grasbalen"); }),
              "ZoekVoerNr_Naam: Onbekende voernaam voor voer_gkp: Graskuil/grasbalen");
}

TEST_F(VoerEnGHG, VoerOpCodeIsExactZonderOpHoofdlettersTeLetten) {
    // Zero counts as found: an empty code gives 0, even for voer_gkp, which GetVoerByNr refuses.
    // Part of a code is not enough, so EV_schr gives -1 although EV_schroot exists.
    struct Geval {
        TvoerCat cat;
        const char* code;
        std::int32_t nr;  // -1: unknown
    } gevallen[] = {
        {voer_kv, "ev_schroot", 10}, {voer_kv, "EV_SCHROOT_RAAP", 11}, {voer_kv, "EV_schr", -1},
        {voer_gk, "GK_40", -1},      {voer_mp, "MP_overig", 4},        {voer_kv, "", 0},
        {voer_gkp, "", 0},           {voer_nul, "GK_40100", -1},
    };
    for (const auto& g : gevallen) {
        // Two lookups on the same codes: VindVoerNr_Code reports an unknown code as -1,
        // ZoekVoerNr_Code raises.
        EXPECT_EQ(voer.VindVoerNr_Code(g.cat, g.code), g.nr) << g.code;
        std::string verwacht = g.nr >= 0 ? "(geen fout)"
                                         : "ZoekVoerNr_Code: Onbekende voercode voor " + NaamVan(g.cat) + ": " + g.code;
        EXPECT_EQ(Fout([&] { voer.ZoekVoerNr_Code(g.cat, g.code); }), verwacht);
        // Called outside Fout here, so an unknown code would throw out of the test.
        if (g.nr >= 0) {
            EXPECT_EQ(voer.ZoekVoerNr_Code(g.cat, g.code), g.nr);
        }
    }
}

TEST_F(VoerEnGHG, VoerOpNummer) {
    EXPECT_EQ(voer.GetVoerByNr(voer_kv, 14)->Voer_Cod, "EV_overig");
    EXPECT_EQ(voer.GetVoerKV(14), voer.GetVoerByNr(voer_kv, 14));
    EXPECT_EQ(voer.GetVoerByNr(voer_kv, 15), nullptr);  // one above the count
    EXPECT_EQ(voer.GetVoerMP(5), nullptr);
    // A group that cannot be looked up by number raises, unlike a number above the count, which
    // gives a null pointer.
    EXPECT_EQ(Fout([&] { voer.GetVoerByNr(voer_gkp, 1); }), "GetVoerByNr: Onbekende voersoort: voer_gkp");
    // Number 0 raises as well: numbering starts at 1. Only the failure is checked, not its text.
    EXPECT_NE(Fout([&] { voer.GetVoerByNr(voer_vg, 0); }), "(geen fout)");
}

TEST_F(VoerEnGHG, StandaardvoedersEnAantallenNaHetVullen) {
    const TVoerNummers& n = voer.Nummers;
    EXPECT_EQ((std::array{n.nVoerVg, n.nVoerGk, n.nVoerSm, n.nVoerNt, n.nVoerKv, n.nVoerMp}),
              (std::array{3, 10, 4, 14, 14, 4}));
    EXPECT_EQ((std::array{n.VoerNr_Vg, n.VoerNr_Gk, n.VoerNr_Sm, n.VoerNr_Nt, n.VoerNr_Kv, n.VoerNr_Mp}),
              (std::array{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ((std::array{n.VoerNr_Zomerstal, n.VoerNr_Grashooi, n.VoerNr_Grasvezel, n.VoerNr_Premix}),
              (std::array{2, 2, 3, 2}));
    EXPECT_EQ((std::array{n.VoerNr_BP_meng, n.VoerNr_EV_graan, n.VoerNr_EV_peulvr, n.VoerNr_EV_zaad,
                          n.VoerNr_EV_coprod, n.VoerNr_EV_schroot}),
              (std::array{12, 6, 7, 8, 9, 10}));
    EXPECT_EQ((std::array{n.VoerNr_GK_overig, n.VoerNr_SM_overig, n.VoerNr_RV_overig, n.VoerNr_BP_overig,
                          n.VoerNr_EV_overig, n.VoerNr_EX_overig, n.VoerNr_MP_overig}),
              (std::array{10, 4, 1, 13, 14, 5, 4}));
    // These four must follow the standard feed of their group, so they are compared with those
    // fields and not with fixed numbers.
    EXPECT_EQ((std::array{n.VoerNr_Weiden, n.VoerNr_Mengvoer, n.VoerNr_Graskuil, n.VoerNr_Snijmais}),
              (std::array{n.VoerNr_Vg, n.VoerNr_Kv, n.VoerNr_Gk, n.VoerNr_Sm}));

    // The two lists differ: EX_937 is in the first but not in the second, which is why
    // IsVoer_SpecCH4 refuses it below.
    EXPECT_EQ(voer.LstCodCFP, (std::vector<std::string>{"MV_STAND", "MV_EIWIT", "EX_937"}));
    EXPECT_EQ(voer.LstCodCH4, (std::vector<std::string>{"MV_STAND"}));
    EXPECT_TRUE(voer.IsVoer_SpecAdd("mv_stand"));
    EXPECT_TRUE(voer.IsVoer_SpecCFP("Mv_Eiwit"));
    EXPECT_FALSE(voer.IsVoer_SpecCH4("EX_937"));
    EXPECT_FALSE(voer.IsVoer_SpecAdd(""));
}

TEST_F(VoerEnGHG, CodefragmentenVanDeStandaardvoeders) {
    // A copy, because the store is shared with other tests and the feeds are edited below. The
    // lists count from 0 and the numbers from 1: LstKv[9] is feed number 10.
    TNormen_Voer v = voer;
    // The longer code first: the feed whose code is exactly the fragment still wins.
    std::swap(v.LstKv[9].Voer_Cod, v.LstKv[10].Voer_Cod);
    v.LstKv[5].Voer_Cod = "EV_graan_tarwe";  // no exact code: the first that contains it
    v.InitVoeders();
    // After the swap, feed 10 has the longer EV_schroot_raap and feed 11 the exact EV_schroot.
    // Taking the first code that contains the fragment would give 10.
    EXPECT_EQ(v.Nummers.VoerNr_EV_schroot, 11);
    EXPECT_EQ(v.Nummers.VoerNr_EV_graan, 6);
    EXPECT_EQ(voer.Nummers.VoerNr_EV_schroot, 10);  // the store's own table is not touched
    ASSERT_EQ(v.LstCodCH4.size(), 1u);  // a second completion does not repeat the codes
    v.InitVoeders();
    EXPECT_EQ(v.LstCodCH4.size(), 1u);

    // A missing standard feed raises; the table's numbers keep the last complete set.
    TVoerNummers voor = v.Nummers;
    // This feed is found by its name, the one changed further down by its code, so both kinds of
    // lookup are seen to fail.
    v.LstMp[0].Naam = "Kunstmelk oud";
    EXPECT_EQ(Fout([&] { v.InitVoeders(); }), "ZoekVoerNr_Naam: Onbekende voernaam voor voer_mp: Kunstmelk");
    EXPECT_TRUE(v.Nummers == voor);
    // Put back first, otherwise the missing name could raise before the code lookup is reached.
    v.LstMp[0].Naam = "Kunstmelk";
    v.LstMp[3].Voer_Cod = "MP_anders";
    EXPECT_EQ(Fout([&] { v.InitVoeders(); }), "ZoekVoerNr_Code: Onbekende voercode voor voer_mp: MP_overig");
}

TEST_F(VoerEnGHG, SoortenVoerOpSubgroepCodeEnNaam) {
    // The subgroup alone does not decide: Grashooi and Grassa are both HO, yet only the first is
    // hay. One feed can also be of several kinds, as grasmeel is of three.
    struct Geval {
        const char* sub;
        const char* code;
        const char* naam;
        bool hooi, grassa, grasmeel, gedroogd, ovRuwvoer, ntBijprod, kvBijprod, mengvoer, extern_;
    } gevallen[] = {
        {"HO", "GK_40200", "Grashooi", true, false, false, false, false, false, false, false, false},
        {"ho", "gk_40900", "Grassa", false, true, false, false, false, false, false, false, false},
        {"AD", "x", "grasmeel", false, false, true, true, true, false, false, false, false},
        {"RV", "x", "x", false, false, false, false, true, false, false, false, false},
        {"BP", "x", "x", false, false, false, false, false, true, false, false, false},
        {"EV", "x", "x", false, false, false, false, false, false, true, false, false},
        {"MV", "x", "x", false, false, false, false, false, false, false, true, false},
        {"EX", "x", "x", false, false, false, false, false, false, false, false, true},
    };
    for (const auto& g : gevallen) {
        TVoer v;
        v.SubGroep = g.sub;
        v.Voer_Cod = g.code;
        v.Naam = g.naam;
        // All nine answers are compared at once, so a kind that wrongly says yes fails the row
        // too.
        EXPECT_EQ((std::array{v.IsHooi(), v.IsGrassa(), v.IsGrasmeel(), v.IsGedroogd(), v.IsOvRuwvoer(),
                              v.IsNtBijprod(), v.IsKvBijprod(), v.IsMengvoer(), v.IsExternal()}),
                  (std::array{g.hooi, g.grassa, g.grasmeel, g.gedroogd, g.ovRuwvoer, g.ntBijprod, g.kvBijprod,
                              g.mengvoer, g.extern_}))
            << g.sub << " " << g.code;
    }
}

TEST_F(VoerEnGHG, CoefficientenOpHunTweeCodes) {
    EXPECT_FLOAT_EQ(ghg.GetNormGHG_Aan("KM", "NURE").EF_CO2[2], 1900);
    EXPECT_FLOAT_EQ(ghg.GetNormGHG_Aan("WATER", "").EF_CO2[0], 300);  // an empty code is "-"
    EXPECT_EQ(ghg.GetNormGHG_Toed("NURE", "-").EF_Basis, "g C/kg ureum (IPCC 2006: 0,20)");
    EXPECT_TRUE(Meldingen().empty());

    // A pair that is not found gives an empty row and one message instead of raising, so a caller
    // goes on with zero coefficients.
    const TNorm_GHG& leeg = ghg.GetNormGHG_Aan("km", "NURE");  // codes are exact
    EXPECT_TRUE(leeg == TNorm_GHG{});
    EXPECT_EQ(Meldingen(), (TMeldingen{"Item niet gevonden in list TList: cod1=km , cod2=NURE"}));
    // Both empty codes are turned into "-" before the search, as the message shows.
    ghg.GetNormGHG_Tra("", "");
    EXPECT_EQ(Meldingen().back(), "Item niet gevonden in list TList: cod1=- , cod2=-");

    // Two rows with the same pair: the one read first.
    TNormen_GHG g;
    // The same pair twice with different values; the last field tells which row was returned.
    g.LstEne.push_back({"ENE", "DIES", "-", arr04{{1, 1, 0, 0, 0}}, "a"});
    g.LstEne.push_back({"ENE", "DIES", "-", arr04{{2, 2, 0, 0, 0}}, "b"});
    EXPECT_EQ(g.GetNormGHG_Ene("DIES", "-").EF_Basis, "a");

    // Each setter is tried at one edge: for grass 4 is accepted and 5 raises, for arable land 1 is
    // accepted and 0 raises.
    g.SetGbmGras_KgAs(4, 2.5f);
    g.SetGbmBouw_KgAs(1, 1.5f);
    EXPECT_FLOAT_EQ(g.GbmGras_KgAs[4], 2.5f);
    EXPECT_FLOAT_EQ(g.GbmBouw_KgAs[1], 1.5f);
    EXPECT_NE(Fout([&] { g.SetGbmGras_KgAs(5, 1); }), "(geen fout)");
    EXPECT_NE(Fout([&] { g.SetGbmBouw_KgAs(0, 1); }), "(geen fout)");
}

TEST_F(VoerEnGHG, NeventakcodesHebbenHunNummer) {
    TMeldingen eigen;  // passed on; interactive, the message goes the usual way
    // Case is ignored: the code is put in capitals before the search, so the message for Lama1
    // below reads LAMA1.
    EXPECT_EQ(OvGraasCatNr("schaap551", &eigen), 8);
    // An empty code is also -1, but without a message; only a code that was filled in and is
    // unknown is reported.
    EXPECT_EQ(OvGraasCatNr("", &eigen), -1);
    EXPECT_TRUE(Meldingen().empty());
    EXPECT_EQ(OvGraasCatNr("Lama1", &eigen), -1);
    EXPECT_EQ(Meldingen(), (TMeldingen{"OvGraasCatNr: Onbekende ovgraas-code: LAMA1"}));
    EXPECT_EQ(IntensiefNr("WITVLKALF"), 7);
    EXPECT_EQ(AkkerbouwNr("OVERIGA"), 15);
    EXPECT_EQ(AkkerbouwNr("BRAAK"), 0);  // an arable code beyond the fifteen of the norms
}
