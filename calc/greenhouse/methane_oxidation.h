#pragma once
// The day-by-day simulation of a slurry store whose methane is oxidised by a flare or filter bag.
// A year of 365 days: the slurry of cows, heifers and calves produced in the stable and at
// pasture, the disposals, the stock in the stable pit and in the bag, and the methane that
// arises from the stock with a temperature-dependent rate. What lies in the bag is oxidised.

#include <cstdint>
#include <utility>

#include "model/fixed_array.h"
#include "model/numbers.h"

namespace tolvane {

class TNormen;
class TRekenInvoer;

// The days of the last simulation, kept for inspection; fixed arrays, nothing allocated.
struct TOxidatieDagen {
    using Dagen = Arr<single, 0, 365>;   // day 0 is the start of the year
    Arr<Arr<char, 1, 365>, 1, 3> Weide;  // per group 'S' stable day or 'W' grazing day
    Dagen Productie;                     // all three groups, m3
    Dagen Opslag_m3, Afvoer, StalMop_m3, Mestzak_m3, uitStalMop, uitMestzak;
    Dagen PcVulling, TempFactor, Methaan, AandeelZak, Geoxideerd;
};

class TMethaanOxidatie {
public:
    // aDmProd_ton: grazer slurry into storage in the year, tons: [0] herd, [1] cows, [2] heifers,
    // [3] calves. aCH4_Stop_Dm: the year's storage methane of that slurry, kg CH4.
    void BerekenOxidatie(const TNormen& aNormen, const TRekenInvoer& aInvoer, const Arr<single, 0, 3>& aDmProd_ton,
                         single aCH4_Stop_Dm);

    // First and last grazing day of a group with aDagen grazing days (cows and heifers, or
    // calves); (0, -1) without grazing.
    static std::pair<int, int> WeideDagen(int aDagen, bool aKalveren);

    single CorUit_fac() const { return FCorUit_fac; }
    single ExtraUit_m3() const { return FExtraUit_m3; }
    std::int32_t ExtraUit_dg() const { return FExtraUit_dg; }
    single HoevMethaan_Geoxideerd() const { return FHoevMethaan_Geoxideerd; }
    const TOxidatieDagen& Dagen() const { return dagen_; }

private:
    single FCorUit_fac = 0;
    single FExtraUit_m3 = 0;
    std::int32_t FExtraUit_dg = 0;
    single FHoevMethaan_Geoxideerd = 0;
    TOxidatieDagen dagen_;
};

}  // namespace tolvane
