// The three test programs as a script and a user meet them: the output document's name, a run
// without a window on each example of the program's family against the library called directly
// (texts handed over as they are, in either locale), the errors of a run, the window's steps on the
// offscreen platform, and each window under Xvfb grabbed as PNG with its size, captions and the
// library's version in its label.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "testprogs/library_call.h"
#include "testprogs/window.h"

namespace fs = std::filesystem;
using namespace tolvane::testprog;

namespace {

std::string Lees(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Schrijf(const fs::path& pad, const std::string& tekst) { std::ofstream(pad, std::ios::binary) << tekst; }

std::string Vervang(std::string tekst, const std::string& oud, const std::string& nieuw) {
    const auto p = tekst.find(oud);
    EXPECT_NE(p, std::string::npos) << oud;
    if (p != std::string::npos) tekst.replace(p, oud.size(), nieuw);
    return tekst;
}

// A fresh folder of the test's own.
fs::path Map(const std::string& naam) {
    const fs::path p = fs::temp_directory_path() / ("testprogs_" + std::to_string(getpid()) + "_" + naam);
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

std::string Citeer(const std::string& s) {
    std::string r = "'";
    for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

struct TProces {
    int Code = -1;
    std::string Uit, Fout;
};

// Runs a program as a script does, with extra settings in its environment.
TProces Draai(const std::vector<std::string>& opdracht, const fs::path& map, const std::string& omgeving = "") {
    std::string regel = "cd " + Citeer(map.string()) + " && " + omgeving;
    for (const auto& a : opdracht) regel += " " + Citeer(a);
    regel += " > uit.txt 2> fout.txt";
    TProces p;
    const int s = std::system(regel.c_str());
    p.Code = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    p.Uit = Lees(map / "uit.txt");
    p.Fout = Lees(map / "fout.txt");
    fs::remove(map / "uit.txt");
    fs::remove(map / "fout.txt");
    return p;
}

// The library called directly through its plain exports, in a folder of its own.
struct TDirect {
    std::int32_t Code = -1;
    std::string Uit, Versie;
};

// The call is made in a child process of its own: a library takes the locale's decimal separator
// once per process, so each locale needs a process that loaded the library under it.
TDirect Direct(const std::string& bibliotheek, const std::string& invoer, const std::string& hist1 = "",
               const std::string& taal = "C.UTF-8") {
    const fs::path map = Map("direct");
    const pid_t kind = fork();
    if (kind == 0) {
        setenv("LC_ALL", taal.c_str(), 1);
        void* h = dlopen(bibliotheek.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!h) _exit(3);
        using Versie_t = std::int32_t (*)(char**);
        using Vrij_t = void (*)(char*);
        // By the library's own file name: the folders above it may hold any name.
        const std::string bestand = fs::path(bibliotheek).filename().string();
        const bool drelmo = bestand.find("drelmo") != std::string::npos;
        const bool fenrow = bestand.find("fenrow") != std::string::npos;
        auto versie = reinterpret_cast<Versie_t>(dlsym(h, fenrow ? "FenrowGetVersieDll" : "GetVersieDllExported"));
        auto vrij = reinterpret_cast<Vrij_t>(
            dlsym(h, drelmo ? "DrelmoVrijgeven" : fenrow ? "FenrowVrijgeven" : "SaltekVrijgeven"));
        char* tekst = nullptr;
        versie(&tekst);
        Schrijf(map / "versie", tekst ? tekst : "");
        vrij(tekst);
        tekst = nullptr;
        std::int32_t code = -1;
        const std::string eigen = (map / "").string();
        if (drelmo) {
            using Vum_t = std::int32_t (*)(std::int32_t, const char*, const char*, const char*, const char*, char**,
                                           std::int32_t*);
            auto vum = reinterpret_cast<Vum_t>(dlsym(h, "GetUitvoerVumExported"));
            if (!invoer.empty()) vum(0, eigen.c_str(), invoer.c_str(), hist1.c_str(), "", &tekst, &code);
        } else if (fenrow) {
            using Qf_t = std::int32_t (*)(std::int32_t, const char*, const char*, char**, std::int32_t*);
            auto qf = reinterpret_cast<Qf_t>(dlsym(h, "FenrowGetUitvoerQf"));
            if (!invoer.empty()) qf(0, eigen.c_str(), invoer.c_str(), &tekst, &code);
        } else {
            using Zuz_t = std::int32_t (*)(std::int32_t, const char*, const char*, char**, std::int32_t*);
            auto zuz = reinterpret_cast<Zuz_t>(dlsym(h, "GetUitvoerZuzExported"));
            if (!invoer.empty()) zuz(0, eigen.c_str(), invoer.c_str(), &tekst, &code);
        }
        Schrijf(map / "uit", tekst ? tekst : "");
        Schrijf(map / "code", std::to_string(code));
        vrij(tekst);
        std::fflush(nullptr);
        _exit(0);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    TDirect d;
    d.Versie = Lees(map / "versie");
    d.Uit = Lees(map / "uit");
    const std::string code = Lees(map / "code");
    d.Code = code.empty() ? -1 : std::stoi(code);
    return d;
}

// An output document without its log, whose times differ from call to call.
std::string ZonderLog(const std::string& tekst) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(tekst.c_str())) << tekst.substr(0, 200);
    doc.document_element().remove_child("LOGGEN");
    std::ostringstream s;
    doc.save(s);
    return s.str();
}

// The first line where two documents differ, or "" when they are equal.
std::string EersteVerschil(const std::string& a, const std::string& b) {
    std::istringstream sa(a), sb(b);
    std::string la, lb;
    for (int nr = 1;; ++nr) {
        const bool ma = static_cast<bool>(std::getline(sa, la)), mb = static_cast<bool>(std::getline(sb, lb));
        if (!ma && !mb) return "";
        if (ma != mb || la != lb) return "regel " + std::to_string(nr) + ": \"" + la + "\" tegen \"" + lb + "\"";
    }
}

std::string Programma(const TProgramma& p) {
    static const std::map<std::string_view, std::string> paden{
        {"quillet", TESTPROG_QUILLET}, {"ravensk", TESTPROG_RAVENSK}, {"ostrun", TESTPROG_OSTRUN}};
    return paden.at(p.Naam);
}

class Testprogramma : public ::testing::Test {
protected:
    // The programs find the build tree's class registrations as an installed program finds the
    // installed ones, beside them in ../share/tolvane/klassen: no setting.
    static void SetUpTestSuite() { unsetenv("TOLVANE_KLASSEN"); }
    void TearDown() override {
        const std::string prefix = "testprogs_" + std::to_string(getpid()) + "_";
        for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
            if (e.path().filename().string().rfind(prefix, 0) == 0) fs::remove_all(e.path());
    }
};

// --- the output document's name -------------------------------------------------------------------

TEST(UitvoerNaam, AlleenDeExtensieVanDeBestandsnaam) {
    const struct {
        const char* Invoer;
        const char* Uitvoer;
    } gevallen[] = {
        {"/data/farm.xml", "/data/farm_out.xml"},
        {"/data/farm.XML", "/data/farm_out.xml"},
        // A folder that ends in ".xml" keeps its name.
        {"/data/runs.xml/farm.xml", "/data/runs.xml/farm_out.xml"},
        {"/data/runs.xml/farm.Xml", "/data/runs.xml/farm_out.xml"},
        // Without ".xml" at the end the name is kept whole, never the input's own.
        {"/data/farm", "/data/farm_out.xml"},
        {"/data/farm.xml.bak", "/data/farm.xml.bak_out.xml"},
        {"/data/farm.txt", "/data/farm.txt_out.xml"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(UitvoerNaam(g.Invoer), g.Uitvoer) << g.Invoer;
}

TEST_F(Testprogramma, UitvoerDieDeInvoerIsWordtGeweigerd) {
    const fs::path map = Map("zelfde");
    Schrijf(map / "farm.xml", "<a/>");
    fs::create_symlink(map / "farm.xml", map / "farm_out.xml");
    EXPECT_THROW(UitvoerNaam((map / "farm.xml").string()), std::runtime_error);
}

// --- without a window ------------------------------------------------------------------------------

// Each example of the program's family: the document beside the input is the library's own, and
// the run says code 0. The plan name carries points and a comma, which no locale may change.
TEST_F(Testprogramma, ZonderVensterSchrijftWatDeBibliotheekGeeft) {
    const struct {
        const TProgramma* Programma;
        const char* Voorbeeld;
        bool MetHistorie;
    } gevallen[] = {
        {&Quillet(), "zandhoeve_melkvee_zand_beweiden.xml", false},
        {&Quillet(), "kleihoeve_melkvee_klei_zonder_beweiden.xml", false},
        {&Quillet(), "veenhoeve_jongvee_veen_schapen.xml", false},
        {&Quillet(), "zandhoeve_melkvee_zand_beweiden.xml", true},
        {&Ostrun(), "zuz/zandhoeve_melkvee_zuz013.xml", false},
        {&Ostrun(), "zuz/kleihoeve_melkvee_zuz012.xml", false},
        {&Ravensk(), "navigator/zandhoeve_navigator.xml", false},
        {&Ravensk(), "navigator/kleihoeve_navigator.xml", false},
        {&Ravensk(), "navigator/zandhoeve_navigator_qf012.xml", false},
    };
    for (const char* taal : {"C.UTF-8", "nl_NL.UTF-8"}) {
        for (const auto& g : gevallen) {
            SCOPED_TRACE(std::string(g.Programma->Naam) + " " + g.Voorbeeld + " " + taal +
                         (g.MetHistorie ? " met historie" : ""));
            const fs::path map = Map("zonder");
            std::string invoer = Lees(fs::path(TOLVANE_EXAMPLES) / g.Voorbeeld);
            const std::string oud = invoer.substr(invoer.find("<plannaam>"), invoer.find("</plannaam>") - invoer.find("<plannaam>"));
            invoer = Vervang(invoer, oud, "<plannaam>Hoeve, De Linde v.o.f. 2025");
            const std::string naam = fs::path(g.Voorbeeld).stem().string();
            Schrijf(map / (naam + ".xml"), invoer);
            std::vector<std::string> opdracht{Programma(*g.Programma), "--invoer", naam + ".xml"};
            std::string hist1;
            if (g.MetHistorie) {
                hist1 = Vervang(invoer, "<jaartal>2025</jaartal>", "<jaartal>2024</jaartal>");
                Schrijf(map / "vorig jaar.xml", hist1);
                opdracht.insert(opdracht.end(), {"--historie1", "vorig jaar.xml"});
            }
            const TProces p = Draai(opdracht, map, std::string("LC_ALL=") + taal);
            EXPECT_EQ(p.Code, 0) << p.Fout;
            const fs::path uit = map / (naam + "_out.xml");
            const TDirect d = Direct(g.Programma == &Quillet()   ? TESTPROG_DRELMO
                                     : g.Programma == &Ravensk() ? TESTPROG_FENROW
                                                                 : TESTPROG_SALTEK,
                                     invoer, hist1, taal);
            EXPECT_EQ(d.Code, 0);
            const std::string scheiding = std::string(taal) == "C.UTF-8" ? "\\." : ",";
            EXPECT_TRUE(testing::internal::RE::FullMatch(
                p.Uit, "Versie DLL: " + d.Versie + "\nUitvoer XML: " + uit.string() + "\nFoutcode: 0\nRekentijd: [0-9]+" +
                           scheiding + "[0-9][0-9]\n"))
                << p.Uit;
            ASSERT_TRUE(fs::exists(uit));
            const std::string geschreven = ZonderLog(Lees(uit));
            EXPECT_EQ(EersteVerschil(geschreven, ZonderLog(d.Uit)), "");
            EXPECT_NE(geschreven.find("<plannaam>Hoeve, De Linde v.o.f. 2025</plannaam>"), std::string::npos);
            if (g.MetHistorie) {
                EXPECT_NE(geschreven.find("<DUMPFILES_JAAR1>"), std::string::npos);
            }
        }
    }
}

// With "--uit" the output document and the library's own files go into that folder (made when
// missing): beside the input nothing is written.
TEST_F(Testprogramma, ZonderVensterMetUitvoermap) {
    const fs::path map = Map("uitmap");
    // The document names its dump tables, which the library writes beside its output.
    Schrijf(map / "zand.xml", Lees(fs::path(TOLVANE_EXAMPLES) / "zandhoeve_melkvee_zand_beweiden.xml"));
    const TProces p = Draai({Programma(Quillet()), "--invoer", "zand.xml", "--uit", "uit/quillet"}, map);
    EXPECT_EQ(p.Code, 0) << p.Fout;
    EXPECT_NE(p.Uit.find("Uitvoer XML: " + (map / "uit/quillet/zand_out.xml").string() + "\n"), std::string::npos) << p.Uit;
    std::vector<std::string> naast;
    for (const auto& e : fs::directory_iterator(map)) naast.push_back(e.path().filename().string());
    std::sort(naast.begin(), naast.end());
    EXPECT_EQ(naast, (std::vector<std::string>{"uit", "zand.xml"}));
    EXPECT_TRUE(fs::exists(map / "uit/quillet/zand_out.xml"));
    // A folder needs its name.
    EXPECT_EQ(Draai({Programma(Quillet()), "--invoer", "zand.xml", "--uit"}, map).Code, 2);
}

// What a run reports when it cannot do what was asked: the reason, exit code 1 and no document
// (or the library's own document with its code); wrong use is code 2.
TEST_F(Testprogramma, FoutenVanEenRunZonderVenster) {
    const fs::path map = Map("fouten");
    Schrijf(map / "kapot.xml", "<ZUZ013_Input><ZUZALG>");
    Schrijf(map / "leeg", "");
    Schrijf(map / "klei.xml", Lees(fs::path(TOLVANE_EXAMPLES) / "zuz/kleihoeve_melkvee_zuz012.xml"));
    fs::create_directory(map / "klei_out.xml");
    const struct {
        const char* Naam;
        const TProgramma* Programma;
        std::vector<std::string> Argumenten;
        int Code;
        const char* Melding;  // on the error stream, or the output when it starts with "Foutcode"
        const char* Document;  // the file the run leaves, or ""
    } gevallen[] = {
        {"invoer bestaat niet", &Ostrun(), {"--invoer", "weg.xml"}, 1, "Invoerbestand bestaat niet: ", ""},
        {"document van de bibliotheek met zijn code", &Ostrun(), {"--invoer", "kapot.xml"}, 1, "Foutcode: 10\n",
         "kapot_out.xml"},
        {"uitvoer niet te schrijven", &Ostrun(), {"--invoer", "klei.xml"}, 1, "Bestand kan niet geschreven worden: ", ""},
        {"quillet zet de kop voor een mislukte aanroep", &Quillet(), {"--invoer", "klei.xml"}, 1,
         "quillet: Fout in aanroep DLL\nBestand kan niet geschreven worden: ", ""},
        {"historie alleen bij quillet", &Ravensk(), {"--invoer", "klei.xml", "--historie1", "klei.xml"}, 2,
         "gebruik: ravensk", ""},
        {"historie zonder invoer", &Quillet(), {"--historie1", "klei.xml"}, 2, "gebruik: quillet", ""},
        // Handed over, an empty file would read as no history document at all.
        {"lege historie", &Quillet(), {"--invoer", "klei.xml", "--historie2", "leeg"}, 1,
         "quillet: Fout in aanroep DLL\nHistorie2 - leeg: het historiebestand is leeg (0 bytes) en geen XML-document", ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        std::vector<std::string> opdracht{Programma(*g.Programma)};
        opdracht.insert(opdracht.end(), g.Argumenten.begin(), g.Argumenten.end());
        const TProces p = Draai(opdracht, map);
        EXPECT_EQ(p.Code, g.Code);
        const std::string& waar = std::string(g.Melding).rfind("Foutcode", 0) == 0 ? p.Uit : p.Fout;
        EXPECT_NE(waar.find(g.Melding), std::string::npos) << p.Uit << p.Fout;
        std::vector<std::string> bestanden;
        // The library's own files (dump tables) aside.
        for (const auto& e : fs::directory_iterator(map))
            if (e.path().extension() == ".xml") bestanden.push_back(e.path().filename().string());
        std::sort(bestanden.begin(), bestanden.end());
        std::vector<std::string> verwacht{"kapot.xml", "klei.xml", "klei_out.xml"};
        if (*g.Document) verwacht.insert(verwacht.begin() + 1, g.Document);
        EXPECT_EQ(bestanden, verwacht);
        if (*g.Document) fs::remove(map / g.Document);
    }
    EXPECT_TRUE(fs::is_directory(map / "klei_out.xml"));
    // A class without its registration: the reason, and nothing written.
    fs::create_directory(map / "geen_klassen");
    const TProces p = Draai({Programma(Ravensk()), "--invoer", "klei.xml"}, map,
                            "TOLVANE_KLASSEN=" + (map / "geen_klassen").string());
    EXPECT_EQ(p.Code, 1);
    EXPECT_NE(p.Fout.find("ravensk: Kan Fenrow.dll niet laden\nKlasse niet geregistreerd: Fenrow.QfData"),
              std::string::npos)
        << p.Fout;
}

// --- the window's steps, on Qt's offscreen platform ---------------------------------------------------

// The calculate button does nothing before an existing input is chosen; a calculation fills the
// three result labels; choosing a history document keeps them, choosing an input empties them.
TEST_F(Testprogramma, VensterKiezenEnRekenen) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char naam[] = "quillet";
    char* argv[] = {naam, nullptr};
    QApplication app(argc, argv);
    TVenster venster(Quillet(), true);
    venster.Start();
    auto tekst = [&](TRol rol, int slot = 0) { return venster.Label(rol, slot)->text().toStdString(); };
    auto resultaten = [&] { return tekst(TRol::uitvoer) + "|" + tekst(TRol::foutcode) + "|" + tekst(TRol::tijd); };
    EXPECT_NE(tekst(TRol::versie), "");

    const fs::path map = Map("venster_stappen");
    fs::copy_file(fs::path(TOLVANE_EXAMPLES) / "kleihoeve_melkvee_klei_zonder_beweiden.xml", map / "klei.XML");
    venster.Bereken();
    EXPECT_EQ(resultaten(), "||");
    venster.Kies(0, QString::fromStdString((map / "weg.xml").string()));
    EXPECT_EQ(tekst(TRol::pad), (map / "weg.xml").string());
    venster.Bereken();
    EXPECT_EQ(resultaten(), "||");

    venster.Kies(0, QString::fromStdString((map / "klei.XML").string()));
    venster.Bereken();
    EXPECT_TRUE(testing::internal::RE::FullMatch(resultaten(), (map / "klei_out.xml").string() + "\\|0\\|[0-9]+[.,][0-9][0-9]"))
        << resultaten();
    EXPECT_TRUE(fs::exists(map / "klei_out.xml"));
    const std::string na = resultaten();
    venster.Kies(1, QString::fromStdString((map / "klei.XML").string()));
    EXPECT_EQ(resultaten(), na);
    EXPECT_EQ(tekst(TRol::pad, 1), (map / "klei.XML").string());
    venster.Kies(0, QString::fromStdString((map / "klei.XML").string()));
    EXPECT_EQ(resultaten(), "||");
}

// --- the windows under Xvfb ------------------------------------------------------------------------

// An X server of the test's own, on a display it picks itself (ctest runs other displays at the
// same time).
class TXvfb {
public:
    TXvfb() {
        int p[2];
        if (pipe(p) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // The read end first: where it is descriptor 3, closing it after dup2 would close the
            // write end Xvfb is given.
            close(p[0]);
            dup2(p[1], 3);
            execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1400x900x24", "-nolisten", "tcp", nullptr);
            _exit(127);
        }
        close(p[1]);
        char c;
        while (read(p[0], &c, 1) == 1 && c != '\n') display_ += c;
        close(p[0]);
    }
    ~TXvfb() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    std::string Display() const { return display_.empty() ? "" : ":" + display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

struct TGetoond {
    std::string Titel;
    int Breedte = 0, Hoogte = 0;
    struct TControlGezien {
        int X, Y, Breedte, Hoogte;
        std::string Tekst;
    };
    std::vector<std::pair<std::string, TControlGezien>> Controls;
    const TControlGezien& Control(const std::string& naam) const {
        for (const auto& [n, c] : Controls)
            if (n == naam) return c;
        static const TControlGezien geen{};
        ADD_FAILURE() << "geen control " << naam;
        return geen;
    }
};

TGetoond LeesControls(const std::string& uit) {
    TGetoond g;
    std::istringstream s(uit);
    std::string regel;
    while (std::getline(s, regel)) {
        std::vector<std::string> d;
        std::istringstream r(regel);
        for (std::string veld; std::getline(r, veld, '\t');) d.push_back(veld);
        if (d.size() == 4 && d[0] == "venster") g = {d[1], std::stoi(d[2]), std::stoi(d[3]), {}};
        else if (d.size() >= 5)
            g.Controls.push_back({d[0], {std::stoi(d[1]), std::stoi(d[2]), std::stoi(d[3]), std::stoi(d[4]),
                                         d.size() > 5 ? d[5] : ""}});
    }
    return g;
}

// Each window on a display, as PNG: its size, caption and controls with their captions, and the
// version label drawn in its green with the library's text.
TEST_F(Testprogramma, VenstersOnderXvfb) {
    const TXvfb x;
    if (x.Display().empty()) GTEST_SKIP() << "Xvfb niet gevonden";
    const std::string omgeving = "DISPLAY=" + x.Display() + " XDG_RUNTIME_DIR=" + Map("xdg").string();
    const struct {
        const TProgramma* Programma;
        const char* Voorbeeld;  // chosen and calculated before the picture, or ""
        const char* Bibliotheek;
        int Breedte, Hoogte;
        const char* Uit;  // the output folder asked for, or "": beside the input
    } gevallen[] = {
        {&Quillet(), "zandhoeve_melkvee_zand_beweiden.xml", TESTPROG_DRELMO, 792, 350, "uit/quillet"},
        {&Ostrun(), "zuz/kleihoeve_melkvee_zuz012.xml", TESTPROG_SALTEK, 680, 441, ""},
        {&Ravensk(), "navigator/kleihoeve_navigator.xml", TESTPROG_FENROW, 680, 441, "uit/ravensk"},
        {&Ravensk(), "", nullptr, 680, 441, ""},  // without its registration
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Programma->Naam);
        const fs::path map = Map("venster");
        std::vector<std::string> opdracht{Programma(*g.Programma), "--scherm", "venster.png"};
        if (*g.Voorbeeld) {
            fs::copy_file(fs::path(TOLVANE_EXAMPLES) / g.Voorbeeld, map / "invoer.xml");
            opdracht.insert(opdracht.end(), {"--invoer", "invoer.xml"});
        }
        if (*g.Uit) opdracht.insert(opdracht.end(), {"--uit", g.Uit});
        std::string klassen;
        if (!g.Bibliotheek) {
            fs::create_directory(map / "geen_klassen");
            klassen = " TOLVANE_KLASSEN=" + (map / "geen_klassen").string();
        }
        const TProces p = Draai(opdracht, map, omgeving + klassen);
        ASSERT_EQ(p.Code, 0) << p.Fout;
        const TGetoond getoond = LeesControls(p.Uit);
        EXPECT_EQ(getoond.Titel, "Testen " + std::string(g.Programma->Dll));
        const QImage beeld(QString::fromStdString((map / "venster.png").string()));
        ASSERT_FALSE(beeld.isNull());
        EXPECT_EQ(beeld.width(), g.Breedte);
        EXPECT_EQ(beeld.height(), g.Hoogte);
        EXPECT_EQ(getoond.Breedte, g.Breedte);
        EXPECT_EQ(getoond.Hoogte, g.Hoogte);
        // Every control of the table in its place; static texts and buttons with their captions.
        ASSERT_EQ(getoond.Controls.size(), g.Programma->Controls.size());
        for (std::size_t i = 0; i < getoond.Controls.size(); ++i) {
            const TControl& c = g.Programma->Controls[i];
            const auto& [naam, gezien] = getoond.Controls[i];
            EXPECT_EQ(naam, c.Naam);
            EXPECT_EQ(std::make_pair(gezien.X, gezien.Y), std::make_pair(c.X, c.Y)) << naam;
            if (c.Rol == TRol::tekst || c.Rol == TRol::kies || c.Rol == TRol::reken) {
                EXPECT_EQ(gezien.Tekst, c.Tekst);
            }
            EXPECT_LE(gezien.X + gezien.Breedte, g.Breedte) << naam;
            EXPECT_LE(gezien.Y + gezien.Hoogte, g.Programma == &Quillet() ? 260 : g.Hoogte) << naam;
        }
        const auto& versie = getoond.Control("LblVersie");
        if (!g.Bibliotheek) {
            // The window opens without its library, the version label empty, the reason told.
            EXPECT_EQ(versie.Tekst, "");
            EXPECT_EQ(versie.Breedte, 0);
            EXPECT_NE(p.Fout.find("Kan Fenrow.dll niet laden\nKlasse niet geregistreerd: Fenrow.QfData"),
                      std::string::npos);
            continue;
        }
        EXPECT_EQ(versie.Tekst, Direct(g.Bibliotheek, "").Versie);
        // The label is drawn: its green fill with the text's dark pixels on it.
        int groen = 0, donker = 0;
        for (int y = versie.Y; y < versie.Y + versie.Hoogte; ++y)
            for (int xx = versie.X; xx < versie.X + versie.Breedte; ++xx) {
                const QColor c = beeld.pixelColor(xx, y);
                if (c == QColor(192, 220, 192)) ++groen;
                if (c.lightness() < 100) ++donker;
            }
        EXPECT_GT(versie.Breedte, 150);
        EXPECT_GT(groen, versie.Breedte * versie.Hoogte / 2);
        EXPECT_GT(donker, 50);
        EXPECT_EQ(getoond.Control("LblFoutcode").Tekst, "0");
        // The window writes where the run without one writes: into the folder asked for, and
        // then nothing of the run beside the input.
        const fs::path uit = map / g.Uit / "invoer_out.xml";
        EXPECT_EQ(getoond.Control("LblUitvoer").Tekst, uit.lexically_normal().string());
        EXPECT_TRUE(fs::exists(uit));
        if (*g.Uit) {
            for (const auto& e : fs::directory_iterator(map)) {
                const std::string n = e.path().filename().string();
                EXPECT_TRUE(n == "uit" || n == "invoer.xml" || n == "venster.png") << e.path();
            }
        }
    }
}

}  // namespace
