// Parsing and reading one example farm document into plans happens for every file a user
// opens and every farm of a batch; this prints the median time of one document, per example.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/report_choice.h"
#include "xml/read_zr013.h"

int main(int argc, char** argv) {
    const std::string map = argc > 1 ? argv[1] : TOLVANE_EXAMPLES;
    const char* voorbeelden[] = {"zandhoeve_melkvee_zand_beweiden.xml", "kleihoeve_melkvee_klei_zonder_beweiden.xml",
                                 "veenhoeve_jongvee_veen_schapen.xml"};
    const int rondes = 301;
    using klok = std::chrono::steady_clock;
    for (const char* naam : voorbeelden) {
        std::ifstream in(map + "/" + naam, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "Kan %s/%s niet lezen\n", map.c_str(), naam);
            return 1;
        }
        std::ostringstream buf;
        buf << in.rdbuf();
        const std::string bytes = buf.str();

        std::vector<double> tijden;
        std::size_t plannen = 0;
        for (int r = 0; r < rondes; ++r) {
            const auto t0 = klok::now();
            tolvane::xml::Document doc;
            doc.LaadBytes(bytes);
            tolvane::TPlanLijst lijst;
            tolvane::TRapportage rapportage;
            tolvane::TMeldingen meldingen;
            tolvane::LeesXML_ZR013(true, lijst, doc, &rapportage, &meldingen, nullptr, tolvane::TZR013Opties{});
            const auto t1 = klok::now();
            plannen += lijst.size();
            tijden.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
        std::sort(tijden.begin(), tijden.end());
        std::printf("%-45s %6zu bytes  mediaan %8.1f us  (p10 %.1f, p90 %.1f; %zu plannen)\n", naam, bytes.size(),
                    tijden[tijden.size() / 2], tijden[tijden.size() / 10], tijden[tijden.size() * 9 / 10], plannen);
    }
    return 0;
}
