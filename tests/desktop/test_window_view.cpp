#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QIcon>
#include <QMenu>
#include <QDialog>
#include <QPushButton>
#include <QMessageBox>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <functional>
#include <set>

#include <cstdlib>
#include <stdexcept>

#include <algorithm>
#include <filesystem>
#include <map>

#include "desktop/about_view.h"
#include "desktop/batch_menu.h"
#include "desktop/message_window.h"
#include "desktop/result_view.h"
#include "desktop/window_view.h"
#include "input/calc_input.h"
#include "input/native_file_norms.h"
#include "model/calc_output.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "results/navigator.h"
#include "sheets/commands/norm_services.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/program/editions.h"
#include "sheets/window/captions.h"
#include "sheets/window/inventory.h"
#include "shipped_norms.h"
#include "test_support.h"
#include "xml/import.h"

// What the system's font and D-Bus libraries keep for the life of the process is not ours to
// free (read by the leak checker of the sanitizer builds).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

namespace tolvane {
namespace {

class Meldingen : public IMeldingVenster {
public:
    std::uint16_t ToonDialoog(const std::string& t, TMsgDlgType, TMsgDlgButtons, std::int32_t) override {
        teksten.push_back(t);
        return mrOk;
    }
    void ToonBericht(const std::string& t) override { teksten.push_back(t); }
    std::vector<std::string> teksten;
};

class Weergave : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char naam[] = "test_desktop";
        static char* argv[] = {naam, nullptr};
        // Kept to the end of the process: destroying it among the exit handlers tears down Qt's
        // input devices after their registry.
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
    void SetUp() override {
        ZetModus(0);
        ZetMeldingVenster(&meldingen);
        venster.BeginToestand();
        weergave = std::make_unique<TVensterWeergave>(venster);
    }
    void TearDown() override {
        weergave.reset();
        ZetMeldingVenster(nullptr);
    }
    template <typename W>
    W* Widget(const char* naam) {
        auto* w = qobject_cast<W*>(weergave->Widget(naam));
        EXPECT_TRUE(w) << naam;
        return w;
    }
    Meldingen meldingen;
    std::unique_ptr<THoofdvenster> vensterGemaakt = MaakHoofdvenster(*EditieUitTekst("vum_extern"));
    THoofdvenster& venster = *vensterGemaakt;
    std::unique_ptr<TVensterWeergave> weergave;
};

TEST_F(Weergave, ModelNaarScherm) {
    TControlModel& m = venster.Model();
    m.ZetTekst(venster.C("EdtGevolmachtigde1"), "J. Jansen");
    EXPECT_EQ(Widget<QLineEdit>("EdtGevolmachtigde1")->text(), "J. Jansen");
    // A long text from a plan shows from its beginning.
    m.ZetTekst(venster.C("EdtOmschrijving"), std::string(200, 'x') + " einde");
    EXPECT_EQ(Widget<QLineEdit>("EdtOmschrijving")->cursorPosition(), 0);
    m.ZetZichtbaar(venster.C("SpenKoe"), false);
    EXPECT_TRUE(Widget<QLineEdit>("SpenKoe")->isHidden());
    m.ZetVink(venster.C("ChkBioBedrijf"), TVinkStand::aan);
    EXPECT_TRUE(Widget<QCheckBox>("ChkBioBedrijf")->isChecked());
    m.ZetCel(venster.C("GrdBeginGk"), 3, 1, "Graskuil 1e snede");
    EXPECT_EQ(Widget<QTableWidget>("GrdBeginGk")->item(0, 3)->text(), "Graskuil 1e snede");
    // A feed-stock row without a batch shows no origin boxes, though its group's default
    // (bought) stands ticked in it; a description or a quantity makes it a batch with its boxes.
    TControl& kvGrid = venster.C("GrdBeginKv");
    for (int rij : {1, 2, 3}) m.Cel(kvGrid, 1, rij).vink = TVinkStand::aan;
    m.ZetCel(kvGrid, 3, 1, "Bierbostel");
    m.ZetCel(kvGrid, 6, 2, "6000");
    auto* kv = Widget<QTableWidget>("GrdBeginKv");
    for (int rij : {0, 1}) EXPECT_EQ(kv->item(rij, 1)->checkState(), Qt::Checked) << rij;
    EXPECT_FALSE(kv->item(2, 1)->data(Qt::CheckStateRole).isValid());
    EXPECT_EQ(m.Cel(kvGrid, 1, 3).vink, TVinkStand::aan);

    // Tabs the option hides leave the tab row and come back at their place.
    QTabWidget* tabs = weergave->Tabs();
    const int metKring = tabs->count();
    m.ZetIndex(venster.C("CbxModule"), 0);
    venster.CbxModuleChange();
    EXPECT_EQ(weergave->GetoondeTabs(), (std::vector<int>{0, 1, 2, 3, 4, 5, 14, 22}));
    m.ZetIndex(venster.C("CbxModule"), 1);
    venster.CbxModuleChange();
    EXPECT_EQ(tabs->count(), metKring);
    EXPECT_EQ(tabs->tabText(6), "Bodem && Gewas");
}

// A feed-stock grid shows every value whole, and its totals stand under the columns they add up.
TEST_F(Weergave, VoorraadWaardenHeelEnTotalenOnderHunKolom) {
    venster.AllesLeegMaken();
    weergave->resize(1370, 774);
    weergave->show();
    venster.Model().ZetIndex(venster.C("TabTolvane"), 3);
    QApplication::processEvents();
    auto* grid = Widget<QTableWidget>("GrdAanlegGk");
    venster.Model().ZetCel(venster.C("GrdAanlegGk"), 6, 1, "18500000");
    QApplication::processEvents();
    EXPECT_GE(grid->columnWidth(6), grid->fontMetrics().horizontalAdvance("18500000"));
    // The quantity under column 6, VEM under column 9, P under column 12, each as wide as its column.
    const std::pair<const char*, int> totalen[] = {{"LblAanlegGkHoev", 6}, {"LblAanlegGkVem", 9}, {"LblAanlegGkP", 12}};
    for (const auto& [naam, kolom] : totalen) {
        QWidget* label = weergave->Widget(naam);
        ASSERT_TRUE(label) << naam;
        const int links = grid->mapTo(weergave.get(), QPoint(grid->frameWidth() + grid->columnViewportPosition(kolom), 0)).x();
        const QRect plek(label->mapTo(weergave.get(), QPoint(0, 0)), label->size());
        EXPECT_NEAR(plek.left(), links, 1) << naam;
        EXPECT_NEAR(plek.right(), links + grid->columnWidth(kolom) - 5, 1) << naam;
        EXPECT_GT(label->mapTo(weergave.get(), QPoint(0, 0)).y(), grid->mapTo(weergave.get(), QPoint(0, grid->height())).y() - 1) << naam;
    }
}

TEST_F(Weergave, SchermNaarModelMetHandler) {
    int aanroepen = 0;
    venster.Model().ZetHandler("SpeDrijfMk", [&] { ++aanroepen; });
    QLineEdit* e = Widget<QLineEdit>("SpeDrijfMk");
    e->setText("85");
    emit e->editingFinished();
    EXPECT_EQ(venster.C("SpeDrijfMk").tekst, "85");
    EXPECT_EQ(aanroepen, 1);

    // The user's choice runs the edition switch through the option box's handler.
    Widget<QComboBox>("CbxModule")->setCurrentIndex(0);
    EXPECT_FALSE(venster.jnOptieKring());
    EXPECT_FALSE(venster.C("TabSheet15").zichtbaar);

    // Choosing a tab by hand passes the gate: with incomplete sheets the window stays where it
    // was, on screen too.
    weergave->Tabs()->setCurrentIndex(weergave->Tabs()->count() - 1);
    EXPECT_EQ(venster.C("TabTolvane").index, 0);
    EXPECT_EQ(weergave->Tabs()->currentWidget(), weergave->Widget("TabSheet0"));

    // Complete and calculated, the page control's index is the page's own number.
    struct : IRekenDiensten {
        bool Bereken() override { return true; }
    } reken;
    venster.Reken = &reken;
    venster.FSheetOk.fill(true);
    venster.FSheetOvgOk = venster.FSheetIntOk = venster.FSheetAkkOk = true;
    weergave->Tabs()->setCurrentIndex(weergave->Tabs()->count() - 1);
    EXPECT_EQ(venster.C("TabTolvane").index, 22);
    venster.Reken = nullptr;
}

TEST_F(Weergave, InvoerWordtStilGecontroleerd) {
    venster.FModusInvoer = invoer_gebruiker;
    venster.FModusControle = controle_aan;
    QLineEdit* kvk = Widget<QLineEdit>("EdtKvkNum");
    kvk->setText("123");
    emit kvk->editingFinished();
    EXPECT_EQ(venster.C("EdtKvkNum").kleur, kleur_fout);
    EXPECT_FALSE(venster.FSheetOk[0]);
    EXPECT_TRUE(meldingen.teksten.empty());  // marked, not told
    kvk->setText("12345678");
    emit kvk->editingFinished();
    EXPECT_EQ(venster.C("EdtKvkNum").kleur, kleur_venster);
}

// A number field as the user meets it: letters typed or pasted are refused (a paste marks the
// field); a number typed or pasted above the limit is brought down at once, marked and told;
// what the edit ends with is shown with its decimals.
TEST_F(Weergave, GetalveldNeemtAlleenGetallen) {
    ZetDecimaalteken(',');
    venster.AllesLeegMaken();
    venster.FModusInvoer = invoer_gebruiker;
    venster.FModusControle = controle_aan;
    weergave->show();
    QApplication::setActiveWindow(weergave.get());
    TControl& koeien = venster.C("SpenKoe");
    venster.Model().ZetGrenzen(koeien, 0, 1000);
    QLineEdit* e = Widget<QLineEdit>("SpenKoe");
    auto toetsen = [&](const QString& tekst) {
        e->setFocus();
        e->selectAll();
        for (const QChar ch : tekst) {
            QKeyEvent toets(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(e, &toets);
        }
    };
    auto typ = [&](const QString& tekst) {
        toetsen(tekst);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(e, &enter);
        QApplication::processEvents();
    };
    const std::string teVeel = "Melkvee / Koeien / Aanwezig (gemiddeld) (SpenKoe): waarde 2500 aangepast naar maximum 1000,0";
    typ("95");
    EXPECT_EQ(koeien.tekst, "95,0");
    typ("abc");
    EXPECT_EQ(e->text(), "95,0");
    EXPECT_EQ(koeien.tekst, "95,0");
    typ("12a0");
    EXPECT_EQ(koeien.tekst, "120,0");
    toetsen("2500");
    EXPECT_EQ(e->text(), "1000,0");
    EXPECT_EQ(koeien.kleur, kleur_fout);
    EXPECT_EQ(meldingen.teksten, std::vector<std::string>{teVeel});
    typ("");
    EXPECT_EQ(koeien.tekst, "1000,0");
    EXPECT_EQ(e->text(), "1000,0");
    EXPECT_NE(koeien.kleur, kleur_fout);
    // Pasted as typed.
    typ("120");
    meldingen.teksten.clear();
    QApplication::clipboard()->setText("2500");
    e->setFocus();
    e->selectAll();
    e->paste();
    EXPECT_EQ(e->text(), "1000,0");
    EXPECT_EQ(koeien.kleur, kleur_fout);
    EXPECT_EQ(meldingen.teksten, std::vector<std::string>{teVeel});
    typ("");
    EXPECT_EQ(koeien.tekst, "1000,0");

    QApplication::clipboard()->setText("veel");
    e->setFocus();
    e->selectAll();
    e->paste();
    EXPECT_EQ(e->text(), "1000,0");
    EXPECT_EQ(koeien.kleur, kleur_fout);
    EXPECT_EQ(e->palette().color(QPalette::Base), QColor(0xFF, 0x77, 0x77));
    if (const char* map = std::getenv("TOLVANE_PNG_MAP")) {
        venster.Model().ZetIndex(venster.C("TabTolvane"), 1);
        QApplication::processEvents();
        weergave->grab().save(QString(map) + "/getalveld_geweigerd.png", "PNG");
    }
    typ("120");
    EXPECT_EQ(koeien.tekst, "120,0");
    EXPECT_NE(koeien.kleur, kleur_fout);

    // Below the minimum, which only the end of the edit can tell: raised to it, marked and told
    // as above the maximum; a value the rounding brings onto the minimum is no such value.
    venster.Model().ZetGrenzen(koeien, 10, 1000);
    meldingen.teksten.clear();
    typ("5");
    EXPECT_EQ(koeien.tekst, "10,0");
    EXPECT_EQ(e->text(), "10,0");
    EXPECT_EQ(koeien.kleur, kleur_fout);
    EXPECT_EQ(meldingen.teksten,
              std::vector<std::string>{"Melkvee / Koeien / Aanwezig (gemiddeld) (SpenKoe): waarde 5 aangepast naar minimum 10,0"});
    meldingen.teksten.clear();
    typ("9,96");
    EXPECT_EQ(koeien.tekst, "10,0");
    EXPECT_NE(koeien.kleur, kleur_fout);
    EXPECT_EQ(meldingen.teksten, std::vector<std::string>{});
    ZetDecimaalteken('.');
}

TEST_F(Weergave, EnterGaatNaarHetVolgendeVeld) {
    weergave->show();
    QApplication::setActiveWindow(weergave.get());
    QLineEdit* naam = Widget<QLineEdit>("EdtNaam");
    naam->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), naam);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(naam, &enter);
    EXPECT_NE(QApplication::focusWidget(), naam);
    EXPECT_TRUE(naam->text().isEmpty());
}

