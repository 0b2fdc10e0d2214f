/*
 * Works out the soil's nitrogen balance per hectare on demand, from the input, the norms and the
 * sibling modules. The kept getters go through Onthoud, which returns a stored figure or calls the
 * matching Vers method; those methods ask the getters again, so the parts of a sum are stored as
 * well. Supply less removal gives the surplus, a share of that leaches, and leaching over the
 * precipitation surplus gives the nitrate concentration. Storing starts with UitkomstenVast(true)
 * and stops when the context changes, because a figure holds only while the sibling results behind
 * it stand.
 */
#include "calc/nitrogen/ben_internal.h"

#include <string>

#include "calc/ammonia/bea.h"
#include "calc/greenhouse/bec.h"
#include "calc/phosphate/bep.h"
#include "calc/driver/driver.h"
#include "calc/manure/mst.h"
#include "calc/driver/publish.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "model/numbers.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

constexpr char kLandenBen[] = {'G', 'M', 'A'};

// The explicit string is needed: adding two chars would give an integer, not text.
std::string Paar(char l, char t) { return std::string(1, l) + t; }

}  // namespace

TReken_BEN::TReken_BEN(TReken& reken)
    : TRekenModule(reken, "Reken_BEN"), geheugen_(std::make_unique<TBENGeheugen>()) {}

// Defined here because the header only declares TBENGeheugen, and unique_ptr needs the complete
// type to delete it.
TReken_BEN::~TReken_BEN() = default;

void TReken_BEN::SetRekenObject(TRekenContext& ctx) {
    TRekenModule::SetRekenObject(ctx);
    v_ = TBENVelden{};
    // Figures kept for the previous context must not answer questions about the new one.
    ContextGewisseld();
}

void TReken_BEN::ContextGewisseld() { UitkomstenVast(false); }

// Storing needs both the caller's word that the results stand and Bewaart(bw_bodem). The tables
// are emptied whichever way the switch goes, so switching on never revives figures from an earlier
// pass.
void TReken_BEN::UitkomstenVast(bool vast) {
    geheugen_->Aan = vast && Bewaart(bw_bodem);
    geheugen_->Wis();
}

// Empties the tables without visiting their cells: a cell counts only while its Nr equals the
// table's Gen. With Gen going from 7 to 8, all cells stamped 7 are stale at once.
void TBENGeheugen::Wis() {
    for (TTabel& t : Tabel) {
        t.Gezet = false;
        // After a full round of generations an old figure could pass for a new one.
        if (++t.Gen == 0) t = TTabel{};
    }
}

// Finds the table that belongs to the present input. There are two, so that a temporary change of
// the input and its undoing cost nothing: with table 0 in use, the changed input takes table 1,
// and once it is restored table 0 matches again with its figures intact. A third state overwrites
// the table not used last.
int TBENGeheugen::TabelVoor(const TRekenInvoer& in) {
    if (Tabel[Nu].Gezet && Tabel[Nu].Stand.Zelfde(in)) return Nu;
    const int ander = 1 - Nu;
    TTabel& t = Tabel[ander];
    if (!t.Gezet || !t.Stand.Zelfde(in)) {
        // The old figures must go stale before the table takes the new input state; if the state
        // already matched, they stay valid and this is skipped.
        if (++t.Gen == 0) t = TTabel{};
        t.Stand.Neem(in);
        t.Gezet = true;
    }
    Nu = ander;
    return Nu;
}

// Looks up the cell, and calls bereken when storing is off, when there is no cell or when the cell
// is stale. Exceptions from bereken pass through and leave nothing stored.
template <class P, class F>
float TReken_BEN::Onthoud(const P& plek, const F& bereken) const {
    if (!geheugen_->Aan) return bereken();
    const int tabel = geheugen_->TabelVoor(Invoer());
    TBENGeheugen::TTabel& t = geheugen_->Tabel[tabel];
    TBENGeheugen::TWaarde* w = plek(t);
    if (!w) return bereken();
    // Remembered because bereken can come back into this method with another input and so claim
    // this table for it.
    const std::uint32_t gen = t.Gen;
    // Validity hangs on the stamp and not on the value, so a stored 0 is a normal answer.
    if (w->Nr == gen) return w->W;
    const float r = bereken();
    // A figure worked out while the temporary input changed and came back is not kept.
    if (t.Gen == gen && geheugen_->Nu == tabel) *w = {r, gen};
    return r;
}

