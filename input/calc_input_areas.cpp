// The land quantities of the calculation input: areas by land use and soil, organic soils,
// crop rotation, grassland renewal, catch and follow crops, arable crops, goose damage, peat
// mineralisation and the slurry additive dosed per treated area.

#include <algorithm>
#include <cmath>

#include "input/calc_input.h"
#include "model/error.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

using E = extended;

// Upper bound of the crop loops below. Crops are numbered from 1, and the same number indexes the
// farm's crops, the manure per crop and the norm table, so the three have to stay in step.
constexpr int kGewassen = 15;

// Two decimals, ties to even.
float RondOpTwee(E x) { return RondAf(x, 2); }

// Adds in extended precision and narrows to single once, at the return, so intermediate sums are
// not rounded. A term to subtract is passed as a negated extended value, as in OppDoorzaaiGG.
float Som(std::initializer_list<E> delen) {
    E s = 0;
    for (E d : delen) s += d;
    return static_cast<float>(s);
}

// Above 8, or not a number, gives 8; below 1 gives 1.
float JarenBegrensd(E jaren) {
    // The comparison is negated on purpose: a NaN fails every comparison, so it lands here and
    // gives 8. Written as jaren > 8, a NaN would pass through both tests and be returned.
    if (!(jaren <= 8)) return 8;
    return static_cast<float>(jaren < 1 ? 1 : jaren);
}

const RecNormenAkkerbouw& AkkerNorm(const TNormen& normen, int c) { return normen.Normen_Akkerbouw()[c]; }

// Organic and mineral soil of one land use, every step in two decimals and from the steps
// before it; a getter takes only the steps it reads, since the calculation asks for them often.
struct TGrondGebruik {
    // The area is computed once when the view is built, so the steps that use one view start from
    // the same hectares.
    float opp;
    // This and the next member refer to the arrays and records inside the input, so a view must
    // not outlive the input it was made from. The getters build one as a temporary and drop it at
    // once.
    const arr6& pcBodem;
    const RecBodemOrgan& o;
};

TGrondGebruik Natuur(const TRekenInvoer& ri) { return {ri.OppNatuur(), ri.PcBodemNatuur, ri.Organ_Natuur}; }
TGrondGebruik Graspr(const TRekenInvoer& ri) { return {ri.OppGraspr(), ri.PcBodemGraspr, ri.Organ_Graspr}; }
TGrondGebruik Mais(const TRekenInvoer& ri) { return {ri.OppMais(), ri.PcBodemMais, ri.Organ_Mais}; }
TGrondGebruik Akker(const TRekenInvoer& ri) { return {ri.OppAkker(), ri.PcBodemAkker, ri.Organ_Akker}; }

// First step of the chain, from soil category 1. Worked through with 20 ha, 25 percent peat,
// cfMoerig 0.1 and pcKust 40: Veen gives 5.00, Moer (20 - 5) * 0.1 = 1.50, Organ 6.50, Kust 2.60,
// Hoog 3.90 and Miner 13.50.
float Veen(const TGrondGebruik& g) { return RondOpTwee(static_cast<E>(g.opp) * g.pcBodem[1] / 100); }
// cfMoerig is a fraction, not a percentage, and applies to the land left after the peat is taken
// off, so no hectare counts as both.
float Moer(const TGrondGebruik& g, float veen) { return RondOpTwee((static_cast<E>(g.opp) - veen) * g.o.cfMoerig); }
float Moer(const TGrondGebruik& g) { return Moer(g, Veen(g)); }
// Peat is computed once and handed to Moer, so both terms of the sum rest on the same rounded peat
// area.
float Organ(const TGrondGebruik& g) {
    const float veen = Veen(g);
    return RondOpTwee(static_cast<E>(Moer(g, veen)) + veen);
}
// Takes a percentage of the already rounded organic area. Callers that have that area pass it in
// to avoid repeating the chain.
float Kust(const TGrondGebruik& g, float organ) { return RondOpTwee(static_cast<E>(organ) * g.o.pcKust / 100); }
float Kust(const TGrondGebruik& g) { return Kust(g, Organ(g)); }
// The high part is what the coastal part leaves; pcHoog is not read here. Coastal and high
// therefore add up to the organic area even if the two percentages do not make 100.
float Hoog(float organ, float kust) { return RondOpTwee(static_cast<E>(organ) - kust); }
float Hoog(const TGrondGebruik& g) {
    const float organ = Organ(g);
    return Hoog(organ, Kust(g, organ));
}
// Mineral soil is the remainder of the land use, so a rounding difference in the organic steps
// ends up here.
float Miner(const TGrondGebruik& g) { return RondOpTwee(static_cast<E>(g.opp) - Organ(g)); }
// The permanent and rotating parts are rounded separately, so they need not add up exactly to
// Miner. With 1.01 ha and a share of one half, both parts round alike and their sum is 1.00 or
// 1.02.
float MinerC(const TGrondGebruik& g, float frWissel) { return RondOpTwee((1 - static_cast<E>(frWissel)) * Miner(g)); }
float MinerW(const TGrondGebruik& g, float frWissel) { return RondOpTwee(static_cast<E>(frWissel) * Miner(g)); }

// CO2 per ha of organic soil from the coastal and high parts of one land use.
float OrganCO2(const TRekenInvoer& ri, const TGrondGebruik& g) {
    // The two CO2 figures are stored as text in the hydrology record and are converted on each
    // call.
    const E k = TekstNaarGetal(ri.Organ_Hydro.Kust.co2);
    const E h = TekstNaarGetal(ri.Organ_Hydro.Hoog.co2);
    const float organ = Organ(g);
    const float kust = Kust(g, organ);
    const float hoog = Hoog(organ, kust);
    // Mean weighted by area: with 2.60 ha coastal at 10 and 3.90 ha high at 20 the result is (26 +
    // 78) / 6.50 = 16. Without organic soil the division gives zero.
    return static_cast<float>(VeiligDelen(kust * k + hoog * h, organ));
}

// Phase durations of a rotation: grass as given, the arable phase split over maize and arable
// by their areas in rotation.
struct TDuur {
    // The members are the grass, maize and arable phases and their total.
    float g, m, a, gma;
};
// The record t supplies the phase lengths, but the split between maize and arable rests on the
// rotating areas of the whole farm, whichever land use t belongs to. With a grass phase of 5, an
// arable phase of 4, 3 ha of rotating maize and 1 ha of rotating arable, the result is g 5, m 3, a
// 1 and gma 9.
TDuur Duur(const TRekenInvoer& ri, const RecTeeltWijze& t) {
    const E wisselB = ri.WisselB_Opp();
    TDuur d;
    d.g = t.PcGrasfase;
    // Without rotating maize or arable land there is nothing to split by, so maize takes the whole
    // arable phase and arable gets 0. The total then still equals the grass phase plus the arable
    // phase.
    d.m = wisselB <= 0 ? t.PcBouwfase
                       : static_cast<float>(static_cast<E>(t.PcBouwfase) * ri.Teeltw_Mais.OppWissel / wisselB);
    d.a = wisselB <= 0 ? 0.0f
                       : static_cast<float>(static_cast<E>(t.PcBouwfase) * ri.Teeltw_Akker.OppWissel / wisselB);
    d.gma = Som({d.g, d.m, d.a});
    return d;
}

