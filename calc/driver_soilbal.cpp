// The soil balance of nitrogen and phosphate: of the farm as a whole per hectare of farm area,
// and of each land use per hectare of that land; and the carbon-to-nitrogen ratio of the feed.

#include <string>

#include "calc/bea.h"
#include "calc/ben.h"
#include "calc/bep.h"
#include "calc/driver.h"
#include "calc/mst.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "model/numbers.h"

namespace tolvane {

namespace {

// Factors between an element and its compound: phosphorus is multiplied by 2.29 to give phosphate,
// so 10 kg becomes 22.9 kg. Ammonia is multiplied by 14/17 to give its nitrogen, so 17 kg holds 14
// kg, and nitrous oxide by 28/44.
constexpr extended kP2O5_P = 2.29L;
constexpr extended kN_NH3 = 14.0L / 17.0L;
constexpr extended kN_N2O = 28.0L / 44.0L;

// An empty code gives '\0', so the tests on 'T' below can be made without first checking the
// length.
char Eerste(const std::string& s) { return s.empty() ? '\0' : s[0]; }

// The nutrients, lands and items of the soil balances as they are kept.
constexpr const char* kNutrienten[] = {"N", "P", "P2O5"};
// A code's place in these lists is its index in the tables of bewaard_. Reordering a list moves
// the places, and a longer list needs a table of matching size.
constexpr const char* kLanden[] = {"NATUUR", "GRASPR", "MAIS", "AKKER"};
constexpr const char* kBodAan[] = {"OM", "WM", "KM", "KLV", "GBV", "DEP", "MIN", "TOT"};
constexpr const char* kBodAfv[] = {"GK", "VG", "SM", "OV", "TOT"};
constexpr const char* kGrondAanN[] = {"OM", "KM", "WM", "VLB", "DEP", "MIN", "TOT"};
constexpr const char* kGrondAanP[] = {"OM", "KM", "WM", "TOT"};
constexpr const char* kGrondAfvN[] = {"OOGST", "GWNH3", "TOT"};
constexpr const char* kGrondAfvP[] = {"OOGST", "TOT"};
constexpr const char* kGrondOverN[] = {"TOT", "VRD", "N2O", "REST"};
constexpr const char* kGrondOverP[] = {"TOT"};
constexpr const char* kGrondNH3[] = {"VERLNH3", "BEMESTNH3", "BEMNH3_OM", "BEMNH3_KM", "BEMNH3_WM", "GWRESTNH3"};

// Geen stands both for an unknown code and, after GeldigLand, for a land without area.
enum class TLand { Natuur, Graspr, Mais, Akker, Geen };

TLand Land(const std::string& aGewas) {
    if (aGewas == "NATUUR") return TLand::Natuur;
    if (aGewas == "GRASPR") return TLand::Graspr;
    if (aGewas == "MAIS") return TLand::Mais;
    if (aGewas == "AKKER") return TLand::Akker;
    return TLand::Geen;
}

// Geen has an area of zero, so it can never pass the area test in GeldigLand.
extended OppLand(const TRekenInvoer& in, TLand l) {
    switch (l) {
        case TLand::Natuur: return in.OppNatuur();
        case TLand::Graspr: return in.OppGraspr();
        case TLand::Mais: return in.OppMais();
        case TLand::Akker: return in.OppAkker();
        default: return 0;
    }
}

// The nitrogen module's letter of a land use.
char LandLetter(TLand l) { return l == TLand::Mais ? 'M' : l == TLand::Akker ? 'A' : 'G'; }

// Several figures exist only for grassland as a whole; this test decides where the two grass lands
// share one.
bool IsGras(TLand l) { return l == TLand::Natuur || l == TLand::Graspr; }

// The land whose balance is asked: none when the code is unknown or the land has no area.
TLand GeldigLand(const TRekenInvoer& in, const std::string& aGewas) {
    // The per-land functions call this first and return 0 on Geen, so their divisions by OppLand
    // have a divisor above zero.
    const TLand l = Land(aGewas);
    return l != TLand::Geen && OppLand(in, l) > 0 ? l : TLand::Geen;
}

// Geen would fall into the default branch and be read as arable land, so callers must have ruled
// it out with GeldigLand.
float BemestHa(const TReken_MST& mst, TLand l, const std::string& aNut, Tbemesten b) {
    switch (l) {
        case TLand::Natuur: return mst.GetBemestNatuurHa(aNut, b);
        case TLand::Graspr: return mst.GetBemestGrasprHa(aNut, b);
        case TLand::Mais: return mst.GetBemestMaisHa(aNut, b);
        default: return mst.GetBemestAkkerHa(aNut, b);
    }
}

}  // namespace

// --- the farm's soil balance -----------------------------------------------------------------

float TReken::BodBalansAan(const std::string& aNPx, const std::string& aSoort) {
    // Only a pair of listed codes has a place in the table. Other codes go straight to the
    // calculation, which throws on an unknown item, or takes it as the total when it starts with a
    // T.
    const int i = BewaarIndex(kNutrienten, aNPx), j = BewaarIndex(kBodAan, aSoort);
    if (i < 0 || j < 0) return BodBalansAanVers(aNPx, aSoort);
    return Bewaar(bewaard_.BodAan[i][j], [&] { return BodBalansAanVers(aNPx, aSoort); });
}

// Each item is brought to a total for the farm, converted to phosphate where asked, and then
// divided by the farm area.
float TReken::BodBalansAanVers(const std::string& aNPx, const std::string& aSoort) {
    if (Eerste(aSoort) == 'T') {
        extended s = 0;
        // The parts are fetched through BodBalansAan, so they use the same kept figures as a
        // caller asking for one item. "TOT" must stay out of this list, or the sum would call
        // itself without end.
        for (const char* i : {"OM", "WM", "KM", "KLV", "GBV", "DEP", "MIN"}) s += BodBalansAan(aNPx, i);
        return static_cast<single>(s);
    }
    // Phosphate is fetched as phosphorus here and multiplied by 2.29 once, further down. Fetching
    // it as "P2O5" as well would convert it twice.
    const std::string c = aNPx == "N" ? "N" : "P";
    const int n = aNPx == "N" ? 0 : 1;
    // The BalAan figures are per hectare and are multiplied by this area, while the
    // BemestingBewaard amounts are used as farm totals. That lets one division at the end serve
    // both.
    const extended A = OppBedrijfBewaard();
    extended t = 0;
    if (aSoort == "WM")
        t = BemestingBewaard(c, bem_wm, "NET");
    else if (aSoort == "OM")
        t = BemestingBewaard(c, bem_om, "NET");
    else if (aSoort == "KM")
        t = BemestingBewaard(c, bem_km, "NET");
    else if (aSoort == "KLV")
        t = A * BalAan(n, aan_klv);
    else if (aSoort == "DEP")
        t = A * BalAan(n, aan_dep);
    else if (aSoort == "MIN")
        t = A * (extended{BalAan(n, aan_min_gras)} + BalAan(n, aan_min_mais) + BalAan(n, aan_min_akker));
    else if (aSoort == "GBV")
        t = A * (extended{BalAan(n, aan_gbv_gras)} + BalAan(n, aan_gbv_mais) + BalAan(n, aan_gbv_akker));
    else
        throw EFout("Reken_VUM - BodBalansAan: Onbekende soort: " + aSoort);
    // For example, 100 kg of phosphorus on 50 ha becomes 229 kg of phosphate, and the division
    // below makes that 4.58 per hectare.
    if (aNPx == "P2O5") t *= kP2O5_P;
    return static_cast<single>(VeiligDelen(t, A));
}

float TReken::BodBalansAfv(const std::string& aNPx, const std::string& aSoort) {
    // Same arrangement as on the supply side: listed codes use their place in the table, others
    // are calculated directly.
    const int i = BewaarIndex(kNutrienten, aNPx), j = BewaarIndex(kBodAfv, aSoort);
    if (i < 0 || j < 0) return BodBalansAfvVers(aNPx, aSoort);
    return Bewaar(bewaard_.BodAfv[i][j], [&] { return BodBalansAfvVers(aNPx, aSoort); });
}

// Nitrogen removal is the net yield of the crop plus the nitrogen in the ammonia it lost;
// phosphorus has no such loss, so there the net yield is enough.
float TReken::BodBalansAfvVers(const std::string& aNPx, const std::string& aSoort) {
    if (Eerste(aSoort) == 'T') {
        extended s = 0;
        // As with the supply, the total is built from the single items, and "TOT" itself must not
        // be among them.
        for (const char* i : {"GK", "VG", "SM", "OV"}) s += BodBalansAfv(aNPx, i);
        return static_cast<single>(s);
    }
    const TBEPVelden& v = BEP().Velden();
    const extended A = OppBedrijfBewaard();
    extended t = 0;
    if (aNPx == "N") {
        // The emissions come as ammonia and must be turned into nitrogen before they are added to
        // the yield: 170 kg of ammonia counts as 140 kg of nitrogen.
        const auto nh3 = [&](TemNH3 b) { return kN_NH3 * BEA().AmmoniakEmissie(b); };
        // Element 1 of the yield arrays is nitrogen, element 2 phosphorus. GK takes two emission
        // kinds, the other crops one each.
        if (aSoort == "VG")
            t = v.TeeltGewas_Vg_Netto[1] + nh3(emnh3_verlwg);
        else if (aSoort == "GK")
            t = v.TeeltGewas_Gk_Netto[1] + nh3(emnh3_verlog) + nh3(emnh3_verlsg);
        else if (aSoort == "SM")
            t = v.TeeltGewas_Sm_Netto[1] + nh3(emnh3_verlom);
        else if (aSoort == "OV")
            t = v.TeeltGewas_Ov_Netto[1] + nh3(emnh3_verloa);
        else
            throw EFout("Reken_VUM - BodBalansAfv N: Onbekende soort: " + aSoort);
    } else {
        if (aSoort == "VG")
            t = v.TeeltGewas_Vg_Netto[2];
        else if (aSoort == "GK")
            t = v.TeeltGewas_Gk_Netto[2];
        else if (aSoort == "SM")
            t = v.TeeltGewas_Sm_Netto[2];
        else if (aSoort == "OV")
            t = v.TeeltGewas_Ov_Netto[2];
        else
            throw EFout("Reken_VUM - BodBalansAfv P: Onbekende soort: " + aSoort);
        // The yields are in phosphorus, so only a request for phosphate is converted; "P" passes
        // unchanged.
        if (aNPx == "P2O5") t *= kP2O5_P;
    }
    return static_cast<single>(VeiligDelen(t, A));
}

float TReken::BodBalansOvr(const std::string& aNPx, const std::string& aSoort) {
    // Supply less removal, subtracted in extended precision and rounded to single once. The result
    // is negative when more is removed than supplied.
    if (Eerste(aSoort) == 'T')
        return static_cast<single>(extended{BodBalansAan(aNPx, "TOT")} - BodBalansAfv(aNPx, "TOT"));
    // VerliesN2OBodem gives an amount for the farm, so it is divided by the farm area to match the
    // per-hectare total.
    if (aSoort == "N2O") return static_cast<single>(VeiligDelen(VerliesN2OBodem(aNPx), Ctx().Invoer.OppBedrijf()));
    // What is left of the surplus after the N2O item. The calls to this same function end there,
    // since neither "TOT" nor "N2O" asks for "OVE".
    if (aSoort == "OVE") return static_cast<single>(extended{BodBalansOvr(aNPx, "TOT")} - BodBalansOvr(aNPx, "N2O"));
    throw EFout("Reken_VUM - BodBalansOvr: Onbekende soort: " + aSoort);
}

// --- the soil balance of one land use --------------------------------------------------------

float TReken::GrondBalansAan_N(const std::string& aGewas, const std::string& aSoort) {
    // The land is the row and the item the column; a code outside the lists is passed to the
    // calculation without a place.
    const int i = BewaarIndex(kLanden, aGewas), j = BewaarIndex(kGrondAanN, aSoort);
    if (i < 0 || j < 0) return GrondBalansAan_NVers(aGewas, aSoort);
    return Bewaar(bewaard_.GrondAanN[i][j], [&] { return GrondBalansAan_NVers(aGewas, aSoort); });
}

float TReken::GrondBalansAan_NVers(const std::string& aGewas, const std::string& aSoort) {
    const TRekenInvoer& in = Ctx().Invoer;
    const TLand l = GeldigLand(in, aGewas);
    // This comes before the item is looked at, so a land without area gives 0 even for an unknown
    // item; the exception at the end is reached only for a land that has area.
    if (l == TLand::Geen) return 0;
    // Supply is counted net of the ammonia nitrogen lost when applying: 120 kg applied per hectare
    // with 9 kg lost counts as 111. The loss is therefore not to be subtracted again on the
    // removal side, which takes only "GWRESTNH3".
    const auto bemest = [&](Tbemesten b, const char* verlies) {
        return static_cast<single>(extended{BemestHa(MST(), l, "N", b)} - GrondVerliesNH3_N(aGewas, verlies));
    };
    if (aSoort == "OM") return bemest(bem_om, "BEMNH3_OM");
    if (aSoort == "KM") return bemest(bem_km, "BEMNH3_KM");
    // Maize and arable land get 0 here, matching the zero loss that GrondVerliesNH3_NVers gives
    // them for WM.
    if (aSoort == "WM") return IsGras(l) ? bemest(bem_wm, "BEMNH3_WM") : 0;
    if (aSoort == "MIN") {
        const arr6& pc = l == TLand::Natuur   ? in.PcBodemNatuur
                         : l == TLand::Graspr ? in.PcBodemGraspr
                         : l == TLand::Mais   ? in.PcBodemMais
                                              : in.PcBodemAkker;
        // Element 1 of the land's soil percentages scales the mineralisation per hectare: 200 kg
        // at 25 percent gives 50 kg.
        return static_cast<single>(extended{in.NVeenMin_ha()} * pc[1] / 100);
    }
    // Deposition is taken per hectare of farm and holds unchanged for each land.
    if (aSoort == "DEP") return BodBalansAan("N", "DEP");
    if (aSoort == "VLB") {
        // Both grass lands get the same figure, worked out over all grassland. The farm's KLV item
        // is per hectare of farm, so it is first multiplied back to kg: 50 ha at 10 kg plus 100 kg
        // from VlinderbloemigenN is 600 kg, which over 40 ha of grass is 15 kg.
        if (IsGras(l))
            return static_cast<single>(VeiligDelen(
                extended{in.OppBedrijf()} * BodBalansAan("N", "KLV") + VlinderbloemigenN('G'), in.OppGras()));
        // Maize and arable land have a letter of their own, so their amount is divided by their
        // own area.
        return static_cast<single>(VeiligDelen(VlinderbloemigenN(LandLetter(l)), OppLand(in, l)));
    }
    if (aSoort == "TOT") {
        extended s = 0;
        // A new supply item must be added here as well as to kGrondAanN, or it will be missing
        // from the surplus.
        for (const char* i : {"OM", "KM", "WM", "VLB", "DEP", "MIN"}) s += GrondBalansAan_N(aGewas, i);
        return static_cast<single>(s);
    }
    throw EFout("Reken_VUM - GrondBalansAan_N: Onbekende soort: " + aSoort);
}

float TReken::GrondBalansAan_P2O5(const std::string& aGewas, const std::string& aSoort) {
    // Listed codes have a place per land and item; the total is kept alongside its parts.
    const int i = BewaarIndex(kLanden, aGewas), j = BewaarIndex(kGrondAanP, aSoort);
    if (i < 0 || j < 0) return GrondBalansAan_P2O5Vers(aGewas, aSoort);
    return Bewaar(bewaard_.GrondAanP[i][j], [&] { return GrondBalansAan_P2O5Vers(aGewas, aSoort); });
}

float TReken::GrondBalansAan_P2O5Vers(const std::string& aGewas, const std::string& aSoort) {
    const TLand l = GeldigLand(Ctx().Invoer, aGewas);
    if (l == TLand::Geen) return 0;
    // The applied amounts are asked for as phosphate directly, so the factor 2.29 must not be used
    // on this side; the harvest does need it. No ammonia loss is subtracted, as phosphate has
    // none.
    if (aSoort == "OM") return BemestHa(MST(), l, "P2O5", bem_om);
    if (aSoort == "KM") return BemestHa(MST(), l, "P2O5", bem_km);
    if (aSoort == "WM") return IsGras(l) ? BemestHa(MST(), l, "P2O5", bem_wm) : 0;
    if (aSoort == "TOT")
        return static_cast<single>(extended{GrondBalansAan_P2O5(aGewas, "OM")} + GrondBalansAan_P2O5(aGewas, "KM") +
                                   GrondBalansAan_P2O5(aGewas, "WM"));
    throw EFout("Reken_VUM - GrondBalansAan_P2O5: Onbekende soort: " + aSoort);
}

namespace {

// Element e of the net harvest of a land use (1 nitrogen, 2 phosphorus).
extended OogstLand(const TBEPVelden& v, TLand l, int e) {
    // Gives the amount for the whole land, not per hectare; callers divide by OppLand. Anything
    // but the three named lands is read as arable, so Geen must be ruled out first.
    switch (l) {
        case TLand::Natuur: return v.TeeltGrond_Grn_Netto[e];
        case TLand::Graspr: return v.TeeltGrond_Grp_Netto[e];
        case TLand::Mais: return v.TeeltGrond_Sm_Netto[e];
        default: return v.TeeltGrond_Ov_Netto[e];
    }
}

}  // namespace

float TReken::GrondBalansAfv_N(const std::string& aGewas, const std::string& aSoort) {
    // Listed codes have a place per land and item, as on the supply side.
    const int i = BewaarIndex(kLanden, aGewas), j = BewaarIndex(kGrondAfvN, aSoort);
    if (i < 0 || j < 0) return GrondBalansAfv_NVers(aGewas, aSoort);
    return Bewaar(bewaard_.GrondAfvN[i][j], [&] { return GrondBalansAfv_NVers(aGewas, aSoort); });
}

float TReken::GrondBalansAfv_NVers(const std::string& aGewas, const std::string& aSoort) {
    const TRekenInvoer& in = Ctx().Invoer;
    const TLand l = GeldigLand(in, aGewas);
    if (l == TLand::Geen) return 0;
    // The harvest is an amount for the whole land and is divided here; the ammonia loss below
    // already comes per hectare.
    if (aSoort == "OOGST") return static_cast<single>(VeiligDelen(OogstLand(BEP().Velden(), l, 1), OppLand(in, l)));
    if (aSoort == "GWNH3") return GrondVerliesNH3_N(aGewas, "GWRESTNH3");
    if (aSoort == "TOT")
        return static_cast<single>(extended{GrondBalansAfv_N(aGewas, "OOGST")} + GrondBalansAfv_N(aGewas, "GWNH3"));
    throw EFout("Reken_VUM - GrondBalansAfv_N: Onbekende soort: " + aSoort);
}

float TReken::GrondBalansAfv_P2O5(const std::string& aGewas, const std::string& aSoort) {
    const int i = BewaarIndex(kLanden, aGewas), j = BewaarIndex(kGrondAfvP, aSoort);
    if (i < 0 || j < 0) return GrondBalansAfv_P2O5Vers(aGewas, aSoort);
    return Bewaar(bewaard_.GrondAfvP[i][j], [&] { return GrondBalansAfv_P2O5Vers(aGewas, aSoort); });
}

float TReken::GrondBalansAfv_P2O5Vers(const std::string& aGewas, const std::string& aSoort) {
    const TRekenInvoer& in = Ctx().Invoer;
    const TLand l = GeldigLand(in, aGewas);
    if (l == TLand::Geen) return 0;
    // With no ammonia loss for phosphate, harvest and total are the same figure. For example, 1000
    // kg of phosphorus from 40 ha is 25 per hectare, or 57.25 as phosphate.
    if (aSoort == "OOGST" || aSoort == "TOT")
        return static_cast<single>(VeiligDelen(OogstLand(BEP().Velden(), l, 2), OppLand(in, l)) * kP2O5_P);
    throw EFout("Reken_VUM - GrondBalansAfv_P2O5: Onbekende soort: " + aSoort);
}

float TReken::GrondBalansOver_N(const std::string& aGewas, const std::string& aSoort) {
    // The surplus items are kept per land too, so "REST" below can ask for the others without
    // working them out apart.
    const int i = BewaarIndex(kLanden, aGewas), j = BewaarIndex(kGrondOverN, aSoort);
    if (i < 0 || j < 0) return GrondBalansOver_NVers(aGewas, aSoort);
    return Bewaar(bewaard_.GrondOverN[i][j], [&] { return GrondBalansOver_NVers(aGewas, aSoort); });
}

float TReken::GrondBalansOver_NVers(const std::string& aGewas, const std::string& aSoort) {
    const TRekenInvoer& in = Ctx().Invoer;
    const TLand l = GeldigLand(in, aGewas);
    if (l == TLand::Geen) return 0;
    // The total is the surplus before it is divided; "VRD" and "N2O" are the parts known
    // separately and "REST" closes the account.
    if (aSoort == "TOT")
        return static_cast<single>(extended{GrondBalansAan_N(aGewas, "TOT")} - GrondBalansAfv_N(aGewas, "TOT"));
    // Both grass lands have the letter G, so they get the same stock change.
    if (aSoort == "VRD") return BEN().VoorraadMutatie(LandLetter(l));
    if (aSoort == "N2O") {
        // The nitrous oxide of letter G is for all grassland, so it must be divided by the two
        // grass areas together; dividing by one of them would overstate the loss.
        const extended opp = IsGras(l) ? extended{in.OppGras()} : OppLand(in, l);
        return static_cast<single>(VeiligDelen(extended{BenN2O_Bodem_Gewas(LandLetter(l), n2obod_dir)} * kN_N2O, opp));
    }
    // With a surplus of 80, a stock change of 10 and a nitrous oxide loss of 3, the rest is 67. It
    // can be negative.
    if (aSoort == "REST")
        return static_cast<single>(extended{GrondBalansOver_N(aGewas, "TOT")} - GrondBalansOver_N(aGewas, "VRD") -
                                   GrondBalansOver_N(aGewas, "N2O"));
    throw EFout("Reken_VUM - GrondBalansOver_N: Onbekende soort: " + aSoort);
}

float TReken::GrondBalansOver_P2O5(const std::string& aGewas, const std::string& aSoort) {
    const int i = BewaarIndex(kLanden, aGewas), j = BewaarIndex(kGrondOverP, aSoort);
    if (i < 0 || j < 0) return GrondBalansOver_P2O5Vers(aGewas, aSoort);
    // The table has a place per land only, which works because kGrondOverP holds a single item. A
    // second item would share that place, so the table would then need a column.
    return Bewaar(bewaard_.GrondOverP[i], [&] { return GrondBalansOver_P2O5Vers(aGewas, aSoort); });
}

float TReken::GrondBalansOver_P2O5Vers(const std::string& aGewas, const std::string& aSoort) {
    // As in the other per-land balances, a land without area gives 0 before the item is checked.
    if (GeldigLand(Ctx().Invoer, aGewas) == TLand::Geen) return 0;
    if (aSoort == "TOT")
        return static_cast<single>(extended{GrondBalansAan_P2O5(aGewas, "TOT")} - GrondBalansAfv_P2O5(aGewas, "TOT"));
    throw EFout("Reken_VUM - GrondBalansOver_P2O5: Onbekende soort: " + aSoort);
}

float TReken::GrondVerliesNH3_N(const std::string& aGewas, const std::string& aSoort) {
    // The sums and their parts are kept separately, and the sums are built from the kept parts.
    const int i = BewaarIndex(kLanden, aGewas), j = BewaarIndex(kGrondNH3, aSoort);
    if (i < 0 || j < 0) return GrondVerliesNH3_NVers(aGewas, aSoort);
    return Bewaar(bewaard_.GrondNH3[i][j], [&] { return GrondVerliesNH3_NVers(aGewas, aSoort); });
}

// The items form a tree: "VERLNH3" is "BEMESTNH3" plus "GWRESTNH3", and "BEMESTNH3" is the sum of
// the three "BEMNH3_" items. The results are kg of nitrogen per hectare of the land.
float TReken::GrondVerliesNH3_NVers(const std::string& aGewas, const std::string& aSoort) {
    const TRekenInvoer& in = Ctx().Invoer;
    const TLand l = GeldigLand(in, aGewas);
    if (l == TLand::Geen) return 0;
    if (aSoort == "VERLNH3")
        return static_cast<single>(extended{GrondVerliesNH3_N(aGewas, "BEMESTNH3")} +
                                   GrondVerliesNH3_N(aGewas, "GWRESTNH3"));
    if (aSoort == "BEMESTNH3")
        return static_cast<single>(extended{GrondVerliesNH3_N(aGewas, "BEMNH3_OM")} +
                                   GrondVerliesNH3_N(aGewas, "BEMNH3_KM") + GrondVerliesNH3_N(aGewas, "BEMNH3_WM"));
    const TBEAVelden& a = BEA().Velden();
    const extended opp = OppLand(in, l);
    // Nature grassland's share of what was applied to grassland of one kind; production
    // grassland takes the rest.
    const auto natuurDeel = [&](Tbemesten b) -> extended {
        // Without nature grassland the share is 0, so production grassland takes the whole loss.
        if (!IsGras(l) || !(in.OppNatuur() > 0)) return 0;
        // The share goes by kg applied, not by area: 10 ha at 100 kg against 30 ha at 300 kg is
        // 1000 against 9000, a share of 0.1.
        const extended nat = extended{in.OppNatuur()} * MST().GetBemestNatuurHa("N", b);
        return VeiligDelen(nat, nat + extended{in.OppGraspr()} * MST().GetBemestGrasprHa("N", b));
    };
    // Turns a loss for the whole crop into one per hectare of the land. With a share of 0.1 and
    // 200 kg lost on grass, nature gets 20 kg over 10 ha, or 2, and production grassland 180 kg
    // over 30 ha, or 6.
    const auto toedienen = [&](Tbemesten b, float gras, float mais, float akker) -> single {
        switch (l) {
            case TLand::Natuur: return static_cast<single>(VeiligDelen(natuurDeel(b) * gras, opp));
            case TLand::Graspr: return static_cast<single>(VeiligDelen((1 - natuurDeel(b)) * gras, opp));
            case TLand::Mais: return static_cast<single>(VeiligDelen(mais, opp));
            default: return static_cast<single>(VeiligDelen(akker, opp));
        }
    };
    // These fields are already in nitrogen, so the factor 14/17 is not used here, unlike for the
    // crop losses below.
    if (aSoort == "BEMNH3_OM") return toedienen(bem_om, a.AmmoniakN_omgras, a.AmmoniakN_ommais, a.AmmoniakN_omakk);
    if (aSoort == "BEMNH3_KM") return toedienen(bem_km, a.AmmoniakN_kmgras, a.AmmoniakN_kmmais, a.AmmoniakN_kmakk);
    // The single WM loss belongs wholly to grassland, hence the zeros for maize and arable land.
    if (aSoort == "BEMNH3_WM") return toedienen(bem_wm, a.AmmoniakN_wmest, 0, 0);
    if (aSoort == "GWRESTNH3") {
        const TBEPVelden& v = BEP().Velden();
        const TReken_BEA& bea = BEA();
        // The grass crop's ammonia is known only for all grass, and is split by the nitrogen
        // harvested from each grass land.
        const extended som = extended{v.TeeltGrond_Grn_Netto[1]} + v.TeeltGrond_Grp_Netto[1];
        // The same three emission kinds that BodBalansAfvVers spreads over VG and GK. At 170 kg of
        // ammonia and a nature share of 0.1, nature grassland loses 14 kg of nitrogen, or 1.4 per
        // hectare on 10 ha.
        const extended gras = extended{bea.AmmoniakEmissie(emnh3_verlwg)} + bea.AmmoniakEmissie(emnh3_verlog) +
                              bea.AmmoniakEmissie(emnh3_verlsg);
        switch (l) {
            case TLand::Natuur:
                return static_cast<single>(
                    VeiligDelen(kN_NH3 * VeiligDelen(v.TeeltGrond_Grn_Netto[1], som) * gras, opp));
            case TLand::Graspr:
                return static_cast<single>(
                    VeiligDelen(kN_NH3 * VeiligDelen(v.TeeltGrond_Grp_Netto[1], som) * gras, opp));
            // Maize and arable land each have an emission kind of their own, so nothing has to be
            // split.
            case TLand::Mais: return static_cast<single>(VeiligDelen(kN_NH3 * bea.AmmoniakEmissie(emnh3_verlom), opp));
            default: return static_cast<single>(VeiligDelen(kN_NH3 * bea.AmmoniakEmissie(emnh3_verloa), opp));
        }
    }
    throw EFout("Reken_VUM - GrondVerliesNH3_N: Onbekende soort: " + aSoort);
}

// --- carbon to nitrogen of the feed ----------------------------------------------------------

float TReken::CNverhVoer(const std::string& aEA) {
    const TRekenInvoer& in = Ctx().Invoer;
    extended koolstof = 0, stikstof = 0;
    // Own feed is taken from the net yields of VG, GK and SM; the OV yield is not counted.
    if (aEA == "EIGEN") {
        const TBEPVelden& v = BEP().Velden();
        koolstof =
            (extended{v.TeeltGewas_Vg_Netto[0]} + v.TeeltGewas_Gk_Netto[0] + v.TeeltGewas_Sm_Netto[0]) * 440 / 1000;
        // Both sums are in the unit of the yields here, which is why the carbon above is divided
        // by 1000.
        stikstof = extended{v.TeeltGewas_Vg_Netto[1]} + v.TeeltGewas_Gk_Netto[1] + v.TeeltGewas_Sm_Netto[1];
    } else if (aEA == "AANVOER") {
        // Roughage, fresh grass and wet by-products are entered as dry matter; concentrates and
        // milk products as product with their dry matter per 1000.
        koolstof = 440 * (extended{in.Aanvoer_Vg.Hoev} + in.AankoopAanlegGk.Hoev + in.AankoopAanlegSm.Hoev +
                          in.AankoopAanlegNt.Hoev) +
                   440 * extended{in.AankoopAanlegKv.Hoev} * in.AankoopAanlegKv.DS / 1000 +
                   440 * extended{in.AankoopAanlegMp.Hoev} * in.AankoopAanlegMp.DS / 1000;
        // Contents are per 1000 and neither sum is divided by 1000, so that factor drops out of
        // the ratio: 1000 kg of silage with 22 nitrogen gives 440000 over 22000, or 20. Dividing
        // only one of them would put the ratio out a thousandfold.
        stikstof = extended{in.Aanvoer_Vg.Hoev} * in.Aanvoer_Vg.N +
                   extended{in.AankoopAanlegGk.Hoev} * in.AankoopAanlegGk.N +
                   extended{in.AankoopAanlegSm.Hoev} * in.AankoopAanlegSm.N +
                   extended{in.AankoopAanlegNt.Hoev} * in.AankoopAanlegNt.N +
                   extended{in.AankoopAanlegKv.Hoev} * in.AankoopAanlegKv.N +
                   extended{in.AankoopAanlegMp.Hoev} * in.AankoopAanlegMp.N;
    } else {
        throw EFout("Reken_VUM - CNverhVoer: Onbekende EA: " + aEA);
    }
    return static_cast<single>(VeiligDelen(koolstof, stikstof));
}

}  // namespace tolvane
