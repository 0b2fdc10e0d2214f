/*
 * Output steps of VulRekenUitvoer with empty bodies; they publish nothing.
 */
#include "calc/zuz.h"

namespace tolvane {

void TReken_ZUZ::VulExcretieUitvoer(TPublicatie&) {}
void TReken_ZUZ::VulExcretiePerMelkUitvoer(TPublicatie&) {}
void TReken_ZUZ::VulExcretieDetailUitvoer(TPublicatie&) {}

}  // namespace tolvane
