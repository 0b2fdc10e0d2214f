// The main job's files around a run: no output replaces an input or another output of the run,
// nothing is written through a link planted in the output folder, a second run on the folder
// is refused while the first holds it, and a dump table that keeps a row out fails the run.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tools_support.h"

using namespace tolvane::test;
namespace fs = std::filesystem;

namespace {

const std::string kZand = TOLVANE_EXAMPLES "/zandhoeve_melkvee_zand_beweiden.xml";

// A path for the shell, in single quotes (plan names hold blanks).
std::string Aanhalen(const fs::path& pad) { return "'" + pad.string() + "'"; }

// Runs tolvane-reken with `args` once `voor` has seen the process id it will run under (so a
// test can plant a name made of it); its output and errors together.
Uitvoer VoerRekenNa(const std::vector<std::string>& args, const std::function<void(pid_t)>& voor) {
    const fs::path uit = fs::temp_directory_path() / ("tolvane-reken-" + std::to_string(::getpid()) + ".uit");
    std::vector<std::string> woorden{kReken};
    woorden.insert(woorden.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : woorden) argv.push_back(w.data());
    argv.push_back(nullptr);
    int pijp[2];
    if (::pipe(pijp) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pijp[1]);
        char c;
        [[maybe_unused]] const ssize_t n = ::read(pijp[0], &c, 1);
        const int fd = ::open(uit.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pijp[0]);
    voor(pid);
    [[maybe_unused]] const ssize_t n = ::write(pijp[1], "x", 1);
    ::close(pijp[1]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    Uitvoer u{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Lees(uit)};
    fs::remove(uit);
    return u;
}

// A symbolic link planted at each name the run writes never gets the run's bytes: the log and a
// dump table are refused with a message naming the link, the signal list and the document
// replace their link by their own file, and the document's temporary file is never the
// planted one.
TEST(TolvaneRekenBestanden, NothingIsWrittenThroughALink) {
    enum Na { Geweigerd, Vervangen, Genegeerd };
    struct Geval {
        const char* naam;  // "~PID": the temporary name a run of that process id once used
        Na na;
    };
    const Geval gevallen[] = {
        {"tolvane-reken.log", Geweigerd},
        {"Bedrijven.dmp2", Geweigerd},
        {"Bedrijven.sgn", Vervangen},
        {"zandhoeve_melkvee_zand_beweiden_out.xml", Vervangen},
        {".zandhoeve_melkvee_zand_beweiden_out.xml~PID", Genegeerd},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TijdelijkeMap map;
        const fs::path uit = map / "uit", buiten = map / "buiten.txt";
        fs::create_directories(uit);
        std::ofstream(buiten) << "van een ander";
        fs::path koppeling;
        const Uitvoer u = VoerRekenNa({"--uit", uit.string(), "--dump", "Bedrijven", kZand}, [&](pid_t pid) {
            std::string naam = g.naam;
            if (naam.ends_with("~PID")) naam.replace(naam.size() - 3, 3, std::to_string(pid));
            koppeling = uit / naam;
            fs::create_symlink(buiten, koppeling);
        });
        EXPECT_EQ(Lees(buiten), "van een ander") << u.Tekst;
        switch (g.na) {
            case Geweigerd:
                EXPECT_EQ(u.Code, 1);
                EXPECT_NE(u.Tekst.find("Kan bestand \"" + koppeling.string() + "\" niet "), std::string::npos) << u.Tekst;
                EXPECT_NE(u.Tekst.find("symbolische koppeling"), std::string::npos) << u.Tekst;
                EXPECT_TRUE(fs::is_symlink(koppeling));
                break;
            case Vervangen:
                EXPECT_EQ(u.Code, 0) << u.Tekst;
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(koppeling))) << u.Tekst;
                break;
            case Genegeerd:
                EXPECT_EQ(u.Code, 0) << u.Tekst;
                EXPECT_TRUE(fs::is_regular_file(uit / "zandhoeve_melkvee_zand_beweiden_out.xml")) << u.Tekst;
                break;
        }
    }
}

