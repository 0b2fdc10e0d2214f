#include "desktop/batch_menu.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include "desktop/window_view.h"
#include "model/messages.h"

namespace tolvane {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::optional<std::string> Gekozen(const QString& pad) {
    if (pad.isEmpty()) return std::nullopt;
    return pad.toStdString();
}

}  // namespace

TBatchMenu::TBatchMenu(QWidget* ouder, THoofdvenster& venster, TBestandCommandos& commandos, TNormen& normen)
    : ouder_(ouder), venster_(venster), exports_(std::make_unique<TExportCommandos>(venster, commandos, normen, *this)),
      automaat_(std::make_unique<TAutomaat>(venster, commandos, *exports_, normen)),
      montecarlo_(std::make_unique<TFrmMonteCarlo>(venster, commandos, *exports_, normen)) {
    automaat_->VerwerkBerichten = montecarlo_->VerwerkBerichten = [] { QApplication::processEvents(); };
    TControlModel& m = venster.Model();
    if (m.Zoek("MitAutomat")) m.ZetHandler("MitAutomat", [this] { MitAutomatClick(); });
    if (m.Zoek("MitMonteCarlo")) m.ZetHandler("MitMonteCarlo", [this] { MitMonteCarloClick(); });
}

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

void TBatchMenu::MitAutomatClick() {
    TAutomaat& a = *automaat_;
    a.FormShow();
    const QString map = QFileDialog::getExistingDirectory(
        ouder_, a.MultiType() == TMultiType::multi_dir_tvn ? "Kies directory met tvn-bestanden" : "Kies directory met xml-bestanden");
    if (map.isEmpty()) return;
    TVensterWeergave::Veilig([&] {
        a.KiesMap(map.toStdString());
        a.ChkXml = QMessageBox::question(ouder_, "Verwerken multi-invoerbestand",
                                         Q(a.LblBestandIn + "\n\nOok de XML-uitvoer per bedrijf maken?")) ==
                   QMessageBox::Yes;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct THerstel {
            ~THerstel() { QApplication::restoreOverrideCursor(); }
        } herstel;
        a.BtnVerwerkenClick();
    });
}

void TBatchMenu::MitMonteCarloClick() {
    TFrmMonteCarlo& d = *montecarlo_;
    d.BtnStartFactorenClick();
    const QString fac = QFileDialog::getOpenFileName(ouder_, "Kies een inv-bestand", QString(), "fac-bestanden (*.fac)");
    if (fac.isEmpty()) return;
    const QString map = QFileDialog::getExistingDirectory(ouder_, "Kies directory met tvn-bestanden");
    if (map.isEmpty()) return;
    TVensterWeergave::Veilig([&] {
        d.LeesFactoren(fac.toStdString());
        d.KiesMap(map.toStdString());
        if (!d.VerwerkenAan) {
            ToonMelding(d.LblFactorenFile + "\n" + d.LblBestandenDir, mtInformation, mbOK);
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct THerstel {
            ~THerstel() { QApplication::restoreOverrideCursor(); }
        } herstel;
        d.BtnVerwerkenClick();
        ToonMelding(d.LblMeldingen, mtInformation, mbOK);
    });
}

}  // namespace tolvane
