// The factor file read into sets, the activation of a set and the scaling of a screen input by
// a set's input factors; a plan loaded after a factor-set run is no longer scaled.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "batch_support.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "sheets/program/factor_file.h"
#include "xml/import.h"

namespace tolvane {
namespace {

// A factor line: ID, then the given fields from field 2 on, each followed by a tab.
std::string Regel(const std::string& id, const std::vector<std::string>& velden) {
    // The tab goes in front of each value, so an empty string still holds its position and the
    // line ends without a tab. Three values give a line of four fields, the ID included.
    std::string r = id;
    for (const std::string& v : velden) r += "\t" + v;
    return r;
}

// Fields 2 to 31 at 1, with some set.
std::vector<std::string> Velden(std::initializer_list<std::pair<int, std::string>> gezet) {
    std::vector<std::string> v(30, "1");
    // Field numbers count from 1 with the ID as field 1, so field 2 lands at index 0 and field 31
    // at index 29. Numbers outside 2 to 31 would write past the vector.
    for (const auto& [veld, tekst] : gezet) v[static_cast<std::size_t>(veld - 2)] = tekst;
    return v;
}

TEST(FactorBestand, VeldenWordenGetallenMetEitherSeparator) {
    test::TTijdelijkeMap map;
    test::TOnthoudMeldingen meldingen;
    const std::string bestand = map / "sets.fac";
    test::Schrijf(bestand, "kop\r\n" + Regel("A", Velden({{25, "1.5"}, {26, "0.3"}, {27, "0.6"}})) + "\r\n" +
                               Regel("B", Velden({{3, "tekst"}, {4, ""}, {2, "1,25"}})) + "\r\n" +
                               Regel("negatief", Velden({{6, "-1"}})) + "\r\n" +
                               Regel("grasnul", Velden({{25, "0"}})) + "\r\n" +
                               Regel("kort", {"1", "1", "1"}) + "\r\n" +
                               Regel("C", Velden({{31, "2"}})) + "\r\n");
    TFactorLijst lijst;
    ASSERT_TRUE(LeesFactorenBestand(bestand, lijst));
    ASSERT_EQ(lijst.size(), 3u);  // the negative line dropped, the two without grass energy refused
    EXPECT_EQ(lijst[0].FactorenSetID, "A");
    EXPECT_FLOAT_EQ(lijst[0].FactorenReken.Gras_Vem, 1.5f);
    // Grass N and P are stored relative to the grass energy of field 25: 0.3 / 1.5 = 0.2 and 0.6 /
    // 1.5 = 0.4. A zero or absent field 25 would leave nothing to divide by.
    EXPECT_FLOAT_EQ(lijst[0].FactorenReken.Gras_N, 0.2f);
    EXPECT_FLOAT_EQ(lijst[0].FactorenReken.Gras_P, 0.4f);
    EXPECT_FLOAT_EQ(lijst[1].FactorenInvoer.Aanl_Gk_Hoev, 1.25f);
    EXPECT_FLOAT_EQ(lijst[1].FactorenInvoer.Aanl_Gk_Vem, 1.0f);  // a text
    EXPECT_FLOAT_EQ(lijst[1].FactorenInvoer.Aanl_Gk_N, 0.0f);    // empty
    // Reading goes on after a refused line.
    EXPECT_EQ(lijst[2].FactorenSetID, "C");
    EXPECT_FLOAT_EQ(lijst[2].FactorenReken.VerliesCons, 2.0f);
    // Three lines were left out but only two are reported: the negative one goes without a
    // message.
    ASSERT_EQ(meldingen.meldingen.size(), 2u);
    EXPECT_NE(meldingen.meldingen[0].find("regel 5 (set grasnul)"), std::string::npos) << meldingen.meldingen[0];
    EXPECT_NE(meldingen.meldingen[1].find("regel 6 (set kort)"), std::string::npos) << meldingen.meldingen[1];

    // A missing file leaves the sets as they were.
    EXPECT_FALSE(LeesFactorenBestand(map / "weg.fac", lijst));
    EXPECT_EQ(lijst.size(), 3u);
}

TEST(FactorBestand, SplitsenVultOntbrekendeVeldenMetNul) {
    // The result is indexed from 0 and filled up to at least forty fields, so a gap between two
    // tabs and the fields after the end both read as "0".
    const auto v = SplitsFactorenRegel("a\t\tc\t");
    EXPECT_EQ(v[0], "a");
    EXPECT_EQ(v[1], "0");
    EXPECT_EQ(v[2], "c");
    EXPECT_EQ(v[3], "0");
    EXPECT_EQ(v[39], "0");
    std::string lang;
    for (int i = 1; i <= 42; ++i) lang += std::to_string(i) + "\t";
    // Two fields too many do not disturb the fortieth, at index 39.
    EXPECT_EQ(SplitsFactorenRegel(lang)[39], "40");
}

TEST(FactorBestand, DeLaatsteSetMetDieNaamWordtActiefEnDeWachterMaaktGeenActief) {
    TFactorLijst lijst(2);
    lijst[0].FactorenSetID = lijst[1].FactorenSetID = "x";
    lijst[0].FactorenReken.GewichtKoe = 2;
    lijst[1].FactorenReken.GewichtKoe = 3;
    lijst[1].FactorenInvoer.Uren_Beweid = 0.5f;
    {
        // The active set is state shared through free functions, so it would carry over into later
        // tests. The guard clears it when its scope ends.
        TActieveFactorenSet wachter;
        ASSERT_TRUE(SetFactorenSetID(lijst, "x"));
        EXPECT_EQ(ActieveFactorenSetID(), "x");
        EXPECT_FLOAT_EQ(ActieveFactorenReken().GewichtKoe, 3.0f);
        EXPECT_FLOAT_EQ(ActieveFactorenInvoer().Uren_Beweid, 0.5f);
        // An unknown name does not keep the previous set: the lookup fails and leaves none active.
        EXPECT_FALSE(SetFactorenSetID(lijst, "y"));
        EXPECT_TRUE(ActieveFactorenSetID().empty());
        // Activated again because the failed lookup already cleared it; otherwise the checks after
        // the scope would pass without the guard doing anything.
        SetFactorenSetID(lijst, "x");
    }
    EXPECT_TRUE(ActieveFactorenSetID().empty());
    EXPECT_TRUE(ActieveFactorenReken() == RecFactorenReken{});
    EXPECT_TRUE(ActieveFactorenInvoer() == RecFactorenInvoer{});
}

TEST(FactorBestand, SchermInvoerWordtGeschaaldPerPartijsoort) {
    auto s = std::make_unique<TSchermInvoer>();
    auto partij = [](RecVoorraadPartij& p, const char* hoev, const char* ds = "") {
        p.Hoev = hoev;
        // The fraction makes rounding visible: any rewrite of this text as a whole number changes
        // it.
        p.VEM = "900.4";
        p.RE = "150";
        p.N = "24";
        p.P = "4";
        p.DS = ds;
    };
    partij(s->VrdAanlegGk[1], "1000");
    partij(s->VrdAanlegGk[2], "0");
    partij(s->VrdAanlegSm[1], "100");
    partij(s->VrdAanlegSm[2], "100");
    s->VrdAanlegSm[2].Aankoop = true;
    partij(s->VrdAanlegNt[1], "10", "700");
    partij(s->VrdAanlegNt[2], "10", "701");
    partij(s->VrdBeginGk[1], "50");
    partij(s->VrdAanlegKv[1], "10");
    s->WeidMk_B.Uur = 8;

    RecFactorenInvoer f;
    f.Aanl_Gk_Hoev = 1.1f;
    f.Aanl_Gk_Vem = 2;
    f.Aanl_Gk_N = 0.5f;
    f.Aanl_Gk_P = 3;
    f.Aanl_Sm_Hoev = 2;
    f.Aank_Sm_Hoev = 3;
    f.Aanl_OvNat_Hoev = 4;
    f.Aanl_OvDrg_Hoev = 5;
    f.Begin_Gk_Hoev = 0.5f;
    f.Uren_Beweid = 1.5f;
    MC_AdjustSchermInvoer(*s, f);
    const RecVoorraadPartij& gk = s->VrdAanlegGk[1];
    // 1000 x 1.1 = 1100 and 900.4 x 2 = 1800.8, written as 1801. Protein has no factor of its own
    // here and follows that of N: 150 x 0.5 = 75, beside 24 x 0.5 = 12.00. P is 4 x 3 = 12.00.
    EXPECT_EQ(gk.Hoev + " " + gk.VEM + " " + gk.RE + " " + gk.N + " " + gk.P, "1100 1801 75 12.00 12.00");
    EXPECT_EQ(s->VrdAanlegGk[2].VEM, "900.4");  // no quantity: not touched
    EXPECT_EQ(s->VrdAanlegSm[1].Hoev, "200");
    EXPECT_EQ(s->VrdAanlegSm[2].Hoev, "300");  // purchased maize
    // The boundary belongs to the wet side: 700 takes factor 4 (10 becomes 40), 701 takes factor 5
    // (10 becomes 50).
    EXPECT_EQ(s->VrdAanlegNt[1].Hoev, "40");   // 700 g/kg is wet
    EXPECT_EQ(s->VrdAanlegNt[2].Hoev, "50");
    EXPECT_EQ(s->VrdBeginGk[1].Hoev, "25");
    // In the opening stock only the amount was scaled; the energy text is not even rounded, unlike
    // that of the laid-in batches.
    EXPECT_EQ(s->VrdBeginGk[1].VEM, "900.4");
    EXPECT_EQ(s->VrdAanlegKv[1].Hoev, "10");  // concentrates are not scaled
    EXPECT_FLOAT_EQ(s->WeidMk_B.Uur, 12.0f);

    // Default factors still write the contents whole and N and P with two decimals.
    MC_AdjustSchermInvoer(*s, RecFactorenInvoer{});
    EXPECT_EQ(s->VrdAanlegSm[1].VEM + " " + s->VrdAanlegSm[1].N, "900 24.00");
}

TEST(FactorBestand, EenPlanNaEenFactorrunWordtNietMeerGeschaald) {
    test::TBatchVenster b;
    TPlanLijst plannen;
    TRapportage r;
    TMeldingen m;
    xml::Document doc;
    doc.LaadBestand(std::string(TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml");
    UitlezenXML(true, plannen, doc, &test::BatchNormen(), &r, &m);
    ASSERT_FALSE(plannen.empty());
    TSchermInvoer& plan = plannen[0]->Invoer;
    int partij = 0;
    // Takes the first batch that has an amount, counting from 1, since scaling passes over batches
    // without one and the comparison would then prove nothing.
    for (int i = 1; i <= 40 && !partij; ++i)
        if (TekstNaarGetal(plan.VrdAanlegGk[i].Hoev) > 0) partij = i;
    ASSERT_GT(partij, 0);
    TFactorLijst sets(1);
    sets[0].FactorenSetID = "dubbel";
    sets[0].FactorenInvoer.Aanl_Gk_Hoev = 2;
    // Puts the same plan on screen and reads it back, so any difference between calls comes from
    // the factor set active at that moment.
    auto geladen = [&] {
        b.venster.InvoerNaarScherm(plan);
        return TekstNaarGetal(b.venster.SchermNaarInvoer()->VrdAanlegGk[partij].Hoev);
    };
    const float gewoon = geladen();
    {
        TActieveFactorenSet wachter;
        SetFactorenSetID(sets, "dubbel");
        // Amounts are written whole, so the doubled value is rounded before comparing.
        EXPECT_FLOAT_EQ(geladen(), std::round(2 * TekstNaarGetal(plan.VrdAanlegGk[partij].Hoev)));
    }
    // This also fails if the load under the set had scaled the plan itself, because the doubled
    // amount would then come back here.
    EXPECT_FLOAT_EQ(geladen(), gewoon);
}

}  // namespace
}  // namespace tolvane