namespace {

// Places in the tables: land G, M, A, then B and T; rotation C, W, T; -1 for any other.
int LandPlek(char l) {
    switch (l) {
        case 'G': return 0;
        case 'M': return 1;
        case 'A': return 2;
        case 'B': return 3;
        case 'T': return 4;
        default: return -1;
    }
}

int TeeltPlek(char t) { return t == 'C' ? 0 : t == 'W' ? 1 : t == 'T' ? 2 : -1; }

// A land and rotation pair, or both 'T': the pairs the supply and removal getters answer.
template <class E, std::size_t nLand, std::size_t nTeelt, std::size_t nSoort>
TBENGeheugen::TWaarde* PaarPlek(TBENGeheugen::TWaarde (&tabel)[nLand][nTeelt][nSoort], char l, char t, E soort) {
    const int L = LandPlek(l), T = TeeltPlek(t);
    const bool paar = L >= 0 && L <= 2 && T >= 0 && T <= 1;
    // Other combinations get no cell, so the Vers method runs on them and raises its own error
    // instead of the table being read out of range.
    if (!(paar || (l == 'T' && t == 'T')) || static_cast<std::size_t>(soort) >= nSoort) return nullptr;
    // Land 'T' has place 4 in LandPlek but row 3 here, since 'B' has no row in these tables. ('M',
    // 'W') lands in [1][1], ('T', 'T') in [3][2].
    return &tabel[L == 4 ? 3 : L][T][static_cast<std::size_t>(soort)];
}

// A land G, M, A or T of the soil gases.
int GasLandPlek(char l) {
    const int L = LandPlek(l);
    // 'B' has no soil gas figure, so it drops out and 'T' moves from place 4 to 3.
    return L < 0 || L == 3 ? -1 : L == 4 ? 3 : L;
}

template <class E, std::size_t n>
TBENGeheugen::TWaarde* SoortPlek(TBENGeheugen::TWaarde (&tabel)[n], E soort) {
    // The cast turns a negative value into a very large one, so this one comparison guards both
    // ends.
    return static_cast<std::size_t>(soort) < n ? &tabel[static_cast<std::size_t>(soort)] : nullptr;
}

using TBENTabel = TBENGeheugen::TTabel;

}  // namespace

float TReken_BEN::Aanvoer(char aGrond, char aTeeltw, Taanvoer aAan) const {
    return Onthoud([&](TBENTabel& t) { return PaarPlek(t.Aanvoer, aGrond, aTeeltw, aAan); },
                   [&] { return AanvoerVers(aGrond, aTeeltw, aAan); });
}

float TReken_BEN::Afvoer(char aGrond, char aTeeltw, Tafvoer aAfv) const {
    return Onthoud([&](TBENTabel& t) { return PaarPlek(t.Afvoer, aGrond, aTeeltw, aAfv); },
                   [&] { return AfvoerVers(aGrond, aTeeltw, aAfv); });
}

float TReken_BEN::OverschotBodem(char aGrond, char aTeeltw) const {
    const int L = LandPlek(aGrond), T = TeeltPlek(aTeeltw);
    // Groups such as ('B', 'T') and ('G', 'T') have a cell here too, because OverschotBodemVers
    // answers them as well as the single pairs.
    return Onthoud([&](TBENTabel& t) { return L < 0 || T < 0 ? nullptr : &t.Overschot[L][T]; },
                   [&] { return OverschotBodemVers(aGrond, aTeeltw); });
}

float TReken_BEN::Uitspoeling_N(char aGrond) const {
    const int L = LandPlek(aGrond);
    return Onthoud([&](TBENTabel& t) { return L < 0 ? nullptr : &t.Uitspoeling[L]; },
                   [&] { return Uitspoeling_NVers(aGrond); });
}

float TReken_BEN::N2O_Bodem_Gewas(char aGrond, Tn2obod aN2Oem) const {
    const int L = GasLandPlek(aGrond);
    return Onthoud([&](TBENTabel& t) { return L < 0 ? nullptr : SoortPlek(t.N2O[L], aN2Oem); },
                   [&] { return N2O_Bodem_GewasVers(aGrond, aN2Oem); });
}

float TReken_BEN::NOX_Bodem_Gewas(char aGrond, Tnoxbod aNOXem) const {
    const int L = GasLandPlek(aGrond);
    return Onthoud([&](TBENTabel& t) { return L < 0 ? nullptr : SoortPlek(t.NOX[L], aNOXem); },
                   [&] { return NOX_Bodem_GewasVers(aGrond, aNOXem); });
}

