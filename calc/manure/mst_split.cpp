// The split of the housing excretion of grazing animals over slurry and solid manure, and the
// nitrogen that air scrubbers keep out of the air and send into their drain water.

#include <string>

#include "calc/ammonia/bea.h"
#include "calc/driver/driver.h"
#include "calc/manure/mst_internal.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

// Mass share of nitrogen in ammonia, 14 over 17 in molar mass: 17 kg NH3 carries 14 kg N.
constexpr extended kNH3_N = 14.0L / 17.0L;

// Gives one kind's share of the slurry and solid total, so the two shares add up to 1: with d = 30
// and v = 10, slurry gets 0.75 and solid manure 0.25. Other kinds raise, and `routine` names the
// caller in the message.
single Verdeling(TdvSoort aDV, extended d, extended v, const char* routine) {
    switch (aDV) {
        case dv_drijf: return static_cast<single>(VeiligDelen(d, d + v));
        case dv_vast: return static_cast<single>(VeiligDelen(v, d + v));
        default: throw EFout(std::string("Reken_MST - ") + routine + ": Onbekende soort mest: " + NaamVan(aDV));
    }
}

}  // namespace

void TReken_MST::BerekenSpuiwaterN() {
    const TReken_BEA& bea = Reken().BEA();
    ammoniakDmStalMelkvee_ = bea.EmissieN_Stal_Melkvee(emgasN_nh3, dv_drijf, emi_mest);
    v_.FSpuiwaterDmGraasN = static_cast<single>(extended{ammoniakDmStalMelkvee_} -
                                                bea.EmissieN_Stal_Melkvee(emgasN_nh3, dv_drijf, emi_stal));
    // Set before the early return, so that a farm without housed livestock N ends with 0 and not
    // with the figure of an earlier call.
    v_.FSpuiwaterDmStalN = 0;
    const TRekenInvoer& in = Invoer();
    if (!(in.Intensief.StalBalans.kgN > 0)) return;
    extended som = 0;
    for (int c = 1; c <= 7; ++c) {
        const RecIntensief& cat = in.Intensief.Categorie[c];
        if (cat.StalCod.empty()) continue;
        const RecStalIntensief r = Normen().StalCodeToStalInt(c, cat.StalCod);
        if (!r.Stal_Luchtwasser) continue;
        const RecNormenIntensief& norm = Normen().Normen_Intensief()[c];
        // The standard housing comes from the norm store; a number outside its list is refused.
        if (norm.Stal_Stand < 1 || norm.Stal_Stand > 45)
            throw EFout("Reken_MST - BerekenSpuiwaterN: Onbekende standaardstal voor categorie: " + std::to_string(c));
        const RecStalIntensief& s = norm.Stallen[norm.Stal_Stand];
        // The N kept back per animal is the standard housing's emission less that of the farm's
        // own scrubbed housing, scaled by the animals and their slurry percentage. With 3.0
        // against 0.9 NH3, 1000 animals and 100 percent slurry this adds 2.1 * 14 / 17 * 1000,
        // about 1729.
        som += (extended{s.Stal_Emissie_NH3} * kNH3_N - extended{r.Stal_Emissie_NH3} * kNH3_N) * cat.nDieren *
               cat.PcDrijf / 100;
    }
    v_.FSpuiwaterDmStalN = static_cast<single>(som);
}

float TReken_MST::VerdelingMestExcretieMelkveeDV(TdvSoort aDV) const {
    const TReken_ZUZ& zuz = Reken().ZUZ();
    return Verdeling(aDV, zuz.Velden().frExcretieDrijf_Melkvee[0], zuz.Velden().frExcretieVast_Melkvee[0],
                     "VerdelingMestExcretieMelkveeDV");
}

// Without other grazers the share is 0 for either kind, and the kind is not checked then.
float TReken_MST::VerdelingMestExcretieOvGraasDV(TdvSoort aDV) const {
    if (!(Invoer().nOvGraasTot() > 0)) return 0;
    const TReken_ZUZ& zuz = Reken().ZUZ();
    return Verdeling(aDV, zuz.Velden().frExcretieDrijf_OvGraas[0], zuz.Velden().frExcretieVast_OvGraas[0],
                     "VerdelingMestExcretieGraasDV");
}

}  // namespace tolvane
