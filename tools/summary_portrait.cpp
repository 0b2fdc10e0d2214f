#include "tools/summary.h"

namespace tolvane::tool {

void SamenvattingPortret(const TRekenInvoer&, const TRekenUitvoer&, const TReken&) {}

}  // namespace tolvane::tool
