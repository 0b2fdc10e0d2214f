// Feed stocks turned into the net use of the year and its split between the other grazers and
// the dairy cattle; whole milk fed to calves or put into the pit; milk per hectare.
// The other grazers' stocks are weighed by feed contents (zuz_contents.cpp), which are stocks
// over stocks: the two files call each other because the formulas do, not by a fault of the split.

#include <array>
#include <iterator>
#include <string_view>

#include "calc/excretion/zuz_internal.h"
#include "model/error.h"
#include "norms/feed_formulas.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

using RVoorraad = RecVoorraadTotaal;

// The five stock records of a feed group.
struct VoorraadGroep {
    std::string_view Code;
    RVoorraad TRekenInvoer::*Begin;
    RVoorraad TRekenInvoer::*Aanleg;
    RVoorraad TRekenInvoer::*Eind;
    RVoorraad TRekenInvoer::*VerkoopBegin;
    RVoorraad TRekenInvoer::*VerkoopAanleg;
};

#define TOLVANE_VOORRAAD(code, stam)                                                                            \
    VoorraadGroep {                                                                                             \
        code, &TRekenInvoer::VoorraadBegin##stam, &TRekenInvoer::VoorraadAanleg##stam,                           \
            &TRekenInvoer::VoorraadEind##stam, &TRekenInvoer::VerkoopBegin##stam, &TRekenInvoer::VerkoopAanleg##stam \
    }

constexpr VoorraadGroep kVoorraadGroepen[] = {
    TOLVANE_VOORRAAD("GK", Gk),     TOLVANE_VOORRAAD("SM", Sm), TOLVANE_VOORRAAD("NT", Nt),
    TOLVANE_VOORRAAD("NT_RV", NtRv), TOLVANE_VOORRAAD("NT_BP", NtBp), TOLVANE_VOORRAAD("KV", Kv),
    TOLVANE_VOORRAAD("MP", Mp),
};

#undef TOLVANE_VOORRAAD

// One term of the net use: a record's quantity, its kilograms, or its quantity times a content.
using TTerm = extended (*)(const RVoorraad&);

template <float RVoorraad::*veld>
extended Eigen(const RVoorraad& r) {
    return r.*veld;
}
template <float RVoorraad::*veld>
extended MaalHoev(const RVoorraad& r) {
    return extended{r.Hoev} * (r.*veld);
}
template <int k>
extended MaalCH4(const RVoorraad& r) {
    return extended{r.Hoev} * r.CH4[k];
}
template <int k>
extended MaalCO2(const RVoorraad& r) {
    return extended{r.Hoev} * r.CO2[k];
}

// Quantity kinds of the net use; the four marked go by their first letter alone.
struct VoorraadSoort {
    std::string_view Code;
    bool EersteLetter;
    TTerm Term;
};

constexpr VoorraadSoort kVoorraadSoorten[] = {
    {"H", true, Eigen<&RVoorraad::Hoev>},        {"N", true, MaalHoev<&RVoorraad::N>},        {"O", true, MaalHoev<&RVoorraad::OS>},
    {"P", true, MaalHoev<&RVoorraad::P>},        {"KGDS", false, Eigen<&RVoorraad::KgDs>},    {"KGPR", false, Eigen<&RVoorraad::KgPr>},
    {"RE", false, MaalHoev<&RVoorraad::RE>},     {"RAS", false, MaalHoev<&RVoorraad::RAS>},   {"VEM", false, MaalHoev<&RVoorraad::VEM>},
    {"VRE", false, MaalHoev<&RVoorraad::VRE>},   {"VOS", false, MaalHoev<&RVoorraad::VOS>},   {"CH4a", false, MaalCH4<1>},
    {"CH4b", false, MaalCH4<2>},         {"CH4c", false, MaalCH4<3>},         {"CO2", false, MaalCO2<0>},
    {"CO2b", false, MaalCO2<1>},         {"CO2f", false, MaalCO2<2>},         {"CO2l", false, MaalCO2<3>},
    {"CO2v", false, MaalCO2<4>},
};

