/*
 * One shared empty batch stands in for unwritten report positions, in reading and comparing.
 */
#include "model/records.h"

#include <utility>

namespace tolvane {

const RecVoorraadPartijRap& LegeRapPartij() {
    static const RecVoorraadPartijRap leeg;
    return leeg;
}

bool ZelfdeRapPartijen(std::span<const RecVoorraadPartijRap> a, std::span<const RecVoorraadPartijRap> b) {
    // Longer list first: for lengths 1 and 3 the loop then also checks the last two.
    if (a.size() < b.size()) std::swap(a, b);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != (i < b.size() ? b[i] : LegeRapPartij())) return false;
    return true;
}

}  // namespace tolvane
