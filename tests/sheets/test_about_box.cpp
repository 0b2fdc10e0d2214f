// The about box and the online version check: the version file read defensively, the program
// name's line break, the addresses, and the check against a local TLS server with a test
// certificate (openssl s_server), a refused connection, a certificate for another host and a
// server that never answers.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "sheets/commands/help_texts.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/program/about_box.h"
#include "sheets/program/ini_file.h"
#include "sheets/program/version_check.h"
#include "sheets/window/main_window.h"
#include "sheets_support.h"

namespace tolvane {
namespace {

// Answers every question with `antwoord` and keeps the texts.
class TAntwoorden : public IMeldingVenster {
public:
    // Registers itself as the one message window of the process, so the object made last gets the
    // messages.
    explicit TAntwoorden(std::uint16_t a) : antwoord(a) {
        ZetModus(0);
        ZetMeldingVenster(this);
    }
    // Leaves no message window at all rather than putting back an earlier one, so objects in one
    // scope do not take turns.
    ~TAntwoorden() override { ZetMeldingVenster(nullptr); }
    std::uint16_t ToonDialoog(const std::string& tekst, TMsgDlgType, TMsgDlgButtons, std::int32_t) override {
        teksten.push_back(tekst);
        return antwoord;
    }
    void ToonBericht(const std::string& tekst) override { teksten.push_back(tekst); }
    std::uint16_t antwoord;
    std::vector<std::string> teksten;
};

// Version 2026.05 is the running one in the server tests: a file with 2026.05 is current, one with
// 2026.06 newer. VersieAdres is left for each test to set.
TQoInfoBox InfoBox() {
    TQoInfoBox b;
    b.ProgNaam = "Ombrisk";
    b.Versie = "2026.05";
    b.Datum = "5 november 2026";
    b.DownloadAdres = "https://download.example/tolvane/";
    b.WebAdres = "www.tolvane.example";
    return b;
}

TEST(VersieBestand, VeldenWordenVerdedigendGelezen) {
    struct Geval {
        std::string tekst;
        TVersieBestand v;
    };
    // CR, LF and NUL each end a field and empty lines are skipped, so the second text gives A,
    // 2026.06 and D with no download address. The third text needs its length of 5, or the string
    // would stop at the first NUL.
    const Geval gevallen[] = {
        {"Ombrisk\r\n2026.05\r\n5 november 2026\r\nhttps://x.example/d\r\n", {"Ombrisk", "2026.05", "5 november 2026", "https://x.example/d"}},
        {"A\n\n\r\n2026.06\rD", {"A", "2026.06", "D", ""}},
        {std::string("A\0B\0C", 5), {"A", "B", "C", ""}},
        {"", {"", "", "", ""}},
    };
    for (const Geval& g : gevallen) {
        const TVersieBestand v = LeesVersieBestand(g.tekst);
        EXPECT_EQ(v.Naam, g.v.Naam);
        EXPECT_EQ(v.Versie, g.v.Versie);
        EXPECT_EQ(v.Datum, g.v.Datum);
        EXPECT_EQ(v.Download, g.v.Download);
    }
}

TEST(InfoBox, NaamRegelsEnAdressen) {
    TQoInfoBox b = InfoBox();
    // Blanks at 10, 25 and 45 (from 1): the break falls at 25; at 10 and 40: at 10.
    std::string naam(52, 'x');
    // Indexes count from 0, so the blank at 25 is index 24, and that is where the newline is
    // expected.
    naam[9] = naam[24] = naam[44] = ' ';
    b.ProgNaam = naam;
    EXPECT_EQ(b.ProgrammaNaamRegels().first.find('\n'), 24u);
    naam.assign(52, 'x');
    // The break is not simply the blank nearest the middle: in 52 characters the one at 40 lies
    // closer to it than the one at 10, yet 10 is taken.
    naam[9] = naam[39] = ' ';
    b.ProgNaam = naam;
    EXPECT_EQ(b.ProgrammaNaamRegels().first.find('\n'), 9u);
    b.ProgNaam = std::string(39, 'y');
    EXPECT_FALSE(b.ProgrammaNaamRegels().second);

    b.VersieAdres = "WWW.Ombrisk.Example/Software";
    b.VersieFile = "Versie.TXT";
    EXPECT_EQ(b.VersieUrl(), "https://www.ombrisk.example/software/versie.txt");
    EXPECT_EQ(b.GetWebCaption(), "https://www.tolvane.example");

    // The address is a setting of the data ini; the edition's is the default.
    test::TTijdelijkeMap map;
    const std::string ini = map / "data.ini";
    test::Schrijf(ini, "[Versiecontrole]\nAdres=https://intern.example/v/nieuw.txt\n");
    b.ZetAdressen(*EditieUitTekst("vum_extern"), ini);
    EXPECT_EQ(b.VersieUrl(), "https://intern.example/v/nieuw.txt");
    // The box still holds the address from the ini. Without an ini path it must go back to the
    // edition's own address, with nothing left of the earlier settings.
    b.ZetAdressen(*EditieUitTekst("vum_extern"), "");
    EXPECT_EQ(b.VersieUrl(), "https://www.ombrisk.example/versie.txt");
}

TEST(Startscherm, VersieTeksten) {
    struct Geval {
        const char* soort;
        const char* tekst;
    };
    // The order of the letters counts: VD gives the version first with a dash between, dv the date
    // first with only a blank. An unknown code gives an empty text.
    for (const Geval& g : {Geval{"V", "2026.05"}, Geval{"D", "5 november 2026"}, Geval{"VD", "2026.05 - 5 november 2026"},
                           Geval{"VERSIE", "2026.05"}, Geval{"P", "Tolvane"}, Geval{"dv", "5 november 2026 2026.05"},
                           Geval{"x", ""}})
        EXPECT_EQ(TolvaneVersie(g.soort), g.tekst) << g.soort;
    const TStartscherm plus = StartschermVan(prog_vum, vum_plus, "Ombrisk PLUS");
    EXPECT_EQ(plus.Hoogte, 565);
    // Only a fragment is compared, so the rest of the note can be reworded without breaking the
    // test.
    EXPECT_NE(plus.Noot.find("aan de PLUS-versie geen rechten"), std::string::npos);
    EXPECT_TRUE(StartschermVan(prog_vum, vum_extern, "Ombrisk").Noot.empty());
}

TEST(Hulpmenu, PaginasPerEditieEnKeuzesInDeDataIni) {
    struct Geval {
        const char* editie;
        const char* disclaimer;
        const char* handleiding;
    };
    // The two vum editions share a manual page but have a disclaimer each, so a choice made for
    // the one page does not hold for the other.
    for (const Geval& g : {Geval{"qf_navigator", "disclaimer_navigator", "handleiding_navigator"},
                           Geval{"qf_standaard", "disclaimer_marvic", "handleiding_marvic"},
                           Geval{"zuz_jongvee", "disclaimer_jv", "handleiding_jv"},
                           Geval{"vum_plus", "disclaimer_vumplus", "handleiding_kring"},
                           Geval{"vum_intern", "disclaimer_vumnorm", "handleiding_kring"},
                           Geval{"zuz_melkvee", "disclaimer_zuz", "handleiding_zuz"}}) {
        const auto vGemaakt = MaakHoofdvenster(*EditieUitTekst(g.editie));
        THoofdvenster& v = *vGemaakt;
        v.BeginToestand();
        EXPECT_EQ(DisclaimerPagina(v), g.disclaimer) << g.editie;
        EXPECT_EQ(HandleidingPagina(v), g.handleiding) << g.editie;
    }
    // A page name never leaves the resources folder.
    EXPECT_EQ(HulpBestand("/p", "../../etc/x"), "/p/resources/x.html");

    test::TTijdelijkeMap map;
    const auto vGemaakt = MaakHoofdvenster(*EditieUitTekst("vum_extern"));
    THoofdvenster& v = *vGemaakt;
    v.FIniFile_ProgramData = map / "data.ini";
    // The setting starts at 1, so that the switch to false below is a real change in the file.
    test::Schrijf(v.FIniFile_ProgramData, "[Gebruik]\nProduktOndersteuning=1\n");
    ZetDisclaimTonen(v, false);
    EXPECT_FALSE(v.FDisclaimTonen);
    // The default passed here is true, so false can only come from a stored value; a key that was
    // never written would fail the test.
    EXPECT_FALSE(IniLeesVlag(v.FIniFile_ProgramData, "Gebruik", "ProduktOndersteuning", true));
    // The company logo: a missing file changes nothing, an existing one is kept and stored.
    v.FLogoBedrijf = "oud.png";
    EXPECT_FALSE(ZetBedrijfslogo(v, map / "ontbreekt.png"));
    EXPECT_EQ(v.FLogoBedrijf, "oud.png");
    // The content is no image: the logo is accepted because the file exists, not for what is in
    // it.
    test::Schrijf(map / "logo.png", "x");
    EXPECT_TRUE(ZetBedrijfslogo(v, map / "logo.png"));
    EXPECT_EQ(IniLees(v.FIniFile_ProgramData, "Gebruik", "LogoBedrijf"), map / "logo.png");
}

// --- The check against a server -------------------------------------------------------------------

// The server of these tests is reached by its address: a machine need not resolve "localhost".
constexpr const char* kLoopback = "127.0.0.1";

// Port 0 in the zeroed address lets the system pick a free port, which getsockname then reads
// back. The socket is closed again so that openssl can bind the port itself, or so that nothing
// listens there for the refused connection.
int VrijePoort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Goes in as the room for the address and comes back as the size used, so it must be set
    // before the call.
    socklen_t len = sizeof a;
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

// Tests the TCP connection only, without a TLS handshake, so it says nothing about the
// certificate. With no listener the loopback address refuses at once.
bool KanVerbinden(int poort) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(poort));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return ok;
}