// Slots 1 and 3 do not count as harvest. A crop with amounts in those slots alone is treated as
// not harvested by the methods that build on this sum.
float Oogst(const arr5& h) { return Som({h[2], h[4], h[5]}); }

// Harvest loss of arable crops grown on grassland or maize land, weighted by that share of
// the crop and its harvest.
float PcVerliesAkkVolg(const TRekenInvoer& ri, const TNormen& normen, float RecAkkerbouwGewas::*opp) {
    // The member pointer opp selects the land, grassland or maize land, so one routine serves both
    // PcVerliesAkkVolgG and PcVerliesAkkVolgM.
    E teller = 0, noemer = 0;
    for (int c = 1; c <= kGewassen; ++c) {
        const RecAkkerbouwGewas& g = ri.Akkerbouw.Gewassen[c];
        // Crops with no area on the chosen land are skipped; the negated test also skips a NaN
        // area, which would otherwise spoil both sums.
        if (!(g.*opp > 0)) continue;
        // The fraction of the crop's total area that lies on the chosen land, as the harvest
        // amounts are held per crop and not per land use.
        const E s = VeiligDelen(g.*opp, static_cast<E>(g.Opp_Gras) + g.Opp_Mais + g.Opp_Akker);
        const E o = static_cast<E>(Oogst(g.HpHoev)) + Oogst(g.BpHoev);
        // The weight is share times harvest. A crop with share 0.5, harvest 40 and loss 5 and
        // another with share 1, harvest 20 and loss 2 both weigh 20, which gives (100 + 40) / 40 =
        // 3.5.
        teller += s * o * AkkerNorm(normen, c).OogstVerlies;
        noemer += s * o;
    }
    return static_cast<float>(VeiligDelen(teller, noemer));
}

// Tonnes of dairy slurry and digestate per land use.
struct TMestTon {
    // Kept in extended precision, because the additive getters divide these by each other before
    // narrowing.
    E g, m, a;
};
TMestTon MestTon(const TRekenInvoer& ri) {
    // Hectares times tonnes per hectare. Grass joins nature and production grassland, each at its
    // own rate: 2 ha at 10 t and 10 ha at 30 t make 320 t.
    return {static_cast<E>(ri.OppNatuur()) * (static_cast<E>(ri.DmGraasNatuurHa) + ri.DigestNatuurHa) +
                static_cast<E>(ri.OppGraspr()) * (static_cast<E>(ri.DmGraasGrasprHa) + ri.DigestGrasprHa),
            static_cast<E>(ri.OppMais()) * (static_cast<E>(ri.DmGraasMaisHa) + ri.DigestMaisHa),
            static_cast<E>(ri.OppAkker()) * (static_cast<E>(ri.DmGraasAkkerHa) + ri.DigestAkkerHa)};
}

// 2.5 litres of additive treat one ha.
constexpr E kLiterPerHa = 2.5L;

// The litres cannot cover more land than received manure: 30 litres would treat 12 ha, but with 10
// ha treated the result is 10.
float VizuraOpp(float liter, float behandeld) { return static_cast<float>(std::min<E>(behandeld, liter / kLiterPerHa)); }

// Scales linearly with the covered part of the treated area, up to 50 percent. With 15 litres on
// 10 ha, 6 ha are covered, the fraction is 0.6 and the reduction 30 percent.
float VizuraReductie(float liter, float behandeld) {
    if (!(liter > 0)) return 0;
    const E a = VeiligDelen(VizuraOpp(liter, behandeld), behandeld);
    return static_cast<float>(a > 1 ? 50 : a * 50);
}

// The noreturn mark matters to OppGewasOp, whose default branch calls this and returns no value.
[[noreturn]] void OnbekendeGrond(std::string_view functie, char grond) {
    throw EFout(std::string(functie) + ": Onbekende grondcategorie: " + std::string(1, grond));
}

// The land letters are matched as capitals; a lower-case letter raises. The parameter functie
// serves just for the text of that error.
float OppGewasOp(const RecAkkerbouwGewas& g, char grond, std::string_view functie) {
    switch (grond) {
        case 'G': return g.Opp_Gras;
        case 'M': return g.Opp_Mais;
        case 'A': return g.Opp_Akker;
        default: OnbekendeGrond(functie, grond);
    }
}

// Other harvested crops have no value here, because OppAkkerOogstOve derives them as a remainder.
enum TOogstSoort { oogst_alle, oogst_mais, oogst_dors, oogst_rooi };

// The code lists of maize, threshed and lifted crops share no code, so a crop falls in at most one
// of them. OppAkkerOogstOve depends on this: a code in two lists would be subtracted twice. A new
// code must therefore go into one list.
bool HoortBij(TOogstSoort soort, std::string_view code) {
    switch (soort) {
        case oogst_alle: return true;
        // Grain maize and corn-cob mix carry the code MAISA.
        case oogst_mais: return code == "MAIS" || code == "MAISA";
        case oogst_dors: return code == "GPS" || code == "GRANG" || code == "GRANK";
        case oogst_rooi: return code == "BIET" || code == "AARD" || code == "POOT";
    }
    // Reached just for a value outside the enumeration; it keeps the function from ending without
    // a result.
    return false;
}

float OppAkkerOogst(const TRekenInvoer& ri, const TNormen& normen, TOogstSoort soort) {
    E s = 0;
    for (int c = 1; c <= kGewassen; ++c) {
        if (!HoortBij(soort, AkkerNorm(normen, c).CatCod)) continue;
        // Either harvest suffices. The two are tested together so that a crop with both is counted
        // once.
        if (!ri.IsGeoogstAkkerHP(c) && !ri.IsGeoogstAkkerBP(c)) continue;
        const RecAkkerbouwGewas& g = ri.Akkerbouw.Gewassen[c];
        // The crop's area on grassland and maize land counts along with that on arable land, since
        // the harvest amounts do not tell them apart.
        s += static_cast<E>(g.Opp_Akker) + g.Opp_Gras + g.Opp_Mais;
    }
    return static_cast<float>(s);
}

}  // namespace

// --- land use -------------------------------------------------------------------------------

