/*
 * Sorts pointers to a table's rows by name, then finds a row by binary search in that order.
 */
#include "model/field_table.h"

#include <algorithm>
#include <cstring>

namespace tolvane {

// Holds pointers, not copies, so the table's rows must outlive the index.
TVeldIndex::TVeldIndex(const TVeldTabel& tabel) {
    for (const TVeldRij& r : tabel.Rijen) opNaam_.push_back(&r);
    std::sort(opNaam_.begin(), opNaam_.end(),
              [](const TVeldRij* a, const TVeldRij* b) { return std::strcmp(a->Naam, b->Naam) < 0; });
}

const TVeldRij* TVeldIndex::Zoek(std::string_view naam) const {
    auto it = std::lower_bound(opNaam_.begin(), opNaam_.end(), naam,
                               [](const TVeldRij* r, std::string_view n) { return std::string_view(r->Naam) < n; });
    // The search stops at the first name not below `naam`, which may be another one.
    return it != opNaam_.end() && (*it)->Naam == naam ? *it : nullptr;
}

}  // namespace tolvane
