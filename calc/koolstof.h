#pragma once
// The five-pool monthly soil-carbon model and the decomposition of organic soils.

namespace tolvane {}  // namespace tolvane
