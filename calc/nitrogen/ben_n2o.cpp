// Nitrous oxide and nitrogen oxides of the soil per land use, and of housing, storage and
// manure processing per animal group. Computed when asked, like the rest of the module.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "calc/ammonia/bea.h"
#include "calc/greenhouse/bec.h"
#include "calc/nitrogen/ben_internal.h"
#include "calc/driver/driver.h"
#include "calc/manure/mst.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "model/numbers.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

// The soil and housing figures are gathered in kg N2O-N and multiplied by this ratio once, at the
// end of the method: 7 kg N2O-N becomes 11 kg N2O. Where such a finished figure is used in a
// nitrogen sum again, it is first divided by the same ratio.
constexpr extended kN2O_N2O = 44.0L / 28.0L;  // kg N2O per kg N2O-N
// Brings kg NH3 to kg N: 1700 kg ammonia holds 1400 kg N.
constexpr extended kNH3_NN2o = 14.0L / 17.0L;
constexpr char kLandenN2o[] = {'G', 'M', 'A'};
// The sums over rotations run over these two alone; the total 'T' must stay out, or each area
// would count twice.
constexpr char kTeelten[] = {'C', 'W'};

// Anything but 'C' is taken as the rotation 'W', and anything but 'G' and 'M' as arable land.
// Neither argument is checked, so a total 'T' would quietly give the area of one part; the loops
// below pass only single lands and rotations.
extended OppPaarN2o(const TRekenInvoer& in, char l, char t) {
    if (t == 'C') return l == 'G' ? in.OppContinuG() : l == 'M' ? in.OppContinuM() : in.OppContinuA();
    return l == 'G' ? in.OppWisselG() : l == 'M' ? in.OppWisselM() : in.OppWisselA();
}

// Has no case for the farm as a whole: 'T' would give the arable area. n2obod_vol therefore takes
// OppBedrijf itself when asked for 'T'.
extended OppLandN2o(const TRekenInvoer& in, char l) {
    return l == 'G' ? in.OppGras() : l == 'M' ? in.OppMais() : in.OppAkker();
}

extended OppVeen(const TRekenInvoer& in, char l) {
    return l == 'G' ? in.OppGrasVeen() : l == 'M' ? in.OppMaisVeen() : in.OppAkkerVeen();
}

// Whether a term of land l counts in the figure of land aGrond.
bool Telt(char aGrond, char l) { return aGrond == l || aGrond == 'T'; }

// The sum of perLand over the lands counted for aGrond.
template <class F>
extended OverLanden(char aGrond, F&& perLand) {
    // A letter other than G, M, A or T matches no land, so perLand is never called and the sum is
    // 0 without an error.
    extended s = 0;
    for (char l : kLandenN2o)
        if (Telt(aGrond, l)) s += perLand(l);
    return s;
}

// The sum of perPaar over the land and rotation pairs counted for aGrond.
template <class F>
extended OverParen(char aGrond, F&& perPaar) {
    // perPaar is called twice for each land counted, so two calls for 'G' and six for 'T'. A term
    // that depends on the land alone belongs in OverLanden, or it would be added for both
    // rotations.
    return OverLanden(aGrond, [&](char l) {
        extended s = 0;
        for (char t : kTeelten) s += perPaar(l, t);
        return s;
    });
}

}  // namespace

