// The farm-gate balance of nitrogen and phosphate per hectare of farm area: supply, removal,
// stock change, the surplus, what of it the soil keeps and the gaseous nitrogen losses. Every
// figure is worked out from the input and the modules when asked; while a result table is filled
// each is kept once worked out.

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "calc/ammonia/bea.h"
#include "calc/nitrogen/ben.h"
#include "calc/phosphate/bep.h"
#include "calc/driver/driver_internal.h"
#include "calc/manure/mst.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/phosphate.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// Mass share of nitrogen in the gas: 17 kg NH3 holds 14 kg N, and 44 kg N2O holds 28 kg N.
// Emissions in kg of gas are multiplied by these before they enter the balance.
constexpr extended kN_NH3 = 14.0L / 17.0L;
constexpr extended kN_N2O = 28.0L / 44.0L;

// The nutrient of a balance question: nitrogen, phosphorus, or phosphorus written as P2O5.
enum class TNut { N, P, P2O5, Geen };

// The match is exact and case sensitive. The getters turn Geen into a result of 0 and do not
// raise. The enum values 0, 1 and 2 also serve as the first index of the kept balance figures, so
// their order matters.
TNut Nutrient(const std::string& aNPx) {
    if (aNPx == "N") return TNut::N;
    if (aNPx == "P") return TNut::P;
    if (aNPx == "P2O5") return TNut::P2O5;
    return TNut::Geen;
}

// Past the end it gives a null character, so an empty or one-letter code falls through to the
// default of the switches.
char Letter(const std::string& s, std::size_t i) { return s.size() > i ? s[i] : '\0'; }

bool Bevat(const std::string& tekst, const char* deel) { return tekst.find(deel) != std::string::npos; }

// A farm total in kg N or kg P as kg per hectare (of a farm of `opp` ha) of the nutrient asked
// for.
single PerHa(extended totaal, TNut nut, float opp) {
    // Totals arrive as kg P, so the step to P2O5 is made here and nowhere earlier. 100 kg P on 50
    // ha is 2 kg P per ha, or 2 x kP2O5_P as P2O5.
    if (nut == TNut::P2O5) totaal *= kP2O5_P;
    return static_cast<single>(VeiligDelen(totaal, opp));
}

// The item of a supply, removal or stock-change code as the getters read it: by its first letter
// (a "K" code by its second, a "GBV_" or "MIN_" code with its land); -1 for an unknown code.
int CodeAan(const std::string& code) {
    // A code without a land suffix means the total of the group: "GBV_MAIS" gives aan_gbv_mais,
    // "GBV" gives aan_gbv.
    const auto land = [&](TBalAan totaal, TBalAan gras, TBalAan mais, TBalAan akker) {
        if (Bevat(code, "_GRAS")) return gras;
        if (Bevat(code, "_MAIS")) return mais;
        if (Bevat(code, "_AKKER")) return akker;
        return totaal;
    };
    switch (Letter(code, 0)) {
        case 'T': return aan_tot;
        case 'V': return aan_vee;
        case 'O': return aan_om;
        case 'S': return aan_str;
        case 'I': return aan_int;
        // Three items share the K, so the second letter decides; a bare "K" is unknown.
        case 'K':
            switch (Letter(code, 1)) {
                case 'M': return aan_km;
                case 'V': return aan_kv;
                case 'L': return aan_klv;
                default: return -1;
            }
        case 'R': return aan_rv;
        case 'G': return land(aan_gbv, aan_gbv_gras, aan_gbv_mais, aan_gbv_akker);
        case 'D': return aan_dep;
        case 'M': return land(aan_min, aan_min_gras, aan_min_mais, aan_min_akker);
        default: return -1;
    }
}

// The letters are read per list: M is milk here, but peat mineralisation in CodeAan. A code must
// therefore go to the getter it was meant for.
int CodeAfv(const std::string& code) {
    switch (Letter(code, 0)) {
        case 'T': return afv_tot;
        case 'M': return afv_mlk;
        case 'V': return afv_vee;
        case 'O': return afv_om;
        case 'S': return afv_str;
        case 'R': return afv_rv;
        default: return -1;
    }
}

// Unlike the removal list this one knows a "K" pair, for the stocks of fertiliser and
// concentrates.
int CodeMut(const std::string& code) {
    switch (Letter(code, 0)) {
        case 'T': return mut_tot;
        case 'K':
            switch (Letter(code, 1)) {
                case 'M': return mut_km;
                case 'V': return mut_kv;
                default: return -1;
            }
        case 'O': return mut_om;
        case 'R': return mut_rv;
        case 'S': return mut_str;
        case 'V': return mut_vee;
        default: return -1;
    }
}

