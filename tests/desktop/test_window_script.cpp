// The user's series of edits typed into the window's widgets on a display: the plan read back is
// the one the same edits give through the controls' handlers. The grid editors the rules give:
// the feed-kind list of a feed-stock grid and the navigator's date picker.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QDialog>
#include <QLabel>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QAbstractButton>
#include <QTabBar>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "desktop/about_view.h"
#include "desktop/analysis_dialogs_flow.h"
#include "desktop/analysis_dialogs_lists.h"
#include "desktop/batch_menu.h"
#include "desktop/message_window.h"
#include "desktop/screen_fit.h"
#include "sheets/commands/signal_list_dialog.h"
#include "desktop/window_view.h"
#include "input/calc_input.h"
#include "model/messages.h"
#include "model/screen_input_fields.h"
#include "norms/parameters.h"
#include "sheets/batch_support.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/program/editions.h"
#include "sheets/rules_script.h"
#include "sheets/rules_support.h"
#include "sheets/sheets_support.h"
#include "xml/import.h"

// What the system's font and D-Bus libraries keep for the life of the process is not ours to
// free (read by the leak checker of the sanitizer builds).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

namespace tolvane {
namespace {

using test::TRegelVenster;
using test::TScriptStap;

class Script : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // On the display xvfb-run gives (a laptop's 1366 x 768); without one, Qt's offscreen
        // platform with a screen of that size.
        if (!std::getenv("DISPLAY")) {
            const std::string scherm = testing::TempDir() + "/scherm_1366x768.json";
            std::ofstream(scherm) << R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                                     R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
            setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + scherm).c_str(), 1);
        }
        static int argc = 1;
        static char naam[] = "test_desktop_script";
        static char* argv[] = {naam, nullptr};
        // Kept to the end of the process: destroying it among the exit handlers tears down Qt's
        // input devices after their registry.
        static QApplication* app = new QApplication(argc, argv);
        // As the program does: every window shown fits the screen.
        PasVenstersInScherm(*app);
    }
};

// The tab a widget lies on, and the tabs around it, made current as the user clicks them.
void ToonBlad(QWidget* w) {
    for (QWidget* kind = w; kind && kind->parentWidget(); kind = kind->parentWidget()) {
        auto* stapel = qobject_cast<QStackedWidget*>(kind->parentWidget());
        if (auto* tabs = stapel ? qobject_cast<QTabWidget*>(stapel->parentWidget()) : nullptr; tabs && tabs->indexOf(kind) >= 0)
            tabs->setCurrentWidget(kind);
    }
    QApplication::processEvents();
}

// Enter ends an edit: it moves the focus on, and the widget that had it ends its edit.
void Bevestig(QWidget* w) {
    ASSERT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString() << " did not take the focus";
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    QApplication::processEvents();
}

// Typed as a user types: key by key, then Enter.
void Typ(QWidget* w, const std::string& tekst) {
    w->setFocus();
    QApplication::processEvents();
    for (const QChar ch : QString::fromStdString(tekst)) {
        QKeyEvent toets(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &toets);
    }
    Bevestig(w);
}

// The edit through its widget in the shown window.
void PasToe(TVensterWeergave& weergave, THoofdvenster& v, const TScriptStap& s) {
    const TControl& c = v.C(s.control);
    ASSERT_TRUE(c.zichtbaar && c.ingeschakeld) << s.control << " is not the user's to change";
    QWidget* w = weergave.Widget(s.control);
    ASSERT_TRUE(w) << s.control;
    ToonBlad(w);
    ASSERT_TRUE(w->isEnabled()) << s.control;
    const QString waarde = QString::fromStdString(s.waarde);
    if (auto* t = qobject_cast<QTableWidget*>(w)) {
        const QModelIndex index = t->model()->index(s.rij - 1, s.kolom);
        t->setCurrentIndex(index);
        t->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(t->indexWidget(index));
        ASSERT_TRUE(editor) << s.control << " " << s.kolom << "," << s.rij << ": no text editor";
        editor->selectAll();
        editor->del();
        Typ(editor, s.waarde);
        ASSERT_EQ(v.Model().Cel(c, s.kolom, s.rij).tekst, s.waarde) << s.control << " " << s.kolom << "," << s.rij;
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->selectAll();
        e->del();
        Typ(e, s.waarde);
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
        ASSERT_FALSE(r->isChecked()) << s.control;
        r->click();
    } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
        ASSERT_NE(b->isChecked(), waarde == "1") << s.control;
        b->click();
    } else if (auto* k = qobject_cast<QComboBox*>(w)) {
        const int i = k->findText(waarde);
        ASSERT_GE(i, 0) << s.control << ": " << s.waarde;
        k->setCurrentIndex(i);
    } else {
        FAIL() << s.control << ": no widget a user types into";
    }
    QApplication::processEvents();
}

