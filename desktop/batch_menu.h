#pragma once
// The window's export, batch, factor-set and mail commands on screen: the model's commands of
// sheets/ with Qt's file dialogs, and a prepared mail message handed to the desktop's mail
// program as a file (no shell, no command line built from its contents).

#include <memory>

#include "sheets/commands/batch_run.h"
#include "sheets/commands/exports.h"
#include "sheets/commands/factor_run.h"

class QWidget;

namespace tolvane {

class TBatchMenu : public IExportDialogen {
public:
    // Registers the handlers of the menu items and buttons; everything given must outlive it.
    TBatchMenu(QWidget* ouder, THoofdvenster& venster, TBestandCommandos& commandos, TNormen& normen);
    ~TBatchMenu() override;

    std::optional<std::string> KiesDumpBestand() override;
    std::optional<std::string> KiesStudiegroepBestand() override;
    bool OpenMail(const std::string& emlBestand) override;

    TExportCommandos& Exports() { return *exports_; }
    TAutomaat& Automaat() { return *automaat_; }
    // The batch and factor-set dialogs during a run, as MAP/dialoog_automaat.png and
    // MAP/dialoog_factoren.png: two copies of the document (one farm done, one to go) in
    // MAP/automaat, the factor-set run over two sets of factor 1; nothing in an edition whose
    // batch does not take the document's kind. 0 when what was run was written.
    int Afdrukken(const std::string& document, const std::string& map);

private:
    void MitAutomatClick();
    void MitMonteCarloClick();
    QWidget* ouder_;
    THoofdvenster& venster_;
    std::unique_ptr<TExportCommandos> exports_;
    std::unique_ptr<TAutomaat> automaat_;
    std::unique_ptr<TFrmMonteCarlo> montecarlo_;
};

}  // namespace tolvane
