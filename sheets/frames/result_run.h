#pragma once
// A document's current plan calculated as the window calculates it, with the history years the
// document holds, so that a tool and the offscreen window write the same result pages.

#include <memory>
#include <optional>
#include <string>

#include "calc/driver/history.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "sheets/frames/result_frame.h"

namespace tolvane {

class TNormen;

struct TBerekendPlan {
    std::string planNaam;
    TSchermInvoer scherm{};
    std::unique_ptr<TRekenInvoer> invoer = std::make_unique<TRekenInvoer>();
    std::unique_ptr<TRekenUitvoer> uitvoer = std::make_unique<TRekenUitvoer>();
    std::unique_ptr<THistorie> historie = std::make_unique<THistorie>();
    bool historieMislukt = false;  // a history year the plan has was refused or did not complete

    // The sources of the frames: the plan's year, program and edition.
    TFrameBron Bron(const TNormen& normen) const;
};

// The plans of an input document: XML, or the native file by its ".tvn", whose plans are read
// as written by the edition `release` of `programma`.
TPlanLijst LeesDocumentPlannen(const std::string& bestand, TNormen& normen, TRelease release, TProgramma programma);

// Reads an input document (XML, or the native file by its ".tvn") and runs its first current-year
// plan through the one farm-year run (report/farm_year_run.h) with the history years it holds or
// names, as `editie` (none: the family's full edition). EFout names the document when it holds
// no current plan or the plan does not complete, with the run's messages.
std::unique_ptr<TBerekendPlan> BerekenDocument(const std::string& bestand, TNormen& normen,
                                               std::optional<TRelease> editie = std::nullopt);

}  // namespace tolvane