float TRekenInvoer::OppGrasH() const { return Som({OppGrasprH, OppNatuurH}); }
float TRekenInvoer::OppGrasR() const { return Som({OppGrasprR, OppNatuurR}); }
float TRekenInvoer::OppGrasN() const { return Som({OppGrasprN, OppNatuurN}); }
float TRekenInvoer::OppGrasL() const { return Som({OppGrasprL, OppNatuurL}); }
float TRekenInvoer::OppGrasA() const { return Som({OppGrasprA, OppNatuurA}); }
float TRekenInvoer::OppBouwH() const { return Som({OppMaisH, OppAkkerH}); }
float TRekenInvoer::OppBouwR() const { return Som({OppMaisR, OppAkkerR}); }
float TRekenInvoer::OppBouwN() const { return Som({OppMaisN, OppAkkerN}); }
float TRekenInvoer::OppBouwL() const { return Som({OppMaisL, OppAkkerL}); }
float TRekenInvoer::OppBouwA() const { return Som({OppMaisA, OppAkkerA}); }

// Grass grown as a second crop on maize or arable land is added to the grassland itself. With 30
// ha of grassland and 5 ha of grass after maize this gives 35, while those 5 ha still count as
// maize land, so crop areas can exceed the area of the farm.
float TRekenInvoer::OppGrasGewas() const {
    return Som({OppGras(), Volggewas.Maisland.Opp.TeeltGras, Volggewas.Akkerland.Opp.TeeltGras});
}

float TRekenInvoer::OppMaisGewas() const {
    return Som({OppMais(), Volggewas.Grasland.Opp.TeeltMais, Volggewas.Akkerland.Opp.TeeltMais});
}

namespace {
// Goes over the array element by element and needs no crop number; the member pointer picks which
// area is summed.
float SomGewassen(const TAkkerbouw& a, float RecAkkerbouwGewas::*veld) {
    E s = 0;
    for (const RecAkkerbouwGewas& g : a.Gewassen) s += g.*veld;
    return static_cast<float>(s);
}
}  // namespace

float TRekenInvoer::OppAkkerGewasAH() const { return SomGewassen(Akkerbouw, &RecAkkerbouwGewas::Opp_AkkH); }
float TRekenInvoer::OppAkkerGewasAV() const { return SomGewassen(Akkerbouw, &RecAkkerbouwGewas::Opp_AkkV); }
float TRekenInvoer::OppAkkerGewasA() const { return SomGewassen(Akkerbouw, &RecAkkerbouwGewas::Opp_Akker); }
float TRekenInvoer::OppAkkerGewasM() const { return SomGewassen(Akkerbouw, &RecAkkerbouwGewas::Opp_Mais); }
float TRekenInvoer::OppAkkerGewasG() const { return SomGewassen(Akkerbouw, &RecAkkerbouwGewas::Opp_Gras); }
float TRekenInvoer::OppAkkerGewas() const { return Som({OppAkkerGewasA(), OppAkkerGewasG(), OppAkkerGewasM()}); }

// Sums the six cases in which the second crop differs from the land use it grows on. Catch crops
// are left out.
float TRekenInvoer::OppVoorNa() const {
    const TVolgGewas& v = Volggewas;
    return Som({v.Grasland.Opp.TeeltMais, v.Grasland.Opp.TeeltAkker, v.Maisland.Opp.TeeltGras,
                v.Maisland.Opp.TeeltAkker, v.Akkerland.Opp.TeeltGras, v.Akkerland.Opp.TeeltMais});
}

bool TRekenInvoer::jnVoorNa() const { return OppVoorNa() > 0; }

float TRekenInvoer::OppLuzerne(char aGrond) const { return OppGewasOp(Akkerbouw.Gewassen[2], aGrond, "OppLuzerne"); }
float TRekenInvoer::OppRodeKlaver(char aGrond) const { return OppGewasOp(Akkerbouw.Gewassen[3], aGrond, "OppKlaver"); }
float TRekenInvoer::OppPeulvrucht(char aGrond) const {
    return OppGewasOp(Akkerbouw.Gewassen[9], aGrond, "OppPeulvrucht");
}

// --- soil shares ----------------------------------------------------------------------------

float TRekenInvoer::GetPcBodemGras(std::uint8_t cat) const {
    // The category must be checked before it is used as an index in the arrays below.
    ControleerIndex("RekenInvoer.GetPcBodemGras", "bodemcategorie", cat, 1, 6);
    // Mean weighted by area: 10 ha of nature at 80 percent and 30 ha of production grassland at 40
    // percent give (800 + 1200) / 40 = 50.
    return static_cast<float>(VeiligDelen(
        static_cast<E>(OppNatuur()) * PcBodemNatuur[cat] + static_cast<E>(OppGraspr()) * PcBodemGraspr[cat], OppGras()));
}

float TRekenInvoer::GetPcBodemBouw(std::uint8_t cat) const {
    ControleerIndex("RekenInvoer.GetPcBodemBouw", "bodemcategorie", cat, 1, 6);
    return static_cast<float>(VeiligDelen(
        static_cast<E>(OppMais()) * PcBodemMais[cat] + static_cast<E>(OppAkker()) * PcBodemAkker[cat], OppBouw()));
}

float TRekenInvoer::GetPcBodemBedr(std::uint8_t cat) const {
    ControleerIndex("RekenInvoer.GetPcBodemBedr", "bodemcategorie", cat, 1, 6);
    // Weighs the results of the two getters above by area, so a change in either carries through
    // to the farm share.
    return static_cast<float>(VeiligDelen(
        static_cast<E>(OppGras()) * GetPcBodemGras(cat) + static_cast<E>(OppBouw()) * GetPcBodemBouw(cat), OppBedrijf()));
}

// --- organic and mineral soil ---------------------------------------------------------------

