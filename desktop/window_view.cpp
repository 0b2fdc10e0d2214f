#include "desktop/window_view.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeySequence>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QValidator>
#include <QVBoxLayout>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QTabBar>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/about_view.h"
#include "desktop/help_windows.h"
#include "desktop/qt_text.h"
#include "model/encoding.h"
#include "model/messages.h"
#include "model/process_state.h"
#include "sheets/rules/fertilisation_dialog.h"
#include "sheets/rules/nav_delete_dialog.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/captions.h"

namespace tolvane {

namespace {

// The navigator sheet's file dialog, as the system shows it.
void KoppelNavigatorDialogen(TSheetRegels& r, QWidget* ouder) {
    r.KiesNavigatorBestand = [ouder]() -> std::optional<std::string> {
        const QString pad = QFileDialog::getOpenFileName(ouder, "Selecteer een tvn-bestand", QString(),
                                                         "tvn-bestand (*.tvn);;alle bestanden  (*.*)");
        if (pad.isEmpty()) return std::nullopt;
        return pad.toStdString();
    };
}



// The cell editors of the grids the sheet rules give one: the feed-kind list of a feed-stock
// grid (its choice makes a batch a crop of the farm's own or not) and the date picker of the
// navigator's monitoring dates, limited to the plan year. A cell the rules keep closed gets no
// editor; every other cell is typed into as text.
class TCelEditors : public QStyledItemDelegate {
public:
    using TGebruiker = std::function<void(const std::function<void(TControlModel&, TControl&)>&)>;
    TCelEditors(THoofdvenster& venster, int grid, TGebruiker gebruiker, QObject* ouder)
        : QStyledItemDelegate(ouder), venster_(venster), grid_(grid), gebruiker_(std::move(gebruiker)) {}

    QWidget* createEditor(QWidget* ouder, const QStyleOptionViewItem& optie, const QModelIndex& index) const override {
        const TControl& g = venster_.Model().Op(grid_);
        const int rij = index.row() + 1, kolom = index.column();
        if (rij >= g.rijen || kolom >= g.kolommen || venster_.Model().Cel(g, kolom, rij).soort == TCelSoort::vink) return nullptr;
        switch (Soort(g, rij, kolom)) {
            case TSoort::dicht: return nullptr;
            case TSoort::voer: {
                auto* k = new QComboBox(ouder);
                int uitgeklapt = 0;
                for (const std::string& naam : Regels(venster_).GrdVrdVoerGetEditorProp(g, kolom, uitgeklapt)) k->addItem(Q(naam));
                if (uitgeklapt > 0) k->setMaxVisibleItems(uitgeklapt);
                return k;
            }
            case TSoort::datum: {
                auto* d = new QDateEdit(ouder);
                d->setDisplayFormat("dd-MM-yyyy");
                d->setCalendarPopup(true);
                const auto [van, tot] = Regels(venster_).GrdNavigatorGetEditorProp();
                d->setDateRange(QDate::fromString(Q(van), "dd-MM-yyyy"), QDate::fromString(Q(tot), "dd-MM-yyyy"));
                return d;
            }
            case TSoort::tekst: break;
        }
        return QStyledItemDelegate::createEditor(ouder, optie, index);
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const TControl& g = venster_.Model().Op(grid_);
        const std::string& tekst = venster_.Model().Cel(g, index.column(), index.row() + 1).tekst;
        if (auto* k = qobject_cast<QComboBox*>(editor)) {
            k->setCurrentIndex(k->findText(Q(tekst)));
        } else if (auto* d = qobject_cast<QDateEdit*>(editor)) {
            const QDate datum = QDate::fromString(Q(tekst), "dd-MM-yyyy");
            d->setDate(datum.isValid() ? datum : d->minimumDate());
        } else {
            QStyledItemDelegate::setEditorData(editor, index);
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        const int rij = index.row() + 1, kolom = index.column();
        if (auto* k = qobject_cast<QComboBox*>(editor)) {
            if (k->currentIndex() < 0) return;
            const int i = k->currentIndex();
            const std::string naam = k->currentText().toStdString();
            gebruiker_([this, i, naam, rij, kolom](TControlModel&, TControl& g) {
                Regels(venster_).GrdVrdVoerComboChange(g, kolom, rij, i, naam);
            });
        } else if (auto* d = qobject_cast<QDateEdit*>(editor)) {
            const std::string datum = d->date().toString("dd-MM-yyyy").toStdString();
            gebruiker_([this, datum, rij, kolom](TControlModel& m, TControl& g) {
                m.ZetCel(g, kolom, rij, datum);
                Regels(venster_).GrdNavigator_HfdDatePickerCloseUp(rij, kolom, datum);
            });
        } else {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
    }

private:
    enum class TSoort { tekst, dicht, voer, datum };
    TSoort Soort(const TControl& g, int rij, int kolom) const {
        if (venster_.VoorraadVan(g) > 0) {
            if (!Regels(venster_).GrdVrdVoerCanEditCell(g, rij, kolom)) return TSoort::dicht;
            return TSheetRegels::GrdVrdVoerGetEditorType(kolom) == TEditorSoort::keuzelijst ? TSoort::voer : TSoort::tekst;
        }
        if (g.naam == "GrdNavigator_Hfd" && TSheetRegels::GrdNavigatordGetEditorType(g, kolom) == TEditorSoort::datum)
            return TSoort::datum;
        if (g.naam == "GrdNavigator_Sub" && !TSheetRegels::GrdNavigator_SubCanEditCell(rij, kolom)) return TSoort::dicht;
        return TSoort::tekst;
    }

    THoofdvenster& venster_;
    int grid_;
    TGebruiker gebruiker_;
};

// A spin edit takes only what can become a number in the program's separator within its limits
// (the model judges it); what it refuses never reaches the field. Leaving it rounds and brings
// the number within the limits.
class TSpinValidator : public QValidator {
public:
    TSpinValidator(const TControlModel& model, int index, QObject* ouder) : QValidator(ouder), model_(model), index_(index) {}
    State validate(QString& tekst, int&) const override {
        switch (BeoordeelSpinInvoer(model_.Op(index_), tekst.toStdString())) {
            case TSpinInvoer::geldig: return Acceptable;
            case TSpinInvoer::begonnen: return Intermediate;
            case TSpinInvoer::geweigerd: break;
        }
        return Invalid;
    }
    void fixup(QString& tekst) const override {
        getypt_ = tekst.toStdString();
        if (const std::optional<std::string> t = SpinTekstNaInvoer(model_.Op(index_), *getypt_))
            tekst = QString::fromStdString(*t);
    }
    // What the user typed before the end of the edit brought it within the limits (once), so the
    // model can tell what it replaced.
    std::optional<std::string> NeemGetypt() { return std::exchange(getypt_, std::nullopt); }

private:
    const TControlModel& model_;
    int index_;
    mutable std::optional<std::string> getypt_;
};

// The speed bar's links to the help pages and the maker's site.
bool IsHulpKnop(const std::string& naam) {
    return naam == "BtnProduktOndersteuning" || naam == "BtnHandleiding" || naam == "BtnOverzichtFAQ" ||
           naam == "BtnAchtergrondInformatie";
}

// "&&" in a caption shows one ampersand; a single "&" would mark a shortcut in Qt as well.
QString Bijschrift(const std::string& s) { return Q(s); }

// A static text of the design that captions an input of the same name ("SttGemachtigde1" beside
// "EdtGemachtigde1"): the input shows its own caption, so the static text would say it twice.
bool CaptiontInvoer(const TControlModel& m, const TControl& c) {
    if (c.naam.rfind("Stt", 0) != 0) return false;
    const std::string rest = c.naam.substr(3);
    for (const char* v : {"Edt", "Spe", "Spen", "Cbx", "Chk"})
        if (const TControl* ander = m.Zoek(v + rest); ander && ander->ouder == c.ouder) return true;
    return false;
}

// The layout block a control stands in, or null.
const TIndelingsBlok* IndelingVan(const std::string& naam) {
    for (const TIndelingsBlok& b : IndelingsBlokken())
        for (const TIndelingsBlok::TRij& r : b.rijen)
            for (const char* cel : r.cellen)
                if (naam == cel) return &b;
    return nullptr;
}


// The total lines under a feed-stock grid: each total stands under the grid column it adds up,
// as wide as that column, and moves with it when a column is widened.
class TTotaalRegels : public QWidget {
public:
    struct TPlek {
        QWidget* label;
        int kolom, regel;
    };
    TTotaalRegels(QTableWidget* grid, QWidget* ouder) : QWidget(ouder), grid_(grid) {
        QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { Plaats(); });
        QObject::connect(grid->horizontalHeader(), &QHeaderView::geometriesChanged, this, [this] { Plaats(); });
    }
    void Voeg(QWidget* label, int kolom, int regel) {
        label->setParent(this);
        if (auto* l = qobject_cast<QLabel*>(label)) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        plekken_.push_back({label, kolom, regel});
        regels_ = std::max(regels_, regel + 1);
        setMinimumHeight(regels_ * kRegelHoogte);
    }
    void Opschrift(const QString& tekst, int regel) {
        auto* l = new QLabel(tekst, this);
        opschriften_.push_back({l, 3, regel});
        regels_ = std::max(regels_, regel + 1);
        setMinimumHeight(regels_ * kRegelHoogte);
    }
    void Plaats() {
        const int links = grid_->frameWidth();
        auto zet = [&](const TPlek& p, bool rechts) {
            const int x = links + grid_->horizontalHeader()->sectionViewportPosition(p.kolom);
            const int b = grid_->columnWidth(p.kolom);
            p.label->setGeometry(rechts ? x : x + 4, p.regel * kRegelHoogte, rechts ? b - 4 : 2 * b, kRegelHoogte);
        };
        for (const TPlek& p : plekken_) zet(p, true);
        for (const TPlek& p : opschriften_) zet(p, false);
        setMinimumWidth(grid_->width());
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        Plaats();
    }
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        Plaats();
    }

private:
    static constexpr int kRegelHoogte = 16;
    QTableWidget* grid_;
    std::vector<TPlek> plekken_, opschriften_;
    int regels_ = 0;
};

// The colour square before a tab's caption. The tab row lays its tabs out again, and scrolls
// the current tab into view from the row's start, whenever a tab's icon or caption is set; so
// every tab keeps one icon from the start, the same size whatever its colour, and the icon
// paints the colour that stands in the shared value at the moment it is drawn.
class TKleurVlak : public QIconEngine {
public:
    explicit TKleurVlak(std::shared_ptr<QColor> kleur) : kleur_(std::move(kleur)) {}
    void paint(QPainter* p, const QRect& r, QIcon::Mode, QIcon::State) override {
        if (!kleur_->isValid()) return;
        const QSize vlak(std::min(10, r.width()), std::min(10, r.height()));
        p->fillRect(QRect(r.left() + (r.width() - vlak.width()) / 2, r.top() + (r.height() - vlak.height()) / 2,
                          vlak.width(), vlak.height()),
                    *kleur_);
    }
    QPixmap pixmap(const QSize& grootte, QIcon::Mode modus, QIcon::State stand) override {
        QPixmap beeld(grootte);
        beeld.fill(Qt::transparent);
        QPainter p(&beeld);
        paint(&p, QRect(QPoint(0, 0), grootte), modus, stand);
        return beeld;
    }
    QIconEngine* clone() const override { return new TKleurVlak(kleur_); }

private:
    std::shared_ptr<QColor> kleur_;
};

}  // namespace

namespace {

// An exception of werk becomes an error message instead of ending the program. A template, so a
// caller's closure is no std::function: Toon runs it for every change of the model.
template <typename F>
void MetFoutmelding(F&& werk) {
    try {
        werk();
    } catch (const std::exception& e) {
        ToonFout(e.what());
    } catch (...) {
        ToonFout("Onbekende fout");
    }
}

}  // namespace

void TVensterWeergave::Veilig(const std::function<void()>& werk) { MetFoutmelding(werk); }

TVensterWeergave::TVensterWeergave(THoofdvenster& venster, TBestandCommandos* commandos)
    : venster_(venster), commandos_(commandos) {
    TControlModel& m = venster_.Model();
    widgets_.assign(m.Aantal(), nullptr);
    bijschrift_.assign(m.Aantal(), nullptr);
    kolomKop_.assign(m.Aantal(), nullptr);
    blok_.assign(m.Aantal(), nullptr);
    opschrift_.assign(m.Aantal(), {});
    snelbalk_.assign(m.Aantal(), nullptr);
    setWindowTitle(Q(venster_.Caption));

    auto* midden = new QWidget(this);
    auto* kolom = new QVBoxLayout(midden);
    kolom->setContentsMargins(4, 4, 4, 4);
    kolom->setSpacing(4);
    if (const TControl* speedbar = m.Zoek("PnlSpeedbar")) {
        // The window's tool bar rather than a row: what does not fit the window's width is behind
        // the bar's extension button, which unfolds the bar in place, so the window fits a small
        // screen in every edition and every command stays at hand.
        auto* balk = new QToolBar(this);
        balk->setObjectName("PnlSpeedbar");
        balk->setMovable(false);
        balk->setFloatable(false);
        balk->setContextMenuPolicy(Qt::PreventContextMenu);  // the bar is not the user's to hide
        // The screening's status and button show only after a screened calculation, and the
        // evaluation choice of the internal editions is only for factor runs: they stand last,
        // so that their showing moves no button a user is about to click.
        std::vector<int> volgorde = speedbar->kinderen;
        auto achteraan = [&m](int k) {
            const std::string& n = m.Op(k).naam;
            return n == "CbxEvaluatie" ? 2 : n == "SttScreening" || n.rfind("ImgScreen", 0) == 0 || n == "BtnScreening" ? 1 : 0;
        };
        std::stable_sort(volgorde.begin(), volgorde.end(), [&](int a, int b) { return achteraan(a) < achteraan(b); });
        // The help links stand in a bar of their own, on the same row while the window is wide
        // enough for both and on a row below when it is not (PasBalkenAan).
        auto* hulp = new QToolBar(this);
        hulp->setObjectName("PnlSpeedbarHulp");
        hulp->setMovable(false);
        hulp->setFloatable(false);
        hulp->setContextMenuPolicy(Qt::PreventContextMenu);
        hulpBalk_ = hulp;
        for (int k : volgorde)
            if (QWidget* w = Maak(k, IsHulpKnop(m.Op(k).naam) ? hulp : balk)) {
                // The bar's buttons as wide as their captions, the choice narrower than its longest
                // item (its list unfolds whole): every command of every edition fits the bar of a
                // window 1366 wide, the screening's with them.
                if (auto* knop = qobject_cast<QPushButton*>(w)) knop->setMinimumWidth(0);
                if (auto* keuze = qobject_cast<QComboBox*>(w)) {
                    keuze->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
                    keuze->setMinimumContentsLength(14);
                }
                snelbalk_[static_cast<std::size_t>(k)] = (IsHulpKnop(m.Op(k).naam) ? hulp : balk)->addWidget(KleurKnop(k, w));
            }
        widgets_[static_cast<std::size_t>(m.Index(*speedbar))] = balk;
        balk_ = balk;
        addToolBar(Qt::TopToolBarArea, balk);
        addToolBar(Qt::TopToolBarArea, hulp);
        setAnimated(false);  // the bar unfolds at once
    }
    tabs_ = static_cast<QTabWidget*>(Maak(m.Index(m.Control("TabTolvane")), midden));
    kolom->addWidget(tabs_, 1);
    setCentralWidget(midden);
    MaakMenus();
    MaakBemesten();
    MaakNavVerwijderen();
    KoppelNavigatorDialogen(Regels(venster_), this);
    KoppelHelpVensters(venster_, this);

    QApplication::instance()->installEventFilter(this);
    bijwerken_ = true;
    for (const TControl& c : m.Alle()) ToonStaat(c), ToonWaarde(c), ToonCellen(c);
    bijwerken_ = false;
    m.ZetWaarnemer([this](const TControl& c, TWijziging w) { Toon(c, w); });
    venster_.NaVerwerking = [this] {
        if (sluitNaVerwerking_) QTimer::singleShot(0, this, [this] { close(); });
        sluitNaVerwerking_ = false;
    };
}

TVensterWeergave::~TVensterWeergave() {
    venster_.NaVerwerking = nullptr;
    Regels(venster_).FrmBemesten().ToonModaal = nullptr;
    Regels(venster_).FrmNavDelete().ToonModaal = nullptr;
    OntkoppelHelpVensters(venster_);
    Regels(venster_).KiesNavigatorBestand = nullptr;
    venster_.Model().ZetWaarnemer(nullptr);
    // A line edit that still has the focus ends its edit as it goes: its widgets go now, while
    // the window is whole and takes no more input, not among the base class's children.
    bijwerken_ = true;
    delete takeCentralWidget();
}

QWidget* TVensterWeergave::Widget(std::string_view naam) const {
    const TControl* c = venster_.Model().Zoek(naam);
    return c ? widgets_[static_cast<std::size_t>(venster_.Model().Index(*c))] : nullptr;
}

std::string TVensterWeergave::GetoondOpschrift(std::string_view naam) const {
    const TControl* c = venster_.Model().Zoek(naam);
    return c ? opschrift_[static_cast<std::size_t>(venster_.Model().Index(*c))] : std::string();
}

void TVensterWeergave::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    PasBalkenAan();
}

