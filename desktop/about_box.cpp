/*
 * Builds the modal about form from an info box and runs the online version check on a separate
 * thread. The form lives on the stack and owns its widgets, so they go when the call returns. The
 * check works on copies of its settings, fetches the answer on the thread and queues the judging
 * of it for the window's thread, where the busy flag is cleared as well.
 */
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

#include "desktop/about_view.h"
#include "desktop/qt_text.h"

namespace tolvane {

void ToonInfo(const TQoInfoBox& box, QWidget* ouder) {
    QDialog dlg(ouder);
    dlg.setWindowTitle("Info");
    auto* kolom = new QVBoxLayout(&dlg);
    // Without a path or an existing file the form simply starts with the program name.
    if (!box.Logo.empty() && QFileInfo::exists(Q(box.Logo))) {
        auto* logo = new QLabel(&dlg);
        logo->setPixmap(QPixmap(Q(box.Logo)).scaledToWidth(300, Qt::SmoothTransformation));
        kolom->addWidget(logo, 0, Qt::AlignCenter);
    }
    auto* naam = new QLabel(Q(box.ProgrammaNaamRegels().first), &dlg);
    QFont groot = naam->font();
    groot.setPointSize(groot.pointSize() + 6);
    groot.setBold(true);
    naam->setFont(groot);
    kolom->addWidget(naam);
    auto* info = new QFormLayout;
    auto* versie = new QLabel(Q(box.Versie), &dlg);
    versie->setWordWrap(true);
    info->addRow("Programma:", new QLabel(Q(box.ProgAfkorting), &dlg));
    info->addRow("Versie:", versie);
    info->addRow("Versiedatum:", new QLabel(Q(box.Datum), &dlg));
    info->addRow("BDE versie:", new QLabel("n.v.t.", &dlg));
    info->addRow("Ontwikkeld door:", new QLabel(Q(box.Programmeur), &dlg));
    if (!box.DLLs.empty()) {
        auto* lijst = new QListWidget(&dlg);
        lijst->setFrameShape(QFrame::NoFrame);
        for (const std::string& d : box.DLLs) lijst->addItem(Q(d));
        lijst->sortItems();
        // Room for all rows without scrolling, at 18 pixels a row: five names give 94.
        lijst->setFixedHeight(18 * static_cast<int>(box.DLLs.size()) + 4);
        info->addRow("Geladen DLL's:", lijst);
    }
    kolom->addLayout(info);
    auto* voet = new QFormLayout;
    auto* helpdesk = new QLabel(Q(box.Helpdesk), &dlg);
    // The href is only a placeholder that makes the text clickable; linkActivated does the work.
    // The caption is escaped because the label reads it as HTML.
    auto* website = new QLabel("<a href=\"x\">" + Q(box.GetWebCaption()).toHtmlEscaped() + "</a>", &dlg);
    QObject::connect(website, &QLabel::linkActivated, &dlg, [&box] { box.GotoWebsite(); });
    voet->addRow("Helpdesk:", helpdesk);
    voet->addRow("Website:", website);
    kolom->addLayout(voet);
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, &dlg);
    QObject::connect(ok, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    kolom->addWidget(ok);
    dlg.exec();
}

// Destroying a std::thread that is still joinable ends the program, so the thread is joined first.
TVersieControleur::~TVersieControleur() {
    if (draad_.joinable()) draad_.join();
}

// A request made while a check is running is dropped, together with its jnGoedTonen.
void TVersieControleur::Start(bool jnGoedTonen) {
    if (bezig_) return;
    // A finished thread stays joinable until it is joined, and assigning a new one over it would
    // end the program.
    if (draad_.joinable()) draad_.join();
    bezig_ = true;
    const std::string url = box_.VersieUrl();
    const int seconden = box_.TimeoutSeconden;
    const std::string ca = box_.CaBestand;
    QPointer<TVersieControleur> zelf(this);
    // The raw this stays valid for the thread because the destructor joins it.
    draad_ = std::thread([zelf, url, seconden, ca, jnGoedTonen, this] {
        THttpsAntwoord antwoord = HaalHttps(url, seconden, ca);
        // The outcome is shown on the window's thread; a controller gone by then shows nothing.
        QMetaObject::invokeMethod(
            this,
            [zelf, antwoord = std::move(antwoord), jnGoedTonen] {
                if (!zelf) return;
                // Cleared before the outcome is judged, so a new check can start while a message
                // is still open.
                zelf->bezig_ = false;
                zelf->box_.BeoordeelVersie(antwoord, jnGoedTonen);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace tolvane
