#pragma once
// Figures the calculation keeps for speed, within a run or across runs, and the one setting that
// turns that keeping off. Words used for it throughout the core: a figure is kept ("bewaard") in
// a place ("plek") under a number that says for which state it holds (a stamp, "Stempel", or a
// generation, "Gen"); a place whose number differs is empty; emptying ("Wis", "Leeg", "Vergeet")
// moves the number on. A kept figure is the same expression in the same precision as the one it
// saves, so a run with keeping off gives every output byte and every module's fields as a run
// with it on (tests/calc/test_keeping.cpp holds that for the examples and fixture farms).
//
// A new way of keeping gets a member here, consults the setting where it would read or fill a
// place, a row in that test and a measured gain of at least 5 % of a calculation
// (bench_keeping); ARCHITECTURE.md lists each with its share.

#include <cstdint>

#include "model/enums.h"

namespace tolvane {

// Each way of keeping of the core, by where it lives.
TOLVANE_ENUM(TBewaring,
             bw_voer,            // excretion module: the feed getters' tables (TZUZGeheugen)
             bw_stal,            // ammonia module: housing and excretion figures under the feed stamp
             bw_teelt,           // crop module: TeeltGrond under the feed stamp
             bw_bodem,           // nitrogen module: soil balance and gases while the results stand
             bw_bemesting,       // manure flows: fertilisation per hectare while the results stand
             bw_co2,             // greenhouse gases: figures of a TCO2Onthouden stretch
             bw_co2_vast,        // greenhouse gases: a stretch's figures handed on while the results stand
             bw_ghg_rijen,       // greenhouse gases: norm rows by literal codes
             bw_km_productie,    // greenhouse gases: production factors of the fertiliser batches
             bw_uitkomsten,      // driver: TAN production, bedding and ration supply while the results stand
             bw_tabellen,        // driver: the result tables' balances and parts (TBewaarVenster)
             bw_referentie,      // driver: reference values across runs, by fill and separator
             bw_gewicht)         // driver: weight grids of the breed factor and the ages looked up

// Which ways of keeping are on; all by default. One setting of the driver (TReken::ZetBewaren)
// that every module reads.
class TBewaren {
public:
    static constexpr TBewaren Alles() { return TBewaren(kAlles); }
    static constexpr TBewaren Niets() { return TBewaren(0); }
    // All but one: what that one saves is the difference with Alles().
    static constexpr TBewaren AllesBehalve(TBewaring b) { return TBewaren(kAlles & ~Bit(b)); }
    constexpr bool Aan(TBewaring b) const { return (bits_ & Bit(b)) != 0; }
    constexpr bool operator==(const TBewaren&) const = default;

private:
    static constexpr std::uint32_t Bit(TBewaring b) { return std::uint32_t{1} << static_cast<int>(b); }
    static constexpr std::uint32_t kAlles = (std::uint32_t{1} << AantalLeden<TBewaring>()) - 1;
    static_assert(AantalLeden<TBewaring>() < 32);
    constexpr explicit TBewaren(std::uint32_t bits) : bits_(bits) {}
    std::uint32_t bits_;
};

inline constexpr TBewaren kAllesBewaren = TBewaren::Alles();

// A figure kept under a number: valid while the number it was kept under is the current one.
template <class N>
struct TBewaardGetal {
    float W = 0;
    N Nr = 0;
};

}  // namespace tolvane
