#pragma once
// The bounds of the texts a document names a plan with: what the native file, the output
// documents and the report hold. A reader applies them once it has read a plan, so a name of
// 60 MB or one with a character no text may hold never reaches a file, a table or a page.

#include <string>
#include <vector>

namespace tolvane {

struct TPlan;
struct TSchermInvoer;

// The longest plan name, in characters: the native file's names.
inline constexpr std::size_t kMaxPlanNaam = 50;
// The longest farmer's, address and description text, in characters: the native file's field;
// a batch's description is held to it too.
inline constexpr std::size_t kMaxPlanTekst = 100;

// Cuts every named text of `plan` that is longer than its bound (on a character boundary),
// replaces the Unicode noncharacters (U+FDD0..U+FDEF, U+xFFFE, U+xFFFF) by U+FFFD and the
// control characters (tab and line ends among them) by a blank. Gives one message per text
// changed, naming the field.
std::vector<std::string> BegrensPlanTeksten(TPlan& plan);

// The same for the descriptions of the feed, fertiliser and bedding batches of `invoer`, once
// they are read; a message names the batch ("Aanleg snijmais partij 2: omschrijving ...").
std::vector<std::string> BegrensPartijTeksten(TSchermInvoer& invoer);

}  // namespace tolvane
