#include "model/calc_output.h"

#include <memory>
#include <type_traits>

#include "model/kept_blocks.h"

namespace tolvane {

TRekenUitvoer::TRekenUitvoer() noexcept = default;
TRekenUitvoer::TRekenUitvoer(const TRekenUitvoer&) = default;
TRekenUitvoer& TRekenUitvoer::operator=(const TRekenUitvoer&) = default;
TRekenUitvoer::~TRekenUitvoer() = default;
bool TRekenUitvoer::operator==(const TRekenUitvoer&) const = default;

namespace {
constinit TBewaardeBlokken gUitvoerBlokken(sizeof(TRekenUitvoer));
}  // namespace

void* TRekenUitvoer::operator new(std::size_t n) { return gUitvoerBlokken.Neem(n); }
void TRekenUitvoer::operator delete(void* p, std::size_t n) noexcept { gUitvoerBlokken.Geef(p, n); }

void TRekenUitvoer::NulStellingRekenUitvoer() {
    // A new object in the same place resets every field, array element and sub-record alike, so
    // no result of a previous farm can survive a reset; assigning a kept empty object read and
    // wrote the whole object text by text.
    static_assert(std::is_nothrow_default_constructible_v<TRekenUitvoer>);
    std::destroy_at(this);
    std::construct_at(this);
}

}  // namespace tolvane
