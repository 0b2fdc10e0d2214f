#pragma once
// How the flat fields of a plan's screen input meet the controls of the main window: one table,
// walked by the loading (record to window) and by the reading (window to record). Grids, the
// side branches found by tag and the navigator rows have their own writers and readers.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/field_table.h"
#include "model/screen_input.h"

namespace tolvane {

class THoofdvenster;

// How a value reaches its control. spinN rounds to N decimals and clamps to the control's
// limits with a message, visible controls only; spinPosN sets only values above 0, hidden
// controls too (spinPos unrounded and unclamped); tekstZ a visible edit's text, tekst any
// edit's; getal0 / getal2 the number as "0" / "0.00" text; vink a visible check box; radio the
// pair (control for true, partner for false); radioAan only the control for true, when true;
// keuze a combo box at the value minus 1.
enum class TZet : std::uint8_t {
    spin0, spin1, spin2, spin3, spinPos1, spinPos2, spinPos, tekstZ, tekst, getal0, getal2, vink, radio, radioAan,
    keuze, geen
};
// How a value is read back: spin the value of a visible, non-empty spin edit (else 0); spinAlle
// whether visible or not; num the text as a number; tekst the text; chk ticked; idx1 the
// combo's index + 1; geen not read.
enum class TLees : std::uint8_t { spin, spinAlle, num, tekst, chk, idx1, geen };

// Conditions of one direction: on the window's edition, and on the record (loading: the record
// loaded; reading: what has been read so far) or on the window's state.
using TBindVoorwaarde = bool (*)(const THoofdvenster&, const TSchermInvoer&);

struct TBinding {
    std::string veld;     // a path in the record: "Melk_LevFabriek.KgMelk", "UbnNummer[2]"
    std::string control;  // the control; for a radio pair the button that means true
    TZet zet;
    TLees lees;
    TBindVoorwaarde laden = nullptr;  // null: always
    TBindVoorwaarde lezen = nullptr;
    bool event = true;                // the control's handler runs after loading
    std::string partner;              // radio: the button that means false
    // A value loaded that is derived from the record rather than the field itself.
    float (*afgeleid)(const TSchermInvoer&) = nullptr;
    // Set whatever the control shows, without its handler: a field the form of this plan does
    // not show is held by its control, so that reading the window gives the plan's value back.
    bool verborgen = false;
};

// The table, in loading order.
const std::vector<TBinding>& SchermBindingen();

// Where a field path lies in the record and what it holds; raises EFout for an unknown path.
struct TSchermVeldPlek {
    std::size_t plek = 0;
    TVeldSoort soort = TVeldSoort::Single;
};
TSchermVeldPlek ZoekSchermVeld(const std::string& pad);

// The day of the year (1..366) of a navigator date cell "dd-mm" (a year behind it is not read)
// in the plan's year; 0 when the cell names no day of that year.
int DagVanJaar(const std::string& tekst, int jaar);

}  // namespace tolvane
