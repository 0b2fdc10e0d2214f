#include "tools/summary.h"

namespace tolvane::tool {

void SamenvattingMest(const TRekenInvoer&, const TRekenUitvoer&, const TReken&) {}

}  // namespace tolvane::tool
