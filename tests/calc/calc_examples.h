#pragma once
// The example farms of examples/, each read, converted, checked and calculated once per test
// program, with a norm store and a driver of its own, so the tests that hold a farm's figures
// against what an adviser expects read one calculation.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calc/driver/driver.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/screen_input.h"
#include "norms/norm_store.h"

namespace tolvane::test {

struct TBerekendVoorbeeld {
    std::string Naam;
    std::unique_ptr<TNormen> Normen;
    std::unique_ptr<TSchermInvoer> Scherm;  // the plan as read
    std::unique_ptr<TRekenInvoer> In;
    std::unique_ptr<TRekenUitvoer> Uit;
    std::unique_ptr<TReken> Reken;
    std::string Fout;  // why reading, the checks or the calculation failed; empty when it ran
};

// Sorted by file name.
const std::vector<TBerekendVoorbeeld>& BerekendeVoorbeelden();

// The examples that run the full cycle (all of them). Checks that hold only for the cycle skip
// the others and count the farms they checked against this, so a loop that skips every farm fails.
inline constexpr std::size_t kVoorbeeldenMetKringloop = 3;

// The wide farm of tests/calc/fixtures: what the examples leave at zero switched on (every
// other-grazer category, every arable group, follow and catch crops, rotation per land use,
// digestate, methane oxidation, own energy, renewable diesel, feed additives), calculated once.
const TBerekendVoorbeeld& BreedBedrijf();

// A farm document with some of its text replaced, read, checked and calculated as the examples
// are. Each old text must stand exactly once in the document, so a variant never silently
// calculates the farm unchanged.
struct TVervanging {
    std::string Oud, Nieuw;
};
TBerekendVoorbeeld BerekenVariant(const std::filesystem::path& document, const std::vector<TVervanging>& vervangingen);

}  // namespace tolvane::test