// A certificate of its own for `host` (a name, or the loopback address 127.0.0.1), and openssl
// s_server serving the folder's files over TLS.
class TTlsServer {
public:
    // On success klaar is true and the child process serves until the destructor stops it. When a
    // step fails klaar stays false, which is why the tests assert it first.
    TTlsServer(const std::string& map, const std::string& host) : map_(map), poort(VrijePoort()) {
        const std::string soort = host == kLoopback ? "IP:" : "DNS:";
        const std::string cmd = "cd '" + map + "' && openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=" +
                                host + " -addext subjectAltName=" + soort + host +
                                " -keyout sleutel.pem -out cert.pem > /dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // With -WWW s_server serves files relative to its working directory, and the key and
            // certificate are named without a path too.
            if (chdir(map.c_str()) != 0) _exit(127);
            const std::string p = std::to_string(poort);
            execlp("openssl", "openssl", "s_server", "-quiet", "-accept", p.c_str(), "-cert", "cert.pem", "-key",
                   "sleutel.pem", "-WWW", static_cast<char*>(nullptr));
            // Reached only when openssl could not be started. _exit keeps the child from running
            // the test program's exit handlers and flushing its copied buffers.
            _exit(127);
        }
        // Waits at most 100 times 50 ms, about five seconds, for openssl to start listening; the
        // call after the loop decides.
        for (int i = 0; i < 100 && !KanVerbinden(poort); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        klaar = KanVerbinden(poort);
    }
    ~TTlsServer() {
        // The test on pid_ matters: it is -1 when no server was started, and kill with -1 signals
        // every process the user may signal.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Collects the ended child, so that no zombie remains and the server is really gone
            // before the test goes on.
            waitpid(pid_, nullptr, 0);
        }
    }
    // The certificate is self-signed, so it is also the authority that the client has to trust.
    std::string Ca() const { return map_ + "/cert.pem"; }
    std::string map_;
    int poort;
    bool klaar = false;

