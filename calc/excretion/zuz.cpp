#include "calc/excretion/zuz_internal.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "calc/driver/driver.h"
#include "calc/driver/publish.h"
#include "model/error.h"
#include "model/phosphate.h"
#include "model/process_state.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// The sensitivity run that sets every intake factor to 1.
constexpr std::int32_t kEvaluatieOpnameAlsVoorraad = 69;

// Results of the module written as text, with their patterns.
constexpr TVeldRij kMelkPerHa = TOLVANE_UITVOER(MelkPerHa, "0");
constexpr TVeldRij kEfficientie_Prod = TOLVANE_UITVOER(Efficientie_Prod, "0.00");
constexpr TVeldRij kMeetmelkPerHa = TOLVANE_UITVOER(MeetmelkPerHa, "0");
constexpr TVeldRij kMeetmelkPerKoe = TOLVANE_UITVOER(MeetmelkPerKoe, "0");
constexpr TVeldRij kJvPer10Mk = TOLVANE_UITVOER(JvPer10Mk, "0.0");

// The other grazers' kVEM per animal of each feed group, filled by their distribution.
constexpr arr1nOvgraas TZUZVelden::*kGraasKvem[] = {
    &TZUZVelden::OvGraaskVemVg_Act, &TZUZVelden::OvGraaskVemGk_Act, &TZUZVelden::OvGraaskVemSm_Act,
    &TZUZVelden::OvGraaskVemNt_Act, &TZUZVelden::OvGraaskVemKv_Act, &TZUZVelden::OvGraaskVemMp_Act};

// The feed groups of the dairy ration and their names in the negative-intake message.
constexpr std::pair<const char*, const char*> kNegatieveOpname[] = {
    {"VG", "vers gras"}, {"GK", "graskuil"}, {"SM", "snijmais"},
    {"NT", "overig ruwvoer en bijproducten"}, {"KV", "krachtvoer"}, {"MP", "melkpoeder"}};

