#include <gtest/gtest.h>

#include <filesystem>

#include "model/process_state.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/program/command_line.h"
#include "sheets/program/settings.h"
#include "sheets/rules/nav_delete_dialog.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"
#include "sheets_support.h"
#include "test_support.h"

namespace tolvane {
namespace {

// Out-of-range values are pulled to the nearest bound, so 7 gives 2 and -3 gives 0. Text that is
// no number gives 0 instead of an error.
TEST(Instellingen, RapportKeuzeBinnenNulTotTwee) {
    test::TTijdelijkeMap map;
    const std::string pad = map / "tolvane.ini";
    const std::pair<const char*, int> gevallen[] = {{"7", 2}, {"-3", 0}, {"1", 1}, {"twee", 0}};
    for (auto [opgeslagen, verwacht] : gevallen) {
        test::Schrijf(pad, std::string("[Gebruik]\nRapportKeuze=") + opgeslagen + "\n");
        EXPECT_EQ(LeesRapportKeuze(pad), verwacht) << opgeslagen;
    }
}

// With the section header present but no keys, each setting must fall back to its own default.
// Some of these are true, so a missing key does not mean off.
TEST(Instellingen, DataIniMetAlleenDeKopGeeftDeStandaarden) {
    test::TTijdelijkeMap map;
    const std::string pad = map / "tolvane.ini";
    test::Schrijf(pad, "[Gebruik]\n");
    TDataIni d = LeesDataIni(pad);
    EXPECT_EQ(d.beginDir, "");
    EXPECT_EQ(d.logoBedrijf, "Bedrijfslogo.jpg");
    EXPECT_TRUE(d.versieControle);
    EXPECT_TRUE(d.produktOndersteuning);
    EXPECT_EQ(d.rapportKeuze, 0);
    EXPECT_TRUE(d.toonVeen);
    // ASSERT rather than EXPECT: the loop below indexes both lists with the same i, so unequal
    // sizes must stop the test first.
    ASSERT_EQ(d.rapport.size(), IniRapportSecties().size());
    for (std::size_t i = 0; i < d.rapport.size(); ++i)
        EXPECT_EQ(d.rapport[i], i < 5) << IniRapportSecties()[i].sleutel;  // the five basic sections
    EXPECT_TRUE(d.bestandHistorie.empty());
}

// Follows the lookup step by step. The first ini is the program path with ".ini" added, and its
// ProgDataDir names the folder holding the second one. Each stage creates one more file, so the
// error moves from the first ini to the second and then disappears.
TEST(Instellingen, ProgrammaIniEnDataIniGevonden) {
    test::TTijdelijkeMap map;
    std::filesystem::create_directories(map / "Gegevens");
    const std::string programma = map / "tolvane";
    EXPECT_EQ(test::Fout([&] { LeesProgrammaIni(programma); }),
              "ProgramFile ini-file niet gevonden: " + map / "tolvane.ini");
    test::Schrijf(map / "tolvane.ini", "[Gebruik]\nProgDataDir=" + map / "Gegevens" + "\nWorkDataDir=" + map.Pad() + "\n");
    EXPECT_EQ(test::Fout([&] { LeesProgrammaIni(programma); }),
              "ProgramData ini-file niet gevonden: " + map / "Gegevens/tolvane.ini");
    test::Schrijf(map / "Gegevens/tolvane.ini", "[Gebruik]\n");
    TProgrammaIni ini = LeesProgrammaIni(programma);
    EXPECT_EQ(ini.dataIni, map / "Gegevens/tolvane.ini");
    EXPECT_EQ(ini.workDataDir, map.Pad());
}

TEST(Opdrachtregel, OptiesEnPaden) {
    struct Geval {
        std::vector<std::string> argumenten;
        std::string optie, bestand;
        int modus;
        TStartActie actie;
        std::string fout;
    };
    // The rows fix these rules: no arguments starts interactively; a lone path counts as "-a" and
    // gives mode 1; options are lowered to small letters while paths keep their case. An unknown
    // option is still returned with its file, but three arguments leave both empty, which is why
    // that message ends after the colon.
    const Geval gevallen[] = {
        {{}, "", "", 0, TStartActie::interactief, ""},
        {{"d/*.XML"}, "-a", "d/*.XML", 1, TStartActie::batch, ""},
        {{"-A", "Map/*.tvn"}, "-a", "Map/*.tvn", 1, TStartActie::batch, ""},
        {{"-I", "Boer/X.tvn"}, "-i", "Boer/X.tvn", 0, TStartActie::openen, ""},
        {{"-x", "a.tvn"}, "-x", "a.tvn", 0, TStartActie::onbekend, "Onbekende optie: -x"},
        {{"-i", "a.tvn", "b"}, "", "", 0, TStartActie::onbekend, "Onbekende optie: "},
    };
    for (const Geval& g : gevallen) {
        TOpdrachtregel r = BeslisOpdrachtregel(g.argumenten);
        EXPECT_EQ(r.optie, g.optie);
        EXPECT_EQ(r.bestand, g.bestand);
        EXPECT_EQ(r.modus, g.modus);
        EXPECT_EQ(r.actie, g.actie);
        EXPECT_EQ(r.fout, g.fout);
    }
}

// Keeps what the start-up asked for.
struct TDiensten : IStartDiensten {
    // Calls in the order they came. Tests compare the full list, so an extra, missing or moved
    // call fails too.
    std::vector<std::string> gedaan;
    // Set to false by a test to act as a user who declines the start screen.
    bool startschermOk = true;
    void VulNormen() override { gedaan.push_back("normen"); }
    bool ToonStartscherm() override {
        gedaan.push_back("startscherm");
        return startschermOk;
    }
    void VersieControle() override { gedaan.push_back("versiecontrole"); }
    void OpstartenMetFile(const std::string& b) override { gedaan.push_back("openen " + b); }
    void UitvoerenAutomat(const std::string& b) override { gedaan.push_back("automaat " + b); }
    void ZetLettertype() override { gedaan.push_back("lettertype"); }
};

class Opstarten : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(map / "data");
        test::Schrijf(map / "tolvane.ini", "[Gebruik]\nProgDataDir=" + map / "data" + "\n");
        // The version check is switched off here, so "versiecontrole" stays out of the recorded
        // calls unless a test overwrites this ini.
        test::Schrijf(map / "data/tolvane.ini", "[Gebruik]\nVersieControle=0\n");
    }
    test::TTijdelijkeMap map;
    test::TOnthoudMeldingen meldingen;
    TDiensten diensten;
};

