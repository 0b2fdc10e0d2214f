// Feed intake and feed use of the dairy groups and the other grazers after the distribution,
// as quantities or as amounts of a content; the roughage energy of the dairy cattle split over
// fresh grass, grass silage and maize silage.

#include <array>
#include <string>
#include <string_view>

#include "calc/excretion/zuz_internal.h"
#include "model/error.h"
#include "model/phosphate.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// Grass silage without a stock of its own counts at this VEM per kg dry matter.
constexpr extended kVemGraskuilZonderVoorraad = 826;
// Dry matter of the other grazers' standard concentrate, per kg product.
constexpr extended kDsStdKvGraas = 0.876L;

// As texts once, so that the loops over them build none.
const std::string kVoerenOpname[] = {"VG", "GK", "SM", "NT", "KV", "MP"};
const std::string kGroepenOpname[] = {"MK", "PI", "KA"};

constexpr std::string_view kSoortenMelkvee[] = {"HOEV", "DS",  "VEM",  "N",    "P",    "P2O5", "VN",   "OS",  "VOS",
                                                "RAS",  "CH4a", "CH4b", "CH4c", "CO2", "CO2b", "CO2f", "CO2l", "CO2v"};
constexpr std::string_view kSoortenOvGraas[] = {"DS",  "N",   "VN",   "VEM",  "RE",   "P",   "P2O5",
                                                "OS",  "CO2", "CO2b", "CO2f", "CO2l", "CO2v"};

// The intake record's field of a feed group by its place in the kept tables (VG VGN VGP GK SM
// NT NT_RV NT_BP KV MP TOT), and the place of "TOT".
double RecOpname::*const kOpnameVeld[TZUZGeheugen::nVoer] = {
    &RecOpname::Vg_Kgds, nullptr, nullptr, &RecOpname::Gk_Kgds, &RecOpname::Sm_Kgds, &RecOpname::Nt_Kgds,
    nullptr,             nullptr, &RecOpname::Kv_Kg, &RecOpname::Mp_Kg, nullptr};
constexpr int kTot = 10;
constexpr int Voer(std::string_view code) { return TZUZGeheugen::VoerIndex(code); }
constexpr int Soort(std::string_view code) { return TZUZGeheugen::SoortIndex(code); }
// The places of kVoerenOpname in the kept tables.
constexpr int kVoerenPlaats[] = {Voer("VG"), Voer("GK"), Voer("SM"), Voer("NT"), Voer("KV"), Voer("MP")};

// The kinds of kSoortenMelkvee marked at their place in the kept tables.
constexpr std::array<bool, TZUZGeheugen::nSoort> SoortenMelkvee() {
    std::array<bool, TZUZGeheugen::nSoort> r{};
    for (std::string_view c : kSoortenMelkvee) {
        const int s = TZUZGeheugen::SoortIndex(c);
        if (s < 0) throw "soort buiten de tabellen";
        r[static_cast<std::size_t>(s)] = true;
    }
    return r;
}
constexpr std::array<bool, TZUZGeheugen::nSoort> kSoortMelkvee = SoortenMelkvee();

template <std::size_t N>
bool Bevat(const std::string_view (&lijst)[N], const std::string& code) {
    for (std::string_view c : lijst)
        if (c == code) return true;
    return false;
}

// The fraction of a feed group left after the feeding losses, chosen by its first letter.
extended RestFractie(const std::string& voer, const char* plaats) {
    if (voer.empty()) GooiOnbekende(plaats, "voersoort", voer);
    switch (voer[0]) {
        case 'V': return 1;
        case 'K':
        case 'M': return RestFr_Voeren("KV");
        case 'N': return RestFr_Voeren("NT");
        default: return RestFr_Voeren("RV");
    }
}

// The content key of a kind: phosphorus for P2O5, digestible protein for digestible N.
std::string SleutelVan(const std::string& soort) {
    if (soort == "P2O5") return "P";
    if (soort == "VN") return "VRE";
    return soort;
}

// P2O5 from P, digestible N from digestible protein.
extended NaarSoort(extended w, const std::string& voer, const std::string& soort) {
    if (soort == "P2O5") return w * kP2O5_P;
    if (soort == "VN") return w / (voer == "MP" ? 6.38L : 6.25L);
    return w;
}

}  // namespace

// --- roughage energy of the dairy cattle -----------------------------------------------------

