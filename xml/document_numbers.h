#pragma once
// Numbers in input documents. A document may carry either decimal separator, whatever the
// process's own setting and run mode, and its text is never rewritten (that would change
// descriptions and codes too); so the readers convert every number of a document through
// these routines, which accept "," and "." alike.
//
// An empty (or missing) element reads as 0. Any other text must be a finite single: a text
// that is no number ("drie", "NaN", "0x10") fails with
//   Element "<ouder>/<tag>" bevat geen getal: "<tekst>"
// and a number beyond a single ("1e308") with
//   Element "<ouder>/<tag>" bevat een getal buiten het bereik: "<tekst>"
// so a section fails naming the element instead of reading 0 for a typing error.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/numbers.h"
#include "xml/binding.h"

namespace tolvane::xml {

// The text as a number; `naam` names the element in the failure.
single DocGetalUitTekst(std::string_view tekst, std::string_view naam);

// The number of child `tag` of `ouder`.
single DocGetal(const Element& ouder, const char* tag);
// Rounded to 0, 1 or 2 decimals, ties to even (as AfgerondGetal0..2).
single DocAfgerondGetal0(const Element& ouder, const char* tag);
single DocAfgerondGetal1(const Element& ouder, const char* tag);
single DocAfgerondGetal2(const Element& ouder, const char* tag);
// Rounded and written back with "0", "0.0" or "0.00" under the process's separator
// (as FormatTekst0..2).
std::string DocFormatTekst0(const Element& ouder, const char* tag);
std::string DocFormatTekst1(const Element& ouder, const char* tag);
std::string DocFormatTekst2(const Element& ouder, const char* tag);
// A whole number (as GeheelGetalUitTekst): a number with a fraction gives 0, as it always
// did; a text that is no number fails as above.
std::int32_t DocGeheelGetal(const Element& ouder, const char* tag);

}  // namespace tolvane::xml
