/*
 * Draws the result pages from frame contents that other code fills in, and shows the help texts
 * that go with them. TResultaatPaginas places a view in the window's tab sheets through Koppel,
 * which must run before figures can appear; Schrijf then turns a set of sources into contents and
 * hands these to the view, which rebuilds its widgets. It remembers the last sources of a page, so
 * that a choice made on the page can redraw it without a new calculation. TRekenDienstenMetPaginas
 * feeds it, picking the sources by the program's edition: the navigator's two sets or the window's
 * own calculation.
 */
#include "desktop/result_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "calc/driver/history.h"
#include "desktop/navigator_chart_view.h"
#include "desktop/qt_text.h"
#include "desktop/window_view.h"
#include "model/messages.h"
#include "model/paths.h"
#include "results/navigator.h"
#include "sheets/commands/file_commands.h"
#include "sheets/frames/navigator_charts.h"
#include "sheets/frames/text_reader.h"
#include "sheets/program/browser.h"
#include "sheets/program/ini_file.h"

namespace tolvane {

namespace {

// A label that runs something when clicked: the help texts.
class TKlikLabel : public QLabel {
public:
    TKlikLabel(const QString& tekst, QWidget* ouder, std::function<void()> klik) : QLabel(tekst, ouder), klik_(std::move(klik)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The action runs through Veilig and not directly, as it is called from inside a Qt event.
        if (e->button() == Qt::LeftButton) TVensterWeergave::Veilig(klik_);
    }

private:
    std::function<void()> klik_;
};

}  // namespace

// The browser asks here for what a page refers to, such as its images. An http address gets an
// empty answer, so it is not fetched; local and relative ones go to the base class.
QVariant TLokaleLezer::loadResource(int soort, const QUrl& adres) {
    if (!adres.isLocalFile() && !adres.isRelative()) return {};
    return QTextBrowser::loadResource(soort, adres);
}

TFrameWeergave::TFrameWeergave(QWidget* ouder) : QWidget(ouder) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // Without this the widget would not paint its palette's white behind the blocks.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

// Throws the old content away and builds everything anew: first the choices, then a pass that
// measures the columns over all visible blocks, then the blocks themselves. Deleting the old
// widget also takes it out of the layout.
void TFrameWeergave::Toon(const TFrameInhoud& f) {
    delete inhoud_;
    inhoud_ = new QWidget(this);
    layout()->addWidget(inhoud_);
    auto* kolom = new QVBoxLayout(inhoud_);
    kolom->setContentsMargins(8, 8, 8, 8);
    kolom->setSpacing(6);
    for (const TFrameInhoud::TKeuze& k : f.keuzes) {
        // A choice without button texts is a check box with value 0 or 1; with texts it is a row
        // of radio buttons whose values count from 1.
        if (k.knoppen.empty()) {
            auto* c = new QCheckBox(Q(k.tekst), inhoud_);
            // Set before the signal is connected, here and for the radio buttons, so that building
            // the page does not report a choice and start another redraw.
            c->setChecked(k.waarde != 0);
            QObject::connect(c, &QCheckBox::toggled, c, [this, naam = k.naam](bool aan) {
                if (BijKeuze) BijKeuze(naam, aan ? 1 : 0);
            });
            kolom->addWidget(c);
        } else {
            auto* rij = new QHBoxLayout;
            for (std::size_t i = 0; i < k.knoppen.size(); ++i) {
                auto* r = new QRadioButton(Q(k.knoppen[i]), inhoud_);
                r->setChecked(static_cast<int>(i) + 1 == k.waarde);
                QObject::connect(r, &QRadioButton::toggled, r, [this, naam = k.naam, n = static_cast<int>(i) + 1](bool aan) {
                    // A change of radio button toggles two of them; just the one switched on
                    // reports.
                    if (aan && BijKeuze) BijKeuze(naam, n);
                });
                rij->addWidget(r);
            }
            rij->addStretch();
            kolom->addLayout(rij);
        }
    }
    // A figure column is as wide as the widest text any block of the page puts in it, and at
    // least 100: the blocks of a page still line up under one head, and a head wider than its
    // figures ("Productiegrasland", "Bedrijf, excl overig") shows whole. The captions' column
    // gives up what the heads take, as far as its own texts leave room, so the page keeps its
    // width and its help texts stay on screen.
    constexpr int marge = 10, figuur = 100, bijschriften = 440;
    std::vector<int> breedte;
    int bijschrift = 0;
    {
        // Bold texts are measured in a bold font, because the labels get their weight later from a
        // style sheet.
        QFont vet = inhoud_->font();
        vet.setBold(true);
        const QFontMetrics gewoon(inhoud_->font()), dik(vet);
        for (const TFrameBlok& b : f.blokken) {
            if (!b.zichtbaar) continue;
            // Hidden rows and labels are measured too, so the columns do not shift when these
            // appear. A row with a single label is left out: it runs across the columns and would
            // widen the first for nothing.
            for (const TFrameRij& rij : b.rijen)
                for (std::size_t k = 0; k < rij.labels.size() && rij.labels.size() > 1; ++k) {
                    // A negative index is a cell without a label.
                    if (rij.labels[k] < 0) continue;
                    const TFrameLabel& l = f.labels[static_cast<std::size_t>(rij.labels[k])];
                    // Help texts have a column of their own and notes wrap, so neither may set a
                    // column's width.
                    if (l.soort == TLabelSoort::toelichting || l.soort == TLabelSoort::noot) continue;
                    const int nodig = (l.vet ? dik : gewoon).horizontalAdvance(Q(l.tekst));
                    if (k == 0) {
                        bijschrift = std::max(bijschrift, nodig + marge);
                        continue;
                    }
                    // New columns start at the minimum of 100. Place 0 is just filler, as the
                    // captions' width is kept in bijschrift.
                    if (breedte.size() <= k) breedte.resize(k + 1, figuur);
                    breedte[k] = std::max(breedte[k], nodig + marge);
                }
        }
    }
    int erbij = 0;
    for (std::size_t k = 1; k < breedte.size(); ++k) erbij += breedte[k] - figuur;
    // With value columns of 100, 130 and 100, erbij is 30 and the captions get 440 - 30 = 410,
    // unless their own longest text needs more: at 425 they keep 425.
    bijschrift = std::max(bijschrift, bijschriften - erbij);
    for (const TFrameBlok& b : f.blokken) {
        if (!b.zichtbaar) continue;
        auto* blok = new QWidget(inhoud_);
        auto* rooster = new QGridLayout(blok);
        rooster->setContentsMargins(0, 0, 0, 0);
        rooster->setHorizontalSpacing(0);
        rooster->setVerticalSpacing(2);
        // Captions, then the value columns, then room, then the help texts at the right.
        constexpr int ruimte = 14, hulp = 15;
        rooster->setColumnMinimumWidth(0, bijschrift);
        // The empty column 14 takes up the spare width, which pushes the help texts in column 15
        // to the right edge.
        rooster->setColumnStretch(ruimte, 1);
        for (std::size_t r = 0; r < b.rijen.size(); ++r) {
            const TFrameRij& rij = b.rijen[r];
            if (!rij.zichtbaar) continue;
            const bool kopband = b.kopband && r == 0;
            for (std::size_t k = 0; k < rij.labels.size(); ++k) {
                QWidget* w = nullptr;
                if (rij.labels[k] >= 0) {
                    const TFrameLabel& l = f.labels[static_cast<std::size_t>(rij.labels[k])];
                    QLabel* q = nullptr;
                    if (l.soort == TLabelSoort::toelichting) {
                        const std::string melding = l.melding;
                        const int document = l.document;
                        // The message and document number are copied into the action, since the
                        // label outlives this call and cannot count on f. A document number of 0
                        // or more opens the reader; a negative one shows the message.
                        q = new TKlikLabel(Q(l.tekst), blok, [melding, document, blok] {
                            if (document >= 0)
                                ToonTekstLezer(document, blok->window());
                            else
                                ToonMelding(melding, mtInformation, mbOK);
                        });
                        q->setStyleSheet("color: #0000FF; font-style: italic; text-decoration: underline;");
                    } else {
                        q = new QLabel(Q(l.tekst), blok);
                        QString stijl = "color: " + KleurCode(l.kleur) + ";";
                        if (l.vet) stijl += " font-weight: bold;";
                        if (l.achtergrond != kGeenAchtergrond) stijl += " background: " + KleurCode(l.achtergrond) + ";";
                        q->setStyleSheet(stijl);
                    }
                    q->setObjectName(Q(l.naam));
                    if (!l.hint.empty()) q->setToolTip(Q(l.hint));
                    if (l.soort == TLabelSoort::noot) q->setWordWrap(true);
                    if (k > 0 && l.soort != TLabelSoort::toelichting) {
                        // Columns of one width, so the blocks of a page line up under one head.
                        q->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                        // The fixed width includes the right margin of 10 that was added when
                        // measuring. A column beyond the measured ones falls back to 100.
                        q->setFixedWidth(k < breedte.size() ? breedte[k] : figuur);
                        q->setContentsMargins(0, 0, marge, 0);
                    }
                    q->setVisible(l.zichtbaar);
                    if (!l.zichtbaar) {
                        // An invisible cell keeps its place, as a hidden label of the design does.
                        QSizePolicy p = q->sizePolicy();
                        p.setRetainSizeWhenHidden(true);
                        q->setSizePolicy(p);
                    }
                    w = q;
                }
                if (!w) continue;
                // Help texts go to their own column whatever their place in the row. A label alone
                // in its row spans columns 0 to 13, up to the stretching one; the others take one
                // cell.
                const bool help = rij.labels[k] >= 0 &&
                                  f.labels[static_cast<std::size_t>(rij.labels[k])].soort == TLabelSoort::toelichting;
                if (help)
                    rooster->addWidget(w, static_cast<int>(r), hulp);
                else
                    rooster->addWidget(w, static_cast<int>(r), static_cast<int>(k), 1,
                                       rij.labels.size() == 1 && k == 0 ? ruimte : 1);
            }
            // The coloured strip shares the cells of row 0 with the labels, across all columns. It
            // is lowered so that it lies behind them and the texts stay readable.
            if (kopband) {
                auto* band = new QWidget(blok);
                band->setStyleSheet("background: " + KleurCode(kFrameKopband) + ";");
                band->lower();
                rooster->addWidget(band, 0, 0, 1, -1);
                band->lower();
            }
        }
        kolom->addWidget(blok);
    }
    // Spare height gathers at the bottom, which keeps the blocks together at the top.
    kolom->addStretch();
}

// Shows a text in a modal window and returns when the user closes it.
void ToonTekstLezer(int tekst, QWidget* ouder) {
    const std::string adres = TekstAdres(tekst, ProgrammaMap());
    if (tekst == rtCFP_Voer) {
        // A PDF is no page for the plain viewer: the system's viewer opens the local file.
        Website("file://" + adres);
        return;
    }
    QDialog venster(ouder);
    venster.setWindowTitle(Q(GetTekstTitel(tekst)));
    venster.resize(1055, 713);
    auto* l = new QVBoxLayout(&venster);
    auto* lezer = new TLokaleLezer(&venster);
    lezer->setOpenExternalLinks(false);
    // A click on a link leaves the reader on the page it shows.
    lezer->setOpenLinks(false);
    if (adres.find(':') == std::string::npos) {
        QFile bestand(Q(adres));
        if (bestand.open(QIODevice::ReadOnly)) {
            // The search path must be known before setHtml, so that relative names in the page are
            // looked up beside the document.
            lezer->setSearchPaths({QFileInfo(Q(adres)).absolutePath()});
            lezer->setHtml(QString::fromUtf8(bestand.readAll()));
        } else {
            lezer->setPlainText("Het document " + Q(adres) + " is niet gevonden.");
        }
    }
    l->addWidget(lezer);
    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok, &venster);
    knoppen->setCenterButtons(true);
    QObject::connect(knoppen, &QDialogButtonBox::accepted, &venster, &QDialog::accept);
    l->addWidget(knoppen);
    venster.exec();
}

