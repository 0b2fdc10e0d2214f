// Emissions that arose off the farm in making and carrying what the farm buys: machines, drying
// and processing of feed, water, purchased feed, fertiliser, purchased manure, slurry additive,
// acids and lye of manure treatment, bedding, animals, silage plastic and crop protection.
// Every leaf is its emission plus its road transport.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "calc/greenhouse/bec_internal.h"
#include "calc/phosphate/bep.h"
#include "calc/driver/driver.h"
#include "calc/manure/mst.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "norms/feed_formulas.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// Acid per kg N caught: sulphuric acid 3.6575 kg per kg N, nitric acid 4.7025 kg per 2 kg N.
constexpr extended kZwavelzuurPerN = 3.6575L, kSalpeterzuurPerN = 4.7025L;

// Stripping pH (x 10) by stripping efficiency (per mille).
constexpr std::int32_t kStripEfficiency[] = {673, 792, 838, 854, 860};
// Paired by position with kStripEfficiency, so both tables must keep the same length and order.
constexpr std::int32_t kStripPH[] = {95, 100, 105, 110, 115};

}  // namespace

// Catching 100 kg of nitrogen in the air washer takes 365.75 kg of sulphuric acid.
float TReken_BEC::ZuurLuchtwasser() const {
    return EindigGetal(Reken().MST().Velden().FProductieSpuiwat.kgN * kZwavelzuurPerN, "ZuurLuchtwasser",
                       "zwavelzuur");
}

float TReken_BEC::ZuurStrippen_Zwavel() const {
    // The two stripping methods test for different codes, so at most one of them is above 0 for a
    // farm.
    if (Invoer().CodeStripZuur() != "ZWAV") return 0;
    return EindigGetal(Reken().MST().Velden().FProductieStripwat.kgN * kZwavelzuurPerN, "ZuurStrippen_Zwavel",
                       "zwavelzuur");
}

float TReken_BEC::ZuurStrippen_Salpeter() const {
    if (Invoer().CodeStripZuur() != "SALP") return 0;
    // The nitric acid constant is per 2 kg N, hence the halving: 100 kg N takes 50 x 4.7025, about
    // 235 kg.
    return EindigGetal(Reken().MST().Velden().FProductieStripwat.kgN / 2 * kSalpeterzuurPerN,
                       "ZuurStrippen_Salpeter", "salpeterzuur");
}

// Looks up the pH needed for an efficiency in percent, using whole numbers. 83.8 % becomes 838 per
// mille, which the table pairs with 105, so the result is pH 10.5.
single TReken_BEC::StripPH(single aEfficiency) {
    const auto promille = static_cast<std::int32_t>(RondAf(extended{aEfficiency} * 100 * 10, 0));
    return static_cast<single>(InterpoleerTabel(kStripEfficiency, kStripPH, promille) / 10.0L);
}

float TReken_BEC::LoogStrippen() const {
    const TMSTVelden& mst = Reken().MST().Velden();
    const extended pH = StripPH(mst.FEfficiencyStrippen);
    // Digestate starts at pH 7.5, other slurry at pH 7.
    const extended digestaat = extended{mst.FGestriptDun_Dig.Ton} + mst.FGestriptDigest.Ton;
    const extended drijfmest = extended{mst.FGestriptDun_Dm.Ton} + mst.FGestriptDun_Prim.Ton + mst.FGestriptDmGraas.Ton;
    // Lye grows with the rise in pH and the tonnes stripped. At pH 10.5, 1000 t of digestate needs
    // 3 x 0.04 x 1000 x 40 x 1.31 = 6288 kg, and 1000 t of other slurry, rising 3.5, needs 7336
    // kg.
    return EindigGetal((pH - 7.5L) * 0.04L * digestaat * 40 * 1.31L + (pH - 7) * 0.04L * drijfmest * 40 * 1.31L,
                       "LoogStrippen", "natronloog");
}

