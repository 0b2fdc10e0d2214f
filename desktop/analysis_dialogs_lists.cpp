/*
 * Turns the models of two modeless lists, signals and screening, and of two modal check dialogs,
 * manure and separation, into Qt widgets. Each dialog keeps a reference to its model, and its
 * Vernieuw copies the model's present state into the widgets, so Vernieuw has to run before a
 * dialog is shown. Clicks go the other way: they change the model first and then call Vernieuw.
 * TAnalyseLijsten ties this together by filling the models' show hooks, the calculation callbacks
 * and two menu handlers, and its destructor takes the callbacks and handlers out again. Afdrukken
 * runs the same commands with the hooks temporarily replaced by ones that write PNG files.
 */
#include "desktop/analysis_dialogs_lists.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <filesystem>
#include <iostream>

#include "desktop/qt_text.h"
#include "desktop/window_view.h"
#include "model/messages.h"
#include "model/process_state.h"
#include "results/screening.h"
#include "sheets/commands/norm_services.h"
#include "sheets/frames/result_run.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// Starts from the application's font, so the family follows the desktop while the size is fixed at
// 8 points. TRooster::Vul measures with the same font it gives the cell, which is why both go
// through here.
QFont Lettertype(bool vet) {
    QFont f = QApplication::font();
    f.setPointSize(8);
    f.setBold(vet);
    return f;
}

// A heading band in a colour, bold.
QLabel* Kopband(const char* tekst, TKleur kleur, QWidget* ouder) {
    auto* l = new QLabel(tekst, ouder);
    // A label does not paint its palette's Window colour unless it fills its own background;
    // without this the band would stay in the parent's colour.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Kleur(kleur));
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setContentsMargins(6, 4, 6, 4);
    return l;
}

// The bottom panel: the information button and the close button.
QWidget* Onderpaneel(QDialog* dlg, const char* toelichting) {
    auto* p = new QWidget(dlg);
    auto* h = new QHBoxLayout(p);
    auto* info = new QPushButton("?", p);
    info->setToolTip("Klik voor meer informatie");
    info->setFixedWidth(32);
    auto* ok = new QPushButton("OK", p);
    // The lambda keeps the pointer, not a copy of the text, so the string must live as long as the
    // dialog. With dlg as context, the connection ends when the dialog is destroyed.
    QObject::connect(info, &QPushButton::clicked, dlg,
                     [toelichting] { TVensterWeergave::Veilig([&] { ToonMelding(toelichting, mtInformation, mbOK); }); });
    QObject::connect(ok, &QPushButton::clicked, dlg, &QDialog::close);
    h->addWidget(info);
    h->addStretch();
    h->addWidget(ok);
    h->addStretch();
    // Balances the 32-pixel button on the left, so that the two equal stretches put OK in the
    // middle of the panel.
    h->addSpacing(32);
    return p;
}

// Makes a table without rows; the dialog's Vernieuw sets the row count and the items. Switching
// off the edit triggers stops typing in a cell, but a cell flagged as checkable can still be
// ticked with the mouse.
QTableWidget* Lijst(QWidget* ouder, int kolommen) {
    auto* t = new QTableWidget(0, kolommen, ouder);
    t->verticalHeader()->hide();
    t->setShowGrid(true);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->setDefaultSectionSize(20);
    t->horizontalHeader()->setHighlightSections(false);
    return t;
}

// Saves a widget as it looks when shown. The show and the event round come before the grab because
// the layouts and the Schik of the list dialogs do their work in those events; a grab without them
// could catch unplaced parts. The written path goes to stdout, a failure to stderr with false as
// result.
bool SchrijfPng(QWidget& w, const std::string& map, const char* naam) {
    w.show();
    QApplication::processEvents();
    const std::string pad = (std::filesystem::path(map) / naam).string();
    const bool ok = w.grab().save(Q(pad), "PNG");
    w.hide();
    if (!ok) {
        std::cerr << "tolvane: kan " << pad << " niet schrijven\n";
        return false;
    }
    std::cout << pad << '\n';
    return true;
}

// A grid as the check dialogs show it: fixed cells in the face colour, every cell in its colour,
// the heading rows bold. Each column is as wide as the design has it or as its widest text, so no
// head is cut; the grid shows whole and the dialog around it scrolls.
struct TRooster {
    // Every callback must be set before Vul runs, since calling an empty std::function throws. The
    // cell callbacks take the column first and then the row, the reverse of QTableWidget's own
    // item(row, column).
    int kolommen = 0, rijen = 0;
    int kopRijen = 2;  // the bold heading rows among the fixed cells
    std::function<int(int)> breedte, hoogte;
    std::function<std::string(int, int)> tekst;
    std::function<TKleur(int, int)> kleur;
    std::function<bool(int, int)> vast;

