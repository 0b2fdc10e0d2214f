// Where the animals spend their hours, in the housing or at grass, and so where their nitrogen
// excretion ends up: slurry, solid manure or the pasture.

#include <cmath>
#include <initializer_list>
#include <string>

#include "calc/excretion/zuz_internal.h"
#include "model/error.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// Works out which part of their time the animals spend in housing and at grass, and divides
// nitrogen excretion over slurry, solid manure and pasture accordingly. Dairy groups get their
// hours from grazing days, the other grazers from the share of grass in their energy intake.
// Excretion shares combine those hours with each group's part of the total and its slurry
// percentage. VerdeelUrenEnExcretie runs it all and stores the results in `v_`; the grazer intakes
// in `v_` must be filled before that, because the hours are read from them.
constexpr extended kUrenJaar = 365 * 24;
// Calves at grass count at this part of their grazing hours.
constexpr extended kFactorKalfWeide = 1243400.0L / 1333000;

// Grazing or housing hours as percent of the total; 0 for a group without hours.
single PcUren(char SW, extended totaal, extended weide, const char* routine) {
    // The letter is checked before the empty-group test, so a wrong one raises an error even for a
    // group without animals.
    if (SW != 'S' && SW != 'W')
        throw EFout(std::string("Reken_ZUZ - ") + routine + ": Onbekende soort SW: " + std::string(1, SW));
    if (totaal == 0) return 0;
    // Housing is the complement of grazing, so the two percentages add up to 100 for a group with
    // hours.
    return static_cast<single>((SW == 'W' ? weide : totaal - weide) / totaal * 100);
}

// A percentage of hours within 0..100; what is not a number counts as all hours.
single BinnenHonderd(single pc) {
    // The explicit test is needed because comparisons with a value that is not a number are false,
    // and it would otherwise be returned unchanged.
    if (std::isnan(pc) || pc > 100) return 100;
    return pc < 0 ? 0 : pc;
}

// The hours of other-grazer category g (1..17, with animals) by the kVEM it takes from grass and
// from the rest of its ration.
single PcUrenCategorie(const TZUZVelden& v, const TRekenInvoer& in, char SW, int g) {
    const extended vg = v.OvGraaskVemVg_Act[g];
    // Grass counts in full while the other feeds are first reduced by their RestFr_Voeren factor,
    // so that factor influences the grazing share too.
    const extended totaal = vg + RestFr_Voeren("KV") * (extended{v.OvGraaskVemMp_Act[g]} + v.OvGraaskVemKv_Act[g]) +
                            RestFr_Voeren("NT") * extended{v.OvGraaskVemNt_Act[g]} +
                            RestFr_Voeren("RV") * (extended{v.OvGraaskVemSm_Act[g]} + v.OvGraaskVemGk_Act[g]);
    if (!(totaal > 0)) return 0;
    // The energy is spread evenly over the days. With 1000 kVEM, 40 % winter days and 700 kVEM of
    // grass, summer takes 600 and the remaining 100 falls in winter: 70 % at grass, 30 % housed.
    const extended winter = VeiligDelen(totaal * in.WinterDagen(), in.TotaalDagen());
    const extended zomer = VeiligDelen(totaal * in.ZomerDagen(), in.TotaalDagen());
    // Grass beyond what the summer takes is grazed in winter.
    const extended grasZomer = zomer < vg ? zomer : vg;
    const extended grasWinter = zomer < vg ? vg - zomer : 0;
    const extended stal = (winter - grasWinter) / totaal * 100 + (zomer - grasZomer) / totaal * 100;
    const extended weide = grasWinter / totaal * 100 + grasZomer / totaal * 100;
    switch (SW) {
        case 'S': return static_cast<single>(stal);
        case 'W': return static_cast<single>(weide);
        // 'T' gives housing and grazing together, which is 100 when winter and summer days make up
        // all days.
        case 'T': return static_cast<single>(stal + weide);
        default: throw EFout("Reken_ZUZ - PcUren_Graas: Onbekende soort SW: " + std::string(1, SW));
    }
}

}  // namespace