// Gives kg N2O-N per kg N applied, as the average of a peat and a mineral factor weighted by soil
// share. Fertiliser on grassland with 25 % peat: 0.03 * 0.25 + 0.008 * 0.75 = 0.0135. Maize and
// arable land share their factors.
float TReken_BEN::EmissiefactorN2O(char aGrond, Tbemesten aMest) const {
    const TRekenInvoer& in = Invoer();
    // There is no factor for 'T': the mix of soils differs by land, so a farm total has to be
    // built from the lands one by one.
    if (aGrond != 'G' && aGrond != 'M' && aGrond != 'A') return 0;
    const extended veen = extended{PcBodem(aGrond, 1)} / 100;
    // All soil that is not peat counts as mineral, which keeps the two weights adding up to 1.
    const extended mineraal = 1 - veen;
    const bool gras = aGrond == 'G';
    switch (aMest) {
        case bem_km: return static_cast<single>(0.03L * veen + (gras ? 0.008L : 0.007L) * mineraal);
        case bem_om: {
            // Surface spreading: the fourth of six methods on grassland, the fifth of five on arable land.
            const extended fs = gras ? extended{in.PcMethodeDmGras[4]} / 100 : extended{in.PcMethodeDmBouw[5]} / 100;
            // Two averages are nested here: first over the soils for each way of spreading, then
            // over the ways by the share fs. Grassland without peat and with 20 % surface
            // spreading gives 0.001 * 0.2 + 0.003 * 0.8 = 0.0026.
            const extended boven = gras ? 0.005L * veen + 0.001L * mineraal : 0.005L * veen + 0.006L * mineraal;
            const extended overig = gras ? 0.01L * veen + 0.003L * mineraal : 0.01L * veen + 0.013L * mineraal;
            return static_cast<single>(boven * fs + overig * (1 - fs));
        }
        // Grazing manure has a factor on grassland only; n2obod_an likewise asks for 'G' alone.
        case bem_wm: return gras ? static_cast<single>(0.06L * veen + 0.025L * mineraal) : 0;
        default: return 0;
    }
}

// Counts 190 for each hectare in OppScheurenGG and spreads the total over all continuous
// grassland: 5 ha on 50 ha gives 19 per ha. n2obod_pl multiplies by the same 50 ha again, so both
// must use the same area.
float TReken_BEN::GrasScheurenCon_pHa() const {
    const TRekenInvoer& in = Invoer();
    return static_cast<single>(VeiligDelen(extended{in.OppScheurenGG()} * 190, in.OppContinuG()));
}

// The factor 1000 brings the total to the kg that n2obod_pl reckons in. A total of -0.5 on 10 ha
// becomes -50 kg N per ha; the sign is kept, as a negative change is the loss that n2obod_pl looks
// for.
float TReken_BEN::VrdMutatieMaisCon_pHa() const {
    return static_cast<single>(
        VeiligDelen(extended{Reken().BEC().Velden().FResC_Miner_VrdMutN_ConM} * 1000, Invoer().OppContinuM()));
}

float TReken_BEN::VrdMutatieAkkerCon_pHa() const {
    return static_cast<single>(
        VeiligDelen(extended{Reken().BEC().Velden().FResC_Miner_VrdMutN_ConA} * 1000, Invoer().OppContinuA()));
}

// Grassland has this figure for the rotation only; for continuous grassland n2obod_pl uses
// GrasScheurenCon_pHa instead.
float TReken_BEN::VrdMutatieGrasWis_pHa() const {
    return static_cast<single>(
        VeiligDelen(extended{Reken().BEC().Velden().FResC_Miner_VrdMutN_WisG} * 1000, Invoer().OppWisselG()));
}

float TReken_BEN::VrdMutatieMaisWis_pHa() const {
    return static_cast<single>(
        VeiligDelen(extended{Reken().BEC().Velden().FResC_Miner_VrdMutN_WisM} * 1000, Invoer().OppWisselM()));
}

float TReken_BEN::VrdMutatieAkkerWis_pHa() const {
    return static_cast<single>(
        VeiligDelen(extended{Reken().BEC().Velden().FResC_Miner_VrdMutN_WisA} * 1000, Invoer().OppWisselA()));
}

