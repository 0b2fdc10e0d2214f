// Soil carbon per land use: the mineral soils of grassland, maize and arable land split into
// sub-types, each run through the soil-carbon model and weighted by its mineral area; the
// carbon loss of organic soils; the methane oxidation of slurry storage; and the accessors the
// output tables read the soil-carbon results through.

#include <algorithm>
#include <string>

#include "calc/greenhouse/bec_internal.h"
#include "calc/driver/driver.h"
#include "calc/manure/mst.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/encoding.h"
#include "model/error.h"
#include "norms/norm_store.h"
#include "norms/side_branch_codes.h"

namespace tolvane {

namespace {

// The quotient is taken in extended and narrowed to single as the last step, so intermediate
// products passed in as arguments keep their full precision.
single Veilig(extended a, extended b) { return static_cast<single>(VeiligDelen(a, b)); }

// Organic matter, carbon and clay percentage and C/N ratio of a soil.
struct TBodem {
    // BodemVan fills this struct by position, so the order of the four fields is part of its
    // contract: organic matter, carbon, clay, C/N.
    single OS = 0, SOC = 0, Lutum = 0, CN = 0;
};

// Sampled and regional values, each by its weight in percent; carbon goes by the weights of
// organic matter.
TBodem BodemVan(const RecBodemMiner& r) {
    // With 60% sampled at 5.0 and 40% regional at 4.0 this gives 3.0 + 1.6 = 4.6. The two weights
    // are not rescaled, so they have to add up to 100 for the result to be a mean.
    return {r.pcMonst_OS / 100 * r.Monst_OS + r.pcRegio_OS / 100 * r.Regio_OS,
            r.pcMonst_OS / 100 * r.Monst_SOC + r.pcRegio_OS / 100 * r.Regio_SOC,
            r.pcMonst_LUT / 100 * r.Monst_Lutum + r.pcRegio_LUT / 100 * r.Regio_Lutum,
            r.pcMonst_CN / 100 * r.Monst_CN + r.pcRegio_CN / 100 * r.Regio_CN};
}

// The rotation a land use lies in: its soil, its monthly cover factor and its mean inputs.
struct TWisselBlok {
    // These stay 0 for a land use outside a rotation, so they may be read as a soil only after the
    // same rotation flag has been tested.
    single pcOS = 0, pcSOC = 0;
    arr12 fac;
    RecOS_Aanvoer os;
};

// Rotation soil: organic matter and carbon from the rotation, clay and C/N from the record.
TBodem WisselBodem(const TWisselBlok& blok, const RecBodemMiner& r) {
    // Starting from the record keeps its clay and C/N; the two lines below replace only organic
    // matter and carbon.
    TBodem b = BodemVan(r);
    b.OS = blok.pcOS;
    b.SOC = blok.pcSOC;
    return b;
}

// kg organic matter per ton of the eleven applied kinds (manure-kind order 1..11).
using TPerSoort = Arr<extended, 1, 11>;

// Multiplies the nitrogen content of each kind by its organic matter per unit of nitrogen: 4 kg N
// per ton at a ratio of 15 gives 60 kg organic matter per ton.
TPerSoort OSPerTon(const TMSTVelden& m, const TBECVelden& v) {
    // This list and the one below are paired by position. A kind added or moved in one must move
    // in the other, in the ton lists passed to OSUitTon and in kCompost.
    const RecMestGehalte* gh[] = {&m.FGehalteDmGraas, &m.FGehalteVmGraas, &m.FGehalteDmStal,  &m.FGehalteVmStal,
                                  &m.FGehalteCompost, &m.FGehalteFracDun, &m.FGehalteFracDik, &m.FGehalteRenuWat,
                                  &m.FGehalteMinConc, &m.FGehalteDigest,  &m.FGehalteOverig};
    const single osn[] = {v.FToediening_DmGraas_OSN, v.FToediening_VmGraas_OSN, v.FToediening_DmStal_OSN,
                          v.FToediening_VmStal_OSN,  v.FToediening_Compost_OSN, v.FToediening_FracDun_OSN,
                          v.FToediening_FracDik_OSN, v.FToediening_RenuWat_OSN, v.FToediening_Minconc_OSN,
                          v.FToediening_Digest_OSN,  v.FToediening_Overig_OSN};
    TPerSoort r;
    // The result counts from 1 and the two C arrays from 0, hence the shift by one.
    for (int k = 1; k <= 11; ++k) r[k] = extended{gh[k - 1]->ghN} * osn[k - 1];
    return r;
}

// Position of compost in the manure-kind order; OSUitTon uses it to keep compost apart from the
// other ten kinds.
constexpr int kCompost = 5;

// Organic matter of tons per kind: compost and all other kinds.
struct TOS {
    extended Compost = 0, Overig = 0;
};

// The unit follows the tons handed in: farm tons give kg for the farm, tons per hectare give kg
// per hectare.
TOS OSUitTon(const TPerSoort& perTon, const arr11& ton) {
    TOS r;
    for (int k = 1; k <= 11; ++k) (k == kCompost ? r.Compost : r.Overig) += ton[k] * perTon[k];
    return r;
}

// A land use's sub-types summed, each weighted by its mineral area.
struct TSom {
    // Running sums of value times area. Slots 1 to 4 hold the soil parameters, 5 the stock, 6 and
    // 7 the two supplies, 8 the removal and 9 the balance; Draai writes them in this same order.
    Arr<extended, 1, 9> v{};
    extended w = 0;

