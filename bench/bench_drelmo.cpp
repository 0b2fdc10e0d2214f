// One call of the Drelmo library per example farm, as a caller makes it: the input document in,
// the output document out, through the C export. The first call of the process fills the norm
// store; the figures are the medians of the calls after it, wall-clock and the thread's CPU time
// (steadier on a loaded machine): the call without a report (the document's choice set to none),
// target under 10 ms, and the call with the PDF reports the document asks for. Beside them the
// instructions of a warm call (callgrind, when valgrind is there: the benchmark runs once more
// under it), which the machine's load does not move; a warm call without report costs no more
// than the main job's path for the same farm (bench_batch --instructies) and its own reading and
// writing of the documents.
//
//   bench_drelmo [EXAMPLES [ROUNDS]]

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/bench_instructions.h"
#include "libraries/drelmo/drelmo.h"

namespace {

using klok = std::chrono::steady_clock;

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The run's code, or -1 when the call gave no document.
int Reken(const std::string& invoer, const std::string& map) {
    char* uit = nullptr;
    std::int32_t code = 0;
    const std::int32_t status = GetUitvoerVumExported(0, map.c_str(), invoer.c_str(), "", "", &uit, &code);
    DrelmoVrijgeven(uit);
    return status == DRELMO_GOED ? code : -1;
}

// The document with its report choice set to no report.
std::string ZonderRapport(std::string tekst) {
    auto vervang = [&tekst](const std::string& open, const std::string& sluit, const std::string& nieuw) {
        const auto a = tekst.find(open);
        const auto b = a == std::string::npos ? a : tekst.find(sluit, a);
        if (b != std::string::npos) tekst.replace(a + open.size(), b - a - open.size(), nieuw);
    };
    vervang("<allerapporten>", "</allerapporten>", "false");
    vervang("<rapportnr>", "</rapportnr>", "-1");
    return tekst;
}

const char* const kVoorbeelden[] = {"zandhoeve_melkvee_zand_beweiden.xml", "kleihoeve_melkvee_klei_zonder_beweiden.xml",
                                   "veenhoeve_jongvee_veen_schapen.xml"};

std::string Lees(const std::string& pad) {
    std::ifstream bestand(pad, std::ios::binary);
    std::stringstream s;
    s << bestand.rdbuf();
    return s.str();
}

// Under callgrind (--tel): per example one call without report marked after two warm ones (a
// call with reports is mostly the drawing, which bench_report counts).
int Tel(const std::string& map, const std::string& dumps) {
    for (const char* naam : kVoorbeelden) {
        const std::string invoer = ZonderRapport(Lees(map + "/" + naam));
        Reken(invoer, dumps);
        Reken(invoer, dumps);
        tolvane::bench::Tel(naam, [&] { Reken(invoer, dumps); });
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 3 && std::string(argv[1]) == "--tel") return Tel(argv[2], argv[3]);
    const std::string map = argc > 1 ? argv[1] : TOLVANE_EXAMPLES;
    const int rondes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 51;
    // The dump tables the examples name go to a folder of the benchmark's own.
    const std::filesystem::path dumps = std::filesystem::temp_directory_path() / "bench_drelmo";
    std::filesystem::create_directories(dumps);
    // The instructions first: the run under callgrind writes dump rows of its own.
    const auto instructies = tolvane::bench::TelZelf({"--tel", map, dumps.string()});
    int resultaat = 0;
    for (const char* naam : kVoorbeelden) {
        const std::string metRapport = Lees(map + "/" + naam);
        const std::pair<const char*, std::string> soorten[] = {{"zonder rapport", ZonderRapport(metRapport)},
                                                               {"met rapport", metRapport}};
        for (const auto& [soort, invoer] : soorten) {
            const auto t0 = klok::now();
            const int eerste = Reken(invoer, dumps.string());
            const double eersteMs = std::chrono::duration<double, std::milli>(klok::now() - t0).count();
            std::vector<double> tijden, cpu;
            for (int r = 0; r < rondes; ++r) {
                const auto t = klok::now();
                const double c = CpuMs();
                if (Reken(invoer, dumps.string()) != eerste) resultaat = 1;
                cpu.push_back(CpuMs() - c);
                tijden.push_back(std::chrono::duration<double, std::milli>(klok::now() - t).count());
            }
            std::sort(tijden.begin(), tijden.end());
            std::sort(cpu.begin(), cpu.end());
            char geteld[48] = "  instructies -";
            if (instructies)
                for (const auto& [stuk, n] : *instructies)
                    if (stuk == naam && soort == std::string_view("zonder rapport"))
                        std::snprintf(geteld, sizeof geteld, "  %6.2f M instructies", n / 1e6);
            std::printf("%-45s %-14s code %d  eerste aanroep %8.2f ms  mediaan %7.2f ms  cpu %7.2f ms%s\n", naam, soort,
                        eerste, eersteMs, tijden[tijden.size() / 2], cpu[cpu.size() / 2], geteld);
            if (eerste != 0) resultaat = 1;
        }
    }
    std::filesystem::remove_all(dumps);
    return resultaat;
}