TEST_F(Weergave, FoutInHandlerWordtGetoond) {
    venster.Model().ZetHandler("EdtNaam", [] { throw std::runtime_error("kapot"); });
    QLineEdit* e = Widget<QLineEdit>("EdtNaam");
    e->setText("x");
    emit e->editingFinished();  // would end the program if the exception left the slot
    EXPECT_EQ(meldingen.teksten, (std::vector<std::string>{"kapot"}));
    EXPECT_EQ(venster.C("EdtNaam").tekst, "x");
}

// The farm sheet's milk and excretion previews stand in their blocks, each value in the row of
// its caption; a hidden value takes its caption along and a block with nothing shown goes.
TEST_F(Weergave, VoorbeeldWaardenStaanBijHunBijschrift) {
    auto rijVan = [](QGroupBox* blok, QWidget* w) {
        auto* rooster = static_cast<QGridLayout*>(blok->layout());
        int rij = -1, kolom, rijen, kolommen;
        rooster->getItemPosition(rooster->indexOf(w), &rij, &kolom, &rijen, &kolommen);
        return rij;
    };
    auto bijschrift = [](QGroupBox* blok, const QString& tekst) -> QLabel* {
        for (QLabel* l : blok->findChildren<QLabel*>())
            if (l->text() == tekst) return l;
        return nullptr;
    };
    struct Geval {
        const char* label;
        const char* blok;
        const char* bijschrift;
    };
    const Geval gevallen[] = {{"LblMelkKoe", "Per koe", "Melkproductie (kg)"},
                              {"LblUreumKoe", "Per koe", "Ureumgetal"},
                              {"LblExcrMk2", "Forfaitaire excretie (kg per dier)", "Koe"},
                              {"LblExcrKa1", "Forfaitaire excretie (kg per dier)", "Kalf"}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.label);
        QWidget* w = weergave->Widget(g.label);
        ASSERT_TRUE(w);
        auto* blok = qobject_cast<QGroupBox*>(w->parentWidget());
        ASSERT_TRUE(blok);
        EXPECT_EQ(blok->title(), g.blok);
        QLabel* b = bijschrift(blok, g.bijschrift);
        ASSERT_TRUE(b);
        EXPECT_EQ(rijVan(blok, w), rijVan(blok, b));
    }
    TControlModel& m = venster.Model();
    auto* excretie = qobject_cast<QGroupBox*>(weergave->Widget("LblExcrMk1")->parentWidget());
    for (const char* n : {"LblExcrMk1", "LblExcrMk2"}) m.ZetZichtbaar(venster.C(n), false);
    EXPECT_TRUE(bijschrift(excretie, "Koe")->isHidden());
    EXPECT_FALSE(bijschrift(excretie, "Pink")->isHidden());
    EXPECT_FALSE(excretie->isHidden());
    auto* perKoe = qobject_cast<QGroupBox*>(weergave->Widget("LblMelkKoe")->parentWidget());
    for (const char* n : {"LblMelkKoe", "LblVetKoe", "LblEiwitKoe", "LblFosforKoe", "LblUreumKoe"}) m.ZetZichtbaar(venster.C(n), false);
    EXPECT_TRUE(perKoe->isHidden());
    m.ZetZichtbaar(venster.C("LblVetKoe"), true);
    EXPECT_FALSE(perKoe->isHidden());
}

