#pragma once
// The internals of mst.h: what the module keeps for speed. Included by the group's own sources
// alone (scripts/check_layers.py holds that), so a change here rebuilds this group and nothing
// else.

#include <cstdint>

#include "calc/manure/mst.h"

namespace tolvane {

// The fertilisation per hectare the getters keep while the run's module results stand: asked
// for the same land, nutrient and source over a thousand times in a run. By land (nature,
// productive grassland, maize, arable), nutrient ("HOEV", "N", "TAN", "P2O5", "P") and source; a
// generation number empties the table at once.
struct TMSTGeheugen {
    using TWaarde = TBewaardGetal<std::uint32_t>;  // kept under a generation
    TWaarde Bemest[4][5][AantalLeden<Tbemesten>()];
    std::uint32_t Gen = 1;
    bool Aan = false;
    TTijdelijkeInvoer Stand;

    void Wis();
};

}  // namespace tolvane
