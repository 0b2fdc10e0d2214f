#pragma once
// The internals of ben.h: what the module keeps for speed. Included by the group's own sources
// alone (scripts/check_layers.py holds that), so a change here rebuilds this group and nothing
// else.

#include <cstdint>

#include "calc/nitrogen/ben.h"

namespace tolvane {

// The figures the getters keep while the run's module results stand: the soil balance and the
// gases are asked for the same land and term thousands of times in a run. By land (G, M, A,
// then B or T where a getter takes them), rotation (C, W, T) and term; one table for each of the
// last two states of the temporary input (the footprint's passes change the soil shares and put
// them back). A generation number empties a table at once.
struct TBENGeheugen {
    using TWaarde = TBewaardGetal<std::uint32_t>;  // kept under a generation
    struct TTabel {
        TWaarde Aanvoer[4][3][AantalLeden<Taanvoer>()];
        TWaarde Afvoer[4][3][AantalLeden<Tafvoer>()];
        TWaarde Overschot[5][3];
        TWaarde Uitspoeling[5];
        TWaarde N2O[4][AantalLeden<Tn2obod>()];
        TWaarde NOX[4][AantalLeden<Tnoxbod>()];
        TWaarde N2OStal[AantalLeden<Tn2omop>()];
        TWaarde NOXN2Stal[AantalLeden<Tnoxmop>()];
        TTijdelijkeInvoer Stand;
        std::uint32_t Gen = 1;
        bool Gezet = false;  // Stand holds the state its figures belong to
    };
    TTabel Tabel[2];
    int Nu = 0;  // the table of the state last seen
    bool Aan = false;

    // Empties both tables.
    void Wis();
    // The table of the input's temporary state: the one last used, the other one, or the other
    // one emptied for it.
    int TabelVoor(const TRekenInvoer& in);
};

}  // namespace tolvane
