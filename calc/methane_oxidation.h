#pragma once
// The day-by-day simulation of a slurry store whose methane is oxidised by a flare or filter bag.

namespace tolvane {}  // namespace tolvane