// Intake of dairy cattle and other grazers together, the shares of nature grass, stall-fed
// grass and by-products, the intake factors against what stocks and grassland supplied, and
// the dairy cattle's share of each feed group.
void OpnameTotalen(const TReken_ZUZ& zuz, TZUZVelden& v, const TRekenInvoer& in, TZUZGeheugen& geheugen) {
    // Inlined, so that the places of the fixed codes are found when building.
    const auto mlk = [&](std::string_view voer, std::string_view soort) __attribute__((always_inline)) {
        return extended{zuz.VoeropnameMelkvee_Jaar(voer, soort)};
    };
    const auto ovg = [&](std::string_view voer, std::string_view soort) __attribute__((always_inline)) {
        return extended{zuz.VoeropnameOvGraas_Jaar(voer, soort)};
    };
    const auto beide = [&](std::string_view voer, std::string_view soort) __attribute__((always_inline)) {
        return static_cast<single>(mlk(voer, soort) + ovg(voer, soort));
    };
    v.POpnameVg = beide("VG", "P");
    v.NOpnameVg = beide("VG", "N");
    v.POpnameTot = beide("TOT", "P");
    v.NOpnameTot = beide("TOT", "N");
    v.VOpnameVg = beide("VG", "VEM");
    v.HOpnameVg = beide("VG", "DS");
    v.Rantsoen_RE = zuz.VoederwaardeRantsoen("RE");

    v.AandeelNatuur_Vg_Hoev = zuz.GetAandeelNatuur_Vg("HOEV");
    v.AandeelNatuur_Vg_N = zuz.GetAandeelNatuur_Vg("N");
    v.AandeelNatuur_Vg_P = zuz.GetAandeelNatuur_Vg("P");
    v.AandeelNatuur_Vg_Vem = zuz.GetAandeelNatuur_Vg("VEM");
    v.AandeelNatuur_Gk_Hoev = zuz.GetAandeelNatuur_Gk("HOEV");
    v.AandeelNatuur_Gk_N = zuz.GetAandeelNatuur_Gk("N");
    v.AandeelNatuur_Gk_P = zuz.GetAandeelNatuur_Gk("P");
    v.AandeelNatuur_Gk_Vem = zuz.GetAandeelNatuur_Gk("VEM");
    v.AandeelNatuur_Vg_Zstv = zuz.GetAandeelNatuur_Vg_Zstv();
    // The methane content of fresh grass reads this share: what was kept of the methane kinds
    // goes when it changes.
    const float zstv = zuz.GetAandeelZstv_Vg();
    if (std::bit_cast<std::uint32_t>(zstv) != std::bit_cast<std::uint32_t>(v.AandeelZstv_Vg)) {
        v.AandeelZstv_Vg = zstv;
        geheugen.WisMethaan();
    }
    v.AandeelRv_Nt = zuz.GetAandeelRv_Nt();
    v.AandeelBp_Nt = zuz.GetAandeelBp_Nt();
    v.AandeelBp_Kv = zuz.GetAandeelBp_Kv();

    // What was eaten over what the silage stocks and the grass grown held; a fresh-grass factor
    // of (nearly) nothing takes the silage factor.
    const extended rest = RestFr_Voeren("RV");
    const extended gras = zuz.Formule_OpnameDsGrasZUZ(sys_totaal);
    const auto kuil = [&](std::string_view soort) __attribute__((always_inline)) {
        return mlk("GK", soort) + ovg("GK", soort) + mlk("SM", soort) + ovg("SM", soort);
    };
    const auto versgras = [](extended w, single ruwvoer) { return w > 0.001L ? static_cast<single>(w) : ruwvoer; };
    const struct {
        const char* Soort;
        float TZUZVelden::*Ruwvoer;
        float TZUZVelden::*Versgras;
    } kFactoren[] = {{"P", &TZUZVelden::Factor_ZUZopnP_Ruwvoer, &TZUZVelden::Factor_ZUZopnP_Versgras},
                     {"N", &TZUZVelden::Factor_ZUZopnN_Ruwvoer, &TZUZVelden::Factor_ZUZopnN_Versgras},
                     {"VEM", &TZUZVelden::Factor_ZUZopnV_Ruwvoer, &TZUZVelden::Factor_ZUZopnV_Versgras}};
    for (const auto& f : kFactoren) {
        v.*f.Ruwvoer = static_cast<single>(VeiligDelen(
            kuil(f.Soort), rest * zuz.Voorraad("GK", f.Soort) / 1000 + rest * zuz.Voorraad("SM", f.Soort) / 1000));
        v.*f.Versgras = versgras(VeiligDelen(mlk("VG", f.Soort) + ovg("VG", f.Soort),
                                             ovg("VG", f.Soort) + gras * zuz.GehalteVoer("VG", f.Soort) / 1000),
                                 v.*f.Ruwvoer);
    }
    v.Factor_ZUZopnH_Ruwvoer = static_cast<single>(
        VeiligDelen(kuil("DS"), rest * zuz.Voorraad("GK", "HOEV") + rest * zuz.Voorraad("SM", "HOEV")));
    v.Factor_ZUZopnH_Versgras = versgras(VeiligDelen(mlk("VG", "DS") + ovg("VG", "DS"), ovg("VG", "DS") + gras),
                                         v.Factor_ZUZopnH_Ruwvoer);
    // Evaluation run 69 takes the intakes as the stocks gave them; the libraries have no
    // evaluation runs.
    if (ActiefEvaluatieNr() == kEvaluatieOpnameAlsVoorraad && Verwerkingsmodus() != modus_bibliotheek)
        for (float TZUZVelden::*f : {&TZUZVelden::Factor_ZUZopnP_Versgras, &TZUZVelden::Factor_ZUZopnP_Ruwvoer,
                                     &TZUZVelden::Factor_ZUZopnN_Versgras, &TZUZVelden::Factor_ZUZopnN_Ruwvoer,
                                     &TZUZVelden::Factor_ZUZopnV_Versgras, &TZUZVelden::Factor_ZUZopnV_Ruwvoer,
                                     &TZUZVelden::Factor_ZUZopnH_Versgras, &TZUZVelden::Factor_ZUZopnH_Ruwvoer})
            v.*f = 1;

    // Shares of the dairy cattle where other grazers eat from the same feed.
    v.AandeelOpnMlk_Vg = v.AandeelOpnMlk_Gk = v.AandeelOpnMlk_Sm = v.AandeelOpnMlk_Nt = v.AandeelOpnMlk_Kv =
        v.AandeelOpnMlk_Mp = v.AandeelMlk_SmNtKv = 1;
    if (!(in.nOvGraasTot() > 0)) return;
    const std::pair<const char*, float TZUZVelden::*> kAandelen[] = {
        {"VG", &TZUZVelden::AandeelOpnMlk_Vg}, {"GK", &TZUZVelden::AandeelOpnMlk_Gk},
        {"SM", &TZUZVelden::AandeelOpnMlk_Sm}, {"NT", &TZUZVelden::AandeelOpnMlk_Nt},
        {"KV", &TZUZVelden::AandeelOpnMlk_Kv}, {"MP", &TZUZVelden::AandeelOpnMlk_Mp}};
    for (const auto& [voer, veld] : kAandelen) {
        const extended o = ovg(voer, "DS");
        if (o > 0) v.*veld = static_cast<single>(mlk(voer, "DS") / (mlk(voer, "DS") + o));
    }
    // Home-grown energy of maize silage, by-products and concentrates.
    const std::pair<const char*, extended> kEigen[] = {
        {"SM", in.FracEigenVEM_AanlegSm()}, {"NT", in.FracEigenVEM_AanlegNt()}, {"KV", in.FracEigenVEM_AanlegKv()}};
    extended m = 0, o = 0;
    for (const auto& [voer, eigen] : kEigen) {
        m += mlk(voer, "VEM") * eigen;
        o += ovg(voer, "VEM") * eigen;
    }
    if (o > 0) v.AandeelMlk_SmNtKv = static_cast<single>(m / (m + o));
}

}  // namespace

