#pragma once
// The internals of bep.h: what the module keeps for speed. Included by the group's own sources
// alone (scripts/check_layers.py holds that), so a change here rebuilds this group and nothing
// else.

#include <cstdint>

#include "calc/phosphate/bep.h"

namespace tolvane {

// TeeltGrond kept during a driver run, outside the module's own pass. It reads the module's
// crop arrays, the feed module's intake factors, the driver's grass figures, the norm store and
// the follow-crop and arable records of the input, none of which a run changes outside the feed
// module's and this module's passes; so it is kept under the feed module's OnthoudStempel, and
// emptied when this module's pass or context changes. Kinds and bases count by their first
// letter, as TeeltGrond reads them.
struct TBEPGeheugen {
    using TWaarde = TBewaardGetal<std::uint64_t>;  // kept under the feed module's stamp
    TWaarde TeeltGrond[4][5][2][2];  // H N P V; GRN GRP GR SM OV; netto, bruto; incVolgt
};

}  // namespace tolvane
