#include "calc/bec.h"

namespace tolvane {

void TReken_BEC::SchrijfResultaten() {}

}  // namespace tolvane