float TReken_ZUZ::PcUren_Koeien(char SW) const {
    const TRekenInvoer& in = Invoer();
    const extended dagen = static_cast<extended>(DagenLactatie()) + DagenDroogstand();
    // The herd is divided into lactating and dry cows by the days a cow spends in each state.
    const extended lac = VeiligDelen(DagenLactatie(), dagen), drg = VeiligDelen(DagenDroogstand(), dagen);
    // Only grazing and the grazing part of the combined systems count; days of summer-stall
    // feeding are housing. Eight hours on 180 days is 1440 hours, and with 85 % lactating that is
    // 1224 of 8760, about 14 %.
    extended weidUren = 0;
    for (const RecSysteem* s : {&in.WeidMk_B, &in.WeidMk_O, &in.CombiMk_B, &in.CombiMk_O})
        weidUren += extended{s->Dgn} * s->Uur;
    // Dry cows at grass are out all day.
    const extended weide = extended{in.nKoe} * drg * in.WeidDk_O.Dgn * 24 + weidUren * in.nKoe * lac;
    // The number of cows cancels out of the percentage; its effect is that an empty herd has total
    // 0 and so yields 0.
    return PcUren(SW, extended{in.nKoe} * kUrenJaar, weide, "PcUren_Koeien");
}

float TReken_ZUZ::PcUren_Pinken(char SW) const {
    const TRekenInvoer& in = Invoer();
    // A grazing day counts as 24 hours whatever hours were entered, so 146 days is 40 %.
    return PcUren(SW, extended{in.nPink} * kUrenJaar, extended{in.WeidPi_Dgn()} * in.nPink * 24, "PcUren_Pinken");
}

float TReken_ZUZ::PcUren_Kalveren(char SW) const {
    const TRekenInvoer& in = Invoer();
    // The same 146 days give 37.3 % for calves, because of the reduction factor.
    return PcUren(SW, extended{in.nKalf} * kUrenJaar, extended{in.WeidKa_Dgn()} * in.nKalf * 24 * kFactorKalfWeide,
                  "PcUren_Kalveren");
}

float TReken_ZUZ::PcUren_Graas(char SW, int g) const {
    ControleerIndex("Reken_ZUZ - PcUren_Graas", "diergroep", g, 0, 17);
    const TRekenInvoer& in = Invoer();
    // Without any grazers the answer is 0 before the letter is looked at.
    if (!(in.nOvGraasTot() > 0)) return 0;
    if (g == 0) {
        // The categories weighed by their phosphate norm.
        extended som = 0, gewicht = 0;
        for (int c = 1; c <= 17; ++c) {
            if (!(in.OvGraas[c].nDieren > 0)) continue;
            // With weights 30 and 10 and grazing percentages 80 and 40 the average is (2400 + 400)
            // / 40 = 70.
            const extended w = ExcretieBruto_OvGraasNorm(c, min_P2O5);
            som += w * PcUrenCategorie(v_, in, SW, c);
            gewicht += w;
        }
        return static_cast<single>(VeiligDelen(som, gewicht));
    }
    if (!(in.OvGraas[g].nDieren > 0)) return 0;
    return PcUrenCategorie(v_, in, SW, g);
}

// Weighs each group's hours by its part of the herd's nitrogen excretion, not by its number of
// animals.
float TReken_ZUZ::PcUren_Melkvee(char SW) const {
    return static_cast<single>(extended{PcUren_Koeien(SW)} * VerdelingMestExcretieDVW(dvw_tot, "MK") +
                               extended{PcUren_Pinken(SW)} * VerdelingMestExcretieDVW(dvw_tot, "PI") +
                               extended{PcUren_Kalveren(SW)} * VerdelingMestExcretieDVW(dvw_tot, "KA"));
}