// --- figures kept during a run ------------------------------------------------------------

void TZUZGeheugen::WisOpname() {
    ++Wissingen;
    // Nothing handed out since the last clearing: every place is of an older generation or
    // already empty. The dairy distribution clears four times in a row and fills nothing between.
    if (!OpnameGevuld) return;
    OpnameGevuld = false;
    // A place of generation 0 holds nothing: the generations start at 1.
    static_assert(std::is_trivially_copyable_v<TWaarde>);
    for (TTabel& t : Tabel) {
        std::memset(&t.Voeropname, 0, sizeof t.Voeropname);
        std::memset(&t.VoeropnameMelkvee_Jaar, 0, sizeof t.VoeropnameMelkvee_Jaar);
        std::memset(&t.VerdelingMestExcretieDVW, 0, sizeof t.VerdelingMestExcretieDVW);
    }
}

void TZUZGeheugen::WisMethaan() {
    ++Wissingen;
    constexpr int kMethaan[] = {SoortIndex("CH4a"), SoortIndex("CH4b"), SoortIndex("CH4c")};
    // A place of generation 0 holds nothing: the generations start at 1.
    for (TTabel& t : Tabel) {
        for (TVoerSoort* tabel : {&t.Voorraad, &t.VoorraadMelkvee, &t.GehalteVoer, &t.GehalteVoer_NaCor,
                                  &t.GehaltevoerGraas, &t.VoeropnameMelkvee_Jaar, &t.VoeropnameOvGraas_Jaar})
            for (auto& rij : *tabel)
                for (const int s : kMethaan) rij[s].Nr = 0;
        for (auto& groep : t.Voeropname)
            for (auto& rij : groep)
                for (const int s : kMethaan) rij[s].Nr = 0;
        for (const int s : kMethaan) t.GehalteRantsoenTot[s].Nr = 0;
    }
}

void TZUZGeheugen::Wis() {
    ++Wissingen;
    // A new generation empties every table of the pass, the intake tables too.
    OpnameGevuld = false;
    if (++Gen != 0) return;
    // After four thousand million clearings the numbers come round: empty the tables for real.
    for (TTabel& t : Tabel) t = TTabel{};
    Gen = 1;
}

void TZUZGeheugen::WisVelden() {
    Wis();
    if (++GenVelden != 0) return;
    for (TTabel& t : Tabel) t = TTabel{};
    GenVelden = 1;
}

void TZUZGeheugen::WisAlles() {
    WisVelden();
    if (++GenInhoud != 0) return;
    for (TTabel& t : Tabel) t = TTabel{};
    GenInhoud = 1;
}

