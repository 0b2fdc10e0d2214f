#include "calc/driver.h"

namespace tolvane {}  // namespace tolvane
