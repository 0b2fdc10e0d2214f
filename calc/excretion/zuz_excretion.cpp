// The farm-specific excretion of the herd against its fixed excretion: the advantage in kg and
// in percent, and what each means for the manure the farm must dispose of beyond the standard
// for animal manure. The results of the excretion tables are written here too.

#include <string>

#include "calc/ammonia/bea.h"
#include "calc/driver/driver.h"
#include "calc/manure/mst.h"
#include "calc/driver/publish.h"
#include "calc/excretion/zuz_internal.h"
#include "model/error.h"
#include "model/phosphate.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

constexpr const char* kVoerenExcretie[] = {"VG", "GK", "SM", "NT", "KV", "MP"};

Tmineraal MineraalVan(int n) { return n == 1 ? min_N : min_P2O5; }

// A difference as a signed whole number: "+" only when it is above 0, so 0.3 reads "+0" and
// exactly 0 reads "0".
std::string TekenGetal(single d) {
    const std::string tekst = FormatFloat("0", d);
    return d > 0 ? "+" + tekst : tekst;
}

// N lost in housing and storage: the ammonia module's stored housing and storage terms and, for
// the dairy herd, the manure-flow module's scrubber water. The housing ammonia is what leaves
// the air scrubbers; what they catch left the manure all the same, and the scrubber water
// carries it on as a fertiliser of its own, so the manure must not count it again.
extended NVerliesStalOpslag(const TReken_BEA& bea, const TReken_MST& mst, bool melkvee) {
    const TBEAVelden& v = bea.Velden();
    const extended ammoniakN_stal = melkvee ? v.AmmoniakN_stalmlk : v.AmmoniakN_stalovg;
    const extended ammoniakN_mopex = melkvee ? v.AmmoniakN_mopexmlk : v.AmmoniakN_mopexovg;
    const extended overigN_stal = melkvee ? v.OverigN_stalmlk : v.OverigN_stalovg;
    const extended spuiwaterDmGraasN = melkvee ? mst.SpuiwaterDmGraasN() : 0;
    return ammoniakN_stal + ammoniakN_mopex + overigN_stal + spuiwaterDmGraasN;
}
// The ammonia module's N lost in the dairy housing and outside storage from slurry and from
// solid manure.
extended NVerliesStalMelkvee_ZonderAmmoniak(const TReken_BEA& bea, TdvwSoort soort) {
    return soort == dvw_drijf ? bea.Velden().EmissieN_stop_mlk_dm : bea.Velden().EmissieN_stop_mlk_vm;
}

// --- results ---------------------------------------------------------------------------------

constexpr TVeldRij kExcretieForf_Melkvee = TOLVANE_UITVOER(ExcretieForf_Melkvee, "0");
constexpr TVeldRij kExcretieForf_Ovgraas = TOLVANE_UITVOER(ExcretieForf_Ovgraas, "0");
constexpr TVeldRij kExcretieSpec_Melkvee = TOLVANE_UITVOER(ExcretieSpec_Melkvee, "0");
constexpr TVeldRij kExcretieSpec_OvGraas = TOLVANE_UITVOER(ExcretieSpec_OvGraas, "0");
constexpr TVeldRij kExcretieSpec_Bedrijf = TOLVANE_UITVOER(ExcretieSpec_Bedrijf, "0");
constexpr TVeldRij kExcretieForf_Bedrijf = TOLVANE_UITVOER(ExcretieForf_Bedrijf, "0");
constexpr TVeldRij kExcretieVoor_Bedrijf = TOLVANE_UITVOER(ExcretieVoor_Bedrijf);
constexpr TVeldRij kExcretieBrut_Bedrijf = TOLVANE_UITVOER(ExcretieBrut_Bedrijf, "0");
constexpr TVeldRij kExcretieForf_Dier = TOLVANE_UITVOER(ExcretieForf_Dier, "0.0");
constexpr TVeldRij kGebruiksNorm = TOLVANE_UITVOER(GebruiksNorm, "0");
constexpr TVeldRij kMestafzetForf_Min = TOLVANE_UITVOER(MestafzetForf_Min, "0");
constexpr TVeldRij kMestafzetSpec_Min = TOLVANE_UITVOER(MestafzetSpec_Min, "0");
constexpr TVeldRij kMestafzetVoor_Min = TOLVANE_UITVOER(MestafzetVoor_Min);
constexpr TVeldRij kMestafzetForf_Ton = TOLVANE_UITVOER(MestafzetForf_Ton, "0");
constexpr TVeldRij kMestafzetSpec_Ton = TOLVANE_UITVOER(MestafzetSpec_Ton, "0");
constexpr TVeldRij kMestafzetVoor_Ton = TOLVANE_UITVOER(MestafzetVoor_Ton);
constexpr TVeldRij kEfficientie_Voer = TOLVANE_UITVOER(Efficientie_Voer, "0.0");

