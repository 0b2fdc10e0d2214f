#include "norms/norm_store.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>

#include "model/code_tables.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/phosphate.h"
#include "norms/norms_readers.h"
#include "norms/reader_support.h"

namespace tolvane {

namespace {

void Melding(TMeldingen* lijst, const std::string& tekst) { MeldingMetLijst(lijst, tekst, mtError, mbOK, 0); }

void VervangEerste(std::string& tekst, std::string_view oud, std::string_view nieuw) {
    auto p = tekst.find(oud);
    if (p != std::string::npos) tekst.replace(p, oud.size(), nieuw);
}

bool Bevat(std::string_view tekst, std::string_view deel) { return tekst.find(deel) != std::string_view::npos; }

// A postcode number the regional tables answer: a number outside 1000..9999 reads the national
// rows (province "NL"), as the postcode check lets such a postcode through ("0999AB"); 0 stands
// for no postcode.
bool IsPostcode4(std::int32_t pc4) { return pc4 != 0; }

// A six-character postcode as the postcode check accepts it, so that every postcode a plan may
// be calculated with has its soil records read.
bool IsPostcode6(std::string_view pc6) { return IsGeldigePostcode(pc6); }

// A land with one regional row of its own needs no postcode for it.
bool EigenRegio(std::string_view aLand) { return aLand == "EU" || aLand == "NW"; }

// Reads a regional record anew unless it holds read values for the land and postcode asked for:
// the land chooses the regional rows, so a farm of another land with the same postcode reads its
// own. A postcode the postcode check refuses empties the record without reading, except for a
// land with a regional row of its own. The reader records the postcode only after success; a
// failed read leaves the empty record (not the part read before the failure), marked as not
// read, so the next request reads again.
template <typename Rec, typename Stand, typename Sleutel, typename Lees>
void Herlaad(Rec& rec, Stand& stand, const Sleutel& gelezen, const Sleutel& gevraagd, std::string_view land,
             bool geldig, Lees&& lees) {
    if (geldig && stand.Geladen && stand.Land == land && gelezen == gevraagd) return;
    rec = Rec{};
    stand = Stand{};
    if (!geldig) return;
    try {
        lees();
    } catch (...) {
        rec = Rec{};
        throw;
    }
    stand.Geladen = true;
    stand.Land = land;
}

// The milk or urea quantity as a whole number, ties to even, within 32 bits.
std::int32_t Geheel(float waarde) {
    std::int64_t r = Round(waarde);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(r, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

float Maal(float a, extended b) { return static_cast<float>(static_cast<extended>(a) * b); }
float PerJaar(float zevenMaanden) { return static_cast<float>(static_cast<extended>(zevenMaanden) * 12 / 7); }
float FosforUitFosfaat(float p2o5) { return static_cast<float>(static_cast<extended>(p2o5) / kP2O5_P); }

}  // namespace

// A fill depends on the file and on the decimal separator its numbers were rendered with as
// text. A library creates and fills a store per call, mostly of one file: the last two fills
// are enough. A file changed or replaced since (another identity) is never taken again.
class TNormen::TBewaardeVullingen {
public:
    // The empty fill of every store not yet filled; never destroyed, as the kept fills.
    static const std::shared_ptr<const TVulling>& Leeg() {
        static const auto* leeg = new std::shared_ptr<const TVulling>(std::make_shared<const TVulling>());
        return *leeg;
    }
    std::shared_ptr<const TVulling> Neem(const std::string& pad, const TNormenBestandId& id, char teken) {
        std::lock_guard slot(mutex_);
        for (const auto& b : bewaard_)
            if (b.Pad == pad && b.Id == id && b.Teken == teken) return b.Vulling;
        return nullptr;
    }
    void Bewaar(const std::string& pad, const TNormenBestandId& id, char teken, std::shared_ptr<const TVulling> v) {
        std::vector<TBewaard> weg;  // freed outside the lock
        std::lock_guard slot(mutex_);
        for (auto p = bewaard_.begin(); p != bewaard_.end();) {
            if (p->Pad == pad && (!(p->Id == id) || p->Teken == teken)) {
                weg.push_back(std::move(*p));
                p = bewaard_.erase(p);
            } else {
                ++p;
            }
        }
        bewaard_.push_back({pad, id, teken, std::move(v)});
        if (bewaard_.size() > MaxBewaard) {
            weg.push_back(std::move(bewaard_.front()));
            bewaard_.erase(bewaard_.begin());
        }
    }

private:
    struct TBewaard {
        std::string Pad;
        TNormenBestandId Id;
        char Teken = '.';
        std::shared_ptr<const TVulling> Vulling;
    };
    static constexpr std::size_t MaxBewaard = 2;
    std::mutex mutex_;
    std::vector<TBewaard> bewaard_;
};

TNormen::TNormen(const std::string& pad)
    : FDataNormen(std::make_unique<TdmdNormen>(pad, &FMeldingen)), FVulling(TBewaardeVullingen::Leeg()) {
    FNormen_GHG.Meldingen = &FMeldingen;
}
TNormen::~TNormen() = default;

std::int64_t TNormen::AantalQueries() const { return FDataNormen->AantalQueries(); }

// --- filling --------------------------------------------------------------------------------

void TNormen::NeemVulling(std::shared_ptr<const TVulling> vulling) {
    FVulling = std::move(vulling);
    FNormen_GHG = FVulling->FNormen_GHG;
    FNormen_GHG.Meldingen = &FMeldingen;
}

void TNormen::VulNormen() {
    // Never destroyed: a store that outlives the other statics can still be filled.
    static auto* bewaard = new TBewaardeVullingen;
    FRef_FieldvaluesGemaakt = false;
    for (auto& g : FRef_Getallen) g.clear();
    FRef_LaatsteCode.clear();
    FRef_LaatsteGroep = 0;
    const TNormenDb& db = FDataNormen->Db();
    const char teken = Decimaalteken();
    if (auto kopie = bewaard->Neem(db.Pad(), db.BestandId(), teken)) {
        NeemVulling(std::move(kopie));
        return;
    }
    // A new fill starts from the store's own: a failing step leaves the tables of the steps
    // after it as they were.
    auto v = std::make_shared<TVulling>(*FVulling);
    static std::atomic<std::uint64_t> vullingen{0};
    v->Nr = ++vullingen;
    const std::size_t meldingen = FMeldingen.size();
    try {
        VulReferentiewaarden(*v);
        VulNormenMelkvee(*v);
        VulNormenNeventakken(*v);
        VulNormenGHG(*v);
        VulNormenScreening(*v);
        VulNormenVoedermiddelen(*v);
    } catch (const std::exception& e) {
        NeemVulling(std::move(v));
        throw EFout(std::string("Problemen met vullen van de normen: \n") + FoutOorzaak(e));
    }
    NeemVulling(v);
    // Every message a reader sends comes before its failure, so a fill that succeeded sent none;
    // inside a library, where they are countable, a fill that sent any is still not kept.
    if (FMeldingen.size() == meldingen) bewaard->Bewaar(db.Pad(), db.BestandId(), teken, std::move(v));
}

namespace {

bool Ascii(std::string_view s) {
    for (char ch : s)
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    return true;
}

}  // namespace

std::size_t TNormen::TAsciiZonderHoofdletters::operator()(std::string_view s) const {
    return HashZonderAsciiHoofdletters(s);
}

bool TNormen::TAsciiZonderHoofdletters::operator()(std::string_view a, std::string_view b) const {
    return GelijkZonderAsciiHoofdletters(a, b);
}

void TNormen::VulReferentiewaarden(TVulling& v) {
    v.FRef_VeldIndex.clear();
    v.FRef_VeldExact.clear();
    v.FRef_GroepIndex.clear();
    FDataNormen->VulNormenRefGroepen(v.FRef_GroepCodes, v.FRef_GroepNamen, v.FRef_FieldNames, v.FRef_Waarden);
    // A free slot has no code and is never a group.
    for (int g = 1; g <= ars_groep::Hoog; ++g)
        if (!v.FRef_GroepCodes[g].empty() && Ascii(v.FRef_GroepCodes[g]))
            v.FRef_GroepIndex.emplace(v.FRef_GroepCodes[g], g);
    // A name above ASCII never equals an ASCII one without regard to case: those stay out and
    // are looked for one by one.
    for (std::size_t i = 0; i < v.FRef_FieldNames.size(); ++i)
        if (Ascii(v.FRef_FieldNames[i])) v.FRef_VeldIndex.emplace(v.FRef_FieldNames[i], i);
    // Exactly as spelled, the position the search without regard to case gives.
    for (const std::string& naam : v.FRef_FieldNames)
        if (const auto gevonden = v.FRef_VeldIndex.find(naam); gevonden != v.FRef_VeldIndex.end())
            v.FRef_VeldExact.emplace(naam, gevonden->second);
}

void TNormen::VulNormenMelkvee(TVulling& v) {
    // The readers store only the columns that are set: the rest keeps these empty values.
    v.FNormen_Excretie_2024 = RecNormenExcretie{};
    v.FNormen_Excretie_2025 = RecNormenExcretie{};
    v.FNormen_Stallen = ArrNormenStallen{};
    v.FNormen_Mest = ArrNormenMest{};
    v.FNormen_NH3 = RecNormen_NH3{};
    v.FNormen_GrasMais = RecNormenGrasMais{};
    v.FNormen_Uitspoel = RecNormenUitspoel{};
    v.FNormen_MechEne = ArrMechEne{};
    try {
        FDataNormen->VulNormenMelkvee(v.FLstStalCodEx, v.FNormen_Mest, v.FNormen_Excretie_2024,
                                      v.FNormen_Excretie_2025, v.FNormen_Stallen, v.FNormen_GrasMais,
                                      v.FNormen_Uitspoel);
    } catch (...) {
        MaakMelkveeIndexen(v);
        throw;
    }
    MaakMelkveeIndexen(v);
    FDataNormen->VulNormenNH3(v.FNormen_NH3);
}

void TNormen::MaakMelkveeIndexen(TVulling& v) {
    v.FKmCodeIndex.clear();
    v.FKmNaamIndex.clear();
    v.FStalIndex.clear();
    // A field that is empty without its spaces never matches: it stays out.
    for (std::int32_t i = decltype(v.FNormen_Mest.Km)::Laag; i <= decltype(v.FNormen_Mest.Km)::Hoog; ++i) {
        const RecKunstMest& km = v.FNormen_Mest.Km[i];
        if (std::string code = VerwijderSpaties(km.Km_Code); !code.empty()) v.FKmCodeIndex.emplace(std::move(code), i);
        if (std::string naam = VerwijderSpaties(km.Naam); !naam.empty()) v.FKmNaamIndex.emplace(std::move(naam), i);
    }
    for (std::int32_t i = 1; i <= 41; ++i)
        if (std::string code = VerwijderSpaties(v.FNormen_Stallen[i].Stal_Code); !code.empty())
            v.FStalIndex.emplace(std::move(code), i);
}

void TNormen::VulNormenNeventakken(TVulling& v) {
    v.FNormen_OvGraas = ArrNormenOvGraas{};
    v.FNormen_Intensief = ArrNormenIntensief{};
    v.FNormen_Akkerbouw = ArrNormenAkkerbouw{};
    FDataNormen->VulNormenOvGraas(v.FNormen_OvGraas);
    FDataNormen->VulNormenIntensief(v.FNormen_Intensief);
    FDataNormen->VulNormenAkkerbouw(v.FNormen_Akkerbouw, v.FNormen_GrasMais);
    // The standard stall of a category: the first whose code contains "_100".
    for (auto& cat : v.FNormen_Intensief) {
        std::int32_t n = std::min(cat.nStallen, static_cast<std::int32_t>(decltype(cat.Stallen)::Hoog));
        for (std::int32_t s = 1; s <= n; ++s)
            if (Bevat(cat.Stallen[s].Stal_Code, "_100")) {
                cat.Stal_Stand = s;
                break;
            }
    }
}

void TNormen::VulNormenGHG(TVulling& v) {
    // The reader appends behind the empty first row of each list.
    v.FNormen_GHG = TNormen_GHG{};
    v.FMechEneIndex.clear();
    FDataNormen->VulNormenGHG(v.FNormen_GHG, v.FNormen_MechEne);
    for (std::int32_t i = ArrMechEne::Laag; i <= ArrMechEne::Hoog; ++i) {
        const RecMechEne& m = v.FNormen_MechEne[i];
        if (Ascii(m.MechCod) && Ascii(m.SpecCod)) v.FMechEneIndex.emplace(std::pair{m.MechCod, m.SpecCod}, i);
    }
}

void TNormen::VulNormenScreening(TVulling& v) { FDataNormen->VulNormenScreening(v.FNormen_Screening); }

void TNormen::VulNormenVoedermiddelen(TVulling& v) {
    v.FNormen_Voer = TNormen_Voer{};
    FDataNormen->VulNormenVoeders(v.FNormen_Voer);
    v.FNormen_Voer.InitVoeders();
    FDataNormen->VulNormenVoedersMinMax(v.FNormen_Voer);
}

// --- regional values ------------------------------------------------------------------------

void TNormen::VulNormenPC4_Div(std::string_view aLand, std::int32_t aPC4) {
    Herlaad(FNormenPC4_Div, FStandPC4_Div, FNormenPC4_Div.Postcode4, aPC4, aLand, IsPostcode4(aPC4) || EigenRegio(aLand),
            [&] { FDataNormen->VulNormenPC4_Div(FNormenPC4_Div, aLand, aPC4); });
}

void TNormen::VulNormenPC4_Bod(std::string_view aLand, std::int32_t aPC4) {
    Herlaad(FNormenPC4_Bod, FStandPC4_Bod, FNormenPC4_Bod.Postcode4, aPC4, aLand, IsPostcode4(aPC4) || EigenRegio(aLand),
            [&] { FDataNormen->VulNormenPC4_Bod(FNormenPC4_Bod, aLand, aPC4); });
}

void TNormen::VulNormenPC6_Bod(std::string_view aLand, std::string_view aPC6) {
    Herlaad(FNormenPC6_Bod, FStandPC6_Bod, std::string_view(FNormenPC6_Bod.Postcode6), aPC6, aLand,
            IsPostcode6(aPC6) || EigenRegio(aLand), [&] { FDataNormen->VulNormenPC6_Bod(FNormenPC6_Bod, aLand, aPC6); });
}

void TNormen::VulNormenPC4_Met(std::string_view aLand, std::int32_t aPC4) {
    Herlaad(FNormenPC4_Met, FStandPC4_Met, FNormenPC4_Met.Postcode4, aPC4, aLand, IsPostcode4(aPC4) || EigenRegio(aLand),
            [&] { FDataNormen->VulNormenPC4_Met(FNormenPC4_Met, aLand, aPC4); });
}

void TNormen::LeegRegioNormen() {
    FNormenPC4_Div = RecNormenPC4_Div{};
    FNormenPC4_Bod = RecNormenPC4_Bod{};
    FNormenPC6_Bod = RecNormenPC6_Bod{};
    FNormenPC4_Met = RecNormenPC4_Met{};
    FStandPC4_Div = FStandPC4_Bod = FStandPC6_Bod = FStandPC4_Met = TRegioStand{};
}

bool TNormen::HeeftRegioNormen() const {
    return FStandPC4_Div.Geladen && FStandPC4_Bod.Geladen && FStandPC6_Bod.Geladen && FStandPC4_Met.Geladen;
}

bool TNormen::RegioNormenVan(std::string_view aPostcode) const {
    const std::string pc6 = VerwijderSpaties(HoofdLetters(aPostcode));
    const std::int32_t pc4 = GeheelGetalUitTekst(std::string_view(pc6).substr(0, 4));
    return (!FStandPC4_Div.Geladen || FNormenPC4_Div.Postcode4 == pc4) &&
           (!FStandPC4_Bod.Geladen || FNormenPC4_Bod.Postcode4 == pc4) &&
           (!FStandPC4_Met.Geladen || FNormenPC4_Met.Postcode4 == pc4) &&
           (!FStandPC6_Bod.Geladen || VerwijderSpaties(HoofdLetters(FNormenPC6_Bod.Postcode6)) == pc6);
}

std::string TNormen::GetProvincie(std::int32_t aPC4) { return FDataNormen->GetProvincie(aPC4); }

// --- reference groups -----------------------------------------------------------------------

void TNormen::GetRefGroepen(std::vector<std::string>& aStrCode, std::vector<std::string>& aStrNaam) const {
    aStrCode.clear();
    aStrNaam.clear();
    for (int g = 1; g <= ars_groep::Hoog; ++g)
        if (!FVulling->FRef_GroepCodes[g].empty()) {
            aStrCode.push_back(FVulling->FRef_GroepCodes[g]);
            aStrNaam.push_back(FVulling->FRef_GroepNamen[g]);
        }
}

std::pair<int, std::size_t> TNormen::RefPositie(std::string_view aGroepCode, std::string_view aVeldNaam) const {
    const TVulling& v = *FVulling;
    int groep = 0;
    // A run asks for the values of one group: the code asked for last comes first.
    if (FRef_LaatsteGroep > 0 && aGroepCode == FRef_LaatsteCode) {
        groep = FRef_LaatsteGroep;
    } else if (const auto gevonden = v.FRef_GroepIndex.find(aGroepCode); gevonden != v.FRef_GroepIndex.end()) {
        groep = gevonden->second;
        FRef_LaatsteCode.assign(aGroepCode);
        FRef_LaatsteGroep = groep;
    }
    // A free slot has no code and is never a group, also not for an empty code.
    for (int g = 1; g <= ars_groep::Hoog && groep == 0; ++g)
        if (!v.FRef_GroepCodes[g].empty() && GelijkZonderHoofdletters(v.FRef_GroepCodes[g], aGroepCode)) groep = g;
    if (groep == 0) throw EFout("Normen: groepnaam niet gevonden: " + std::string(aGroepCode));
    const auto& namen = v.FRef_FieldNames;
    std::size_t i;
    if (const auto exact = v.FRef_VeldExact.find(aVeldNaam); exact != v.FRef_VeldExact.end()) {
        i = exact->second;
    } else if (const auto gevonden = v.FRef_VeldIndex.find(aVeldNaam); gevonden != v.FRef_VeldIndex.end()) {
        i = gevonden->second;
    } else {
        auto p = std::find_if(namen.begin(), namen.end(),
                              [&](const std::string& n) { return GelijkZonderHoofdletters(n, aVeldNaam); });
        if (p == namen.end()) throw EFout("Normen: veldnaam niet gevonden: " + std::string(aVeldNaam));
        i = static_cast<std::size_t>(p - namen.begin());
    }
    return {groep, i};
}

std::string TNormen::GetNormS(std::string_view aGroepCode, std::string_view aVeldNaam) const {
    const auto [groep, i] = RefPositie(aGroepCode, aVeldNaam);
    return FVulling->FRef_Waarden.Tekst(groep, i);
}

TNormen::TRefGetallen::~TRefGetallen() {
    for (auto& g : groepen_) delete g.load();
}

const std::vector<float>& TNormen::TRefGetallen::Groep(const TRefWaarden& waarden, int groep) const {
    auto& plek = groepen_[static_cast<std::size_t>(groep)];
    if (const std::vector<float>* klaar = plek.load(std::memory_order_acquire)) return *klaar;
    const std::lock_guard<std::mutex> lock(slot_);
    if (const std::vector<float>* klaar = plek.load(std::memory_order_relaxed)) return *klaar;
    auto getallen = std::make_unique<std::vector<float>>(waarden.Aantal[groep]);
    for (std::size_t i = 0; i < getallen->size(); ++i) (*getallen)[i] = TekstNaarGetal(waarden.Tekst(groep, i));
    plek.store(getallen.get(), std::memory_order_release);
    return *getallen.release();
}

float TNormen::GetNormR(std::string_view aGroepCode, std::string_view aVeldNaam) const {
    const auto [groep, i] = RefPositie(aGroepCode, aVeldNaam);
    // Either separator: the text was rendered with the separator of the moment of filling.
    const char teken = Decimaalteken();
    const TRefWaarden& waarden = FVulling->FRef_Waarden;
    if (teken == waarden.Decimaalteken) {
        const std::vector<float>& getallen = FVulling->FRef_Getallen.Groep(waarden, groep);
        return i < getallen.size() ? getallen[i] : TekstNaarGetal(waarden.Tekst(groep, i));
    }
    auto& getallen = FRef_Getallen[groep];
    if (getallen.size() != waarden.Aantal[groep]) getallen.assign(waarden.Aantal[groep], {});
    if (i >= getallen.size()) return TekstNaarGetal(waarden.Tekst(groep, i));
    TRefGetal& getal = getallen[i];
    if (!getal.Bekend || getal.Teken != teken) getal = {TekstNaarGetal(waarden.Tekst(groep, i)), teken, true};
    return getal.Waarde;
}

const arl_groep& TNormen::Ref_Fieldvalues() const {
    if (!FRef_FieldvaluesGemaakt) {
        for (int g = 1; g <= arl_groep::Hoog; ++g) {
            auto& lijst = FRef_Fieldvalues[g];
            lijst.clear();
            const TRefWaarden& waarden = FVulling->FRef_Waarden;
            for (std::size_t i = 0; i < waarden.Aantal[g]; ++i) lijst.push_back(waarden.Tekst(g, i));
        }
        FRef_FieldvaluesGemaakt = true;
    }
    return FRef_Fieldvalues;
}

// --- housing --------------------------------------------------------------------------------

std::string TNormen::OwCodeToStalCode(std::string_view aCode) {
    std::string s = VerwijderSpaties(aCode);
    VervangEerste(s, ".", "_");
    return s;
}

std::string TNormen::StalNaamToStalCode(std::string_view aNaam) {
    std::string s = VerwijderSpaties(aNaam);
    VervangEerste(s, "OW-code:", "");
    VervangEerste(s, "Code:", "");
    VervangEerste(s, ".", "_");
    return s;
}

namespace {

// The code as the housing table is keyed: every dairy code naming HA1_100 is that one.
std::string GezochteStalcode(std::string_view aCode) {
    std::string code(aCode);
    if (Bevat(VerwijderSpaties(code), "HA1_100")) code = "HA1_100";
    return TNormen::StalNaamToStalCode(code);
}

}  // namespace

std::int32_t TNormen::StalIndexMelkvee(std::string_view aCode) const {
    const std::string gezocht = GezochteStalcode(aCode);
    // A blank code is an empty one: it must not find a slot without a system.
    if (gezocht.empty()) return 41;
    const auto& index = FVulling->FStalIndex;
    if (const auto gevonden = index.find(gezocht); gevonden != index.end()) return gevonden->second;
    Melding(MeldLijst(), "StalIndexMelkvee: Onbekende stalcode: " + gezocht);
    return 41;
}

bool TNormen::KentStalMelkvee(std::string_view aCode) const {
    const std::string gezocht = GezochteStalcode(aCode);
    return gezocht.empty() || FVulling->FStalIndex.contains(gezocht);
}

RecStalMelkvee TNormen::StalCodeToStalMlkv(std::string_view aCode) const {
    std::int32_t i = StalIndexMelkvee(aCode);
    return i >= 1 && i <= 41 ? FVulling->FNormen_Stallen[i] : RecStalMelkvee{};
}

bool TNormen::StalMetLuchtwasser(std::string_view aCode) const { return StalCodeToStalMlkv(aCode).Stal_Luchtwasser; }

std::string TNormen::StalCodeToOwCode(std::string_view aCode) const {
    return FVulling->FNormen_Stallen[StalIndexMelkvee(aCode)].Stal_OwCode;
}

std::string TNormen::StalCodeToStalNaam(std::string_view aCode) const { return "Code: " + StalCodeToOwCode(aCode); }

std::int32_t TNormen::StalCodeNr(std::string_view aCode) {
    std::string s = HoofdLetters(VerwijderSpaties(aCode));
    std::string nummer = "100";
    if (!Bevat(s, "HA1_100") && !Bevat(s, "HA2_100")) {
        auto p = s.find("HA1_");
        if (p == std::string::npos) p = s.find("HA2_");
        if (p != std::string::npos) nummer = s.substr(p + 4, 5);
    }
    long long waarde = 0;
    if (!lezers::LeesGeheel(Trim(nummer), waarde) || waarde < std::numeric_limits<std::int32_t>::min() ||
        waarde > std::numeric_limits<std::int32_t>::max())
        return 100;
    return static_cast<std::int32_t>(waarde);
}

std::int32_t TNormen::StalNrIntensief(std::int32_t aCatNr, std::string_view aCode) const {
    const auto& cat = FVulling->FNormen_Intensief[aCatNr];
    std::string code = VerwijderSpaties(aCode);
    if (code.empty()) return cat.Stal_Stand;
    VervangEerste(code, "3_2_100", "3_100");
    std::int32_t n = std::min(cat.nStallen, static_cast<std::int32_t>(decltype(cat.Stallen)::Hoog));
    for (std::int32_t s = 1; s <= n; ++s)
        if (VerwijderSpaties(cat.Stallen[s].Stal_Code) == code) return s;
    Melding(MeldLijst(), "StalNrIntensief: Onbekende stalcode intensief: " + code);
    return cat.Stal_Stand;
}

RecStalIntensief TNormen::StalCodeToStalInt(std::int32_t aCatNr, std::string_view aCode) const {
    std::int32_t s = StalNrIntensief(aCatNr, aCode);
    return s >= 1 && s <= 45 ? FVulling->FNormen_Intensief[aCatNr].Stallen[s] : RecStalIntensief{};
}

// --- manure, fertiliser and field operations ------------------------------------------------

float TNormen::Norm_Mest(TomSoort aMestCat, TMestVal aMestVal) const {
    if (!FVulling->FNormen_Mest.Om.InBereik(aMestCat)) {
        Melding(MeldLijst(), "Norm_Mest: Onbekende mestsoort: " + NaamVan(aMestCat));
        return 0;
    }
    const RecOrgMest& m = FVulling->FNormen_Mest.Om[aMestCat];
    switch (aMestVal) {
        case val_N: return m.ghN;
        case val_P2O5: return m.ghP2O5;
        case val_TAN: return m.pcTAN;
        case val_SG: return m.SG;
        case val_OSN: return m.OSN;
        case val_HC: return m.HC;
    }
    Melding(MeldLijst(), "Norm_Mest: Onbekende waarde: " + NaamVan(aMestVal));
    return 0;
}

float TNormen::Mest_ScheidenNorm(TomSoort aMest, Tmineraal aMin, float aScheidRndDs, float aScheidDikDs) const {
    if (aMest != om_fracdun && aMest != om_fracdik) {
        Melding(MeldLijst(), "Mest_Scheiden: Onbekende mestsoort: " + NaamVan(aMest));
        return 0;
    }
    // One tonne of standard slurry.
    RecMestSamenstelling mest;
    mest.kgDS = 85;
    mest.kgOS = 0;
    mest.kgWater = 1000 - 85;
    mest.kgN = Norm_Mest(om_dmgraas, val_N);
    mest.kgTAN = static_cast<float>(static_cast<extended>(Norm_Mest(om_dmgraas, val_TAN)) * mest.kgN / 100);
    mest.kgNorg = mest.kgN - mest.kgTAN;
    mest.kgP2O5 = Norm_Mest(om_dmgraas, val_P2O5);
    RecMestSamenstelling fractie;
    BerekenScheidingFractieNorm(aMest, mest, fractie, aScheidRndDs, aScheidDikDs);
    float gehalte = aMin == min_N ? fractie.kgN : fractie.kgP2O5;
    return static_cast<float>(
        VeiligDelen(static_cast<extended>(gehalte) * 1000, static_cast<extended>(fractie.kgDS) + fractie.kgWater));
}

namespace {

// The slot of the fertiliser whose field, spaces removed, equals the argument, spaces removed
// (case counts); nullptr for a blank argument or when there is none. Empty slots never match.
const RecKunstMest* ZoekKunstmest(const ArrNormenMest& mest, std::string_view waarde,
                                  const std::unordered_map<std::string, std::int32_t>& index) {
    std::string gezocht = VerwijderSpaties(waarde);
    if (gezocht.empty()) return nullptr;
    const auto gevonden = index.find(gezocht);
    return gevonden == index.end() ? nullptr : &mest.Km[gevonden->second];
}

}  // namespace

RecKunstMest TNormen::Norm_Kunstmest(std::string_view aCode) const {
    if (aCode.empty()) return FVulling->FNormen_Mest.Km[0];
    if (const auto* km = ZoekKunstmest(FVulling->FNormen_Mest, aCode, FVulling->FKmCodeIndex)) return *km;
    Melding(MeldLijst(), "Kunstmest: Onbekende kunstmestcode: " + std::string(aCode));
    return FVulling->FNormen_Mest.Km[0];
}

std::string TNormen::KunstmestCodeToNaam(std::string_view aCode) const {
    if (aCode.empty()) return {};
    if (const auto* km = ZoekKunstmest(FVulling->FNormen_Mest, aCode, FVulling->FKmCodeIndex)) return km->Naam;
    Melding(MeldLijst(), "KunstmestCodeToNaam: Onbekende kunstmestcode: " + std::string(aCode));
    return {};
}

std::string TNormen::KunstmestNaamToCode(std::string_view aNaam) const {
    if (aNaam.empty()) return "KM_OVERIG";
    if (const auto* km = ZoekKunstmest(FVulling->FNormen_Mest, aNaam, FVulling->FKmNaamIndex)) return km->Km_Code;
    Melding(MeldLijst(), "KunstmestNaamToCode: Onbekende kunstmestcode: " + std::string(aNaam));
    return "KM_OVERIG";
}

const RecEneAmo* TNormen::VindMechEneAmo(std::string_view aMechCod, std::string_view aSpecCod) const {
    // ASCII codes match only ASCII codes, all in the index; any other pair is looked for one by
    // one.
    const TVulling& v = *FVulling;
    if (const auto gevonden = v.FMechEneIndex.find(std::pair{aMechCod, aSpecCod}); gevonden != v.FMechEneIndex.end())
        return &v.FNormen_MechEne[gevonden->second].EneAmo;
    for (const auto& m : v.FNormen_MechEne)
        if (GelijkZonderHoofdletters(m.MechCod, aMechCod) && GelijkZonderHoofdletters(m.SpecCod, aSpecCod))
            return &m.EneAmo;
    return nullptr;
}

RecEneAmo TNormen::GetMechEneAmo(std::string_view aMechCod, std::string_view aSpecCod) const {
    if (const RecEneAmo* gevonden = VindMechEneAmo(aMechCod, aSpecCod)) return *gevonden;
    Melding(MeldLijst(), "Norm_MechEne: Onbekende MechCod: " + std::string(aMechCod) + "_" + std::string(aSpecCod));
    return {};
}

// --- excretion ------------------------------------------------------------------------------

const RecNormenExcretie& TNormen::ExcretieTabel(std::int32_t aJaar) const {
    return aJaar <= 2024 ? FVulling->FNormen_Excretie_2024 : FVulling->FNormen_Excretie_2025;
}

std::int32_t TNormen::MlkIndex(std::int32_t aJaar, std::int32_t aMelk) const {
    // The last class whose bound is not above the milk; the table need not be sorted.
    const auto& klasse = ExcretieTabel(aJaar).MelkKlasse;
    std::int32_t index = 1;
    for (int i = 1; i <= 22; ++i)
        if (klasse[i] <= aMelk) index = i;
    return index;
}

float TNormen::Zoek_Excretie_Drijf_N(std::int32_t aJaar, float aMelk, float aUreum) const {
    return ExcretieTabel(aJaar).Drijf_N[MlkIndex(aJaar, Geheel(aMelk))][std::clamp(Geheel(aUreum), 13, 41)];
}

float TNormen::Zoek_Excretie_Vast_N(std::int32_t aJaar, float aMelk, float aUreum) const {
    return ExcretieTabel(aJaar).Vast_N[MlkIndex(aJaar, Geheel(aMelk))][std::clamp(Geheel(aUreum), 13, 41)];
}

float TNormen::Zoek_Excretie_P2O5(std::int32_t aJaar, float aMelk) const {
    return ExcretieTabel(aJaar).Mest_P2O5[MlkIndex(aJaar, Geheel(aMelk))];
}

float TNormen::Zoek_Excretie_P(std::int32_t aJaar, float aMelk) const {
    return FosforUitFosfaat(Zoek_Excretie_P2O5(aJaar, aMelk));
}

float TNormen::Zoek_ExcretieMk_Drijf_M3(std::int32_t aJaar, float aMelk) const {
    return PerJaar(ExcretieTabel(aJaar).Drijf_7mnd[MlkIndex(aJaar, Geheel(aMelk))]);
}

float TNormen::Zoek_ExcretieMk_Vast_M3(std::int32_t aJaar, float aMelk) const {
    return PerJaar(ExcretieTabel(aJaar).Vast_7mnd[MlkIndex(aJaar, Geheel(aMelk))]);
}

float TNormen::Zoek_ExcretieMk_Drijf_Ton(std::int32_t aJaar, float aMelk) const {
    return Maal(Zoek_ExcretieMk_Drijf_M3(aJaar, aMelk), Norm_Mest(om_dmgraas, val_SG));
}

float TNormen::Zoek_ExcretieMk_Vast_Ton(std::int32_t aJaar, float aMelk) const {
    return Maal(Zoek_ExcretieMk_Vast_M3(aJaar, aMelk), Norm_Mest(om_vmgraas, val_SG));
}

float TNormen::Zoek_ExcretieJv_Drijf_N(std::int32_t aJaar, std::int32_t aDier) const {
    return ExcretieTabel(aJaar).JvDrijf_N[aDier];
}

float TNormen::Zoek_ExcretieJv_Vast_N(std::int32_t aJaar, std::int32_t aDier) const {
    return ExcretieTabel(aJaar).JvVast_N[aDier];
}

float TNormen::Zoek_ExcretieJv_P2O5(std::int32_t aJaar, std::int32_t aDier) const {
    return ExcretieTabel(aJaar).JvMest_P2O5[aDier];
}

float TNormen::Zoek_ExcretieJv_P(std::int32_t aJaar, std::int32_t aDier) const {
    return FosforUitFosfaat(Zoek_ExcretieJv_P2O5(aJaar, aDier));
}

float TNormen::Zoek_ExcretieJv_Drijf_M3(std::int32_t aJaar, std::int32_t aDier) const {
    return PerJaar(ExcretieTabel(aJaar).JvDrijf_7mnd[aDier]);
}

float TNormen::Zoek_ExcretieJv_Vast_M3(std::int32_t aJaar, std::int32_t aDier) const {
    return PerJaar(ExcretieTabel(aJaar).JvVast_7mnd[aDier]);
}

float TNormen::Zoek_ExcretieJv_Drijf_Ton(std::int32_t aJaar, std::int32_t aDier) const {
    return Maal(Zoek_ExcretieJv_Drijf_M3(aJaar, aDier), Norm_Mest(om_dmgraas, val_SG));
}

float TNormen::Zoek_ExcretieJv_Vast_Ton(std::int32_t aJaar, std::int32_t aDier) const {
    return Maal(Zoek_ExcretieJv_Vast_M3(aJaar, aDier), Norm_Mest(om_vmgraas, val_SG));
}

}  // namespace tolvane
