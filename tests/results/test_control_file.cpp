// The control file: its fixed layout of 14 fields, the stock and ration records, the file
// beside the saved input, and the window texts filled from a plan.

#include <gtest/gtest.h>

#include "dump_fixture.h"
#include "results/control_file.h"
#include "shipped_norms.h"

namespace tolvane::test {
namespace {

// Checks the control file as written to disk and the records in memory before they become lines.
// The first test goes through SchrijfAidfile and splits the lines it reads back; the other two
// take the records straight from AidRegels, the last one after filling the window from a plan. The
// fixture supplies a window with the farm name and "." as decimal separator. Index 0 is the
// heading, so a record's running number is one below its index. The splitter returns one field
// more than there are tabs, so trailing empty fields count too.
std::vector<std::string> TabVeldenStuur(const std::string& regel) {
    std::vector<std::string> v;
    std::size_t begin = 0;
    for (;;) {
        const auto tab = regel.find('\t', begin);
        v.push_back(regel.substr(begin, tab == std::string::npos ? std::string::npos : tab - begin));
        if (tab == std::string::npos) return v;
        begin = tab + 1;
    }
}

class Controlebestand : public DumpMap {
protected:
    // Read while the fixture is constructed, before SetUp changes the separator; TearDown needs it
    // because the setting outlives the test.
    char oud = Decimaalteken();
    TAidVenster aid;
    void SetUp() override {
        DumpMap::SetUp();
        // Expected texts such as "4.5" and "4.32" depend on this separator.
        ZetDecimaalteken('.');
        aid.EdtNaam = "Jansen";
    }
    void TearDown() override {
        ZetDecimaalteken(oud);
        DumpMap::TearDown();
    }
};

TEST_F(Controlebestand, IndelingEnBestandNaastDeInvoer) {
    uitvoer->ExcretieSpec_Bedrijf[1] = "100";
    uitvoer->ExcretieSpec_Bedrijf[2] = "40";
    aid.EdtAdres = "Dorpsstraat\t1";  // a tab in a field becomes a blank
    const std::string invoerNaam = (map / "bedrijf1.tvn").string();
    const std::string naam = SchrijfAidfile(invoerNaam, aid, *invoer, *uitvoer);
    EXPECT_EQ(naam, (map / "bedrijf1.aid").string());
    EXPECT_EQ(venster.Teksten(), std::vector<std::string>{"Controle bestand is opgeslagen in: " + naam});
    const auto regels = Regels(naam);
    // The heading plus 65 records, numbered 0 to 64.
    ASSERT_EQ(regels.size(), 66u);
    EXPECT_EQ(regels[0], "\tRECNUM\tBEDR\tBRECNUM\tHOOFDITEM\t\tTOLVANE MELKVEE\t\t\t\t\t\t\t");
    for (std::size_t i = 0; i < regels.size(); ++i) {
        const auto v = TabVeldenStuur(regels[i]);
        ASSERT_EQ(v.size(), 14u) << regels[i];
        if (i > 0) {
            EXPECT_EQ(v[0], std::to_string(i - 1));
            EXPECT_EQ(v[2], "Jansen");
        }
    }
    EXPECT_EQ(TabVeldenStuur(regels[1])[7], "Jansen");
    EXPECT_EQ(TabVeldenStuur(regels[1])[8], "Dorpsstraat 1");
    // Records 2 and 3 differ only in their numbers.
    const auto r2 = TabVeldenStuur(regels[3]), r3 = TabVeldenStuur(regels[4]);
    // These are strings, so + joins them and one comparison covers both number fields.
    EXPECT_EQ(r2[1] + r2[3], "40294");
    EXPECT_EQ(r3[1] + r3[3], "40305");
    EXPECT_EQ(std::vector(r2.begin() + 4, r2.end()), std::vector(r3.begin() + 4, r3.end()));
    // Fields 7 and 8 show the elements 1 and 2 set at the start.
    EXPECT_EQ(r2[7] + "/" + r2[8], "100/40");
    // The last records: the other grazing animals, numbered by their loop.
    EXPECT_EQ(TabVeldenStuur(regels[65])[1], "4096");
    EXPECT_EQ(TabVeldenStuur(regels[65])[6], "Pony's, incl. veulens < 6 mnd (cat. 941)");
    EXPECT_EQ(TabVeldenStuur(regels[58])[6], "Jongvee voor de vleesveehouderij (cat. 121)");

    // A failed write keeps the file as it was.
    std::filesystem::create_directory(map / "bedrijf2.aid");
    // The directory standing on the target's path makes the write fail even for root, without
    // changing file modes.
    EXPECT_THROW(SchrijfAidfile((map / "bedrijf2.tvn").string(), aid, *invoer, *uitvoer), EInOutFout);
    EXPECT_EQ(venster.vragen.size(), 1u);  // no confirmation after a failure
    EXPECT_TRUE(std::filesystem::is_directory(map / "bedrijf2.aid"));
}

TEST_F(Controlebestand, VoorradenEnRantsoen) {
    auto& ri = *invoer;
    ri.VoorraadBeginGk = {};
    ri.VoorraadBeginGk.Hoev = 100;
    ri.VoorraadBeginGk.VEM = 2000;
    ri.VoorraadBeginGk.RE = 300;
    ri.VoorraadBeginGk.P = 9;
    ri.VoorraadEindGk.Hoev = 220.4f;  // VEM 0: the quotients are 0
    ri.VoorraadBeginSm.Hoev = 50;
    ri.VoorraadEindSm.Hoev = 49.7f;
    // Each element holds its own index as text, so a record that reads the wrong one shows which
    // it took.
    for (int e = 0; e <= 7; ++e) uitvoer->Voeding_OpnameHoev[e] = "e" + std::to_string(e);
    uitvoer->Voeding_PperKVEM[6] = "4.1";
    const auto regels = AidRegels(aid, *invoer, *uitvoer);
    const auto gk = regels[24];
    EXPECT_EQ(gk[6], "Graskuil");
    // Protein and phosphorus are given per 1000 VEM: 300 / 2000 * 1000 = 150 and 9 / 2000 * 1000 =
    // 4.5. The last field is the change in stock, 220.4 - 100 = 120.4, rounded and signed.
    EXPECT_EQ(std::vector(gk.begin() + 7, gk.end()),
              (std::vector<std::string>{"100", "150", "4.5", "220", "0", "0.0", "+120"}));
    // The sign comes from the value before rounding: 49.7 - 50 = -0.3 rounds to 0 but keeps its
    // minus.
    EXPECT_EQ(regels[25][13], "-0");  // maize shrinks by 0.3
    EXPECT_EQ(regels[26][13], "0");   // no change
    struct T {
        const char *kop, *element;
    };
    // Element 5 has no record here, and the total in element 0 comes last.
    const T rantsoen[] = {{"Gras", "e1"},      {"Graskuil", "e2"},   {"Mais", "e3"},    {"Overig rv+bijpr", "e4"},
                          {"Krachtvoer", "e6"}, {"Melkpoeder", "e7"}, {"Rantsoen", "e0"}};
    for (int i = 0; i < 7; ++i) {
        const auto& r = regels[static_cast<std::size_t>(30 + i)];
        EXPECT_EQ(r[0], std::to_string(29 + i));
        EXPECT_EQ(r[1], std::to_string(4059 + i));
        EXPECT_EQ(r[3], std::to_string(36 + i));
        EXPECT_EQ(r[5], "VERBRUIK");
        EXPECT_EQ(r[6], rantsoen[i].kop);
        EXPECT_EQ(r[7], rantsoen[i].element);
    }
    // Index 34 is the fifth ration record, Krachtvoer, which takes element 6 here as well.
    EXPECT_EQ(regels[34][13], "4.1");
    EXPECT_EQ(FormatTekenGetalAid(0), "0");
    EXPECT_EQ(FormatTekenGetalAid(120.4L), "+120");
    EXPECT_EQ(FormatTekenGetalAid(-0.3L), "-0");
}

TEST_F(Controlebestand, VensterUitPlan) {
    scherm->Veehouder = "Jansen";
    scherm->Postcode = "1234 AB";
    scherm->Woonplaats = "Ergens";
    scherm->Jaartal = 2024;
    scherm->VeerasNr = 2;
    scherm->nKoe = 100;
    scherm->PcDrijfMk = 100;
    scherm->Melk_LevFabriek = {800000, 4.4f, 3.6f, 0, 20};
    scherm->Melk_ZelfZuivel = {200000, 4.0f, 3.4f, 0, 25};
    scherm->OvGraas[13].nDieren = 2;
    const TAidVenster v = AidVensterUitPlan(*scherm, GeleverdeNormen());
    EXPECT_EQ(v.CbxRas, "Middel");
    EXPECT_EQ(v.SpeJaartal, "2024");
    EXPECT_EQ(v.SpeMelk1 + v.SpeMelk2, 1000000.0f);
    EXPECT_EQ(v.LblMelkKoe, "10000");
    // The contents are averages weighted by the amount of milk: (800000 * 4.4 + 200000 * 4.0) /
    // 1000000 = 4.32. Protein and urea go the same way, giving 3.56 and 21.
    EXPECT_EQ(v.LblVetKoe, "4.32");
    EXPECT_EQ(v.LblEiwitKoe, "3.56");
    EXPECT_EQ(v.LblUreumKoe, "21");
    // The expected text comes from the same norms, looked up with the year, the milk per cow and
    // the urea found above, so it follows a change in the norms.
    EXPECT_EQ(v.LblExcrMk1, FormatFloat("0.0", GeleverdeNormen().Zoek_Excretie_Drijf_N(2024, 10000, 21)));
    EXPECT_FALSE(v.LblExcrMk2.empty());
    EXPECT_EQ(v.SpeGraas[13], "2.0");
    const auto regels = AidRegels(v, *invoer, *uitvoer);
    EXPECT_EQ(regels[1][9], "1234 AB Ergens");
    // The record holds the sum of both milk amounts, not one of them.
    EXPECT_EQ(regels[47][7], "1000000");
}

}  // namespace
}  // namespace tolvane::test
