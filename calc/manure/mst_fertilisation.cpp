// Fertilisation of one land use per hectare: organic manure, mineral fertiliser and grazing,
// as tonnes of manure or kg of N, TAN, P2O5 or P. Computed on demand; the organic manure at the
// rates the manure flows left once they have run, else at the rates of the input.

#include <array>
#include <string>
#include <string_view>

#include "calc/driver/driver.h"
#include "calc/manure/mst_internal.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "model/phosphate.h"

namespace tolvane {

namespace {

// Answers how much manure, N, TAN, P2O5 or P a hectare of one land use receives from organic
// manure, mineral fertiliser and grazing. The four GetBemest methods pass a land number to
// BemestHa, which looks in a kept table and otherwise has BemestHaVers work the figure out.
// Organic manure is a rate per hectare times the stream's content, so the contents in v_ must
// stand first; fertiliser and droppings are farm totals divided by the area. Rates come from
// v_.Toediening once ToedieningVerdeeld is set, otherwise from the input. The land numbers 0 to 3
// follow the order of this enum.
enum class Land { natuur, graspr, mais, akker };

// Beginnings of the error texts for one land use. The first is completed with the name of the
// fertiliser source, the other two with the nutrient code.
struct TLand {
    const char* mestsoortFout;
    const char* tanFout;
    const char* hnpxFout;
};

// Indexed with the land number, so the rows must stay in the order of Land.
constexpr TLand kLandenMst[] = {
    {"Reken_MST - GetBemestNatuurHa: Onbekende mestsoort: ", "Reken_MST - GetBemestNatuurHa: Onbekende HNPx: ",
     "Reken_MST - GetBemestNatuurHa: Onbekende HNPx: "},
    {"Reken_MST - GetBemestGrasHa: Onbekende mestsoort: ", "Reken_MST - GetBemestGrasprHa: Onbekende HNPx: ",
     "Reken_MST - GetBemestGrasHa: Onbekende HNPx: "},
    {"Reken_MST - GetBemestMaisHa: Onbekende mestsoort: ", "Reken_MST - GetBemestMaisHa: Onbekende HNPx: ",
     "Reken_MST - GetBemestMaisHa: Onbekende HNPx: "},
    {"Reken_MST - GetBemestAkkerHa: Onbekende mestsoort: ", "Reken_MST - GetBemestAkkerHa: Onbekende HNPx: ",
     "Reken_MST - GetBemestAkkerHa: Onbekende HNPx: "},
};

// Tonnes per hectare of the eleven applied kinds on one land use, in the order of the contents.
std::array<single, 11> TonPerHa(const TRekenInvoer& in, Land l) {
    // BemestHaVers multiplies position i of these lists by content i of its own array, and
    // ToedieningHa reads kind k at k - 1. Swapping two fields here gives a wrong figure without an
    // error.
    switch (l) {
        case Land::natuur:
            return {in.DmGraasNatuurHa, in.VmGraasNatuurHa, in.DmStalNatuurHa, in.VmStalNatuurHa,
                    in.CompostNatuurHa, in.FracDunNatuurHa, in.FracDikNatuurHa, in.RenuWatNatuurHa,
                    in.MinConcNatuurHa, in.DigestNatuurHa, in.OverigNatuurHa};
        case Land::graspr:
            return {in.DmGraasGrasprHa, in.VmGraasGrasprHa, in.DmStalGrasprHa, in.VmStalGrasprHa,
                    in.CompostGrasprHa, in.FracDunGrasprHa, in.FracDikGrasprHa, in.RenuWatGrasprHa,
                    in.MinConcGrasprHa, in.DigestGrasprHa, in.OverigGrasprHa};
        case Land::mais:
            return {in.DmGraasMaisHa, in.VmGraasMaisHa, in.DmStalMaisHa, in.VmStalMaisHa, in.CompostMaisHa,
                    in.FracDunMaisHa, in.FracDikMaisHa, in.RenuWatMaisHa, in.MinConcMaisHa, in.DigestMaisHa,
                    in.OverigMaisHa};
        case Land::akker:
            return {in.DmGraasAkkerHa, in.VmGraasAkkerHa, in.DmStalAkkerHa, in.VmStalAkkerHa, in.CompostAkkerHa,
                    in.FracDunAkkerHa, in.FracDikAkkerHa, in.RenuWatAkkerHa, in.MinConcAkkerHa, in.DigestAkkerHa,
                    in.OverigAkkerHa};
    }
    return {};
}

// The same from the rates the manure flows left.
// The place of a land within each kind's four spread rates.
int LandPlaats(Land l) { return l == Land::mais ? 0 : l == Land::akker ? 1 : l == Land::natuur ? 2 : 3; }

std::array<single, 11> TonPerHa(const TMestInvoerStand& s, Land l) {
    const int plaats = LandPlaats(l);
    std::array<single, 11> ton{};
    // The rates lie four to a kind, as MestInvoerStand writes them. Kind 3 on nature land (place
    // 2) is read from 4 * 3 - 3 + 2 = 11.
    for (int k = 1; k <= 11; ++k) ton[static_cast<std::size_t>(k - 1)] = s.ToedHa[4 * k - 3 + plaats];
    return ton;
}

}  // namespace

float TReken_MST::ToedieningHa(int aSoort, char aLand) const {
    // A letter other than M, A or N becomes productive grassland here; the check that follows
    // refuses whatever is not G, before l is used.
    const Land l = aLand == 'M' ? Land::mais : aLand == 'A' ? Land::akker : aLand == 'N' ? Land::natuur : Land::graspr;
    if (aSoort < 1 || aSoort > 11 || (aLand != 'M' && aLand != 'A' && aLand != 'N' && aLand != 'G'))
        throw EFout("Reken_MST - ToedieningHa: Onbekende mestsoort of grond: " + std::to_string(aSoort) + " " +
                    std::string(1, aLand));
    // Once spread, the one kind's figure is read straight from the spread rates.
    if (v_.ToedieningVerdeeld) return v_.Toediening.ToedHa[4 * aSoort - 3 + LandPlaats(l)];
    return TonPerHa(Invoer(), l)[static_cast<std::size_t>(aSoort - 1)];
}

namespace {

// Place of a nutrient code in the kept table; -1 for a code it does not hold.
int NutrientPlek(const std::string& aHNPx) {
    // The position of a code is the second index into the kept table, so a new code needs room
    // there and a higher loop bound below.
    static constexpr std::string_view kCodes[] = {"HOEV", "N", "TAN", "P2O5", "P"};
    for (int i = 0; i < 5; ++i)
        if (aHNPx == kCodes[i]) return i;
    return -1;
}

}  // namespace

// Returns the kept figure if its mark equals the current generation, else computes and keeps it.
// An unknown nutrient code goes straight to BemestHaVers, which raises the error, so such a call
// leaves the table alone.
float TReken_MST::BemestHa(int aLand, const std::string& aHNPx, Tbemesten aMest) const {
    const int n = NutrientPlek(aHNPx);
    if (!geheugen_->Aan || n < 0 || aLand < 0 || aLand > 3 || static_cast<int>(aMest) >= AantalLeden<Tbemesten>())
        return BemestHaVers(aLand, aHNPx, aMest);
    // The input is compared before the lookup, and Wis runs before Neem takes the new input, so
    // that no figure worked out from other input is returned.
    if (!geheugen_->Stand.Zelfde(Invoer())) {
        geheugen_->Wis();
        geheugen_->Stand.Neem(Invoer());
    }
    TMSTGeheugen::TWaarde& plek = geheugen_->Bemest[aLand][n][aMest];
    const std::uint32_t gen = geheugen_->Gen;
    if (plek.Nr == gen) return plek.W;
    // For bem_tot this comes back into BemestHa for the parts, which then get entries of their
    // own.
    const float w = BemestHaVers(aLand, aHNPx, aMest);
    // A figure worked out while the temporary input was changed and back is not kept.
    if (geheugen_->Gen == gen) plek = {w, gen};
    return w;
}

float TReken_MST::BemestHaVers(int aLand, const std::string& aHNPx, Tbemesten aMest) const {
    const Land l = static_cast<Land>(aLand);
    const TLand& t = kLandenMst[aLand];
    const TRekenInvoer& in = Invoer();
    const extended opp = l == Land::natuur ? in.OppNatuur()
                         : l == Land::graspr ? in.OppGraspr()
                         : l == Land::mais   ? in.OppMais()
                                             : in.OppAkker();
    // This comes before the code and source are looked at, so a land use without area gives 0 even
    // for an unknown code. It also keeps the divisions by opp below away from zero.
    if (!(opp > 0)) return 0;
    const bool grasland = l == Land::natuur || l == Land::graspr;
    // The total is the sum of its parts, with grazing on the two grassland uses only. Because the
    // fertiliser part refuses "HOEV" and "TAN", asking the total of those codes raises an error
    // too.
    if (aMest == bem_tot) {
        extended s = extended{BemestHa(aLand, aHNPx, bem_om)} + BemestHa(aLand, aHNPx, bem_km);
        if (grasland) s += BemestHa(aLand, aHNPx, bem_wm);
        return static_cast<single>(s);
    }
    const TMSTVelden& v = v_;
    const RecMestGehalte* gehalte[] = {&v.FGehalteDmGraas, &v.FGehalteVmGraas, &v.FGehalteDmStal, &v.FGehalteVmStal,
                                       &v.FGehalteCompost, &v.FGehalteFracDun, &v.FGehalteFracDik, &v.FGehalteRenuWat,
                                       &v.FGehalteMinConc, &v.FGehalteDigest, &v.FGehalteOverig};
    const std::array<single, 11> ton = v.ToedieningVerdeeld ? TonPerHa(v.Toediening, l) : TonPerHa(in, l);
    // Sums rate times content over the eleven kinds. 30 tonnes per hectare at 4 kg N per tonne
    // adds 120 kg N; the rates are already per hectare, so no division by area follows.
    const auto organisch = [&](auto deel) {
        extended s = 0;
        for (std::size_t i = 0; i < ton.size(); ++i) s += extended{ton[i]} * deel(*gehalte[i]);
        return s;
    };
    // Mineral fertiliser of the land's categories, kg per farm.
    const auto kunstmest = [&](TkmSoort soort) {
        switch (l) {
            case Land::natuur: return extended{in.Km.Toediening(grond_gn, 0, soort)};
            case Land::graspr:
                return extended{in.Km.Toediening(grond_gp, 0, soort)} + in.Km.Toediening(grond_g_vt, 0, soort);
            case Land::mais: return extended{in.Km.Toediening(grond_tm, 0, soort)};
            case Land::akker: return extended{in.Km.Toediening(grond_ta, 0, soort)};
        }
        return extended{0};
    };
    // Grazing manure of all animals split by the nature share of fresh grass, plus the geese.
    const auto beweiding = [&](char np) {
        // The two grassland uses take complementary shares, so together they carry the whole of
        // the grazing manure: at a share of 0.2, 1000 kg N splits into 200 and 800. The geese are
        // asked per land use and are not split.
        const extended natuur = Reken().ZUZ().Velden().AandeelNatuur_Vg_Hoev;
        switch (l) {
            case Land::natuur: return extended{Reken().WeidemestTot(np)} * natuur + DriverGanzenExcretie(true, np);
            case Land::graspr:
                return extended{Reken().WeidemestTot(np)} * (1 - natuur) + DriverGanzenExcretie(false, np);
            default: return extended{0};
        }
    };

    if (aHNPx == "HOEV") {
        if (aMest != bem_om) throw EFout(t.mestsoortFout + NaamVan(aMest));
        extended s = 0;
        for (single x : ton) s += x;
        return static_cast<single>(s);
    }
    if (aHNPx == "N") {
        switch (aMest) {
            case bem_om: return static_cast<single>(organisch([](const RecMestGehalte& g) { return g.ghN; }));
            case bem_km: return static_cast<single>(VeiligDelen(kunstmest(km_stik), opp));
            case bem_wm: return static_cast<single>(VeiligDelen(beweiding('N'), opp));
            default: return 0;
        }
    }
    if (aHNPx == "TAN") {
        // TAN is known for organic manure only. It is taken as a percentage of the N content: 4 kg
        // N per tonne at 50% counts as 2 kg TAN.
        if (aMest != bem_om) throw EFout(t.tanFout + aHNPx);
        return static_cast<single>(
            organisch([](const RecMestGehalte& g) { return extended{g.ghN} * g.pcTAN / 100; }));
    }
    // Both codes are worked out as P2O5, and "P" is converted back at the end. Droppings come from
    // the driver as P, hence the multiplication in that branch.
    if (aHNPx == "P2O5" || aHNPx == "P") {
        extended r = 0;
        switch (aMest) {
            case bem_om: r = organisch([](const RecMestGehalte& g) { return g.ghP2O5; }); break;
            case bem_km: r = VeiligDelen(kunstmest(km_fosf), opp); break;
            case bem_wm: r = VeiligDelen(beweiding('P') * kP2O5_P, opp); break;
            default: break;
        }
        if (aHNPx == "P") r /= kP2O5_P;
        return static_cast<single>(r);
    }
    throw EFout(t.hnpxFout + aHNPx);
}

float TReken_MST::GetBemestNatuurHa(const std::string& aHNPx, Tbemesten aMest) const { return BemestHa(0, aHNPx, aMest); }
float TReken_MST::GetBemestGrasprHa(const std::string& aHNPx, Tbemesten aMest) const { return BemestHa(1, aHNPx, aMest); }
float TReken_MST::GetBemestMaisHa(const std::string& aHNPx, Tbemesten aMest) const { return BemestHa(2, aHNPx, aMest); }
float TReken_MST::GetBemestAkkerHa(const std::string& aHNPx, Tbemesten aMest) const { return BemestHa(3, aHNPx, aMest); }

float TReken_MST::DriverGanzenExcretie(bool natuur, char aNP) const {
    return natuur ? Reken().GanzenExcretieNatuur(aNP) : Reken().GanzenExcretieGraspr(aNP);
}

}  // namespace tolvane
