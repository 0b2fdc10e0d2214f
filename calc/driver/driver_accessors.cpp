// The driver's farm totals of excretion, manure dropped at pasture, the ration supply per feed
// group and the feeding losses, combined from the modules' results of the run.

#include <string>

#include "calc/driver/driver_internal.h"
#include "calc/excretion/zuz.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/phosphate.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// Only the fresh grass fed in the barn has a feeding loss, of this percentage.
constexpr extended kPcVerliesZstvGras = 5;

// Grazing losses in percent of the grass eaten.
constexpr extended kPcVerliesWeidB = 15;     // restricted grazing of dairy cows
constexpr extended kPcVerliesWeidO = 20;     // unrestricted grazing of dairy cows and dry cows
constexpr extended kPcVerliesZstv = 7;       // fresh grass fed in the barn in summer
constexpr extended kPcVerliesJongvee = 10;   // heifers
constexpr extended kPcVerliesKalveren = 10;  // calves

// A feed group of the ration by the first letter of its code: its own code and the code of its
// feeding losses (none for fresh grass; milk products lose as concentrates do).
struct Voergroep {
    char Letter;
    const char* Code;
    const char* Verlies;
};
constexpr Voergroep kVoergroepen[] = {
    {'V', "VG", nullptr}, {'G', "GK", "RV"}, {'S', "SM", "RV"}, {'N', "NT", "NT"}, {'K', "KV", "KV"}, {'M', "MP", "KV"},
};

const Voergroep& ZoekVoergroep(const std::string& code) {
    if (!code.empty())
        for (const Voergroep& g : kVoergroepen)
            if (g.Letter == code[0]) return g;
    GooiOnbekende("Reken_VUM - Rantsoen", "VRNKM", code);
}

[[noreturn]] void OnbekendeNPV(const std::string& code) { GooiOnbekende("Reken_VUM - Rantsoen", "NPV", code); }

// Sets a flag of the input for the life of the guard and puts the old value back, also when
// what runs in between raises.
class TTijdelijk {
public:
    TTijdelijk(bool& vlag, bool waarde) : vlag_(vlag), oud_(vlag) { vlag_ = waarde; }
    ~TTijdelijk() { vlag_ = oud_; }
    TTijdelijk(const TTijdelijk&) = delete;
    TTijdelijk& operator=(const TTijdelijk&) = delete;

private:
    bool& vlag_;
    bool oud_;
};

}  // namespace

// --- excretion and manure at pasture ---------------------------------------------------------

float TReken::NettoExcretieInt(char aNP) {
    const RecMestA& balans = Ctx().Invoer.Intensief.StalBalans;
    if (aNP == 'N') return balans.kgN;
    if (aNP == 'P') return static_cast<single>(balans.kgP2O5 / kP2O5_P);
    return 0;
}

float TReken::BrutoExcretieMlk(char aNP) {
    const TZUZVelden& v = ZUZ().Velden();
    if (aNP == 'N') return v.ExcretieBruto_Melkvee_N;
    if (aNP == 'P') return v.ExcretieBruto_Melkvee_P;
    return 0;
}

float TReken::BrutoExcretieOvg(char aNP) {
    const TZUZVelden& v = ZUZ().Velden();
    if (aNP == 'N') return v.ExcretieBruto_OvGraas_N;
    if (aNP == 'P') return v.ExcretieBruto_OvGraas_P;
    return 0;
}

float TReken::WeidemestMlk(char aNP) {
    return static_cast<single>(extended{BrutoExcretieMlk(aNP)} * ZUZ().Velden().frExcretieWeid_Melkvee[0]);
}

float TReken::WeidemestOvg(char aNP) {
    return static_cast<single>(extended{BrutoExcretieOvg(aNP)} * ZUZ().Velden().frExcretieWeid_OvGraas[0]);
}

float TReken::WeidemestTot(char aNP) { return static_cast<single>(extended{WeidemestMlk(aNP)} + WeidemestOvg(aNP)); }

// --- ration supply and feeding losses --------------------------------------------------------

