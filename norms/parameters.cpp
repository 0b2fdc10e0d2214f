/*
 * Answers each request for a model parameter by taking a base value, held here or in the norms,
 * and adjusting it to the running evaluation number and factor set. Parameter does this in two
 * steps: Schaal applies the evaluation factor, then the active set multiplies the result.
 * Functions that change a parameter in another way switch on EvaluatieNr themselves. Run mode,
 * evaluation number and set are state kept elsewhere and read anew at each call, so a result holds
 * only while that state stays the same. The remaining fractions are computed from the varied
 * losses and follow them.
 */
#include "norms/parameters.h"

#include "model/error.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

bool InBibliotheek() { return Verwerkingsmodus() == modus_bibliotheek; }

// Library mode reads as 0, which lies below the lowest group (1) and matches no case label, so
// Schaal and the switches fall back to the base value.
std::int32_t EvaluatieNr() { return InBibliotheek() ? 0 : ActiefEvaluatieNr(); }

bool FactorSetActief() { return !InBibliotheek() && !ActieveFactorenSetID().empty(); }

// Scales by 0.8, 0.9, 1.1, 1.2 when the evaluation number is one of the group starting at `eerste`.
extended Schaal(extended waarde, std::int32_t eerste) {
    static constexpr extended kFactoren[4] = {0.8L, 0.9L, 1.1L, 1.2L};
    std::int32_t nr = EvaluatieNr();
    // With `eerste` 5, number 7 gives index 2 and factor 1.1; number 9 already falls outside the
    // group and leaves the value alone.
    if (nr >= eerste && nr < eerste + 4) return waarde * kFactoren[nr - eerste];
    return waarde;
}

// Base value, evaluation group, and the factor of the active set when it applies.
float Parameter(extended basis, std::int32_t groep, float RecFactorenReken::*factor) {
    extended w = Schaal(basis, groep);
    float v = static_cast<float>(w);
    // The scaled value is rounded to float before the set's factor is applied and rounded again
    // after it; joining both steps in extended precision could change the last digits. A null
    // `factor` keeps the parameter out of reach of the set.
    if (factor && FactorSetActief()) v = static_cast<float>(static_cast<extended>(v) * (ActieveFactorenReken().*factor));
    return v;
}

// The loss constants of feeding and conservation, in percent.
struct Verlies {
    std::string_view code;
    float pc;
};
constexpr Verlies kVerliesVoeren[] = {{"RV", 5}, {"NT", 3}, {"NT_RV", 3}, {"NT_BP", 3}, {"KV", 2}, {"MP", 2}};
constexpr Verlies kVerliesConsN[] = {{"GK", 2}, {"SM", 1}, {"OV", 1.5f}};
constexpr Verlies kVerliesConsP[] = {{"GK", 0}, {"SM", 0}, {"OV", 0}};
constexpr Verlies kVerliesConsVEM[] = {{"GK", 9}, {"SM", 7.1f}, {"OV", 6}};
constexpr Verlies kVerliesConsDS[] = {{"GK", 6}, {"SM", 3.2f}, {"OV", 4}};

template <std::size_t N>
float ZoekVerlies(const Verlies (&tabel)[N], std::string_view code, const char* functie, const char* soort) {
    for (const auto& v : tabel)
        if (v.code == code) return v.pc;
    // No return follows, so this call must not come back: an unlisted code ends here instead of
    // reading as a loss of 0.
    GooiOnbekende(functie, soort, code);
}

float RestFractie(float pc) { return static_cast<float>(1.0L - static_cast<extended>(pc) / 100); }

const RecNormenOvgVoed& OvGraasVoeding(const TNormen& normen, std::int32_t categorie, bool bio) {
    const auto& n = normen.Normen_OvGraas()[categorie];
    return bio ? n.Bio : n.Gb;
}

enum KvemGroep { kvem_vg, kvem_gk, kvem_sm, kvem_nt, kvem_kv, kvem_mp };

// Moves supplementary feed between the groups for evaluation numbers 53-56; the total stays.
float Kvem(const TNormen& normen, std::int32_t categorie, bool bio, KvemGroep groep) {
    const RecNormenOvgVoed& v = OvGraasVoeding(normen, categorie, bio);
    float vg = v.Kvem_Vg, gk = v.Kvem_Gk, sm = v.Kvem_Sm, nt = v.Kvem_Nt, kv = v.Kvem_Kv, mp = v.Kvem_Mp;
    switch (EvaluatieNr()) {
        // The sum is taken before its sources are zeroed, or the moved feed would vanish. With vg
        // 10, nt 2, kv 3 and mp 1, number 53 gives vg 16 and three zeros.
        case 53: vg = vg + kv + nt + mp; nt = kv = mp = 0; break;
        case 54: gk = gk + kv + nt + mp; nt = kv = mp = 0; break;
        case 55: sm = sm + kv + nt + mp; nt = kv = mp = 0; break;
        case 56: gk = gk + sm; sm = 0; break;
        default: break;
    }
    switch (groep) {
        case kvem_vg: return vg;
        case kvem_gk: return gk;
        case kvem_sm: return sm;
        case kvem_nt: return nt;
        case kvem_kv: return kv;
        case kvem_mp: return mp;
    }
    return 0;
}

}  // namespace

float Vg_Vem(std::string_view grassoort) {
    extended basis;
    if (grassoort == "VGN") basis = 837;
    else if (grassoort == "VGP") basis = 943;
    else GooiOnbekende("Vg_Vem", "grassoort", grassoort);
    return Parameter(basis, 1, &RecFactorenReken::Gras_Vem);
}

