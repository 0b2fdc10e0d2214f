// Input rules of categories 4 to 9: crops, manure, fertilisers, application and energy.
#include "results/signals.h"

namespace tolvane {

void SignalenTeeltTotEnergie(const TSignaalBron&, std::int32_t) {}

}  // namespace tolvane