    // Gives a table with its size in cells but no items yet; Vul makes those. The scroll bars can
    // be off because Vul fixes the table at the size of its whole content.
    QTableWidget* Maak(QWidget* ouder) const {
        auto* t = new QTableWidget(rijen, kolommen, ouder);
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::NoSelection);
        t->setFocusPolicy(Qt::NoFocus);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setWordWrap(false);
        t->setTextElideMode(Qt::ElideNone);
        t->setGridStyle(Qt::SolidLine);
        return t;
    }
    // Can be called again after each change of the model: items are made on the first call and
    // reused later. Widths and heights are worked out afresh from the design sizes each time, so a
    // column that grew for a long text shrinks back when that text is gone.
    void Vul(QTableWidget* t) const {
        std::vector<int> breed(static_cast<std::size_t>(kolommen)), hoog(static_cast<std::size_t>(rijen));
        for (int k = 0; k < kolommen; ++k) breed[static_cast<std::size_t>(k)] = breedte(k);
        for (int r = 0; r < rijen; ++r) hoog[static_cast<std::size_t>(r)] = hoogte(r);
        for (int r = 0; r < rijen; ++r)
            for (int k = 0; k < kolommen; ++k) {
                QTableWidgetItem* item = t->item(r, k);
                if (!item) {
                    item = new QTableWidgetItem;
                    // Enabled alone leaves out selectable and editable, so the cell is drawn
                    // normally but does not react to the user.
                    item->setFlags(Qt::ItemIsEnabled);
                    t->setItem(r, k, item);
                }
                const QString q = Q(tekst(k, r));
                // The choice of bold comes before measuring, because bold text is wider. A fixed
                // cell below the heading rows, such as one in the first column at row 5, stays in
                // the normal weight.
                const QFont f = Lettertype(vast(k, r) && r < kopRijen);
                item->setText(q);
                item->setFont(f);
                item->setBackground(Kleur(kleur(k, r)));
                item->setForeground(Qt::black);
                // An empty cell does not count in the measuring, so a row with only empty cells
                // keeps its design height even when that is lower than a line of text.
                if (q.isEmpty()) continue;
                const QFontMetrics m(f);
                int& b = breed[static_cast<std::size_t>(k)];
                // The 12 extra pixels keep the text off the cell's edges. With a design width of
                // 40, a text of 35 pixels makes the column 47 wide, while one of 20 asks for 32
                // and leaves it at 40.
                b = std::max(b, m.horizontalAdvance(q) + 12);
                int& h = hoog[static_cast<std::size_t>(r)];
                h = std::max(h, m.height() + 2);
            }
        // Starts with the frame on both sides, to which the loops add each column and row while
        // setting it. The sum is the exact outer size at which no cell is cut off.
        int w = 2 * t->frameWidth(), h = 2 * t->frameWidth();
        for (int k = 0; k < kolommen; ++k) t->setColumnWidth(k, breed[static_cast<std::size_t>(k)]), w += breed[static_cast<std::size_t>(k)];
        for (int r = 0; r < rijen; ++r) t->setRowHeight(r, hoog[static_cast<std::size_t>(r)]), h += hoog[static_cast<std::size_t>(r)];
        t->setFixedSize(w, h);
    }
};

// A read-only edit as a framed box with its text.
QLabel* Vak(QWidget* ouder, TKleur kleur, const std::string& tekst, int breedte) {
    // The width given is a minimum: a longer text makes the box wider instead of being cut.
    auto* l = new QLabel(Q(tekst), ouder);
    l->setFont(Lettertype(false));
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Kleur(kleur));
    l->setPalette(p);
    l->setContentsMargins(4, 2, 4, 2);
    l->setMinimumWidth(breedte);
    return l;
}

// Changes only the text and the fill of a box made by Vak; its font, frame and margins stay, so a
// refresh need not build the box again.
void ZetVak(QLabel* l, TKleur kleur, const std::string& tekst) {
    l->setText(Q(tekst));
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Kleur(kleur));
    l->setPalette(p);
}

QLabel* Titel(const QString& tekst, QWidget* ouder) {
    auto* l = new QLabel(tekst, ouder);
    QFont f = Lettertype(true);
    // Overrides the 8 points that Lettertype sets, so a title stands out from the cells.
    f.setPointSize(10);
    l->setFont(f);
    return l;
}

// A check dialog's frame: its content in a scroll area and an OK button under it. The dialog
// takes the size of its content, within the screen's usable part; what does not fit scrolls.
struct TCheckRaam {
    // Plain pointers that own nothing: the dialog is the ancestor of all these parts and deletes
    // them with itself.
    QScrollArea* scroll;
    QWidget* inhoud;
    QVBoxLayout* kolom;
    QDialogButtonBox* knoppen;
};

