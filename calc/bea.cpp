/*
 * Clears the stored results for each new run; calculating and publishing change nothing.
 */
#include "calc/bea.h"

namespace tolvane {

void TReken_BEA::SetRekenObject(TRekenContext& ctx) {
    TRekenModule::SetRekenObject(ctx);
    v_ = TBEAVelden{};
}

void TReken_BEA::BerekenModule() {}

void TReken_BEA::VulRekenUitvoer() {}

}  // namespace tolvane