// The land use of a legume or peat item; 'T' the three together. Named item by item: the two
// groups do not lie alike in TBalAan, so an offset from the total reads another land.
char LandVanItem(TBalAan i) {
    switch (i) {
        case aan_gbv_gras:
        case aan_min_gras: return 'G';
        case aan_gbv_mais:
        case aan_min_mais: return 'M';
        case aan_gbv_akker:
        case aan_min_akker: return 'A';
        // The group totals aan_gbv and aan_min end here; for 'T' the two nitrogen functions add up
        // the three lands themselves.
        default: return 'T';
    }
}

// A stock or sale in kg of its nutrient: quantity (kg) times content (g per kg).
template <class R>
extended Inhoud(const R& r, char aNP) {
    // 2000 kg at 30 g per kg holds 60 kg. Any letter but 'N' reads the phosphorus content.
    return extended{r.Hoev} * (aNP == 'N' ? r.N : r.P) / 1000;
}

using TMestLijst = std::array<const RecMestA*, 11>;

// The eleven kinds of manure supplied and removed, in one order.
TMestLijst AangevoerdeMest(const TRekenInvoer& in) {
    // The list holds pointers into the input, so it may not outlive `in`. A new kind of manure has
    // to be added here, in AfgevoerdeMest and in the size of TMestLijst.
    return {&in.DmGraasAan, &in.DmStalAan,  &in.VmGraasAan, &in.VmStalAan, &in.CompostAan, &in.FracDunAan,
            &in.FracDikAan, &in.RenuWatAan, &in.MinConcAan, &in.DigestAan, &in.OverigAan};
}

TMestLijst AfgevoerdeMest(const TRekenInvoer& in) {
    return {&in.DmGraasAfv, &in.DmStalAfv,  &in.VmGraasAfv, &in.VmStalAfv, &in.CompostAfv, &in.FracDunAfv,
            &in.FracDikAfv, &in.RenuWatAfv, &in.MinConcAfv, &in.DigestAfv, &in.OverigAfv};
}

// The manure records in kg N, or in kg P from their P2O5.
extended MestSom(const TMestLijst& mest, char aNP) {
    extended s = 0;
    for (const RecMestA* r : mest) s += aNP == 'N' ? extended{r->kgN} : extended{r->kgP2O5};
    // The records hold P2O5, so phosphorus is summed in that form and converted once at the end.
    return aNP == 'N' ? s : s / kP2O5_P;
}

// These records already hold kg P, so no conversion follows as it does in MestSom.
extended Substraat(const RecSubstr& r, char aNP) { return aNP == 'N' ? r.kgN : r.kgP; }

}  // namespace

// --- excretion of intensive livestock and of all livestock ------------------------------------

float TReken::BrutoExcretieInt(char aNP) {
    // Gross nitrogen is the net excretion plus what left the manure as gas or was caught in the
    // scrubber water. Phosphorus has no such losses, so there gross equals net.
    if (aNP == 'N')
        return static_cast<single>(extended{NettoExcretieInt('N')} + MST().SpuiwaterDmStalN() +
                                   BEA().EmissieN_Stal_Intensief(emgasN_tot, dv_tot) +
                                   BEA().EmissieN_Mopex_Intensief(emgasN_tot, dv_tot));
    if (aNP == 'P') return NettoExcretieInt('P');
    return 0;
}

float TReken::BrutoExcretieTot(char aNP) {
    return static_cast<single>(extended{BrutoExcretieMlk(aNP)} + BrutoExcretieOvg(aNP) + BrutoExcretieInt(aNP));
}

// --- animals and clover ----------------------------------------------------------------------

float TReken::DierenBalans(bool aanvoer, char aNP) {
    // There are slots for N and P alone. Another letter skips them, as it would otherwise share
    // the slot of P.
    if (aNP != 'N' && aNP != 'P') return DierenBalansVers(aanvoer, aNP);
    return Bewaar(geheugen_->bewaard_.Dieren[aanvoer ? 0 : 1][aNP == 'N' ? 0 : 1], [&] { return DierenBalansVers(aanvoer, aNP); });
}

