// The input checks of the slurry store whose methane is oxidised: the figures the storage
// simulation works with must describe a store it can simulate, so that a farm is refused here,
// with the field and the rule, and never lost in the calculation.

#include <cmath>
#include <string>

#include "input/input_checks.h"
#include "model/code_tables.h"
#include "model/encoding.h"
#include "model/numbers.h"
#include "model/screen_input.h"

namespace tolvane {

void BevindingenMestopslag(const TSchermInvoer& si, std::string& bevindingen) {
    if (!si.MethOxi_Aanwezig) return;
    const auto meld = [&](const std::string& tekst) { bevindingen += tekst + '\n'; };
    // Its kind is held to the kinds of a device by the table of ranges (model/field_ranges.h).
    // Numbers without order, or beyond the window's range, that table names too.
    const float zak = si.MethOxi_Opslag, opslag = si.CapMestopslag;
    if (!std::isfinite(zak) || !std::isfinite(opslag)) return;
    if (!(zak > 0))
        meld("Inhoud mestzak voor methaanoxidatie (m3) moet groter zijn dan 0 als er methaanoxidatie aanwezig is "
             "(opgegeven: " + FormatMeldingGetal(zak) + ").");
    // The bag is part of the store: the rest of the store is what it holds besides the bag.
    else if (opslag < zak)
        meld("Capaciteit mestopslag (m3) kan niet kleiner zijn dan de inhoud van de mestzak voor methaanoxidatie "
             "(opgegeven: " + FormatMeldingGetal(opslag) + ", mestzak: " + FormatMeldingGetal(zak) + ").");
}

}  // namespace tolvane
