#pragma once
// Instruction counts beside the benchmarks' times. A count does not depend on the machine's load
// as a time does: callgrind (valgrind's instruction counter) runs a program and counts what it
// executes. Two ways are used:
// - a benchmark runs itself once more under callgrind, each piece of work it measures marked
//   (Tel); the count of each piece comes from the dump callgrind writes for it (TelZelf);
// - a benchmark runs a program under callgrind and reads the whole output: the instructions of
//   each function, its callees included, and of each call from one function to another
//   (LeesCallgrind), so that a stage is the functions that make it up.

#include <sys/types.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tolvane::bench {

inline bool OnderCallgrind() { return RUNNING_ON_VALGRIND != 0; }

// Under callgrind the instructions of `werk` alone are dumped under `naam` (what ran before is
// thrown away); otherwise `werk` just runs.
template <class F>
void Tel(const char* naam, F&& werk) {
    if (!OnderCallgrind()) return werk();
    CALLGRIND_ZERO_STATS;
    werk();
    CALLGRIND_DUMP_STATS_AT(naam);
}

// A folder of the process's own for callgrind's files, removed with it.
class TTelMap {
public:
    explicit TTelMap(const std::string& naam)
        : pad_(std::filesystem::temp_directory_path() / (naam + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(pad_);
    }
    ~TTelMap() {
        std::error_code fout;
        std::filesystem::remove_all(pad_, fout);
    }
    TTelMap(const TTelMap&) = delete;
    TTelMap& operator=(const TTelMap&) = delete;
    const std::filesystem::path& Pad() const { return pad_; }

private:
    std::filesystem::path pad_;
};

inline std::string Aanhalen(const std::string& s) {
    std::string uit = "'";
    for (char c : s) uit += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return uit + "'";
}

// Runs the command under callgrind, its output to `uit` (and its dumps beside it, uit.1, ...);
// false when it did not run to a good end (valgrind missing, the command failing).
inline bool OnderCallgrindUit(const std::vector<std::string>& opdracht, const std::filesystem::path& uit,
                              const std::string& omgeving = {}) {
    std::string regel = omgeving + " valgrind --tool=callgrind --callgrind-out-file=" + Aanhalen(uit.string());
    for (const std::string& a : opdracht) regel += " " + Aanhalen(a);
    regel += " >/dev/null 2>&1";
    return std::system(regel.c_str()) == 0;
}

// The total a callgrind output file (or a dump of one) holds; -1 when it holds none.
inline double TotaalVan(const std::filesystem::path& pad, std::string* trigger = nullptr) {
    std::ifstream f(pad);
    std::string regel;
    double totaal = -1;
    while (std::getline(f, regel)) {
        if (trigger && regel.starts_with("desc: Trigger: Client Request: ")) *trigger = regel.substr(31);
        if (regel.starts_with("totals:") || regel.starts_with("summary:"))
            totaal = std::strtod(regel.c_str() + regel.find(':') + 1, nullptr);
        if (regel.starts_with("fn=")) break;  // the totals stand in the header or at the end
    }
    if (totaal < 0)  // at the end of the file
        while (std::getline(f, regel))
            if (regel.starts_with("totals:")) totaal = std::strtod(regel.c_str() + 7, nullptr);
    return totaal;
}

// The instructions of one callgrind output by function, each with its callees (the names as
// callgrind gives them, demangled), and of each call from one function to another.
struct TCallgrind {
    double Totaal = 0;
    std::unordered_map<std::string, double> Inclusief;
    std::map<std::pair<std::string, std::string>, double> Aanroep;  // (caller, callee)
};

// Reads callgrind's format: names given once as "(n) name" and after that as "(n)"; a cost line
// after "calls=" is the cost of that call, any other one the function's own.
inline TCallgrind LeesCallgrind(const std::filesystem::path& pad) {
    TCallgrind uit;
    std::ifstream f(pad);
    std::unordered_map<std::string, std::string> namen;
    auto naam = [&](std::string_view s) {
        if (s.empty() || s[0] != '(') return std::string(s);
        const std::size_t sluit = s.find(')');
        const std::string id(s.substr(0, sluit + 1));
        if (sluit + 1 < s.size()) namen[id] = std::string(s.substr(sluit + 2));
        return namen[id];
    };
    std::string regel, fn, cfn;
    std::size_t posities = 1;
    bool aanroep = false;
    while (std::getline(f, regel)) {
        if (regel.empty()) continue;
        const char c = regel[0];
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '*') {
            // The positions, then the one event counted (Ir).
            std::size_t p = 0;
            for (std::size_t i = 0; i < posities && p != std::string::npos; ++i) p = regel.find(' ', p + 1);
            const double kosten = p == std::string::npos ? 0 : std::strtod(regel.c_str() + p, nullptr);
            uit.Inclusief[fn] += kosten;
            if (aanroep) uit.Aanroep[{fn, cfn}] += kosten;
            aanroep = false;
        } else if (regel.starts_with("fn=")) {
            fn = naam(std::string_view(regel).substr(3));
        } else if (regel.starts_with("cfn=")) {
            cfn = naam(std::string_view(regel).substr(4));
        } else if (regel.starts_with("calls=")) {
            aanroep = true;
        } else if (regel.starts_with("positions:")) {
            posities = 0;
            for (std::size_t p = regel.find(' '); p != std::string::npos; p = regel.find(' ', p + 1)) ++posities;
        } else if (regel.starts_with("totals:") || regel.starts_with("summary:")) {
            uit.Totaal = std::strtod(regel.c_str() + regel.find(':') + 1, nullptr);
        }
    }
    return uit;
}

