#pragma once
// The input checks of values outside the range they can physically have: every percentage of
// the screen input lies in 0-100, the contents typed on a feed, fertiliser or bedding batch and
// the doses of additives lie between 0 and what a real product can hold. Part of the input
// checks (input/input_checks.h); each finding names the field and the range.

#include <string>

namespace tolvane {

class TRekenInvoer;
struct TSchermInvoer;

// Appends a finding, followed by LF, for every field of `scherm` outside its range. The fields
// of the full cycle (soils, application methods, fertiliser, bedding, energy, the slurry
// additive) are looked at only in full-cycle and Marvic runs of `reken`, the calculation input
// converted from `scherm`, which also gives the land the slurry additive can go on. Batches
// without a quantity are not looked at.
void BevindingenBegrenzing(const TSchermInvoer& scherm, const TRekenInvoer& reken, std::string& bevindingen);

}  // namespace tolvane
