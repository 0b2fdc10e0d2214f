/*
 * Estimates the methane from stored and pasture manure, starting from kilograms of organic matter,
 * and turns storage emissions into CO2 equivalents. Quantities mostly come in pairs: one method
 * hands Onthoud a key and a lambda, and its Vers partner does the arithmetic, with totals calling
 * the keeping method again for their parts. Organic matter from excretion, lost feed and bedding
 * feeds CH4_Stop, which takes its conversion factors for slurry from Vergisting; CO2_Stop_Alloc
 * then joins that methane with the nitrous oxide from BEN. Dairy herd and other grazers share the
 * same memo names, so the 0 or 1 in the key keeps them apart.
 */
#include "calc/greenhouse/bec_internal.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/ammonia/bea.h"
#include "calc/nitrogen/ben.h"
#include "calc/driver/driver.h"
#include "calc/manure/mst.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "model/phosphate.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// Maximum methane yield of organic matter, kg CH4 per kg.
constexpr extended kB0 = 0.1474L;
// Methane conversion factors (%) of manure kept as solid manure and dropped at pasture.
constexpr extended kMcfVast = 2, kMcfWeid = 1;
// Bedding: 900 g dry matter per kg, of which 900 g organic matter.
constexpr extended kOSStrooisel = 0.9L * 0.9L;

// Organic matter of the feed lost at feeding, which ends in the solid manure; fresh grass
// leaves none, milk products take the loss of concentrates.
template <class Opname>
extended OSVoerresten(Opname&& opname) {
    // Voer is the code handed to opname and Verlies the one handed to RestFr_Voeren; they differ
    // because grass silage and maize share one loss fraction.
    static constexpr struct {
        const char* Voer;
        const char* Verlies;
    } kGroepen[] = {{"GK", "RV"}, {"SM", "RV"}, {"NT", "NT"}, {"KV", "KV"}, {"MP", "KV"}};
    extended s = 0;
    for (const auto& g : kGroepen) {
        const single x = opname(g.Voer);
        // The fraction is what remains after loss, so x / fraction is the amount offered and
        // taking x off leaves the loss. With 95 eaten and a fraction of 0.95, 100 was offered and
        // 5 is added. The division is a plain one, so the fraction must not be zero.
        s += x / extended{RestFr_Voeren(g.Verlies)} - x;
    }
    return s;
}

}  // namespace

// Nitrous oxide depends on the source alone, not on the kind of CO2 or on allocation, so
// CO2_Stop_Alloc can ask for it repeatedly under this one key.
float TReken_BEC::BenN2O_Stal(Tn2omop aN2Oem) const {
    return Onthoud(og_n2oStal, aN2Oem, 0, false, [&] { return BenN2O_StalVers(aN2Oem); });
}

float TReken_BEC::BenN2O_StalVers(Tn2omop aN2Oem) const { return Reken().BEN().N2O_Stal(aN2Oem); }

float TReken_BEC::OS_Mest_Melkvee(TdvwSoort aDVW) const {
    return Onthoud(og_osMest, aDVW, 0, false, [&] { return OS_Mest_MelkveeVers(aDVW); });
}

float TReken_BEC::OS_Mest_MelkveeVers(TdvwSoort aDVW) const {
    // The parts are kept values already rounded to single; they are added in extended and rounded
    // once more, so the total agrees with the parts as reported.
    if (aDVW == dvw_tot)
        return static_cast<single>(extended{OS_Mest_Melkvee(dvw_drijf)} + OS_Mest_Melkvee(dvw_vast) +
                                   OS_Mest_Melkvee(dvw_weid));
    // This check has to come before the choice of fraction below, whose last branch takes whatever
    // is neither slurry nor solid manure as pasture.
    if (!IsGeldigLid<TdvwSoort>(aDVW)) GooiOnbekende("Reken_BEC - OS_Mest_Melkvee", "dvw-cat", NaamVan(aDVW));
    // The undigested organic matter eaten, plus the urea of the ammoniacal nitrogen excreted.
    // The same for every kind of manure: kept.
    const TReken_ZUZ& zuz = Reken().ZUZ();
    // A fixed key lets slurry, solid manure and pasture share one base; they differ only in the
    // excretion fraction applied afterwards.
    const single b = Onthoud(og_osMestBasis, 0, 0, false, [&] {
        const extended os = zuz.VoeropnameMelkvee_Jaar("TOT", "OS"), vos = zuz.VoeropnameMelkvee_Jaar("TOT", "VOS");
        // If the digestible intake exceeds the total, the undigested part becomes 0 instead of
        // eating into the urea added next.
        const single onverteerd = std::max(0.0f, static_cast<single>(os - vos));
        // Urea weighs 60 per 28 of nitrogen, so 280 kg of ammoniacal nitrogen adds 600 kg of
        // organic matter.
        return static_cast<single>(onverteerd + Reken().BEA().Excretie_TAN_Melkvee('T') * 60.0L / 28);
    });
    const TZUZVelden& z = zuz.Velden();
    // Index 0 is the fraction of the whole herd; CH4_Stop and CH4_Weid read the groups from 1 to
    // 3.
    const single fr = aDVW == dvw_drijf ? z.frExcretieDrijf_Melkvee[0]
                      : aDVW == dvw_vast ? z.frExcretieVast_Melkvee[0]
                                         : z.frExcretieWeid_Melkvee[0];
    return Eindig("OS_Mest_Melkvee", aDVW, extended{b} * fr);
}