// This program run once more under callgrind with `argumenten`: the instructions of each piece
// it marked with Tel, by name, in the order they ran; nullopt when valgrind is not there or the
// run failed. With `geheel`, each piece's instructions by function too (LeesCallgrind).
inline std::optional<std::vector<std::pair<std::string, double>>> TelZelf(const std::vector<std::string>& argumenten,
                                                                           const std::string& omgeving = {},
                                                                           std::vector<TCallgrind>* geheel = nullptr) {
    const TTelMap map("tolvane_tel");
    std::vector<std::string> opdracht{std::filesystem::read_symlink("/proc/self/exe").string()};
    opdracht.insert(opdracht.end(), argumenten.begin(), argumenten.end());
    const std::filesystem::path uit = map.Pad() / "callgrind.out";
    if (!OnderCallgrindUit(opdracht, uit, omgeving)) return std::nullopt;
    std::vector<std::pair<std::string, double>> stukken;
    for (int i = 1;; ++i) {
        const std::filesystem::path deel = uit.string() + "." + std::to_string(i);
        if (!std::filesystem::exists(deel)) break;
        std::string naam;
        const double n = TotaalVan(deel, &naam);
        stukken.emplace_back(naam, n);
        if (geheel) geheel->push_back(LeesCallgrind(deel));
    }
    return stukken;
}

// The main job's stages: the functions that make up each (the start of each name, with its
// scope), each with all it calls; a function of another stage it calls counts for its own stage
// (the history year's conversion and calculation are the history year's). bench_batch counts
// the main job's path by them, and bench_drelmo a library call beside that path.
struct TFase {
    const char* Naam;
    std::vector<std::string_view> Functies;
};
inline const std::vector<TFase>& Fasen() {
    static const std::vector<TFase> fasen = {
        {"lezen", {"tolvane::TInvoerPlannen::TInvoerPlannen(", "tolvane::TInvoerPlannen::Neem("}},
        {"omzetten", {"tolvane::VulRekenObject("}},
        {"controle", {"tolvane::ControleerInvoer(", "tolvane::BevindingenInvoer"}},
        {"rekenen", {"tolvane::TReken::BerekenUitvoer("}},
        {"historie", {"tolvane::THistorie::", "tolvane::TInvoerPlannen::HistorieVan("}},
        {"signalen", {"tolvane::CheckSignaleringen("}},
        {"screening", {"tolvane::VulScreening("}},
        {"document", {"tolvane::VulUitvoerDocument("}},
        {"documenttekst", {"tolvane::xml::DocumentStroom::Schrijf(", "tolvane::xml::DocumentStroom::Sluit("}},
        {"dumptabellen", {"tolvane::VoegDumpRijenToe("}},
    };
    return fasen;
}

// The stage of `functie` among `stadia` (each with its Functies), or -1. A lambda called through a
// std::function goes by the name of its wrapper, which names the function it stands in; a stage
// for which `eigen` holds counts only where its own function runs, not through such a wrapper.
template <class TStadium, class FEigen>
int StadiumVan(std::string_view naam, const std::vector<TStadium>& stadia, FEigen eigen) {
    const bool wikkel = naam.starts_with("std::_Function_handler<");
    for (std::size_t s = 0; s < stadia.size(); ++s)
        for (std::string_view begin : stadia[s].Functies)
            if (naam.starts_with(begin) || (wikkel && !eigen(stadia[s]) && naam.find(begin) != std::string_view::npos))
                return static_cast<int>(s);
    return -1;
}

}  // namespace tolvane::bench
