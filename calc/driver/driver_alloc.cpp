// The part of each land use whose produce serves the dairy herd: the harvest that stays on the
// farm, weighted by the dairy herd's share of the feed.

#include <algorithm>
#include <optional>

#include "calc/phosphate/bep.h"
#include "calc/driver/driver_internal.h"
#include "calc/excretion/zuz.h"
#include "model/error.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// Gross harvest (kg dry matter) behind a sold quantity of a conserved crop that keeps `restDs`
// of its dry matter.
extended BrutoVerkocht(extended hoev, float factorH, float restDs, float veldverliesPc) {
    // Works back from the sold product to the standing crop by dividing out the two losses. With
    // 9000 kg sold, a factor of 1, 0.9 of the dry matter kept and 10% field loss this gives 9000 /
    // 0.9 / 0.9 = 11111 kg. restDs must be above 0 and veldverliesPc below 100.
    return hoev * factorH / restDs / (1 - veldverliesPc / 100.0L);
}

// Keeps a share within 0 to 1, so sales above the harvest give an own area of 0 and not a negative
// one.
extended Fractie(extended w) { return std::clamp<extended>(w, 0, 1); }

}  // namespace

// Takes the smaller of two estimates of the category 4 quantity, one from phosphorus (q1) and one
// from the quantity sold (q2). Without such a sale or without kgP the result is 0, and
// BrutoVerkochtGk then takes nothing off.
float TReken::TeeltGvk_Hoev_Bruto() {
    const TRekenInvoer& in = Ctx().Invoer;
    const RecVerkoop s = in.GetAfvoer_Gk(4);
    if (s.Hoev <= 0) return 0;
    const extended p = in.GkAankoop_Gvk_kgP;
    if (p <= 0) return 0;
    const extended rc = RestFr_ConsDS("GK");
    // s.P is in g per kg, hence the division by 1000. A content of 0 makes q1 0, and through the
    // minimum the whole result.
    const extended q1 = s.P == 0 ? 0 : (p * in.AandeelEigen_Gvk / 0.47L) / rc / (s.P / 1000.0L);
    const extended q2 = s.Hoev / rc;
    // Applies the same factor and field loss as BrutoVerkocht, because the result is subtracted
    // from figures made there.
    return static_cast<float>(std::min(q1, q2) * ZUZ().Velden().Factor_ZUZopnH_Ruwvoer /
                              (1 - VeldverliesPc_Gk / 100.0L));
}

namespace {

// Gross grass products sold (categories 2 to 4), less the own grass product of category 4
// and the grass products bought and sold again.
extended BrutoVerkochtGk(const TRekenInvoer& in, float factorH, extended gvk) {
    const float rest = RestFr_ConsDS("GK");
    extended r = 0;
    // Starts at category 2; sales of category 1 do not count here.
    for (std::uint8_t cat = 2; cat <= 4; ++cat)
        r += BrutoVerkocht(in.GetAfvoer_Gk(cat).Hoev, factorH, rest, VeldverliesPc_Gk);
    return r - gvk - BrutoVerkocht(in.AankoopAanlegGk.Hoev_Vk, factorH, rest, VeldverliesPc_Gk);
}

}  // namespace

// Works out the sales itself. AllocMelkveeGraslandVers calls the other overload with the figure it
// already has.
float TReken::OppGrasEigen() {
    return OppGrasEigen(BrutoVerkochtGk(Ctx().Invoer, ZUZ().Velden().Factor_ZUZopnH_Ruwvoer, TeeltGvk_Hoev_Bruto()));
}

float TReken::OppGrasEigen(extended aVerkochtGk) {
    const TRekenInvoer& in = Ctx().Invoer;
    const TBEPVelden& bep = BEP().Velden();
    const TZUZVelden& z = ZUZ().Velden();
    const extended g = static_cast<extended>(bep.TeeltGewas_Vg_Bruto[0]) + bep.TeeltGewas_Gk_Bruto[0];
    const extended s = std::max<extended>(
        aVerkochtGk + static_cast<extended>(in.GetVerkoop_VersGras().Hoev) * z.Factor_ZUZopnH_Versgras, 0);
    // The unsold share of the harvest scales the area: 100 t harvested and 25 t sold on 40 ha
    // leave 0.75 x 40 = 30 ha. Without a harvest the whole area counts as own.
    const extended f = g > 0 ? Fractie((g - s) / g) : 1;
    return static_cast<float>(in.OppGras() * f);
}

float TReken::OppMaisEigen() {
    const TRekenInvoer& in = Ctx().Invoer;
    const float factorH = ZUZ().Velden().Factor_ZUZopnH_Ruwvoer, rest = RestFr_ConsDS("SM");
    const extended m = BEP().Velden().TeeltGewas_Sm_Bruto[0];
    extended verkocht = 0;
    for (std::uint8_t cat = 2; cat <= 4; ++cat)
        verkocht += BrutoVerkocht(in.Afvoer_Sm[cat].Hoev, factorH, rest, VeldverliesPc_Sm);
    // Maize that was bought and sold again did not grow here, so it is taken off the sales before
    // they are set against the harvest.
    verkocht = std::max<extended>(verkocht - BrutoVerkocht(in.AankoopAanlegSm.Hoev_Vk, factorH, rest, VeldverliesPc_Sm), 0);
    const extended f = m > 0 ? Fractie((m - verkocht) / m) : 1;
    return static_cast<float>(in.OppMais() * f);
}

