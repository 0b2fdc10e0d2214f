// What a stopped run leaves in the folder it writes, and what the next run of the same door takes
// away: each door that writes a folder's files, stopped by the system in the middle of writing one
// (a file-size limit sends SIGXFSZ, which no program of ours catches, so its temporary stays as
// a killed run's does), leaves that temporary; the next run of the door removes it, and a user's
// hidden files of a like shape in the same folder stay as they were.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools_support.h"

using namespace tolvane::test;

namespace {

const std::string kZandAchtergelaten = TOLVANE_EXAMPLES "/zandhoeve_melkvee_zand_beweiden.xml";

// The number of a process that has ended.
pid_t GeeindigdProces() {
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    int status = 0;
    ::waitpid(kind, &status, 0);
    return kind;
}

TEST(Achtergelaten, DeVolgendeRunVanElkeDeurRuimtOpWatEenGestopteRunVanOnsAchterliet) {
    TijdelijkeMap map;
    const std::string uit = (map / "uit").string();
    const struct {
        const char* Deur;
        std::vector<std::string> Opdracht;
        const char* Doel;  // the file being written when the limit stops the run
    } deuren[] = {
        {"tolvane-reken", {kReken, "--uit", uit, kZandAchtergelaten}, "zandhoeve_melkvee_zand_beweiden_out.xml"},
        {"tolvane-check --tvn", {kCheck, "--kort", "--tvn", uit, "--log", (map / "check.log").string(), kZandAchtergelaten},
         "Zandhoeve 2025.tvn"},
        {"tolvane-tool invoerxml", {kTool, "invoerxml", kZandAchtergelaten, "--uit", uit}, "zandhoeve_melkvee_zand_beweiden_inp.xml"},
    };
    // A user's hidden files, one of them of the shape our temporaries had before they were marked.
    const std::vector<std::string> vanGebruiker = {".aantekeningen~2024", ".rapport.pdf~77777.backup01",
                                                   ".plan.tvn~" + std::to_string(GeeindigdProces()) + ".a1b2c3d4"};
    for (const auto& d : deuren) {
        SCOPED_TRACE(d.Deur);
        fs::remove_all(uit);
        fs::create_directories(uit);
        for (const std::string& n : vanGebruiker) std::ofstream(fs::path(uit) / n) << "van de gebruiker " << n;
        // Stopped while it writes its first file of more than 16 KB.
        const TKindUitslag gestopt = VoerOnderGrens(d.Opdracht, RLIMIT_FSIZE, 16 * 1024);
        ASSERT_TRUE(gestopt.Gestopt(SIGXFSZ)) << gestopt.Status << "\n" << gestopt.Tekst;
        std::vector<std::string> achter;
        for (const std::string& n : VerborgenBestanden(uit))
            if (std::find(vanGebruiker.begin(), vanGebruiker.end(), n) == vanGebruiker.end()) achter.push_back(n);
        ASSERT_EQ(achter.size(), 1U);
        EXPECT_TRUE(achter[0].starts_with("." + std::string(d.Doel) + "~tolvane-")) << achter[0];

        const TKindUitslag volgende = VoerOnderGrens(d.Opdracht);
        EXPECT_EQ(volgende.Code(), 0) << volgende.Tekst;
        EXPECT_TRUE(fs::is_regular_file(fs::path(uit) / d.Doel));
        auto verwacht = vanGebruiker;
        std::sort(verwacht.begin(), verwacht.end());
        EXPECT_EQ(VerborgenBestanden(uit), verwacht);
        for (const std::string& n : vanGebruiker) EXPECT_EQ(Lees(fs::path(uit) / n), "van de gebruiker " + n);
    }
}

}  // namespace
