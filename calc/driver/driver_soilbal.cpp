// The soil balance of nitrogen and phosphate: of the farm as a whole per hectare of farm area,
// and of each land use per hectare of that land; and the carbon-to-nitrogen ratio of the feed.

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>

#include "calc/ammonia/bea.h"
#include "calc/nitrogen/ben.h"
#include "calc/phosphate/bep.h"
#include "calc/driver/driver_internal.h"
#include "calc/manure/mst.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/phosphate.h"

namespace tolvane {

namespace {

// The share of nitrogen in ammonia by molar mass: 17 kg of NH3 holds 14 kg of N.
constexpr extended kN_NH3Bod = 14.0L / 17.0L;
// The same for nitrous oxide, which carries two nitrogen atoms: 44 kg of N2O holds 28 kg of N.
constexpr extended kN_N2OBod = 28.0L / 44.0L;

// An empty text yields the null character, which matches none of the letters tested below and so
// ends up as unknown.
char GewasLetter(const std::string& s) { return s.empty() ? '\0' : s[0]; }

// The nutrients, lands and items of the soil balances as they are kept.
constexpr const char* kNutrientenBod[] = {"N", "P", "P2O5"};
// The position of a code is its column in the kept values, so a new item needs room there too.
// BodBalansAanVers lists the seven parts once more for the total, and both lists must agree.
constexpr const char* kBodAan[] = {"OM", "WM", "KM", "KLV", "GBV", "DEP", "MIN", "TOT"};
constexpr const char* kBodAfv[] = {"GK", "VG", "SM", "OV", "TOT"};
// The item codes in the order of TGrondPost, and the items each kind of figure knows.
constexpr const char* kGrondCodes[] = {"OM",    "KM",  "WM",  "VLB",  "DEP",     "MIN",       "TOT",
                                       "OOGST", "GWNH3", "VRD", "N2O", "REST", "VERLNH3", "BEMESTNH3",
                                       "BEMNH3_OM", "BEMNH3_KM", "BEMNH3_WM", "GWRESTNH3"};
// The item of a code: the first letter rules out nearly every code before a whole comparison.
int GrondPost(const std::string& c) {
    // Compares the whole code with one candidate; the first letter alone would accept "KLV" as
    // "KM".
    const auto een = [&](TGrondPost p) { return c == kGrondCodes[p] ? static_cast<int>(p) : -1; };
    const auto uit = [&](std::initializer_list<TGrondPost> posten) {
        for (TGrondPost p : posten)
            if (c == kGrondCodes[p]) return static_cast<int>(p);
        return -1;
    };
    // "BEMNH3_KM" goes to the letter B and is compared with four codes at most. A new item must be
    // listed under its first letter, or it stays unknown even though it is in kGrondCodes.
    switch (c.empty() ? '\0' : c[0]) {
        case 'O': return uit({gp_om, gp_oogst});
        case 'K': return een(gp_km);
        case 'W': return een(gp_wm);
        case 'V': return uit({gp_vlb, gp_vrd, gp_verlnh3});
        case 'D': return een(gp_dep);
        case 'M': return een(gp_min);
        case 'T': return een(gp_tot);
        case 'G': return uit({gp_gwnh3, gp_gwrestnh3});
        case 'N': return een(gp_n2o);
        case 'R': return een(gp_rest);
        case 'B': return uit({gp_bemestnh3, gp_bemnh3_om, gp_bemnh3_km, gp_bemnh3_wm});
        default: return -1;
    }
}

// Packs a set of items into one number, a bit for each. OM, KM, WM and TOT stand at places 0, 1, 2
// and 6 of kGrondCodes, which gives 1 + 2 + 4 + 64 = 71. The 32 bits limit how many items there
// can be.
constexpr std::uint32_t Posten(std::initializer_list<TGrondPost> posten) {
    std::uint32_t m = 0;
    for (TGrondPost p : posten) m |= 1u << p;
    return m;
}
// Indexed by TGrondSoort, in the same order as kGrondGetters: supply, removal and surplus,
// nitrogen before phosphate, and ammonia last. An item allowed here must also have a branch in
// GrondVers, which otherwise throws.
constexpr std::uint32_t kGrondPosten[] = {
    Posten({gp_om, gp_km, gp_wm, gp_vlb, gp_dep, gp_min, gp_tot}),
    Posten({gp_om, gp_km, gp_wm, gp_tot}),
    Posten({gp_oogst, gp_gwnh3, gp_tot}),
    Posten({gp_oogst, gp_tot}),
    Posten({gp_tot, gp_vrd, gp_n2o, gp_rest}),
    Posten({gp_tot}),
    Posten({gp_verlnh3, gp_bemestnh3, gp_bemnh3_om, gp_bemnh3_km, gp_bemnh3_wm, gp_gwrestnh3}),
};
// Used in the error texts only, so that a failure names the getter that was asked.
constexpr const char* kGrondGetters[] = {"GrondBalansAan_N",   "GrondBalansAan_P2O5", "GrondBalansAfv_N",
                                         "GrondBalansAfv_P2O5", "GrondBalansOver_N",   "GrondBalansOver_P2O5",
                                         "GrondVerliesNH3_N"};

// The number of a land is also its place in the kept values. Geen stands for an unknown land and
// is turned away in GrondCode before it can serve as an index.
enum class TGrondLand { Natuur, Graspr, Mais, Akker, Geen };

TGrondLand GrondLandVan(const std::string& aGewas) {
    switch (GewasLetter(aGewas)) {
        // The letter only narrows the choice; the full name must still match, so "GRAS" is no land
        // here and gives Geen.
        case 'N': return aGewas == "NATUUR" ? TGrondLand::Natuur : TGrondLand::Geen;
        case 'G': return aGewas == "GRASPR" ? TGrondLand::Graspr : TGrondLand::Geen;
        case 'M': return aGewas == "MAIS" ? TGrondLand::Mais : TGrondLand::Geen;
        case 'A': return aGewas == "AKKER" ? TGrondLand::Akker : TGrondLand::Geen;
        default: return TGrondLand::Geen;
    }
}

// The divisor for most figures per land. Geen has no area and gives 0, which the callers treat
// like a land that the farm does not have.
extended OppLand(const TRekenInvoer& in, TGrondLand l) {
    switch (l) {
        case TGrondLand::Natuur: return in.OppNatuur();
        case TGrondLand::Graspr: return in.OppGraspr();
        case TGrondLand::Mais: return in.OppMais();
        case TGrondLand::Akker: return in.OppAkker();
        default: return 0;
    }
}

// The nitrogen module's letter of a land use.
char LandLetter(TGrondLand l) { return l == TGrondLand::Mais ? 'M' : l == TGrondLand::Akker ? 'A' : 'G'; }

// Nature and production grassland share the nitrogen module's letter G, so some figures below are
// worked out for all grassland together.
bool IsGras(TGrondLand l) { return l == TGrondLand::Natuur || l == TGrondLand::Graspr; }

// Arable land is the default branch, so Geen must be ruled out before this is called; GrondCode
// does that.
float BemestHa(const TReken_MST& mst, TGrondLand l, const std::string& aNut, Tbemesten b) {
    switch (l) {
        case TGrondLand::Natuur: return mst.GetBemestNatuurHa(aNut, b);
        case TGrondLand::Graspr: return mst.GetBemestGrasprHa(aNut, b);
        case TGrondLand::Mais: return mst.GetBemestMaisHa(aNut, b);
        default: return mst.GetBemestAkkerHa(aNut, b);
    }
}

}  // namespace

// --- the farm's soil balance -----------------------------------------------------------------

float TReken::BodBalansAan(const std::string& aNPx, const std::string& aSoort) {
    // Only known pairs of nutrient and item have a slot. Another pair is worked out directly,
    // which is how an unknown item still reaches the error below instead of a wrong index.
    const int i = BewaarIndex(kNutrientenBod, aNPx), j = BewaarIndex(kBodAan, aSoort);
    if (i < 0 || j < 0) return BodBalansAanVers(aNPx, aSoort);
    return Bewaar(geheugen_->bewaard_.BodAan[i][j], [&] { return BodBalansAanVers(aNPx, aSoort); });
}

float TReken::BodBalansAanVers(const std::string& aNPx, const std::string& aSoort) {
    // The total adds the seven items through the keeping method, so they are reused when asked
    // singly. It returns before the phosphate factor further down, because the items already carry
    // it and would otherwise be converted twice.
    if (GewasLetter(aSoort) == 'T') {
        extended s = 0;
        for (const char* i : {"OM", "WM", "KM", "KLV", "GBV", "DEP", "MIN"}) s += BodBalansAan(aNPx, i);
        return static_cast<single>(s);
    }
    // Phosphate is looked up as phosphorus and converted at the end, so "P" and "P2O5" read the
    // same sources.
    const std::string c = aNPx == "N" ? "N" : "P";
    const int n = aNPx == "N" ? 0 : 1;
    const extended A = OppBedrijfBewaard();
    // Collects a quantity for the whole farm. Manure comes as such; the balance items are
    // multiplied by the area first, so that the single division at the end suits them all. 10000
    // of manure nitrogen on 50 ha becomes 200 per ha.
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
    // Only "P2O5" is converted; "P" leaves as phosphorus.
    if (aNPx == "P2O5") t *= kP2O5_P;
    return static_cast<single>(VeiligDelen(t, A));
}

float TReken::BodBalansAfv(const std::string& aNPx, const std::string& aSoort) {
    // Set up like the supply side: a known pair is kept, an unknown one goes straight to the
    // calculation and its error.
    const int i = BewaarIndex(kNutrientenBod, aNPx), j = BewaarIndex(kBodAfv, aSoort);
    if (i < 0 || j < 0) return BodBalansAfvVers(aNPx, aSoort);
    return Bewaar(geheugen_->bewaard_.BodAfv[i][j], [&] { return BodBalansAfvVers(aNPx, aSoort); });
}

float TReken::BodBalansAfvVers(const std::string& aNPx, const std::string& aSoort) {
    // Adds the four crop groups, which are already per hectare and in the nutrient asked, so
    // nothing is divided or converted again.
    if (GewasLetter(aSoort) == 'T') {
        extended s = 0;
        for (const char* i : {"GK", "VG", "SM", "OV"}) s += BodBalansAfv(aNPx, i);
        return static_cast<single>(s);
    }
    const TBEPVelden& v = BEP().Velden();
    const extended A = OppBedrijfBewaard();
    extended t = 0;
    if (aNPx == "N") {
        // The emission is a mass of ammonia, while the harvest beside it is nitrogen: 170 of
        // ammonia adds 140 of nitrogen. The crop's ammonia loss is thus counted as removal on top
        // of the net harvest.
        const auto nh3 = [&](TemNH3 b) { return kN_NH3Bod * BEA().AmmoniakEmissie(b); };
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
        // Element 2 is phosphorus, where element 1 was nitrogen. There is no loss term, since
        // ammonia holds no phosphorus.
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
        if (aNPx == "P2O5") t *= kP2O5_P;
    }
    return static_cast<single>(VeiligDelen(t, A));
}

// Only the whole surplus has a reader (the cycle page and the soil closure check); the surplus
// less nitrous oxide ("OVE", with its "N2O" term) had none and is gone.
float TReken::BodBalansOvr(const std::string& aNPx, const std::string& aSoort) {
    // Supply less removal, both from the kept totals; a negative result means that more left the
    // soil than came in.
    if (GewasLetter(aSoort) == 'T')
        return static_cast<single>(extended{BodBalansAan(aNPx, "TOT")} - BodBalansAfv(aNPx, "TOT"));
    throw EFout("Reken_VUM - BodBalansOvr: Onbekende soort: " + aSoort);
}

// --- the soil balance of one land use --------------------------------------------------------

float TReken::GrondBalansAan_N(const std::string& aGewas, const std::string& aSoort) {
    // The seven getters differ only in the kind they pass on. GrondCode turns the texts into
    // numbers, and the calculation itself works with those.
    return GrondCode(grond_aan_n, aGewas, aSoort);
}
float TReken::GrondBalansAan_P2O5(const std::string& aGewas, const std::string& aSoort) {
    return GrondCode(grond_aan_p, aGewas, aSoort);
}
float TReken::GrondBalansAfv_N(const std::string& aGewas, const std::string& aSoort) {
    return GrondCode(grond_afv_n, aGewas, aSoort);
}
float TReken::GrondBalansAfv_P2O5(const std::string& aGewas, const std::string& aSoort) {
    return GrondCode(grond_afv_p, aGewas, aSoort);
}
float TReken::GrondBalansOver_N(const std::string& aGewas, const std::string& aSoort) {
    return GrondCode(grond_over_n, aGewas, aSoort);
}
float TReken::GrondBalansOver_P2O5(const std::string& aGewas, const std::string& aSoort) {
    return GrondCode(grond_over_p, aGewas, aSoort);
}
float TReken::GrondVerliesNH3_N(const std::string& aGewas, const std::string& aSoort) {
    return GrondCode(grond_nh3, aGewas, aSoort);
}

float TReken::GrondCode(TGrondSoort aSoort, const std::string& aGewas, const std::string& aPost) {
    // An unknown land, or one without area, gives 0 before the item is looked at.
    const TRekenInvoer& in = Ctx().Invoer;  // outside a run that is the failure
    const TGrondLand l = GrondLandVan(aGewas);
    if (l == TGrondLand::Geen) return 0;
    // A land without area gives 0 from the figure itself.
    const int p = GrondPost(aPost);
    // The test for a negative item must come first, as a shift by -1 is undefined. The shift then
    // brings the item's bit to the lowest place: item 6, TOT, is present in 71, while item 3, VLB,
    // is not and falls through to the error.
    if (p >= 0 && (kGrondPosten[aSoort] >> p & 1u))
        return Grond(aSoort, static_cast<int>(l), static_cast<TGrondPost>(p));
    // An unsuitable item is an error only on a land with area; otherwise the answer is 0, as it is
    // for a suitable item.
    if (!(OppLand(in, l) > 0)) return 0;
    throw EFout(std::string("Reken_VUM - ") + kGrondGetters[aSoort] + ": Onbekende soort: " + aPost);
}

float TReken::Grond(TGrondSoort aSoort, int aLand, TGrondPost aPost) {
    // Parts and totals both pass through here, so a part is worked out once however many totals
    // use it. The calls run one way, from surplus to supply and removal and from there to ammonia;
    // an item that called back up would never end.
    return Bewaar(geheugen_->bewaard_.Grond[aSoort][aLand][aPost], [&] { return GrondVers(aSoort, aLand, aPost); });
}

namespace {

// Element e of the net harvest of a land use (1 nitrogen, 2 phosphorus).
extended OogstLand(const TBEPVelden& v, TGrondLand l, int e) {
    // The same lands as in OppLand, so that harvest and area belong together when one is divided
    // by the other.
    switch (l) {
        case TGrondLand::Natuur: return v.TeeltGrond_Grn_Netto[e];
        case TGrondLand::Graspr: return v.TeeltGrond_Grp_Netto[e];
        case TGrondLand::Mais: return v.TeeltGrond_Sm_Netto[e];
        default: return v.TeeltGrond_Ov_Netto[e];
    }
}

}  // namespace

float TReken::GrondVers(TGrondSoort aSoort, int aLand, TGrondPost aPost) {
    const TRekenInvoer& in = Ctx().Invoer;
    const TGrondLand l = static_cast<TGrondLand>(aLand);
    // Past this point the land has area, so the divisions by opp below have a positive divisor.
    if (!(OppLand(in, l) > 0)) return 0;
    // Asks for another figure of the same land by way of the kept values, not by calling GrondVers
    // directly.
    const auto G = [&](TGrondSoort s, TGrondPost p) { return Grond(s, aLand, p); };
    switch (aSoort) {
        case grond_aan_n: {
            // What reaches the soil is the nitrogen applied less the ammonia lost while applying
            // it: 180 applied with 12 lost leaves 168. The item passed for the loss must belong to
            // the same kind of manure.
            const auto bemest = [&](Tbemesten b, TGrondPost verlies) {
                return static_cast<single>(extended{BemestHa(MST(), l, "N", b)} - G(grond_nh3, verlies));
            };
            switch (aPost) {
                case gp_om: return bemest(bem_om, gp_bemnh3_om);
                case gp_km: return bemest(bem_km, gp_bemnh3_km);
                // Only grassland receives this kind, and the matching ammonia item below is
                // likewise 0 for maize and arable land.
                case gp_wm: return IsGras(l) ? bemest(bem_wm, gp_bemnh3_wm) : 0;
                case gp_min: {
                    // The percentages belong to the land itself, and element 1 is the one used:
                    // 200 per ha with 25 percent gives 50.
                    const arr6& pc = l == TGrondLand::Natuur   ? in.PcBodemNatuur
                                     : l == TGrondLand::Graspr ? in.PcBodemGraspr
                                     : l == TGrondLand::Mais   ? in.PcBodemMais
                                                          : in.PcBodemAkker;
                    return static_cast<single>(extended{in.NVeenMin_ha()} * pc[1] / 100);
                }
                // Deposition is the same per hectare whatever the land use, so the farm's figure
                // is taken over unchanged.
                case gp_dep: return BodBalansAan("N", "DEP");
                case gp_vlb:
                    // The farm's clover figure is per hectare of farm and is first brought back to
                    // a total. 50 ha times 10 plus 300 from the other legumes gives 800, which
                    // over 40 ha of grassland is 20. Nature and production grassland get the same
                    // figure.
                    if (IsGras(l))
                        return static_cast<single>(
                            VeiligDelen(extended{in.OppBedrijf()} * BodBalansAan("N", "KLV") + VlinderbloemigenN('G'),
                                        in.OppGras()));
                    return static_cast<single>(VeiligDelen(VlinderbloemigenN(LandLetter(l)), OppLand(in, l)));
                case gp_tot: {
                    extended s = 0;
                    // Must hold the six single items that the mask allows for nitrogen supply; an
                    // item left out would show on its own but be absent from the surplus.
                    for (TGrondPost p : {gp_om, gp_km, gp_wm, gp_vlb, gp_dep, gp_min}) s += G(grond_aan_n, p);
                    return static_cast<single>(s);
                }
                default: break;
            }
            break;
        }
        case grond_aan_p:
            switch (aPost) {
                // Asked for as phosphate at once, so no factor follows here, unlike the harvest
                // side.
                case gp_om: return BemestHa(MST(), l, "P2O5", bem_om);
                case gp_km: return BemestHa(MST(), l, "P2O5", bem_km);
                case gp_wm: return IsGras(l) ? BemestHa(MST(), l, "P2O5", bem_wm) : 0;
                case gp_tot:
                    return static_cast<single>(extended{G(grond_aan_p, gp_om)} + G(grond_aan_p, gp_km) +
                                               G(grond_aan_p, gp_wm));
                default: break;
            }
            break;
        case grond_afv_n:
            switch (aPost) {
                case gp_oogst: return static_cast<single>(VeiligDelen(OogstLand(BEP().Velden(), l, 1), OppLand(in, l)));
                // The crop's own ammonia loss, here as a removal. The loss on applying manure is
                // not added, because the supply side has already taken it off.
                case gp_gwnh3: return G(grond_nh3, gp_gwrestnh3);
                case gp_tot: return static_cast<single>(extended{G(grond_afv_n, gp_oogst)} + G(grond_afv_n, gp_gwnh3));
                default: break;
            }
            break;
        case grond_afv_p:
            // Harvest is the only removal of phosphate, so OOGST and TOT give the same figure and
            // the item need not be looked at. The harvest is phosphorus, hence the factor.
            return static_cast<single>(VeiligDelen(OogstLand(BEP().Velden(), l, 2), OppLand(in, l)) * kP2O5_P);
        case grond_over_n:
            switch (aPost) {
                case gp_tot: return static_cast<single>(extended{G(grond_aan_n, gp_tot)} - G(grond_afv_n, gp_tot));
                // Asked by letter, so both kinds of grassland receive the same change in stock.
                case gp_vrd: return BEN().VoorraadMutatie(LandLetter(l));
                case gp_n2o: {
                    // The letter G returns the emission of all grassland, so it must be divided by
                    // all grassland and not by the land's own part. 88 of N2O is 56 of nitrogen,
                    // which over 40 ha is 1.4.
                    const extended opp = IsGras(l) ? extended{in.OppGras()} : OppLand(in, l);
                    return static_cast<single>(
                        VeiligDelen(extended{BenN2O_Bodem_Gewas(LandLetter(l), n2obod_dir)} * kN_N2OBod, opp));
                }
                case gp_rest:
                    // What remains of the surplus once the change in stock and the nitrous oxide
                    // are known: 100 less 20 less 1.4 leaves 78.6. It can be negative, and nothing
                    // here cuts it off.
                    return static_cast<single>(extended{G(grond_over_n, gp_tot)} - G(grond_over_n, gp_vrd) -
                                               G(grond_over_n, gp_n2o));
                default: break;
            }
            break;
        case grond_over_p: return static_cast<single>(extended{G(grond_aan_p, gp_tot)} - G(grond_afv_p, gp_tot));
        case grond_nh3: {
            // The two totals are answered first, before the ammonia module is asked, since they
            // need only other items of the same land.
            if (aPost == gp_verlnh3)
                return static_cast<single>(extended{G(grond_nh3, gp_bemestnh3)} + G(grond_nh3, gp_gwrestnh3));
            if (aPost == gp_bemestnh3)
                return static_cast<single>(extended{G(grond_nh3, gp_bemnh3_om)} + G(grond_nh3, gp_bemnh3_km) +
                                           G(grond_nh3, gp_bemnh3_wm));
            const TBEAVelden& a = BEA().Velden();
            const extended opp = OppLand(in, l);
            // Nature grassland's share of what was applied to grassland of one kind; production
            // grassland takes the rest.
            const auto natuurDeel = [&](Tbemesten b) -> extended {
                // Without nature land the share is 0, so production grassland carries the whole
                // loss.
                if (!IsGras(l) || !(in.OppNatuur() > 0)) return 0;
                // Weighted by the nitrogen applied. 5 ha at 100 against 35 ha at 100 gives 500 /
                // 4000 = 0.125; of a loss of 160, nature land gets 20 and production grassland
                // 140, which is 4 per ha on both.
                const extended nat = extended{in.OppNatuur()} * MST().GetBemestNatuurHa("N", b);
                return VeiligDelen(nat, nat + extended{in.OppGraspr()} * MST().GetBemestGrasprHa("N", b));
            };
            // Takes the farm's loss for grass, maize and arable land and gives the part of this
            // land per hectare. The two grassland parts add up to the whole because one uses the
            // share and the other 1 minus it.
            const auto toedienen = [&](Tbemesten b, float gras, float mais, float akker) -> single {
                switch (l) {
                    case TGrondLand::Natuur: return static_cast<single>(VeiligDelen(natuurDeel(b) * gras, opp));
                    case TGrondLand::Graspr: return static_cast<single>(VeiligDelen((1 - natuurDeel(b)) * gras, opp));
                    case TGrondLand::Mais: return static_cast<single>(VeiligDelen(mais, opp));
                    default: return static_cast<single>(VeiligDelen(akker, opp));
                }
            };
            switch (aPost) {
                case gp_bemnh3_om:
                    // These fields go in without kN_NH3Bod, whereas the crop losses below are
                    // ammonia and need it.
                    return toedienen(bem_om, a.AmmoniakN_omgras, a.AmmoniakN_ommais, a.AmmoniakN_omakk);
                case gp_bemnh3_km:
                    return toedienen(bem_km, a.AmmoniakN_kmgras, a.AmmoniakN_kmmais, a.AmmoniakN_kmakk);
                case gp_bemnh3_wm: return toedienen(bem_wm, a.AmmoniakN_wmest, 0, 0);
                case gp_gwrestnh3: {
                    const TBEPVelden& v = BEP().Velden();
                    const TReken_BEA& bea = BEA();
                    // The crop loss of grassland is split by nitrogen harvested, not by manure.
                    // With 400 from nature and 7600 from production grassland the nature share is
                    // 0.05; an ammonia loss of 340 is 280 of nitrogen, so 14 falls to nature land,
                    // or 2.8 per ha on 5 ha.
                    const extended som = extended{v.TeeltGrond_Grn_Netto[1]} + v.TeeltGrond_Grp_Netto[1];
                    const extended gras = extended{bea.AmmoniakEmissie(emnh3_verlwg)} +
                                          bea.AmmoniakEmissie(emnh3_verlog) + bea.AmmoniakEmissie(emnh3_verlsg);
                    switch (l) {
                        case TGrondLand::Natuur:
                            return static_cast<single>(
                                VeiligDelen(kN_NH3Bod * VeiligDelen(v.TeeltGrond_Grn_Netto[1], som) * gras, opp));
                        case TGrondLand::Graspr:
                            return static_cast<single>(
                                VeiligDelen(kN_NH3Bod * VeiligDelen(v.TeeltGrond_Grp_Netto[1], som) * gras, opp));
                        case TGrondLand::Mais:
                            // Maize and arable land have an emission code of their own, so no
                            // split is needed.
                            return static_cast<single>(VeiligDelen(kN_NH3Bod * bea.AmmoniakEmissie(emnh3_verlom), opp));
                        default:
                            return static_cast<single>(VeiligDelen(kN_NH3Bod * bea.AmmoniakEmissie(emnh3_verloa), opp));
                    }
                }
                default: break;
            }
            break;
        }
    }
    // Reached when a branch above knows no such item. Calls by code are stopped earlier by the
    // mask, so this mainly catches a mask and a branch that no longer agree.
    throw EFout(std::string("Reken_VUM - ") + kGrondGetters[aSoort] + ": Onbekende soort: " + kGrondCodes[aPost]);
}

// --- carbon to nitrogen of the feed ----------------------------------------------------------

float TReken::CNverhVoer(const std::string& aEA) {
    const TRekenInvoer& in = Ctx().Invoer;
    extended koolstof = 0, stikstof = 0;
    if (aEA == "EIGEN") {
        const TBEPVelden& v = BEP().Velden();
        // Carbon is taken as 440 per 1000 of element 0 of the net harvest, while element 1 is
        // nitrogen as a quantity. 10000 gives 4400, and with 250 of nitrogen the ratio is 17.6.
        koolstof =
            (extended{v.TeeltGewas_Vg_Netto[0]} + v.TeeltGewas_Gk_Netto[0] + v.TeeltGewas_Sm_Netto[0]) * 440 / 1000;
        stikstof = extended{v.TeeltGewas_Vg_Netto[1]} + v.TeeltGewas_Gk_Netto[1] + v.TeeltGewas_Sm_Netto[1];
    } else if (aEA == "AANVOER") {
        // Roughage, fresh grass and wet by-products are entered as dry matter; concentrates and
        // milk products as product with their dry matter per 1000.
        koolstof = 440 * (extended{in.Aanvoer_Vg.Hoev} + in.AankoopAanlegGk.Hoev + in.AankoopAanlegSm.Hoev +
                          in.AankoopAanlegNt.Hoev) +
                   440 * extended{in.AankoopAanlegKv.Hoev} * in.AankoopAanlegKv.DS / 1000 +
                   440 * extended{in.AankoopAanlegMp.Hoev} * in.AankoopAanlegMp.DS / 1000;
        // The contents here are per 1000, and neither sum is divided by that 1000, so it cancels
        // in the ratio: 100 of roughage at 25 gives 44000 / 2500 = 17.6. Nitrogen of concentrates
        // and milk products multiplies the product itself, without the dry matter step that their
        // carbon needs.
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
