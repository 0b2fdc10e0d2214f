#include "calc/driver/driver_internal.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "calc/excretion/zuz.h"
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

std::int32_t Rond(extended w) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(Round(w), std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The ages of the grids in whole tenths of a month and the foetus's days: the same in every run.
struct TLeeftijden {
    std::array<std::int32_t, std::size(kLeeftijdA)> A{};
    std::array<std::int32_t, std::size(kGewichtB)> B{};
    std::array<std::int32_t, std::size(kGewichtVrucht)> Vrucht{};
};

const TLeeftijden& Leeftijden() {
    static const TLeeftijden l = [] {
        TLeeftijden r;
        for (std::size_t i = 0; i < r.A.size(); ++i) r.A[i] = Rond(kLeeftijdA[i] * 10);
        for (std::size_t i = 0; i < r.B.size(); ++i) r.B[i] = Rond((25 + 3 * static_cast<extended>(i)) * 10);
        for (std::size_t i = 0; i < r.Vrucht.size(); ++i) r.Vrucht[i] = Rond(static_cast<extended>(i) * 365 / 12);
        return r;
    }();
    return l;
}

// The desktop program scales weights by the plan's weight parameter; the libraries do not.
extended ParamGewicht(const TReken_ZUZ& zuz) {
    return Verwerkingsmodus() == modus_bibliotheek ? 1.0L : extended{zuz.FactorParamGewicht()};
}

}  // namespace

const TReken::TGewichtRaster& TReken::GewichtRaster() const {
    // The breed's factor holds for a whole run: its weights are rounded once, not at every call.
    const extended ras = FactorGewicht_Type(ZUZ().RasType());
    TGewichtRaster& g = geheugen_->gewichtRaster_;
    static_assert(std::tuple_size_v<decltype(g.A)> == std::size(kGewichtA) &&
                  std::tuple_size_v<decltype(g.B)> == std::size(kGewichtB) &&
                  std::tuple_size_v<decltype(g.Vrucht)> == std::size(kGewichtVrucht));
    if (!g.Gevuld || g.Ras != ras || !bewaren_.Aan(bw_gewicht)) {
        const auto vul = [ras](auto& doel, std::span<const extended> kg) {
            for (std::size_t i = 0; i < doel.size(); ++i) doel[i] = Rond(kg[i] * ras);
        };
        vul(g.A, kGewichtA);
        vul(g.B, kGewichtB);
        vul(g.Vrucht, kGewichtVrucht);
        g.Opgezocht.fill({});
        g.Ras = ras;
        g.Gevuld = true;
    }
    return g;
}

float TReken::GewichtDier(float aLft) const {
    const TGewichtRaster& g = GewichtRaster();
    const std::int32_t bij = Rond(extended{aLft} * 10);
    const int raster = aLft <= 25 ? 0 : 1;
    TGewichtRaster::TOpgezocht& o =
        geheugen_->gewichtRaster_.Opgezocht[(static_cast<std::uint32_t>(bij) * 2 + static_cast<std::uint32_t>(raster)) % 32];
    if (o.Raster != raster || o.Leeftijd != bij || !bewaren_.Aan(bw_gewicht))
        o = {bij, raster == 0 ? InterpoleerTabel(Leeftijden().A, g.A, bij) : InterpoleerTabel(Leeftijden().B, g.B, bij),
             raster};
    return static_cast<single>(o.Kg * ParamGewicht(ZUZ()));
}

float TReken::GewichtVruchtPink() const {
    const TGewichtRaster& g = GewichtRaster();
    const std::int32_t kg = InterpoleerTabel(Leeftijden().Vrucht, g.Vrucht, Rond(ZUZ().AantalDagenPiDracht()));
    return static_cast<single>(kg * ParamGewicht(ZUZ()));
}

float TReken::GehalteDier_N(float aLft) const {
    return static_cast<single>(InterpoleerTabel(kGehalteLeeftijd, kGehalteN, Rond(extended{aLft} * 10)) / 10.0L);
}

float TReken::GehalteDier_P(float aLft) const {
    return static_cast<single>(InterpoleerTabel(kGehalteLeeftijd, kGehalteP, Rond(extended{aLft} * 10)) / 10.0L);
}

}  // namespace tolvane
