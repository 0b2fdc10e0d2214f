// The report commands without a display: the report of the window's calculation handed to the
// preview, the printer and a PDF file, the report choice asked where the edition has one, the
// batch's PDF, and failures told with the page they happened on.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>

#include "batch_support.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "results/navigator.h"
#include "sheets/commands/batch_run.h"
#include "sheets/commands/file_commands.h"
#include "sheets/commands/norm_services.h"
#include "sheets/commands/report_choice_dialog.h"
#include "sheets/commands/report_commands.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/frames/navigator_charts.h"
#include "sheets/window/main_window.h"
#include "sheets_support.h"
#include "shipped_norms.h"
#include "xml/import.h"

namespace tolvane {
namespace {

TNormen& Normen() {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    return *normen;
}

// Counts the calculations the window asks for.
class TTelReken : public TRekenDiensten {
public:
    using TRekenDiensten::TRekenDiensten;
    bool Bereken() override {
        ++berekend;
        return TRekenDiensten::Bereken();
    }
    int berekend = 0;
};

struct TDialogen : IRapportDialogen {
    int gevraagd = 0, voorbeelden = 0, printerVragen = 0;
    bool kiesOk = true, printVanuitVoorbeeld = false, printerOk = true;
    int kiesType = -1;  // the type the user picks, -1: as it opens
    std::int32_t voorbeeldPaginas = 0;
    TBeeld eerstePagina;
    std::vector<std::pair<int, int>> voortgang;
    std::vector<TBeeld> geprint;
    int stopBij = 0;  // the user cancels at this page
    bool afgebroken = false;
    bool KiesRapport(TFrmRapportKeuze& d) override {
        ++gevraagd;
        d.FormShow();
        if (kiesType >= 0) d.RdgRapportKeuzeClick(kiesType);
        if (kiesOk) d.BtnOkClick();
        return kiesOk;
    }
    bool PrinterInstelling(TPapier&) override {
        ++printerVragen;
        return printerOk;
    }
    bool ToonVoorbeeld(const TRapportDocument& doc) override {
        ++voorbeelden;
        voorbeeldPaginas = doc.AantalPaginas();
        eerstePagina = doc.Beeld(1, 30);
        return printVanuitVoorbeeld;
    }
    bool BeginAfdruk(const TRapportDocument&, double& dpi) override {
        dpi = 20;
        return true;
    }
    void AfdrukPagina(const TBeeld& b) override { geprint.push_back(b); }
    void EindAfdruk(bool a) override { afgebroken = a; }
    bool Voortgang(std::int32_t p, std::int32_t n) override {
        voortgang.emplace_back(p, n);
        return p != stopBij || p == 0;
    }
};

class RapportCommandos : public ::testing::Test {
protected:
    void Maak(const char* editie) {
        venster = MaakHoofdvenster(*EditieUitTekst(editie));
        KoppelNormen(*venster, Normen());
        reken = std::make_unique<TTelReken>(*venster, Normen());
        venster->Reken = reken.get();
        venster->BeginToestand();
        venster->AllesLeegMaken();
        venster->FModusInvoer = invoer_gebruiker;
        venster->FModusControle = controle_aan;
        venster->FIniFile_ProgramData = map / "data.ini";
        test::Schrijf(venster->FIniFile_ProgramData, "[Gebruik]\n");
        commandos = std::make_unique<TRapportCommandos>(*venster, &Normen(), dialogen);
        commandos->ProgNaam = "Ombrisk";
    }
    void Laad(const std::string& voorbeeld) {
        TPlanLijst plannen;
        TRapportage rapportage;
        TMeldingen m;
        xml::Document doc;
        doc.LaadBestand(std::string(TOLVANE_EXAMPLES) + "/" + voorbeeld);
        UitlezenXML(true, plannen, doc, &Normen(), &rapportage, &m);
        ASSERT_FALSE(plannen.empty());
        venster->InvoerNaarScherm(plannen[0]->Invoer);
        venster->FBestandNaam = map / "hoeve.tvn";
        // The sheets' own checks are not what these tests are about: the plan counts as complete
        // and the calculation's own checks decide.
        venster->FSheetOk.fill(true);
        venster->FSheetOvgOk = venster->FSheetIntOk = venster->FSheetAkkOk = true;
        meldingen.meldingen.clear();
    }
    bool Gemeld(const std::string& begin) const {
        for (const std::string& m : meldingen.meldingen)
            if (m.rfind(begin, 0) == 0) return true;
        return false;
    }
    test::TTijdelijkeMap map;
    test::TOnthoudMeldingen meldingen;
    TDialogen dialogen;
    std::unique_ptr<THoofdvenster> venster;
    std::unique_ptr<TTelReken> reken;
    std::unique_ptr<TRapportCommandos> commandos;
};

// The page sizes of a PDF in points, in page order.
std::vector<std::string> Mediaboxen(const std::string& pdf) {
    const std::string tekst = test::Lees(pdf);
    std::vector<std::string> uit;
    const std::regex box(R"(/MediaBox \[ *0 0 ([0-9.]+) ([0-9.]+) *\])");
    for (auto it = std::sregex_iterator(tekst.begin(), tekst.end(), box); it != std::sregex_iterator(); ++it)
        uit.push_back((*it)[1].str().substr(0, 3) + "x" + (*it)[2].str().substr(0, 3));
    return uit;
}

// The navigator window calculates its two sets, not its own calculation: the report is that of
// both sets, whichever the window shows, and the preview, the printer and the PDF all get it.
TEST_F(RapportCommandos, NavigatorRapportOverBeideSetsVanDertienPaginas) {
    Maak("qf_navigator");
    IBestandDialogen geenBestandDialogen;
    TBestandCommandos bestanden(*venster, Normen(), geenBestandDialogen);
    commandos->Navigator = [&bestanden]() -> const TNavigatorRun* { return &bestanden.NavigatorRun(); };
    const std::string xml = map / "nav.xml";
    test::Schrijf(xml, test::Lees(std::string(TOLVANE_EXAMPLES) + "/navigator/kleihoeve_navigator.xml"));
    venster->FVersie6 = 202505;  // the document's year, so its native file is written
    bestanden.LeesXmlInvoer(xml);
    ASSERT_FALSE(venster->FBestandNaam.empty());
    venster->FSheetOk.fill(true);
    venster->FSheetOvgOk = venster->FSheetIntOk = venster->FSheetAkkOk = true;

    commandos->MitAfdrukvoorbeeldClick();
    ASSERT_EQ(dialogen.voorbeelden, 1);
    EXPECT_EQ(dialogen.voorbeeldPaginas, 13);
    EXPECT_EQ(dialogen.gevraagd, 0);  // no report choice outside the cycle report
    EXPECT_FALSE(dialogen.eerstePagina.Leeg());
    // The window's own calculation stays empty: the report does not come from it.
    EXPECT_FALSE(reken->Uitvoer().UitvoerCompleet);

    // Shown on the prognosis, the report is the same pair: the actual set on the cover and its
    // ration, the prognosis as the report's own calculation, the charts as the window's pages.
    venster->Model().KiesRadio(venster->C("RbtNavProg"));
    venster->Model().RoepHandler("RbtNavProg");
    ASSERT_TRUE(venster->FIsJaarprognose);
    const TNavigator& nav = bestanden.Navigator();
    std::unique_ptr<TRapportDocument> doc = commandos->MaakDocument(true, true);
    ASSERT_TRUE(doc);
    const TRapportGegevens& g = doc->Gegevens();
    EXPECT_EQ(doc->AantalPaginas(), 13);
    EXPECT_FALSE(g.SchermInvoer->IsJaarPrognose);
    EXPECT_EQ(g.SchermInvoer->Melk_LevFabriek.KgMelk, nav.FSchermInvoerAct.Melk_LevFabriek.KgMelk);
    ASSERT_NE(nav.FSchermInvoerAct.Melk_LevFabriek.KgMelk, nav.FSchermInvoerProg.Melk_LevFabriek.KgMelk);
    ASSERT_TRUE(g.RekenUitvoer && g.RekenUitvoerAct && g.RekenInvoerAct);
    EXPECT_TRUE(g.RekenUitvoer->UitvoerCompleet && g.RekenUitvoerAct->UitvoerCompleet);
    EXPECT_EQ(g.RekenUitvoer->Meststromen.OmExcretie, nav.FRekenUitvoerProg->Meststromen.OmExcretie);
    EXPECT_EQ(g.RekenUitvoerAct->Meststromen.OmExcretie, nav.FRekenUitvoerAct->Meststromen.OmExcretie);
    ASSERT_TRUE(g.NavigatorFormulieren);
    for (int pagina = 29; pagina <= 32; ++pagina) {
        const TNavigatorFrame f = SchrijfNavigatorFrame(pagina, nav.FSchermInvoerAct, nav.FSchermInvoerProg);
        for (const auto& [tag, grafiek] : f.grafieken) {
            const TGrafiek* inRapport = g.NavigatorFormulieren(f.frame, tag);
            ASSERT_TRUE(inRapport) << pagina << " " << tag;
            EXPECT_EQ(*inRapport, grafiek) << pagina << " " << tag;
        }
    }
    const std::string pdf = map / "nav.pdf";
    doc->SchrijfPdf(pdf, "test", nullptr);
    EXPECT_EQ(Mediaboxen(pdf).size(), 13u);

    // Without its sets the navigator window has no report to give.
    commandos->Navigator = nullptr;
    EXPECT_FALSE(commandos->MaakDocument(false, true));
}

// The window's report names what reading the document it opened changed of its figures, as
// every door's does (14 hours of limited grazing, at most 10); a new plan has none.
TEST_F(RapportCommandos, RapportNoemtWatHetLezenAanpaste) {
    Maak("vum_intern");
    IBestandDialogen geenBestandDialogen;
    TBestandCommandos bestanden(*venster, Normen(), geenBestandDialogen);
    std::string tekst = test::Lees(std::string(TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml");
    const std::string uren = "<dagen>160</dagen>\n          <uren>8</uren>";
    ASSERT_NE(tekst.find(uren), std::string::npos);
    tekst.replace(tekst.find(uren), uren.size(), "<dagen>160</dagen>\n          <uren>14</uren>");
    const std::string xml = map / "zand.xml";
    test::Schrijf(xml, tekst);
    venster->FVersie6 = 202505;
    bestanden.LeesXmlInvoer(xml, false);
    venster->FSheetOk.fill(true);
    venster->FSheetOvgOk = venster->FSheetIntOk = venster->FSheetAkkOk = true;
    ASSERT_TRUE(venster->BerekenResultaat());
    std::unique_ptr<TRapportDocument> doc = commandos->MaakDocument(true, false);
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->Gegevens().Aangepast.size(), 1u);
    EXPECT_NE(doc->Gegevens().Aangepast[0].find("weidmk_b/uren): waarde 14.0 aangepast naar maximum 10.0"),
              std::string::npos);
    bestanden.NieuwBestand();
    EXPECT_TRUE(venster->FAangepast.empty());
}

// What the edition leaves out stands in the window's report as in the main job's.
TEST_F(RapportCommandos, RapportNoemtWatDeEditieNietMeerekent) {
    Maak("vum_extern");
    IBestandDialogen geenBestandDialogen;
    TBestandCommandos bestanden(*venster, Normen(), geenBestandDialogen);
    venster->FVersie6 = 202505;
    bestanden.LeesXmlInvoer(std::string(TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml", false);
    venster->FSheetOk.fill(true);
    venster->FSheetOvgOk = venster->FSheetIntOk = venster->FSheetAkkOk = true;
    ASSERT_TRUE(venster->BerekenResultaat());
    std::unique_ptr<TRapportDocument> doc = commandos->MaakDocument(true, false);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Gegevens().NietMeegerekend, std::vector<std::string>{"screening"});
    bestanden.NieuwBestand();
    EXPECT_TRUE(venster->FNietInEditie.empty());
}

TEST_F(RapportCommandos, VoorbeeldVraagtRapportkeuzeEnPrintVanuitVoorbeeldNietOpnieuw) {
    Maak("vum_extern");
    Laad("zandhoeve_melkvee_zand_beweiden.xml");
    ASSERT_TRUE(IsKringRapport(*venster));
    dialogen.kiesType = rapport_verkort;
    dialogen.printVanuitVoorbeeld = true;
    // The speed bar's preview button is the menu item's command.
    EXPECT_EQ(venster->C("BtnAfdrukvoorbeeld").hint, "Rekenen en afdrukvoorbeeld rapport");
    venster->Model().RoepHandler("BtnAfdrukvoorbeeld");
    EXPECT_EQ(dialogen.gevraagd, 1);
    ASSERT_EQ(dialogen.voorbeelden, 1);
    const int n = dialogen.voorbeeldPaginas;
    EXPECT_GE(n, 10);
    // Printed from the preview: the printer set-up once, every page once, progress shown and hidden.
    EXPECT_EQ(dialogen.printerVragen, 1);
    EXPECT_EQ(static_cast<int>(dialogen.geprint.size()), n);
    EXPECT_FALSE(dialogen.afgebroken);
    ASSERT_EQ(static_cast<int>(dialogen.voortgang.size()), n + 2);
    EXPECT_EQ(dialogen.voortgang.front(), std::make_pair(0, n));
    EXPECT_EQ(dialogen.voortgang[2], std::make_pair(2, n));
    EXPECT_EQ(dialogen.voortgang.back(), std::make_pair(0, 0));

    // Cancelled choice: nothing shown; cancelled at page 2 of printing: the document ends broken off.
    dialogen.kiesOk = false;
    commandos->MitAfdrukvoorbeeldClick();
    EXPECT_EQ(dialogen.voorbeelden, 1);
    dialogen.kiesOk = true;
    dialogen.geprint.clear();
    dialogen.stopBij = 2;
    venster->Model().RoepHandler("BtnAfdrukken");
    EXPECT_EQ(dialogen.geprint.size(), 1u);
    EXPECT_TRUE(dialogen.afgebroken);
}

TEST_F(RapportCommandos, BatchPdfVraagtNietsRekentNietOpnieuwEnIsA4) {
    Maak("vum_extern");
    Laad("zandhoeve_melkvee_zand_beweiden.xml");
    ASSERT_TRUE(venster->BerekenResultaat());
    const int berekend = reken->berekend;
    commandos->BatchActief = [] { return true; };
    // Letter paper in the printer set-up does not reach the PDF.
    commandos->Papier = TPapier{12240, 15840, false};
    commandos->MitAfdrukkennaarPDFbestandClick();
    EXPECT_EQ(dialogen.gevraagd, 0);
    EXPECT_EQ(reken->berekend, berekend);
    EXPECT_EQ(commandos->Rapportage().RapportKeuzeNr(), rapport_compleet);
    const std::string pdf = map / "hoeve.pdf";
    EXPECT_EQ(commandos->LaatstePdf(), pdf);
    EXPECT_TRUE(Gemeld("Pdf-bestand is aangemaakt met de naam " + pdf));
    const std::vector<std::string> boxen = Mediaboxen(pdf);
    ASSERT_GE(boxen.size(), 27u);
    for (const std::string& b : boxen) EXPECT_EQ(b, "595x841");

    // The user's PDF asks the choice and calculates.
    commandos->BatchActief = nullptr;
    commandos->MitAfdrukkennaarPDFbestandClick();
    EXPECT_EQ(dialogen.gevraagd, 1);
    EXPECT_EQ(reken->berekend, berekend + 1);
}

TEST_F(RapportCommandos, PdfMislukkingenWordenGemeldZonderAangemaakt) {
    Maak("vum_extern");
    Laad("zandhoeve_melkvee_zand_beweiden.xml");
    venster->FBestandNaam.clear();
    EXPECT_EQ(venster->C("BtnPdfOpslaan").bijschrift, "pdf");
    venster->Model().RoepHandler("BtnPdfOpslaan");
    EXPECT_EQ(meldingen.meldingen, std::vector<std::string>{"Bestand moet eerst opgeslagen worden!"});

    meldingen.meldingen.clear();
    venster->FBestandNaam = map / "ontbreekt/hoeve.tvn";
    commandos->MitAfdrukkennaarPDFbestandClick();
    EXPECT_TRUE(Gemeld("Afdrukken PDF: "));
    EXPECT_FALSE(Gemeld("Pdf-bestand is aangemaakt"));
    EXPECT_TRUE(commandos->LaatstePdf().empty());
}

TEST_F(RapportCommandos, PaginaDieMisluktNoemtZijnNummer) {
    Maak("vum_extern");
    Laad("zandhoeve_melkvee_zand_beweiden.xml");
    std::unique_ptr<TRapportDocument> doc = commandos->MaakDocument(true, true);
    ASSERT_TRUE(doc);
    // A document whose calculation output is gone: every page fails, the first one is named.
    doc->Gegevens().RekenUitvoer = nullptr;
    const std::string pdf = map / "kapot.pdf";
    try {
        doc->SchrijfPdf(pdf, "test", nullptr);
        FAIL() << "geen fout";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Pagina 1 van het rapport: ", 0), 0u) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
    try {
        doc->Beeld(3, 10);
        FAIL() << "geen fout";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Pagina 3 van het rapport: ", 0), 0u) << e.what();
    }
}

TEST(Voorbeeld, BladerenEnZoom) {
    TVoorbeeldNavigatie n(13);
    EXPECT_FALSE(n.EersteAan());
    EXPECT_TRUE(n.LaatsteAan());
    n.Laatste();
    EXPECT_EQ(n.LblPage(), "Voorbeeld: Pagina 13 van 13");
    EXPECT_FALSE(n.LaatsteAan());
    n.Volgende();
    EXPECT_EQ(n.Pagina(), 13);
    n.Vorige();
    EXPECT_TRUE(n.EersteAan() && n.LaatsteAan());
    // Activated at zoom 67: "50%" gives round(67 / 2), "150%" round(67 x 1.5), "100%" fits.
    n.Activeer(67);
    EXPECT_EQ(n.KiesZoom(1), 34);
    EXPECT_EQ(n.KiesZoom(2), 50);
    EXPECT_EQ(n.KiesZoom(4), 101);
    EXPECT_EQ(n.KiesZoom(3), 0);
    n.KiesZoom(1);
    n.Sluit();
    EXPECT_EQ(n.ZoomItem(), 0);
}

// The batch dialog's "PDF": the complete report of each farm beside its saved file, named after
// its plan, with no question asked while the batch runs.
TEST(BatchPdf, EenRapportPerBedrijfZonderVragen) {
    test::TTijdelijkeMap map;
    test::TBatchVenster b;
    test::KopieerVoorbeeld("zandhoeve_melkvee_zand_beweiden.xml", map / "zandhoeve_melkvee_zand_beweiden.xml");
    TDialogen dialogen;
    TRapportCommandos rapport(b.venster, &test::BatchNormen(), dialogen);
    KoppelBatchPdf(b.automaat, rapport);
    b.automaat.KiesMap(map.Pad());
    ASSERT_TRUE(b.automaat.PdfZichtbaar);
    b.automaat.ChkPdf = true;
    b.automaat.BtnVerwerkenClick();
    EXPECT_EQ(b.automaat.FnPdfFiles, 1);
    EXPECT_EQ(dialogen.gevraagd, 0);
    const std::filesystem::path pdf = std::filesystem::path(map.Pad()) / "Multi" / "Zandhoeve 2025.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(test::Lees(pdf.string()).substr(0, 5), "%PDF-");
    EXPECT_FALSE(rapport.BatchActief());
}

}  // namespace
}  // namespace tolvane