// Number 0 asks for the fifteen crops together, 1 to 15 for a single one; any other number gives
// 0.
float TReken::OppAkkerEigen(int aAkkNr) {
    if (aAkkNr < 0 || aAkkNr > 15) return 0;
    const TRekenInvoer& in = Ctx().Invoer;
    // The dairy herd's share of the straw used as bedding, worked out for the first crop grown.
    std::optional<extended> k;
    extended som = 0;
    for (int nr = aAkkNr == 0 ? 1 : aAkkNr; nr <= (aAkkNr == 0 ? 15 : aAkkNr); ++nr) {
        const RecAkkerbouwGewas& g = in.Akkerbouw.Gewassen[nr];
        if (g.Opp_Akker <= 0) continue;
        if (!k) k = VeiligDelen(StrooiselVerbruik("KG", "STRO", "MLK"), StrooiselVerbruik("KG", "STRO", "TOT"));
        const extended v = Ctx().Normen.Normen_Akkerbouw()[nr].Alloc_BP, w = 1 - v;
        // A pair counts by the value shares of main and by-product only when both are there.
        const auto paar = [&](int i) -> extended {
            // With v = 0.2, 100 of main product and 50 of by-product count as 100 x 0.8 + 50 x 0.2
            // = 90. With one of the two missing, the other counts in full.
            const extended h = g.HpHoev[i], b = g.BpHoev[i];
            return h > 0 && b > 0 ? h * w + b * v : h + b;
        };
        const extended f = paar(2), r = paar(3), d = paar(4), o = paar(5);
        // With f = 60, r = 10, d = 20, o = 20 and a bedding share of 0.5 the fraction is (50 + 10)
        // / 100 = 0.6.
        const extended a = f + d + o > 0 ? Fractie((std::max<extended>(f - r, 0) + o * *k) / (f + d + o)) : 0;
        som += g.Opp_Akker * a;
    }
    return static_cast<float>(som);
}

// The three land uses each have their own slot in Alloc: 0 grass, 1 maize, 2 arable. A shared slot
// would return another land's figure.
float TReken::AllocMelkveeGrasland() {
    return Bewaar(geheugen_->bewaard_.Alloc[0], [&] { return AllocMelkveeGraslandVers(); });
}

float TReken::AllocMelkveeGraslandVers() {
    const TRekenInvoer& in = Ctx().Invoer;
    const TBEPVelden& bep = BEP().Velden();
    const TZUZVelden& z = ZUZ().Velden();
    const extended vg = std::max<extended>(
        bep.TeeltGewas_Vg_Bruto[0] - static_cast<extended>(in.GetVerkoop_VersGras().Hoev) * z.Factor_ZUZopnH_Versgras, 0);
    const extended verkochtGk = BrutoVerkochtGk(in, z.Factor_ZUZopnH_Ruwvoer, TeeltGvk_Hoev_Bruto());
    const extended gk = std::max<extended>(bep.TeeltGewas_Gk_Bruto[0] - verkochtGk, 0);
    const extended sv = VeiligDelen(vg, vg + gk), sk = VeiligDelen(gk, vg + gk);
    const extended eigen = OppGrasEigen(verkochtGk);
    // Splits the own area by the retained fresh and conserved grass and weights each part with the
    // herd's intake share. With 30% fresh, 30 of 40 ha own and shares 0.9 and 0.8: (8.1 + 16.8) /
    // 40 = 0.62.
    return static_cast<float>(
        VeiligDelen(sv * eigen * z.AandeelOpnMlk_Vg + sk * eigen * z.AandeelOpnMlk_Gk, in.OppGras()));
}

float TReken::AllocMelkveeMaisland() {
    return Bewaar(geheugen_->bewaard_.Alloc[1], [&] { return AllocMelkveeMaislandVers(); });
}

float TReken::AllocMelkveeMaislandVers() {
    return static_cast<float>(
        VeiligDelen(static_cast<extended>(OppMaisEigen()) * ZUZ().Velden().AandeelMlk_SmNtKv, Ctx().Invoer.OppMais()));
}

float TReken::AllocMelkveeAkkerland() {
    return Bewaar(geheugen_->bewaard_.Alloc[2], [&] { return AllocMelkveeAkkerlandVers(); });
}

float TReken::AllocMelkveeAkkerlandVers() {
    return static_cast<float>(VeiligDelen(static_cast<extended>(OppAkkerEigen(0)) * ZUZ().Velden().AandeelMlk_SmNtKv,
                                          Ctx().Invoer.OppAkkerGewasA()));
}

float TReken::AllocMelkveeAkkerGroep(int aAkkNr) {
    // Raises where OppAkkerEigen would return 0 or, for number 0, the total; the check also keeps
    // the index into Gewassen below in range.
    if (aAkkNr < 1 || aAkkNr > 15)
        throw EFout("Reken - AllocMelkveeAkkerGroep: Onbekend akknr: " + std::to_string(aAkkNr));
    return static_cast<float>(VeiligDelen(static_cast<extended>(OppAkkerEigen(aAkkNr)) * ZUZ().Velden().AandeelMlk_SmNtKv,
                                          Ctx().Invoer.Akkerbouw.Gewassen[aAkkNr].Opp_Akker));
}

}  // namespace tolvane
