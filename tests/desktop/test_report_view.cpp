// The report on screen: the preview window shows page 1 of an example's report (grabbed as PNG),
// pages and zooms; the colour button keeps its colours and swaps them while hovered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QCheckBox>
#include <QDialogButtonBox>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "desktop/about_view.h"
#include "desktop/report_view.h"
#include "model/messages.h"
#include "norms/norm_store.h"
#include "results/navigator.h"
#include "sheets/commands/file_commands.h"
#include "sheets/commands/norm_services.h"
#include "sheets/commands/report_choice_dialog.h"
#include "sheets/commands/report_commands.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/program/ini_file.h"
#include "sheets/window/main_window.h"
#include "shipped_norms.h"
#include "test_support.h"
#include "xml/import.h"

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

namespace tolvane {
namespace {

class Rapportweergave : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Offscreen unless a display is asked for (the run under Xvfb sets xcb).
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char naam[] = "test_desktop_report";
        static char* argv[] = {naam, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
};

// Grabs the preview of the first plan of an example, as the preview command hands it over.
struct TVastleggen : IRapportDialogen {
    std::string png;
    int pagina = 1;  // the page grabbed, paged to with the window's own paging
    int paginas = 0, zoomStart = 0, zoomHalf = 0;
    QImage beeld;
    QString label, titel;
    QStringList teksten;
    bool ToonVoorbeeld(const TRapportDocument& doc) override {
        TFrmPrintPreview v(doc, nullptr);
        v.resize(900, 1100);
        v.show();
        QApplication::processEvents();
        if (pagina > 1) {
            for (int p = 1; p < pagina; ++p) v.Navigatie().Volgende();
            v.ToonPagina();
            QApplication::processEvents();
        }
        paginas = doc.AantalPaginas();
        zoomStart = v.Zoom();
        beeld = v.grab().toImage();
        beeld.save(QString::fromStdString(png), "PNG");
        titel = v.windowTitle();
        for (QLabel* l : v.findChildren<QLabel*>()) {
            if (l->text().startsWith("Voorbeeld")) label = l->text();
            teksten << l->text();
        }
        v.KiesZoom(1);
        zoomHalf = v.Zoom();
        v.close();
        return false;
    }
};

// The folder a test writes its pictures to: TOLVANE_PNG_MAP when it is set (kept), else a folder
// of this process in the temporary folder, removed when the test ends, however it ends.
struct TPngMap {
    const char* bewaar = std::getenv("TOLVANE_PNG_MAP");
    std::filesystem::path map;
    explicit TPngMap(const std::string& naam)
        : map(bewaar ? std::filesystem::path(bewaar)
                     : std::filesystem::temp_directory_path() / (naam + "_" + std::to_string(getpid()))) {
        std::filesystem::create_directories(map);
    }
    ~TPngMap() {
        std::error_code fout;
        if (!bewaar) std::filesystem::remove_all(map, fout);
    }
};

// A window with its calculation, started and emptied as a user's input begins.
void ZetKlaarVoorInvoer(THoofdvenster& venster, TRekenDiensten& reken) {
    venster.Reken = &reken;
    venster.BeginToestand();
    venster.AllesLeegMaken();
    venster.FModusInvoer = invoer_gebruiker;
    venster.FModusControle = controle_aan;
}

// The ZUZ example's farm in a window with its calculation, every sheet taken as complete: the
// sheets' own checks are not under test, the calculation's checks decide.
struct TZuzVoorbeeld {
    std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    std::unique_ptr<THoofdvenster> vensterGemaakt = MaakHoofdvenster(*EditieUitTekst("zuz_melkvee"));
    THoofdvenster& venster = *vensterGemaakt;
    std::unique_ptr<TRekenDiensten> reken;
    TZuzVoorbeeld() {
        KoppelNormen(venster, *normen);
        reken = std::make_unique<TRekenDiensten>(venster, *normen);
        ZetKlaarVoorInvoer(venster, *reken);
        TPlanLijst plannen;
        TRapportage keuze;
        TMeldingen m;
        xml::Document doc;
        doc.LaadBestand(std::string(TOLVANE_EXAMPLES) + "/zuz/kleihoeve_melkvee_zuz012.xml");
        UitlezenXML(true, plannen, doc, normen.get(), &keuze, &m);
        if (plannen.empty()) throw std::runtime_error("geen plan in het voorbeeld");
        venster.InvoerNaarScherm(plannen[0]->Invoer);
        venster.FSheetOk.fill(true);
        venster.FSheetOvgOk = venster.FSheetIntOk = venster.FSheetAkkOk = true;
    }
    ~TZuzVoorbeeld() { venster.Reken = nullptr; }
};

TEST_F(Rapportweergave, VoorbeeldToontPaginaEenVanEenVoorbeeld) {
    TZuzVoorbeeld zuz;

    const TPngMap pngs("tolvane_voorbeeld");
    TVastleggen dialogen;
    dialogen.png = (pngs.map / "voorbeeld.png").string();
    TRapportCommandos commandos(zuz.venster, zuz.normen.get(), dialogen);
    commandos.MitAfdrukvoorbeeldClick();

    ASSERT_GT(dialogen.paginas, 4);
    EXPECT_EQ(dialogen.label, QString("Voorbeeld: Pagina 1 van %1").arg(dialogen.paginas));
    // In the user's words: no "PrintPreview" or "ZOOM".
    EXPECT_EQ(dialogen.titel.toStdString(), "Afdrukvoorbeeld");
    EXPECT_TRUE(dialogen.teksten.contains("Zoom ")) << dialogen.teksten.join("|").toStdString();
    ASSERT_TRUE(std::filesystem::exists(dialogen.png));
    // The page fills the window's height: a white sheet with dark print on it.
    const QImage b = dialogen.beeld;
    int wit = 0, donker = 0;
    for (int y = b.height() / 4; y < b.height() * 3 / 4; y += 2)
        for (int x = b.width() / 4; x < b.width() * 3 / 4; x += 2) {
            const QRgb p = b.pixel(x, y);
            if (qGray(p) > 245) ++wit;
            if (qGray(p) < 100) ++donker;
        }
    EXPECT_GT(wit, donker * 3);
    EXPECT_GT(donker, 50);
    // "50%" halves the zoom the window opened at.
    EXPECT_EQ(dialogen.zoomHalf, (dialogen.zoomStart + 1) / 2);
}

// The preview as the program opens it (its own dialogs, modal and maximised): page 1 at a zoom
// that fits the window, and no message on the way.
TEST_F(Rapportweergave, VoorbeeldVanHetProgrammaOpentZonderMelding) {
    struct TOnthoud : IMeldingVenster {
        std::vector<std::string> teksten;
        std::uint16_t ToonDialoog(const std::string& t, TMsgDlgType, TMsgDlgButtons, std::int32_t) override {
            teksten.push_back(t);
            return mrOk;
        }
        void ToonBericht(const std::string& t) override { teksten.push_back(t); }
    } meldingen;
    ZetMeldingVenster(&meldingen);
    TZuzVoorbeeld zuz;

    const TPngMap pngs("tolvane_voorbeeld_programma");
    QString label;
    int zoom = 0;
    QTimer sluiter;
    QObject::connect(&sluiter, &QTimer::timeout, [&] {
        TFrmPrintPreview* v = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = dynamic_cast<TFrmPrintPreview*>(w); p && p->isVisible()) v = p;
        if (!v) return;
        for (QLabel* l : v->findChildren<QLabel*>())
            if (l->text().startsWith("Voorbeeld")) label = l->text();
        zoom = v->Zoom();
        v->grab().save(QString::fromStdString((pngs.map / "voorbeeld_programma.png").string()), "PNG");
        v->reject();
    });
    sluiter.start(10);
    TQtRapportDialogen dialogen(nullptr);
    TRapportCommandos commandos(zuz.venster, zuz.normen.get(), dialogen);
    meldingen.teksten.clear();
    commandos.MitAfdrukvoorbeeldClick();
    ZetMeldingVenster(nullptr);
    EXPECT_EQ(meldingen.teksten, std::vector<std::string>{});
    EXPECT_TRUE(label.startsWith("Voorbeeld: Pagina 1 van ")) << label.toStdString();
    EXPECT_GT(zoom, 11);
}

// The navigator window's preview is the report of both its sets: 13 pages, the second the first
// of the charts, drawn in colour.
TEST_F(Rapportweergave, NavigatorVoorbeeldToontDeGrafiekenVanBeideSets) {
    std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    const auto vensterGemaakt = MaakHoofdvenster(*EditieUitTekst("qf_navigator"));
    THoofdvenster& venster = *vensterGemaakt;
    KoppelNormen(venster, *normen);
    TRekenDiensten reken(venster, *normen);
    ZetKlaarVoorInvoer(venster, reken);
    const TPngMap pngs("tolvane_navigator");
    const std::filesystem::path xml = pngs.map / "navigator.xml";
    std::filesystem::copy_file(std::string(TOLVANE_EXAMPLES) + "/navigator/kleihoeve_navigator.xml", xml,
                               std::filesystem::copy_options::overwrite_existing);
    IBestandDialogen geenBestandDialogen;
    TBestandCommandos bestanden(venster, *normen, geenBestandDialogen);
    bestanden.LeesXmlInvoer(xml.string());
    venster.FSheetOk.fill(true);
    venster.FSheetOvgOk = venster.FSheetIntOk = venster.FSheetAkkOk = true;

    TVastleggen dialogen;
    dialogen.png = (pngs.map / "voorbeeld_navigator.png").string();
    dialogen.pagina = 2;
    TRapportCommandos commandos(venster, normen.get(), dialogen);
    commandos.Navigator = [&bestanden]() -> const TNavigatorRun* { return &bestanden.NavigatorRun(); };
    commandos.MitAfdrukvoorbeeldClick();

    EXPECT_EQ(dialogen.paginas, 13);
    EXPECT_EQ(dialogen.label, "Voorbeeld: Pagina 2 van 13");
    int kleur = 0;
    const QImage& b = dialogen.beeld;
    for (int y = 0; y < b.height(); y += 2)
        for (int x = 0; x < b.width(); x += 2) {
            const QRgb p = b.pixel(x, y);
            if (std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 80) ++kleur;
        }
    EXPECT_GT(kleur, 200);
}

TEST_F(Rapportweergave, KleurknopHoudtZijnKleurenEnWisseltBijZweven) {
    QWidget ouder;
    auto* bron = new QPushButton("Signalering", &ouder);
    bron->setGeometry(10, 10, 120, 30);
    int geklikt = 0;
    QObject::connect(bron, &QPushButton::clicked, [&] { ++geklikt; });
    TColorButton* k = TColorButton::CreateAndReplace(bron, QColor(Qt::white), QColor(), QColor());
    EXPECT_EQ(k->geometry(), QRect(10, 10, 120, 30));
    EXPECT_EQ(k->text(), "Signalering");
    EXPECT_EQ(k->BackColor(), QColor(Qt::white));
    EXPECT_EQ(k->HoverColor(), QColor(Qt::white));
    k->click();
    EXPECT_EQ(geklikt, 1);

    k->SetHoverColor(QColor(255, 119, 119));
    QEnterEvent in(QPointF(5, 5), QPointF(5, 5), QPointF(15, 15));
    QApplication::sendEvent(k, &in);
    EXPECT_EQ(k->BackColor(), QColor(255, 119, 119));
    QEvent uit(QEvent::Leave);
    QApplication::sendEvent(k, &uit);
    EXPECT_EQ(k->BackColor(), QColor(Qt::white));
}

// The about form lists the loaded libraries sorted, and has no line for them when there are none.
TEST_F(Rapportweergave, InfoToontGeladenBibliothekenAlleenAlsErZijn) {
    struct Gezien {
        bool regel = false;
        QStringList lijst;
    };
    auto toon = [](const TQoInfoBox& box) {
        Gezien g;
        QTimer::singleShot(0, [&g] {
            QWidget* dlg = QApplication::activeModalWidget();
            ASSERT_NE(dlg, nullptr);
            for (QLabel* l : dlg->findChildren<QLabel*>()) g.regel = g.regel || l->text() == "Geladen DLL's:";
            if (auto* lijst = dlg->findChild<QListWidget*>())
                for (int i = 0; i < lijst->count(); ++i) g.lijst << lijst->item(i)->text();
            dlg->close();
        });
        ToonInfo(box, nullptr);
        return g;
    };
    TQoInfoBox box;
    box.ProgNaam = "Ombrisk";
    box.Versie = "2026.05";
    const Gezien zonder = toon(box);
    EXPECT_FALSE(zonder.regel);
    EXPECT_TRUE(zonder.lijst.isEmpty());
    box.VoegDLLToe("saltek", "2026.05");
    box.VoegDLLToe("drelmo", "2026.05");
    const Gezien met = toon(box);
    EXPECT_TRUE(met.regel);
    EXPECT_EQ(met.lijst, (QStringList{"drelmo\t2026.05", "saltek\t2026.05"}));
}

// The version check runs beside the window: starting it returns at once while a server that
// never answers is asked; the time limit ends it and the failure is told on the window's thread.
TEST_F(Rapportweergave, VersiecontroleLaatHetVensterNietWachten) {
    struct : IMeldingVenster {
        std::uint16_t ToonDialoog(const std::string& t, TMsgDlgType, TMsgDlgButtons, std::int32_t) override {
            teksten.push_back(t);
            return mrOk;
        }
        void ToonBericht(const std::string& t) override { teksten.push_back(t); }
        std::vector<std::string> teksten;
    } meldingen;
    ZetModus(0);
    ZetMeldingVenster(&meldingen);
    const int stil = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ASSERT_EQ(bind(stil, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    listen(stil, 4);
    getsockname(stil, reinterpret_cast<sockaddr*>(&a), &len);
    TQoInfoBox box;
    box.ProgNaam = "Ombrisk";
    box.Versie = "2026.05";
    // By address: a machine need not resolve "localhost".
    box.VersieAdres = "127.0.0.1:" + std::to_string(ntohs(a.sin_port));
    box.VersieFile = "versie.txt";
    box.TimeoutSeconden = 1;
    {
        TVersieControleur controleur(box);
        const auto begin = std::chrono::steady_clock::now();
        controleur.Start(true);
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(500));
        EXPECT_TRUE(controleur.Bezig());
        EXPECT_TRUE(meldingen.teksten.empty());
        while (controleur.Bezig() && std::chrono::steady_clock::now() - begin < std::chrono::seconds(10))
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_FALSE(controleur.Bezig());
    }
    close(stil);
    EXPECT_EQ(meldingen.teksten, std::vector<std::string>{box.MisluktTekst()});
    ZetMeldingVenster(nullptr);
}


TEST_F(Rapportweergave, KeuzedialoogVolgtZijnModel) {
    const test::TMapVoorTest tijdelijk("tolvane_keuzedialoog");
    const std::filesystem::path map = tijdelijk.Pad();
    const std::string ini = (map / "data.ini").string();
    IniSchrijfTekst(ini, "Gebruik", "RapportKeuze", "0");
    TRapportage rapportage;
    TFrmRapportKeuze model(rapportage, IniRapportKeuzeOpslag(ini), vum_intern);
    Qt::CheckState master = Qt::Unchecked;
    QString mst1;
    const char* bewaar = std::getenv("TOLVANE_PNG_MAP");
    QTimer::singleShot(0, [&] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_NE(dlg, nullptr);
        // Four of Bedrijf's five boxes clicked: its master goes grey; a click on it ticks all.
        for (int tag : {21, 22, 23, 24}) dlg->findChild<QCheckBox*>(QString("Cbx%1").arg(tag))->click();
        QCheckBox* m = dlg->findChild<QCheckBox*>("Master1");
        master = m->checkState();
        m->click();
        mst1 = dlg->findChild<QCheckBox*>("Cbx41")->text();
        if (bewaar) dlg->grab().save(QString(bewaar) + "/keuze.png", "PNG");
        dlg->findChild<QDialogButtonBox*>()->buttons().constFirst()->click();
    });
    ASSERT_TRUE(ToonRapportKeuze(model, nullptr));
    EXPECT_EQ(master, Qt::PartiallyChecked);
    EXPECT_EQ(mst1, "Controle meststromen");
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(rapportage.RapportBed[i]) << i;
    EXPECT_EQ(IniLees(ini, "Rapport", "Bed5"), "1");
}

}  // namespace
}  // namespace tolvane
