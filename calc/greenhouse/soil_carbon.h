#pragma once
// The five-pool monthly soil-carbon model and the decomposition of organic soils. A balance is
// no multi-year run: each of the ten weather years starts from a stock in equilibrium, runs
// twelve months with that year's weather, and the results are the means over the ten years.

#include <string>

#include "model/fixed_array.h"
#include "model/numbers.h"
#include "model/records.h"
#include "norms/norm_records.h"

namespace tolvane {

// Organic-matter input of a crop, or the mean over a rotation, kg OS per ha per year.
struct RecOS_Aanvoer {
    single Wmest = 0, OvMest = 0, Compost = 0, Vorest = 0, Gewas = 0, Vang = 0;
    bool operator==(const RecOS_Aanvoer&) const = default;
};

class TKoolstof {
public:
    TKoolstof();
    void InitWeer(std::int32_t aZoneID, const ArrWeerdata& aWeerdata);

    // The carbon balance of the top 25 cm of a mineral soil under one crop. aCropCode names
    // the sub-type in messages; a code with "_WISSEL" and aJnRekenWisselC starts every year
    // from the rotation's equilibrium (wBodembedekFac and wOS), else from the crop's own.
    void BerekenBalans_Miner(const std::string& aCropCode, single aGrond_frKlei, single aGrond_frLoss,
                             single aBodem_pcOS, single aBodem_pcSOC, single aBodem_pcLutum, const arb12& aBodemBedek,
                             const RecOS_Aanvoer& aOS, bool aJnRekenWisselC, const arr12& wBodembedekFac,
                             const RecOS_Aanvoer& wOS);
    // Carbon lost by an organic soil that emits aEmissie kg CO2 per ha per year.
    void BerekenAfbraak_Organ(single aEmissie);

    // Clay content the model works with: the clay percentage held to its range per soil type
    // (clay soil at least 10, sand at most 10, loess 10..20) and weighted by the fractions.
    static single Kleigehalte(single aGrond_frKlei, single aGrond_frLoss, single aBodem_pcLutum);

    std::int32_t ZoneID() const { return FZoneID; }
    const ArrWeerdata& Weerdata() const { return FWeerdata; }
    single SOC_Ini() const { return FSOC_Ini; }
    single SOC_Aanvoer(int i) const { return FSOC_Aanvoer[i]; }  // 1 crops, 2 manure and compost
    single SOC_Afvoer() const { return FSOC_Afvoer; }
    single SOC_Balans() const { return FSOC_Balans; }

private:
    // The mean rate modifier of one weather year and each pool's share decomposed per month.
    struct TAfbraakJaar {
        arr12 kD, kR, kB, kH;
        single R = 0;
    };
    using TAfbraak = Arr<TAfbraakJaar, EersteWeerjaar, LaatsteWeerjaar>;
    // The years' decomposition for a clay content and monthly cover factors: the sub-types of a
    // land use mostly share both, and ask for the same years again. The last two asked, by their
    // bits, are at hand until the weather is given again (InitWeer), as each run's soil carbon
    // starts: nothing passes from one run to the next.
    const TAfbraak& Afbraak(single L, const arr12& c);

    std::int32_t FZoneID = 0;
    ArrWeerdata FWeerdata;
    // The temperature factor of each month of each weather year, made with the weather: every
    // sub-type of every land use runs the same years.
    Arr<arr12, EersteWeerjaar, LaatsteWeerjaar> FTemperatuur;
    struct TAfbraakPlek {
        bool Gezet = false;
        single L = 0;
        arr12 c;
        TAfbraak Jaren;
    };
    TAfbraakPlek FAfbraak[2];
    int FAfbraakLaatst = 0;  // the place filled last
    single FSOC_Ini = 0;
    arr2 FSOC_Aanvoer;
    single FSOC_Afvoer = 0;
    single FSOC_Balans = 0;
};

}  // namespace tolvane
