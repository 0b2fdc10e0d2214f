#include "calc/driver.h"

namespace tolvane {

void TReken::Referentiegroep() {
    const TRekenInvoer& in = Ctx().Invoer;
    referentie_ = in.jnRekenKringloop && !in.isHistorie && !in.isMestCheck;
}

}  // namespace tolvane