// Needs no more than the finished QDialog base, which lets the check dialogs call it from their
// initializer lists and use the parts in their constructor bodies.
TCheckRaam MaakCheckRaam(QDialog* d) {
    auto* v = new QVBoxLayout(d);
    auto* scroll = new QScrollArea(d);
    // Lets the content grow with the viewport; otherwise it would keep its own size when the user
    // enlarges the dialog.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inhoud = new QWidget(scroll);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(8, 8, 8, 8);
    scroll->setWidget(inhoud);
    v->addWidget(scroll, 1);
    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok, d);
    // Ends the exec() with which a check dialog is opened.
    QObject::connect(knoppen, &QDialogButtonBox::accepted, d, &QDialog::accept);
    v->addWidget(knoppen);
    return {scroll, inhoud, kolom, knoppen};
}

// Sizes and centres a check dialog. It reads the size hints of the content, so it has to come
// after the grids are filled and blocks are shown or hidden.
void PasOpScherm(QDialog* d, const TCheckRaam& raam) {
    raam.inhoud->adjustSize();
    const QSize nodig = raam.inhoud->sizeHint();
    const QMargins marge = d->layout()->contentsMargins();
    // Space for one scroll bar is added in both directions. When the screen limits the height, the
    // vertical bar takes that spare width, and the content does not need a horizontal bar just
    // because of it.
    const int balk = d->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    QSize gewenst(nodig.width() + marge.left() + marge.right() + balk,
                  nodig.height() + marge.top() + marge.bottom() + d->layout()->spacing() +
                      raam.knoppen->sizeHint().height() + balk);
    // The parent's screen comes first, so the dialog opens on the monitor where the window is.
    // Without any screen the size is still set, but the dialog is not moved.
    QScreen* scherm = d->parentWidget() ? d->parentWidget()->screen() : d->screen();
    if (!scherm) scherm = QGuiApplication::primaryScreen();
    if (scherm) {
        // Room for the window frame and title bar the window manager adds.
        const QRect vrij = scherm->availableGeometry();
        // On a usable area of 1920 by 1040 the dialog becomes at most 1904 by 1000. A smaller
        // dialog keeps the size it asked for.
        gewenst = gewenst.boundedTo(vrij.size() - QSize(16, 40));
        d->resize(gewenst);
        // The area's own left and top are added because a second monitor, or a desktop with a
        // panel at its edge, does not start at 0. In the case of 1920 and 1904, the dialog stands
        // 8 pixels from the left.
        d->move(vrij.left() + (vrij.width() - gewenst.width()) / 2, vrij.top() + (vrij.height() - gewenst.height()) / 2);
    } else {
        d->resize(gewenst);
    }
}

}  // namespace

// A list dialog that lays out its parts again whenever it is shown or resized.
class TSchikkendDialoog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    // Comes after the base class has handled the event, so height() and width() are the new ones.
    // One opening can call it more than once, so an override must set sizes outright and not add
    // to earlier ones.
    virtual void Schik() = 0;
    void resizeEvent(QResizeEvent* e) override {
        QDialog::resizeEvent(e);
        Schik();
    }
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        Schik();
    }
};

// --- the signal list ----------------------------------------------------------------------------

