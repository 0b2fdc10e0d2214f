// Excretion and TAN per animal group: what the grazing animals excrete in the house and at
// pasture, and the TAN left in slurry, solid manure and pasture manure.

#include <string>

#include "calc/ammonia/bea_internal.h"
#include "calc/driver/driver.h"
#include "calc/excretion/zuz.h"
#include "model/error.h"
#include "model/numbers.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

// The empty first entry lets group numbers 1..3 serve as the index directly.
constexpr const char* kMelkveeGroep[] = {"", "MK", "PI", "KA"};

// Retention can exceed the intake it is subtracted from; the excretion is then set to 0, so that
// no group lowers the herd total.
extended NietNegatiefTan(extended x) { return x < 0 ? 0 : x; }

// Places of the kept figures: "N" 0, "TAN" 1; 'S' 0, 'W' 1, 'T' 2; "DM" 0, "VM" 1, "WM" 2; -1 for
// any other code. Asked on every call, so letter by letter.
int NPlaats(const std::string& aN) {
    if (aN.size() == 1 && aN[0] == 'N') return 0;
    if (aN.size() == 3 && aN[0] == 'T' && aN[1] == 'A' && aN[2] == 'N') return 1;
    return -1;
}
int SWPlaats(char aSW) { return aSW == 'S' ? 0 : aSW == 'W' ? 1 : aSW == 'T' ? 2 : -1; }
int MestPlaats(const std::string& aMest) {
    // The length is tested first, because reading place 1 of an empty text is undefined.
    if (aMest.size() != 2 || aMest[1] != 'M') return -1;
    return aMest[0] == 'D' ? 0 : aMest[0] == 'V' ? 1 : aMest[0] == 'W' ? 2 : -1;
}

}  // namespace

// Codes with a place are kept per group; all others go to the calculation. There an unknown 'S' or
// 'W' code or group throws, but an unknown aN gives 0.
float TReken_BEA::Excretie_MelkveeGroep(int aGrp, const std::string& aN, char aSW) const {
    const int n = NPlaats(aN), sw = SWPlaats(aSW);
    if (n >= 0 && sw >= 0 && aGrp >= 1 && aGrp <= 3)
        return Onthoud(geheugen_->Excretie[aGrp - 1][n][sw],
                       [&] { return Excretie_MelkveeGroepBerekend(aGrp, aN, aSW); });
    return Excretie_MelkveeGroepBerekend(aGrp, aN, aSW);
}

float TReken_BEA::Excretie_MelkveeGroepBerekend(int aGrp, const std::string& aN, char aSW) const {
    // The total is taken from the public method, so both parts are kept too and the total is the
    // sum of the very figures others get. It must come before the check below, which would reject
    // 'T'.
    if (aSW == 'T') return static_cast<single>(extended{Excretie_MelkveeGroep(aGrp, aN, 'S')} +
                                               Excretie_MelkveeGroep(aGrp, aN, 'W'));
    if (aSW != 'S' && aSW != 'W')
        throw EFout(std::string("Reken_BEA - Excretie_MelkveeGroep: Onbekende soort SW: ") + aSW);
    if (aGrp < 1 || aGrp > 3)
        throw EFout("Reken_BEA - Excretie_MelkveeGroep: Onbekende groep: " + std::to_string(aGrp));
    const TReken_ZUZ& zuz = Reken().ZUZ();
    // The percentage of hours divides the yearly excretion between house and pasture.
    const extended h = aSW == 'S' ? zuz.Velden().pcUren_Stal_Melkvee[aGrp] : zuz.Velden().pcUren_Weid_Melkvee[aGrp];
    if (!(h > 0)) return 0;
    const std::string code = kMelkveeGroep[aGrp];
    extended f = zuz.VastleggingMelkveeGroep(code, min_N);
    // N that leaves in milk is added to the retention of group 1 alone.
    if (aGrp == 1) f += zuz.VastleggingMelkveeGroep("MELK", min_N);
    const extended opname = zuz.VoeropnameMelkveeGroep(code, "TOT", "N");
    extended r = 0;
    if (aN == "N") {
        // With an intake of 150, retention of 40 and 60 percent of the hours, this gives 60 * 110
        // / 100 = 66.
        r = h * (opname - f) / 100;
    } else if (aN == "TAN") {
        // d is the part of the intake that can become TAN; all retention is then taken from that
        // part. With "VN" at 120 of 150, d is 0.8 * 0.91 = 0.728, and 60 percent of the hours
        // gives 60 * (109.2 - 40) / 100 = 41.52.
        const extended d = VeiligDelen(zuz.VoeropnameMelkveeGroep(code, "TOT", "VN"), opname) * 0.91L;
        r = h * (opname * d - f) / 100;
    }
    return static_cast<single>(NietNegatiefTan(r));
}