float TReken::DierenBalansVers(bool aanvoer, char aNP) {
    const TRekenInvoer& in = Ctx().Invoer;
    const auto gehalte = [&](float lft) { return aNP == 'N' ? GehalteDier_N(lft) : GehalteDier_P(lft); };
    // Number x live weight x content in g per kg: 10 animals of 600 kg at 25 g per kg carry 150
    // kg.
    const auto dier = [&](float n, float lft) { return extended{n} * GewichtDier(lft) * gehalte(lft) / 1000; };
    extended s = 0;
    const float nPink = aanvoer ? in.nPinkAan : in.nPinkAfv();
    // For this type heifers and calves are both valued at one common age, and cows are not
    // counted.
    if (in.TypeZUZ == "JV") {
        const float lft = aanvoer ? in.LftJvAan : in.LftJvAfv;
        s += dier(nPink, lft) + dier(aanvoer ? in.nKalfAan : in.nKalfAfv(), lft);
    } else if (aanvoer) {
        // The nNuka animals have no age in the input and are valued at the fixed age 0.5, here and
        // on removal, so equal numbers in and out cancel.
        s += dier(in.nKoeAan, in.LftKoeAan) + dier(in.nPinkAan, in.LftPinkAan) + dier(in.nKalfAan, in.LftKalfAan) +
             dier(in.nNukaAan, 0.5f);
    } else {
        s += dier(in.nKoeAfv(), in.LftKoeAfv) + dier(in.nPinkAfv(), in.LftPinkAfv) +
             dier(in.nKalfAfv(), in.LftKalfAfv) + dier(in.nNukaAfv(), 0.5f);
    }
    // The calf a heifer carries leaves or comes with her.
    s += extended{GewichtVruchtPink()} * nPink * gehalte(0) / 1000 * 0.91L;
    const ArrNormenOvGraas& normen = Ctx().Normen.Normen_OvGraas();
    for (int i = 1; i <= 17; ++i) {
        const RecNormenOvGraas& r = normen[i];
        // The norm is added per animal without the division by 1000 used in dier(), so it has to
        // be in kg.
        const float per = aanvoer ? (aNP == 'N' ? r.DierAan_N : r.DierAan_P) : (aNP == 'N' ? r.DierAfv_N : r.DierAfv_P);
        s += extended{aanvoer ? in.OvGraas[i].nAankoop : in.OvGraas[i].nVerkoop} * per;
    }
    return static_cast<single>(s);
}

float TReken::NBindingKlaver() {
    const TRekenInvoer& in = Ctx().Invoer;
    if (!(in.OppKlaver > 0)) return 0;
    const TBEPVelden& v = BEP().Velden();
    // Grass harvested as a follow crop after maize or arable crops grows without clover.
    const extended oogst = extended{v.TeeltGewas_Vg_Bruto[0]} + v.TeeltGewas_Gk_Bruto[0] -
                           BEP().VolgMais_OogstGras("H", "B") - BEP().VolgAkker_OogstGras("H", "B");
    // Average yield per hectare over the whole grass area, not just the part with clover.
    extended y = VeiligDelen(oogst, in.OppGras());
    // Subtracting the follow crops can push the yield below 0; without this floor the clover would
    // take nitrogen away.
    if (y < 0) y = 0;
    // 10 ha with 30% clover at 10000 kg per ha gives 30000 kg of clover, times 0.045 and 0.82
    // makes 1107 kg N.
    return static_cast<single>(extended{in.OppKlaver} * in.PcKlaver / 100 * y * 0.045L * 0.82L);
}

// The total is the sum of three calls, each rounded to single, so it agrees with the figures shown
// per land.
float TReken::VlinderbloemigenN(char aLand) {
    const TRekenInvoer& in = Ctx().Invoer;
    if (aLand == 'T')
        return static_cast<single>(extended{VlinderbloemigenN('G')} + VlinderbloemigenN('M') + VlinderbloemigenN('A'));
    // Lucerne and red clover fix a year's worth on arable land, a quarter of it elsewhere.
    const extended vl = aLand == 'A' ? 300 : 300.0L / 4;
    // Example for maize land: 2 ha lucerne, 1 ha pulses and 5 ha of VangWel give 2 x 75 + 100 + 5
    // x 40 = 450 kg N.
    extended n = vl * in.OppLuzerne(aLand) + vl * in.OppRodeKlaver(aLand) + extended{in.OppPeulvrucht(aLand)} * 100;
    if (aLand == 'M') n += extended{in.Volggewas.Maisland.Opp.VangWel} * 40;
    if (aLand == 'A') n += extended{in.Volggewas.Akkerland.Opp.VangWel} * 60;
    return static_cast<single>(n);
}

// Supply per hectare x the percentage of soil class 1 x the area: 200 kg on 25% of 40 ha gives
// 2000 kg. Any letter other than G, M or A gives the total of the three.
float TReken::VeenMineralisatieN(char aLand) {
    const TRekenInvoer& in = Ctx().Invoer;
    switch (aLand) {
        case 'G': return static_cast<single>(extended{in.NVeenMin_ha()} * in.GetPcBodemGras(1) / 100 * in.OppGras());
        case 'M': return static_cast<single>(extended{in.NVeenMin_ha()} * in.PcBodemMais[1] / 100 * in.OppMais());
        case 'A': return static_cast<single>(extended{in.NVeenMin_ha()} * in.PcBodemAkker[1] / 100 * in.OppAkker());
        default:
            return static_cast<single>(extended{VeenMineralisatieN('G')} + VeenMineralisatieN('M') +
                                       VeenMineralisatieN('A'));
    }
}

