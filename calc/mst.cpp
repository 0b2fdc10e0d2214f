/*
 * Resets the module's results to zero for each new context; nothing is calculated here.
 */
#include "calc/mst.h"

namespace tolvane {

void TReken_MST::SetRekenObject(TRekenContext& ctx) {
    TRekenModule::SetRekenObject(ctx);
    v_ = TMSTVelden{};
}

void TReken_MST::BerekenModule() {}

void TReken_MST::VulRekenUitvoer() {}

}  // namespace tolvane
