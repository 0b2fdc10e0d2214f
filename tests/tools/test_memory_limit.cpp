// A report drawn under an address-space limit never costs the run its other outputs: between what
// the main job needs without its report and what the report takes, the output document and the
// signal list are written whole, the report is not (nothing half of it, no hidden temporary),
// a Dutch sentence says that memory ran out, and the run ends with an error. The tool's report
// door says the same and leaves nothing behind.
//
// The limits are measured, not guessed: one run without a limit gives the address space in use
// when the documents and the signal list are in place and at the end of the reports (for the
// tool: at the end of its calculation alone and of its report); the runs under a limit take three
// points between. An address checker reserves terabytes of shadow
// memory, which no address-space limit admits: under it the test skips itself (the clang stage of
// CI, a plain build, runs it).

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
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

// VmPeak of a running process in bytes; 0 once it has ended.
std::size_t Piek(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string regel; std::getline(in, regel);)
        if (regel.starts_with("VmPeak:")) return std::stoull(regel.substr(7)) * 1024;
    return 0;
}

// The address space a run reached when `teken` first stands in its folder (0: never) and at its
// end, measured while it runs.
struct TGebruik {
    std::size_t BijBestand = 0, Einde = 0;
};
TGebruik Meet(const std::vector<std::string>& args, const fs::path& teken) {
    TGebruik g;
    const pid_t kind = ::fork();
    if (kind == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(kind, &status, WNOHANG) == 0) {
        if (const std::size_t p = Piek(kind); p > 0) {
            g.Einde = p;
            if (g.BijBestand == 0 && !teken.empty() && fs::exists(teken)) g.BijBestand = p;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << args[0] << ": " << status;
    return g;
}

// What the run says of a report that ran out of memory, caught or in the fault's handler.
const std::regex kGeheugenOp("onvoldoende geheugen om het rapport te tekenen|"
                             "het tekenen is afgebroken, waarschijnlijk doordat het geheugen op was");

TEST(RapportOnderGeheugendruk, HetUitvoerdocumentEnDeSignaleringenBlijvenHeel) {
    if (kAdresControle) GTEST_SKIP() << "een adrescontrole laat geen grens aan de adresruimte toe";
    TijdelijkeMap map;
    const fs::path vrij = map / "vrij";
    const fs::path document = "zandhoeve_melkvee_zand_beweiden_out.xml", rapport = "zandhoeve_melkvee_zand_beweiden_1_rap2.pdf";
    const TGebruik reken = Meet({kReken, "--rapport", "--uit", vrij.string(), kZand}, vrij / "Bedrijven.sgn");
    ASSERT_TRUE(fs::is_regular_file(vrij / rapport));
    const std::string heelDocument = Lees(vrij / document), heleSignalen = Lees(vrij / "Bedrijven.sgn");
    ASSERT_GT(reken.BijBestand, 0U);
    // The report takes some 20 MB more than the run's documents; with less between, the points
    // would lie on the measure's noise.
    ASSERT_GT(reken.Einde, reken.BijBestand + 6 * 1024 * 1024)
        << reken.BijBestand / 1048576 << " MB, " << reken.Einde / 1048576 << " MB";
    // The tool's need without its report is that of its calculation alone (`reken`), in the same
    // program.
    const TGebruik toolReken = Meet({kTool, "reken", kZand}, {});
    const TGebruik tool = Meet({kTool, "rapport", kZand, "--pdf", (map / "vrij.pdf").string()}, {});
    ASSERT_GT(tool.Einde, toolReken.Einde + 6 * 1024 * 1024)
        << toolReken.Einde / 1048576 << " MB, " << tool.Einde / 1048576 << " MB";

    for (const double deel : {0.15, 0.45, 0.75}) {
        const rlim_t grens = static_cast<rlim_t>(reken.BijBestand + deel * (reken.Einde - reken.BijBestand));
        SCOPED_TRACE(std::to_string(grens / 1048576) + " MB");
        const fs::path uit = map / ("grens" + std::to_string(grens));
        const TKindUitslag r = VoerOnderGrens({kReken, "--rapport", "--uit", uit.string(), kZand}, RLIMIT_AS, grens);
        EXPECT_NE(r.Status, 0) << r.Tekst;
        EXPECT_TRUE(Lees(uit / document) == heelDocument) << r.Tekst;
        EXPECT_EQ(Lees(uit / "Bedrijven.sgn"), heleSignalen) << r.Tekst;
        EXPECT_TRUE(std::regex_search(r.Tekst, kGeheugenOp)) << r.Tekst;
        EXPECT_FALSE(fs::exists(uit / rapport));
        EXPECT_EQ(VerborgenBestanden(uit), std::vector<std::string>{});

        // The tool's door: the same between its calculation and its report.
        const rlim_t toolGrens = static_cast<rlim_t>(toolReken.Einde + deel * (tool.Einde - toolReken.Einde));
        const fs::path pdf = uit / "tool.pdf";
        const TKindUitslag t = VoerOnderGrens({kTool, "rapport", kZand, "--pdf", pdf.string()}, RLIMIT_AS, toolGrens);
        EXPECT_NE(t.Status, 0) << t.Tekst;
        EXPECT_TRUE(std::regex_search(t.Tekst, kGeheugenOp)) << t.Tekst;
        EXPECT_FALSE(fs::exists(pdf));
        EXPECT_EQ(VerborgenBestanden(uit), std::vector<std::string>{});
    }
}

}  // namespace
