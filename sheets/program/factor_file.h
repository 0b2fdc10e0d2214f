#pragma once
// Factor sets: the tab-separated factor file read into sets, the activation of one set for the
// whole process, and the scaling of a screen input by a set's input factors before it is loaded
// into the window. The set is active only while a factor-set run holds it: TActieveFactorenSet
// makes no set active again when it goes, whatever ended the run.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"
#include "model/screen_input.h"

namespace tolvane {

// One factor set.
struct TMonteCarlo {
    std::string FactorenSetID;
    RecFactorenInvoer FactorenInvoer;
    RecFactorenReken FactorenReken;
};
using TFactorLijst = std::vector<TMonteCarlo>;

constexpr std::size_t kFactorVelden = 40;

// The line cut at its tabs into `aantal` fields (at most 40); a field the line does not reach
// or leaves empty is "0", the text after the 40th tab is dropped.
std::array<std::string, kFactorVelden> SplitsFactorenRegel(std::string_view regel, std::size_t aantal = kFactorVelden);

// Reads the factor file into `lijst` (emptied first). The first line is a header. A line with a
// negative number among fields 1 to 20 is dropped without message; a line whose grass energy
// factor (field 25) is 0 cannot divide the grass N and P factors by it and is refused with a
// message naming the line. Numbers are read with either decimal separator; a field that is not
// a number counts 1.0, an empty one 0. A missing file leaves `lijst` as it was and gives false.
// Raises EInOutFout when the file exists but cannot be read.
bool LeesFactorenBestand(const std::string& bestand, TFactorLijst& lijst);

// Makes no set active, then the last set of `lijst` with ID `id` (an empty ID: none). False
// when no set has that ID.
bool SetFactorenSetID(const TFactorLijst& lijst, const std::string& id);

// Makes no set active when it goes.
class TActieveFactorenSet {
public:
    TActieveFactorenSet() = default;
    ~TActieveFactorenSet();
    TActieveFactorenSet(const TActieveFactorenSet&) = delete;
    TActieveFactorenSet& operator=(const TActieveFactorenSet&) = delete;
};

// Scales the laid-in, begin and end batches of grass and maize products, the laid-in
// by-products and the dairy herd's grazing hours by the input factors. A batch is scaled only
// when its quantity reads above 0; its quantity, VEM and RE are written back whole, N and P with
// two decimals. Concentrates and milk products are left alone.
void MC_AdjustSchermInvoer(TSchermInvoer& invoer, const RecFactorenInvoer& factoren);

}  // namespace tolvane
