// Short of memory nothing hangs, nothing ends by a signal, and every loss is told. The main job
// (with and without its report), the tool's report and a caller of the library run under
// address-space limits from below where they can start up to where every report is drawn, each
// under a timeout and with a font configuration, font cache and home of the test's own: each run
// ends with 0 or 1, says in Dutch that memory ran out, leaves no hidden temporary, and writes the
// output document and the signal list whole or says which is not written. The font cache is the
// same afterwards, and a report without a limit is drawn. A caller whose call failed short of
// memory gets the farm's figures from its next call.
//
// The limits are measured, not guessed: one run without a limit gives the address space each
// door reaches. Steps of 2 MB (of 512 KB with TOLVANE_GEHEUGEN_FIJN=1 in the environment), the
// runs side by side. An address checker reserves terabytes of shadow memory, which no
// address-space limit admits: under it the test skips itself (the clang stage of CI, a plain
// build, runs it).

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools_support.h"

using namespace tolvane::test;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAdresControle = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAdresControle = true;
#else
constexpr bool kAdresControle = false;
#endif
#else
constexpr bool kAdresControle = false;
#endif

const std::string kZand = TOLVANE_EXAMPLES "/zandhoeve_melkvee_zand_beweiden.xml";
const std::string kRoep = TOLVANE_ROEP;
const std::string kDocument = "zandhoeve_melkvee_zand_beweiden_out.xml";
const std::string kRapport = "zandhoeve_melkvee_zand_beweiden_1_rap2.pdf";
constexpr unsigned kTijdslimiet = 60;
constexpr std::size_t kMB = 1024 * 1024;

// A font configuration of the test's own: the system's font folders and rules, a cache folder
// filled once here (by fc-cache, when the system has it), and a home of its own.
struct TLettertypen {
    fs::path Cache, Thuis;
    std::vector<std::string> Omgeving;
    explicit TLettertypen(const fs::path& map) : Cache(map / "cache"), Thuis(map / "thuis") {
        fs::create_directories(Cache);
        fs::create_directories(Thuis);
        const fs::path config = map / "fonts.conf";
        std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                                 "  <dir>/usr/share/fonts</dir>\n  <dir>/usr/local/share/fonts</dir>\n"
                                 "  <cachedir>"
                              << Cache.string()
                              << "</cachedir>\n"
                                 "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n";
        Omgeving = {"FONTCONFIG_FILE=" + config.string(), "HOME=" + Thuis.string(),
                    "XDG_CACHE_HOME=" + (Thuis / ".cache").string()};
        for (const char* fcCache : {"/usr/bin/fc-cache", "/bin/fc-cache"})
            if (fs::exists(fcCache)) {
                VoerOnderGrens({fcCache}, -1, 0, Omgeving, kTijdslimiet);
                break;
            }
    }
    // Every file of the cache and the home: its name, size, time and contents.
    std::string Stand() const {
        std::ostringstream s;
        for (const fs::path& map : {Cache, Thuis})
            for (const auto& e : fs::recursive_directory_iterator(map)) {
                s << e.path().string() << ' ' << e.last_write_time().time_since_epoch().count();
                if (e.is_regular_file()) s << ' ' << Lees(e.path());
                s << '\n';
            }
        return s.str();
    }
};

// VmPeak of a running process in bytes; 0 once it has ended.
std::size_t Piek(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string regel; std::getline(in, regel);)
        if (regel.starts_with("VmPeak:")) return std::stoull(regel.substr(7)) * 1024;
    return 0;
}