// The stock group and quantity kind of each place in the kept tables (-1 for none), found by the
// same rules as the codes are, so that a kept code needs no search.
constexpr auto kGroepOpPlaats = [] {
    std::array<int, TZUZGeheugen::nVoer> r{};
    for (std::size_t v = 0; v < r.size(); ++v) {
        r[v] = -1;
        for (std::size_t i = 0; i < std::size(kVoorraadGroepen); ++i)
            if (kVoorraadGroepen[i].Code == TZUZGeheugen::kVoeren[v]) {
                r[v] = static_cast<int>(i);
                break;
            }
    }
    return r;
}();
constexpr auto kSoortOpPlaats = [] {
    std::array<int, TZUZGeheugen::nSoort> r{};
    for (std::size_t s = 0; s < r.size(); ++s) {
        r[s] = -1;
        const std::string_view soort = TZUZGeheugen::kSoorten[s];
        for (std::size_t i = 0; i < std::size(kVoorraadSoorten); ++i) {
            const VoorraadSoort& k = kVoorraadSoorten[i];
            if (k.EersteLetter ? soort.starts_with(k.Code) : soort == k.Code) {
                r[s] = static_cast<int>(i);
                break;
            }
        }
    }
    return r;
}();

// The other grazers' kVEM per animal of a feed group, and the part of it that counts: fresh
// grass splits into nature and production grass by the grazers' share of nature grass.
enum class GrasDeel { Heel, Natuur, Productie };
struct GraasGroep {
    std::string_view Code;
    arr1nOvgraas TZUZVelden::*kVem;
    GrasDeel Deel;
};

constexpr GraasGroep kGraasGroepen[] = {
    {"VG", &TZUZVelden::OvGraaskVemVg_Act, GrasDeel::Heel},
    {"VGN", &TZUZVelden::OvGraaskVemVg_Act, GrasDeel::Natuur},
    {"VGP", &TZUZVelden::OvGraaskVemVg_Act, GrasDeel::Productie},
    {"GK", &TZUZVelden::OvGraaskVemGk_Act, GrasDeel::Heel},
    {"SM", &TZUZVelden::OvGraaskVemSm_Act, GrasDeel::Heel},
    {"NT", &TZUZVelden::OvGraaskVemNt_Act, GrasDeel::Heel},
    {"KV", &TZUZVelden::OvGraaskVemKv_Act, GrasDeel::Heel},
    {"MP", &TZUZVelden::OvGraaskVemMp_Act, GrasDeel::Heel},
};

// The standard concentrate of other grazers, per kg product.
constexpr extended kStdKv_VEM = 922, kStdKv_RE = 170, kStdKv_N = 27.2L, kStdKv_P = 4.2L;
constexpr single kStdKv_DS = 876;

// A content kind as GehaltevoerGraas reads it for production grass and the standard
// concentrate: by its first letter, "VEM" and "VRE" in full.
enum class GraasSoort { CH4, N, OS, P, RE, VEM, VRE };

GraasSoort ZoekGraasSoort(std::string_view soort) {
    switch (soort.empty() ? '\0' : soort[0]) {
        case 'C': return GraasSoort::CH4;
        case 'N': return GraasSoort::N;
        case 'O': return GraasSoort::OS;
        case 'P': return GraasSoort::P;
        case 'R': return GraasSoort::RE;
        case 'V':
            if (soort == "VEM") return GraasSoort::VEM;
            if (soort == "VRE") return GraasSoort::VRE;
            break;
        default: break;
    }
    GooiOnbekende("Reken_ZUZ - GehaltevoerGraas", "soort", soort);
}

// Places of feed codes in the kept tables.
constexpr int kVGN = TZUZGeheugen::VoerIndex("VGN"), kVGP = TZUZGeheugen::VoerIndex("VGP"),
              kKV = TZUZGeheugen::VoerIndex("KV");

// Whole milk: quantity in kg, fat and protein in percent, phosphorus in g per 100 kg.
struct VolleMelk {
    extended Kg, PcVet, PcEiwit, GhFosfor;
};

