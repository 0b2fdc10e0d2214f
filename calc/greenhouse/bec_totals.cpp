// Organic matter that reaches a hectare by source, its effective part averaged over the land
// uses, and the farm's footprint on and off the farm as the sums of the emission getters.

#include <cmath>
#include <string>

#include "calc/greenhouse/bec_internal.h"
#include "calc/nitrogen/ben.h"
#include "calc/driver/driver.h"
#include "calc/driver/publish.h"
#include "calc/manure/mst.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// Humification of the feed residues and catch crops, and organic matter of catch crops
// (kg per ha) of catch-crop group 1 and of groups 2 and 3.
constexpr extended kHC_Rest = 0.25L;
constexpr extended kOS_Vang1 = 4000, kOS_Vang23 = 2200;

}  // namespace

// The value is narrowed to single before the test, so a sum that is finite in extended but too
// large for a single is caught as well; the unrounded value goes into the report.
single TReken_BEC::EindigGetal(extended waarde, const char* routine, const std::string& grootheid) {
    const single r = static_cast<single>(waarde);
    if (!std::isfinite(r)) GeenEindigeUitkomst(std::string(routine) + "." + grootheid, waarde);
    return r;
}

// The two letters are packed as 7 bits each into one key: 'G' (71) with 'C' (67) gives 71 * 128 +
// 67 = 9155. The gross and effective results are kept apart by `effectief`.
float TReken_BEC::AanvoerOS(char aGrond, char aTeeltw, Torgstof aBron, bool effectief) const {
    return Onthoud(og_aanvoerOS, (aGrond & 0x7F) << 7 | (aTeeltw & 0x7F), aBron, effectief,
                   [&] { return AanvoerOSVers(aGrond, aTeeltw, aBron, effectief); });
}

