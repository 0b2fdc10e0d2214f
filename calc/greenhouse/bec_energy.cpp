// Energy use of the farm, registered where the farm registers it and by norm otherwise (milking
// parlours, a base use per cow, field work, manure processing, other grazers), the farm's own
// production, and their emissions: combustion on the farm, production and transport of the
// fuels, production of the electricity bought and of the own energy, and the digester's leakage
// charged to the bio-energy it delivers.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "calc/greenhouse/bec_internal.h"
#include "calc/driver/driver.h"
#include "calc/manure/mst.h"
#include "input/calc_input.h"
#include "model/code_tables.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/records.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

// Energy per unit of hot water by source (electricity, gas, propane, oil), with and without
// heat recovery.
constexpr extended kWarmWaterMetTerug[4] = {12.7348L, 3.6019L, 4.5627L, 3.1828L};
// Both tables are read with the index CodeEnergieBron returns, so their order must stay
// electricity, gas, propane, oil. Reordering one without the constants below would price a
// parlour's water with another carrier's factor.
constexpr extended kWarmWaterZonderTerug[4] = {29.9644L, 5.7631L, 7.3002L, 5.0925L};

// Positions in the two hot-water tables above, and the values CodeEnergieBron returns.
constexpr int kElek = 0, kGas = 1, kProp = 2, kOlie = 3;

// Plain case-sensitive substring test; the callers below upper-case the table code first, so the
// fragments they pass must be in capitals.
bool BevatDeel(std::string_view tekst, std::string_view deel) { return tekst.find(deel) != std::string_view::npos; }

// The milking-system code of a parlour with a share. A dairy farm's parlour must have one; the
// parlour the conversion gives a young-stock farm for its energy source milks nothing and has
// none.
std::string_view SysteemCode(const TRekenInvoer& in, const RecMelkstal& p) {
    // The range test comes before the lookup, so a bad number ends in the error below or in an
    // empty code, not in a read outside the table.
    if (MelkSysteemCodes.InBereik(p.MelkSysteemNr)) return MelkSysteemCodes[p.MelkSysteemNr];
    // An empty code equals neither "AMS1" nor "AMS+", so NormElekVers adds no robot use for such a
    // parlour.
    if (in.TypeZUZ != "MK") return {};
    throw EFout("Reken_BEC - NormElek: Onbekend nummer voor melksysteem: " + std::to_string(p.MelkSysteemNr));
}

// Farm share of a registered carrier.
extended AandeelBedrijf(const RecEneRegis& r) { return VeiligDelen(r.Bedrijf, extended{r.Bedrijf} + r.Overig); }

// The dairy herd's share of a farm total T, between its share of the norm use (N1 of N0) and
// the total less the norm use of the rest of the farm.
extended AandeelMelkvee(extended N1, extended N0, extended T) {
    // Use above the norm goes to the herd, use below it is shared by norm. With N1 = 60 and N0 =
    // 100 the others need 40: T = 120 gives max(0.6, 80/120) = 0.667, while T = 80 gives max(0.6,
    // 40/80) = 0.6. The cap keeps the herd from getting more than the whole.
    return std::min<extended>(1, std::max(VeiligDelen(N1, N0), VeiligDelen(T - (N0 - N1), T)));
}

}  // namespace

// Narrows to float before the call, as VervoerSoorten does, so that both routes start from the
// same rounded mass and distance.
extended TReken_BEC::Vervoer(Tco2cat co2cat, extended kg, extended km) const {
    return CO2_Trasport(co2cat, static_cast<float>(kg), static_cast<float>(km));
}

// Returns the five kinds in one pass, so a caller can add transport to a whole row of emissions.
TSoorten TReken_BEC::VervoerSoorten(extended aKg, extended aKm) const {
    // As CO2_Trasport, one kind in every place.
    const float kg = static_cast<float>(aKg), km = static_cast<float>(aKm);
    const TNorm_GHG& f = NormGHG(Normen().Normen_GHG().LstTra, "EURO5", "");
    TSoorten w;
    // Kilograms times kilometres over 1000 gives tonne-kilometres, and the second 1000 turns grams
    // into kilograms. 2000 kg over 100 km is 200 tonne-km; at a factor of 50 that gives 10. Each
    // kind is rounded to single separately.
    for (int i = 0; i < 5; ++i) w[i] = static_cast<single>(extended{kg} * km / 1000 * f.EF_CO2[i] / 1000);
    return w;
}

