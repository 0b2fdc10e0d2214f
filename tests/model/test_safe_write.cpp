// The safe write's choice for what stands at the target's name: a run's output folder replaces a
// link or a read-only file as a name; a user's own file is refused when the user may not write
// it, and a link to it stays a link with its target written.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "model/error.h"
#include "model/process_state.h"
#include "model/safe_write.h"
#include "test_support.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

std::string Lees(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Read-only is tested through the mode the check reads: a file no one may write is refused for
// root as well, so the case holds where the tests run as root.
TEST(VeiligSchrijven, DeKeuzeVanDeAanroeperBepaaltWatMetLinkEnAlleenLezenGebeurt) {
    enum Staat { Koppeling, AlleenLezen, KoppelingNaarAlleenLezen };
    struct Geval {
        const char* wat;
        TDoelNaam doel;
        Staat staat;
        bool geweigerd;
        bool blijftKoppeling;
        const char* doelInhoud;  // what the file outside the name holds afterwards
    };
    const Geval gevallen[] = {
        {"output folder: a link is replaced", TDoelNaam::Vervangen, Koppeling, false, false, "buiten"},
        {"output folder: a read-only file is replaced", TDoelNaam::Vervangen, AlleenLezen, false, false, nullptr},
        {"user's file: a link stays, its target written", TDoelNaam::Bewaren, Koppeling, false, true, "nieuw"},
        {"user's file: a read-only file is refused", TDoelNaam::Bewaren, AlleenLezen, true, false, nullptr},
        {"user's file: a link to a read-only file is refused", TDoelNaam::Bewaren, KoppelingNaarAlleenLezen, true,
         true, "buiten"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const fs::path map = fs::temp_directory_path() / ("tolvane-veilig-" + std::to_string(::getpid()));
        fs::remove_all(map);
        fs::create_directories(map / "eigen");
        fs::create_directories(map / "buiten");
        const fs::path naam = map / "eigen" / "plan.tvn", buiten = map / "buiten" / "doel.tvn";
        std::ofstream(buiten) << "buiten";
        if (g.staat == AlleenLezen) {
            std::ofstream(naam) << "oud";
            ::chmod(naam.c_str(), 0444);
        } else {
            fs::create_symlink("../buiten/doel.tvn", naam);  // relative: its target lies in another folder
            if (g.staat == KoppelingNaarAlleenLezen) ::chmod(buiten.c_str(), 0444);
        }

        std::string fout;
        try {
            SchrijfVeilig(naam.string(), std::string_view("nieuw"), g.doel);
        } catch (const EInOutFout& e) {
            fout = e.what();
        }
        if (g.geweigerd) {
            EXPECT_EQ(fout, "Kan bestand \"" + naam.string() +
                                "\" niet schrijven: het bestand is alleen-lezen of u mag het niet wijzigen");
            if (g.staat == AlleenLezen) {
                EXPECT_EQ(Lees(naam), "oud");
            }
        } else {
            EXPECT_EQ(fout, "");
            EXPECT_EQ(Lees(naam), "nieuw");
        }
        EXPECT_EQ(fs::is_symlink(naam), g.blijftKoppeling);
        if (g.doelInhoud) {
            EXPECT_EQ(Lees(buiten), g.doelInhoud);
        }
        // No temporary file is left in either folder.
        std::size_t bestanden = 0;
        for (const char* sub : {"eigen", "buiten"})
            for ([[maybe_unused]] const auto& e : fs::directory_iterator(map / sub)) ++bestanden;
        EXPECT_EQ(bestanden, 2u);
        fs::remove_all(map);
    }
}


// A stopped run's temporary is told from everything else a folder may hold: only a file of the
// shape MaakTijdelijkBestand makes, of a process that has ended, is a leftover. A user's hidden
// files of a like shape, the old unmarked shape, a live process's file and this process's own
// stay.
TEST(VeiligSchrijven, AlleenEenAchtergelatenTijdelijkBestandVanOnsIsVanEenGestoptProces) {
    test::TMapVoorTest map;
    // A process that made its temporary beside a name of 141 bytes, its 64th inside a character,
    // and ended.
    const std::string lang = [] {
        std::string t = "a";
        for (int i = 0; i < 70; ++i) t += "\xc3\xab";  // ë
        return t + ".tvn";
    }();
    int buis[2];
    ASSERT_EQ(::pipe(buis), 0);
    const pid_t kind = ::fork();
    if (kind == 0) {
        std::string naam;
        const int fd = MaakTijdelijkBestand((map.Pad() / lang).string(), naam);
        const std::string kort = std::filesystem::path(naam).filename().string();
        [[maybe_unused]] const ssize_t n = ::write(buis[1], kort.data(), kort.size());
        ::_exit(fd >= 0 ? 0 : 1);
    }
    ::close(buis[1]);
    char buf[512];
    const ssize_t n = ::read(buis[0], buf, sizeof buf);
    ::close(buis[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    ASSERT_GT(n, 0);
    const std::string achtergelaten(buf, static_cast<std::size_t>(n));
    // The name is cut on a character: valid UTF-8, 64 bytes of the name at most.
    EXPECT_TRUE(achtergelaten.starts_with("." + lang.substr(0, 63) + "~tolvane-" + std::to_string(kind) + "."))
        << achtergelaten;
    const std::string dood = std::to_string(kind);
    std::string eigen;
    const int fd = MaakTijdelijkBestand((map.Pad() / "x.xml").string(), eigen);
    ::close(fd);
    VergeetTijdelijkBestand(eigen);
    const struct {
        std::string Naam;
        bool Achtergelaten;
    } gevallen[] = {
        {achtergelaten, true},
        {".rapport.pdf~tolvane-" + dood + ".Ab3dE5g7", true},
        {std::filesystem::path(eigen).filename().string(), false},  // this process lives
        {".rapport.pdf~tolvane-1.Ab3dE5g7", false},                 // neither does process 1 end
        {".aantekeningen~2024", false},
        {".aantekeningen~" + dood, false},
        {".rapport.pdf~77777.backup01", false},
        {".rapport.pdf~" + dood + ".backup01", false},  // the unmarked shape of an older version
        {".rapport.pdf~tolvane-" + dood, false},
        {".rapport.pdf~tolvane-" + dood + ".backup1", false},
        {".rapport.pdf~tolvane-" + dood + ".back-p01", false},
        {"rapport.pdf~tolvane-" + dood + ".Ab3dE5g7", false},  // not hidden
        {".rapport.pdf~tolvane-x" + dood + ".Ab3dE5g7", false},
    };
    for (const auto& g : gevallen) EXPECT_EQ(VanGestoptProces(g.Naam), g.Achtergelaten) << g.Naam;
}

}  // namespace
}  // namespace tolvane

// A drawing child that ends by a fault its own handler cannot tell (killed outright, or a stack
// that may not grow under an address-space limit) is told by its parent: the work it stopped is
// never lost without a word. A child that ends normally tells nothing of the kind.
TEST(EigenProces, EenKindDatZonderWoordStoptWordtDoorDeOuderVerteld) {
    const tolvane::TAfbreekMelding melding("De rapporten zijn niet alle gemaakt: het tekenen is afgebroken (proef)");
    testing::internal::CaptureStderr();
    const std::optional<bool> gestopt = tolvane::InEigenProces([] {
        ::raise(SIGKILL);
        return true;
    });
    const std::string verteld = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(gestopt.has_value());
    EXPECT_NE(verteld.find("het tekenen is afgebroken (proef)"), std::string::npos) << verteld;

    testing::internal::CaptureStderr();
    EXPECT_EQ(tolvane::InEigenProces([] { return true; }), std::optional<bool>(true));
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("afgebroken"), std::string::npos);
}
