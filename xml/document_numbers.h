#pragma once
// Numbers in input documents. A document may carry either decimal separator, whatever the
// process's own setting and run mode, and its text is never rewritten (that would change
// descriptions and codes too); so the readers convert every number of a document through
// these routines, which accept "," and "." alike. Whole numbers need no such care.

#include <string>
#include <string_view>

#include "model/numbers.h"

namespace tolvane::xml {

// The text as a number, 0 when it is none (as GetalUitTekst, either separator).
single DocGetalUitTekst(std::string_view tekst);
// Rounded to 0, 1 or 2 decimals, ties to even (as AfgerondGetal0..2, either separator).
single DocAfgerondGetal0(std::string_view tekst);
single DocAfgerondGetal1(std::string_view tekst);
single DocAfgerondGetal2(std::string_view tekst);
// Rounded and written back with "0", "0.0" or "0.00" under the process's separator
// (as FormatTekst0..2, either separator).
std::string DocFormatTekst0(std::string_view tekst);
std::string DocFormatTekst1(std::string_view tekst);
std::string DocFormatTekst2(std::string_view tekst);

}  // namespace tolvane::xml
