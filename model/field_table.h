#pragma once
// One row type for tables of fields: a member of a record by name, where it lies, what it
// holds and the pattern of its number. Readers, listings, copies, dumps and output documents
// walk such tables with one routine instead of repeating one statement per field.
//
// Records described here are plain standard-layout values, so a member is found by its
// offset; a row is made from the member itself (TOLVANE_VELD), so its kind and size always
// match the declaration.

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/fixed_array.h"

namespace tolvane {

enum class TVeldSoort : std::uint8_t { Single, Geheel, Boolean, Tekst, Opsomming, Record, Reeks };

struct TVeldTabel;

struct TVeldRij {
    const char* Naam;              // member, column or tag; "" for the element of an array
    std::size_t Plek = 0;          // offset of the member in its record
    std::size_t Grootte = 0;       // its size
    TVeldSoort Soort = TVeldSoort::Single;
    const char* Patroon = nullptr;  // number pattern ("0", "0.00"); none: as it is
    const TVeldTabel& (*Sub)() = nullptr;         // Record: the rows of the sub-record
    const TVeldRij* Element = nullptr;            // Reeks: the element, at offset 0
    int Laag = 0, Hoog = 0;                       // Reeks: the bounds
    std::string (*LidNaam)(int) = nullptr;        // Opsomming: the text of a member
};

// The rows of one record type, with what a check needs to tell that they cover the record.
struct TVeldTabel {
    const char* Naam;
    std::size_t Grootte, Uitlijning;
    std::span<const TVeldRij> Rijen;
    void (*Maak)(void*);                        // a new default record in place
    void (*Ruim)(void*);                        // its end
    bool (*Gelijk)(const void*, const void*);  // record equality; none when the record has none
    void (*Kopieer)(const void*, void*);        // assigns one record to another
};

// The table of a record type; each is defined once, with the rows of the record.
template <class R>
const TVeldTabel& VeldTabel();

// Decimals a number keeps by its pattern: those after the point, -1 without a pattern.
constexpr int Decimalen(const TVeldRij& rij) {
    if (!rij.Patroon) return -1;
    int n = -1;
    for (const char* c = rij.Patroon; *c; ++c)
        if (*c == '.')
            n = 0;
        else if (n >= 0 && (*c == '0' || *c == '#'))
            ++n;
    return n < 0 ? 0 : n;
}

// The member of a row inside a record; T must be the member's type.
template <class T>
T& Lid(void* record, const TVeldRij& rij) {
    return *reinterpret_cast<T*>(static_cast<unsigned char*>(record) + rij.Plek);
}
template <class T>
const T& Lid(const void* record, const TVeldRij& rij) {
    return *reinterpret_cast<const T*>(static_cast<const unsigned char*>(record) + rij.Plek);
}
// Element i (Laag..Hoog) of an array row, as a record of its element row.
inline const void* ElementVan(const void* reeks, const TVeldRij& rij, int i) {
    return static_cast<const unsigned char*>(reeks) + static_cast<std::size_t>(i - rij.Laag) * rij.Element->Grootte;
}
inline void* ElementVan(void* reeks, const TVeldRij& rij, int i) {
    return static_cast<unsigned char*>(reeks) + static_cast<std::size_t>(i - rij.Laag) * rij.Element->Grootte;
}

namespace detail {
template <class T>
struct ArrInfo : std::false_type {};
template <class T, int Lo, int Hi>
struct ArrInfo<Arr<T, Lo, Hi>> : std::true_type {
    using Element = T;
};
template <class E>
std::string EnumTekst(int w) {
    return NaamVan(static_cast<E>(w));
}
template <class R>
void Maak(void* p) {
    ::new (p) R();
}
template <class R>
void Ruim(void* p) {
    static_cast<R*>(p)->~R();
}
template <class R>
void Kopieer(const void* van, void* naar) {
    *static_cast<R*>(naar) = *static_cast<const R*>(van);
}
template <class R>
bool Gelijk(const void* a, const void* b) {
    return *static_cast<const R*>(a) == *static_cast<const R*>(b);
}
}  // namespace detail

template <class T>
constexpr TVeldRij MaakRij(const char* naam, std::size_t plek, const char* patroon = nullptr);

template <class T>
inline constexpr TVeldRij kElementRij = MaakRij<T>("", 0);

template <class T>
constexpr TVeldRij MaakRij(const char* naam, std::size_t plek, const char* patroon) {
    TVeldRij r{naam, plek, sizeof(T)};
    r.Patroon = patroon;
    if constexpr (std::is_same_v<T, float>)
        r.Soort = TVeldSoort::Single;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        r.Soort = TVeldSoort::Geheel;
    else if constexpr (std::is_same_v<T, bool>)
        r.Soort = TVeldSoort::Boolean;
    else if constexpr (std::is_same_v<T, std::string>)
        r.Soort = TVeldSoort::Tekst;
    else if constexpr (std::is_enum_v<T>) {
        static_assert(sizeof(T) == 1, "enumerations are stored in one byte");
        r.Soort = TVeldSoort::Opsomming;
        r.LidNaam = &detail::EnumTekst<T>;
    } else if constexpr (detail::ArrInfo<T>::value) {
        r.Soort = TVeldSoort::Reeks;
        r.Element = &kElementRij<typename detail::ArrInfo<T>::Element>;
        r.Laag = T::Laag;
        r.Hoog = T::Hoog;
    } else {
        static_assert(std::is_class_v<T> && std::is_standard_layout_v<T>, "a record of plain members");
        r.Soort = TVeldSoort::Record;
        r.Sub = &VeldTabel<T>;
    }
    return r;
}

template <class R>
constexpr TVeldTabel MaakTabel(const char* naam, std::span<const TVeldRij> rijen) {
    bool (*gelijk)(const void*, const void*) = nullptr;
    if constexpr (requires(const R& a) { a == a; }) gelijk = &detail::Gelijk<R>;
    return {naam, sizeof(R), alignof(R), rijen, &detail::Maak<R>, &detail::Ruim<R>, gelijk, &detail::Kopieer<R>};
}

// Copies the value of a row's member from one place to another of the same type (both the
// member's address): records by their own assignment, arrays element by element.
inline void KopieerWaarde(const TVeldRij& rij, const void* van, void* naar) {
    switch (rij.Soort) {
        case TVeldSoort::Single: *static_cast<float*>(naar) = *static_cast<const float*>(van); break;
        case TVeldSoort::Geheel: *static_cast<std::int32_t*>(naar) = *static_cast<const std::int32_t*>(van); break;
        case TVeldSoort::Boolean: *static_cast<bool*>(naar) = *static_cast<const bool*>(van); break;
        case TVeldSoort::Tekst: *static_cast<std::string*>(naar) = *static_cast<const std::string*>(van); break;
        case TVeldSoort::Opsomming: *static_cast<std::uint8_t*>(naar) = *static_cast<const std::uint8_t*>(van); break;
        case TVeldSoort::Record: rij.Sub().Kopieer(van, naar); break;
        case TVeldSoort::Reeks:
            for (int i = rij.Laag; i <= rij.Hoog; ++i)
                KopieerWaarde(*rij.Element, ElementVan(van, rij, i), ElementVan(naar, rij, i));
            break;
    }
}

// Calls doe(naam, rij, adres) for every single, integer, flag, text and enumeration under the
// rows of a record, with arrays and sub-records expanded: "Stallen[3].nKoe",
// "OmToedAkker[15][11]", "VrdEindKv[60].CH4[3]". `voor` names the record itself ("" for none).
template <class Doe>
void DoorloopVelden(std::span<const TVeldRij> rijen, const void* record, const std::string& voor, Doe&& doe);

namespace detail {
template <class Doe>
void DoorloopRij(const TVeldRij& rij, const void* adres, const std::string& naam, Doe& doe) {
    switch (rij.Soort) {
        case TVeldSoort::Record: DoorloopVelden(rij.Sub().Rijen, adres, naam, doe); break;
        case TVeldSoort::Reeks:
            for (int i = rij.Laag; i <= rij.Hoog; ++i)
                DoorloopRij(*rij.Element, ElementVan(adres, rij, i), naam + "[" + std::to_string(i) + "]", doe);
            break;
        default: doe(naam, rij, adres);
    }
}
}  // namespace detail

template <class Doe>
void DoorloopVelden(std::span<const TVeldRij> rijen, const void* record, const std::string& voor, Doe&& doe) {
    for (const TVeldRij& rij : rijen) {
        std::string naam = voor;
        if (!naam.empty()) naam += '.';
        naam += rij.Naam;
        detail::DoorloopRij(rij, static_cast<const unsigned char*>(record) + rij.Plek, naam, doe);
    }
}

}  // namespace tolvane

