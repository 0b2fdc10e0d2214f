#pragma once
// Every report of every example document, recorded once per test program: the full cycle
// examples under each report type, the ZUZ documents as the ZUZ program prints them and the
// navigator documents with their two sets, as the main job draws them.

#include <string>
#include <vector>

namespace tolvane::test {

struct TVoorbeeldRapport {
    std::string Naam;    // document and report type
    std::string Opname;  // the recording of every page
    std::string Fout;    // why the report could not be drawn; empty when it was
};

const std::vector<TVoorbeeldRapport>& VoorbeeldRapporten();

}  // namespace tolvane::test
