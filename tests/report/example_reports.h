#pragma once
// Every report of every example document, recorded once per test program: the full cycle
// examples under each report type (the free one with the document's own sections), the ZUZ
// documents as the ZUZ program prints them and the navigator documents with their two sets, as
// the main job draws them.

#include <string>
#include <vector>

namespace tolvane::test {

struct TVoorbeeldRapport {
    std::string Naam;    // document and report type
    std::string Opname;  // the recording of every page
    std::string Fout;    // why the report could not be drawn; empty when it was
};

const std::vector<TVoorbeeldRapport>& VoorbeeldRapporten();

// Complete reports of farms unlike the examples: every arable crop group with twenty concentrate
// lots and a plan name of 121 characters, a farm five times the clay example (over 1,000 cows),
// a peat farm whose dominant soil has a 35-character name, a young-stock farm with two history
// years.
const std::vector<TVoorbeeldRapport>& ZwareRapporten();

// The complete report of each farm of tests/report/fixtures, farms unlike the examples (veal
// calves, pigs and primary separation).
const std::vector<TVoorbeeldRapport>& FixtureRapporten();

}  // namespace tolvane::test