namespace {

// The places of the animal groups: the dairy groups ("MK", "PI", "KA"), with the herd ("VEE")
// or the milk ("MELK") in front where a table holds them.
int DierPlaats(std::string_view code) { return TZUZGeheugen::GroepIndex(code); }
int DierPlaatsMet(std::string_view code, std::string_view voorop) {
    if (code == voorop) return 0;
    const int d = DierPlaats(code);
    return d < 0 ? -1 : d + 1;
}

// The places must follow the lists: fail the build when they do not.
template <std::size_t N>
constexpr bool VolgtLijst(const std::string_view (&codes)[N], int (*plaats)(std::string_view)) {
    for (std::size_t i = 0; i < N; ++i)
        if (plaats(codes[i]) != static_cast<int>(i)) return false;
    return true;
}
static_assert(VolgtLijst(TZUZGeheugen::kVoeren, TZUZGeheugen::VoerIndex));
static_assert(VolgtLijst(TZUZGeheugen::kSoorten, TZUZGeheugen::SoortIndex));
static_assert(TZUZGeheugen::VoerIndex("VGX") == -1 && TZUZGeheugen::SoortIndex("") == -1 &&
              TZUZGeheugen::SoortIndex("HOEVE") == -1 && TZUZGeheugen::SoortIndex("CO2x") == -1);

}  // namespace

TZUZGeheugen::TWaarde* TReken_ZUZ::VemVoorraadGraasPlek(int v, int groep) const {
    TZUZGeheugen::TTabel* t = Geheugen();
    if (!t) return nullptr;
    return v < 0 || groep < 0 || groep > 17 ? nullptr : &t->VemVoorraadGraas[v][groep];
}

TZUZGeheugen::TWaarde* TReken_ZUZ::OpnameMelkveePlek(int v) const {
    TZUZGeheugen::TTabel* t = Geheugen();
    if (!t) return nullptr;
    return v < 0 ? nullptr : &t->OpnameMelkvee[v];
}

TZUZGeheugen::TWaarde* TReken_ZUZ::VerdelingPlek(TdvwSoort type, std::string_view dier) const {
    TZUZGeheugen::TTabel* t = Geheugen();
    if (!t) return nullptr;
    const int s = static_cast<int>(type), d = DierPlaatsMet(dier, "VEE");
    return s < 0 || s > 3 || d < 0 ? nullptr : OpnamePlek(&t->VerdelingMestExcretieDVW[s][d]);
}

TZUZGeheugen::TWaarde* TReken_ZUZ::VastleggingPlek(std::string_view groep, Tmineraal mineraal) const {
    TZUZGeheugen::TTabel* t = Geheugen();
    if (!t) return nullptr;
    const int g = DierPlaatsMet(groep, "MELK"), m = static_cast<int>(mineraal);
    return g < 0 || m < 0 || m > 1 ? nullptr : &t->Vastlegging[g][m];
}

TZUZGeheugen::TWaarde* TReken_ZUZ::OpnameDsPlek(int v) const {
    TZUZGeheugen::TTabel* t = Geheugen();
    if (!t) return nullptr;
    return v < 0 ? nullptr : &t->Voeding_Opname_Ds[v];
}

TZUZGeheugen::TWaarde* TReken_ZUZ::MineraalPlek(TZUZGeheugen::TWaarde (TZUZGeheugen::TTabel::*tabel)[2],
                                                Tmineraal mineraal) const {
    TZUZGeheugen::TTabel* t = Geheugen();
    const int m = static_cast<int>(mineraal);
    return !t || m < 0 || m > 1 ? nullptr : &(t->*tabel)[m];
}

TZUZGeheugen::TWaarde* TReken_ZUZ::GrasPlek(int groep, Tsysteem aSys) const {
    TZUZGeheugen::TTabel* t = Geheugen();
    return !t || !IsGeldigLid<Tsysteem>(aSys) ? nullptr : &t->OpnameDsGras[groep][aSys];
}

TZUZGeheugen::TWaarde* TReken_ZUZ::RantsoenTotPlek(std::string_view soort) const {
    TZUZGeheugen::TTabel* t = Geheugen();
    if (!t) return nullptr;
    const int s = TZUZGeheugen::SoortIndex(soort);
    return s < 0 ? nullptr : &t->GehalteRantsoenTot[s];
}

TZUZGeheugen::TWaarde* TReken_ZUZ::AandeelNatuurPlek() const {
    TZUZGeheugen::TTabel* t = Geheugen();
    return t ? &t->AandeelNatuur_Vg_Melkvee : nullptr;
}

// --- the module's contract ---------------------------------------------------------------

void TReken_ZUZ::ContextGewisseld() {
    if (&Invoer() == geheugen_->InhoudInvoer && &Normen() == geheugen_->InhoudNormen) {
        geheugen_->Wis();
        return;
    }
    geheugen_->WisAlles();
    geheugen_->InhoudInvoer = &Invoer();
    geheugen_->InhoudNormen = &Normen();
}

