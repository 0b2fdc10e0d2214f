#pragma once
// What the command-line doors add to the one farm-year run (report/farm_year_run.h): the
// process-wide message list shown on the terminal, the maker's name, and the edition asked with
// --editie or TOLVANE_EDITIE.

#include <cstddef>
#include <optional>
#include <string>

#include "model/enums.h"
#include "run/farm_year_run.h"

namespace tolvane::tool {

extern const std::string kVersie;  // "Tolvane <version>", the maker of outputs

// A message through the process-wide routine (its list, the log, the terminal).
void Meld(const std::string& tekst);
// The process-wide message list: what is new since `vanaf` is also shown on the terminal (outside
// a batch the message routine shows each itself).
void ToonNieuweMeldingen(std::size_t& vanaf);

// The run's settings of a command-line door: the edition asked (nullopt: the family's full
// edition), messages to the process-wide list.
TRunInstelling RunInstelling(std::optional<TRelease> editie, const std::string& kop);

// An edition named on the command line that does not take the file's program: the message
// (empty when it does, or when no edition is asked).
std::string EditieWeigert(std::optional<TRelease> editie, TProgramma programma);

// Why a plan of a document whose report choice asks for none (a report number below 0) gets no
// report, at every door that draws the document's reports.
std::string GeenRapportTekst(const TRapportage& keuze);

// What a door says of a report whose drawing brought the program down (a library that could not
// get memory, where it gives no way back); told from the fault's handler (ZetAfbreekMelding).
extern const char* const kAfgebrokenTekenen;

// The tool's --editie option, for its commands in other sources (report, result page); empty:
// TOLVANE_EDITIE or none.
void ZetEditieOptie(const std::string& optie);
const std::string& EditieOptie();

}  // namespace tolvane::tool