TEST_F(Opstarten, ZonderArgumentenStartschermEnLettertype) {
    const auto vensterGemaakt = MaakHoofdvenster();
    THoofdvenster& venster = *vensterGemaakt;
    EXPECT_TRUE(venster.FormCreate({}, map / "tolvane", diensten));
    EXPECT_EQ(diensten.gedaan, (std::vector<std::string>{"normen", "startscherm", "lettertype"}));
    EXPECT_TRUE(venster.FjnCreateHelp);
    EXPECT_TRUE(venster.FDisclaimTonen);
    EXPECT_EQ(venster.FVersie6, 202605);
    EXPECT_EQ(venster.FModusInvoer, invoer_gebruiker);
    EXPECT_TRUE(meldingen.meldingen.empty());

    const auto geweigerdGemaakt = MaakHoofdvenster();

    THoofdvenster& geweigerd = *geweigerdGemaakt;
    // A refused start screen makes FormCreate return false and leaves FjnCreateHelp off, the same
    // outcome as a start that ends in an error.
    diensten.startschermOk = false;
    EXPECT_FALSE(geweigerd.FormCreate({}, map / "tolvane", diensten));
    EXPECT_FALSE(geweigerd.FjnCreateHelp);
}

TEST_F(Opstarten, DataIniMetAlleenDeKopStartMetVersiecontroleEnInformatie) {
    // Replaces the ini from SetUp. Without the VersieControle key the default of true applies, and
    // the check must come after the norms are filled and before the start screen.
    test::Schrijf(map / "data/tolvane.ini", "[Gebruik]\n");
    const auto vensterGemaakt = MaakHoofdvenster();
    THoofdvenster& venster = *vensterGemaakt;
    EXPECT_TRUE(venster.FormCreate({}, map / "tolvane", diensten));
    EXPECT_EQ(diensten.gedaan, (std::vector<std::string>{"normen", "versiecontrole", "startscherm", "lettertype"}));
    EXPECT_TRUE(venster.FDisclaimTonen);
    EXPECT_EQ(venster.FLogoBedrijf, "");  // "Bedrijfslogo.jpg" is not in the current folder
}

