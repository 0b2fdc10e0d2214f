#include "calc/driver.h"

namespace tolvane {

void TReken::KringloopBalansen() {}

}  // namespace tolvane
