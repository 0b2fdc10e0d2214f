// Emissions of the farm's land: methane of peat ditches, CO2 of decomposing organic soils and of
// the carbon change of mineral soils, and the field emissions in CO2-equivalents by term and by
// land use, each with the dairy herd's share of the land when allocated.

#include <initializer_list>
#include <string>

#include "calc/greenhouse/bec_internal.h"
#include "calc/nitrogen/ben.h"
#include "calc/driver/driver.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

// Methane of the ditches of peat land: the land is 95 % of the peat area, the ditches 5 %,
// 518 kg CH4 per ha of ditch.
extended SlotenCH4(extended oppVeen) { return oppVeen / 0.95L * 0.05L * 518; }

constexpr extended kCO2_C = 44.0L / 12.0L;

}  // namespace

extended TReken_BEC::N2O_Stal_BEN(Tn2omop aN2Oem) const { return Reken().BEN().N2O_Stal(aN2Oem); }
extended TReken_BEC::N2O_Bodem_BEN(char aGrond, Tn2obod aN2Oem) const {
    // While kept, the sums are made of the kept terms, added as the nitrogen module adds them.
    const auto som = [&](std::initializer_list<Tn2obod> delen) {
        extended s = 0;
        for (Tn2obod d : delen) s += N2O_Bodem_BEN(aGrond, d);
        return extended{static_cast<single>(s)};
    };
    const TReken_BEN& ben = Reken().BEN();
    if (FGeheugen->FCO2MemoDiepte == 0) return ben.N2O_Bodem_Gewas(aGrond, aN2Oem);
    return Onthoud(FGeheugen->FMemo.ext, true, 1, aGrond, aN2Oem, false, [&] {
        switch (aN2Oem) {
            case n2obod_tot: return som({n2obod_dir, n2obod_ind});
            case n2obod_ind: return som({n2obod_vol, n2obod_lea});
            case n2obod_dir:
                return som({n2obod_cf, n2obod_of, n2obod_red, n2obod_an, n2obod_cr, n2obod_pl, n2obod_pt});
            default: return extended{ben.N2O_Bodem_Gewas(aGrond, aN2Oem)};
        }
    });
}

float TReken_BEC::CH4_Veen(Tch4veen aCH4em) const {
    return Onthoud(og_ch4Veen, aCH4em, 0, false, [&] { return CH4_VeenVers(aCH4em); });
}

float TReken_BEC::CH4_VeenVers(Tch4veen aCH4em) const {
    const TRekenInvoer& in = Invoer();
    switch (aCH4em) {
        case ch4veen_totaal:
            return EindigGetal(extended{CH4_Veen(ch4veen_gras)} + CH4_Veen(ch4veen_mais) + CH4_Veen(ch4veen_akker),
                               "CH4_Veen", aCH4em);
        case ch4veen_gras: return EindigGetal(SlotenCH4(in.OppGrasVeen()), "CH4_Veen", aCH4em);
        case ch4veen_mais: return EindigGetal(SlotenCH4(in.OppMaisVeen()), "CH4_Veen", aCH4em);
        case ch4veen_akker: return EindigGetal(SlotenCH4(in.OppAkkerVeen()), "CH4_Veen", aCH4em);
    }
    throw EFout(OnbekendeTekst("Reken_BEC - CH4_Veen", "ch4em-cat", NaamVan(aCH4em)));
}

float TReken_BEC::CO2_Veen(Tco2veen aCO2em) const {
    return Onthoud(og_co2Veen, aCO2em, 0, false, [&] { return CO2_VeenVers(aCO2em); });
}

float TReken_BEC::CO2_VeenVers(Tco2veen aCO2em) const {
    const TRekenInvoer& in = Invoer();
    extended r = 0;
    switch (aCO2em) {
        case co2veen_totaal: r = extended{CO2_Veen(co2veen_gras)} + CO2_Veen(co2veen_mais) + CO2_Veen(co2veen_akker); break;
        case co2veen_gras:
            r = extended{in.OppNatuurOrgan()} * in.Organ_haCO2_Natuur() +
                extended{in.OppGrasprOrgan()} * in.Organ_haCO2_Graspr();
            break;
        case co2veen_mais: r = extended{in.OppMaisOrgan()} * in.Organ_haCO2_Mais(); break;
        case co2veen_akker: r = extended{in.OppAkkerOrgan()} * in.Organ_haCO2_Akker(); break;
        default: throw EFout(OnbekendeTekst("Reken_BEC - CO2_Veen", "co2em-cat", NaamVan(aCO2em)));
    }
    return EindigGetal(r, "CO2_Veen", aCO2em);
}

