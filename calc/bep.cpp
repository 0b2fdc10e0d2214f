/*
 * Resets its results when given a run context; later steps leave them untouched.
 */
#include "calc/bep.h"

namespace tolvane {

void TReken_BEP::SetRekenObject(TRekenContext& ctx) {
    TRekenModule::SetRekenObject(ctx);
    v_ = TBEPVelden{};
}

void TReken_BEP::BerekenModule() {}

void TReken_BEP::VulRekenUitvoer() {}

}  // namespace tolvane