// Milkings per day of parlour aNr, read from the text of the frequency code: a code containing
// "3X" gives 3, any other valid code 2. HoevWarmWater multiplies the rinsing water by it.
single TReken_BEC::nxMelken(int aNr) const {
    const std::int32_t f = Invoer().Melkstallen[aNr].nMelkmalenNr;
    // Must precede the table lookup, as the number is used directly as its index.
    if (f < 1 || f > 2) throw EFout("nxMelken - Onbekend nummer voor aantal keren melken: " + std::to_string(f));
    const std::string code = HoofdLetters(MelkFrequentieCodes[f]);
    return BevatDeel(code, "3X") ? 3 : 2;
}

// Reduces the cleaning code to the two words HoevWarmWater compares with. A valid code without
// "CIRC" counts as "HITTE", so a new kind of cleaning in the table would silently fall there.
std::string TReken_BEC::CodReinSys(int aNr) const {
    const std::int32_t c = Invoer().Melkstallen[aNr].ReinSysteemNr;
    if (c < 1 || c > 2) throw EFout("CodReinSys - Onbekend nummer voor reiniging systeem: " + std::to_string(c));
    return BevatDeel(HoofdLetters(ReinigingCodes[c]), "CIRC") ? "CIRC" : "HITTE";
}

// Index of the parlour's water-heating carrier in the hot-water tables. An invalid number throws,
// so the callers first check that the parlour is present or has a share.
int TReken_BEC::CodeEnergieBron(int aNr) const {
    const std::int32_t b = Invoer().Melkstallen[aNr].EnergieBronNr;
    if (b < 1 || b > 4) throw EFout("CodeEnergieBron - Onbekend nummer voor energiebron: " + std::to_string(b));
    const std::string code = HoofdLetters(EnergieBronCodes[b]);
    if (BevatDeel(code, "ELE")) return kElek;
    // Propane is tested before gas, since a code holding both fragments would otherwise be taken
    // for natural gas. What matches none of the three tests counts as oil.
    if (BevatDeel(code, "PROP")) return kProp;
    if (BevatDeel(code, "GAS")) return kGas;
    return kOlie;
}

// Hot water of one parlour, in the unit the energy tables are based on. Robots get a fixed amount
// per unit by type and cleaning method; other parlours get a sum built from stands, milkings and
// cows. The norm methods multiply it by the factor of the parlour's carrier.
extended TReken_BEC::HoevWarmWater(int aNr) const {
    const TRekenInvoer& in = Invoer();
    const RecMelkstal& p = in.Melkstallen[aNr];
    // Zero for a farm that is not of type "MK" or a parlour that is absent, before any code of the
    // parlour is looked up.
    if (in.TypeZUZ != "MK" || !p.jnAanwezig) return 0;
    if (in.jnAMS(aNr)) {
        const std::string_view sys = MelkSysteemCodes[p.MelkSysteemNr];
        const std::string rein = CodReinSys(aNr);
        extended w = 0;
        if (sys == "AMS1" && rein == "HITTE") w = 220;
        else if (sys == "AMS1" && rein == "CIRC") w = 227.5L;
        else if (sys == "AMS+" && rein == "HITTE") w = 325;
        else if (sys == "AMS+" && rein == "CIRC") w = 220;
        else throw EFout("HoevWarmWater - Onbekend codes: " + std::string(sys) + " " + rein);
        // The number of robots sets the amount, not the cows or the parlour's share: two AMS1
        // units with "HITTE" cleaning give 2 * 220 = 440.
        return extended{static_cast<single>(p.nAmsSystemen)} * w;
    }
    // Cows milked in this parlour: a share of 50 percent of 120 cows gives k = 60.
    const extended k = extended{static_cast<single>(p.PcAandeel)} * in.nKoe / 100;
    const extended s = p.nMelkstellen;
    // With 20 stands, two milkings and k = 60, the basis 5 * 20 + 20 is 120, so A = 96 and B =
    // 240. A wide pipeline adds C = 134.4, no heat recovery adds D = 60, and E = (45 + 45) / 2 =
    // 45. Together that is 575.4, or 515.4 with heat recovery.
    const extended A = (5 * s + 20) * 0.8L;
    const extended B = nxMelken(aNr) * (5 * s + 20);
    const extended C = p.RuimeLeiding ? (A + B) * 0.4L : 0;
    const extended D = p.WarmeTerug ? 0 : k;
    const extended E = (0.75L * k + 45) / 2;
    return A + B + C + D + E;
}