constexpr extended kDsVolleMelk = 134;  // g dry matter per kg
constexpr extended kRasVolleMelk = 7;   // g crude ash per kg
constexpr extended kOsVolleMelk = 127;  // g organic matter per kg

// VEM per kg whole milk from its gross, digestible and metabolisable energy.
extended VemPerKgVolleMelk(extended pcVet, extended pcEiwit) {
    const extended ge = pcEiwit * 241.4L + pcVet * 365.7L + 744.38L;
    const extended de = pcEiwit * 171.5L * 0.87L + pcVet * 376.6L * 0.94L + 584.17L;
    const extended q = 100 * VeiligDelen(de, ge);
    const extended me = (q * 0.00418L + 0.405L) * de;
    return me / 7.82L;
}

struct MelkSoort {
    std::string_view Code;
    extended (*Waarde)(const VolleMelk&);
};

constexpr MelkSoort kMelkVoeren[] = {
    {"HOEV", [](const VolleMelk& m) { return m.Kg; }},
    {"KGPR", [](const VolleMelk& m) { return m.Kg; }},
    {"KGDS", [](const VolleMelk& m) { return m.Kg * kDsVolleMelk / 1000; }},
    {"VEM", [](const VolleMelk& m) { return m.Kg * VemPerKgVolleMelk(m.PcVet, m.PcEiwit); }},
    {"N", [](const VolleMelk& m) { return m.PcEiwit * m.Kg * 10 / 6.38L; }},
    {"RE", [](const VolleMelk& m) { return m.PcEiwit * m.Kg * 10; }},
    {"VRE", [](const VolleMelk& m) { return m.PcEiwit * m.Kg * 10 * 0.96L; }},
    {"P", [](const VolleMelk& m) { return m.GhFosfor * m.Kg / 100; }},
    {"CH4a", [](const VolleMelk& m) { return m.Kg * 16.5226554L * kDsVolleMelk / 1000; }},
    {"CH4b", [](const VolleMelk& m) { return m.Kg * 15.2476291L * kDsVolleMelk / 1000; }},
    {"CH4c", [](const VolleMelk& m) { return m.Kg * 14.5310854L * kDsVolleMelk / 1000; }},
    {"RAS", [](const VolleMelk& m) { return m.Kg * kRasVolleMelk; }},
    {"OS", [](const VolleMelk& m) { return m.Kg * kOsVolleMelk; }},
    {"VOS", [](const VolleMelk& m) { return m.Kg * kOsVolleMelk * 0.95L; }},
};

constexpr MelkSoort kMelkNaarPut[] = {
    {"HOEV", [](const VolleMelk& m) { return m.Kg; }},
    {"KGPR", [](const VolleMelk& m) { return m.Kg; }},
    {"KGDS", [](const VolleMelk& m) { return m.Kg * kDsVolleMelk / 1000; }},
    {"N", [](const VolleMelk& m) { return m.Kg * m.PcEiwit * 10 / 6.38L; }},
    {"P", [](const VolleMelk& m) { return m.Kg * m.GhFosfor / 100; }},
    {"OS", [](const VolleMelk& m) { return m.Kg * kOsVolleMelk; }},
};

template <std::size_t N>
single MelkWaarde(const MelkSoort (&soorten)[N], const VolleMelk& melk, const std::string& soort,
                  std::string_view plaats) {
    if (!(melk.Kg > 0)) return 0;
    for (const MelkSoort& s : soorten)
        if (s.Code == soort) return static_cast<single>(s.Waarde(melk));
    GooiOnbekende(plaats, "soort", soort);
}

}  // namespace