float TReken_ZUZ::VerdelingMestExcretieDVW(TdvwSoort type, const std::string& dier) const {
    return Onthoud(VerdelingPlek(type, dier), [&]() -> float {
        // The herd must be handled before the group check, since "VEE" would be rejected there.
        // Its total is fixed at 1, while its manure kinds are sums over the groups.
        if (dier == "VEE") {
            if (type == dvw_tot) return 1;
            return static_cast<single>(extended{VerdelingMestExcretieDVW(type, "MK")} +
                                       VerdelingMestExcretieDVW(type, "PI") + VerdelingMestExcretieDVW(type, "KA"));
        }
        if (type == dvw_tot)
            return static_cast<single>(extended{VerdelingMestExcretieDVW(dvw_drijf, dier)} +
                                       VerdelingMestExcretieDVW(dvw_vast, dier) + VerdelingMestExcretieDVW(dvw_weid, dier));

        const TRekenInvoer& in = Invoer();
        // Only the first letter selects the group; an empty code becomes a null character and ends
        // in the error.
        const char soort = dier.empty() ? '\0' : dier[0];
        if (soort != 'M' && soort != 'P' && soort != 'K')
            throw EFout("Reken_ZUZ - VerdelingMestExcretieDVW: Onbekende diersoort stalmest: " + dier);
        // What each group excretes: its N intake less what it fixes (the cows with their milk).
        const auto excretie = [&](const char* groep, extended vastgelegd) {
            const extended e = extended{VoeropnameMelkveeGroep(groep, "TOT", "N")} - vastgelegd;
            // A group that fixes more than it eats counts as 0, so it cannot make a share negative
            // or push another above 1.
            return e < 0 ? 0 : e;
        };
        const extended eMk =
            excretie("MK", extended{VastleggingMelkveeGroep("MK", min_N)} + VastleggingMelkveeGroep("MELK", min_N));
        const extended ePi = excretie("PI", VastleggingMelkveeGroep("PI", min_N));
        const extended eKa = excretie("KA", VastleggingMelkveeGroep("KA", min_N));
        // All three groups are calculated for each request, because a share needs the excretion of
        // the whole herd.
        const extended som = eMk + ePi + eKa;

        extended aandeel = 0, weide = 0, drijf = 0;
        switch (soort) {
            case 'M': aandeel = VeiligDelen(eMk, som), weide = PcUren_Koeien('W') / 100.0L, drijf = in.PcDrijfMk; break;
            case 'P': aandeel = VeiligDelen(ePi, som), weide = PcUren_Pinken('W') / 100.0L, drijf = in.PcDrijfPi; break;
            default: aandeel = VeiligDelen(eKa, som), weide = PcUren_Kalveren('W') / 100.0L, drijf = in.PcDrijfKa; break;
        }
        switch (type) {
            // The three kinds divide the group's share without remainder. With share 0.7, 20 % at
            // grass and 90 % slurry: 0.504 slurry, 0.056 solid and 0.14 pasture, together 0.7.
            case dvw_drijf: return static_cast<single>(drijf * aandeel * (1 - weide) / 100);
            case dvw_vast: return static_cast<single>((1 - drijf / 100) * aandeel * (1 - weide));
            default: return static_cast<single>(aandeel * weide);
        }
    });
}

// Unlike the dairy version this accepts no dvw_tot: with grazers present it raises the error.
float TReken_ZUZ::VerdelingMestExcretieOvGraasDVW(TdvwSoort type, int g) const {
    const TOvGraasDVW d = VerdelingOvGraasDVW(g);
    if (d.Leeg) return 0;
    switch (type) {
        case dvw_drijf: return d.Drijf;
        case dvw_vast: return d.Vast;
        case dvw_weid: return d.Weid;
        default: throw EFout("Reken_ZUZ - VerdelingMestExcretieOvGraasDVW: Onbekende soort mest: " + NaamVan(type));
    }
}