class TSignaalDialoog : public TSchikkendDialoog {
public:
    // Builds both lists without rows and the filter buttons without texts; Vernieuw supplies
    // these. The index t, 0 for input and 1 for results, is cast to Tsigntype throughout the
    // class, so the order of the arrays here must match that type's values.
    TSignaalDialoog(QWidget* ouder, TFrmSignalTonen& model) : TSchikkendDialoog(ouder), m_(model) {
        setWindowTitle(TFrmSignalTonen::Caption);
        setModal(false);
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        const char* koppen[2] = {TFrmSignalTonen::KopInvoer, TFrmSignalTonen::KopResultaat};
        const TKleur kleuren[2] = {kleur_geld, TFrmSignalTonen::KleurKopResultaat};
        for (int t = 0; t < 2; ++t) {
            paneel_[t] = new QWidget(this);
            auto* pv = new QVBoxLayout(paneel_[t]);
            pv->setContentsMargins(0, 0, 0, 0);
            pv->setSpacing(0);
            auto* band = new QWidget(paneel_[t]);
            band->setAutoFillBackground(true);
            QPalette pal = band->palette();
            pal.setColor(QPalette::Window, Kleur(kleuren[t]));
            band->setPalette(pal);
            auto* bh = new QHBoxLayout(band);
            bh->addWidget(Kopband(koppen[t], kleuren[t], band));
            auto* groep = new QButtonGroup(band);
            for (int i = 0; i < 3; ++i) {
                rbt_[t][i] = new QRadioButton(band);
                // The id is the filter's number: it goes unchanged to RbtTonenClick, and Vernieuw
                // compares it with Filter.
                groep->addButton(rbt_[t][i], i);
                bh->addWidget(rbt_[t][i]);
            }
            bh->addStretch();
            // This signal comes from a click and not from setChecked, so the setChecked calls in
            // Vernieuw do not lead back here.
            QObject::connect(groep, &QButtonGroup::idClicked, this, [this, t](int id) {
                TVensterWeergave::Veilig([&] {
                    m_.RbtTonenClick(static_cast<Tsigntype>(t), id);
                    Vernieuw();
                });
            });
            lijst_[t] = Lijst(paneel_[t], 10);
            QStringList kop;
            for (const char* k : TFrmSignalTonen::Kolommen) kop << k;
            lijst_[t]->setHorizontalHeaderLabels(kop);
            // Wrapped cells take the height their column's width now asks.
            QObject::connect(lijst_[t]->horizontalHeader(), &QHeaderView::sectionResized, lijst_[t],
                             [l = lijst_[t]] { l->resizeRowsToContents(); });
            // A column is at least as wide as its head ("Nummer"); "Actie" gives up what that takes.
            int meer = 0;
            for (int k = 0; k < 9; ++k) {
                const int ontwerp = TFrmSignalTonen::KolomBreedtes[static_cast<std::size_t>(k)];
                // With a design width of 40 and a head that needs 52, the column becomes 52 and
                // meer grows by 12, which is later taken off the last column. A head that fits
                // adds nothing.
                const int breed = std::max(ontwerp, lijst_[t]->horizontalHeader()->sectionSizeHint(k));
                lijst_[t]->setColumnWidth(k, breed);
                meer += breed - ontwerp;
            }
            // "Actie" takes what the list view leaves after the other columns.
            lijst_[t]->horizontalHeader()->setStretchLastSection(true);
            lijst_[t]->setColumnWidth(9, TFrmSignalTonen::BreedteActie(TFrmSignalTonen::Breedte - 24) - meer);
            QObject::connect(lijst_[t], &QTableWidget::itemChanged, this, [this, t](QTableWidgetItem* item) {
                // The signal also fires for the items Vernieuw itself puts in; bezig_ keeps those
                // from being taken for a tick by the user. Column 0 is the only one with a check
                // box.
                if (bezig_ || item->column() != 0) return;
                // Row and state are read first, because Vernieuw puts new items in the table and
                // thereby deletes the one this signal is about.
                const int rij = item->row();
                const bool aan = item->checkState() == Qt::Checked;
                TVensterWeergave::Veilig([&] {
                    m_.ZetVink(static_cast<Tsigntype>(t), rij, aan);
                    Vernieuw();
                });
            });
            pv->addWidget(band);
            pv->addWidget(lijst_[t], 1);
            // The upper panel gets no stretch because Schik fixes its height; the lower one takes
            // whatever is left.
            v->addWidget(paneel_[t], t == 0 ? 0 : 1);
        }
        onder_ = Onderpaneel(this, TFrmSignalTonen::Toelichting);
        v->addWidget(onder_);
        resize(TFrmSignalTonen::Breedte, TFrmSignalTonen::Hoogte);
    }

    // Refreshes both lists, whichever of them changed. A tick or a filter can change which rows
    // the model gives, so the rows are rebuilt instead of being adjusted one by one.
    void Vernieuw() {
        bezig_ = true;
        for (int t = 0; t < 2; ++t) {
            const auto type = static_cast<Tsigntype>(t);
            for (int i = 0; i < 3; ++i) {
                rbt_[t][i]->setText(Q(m_.FilterItems(type)[static_cast<std::size_t>(i)]));
                rbt_[t][i]->setChecked(m_.Filter(type) == i);
            }
            const auto& rijen = m_.Rijen(type);
            QTableWidget* l = lijst_[t];
            // The selection is kept by row number, not by signal: after another filter the same
            // row may hold a different signal. If row 7 was current and 5 rows remain, the check
            // below selects nothing.
            const int gekozen = l->currentRow();
            l->setRowCount(static_cast<int>(rijen.size()));
            for (int r = 0; r < static_cast<int>(rijen.size()); ++r) {
                const auto& rij = rijen[static_cast<std::size_t>(r)];
                auto* vink = new QTableWidgetItem();
                // Only this first cell is checkable. The flags leave out editable, as the cell has
                // no text of its own.
                vink->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
                vink->setCheckState(rij.vink ? Qt::Checked : Qt::Unchecked);
                l->setItem(r, 0, vink);
                // The texts shift one column to the right because column 0 holds the tick: text 0
                // lands in column 1 and text 8 in column 9, "Actie".
                for (int k = 0; k < 9; ++k) {
                    auto* cel = new QTableWidgetItem(Q(rij.teksten[static_cast<std::size_t>(k)]));
                    cel->setToolTip(cel->text());
                    l->setItem(r, k + 1, cel);
                }
            }
            // Each cell whole, as the heads are: a column widens to its longest text and "Actie",
            // which takes the rest, wraps its lines.
            for (int k = 1; k < 9; ++k) {
                // This is the width at this moment, including any widening by an earlier refresh
                // or by the user. The column is put back to it when the texts need less, so a
                // refresh can widen a column but not narrow it.
                const int ontwerp = l->columnWidth(k);
                l->resizeColumnToContents(k);
                if (l->columnWidth(k) < ontwerp) l->setColumnWidth(k, ontwerp);
            }
            l->setWordWrap(true);
            // Comes after the widths are final, since the number of lines in a wrapped cell
            // depends on them.
            l->resizeRowsToContents();
            if (gekozen >= 0 && gekozen < l->rowCount()) l->selectRow(gekozen);
        }
        bezig_ = false;
    }

private:
    // The upper list takes half of what the bottom panel leaves.
    void Schik() override { paneel_[0]->setFixedHeight(TFrmSignalTonen::HoogteInvoer(height(), onder_->sizeHint().height())); }