TEST_F(Script, ZelfdePlanAlsDoorDeHandlers) {
    test::TOnthoudMeldingen meldingen;
    // Through the handlers, as the sheets' test does.
    TRegelVenster zonder(test::ScriptEditie());
    const auto plan = test::ScriptPlan(*zonder.normen);
    ASSERT_TRUE(plan);
    zonder.v.InvoerNaarScherm(*plan);
    zonder.v.FModusInvoer = invoer_gebruiker;
    for (const TScriptStap& s : test::BewerkingsScript()) {
        TControl& c = zonder.v.C(s.control);
        test::NaarBlad(zonder.v, c);
        switch (c.soort) {
            case TSoortControl::rooster:
                zonder.m().ZetCel(c, s.kolom, s.rij, s.waarde);
                zonder.r().CelGewijzigd(c, s.kolom, s.rij);
                continue;
            case TSoortControl::vink: zonder.m().ZetVink(c, std::string(s.waarde) == "1" ? TVinkStand::aan : TVinkStand::uit); break;
            case TSoortControl::radio: zonder.m().KiesRadio(c); break;
            case TSoortControl::keuze:
                zonder.m().ZetIndex(c, static_cast<int>(std::find(c.items.begin(), c.items.end(), s.waarde) - c.items.begin()));
                break;
            default: zonder.m().ZetTekst(c, s.waarde); break;
        }
        zonder.m().RoepHandler(c.naam);
    }
    for (int blad = 0; blad <= 13; ++blad) zonder.v.ControleerSheet(blad, false);
    const auto verwacht = zonder.v.SchermNaarInvoer();

    // Typed into the window on the display.
    TRegelVenster met(test::ScriptEditie());
    TVensterWeergave weergave(met.v);
    weergave.resize(1370, 774);
    weergave.show();
    QApplication::setActiveWindow(&weergave);
    met.v.InvoerNaarScherm(*plan);
    met.v.FModusInvoer = invoer_gebruiker;
    QApplication::processEvents();
    meldingen.meldingen.clear();
    for (const TScriptStap& s : test::BewerkingsScript()) {
        SCOPED_TRACE(s.control);
        PasToe(weergave, met.v, s);
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(meldingen.meldingen.empty()) << meldingen.meldingen.front();
    for (int blad = 0; blad <= 13; ++blad) met.v.ControleerSheet(blad, false);
    EXPECT_EQ(met.v.C("TabTolvane").index, test::BladVan(met.v, met.v.C("ChkMaatToed2")));
    const auto terug = met.v.SchermNaarInvoer();
    for (const TVeldVerschil& d : VerschillendeVelden(*verwacht, *terug))
        ADD_FAILURE() << d.Naam << ": " << d.WaardeA << " (handlers) -> " << d.WaardeB << " (window)";

    // And the record the calculation gets from each.
    TRekenDiensten a(zonder.v, *zonder.normen), b(met.v, *met.normen);
    a.SchermNaarInvoer();
    b.SchermNaarInvoer();
    EXPECT_TRUE(a.Invoer() == b.Invoer());
}

// The feed-kind list of a feed-stock cell: choosing a crop's by-product makes the batch one of the
// farm's own crops, as the rule of the list does.
TEST_F(Script, VoersoortUitDeLijstVanDeCel) {
    test::TOnthoudMeldingen meldingen;  // the tab gate tells what the cleared sheets lack
    TRegelVenster w;
    TVensterWeergave weergave(w.v);
    weergave.show();
    QApplication::setActiveWindow(&weergave);
    TControl& grid = *w.v.VrdVoer(2, 3);
    // A wet by-product of an arable crop.
    int nr = 0;
    for (const TVoer& voer : w.normen->Normen_Voer().Lijst(voer_nt))
        if (voer.AkkerNr >= 1 && voer.AkkerNr <= 15) {
            nr = voer.Voer_Nr;
            break;
        }
    ASSERT_GT(nr, 0);
    auto* t = qobject_cast<QTableWidget*>(weergave.Widget(grid.naam));
    ASSERT_TRUE(t);
    ToonBlad(t);
    const QModelIndex index = t->model()->index(0, 4);
    t->setCurrentIndex(index);
    t->edit(index);
    auto* lijst = qobject_cast<QComboBox*>(t->indexWidget(index));
    ASSERT_TRUE(lijst) << "no feed-kind list";
    ASSERT_GE(lijst->count(), nr);
    lijst->setCurrentIndex(nr - 1);
    const QString voer = lijst->itemText(nr - 1);
    Bevestig(lijst);  // the list is gone with the edit
    EXPECT_EQ(w.v.FVoerProdNr[2][3][1], nr);
    EXPECT_EQ(w.m().Cel(grid, 4, 1).tekst, voer.toStdString());
    ASSERT_TRUE(t->item(0, 4));
    EXPECT_EQ(t->item(0, 4)->text(), voer);
    // A crop product may be ticked as grown on the farm.
    EXPECT_TRUE(w.r().GrdVrdVoerCanEditCell(grid, 1, 1));
}

// The navigator's monitoring date: a picker within the plan year, its date copied to the sub grid;
// the sub grid's date column is not typed into.
TEST_F(Script, NavigatorDatumKiezer) {
    test::TOnthoudMeldingen meldingen;  // the tab gate tells what the cleared sheets lack
    TRegelVenster w("qf_navigator");
    w.m().ZetSpinWaarde(w.v.C("SpeJaartal"), 2022);
    TVensterWeergave weergave(w.v);
    weergave.show();
    QApplication::setActiveWindow(&weergave);
    auto* hfd = qobject_cast<QTableWidget*>(weergave.Widget("GrdNavigator_Hfd"));
    auto* sub = qobject_cast<QTableWidget*>(weergave.Widget("GrdNavigator_Sub"));
    ASSERT_TRUE(hfd && sub);
    ToonBlad(hfd);
    const QModelIndex index = hfd->model()->index(3, 0);
    hfd->setCurrentIndex(index);
    hfd->edit(index);
    auto* kiezer = qobject_cast<QDateEdit*>(hfd->indexWidget(index));
    ASSERT_TRUE(kiezer) << "no date picker";
    EXPECT_EQ(kiezer->minimumDate(), QDate(2022, 1, 1));
    EXPECT_EQ(kiezer->maximumDate(), QDate(2022, 12, 31));
    kiezer->setDate(QDate(2022, 3, 15));
    Bevestig(kiezer);
    EXPECT_EQ(w.m().Cel(w.v.C("GrdNavigator_Hfd"), 0, 4).tekst, "15-03-2022");
    EXPECT_EQ(w.m().Cel(w.v.C("GrdNavigator_Sub"), 0, 4).tekst, "15-03-2022");
    ASSERT_TRUE(sub->item(3, 0));
    EXPECT_EQ(sub->item(3, 0)->text(), "15-03-2022");

    const QModelIndex subDatum = sub->model()->index(3, 0);
    sub->edit(subDatum);
    EXPECT_EQ(sub->indexWidget(subDatum), nullptr);
}

// A window closed with an edit still in its line edit: the edit ends without reaching the model
// of a window that is going.
TEST_F(Script, VensterWegMetFocusInEenVeld) {
    TRegelVenster w;
    int aanroepen = 0;
    w.m().ZetHandler("EdtNaam", [&aanroepen] { ++aanroepen; });
    {
        TVensterWeergave weergave(w.v);
        weergave.show();
        QApplication::setActiveWindow(&weergave);
        auto* naam = qobject_cast<QLineEdit*>(weergave.Widget("EdtNaam"));
        ASSERT_TRUE(naam);
        ToonBlad(naam);
        naam->setFocus();
        QApplication::processEvents();
        QKeyEvent toets(QEvent::KeyPress, 0, Qt::NoModifier, "x");
        QApplication::sendEvent(naam, &toets);
    }
    EXPECT_EQ(aanroepen, 0);
    EXPECT_EQ(w.T("EdtNaam"), "");
}

// Closing the window while a batch runs asks whether to stop it: Yes stops it after the farm it
// is on, with its log and tables closed whole, and the window closes once the batch has ended.
TEST_F(Script, SluitenTijdensBatchStoptNaHetHuidigeBedrijf) {
    test::TTijdelijkeMap map;
    test::TBatchVenster b("vum_extern");
    struct TJa : IMeldingVenster {
        std::vector<std::string> vragen;
        std::uint16_t ToonDialoog(const std::string& t, TMsgDlgType soort, TMsgDlgButtons, std::int32_t) override {
            if (soort == mtConfirmation) vragen.push_back(t);
            return mrYes;
        }
        void ToonBericht(const std::string&) override {}
    } ja;
    ZetMeldingVenster(&ja);
    for (const char* v : {"kleihoeve_melkvee_klei_zonder_beweiden.xml", "zandhoeve_melkvee_zand_beweiden.xml"})
        test::KopieerVoorbeeld(v, map / v);
    TVensterWeergave weergave(b.venster);
    weergave.show();
    b.automaat.KiesMap(map.Pad());
    b.automaat.VerwerkBerichten = [&] {
        if (b.automaat.FnVerwerkt == 1 && ja.vragen.empty()) weergave.close();
        QApplication::processEvents();
    };
    b.automaat.BtnVerwerkenClick();
    ZetMeldingVenster(&b.meldingen);
    ASSERT_EQ(ja.vragen.size(), 1u);
    EXPECT_EQ(b.automaat.FnVerwerkt, 1);
    EXPECT_TRUE(weergave.isVisible());  // not while the batch was still on its farm
    const std::filesystem::path multi = map / "Multi";
    const std::string log = test::Lees((multi / "Bedrijven.log").string());
    EXPECT_NE(log.find("1 bedrijven verwerkt"), std::string::npos) << log;
    EXPECT_EQ(test::Regels(test::Lees((multi / "bedrijven.dmp1").string())).size(), 2u);
    EXPECT_EQ(b.venster.FStopVerwerking, nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(weergave.isVisible());
}

// A series of clicks on the tab row of a window narrower than the row, each aimed where the tab
// stood when the user had scrolled the row: every click opens the tab clicked, and the row stays
// where the user put it.
TEST_F(Script, TabRijBlijftStaanBijEenReeksKlikken) {
    test::TBatchVenster b("vum_extern");
    test::LaadVoorbeeld(b, "kleihoeve_melkvee_klei_zonder_beweiden.xml");
    b.venster.Model().ZetIndex(b.venster.C("TabTolvane"), 0);
    TVensterWeergave weergave(b.venster);
    weergave.resize(760, 600);
    weergave.show();
    QApplication::setActiveWindow(&weergave);
    QApplication::processEvents();
    QTabBar* rij = weergave.Tabs()->tabBar();
    const QRect laatste = rij->tabRect(rij->count() - 1);
    ASSERT_GT(laatste.right(), rij->width()) << "the tab row fits the window";
    // The user scrolls the row a few tabs to the right.
    QToolButton* rechts = nullptr;
    for (QToolButton* k : rij->findChildren<QToolButton*>())
        if (k->arrowType() == Qt::RightArrow) rechts = k;
    ASSERT_TRUE(rechts);
    for (int i = 0; i < 4; ++i) QTest::mouseClick(rechts, Qt::LeftButton);
    QApplication::processEvents();
    // The tabs wholly in view, each at its place as the user sees the row now.
    int vrij = rij->width();
    for (QToolButton* k : rij->findChildren<QToolButton*>())
        if (k->isVisible()) vrij = std::min(vrij, k->geometry().left());
    std::vector<std::pair<int, QPoint>> plekken;
    for (int i = 0; i < rij->count(); ++i)
        if (const QRect r = rij->tabRect(i); r.left() >= 0 && r.right() < vrij && rij->isTabEnabled(i))
            plekken.emplace_back(i, r.center());
    ASSERT_GE(plekken.size(), 4u);
    std::vector<std::string> mis;
    for (int klik = 0; klik < 12; ++klik) {
        const auto& [tab, plek] = plekken[(static_cast<std::size_t>(klik) * 3 + 1) % plekken.size()];
        QTest::mouseClick(rij, Qt::LeftButton, Qt::NoModifier, plek);
        QApplication::processEvents();
        if (rij->currentIndex() != tab)
            mis.push_back(rij->tabText(tab).toStdString() + " -> " + rij->tabText(rij->currentIndex()).toStdString());
        else if (rij->tabRect(tab).center() != plek)
            mis.push_back(rij->tabText(tab).toStdString() + " moved");
    }
    EXPECT_EQ(mis, std::vector<std::string>{});
}

// The history years on the general tab: each year's button and file label stand in the row of
// that year's caption, in every edition that offers history years.
TEST_F(Script, HistorieKnopInDeRijVanHaarJaar) {
    test::TOnthoudMeldingen meldingen;
    int getoetst = 0;
    for (const TEditie& e : Edities()) {
        const auto vGemaakt = MaakHoofdvenster(e);
        THoofdvenster& v = *vGemaakt;
        v.BeginToestand();
        TControlModel& m = v.Model();
        for (int module = 0; module < static_cast<int>(v.C("CbxModule").items.size()); ++module) {
            m.ZetIndex(v.C("CbxModule"), module);
            v.CbxModuleChange();
            if (!m.Getoond(v.C("BtnHistorie1"))) continue;
            ++getoetst;
            const std::string editie = std::string(NaamVan(e.release)) + " " + v.C("CbxModule").tekst;
            TVensterWeergave weergave(v);
            weergave.resize(1370, 774);
            weergave.show();
            m.ZetTekst(v.C("SpeJaartal"), "2025");
            v.SpeJaartalChange();
            m.ZetIndex(v.C("TabTolvane"), 0);
            QApplication::processEvents();
            auto midden = [&](const char* naam) {
                QWidget* w = weergave.Widget(naam);
                EXPECT_TRUE(w && w->isVisible()) << editie << ": " << naam << " not shown";
                return w && w->isVisible() ? w->mapTo(&weergave, w->rect().center()) : QPoint(-1000, -1000);
            };
            for (int n = 1; n <= 2; ++n) {
                const std::string nr = std::to_string(n), ander = std::to_string(3 - n);
                auto* bijschrift = qobject_cast<QLabel*>(weergave.Widget("SttHistorie" + nr));
                ASSERT_TRUE(bijschrift) << editie;
                EXPECT_EQ(bijschrift->text().toStdString(), "Ombrisk over " + std::to_string(2025 - n)) << editie;
                const QPoint kop = midden(("SttHistorie" + nr).c_str());
                for (const std::string naam : {"BtnHistorie", "LblHistorie"}) {
                    const QPoint eigen = midden((naam + nr).c_str()), vreemd = midden((naam + ander).c_str());
                    // In the caption's row, and nearer to it than the other year's.
                    EXPECT_LT(std::abs(eigen.y() - kop.y()), bijschrift->height()) << editie << ": " << naam << nr;
                    EXPECT_LT((eigen - kop).manhattanLength(), (vreemd - kop).manhattanLength()) << editie << ": " << naam << nr;
                }
            }
        }
    }
    EXPECT_GT(getoetst, 0);
}

// The manure checks fit the screen, close with their OK button and show their column heads whole;
// the separation check of a farm that separates nothing says so.
TEST_F(Script, CheckDialogenPassenEnSluitenMetOk) {
    test::TBatchVenster b("vum_intern");
    TVensterWeergave weergave(b.venster);
    weergave.resize(1370, 774);
    weergave.show();
    test::LaadVoorbeeld(b, "kleihoeve_melkvee_klei_zonder_beweiden.xml");
    for (const char* n : {"ChkScheidenDmGraas", "ChkScheidenDmStal", "ChkScheidenDigest"}) {
        const TControl* c = b.venster.Model().Zoek(n);
        ASSERT_TRUE(c) << n;
        ASSERT_NE(c->vink, TVinkStand::aan) << n;
    }
    TAnalyseLijsten lijsten(&weergave, b.venster, b.exports, &b.reken);
    struct TGezien {
        bool open = false, dichtMetOk = false, binnenScherm = false, geenScheiding = false;
        std::vector<std::string> afgesneden;
    };
    auto open = [&](const char* item) {
        TGezien g;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            g.open = true;
            QApplication::processEvents();
            g.binnenScherm = d->screen()->availableGeometry().contains(d->geometry());
            for (QTableWidget* t : d->findChildren<QTableWidget*>()) {
                if (!t->isVisibleTo(d)) continue;
                for (int r = 0; r < std::min(2, t->rowCount()); ++r)
                    for (int k = 0; k < t->columnCount(); ++k)
                        if (QTableWidgetItem* i = t->item(r, k);
                            i && QFontMetrics(i->font()).horizontalAdvance(i->text()) > t->columnWidth(k))
                            g.afgesneden.push_back(i->text().toStdString());
            }
            if (auto* l = d->findChild<QLabel*>("GeenScheiding"); l && l->isVisibleTo(d))
                g.geenScheiding = l->text().contains("geen mest mechanisch gescheiden");
            for (QAbstractButton* k : d->findChildren<QAbstractButton*>())
                if (k->isVisibleTo(d) && k->text().remove('&') == "OK") {
                    k->click();
                    break;
                }
            if (d->isVisible()) {
                d->reject();
                return;
            }
            g.dichtMetOk = d->result() == QDialog::Accepted;
        });
        b.venster.Model().RoepHandler(item);
        return g;
    };
    const TGezien mest = open("MitCheckMest");
    ASSERT_TRUE(mest.open);
    EXPECT_TRUE(mest.binnenScherm);
    EXPECT_TRUE(mest.dichtMetOk);
    EXPECT_EQ(mest.afgesneden, std::vector<std::string>{});
    const TGezien scheiden = open("MitCheckScheiden");
    ASSERT_TRUE(scheiden.open);
    EXPECT_TRUE(scheiden.binnenScherm);
    EXPECT_TRUE(scheiden.dichtMetOk);
    EXPECT_TRUE(scheiden.geenScheiding);
}

