#pragma once
// The conversion of a plan's screen input into its calculation input: one fixed sequence of
// steps over the whole record. The caller's record keeps what was typed: the feed step writes
// the computed contents of a batch into a copy of that batch only.

#include "input/calc_input.h"
#include "model/screen_input.h"

namespace tolvane {

class TNormen;

// Resets and fills the calculation input from the screen input; the norm store must be filled
// and hold the regional records of the plan's postcode. Any failure raises EFout
// "Vullen van rekenobject is mislukt." LF and the cause; the calculation input is then only
// partly filled and must not be calculated.
void VulRekenObject(const TSchermInvoer& schermInvoer, TRekenInvoer& rekenInvoer, const TNormen& normen);

// Splits the stall balance of the intensive livestock into slurry and solid manure by the
// stall norms of each category, scaled to the entered balance.
void VulIntensief(TRekenInvoer& rekenInvoer, const TNormen& normen);

}  // namespace tolvane