// Gives kg organic matter per ha for one source. Cultivation 'T' and source os_totaal are built
// from other AanvoerOS results, so they reuse the kept, already rounded parts.
float TReken_BEC::AanvoerOSVers(char aGrond, char aTeeltw, Torgstof aBron, bool effectief) const {
    static constexpr const char* kRoutine = "Reken_BEC - AanvoerOS";
    // The arguments are checked before the area is looked at, so an unknown code throws even where
    // the land use has no hectares.
    if (!IsGeldigLid<Torgstof>(aBron)) throw EFout(OnbekendeTekst(kRoutine, "aanvoercat", NaamVan(aBron)));
    if (aGrond != 'G' && aGrond != 'M' && aGrond != 'A')
        throw EFout(std::string(kRoutine) + ": Onbekende grondcategorie: " + aGrond);
    if (aTeeltw != 'C' && aTeeltw != 'W' && aTeeltw != 'T')
        throw EFout(std::string(kRoutine) + ": Onbekende grondcategorie: " + aTeeltw);
    const TRekenInvoer& in = Invoer();
    const TNormen& normen = Normen();
    TReken& reken = Reken();
    const TReken_BEN& ben = reken.BEN();
    const auto opp = [&](char l, char t) -> extended {
        switch (l) {
            case 'G': return t == 'C' ? in.OppContinuG() : in.OppWisselG();
            case 'M': return t == 'C' ? in.OppContinuM() : in.OppWisselM();
            default: return t == 'C' ? in.OppContinuA() : in.OppWisselA();
        }
    };
    // Turns gross into effective organic matter: the humification coefficient when `effectief`,
    // otherwise 1. With 0.25, 1000 kg gross counts as 250 kg effective.
    const auto k = [&](extended hc) { return effectief ? hc : 1; };
    // Same check as EindigGetal, but the text naming the quantity is built only once the value has
    // proved not finite.
    const auto eindig = [&](extended r) {
        const single w = static_cast<single>(r);
        if (std::isfinite(w)) return w;
        return EindigGetal(r, "AanvoerOS", std::string(1, aGrond) + aTeeltw + " " + NaamVan(aBron));
    };

    // Area-weighted mean of both cultivations: 20 ha at 3000 kg and 10 ha at 1500 kg over 30 ha
    // gives 2500 kg per ha. The divisor is the land use's own area, so this relies on the two
    // cultivation areas adding up to it.
    if (aTeeltw == 'T') {
        const extended oppLand = aGrond == 'G' ? in.OppGras() : aGrond == 'M' ? in.OppMais() : in.OppAkker();
        return eindig(VeiligDelen(extended{AanvoerOS(aGrond, 'C', aBron, effectief)} * opp(aGrond, 'C') +
                                      extended{AanvoerOS(aGrond, 'W', aBron, effectief)} * opp(aGrond, 'W'),
                                  oppLand));
    }
    const extended A = opp(aGrond, aTeeltw);
    // No land of this cultivation means no supply. Leaving here also keeps a zero area out of the
    // divisions by A in the catch-crop source.
    if (A == 0) return 0;

    // The nitrogen of organic manure on this land and cultivation, and the part of the farm's
    // organic-manure nitrogen that comes from feed residues.
    const auto omestN = [&]() -> extended { return ben.Aanvoer(aGrond, aTeeltw, aan_omest); };
    // The same for every land use and source: kept.
    const auto aandeelVoerrest = [&]() {
        // The key is constant because nothing in the lambda depends on the land, cultivation or
        // source asked for. Making it depend on one of them would require a wider key. It is kept
        // only while FCO2MemoDiepte is above zero.
        return Onthoud(FGeheugen->FMemo.ext, FGeheugen->FCO2MemoDiepte > 0, og_voerrest, 0, 0, false, [&] {
            extended nBedrijf = 0;
            for (char l : {'G', 'M', 'A'})
                for (char t : {'C', 'W'}) nBedrijf += extended{ben.Aanvoer(l, t, aan_omest)} * opp(l, t);
            // Supply per ha times area, summed over the six combinations, gives the farm's kg of
            // nitrogen. With 150 kg of feed losses in 6000 kg the share is 0.025.
            return VeiligDelen(reken.VoerverliesMest('N'), nBedrijf);
        });
    };

    extended r = 0;
    switch (aBron) {
        case os_totaal:
            for (Torgstof b : {os_wmest, os_omest, os_vorest, os_gewas, os_vang})
                r += AanvoerOS(aGrond, aTeeltw, b, effectief);
            break;

        case os_wmest:
            // Artificial meadow or maize rates play no part here: this source is worked out for
            // grassland, and 'M' and 'A' keep the initial 0.
            if (aGrond == 'G')
                r = extended{ben.Aanvoer('G', aTeeltw, aan_wmest)} * v_.FToediening_WmGraas_OSN *
                    k(normen.Norm_Mest(om_wmgraas, val_HC));
            break;

        case os_omest: {
            const extended N = omestN();
            // Written as a negation so that NaN is skipped along with zero and negative supply. It
            // also keeps land without organic manure away from the share check below, which
            // throws.
            if (!(N > 0)) break;
            const TMSTVelden& mst = reken.MST().Velden();
            // Row order matters: the loops pass i + 1 to ToedieningHa as the number of the manure
            // kind, so a row moved or inserted would pair a kind's tonnes with another kind's
            // content and norms.
            const struct {
                RecMestGehalte TMSTVelden::*gehalte;
                single TBECVelden::*osn;
                TomSoort soort;
            } kSoorten[] = {
                {&TMSTVelden::FGehalteDmGraas, &TBECVelden::FToediening_DmGraas_OSN, om_dmgraas},
                {&TMSTVelden::FGehalteVmGraas, &TBECVelden::FToediening_VmGraas_OSN, om_vmgraas},
                {&TMSTVelden::FGehalteDmStal, &TBECVelden::FToediening_DmStal_OSN, om_dmstal},
                {&TMSTVelden::FGehalteVmStal, &TBECVelden::FToediening_VmStal_OSN, om_vmstal},
                {&TMSTVelden::FGehalteCompost, &TBECVelden::FToediening_Compost_OSN, om_compost},
                {&TMSTVelden::FGehalteFracDun, &TBECVelden::FToediening_FracDun_OSN, om_fracdun},
                {&TMSTVelden::FGehalteFracDik, &TBECVelden::FToediening_FracDik_OSN, om_fracdik},
                {&TMSTVelden::FGehalteRenuWat, &TBECVelden::FToediening_RenuWat_OSN, om_renuwat},
                {&TMSTVelden::FGehalteMinConc, &TBECVelden::FToediening_Minconc_OSN, om_minconc},
                {&TMSTVelden::FGehalteDigest, &TBECVelden::FToediening_Digest_OSN, om_digest},
                {&TMSTVelden::FGehalteOverig, &TBECVelden::FToediening_Overig_OSN, om_overig},
            };
            // Nitrogen of each kind on this land use; grassland adds nature to production. The
            // rates are those the manure flows spread, as the nitrogen module reads them.
            const TReken_MST& m = reken.MST();
            extended n[11], totaal = 0;
            for (int i = 0; i < 11; ++i) {
                const auto& s = kSoorten[i];
                const extended ton = aGrond == 'G' ? extended{m.ToedieningHa(i + 1, 'G')} + m.ToedieningHa(i + 1, 'N')
                                                   : extended{m.ToedieningHa(i + 1, aGrond)};
                n[i] = ton * (mst.*s.gehalte).ghN;
                totaal += n[i];
            }
            // The shares are compared as a whole percentage, so a rounding remainder such as
            // 99.9999 passes while a real gap stops the calculation.
            extended aandelen = 0;
            for (extended x : n) aandelen += VeiligDelen(x, totaal);
            if (RondAf(aandelen * 100, 0) != 100)
                throw EFout("Reken_BEC - AanvoerOS: Aandeel totaal van mestsoorten <> 100%");
            // The feed-residue share is taken off here because os_vorest counts it; without the (1
            // - f) it would enter the total twice. The tonnages serve only as proportions, the
            // level comes from N. With N = 200, f = 0.025 and a kind holding 60 % of the nitrogen,
            // 200 * 0.975 * 0.6 = 117 kg N is multiplied by that kind's organic matter per kg N.
            const extended f = aandeelVoerrest();
            for (int i = 0; i < 11; ++i)
                r += N * (1 - f) * VeiligDelen(n[i], totaal) * v_.*kSoorten[i].osn *
                     k(normen.Norm_Mest(kSoorten[i].soort, val_HC));
            break;
        }

        case os_vorest: {
            const extended N = omestN();
            if (!(N > 0)) break;
            // Organic matter per kg of the nitrogen lost at feeding; fresh grass takes no part.
            const TReken_ZUZ& zuz = reken.ZUZ();
            // Pairs a feed group with the loss category whose remaining fraction applies to it; GK
            // and SM share one, as do KV and MP.
            const struct {
                const char* voer;
                const char* verlies;
            } kGroepen[] = {{"GK", "RV"}, {"SM", "RV"}, {"NT", "NT"}, {"KV", "KV"}, {"MP", "KV"}};
            extended verliesN = 0;
            for (const auto& g : kGroepen) {
                const extended gegeten =
                    extended{zuz.VoeropnameMelkvee_Jaar(g.voer, "N")} + zuz.VoeropnameOvGraas_Jaar(g.voer, "N");
                // Intake is what is left after the loss, so dividing by the remaining fraction
                // gives the amount fed. An intake of 950 kg N at a fraction of 0.95 means 1000 kg
                // fed and 50 kg lost.
                verliesN += VeiligDelen(gegeten, RestFr_Voeren(g.verlies)) - gegeten;
            }
            const extended R =
                VeiligDelen(extended{OS_Vorest_Melkvee(dvw_tot)} + OS_Vorest_Ovgraas(dvw_tot), verliesN);
            // The counterpart of the (1 - f) part in os_omest. With N = 200, a share of 0.025 and
            // R = 30, the 5 kg N brings 150 kg organic matter, or 37.5 kg effective.
            r = N * aandeelVoerrest() * k(kHC_Rest) * R;
            break;
        }

        // The cultivation is not used here: residues of the whole land use are divided by its
        // whole area, so 'C' and 'W' get the same amount per ha wherever they have land.
        case os_gewas: {
            const RecNormenGrasMais& gm = normen.Normen_GrasMais();
            // Gives total kg over an area, not kg per ha; the division by the land use's area
            // follows once all residues are added.
            const auto H = [&](const RecGewasrest& x, extended oppx) { return k(x.HC) * oppx * x.OS; };
            // Residues of the arable crops over one of their area columns.
            const auto gewassen = [&](float RecAkkerbouwGewas::*kolom) {
                extended s = 0;
                // Crops are numbered from 1 to 15 and index i must mean the same crop in the input
                // and in the norms.
                for (int i = 1; i <= 15; ++i) {
                    const extended a = in.Akkerbouw.Gewassen[i].*kolom;
                    if (!(a > 0)) continue;
                    const RecNormenAkkerbouw& na = normen.Normen_Akkerbouw()[i];
                    s += k(na.HC_HP) * a * na.OS_HP;
                    // The by-product counts as residue only if the crop has one and it stays on
                    // the field. For 10 ha with 2000 kg from the main product and 1500 kg from the
                    // by-product, gross is 35000 kg, or 20000 kg when the by-product is harvested.
                    if (na.Gewas_MetBP && !in.IsGeoogstAkkerBP(i)) s += k(na.HC_BP) * a * na.OS_BP;
                }
                return s;
            };
            const TVolgGewas& volg = in.Volggewas;
            if (aGrond == 'A')
                r = VeiligDelen(gewassen(&RecAkkerbouwGewas::Opp_Akker) + H(gm.Gwrst_Snijmais, volg.Akkerland.Opp.TeeltMais) +
                                    H(gm.Gwrst_GrasVolg, volg.Akkerland.Opp.TeeltGras),
                                in.OppAkker());
            else if (aGrond == 'G')
                r = VeiligDelen(H(gm.Gwrst_GrasBlijOv, in.OppNatuur()) + H(gm.Gwrst_GrasBlijOv, in.OppOudGraspr()) +
                                    H(gm.Gwrst_GrasTijd, in.OppTijdGraspr()) + H(gm.Gwrst_GrasBlij1, in.OppJr1Graspr()) +
                                    H(gm.Gwrst_Snijmais, volg.Grasland.Opp.TeeltMais) +
                                    gewassen(&RecAkkerbouwGewas::Opp_Gras),
                                in.OppGras());
            else
                r = VeiligDelen(H(gm.Gwrst_Snijmais, in.OppMais()) + H(gm.Gwrst_GrasVolg, volg.Maisland.Opp.TeeltGras) +
                                    gewassen(&RecAkkerbouwGewas::Opp_Mais),
                                in.OppMais());
            break;
        }

        // Grassland has no branch and so yields 0.
        case os_vang: {
            if (aGrond == 'M') {
                const extended vang = aTeeltw == 'C' ? in.OppVangContinuM() : in.OppVangWisselM();
                r = VeiligDelen(vang * kOS_Vang23, A) * k(kHC_Rest);
            } else if (aGrond == 'A') {
                // Mean organic matter per ha of catch crop, weighted by group, since the areas per
                // cultivation are not split by group. With 2 ha in group 1 and 3 ha in group 2 it
                // is (8000 + 6600) / 5 = 2920 kg; 4 ha of catch crop on 20 ha of land then gives
                // 584 kg per ha.
                const extended m = VeiligDelen(extended{in.OppVangA_Grp(1)} * kOS_Vang1 +
                                                   extended{in.OppVangA_Grp(2)} * kOS_Vang23 +
                                                   extended{in.OppVangA_Grp(3)} * kOS_Vang23,
                                               in.OppVangAkker());
                const extended vang = aTeeltw == 'C' ? in.OppVangContinuA() : in.OppVangWisselA();
                r = VeiligDelen(vang * m, A) * k(kHC_Rest);
            }
            break;
        }
    }
    return eindig(r);
}