float TRekenInvoer::OppNatuurVeen() const { return Veen(Natuur(*this)); }
float TRekenInvoer::OppNatuurZKmoer() const { return Moer(Natuur(*this)); }
float TRekenInvoer::OppNatuurOrgan() const { return Organ(Natuur(*this)); }
float TRekenInvoer::OppNatuurOrganK() const { return Kust(Natuur(*this)); }
float TRekenInvoer::OppNatuurOrganH() const { return Hoog(Natuur(*this)); }
float TRekenInvoer::OppNatuurMiner() const { return Miner(Natuur(*this)); }
float TRekenInvoer::OppGrasprVeen() const { return Veen(Graspr(*this)); }
float TRekenInvoer::OppGrasprZKmoer() const { return Moer(Graspr(*this)); }
float TRekenInvoer::OppGrasprOrgan() const { return Organ(Graspr(*this)); }
float TRekenInvoer::OppGrasprOrganK() const { return Kust(Graspr(*this)); }
float TRekenInvoer::OppGrasprOrganH() const { return Hoog(Graspr(*this)); }
float TRekenInvoer::OppGrasprMiner() const { return Miner(Graspr(*this)); }
// The rotating share of the whole land use is taken to hold for its mineral part as well. Nature
// grassland has no such pair, because OppContinuG counts it as permanent.
float TRekenInvoer::OppGrasprMinerC() const { return MinerC(Graspr(*this), frWissel_Graspr()); }
float TRekenInvoer::OppGrasprMinerW() const { return MinerW(Graspr(*this), frWissel_Graspr()); }
float TRekenInvoer::OppMaisVeen() const { return Veen(Mais(*this)); }
float TRekenInvoer::OppMaisZKmoer() const { return Moer(Mais(*this)); }
float TRekenInvoer::OppMaisOrgan() const { return Organ(Mais(*this)); }
float TRekenInvoer::OppMaisOrganK() const { return Kust(Mais(*this)); }
float TRekenInvoer::OppMaisOrganH() const { return Hoog(Mais(*this)); }
float TRekenInvoer::OppMaisMiner() const { return Miner(Mais(*this)); }
float TRekenInvoer::OppMaisMinerC() const { return MinerC(Mais(*this), frWissel_Mais()); }
float TRekenInvoer::OppMaisMinerW() const { return MinerW(Mais(*this), frWissel_Mais()); }
float TRekenInvoer::OppAkkerVeen() const { return Veen(Akker(*this)); }
float TRekenInvoer::OppAkkerZKmoer() const { return Moer(Akker(*this)); }
float TRekenInvoer::OppAkkerOrgan() const { return Organ(Akker(*this)); }
float TRekenInvoer::OppAkkerOrganK() const { return Kust(Akker(*this)); }
float TRekenInvoer::OppAkkerOrganH() const { return Hoog(Akker(*this)); }
float TRekenInvoer::OppAkkerMiner() const { return Miner(Akker(*this)); }
float TRekenInvoer::OppAkkerMinerC() const { return MinerC(Akker(*this), frWissel_Akker()); }
float TRekenInvoer::OppAkkerMinerW() const { return MinerW(Akker(*this), frWissel_Akker()); }
// The grass, arable and farm totals start from areas already in two decimals. Rounding the sum
// again removes the binary residue of adding them.
float TRekenInvoer::OppGrasVeen() const { return RondOpTwee(static_cast<E>(OppNatuurVeen()) + OppGrasprVeen()); }
float TRekenInvoer::OppGrasZKmoer() const { return RondOpTwee(static_cast<E>(OppNatuurZKmoer()) + OppGrasprZKmoer()); }
float TRekenInvoer::OppGrasOrganK() const { return RondOpTwee(static_cast<E>(OppNatuurOrganK()) + OppGrasprOrganK()); }
float TRekenInvoer::OppGrasOrganH() const { return RondOpTwee(static_cast<E>(OppNatuurOrganH()) + OppGrasprOrganH()); }
float TRekenInvoer::OppGrasOrgan() const { return RondOpTwee(static_cast<E>(OppGrasZKmoer()) + OppGrasVeen()); }
float TRekenInvoer::OppGrasMiner() const { return RondOpTwee(static_cast<E>(OppGras()) - OppGrasOrgan()); }
float TRekenInvoer::OppBouwMiner() const { return RondOpTwee(static_cast<E>(OppMaisMiner()) + OppAkkerMiner()); }
float TRekenInvoer::OppBouwMinerC() const { return RondOpTwee(static_cast<E>(OppMaisMinerC()) + OppAkkerMinerC()); }
float TRekenInvoer::OppBouwMinerW() const { return RondOpTwee(static_cast<E>(OppMaisMinerW()) + OppAkkerMinerW()); }

// Narrowed to single without a rounding of its own; the parts already have two decimals, and
// OppBedrijfOrgan rounds after adding this.
float TRekenInvoer::OppBedrijfVeen() const {
    return Som({OppNatuurVeen(), OppGrasprVeen(), OppMaisVeen(), OppAkkerVeen()});
}

float TRekenInvoer::OppBedrijfZKmoer() const {
    return RondOpTwee(static_cast<E>(OppNatuurZKmoer()) + OppGrasprZKmoer() + OppMaisZKmoer() + OppAkkerZKmoer());
}

float TRekenInvoer::OppBedrijfOrgan() const { return RondOpTwee(static_cast<E>(OppBedrijfZKmoer()) + OppBedrijfVeen()); }
// Taken as the remainder of the farm area, not as the sum of the mineral areas per land use, so
// the two can differ slightly through rounding.
float TRekenInvoer::OppBedrijfMiner() const { return RondOpTwee(static_cast<E>(OppBedrijf()) - OppBedrijfOrgan()); }

namespace {
// The organic area of each land use times its coastal or high percentage, not rounded per use.
float BedrijfOrganDeel(const TRekenInvoer& ri, float RecBodemOrgan::*pc) {
    // Here pcHoog is read itself, while the getters per land use derive the high part as a
    // remainder. The coastal and high areas of the farm therefore match the organic total just as
    // far as the two percentages add up to 100.
    const E s = static_cast<E>(Organ(Natuur(ri))) * (ri.Organ_Natuur.*pc) / 100 +
                static_cast<E>(Organ(Graspr(ri))) * (ri.Organ_Graspr.*pc) / 100 +
                static_cast<E>(Organ(Mais(ri))) * (ri.Organ_Mais.*pc) / 100 +
                static_cast<E>(Organ(Akker(ri))) * (ri.Organ_Akker.*pc) / 100;
    return RondOpTwee(s);
}
}  // namespace

float TRekenInvoer::OppBedrijfOrganK() const { return BedrijfOrganDeel(*this, &RecBodemOrgan::pcKust); }
float TRekenInvoer::OppBedrijfOrganH() const { return BedrijfOrganDeel(*this, &RecBodemOrgan::pcHoog); }

// --- organic-soil fractions and the like ----------------------------------------------------

float TRekenInvoer::Organ_frKust() const {
    // Adds the rounded coastal areas per land use and does not use OppBedrijfOrganK, which rounds
    // once at the end. The two routes can differ by hundredths of a hectare.
    const E s = static_cast<E>(OppNatuurOrganK()) + OppGrasprOrganK() + OppMaisOrganK() + OppAkkerOrganK();
    return static_cast<float>(VeiligDelen(s, OppBedrijfOrgan()));
}

float TRekenInvoer::Organ_frHoog() const {
    const E s = static_cast<E>(OppNatuurOrganH()) + OppGrasprOrganH() + OppMaisOrganH() + OppAkkerOrganH();
    return static_cast<float>(VeiligDelen(s, OppBedrijfOrgan()));
}

