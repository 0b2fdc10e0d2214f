// Input rules of category 3: feed entries, standard values put in, feed sold, bedding.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "results/signals.h"
#include "tests/shipped_norms.h"

namespace tolvane {
namespace {

// Evaluates the input rules on an otherwise empty farm, so a test fills in just the entries it is
// about. The norms are shared and read-only here; the three records are new for each test.
class PartijSignalen : public ::testing::Test {
protected:
    std::unique_ptr<TSchermInvoer> scherm = std::make_unique<TSchermInvoer>();
    std::unique_ptr<TRekenInvoer> invoer = std::make_unique<TRekenInvoer>();
    std::unique_ptr<TRekenUitvoer> uitvoer = std::make_unique<TRekenUitvoer>();
    const TNormen& normen = test::GeleverdeNormen();

    void SetUp() override {
        invoer->ObjNorm = &normen;
        invoer->TypeZUZ = "JV";
        invoer->jnRekenKringloop = true;
        invoer->Dagnummer = 365;
    }
    // The signals of category 3 only.
    TSignaleringen Evalueer() {
        TSignaleringen inv, res, uit;
        CheckSignaleringen(sign_inv, inv, res, *scherm, *invoer, *uitvoer, normen, nullptr, nullptr);
        // In a signal number the 1 stands for input and the 3 for the category.
        std::copy_if(inv.begin(), inv.end(), std::back_inserter(uit),
                     [](const TSignalering& s) { return s.Sign_num.starts_with("13"); });
        return uit;
    }
    std::vector<std::string> Codes() {
        std::vector<std::string> c;
        for (const auto& s : Evalueer()) c.push_back(s.Sign_num + " " + s.Sign_cod);
        return c;
    }
    // Takes the kind number and the code from the norms themselves, so the two match and the entry
    // is recognised as grass. The VEM of 5 guarantees a signal as soon as the entry is tested at
    // all.
    RecVoorraadPartij Gras(const char* omschr) const {
        RecVoorraadPartij p;
        p.Omschr = omschr;
        p.SoortNr = normen.Normen_Voer().Nummers.VoerNr_Gk;
        p.Voercod = normen.Normen_Voer().GetVoerByNr(voer_gk, p.SoortNr)->Voer_Cod;
        p.Hoev = "10000";
        p.VEM = "5";  // far below any grass
        return p;
    }
};

TEST_F(PartijSignalen, GrassEntryIsTestedOnceAsHayOrAsGrass) {
    // The kind stays grass throughout; the word "Hooi" in the description alone moves the entry to
    // the BH rules, and "Kuil 1" moves it back to GK.
    scherm->VrdAanlegGk[1] = Gras("Hooi 2023");
    auto c = Codes();
    EXPECT_EQ(std::count(c.begin(), c.end(), "13201 I3_AV_BH_VEM"), 1);
    // An entry tested under both groups would be reported twice for one value.
    EXPECT_EQ(std::count_if(c.begin(), c.end(), [](const auto& s) { return s.find("_GK_") != std::string::npos; }), 0);
    scherm->VrdAanlegGk[1].Omschr = "Kuil 1";
    c = Codes();
    EXPECT_EQ(std::count(c.begin(), c.end(), "13211 I3_AV_GK_VEM"), 1);
    EXPECT_EQ(std::count_if(c.begin(), c.end(), [](const auto& s) { return s.find("_BH_") != std::string::npos; }), 0);
    // No description, no feed kind: not tested.
    scherm->VrdAanlegGk[1].SoortNr = 0;
    // The VEM is still 5, so it is the kind number 0 that keeps the entry out.
    EXPECT_TRUE(Codes().empty());
}

TEST_F(PartijSignalen, NatureShareWithoutNatureGrassland) {
    scherm->VrdAanlegGk[1] = Gras("Kuil 1");
    // Replaces the helper's 5 by an ordinary value, as the subject here is the nature share.
    scherm->VrdAanlegGk[1].VEM = "900";
    scherm->VrdAanlegGk[1].RE = "160";
    // The farm has no nature grassland entered, so a share of 30 percent contradicts the rest of
    // the input.
    scherm->VrdAanlegGk[1].PcNatuur = 30;
    const TSignaleringen l = Evalueer();
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0].Sign_num, "13210");
    EXPECT_EQ(l[0].Sign_cod, "I3_AV_GK_SRT");
    EXPECT_EQ(l[0].Waarde, "30");
    EXPECT_EQ(l[0].Kenmerk, "ONGELIJK");
    // The kind joins the name of the feed group and the user's own description, which tells
    // entries of one group apart.
    EXPECT_EQ(l[0].Soort, "Grasland producten - Kuil 1");
}

