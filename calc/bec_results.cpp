#include "calc/bec.h"

namespace tolvane {}  // namespace tolvane
