#include "calc/module.h"

#include <string>

#include "model/error.h"

namespace tolvane {

void TRekenModule::SetRekenObject(TRekenContext& ctx) { ctx_ = &ctx; }

TRekenContext& TRekenModule::Ctx() const {
    if (!ctx_) throw EFout(std::string(naam_) + ": geen rekenobject gezet");
    return *ctx_;
}

}  // namespace tolvane
