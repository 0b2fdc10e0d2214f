#include "calc/mst.h"

namespace tolvane {}  // namespace tolvane