// The signal list of a calculated farm: the speed bar's button shows its count on screen, and the
// list shows every column head whole.
TEST_F(Script, SignaallijstMetAantalOpDeKnopEnHeleKoppen) {
    test::TBatchVenster b("vum_extern");
    TVensterWeergave weergave(b.venster);
    weergave.resize(1370, 774);
    weergave.show();
    TAnalyseLijsten lijsten(&weergave, b.venster, b.exports, &b.reken);
    test::LaadVoorbeeld(b, "kleihoeve_melkvee_klei_zonder_beweiden.xml");
    auto* knop = qobject_cast<QAbstractButton*>(weergave.Widget("BtnSignalering"));
    ASSERT_TRUE(knop);
    knop->click();
    QApplication::processEvents();
    EXPECT_TRUE(QRegularExpression("^Toon signaleringen \\([1-9][0-9]*\\)$").match(knop->text()).hasMatch())
        << knop->text().toStdString();
    QDialog* lijst = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == TFrmSignalTonen::Caption) lijst = d;
    ASSERT_TRUE(lijst);
    std::vector<std::string> afgesneden;
    for (QTableWidget* t : lijst->findChildren<QTableWidget*>()) {
        QHeaderView* kop = t->horizontalHeader();
        const int marge = 2 * kop->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kop);
        for (int k = 0; k < t->columnCount(); ++k)
            if (QTableWidgetItem* i = t->horizontalHeaderItem(k); i && kop->fontMetrics().horizontalAdvance(i->text()) + marge > t->columnWidth(k))
                afgesneden.push_back(i->text().toStdString());
    }
    // Its cells whole too: each text within its cell, the long ones ("Actie") on more lines.
    for (QTableWidget* t : lijst->findChildren<QTableWidget*>())
        for (int r = 0; r < t->rowCount(); ++r)
            for (int k = 1; k < t->columnCount(); ++k) {
                QTableWidgetItem* i = t->item(r, k);
                if (!i) continue;
                const QRect cel = t->visualItemRect(i);
                // The cell's text margins, as the item view's style draws them.
                const int marge = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
                const QRect nodig = t->fontMetrics().boundingRect(QRect(0, 0, cel.width() - marge, 100000), Qt::TextWordWrap, i->text());
                if (nodig.height() > cel.height() || nodig.width() > cel.width()) afgesneden.push_back(i->text().toStdString());
            }
    EXPECT_EQ(afgesneden, std::vector<std::string>{});
    lijst->close();
}