void TVensterWeergave::PasBalkenAan() {
    if (!balk_ || !hulpBalk_) return;
    // What both bars need side by side: every widget they show, with their margins and handles.
    const bool apart = balk_->sizeHint().width() + hulpBalk_->sizeHint().width() > width();
    if (apart == toolBarBreak(hulpBalk_)) return;
    if (apart)
        insertToolBarBreak(hulpBalk_);
    else
        removeToolBarBreak(hulpBalk_);
}

void TVensterWeergave::Gebruiker(int index, const std::function<void(TControlModel&, TControl&)>& wijzig) {
    if (bijwerken_) return;
    Veilig([&] {
        TControlModel& m = venster_.Model();
        TControl& c = m.Op(index);
        wijzig(m, c);
        // Every change of the user's counts as unsaved input, so closing asks again.
        if (c.soort != TSoortControl::menu && c.soort != TSoortControl::knop && c.soort != TSoortControl::tabblad &&
            c.soort != TSoortControl::paginas)
            venster_.FIsOpgeslagen = false;
        m.RoepHandler(c);
        setWindowTitle(Q(venster_.Caption));
        // The sheet the control lies on is checked silently, so its marks follow the input.
        for (int o = c.ouder; o >= 0; o = m.Op(o).ouder) {
            const TControl& ouder = m.Op(o);
            if (ouder.soort == TSoortControl::tabblad && ouder.naam.rfind("TabSheet", 0) == 0 && ouder.tag <= 13) {
                venster_.ControleerSheet(ouder.tag, false);
                break;
            }
            if (ouder.naam == "TabGraasdier" || ouder.naam == "TabIntensief" || ouder.naam == "TabAkkerbouw") {
                venster_.ControleerSheet(ouder.naam == "TabGraasdier" ? 51 : ouder.naam == "TabIntensief" ? 52 : 53, false);
                break;
            }
        }
    });
}

// The signal, screening and control-file buttons of the speed bar take their own colours: the
// platform's button cannot.
QWidget* TVensterWeergave::KleurKnop(int index, QWidget* w) {
    auto* knop = qobject_cast<QPushButton*>(w);
    const std::string& naam = venster_.Model().Op(index).naam;
    if (!knop || (naam != "BtnSignalering" && naam != "BtnScreening" && naam != "BtnControle")) return w;
    TColorButton* k = nullptr;
    if (naam == "BtnControle") {
        const QColor hemelsblauw(0xA6, 0xCA, 0xF0);
        k = TColorButton::CreateAndReplace(knop, hemelsblauw, hemelsblauw, QColor(Qt::black));
        QFont vet = k->font();
        vet.setBold(true);
        k->setFont(vet);
        k->setFixedSize(70, 24);
    } else {
        const QColor achter = naam == "BtnScreening" ? QColor(255, 119, 119) : palette().color(QPalette::Window);
        k = TColorButton::CreateAndReplace(knop, achter, QColor(), QColor());
    }
    widgets_[static_cast<std::size_t>(index)] = k;
    return k;
}

