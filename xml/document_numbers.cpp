#include "xml/document_numbers.h"

#include <cfloat>
#include <cmath>

#include "model/encoding.h"

namespace tolvane::xml {

namespace {

// Either separator; false for a text that is no decimal number.
bool LeesDocGetal(std::string_view tekst, extended& waarde) {
    return LeesGetal(tekst, '.', waarde) || LeesGetal(tekst, ',', waarde);
}

// A text that FormatFloat("0") would write back as it stands: an optional minus and up to
// seven digits (exact in a single), no leading zero, or "0" itself.
bool StaatAlsHeelGetal(std::string_view t) {
    if (t == "0") return true;
    std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
    if (t.size() - i == 0 || t.size() - i > 7 || t[i] < '1' || t[i] > '9') return false;
    for (++i; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

}  // namespace

single DocGetalUitTekst(std::string_view tekst, std::string_view naam) {
    if (tekst.empty()) return 0;
    extended v = 0;
    if (!LeesDocGetal(tekst, v))
        throw EXmlFout("Element \"" + std::string(naam) + "\" bevat geen getal: " + TekstInMelding(tekst));
    if (!std::isfinite(v) || std::fabs(v) > static_cast<extended>(FLT_MAX))
        throw EXmlFout("Element \"" + std::string(naam) + "\" bevat een getal buiten het bereik: " +
                       TekstInMelding(tekst));
    return static_cast<single>(v);
}

single DocGetal(const Element& ouder, const char* tag) {
    // The element's name is made only for the message of a text that is no number.
    const std::string_view tekst = ouder.KijkTekst(tag);
    extended v = 0;
    if (tekst.empty()) return 0;
    if (LeesDocGetal(tekst, v) && std::isfinite(v) && std::fabs(v) <= static_cast<extended>(FLT_MAX))
        return static_cast<single>(v);
    return DocGetalUitTekst(tekst, ElementNaam(ouder, tag));
}

single DocAfgerondGetal0(const Element& ouder, const char* tag) { return RondAf(DocGetal(ouder, tag), 0); }
single DocAfgerondGetal1(const Element& ouder, const char* tag) { return RondAf(DocGetal(ouder, tag), 1); }
single DocAfgerondGetal2(const Element& ouder, const char* tag) { return RondAf(DocGetal(ouder, tag), 2); }

std::string DocFormatTekst0(const Element& ouder, const char* tag) {
    // Most quantities of a document are whole numbers already written in this form.
    if (const std::string_view tekst = ouder.KijkTekst(tag); StaatAlsHeelGetal(tekst)) return std::string(tekst);
    return FormatFloat("0", DocAfgerondGetal0(ouder, tag));
}
std::string DocFormatTekst1(const Element& ouder, const char* tag) {
    return FormatFloat("0.0", DocAfgerondGetal1(ouder, tag));
}
std::string DocFormatTekst2(const Element& ouder, const char* tag) {
    return FormatFloat("0.00", DocAfgerondGetal2(ouder, tag));
}

std::int32_t DocGeheelGetal(const Element& ouder, const char* tag) {
    const std::string_view tekst = ouder.KijkTekst(tag);
    std::int32_t w = 0;
    if (tekst.empty()) return 0;
    if (LeesGeheelGetal(tekst, w)) return w;
    const std::string naam = ElementNaam(ouder, tag);
    DocGetalUitTekst(tekst, naam);  // fails unless it is a number
    // Digits alone that are no 32-bit integer are too large; a fraction or exponent gives 0.
    if (Trim(tekst).find_first_of(".,eE") == std::string::npos)
        throw EXmlFout("Element \"" + naam + "\" bevat een getal buiten het bereik: " + TekstInMelding(tekst));
    return 0;
}

}  // namespace tolvane::xml
