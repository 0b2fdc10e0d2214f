/*
 * Builds a modal explanation dialog from a THelpVenster and hangs it on the main window's
 * ToonHelpVenster hook. The hook's lambda first works out the web address for the link and then
 * calls Toon, which returns once the user has closed the dialog. Each part of the dialog, from
 * instruction to link, is added only when it has content. The lambda holds the window by reference
 * and the parent as a bare pointer, so both must outlive the coupling.
 */
#include "desktop/help_windows.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "desktop/qt_text.h"
#include "sheets/commands/help_texts.h"
#include "sheets/rules/help_windows.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// The dialog lives on the stack and is the Qt parent of its widgets, so they are destroyed with it
// on return. Because exec() blocks, `h` is needed only for the length of this call.
void Toon(QWidget* ouder, const THelpVenster& h, const std::string& adres) {
    QDialog dialoog(ouder);
    dialoog.setWindowTitle(Q(h.Caption));
    auto* kolom = new QVBoxLayout(&dialoog);
    if (!h.Instructie.empty()) {
        auto* instructie = new QLabel(Q(h.Instructie), &dialoog);
        instructie->setWordWrap(true);
        kolom->addWidget(instructie);
    }
    if (!h.Memo.empty()) {
        auto* memo = new QPlainTextEdit(&dialoog);
        memo->setReadOnly(true);
        // The norm table lines up its columns with blanks.
        memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        QStringList regels;
        for (const std::string& r : h.Memo) regels << Q(r);
        memo->setPlainText(regels.join('\n'));
        memo->setMinimumSize(560, 220);
        kolom->addWidget(memo, 1);
    }
    if (!h.Rijen.empty()) {
        auto* lijst = new QTableWidget(static_cast<int>(h.Rijen.size()), 2, &dialoog);
        lijst->horizontalHeader()->hide();
        lijst->verticalHeader()->hide();
        lijst->setSelectionMode(QAbstractItemView::NoSelection);
        lijst->setEditTriggers(QAbstractItemView::NoEditTriggers);
        lijst->setFocusPolicy(Qt::NoFocus);
        lijst->setColumnWidth(0, 60);
        lijst->horizontalHeader()->setStretchLastSection(true);
        for (int r = 0; r < lijst->rowCount(); ++r) {
            const auto& [code, omschrijving] = h.Rijen[static_cast<std::size_t>(r)];
            lijst->setItem(r, 0, new QTableWidgetItem(Q(code)));
            lijst->setItem(r, 1, new QTableWidgetItem(Q(omschrijving)));
        }
        lijst->setMinimumSize(560, 260);
        // With both memo and table present, spare height is shared by the stretch factors 1 and 2:
        // of 300 extra pixels the table gets about 200.
        kolom->addWidget(lijst, 2);
    }
    if (!adres.empty()) {
        // The "#" target only makes Qt treat the text as a link and emit linkActivated. The label
        // reads its text as HTML, so the caption is escaped to show characters such as & and <
        // literally.
        auto* link = new QLabel("<a href=\"#\">" + Q(h.LinkTekst).toHtmlEscaped() + "</a>", &dialoog);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // Only the address made here is opened, never one from the label's text.
        QObject::connect(link, &QLabel::linkActivated, &dialoog, [adres](const QString&) {
            // An address that does not parse strictly, or has another scheme than https, makes the
            // click do nothing.
            const QUrl url(Q(adres), QUrl::StrictMode);
            if (url.isValid() && url.scheme() == "https") QDesktopServices::openUrl(url);
        });
        kolom->addWidget(link);
    }
    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok, &dialoog);
    QObject::connect(knoppen, &QDialogButtonBox::accepted, &dialoog, &QDialog::accept);
    kolom->addWidget(knoppen);
    dialoog.exec();
}

}  // namespace

void KoppelHelpVensters(THoofdvenster& venster, QWidget* ouder) {
    Regels(venster).ToonHelpVenster = [&venster, ouder](const THelpVenster& h) {
        // An empty LinkPad gives an empty address, on which Toon leaves out the link row.
        Toon(ouder, h, h.LinkPad.empty() ? std::string() : WetgevingAdres(venster, h.LinkPad));
    };
}

void OntkoppelHelpVensters(THoofdvenster& venster) { Regels(venster).ToonHelpVenster = nullptr; }

}  // namespace tolvane