QWidget* TVensterWeergave::Maak(int index, QWidget* ouder) {
    TControlModel& m = venster_.Model();
    const TControl& c = m.Op(index);
    QWidget* w = nullptr;
    switch (c.soort) {
        case TSoortControl::spin: {
            auto* e = new QLineEdit(ouder);
            e->setMaximumWidth(90);
            e->setAlignment(Qt::AlignRight);
            auto* validator = new TSpinValidator(m, index, e);
            e->setValidator(validator);
            QObject::connect(e, &QLineEdit::inputRejected, e, [this, index] {
                Veilig([&] { venster_.Model().WeigerSpinInvoer(venster_.Model().Op(index)); });
            });
            // Typed or pasted past a limit that no more typing brings it back within: the field
            // takes the limit at once, marked and told, so a spin never holds a value outside it.
            QObject::connect(e, &QLineEdit::textEdited, e, [this, index](const QString& tekst) {
                Veilig([&] { venster_.Model().BegrensSpinInvoer(venster_.Model().Op(index), tekst.toStdString()); });
            });
            QObject::connect(e, &QLineEdit::editingFinished, e, [this, index, e, validator] {
                const std::string tekst = validator->NeemGetypt().value_or(e->text().toStdString());
                bool aangepast = false;
                Gebruiker(index, [&](TControlModel& mm, TControl& cc) {
                    mm.ZetSpinInvoer(cc, tekst);
                    aangepast = cc.kleur == kleur_fout;
                });
                // The sheet's check that follows judges the value the field now holds, not the
                // one typed: the mark of a replaced value stays until the next edit.
                if (aangepast) venster_.Model().ZetKleur(venster_.Model().Op(index), kleur_fout);
            });
            w = e;
            break;
        }
        case TSoortControl::edit: {
            auto* e = new QLineEdit(ouder);
            e->setMaximumWidth(220);
            if (!c.ingeschakeld) {
                // A figure the sheets derive, which the design gives no typing: as wide as a
                // number field and aligned as one, so a column of them and of number fields
                // lines up, its text as readable as theirs on the colour of a computed value.
                e->setMaximumWidth(90);
                e->setAlignment(Qt::AlignRight);
                QPalette p = e->palette();
                p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
                e->setPalette(p);
            }
            QObject::connect(e, &QLineEdit::editingFinished, e, [this, index, e] {
                Gebruiker(index, [e](TControlModel& mm, TControl& cc) { mm.ZetTekst(cc, e->text().toStdString()); });
            });
            w = e;
            break;
        }
        case TSoortControl::label: {
            auto* l = new QLabel(ouder);
            l->setWordWrap(c.naam.rfind("LblAlgemeen", 0) == 0);
            w = l;
            break;
        }
        case TSoortControl::vink: {
            auto* v = new QCheckBox(ouder);
            v->setTristate(c.grijsToegestaan);
            QObject::connect(v, &QCheckBox::stateChanged, v, [this, index](int stand) {
                Gebruiker(index, [stand](TControlModel& mm, TControl& cc) {
                    mm.ZetVink(cc, stand == Qt::Checked ? TVinkStand::aan
                                   : stand == Qt::PartiallyChecked ? TVinkStand::grijs
                                                                   : TVinkStand::uit);
                });
            });
            w = v;
            break;
        }
        case TSoortControl::radio: {
            auto* r = new QRadioButton(ouder);
            r->setAutoExclusive(false);  // the model keeps the group
            QObject::connect(r, &QRadioButton::clicked, r, [this, index] {
                Gebruiker(index, [](TControlModel& mm, TControl& cc) { mm.KiesRadio(cc); });
            });
            w = r;
            break;
        }
        case TSoortControl::radiogroep:
        case TSoortControl::keuze: {
            auto* k = new QComboBox(ouder);
            // Never narrower than its longest item, whatever items it gets later: a narrow
            // window squeezes the sheet's other columns, not a choice.
            k->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            k->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
            QObject::connect(k, &QComboBox::currentIndexChanged, k, [this, index](int i) {
                Gebruiker(index, [i](TControlModel& mm, TControl& cc) { mm.ZetIndex(cc, i); });
            });
            w = k;
            break;
        }
        case TSoortControl::datum: {
            auto* d = new QDateEdit(ouder);
            d->setDisplayFormat("dd-MM-yyyy");
            QObject::connect(d, &QDateEdit::dateChanged, d, [this, index](QDate datum) {
                Gebruiker(index, [datum](TControlModel& mm, TControl& cc) {
                    mm.ZetTekst(cc, datum.toString("dd-MM-yyyy").toStdString());
                });
            });
            w = d;
            break;
        }
        case TSoortControl::knop: {
            auto* b = new QPushButton(ouder);
            if (c.bijschrift == "?") b->setFixedWidth(28);  // an explanation button: small beside its block
            QObject::connect(b, &QPushButton::clicked, b, [this, index] {
                Gebruiker(index, [](TControlModel&, TControl&) {});
            });
            w = b;
            break;
        }
        case TSoortControl::rooster: {
            auto* t = new QTableWidget(ouder);
            t->setTextElideMode(Qt::ElideNone);
            t->verticalHeader()->setDefaultSectionSize(20);
            t->verticalHeader()->setVisible(false);  // column 0 holds the batch numbers
            t->horizontalHeader()->setDefaultSectionSize(60);
            // The design's small header font: the headers are three lines in narrow columns.
            QFont kopFont = t->horizontalHeader()->font();
            kopFont.setPointSize(7);
            t->horizontalHeader()->setFont(kopFont);
            t->setMinimumHeight(160);
            t->setItemDelegate(new TCelEditors(
                venster_, index, [this, index](const std::function<void(TControlModel&, TControl&)>& wijzig) { Gebruiker(index, wijzig); },
                t));
            QObject::connect(t, &QTableWidget::itemChanged, t, [this, index](QTableWidgetItem* item) {
                Gebruiker(index, [this, item](TControlModel& mm, TControl& cc) {
                    const int kolom = item->column(), rij = item->row() + 1;
                    TCel& cel = mm.Cel(cc, kolom, rij);
                    if (cel.soort == TCelSoort::vink)
                        cel.vink = item->checkState() == Qt::Checked ? TVinkStand::aan : TVinkStand::uit;
                    else
                        mm.ZetCel(cc, kolom, rij, item->text().toStdString());
                    Regels(venster_).CelGewijzigd(cc, kolom, rij);
                });
            });
            w = t;
            break;
        }
        case TSoortControl::paginas: {
            auto* p = new QTabWidget(ouder);
            p->setUsesScrollButtons(true);
            for (int k : c.kinderen) {
                if (m.Op(k).soort != TSoortControl::tabblad) continue;
                auto* scroll = new QScrollArea(p);
                scroll->setWidgetResizable(true);
                scroll->setFrameShape(QFrame::NoFrame);
                auto* inhoud = new QWidget(scroll);
                const std::string& blad = m.Op(k).naam;
                if (blad == "TabSheet2" || blad == "TabSheet3" || blad == "TabSheet4")
                    VulVoorraad(k, inhoud);
                else
                    Vul(k, inhoud);
                scroll->setWidget(inhoud);
                widgets_[static_cast<std::size_t>(k)] = scroll;
                p->addTab(scroll, TabIcoon(scroll), Bijschrift(m.Op(k).bijschrift));
            }
            // The model counts pages by their place among all pages, shown or not.
            // The user's change of page passes the window's gate; a refused change shows the
            // page the model stays on.
            QObject::connect(p, &QTabWidget::currentChanged, p, [this, index, p](int i) {
                const int pagina = Pagina(index, p->widget(i));
                if (pagina < 0 || bijwerken_) return;
                TControl& cc = venster_.Model().Op(index);
                if (cc.index == pagina) return;
                Veilig([&] {
                    bool toegestaan = true;
                    if (cc.naam == "TabTolvane") {
                        toegestaan = venster_.KiesTab(pagina);
                    } else {
                        if (cc.naam == "PagNeventakken") toegestaan = venster_.PagNeventakkenChanging();
                        if (toegestaan) venster_.Model().ZetIndex(cc, pagina);
                    }
                    if (!toegestaan || cc.index != pagina) Toon(cc, TWijziging::waarde);
                });
            });
            w = p;
            break;
        }
        case TSoortControl::paneel: {
            // A group box of the design without controls of its own here, or only with heads a
            // table of the window carries, or controls that stand in such a table.
            const bool leeg = std::all_of(c.kinderen.begin(), c.kinderen.end(), [&](int k) {
                const TControl& kind = m.Op(k);
                return (kind.soort == TSoortControl::label && KopVanTabel(kind.naam)) ||
                       (kind.soort == TSoortControl::paneel && kind.kinderen.empty()) || IndelingVan(kind.naam);
            });
            if (leeg) return nullptr;
            auto* g = new QGroupBox(Q(c.bijschrift), ouder);
            // Controls the design placed by tag or in a table keep their places, and check boxes
            // and answers that name themselves their list; a box of plain fields (with their
            // questions) takes a sheet's columns of caption and control.
            const bool alsBlad =
                std::none_of(c.kinderen.begin(), c.kinderen.end(),
                             [&](int k) { return m.Op(k).tag > 0 || PlaatsInTabel(m.Op(k)).kolom >= 0; }) &&
                std::any_of(c.kinderen.begin(), c.kinderen.end(), [&](int k) {
                    const TSoortControl s = m.Op(k).soort;
                    return s == TSoortControl::spin || s == TSoortControl::edit || s == TSoortControl::keuze;
                });
            if (alsBlad)
                Vul(index, g);
            else
                VulPerTag(index, g);
            w = g;
            break;
        }
        case TSoortControl::tabblad:
        case TSoortControl::menu: return nullptr;
    }
    w->setObjectName(Q(c.naam));
    widgets_[static_cast<std::size_t>(index)] = w;
    return w;
}

