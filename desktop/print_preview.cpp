/*
 * Shows a report's pages on screen and sends them to the printer, both from pictures that
 * NaarQImage turns into Qt images. The preview keeps its page position in nav_ and its scale in
 * zoom_; a click or a resize changes one of these and ToonPagina then draws the page afresh. The
 * Afdrukken button merely closes the preview with a true answer: printing is a separate run of
 * BeginAfdruk, AfdrukPagina for the pages in order, and EindAfdruk. That run uses the same printer
 * that PrinterInstelling lets the user set up, and Voortgang tells its caller whether the user has
 * cancelled.
 */
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "desktop/report_view.h"
#include "model/messages.h"

namespace tolvane {

namespace {
// A page's natural size on screen: 96 dots per inch.
constexpr double SchermDpi = 96;
constexpr double TwipsPerInch = 1440;
constexpr double MinDpi = 10, MaxDpi = 1200;  // what the canvas draws a picture at
}  // namespace

// An empty picture gives a null QImage, which ToonPagina tests for to put a white page in its
// place.
QImage NaarQImage(const TBeeld& beeld) {
    if (beeld.Leeg()) return {};
    // This constructor wraps the buffer without copying, so the rows must lie packed at four bytes
    // a pixel: a picture 800 wide has rows of 3200 bytes.
    QImage img(reinterpret_cast<const uchar*>(beeld.Pixels.data()), beeld.Breedte, beeld.Hoogte,
               beeld.Breedte * 4, QImage::Format_RGB32);
    return img.copy();  // the picture's own pixels, independent of the TBeeld
}

// --- Preview --------------------------------------------------------------------------------------

TFrmPrintPreview::TFrmPrintPreview(const TRapportDocument& document, QWidget* ouder)
    : QDialog(ouder), doc_(document), nav_(document.AantalPaginas()) {
    // The window's words are the user's: Dutch, as the command that opens it.
    setWindowTitle("Afdrukvoorbeeld");
    auto* kolom = new QVBoxLayout(this);
    auto* balk = new QHBoxLayout;
    auto knop = [&](const char* tekst, const char* hint) {
        auto* b = new QToolButton(this);
        b->setText(tekst);
        b->setToolTip(hint);
        balk->addWidget(b);
        return b;
    };
    eerste_ = knop("|<", "Eerste pagina");
    vorige_ = knop("<", "Vorige pagina");
    volgende_ = knop(">", "Volgende pagina");
    laatste_ = knop(">|", "Laatste pagina");
    balk->addSpacing(20);
    balk->addWidget(new QLabel("Zoom ", this));
    cbZoom_ = new QComboBox(this);
    for (const char* item : TVoorbeeldNavigatie::ZoomItems) cbZoom_->addItem(item);
    balk->addWidget(cbZoom_);
    balk->addStretch(1);
    auto* bPrint = new QPushButton("&Afdrukken", this);
    bPrint->setToolTip("Rapport afdrukken");
    auto* bQuit = new QPushButton("&Sluiten", this);
    bQuit->setToolTip("Printvoorbeeld sluiten");
    balk->addWidget(bPrint);
    balk->addWidget(bQuit);
    kolom->addLayout(balk);

    vlak_ = new QScrollArea(this);
    vlak_->setAlignment(Qt::AlignCenter);
    vlak_->setBackgroundRole(QPalette::Dark);
    // No parent is given: setWidget makes the scroll area the label's owner.
    pagina_ = new QLabel;
    vlak_->setWidget(pagina_);
    kolom->addWidget(vlak_, 1);
    lblPage_ = new QLabel(this);
    kolom->addWidget(lblPage_);

    connect(eerste_, &QToolButton::clicked, this, [this] { nav_.Eerste(), ToonPagina(); });
    connect(vorige_, &QToolButton::clicked, this, [this] { nav_.Vorige(), ToonPagina(); });
    connect(volgende_, &QToolButton::clicked, this, [this] { nav_.Volgende(), ToonPagina(); });
    connect(laatste_, &QToolButton::clicked, this, [this] { nav_.Laatste(), ToonPagina(); });
    // activated comes from the user's choice and not from setCurrentIndex, so KiesZoom can set the
    // list itself without being called again.
    connect(cbZoom_, &QComboBox::activated, this, [this](int i) { KiesZoom(i); });
    connect(bPrint, &QPushButton::clicked, this, &QDialog::accept);
    connect(bQuit, &QPushButton::clicked, this, &QDialog::reject);
    cbZoom_->setCurrentIndex(0);
    resize(900, 1000);
}

// The largest whole percentage at which the page fits both ways, with 8 pixels spare. A page of
// 11906 by 16838 twips is about 794 by 1123 pixels at 96 dpi; in a viewport of 908 by 1008 the
// height decides, 1000 / 1122.5, and the result is 89. The floor of 5 also catches a viewport too
// small to hold anything.
int TFrmPrintPreview::PasZoom() const {
    const QSize ruimte = vlak_->viewport()->size() - QSize(8, 8);
    const double b = doc_.Breedte() / TwipsPerInch * SchermDpi, h = doc_.Hoogte() / TwipsPerInch * SchermDpi;
    return std::max(5, static_cast<int>(std::floor(100 * std::min(ruimte.width() / b, ruimte.height() / h))));
}

void TFrmPrintPreview::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The zoom the percentages are taken of: the fitted page as the window opens.
    zoom_ = PasZoom();
    nav_.Activeer(zoom_);
    ToonPagina();
}

