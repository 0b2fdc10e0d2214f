#include "calc/bec.h"

namespace tolvane {

void TReken_BEC::SetRekenObject(TRekenContext& ctx) {
    TRekenModule::SetRekenObject(ctx);
    v_ = TBECVelden{};
}

void TReken_BEC::BerekenModule() {}

void TReken_BEC::VulRekenUitvoer() {}

}  // namespace tolvane