private:
    pid_t pid_ = -1;
};

class VersieControle : public ::testing::Test {
protected:
    // Pages are recorded in geopend instead of opened. The function holds a pointer to the
    // fixture, not to the box, so the box can be returned by value but must not outlive the test.
    TQoInfoBox Box(const TTlsServer& server) {
        TQoInfoBox b = InfoBox();
        b.VersieAdres = std::string(kLoopback) + ":" + std::to_string(server.poort);
        b.VersieFile = "Versie.txt";
        b.CaBestand = server.Ca();
        b.TimeoutSeconden = 5;
        b.OpenPagina = [this](const std::string& a) {
            geopend.push_back(a);
            return 1;
        };
        return b;
    }
    // The name is in lower case because VersieUrl lowers VersieFile: "Versie.txt" is asked for as
    // "versie.txt", and file names can be case-sensitive.
    void Versie(const std::string& inhoud) { test::Schrijf(map / "versie.txt", inhoud); }
    test::TTijdelijkeMap map;
    std::vector<std::string> geopend;
};

TEST_F(VersieControle, TegenEenTlsServer) {
    // A host is compared in lower case, as the certificate names it.
    EXPECT_EQ(HttpsHost("https://LocalHost:8443/Versie.txt"), "localhost");
    // One server does for the whole test: it reads the file at each request, so a call of Versie
    // changes what the next check gets.
    TTlsServer server(map.Pad(), kLoopback);
    ASSERT_TRUE(server.klaar) << "openssl s_server niet gestart";
    TQoInfoBox b = Box(server);
    {
        // The running version: current; told only when asked for.
        Versie("Ombrisk\r\n2026.05\r\n5 november 2026\r\nhttps://download.example/nieuw\r\n");
        TAntwoorden antwoorden(mrOk);
        // The argument tells whether the user asked for the check. The result -1 means that no
        // question was put, both for a current version and for a failed check.
        EXPECT_EQ(b.ControleerVersie(false), -1);
        EXPECT_TRUE(antwoorden.teksten.empty());
        EXPECT_EQ(b.ControleerVersie(true), -1);
        ASSERT_EQ(antwoorden.teksten.size(), 1u);
        // rfind from position 0 tests that the text starts with these words.
        EXPECT_EQ(antwoorden.teksten[0].rfind("Er is geen nieuwe versie", 0), 0u);
    }
    {
        // A newer version asks the question; Yes opens the reply's page on the configured host only.
        Versie("Ombrisk\r\n2026.06\r\n1 juni 2027\r\nhttps://download.example/nieuw\r\n");
        TAntwoorden ja(mrYes);
        // Even the check that the user did not ask for puts this question, and its result is the
        // answer given.
        EXPECT_EQ(b.ControleerVersie(false), mrYes);
        ASSERT_EQ(ja.teksten.size(), 1u);
        EXPECT_NE(ja.teksten[0].find("Er is een nieuwe versie beschikbaar:\nOmbrisk versie 2026.06 - 1 juni 2027\n"),
                  std::string::npos);
        Versie("Ombrisk\r\n2026.06\r\n1 juni 2027\r\nhttp://elders.example/x.exe\r\n");
        EXPECT_EQ(b.ControleerVersie(false), mrYes);
        // The first reply's page has the host of DownloadAdres and is opened itself. The second
        // differs in host and scheme, so DownloadAdres is opened in its place.
        EXPECT_EQ(geopend, (std::vector<std::string>{"https://download.example/nieuw", "https://download.example/tolvane/"}));
        // Takes over from ja as the message window, so this answer is No; the count below stays at
        // 2 because No opens nothing.
        TAntwoorden nee(mrNo);
        EXPECT_EQ(b.ControleerVersie(false), mrNo);
        EXPECT_EQ(geopend.size(), 2u);
    }
    {
        // An empty reply is a failed check.
        Versie("");
        TAntwoorden antwoorden(mrOk);
        EXPECT_EQ(b.ControleerVersie(true), -1);
        ASSERT_EQ(antwoorden.teksten.size(), 1u);
        // The request itself succeeds here, but the user must get the failure text and not be told
        // that the version is current.
        EXPECT_EQ(antwoorden.teksten[0], b.MisluktTekst());
    }
}