float TReken_BEC::OS_Vorest_Melkvee(TdvwSoort aDVW) const {
    return Onthoud(og_osVorest, aDVW, 0, false, [&] { return OS_Vorest_MelkveeVers(aDVW); });
}

float TReken_BEC::OS_Vorest_MelkveeVers(TdvwSoort aDVW) const {
    // Pasture has no case here, unlike in OS_Mest_Melkvee: asking for dvw_weid ends in the error
    // below, and the total adds slurry and solid manure only.
    switch (aDVW) {
        case dvw_tot:
            return static_cast<single>(extended{OS_Vorest_Melkvee(dvw_drijf)} + OS_Vorest_Melkvee(dvw_vast));
        case dvw_drijf: return static_cast<single>(Reken().ZUZ().VolleMelk_NaarPut("OS") / 1000.0L);
        case dvw_vast: {
            const TReken_ZUZ& zuz = Reken().ZUZ();
            // The lambda supplies the herd's own intake, so the loss calculation can be shared
            // with the other grazers.
            return Eindig("OS_Vorest_Melkvee", "dvw_vast",
                          OSVoerresten([&](const char* v) { return zuz.VoeropnameMelkvee_Jaar(v, "OS"); }));
        }
        default: break;
    }
    GooiOnbekende("Reken_BEC - OS_Vorest_Melkvee", "mest-cat", NaamVan(aDVW));
}

namespace {

// Organic matter of the bedding of an animal group ("MLK", "OVG") in slurry or solid manure.
extended OSStrooisel(TReken& reken, TdvwSoort aDVW, const char* groep) {
    const auto kg = [&](const char* soort) { return extended{reken.StrooiselVerbruik("KG", soort, groep)}; };
    switch (aDVW) {
        case dvw_drijf: return kg("ZAAG") * kOSStrooisel;  // lime adds no organic matter
        case dvw_vast: return (kg("STRO") + kg("OVER")) * kOSStrooisel;
        default: return 0;
    }
}

}  // namespace

float TReken_BEC::OS_Strooi_Melkvee(TdvwSoort aDVW) const {
    return Onthoud(og_osStrooi, aDVW, 0, false, [&] { return OS_Strooi_MelkveeVers(aDVW); });
}

float TReken_BEC::OS_Strooi_MelkveeVers(TdvwSoort aDVW) const {
    if (aDVW == dvw_tot)
        return static_cast<single>(extended{OS_Strooi_Melkvee(dvw_drijf)} + OS_Strooi_Melkvee(dvw_vast));
    // OSStrooisel would quietly give 0 for an unknown kind, hence the check here. Pasture passes
    // it and yields 0, which is why the total can leave pasture out.
    if (!IsGeldigLid<TdvwSoort>(aDVW)) GooiOnbekende("Reken_BEC - OS_Strooi_Melkvee", "mest-cat", NaamVan(aDVW));
    return static_cast<single>(OSStrooisel(Reken(), aDVW, "MLK"));
}

float TReken_BEC::OS_Mest_Ovgraas(TdvwSoort aDVW) const {
    return Onthoud(og_osMest, aDVW, 1, false, [&] { return OS_Mest_OvgraasVers(aDVW); });
}