void TFrmPrintPreview::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // A zoom the user picked as a number stays as it is; a fitted page follows the window, and is
    // redrawn only when the whole percentage changes.
    if (passend_ && isVisible()) {
        const int z = PasZoom();
        if (z != zoom_) zoom_ = z, ToonPagina();
    }
}

void TFrmPrintPreview::closeEvent(QCloseEvent* e) {
    nav_.Sluit();
    cbZoom_->setCurrentIndex(0);
    QDialog::closeEvent(e);
}

void TFrmPrintPreview::KiesZoom(int item) {
    cbZoom_->setCurrentIndex(item);
    // nav_ answers 0 for the item that fits the page, otherwise the percentage itself.
    const int z = nav_.KiesZoom(item);
    passend_ = z == 0;
    // Before the window is shown it has no size to fit a page to: showing it takes the zoom.
    if (!isVisible()) return;
    zoom_ = passend_ ? PasZoom() : z;
    ToonPagina();
}

void TFrmPrintPreview::WerkBij() {
    eerste_->setEnabled(nav_.EersteAan());
    vorige_->setEnabled(nav_.EersteAan());
    volgende_->setEnabled(nav_.LaatsteAan());
    laatste_->setEnabled(nav_.LaatsteAan());
    lblPage_->setText(QString::fromStdString(nav_.LblPage()));
}

// Needs nav_ and zoom_ to be set beforehand. At zoom 89 the page is asked for at 85.44 dpi; at
// zoom 5 the 4.8 dpi is raised to 10, so the picture is then larger than the zoom says.
void TFrmPrintPreview::ToonPagina() {
    WerkBij();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QImage img;
    try {
        // However small the window, the page is drawn at a resolution the canvas takes.
        img = NaarQImage(doc_.Beeld(nav_.Pagina(), std::clamp(SchermDpi * zoom_ / 100.0, MinDpi, MaxDpi)));
    } catch (const std::exception& ex) {
        // Override cursors stack: the wait cursor is taken off while the message is up and put
        // back, so that the restore at the end still has one to remove.
        QApplication::restoreOverrideCursor();
        ToonFout(ex.what());
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Reached after a failed drawing as well as an empty picture. The white sheet gets the size
    // the page would have had: at zoom 89, 11906 twips become 706 pixels.
    if (img.isNull()) {
        const double f = zoom_ / 100.0 * SchermDpi / TwipsPerInch;
        img = QImage(static_cast<int>(doc_.Breedte() * f), static_cast<int>(doc_.Hoogte() * f), QImage::Format_RGB32);
        img.fill(Qt::white);
    }
    pagina_->setPixmap(QPixmap::fromImage(img));
    // The scroll area is not set to resize its widget, so the label must take the picture's size
    // itself for the scroll bars to fit.
    pagina_->resize(img.size());
    QApplication::restoreOverrideCursor();
}

// --- Progress -------------------------------------------------------------------------------------

TfPrintingQuery::TfPrintingQuery(QWidget* ouder) : QDialog(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle("Afdrukken");
    setWindowModality(Qt::ApplicationModal);
    QFont vet = font();
    vet.setBold(true);
    setFont(vet);
    auto* kolom = new QVBoxLayout(this);
    auto* regel = new QHBoxLayout;
    lProgress_ = new QLabel("0", this);
    lMax_ = new QLabel("0", this);
    for (QLabel* l : {lProgress_, lMax_}) l->setAlignment(Qt::AlignCenter), l->setFixedWidth(40);
    regel->addWidget(new QLabel("Afdrukken pagina ", this));
    regel->addWidget(lProgress_);
    regel->addWidget(new QLabel("van", this));
    regel->addWidget(lMax_);
    kolom->addLayout(regel);
    auto* annuleer = new QPushButton("Annuleer", this);
    kolom->addWidget(annuleer, 0, Qt::AlignCenter);
    // The click merely sets a flag; whoever draws the pages learns of it through Voortgang.
    connect(annuleer, &QPushButton::clicked, this, [this] { geannuleerd_ = true; });
}

void TfPrintingQuery::SetMax(int n) { lMax_->setText(QString::number(n)); }

void TfPrintingQuery::SetProgress(int n) {
    lProgress_->setText(QString::number(n));
    // Lets the new number be painted and a click on Annuleer arrive while the caller is still busy
    // with its pages.
    QApplication::processEvents();
}

// --- The dialogs of the commands --------------------------------------------------------------------

TQtRapportDialogen::TQtRapportDialogen(QWidget* ouder) : ouder_(ouder) {}

// One printer serves both the settings dialog and the print run, so the user's choices carry over.
// With full page on, the origin is the corner of the paper and not that of the margins.
QPrinter& TQtRapportDialogen::Printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setFullPage(true);
    }
    return *printer_;
}

