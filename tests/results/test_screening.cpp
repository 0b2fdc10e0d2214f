// The screening against a small reference table built like normen.db: limits, verdicts, the
// lookup of names, number reading and formatting, and what a failure leaves behind.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "dump_fixture.h"
#include "norms_fixture.h"
#include "results/screening.h"

namespace tolvane::test {
namespace {

const char* const kScreeningCsv =
    "id,crit,varname,unity,llim,hlim,ndec,remarks\n"
    "1,Op de grens,grens,kg,10,20,0,\n"
    "2,Alleen boven,boven,kg,,20,0,\n"
    "3,Alleen onder,onder,kg,10,,0,\n"
    "4,Aanwezig,aanw,Check,1,,0,\n"
    "5,Andere variant,vem,kg,,1,0,vem2022\n"
    "6,Variant,vem,kg,,1,0,VEM2022\n"
    "7,Hoofdletters,MelkPKoe,kg,,3,2,\n"
    "8,Veel decimalen,pct,%,,10,5,\n"
    "9,Komma,komma,kg,20,,1,\n"
    "10,Punt,punt,kg,20,,1,\n"
    "11,Tweemaal laag,twee,kg,5,,0,\n"
    "12,Tweemaal hoog,twee,kg,,1,0,\n"
    "13,Onbekend,X,kg,,1,0,\n"
    "14,Grens nul,nul,kg,,0,0,\n"
    "15,Leeg,leeg,kg,,0,0,\n"
    "20,Geen grenzen,grens,kg,,,0,\n";

const std::vector<std::string> kWaarden = {
    "grens=20", "grens=99", "boven=5",   "onder=50",   "aanw=0",  "vem=2",    "melkpkoe=3.456", "pct=12.5%",
    "komma=12,5", "punt=12.5", "twee=3", "nul=1",      "leeg=",
};

class Screening : public DumpMap {
protected:
    char oud = Decimaalteken();
    std::unique_ptr<FixtureDb> db;
    std::unique_ptr<TNormen> normen;
    TMeldingen meldingen;

