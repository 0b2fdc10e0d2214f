#pragma once
// What each edition takes of a plan. An edition's window hides some inputs (methane oxidation,
// the EXTRA parameters, screening, ...), so they never reach its calculation; every door that
// calculates as that edition leaves out exactly these, from this one table, and says so once per
// plan naming them. Without an edition chosen a door runs as the family's full edition, which
// takes every input a document can hold.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums.h"
#include "model/screen_input.h"

namespace tolvane {

// The program an edition calculates with (vum_* Ombrisk, zuz_* ZUZ, qf_* Marvic); prog_ontw for
// rel_ontw.
TProgramma ProgrammaVanEditie(TRelease editie);
// The edition that takes every input of the program's documents.
TRelease VolleEditie(TProgramma programma);
// An edition by its name ("vum_extern"); nullopt for a name that is none.
std::optional<TRelease> EditieUitNaam(std::string_view naam);
// The edition a command-line door runs as: its option when given, else TOLVANE_EDITIE, else none
// (the family's full edition). EFout names a value that is no edition.
std::optional<TRelease> GevraagdeEditie(const std::string& optie);

// The plan made the edition's: its release and the flags its window sets on every plan it reads
// back (the cycle program, internal, control, plus, pilot, young stock). The calculation, the
// checks, the signals, the dump and the report read these flags, so every door sets them alike.
void ZetEditieVlaggen(TSchermInvoer& scherm, TRelease editie);

// The editions whose window shows the housing and spreading measures (to a dairy farm).
bool MaatregelenInEditie(TRelease editie);
// The names of the inputs the plan holds that `editie` leaves out, in the table's order.
std::vector<std::string> NietInEditie(const TSchermInvoer& scherm, TRelease editie);
// Leaves out of the plan what `editie` does not take (each input back to a new plan's value)
// and returns their names.
std::vector<std::string> PasEditieToe(TSchermInvoer& scherm, TRelease editie);
// "<kop> (editie vum_extern): deze invoer wordt in deze editie niet meegerekend: methaanoxidatie,
// EXTRA, screening"; empty without names.
std::string EditieMelding(const std::string& kop, const std::vector<std::string>& namen, TRelease editie);

}  // namespace tolvane
