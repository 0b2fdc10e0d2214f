// One call of the Drelmo library per example farm, as a caller makes it: the input document in,
// the output document out, through the C export. The first call of the process fills the norm
// store; the figures are the medians of the calls after it, wall-clock and the thread's CPU time
// (steadier on a loaded machine): the call without a report (the document's choice set to none),
// target under 10 ms, and the call with the PDF reports the document asks for.
//
// Beside them the instructions of a warm call without report (callgrind, when valgrind is there:
// the benchmark runs once more under it), which the machine's load does not move, step by step
// beside the main job's path for the same farm: this build's tolvane-reken under callgrind over
// documents of 1 and 5 plans of the example with its dump tables (the example names them, so the
// call writes them too), the extra plans' instructions / 4, as bench_batch counts the path. A
// step is the functions that make it up with all they call, the same functions on both sides
// (a function of one step called from another counts for the caller's):
//   - the run's steps (RekenBedrijfsjaar and the output document) by the main job's stages;
//   - "lezen": each side's own reading (the call: loading and recognising the documents it is
//     handed and reading their plans; the main job: cutting its file into plans and reading them);
//   - "overdracht": the call's own writing: the texts handed in and out at the C export (the
//     export's frame without the run object), the document's text appended for the caller, and
//     what only the library's document holds: each step's log lines with their time stamps, and
//     the root's code and log printed from the node tree (the main job's root holds nothing of
//     the kind; its stream prints the plans from the light tree, "documenttekst");
//   - "overig": the rest (the call: its run object with the driver it makes, the norm store, the
//     plan's move into the run, the log put into the document).
// Goal and bound: a warm call costs no more than the main job's path for the same farm without
// its reading, plus the call's own reading and writing ("lezen" and "overdracht"); the table
// says by how much each example stays under it (or goes over: exit code 1 with --instructies).
//
//   bench_drelmo [EXAMPLES [ROUNDS]]   times, then the instructions where valgrind is there
//   bench_drelmo --instructies [EXAMPLES]   the instructions alone

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "bench/bench_instructions.h"
#include "libraries/drelmo/drelmo.h"