    void SetUp() override {
        DumpMap::SetUp();
        ZetDecimaalteken(',');
        db = std::make_unique<FixtureDb>(CsvBestanden{{"Screening", kScreeningCsv}}, std::vector<std::string>{DataMap});
        normen = std::make_unique<TNormen>(db->Pad());
        normen->VulNormen();
        scherm->ScreeningAan = true;
        invoer->jnRekenKringloop = true;
    }
    void TearDown() override {
        ZetDecimaalteken(oud);
        DumpMap::TearDown();
    }
    bool Vul(TScreeningLijst& lijst, TScreeningBron bron = [] { return kWaarden; }) {
        return VulScreening(lijst, *scherm, *invoer, *uitvoer, *normen, bron, &meldingen);
    }
};

TEST_F(Screening, GrenzenOordelenEnGetallen) {
    TScreeningLijst lijst;
    ASSERT_TRUE(Vul(lijst));
    struct T {
        const char *oms, *val, *res;
    };
    const std::vector<T> verwacht = {
        {"Aanwezig", "0", "Afwezig"},        // a check unit, written with a capital
        {"Variant", "2", "Hoog"},            // only the exact tag is in force
        {"Hoofdletters", "3,46", "Hoog"},    // found in lower case; two decimals
        {"Veel decimalen", "13", "Hoog"},    // per-cent sign read; NDec 5 shows none
        {"Komma", "12,5", "Laag"},           // comma and point read alike
        {"Punt", "12,5", "Laag"},
        {"Tweemaal laag", "3", "Laag"},      // two rows of one variable: two findings
        {"Tweemaal hoog", "3", "Hoog"},
        {"Grens nul", "1", "Hoog"},          // a limit 0 is tested, after the unknown name
    };
    ASSERT_EQ(lijst.size(), verwacht.size());
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        SCOPED_TRACE(verwacht[i].oms);
        EXPECT_EQ(lijst[i].FScreen_oms, verwacht[i].oms);
        EXPECT_EQ(lijst[i].FScreen_val, verwacht[i].val);
        EXPECT_EQ(lijst[i].FScreen_res, verwacht[i].res);
    }
    EXPECT_EQ(lijst[0].FScreen_eenh, "Check");
    EXPECT_EQ(lijst[0].FScreen_min, "1");
    EXPECT_EQ(lijst[0].FScreen_max, "");
    EXPECT_EQ(uitvoer->UitslagScreening, 9);
    EXPECT_EQ(venster.Teksten(), std::vector<std::string>{"Error - onbekende screeningsvariabele: X"});
}

TEST_F(Screening, AlleenHetHuidigeJaarVanEenKringloopberekening) {
    struct T {
        const char* naam;
        void (*zet)(TSchermInvoer&, TRekenInvoer&);
    };
    const T gevallen[] = {
        {"historie", [](TSchermInvoer& s, TRekenInvoer&) { s.HistorieNr = 1; }},
        {"uit", [](TSchermInvoer& s, TRekenInvoer&) { s.ScreeningAan = false; }},
        {"mestcheck", [](TSchermInvoer&, TRekenInvoer& r) { r.isMestCheck = true; }},
        {"geen kringloop", [](TSchermInvoer&, TRekenInvoer& r) { r.jnRekenKringloop = false; }},
    };
    for (const T& g : gevallen) {
        SCOPED_TRACE(g.naam);
        *scherm = TSchermInvoer{};
        *invoer = TRekenInvoer{};
        scherm->ScreeningAan = true;
        invoer->jnRekenKringloop = true;
        TScreeningLijst lijst;
        ASSERT_TRUE(Vul(lijst));
        g.zet(*scherm, *invoer);
        // The findings of the farm before are gone with its count.
        EXPECT_FALSE(Vul(lijst));
        EXPECT_TRUE(lijst.empty());
        EXPECT_EQ(uitvoer->UitslagScreening, 0);
    }
}

TEST_F(Screening, EenFoutWordtGemeldEnLaatNietsAchter) {
    TScreeningLijst lijst;
    ASSERT_TRUE(Vul(lijst));
    EXPECT_FALSE(Vul(lijst, []() -> std::vector<std::string> { throw EFout("dump kapot"); }));
    EXPECT_TRUE(lijst.empty());
    EXPECT_EQ(uitvoer->UitslagScreening, 0);
    EXPECT_EQ(venster.Teksten().back(), "Error - screening mislukt: dump kapot");
}

// The names of the rows are kept between farm-years only while the norms name the same rows:
// norms with other names are screened by their own.
TEST_F(Screening, AndereNormenAndereNamen) {
    TScreeningLijst lijst;
    ASSERT_TRUE(Vul(lijst));
    FixtureDb anderDb(CsvBestanden{{"Screening", "id,crit,varname,unity,llim,hlim,ndec,remarks\n"
                                                 "1,Nieuw,boven,kg,,1,0,\n"
                                                 "2,Ook nieuw,Grens,kg,,1,0,\n"}},
                      std::vector<std::string>{DataMap});
    TNormen ander(anderDb.Pad());
    ander.VulNormen();
    ASSERT_TRUE(VulScreening(lijst, *scherm, *invoer, *uitvoer, ander, [] { return kWaarden; }, &meldingen));
    ASSERT_EQ(lijst.size(), 2u);
    EXPECT_EQ(lijst[0].FScreen_oms, "Nieuw");
    EXPECT_EQ(lijst[0].FScreen_val, "5");
    EXPECT_EQ(lijst[1].FScreen_oms, "Ook nieuw");
    EXPECT_EQ(lijst[1].FScreen_val, "20");
    // And back: the first norms' findings as before.
    ASSERT_TRUE(Vul(lijst));
    EXPECT_EQ(lijst.size(), 9u);
}

// The limits themselves: a value on a limit is inside, one step past it outside; a limit left
// empty tests nothing on its side, however far the value lies.
TEST_F(Screening, EenWaardeOpDeGrensLigtBinnen) {
    struct TGeval {
        const char* naam;
        const char *laag, *hoog, *waarde;
        const char* oordeel;  // empty: no finding
    };
    const TGeval gevallen[] = {
        {"op de ondergrens", "12.5", "20", "12.5", ""},
        {"een stap boven de ondergrens", "12.5", "20", "12.6", ""},
        {"een stap onder de ondergrens", "12.5", "20", "12.4", "Laag"},
        {"op de bovengrens", "12.5", "20", "20", ""},
        {"een stap onder de bovengrens", "12.5", "20", "19.9", ""},
        {"een stap boven de bovengrens", "12.5", "20", "20.1", "Hoog"},
        {"ondergrens leeg", "", "20", "-4000", ""},
        {"bovengrens leeg", "12.5", "", "90000", ""},
        {"beide leeg", "", "", "-1", ""},
        {"zonder ondergrens boven de bovengrens", "", "20", "20.1", "Hoog"},
        {"zonder bovengrens onder de ondergrens", "12.5", "", "12.4", "Laag"},
        {"ondergrens nul en de waarde nul", "0", "", "0", ""},
        {"een stap onder een ondergrens nul", "0", "", "-0.1", "Laag"},
    };
    std::string csv = "id,crit,varname,unity,llim,hlim,ndec,remarks\n";
    std::vector<std::string> waarden;
    int id = 0;
    for (const TGeval& g : gevallen) {
        ++id;
        csv += std::to_string(id) + "," + g.naam + ",v" + std::to_string(id) + ",kg," + g.laag + "," + g.hoog + ",1,\n";
        waarden.push_back("v" + std::to_string(id) + "=" + g.waarde);
    }
    FixtureDb grenzenDb(CsvBestanden{{"Screening", csv}}, std::vector<std::string>{DataMap});
    TNormen grenzen(grenzenDb.Pad());
    grenzen.VulNormen();
    TScreeningLijst lijst;
    ASSERT_TRUE(VulScreening(lijst, *scherm, *invoer, *uitvoer, grenzen, [&] { return waarden; }, &meldingen));
    std::vector<std::string> gekregen, verwacht;
    for (const TScreening& f : lijst) gekregen.push_back(f.FScreen_oms + ": " + f.FScreen_res);
    for (const TGeval& g : gevallen)
        if (*g.oordeel) verwacht.push_back(std::string(g.naam) + ": " + g.oordeel);
    EXPECT_EQ(gekregen, verwacht);
    EXPECT_EQ(venster.Teksten(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tolvane::test
