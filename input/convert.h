#pragma once
// The conversion of a plan's screen input into its calculation input: one fixed sequence of
// steps over the whole record. The caller's record keeps what was typed: the feed step writes
// the computed contents of a batch into a copy of that batch only.

#include "input/calc_input.h"
#include "model/screen_input.h"

namespace tolvane {

class TNormen;

// Resets and fills the calculation input from the screen input; the norm store must be filled.
// First the store's regional records are made the plan's own (VulRegioNormen: read for its land
// and postcode, or emptied for a plan without them), and they stay so for the calculation of
// this input: calculate it before another plan is converted or read with the same store. Any
// failure raises EFout "Vullen van rekenobject is mislukt." LF and the cause; the calculation
// input is then only partly filled and must not be calculated.
void VulRekenObject(const TSchermInvoer& schermInvoer, TRekenInvoer& rekenInvoer, TNormen& normen);

// Splits the stall balance of the intensive livestock into slurry and solid manure by the
// stall norms of each category, scaled to the entered balance.
void VulIntensief(TRekenInvoer& rekenInvoer, const TNormen& normen);

}  // namespace tolvane