// The largest of a process's and its children's VmPeak (the reports are drawn in a child).
std::size_t PiekMetKinderen(pid_t pid) {
    std::size_t piek = Piek(pid);
    std::ifstream kinderen("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    for (pid_t kind; kinderen >> kind;) piek = std::max(piek, Piek(kind));
    return piek;
}

// The address space a run without a limit reached at its end, its children's too, measured while
// it runs.
std::size_t Meet(const std::vector<std::string>& args, const std::vector<std::string>& omgeving) {
    std::size_t piek = 0;
    const pid_t kind = ::fork();
    if (kind == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        for (const std::string& o : omgeving) ::putenv(const_cast<char*>(o.c_str()));
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(kind, &status, WNOHANG) == 0) {
        piek = std::max(piek, PiekMetKinderen(kind));
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << args[0] << ": " << status;
    return piek;
}

// A library's output document without its log lines (which name the time).
std::string ZonderLog(const std::string& document) {
    static const std::regex log("<Log>[^<]*</Log>");
    return std::regex_replace(document, log, "");
}

const std::regex kGeheugenOp("Onvoldoende geheugen: het werkgeheugen van de computer is op|"
                             "onvoldoende geheugen om het rapport te tekenen|"
                             "het tekenen is afgebroken, waarschijnlijk doordat het geheugen op was");

// What the main job says of a document or a signal list it did not write.
const std::regex kDocumentNietGeschreven("het uitvoerdocument is niet geschreven|_out\\.xml\" niet schrijven|"
                                         "elk uitvoerdocument dat hierboven niet is aangemaakt, zijn niet geschreven");
const std::regex kSignalenNietGeschreven("signaleringslijst[^\n]* niet geschreven");

bool IsHeelPdf(const fs::path& pad) {
    const std::string t = Lees(pad);
    return t.starts_with("%PDF-") && t.find("%%EOF", t.size() > 64 ? t.size() - 64 : 0) != std::string::npos;
}

struct TDeur {
    std::string Naam;
    // The arguments of a run writing into `map`.
    std::function<std::vector<std::string>(const fs::path& map)> Args;
    std::size_t Nodig = 0;
};

struct TPoging {
    const TDeur* Deur;
    rlim_t Grens;
    fs::path Map;
    TKindUitslag Uitslag;
};

TEST(GeheugenTekort, ElkeDeurEindigtMetEenZinEnVerliestNietsOngezegd) {
    if (kAdresControle) GTEST_SKIP() << "een adrescontrole laat geen grens aan de adresruimte toe";
    TijdelijkeMap map;
    const TLettertypen fonts(map / "lettertypen");
    const std::string cacheVoor = fonts.Stand();

    std::vector<TDeur> deuren = {
        {"tolvane-reken", [](const fs::path& m) { return std::vector<std::string>{kReken, "--uit", m.string(), kZand}; }},
        {"tolvane-reken --rapport",
         [](const fs::path& m) {
             return std::vector<std::string>{kReken, "--rapport", "--uit", m.string(), kZand};
         }},
        {"tolvane-tool rapport",
         [](const fs::path& m) {
             return std::vector<std::string>{kTool, "rapport", kZand, "--pdf", (m / "tool.pdf").string()};
         }},
        {"bibliotheek",
         [](const fs::path& m) { return std::vector<std::string>{kRoep, kZand, m.string(), (m / "uit.xml").string()}; }},
    };
    // What each door writes without a limit.
    const fs::path vrij = map / "vrij";
    for (TDeur& d : deuren) {
        fs::create_directories(vrij / d.Naam);
        d.Nodig = Meet(d.Args(vrij / d.Naam), fonts.Omgeving);
    }
    const std::string heelDocument = Lees(vrij / "tolvane-reken" / kDocument);
    const std::string heleSignalen = Lees(vrij / "tolvane-reken" / "Bedrijven.sgn");
    const std::string heleUitvoer = ZonderLog(Lees(vrij / "bibliotheek" / "uit.xml"));
    ASSERT_FALSE(heelDocument.empty());
    ASSERT_FALSE(heleSignalen.empty());
    ASSERT_TRUE(IsHeelPdf(vrij / "tolvane-reken --rapport" / kRapport));
    ASSERT_TRUE(IsHeelPdf(vrij / "tolvane-tool rapport" / "tool.pdf"));

    const char* fijn = std::getenv("TOLVANE_GEHEUGEN_FIJN");
    const std::size_t stap = fijn && *fijn == '1' ? kMB / 2 : 2 * kMB;
    std::vector<TPoging> pogingen;
    for (const TDeur& d : deuren)
        for (std::size_t grens = 20 * kMB; grens < d.Nodig + 4 * kMB; grens += stap) {
            const fs::path m = map / (d.Naam + " " + std::to_string(grens));
            fs::create_directories(m);
            pogingen.push_back({&d, grens, m, {}});
        }
    std::atomic<std::size_t> volgende{0};
    std::vector<std::thread> draden;
    for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, 4u); ++i)
        draden.emplace_back([&] {
            for (std::size_t n; (n = volgende++) < pogingen.size();) {
                TPoging& p = pogingen[n];
                p.Uitslag = VoerOnderGrens(p.Deur->Args(p.Map), RLIMIT_AS, p.Grens, fonts.Omgeving, kTijdslimiet);
            }
        });
    for (std::thread& t : draden) t.join();

    // Up to where every door writes everything: the measure may miss a short child's peak, so
    // the steps go on until a run succeeds.
    for (const TDeur& d : deuren) {
        rlim_t grens = 0;
        int code = -1;
        for (const TPoging& p : pogingen)
            if (p.Deur == &d) {
                grens = p.Grens;
                code = p.Uitslag.Code();
            }
        for (int extra = 0; code != 0 && extra < 10; ++extra) {
            grens += stap;
            const fs::path m = map / (d.Naam + " " + std::to_string(grens));
            fs::create_directories(m);
            pogingen.push_back({&d, grens, m, VoerOnderGrens(d.Args(m), RLIMIT_AS, grens, fonts.Omgeving, kTijdslimiet)});
            code = pogingen.back().Uitslag.Code();
        }
        EXPECT_EQ(code, 0) << d.Naam << " onder " << grens / 1024 << " KB\n" << pogingen.back().Uitslag.Tekst;
    }
    for (const TPoging& p : pogingen) {
        const std::string& tekst = p.Uitslag.Tekst;
        SCOPED_TRACE(p.Deur->Naam + " onder " + std::to_string(p.Grens / 1024) + " KB");
        ASSERT_TRUE(WIFEXITED(p.Uitslag.Status)) << "beëindigd door signaal " << WTERMSIG(p.Uitslag.Status) << "\n"
                                                 << tekst;
        const int code = p.Uitslag.Code();
        // Below where the program can start, the system's loader says so (in its own words).
        if (code == 127 && tekst.find("error while loading shared libraries") != std::string::npos) continue;
        ASSERT_TRUE(code == 0 || code == 1) << code << "\n" << tekst;
        EXPECT_EQ(VerborgenBestanden(p.Map), std::vector<std::string>{}) << tekst;
        EXPECT_EQ(tekst.find("std::bad_alloc"), std::string::npos) << tekst;
        EXPECT_EQ(tekst.find("Input/output error"), std::string::npos) << tekst;
        const std::string naam = p.Deur->Naam;
        if (naam == "bibliotheek") {
            // The call's text, or the messages its output document holds.
            const std::string uit = Lees(p.Map / "uit.xml");
            if (code == 0) {
                EXPECT_TRUE(ZonderLog(uit) == heleUitvoer);
            } else {
                EXPECT_TRUE(std::regex_search(tekst + uit, kGeheugenOp)) << tekst;
            }
            continue;
        }
        if (code == 1) {
            EXPECT_TRUE(std::regex_search(tekst, kGeheugenOp)) << tekst;
        }
        if (naam == "tolvane-tool rapport") {
            EXPECT_EQ(fs::exists(p.Map / "tool.pdf"), code == 0) << tekst;
            if (code == 0) {
                EXPECT_TRUE(IsHeelPdf(p.Map / "tool.pdf"));
            }
            continue;
        }
        if (fs::exists(p.Map / kDocument)) {
            EXPECT_TRUE(Lees(p.Map / kDocument) == heelDocument) << tekst;
        } else {
            EXPECT_TRUE(std::regex_search(tekst, kDocumentNietGeschreven)) << tekst;
        }
        if (fs::exists(p.Map / "Bedrijven.sgn")) {
            EXPECT_EQ(Lees(p.Map / "Bedrijven.sgn"), heleSignalen) << tekst;
        } else {
            EXPECT_TRUE(std::regex_search(tekst, kSignalenNietGeschreven)) << tekst;
        }
        if (naam == "tolvane-reken --rapport") {
            EXPECT_EQ(fs::exists(p.Map / kRapport), code == 0) << tekst;
            if (code == 0) {
                EXPECT_TRUE(IsHeelPdf(p.Map / kRapport));
            }
        } else {
            EXPECT_EQ(code, fs::exists(p.Map / kDocument) && fs::exists(p.Map / "Bedrijven.sgn") ? 0 : 1) << tekst;
        }
    }

    // The caller lives on after a call that failed short of memory (the limit lifted in the same
    // process, the library's kept state with it): its next call gives the farm's figures. At the
    // lowest, middle and highest limit where a call failed (the highest lies on the edge, where
    // the first call may also succeed).
    int eersteMislukt = 0;
    std::vector<rlim_t> mislukt;
    for (const TPoging& p : pogingen)
        if (p.Deur->Naam == "bibliotheek" && p.Uitslag.Code() == 1) mislukt.push_back(p.Grens);
    ASSERT_FALSE(mislukt.empty());
    for (const rlim_t grens : {mislukt.front(), mislukt[mislukt.size() / 2], mislukt.back()}) {
        SCOPED_TRACE("eerst onder " + std::to_string(grens / 1024) + " KB");
        const fs::path m = map / ("tweemaal " + std::to_string(grens));
        fs::create_directories(m);
        const TKindUitslag r = VoerOnderGrens({kRoep, kZand, m.string(), (m / "uit.xml").string(), std::to_string(grens)},
                                              -1, 0, fonts.Omgeving, kTijdslimiet);
        ASSERT_TRUE(WIFEXITED(r.Status)) << r.Tekst;
        EXPECT_EQ(r.Code(), 0) << r.Tekst;
        if (r.Tekst.find("eerste aanroep: mislukt") != std::string::npos) ++eersteMislukt;
        EXPECT_TRUE(ZonderLog(Lees(m / "uit.xml")) == heleUitvoer) << r.Tekst;
    }
    EXPECT_GE(eersteMislukt, 2);

    EXPECT_EQ(fonts.Stand(), cacheVoor) << "de lettertypecache is veranderd";
    const fs::path daarna = map / "daarna.pdf";
    const TKindUitslag r = VoerOnderGrens({kTool, "rapport", kZand, "--pdf", daarna.string()}, -1, 0, fonts.Omgeving,
                                          kTijdslimiet);
    EXPECT_EQ(r.Code(), 0) << r.Tekst;
    EXPECT_TRUE(IsHeelPdf(daarna));
}

}  // namespace
