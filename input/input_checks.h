#pragma once
// Whether one farm-year may be calculated: the input checks run on the screen input of a plan
// together with the calculation input just converted from it. Every inconsistency becomes one
// line (the finding and a line feed) of one text; any finding rejects the farm-year, and the
// caller gets one message with all of them. There are no warnings.
//
// The first findings are values no farm can have: a negative or non-finite quantity of the
// herd, its milk or its land, one above a ceiling (a million animals, a hundred thousand
// hectares), a year outside 1990-2100; each names its field and the value. Then the values
// outside their physical range (input/input_checks_bounds.h): percentages outside 0-100 and the
// contents typed on feed, fertiliser and bedding batches beyond what a product can hold, each
// named with its batch and the range.
//
// Where a check reads a value of the screen input, that value is binding, even where the
// conversion changed it. Full-cycle runs (jnRekenKringloop or jnRekenMarvic) also check land
// use, soils, manure, fertiliser, milking parlours, bedding and energy.

#include <cstdint>
#include <string>

#include "model/messages.h"

namespace tolvane {

class TNormen;
class TRekenInvoer;
struct TSchermInvoer;

// The findings of one farm-year in the order the checks run, each followed by LF; empty when
// the farm-year passes. Nothing is changed. An index from input that names nothing (the feed
// of a home-grown batch, the crop that feed comes from, a parlour's energy source) raises
// EFout naming the check, the batch or parlour and the index; so do the derived quantities
// of the calculation input (a calculation input without a norm store, for instance).
std::string BevindingenInvoer(const TSchermInvoer& scherm, const TRekenInvoer& reken, const TNormen& normen);

// One group of the checks in a source of its own (input_checks_storage.cpp), called by
// BevindingenInvoer in its place: a slurry store with methane oxidation needs a device kind, a
// bag of some volume and a store at least as large as its bag. Appends each finding and a LF.
void BevindingenMestopslag(const TSchermInvoer& scherm, std::string& bevindingen);

// The rejection text around non-empty findings. The desktop program heads it with the year
// ("Bedrijf <jaar>", an empty line) and speaks of input that is not consistent or valid; a
// calculation library has no heading and speaks of input that is not consistent.
std::string OordeelInvoer(std::int32_t jaartal, const std::string& bevindingen, bool bibliotheek);

// True when the farm-year passes; nothing is reported then. Otherwise one error message with
// the verdict goes through MeldingMetLijst (the library form when the process runs inside a
// library, with the year of the screen input in the desktop heading) and the result is false.
// Errors of BevindingenInvoer reach the caller unchanged, and then nothing is reported.
bool ControleerInvoer(const TSchermInvoer& scherm, const TRekenInvoer& reken, const TNormen& normen,
                      TMeldingen* lijst);

}  // namespace tolvane