float TReken_BEC::OS_Mest_OvgraasVers(TdvwSoort aDVW) const {
    // Without other grazers the answer is 0 before the category is looked at, so an unknown
    // category raises an error only on farms that have them. The negated test also sends a NaN
    // count to 0.
    if (!(Invoer().nOvGraasTot() > 0)) return 0;
    if (aDVW == dvw_tot)
        return static_cast<single>(extended{OS_Mest_Ovgraas(dvw_drijf)} + OS_Mest_Ovgraas(dvw_vast) +
                                   OS_Mest_Ovgraas(dvw_weid));
    if (!IsGeldigLid<TdvwSoort>(aDVW)) GooiOnbekende("Reken_BEC - OS_Mest_OvGraas", "dvw-cat", NaamVan(aDVW));
    // kg organic matter per kg N excreted: 15.6 in slurry and at pasture, 25.8 in solid manure.
    const extended n = Reken().BrutoExcretieOvg('N');
    const TZUZVelden& z = Reken().ZUZ().Velden();
    // With 1000 kg N and a slurry fraction of 0.6, this gives 1000 x 0.6 x 15.6 = 9360 kg.
    const extended w = aDVW == dvw_drijf  ? n * z.frExcretieDrijf_OvGraas[0] * 15.6L
                       : aDVW == dvw_vast ? n * z.frExcretieVast_OvGraas[0] * 25.8L
                                          : n * z.frExcretieWeid_OvGraas[0] * 15.6L;
    return Eindig("OS_Mest_Ovgraas", aDVW, w);
}

float TReken_BEC::OS_Vorest_Ovgraas(TdvwSoort aDVW) const {
    return Onthoud(og_osVorest, aDVW, 1, false, [&] { return OS_Vorest_OvgraasVers(aDVW); });
}

float TReken_BEC::OS_Vorest_OvgraasVers(TdvwSoort aDVW) const {
    if (!(Invoer().nOvGraasTot() > 0)) return 0;
    switch (aDVW) {
        case dvw_tot:
            return static_cast<single>(extended{OS_Vorest_Ovgraas(dvw_drijf)} + OS_Vorest_Ovgraas(dvw_vast));
        // The whole milk that goes to the pit is counted with the dairy herd, so this group adds
        // nothing to the slurry.
        case dvw_drijf: return 0;
        case dvw_vast: {
            const TReken_ZUZ& zuz = Reken().ZUZ();
            return Eindig("OS_Vorest_Ovgraas", "dvw_vast",
                          OSVoerresten([&](const char* v) { return zuz.VoeropnameOvGraas_Jaar(v, "OS"); }));
        }
        default: break;
    }
    GooiOnbekende("Reken_BEC - OS_Vorest_Ovgraas", "mest-cat", NaamVan(aDVW));
}

float TReken_BEC::OS_Strooi_Ovgraas(TdvwSoort aDVW) const {
    return Onthoud(og_osStrooi, aDVW, 1, false, [&] { return OS_Strooi_OvgraasVers(aDVW); });
}

float TReken_BEC::OS_Strooi_OvgraasVers(TdvwSoort aDVW) const {
    if (!(Invoer().nOvGraasTot() > 0)) return 0;
    if (aDVW == dvw_tot)
        return static_cast<single>(extended{OS_Strooi_Ovgraas(dvw_drijf)} + OS_Strooi_Ovgraas(dvw_vast));
    if (!IsGeldigLid<TdvwSoort>(aDVW)) GooiOnbekende("Reken_BEC - OS_Strooi_OvGraas", "mest-cat", NaamVan(aDVW));
    return static_cast<single>(OSStrooisel(Reken(), aDVW, "OVG"));
}

// Works out which share of the slurry is digested (fv), splits it into the own digester (fb) and
// off-farm digestion (fe), and derives two conversion factors in percent: ms over all slurry and
// md over the digested part. On a farm that does not digest, the shares keep the values
// TVergisting starts with.
TReken_BEC::TVergisting TReken_BEC::Vergisting() const {
    const TRekenInvoer& in = Invoer();
    const TMSTVelden& mst = Reken().MST().Velden();
    const extended bed = in.MestVergisting_Bed.Hoev_Ton, ext = in.MestVergisting_Ext.Hoev_Ton;
    TVergisting v;
    if (in.jnMestVergisting) {
        // With 300 t digested on the farm, 200 t off it and 1000 t sent to storage, fv is 0.5. The
        // clamp keeps 1 - fv from going negative when more is digested than was stored.
        v.fv = std::clamp(VeiligDelen(extended{mst.FVergistDmGraas.Ton} + ext, mst.FDmGraasNaarOpslag_Ton), 0.0L, 1.0L);
        // The split follows the tonnes: 300 t own and 200 t off-farm turn an fv of 0.5 into fb 0.3
        // and fe 0.2.
        v.fb = v.fv * VeiligDelen(bed, bed + ext);
        v.fe = v.fv * VeiligDelen(ext, bed + ext);
    }
    // Digestate taken back from off-farm digestion raises its factor by up to 1.
    const extended a = std::min(VeiligDelen(in.DigestAan.Ton, ext), 1.0L);
    // Undigested slurry 17 %, the own digester 4 %, off-farm digestion 3 % plus the returned share.
    v.ms = 17 * (1 - v.fv) + 4 * v.fb + (3 + a) * v.fe;
    // With fv 0.5, fb 0.3, fe 0.2 and a 0.5, ms is 8.5 + 1.2 + 0.7 = 10.4 % and md is 2.4 + 1.4 =
    // 3.8 %.
    v.md = 4 * VeiligDelen(v.fb, v.fv) + (3 + a) * VeiligDelen(v.fe, v.fv);
    return v;
}