// What a window shows on the screen: its frame within the screen's usable part, and each of its
// buttons whole within it (a button in a scrolled part is reached by scrolling). The faults found,
// each with the window's title.
std::vector<std::string> BuitenScherm(QWidget& w) {
    std::vector<std::string> fouten;
    const std::string titel = w.windowTitle().toStdString();
    const QRect vrij = w.screen()->availableGeometry();
    if (!vrij.contains(w.frameGeometry()))
        fouten.push_back(titel + ": " + std::to_string(w.frameGeometry().width()) + " x " +
                         std::to_string(w.frameGeometry().height()) + " buiten het scherm");
    for (QAbstractButton* k : w.findChildren<QAbstractButton*>()) {
        if (!k->isVisibleTo(&w) || k->text().isEmpty()) continue;
        bool geschoven = false;
        for (QWidget* o = k->parentWidget(); o && o != &w; o = o->parentWidget())
            geschoven = geschoven || qobject_cast<QAbstractScrollArea*>(o) != nullptr;
        if (geschoven) continue;
        const QRect plek(k->mapTo(&w, QPoint(0, 0)), k->size());
        if (!w.rect().contains(plek)) fouten.push_back(titel + ": knop " + k->text().toStdString() + " niet te zien");
    }
    return fouten;
}

