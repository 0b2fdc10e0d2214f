#pragma once
// Phosphorus as phosphate: kg P2O5 per kg P. Every conversion between the two goes through
// this one factor, in extended precision.

#include "model/numbers.h"

namespace tolvane {

inline constexpr extended kP2O5_P = 2.29L;

}  // namespace tolvane
