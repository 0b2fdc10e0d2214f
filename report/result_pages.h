#pragma once
// What the result and input pages of the report share: the outputs of the two history years
// (empty when a year was not calculated), a code table's text by an input number, and the
// title band of a page.

#include <string>
#include <string_view>

#include "calc/driver/history.h"
#include "model/calc_output.h"
#include "model/fixed_array.h"
#include "model/screen_input.h"

namespace tolvane::rapport {

inline const TRekenUitvoer& LegeUitvoer() {
    static const TRekenUitvoer leeg;
    return leeg;
}

inline const TRekenUitvoer& HistUitvoer1(const THistorie* h) {
    return h && h->FRekenUitvoer1 ? *h->FRekenUitvoer1 : LegeUitvoer();
}
inline const TRekenUitvoer& HistUitvoer2(const THistorie* h) {
    return h && h->FRekenUitvoer2 ? *h->FRekenUitvoer2 : LegeUitvoer();
}

// The text of `nr` in a code table; a number outside the table prints nothing.
template <typename Tabel>
std::string CodeTekst(const Tabel& tabel, long long nr) {
    return Tabel::InBereik(nr) ? std::string(tabel[nr]) : std::string();
}

// The manure flows page's title, which the contents list names it by too: a check of the flows
// in the editions that check them.
inline std::string_view MeststromenTitel(const TSchermInvoer& s) {
    return s.IsVersieControle || s.IsVersieIntern ? "MEST - RESULTAAT Controle meststromen"
                                                  : "MEST - RESULTAAT Analyse meststromen";
}

}  // namespace tolvane::rapport