TEST_F(VersieControle, MislukkingenZijnStilBijDeStartEnGemeldVanuitHetMenu) {
    TTlsServer ander(map.Pad(), "ander.example");
    ASSERT_TRUE(ander.klaar) << "openssl s_server niet gestart";
    Versie("Ombrisk\r\n2026.06\r\n\r\n\r\n");
    TQoInfoBox b = Box(ander);
    // Fetches directly, because ControleerVersie tells the user only the general failure text and
    // not the cause in Fout.
    const THttpsAntwoord vreemd = HaalHttps(b.VersieUrl(), 5, b.CaBestand);
    EXPECT_FALSE(vreemd.Gelukt);
    EXPECT_NE(vreemd.Fout.find("certificaat geweigerd"), std::string::npos) << vreemd.Fout;

    // Nothing listens: refused.
    b.VersieAdres = std::string(kLoopback) + ":" + std::to_string(VrijePoort());
    TAntwoorden antwoorden(mrOk);
    EXPECT_EQ(b.ControleerVersie(false), -1);
    EXPECT_TRUE(antwoorden.teksten.empty());
    EXPECT_EQ(b.ControleerVersie(true), -1);
    // Exactly one text after both checks: the first added none, the one from the menu added the
    // failure.
    EXPECT_EQ(antwoorden.teksten, std::vector<std::string>{b.MisluktTekst()});
    EXPECT_NE(b.MisluktTekst().find("U werkt nu met versie:\nOmbrisk versie 2026.05 - 5 november 2026"), std::string::npos);

    // A server that accepts and never answers: the time limit ends the check.
    const int stil = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ASSERT_EQ(bind(stil, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // Nothing ever calls accept, yet the system completes the connection from the listen queue.
    // The client therefore connects and then waits in vain for the TLS reply.
    listen(stil, 4);
    getsockname(stil, reinterpret_cast<sockaddr*>(&a), &len);
    // A steady clock, so that a change of the system time cannot disturb the measured duration.
    const auto begin = std::chrono::steady_clock::now();
    const THttpsAntwoord traag = HaalHttps("https://" + std::string(kLoopback) + ":" + std::to_string(ntohs(a.sin_port)) + "/versie.txt", 1);
    const auto duur = std::chrono::steady_clock::now() - begin;
    close(stil);
    EXPECT_FALSE(traag.Gelukt);
    EXPECT_NE(traag.Fout.find("binnen de tijd"), std::string::npos) << traag.Fout;
    // The limit given is 1 second; the bound of 3 leaves room for a slow machine and still shows
    // that the wait was cut off.
    EXPECT_LT(duur, std::chrono::seconds(3));

    // Only https addresses are asked.
    EXPECT_EQ(HaalHttps("http://localhost/versie.txt", 1).Fout, "geen https-adres: http://localhost/versie.txt");
}

}  // namespace
}  // namespace tolvane