float TReken_ZUZ::VoorraadBij(int v, int s, std::string_view voer, std::string_view soort) const {
    return Onthoud(PlekBij(&TZUZGeheugen::TTabel::Voorraad, v, s), [&]() -> float {
        // The codes of each list are unique and no whole code begins with a first-letter code,
        // so the first that fits is the only one.
        const VoorraadGroep* groep = nullptr;
        if (v >= 0) {
            if (const int i = kGroepOpPlaats[static_cast<std::size_t>(v)]; i >= 0) groep = &kVoorraadGroepen[i];
        } else {
            for (const VoorraadGroep& g : kVoorraadGroepen)
                if (g.Code == voer) {
                    groep = &g;
                    break;
                }
        }
        if (!groep) GooiOnbekende("Reken_ZUZ - Voorraad", "voersoort", voer);
        const VoorraadSoort* k = nullptr;
        if (s >= 0) {
            if (const int i = kSoortOpPlaats[static_cast<std::size_t>(s)]; i >= 0) k = &kVoorraadSoorten[i];
        } else {
            for (const VoorraadSoort& r : kVoorraadSoorten)
                if (r.EersteLetter ? soort.starts_with(r.Code) : soort == r.Code) {
                    k = &r;
                    break;
                }
        }
        if (!k) GooiOnbekende("Reken_ZUZ - Voorraad", "soort", soort);

        const TRekenInvoer& in = Invoer();
        extended som = k->Term(in.*groep->Begin) + k->Term(in.*groep->Aanleg) - k->Term(in.*groep->Eind) -
                       k->Term(in.*groep->VerkoopBegin) - k->Term(in.*groep->VerkoopAanleg);
        // Milk products include the whole milk fed to calves, which has no footprint of its own.
        if (voer == "MP" && soort.find("CO2") == std::string_view::npos) som += VolleMelk_Voeren(std::string(soort));
        return static_cast<single>(som);
    }, &TZUZGeheugen::GenInhoud);
}

float TReken_ZUZ::VoorraadMelkveeBij(int v, int s, std::string_view voer, std::string_view soort) const {
    return Onthoud(PlekBij(&TZUZGeheugen::TTabel::VoorraadMelkvee, v, s), [&]() -> float {
        // Roughage and by-products of the NT group are fed to other grazers as NT, each by its
        // share of the group's net use.
        constexpr int kNT = TZUZGeheugen::VoerIndex("NT"), kVEM = TZUZGeheugen::SoortIndex("VEM");
        const bool deelNt = voer == "NT_RV" || voer == "NT_BP";
        const std::string_view basis = deelNt ? std::string_view("NT") : voer;
        const int b = deelNt ? kNT : v;
        const extended gebruik = VoorraadBij(v, s, voer, soort);
        const extended deel = deelNt ? VeiligDelen(gebruik, VoorraadBij(kNT, s, "NT", soort)) : 1;
        // The quantity the other grazers eat of it.
        const extended ovg =
            VeiligDelen(VemVoorraadGraasBij(b, basis, 0), GehaltevoerGraasBij(b, kVEM, basis, "VEM")) * deel;
        if (soort == "HOEV") return static_cast<single>(gebruik - ovg);
        return static_cast<single>(gebruik - extended{GehaltevoerGraasBij(b, s, basis, soort)} * ovg);
    }, &TZUZGeheugen::GenVelden);
}

float TReken_ZUZ::VemVoorraadGraasBij(int v, std::string_view voer, int groep) const {
    ControleerIndex("Reken_ZUZ - VemVoorraadGraas", "diergroep", groep, 0, 17);
    return Onthoud(VemVoorraadGraasPlek(v, groep), [&]() -> float {
        const GraasGroep* g = nullptr;
        for (const GraasGroep& r : kGraasGroepen)
            if (r.Code == voer) g = &r;
        const TRekenInvoer& in = Invoer();
        const extended natuur = extended{in.WeidOvg_Vgn} / 100;
        extended deel = 1;
        if (g && g->Deel == GrasDeel::Natuur) deel = natuur;
        if (g && g->Deel == GrasDeel::Productie) deel = 1 - natuur;
        extended som = 0;
        const int van = groep == 0 ? 1 : groep, tot = groep == 0 ? 17 : groep;
        for (int i = van; i <= tot; ++i) {
            const RecOvGraas& dier = in.OvGraas[i];
            if (dier.jnEigenVoer) continue;
            if (!g) GooiOnbekende("Reken_ZUZ - VemVoorraadGraas", "voersoort", voer);
            som += extended{dier.nDieren} * (deel * (v_.*(g->kVem))[i]) * 1000;
        }
        return static_cast<single>(som);
    }, &TZUZGeheugen::GenVelden);
}

