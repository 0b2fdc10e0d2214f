#include "calc/greenhouse/methane_oxidation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "input/calc_input.h"
#include "model/error.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

constexpr const char* kKop = "TMethaanOxidatie.BerekenOxidatie - ";

// Mean temperature of the stored slurry per month, degrees Celsius.
constexpr single kTemperatuur[12] = {7.8867f,   8.03625f,  9.40775f,  11.3432f,  13.703f, 15.7176f,
                                     17.33145f, 17.01725f, 14.61885f, 12.03675f, 9.687f,  8.1876f};

// The regular disposal days; day 60 empties down to the bag and the rest of the store.
bool IsAfvoerdag(int j) { return j == 121 || j == 152 || j == 244; }

single VeiligOxidatie(extended a, extended b) { return static_cast<single>(VeiligDelen(a, b)); }

}  // namespace

std::pair<int, int> TMethaanOxidatie::WeideDagen(int aDagen, bool aKalveren) {
    if (aDagen <= 0) return {0, -1};
    // The base season lies around the summer; longer seasons start earlier, in steps that
    // alternate between earlier starts and later ends.
    const int basis = aKalveren ? 153 : 184;
    const int start = aKalveren ? 152 : 121;
    const int o = aKalveren ? 30 : 0;  // the calves' steps lie 30 days further out
    int K = 0;
    if (aDagen > basis) {
        const int L = aDagen - basis;
        if (aDagen <= basis + 30 + o)
            K = L;
        else if (aDagen <= basis + 90 + o)
            K = 30 + o + (L - 30 - o) / 2;
        else if (aDagen <= basis + 120 + o)
            K = 60 + o + (L - 90 - o);
        else
            K = 90 + o + (L - 120 - o) / 2;
    }
    const int s = std::max(1, start - K);
    return {s, std::min(365, s + std::min(aDagen, 365) - 1)};
}

