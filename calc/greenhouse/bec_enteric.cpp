#include "calc/greenhouse/bec_internal.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "calc/driver/driver.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

constexpr const char* kRoutinePens = "Reken_BEC - CH4_Pens";

// Herd methane of a feed group ("TOT" all) at maize share m (whole percent): the feeds' three
// emission factors hold at 0, 40 and 80 % maize silage in the roughage, two decimals kept.
extended MethaanBijMais(const TReken_ZUZ& zuz, const char* voer, std::int32_t m) {
    static constexpr std::array<std::int32_t, 3> x{0, 40, 80};
    static constexpr const char* kSoorten[] = {"CH4a", "CH4b", "CH4c"};
    std::array<std::int32_t, 3> y{};
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = static_cast<std::int32_t>(Round(100 * extended{zuz.VoeropnameMelkvee_Jaar(voer, kSoorten[i])}));
    return InterpoleerTabel(x, y, m) / 100.0L;
}

using TPensMelkvee = TReken_BEC::TPensMelkvee;

TPensMelkvee PensMelkvee(const TRekenInvoer& in, const TReken_ZUZ& zuz) {
    const RecOpname &mk = zuz.Velden().Opname_Mk, &pi = zuz.Velden().Opname_Pi, &ka = zuz.Velden().Opname_Ka;
    TPensMelkvee p;
    const extended sm = extended{mk.Sm_Kgds} + pi.Sm_Kgds + ka.Sm_Kgds;
    const extended rv = sm + mk.Vg_Kgds + pi.Vg_Kgds + ka.Vg_Kgds + mk.Gk_Kgds + pi.Gk_Kgds + ka.Gk_Kgds;
    p.m = static_cast<std::int32_t>(Round(100 * VeiligDelen(sm, rv)));
    p.E = MethaanBijMais(zuz, "TOT", p.m);

    const extended Mk = mk.Tot_Kgds, Pi = pi.Tot_Kgds, Ka = ka.Tot_Kgds;
    const extended q = VeiligDelen(p.E * 1000, Mk + Pi + Ka);  // g CH4 per kg dry matter
    // A young calf eats 15 % of the calves' intake at 5.6 g CH4 per kg; the rumen counts for
    // 9 of the 12 months.
    const extended ka15 = 0.15L * Ka, ka85 = 0.85L * Ka;
    const extended dagen = in.Dagnummer;
    const extended dk = VeiligDelen(Mk, in.nKoe) / dagen, dp = VeiligDelen(Pi, in.nPink) / dagen,
                   dc = VeiligDelen(ka85, in.nKalf) / (dagen * 9 / 12);
    // Each kg a day above 18.5 lowers the factor by 0.21 g per kg, never below nothing.
    const auto correctie = [&](extended d) { return std::max(-q, -0.21L * (d - 18.5L)); };
    p.Wk = (q + correctie(dk)) * Mk / 1000;
    p.Wp = (q + correctie(dp)) * Pi / 1000;
    p.Wc = (q + correctie(dc)) * ka85 / 1000 + ka15 * 5.6L / 1000;
    return p;
}

}  // namespace

float TReken_BEC::CH4_ReductieSil(float aOpnDS) const {
    const TRekenInvoer& in = Invoer();
    if (!(in.VerbruikSilvNO3_Kg > 0)) return 0;
    // Nitrate eaten in g per kg dry matter and the cows' daily intake in kg dry matter.
    const single c =
        static_cast<single>(VeiligDelen(extended{RestFr_Voeren("KV")} * in.VerbruikSilvNO3_Kg * 1000, aOpnDS));
    const single d = static_cast<single>(VeiligDelen(extended{aOpnDS} / in.Dagnummer, in.nKoe));
    extended f = -20.4L - 0.911L * (c - 16.7L) + 0.691L * (d - 11.1L);
    if (f > 0) f = 0;
    return Eindig("CH4_ReductieSil", "reductie", -f);
}

float TReken_BEC::CH4_ReductieBov(float aOpnDS) const {
    const TRekenInvoer& in = Invoer();
    if (!(in.VerbruikBov3NOP_Kg > 0)) return 0;
    // The additive works on what the cows eat indoors, in mg per kg dry matter; below 60 mg the
    // effect of 60 mg is scaled down.
    const extended u = 1 - extended{in.UrenWeidegangMk()} / 8760;
    single d = static_cast<single>(
        VeiligDelen(extended{RestFr_Voeren("KV")} * in.VerbruikBov3NOP_Kg * 1000 * 1000, extended{aOpnDS} * u));
    if (d > 130) d = 130;
    extended s = 1;
    if (d < 60) {
        s = d / 60.0L;
        d = 60;
    }
    extended g = -30.9L - 0.267L * (d - 70.5L);
    if (g > 0) g = 0;
    return Eindig("CH4_ReductieBov", "reductie", -(g * s * u));
}

float TReken_BEC::CH4_Pens(Tch4pens aCH4em) const {
    return Onthoud(og_ch4Pens, aCH4em, 0, false, [&] { return CH4_PensVers(aCH4em); });
}