float TReken_BEC::CH4_Stop(Tch4stop aCH4em) const {
    return Onthoud(og_ch4Stop, aCH4em, 0, false, [&] { return CH4_StopVers(aCH4em); });
}

float TReken_BEC::CH4_StopVers(Tch4stop aCH4em) const {
    const TVergisting vg = Vergisting();
    const TZUZVelden& z = Reken().ZUZ().Velden();
    // The groups' shares of the herd's slurry and solid manure: they sum to 1 when the herd has
    // that kind of manure and to 0 when it has none.
    const auto aandeel = [](const arr03& fr) {
        extended s = 0;
        for (int g = 1; g <= 3; ++g) s += VeiligDelen(fr[g], fr[0]);
        return s;
    };
    const extended wd = aandeel(z.frExcretieDrijf_Melkvee), wv = aandeel(z.frExcretieVast_Melkvee);
    // Lambdas delay these lookups, so a case about solid manure does not first compute the slurry.
    const auto sd = [&] { return extended{OS_Mest_Melkvee(dvw_drijf)} + OS_Strooi_Melkvee(dvw_drijf); };
    const auto od = [&] { return extended{OS_Mest_Ovgraas(dvw_drijf)} + OS_Strooi_Ovgraas(dvw_drijf); };
    const bool ovgraas = Invoer().nOvGraasTot() > 0;

    extended w = 0;
    switch (aCH4em) {
        // 100,000 kg of organic matter at 17 % gives 100,000 x 0.1474 x 17 / 100, about 2506 kg of
        // methane.
        case ch4stop_mvee_dm: w = wd * sd() * kB0 * vg.ms / 100; break;
        case ch4stop_mvee_vm: {
            const extended sv = extended{OS_Mest_Melkvee(dvw_vast)} + OS_Strooi_Melkvee(dvw_vast) +
                                OS_Vorest_Melkvee(dvw_vast);
            w = wv * sv * kB0 * kMcfVast / 100;
            break;
        }
        case ch4stop_mvee_dmverg:
            // Digested slurry is already inside ms, because fv x md equals its digester terms.
            // This figure is therefore a part of ch4stop_mvee_dm, and adding the two would count
            // it twice.
            if (Invoer().jnMestVergisting) w = wd * (sd() * vg.fv) * kB0 * vg.md / 100;
            break;
        case ch4stop_melkvee: w = extended{CH4_Stop(ch4stop_mvee_dm)} + CH4_Stop(ch4stop_mvee_vm); break;
        case ch4stop_ovgraas:
            if (ovgraas) {
                const extended ov = extended{OS_Mest_Ovgraas(dvw_vast)} + OS_Strooi_Ovgraas(dvw_vast) +
                                    OS_Vorest_Ovgraas(dvw_vast);
                w = kB0 * od() * vg.ms / 100 + kB0 * ov * kMcfVast / 100;
            }
            break;
        case ch4stop_verglek:
            if (Invoer().jnMestVergisting && vg.fb > 0) {
                // 92 % of the manure's methane potential in the own digester and the methane of
                // the co-digested substrate (from its phosphate content); 4.3 % of it leaks.
                const extended m = wd * (sd() * vg.fb) * kB0 + (od() * vg.fb) * kB0;
                const RecSubstr sub = Invoer().VerbruikSubstraat();
                const single p = static_cast<single>(VeiligDelen(extended{sub.kgP} * kP2O5_P, sub.Ton));
                // At a phosphate content of 1 the power is 1 and a tonne yields 42.086 x 0.67,
                // about 28.2 kg; a content of 0 yields nothing.
                const extended s = extended{sub.Ton} * std::pow(extended{p}, 0.4462L) * 42.086L * 0.67L;
                // With 1000 kg of potential from manure and 500 kg from substrate, (920 + 500) x
                // 0.043 = 61.06 kg leaks.
                w = (m * 92 / 100 + s) * 4.3L / 100;
            }
            break;
        default: GooiOnbekende("Reken_BEC - CH4_Stop", "ch4em-cat", NaamVan(aCH4em));
    }
    return Eindig("CH4_Stop", aCH4em, w);
}

