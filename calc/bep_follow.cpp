#include "calc/bep.h"

namespace tolvane {}  // namespace tolvane