// Works out one category for one land, or for all three with 'T', in kg N2O. The composite
// categories ask N2O_Bodem_Gewas for their parts, so tot leads to dir and ind, and these to the
// nine single sources computed in the second switch.
float TReken_BEN::N2O_Bodem_GewasVers(char aGrond, Tn2obod aN2Oem) const {
    const auto deel = [&](Tn2obod c) { return extended{N2O_Bodem_Gewas(aGrond, c)}; };
    const auto som = [&](std::initializer_list<Tn2obod> cs) {
        extended s = 0;
        for (Tn2obod c : cs) s += deel(c);
        return static_cast<single>(s);
    };
    // The composites return from here because their parts are already in kg N2O; passing through
    // the conversion at the end would multiply them twice. The single sources break out to the
    // second switch, and an unknown category stops before any module is asked.
    switch (aN2Oem) {
        case n2obod_tot: return som({n2obod_dir, n2obod_ind});
        case n2obod_ind: return som({n2obod_vol, n2obod_lea});
        case n2obod_dir: return som({n2obod_cf, n2obod_of, n2obod_red, n2obod_an, n2obod_cr, n2obod_pl, n2obod_pt});
        case n2obod_vol:
        case n2obod_lea:
        case n2obod_cf:
        case n2obod_of:
        case n2obod_red:
        case n2obod_an:
        case n2obod_cr:
        case n2obod_pl:
        case n2obod_pt: break;
        default: throw EFout("Reken_BEN - N2O_Bod: Onbekende n2oem-cat: " + NaamVan(aN2Oem));
    }

    const TRekenInvoer& in = Invoer();
    const TMSTVelden& mst = Reken().MST().Velden();
    const auto opp = [&](char l, char t) { return OppPaarN2o(in, l, t); };
    const auto aan = [&](char l, char t, Taanvoer a) { return extended{Aanvoer(l, t, a)}; };
    // The nitrogen per hectare that crop remains bring. On grassland only aan_verlo counts; the
    // other lands add aan_gwrst and aan_vang. noxbod_gewas uses the same terms, so a change here
    // belongs there too.
    const auto gewasrest = [&](char l, char t) {
        return l == 'G' ? aan(l, t, aan_verlo) : aan(l, t, aan_verlo) + aan(l, t, aan_gwrst) + aan(l, t, aan_vang);
    };
    // Shares of the organic manure N of a land applied as compost and as scrubber and strip water.
    const auto aandeel = [&](char l, bool compost) {
        // The divisor is the land's organic manure N over both rotations, from kg per ha times
        // area. Compost and water are known per land and not per rotation, so both rotations get
        // the same share.
        const extended om = OverParen(l, [&](char ll, char t) { return aan(ll, t, aan_omest) * opp(ll, t); });
        const RecMestGehalte& g = compost ? mst.FGehalteCompost : mst.FGehalteRenuWat;
        // Grassland has two parts with their own area and dose, which must be multiplied
        // separately; maize and arable land have one dose each.
        const auto ha = [&](float natuur, float graspr, float mais, float akker) -> extended {
            switch (l) {
                case 'G': return extended{in.OppNatuur()} * natuur + extended{in.OppGraspr()} * graspr;
                case 'M': return extended{in.OppMais()} * mais;
                default: return extended{in.OppAkker()} * akker;
            }
        };
        const extended n = compost ? ha(in.CompostNatuurHa, in.CompostGrasprHa, in.CompostMaisHa, in.CompostAkkerHa)
                                   : ha(in.RenuWatNatuurHa, in.RenuWatGrasprHa, in.RenuWatMaisHa, in.RenuWatAkkerHa);
        // An amount of 100 at an N content of 8 is 800 kg N; against 4000 kg organic manure N the
        // share is 0.2.
        return VeiligDelen(n * g.ghN, om);
    };
    const auto compost = [&](char l) { return aandeel(l, true); };
    const auto renuwat = [&](char l) { return aandeel(l, false); };

    extended n = 0;  // kg N2O-N
    switch (aN2Oem) {
        case n2obod_vol: {
            // Without this test an unknown letter would be taken as arable land by OppLandN2o; now
            // it gives 0, as in the other sources.
            if (aGrond != 'T' && aGrond != 'G' && aGrond != 'M' && aGrond != 'A') break;
            const TBEAVelden& b = Reken().BEA().Velden();
            // Takes the farm's total ammonia as N, removes housing and Mopex of the three animal
            // groups and adds the soil's NOx, which is in kg N already. The six terms removed are
            // charged at the same 0.014 in N2O_StalVers, so leaving them in would count them
            // twice.
            const extended v = (extended{Reken().BEA().AmmoniakEmissie(emnh3_totaal)} * kNH3_NN2o -
                                (extended{b.AmmoniakN_stalmlk} + b.AmmoniakN_mopexmlk + b.AmmoniakN_stalovg +
                                 b.AmmoniakN_mopexovg + b.AmmoniakN_stalint + b.AmmoniakN_mopexint) +
                                NOX_Bodem(noxbod_tot)) *
                               0.014L;
            // The farm's figure spread over the land uses by area.
            const extended deelOpp = aGrond == 'T' ? extended{in.OppBedrijf()} : OppLandN2o(in, aGrond);
            // With v = 20 kg and 60 ha of grass on a farm of 100 ha, grassland gets 12 kg. The
            // figures of G, M and A add up to that of 'T' only as far as their areas add up to
            // OppBedrijf.
            n = VeiligDelen(v * deelOpp, in.OppBedrijf());
            break;
        }
        case n2obod_lea:
            n = OverLanden(aGrond, [&](char l) { return extended{Uitspoeling_N(l)} * OppLandN2o(in, l) * 0.011L; });
            break;
        case n2obod_cf:
            // The scrubber and strip water in the organic manure is charged here at the fertiliser
            // factor. n2obod_of leaves out the same share r, so the two must change together.
            n = OverParen(aGrond, [&](char l, char t) {
                return opp(l, t) * EmissiefactorN2O(l, bem_km) *
                       (aan(l, t, aan_kmest) + aan(l, t, aan_omest) * renuwat(l));
            });
            break;
        case n2obod_of:
            n = OverParen(aGrond, [&](char l, char t) {
                // Compost has a flat factor of 0.004 whatever the soil or the spreading method;
                // the water is left to n2obod_cf. With c = 0.2, r = 0.1, a factor of 0.0026 and
                // 100 kg N per ha: 100 * (0.0026 * 0.7 + 0.004 * 0.2) = 0.262 kg N2O-N per ha.
                const extended c = compost(l), r = renuwat(l);
                return opp(l, t) * aan(l, t, aan_omest) *
                       (extended{EmissiefactorN2O(l, bem_om)} * (1 - c - r) + 0.004L * c);
            });
            break;
        case n2obod_red:
            // A nitrification inhibitor lowers the emission of the slurry of grazing animals and of
            // digestate applied on the land where it is used.
            n = -OverLanden(aGrond, [&](char l) -> extended {
                const bool gebruikt = l == 'G'   ? in.VizuraVerbruikG_ltr() > 0
                                      : l == 'M' ? in.VizuraVerbruikM_ltr() > 0
                                                 : in.VizuraVerbruikA_ltr() > 0;
                // A land without use has no reduction, even where a percentage has been filled in.
                if (!gebruikt) return 0;
                extended dm = 0, dig = 0;
                if (l == 'G') {
                    dm = extended{in.OppNatuur()} * in.DmGraasNatuurHa + extended{in.OppGraspr()} * in.DmGraasGrasprHa;
                    dig = extended{in.OppNatuur()} * in.DigestNatuurHa + extended{in.OppGraspr()} * in.DigestGrasprHa;
                } else if (l == 'M') {
                    dm = extended{in.OppMais()} * in.DmGraasMaisHa, dig = extended{in.OppMais()} * in.DigestMaisHa;
                } else {
                    dm = extended{in.OppAkker()} * in.DmGraasAkkerHa, dig = extended{in.OppAkker()} * in.DigestAkkerHa;
                }
                const extended pc = l == 'G'   ? in.VizuraPcReductieG()
                                    : l == 'M' ? in.VizuraPcReductieM()
                                               : in.VizuraPcReductieA();
                // The reduction is a percentage of what the treated manure emits at the bem_om
                // factor, the one n2obod_of charges. 4000 kg N at 0.0026 with 50 % gives 5.2 kg,
                // which the minus sign before the sum turns into a deduction within n2obod_dir.
                return (dm * mst.FGehalteDmGraas.ghN + dig * mst.FGehalteDigest.ghN) * EmissiefactorN2O(l, bem_om) *
                       pc / 100;
            });
            break;
        case n2obod_an:
            if (Telt(aGrond, 'G'))
                for (char t : kTeelten) n += opp('G', t) * aan('G', t, aan_wmest) * EmissiefactorN2O('G', bem_wm);
            break;
        case n2obod_cr:
            n = 0.01L * OverParen(aGrond, [&](char l, char t) { return opp(l, t) * gewasrest(l, t); });
            break;
        case n2obod_pl:
            n = OverParen(aGrond, [&](char l, char t) -> extended {
                // With 190 per hectare in GrasScheurenCon_pHa this comes to 190 * 11 / 380 = 5.5
                // kg N2O-N for each hectare in OppScheurenGG. The order matters: 11 / 380 on its
                // own would be an integer division and give 0.
                if (l == 'G' && t == 'C') return opp(l, t) * GrasScheurenCon_pHa() * 11 / 380;
                // The case of continuous grass has returned by now, so grass here is always the
                // rotation.
                const extended mutatie = l == 'G'   ? VrdMutatieGrasWis_pHa()
                                         : l == 'M' ? (t == 'C' ? VrdMutatieMaisCon_pHa() : VrdMutatieMaisWis_pHa())
                                                    : (t == 'C' ? VrdMutatieAkkerCon_pHa() : VrdMutatieAkkerWis_pHa());
                // Only a loss of soil nitrogen counts.
                return opp(l, t) * 0.01L * std::max<extended>(0, -mutatie);
            });
            break;
        case n2obod_pt:
            // Scales with the mineralisation per hectare of peat: 234 kg N gives 4.7 kg N2O-N.
            // Only the peat area of each land is charged.
            n = OverLanden(aGrond, [&](char l) { return extended{in.NVeenMin_ha()} * 4.7L / 234 * OppVeen(in, l); });
            break;
        default: break;
    }
    return static_cast<single>(n * kN2O_N2O);
}

