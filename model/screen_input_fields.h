#pragma once
// Every field of a plan's screen input as a name and a text, in declaration order: for
// checking readers and writers from the command line and for telling which fields of two
// records differ. Names follow the record ("Melk_LevFabriek.KgMelk", "VrdBeginGk[3].CH4[2]");
// numbers appear in their shortest exact form with the process's decimal separator, flags as
// true or false, enumerations by member name.

#include <string>
#include <vector>

#include "model/screen_input.h"

namespace tolvane {

struct TVeld {
    std::string Naam, Waarde;
    bool operator==(const TVeld&) const = default;
};
using TVeldLijst = std::vector<TVeld>;

TVeldLijst VeldenVan(const TSchermInvoer& invoer);
// The plan's own fields (PlanNaam, DmpNaam, PdfMaken, FactorenSetID, FactorenReken.*), then
// those of its screen input prefixed "Invoer.".
TVeldLijst VeldenVan(const TPlan& plan);

// The fields whose texts differ, with the text of a and of b.
struct TVeldVerschil {
    std::string Naam, WaardeA, WaardeB;
    bool operator==(const TVeldVerschil&) const = default;
};
std::vector<TVeldVerschil> VerschillendeVelden(const TSchermInvoer& a, const TSchermInvoer& b);

}  // namespace tolvane
