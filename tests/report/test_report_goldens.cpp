// What every page of each full cycle example's complete report, and of each ZUZ and navigator
// example's one report, prints, where: the recorded texts page by page against a listing kept in
// tests/report/golden/, so a page that prints the wrong cell, drops a row or swaps two columns
// fails though its layout is sound.
//
// A deliberate change of a page updates the listings in the same commit, with its reason:
//   TOLVANE_GOLDEN_BIJWERKEN=1 build/dev/tests/test_report_results --gtest_filter='RapportGolden.*'
// writes them anew from the build's report (then review the difference with git diff).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "example_reports.h"
#include "layout_check.h"
#include "model/safe_write.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

namespace fs = std::filesystem;

// One line per text, "X Y text", under a line per page; the calculation's time stamp, which
// changes with every run, is left out.
std::vector<std::string> Listing(const std::string& opname) {
    std::vector<std::string> uit;
    const auto paginas = TekstenPerPagina(opname);
    for (std::size_t p = 0; p < paginas.size(); ++p) {
        uit.push_back("pagina " + std::to_string(p + 1));
        for (const TPaginaTekst& t : paginas[p])
            uit.push_back(std::to_string(t.X) + " " + std::to_string(t.Y) + " " +
                          (t.Tekst.starts_with("berekend op ") ? std::string("berekend op ...") : t.Tekst));
    }
    return uit;
}

// The reports kept: a full cycle example's complete report, and the one report of each ZUZ and
// navigator example.
bool Bewaard(const std::string& naam) {
    return naam.find("Complete") != std::string::npos || naam.starts_with("zuz/") || naam.starts_with("navigator/");
}

// The listing's file, named after the document (a full cycle one's with its report type).
std::string Bestand(const std::string& naam) {
    std::string stam = fs::path(naam.substr(0, naam.find(' '))).stem().string();
    if (naam.find("Complete") != std::string::npos) stam += "_compleet";
    return (fs::path(TOLVANE_RAPPORT_GOLDEN) / (stam + ".txt")).string();
}

std::vector<std::string> Lees(const std::string& pad) {
    std::vector<std::string> uit;
    std::ifstream in(pad);
    for (std::string r; std::getline(in, r);) uit.push_back(r);
    return uit;
}

// The report's listing against the kept one, the first lines that differ each under its page;
// written anew when asked.
void VergelijkListing(const TVoorbeeldRapport& r, bool bijwerken) {
    SCOPED_TRACE(r.Naam);
    ASSERT_TRUE(r.Fout.empty()) << r.Fout;
    const auto nu = Listing(r.Opname);
    const std::string pad = Bestand(r.Naam);
    if (bijwerken) {
        std::string tekst;
        for (const std::string& regel : nu) tekst += regel + "\n";
        SchrijfVeilig(pad, tekst);
        return;
    }
    const auto verwacht = Lees(pad);
    ASSERT_FALSE(verwacht.empty()) << pad << " ontbreekt";
    std::size_t getoond = 0;
    std::string pagina;
    for (std::size_t i = 0; i < std::max(nu.size(), verwacht.size()) && getoond < 20; ++i) {
        const std::string a = i < verwacht.size() ? verwacht[i] : "(einde)";
        const std::string b = i < nu.size() ? nu[i] : "(einde)";
        if (a.starts_with("pagina ")) pagina = a;
        if (a == b) continue;
        ADD_FAILURE() << pad << ", " << pagina << ", regel " << i + 1 << ":\n  verwacht: " << a << "\n  nu:       " << b;
        ++getoond;
    }
}

bool Bijwerken() { return std::getenv("TOLVANE_GOLDEN_BIJWERKEN") != nullptr; }

TEST(RapportGolden, EveryPageOfEachExamplesCompleteReport) {
    std::size_t rapporten = 0;
    for (const TVoorbeeldRapport& r : VoorbeeldRapporten()) {
        if (!Bewaard(r.Naam)) continue;
        ++rapporten;
        VergelijkListing(r, Bijwerken());
    }
    // Three full cycle examples, two ZUZ and three navigator documents.
    EXPECT_EQ(rapporten, 8U);
}

// A farm no example resembles: veal calves and pigs beside a dairy herd whose housing separates
// its slurry, so a row of theirs that goes missing fails here.
TEST(RapportGolden, EveryPageOfAFarmUnlikeTheExamples) {
    ASSERT_EQ(FixtureRapporten().size(), 1U);
    for (const TVoorbeeldRapport& r : FixtureRapporten()) VergelijkListing(r, Bijwerken());
}

}  // namespace