float TReken_BEC::CO2_Miner(Tco2miner aCO2em) const {
    return Onthoud(og_co2Miner, aCO2em, 0, false, [&] { return CO2_MinerVers(aCO2em); });
}

float TReken_BEC::CO2_MinerVers(Tco2miner aCO2em) const {
    const TRekenInvoer& in = Invoer();
    // A stock that rises stores carbon: negative CO2.
    const auto co2 = [](extended opp, const RecC_Miner& c) { return -(opp * c.Balans * kCO2_C * 1000); };
    extended r = 0;
    switch (aCO2em) {
        case co2miner_totaal:
            r = extended{CO2_Miner(co2miner_gras)} + CO2_Miner(co2miner_mais) + CO2_Miner(co2miner_akker);
            break;
        case co2miner_gras: r = co2(in.OppGrasMiner(), v_.FResC_Miner_Gras); break;
        case co2miner_mais: r = co2(in.OppMaisMiner(), v_.FResC_Miner_Mais); break;
        case co2miner_akker: r = co2(in.OppAkkerMiner(), v_.FResC_Miner_Akker); break;
        default: throw EFout(OnbekendeTekst("Reken_BEC - CO2_Miner", "co2em-cat", NaamVan(aCO2em)));
    }
    return EindigGetal(r, "CO2_Miner", aCO2em);
}

float TReken_BEC::CO2_Veld(Tco2veld aCO2em) const { return CO2_Veld_Alloc(aCO2em, co2_tot, false); }

float TReken_BEC::CO2_Veld_Alloc(Tco2veld aCO2em, Tco2cat co2cat, bool alloc) const {
    // Land-use change has no field term.
    if (co2cat != co2_tot && co2cat != co2_bio && co2cat != co2_fos && co2cat != co2_vox) return 0;
    if (!IsGeldigLid<Tco2veld>(aCO2em))
        throw EFout(OnbekendeTekst("Reken_BEC - CO2_Gewas", "co2em-cat", NaamVan(aCO2em)));
    // A sum of terms adds them as kept, kind by kind.
    const auto som = [&](std::initializer_list<Tco2veld> delen) {
        return SomSoort(TSoortGeheugen::veld, aCO2em, co2cat, alloc, [&] {
            extended s = 0;
            for (Tco2veld d : delen) s += CO2_Veld_Alloc(d, co2cat, alloc);
            return EindigGetal(s, "CO2_Veld_Alloc", aCO2em);
        });
    };
    switch (aCO2em) {
        case co2veld_totaal: return som({co2veld_n2o, co2veld_ch4, co2veld_co2});
        case co2veld_n2o:
            return som({co2veld_n2o_lea, co2veld_n2o_vol, co2veld_n2o_wm, co2veld_n2o_km, co2veld_n2o_om,
                        co2veld_n2o_red, co2veld_n2o_gr, co2veld_n2o_veen});
        case co2veld_ch4: return som({co2veld_ch4_wm, co2veld_ch4_veen});
        case co2veld_co2: return som({co2veld_co2_kalk, co2veld_co2_urea, co2veld_co2_miner, co2veld_co2_veen});
        default:
            return PerSoort(TSoortGeheugen::veld, aCO2em, co2cat, alloc, "CO2_Veld_Alloc",
                            [&](unsigned soorten, TSoorten& w) { CO2_Veld_Soorten(aCO2em, alloc, soorten, w); });
    }
}