float TReken_BEN::N2O_Stal(Tn2omop aN2Oem) const {
    return Onthoud([&](TBENTabel& t) { return SoortPlek(t.N2OStal, aN2Oem); }, [&] { return N2O_StalVers(aN2Oem); });
}

float TReken_BEN::NOXN2_Stal(Tnoxmop aNOXem) const {
    return Onthoud([&](TBENTabel& t) { return SoortPlek(t.NOXN2Stal, aNOXem); },
                   [&] { return NOXN2_StalVers(aNOXem); });
}

void TReken_BEN::BerekenModule() {}

float TReken_BEN::BalansKlaverN() const { return Reken().MinBalansAan("N", "KLV"); }
float TReken_BEN::BecBalansMiner(char aGrond) const {
    const TBECVelden& c = Reken().BEC().Velden();
    // Any letter other than 'G' and 'M' reads the arable record; VoorraadMutatie passes just the
    // three lands.
    return aGrond == 'G' ? c.FResC_Miner_Gras.Balans : aGrond == 'M' ? c.FResC_Miner_Mais.Balans : c.FResC_Miner_Akker.Balans;
}
float TReken_BEN::BecBodParam4(char aGrond) const {
    const TBECVelden& c = Reken().BEC().Velden();
    return aGrond == 'G'   ? c.FResC_Miner_Gras.BodParam[4]
           : aGrond == 'M' ? c.FResC_Miner_Mais.BodParam[4]
                           : c.FResC_Miner_Akker.BodParam[4];
}

namespace {

// The area of one land and rotation pair; 'B' is maize and arable land in rotation.
extended OppPaar(const TRekenInvoer& in, char l, char t) {
    // Nothing is checked here: any rotation but 'C' counts as 'W' and any land but 'G' and 'M' as
    // arable. Callers must pass a valid pair.
    if (t == 'C') return l == 'G' ? in.OppContinuG() : l == 'M' ? in.OppContinuM() : in.OppContinuA();
    return l == 'G' ? in.OppWisselG() : l == 'M' ? in.OppWisselM() : in.OppWisselA();
}

extended OppLand(const TRekenInvoer& in, char l) {
    return l == 'G' ? in.OppGras() : l == 'M' ? in.OppMais() : in.OppAkker();
}

bool IsPaar(char l, char t) { return (l == 'G' || l == 'M' || l == 'A') && (t == 'C' || t == 'W'); }

// The farm's figure: the figure of every land and rotation pair weighted by its area.
template <class F>
single GewogenOverParen(const TRekenInvoer& in, F&& perPaar) {
    // Sums figure times area and divides by the total area: 10 ha at 200 and 30 ha at 100 give
    // 5000 / 40 = 125. The sums run in extended and are rounded to single once, at the end.
    extended s = 0, o = 0;
    for (char t : {'C', 'W'})
        for (char l : kLandenBen) {
            const extended a = OppPaar(in, l, t);
            s += a * perPaar(l, t), o += a;
        }
    return static_cast<single>(VeiligDelen(s, o));
}

}  // namespace

// A percentage, so callers divide by 100. Land other than 'G' and 'M' reads the arable shares,
// which is why the group letters are split up before this is called.
float TReken_BEN::PcBodem(char aGrond, int cat) const {
    const TRekenInvoer& in = Invoer();
    if (aGrond == 'G') return in.GetPcBodemGras(static_cast<std::uint8_t>(cat));
    return aGrond == 'M' ? in.PcBodemMais[cat] : in.PcBodemAkker[cat];
}

