// What a hostile document or file layout meets at the doors: a value no farm can have is refused
// by the checker and the main job alike, naming the field in the user's words; no door writes
// over one of its inputs or through another name of a file; a pipe never holds a run; a stopped
// run leaves nothing behind; two signal-list runs on one file keep both.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "door_documents.h"
#include "strict_xml.h"
#include "tools_support.h"

using namespace tolvane::test;
namespace fs = std::filesystem;

namespace {

const std::string kZandDeur = TOLVANE_EXAMPLES "/zandhoeve_melkvee_zand_beweiden.xml";

std::string Geciteerd(const fs::path& pad) { return "'" + pad.string() + "'"; }

void SchrijfDeur(const fs::path& pad, const std::string& tekst) { std::ofstream(pad, std::ios::binary) << tekst; }

// Texts of the internals that must never reach a user as the reason a plan was refused.
bool NoemtInterneNaam(const std::string& tekst) {
    for (const char* intern :
         {"RekenInvoer", "Reken_", "ConversieRasNr", "Onbekend nummer", "geen eindig getal", "StalIndexMelkvee"})
        if (tekst.find(intern) != std::string::npos) return true;
    return false;
}

TEST(DeurWeigeringen, EenWaardeDieGeenBedrijfKanHebbenWeigertElkeDeurMetHetVeld) {
    TijdelijkeMap map;
    for (const TDeurDocument& g : DeurDocumenten(TOLVANE_EXAMPLES)) {
        if (g.Soort != TDeurSoort::Waarde) continue;
        SCOPED_TRACE(g.Naam);
        ASSERT_FALSE(g.Tekst.empty());
        const fs::path doc = map / "plan.xml";
        SchrijfDeur(doc, g.Tekst);
        const Uitvoer check = Voer(kCheck + " --kort " + Geciteerd(doc));
        EXPECT_EQ(check.Code, 1) << check.Tekst;
        EXPECT_NE(check.Tekst.find(g.Melding), std::string::npos) << check.Tekst;
        EXPECT_FALSE(NoemtInterneNaam(check.Tekst)) << check.Tekst;
        const Uitvoer reken = Voer(kReken + " --uit " + Geciteerd(map / "uit") + " " + Geciteerd(doc));
        EXPECT_EQ(reken.Code, 1) << reken.Tekst;
        EXPECT_NE(reken.Tekst.find(": niet compleet"), std::string::npos) << reken.Tekst;
        EXPECT_NE(reken.Tekst.find(g.Melding), std::string::npos) << reken.Tekst;
        EXPECT_FALSE(NoemtInterneNaam(reken.Tekst)) << reken.Tekst;
    }
}

// A character XML forbids, as a reference or raw, in a number or a text of a document of any
// family: the checker and the main job refuse the document at load, naming the file, the line
// and the column; nothing is calculated from a value cut at a decoded NUL, and every document the
// run writes is one a strict parser reads. All documents in one run of each door.
TEST(DeurWeigeringen, EenTekenDatXmlVerbiedtWordtBijHetLadenGeweigerd) {
    TijdelijkeMap map;
    std::vector<TDeurDocument> gevallen;
    std::string namen;
    for (TDeurDocument& g : DeurDocumenten(TOLVANE_EXAMPLES)) {
        if (g.Soort != TDeurSoort::Teken) continue;
        ASSERT_FALSE(g.Tekst.empty()) << g.Naam;
        SchrijfDeur(map / g.Bestand, g.Tekst);
        namen += " " + Geciteerd(map / g.Bestand);
        gevallen.push_back(std::move(g));
    }
    ASSERT_EQ(gevallen.size(), 48u);
    const Uitvoer check = Voer(kCheck + " --kort" + namen);
    const Uitvoer reken = Voer(kReken + " --uit " + Geciteerd(map / "uit") + namen);
    EXPECT_EQ(check.Code, 1);
    EXPECT_EQ(reken.Code, 1);
    for (const TDeurDocument& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const std::string melding = "Het XML-bestand \"" + (map / g.Bestand).string() + "\" " + g.Melding;
        EXPECT_EQ(Tel(check.Tekst, melding), 1u) << check.Tekst.substr(0, 2000);
        EXPECT_EQ(Tel(reken.Tekst, melding), 1u) << reken.Tekst.substr(0, 2000);
    }
    EXPECT_EQ(reken.Tekst.find(": compleet"), std::string::npos) << reken.Tekst;
    for (const auto& e : fs::directory_iterator(map / "uit")) {
        if (e.path().extension() == ".xml") {
            EXPECT_EQ(StriktXmlFout(Lees(e.path())), "") << e.path();
        }
    }
}

// Every door that writes compares what it writes with its inputs first: an input at an output's
// name (through a link or not) is refused before anything is written, and a file that has
// another name (a backup made with hard links) gets a file of its own before it is written.
TEST(DeurWeigeringen, GeenDeurSchrijftOverEenInvoerOfDoorEenAndereNaam) {
    const std::string zand = Lees(kZandDeur);
    TijdelijkeMap map;
    const fs::path& m = map.Pad();
    struct Geval {
        const char* naam;
        std::vector<std::string> invoer;  // relative to the folder; planted before the run
        std::string opdracht;             // run in the folder
        bool geweigerd;                   // else it succeeds, the inputs untouched
    };
    const auto check = kCheck + " --kort ", tool = kTool + " ", reken = kReken + " ";
    const Geval gevallen[] = {
        {"check --log op de invoer", {"c/a.xml"}, check + "--log c/a.xml c/a.xml", true},
        {"check --tvn met een tvn-invoer in de map", {"k.xml", "t/Zandhoeve 2025.tvn"},
         check + "--tvn t k.xml 't/Zandhoeve 2025.tvn'", true},
        {"invoerxml met de tweede invoer als eerste uitvoer", {"v/a.xml", "v/a_inp.xml"},
         tool + "invoerxml v/a.xml v/a_inp.xml --uit v", true},
        {"rapport --pdf op de invoer", {"c/a.xml"}, tool + "rapport c/a.xml --pdf c/a.xml", true},
        {"studiegroep --stg op de invoer", {"c/a.stg"}, tool + "studiegroep c/a.stg --stg c/a", true},
        {"controle --map met de invoer als aid-bestand", {"c/Zandhoeve 2025.aid"},
         tool + "controle 'c/Zandhoeve 2025.aid' --map c", true},
        {"reken met een koppeling als invoer op de naam van een uitvoer", {"b.xml", "x.xml"},
         "ln -s ../x.xml O/b_out.xml && " + reken + "--uit O b.xml O/b_out.xml", true},
        {"reken met een harde koppeling naar log en dumptabel", {"b.xml"},
         reken + "--uit H --dump d b.xml > /dev/null && cp -al H H.bak && " + reken + "--uit H --dump d b.xml", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        fs::remove_all(m);
        for (const char* d : {"c", "t", "v", "O"}) fs::create_directories(m / d);
        for (const std::string& in : g.invoer) SchrijfDeur(m / in, in.ends_with(".tvn") ? "TVN " + in : zand);
        const Uitvoer u = Voer("cd " + Geciteerd(m) + " && " + g.opdracht);
        for (const std::string& in : g.invoer)
            EXPECT_EQ(Lees(m / in), in.ends_with(".tvn") ? "TVN " + in : zand) << in << "\n" << u.Tekst;
        if (g.geweigerd) {
            EXPECT_NE(u.Code, 0) << u.Tekst;
            EXPECT_NE(u.Tekst.find("dit invoerbestand zou worden overschreven door"), std::string::npos) << u.Tekst;
            EXPECT_NE(u.Tekst.find("Er is niets geschreven."), std::string::npos) << u.Tekst;
            continue;
        }
        EXPECT_EQ(u.Code, 0) << u.Tekst;
        // The backup keeps the first run's log and rows; the folder got the second run's.
        for (const char* f : {"tolvane-reken.log", "d.dmp1", "d.dmp3"}) {
            struct stat st{};
            ASSERT_EQ(::stat((m / "H" / f).c_str(), &st), 0) << f;
            EXPECT_EQ(st.st_nlink, 1u) << f;
            EXPECT_FALSE(Lees(m / "H.bak" / f).empty()) << f;
        }
        EXPECT_GT(Lees(m / "H" / "d.dmp1").size(), Lees(m / "H.bak" / "d.dmp1").size());
    }
}

// A pipe named as input is refused at once by every door, naming it, never read (which would
// wait for a writer for ever).
TEST(DeurWeigeringen, EenPijpAlsInvoerWordtMeteenGeweigerd) {
    TijdelijkeMap map;
    const fs::path pijp = map / "pijp.xml";
    ASSERT_EQ(::mkfifo(pijp.c_str(), 0644), 0);
    const std::string melding = pijp.string() + ": dit invoerbestand is geen gewoon bestand maar een pijp (fifo)";
    for (const std::string& opdracht :
         {kCheck + " " + Geciteerd(pijp), kReken + " --uit " + Geciteerd(map / "uit") + " " + Geciteerd(pijp),
          kTool + " signalen " + Geciteerd(pijp), kTool + " invoerxml " + Geciteerd(pijp) + " --uit " + Geciteerd(map / "v")}) {
        SCOPED_TRACE(opdracht);
        const auto begin = std::chrono::steady_clock::now();
        const Uitvoer u = Voer("timeout 20 " + opdracht);
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
        EXPECT_NE(u.Code, 0);
        EXPECT_NE(u.Code, 124) << "hung on the pipe";
        EXPECT_NE(u.Tekst.find(melding), std::string::npos) << u.Tekst;
    }
}

std::vector<std::string> VerborgenInMap(const fs::path& map) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(map))
        if (e.path().filename().string().starts_with(".")) namen.push_back(e.path().filename().string());
    return namen;
}