    TFrmSignalTonen& m_;
    QWidget* paneel_[2] = {};
    QTableWidget* lijst_[2] = {};
    QRadioButton* rbt_[2][3] = {};
    // Kept because Schik needs its height to divide the remainder between the lists.
    QWidget* onder_ = nullptr;
    // True while Vernieuw fills the tables; the itemChanged handler then does nothing.
    bool bezig_ = false;
};

// --- the screening list -------------------------------------------------------------------------

class TScreeningDialoog : public TSchikkendDialoog {
public:
    // A list to read only: without ticks or filters it needs no way back to the model. The rows
    // come with Vernieuw.
    TScreeningDialoog(QWidget* ouder, TFrmScreeningTonen& model) : TSchikkendDialoog(ouder), m_(model) {
        setWindowTitle(TFrmScreeningTonen::Caption);
        setModal(false);
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        lijst_ = Lijst(this, 6);
        QStringList kop;
        for (const char* k : TFrmScreeningTonen::Kolommen) kop << k;
        lijst_->setHorizontalHeaderLabels(kop);
        for (int k = 0; k < 6; ++k)
            lijst_->setColumnWidth(k, TFrmScreeningTonen::KolomBreedtes[static_cast<std::size_t>(k)]);
        v->addWidget(lijst_, 1);
        v->addWidget(Onderpaneel(this, TFrmScreeningTonen::Toelichting));
        resize(TFrmScreeningTonen::Breedte, TFrmScreeningTonen::Hoogte);
    }
    // Setting the row count first removes rows that are no longer there; setItem then replaces the
    // remaining items and deletes the old ones.
    void Vernieuw() {
        const auto& rijen = m_.Rijen();
        lijst_->setRowCount(static_cast<int>(rijen.size()));
        for (int r = 0; r < static_cast<int>(rijen.size()); ++r)
            for (int k = 0; k < 6; ++k)
                lijst_->setItem(r, k,
                                new QTableWidgetItem(Q(rijen[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)])));
    }

private:
    // The first column follows the window's width, so its design width from the constructor lasts
    // until the first layout. It does not get below 100 pixels: a computed 60 becomes 100.
    void Schik() override { lijst_->setColumnWidth(0, std::max(100, TFrmScreeningTonen::BreedteOmschrijving(width()))); }

    TFrmScreeningTonen& m_;
    QTableWidget* lijst_ = nullptr;
};

// --- manure check -------------------------------------------------------------------------------