namespace {

// Without a given requirement (or with its gap option) the roughage requirement is split over
// grass and silage; otherwise the stocks say what was eaten, and so they do in the measured pass.
bool Splitsen(const TRekenInvoer& in, const std::string& type) {
    return type != "METING" && (!in.Param_VemBeh.jnOpg || in.Param_VemBeh.VEMgat);
}
bool GrasGegeven(const TRekenInvoer& in) { return in.Param_Gras.jnOpg && !in.Param_Gras.VEMgat; }

}  // namespace

float TReken_ZUZ::kVemOpname_Vg() const {
    const TRekenInvoer& in = Invoer();
    const extended e = VemVersgrasMelkvee();
    if (!Splitsen(in, v_.TypeVoerverbruik)) {
        if (!(in.DgnWeideSeizMk() > 0) && !(in.WeidDk_Dgn() > 0) && !(in.WeidPi_Dgn() > 0) &&
            !(in.WeidKa_Dgn() > 0))
            return 0;
        return static_cast<single>(e / 1000);
    }
    const extended g = kVemBehoefteRest();
    if (!(g > 0)) return 0;
    if (GrasGegeven(in)) return static_cast<single>(e / 1000);
    const extended rv = RestFr_Voeren("RV");
    const extended c = rv * VoorraadMelkvee("GK", "VEM"), s = rv * VoorraadMelkvee("SM", "VEM");
    return static_cast<single>(VeiligDelen(g * e, e + c + s));
}

namespace {

// Grass silage or maize silage in the split: its own stock plus the sensitivity share of the
// other silage, over grass and silage, or over the silages alone when the grass is given.
extended KuilDeel(const TRekenInvoer& in, extended g, extended e, extended eigen, extended ander, extended extra) {
    if (!(g > 0)) return 0;
    const extended f = GrasGegeven(in) ? eigen + ander : e + eigen + ander;
    return VeiligDelen(g * (eigen + extra * ander), f);
}

}  // namespace

float TReken_ZUZ::kVemOpname_Gk() const {
    const TRekenInvoer& in = Invoer();
    const extended rv = RestFr_Voeren("RV");
    if (!Splitsen(in, v_.TypeVoerverbruik)) return static_cast<single>(extended{VoorraadMelkvee("GK", "VEM")} / 1000 * rv);
    const extended g = kVemBehoefteRest();
    if (!(g > 0)) return 0;
    return static_cast<single>(KuilDeel(in, g, VemVersgrasMelkvee(), rv * VoorraadMelkvee("GK", "VEM"),
                                        rv * VoorraadMelkvee("SM", "VEM"), AandeelExtraGk()));
}

float TReken_ZUZ::kVemOpname_Sm() const {
    const TRekenInvoer& in = Invoer();
    const extended rv = RestFr_Voeren("RV");
    if (!Splitsen(in, v_.TypeVoerverbruik)) return static_cast<single>(extended{VoorraadMelkvee("SM", "VEM")} / 1000 * rv);
    const extended g = kVemBehoefteRest();
    if (!(g > 0)) return 0;
    return static_cast<single>(KuilDeel(in, g, VemVersgrasMelkvee(), rv * VoorraadMelkvee("SM", "VEM"),
                                        rv * VoorraadMelkvee("GK", "VEM"), AandeelExtraSm()));
}

bool TReken_ZUZ::jnGraskuilVoorraad() const { return Voorraad("GK", "HOEV") > 0; }

// --- intake and use by feed group ------------------------------------------------------------

float TReken_ZUZ::OpnameMelkveeBij(int v, std::string_view voer) const {
    return Onthoud(OpnameMelkveePlek(v), [&]() -> float {
        if (voer == "VG") return static_cast<single>(VeiligDelen(extended{kVemOpname_Vg()} * 1000, GehalteVoer("VG", "VEM")));
        if (voer == "GK") {
            const extended vem = jnGraskuilVoorraad() ? extended{GehalteVoer("GK", "VEM")} : kVemGraskuilZonderVoorraad;
            return static_cast<single>(VeiligDelen(extended{kVemOpname_Gk()} * 1000, vem));
        }
        if (voer == "SM") return static_cast<single>(VeiligDelen(extended{kVemOpname_Sm()} * 1000, GehalteVoer("SM", "VEM")));
        if (voer == "NT" || voer == "NT_RV" || voer == "NT_BP" || voer == "KV" || voer == "MP")
            return static_cast<single>(extended{RestFr_Voeren(voer)} * VoorraadMelkvee(voer, "HOEV"));
        throw EFout("Reken_ZUZ - Opname melkvee: Onbekend soort voer: " + std::string(voer));
    });
}