// A run stopped while it writes its reports leaves no hidden file: an interrupt removes them
// before the run ends, and the next run on the folder removes what a killed run left.
TEST(DeurWeigeringen, EenGestopteRunLaatNietsAchter) {
    TijdelijkeMap map;
    const std::string zand = Lees(kZandDeur);
    // Six farm-years in one file, so the run is still writing when it is stopped.
    const std::size_t begin = zand.find("<PLAN"), eind = zand.rfind("</PLAN>") + 7;
    ASSERT_NE(begin, std::string::npos);
    std::string veel = zand.substr(0, eind);
    for (int i = 0; i < 5; ++i) veel += "\n" + zand.substr(begin, eind - begin);
    veel += zand.substr(eind);
    SchrijfDeur(map / "veel.xml", veel);
    const fs::path uit = map / "uit";
    for (const int signaal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signaal);
        fs::remove_all(uit);
        fs::create_directories(uit);
        const pid_t pid = ::fork();
        if (pid == 0) {
            const std::string u = uit.string(), d = (map / "veel.xml").string();
            std::freopen("/dev/null", "w", stdout);
            ::execl(kReken.c_str(), kReken.c_str(), "--rapport", "--uit", u.c_str(), d.c_str(), nullptr);
            ::_exit(127);
        }
        // Stopped once its third report is in place: the reports are drawn last, so the run is
        // stopped while it draws the others.
        int rapporten = 0;
        for (int i = 0; i < 1200 && rapporten < 3; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            rapporten = 0;
            for (const auto& e : fs::directory_iterator(uit))
                rapporten += e.path().filename().string().ends_with("_rap2.pdf");
        }
        ::kill(pid, signaal);
        EXPECT_GE(rapporten, 3);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        if (signaal == SIGTERM) {
            EXPECT_EQ(VerborgenInMap(uit), std::vector<std::string>{});
        }
        // A killed run cannot tidy up; the next run on the folder does.
        SchrijfDeur(map / "een.xml", zand);
        Voer(kReken + " --uit " + Geciteerd(uit) + " " + Geciteerd(map / "een.xml"));
        EXPECT_EQ(VerborgenInMap(uit), std::vector<std::string>{});
    }
}