// Follows the same split by land as the nitrous oxide but stays in kg N, with no conversion at the
// end. n2obod_vol counts on that when it adds NOX_Bodem to ammonia N.
float TReken_BEN::NOX_Bodem_GewasVers(char aGrond, Tnoxbod aNOXem) const {
    const TRekenInvoer& in = Invoer();
    const auto opp = [&](char l, char t) { return OppPaarN2o(in, l, t); };
    const auto aan = [&](char l, char t, Taanvoer a) { return extended{Aanvoer(l, t, a)}; };
    switch (aNOXem) {
        case noxbod_tot:
            return static_cast<single>(extended{NOX_Bodem_Gewas(aGrond, noxbod_mest)} +
                                       NOX_Bodem_Gewas(aGrond, noxbod_gewas) + NOX_Bodem_Gewas(aGrond, noxbod_veen));
        case noxbod_mest:
            return static_cast<single>(0.012L * OverParen(aGrond, [&](char l, char t) {
                                           // Grazing manure is read for grassland only, in line
                                           // with n2obod_an.
                                           const extended wm = l == 'G' ? aan(l, t, aan_wmest) : 0;
                                           return opp(l, t) * (aan(l, t, aan_omest) + aan(l, t, aan_kmest) + wm);
                                       }));
        case noxbod_gewas:
            return static_cast<single>(0.012L * OverParen(aGrond, [&](char l, char t) {
                                           const extended rest =
                                               l == 'G'
                                                   ? aan(l, t, aan_verlo)
                                                   : aan(l, t, aan_verlo) + aan(l, t, aan_gwrst) + aan(l, t, aan_vang);
                                           return opp(l, t) * rest;
                                       }));
        case noxbod_veen:
            return static_cast<single>(0.02L * in.NVeenMin_ha() *
                                       OverLanden(aGrond, [&](char l) { return OppVeen(in, l); }));
        default: throw EFout("Reken_BEN - NOX_Bod: Onbekende noxem-cat: " + NaamVan(aNOXem));
    }
}