float TReken_BEC::EOS_Saldo(char aGrond, char aTeeltw) const {
    return Onthoud(og_eosSaldo, (aGrond & 0x7F) << 7 | (aTeeltw & 0x7F), 0, false,
                   [&] { return EOS_SaldoVers(aGrond, aTeeltw); });
}

// Reduces any request with a 'T' to single land and cultivation pairs, fetched through EOS_Saldo
// so that they are kept; a pair itself is the effective total of AanvoerOS.
float TReken_BEC::EOS_SaldoVers(char aGrond, char aTeeltw) const {
    const TRekenInvoer& in = Invoer();
    const auto opp = [&](char l, char t) -> extended {
        switch (l) {
            case 'G': return t == 'C' ? in.OppContinuG() : in.OppWisselG();
            case 'M': return t == 'C' ? in.OppContinuM() : in.OppWisselM();
            default: return t == 'C' ? in.OppContinuA() : in.OppWisselA();
        }
    };
    // An area-weighted mean of the land uses and cultivations asked for.
    const auto gewogen = [&](std::initializer_list<char> landen, std::initializer_list<char> teelten) {
        // Here the divisor is the sum of the areas visited, so a combination without land adds
        // nothing to either side.
        extended som = 0, oppervlak = 0;
        for (char l : landen)
            for (char t : teelten) {
                const extended a = opp(l, t);
                som += extended{EOS_Saldo(l, t)} * a;
                oppervlak += a;
            }
        return VeiligDelen(som, oppervlak);
    };
    // Letters that match none of the branches also fall through to AanvoerOS, which throws on
    // them, so no separate check is needed here.
    const bool land = aGrond == 'G' || aGrond == 'M' || aGrond == 'A';
    extended r = 0;
    if (aGrond == 'T' && aTeeltw == 'T')
        r = gewogen({'G', 'M', 'A'}, {'C', 'W'});
    else if (aGrond == 'T' && (aTeeltw == 'C' || aTeeltw == 'W'))
        r = gewogen({'G', 'M', 'A'}, {aTeeltw});
    else if (land && aTeeltw == 'T')
        r = gewogen({aGrond}, {'C', 'W'});
    else
        return AanvoerOS(aGrond, aTeeltw, os_totaal, true);
    return EindigGetal(r, "EOS_Saldo", std::string(1, aGrond) + aTeeltw);
}