// --- supply, removal, stock change -----------------------------------------------------------

float TReken::MinBalansAan(const std::string& aNPx, const std::string& aSoort) {
    // The nutrient is tested before the code, so an unknown nutrient gives 0 even with a code that
    // would otherwise raise.
    const TNut nut = Nutrient(aNPx);
    if (nut == TNut::Geen) return 0;
    Ctx();  // outside a run that is the failure, whatever the code
    const int i = CodeAan(aSoort);
    if (i < 0) throw EFout("Reken_VUM - MinBalansAan: Onbekende soort: " + aSoort);
    return BalAan(static_cast<int>(nut), static_cast<TBalAan>(i));
}

// Gives one item per hectare, or for aan_tot the sum of the items. Each result is kept under
// nutrient and item, and the total fills the slots of its parts as it goes.
float TReken::BalAan(int nut, TBalAan i) {
    return Bewaar(geheugen_->bewaard_.BalansAan[nut][i], [&] {
        if (i == aan_tot) {
            extended s = 0;
            // Only the group totals aan_gbv and aan_min are listed. Adding their items per land as
            // well would count those twice. The total adds the rounded figures per hectare, so it
            // matches the separate items.
            for (TBalAan d :
                 {aan_vee, aan_om, aan_str, aan_int, aan_km, aan_kv, aan_rv, aan_klv, aan_gbv, aan_dep, aan_min})
                s += BalAan(nut, d);
            return static_cast<single>(s);
        }
        // P and P2O5 both ask for the kg of 'P'; PerHa makes the difference between them.
        return PerHa(BalAanKg(nut == 0 ? 'N' : 'P', i), static_cast<TNut>(nut), OppBedrijfBewaard());
    });
}

// Farm totals in kg N or kg P, before any division by area. They are kept apart from the figures
// per hectare, so a question in P2O5 after one in P reuses the kg.
extended TReken::BalAanKg(char c, TBalAan i) {
    return Bewaar(geheugen_->bewaard_.BalansAanKg[c == 'N' ? 0 : 1][i], [&]() -> extended {
        const TRekenInvoer& in = Ctx().Invoer;
        const TZUZVelden& z = ZUZ().Velden();
        switch (i) {
            case aan_vee: return DierenBalans(true, c);
            // Droppings of geese on the grass count as supply; the grass they eat is booked as
            // removal under afv_rv.
            case aan_om:
                return extended{GanzenExcretieGras(c)} + MestSom(AangevoerdeMest(in), c) +
                       Substraat(in.MestVergisting_Bed.Substraat.Aanvoer, c);
            case aan_str: return c == 'N' ? in.StrAanvoer.kgN : in.StrAanvoer.kgP;
            case aan_int: return BrutoExcretieInt(c);
            case aan_km:
                // The fertiliser removed is taken off here because the removal side has no item
                // for it; booking it there too would count it twice. Nitrogen also includes the
                // strip water, while phosphate is converted to P.
                return c == 'N' ? extended{in.Km.Aanvoer().kgStik} - in.Km.Afvoer().kgStik +
                                      MST().Velden().FZuurStripwater_kgN
                                : (extended{in.Km.Aanvoer().kgFosf} - in.Km.Afvoer().kgFosf) / kP2O5_P;
            case aan_kv: return Inhoud(in.AankoopAanlegKv, c) + Inhoud(in.AankoopAanlegMp, c);
            case aan_klv: return c == 'N' ? NBindingKlaver() : 0;
            case aan_rv: {
                // The factors bring feed contents in line with the excretion module. They apply to
                // fresh grass, grass silage and maize, not to the Nt feeds, and BalAfvKg and
                // BalMutKg use the same ones.
                const float fV = c == 'N' ? z.Factor_ZUZopnN_Versgras : z.Factor_ZUZopnP_Versgras;
                const float fR = c == 'N' ? z.Factor_ZUZopnN_Ruwvoer : z.Factor_ZUZopnP_Ruwvoer;
                return Inhoud(in.Aanvoer_Vg, c) * fV + Inhoud(in.AankoopAanlegGk, c) * fR +
                       Inhoud(in.AankoopAanlegSm, c) * fR + Inhoud(in.AankoopAanlegNt, c);
            }
            // Deposition is given per hectare; it is multiplied by the area because PerHa divides
            // by it again.
            case aan_dep: return c == 'N' ? extended{in.OppBedrijf()} * Ctx().Normen.NormenPC4_Div().Depositie_N : 0;
            case aan_gbv:
            case aan_gbv_gras:
            case aan_gbv_mais:
            case aan_gbv_akker: return c == 'N' ? VlinderbloemigenN(LandVanItem(i)) : 0;
            case aan_min:
            case aan_min_gras:
            case aan_min_mais:
            case aan_min_akker: return c == 'N' ? VeenMineralisatieN(LandVanItem(i)) : 0;
            // BalAan sums the total itself and does not ask for its kg, so reaching this is an
            // error and ends in the throw below.
            case aan_tot: break;
        }
        throw EFout("Reken_VUM - MinBalansAan: geen post");
    });
}

