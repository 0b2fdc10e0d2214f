/*
 * Starts each run with empty results; the calculating and publishing steps do nothing.
 */
#include "calc/ben.h"

namespace tolvane {

void TReken_BEN::SetRekenObject(TRekenContext& ctx) {
    TRekenModule::SetRekenObject(ctx);
    v_ = TBENVelden{};
}

void TReken_BEN::BerekenModule() {}

void TReken_BEN::VulRekenUitvoer() {}

}  // namespace tolvane
