// The export commands of the window: the dump tables named by the farm-year's kind, the save
// asked first, the analysis dialogs on a failed calculation and on a calculated example, and the mail message.
#include <gtest/gtest.h>

#include <filesystem>

#include "batch_support.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "model/report_choice.h"
#include "results/navigator.h"
#include "results/result_figures.h"
#include "sheets/frames/confrontation_dialog.h"
#include "sheets/frames/manure_flow_dialog.h"
#include "xml/import.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

using test::LaadVoorbeeld;

TEST(Export, DumpInEenBatchNoemtZesTabellenVanEenKringloopjaar) {
    test::TTijdelijkeMap map;
    test::TBatchVenster b;
    LaadVoorbeeld(b, "zandhoeve_melkvee_zand_beweiden.xml");
    b.venster.FBestandNaam = map / "zandhoeve.tvn";
    // As a running batch has it: the plan calculated, the export writes what it holds.
    b.reken.BatchHoudtPlannen = true;
    ASSERT_TRUE(b.venster.BerekenResultaat());
    b.exports.BatchActief = true;
    b.meldingen.meldingen.clear();
    EXPECT_TRUE(b.exports.ExporterenNaarDumpfile(map / "export.dmp1"));
    ASSERT_FALSE(b.meldingen.meldingen.empty());
    std::string verwacht = "Dump-files: ";
    for (int i = 1; i <= 6; ++i) verwacht += "\n" + (map / ("export.dmp" + std::to_string(i)));
    EXPECT_EQ(b.meldingen.meldingen.back(), verwacht);
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(fs::exists(map / ("export.dmp" + std::to_string(i)))) << i;
}

TEST(Export, ZonderBestandsnaamEerstOpslaan) {
    test::TBatchVenster b;
    b.exports.BtnControleClick();  // the save dialog is cancelled
    ASSERT_EQ(b.meldingen.meldingen.size(), 1u);
    EXPECT_EQ(b.meldingen.meldingen[0], "De rekenset moet eerst opgeslagen worden");
    b.meldingen.meldingen.clear();
    b.exports.MitSignaleringenClick();
    ASSERT_EQ(b.meldingen.meldingen.size(), 1u);
    EXPECT_EQ(b.meldingen.meldingen[0], "Bestand moet eerst opgeslagen worden!");
}

struct TDialoog : IAnalyseDialoog {
    std::vector<std::string> stappen;
    bool gooit = false;
    void InitLabels() override { stappen.push_back("labels"); }
    void SchrijfResultaat(const TRekenUitvoer&, const TRekenInvoer&) override {
        stappen.push_back("vul");
        if (gooit) throw EFout("vullen mislukt");
    }
    void Toon() override { stappen.push_back("toon"); }
};

TEST(Export, AnalysedialogenBijMislukkenNietGetoondMetDeReden) {
    test::TBatchVenster b;
    // A confrontation whose calculation or filling fails is emptied and not shown, and says why.
    TDialoog confrontatie;
    confrontatie.gooit = true;
    b.exports.MitConfrontatieClick(confrontatie);
    EXPECT_EQ(confrontatie.stappen, (std::vector<std::string>{"labels", "vul", "labels"}));
    ASSERT_FALSE(b.meldingen.meldingen.empty());
    EXPECT_EQ(b.meldingen.meldingen.back(),
              "De confrontatie kan niet getoond worden: de berekening is niet gelukt.\nvullen mislukt");
    // The manure flows are emptied first and not shown over a calculation that did not complete
    // (an empty window), nor over a filling that failed; the user is told which.
    const std::string mislukt = "De meststromen kunnen niet getoond worden: de berekening is niet gelukt.";
    TDialoog stromen;
    b.exports.MitMeststromenClick(stromen);
    EXPECT_EQ(stromen.stappen, (std::vector<std::string>{"labels"}));
    ASSERT_FALSE(b.meldingen.meldingen.empty());
    EXPECT_EQ(b.meldingen.meldingen.back(), mislukt);
    LaadVoorbeeld(b, "kleihoeve_melkvee_klei_zonder_beweiden.xml");
    stromen.stappen.clear();
    stromen.gooit = true;
    b.exports.MitMeststromenClick(stromen);
    EXPECT_EQ(stromen.stappen, (std::vector<std::string>{"labels", "vul", "labels"}));
    EXPECT_EQ(b.meldingen.meldingen.back(), mislukt + "\nvullen mislukt");
}

