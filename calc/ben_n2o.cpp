#include "calc/ben.h"

namespace tolvane {}  // namespace tolvane
