/*
 * Both getters ignore their arguments and answer a constant 0.
 */
#include "calc/bec.h"

namespace tolvane {

float TReken_BEC::CO2_Ene_Alloc(Tco2ene, Tco2cat, bool) const { return 0; }
float TReken_BEC::CO2_Ene(Tco2ene, bool) const { return 0; }

}  // namespace tolvane
