#pragma once
// The input checks of values outside the range they can physically have: every percentage of
// the screen input lies in 0-100, the contents typed on a feed, fertiliser or bedding batch and
// the doses of additives lie between 0 and what a real product can hold. Part of the input
// checks (input/input_checks.h); each finding names the field and the range.

#include <span>
#include <string>
#include <string_view>

namespace tolvane {

class TRekenInvoer;
struct TSchermInvoer;

// Appends a finding, followed by LF, for every field of `scherm` outside its range. The fields
// of the full cycle (soils, application methods, fertiliser, bedding, energy, the slurry
// additive) are looked at only in full-cycle and Marvic runs of `reken`, the calculation input
// converted from `scherm`, which also gives the land the slurry additive can go on. Batches
// without a quantity are not looked at.
// A field the window types in a spin edit: its name for the user, its member path in the screen
// input, the spin edit whose range it is held to, and when it is read.
struct TVensterVeld {
    std::string_view label;
    const char* pad;
    const char* control;
    float (*waarde)(const TSchermInvoer&);
    bool (*als)(const TSchermInvoer&) = nullptr;  // only when this holds
    bool kringloop = false;                      // only in full-cycle and Marvic runs
    bool heelBereik = false;                     // also the sheet's floor above 0
};
std::span<const TVensterVeld> VensterVelden();

void BevindingenBegrenzing(const TSchermInvoer& scherm, const TRekenInvoer& reken, std::string& bevindingen);

}  // namespace tolvane
