/*
 * Builds the module with two helper objects it owns, clears its results for each run, calculates
 * carbon before methane oxidation, and leaves publishing to SchrijfResultaten.
 */
#include "calc/bec.h"

namespace tolvane {

TReken_BEC::TReken_BEC(TReken& reken)
    : TRekenModule(reken, "Reken_BEC"), FKoolstof(std::make_unique<TKoolstof>()),
      FMethaanOxidatie(std::make_unique<TMethaanOxidatie>()) {}

TReken_BEC::~TReken_BEC() = default;

void TReken_BEC::SetRekenObject(TRekenContext& ctx) {
    TRekenModule::SetRekenObject(ctx);
    v_ = TBECVelden{};
}

void TReken_BEC::BerekenModule() {
    BerekenKoolstof();
    BerekenMethaanOxidatie();
}

void TReken_BEC::VulRekenUitvoer() { SchrijfResultaten(); }

}  // namespace tolvane