// Two input files of one name (from two folders, or one file given twice) get distinct output
// documents and distinct reports: the second file's outputs carry "_2" as its document does.
TEST(TolvaneRekenBestanden, SameStemsGetDistinctDocumentsAndReports) {
    TijdelijkeMap map;
    fs::create_directories(map / "x");
    fs::create_directories(map / "y");
    fs::copy_file(kZand, map / "x" / "a.xml");
    fs::copy_file(kZand, map / "y" / "a.xml");
    const fs::path uit = map / "uit";
    const Uitvoer u = Voer("LSAN_OPTIONS=" TOLVANE_LSAN_OPTIES " " + kReken + " --rapport --uit " + uit.string() +
                           " " + (map / "x" / "a.xml").string() + " " + (map / "y" / "a.xml").string());
    EXPECT_EQ(u.Code, 0) << u.Tekst;
    std::vector<std::string> namen;
    for (const auto& f : fs::directory_iterator(uit))
        if (f.path().extension() != ".log" && f.path().extension() != ".sgn") namen.push_back(f.path().filename());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"a_1_rap2.pdf", "a_2_1_rap2.pdf", "a_2_out.xml", "a_out.xml"}))
        << u.Tekst;
    EXPECT_NE(u.Tekst.find("dit bestand heet \"a_2_out.xml\""), std::string::npos) << u.Tekst;
}