float TReken::Rantsoen(const std::string& aNPV, const std::string& aVGSNKM, const std::string& aBNV) {
    if (!geheugen_->uitkomstenVast_) return RantsoenVers(aNPV, aVGSNKM, aBNV);
    // Only the nutrients the excretion module reads by one letter are kept.
    const int n = aNPV == "N" ? 0 : aNPV == "P" ? 1 : !aNPV.empty() && aNPV[0] == 'V' ? 2 : -1;
    int g = 0;
    while (g < 6 && (aVGSNKM.empty() || kVoergroepen[g].Letter != aVGSNKM[0])) ++g;
    const char b = aBNV.empty() ? '\0' : aBNV[0];
    const int k = b == 'N' ? 0 : b == 'B' ? 1 : b == 'V' ? 2 : -1;
    if (n < 0 || g == 6 || k < 0) return RantsoenVers(aNPV, aVGSNKM, aBNV);
    return RantsoenBewaard(n, g, k, aNPV, aVGSNKM, aBNV);
}

float TReken::RantsoenBewaard(int n, int g, int k, const std::string& aNPV, const std::string& aVGSNKM,
                              const std::string& aBNV) {
    const TRekenInvoer& in = Ctx().Invoer;
    if (!geheugen_->rantsoenStand_.Zelfde(in)) {
        for (std::optional<float>& w : geheugen_->rantsoen_) w.reset();
        for (std::optional<extended>& w : geheugen_->rantsoenNetto_) w.reset();
        geheugen_->rantsoenStand_.Neem(in);
    }
    std::optional<float>& w = geheugen_->rantsoen_[static_cast<std::size_t>((n * 6 + g) * 3 + k)];
    if (!w) w = RantsoenVers(aNPV, aVGSNKM, aBNV, &geheugen_->rantsoenNetto_[static_cast<std::size_t>(n * 6 + g)]);
    return *w;
}

float TReken::RantsoenVers(const std::string& aNPV, const std::string& aVGSNKM, const std::string& aBNV,
                           std::optional<extended>* nettoPlek) {
    const Voergroep& groep = ZoekVoergroep(aVGSNKM);
    const char basis = aBNV.empty() ? '\0' : aBNV[0];
    if (basis != 'N' && basis != 'B' && basis != 'V') GooiOnbekende("Reken_VUM - Rantsoen", "BVN", aBNV);
    const char nutrient = aNPV.empty() ? '\0' : aNPV[0];

    const auto nettoVers = [&]() -> extended {
        if (nutrient != 'N' && nutrient != 'P' && nutrient != 'V') OnbekendeNPV(aNPV);
        const std::string soort = nutrient == 'V' ? "VEM" : aNPV;
        return extended{ZUZ().VoeropnameMelkvee_Jaar(groep.Code, soort)} +
               ZUZ().VoeropnameOvGraas_Jaar(groep.Code, soort);
    };
    // The same expression every time it is asked, so a kept net supply is the one worked out.
    const auto netto = [&]() -> extended {
        if (!nettoPlek) return nettoVers();
        if (!*nettoPlek) *nettoPlek = nettoVers();
        return **nettoPlek;
    };
    // Fresh grass loses only what was fed in the barn.
    const auto verliesVg = [&]() -> extended {
        const TZUZVelden& v = ZUZ().Velden();
        extended opname = 0;
        switch (nutrient) {
            case 'N': opname = v.NOpnameVg; break;
            case 'P': opname = v.POpnameVg; break;
            case 'V': opname = v.VOpnameVg; break;
            default: OnbekendeNPV(aNPV);
        }
        return opname * v.AandeelZstv_Vg * kPcVerliesZstvGras / 100;
    };
    const auto bruto = [&]() -> extended {
        if (!groep.Verlies) return netto() + verliesVg();
        return netto() / RestFr_Voeren(groep.Verlies);
    };

    switch (basis) {
        case 'N': return static_cast<single>(netto());
        case 'B': return static_cast<single>(bruto());
        default: return static_cast<single>(groep.Verlies ? bruto() - netto() : verliesVg());
    }
}