float TReken_BEN::AanvoerVers(char aGrond, char aTeeltw, Taanvoer aAan) const {
    const TRekenInvoer& in = Invoer();
    if (aGrond == 'T' && aTeeltw == 'T')
        return GewogenOverParen(in, [&](char l, char t) { return Aanvoer(l, t, aAan); });
    if (!IsPaar(aGrond, aTeeltw)) throw EFout("Reken_BEN - Aanvoer: Onbekende grondcat: " + Paar(aGrond, aTeeltw));
    // Comes after the check of the letters, so a wrong pair raises even without area. A pair
    // without area supplies nothing, not even the fixed 30 below.
    if (OppPaar(in, aGrond, aTeeltw) == 0) return 0;
    const char l = aGrond;
    const TReken_MST& mst = Reken().MST();
    // Fertilisation per hectare of the land use, the same for both rotations. Grassland blends its
    // two parts: 30 ha productive at 250 and 10 ha nature at 50 give 8000 / 40 = 200.
    const auto bemest = [&](Tbemesten b) -> extended {
        switch (l) {
            case 'G':
                return VeiligDelen(extended{in.OppGraspr()} * mst.GetBemestGrasprHa("N", b) +
                                       extended{in.OppNatuur()} * mst.GetBemestNatuurHa("N", b),
                                   in.OppGras());
            case 'M': return mst.GetBemestMaisHa("N", b);
            default: return mst.GetBemestAkkerHa("N", b);
        }
    };
    const char* gso = l == 'G' ? "GR" : l == 'M' ? "SM" : "OV";
    extended r = 0;
    switch (aAan) {
        case aan_totaal:
            // Relies on the order of the enum: a supply category counts in the total only if it
            // lies between these two, and aan_totaal itself must stay outside them or the call
            // would never end. Going through Aanvoer lets the parts be stored too.
            for (int i = aan_nminvj; i <= aan_minveen; ++i) r += Aanvoer(aGrond, aTeeltw, static_cast<Taanvoer>(i));
            break;
        // AfvoerVers takes off the same 30, so this item cancels out in the surplus; change both
        // together.
        case aan_nminvj: r = 30; break;
        case aan_wmest: r = l == 'G' ? bemest(bem_wm) : 0; break;
        case aan_omest: r = bemest(bem_om); break;
        case aan_kmest: r = bemest(bem_km); break;
        // The balance gives clover nitrogen per hectare of the farm, so it is turned into kg first
        // and then spread over the grassland: 5 per ha on 50 ha is 250 kg, or 6.25 per ha on 40 ha
        // of grass.
        case aan_klaver: r = l == 'G' ? VeiligDelen(extended{in.OppBedrijf()} * BalansKlaverN(), in.OppGras()) : 0; break;
        case aan_vlbl: {
            // Lucerne and red clover count for 300 kg per ha on arable land and 75 on grassland
            // and maize land. On grassland, 2 ha of lucerne and 1 ha of pulses make 150 + 100 =
            // 250 kg, which is then spread over all the grassland.
            const extended vl = l == 'A' ? 300 : 300.0L / 4;
            const extended x = vl * in.OppLuzerne(l) + vl * in.OppRodeKlaver(l) + extended{in.OppPeulvrucht(l)} * 100;
            if (l == 'G') r = VeiligDelen(x, in.OppGras());
            else if (l == 'M') r = VeiligDelen(x + extended{in.Volggewas.Maisland.Opp.VangWel} * 40, in.OppMais());
            else r = VeiligDelen(x + extended{in.Volggewas.Akkerland.Opp.VangWel} * 60, in.OppAkker());
            break;
        }
        case aan_depos: r = Normen().NormenPC4_Div().Depositie_N; break;
        case aan_verlo: r = VeiligDelen(Reken().BEP().TeeltGrond("N", gso, "VERL", true), OppLand(in, l)); break;
        case aan_gwrst: {
            // Residues of all arable crops together in kg N, divided over the land uses by where
            // the crops grew.
            const extended rest = NGewasrest_Akker(0, 'T');
            const extended deel = l == 'G' ? in.OppAkkerGewasG() : l == 'M' ? in.OppAkkerGewasM() : in.OppAkkerGewasA();
            // A flat amount per hectare comes on top for grassland and maize. With 1000 kg of
            // residues and 5 of 20 crop hectares on 10 ha of maize land, maize gets 25 + 250 / 10
            // = 50.
            r = (l == 'G' ? 75 : l == 'M' ? 25 : 0) +
                VeiligDelen(VeiligDelen(deel, in.OppAkkerGewas()) * rest, OppLand(in, l));
            break;
        }
        case aan_vang:
            if (l == 'G') break;
            // The catch crop's share of the area times its nitrogen per hectare: 4 of 10 ha at 45
            // gives 18. In rotation the share is taken over maize and arable land together, so
            // both get the same figure. Without the matching setting the supply stays 0.
            if (aTeeltw == 'C' && in.jnVangContinu())
                r = VeiligDelen(l == 'M' ? in.OppVangContinuM() : in.OppVangContinuA(), OppPaar(in, l, 'C')) *
                    Vanggewassen_pHa();
            else if (aTeeltw == 'W' && in.jnVangWissel())
                r = VeiligDelen(in.OppVangWisselB(), in.OppWisselB()) * Vanggewassen_pHa();
            break;
        // Scales the peat mineralisation by the share of soil category 1: 200 kg at 15 percent
        // gives 30.
        case aan_minveen: r = extended{in.NVeenMin_ha()} * PcBodem(l, 1) / 100; break;
        default: throw EFout("Reken_BEN - Aanvoer: Onbekende aanvoercat: " + NaamVan(aAan));
    }
    return static_cast<single>(r);
}