float TReken_ZUZ::VerbruikMelkvee(const std::string& voer) const {
    // The code is checked here first, so an unknown one is told under this name whatever order
    // the compiler gives the arguments below.
    const auto rest = RestFractie(voer, "Reken_ZUZ - Verbruik melkvee");
    return static_cast<single>(VeiligDelen(OpnameMelkvee(voer), rest));
}

float TReken_ZUZ::VerbruikOvGraasGroep(const std::string& voer, int groep) const {
    ControleerIndex("Reken_ZUZ - VerbruikOvGraasGroep", "diergroep", groep, 1, 17);
    return static_cast<single>(VeiligDelen(VemVoorraadGraas(voer, groep), GehaltevoerGraas(voer, "VEM")));
}

float TReken_ZUZ::OpnameOvGraasGroep(const std::string& voer, int groep) const {
    ControleerIndex("Reken_ZUZ - OpnameOvGraasGroep", "diergroep", groep, 1, 17);
    return static_cast<single>(extended{VerbruikOvGraasGroep(voer, groep)} *
                               RestFractie(voer, "Reken_ZUZ - OpnameOvGraasGroep"));
}

float TReken_ZUZ::OpnameOvGraas(const std::string& voer) const {
    extended som = 0;
    for (int i = 1; i <= 17; ++i)
        if (Invoer().OvGraas[i].nDieren > 0) som += OpnameOvGraasGroep(voer, i);
    return static_cast<single>(som);
}

float TReken_ZUZ::VerbruikOvGraas(const std::string& voer) const {
    extended som = 0;
    for (int i = 1; i <= 17; ++i)
        if (Invoer().OvGraas[i].nDieren > 0) som += VerbruikOvGraasGroep(voer, i);
    return static_cast<single>(som);
}

// --- yearly intake as quantity or content ----------------------------------------------------

float TReken_ZUZ::VoeropnameGroepZonder(std::string_view groep, std::string_view voer, std::string_view soort) const {
    // A code the tables do not hold: nothing is kept and the checks name it.
    const int g = TZUZGeheugen::GroepIndex(groep), v = TZUZGeheugen::VoerIndex(voer);
    if (v == kTot) {
        extended som = 0;
        for (const std::string& f : kVoerenOpname) som += VoeropnameMelkveeGroep(groep, f, soort);
        return static_cast<single>(som);
    }
    if (g < 0) GooiOnbekende("Reken_ZUZ - Voeropname melkvee", "groep", groep);
    if (v < 0 || !kOpnameVeld[v]) GooiOnbekende("Reken_ZUZ - Voeropname melkvee", "voersoort", voer);
    GooiOnbekende("Reken_ZUZ - Voeropname melkvee", "gehalte voer", soort);
}

float TReken_ZUZ::GehalteVoerOp(int v, int s) const {
    return GehalteVoerBij(v, s, TZUZGeheugen::kVoeren[v], TZUZGeheugen::kSoorten[s]);
}

float TReken_ZUZ::GehalteVoer_NaCorOp(int v, int s) const {
    return GehalteVoer_NaCorBij(v, s, TZUZGeheugen::kVoeren[v], TZUZGeheugen::kSoorten[s]);
}

