// The harvest of crops grown as a follow crop on another land use, and the arable harvest by
// destination: used as feed, removed from the farm, put to other use.

#include <algorithm>
#include <string>
#include <string_view>

#include "calc/phosphate/bep_internal.h"
#include "calc/driver/driver.h"
#include "calc/excretion/zuz.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/phosphate.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// The order fixes the index into the four-entry tables of factors and contents below, so both must
// change together.
int SoortIndexVolg(std::string_view soort) {
    switch (soort.empty() ? '\0' : soort[0]) {
        case 'H': return 0;
        case 'N': return 1;
        case 'P': return 2;
        case 'V': return 3;
        default: return -1;
    }
}

// The place an accessor's messages name, put together only when one is raised: the accessors
// are asked often and rarely fail.
struct TPlaats {
    // Both are views and own no text, so what they point to has to outlive the object. The callers
    // pass string literals or names taken from them.
    std::string_view Voor, Naam;
    std::string Tekst() const { return std::string(Voor) + std::string(Naam); }
};

// The basis letter B, N or R; any other raises the accessor's basis message.
char ToetsBasis(std::string_view basis, TPlaats plaats) {
    // An empty basis becomes '\0' and so raises the message like any other wrong letter.
    const char b = basis.empty() ? '\0' : basis[0];
    if (b != 'B' && b != 'N' && b != 'R') GooiOnbekende(plaats.Tekst(), "RNB", basis);
    return b;
}

int ToetsSoort(std::string_view soort, TPlaats plaats, const char* lijst = "HNPV") {
    const int k = SoortIndexVolg(soort);
    if (k < 0) GooiOnbekende(plaats.Tekst(), lijst, soort);
    return k;
}

// What of a crop ("GK", "SM", "OV") reaches the ration after conservation.
extended RantsoenFactor(int k, const char* gewas) {
    switch (k) {
        case 0: return RestFr_ConsDS(gewas);
        case 1: return RestFr_ConsN(gewas);
        case 2: return RestFr_ConsP(gewas);
        default: return RestFr_ConsVEM(gewas);
    }
}

// The basis factor of a follow crop that loses `pc` percent between gross and net harvest.
extended Factor(int k, char b, extended pc, const char* gewas) {
    // All factors start from the net harvest: gross goes up by the loss, ration goes down by
    // conservation, net stays as it is. A loss of 20 percent gives 1 / 0.8 = 1.25. The percentage
    // matters for gross only and has to stay below 100.
    if (b == 'B') return 1 / (1 - pc / 100);
    if (b == 'R') return RantsoenFactor(k, gewas);
    return 1;
}

// Index 0 would fall through to VEM. Ingevuld therefore treats dry matter before it asks for a
// content.
extended Gehalte(const RecVolgOogst& o, int k) { return k == 1 ? o.N : k == 2 ? o.P : o.VEM; }

extended OpnameFactor(const TZUZVelden& z, int k) {
    const float f[4] = {z.Factor_ZUZopnH_Ruwvoer, z.Factor_ZUZopnN_Ruwvoer, z.Factor_ZUZopnP_Ruwvoer,
                        z.Factor_ZUZopnV_Ruwvoer};
    return f[k];
}

// An entered harvest `q` (kg dry matter) of one kind, with or without the intake factor.
extended Ingevuld(extended q, const RecVolgOogst& o, int k, extended factor) {
    // Contents are per kg dry matter, so the product is divided by 1000 to reach the unit of the
    // arrays. A harvest of 2000 at a content of 15 and a factor of 1 gives 30.
    return k == 0 ? q * factor : q * factor * Gehalte(o, k) / 1000;
}

}  // namespace

// --- grass as follow crop -------------------------------------------------------------------

