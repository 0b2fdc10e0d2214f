#include "calc/driver/driver_internal.h"

#include "calc/ammonia/bea.h"
#include "calc/greenhouse/bec.h"
#include "calc/nitrogen/ben.h"
#include "calc/phosphate/bep.h"
#include "calc/manure/mst.h"
#include "calc/driver/publish.h"
#include "calc/excretion/zuz.h"
#include "model/error.h"
#include "model/process_state.h"

namespace tolvane {

namespace {

constexpr std::int32_t kLaatsteNormjaar = 2026;

constexpr TVeldRij kProvincie = TOLVANE_UITVOER(Provincie);
constexpr TVeldRij kWeerzone = TOLVANE_UITVOER(Weerzone);

bool Altijd(const TRekenInvoer&) { return true; }
bool Kringloop(const TRekenInvoer& in) { return in.jnRekenKringloop; }
bool MetMeetvoer(const TRekenInvoer& in) {
    return in.jnRekenKringloop && !in.isMestCheck && !in.isHistorie && !in.jnRekenMarvic;
}
bool KringloopOfStandaard(const TRekenInvoer& in) { return in.jnRekenKringloop || in.Release == qf_standaard; }

}  // namespace

// One row per step of a run after the modules have their run: when it runs and what it does.
// A manure-check run stops after the main pass: nothing further is computed or written.
struct TReken::TStap {
    const char* Naam;
    bool (*Wanneer)(const TRekenInvoer&);
    void (TReken::*Doe)();
    bool StopBijMestCheck;
};

const TReken::TStap TReken::kStappen[] = {
    {"referentiegroep", Altijd, &TReken::Referentiegroep, false},
    {"meetvoerronde", MetMeetvoer, &TReken::MeetvoerRonde, false},
    {"hoofdronde", Altijd, &TReken::Hoofdronde, true},
    {"overige modules", Altijd, &TReken::OverigeModules, false},
    {"regio", Altijd, &TReken::RegioVelden, false},
    {"uitvoer modules", Altijd, &TReken::VulModules, false},
    {"excretietotalen", Altijd, &TReken::ExcretieTotalen, false},
    {"kringloopresultaten", Kringloop, &TReken::KringloopResultaten, false},
    {"ammoniak en TAN", KringloopOfStandaard, &TReken::AmmoniakTabellen, false},
    {"kringlopen en controles", Kringloop, &TReken::KringloopBalansen, false},
    {"afronden", Altijd, &TReken::Afronden, false},
};

struct TReken::TMestRun {
    const TRekenInvoer* Invoer = nullptr;
    std::uint64_t Merk = 0;  // what the run left in the input's TMestRunMerk
    TMestInvoerStand Gegeven, Na;
};

TReken::TMestRun TReken::MestRunStart(TRekenInvoer& invoer) {
    for (auto r = mestRuns_.begin(); r != mestRuns_.end(); ++r) {
        // The same object as well as the same place: a farm made since in the freed memory of
        // the last is a new input, however alike its stocks.
        if (r->Invoer != &invoer || r->Merk != invoer.MestRunMerk.Nummer) continue;
        // Only what the caller left as the run left it is the run's own; anything set since is
        // the caller's.
        if (MestInvoerStand(invoer) == r->Na) ZetMestInvoer(invoer, r->Gegeven);
        mestRuns_.erase(r);
        break;
    }
    return TMestRun{&invoer, 0, MestInvoerStand(invoer), {}};
}

void TReken::OnthoudMestRun(TMestRun run) {
    // A few inputs, enough for a plan with its history years on one driver.
    constexpr std::size_t kRuns = 4;
    mestRuns_.insert(mestRuns_.begin(), std::move(run));
    if (mestRuns_.size() > kRuns) mestRuns_.resize(kRuns);
}

void TReken::VergeetInvoer() {
    mestRuns_.clear();
    ctx_.reset();
}

TReken::TReken()
    : zuz_(std::make_unique<TReken_ZUZ>(*this)),
      mst_(std::make_unique<TReken_MST>(*this)),
      bep_(std::make_unique<TReken_BEP>(*this)),
      bea_(std::make_unique<TReken_BEA>(*this)),
      ben_(std::make_unique<TReken_BEN>(*this)),
      bec_(std::make_unique<TReken_BEC>(*this)),
      geheugen_(std::make_unique<TGeheugen>()) {
    for (TRekenModule* m : {static_cast<TRekenModule*>(zuz_.get()), static_cast<TRekenModule*>(mst_.get()),
                            static_cast<TRekenModule*>(bep_.get()), static_cast<TRekenModule*>(bea_.get()),
                            static_cast<TRekenModule*>(ben_.get()), static_cast<TRekenModule*>(bec_.get())})
        m->bewaren_ = &bewaren_;
}

void TReken::ZetBewaren(TBewaren bewaren) {
    bewaren_ = bewaren;
    for (auto& t : geheugen_->refTabellen_) t.reset();
    geheugen_->refTabel_ = nullptr;
    geheugen_->refVolgende_ = 0;
    geheugen_->gewichtRaster_ = TGewichtRaster{};
}

TReken::~TReken() = default;

TRekenContext& TReken::Ctx() {
    if (actief_) return *actief_;
    if (!ctx_) throw EFout("Reken_VUM: geen berekening actief");
    return *ctx_;
}

namespace {

// A module's part of the calculation in the words of the report.
std::string ModuleStap(std::string_view module) {
    static constexpr std::pair<std::string_view, std::string_view> kModules[] = {
        {"Reken_ZUZ", "voeding en excretie"}, {"Reken_MST", "mest"},
        {"Reken_BEP", "fosfaat"},             {"Reken_BEA", "ammoniak"},
        {"Reken_BEN", "stikstof"},            {"Reken_BEC", "broeikasgassen en koolstof"},
    };
    for (const auto& [naam, stap] : kModules)
        if (naam == module) return std::string(stap) + " (" + std::string(module) + ")";
    return std::string(module);
}

}  // namespace

void TReken::Roep(TRekenModule& module, void (TRekenModule::*operatie)(), const char* naam) {
    if (waarnemer_) waarnemer_(module.Naam(), naam);
    try {
        (module.*operatie)();
    } catch (const EGeenEindigeUitkomst& e) {
        // The module the number arose in is the step the message names.
        if (!e.Stap().empty()) throw;
        throw EGeenEindigeUitkomst(e.Naam(), e.Waarde(), ModuleStap(module.Naam()));
    }
}

void TReken::Bereken(std::initializer_list<TRekenModule*> modules) {
    for (TRekenModule* m : modules) Roep(*m, &TRekenModule::BerekenModule, "BerekenModule");
}

void TReken::BerekenUitvoer(TRekenInvoer& invoer, TRekenUitvoer& uitvoer, const TNormen& normen,
                            TMeldingen* meldingen) {
    // A run that fails never looks complete, whatever the caller handed over.
    uitvoer.UitvoerCompleet = false;
    if (!meldingen) {
        eigenMeldingen_.clear();
        meldingen = &eigenMeldingen_;
    }
    // The manure flows raise opening stocks and limit and spread application rates in the input,
    // and there they stay: the dump and the report read the stocks the run used. A second run on
    // the same input would raise nothing, cut nothing and tell nothing; so a run on an input whose
    // stocks and rates are still as an earlier run of this driver left them starts from the
    // values that run was given. Kept however the run ends.
    struct TMestTeruggave {
        TReken& reken;
        TRekenInvoer& invoer;
        TMestRun run;
        ~TMestTeruggave() {
            run.Na = MestInvoerStand(invoer);
            run.Merk = invoer.MestRunMerk.Nummer = ++reken.mestRunTeller_;
            reken.OnthoudMestRun(std::move(run));
        }
    } mestTeruggave{*this, invoer, MestRunStart(invoer)};
    ctx_.emplace(TRekenContext{invoer, uitvoer, normen, *meldingen, Decimaalteken(), gepubliceerd_});
    ZetEvaluatieVoorBerekening(invoer);
    JaarWaarschuwing();
    for (TRekenModule* m : {static_cast<TRekenModule*>(zuz_.get()), static_cast<TRekenModule*>(mst_.get()),
                            static_cast<TRekenModule*>(bep_.get()), static_cast<TRekenModule*>(bea_.get()),
                            static_cast<TRekenModule*>(ben_.get()), static_cast<TRekenModule*>(bec_.get())}) {
        if (waarnemer_) waarnemer_(m->Naam(), "SetRekenObject");
        m->SetRekenObject(*ctx_);
    }
    const TReken_ZUZ::TOnthoudRonde onthoudRonde(*zuz_);  // the feed getters keep their figures for this run
    // Whatever the modules keep once their results stand goes when the run ends, however it ends.
    struct TVastTot {
        TReken& reken;
        ~TVastTot() { reken.ZetUitkomstenVast(false); }
    } vastTot{*this};
    try {
        // Deposition, weather and province are read from the store while the run goes: a store
        // whose regional records were loaded for another farm would give this one that farm's.
        if (!normen.RegioNormenVan(invoer.Postcode))
            throw EFout("Reken: de regionale normen zijn geladen voor een ander bedrijf, niet voor postcode " +
                        invoer.Postcode);
        for (const TStap& stap : kStappen) {
            try {
                if (stap.Wanneer(invoer)) (this->*stap.Doe)();
            } catch (const EGeenEindigeUitkomst& e) {
                if (!e.Stap().empty()) throw;
                throw EGeenEindigeUitkomst(e.Naam(), e.Waarde(), stap.Naam);
            }
            if (stap.StopBijMestCheck && invoer.isMestCheck) break;
        }
    } catch (...) {
        uitvoer.RekenDatumTijd = RekenDatumTijdTekst(Nu());
        throw;
    }
    uitvoer.RekenDatumTijd = RekenDatumTijdTekst(Nu());
}

void TReken::JaarWaarschuwing() {
    const TRekenInvoer& in = Ctx().Invoer;
    if (in.Jaartal <= kLaatsteNormjaar) return;
    const std::string jaar = IntNaarTekst(in.Jaartal), norm = IntNaarTekst(kLaatsteNormjaar);
    std::string tekst;
    if (in.LandCode == "NW")
        tekst = "For " + jaar + " foreligger det så langt ikke noen normer.\nDet blir regnet med normer fra " + norm + ".";
    else if (in.LandCode == "EU")
        tekst = "Unknown application standards for the year " + jaar + ".\nThe tool has used application standard of " +
                norm + ".";
    else
        tekst = "Voor " + jaar + " zijn nog geen gebruiksnormen ingebouwd.\nEr wordt gerekend met de gebruiksnormen van " +
                norm + ".";
    MeldingMetLijst(&Ctx().Meldingen, tekst, mtInformation, mbOK, 0);
}

void TReken::Hoofdronde() { Bereken({zuz_.get(), bep_.get(), mst_.get()}); }

void TReken::OverigeModules() {
    Bereken({bea_.get(), ben_.get(), bec_.get()});
    // Every module has calculated: from here on their results stand until the run ends.
    ZetUitkomstenVast(true);
}

void TReken::ZetUitkomstenVast(bool vast) {
    geheugen_->uitkomstenVast_ = vast && bewaren_.Aan(bw_uitkomsten);
    geheugen_->tanProductie_.reset();
    for (std::optional<float>& w : geheugen_->strooisel_) w.reset();
    for (std::optional<float>& w : geheugen_->rantsoen_) w.reset();
    for (std::optional<extended>& w : geheugen_->rantsoenNetto_) w.reset();
    for (TRekenModule* m : {static_cast<TRekenModule*>(zuz_.get()), static_cast<TRekenModule*>(mst_.get()),
                            static_cast<TRekenModule*>(bep_.get()), static_cast<TRekenModule*>(bea_.get()),
                            static_cast<TRekenModule*>(ben_.get()), static_cast<TRekenModule*>(bec_.get())})
        m->UitkomstenVast(vast);
}

void TReken::RegioVelden() {
    TRekenContext& ctx = Ctx();
    TPublicatie p(ctx);
    const std::string& land = ctx.Invoer.LandCode;
    p.ZetTekst(kProvincie, {}, land != "NL" ? land : ctx.Normen.NormenPC4_Div().Provcode);
    p.ZetTekst(kWeerzone, {}, "zone" + IntNaarTekst(ctx.Normen.NormenPC4_Met().WeerzoneID));
}

void TReken::VulModules() {
    for (TRekenModule* m : {static_cast<TRekenModule*>(zuz_.get()), static_cast<TRekenModule*>(bep_.get()),
                            static_cast<TRekenModule*>(mst_.get()), static_cast<TRekenModule*>(bea_.get()),
                            static_cast<TRekenModule*>(ben_.get()), static_cast<TRekenModule*>(bec_.get())})
        Roep(*m, &TRekenModule::VulRekenUitvoer, "VulRekenUitvoer");
}

// The driver's own results follow the modules' in this order; each fills its step as its
// results are built.
void TReken::KringloopResultaten() {
    ConfrontatieKringloop();
    PortretTabellen();
    // The land-use balances and the farm's surplus follow the portrait.
    LandgebruikBalansen();
    IndicatorTabellen();
}

void TReken::Afronden() {
    // Numbers written straight into the output pass no publication check: the whole output is
    // looked over once before it is called complete.
    float waarde = 0;
    const std::string veld = EersteOneindigeUitkomst(Ctx().Uitvoer, &waarde);
    if (!veld.empty()) throw EGeenEindigeUitkomst(veld, waarde, {});
    Ctx().Uitvoer.UitvoerCompleet = true;
}

std::string RekenDatumTijdTekst(std::chrono::local_seconds tijd) {
    static constexpr const char* kMaanden[] = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                                               "juli",    "augustus", "september", "oktober", "november", "december"};
    const auto dag = std::chrono::floor<std::chrono::days>(tijd);
    const std::chrono::year_month_day d{dag};
    const std::chrono::hh_mm_ss t{tijd - dag};
    const auto twee = [](long long n) { return (n < 10 ? "0" : "") + IntNaarTekst(n); };
    return IntNaarTekst(static_cast<unsigned>(d.day())) + " " + kMaanden[static_cast<unsigned>(d.month()) - 1] + " " +
           IntNaarTekst(static_cast<int>(d.year())) + " - " + twee(t.hours().count()) + ":" +
           twee(t.minutes().count()) + ":" + twee(t.seconds().count());
}

}  // namespace tolvane
