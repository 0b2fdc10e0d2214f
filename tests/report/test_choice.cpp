// The report choice kept in the data ini file: the stored type limited with its preset, and the
// sections stored only for a free choice.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/error.h"
#include "model/report_choice.h"
#include "sheets/program/ini_file.h"

using namespace tolvane;

namespace {

// A data ini file in a folder of its own, bound to the choice as the desktop binds it.
struct TIni {
    std::filesystem::path Map;
    std::string Pad;
    TRapportKeuzeOpslag Opslag;
    // The folder is named after the running test and emptied first, so a test can make one TIni
    // after another, but two alive at once would share and wipe the same folder.
    explicit TIni(const std::string& tekst) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        Map = std::filesystem::temp_directory_path() / ("tolvane_rapport_" + std::string(info->name()));
        std::filesystem::remove_all(Map);
        std::filesystem::create_directories(Map);
        Pad = (Map / "tolvane.ini").string();
        // Binary keeps the line ends as given, so Tekst() can be compared byte for byte. The
        // temporary stream closes at the end of this statement, so the text is on disk before the
        // first read.
        std::ofstream(Pad, std::ios::binary) << tekst;
        // The lambdas capture this copy by value and not the object, so they hold no pointer to
        // the TIni.
        const std::string pad = Pad;
        Opslag.LeesGetal = [pad](auto s, auto k, int d) { return IniLeesGetal(pad, s, k, d); };
        Opslag.LeesVlag = [pad](auto s, auto k, bool d) { return IniLeesVlag(pad, s, k, d); };
        Opslag.SchrijfGetal = [pad](auto s, auto k, int w) { IniSchrijfGetal(pad, s, k, w); };
        Opslag.SchrijfVlag = [pad](auto s, auto k, bool w) { IniSchrijfVlag(pad, s, k, w); };
    }
    ~TIni() { std::filesystem::remove_all(Map); }
    std::string Tekst() const {
        std::ifstream in(Pad, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// Keys follow the order of RapportSecties, each with a space behind it, so an expected list ends
// in a space too.
std::string Aan(const TRapportage& r) {
    std::string uit;
    for (const TRapportSectie& s : RapportSecties)
        if (r.Sectie(s.Groep, s.Nr)) uit += SectieSleutel(s) + " ";
    return uit;
}

TEST(RapportKeuzeIni, StoredTypeOpensLimitedWithItsPreset) {
    const std::string alles = "Bas1 Bas2 Bas3 Bas4 Bas5 Bed1 Bed2 Bed3 Bed4 Bed5 Vee1 Vee2 Vee3 Mst1 Mst2 Mst3 "
                              "Bod1 Bod2 Bod3 Voe1 Voe2 Voe3 ";
    const struct {
        const char* naam;
        const char* ini;
        // The number after limiting: 7 comes down to 2, -1 goes up to 0, and an empty file gives
        // 0.
        int type;
        // Types 1 and 2 take their preset whatever [Rapport] says, so Bas1=0 still leaves Bas1 on.
        // Type 0 reads the keys, and a missing key counts as on for Bas and off for the rest:
        // Bas2=0 with Voe3=1 gives Bas1 Bas3 Bas4 Bas5 Voe3.
        std::string aan;
    } gevallen[] = {
        {"type_7_opens_as_complete", "[Gebruik]\nRapportKeuze=7\n[Rapport]\nBas1=0\n", 2, alles},
        {"type_minus_1_opens_as_free_choice_from_the_keys", "[Gebruik]\nRapportKeuze=-1\n[Rapport]\nBas2=0\nVoe3=1\n", 0,
         "Bas1 Bas3 Bas4 Bas5 Voe3 "},
        {"nothing_stored_free_choice_basis_on", "", 0, "Bas1 Bas2 Bas3 Bas4 Bas5 "},
        {"short_overview_ignores_the_keys", "[Gebruik]\nRapportKeuze=1\n[Rapport]\nVoe1=1\n", 1,
         "Bas1 Bas2 Bas3 Bas4 Bas5 Bed1 Vee1 Bod1 "},
    };
    for (const auto& g : gevallen) {
        TIni ini(g.ini);
        TRapportage r;
        OpenRapportKeuze(r, ini.Opslag);
        EXPECT_EQ(r.RapportKeuzeNr(), g.type) << g.naam;
        EXPECT_EQ(Aan(r), g.aan) << g.naam;
    }
}

TEST(RapportKeuzeIni, ConfirmingStoresTheTypeAndOnlyAFreeChoiceStoresItsSections) {
    const std::string begin = "[Gebruik]\nRapportKeuze=0\n[Rapport]\nBas1=1\nBed2=1\n";
    TIni ini(begin);
    TRapportage r;
    r.SetRapportKeuzeNr(rapport_verkort);
    BewaarRapportKeuze(r, ini.Opslag);
    // Only the type changes from 0 to 1; the section keys of the earlier free choice stay in the
    // file.
    EXPECT_EQ(ini.Tekst(), "[Gebruik]\nRapportKeuze=1\n[Rapport]\nBas1=1\nBed2=1\n");

    r.SetRapportKeuzeNr(rapport_vrij);
    r.RapportBod[2] = true;
    r.RapportMst[1] = true;
    BewaarRapportKeuze(r, ini.Opslag);
    TRapportage terug;
    OpenRapportKeuze(terug, ini.Opslag);
    EXPECT_EQ(terug.RapportKeuzeNr(), 0);
    // Bas1 and Bed2 stood at 1 in the file and a missing Bas key reads as on, so this result needs
    // the sections that are off to be stored as well.
    EXPECT_EQ(Aan(terug), "Mst1 Bod2 ");
}

TEST(RapportKeuzeIni, AFailingStoreKeepsTheFlagsReadSoFar) {
    TRapportKeuzeOpslag opslag;
    int gelezen = 0;
    opslag.LeesVlag = [&](std::string_view, std::string_view, bool) -> bool {
        // Counted before the test: calls one and two return true, the third throws.
        if (++gelezen > 2) throw EInOutFout("ini weg");
        return true;
    };
    TRapportage r;
    r.SetRapportKeuzeNr(rapport_compleet);
    // The exception has to be handled inside this call; one that escaped would fail the test.
    LeesRapportKeuzeIni(r, opslag);
    EXPECT_EQ(Aan(r).substr(0, 10), "Bas1 Bas2 ");
    EXPECT_TRUE(r.RapportVoe[3]);  // not reached: as it was
}

}  // namespace
