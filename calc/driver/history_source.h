#pragma once
// Which plan a history year is, wherever the year comes from: a plan of the input document, a
// file the plan names, a file chosen in the window, or a document handed to a library. One rule
// for every door, so a farm gets the same history years however they reached it.

#include <cstdint>
#include <span>
#include <string>

#include "model/screen_input.h"

namespace tolvane {

// The plan of history year `jaar` (1 or 2) of a current year `rekenjaar` among the plans read
// from `bestand`: the first of year `rekenjaar` - `jaar`. A plan of another year, the current
// year above all, never stands in for it, nor does a plan of another family (ZUZ, navigator).
// Raises EFout naming the file, the year asked for and the years it holds when none is of that
// year, or saying that it holds no Ombrisk plan.
const TPlan& HistoriePlanVanJaar(std::span<const TPlan* const> plannen, std::int32_t rekenjaar, std::int32_t jaar,
                                 const std::string& bestand);
const TPlan& HistoriePlanVanJaar(const TPlanLijst& plannen, std::int32_t rekenjaar, std::int32_t jaar,
                                 const std::string& bestand);

// Why history year `jaar`, read from `bestand`, is not a year of the farm `huidig`: its KvK
// number is another (the three-year means would average two farms). Empty when both are the
// same, or when either has none (empty or only zeros).
std::string AnderBedrijf(const TSchermInvoer& jaar, const TSchermInvoer& huidig, const std::string& bestand);

}  // namespace tolvane
