#include "calc/zuz.h"

namespace tolvane {}  // namespace tolvane