// The controls of a sheet in three columns of caption and control; grids, panels, page controls
// and the tables of related controls (land use by soil type, the milk figures by milk) take a row
// of their own, and the answers of a question stand side by side after it.
void TVensterWeergave::Vul(int container, QWidget* inhoud) {
    TControlModel& m = venster_.Model();
    auto* rooster = new QGridLayout(inhoud);
    rooster->setHorizontalSpacing(8);
    rooster->setVerticalSpacing(2);
    int rij = 0, kolom = 0;
    bool paginas = false;
    constexpr int kolommen = 3;
    auto blokVan = [](const std::string& naam) -> const TWaardeBlok* {
        for (const TWaardeBlok& b : WaardeBlokken())
            for (const TWaardeBlok::TRij& r : b.rijen)
                for (const char* l : r.labels)
                    if (naam == l) return &b;
        return nullptr;
    };
    auto volgende = [&] {
        if (++kolom == kolommen) ++rij, kolom = 0;
    };
    auto eigenRij = [&](QWidget* w) {
        if (kolom) ++rij, kolom = 0;
        rooster->addWidget(w, rij++, 0, 1, 2 * kolommen + 1);
    };
    for (int k : m.Op(container).kinderen) {
        const TControl& c = m.Op(k);
        // Placed already: in a table of related controls, or beside its question.
        if (widgets_[static_cast<std::size_t>(k)]) continue;
        // A value preview stands in its block, with its caption; the block takes one column pair.
        if (const TWaardeBlok* b = c.soort == TSoortControl::label ? blokVan(c.naam) : nullptr) {
            if (blok_[static_cast<std::size_t>(k)]) continue;
            rooster->addWidget(MaakWaardeBlok(*b, inhoud), rij, 2 * kolom, 1, 2, Qt::AlignTop);
            volgende();
            continue;
        }
        // A table stands on its own sheet, with its controls the design put elsewhere.
        if (const TIndelingsBlok* b = IndelingVan(c.naam)) {
            if (m.Op(container).naam == b->blad) eigenRij(MaakIndeling(*b, inhoud));
            continue;
        }

        if (c.soort == TSoortControl::label && (CaptiontInvoer(m, c) || KopVanTabel(c.naam))) continue;
        // The answers of a question side by side, after the question.
        if (c.soort == TSoortControl::radio && !c.groep.empty()) {
            auto* antwoorden = new QWidget(inhoud);
            auto* naast = new QHBoxLayout(antwoorden);
            naast->setContentsMargins(0, 0, 0, 0);
            std::vector<int> groep;
            for (int j : m.Op(container).kinderen)
                if (m.Op(j).soort == TSoortControl::radio && m.Op(j).groep == c.groep && !widgets_[static_cast<std::size_t>(j)])
                    groep.push_back(j);
            for (int j : groep)
                if (QWidget* w = Maak(j, antwoorden)) naast->addWidget(w);
            naast->addStretch(1);
            auto* vraag = new QLabel(Q(std::string(VraagVanGroep(c.groep))), inhoud);
            for (int j : groep) {
                bijschrift_[static_cast<std::size_t>(j)] = vraag;
                opschrift_[static_cast<std::size_t>(j)] = std::string(VraagVanGroep(c.groep)) + ": " + Opschrift(m.Op(j));
            }
            rooster->addWidget(vraag, rij, 2 * kolom);
            rooster->addWidget(antwoorden, rij, 2 * kolom + 1);
            volgende();
            continue;
        }
        QWidget* w = Maak(k, inhoud);
        if (!w) {
            // A group box of the design whose controls all stand in a table gives way to it.
            if (c.soort == TSoortControl::paneel)
                for (int j : c.kinderen)
                    if (const TIndelingsBlok* b = IndelingVan(m.Op(j).naam);
                        b && !widgets_[static_cast<std::size_t>(j)] && m.Op(container).naam == b->blad)
                        eigenRij(MaakIndeling(*b, inhoud));
            continue;
        }
        opschrift_[static_cast<std::size_t>(k)] = c.soort == TSoortControl::paginas ? "" : Opschrift(c);
        const bool breed = c.soort == TSoortControl::rooster || c.soort == TSoortControl::paneel ||
                           c.soort == TSoortControl::paginas || c.naam.rfind("LblAlgemeen", 0) == 0;
        if (breed) {
            if (kolom) ++rij, kolom = 0;
            if (c.soort == TSoortControl::rooster) {
                auto* kop = new QLabel(Q(Opschrift(c)), inhoud);
                bijschrift_[static_cast<std::size_t>(k)] = kop;
                rooster->addWidget(kop, rij++, 0, 1, 2 * kolommen);
            }
            if (c.soort == TSoortControl::paginas) rooster->setRowStretch(rij, 1), paginas = true;
            rooster->addWidget(w, rij++, 0, 1, 2 * kolommen + 1);
            continue;
        }
        // Check boxes, buttons and static texts carry their own words; a value label gets its
        // caption beside it like an input.
        const bool eigenTekst = c.soort == TSoortControl::vink || c.soort == TSoortControl::radio ||
                                c.soort == TSoortControl::knop ||
                                (c.soort == TSoortControl::label && (c.naam.rfind("Lbl", 0) != 0 || Opschrift(c).empty()));
        if (!eigenTekst) {
            auto* l = new QLabel(Q(Opschrift(c)), inhoud);
            bijschrift_[static_cast<std::size_t>(k)] = l;
            rooster->addWidget(l, rij, 2 * kolom);
            rooster->addWidget(w, rij, 2 * kolom + 1);
        } else {
            rooster->addWidget(w, rij, 2 * kolom, 1, 2);
        }
        volgende();
    }
    if (!paginas) rooster->setRowStretch(rij + 1, 1);
    rooster->setColumnStretch(2 * kolommen, 1);
}

QWidget* TVensterWeergave::MaakIndeling(const TIndelingsBlok& blok, QWidget* ouder) {
    TControlModel& m = venster_.Model();
    auto* g = new QGroupBox(Q(blok.titel), ouder);
    // The herd's table stands where the design has its herd group, whose caption the farm type
    // sets ("Melkvee", "Jongvee").
    for (const TIndelingsBlok::TRij& rij : blok.rijen)
        if (std::find_if(rij.cellen.begin(), rij.cellen.end(), [](const char* cel) { return std::string_view(cel) == "SpenKoe"; }) !=
            rij.cellen.end())
            if (const TControl* groep = m.Zoek("GrpDieren")) {
                titelVan_[m.Index(*groep)] = g;
                if (const std::string titel = Opschrift(*groep); !titel.empty()) g->setTitle(Q(titel));
            }
    auto* rooster = new QGridLayout(g);
    rooster->setHorizontalSpacing(10);
    rooster->setVerticalSpacing(1);
    std::array<QLabel*, 6> koppen{};
    for (std::size_t j = 0; j < blok.kolommen.size(); ++j)
        if (*blok.kolommen[j]) {
            auto* kop = new QLabel(Q(blok.kolommen[j]), g);
            kop->setWordWrap(true);
            rooster->addWidget(kop, 0, static_cast<int>(j) + 1, Qt::AlignBottom);
            koppen[j] = kop;
        }
    std::array<int, 6> breedte{};
    // A column without a head is named by the tick box that opens it (a parlour type's
    // "Melkstaltype 2"), which says what a head would say twice.
    std::array<std::string, 6> kolomNaam;
    for (std::size_t j = 0; j < kolomNaam.size(); ++j) {
        kolomNaam[j] = blok.kolommen[j];
        if (const TControl* c = *blok.rijen[0].cellen[j] ? m.Zoek(blok.rijen[0].cellen[j]) : nullptr;
            kolomNaam[j].empty() && c && c->soort == TSoortControl::vink)
            kolomNaam[j] = Opschrift(*c);
    }
    for (std::size_t r = 0; r < blok.rijen.size(); ++r) {
        const TIndelingsBlok::TRij& rij = blok.rijen[r];
        QLabel* kop = nullptr;
        for (std::size_t j = 0; j < rij.cellen.size(); ++j) {
            const TControl* c = *rij.cellen[j] ? m.Zoek(rij.cellen[j]) : nullptr;
            if (!c) continue;
            const int i = m.Index(*c);
            if (widgets_[static_cast<std::size_t>(i)]) continue;
            QWidget* w = Maak(i, g);
            if (!w) continue;
            if (!kop) {
                kop = new QLabel(Q(rij.kop), g);
                rooster->addWidget(kop, static_cast<int>(r) + 1, 0);
            }
            if (auto* l = qobject_cast<QLabel*>(w)) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // An explanation button keeps its small size beside what it explains; a grid takes the
            // width its columns ask.
            if (c->soort == TSoortControl::knop && Opschrift(*c) == "?") w->setFixedWidth(28);
            if (c->soort == TSoortControl::rooster) rooster->setColumnStretch(static_cast<int>(j) + 1, 1);
            blok_[static_cast<std::size_t>(i)] = g;
            blokLeden_[g].push_back(static_cast<std::size_t>(i));
            // The row's head shows while one of its figures does.
            bijschrift_[static_cast<std::size_t>(i)] = kop;
            rijLeden_[kop].push_back(static_cast<std::size_t>(i));
            // A cell under an empty head belongs to the head before it (a yes/no under its type);
            // an answer is named by its own word too.
            std::size_t onder = j;
            while (onder > 0 && kolomNaam[onder].empty()) --onder;
            opschrift_[static_cast<std::size_t>(i)] = std::string(blok.titel) + " / " + rij.kop + " / " + kolomNaam[onder] +
                                                      (c->soort == TSoortControl::radio ? ": " + Opschrift(*c) : std::string());
            if (QLabel* kolomKop = koppen[onder]) {
                kolomKop_[static_cast<std::size_t>(i)] = kolomKop;
                kolomLeden_[kolomKop].push_back(static_cast<std::size_t>(i));
            }
            rooster->addWidget(w, static_cast<int>(r) + 1, static_cast<int>(j) + 1);
            if (!c->zichtbaar && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)))
                breedte[j] = std::max(breedte[j], w->sizeHint().width());
        }
    }
    // A column keeps the width of an input that starts hidden, so the columns after it stay where
    // they are when the input shows (a removal's contents once a quantity is there).
    for (std::size_t j = 0; j < breedte.size(); ++j) rooster->setColumnMinimumWidth(static_cast<int>(j) + 1, breedte[j]);
    rooster->setColumnStretch(static_cast<int>(blok.kolommen.size()) + 1, 1);
    return g;
}

