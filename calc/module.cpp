/*
 * Ties a calculation module to the context of a run, raising an error when it is used before that,
 * and compares a kept copy of some input fields with the current input.
 */
#include "calc/module.h"

#include <cstring>
#include <string>

#include "model/error.h"

namespace tolvane {

void TRekenModule::SetRekenObject(TRekenContext& ctx) { ctx_ = &ctx; }

bool TTijdelijkeInvoer::Zelfde(const TRekenInvoer& in) const {
    // Compares bytes, not values: 0.0 and -0.0 differ, while identical NaN bits count as equal.
    const auto zelfde = [](const arr6& a, const arr6& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    return zelfde(PcBodemNatuur, in.PcBodemNatuur) && zelfde(PcBodemGraspr, in.PcBodemGraspr) &&
           zelfde(PcBodemMais, in.PcBodemMais) && zelfde(PcBodemAkker, in.PcBodemAkker) &&
           EigenGrasopname == in.Param_Gras.jnOpg;
}

// Must copy the same fields that Zelfde compares, or a change could go unnoticed.
void TTijdelijkeInvoer::Neem(const TRekenInvoer& in) {
    PcBodemNatuur = in.PcBodemNatuur;
    PcBodemGraspr = in.PcBodemGraspr;
    PcBodemMais = in.PcBodemMais;
    PcBodemAkker = in.PcBodemAkker;
    EigenGrasopname = in.Param_Gras.jnOpg;
}

TRekenContext& TRekenModule::Ctx() const {
    if (!ctx_) throw EFout(std::string(naam_) + ": geen rekenobject gezet");
    return *ctx_;
}

}  // namespace tolvane