// A row of member `lid` of record R, named after the member; a pattern may follow.
#define TOLVANE_VELD(R, lid, ...) \
    ::tolvane::MaakRij<decltype(R::lid)>(#lid, offsetof(R, lid) __VA_OPT__(, ) __VA_ARGS__)
// A row of member `lid` of record R under another name (a column, a tag).
#define TOLVANE_KOLOM(naam, R, lid, ...) \
    ::tolvane::MaakRij<decltype(R::lid)>(naam, offsetof(R, lid) __VA_OPT__(, ) __VA_ARGS__)

// Defines the table of record type Rec from its rows (inside a source file of namespace
// tolvane; the rows may use `R` for the record).
#define TOLVANE_DEFINIEER_VELDTABEL(Rec, ...)                                        \
    namespace {                                                                   \
    struct Rijen_##Rec {                                                          \
        using R = Rec;                                                            \
        static constexpr TVeldRij rijen[] = {__VA_ARGS__};                        \
    };                                                                            \
    constexpr TVeldTabel kTabel_##Rec = MaakTabel<Rec>(#Rec, Rijen_##Rec::rijen); \
    }                                                                             \
    template <>                                                                   \
    const TVeldTabel& VeldTabel<Rec>() {                                          \
        return kTabel_##Rec;                                                      \
    }

namespace tolvane {

// The rows of a table by name, sorted once: lookups by name stay cheap on every run.
class TVeldIndex {
public:
    explicit TVeldIndex(const TVeldTabel& tabel);
    // The row named `naam`; nullptr when there is none.
    const TVeldRij* Zoek(std::string_view naam) const;

private:
    std::vector<const TVeldRij*> opNaam_;
};

}  // namespace tolvane