class TCheckMestVenster : public QDialog {
public:
    // Ends with a call of Vernieuw, so the model must already exist and be readable here. The
    // callbacks read it through m_ at each filling and hold no values themselves.
    TCheckMestVenster(QWidget* ouder, const TFrmCheckMest& model) : QDialog(ouder), m_(model), raam_(MaakCheckRaam(this)) {
        setWindowTitle(TFrmCheckMest::Caption);
        setModal(true);
        rooster_.kolommen = TFrmCheckMest::Kolommen;
        rooster_.rijen = TFrmCheckMest::Rijen;
        rooster_.breedte = [](int k) { return TFrmCheckMest::KolomBreedtes[static_cast<std::size_t>(k)]; };
        rooster_.hoogte = &TFrmCheckMest::RijHoogte;
        rooster_.tekst = [this](int k, int r) { return m_.Cel(k, r); };
        rooster_.kleur = [this](int k, int r) { return m_.CelKleur(k, r); };
        rooster_.vast = [this](int k, int r) { return m_.Vast(k, r); };
        QWidget* inhoud = raam_.inhoud;
        auto* kop = new QHBoxLayout;
        kop->addWidget(Titel(TFrmCheckMest::Titel, inhoud));
        kop->addStretch(1);
        kop->addWidget(Vak(inhoud, kleur_hemelsblauw, TFrmCheckMest::Legenda, 90));
        // A widget instead of a bare layout, so that Vernieuw can give it the table's width and
        // the legend ends at the table's right edge.
        kopRegel_ = new QWidget(inhoud);
        kopRegel_->setLayout(kop);
        kop->setContentsMargins(0, 0, 0, 0);
        raam_.kolom->addWidget(kopRegel_);
        tabel_ = rooster_.Maak(inhoud);
        raam_.kolom->addWidget(tabel_);
        // The processing losses under the digestion, separation and stripping columns.
        verliezen_ = new QWidget(inhoud);
        // These labels and boxes are in no layout: their place depends on column widths that are
        // known only after the grid is filled, so Vernieuw sets it.
        for (std::size_t i = 0; i < 3; ++i) {
            verliesTekst_[i] = new QLabel("N-verlies (kg)", verliezen_);
            verliesTekst_[i]->setFont(Lettertype(false));
            verliesTekst_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            verlies_[i] = Vak(verliezen_, kleur_venster, "", 70);
        }
        // Without a layout inside, this strip has no height to report, and the column layout could
        // squeeze it to nothing.
        verliezen_->setFixedHeight(24);
        raam_.kolom->addWidget(verliezen_);
        for (const char* regel : TFrmCheckMest::Voetnoten) {
            auto* l = new QLabel(regel, inhoud);
            l->setFont(Lettertype(false));
            raam_.kolom->addWidget(l);
        }
        raam_.kolom->addStretch(1);
        Vernieuw();
    }
    void Vernieuw() {
        // Must come first: everything below takes its position from the table's new width and
        // columns.
        rooster_.Vul(tabel_);
        kopRegel_->setFixedWidth(tabel_->width());
        // With the same width as the table, the layout gives both the same left edge, so an x
        // within the table also holds within this strip.
        verliezen_->setFixedWidth(tabel_->width());
        for (std::size_t i = 0; i < 3; ++i) {
            ZetVak(verlies_[i], m_.EdtVerlKleur[i], m_.EdtVerl[i]);
            // Gives columns 9, 12 and 15 for the three losses.
            const int kolom = 9 + 3 * static_cast<int>(i);
            // The column's position is counted from inside the table's frame, so the frame width
            // is added to get the position from the outer edge.
            const int x = tabel_->frameWidth() + tabel_->columnViewportPosition(kolom);
            const int tekst = verliesTekst_[i]->sizeHint().width();
            verlies_[i]->setGeometry(x, 0, std::max(70, tabel_->columnWidth(kolom)), 22);
            // Puts the label to the left of its box with 6 pixels between them. With the box at
            // 500 and a text of 80 wide, it runs from 414 to 494.
            verliesTekst_[i]->setGeometry(x - tekst - 6, 0, tekst, 22);
        }
        PasOpScherm(this, raam_);
    }

private:
    const TFrmCheckMest& m_;
    TCheckRaam raam_;
    TRooster rooster_;
    QWidget* kopRegel_ = nullptr;
    QTableWidget* tabel_ = nullptr;
    QWidget* verliezen_ = nullptr;
    std::array<QLabel*, 3> verliesTekst_{}, verlies_{};
};

// --- separation check ---------------------------------------------------------------------------

class TCheckScheidenVenster : public QDialog {
public:
    // Makes all three blocks once, whether or not their streams are in use; Vernieuw decides which
    // are seen. The model must be readable here, because the constructor fills the dialog at the
    // end.
    TCheckScheidenVenster(QWidget* ouder, const TFrmCheckScheiden& model)
        : QDialog(ouder), m_(model), raam_(MaakCheckRaam(this)) {
        setWindowTitle(TFrmCheckScheiden::Caption);
        setModal(true);
        QWidget* inhoud = raam_.inhoud;
        for (std::size_t s = 0; s < 3; ++s) {
            TRooster& r = roosters_[s];
            r.kolommen = TFrmCheckScheiden::Kolommen;
            r.rijen = TFrmCheckScheiden::Rijen;
            r.breedte = [](int k) { return TFrmCheckScheiden::KolomBreedtes[static_cast<std::size_t>(k)]; };
            r.hoogte = [](int) { return TFrmCheckScheiden::RijHoogte; };
            // The stream number is captured by value, as the loop variable is gone when Vul calls
            // this. The model is read through this, so a later refresh shows its new figures.
            r.tekst = [this, s](int k, int rij) { return m_.Stromen[s].Cel(k, rij); };
            r.kleur = [this, s](int k, int rij) { return m_.CelKleur(static_cast<int>(s), k, rij); };
            // The first two columns and rows are fixed. With the default of two heading rows, the
            // top rows are bold and the rest of columns 0 and 1 is not.
            r.vast = [](int k, int rij) { return k < 2 || rij < 2; };
            blok_[s] = new QWidget(inhoud);
            auto* v = new QVBoxLayout(blok_[s]);
            v->setContentsMargins(0, 0, 0, 8);
            auto* kop = new QHBoxLayout;
            titel_[s] = Titel("", blok_[s]);
            kop->addWidget(titel_[s]);
            kop->addStretch(1);
            kop->addWidget(Vak(blok_[s], kleur_invoer, TFrmCheckScheiden::Legenda, 90));
            v->addLayout(kop);
            tabel_[s] = r.Maak(blok_[s]);
            v->addWidget(tabel_[s]);
            raam_.kolom->addWidget(blok_[s]);
        }
        geen_ = new QLabel(TFrmCheckScheiden::GeenScheiding, inhoud);
        geen_->setObjectName("GeenScheiding");
        raam_.kolom->addWidget(geen_);
        raam_.kolom->addStretch(1);
        Vernieuw();
    }
    void Vernieuw() {
        // Becomes true at the first visible stream; if it stays false, the message that there is
        // no separation takes the place of the grids.
        bool iets = false;
        for (std::size_t s = 0; s < 3; ++s) {
            const TFrmCheckScheiden::TStroom& st = m_.Stromen[s];
            blok_[s]->setVisible(st.zichtbaar);
            // A hidden block keeps its old title and cells, which does not show: it is filled
            // again in the refresh that makes it visible. Hidden blocks take no room in the
            // layout.
            if (!st.zichtbaar) continue;
            iets = true;
            titel_[s]->setText(Q(st.titel));
            roosters_[s].Vul(tabel_[s]);
        }
        geen_->setVisible(!iets);
        // After the showing and hiding, so that the dialog gets the height of the visible blocks
        // only.
        PasOpScherm(this, raam_);
    }

private:
    const TFrmCheckScheiden& m_;
    TCheckRaam raam_;
    std::array<TRooster, 3> roosters_;
    std::array<QWidget*, 3> blok_{};
    std::array<QLabel*, 3> titel_{};
    std::array<QTableWidget*, 3> tabel_{};
    QLabel* geen_ = nullptr;
};

