#include "results/signals.h"

namespace tolvane {}  // namespace tolvane