float TReken_BEC::CFP_Tot_OnFarm() const {
    // The first argument keeps this result apart from that of CFP_Tot_OffFarm, which passes 7.
    return Onthoud(6, 0, 0, false, [&] { return CFP_Tot_OnFarmVers(); });
}

// Sums the whole farm without allocation, since CO2_Veld asks for the field terms with `alloc`
// false.
float TReken_BEC::CFP_Tot_OnFarmVers() const {
    const TRekenInvoer& in = Invoer();
    const TNormen_GHG& ghg = Normen().Normen_GHG();
    // The oxidised part of the dairy slurry's storage methane leaves as CO2 and counts 1 kg CO2-eq
    // per kg, as in the storage rows of the detailed tables, so the total is the sum of its rows.
    const extended stopMelkvee = CH4_Stop(ch4stop_melkvee), pcOx = v_.FCH4stop_PcGeoxideerd;
    // With 1000 kg of storage methane, 10 % oxidised and a warming factor of 27, the slurry counts
    // 900 * 27 + 100 = 24400 kg. The field term comes in CO2-equivalents already and must not be
    // multiplied again.
    const extended ch4 =
        (extended{CH4_Pens(ch4pens_melkvee)} + CH4_Pens(ch4pens_reductie) + CH4_Pens(ch4pens_ovgraas)) * ghg.Gwp_CH4bio +
        stopMelkvee * (1 - pcOx / 100) * ghg.Gwp_CH4bio + stopMelkvee * pcOx / 100 +
        (extended{CH4_Stop(ch4stop_ovgraas)} + CH4_Stop(ch4stop_verglek)) * ghg.Gwp_CH4bio + CO2_Veld(co2veld_ch4);
    // The field part already holds the warming factor; the housing and storage terms are in N2O
    // and get it in the loop.
    extended n2o = CO2_Veld(co2veld_n2o);
    for (Tn2omop m : {n2omop_melkvee, n2omop_mestbew_graas, n2omop_ovgraas, n2omop_volmlk, n2omop_volovg})
        n2o += N2O_Stal_BEN(m) * ghg.Gwp_N2O;
    // The carbon change of mineral soils does not reach this total, because its field term stays
    // zero. Gas, diesel, propane and oil enter with their `c` categories here and with their `a`
    // categories in CFP_Tot_OffFarm, which keeps the two footprints from overlapping.
    const extended co2 = extended{CO2_Veld(co2veld_co2)} + CO2_Ene(co2ene_ngasc, in.jnEneRegis_Gas) +
                         CO2_Ene(co2ene_diesc, in.jnEneRegis_Dies) + CO2_Ene(co2ene_propc, in.jnEneRegis_Prop) +
                         CO2_Ene(co2ene_oliec, in.jnEneRegis_Olie) + CO2_Ene(co2ene_prod, in.jnEneRegis_Elek);
    return EindigGetal(ch4 + n2o + co2, "CFP_Tot_OnFarm", "voetafdruk op het bedrijf");
}

float TReken_BEC::CFP_Tot_OffFarm() const {
    return Onthoud(7, 0, 0, false, [&] { return CFP_Tot_OffFarmVers(); });
}

float TReken_BEC::CFP_Tot_OffFarmVers() const {
    const TRekenInvoer& in = Invoer();
    // The registration flag passed for an energy carrier must be the one used in the on-farm sum,
    // so that both parts rest on the same choice.
    const extended r = (extended{CO2_Ene(co2ene_elek, in.jnEneRegis_Elek)} + CO2_Aan(co2aan_totaal) +
                        CO2_Ene(co2ene_ngasa, in.jnEneRegis_Gas) + CO2_Ene(co2ene_diesa, in.jnEneRegis_Dies) +
                        CO2_Ene(co2ene_propa, in.jnEneRegis_Prop) + CO2_Ene(co2ene_oliea, in.jnEneRegis_Olie)) *
                       Normen().Normen_GHG().Gwp_CO2;
    return EindigGetal(r, "CFP_Tot_OffFarm", "voetafdruk buiten het bedrijf");
}

}  // namespace tolvane
