#include "example_reports.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "calc/driver/driver.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "norms/norm_store.h"
#include "report/recording_canvas.h"
#include "report/report.h"
#include "results/navigator.h"
#include "results/screening.h"
#include "results/signals.h"
#include "xml/import.h"

namespace tolvane::test {

namespace fs = std::filesystem;

namespace {

TPlanLijst LeesDocument(const fs::path& pad, TNormen& normen, TRapportage& keuze) {
    TPlanLijst plannen;
    TMeldingen meldingen;
    xml::Document doc;
    doc.LaadBestand(pad.string());
    ZetModus(modus_bibliotheek);
    try {
        UitlezenXML(true, plannen, doc, &normen, &keuze, &meldingen);
    } catch (...) {
        ZetModus(modus_interactief);
        throw;
    }
    ZetModus(modus_interactief);
    if (plannen.empty()) throw EFout("geen plan gelezen");
    for (auto& plan : plannen) plan->Invoer.Bestand_Naam = (pad.parent_path() / (plan->PlanNaam + ".tvn")).string();
    return plannen;
}

std::string Teken(TRapportGegevens& g, const TRapportage& keuze, const std::string& titel) {
    TObjRapport rapport;
    const TRekenInvoer& invoer = *g.RekenInvoer;
    TMeldingen meldingen;
    if (invoer.isVum_Kringlopen()) rapport.InitFiguren(keuze, *g.RekenUitvoer, &meldingen);
    g.Rapportage = &keuze;
    g.ListMsg = &meldingen;
    g.ProgOmschr = "versie " + std::string(NaamVan(invoer.Release));
    g.VersieNr = "2026.05";
    g.nPagVoer0 = TRapportage::AantalPaginasVoer(invoer.RapportVoerLijsten(), 0);
    TOpnameCanvas canvas;
    TekenRapport(rapport, g, canvas, titel, 1, AantalRapportPaginas(g));
    return canvas.Opname();
}

// A farm-year calculated as the main job does, with its signals and screening, drawn once per
// report type (ZUZ: its one report).
void KringOfZuz(const fs::path& pad, bool zuz, std::vector<TVoorbeeldRapport>& uit) {
    TNormen normen;
    normen.VulNormen();
    TRapportage gelezen;
    TPlanLijst plannen = LeesDocument(pad, normen, gelezen);
    TSchermInvoer& scherm = plannen[0]->Invoer;
    if (zuz) {
        scherm.Programma = prog_zuz;
        scherm.Release = scherm.TypeBedrijfNr == 2 ? zuz_jongvee : zuz_melkvee;
        scherm.IsBestKringloop = false;
    }
    auto invoer = std::make_unique<TRekenInvoer>();
    auto uitvoer = std::make_unique<TRekenUitvoer>();
    VulRekenObject(scherm, *invoer, normen);
    const std::string bevindingen = BevindingenInvoer(scherm, *invoer, normen);
    if (!bevindingen.empty()) throw EFout(bevindingen);
    TReken reken;
    TMeldingen meldingen;
    reken.BerekenUitvoer(*invoer, *uitvoer, normen, &meldingen);
    TSignaleringen signInv, signRes;
    CheckSignaleringen(sign_inv, signInv, signRes, scherm, *invoer, *uitvoer, normen, nullptr, &meldingen);
    CheckSignaleringen(sign_res, signInv, signRes, scherm, *invoer, *uitvoer, normen, nullptr, &meldingen);
    TScreeningLijst screening;
    VulScreening(screening, scherm, *invoer, *uitvoer, normen, "Tolvane", &meldingen);
    TRapportGegevens g;
    g.SchermInvoer = &scherm;
    g.RekenInvoer = invoer.get();
    g.RekenUitvoer = uitvoer.get();
    g.Normen = &normen;
    g.SignInv = signInv;
    g.SignRes = signRes;
    g.Screen = screening;
    const std::string naam = pad.parent_path().filename().string() + "/" + pad.filename().string();
    if (!invoer->isVum_Kringlopen()) {
        uit.push_back({naam, Teken(g, gelezen, naam), {}});
        return;
    }
    for (const std::int32_t type : {rapport_verkort, rapport_compleet}) {
        TRapportage keuze;
        keuze.SetRapportKeuzeNr(type);
        const std::string rapportNaam = naam + " (" + std::string(RapportKeuzeTeksten[type]) + ")";
        uit.push_back({rapportNaam, Teken(g, keuze, rapportNaam), {}});
    }
}

// The navigator's report: its prognosis set with the actual set beside it.
void Navigator(const fs::path& pad, std::vector<TVoorbeeldRapport>& uit) {
    TNormen normen;
    normen.VulNormen();
    TRapportage keuze;
    TPlanLijst plannen = LeesDocument(pad, normen, keuze);
    TNavigator nav;
    for (const auto& plan : plannen)
        plan->Invoer.IsJaarPrognose ? nav.SetSchermInvoerProg(plan->Invoer) : nav.SetSchermInvoerAct(plan->Invoer);
    TReken reken;
    TMeldingen meldingen;
    TSignaleringen signInv, signRes;
    if (!nav.BerekenNavigator(reken, normen, meldingen, signInv, signRes)) throw EFout("niet compleet");
    TRapportGegevens g;
    g.SchermInvoer = &nav.FSchermInvoerProg;
    g.RekenInvoer = nav.FRekenInvoerProg.get();
    g.RekenUitvoer = nav.FRekenUitvoerProg.get();
    g.SchermInvoerAct = &nav.FSchermInvoerAct;
    g.RekenInvoerAct = nav.FRekenInvoerAct.get();
    g.RekenUitvoerAct = nav.FRekenUitvoerAct.get();
    g.Normen = &normen;
    g.SignInv = signInv;
    g.SignRes = signRes;
    const std::string naam = "navigator/" + pad.filename().string();
    uit.push_back({naam, Teken(g, keuze, naam), {}});
}

std::vector<fs::path> Documenten(const fs::path& map) {
    std::vector<fs::path> paden;
    for (const auto& e : fs::directory_iterator(map))
        if (e.path().extension() == ".xml") paden.push_back(e.path());
    std::sort(paden.begin(), paden.end());
    return paden;
}

}  // namespace

const std::vector<TVoorbeeldRapport>& VoorbeeldRapporten() {
    static const std::vector<TVoorbeeldRapport> rapporten = [] {
        ZetDecimaalteken('.');
        std::vector<TVoorbeeldRapport> uit;
        const fs::path voorbeelden(TOLVANE_EXAMPLES);
        auto elk = [&](const fs::path& map, auto teken) {
            for (const fs::path& pad : Documenten(map)) try {
                    teken(pad);
                } catch (const std::exception& e) {
                    uit.push_back({pad.filename().string(), {}, e.what()});
                }
        };
        elk(voorbeelden, [&](const fs::path& p) { KringOfZuz(p, false, uit); });
        elk(voorbeelden / "zuz", [&](const fs::path& p) { KringOfZuz(p, true, uit); });
        elk(voorbeelden / "navigator", [&](const fs::path& p) { Navigator(p, uit); });
        return uit;
    }();
    return rapporten;
}

}  // namespace tolvane::test
