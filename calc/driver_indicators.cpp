#include "calc/driver.h"

namespace tolvane {

void TReken::ExcretieTotalen() {}

}  // namespace tolvane