float TReken::MinBalansAfv(const std::string& aNPx, const std::string& aSoort) {
    const TNut nut = Nutrient(aNPx);
    if (nut == TNut::Geen) return 0;
    Ctx();
    const int i = CodeAfv(aSoort);
    if (i < 0) throw EFout("Reken_VUM - MinBalansAfv: Onbekende soort: " + aSoort);
    return BalAfv(static_cast<int>(nut), static_cast<TBalAfv>(i));
}

// Works as BalAan does: the total adds up the five items, and an item is its kg divided by the
// area.
float TReken::BalAfv(int nut, TBalAfv i) {
    return Bewaar(geheugen_->bewaard_.BalansAfv[nut][i], [&] {
        if (i == afv_tot) {
            extended s = 0;
            for (TBalAfv d : {afv_mlk, afv_vee, afv_om, afv_str, afv_rv}) s += BalAfv(nut, d);
            return static_cast<single>(s);
        }
        return PerHa(BalAfvKg(nut == 0 ? 'N' : 'P', i), static_cast<TNut>(nut), OppBedrijfBewaard());
    });
}

extended TReken::BalAfvKg(char c, TBalAfv i) {
    return Bewaar(geheugen_->bewaard_.BalansAfvKg[c == 'N' ? 0 : 1][i], [&]() -> extended {
        const std::string cs(1, c);
        const TRekenInvoer& in = Ctx().Invoer;
        switch (i) {
            case afv_mlk: {
                const TReken_ZUZ& zuz = ZUZ();
                // Phosphorus in milk is asked for as P2O5 and divided back to P, while the milk
                // deducted below is asked for directly in N or P and in grams.
                const extended melk = c == 'N' ? extended{zuz.VastleggingMelkveeGroep("MELK", min_N)}
                                               : zuz.VastleggingMelkveeGroep("MELK", min_P2O5) / kP2O5_P;
                // Whole milk fed to calves or put into the pit never leaves the farm.
                return melk - extended{zuz.VolleMelk_Voeren(cs)} / 1000 - extended{zuz.VolleMelk_NaarPut(cs)} / 1000;
            }
            case afv_vee: return DierenBalans(false, c);
            case afv_om: return MestSom(AfgevoerdeMest(in), c) + Substraat(in.MestVergisting_Bed.Substraat.Afvoer, c);
            case afv_str: return c == 'N' ? in.StrAfvoer.kgN : in.StrAfvoer.kgP;
            case afv_rv: {
                const TZUZVelden& z = ZUZ().Velden();
                const float fV = c == 'N' ? z.Factor_ZUZopnN_Versgras : z.Factor_ZUZopnP_Versgras;
                const float fR = c == 'N' ? z.Factor_ZUZopnN_Ruwvoer : z.Factor_ZUZopnP_Ruwvoer;
                extended t = 0;
                // All four categories count as removal here, whereas the land allocation in
                // driver_alloc.cpp starts at category 2.
                for (std::uint8_t k = 1; k <= 4; ++k) t += Inhoud(in.GetAfvoer_Gk(k), c) * fR;
                t += Inhoud(in.Afvoer_Vg(), c) * fV;
                for (int k = 1; k <= 4; ++k) t += Inhoud(in.Afvoer_Sm[k], c) * fR;
                t += Inhoud(in.Afvoer_Ov[1], c) + Inhoud(in.Afvoer_Ov[2], c);
                // Adds the arable harvest taken off and the fresh grass eaten by geese, the
                // counterpart of their droppings under aan_om.
                t += extended{BEP().AkkerbouwOogstAfvoer(cs, "R", 0)} + GanzenOpnameVg(c);
                return t;
            }
            case afv_tot: break;
        }
        throw EFout("Reken_VUM - MinBalansAfv: geen post");
    });
}

float TReken::MinBalansMut(const std::string& aNPx, const std::string& aSoort) {
    const TNut nut = Nutrient(aNPx);
    if (nut == TNut::Geen) return 0;
    Ctx();
    const int i = CodeMut(aSoort);
    if (i < 0) throw EFout("Reken_VUM - MinBalansMut: Onbekende soort: " + aSoort);
    return BalMut(static_cast<int>(nut), static_cast<TBalMut>(i));
}