// --- the window's dialogs -----------------------------------------------------------------------

TAnalyseLijsten::TAnalyseLijsten(QWidget* ouder, THoofdvenster& venster, TExportCommandos& exports,
                                 TRekenDiensten* reken)
    : venster_(venster), exports_(exports), reken_(reken), vensters_(venster, exports),
      checkMest_(venster), checkScheiden_(venster), signalen_(new TSignaalDialoog(ouder, vensters_.FrmSignalTonen)),
      screening_(new TScreeningDialoog(ouder, vensters_.FrmScreeningTonen)),
      mestVenster_(new TCheckMestVenster(ouder, checkMest_.Model)),
      scheidenVenster_(new TCheckScheidenVenster(ouder, checkScheiden_.Model)) {
    // Fills the list before it appears. As the dialog is modeless it may already be open behind
    // another window, and raise() then brings it forward.
    vensters_.ToonSignalen = [this] {
        signalen_->Vernieuw();
        signalen_->show();
        signalen_->raise();
    };
    vensters_.ToonScreening = [this] {
        screening_->Vernieuw();
        screening_->show();
        screening_->raise();
    };
    // exec() holds the calling command until the user closes the dialog, so the refresh has to
    // come before it.
    checkMest_.BijToon = [this] {
        mestVenster_->Vernieuw();
        mestVenster_->exec();
    };
    checkScheiden_.BijToon = [this] {
        scheidenVenster_->Vernieuw();
        scheidenVenster_->exec();
    };
    // Without a calculation service the lists are still refreshed when opened, but they do not
    // follow later calculations.
    if (reken_) {
        // An open signal list follows every evaluation.
        reken_->BijSignalering = [this] {
            vensters_.UitvoerenSignalering();
            if (signalen_->isVisible()) signalen_->Vernieuw();
        };
        reken_->BijScreening = [this] {
            vensters_.UitvoerenScreening();
            if (screening_->isVisible()) screening_->Vernieuw();
        };
        reken_->BijResetSignalering = [this] {
            vensters_.ResetSignalering();
            if (signalen_->isVisible()) signalen_->Vernieuw();
        };
    }
    TControlModel& m = venster_.Model();
    // The handler is set only if the window's model has this menu item, so a window without it
    // works as well.
    if (m.Zoek("MitCheckMest")) m.ZetHandler("MitCheckMest", [this] { exports_.MitCheckMestClick(checkMest_); });
    if (m.Zoek("MitCheckScheiden"))
        m.ZetHandler("MitCheckScheiden", [this] { exports_.MitCheckScheidenClick(checkScheiden_); });
}

TAnalyseLijsten::~TAnalyseLijsten() {
    // These callbacks capture this object and belong to a service that may live on, so they are
    // emptied before anything is deleted. A calculation afterwards then finds no callback into the
    // destroyed dialogs.
    if (reken_) reken_->BijSignalering = reken_->BijResetSignalering = reken_->BijScreening = {};
    TControlModel& m = venster_.Model();
    // The menu handlers also capture this object, and the window's model outlasts it; an empty
    // handler takes their place.
    for (const char* n : {"MitCheckMest", "MitCheckScheiden"})
        if (m.Zoek(n)) m.ZetHandler(n, {});
    // The dialogs show this object's models: they go with it (the parent outlives both).
    delete signalen_;
    delete screening_;
    delete mestVenster_;
    delete scheidenVenster_;
}