float TReken_BEC::CH4_PensVers(Tch4pens aCH4em) const {
    const TRekenInvoer& in = Invoer();
    switch (aCH4em) {
        case ch4pens_totaal:
            return static_cast<single>(extended{CH4_Pens(ch4pens_melkvee)} + CH4_Pens(ch4pens_reductie) +
                                       CH4_Pens(ch4pens_ovgraas));
        case ch4pens_ovgraas: {
            extended s = 0;
            for (int i = 1; i <= 17; ++i) {
                const RecNormenOvGraas& n = Normen().Normen_OvGraas()[i];
                s += extended{in.OvGraas[i].nDieren} * (in.BioBedrijf ? n.Bio.EmPens_CH4 : n.Gb.EmPens_CH4);
            }
            return Eindig("CH4_Pens", "ch4pens_ovgraas", s);
        }
        case ch4pens_reductie: {
            if (!(in.VerbruikSilvNO3_Kg > 0) && !(in.VerbruikBov3NOP_Kg > 0)) return 0;
            // The two additives work one after the other on the cows' corrected methane.
            const extended k = CH4_Pens(ch4pens_koeien);
            const float opn = static_cast<float>(Reken().ZUZ().Velden().Opname_Mk.Tot_Kgds);
            const extended fs = std::clamp(1 - extended{CH4_ReductieSil(opn)} / 100, 0.0L, 1.0L);
            const extended fb = std::clamp(1 - extended{CH4_ReductieBov(opn)} / 100, 0.0L, 1.0L);
            return Eindig("CH4_Pens", "ch4pens_reductie", k * fs * fb - k);
        }
        case ch4pens_melkvee:
        case ch4pens_koeien:
        case ch4pens_jongvee: {
            const TPensMelkvee p = Pens();
            extended w = aCH4em == ch4pens_koeien ? p.Wk : aCH4em == ch4pens_jongvee ? p.Wp + p.Wc : p.Wk + p.Wp + p.Wc;
            if (in.Param_Pens.jnSelectie) w *= in.Param_Pens.Correctie;
            return Eindig("CH4_Pens", aCH4em, w);
        }
        case ch4pens_vg:
        case ch4pens_gk:
        case ch4pens_sm:
        case ch4pens_nt:
        case ch4pens_kv:
        case ch4pens_mp: {
            // The group's share of the feeds' methane applied to the corrected herd methane
            // and the reduction, which is corrected already through the cows.
            static constexpr const char* kGroep[] = {"VG", "GK", "SM", "NT", "KV", "MP"};
            const TPensMelkvee p = Pens();
            const extended eg = MethaanBijMais(Reken().ZUZ(), kGroep[aCH4em - ch4pens_vg], p.m);
            const extended w = extended{CH4_Pens(ch4pens_melkvee)} + CH4_Pens(ch4pens_reductie);
            return Eindig("CH4_Pens", aCH4em, VeiligDelen(eg, p.E) * w);
        }
    }
    GooiOnbekende(kRoutinePens, "ch4em-cat", NaamVan(aCH4em));
}

TReken_BEC::TPensMelkvee TReken_BEC::Pens() const {
    if (FGeheugen->FCO2MemoDiepte == 0) return PensMelkvee(Invoer(), Reken().ZUZ());
    if (!FGeheugen->FMemo.pens) FGeheugen->FMemo.pens = PensMelkvee(Invoer(), Reken().ZUZ());
    return *FGeheugen->FMemo.pens;
}

float TReken_BEC::CO2_Pens_Alloc(Tco2pens aCO2em, Tco2cat co2cat, bool alloc) const {
    // The kinds without enteric methane are 0 for every term: nothing to keep.
    if (co2cat != co2_tot && co2cat != co2_bio) return 0;
    return Onthoud(1, aCO2em, co2cat, alloc, [&] { return CO2_Pens_AllocVers(aCO2em, co2cat, alloc); });
}

float TReken_BEC::CO2_Pens_AllocVers(Tco2pens aCO2em, Tco2cat co2cat, bool alloc) const {
    // Enteric methane is biogenic only.
    if (co2cat != co2_tot && co2cat != co2_bio) return 0;
    if (aCO2em == co2pens_totaal)
        return static_cast<single>(extended{CO2_Pens_Alloc(co2pens_mlk, co2cat, alloc)} +
                                   CO2_Pens_Alloc(co2pens_ovg, co2cat, alloc) +
                                   CO2_Pens_Alloc(co2pens_red, co2cat, alloc));
    if (!IsGeldigLid<Tco2pens>(aCO2em)) GooiOnbekende("Reken_BEC - CO2_Pens", "co2em-cat", NaamVan(aCO2em));
    if (aCO2em == co2pens_ovg && alloc) return 0;
    // Member for member the same order as the methane categories.
    const extended ch4 = CH4_Pens(static_cast<Tch4pens>(aCO2em));
    return static_cast<single>(ch4 * Normen().Normen_GHG().Gwp_CH4bio);
}

}  // namespace tolvane