// Kept separately for the two values of alloc, because AandeelMelkvee needs both the herd's norm
// and the farm's norm to divide a registered total.
float TReken_BEC::NormElek(bool alloc) const {
    return Onthoud(og_normElek, 0, 0, alloc, [&] { return NormElekVers(alloc); });
}

// Builds the norm from the parlours, a base use, field work and manure processing. With alloc the
// other grazers are left out; what stays in both variants therefore counts as the dairy herd's
// when the two are compared.
float TReken_BEC::NormElekVers(bool alloc) const {
    const TRekenInvoer& in = Invoer();
    const TMSTVelden& mst = Reken().MST().Velden();
    extended r = 0;
    for (int nr = 1; nr <= 2; ++nr) {
        const RecMelkstal& p = in.Melkstallen[nr];
        // Written as a negation so that a share that is not a number is skipped along with zero
        // and negative ones.
        if (!(p.PcAandeel > 0)) continue;
        const std::string_view sys = SysteemCode(in, p);
        // Hot water, milk cooling and the milking itself.
        if (CodeEnergieBron(nr) == kElek)
            r += HoevWarmWater(nr) * (p.WarmeTerug ? kWarmWaterMetTerug[kElek] : kWarmWaterZonderTerug[kElek]);
        // Cooling use per tonne of milk. A pre-cooler lowers it, heat recovery raises it slightly:
        // with 800 tonnes, a share of 50 percent, recovery and no pre-cooler, the next line adds
        // 400 * 14 = 5600.
        const extended koelen = p.WarmeTerug ? (p.VoorKoeler ? 10 : 14) : (p.VoorKoeler ? 8 : 13);
        r += extended{in.TonMelkTotaal()} * p.PcAandeel / 100 * koelen;
        // Use of the milking equipment itself, before the share is applied: 20 stands give 10000,
        // two AMS1 robots 21900. The LL constants make the products 64-bit, so large counts do not
        // overflow an int.
        const std::int64_t melken = (in.jnAMS(nr) ? 0 : 500LL * p.nMelkstellen) +
                                    (sys == "AMS1" ? 10950LL * p.nAmsSystemen : 0) +
                                    (sys == "AMS+" ? 21900LL * p.nAmsSystemen : 0);
        r += static_cast<extended>(melken * p.PcAandeel) / 100;
    }
    // Partly per cow and partly fixed: 100 cows give 1630 + 1924 = 3554, and a farm without cows
    // still gets the 1924.
    r += 16.3L * in.nKoe + 1924;
    r += NormVerbruikElek(alloc);
    // Use per tonne treated: 1 for separating, 12 for digesting, 50 for stripping. Steps add up,
    // so a tonne that is digested and whose digestate is then separated carries 12 + 1.
    r += (extended{mst.FGescheidDmGraas.Ton} + mst.FGescheidDmStal.Ton + mst.FGescheidDigest.Ton) * 1 +
         (extended{mst.FVergistDmGraas.Ton} + mst.FVergistDmStal.Ton) * 12 +
         (extended{mst.FGestriptDun_Dig.Ton} + mst.FGestriptDun_Dm.Ton + mst.FGestriptDun_Prim.Ton +
          mst.FGestriptDigest.Ton + mst.FGestriptDmGraas.Ton) *
             50;
    // This term, and any difference NormVerbruikElek makes, forms the gap N0 - N1 that
    // AandeelMelkvee reserves for the rest of the farm.
    if (!alloc)
        for (int i = 1; i <= 17; ++i) r += extended{in.OvGraas[i].nDieren} * Normen().Normen_OvGraas()[i].Elek_kWh;
    return EindigGetal(r, "NormElek", "elektriciteit");
}

// Kept for each alloc, like NormElek, and for the same division by share.
float TReken_BEC::NormGas(bool alloc) const {
    return Onthoud(og_normGas, 0, 0, alloc, [&] { return NormGasVers(alloc); });
}

