/*
 * The balance, footprint totals and supply getter return 0 independently of one another.
 */
#include "calc/bec.h"

namespace tolvane {

float TReken_BEC::EOS_Saldo(char, char) const { return 0; }
float TReken_BEC::CFP_Tot_OnFarm() const { return 0; }
float TReken_BEC::CFP_Tot_OffFarm() const { return 0; }
float TReken_BEC::AanvoerOS(char, char, Torgstof, bool) const { return 0; }

}  // namespace tolvane