TEST(Export, MeststromenTonenGeenCijfersVanHetVorigeBedrijf) {
    test::TBatchVenster b;
    TFrmMeststromen dialoog(b.venster.Release());
    int getoond = 0;
    dialoog.BijToon = [&getoond](TFrmMeststromen&) { ++getoond; };
    LaadVoorbeeld(b, "kleihoeve_melkvee_klei_zonder_beweiden.xml");
    b.exports.MitMeststromenClick(dialoog);
    ASSERT_EQ(getoond, 1);
    const TMeststromen& m = b.exports.RekenUitvoer().Meststromen;
    ASSERT_GT(m.OmExcretie[1], 1000);
    EXPECT_EQ(dialoog.Inhoud()["LblProdTot1"].tekst, FormatFloat("0", m.OmExcretie[1]));
    EXPECT_EQ(dialoog.Inhoud()["LblMstRuimHa2"].tekst,
              FormatFloat("0", VeiligDelen(m.MstRuim[2], b.exports.RekenInvoer().OppBedrijf())));

    // The next farm's calculation fails: nothing of the farm before is shown or left standing.
    b.venster.AllesLeegMaken();
    b.meldingen.meldingen.clear();
    b.exports.MitMeststromenClick(dialoog);
    EXPECT_EQ(getoond, 1);
    for (const TFrameLabel& l : dialoog.Inhoud().labels)
        if (l.soort == TLabelSoort::waarde) {
            EXPECT_EQ(l.tekst, "") << l.naam;
        }
    EXPECT_FALSE(b.meldingen.meldingen.empty());
}

TEST(Export, ConfrontatieOpEenBerekendVoorbeeld) {
    test::TBatchVenster b;
    TFrmConfrontatie dialoog;
    int getoond = 0;
    dialoog.BijToon = [&getoond](TFrmConfrontatie&) { ++getoond; };
    LaadVoorbeeld(b, "kleihoeve_melkvee_klei_zonder_beweiden.xml");
    b.exports.MitConfrontatieClick(dialoog);
    ASSERT_EQ(getoond, 1);
    const TConfrontatie& c = b.exports.RekenUitvoer().Confrontatie;
    ASSERT_FALSE(c.Metingen.ProdMais[2].empty());
    const TFrameInhoud& f = dialoog.Inhoud();
    EXPECT_EQ(f["LblRekenB1"].tekst, c.BepOpnPtotaal);
    EXPECT_EQ(f["LblMetingMa2"].tekst, c.Metingen.ProdMais[2]);
    EXPECT_EQ(f["LblRekExcN4"].tekst, c.Kringloop.Excretie[1]);
    EXPECT_EQ(f["LblMetingProdGras"].tekst, GeproduceerdGras(c));
    EXPECT_EQ(f["LblMetingProdMais"].tekst, c.ProductieSm);
}