// Gas is counted for water heating and the other grazers only. A parlour needing 575.4 of hot
// water without heat recovery takes 575.4 * 5.7631, about 3316 m3.
float TReken_BEC::NormGasVers(bool alloc) const {
    const TRekenInvoer& in = Invoer();
    extended r = 0;
    for (int nr = 1; nr <= 2; ++nr) {
        const RecMelkstal& p = in.Melkstallen[nr];
        // Presence is tested first because CodeEnergieBron throws on a source number outside 1 to
        // 4, which an absent parlour may well hold.
        if (p.jnAanwezig && CodeEnergieBron(nr) == kGas)
            r += HoevWarmWater(nr) * (p.WarmeTerug ? kWarmWaterMetTerug[kGas] : kWarmWaterZonderTerug[kGas]);
    }
    // Farm total only, so that the two variants differ by exactly the other grazers' gas.
    if (!alloc)
        for (int i = 1; i <= 17; ++i) r += extended{in.OvGraas[i].nDieren} * Normen().Normen_OvGraas()[i].Gas_M3;
    return EindigGetal(r, "NormGas", "gas");
}

// Takes no alloc and is kept under one fixed key: the norm holds parlour water alone, so herd and
// farm share the same figure.
float TReken_BEC::NormProp() const {
    return Onthoud(og_normProp, 0, 0, false, [&] { return NormPropVers(); });
}

// Sums the parlours heated with propane; zero if there are none, which PropVerbruikVers uses as a
// test.
float TReken_BEC::NormPropVers() const {
    const TRekenInvoer& in = Invoer();
    extended r = 0;
    for (int nr = 1; nr <= 2; ++nr) {
        const RecMelkstal& p = in.Melkstallen[nr];
        if (p.jnAanwezig && CodeEnergieBron(nr) == kProp)
            r += HoevWarmWater(nr) * (p.WarmeTerug ? kWarmWaterMetTerug[kProp] : kWarmWaterZonderTerug[kProp]);
    }
    return EindigGetal(r, "NormProp", "propaan");
}

float TReken_BEC::NormOlie() const {
    return Onthoud(og_normOlie, 0, 0, false, [&] { return NormOlieVers(); });
}

// The oil counterpart of NormPropVers; a parlour has one source, so its water lands in exactly one
// of the four carrier norms.
float TReken_BEC::NormOlieVers() const {
    const TRekenInvoer& in = Invoer();
    extended r = 0;
    for (int nr = 1; nr <= 2; ++nr) {
        const RecMelkstal& p = in.Melkstallen[nr];
        if (p.jnAanwezig && CodeEnergieBron(nr) == kOlie)
            r += HoevWarmWater(nr) * (p.WarmeTerug ? kWarmWaterMetTerug[kOlie] : kWarmWaterZonderTerug[kOlie]);
    }
    return EindigGetal(r, "NormOlie", "olie");
}

// Electricity: the farm share of the registration, the own production used on the farm and
// what was bought, each with the dairy herd's share when allocated.
float TReken_BEC::ElekEigenProductie(bool alloc) const {
    return Onthoud(og_elekEigen, 0, 0, alloc, [&] { return ElekEigenProductieVers(alloc); });
}

// Own electricity used on the farm: production less what went back to the grid, times the farm
// share where use is registered. With 30000 produced, 12000 returned and a farm share of 0.9 this
// gives 16200.
float TReken_BEC::ElekEigenProductieVers(bool alloc) const {
    const TRekenInvoer& in = Invoer();
    if (!in.EneProdEleAanw) return 0;
    const RecEneRegis& reg = in.EneVerbruikRegis.Elek;
    // Without a registration there is no split between farm and other use, so the whole net
    // production counts for the farm.
    const extended b = in.jnEneRegis_Elek ? AandeelBedrijf(reg) : 1;
    const extended eigen = extended{in.EneProdEleBedr} - in.EneProdEleTerug;
    // More returned than produced gives zero instead of a negative use.
    extended r = std::max<extended>(0, eigen * b);
    // The share is taken of everything used, bought plus own, since the norms describe total use
    // and not its origin.
    if (alloc) r *= AandeelMelkvee(NormElek(true), NormElek(false), b * (reg.Totaal + std::max<extended>(0, eigen)));
    return EindigGetal(r, "ElekEigenProductie", "elektriciteit");
}

float TReken_BEC::ElekInkoop(bool alloc) const {
    return Onthoud(og_elekInkoop, 0, 0, alloc, [&] { return ElekInkoopVers(alloc); });
}

