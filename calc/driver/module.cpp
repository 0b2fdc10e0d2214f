/*
 * Binds a module to its run's context and snapshots the input values that kept figures depend on.
 */
#include "calc/driver/module.h"

#include <cstring>
#include <string>

#include "model/error.h"

namespace tolvane {

// Unlike WisselContext, this does not call ContextGewisseld.
void TRekenModule::SetRekenObject(TRekenContext& ctx) { ctx_ = &ctx; }

// Copies exactly the five fields Zelfde compares, so the two must change together.
void TTijdelijkeInvoer::Neem(const TRekenInvoer& in) {
    PcBodemNatuur = in.PcBodemNatuur;
    PcBodemGraspr = in.PcBodemGraspr;
    PcBodemMais = in.PcBodemMais;
    PcBodemAkker = in.PcBodemAkker;
    EigenGrasopname = in.Param_Gras.jnOpg;
}

void TRekenModule::GeenRekenobject() const { throw EFout(std::string(naam_) + ": geen rekenobject gezet"); }

}  // namespace tolvane
