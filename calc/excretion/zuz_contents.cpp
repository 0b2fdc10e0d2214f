// Feed contents: the mean content of a feed group or of fresh grass as the farm used it, the
// same for the dairy cattle's part, and the grass contents fresh grass is derived from.
// A content is a stock of the nutrient over the stock of the feed (zuz_stocks.cpp), and a
// grazers' stock asks back for contents: the two files call each other because the formulas
// do, not by a fault of the split.

#include <algorithm>
#include <string>
#include <string_view>

#include "calc/excretion/zuz_internal.h"
#include "model/error.h"
#include "norms/feed_formulas.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// Places of codes in the kept tables.
constexpr int kGehalteVGN = TZUZGeheugen::VoerIndex("VGN"), kGehalteVGP = TZUZGeheugen::VoerIndex("VGP");
constexpr int kHOEV = TZUZGeheugen::SoortIndex("HOEV"), kKGDS = TZUZGeheugen::SoortIndex("KGDS"),
              kKGPR = TZUZGeheugen::SoortIndex("KGPR");

// The content kinds of fresh grass.
enum class GrasSoort { DS, VEM, RE, N, P, VRE, RAS, OS, VOS, CH4 };
struct GrasSoortRij {
    std::string_view Code;
    GrasSoort Soort;
};
constexpr GrasSoortRij kGrasSoorten[] = {
    {"DS", GrasSoort::DS},   {"VEM", GrasSoort::VEM},   {"RE", GrasSoort::RE},     {"N", GrasSoort::N},
    {"P", GrasSoort::P},     {"VRE", GrasSoort::VRE},   {"RAS", GrasSoort::RAS},   {"OS", GrasSoort::OS},
    {"VOS", GrasSoort::VOS}, {"CH4a", GrasSoort::CH4}, {"CH4b", GrasSoort::CH4}, {"CH4c", GrasSoort::CH4},
};

GrasSoort ZoekGrasSoort(std::string_view soort) {
    for (const GrasSoortRij& r : kGrasSoorten)
        if (r.Code == soort) return r.Soort;
    GooiOnbekende("Reken_ZUZ - GehalteVoer", "soort", soort);
}

// The standard feed of a stock group whose dry matter stands in when its net use has no
// kilograms; the by-product parts of NT have none.
struct StandaardDs {
    std::string_view Code;
    TvoerCat Cat;
    std::int32_t TVoerNummers::*Nr;
};
constexpr StandaardDs kStandaardDs[] = {
    {"GK", voer_gk, &TVoerNummers::VoerNr_Graskuil}, {"SM", voer_sm, &TVoerNummers::VoerNr_Snijmais},
    {"NT", voer_nt, &TVoerNummers::VoerNr_Nt},       {"KV", voer_kv, &TVoerNummers::VoerNr_Mengvoer},
    {"MP", voer_mp, &TVoerNummers::VoerNr_Mp},
};
constexpr single kDsZonderStandaard = 1000;

const TVoer& StandaardVoer(const TNormen& normen, TvoerCat cat, std::int32_t TVoerNummers::*nr) {
    const TNormen_Voer& voer = normen.Normen_Voer();
    const TVoer* v = voer.GetVoerByNr(cat, voer.Nummers.*nr);
    if (!v) throw EFout("Reken_ZUZ - GehalteVoer: standaardvoer " + std::to_string(voer.Nummers.*nr) + " van " +
                        NaamVan(cat) + " ontbreekt in de normen");
    return *v;
}

// Standard contents of grass per kg dry matter.
struct StandaardGras {
    std::string_view Voer;
    const char* Melding;
    single VEM, RE, N, P;
};
constexpr StandaardGras kStandaardGras[] = {
    {"VGP", "Reken_ZUZ - Geh_standaard_productiegras, onbekende soort: ", 943, 213, 34.08f, 4.4f},
    {"VGN", "Reken_ZUZ - Geh_standaard_natuurgras, onbekende soort: ", 837, 189, 30.24f, 4.0f},
};
struct GrasGehalteRij {
    std::string_view Soort;
    single StandaardGras::*Veld;
};
constexpr GrasGehalteRij kGrasGehalten[] = {
    {"VEM", &StandaardGras::VEM}, {"RE", &StandaardGras::RE}, {"N", &StandaardGras::N}, {"P", &StandaardGras::P}};

