/*
 * The peat, mineralisation and field getters return 0 for every source, category and flag they are
 * given.
 */
#include "calc/bec.h"

namespace tolvane {

float TReken_BEC::CH4_Veen(Tch4veen) const { return 0; }
float TReken_BEC::CO2_Veen(Tco2veen) const { return 0; }
float TReken_BEC::CO2_Miner(Tco2miner) const { return 0; }
float TReken_BEC::CO2_Veld_Alloc(Tco2veld, Tco2cat, bool) const { return 0; }
float TReken_BEC::CO2_Veld(Tco2veld) const { return 0; }

}  // namespace tolvane