float TReken_BEP::VolgGras(std::string_view aHNPV, std::string_view aRNB, bool opMais) const {
    // Takes the entered grass harvest on the other land, limits it to what the farm's net grass
    // production allows, and only then converts it to the basis asked for. The net arrays of fresh
    // grass and grass silage must therefore be filled already.
    const TVolgGewas& vg = Invoer().Volggewas;
    const char* naam = opMais ? "VolgMais_OogstGras" : "VolgAkker_OogstGras";
    // The basis is tested even when there is no harvest, the kind only after a harvest was found.
    // An unknown kind therefore gives 0 on a farm without this follow crop.
    const char b = ToetsBasis(aRNB, {"Reken_BEP.", naam});
    const RecVolgOogst& oogst = opMais ? vg.Maisland.OogstGras : vg.Akkerland.OogstGras;
    const extended a = opMais ? vg.Maisland.Opp.TeeltGras : vg.Akkerland.Opp.TeeltGras;
    // The grass area on the other of the two lands, needed to divide the available grass between
    // them.
    const extended ander = opMais ? vg.Akkerland.Opp.TeeltGras : vg.Maisland.Opp.TeeltGras;
    const extended q = oogst.Hoev * a;
    if (q <= 0) return 0;
    const int k = ToetsSoort(aHNPV, {"Reken_BEP - ", naam});
    const TZUZVelden& z = Reken().ZUZ().Velden();
    // These are the net totals of all fresh grass and all grass silage, nature and production land
    // together.
    const extended vgn = v_.TeeltGewas_Vg_Netto[k], gkn = v_.TeeltGewas_Gk_Netto[k];
    extended f = 1;
    // The gross factor is an average weighted by how the grass was used: the fresh part carries
    // the grazing loss, the silage part the field loss. With equal parts and losses of 20 and 10
    // percent it is 0.5 / 0.8 + 0.5 / 0.9, about 1.18.
    if (b == 'B')
        f = VeiligDelen(vgn, vgn + gkn) / (1 - static_cast<extended>(Reken().PcBeweidVerlies()) / 100) +
            VeiligDelen(gkn, vgn + gkn) / (1 - VeldverliesPc_Gk / 100.0L);
    else if (b == 'R')
        f = RantsoenFactor(k, "GK");
    // Never more than the land's share of the net grass production.
    const extended s = VeiligDelen(a, a + ander) * (vgn + gkn);
    const extended e = Ingevuld(q, oogst, k, OpnameFactor(z, k));
    // Both amounts are net here, so the limit works the same for each basis. With 3 ha on this
    // land, 1 ha on the other and 100 net grass, the share is 75; an entered harvest of 90 is cut
    // to 75 before the factor.
    return static_cast<float>(f * std::min(s, e));
}

// The accessor names give the land first and the harvested crop second, so this is grass taken
// from maize land.
float TReken_BEP::VolgMais_OogstGras(std::string_view aHNPV, std::string_view aRNB) const {
    return VolgGras(aHNPV, aRNB, true);
}
float TReken_BEP::VolgAkker_OogstGras(std::string_view aHNPV, std::string_view aRNB) const {
    return VolgGras(aHNPV, aRNB, false);
}

// --- maize as follow crop -------------------------------------------------------------------

float TReken_BEP::VolgMais(std::string_view aHNPV, std::string_view aRNB, bool opGras) const {
    // Has two sources: the harvest entered by the user, or else a share of the net maize
    // production in proportion to area. The second one needs the net maize array to be filled.
    const TRekenInvoer& in = Invoer();
    const TVolgGewas& vg = in.Volggewas;
    const char* naam = opGras ? "VolgGras_OogstMais" : "VolgAkker_OogstMais";
    const char b = ToetsBasis(aRNB, {"Reken_BEP.", naam});
    const RecVolgOogst& oogst = opGras ? vg.Grasland.OogstMais : vg.Akkerland.OogstMais;
    const extended opp = opGras ? vg.Grasland.Opp.TeeltMais : vg.Akkerland.Opp.TeeltMais;
    // An entered maize harvest is used as it stands, apart from the intake factor and the basis.
    // Unlike grass, it is not limited to the farm's net production.
    if (vg.OogstMaisOpgeven) {
        const extended q = opp * oogst.Hoev;
        if (q <= 0) return 0;
        const int k = ToetsSoort(aHNPV, {"Reken_BEP - ", naam});
        return static_cast<float>(Factor(k, b, VeldverliesPc_Sm, "SM") *
                                  Ingevuld(q, oogst, k, OpnameFactor(Reken().ZUZ().Velden(), k)));
    }
    // Without an entered harvest: the area's share of the net maize production.
    const int k = ToetsSoort(aHNPV, {"Reken_BEP - ", naam});
    // With 5 ha out of 20 ha maize and 400 net, this gives 100.
    const extended s = VeiligDelen(opp, in.OppMaisGewas()) * v_.TeeltGewas_Sm_Netto[k];
    // The net maize production is a balance of stock, purchases and removals and can come out
    // negative. A follow-crop harvest cannot, so anything not above 0 becomes 0.
    return s > 0 ? static_cast<float>(Factor(k, b, VeldverliesPc_Sm, "SM") * s) : 0;
}

