/*
 * Holds four manure processing steps with empty bodies, so their TMestWerk argument stays
 * unchanged.
 */
#include "calc/mst.h"

namespace tolvane {

void TReken_MST::Uitvoeren_PrimairScheiden(TMestWerk&) {}
void TReken_MST::Uitvoeren_MestVergisten(TMestWerk&) {}
void TReken_MST::Uitvoeren_MestScheiden(TMestWerk&) {}
void TReken_MST::Uitvoeren_MestStrippen(TMestWerk&) {}

}  // namespace tolvane