// A signal-list run holds the folder of its file as the main job holds its output folder: while
// another run holds it, the run is refused before it writes, so no run says it saved blocks that
// the other's file then lacks.
TEST(DeurWeigeringen, EenSignaleringsrunWachtNietOpEenAndereRunInDeMap) {
    TijdelijkeMap map;
    const fs::path s = map / "s";
    fs::create_directories(s);
    std::ofstream(s / "Bedrijven.sgn") << "de lijst van de andere run";
    const int fd = ::open(s.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const Uitvoer u = Voer(kTool + " signalen " + Geciteerd(kZandDeur) + " --sgn " + Geciteerd(s / "Bedrijven.sgn"));
    ::close(fd);
    EXPECT_EQ(u.Code, 1);
    EXPECT_NE(u.Tekst.find("Uitvoermap \"" + s.string() + "\" is in gebruik door een andere run"), std::string::npos)
        << u.Tekst;
    EXPECT_EQ(u.Tekst.find("Signaleringen zijn opgeslagen"), std::string::npos) << u.Tekst;
    EXPECT_EQ(Lees(s / "Bedrijven.sgn"), "de lijst van de andere run");
}

// A full-cycle plan with so many other grazing animals that a manure-check plan would be
// refused keeps its verdict through the native file it is saved as.
TEST(DeurWeigeringen, EenBewaardPlanHoudtZijnOordeel) {
    TijdelijkeMap map;
    const std::string veel = DeurVariant(DeurVariant(Lees(kZandDeur), "<OVGRAASDIER>", "<aanwezig>false</aanwezig>",
                                             "<aanwezig>true</aanwezig>"),
                                     "<rund104>", "<gemaanw>0</gemaanw>", "<gemaanw>400</gemaanw>");
    ASSERT_FALSE(veel.empty());
    SchrijfDeur(map / "graas.xml", veel);
    const Uitvoer eerst = Voer(kCheck + " --kort --tvn " + Geciteerd(map / "t") + " " + Geciteerd(map / "graas.xml"));
    ASSERT_EQ(eerst.Code, 0) << eerst.Tekst;
    ASSERT_NE(eerst.Tekst.find("bewaard: "), std::string::npos);
    const Uitvoer terug = Voer(kCheck + " --kort " + Geciteerd(map / "t" / "Zandhoeve 2025.tvn"));
    EXPECT_EQ(terug.Code, 0) << terug.Tekst;
    EXPECT_EQ(terug.Tekst.find("te laag om de ZUZ"), std::string::npos) << terug.Tekst;
}

// What a document or native file names is bounded as the files hold it, and a file that is
// damaged or built to mislead is refused as what it is: each at the checker, the main job's first
// door, with a message naming the field or the byte.
TEST(DeurWeigeringen, NamenBegrensdEnBeschadigdeBestandenGeweigerd) {
    TijdelijkeMap map;
    // A native file of the example, then one with bytes after its last block and one cut short.
    const Uitvoer bewaard = Voer(kCheck + " --kort --tvn " + Geciteerd(map / "t") + " " + Geciteerd(kZandDeur));
    ASSERT_EQ(bewaard.Code, 0) << bewaard.Tekst;
    const std::string tvn = Lees(map / "t" / "Zandhoeve 2025.tvn");
    ASSERT_GT(tvn.size(), 4096u);
    const std::string grootte = std::to_string(tvn.size()), korter = std::to_string(tvn.size() - 1000);
    std::vector<TDeurDocument> gevallen;
    for (TDeurDocument& g : DeurDocumenten(TOLVANE_EXAMPLES))
        if (g.Soort == TDeurSoort::Naam) gevallen.push_back(std::move(g));
    gevallen.insert(gevallen.end(), {
        {"een native bestand met bytes na het laatste blok", "na.tvn", tvn + std::string(4096, '\x01'),
         TDeurSoort::Naam, 1, "na het laatste blok staan nog gegevens (byte " + grootte + ")"},
        {"een native bestand dat te vroeg ophoudt", "kort.tvn", tvn.substr(0, tvn.size() - 1000), TDeurSoort::Naam, 1,
         "het bestand houdt op bij Navigator_Sub.Navigator_Sub (byte " + korter + ")"},
    });
    for (const TDeurDocument& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        ASSERT_FALSE(g.Tekst.empty());
        SchrijfDeur(map / g.Bestand, g.Tekst);
        const Uitvoer u = Voer(kCheck + " --kort " + Geciteerd(map / g.Bestand));
        EXPECT_EQ(u.Code, g.Code) << u.Tekst;
        EXPECT_NE(u.Tekst.find(g.Melding), std::string::npos) << u.Tekst;
    }
}

}  // namespace