// Builds one production vector per fertiliser, in the order of LstKunstmest, with an empty entry
// where the norms are not known, so positions stay aligned with that list. The reference returned
// points into FGeheugen, and a later call that rebuilds the list replaces what it refers to.
const std::vector<std::optional<TCo2Vector>>& TReken_BEC::KmProductie() const {
    if (!FGeheugen->FKmProductie || !Bewaart(bw_km_productie)) {
        const TNormen& normen = Normen();
        std::vector<std::optional<TCo2Vector>> ef;
        for (const TKunstmest& k : Invoer().Km.LstKunstmest())
            ef.push_back(k.ProductieNormenBekend(normen) ? std::optional{k.EF_CO2_Productie(normen)} : std::nullopt);
        FGeheugen->FKmProductie = std::move(ef);
    }
    return *FGeheugen->FKmProductie;
}

// Gives per manure kind the purchased tonnes weighted by land (JA), their sum in kilograms
// (gekocht) and the weight for acids and lye (f). The weights g, m and a stand for grassland,
// maize land and arable land.
TReken_BEC::TMestAankoop TReken_BEC::MestAankoop(bool alloc, extended g, extended m, extended a) const {
    // The slot depends on alloc alone, not on the weights, so while results are being kept a
    // caller must pass the same g, m and a for the same alloc.
    std::optional<TMestAankoop>& kept = FGeheugen->FMemo.mestAankoop[alloc ? 1 : 0];
    if (FGeheugen->FCO2MemoDiepte > 0 && kept) return *kept;
    const TRekenInvoer& in = Invoer();
    const TMSTVelden& mst = Reken().MST().Velden();
    // The bought share of what was applied of each kind, at most all; the rates are those the
    // manure flows spread (kind 1..11 in manure-kind order).
    const TReken_MST& mstm = Reken().MST();
    const auto ha = [&](int kind, char land) { return extended{mstm.ToedieningHa(kind, land)}; };
    // Member pointers pair each purchase with the tonnage applied of that kind. The order is the
    // manure-kind order that ToedieningHa expects and that kCode in CO2_Aan_Soorten repeats;
    // moving a row would mix up kinds.
    const struct {
        const RecMestA TRekenInvoer::*aankoop;
        float TMSTVelden::*toegediend;
    } kMest[] = {
        {&TRekenInvoer::DmGraasAan, &TMSTVelden::FToedTonDmGraas}, {&TRekenInvoer::VmGraasAan, &TMSTVelden::FToedTonVmGraas},
        {&TRekenInvoer::DmStalAan, &TMSTVelden::FToedTonDmStal},   {&TRekenInvoer::VmStalAan, &TMSTVelden::FToedTonVmStal},
        {&TRekenInvoer::CompostAan, &TMSTVelden::FToedTonCompost}, {&TRekenInvoer::FracDunAan, &TMSTVelden::FToedTonFracDun},
        {&TRekenInvoer::FracDikAan, &TMSTVelden::FToedTonFracDik}, {&TRekenInvoer::RenuWatAan, &TMSTVelden::FToedTonRenuWat},
        {&TRekenInvoer::MinConcAan, &TMSTVelden::FToedTonMinConc}, {&TRekenInvoer::DigestAan, &TMSTVelden::FToedTonDigest},
        {&TRekenInvoer::OverigAan, &TMSTVelden::FToedTonOverig},
    };
    const extended oppN = in.OppNatuur(), oppG = in.OppGraspr(), oppM = in.OppMais(), oppA = in.OppAkker();
    TMestAankoop w;
    for (int kind = 1; kind <= 11; ++kind) {
        const auto& k = kMest[kind - 1];
        // With 200 t bought and 500 t applied, J is 0.4. Buying more than was applied stops at 1,
        // so manure left in stock is not charged.
        const extended J = std::min<extended>(1, VeiligDelen((in.*k.aankoop).Ton, mst.*k.toegediend));
        // Hectares times the rate per hectare gives tonnes per land type. Nature land takes the
        // grassland weight.
        const extended A = oppN * ha(kind, 'N') * g + oppG * ha(kind, 'G') * g + oppM * ha(kind, 'M') * m +
                           oppA * ha(kind, 'A') * a;
        w.JA[kind - 1] = J * A;
        w.gekocht += J * A * 1000;
    }
    // Acids and lye are charged by where the mineral-concentrate water went.
    if (mst.FToedTonRenuWat > 0) {
        const extended tg = oppN * ha(8, 'N') + oppG * ha(8, 'G');
        const extended tm = oppM * ha(8, 'M');
        const extended ta = oppA * ha(8, 'A');
        const extended T = tg + tm + ta;
        w.f = VeiligDelen(tg, T) * g + VeiligDelen(tm, T) * m + VeiligDelen(ta, T) * a;
    }
    if (FGeheugen->FCO2MemoDiepte > 0) kept = w;
    return w;
}