namespace {

namespace fs = std::filesystem;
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

// --- the steps ----------------------------------------------------------------------------------

// A step: the functions that make it up (the start of each name), each with all it calls but
// the calls to `Zonder`; a function of one step run inside another counts for the other. An own
// piece (`Eigen`) counts for itself wherever it runs.
struct TStap {
    const char* Naam;
    std::vector<std::string_view> Functies;
    std::vector<std::string_view> Zonder = {};
    bool Eigen = false;
};
// The run's steps are the main job's stages (bench_instructions.h), its reading last and with the
// call's own reading; then the call's own writing.
const std::vector<TStap>& Stappen() {
    static const std::vector<TStap> stappen = [] {
        std::vector<TStap> s;
        const tolvane::bench::TFase* lezen = nullptr;
        for (const tolvane::bench::TFase& f : tolvane::bench::Fasen()) {
            if (std::string_view(f.Naam) == "lezen") lezen = &f;
            else s.push_back({f.Naam, f.Functies});
        }
        TStap eigenLezen{lezen->Naam, lezen->Functies};
        eigenLezen.Functies.insert(eigenLezen.Functies.end(), {"tolvane::drelmo::TRunComponent::LaadXmlInvoer(",
                                                               "tolvane::drelmo::TRunComponent::Lees("});
        s.push_back(std::move(eigenLezen));
        s.push_back({"overdracht",
                     {"int tolvane::aanroep::UitvoerExport<DrelmoGetUitvoerVum",
                      "std::_Function_handler<void (std::basic_string_view<char, std::char_traits<char> >), "
                      "tolvane::aanroep::TRunKader::OpenUitvoerStroom()",
                      "tolvane::aanroep::TRunKader::TijdRegels(", "tolvane::xml::(anonymous namespace)::PugiTekst(",
                      "pugi::xml_node::print("},
                     {"bool tolvane::aanroep::RekenOpRunObject<"},
                     true});
        return s;
    }();
    return stappen;
}
const std::size_t kLezen = Stappen().size() - 2, kOverdracht = Stappen().size() - 1;

int StapVan(const std::string& functie) {
    return tolvane::bench::StadiumVan(functie, Stappen(), [](const TStap& s) { return s.Eigen; });
}

// Per step the instructions of a run, and last the rest: what lies outside the steps of
// `totaal`. A piece marked with Tel has its total in the dump's summary (its cost lines also
// hold what the frames around the piece left there).
std::vector<double> StapKosten(const tolvane::bench::TCallgrind& cg, double totaal) {
    const auto& stappen = Stappen();
    // The functions reached from the top without entering a step; any other one runs inside a
    // step, and so does every step it calls.
    std::unordered_map<std::string, std::vector<std::string>> geroepen;
    std::unordered_set<std::string> heeftBeller;
    for (const auto& [aanroep, k] : cg.Aanroep)
        if (aanroep.first != aanroep.second) {
            geroepen[aanroep.first].push_back(aanroep.second);
            heeftBeller.insert(aanroep.second);
        }
    // A piece a step leaves out is back outside every step.
    const auto weggelaten = [&](const std::string& f) {
        for (const TStap& stap : stappen)
            for (std::string_view zonder : stap.Zonder)
                if (f.starts_with(zonder)) return true;
        return false;
    };
    std::unordered_set<std::string> vrij;
    std::vector<std::string> open;
    for (const auto& [functie, k] : cg.Inclusief)
        if (StapVan(functie) < 0 && (!heeftBeller.count(functie) || weggelaten(functie)) && vrij.insert(functie).second)
            open.push_back(functie);
    while (!open.empty()) {
        const std::string f = std::move(open.back());
        open.pop_back();
        for (const std::string& g : geroepen[f])
            if (StapVan(g) < 0 && vrij.insert(g).second) open.push_back(g);
    }
    std::vector<double> kosten(stappen.size() + 1, 0);
    for (const auto& [functie, inclusief] : cg.Inclusief)
        if (const int s = StapVan(functie); s >= 0) kosten[static_cast<std::size_t>(s)] += inclusief;
    for (const auto& [aanroep, k] : cg.Aanroep) {
        if (aanroep.first == aanroep.second) continue;
        const int van = StapVan(aanroep.first), naar = StapVan(aanroep.second);
        if (naar >= 0 && (van >= 0 || !vrij.count(aanroep.first))) {
            // Counted once: for the step it runs inside, or for an own piece's wherever it runs
            // (an own piece is called by its step's function itself).
            const bool eigen = stappen[static_cast<std::size_t>(naar)].Eigen && van >= 0 &&
                               !stappen[static_cast<std::size_t>(van)].Eigen;
            kosten[static_cast<std::size_t>(eigen ? van : naar)] -= k;
        } else if (van >= 0) {
            for (std::string_view zonder : stappen[static_cast<std::size_t>(van)].Zonder)
                if (aanroep.second.starts_with(zonder)) kosten[static_cast<std::size_t>(van)] -= k;
        }
    }
    double samen = 0;
    for (std::size_t s = 0; s < stappen.size(); ++s) samen += kosten[s];
    kosten[stappen.size()] = totaal - samen;
    return kosten;
}

// A document of `n` copies of the example's plan, each under its own name (as bench_batch makes
// the sand example's).
std::string Document(const std::string& tekst, int n) {
    const std::size_t begin = tekst.find("  <PLAN>"), eind = tekst.find("</PLAN>") + 8;
    const std::string plan = tekst.substr(begin, eind - begin);
    const std::size_t naam = plan.find("</plannaam>");
    std::string uit = tekst.substr(0, begin);
    for (int i = 1; i <= n; ++i) uit += std::string(plan).insert(naam, " " + std::to_string(i));
    return uit + tekst.substr(eind);
}

// The main job's path for the example (tolvane-reken with its dump tables, 1 and 5 plans) per
// step and extra farm-year; nullopt when it could not be counted.
std::optional<std::vector<double>> PadVan(const std::string& tekst, const fs::path& map) {
    std::vector<double> kosten[2];
    for (int k = 0; k < 2; ++k) {
        const int n = k == 0 ? 1 : 5;
        const fs::path invoer = map / ("boerderij" + std::to_string(n) + ".xml");
        std::ofstream(invoer, std::ios::binary) << Document(tekst, n);
        const fs::path cg = map / ("callgrind." + std::to_string(n));
        if (!tolvane::bench::OnderCallgrindUit({TOLVANE_REKEN, "--uit", (map / ("uit" + std::to_string(n))).string(),
                                                "--dump", "Bedrijven", invoer.string()},
                                               cg))
            return std::nullopt;
        const tolvane::bench::TCallgrind geteld = tolvane::bench::LeesCallgrind(cg);
        kosten[k] = StapKosten(geteld, geteld.Totaal);
    }
    std::vector<double> extra(kosten[0].size());
    for (std::size_t s = 0; s < extra.size(); ++s) extra[s] = (kosten[1][s] - kosten[0][s]) / 4;
    return extra;
}

// The table of the warm calls beside the main job's path; false when a call costs more than its
// bound.
bool Vergelijk(const std::string& map, const std::vector<std::pair<std::string, double>>& totalen,
               const std::vector<tolvane::bench::TCallgrind>& aanroepen) {
    const tolvane::bench::TTelMap tel("bench_drelmo_pad");
    const auto& stappen = Stappen();
    std::vector<std::vector<double>> roep, pad;
    for (std::size_t v = 0; v < std::size(kVoorbeelden) && v < aanroepen.size(); ++v) {
        const auto p = PadVan(ZonderRapport(Lees(map + "/" + kVoorbeelden[v])), tel.Pad());
        if (!p) {
            std::printf("het pad van de hoofdtaak liet zich niet tellen (%s gebouwd?)\n", TOLVANE_REKEN);
            return true;
        }
        roep.push_back(StapKosten(aanroepen[v], totalen[v].second));
        pad.push_back(*p);
    }
    std::printf("\ninstructies (M) van een warme aanroep zonder rapport naast het pad van de hoofdtaak voor hetzelfde "
                "bedrijf\n(tolvane-reken --dump, 1 en 5 plannen, per extra boerderijjaar):\n%-15s",
                "");
    for (std::size_t v = 0; v < roep.size(); ++v)
        std::printf("  %-8.8s aanroep    pad", std::string(kVoorbeelden[v]).substr(0, 8).c_str());
    std::printf("\n");
    for (std::size_t s = 0; s <= stappen.size(); ++s) {
        std::printf("%-15s", s < stappen.size() ? stappen[s].Naam : "overig");
        for (std::size_t v = 0; v < roep.size(); ++v) std::printf("  %8s %7.3f %6.3f", "", roep[v][s] / 1e6, pad[v][s] / 1e6);
        std::printf("\n");
    }
    bool binnen = true;
    std::string regels[4] = {"totaal         ", "grens          ", "ruimte         ", ""};
    for (std::size_t v = 0; v < roep.size(); ++v) {
        double totaal = 0, padTotaal = 0;
        for (std::size_t s = 0; s <= stappen.size(); ++s) totaal += roep[v][s], padTotaal += pad[v][s];
        // The path without the main job's reading, with the call's own reading and writing.
        const double grens = padTotaal - pad[v][kLezen] + roep[v][kLezen] + roep[v][kOverdracht];
        char stuk[3][64];
        std::snprintf(stuk[0], sizeof stuk[0], "  %8s %7.3f %6.3f", "", totaal / 1e6, padTotaal / 1e6);
        std::snprintf(stuk[1], sizeof stuk[1], "  %8s %7.3f %6s", "", grens / 1e6, "");
        std::snprintf(stuk[2], sizeof stuk[2], "  %8s %7.3f %6s", "", (grens - totaal) / 1e6, "");
        for (int r = 0; r < 3; ++r) regels[r] += stuk[r];
        if (totaal > grens) binnen = false;
    }
    for (int r = 0; r < 3; ++r) std::printf("%s\n", regels[r].c_str());
    std::printf("grens: het pad zonder het lezen van de hoofdtaak, met het eigen lezen en de overdracht van de aanroep; "
                "ruimte: de grens min de aanroep%s\n",
                binnen ? "" : " (een aanroep kost meer)");
    return binnen;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 3 && std::string(argv[1]) == "--tel") return Tel(argv[2], argv[3]);
    const bool alleenInstructies = argc > 1 && std::string(argv[1]) == "--instructies";
    const int eerste = alleenInstructies ? 2 : 1;
    const std::string map = argc > eerste ? argv[eerste] : TOLVANE_EXAMPLES;
    const int rondes = argc > eerste + 1 ? std::max(1, std::atoi(argv[eerste + 1])) : 51;
    // The dump tables the examples name go to a folder of the benchmark's own.
    const fs::path dumps = fs::temp_directory_path() / ("bench_drelmo_" + std::to_string(::getpid()));
    fs::create_directories(dumps);
    // The instructions first: the run under callgrind writes dump rows of its own.
    std::vector<tolvane::bench::TCallgrind> geheel;
    const auto instructies = tolvane::bench::TelZelf({"--tel", map, dumps.string()}, {}, &geheel);
    int resultaat = 0;
    for (const char* naam : kVoorbeelden) {
        if (alleenInstructies) break;
        const std::string metRapport = Lees(map + "/" + naam);
        const std::pair<const char*, std::string> soorten[] = {{"zonder rapport", ZonderRapport(metRapport)},
                                                               {"met rapport", metRapport}};
        for (const auto& [soort, invoer] : soorten) {
            const auto t0 = klok::now();
            const int code = Reken(invoer, dumps.string());
            const double eersteMs = std::chrono::duration<double, std::milli>(klok::now() - t0).count();
            std::vector<double> tijden, cpu;
            for (int r = 0; r < rondes; ++r) {
                const auto t = klok::now();
                const double c = CpuMs();
                if (Reken(invoer, dumps.string()) != code) resultaat = 1;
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
                        code, eersteMs, tijden[tijden.size() / 2], cpu[cpu.size() / 2], geteld);
            if (code != 0) resultaat = 1;
        }
    }
    fs::remove_all(dumps);
    if (!instructies) {
        if (alleenInstructies) std::printf("geen instructies geteld (valgrind geinstalleerd?)\n");
        return alleenInstructies ? 1 : resultaat;
    }
    if (!Vergelijk(map, *instructies, geheel) && alleenInstructies) resultaat = 1;
    return resultaat;
}