namespace {

// A header of another family inside a document is refused at every door by name, with the file
// it was found in: the navigator reader once took such a farm document and failed on its root
// with an internal text.
TEST(DeurWeigeringen, EenKopVanEenAnderSoortDocumentWordtGenoemd) {
    TijdelijkeMap map;
    for (const TDeurDocument& g : DeurDocumenten(TOLVANE_EXAMPLES)) {
        if (g.Soort != TDeurSoort::Kop) continue;
        ASSERT_FALSE(g.Tekst.empty()) << g.Naam;
        const fs::path doc = map / g.Bestand;
        SchrijfDeur(doc, g.Tekst);
        for (const std::string& opdracht :
             {kCheck + " --kort ", kReken + " --uit " + Geciteerd(map / "uit") + " ", kTool + " reken ",
              kTool + " invoerxml --uit " + Geciteerd(map / "v") + " "}) {
            SCOPED_TRACE(opdracht + g.Naam);
            const Uitvoer u = Voer(opdracht + Geciteerd(doc));
            EXPECT_EQ(u.Code, g.Code) << u.Tekst;
            EXPECT_NE(u.Tekst.find(g.Melding), std::string::npos) << u.Tekst;
            EXPECT_NE(u.Tekst.find(doc.string()), std::string::npos) << u.Tekst;
            EXPECT_EQ(u.Tekst.find("Interface not supported"), std::string::npos) << u.Tekst;
        }
    }
}

// What a native file's reading says is said once at every door, also for a navigator's file,
// which is looked at before it is read as the navigator reads it.
TEST(DeurWeigeringen, EenMeldingVanHetLezenKomtEenKeer) {
    TijdelijkeMap map;
    const std::string navigator = TOLVANE_EXAMPLES "/navigator/zandhoeve_navigator.xml";
    const Uitvoer bewaard =
        Voer(kCheck + " --kort --tvn " + Geciteerd(map / "t") + " " + Geciteerd(kZandDeur) + " " + Geciteerd(navigator));
    ASSERT_EQ(bewaard.Code, 0) << bewaard.Tekst;
    for (const char* naam : {"Zandhoeve 2025", "Zandhoeve navigator 2025"}) {
        // A silage maize stock whose feed code the norms do not hold: a warning of the reading.
        const std::string tvn = DeurVariant(Lees(map / "t" / (std::string(naam) + ".tvn")), "", "SM_10000", "SM_99999");
        ASSERT_FALSE(tvn.empty()) << naam;
        const fs::path vreemd = map / (std::string(naam) + " vreemd.tvn");
        SchrijfDeur(vreemd, tvn);
        for (const std::string& opdracht : {kCheck + " --kort ", kReken + " --uit " + Geciteerd(map / "uit") + " ",
                                            kTool + " reken "}) {
            SCOPED_TRACE(opdracht + naam);
            const Uitvoer u = Voer(opdracht + Geciteerd(vreemd));
            EXPECT_EQ(Tel(u.Tekst, "Onbekende voercode voor voer_sm: SM_99999"), 1u) << u.Tekst;
        }
    }
}

}  // namespace