namespace {
// The caller decides whether natuur and graspr are peat or peaty areas, and pc picks coastal or
// high. The divisor is all grassland, not the organic part: 10 ha at 50 percent and 5 ha at 100
// percent on 40 ha of grass give 10 / 40 = 0.25.
float FrGras(const TRekenInvoer& ri, float natuur, float graspr, float RecBodemOrgan::*pc) {
    return static_cast<float>(VeiligDelen(static_cast<E>(natuur) * (ri.Organ_Natuur.*pc) / 100 +
                                              static_cast<E>(graspr) * (ri.Organ_Graspr.*pc) / 100,
                                          ri.OppGras()));
}
float FrMais(const TRekenInvoer& ri, float mais, float RecBodemOrgan::*pc) {
    return static_cast<float>(VeiligDelen(static_cast<E>(mais) * (ri.Organ_Mais.*pc) / 100, ri.OppMais()));
}
}  // namespace

float TRekenInvoer::frVeenKust_Gras() const {
    return FrGras(*this, OppNatuurVeen(), OppGrasprVeen(), &RecBodemOrgan::pcKust);
}
float TRekenInvoer::frVeenHoog_Gras() const {
    return FrGras(*this, OppNatuurVeen(), OppGrasprVeen(), &RecBodemOrgan::pcHoog);
}
float TRekenInvoer::frMoerKust_Gras() const {
    return FrGras(*this, OppNatuurZKmoer(), OppGrasprZKmoer(), &RecBodemOrgan::pcKust);
}
float TRekenInvoer::frMoerHoog_Gras() const {
    return FrGras(*this, OppNatuurZKmoer(), OppGrasprZKmoer(), &RecBodemOrgan::pcHoog);
}
float TRekenInvoer::frVeenKust_Mais() const { return FrMais(*this, OppMaisVeen(), &RecBodemOrgan::pcKust); }
float TRekenInvoer::frVeenHoog_Mais() const { return FrMais(*this, OppMaisVeen(), &RecBodemOrgan::pcHoog); }
float TRekenInvoer::frMoerKust_Mais() const { return FrMais(*this, OppMaisZKmoer(), &RecBodemOrgan::pcKust); }
float TRekenInvoer::frMoerHoog_Mais() const { return FrMais(*this, OppMaisZKmoer(), &RecBodemOrgan::pcHoog); }

float TRekenInvoer::Organ_haCO2_Natuur() const { return OrganCO2(*this, Natuur(*this)); }
float TRekenInvoer::Organ_haCO2_Graspr() const { return OrganCO2(*this, Graspr(*this)); }
float TRekenInvoer::Organ_haCO2_Mais() const { return OrganCO2(*this, Mais(*this)); }
float TRekenInvoer::Organ_haCO2_Akker() const { return OrganCO2(*this, Akker(*this)); }

// Without the flag a value left in Nveenmin is ignored and 234 applies.
float TRekenInvoer::NVeenMin_ha() const { return Param_Veen.jnOpg ? Param_Veen.Nveenmin : 234.0f; }

float TRekenInvoer::GanzenSchadeHa_Natuur() const {
    return static_cast<float>(VeiligDelen(Ganzen_Natuur.Schade, Ganzen_Natuur.Opp));
}
float TRekenInvoer::GanzenSchadeHa_Graspr() const {
    return static_cast<float>(VeiligDelen(Ganzen_Graspr.Schade, Ganzen_Graspr.Opp));
}
float TRekenInvoer::GanzenSchadeHa_Gras() const {
    // Total damage over total area, not the mean of the two rates. Damage of 100 on 1 ha and 100
    // on 4 ha gives 200 / 5 = 40, where averaging the rates 100 and 25 would give 62.5.
    return static_cast<float>(VeiligDelen(static_cast<E>(Ganzen_Natuur.Schade) + Ganzen_Graspr.Schade,
                                          static_cast<E>(Ganzen_Natuur.Opp) + Ganzen_Graspr.Opp));
}

// --- crop rotation --------------------------------------------------------------------------

float TRekenInvoer::OppContinuG() const { return Som({OppNatuur(), Teeltw_Graspr.OppContinu}); }
float TRekenInvoer::OppContinuM() const { return Teeltw_Mais.OppContinu; }
float TRekenInvoer::OppContinuA() const { return Teeltw_Akker.OppContinu; }
float TRekenInvoer::OppWisselG() const { return Teeltw_Graspr.OppWissel; }
float TRekenInvoer::OppWisselM() const { return Teeltw_Mais.OppWissel; }
float TRekenInvoer::OppWisselA() const { return Teeltw_Akker.OppWissel; }
float TRekenInvoer::OppWisselB() const { return Som({OppWisselM(), OppWisselA()}); }
float TRekenInvoer::WisselB_Opp() const { return Som({Teeltw_Mais.OppWissel, Teeltw_Akker.OppWissel}); }

float TRekenInvoer::frWissel_Graspr() const {
    return static_cast<float>(VeiligDelen(Teeltw_Graspr.OppWissel, OppGraspr()));
}
float TRekenInvoer::frWissel_Mais() const { return static_cast<float>(VeiligDelen(Teeltw_Mais.OppWissel, OppMais())); }
float TRekenInvoer::frWissel_Akker() const {
    return static_cast<float>(VeiligDelen(Teeltw_Akker.OppWissel, OppAkker()));
}

// In these getters the letter after Wissel selects the record that supplies the phases and the
// letters after Duur the phase returned. Each call recomputes the full split.
float TRekenInvoer::WisselG_DuurG() const { return Duur(*this, Teeltw_Graspr).g; }
float TRekenInvoer::WisselG_DuurM() const { return Duur(*this, Teeltw_Graspr).m; }
float TRekenInvoer::WisselG_DuurA() const { return Duur(*this, Teeltw_Graspr).a; }
float TRekenInvoer::WisselG_DuurGMA() const { return Duur(*this, Teeltw_Graspr).gma; }
float TRekenInvoer::WisselM_DuurG() const { return Duur(*this, Teeltw_Mais).g; }
float TRekenInvoer::WisselM_DuurM() const { return Duur(*this, Teeltw_Mais).m; }
float TRekenInvoer::WisselM_DuurA() const { return Duur(*this, Teeltw_Mais).a; }
float TRekenInvoer::WisselM_DuurGMA() const { return Duur(*this, Teeltw_Mais).gma; }
float TRekenInvoer::WisselA_DuurG() const { return Duur(*this, Teeltw_Akker).g; }
float TRekenInvoer::WisselA_DuurM() const { return Duur(*this, Teeltw_Akker).m; }
float TRekenInvoer::WisselA_DuurA() const { return Duur(*this, Teeltw_Akker).a; }
float TRekenInvoer::WisselA_DuurGMA() const { return Duur(*this, Teeltw_Akker).gma; }