// A registered purchase is taken as it is, times the farm share; otherwise the purchase is what
// the norm leaves after own production.
float TReken_BEC::ElekInkoopVers(bool alloc) const {
    const TRekenInvoer& in = Invoer();
    const RecEneRegis& reg = in.EneVerbruikRegis.Elek;
    extended r = 0;
    if (in.jnEneRegis_Elek) {
        const extended b = AandeelBedrijf(reg);
        r = reg.Totaal * b;
        // Bought 50000 plus own 20000 gives T = 70000. With norms of 40000 for the herd and 60000
        // for the farm the share is max(0.667, 50000/70000) = 0.714, so about 35714 of the
        // purchase goes to the herd.
        if (alloc)
            r *= AandeelMelkvee(NormElek(true), NormElek(false),
                                b * (extended{reg.Totaal} + in.EneProdEleBedr - in.EneProdEleTerug));
    } else {
        const extended eigen = in.EneProdEleAanw ? extended{in.EneProdEleBedr} - in.EneProdEleTerug : 0;
        // Own production beyond the norm leaves nothing to buy: a norm of 60000 and 70000 of own
        // power give 0, not -10000. The inner limit keeps a negative net production from raising
        // the purchase.
        r = std::max<extended>(0, NormElek(alloc) - std::max<extended>(0, eigen));
    }
    return EindigGetal(r, "ElekInkoop", "elektriciteit");
}

// Adds two figures that are already kept and rounded, so the total matches its reported parts.
float TReken_BEC::ElekVerbruik(bool alloc) const {
    return EindigGetal(extended{ElekEigenProductie(alloc)} + ElekInkoop(alloc), "ElekVerbruik", "elektriciteit");
}

float TReken_BEC::GasEigenProductie(bool alloc) const {
    return Onthoud(og_gasEigen, 0, 0, alloc, [&] { return GasEigenProductieVers(alloc); });
}

// Follows ElekEigenProductieVers step by step with the gas fields and gas norms; a change in the
// rule for one belongs in the other too.
float TReken_BEC::GasEigenProductieVers(bool alloc) const {
    const TRekenInvoer& in = Invoer();
    if (!in.EneProdGasAanw) return 0;
    const RecEneRegis& reg = in.EneVerbruikRegis.Gas;
    const extended b = in.jnEneRegis_Gas ? AandeelBedrijf(reg) : 1;
    const extended eigen = extended{in.EneProdGasBedr} - in.EneProdGasTerug;
    extended r = std::max<extended>(0, eigen * b);
    // NormGas holds no base use, so with no gas-heated parlour the herd's norm is zero and its
    // share rests on use above the other grazers' norm.
    if (alloc) r *= AandeelMelkvee(NormGas(true), NormGas(false), b * (reg.Totaal + std::max<extended>(0, eigen)));
    return EindigGetal(r, "GasEigenProductie", "gas");
}

float TReken_BEC::GasInkoop(bool alloc) const {
    return Onthoud(og_gasInkoop, 0, 0, alloc, [&] { return GasInkoopVers(alloc); });
}

// Same choice as ElekInkoopVers: the registration if there is one, else the gas norm less own
// production.
float TReken_BEC::GasInkoopVers(bool alloc) const {
    const TRekenInvoer& in = Invoer();
    const RecEneRegis& reg = in.EneVerbruikRegis.Gas;
    extended r = 0;
    if (in.jnEneRegis_Gas) {
        const extended b = AandeelBedrijf(reg);
        r = reg.Totaal * b;
        if (alloc)
            r *= AandeelMelkvee(NormGas(true), NormGas(false),
                                b * (extended{reg.Totaal} + in.EneProdGasBedr - in.EneProdGasTerug));
    } else {
        const extended eigen = in.EneProdGasAanw ? extended{in.EneProdGasBedr} - in.EneProdGasTerug : 0;
        // Limited at zero twice, for own gas above the norm and for more gas returned than
        // produced.
        r = std::max<extended>(0, NormGas(alloc) - std::max<extended>(0, eigen));
    }
    return EindigGetal(r, "GasInkoop", "gas");
}

float TReken_BEC::GasVerbruik(bool alloc) const {
    return EindigGetal(extended{GasEigenProductie(alloc)} + GasInkoop(alloc), "GasVerbruik", "gas");
}

// Propane and oil heat only the parlours' water, which has no dairy share of its own.
float TReken_BEC::PropVerbruik(bool alloc) const {
    return Onthoud(og_prop, 0, 0, alloc, [&] { return PropVerbruikVers(alloc); });
}