constexpr TVeldRij kVastleggingMlk_Min = TOLVANE_UITVOER(VastleggingMlk_Min, "0");
constexpr TVeldRij kVastleggingOvg_Min = TOLVANE_UITVOER(VastleggingOvg_Min, "0");

constexpr TVeldRij kExcretie_Melk = TOLVANE_UITVOER(Excretie_Melk, "0.0");
constexpr TVeldRij kMelk_Excretie = TOLVANE_UITVOER(Melk_Excretie, "0");
constexpr TVeldRij kVoordeelSpec = TOLVANE_UITVOER(VoordeelSpec);
constexpr TVeldRij kMaxMelkprod = TOLVANE_UITVOER(MaxMelkprod, "0");

constexpr TVeldRij kExcretieZuzBruto_Tot = TOLVANE_UITVOER(ExcretieZuzBruto_Tot);
constexpr TVeldRij kExcretieZuzBruto_Dm = TOLVANE_UITVOER(ExcretieZuzBruto_Dm, "0");
constexpr TVeldRij kExcretieZuzBruto_Vm = TOLVANE_UITVOER(ExcretieZuzBruto_Vm, "0");
constexpr TVeldRij kExcretieZuzBruto_Wm = TOLVANE_UITVOER(ExcretieZuzBruto_Wm, "0");
constexpr TVeldRij kExcretieZuzBruto_Ovg = TOLVANE_UITVOER(ExcretieZuzBruto_Ovg, "0");
constexpr TVeldRij kExcretieZuzNetto_Tot = TOLVANE_UITVOER(ExcretieZuzNetto_Tot);
constexpr TVeldRij kExcretieZuzNetto_Dm = TOLVANE_UITVOER(ExcretieZuzNetto_Dm, "0");
constexpr TVeldRij kExcretieZuzNetto_Vm = TOLVANE_UITVOER(ExcretieZuzNetto_Vm, "0");
constexpr TVeldRij kExcretieZuzNetto_Wm = TOLVANE_UITVOER(ExcretieZuzNetto_Wm, "0");
constexpr TVeldRij kExcretieZuzNetto_Ovg = TOLVANE_UITVOER(ExcretieZuzNetto_Ovg);
constexpr TVeldRij kExcretieBrutoMlk_Mk = TOLVANE_UITVOER(ExcretieBrutoMlk_Mk, "0");
constexpr TVeldRij kExcretieBrutoMlk_Pi = TOLVANE_UITVOER(ExcretieBrutoMlk_Pi, "0");
constexpr TVeldRij kExcretieBrutoMlk_Ka = TOLVANE_UITVOER(ExcretieBrutoMlk_Ka, "0");

}  // namespace

// --- gross excretion -------------------------------------------------------------------------

