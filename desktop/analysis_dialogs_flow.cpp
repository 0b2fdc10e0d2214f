/*
 * Draws two result dialogs as Qt windows from contents that know nothing of widgets, and can save
 * them as PNG files. Paneel turns blocks, rows and labels into a grid for both windows.
 * TStroomDialogen ties the menu items to the export commands and gives each dialog object a
 * BijToon callback that opens its window here. The confrontation window rebuilds its lower part
 * from the dialog's state after each fold or unfold. StroomDialogenAfdrukken does without the
 * menu: it calculates a document, fills the dialogs and grabs their windows.
 */
#include "desktop/analysis_dialogs_flow.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>

#include "desktop/qt_text.h"
#include "desktop/result_view.h"
#include "desktop/window_view.h"
#include "model/messages.h"
#include "sheets/commands/exports.h"
#include "sheets/frames/result_run.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// A help text or button of a panel: the information viewer's text, or its message.
class THulpLabel : public QLabel {
public:
    // Message and document number are copied, so a click does not need the content the label was
    // made from.
    THulpLabel(const TFrameLabel& l, QWidget* ouder) : QLabel(Q(l.tekst), ouder), melding_(l.melding), document_(l.document) {
        setCursor(Qt::PointingHandCursor);
        setStyleSheet("color: #0000FF; font-weight: bold; border: 1px solid #7F9DB9; padding: 0 4px; background: #FFFFFF;");
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        TVensterWeergave::Veilig([this] {
            // Document numbers start at 0; a negative one means that there is only a message to
            // show.
            if (document_ >= 0)
                ToonTekstLezer(document_, window());
            else
                ToonMelding(melding_, mtInformation, mbOK);
        });
    }

private:
    std::string melding_;
    int document_;
};

// The widths of a panel's columns: the captions, then each value column.
struct TMaat {
    // In pixels: captions and three value columns take 330 + 3 * 72 = 546, before the help column
    // and the margins.
    int bijschrift = 330, kolom = 72;
};