TReken_ZUZ::TReken_ZUZ(TReken& reken)
    : TRekenModule(reken, "Reken_ZUZ"), geheugen_(std::make_unique<TZUZGeheugen>()) {}

TReken_ZUZ::~TReken_ZUZ() = default;

TReken_ZUZ::TOnthoudRonde::TOnthoudRonde(TReken_ZUZ& zuz) : zuz_(zuz), aan_(zuz.Bewaart(bw_voer)) {
    zuz_.geheugen_->WisAlles();
    if (aan_) ++zuz_.geheugen_->Rondes;
}

TReken_ZUZ::TOnthoudRonde::~TOnthoudRonde() {
    if (aan_) --zuz_.geheugen_->Rondes;
    zuz_.geheugen_->WisAlles();
}

std::uint64_t TReken_ZUZ::OnthoudStempel() const {
    if (geheugen_->Rondes == 0 || geheugen_->Pauze || geheugen_->Bezig) return 0;
    return geheugen_->Wissingen * 2 + (Invoer().Param_Gras.jnOpg ? 1 : 0);
}

void TReken_ZUZ::SetRekenObject(TRekenContext& ctx) {
    TRekenModule::SetRekenObject(ctx);
    geheugen_->WisAlles();
    geheugen_->InhoudInvoer = &Invoer();
    geheugen_->InhoudNormen = &Normen();
    v_ = TZUZVelden{};
    v_.TypeVoerverbruik = "ZUZ";
    TRekenInvoer& in = Invoer();
    if (in.TypeZUZ == "MK") {
        in.LftJvAan = 0;
        in.LftJvAfv = 25;
    } else if (in.TypeZUZ == "JV") {
        in.nKoe = 0;
        for (RecMelk* m : {&in.Melk_LevFabriek, &in.Melk_ZelfZuivel, &in.Melk_Voeren, &in.Melk_Overig}) *m = RecMelk{};
    }
}

void TReken_ZUZ::SetTypeVoerverbruik(const std::string& type) {
    if (type != "ZUZ" && type != "METING") throw EFout("Reken_ZUZ - Onbkende type TypeVoerverbruik: " + type);
    v_.TypeVoerverbruik = type;
    geheugen_->Wis();
}

void TReken_ZUZ::BerekenModule() {
    // Nothing kept before the pass holds in it, but for the tables that hold for the whole run.
    // What the pass keeps once its distributions are done holds after it: the rest of the pass
    // changes no field a kept getter reads. The siblings' kept figures also read the excretion
    // and hour fields, so they get a new number; a pass that fails keeps nothing.
    struct TWisNaAfloop {
        TZUZGeheugen& g;
        bool Klaar = false;
        ~TWisNaAfloop() {
            g.Bezig = false;
            if (Klaar)
                ++g.Wissingen;
            else
                g.WisAlles();
        }
    } wisNaAfloop{*geheugen_};
    geheugen_->Bezig = true;
    geheugen_->Wis();
    {
        // The other grazers' distribution fills the kVEM fields the getters read pass by pass:
        // nothing is kept while it runs. What was made from the fields before goes when they
        // end up otherwise, to the bit.
        struct TPauze {
            TZUZGeheugen& g;
            const TZUZVelden& v;
            std::array<arr1nOvgraas, std::size(kGraasKvem)> voor{};
            TPauze(TZUZGeheugen& geheugen, const TZUZVelden& velden) : g(geheugen), v(velden) {
                for (std::size_t i = 0; i < voor.size(); ++i) voor[i] = v.*kGraasKvem[i];
                g.Pauze = true;
            }
            ~TPauze() {
                g.Pauze = false;
                bool gelijk = true;
                static_assert(std::is_trivially_copyable_v<arr1nOvgraas>);
                for (std::size_t i = 0; i < voor.size(); ++i)
                    gelijk = gelijk && std::memcmp(&voor[i], &(v.*kGraasKvem[i]), sizeof voor[i]) == 0;
                if (gelijk)
                    g.Wis();
                else
                    g.WisVelden();
            }
        } pauze(*geheugen_, v_);
        VerdeelVoer_OvGraas();
    }
    // From here on the dairy distribution only changes the intake records, and empties the
    // tables where it does.
    // The stocks may leave the dairy cattle less than nothing of a feed group.
    for (const auto& [voer, naam] : kNegatieveOpname)
        if (Round(Voeding_Opname_Ds(voer)) < 0)
            throw EFout(std::string("Reken_ZUZ - Opname voer is negatief, voergroep = ") + naam);
    VerdeelVoer_Melkvee();
    // These fill only excretion, hour and share fields, which no kept getter reads.
    BerekenBrutoExcretie();
    VerdeelUrenEnExcretie();
    VerdeelBrutoExcretie();
    // Intake totals, shares and intake factors are only needed by the full-cycle calculations.
    if (Invoer().jnRekenKringloop || Invoer().jnRekenMarvic) OpnameTotalen(*this, v_, Invoer(), *geheugen_);
    wisNaAfloop.Klaar = true;
}