void TReken_ZUZ::BerekenBrutoExcretie() {
    v_.ExcretieBruto_OvGraas_N = ExcretieBruto_OvGraasNorm(0, min_N);
    v_.ExcretieBruto_OvGraas_P = static_cast<single>(ExcretieBruto_OvGraasNorm(0, min_P2O5) / kP2O5_P);
    v_.ExcretieBruto_Melkvee_N = ExcretieBruto_Melkvee(min_N);
    v_.ExcretieBruto_Melkvee_P = static_cast<single>(ExcretieBruto_Melkvee(min_P2O5) / kP2O5_P);
}

float TReken_ZUZ::ExcretieBruto_Melkvee(Tmineraal aMin) const {
    return Onthoud(MineraalPlek(&TZUZGeheugen::TTabel::ExcretieBruto_Melkvee, aMin), [&]() -> float {
        const char* soort = aMin == min_N ? "N" : "P";
        extended opname = 0;
        for (const char* voer : kVoerenExcretie) opname += extended{OpnameMelkvee(voer)} * GehalteVoer_NaCor(voer, soort);
        opname /= 1000;
        if (aMin == min_N) return static_cast<single>(opname - VastleggingMelkvee(min_N));
        return static_cast<single>(opname * kP2O5_P - VastleggingMelkvee(min_P2O5));
    });
}

float TReken_ZUZ::ExcretieBruto_OvGraasNorm(int aGrpNr, Tmineraal aMin) const {
    ControleerIndex("Reken_ZUZ - ExcretieBruto_OvGraasNorm", "diergroep", aGrpNr, 0, 17);
    if (aGrpNr == 0)
        return Onthoud(MineraalPlek(&TZUZGeheugen::TTabel::ExcretieBruto_OvGraas, aMin), [&]() -> float {
            extended som = 0;
            for (int g = 1; g <= 17; ++g) som += ExcretieBruto_OvGraasNorm(g, aMin);
            return static_cast<single>(som);
        });
    const TRekenInvoer& in = Invoer();
    const RecOvGraas& dier = in.OvGraas[aGrpNr];
    if (!(dier.nDieren > 0)) return 0;
    const RecNormenOvgVoed& norm =
        in.BioBedrijf ? Normen().Normen_OvGraas()[aGrpNr].Bio : Normen().Normen_OvGraas()[aGrpNr].Gb;
    // Over the monitor's period, as the intake it comes from.
    return static_cast<single>(extended{dier.nDieren} * (aMin == min_N ? norm.Excr1_Bruto : norm.Excr2_Bruto) *
                               in.JaarFactorMonitor());
}

float TReken_ZUZ::ExcretieBruto_OvGraas(Tmineraal aMin) const { return ExcretieBruto_OvGraasNorm(0, aMin); }

float TReken_ZUZ::EmissieMest_Ntot_Melkvee() const {
    return static_cast<single>(NVerliesStalOpslag(Reken().BEA(), Reken().MST(), true));
}

float TReken_ZUZ::EmissieMest_Ntot_OvGraas() const {
    return static_cast<single>(NVerliesStalOpslag(Reken().BEA(), Reken().MST(), false));
}

// --- farm-specific excretion -----------------------------------------------------------------

float TReken_ZUZ::Excretie_Melkvee_Zuz(Tmineraal aMin) const {
    if (aMin == min_N) return static_cast<single>(extended{ExcretieBruto_Melkvee(min_N)} - EmissieMest_Ntot_Melkvee());
    return ExcretieBruto_Melkvee(min_P2O5);
}

float TReken_ZUZ::ExcretieZUZ_OvGraas_Grp(int aGrpNr, Tmineraal aMin) const {
    ControleerIndex("Reken_ZUZ - ExcretieZUZ_OvGraas_Grp", "diergroep", aGrpNr, 0, 17);
    const TRekenInvoer& in = Invoer();
    if (!(in.nOvGraasTot() > 0)) return 0;
    const auto groep = [&](int g) -> single {
        const single n = in.OvGraas[g].nDieren;
        if (!(n > 0)) return 0;
        return static_cast<single>(extended{in.ExcretieForfaitOvg(g, aMin)} * n * in.JaarFactorMonitor());
    };
    if (aGrpNr != 0) return groep(aGrpNr);
    // The categories summed here, the total of the herd counted once.
    extended som = 0;
    for (int g = 1; g <= 17; ++g) som += groep(g);
    return static_cast<single>(som);
}

