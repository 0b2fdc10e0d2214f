#pragma once
// The screening: key figures of a calculated full-cycle farm-year, looked up by name in the
// dump's name=value list, held against the reference ranges of the norm store. Every figure
// outside its range is a finding.

#include <functional>
#include <string>
#include <vector>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/messages.h"
#include "model/screen_input.h"
#include "norms/norm_store.h"
#include "results/dump.h"

namespace tolvane {

// One finding, its six texts in the order the list dialog, report and document show them.
struct TScreening {
    std::string FScreen_oms;   // description (Crit)
    std::string FScreen_eenh;  // unit
    std::string FScreen_min;   // lower limit as stored; empty when none
    std::string FScreen_max;   // upper limit as stored; empty when none
    std::string FScreen_val;   // the value with the row's number of decimals
    std::string FScreen_res;   // "Laag", "Hoog" or "Afwezig"
    bool operator==(const TScreening&) const = default;
};
using TScreeningLijst = std::vector<TScreening>;

// Where the screening takes the name=value list from (the dump writer's list target).
using TScreeningBron = std::function<std::vector<std::string>()>;

// Clears `lijst`, then screens the farm-year when it is the current year of a full-cycle run
// with screening chosen and no manure check; sets UitslagScreening to the number of findings.
// True when the screening ran to its end. A failure inside is reported through MeldingMetLijst
// as "Error - screening mislukt: " and the cause, leaves the list empty and the count 0, and
// gives false, so no caller reports a clean farm after it.
// With `teksten`, the dump's texts made for the list are kept there for the output document,
// made as the writer of `variant` makes them (the document's; the screening's names are the
// same in every variant).
bool VulScreening(TScreeningLijst& lijst, const TSchermInvoer& scherm, const TRekenInvoer& invoer,
                  TRekenUitvoer& uitvoer, const TNormen& normen, const std::string& versie, TMeldingen* meldingen,
                  TDumpTeksten* teksten = nullptr, TDumpVariant variant = TDumpVariant::Programma);
// The same with the list taken from `bron` in place of the dump writer.
bool VulScreening(TScreeningLijst& lijst, const TSchermInvoer& scherm, const TRekenInvoer& invoer,
                  TRekenUitvoer& uitvoer, const TNormen& normen, const TScreeningBron& bron, TMeldingen* meldingen);

// Screens the entries of a name=value list against the reference rows: the findings in slot
// order. A name no entry has is reported as "Error - onbekende screeningsvariabele: <name>".
TScreeningLijst ScreenWaarden(const ArrScreening& rijen, const std::vector<std::string>& waarden,
                              TMeldingen* meldingen);

}  // namespace tolvane