float TReken_ZUZ::GehaltevoerGraasBij(int v, int s, std::string_view voer, std::string_view soort) const {
    return Onthoud(PlekBij(&TZUZGeheugen::TTabel::GehaltevoerGraas, v, s), [&]() -> float {
        const TRekenInvoer& in = Invoer();
        if (voer == "VG") {
            const extended w = extended{in.WeidOvg_Vgn} / 100;
            return static_cast<single>(GehaltevoerGraasBij(kVGN, s, "VGN", soort) * w +
                                       GehaltevoerGraasBij(kVGP, s, "VGP", soort) * (1 - w));
        }
        if (voer == "VGN") return GehalteVoerBij(kVGN, s, "VGN", soort);
        if (voer == "VGP" && in.Param_Gras.jnOpg) {
            const RecParam_Gras& gras = in.Param_Gras;
            switch (ZoekGraasSoort(soort)) {
                case GraasSoort::CH4: return gras.GehCH4;
                case GraasSoort::N: return static_cast<single>(gras.GehRE / 6.25L);
                case GraasSoort::OS: return GehalteVoer("VGP", "OS");
                case GraasSoort::P: return gras.GehP;
                case GraasSoort::RE: return gras.GehRE;
                case GraasSoort::VEM: return gras.GehVEM;
                case GraasSoort::VRE: return VRE_Vg(Normen(), 1, gras.GehRE);
            }
        }
        if (voer == "VGP") {
            switch (ZoekGraasSoort(soort)) {
                case GraasSoort::CH4: return GehalteVoerBij(kVGP, s, "VGP", soort);
                case GraasSoort::N:
                case GraasSoort::P:
                case GraasSoort::RE:
                    return static_cast<single>(extended{Vg_Vem("VGP")} * Geh_per_VEM_weidgras(std::string(soort)));
                case GraasSoort::OS: return GehalteVoer("VGP", "OS");
                case GraasSoort::VEM: return Vg_Vem("VGP");
                case GraasSoort::VRE: return VRE_Vg(Normen(), 1, GehaltevoerGraas("VGP", "RE"));
            }
        }
        if (voer == "KV") {
            switch (ZoekGraasSoort(soort)) {
                case GraasSoort::CH4: return GehalteVoerBij(kKV, s, "KV", soort);
                case GraasSoort::N: return static_cast<single>(kStdKv_N);
                case GraasSoort::OS: return GehalteVoer("KV", "OS");
                case GraasSoort::P: return static_cast<single>(kStdKv_P);
                case GraasSoort::RE: return static_cast<single>(kStdKv_RE);
                case GraasSoort::VEM: return static_cast<single>(kStdKv_VEM);
                case GraasSoort::VRE:
                    return VRE_Kv(Normen(), Normen().Normen_Voer().Nummers.VoerNr_Mengvoer, kStdKv_DS,
                                  static_cast<single>(kStdKv_RE));
            }
        }
        return GehalteVoerBij(v, s, voer, soort);
    }, &TZUZGeheugen::GenInhoud);
}

float TReken_ZUZ::VolleMelk_Voeren(const std::string& soort) const {
    const TRekenInvoer& in = Invoer();
    return MelkWaarde(kMelkVoeren, {in.Melk_Voeren.KgMelk, in.PcVet(), in.PcEiwit(), in.GhFosfor()}, soort,
                      "Reken_ZUZ - VolleMelk_Voeren");
}

float TReken_ZUZ::VolleMelk_NaarPut(const std::string& soort) const {
    const TRekenInvoer& in = Invoer();
    return MelkWaarde(kMelkNaarPut, {in.Melk_Overig.KgMelk, in.PcVet(), in.PcEiwit(), in.GhFosfor()}, soort,
                      "Reken_ZUZ - VolleMelk_NaarPut");
}

float TReken_ZUZ::MelkproductieHa() const {
    const TRekenInvoer& in = Invoer();
    return static_cast<single>(VeiligDelen(VeiligDelen(in.KgMelkTotaal(), in.OppBedrijf()), in.JaarFactorMonitor()));
}

}  // namespace tolvane