TEST(Versiecontrole, AlleenInOpenEditiesBijModusNulEnVolgensDeInstelling) {
    test::TOnthoudMeldingen meldingen;
    struct TGeval {
        const char* editie;
        std::uint8_t modus;
        bool ini, verwacht;
    };
    // The check runs only when three conditions hold together: one of the three editions in the
    // first row, mode 0 and the setting on. Each row that expects false breaks just one of them;
    // for example vum_extern fails once by the setting and once by mode 2.
    const TGeval gevallen[] = {
        {"zuz_melkvee", 0, true, true},   {"vum_extern", 0, true, true},   {"qf_navigator", 0, true, true},
        {"vum_extern", 0, false, false},  {"vum_extern", 2, true, false},  {"zuz_intern", 0, true, false},
        {"zuz_controle", 0, true, false}, {"vum_intern", 0, true, false},  {"vum_controle", 0, true, false},
        {"vum_pilot", 0, true, false},
    };
    for (const TGeval& g : gevallen) {
        const auto vensterGemaakt = MaakHoofdvenster(*EditieUitTekst(g.editie));
        THoofdvenster& venster = *vensterGemaakt;
        ZetModus(g.modus);
        EXPECT_EQ(venster.jnUitvoerenVersieControle(g.ini), g.verwacht) << g.editie << " modus " << int(g.modus);
    }
    // The mode outlives the windows made in the loop, so it is put back to 0 for the tests that
    // follow.
    ZetModus(0);
}

// A newer version exists and the user chose to get it: the program ends only when the user
// confirms closing it.
TEST(Versiecontrole, NieuwereVersieSluitAlleenNaBevestiging) {
    struct TNieuwer : IStartDiensten {
        std::vector<bool> goedTonen;
        // Returning true reports a newer version that the user wants. The comma expression first
        // records the argument, so the test can see what was passed on.
        bool ControleerVersie(bool jnGoedTonen) override { return goedTonen.push_back(jnGoedTonen), true; }
    } diensten;
    struct TAntwoord : IMeldingVenster {
        std::uint16_t antwoord = mrOk;
        std::vector<std::string> vragen;
        // Records the question and answers with whatever the test has put in antwoord, so no real
        // dialog opens.
        std::uint16_t ToonDialoog(const std::string& t, TMsgDlgType, TMsgDlgButtons, std::int32_t) override {
            return vragen.push_back(t), antwoord;
        }
        void ToonBericht(const std::string&) override {}
    } venster;
    ZetModus(0);
    ZetMeldingVenster(&venster);
    const auto hoofdGemaakt = MaakHoofdvenster();
    THoofdvenster& hoofd = *hoofdGemaakt;
    // FormCreate is not called here, so the flag is set by hand; otherwise the test could not tell
    // whether the check cleared it.
    hoofd.FjnCreateHelp = true;
    // Cancel means the program is not closed: the call returns true, the start goes on and the
    // flag stays.
    venster.antwoord = mrCancel;
    EXPECT_TRUE(hoofd.UitvoerenVersieControle(diensten, true));
    EXPECT_TRUE(hoofd.FjnCreateHelp);
    venster.antwoord = mrOk;
    EXPECT_FALSE(hoofd.UitvoerenVersieControle(diensten, false));
    EXPECT_FALSE(hoofd.FjnCreateHelp);
    // The second argument of UitvoerenVersieControle reaches ControleerVersie unchanged, once for
    // each call.
    EXPECT_EQ(diensten.goedTonen, (std::vector<bool>{true, false}));
    EXPECT_EQ(venster.vragen.back(), "Bij het installeren van een nieuwe versie\nmoet het programma eerst afgesloten worden.\n\n"
                                     "Wilt u het het programma nu afsluiten?");
    // The registered window is a local of this test, so its pointer must be withdrawn before the
    // test ends.
    ZetMeldingVenster(nullptr);

    // Without a newer version nothing is asked and the start goes on.
    IStartDiensten geen;
    test::TOnthoudMeldingen meldingen;
    EXPECT_TRUE(hoofd.UitvoerenVersieControle(geen, true));
    EXPECT_TRUE(meldingen.meldingen.empty());
}

