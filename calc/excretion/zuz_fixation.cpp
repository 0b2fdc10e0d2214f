// Nitrogen and phosphate fixed in milk and in the growth of the herd; the fixation of the other
// grazers as what their intake leaves after their norm gross excretion; the feed efficiency.

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "calc/excretion/zuz_internal.h"
#include "model/error.h"
#include "model/phosphate.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

// Turns the yearly intake and output of the animals into kilograms of nitrogen or phosphate held
// in milk and body tissue. Dairy groups are worked out from weights and contents; on a young-stock
// farm ("JV") growth is the difference between two ages in the monthly tables, expressed per year.
// The herd total adds the groups that apply to the farm type, and the efficiency sets that total
// against intake. For the other grazers nothing is measured directly: their fixation is the
// remainder of intake after excretion.
constexpr extended kMaandVast = 365.0L / 12;

// Grams N and P in a young animal at 0..28 months of age.
constexpr std::int32_t kGroeiN[] = {0,    345,  851,  1433, 2077, 2703,  3327,  3903,  4464,  5029,
                                    5565, 6113, 6630, 7145, 7671, 8176,  8691,  9291,  9765,  10199,
                                    10606, 10989, 11289, 11537, 11713, 11823, 11920, 11943, 11966};
constexpr std::int32_t kGroeiP[] = {0,    96,   239,  406,  596,  786,  979,  1164, 1347, 1537,
                                    1719, 1909, 2093, 2278, 2467, 2647, 2827, 2995, 3160, 3310,
                                    3449, 3577, 3684, 3775, 3841, 3882, 3881, 3888, 3896};
// Grams N and P in the foetus at 0..9 months of pregnancy.
constexpr std::int32_t kDrachtN[] = {0, 13, 27, 53, 95, 164, 278, 466, 775, 1294};
constexpr std::int32_t kDrachtP[] = {0, 3, 7, 14, 26, 45, 76, 127, 211, 352};

// The rounded value is limited in 64 bits before the cast, so an oversized number ends at the
// 32-bit bound instead of wrapping.
std::int32_t RondVast(extended w) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(Round(w), std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A table by month on a grid of whole days, from month `van` on; clamped at both ends.
std::int32_t ZoekDagen(std::span<const std::int32_t> tabel, std::int32_t van, std::int32_t dagen) {
    // The grid has room for 29 points, the length of the longest table here; a longer table would
    // write past it.
    std::array<std::int32_t, std::size(kGroeiN)> X{};
    // Month 1 falls on day 30 (30.42 rounded) and month 12 on day 365; `van` must be the month of
    // the table's first entry, or every lookup shifts.
    for (std::size_t k = 0; k < tabel.size(); ++k) X[k] = RondVast((van + static_cast<extended>(k)) * kMaandVast);
    const std::span<const std::int32_t> x(X.data(), tabel.size());
    if (dagen <= x.front()) return tabel.front();
    if (dagen >= x.back()) return tabel.back();
    return InterpoleerTabel(x, tabel, dagen);
}
// The age is rounded to days exactly as the grid is, so a whole month such as 12 hits day 365 and
// gives the table value itself.
std::int32_t ZoekMaand(std::span<const std::int32_t> tabel, std::int32_t van, single lft) {
    return ZoekDagen(tabel, van, RondVast(lft * kMaandVast));
}

// Only negative values become 0; a value that is not a number passes through.
single NietNegatiefVast(extended w) { return w < 0 ? 0 : static_cast<single>(w); }

}  // namespace

