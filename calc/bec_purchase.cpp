/*
 * Answers 0 for purchase CO2 and for the acid and lye quantities, without reading the input or any
 * norm.
 */
#include "calc/bec.h"

namespace tolvane {

float TReken_BEC::CO2_Aan_Alloc(Tco2aan, Tco2cat, bool) const { return 0; }
float TReken_BEC::CO2_Aan(Tco2aan) const { return 0; }
float TReken_BEC::ZuurLuchtwasser() const { return 0; }
float TReken_BEC::ZuurStrippen_Zwavel() const { return 0; }
float TReken_BEC::ZuurStrippen_Salpeter() const { return 0; }
float TReken_BEC::LoogStrippen() const { return 0; }

}  // namespace tolvane
