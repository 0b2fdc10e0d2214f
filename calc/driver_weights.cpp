#include "calc/driver.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "calc/zuz.h"
#include "model/process_state.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// Ages in months and live weights in kg: grid A up to and including 25 months, grid B beyond.
constexpr extended kLeeftijdA[] = {0,  0.5L, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                   13, 14,   15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
constexpr extended kGewichtA[] = {44,  50,  56,  75,  97,  123, 149, 176, 201, 227, 253, 279, 305, 330,
                                  355, 381, 405, 430, 452, 475, 495, 514, 531, 545, 558, 567, 572};
constexpr extended kGewichtB[] = {572, 590, 608, 626, 644, 658, 667, 676, 685, 694, 698,
                                  702, 706, 710, 714, 717, 721, 725, 729, 729, 729};
static_assert(std::size(kLeeftijdA) == std::size(kGewichtA));

// Foetus weight (kg) at the end of months 0..9 of pregnancy.
constexpr extended kGewichtVrucht[] = {0, 0, 0, 0, 0, 0, 0, 5, 22, 44};

// Body contents in tenths of a gram per kg by age in tenths of a month.
constexpr std::array<std::int32_t, 4> kGehalteLeeftijd = {0, 12, 25, 52};
constexpr std::array<std::int32_t, 4> kGehalteN = {294, 241, 231, 225};
constexpr std::array<std::int32_t, 4> kGehalteP = {80, 74, 74, 74};

constexpr std::size_t kMaxPunten = std::size(kGewichtA);

std::int32_t Rond(extended w) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(Round(w), std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Integer points x[i] = round(age[i] × schaal), y[i] = round(weight[i] × factor), looked up at x.
std::int32_t ZoekGewicht(std::span<const extended> x, std::span<const extended> y, extended factor, std::int32_t bij) {
    std::array<std::int32_t, kMaxPunten> X{}, Y{};
    for (std::size_t i = 0; i < x.size(); ++i) {
        X[i] = Rond(x[i]);
        Y[i] = Rond(y[i] * factor);
    }
    return InterpoleerTabel(std::span(X.data(), x.size()), std::span(Y.data(), y.size()), bij);
}

// The desktop program scales weights by the plan's weight parameter; the libraries do not.
extended ParamGewicht(const TReken_ZUZ& zuz) {
    return Verwerkingsmodus() == modus_bibliotheek ? 1.0L : extended{zuz.FactorParamGewicht()};
}

}  // namespace

float TReken::GewichtDier(float aLft) const {
    std::array<extended, kMaxPunten> x{};
    std::span<const extended> y;
    if (aLft <= 25) {
        for (std::size_t i = 0; i < std::size(kLeeftijdA); ++i) x[i] = kLeeftijdA[i] * 10;
        y = kGewichtA;
    } else {
        for (std::size_t i = 0; i < std::size(kGewichtB); ++i) x[i] = (25 + 3 * static_cast<extended>(i)) * 10;
        y = kGewichtB;
    }
    const extended ras = FactorGewicht_Type(ZUZ().RasType());
    const std::int32_t kg = ZoekGewicht(std::span(x.data(), y.size()), y, ras, Rond(extended{aLft} * 10));
    return static_cast<single>(kg * ParamGewicht(ZUZ()));
}

float TReken::GewichtVruchtPink() const {
    std::array<extended, std::size(kGewichtVrucht)> x{};
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<extended>(i) * 365 / 12;
    const extended ras = FactorGewicht_Type(ZUZ().RasType());
    const std::int32_t kg = ZoekGewicht(x, kGewichtVrucht, ras, Rond(ZUZ().AantalDagenPiDracht()));
    return static_cast<single>(kg * ParamGewicht(ZUZ()));
}

float TReken::GehalteDier_N(float aLft) const {
    return static_cast<single>(InterpoleerTabel(kGehalteLeeftijd, kGehalteN, Rond(extended{aLft} * 10)) / 10.0L);
}

float TReken::GehalteDier_P(float aLft) const {
    return static_cast<single>(InterpoleerTabel(kGehalteLeeftijd, kGehalteP, Rond(extended{aLft} * 10)) / 10.0L);
}

}  // namespace tolvane
