/*
 * Answers 0 for both reductions and both emission getters, whatever the argument, category or
 * flag.
 */
#include "calc/bec.h"

namespace tolvane {

float TReken_BEC::CH4_ReductieSil(float) const { return 0; }
float TReken_BEC::CH4_ReductieBov(float) const { return 0; }
float TReken_BEC::CH4_Pens(Tch4pens) const { return 0; }
float TReken_BEC::CO2_Pens_Alloc(Tco2pens, Tco2cat, bool) const { return 0; }

}  // namespace tolvane
