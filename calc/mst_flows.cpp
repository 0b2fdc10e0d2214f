#include "calc/mst.h"

namespace tolvane {

void TReken_MST::BerekenMeststromen() {}

}  // namespace tolvane