void TReken_BEC::CO2_Veld_Soorten(Tco2veld aCO2em, bool alloc, unsigned soorten, TSoorten& r) const {
    const TRekenInvoer& in = Invoer();
    const TNormen& normen = Normen();
    const TNormen_GHG& ghg = normen.Normen_GHG();
    TReken& reken = Reken();
    // Each term counts only in its own kinds (places of `soorten`), and all in the total:
    // nitrous oxide, lime and urea are fossil, the peat terms peat oxidation, pasture methane
    // biogenic.
    const auto plek = [](Tco2cat c) { return 1u << Co2Opslagpositie(c); };
    const unsigned fossiel = soorten & (plek(co2_tot) | plek(co2_fos));
    const unsigned veen = soorten & (plek(co2_tot) | plek(co2_vox));
    const unsigned bio = soorten & (plek(co2_tot) | plek(co2_bio));
    // A term the same in each of its places.
    const auto zet = [&](unsigned plekken, auto&& term) {
        if (!plekken) return;
        const extended t = term();
        for (int i = 0; i < 5; ++i)
            if (plekken >> i & 1u) r[i] = t;
    };
    const extended wg = alloc ? extended{AllocLand('G')} : 1;
    const extended wm = alloc ? extended{AllocLand('M')} : 1;
    const extended wa = alloc ? extended{AllocLand('A')} : 1;
    const auto wk = [&](int k) { return alloc ? extended{AllocLand('K', k)} : 1; };
    const auto N = [&](char L, Tn2obod t) { return N2O_Bodem_BEN(L, t) * ghg.Gwp_N2O; };
    const auto S = [&](Tn2obod t) { return N('G', t) * wg + N('M', t) * wm + N('A', t) * wa; };
    const extended aandeelVg = alloc ? extended{reken.ZUZ().Velden().AandeelOpnMlk_Vg} : 1;

    // Lime or urea applied per land use, each category with its land weight, in one kind of CO2.
    using TKmCO2 = float (TRekenInvoer_Km::*)(const TNormen&, TgrondCat, std::int32_t, Tco2cat) const;
    // The same with and without allocation: kept per term, land category and kind of CO2.
    const auto km = [&](TKmCO2 f, Tco2cat co2cat, TgrondCat g, int gewas = 0) {
        const int lid = (f == &TRekenInvoer_Km::ToedKalk_CO2 ? 0 : 10000) + static_cast<int>(g) * 100 + gewas;
        return extended{OnthoudVast(og_veldKm, lid, co2cat, [&] { return (in.Km.*f)(normen, g, gewas, co2cat); })};
    };
    const TKmCO2 kalk = &TRekenInvoer_Km::ToedKalk_CO2, ureum = &TRekenInvoer_Km::ToedUreum_CO2;
    // Per land use with its weights: kept (the crops of a land use and its lime and urea ask
    // them again).
    const auto kmLand = [&](char land, TKmCO2 f, Tco2cat c, auto&& bereken) {
        return Onthoud(FGeheugen->FMemo.ext, FGeheugen->FCO2MemoDiepte > 0, og_kmLand, land * 2 + (f == kalk ? 0 : 1), c, alloc, bereken);
    };
    const auto kmGras = [&](TKmCO2 f, Tco2cat c) {
        return kmLand('G', f, c, [&] { return (km(f, c, grond_gp) + km(f, c, grond_gn) + km(f, c, grond_g_vt)) * wg; });
    };
    const auto kmMais = [&](TKmCO2 f, Tco2cat c) {
        return kmLand('M', f, c, [&] { return (km(f, c, grond_m) + km(f, c, grond_m_vt)) * wm; });
    };
    const auto kmAkker = [&](TKmCO2 f, Tco2cat c) {
        return kmLand('A', f, c, [&] {
            extended s = km(f, c, grond_a_vt) * wa;
            for (int k = 1; k <= 15; ++k) s += km(f, c, grond_a, k) * wk(k);
            return s;
        });
    };
    // Lime or urea of all land, in each fossil place.
    const auto kmAlles = [&](TKmCO2 f) {
        for (int i = 0; i < 5; ++i)
            if (fossiel >> i & 1u) r[i] = kmGras(f, kSoortOpPlek[i]) + kmMais(f, kSoortOpPlek[i]) + kmAkker(f, kSoortOpPlek[i]);
    };

    const auto weidCH4 = [&] {
        extended m = extended{CH4_Weid(ch4weid_melkvee)} * ghg.Gwp_CH4bio;
        if (!alloc) m += extended{CH4_Weid(ch4weid_ovgraas)} * ghg.Gwp_CH4bio;
        return m;
    };
    // The peat terms of one land use with its weight.
    const auto veenTermen = [&](char L, Tch4veen ch4, Tco2veen co2, extended w) -> extended {
        return (N(L, n2obod_pt) + extended{CH4_Veen(ch4)} * ghg.Gwp_CH4fos + CO2_Veen(co2)) * w;
    };
    // The field emissions of the crops of one land use: pasture methane, the fossil part (N2O
    // without peat, `fos`, and lime and urea of that land), the peat terms when `metVeen`.
    const auto gewas = [&](bool weide, auto&& fos, auto&& kmVanLand, bool metVeen, auto&& veenLand) {
        const extended W = weide && bio ? weidCH4() : 0;
        const extended F = fossiel ? fos() : 0;
        const extended V = metVeen && veen ? veenLand() : 0;
        for (int i = 0; i < 5; ++i) {
            if (!(soorten >> i & 1u)) continue;
            const Tco2cat c = kSoortOpPlek[i];
            if (weide) r[i] = bio >> i & 1u ? W : 0;
            if (fossiel >> i & 1u) {
                if (weide)
                    r[i] += F + kmVanLand(kalk, c) + kmVanLand(ureum, c);
                else
                    r[i] = F + kmVanLand(kalk, c) + kmVanLand(ureum, c);
            }
            if (metVeen) r[i] += veen >> i & 1u ? V : 0;
        }
    };

    switch (aCO2em) {
        case co2veld_ch4_wm: zet(bio, weidCH4); break;
        case co2veld_n2o_lea: zet(fossiel, [&] { return S(n2obod_lea); }); break;
        case co2veld_n2o_vol: zet(fossiel, [&] { return S(n2obod_vol); }); break;
        case co2veld_n2o_wm: zet(fossiel, [&] { return N('G', n2obod_an) * aandeelVg; }); break;
        case co2veld_n2o_km: zet(fossiel, [&] { return S(n2obod_cf); }); break;
        case co2veld_n2o_om: zet(fossiel, [&] { return S(n2obod_of); }); break;
        case co2veld_n2o_red: zet(fossiel, [&] { return S(n2obod_red); }); break;
        case co2veld_n2o_gr: zet(fossiel, [&] { return S(n2obod_cr) + S(n2obod_pl); }); break;
        case co2veld_n2o_veen: zet(veen, [&] { return S(n2obod_pt); }); break;
        case co2veld_ch4_veen:
            zet(veen, [&] {
                return (extended{CH4_Veen(ch4veen_gras)} * wg + extended{CH4_Veen(ch4veen_mais)} * wm +
                        extended{CH4_Veen(ch4veen_akker)} * wa) *
                       ghg.Gwp_CH4fos;
            });
            break;
        case co2veld_co2_veen:
            zet(veen, [&] {
                return extended{CO2_Veen(co2veen_gras)} * wg + extended{CO2_Veen(co2veen_mais)} * wm +
                       extended{CO2_Veen(co2veen_akker)} * wa;
            });
            break;
        // The carbon change of mineral soils is reported by CO2_Miner alone.
        case co2veld_co2_miner: break;
        case co2veld_co2_kalk: kmAlles(kalk); break;
        case co2veld_co2_urea: kmAlles(ureum); break;
        case co2veld_prodg_i:
        case co2veld_prodg_e:
            gewas(
                true,
                [&] {
                    return N('G', n2obod_an) * aandeelVg +
                           (N('G', n2obod_tot) - N('G', n2obod_an) - N('G', n2obod_pt)) * wg;
                },
                kmGras, aCO2em == co2veld_prodg_i, [&] { return veenTermen('G', ch4veen_gras, co2veen_gras, wg); });
            break;
        case co2veld_prodm_i:
        case co2veld_prodm_e:
            gewas(
                false, [&] { return (N('M', n2obod_tot) - N('M', n2obod_pt)) * wm; }, kmMais,
                aCO2em == co2veld_prodm_i, [&] { return veenTermen('M', ch4veen_mais, co2veen_mais, wm); });
            break;
        case co2veld_proda_i:
        case co2veld_proda_e:
            gewas(
                false, [&] { return (N('A', n2obod_tot) - N('A', n2obod_pt)) * wa; }, kmAkker,
                aCO2em == co2veld_proda_i, [&] { return veenTermen('A', ch4veen_akker, co2veen_akker, wa); });
            break;
        default: break;  // the sums are CO2_Veld_Alloc's
    }
}

}  // namespace tolvane