QWidget* TVensterWeergave::MaakWaardeBlok(const TWaardeBlok& blok, QWidget* ouder) {
    TControlModel& m = venster_.Model();
    auto* g = new QGroupBox(Q(blok.titel), ouder);
    auto* rooster = new QGridLayout(g);
    rooster->setHorizontalSpacing(12);
    rooster->setVerticalSpacing(1);
    for (std::size_t j = 0; j < blok.kolommen.size(); ++j)
        if (*blok.kolommen[j]) rooster->addWidget(new QLabel(Q(blok.kolommen[j]), g), 0, static_cast<int>(j) + 1, Qt::AlignRight);
    for (std::size_t r = 0; r < blok.rijen.size(); ++r) {
        const TWaardeBlok::TRij& rij = blok.rijen[r];
        QLabel* bijschrift = *rij.bijschrift ? new QLabel(Q(rij.bijschrift), g) : nullptr;
        if (bijschrift) rooster->addWidget(bijschrift, static_cast<int>(r) + 1, 0);
        for (std::size_t j = 0; j < rij.labels.size(); ++j) {
            const TControl* c = *rij.labels[j] ? m.Zoek(rij.labels[j]) : nullptr;
            if (!c) continue;
            const int i = m.Index(*c);
            QWidget* w = Maak(i, g);
            if (!w) continue;
            if (auto* l = qobject_cast<QLabel*>(w)) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            blok_[static_cast<std::size_t>(i)] = g;
            blokLeden_[g].push_back(static_cast<std::size_t>(i));
            opschrift_[static_cast<std::size_t>(i)] = std::string(blok.titel) + " / " + rij.bijschrift + " / " + blok.kolommen[j];
            rooster->addWidget(w, static_cast<int>(r) + 1, static_cast<int>(j) + 1);
            // The row's caption goes with its first value.
            if (bijschrift) bijschrift_[static_cast<std::size_t>(i)] = bijschrift, bijschrift = nullptr;
        }
    }
    rooster->setColumnMinimumWidth(1, 50);
    rooster->setColumnStretch(3, 1);
    return g;
}

// A feed-stock sheet: per feed group its caption and buttons, its grid and, under the grid's
// columns, its total lines (the whole stock, the bought part, the part sold or removed; for the
// laid-in grass silage also its nature and production parts). What remains follows in the plain
// three columns.
void TVensterWeergave::VulVoorraad(int container, QWidget* inhoud) {
    TControlModel& m = venster_.Model();
    const TControl& blad = m.Op(container);
    const int vrd = blad.naam == "TabSheet2" ? 1 : blad.naam == "TabSheet3" ? 2 : 3;
    const std::string woord = vrd == 1 ? "Begin" : vrd == 2 ? "Aanleg" : "Eind";
    const char* codes[] = {"Gk", "Sm", "Nt", "Kv", "Mp"};
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setSpacing(2);
    std::vector<bool> geplaatst(m.Aantal(), false);
    // The grid column a total's quantity stands under (tag 10 x block + quantity).
    constexpr int kolommen[] = {0, 6, 8, 9, 10, 11, 12};
    for (int g = 1; g <= 5; ++g) {
        TControl* grid = venster_.VrdVoer(vrd, g);
        if (!grid) continue;
        const std::string code = codes[g - 1];
        auto* kop = new QWidget(inhoud);
        auto* rij = new QHBoxLayout(kop);
        rij->setContentsMargins(0, 6, 0, 0);
        for (int k : blad.kinderen) {
            const TControl& c = m.Op(k);
            const bool vanGroep = (c.soort == TSoortControl::knop || c.naam.rfind("Stt", 0) == 0) &&
                                  c.naam.size() > code.size() && c.naam.compare(c.naam.size() - code.size(), code.size(), code) == 0 &&
                                  c.naam.find(woord) != std::string::npos;
            if (!vanGroep || geplaatst[static_cast<std::size_t>(k)]) continue;
            QWidget* w = Maak(k, kop);
            if (!w) continue;
            if (auto* l = qobject_cast<QLabel*>(w); l && c.tekst.empty()) l->setText(Q(Opschrift(c)));
            rij->addWidget(w);
            geplaatst[static_cast<std::size_t>(k)] = true;
        }
        if (rij->count() == 0 || !qobject_cast<QLabel*>(rij->itemAt(0)->widget()))
            rij->insertWidget(0, new QLabel(Q(Opschrift(*grid)), kop));
        rij->addStretch(1);
        kolom->addWidget(kop);
        const int gi = m.Index(*grid);
        auto* tabel = qobject_cast<QTableWidget*>(Maak(gi, inhoud));
        geplaatst[static_cast<std::size_t>(gi)] = true;
        opschrift_[static_cast<std::size_t>(gi)] = Opschrift(*grid);
        kolom->addWidget(tabel);
        auto* totalen = new TTotaalRegels(tabel, inhoud);
        // Lines: the whole stock, bought, sold; under the laid-in grass silage also per grassland.
        const std::vector<int> blokken = vrd == 2 && g == 1 ? std::vector<int>{1, 6, 7} : std::vector<int>{g};
        int regel = 0;
        for (int blok : blokken) {
            for (const char* lijn : {"", "Ak", "Vk"}) {
                bool iets = false;
                for (int k : blad.kinderen) {
                    const TControl& c = m.Op(k);
                    if (c.soort != TSoortControl::label || c.tag / 10 != blok || c.tag % 10 < 1 || c.tag % 10 > 6) continue;
                    // The grassland parts only where the edition tells them apart.
                    if (blok >= 6 && !c.zichtbaar) continue;
                    const std::string n = KleineLettersAscii(c.naam);
                    const std::string voor = KleineLettersAscii("Lbl" + woord);
                    if (n.rfind(voor, 0) != 0) continue;
                    const std::string rest = n.substr(voor.size());
                    const bool ak = rest.rfind("ak", 0) == 0, vk = rest.rfind("vk", 0) == 0;
                    if (std::string(lijn) == "Ak" ? !ak : std::string(lijn) == "Vk" ? !vk : ak || vk) continue;
                    QWidget* w = Maak(k, totalen);
                    if (!w) continue;
                    totalen->Voeg(w, kolommen[c.tag % 10], regel);
                    geplaatst[static_cast<std::size_t>(k)] = true;
                    iets = true;
                }
                if (!iets) continue;
                QString opschrift = std::string(lijn) == "Ak" ? "Aankoop" : std::string(lijn) == "Vk" ? "Afvoer" : "Totaal";
                if (blok == 6) opschrift = "Natuurgrasland: " + opschrift.toLower();
                if (blok == 7) opschrift = "Productiegrasland: " + opschrift.toLower();
                totalen->Opschrift(opschrift, regel++);
            }
        }
        kolom->addWidget(totalen);
    }
    // The rest of the sheet.
    auto* rest = new QWidget(inhoud);
    auto* rooster = new QGridLayout(rest);
    int r = 0, k2 = 0;
    for (int k : blad.kinderen) {
        if (geplaatst[static_cast<std::size_t>(k)]) continue;
        const TControl& c = m.Op(k);
        QWidget* w = Maak(k, rest);
        if (!w) continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && c.tekst.empty()) l->setText(Q(Opschrift(c)));
        rooster->addWidget(w, r, k2);
        if (++k2 == 4) ++r, k2 = 0;
    }
    rooster->setColumnStretch(4, 1);
    kolom->addWidget(rest);
    kolom->addStretch(1);
}

