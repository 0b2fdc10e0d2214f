// The navigator edition's two sets in the window: the actual set up to the end date and the
// prognosis for the whole year. The window shows and edits one of them; every switch stores the
// window into the set it showed before loading the other.
#include "calc/driver/driver.h"
#include "model/messages.h"
#include "model/process_state.h"
#include "results/navigator.h"
#include "run/farm_year_run.h"
#include "sheets/commands/file_commands.h"

namespace tolvane {

void TBestandCommandos::InitNavigator() {
    TControlModel& m = venster_.Model();
    const double doelen[] = {0, 0, 60, 25, 1600, 900, 1200, 720};
    for (int i = 1; i <= 8; ++i) m.ZetSpinWaarde(venster_.C("SpeDoelNavig" + std::to_string(i)), doelen[i - 1]);
    navigator_->Nav.InitNavigator("A");
    navigator_->Nav.InitNavigator("P");
    m.KiesRadio(venster_.C("RbtNavAct"));
    m.ZetTekst(venster_.C("SttNavInvoer"), "Navigator = gerealiseerde invoer");
    // A new input, a file read and a batch start with the actual set.
    venster_.FIsJaarprognose = false;
}

void TBestandCommandos::ToonNavigator(TbestType /*bestType*/, char navSit) {
    TControlModel& m = venster_.Model();
    const bool prognose = navSit == 'P';
    venster_.FIsJaarprognose = prognose;
    m.KiesRadio(venster_.C(prognose ? "RbtNavProg" : "RbtNavAct"));
    m.ZetTekst(venster_.C("SttNavInvoer"), prognose ? "Navigator = jaarprognose invoer" : "Navigator = gerealiseerde invoer");
    venster_.CbxModuleChange();
    venster_.EdtDatumChange();
    const TSchermInvoer& set = prognose ? navigator_->Nav.FSchermInvoerProg : navigator_->Nav.FSchermInvoerAct;
    if (set.IsBestNavigator) BestandNaarScherm(set);
}

void TBestandCommandos::SchermNaarSet() {
    const std::unique_ptr<TSchermInvoer> invoer = venster_.SchermNaarInvoer();
    if (venster_.Release() != qf_navigator) return;
    // Through the navigator's own setters: the navigator sheet is shared by both sets.
    if (venster_.FIsJaarprognose)
        navigator_->Nav.SetSchermInvoerProg(*invoer);
    else
        navigator_->Nav.SetSchermInvoerAct(*invoer);
}

void TBestandCommandos::RbtNavigatorClick() {
    const bool prognose = venster_.C("RbtNavProg").vink == TVinkStand::aan;
    struct TNaKeuze {
        THoofdvenster& v;
        bool prognose;
        ~TNaKeuze() { v.FIsJaarprognose = prognose; }
    } naKeuze{venster_, prognose};
    SchermNaarSet();
    ToonNavigator(best_tvn, prognose ? 'P' : 'A');
    if (venster_.Reken) venster_.Reken->UitvoerenSignalering();
}

void TBestandCommandos::BtnActToProgClick() {
    SchermNaarSet();
    if (!navigator_->Nav.FSchermInvoerAct.IsBestNavigator) return;
    navigator_->Nav.SetSchermInvoerProg(navigator_->Nav.FSchermInvoerAct);
    if (venster_.FIsJaarprognose) BestandNaarScherm(navigator_->Nav.FSchermInvoerProg);
}

void TBestandCommandos::ToelNavigatorClick() {
    ToonMelding(
        "De navigator bestaat uit een gerealiseerde situatie en een jaarprognose situatie.\n"
        "Tussen deze 2 situaties kan worden geswitched door een keuze te maken bij de vraag \"Tonen in invoerschermen\".\n"
        "Aanpassingen in het tabblad \"Navigator\" blijven voor beide situaties geldig.\n"
        "\n"
        "De knop \"Kopiëren : Gerealiseerd --> Prognose\" kan worden gebruikt om de jaarprognose invoer te vullen met de "
        "gerealiseerde invoer.\n"
        "Vervolgens kan de invoer worden aangevuld met prognose gegevens voor de rest van het jaar.\n"
        "Let op: Met deze actie wordt de prognose invoer overschreven en kan niet meer worden teruggehaald.",
        mtInformation, mbOK);
}

bool TBestandCommandos::BerekenNavigator() {
    // Both sets through the one run, as the window's edition, as every door calculates a
    // navigator document: the pair's results and the prognosis set's signals are kept.
    TPlanLijst plannen;
    for (const bool prognose : {false, true}) {
        TPlan& plan = NieuwPlan(plannen);
        plan.Invoer = prognose ? navigator_->Nav.FSchermInvoerProg : navigator_->Nav.FSchermInvoerAct;
        plan.Invoer.IsJaarPrognose = prognose;
    }
    TRunInstelling instelling;
    instelling.Editie = venster_.Release();
    instelling.Meldingen = Meldingenlijst();
    return RekenNavigatorRun(plannen, *reken_, normen_, instelling, *navigator_);
}

}  // namespace tolvane