// Works out housing, storage and processing for the whole farm in kg N2O. As with the soil,
// composites return the sum of finished parts at once, while single sources leave kg N2O-N in n
// for the conversion at the end.
float TReken_BEN::N2O_StalVers(Tn2omop aN2Oem) const {
    const auto deel = [&](Tn2omop c) { return extended{N2O_Stal(c)}; };
    const auto som = [&](std::initializer_list<Tn2omop> cs) {
        extended s = 0;
        for (Tn2omop c : cs) s += deel(c);
        return static_cast<single>(s);
    };
    const TRekenInvoer& in = Invoer();
    const TReken_BEA& bea = Reken().BEA();
    const TBEAVelden& b = bea.Velden();
    const TReken_MST& mst = Reken().MST();
    // The other N gases of housing by the manure's share of slurry and solid manure.
    const auto overig = [](extended drijf, extended vast, extended overigN) {
        // Shares of 1 slurry and 0 solid turn 100 kg of other N into 100 * 0.2 / 5.83 = 3.43 kg;
        // solid manure alone would give 1.58 kg.
        return (drijf * 0.2L / 5.83L + vast * 0.5L / 31.71L) * overigN;
    };
    extended n = 0;  // kg N2O-N
    switch (aN2Oem) {
        case n2omop_tot: return som({n2omop_ind, n2omop_dir});
        case n2omop_ind: return som({n2omop_volmlk, n2omop_volovg, n2omop_volint});
        case n2omop_dir:
            return som({n2omop_melkvee, n2omop_ovgraas, n2omop_intensief, n2omop_mestbew_graas, n2omop_mestbew_stal});
        case n2omop_volmlk:
            // NOx_mestbew_graas is added in full here and not in n2omop_volovg, so the sum in
            // n2omop_ind holds it once.
            n = 0.014L * (extended{b.AmmoniakN_mopexmlk} + b.AmmoniakN_stalmlk + b.AmmoniakN_mestbewmlk +
                          overig(mst.VerdelingMestExcretieMelkveeDV(dv_drijf),
                                 mst.VerdelingMestExcretieMelkveeDV(dv_vast), b.OverigN_stalmlk) +
                          b.NOx_mestbew_graas);
            break;
        case n2omop_volovg:
            n = 0.014L * (extended{b.AmmoniakN_mopexovg} + b.AmmoniakN_stalovg + b.AmmoniakN_mestbewovg +
                          overig(mst.VerdelingMestExcretieOvGraasDV(dv_drijf),
                                 mst.VerdelingMestExcretieOvGraasDV(dv_vast), b.OverigN_stalovg));
            break;
        case n2omop_volint:
            // N2O_Stal gives kg N2O, so the direct emission is brought back to N before it joins
            // the ammonia N: 11 kg becomes 7. The direct figure may not in turn depend on this
            // one, or the two would call each other without end.
            n = 0.014L * (extended{b.AmmoniakN_mopexint} + b.AmmoniakN_stalint + b.AmmoniakN_mestbewint +
                          extended{N2O_Stal(n2omop_intensief)} / kN2O_N2O + b.NOx_mestbew_stal);
            break;
        case n2omop_melkvee: {
            const extended e = Reken().BrutoExcretieMlk('N');
            const TZUZVelden& z = Reken().ZUZ().Velden();
            // 10000 kg N excreted, 0.9 as slurry and 0.1 as solid manure, gives 18 + 5 = 23 kg
            // N2O-N.
            n = e * z.frExcretieDrijf_Melkvee[0] * 0.002L + e * z.frExcretieVast_Melkvee[0] * 0.005L;
            break;
        }
        case n2omop_ovgraas:
            if (!(in.nOvGraasTot() > 0)) break;
            // Categories count from 1, and input and norms share the index; entry 0 is not read.
            for (int c = 1; c <= 17; ++c) {
                const RecOvGraas& cat = in.OvGraas[c];
                if (!(cat.nDieren > 0)) continue;
                const RecNormenOvGraas& norm = Normen().Normen_OvGraas()[c];
                const RecNormenOvgEmis& dm = in.BioBedrijf ? norm.BioDm_Emis : norm.GbDm_Emis;
                const RecNormenOvgEmis& vm = in.BioBedrijf ? norm.BioVm_Emis : norm.GbVm_Emis;
                const extended d = extended{cat.PcDrijf} / 100;
                // The norms are per animal and weighted by the slurry share. 50 animals at 80 %
                // slurry with norms 0.1 and 0.3 give 50 * (0.08 + 0.06) = 7 kg N2O-N.
                n += extended{cat.nDieren} * (d * dm.N2O_stal + (1 - d) * vm.N2O_stal);
            }
            break;
        case n2omop_intensief:
            if (!(in.Intensief.StalBalans.Ton > 0)) break;
            for (int c = 1; c <= 7; ++c) {
                const RecIntensief& cat = in.Intensief.Categorie[c];
                const RecNormenIntensief& norm = Normen().Normen_Intensief()[c];
                const extended d = extended{cat.PcDrijf} / 100;
                // Here the norms are percentages of the gross N excretion, hence the division by
                // 100: 1000 animals at 10 kg N, all slurry at 0.2 %, give 20 kg N2O-N.
                n += extended{cat.nDieren} * norm.Excr_BrutoN *
                     (d * norm.Excr_PcN2O_Dm + (1 - d) * norm.Excr_PcN2O_Vm) / 100;
            }
            break;
        case n2omop_mestbew_graas: n = bea.EmissieN_MestBewerk_Graasdier(emgasN_n2o, om_totaal); break;
        case n2omop_mestbew_stal: n = bea.EmissieN_MestBewerk_Intensief(emgasN_n2o, om_totaal); break;
        default: throw EFout("Reken_BEN - N2O_Stal: Onbekende n2oem-cat: " + NaamVan(aN2Oem));
    }
    return static_cast<single>(n * kN2O_N2O);
}

