// The study-group file: the template of a new file, the columns added per export, the cells and
// totals, and a refused or failed export that leaves every file as it was.

#include <gtest/gtest.h>

#include <algorithm>

#include "dump_fixture.h"
#include "results/study_group.h"

namespace tolvane::test {
namespace {

std::vector<std::string> TabVelden(const std::string& regel) {
    std::vector<std::string> v;
    std::size_t begin = 0;
    for (;;) {
        const auto tab = regel.find('\t', begin);
        v.push_back(regel.substr(begin, tab == std::string::npos ? std::string::npos : tab - begin));
        if (tab == std::string::npos) return v;
        begin = tab + 1;
    }
}

bool IsGenummerd(const std::string& regel) {
    const std::string v = TabVelden(regel)[0];
    return !v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class Studiegroep : public DumpMap {
protected:
    char oud = Decimaalteken();
    TStudiegroepInvoer invoerVenster{"/boeren/bedrijf1.tvn", "Jansen"};
    std::string Stg() const { return (map / "groep.stg").string(); }
    void SetUp() override {
        DumpMap::SetUp();
        ZetDecimaalteken(',');
    }
    void TearDown() override {
        ZetDecimaalteken(oud);
        DumpMap::TearDown();
    }
};

TEST_F(Studiegroep, NieuwBestandEnTweedeKolom) {
    uitvoer->PortretGewassen[5][1] = "12,5";
    // Another extension becomes ".stg".
    ASSERT_TRUE(SchrijfStudiegroep((map / "groep.txt").string(), invoerVenster, *uitvoer));
    auto regels = Regels(Stg());
    ASSERT_EQ(regels.size(), 268u);
    EXPECT_EQ(LeesBestand(Stg()).substr(0, 31), "OVERZICHT KENGETALLEN OMBRISK\t\r");
    std::vector<std::size_t> titelRegels;
    int genummerd = 0;
    for (std::size_t i = 0; i < regels.size(); ++i) {
        const auto v = TabVelden(regels[i]);
        if (IsGenummerd(regels[i])) {
            ++genummerd;
            EXPECT_EQ(v.size(), 3u) << regels[i];
            EXPECT_EQ(v[0], std::to_string(genummerd));
        } else if (std::find(v.begin(), v.end(), "bedrijf1_Jansen") != v.end()) {
            titelRegels.push_back(i + 1);
        } else {
            EXPECT_EQ(v.size(), 2u) << regels[i];  // title, headings, footnotes, empty lines
        }
    }
    EXPECT_EQ(genummerd, 155);
    EXPECT_EQ(titelRegels, (std::vector<std::size_t>{3, 42, 83, 122, 166, 210}));
    EXPECT_EQ(regels[7], "3\t  snijma\xEFs\t12,5");  // Windows-1252

    // A second export adds a column; a line added by hand without a tab is copied as it is.
    std::string tekst = LeesBestand(Stg()) + "met de hand";
    std::ofstream(Stg(), std::ios::binary) << tekst;
    invoerVenster.Naam = "Tab\tNaam";
    ASSERT_TRUE(SchrijfStudiegroep(Stg(), invoerVenster, *uitvoer));
    regels = Regels(Stg());
    ASSERT_EQ(regels.size(), 269u);
    EXPECT_EQ(regels[7], "3\t  snijma\xEFs\t12,5\t12,5");
    EXPECT_EQ(regels[2], "\tBEDRIJFSKENMERKEN\tbedrijf1_Jansen\tbedrijf1_Tab Naam");
    EXPECT_EQ(regels[268], "met de hand");
    for (const auto& r : regels)
        if (IsGenummerd(r)) {
            EXPECT_EQ(TabVelden(r).size(), 4u) << r;
        }
}

TEST_F(Studiegroep, FormulesEnTotalen) {
    auto& u = *uitvoer;
    u.KringBedrijfAan[3][1] = "10,4";  // row 26: 10,4 - 0 shown as 10
    u.KringBedrijfAan[1][1] = "5,4";   // row 28: 5
    u.KringBedrijfMut[1][1] = "x";     // no number: 0
    u.KringBedrijfAfv[1][1] = "7,6";   // row 34: 8
    u.ScoreOpbGras[4][1] = "300";
    u.ScoreOpbGras[5][1] = "45,8";
    u.ScoreOpbGras[2][1] = "10000";
    u.MeetmelkPerKoe = "9125";
    u.KringBenutTot[1] = "25,3";
    struct T {
        int rij;
        const char* cel;
    };
    const T gevallen[] = {
        {22, "0"},      // no emission: 0
        {26, "10"},     {28, "5"},
        {33, "15"},     // the whole numbers shown above, not 15,8
        {36, "8"},      {79, "25,0"},
        {129, "188"},   // 300 x 6250 / 10000 = 187.5
        {130, "2,0"},   {135, "0"},  // division by a field that reads 0
        {19, "25,3"},   {38, "25,3"},  // texts as stored
        {1, ""},        {0, ""},     {156, ""},
    };
    for (const T& g : gevallen) EXPECT_EQ(StudiegroepWaarde(u, g.rij), g.cel) << "rij " << g.rij;
}

TEST_F(Studiegroep, GeweigerdOfMisluktLaatBestandenOngemoeid) {
    // A wrong title line: the message, the file byte for byte as it was.
    const std::string fout = "iets anders\t\r\n1\tx\r\n";
    std::ofstream(Stg(), std::ios::binary) << fout;
    EXPECT_FALSE(SchrijfStudiegroep(Stg(), invoerVenster, *uitvoer));
    EXPECT_EQ(LeesBestand(Stg()), fout);
    EXPECT_EQ(venster.Teksten(), std::vector<std::string>{"Onjuiste of corrupte studiegroepfile"});

    // A new file that cannot be written: nothing is made, and no temporary file beside the input.
    const auto geenMap = map / "bestaat_niet" / "groep.stg";
    EXPECT_FALSE(SchrijfStudiegroep(geenMap.string(), {(map / "bedrijf1.tvn").string(), "Jansen"}, *uitvoer));
    EXPECT_EQ(venster.vragen.size(), 2u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace tolvane::test