TEST(NavigatorVerwijderen, AlleDataVinktElkeRegelOfGeen) {
    const auto vensterGemaakt = MaakHoofdvenster();
    THoofdvenster& venster = *vensterGemaakt;
    TFrmNavDelete& d = Regels(venster).FrmNavDelete();
    EXPECT_EQ(d.Caption, "Regels verwijders");
    // Gives Aangevinkt one entry per line, the empty line included, so this has to come before an
    // entry is ticked by index.
    d.ZetRegels({"01-02", "15-03", "", "30-04"});
    d.Aangevinkt[1] = true;
    d.ChkAlles = true;
    d.ChkAllesClick();
    EXPECT_EQ(d.Aangevinkt, std::vector<bool>(4, true));
    // Unticking clears every line, also one ticked by hand.
    d.ChkAlles = false;
    d.Aangevinkt[2] = true;
    d.ChkAllesClick();
    EXPECT_EQ(d.Aangevinkt, std::vector<bool>(4, false));
    // Without a display nothing is confirmed.
    EXPECT_FALSE(d.Toon());
}

// The option is recognised in capitals, while the path keeps "X.TVN" as typed. The file need not
// exist, since the service only records the request. The font is still set, but the start screen
// is skipped.
TEST_F(Opstarten, OpenenMetHoofdletterOptie) {
    const auto vensterGemaakt = MaakHoofdvenster();
    THoofdvenster& venster = *vensterGemaakt;
    EXPECT_TRUE(venster.FormCreate({"-I", map / "Boer/X.TVN"}, map / "tolvane", diensten));
    EXPECT_EQ(diensten.gedaan, (std::vector<std::string>{"normen", "openen " + map / "Boer/X.TVN", "lettertype"}));
    EXPECT_FALSE(venster.FDisclaimTonen);  // only a start without arguments shows the information page
    EXPECT_FALSE(venster.StartschermGetoond);
}

TEST_F(Opstarten, BatchZonderDialogenEnZonderStartscherm) {
    const auto vensterGemaakt = MaakHoofdvenster();
    THoofdvenster& venster = *vensterGemaakt;
    // False is no failure here: the batch has already run inside FormCreate, and the result tells
    // the caller not to go on with an interactive window. That is why the font is never set and no
    // message appears.
    EXPECT_FALSE(venster.FormCreate({"-a", map / "*.xml"}, map / "tolvane", diensten));
    EXPECT_EQ(diensten.gedaan, (std::vector<std::string>{"normen", "automaat " + map / "*.xml"}));
    EXPECT_FALSE(venster.FjnCreateHelp);
    EXPECT_FALSE(venster.StartschermGetoond);
    EXPECT_FALSE(venster.LettertypeGezet);
    EXPECT_FALSE(venster.FDisclaimTonen);
    EXPECT_EQ(Verwerkingsmodus(), modus_batchstart);
    EXPECT_TRUE(meldingen.meldingen.empty());
}