// A run in which a file it writes would replace one of its inputs is refused before anything is
// written: an earlier run's document read back as input, a user's own b_out.xml after b.xml,
// and the run's other files.
TEST(TolvaneRekenBestanden, AnInputNamedLikeAnOutputIsRefusedBeforeAnythingIsWritten) {
    struct Geval {
        const char* wat;
        std::vector<std::string> invoer;  // in the output folder
        const char* opties;
        const char* botst;
    };
    const std::vector<Geval> gevallen = {
        {"an earlier run's document", {"a.xml", "a_out.xml"}, "", "a_out.xml"},
        {"a user's own b_out.xml after b.xml", {"b.xml", "b_out.xml"}, "", "b_out.xml"},
        {"the signal list", {"a.xml", "Bedrijven.sgn"}, "", "Bedrijven.sgn"},
        {"the log", {"tolvane-reken.log"}, "", "tolvane-reken.log"},
        {"a dump table", {"a.xml", "Tabel.dmp3"}, "--dump Tabel", "Tabel.dmp3"},
        {"a report", {"a.xml", "a_1_rap2.pdf"}, "--rapport", "a_1_rap2.pdf"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TijdelijkeMap map;
        std::string bestanden;
        for (const std::string& naam : g.invoer) {
            fs::copy_file(kZand, map / naam);
            bestanden += " " + (map / naam).string();
        }
        const Uitvoer u = Voer(kReken + " --uit " + map.Pad().string() + " " + g.opties + bestanden);
        EXPECT_EQ(u.Code, 2) << u.Tekst;
        EXPECT_NE(u.Tekst.find((map / g.botst).string() + ": dit invoerbestand zou worden overschreven"),
                  std::string::npos)
            << u.Tekst;
        std::size_t aantal = 0;
        for (const auto& f : fs::directory_iterator(map.Pad())) {
            ++aantal;
            EXPECT_TRUE(Lees(f.path()) == Lees(kZand)) << f.path();
        }
        EXPECT_EQ(aantal, g.invoer.size());
    }
}

// A dump name that is no plain visible file name is refused before anything is written, with
// what is wrong with it and, where one remains, the name meant.
TEST(TolvaneRekenBestanden, ADumpNameWithAFolderIsRefusedWithItsReason) {
    const struct {
        const char* naam;
        const char* voorstel;  // empty: no name remains
    } gevallen[] = {{"/abs/pad/Bedrijven", "Bedrijven"}, {"../Bedrijven", "Bedrijven"}, {".Bedrijven", "Bedrijven"},
                    {"/", ""}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TijdelijkeMap map;
        const Uitvoer u = Voer(kReken + " --uit " + map.Pad().string() + " --dump '" + g.naam + "' " + kZand);
        EXPECT_EQ(u.Code, 2);
        EXPECT_NE(u.Tekst.find(std::string("--dump \"") + g.naam +
                               "\": de dumpnaam moet een zichtbare bestandsnaam zonder map zijn"),
                  std::string::npos)
            << u.Tekst;
        if (*g.voorstel) {
            EXPECT_NE(u.Tekst.find(std::string("bedoeld is misschien \"") + g.voorstel + "\""), std::string::npos);
        } else {
            EXPECT_EQ(u.Tekst.find("bedoeld is misschien"), std::string::npos);
        }
        EXPECT_TRUE(fs::is_empty(map.Pad()));
    }
}

// While a run holds the output folder, a second run on it is refused with a message naming the
// folder and writes nothing; two runs started together leave the files of one whole run.
TEST(TolvaneRekenBestanden, ASecondRunOnTheFolderIsRefused) {
    TijdelijkeMap map;
    const fs::path uit = map / "uit";
    fs::create_directories(uit);
    std::ofstream(uit / "tolvane-reken.log") << "de log van de eerste run";
    {
        const int fd = ::open(uit.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        const Uitvoer u = Voer(kReken + " --uit " + uit.string() + " " + kFixtures + "/twee_plannen.xml");
        ::close(fd);
        EXPECT_EQ(u.Code, 1);
        EXPECT_NE(u.Tekst.find("Uitvoermap \"" + uit.string() + "\" is in gebruik door een andere run"),
                  std::string::npos)
            << u.Tekst;
        EXPECT_EQ(Lees(uit / "tolvane-reken.log"), "de log van de eerste run");
        EXPECT_FALSE(fs::exists(uit / "Bedrijven.sgn"));
    }
    const std::string run = kReken + " --uit " + uit.string() + " " + kFixtures + "/twee_plannen.xml";
    for (int ronde = 0; ronde < 3; ++ronde) {
        SCOPED_TRACE(ronde);
        Voer(run + " >/dev/null 2>&1 & " + run + " >/dev/null 2>&1; wait");
        // The run that wrote them (the one that was not refused), its two farm-years whole in the
        // list and in the log.
        const std::string sgn = Lees(uit / "Bedrijven.sgn"), log = Lees(uit / "tolvane-reken.log");
        EXPECT_EQ(Tel(sgn, "/twee_plannen.xml\r\n"), 1u) << sgn;
        EXPECT_EQ(Tel(sgn, "/twee_plannen.xml (plan 2)\r\n"), 1u) << sgn;
        EXPECT_EQ(Tel(log, "\nBEDRIJF "), 2u) << log;
        EXPECT_EQ(Tel(log, "\nBEDRIJF 2022\r\n"), 1u) << log;
    }
}

// A dump table started by another release (its names row differs) keeps this run's row out: the
// run says so on screen and fails, the table stays as it was and the other tables get the row.
TEST(TolvaneRekenBestanden, ADumpTableOfAnotherLayoutFailsTheRun) {
    TijdelijkeMap map;
    std::ofstream(map / "Bedrijven.dmp2", std::ios::binary) << "naaminv@oud@\r\nX@1@\r\n";
    const Uitvoer u = Voer(kReken + " --uit " + map.Pad().string() + " --dump Bedrijven " + kZand);
    EXPECT_EQ(u.Code, 1) << u.Tekst;
    EXPECT_NE(u.Tekst.find("Error: dumpfile format niet gelijk"), std::string::npos) << u.Tekst;
    EXPECT_NE(u.Tekst.find("de dumptabel " + (map / "Bedrijven.dmp2").string() + " heeft andere kolommen"),
              std::string::npos)
        << u.Tekst;
    EXPECT_EQ(Lees(map / "Bedrijven.dmp2"), "naaminv@oud@\r\nX@1@\r\n");
    EXPECT_EQ(Tel(Lees(map / "Bedrijven.dmp1"), "\r\n"), 2u);
    EXPECT_TRUE(fs::exists(map / "zandhoeve_melkvee_zand_beweiden_out.xml"));
}

// tolvane-tool dump keeps the six tables in step as the main job does: a table that cannot take
// its row (a folder in its place) takes back the rows the tables before it got.
TEST(TolvaneRekenBestanden, TheDumpToolKeepsItsTablesInStep) {
    TijdelijkeMap map;
    fs::create_directories(map / "Bedrijven.dmp4");
    const Uitvoer u = Voer(kTool + " dump " + kZand + " --map " + map.Pad().string());
    EXPECT_NE(u.Code, 0) << u.Tekst;
    for (int nr : {1, 2, 3, 5, 6}) EXPECT_FALSE(fs::exists(map / ("Bedrijven.dmp" + std::to_string(nr)))) << nr;
}

// An output folder that cannot be one is told in words naming it; the signal list's folder is
// made as the other tools make theirs.
TEST(TolvaneRekenBestanden, OutputFoldersAreMadeOrTheirTroubleNamed) {
    TijdelijkeMap map;
    std::ofstream(map / "bestand") << "x";
    const Uitvoer u = Voer(kReken + " --uit " + (map / "bestand").string() + " " + kZand);
    EXPECT_EQ(u.Code, 1);
    EXPECT_NE(u.Tekst.find("Uitvoermap \"" + (map / "bestand").string() +
                           "\" kan niet worden gemaakt: er staat een bestand met die naam"),
              std::string::npos)
        << u.Tekst;

    const Uitvoer sgn = Voer(kTool + " signalen " + kZand + " --sgn " + (map / "uit" / "s.sgn").string());
    EXPECT_EQ(sgn.Code, 0) << sgn.Tekst;
    EXPECT_TRUE(fs::is_regular_file(map / "uit" / "s.sgn")) << sgn.Tekst;
}

}  // namespace

namespace {

// No door saves a plan it refused, or a manure check, as a native file without saying so (the
// file keeps neither the verdict nor the choice), and a plan without a postcode that has
// regional norms is refused at every door: its document, its native file in tolvane-check and
// in the main job.
TEST(TolvaneRekenBestanden, ARefusedPlanIsNeverCalculatedFromItsNativeFile) {
    TijdelijkeMap map;
    const std::string bron = Lees(kZand);
    auto variant = [&](const std::string& naam, const std::string& van, const std::string& naar) {
        std::string tekst = bron;
        tekst.replace(tekst.find(van), van.size(), naar);
        std::ofstream(map / naam, std::ios::binary) << tekst;
        return (map / naam).string();
    };
    const std::string postcode = variant("postcode.xml", "<postcode>5491AA<", "<postcode>192<");
    const std::string mestcheck =
        variant("mestcheck.xml", "<optie_mestcheck>false<", "<optie_mestcheck>true<");
    struct Geval {
        std::string document;
        const char* melding;
    };
    for (const Geval& g : {Geval{postcode, "niet bewaard: het plan is afgekeurd"},
                           Geval{mestcheck, "niet bewaard: een mestcheck kan niet als tvn-bestand"}}) {
        SCOPED_TRACE(g.document);
        const Uitvoer u = Voer(kCheck + " --kort --tvn " + (map / "tvn").string() + " " + g.document);
        EXPECT_NE(u.Tekst.find(g.melding), std::string::npos) << u.Tekst;
        EXPECT_TRUE(fs::is_empty(map / "tvn")) << u.Tekst;
    }
    const Uitvoer mest = Voer(kReken + " --uit " + (map / "uit").string() + " " + mestcheck);
    EXPECT_NE(mest.Tekst.find("Mestcheck: alleen de mestberekening is doorgerekend"), std::string::npos) << mest.Tekst;

    // A native file of the farm (as an earlier version saved it) with the postcode "192".
    ASSERT_EQ(Voer(kCheck + " --kort --tvn " + (map / "tvn").string() + " " + kZand).Code, 0);
    const fs::path tvn = map / "tvn" / "Zandhoeve 2025.tvn";
    std::string bytes = Lees(tvn);
    const std::string oud("\x06" "5491AA", 7);
    ASSERT_NE(bytes.find(oud), std::string::npos);
    bytes.replace(bytes.find(oud), oud.size(), std::string("\x03" "192\0\0\0", 7));
    std::ofstream(tvn, std::ios::binary) << bytes;
    const Uitvoer check = Voer(kCheck + " --kort " + Aanhalen(tvn));
    EXPECT_EQ(check.Code, 1);
    EXPECT_NE(check.Tekst.find("Ongeldige postcode:192"), std::string::npos) << check.Tekst;
    const Uitvoer reken = Voer(kReken + " --uit " + (map / "uit").string() + " " + Aanhalen(tvn));
    EXPECT_EQ(reken.Code, 1);
    // The plan is the file's plain name, never its folder.
    EXPECT_NE(reken.Tekst.find("\nZandhoeve 2025: niet compleet"), std::string::npos) << reken.Tekst;
    EXPECT_EQ(reken.Tekst.find(tvn.string() + ": niet compleet"), std::string::npos) << reken.Tekst;
    EXPECT_NE(reken.Tekst.find("Ongeldige postcode:192"), std::string::npos) << reken.Tekst;
}

}  // namespace

namespace {

// A navigator document's native file, as tolvane-check saves it, is one file of both sets, which
// the tool rewrites and the main job calculates.
TEST(TolvaneRekenBestanden, ANavigatorDocumentsNativeFileIsReadBack) {
    TijdelijkeMap map;
    const Uitvoer check = Voer(kCheck + " --kort --tvn " + (map / "tvn").string() + " " TOLVANE_EXAMPLES
                               "/navigator/zandhoeve_navigator.xml");
    EXPECT_EQ(check.Code, 0) << check.Tekst;
    std::vector<fs::path> bestanden;
    for (const auto& f : fs::directory_iterator(map / "tvn")) bestanden.push_back(f.path());
    ASSERT_EQ(bestanden.size(), 1u) << check.Tekst;
    const Uitvoer tvn = Voer(kTool + " tvn " + Aanhalen(bestanden[0]) + " --schrijf " + (map / "terug.tvn").string());
    EXPECT_EQ(tvn.Code, 0) << tvn.Tekst;
    EXPECT_EQ(fs::file_size(map / "terug.tvn"), fs::file_size(bestanden[0]));
    const Uitvoer reken =
        Voer(kReken + " --programma qf --uit " + (map / "uit").string() + " " + Aanhalen(bestanden[0]));
    EXPECT_EQ(reken.Code, 0) << reken.Tekst;
}

}  // namespace