    // Divides the weighted sums by the summed area. Sub-types of 10 and 30 ha with 4% and 6%
    // organic matter give (40 + 180) / 40 = 5.5%.
    RecC_Miner Gemiddelde() const {
        RecC_Miner r;
        const auto g = [&](int i) { return Veilig(v[i], w); };
        for (int i = 1; i <= 4; ++i) r.BodParam[i] = g(i);
        r.Voorraad = g(5);
        r.Aanvoer[1] = g(6);
        r.Aanvoer[2] = g(7);
        r.Afvoer = g(8);
        r.Balans = g(9);
        return r;
    }
};

// One sub-type: its crop code, soil, soil shares, cover, inputs and mineral area.
struct TSubtype {
    std::string code;
    TBodem bodem;
    // Points into the input and is not owned. It has no usable default: Draai dereferences it
    // without a test, so each sub-type has to set it first.
    const arr6* aandelen = nullptr;
    arb12 bedek;
    RecOS_Aanvoer os;
    extended gewicht = 0;
    // When left null, Draai books no nitrogen for the sub-type, even if its stock falls.
    single* vrdMutN = nullptr;  // where a falling stock's nitrogen goes, if anywhere
};

// Runs the model for one sub-type and adds its results to the land use's sums. The rotation block
// is passed along for continuous sub-types too, together with the flag that tells whether the land
// use has a rotation.
void Draai(TKoolstof& k, const TSubtype& s, bool wissel, const TWisselBlok& blok, TSom& som) {
    const arr6& S = *s.aandelen;
    // Shares 2 and 6 are restated as fractions of the soil without share 1: with S[1] = 20 and
    // S[2] = 40 the model gets 40 / 80 = 0.5.
    k.BerekenBalans_Miner(s.code, Veilig(S[2], 100 - extended{S[1]}), Veilig(S[6], 100 - extended{S[1]}), s.bodem.OS,
                          s.bodem.SOC, s.bodem.Lutum, s.bedek, s.os, wissel, blok.fac, blok.os);
    // The model object is shared by the sub-types, so its results are read here, before the next
    // run. The order must match the slots that TSom::Gemiddelde unpacks.
    const single waarden[] = {s.bodem.OS,       s.bodem.SOC,      s.bodem.Lutum,  s.bodem.CN,    k.SOC_Ini(),
                              k.SOC_Aanvoer(1), k.SOC_Aanvoer(2), k.SOC_Afvoer(), k.SOC_Balans()};
    for (int i = 1; i <= 9; ++i) som.v[i] += s.gewicht * waarden[i - 1];
    som.w += s.gewicht;
    // Only a falling stock counts, so the booked nitrogen is negative and a gain in another
    // sub-type does not offset it. A balance of -300 at C/N 12 on 10 ha adds -250. Because this
    // accumulates, BerekenKoolstof has to zero the target first.
    if (k.SOC_Balans() < 0 && s.vrdMutN)
        *s.vrdMutN += static_cast<single>(VeiligDelen(k.SOC_Balans(), s.bodem.CN) * s.gewicht);
}

// The farm's compost share of the organic matter of all manure applied.
single CompostAandeelBedrijf(const TMSTVelden& m, const TPerSoort& perTon) {
    // Without compost the share is 0 and the rest of the sum can be skipped.
    if (!(m.FToedTonCompost > 0)) return 0;
    // Tons per kind in the order of OSPerTon; OSUitTon multiplies the two lists index by index.
    arr11 ton{{m.FToedTonDmGraas, m.FToedTonVmGraas, m.FToedTonDmStal, m.FToedTonVmStal, m.FToedTonCompost,
               m.FToedTonFracDun, m.FToedTonFracDik, m.FToedTonRenuWat, m.FToedTonMinConc, m.FToedTonDigest,
               m.FToedTonOverig}};
    const TOS os = OSUitTon(perTon, ton);
    // Compost carrying 20,000 kg out of 100,000 kg organic matter gives 0.2. Wisselblok uses this
    // farm-wide share for its manure, while the sub-types use a share of their own land use.
    return Veilig(os.Compost, os.Overig + os.Compost);
}

// Averages soil, cover and inputs over the grass, maize and arable phases by their durations. Xf
// is the compost share by which the organic manure is split.
TWisselBlok Wisselblok(const TReken_BEC& bec, const TRekenInvoer& in, const TNormen& nm, char aGrond, single Xf) {
    TWisselBlok b;
    // Filled before the early return, so that a land use without a rotation still hands the model
    // a neutral factor of 1 for every month.
    b.fac.Vul(1);
    const bool actief = aGrond == 'G' ? in.jnWissel_Graspr() : aGrond == 'M' ? in.jnWissel_Mais() : in.jnWissel_Akker();
    if (!actief) return b;
    // Durations of the grass, maize and arable phases and their total, taken from the rotation of
    // the land use asked for. Soil and inputs are divided by dT, the cover by the sum of the three
    // phases.
    extended dG, dM, dA, dT;
    if (aGrond == 'G')
        dG = in.WisselG_DuurG(), dM = in.WisselG_DuurM(), dA = in.WisselG_DuurA(), dT = in.WisselG_DuurGMA();
    else if (aGrond == 'M')
        dG = in.WisselM_DuurG(), dM = in.WisselM_DuurM(), dA = in.WisselM_DuurA(), dT = in.WisselM_DuurGMA();
    else
        dG = in.WisselA_DuurG(), dM = in.WisselA_DuurM(), dA = in.WisselA_DuurA(), dT = in.WisselA_DuurGMA();

    // This record supplies the sampled value and both weights; the regional values below come from
    // the grass and the arable record together.
    const RecBodemMiner& r = aGrond == 'G' ? in.Miner_GrasWis : in.Miner_BouwWis;
    const RecBodemMiner &gw = in.Miner_GrasWis, &bw = in.Miner_BouwWis;
    // Only the regional part is averaged over the phases. With phases of 3, 1 and 1 out of 5
    // years, regional values 6 (grass) and 4 (the rest) give 26 / 5 = 5.2; at 50% regional and a
    // 50% sample of 5.0 the result is 2.6 + 2.5 = 5.1.
    b.pcOS = static_cast<single>(VeiligDelen(dG * gw.Regio_OS + dM * bw.Regio_OS + dA * bw.Regio_OS, dT) *
                                     r.pcRegio_OS / 100 +
                                 extended{r.pcMonst_OS} / 100 * r.Monst_OS);
    // Carbon follows the same path and takes the weights of organic matter, as in BodemVan.
    b.pcSOC = static_cast<single>(VeiligDelen(dG * gw.Regio_SOC + dM * bw.Regio_SOC + dA * bw.Regio_SOC, dT) *
                                      r.pcRegio_OS / 100 +
                                  extended{r.pcMonst_OS} / 100 * r.Monst_SOC);

    // Cover of the rotation: each phase by its duration, maize and arable crops split by their
    // catch crops, the arable crops by their areas.
    const extended rM = VeiligDelen(in.OppVangWisselM(), in.OppWisselM());
    // Like rM, the part of the phase's rotation area that carries a catch crop; it divides the
    // phase between the norms with and without one.
    const extended rA = VeiligDelen(in.OppVangWisselA(), in.OppWisselA());
    const RecNormenGrasMais& gm = nm.Normen_GrasMais();
    const extended gewasA = in.OppAkkerGewasA();
    // Factor of one month: 1 for bare soil, 1 - 0.4 = 0.6 for covered soil.
    const auto kaal = [](bool bedekt) { return 1 - 0.4L * (bedekt ? 1 : 0); };
    for (int m = 1; m <= 12; ++m) {
        // Sums factor times duration. Three years of covered grass and two of maize, half with a
        // catch crop, bare without it and covered with it, give 1.8 + 1.0 + 0.6 = 3.4, or 3.4 / 5
        // = 0.68 for the month.
        extended F = dG * kaal(gm.Bedek_GrasTijd[m]) + dM * kaal(gm.Bedek_Snijmais0[m]) * (1 - rM) +
                     dM * kaal(gm.Bedek_Snijmais1[m]) * rM;
        for (int i = 1; i <= 15; ++i) {
            // The crop's part of the arable crop area, so that the fifteen crops together fill the
            // arable phase once.
            const extended s_i = VeiligDelen(in.Akkerbouw.Gewassen[i].Opp_Akker, gewasA);
            const RecNormenAkkerbouw& a = nm.Normen_Akkerbouw()[i];
            F += dA * s_i * kaal(a.Bodembedekking0[m]) * (1 - rA) + dA * s_i * kaal(a.Bodembedekking1[m]) * rA;
        }
        // The bounds are the two values kaal can return, so the mean cannot leave the range
        // between fully covered and bare.
        b.fac[m] = static_cast<single>(std::max(0.6L, std::min(1.0L, VeiligDelen(F, dG + dM + dA))));
    }

    const auto aan = [&](char g, Torgstof bron) { return extended{bec.AanvoerOS(g, 'T', bron, false)}; };
    // Sums one source over the three phases, each supply multiplied by the duration of its phase;
    // the caller divides by the total duration.
    const auto drie = [&](Torgstof bron) { return dG * aan('G', bron) + dM * aan('M', bron) + dA * aan('A', bron); };
    const extended W = VeiligDelen(drie(os_omest), dT);
    // Only the grass phase brings in this manure, yet it is spread over the whole rotation: 1000
    // in 3 of 5 years counts as 600 a year.
    b.os.Wmest = Veilig(dG * aan('G', os_wmest), dT);
    // The two parts add up to W: with Xf = 0.2 and W = 3000 they are 2400 and 600.
    b.os.OvMest = static_cast<single>((1 - Xf) * W);
    b.os.Compost = static_cast<single>(Xf * W);
    b.os.Vorest = Veilig(drie(os_vorest), dT);
    // The grass phase takes its residues from the norm for temporary grass, where maize and arable
    // land use their computed supply.
    b.os.Gewas = Veilig(dM * aan('M', os_gewas) + dG * gm.Gwrst_GrasTijd.OS + dA * aan('A', os_gewas), dT);
    // Catch crops come from the maize and arable phases; the grass phase adds none but does count
    // in the divisor.
    b.os.Vang = Veilig(dM * aan('M', os_vang) + dA * aan('A', os_vang), dT);
    return b;
}

// Being noreturn, this can close the default branch of a switch in a function that must return a
// value.
[[noreturn]] void OnbekendeGrond(const char* routine, char aGrond) {
    throw EFout(std::string("Reken_BEC - ") + routine + ": Onbekende grondcategorie: " + aGrond);
}

[[noreturn]] void OnbekendeIndex(const char* routine, int aIndex) {
    throw EFout(std::string("Reken_BEC - ") + routine + ": Onbekende index: " + IntNaarTekst(aIndex));
}

// The three land uses G, M and A, and T for their total.
bool IsGMAT(char c) { return c == 'G' || c == 'M' || c == 'A' || c == 'T'; }

std::string VervangAlle(std::string tekst, std::string_view oud, std::string_view nieuw) {
    // The search resumes behind the inserted text, so a replacement that contains the old text is
    // not replaced again.
    for (std::size_t p = tekst.find(oud); p != std::string::npos; p = tekst.find(oud, p + nieuw.size()))
        tekst.replace(p, oud.size(), nieuw);
    return tekst;
}

}  // namespace

// ================================================================================
// The soil-carbon pass

void TReken_BEC::BerekenKoolstof() {
    // Results are cleared before any early return or area test, so a skipped land use reads as
    // zero and nothing is left over from an earlier run. The nitrogen fields need it too, as Draai
    // adds to them.
    v_.FResC_Miner_Gras = v_.FResC_Miner_Mais = v_.FResC_Miner_Akker = RecC_Miner{};
    v_.FResC_Organ_Gras = v_.FResC_Organ_Mais = v_.FResC_Organ_Akker = RecC_Organ{};
    v_.FResC_Miner_VrdMutN_ConM = v_.FResC_Miner_VrdMutN_ConA = v_.FResC_Miner_VrdMutN_WisG =
        v_.FResC_Miner_VrdMutN_WisM = v_.FResC_Miner_VrdMutN_WisA = 0;
    const TRekenInvoer& in = Invoer();
    if (!in.jnRekenKringloop) return;

    const RecNormenPC4_Met& met = Normen().NormenPC4_Met();
    // The weather is loaded before the first balance run below.
    FKoolstof->InitWeer(met.WeerzoneID, met.Weerdata);
    {
        // The organic-matter supply the land uses ask reads nothing of the carbon results.
        const TCO2Onthouden onthouden(*this);
        // The area test keeps a land use without mineral soil out of the model and leaves its
        // cleared result in place. It also guards the weights in these methods, which divide by
        // areas of the land use.
        if (in.OppGrasMiner() > 0) BerekenMiner_Gras();
        if (in.OppMaisMiner() > 0) BerekenMiner_Mais();
        if (in.OppAkkerMiner() > 0) BerekenMiner_Akker();
    }

    // The organic runs share the same model object, so each result is copied out before the next
    // run.
    const auto organ = [&](single emissie, RecC_Organ& r) {
        FKoolstof->BerekenAfbraak_Organ(emissie);
        r.Afvoer = FKoolstof->SOC_Afvoer();
        r.Balans = FKoolstof->SOC_Balans();
    };
    // Grassland has one organic result, so the emissions of its two parts are averaged by area
    // first: 2 ha at 10,000 and 6 ha at 20,000 give 17,500 per ha.
    if (in.OppGrasOrgan() > 0)
        organ(Veilig(extended{in.OppNatuurOrgan()} * in.Organ_haCO2_Natuur() +
                         extended{in.OppGrasprOrgan()} * in.Organ_haCO2_Graspr(),
                     in.OppGrasOrgan()),
              v_.FResC_Organ_Gras);
    if (in.OppMaisOrgan() > 0) organ(in.Organ_haCO2_Mais(), v_.FResC_Organ_Mais);
    if (in.OppAkkerOrgan() > 0) organ(in.Organ_haCO2_Akker(), v_.FResC_Organ_Akker);
}

// First divides the supply of all grassland between nature and production grassland, then runs up
// to four sub-types and stores their mean.
void TReken_BEC::BerekenMiner_Gras() {
    const TRekenInvoer& in = Invoer();
    const TNormen& nm = Normen();
    const RecNormenGrasMais& gm = nm.Normen_GrasMais();
    const TReken_MST& mst = Reken().MST();
    const TMSTVelden& mv = mst.Velden();
    const TPerSoort perTon = OSPerTon(mv, v_);
    const TWisselBlok blok = Wisselblok(*this, in, nm, 'G', CompostAandeelBedrijf(mv, perTon));

    // Manure per ha of grassland, compost by its share of the applications.
    const extended B = AanvoerOS('G', 'T', os_omest, false);
    // Stays 0 when no compost went on grassland.
    extended Xg = 0;
    // Compost per hectare on both parts is turned into organic matter and set against the total B.
    // With only production grassland, 10 tons at 200 kg against B = 5000 gives 0.4. The numerator
    // uses ghOS while B is computed elsewhere, so the clamp keeps the share a fraction.
    if (in.CompostGrasprHa + in.CompostNatuurHa > 0)
        Xg = std::clamp<extended>(VeiligDelen((extended{in.OppNatuur()} * in.CompostNatuurHa +
                                               extended{in.OppGraspr()} * in.CompostGrasprHa) *
                                                  mv.FGehalteCompost.ghOS,
                                              in.OppGras() * B),
                                  0, 1);
    const extended C = B * Xg, O = (1 - Xg) * B;
    const extended Wm = AanvoerOS('G', 'T', os_wmest, false);

    // Nature grassland keeps its own applications and its share of the grazing manure.
    RecOS_Aanvoer natuur, graspr;
    const extended oppNat = in.OppNatuur(), oppPr = in.OppGraspr(), oppGras = in.OppGras();
    // Without nature grassland, the averages over all grassland are those of production grassland,
    // and no redistribution is needed.
    if (!(oppNat > 0)) {
        graspr.Wmest = static_cast<single>(Wm);
        graspr.Compost = static_cast<single>(C);
        graspr.OvMest = static_cast<single>(O);
    } else {
        const extended Gn = mst.GetBemestNatuurHa("P", bem_wm), Gp = mst.GetBemestGrasprHa("P", bem_wm);
        // Nature's part of the grazing manure, by area times amount per hectare. With 10 ha at 10
        // and 40 ha at 20 it is 100 / 900 = 0.111.
        const extended sn = VeiligDelen(oppNat * Gn, oppPr * Gp + oppNat * Gn);
        // Goes from the grassland mean to a total and back to each part's own hectares. With Wm =
        // 900 on 50 ha the total is 45,000; at the share of 0.111, nature gets 5000 / 10 = 500 and
        // production 40,000 / 40 = 1000 per ha.
        natuur.Wmest = Veilig(oppGras * Wm * sn, oppNat);
        graspr.Wmest = Veilig(oppGras * Wm * (1 - sn), oppPr);
        // These are tons per hectare of nature grassland, in manure-kind order, so the result
        // needs no division by area.
        const arr11 ton{{in.DmGraasNatuurHa, in.VmGraasNatuurHa, in.DmStalNatuurHa, in.VmStalNatuurHa,
                         in.CompostNatuurHa, in.FracDunNatuurHa, in.FracDikNatuurHa, in.RenuWatNatuurHa,
                         in.MinConcNatuurHa, in.DigestNatuurHa, in.OverigNatuurHa}};
        const TOS nat = OSUitTon(perTon, ton);
        natuur.Compost = static_cast<single>(nat.Compost);
        natuur.OvMest = static_cast<single>(nat.Overig);
        // Production grassland gets what nature leaves: 50 ha at 200 less 10 ha at 300 is 7000, or
        // 175 per ha over 40 ha. The floor at 0 catches a nature application larger than the
        // computed total.
        graspr.Compost = Veilig(std::max<extended>(0, oppGras * C - nat.Compost * oppNat), oppPr);
        graspr.OvMest = Veilig(std::max<extended>(0, oppGras * O - nat.Overig * oppNat), oppPr);
    }
    const single vorest = AanvoerOS('G', 'T', os_vorest, false);

    const bool wissel = in.jnWissel_Graspr();
    const extended grasprMiner = in.OppGrasprMiner();
    TSom som;
    for (int k = 0; k <= 3; ++k) {
        TSubtype s;
        s.aandelen = &in.PcBodemGraspr;
        // Default for the three production sub-types; nature grassland replaces the whole struct
        // in its own case.
        s.os = graspr;
        switch (k) {
            case 0:
                // Inside the switch, continue moves on to the next sub-type, so the model run
                // below is skipped and no weight is added.
                if (!(in.OppNatuurMiner() > 0)) continue;
                s.code = "GRAS_NATUUR";
                s.bodem = BodemVan(in.Miner_Natuur);
                s.aandelen = &in.PcBodemNatuur;
                s.bedek = gm.Bedek_GrasBlijOv;
                s.os = natuur;
                s.os.Gewas = gm.Gwrst_GrasBlijOv.OS;
                s.gewicht = in.OppNatuurMiner();
                break;
            case 1:
                if (!(grasprMiner > 0 && in.OppOudGraspr() > 0)) continue;
                s.code = "GRAS_CONTINU";
                s.bodem = BodemVan(in.Miner_GrasCon);
                s.bedek = gm.Bedek_GrasBlijOv;
                s.os.Gewas = gm.Gwrst_GrasBlijOv.OS;
                // Mineral production grassland times this sub-type's part of all production
                // grassland: 30 ha mineral with 20 of 40 ha old grass weighs 15 ha. It takes the
                // sub-types to be spread evenly over mineral and other soil.
                s.gewicht = grasprMiner * in.OppOudGraspr() / oppPr;
                break;
            case 2:
                if (!(grasprMiner > 0 && in.OppTijdGraspr() > 0)) continue;
                s.code = "GRAS_WISSEL";
                // Without an active rotation the block holds no soil, so temporary grass falls
                // back on the record of continuous grassland.
                s.bodem = wissel ? WisselBodem(blok, in.Miner_GrasWis) : BodemVan(in.Miner_GrasCon);
                s.bedek = gm.Bedek_GrasTijd;
                s.os.Gewas = gm.Gwrst_GrasTijd.OS;
                s.gewicht = grasprMiner * in.OppTijdGraspr() / oppPr;
                s.vrdMutN = &v_.FResC_Miner_VrdMutN_WisG;
                break;
            case 3:
                if (!(grasprMiner > 0 && in.OppJr1Graspr() > 0)) continue;
                s.code = "GRAS_HERINZ";
                s.bodem = BodemVan(in.Miner_GrasCon);
                s.bedek = gm.Bedek_GrasBlij1;
                s.os.Gewas = gm.Gwrst_GrasBlij1.OS;
                s.gewicht = grasprMiner * in.OppJr1Graspr() / oppPr;
                // Reseeded grass books into the same field as temporary grass, so WisG holds the
                // sum of both.
                s.vrdMutN = &v_.FResC_Miner_VrdMutN_WisG;
                break;
            default: throw EFout("Reken_BEC - BerekenAfbraakMiner GRAS: Onbekende index");
        }
        // Set after the switch, because the nature case overwrites s.os as a whole and would lose
        // a value set earlier.
        s.os.Vorest = vorest;
        // Only temporary grass, k = 2, asks for the rotation supply; the other sub-types ask for
        // the continuous one.
        s.os.Vang = AanvoerOS('G', k == 2 ? 'W' : 'C', os_vang, false);
        Draai(*FKoolstof, s, wissel, blok, som);
    }
    v_.FResC_Miner_Gras = som.Gemiddelde();
}

// Same scheme as grassland, but with one manure supply for all four sub-types; they differ in
// soil, cover, residues and catch crop.
void TReken_BEC::BerekenMiner_Mais() {
    const TRekenInvoer& in = Invoer();
    const TNormen& nm = Normen();
    const RecNormenGrasMais& gm = nm.Normen_GrasMais();
    const TMSTVelden& mv = Reken().MST().Velden();
    const TWisselBlok blok = Wisselblok(*this, in, nm, 'M', CompostAandeelBedrijf(mv, OSPerTon(mv, v_)));

    const extended B = AanvoerOS('M', 'T', os_omest, false);
    extended Xm = 0;
    // OppMais stands on both sides of the quotient, so this is compost organic matter per hectare
    // over total organic manure per hectare.
    if (in.CompostMaisHa > 0)
        Xm = std::clamp<extended>(
            VeiligDelen(extended{in.OppMais()} * in.CompostMaisHa * mv.FGehalteCompost.ghOS, in.OppMais() * B), 0, 1);
    RecOS_Aanvoer os;
    os.Compost = static_cast<single>(Xm * B);
    os.OvMest = static_cast<single>((1 - Xm) * B);
    os.Wmest = AanvoerOS('M', 'T', os_wmest, false);
    os.Vorest = AanvoerOS('M', 'T', os_vorest, false);

    const bool wissel = in.jnWissel_Mais();
    TSom som;
    // Continuous maize, then maize in rotation; each without, then with a catch crop.
    for (int k = 0; k <= 3; ++k) {
        // k encodes two choices: 0 and 1 are continuous, 2 and 3 rotation, and the odd ones have a
        // catch crop.
        const bool rotatie = k >= 2, vang = k % 2 == 1;
        if (!((rotatie ? in.OppWisselM() : in.OppContinuM()) > 0)) continue;
        TSubtype s;
        extended opp = 0;
        switch (k) {
            case 0: opp = in.OppContinuM_vang0(), s.code = "SNIJMAIS_CONTINU_VANG0"; break;
            case 1: opp = in.OppContinuM_vang1(), s.code = "SNIJMAIS_CONTINU_VANG1"; break;
            case 2: opp = in.OppWisselM_vang0(), s.code = "SNIJMAIS_WISSEL_VANG0"; break;
            case 3: opp = in.OppWisselM_vang1(), s.code = "SNIJMAIS_WISSEL_VANG1"; break;
            default: throw EFout("Reken_BEC - BerekenAfbraakMiner SNIJMAIS: Onbekende index");
        }
        if (!(opp > 0)) continue;
        // Both tests are needed: maize can have rotation area while the rotation is inactive, and
        // then the block holds no soil.
        s.bodem = rotatie && wissel ? WisselBodem(blok, in.Miner_BouwWis) : BodemVan(in.Miner_BouwCon);
        s.aandelen = &in.PcBodemMais;
        s.bedek = vang ? gm.Bedek_Snijmais1 : gm.Bedek_Snijmais0;
        s.os = os;
        s.os.Gewas = AanvoerOS('M', rotatie ? 'W' : 'C', os_gewas, false);
        // A fixed supply per hectare for a catch crop after maize, the same for continuous and
        // rotation maize.
        s.os.Vang = vang ? 2200 : 0;
        // Mineral maize area times the sub-type's part of all maize: 20 ha mineral with 5 of 25 ha
        // weighs 4 ha.
        s.gewicht = extended{in.OppMaisMiner()} * opp / in.OppMais();
        // Unlike grassland, every maize sub-type books nitrogen, separated by continuous and
        // rotation.
        s.vrdMutN = rotatie ? &v_.FResC_Miner_VrdMutN_WisM : &v_.FResC_Miner_VrdMutN_ConM;
        Draai(*FKoolstof, s, wissel, blok, som);
    }
    v_.FResC_Miner_Mais = som.Gemiddelde();
}

// Manure is worked out per crop here, so the model runs for each crop within each of the four
// cultivation forms, and once more for fallow.
void TReken_BEC::BerekenMiner_Akker() {
    const TRekenInvoer& in = Invoer();
    const TNormen& nm = Normen();
    const TMSTVelden& mv = Reken().MST().Velden();
    const TPerSoort perTon = OSPerTon(mv, v_);
    const TWisselBlok blok = Wisselblok(*this, in, nm, 'A', CompostAandeelBedrijf(mv, perTon));

    // Manure per crop, kg OS over the crop's area; what went on catch and follow crops is
    // shared out by area.
    Arr<TOS, 1, 15> perGewas;
    // With no crop area the supplies per crop stay at their zero defaults.
    const extended gewasA = in.OppAkkerGewasA();
    if (gewasA > 0) {
        const TOS vang = OSUitTon(perTon, in.OmToedAkkerVang);
        const TOS volg = OSUitTon(perTon, in.OmToedAkkerVolg);
        const extended oppVang = in.OppVangAkker();
        const extended oppVolg = extended{in.Volggewas.Akkerland.Opp.TeeltGras} + in.Volggewas.Akkerland.Opp.TeeltMais;
        for (int i = 1; i <= 15; ++i) {
            const extended opp = in.Akkerbouw.Gewassen[i].Opp_Akker;
            const extended s_i = VeiligDelen(opp, gewasA);
            const TOS eigen = OSUitTon(perTon, in.OmToedAkker[i]);
            // The crop's own manure plus its area share of the rest. A crop on 10 of 50 ha with
            // 100 kg per ha of its own, and 500 kg per ha on 20 ha of catch crops, gets 1000 +
            // 10,000 * 0.2 = 3000 kg.
            perGewas[i].Compost = eigen.Compost * opp + (vang.Compost * oppVang + volg.Compost * oppVolg) * s_i;
            perGewas[i].Overig = eigen.Overig * opp + (vang.Overig * oppVang + volg.Overig * oppVolg) * s_i;
        }
    }
    const single vorest = AanvoerOS('A', 'T', os_vorest, false);
    const bool wissel = in.jnWissel_Akker();
    // Computed once, since the crops in rotation and the fallow share it; without an active
    // rotation it is the soil of continuous arable land.
    const TBodem bodemWissel = wissel ? WisselBodem(blok, in.Miner_BouwWis) : BodemVan(in.Miner_BouwCon);
    const extended akkerMiner = in.OppAkkerMiner(), oppAkker = in.OppAkker();
    const bool metVang = in.OppVangAkker() > 0;

    TSom som;
    for (int k = 0; k <= 3; ++k) {
        const bool rotatie = k >= 2, vang = k % 2 == 1;
        const extended oppTeelt = rotatie ? in.OppWisselA() : in.OppContinuA();
        if (!(oppTeelt > 0)) continue;
        extended opp = 0;
        const char* achtervoegsel = "";
        switch (k) {
            case 0: opp = in.OppContinuA_vang0(), achtervoegsel = "_CONTINU_VANG0"; break;
            case 1: opp = in.OppContinuA_vang1(), achtervoegsel = "_CONTINU_VANG1"; break;
            case 2: opp = in.OppWisselA_vang0(), achtervoegsel = "_WISSEL_VANG0"; break;
            case 3: opp = in.OppWisselA_vang1(), achtervoegsel = "_WISSEL_VANG1"; break;
            default: throw EFout("Reken_BEC - BerekenAfbraakMiner AKKER: Onbekende index");
        }
        // This area decides whether the form takes part at all; the weight further down is built
        // from the cultivation area and the crop's own catch-crop share.
        if (!(opp > 0)) continue;
        for (int i = 1; i <= 15; ++i) {
            const extended opp_i = in.Akkerbouw.Gewassen[i].Opp_Akker;
            if (!(opp_i > 0)) continue;
            const extended vangOpp = in.OppVangA_Spec(i);
            // In the rounds with a catch crop, a crop without any catch-crop area has nothing to
            // contribute.
            if (vang && !(vangOpp > 0)) continue;
            const RecNormenAkkerbouw& a = nm.Normen_Akkerbouw()[i];
            TSubtype s;
            s.code = std::string(AkkerbouwCodes[i]) + achtervoegsel;
            s.bodem = rotatie && wissel ? bodemWissel : BodemVan(in.Miner_BouwCon);
            s.aandelen = &in.PcBodemAkker;
            s.bedek = vang ? a.Bodembedekking1 : a.Bodembedekking0;
            // perGewas holds kg for the whole crop, while the model input is per hectare.
            s.os.Compost = Veilig(perGewas[i].Compost, opp_i);
            s.os.OvMest = Veilig(perGewas[i].Overig, opp_i);
            s.os.Vorest = vorest;
            // The second residue norm, OS_BP, counts only when the input does not report that part
            // as harvested.
            s.os.Gewas = in.IsGeoogstAkkerBP(i) ? a.OS_HP : a.OS_HP + a.OS_BP;
            // The norm's catch-crop group sets the supply: 4000 for group 1, 2200 for groups 2 and
            // 3, none for other groups. In rounds without a catch crop the default stands.
            if (vang)
                s.os.Vang = a.Gewas_GrpVang == 1 ? 4000 : (a.Gewas_GrpVang == 2 || a.Gewas_GrpVang == 3) ? 2200 : 0;
            // Without arable catch crops vi is 0, so the round without a catch crop takes the
            // crop's full weight.
            const extended vi = metVang ? VeiligDelen(vangOpp, opp_i) : 0;
            // Mineral area times the form's share times the crop's share times the catch-crop
            // share. With 40 ha mineral, 30 of 50 ha in rotation, a crop of 10 ha and vi = 0.25,
            // the weights are 1.2 with and 3.6 without a catch crop, together 40 * 0.6 * 0.2 =
            // 4.8.
            s.gewicht = akkerMiner * oppTeelt * opp_i * (vang ? vi : 1 - vi) / oppAkker / oppAkker;
            s.vrdMutN = rotatie ? &v_.FResC_Miner_VrdMutN_WisA : &v_.FResC_Miner_VrdMutN_ConA;
            Draai(*FKoolstof, s, wissel, blok, som);
        }
    }
    // Fallow: bare all year without inputs, in the arable rotation when there is one.
    if (in.Akkerbouw.OppBraak > 0) {
        // Cover and inputs are left at their defaults, which is what makes this sub-type bare and
        // without supply.
        TSubtype s;
        s.code = "BRAAK";
        s.bodem = bodemWissel;
        s.aandelen = &in.PcBodemAkker;
        s.gewicht = akkerMiner * in.Akkerbouw.OppBraak / oppAkker;
        s.vrdMutN = wissel ? &v_.FResC_Miner_VrdMutN_WisA : &v_.FResC_Miner_VrdMutN_ConA;
        Draai(*FKoolstof, s, wissel, blok, som);
    }
    v_.FResC_Miner_Akker = som.Gemiddelde();
}

// ================================================================================
// Methane oxidation of slurry storage

void TReken_BEC::BerekenMethaanOxidatie() {
    // Both percentages are cleared first, so every early return below leaves defined values.
    v_.FCH4stop_PcGeoxideerd = 0;
    v_.FCH4dmonb_PcGeoxideerd = 0;
    const TRekenInvoer& in = Invoer();
    // A percentage given in the input takes precedence over the simulation; the second percentage
    // then stays 0.
    if (in.Param_MethOxi.jnOxidatie) {
        v_.FCH4stop_PcGeoxideerd = in.Param_MethOxi.PcOxidatie;
        return;
    }
    if (!(in.MethOxi_Aanwezig && in.PcDrijfMk > 10)) return;

    // Grazer slurry that stays untreated in storage, shared over cows, heifers and calves.
    const TMSTVelden& mv = Reken().MST().Velden();
    const extended naarOpslag = mv.FDmGraasNaarOpslag_Ton;
    const extended vergist = mv.FVergistDmGraas.Ton, gescheiden = mv.FGescheidDmGraas.Ton;
    // The part of the slurry that is separated beyond the digested amount. With 1000 tons to
    // storage, 300 separated and 100 digested it is 0.2, leaving 800 tons. More digested than
    // separated would give a negative value, which the clamp turns into 0.
    const extended d = std::clamp<extended>(VeiligDelen(gescheiden - vergist, naarOpslag), 0, 1);
    Arr<single, 0, 3> prod;
    prod[0] = static_cast<single>((1 - d) * naarOpslag);
    const arr03& fr = Reken().ZUZ().Velden().frExcretieDrijf_Melkvee;
    // Index 0 is the total and 1 to 3 are the animal groups. Dividing by fr[0] makes the groups
    // shares of the total.
    for (int g = 1; g <= 3; ++g) prod[g] = static_cast<single>(VeiligDelen(fr[g], fr[0]) * prod[0]);
    // Below a ton there is nothing to simulate; the percentages stay 0.
    if (!(prod[0] > 1)) return;

    // The untreated part of what is left after digestion: (1000 - 100 - 300) / (1000 - 100) =
    // 0.667 in the same example.
    const extended e = std::clamp<extended>(VeiligDelen(naarOpslag - vergist - gescheiden, naarOpslag - vergist), 0, 1);
    const extended CH4vm = CH4_Stop(ch4stop_mvee_vm), CH4dm = CH4_Stop(ch4stop_mvee_dm);
    const extended CH4dv = CH4_Stop(ch4stop_mvee_dmverg);
    // Methane of the slurry without the digested part, reduced to the share that is untreated; the
    // oxidation model works from this amount.
    const single ch4Dm = static_cast<single>((CH4dm - CH4dv) * e);
    FMethaanOxidatie->BerekenOxidatie(Normen(), in, prod, ch4Dm);
    const extended geox = FMethaanOxidatie->HoevMethaan_Geoxideerd();
    // The same oxidised amount is set against two bases: slurry plus solid manure here, untreated
    // slurry alone below. 50 kg out of 1000 and out of 400 gives 5% and 12.5%.
    v_.FCH4stop_PcGeoxideerd = static_cast<single>(VeiligDelen(geox, CH4dm + CH4vm) * 100);
    v_.FCH4dmonb_PcGeoxideerd = static_cast<single>(VeiligDelen(geox, ch4Dm) * 100);
}

// ================================================================================
// Accessors of the soil-carbon results

float TReken_BEC::GetMiner_Areaal(char aGrond) const {
    // Checked before the lookup, so that the default branch below can stand for T alone.
    if (!IsGMAT(aGrond)) OnbekendeGrond("GetMiner_Areaal", aGrond);
    return Onthoud(og_minerAreaal, aGrond, 0, false, [&] {
        const TRekenInvoer& in = Invoer();
        switch (aGrond) {
            case 'G': return in.OppGrasMiner();
            case 'M': return in.OppMaisMiner();
            case 'A': return in.OppAkkerMiner();
            default: return in.OppBedrijfMiner();
        }
    });
}

std::string TReken_BEC::GetMiner_Dekking(char aGrond, int aIndex) const {
    if (!IsGMAT(aGrond)) OnbekendeGrond("GetMiner_Dekking", aGrond);
    const TRekenInvoer& in = Invoer();
    struct TPaar {
        const RecBodemMiner& r;
        extended opp;
    };
    // The mineral areas of the seven parts, the same for every land use and index: kept.
    using TOpp = float (TRekenInvoer::*)() const;
    const auto deel = [&](int i, TOpp opp) -> extended {
        // The index is part of the key under which the area is kept, so each of the seven parts
        // needs its own number; sharing one would return another part's area.
        return Onthoud(og_oppMiner, i, 0, false, [&] { return (in.*opp)(); });
    };
    const TPaar gras[] = {{in.Miner_Natuur, deel(0, &TRekenInvoer::OppNatuurMiner)},
                          {in.Miner_GrasCon, deel(1, &TRekenInvoer::OppGrasprMinerC)},
                          {in.Miner_GrasWis, deel(2, &TRekenInvoer::OppGrasprMinerW)}};
    const TPaar mais[] = {{in.Miner_BouwCon, deel(3, &TRekenInvoer::OppMaisMinerC)},
                          {in.Miner_BouwWis, deel(4, &TRekenInvoer::OppMaisMinerW)}};
    const TPaar akker[] = {{in.Miner_BouwCon, deel(5, &TRekenInvoer::OppAkkerMinerC)},
                           {in.Miner_BouwWis, deel(6, &TRekenInvoer::OppAkkerMinerW)}};
    extended d = 0, e = 0, f = 0, hand = 0, os = 0;
    const auto tel = [&](const auto& paren) {
        for (const TPaar& p : paren) {
            d += p.opp * p.r.pcMonst_OS;
            e += p.opp * p.r.pcMonst_LUT;
            f += p.opp * p.r.pcMonst_CN;
            // Weighted by area and sampled share, so that hand / os is a mean over the sampled
            // part. 10 ha at 100 and 30 ha at 0, both half sampled, give 50,000 / 2000 = 25.
            hand += p.opp * p.r.pcHandm * p.r.pcMonst_OS;
            os += p.opp * p.r.pcMonst_OS;
        }
    };
    if (aGrond == 'G' || aGrond == 'T') tel(gras);
    if (aGrond == 'M' || aGrond == 'T') tel(mais);
    if (aGrond == 'A' || aGrond == 'T') tel(akker);
    const extended opp = GetMiner_Areaal(aGrond);
    // From here on d is a percentage per hectare; os keeps the undivided sum that index 3 needs as
    // its divisor.
    d = VeiligDelen(d, opp), e = VeiligDelen(e, opp), f = VeiligDelen(f, opp);
    const auto drie = [](extended a, extended b, extended c) {
        return FormatFloat("0", Round(a)) + " | " + FormatFloat("0", Round(b)) + " | " + FormatFloat("0", Round(c));
    };
    switch (aIndex) {
        // The regional shares are the complement of the sampled shares in index 2. Other indexes
        // than 1 to 3 give an empty text instead of an error.
        case 1: return drie(100 - d, 100 - e, 100 - f);
        case 2: return drie(d, e, f);
        case 3: return FormatFloat("0", VeiligDelen(hand, os));
        default: return "";
    }
}

namespace {

// The value of 'T' from the three land uses, weighted by their mineral areas.
template <class F>
float MinerGewogen(const TReken_BEC& bec, F waarde) {
    // The lambda calls the accessor again with a single land use, so the recursion ends after one
    // level.
    return Veilig(extended{bec.GetMiner_Areaal('G')} * waarde('G') + extended{bec.GetMiner_Areaal('M')} * waarde('M') +
                      extended{bec.GetMiner_Areaal('A')} * waarde('A'),
                  bec.GetMiner_Areaal('T'));
}

}  // namespace

float TReken_BEC::GetMiner_Bodem(char aGrond, int aIndex) const {
    if (!IsGMAT(aGrond)) OnbekendeGrond("GetMiner_Bodem", aGrond);
    if (aIndex < 1 || aIndex > 5) OnbekendeIndex("GetMiner_Bodem", aIndex);
    if (aGrond == 'T') return MinerGewogen(*this, [&](char g) { return GetMiner_Bodem(g, aIndex); });
    const RecC_Miner& r = aGrond == 'G'   ? v_.FResC_Miner_Gras
                          : aGrond == 'M' ? v_.FResC_Miner_Mais
                                          : v_.FResC_Miner_Akker;
    // Indexes 1 to 4 are the soil parameters that Draai stored, 5 is the initial stock.
    return aIndex <= 4 ? r.BodParam[aIndex] : r.Voorraad;
}

float TReken_BEC::GetMiner_AanAfv(char aGrond, int aIndex) const {
    if (!IsGMAT(aGrond)) OnbekendeGrond("GetMiner_AanAfv", aGrond);
    if (aIndex < 1 || aIndex > 4) OnbekendeIndex("GetMiner_AanAfv", aIndex);
    if (aGrond == 'T') return MinerGewogen(*this, [&](char g) { return GetMiner_AanAfv(g, aIndex); });
    const RecC_Miner& r = aGrond == 'G'   ? v_.FResC_Miner_Gras
                          : aGrond == 'M' ? v_.FResC_Miner_Mais
                                          : v_.FResC_Miner_Akker;
    switch (aIndex) {
        // Index 1 is the sum of the two supplies that indexes 2 and 3 give separately; the
        // remaining index, 4, is the removal.
        case 1: return r.Aanvoer[1] + r.Aanvoer[2];
        case 2: return r.Aanvoer[1];
        case 3: return r.Aanvoer[2];
        default: return r.Afvoer;
    }
}

float TReken_BEC::GetMiner_Balans(char aGrond, int aIndex) const {
    if (!IsGMAT(aGrond)) OnbekendeGrond("GetMiner_Balans", aGrond);
    if (aIndex < 1 || aIndex > 2) OnbekendeIndex("GetMiner_Balans", aIndex);
    if (aGrond == 'T') return MinerGewogen(*this, [&](char g) { return GetMiner_Balans(g, aIndex); });
    if (aIndex == 1)
        return aGrond == 'G'   ? v_.FResC_Miner_Gras.Balans
               : aGrond == 'M' ? v_.FResC_Miner_Mais.Balans
                               : v_.FResC_Miner_Akker.Balans;
    const Tco2miner cat = aGrond == 'G' ? co2miner_gras : aGrond == 'M' ? co2miner_mais : co2miner_akker;
    // Index 2 is the CO2 of the mineral soil per hectare, against the carbon balance of index 1.
    return Veilig(CO2_Miner(cat), GetMiner_Areaal(aGrond));
}

float TReken_BEC::GetOrgan_Areaal(char aGrond) const {
    // Organic soil has two extra categories besides the land uses, K and H, which GetVeen_Emissie
    // and GetOrgan_Bodem read from separate records.
    if (!IsGMAT(aGrond) && aGrond != 'K' && aGrond != 'H') OnbekendeGrond("GetOrgan_Areaal", aGrond);
    return Onthoud(og_organAreaal, aGrond, 0, false, [&] {
        const TRekenInvoer& in = Invoer();
        switch (aGrond) {
            case 'G': return in.OppGrasOrgan();
            case 'M': return in.OppMaisOrgan();
            case 'A': return in.OppAkkerOrgan();
            case 'T': return in.OppBedrijfOrgan();
            case 'K': return in.OppBedrijfOrganK();
            default: return in.OppBedrijfOrganH();
        }
    });
}

float TReken_BEC::GetOrgan_Kustvl(char aGrond) const {
    const TRekenInvoer& in = Invoer();
    switch (aGrond) {
        case 'G':
            return Veilig(extended{in.OppNatuurOrgan()} * in.Organ_Natuur.pcKust +
                              extended{in.OppGrasprOrgan()} * in.Organ_Graspr.pcKust,
                          in.OppGrasOrgan());
        case 'M': return in.Organ_Mais.pcKust;
        case 'A': return in.Organ_Akker.pcKust;
        // The input keeps this one as a fraction; the other branches are already percentages.
        case 'T': return in.Organ_frKust() * 100;
        default: OnbekendeGrond("GetOrgan_Kustvl", aGrond);
    }
}

std::string TReken_BEC::GetOrgan_Dekking(char aGrond) const {
    const TRekenInvoer& in = Invoer();
    const extended nat = extended{in.OppNatuurOrgan()} * in.Organ_Natuur.pcRegio;
    const extended pr = extended{in.OppGrasprOrgan()} * in.Organ_Graspr.pcRegio;
    extended r = 0;
    switch (aGrond) {
        case 'G': r = VeiligDelen(nat + pr, in.OppGrasOrgan()); break;
        case 'M': r = in.Organ_Mais.pcRegio; break;
        case 'A': r = in.Organ_Akker.pcRegio; break;
        case 'T':
            r = VeiligDelen(nat + pr + extended{in.OppMaisOrgan()} * in.Organ_Mais.pcRegio +
                                extended{in.OppAkkerOrgan()} * in.Organ_Akker.pcRegio,
                            in.OppBedrijfOrgan());
            break;
        default: OnbekendeGrond("GetOrgan_Dekking", aGrond);
    }
    // Regional share first, then the rest, each rounded on its own: 62.3 becomes "62 | 38".
    return FormatFloat("0", Round(r)) + " | " + FormatFloat("0", Round(100 - r));
}

float TReken_BEC::GetVeen_Koolstof(char aGrond) const {
    // Turns kg CO2 into tons of carbon by the mass ratio 12 / 44: 22,000 kg becomes 6000 kg, or 6
    // tons.
    return static_cast<single>(extended{GetVeen_Emissie(aGrond)} * 12 / 44 / 1000);
}

float TReken_BEC::GetVeen_Emissie(char aGrond) const {
    const TRekenInvoer& in = Invoer();
    switch (aGrond) {
        case 'G': return Veilig(CO2_Veen(co2veen_gras), GetOrgan_Areaal('G'));
        case 'M': return Veilig(CO2_Veen(co2veen_mais), GetOrgan_Areaal('M'));
        case 'A': return Veilig(CO2_Veen(co2veen_akker), GetOrgan_Areaal('A'));
        case 'T': return Veilig(CO2_Veen(co2veen_totaal), GetOrgan_Areaal('T'));
        case 'K': {
            const extended opp = in.OppBedrijfOrganK();
            // With area present it cancels out, leaving the figure from the input text.
            return Veilig(opp * TekstNaarGetal(in.Organ_Hydro.Kust.co2), opp);
        }
        case 'H': {
            const extended opp = in.OppBedrijfOrganH();
            return Veilig(opp * TekstNaarGetal(in.Organ_Hydro.Hoog.co2), opp);
        }
        default: OnbekendeGrond("GetVeen_Emissie", aGrond);
    }
}

std::string TReken_BEC::GetOrgan_Bodem(char aGrond, int aIndex) const {
    if (aGrond != 'K' && aGrond != 'H') OnbekendeGrond("GetOrgan_Bodem", aGrond);
    if (aIndex < 1 || aIndex > 6) OnbekendeIndex("GetOrgan_Hydro", aIndex);
    // Without organic soil of this category the table cells stay blank.
    if (!(GetOrgan_Areaal(aGrond) > 0)) return "";
    const RecHydroOrgan& h = Invoer().Organ_Hydro;
    const auto grond = [](const std::string& dom, const std::string& dek) {
        // The text is lowered before the replacement so that the pattern matches whatever the case
        // of the input, and gets its capital back afterwards.
        return BeginHoofdletter(VervangAlle(KleineLetters(dom), " met ", ", ")) + " (" + dek + "%)";
    };
    const auto getal = [](const char* patroon, const std::string& t) {
        return FormatFloat(patroon, TekstNaarGetal(t));
    };
    if (aGrond == 'K') {
        const RecHydroKust& k = h.Kust;
        // Both categories share one row numbering; a row that does not apply to a category returns
        // an empty text, so the columns stay aligned.
        switch (aIndex) {
            case 1: return grond(k.grond_dom, k.grond_dek);
            case 2: return "";
            case 3: return getal("0", k.slootafs) + " m";
            case 4: return getal("0.00", k.zompeil) + " m" + " / " + getal("0.00", k.winpeil) + " m";
            case 5: return getal("0.0", k.maatreg) + " %";
            default: return getal("0", k.co2) + " kg";
        }
    }
    const RecHydroHoog& k = h.Hoog;
    switch (aIndex) {
        case 1: return VervangAlle(grond(k.grond_dom, k.grond_dek), "moerige bovengrond", "moerig dek");
        case 2:
            // The leading word is dropped from the drainage text, since the capital is put on
            // whatever remains.
            return BeginHoofdletter(VervangAlle(KleineLetters(k.ontwat_dom), "ontwaterd ", "")) + " (" + k.ontwat_dek +
                   "%)";
        case 6: return getal("0", k.co2) + " kg";
        default: return "";
    }
}

float TReken_BEC::GetKoolstof_Sam(char aGrond, int aIndex) const {
    if (!IsGMAT(aGrond)) OnbekendeGrond("GetKoolstof_Sam", aGrond);
    if (aIndex < 1 || aIndex > 3) OnbekendeIndex("GetKoolstof_Sam", aIndex);
    switch (aIndex) {
        case 1: return GetMiner_Areaal(aGrond) + GetOrgan_Areaal(aGrond);
        case 2: return EOS_Saldo(aGrond, 'T');
        default: break;
    }
    const TRekenInvoer& in = Invoer();
    if (aGrond == 'T')
        return Veilig(extended{in.OppGras()} * GetKoolstof_Sam('G', 3) +
                          extended{in.OppMais()} * GetKoolstof_Sam('M', 3) +
                          extended{in.OppAkker()} * GetKoolstof_Sam('A', 3),
                      in.OppBedrijf());
    const RecC_Miner& m = aGrond == 'G'   ? v_.FResC_Miner_Gras
                          : aGrond == 'M' ? v_.FResC_Miner_Mais
                                          : v_.FResC_Miner_Akker;
    const RecC_Organ& o = aGrond == 'G'   ? v_.FResC_Organ_Gras
                          : aGrond == 'M' ? v_.FResC_Organ_Mais
                                          : v_.FResC_Organ_Akker;
    const extended opp = aGrond == 'G' ? in.OppGras() : aGrond == 'M' ? in.OppMais() : in.OppAkker();
    return static_cast<single>(
        VeiligDelen(-extended{GetMiner_Areaal(aGrond)} * m.Balans + extended{GetOrgan_Areaal(aGrond)} * o.Afvoer, opp) *
        44 / 12 * 1000);
}

float TReken_BEC::GetKoolstof_Melk(char aPost, int aVariant) const {
    if (aPost != 'L' && aPost != 'V' && aPost != 'T')
        throw EFout(std::string("Reken_BEC - GetKoolstof_Melk: Onbekende co2-post: ") + aPost);
    // Turns the milk production into thousands, the unit that each post is divided by below.
    const extended tonMelk = extended{ProductieCMelk()} / 1000;
    extended som = 0;
    for (char g : {'G', 'M', 'A'}) {
        // The accessors return amounts per hectare, so both posts are multiplied back to the whole
        // land use before they are set against the milk.
        const extended miner = extended{GetMiner_Balans(g, 2)} * GetMiner_Areaal(g);
        const extended veen = extended{GetOrgan_Areaal(g)} * GetVeen_Emissie(g);
        // L takes the mineral part, V the organic part, and T, the one code left after the check
        // above, their sum.
        const extended post = aPost == 'L' ? miner : aPost == 'V' ? veen : miner + veen;
        if (aVariant == 1) {
            som += VeiligDelen(post, tonMelk);
        } else {
            // Any variant other than 1 charges milk with its allocated part: 10,000 kg with a land
            // share of 0.8, 1000 units of milk and a factor of 0.9 gives 7.2 instead of 10.
            som += VeiligDelen(post * extended{AllocLand(g)}, tonMelk) * AllocatieFactorCMelk();
        }
    }
    return static_cast<single>(som);
}

}  // namespace tolvane
