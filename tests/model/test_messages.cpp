// Where a message goes in each run mode.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/error.h"
#include "model/messages.h"
#include "model/process_state.h"

using namespace tolvane;

namespace {

// Checks who receives a message in each run mode: log file and process-wide list in batch, the
// caller's list in a library, a window plus the process-wide list interactively. The fake window
// records what it is shown and answers with a preset button, which separates a dialog from a
// silent route. Mode, log, list and window belong to the process, so the fixture resets them after
// each test.
struct NepVenster : IMeldingVenster {
    std::vector<std::string> getoond;
    std::uint16_t antwoord = mrYes;
    std::uint16_t ToonDialoog(const std::string& t, TMsgDlgType, TMsgDlgButtons, std::int32_t) override {
        getoond.push_back(t);
        return antwoord;
    }
    // The prefix shows that a text came in as an error and not through the dialog.
    void ToonBericht(const std::string& t) override { getoond.push_back("fout:" + t); }
};

class Meldingen : public ::testing::Test {
protected:
    std::filesystem::path map;
    void SetUp() override {
        // The test's name in the path keeps the tests' log folders apart.
        map = std::filesystem::temp_directory_path() /
              ("tolvane_meldingen_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(map);
    }
    void TearDown() override {
        ZetModus(modus_interactief);
        SluitLogbestand();
        GeefMeldingenlijstVrij();
        // The window was a local of the test body and is gone by now, so the pointer must not stay
        // registered.
        ZetMeldingVenster(nullptr);
        std::filesystem::remove_all(map);
    }
    static std::string Inhoud(const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

TEST_F(Meldingen, BatchmodusSchrijftEenLogregelEnGeeftNul) {
    for (std::uint8_t modus : {modus_batchstart, modus_batch}) {
        auto pad = map / ("run" + std::to_string(modus) + ".log");
        MaakMeldingenlijst();
        OpenLogbestand(pad.string());
        ZetModus(modus);
        NepVenster venster;
        ZetMeldingVenster(&venster);
        // The window would have answered mrYes, so mrNone proves that nobody was asked.
        EXPECT_EQ(MeldingMetLijst(nullptr, "Doorgaan?", mtConfirmation, mbYesNo, 0), mrNone);
        FoutMetLijst(nullptr, "Fout in BEDRIJF: x");
        SluitLogbestand();
        // Each entry has a bare line feed before it and CR LF after it, hence the binary read in
        // Inhoud.
        EXPECT_EQ(Inhoud(pad), "\nDoorgaan?\r\n\nFout in BEDRIJF: x\r\n");
        EXPECT_TRUE(venster.getoond.empty());
        ASSERT_NE(Meldingenlijst(), nullptr);
        EXPECT_EQ(*Meldingenlijst(), (TMeldingen{"Doorgaan?", "Fout in BEDRIJF: x"}));
    }
}

TEST_F(Meldingen, BatchmodusZonderLogbestandMeldtDeFout) {
    ZetModus(modus_batch);
    // No log has been opened here, and batch mode does not drop the text silently.
    EXPECT_THROW(ToonMelding("x", mtError, mbOK), EInOutFout);
}

TEST_F(Meldingen, BibliotheekVultAlleenDeLijstVanDeAanroeper) {
    MaakMeldingenlijst();
    NepVenster venster;
    ZetMeldingVenster(&venster);
    ZetModus(modus_bibliotheek);
    TMeldingen lijst;
    EXPECT_EQ(MeldingMetLijst(&lijst, "een", mtConfirmation, mbYesNo, 0), mrNone);
    FoutMetLijst(&lijst, "twee");
    // Without a caller's list the text goes nowhere in library mode: list, process-wide list and
    // window stay as they were.
    MeldingMetLijst(nullptr, "zonder lijst");
    EXPECT_EQ(lijst, (TMeldingen{"een", "twee"}));
    EXPECT_TRUE(Meldingenlijst()->empty());
    EXPECT_TRUE(venster.getoond.empty());
}

TEST_F(Meldingen, InteractiefToontEenDialoogEnGeeftDeKnop) {
    NepVenster venster;
    venster.antwoord = mrNo;
    ZetMeldingVenster(&venster);
    MaakMeldingenlijst();
    TMeldingen lijst;
    EXPECT_EQ(MeldingMetLijst(&lijst, "Opslaan?", mtConfirmation, mbYesNo, 0), mrNo);
    FoutMetLijst(&lijst, "kapot");
    EXPECT_TRUE(lijst.empty());  // outside a library the caller's list is not used
    EXPECT_EQ(venster.getoond, (std::vector<std::string>{"Opslaan?", "fout:kapot"}));
    EXPECT_EQ(*Meldingenlijst(), (TMeldingen{"Opslaan?", "kapot"}));
    GeefMeldingenlijstVrij();
    EXPECT_EQ(ToonMelding("zonder lijst", mtError, mbOK), mrNo);  // an absent list is skipped
}

}  // namespace
