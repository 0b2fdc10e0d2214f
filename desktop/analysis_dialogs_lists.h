#pragma once
// The signal list and screening list (modeless) and the manure-check and separation-check
// dialogs (modal) on screen: thin Qt views over the headless models of sheets/, wired to the
// window's buttons and menu items.

#include <functional>
#include <memory>
#include <string>

#include "sheets/commands/check_dialogs.h"
#include "sheets/commands/signal_list_dialog.h"

class QWidget;

namespace tolvane {

class TNormen;
class TRekenDiensten;
class TSignaalDialoog;
class TScreeningDialoog;
class TCheckMestVenster;
class TCheckScheidenVenster;

class TAnalyseLijsten {
public:
    // Registers the window's signal and screening buttons and the two check menu items, and
    // hooks the signal list to every calculation of `reken` (when given). Everything given must
    // outlive it.
    TAnalyseLijsten(QWidget* ouder, THoofdvenster& venster, TExportCommandos& exports, TRekenDiensten* reken);
    ~TAnalyseLijsten();
    TAnalyseLijsten(const TAnalyseLijsten&) = delete;
    TAnalyseLijsten& operator=(const TAnalyseLijsten&) = delete;

    TSignaalVensters& Vensters() { return vensters_; }

    // Each dialog opened on the window's current plan (its signals and screening as its run
    // makes them, the screening box ticked) and written as MAP/dialoog_*.png instead of shown;
    // the paths are printed. 0 when all four were written.
    int Afdrukken(const std::string& document, TNormen& normen, const std::string& map);

private:
    THoofdvenster& venster_;
    TExportCommandos& exports_;
    TRekenDiensten* reken_;
    TSignaalVensters vensters_;
    TCheckMestDialoog checkMest_;
    TCheckScheidenDialoog checkScheiden_;
    TSignaalDialoog* signalen_;
    TScreeningDialoog* screening_;
    TCheckMestVenster* mestVenster_;
    TCheckScheidenVenster* scheidenVenster_;
};

}  // namespace tolvane
