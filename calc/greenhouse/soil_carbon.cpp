#include "calc/greenhouse/soil_carbon.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/error.h"

namespace tolvane {

namespace {

// Pools of one weather year, t C/ha.
struct TPools {
    single DPM = 0, RPM = 0, BIO = 0, HUM = 0, IOM = 0;
};

// Rate modifiers of the twelve months of one weather year and their yearly mean.
struct TSnelheid {
    arr12 r;
    single R = 0;
};

// The temperature factor of each month of a weather year.
arr12 TemperatuurFactoren(const RecWeerdata& w) {
    arr12 a;
    for (int m = 1; m <= 12; ++m) a[m] = 47.9f / (1 + std::exp(106 / (w.Temperatuur[m] + 18.3f)));
    return a;
}

// Temperature (its factors `a`), moisture and cover of each month combined into the rate
// modifier; the cover factor c(m) also narrows the largest moisture deficit of the month.
TSnelheid Snelheid(const RecWeerdata& w, const arr12& aT, single L, const arr12& c) {
    TSnelheid s;
    const single dmaxBasis = -(20 + 1.3f * L - 0.01f * L * L) * 25 / 23;
    single D = 0, som = 0;
    for (int m = 1; m <= 12; ++m) {
        const single a = aT[m];
        // 1 under full cover (0.6) up to 1.8 on bare soil (1.0).
        const single deler = std::max(1.0f, std::min(1.8f, 2 * c[m] - 0.2f));
        const single dmax = dmaxBasis / deler;
        const single tekort = w.Neerslagsom[m] - 1.25f * w.Verdampsom[m];
        D = std::min(0.0f, std::max(dmax, D + tekort));
        // A largest deficit of 0 (an impossible clay content) leaves no room: the safe quotient.
        const single b =
            D > 0.444f * dmax ? 1 : 0.2f + 0.8f * static_cast<single>(VeiligDelen(dmax - D, dmax - 0.444f * dmax));
        s.r[m] = a * b * c[m];
        som += s.r[m];
    }
    s.R = som / 12;
    return s;
}

// Equilibrium pools for yearly inputs of plant, manure and compost carbon. On a soil poor in
// carbon the plant pools in equilibrium with the inputs can hold more than the stock has room
// for beside the inert pool. Biomass and humus would then start below 0: the year would break
// down plant carbon the soil does not hold, while the negative pools, decaying towards 0, made
// carbon out of nothing. The plant pools are then scaled down to the room, in their own
// proportion, so every pool starts at or above 0 and together they hold the stock.
TPools Evenwicht(single dpmIn, single rpmIn, single R, single SOC) {
    TPools p;
    p.DPM = dpmIn / R / 10;
    p.RPM = rpmIn / R / 0.3f;
    p.IOM = 0.049f * std::pow(SOC, 1.139f);
    const single ruimte = SOC - p.IOM, plant = p.DPM + p.RPM;
    if (plant > ruimte) {
        const single schaal = ruimte > 0 ? ruimte / plant : 0;
        p.DPM *= schaal;
        p.RPM *= schaal;
    }
    const single rest = std::max(0.0f, SOC - (p.DPM + p.RPM + p.IOM));
    p.BIO = rest / 34;
    p.HUM = rest * 33 / 34;
    return p;
}

void ControleerR(single R, const std::string& aCropCode, int jaar) {
    if (!(R > 0))
        throw EFout("Reken_BEC - BerekenBalans_Miner: afbraaksnelheid van weerjaar " + IntNaarTekst(jaar) +
                    " is 0 voor " + aCropCode);
}

}  // namespace

TKoolstof::TKoolstof() {
    for (int Y = EersteWeerjaar; Y <= LaatsteWeerjaar; ++Y) FTemperatuur[Y] = TemperatuurFactoren(FWeerdata[Y]);
}

void TKoolstof::InitWeer(std::int32_t aZoneID, const ArrWeerdata& aWeerdata) {
    FZoneID = aZoneID;
    FWeerdata = aWeerdata;
    for (int Y = EersteWeerjaar; Y <= LaatsteWeerjaar; ++Y) FTemperatuur[Y] = TemperatuurFactoren(FWeerdata[Y]);
    // A run's soil carbon starts here: the sub-types of one run share their years, no others.
    for (TAfbraakPlek& plek : FAfbraak) plek.Gezet = false;
}

const TKoolstof::TAfbraak& TKoolstof::Afbraak(single L, const arr12& c) {
    // The same bits give the same figures.
    for (TAfbraakPlek& plek : FAfbraak)
        if (plek.Gezet && std::memcmp(&plek.L, &L, sizeof L) == 0 && std::memcmp(&plek.c, &c, sizeof c) == 0)
            return plek.Jaren;
    FAfbraakLaatst = 1 - FAfbraakLaatst;
    TAfbraakPlek& plek = FAfbraak[FAfbraakLaatst];
    plek.Gezet = false;
    for (int Y = EersteWeerjaar; Y <= LaatsteWeerjaar; ++Y) {
        const TSnelheid s = Snelheid(FWeerdata[Y], FTemperatuur[Y], L, c);
        TAfbraakJaar& j = plek.Jaren[Y];
        j.R = s.R;
        for (int m = 1; m <= 12; ++m) {
            const single r = s.r[m];
            j.kD[m] = 1 - std::exp(-10 * r / 12);
            j.kR[m] = 1 - std::exp(-0.3f * r / 12);
            j.kB[m] = 1 - std::exp(-0.66f * r / 12);
            j.kH[m] = 1 - std::exp(-0.02f * r / 12);
        }
    }
    plek.L = L;
    plek.c = c;
    plek.Gezet = true;
    return plek.Jaren;
}

single TKoolstof::Kleigehalte(single aGrond_frKlei, single aGrond_frLoss, single aBodem_pcLutum) {
    const single fZ = 1 - aGrond_frKlei - aGrond_frLoss;
    const single Lk = std::max(aBodem_pcLutum, 10.0f);
    const single Lz = std::min(aBodem_pcLutum, 10.0f);
    const single Ll = std::max(std::min(aBodem_pcLutum, 20.0f), 10.0f);
    return aGrond_frKlei * Lk + fZ * Lz + aGrond_frLoss * Ll;
}

void TKoolstof::BerekenBalans_Miner(const std::string& aCropCode, single aGrond_frKlei, single aGrond_frLoss,
                                    single aBodem_pcOS, single aBodem_pcSOC, single aBodem_pcLutum,
                                    const arb12& aBodemBedek, const RecOS_Aanvoer& aOS, bool aJnRekenWisselC,
                                    const arr12& wBodembedekFac, const RecOS_Aanvoer& wOS) {
    FSOC_Ini = 0;
    FSOC_Aanvoer = {};
    FSOC_Afvoer = 0;
    FSOC_Balans = 0;

    const single fZ = 1 - aGrond_frKlei - aGrond_frLoss;
    const single Lk = std::max(aBodem_pcLutum, 10.0f);
    const single Ll = std::max(std::min(aBodem_pcLutum, 20.0f), 10.0f);
    const single L = Kleigehalte(aGrond_frKlei, aGrond_frLoss, aBodem_pcLutum);

    // Bulk density, g/cm3. The clay and loess formula takes the logarithm of the organic-matter
    // percentage, which only a positive percentage has.
    const single H = aBodem_pcOS;
    single rho_k = 0, rho_l = 0;
    if (aGrond_frKlei != 0 || aGrond_frLoss != 0) {
        if (!(H > 0))
            throw EFout("Reken_BEC - BerekenBalans_Miner: organische stof van de bodem moet groter dan 0 zijn voor " +
                        aCropCode + ": " + FormatFloat("0.00", H));
        const single lnH = std::log(H);
        rho_k = static_cast<single>(VeiligDelen(1, 0.6117f + 0.003601f * Lk + 0.002172f * H * H + 0.01715f * lnH));
        rho_l = static_cast<single>(VeiligDelen(1, 0.6117f + 0.003601f * Ll + 0.002172f * H * H + 0.01715f * lnH));
    }
    const single rho_z = static_cast<single>(VeiligDelen(1, 0.667f + 0.021f * H));
    const single rho = aGrond_frKlei * rho_k + fZ * rho_z + aGrond_frLoss * rho_l;
    const single SOC = aBodem_pcSOC * rho * 25;

    const bool W = aCropCode.find("_WISSEL") != std::string::npos && aJnRekenWisselC;

    // The rotation's equilibrium per weather year.
    Arr<TPools, EersteWeerjaar, LaatsteWeerjaar> wisselPools;
    if (W) {
        const single Cm = (0.5f * wOS.Wmest + 0.5f * wOS.OvMest + 0.5f * wOS.Vorest) / 1000;
        const single Cc = 0.5f * wOS.Compost / 1000;
        const single Cp = (0.5f * wOS.Gewas + 0.5f * wOS.Vang) / 1000;
        const TAfbraak& wisselJaren = Afbraak(L, wBodembedekFac);
        for (int Y = EersteWeerjaar; Y <= LaatsteWeerjaar; ++Y) {
            const single R = wisselJaren[Y].R;
            ControleerR(R, aCropCode, Y);
            wisselPools[Y] =
                Evenwicht(0.59f * Cp + 0.49f * Cm + 0.15f * Cc, 0.41f * Cp + 0.49f * Cm + 0.70f * Cc, R, SOC);
        }
    }

    // The crop's own inputs, spread evenly over the months.
    const single Cm = (0.5f * aOS.Wmest + 0.5f * aOS.OvMest + 0.5f * aOS.Vorest) / 1000;
    const single Cc = 0.5f * aOS.Compost / 1000;
    const single Cp = (0.5f * aOS.Gewas + 0.5f * aOS.Vang) / 1000;
    const single DPM_in = 0.59f * Cp / 12 + 0.49f * Cm / 12 + 0.15f * Cc / 12;
    const single RPM_in = 0.41f * Cp / 12 + 0.49f * Cm / 12 + 0.70f * Cc / 12;
    const single HUM_in = 0.02f * Cm / 12 + 0.15f * Cc / 12;
    const single DPM_jaar = DPM_in * 12, RPM_jaar = RPM_in * 12;

    arr12 c;
    for (int m = 1; m <= 12; ++m) c[m] = aBodemBedek[m] ? 0.6f : 1.0f;

    // Share of decomposed carbon that leaves as CO2; the rest goes to biomass and humus.
    const single x = 1.67f * (1.85f + 1.60f * std::exp(-0.0786f * L));
    const single f = x / (x + 1);

    extended somCO2 = 0, somBal = 0;
    const TAfbraak& jaren = Afbraak(L, c);
    for (int Y = EersteWeerjaar; Y <= LaatsteWeerjaar; ++Y) {
        const TAfbraakJaar& j = jaren[Y];
        TPools p;
        if (W) {
            p = wisselPools[Y];
        } else {
            ControleerR(j.R, aCropCode, Y);
            p = Evenwicht(DPM_jaar, RPM_jaar, j.R, SOC);
        }
        single CO2 = 0, TOC = 0;
        for (int m = 1; m <= 12; ++m) {
            const single kD = j.kD[m], kR = j.kR[m], kB = j.kB[m], kH = j.kH[m];
            const single dD = (p.DPM + DPM_in) * kD;
            const single dR = (p.RPM + RPM_in) * kR;
            const single dB = p.BIO * kB;
            const single dH = (p.HUM + HUM_in) * kH;
            const single t = dD + dR + dB + dH;
            p.DPM = (p.DPM + DPM_in) * (1 - kD);
            p.RPM = (p.RPM + RPM_in) * (1 - kR);
            const single v = (1 - f) * t;
            p.BIO = p.BIO * (1 - kB) + 0.46f * v;
            p.HUM = (p.HUM + HUM_in) * (1 - kH) + 0.54f * v;
            TOC = p.DPM + p.RPM + p.BIO + p.HUM + p.IOM;
            CO2 += f * t;
        }
        somCO2 += CO2;
        somBal += TOC - SOC;
    }

    FSOC_Ini = SOC;
    FSOC_Aanvoer[1] = Cp;
    FSOC_Aanvoer[2] = Cm + Cc;
    FSOC_Afvoer = static_cast<single>(somCO2 / 10);
    FSOC_Balans = static_cast<single>(somBal / 10);
}

void TKoolstof::BerekenAfbraak_Organ(single aEmissie) {
    FSOC_Afvoer = static_cast<single>(extended{aEmissie} * 12 / 44 / 1000);
    FSOC_Balans = -FSOC_Afvoer;
}

}  // namespace tolvane