float TReken::VoerVerlies(char aNP, int g) {
    if (geheugen_->uitkomstenVast_ && (aNP == 'N' || aNP == 'P')) {
        const int n = aNP == 'N' ? 0 : 1;
        // A kept figure of the same stand is read without the texts.
        const std::optional<float>& w = geheugen_->rantsoen_[static_cast<std::size_t>((n * 6 + g) * 3 + 2)];
        if (w && geheugen_->rantsoenStand_.Zelfde(Ctx().Invoer)) return *w;
        return RantsoenBewaard(n, g, 2, std::string(1, aNP), kVoergroepen[g].Code, "VERL");
    }
    return Rantsoen(std::string(1, aNP), kVoergroepen[g].Code, "VERL");
}

float TReken::VoerVerliesVg(char aNP) { return VoerVerlies(aNP, 0); }
float TReken::VoerVerliesGk(char aNP) { return VoerVerlies(aNP, 1); }
float TReken::VoerVerliesSm(char aNP) { return VoerVerlies(aNP, 2); }
float TReken::VoerVerliesNt(char aNP) { return VoerVerlies(aNP, 3); }
float TReken::VoerVerliesKv(char aNP) { return VoerVerlies(aNP, 4); }
float TReken::VoerVerliesMp(char aNP) { return VoerVerlies(aNP, 5); }

float TReken::VoerverliesMest(char aHNP) {
    using TVerlies = float (TReken::*)(char);
    const struct {
        const char* Code;
        TVerlies Verlies;
        bool PerDs;  // contents per kg dry matter, not per kg product
    } groepen[] = {{"MP", &TReken::VoerVerliesMp, false}, {"KV", &TReken::VoerVerliesKv, false},
                   {"NT", &TReken::VoerVerliesNt, true},  {"SM", &TReken::VoerVerliesSm, true},
                   {"GK", &TReken::VoerVerliesGk, true},  {"VG", &TReken::VoerVerliesVg, true}};
    extended som = 0;
    if (aHNP == 'N' || aHNP == 'P') {
        for (const auto& g : groepen) som += (this->*g.Verlies)(aHNP);
        return static_cast<single>(som);
    }
    if (aHNP != 'H') throw EFout(std::string("Reken_VUM - VoerverliesMest: Onbekende HNP: ") + aHNP);
    // The lost feed counted back from its phosphorus; the dry matter of a feed is never 0.
    for (const auto& g : groepen) {
        extended kg = VeiligDelen((this->*g.Verlies)('P'), extended{ZUZ().GehalteVoer(g.Code, "P")} / 1000);
        if (g.PerDs) kg /= extended{ZUZ().GehalteVoer(g.Code, "DS")} / 1000;
        som += kg;
    }
    return static_cast<single>(som);
}

float TReken::PcBeweidVerlies() {
    TRekenInvoer& in = Ctx().Invoer;
    if (!in.jnWeideSeizoen()) return 0;
    // The intakes by the formulas, not the plan's own grass intake.
    const TTijdelijk zonderGras(in.Param_Gras.jnOpg, false);
    const TReken_ZUZ& zuz = ZUZ();
    const extended weidB = zuz.Formule_OpnameDsGras_Mlk(sys_weidb);
    const extended weidO = zuz.Formule_OpnameDsGras_Mlk(sys_weido);
    const extended droog = zuz.Formule_OpnameDsGras_Drg(sys_totaal);
    const extended zstvB = zuz.Formule_OpnameDsGras_Mlk(sys_zstvb);
    const extended zstvO = zuz.Formule_OpnameDsGras_Mlk(sys_zstvo);
    const extended pink = zuz.Formule_OpnameDsGras_Pi(sys_totaal);
    const extended kalf = zuz.Formule_OpnameDsGras_Ka(sys_totaal);
    const extended verlies = kPcVerliesWeidB * weidB + kPcVerliesWeidO * (weidO + droog) + kPcVerliesZstv * zstvB +
                             kPcVerliesZstv * zstvO + kPcVerliesJongvee * pink + kPcVerliesKalveren * kalf;
    return static_cast<single>(VeiligDelen(verlies, weidB + weidO + droog + zstvB + zstvO + pink + kalf));
}

}  // namespace tolvane