float TReken_BEC::CO2_Stop_Alloc(Tco2stop aCO2em, Tco2cat co2cat, bool alloc) const {
    // The kinds without storage emissions are 0 for every term: nothing to keep.
    if (co2cat != co2_tot && co2cat != co2_bio && co2cat != co2_fos) return 0;
    return Onthoud(2, aCO2em, co2cat, alloc, [&] { return CO2_Stop_AllocVers(aCO2em, co2cat, alloc); });
}

float TReken_BEC::CO2_Stop_AllocVers(Tco2stop aCO2em, Tco2cat co2cat, bool alloc) const {
    if (co2cat != co2_tot && co2cat != co2_bio && co2cat != co2_fos) return 0;
    const TNormen_GHG& ghg = Normen().Normen_GHG();
    switch (aCO2em) {
        case co2stop_totaal:
            return static_cast<single>(extended{CO2_Stop_Alloc(co2stop_ch4, co2cat, alloc)} +
                                       CO2_Stop_Alloc(co2stop_n2o, co2cat, alloc));
        case co2stop_ch4: {
            // Storage methane is counted as biogenic, so it appears under the total and biogenic
            // kinds; the nitrous oxide below appears under the total and fossil ones.
            if (co2cat == co2_fos) return 0;
            // The oxidised part of the dairy slurry's methane leaves as CO2, counted at 1.
            const extended a = CH4_Stop(ch4stop_melkvee), pc = v_.FCH4stop_PcGeoxideerd;
            // With 1000 kg of methane, 10 % oxidised and a factor of 27, the biogenic figure is
            // 900 x 27 = 24,300; the total also takes the 100 kg oxidised and becomes 24,400.
            extended w = a * (1 - pc / 100) * ghg.Gwp_CH4bio;
            if (co2cat == co2_tot) w += a * pc / 100;
            // Allocation restricts the figure to the dairy side, so the other grazers join only
            // without it. No oxidised part is taken off their methane.
            if (!alloc) w += extended{CH4_Stop(ch4stop_ovgraas)} * ghg.Gwp_CH4bio;
            return static_cast<single>(w);
        }
        case co2stop_n2o: {
            if (co2cat == co2_bio) return 0;
            extended n = extended{BenN2O_Stal(n2omop_melkvee)} + BenN2O_Stal(n2omop_mestbew_graas) +
                         BenN2O_Stal(n2omop_volmlk);
            if (!alloc) n += extended{BenN2O_Stal(n2omop_ovgraas)} + BenN2O_Stal(n2omop_volovg);
            return static_cast<single>(n * ghg.Gwp_N2O);
        }
    }
    GooiOnbekende("Reken_BEC - CO2_Stop", "co2em-cat", NaamVan(aCO2em));
}

float TReken_BEC::CH4_Weid(Tch4weid aCH4em) const {
    return Onthoud(og_ch4Weid, aCH4em, 0, false, [&] { return CH4_WeidVers(aCH4em); });
}

float TReken_BEC::CH4_WeidVers(Tch4weid aCH4em) const {
    switch (aCH4em) {
        case ch4weid_totaal:
            return static_cast<single>(extended{CH4_Weid(ch4weid_melkvee)} + CH4_Weid(ch4weid_ovgraas));
        case ch4weid_melkvee: {
            const arr03& fr = Reken().ZUZ().Velden().frExcretieWeid_Melkvee;
            extended u = 0;
            // As in CH4_Stop, u comes to 1 when the herd excretes at pasture and to 0 when it does
            // not.
            for (int g = 1; g <= 3; ++g) u += VeiligDelen(fr[g], fr[0]);
            // 50,000 kg of organic matter gives 50,000 x 0.1474 x 1 / 100 = 73.7 kg of methane.
            return static_cast<single>(u * OS_Mest_Melkvee(dvw_weid) * kB0 * kMcfWeid / 100);
        }
        case ch4weid_ovgraas: return static_cast<single>(OS_Mest_Ovgraas(dvw_weid) * kB0 * kMcfWeid / 100);
    }
    GooiOnbekende("Reken_BEC - CH4_Weid", "ch4em-cat", NaamVan(aCH4em));
}

}  // namespace tolvane
