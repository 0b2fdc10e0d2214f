/*
 * Turns an input document into one calculated plan that the result frames can be written from. The
 * document is read into a list of plans, and the program it belongs to decides the route: a
 * navigator document has its sets calculated together, any other has its first current plan run
 * with its history years. Either way the input and output objects are moved into a TBerekendPlan,
 * whose Bron then hands them to the frame writers.
 */
#include "sheets/frames/result_run.h"

#include "calc/driver/driver.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "input/native_file_norms.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "results/navigator.h"
#include "run/farm_year_run.h"
#include "input/edition_scope.h"
#include "sheets/frames/navigator_charts.h"
#include "xml/import.h"

namespace tolvane {

// The history and the norms go along as plain pointers, so this plan and `normen` must outlive the
// returned source.
TFrameBron TBerekendPlan::Bron(const TNormen& normen) const {
    TFrameBron b{*uitvoer, *invoer};
    b.historie = historie.get();
    b.normen = &normen;
    b.jaar = scherm.Jaartal;
    b.programma = invoer->Programma;
    b.release = invoer->Release;
    return b;
}

TPlanLijst LeesDocumentPlannen(const std::string& bestand, TNormen& normen, TRelease release, TProgramma programma) {
    TPlanLijst plannen;
    // The name is lowered first, so ".TVN" counts as native too. `release` and `programma` matter
    // only in this branch; the XML branch does not use them.
    if (KleineLetters(bestand).ends_with(".tvn")) {
        LeesInvoerBestand(bestand, plannen, normen, release, programma);
    } else {
        TRapportage keuze;
        TMeldingen meldingen;
        xml::Document doc;
        doc.LaadBestand(bestand);
        UitlezenXML(true, plannen, doc, &normen, &keuze, &meldingen);
    }
    return plannen;
}

std::unique_ptr<TBerekendPlan> BerekenDocument(const std::string& bestand, TNormen& normen,
                                               std::optional<TRelease> editie) {
    TMeldingen meldingen;
    const std::optional<TProgramma> gevraagd =
        editie ? std::optional<TProgramma>(ProgrammaVanEditie(*editie)) : std::nullopt;
    TInvoerPlannen plannen(bestand, normen, ProgrammaVanBestand(bestand, gevraagd, normen, editie), &meldingen);
    auto r = std::make_unique<TBerekendPlan>();
    TReken reken;
    TRunInstelling instelling;
    instelling.Editie = editie;
    instelling.Meldingen = &meldingen;
    // Reading and calculating write to the same message list, and the capture is by reference, so
    // the text holds whatever has been gathered by the time of the throw.
    const auto waarom = [&](const std::string& kop) {
        std::string tekst = bestand + ": " + kop;
        for (const std::string& m : meldingen) tekst += "\n" + m;
        return tekst;
    };
    if (plannen.Programma() == prog_qf) {
        // A navigator document's sets are calculated together; the window shows the actual set.
        TNavigatorRun nav;
        RekenNavigatorRun(plannen.Lijst(), reken, normen, instelling, nav);
        for (const auto& p : plannen.Lijst())
            if (!p->Invoer.IsJaarPrognose) r->planNaam = p->PlanNaam;
        r->scherm = nav.Nav.FSchermInvoerAct;
        r->invoer = std::move(nav.Nav.FRekenInvoerAct);
        r->uitvoer = std::move(nav.Nav.FRekenUitvoerAct);
        return r;
    }
    for (std::size_t i = 0; i < plannen.Aantal(); ++i) {
        // A number other than 0 marks a history year; those are not run as plans of their own but
        // reach the calculation through HistorieVan.
        if (plannen.HistorieNr(i) != 0) continue;
        std::unique_ptr<TPlan> plan = plannen.Neem(i);
        instelling.Kop = plan->PlanNaam;
        TBedrijfsjaar jaar;
        // The run gets its own copy of the input, because `plan` is still needed for the history
        // lookup in the same call and for the name afterwards.
        RekenBedrijfsjaar(std::make_unique<TSchermInvoer>(plan->Invoer), plannen.HistorieVan(plan->Invoer, normen),
                          reken, normen, instelling, jaar);
        // A plan that was not converted is always refused; one that was converted but is
        // incomplete still passes when it is a manure check.
        if (!jaar.Omgezet || (!jaar.Compleet && !jaar.Scherm->IsMestCheck)) throw EFout(waarom("niet compleet"));
        r->planNaam = plan->PlanNaam;
        r->scherm = *jaar.Scherm;
        r->invoer = std::move(jaar.Invoer);
        r->uitvoer = std::move(jaar.Uitvoer);
        // Without a history from the run, the empty one made with the plan stays, so the pointer
        // handed out by Bron is not null.
        if (jaar.Historie) r->historie = std::move(jaar.Historie);
        r->historieMislukt = jaar.HistorieMislukt;
        return r;
    }
    throw EFout(bestand + ": geen actueel plan");
}

}  // namespace tolvane