// A panel of the design. A side-branch page's panel is a table: a category or crop a row, after
// its check box (or, where the row has none, its name), each figure under its column's head.
// Other panels place each control at the row and column its tag gives (100 x column + row; the
// single controls of a row carry the row alone).
void TVensterWeergave::VulPerTag(int container, QWidget* inhoud) {
    TControlModel& m = venster_.Model();
    const TControl& paneel = m.Op(container);
    auto* rooster = new QGridLayout(inhoud);
    rooster->setHorizontalSpacing(6);
    rooster->setVerticalSpacing(1);
    bool tabel = false, vinkRijen = false;
    for (int k : paneel.kinderen) {
        const TTabelPlaats p = PlaatsInTabel(m.Op(k));
        tabel = tabel || p.kolom >= 0;
        vinkRijen = vinkRijen || p.kolom == 0;
    }
    int vrij = 0;
    std::map<int, int> enkel;  // next free column of the single controls per row
    std::map<int, QLabel*> koppen;  // the head of each column, over its first row
    std::map<int, QLabel*> rijKoppen;  // the name of a row without a check box
    std::map<int, std::string> rijNamen;  // what names each row
    std::vector<std::pair<int, TTabelPlaats>> cellen;
    for (int k : paneel.kinderen) {
        const TControl& c = m.Op(k);
        if (c.soort == TSoortControl::label && KopVanTabel(c.naam)) continue;
        QWidget* w = Maak(k, inhoud);
        if (!w) continue;
        if (c.soort == TSoortControl::vink && c.bijschrift.empty()) static_cast<QCheckBox*>(w)->setText(Q(Opschrift(c)));
        const TTabelPlaats p = tabel ? PlaatsInTabel(c) : TTabelPlaats{};
        if (p.kolom >= 0) {
            if (p.kolom > 0 && !p.kop.empty() && !koppen.count(p.kolom)) {
                auto* kop = new QLabel(Q(std::string(p.kop)), inhoud);
                kop->setWordWrap(true);
                kop->setMaximumWidth(120);
                koppen[p.kolom] = kop;
                rooster->addWidget(kop, 0, p.kolom, Qt::AlignBottom);
            }
            if (p.kolom == 0) rijNamen[p.rij] = Opschrift(c);
            if (p.kolom > 0 && !vinkRijen && !p.rijKop.empty() && !rijKoppen.count(p.rij)) {
                // The row's name shows while its first figure does.
                auto* kop = new QLabel(Q(std::string(p.rijKop)), inhoud);
                rijKoppen[p.rij] = kop;
                rijNamen[p.rij] = std::string(p.rijKop);
                bijschrift_[static_cast<std::size_t>(k)] = kop;
                rooster->addWidget(kop, p.rij, 0);
            }
            rooster->addWidget(w, p.rij, p.kolom);
            cellen.push_back({k, p});
            // A column's head goes with its figures (the young stock's supply from the dairy herd).
            if (const auto kop = koppen.find(p.kolom); p.kolom > 0 && kop != koppen.end()) {
                kolomKop_[static_cast<std::size_t>(k)] = kop->second;
                kolomLeden_[kop->second].push_back(static_cast<std::size_t>(k));
            }
            continue;
        }
        opschrift_[static_cast<std::size_t>(k)] = Opschrift(c);
        // Controls without a tag below the table; the answers of a question in a row; the
        // single controls of a row in their order; columns of a tag table at 5 + column number.
        int rij, kolom;
        if (c.tag <= 0 || tabel) {
            rij = 100 + vrij++;
            kolom = 0;
        } else if (c.soort == TSoortControl::radio) {
            rij = 0;
            kolom = enkel[rij]++;
        } else if (c.tag >= 100) {
            rij = c.tag % 100;
            kolom = 5 + c.tag / 100;
            if (!koppen.count(c.tag / 100)) {
                auto* kop = new QLabel(Q(Opschrift(c)), inhoud);
                kop->setWordWrap(true);
                kop->setMaximumWidth(110);
                koppen[c.tag / 100] = kop;
                rooster->addWidget(kop, 0, kolom, Qt::AlignBottom);
            }
        } else {
            rij = c.tag;
            kolom = enkel[rij]++;
        }
        rooster->addWidget(w, rij, kolom, 1, tabel ? 12 : 1);
    }
    // Each figure is named by the panel, its row and its column; a question's answers inside a
    // cell by the cell.
    const std::string titel = Opschrift(paneel);
    for (const auto& [k, p] : cellen) {
        std::string& o = opschrift_[static_cast<std::size_t>(k)];
        o = p.kolom == 0 ? Opschrift(m.Op(k)) : titel + " / " + rijNamen[p.rij];
        if (!p.product.empty() && p.kolom > 0) o += ", " + std::string(p.product);
        if (p.kolom > 0) o += " / " + std::string(p.kop);
        for (int j : m.Op(k).kinderen) opschrift_[static_cast<std::size_t>(j)] = o + ": " + Opschrift(m.Op(j));
    }
    rooster->setColumnStretch(12, 1);
}

void TVensterWeergave::MaakMenus() {
    TControlModel& m = venster_.Model();
    const TControl* hoofd = m.Zoek("MnuHoofd");
    if (!hoofd) return;
    QMenu* bestand = menuBar()->addMenu("&Bestand");
    QMenu* extra = menuBar()->addMenu("E&xtra");
    QMenu* opties = menuBar()->addMenu("&Opties");
    QMenu* help = menuBar()->addMenu("&Help");
    if (commandos_) {
        auto opdracht = [this, bestand](const char* tekst, const char* toets, void (*werk)(TBestandCommandos&)) {
            QAction* a = bestand->addAction(tekst);
            if (toets) a->setShortcut(QKeySequence(toets));
            QObject::connect(a, &QAction::triggered, this, [this, werk] {
                Veilig([&] { werk(*commandos_); });
                setWindowTitle(Q(venster_.Caption));
            });
        };
        opdracht("&Nieuw...", "Ctrl+N", [](TBestandCommandos& b) { b.MitNieuwClick(); });
        opdracht("&Openen...", "Ctrl+O", [](TBestandCommandos& b) { b.MitOpenenClick(); });
        opdracht("Op&slaan", "Ctrl+S", [](TBestandCommandos& b) { b.MitOpslaanClick(); });
        opdracht("Ops&laan als...", nullptr, [](TBestandCommandos& b) { b.MitOpslaanalsClick(); });
        // The recent files, newest first, made afresh each time the menu opens.
        QMenu* recent = bestand->addMenu("&Recente bestanden");
        QObject::connect(recent, &QMenu::aboutToShow, this, [this, recent] {
            recent->clear();
            const std::vector<std::string>& lijst = venster_.BestandHistorie;
            for (std::size_t i = 0; i < lijst.size(); ++i) {
                // An "&" of the file's own name is shown, not taken as the item's key.
                const QString naam = Q(std::filesystem::path(lijst[i]).filename().string()).replace("&", "&&");
                QAction* a = recent->addAction(Q("&" + std::to_string(i + 1) + " ") + naam);
                a->setToolTip(Q("Bestand " + lijst[i] + " openen"));
                QObject::connect(a, &QAction::triggered, this, [this, i] {
                    Veilig([&] { commandos_->FhmBestandHistorieClick(i); });
                    setWindowTitle(Q(venster_.Caption));
                });
            }
        });
        bestand->addSeparator();
    }
    for (int k : hoofd->kinderen) {
        const TControl& c = m.Op(k);
        const std::string& n = c.naam;
        QMenu* menu = help;
        for (const char* woord : {"Opslaan", "Inlezen", "Afdrukken", "Bedrijfslogo", "ControleBestand", "Dump", "Verzenden"})
            if (n.find(woord) != std::string::npos) menu = bestand;
        for (const char* woord : {"Check", "Confrontatie", "Meststromen", "Automat", "MonteCarlo", "Signaleringen", "Studiegroep"})
            if (n.find(woord) != std::string::npos) menu = extra;
        // The company logo, the version check and the control file are the user's options.
        for (const char* woord : {"Bedrijfslogo", "VersieControle", "ControleBestand"})
            if (n.find(woord) != std::string::npos) menu = opties;
        QAction* actie = menu->addAction(Q(Opschrift(c)));
        actie->setObjectName(Q(n));
        QObject::connect(actie, &QAction::triggered, actie, [this, k] { Gebruiker(k, [](TControlModel&, TControl&) {}); });
        // Menu items are not widgets; they are shown and hidden through their action.
        actie->setVisible(c.zichtbaar);
    }
    bestand->addSeparator();
    QObject::connect(bestand->addAction("&Afsluiten"), &QAction::triggered, this, [this] { close(); });
}

void TVensterWeergave::Toon(const TControl& c, TWijziging w) {
    const bool was = bijwerken_;
    bijwerken_ = true;
    MetFoutmelding([&] {
        switch (w) {
            case TWijziging::staat: ToonStaat(c); break;
            case TWijziging::waarde: ToonWaarde(c); break;
            case TWijziging::items: ToonWaarde(c); break;
            case TWijziging::cellen: ToonCellen(c); break;
        }
    });
    bijwerken_ = was;
}

bool TVensterWeergave::InTabelGetoond(std::size_t i) const {
    const TControlModel& m = venster_.Model();
    const TControl& c = m.Op(static_cast<int>(i));
    if (!m.OpBladGetoond(c)) return false;
    if (c.soort != TSoortControl::knop) return true;
    const auto rij = bijschrift_[i] ? rijLeden_.find(bijschrift_[i]) : rijLeden_.end();
    if (rij == rijLeden_.end()) return true;
    bool cijfers = false;
    for (std::size_t j : rij->second) {
        if (m.Op(static_cast<int>(j)).soort == TSoortControl::knop) continue;
        cijfers = true;
        if (m.OpBladGetoond(m.Op(static_cast<int>(j)))) return true;
    }
    return !cijfers;
}

bool TVensterWeergave::IetsGetoond(const std::vector<std::size_t>& leden) const {
    return std::any_of(leden.begin(), leden.end(), [&](std::size_t j) { return InTabelGetoond(j); });
}