// Stock growth is positive, so BalOver subtracts it: what went into stock is not a loss.
float TReken::BalMut(int nut, TBalMut i) {
    return Bewaar(geheugen_->bewaard_.BalansMut[nut][i], [&] {
        if (i == mut_tot) {
            extended s = 0;
            for (TBalMut d : {mut_vee, mut_om, mut_str, mut_rv, mut_kv, mut_km}) s += BalMut(nut, d);
            return static_cast<single>(s);
        }
        return PerHa(BalMutKg(nut == 0 ? 'N' : 'P', i), static_cast<TNut>(nut), OppBedrijfBewaard());
    });
}

extended TReken::BalMutKg(char c, TBalMut i) {
    return Bewaar(geheugen_->bewaard_.BalansMutKg[c == 'N' ? 0 : 1][i], [&]() -> extended {
        const std::string cs(1, c);
        const TRekenInvoer& in = Ctx().Invoer;
        const float fR = c == 'N' ? ZUZ().Velden().Factor_ZUZopnN_Ruwvoer : ZUZ().Velden().Factor_ZUZopnP_Ruwvoer;
        switch (i) {
            // End less begin: 500 kg growing to 800 gives +300. Selector 1 reads the fertiliser
            // stock, and 0 under mut_om the organic manure.
            case mut_km: return extended{MeststofVoorraad(cs, 1, "EIND")} - MeststofVoorraad(cs, 1, "BEGIN");
            case mut_kv:
                return Inhoud(in.VoorraadEindKv, c) - Inhoud(in.VoorraadBeginKv, c) + Inhoud(in.VoorraadEindMp, c) -
                       Inhoud(in.VoorraadBeginMp, c);
            case mut_om: {
                const RecSubstraat& s = in.MestVergisting_Bed.Substraat;
                return extended{MeststofVoorraad(cs, 0, "EIND")} - MeststofVoorraad(cs, 0, "BEGIN") +
                       Substraat(s.Vrd_Eind, c) - Substraat(s.Vrd_Begin, c);
            }
            case mut_rv:
                // The stocks get the same factors as supply and removal, so feed that is bought
                // and stored cancels out.
                return (Inhoud(in.VoorraadEindGk, c) - Inhoud(in.VoorraadBeginGk, c)) * fR +
                       fR * (Inhoud(in.VoorraadEindSm, c) - Inhoud(in.VoorraadBeginSm, c)) +
                       (Inhoud(in.VoorraadEindNt, c) - Inhoud(in.VoorraadBeginNt, c));
            case mut_str:
                return c == 'N' ? extended{in.StrVrdEind.kgN} - in.StrVrdBegin.kgN
                                : extended{in.StrVrdEind.kgP} - in.StrVrdBegin.kgP;
            case mut_vee: {
                // What the animals' bodies keep (fixation less the milk), plus animals bought less sold.
                const TReken_ZUZ& zuz = ZUZ();
                // The fixation figures come as P2O5 for phosphorus, hence the division by kP2O5_P
                // below, before the animal figures in P are added.
                const Tmineraal m = c == 'N' ? min_N : min_P2O5;
                extended vast = extended{zuz.VastleggingOvGraas(m)} + zuz.VastleggingMelkvee(m) -
                                zuz.VastleggingMelkveeGroep("MELK", m);
                if (c == 'P') vast /= kP2O5_P;
                const int n = c == 'N' ? 0 : 1;
                // The animal items are per hectare, so their difference is multiplied by the area
                // to get back to kg. Index 1 asks for P and not P2O5; with 2 PerHa would convert a
                // second time.
                return vast + (extended{BalAan(n, aan_vee)} - BalAfv(n, afv_vee)) * in.OppBedrijf();
            }
            case mut_tot: break;
        }
        throw EFout("Reken_VUM - MinBalansMut: geen post");
    });
}

float TReken::MinBalansOver(const std::string& aNPx) {
    const TNut nut = Nutrient(aNPx);
    return nut == TNut::Geen ? 0 : BalOver(static_cast<int>(nut));
}

// Supply less removal less stock change: 300 - 120 - 10 leaves 170. It is not kept itself, as the
// three totals already are.
float TReken::BalOver(int nut) {
    return static_cast<single>(extended{BalAan(nut, aan_tot)} - BalAfv(nut, afv_tot) - BalMut(nut, mut_tot));
}

// P and P2O5 have separate slots here, since the kept figure is already in the nutrient asked for.
float TReken::MinBalansBodem(const std::string& aNPx) {
    const TNut nut = Nutrient(aNPx);
    if (nut == TNut::Geen) return 0;
    return Bewaar(geheugen_->bewaard_.BalansBodem[static_cast<int>(nut)], [&] { return MinBalansBodemVers(aNPx); });
}