// Writes the dialogs as images of what the window now holds; the document itself is read only when
// the plan separates nothing. A failed image is counted and the rest go on, while an exception
// ends the remaining steps. The directory is made before the try, so a failure there goes to the
// caller as an exception.
int TAnalyseLijsten::Afdrukken(const std::string& document, TNormen& normen, const std::string& map) {
    std::filesystem::create_directories(map);
    int fouten = 0;
    auto naar = [&](QWidget& w, const char* naam) {
        if (!SchrijfPng(w, map, naam)) ++fouten;
    };
    // The hooks are copied to be put back at the end. Their replacements refer to local variables
    // of this method and may not stay in place after it returns; they also avoid exec(), which
    // would wait for a user.
    const auto toonSignalen = vensters_.ToonSignalen, toonScreening = vensters_.ToonScreening;
    const auto toonMest = checkMest_.BijToon, toonScheiden = checkScheiden_.BijToon;
    vensters_.ToonSignalen = [&] {
        signalen_->Vernieuw();
        naar(*signalen_, "dialoog_signaleringen.png");
    };
    vensters_.ToonScreening = [&] {
        screening_->Vernieuw();
        naar(*screening_, "dialoog_screening.png");
    };
    checkMest_.BijToon = [&] {
        mestVenster_->Vernieuw();
        naar(*mestVenster_, "dialoog_checkmest.png");
    };
    // The hook below holds this variable by reference, so a new name here changes the file the
    // next separation image goes to.
    const char* scheidenPng = "dialoog_checkscheiden.png";
    checkScheiden_.BijToon = [&] {
        scheidenVenster_->Vernieuw();
        naar(*scheidenVenster_, scheidenPng);
    };
    const TModusInvoer modus = venster_.FModusInvoer;
    venster_.FModusInvoer = invoer_gebruiker;
    try {
        // The window's own run with its screening box ticked, where the edition shows it: its
        // signals and its screening, as the window shows them.
        if (TControl* box = venster_.Model().Zoek("ChkScreenen"); box && box->zichtbaar)
            venster_.Model().ZetVink(*box, TVinkStand::aan);
        vensters_.BtnSignaleringClick();
        vensters_.UitvoerenScreening();
        vensters_.BtnScreeningClick();
        // A false result counts as a failure too, apart from the failures the hook counts while
        // writing the image.
        if (!exports_.MitCheckMestClick(checkMest_)) ++fouten;
        // A plan that separates nothing shows only that: for a grid, its grazing-animal slurry is
        // then separated (half of it, 45 % of the dry matter into a thick fraction of 250 kg/ton).
        const TControlModel& m = venster_.Model();
        // One ticked box is enough. A plan that separates gives four images; one that does not
        // gives five, the extra being the dialog with only its message.
        bool scheidt = false;
        for (const char* n : {"ChkScheidenDmGraas", "ChkScheidenDmStal", "ChkScheidenDigest"})
            if (const TControl* c = m.Zoek(n); c && c->vink == TVinkStand::aan) scheidt = true;
        if (!scheidt) {
            // First as the farm has it: the dialog says there is nothing separated.
            scheidenPng = "dialoog_scheiden_leeg.png";
            if (!exports_.MitCheckScheidenClick(checkScheiden_)) ++fouten;
            scheidenPng = "dialoog_checkscheiden.png";
            // The document is calculated again to get a set of input that can be changed. The
            // reference s points into this plan, so the plan must stay alive until
            // InvoerNaarScherm has run.
            std::unique_ptr<TBerekendPlan> plan = BerekenDocument(document, normen);
            RecScheiden& s = plan->scherm.ScheidenDmGraas;
            s.jnScheiden = true;
            s.MethodeDik = s.MethodeVol = false;
            s.HoevInPerc = 50;
            s.Rendement = 45;
            s.DikGh0 = 250;
            venster_.InvoerNaarScherm(plan->scherm);
        }
        if (!exports_.MitCheckScheidenClick(checkScheiden_)) ++fouten;
    } catch (const std::exception& e) {
        // The exception stops here, so the mode and the hooks below are put back after a failure
        // as well.
        ToonFout(e.what());
        ++fouten;
    }
    // Restores the mode and the four hooks, but not the input: separation settings placed in the
    // window above are not undone here.
    venster_.FModusInvoer = modus;
    vensters_.ToonSignalen = toonSignalen;
    vensters_.ToonScreening = toonScreening;
    checkMest_.BijToon = toonMest;
    checkScheiden_.BijToon = toonScheiden;
    return fouten == 0 ? 0 : 1;
}

}  // namespace tolvane