TResultaatPaginas::TResultaatPaginas(TVensterWeergave& weergave, THoofdvenster& venster)
    : weergave_(weergave), venster_(venster) {
    // The peat setting is kept in the ini file and counts as on when the file does not have it.
    // Without an ini path toonVeen_ stays at its initial value.
    if (!venster_.FIniFile_ProgramData.empty())
        toonVeen_ = IniLeesVlag(venster_.FIniFile_ProgramData, "Gebruik", "ToonVeen", true);
}

// Fills the tab sheets with empty pages: 14 to 28 in any edition, 29 to 32 in the navigator
// edition alone. A number without a scroll area in the window is passed over and gets no entry,
// which Schrijf and SchrijfNavigator take as nothing to draw.
void TResultaatPaginas::Koppel() {
    for (int p = 14; p <= 28; ++p) {
        auto* scroll = qobject_cast<QScrollArea*>(weergave_.Widget("TabSheet" + std::to_string(p)));
        const std::optional<TFrameInhoud> leeg = LegeFrame(p);
        if (!scroll || !leeg) continue;
        auto* w = new TFrameWeergave(scroll);
        // Any choice other than ChkVeen is stored in kringNutrient_. Both settings are shared by
        // the pages, but just this page is redrawn at once; the others pick them up at their next
        // Schrijf.
        w->BijKeuze = [this, p](const std::string& keuze, int waarde) {
            if (keuze == "ChkVeen") {
                toonVeen_ = waarde != 0;
                if (!venster_.FIniFile_ProgramData.empty())
                    IniSchrijfVlag(venster_.FIniFile_ProgramData, "Gebruik", "ToonVeen", toonVeen_);
            } else {
                kringNutrient_ = waarde;
            }
            // A page without remembered sources has no figures yet; its choice is kept and applied
            // when they come.
            if (auto b = laatste_.find(p); b != laatste_.end()) Schrijf(p, b->second);
        };
        w->Toon(*leeg);
        scroll->setWidget(w);
        paginas_[p] = w;
    }
    if (venster_.Release() != qf_navigator) return;
    for (int p = 29; p <= 32; ++p) {
        auto* scroll = qobject_cast<QScrollArea*>(weergave_.Widget("TabSheet" + std::to_string(p)));
        if (!scroll) continue;
        auto* w = new TNavigatorGrafiekWeergave(LegeNavigatorFrame(p), scroll);
        scroll->setWidget(w);
        navigator_[p] = w;
    }
}

