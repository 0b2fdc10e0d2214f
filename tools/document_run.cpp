#include "tools/document_run.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>

#include "calc/driver/driver.h"
#include "calc/driver/history_source.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "input/native_file_norms.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "model/version.h"
#include "norms/norm_store.h"
#include "results/dump.h"
#include "summary.h"
#include "xml/document.h"
#include "xml/import.h"

namespace fs = std::filesystem;

namespace tolvane::tool {

const std::string kVersie = std::string("Tolvane ") + TOLVANE_VERSIE;

void ToonNieuweMeldingen(std::size_t& vanaf) {
    const TMeldingen* lijst = Meldingenlijst();
    // Outside a batch the message routine has shown them on the terminal itself.
    if (lijst && Verwerkingsmodus() == modus_interactief) vanaf = lijst->size();
    for (; lijst && vanaf < lijst->size(); ++vanaf) std::fprintf(stderr, "%s\n", (*lijst)[vanaf].c_str());
}

void Meld(const std::string& tekst) { MeldingMetLijst(Meldingenlijst(), tekst); }

TProgramma ProgrammaVanBestand(const std::string& bestand, std::optional<TProgramma> gevraagd) {
    return KiesProgramma(FamilieVanBestand(bestand), gevraagd);
}

std::string BestandNaam(const std::string& bestand, const std::string& planNaam) {
    const std::string map = fs::path(bestand).parent_path().string();
    return (map.empty() ? "" : map + "/") + planNaam + ".tvn";
}

TPlanLijst LeesPlannen(const std::string& bestand, TNormen& normen, TProgramma programma, TRapportage* keuze) {
    TPlanLijst plannen;
    const bool tvn = KleineLetters(bestand).ends_with(".tvn");
    if (tvn) {
        const TRelease release = programma == prog_qf ? qf_navigator : programma == prog_zuz ? zuz_melkvee : vum_extern;
        LeesInvoerBestand(bestand, plannen, normen, release, programma);
        if (keuze) keuze->SetRapportKeuzeNr(rapport_compleet);
        return plannen;
    }
    TRapportage rapportage;
    TMeldingen meldingen;
    xml::Document doc;
    doc.LaadBestand(bestand);
    UitlezenXML(true, plannen, doc, &normen, &rapportage, &meldingen);
    if (keuze) *keuze = rapportage;
    for (const std::string& m : meldingen) Meld(m);
    for (const auto& plan : plannen) plan->Invoer.Bestand_Naam = BestandNaam(bestand, plan->PlanNaam);
    return plannen;
}

TInvoerPlannen::TInvoerPlannen(const std::string& bestand, TNormen& normen, TProgramma programma)
    : bestand_(bestand), programma_(programma) {
    if (programma != prog_qf && !KleineLetters(bestand).ends_with(".tvn")) {
        // Whatever this way does not read is read whole, which tells what is wrong.
        std::error_code fout;
        const std::uintmax_t grootte = fs::file_size(bestand, fout);
        std::ifstream f(bestand, std::ios::binary);
        if (!fout && f && grootte <= xml::kMaxDocumentGrootte) {
            std::string bytes(static_cast<std::size_t>(grootte), '\0');
            if (f.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
                if (auto tekst = xml::AlsUtf8Tekst(std::move(bytes))) {
                    auto stroom = std::make_unique<TPlanStroom>();
                    if (stroom->Open(std::move(*tekst), &normen, kBewaardePlannen)) {
                        stroom_ = std::move(stroom);
                        return;
                    }
                }
        }
    }
    lijst_ = LeesPlannen(bestand, normen, programma, &keuze_);
}

std::unique_ptr<TPlan> TInvoerPlannen::Neem(std::size_t i) {
    if (!stroom_) return std::move(lijst_[i]);
    std::unique_ptr<TPlan> plan = stroom_->Neem(i);
    plan->Invoer.Bestand_Naam = BestandNaam(bestand_, plan->PlanNaam);
    return plan;
}

const TPlan* TInvoerPlannen::HistoriePlan(std::int32_t jaar) const {
    if (stroom_) return stroom_->HistoriePlan(jaar);
    for (const auto& plan : lijst_)
        if (plan && plan->Invoer.HistorieNr == jaar) return plan.get();
    return nullptr;
}

bool RekenJaar(TSchermInvoer& scherm, TRekenInvoer& invoer, TRekenUitvoer& uitvoer, TReken& reken, TNormen& normen,
               bool& omgezet) {
    omgezet = false;
    try {
        VulRekenObject(scherm, invoer, normen);
        omgezet = true;
        if (!ControleerInvoer(scherm, invoer, normen, Meldingenlijst())) return false;
        TMeldingen meldingen;
        try {
            reken.BerekenUitvoer(invoer, uitvoer, normen, &meldingen);
        } catch (...) {
            for (const std::string& m : meldingen) Meld(m);
            throw;
        }
        for (const std::string& m : meldingen) Meld(m);
        // A manure check stops after the manure calculation by design; the verdict says why.
        if (!uitvoer.UitvoerCompleet && scherm.IsMestCheck)
            Meld("Mestcheck: alleen de mestberekening is doorgerekend, niet de hele kringloop; daarom niet compleet");
    } catch (const std::exception& e) {
        Meld(e.what());
    }
    return uitvoer.UitvoerCompleet;
}

std::unique_ptr<TSchermInvoer> HistorieInvoer(int jaar, const TSchermInvoer& scherm, const TInvoerPlannen& plannen,
                                              const std::string& bestand, TNormen& normen, TProgramma programma,
                                              std::string* bron) {
    if (const TPlan* plan = plannen.HistoriePlan(jaar)) {
        auto invoer = std::make_unique<TSchermInvoer>(
            HistoriePlanVanJaar(std::span<const TPlan* const>(&plan, 1), scherm.Jaartal, jaar, bestand).Invoer);
        invoer->Bestand_Naam = BestandNaam(bestand, plan->PlanNaam);
        if (bron) *bron = bestand;
        return invoer;
    }
    const std::string& naam = jaar == 1 ? scherm.FileHistorie1 : scherm.FileHistorie2;
    if (naam.empty()) return nullptr;
    // A name from a document never becomes a path of its own.
    std::string kaal = naam.substr(naam.find_last_of("/\\") == std::string::npos ? 0 : naam.find_last_of("/\\") + 1);
    const fs::path pad = fs::path(bestand).parent_path() / kaal;
    if (kaal.empty() || !fs::is_regular_file(pad))
        throw EFout("Bestand " + naam + "\nDit historie-bestand staat niet naast " + bestand);
    if (bron) *bron = pad.string();
    TPlanLijst historie = LeesPlannen(pad.string(), normen, programma);
    // The plan of the year asked for: a document that holds its own history years is named
    // as the history file of the plan saved from it.
    return std::make_unique<TSchermInvoer>(HistoriePlanVanJaar(historie, scherm.Jaartal, jaar, pad.string()).Invoer);
}

const THistorie& GeenHistorie() {
    static const THistorie geen;
    return geen;
}

void THistorieJaren::Reken(const TSchermInvoer& scherm, const TInvoerPlannen& plannen, const std::string& bestand,
                           TReken& reken, TNormen& normen, std::size_t& getoond, bool toon) {
    auto eigen = [this]() -> THistorie& {
        if (!Historie) Historie = std::make_unique<THistorie>();
        return *Historie;
    };
    for (int jaar = 1; jaar <= 2; ++jaar) {
        std::string bron;
        try {
            if (auto h = HistorieInvoer(jaar, scherm, plannen, bestand, normen, plannen.Programma(), &bron)) {
                Meld("BEDRIJF " + IntNaarTekst(h->Jaartal));
                TMeldingen meldingen;
                const bool gelukt = eigen().BerekenHistorie(jaar, *h, reken, normen, &meldingen, bron);
                for (const std::string& m : meldingen) Meld(m);
                if (!gelukt && meldingen.empty())
                    Meld(bron + ": historie jaar " + IntNaarTekst(jaar) + ": geen geldig kringloopbestand");
                Mislukt = Mislukt || !gelukt;
                ToonNieuweMeldingen(getoond);
                if (!toon) continue;
                std::printf("  historie %d (%d): %s\n", jaar, h->Jaartal, gelukt ? "compleet" : "niet compleet");
                if (gelukt)
                    Kopcijfers(jaar == 1 ? *Historie->FRekenInvoer1 : *Historie->FRekenInvoer2,
                               jaar == 1 ? *Historie->FRekenUitvoer1 : *Historie->FRekenUitvoer2);
            }
        } catch (const std::exception& e) {
            eigen().InitHistorie(jaar);
            Mislukt = true;
            // The message names where the year came from, once.
            const std::string waarom = e.what();
            const bool genoemd = bron.empty() || waarom.find(bron) != std::string::npos;
            Meld("Historie" + IntNaarTekst(jaar) + " - " + (genoemd ? std::string() : bron + ": ") + waarom);
        }
    }
}

void RekenSignalen(const TSchermInvoer& scherm, const TRekenInvoer& invoer, TRekenUitvoer& uitvoer,
                   TNormen& normen, const THistorie* historie, bool screenen, TSignaleringen& signInv,
                   TSignaleringen& signRes, TScreeningLijst& screening, TDumpTeksten* dumpTeksten) {
    try {
        TMeldingen meldingen;
        CheckSignaleringen(sign_inv, signInv, signRes, scherm, invoer, uitvoer, normen, historie, &meldingen);
        CheckSignaleringen(sign_res, signInv, signRes, scherm, invoer, uitvoer, normen, historie, &meldingen);
        for (const std::string& m : meldingen) Meld(m);
        if (screenen) VulScreening(screening, scherm, invoer, uitvoer, normen, kVersie, Meldingenlijst(), dumpTeksten);
    } catch (const std::exception& e) {
        Meld(e.what());
    }
}

bool RekenNavigator(const TPlanLijst& plannen, TNavigator& nav, TReken& reken, TNormen& normen,
                    TSignaleringen& signInv, TSignaleringen& signRes) {
    const TPlan* act = nullptr;
    const TPlan* prog = nullptr;
    for (const auto& plan : plannen) (plan->Invoer.IsJaarPrognose ? prog : act) = plan.get();
    try {
        if (act) nav.SetSchermInvoerAct(act->Invoer);
        if (prog) nav.SetSchermInvoerProg(prog->Invoer);
        return nav.BerekenNavigator(reken, normen, *Meldingenlijst(), signInv, signRes);
    } catch (const std::exception& e) {
        Meld(e.what());
    }
    return false;
}

TRapportGegevens RapportGegevens(TObjRapport& rapport, const TRapportage& keuze, const TSchermInvoer& scherm,
                                 const TRekenInvoer& invoer, const TRekenUitvoer& uitvoer, const TNormen& normen,
                                 const THistorie* historie, const TSignaleringen& signInv,
                                 const TSignaleringen& signRes, const TScreeningLijst& screening) {
    rapport.InitLogosExe(invoer.Programma, invoer.Release, Meldingenlijst());
    if (invoer.isVum_Kringlopen()) {
        // The figures of either report the choice may ask for.
        TRapportage figuren = keuze;
        if (keuze.AlleRapporten()) figuren.SetRapportKeuzeNr(rapport_compleet);
        rapport.InitFiguren(figuren, uitvoer, Meldingenlijst());
    }
    TRapportGegevens g;
    g.IsPDF = true;
    g.ProgOmschr = "versie " + std::string(NaamVan(invoer.Release));
    g.VersieNr = TOLVANE_VERSIE;
    g.SchermInvoer = &scherm;
    g.RekenInvoer = &invoer;
    g.RekenUitvoer = &uitvoer;
    g.Normen = &normen;
    g.Historie = historie;
    g.ListMsg = Meldingenlijst();
    g.SignInv = signInv;
    g.SignRes = signRes;
    g.Screen = screening;
    g.nPagVoer0 = TRapportage::AantalPaginasVoer(invoer.RapportVoerLijsten(), 0);
    return g;
}

TRapportGegevens NavigatorRapportGegevens(TObjRapport& rapport, const TRapportage& keuze, const TNavigator& nav,
                                          const TNormen& normen, const TSignaleringen& signInv,
                                          const TSignaleringen& signRes) {
    static const TScreeningLijst geenScreening;
    TRapportGegevens g = RapportGegevens(rapport, keuze, nav.FSchermInvoerProg, *nav.FRekenInvoerProg,
                                         *nav.FRekenUitvoerProg, normen, nullptr, signInv, signRes, geenScreening);
    g.SchermInvoerAct = &nav.FSchermInvoerAct;
    g.RekenInvoerAct = nav.FRekenInvoerAct.get();
    g.RekenUitvoerAct = nav.FRekenUitvoerAct.get();
    return g;
}

}  // namespace tolvane::tool