// The speed bar's signal, screening and control-file buttons paint their own colours, follow the
// model's colour and still reach their handler.
TEST_F(Weergave, SnelbalkKnoppenHebbenHunKleuren) {
    auto knop = [this](const char* naam) {
        auto* k = dynamic_cast<TColorButton*>(weergave->Widget(naam));
        EXPECT_TRUE(k) << naam;
        return k;
    };
    TColorButton* signalen = knop("BtnSignalering");
    TColorButton* screening = knop("BtnScreening");
    TColorButton* controle = knop("BtnControle");
    ASSERT_TRUE(signalen && screening && controle);
    EXPECT_EQ(signalen->BackColor(), weergave->palette().color(QPalette::Window));
    EXPECT_EQ(signalen->HoverColor(), signalen->BackColor());
    // As wide as its caption, a count and all.
    venster.Model().ZetBijschrift(venster.C("BtnSignalering"), "Toon signaleringen (132)");
    EXPECT_GE(signalen->width(), signalen->fontMetrics().horizontalAdvance("Toon signaleringen (132)") + 8);
    EXPECT_EQ(screening->BackColor(), QColor(255, 119, 119));
    EXPECT_EQ(controle->BackColor(), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_EQ(controle->ForeColor(), QColor(Qt::black));
    EXPECT_TRUE(controle->font().bold());
    // Shown as the model says.
    EXPECT_FALSE(screening->isVisibleTo(weergave.get()));
    venster.Model().ZetKleur(venster.C("BtnSignalering"), kleur_fout);
    EXPECT_EQ(signalen->BackColor(), QColor(255, 119, 119));
    EXPECT_EQ(signalen->HoverColor(), QColor(255, 119, 119));
    int geklikt = 0;
    venster.Model().ZetHandler("BtnSignalering", [&] { ++geklikt; });
    signalen->click();
    EXPECT_EQ(geklikt, 1);
}

// The housing explanation buttons of the farm sheet and the intensive page open their window.
TEST_F(Weergave, StalknoppenOpenenHunToelichting) {
    std::vector<QString> titels;
    for (const char* naam : {"BtnStallen", "SttToelStalIntensief3", "SpeedButton15"}) {
        QTimer::singleShot(0, [&titels] {
            if (QWidget* d = QApplication::activeModalWidget()) {
                titels.push_back(d->windowTitle());
                d->close();
            }
        });
        auto* k = Widget<QPushButton>(naam);
        ASSERT_TRUE(k);
        k->click();
    }
    EXPECT_EQ(titels, (std::vector<QString>{"Verdeling van dieren over stalsystemen:", "Toelichting stalsystemen ",
                                           "Toelichting stalsystemen "}));
}

// A page written from a calculation goes back to its empty frame when the window is cleared.
TEST_F(Weergave, ResultaatPaginaLeegNaLeegmaken) {
    TResultaatPaginas paginas(*weergave, venster);
    paginas.Koppel();
    auto uitvoer = std::make_unique<TRekenUitvoer>();
    TRekenInvoer invoer;
    invoer.TypeZUZ = "MK";
    uitvoer->ExcretieVoor_Bedrijf[1] = "-12";
    paginas.Schrijf(14, TFrameBron{*uitvoer, invoer});
    TFrameWeergave* w = paginas.Weergave(14);
    ASSERT_TRUE(w);
    auto tekst = [w] {
        auto* l = w->findChild<QLabel*>("LblExc31");
        return l ? l->text().toStdString() : std::string("?");
    };
    ASSERT_EQ(tekst(), "-12");
    paginas.Leeg();
    EXPECT_EQ(tekst(), "");
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// Shown once the window is: not hidden itself, nor any parent but the stack of a page control,
// whose pages other than the current one are hidden until chosen.
bool Getoond(const QWidget* w, const QWidget* venster) {
    for (; w && w != venster; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget())) return false;
    return true;
}

// The states a user meets in an edition: each module with every side branch open, then the
// window after each example was loaded (where the edition can hold it); werk sees each.
void DoorElkeToestand(const TEditie& e, const std::function<void(THoofdvenster&, TVensterWeergave&, const std::string&)>& werk) {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    const auto vGemaakt = MaakHoofdvenster(e);
    THoofdvenster& v = *vGemaakt;
    KoppelNormen(v, *normen);
    v.BeginToestand();
    TVensterWeergave w(v);
    TControlModel& m = v.Model();
    const int modules = static_cast<int>(v.C("CbxModule").items.size());
    for (int module = 0; module < modules; ++module) {
        m.ZetIndex(v.C("CbxModule"), module);
        v.CbxModuleChange();
        for (const char* ja : {"RbtGraasJa", "RbtIntensiefJa", "RbtAkkerbouwJa"})
            if (TControl* c = m.Zoek(ja); c && c->ingeschakeld) m.KiesRadio(*c), m.RoepHandler(ja);
        // Every category and crop of the side branches switched on, so their rows show.
        for (const TControl& c : m.Alle())
            if (c.soort == TSoortControl::vink && PlaatsInTabel(c).kolom == 0 && c.ingeschakeld && c.zichtbaar)
                m.ZetVink(m.Control(c.naam), TVinkStand::aan), m.RoepHandler(c.naam);
        werk(v, w, v.C("CbxModule").tekst);
    }
    std::vector<std::filesystem::path> voorbeelden;
    for (const auto& f : std::filesystem::recursive_directory_iterator(TOLVANE_EXAMPLES))
        if (f.path().extension() == ".xml") voorbeelden.push_back(f.path());
    std::sort(voorbeelden.begin(), voorbeelden.end());
    for (const std::filesystem::path& bestand : voorbeelden) {
        TPlanLijst plannen;
        try {
            TRapportage rapportage;
            TMeldingen meldingen;
            xml::Document doc;
            doc.LaadBestand(bestand.string());
            UitlezenXML(true, plannen, doc, normen.get(), &rapportage, &meldingen);
            if (plannen.empty()) continue;
            v.InvoerNaarScherm(plannen[0]->Invoer);
        } catch (const std::exception&) {
            continue;  // a document this edition cannot hold
        }
        werk(v, w, bestand.filename().string());
    }
}

// The tab page a widget lies on: the page of the nearest page control (a side branch's own page
// within "Neventakken").
const QWidget* BladVan(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QStackedWidget*>(w->parentWidget())) return w;
    return nullptr;
}