float TReken_ZUZ::Excretie_OvGraas_Zuz(Tmineraal aMin) const { return ExcretieZUZ_OvGraas_Grp(0, aMin); }

float TReken_ZUZ::Excretie_Bedrijf_Zuz(Tmineraal aMin) const {
    return static_cast<single>(extended{Excretie_Melkvee_Zuz(aMin)} + Excretie_OvGraas_Zuz(aMin));
}

float TReken_ZUZ::Excretie_Bruto_Zuz(Tmineraal aMin) const {
    return static_cast<single>(extended{ExcretieBruto_Melkvee(aMin)} + ExcretieBruto_OvGraas(aMin));
}

// --- fixed excretion -------------------------------------------------------------------------

float TReken_ZUZ::Excretie_Dier_Forf(int aDier, Tmineraal aMin) const {
    const TRekenInvoer& in = Invoer();
    extended r = 0;
    if (aDier >= 1 && aDier <= 3) {
        r = in.ExcretieForfaitMlk(aDier, aMin);
    } else if (aDier == 4) {
        // The average other grazer, over the categories that have animals.
        extended som = 0;
        for (int g = 1; g <= 17; ++g) {
            const single n = in.OvGraas[g].nDieren;
            if (n > 0) som += extended{in.ExcretieForfaitOvg(g, aMin)} * n;
        }
        const single tot = in.nOvGraasTot();
        r = tot > 0 ? som / tot : 0;
    }
    return static_cast<single>(r * in.JaarFactorMonitor());
}

float TReken_ZUZ::Excretie_Melkvee_Forf(Tmineraal aMin) const {
    const TRekenInvoer& in = Invoer();
    return static_cast<single>(extended{Excretie_Dier_Forf(1, aMin)} * in.nKoe +
                               extended{Excretie_Dier_Forf(2, aMin)} * in.nPink +
                               extended{Excretie_Dier_Forf(3, aMin)} * in.nKalf);
}

float TReken_ZUZ::Excretie_OvGraas_Forf(Tmineraal aMin) const {
    return static_cast<single>(extended{Invoer().nOvGraasTot()} * Excretie_Dier_Forf(4, aMin));
}

float TReken_ZUZ::Excretie_Bedrijf_Forf(Tmineraal aMin) const {
    return static_cast<single>(extended{Excretie_Melkvee_Forf(aMin)} + Excretie_OvGraas_Forf(aMin));
}

// --- advantage -------------------------------------------------------------------------------

std::string TReken_ZUZ::Excretie_Bedrijf_Voordeel(Tmineraal aMin) const {
    const single d = Excretie_Bedrijf_Forf(aMin) - Excretie_Bedrijf_Zuz(aMin);
    return TekenGetal(d);
}

std::string TReken_ZUZ::Excretie_Bedrijf_Voordeel_Perc(Tmineraal aMin) const {
    const single forf = Excretie_Bedrijf_Forf(aMin);
    const single d = forf - Excretie_Bedrijf_Zuz(aMin);
    const single p = static_cast<single>(VeiligDelen(d, forf));
    return TekenGetal(static_cast<single>(extended{p} * 100));
}

// --- application standards and manure disposal ----------------------------------------------

float TReken_ZUZ::GebruiksNormDiermest(Tmineraal aMin) const {
    const TRekenInvoer& in = Invoer();
    return aMin == min_N ? in.GebrRuimte_Dm1 : in.GebrRuimte_Tot2;
}

