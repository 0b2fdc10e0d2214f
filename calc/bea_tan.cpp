#include "calc/bea.h"

namespace tolvane {}  // namespace tolvane
