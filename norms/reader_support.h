#pragma once
// Small helpers shared by the readers of the norms database (not part of the interface).

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/error.h"
#include "model/field_table.h"
#include "norms/norms_db.h"

namespace tolvane::lezers {

// "If set": the target changes only when the column is not NULL.
inline void AlsGezet(const TNormenVeld& v, float& doel) {
    if (!v.IsNull()) doel = static_cast<float>(v.AlsDouble());
}
inline void AlsGezet(const TNormenVeld& v, std::string& doel) {
    if (!v.IsNull()) doel = v.AlsTekst();
}
inline void AlsGezet(const TNormenVeld& v, std::int32_t& doel) {
    if (!v.IsNull()) doel = v.AlsInteger();
}
inline void AlsGezet(const TNormenVeld& v, bool& doel) {
    if (!v.IsNull()) doel = v.AlsBoolean();
}

// A column read whatever it holds: NULL reads as "", 0 or false.
inline void Lees(const TNormenVeld& v, float& doel) { doel = static_cast<float>(v.AlsDouble()); }
inline void Lees(const TNormenVeld& v, std::string& doel) { doel = v.AlsTekst(); }
inline void Lees(const TNormenVeld& v, std::int32_t& doel) { doel = v.AlsInteger(); }
inline void Lees(const TNormenVeld& v, bool& doel) { doel = v.AlsBoolean(); }

// Reads the columns of a table into the record, in the order of the rows; each row names its
// column and the field it goes into. `alsGezet`: a column that is NULL leaves its field as it
// is; otherwise NULL reads as "", 0 or false. Kept out of line: inlined into a reader of a
// small record, the branch for texts would be seen writing past that record.
[[gnu::noinline]] inline void LeesVelden(const TNormenQuery& q, void* rec, std::span<const TVeldRij> kolommen,
                                         bool alsGezet) {
    auto zet = [alsGezet](const TNormenVeld& v, auto& doel) {
        if (alsGezet)
            AlsGezet(v, doel);
        else
            Lees(v, doel);
    };
    // A table whose every column is there is read by position; otherwise by name, so that the
    // missing column raises its error after the fields before it are set.
    const std::vector<int>* posities = q.Posities(kolommen);
    for (std::size_t i = 0; i < kolommen.size(); ++i) {
        const TVeldRij& k = kolommen[i];
        const TNormenVeld v = posities ? q.Veld((*posities)[i]) : q.Veld(k.Naam);
        switch (k.Soort) {
            case TVeldSoort::Single: zet(v, Lid<float>(rec, k)); break;
            case TVeldSoort::Geheel: zet(v, Lid<std::int32_t>(rec, k)); break;
            case TVeldSoort::Boolean: zet(v, Lid<bool>(rec, k)); break;
            case TVeldSoort::Tekst: zet(v, Lid<std::string>(rec, k)); break;
            default: throw EFout(std::string("LeesKolommen: kolom ") + k.Naam + " heeft geen enkelvoudig veld");
        }
    }
}

// "If set": a column that is NULL leaves its field as it is.
template <typename R>
void LeesKolommen(const TNormenQuery& q, R& rec, std::span<const TVeldRij> kolommen) {
    LeesVelden(q, &rec, kolommen, true);
}
// Whatever the column holds: NULL reads as "", 0 or false.
template <typename R>
void LeesKolommenAltijd(const TNormenQuery& q, R& rec, std::span<const TVeldRij> kolommen) {
    LeesVelden(q, &rec, kolommen, false);
}

// A whole number in a text: blanks around, optional sign, digits only.
inline bool LeesGeheel(std::string_view t, long long& waarde) {
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    auto r = std::from_chars(t.data(), t.data() + t.size(), waarde);
    return !t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// Name of a numbered column such as "n13" or "M1".
inline std::string Kolomnaam(std::string_view voor, int nr) {
    std::string naam(voor);
    naam += std::to_string(nr);
    return naam;
}

// A column read whatever it holds (NULL reads as 0).
inline float Getal(const TNormenQuery& q, std::string_view naam) {
    return static_cast<float>(q.Veld(naam).AlsDouble());
}

}  // namespace tolvane::lezers
