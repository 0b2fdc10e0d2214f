// The nutrient cycle of the farm in four compartments, herd, manure, soil and crop: what enters
// each from outside, what leaves the farm from each, the flows between them, the herd's own
// balance and the utilisation of each compartment and of the farm, per hectare of farm area.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "calc/phosphate/bep.h"
#include "calc/driver/driver_internal.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/phosphate.h"

namespace tolvane {

namespace {

// An empty code gives '\0', which no switch case here matches, so it ends in the same error as an
// unknown letter.
char SoortLetter(const std::string& s) { return s.empty() ? '\0' : s[0]; }

// The nutrient every part of a cycle figure is asked in: "N", or "P" for "P" and "P2O5".
std::string Nut(const std::string& aNPx) { return aNPx == "N" ? "N" : "P"; }

// The factor is applied while the value is still extended and the narrowing to single comes last.
// Codes other than "P2O5" pass through unscaled.
single AlsP2O5(extended waarde, const std::string& aNPx) {
    return static_cast<single>(aNPx == "P2O5" ? waarde * kP2O5_P : waarde);
}

// Element c of the four crops' arrays: 1 nitrogen, 2 phosphorus.
// The nutrients and items of the cycle figures as they are kept.
constexpr const char* kNutrienten[] = {"N", "P", "P2O5"};
// The position of a code in these lists is its subscript in the kept arrays VeeAan and VeeAfv, so
// reordering a list moves its figures to other cells.
constexpr const char* kVeeAan[] = {"VG", "GK", "SM", "NT", "KV", "MP", "TOT"};
constexpr const char* kVeeAfv[] = {"MLK", "VEE", "MUT", "TOT"};
constexpr char kCompartimenten[] = {'B', 'G', 'M', 'T', 'V'};

template <class A>
extended Vier(const A& vg, const A& gk, const A& sm, const A& ov, int e) {
    return extended{vg[e]} + gk[e] + sm[e] + ov[e];
}

}  // namespace

// The balance is read per hectare in N (row 0) or P (row 1) and turned into P2O5 at the end.
// Supply counts net: the stock change (mut) is subtracted, and so are removals (afv) where a
// compartment has them. With 100 supplied, 10 removed and a stock change of 5, 'G' gives 85.
float TReken::MinKringAan(const std::string& aNPx, const std::string& aSoort) {
    const std::string c = Nut(aNPx);
    const int n = c == "N" ? 0 : 1;
    const auto aan = [&](TBalAan i) { return extended{BalAan(n, i)}; };
    const auto afv = [&](TBalAfv i) { return extended{BalAfv(n, i)}; };
    const auto mut = [&](TBalMut i) { return extended{BalMut(n, i)}; };
    extended w = 0;
    switch (SoortLetter(aSoort)) {
        case 'B': w = aan(aan_km) - mut(mut_km) + aan(aan_dep) + aan(aan_min) + aan(aan_klv) + aan(aan_gbv); break;
        case 'G': w = aan(aan_rv) - afv(afv_rv) - mut(mut_rv); break;
        case 'M':
            w = aan(aan_om) - afv(afv_om) - mut(mut_om) + aan(aan_int) + aan(aan_str) - afv(afv_str) - mut(mut_str);
            break;
        case 'V': w = aan(aan_kv) - mut(mut_kv); break;
        default: throw EFout("Reken_VUM - MinKringAan: Onbekende soort: " + aSoort);
    }
    return AlsP2O5(w, aNPx);
}

// Codes beginning with 'E' must match in full, since the four losses share that letter; for 'V'
// the first letter is enough.
float TReken::MinKringAfv(const std::string& aNPx, const std::string& aSoort) {
    const std::string c = Nut(aNPx);
    extended w = 0;
    if (SoortLetter(aSoort) == 'E') {
        if (aSoort == "EMBOD")
            w = MinBalansBodem(c);
        else if (aSoort == "EMNH3")
            w = MinBalansVerl(c, emverl_nh3tot);
        else if (aSoort == "EMN2O")
            w = MinBalansVerl(c, emverl_n2otot);
        else if (aSoort == "EMNOV")
            w = MinBalansVerl(c, emverl_novtot);
        else
            throw EFout("Reken_VUM - MinKringAfv: Onbekende soort verlies: " + aSoort);
    } else if (SoortLetter(aSoort) == 'V') {
        const int n = c == "N" ? 0 : 1;
        // Net herd output: purchases count against sales, and the herd change is added as output.
        // Milk 80, bought 2, sold 10 and change 1 give 80 - 2 + 10 + 1 = 89.
        w = extended{BalAfv(n, afv_mlk)} - BalAan(n, aan_vee) + BalAfv(n, afv_vee) + BalMut(n, mut_vee);
    } else {
        throw EFout("Reken_VUM - MinKringAfv: Onbekende soort: " + aSoort);
    }
    return AlsP2O5(w, aNPx);
}

// Sums totals for the farm and divides by the area A once at the end, so balance figures, which
// are per hectare, are first multiplied by A. Codes are compared in full here, unlike in
// MinKringAan.
float TReken::MinKringInt(const std::string& aNPx, const std::string& aSoort) {
    const std::string c = Nut(aNPx);
    const char np = c[0];
    const int e = np == 'N' ? 1 : 2;
    const extended A = OppBedrijfBewaard();
    const TBEPVelden& v = BEP().Velden();
    const auto verlies = [&](const char* code) { return extended{Rantsoen(c, code, "VERL")}; };
    extended t = 0;
    if (aSoort == "BG") {
        t = Vier(v.TeeltGewas_Vg_Bruto, v.TeeltGewas_Gk_Bruto, v.TeeltGewas_Sm_Bruto, v.TeeltGewas_Ov_Bruto, e);
    } else if (aSoort == "GV") {
        for (const char* g : {"VG", "GK", "SM", "NT", "KV", "MP"}) t += Rantsoen(c, g, "B");
        // Takes purchased feed, net of its stock change, off the ration. With a ration of 10000, A
        // = 50, aan_kv 60 and mut_kv 5 the sum is 10000 - 3000 + 250 = 7250, or 145 per hectare.
        t += -A * BalAan(np == 'N' ? 0 : 1, aan_kv) + A * BalMut(np == 'N' ? 0 : 1, mut_kv);
    } else if (aSoort == "GB") {
        t = Vier(v.TeeltGewas_Vg_Verlw, v.TeeltGewas_Gk_Verlm, v.TeeltGewas_Sm_Verlm, v.TeeltGewas_Ov_Verlm, e) -
            A * MinBalansVerl(c, emverl_nh3weiden) - A * MinBalansVerl(c, emverl_nh3oogsten) -
            A * MinBalansVerl(c, emverl_nh3scheuren);
    } else if (aSoort == "VM") {
        const extended weide = WeidemestTot(np);
        t = (extended{BrutoExcretieTot(np)} - weide) + weide;
    } else if (aSoort == "VB" || aSoort == "VB1") {
        // Fresh grass (VG) is not in this list, so it adds no feeding loss. "VB" is the sum of
        // "VB1", the feeding losses, and "VB2", the bedding.
        for (const char* g : {"GK", "SM", "NT", "KV", "MP"}) t += verlies(g);
        if (aSoort == "VB") t += StrooiselVerbruik(c, "TOT", "TOT");
    } else if (aSoort == "VB2") {
        t = StrooiselVerbruik(c, "TOT", "TOT");
    } else if (aSoort == "MB") {
        // The inner call is made in c, not aNPx, so that the P2O5 factor below is applied once.
        // Its result is per hectare, hence the A.
        t = extended{BemestingBewaard(c, bem_om, "NET")} + BemestingBewaard(c, bem_wm, "NET") -
            A * MinKringInt(c, "VB");
    } else {
        throw EFout("Reken_VUM - MinKringInt: Onbekende soort: " + aSoort);
    }
    if (aNPx == "P2O5") t *= kP2O5_P;
    return static_cast<single>(VeiligDelen(t, A));
}

float TReken::MinBenutting(const std::string& aNPx, const std::string& aSoort) {
    // The figure depends on the nutrient as "N" or "P" and on the compartment's letter alone.
    const auto* const s = std::find(std::begin(kCompartimenten), std::end(kCompartimenten), SoortLetter(aSoort));
    // Outside a window (depth 0) nothing is kept and the figure is computed anew. An unknown
    // letter takes the same route, so that MinBenuttingVers raises its error.
    if (geheugen_->bewaarDiepte_ == 0 || s == std::end(kCompartimenten)) return MinBenuttingVers(aNPx, aSoort);
    // "P" and "P2O5" share row 1: output and input would both carry the same factor, which drops
    // out of the ratio.
    return Bewaar(geheugen_->bewaard_.Benutting[aNPx == "N" ? 0 : 1][s - std::begin(kCompartimenten)],
                  [&] { return MinBenuttingVers(aNPx, aSoort); });
}

// Output over input as a whole percentage. 'B', 'G', 'M' and 'V' use farm totals, so per-hectare
// balance figures are multiplied by A there; 'T' has per-hectare figures on both sides, where the
// area drops out.
float TReken::MinBenuttingVers(const std::string& aNPx, const std::string& aSoort) {
    const std::string c = Nut(aNPx);
    const char np = c[0];
    const int e = np == 'N' ? 1 : 2;
    const extended A = OppBedrijfBewaard();
    const TBEPVelden& v = BEP().Velden();
    const int n = c == "N" ? 0 : 1;
    const auto aan = [&](TBalAan i) { return extended{BalAan(n, i)}; };
    const auto afv = [&](TBalAfv i) { return extended{BalAfv(n, i)}; };
    const auto mut = [&](TBalMut i) { return extended{BalMut(n, i)}; };
    const extended bruto =
        Vier(v.TeeltGewas_Vg_Bruto, v.TeeltGewas_Gk_Bruto, v.TeeltGewas_Sm_Bruto, v.TeeltGewas_Ov_Bruto, e);
    extended uit = 0, in = 0;
    const char soort = SoortLetter(aSoort);
    switch (soort) {
        case 'B':
            uit = bruto;
            in = A * aan(aan_dep) + BemestingBewaard(c, bem_tot, "NET") + A * aan(aan_min) + A * aan(aan_klv) +
                 A * aan(aan_gbv) +
                 Vier(v.TeeltGewas_Vg_Verlw, v.TeeltGewas_Gk_Verlm, v.TeeltGewas_Sm_Verlm, v.TeeltGewas_Ov_Verlm, e) -
                 A * (extended{MinBalansVerl(c, emverl_nh3weiden)} + MinBalansVerl(c, emverl_nh3oogsten) +
                      MinBalansVerl(c, emverl_nh3scheuren));
            break;
        case 'G':
            for (const char* g : {"VG", "GK", "SM", "NT"}) uit += Rantsoen(c, g, "NETTO");
            in = A * (aan(aan_rv) - afv(afv_rv) - mut(mut_rv)) + bruto;
            break;
        case 'M':
            // Feeding losses and bedding that ended up in the manure are taken off the applied
            // amount, because they are not part of the excretion on the input side.
            uit = extended{BemestingBewaard(c, bem_om, "NET")} + BemestingBewaard(c, bem_wm, "NET") -
                  VoerverliesMest(np) - StrooiselVerbruik(c, "TOT", "TOT");
            in = extended{BrutoExcretieTot(np)} + A * (aan(aan_om) - afv(afv_om) - mut(mut_om));
            break;
        case 'T':
            uit = afv(afv_mlk) + afv(afv_vee) - aan(aan_vee) + mut(mut_vee);
            in = aan(aan_dep) + aan(aan_min) + aan(aan_klv) + aan(aan_gbv) + (aan(aan_km) - mut(mut_km)) +
                 (aan(aan_kv) - mut(mut_kv)) + (aan(aan_om) - mut(mut_om) - afv(afv_om)) +
                 (aan(aan_str) - mut(mut_str) - afv(afv_str)) + aan(aan_int) +
                 (aan(aan_rv) - mut(mut_rv) - afv(afv_rv));
            break;
        case 'V':
            uit = A * afv(afv_mlk) + A * (afv(afv_vee) - aan(aan_vee) + mut(mut_vee));
            in = extended{ZUZ().VoeropnameMelkvee_Jaar("TOT", c)} + ZUZ().VoeropnameOvGraas_Jaar("TOT", c);
            break;
        default: throw EFout("Reken_VUM - MinBenutting: Onbekende soort: " + aSoort);
    }
    extended u = VeiligDelen(uit, in);
    // A negative or undecided utilisation counts as none.
    if (!(u > 0) || !std::isfinite(u)) u = 0;
    single pc = static_cast<single>(Round(u * 100));
    // The farm figure is set to 100 when the rounded percentage is above 100 or is 0; the
    // compartments have no upper limit. A ratio of 1.07 gives 100 for 'T' but stays 107 for 'B'.
    if (soort == 'T' && (pc > 100 || pc < 0.1f)) pc = 100;
    return pc;
}

float TReken::VeeBalansAan(const std::string& aNPx, const std::string& aSoort) {
    const int n = BewaarIndex(kNutrienten, aNPx), i = BewaarIndex(kVeeAan, aSoort);
    if (n < 0 || i < 0) return VeeBalansAanVers(aNPx, aSoort);
    return Bewaar(geheugen_->bewaard_.VeeAan[n][i], [&] { return VeeBalansAanVers(aNPx, aSoort); });
}

float TReken::VeeBalansAanVers(const std::string& aNPx, const std::string& aSoort) {
    if (SoortLetter(aSoort) == 'T') {
        extended s = 0;
        // The total goes through VeeBalansAan, so it adds the same single values a caller gets for
        // each feed.
        for (const char* g : {"VG", "GK", "SM", "NT", "KV", "MP"}) s += VeeBalansAan(aNPx, g);
        return static_cast<single>(s);
    }
    // An unknown nutrient gives 0 here, whereas VeeBalansAfvVers treats whatever is not "N" or "P"
    // as P2O5.
    if (aNPx != "N" && aNPx != "P" && aNPx != "P2O5") return 0;
    const std::string c = Nut(aNPx);
    const extended opname = extended{ZUZ().VoeropnameMelkvee_Jaar(aSoort, c)} + ZUZ().VoeropnameOvGraas_Jaar(aSoort, c);
    return static_cast<single>(VeiligDelen(aNPx == "P2O5" ? opname * kP2O5_P : opname, Ctx().Invoer.OppBedrijf()));
}

float TReken::VeeBalansAfv(const std::string& aNPx, const std::string& aSoort) {
    const int n = BewaarIndex(kNutrienten, aNPx), i = BewaarIndex(kVeeAfv, aSoort);
    if (n < 0 || i < 0) return VeeBalansAfvVers(aNPx, aSoort);
    return Bewaar(geheugen_->bewaard_.VeeAfv[n][i], [&] { return VeeBalansAfvVers(aNPx, aSoort); });
}

float TReken::VeeBalansAfvVers(const std::string& aNPx, const std::string& aSoort) {
    if (SoortLetter(aSoort) == 'T') {
        extended s = 0;
        for (const char* g : {"MLK", "VEE", "MUT"}) s += VeeBalansAfv(aNPx, g);
        return static_cast<single>(s);
    }
    const bool n = aNPx == "N";
    // Phosphorus is worked out as P2O5 throughout, with row 2 of BalMut to match, and divided back
    // only when "P" is asked.
    const Tmineraal m = n ? min_N : min_P2O5;
    const extended A = OppBedrijfBewaard();
    const extended melk = ZUZ().VastleggingMelkveeGroep("MELK", m);
    const extended kudde = ZUZ().VastleggingMelkvee(m);
    const extended M = BalMut(n ? 0 : 2, mut_vee);
    extended w = 0;
    // The three parts are cut so that they add up to the herd's whole retention over A. With kudde
    // 5000, melk 4000, A 50 and M 2 they are 80, (1000 - 100) / 50 = 18 and 2, together 100 = 5000
    // / 50.
    if (aSoort == "MLK")
        w = melk;
    else if (aSoort == "VEE")
        w = (kudde - melk) - A * M;
    else if (aSoort == "MUT")
        w = A * M;
    else
        throw EFout("Reken_VUM - VeeBalansAfv: Onbekende soort: " + aSoort);
    if (aNPx == "P") w /= kP2O5_P;
    return static_cast<single>(VeiligDelen(w, A));
}

// What is left of the intake after milk, animals and herd change, taken as the difference of the
// two totals, not computed on its own.
float TReken::VeeBalansExc(const std::string& aNPx) {
    return static_cast<single>(extended{VeeBalansAan(aNPx, "TOT")} - VeeBalansAfv(aNPx, "TOT"));
}

}  // namespace tolvane