float TReken_BEP::VolgGras_OogstMais(std::string_view aHNPV, std::string_view aRNB) const {
    return VolgMais(aHNPV, aRNB, true);
}
float TReken_BEP::VolgAkker_OogstMais(std::string_view aHNPV, std::string_view aRNB) const {
    return VolgMais(aHNPV, aRNB, false);
}

// --- arable crops as follow crop ------------------------------------------------------------

float TReken_BEP::VolgAkker(std::string_view aHNPV, std::string_view aRNB, bool opGras) const {
    // Uses the entered harvest when there is one, and otherwise takes a part of each arable crop's
    // net harvest. It reads the input and the norms but not the crop arrays, unlike grass and
    // maize.
    const TRekenInvoer& in = Invoer();
    const TVolgGewas& vg = in.Volggewas;
    const char* naam = opGras ? "VolgGras_OogstAkker" : "VolgMais_OogstAkker";
    const char b = ToetsBasis(aRNB, {"Reken_BEP.", naam});
    // The loss comes from the input per land, where grass silage and maize use a fixed parameter.
    const extended pc = opGras ? in.PcVerliesAkkVolgG() : in.PcVerliesAkkVolgM();
    if (vg.OogstAkkerOpgeven) {
        const RecVolgOogst& oogst = opGras ? vg.Grasland.OogstAkker : vg.Maisland.OogstAkker;
        const extended q = static_cast<extended>(oogst.Hoev) * (opGras ? vg.Grasland.Opp.TeeltAkker : vg.Maisland.Opp.TeeltAkker);
        if (q <= 0) return 0;
        const int k = ToetsSoort(aHNPV, {"Reken_BEP - ", naam});
        // The factor of 1 means that no intake correction is applied to an entered arable harvest,
        // unlike entered grass and maize.
        return static_cast<float>(Factor(k, b, pc, "OV") * Ingevuld(q, oogst, k, 1));
    }
    // Without an entered harvest: each crop's net harvest by the weight of its follow-crop area;
    // crops 2 and 3 weigh their follow-crop areas at a quarter.
    extended som = 0;
    for (int nr = 1; nr <= 15; ++nr) {
        const RecAkkerbouwGewas& g = in.Akkerbouw.Gewassen[nr];
        const extended hier = opGras ? g.Opp_Gras : g.Opp_Mais;
        if (hier <= 0) continue;
        const extended l = nr == 2 || nr == 3 ? 0.25L : 1;
        // Take 4 ha on arable land and 4 ha on grassland. Crop 2 gets 1 / (4 + 1) = 0.2 of its
        // harvest assigned to grassland, most other crops 4 / 8 = 0.5. The weight has to be in
        // both numerator and denominator, or the shares of the lands would not add up to 1.
        const extended m = VeiligDelen(l * hier, g.Opp_Akker + l * g.Opp_Gras + l * g.Opp_Mais);
        // Always asks for net, whatever the caller's basis. The basis factor follows once over the
        // total; passing the basis on here would apply it twice.
        som += (static_cast<extended>(AkkerbouwOogstVeevoer(aHNPV, "NETTO", nr)) + AkkerbouwOogstAfvoer(aHNPV, "NETTO", nr) +
                AkkerbouwOogstOverig(aHNPV, "NETTO", nr)) * m;
    }
    if (som <= 0) return 0;
    const int k = ToetsSoort(aHNPV, {"Reken_BEP - ", naam});
    // Gross uses the loss of this land for all crops together, not the harvest loss of each crop
    // from the norms.
    return static_cast<float>(Factor(k, b, pc, "OV") * som);
}

float TReken_BEP::VolgGras_OogstAkker(std::string_view aHNPV, std::string_view aRNB) const {
    return VolgAkker(aHNPV, aRNB, true);
}
float TReken_BEP::VolgMais_OogstAkker(std::string_view aHNPV, std::string_view aRNB) const {
    return VolgAkker(aHNPV, aRNB, false);
}

// --- arable harvest by destination ----------------------------------------------------------

