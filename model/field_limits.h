#pragma once
// The range each numeric field of the input sheets takes, by the name of its spin edit: the
// window holds what is typed to it, and the input checks hold a document's value to the same
// range, so that what a batch passes is what the window would take.

#include <span>
#include <string_view>

namespace tolvane {

// Spin edits by name (separated by blanks) with their minimum, maximum and decimals.
struct TVeldGrenzen {
    const char* namen;
    double min, max;
    int decimalen;
};

std::span<const TVeldGrenzen> VeldGrenzen();

// The row that names spin edit `naam`; nullptr when the table has none.
const TVeldGrenzen* VeldGrenzenVan(std::string_view naam);

}  // namespace tolvane
