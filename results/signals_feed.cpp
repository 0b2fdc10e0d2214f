// Input rules of category 3: the feed entries.
#include "results/signals.h"

namespace tolvane {

void SignalenVoerpartijen(const TSignaalBron&) {}

}  // namespace tolvane