void TVensterWeergave::ToonStaat(const TControl& c) {
    TControlModel& m = venster_.Model();
    const std::size_t i = static_cast<std::size_t>(m.Index(c));
    if (c.soort == TSoortControl::menu) {
        if (QAction* a = menuBar()->findChild<QAction*>(Q(c.naam))) {
            a->setVisible(c.zichtbaar);
            a->setText(Q(Opschrift(c)));
        }
        return;
    }
    if (const auto t = titelVan_.find(static_cast<int>(i)); t != titelVan_.end()) t->second->setTitle(Q(Opschrift(c)));
    // A panel that gave way to tables still decides whether their controls show.
    if (c.soort == TSoortControl::paneel) {
        std::vector<int> open(c.kinderen);
        while (!open.empty()) {
            const int k = open.back();
            open.pop_back();
            if (blok_[static_cast<std::size_t>(k)]) ToonStaat(m.Op(k));
            if (!widgets_[static_cast<std::size_t>(k)]) open.insert(open.end(), m.Op(k).kinderen.begin(), m.Op(k).kinderen.end());
        }
    }
    QWidget* w = widgets_[i];
    if (!w) return;
    if (c.soort == TSoortControl::tabblad) {
        // Hidden pages are taken out of the tab row (a hidden tab upsets the row's scrolling)
        // and put back at their place.
        auto* pag = qobject_cast<QTabWidget*>(widgets_[static_cast<std::size_t>(c.ouder)]);
        if (!pag) return;
        int nr = pag->indexOf(w);
        if (!c.zichtbaar) {
            if (nr >= 0) pag->removeTab(nr);
            return;
        }
        if (nr < 0) {
            int plaats = 0;
            for (int k : m.Op(c.ouder).kinderen) {
                if (k == static_cast<int>(i)) break;
                if (QWidget* ander = widgets_[static_cast<std::size_t>(k)]; ander && pag->indexOf(ander) >= 0) ++plaats;
            }
            nr = pag->insertTab(plaats, w, TabIcoon(w), Bijschrift(c.bijschrift));
        }
        // Only what changed is set: each setting lays the row out again and moves it.
        if (const QString tekst = Bijschrift(c.bijschrift); pag->tabText(nr) != tekst) pag->setTabText(nr, tekst);
        if (pag->isTabEnabled(nr) != c.ingeschakeld) pag->setTabEnabled(nr, c.ingeschakeld);
        // The tab's colour (complete, incomplete, result) as a square before its caption.
        std::shared_ptr<QColor>& kleur = tabKleur_[w];
        if (!kleur) kleur = std::make_shared<QColor>();
        if (const QColor nieuw = c.kleur != kleur_venster ? Kleur(c.kleur) : QColor(); nieuw != *kleur) {
            *kleur = nieuw;
            pag->tabBar()->update();
        }
        return;
    }
    // A tool bar shows and hides its widgets through their actions.
    if (QAction* a = snelbalk_[i]) {
        if (a->isVisible() != c.zichtbaar) {
            a->setVisible(c.zichtbaar);
            PasBalkenAan();
        }
    } else {
        w->setVisible(blok_[i] ? InTabelGetoond(i) : c.zichtbaar);
    }
    w->setEnabled(c.ingeschakeld);
    w->setToolTip(Q(c.hint));
    if (QWidget* bij = bijschrift_[i]) {
        // A caption shared by the answers of a question or the figures of a table row shows while
        // one of them does; the row's explanation button goes with them.
        if (const auto rij = rijLeden_.find(bij); blok_[i] && rij != rijLeden_.end()) {
            bij->setVisible(IetsGetoond(rij->second));
            for (std::size_t j : rij->second)
                if (j != i && m.Op(static_cast<int>(j)).soort == TSoortControl::knop)
                    if (QWidget* knop = widgets_[j]) knop->setVisible(InTabelGetoond(j));
        } else {
            bool iets = c.zichtbaar;
            if (!iets && c.soort == TSoortControl::radio)
                for (std::size_t j = 0; j < bijschrift_.size() && !iets; ++j)
                    iets = bijschrift_[j] == bij && m.Op(static_cast<int>(j)).zichtbaar;
            bij->setVisible(iets);
        }
    }
    // A column's head shows while one of its figures does; an explanation button under it that
    // belongs to its row's figures does not hold it up.
    if (QWidget* kop = kolomKop_[i]) {
        const std::vector<std::size_t>& leden = kolomLeden_[kop];
        const bool cijfers = std::any_of(leden.begin(), leden.end(),
                                         [&](std::size_t j) { return m.Op(static_cast<int>(j)).soort != TSoortControl::knop; });
        kop->setVisible(std::any_of(leden.begin(), leden.end(), [&](std::size_t j) {
            return (!cijfers || m.Op(static_cast<int>(j)).soort != TSoortControl::knop) && InTabelGetoond(j);
        }));
    }
    if (QWidget* blok = blok_[i])
        if (const auto leden = blokLeden_.find(blok); leden != blokLeden_.end()) blok->setVisible(IetsGetoond(leden->second));
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(Q(Opschrift(c)));
        if (snelbalk_[i] && c.naam != "BtnControle") {
            const int breedte = b->fontMetrics().horizontalAdvance(b->text()) + 14;
            if (b->width() != breedte || b->minimumWidth() != breedte) {
                b->setFixedWidth(breedte);
                PasBalkenAan();
            }
        }
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(Q(Opschrift(c)));
    // A colour button shows the model's colour as its face, hovered or not.
    if (auto* kb = dynamic_cast<TColorButton*>(w)) {
        if (c.kleur != kleur_venster) kb->SetBackColor(Kleur(c.kleur)), kb->SetHoverColor(Kleur(c.kleur));
        return;
    }
    // An input coloured before takes the window colour back when its colour returns to it.
    if (c.kleur != kleur_venster || w->autoFillBackground() || w->testAttribute(Qt::WA_SetPalette)) {
        QPalette p = w->palette();
        p.setColor(c.soort == TSoortControl::label ? QPalette::Window : QPalette::Base, Kleur(c.kleur));
        w->setPalette(p);
        w->setAutoFillBackground(c.soort == TSoortControl::label && c.kleur != kleur_venster);
    }
}

void TVensterWeergave::ToonWaarde(const TControl& c) {
    TControlModel& m = venster_.Model();
    QWidget* w = widgets_[static_cast<std::size_t>(m.Index(c))];
    if (!w) return;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text().toStdString() != c.tekst) {
            e->setText(Q(c.tekst));
            // A text too long for its field shows its beginning, not its end, unless it is being typed.
            if (!e->hasFocus()) e->setCursorPosition(0);
        }
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        // Static texts without a text of their own show their written caption; value labels stay
        // empty until they get a value. "&&" shows one ampersand.
        std::string tekst = c.tekst.empty() && c.naam.rfind("Stt", 0) == 0 ? Opschrift(c) : c.tekst;
        for (std::size_t p = tekst.find("&&"); p != std::string::npos; p = tekst.find("&&", p + 1)) tekst.erase(p, 1);
        l->setText(Q(tekst));
    } else if (auto* v = qobject_cast<QCheckBox*>(w)) {
        v->setCheckState(c.vink == TVinkStand::aan ? Qt::Checked : c.vink == TVinkStand::grijs ? Qt::PartiallyChecked : Qt::Unchecked);
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
        r->setChecked(c.vink == TVinkStand::aan);
    } else if (auto* k = qobject_cast<QComboBox*>(w)) {
        if (k->count() != static_cast<int>(c.items.size())) {
            k->clear();
            for (const std::string& item : c.items) k->addItem(Q(item));
            // The bar's narrow choice unfolds as wide as its longest item.
            if (snelbalk_[static_cast<std::size_t>(m.Index(c))]) k->view()->setMinimumWidth(k->view()->sizeHintForColumn(0) + 24);
        }
        k->setCurrentIndex(c.index);
    } else if (auto* d = qobject_cast<QDateEdit*>(w)) {
        QDate datum = QDate::fromString(Q(c.tekst), "dd-MM-yyyy");
        if (datum.isValid()) d->setDate(datum);
    } else if (auto* p = qobject_cast<QTabWidget*>(w)) {
        if (c.index >= 0 && c.index < static_cast<int>(c.kinderen.size()))
            if (QWidget* pagina = widgets_[static_cast<std::size_t>(c.kinderen[static_cast<std::size_t>(c.index)])];
                pagina && p->indexOf(pagina) >= 0)
                p->setCurrentWidget(pagina);
    }
}

void TVensterWeergave::ToonCellen(const TControl& c) {
    auto* t = qobject_cast<QTableWidget*>(widgets_[static_cast<std::size_t>(venster_.Model().Index(c))]);
    if (!t || c.kolommen == 0) return;
    t->setColumnCount(c.kolommen);
    t->setRowCount(c.rijen - 1);  // row 0 of the model is the fixed header row
    QStringList koppen;
    for (int k = 0; k < c.kolommen; ++k) koppen << Q(c.cellen[static_cast<std::size_t>(k)].tekst);
    t->setHorizontalHeaderLabels(koppen);
    // The design's widths, widened where a header would not fit (this platform's font is wider
    // than the design's); a column of width 0 is not shown.
    int extra = 0;
    for (int k = 0; k < c.kolommen && k < static_cast<int>(c.breedtes.size()); ++k) {
        const int b = c.breedtes[static_cast<std::size_t>(k)];
        t->setColumnHidden(k, b == 0);
        if (b == 0) continue;
        int nodig = 0;
        const QFontMetrics maat(t->horizontalHeader()->font());
        for (const QString& regel : Q(c.cellen[static_cast<std::size_t>(k)].tekst).split('\n'))
            nodig = std::max(nodig, maat.horizontalAdvance(regel) + 8);
        // A value is never cut off: the column is as wide as its widest text (a check box needs none).
        const QFontMetrics celMaat(t->font());
        for (int r = 1; r < c.rijen; ++r) {
            const TCel& cel = c.cellen[static_cast<std::size_t>(r * c.kolommen + k)];
            if (cel.soort != TCelSoort::vink && !cel.tekst.empty())
                nodig = std::max(nodig, celMaat.horizontalAdvance(Q(cel.tekst)) + 12);
        }
        t->setColumnWidth(k, std::max(b, nodig));
        extra += std::max(0, nodig - b);
    }
    const int voorraad = venster_.VoorraadVan(c);
    for (int r = 1; r < c.rijen; ++r) {
        // A feed-stock row that holds no batch yet (no description, no quantity) shows no boxes:
        // its group's default origin stands ticked in it, which says nothing of a batch.
        auto hoeveelheid = [&](int k) {
            const std::string& waarde = c.cellen[static_cast<std::size_t>(r * c.kolommen + k)].tekst;
            return !waarde.empty() && waarde.find_first_not_of("0.,- ") != std::string::npos;
        };
        const bool leeg = voorraad > 0 && c.kolommen > 7 && c.cellen[static_cast<std::size_t>(r * c.kolommen + 3)].tekst.empty() &&
                          !hoeveelheid(6) && !hoeveelheid(7);
        for (int k = 0; k < c.kolommen; ++k) {
            const TCel& cel = c.cellen[static_cast<std::size_t>(r * c.kolommen + k)];
            QTableWidgetItem* item = t->item(r - 1, k);
            const bool keuze = (cel.soort == TCelSoort::radio || cel.soort == TCelSoort::keuze) && cel.index >= 0 &&
                               cel.index < static_cast<int>(cel.items.size());
            const std::string tekst = cel.tekst.empty() && keuze ? cel.items[static_cast<std::size_t>(cel.index)] : cel.tekst;
            const bool verborgen = k < static_cast<int>(c.breedtes.size()) && c.breedtes[static_cast<std::size_t>(k)] == 0;
            if (!item && tekst.empty() && cel.soort != TCelSoort::vink && (cel.kleur == kleur_venster || verborgen)) continue;
            if (!item) {
                item = new QTableWidgetItem;
                t->setItem(r - 1, k, item);
            }
            if (cel.soort == TCelSoort::vink && leeg) {
                item->setData(Qt::CheckStateRole, QVariant());
                item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            } else if (cel.soort == TCelSoort::vink) {
                item->setCheckState(cel.vink == TVinkStand::aan ? Qt::Checked : Qt::Unchecked);
                // A box the batch rules lock (milk products, bought-only feeds) cannot be clicked.
                const bool klik = voorraad == 0 || Regels(venster_).GrdVrdVoerCanClickCell(c, r, k);
                const Qt::ItemFlags vlag = Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
                item->setFlags(klik ? item->flags() | vlag : item->flags() & ~vlag);
            } else
                item->setText(Q(tekst));
            if (cel.kleur != kleur_venster || item->background().style() != Qt::NoBrush)
                item->setBackground(cel.kleur == kleur_venster ? QBrush() : QBrush(Kleur(cel.kleur)));
        }
    }
    // The header cell of a failing column or the grid as a whole.
    for (int k = 0; k < c.kolommen; ++k) {
        if (QTableWidgetItem* kop = t->horizontalHeaderItem(k)) {
            const TKleur kleur = c.cellen[static_cast<std::size_t>(k)].kleur;
            kop->setForeground(kleur == kleur_fout ? QBrush(Kleur(kleur_fout)) : QBrush());
        }
    }
    if (c.hoogte > 0 && c.rijHoogte > 0) {
        // As many batch rows as the design height holds, under the header as tall as it needs.
        const int rijen = std::max(1, (c.hoogte - c.kopHoogte + 1) / (c.rijHoogte + 1));
        const int kop = t->horizontalHeader()->sizeHint().height();
        t->setFixedHeight(kop + rijen * t->verticalHeader()->defaultSectionSize() + 2 * t->frameWidth() + 2);
    }
    if (c.breedte > 0) {
        // Never narrower than its columns with the row scroll bar: the last head is not cut
        // ("Primair scheiden" of the housing grid).
        int kolommen = 2 * t->frameWidth() + t->verticalScrollBar()->sizeHint().width() + 2;
        for (int k = 0; k < c.kolommen; ++k)
            if (!t->isColumnHidden(k)) kolommen += t->columnWidth(k);
        t->setMaximumWidth(std::max(c.breedte + extra + 40, kolommen));
        t->setMinimumWidth(std::min(kolommen, c.breedte + extra + 40));
    }
}

