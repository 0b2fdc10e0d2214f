#include "calc/methane_oxidation.h"

namespace tolvane {}  // namespace tolvane