float TReken_BEC::CO2_Aan(Tco2aan aCO2em) const { return CO2_Aan_Alloc(aCO2em, co2_tot, false); }

// Sends sums to som and leaf terms to CO2_Aan_Soorten. An unknown term throws, while an unknown
// kind of CO2 simply gives 0.
float TReken_BEC::CO2_Aan_Alloc(Tco2aan aCO2em, Tco2cat co2cat, bool alloc) const {
    if (!IsGeldigLid<Tco2aan>(aCO2em))
        throw EFout(OnbekendeTekst("Reken_BEC - CO2_Aan", "co2em-cat", NaamVan(aCO2em)));
    if (!IsGeldigLid<Tco2cat>(co2cat)) return 0;
    // A sum of terms adds them as kept, kind by kind.
    const auto som = [&](std::initializer_list<Tco2aan> delen) {
        return SomSoort(TSoortGeheugen::aanvoer, aCO2em, co2cat, alloc, [&] {
            extended s = 0;
            for (Tco2aan d : delen) s += CO2_Aan_Alloc(d, co2cat, alloc);
            return EindigGetal(s, "CO2_Aan_Alloc", aCO2em);
        });
    };
    switch (aCO2em) {
        case co2aan_totaal: return som({co2aan_ene, co2aan_voer, co2aan_mest, co2aan_ove});
        case co2aan_ene: return som({co2aan_mech, co2aan_bewerk});
        case co2aan_voer: return som({co2aan_gras, co2aan_mais, co2aan_rvbp, co2aan_kv, co2aan_mp});
        case co2aan_ove: return som({co2aan_water, co2aan_stro, co2aan_vee, co2aan_afdek, co2aan_gwbm});
        // Both parts are already in co2aan_voer, so this sum stays out of the total, where it
        // would count them twice.
        case co2aan_kvmp: return som({co2aan_kv, co2aan_mp});
        default:
            // The lambda works on a whole vector of kinds, so one pass over the norms can serve
            // several kinds of CO2.
            return PerSoort(TSoortGeheugen::aanvoer, aCO2em, co2cat, alloc, "CO2_Aan_Alloc",
                            [&](unsigned soorten, TSoorten& w) { CO2_Aan_Soorten(aCO2em, alloc, soorten, w); });
    }
}

