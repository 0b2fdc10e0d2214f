#include "tools/summary.h"

namespace tolvane::tool {

void SamenvattingBalansen(const TRekenInvoer&, const TRekenUitvoer&, const TReken&) {}

}  // namespace tolvane::tool