// Absent carrier gives zero, unregistered use gives the norm, registered use gives the farm's own
// figure; the part outside the farm is not read.
float TReken_BEC::PropVerbruikVers(bool alloc) const {
    const TRekenInvoer& in = Invoer();
    if (!in.jnEneAanw_Prop) return 0;
    if (!in.jnEneRegis_Prop) return NormProp();
    const extended r = in.EneVerbruikRegis.Prop.Bedrijf;
    // A registered 800 litres stays 800 with or without alloc. The flag matters only for a
    // negative registration without a propane norm, which is then raised to zero.
    return EindigGetal(alloc && !(NormProp() > 0) ? std::max<extended>(0, r) : r, "PropVerbruik", "propaan");
}

float TReken_BEC::OlieVerbruik(bool alloc) const {
    return Onthoud(og_olie, 0, 0, alloc, [&] { return OlieVerbruikVers(alloc); });
}

// Same three steps as PropVerbruikVers, with the oil norm as fallback.
float TReken_BEC::OlieVerbruikVers(bool alloc) const {
    const TRekenInvoer& in = Invoer();
    if (!in.jnEneAanw_Olie) return 0;
    if (!in.jnEneRegis_Olie) return NormOlie();
    const extended r = in.EneVerbruikRegis.Olie.Bedrijf;
    return EindigGetal(alloc && !(NormOlie() > 0) ? std::max<extended>(0, r) : r, "OlieVerbruik", "olie");
}

float TReken_BEC::DiesVerbruik(bool alloc) const {
    return Onthoud(og_dies, 0, 0, alloc, [&] { return DiesVerbruikVers(alloc); });
}

// Registered diesel is the farm's own plus that of contract work. Without a registration the norm
// for total field work already comes split by alloc and needs no further share.
float TReken_BEC::DiesVerbruikVers(bool alloc) const {
    const TRekenInvoer& in = Invoer();
    if (!in.jnEneAanw_Dies) return 0;
    if (!in.jnEneRegis_Dies) return NormVerbruikDies_Cat(alloc, 'T');
    const RecEneVerbruikRegis& reg = in.EneVerbruikRegis;
    // Contract work in litres or in euros, plus the farm's own diesel.
    const extended loon = reg.Lw_in_Ltr ? extended{reg.LwLtr.Bedrijf}
                                        : extended{reg.LwEur.Bedrijf} * Normen().Normen_GHG().Lw_EurToLtr;
    extended r = loon + reg.Dies.Bedrijf;
    // Divided purely by norm, unlike electricity and gas: with norms of 9000 for the herd and
    // 12000 in total, 8000 litres give 6000, and use above the norm is spread over both in
    // proportion.
    if (alloc) r *= VeiligDelen(NormVerbruikDies_Cat(true, 'T'), NormVerbruikDies_Cat(false, 'T'));
    return EindigGetal(r, "DiesVerbruik", "diesel");
}

// The farm-wide figure: all kinds together, without allocation to the herd.
float TReken_BEC::CO2_Ene(Tco2ene aCO2em, bool) const { return CO2_Ene_Alloc(aCO2em, co2_tot, false); }

// Sums call this method again for each term, down to single items, which CO2_Ene_Soorten
// calculates for several kinds at once. ElekInkoop, DiesVerbruik and the like supply the
// quantities.
float TReken_BEC::CO2_Ene_Alloc(Tco2ene aCO2em, Tco2cat co2cat, bool alloc) const {
    // An unknown item is an error, while an unknown kind below just yields zero; the item is
    // checked first, so it throws even when both are invalid.
    if (!IsGeldigLid<Tco2ene>(aCO2em))
        throw EFout(OnbekendeTekst("Reken_BEC - CO2_Ene", "co2em-cat", NaamVan(aCO2em)));
    if (!IsGeldigLid<Tco2cat>(co2cat)) return 0;
    // A sum of terms adds them as kept, kind by kind.
    const auto som = [&](std::initializer_list<Tco2ene> delen) {
        return SomSoort(TSoortGeheugen::energie, aCO2em, co2cat, alloc, [&] {
            extended s = 0;
            for (Tco2ene d : delen) s += CO2_Ene_Alloc(d, co2cat, alloc);
            return EindigGetal(s, "CO2_Ene_Alloc", aCO2em);
        });
    };
    // A fuel splits into burning on the farm (the name ending in c) and production plus transport
    // (ending in a). Propane plus oil also has a sum of its own, which must stay out of the total
    // because both fuels are already in it.
    switch (aCO2em) {
        case co2ene_totaal:
            return som({co2ene_elek, co2ene_ngas, co2ene_dies, co2ene_prop, co2ene_olie, co2ene_prod, co2ene_mest});
        case co2ene_ngas: return som({co2ene_ngasc, co2ene_ngasa});
        case co2ene_dies: return som({co2ene_diesc, co2ene_diesa});
        case co2ene_prop: return som({co2ene_propc, co2ene_propa});
        case co2ene_olie: return som({co2ene_oliec, co2ene_oliea});
        case co2ene_prol: return som({co2ene_prop, co2ene_olie});
        default:
            return PerSoort(TSoortGeheugen::energie, aCO2em, co2cat, alloc, "CO2_Ene_Alloc",
                            [&](unsigned soorten, TSoorten& w) { CO2_Ene_Soorten(aCO2em, alloc, soorten, w); });
    }
}