float TReken_BEA::Excretie_OvGraasGroep(int aGrp, const std::string& aN, char aSW) const {
    const int n = NPlaats(aN), sw = SWPlaats(aSW);
    if (n >= 0 && sw >= 0 && aGrp >= 1 && aGrp <= 17)
        return Onthoud(geheugen_->ExcretieOvg[aGrp - 1][n][sw],
                       [&] { return Excretie_OvGraasGroepBerekend(aGrp, aN, aSW); });
    return Excretie_OvGraasGroepBerekend(aGrp, aN, aSW);
}

float TReken_BEA::Excretie_OvGraasGroepBerekend(int aGrp, const std::string& aN, char aSW) const {
    // The range has to be checked before the reference below is bound, since aGrp indexes the
    // array directly.
    ControleerIndex("Reken_BEA - Excretie_OvGraasGroep", "diergroep", aGrp, 1, 17);
    const RecOvGraas& cat = Invoer().OvGraas[aGrp];
    // A category without animals gives 0 before the codes are looked at, so a wrong aSW does not
    // throw here.
    if (!(cat.nDieren > 0)) return 0;
    if (aSW == 'T') return static_cast<single>(extended{Excretie_OvGraasGroep(aGrp, aN, 'S')} +
                                               Excretie_OvGraasGroep(aGrp, aN, 'W'));
    if (aSW != 'S' && aSW != 'W')
        throw EFout(std::string("Reken_BEA - Excretie_OvGraasGroep: Onbekende soort SW: ") + aSW);
    const TReken_ZUZ& zuz = Reken().ZUZ();
    const extended h = aSW == 'S' ? zuz.Velden().pcUren_Stal_OvGraas[aGrp] : zuz.Velden().pcUren_Weid_OvGraas[aGrp];
    if (!(h > 0)) return 0;
    // Unlike the dairy groups, these categories start from a gross excretion norm, not from intake
    // less retention.
    const extended n = extended{zuz.ExcretieBruto_OvGraasNorm(aGrp, min_N)} * h / 100;
    if (aN == "N") return static_cast<single>(NietNegatiefTan(n));
    // An unknown aN gives 0 and no error, as with the dairy groups.
    if (aN != "TAN") return 0;
    const RecNormenOvGraas& norm = Normen().Normen_OvGraas()[aGrp];
    const extended s = extended{cat.PcDrijf} / 100;
    // The TAN percentage depends on the manure type and on house or pasture. With 100 N, 75
    // percent on slurry and percentages of 60 and 40, the TAN is 45 + 10 = 55.
    const extended dm = aSW == 'S' ? norm.Dm.PcTAN_MestS : norm.Dm.PcTAN_MestW;
    const extended vm = aSW == 'S' ? norm.Vm.PcTAN_MestS : norm.Vm.PcTAN_MestW;
    return static_cast<single>(NietNegatiefTan(s * n * dm / 100 + (1 - s) * n * vm / 100));
}

float TReken_BEA::Excretie_N_Melkvee(char aSW) const {
    extended som = 0;
    // The groups are added in extended and rounded once at the end; the figures added are already
    // single.
    for (int g = 1; g <= 3; ++g) som += Excretie_MelkveeGroep(g, "N", aSW);
    return static_cast<single>(som);
}