// The shown blocks of a content as one white (or coloured) panel: captions at the left, value
// cells right-aligned in columns of one width, a head over empty places spanning them, the help
// buttons after the last column.
QWidget* Paneel(const TFrameInhoud& f, QWidget* ouder, TMaat maat, TFrameKleur achtergrond = 0xFFFFFF) {
    auto* paneel = new QWidget(ouder);
    paneel->setObjectName("paneel");
    paneel->setAttribute(Qt::WA_StyledBackground, true);
    // The selector keeps the colour to this widget; a bare rule would also apply to the labels
    // inside it.
    paneel->setStyleSheet("QWidget#paneel { background: " + KleurCode(achtergrond) + "; }");
    auto* kolom = new QVBoxLayout(paneel);
    kolom->setContentsMargins(6, 4, 6, 6);
    kolom->setSpacing(6);
    for (const TFrameBlok& b : f.blokken) {
        if (!b.zichtbaar) continue;
        auto* blok = new QWidget(paneel);
        auto* rooster = new QGridLayout(blok);
        rooster->setContentsMargins(0, 0, 0, 0);
        rooster->setHorizontalSpacing(0);
        rooster->setVerticalSpacing(2);
        // Counts the places of the longest row, the caption included. Hidden rows count too, so
        // the columns stay where they are when a row is hidden. The start at 1 keeps the caption
        // column for a block without rows.
        std::size_t n = 1;
        for (const TFrameRij& rij : b.rijen) n = std::max(n, rij.labels.size());
        // With a longest row of four places, the caption is in column 0, values in 1 to 3, help in
        // 4, and column 5 is empty.
        const int hulp = static_cast<int>(n), ruimte = hulp + 1;
        rooster->setColumnMinimumWidth(0, maat.bijschrift);
        // Only the empty last column stretches, so extra width ends up at the right and the values
        // stay beside their captions.
        rooster->setColumnStretch(ruimte, 1);
        for (std::size_t r = 0; r < b.rijen.size(); ++r) {
            const TFrameRij& rij = b.rijen[r];
            // The grid row is the index in the block, so rows after a hidden one keep their
            // number.
            if (!rij.zichtbaar) continue;
            for (std::size_t k = 0; k < rij.labels.size(); ++k) {
                // A negative entry is an empty place; the others are indices into the labels of
                // the content.
                if (rij.labels[k] < 0) continue;
                const TFrameLabel& l = f.labels[static_cast<std::size_t>(rij.labels[k])];
                // Help goes to the help column whatever its place in the row, which lines the
                // buttons up within a block.
                if (l.soort == TLabelSoort::toelichting) {
                    auto* h = new THulpLabel(l, blok);
                    h->setObjectName(Q(l.naam));
                    h->setToolTip(Q(l.hint));
                    h->setVisible(l.zichtbaar);
                    rooster->addWidget(h, static_cast<int>(r), hulp, Qt::AlignLeft | Qt::AlignVCenter);
                    continue;
                }
                auto* q = new QLabel(Q(l.tekst), blok);
                q->setObjectName(Q(l.naam));
                QString stijl = "color: " + KleurCode(l.kleur) + ";";
                if (l.vet) stijl += " font-weight: bold;";
                // A label without a colour of its own stays transparent, so the head band or the
                // panel shows through.
                if (l.achtergrond != kGeenAchtergrond) stijl += " background: " + KleurCode(l.achtergrond) + ";";
                q->setStyleSheet(stijl);
                if (!l.hint.empty()) q->setToolTip(Q(l.hint));
                int breed = 1;
                if (l.soort == TLabelSoort::titel) {
                    breed = static_cast<int>(n);
                } else if (l.soort == TLabelSoort::noot) {
                    breed = -1;  // to the panel's right edge
                    q->setWordWrap(true);
                } else if (k > 0) {
                    // A head over empty places is the head of their group.
                    if (l.soort == TLabelSoort::kop)
                        while (k + static_cast<std::size_t>(breed) < rij.labels.size() &&
                               rij.labels[k + static_cast<std::size_t>(breed)] < 0)
                            ++breed;
                    // A head at place 1 followed by two empty places has breed 3: it is centred
                    // over 3 * 72 = 216 pixels. Single cells are right-aligned, with 6 pixels kept
                    // free because the grid has no horizontal spacing.
                    q->setAlignment((breed > 1 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
                    q->setFixedWidth(maat.kolom * breed);
                    q->setContentsMargins(0, 0, breed > 1 ? 0 : 6, 0);
                }
                q->setVisible(l.zichtbaar);
                QSizePolicy p = q->sizePolicy();
                // A hidden label keeps its space, so showing or hiding it does not shift the rest
                // of the grid.
                p.setRetainSizeWhenHidden(true);
                q->setSizePolicy(p);
                rooster->addWidget(q, static_cast<int>(r), static_cast<int>(k), 1, breed);
            }
        }
        if (b.kopband && !b.rijen.empty()) {
            auto* band = new QWidget(blok);
            band->setAttribute(Qt::WA_StyledBackground, true);
            band->setStyleSheet("background: " + KleurCode(kFrameKopband) + ";");
            rooster->addWidget(band, 0, 0, 1, -1);
            // The band was created after the labels and would lie on top of them; lowering it puts
            // it behind the first row.
            band->lower();
        }
        kolom->addWidget(blok);
    }
    return paneel;
}

// As the default button it also answers to Enter.
QPushButton* OkKnop(QDialog* d) {
    auto* ok = new QPushButton("OK", d);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    return ok;
}

// Call this once the inner widget has its layout, as QScrollArea requires. The scroll area takes
// ownership of the widget and widens it with the dialog.
QScrollArea* Scroll(QDialog* d, QWidget* binnen) {
    auto* l = new QVBoxLayout(d);
    l->setContentsMargins(0, 0, 0, 0);
    auto* s = new QScrollArea(d);
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    s->setWidget(binnen);
    l->addWidget(s);
    return s;
}

class TMeststromenVenster : public QDialog {
public:
    // The content is read once, here; changes made to the dialog object later do not appear in an
    // open window.
    TMeststromenVenster(const TFrmMeststromen& d, QWidget* ouder) : QDialog(ouder) {
        setWindowTitle(Q(d.Bijschrift()));
        auto* binnen = new QWidget;
        auto* l = new QVBoxLayout(binnen);
        l->setContentsMargins(0, 4, 0, 8);
        l->setSpacing(0);
        l->addWidget(Paneel(d.Inhoud(), binnen, {}));
        l->addSpacing(TFrmMeststromen::kOkAfstand);
        l->addWidget(OkKnop(this), 0, Qt::AlignHCenter);
        l->addStretch();
        Scroll(this, binnen);
        resize(1000, d.Hoogte());
    }
};

class TConfrontatieVenster : public QDialog {
public:
    // The dialog object is kept by reference, since the fold buttons change its state, so it must
    // outlive the window. The upper panels are built once; only what is in onder_ gets replaced.
    TConfrontatieVenster(TFrmConfrontatie& d, QWidget* ouder) : QDialog(ouder), d_(d) {
        setWindowTitle(TFrmConfrontatie::kBijschrift);
        auto* binnen = new QWidget;
        binnen->setObjectName("binnen");
        auto* l = new QVBoxLayout(binnen);
        l->setContentsMargins(0, 4, 0, 8);
        l->setSpacing(0);
        const TMaat maat{300, 70};
        l->addWidget(Paneel(d.Paneel("PnlBoven"), binnen, maat));
        auto* boven = new QHBoxLayout;
        boven->setSpacing(2);
        reken_ = Paneel(d.Paneel("PnlRekenBoven"), binnen, maat);
        boven->addWidget(reken_);
        // The stretch gives the measured side all the width that the fixed calculated side leaves.
        boven->addWidget(Paneel(d.Paneel("PnlMetingBoven"), binnen, maat), 1);
        l->addLayout(boven);
        l->addWidget(Paneel(d.Paneel("LblToelichting"), binnen, maat));
        onder_ = new QVBoxLayout;
        onder_->setSpacing(0);
        l->addLayout(onder_);
        l->addSpacing(12);
        l->addWidget(OkKnop(this), 0, Qt::AlignHCenter);
        l->addStretch();
        Scroll(this, binnen);
        // Comes after reken_ and onder_ are set, because Herbouw fills the one and sets the width
        // of the other.
        Herbouw();
        // Wide enough for the longest captions beside three columns in each half.
        resize(1200, TFrmConfrontatie::kHoogte);
    }

    // The lower part as the dialog's state has it: the two sides or the explanation.
    void Herbouw() {
        while (QLayoutItem* i = onder_->takeAt(0)) {
            delete i->widget();
            delete i;
        }
        const TMaat maat{300, 70};
        auto* strook = new QWidget;
        auto* s = new QHBoxLayout(strook);
        s->setContentsMargins(6, 2, 6, 2);
        strook->setAttribute(Qt::WA_StyledBackground, true);
        strook->setStyleSheet("background: " + KleurCode(d_.OnderKleur()) + ";");
        const TFrameLabel& hulp = d_.Inhoud()["BtnToelOnder"];
        auto* h = new THulpLabel(hulp, strook);
        h->setToolTip(Q(hulp.hint));
        h->setVisible(hulp.zichtbaar);
        s->addWidget(h);
        s->addStretch();
        auto knop = [&](const char* tekst, const char* hint, bool open) {
            auto* k = new QToolButton(strook);
            k->setText(tekst);
            k->setToolTip(hint);
            k->setFixedWidth(24);
            QObject::connect(k, &QToolButton::clicked, this, [this, open] {
                // The state changes first: Herbouw reads it back for the strip's colour and for
                // the choice of panels.
                open ? d_.Uitklappen() : d_.Inklappen();
                Herbouw();
            });
            s->addWidget(k);
        };
        knop("+", "Open klappen", true);
        knop("-", "Inklappen", false);
        s->addStretch();
        onder_->addWidget(strook);
        // Unfolded, the calculated and measured sides stand next to each other as in the upper
        // part. Folded, one explanation panel takes their place, in the colour of the strip.
        if (d_.Uitgeklapt()) {
            auto* rij = new QWidget;
            auto* r = new QHBoxLayout(rij);
            r->setContentsMargins(0, 0, 0, 0);
            r->setSpacing(2);
            onderReken_ = Paneel(d_.Paneel("PnlRekenOnder"), rij, maat);
            r->addWidget(onderReken_);
            r->addWidget(Paneel(d_.Paneel("PnlMetingOnder"), rij, maat), 1);
            onder_->addWidget(rij);
        } else {
            // The earlier panel has been deleted by now, and Breedtes would use the old pointer at
            // this rebuild and at later resizes.
            onderReken_ = nullptr;
            onder_->addWidget(Paneel(d_.Paneel("PnlToelichting"), nullptr, maat, d_.OnderKleur()));
        }
        // A newly built lower panel has no fixed width yet and would not line up with the upper
        // one.
        Breedtes();
    }

protected:
    // The width of the calculated half follows from the dialog's width, so it is set again on
    // every resize.
    void resizeEvent(QResizeEvent* e) override {
        QDialog::resizeEvent(e);
        Breedtes();
    }

private:
    // The calculated half takes half the dialog less 10, at least 510 pixels; the lower part
    // follows the upper.
    void Breedtes() {
        // By the rule above, the opening width of 1200 gives 1200 / 2 - 10 = 590, and below 1040
        // the minimum of 510 applies.
        const int b = TFrmConfrontatie::BreedteReken(width());
        reken_->setFixedWidth(b);
        if (onderReken_) onderReken_->setFixedWidth(b);
    }
    TFrmConfrontatie& d_;
    QVBoxLayout* onder_ = nullptr;
    QWidget* reken_ = nullptr;
    QWidget* onderReken_ = nullptr;
};

// The dialog is shown and pending events are handled before the grab, so that the layout has its
// final sizes. It stays on screen until its owner destroys it. The path goes to standard output on
// success, a message to standard error on failure.
bool SchrijfPng(QDialog& d, const std::string& pad) {
    d.show();
    QApplication::processEvents();
    if (!d.grab().save(Q(pad), "PNG")) {
        std::cerr << "tolvane: kan " << pad << " niet schrijven\n";
        return false;
    }
    std::cout << pad << '\n';
    return true;
}

}  // namespace

TStroomDialogen::TStroomDialogen(QWidget* ouder, THoofdvenster& venster, TExportCommandos& exports)
    : ouder_(ouder), venster_(venster), exports_(exports), meststromen_(venster.Release()) {
    // A new window is built at each showing, so it has the content of that moment; exec holds the
    // caller until it is closed.
    meststromen_.BijToon = [this](TFrmMeststromen& d) {
        TMeststromenVenster v(d, ouder_);
        v.exec();
    };
    confrontatie_.BijToon = [this](TFrmConfrontatie& d) {
        TConfrontatieVenster v(d, ouder_);
        v.exec();
    };
    TControlModel& m = venster_.Model();
    // Handlers are set only for items the model has. They capture this, which is why the
    // destructor takes them away again.
    if (m.Zoek("MitMeststromen"))
        m.ZetHandler("MitMeststromen", [this] { exports_.MitMeststromenClick(meststromen_); });
    if (m.Zoek("MitConfrontatie"))
        m.ZetHandler("MitConfrontatie", [this] { exports_.MitConfrontatieClick(confrontatie_); });
}

// Emptying the handlers keeps a later click from reaching a destroyed object. The main window must
// still exist at this point.
TStroomDialogen::~TStroomDialogen() {
    TControlModel& m = venster_.Model();
    for (const char* n : {"MitMeststromen", "MitConfrontatie"})
        if (m.Zoek(n)) m.ZetHandler(n, {});
}

// Gives 0 when all three pictures are written and 1 at the first failure; pictures written before
// it remain. The windows need a running QApplication.
int StroomDialogenAfdrukken(const std::string& document, TNormen& normen, TRelease release, const std::string& map) {
    std::unique_ptr<TBerekendPlan> plan;
    try {
        plan = BerekenDocument(document, normen);
    } catch (const std::exception& e) {
        ToonFout(e.what());
        return 1;
    }
    const std::filesystem::path m(map);
    TFrmMeststromen stromen(release);
    stromen.InitLabels();
    stromen.SchrijfResultaat(*plan->uitvoer, *plan->invoer);
    {
        // The inner block destroys this window before the next dialog is made.
        TMeststromenVenster v(stromen, nullptr);
        if (!SchrijfPng(v, (m / "dialoog_meststromen.png").string())) return 1;
    }
    TFrmConfrontatie confrontatie;
    confrontatie.InitLabels();
    confrontatie.SchrijfResultaat(*plan->uitvoer, *plan->invoer);
    // Folded explicitly, so the first picture does not depend on the state a new dialog starts in.
    confrontatie.Inklappen();
    TConfrontatieVenster v(confrontatie, nullptr);
    if (!SchrijfPng(v, (m / "dialoog_confrontatie.png").string())) return 1;
    confrontatie.Uitklappen();
    // The state was changed directly and not through a fold button, so the window has to be
    // rebuilt by hand before the second grab.
    v.Herbouw();
    return SchrijfPng(v, (m / "dialoog_confrontatie_open.png").string()) ? 0 : 1;
}

}  // namespace tolvane