void TMethaanOxidatie::BerekenOxidatie(const TNormen& aNormen, const TRekenInvoer& aInvoer,
                                       const Arr<single, 0, 3>& aDmProd_ton, single aCH4_Stop_Dm) {
    FHoevMethaan_Geoxideerd = 0;
    if (!aInvoer.MethOxi_Aanwezig) return;

    const single SG = aNormen.Norm_Mest(om_dmgraas, val_SG);
    const int D[4] = {0, static_cast<int>(Round(aInvoer.DgnWeidegangMk())),
                      static_cast<int>(Round(aInvoer.WeidPi_Dgn())), static_cast<int>(Round(aInvoer.WeidKa_Dgn()))};
    const single H = aInvoer.UrenWeidegangMk();
    const single B = VeiligOxidatie(aInvoer.DmGraasVrd_Begin.Ton, SG);
    const single E = VeiligOxidatie(aInvoer.DmGraasVrd_Eind.Ton, SG);
    Arr<single, 0, 3> P;
    for (int g = 0; g <= 3; ++g) P[g] = VeiligOxidatie(aDmProd_ton[g], SG);
    if (!(B - E + P[0] > 0)) return;

    const single zak = aInvoer.MethOxi_Opslag;
    const bool groot = zak > 350;
    const single rz = 0.05f * zak;                            // rest left in the bag
    const single ro = 0.05f * (aInvoer.CapMestopslag - zak);  // rest left in the other storage

    TOxidatieDagen& d = dagen_;
    d = TOxidatieDagen{};

    // Grazing calendar and daily production per group.
    extended T = 0;
    for (int g = 1; g <= 3; ++g) {
        auto& weide = d.Weide[g];
        weide.Vul('S');
        const auto [eerste, laatste] = WeideDagen(D[g], g == 3);
        for (int j = eerste; j <= laatste; ++j) weide[j] = 'W';
        const int M = static_cast<int>(std::count(weide.begin(), weide.end(), 'W'));
        const int N = 365 - M;
        const single h = std::max(0.0f, 24 - VeiligOxidatie(H, M));
        const single a = VeiligOxidatie(P[g], static_cast<extended>(N) * 24 + extended{h} * M) * 24;
        const single b = VeiligOxidatie(P[g] - static_cast<extended>(N) * a, M);
        extended cum = 0;
        for (int j = 1; j <= 365; ++j) {
            const single pj = weide[j] == 'W' ? b : a;
            d.Productie[j] += pj;
            cum += pj;
        }
        if (std::fabs(cum - P[g]) > 1)
            throw EFout(std::string(kKop) + "Berekende cumulatieve mestproductie ongelijk aan VUM-mestproductie: " +
                        FormatFloat("0.0", cum) + " " + FormatFloat("0.0", P[g]));
        T += cum;
    }

    // First pass: the regular disposals leave the rests in the store.
    TOxidatieDagen::Dagen S1, uit1;
    S1[0] = B;
    extended U = 0;
    for (int j = 1; j <= 365; ++j) {
        single o = 0;
        if (j == 60)
            o = std::max(0.0f, S1[59] - ro - zak);
        else if (IsAfvoerdag(j))
            o = std::max(0.0f, S1[j - 1] - ro - (groot ? rz : 0));
        uit1[j] = o;
        U += o;
        S1[j] = S1[j - 1] + d.Productie[j] - o;
    }

    // What must leave the store to end at the stock entered: fewer regular disposals, or an
    // extra one in autumn.
    const extended R = extended{B} - E + T;
    const single c = R < U ? VeiligOxidatie(R, U) : 1;
    single X = 0;
    int extraDag = 0;
    if (U < R) {
        X = static_cast<single>(R - U);
        for (int j = 274; j <= 364 && extraDag == 0; ++j)
            if (S1[j - 1] >= X + ro + rz) extraDag = j;
        // A store whose rest is more than it ever holds (one far larger than a year's
        // production) keeps the year and empties to the end stock on the last day, which takes
        // that day's production too: so does an end stock below one day's production. Within the
        // cubic metre the end stock is held to.
        if (extraDag == 0 && extended{S1[364]} + d.Productie[365] + 1 >= X) extraDag = 365;
        if (extraDag == 0) throw EFout(std::string(kKop) + "Geen dag gevonden voor extra mestafvoer");
    }
    FCorUit_fac = c;
    FExtraUit_m3 = X;
    FExtraUit_dg = extraDag;

    // Second pass with the corrected disposals.
    auto& S = d.Opslag_m3;
    S[0] = B;
    for (int j = 1; j <= 365; ++j) {
        single o = uit1[j] * c;
        if (j == extraDag) o += X;
        d.Afvoer[j] = o;
        S[j] = S[j - 1] + d.Productie[j] - o;
    }
    if (std::fabs(S[365] - E) > 1)
        throw EFout(std::string(kKop) + "Berekende eindvoorrraad is ongelijk aan ingevoerde eindvoorraad: " +
                    FormatFloat("0.0", S[365]) + " " + FormatFloat("0.0", E));

    // Bag and stable pit day by day.
    const single t = VeiligOxidatie(T, zak);  // times the bag's volume produced in the year
    const single f = groot ? std::clamp(0.6f - (t - 0.1f), 0.1f, 0.6f) : 1.2f;
    const single V = f * zak;
    const bool slotdag = d.Afvoer[365] > 0.1f;
    // The bag's room; a store nearly empty at the start leaves it none rather than less.
    const auto Vmax = [&](int i) { return std::max(0.0f, std::min(zak, i == 365 ? S[365] : S[i] - ro)); };
    auto& Bz = d.Mestzak_m3;
    auto& Pm = d.StalMop_m3;
    for (int i = 1; i <= 365; ++i) {
        const single o = d.Afvoer[i], p = d.Productie[i];
        const bool sluit = i == 365 && slotdag;
        const bool extra = i == extraDag && !sluit;
        single uS = 0, uM = 0, b = 0;
        if (groot) {
            if (sluit) {
                uS = std::min(o, Pm[364] + p);
                uM = o - uS;
            } else if (i == 60) {
                uS = o;
            } else if (IsAfvoerdag(i) || extra) {
                // A pit holding less than its rest gives nothing; the bag gives the rest.
                uS = std::max(0.0f, std::min(o, Pm[i - 1] + p - ro));
                uM = o - uS;
            }
            const single A = Pm[i - 1] + p - uS - (sluit ? 0 : ro);  // the pit's surplus
            if (i == 1)
                b = Vmax(1);
            else if (sluit)
                b = std::min(Vmax(365), rz);
            else if (V > A)
                b = Bz[i - 1] - uM;
            else
                b = std::max(std::min(Bz[i - 1] + A, zak), Bz[i - 1] - uM);
        } else {
            if (sluit) {
                uS = std::min(o, Pm[364] + p);
                uM = o - uS;
            } else if (i == 60 || i == 152 || i == 244) {
                uS = o;
            } else if (i == 121) {
                uM = std::min(o, Bz[120]);
                uS = o - uM;
            } else if (extra) {
                uS = std::max(0.0f, std::min(o, Pm[i - 1] + p - ro));
                uM = o - uS;
            }
            const single A2 = sluit ? S[365] : S[i] - ro;
            if (i >= 121 && i <= 243)
                b = 0;  // a small bag stands empty in the grazing season
            else if (i == 1)
                b = V > A2 ? std::min(rz, std::max(0.0f, S[1])) : Vmax(1);  // never more than is stored
            else if (i <= 120 || i == 244)
                b = V > A2 ? Bz[i - 1] : std::max(std::min(Bz[i - 1] + A2, zak), Bz[i - 1]);
            else
                b = V > A2 ? Bz[i - 1] - uM : std::max(std::min(Bz[i - 1] + A2, zak), Bz[i - 1] - uM);
        }
        Bz[i] = b;
        Pm[i] = S[i] - b;
        d.uitStalMop[i] = uS;
        d.uitMestzak[i] = uM;
        d.PcVulling[i] = VeiligOxidatie(b, zak) * 100;
        d.AandeelZak[i] = VeiligOxidatie(b, S[i]);
    }

    // A value that rounds below 0 (half to even: -0.5 still rounds to 0).
    const auto controleer = [&](const TOxidatieDagen::Dagen& a, const char* tekst) {
        for (int i = 1; i <= 365; ++i)
            if (a[i] < -0.5f)
                throw EFout(std::string(kKop) + tekst + IntNaarTekst(i) + ": " + FormatFloat("0.0", a[i]));
    };
    controleer(S, "Opslag_m3 is negatief voor dag ");
    controleer(d.uitStalMop, "uitStalMop is negatief voor dag");
    controleer(d.uitMestzak, "uitMestzak is negatief voor dag");
    controleer(Bz, "Mestzak_m3 is negatief voor dag");
    controleer(Pm, "StalMop_m3 is negatief voor dag");

    // Methane follows the stock, weighted by an Arrhenius factor relative to 35 degrees.
    single maandFactor[12];
    for (int m = 0; m < 12; ++m) {
        const extended Tk = extended{kTemperatuur[m]} + 273.15L;
        maandFactor[m] = static_cast<single>(std::exp((Tk - 308.16L) * 19347 / (Tk * 308.16L * 1.987L)));
    }
    extended somW = 0;
    for (int j = 1; j <= 365; ++j) {
        d.TempFactor[j] = maandFactor[DagNaarMaand(j) - 1];
        somW += extended{d.TempFactor[j]} * S[j];
    }
    extended geoxideerd = 0;
    for (int j = 1; j <= 365; ++j) {
        d.Methaan[j] = VeiligOxidatie(extended{d.TempFactor[j]} * S[j], somW) * aCH4_Stop_Dm;
        d.Geoxideerd[j] = d.Methaan[j] * d.AandeelZak[j];
        geoxideerd += d.Geoxideerd[j];
    }

    single rendement = 0;
    if (aInvoer.MethOxi_SoortCod == "FAKKEL")
        rendement = 0.95f;
    else if (aInvoer.MethOxi_SoortCod == "FILTER")
        rendement = 0.6f;
    else
        throw EFout(std::string(kKop) + "Onbekende soort oxidatie: " + aInvoer.MethOxi_SoortCod);
    FHoevMethaan_Geoxideerd = static_cast<single>(geoxideerd * rendement);
}

}  // namespace tolvane