// Whether a text reads as a figure ("34.08", ": 150.00 ha") rather than as words that name it.
bool IsWaarde(const QString& tekst) {
    const QString t = tekst.trimmed();
    return !t.isEmpty() && (t[0].isDigit() || QString(":-+.").contains(t[0]));
}

// A value label or an explanation button is told by what stands beside it: in a sheet's plain
// columns the caption in the cell before it, in a table or group the row's head (and a "?" next
// to the control it explains). What it lacks, or empty.
std::string ZonderBijschrift(QWidget* w, const QWidget* venster) {
    QWidget* ouder = w->parentWidget();
    auto* rooster = ouder ? qobject_cast<QGridLayout*>(ouder->layout()) : nullptr;
    const int i = rooster ? rooster->indexOf(w) : -1;
    if (i < 0) return "buiten een rooster";
    int rij, kolom, rijen, kolommen;
    rooster->getItemPosition(i, &rij, &kolom, &rijen, &kolommen);
    auto op = [&](int r, int k) -> QWidget* {
        QLayoutItem* item = r >= 0 && k >= 0 ? rooster->itemAtPosition(r, k) : nullptr;
        QWidget* ander = item ? item->widget() : nullptr;
        return ander && ander != w && Getoond(ander, venster) ? ander : nullptr;
    };
    // A caption, or the check box that names its row.
    auto woorden = [](QWidget* x) {
        auto* l = qobject_cast<QLabel*>(x);
        auto* v = qobject_cast<QCheckBox*>(x);
        const QString t = l ? l->text() : v ? v->text() : QString();
        return std::any_of(t.begin(), t.end(), [](QChar ch) { return ch.isLetter(); }) && !IsWaarde(t);
    };
    auto* knop = qobject_cast<QAbstractButton*>(w);
    const bool uitleg = knop && knop->text() == "?";
    // The plain columns of a sheet: pairs of a caption and what it names.
    const bool kolommenVanBlad = ouder->parentWidget() && qobject_cast<QScrollArea*>(ouder->parentWidget()->parentWidget());
    if (kolommenVanBlad) return kolom % 2 == 1 && woorden(op(rij, kolom - 1)) ? "" : "los in de kolommen van het blad";
    if (!woorden(op(rij, 0)) && !(kolom > 0 && woorden(op(rij, kolom - 1)))) return "zonder kop in zijn rij";
    if (uitleg) {
        // The nearest that shows before it in its row, past a column the row leaves empty and
        // the explanation of a neighbour.
        QWidget* links = nullptr;
        for (int k = kolom - 1; k >= 0 && !links; --k) {
            links = op(rij, k);
            if (auto* l = qobject_cast<QAbstractButton*>(links); l && l->text() == "?") links = nullptr;
        }
        if (!links) return "niet naast wat hij uitlegt";
    }
    return "";
}

// What a text or value check found in one state of the window ("<edition> (<state>): ...").
using TBevindingen = std::set<std::string>;

// Every text the window shows, in every edition and module with every side branch open and after
// loading each example, is words: no caption, title, tab, button or menu item is a control's name
// or shaped like one, and every control a user fills in or reads a figure from is named where it
// stands (its caption, or its table's row and column heads) in words no other control on its tab
// shares.
void ZoekOpschriftFouten(const std::string& waar, THoofdvenster& v, TVensterWeergave& w, TBevindingen& fouten) {
    static const std::set<std::string> namen = [] {
        std::set<std::string> n;
        for (const TControlRij& r : InventarisHoofdvenster()) n.insert(r.naam);
        return n;
    }();
    auto woorden = [](const std::string& t) { return std::any_of(t.begin(), t.end(), [](unsigned char ch) { return std::isalpha(ch); }); };
    std::vector<std::pair<QString, QString>> teksten;  // object, text
    for (QLabel* l : w.findChildren<QLabel*>())
        if (Getoond(l, &w)) teksten.push_back({l->objectName(), l->text()});
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (Getoond(b, &w)) teksten.push_back({b->objectName(), b->text()});
    for (QGroupBox* g : w.findChildren<QGroupBox*>())
        if (Getoond(g, &w)) teksten.push_back({g->objectName(), g->title()});
    for (QTabWidget* t : w.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i) teksten.push_back({t->objectName(), t->tabText(i)});
    for (QAction* a : w.menuBar()->findChildren<QAction*>())
        if (a->isVisible()) teksten.push_back({a->objectName(), a->text().remove('&')});
    for (const auto& [object, tekst] : teksten) {
        const std::string t = tekst.toStdString();
        if (LijktOpNaam(t) || namen.count(t)) fouten.insert(waar + object.toStdString() + " \"" + t + "\"");
    }
    // Each control one fills in or reads a figure from, by the tab it shows on.
    std::map<std::pair<const QWidget*, std::string>, std::vector<std::string>> opTab;
    for (const TControl& c : v.Model().Alle()) {
        QWidget* widget = w.Widget(c.naam);
        const bool invoer = c.soort == TSoortControl::spin || c.soort == TSoortControl::edit || c.soort == TSoortControl::vink ||
                            c.soort == TSoortControl::radio || c.soort == TSoortControl::keuze ||
                            c.soort == TSoortControl::datum || c.soort == TSoortControl::rooster;
        if (!invoer || !widget || !Getoond(widget, &w) || !BladVan(widget)) continue;
        const std::string o = w.GetoondOpschrift(c.naam);
        if (!woorden(o)) fouten.insert(waar + c.naam + " zonder opschrift");
        else if (LijktOpNaam(o) || namen.count(o)) fouten.insert(waar + c.naam + " \"" + o + "\"");
        else opTab[{BladVan(widget), o}].push_back(c.naam);
    }
    for (const auto& [plek, controls] : opTab)
        if (controls.size() > 1) {
            std::string lijst;
            for (const std::string& n : controls) lijst += " " + n;
            fouten.insert(waar + "\"" + plek.second + "\" staat bij" + lijst);
        }
}

