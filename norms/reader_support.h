#pragma once
// Small helpers shared by the readers of the norms database (not part of the interface).

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "model/error.h"
#include "norms/norms_db.h"

namespace tolvane::lezers {

// A guarded span: every EFout raised inside is raised again with the prefix in front.
template <typename F>
void Bewaakt(std::string_view prefix, F&& werk) {
    try {
        werk();
    } catch (const EFout& e) {
        throw EFout(std::string(prefix) + e.what());
    }
}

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

// A column of a table and the record field it goes to when it is set.
template <typename R>
struct Kolom {
    std::string_view naam;
    std::variant<float R::*, std::string R::*, bool R::*, std::int32_t R::*> veld;
};

// Stores every listed column that is set, in the order of the list.
template <typename R, std::size_t N>
void LeesGezet(const TNormenQuery& q, R& rec, const Kolom<R> (&kolommen)[N]) {
    for (const auto& k : kolommen) std::visit([&](auto lid) { AlsGezet(q.Veld(k.naam), rec.*lid); }, k.veld);
}

// A whole number in a text: blanks around, optional sign, digits only.
inline bool LeesGeheel(std::string_view t, long long& waarde) {
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    auto r = std::from_chars(t.data(), t.data() + t.size(), waarde);
    return !t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// A column read whatever it holds (NULL reads as 0).
inline float Getal(const TNormenQuery& q, std::string_view naam) {
    return static_cast<float>(q.Veld(naam).AlsDouble());
}

}  // namespace tolvane::lezers
