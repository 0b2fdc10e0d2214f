// The file menu without a display: the proposed name, the year check, saving and opening the
// native file, the close question, the output document beside the current file, the start
// with "-i", the command-line batch and the recent files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "calc/driver/history.h"
#include "model/native_file.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "sheets/file_commands.h"
#include "sheets/main_window.h"
#include "sheets/norm_services.h"
#include "sheets_support.h"
#include "shipped_norms.h"
#include "xml/import.h"

namespace tolvane {
namespace {

TNormen& Normen() {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    return *normen;
}

struct TDialogen : IBestandDialogen {
    std::optional<std::string> antwoord;
    std::vector<std::string> voorstellen;
    std::optional<std::string> Opslaan(const std::string& voorstel) override {
        voorstellen.push_back(voorstel);
        return antwoord;
    }
    std::optional<std::string> Openen() override { return antwoord; }
    std::optional<std::string> OpenenHistorie() override { return antwoord; }
};

class Bestanden : public ::testing::Test {
protected:
    Bestanden() : venster(*EditieUitTekst("vum_extern")), commandos(venster, Normen(), dialogen) {
        KoppelNormen(venster, Normen());
        venster.BeginToestand();
        venster.AllesLeegMaken();
        venster.Caption = "Berekening";
        venster.FVersie6 = 202605;
        venster.FModusInvoer = invoer_gebruiker;
        venster.FModusControle = controle_aan;
    }
    void Zet(const char* naam, const std::string& tekst) { venster.Model().ZetTekst(venster.C(naam), tekst); }
    void LaadVoorbeeld() {
        TPlanLijst plannen;
        TRapportage rapportage;
        TMeldingen m;
        xml::Document doc;
        doc.LaadBestand(std::string(TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml");
        UitlezenXML(true, plannen, doc, &Normen(), &rapportage, &m);
        ASSERT_FALSE(plannen.empty());
        venster.InvoerNaarScherm(plannen[0]->Invoer);
    }
    test::TTijdelijkeMap map;
    test::TOnthoudMeldingen meldingen;
    THoofdvenster venster;
    TDialogen dialogen;
    TBestandCommandos commandos;
};

TEST_F(Bestanden, VoorgesteldeNaamIsEenKaleBestandsnaam) {
    struct Geval {
        const char* naam;
        const char* kvk;
        const char* omschrijving;
        bool opslaanAls;
        std::optional<std::string> voorstel;
    };
    const Geval gevallen[] = {
        {"A/B-C.D,E'F", "", "", false, "A_B_CDEF_2026.tvn"},
        {"Hoeve-Oost de Linde", "123", "", false, "Hoeve_Oost de Linde_2026.tvn"},
        {"", "12@34|5", "", false, "12_34_5_2026.tvn"},
        {"", "", "Alleen omschrijving", true, ".tvn"},
        {"", "", "Alleen omschrijving", false, std::nullopt},
        {"", "", "", true, std::nullopt},
    };
    Zet("SpeJaartal", "2026");
    for (const Geval& g : gevallen) {
        Zet("EdtNaam", g.naam);
        Zet("EdtKvkNum", g.kvk);
        Zet("EdtOmschrijving", g.omschrijving);
        EXPECT_EQ(StandaardBestandNaam(venster, g.opslaanAls), g.voorstel) << g.naam << g.kvk << g.omschrijving;
    }
    // A plan name cannot lead a saved document out of its folder.
    EXPECT_EQ(SchoneBestandNaam("../../etc/x"), "__etc_x");
}

TEST_F(Bestanden, EenOuderJaarWordtNietOpgeslagen) {
    Zet("EdtNaam", "hoeve");
    dialogen.antwoord = map / "hoeve_2025.tvn";
    for (const char* jaar : {"2025", "", "twee"}) {
        meldingen.meldingen.clear();
        Zet("SpeJaartal", jaar);
        EXPECT_FALSE(commandos.MitOpslaanClick());
        EXPECT_FALSE(commandos.MitOpslaanalsClick());
        ASSERT_EQ(meldingen.meldingen.size(), 2u);
        const std::string opgave = std::string(jaar) == "2025" ? "2025" : "0";
        EXPECT_EQ(meldingen.meldingen[0],
                  "Bestand kan niet worden opgeslagen in deze versie van het programma:\nJaartal van deze versie = 2026\n"
                  "Jaartal van de opgave  = " + opgave + "\n\n"
                  "De opgave over een bepaald jaar moet worden ingediend met de versie van dat jaar.\n"
                  "Download en/of open het programma behorende bij het jaartal van opgave.");
    }
    EXPECT_TRUE(dialogen.voorstellen.empty());
    EXPECT_FALSE(std::filesystem::exists(map / "hoeve_2025.tvn"));
    EXPECT_TRUE(venster.FBestandNaam.empty());
    // A batch run is never refused.
    ZetModus(modus_batch);
    EXPECT_TRUE(commandos.JaartalGoed(false));
    ZetModus(modus_interactief);
}

TEST_F(Bestanden, OpslaanEnOpenenGevenHetzelfdeVenster) {
    LaadVoorbeeld();
    Zet("SpeJaartal", "2026");
    Zet("EdtNaam", "Hoeve");
    const std::string bestand = map / "Hoeve_2026.tvn";

    // A cancelled dialog keeps the (empty) name and writes nothing.
    EXPECT_FALSE(commandos.MitOpslaanClick());
    EXPECT_EQ(dialogen.voorstellen, std::vector<std::string>{"Hoeve_2026.tvn"});
    EXPECT_TRUE(venster.FBestandNaam.empty());

    dialogen.antwoord = bestand;
    ASSERT_TRUE(commandos.MitOpslaanClick());
    EXPECT_EQ(venster.Caption, "Berekening - hoeve_2026.tvn");
    EXPECT_EQ(venster.FBestandNaam, bestand);
    EXPECT_TRUE(venster.FIsOpgeslagen);
    const std::unique_ptr<TSchermInvoer> bewaard = venster.SchermNaarInvoer();

    // After the save, another change asks again at closing.
    venster.FIsOpgeslagen = false;
    meldingen.meldingen.clear();
    EXPECT_FALSE(commandos.VraagOpslaan());  // the test's dialog answers neither yes nor no
    EXPECT_EQ(meldingen.meldingen, std::vector<std::string>{"Bestand " + bestand + " opslaan ?"});

    // A second save writes the same file without asking.
    dialogen.antwoord.reset();
    EXPECT_TRUE(commandos.MitOpslaanClick());

    // Opened in a new window the plan is the one saved.
    TDialogen tweedeDialogen;
    tweedeDialogen.antwoord = bestand;
    THoofdvenster tweede(*EditieUitTekst("vum_extern"));
    KoppelNormen(tweede, Normen());
    tweede.BeginToestand();
    tweede.AllesLeegMaken();
    TBestandCommandos tweedeCommandos(tweede, Normen(), tweedeDialogen);
    tweedeCommandos.MitOpenenClick();
    EXPECT_EQ(tweede.FBestandNaam, bestand);
    EXPECT_EQ(tweede.C("EdtNaam").tekst, "Hoeve");
    const std::unique_ptr<TSchermInvoer> gelezen = tweede.SchermNaarInvoer();
    EXPECT_EQ(gelezen->nKoe, bewaard->nKoe);
    EXPECT_EQ(gelezen->Melk_LevFabriek.KgMelk, bewaard->Melk_LevFabriek.KgMelk);
    EXPECT_EQ(gelezen->Jaartal, 2026);
    EXPECT_EQ(tweede.BestandHistorie, std::vector<std::string>{});

    // A file that cannot be read is told and leaves the window as it was.
    test::Schrijf(map / "kapot.tvn", "geen tvn");
    tweedeDialogen.antwoord = map / "kapot.tvn";
    meldingen.meldingen.clear();
    tweedeCommandos.MitOpenenClick();
    ASSERT_EQ(meldingen.meldingen.size(), 1u);
    EXPECT_NE(meldingen.meldingen[0].find("kapot.tvn"), std::string::npos);
    EXPECT_EQ(tweede.FBestandNaam, bestand);
    EXPECT_EQ(tweede.C("EdtNaam").tekst, "Hoeve");
}

TEST_F(Bestanden, NooitOpgeslagenVraagtBijSluiten) {
    commandos.NieuwBestand();
    EXPECT_FALSE(commandos.VraagOpslaan());
    EXPECT_EQ(meldingen.meldingen, std::vector<std::string>{"Bestand  opslaan ?"});
}

TEST_F(Bestanden, UitvoerXmlNaastHetBestand) {
    commandos.BtnUitvoerXMLClick();
    EXPECT_EQ(meldingen.meldingen, std::vector<std::string>{"Bestand moet eerst opgeslagen worden!"});
    EXPECT_TRUE(std::filesystem::is_empty(map.Pad()));

    LaadVoorbeeld();
    venster.FBestandNaam = map / "hoeve_2026.tvn";
    meldingen.meldingen.clear();
    commandos.BtnUitvoerXMLClick();
    const std::string uit = map / "hoeve_2026_out.xml";
    ASSERT_TRUE(std::filesystem::exists(uit));
    EXPECT_EQ(meldingen.meldingen.back(), "XML-bestand is aangemaakt met de naam " + uit);
    EXPECT_NE(test::Lees(uit).find("hoeve_2026"), std::string::npos);

    commandos.MitOpslaanInpXMLClick();
    EXPECT_TRUE(std::filesystem::exists(map / "hoeve_2026_inp.xml"));
}

// The example document with history plans of the given years (0: none) after its own plan.
std::string MetHistorie(int jaar1, int jaar2) {
    const std::string tekst = test::Lees(std::string(TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml");
    const std::size_t begin = tekst.find("  <PLAN>");
    const std::size_t eind = tekst.find("</PLAN>") + std::string("</PLAN>\n").size();
    const std::string plan = tekst.substr(begin, eind - begin);
    auto vervang = [](std::string s, const std::string& van, const std::string& naar) {
        s.replace(s.find(van), van.size(), naar);
        return s;
    };
    std::string historie;
    for (int nr : {1, 2}) {
        const int jaar = nr == 1 ? jaar1 : jaar2;
        if (jaar == 0) continue;
        std::string h = vervang(plan, "<jaartal>2025</jaartal>", "<jaartal>" + std::to_string(jaar) + "</jaartal>");
        h = vervang(h, "<historie_nr>0</historie_nr>", "<historie_nr>" + std::to_string(nr) + "</historie_nr>");
        historie += vervang(h, "<plannaam>Zandhoeve 2025</plannaam>", "<plannaam>Zandhoeve " + std::to_string(jaar) + "</plannaam>");
    }
    return tekst.substr(0, eind) + historie + tekst.substr(eind);
}

TEST_F(Bestanden, XmlMetHistoriejaren) {
    // The document's year is that of the program, so its native file may be written.
    venster.FVersie6 = 202505;
    const std::string doc = map / "hoeve.xml";
    test::Schrijf(doc, MetHistorie(2024, 2023));
    commandos.LeesXmlInvoer(doc);
    const std::string tvn = map / "Zandhoeve 2025.tvn";
    EXPECT_EQ(venster.FBestandNaam, tvn);
    EXPECT_TRUE(std::filesystem::exists(tvn));
    EXPECT_TRUE(venster.FIsOpgeslagen);
    EXPECT_TRUE(commandos.Historie().jnHistorie1());
    EXPECT_TRUE(commandos.Historie().jnHistorie2());
    EXPECT_EQ(venster.C("LblHistorie1").tekst, doc);
    EXPECT_EQ(venster.C("LblHistorie2").tekst, doc);
    EXPECT_EQ(venster.C("BtnHistorie1").bijschrift, "Verwijder");
    EXPECT_FALSE(std::filesystem::exists(map / "Zandhoeve 2024.tvn"));

    // A history year that does not fit is reset and told; the other year stands. The actual
    // year's file is now the window's own and is written again without asking.
    meldingen.meldingen.clear();
    test::Schrijf(doc, MetHistorie(2022, 2023));
    commandos.LeesXmlInvoer(doc);
    EXPECT_FALSE(commandos.Historie().jnHistorie1());
    EXPECT_TRUE(commandos.Historie().jnHistorie2());
    EXPECT_EQ(venster.C("LblHistorie1").tekst, "");
    EXPECT_NE(std::find(meldingen.meldingen.begin(), meldingen.meldingen.end(), "HISTORIE 1 - Onjuist jaartal: 2022"),
              meldingen.meldingen.end());

    // Another file of the plan's name is not overwritten unasked.
    commandos.NieuwBestand();
    test::Schrijf(tvn, "van een ander");
    commandos.LeesXmlInvoer(doc);
    EXPECT_TRUE(test::Lees(tvn) == "van een ander");
    EXPECT_NE(std::find(meldingen.meldingen.begin(), meldingen.meldingen.end(), "Bestand " + tvn + " bestaat al.\nOverschrijven?"),
              meldingen.meldingen.end());
}

// Answers every question with Yes and keeps what was shown.
struct TJaVenster : IMeldingVenster {
    std::uint16_t ToonDialoog(const std::string& tekst, TMsgDlgType, TMsgDlgButtons, std::int32_t) override {
        getoond.push_back(tekst);
        return mrYes;
    }
    void ToonBericht(const std::string& tekst) override { getoond.push_back(tekst); }
    std::vector<std::string> getoond;
};

TEST_F(Bestanden, HistoriejaarKiezenRekenenOvernemenEnVerwijderen) {
    // Last year's file: the example as 2024 with all ten bedding batches filled.
    TPlanLijst plannen;
    {
        TRapportage rapportage;
        TMeldingen m;
        xml::Document doc;
        doc.LaadBestand(std::string(TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml");
        UitlezenXML(true, plannen, doc, &Normen(), &rapportage, &m);
    }
    TSchermInvoer& vorig = plannen[0]->Invoer;
    vorig.Jaartal = 2024;
    vorig.Veehouder = "Vorig jaar";
    for (int n = 1; n <= 10; ++n) {
        vorig.Strooisels[n].Omschr = "Partij " + std::to_string(n);
        vorig.Strooisels[n].SoortNr = 2;
        vorig.Strooisels[n].VrdEind = std::to_string(100 + n);
    }
    vorig.DmStalVrd_Eind.ton = 250;
    const std::string bestand = map / "VORIG.TVN";
    SchrijfInvoerBestand(bestand, plannen);

    LaadVoorbeeld();
    TJaVenster ja;
    ZetMeldingVenster(&ja);
    dialogen.antwoord = bestand;
    // Year 2 expects 2023: the file is refused and nothing is asked.
    commandos.BtnHistorieClick(2);
    EXPECT_EQ(ja.getoond, std::vector<std::string>{"Bestand " + bestand + "\nDit historie-bestand is geen Ombrisk over rekenjaar 2023"});
    EXPECT_EQ(venster.C("LblHistorie2").tekst, "");

    ja.getoond.clear();
    commandos.VulHistorie(bestand, 1, true);
    EXPECT_EQ(ja.getoond, (std::vector<std::string>{"Bedrijfsgegevens van vorig jaar inlezen?",
                                                    "Eindvoorraden organische mest van vorig jaar inlezen?",
                                                    "Eindvoorraden strooisel van vorig jaar inlezen?"}));
    EXPECT_TRUE(commandos.Historie().jnHistorie1());
    EXPECT_EQ(venster.C("LblHistorie1").tekst, bestand);
    EXPECT_EQ(venster.C("BtnHistorie1").bijschrift, "Verwijder");
    EXPECT_EQ(venster.C("EdtNaam").tekst, "Vorig jaar");
    EXPECT_EQ(venster.Model().SpinWaarde(venster.C("SpeDmStalVrdBegin0")), 250);
    const TControl& g = venster.C("GrdStrooisel");
    // The tenth batch reaches row 11.
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(venster.Model().Cel(g, 1, n + 1).tekst, "Partij " + std::to_string(n));
        EXPECT_EQ(venster.Model().Cel(g, 2, n + 1).tekst, "Zaagsel");
        EXPECT_EQ(venster.Model().Cel(g, 5, n + 1).tekst, std::to_string(100 + n));
    }

    // The button now removes the year.
    commandos.BtnHistorieClick(1);
    EXPECT_FALSE(commandos.Historie().jnHistorie1());
    EXPECT_EQ(venster.C("LblHistorie1").tekst, "");
    EXPECT_EQ(venster.C("BtnHistorie1").bijschrift, "Selecteer");
    ZetMeldingVenster(&meldingen);
}

TEST_F(Bestanden, NavigatorZonderPrognoseLaadtNiets) {
    THoofdvenster nav(*EditieUitTekst("qf_navigator"));
    KoppelNormen(nav, Normen());
    nav.BeginToestand();
    nav.AllesLeegMaken();
    TBestandCommandos navCommandos(nav, Normen(), dialogen);
    // A native file of two actual sets.
    TPlanLijst plannen;
    for (int i = 0; i < 2; ++i) {
        TPlan& p = NieuwPlan(plannen);
        p.Invoer.Programma = prog_qf;
        p.Invoer.Release = qf_navigator;
        p.Invoer.IsJaarPrognose = false;
        p.Invoer.Jaartal = 2026;
    }
    const std::string bestand = map / "nav.tvn";
    SchrijfInvoerBestand(bestand, plannen);
    navCommandos.LeesTvnInvoer(bestand);
    EXPECT_EQ(meldingen.meldingen, std::vector<std::string>{"NAVIGATOR - prognose set ontbreekt"});
    EXPECT_TRUE(nav.FBestandNaam.empty());
}

TEST_F(Bestanden, StartenMetEenBestand) {
    test::Schrijf(map / "f.XML", "<x/>");
    commandos.OpstartenMetFile(BeslisOpdrachtregel(std::vector<std::string>{"-i", map / "f.XML"}));
    commandos.OpstartenMetFile(BeslisOpdrachtregel(std::vector<std::string>{"-i", map / "weg.tvn"}));
    EXPECT_EQ(meldingen.meldingen, (std::vector<std::string>{"Ongeldige filetype voor deze aanroep: .XML",
                                                             "File niet gevonden: " + map / "weg.tvn"}));
}

TEST_F(Bestanden, OpdrachtregelBatchSchrijftEenLogEnGeenDialoog) {
    test::Schrijf(map / "a.TVN", "");
    test::Schrijf(map / "b.xml", "");
    std::vector<std::string> gedaan;
    auto batch = [&](const std::string& b) {
        gedaan.push_back(std::filesystem::path(b).filename().string());
        ToonMelding("gelezen: " + b, mtConfirmation, mbYesNo);  // in run mode 1 a log line, no dialog
        return b.find("b.xml") == std::string::npos;
    };
    ZetModus(modus_batchstart);
    EXPECT_EQ(UitvoerenAutomat({map / "a.TVN"}, batch), 0);
    EXPECT_EQ(test::Lees(map / "a.log"), "\ngelezen: " + map / "a.TVN" + "\r\n");
    // A failed file, a bad extension and a missing folder each make the run fail.
    EXPECT_EQ(UitvoerenAutomat({map / "b.xml"}, batch), 1);
    EXPECT_EQ(UitvoerenAutomat({map / "c.txt"}, batch), 1);
    EXPECT_EQ(UitvoerenAutomat({map / "weg/*.xml"}, batch), 1);
    gedaan.clear();
    EXPECT_EQ(UitvoerenAutomat({map / "*.TVN"}, batch), 0);
    ZetModus(modus_interactief);
    EXPECT_EQ(gedaan, std::vector<std::string>{"a.TVN"});
    EXPECT_TRUE(meldingen.meldingen.empty());

    // The shell's expansion of a pattern is a batch of every file it gave.
    const TOpdrachtregel r = BeslisOpdrachtregel(std::vector<std::string>{"-a", "x.xml", "y.tvn"});
    EXPECT_EQ(r.actie, TStartActie::batch);
    EXPECT_EQ(r.bestanden, (std::vector<std::string>{"x.xml", "y.tvn"}));
}

TEST(OpdrachtregelStart, MisluktStartenZonderLogIsGeenDialoogEnGeenUitzondering) {
    test::TTijdelijkeMap map;
    test::TOnthoudMeldingen meldingen;
    THoofdvenster venster;
    IStartDiensten diensten;
    // No program ini beside the program: the start fails before any log exists.
    bool gestart = true;
    EXPECT_NO_THROW(gestart = venster.FormCreate({"-a", map / "a.tvn"}, map / "tolvane", diensten));
    EXPECT_FALSE(gestart);
    EXPECT_TRUE(meldingen.meldingen.empty());
    ZetModus(modus_interactief);
}

TEST(RecenteBestanden, VijfNieuwsteBovenaanMetHunLetters) {
    test::TTijdelijkeMap map;
    std::vector<std::string> historie;
    for (const char* n : {"A.tvn", "b.tvn", "C.tvn", "d.tvn", "E.tvn", "f.tvn"}) {
        test::Schrijf(map / n, "");
        NieuwItem(historie, map / n);
    }
    NieuwItem(historie, map / "weg.tvn");
    NieuwItem(historie, "");
    EXPECT_EQ(historie, (std::vector<std::string>{map / "f.tvn", map / "E.tvn", map / "d.tvn", map / "C.tvn", map / "b.tvn"}));
    NieuwItem(historie, map / "C.tvn");
    EXPECT_EQ(historie, (std::vector<std::string>{map / "C.tvn", map / "f.tvn", map / "E.tvn", map / "d.tvn", map / "b.tvn"}));
}

TEST_F(Bestanden, RecentBestandKiezenOpentHetEnNeemtHetUitDeLijst) {
    Zet("SpeJaartal", "2026");
    const std::string bestand = map / "Recent.tvn";
    dialogen.antwoord = bestand;
    ASSERT_TRUE(commandos.MitOpslaanalsClick());
    // Starting anew leaves the file among the recent ones.
    commandos.NieuwBestand();
    ASSERT_EQ(venster.BestandHistorie, std::vector<std::string>{bestand});
    commandos.FhmBestandHistorieClick(0);
    EXPECT_TRUE(venster.BestandHistorie.empty());
    EXPECT_EQ(venster.FBestandNaam, bestand);
    EXPECT_EQ(venster.Caption, "Berekening - recent.tvn");
}

}  // namespace
}  // namespace tolvane
