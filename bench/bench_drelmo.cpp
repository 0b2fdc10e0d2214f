// One call of the Drelmo library per example farm, as a caller makes it: the input document in,
// the output document out, through the C export. The first call of the process fills the norm
// store; the figures are the medians of the calls after it, wall-clock and the thread's CPU time
// (steadier on a loaded machine): the call without a report (the document's choice set to none),
// target under 10 ms, and the call with the PDF reports the document asks for.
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
#include <vector>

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

}  // namespace

int main(int argc, char** argv) {
    const std::string map = argc > 1 ? argv[1] : TOLVANE_EXAMPLES;
    const int rondes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 51;
    const char* voorbeelden[] = {"zandhoeve_melkvee_zand_beweiden.xml", "kleihoeve_melkvee_klei_zonder_beweiden.xml",
                                 "veenhoeve_jongvee_veen_schapen.xml"};
    // The dump tables the examples name go to a folder of the benchmark's own.
    const std::filesystem::path dumps = std::filesystem::temp_directory_path() / "bench_drelmo";
    std::filesystem::create_directories(dumps);
    int resultaat = 0;
    for (const char* naam : voorbeelden) {
        std::ifstream bestand(map + "/" + naam, std::ios::binary);
        std::stringstream s;
        s << bestand.rdbuf();
        const std::string metRapport = s.str();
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
            std::printf("%-45s %-14s code %d  eerste aanroep %8.2f ms  mediaan %7.2f ms  cpu %7.2f ms\n", naam, soort,
                        eerste, eersteMs, tijden[tijden.size() / 2], cpu[cpu.size() / 2]);
            if (eerste != 0) resultaat = 1;
        }
    }
    std::filesystem::remove_all(dumps);
    return resultaat;
}
