#include "calc/driver.h"

namespace tolvane {

// The farm balance's ammonia loss per hectare; zero until the farm balance is built.
float TReken::BalansMinBalansVerl(Temverl) { return 0; }

}  // namespace tolvane