// Computes one leaf term in r, with a place per kind of CO2. The bits of soorten mark the places
// asked for; many cases fill the others too, since their factors come as whole vectors. r has to
// arrive zeroed, because co2aan_gwbm only adds to it and other cases may leave it untouched.
void TReken_BEC::CO2_Aan_Soorten(Tco2aan aCO2em, bool alloc, unsigned soorten, TSoorten& r) const {
    const TRekenInvoer& in = Invoer();
    const TNormen& normen = Normen();
    const TNormen_GHG& ghg = normen.Normen_GHG();
    TReken& reken = Reken();
    const TZUZVelden& z = reken.ZUZ().Velden();
    const TMSTVelden& mst = reken.MST().Velden();
    const auto aan = [&](const char* cod1, const char* cod2) { return TSoorten(NormGHG(ghg.LstAan, cod1, cod2).EF_CO2); };
    const auto ene = [&](const char* cod1, const char* cod2) { return TSoorten(NormGHG(ghg.LstEne, cod1, cod2).EF_CO2); };
    const auto vervoer = [&](extended kg, extended km) { return VervoerSoorten(kg, km); };
    // A figure of each kind asked, from its kind of CO2; 0 in the others.
    const auto perSoort = [&](auto&& figuur) {
        TSoorten w;
        // Bit i stands for place i, so a mask of 5 computes places 0 and 2 only.
        for (int i = 0; i < 5; ++i)
            if (soorten >> i & 1u) w[i] = figuur(kSoortOpPlek[i]);
        return w;
    };
    const auto deel = [&](float aandeel) -> extended { return alloc ? extended{aandeel} : 1; };
    // These weights are lambdas so that AllocLand is consulted only by terms that use land, and
    // only with allocation; otherwise the weight is 1.
    const auto wg = [&] { return alloc ? extended{AllocLand('G')} : 1; };
    const auto wm = [&] { return alloc ? extended{AllocLand('M')} : 1; };
    const auto wa = [&] { return alloc ? extended{AllocLand('A')} : 1; };
    const auto wk = [&](int k) { return alloc ? extended{AllocLand('K', k)} : 1; };
    // Bought minus sold again minus what was sold out of the opening stock, by a quantity factor.
    const auto voer = [&](const RecAankoopTotaal& a, const RecVoorraadTotaal& vb, extended f, float aandeel) {
        // Each flow has its own CO2 factor per tonne. With f and the share at 1, 10,000 kg bought
        // at 500, 2000 kg resold at 500 and 1000 kg sold from opening stock at 400 give 5000 -
        // 1000 - 400 = 3600. The result may be negative when sales outweigh purchases.
        const extended s = deel(aandeel);
        return extended{a.Hoev} * f * TSoorten(a.CO2) / 1000 * s - extended{a.Hoev_Vk} * f * TSoorten(a.CO2_Vk) / 1000 * s -
               s * vb.Hoev * f * TSoorten(vb.CO2) / 1000;
    };
    const extended r_f = z.Factor_ZUZopnH_Ruwvoer, v_f = z.Factor_ZUZopnH_Versgras;

    switch (aCO2em) {
        case co2aan_mech:
            // The figure is worked out only if the total or fossil kind is asked for, and both
            // places get the same value. The other kinds stay 0.
            if (soorten & (1u << Co2Opslagpositie(co2_tot) | 1u << Co2Opslagpositie(co2_fos))) {
                const extended m = NormEmissieMech(alloc);
                r[Co2Opslagpositie(co2_tot)] = r[Co2Opslagpositie(co2_fos)] = m;
            }
            break;

        case co2aan_bewerk: {
            const extended sGk = deel(z.AandeelOpnMlk_Gk), sSm = deel(z.AandeelOpnMlk_Sm), sNt = deel(z.AandeelOpnMlk_Nt),
                           sKv = deel(z.AandeelOpnMlk_Kv);
            // Own roughage dried off the farm, in tonnes of dry matter, and the fresh product
            // carried to the dryer (20, 45, 35.5 and 30 % dry matter) and back (92 and 91 %).
            const TBEPVelden& bep = reken.BEP().Velden();
            const extended G = bep.TeeltGewas_Gk_Netto[0] / 1000.0L, a = in.AandeelEigen_AdGk;
            const extended g1 = G * a * in.AandeelVgDrg_Baal, g2 = G * a * in.AandeelVgDrg_Brok;
            const extended g3 = G * a * in.AandeelGkDrg_Baal, g4 = G * a * in.AandeelGkDrg_Brok;
            const extended m = bep.TeeltGewas_Sm_Netto[0] / 1000.0L * in.AandeelEigen_AdSm;
            // Own product is the stock less what was bought; the floor at 0 stops a larger
            // purchase from giving negative drying.
            const extended n = std::max<extended>(0, extended{in.VoorraadAanlegNt.KgDs} - in.AankoopAanlegNt.KgDs) /
                               1000 * in.AandeelEigen_AdNt;
            // Dividing by the dry matter share gives the fresh product that is dried: 10 t of dry
            // matter at 20 % is 50 t.
            r = g1 / 0.2L * ene("DROGEN", "GRASBAAL") * sGk + g2 / 0.2L * ene("DROGEN", "GRASBROK") * sGk +
                g3 / 0.45L * ene("DROGEN", "KUILBAAL") * sGk + g4 / 0.45L * ene("DROGEN", "KUILBROK") * sGk +
                m / 0.355L * ene("DROGEN", "SNIJMAIS") * sSm + n / 0.3L * ene("DROGEN", "OVERIGRV") * sNt;
            r += vervoer(((g1 + g2) / 0.2L + (g3 + g4) / 0.45L + m / 0.355L + n / 0.3L) * 1000, ghg.Afstand_Drog);
            // The way back carries the dried product, so 10 t of dry matter in grass goes out as
            // 50 t and returns as about 10.9 t. The factor 1000 turns tonnes into the kilograms
            // vervoer takes.
            r += vervoer(((g1 + g2 + g3 + g4) / 0.92L + (m + n) / 0.91L) * 1000, ghg.Afstand_Drog);
            const extended gvk = reken.TeeltGvk_Hoev_Bruto();
            if (gvk > 0) {
                // 5 % is taken off the gross quantity first, so processing and both journeys rest
                // on the remaining 95 %.
                const extended q = gvk * (1 - 0.05L);
                r += ene("PROCES", "GRASSA") * q / 1000;
                // For a q of 1000, 6250 kg travels out and 750 / 0.321, about 2336 kg, travels
                // back.
                r += vervoer(q / 0.16L, ghg.Afstand_Gvk) + vervoer(q * 0.75L / 0.321L, ghg.Afstand_Gvk);
            }
            // Concentrates processed off the farm, carried there and back.
            const struct {
                const char* bewerking;
                float TRekenInvoer::*hoev;
            } kKv[] = {{"DROGEN", &TRekenInvoer::KvHoev_ExtDrogen},   {"MALEN", &TRekenInvoer::KvHoev_ExtMalen},
                       {"ONTSLUIT", &TRekenInvoer::KvHoev_ExtOntsl},  {"PELLEN", &TRekenInvoer::KvHoev_ExtPellen},
                       {"PLETTEN", &TRekenInvoer::KvHoev_ExtPletten}, {"TOASTEN", &TRekenInvoer::KvHoev_ExtToasten},
                       {"ZEVEN", &TRekenInvoer::KvHoev_ExtZeven}};
            TSoorten kv;
            for (const auto& b : kKv) kv += ene("KV", b.bewerking) * (in.*b.hoev) / 1000;
            // The weight is the same both ways, so one journey of double the distance covers it;
            // the dryer needs two calls because its weights differ.
            r += kv * sKv + vervoer(in.KvHoev_ExtBewerk, 2 * extended{ghg.Afstand_Kv});
            break;
        }

        case co2aan_water: {
            // Water follows the tonnes of milk; the per-animal use of the 17 other-grazer
            // categories joins only when nothing is allocated.
            extended V = extended{in.TonMelkTotaal()} * ghg.Water_M3;
            if (!alloc)
                for (int i = 1; i <= 17; ++i) V += extended{in.OvGraas[i].nDieren} * normen.Normen_OvGraas()[i].Water_M3;
            r = aan("WATER", "-") * V / 1000;
            break;
        }

        case co2aan_gras: {
            const extended sVg = deel(z.AandeelOpnMlk_Vg), sGk = deel(z.AandeelOpnMlk_Gk);
            const TVoerNummers& nr = normen.Normen_Voer().Nummers;
            // The grassland's peat and moor shares, and the factors, the same with and without
            // allocation: kept, the factors per product and kind of CO2.
            const auto fr = [&](int i, float (TRekenInvoer::*bodemDeel)() const) {
                return Onthoud(og_frGras, 10 + i, 0, false, [&] { return (in.*bodemDeel)(); });
            };
            // Gives the factor of fresh grass (true) or of the silage norm (false). CO2_Vg and
            // CO2_Gk fill a whole vector, of which the entry keeps the one place it is keyed by.
            const auto factoren = [&](bool gras) {
                return perSoort([&](Tco2cat co2cat) {
                    return extended{Onthoud(og_frGras, gras, co2cat, false, [&] {
                        TVoerCO2 f;
                        const std::int32_t voerNr = gras ? nr.VoerNr_Vg : nr.VoerNr_Gk;
                        const TVoer* v =
                            gras ? normen.Normen_Voer().GetVoerVG(voerNr) : normen.Normen_Voer().GetVoerGK(voerNr);
                        // A feed number without a norm entry goes on with a dry matter of 0.
                        const float ds = v ? v->DS : 0;
                        (gras ? CO2_Vg : CO2_Gk)(normen, voerNr, true, false, ds, fr(0, &TRekenInvoer::frVeenKust_Gras),
                                                 fr(1, &TRekenInvoer::frVeenHoog_Gras),
                                                 fr(2, &TRekenInvoer::frMoerKust_Gras),
                                                 fr(3, &TRekenInvoer::frMoerHoog_Gras), f);
                        return f[Co2Opslagpositie(co2cat)];
                    })};
                });
            };
            // Fresh grass uses its own quantity factor, v_f, and silage uses r_f. Silage sold
            // again comes off at the CO2 factor of the sale, not that of the purchase.
            r = extended{in.Aanvoer_Vg.Hoev} * v_f * factoren(true) / 1000 * sVg +
                extended{in.AankoopAanlegGk.Hoev} * r_f * TSoorten(in.AankoopAanlegGk.CO2) / 1000 * sGk -
                extended{in.AankoopAanlegGk.Hoev_Vk} * r_f * TSoorten(in.AankoopAanlegGk.CO2_Vk) / 1000 * sGk;
            // The purchased grass product that went into the farm's own dried grass.
            if (in.AandeelEigen_Gvk > 0)
                r = NietNegatief(r - extended{in.GkAankoop_Gvk_kgDS} * r_f * in.AandeelEigen_Gvk * factoren(false) / 1000);
            // This comes after the floor at 0 above, so sales from opening stock can still bring
            // the result below 0; moving it up would change that.
            r -= sGk * in.VerkoopBeginGk.Hoev * r_f * TSoorten(in.VerkoopBeginGk.CO2) / 1000;
            break;
        }
        // Maize is scaled by the roughage factor; the three terms below take their quantities as
        // they are.
        case co2aan_mais: r = voer(in.AankoopAanlegSm, in.VerkoopBeginSm, r_f, z.AandeelOpnMlk_Sm); break;
        case co2aan_rvbp: r = voer(in.AankoopAanlegNt, in.VerkoopBeginNt, 1, z.AandeelOpnMlk_Nt); break;
        case co2aan_kv: r = voer(in.AankoopAanlegKv, in.VerkoopBeginKv, 1, z.AandeelOpnMlk_Kv); break;
        case co2aan_mp: r = voer(in.AankoopAanlegMp, in.VerkoopBeginMp, 1, z.AandeelOpnMlk_Mp); break;

        case co2aan_mest: {
            const extended g = wg(), m = wm(), a = wa();
            // Fertiliser, by land category with its weight.
            // The same with and without allocation: kept once per kind of CO2.
            const auto km = [&](TgrondCat grond, int gewas = 0) {
                return perSoort([&](Tco2cat co2cat) {
                    return extended{
                        OnthoudVast(og_aanKm, static_cast<int>(grond) * 100 + gewas, co2cat,
                                    [&] { return in.Km.Aanvoer_CO2(normen, KmProductie(), grond, gewas, co2cat); })};
                });
            };
            r = (km(grond_gp) + km(grond_gn) + km(grond_g_vt)) * g + (km(grond_m) + km(grond_m_vt)) * m +
                km(grond_a_vt) * a;
            // Each arable crop has its own allocation weight, so the crops cannot be summed before
            // weighting.
            for (int k = 1; k <= 15; ++k) r += km(grond_a, k) * wk(k);
            r += vervoer(in.Km.Verbruik().kgProd, ghg.Afstand_Km);
            // Purchased manure, per kind with a code of its own, and all of it carried.
            const TMestAankoop ma = MestAankoop(alloc, g, m, a);
            // The first four kinds have no code and so no emission of their own, but their weight
            // is in gekocht and they count in the transport. Kind 8 takes the factor of SPUIWAT.
            static constexpr const char* kCode[] = {nullptr,   nullptr,   nullptr,   nullptr,  "COMPOST", "FRACDUN",
                                                    "FRACDIK", "SPUIWAT", "MINCONC", "DIGEST", "OVERIG"};
            for (int kind = 1; kind <= 11; ++kind)
                if (kCode[kind - 1]) r += ma.JA[kind - 1] * aan("OM", kCode[kind - 1]);
            r += vervoer(ma.gekocht, ghg.Afstand_Om);
            // Slurry additive, litres.
            const auto vizura = [&](int i, float (TRekenInvoer::*ltr)() const) {
                return extended{Onthoud(og_vizura, i, 0, false, [&] { return (in.*ltr)(); })};
            };
            const extended L = vizura(0, &TRekenInvoer::VizuraVerbruikG_ltr) * g +
                               vizura(1, &TRekenInvoer::VizuraVerbruikM_ltr) * m +
                               vizura(2, &TRekenInvoer::VizuraVerbruikA_ltr) * a;
            // The litres go to vervoer as its weight argument, so a litre is carried as one
            // kilogram.
            r += aan("OM", "VIZURA") * L / 1000 + vervoer(L, ghg.Afstand_Om);
            // Acids and lye, charged by where the mineral-concentrate water went.
            if (mst.FToedTonRenuWat > 0) {
                const extended f = ma.f;
                if (mst.FProductieSpuiwat.Ton > 0) {
                    const extended zuur = ZuurLuchtwasser() * f;
                    // The emission is taken over the acid itself, while the weight carried is
                    // larger: 650 kg of acid travels as 1000 kg.
                    r += aan("OM", "ZWAVELZUUR") * zuur / 1000 + vervoer(zuur / 0.65L, ghg.Afstand_Km);
                }
                if (mst.FProductieStripwat.Ton > 0) {
                    // Any code but ZWAV comes here, but ZuurStrippen_Salpeter gives 0 unless the
                    // code is SALP, so a farm with neither code adds no acid.
                    if (in.CodeStripZuur() != "ZWAV") {
                        const extended zuur = ZuurStrippen_Salpeter() * f;
                        r += aan("OM", "SALPETERZUUR") * zuur / 1000 + vervoer(zuur / 0.6L, ghg.Afstand_Km);
                    } else {
                        const extended zuur = ZuurStrippen_Zwavel() * f;
                        r += aan("OM", "ZWAVELZUUR") * zuur / 1000 + vervoer(zuur / 0.65L, ghg.Afstand_Km);
                    }
                    // Lye is needed whichever acid catches the nitrogen, so it stands outside the
                    // choice; 320 kg of it travels as 1000 kg.
                    const extended loog = LoogStrippen() * f;
                    r += aan("OM", "NATRONLOOG") * loog / 1000 + vervoer(loog / 0.32L, ghg.Afstand_Km);
                }
            }
            break;
        }

        case co2aan_stro: {
            // Allocation selects the dairy group's own bedding here instead of applying a share to
            // the farm total.
            const std::string groep = alloc ? "MLK" : "TOT";
            const struct {
                const char* soort;
                const char* code;
            } kStro[] = {{"STRO", "STRO"}, {"ZAAG", "ZAAGSEL"}, {"KALK", "KALK"}, {"OVER", "OVERIG"}};
            // The same in every kind of CO2: kept per kind of bedding and group.
            const auto kg = [&](int i, const char* soort) {
                // Slots 0 to 3 are the kinds of bedding and 4 is their total for transport. alloc
                // belongs in the key because the group depends on it.
                return Onthoud(og_strooisel, i, alloc, false,
                               [&] { return reken.StrooiselVerbruik("KG", soort, groep); });
            };
            for (int i = 0; i < 4; ++i) r += extended{kg(i, kStro[i].soort)} * aan("STR", kStro[i].code) / 1000;
            r += vervoer(kg(4, "TOTAAL"), ghg.Afstand_Str);
            break;
        }

        case co2aan_vee: {
            // Live weight of the animals bought; a young-stock farm buys no cows and no newborn
            // calves.
            const bool jongvee = in.TypeZUZ == "JV";
            const extended koe = jongvee ? 0 : extended{Gewicht(in.LftKoeAan)} * in.nKoeAan;
            const extended pink = extended{Gewicht(in.LftPinkAan)} * in.nPinkAan;
            const extended kalf = extended{Gewicht(in.LftKalfAan)} * in.nKalfAan;
            const extended nuka = jongvee ? 0 : extended{Gewicht(0.5f)} * in.nNukaAan;
            const TSoorten vlees = aan("VEE", "VLEES");
            // Animals are valued by meat energy: 6000 kg of cows at 14 per kg counts as 84,000,
            // which is then multiplied by the factor for VLEES and divided by 1000.
            r = (extended{EnergieVlees_pKg(in.LftKoeAan)} * koe + extended{EnergieVlees_pKg(in.LftPinkAan)} * pink +
                 extended{EnergieVlees_pKg(in.LftKalfAan)} * kalf + extended{EnergieVlees_pKg(0.5f)} * nuka) *
                vlees / 1000;
            extended gewicht = koe + pink + kalf + nuka;
            if (!alloc)
                for (int i = 1; i <= 17; ++i) {
                    const extended n = in.OvGraas[i].nAankoop;
                    if (!(n > 0)) continue;
                    const RecNormenOvGraas& o = normen.Normen_OvGraas()[i];
                    // Categories with this flag are valued through meat energy like the cattle
                    // above; the others have a CO2 figure per animal, so no division by 1000
                    // follows.
                    if (o.DierAan_MV)
                        r += extended{EnergieVlees_pKg(o.DierAan_Mnd)} * Gewicht(o.DierAan_Mnd) * n * vlees / 1000;
                    else
                        r += n * TSoorten(o.DierAan_CO2);
                    // Transport takes the weight from the norms for either sort of category.
                    gewicht += n * o.DierAan_Kg;
                }
            r += vervoer(gewicht, ghg.Afstand_Vee);
            break;
        }

        case co2aan_afdek: {
            // Dividing by the fraction left after conservation gives the tonnes originally
            // covered: 900,000 kg with r_f 1 and a fraction of 0.9 is 1000 t, which is multiplied
            // by the plastic per tonne. Grass and maize carry their own land weights.
            const extended P = extended{in.VoorraadAanlegGk.Hoev} * VeiligDelen(r_f / 1000, RestFr_ConsDS("GK")) * ghg.AfdGras_Kg * wg() +
                               extended{in.VoorraadAanlegSm.Hoev} * VeiligDelen(r_f / 1000, RestFr_ConsDS("SM")) * ghg.AfdMais_Kg * wm();
            r = aan("AFDEK", "PLASTIC") * P / 1000 + vervoer(P, ghg.Afstand_Afd);
            break;
        }

        case co2aan_gwbm: {
            // An organic farm leaves r as it came, without emission or transport.
            if (in.BioBedrijf) break;
            const extended g = wg(), m = wm();
            const char* const kSoort[] = {"NEMA", "HERB", "FUNG", "OVAS"};
            extended stof = 0;  // kg active substance carried
            // The norm arrays are read from 1 and kSoort from 0, so the order of kSoort must match
            // places 1 to 4 of those arrays.
            for (int j = 1; j <= 4; ++j) {
                r += (extended{in.OppGrasGewas()} * ghg.GbmGras_KgAs[j] * g + extended{in.OppMaisGewas()} * ghg.GbmBouw_KgAs[j] * m) *
                     aan("GBM", kSoort[j - 1]) / 1000;
                stof += (extended{in.OppNatuur()} + in.OppGraspr()) * ghg.GbmGras_KgAs[j] * g +
                        extended{in.OppMais()} * ghg.GbmBouw_KgAs[j] * m;
            }
            for (int k = 1; k <= 15; ++k) {
                const RecAkkerbouwGewas& gw = in.Akkerbouw.Gewassen[k];
                // A crop may stand on arable, grass or maize land; the three areas are added and
                // share the crop's own weight.
                const extended opp = extended{gw.Opp_Akker} + gw.Opp_Gras + gw.Opp_Mais;
                // Crops without area are passed over before their allocation weight is looked up.
                if (!(opp > 0)) continue;
                const extended ai = opp * wk(k) * normen.Normen_Akkerbouw()[k].Gbm_Ai;
                // Arable crops have one amount of active substance per hectare, not four kinds,
                // and it is charged at the OVAS factor.
                r += aan("GBM", "OVAS") * ai / 1000;
                stof += ai;
            }
            // One transport covers the substance gathered from grassland, maize and arable crops
            // together.
            r += vervoer(stof, ghg.Afstand_Gbm);
            break;
        }
        default: break;  // the sums are CO2_Aan_Alloc's
    }
}

}  // namespace tolvane
