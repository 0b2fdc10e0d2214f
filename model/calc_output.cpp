#include "model/calc_output.h"

namespace tolvane {

TRekenUitvoer::TRekenUitvoer() = default;
TRekenUitvoer::TRekenUitvoer(const TRekenUitvoer&) = default;
TRekenUitvoer& TRekenUitvoer::operator=(const TRekenUitvoer&) = default;
TRekenUitvoer::~TRekenUitvoer() = default;
bool TRekenUitvoer::operator==(const TRekenUitvoer&) const = default;

void TRekenUitvoer::NulStellingRekenUitvoer() {
    // Assigning the empty object resets every field, array element and sub-record alike, so
    // no result of a previous farm can survive a reset.
    static const TRekenUitvoer leeg;
    *this = leeg;
}

}  // namespace tolvane
