#pragma once
// The input checks of values outside their range: every number of the plan the run reads is
// held to its range in the one table of the numbers of a plan (model/field_ranges.h), in the
// window's words, and so are the numbers of the feed lots with a quantity. Part of the input
// checks (input/input_checks.h); each finding names the field, its element, the value and the
// range.

#include <string>

namespace tolvane {

class TRekenInvoer;
struct TSchermInvoer;

// Appends a finding, followed by LF, for every number of `scherm` outside its range. The numbers
// of the full cycle are looked at only in full-cycle and Marvic runs of `reken`, the calculation
// input converted from `scherm`, which also gives the land the slurry additive can go on.
void BevindingenBegrenzing(const TSchermInvoer& scherm, const TRekenInvoer& reken, std::string& bevindingen);

}  // namespace tolvane
