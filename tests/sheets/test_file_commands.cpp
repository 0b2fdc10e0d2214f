// The file menu without a display: the proposed name, the year check, saving and opening the
// native file, the close question, the output document beside the current file, the start
// with "-i", the command-line batch and the recent files.
#include <gtest/gtest.h>

#include <tuple>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include "calc/driver/history.h"
#include "input/native_file_norms.h"
#include "model/native_file.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "model/screen_input_fields.h"
#include "results/navigator.h"
#include "sheets/commands/file_commands.h"
#include "sheets/commands/norm_services.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/window/main_window.h"
#include "sheets_support.h"
#include "shipped_norms.h"
#include "xml/import.h"
#include "history_farm.h"

namespace tolvane {
namespace {

TNormen& BestandNormen() {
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
    Bestanden() : vensterGemaakt(MaakHoofdvenster(*EditieUitTekst("vum_extern"))), venster(*vensterGemaakt), commandos(venster, BestandNormen(), dialogen) {
        KoppelNormen(venster, BestandNormen());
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
        UitlezenXML(true, plannen, doc, &BestandNormen(), &rapportage, &m);
        ASSERT_FALSE(plannen.empty());
        venster.InvoerNaarScherm(plannen[0]->Invoer);
    }
    test::TTijdelijkeMap map;
    test::TOnthoudMeldingen meldingen;
    std::unique_ptr<THoofdvenster> vensterGemaakt;
    THoofdvenster& venster;
    TDialogen dialogen;
    TBestandCommandos commandos;
};

// The speed bar's new, open and save buttons do what the file menu does, with its hints.
TEST_F(Bestanden, SnelbalkNieuwOpenenOpslaan) {
    TControlModel& m = venster.Model();
    const TControl& balk = venster.C("PnlSpeedbar");
    for (auto [naam, bijschrift, hint] : {std::tuple{"BtnNieuw", "Nieuw", "Nieuw invoer-bestand (leeg)"},
                                         {"BtnOpenen", "Openen", "Openen invoer-bestand"},
                                         {"BtnOpslaan", "Opslaan", "Opslaan invoer-bestand"}}) {
        const TControl& c = venster.C(naam);
        EXPECT_EQ(c.ouder, m.Index(balk)) << naam;
        EXPECT_EQ(c.bijschrift, bijschrift);
        EXPECT_EQ(c.hint, hint);
    }
    Zet("SpeJaartal", "2026");
    Zet("EdtNaam", "Hoeve");
    const std::string bestand = map / "Hoeve_2026.tvn";
    dialogen.antwoord = bestand;
    m.RoepHandler("BtnOpslaan");
    EXPECT_TRUE(std::filesystem::exists(bestand));
    m.RoepHandler("BtnNieuw");
    EXPECT_EQ(venster.C("EdtNaam").tekst, "");
    EXPECT_TRUE(venster.FBestandNaam.empty());
    m.RoepHandler("BtnOpenen");
    EXPECT_EQ(venster.C("EdtNaam").tekst, "Hoeve");
    EXPECT_EQ(venster.FBestandNaam, bestand);
}

TEST_F(Bestanden, VoorgesteldeNaamIsEenKaleBestandsnaam) {
    struct Geval {
        const char* naam;
        const char* kvk;
        const char* omschrijving;
        bool opslaanAls;
        std::optional<std::string> voorstel;
    };
    const Geval gevallen[] = {
        // The plan a typed farm gets, named as every door names a farm's file.
        {"A/B-C.D,E'F", "", "", false, "A%2FB-C.D,E'F_2026.tvn"},
        {"Hoeve-Oost de Linde", "123", "", false, "Hoeve-Oost de Linde_2026.tvn"},
        {"", "12@34|5", "", false, "12@34%7C5_2026.tvn"},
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
    // "Opslaan als" proposes the plan's file name in the current file's folder: the farmer's
    // name names the plan of a typed farm only.
    EXPECT_EQ(venster.FPlanNaam, "Hoeve_2026");
    Zet("EdtNaam", "Boerderij");
    EXPECT_FALSE(commandos.MitOpslaanalsClick());
    EXPECT_EQ(dialogen.voorstellen.back(), bestand);
    Zet("EdtNaam", "Hoeve");

    // Opened in a new window the plan is the one saved.
    TDialogen tweedeDialogen;
    tweedeDialogen.antwoord = bestand;
    const auto tweedeGemaakt = MaakHoofdvenster(*EditieUitTekst("vum_extern"));
    THoofdvenster& tweede = *tweedeGemaakt;
    KoppelNormen(tweede, BestandNormen());
    tweede.BeginToestand();
    tweede.AllesLeegMaken();
    TBestandCommandos tweedeCommandos(tweede, BestandNormen(), tweedeDialogen);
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
    EXPECT_EQ(meldingen.meldingen, std::vector<std::string>{"Bestand opslaan ?"});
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
    // The years' dump rows are keyed by their plans' names.
    EXPECT_EQ(commandos.Historie().FSchermInvoer1.Bestand_Naam, map / "Zandhoeve 2024.tvn");

    // Saved, the native file names the document as both history files: opened again, each
    // history year is the document's plan of that year, not its first plan (the current year).
    commandos.SchrijfTvnInvoer(tvn);
    commandos.NieuwBestand();
    ASSERT_FALSE(commandos.Historie().jnHistorie1());
    meldingen.meldingen.clear();
    commandos.LeesTvnInvoer(tvn);
    for (const std::string& m : meldingen.meldingen) EXPECT_EQ(m.find("historie-bestand"), std::string::npos) << m;
    EXPECT_TRUE(commandos.Historie().jnHistorie1());
    EXPECT_TRUE(commandos.Historie().jnHistorie2());
    EXPECT_EQ(commandos.Historie().FSchermInvoer1.Jaartal, 2024);
    EXPECT_EQ(commandos.Historie().FSchermInvoer2.Jaartal, 2023);
    EXPECT_EQ(commandos.Historie().FSchermInvoer1.Bestand_Naam, map / "Zandhoeve 2024.tvn");
    EXPECT_EQ(commandos.Historie().FSchermInvoer2.Bestand_Naam, map / "Zandhoeve 2023.tvn");
    EXPECT_EQ(venster.C("LblHistorie1").tekst, doc);
    EXPECT_EQ(venster.C("LblHistorie2").tekst, doc);

    // A history year that does not fit is reset and told; the other year stands. The actual
    // year's file, though the window's own, is replaced only when the user says so.
    meldingen.meldingen.clear();
    test::Schrijf(doc, MetHistorie(2022, 2023));
    meldingen.antwoord = mrYes;
    commandos.LeesXmlInvoer(doc);
    meldingen.antwoord = mrOk;
    EXPECT_NE(std::find(meldingen.meldingen.begin(), meldingen.meldingen.end(), "Bestand " + tvn + " bestaat al.\nOverschrijven?"),
              meldingen.meldingen.end());
    EXPECT_EQ(venster.FBestandNaam, tvn);
    EXPECT_FALSE(commandos.Historie().jnHistorie1());
    EXPECT_TRUE(commandos.Historie().jnHistorie2());
    EXPECT_EQ(venster.C("LblHistorie1").tekst, "");
    EXPECT_NE(std::find(meldingen.meldingen.begin(), meldingen.meldingen.end(), "HISTORIE 1 - Onjuist jaartal: 2022"),
              meldingen.meldingen.end());

    // Another file of the plan's name is not overwritten unasked; declined, the window holds the
    // farm without a file, so a later save asks for a name instead of replacing it after all.
    commandos.NieuwBestand();
    test::Schrijf(tvn, "van een ander");
    meldingen.meldingen.clear();
    commandos.LeesXmlInvoer(doc);
    EXPECT_TRUE(test::Lees(tvn) == "van een ander");
    EXPECT_NE(std::find(meldingen.meldingen.begin(), meldingen.meldingen.end(), "Bestand " + tvn + " bestaat al.\nOverschrijven?"),
              meldingen.meldingen.end());
    EXPECT_EQ(venster.FBestandNaam, "");
    EXPECT_FALSE(venster.FIsOpgeslagen);
    dialogen.antwoord.reset();
    commandos.MitOpslaanClick();
    ASSERT_FALSE(dialogen.voorstellen.empty());
    EXPECT_TRUE(test::Lees(tvn) == "van een ander");
}

// The example document as one farm's years 2025, 2024 and 2023 (as many as `namen` names).
std::string JarenMetNamen(const std::vector<std::string>& namen) {
    return test::JarenVanEenBedrijf(test::Lees(std::string(TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml"), namen);
}

// The native file `tvn` opened in a window of its own: its history years as they were found,
// and what the opening said.
struct TGeopend {
    std::int32_t Jaar1 = 0, Jaar2 = 0;
    extended Melk1 = 0, Melk2 = 0;
    std::vector<std::string> Meldingen;
};
TGeopend OpenInNieuwVenster(const std::string& tvn, test::TOnthoudMeldingen& meldingen) {
    TDialogen dialogen;
    const auto gemaakt = MaakHoofdvenster(*EditieUitTekst("vum_extern"));
    THoofdvenster& venster = *gemaakt;
    KoppelNormen(venster, BestandNormen());
    venster.BeginToestand();
    venster.AllesLeegMaken();
    TBestandCommandos commandos(venster, BestandNormen(), dialogen);
    meldingen.meldingen.clear();
    commandos.LeesTvnInvoer(tvn);
    TGeopend g;
    g.Meldingen = meldingen.meldingen;
    if (commandos.Historie().jnHistorie1())
        g.Jaar1 = commandos.Historie().FSchermInvoer1.Jaartal, g.Melk1 = commandos.Historie().FSchermInvoer1.Melk_LevFabriek.KgMelk;
    if (commandos.Historie().jnHistorie2())
        g.Jaar2 = commandos.Historie().FSchermInvoer2.Jaartal, g.Melk2 = commandos.Historie().FSchermInvoer2.Melk_LevFabriek.KgMelk;
    return g;
}

// Last year and the year before with the milk each was given.
void VerwachtEigenJaren(const TGeopend& open) {
    EXPECT_EQ(open.Jaar1, 2024);
    EXPECT_EQ(open.Jaar2, 2023);
    EXPECT_EQ(open.Melk1, 812500);
    EXPECT_EQ(open.Melk2, 762500);
}

std::set<std::string> TvnBestanden(const std::filesystem::path& map) {
    std::set<std::string> namen;
    for (const auto& f : std::filesystem::directory_iterator(map))
        if (f.path().extension() == ".tvn") namen.insert(f.path().filename().string());
    return namen;
}

// Save As to another folder and name writes each history year beside the file once, under a
// name of its own where the years' names meet or hold what the code page does not: the file
// opened again has both its years, each with its own figures.
TEST_F(Bestanden, OpslaanAlsGeeftElkHistoriejaarEenEigenBestand) {
    venster.FVersie6 = 202505;
    const std::string lang = "Melkveebedrijf en zorgboerderij De Grote Weide aan de Dijk";
    const std::string verre = "Opfok 't Hooge L\xC3\xA2nd \xE2\x80\x93 \xC5\x8A\xC3\xB8r\xC3\xB0w\xC3\xADjk \xE7\x89\xA7 ";
    const std::string verreStam = "Opfok 't Hooge L\xC3\xA2nd \xE2\x80\x93 %C5%8A\xC3\xB8r\xC3\xB0w\xC3\xADjk %E7%89%A7 ";
    const struct {
        const char* wat;
        std::vector<std::string> namen;
        std::set<std::string> bestanden;  // in the other folder
    } gevallen[] = {
        {"een naam voor elk jaar", {"Biohoeve De Eik", "Biohoeve De Eik", "Biohoeve De Eik"},
         {"Kopie.tvn", "Biohoeve De Eik.tvn", "Biohoeve De Eik_2023.tvn"}},
        {"langer dan 50 tekens", {lang + " 2025", lang + " 2024", lang + " 2023"},
         {"Kopie.tvn", lang.substr(0, 50) + ".tvn", lang.substr(0, 50) + "_2023.tvn"}},
        {"verschil voor de slash", {"Mts. Jansen/Bos 2025", "Fam. de Vries/Bos 2024", "Mts. Jansen/Bos 2023"},
         {"Kopie.tvn", "Fam. de Vries%2FBos 2024.tvn", "Mts. Jansen%2FBos 2023.tvn"}},
        {"buiten de codetabel", {verre + "2025", verre + "2024", verre + "2023"},
         {"Kopie.tvn", verreStam + "2024.tvn", verreStam + "2023.tvn"}},
        // The current year's own name taken by the file: the history year takes its year.
        {"als het bestand", {"Kopie", "Kopie", "Kopie"}, {"Kopie.tvn", "Kopie_2024.tvn", "Kopie_2023.tvn"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const std::filesystem::path bron = map / g.wat, ander = map / (std::string(g.wat) + " ander");
        std::filesystem::create_directories(bron);
        std::filesystem::create_directories(ander);
        test::Schrijf(bron / "doc.xml", JarenMetNamen(g.namen));
        commandos.LeesXmlInvoer((bron / "doc.xml").string(), false);
        ASSERT_TRUE(commandos.Historie().jnHistorie2());
        dialogen.antwoord = (ander / "Kopie.tvn").string();
        ASSERT_TRUE(commandos.MitOpslaanalsClick());
        EXPECT_EQ(TvnBestanden(ander), g.bestanden);
        const TGeopend open = OpenInNieuwVenster((ander / "Kopie.tvn").string(), meldingen);
        for (const std::string& m : open.Meldingen) EXPECT_EQ(m.find("historie-bestand"), std::string::npos) << m;
        VerwachtEigenJaren(open);
    }
}

// Years chosen from native files that share a name (one folder per year) are saved beside the
// file apart, each under its name and year.
TEST_F(Bestanden, HistoriejarenUitBestandenVanEenNaam) {
    venster.FVersie6 = 202505;
    const std::filesystem::path d = map.Pad();
    test::Schrijf((d / "doc.xml").string(), JarenMetNamen({"Bedrijf", "Bedrijf", "Bedrijf"}));
    commandos.LeesXmlInvoer((d / "doc.xml").string(), false);
    dialogen.antwoord = (d / "uit" / "Bedrijf.tvn").string();
    std::filesystem::create_directories(d / "uit");
    ASSERT_TRUE(commandos.MitOpslaanalsClick());
    for (const char* jaar : {"2024", "2023"}) {
        std::filesystem::create_directories(d / jaar);
        const std::string naam = std::string("Bedrijf_") + jaar + ".tvn";
        std::filesystem::rename(d / "uit" / naam, d / jaar / "Bedrijf.tvn");
    }
    std::filesystem::remove(d / "uit" / "Bedrijf.tvn");
    test::Schrijf((d / "huidig.xml").string(), JarenMetNamen({"Bedrijf"}));
    commandos.LeesXmlInvoer((d / "huidig.xml").string(), false);
    commandos.VulHistorie((d / "2024" / "Bedrijf.tvn").string(), 1, false);
    commandos.VulHistorie((d / "2023" / "Bedrijf.tvn").string(), 2, false);
    // A history year chosen is a change to save.
    EXPECT_FALSE(venster.FIsOpgeslagen);
    dialogen.antwoord = (d / "nieuw" / "Bedrijf 2025.tvn").string();
    std::filesystem::create_directories(d / "nieuw");
    ASSERT_TRUE(commandos.MitOpslaanalsClick());
    EXPECT_EQ(TvnBestanden(d / "nieuw"), (std::set<std::string>{"Bedrijf 2025.tvn", "Bedrijf.tvn", "Bedrijf_2023.tvn"}));
    VerwachtEigenJaren(OpenInNieuwVenster((d / "nieuw" / "Bedrijf 2025.tvn").string(), meldingen));
}

// Unsaved input is asked about before "Nieuw", opening a file or "xml <" replace it (the batch:
// test_batch); removing a history year is a change to save.
TEST_F(Bestanden, OngeslagenInvoerVraagtVoorHetVervangen) {
    venster.FVersie6 = 202505;
    test::Schrijf(map / "doc.xml", JarenMetNamen({"Hoeve 2025", "Hoeve 2024"}));
    commandos.LeesXmlInvoer(map / "doc.xml");
    ASSERT_TRUE(venster.FIsOpgeslagen);
    const std::string vraag = "Bestand " + venster.FBestandNaam + " opslaan ?";
    TControlModel& m = venster.Model();
    const std::vector<std::pair<const char*, std::function<void()>>> deuren = {
        {"Nieuw", [&] { m.RoepHandler("BtnNieuw"); }},
        {"Openen", [&] { m.RoepHandler("BtnOpenen"); }},
        {"xml <", [&] { m.RoepHandler("BtnInlezenXML"); }},
        {"recent bestand", [&] {
             venster.BestandHistorie = {map / "doc.xml"};
             commandos.FhmBestandHistorieClick(0);
         }},
    };
    for (const auto& [wat, deur] : deuren) {
        SCOPED_TRACE(wat);
        Zet("EdtNaam", "getypt");
        venster.FIsOpgeslagen = false;  // as the view marks the user's typing
        meldingen.meldingen.clear();
        deur();  // the question answered neither yes nor no: nothing replaced
        EXPECT_EQ(meldingen.meldingen, std::vector<std::string>{vraag});
        EXPECT_EQ(venster.C("EdtNaam").tekst, "getypt");
    }
    // "Nee" lets the new input in.
    meldingen.antwoord = mrNo;
    m.RoepHandler("BtnNieuw");
    meldingen.antwoord = mrOk;
    EXPECT_EQ(venster.C("EdtNaam").tekst, "");
    // A new input nothing was typed into asks nothing.
    meldingen.meldingen.clear();
    m.RoepHandler("BtnOpenen");
    EXPECT_EQ(meldingen.meldingen, std::vector<std::string>{});

    // A removed history year asks at closing.
    commandos.LeesXmlInvoer(map / "doc.xml", false);
    venster.FIsOpgeslagen = true;
    ASSERT_EQ(venster.C("BtnHistorie1").bijschrift, "Verwijder");
    m.RoepHandler("BtnHistorie1");
    EXPECT_FALSE(venster.FIsOpgeslagen);
    meldingen.meldingen.clear();
    EXPECT_FALSE(commandos.VraagOpslaan());
    EXPECT_EQ(meldingen.meldingen.size(), 1u);
}

// A document's farm that cannot be saved in this version, or whose file the user would not
// replace, leaves the window without a file: the title names none, no message and no question
// names a file that was never written (not even where a history year it names is not found), and
// saving proposes the plan's name beside the document. A farm of a year this version does not
// save into its file is never offered to it at closing.
TEST_F(Bestanden, XmlZonderBestandNoemtGeenBestand) {
    const std::filesystem::path d = map.Pad();
    std::string tekst = JarenMetNamen({"Mts. v.d. Hoek/ter Braak & Zn. 2025"});
    tekst.replace(tekst.find("<historie1/>"), 12, "<historie1>Hoek 2024.tvn</historie1>");
    test::Schrijf((d / "doc.xml").string(), tekst);
    const std::string voorstel = (d / "Mts. v.d. Hoek%2Fter Braak & Zn. 2025.tvn").string();
    for (const bool bestaat : {false, true}) {
        SCOPED_TRACE(bestaat ? "bestand bestaat al" : "jaar van een vorige versie");
        venster.FVersie6 = bestaat ? 202505 : 202605;
        if (bestaat) test::Schrijf(voorstel, "van een ander");
        meldingen.meldingen.clear();
        commandos.LeesXmlInvoer((d / "doc.xml").string());
        EXPECT_EQ(venster.FBestandNaam, "");
        EXPECT_EQ(venster.Caption, "Berekening");
        EXPECT_FALSE(venster.FIsOpgeslagen);
        EXPECT_EQ(venster.FPlanNaam, "Mts. v.d. Hoek/ter Braak & Zn. 2025");
        bool historieGemeld = false;
        for (const std::string& m : meldingen.meldingen) {
            historieGemeld = historieGemeld || m.find("Hoek 2024.tvn") != std::string::npos;
            if (!bestaat) {
                EXPECT_EQ(m.find(voorstel), std::string::npos) << m;
            }
        }
        EXPECT_TRUE(historieGemeld);
        dialogen.voorstellen.clear();
        dialogen.antwoord.reset();
        meldingen.meldingen.clear();
        // Closing asks without a file; "Ja" asks for one where the year may be saved at all.
        meldingen.antwoord = mrYes;
        EXPECT_FALSE(commandos.VraagOpslaan());
        meldingen.antwoord = mrOk;
        ASSERT_FALSE(meldingen.meldingen.empty());
        EXPECT_EQ(meldingen.meldingen.front(), "Bestand opslaan ?");
        // A year this version may not save is refused before any dialog.
        EXPECT_EQ(dialogen.voorstellen, bestaat ? std::vector<std::string>{voorstel} : std::vector<std::string>{});
    }
    EXPECT_EQ(test::Lees(voorstel), "van een ander");
    EXPECT_EQ(TvnBestanden(d), std::set<std::string>{"Mts. v.d. Hoek%2Fter Braak & Zn. 2025.tvn"});

    // A farm of such a year opened from its file is not offered to be saved into it.
    venster.FVersie6 = 202505;
    commandos.LeesXmlInvoer((d / "doc.xml").string(), false);
    dialogen.antwoord = (d / "Hoek 2025.tvn").string();
    ASSERT_TRUE(commandos.MitOpslaanalsClick());
    venster.FVersie6 = 202605;
    commandos.LeesTvnInvoer((d / "Hoek 2025.tvn").string());
    EXPECT_EQ(venster.Caption, "Berekening - hoek 2025.tvn");
    venster.FIsOpgeslagen = false;  // as the view marks the user's typing
    meldingen.meldingen.clear();
    dialogen.voorstellen.clear();
    EXPECT_FALSE(commandos.VraagOpslaan());
    EXPECT_EQ(meldingen.meldingen, std::vector<std::string>{"Bestand opslaan ?"});
}

// A window of edition `editie` without a display, as the fixture's.
struct TEigenVenster {
    explicit TEigenVenster(const char* editie)
        : gemaakt(MaakHoofdvenster(*EditieUitTekst(editie))), venster(*gemaakt), commandos(venster, BestandNormen(), dialogen) {
        KoppelNormen(venster, BestandNormen());
        venster.BeginToestand();
        venster.AllesLeegMaken();
        venster.FVersie6 = 202505;
        venster.FModusInvoer = invoer_gebruiker;
        venster.FModusControle = controle_aan;
    }
    // The plan as the window reads it back, without the names of its files.
    TVeldLijst Velden() {
        TVeldLijst velden;
        for (TVeld& v : VeldenVan(*venster.SchermNaarInvoer())) {
            if (v.Naam == "Bestand_Naam") continue;
            // A number typed in a grid keeps its decimal sign as written: "13,5" is 13.5.
            if (v.Waarde.find(',') != std::string::npos &&
                v.Waarde.find_first_not_of("0123456789,-") == std::string::npos)
                std::replace(v.Waarde.begin(), v.Waarde.end(), ',', '.');
            velden.push_back(std::move(v));
        }
        return velden;
    }
    TDialogen dialogen;
    std::unique_ptr<THoofdvenster> gemaakt;
    THoofdvenster& venster;
    TBestandCommandos commandos;
};

// "xml <" in an edition whose sheets leave inputs out (a ZUZ edition reading an Ombrisk document,
// vum_extern its screening) saves the plan as the document holds it, on every save: opened in the
// internal edition, the file is the document read there, field for field, after the first save
// as after typing elsewhere, saving again and saving as another file (with what was typed).
TEST_F(Bestanden, XmlInlezenBewaartWatDeEditieWeglaat) {
    const std::string doc = map / "klei.xml";
    std::filesystem::copy_file(std::string(TOLVANE_EXAMPLES) + "/kleihoeve_melkvee_klei_zonder_beweiden.xml", doc);
    TEigenVenster intern("vum_intern");
    intern.commandos.LeesXmlInvoer(doc, false);
    const TVeldLijst verwacht = intern.Velden();
    const char* const woonplaats = "Oude Pekela";
    intern.venster.Model().ZetTekst(intern.venster.C("EdtWoonplaats"), woonplaats);
    const TVeldLijst getypt = intern.Velden();
    ASSERT_NE(getypt, verwacht);
    auto vergelijk = [](const std::string& tvn, const TVeldLijst& velden) {
        SCOPED_TRACE(tvn);
        TEigenVenster open("vum_intern");
        open.commandos.LeesTvnInvoer(tvn);
        const TVeldLijst gelezen = open.Velden();
        ASSERT_EQ(gelezen.size(), velden.size());
        int verschillen = 0;
        for (std::size_t i = 0; i < gelezen.size(); ++i)
            if (!(gelezen[i] == velden[i]) && ++verschillen <= 10)
                ADD_FAILURE() << gelezen[i].Naam << ": " << gelezen[i].Waarde << " in plaats van " << velden[i].Waarde;
        EXPECT_EQ(verschillen, 0);
    };
    for (const char* editie : {"zuz_melkvee", "vum_extern"}) {
        SCOPED_TRACE(editie);
        TEigenVenster lezer(editie);
        lezer.commandos.LeesXmlInvoer(doc);
        ASSERT_FALSE(lezer.venster.FBestandNaam.empty());
        const std::string tvn = lezer.venster.FBestandNaam;
        vergelijk(tvn, verwacht);
        // Typed elsewhere, saved, then saved as another file.
        lezer.venster.Model().ZetTekst(lezer.venster.C("EdtWoonplaats"), woonplaats);
        ASSERT_TRUE(lezer.commandos.MitOpslaanClick());
        vergelijk(tvn, getypt);
        const std::string kopie = map / (std::string(editie) + " kopie.tvn");
        lezer.dialogen.antwoord = kopie;
        ASSERT_TRUE(lezer.commandos.MitOpslaanalsClick());
        vergelijk(kopie, getypt);
        std::filesystem::remove(tvn);
    }
}

// A ZUZ document read in a ZUZ edition is calculated: the sheets that edition hides never hold
// its calculation back.
TEST_F(Bestanden, ZuzDocumentWordtDoorgerekend) {
    for (const char* editie : {"zuz_melkvee", "zuz_intern"}) {
        const auto zuzGemaakt = MaakHoofdvenster(*EditieUitTekst(editie));
        THoofdvenster& zuz = *zuzGemaakt;
        KoppelNormen(zuz, BestandNormen());
        zuz.BeginToestand();
        zuz.AllesLeegMaken();
        zuz.FModusInvoer = invoer_gebruiker;
        zuz.FModusControle = controle_aan;
        zuz.FVersie6 = 202505;
        TBestandCommandos c(zuz, BestandNormen(), dialogen);
        const std::string doc = map / "zuz.xml";
        test::Schrijf(doc, test::Lees(std::string(TOLVANE_EXAMPLES) + "/zuz/kleihoeve_melkvee_zuz012.xml"));
        meldingen.meldingen.clear();
        c.LeesXmlInvoer(doc);
        for (const std::string& m : meldingen.meldingen)
            EXPECT_EQ(m.find("kan niet worden doorgerekend"), std::string::npos) << editie << ": " << m;
        EXPECT_TRUE(zuz.isInvoerOk()) << editie;
        // A number field holds a number after clearing, also on a sheet the edition hides.
        zuz.AllesLeegMaken();
        EXPECT_EQ(zuz.C("SpeEneEleProd").tekst, "0") << editie;
    }
}

// A navigator document read outside the Marvic editions is refused with one message naming it and
// the edition; the window keeps its input.
TEST_F(Bestanden, NavigatorDocumentBuitenMarvicGeweigerd) {
    LaadVoorbeeld();
    venster.FBestandNaam = map / "eigen.tvn";
    const std::string naam = venster.C("EdtNaam").tekst;
    ASSERT_FALSE(naam.empty());
    meldingen.meldingen.clear();
    commandos.LeesXmlInvoer(std::string(TOLVANE_EXAMPLES) + "/navigator/kleihoeve_navigator.xml");
    ASSERT_EQ(meldingen.meldingen.size(), 1u);
    EXPECT_NE(meldingen.meldingen[0].find("het is een Marvic-document en de editie " + NaamVan(venster.Release())),
              std::string::npos)
        << meldingen.meldingen[0];
    EXPECT_EQ(venster.C("EdtNaam").tekst, naam);
    EXPECT_EQ(venster.FBestandNaam, map / "eigen.tvn");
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

// Last year's farm type taken over sets the sheets for it: a dairy plan whose last year was a
// young-stock farm shows no milk and no cows.
TEST_F(Bestanden, BedrijfstypeVanVorigJaarZetDeBladen) {
    TPlanLijst plannen;
    {
        TRapportage rapportage;
        TMeldingen m;
        xml::Document doc;
        doc.LaadBestand(std::string(TOLVANE_EXAMPLES) + "/veenhoeve_jongvee_veen_schapen.xml");
        UitlezenXML(true, plannen, doc, &BestandNormen(), &rapportage, &m);
    }
    LaadVoorbeeld();
    ASSERT_EQ(venster.FTypeZUZ, "MK");
    plannen[0]->Invoer.Jaartal = static_cast<int>(venster.Model().SpinWaarde(venster.C("SpeJaartal"))) - 1;
    plannen[0]->Invoer.KvkNummer = venster.C("EdtKvkNum").tekst;  // this farm, rearing young stock last year
    const std::string bestand = map / "jongvee.tvn";
    SchrijfInvoerBestand(bestand, plannen);
    TJaVenster ja;
    ZetMeldingVenster(&ja);
    commandos.VulHistorie(bestand, 1, true);
    ZetMeldingVenster(nullptr);
    ASSERT_EQ(ja.getoond.front(), "Bedrijfsgegevens van vorig jaar inlezen?");
    EXPECT_EQ(venster.C("CbxTypeBedrijf").index, 1);
    EXPECT_EQ(venster.FTypeZUZ, "JV");
    for (const char* n : {"GrpMelk", "SpenKoe"}) EXPECT_FALSE(venster.Model().Getoond(venster.C(n))) << n;
    EXPECT_EQ(venster.SchermNaarInvoer()->TypeBedrijfNr, 2);
}

// A file of another farm (another KvK number) is not this farm's last year, even of the year
// asked: "Selecteer" refuses it by name and holds nothing.
TEST_F(Bestanden, HistoriejaarVanEenAnderBedrijfGeweigerd) {
    const test::THistorieBedrijf buren;
    const std::string bestand = map / "buren.xml";
    test::Schrijf(bestand, buren.Document({buren.Plan(2024, 0)}));
    LaadVoorbeeld();
    TJaVenster ja;
    ZetMeldingVenster(&ja);
    dialogen.antwoord = bestand;
    commandos.BtnHistorieClick(1);
    ZetMeldingVenster(nullptr);
    EXPECT_EQ(ja.getoond, std::vector<std::string>{"Bestand " + bestand +
                                                   "\nDit historie-bestand is van een ander bedrijf (KvK-nummer "
                                                   "29571046, dit bedrijf heeft 17283945)"});
    EXPECT_EQ(venster.C("LblHistorie1").tekst, "");
    EXPECT_FALSE(commandos.Historie().jnHistorie1());
}

TEST_F(Bestanden, HistoriejaarKiezenRekenenOvernemenEnVerwijderen) {
    // Last year's file: the example as 2024 with all ten bedding batches filled.
    TPlanLijst plannen;
    {
        TRapportage rapportage;
        TMeldingen m;
        xml::Document doc;
        doc.LaadBestand(std::string(TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml");
        UitlezenXML(true, plannen, doc, &BestandNormen(), &rapportage, &m);
    }
    TSchermInvoer& vorig = plannen[0]->Invoer;
    vorig.Jaartal = 2024;
    vorig.Veehouder = "Vorig jaar";
    for (int n = 1; n <= 10; ++n) {
        vorig.Strooisels[n].Omschr = "Partij " + std::to_string(n);
        vorig.Strooisels[n].SoortNr = 2;
        vorig.Strooisels[n].VrdEind = std::to_string(100 + n);
        vorig.Strooisels[n].Aanvoer = std::to_string(300 + n);  // a year the checks accept
    }
    vorig.DmStalVrd_Eind.ton = 25;
    vorig.DmStalVrd_Eind.ghN = 4.1f, vorig.DmStalVrd_Eind.ghP2O5 = 1.6f;
    vorig.DmStalVrd_Begin = vorig.DmStalVrd_Eind;  // a farm without housed stock keeps its store
    // Last year's closing feed, fertiliser and housing.
    RecVoorraadPartij& kuil = vorig.VrdEindGk[1];
    kuil.Omschr = "Kuil vorig", kuil.SoortNr = 1, kuil.Hoev = "12000", kuil.DS = "450", kuil.VEM = "900";
    kuil.CH4[2] = "15";
    vorig.VrdEindGk[2] = {};  // an empty batch stays empty
    RecKunstmestPartij& km = vorig.Kunstmesten[1];
    km.Omschr = "Korrel vorig", km.KmCode = "KM_OVERIG", km.VormVlb = true, km.VrdEind = "500", km.Namm = "13.5";
    vorig.PcDrijfMk = 96;
    RecMelkstal& stal = vorig.Melkstallen[1];
    stal.jnAanwezig = true, stal.PcAandeel = 100, stal.MelkSysteemNr = 3, stal.nAmsSystemen = 2, stal.ReinSysteemNr = 1;
    stal.RuimeLeiding = false, stal.nMelkstellen = 1, stal.nMelkmalenNr = 1, stal.ReinAfvoerNr = 1, stal.EnergieBronNr = 1;
    vorig.CapMestopslag = 1500;

    const std::string bestand = map / "VORIG.TVN";
    SchrijfInvoerBestand(bestand, plannen);

    LaadVoorbeeld();
    TJaVenster ja;
    ZetMeldingVenster(&ja);
    dialogen.antwoord = bestand;
    // Year 2 expects 2023: the file is refused and nothing is asked.
    commandos.BtnHistorieClick(2);
    EXPECT_EQ(ja.getoond, std::vector<std::string>{"Bestand " + bestand + "\nDit historie-bestand is geen Ombrisk over rekenjaar 2023 (het is over 2024)"});
    EXPECT_EQ(venster.C("LblHistorie2").tekst, "");

    ja.getoond.clear();
    commandos.VulHistorie(bestand, 1, true);
    // The year is judged as the window's edition calculates it, which says once what it leaves out,
    // headed by the year's own plan.
    EXPECT_EQ(ja.getoond, (std::vector<std::string>{"VORIG (editie vum_extern): deze invoer wordt in deze editie "
                                                    "niet meegerekend: screening",
                                                    "Bedrijfsgegevens van vorig jaar inlezen?",
                                                    "Eindvoorraden voer van vorig jaar inlezen?",
                                                    "Eindvoorraden organische mest van vorig jaar inlezen?",
                                                    "Eindvoorraden kunstmest van vorig jaar inlezen?",
                                                    "Eindvoorraden strooisel van vorig jaar inlezen?",
                                                    "Mestsysteem en huisvesting van vorig jaar inlezen?"}));
    const TControlModel& m = venster.Model();
    const TControl& gk = venster.C("GrdBeginGk");
    EXPECT_EQ(m.Cel(gk, 3, 1).tekst, "Kuil vorig");
    EXPECT_EQ(m.Cel(gk, 4, 1).tekst, venster.VoerNaam(1, 1));
    EXPECT_EQ(m.Cel(gk, 6, 1).tekst, "12000");
    EXPECT_EQ(m.Cel(gk, 9, 1).tekst, "900");
    EXPECT_EQ(m.Cel(gk, 19, 1).tekst, "15");
    EXPECT_EQ(venster.FVoerProdNr[1][1][1], 1);
    EXPECT_EQ(m.Cel(gk, 6, 2).tekst, "");
    EXPECT_NE(venster.C("LblBeginGkHoev").tekst, "0");  // the totals follow the batches
    const TControl& kmGrid = venster.C("GrdKunstmest");
    EXPECT_EQ(m.Cel(kmGrid, 1, 1).tekst, "Korrel vorig");
    EXPECT_EQ(m.Cel(kmGrid, 2, 1).tekst, venster.KunstmestNaam("KM_OVERIG"));
    EXPECT_EQ(m.Cel(kmGrid, 3, 1).index, 1);
    EXPECT_EQ(m.Cel(kmGrid, 6, 1).tekst, "500");
    EXPECT_EQ(m.Cel(kmGrid, 8, 1).tekst, "13.5");
    EXPECT_DOUBLE_EQ(m.SpinWaarde(venster.C("SpeDrijfMk")), 96);
    EXPECT_EQ(venster.C("CbxMelksysteem1").index, 2);
    EXPECT_EQ(venster.C("RbtLeidingRuimNee1").vink, TVinkStand::aan);
    EXPECT_DOUBLE_EQ(m.SpinWaarde(venster.C("SpeCapMestopslag")), 1500);
    EXPECT_TRUE(commandos.Historie().jnHistorie1());
    EXPECT_EQ(venster.C("LblHistorie1").tekst, bestand);
    EXPECT_EQ(venster.C("BtnHistorie1").bijschrift, "Verwijder");
    EXPECT_EQ(venster.C("EdtNaam").tekst, "Vorig jaar");
    EXPECT_EQ(venster.Model().SpinWaarde(venster.C("SpeDmStalVrdBegin0")), 25);
    const TControl& g = venster.C("GrdStrooisel");
    // Row 1 is last year's own straw (this farm grew none: no contents).
    EXPECT_EQ(m.Cel(g, 1, 1).tekst, "Levering akkerbouw 2024");
    EXPECT_EQ(m.Cel(g, 2, 1).tekst, "Stro");
    EXPECT_EQ(m.Cel(g, 7, 1).tekst, FormatFloat("0.00", 0));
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

    // Another calculation year drops a history year read for the former one.
    commandos.VulHistorie(bestand, 1, false);
    ASSERT_TRUE(commandos.Historie().jnHistorie1());
    venster.Model().ZetTekst(venster.C("SpeJaartal"), "2026");
    venster.Model().RoepHandler("SpeJaartal");
    EXPECT_FALSE(commandos.Historie().jnHistorie1());
    EXPECT_EQ(venster.C("LblHistorie1").tekst, "");
    EXPECT_EQ(venster.C("BtnHistorie1").bijschrift, "Selecteer");
    EXPECT_EQ(venster.C("SttHistorie1").tekst, "Ombrisk over 2025");
    EXPECT_EQ(venster.C("SttHistorie2").tekst, "Ombrisk over 2024");
    EXPECT_EQ(venster.C("EdtDatum").tekst, "31-12-2026");
    ZetMeldingVenster(&meldingen);
}

TEST_F(Bestanden, NavigatorZonderPrognoseLaadtNiets) {
    const auto navGemaakt = MaakHoofdvenster(*EditieUitTekst("qf_navigator"));
    THoofdvenster& nav = *navGemaakt;
    KoppelNormen(nav, BestandNormen());
    nav.BeginToestand();
    nav.AllesLeegMaken();
    TBestandCommandos navCommandos(nav, BestandNormen(), dialogen);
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

// The navigator's two sets: read, calculated and saved together, shown one at a time, each
// keeping its own edits over a switch, the actual copied over the prognosis, and both written
// into the output document.
TEST_F(Bestanden, NavigatorTweeSetsInHetVenster) {
    const auto navGemaakt = MaakHoofdvenster(*EditieUitTekst("qf_navigator"));
    THoofdvenster& nav = *navGemaakt;
    KoppelNormen(nav, BestandNormen());
    nav.BeginToestand();
    nav.FModusInvoer = invoer_gebruiker;
    nav.FModusControle = controle_aan;
    nav.AllesLeegMaken();
    nav.FVersie6 = 202505;  // the document's year, so its native file may be written
    TBestandCommandos c(nav, BestandNormen(), dialogen);
    const std::string doc = map / "nav.xml";
    test::Schrijf(doc, test::Lees(std::string(TOLVANE_EXAMPLES) + "/navigator/zandhoeve_navigator.xml"));
    c.LeesXmlInvoer(doc);

    const TNavigator& n = c.Navigator();
    ASSERT_TRUE(n.FSchermInvoerAct.IsBestNavigator);
    ASSERT_TRUE(n.FSchermInvoerProg.IsBestNavigator);
    EXPECT_TRUE(n.FRekenUitvoerAct->UitvoerCompleet);
    EXPECT_TRUE(n.FRekenUitvoerProg->UitvoerCompleet);
    EXPECT_FALSE(c.NavigatorRun().SignInv.empty() && c.NavigatorRun().SignRes.empty());
    TControlModel& m = nav.Model();
    auto melk = [&] { return m.SpinWaarde(nav.C("SpeMelk1")); };
    auto toon = [&](const char* knop) {
        m.KiesRadio(nav.C(knop));
        m.RoepHandler(knop);
    };
    EXPECT_FALSE(nav.FIsJaarprognose);
    EXPECT_EQ(nav.C("RbtNavAct").vink, TVinkStand::aan);
    EXPECT_EQ(nav.C("SttNavInvoer").tekst, "Navigator = gerealiseerde invoer");
    EXPECT_DOUBLE_EQ(melk(), 645103);

    // The native file beside the document holds both sets.
    const std::string tvn = map / "Zandhoeve navigator 2025.tvn";
    ASSERT_EQ(nav.FBestandNaam, tvn);
    TPlanLijst gelezen;
    LeesInvoerBestand(tvn, gelezen, BestandNormen(), qf_navigator, prog_qf);
    ASSERT_EQ(gelezen.size(), 2u);
    EXPECT_FALSE(gelezen[0]->Invoer.IsJaarPrognose);
    EXPECT_TRUE(gelezen[1]->Invoer.IsJaarPrognose);
    EXPECT_FLOAT_EQ(gelezen[0]->Invoer.Melk_LevFabriek.KgMelk, 645103);
    EXPECT_FLOAT_EQ(gelezen[1]->Invoer.Melk_LevFabriek.KgMelk, 862500);

    // "xml >" writes both sets, each with its own calculation. (The sheets count as complete: the
    // example's derived labels come from rules this test does not need.)
    nav.FSheetOk.fill(true);
    nav.FSheetOvgOk = nav.FSheetIntOk = nav.FSheetAkkOk = true;
    // The window's calculation is that of both sets (no other calculation is connected here).
    EXPECT_TRUE(nav.BerekenResultaat());
    c.BtnUitvoerXMLClick();
    const std::string uit = test::Lees(map / "Zandhoeve navigator 2025_out.xml");
    EXPECT_NE(uit.find("<isprognose>false</isprognose>"), std::string::npos);
    EXPECT_NE(uit.find("<isprognose>true</isprognose>"), std::string::npos);

    // The switch shows the prognosis; an edit stays with the set it was made in.
    toon("RbtNavProg");
    EXPECT_TRUE(nav.FIsJaarprognose);
    EXPECT_EQ(nav.C("SttNavInvoer").tekst, "Navigator = jaarprognose invoer");
    EXPECT_DOUBLE_EQ(melk(), 862500);
    // The prognosis' end stock is that of the year's end; the actual set's that of its date.
    EXPECT_EQ(nav.C("TabSheet4").bijschrift, "Voorraad op 31 dec");
    EXPECT_EQ(nav.C("SttKmVrdEind").tekst, "op 31 dec");
    m.ZetTekst(nav.C("EdtOmschrijving"), "prognose bewerkt");
    toon("RbtNavAct");
    EXPECT_DOUBLE_EQ(melk(), 645103);
    EXPECT_EQ(nav.C("TabSheet4").bijschrift, "Voorraad op 30 sept");
    EXPECT_NE(nav.C("EdtOmschrijving").tekst, "prognose bewerkt");
    toon("RbtNavProg");
    EXPECT_EQ(nav.C("EdtOmschrijving").tekst, "prognose bewerkt");

    // Saving while the prognosis is shown keeps that edit and the actual set as it was.
    ASSERT_TRUE(c.MitOpslaanClick());
    gelezen.clear();
    LeesInvoerBestand(tvn, gelezen, BestandNormen(), qf_navigator, prog_qf);
    ASSERT_EQ(gelezen.size(), 2u);
    EXPECT_EQ(gelezen[1]->Invoer.Omschrijving, "prognose bewerkt");
    EXPECT_FLOAT_EQ(gelezen[0]->Invoer.Melk_LevFabriek.KgMelk, 645103);

    // The copy puts the actual set over the prognosis shown, once the user says so: the
    // prognosis is lost with it.
    meldingen.meldingen.clear();
    c.BtnActToProgClick();
    ASSERT_EQ(meldingen.meldingen.size(), 1u);
    EXPECT_NE(meldingen.meldingen[0].find("wordt overschreven"), std::string::npos) << meldingen.meldingen[0];
    EXPECT_EQ(nav.C("EdtOmschrijving").tekst, "prognose bewerkt");
    EXPECT_FLOAT_EQ(n.FSchermInvoerProg.Melk_LevFabriek.KgMelk, 862500);
    meldingen.antwoord = mrYes;
    c.BtnActToProgClick();
    meldingen.antwoord = mrOk;
    EXPECT_DOUBLE_EQ(melk(), 645103);
    EXPECT_FLOAT_EQ(n.FSchermInvoerProg.Melk_LevFabriek.KgMelk, 645103);
    EXPECT_TRUE(nav.FIsJaarprognose);

    // A new input starts with empty sets, the actual one shown, and no signals of the sets before.
    c.NieuwBestand();
    EXPECT_FALSE(n.FSchermInvoerAct.IsBestNavigator);
    EXPECT_TRUE(c.NavigatorRun().SignInv.empty());
    EXPECT_TRUE(c.NavigatorRun().SignRes.empty());
    EXPECT_EQ(nav.C("RbtNavAct").vink, TVinkStand::aan);
    EXPECT_DOUBLE_EQ(m.SpinWaarde(nav.C("SpeDoelNavig5")), 1600);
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
    const auto vensterGemaakt = MaakHoofdvenster();
    THoofdvenster& venster = *vensterGemaakt;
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
    // A batch's files stay out of the user's list.
    for (auto modus : {modus_batch, modus_batchstart}) {
        ZetModus(modus);
        NieuwItem(historie, map / "A.tvn");
    }
    ZetModus(modus_interactief);
    EXPECT_EQ(historie.front(), map / "C.tvn");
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
    // One removed since goes out of the list with a word, the window as it was.
    commandos.NieuwBestand();
    std::filesystem::remove(bestand);
    meldingen.meldingen.clear();
    commandos.FhmBestandHistorieClick(0);
    EXPECT_TRUE(venster.BestandHistorie.empty());
    EXPECT_EQ(meldingen.meldingen,
              std::vector<std::string>{"Bestand " + bestand + " bestaat niet meer en is uit de lijst met recente bestanden gehaald."});
    EXPECT_EQ(venster.FBestandNaam, "");
}

// Ctrl+S over the user's own file: one the user may not write (no write bit, which holds for
// root too) is refused with its message and left as it was; over a link the link stays and the
// file it points to gets the plan.
TEST_F(Bestanden, OpslaanWeigertEenAlleenLezenBestandEnHoudtEenKoppeling) {
    LaadVoorbeeld();
    Zet("SpeJaartal", "2026");
    const std::string alleenLezen = map / "alleen.tvn", doel = map / "doel.tvn", koppeling = map / "koppeling.tvn";
    std::ofstream(alleenLezen) << "oud";
    std::filesystem::permissions(alleenLezen, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                                  std::filesystem::perms::others_read);
    dialogen.antwoord = alleenLezen;
    meldingen.meldingen.clear();
    EXPECT_FALSE(commandos.MitOpslaanalsClick());
    EXPECT_EQ(std::filesystem::file_size(alleenLezen), 3u);
    EXPECT_EQ(meldingen.meldingen, std::vector<std::string>{"Kan bestand \"" + alleenLezen +
                                                            "\" niet schrijven: het bestand is alleen-lezen of u "
                                                            "mag het niet wijzigen"});

    std::ofstream(doel) << "oud";
    std::filesystem::create_symlink("doel.tvn", koppeling);
    dialogen.antwoord = koppeling;
    ASSERT_TRUE(commandos.MitOpslaanalsClick());
    EXPECT_TRUE(std::filesystem::is_symlink(koppeling));
    EXPECT_GT(std::filesystem::file_size(doel), 3u);
}

}  // namespace
}  // namespace tolvane