void TVensterWeergave::Plak(int grid, QTableWidget* t) {
    const QString tekst = QApplication::clipboard()->text();
    if (tekst.isEmpty() || t->currentRow() < 0 || t->currentColumn() < 0) return;
    Veilig([&] {
        TControlModel& m = venster_.Model();
        TControl& g = m.Op(grid);
        const QStringList regels = tekst.split('\n');
        for (int i = 0; i < regels.size(); ++i) {
            QString regel = regels[i];
            if (regel.endsWith('\r')) regel.chop(1);
            if (regel.isEmpty() && i == regels.size() - 1) break;
            const QStringList cellen = regel.split('\t');
            for (int j = 0; j < cellen.size(); ++j) {
                const int rij = t->currentRow() + 1 + i, kolom = t->currentColumn() + j;
                if (rij >= g.rijen || kolom >= g.kolommen || m.Cel(g, kolom, rij).soort == TCelSoort::vink) continue;
                m.ZetCel(g, kolom, rij, cellen[j].toStdString());
                Regels(venster_).CelGewijzigd(g, kolom, rij, true);
            }
        }
    });
}

void TVensterWeergave::MaakNavVerwijderen() {
    Regels(venster_).FrmNavDelete().ToonModaal = [this](TFrmNavDelete& d) {
        QDialog dialoog(this);
        dialoog.setWindowTitle(Q(d.Caption));
        auto* kolom = new QVBoxLayout(&dialoog);
        auto* alles = new QCheckBox("Alle data", &dialoog);
        alles->setChecked(d.ChkAlles);
        kolom->addWidget(alles);
        kolom->addWidget(new QLabel("Welke data verwijderen", &dialoog));
        auto* lijst = new QListWidget(&dialoog);
        for (std::size_t i = 0; i < d.Regels.size(); ++i) {
            auto* regel = new QListWidgetItem(Q(d.Regels[i]), lijst);
            regel->setFlags(regel->flags() | Qt::ItemIsUserCheckable);
            regel->setCheckState(d.Aangevinkt[i] ? Qt::Checked : Qt::Unchecked);
        }
        kolom->addWidget(lijst, 1);
        // "Alle data" through the dialog's own rule, then the list shows what it set.
        QObject::connect(alles, &QCheckBox::toggled, &dialoog, [&d, lijst](bool aan) {
            d.ChkAlles = aan;
            d.ChkAllesClick();
            for (int i = 0; i < lijst->count(); ++i)
                lijst->item(i)->setCheckState(d.Aangevinkt[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
        });
        auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialoog);
        QObject::connect(knoppen, &QDialogButtonBox::accepted, &dialoog, &QDialog::accept);
        QObject::connect(knoppen, &QDialogButtonBox::rejected, &dialoog, &QDialog::reject);
        kolom->addWidget(knoppen);
        const bool ok = dialoog.exec() == QDialog::Accepted;
        for (int i = 0; i < lijst->count(); ++i)
            d.Aangevinkt[static_cast<std::size_t>(i)] = lijst->item(i)->checkState() == Qt::Checked;
        return ok;
    };
}

void TVensterWeergave::MaakBemesten() {
    TControlModel& m = venster_.Model();
    bemesten_ = new QDialog(this);
    bemesten_->setWindowTitle("Bemesting");
    auto* kolom = new QVBoxLayout(bemesten_);
    auto* titel = new QLabel(bemesten_);
    kolom->addWidget(titel);
    QWidget* grids[2];
    const char* namen[] = {"GrdOm", "GrdKm"};
    for (int i = 0; i < 2; ++i) {
        const int index = m.Index(m.Control(namen[i]));
        grids[i] = Maak(index, bemesten_);
        kolom->addWidget(grids[i], 1);
    }
    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, bemesten_);
    kolom->addWidget(knoppen);
    TFrmBemesten& b = Regels(venster_).FrmBemesten();
    QObject::connect(knoppen, &QDialogButtonBox::accepted, bemesten_, [this, &b] {
        bool ok = false;
        Veilig([&] { ok = b.BtnBemestenOkClick(); });
        if (ok) bemesten_->accept();
    });
    QObject::connect(knoppen, &QDialogButtonBox::rejected, bemesten_, [this, &b] {
        Veilig([&] { b.BtnBemestenCancelClick(); });
        bemesten_->reject();
    });
    b.ToonModaal = [this, titel, grids](TFrmBemesten& frm) {
        titel->setText(Q(frm.LblTabel));
        grids[0]->setVisible(frm.FBemType == bem_om);
        grids[1]->setVisible(frm.FBemType != bem_om);
        bemesten_->resize(std::max(400, frm.FGrdWidth + 40), std::min(800, frm.FGrdHeight + 120));
        return bemesten_->exec() == QDialog::Accepted;
    };
}

QIcon TVensterWeergave::TabIcoon(QWidget* pagina) {
    std::shared_ptr<QColor>& kleur = tabKleur_[pagina];
    if (!kleur) kleur = std::make_shared<QColor>();
    return QIcon(new TKleurVlak(kleur));
}

int TVensterWeergave::Pagina(int paginas, QWidget* pagina) const {
    const TControl& c = venster_.Model().Op(paginas);
    for (std::size_t i = 0; i < c.kinderen.size(); ++i)
        if (widgets_[static_cast<std::size_t>(c.kinderen[i])] == pagina) return static_cast<int>(i);
    return -1;
}

std::vector<int> TVensterWeergave::GetoondeTabs() const {
    std::vector<int> uit;
    for (int i = 0; i < tabs_->count(); ++i)
        uit.push_back(Pagina(venster_.Model().Index(venster_.Model().Control("TabTolvane")), tabs_->widget(i)));
    return uit;
}

bool TVensterWeergave::eventFilter(QObject* object, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        auto* t = qobject_cast<QTableWidget*>(object);
        if (!t && object->parent()) t = qobject_cast<QTableWidget*>(object->parent());
        if (t) {
            for (std::size_t i = 0; i < widgets_.size(); ++i)
                if (widgets_[i] == t) {
                    Plak(static_cast<int>(i), t);
                    return true;
                }
        }
    }
    const int toets = static_cast<QKeyEvent*>(event)->key();
    if (toets != Qt::Key_Return && toets != Qt::Key_Enter) return false;
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || w->window() != this) return false;
    // A cell editor of a grid lies inside the grid's viewport; the grid moves on as a whole.
    focusNextChild();
    return true;
}

void TVensterWeergave::closeEvent(QCloseEvent* e) {
    // A batch still running is stopped after its current farm, each file it wrote whole; the
    // window closes once the batch has ended.
    if (venster_.FStopVerwerking) {
        e->ignore();
        Veilig([&] {
            // The user's question, not a line of the batch's log: asked as outside a batch.
            const std::uint8_t modus = Verwerkingsmodus();
            ZetModus(modus_interactief);
            struct THerstel {
                std::uint8_t m;
                ~THerstel() { ZetModus(m); }
            } herstel{modus};
            if (ToonMelding("Er worden nog bedrijven verwerkt.\nVerwerken stoppen na het huidige bedrijf en het programma sluiten?",
                            mtConfirmation, mbYesNo) != mrYes)
                return;
            sluitNaVerwerking_ = true;
            if (venster_.FStopVerwerking) venster_.FStopVerwerking();
        });
        return;
    }
    bool sluiten = true;
    if (commandos_) Veilig([&] { sluiten = commandos_->VraagOpslaan(); });
    if (!sluiten) {
        e->ignore();
        return;
    }
    Veilig([&] { venster_.FormClose(venster_.FBestandNaam); });
    e->accept();
}

}  // namespace tolvane