float TReken_BEA::Excretie_N_OvGraas(char aSW) const {
    extended som = 0;
    // Categories without animals are passed over before a kept figure is asked for.
    for (int g = 1; g <= 17; ++g)
        if (Invoer().OvGraas[g].nDieren > 0) som += Excretie_OvGraasGroep(g, "N", aSW);
    return static_cast<single>(som);
}

float TReken_BEA::Excretie_TAN_Melkvee(char aSW) const {
    extended som = 0;
    for (int g = 1; g <= 3; ++g) som += Excretie_MelkveeGroep(g, "TAN", aSW);
    return static_cast<single>(som);
}

float TReken_BEA::Excretie_TAN_OvGraas(char aSW) const {
    extended som = 0;
    for (int g = 1; g <= 17; ++g)
        if (Invoer().OvGraas[g].nDieren > 0) som += Excretie_OvGraasGroep(g, "TAN", aSW);
    return static_cast<single>(som);
}

namespace {

// TAN in slurry or solid manure from the TAN (t) and N (n) excreted in the house, s on slurry:
// a tenth of the organic N in slurry becomes TAN, a quarter of the TAN in solid manure is bound.
extended TanInMest(bool drijf, extended s, extended t, extended n) {
    // Without TAN the result is 0, even when there is organic N that slurry could convert.
    if (!(t > 0)) return 0;
    // n - t is the organic N. With s 0.8, t 60 and n 100 the slurry holds 48 + (80 - 48) / 10 =
    // 51.2.
    if (drijf) return s * t + (s * n - s * t) * 10 / 100;
    // The same figures leave 12 on solid manure, less a quarter, so 9.
    return (1 - s) * t - (1 - s) * t * 25 / 100;
}

}  // namespace

// Builds on the excretion above: a miss here asks Excretie_MelkveeGroep for its figures, which
// have kept places of their own.
float TReken_BEA::ProductieTAN_MelkveeGroep(int aGrp, const std::string& aMest) const {
    const int m = MestPlaats(aMest);
    if (m >= 0 && aGrp >= 1 && aGrp <= 3)
        return Onthoud(geheugen_->ProductieTAN[aGrp - 1][m],
                       [&] { return ProductieTAN_MelkveeGroepBerekend(aGrp, aMest); });
    return ProductieTAN_MelkveeGroepBerekend(aGrp, aMest);
}

float TReken_BEA::ProductieTAN_MelkveeGroepBerekend(int aGrp, const std::string& aMest) const {
    if (aMest != "DM" && aMest != "VM" && aMest != "WM")
        throw EFout("Reken_BEA - ProductieTAN_MelkveeGroep: Onbekende mestsoort: " + std::to_string(aGrp) + " " +
                    aMest);
    // Pasture manure is neither stored nor converted, so its TAN is the TAN excreted at pasture.
    if (aMest == "WM") return Excretie_MelkveeGroep(aGrp, "TAN", 'W');
    const extended t = Excretie_MelkveeGroep(aGrp, "TAN", 'S');
    if (!(t > 0)) return 0;
    const TRekenInvoer& in = Invoer();
    extended s = 0;
    switch (aGrp) {
        case 1: s = in.PcDrijfMk; break;
        case 2: s = in.PcDrijfPi; break;
        case 3: s = in.PcDrijfKa; break;
        default: throw EFout("Reken_BEA - ProductieTAN_MelkveeGroep: Onbekende groep: " + std::to_string(aGrp));
    }
    // The input holds percentages, while TanInMest expects a fraction from 0 to 1.
    s /= 100;
    // "WM" has returned already, so anything but "DM" here is "VM".
    return static_cast<single>(TanInMest(aMest == "DM", s, t, Excretie_MelkveeGroep(aGrp, "N", 'S')));
}