bool TRekenInvoer::jnWissel_ZonPercTool() const {
    // Rotation exists when at least a hectare of grassland and of arable land is not permanent.
    const E a = RondOpTwee(OppGras());
    // All four areas are rounded before the comparisons, so that a binary residue cannot push an
    // area of exactly one hectare below the limit.
    const E b = RondOpTwee(OppBouw());
    const E c = RondOpTwee(static_cast<E>(OppBlijGras) + OppRvoNatuur);
    const E d = RondOpTwee(OppContinuB);
    if (a < 1 || b < 1) return false;
    // Both sides must pass. Grassland of 40 ha with 35 permanent leaves 5, but 10 ha of maize and
    // arable land with 9.5 permanent leaves 0.5, so there is no rotation.
    return a - c >= 1 && b - d >= 1;
}

bool TRekenInvoer::jnWisselC_ZonPercTool() const {
    // Rotation only counts on mineral soil.
    bool r = jnWissel_ZonPercTool();
    // A land use without rotating area is not tested. One that does rotate but lies wholly on
    // organic soil makes the answer false for the farm as a whole, not just for itself.
    if (r && OppWisselG() > 0) r = OppGrasMiner() > 0;
    if (r && OppWisselM() > 0) r = OppMaisMiner() > 0;
    if (r && OppWisselA() > 0) r = OppAkkerMiner() > 0;
    return r;
}

bool TRekenInvoer::jnWissel_Graspr() const {
    // Without the flag the three land uses share one answer, derived from the farm's areas. With
    // it, each is judged by its own rotating area and phases.
    if (!Perc_Vruchtw) return jnWisselC_ZonPercTool();
    // Grass needs maize or arable land to rotate with. The two methods below ask for production
    // grassland instead, so nature alone is not enough there.
    return Teeltw_Graspr.OppWissel > 0 && WisselG_DuurGMA() > 0 && OppBouw() > 0;
}

bool TRekenInvoer::jnWissel_Mais() const {
    if (!Perc_Vruchtw) return jnWisselC_ZonPercTool();
    return Teeltw_Mais.OppWissel > 0 && WisselM_DuurGMA() > 0 && OppGraspr() > 0;
}

bool TRekenInvoer::jnWissel_Akker() const {
    if (!Perc_Vruchtw) return jnWisselC_ZonPercTool();
    return Teeltw_Akker.OppWissel > 0 && WisselA_DuurGMA() > 0 && OppGraspr() > 0;
}

float TRekenInvoer::DuurWisB_ZonPercTool() const {
    const E wisselB = OppWisselB();
    // Rotating arable land that is not in the part given by OppWisselB1.
    const E rest = static_cast<E>(OppBouw()) - OppContinuB - OppWisselB1;
    E jaren;
    // Normally the duration is the rotating area over OppWisselB1: 12 ha with 3 ha gives 4 years.
    // Below a tenth that ratio would run past the limit, so a weighted mean of 0.5 and 2.5 is
    // doubled instead: 20 ha with 1 ha and a rest of 19 gives (0.5 + 47.5) / 20 * 2 = 4.8. With no
    // rotating area the quotient is zero and the limit makes it 1.
    if (VeiligDelen(OppWisselB1, wisselB) < 0.1L)
        jaren = VeiligDelen(0.5L * OppWisselB1 + 2.5L * rest, wisselB) * 2;
    else
        jaren = VeiligDelen(wisselB, OppWisselB1);
    return JarenBegrensd(jaren);
}

float TRekenInvoer::DuurWisG_ZonPercTool() const {
    // Scales the arable duration by the ratio of rotating grass to rotating maize and arable land:
    // 18 ha against 12 ha at 4 years gives 6. The arable duration is already limited, and the
    // product is limited again.
    return JarenBegrensd(
        VeiligDelen(Teeltw_Graspr.OppWissel, static_cast<E>(Teeltw_Mais.OppWissel) + Teeltw_Akker.OppWissel) *
        DuurWisB_ZonPercTool());
}

// --- grassland renewal ----------------------------------------------------------------------

float TRekenInvoer::OppScheurenGG() const {
    // Sown grassland on peat is overseeded, not ploughed.
    return RondOpTwee((1 - static_cast<E>(GetPcBodemGras(1)) / 100) * (static_cast<E>(PcScheurenZaaigras()) * OppZaaiGras / 100));
}

// The remainder of the sown grass, so ploughed and overseeded add up to OppZaaiGras. With 10 ha
// sown, 20 percent peat and a ploughing percentage of 50, 0.8 * 5 = 4 ha is ploughed and 6 ha
// overseeded.
float TRekenInvoer::OppDoorzaaiGG() const { return Som({OppZaaiGras, -static_cast<E>(OppScheurenGG())}); }
// Capped, since the sown area could otherwise exceed the production grassland it belongs to.
float TRekenInvoer::OppJr1Graspr() const { return std::min(OppScheurenGG(), OppGraspr()); }

float TRekenInvoer::OppOudGraspr() const {
    if (Perc_Vruchtw) return Teeltw_Graspr.OppContinu;
    // OppBlijGras and OppRvoNatuur together include nature, which is taken off to leave production
    // grassland. With 20 and 5 ha, 4 ha in its first year and 5 ha of nature, 16 ha remain; the
    // floor of zero covers inconsistent areas.
    return static_cast<float>(
        std::max(static_cast<E>(OppBlijGras) + OppRvoNatuur - OppJr1Graspr() - OppNatuur(), 0.0L));
}

float TRekenInvoer::OppTijdGraspr() const {
    // What first-year and old grassland leave: 30 - 4 - 16 = 10 ha in the same example.
    return static_cast<float>(std::max(static_cast<E>(OppGraspr()) - OppJr1Graspr() - OppOudGraspr(), 0.0L));
}

// --- catch crops ----------------------------------------------------------------------------