float TReken_BEP::AkkerbouwOogst(TBestemming bestemming, std::string_view aHNPV, std::string_view aRNB,
                                 int aAkkNr) const {
    // The names are looked up by the value of TBestemming, so their order has to follow that of
    // the enum.
    static const char* const kNamen[] = {"Reken_BEP - AkkerbouwOogstVeevoer", "Reken_BEP - AkkerbouwOogstAfvoer",
                                         "Reken_BEP - AkkerbouwOogstOverig"};
    const char* naam = kNamen[static_cast<int>(bestemming)];
    // A crop number outside the table would read past it.
    ControleerIndex(naam, "akknr", aAkkNr, 0, 15);
    const TRekenInvoer& in = Invoer();
    const ArrNormenAkkerbouw& normen = Normen().Normen_Akkerbouw();
    extended som = 0;
    // For one crop both bounds are the same number and the loop runs once. For 0 it runs over 1 to
    // 15, since entry 0 is not a crop.
    for (int nr = aAkkNr == 0 ? 1 : aAkkNr; nr <= (aAkkNr == 0 ? 15 : aAkkNr); ++nr) {
        const RecAkkerbouwGewas& g = in.Akkerbouw.Gewassen[nr];
        // A crop without area on any of the three lands is skipped with whatever quantities it
        // still holds. The basis and kind are tested after this, so when no crop has area the
        // result is 0 without a message.
        if (static_cast<extended>(g.Opp_Akker) + g.Opp_Mais + g.Opp_Gras <= 0) continue;
        const char b = ToetsBasis(aRNB, {naam, ""});
        const int k = ToetsSoort(aHNPV, {naam, ""}, bestemming == TBestemming::Veevoer ? "HNP" : "HNPV");
        const RecNormenAkkerbouw& n = normen[nr];
        // Gross uses the crop's own harvest loss from the norms, so the factor has to be worked
        // out again for each crop.
        const extended f = Factor(k, b, n.OogstVerlies, "OV");
        extended hp = 0, bp = 0;  // main product and by-product
        switch (bestemming) {
            case TBestemming::Veevoer: {
                const float hpGeh[4] = {0, g.HpVoerN, g.HpVoerP, g.HpVoerVEM};
                const float bpGeh[4] = {0, g.BpVoerN, g.BpVoerP, g.BpVoerVEM};
                // Feed has two quantity entries: entry 1 times 1000 gives the dry matter, so 12.5
                // becomes 12500, and entry 2 goes with the contents for N, P and VEM. The 0 at the
                // start of the content tables is never used.
                hp = k == 0 ? 1000.0L * g.HpHoev[1] : static_cast<extended>(g.HpHoev[2]) * hpGeh[k];
                bp = k == 0 ? 1000.0L * g.BpHoev[1] : static_cast<extended>(g.BpHoev[2]) * bpGeh[k];
                break;
            }
            case TBestemming::Afvoer: {
                // Removed harvest takes N and P from the contents entered for the farm, but dry
                // matter and VEM from the norms.
                const float hpGeh[4] = {n.Oogst_HP_Ds, g.HpGehAfN, g.HpGehAfP, n.Oogst_HP_VEM};
                const float bpGeh[4] = {n.Oogst_BP_Ds, g.BpGehAfN, g.BpGehAfP, n.Oogst_BP_VEM};
                hp = static_cast<extended>(g.HpHoev[4]) * hpGeh[k];
                bp = static_cast<extended>(g.BpHoev[4]) * bpGeh[k];
                break;
            }
            case TBestemming::Overig: {
                // Other use relies on the norms for all four kinds. They state phosphate, so it is
                // converted to phosphorus: 100 P2O5 holds about 44 P. The tables are extended here
                // to keep that quotient unrounded.
                const extended hpGeh[4] = {n.Oogst_HP_Ds, n.Oogst_HP_N, n.Oogst_HP_P2O5 / kP2O5_P, n.Oogst_HP_VEM};
                const extended bpGeh[4] = {n.Oogst_BP_Ds, n.Oogst_BP_N, n.Oogst_BP_P2O5 / kP2O5_P, n.Oogst_BP_VEM};
                hp = g.HpHoev[5] * hpGeh[k];
                bp = g.BpHoev[5] * bpGeh[k];
                break;
            }
        }
        som += hp * f + bp * f;
    }
    // Rounded once after all crops, so the figure for crop 0 can differ in its last digits from
    // fifteen separate calls added up.
    return static_cast<float>(som);
}

float TReken_BEP::AkkerbouwOogstVeevoer(std::string_view aHNPV, std::string_view aRNB, int aAkkNr) const {
    return AkkerbouwOogst(TBestemming::Veevoer, aHNPV, aRNB, aAkkNr);
}
float TReken_BEP::AkkerbouwOogstAfvoer(std::string_view aHNPV, std::string_view aRNB, int aAkkNr) const {
    return AkkerbouwOogst(TBestemming::Afvoer, aHNPV, aRNB, aAkkNr);
}
float TReken_BEP::AkkerbouwOogstOverig(std::string_view aHNPV, std::string_view aRNB, int aAkkNr) const {
    return AkkerbouwOogst(TBestemming::Overig, aHNPV, aRNB, aAkkNr);
}

}  // namespace tolvane