float TReken_BEN::AfvoerVers(char aGrond, char aTeeltw, Tafvoer aAfv) const {
    const TRekenInvoer& in = Invoer();
    if (aGrond == 'T' && aTeeltw == 'T')
        return GewogenOverParen(in, [&](char l, char t) { return Afvoer(l, t, aAfv); });
    if (!IsPaar(aGrond, aTeeltw)) throw EFout("Reken_BEN - Afvoer: Onbekende grondcat: " + Paar(aGrond, aTeeltw));
    if (OppPaar(in, aGrond, aTeeltw) == 0) return 0;
    const char l = aGrond;
    extended r = 0;
    switch (aAfv) {
        case afv_totaal:
            // The same dependence on enum order as the supply total: afv_totaal must lie outside
            // this range.
            for (int i = afv_nminvj; i <= afv_vang; ++i) r += Afvoer(aGrond, aTeeltw, static_cast<Tafvoer>(i));
            break;
        case afv_nminvj: r = 30; break;
        case afv_oogst:
            r = VeiligDelen(Reken().BEP().TeeltGrond("N", l == 'G' ? "GR" : l == 'M' ? "SM" : "OV", "NETTO", true),
                            OppLand(in, l));
            break;
        case afv_emverl: {
            const TReken_BEA& bea = Reken().BEA();
            const auto e = [&](TemNH3 c) { return extended{bea.AmmoniakEmissie(c)}; };
            const extended nh3 = l == 'G' ? e(emnh3_verlwg) + e(emnh3_verlog) + e(emnh3_verlsg) + e(emnh3_wmest) +
                                                e(emnh3_omgras) + e(emnh3_kmgras)
                                 : l == 'M' ? e(emnh3_verlom) + e(emnh3_ommais) + e(emnh3_kmmais)
                                            : e(emnh3_omakk) + e(emnh3_kmakk);
            // The emissions are in kg NH3 and become nitrogen by 14 / 17: 170 kg over 10 ha is 17,
            // so 14 kg N. The crop losses are already nitrogen and are added afterwards.
            // Multiplying before dividing matters, as 14 / 17 on its own is an integer division
            // giving 0.
            r = (VeiligDelen(nh3, OppLand(in, l)) * 14 / 17) + VeiligDelen(AkkerbouwVerliesNH3_N(l), OppLand(in, l));
            break;
        }
        // Field losses and crop residues are taken off exactly as they were supplied, so they
        // raise both totals and leave the surplus alone.
        case afv_verlo: r = Aanvoer(aGrond, aTeeltw, aan_verlo); break;
        case afv_gwrst: r = Aanvoer(aGrond, aTeeltw, aan_gwrst); break;
        // Uses the land's own catch crop area and own rate in both rotations, where the supply
        // uses a joint rate, so the two need not cancel out. Grassland keeps 0.
        case afv_vang:
            if (l == 'M')
                r = VeiligDelen(aTeeltw == 'C' ? in.OppVangContinuM() : in.OppVangWisselM(), OppPaar(in, l, aTeeltw)) *
                    VangMais_pHa();
            else if (l == 'A')
                r = VeiligDelen(aTeeltw == 'C' ? in.OppVangContinuA() : in.OppVangWisselA(), OppPaar(in, l, aTeeltw)) *
                    VangAkker_pHa();
            break;
        default: throw EFout("Reken_BEN - Afvoer: Onbekende afvoercat: " + NaamVan(aAfv));
    }
    return static_cast<single>(r);
}

extended TReken_BEN::AkkerbouwVerliesNH3_N(char aGrond) const {
    const TRekenInvoer& in = Invoer();
    const TBEAVelden& a = Reken().BEA().Velden();
    // The total includes the catch crops, so they are taken out first; otherwise they would be
    // counted twice on arable land.
    const extended vang = a.AmmoniakN_verloa_Vang, gewas = extended{a.AmmoniakN_verloa} - vang;
    // The crops' share of the land use they grew on; without arable crops what there is stays on
    // arable land.
    const extended opp = in.OppAkkerGewas();
    const extended deel = !(opp > 0) ? (aGrond == 'A' ? 1 : 0)
                          : VeiligDelen(aGrond == 'G'   ? in.OppAkkerGewasG()
                                        : aGrond == 'M' ? in.OppAkkerGewasM()
                                                        : in.OppAkkerGewasA(),
                                        opp);
    // The three land uses together give back the total. With 50 kg of which 10 from catch crops,
    // and 15 of 20 crop hectares on arable land, arable gets 10 + 30 and the other two share 10.
    return (aGrond == 'A' ? vang : 0) + deel * gewas;
}

