#include "calc/module.h"

#include <cstring>
#include <string>

#include "model/error.h"

namespace tolvane {

void TRekenModule::SetRekenObject(TRekenContext& ctx) { ctx_ = &ctx; }

bool TTijdelijkeInvoer::Gelijk(const TRekenInvoer& in) {
    const auto zelfde = [](const arr6& a, const arr6& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    if (zelfde(PcBodemNatuur, in.PcBodemNatuur) && zelfde(PcBodemGraspr, in.PcBodemGraspr) &&
        zelfde(PcBodemMais, in.PcBodemMais) && zelfde(PcBodemAkker, in.PcBodemAkker) &&
        EigenGrasopname == in.Param_Gras.jnOpg)
        return true;
    PcBodemNatuur = in.PcBodemNatuur;
    PcBodemGraspr = in.PcBodemGraspr;
    PcBodemMais = in.PcBodemMais;
    PcBodemAkker = in.PcBodemAkker;
    EigenGrasopname = in.Param_Gras.jnOpg;
    return false;
}

TRekenContext& TRekenModule::Ctx() const {
    if (!ctx_) throw EFout(std::string(naam_) + ": geen rekenobject gezet");
    return *ctx_;
}

}  // namespace tolvane
