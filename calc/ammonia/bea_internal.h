#pragma once
// The internals of bea.h: what the module keeps for speed. Included by the group's own sources
// alone (scripts/check_layers.py holds that), so a change here rebuilds this group and nothing
// else.

#include <cstdint>

#include "calc/ammonia/bea.h"

namespace tolvane {

// What the norm store says of the housing code of each of the input's eight housings.
struct TBEAStalCode {
    std::int32_t Index = 0, Nr = 0;
    bool Luchtwasser = false;
    std::uint64_t Stempel = 0;
};

// Figures kept during a driver run (Excretie_MelkveeGroep, ProductieTAN_MelkveeGroep,
// EmissieN_Stal_Melkvee, EmissieFactor_Stal, Emissiefactor_Maatregel_Stal, Excretie_OvGraasGroep,
// ProductieTAN_OvGraasGroep). They read the feed module's getters and hour fields, the norm store,
// the process-wide factor set and the herd, housing, grazing and measure records of the input,
// none of which a run changes outside the feed module's own pass; so each is kept under the feed
// module's OnthoudStempel and holds as long as that number does. A figure that comes to read
// the manure-flow or nitrogen module's results, or input a module edits, may not be kept here.
struct TBEAGeheugen {
    using TWaarde = TBewaardGetal<std::uint64_t>;  // kept under the feed module's stamp
    TWaarde Excretie[3][2][3];  // group 1..3, "N" "TAN", 'S' 'W' 'T'
    TWaarde ProductieTAN[3][3]; // group 1..3, "DM" "VM" "WM"
    TWaarde Stal[AantalLeden<TemGasN>()][AantalLeden<TdvSoort>()][AantalLeden<Temibron>()];
    TWaarde FactorStal[3][AantalLeden<Temibron>()], FactorMaatregel[3][AantalLeden<Temibron>()];  // "MK" "PI" "KA"
    using TStalCode = TBEAStalCode;
    TStalCode Stallen[9];
    TWaarde ExcretieOvg[17][2][3];  // category 1..17, "N" "TAN", 'S' 'W' 'T'
    TWaarde ProductieTANOvg[17][3]; // category 1..17, "DM" "VM" "WM"
};

}  // namespace tolvane