void TReken_ZUZ::VerdeelBrutoExcretie() {
    const extended nTot = v_.ExcretieBruto_Melkvee_N;
    const extended pTot = v_.ExcretieBruto_Melkvee_P * kP2O5_P;
    const auto zet = [&](arrNP2& doel, extended fractie) {
        doel[0] = static_cast<single>(fractie * nTot);
        doel[1] = static_cast<single>(fractie * pTot);
    };
    arrNP2* groep[] = {&v_.ExcretieBruto_Mk_NP2, &v_.ExcretieBruto_Pi_NP2, &v_.ExcretieBruto_Ka_NP2};
    for (int g = 1; g <= 3; ++g)
        zet(*groep[g - 1], extended{v_.frExcretieDrijf_Melkvee[g]} + v_.frExcretieVast_Melkvee[g] +
                               v_.frExcretieWeid_Melkvee[g]);
    const auto som = [](const arr03& fr) { return extended{fr[1]} + fr[2] + fr[3]; };
    zet(v_.ExcretieBruto_Dm_NP2, som(v_.frExcretieDrijf_Melkvee));
    zet(v_.ExcretieBruto_Vm_NP2, som(v_.frExcretieVast_Melkvee));
    zet(v_.ExcretieBruto_Wm_NP2, som(v_.frExcretieWeid_Melkvee));

    // The measured-feed pass may leave a difference; the main pass may not.
    if (v_.TypeVoerverbruik != "ZUZ") return;
    const auto verschil = [&](extended tot, int i) {
        return tot - v_.ExcretieBruto_Mk_NP2[i] - v_.ExcretieBruto_Pi_NP2[i] - v_.ExcretieBruto_Ka_NP2[i];
    };
    if (Round(verschil(nTot, 0)) != 0)
        throw EFout("Reken_ZUZ - Verdeling van bruto N-excretie over mk, pi, ka is niet gelijk aan totale bruto "
                    "N-excretie melkvee: " +
                    FormatFloat("0", verschil(nTot, 0)));
    if (Round(verschil(pTot, 1)) != 0)
        throw EFout("Reken_ZUZ - Verdeling van bruto P2O5-excretie over mk, pi, ka is niet gelijk aan totale "
                    "P2O5-excretie melkvee: " +
                    FormatFloat("0", verschil(pTot, 1)));
}

void TReken_ZUZ::VulRekenUitvoer() {
    TPublicatie p(Ctx());
    VulExcretieUitvoer(p);
    VulVoederwaardeUitvoer(p);
    VulMelkUitvoer(p);
    VulRuwvoerUitvoer(p);
    VulExcretiePerMelkUitvoer(p);
    // The production efficiency is the driver's: corrected milk per kg of dry matter eaten.
    p.Zet(kEfficientie_Prod, Reken().GetVoerMelkEff('B', 2));
    VulRantsoenUitvoer(p);
    VulGetallenUitvoer(p);
    VulExcretieDetailUitvoer(p);
}

void TReken_ZUZ::VulMelkUitvoer(TPublicatie& p) {
    const TRekenInvoer& in = Invoer();
    p.Zet(kMelkPerHa, MelkproductieHa());
    p.Zet(kMeetmelkPerHa, extended{MelkproductieHa()} * MeetmelkFactor(in.PcVet(), in.PcEiwit()));
    p.Zet(kMeetmelkPerKoe, extended{in.KgMelkPerKoe()} * MeetmelkFactor(in.PcVet(), in.PcEiwit()));
    p.Zet(kJvPer10Mk, VeiligDelen(extended{in.nPink} + in.nKalf, in.nKoe / 10.0L));
}

}  // namespace tolvane