float TReken_ZUZ::GebruiksNormMeststoffen(Tmineraal aMin) const {
    const TRekenInvoer& in = Invoer();
    return aMin == min_N ? in.GebrRuimte_Tot1 : in.GebrRuimte_Tot2;
}

float TReken_ZUZ::Mestafzet_Forf(Tmineraal aMin) const {
    const single m = Excretie_Bedrijf_Forf(aMin) - GebruiksNormDiermest(aMin);
    return m < 0 ? 0 : m;
}

float TReken_ZUZ::Mestafzet_Zuz(Tmineraal aMin) const {
    const single m = Excretie_Bedrijf_Zuz(aMin) - GebruiksNormDiermest(aMin);
    return m < 0 ? 0 : m;
}

std::string TReken_ZUZ::Mestafzet_Voordeel_Min(Tmineraal aMin) const {
    return TekenGetal(Mestafzet_Forf(aMin) - Mestafzet_Zuz(aMin));
}

std::string TReken_ZUZ::Mestafzet_Voordeel_Ton(Tmineraal aMin) const {
    const single m = Mestafzet_Forf(aMin) - Mestafzet_Zuz(aMin);
    const single gehalte = Normen().Norm_Mest(om_dmgraas, aMin == min_N ? val_N : val_P2O5);
    return TekenGetal(static_cast<single>(VeiligDelen(m, gehalte)));
}

float TReken_ZUZ::MaxMelkproductieHa(Tmineraal aMin) const {
    return static_cast<single>(VeiligDelen(GebruiksNormDiermest(aMin), Excretie_Bedrijf_Zuz(aMin)) *
                               MelkproductieHa() * Invoer().JaarFactorMonitor());
}

// --- results ---------------------------------------------------------------------------------

void TReken_ZUZ::VulExcretieUitvoer(TPublicatie& p) {
    for (int n = 1; n <= 2; ++n) {
        const Tmineraal m = MineraalVan(n);
        p.Zet(kExcretieForf_Melkvee, {n}, Excretie_Melkvee_Forf(m));
        p.Zet(kExcretieForf_Ovgraas, {n}, Excretie_OvGraas_Forf(m));
        p.Zet(kExcretieSpec_Melkvee, {n}, Excretie_Melkvee_Zuz(m));
        p.Zet(kExcretieSpec_OvGraas, {n}, Excretie_OvGraas_Zuz(m));
        p.Zet(kExcretieSpec_Bedrijf, {n}, Excretie_Bedrijf_Zuz(m));
        p.Zet(kExcretieForf_Bedrijf, {n}, Excretie_Bedrijf_Forf(m));
        p.ZetTekst(kExcretieVoor_Bedrijf, {n}, Excretie_Bedrijf_Voordeel(m));
        p.Zet(kExcretieBrut_Bedrijf, {n}, Excretie_Bruto_Zuz(m));
        for (int d = 1; d <= 4; ++d) {
            const single e = Excretie_Dier_Forf(d, m);
            if (e > 0) p.Zet(kExcretieForf_Dier, {d, n}, e);
        }
        p.Zet(kGebruiksNorm, {n}, GebruiksNormDiermest(m));
        p.Zet(kMestafzetForf_Min, {n}, Mestafzet_Forf(m));
        p.Zet(kMestafzetSpec_Min, {n}, Mestafzet_Zuz(m));
        p.ZetTekst(kMestafzetVoor_Min, {n}, Mestafzet_Voordeel_Min(m));
        const extended gehalte = Normen().Norm_Mest(om_dmgraas, n == 1 ? val_N : val_P2O5);
        p.Zet(kMestafzetForf_Ton, {n}, VeiligDelen(Mestafzet_Forf(m), gehalte));
        p.Zet(kMestafzetSpec_Ton, {n}, VeiligDelen(Mestafzet_Zuz(m), gehalte));
        p.ZetTekst(kMestafzetVoor_Ton, {n}, Mestafzet_Voordeel_Ton(m));
        p.Zet(kEfficientie_Voer, {n}, VoerEfficientie(n));
    }
    // Phosphate fixed is written as P.
    p.Zet(kVastleggingMlk_Min, {1}, VastleggingMelkvee(min_N));
    p.Zet(kVastleggingMlk_Min, {2}, VastleggingMelkvee(min_P2O5) / kP2O5_P);
    p.Zet(kVastleggingOvg_Min, {1}, VastleggingOvGraas(min_N));
    p.Zet(kVastleggingOvg_Min, {2}, VastleggingOvGraas(min_P2O5) / kP2O5_P);
}

