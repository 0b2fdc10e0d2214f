/*
 * Delivers the program's messages in two ways: as a Qt message box that waits for an answer, or as
 * a line on standard error that returns at once. The Qt dialog translates the caller's button set
 * to Qt's buttons and the clicked button back to a modal result, and plain error messages pass
 * through the same dialog. The loading of Qt's Dutch texts stands apart from both.
 */
#include "desktop/message_window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include <iostream>

namespace tolvane {

bool LaadQtVertaling(QCoreApplication& app) {
    // Owned by the application, which keeps using it until it goes.
    auto* vertaling = new QTranslator(&app);
    if (!vertaling->load(QLocale(QLocale::Dutch, QLocale::Netherlands), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The translator was never installed, so it can go now instead of staying with the
        // application until exit.
        delete vertaling;
        return false;
    }
    return QCoreApplication::installTranslator(vertaling);
}

std::uint16_t TQtMeldingVenster::ToonDialoog(const std::string& tekst, TMsgDlgType soort, TMsgDlgButtons knoppen,
                                             std::int32_t) {
    // Without an active window this is null, and the box then opens without a parent.
    QMessageBox doos(QApplication::activeWindow());
    doos.setText(QString::fromStdString(tekst));
    doos.setWindowTitle(soort == mtError ? "Fout" : soort == mtWarning ? "Waarschuwing" : "Tolvane");
    doos.setIcon(soort == mtError         ? QMessageBox::Critical
                 : soort == mtWarning     ? QMessageBox::Warning
                 : soort == mtConfirmation ? QMessageBox::Question
                                           : QMessageBox::Information);
    struct Knop {
        TMsgDlgBtn eigen;
        QMessageBox::StandardButton qt;
        TModalResult antwoord;
    };
    // Read in both directions: from the asked mask to Qt's buttons, and from the clicked button to
    // the answer. For mbYes | mbNo the box shows Yes and No, and a click on No returns mrNo. A
    // flag missing from this table shows no button.
    constexpr Knop knopTabel[] = {{mbYes, QMessageBox::Yes, mrYes},       {mbNo, QMessageBox::No, mrNo},
                                  {mbOK, QMessageBox::Ok, mrOk},          {mbCancel, QMessageBox::Cancel, mrCancel},
                                  {mbAbort, QMessageBox::Abort, mrAbort}, {mbRetry, QMessageBox::Retry, mrRetry},
                                  {mbIgnore, QMessageBox::Ignore, mrIgnore}, {mbClose, QMessageBox::Close, mrClose}};
    QMessageBox::StandardButtons qtKnoppen;
    for (const Knop& k : knopTabel)
        if (knoppen & k.eigen) qtKnoppen |= k.qt;
    // A mask without any known button would leave nothing chosen here, so OK is shown; the caller
    // then gets mrOk without having asked for it.
    doos.setStandardButtons(qtKnoppen ? qtKnoppen : QMessageBox::Ok);
    const auto gekozen = static_cast<QMessageBox::StandardButton>(doos.exec());
    for (const Knop& k : knopTabel)
        if (k.qt == gekozen) return k.antwoord;
    return mrNone;
}

void TQtMeldingVenster::ToonBericht(const std::string& tekst) { ToonDialoog(tekst, mtError, mbOK, 0); }

void TQtMeldingVenster::VerwerkBerichten() { QApplication::processEvents(); }

// Nobody can answer here, so callers get mrNone whichever buttons they asked for.
std::uint16_t TStderrMeldingVenster::ToonDialoog(const std::string& tekst, TMsgDlgType, TMsgDlgButtons, std::int32_t) {
    std::cerr << tekst << '\n';
    return mrNone;
}

void TStderrMeldingVenster::ToonBericht(const std::string& tekst) { std::cerr << tekst << '\n'; }

}  // namespace tolvane
