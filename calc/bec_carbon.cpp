/*
 * Holds the two steps BerekenModule calls; both leave all state unchanged.
 */
#include "calc/bec.h"

namespace tolvane {

void TReken_BEC::BerekenKoolstof() {}
void TReken_BEC::BerekenMethaanOxidatie() {}

}  // namespace tolvane