TEST_F(PartijSignalen, StandardFootprintPutIntoAPurchasedConcentrate) {
    const auto& lijst = normen.Normen_Voer().Lijst(voer_kv);
    // Picks any feed with the needed properties instead of a fixed number, so the test does not
    // depend on one row of the norms.
    const auto voer = std::find_if(lijst.begin(), lijst.end(), [&](const TVoer& v) {
        return normen.Normen_Voer().IsVoer_SpecCFP(v.Voer_Cod) && !v.IsExternal();
    });
    // Must come before the iterator is read for the number and code.
    ASSERT_NE(voer, lijst.end());
    // A reference into the screen input, so the lines below change what Evalueer reads.
    RecVoorraadPartij& p = scherm->VrdAanlegKv[1];
    p.Omschr = "Brok";
    p.SoortNr = voer->Voer_Nr;
    p.Voercod = voer->Voer_Cod;
    p.Aankoop = true;
    p.Hoev = "10000";
    p.DS = "880";
    p.RE = "150";
    const TSignaleringen l = Evalueer();
    const auto s = std::find_if(l.begin(), l.end(), [](const auto& x) { return x.Sign_cod == "I3_AV_KV_CO2-eq"; });
    ASSERT_NE(s, l.end());
    EXPECT_EQ(s->Sign_num, "13249");
    EXPECT_EQ(s->Kenmerk, "AANGEPAST");
    EXPECT_EQ(s->Actie, SignaalAdvies("B5"));
    // No "CO2" bound rule for a footprint sum of 0.
    EXPECT_FALSE(std::any_of(l.begin(), l.end(), [](const auto& x) { return x.Sign_cod == "I3_AV_KV_CO2"; }));
}

TEST_F(PartijSignalen, FeedSoldOutsideTheMethod) {
    // Only the quantity is given; the VEM keeps its default and falls below the bound. Both
    // entries share number 13411 and differ only in their kind.
    scherm->Afvoer_Gkp[3].Hoev = 1000;
    scherm->Afvoer_Gkp[4].Hoev = 1000;
    const TSignaleringen l = Evalueer();
    std::vector<std::string> vem;
    for (const auto& s : l)
        if (s.Sign_cod == "I3_AF_GKP_VEM") vem.push_back(s.Sign_num + " " + s.Soort + " " + s.Kenmerk);
    EXPECT_EQ(vem, (std::vector<std::string>{"13411 Productiegrasland, ingekuild LAAG",
                                              "13411 Productiegrasland, vanaf land LAAG"}));
}

TEST_F(PartijSignalen, BeddingOfKindThreeMayHoldNothing) {
    scherm->Strooisels[1] = {"Zaagsel", 3, "", "", "", "", "0", "0"};
    EXPECT_TRUE(Evalueer().empty());
    // Nothing but the kind changes, so the same two zeros that passed for kind 3 now give two
    // signals.
    scherm->Strooisels[1].SoortNr = 1;
    const TSignaleringen l = Evalueer();
    ASSERT_EQ(l.size(), 2U);
    EXPECT_EQ(l[0].Sign_num, "13501");
    EXPECT_EQ(l[0].Kenmerk, "LAAG");
    EXPECT_EQ(l[0].Categorie, "Strooiselpartijen");
}

}  // namespace
}  // namespace tolvane