float TReken_BEN::NOXN2_StalVers(Tnoxmop aNOXem) const {
    const TReken_BEA& bea = Reken().BEA();
    // The other nitrogen gases less the N2O-N of the same source; never below 0.
    const auto rest = [&](extended q, Tn2omop n2o) {
        // The N2O figure goes back to N before it is subtracted: q = 40 with 11 kg N2O leaves 40 -
        // 7 = 33 kg N, and q = 5 gives 0. The result is in kg N.
        return static_cast<single>(std::max<extended>(0, q - extended{N2O_Stal(n2o)} / kN2O_N2O));
    };
    switch (aNOXem) {
        case noxmop_totaal: {
            extended s = 0;
            // Each source has been limited at 0 before it is added, so the total can exceed the
            // total of gases less the total of N2O-N.
            for (Tnoxmop c :
                 {noxmop_melkvee, noxmop_ovgraas, noxmop_intensief, noxmop_mestbew_graas, noxmop_mestbew_stal})
                s += NOXN2_Stal(c);
            return static_cast<single>(s);
        }
        case noxmop_melkvee:
            return rest(extended{bea.EmissieN_Stal_Melkvee(emgasN_nov, dv_tot, emi_mest)} +
                            bea.EmissieN_Mopex_Melkvee(emgasN_nov, dv_tot),
                        n2omop_melkvee);
        case noxmop_ovgraas:
            if (!(Invoer().nOvGraasTot() > 0)) return 0;
            return rest(extended{bea.EmissieN_Stal_OvGraas(emgasN_nov, dv_tot)} +
                            bea.EmissieN_Mopex_OvGraas(emgasN_nov, dv_tot),
                        n2omop_ovgraas);
        case noxmop_intensief:
            return rest(extended{bea.EmissieN_Stal_Intensief(emgasN_nov, dv_tot)} +
                            bea.EmissieN_Mopex_Intensief(emgasN_nov, dv_tot),
                        n2omop_intensief);
        case noxmop_mestbew_graas:
            return rest(bea.EmissieN_MestBewerk_Graasdier(emgasN_nov, om_totaal), n2omop_mestbew_graas);
        case noxmop_mestbew_stal:
            return rest(bea.EmissieN_MestBewerk_Intensief(emgasN_nov, om_totaal), n2omop_mestbew_stal);
        default: throw EFout("Reken_BEN - NOXN2_Stal: Onbekende noxem-cat: " + NaamVan(aNOXem));
    }
}

}  // namespace tolvane