void TResultaatPaginas::SchrijfNavigator(int pagina, const TSchermInvoer& act, const TSchermInvoer& prog) {
    if (TNavigatorGrafiekWeergave* w = NavigatorWeergave(pagina)) w->Toon(SchrijfNavigatorFrame(pagina, act, prog));
}

TNavigatorGrafiekWeergave* TResultaatPaginas::NavigatorWeergave(int pagina) const {
    auto w = navigator_.find(pagina);
    return w == navigator_.end() ? nullptr : w->second;
}

// bron must be a copy: the choice handler passes the entry of laatste_ itself, which is erased
// below before it is stored again.
void TResultaatPaginas::Schrijf(int pagina, TFrameBron bron) {
    // The current settings replace those in bron, so a remembered source does not bring back an
    // old choice.
    bron.toonVeen = toonVeen_;
    bron.kringNutrient = kringNutrient_;
    const std::optional<TFrameInhoud> f = SchrijfPagina(pagina, bron);
    auto w = paginas_.find(pagina);
    // When the contents cannot be made or the page has no view, the sources remembered earlier
    // stay as they were.
    if (!f || w == paginas_.end()) return;
    // emplace leaves an existing entry unchanged, so the old one has to go first.
    laatste_.erase(pagina);
    laatste_.emplace(pagina, bron);
    w->second->Toon(*f);
}