TReken_ZUZ::TOvGraasDVW TReken_ZUZ::VerdelingOvGraasDVW(int g) const {
    ControleerIndex("Reken_ZUZ - VerdelingMestExcretieOvGraasDVW", "diergroep", g, 0, 17);
    const TRekenInvoer& in = Invoer();
    if (!(in.nOvGraasTot() > 0)) return {};
    extended weide = 0, drijf = 0, vast = 0;
    // Group 0 runs over all 17 categories, any other number over that one alone.
    for (int c = g == 0 ? 1 : g; c <= (g == 0 ? 17 : g); ++c) {
        const extended e = ExcretieBruto_OvGraasNorm(c, min_N);
        // A category without animals has no hours.
        const extended w = (in.OvGraas[c].nDieren > 0 ? PcUrenCategorie(v_, in, 'W', c) : 0.0f) / 100.0L;
        const extended v = (1 - w) * in.OvGraas[c].PcDrijf / 100;
        weide += w * e;
        drijf += v * e;
        // Solid manure is what pasture and slurry leave, so the three parts always add up to the
        // category's excretion.
        vast += (1 - w - v) * e;
    }
    // The divisor is the excretion of all grazers together, also for a single category. One with
    // 200 of 1000 kg N, half at grass and 40 % slurry, gets 0.1 pasture, 0.04 slurry and 0.06
    // solid, together its 0.2 of the total.
    const extended totaal = ExcretieBruto_OvGraasNorm(0, min_N);
    const auto fractie = [&](extended som) {
        const extended fr = VeiligDelen(som, totaal);
        return static_cast<single>(fr < 0 ? 0 : fr > 1 ? 1 : fr);
    };
    return {fractie(drijf), fractie(vast), fractie(weide), false};
}

// Element 0 holds the total, for the dairy herd as for the other grazers; the hours are limited to
// 0..100 on storing.
void TReken_ZUZ::VerdeelUrenEnExcretie() {
    v_.pcUren_Stal_Melkvee[0] = BinnenHonderd(PcUren_Melkvee('S'));
    v_.pcUren_Weid_Melkvee[0] = BinnenHonderd(PcUren_Melkvee('W'));
    using PcUrenGroep = float (TReken_ZUZ::*)(char) const;
    // Cows, heifers, calves: this order sets elements 1 to 3 and must stay equal to that of
    // `dieren` below, or hours and excretion of different groups end up under one index.
    const PcUrenGroep groepen[] = {&TReken_ZUZ::PcUren_Koeien, &TReken_ZUZ::PcUren_Pinken,
                                   &TReken_ZUZ::PcUren_Kalveren};
    for (int i = 1; i <= 3; ++i) {
        v_.pcUren_Stal_Melkvee[i] = BinnenHonderd((this->*groepen[i - 1])('S'));
        v_.pcUren_Weid_Melkvee[i] = BinnenHonderd((this->*groepen[i - 1])('W'));
    }
    for (int g = 0; g <= 17; ++g) {
        v_.pcUren_Stal_OvGraas[g] = BinnenHonderd(PcUren_Graas('S', g));
        v_.pcUren_Weid_OvGraas[g] = BinnenHonderd(PcUren_Graas('W', g));
    }
    const char* dieren[] = {"VEE", "MK", "PI", "KA"};
    for (int i = 0; i <= 3; ++i) {
        v_.frExcretieDrijf_Melkvee[i] = VerdelingMestExcretieDVW(dvw_drijf, dieren[i]);
        v_.frExcretieVast_Melkvee[i] = VerdelingMestExcretieDVW(dvw_vast, dieren[i]);
        v_.frExcretieWeid_Melkvee[i] = VerdelingMestExcretieDVW(dvw_weid, dieren[i]);
    }
    for (int g = 0; g <= 17; ++g) {
        // One call supplies all three fractions, which saves running through the categories again
        // for each kind of manure.
        const TOvGraasDVW d = VerdelingOvGraasDVW(g);
        v_.frExcretieDrijf_OvGraas[g] = d.Drijf;
        v_.frExcretieVast_OvGraas[g] = d.Vast;
        v_.frExcretieWeid_OvGraas[g] = d.Weid;
    }
}

}  // namespace tolvane