TEST_F(Opstarten, FoutenWordenGetoondEnBeeindigen) {
    const auto onbekendGemaakt = MaakHoofdvenster();
    THoofdvenster& onbekend = *onbekendGemaakt;
    EXPECT_FALSE(onbekend.FormCreate({"a", "b", "c"}, map / "tolvane", diensten));
    EXPECT_EQ(meldingen.meldingen, (std::vector<std::string>{"Onbekende optie: "}));

    // Messages pile up in the fixture, so the list is emptied to let the second comparison see
    // only its own error.
    meldingen.meldingen.clear();
    const auto zonderIniGemaakt = MaakHoofdvenster();
    THoofdvenster& zonderIni = *zonderIniGemaakt;
    EXPECT_FALSE(zonderIni.FormCreate({}, map / "ander", diensten));
    EXPECT_EQ(meldingen.meldingen, (std::vector<std::string>{"ProgramFile ini-file niet gevonden: " + map / "ander.ini"}));
    EXPECT_FALSE(zonderIni.FjnCreateHelp);
}

// The recent files read at start lose the files gone since and keep five; closing puts the
// current file on top and writes the list with the company.
TEST_F(Opstarten, SluitenSchrijftBedrijfEnRecenteBestanden) {
    std::string ini = "[Gebruik]\nVersieControle=0\n[BestandHistorie]\nFileHistCount=7\n";
    for (int i = 0; i < 7; ++i) {
        const std::string bestand = map / ("plan" + std::to_string(i) + ".tvn");
        // plan2 is named in the ini but never created, so it stands for a file that has gone
        // since.
        if (i != 2) test::Schrijf(bestand, "");
        ini += "FileHistItem" + std::to_string(i) + "=" + bestand + "\n";
    }
    test::Schrijf(map / "data/tolvane.ini", ini);
    auto plan = [&](int i) { return map / ("plan" + std::to_string(i) + ".tvn"); };
    const auto vensterGemaakt = MaakHoofdvenster();
    THoofdvenster& venster = *vensterGemaakt;
    ASSERT_TRUE(venster.FormCreate({}, map / "tolvane", diensten));
    // Of the seven entries plan2 drops out because it is gone, which leaves six; the limit of five
    // then cuts off plan6.
    EXPECT_EQ(venster.BestandHistorie, (std::vector<std::string>{plan(0), plan(1), plan(3), plan(4), plan(5)}));
    venster.Model().ZetTekst(venster.C("EdtNaam"), "Fam. de Vries");
    test::Schrijf(map / "Plan.tvn", "");
    // The closed file goes on top and pushes out plan5, so the list becomes Plan, 0, 1, 3, 4.
    venster.FormClose(map / "Plan.tvn");
    std::string verwacht = "[Gebruik]\nVersieControle=0\n[BestandHistorie]\nFileHistCount=5\n";
    const std::string lijst[] = {map / "Plan.tvn", plan(0), plan(1), plan(3), plan(4)};
    for (int i = 0; i < 5; ++i) verwacht += "FileHistItem" + std::to_string(i) + "=" + lijst[i] + "\n";
    // The two keys of the longer list read at start stay; the count decides.
    verwacht += "FileHistItem5=" + plan(5) + "\nFileHistItem6=" + plan(6) + "\n";
    verwacht += "[Bedrijf]\nNaam=Fam. de Vries\nAdres=\nPostcode=\nWoonplaats=\n";
    // Compares the whole text of the ini: existing keys keep their place, the count goes from 7 to
    // 5, and the new section comes at the end with its empty fields written too.
    EXPECT_EQ(test::Lees(map / "data/tolvane.ini"), verwacht);
    // Reading the file back must give the five entries only, although the keys for items 5 and 6
    // are still in it.
    EXPECT_EQ(LeesDataIni(map / "data/tolvane.ini").bestandHistorie, (std::vector<std::string>(std::begin(lijst), std::end(lijst))));
}

}  // namespace
}  // namespace tolvane
