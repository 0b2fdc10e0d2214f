#include "calc/bea.h"

namespace tolvane {

void TReken_BEA::VulRekenUitvoer() {}

}  // namespace tolvane