float TRekenInvoer::OppVangMais() const { return Som({Volggewas.Maisland.Opp.VangNiet, Volggewas.Maisland.Opp.VangWel}); }
float TRekenInvoer::OppVangAkker() const {
    return Som({Volggewas.Akkerland.Opp.VangNiet, Volggewas.Akkerland.Opp.VangWel});
}
float TRekenInvoer::OppVangContinuM() const {
    // Where the catch crops stand is not known per rotation type, so they are spread by area. Of
    // 20 ha of maize with 15 permanent and 5 rotating, 8 ha of catch crop gives 6 and 2;
    // OppContinuM_vang0 then holds the other 9 ha.
    return static_cast<float>(VeiligDelen(OppContinuM(), OppMais()) * OppVangMais());
}
float TRekenInvoer::OppVangWisselM() const {
    return static_cast<float>(VeiligDelen(OppWisselM(), OppMais()) * OppVangMais());
}
float TRekenInvoer::OppVangContinuA() const {
    return static_cast<float>(VeiligDelen(OppContinuA(), OppAkker()) * OppVangAkker());
}
float TRekenInvoer::OppVangWisselA() const {
    return static_cast<float>(VeiligDelen(OppWisselA(), OppAkker()) * OppVangAkker());
}
float TRekenInvoer::OppVangWissel() const { return Som({OppVangWisselM(), OppVangWisselA()}); }
float TRekenInvoer::OppVangWisselB() const { return OppVangWissel(); }
float TRekenInvoer::OppVangContinu() const { return Som({OppVangContinuM(), OppVangContinuA()}); }
bool TRekenInvoer::jnVangWissel() const { return OppVangWissel() > 0; }
bool TRekenInvoer::jnVangContinu() const { return OppVangContinu() > 0; }
float TRekenInvoer::OppContinuM_vang1() const { return OppVangContinuM(); }
float TRekenInvoer::OppContinuM_vang0() const { return Som({OppContinuM(), -static_cast<E>(OppContinuM_vang1())}); }
float TRekenInvoer::OppWisselM_vang1() const { return OppVangWisselM(); }
float TRekenInvoer::OppWisselM_vang0() const { return Som({OppWisselM(), -static_cast<E>(OppWisselM_vang1())}); }
float TRekenInvoer::OppContinuA_vang1() const { return OppVangContinuA(); }
float TRekenInvoer::OppContinuA_vang0() const { return Som({OppContinuA(), -static_cast<E>(OppContinuA_vang1())}); }
float TRekenInvoer::OppWisselA_vang1() const { return OppVangWisselA(); }
float TRekenInvoer::OppWisselA_vang0() const { return Som({OppWisselA(), -static_cast<E>(OppWisselA_vang1())}); }

float TRekenInvoer::OppAkker_Grp(std::int32_t grp) const {
    // Handled before the norm store is asked for, so group 0 also works when none is set.
    if (grp == 0) return OppAkkerGewasA();
    if (grp > 3) throw EFout("OppAkker_Grp:onbekende vanggewasgroep: " + IntNaarTekst(grp));
    const TNormen& normen = Normen("RekenInvoer.OppAkker_Grp");
    E s = 0;
    for (int c = 1; c <= kGewassen; ++c)
        if (AkkerNorm(normen, c).Gewas_GrpVang == grp) s += Akkerbouw.Gewassen[c].Opp_Akker;
    return static_cast<float>(s);
}

float TRekenInvoer::OppVangA_Spec(std::int32_t cat) const {
    const E vang = OppVangAkker();
    // Without catch crops the method stops here, before the crop number is checked and before a
    // norm store is needed.
    if (vang <= 0) return 0;
    if (cat < 1 || cat > kGewassen) throw EFout("OppVangA_Spec: onbekende akkerbouwgroep: " + IntNaarTekst(cat));
    // The catch crops go to group 1 first, what is left to group 2, then to group 3.
    const Arr<E, 1, 3> groep{{OppAkker_Grp(1), OppAkker_Grp(2), OppAkker_Grp(3)}};
    Arr<E, 1, 3> toegewezen{};
    E rest = vang;
    for (int g = 1; g <= 3; ++g) {
        // Each group takes what is left, up to its own area: 12 ha over groups of 10, 5 and 8 ha
        // becomes 10, 2 and 0. Area beyond the three groups together is not assigned to a crop.
        toegewezen[g] = std::min(rest, groep[g]);
        rest -= toegewezen[g];
    }
    const std::int32_t g = AkkerNorm(Normen("RekenInvoer.OppVangA_Spec"), cat).Gewas_GrpVang;
    // A crop outside the three groups gets no catch crop; the test also guards the index into the
    // arrays below.
    if (g < 1 || g > 3) return 0;
    // Within a group the crops share by area: in the example a 3 ha crop of group 2 gets 2 / 5 * 3
    // = 1.20 ha.
    return RondOpTwee(VeiligDelen(toegewezen[g], groep[g]) * Akkerbouw.Gewassen[cat].Opp_Akker);
}

float TRekenInvoer::OppVangA_Grp(std::int32_t grp) const {
    if (OppVangAkker() <= 0) return 0;
    const TNormen& normen = Normen("RekenInvoer.OppVangA_Grp");
    // Adds the rounded areas per crop, so the sum can differ by hundredths from the area assigned
    // to the group.
    E s = 0;
    for (int c = 1; c <= kGewassen; ++c)
        if (AkkerNorm(normen, c).Gewas_GrpVang == grp) s += OppVangA_Spec(c);
    return static_cast<float>(s);
}

float TRekenInvoer::PcVerliesAkkVolgG() const {
    return PcVerliesAkkVolg(*this, Normen("RekenInvoer.PcVerliesAkkVolgG"), &RecAkkerbouwGewas::Opp_Gras);
}

float TRekenInvoer::PcVerliesAkkVolgM() const {
    return PcVerliesAkkVolg(*this, Normen("RekenInvoer.PcVerliesAkkVolgM"), &RecAkkerbouwGewas::Opp_Mais);
}

// --- arable fertilising and harvest ---------------------------------------------------------

bool TRekenInvoer::IsBemestAkkerKm1(std::int32_t aCat) const {
    // The limit is tested first, so a crop number above the last gives false without reaching
    // Toediening.
    return aCat <= kGewassen && Km.Toediening(grond_a, aCat, km_stik) > 0;
}
bool TRekenInvoer::IsBemestAkkerKm2(std::int32_t aCat) const {
    return aCat <= kGewassen && Km.Toediening(grond_a, aCat, km_fosf) > 0;
}
// Catch and follow crops are each fertilised as a whole, so they pass 0 where the arable crops
// pass their number.
bool TRekenInvoer::IsBemestAkkerVangKm1() const { return Km.Toediening(grond_a_va, 0, km_stik) > 0; }
bool TRekenInvoer::IsBemestAkkerVangKm2() const { return Km.Toediening(grond_a_va, 0, km_fosf) > 0; }
bool TRekenInvoer::IsBemestAkkerVolgKm1() const { return Km.Toediening(grond_a_vo, 0, km_stik) > 0; }
bool TRekenInvoer::IsBemestAkkerVolgKm2() const { return Km.Toediening(grond_a_vo, 0, km_fosf) > 0; }

float TRekenInvoer::OppAkkerStrooi() const {
    // One spreading of N and one of P fertiliser each count once.
    auto keer = [](bool a, bool b) { return static_cast<E>(a) + static_cast<E>(b); };
    // Counts hectares spread, not hectares of land: a 10 ha crop given both N and P adds 20, so
    // the total can exceed the arable area.
    E s = 0;
    for (int c = 1; c <= kGewassen; ++c)
        s += static_cast<E>(Akkerbouw.Gewassen[c].Opp_Akker) * keer(IsBemestAkkerKm1(c), IsBemestAkkerKm2(c));
    const RecVolgAreaal& a = Volggewas.Akkerland.Opp;
    s += (static_cast<E>(a.VangNiet) + a.VangWel) * keer(IsBemestAkkerVangKm1(), IsBemestAkkerVangKm2());
    s += (static_cast<E>(a.TeeltGras) + a.TeeltMais) * keer(IsBemestAkkerVolgKm1(), IsBemestAkkerVolgKm2());
    return static_cast<float>(s);
}