// Defined here because QPainter is only declared in the header, and unique_ptr needs the whole
// type to delete it.
TQtRapportDialogen::~TQtRapportDialogen() = default;

bool TQtRapportDialogen::KiesRapport(TFrmRapportKeuze& dialoog) { return ToonRapportKeuze(dialoog, ouder_); }

// On cancel the answer is false and papier keeps its old values.
bool TQtRapportDialogen::PrinterInstelling(TPapier& papier) {
    QPrinter& printer = Printer();
    QPrintDialog dlg(&printer, ouder_);
    dlg.setWindowTitle("Printer-instelling");
    if (dlg.exec() != QDialog::Accepted) return false;
    const QRectF vel = printer.pageLayout().fullRect(QPageLayout::Point);
    const bool liggend = printer.pageLayout().orientation() == QPageLayout::Landscape;
    // Twips: 20 a point; the report draws a landscape sheet as its portrait.
    const int b = static_cast<int>(std::lround(vel.width() * 20)), h = static_cast<int>(std::lround(vel.height() * 20));
    // A landscape sheet of 842 by 595 points gives b 16840 and h 11900, and is stored as 11900 by
    // 16840 with the landscape flag set.
    papier = TPapier{liggend ? h : b, liggend ? b : h, liggend};
    return true;
}

// KiesZoom comes before the window is visible and so just records the choice; showing the window
// then measures the room and draws the page.
bool TQtRapportDialogen::ToonVoorbeeld(const TRapportDocument& document) {
    TFrmPrintPreview voorbeeld(document, ouder_);
    voorbeeld.KiesZoom(zoomItem_);
    voorbeeld.showMaximized();
    return voorbeeld.exec() == QDialog::Accepted;
}

bool TQtRapportDialogen::BeginAfdruk(const TRapportDocument& document, double& dpi) {
    QPrinter& printer = Printer();
    printer.setDocName(QString::fromStdString(document.Titel));
    painter_ = std::make_unique<QPainter>();
    // A painter that is set marks a print run in progress. After a failed start it is cleared
    // again, which turns AfdrukPagina and EindAfdruk into no-ops.
    if (!painter_->begin(&printer)) {
        painter_.reset();
        ToonFout("Afdrukken: de printer kan niet worden geopend");
        return false;
    }
    // Tells the caller how finely to draw the pages: 300 for a printer of 1200 dpi, 203 for one of
    // 203.
    dpi = std::min(300, printer.resolution());
    eerstePagina_ = true;
    return true;
}

void TQtRapportDialogen::AfdrukPagina(const TBeeld& pagina) {
    if (!painter_) return;
    // begin() has already opened the first sheet; a new page before it would put out a blank one.
    if (!eerstePagina_) printer_->newPage();
    eerstePagina_ = false;
    const QRect vel = printer_->pageLayout().fullRectPixels(printer_->resolution());
    // The target is the whole sheet in printer pixels, so a picture drawn at 300 dpi is stretched
    // to fill it on a finer printer.
    painter_->drawImage(QRect(0, 0, vel.width(), vel.height()), NaarQImage(pagina));
}

void TQtRapportDialogen::EindAfdruk(bool afgebroken) {
    if (!painter_) return;
    // abort() acts on the current run and must come before end() completes it.
    if (afgebroken) printer_->abort();
    painter_->end();
    painter_.reset();
}

// The first call with a positive aantal makes the dialog and fixes its total; later calls just
// move the page number. An aantal of 0 or less removes the dialog, and a cancellation with it, so
// the next run starts uncancelled.
bool TQtRapportDialogen::Voortgang(std::int32_t pagina, std::int32_t aantal) {
    if (aantal <= 0) {
        if (voortgang_) voortgang_->hide();
        voortgang_.reset();
        return true;
    }
    if (!voortgang_) {
        voortgang_ = std::make_unique<TfPrintingQuery>(ouder_);
        voortgang_->SetMax(aantal);
        voortgang_->show();
        QApplication::processEvents();
    }
    if (pagina > 0) voortgang_->SetProgress(pagina);
    return !voortgang_->Geannuleerd();
}

}  // namespace tolvane
