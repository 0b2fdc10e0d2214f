#include "calc/bec.h"

namespace tolvane {

float TReken_BEC::ProductieCMelk() const { return 0; }
float TReken_BEC::ProductieVlees(const std::string&) const { return 0; }
float TReken_BEC::EnergieMelk() const { return 0; }
float TReken_BEC::EnergieVlees_pKg(float) const { return 0; }
float TReken_BEC::EnergieVlees(const std::string&) const { return 0; }
float TReken_BEC::AllocatieFactorCMelk() const { return 0; }
float TReken_BEC::AllocatieFactorVlees() const { return 0; }

}  // namespace tolvane