bool TRekenInvoer::IsGeoogstAkkerHP(std::int32_t aCat) const {
    // A number above the last crop means not harvested, while one below 1 goes on to the index
    // check.
    if (aCat > kGewassen) return false;
    ControleerIndex("RekenInvoer.IsGeoogstAkkerHP", "gewas", aCat, 1, kGewassen);
    return Oogst(Akkerbouw.Gewassen[aCat].HpHoev) > 0;
}

bool TRekenInvoer::IsGeoogstAkkerBP(std::int32_t aCat) const {
    static constexpr std::string_view plaats = "RekenInvoer.IsGeoogstAkkerBP";
    if (aCat > kGewassen) return false;
    ControleerIndex(plaats, "gewas", aCat, 1, kGewassen);
    // The norm decides whether the crop has this second harvest at all. Amounts left in BpHoev for
    // a crop without it are ignored here.
    if (!AkkerNorm(Normen(plaats), aCat).Gewas_MetBP) return false;
    return Oogst(Akkerbouw.Gewassen[aCat].BpHoev) > 0;
}

float TRekenInvoer::OppAkkerOogstGewas() const {
    return OppAkkerOogst(*this, Normen("RekenInvoer.OppAkkerOogstGewas"), oogst_alle);
}
float TRekenInvoer::OppAkkerOogstMais() const {
    return OppAkkerOogst(*this, Normen("RekenInvoer.OppAkkerOogstMais"), oogst_mais);
}
float TRekenInvoer::OppAkkerOogstDors() const {
    return OppAkkerOogst(*this, Normen("RekenInvoer.OppAkkerOogstDors"), oogst_dors);
}
float TRekenInvoer::OppAkkerOogstRooi() const {
    return OppAkkerOogst(*this, Normen("RekenInvoer.OppAkkerOogstRooi"), oogst_rooi);
}
float TRekenInvoer::OppAkkerOogstOve() const {
    // The harvested crops that belong to none of the three kinds. The sums are narrowed
    // separately, so the floor keeps a small residue from going negative.
    return static_cast<float>(std::max(static_cast<E>(OppAkkerOogstGewas()) - OppAkkerOogstMais() -
                                           OppAkkerOogstDors() - OppAkkerOogstRooi(),
                                       0.0L));
}

// --- manure-treated areas and the slurry additive -------------------------------------------

// Treated area at 20 t/ha on grassland and 44 t/ha on maize; on arable land the crops that
// received dairy slurry or digestate.
float TRekenInvoer::OppGewasG_DmGraasDigest() const { return static_cast<float>(MestTon(*this).g / 20); }
float TRekenInvoer::OppGewasM_DmGraasDigest() const { return static_cast<float>(MestTon(*this).m / 44); }

float TRekenInvoer::OppGewasA_DmGraasDigest() const {
    // Works from the manure recorded per crop, not from the tonnes in MestTon, and counts a crop's
    // whole arable area as soon as it received some of either kind.
    E s = 0;
    for (int c = 1; c <= kGewassen; ++c)
        if (static_cast<E>(OmToedAkker[c][om_dmgraas]) + OmToedAkker[c][om_digest] > 0)
            s += Akkerbouw.Gewassen[c].Opp_Akker;
    return static_cast<float>(s);
}

float TRekenInvoer::VizuraVerbruik_ltr() const {
    // Use is what the stocks and the supply leave. An end stock larger than that gives zero
    // instead of negative litres.
    return static_cast<float>(std::max(static_cast<E>(VizuraVrdBegin) + VizuraAanvoer - VizuraVrdEind, 0.0L));
}

float TRekenInvoer::VizuraVerbruikM_ltr() const {
    const TMestTon t = MestTon(*this);
    // Maize gets its share of the litres by tonnes, up to the dose for its treated area. With 300,
    // 88 and 12 t on grass, maize and arable and 100 litres used, the share is 22 litres, but 88 /
    // 44 = 2 ha can take just 5.
    return static_cast<float>(std::min(VeiligDelen(t.m, t.g + t.m + t.a) * VizuraVerbruik_ltr(),
                                       kLiterPerHa * OppGewasM_DmGraasDigest()));
}

float TRekenInvoer::VizuraVerbruikA_ltr() const {
    const TMestTon t = MestTon(*this);
    // The same rule with the arable share and area: 12 of 400 t gives 3 litres, below the 25 that
    // 10 treated hectares could take.
    return static_cast<float>(std::min(VeiligDelen(t.a, t.g + t.m + t.a) * VizuraVerbruik_ltr(),
                                       kLiterPerHa * OppGewasA_DmGraasDigest()));
}

float TRekenInvoer::VizuraVerbruikG_ltr() const {
    // Grass receives what maize and arable leave, 100 - 5 - 3 = 92 litres in the example, so
    // litres cut off by their limits move here. No limit applies to the litres themselves;
    // VizuraOpp limits the area they cover.
    return static_cast<float>(
        std::max(static_cast<E>(VizuraVerbruik_ltr()) - VizuraVerbruikM_ltr() - VizuraVerbruikA_ltr(), 0.0L));
}

float TRekenInvoer::VizuraVerbruikG_opp() const { return VizuraOpp(VizuraVerbruikG_ltr(), OppGewasG_DmGraasDigest()); }
float TRekenInvoer::VizuraVerbruikM_opp() const { return VizuraOpp(VizuraVerbruikM_ltr(), OppGewasM_DmGraasDigest()); }
float TRekenInvoer::VizuraVerbruikA_opp() const { return VizuraOpp(VizuraVerbruikA_ltr(), OppGewasA_DmGraasDigest()); }

float TRekenInvoer::VizuraPcReductieG() const {
    // In the same example grass has 300 / 20 = 15 treated hectares, which 92 litres cover fully,
    // so the reduction is 50 percent. The 3 litres on arable land cover 1.2 of 10 ha and give 6
    // percent.
    return VizuraReductie(VizuraVerbruikG_ltr(), OppGewasG_DmGraasDigest());
}
float TRekenInvoer::VizuraPcReductieM() const {
    return VizuraReductie(VizuraVerbruikM_ltr(), OppGewasM_DmGraasDigest());
}
float TRekenInvoer::VizuraPcReductieA() const {
    return VizuraReductie(VizuraVerbruikA_ltr(), OppGewasA_DmGraasDigest());
}

}  // namespace tolvane
