#pragma once
// The checks the window's sheets make of more than one field, or of a field that must be given,
// made here for every door: a plan the window refuses is refused by the run with it, naming the
// fields and the limit. Part of the input checks (input/input_checks.h).

#include <string>

namespace tolvane {

class TRekenInvoer;
struct TSchermInvoer;

// Appends a finding, followed by LF, for each of these checks the plan fails:
// - every run: a feed batch with a quantity or a sale has a description;
// - full-cycle runs without parcel rotation data: permanent grassland and registered nature
//   together (grass in continuous culture) within the grass and nature area, and continuous
//   arable land with first-year rotation within the maize and arable area;
// - full-cycle runs: roughage sold with a quantity has its N, P and VEM contents, a follow-crop
//   harvest given has its contents, intensive livestock has both a stall balance and animals,
//   and the registered propane, fuel oil, diesel and contract-work use less the use elsewhere is
//   not negative;
// - full-cycle and Marvic runs: each manure stream separated has the figures of its method, a
//   stripping has its nitrogen and method, the substrate of the farm's own digester is not used
//   more than it had, and digestate and other manure present have their TAN share;
// - the ZUZ editions that check stocks: each stock (start, laid in, end) holds grass silage or
//   maize.
void BevindingenBladen(const TSchermInvoer& scherm, const TRekenInvoer& reken, std::string& bevindingen);

// The limit a value lies outside, as a refusal and the window's marked field name it:
// "<waarde> <eenheid>, toegestaan <onder> tot <boven> <eenheid>".
std::string BuitenGrens(double waarde, double onder, double boven, const char* eenheid);

}  // namespace tolvane
