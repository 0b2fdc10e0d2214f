#pragma once
// Small helpers shared by the readers of the norms database (not part of the interface).

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/error.h"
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

template <typename T>
struct LidVan;
template <typename R, typename T>
struct LidVan<T R::*> {
    using Record = R;
};

// Setters of one record field, made per field at compile time: Gezet stores the column when it
// is set, Altijd whatever it holds.
template <auto Lid>
void Gezet(const TNormenVeld& v, typename LidVan<decltype(Lid)>::Record& r) {
    AlsGezet(v, r.*Lid);
}
template <auto Lid>
void Altijd(const TNormenVeld& v, typename LidVan<decltype(Lid)>::Record& r) {
    Lees(v, r.*Lid);
}

// A column of a table and how it goes into the record.
template <typename R>
struct Kolom {
    std::string_view naam;
    void (*zet)(const TNormenVeld&, R&);
};

// Reads the listed columns into the record, in the order of the list.
template <typename R, std::size_t N>
void LeesKolommen(const TNormenQuery& q, R& rec, const Kolom<R> (&kolommen)[N]) {
    for (const auto& k : kolommen) k.zet(q.Veld(k.naam), rec);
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
