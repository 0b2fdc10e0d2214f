/*
 * Checks how web addresses and programs are started, with real child processes. The fixture puts a
 * fake xdg-open in a temporary folder at the front of PATH, and the tests read the file it writes
 * to see what was started. PATH belongs to the whole process, so it is put back after each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "sheets/program/browser.h"
#include "sheets_support.h"
#include "test_support.h"

namespace tolvane {
namespace {

// An opener on PATH that writes each of its arguments on a line of its own.
class Browser : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string opener = map / "xdg-open";
        test::Schrijf(opener, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$(dirname \"$0\")/geopend\"\n");
        chmod(opener.c_str(), 0755);
        // Copied before setenv, which may invalidate the pointer getenv gave.
        oudPad_ = std::getenv("PATH");
        // The old path stays behind the folder, as the script itself still needs dirname.
        setenv("PATH", (map.Pad() + ":" + oudPad_).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", oudPad_.c_str(), 1); }
    test::TTijdelijkeMap map;
    test::TOnthoudMeldingen meldingen;
    std::string oudPad_;
};

TEST_F(Browser, AdresAlsEenArgumentMetZijnHoofdletters) {
    // A shell reading this address would split it at & and ; and run the touch, leaving the file
    // gevaar behind.
    const std::string adres = "https://Example.org/Pad?a=1&b=$(touch " + map / "gevaar" + ");c";
    EXPECT_EQ(Website(adres), 1);
    EXPECT_EQ(Website("FILE:///Map/Handleiding.PDF"), 1);
    // Read without polling, so the opener must have finished by the time Website returns.
    EXPECT_EQ(test::Lees(map / "geopend"), adres + "\nFILE:///Map/Handleiding.PDF\n");
    EXPECT_FALSE(std::filesystem::exists(map / "gevaar"));
    EXPECT_TRUE(meldingen.meldingen.empty());
}

TEST_F(Browser, AndereAdressenGeweigerd) {
    for (const char* adres : {"http://example.org/", "javascript:alert(1)", "-x https://a", ""}) {
        EXPECT_EQ(Website(adres), 0) << adres;
    }
    EXPECT_FALSE(std::filesystem::exists(map / "geopend"));
    ASSERT_EQ(meldingen.meldingen.size(), 4u);
    EXPECT_EQ(meldingen.meldingen[0],
              "Fout in procedure Website: http://example.org/\nalleen https- en file-adressen worden geopend");

    // With the folder as the whole PATH, an xdg-open installed on the machine cannot be found
    // either.
    setenv("PATH", map.Pad().c_str(), 1);
    std::filesystem::remove(map / "xdg-open");
    EXPECT_EQ(Website("https://example.org/"), 0);
    EXPECT_EQ(meldingen.meldingen.back(), "Fout in procedure Website: https://example.org/\ngeen programma xdg-open gevonden");
}

TEST_F(Browser, ProgrammaStartenEnWachten) {
    EXPECT_EQ(StartProgrammaEnWacht("/bin/sh", {"-c", "pwd > waar; exit 3"}, map.Pad()), 3);
    EXPECT_EQ(test::Lees(map / "waar"), map.Pad() + "\n");
    // Exit code 3 still gives true here; the call above returns the code itself.
    EXPECT_TRUE(StartProgramma("/bin/sh", {"-c", "exit 3"}, "", true));
    EXPECT_EQ(test::Fout([] { StartProgramma("geen-programma-zo", {}, "", true); }),
              "Programma niet gevonden: geen-programma-zo");

    // Not waited for: it runs on after the call returns.
    EXPECT_TRUE(StartProgramma("/bin/sh", {"-c", "sleep 0.2; echo klaar > later"}, map.Pad(), false));
    // Polls for at most 100 x 50 ms = 5 s and stops once the file has text.
    for (int i = 0; i < 100 && test::Lees(map / "later").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(test::Lees(map / "later"), "klaar\n");
}

}  // namespace
}  // namespace tolvane