float TReken::MinBalansBodemVers(const std::string& aNPx) {
    const TNut nut = Nutrient(aNPx);
    const std::string c = nut == TNut::N ? "N" : "P";
    const TBEPVelden& v = BEP().Velden();
    // Index of the nutrient in the yield arrays, where 0 is the dry matter. It differs from n, the
    // index for BalAan, so the two must not be swapped.
    const int e = nut == TNut::N ? 1 : 2;
    const int n = nut == TNut::N ? 0 : 1;
    // The four soil inputs are kept per hectare and are multiplied by the area, so that they can
    // be added to the fertilisation and yields in kg. For P2O5 the whole sum runs in P, and PerHa
    // converts at the end.
    extended t = extended{OppBedrijfBewaard()} * (extended{BalAan(n, aan_klv)} + BalAan(n, aan_gbv) +
                                                  BalAan(n, aan_min) + BalAan(n, aan_dep)) +
                 BemestingBewaard(c, bem_tot, "NETTO") -
                 (extended{v.TeeltGewas_Vg_Netto[e]} + v.TeeltGewas_Gk_Netto[e] + v.TeeltGewas_Sm_Netto[e] +
                  v.TeeltGewas_Ov_Netto[e]);
    if (nut == TNut::N) {
        const TReken_BEA& bea = BEA();
        // Ammonia lost by grazing and from the crop does not stay in the soil. It comes as kg NH3
        // and is converted to N first.
        t -= (extended{bea.AmmoniakEmissie(emnh3_verlwg)} + bea.AmmoniakEmissie(emnh3_verlot) +
              bea.AmmoniakEmissie(emnh3_verlsg)) *
             kN_NH3;
        // The N2O figure is already in kg N, so kN_N2O must not be applied again.
        t -= VerliesN2OBodem("N");
    }
    return PerHa(t, nut, OppBedrijfBewaard());
}

float TReken::MinBalansBodemOver(const std::string& aNPx) {
    if (aNPx != "N") return MinBalansBodem(aNPx);
    // Adds back the N2O that MinBalansBodemVers took off, giving the soil surplus before that
    // loss. Other nutrients had no such deduction and return as they are.
    return static_cast<single>(extended{MinBalansBodem(aNPx)} +
                               VeiligDelen(VerliesN2OBodem(aNPx), OppBedrijfBewaard()));
}

// --- gaseous losses --------------------------------------------------------------------------

float TReken::MinBalansVerl(const std::string& aNPx, Temverl aEmVerl) {
    if (aNPx != "N") return 0;
    // The value is used as an array index, so one outside the enum goes past the kept figures to
    // the switch, which raises.
    if (!IsGeldigLid<Temverl>(aEmVerl)) return MinBalansVerlVers(aEmVerl);
    return Bewaar(geheugen_->bewaard_.BalansVerl[aEmVerl], [&] { return MinBalansVerlVers(aEmVerl); });
}

float TReken::MinBalansVerlVers(Temverl aEmVerl) {
    // Adds parts through MinBalansVerl and not through the uncached version, so each part is kept
    // and a total equals the sum of its parts as shown.
    const auto som = [&](std::initializer_list<Temverl> delen) {
        extended s = 0;
        for (Temverl d : delen) s += MinBalansVerl("N", d);
        return static_cast<single>(s);
    };
    // Sums the sources in kg NH3, then converts to N per hectare once.
    const auto nh3 = [&](std::initializer_list<TemNH3> bronnen) {
        extended s = 0;
        for (TemNH3 b : bronnen) s += BEA().AmmoniakEmissie(b);
        return PerHa(s * kN_NH3, TNut::N, OppBedrijfBewaard());
    };
    switch (aEmVerl) {
        // Each total names only its direct parts. nh3mest is itself a sum of four, so listing
        // housing or application here as well would double them.
        case emverl_nh3tot: return som({emverl_nh3mest, emverl_nh3weiden, emverl_nh3oogsten, emverl_nh3scheuren});
        case emverl_n2otot: return som({emverl_n2ostop, emverl_n2obodem});
        case emverl_novtot: return som({emverl_ovestop, emverl_ovecons});
        case emverl_nh3mest: return som({emverl_nh3stalmop, emverl_nh3omest, emverl_nh3kmest, emverl_nh3wmest});
        case emverl_nh3stalmop: return nh3({emnh3_stalmlk, emnh3_stalovg, emnh3_stalint});
        case emverl_nh3omest: return nh3({emnh3_omest});
        case emverl_nh3kmest: return nh3({emnh3_kmest});
        case emverl_nh3wmest: return nh3({emnh3_wmest});
        case emverl_nh3weiden: return nh3({emnh3_verlwg});
        case emverl_nh3oogsten: return nh3({emnh3_verlog, emnh3_verlom, emnh3_verloa});
        case emverl_nh3scheuren: return nh3({emnh3_verlsg});
        case emverl_n2ostop: return PerHa(extended{BenN2O_Stal(n2omop_dir)} * kN_N2O, TNut::N, OppBedrijfBewaard());
        case emverl_n2obodem: return PerHa(extended{BenN2O_Bodem(n2obod_dir)} * kN_N2O, TNut::N, OppBedrijfBewaard());
        case emverl_ovecons: {
            const TBEPVelden& v = BEP().Velden();
            // A percentage of the nitrogen (index 1) in the net yield: 3% of 4000 kg is 120 kg.
            // Fresh grass has no term because it is not conserved.
            const extended s = extended{VerliesPc_ConsN("GK")} * v.TeeltGewas_Gk_Netto[1] / 100 +
                               extended{VerliesPc_ConsN("SM")} * v.TeeltGewas_Sm_Netto[1] / 100 +
                               extended{VerliesPc_ConsN("OV")} * v.TeeltGewas_Ov_Netto[1] / 100;
            return PerHa(s, TNut::N, OppBedrijfBewaard());
        }
        // Goes in without a conversion factor, unlike the NH3 and N2O figures above.
        case emverl_ovestop: return PerHa(BenNOXN2_Stal(noxmop_totaal), TNut::N, OppBedrijfBewaard());
    }
    throw EFout("Reken_VUM - MinBalansVerl: Onbekende soort em-verlies: " + NaamVan(aEmVerl));
}

