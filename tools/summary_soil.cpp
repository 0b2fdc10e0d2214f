#include "tools/summary.h"

namespace tolvane::tool {

void SamenvattingBodem(const TRekenInvoer&, const TRekenUitvoer&, const TReken&) {}

}  // namespace tolvane::tool