// The kinds a content per VEM exists for ("VEM" itself is 1), with their field of the basis
// grass-silage analysis.
struct PerVemRij {
    std::string_view Soort;
    single RecVoorraadTotaal::*Veld;
};
constexpr PerVemRij kPerVemSoorten[] = {
    {"N", &RecVoorraadTotaal::N}, {"P", &RecVoorraadTotaal::P}, {"RE", &RecVoorraadTotaal::RE},
    {"VRE", &RecVoorraadTotaal::VRE}};

const PerVemRij* ZoekPerVem(const std::string& soort) {
    for (const PerVemRij& r : kPerVemSoorten)
        if (r.Soort == soort) return &r;
    return nullptr;
}

}  // namespace

float TReken_ZUZ::GehalteVoerBij(int v, int s, std::string_view voer, std::string_view soort) const {
    return Onthoud(PlekBij(&TZUZGeheugen::TTabel::GehalteVoer, v, s), [&]() -> float {
        const TRekenInvoer& in = Invoer();
        const TNormen& normen = Normen();
        if (voer == "VG") {
            // The share of nature grass in the grass the herd eats; none without nature grassland.
            const extended m = AandeelNatuur_Vg_Melkvee();
            return static_cast<single>(GehalteVoerBij(kGehalteVGN, s, "VGN", soort) * m +
                                       GehalteVoerBij(kGehalteVGP, s, "VGP", soort) * (1 - m));
        }
        if (voer == "VGN" || voer == "VGP") {
            const GrasSoort gs = ZoekGrasSoort(soort);
            const TVoerNummers& nr = normen.Normen_Voer().Nummers;
            const TVoer& weiden = StandaardVoer(normen, voer_vg, &TVoerNummers::VoerNr_Weiden);
            const RecParam_Gras& gras = in.Param_Gras;
            // The plan's grass contents hold for both kinds of grass.
            const bool natuur = voer == "VGN";
            switch (gs) {
                case GrasSoort::DS: return weiden.DS;
                case GrasSoort::RAS: return weiden.RAS;
                case GrasSoort::OS: return 1000 - weiden.RAS;
                case GrasSoort::VOS: return static_cast<single>((1000 - extended{weiden.RAS}) * weiden.VCOS);
                case GrasSoort::VEM:
                    return gras.jnOpg ? gras.GehVEM : natuur ? Geh_standaard_gras("VGN", "VEM") : Vg_Vem("VGP");
                case GrasSoort::RE:
                    return gras.jnOpg ? gras.GehRE
                           : natuur   ? Geh_standaard_gras("VGN", "RE")
                                      : RE_VgP(Geh_per_VEM_weidgras("N"));
                case GrasSoort::N:
                case GrasSoort::P:
                    if (gras.jnOpg) return gs == GrasSoort::N ? static_cast<single>(gras.GehRE / 6.25L) : gras.GehP;
                    if (natuur) return Geh_standaard_gras("VGN", std::string(soort));
                    return static_cast<single>(extended{Vg_Vem("VGP")} * Geh_per_VEM_weidgras(std::string(soort)));
                case GrasSoort::VRE:
                    return VRE_Vg(normen, 1,
                                  gras.jnOpg ? gras.GehRE
                                  : natuur   ? Geh_standaard_gras("VGN", "RE")
                                             : GehalteVoer("VGP", "RE"));
                case GrasSoort::CH4: {
                    if (gras.jnOpg) return gras.GehCH4;
                    // Grass fed in the barn in summer has its own methane factor.
                    const extended z = v_.AandeelZstv_Vg;
                    return static_cast<single>(CH4_Vg(normen, nr.VoerNr_Zomerstal, 1) * z +
                                               CH4_Vg(normen, nr.VoerNr_Weiden, 1) * (1 - z));
                }
            }
        }

        // A stock group: the content of its net use.
        if (soort != "DS")
            return static_cast<single>(
                VeiligDelen(VoorraadBij(v, s, voer, soort), VoorraadBij(v, kHOEV, voer, "HOEV")));
        const extended kgds = std::max<extended>(VoorraadBij(v, kKGDS, voer, "KGDS"), 0);
        const extended kgpr = std::max<extended>(VoorraadBij(v, kKGPR, voer, "KGPR"), 0);
        if (kgds > 0 && kgpr > 0) return static_cast<single>(1000 * kgds / kgpr);
        for (const StandaardDs& r : kStandaardDs)
            if (r.Code == voer) return StandaardVoer(normen, r.Cat, r.Nr).DS;
        return kDsZonderStandaard;
    }, &TZUZGeheugen::GenInhoud);
}

