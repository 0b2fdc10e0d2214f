/*
 * Organic matter getters for two animal groups, followed by methane and CO2 getters. Each returns
 * 0 without checking its enum argument, so an invalid kind raises nothing here and also gives 0.
 */
#include "calc/bec.h"

namespace tolvane {

float TReken_BEC::OS_Mest_Melkvee(TdvwSoort) const { return 0; }
float TReken_BEC::OS_Vorest_Melkvee(TdvwSoort) const { return 0; }
float TReken_BEC::OS_Strooi_Melkvee(TdvwSoort) const { return 0; }
float TReken_BEC::OS_Mest_Ovgraas(TdvwSoort) const { return 0; }
float TReken_BEC::OS_Vorest_Ovgraas(TdvwSoort) const { return 0; }
float TReken_BEC::OS_Strooi_Ovgraas(TdvwSoort) const { return 0; }
float TReken_BEC::CH4_Stop(Tch4stop) const { return 0; }
float TReken_BEC::CO2_Stop_Alloc(Tco2stop, Tco2cat, bool) const { return 0; }
float TReken_BEC::CH4_Weid(Tch4weid) const { return 0; }

}  // namespace tolvane