// Groups are area-weighted means of smaller questions, asked again through OverschotBodem until
// single pairs remain.
float TReken_BEN::OverschotBodemVers(char aGrond, char aTeeltw) const {
    const TRekenInvoer& in = Invoer();
    const auto gewogen = [&](std::initializer_list<std::pair<char, char>> paren, auto opp) {
        extended s = 0, o = 0;
        for (const auto& [l, t] : paren) {
            const extended a = opp(l, t);
            s += a * OverschotBodem(l, t), o += a;
        }
        return static_cast<single>(VeiligDelen(s, o));
    };
    const auto paarOpp = [&](char l, char t) { return OppPaar(in, l, t); };
    if (aGrond == 'T' && aTeeltw == 'T')
        return gewogen({{'G', 'C'}, {'M', 'C'}, {'A', 'C'}, {'G', 'W'}, {'M', 'W'}, {'A', 'W'}}, paarOpp);
    if (aGrond == 'T' && (aTeeltw == 'C' || aTeeltw == 'W'))
        return gewogen({{'G', aTeeltw}, {'M', aTeeltw}, {'A', aTeeltw}}, paarOpp);
    if ((aGrond == 'G' || aGrond == 'M' || aGrond == 'A') && aTeeltw == 'T')
        return gewogen({{aGrond, 'C'}, {aGrond, 'W'}}, paarOpp);
    // Goes down two levels: each land's figure over both rotations is itself a weighted mean of
    // its two pairs.
    if (aGrond == 'B' && aTeeltw == 'T')
        return gewogen({{'M', 'T'}, {'A', 'T'}}, [&](char l, char) { return OppLand(in, l); });
    // Single pairs end here, and the surplus may be negative. Unsupported combinations such as
    // ('B', 'C') arrive here too, and Aanvoer raises for them.
    return static_cast<single>(extended{Aanvoer(aGrond, aTeeltw, aan_totaal)} - Afvoer(aGrond, aTeeltw, afv_totaal));
}

float TReken_BEN::VoorraadMutatie(char aGrond) const {
    const TRekenInvoer& in = Invoer();
    switch (aGrond) {
        case 'G':
        case 'M':
        case 'A': {
            const extended opp = OppLand(in, aGrond);
            if (opp == 0) return 0;
            const extended miner = aGrond == 'G' ? in.OppGrasMiner() : aGrond == 'M' ? in.OppMaisMiner() : in.OppAkkerMiner();
            // From tonnes of carbon to kg of nitrogen: 0.3 t C per ha on 20 ha of mineral soil is
            // 6000 kg C, at a C/N ratio of 15 that is 400 kg N, and over 40 ha of the land use 10
            // kg N per ha.
            return static_cast<single>(
                VeiligDelen(VeiligDelen(extended{BecBalansMiner(aGrond)} * 1000 * miner, BecBodParam4(aGrond)), opp));
        }
        case 'B':
            return static_cast<single>(VeiligDelen(extended{in.OppMais()} * VoorraadMutatie('M') +
                                                       extended{in.OppAkker()} * VoorraadMutatie('A'),
                                                   in.OppBouw()));
        case 'T':
            return static_cast<single>(VeiligDelen(extended{in.OppGras()} * VoorraadMutatie('G') +
                                                       extended{in.OppMais()} * VoorraadMutatie('M') +
                                                       extended{in.OppAkker()} * VoorraadMutatie('A'),
                                                   in.OppBedrijf()));
        default: throw EFout("Reken_BEN - VoorraadMutatie: Onbekende grondcat: " + std::string(1, aGrond));
    }
}

float TReken_BEN::Norm_Neerslagoverschot(char aGrond, int cat) const {
    // Maize and arable land share the Bouwland norms; cat runs from 1 to 6 in the loops that call
    // this.
    const RecNormenUitspoel& n = Normen().Normen_Uitspoel();
    return aGrond == 'G' ? n.Grasland.NeerslOverschot[cat] : n.Bouwland.NeerslOverschot[cat];
}

