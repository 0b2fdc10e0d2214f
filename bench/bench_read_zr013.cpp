// Parsing and reading one example farm document into plans happens for every file a user
// opens and every farm of a batch; this prints the median time of one document, per example,
// and of the sand farm as a document of schema 12 and of schema 11.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/report_choice.h"
#include "xml/read_zr013.h"

// Each document is taken through the same timed rounds by the reader paired with it in the table,
// and the first example that cannot be opened ends the run with exit code 1.
int main(int argc, char** argv) {
    const std::string map = argc > 1 ? argv[1] : TOLVANE_EXAMPLES;
    using Lezer = void (*)(bool, tolvane::TPlanLijst&, tolvane::xml::Document&, tolvane::TRapportage*,
                           tolvane::TMeldingen*, tolvane::TNormen*, const tolvane::TZR013Opties&);
    struct Voorbeeld {
        const char* Naam;
        Lezer Lees;
    };
    const Voorbeeld voorbeelden[] = {
        {"zandhoeve_melkvee_zand_beweiden.xml", tolvane::LeesXML_ZR013},
        {"kleihoeve_melkvee_klei_zonder_beweiden.xml", tolvane::LeesXML_ZR013},
        {"veenhoeve_jongvee_veen_schapen.xml", tolvane::LeesXML_ZR013},
        {"older/zandhoeve_melkvee_zand_beweiden_zr012.xml", tolvane::LeesXML_ZR012},
        {"older/zandhoeve_melkvee_zand_beweiden_zr011.xml", tolvane::LeesXML_ZR011},
    };
    // Odd, so the sorted times have a true middle: of 301 rounds the median is index 150, p10 is
    // index 30 and p90 index 270.
    const int rondes = 301;
    using klok = std::chrono::steady_clock;
    for (const auto& [naam, lees] : voorbeelden) {
        std::ifstream in(map + "/" + naam, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "Kan %s/%s niet lezen\n", map.c_str(), naam);
            return 1;
        }
        std::ostringstream buf;
        buf << in.rdbuf();
        // The bytes are in memory before the first round, so the times hold parsing and reading
        // but no disk access.
        const std::string bytes = buf.str();

        std::vector<double> tijden;
        std::size_t plannen = 0;
        for (int r = 0; r < rondes; ++r) {
            const auto t0 = klok::now();
            // Document, plan list and messages are new in every round, so no plans pile up from
            // one round to the next.
            tolvane::xml::Document doc;
            doc.LaadBytes(bytes);
            tolvane::TPlanLijst lijst;
            tolvane::TRapportage rapportage;
            tolvane::TMeldingen meldingen;
            lees(true, lijst, doc, &rapportage, &meldingen, nullptr, tolvane::TZR013Opties{});
            // Taken while the document and the plans still exist, which keeps their destruction at
            // the end of the round out of the time.
            const auto t1 = klok::now();
            // Summed over all rounds: a file with one plan prints 301.
            plannen += lijst.size();
            tijden.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
        std::sort(tijden.begin(), tijden.end());
        std::printf("%-50s %6zu bytes  mediaan %8.1f us  (p10 %.1f, p90 %.1f; %zu plannen)\n", naam, bytes.size(),
                    tijden[tijden.size() / 2], tijden[tijden.size() / 10], tijden[tijden.size() * 9 / 10], plannen);
    }
    return 0;
}