float TReken_ZUZ::VastleggingMelkveeGroep(std::string_view groep, Tmineraal mineraal) const {
    return Onthoud(VastleggingPlek(groep, mineraal), [&]() -> float {
        const TRekenInvoer& in = Invoer();
        // Every mineral other than min_N takes the phosphorus figures and is converted to
        // phosphate at the end.
        const bool n = mineraal == min_N;
        const bool jv = in.TypeZUZ == "JV";
        const extended w675 = GewichtVolwassen(), w572 = GewichtAfkalven(), w330 = GewichtJaarling(),
                       w44 = GewichtGeboorte();
        const std::span<const std::int32_t> groei = n ? std::span<const std::int32_t>(kGroeiN) : kGroeiP;
        extended r = 0;
        if (groep == "MELK") {
            // Tonnes times percent times 10 is kg of protein, and 6.38 turns that into nitrogen:
            // 1000 tonnes at 3.5 % gives 35000 kg of protein, about 5486 kg N.
            r = n ? extended{in.TonMelkTotaal()} * in.PcEiwit() * 10 / 6.38L
                  : extended{in.TonMelkTotaal()} * in.GhFosfor() / 100;
        } else if (groep == "MK") {
            // Per cow, part of a birth weight plus a quarter of the body gain after calving. With
            // weights of 675, 572 and 44 kg the nitrogen is 0.931 + 0.25 * (15.188 - 13.213),
            // about 1.425 kg.
            r = n ? w44 * 0.72L * 29.4L / 1000 + (w675 * 22.5L / 1000 - w572 * 23.1L / 1000) * 0.25L
                  : w44 * 0.72L * 8 / 1000 + (w675 * 7.4L / 1000 - w572 * 7.4L / 1000) * 0.25L;
            r *= in.nKoe;
        } else if (groep == "PI") {
            // The factor 12 / 14 is applied from left to right on an extended value; put in
            // brackets of its own it would be an integer division giving 0.
            if (!jv) {
                r = n ? (w572 * 23.1L / 1000 - w330 * 24.1L / 1000) * 12 / 14 + w44 * 29.4L / 1000 * 0.91L
                      : (w572 * 7.4L / 1000 - w330 * 7.4L / 1000) * 12 / 14 + w44 * 8 / 1000 * 0.91L;
            } else if (in.LftJvAfv > 12) {
                // Heifers count from 12 months on.
                const std::span<const std::int32_t> pink = groei.subspan(12);
                // An animal that arrives younger than 12 months starts here at the 12-month
                // content, since its earlier growth belongs to the calves.
                const extended va = in.LftJvAan <= 12 ? pink.front() : ZoekMaand(pink, 12, in.LftJvAan);
                const extended vd = ZoekMaand(pink, 12, in.LftJvAfv);
                // Gain divided by the years it took gives a yearly rate: from 15 to 18 months
                // nitrogen rises 9765 - 8176 = 1589 g in a quarter of a year, so 6.356 kg per
                // animal per year.
                r = NietNegatiefVast(
                    VeiligDelen((vd - va) / 1000, (extended{in.LftJvAfv} - std::max(in.LftJvAan, 12.0f)) / 12));
                const std::int32_t dracht = RondVast(AantalDagenPiDracht());
                // The foetus is added after the growth has been floored at 0 and is not divided by
                // the length of stay.
                if (dracht > 120)
                    r += static_cast<extended>(
                             ZoekDagen(n ? std::span<const std::int32_t>(kDrachtN) : kDrachtP, 0, dracht)) /
                         1000 *
                         0.91L;
            }
            r *= in.nPink;
        } else if (groep == "KA") {
            if (!jv) {
                r = n ? (w330 * 24.1L / 1000 - w44 * 29.4L / 1000) * 0.965L
                      : (w330 * 7.4L / 1000 - w44 * 8 / 1000) * 0.951L;
            } else if (in.LftJvAan < 12) {
                // Calves count up to 12 months.
                const std::span<const std::int32_t> kalf = groei.first(13);
                const extended va = ZoekMaand(kalf, 0, in.LftJvAan);
                const extended vd = in.LftJvAfv < 12 ? ZoekMaand(kalf, 0, in.LftJvAfv) : kalf.back();
                // Both ends stop at 12 months, matching where the heifers begin. From 3 to 9
                // months: (5029 - 1433) / 1000 / 0.5 = 7.192 kg N per calf per year.
                r = NietNegatiefVast(
                    VeiligDelen((vd - va) / 1000, (std::min(extended{in.LftJvAfv}, 12.0L) - in.LftJvAan) / 12));
            }
            r *= in.nKalf;
        } else {
            // An unknown group counts as nothing fixed and raises no error, so a misspelt code
            // goes unnoticed.
            return 0;
        }
        // All contents above are in phosphorus, so this conversion must happen exactly once, here.
        if (!n) r *= kP2O5_P;
        // Milk is what the year delivered; the growth is a yearly rate.
        if (groep != "MELK") r *= in.JaarFactorMonitor();
        return static_cast<single>(r);
    });
}

// Milk and cows are left out on a young-stock farm, whose herd is heifers and calves only.
float TReken_ZUZ::VastleggingMelkvee(Tmineraal mineraal) const {
    extended r = extended{VastleggingMelkveeGroep("PI", mineraal)} + VastleggingMelkveeGroep("KA", mineraal);
    if (Invoer().TypeZUZ != "JV") r += extended{VastleggingMelkveeGroep("MELK", mineraal)} +
                                       VastleggingMelkveeGroep("MK", mineraal);
    return static_cast<single>(r);
}

float TReken_ZUZ::VastleggingOvGraasGroep(int groep, Tmineraal mineraal) const {
    // Group 0 is refused here; the total over the categories comes from VastleggingOvGraas.
    ControleerIndex("Reken_ZUZ - VastleggingOvGraasGroep", "diergroep", groep, 1, 17);
    const TRekenInvoer& in = Invoer();
    const RecOvGraas& dier = in.OvGraas[groep];
    if (!(dier.nDieren > 0)) return 0;
    // There is no floor: a category whose norm excretion exceeds its intake gives a negative
    // fixation, which also lowers the total.
    return static_cast<single>(extended{VoeropnameOvGraasGroep(groep, "TOT", mineraal == min_N ? "N" : "P2O5")} -
                               ExcretieBruto_OvGraasNorm(groep, mineraal));
}

float TReken_ZUZ::VastleggingOvGraas(Tmineraal mineraal) const {
    return Onthoud(MineraalPlek(&TZUZGeheugen::TTabel::VastleggingOvGraas, mineraal), [&]() -> float {
        extended som = 0;
        for (int i = 1; i <= 17; ++i)
            if (Invoer().OvGraas[i].nDieren > 0) som += VastleggingOvGraasGroep(i, mineraal);
        return static_cast<single>(som);
    });
}

// Percentage of the herd's intake that is fixed, with 1 for nitrogen and 2 for phosphate; another
// number gives 0.
float TReken_ZUZ::VoerEfficientie(int mineraal) const {
    if (mineraal == 1)
        return static_cast<single>(100 * VeiligDelen(VastleggingMelkvee(min_N), VoeropnameMelkvee_Jaar("TOT", "N")));
    if (mineraal == 2)
        return static_cast<single>(
            100 * VeiligDelen(VastleggingMelkvee(min_P2O5), VoeropnameMelkvee_Jaar("TOT", "P2O5")));
    return 0;
}

}  // namespace tolvane