// Both grass uses share group 5 and one set factor, so a run moves them together; number 5 alone
// turns 1.112 into 0.8896.
float FactorN_Weidgras() { return Parameter(1.112L, 5, &RecFactorenReken::Gras_N); }
float FactorN_Zstvgras() { return Parameter(1.056L, 5, &RecFactorenReken::Gras_N); }
float FactorP_Weidgras() { return Parameter(0.968L, 9, &RecFactorenReken::Gras_P); }
float FactorP_Zstvgras() { return Parameter(0.984L, 9, &RecFactorenReken::Gras_P); }
float FactorGrasopname() { return Parameter(1.0L, 13, &RecFactorenReken::Grasopname); }

float PcScheurenZaaigras() {
    switch (EvaluatieNr()) {
        case 19: return 0;
        case 20: return 100;
        default: return 50;
    }
}

float VemBehoefte_Pc(const RecParam_VemBeh& paramVemBeh, std::int32_t diersoort) {
    float v = Parameter(diersoort == 1 ? 105.5L : 100.0L, 21, &RecFactorenReken::VemDekking);
    // The plan's own factor comes last, on top of evaluation and set, and needs its own library
    // test because it does not pass through Parameter.
    if (!InBibliotheek() && paramVemBeh.jnOpg) v = static_cast<float>(static_cast<extended>(v) * paramVemBeh.Factor);
    return v;
}

float FactorGewicht_Type(std::int32_t rasIndex) {
    static constexpr extended kBasis[3] = {1.0L, 0.796L, 0.593L};
    // An index outside 1..3 gives exactly 1, untouched by evaluation number or factor set.
    if (rasIndex < 1 || rasIndex > 3) return 1.0f;
    return Parameter(kBasis[rasIndex - 1], 25, &RecFactorenReken::GewichtKoe);
}

// Uses Schaal directly, so no factor set reaches it. Number 29 gives 39 x 0.8 = 31.2, rounded to
// 31 days, and lactation then takes the other 334.
std::int32_t DagenDroogstand() { return static_cast<std::int32_t>(Round(Schaal(39, 29))); }
std::int32_t DagenLactatie() { return 365 - DagenDroogstand(); }
float FactorVemBehoefteA() { return Parameter(1.0L, 37, nullptr); }
float FactorVemBehoefteB() { return Parameter(1.0L, 41, nullptr); }

float AandeelExtraGk() {
    switch (EvaluatieNr()) {
        case 49: return 0.2f;
        case 50: return 0.1f;
        default: return 0;
    }
}

float AandeelExtraSm() {
    switch (EvaluatieNr()) {
        case 51: return 0.2f;
        case 52: return 0.1f;
        default: return 0;
    }
}

float Kvem_Vg_OvGraas(const TNormen& n, std::int32_t c, bool bio) { return Kvem(n, c, bio, kvem_vg); }
float Kvem_Gk_OvGraas(const TNormen& n, std::int32_t c, bool bio) { return Kvem(n, c, bio, kvem_gk); }
float Kvem_Sm_OvGraas(const TNormen& n, std::int32_t c, bool bio) { return Kvem(n, c, bio, kvem_sm); }
float Kvem_Nt_OvGraas(const TNormen& n, std::int32_t c, bool bio) { return Kvem(n, c, bio, kvem_nt); }
float Kvem_Kv_OvGraas(const TNormen& n, std::int32_t c, bool bio) { return Kvem(n, c, bio, kvem_kv); }
float Kvem_Mp_OvGraas(const TNormen& n, std::int32_t c, bool bio) { return Kvem(n, c, bio, kvem_mp); }

float VerliesPc_Voeren(std::string_view soort) {
    float pc = ZoekVerlies(kVerliesVoeren, soort, "VerliesPc_Voeren", "voersoort");
    bool metFactor = soort == "RV" || soort == "NT" || soort == "NT_RV" || soort == "NT_BP";
    return Parameter(pc, 57, metFactor ? &RecFactorenReken::VerliesVerv : nullptr);
}

float VerliesPc_ConsN(std::string_view gewas) {
    float pc = ZoekVerlies(kVerliesConsN, gewas, "VerliesPc_ConsN", "gewassoort");
    bool metFactor = gewas == "GK" || gewas == "SM";
    return Parameter(pc, 61, metFactor ? &RecFactorenReken::VerliesCons : nullptr);
}

float VerliesPc_ConsP(std::string_view gewas) {
    // The base losses are all 0 and scaling keeps them 0; the lookup still rejects an unknown crop
    // code.
    return Parameter(ZoekVerlies(kVerliesConsP, gewas, "VerliesPc_ConsP", "gewassoort"), 61, nullptr);
}

float VerliesPc_ConsVEM(std::string_view gewas) {
    // Shares group 61 with the N and DS losses, so one number varies them together: number 61
    // turns 9 into 7.2.
    return Parameter(ZoekVerlies(kVerliesConsVEM, gewas, "VerliesPc_ConsVEM", "gewassoort"), 61, nullptr);
}

float VerliesPc_ConsDS(std::string_view gewas) {
    return Parameter(ZoekVerlies(kVerliesConsDS, gewas, "VerliesPc_ConsDS", "gewassoort"), 61, nullptr);
}

float RestFr_Voeren(std::string_view s) { return RestFractie(VerliesPc_Voeren(s)); }
float RestFr_ConsN(std::string_view g) { return RestFractie(VerliesPc_ConsN(g)); }
float RestFr_ConsP(std::string_view g) { return RestFractie(VerliesPc_ConsP(g)); }
float RestFr_ConsVEM(std::string_view g) { return RestFractie(VerliesPc_ConsVEM(g)); }
float RestFr_ConsDS(std::string_view g) { return RestFractie(VerliesPc_ConsDS(g)); }

}  // namespace tolvane