float TReken_BEN::Norm_UitspoelingFractie(char aGrond, int cat) const {
    const RecNormenUitspoel& n = Normen().Normen_Uitspoel();
    return aGrond == 'G' ? n.Grasland.UitspoelFractie[cat] : n.Bouwland.UitspoelFractie[cat];
}

float TReken_BEN::Neerslagoverschot(char aGrond) const {
    const TRekenInvoer& in = Invoer();
    if (aGrond == 'B')
        return static_cast<single>(VeiligDelen(extended{in.OppMais()} * Neerslagoverschot('M') +
                                                   extended{in.OppAkker()} * Neerslagoverschot('A'),
                                               extended{in.OppMais()} + in.OppAkker()));
    extended s = 0;
    // Mean over the soil categories: 300 on 60 percent and 400 on 40 percent give 340. The shares
    // are not scaled to 100, so a lower total lowers the result.
    for (int c = 1; c <= 6; ++c) s += extended{Norm_Neerslagoverschot(aGrond, c)} * PcBodem(aGrond, c) / 100;
    return static_cast<single>(s);
}

float TReken_BEN::Uitspoeling_NVers(char aGrond) const {
    const TRekenInvoer& in = Invoer();
    if (aGrond == 'B')
        return static_cast<single>(VeiligDelen(extended{in.OppMais()} * Uitspoeling_N('M') +
                                                   extended{in.OppAkker()} * Uitspoeling_N('A'),
                                               extended{in.OppMais()} + in.OppAkker()));
    if (aGrond == 'T')
        return static_cast<single>(VeiligDelen(extended{in.OppGras()} * Uitspoeling_N('G') +
                                                   extended{in.OppMais()} * Uitspoeling_N('M') +
                                                   extended{in.OppAkker()} * Uitspoeling_N('A'),
                                               extended{in.OppGras()} + in.OppMais() + in.OppAkker()));
    const extended s = OverschotBasis(aGrond);
    // A shortage in the soil leaches nothing, so the leaching of a single land use never goes
    // below 0.
    if (s <= 0) return 0;
    extended r = 0;
    // Each soil category leaches its own fraction: a surplus of 100 with 0.4 on 60 percent and 0.7
    // on 40 percent gives 24 + 28 = 52.
    for (int c = 1; c <= 6; ++c) r += s * Norm_UitspoelingFractie(aGrond, c) * PcBodem(aGrond, c) / 100;
    return static_cast<single>(r);
}

float TReken_BEN::Concentratie_N(char aGrond) const {
    const TRekenInvoer& in = Invoer();
    // For the whole farm the concentrations themselves are averaged by area. 'B' takes the path
    // below instead, where the joint leaching is divided by the joint precipitation surplus.
    if (aGrond == 'T')
        return static_cast<single>(VeiligDelen(extended{in.OppGras()} * Concentratie_N('G') +
                                                   extended{in.OppMais()} * Concentratie_N('M') +
                                                   extended{in.OppAkker()} * Concentratie_N('A'),
                                               extended{in.OppGras()} + in.OppMais() + in.OppAkker()));
    const extended u = Uitspoeling_N(aGrond);
    // One kg per ha is 100 mg per square metre and one mm of water is one litre per square metre,
    // hence the 100: 34 kg in 340 mm is 10 mg N per litre.
    return static_cast<single>(VeiligDelen(u, Neerslagoverschot(aGrond)) * 100);
}

float TReken_BEN::Concentratie_NO3(char aGrond) const {
    // From nitrogen to nitrate by molar mass: 10 mg N is about 44.3 mg NO3.
    return static_cast<single>(extended{Concentratie_N(aGrond)} * 62 / 14);
}

float TReken_BEN::Vanggewassen_pHa() const {
    const TVolgGewas& v = Invoer().Volggewas;
    const extended mn = v.Maisland.Opp.VangNiet, mw = v.Maisland.Opp.VangWel, an = v.Akkerland.Opp.VangNiet,
                   aw = v.Akkerland.Opp.VangWel;
    // Area-weighted rate over maize and arable land: 10 ha in each of the four groups gives 1900 /
    // 40 = 47.5.
    return static_cast<single>(VeiligDelen(mn * 40 + mw * 40 + an * 50 + aw * 60, mn + mw + an + aw));
}

float TReken_BEN::VangMais_pHa() const {
    const TVolgGewas& v = Invoer().Volggewas;
    const extended mn = v.Maisland.Opp.VangNiet, mw = v.Maisland.Opp.VangWel;
    // Both groups count for 40, so any maize area gives 40.
    return static_cast<single>(VeiligDelen(mn * 40 + mw * 40, mn + mw));
}

