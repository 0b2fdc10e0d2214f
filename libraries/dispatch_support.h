#pragma once
// What the libraries share on their side of the call-by-name entry (libraries/dispatch.h): texts
// handed out with the C library's allocator, names compared without regard to ASCII case, and
// the checks of a method's arguments.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "libraries/dispatch.h"
#include "model/encoding.h"
#include "model/error.h"

namespace tolvane::aanroep {

// A copy the caller gives back with the library's free function (std::free).
inline char* KopieTekst(std::string_view tekst) {
    char* p = static_cast<char*>(std::malloc(tekst.size() + 1));
    if (!p) return nullptr;
    std::memcpy(p, tekst.data(), tekst.size());
    p[tekst.size()] = '\0';
    return p;
}

// A text argument: a text, or empty for an empty value; false for another kind.
inline bool TekstArgument(const TolvaneWaarde& w, std::string& tekst) {
    if (w.Soort == tolvane_leeg) {
        tekst.clear();
        return true;
    }
    if (w.Soort != tolvane_tekst) return false;
    tekst = w.Tekst ? w.Tekst : "";
    return true;
}

// An integer argument: an integer, or 0 for an empty value; false for another kind.
inline bool GeheelArgument(const TolvaneWaarde& w, std::int32_t& getal) {
    if (w.Soort == tolvane_leeg) {
        getal = 0;
        return true;
    }
    if (w.Soort != tolvane_geheel) return false;
    getal = w.Geheel;
    return true;
}

// What a caller reads of a failure (memory that ran out said in words).
inline std::string Oorzaak(const std::exception& e) { return FoutOorzaak(e); }

inline TolvaneWaarde TekstWaarde(std::string_view tekst) { return {tolvane_tekst, 0, KopieTekst(tekst)}; }
inline TolvaneWaarde GeheelWaarde(std::int32_t getal) { return {tolvane_geheel, getal, nullptr}; }

}  // namespace tolvane::aanroep