// Every figure a user reads and every explanation button, in every edition and module with every
// side branch open and after loading each example, stands in the row of what names it: no bare
// number, no value text that lost its caption, no "?" away from what it explains.
void ZoekWaardeFouten(const std::string& waar, THoofdvenster& v, TVensterWeergave& w, TBevindingen& fouten) {
    // The sheets of plain inputs; the feed-stock sheets carry their totals under the grid columns
    // they add up.
    const char* bladen[] = {"TabSheet0", "TabSheet1", "TabSheet5", "TabSheet6", "TabSheet7", "TabSheet8", "TabSheet9", "TabSheet10",
                            "TabSheet11", "TabSheet12", "TabSheet13", "TabGraasdier", "TabIntensief", "TabAkkerbouw"};
    for (const TControl& c : v.Model().Alle()) {
        QWidget* widget = w.Widget(c.naam);
        if (!widget || !Getoond(widget, &w) || !BladVan(widget)) continue;
        if (std::none_of(std::begin(bladen), std::end(bladen), [&](const char* b) { return BladVan(widget) == w.Widget(b); }))
            continue;
        auto* l = qobject_cast<QLabel*>(widget);
        auto* b = qobject_cast<QAbstractButton*>(widget);
        const bool waarde = c.soort == TSoortControl::label && l && IsWaarde(l->text());
        if (!waarde && !(b && b->text() == "?")) continue;
        if (const std::string fout = ZonderBijschrift(widget, &w); !fout.empty())
            fouten.insert(waar + c.naam + " \"" + (l ? l->text() : b->text()).toStdString() + "\" " + fout);
    }
}

// Both checks look at the same states: one walk through every edition's states (the most costly
// part of these tests) serves both.
struct TWandelBevindingen {
    TBevindingen opschriften, waarden;
};
const TWandelBevindingen& WandelBevindingen() {
    static const TWandelBevindingen b = [] {
        TWandelBevindingen r;
        for (const TEditie& e : Edities())
            DoorElkeToestand(e, [&](THoofdvenster& v, TVensterWeergave& w, const std::string& toestand) {
                const std::string waar = std::string(NaamVan(e.release)) + " (" + toestand + "): ";
                ZoekOpschriftFouten(waar, v, w, r.opschriften);
                ZoekWaardeFouten(waar, v, w, r.waarden);
            });
        return r;
    }();
    return b;
}

std::string Lijst(const TBevindingen& fouten) {
    std::string lijst;
    for (const std::string& f : fouten) lijst += f + "\n";
    return std::to_string(fouten.size()) + " fouten:\n" + lijst;
}

TEST_F(Weergave, OpschriftenZijnWoordenEnEigenInElkeEditieEnNaElkVoorbeeld) {
    const TBevindingen& fouten = WandelBevindingen().opschriften;
    EXPECT_TRUE(fouten.empty()) << Lijst(fouten);
}

TEST_F(Weergave, WaardenEnUitlegknoppenStaanBijHunOpschrift) {
    const TBevindingen& fouten = WandelBevindingen().waarden;
    EXPECT_TRUE(fouten.empty()) << Lijst(fouten);
}

// Loads the first plan of an example into the window.
void LaadVoorbeeld(THoofdvenster& v, TNormen& normen, const std::string& naam) {
    TPlanLijst plannen;
    TRapportage rapportage;
    TMeldingen meldingen;
    xml::Document doc;
    doc.LaadBestand(std::string(TOLVANE_EXAMPLES) + "/" + naam);
    UitlezenXML(true, plannen, doc, &normen, &rapportage, &meldingen);
    ASSERT_FALSE(plannen.empty()) << naam;
    v.InvoerNaarScherm(plannen[0]->Invoer);
}

// The herd table shows the young calves' row only where their rules show their fields (a dairy
// farm with the cycle option), and no field of the herd the rules hide keeps the mark of a check
// that no longer runs on it.
TEST_F(Weergave, KuddeRijVerborgenMetZijnVeldenEnNietRood) {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    KoppelNormen(venster, *normen);
    struct TGeval {
        const char* voorbeeld;
        int module;  // -1: as loaded
        bool nuka;
    };
    const TGeval gevallen[] = {
        {"kleihoeve_melkvee_klei_zonder_beweiden.xml", -1, true},
        {"veenhoeve_jongvee_veen_schapen.xml", -1, false},
        {"kleihoeve_melkvee_klei_zonder_beweiden.xml", 0, false},  // without the cycle option
    };
    TControlModel& m = venster.Model();
    for (const TGeval& g : gevallen) {
        const std::string waar = std::string(g.voorbeeld) + " module " + std::to_string(g.module);
        LaadVoorbeeld(venster, *normen, g.voorbeeld);
        if (g.module >= 0) m.ZetIndex(venster.C("CbxModule"), g.module), venster.CbxModuleChange();
        QWidget* aan = weergave->Widget("SpenNukaAan");
        ASSERT_TRUE(aan) << waar;
        const QLabel* kop = nullptr;
        for (const QLabel* l : aan->parentWidget()->findChildren<QLabel*>())
            if (l->text() == "Nuchtere kalveren") kop = l;
        ASSERT_TRUE(kop) << waar;
        EXPECT_EQ(Getoond(kop, weergave.get()), g.nuka) << waar;
        for (const char* n : {"SpenNukaAan", "SpenNukaLev", "SpenNukaDood"})
            EXPECT_EQ(Getoond(weergave->Widget(n), weergave.get()), g.nuka) << waar << " " << n;
        for (const TIndelingsBlok& b : IndelingsBlokken())
            for (const TIndelingsBlok::TRij& r : b.rijen)
                for (const char* cel : r.cellen) {
                    const TControl* c = *cel ? m.Zoek(cel) : nullptr;
                    EXPECT_FALSE(c && !c->zichtbaar && c->kleur == kleur_fout) << waar << " " << cel << " verborgen en rood";
                }
    }
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// What the modal dialog a menu item opens shows: its title and the texts of its visible buttons.
struct TModaal {
    QString titel;
    QStringList teksten;
};

TModaal OpenVanuitMenu(THoofdvenster& venster, const char* item) {
    TModaal gezien;
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d) return;
        gezien.titel = d->windowTitle();
        for (QAbstractButton* k : d->findChildren<QAbstractButton*>())
            if (k->isVisibleTo(d)) gezien.teksten << k->text();
        for (QTableWidget* t : d->findChildren<QTableWidget*>())
            for (int i = 0; i < t->columnCount(); ++i) gezien.teksten << t->horizontalHeaderItem(i)->text();
        if (auto* dialoog = qobject_cast<QDialog*>(d)) dialoog->reject();
    });
    venster.Model().RoepHandler(item);
    return gezien;
}