float TReken_ZUZ::GehalteVoer_NaCorBij(int v, int s, std::string_view voer, std::string_view soort) const {
    return Onthoud(PlekBij(&TZUZGeheugen::TTabel::GehalteVoer_NaCor, v, s), [&]() -> float {
        if (voer == "VG") return GehalteVoerBij(v, s, voer, soort);
        const extended m = VoorraadMelkveeBij(v, s, voer, soort);
        const extended h = VoorraadMelkveeBij(v, kHOEV, voer, "HOEV");
        // What rounds to no kilogram gives no content.
        if (Round(m) == 0 || Round(h) == 0) return 0;
        return static_cast<single>(m / h);
    }, &TZUZGeheugen::GenVelden);
}

float TReken_ZUZ::Geh_standaard_gras(const std::string& voer, const std::string& soort) const {
    const RecParam_Gras& gras = Invoer().Param_Gras;
    if (gras.jnOpg) {
        if (soort == "VEM") return gras.GehVEM;
        if (soort == "RE") return gras.GehRE;
        if (soort == "N") return static_cast<single>(gras.GehRE / 6.25L);
        if (soort == "P") return gras.GehP;
        throw EFout("Reken_ZUZ - Geh_standaard_natuurgras, onbekende soort: " + soort);
    }
    for (const StandaardGras& g : kStandaardGras) {
        if (g.Voer != voer) continue;
        for (const GrasGehalteRij& r : kGrasGehalten)
            if (r.Soort == soort) return g.*(r.Veld);
        throw EFout(g.Melding + soort);
    }
    throw EFout("Reken_ZUZ - Geh_standaard_gras: Onbekende soort gras: " + voer);
}

float TReken_ZUZ::Geh_per_VEM_graskuil(const std::string& soort) const {
    const RecVoorraadTotaal& basis = Invoer().VoorraadBasisGkp;
    const PerVemRij* r = ZoekPerVem(soort);
    if (!r) throw EFout("Reken_ZUZ - Geh_per_VEM_graskuil productie, onbekende soort: " + soort);
    return static_cast<single>(VeiligDelen(basis.*(r->Veld), basis.VEM));
}

float TReken_ZUZ::Geh_per_VEM_zstvgras(const std::string& soort) const {
    if (soort == "VEM") return 1;
    if (!ZoekPerVem(soort))
        throw EFout("Reken_ZUZ - Geh_per_VEM_zstvgras: Deze functie niet aanroepen met: " + soort);
    if (!(Invoer().VoorraadBasisGkp.VEM > 0))
        return static_cast<single>(VeiligDelen(Geh_standaard_gras("VGP", soort), Geh_standaard_gras("VGP", "VEM")));
    const single factor = soort == "P" ? FactorP_Zstvgras() : FactorN_Zstvgras();
    return static_cast<single>(extended{Geh_per_VEM_graskuil(soort)} * factor);
}

float TReken_ZUZ::Geh_per_VEM_weidgras(const std::string& soort) const {
    if (soort == "VEM") return 1;
    if (!ZoekPerVem(soort))
        throw EFout("Reken_ZUZ - Geh_per_VEM_weidgras: Deze functie niet aanroepen met: " + soort);
    const TRekenInvoer& in = Invoer();
    if (!in.jnWeideSeizoen()) return Geh_per_VEM_zstvgras(soort);
    if (!(in.VoorraadBasisGkp.VEM > 0))
        return static_cast<single>(VeiligDelen(Geh_standaard_gras("VGP", soort), Geh_standaard_gras("VGP", "VEM")));
    // Grazed grass, with the part of the fresh grass that was fed in the barn.
    const extended z = GetAandeelZstv_Vg();
    const extended k = Geh_per_VEM_graskuil(soort);
    const bool p = soort == "P";
    const extended weid = p ? FactorP_Weidgras() : FactorN_Weidgras();
    const extended zstv = p ? FactorP_Zstvgras() : FactorN_Zstvgras();
    return static_cast<single>((1 - z) * k * weid + z * k * zstv);
}

}  // namespace tolvane
