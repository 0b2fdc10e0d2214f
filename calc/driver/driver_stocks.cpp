// The driver's accessors for fertilisation of the whole farm, bedding use, the geese and the
// stocks of manure and mineral fertiliser.

#include <string>
#include <string_view>

#include "calc/driver/driver_internal.h"
#include "calc/manure/mst.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/phosphate.h"

namespace tolvane {

namespace {

// An empty text gives NUL, which matches none of the letters tested below, so it ends as an
// unknown code or, for a moment, as not 'B'.
char Eerste(const std::string& s) { return s.empty() ? '\0' : s[0]; }

}  // namespace

// The gross gift is the sum over four land uses of area times gift per hectare, in extended
// precision and rounded to float on return. Net and loss are worked out from there for N only.
float TReken::Bemesting(const std::string& aNPx, Tbemesten aMest, const std::string& aBNV) {
    // The total is the sum of three results that are each already rounded to float. Splitting here
    // also keeps bem_tot out of the choice of emission below, where it would pass for bem_wm.
    if (aMest == bem_tot)
        return static_cast<float>(extended{Bemesting(aNPx, bem_om, aBNV)} + Bemesting(aNPx, bem_km, aBNV) +
                                  Bemesting(aNPx, bem_wm, aBNV));
    const TRekenInvoer& in = Ctx().Invoer;
    const TReken_MST& mst = MST();
    // The manure-flow module names a nutrient code it does not know before this routine does.
    const extended bruto = extended{in.OppGraspr()} * mst.GetBemestGrasprHa(aNPx, aMest) +
                           extended{in.OppNatuur()} * mst.GetBemestNatuurHa(aNPx, aMest) +
                           extended{in.OppMais()} * mst.GetBemestMaisHa(aNPx, aMest) +
                           extended{in.OppAkker()} * mst.GetBemestAkkerHa(aNPx, aMest);
    // Only the first letter counts, so "V" and "VERLIES" ask the same.
    const char b = Eerste(aBNV);
    if (aNPx == "N") {
        switch (b) {
            case 'B': return static_cast<float>(bruto);
            // Net is gross less this function's own loss answer for the same kind: 1000 gross with
            // a loss of 80 gives 920.
            case 'N': return static_cast<float>(bruto - Bemesting("N", aMest, "VERLIES"));
            case 'V': {
                // The loss is scaled by OppBedrijf, not by the four areas used for the gross gift.
                // The last branch takes every kind that is neither bem_om nor bem_km.
                const Temverl verl = aMest == bem_om ? emverl_nh3omest : aMest == bem_km ? emverl_nh3kmest : emverl_nh3wmest;
                return static_cast<float>(extended{BalansMinBalansVerl(verl)} * in.OppBedrijf());
            }
            default: throw EFout("Reken_VUM - Bemesting: Onbekende BNV: " + aBNV);
        }
    }
    // No loss is counted for phosphate, so net equals gross. The code went to the manure-flow
    // getters as given, so nothing is converted between P and P2O5 here.
    if (aNPx == "P2O5" || aNPx == "P") {
        switch (b) {
            case 'B':
            case 'N': return static_cast<float>(bruto);
            case 'V': return 0;
            default: throw EFout("Reken_VUM - Bemesting: Onbekende BNV: " + aBNV);
        }
    }
    throw EFout("Reken_VUM - Bemesting: Onbekende NPx: " + aNPx);
}

namespace {

// The bedding use of a kind and group, split into its parts by the first letters as the public
// getter does; the codes of the parts are no texts to build.
float Strooisel(const TRekenInvoer& in, const std::string& aHNPx, std::string_view aSoort, std::string_view aGroep) {
    // The kind is split before the group, so "T" with "T" comes down to 4 x 3 = 12 single figures,
    // each rounded to float before it is added.
    const char s = aSoort.empty() ? '\0' : aSoort[0], g = aGroep.empty() ? '\0' : aGroep[0];
    if (s == 'T')
        return static_cast<float>(extended{Strooisel(in, aHNPx, "STRO", aGroep)} + Strooisel(in, aHNPx, "ZAAG", aGroep) +
                                  Strooisel(in, aHNPx, "KALK", aGroep) + Strooisel(in, aHNPx, "OVER", aGroep));
    // 'T' takes all three groups, while 'G' below leaves out INT.
    if (g == 'T')
        return static_cast<float>(extended{Strooisel(in, aHNPx, aSoort, "MLK")} + Strooisel(in, aHNPx, aSoort, "OVG") +
                                  Strooisel(in, aHNPx, aSoort, "INT"));
    if (g == 'G')
        return static_cast<float>(extended{Strooisel(in, aHNPx, aSoort, "MLK")} + Strooisel(in, aHNPx, aSoort, "OVG"));
    // 'S' is a second letter for the same share as 'I'.
    if (g == 'S') return Strooisel(in, aHNPx, aSoort, "INT");
    const RecStrSoort* r = s == 'S' ? &in.Strooisel_Stro
                           : s == 'Z' ? &in.Strooisel_Zaag
                           : s == 'K' ? &in.Strooisel_Kalk
                           : s == 'O' ? &in.Strooisel_Over
                                      : nullptr;
    // The collective letters have returned by now, so what is left must name one record and one
    // share. This test also keeps the null pointer from being read below.
    if (r == nullptr || (g != 'M' && g != 'O' && g != 'I'))
        throw EFout("Reken_VUM - StrooiselVerbruik: Onbekende combi van soort en toedeling strooisel: " +
                    std::string(aSoort) + "-" + std::string(aGroep));
    // The share is a percentage of the record's use: 2000 kg with a share of 25 gives 2000 * 25 /
    // 100 = 500 kg.
    const float pc = g == 'M' ? r->Bestemming.Melkvee : g == 'O' ? r->Bestemming.OvGraas : r->Bestemming.Intensief;
    extended q = 0;
    if (aHNPx == "KG") q = r->Verbruik.kg;
    else if (aHNPx == "N") q = r->Verbruik.kgN;
    else if (aHNPx == "P") q = r->Verbruik.kgP;
    else if (aHNPx == "P2O5") q = extended{r->Verbruik.kgP} * kP2O5_P;
    else throw EFout("Reken_VUM - StrooiselVerbruik: Onbekende HNPx: " + aHNPx);
    return static_cast<float>(q * pc / 100);
}

// The place of a question in the kept bedding figures; -1 for one they do not hold.
int StrooiselPlek(const std::string& aHNPx, const std::string& aSoort, const std::string& aGroep) {
    // The order of these codes and of the letters below fixes the place in the kept figures. A
    // code added to Strooisel but not here is still answered, only without being kept.
    static constexpr std::string_view kHoeveel[] = {"KG", "N", "P", "P2O5"};
    static constexpr std::string_view kSoort = "SZKOT", kGroep = "MOIGST";
    int h = 0;
    while (h < 4 && aHNPx != kHoeveel[h]) ++h;
    // Matching on the first letter, as Strooisel does, lets "S" and "STRO" share one place.
    const std::size_t s = aSoort.empty() ? std::string_view::npos : kSoort.find(aSoort[0]);
    const std::size_t g = aGroep.empty() ? std::string_view::npos : kGroep.find(aGroep[0]);
    if (h == 4 || s == std::string_view::npos || g == std::string_view::npos) return -1;
    // Four quantities, five kinds and six groups give places 0 to 119. For "N", "ZAAG", "OVG" the
    // indices are 1, 1 and 1: (1 * 5 + 1) * 6 + 1 = 37. The kept array must have room for all 120.
    return (h * 5 + static_cast<int>(s)) * 6 + static_cast<int>(g);
}

}  // namespace

float TReken::StrooiselVerbruik(const std::string& aHNPx, const std::string& aSoort, const std::string& aGroep) {
    // Every part ends in the run's input, which is asked for first.
    const TRekenInvoer& in = Ctx().Invoer;
    // Kept figures are used only while uitkomstenVast_ is set. A question with an unknown code
    // gets -1 and goes to the direct calculation, which raises the error.
    const int plek = geheugen_->uitkomstenVast_ ? StrooiselPlek(aHNPx, aSoort, aGroep) : -1;
    if (plek < 0) return Strooisel(in, aHNPx, aSoort, aGroep);
    std::optional<float>& w = geheugen_->strooisel_[static_cast<std::size_t>(plek)];
    // A place is filled at its first question, totals included; an empty optional means not yet
    // asked, so a use of 0 is kept as well.
    if (!w) w = Strooisel(in, aHNPx, aSoort, aGroep);
    return *w;
}

namespace {

// Converts the damage figure into intake: 'H' returns it unchanged, the others multiply by the
// feed's content and divide by 1000, so 2000 with a content of 30 gives 60.
extended GanzenOpname(TReken& reken, float schade, const char* voer, const char* melding, char aHNPV) {
    // Written as a negation so that NaN also gives 0. This comes before the code is looked at, so
    // an unknown letter raises only when there is damage.
    if (!(schade > 0)) return 0;
    const char* soort = nullptr;
    switch (aHNPV) {
        case 'H': return schade;
        case 'N': soort = "N"; break;
        case 'P': soort = "P"; break;
        case 'V': soort = "VEM"; break;
        default: throw EFout(std::string(melding) + aHNPV);
    }
    return extended{schade} * reken.ZUZ().GehalteVoer(voer, soort) / 1000;
}

// Fixed shares of the intake: 0.84 * 0.75 = 0.63 for N and 0.8 * 0.75 = 0.60 for P, so an intake
// of 100 gives 63 or 60. Only the intake belonging to aNP is read.
extended GanzenExcretie(extended nOpname, extended pOpname, const char* melding, char aNP) {
    switch (aNP) {
        case 'N': return nOpname * 0.84L * 0.75L;
        case 'P': return pOpname * 0.8L * 0.75L;
        default: throw EFout(std::string(melding) + aNP);
    }
}

}  // namespace

// The feed code and the damage record belong together: "VGN" with Ganzen_Natuur here, "VGP" with
// Ganzen_Graspr in the next function.
float TReken::GanzenOpnameVgn(char aHNPV) {
    return static_cast<float>(GanzenOpname(*this, Ctx().Invoer.Ganzen_Natuur.Schade, "VGN",
                                           "Reken_VUM - GanzenOpnameVgn: Onbekende HNPV: ", aHNPV));
}

float TReken::GanzenOpnameVgp(char aHNPV) {
    return static_cast<float>(GanzenOpname(*this, Ctx().Invoer.Ganzen_Graspr.Schade, "VGP",
                                           "Reken_VUM - GanzenOpnameVgp: Onbekende HNPV: ", aHNPV));
}

float TReken::GanzenOpnameVg(char aHNPV) {
    return static_cast<float>(extended{GanzenOpnameVgn(aHNPV)} + GanzenOpnameVgp(aHNPV));
}

// Only the intake asked for is calculated; the other argument is a 0 that GanzenExcretie does not
// read.
float TReken::GanzenExcretieNatuur(char aNP) {
    const char* m = "Reken_VUM - GanzenExcretieNatuur: Onbekende NP: ";
    if (aNP != 'N' && aNP != 'P') throw EFout(std::string(m) + aNP);
    return static_cast<float>(GanzenExcretie(aNP == 'N' ? GanzenOpnameVgn('N') : 0, aNP == 'P' ? GanzenOpnameVgn('P') : 0, m, aNP));
}

float TReken::GanzenExcretieGraspr(char aNP) {
    const char* m = "Reken_VUM - GanzenExcretieGraspr: Onbekende NP: ";
    if (aNP != 'N' && aNP != 'P') throw EFout(std::string(m) + aNP);
    return static_cast<float>(GanzenExcretie(aNP == 'N' ? GanzenOpnameVgp('N') : 0, aNP == 'P' ? GanzenOpnameVgp('P') : 0, m, aNP));
}

float TReken::GanzenExcretieGras(char aNP) {
    return static_cast<float>(extended{GanzenExcretieNatuur(aNP)} + GanzenExcretieGraspr(aNP));
}

// Any moment that does not start with 'B', an empty one included, means the end stock. A kind
// other than 0 or 1 leaves both sums at 0.
float TReken::MeststofVoorraad(const std::string& aNPx, int aSoort, const std::string& aMoment) {
    const TRekenInvoer& in = Ctx().Invoer;
    const bool begin = Eerste(aMoment) == 'B';
    extended n = 0, p = 0;
    if (aSoort == 0) {
        // The begin and end lists must stay equally long: the loop picks one of the two arrays as
        // a whole, which compiles only when their types, sizes included, are the same.
        const RecMestA* begins[] = {&in.DmGraasVrd_Begin, &in.VmGraasVrd_Begin, &in.DmStalVrd_Begin, &in.VmStalVrd_Begin,
                                    &in.CompostVrd_Begin, &in.FracDunVrd_Begin, &in.FracDikVrd_Begin, &in.RenuWatVrd_Begin,
                                    &in.MinConcVrd_Begin, &in.DigestVrd_Begin, &in.OverigVrd_Begin};
        const RecMestA* eindes[] = {&in.DmGraasVrd_Eind, &in.VmGraasVrd_Eind, &in.DmStalVrd_Eind, &in.VmStalVrd_Eind,
                                    &in.CompostVrd_Eind, &in.FracDunVrd_Eind, &in.FracDikVrd_Eind, &in.RenuWatVrd_Eind,
                                    &in.MinConcVrd_Eind, &in.DigestVrd_Eind, &in.OverigVrd_Eind};
        for (const RecMestA* r : begin ? begins : eindes) n += r->kgN, p += r->kgP2O5;
    } else if (aSoort == 1) {
        // Mineral nitrogen is held in three parts that have to be added up; kgFosf goes into the
        // same P2O5 sum as the manure records.
        const RecKmTotaal& k = begin ? in.Km.VrdBegin() : in.Km.VrdEind();
        n = extended{k.kgNamm} + k.kgNnit + k.kgNure;
        p = k.kgFosf;
    }
    // The phosphate sum is in P2O5, so "P" divides by kP2O5_P, and every code other than "N" and
    // "P" returns it as P2O5.
    if (aNPx == "N") return static_cast<float>(n);
    return static_cast<float>(aNPx == "P" ? p / kP2O5_P : p);
}

}  // namespace tolvane