float TReken::BalansMinBalansVerl(Temverl aVerl) { return MinBalansVerl("N", aVerl); }

// A farm total in kg N, not per hectare, so MinBalansBodemOver divides it by the area itself.
float TReken::VerliesN2OBodem(const std::string& aNPx) {
    if (aNPx != "N") return 0;
    return static_cast<single>(extended{BenN2O_Bodem(n2obod_dir)} * kN_N2O);
}

// --- the nitrogen module's gases -------------------------------------------------------------

float TReken::BenN2O_Bodem_Gewas(char aGrond, Tn2obod aN2Oem) {
    // The position of a letter is the first index of the kept figures, so 'T' fills row 0, which
    // BenN2O_Bodem shares.
    static constexpr char kGronden[] = {'T', 'G', 'M', 'A'};
    const auto g = std::find(std::begin(kGronden), std::end(kGronden), aGrond) - std::begin(kGronden);
    // An index of 4 means the letter was not found. Such a question goes straight to the module
    // and is not kept, as there is no row for it.
    if (g == 4 || !IsGeldigLid<Tn2obod>(aN2Oem)) return ben_->N2O_Bodem_Gewas(aGrond, aN2Oem);
    return Bewaar(geheugen_->bewaard_.N2OBodem[g][aN2Oem], [&] { return ben_->N2O_Bodem_Gewas(aGrond, aN2Oem); });
}
// The module's soil total is its crop figure for the whole farm.
float TReken::BenN2O_Bodem(Tn2obod aN2Oem) { return BenN2O_Bodem_Gewas('T', aN2Oem); }
float TReken::BenN2O_Stal(Tn2omop aN2Oem) {
    if (!IsGeldigLid<Tn2omop>(aN2Oem)) return ben_->N2O_Stal(aN2Oem);
    return Bewaar(geheugen_->bewaard_.N2OStal[aN2Oem], [&] { return ben_->N2O_Stal(aN2Oem); });
}
float TReken::BenNOXN2_Stal(Tnoxmop aNOXem) {
    if (!IsGeldigLid<Tnoxmop>(aNOXem)) return ben_->NOXN2_Stal(aNOXem);
    return Bewaar(geheugen_->bewaard_.NOXN2Stal[aNOXem], [&] { return ben_->NOXN2_Stal(aNOXem); });
}

float TReken::BemestingBewaard(const std::string& aNPx, Tbemesten aMest, const std::string& aBNV) {
    static constexpr const char* kNutrienten[] = {"N", "P"};
    static constexpr const char* kBases[] = {"NET", "NETTO"};
    // Both spellings of the net basis have their own slot. Another nutrient or basis gives a
    // negative index, and the call then goes unkept to Bemesting.
    const int n = BewaarIndex(kNutrienten, aNPx), b = BewaarIndex(kBases, aBNV);
    if (n < 0 || b < 0 || !IsGeldigLid<Tbemesten>(aMest)) return Bemesting(aNPx, aMest, aBNV);
    return Bewaar(geheugen_->bewaard_.Bemesting[n][aMest][b], [&] { return Bemesting(aNPx, aMest, aBNV); });
}

// Nearly every figure per hectare divides by this area, so it is kept as well and all items use
// the same divisor.
float TReken::OppBedrijfBewaard() {
    return Bewaar(geheugen_->bewaard_.OppBedrijf, [&] { return Ctx().Invoer.OppBedrijf(); });
}

}  // namespace tolvane
