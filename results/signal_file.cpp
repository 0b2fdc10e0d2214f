#include "results/signal_file.h"

namespace tolvane {}  // namespace tolvane
