/*
 * Owns the export, batch and factor-set models and ties two of the window's menu items to the
 * dialogs that show them. The export model gets this object for its file choices and mail opening,
 * and the other two models work through that export model. Afdrukken drives the same dialogs
 * without a user: it prepares a work folder, clicks the run button from code and saves a picture
 * during the run.
 */
#include "desktop/batch_menu.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <cstdio>
#include <filesystem>

#include "desktop/batch_dialogs.h"
#include "desktop/qt_text.h"
#include "desktop/window_view.h"
#include "model/messages.h"

namespace tolvane {

namespace {

// Qt returns an empty path when the user cancels; callers get that as no value.
std::optional<std::string> Gekozen(const QString& pad) {
    if (pad.isEmpty()) return std::nullopt;
    return pad.toStdString();
}

}  // namespace

// exports_ must be built before the two models that refer to it. The declaration order in the
// class ensures this, and also that it is destroyed after them.
TBatchMenu::TBatchMenu(QWidget* ouder, THoofdvenster& venster, TBestandCommandos& commandos, TNormen& normen)
    : ouder_(ouder), venster_(venster), exports_(std::make_unique<TExportCommandos>(venster, commandos, normen, *this)),
      automaat_(std::make_unique<TAutomaat>(venster, commandos, *exports_, normen)),
      montecarlo_(std::make_unique<TFrmMonteCarlo>(venster, commandos, *exports_, normen)) {
    // Keeps the window responsive by default; a dialog replaces the callback for the length of its
    // run and puts it back.
    automaat_->VerwerkBerichten = montecarlo_->VerwerkBerichten = [] { QApplication::processEvents(); };
    TControlModel& m = venster.Model();
    // A handler is set only where Zoek finds the item in the window.
    if (m.Zoek("MitAutomat")) m.ZetHandler("MitAutomat", [this] { MitAutomatClick(); });
    if (m.Zoek("MitMonteCarlo")) m.ZetHandler("MitMonteCarlo", [this] { MitMonteCarloClick(); });
}

// The handlers hold this object's pointer and the window lives longer, so they are emptied here.
TBatchMenu::~TBatchMenu() {
    TControlModel& m = venster_.Model();
    for (const char* n : {"MitAutomat", "MitMonteCarlo"})
        if (m.Zoek(n)) m.ZetHandler(n, {});
}

std::optional<std::string> TBatchMenu::KiesDumpBestand() {
    // An existing table is chosen to append to: no question about overwriting it.
    return Gekozen(QFileDialog::getSaveFileName(ouder_, "Selecteer een bestaand Dump-bestand of maak een nieuw Dump-bestand",
                                                QString(), "dump-bestand (*.dmp1)", nullptr,
                                                QFileDialog::DontConfirmOverwrite));
}

std::optional<std::string> TBatchMenu::KiesStudiegroepBestand() {
    return Gekozen(QFileDialog::getSaveFileName(
        ouder_, "Selecteer een bestaand Studiegroep-bestand of maak een nieuw Studiegroep-bestand", QString(),
        "studiegroep-bestand (*.stg)", nullptr, QFileDialog::DontConfirmOverwrite));
}

bool TBatchMenu::OpenMail(const std::string& emlBestand) {
    // The desktop opens the message with the program the user chose for mail messages.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(emlBestand)));
}

int TBatchMenu::Afdrukken(const std::string& document, const std::string& map) {
    namespace fs = std::filesystem;
    // This folder is emptied on each call, so nothing worth keeping may stand in MAP/automaat.
    const fs::path werk = fs::path(map) / "automaat";
    std::error_code fout;
    fs::remove_all(werk, fout);
    fs::create_directories(werk);
    const std::string soort = fs::path(document).extension().string();
    // Only where the edition runs a folder of such documents (most run native files only).
    automaat_->FormShow();
    // With a single entry in RdgItems, an .xml document ends here with 0 and no pictures.
    if (soort != ".tvn" && automaat_->RdgItems.size() < 2) return 0;
    for (const char* boer : {"bedrijf_a", "bedrijf_b"}) fs::copy_file(document, werk / (boer + soort), fout);
    int rc = 0;
    // Runs after each farm but saves only once per dialog. gedaan is set before saving, so a
    // failed write is reported once and not tried again at the second farm.
    auto grijp = [&](QDialog& d, const char* naam, bool& gedaan) {
        if (gedaan) return;
        gedaan = true;
        const std::string pad = (fs::path(map) / naam).string();
        if (!d.grab().save(Q(pad), "PNG")) {
            std::fprintf(stderr, "tolvane: kan %s niet schrijven\n", pad.c_str());
            rc = 1;
            return;
        }
        std::printf("%s\n", pad.c_str());
    };
    {
        TAutomaatDialoog d(*automaat_, ouder_);
        // show returns at once, unlike exec, so the code below can work the dialog itself.
        d.show();
        bool gedaan = false;
        d.TijdensRun = [&] { grijp(d, "dialoog_automaat.png", gedaan); };
        // An .xml document takes entry 0; a .tvn document takes entry 1 when there are two entries
        // and entry 0 when there is one.
        automaat_->RdgBestanden = soort == ".tvn" && automaat_->RdgItems.size() > 1 ? 1 : 0;
        automaat_->RdgBestandenClick();
        automaat_->KiesMap(werk.string());
        automaat_->ChkXml = true;
        // Drops the text for this run only; it is cleared below so that a later run from the menu
        // does not inherit it.
        automaat_->Eindmelding = [](const std::string&) {};
        // The calls above went straight to the model. Without this refresh the run button could
        // still be disabled, and click does nothing on a disabled button.
        d.Ververs();
        // Found by its caption, which must equal the text in the dialog. click returns when the
        // run has ended.
        for (QPushButton* k : d.findChildren<QPushButton*>())
            if (k->text() == "Verwerk bedrijven") k->click();
        automaat_->Eindmelding = nullptr;
        if (!gedaan) rc = 1;
    }
    if (soort == ".xml") {
        // Builds a tab-separated table: a heading line, then per set its name and 30 fields of 1
        // (veld 2 to 31), 31 columns in all.
        std::string fac = "ID\n";
        for (const char* id : {"basis", "variant"}) {
            fac += id;
            for (int veld = 2; veld <= 31; ++veld) fac += "\t1";
            fac += "\n";
        }
        std::FILE* f = std::fopen((werk / "sets.fac").string().c_str(), "wb");
        if (f) std::fputs(fac.c_str(), f), std::fclose(f);
        TFactorDialoog d(*montecarlo_, ouder_);
        d.show();
        bool gedaan = false;
        d.TijdensRun = [&] { grijp(d, "dialoog_factoren.png", gedaan); };
        montecarlo_->LeesFactoren((werk / "sets.fac").string());
        montecarlo_->BtnStartMonteCarloClick();
        montecarlo_->KiesMap(werk.string());
        d.Ververs();
        for (QPushButton* k : d.findChildren<QPushButton*>())
            if (k->text() == "Verwerk bedrijven") k->click();
        // No picture means that no farm was finished, which counts as a failure.
        if (!gedaan) rc = 1;
    }
    return rc;
}

// The dialog lives for one showing; the model in automaat_ stays between showings.
void TBatchMenu::MitAutomatClick() {
    TAutomaatDialoog dialoog(*automaat_, ouder_);
    dialoog.exec();
}

void TBatchMenu::MitMonteCarloClick() {
    TFactorDialoog dialoog(*montecarlo_, ouder_);
    dialoog.exec();
}

}  // namespace tolvane
