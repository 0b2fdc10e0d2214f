#include "tools/summary.h"

namespace tolvane::tool {

void SamenvattingBroeikas(const TRekenInvoer&, const TRekenUitvoer&, const TReken&) {}

}  // namespace tolvane::tool