// At 1366 x 768 the main window and every dialog it opens, its buttons too, lie on the screen:
// the information page, the analysis dialogs on a calculated farm, the batch and factor dialogs.
TEST_F(Script, VensterEnDialogenPassenOpEenLaptopScherm) {
    test::TBatchVenster b("vum_intern");
    TVensterWeergave weergave(b.venster);
    weergave.resize(1370, 774);
    weergave.show();
    QApplication::processEvents();
    ASSERT_EQ(weergave.screen()->geometry().size(), QSize(1366, 768));
    std::vector<std::string> fouten = BuitenScherm(weergave);
    test::LaadVoorbeeld(b, "kleihoeve_melkvee_klei_zonder_beweiden.xml");
    TBatchMenu batch(&weergave, b.venster, b.commandos, test::BatchNormen());
    TStroomDialogen stroom(&weergave, b.venster, b.exports);
    TAnalyseLijsten lijsten(&weergave, b.venster, b.exports, &b.reken);
    std::vector<std::string> geopend;
    auto bekijk = [&](const std::function<void()>& open) {
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            QApplication::processEvents();
            geopend.push_back(d->windowTitle().toStdString());
            for (const std::string& f : BuitenScherm(*d)) fouten.push_back(f);
            d->reject();
        });
        open();
    };
    bekijk([&] { ToonDisclaimer(b.venster, "/geen/map/", &weergave); });
    for (const char* item : {"MitConfrontatie", "MitMeststromen", "MitCheckMest", "MitAutomat", "MitMonteCarlo"})
        bekijk([&] { b.venster.Model().RoepHandler(item); });
    EXPECT_EQ(geopend.size(), 6u);
    // The signal list stays open beside the window.
    qobject_cast<QAbstractButton*>(weergave.Widget("BtnSignalering"))->click();
    QApplication::processEvents();
    QDialog* lijst = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == TFrmSignalTonen::Caption) lijst = d;
    ASSERT_TRUE(lijst);
    for (const std::string& f : BuitenScherm(*lijst)) fouten.push_back(f);
    lijst->close();
    EXPECT_EQ(fouten, std::vector<std::string>{});
}

// An error is told with the error icon, and Qt's own buttons speak Dutch once its translations
// are loaded.
TEST_F(Script, FoutMetFoutpictogramEnQtInHetNederlands) {
    TQtMeldingVenster venster;
    ZetMeldingVenster(&venster);
    QMessageBox::Icon icoon = QMessageBox::NoIcon;
    QString titel;
    QTimer::singleShot(0, [&] {
        if (auto* doos = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            icoon = doos->icon();
            titel = doos->windowTitle();
            doos->accept();
        }
    });
    ToonFout("Bestand /boer/plan.tvn kan niet worden gelezen");
    ZetMeldingVenster(nullptr);
    EXPECT_EQ(icoon, QMessageBox::Critical);
    EXPECT_EQ(titel.toStdString(), "Fout");

    ASSERT_TRUE(LaadQtVertaling(*QApplication::instance())) << "qt6-translations-l10n ontbreekt";
    QDialogButtonBox knoppen(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    EXPECT_EQ(knoppen.button(QDialogButtonBox::Cancel)->text().remove('&').toStdString(), "Annuleren");
    EXPECT_EQ(knoppen.button(QDialogButtonBox::Yes)->text().remove('&').toStdString(), "Ja");
}

}  // namespace
}  // namespace tolvane
