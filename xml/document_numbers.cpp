#include "xml/document_numbers.h"

namespace tolvane::xml {

single DocGetalUitTekst(std::string_view tekst) { return TekstNaarGetal(tekst); }

single DocAfgerondGetal0(std::string_view tekst) { return RondAf(TekstNaarGetal(tekst), 0); }
single DocAfgerondGetal1(std::string_view tekst) { return RondAf(TekstNaarGetal(tekst), 1); }
single DocAfgerondGetal2(std::string_view tekst) { return RondAf(TekstNaarGetal(tekst), 2); }

std::string DocFormatTekst0(std::string_view tekst) { return FormatFloat("0", DocAfgerondGetal0(tekst)); }
std::string DocFormatTekst1(std::string_view tekst) { return FormatFloat("0.0", DocAfgerondGetal1(tekst)); }
std::string DocFormatTekst2(std::string_view tekst) { return FormatFloat("0.00", DocAfgerondGetal2(tekst)); }

}  // namespace tolvane::xml