float TReken_ZUZ::VoeropnameGroepOp(int g, int v, int s) const {
    TZUZGeheugen::TTabel* t = Geheugen();
    return Onthoud(t ? OpnamePlek(&t->Voeropname[g][v][s]) : nullptr, [&]() -> float {
        if (v == kTot) {
            extended som = 0;
            for (const int f : kVoerenPlaats) som += VoeropnameGroepOp(g, f, s);
            return static_cast<single>(som);
        }
        const RecOpname* const opname[] = {&v_.Opname_Mk, &v_.Opname_Pi, &v_.Opname_Ka};
        const RecOpname* o = opname[g];
        double RecOpname::*const veld = kOpnameVeld[v];
        if (!veld) GooiOnbekende("Reken_ZUZ - Voeropname melkvee", "voersoort", TZUZGeheugen::kVoeren[v]);
        if (!kSoortMelkvee[s]) GooiOnbekende("Reken_ZUZ - Voeropname melkvee", "gehalte voer", TZUZGeheugen::kSoorten[s]);

        const extended q = o->*veld;
        const bool product = v == Voer("KV") || v == Voer("MP");
        if (s == Soort("HOEV")) return static_cast<single>(q);
        if (s == Soort("DS")) return static_cast<single>(product ? q * GehalteVoerOp(v, Soort("DS")) / 1000 : q);
        extended w;
        if (v == Voer("VG") && s == Soort("VN"))
            w = q * GehalteVoerOp(Voer("VG"), Soort("VRE")) / 1000;
        else if (s == Soort("OS") || s == Soort("VOS") || s == Soort("RAS"))
            w = q * GehalteVoerOp(v, s) / 1000;
        else
            w = q * GehalteVoer_NaCorOp(v, s == Soort("P2O5") ? Soort("P") : s == Soort("VN") ? Soort("VRE") : s) / 1000;
        // P2O5 from P, digestible N from digestible protein, as NaarSoort does.
        if (s == Soort("P2O5")) return static_cast<single>(w * kP2O5_P);
        if (s == Soort("VN")) return static_cast<single>(w / (v == Voer("MP") ? 6.38L : 6.25L));
        return static_cast<single>(w);
    });
}

float TReken_ZUZ::VoeropnameJaarBij(int v, int s, std::string_view voer, std::string_view soort) const {
    if (v >= 0 && s >= 0) return VoeropnameJaarOp(v, s);
    // A code the tables do not hold: nothing is kept and the group figures name it.
    extended som = 0;
    if (voer == "TOT") {
        for (const std::string& f : kVoerenOpname) som += VoeropnameMelkvee_Jaar(f, soort);
    } else {
        for (const std::string& groep : kGroepenOpname) som += VoeropnameMelkveeGroep(groep, voer, soort);
    }
    return static_cast<single>(som);
}

float TReken_ZUZ::VoeropnameJaarOp(int v, int s) const {
    return Onthoud(OpnamePlek(Plek(&TZUZGeheugen::TTabel::VoeropnameMelkvee_Jaar, v, s)), [&]() -> float {
        extended som = 0;
        if (v == kTot) {
            for (const int f : kVoerenPlaats) som += VoeropnameJaarOp(f, s);
        } else {
            for (int g = 0; g < TZUZGeheugen::nGroep; ++g) som += VoeropnameGroepOp(g, v, s);
        }
        return static_cast<single>(som);
    });
}

float TReken_ZUZ::VoeropnameOvGraasGroep(int groep, const std::string& voer, const std::string& soort) const {
    ControleerIndex("Reken_ZUZ - Voeropname ov graasdieren", "diergroep", groep, 1, 17);
    if (!(Invoer().OvGraas[groep].nDieren > 0)) return 0;
    if (!Bevat(kSoortenOvGraas, soort)) GooiOnbekende("Reken_ZUZ - Voeropname ov graasdieren", "gehalte voer", soort);
    if (voer == "TOT") {
        extended som = 0;
        for (const std::string& g : kVoerenOpname) som += VoeropnameOvGraasGroep(groep, g, soort);
        return static_cast<single>(som);
    }
    const extended q = OpnameOvGraasGroep(voer, groep);
    extended b;
    if (soort != "DS")
        b = extended{GehaltevoerGraas(voer, SleutelVan(soort))} / 1000;
    else if (voer == "KV")
        b = kDsStdKvGraas;
    else if (voer == "MP")
        b = extended{GehalteVoer("MP", "DS")} / 1000;
    else
        b = 1;
    return static_cast<single>(NaarSoort(q * b, voer, soort));
}

float TReken_ZUZ::VoeropnameOvGraasBij(int v, int s, std::string_view voer, std::string_view soort) const {
    return Onthoud(PlekBij(&TZUZGeheugen::TTabel::VoeropnameOvGraas_Jaar, v, s), [&]() -> float {
        const std::string voerCode(voer), soortCode(soort);
        extended som = 0;
        for (int i = 1; i <= 17; ++i)
            if (Invoer().OvGraas[i].nDieren > 0) som += VoeropnameOvGraasGroep(i, voerCode, soortCode);
        return static_cast<single>(som);
    }, &TZUZGeheugen::GenVelden);
}

}  // namespace tolvane