// The extra menu's batch and factor-set items open their dialogs, not a folder picker.
TEST_F(Weergave, BatchEnFactorMenuOpenenHunDialoog) {
    TNormen normen;
    IBestandDialogen geen;
    TBestandCommandos commandos(venster, normen, geen);
    TBatchMenu menu(weergave.get(), venster, commandos, normen);

    const TModaal batch = OpenVanuitMenu(venster, "MitAutomat");
    EXPECT_EQ(batch.titel.toStdString(), "Verwerken multi-invoerbestand");
    for (const char* tekst : {"XML-directory met 1 of meerdere bedrijven", "TVN-directory met 1 of meerdere bedrijven",
                              "Open xml-directory", "Verwerk bedrijven", "Toelichting", "Sluiten", "Rekenset", "Rapport",
                              "XML-uitvoer", "Dumpfile"})
        EXPECT_TRUE(batch.teksten.contains(tekst)) << tekst << ": " << batch.teksten.join(", ").toStdString();
    // Nothing chosen yet: no boxes, no Stop; evaluations never in this edition.
    for (const char* tekst : {"PDF", "XML", "Stop", "Evaluaties uitvoeren"}) EXPECT_FALSE(batch.teksten.contains(tekst)) << tekst;

    const TModaal factoren = OpenVanuitMenu(venster, "MitMonteCarlo");
    EXPECT_EQ(factoren.titel.toStdString(), "Monte Carlo simulatie");
    for (const char* tekst : {"Start factoren", "Selecteer factoren file", "Start MonteCarlo", "Open xml-directory",
                              "Verwerk bedrijven", "OK invoer+reken", "ERROR invoer", "ERROR reken"})
        EXPECT_TRUE(factoren.teksten.contains(tekst)) << tekst;
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// The speed bar's file and report buttons, the options menu with the company logo and the version
// check, and the navigator edition's icon beside the program.
TEST_F(Weergave, SnelbalkOptiesEnPictogram) {
    for (auto [naam, tekst] : {std::pair{"BtnNieuw", "Nieuw"}, {"BtnOpenen", "Openen"}, {"BtnOpslaan", "Opslaan"},
                               {"BtnAfdrukvoorbeeld", "Afdrukvoorbeeld"}, {"BtnAfdrukken", "Afdrukken"}, {"BtnPdfOpslaan", "pdf"}}) {
        auto* knop = Widget<QPushButton>(naam);
        ASSERT_TRUE(knop);
        EXPECT_EQ(knop->text().toStdString(), tekst);
    }
    QMenu* opties = nullptr;
    for (QAction* a : weergave->menuBar()->actions())
        if (a->text() == "&Opties") opties = a->menu();
    ASSERT_TRUE(opties);
    QStringList items;
    for (QAction* a : opties->actions())
        if (a->isVisible()) items << a->text().remove('&');
    EXPECT_TRUE(items.contains("Bedrijfslogo aanpassen")) << items.join(", ").toStdString();
    EXPECT_TRUE(items.contains("Versiecontrole uitvoeren")) << items.join(", ").toStdString();

    const std::string icoon = EditieUitTekst("qf_navigator")->icoon;
    EXPECT_FALSE(QIcon(QString::fromStdString(std::string(TOLVANE_DESKTOP_MAP) + "/" + icoon)).pixmap(32, 32).isNull()) << icoon;
}

// The window fits a screen of 1366 x 768 in every edition: its speed bar is no wider than the
// window, and every control the bar shows stands on the bar itself, with the screening's status,
// count and warning counts of a calculated farm as much as without; the screening showing moves
// none of the other buttons, so a click meant for one lands on it.
TEST_F(Weergave, VensterPastOpEenKleinScherm) {
    for (const TEditie& e : Edities()) {
        const auto vGemaakt = MaakHoofdvenster(e);
        THoofdvenster& v = *vGemaakt;
        v.BeginToestand();
        TVensterWeergave w(v);
        const std::string editie(NaamVan(e.release));
        EXPECT_LE(w.minimumSizeHint().width(), 1370) << editie;
        auto* balk = qobject_cast<QToolBar*>(w.Widget("PnlSpeedbar"));
        EXPECT_TRUE(balk) << editie;
        if (!balk) continue;
        w.resize(1366, 768);
        w.show();
        TControlModel& m = v.Model();
        // The counts of a calculated farm, as wide as they come.
        m.ZetBijschrift(v.C("BtnSignalering"), "Toon signaleringen (132)");
        std::map<std::string, int> plek;
        const bool screening = v.C("ChkScreenen").zichtbaar;
        for (const bool metScreening : {false, true}) {
            if (metScreening && !screening) continue;
            const std::string waar = editie + (metScreening ? " met screening" : "");
            if (metScreening) {
                m.ZetVink(v.C("ChkScreenen"), TVinkStand::aan);
                for (const char* n : {"SttScreening", "ImgScreenRed", "BtnScreening"}) m.ZetZichtbaar(v.C(n), true);
                m.ZetBijschrift(v.C("BtnScreening"), "Toon screening (19)");
            }
            QApplication::processEvents();
            std::vector<std::string> ingeklapt;
            for (int k : v.C("PnlSpeedbar").kinderen) {
                const TControl& c = m.Op(k);
                QWidget* knop = w.Widget(c.naam);
                if (!c.zichtbaar || !knop) continue;
                // On the tool bar it stands in (the help links may have a row of their own), within it.
                auto* eigen = qobject_cast<QToolBar*>(knop->parentWidget());
                if (!knop->isVisible() || !eigen || !eigen->rect().contains(QRect(knop->mapTo(eigen, QPoint(0, 0)), knop->size())) ||
                    !w.rect().contains(QRect(knop->mapTo(&w, QPoint(0, 0)), knop->size())))
                    ingeklapt.push_back(c.naam);
                else if (c.naam.rfind("Btn", 0) == 0 && c.naam != "BtnScreening") {
                    const int x = knop->mapTo(&w, QPoint(0, 0)).x();
                    if (!plek.emplace(c.naam, x).second) {
                        EXPECT_EQ(plek[c.naam], x) << waar << ": " << c.naam << " verschoven";
                    }
                }
            }
            EXPECT_EQ(ingeklapt, std::vector<std::string>{}) << waar;
        }
        w.hide();
    }

    // The sheets that hold most side by side or one under another: a digester farm's manure
    // processing with every stream separated (one by efficiency, one by the thick fraction with
    // its own contents) needs no scrolling sideways; on the navigator sheet every target shows
    // without scrolling at all.
    struct TBlad {
        const char* editie;
        int tab;
        std::function<void(THoofdvenster&)> zet;
        const char* begin;  // the controls that must show; empty: all
        bool hoog;          // also without scrolling down
    } const bladen[] = {
        {"vum_intern", 8,
         [](THoofdvenster& v) {
             TControlModel& m = v.Model();
             auto kies = [&](const char* n) {
                 m.KiesRadio(v.C(n));
                 m.RoepHandler(n);
             };
             auto vink = [&](const char* n) {
                 m.ZetVink(v.C(n), TVinkStand::aan);
                 m.RoepHandler(n);
             };
             kies("RbtIntensiefJa");
             kies("RbtVergistenJa");
             for (const char* n : {"ChkVergistenBedrijf", "ChkVergistenExtern"}) vink(n);
             kies("RbtScheidenJa");
             for (const char* n : {"ChkScheidenDmGraas", "ChkScheidenDmStal", "ChkScheidenDigest"}) vink(n);
             kies("RbtInvoerMethDmGraasRnd");
             kies("RbtInvoerHoevDmGraasPerc");
             kies("RbtInvoerMethDmStalDik");
             kies("RbtInvoerMethDigestRnd");
             vink("ChkDmStalOpg");
             kies("RbtStrippenJa");
         },
         "", false},
        {"qf_navigator", 13, {}, "SpeDoelNavig", true},
    };
    for (const TBlad& b : bladen) {
        const auto vGemaakt = MaakHoofdvenster(*EditieUitTekst(b.editie));
        THoofdvenster& v = *vGemaakt;
        v.BeginToestand();
        TVensterWeergave w(v);
        w.resize(1366, 768);
        w.show();
        if (b.zet) b.zet(v);
        v.Model().ZetIndex(v.C("TabTolvane"), b.tab);
        QApplication::processEvents();
        auto* blad = qobject_cast<QScrollArea*>(w.Widget("TabSheet" + std::to_string(b.tab)));
        ASSERT_TRUE(blad) << b.editie;
        QWidget* beeld = blad->viewport();
        std::vector<std::string> buiten;
        int getoond = 0;
        for (const TControl& c : v.Model().Alle()) {
            QWidget* x = w.Widget(c.naam);
            if (c.naam.rfind(b.begin, 0) != 0 || !x || !x->isVisible() || !blad->widget()->isAncestorOf(x)) continue;
            ++getoond;
            const QRect r(x->mapTo(beeld, QPoint(0, 0)), x->size());
            if (r.left() < 0 || r.right() >= beeld->width() || (b.hoog && (r.top() < 0 || r.bottom() >= beeld->height())))
                buiten.push_back(c.naam);
        }
        EXPECT_GT(getoond, 7) << b.editie;
        EXPECT_EQ(buiten, std::vector<std::string>{}) << b.editie << " blad " << b.tab;
        EXPECT_EQ(blad->horizontalScrollBar()->maximum(), 0) << b.editie << " blad " << b.tab;
        if (const char* map = std::getenv("TOLVANE_PNG_MAP"))
            w.grab().save(QString::fromStdString(std::string(map) + "/klein_" + b.editie + ".png"));
        w.hide();
    }
}

// A button whose face is a lone sign (a feed-stock grid's "-") says in its tooltip what it does.
TEST_F(Weergave, KnopMetEenTekenZegtWatHijDoet) {
    QStringList zonder;
    int tekens = 0;
    for (QAbstractButton* k : weergave->findChildren<QAbstractButton*>()) {
        const QString t = k->text().trimmed();
        if (t.size() != 1 || t.at(0).isLetterOrNumber() || t == "?") continue;
        ++tekens;
        if (k->toolTip().isEmpty()) zonder << k->objectName();
    }
    EXPECT_GT(tekens, 0);
    EXPECT_EQ(zonder.join(", ").toStdString(), "");
}

// In a window of 1366 wide a choice on an input sheet still shows its longest item whole.
TEST_F(Weergave, KeuzesHeelInEenSmalVenster) {
    weergave->resize(1366, 768);
    weergave->show();
    std::set<std::string> afgesneden;
    for (int blad = 0; blad <= 13; ++blad) {
        venster.Model().ZetIndex(venster.C("TabTolvane"), blad);
        QApplication::processEvents();
        for (QComboBox* k : weergave->Tabs()->currentWidget()->findChildren<QComboBox*>()) {
            if (!k->isVisible() || k->count() == 0) continue;
            QStyleOptionComboBox optie;
            optie.initFrom(k);
            const int ruimte = k->style()->subControlRect(QStyle::CC_ComboBox, &optie, QStyle::SC_ComboBoxEditField, k).width();
            for (int i = 0; i < k->count(); ++i)
                if (k->fontMetrics().horizontalAdvance(k->itemText(i)) > ruimte)
                    afgesneden.insert(k->objectName().toStdString() + ": " + k->itemText(i).toStdString());
        }
    }
    EXPECT_EQ(afgesneden, std::set<std::string>{});
}

// A caption the window sets while running (a count, a history year's button, the farm type, the
// edition's own text) is what its button, group or menu item shows; where nothing set one, the
// written caption stands in.
TEST_F(Weergave, OpschriftUitDeToestandOpHetScherm) {
    using TZet = std::function<void(THoofdvenster&)>;
    auto zet = [](const char* naam, const char* tekst) -> TZet {
        return [=](THoofdvenster& v) { v.Model().ZetBijschrift(v.C(naam), tekst); };
    };
    struct TGeval {
        const char* editie;
        const char* control;
        TZet wijzig;  // after the window is on screen; empty: as the edition starts
        const char* tekst;
    } const gevallen[] = {
        {"vum_extern", "BtnSignalering", zet("BtnSignalering", "Toon signaleringen (24)"), "Toon signaleringen (24)"},
        {"vum_intern", "BtnScreening", zet("BtnScreening", "Toon screening (3)"), "Toon screening (3)"},
        {"vum_extern", "BtnHistorie1", zet("BtnHistorie1", "Verwijder"), "Verwijder"},
        {"vum_extern", "BtnHistorie2", zet("BtnHistorie2", "Verwijder"), "Verwijder"},
        {"vum_extern", "GrpDieren",
         [](THoofdvenster& v) {
             v.Model().ZetIndex(v.C("CbxTypeBedrijf"), 1);
             v.CbxTypeBedrijfChange();
         },
         "Jongvee"},
        {"vum_controle", "MitMeststromen", {}, "Controle meststromen"},
        {"vum_veenweid", "MitWebsite", {}, "Website Marvic veenweiden"},
        {"vum_extern", "BtnSignalering", {}, "Toon signaleringen"},
        {"vum_extern", "BtnInlezenXML", {}, "xml <"},
        {"vum_extern", "SpePcMelkstal1", {}, "Melkstallen / Aandeel gemolken in dit type melkstal (%) / Melkstaltype 1"},
    };
    for (const TGeval& g : gevallen) {
        const auto vGemaakt = MaakHoofdvenster(*EditieUitTekst(g.editie));
        THoofdvenster& v = *vGemaakt;
        v.BeginToestand();
        TVensterWeergave w(v);
        if (g.wijzig) g.wijzig(v);
        QString getoond = "(geen widget)";
        if (auto* a = w.menuBar()->findChild<QAction*>(g.control)) getoond = a->text().remove('&');
        else if (auto* b = qobject_cast<QAbstractButton*>(w.Widget(g.control))) getoond = b->text();
        else if (auto* k = qobject_cast<QGroupBox*>(w.Widget(g.control))) getoond = k->title();
        else if (w.Widget(g.control)) getoond = QString::fromStdString(w.GetoondOpschrift(g.control));
        // The herd group has no box of its own: the herd's table shows its caption.
        else if (auto* tabel = qobject_cast<QGroupBox*>(w.Widget("SpenPink")->parentWidget()); tabel && g.control == std::string("GrpDieren"))
            getoond = tabel->title();
        EXPECT_EQ(getoond.toStdString(), g.tekst) << g.editie << " " << g.control;
    }
}

// A table shows only what its panels show: a young-stock farm has no milk tables and no cows'
// rows (a row's explanation button goes with its figures), a column's head goes with its figures,
// and of the two rotation panels only the one that applies shows, with its table. No widget shows
// a control the model hides.
TEST_F(Weergave, TabelToontAlleenWatZijnPanelenTonen) {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    KoppelNormen(venster, *normen);
    TControlModel& m = venster.Model();
    auto getoond = [&](const char* naam) { return Getoond(weergave->Widget(naam), weergave.get()); };
    auto geenVerborgenControlGetoond = [&](const std::string& waar) {
        for (const TControl& c : m.Alle())
            if (QWidget* w = weergave->Widget(c.naam); w && c.soort != TSoortControl::tabblad && !m.OpBladGetoond(c)) {
                EXPECT_FALSE(Getoond(w, weergave.get())) << waar << ": " << c.naam;
            }
    };
    auto koppen = [&](const char* naam) {
        std::set<std::string> uit;
        for (const QLabel* l : weergave->Widget(naam)->parentWidget()->findChildren<QLabel*>())
            if (Getoond(l, weergave.get())) uit.insert(l->text().toStdString());
        return uit;
    };

    LaadVoorbeeld(venster, *normen, "veenhoeve_jongvee_veen_schapen.xml");
    for (const char* n : {"SpeMelk1", "SpeVet2", "SpeMelk3", "SpeMelk4", "SpeDrijfMk", "SpeDgnWeidBMk"})
        EXPECT_FALSE(getoond(n)) << n;
    EXPECT_TRUE(getoond("SpeDrijfPi"));
    EXPECT_TRUE(getoond("BtnToelMest"));
    EXPECT_EQ(koppen("SpeDrijfPi").count("Koeien"), 0u);
    // The other grazers' table has no column of supply from a dairy herd the farm has not.
    ASSERT_TRUE(getoond("SpeGraas107"));
    EXPECT_EQ(koppen("SpeGraas107").count("Aanvoer uit melkveetak (stuks)"), 0u);
    EXPECT_EQ(koppen("SpeGraas107").count("Aanvoer bedrijf (stuks)"), 1u);
    geenVerborgenControlGetoond("jongvee");
    LaadVoorbeeld(venster, *normen, "kleihoeve_melkvee_klei_zonder_beweiden.xml");
    for (const char* n : {"SpeMelk1", "SpeVet2", "SpeMelk3", "SpeMelk4", "SpeDrijfMk"}) EXPECT_TRUE(getoond(n)) << n;
    EXPECT_EQ(koppen("SpeDrijfPi").count("Koeien"), 1u);
    // A column's head goes with its figures: the production's only while there is production.
    for (const bool productie : {false, true, false}) {
        const char* knop = productie ? "RbtEleProdJa" : "RbtEleProdNee";
        m.KiesRadio(venster.C(knop));
        m.RoepHandler(knop);
        EXPECT_EQ(getoond("SpeEneEleProd"), productie);
        EXPECT_EQ(koppen("RbtEleProdJa").count("Jaarproductie"), productie ? 1u : 0u);
        EXPECT_EQ(koppen("RbtEleProdJa").count("Eigen productie"), 1u);
        geenVerborgenControlGetoond(productie ? "eigen productie" : "geen eigen productie");
    }

    for (const bool perLandgebruik : {true, false, true}) {
        m.ZetVink(venster.C("ChkPerc_Vruchtw"), perLandgebruik ? TVinkStand::aan : TVinkStand::uit);
        m.RoepHandler("ChkPerc_Vruchtw");
        const std::string waar = perLandgebruik ? "vruchtwisseling per landgebruik" : "vruchtwisseling per bedrijf";
        for (const char* n : {"SpeOppGrasprCon", "SpeMais_Grasfase", "EdtOppGrasprWis", "EdtAkker_Bouwfase"})
            EXPECT_EQ(getoond(n), perLandgebruik) << waar << ": " << n;
        // The farm has no nature grassland: no row of it, whichever panel shows.
        EXPECT_FALSE(getoond("EdtOppNatuurWis")) << waar;
        for (const char* n : {"SpeOppContinuB", "SpeOppWisselB1", "EdtOppWisselB2", "EdtOppContinuG", "EdtOppWisselB"})
            EXPECT_EQ(getoond(n), !perLandgebruik) << waar << ": " << n;
        EXPECT_TRUE(getoond("SpeOppBlijGras")) << waar;
        geenVerborgenControlGetoond(waar);
    }
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// The message boxes of the program as they come, each answered: "Nee" to a question, OK to the rest.
class TVragenMetNee {
public:
    TVragenMetNee() {
        ZetMeldingVenster(&venster_);
        QObject::connect(&klok_, &QTimer::timeout, [this] {
            auto* doos = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!doos) return;
            teksten.push_back(doos->text().toStdString());
            if (QAbstractButton* nee = doos->button(QMessageBox::No)) nee->click();
            else doos->accept();
        });
        klok_.start(10);
    }
    ~TVragenMetNee() { ZetMeldingVenster(nullptr); }
    std::vector<std::string> teksten;

private:
    TQtMeldingVenster venster_;
    QTimer klok_;
};

struct TXmlKiezer : IBestandDialogen {
    std::string xml;
    std::optional<std::string> OpenenXml() override { return xml; }
};

// "xml <" read twice never replaces the farm saved in between without asking, though it is now
// the window's own file; declined, the edit stays on disk. The navigator's copy of the actual
// set over a filled prognosis asks too; declined, the prognosis stays.
TEST_F(Weergave, XmlInlezenEnKopierenVragenVoorTeVervangen) {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    KoppelNormen(venster, *normen);
    const test::TMapVoorTest map("tolvane_weergave");
    TXmlKiezer kiezer;
    kiezer.xml = (map.Pad() / "esch.xml").string();
    std::filesystem::copy_file(std::string(TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml", kiezer.xml);
    TBestandCommandos commandos(venster, *normen, kiezer);
    venster.FVersie6 = 202505;  // the document's year, so its native file is written
    auto klik = [&](TVensterWeergave& w, const char* naam) {
        auto* k = qobject_cast<QAbstractButton*>(w.Widget(naam));
        ASSERT_TRUE(k) << naam;
        k->click();
        QApplication::processEvents();
    };
    const std::string tvn = (map.Pad() / "Zandhoeve 2025.tvn").string();
    {
        TVragenMetNee vragen;
        klik(*weergave, "BtnInlezenXML");
        ASSERT_EQ(venster.FBestandNaam, tvn);
        Widget<QLineEdit>("EdtOmschrijving")->setText("Maatschap De Esch EDIT");
        emit Widget<QLineEdit>("EdtOmschrijving")->editingFinished();
        klik(*weergave, "BtnOpslaan");
        vragen.teksten.clear();
        klik(*weergave, "BtnInlezenXML");
        EXPECT_NE(std::find(vragen.teksten.begin(), vragen.teksten.end(), "Bestand " + tvn + " bestaat al.\nOverschrijven?"),
                  vragen.teksten.end());
    }
    TPlanLijst gelezen;
    LeesInvoerBestand(tvn, gelezen, *normen, venster.Release(), venster.Programma());
    ASSERT_EQ(gelezen.size(), 1u);
    EXPECT_EQ(gelezen[0]->Invoer.Omschrijving, "Maatschap De Esch EDIT");

    const auto navGemaakt = MaakHoofdvenster(*EditieUitTekst("qf_navigator"));
    THoofdvenster& nav = *navGemaakt;
    KoppelNormen(nav, *normen);
    nav.BeginToestand();
    nav.FVersie6 = 202505;
    TVensterWeergave navWeergave(nav);
    kiezer.xml = (map.Pad() / "nav.xml").string();
    std::filesystem::copy_file(std::string(TOLVANE_EXAMPLES) + "/navigator/zandhoeve_navigator.xml", kiezer.xml);
    TBestandCommandos navCommandos(nav, *normen, kiezer);
    TVragenMetNee vragen;
    klik(navWeergave, "BtnInlezenXML");
    ASSERT_TRUE(navCommandos.Navigator().FSchermInvoerProg.IsBestNavigator);
    const float prognose = navCommandos.Navigator().FSchermInvoerProg.Melk_LevFabriek.KgMelk;
    ASSERT_NE(prognose, navCommandos.Navigator().FSchermInvoerAct.Melk_LevFabriek.KgMelk);
    vragen.teksten.clear();
    klik(navWeergave, "BtnActToProg");
    ASSERT_EQ(vragen.teksten.size(), 1u);
    EXPECT_NE(vragen.teksten[0].find("Kopiëren?"), std::string::npos) << vragen.teksten[0];
    EXPECT_EQ(navCommandos.Navigator().FSchermInvoerProg.Melk_LevFabriek.KgMelk, prognose);
}

}  // namespace
}  // namespace tolvane