// The navigator window calculates its two sets, not its own calculation: every analysis dialog
// gets the calculation of the set on screen and follows the switch between the sets.
TEST(Export, NavigatorDialogenTonenDeSetOpHetScherm) {
    test::TTijdelijkeMap map;
    test::TBatchVenster b("qf_navigator");
    const std::string xml = map / "nav.xml";
    test::KopieerVoorbeeld("navigator/kleihoeve_navigator.xml", xml);
    b.commandos.LeesXmlInvoer(xml);
    b.venster.FSheetOk.fill(true);
    b.venster.FSheetOvgOk = b.venster.FSheetIntOk = b.venster.FSheetAkkOk = true;
    const TNavigator& nav = b.commandos.Navigator();

    struct TGekregen : IAnalyseDialoog {
        const TRekenUitvoer* uitvoer = nullptr;
        const TRekenInvoer* invoer = nullptr;
        void SchrijfResultaat(const TRekenUitvoer& u, const TRekenInvoer& i) override {
            uitvoer = &u;
            invoer = &i;
        }
    };
    using TOpdracht = void (*)(TExportCommandos&, IAnalyseDialoog&);
    const std::pair<const char*, TOpdracht> opdrachten[] = {
        {"confrontatie", [](TExportCommandos& e, IAnalyseDialoog& d) { e.MitConfrontatieClick(d); }},
        {"meststromen", [](TExportCommandos& e, IAnalyseDialoog& d) { e.MitMeststromenClick(d); }},
        {"check mest", [](TExportCommandos& e, IAnalyseDialoog& d) { e.MitCheckMestClick(d); }},
        {"check scheiden", [](TExportCommandos& e, IAnalyseDialoog& d) { e.MitCheckScheidenClick(d); }},
    };
    for (const bool prognose : {false, true}) {
        if (prognose) {
            b.venster.Model().KiesRadio(b.venster.C("RbtNavProg"));
            b.venster.Model().RoepHandler("RbtNavProg");
        }
        const TRekenUitvoer& uitvoer = prognose ? *nav.FRekenUitvoerProg : *nav.FRekenUitvoerAct;
        const TRekenInvoer& invoer = prognose ? *nav.FRekenInvoerProg : *nav.FRekenInvoerAct;
        for (const auto& opdracht : opdrachten) {
            TGekregen d;
            opdracht.second(b.exports, d);
            EXPECT_EQ(d.uitvoer, &uitvoer) << opdracht.first << (prognose ? " prognose" : " actueel");
            EXPECT_EQ(d.invoer, &invoer) << opdracht.first << (prognose ? " prognose" : " actueel");
        }
        // (The manure flows open only on a complete calculation: theirs was.)
        EXPECT_EQ(b.exports.SchermInvoer(), prognose ? &nav.FSchermInvoerProg : &nav.FSchermInvoerAct);
    }

    // The figures shown are the prognosis', which differ from the actual set's.
    TFrmMeststromen dialoog(b.venster.Release());
    b.meldingen.meldingen.clear();
    b.exports.MitMeststromenClick(dialoog);
    EXPECT_TRUE(b.meldingen.meldingen.empty());
    const std::string prog = FormatFloat("0", nav.FRekenUitvoerProg->Meststromen.OmExcretie[1]);
    ASSERT_NE(prog, FormatFloat("0", nav.FRekenUitvoerAct->Meststromen.OmExcretie[1]));
    EXPECT_EQ(dialoog.Inhoud()["LblProdTot1"].tekst, prog);
}

TEST(Mail, BerichtMetBestaandeBestandenEnGeescapteVelden) {
    test::TTijdelijkeMap map;
    test::TBatchVenster b;
    TControlModel& m = b.venster.Model();
    auto zet = [&](const char* naam, const std::string& t) { m.ZetTekst(b.venster.C(naam), t); };
    zet("SpeJaartal", "2026");
    zet("EdtNaam", "<b>Jansen & Zn</b>");
    zet("EdtKvkNum", "123");
    zet("EdtGemachtigde2", "alleen tweede");
    zet("EdtGevolmachtigde1", "Piet");
    const TMailBericht bericht = MaakMailBericht(b.venster, "a.tvn", "b.tvn", "c.tvn");
    EXPECT_EQ(bericht.Onderwerp, "Uitvoerbestand Tolvane");
    EXPECT_NE(bericht.Html.find("BESTANDEN<br>- TVN invoerfile over 2026:  a.tvn<br>- TVN invoerfile over 2025:  "
                                "b.tvn<br>- TVN invoerfile over 2024:  c.tvn<br><br>KvK-nummer : 123"),
              std::string::npos) << bericht.Html;
    EXPECT_NE(bericht.Html.find("Naam veehouder : &lt;b&gt;Jansen &amp; Zn&lt;/b&gt;"), std::string::npos);
    EXPECT_EQ(bericht.Html.find("Gemachtigde :"), std::string::npos);
    EXPECT_NE(bericht.Html.find("<br>Gevolmachtigde : Piet  "), std::string::npos);

    // Through the command: saved first, a history file that is gone is neither listed nor attached.
    b.venster.FBestandNaam = map / "boer.tvn";
    zet("LblHistorie1", map / "weg.tvn");
    b.exports.MitVerzendenClick();
    ASSERT_EQ(b.antwoorden.mails.size(), 1u);
    const std::string eml = test::Lees(b.antwoorden.mails[0]);
    fs::remove(b.antwoorden.mails[0]);
    EXPECT_NE(eml.find("Subject: Uitvoerbestand Tolvane\r\n"), std::string::npos);
    EXPECT_NE(eml.find("filename=\"boer.tvn\""), std::string::npos);
    EXPECT_EQ(eml.find("weg.tvn"), std::string::npos);

    // No mail program takes it: told.
    b.antwoorden.mailOpent = false;
    b.meldingen.meldingen.clear();
    b.exports.MitVerzendenClick();
    fs::remove(b.antwoorden.mails.back());
    ASSERT_FALSE(b.meldingen.meldingen.empty());
    EXPECT_EQ(b.meldingen.meldingen.back().rfind("Automatisch openen van mailbox is mislukt", 0), 0u);
}

}  // namespace
}  // namespace tolvane