// The caller must hand over r zeroed: an absent carrier leaves its case without writing, and own
// production adds to r. The energy rows are grams per MJ, hence the division by 1000 to kilograms.
void TReken_BEC::CO2_Ene_Soorten(Tco2ene aCO2em, bool alloc, unsigned soorten, TSoorten& r) const {
    const TRekenInvoer& in = Invoer();
    const TNormen_GHG& ghg = Normen().Normen_GHG();
    // g CO2-eq per MJ of an energy row.
    const auto EF = [&](const char* cod1, const char* cod2) { return TSoorten(NormGHG(ghg.LstEne, cod1, cod2).EF_CO2); };

    switch (aCO2em) {
        case co2ene_elek: {
            // Purchase only; own power is counted under co2ene_prod. At 3.6 MJ per kWh, 10000 kWh
            // is 36000 MJ, and with 40 percent green power 21600 MJ gets the grey factor and 14400
            // MJ the green one.
            const extended E = extended{ElekInkoop(alloc)} * ghg.Elek_MJpKwh;
            const extended g = extended{in.EneGroen_PcElek} / 100;
            r = ((1 - g) * E * EF("PRODUCTIE", "ELEK_GRIJS") + g * E * EF("PRODUCTIE", "ELEK_GROEN")) / 1000;
            break;
        }
        case co2ene_prod: {
            if (!in.EneProdEleAanw && !in.EneProdGasAanw) break;
            const extended P = ElekEigenProductie(alloc);
            if (P > 0) {
                const TSoorten zon = EF("PROD_ELE", "ZON"), wind = EF("PROD_ELE", "WIN"), bio = EF("PROD_ELE", "BIO");
                // Percentages by origin, counted from 1: solar, wind, bio, and a fourth part that
                // gets the mean of the three factors. Shares of 50, 0, 20 and 30 thus weigh as 60,
                // 10 and 30.
                const arr4& h = in.EneProdEleHerk;
                r += P * ghg.Elek_MJpKwh *
                     (h[1] / 100.0L * zon + h[2] / 100.0L * wind + h[3] / 100.0L * bio + h[4] / 100.0L * (zon + wind + bio) / 3) /
                     1000;
            }
            // Own gas is always charged at the biogas factor, so it needs no split by origin.
            const extended G = GasEigenProductie(alloc);
            if (G > 0) r += G * ghg.Gas_MJpM3 * EF("PROD_GAS", "BIO") / 1000;
            break;
        }
        case co2ene_mest: {
            // The digester's methane leak, charged to the bio-energy it delivers; biogenic only.
            const int tot = Co2Opslagpositie(co2_tot), bio = Co2Opslagpositie(co2_bio);
            // The leak fills just the total and the biogenic kind; when neither is asked for, the
            // methane calculation is skipped.
            if (!(soorten & (1u << tot | 1u << bio))) break;
            if (!in.jnMestVergisting || (!in.EneProdEleAanw && !in.EneProdGasAanw)) break;
            // Leak in CO2-equivalents per MJ of bio-energy produced. If 27000 kg CO2-eq stands
            // against 900000 MJ, f is 0.03, and 200000 MJ used on the farm is charged 6000 kg. The
            // leak belonging to energy delivered elsewhere stays out of this item.
            const extended f = VeiligDelen(extended{CH4_Stop(ch4stop_verglek)} * ghg.Gwp_CH4bio, in.ProductieBioEne_MJ());
            r[tot] = r[bio] = (extended{GasEigenProductie(alloc)} * ghg.Gas_MJpM3 +
                               extended{ElekEigenProductie(alloc)} * ghg.Elek_MJpKwh * in.EneProdEleHerk[3] / 100) *
                              f;
            break;
        }
        case co2ene_ngasc:
        case co2ene_ngasa: {
            if (!in.jnEneAanw_Gas) break;
            // Bought gas only. Of 1000 m3 with 20 percent green gas, 800 m3 counts as natural and
            // 200 m3 as biogas.
            const extended G = GasInkoop(alloc), gg = extended{in.EneGroen_PcGas} / 100;
            const extended Mn = G * (1 - gg) * ghg.Gas_MJpM3, Mb = G * gg * ghg.Gas_MJpM3;
            // Burning is charged for the natural part alone. Production covers both parts with
            // their own factors, and transport applies to the whole volume.
            if (aCO2em == co2ene_ngasc)
                r = Mn * EF("COMBUST", "GAS_NAT") / 1000;
            else
                r = (Mn * EF("PRODUCTIE", "GAS_NAT") + Mb * EF("PRODUCTIE", "GAS_BIO")) / 1000 +
                    VervoerSoorten(G * ghg.Kg_pM3Gas, ghg.Afstand_Gas);
            break;
        }
        case co2ene_diesc:
        case co2ene_diesa: {
            // The renewable share applies to the farm's own diesel only, not to contract work;
            // each part burns with its own mass, energy content and factor.
            const extended D = DiesVerbruik(alloc);
            const RecEneVerbruikRegis& reg = in.EneVerbruikRegis;
            // Without a registration there is no contract work to set apart, so the renewable
            // percentage covers all diesel.
            extended s = 1;
            if (in.jnEneRegis_Dies) {
                const extended loon = reg.Lw_in_Ltr ? extended{reg.LwLtr.Bedrijf}
                                                    : extended{reg.LwEur.Bedrijf} * ghg.Lw_EurToLtr;
                s = VeiligDelen(reg.Dies.Bedrijf, loon + reg.Dies.Bedrijf);
            }
            // With 6000 litres own and 2000 contract diesel, s = 0.75; 40 percent renewable gives
            // h = 0.3, so 2400 of the 8000 litres, which is 40 percent of the 6000. The fraction
            // is applied to D after allocation, so the herd gets the farm's mix.
            const extended h = extended{in.EneGroen_PcDies} / 100 * s;
            const extended kgReg = (1 - h) * D * ghg.Kg_pLtrDiesReg, kgHvo = h * D * ghg.Kg_pLtrDiesHvo;
            // Both items use the same masses and differ in the norm row read. Absent diesel needs
            // no test here, as DiesVerbruik then returns zero and the masses follow.
            const char* stap = aCO2em == co2ene_diesc ? "COMBUST" : "PRODUCTIE";
            r = (kgReg * ghg.DiesReg_MJpKg * EF(stap, "DIES_REG") + kgHvo * ghg.DiesHvo_MJpKg * EF(stap, "DIES_HVO")) /
                1000;
            // Transport belongs to the supply item; adding it to combustion as well would count it
            // twice in co2ene_dies.
            if (aCO2em == co2ene_diesa) r += VervoerSoorten(kgReg + kgHvo, ghg.Afstand_Dies);
            break;
        }
        case co2ene_propc:
        case co2ene_propa: {
            if (!in.jnEneAanw_Prop) break;
            // Litres become kilograms here because both the energy content and the transport are
            // per kilogram.
            const extended K = extended{PropVerbruik(alloc)} * ghg.Kg_pLtrProp;
            if (aCO2em == co2ene_propc)
                r = K * ghg.Prop_MJpKg * EF("COMBUST", "PROP") / 1000;
            else
                r = K * ghg.Prop_MJpKg * EF("PRODUCTIE", "PROP") / 1000 + VervoerSoorten(K, ghg.Afstand_Prop);
            break;
        }
        case co2ene_oliec:
        case co2ene_oliea: {
            if (!in.jnEneAanw_Olie) break;
            // Same chain as propane: litres to kilograms to MJ to emissions, with transport added
            // to the supply item only.
            const extended K = extended{OlieVerbruik(alloc)} * ghg.Kg_pLtrOlie;
            if (aCO2em == co2ene_oliec)
                r = K * ghg.Olie_MJpKg * EF("COMBUST", "OLIE") / 1000;
            else
                r = K * ghg.Olie_MJpKg * EF("PRODUCTIE", "OLIE") / 1000 + VervoerSoorten(K, ghg.Afstand_Olie);
            break;
        }
        default: break;  // the sums are CO2_Ene_Alloc's
    }
}

}  // namespace tolvane