// The sources are forgotten as well, so that a choice made on an empty page cannot bring the old
// figures back. The two settings themselves are kept.
void TResultaatPaginas::Leeg() {
    laatste_.clear();
    for (auto& [p, w] : paginas_)
        if (const std::optional<TFrameInhoud> leeg = LegeFrame(p)) w->Toon(*leeg);
    for (auto& [p, w] : navigator_) w->Toon(LegeNavigatorFrame(p));
}

TFrameWeergave* TResultaatPaginas::Weergave(int pagina) const {
    auto w = paginas_.find(pagina);
    return w == paginas_.end() ? nullptr : w->second;
}

// Without paginas there is nothing to draw. A navigator edition without commandos falls through to
// the window's own calculation.
void TRekenDienstenMetPaginas::SchrijfPagina(int pagina) {
    if (!paginas) return;
    if (venster_.Release() == qf_navigator && commandos) {
        // The navigator edition's pages come from its two sets, not from the window's own
        // calculation: the charts from both, the ration page from the set on screen.
        const TNavigator& nav = commandos->Navigator();
        if (IsNavigatorPagina(pagina)) {
            paginas->SchrijfNavigator(pagina, nav.FSchermInvoerAct, nav.FSchermInvoerProg);
            return;
        }
        TFrameBron b = NavigatorSetBron(nav, venster_.FIsJaarprognose);
        b.historie = nullptr;
        b.normen = &normen_;
        paginas->Schrijf(pagina, b);
        return;
    }
    TFrameBron b{Uitvoer(), Invoer()};
    // The history years the run calculated with the window's plan.
    b.historie = Jaar().Jaren();
    // The copy that Schrijf remembers keeps this pointer, so normen_ must still be there when a
    // later choice redraws the page.
    b.normen = &normen_;
    // Year 0 stands for a window that has no input yet.
    b.jaar = venster_.FSchermInvoer ? venster_.FSchermInvoer->Jaartal : 0;
    b.programma = venster_.Programma();
    b.release = venster_.Release();
    paginas->Schrijf(pagina, b);
}

// The base class does its own clearing first; the pages on screen follow if they have been
// attached.
void TRekenDienstenMetPaginas::LeegPaginas() {
    TRekenDiensten::LeegPaginas();
    if (paginas) paginas->Leeg();
}

}  // namespace tolvane
