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
#include "sheets/frames/navigator_charts.h"
#include "xml/import.h"

namespace tolvane {

TFrameBron TBerekendPlan::Bron(const TNormen& normen) const {
    TFrameBron b{*uitvoer, *invoer};
    b.historie = &historie;
    b.normen = &normen;
    b.jaar = scherm.Jaartal;
    b.programma = invoer->Programma;
    b.release = invoer->Release;
    return b;
}

TPlanLijst LeesDocumentPlannen(const std::string& bestand, TNormen& normen, TRelease release, TProgramma programma) {
    TPlanLijst plannen;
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

std::unique_ptr<TBerekendPlan> BerekenDocument(const std::string& bestand, TNormen& normen) {
    const TPlanLijst plannen = LeesDocumentPlannen(bestand, normen, vum_extern, prog_vum);
    const TPlan* actueel = nullptr;
    for (const auto& p : plannen)
        if (p->Invoer.HistorieNr == 0) {
            actueel = p.get();
            break;
        }
    if (!actueel) throw EFout(bestand + ": geen actueel plan");
    auto r = std::make_unique<TBerekendPlan>();
    if (actueel->Invoer.XML_Type == xml_qf) {
        // A navigator document's sets are calculated together; the window shows the actual set.
        std::unique_ptr<TNavigator> nav = BerekenNavigatorDocument(bestand, normen);
        r->planNaam = actueel->PlanNaam;
        r->scherm = nav->FSchermInvoerAct;
        r->invoer = std::move(nav->FRekenInvoerAct);
        r->uitvoer = std::move(nav->FRekenUitvoerAct);
        return r;
    }
    TReken reken;
    // The history years first: each conversion leaves its own regional records in the store.
    for (const auto& p : plannen) {
        const int nr = p->Invoer.HistorieNr;
        if (nr == 1 || nr == 2) {
            TMeldingen meldingen;
            r->historie.BerekenHistorie(nr, p->Invoer, reken, normen, &meldingen);
        }
    }
    r->planNaam = actueel->PlanNaam;
    r->scherm = actueel->Invoer;
    // A ZUZ document is calculated by the ZUZ program, as every door calculates it.
    if (!KleineLetters(bestand).ends_with(".tvn") && actueel->Invoer.XML_Type == xml_zuz)
        ZetProgramma(r->scherm, prog_zuz);
    VulRekenObject(r->scherm, *r->invoer, normen);
    const std::string bevindingen = BevindingenInvoer(r->scherm, *r->invoer, normen);
    if (!bevindingen.empty()) throw EFout(bestand + ": " + bevindingen);
    TMeldingen meldingen;
    reken.BerekenUitvoer(*r->invoer, *r->uitvoer, normen, &meldingen);
    return r;
}

}  // namespace tolvane