float TReken_BEA::ProductieTAN_OvGraasGroep(int aGrp, const std::string& aMest) const {
    const int m = MestPlaats(aMest);
    if (m >= 0 && aGrp >= 1 && aGrp <= 17)
        return Onthoud(geheugen_->ProductieTANOvg[aGrp - 1][m],
                       [&] { return ProductieTAN_OvGraasGroepBerekend(aGrp, aMest); });
    return ProductieTAN_OvGraasGroepBerekend(aGrp, aMest);
}

float TReken_BEA::ProductieTAN_OvGraasGroepBerekend(int aGrp, const std::string& aMest) const {
    ControleerIndex("Reken_BEA - ProductieTAN_OvGraasGroep", "diergroep", aGrp, 1, 17);
    if (aMest != "DM" && aMest != "VM" && aMest != "WM")
        throw EFout("Reken_BEA - ProductieTAN_OvGraasGroep: Onbekende mestsoort: " + std::to_string(aGrp) + " " +
                    aMest);
    const RecOvGraas& cat = Invoer().OvGraas[aGrp];
    // This follows the check of the manure code, so a wrong code throws even for a category
    // without animals.
    if (!(cat.nDieren > 0)) return 0;
    if (aMest == "WM") return Excretie_OvGraasGroep(aGrp, "TAN", 'W');
    const extended t = Excretie_OvGraasGroep(aGrp, "TAN", 'S');
    // No early return on t is needed, because TanInMest gives 0 when it is not positive.
    const extended s = extended{cat.PcDrijf} / 100;
    return static_cast<single>(TanInMest(aMest == "DM", s, t, Excretie_OvGraasGroep(aGrp, "N", 'S')));
}

namespace {

// Both bounds are included. f returns single figures that are added in extended and rounded once.
template <typename F>
float SomGroepen(int van, int tot, F f) {
    extended som = 0;
    for (int g = van; g <= tot; ++g) som += f(g);
    return static_cast<single>(som);
}

}  // namespace

// This sum and the five below ask for every group; one without animals or hours adds 0.
float TReken_BEA::TAN_ProductieDm_Melkvee() const {
    return SomGroepen(1, 3, [&](int g) { return ProductieTAN_MelkveeGroep(g, "DM"); });
}
float TReken_BEA::TAN_ProductieVm_Melkvee() const {
    return SomGroepen(1, 3, [&](int g) { return ProductieTAN_MelkveeGroep(g, "VM"); });
}
float TReken_BEA::TAN_ProductieWm_Melkvee() const {
    return SomGroepen(1, 3, [&](int g) { return ProductieTAN_MelkveeGroep(g, "WM"); });
}
// All 17 categories are asked, and those without animals return 0 from the calculation.
float TReken_BEA::TAN_ProductieDm_OvGraas() const {
    return SomGroepen(1, 17, [&](int g) { return ProductieTAN_OvGraasGroep(g, "DM"); });
}
float TReken_BEA::TAN_ProductieVm_OvGraas() const {
    return SomGroepen(1, 17, [&](int g) { return ProductieTAN_OvGraasGroep(g, "VM"); });
}
float TReken_BEA::TAN_ProductieWm_OvGraas() const {
    return SomGroepen(1, 17, [&](int g) { return ProductieTAN_OvGraasGroep(g, "WM"); });
}

// A ratio of sums, not a mean of percentages: groups with TAN 30 of N 40 and 30 of 60 give 60
// percent, where the mean would be 62.5. A herd without N excretion is left to VeiligDelen.
float TReken_BEA::Excretie_pcTAN_Melkvee() const {
    return static_cast<single>(100 * VeiligDelen(Excretie_TAN_Melkvee('T'), Excretie_N_Melkvee('T')));
}

float TReken_BEA::Excretie_pcTAN_OvGraas() const {
    return static_cast<single>(100 * VeiligDelen(Excretie_TAN_OvGraas('T'), Excretie_N_OvGraas('T')));
}

}  // namespace tolvane