void TReken_ZUZ::VulExcretiePerMelkUitvoer(TPublicatie& p) {
    const extended kgMelk = Invoer().KgMelkTotaal();
    for (int n = 1; n <= 2; ++n) {
        const Tmineraal m = MineraalVan(n);
        const extended zuz = Excretie_Melkvee_Zuz(m);
        p.Zet(kExcretie_Melk, {n}, VeiligDelen(zuz, kgMelk / 1000));
        p.Zet(kMelk_Excretie, {n}, VeiligDelen(kgMelk, zuz));
        p.ZetTekst(kVoordeelSpec, {n}, Excretie_Bedrijf_Voordeel_Perc(m));
        p.Zet(kMaxMelkprod, {n}, MaxMelkproductieHa(m));
    }
}

void TReken_ZUZ::VulExcretieDetailUitvoer(TPublicatie& p) {
    const TRekenUitvoer& uit = Uitvoer();
    for (int n = 1; n <= 2; ++n) {
        const int i = n - 1;
        const extended sDm = n == 1 ? NVerliesStalMelkvee_ZonderAmmoniak(Reken().BEA(), dvw_drijf) : 0;
        const extended sVm = n == 1 ? NVerliesStalMelkvee_ZonderAmmoniak(Reken().BEA(), dvw_vast) : 0;
        p.ZetTekst(kExcretieZuzBruto_Tot, {n}, uit.ExcretieBrut_Bedrijf[n]);
        p.ZetNietNul(kExcretieZuzBruto_Dm, {n}, v_.ExcretieBruto_Dm_NP2[i]);
        p.ZetNietNul(kExcretieZuzBruto_Vm, {n}, v_.ExcretieBruto_Vm_NP2[i]);
        p.ZetNietNul(kExcretieZuzBruto_Wm, {n}, v_.ExcretieBruto_Wm_NP2[i]);
        p.ZetNietNul(kExcretieZuzBruto_Ovg, {n},
                     n == 1 ? extended{v_.ExcretieBruto_OvGraas_N} : v_.ExcretieBruto_OvGraas_P * kP2O5_P);
        p.ZetTekst(kExcretieZuzNetto_Tot, {n}, uit.ExcretieSpec_Bedrijf[n]);
        p.ZetNietNul(kExcretieZuzNetto_Dm, {n}, v_.ExcretieBruto_Dm_NP2[i] - sDm);
        p.ZetNietNul(kExcretieZuzNetto_Vm, {n}, v_.ExcretieBruto_Vm_NP2[i] - sVm);
        p.ZetNietNul(kExcretieZuzNetto_Wm, {n}, v_.ExcretieBruto_Wm_NP2[i]);
        p.ZetTekst(kExcretieZuzNetto_Ovg, {n}, uit.ExcretieSpec_OvGraas[n]);
        p.ZetNietNul(kExcretieBrutoMlk_Mk, {n}, v_.ExcretieBruto_Mk_NP2[i]);
        p.ZetNietNul(kExcretieBrutoMlk_Pi, {n}, v_.ExcretieBruto_Pi_NP2[i]);
        p.ZetNietNul(kExcretieBrutoMlk_Ka, {n}, v_.ExcretieBruto_Ka_NP2[i]);
    }
}

}  // namespace tolvane
