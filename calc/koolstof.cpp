#include "calc/koolstof.h"

namespace tolvane {}  // namespace tolvane