float TReken_BEN::VangAkker_pHa() const {
    const TVolgGewas& v = Invoer().Volggewas;
    const extended an = v.Akkerland.Opp.VangNiet, aw = v.Akkerland.Opp.VangWel;
    // With 5 ha at 50 and 15 ha at 60 the result is 1150 / 20 = 57.5.
    return static_cast<single>(VeiligDelen(an * 50 + aw * 60, an + aw));
}

float TReken_BEN::NGewasrest_Akker(int aAkkNr, char aGwrst) const {
    const TRekenInvoer& in = Invoer();
    // Comes before the checks on the arguments, so without arable crops even a wrong letter or
    // number gives 0.
    if (!(in.OppAkkerGewas() > 0)) return 0;
    if (aGwrst != 'B' && aGwrst != 'O' && aGwrst != 'T')
        throw EFout("Reken_BEN - NGewasrest_Akker: Onbekend gewasgroepnr: " + std::to_string(aAkkNr));
    ControleerIndex("Reken_BEN - NGewasrest_Akker", "gewas", aAkkNr, 0, 15);
    extended som = 0;
    // Crop 0 walks 1 to 15; any other number makes a single pass.
    for (int nr = aAkkNr == 0 ? 1 : aAkkNr; nr <= (aAkkNr == 0 ? 15 : aAkkNr); ++nr) {
        const RecAkkerbouwGewas& g = in.Akkerbouw.Gewassen[nr];
        const extended a = extended{g.Opp_Akker} + g.Opp_Mais + g.Opp_Gras;
        // Skips crops that were not grown; the harvest is divided by this area further on.
        if (!(a > 0)) continue;
        const RecNormenAkkerbouw& n = Normen().Normen_Akkerbouw()[nr];
        extended rest = (extended{g.HpHoev[2]} + g.HpHoev[4] + g.HpHoev[5]) * n.Oogst_HP_N * n.GewRst_Deel_N / a;
        // The limits apply per hectare, the maximum first: with limits 20 and 60, 80 becomes 60
        // and 5 becomes 20. A grown crop without harvest thus still leaves the minimum.
        if (rest > n.GewRst_Max_N) rest = n.GewRst_Max_N;
        if (rest < n.GewRst_Min_N) rest = n.GewRst_Min_N;
        // A by-product left on the field adds its nitrogen after the limits, so the maximum does
        // not hold it back.
        const extended bp = n.Gewas_MetBP && !in.IsGeoogstAkkerBP(nr) ? extended{n.Onderw_BP} * n.Oogst_BP_N : 0;
        // By-products count as above ground, and 'B' and 'O' add up to 'T': with a fraction of
        // 0.7, residues of 50 and a by-product of 20, they give 55 and 15, together 70 per ha.
        if (aGwrst == 'B') som += a * (n.FracN_Bgr * rest + bp);
        else if (aGwrst == 'O') som += a * (1 - n.FracN_Bgr) * rest;
        else som += a * (rest + bp);
    }
    return static_cast<single>(som);
}

namespace {
#define TOLVANE_N0(lid) constexpr TVeldRij k##lid = TOLVANE_UITVOER(lid, "0");
TOLVANE_N0(NOverGrasBerek)
TOLVANE_N0(NUitspoelingGras)
TOLVANE_N0(NitraatGras)
TOLVANE_N0(NOverBouwBerek)
TOLVANE_N0(NUitspoelingBouw)
TOLVANE_N0(NitraatBouw)
#undef TOLVANE_N0
}  // namespace

void TReken_BEN::VulRekenUitvoer() {
    // Without this setting the output fields of this module are left as they were.
    if (!Invoer().jnRekenKringloop) return;
    TPublicatie p(Ctx());
    p.Zet(kNOverGrasBerek, OverschotBasis('G'));
    p.Zet(kNUitspoelingGras, Uitspoeling_N('G'));
    p.Zet(kNitraatGras, Concentratie_NO3('G'));
    // Without maize or arable land the three fields are not set at all, rather than set to 0.
    if (Invoer().OppBouw() > 0) {
        p.Zet(kNOverBouwBerek, OverschotBasis('B'));
        p.Zet(kNUitspoelingBouw, Uitspoeling_N('B'));
        p.Zet(kNitraatBouw, Concentratie_NO3('B'));
    }
}

}  // namespace tolvane
