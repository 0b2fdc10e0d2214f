#include "calc/driver.h"

namespace tolvane {

void TReken::AmmoniakTabellen() {}

}  // namespace tolvane
