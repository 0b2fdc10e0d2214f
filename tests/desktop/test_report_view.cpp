// The report on screen: the preview window shows page 1 of an example's report (grabbed as PNG),
// pages and zooms; the colour button keeps its colours and swaps them while hovered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QCheckBox>
#include <QDialogButtonBox>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "desktop/about_view.h"
#include "desktop/report_view.h"
#include "model/messages.h"
#include "norms/norm_store.h"
#include "sheets/main_window.h"
#include "sheets/norm_services.h"
#include "sheets/report_choice_dialog.h"
#include "sheets/report_commands.h"
#include "sheets/ini_file.h"
#include "shipped_norms.h"
#include "xml/import.h"

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

namespace tolvane {
namespace {

class Rapportweergave : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char naam[] = "test_desktop_report";
        static char* argv[] = {naam, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
};

// Grabs the preview of the first plan of an example, as the preview command hands it over.
struct TVastleggen : IRapportDialogen {
    std::string png;
    int paginas = 0, zoomStart = 0, zoomHalf = 0;
    QImage beeld;
    QString label;
    bool ToonVoorbeeld(const TRapportDocument& doc) override {
        TFrmPrintPreview v(doc, nullptr);
        v.resize(900, 1100);
        v.show();
        QApplication::processEvents();
        paginas = doc.AantalPaginas();
        zoomStart = v.Zoom();
        beeld = v.grab().toImage();
        beeld.save(QString::fromStdString(png), "PNG");
        for (QLabel* l : v.findChildren<QLabel*>())
            if (l->text().startsWith("Voorbeeld")) label = l->text();
        v.KiesZoom(1);
        zoomHalf = v.Zoom();
        v.close();
        return false;
    }
};

TEST_F(Rapportweergave, VoorbeeldToontPaginaEenVanEenVoorbeeld) {
    std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    THoofdvenster venster(*EditieUitTekst("zuz_melkvee"));
    KoppelNormen(venster, *normen);
    TRekenDiensten reken(venster, *normen);
    venster.Reken = &reken;
    venster.BeginToestand();
    venster.AllesLeegMaken();
    venster.FModusInvoer = invoer_gebruiker;
    venster.FModusControle = controle_aan;
    TPlanLijst plannen;
    TRapportage keuze;
    TMeldingen m;
    xml::Document doc;
    doc.LaadBestand(std::string(TOLVANE_EXAMPLES) + "/zuz/kleihoeve_melkvee_zuz012.xml");
    UitlezenXML(true, plannen, doc, normen.get(), &keuze, &m);
    ASSERT_FALSE(plannen.empty());
    venster.InvoerNaarScherm(plannen[0]->Invoer);
    // The sheets' own checks are not under test: the calculation's checks decide.
    venster.FSheetOk.fill(true);
    venster.FSheetOvgOk = venster.FSheetIntOk = venster.FSheetAkkOk = true;

    const char* bewaar = std::getenv("TOLVANE_PNG_MAP");
    const std::filesystem::path map = bewaar ? bewaar : std::filesystem::temp_directory_path() / "tolvane_voorbeeld";
    std::filesystem::create_directories(map);
    TVastleggen dialogen;
    dialogen.png = (map / "voorbeeld.png").string();
    TRapportCommandos commandos(venster, normen.get(), dialogen);
    commandos.MitAfdrukvoorbeeldClick();

    ASSERT_GT(dialogen.paginas, 4);
    EXPECT_EQ(dialogen.label, QString("Voorbeeld: Pagina 1 van %1").arg(dialogen.paginas));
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
    if (!bewaar) std::filesystem::remove_all(map);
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


TEST_F(Rapportweergave, KeuzedialoogVolgtZijnModel) {
    const std::filesystem::path map = std::filesystem::temp_directory_path() / "tolvane_keuzedialoog";
    std::filesystem::create_directories(map);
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
    std::filesystem::remove_all(map);
}

}  // namespace
}  // namespace tolvane
