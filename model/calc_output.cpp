#include "model/calc_output.h"

#include <memory>
#include <type_traits>

namespace tolvane {

TRekenUitvoer::TRekenUitvoer() noexcept = default;
TRekenUitvoer::TRekenUitvoer(const TRekenUitvoer&) = default;
TRekenUitvoer& TRekenUitvoer::operator=(const TRekenUitvoer&) = default;
TRekenUitvoer::~TRekenUitvoer() = default;
bool TRekenUitvoer::operator==(const TRekenUitvoer&) const = default;

void TRekenUitvoer::NulStellingRekenUitvoer() {
    // A new object in the same place resets every field, array element and sub-record alike, so
    // no result of a previous farm can survive a reset; assigning a kept empty object read and
    // wrote the whole object text by text.
    static_assert(std::is_nothrow_default_constructible_v<TRekenUitvoer>);
    std::destroy_at(this);
    std::construct_at(this);
}

}  // namespace tolvane
