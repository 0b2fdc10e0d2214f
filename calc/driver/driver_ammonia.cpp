// The farm characteristics that drive ammonia emission beside those of the reference group:
// size, milk, livestock units, grazing, N and TAN of the grazing livestock, ration protein,
// housing emission, TAN production and the slurry application methods.

#include <string>

#include "calc/ammonia/bea.h"
#include "calc/driver/driver_internal.h"
#include "calc/manure/mst.h"
#include "calc/excretion/zuz.h"
#include "model/numbers.h"

namespace tolvane {

namespace {

// The reference's and the farm's relative housing emission are both shown against this one.
constexpr extended kStalEmissieBasis = 13;

// TAN production of the grazing livestock: slurry, solid manure and grazing manure, kg.
extended TANProductie(const TReken_BEA& bea) {
    // The first term is widened to extended, so the whole sum runs in that precision and is
    // narrowed by the callers.
    return extended{bea.TAN_ProductieDm_Melkvee()} + bea.TAN_ProductieDm_OvGraas() + bea.TAN_ProductieVm_Melkvee() +
           bea.TAN_ProductieVm_OvGraas() + bea.TAN_ProductieWm_Melkvee() + bea.TAN_ProductieWm_OvGraas();
}

// The separator depends on s being empty, so it goes between the figures and not before the first.
std::string Methoden(std::initializer_list<extended> pc) {
    std::string s;
    for (extended w : pc) s += (s.empty() ? "" : " / ") + FormatFloat("0", w);
    return s;
}

}  // namespace

// Both GetAmmoniak_Bedrijf and GetProductieTAN take the farm's total from here. It is kept only
// while uitkomstenVast_ is set; otherwise each call sums afresh.
extended TReken::TANProductieBedrijf() {
    if (!geheugen_->uitkomstenVast_) return TANProductie(BEA());
    const TRekenInvoer& in = Ctx().Invoer;
    // A kept total counts only for the input it was worked out from, so a changed input leads to a
    // new sum.
    if (!geheugen_->tanProductie_ || !geheugen_->tanStand_.Zelfde(in)) {
        geheugen_->tanProductie_ = TANProductie(BEA());
        // Taken after the sum: if the module raises, the old total and its stand still belong
        // together.
        geheugen_->tanStand_.Neem(in);
    }
    return *geheugen_->tanProductie_;
}

// Column 'R' is the reference, 'B' the farm. An index must mean the same in both branches, as the
// two are set side by side; an unknown letter or index gives 0.
float TReken::GetAmmoniak_Bedrijf(char aBedrijf, int aIndex) {
    if (aIndex < 1 || aIndex > 10) return 0;
    if (aBedrijf == 'R') {
        switch (aIndex) {
            case 1: return RefR("opp_totaal");
            case 2: return RefR("melk_koe");
            // Divided by 1000 as in the farm's branch, so 15000 reads as 15 in both.
            case 3: return RefR("melk_ha") / 1000;
            case 4: return RefR("gve_melkvee") + RefR("gve_ovgraas");
            // The reference has days and hours per day, multiplied here to match the yearly hours
            // of the farm: 180 days of 8 hours make 1440.
            case 5: return RefR("weidmk_dgn") * RefR("weidmk_urn");
            case 6: return RefR("weidpi_dgn");
            case 7: return RefR("excrbr_mlk_N") + RefR("excrbr_ovg_N");
            case 8: return RefR("tan_excr_bedr");
            case 9: return RefR("tan_prod_bedr");
            default: return RefR("pctan_stalmest");
        }
    }
    if (aBedrijf != 'B') return 0;
    const TRekenInvoer& in = Ctx().Invoer;
    const TReken_BEA& bea = BEA();
    switch (aIndex) {
        case 1: return in.OppBedrijf();
        case 2: return in.KgMelkPerKoe();
        case 3: return ZUZ().MelkproductieHa() / 1000;
        case 4: return static_cast<float>(extended{in.AantalGVE("MLK")} + in.AantalGVE("OVG"));
        case 5: return in.UrenWeidegangMk();
        case 6: return in.WeidPi_Dgn();
        case 7:
            return static_cast<float>(extended{ZUZ().Velden().ExcretieBruto_Melkvee_N} +
                                      ZUZ().Velden().ExcretieBruto_OvGraas_N);
        case 8:
            return static_cast<float>(extended{bea.Excretie_TAN_Melkvee('S')} + bea.Excretie_TAN_OvGraas('S') +
                                      bea.Excretie_TAN_Melkvee('W') + bea.Excretie_TAN_OvGraas('W'));
        case 9: return static_cast<float>(TANProductieBedrijf());
        default: {
            // TAN share of the grazing livestock's housing manure as it is applied.
            const TMSTVelden& m = MST().Velden();
            const extended dm = m.FProductieDmGraas.kgN, vm = m.FProductieVmGraas.kgN;
            // A mean weighted by kg N: 50% of 3000 kg and 20% of 1000 kg give 170000 / 4000 =
            // 42.5%.
            return static_cast<float>(
                VeiligDelen(bea.PcTAN_UitrijdenEigenDm() * dm + bea.PcTAN_UitrijdenEigenVm() * vm, dm + vm));
        }
    }
}

float TReken::GetAmmoniak_VoedStal(char aBedrijf, int aIndex) {
    if (aIndex < 1 || aIndex > 3) return 0;
    if (aBedrijf == 'R') {
        if (aIndex == 1) return RefR("rantsoen_re");
        if (aIndex == 2) return RefR("rantsoen_rekvem2");
        // The reference holds a reduction in percent, the farm a factor. A reduction of 30 gives
        // 0.7 x 13 = 9.1, the same as a farm factor of 0.7.
        return static_cast<float>((1 - RefR("stalemreddrijf") / 100.0L) * kStalEmissieBasis);
    }
    if (aBedrijf != 'B') return 0;
    if (aIndex == 1) return ZUZ().Voeding_Gehalte_RE("TOT");
    if (aIndex == 2) return ZUZ().Voeding_Verh_RE_KVEM("TOT");
    return static_cast<float>(BEA().EmissieFactor_Stal("MK", emi_stal) * kStalEmissieBasis);
}

// First gathers the total and its three divisors for the column asked for, then picks the
// quotient, so both columns share one set of formulas. Index 1 is the total itself; 2, 3 and 4 are
// per hectare, per 1000 kg of milk and per livestock unit.
float TReken::GetProductieTAN(char aBedrijf, int aIndex) {
    if (aIndex < 1 || aIndex > 4) return 0;
    extended p = 0, opp = 0, tonMelk = 0, gve = 0;
    if (aBedrijf == 'R') {
        p = RefR("tan_prod_bedr");
        opp = RefR("opp_totaal");
        tonMelk = RefR("melk_bedr") / 1000.0L;
        gve = extended{RefR("gve_melkvee")} + RefR("gve_ovgraas");
    } else if (aBedrijf == 'B') {
        const TRekenInvoer& in = Ctx().Invoer;
        p = TANProductieBedrijf();
        opp = in.OppBedrijf();
        // Milk goes from kg to tonnes: 4000 kg TAN on 800000 kg milk is 4000 / 800 = 5.
        tonMelk = in.KgMelkTotaal() / 1000.0L;
        gve = extended{in.AantalGVE("MLK")} + in.AantalGVE("OVG");
    } else {
        return 0;
    }
    switch (aIndex) {
        case 1: return static_cast<float>(p);
        case 2: return static_cast<float>(VeiligDelen(p, opp));
        case 3: return static_cast<float>(VeiligDelen(p, tonMelk));
        default: return static_cast<float>(VeiligDelen(p, gve));
    }
}

std::string TReken::GetAmmoniak_DmToed(char aBedrijf, int aIndex) {
    if (aIndex != 1 && aIndex != 2) return {};
    // The reference holds its text ready made; the farm's is built below from the percentages.
    if (aBedrijf == 'R') return RefS(aIndex == 1 ? "maw_gras" : "maw_bouw");
    if (aBedrijf != 'B') return {};
    const TRekenInvoer& in = Ctx().Invoer;
    // Grassland: sod injection, trailing shoe, slit coulter (diluted or not), surface spreading;
    // arable land: working in, trailing shoe, injection, surface spreading.
    if (aIndex == 1) {
        const arr6& g = in.PcMethodeDmGras;
        if (!(in.OppGras() > 0)) return "0 / 0 / 0 / 0";
        // Six methods become four figures: entry 5 joins 2 and entry 6 joins 3. Entries 1 to 6 of
        // 10, 20, 30, 0, 5, 35 give the figures 10, 25, 65 and 0.
        return Methoden({g[1], extended{g[2]} + g[5], extended{g[3]} + g[6], g[4]});
    }
    const arr5& b = in.PcMethodeDmBouw;
    if (!(in.OppBouw() > 0)) return "0 / 0 / 0 / 0";
    // Here entries 3 and 4 are joined, so five methods also fill four places.
    return Methoden({b[1], b[2], extended{b[3]} + b[4], b[5]});
}

}  // namespace tolvane
