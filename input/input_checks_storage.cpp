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
    // The kinds a device can be; "Geen" beside a device present is a contradiction.
    if (si.MethOxi_SoortNr != 1 && si.MethOxi_SoortNr != 2) {
        const bool bekend = si.MethOxi_SoortNr >= MethOxiNamen.Laag && si.MethOxi_SoortNr <= MethOxiNamen.Hoog;
        meld("Soort methaanoxidatie moet " + KleineLetters(std::string(MethOxiNamen[1])) + " of " +
             KleineLetters(std::string(MethOxiNamen[2])) + " zijn als er methaanoxidatie aanwezig is (opgegeven: " +
             (bekend ? std::string(MethOxiNamen[si.MethOxi_SoortNr]) : IntNaarTekst(si.MethOxi_SoortNr)) + ").");
    }
    const float zak = si.MethOxi_Opslag, opslag = si.CapMestopslag;
    const bool zakGeldig = std::isfinite(zak) && zak > 0;
    if (!std::isfinite(zak))
        meld("Inhoud mestzak voor methaanoxidatie (m3) is geen eindig getal.");
    else if (!zakGeldig)
        meld("Inhoud mestzak voor methaanoxidatie (m3) moet groter zijn dan 0 als er methaanoxidatie aanwezig is "
             "(opgegeven: " + FormatMeldingGetal(zak) + ").");
    // The bag is part of the store: the rest of the store is what it holds besides the bag.
    if (!std::isfinite(opslag))
        meld("Capaciteit mestopslag (m3) is geen eindig getal.");
    else if (zakGeldig && opslag < zak)
        meld("Capaciteit mestopslag (m3) kan niet kleiner zijn dan de inhoud van de mestzak voor methaanoxidatie "
             "(opgegeven: " + FormatMeldingGetal(opslag) + ", mestzak: " + FormatMeldingGetal(zak) + ").");
}

}  // namespace tolvane
