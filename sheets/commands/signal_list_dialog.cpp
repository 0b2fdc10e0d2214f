/*
 * Keeps the signal list and the screening list behind two window buttons: rows, ticks, filters,
 * counts and colours, with showing them left to callbacks. Fresh signals come in through
 * UitvoerenSignalering, regain their ticks from the keys remembered in ok_, are counted for the
 * button and then copied into filtered rows. A user's tick runs the other way, from row to ok_ to
 * the signal's CheckOk and so to the counts. Screening values are taken from a complete
 * calculation and decide which of the window's screening controls are visible. Rows are copies, so
 * a changed list shows up only after its rows are rebuilt.
 */
#include "sheets/commands/signal_list_dialog.h"

#include <algorithm>
#include <memory>

#include "model/calc_output.h"
#include "model/messages.h"
#include "model/process_state.h"
#include "sheets/commands/exports.h"
#include "sheets/commands/norm_services.h"
#include "sheets/window/main_window.h"

namespace tolvane {

const char* const TFrmSignalTonen::Toelichting =
    "Het signaleringsnummer is opgebouwd uit 5 cijfers:\n"
    "1e cijfer: 1 = signalering op de invoer, 2 = signalering op resulaten\n"
    "2e cijfer: nummer van de categorie binnen invoer/resultaat signalering\n"
    "3e cijfer: nummer van het onderwerp binnen een categorie\n"
    "4e cijfer: nummer van de soort binnen het onderwerp\n"
    "5e cijfer: nummer van het kengetal binnen de soort";

const char* const TFrmScreeningTonen::Toelichting =
    "Een screeningswaarde is een waarde berekend op basis van de VUM-uitkomsten.\n"
    "Na het doorrekenen van een bedrijf heeft de VUM een screening op onrealistische waarden uitgevoerd.\n"
    "Indien de waarde een onrealistische uitkomst heeft, is de screeningswaarde in deze lijst opgenomen.";

// The identity under which a tick is remembered. Waarde is part of it, so a signal whose value
// changes after a recalculation counts as unchecked again; Kenmerk and Actie are left out and may
// change without losing the tick.
std::string SignaalSleutel(const TSignalering& s) {
    return s.Sign_num + '\t' + s.Sign_cod + '\t' + s.Categorie + '\t' + s.Onderwerp + '\t' + s.Soort + '\t' +
           s.Kengetal + '\t' + s.Waarde;
}

namespace {

// Must give the same string as SignaalSleutel for the signal the row was made from. That rests on
// Vul putting the seven key fields first and in the same order; reordering the columns there would
// make ticks unfindable.
std::string SleutelVanRij(const TFrmSignalTonen::TRij& r) {
    std::string k = r.teksten[0];
    for (std::size_t i = 1; i < 7; ++i) k += '\t' + r.teksten[i];
    return k;
}

}  // namespace

// Forgets the ticks as well as the signals. The counts and the button colour stay as they were
// until UpdateSignalering runs, which is why ResetSignalering calls that next.
void TFrmSignalTonen::InitSignalering() {
    lijsten_[0]->clear();
    lijsten_[1]->clear();
    ok_.clear();
    rijen_[0].clear();
    rijen_[1].clear();
    InitLstSignalering();
}

void TFrmSignalTonen::InitLstSignalering() {
    for (Tsigntype t : {sign_inv, sign_res}) {
        filter_[t] = 0;
        Vul(t);
    }
}

// Ticks survive a recalculation because CheckOk is derived anew from ok_. Keys without a matching
// signal are kept, so a signal that disappears and later returns unchanged is ticked again.
void TFrmSignalTonen::UpdateSignalering(Tsigntype type) {
    for (TSignalering& s : *lijsten_[type])
        s.CheckOk = std::find(ok_.begin(), ok_.end(), SignaalSleutel(s)) != ok_.end();
    TelEnKleur();
    Vul(type);
}

// Counts both lists whichever one changed, since the button shows their sum. With 5 input signals
// of which 2 are ticked, the captions say 5, 3 and 2 items.
void TFrmSignalTonen::TelEnKleur() {
    std::array<int, 2> open{}, getikt{};
    for (Tsigntype t : {sign_inv, sign_res}) {
        const TSignaleringen& l = *lijsten_[t];
        open[t] = static_cast<int>(std::count_if(l.begin(), l.end(), [](const TSignalering& s) { return !s.CheckOk; }));
        getikt[t] = std::max(0, static_cast<int>(l.size()) - open[t]);
        const std::string alle = std::to_string(open[t] + getikt[t]);
        items_[t] = {"Toon alle signaleringen (" + alle + " items)",
                     "Toon alle ongecontroleerde signaleringen (" + std::to_string(open[t]) + " items)",
                     "Toon alle gecontroleerde signaleringen (" + std::to_string(getikt[t]) + " items)"};
    }
    ongecontroleerd_ = open[0] + open[1];
    // One open signal in either list is enough for yellow; kleur_geld needs at least one signal
    // and all of them ticked; with no signals the button takes the window colour.
    FBtnColor = ongecontroleerd_ > 0 ? kleur_geel : getikt[0] + getikt[1] > 0 ? kleur_geld : kleur_venster;
    if (KleurSignalering) KleurSignalering(ongecontroleerd_, FBtnColor);
}

void TFrmSignalTonen::Vul(Tsigntype type) {
    std::vector<TRij>& rijen = rijen_[type];
    rijen.clear();
    for (const TSignalering& s : *lijsten_[type]) {
        // Filter 1 keeps the unchecked signals, 2 the checked ones, and 0 lets all through.
        if ((filter_[type] == 1 && s.CheckOk) || (filter_[type] == 2 && !s.CheckOk)) continue;
        rijen.push_back({s.CheckOk,
                         {s.Sign_num, s.Sign_cod, s.Categorie, s.Onderwerp, s.Soort, s.Kengetal, s.Waarde, s.Kenmerk,
                          s.Actie}});
    }
}

void TFrmSignalTonen::RbtTonenClick(Tsigntype type, int filter) {
    filter_[type] = std::clamp(filter, 0, 2);
    Vul(type);
}

// Sets a tick from code and then follows the same path as a user's click; a row outside the
// current view is ignored.
void TFrmSignalTonen::ZetVink(Tsigntype type, int rij, bool aan) {
    std::vector<TRij>& rijen = rijen_[type];
    if (rij < 0 || rij >= static_cast<int>(rijen.size())) return;
    rijen[static_cast<std::size_t>(rij)].vink = aan;
    LstSignaleringClick(type, rij);
}

void TFrmSignalTonen::LstSignaleringClick(Tsigntype type, int geselecteerd) {
    const std::vector<TRij>& rijen = rijen_[type];
    // Only rows in view are compared with ok_, so ticks of signals hidden by the filter stay
    // untouched.
    for (const TRij& r : rijen) {
        const std::string k = SleutelVanRij(r);
        const auto waar = std::find(ok_.begin(), ok_.end(), k);
        if (r.vink && waar == ok_.end())
            ok_.push_back(k);
        else if (!r.vink && waar != ok_.end())
            ok_.erase(waar);
    }
    // Under a filter a row that no longer belongs leaves the view at once; under "all" only the
    // counts change.
    bool vullen = false;
    const int f = filter_[type];
    if (f != 0) {
        if (geselecteerd < 0 || geselecteerd >= static_cast<int>(rijen.size()))
            vullen = true;
        else {
            const bool vink = rijen[static_cast<std::size_t>(geselecteerd)].vink;
            // Under filter 1 a row just ticked gives !(false || false), so the rows are rebuilt
            // and it disappears; a row still unticked fits the filter and the view is left alone.
            // Without a valid selected row the rebuild is done anyway.
            vullen = !((f == 1 && !vink) || (f == 2 && vink));
        }
    }
    for (TSignalering& s : *lijsten_[type])
        s.CheckOk = std::find(ok_.begin(), ok_.end(), SignaalSleutel(s)) != ok_.end();
    TelEnKleur();
    // Comes last because Vul empties the rows that `rijen` refers to, and because it filters on
    // the CheckOk values renewed above.
    if (vullen) Vul(type);
}

int TFrmSignalTonen::BreedteActie(int lijstBreedte) {
    int som = 0;
    for (std::size_t i = 0; i < 9; ++i) som += KolomBreedtes[i];
    return lijstBreedte - som - 4;
}

void TFrmScreeningTonen::InitScreening(const TScreeningLijst& lijst) {
    rijen_.clear();
    for (const TScreening& s : lijst)
        rijen_.push_back({s.FScreen_oms, s.FScreen_eenh, s.FScreen_min, s.FScreen_max, s.FScreen_val, s.FScreen_res});
}

// The description column takes what the other columns leave, up to 500. If those add up to 300, a
// list 700 wide gives 396, while one 900 wide would give 596 and is held at 500.
int TFrmScreeningTonen::BreedteOmschrijving(int lijstBreedte) {
    int som = 0;
    for (std::size_t i = 1; i < KolomBreedtes.size(); ++i) som += KolomBreedtes[i];
    return std::min(500, lijstBreedte - som - 4);
}

// --- the window's lists and buttons -------------------------------------------------------------

TSignaalVensters::TSignaalVensters(THoofdvenster& venster, TExportCommandos& exports)
    : venster_(venster), exports_(exports) {
    // Set before the first count further down, so that count already reaches the button. The
    // button is looked up at each call and may be absent.
    FrmSignalTonen.KleurSignalering = [this](int aantal, TKleur kleur) {
        TControlModel& m = venster_.Model();
        if (TControl* k = m.Zoek("BtnSignalering")) {
            m.ZetKleur(*k, kleur);
            m.ZetBijschrift(*k, "Toon signaleringen (" + std::to_string(aantal) + ")");
        }
    };
    TControlModel& m = venster_.Model();
    if (m.Zoek("BtnSignalering")) m.ZetHandler("BtnSignalering", [this] { BtnSignaleringClick(); });
    if (m.Zoek("BtnScreening")) m.ZetHandler("BtnScreening", [this] { BtnScreeningClick(); });
    // A file opened at start ("-i") is in the window before these lists: its signals are counted
    // now, as every later load and calculation counts them.
    try {
        // A std::exception leaving the constructor would mean the destructor never runs, and the
        // handlers set above would keep pointing at a destroyed object; hence it is reported here
        // instead.
        UitvoerenSignalering();
    } catch (const std::exception& e) {
        ToonFout(e.what());
    }
}

// The handlers capture `this`, so they are emptied before the object goes.
TSignaalVensters::~TSignaalVensters() {
    TControlModel& m = venster_.Model();
    for (const char* n : {"BtnSignalering", "BtnScreening"})
        if (m.Zoek(n)) m.ZetHandler(n, {});
}

void TSignaalVensters::UitvoerenSignalering() {
    if (venster_.FModusInvoer != invoer_gebruiker) return;
    exports_.Signaleringen(ListObjSignInv, ListObjSignRes);
    // Each call counts both lists, so the totals are right only after the second one, when both
    // lists have their ticks back.
    FrmSignalTonen.UpdateSignalering(sign_inv);
    FrmSignalTonen.UpdateSignalering(sign_res);
}

void TSignaalVensters::ResetSignalering() {
    FrmSignalTonen.InitSignalering();
    FrmSignalTonen.UpdateSignalering(sign_inv);
    FrmSignalTonen.UpdateSignalering(sign_res);
}

// Shows the outcome of the screening in one of three states: values found (red, with the list
// button), none found (green), or not screened (all hidden). When the conditions at the top are
// not met it returns with the controls as they are.
void TSignaalVensters::UitvoerenScreening() {
    TControlModel& m = venster_.Model();
    if (venster_.FModusInvoer != invoer_gebruiker || venster_.Programma() != prog_vum || !venster_.jnOptieKring() ||
        !venster_.FSchermInvoer || m.Control("ChkScreenen").vink != TVinkStand::aan)
        return;
    ListObjScreen.clear();
    bool gescreend = false;
    const auto* reken = dynamic_cast<const TRekenDiensten*>(venster_.Reken);
    // A calculation made before the box was ticked asked for no screening: it is made again.
    if (reken && reken->Gerekend() && reken->Jaar().Compleet && !reken->Jaar().Scherm->ScreeningAan && !herberekend_) {
        // The new calculation comes back into this method. The flag stops a second recalculation
        // there, which would otherwise repeat endlessly if the new result still had ScreeningAan
        // off.
        herberekend_ = true;
        // Clears the flag on leaving the block, also when BerekenResultaat throws; a flag left set
        // would block later recalculations.
        struct THerstel {
            bool& b;
            ~THerstel() { b = false; }
        } herstel{herberekend_};
        venster_.BerekenResultaat();
        return;  // the calculation shows its screening
    }
    // A failed screening must not pass for an empty one: gescreend stays false, so green is not
    // shown although the list has no entries.
    if (reken && reken->Gerekend() && reken->Jaar().Compleet && !reken->Jaar().ScreeningMislukt) {
        ListObjScreen = reken->Jaar().Screening;
        gescreend = true;
    }
    const std::string aantal = std::to_string(ListObjScreen.size());
    const bool rood = gescreend && !ListObjScreen.empty();
    const bool groen = gescreend && ListObjScreen.empty();
    TControl& imgRood = m.Control("ImgScreenRed");
    TControl& imgGroen = m.Control("ImgScreenGre");
    TControl& stt = m.Control("SttScreening");
    TControl& knop = m.Control("BtnScreening");
    m.ZetZichtbaar(imgRood, rood);
    m.ZetHint(imgRood, "Uitslag screening protocol: " + aantal + " onrealistische waarden gevonden");
    m.ZetZichtbaar(imgGroen, groen);
    m.ZetHint(imgGroen, "Uitslag screening protocol: geen onrealistische waarden gevonden");
    m.ZetZichtbaar(stt, rood || groen);
    m.ZetHint(stt, "Screeningsprotocol: resultaten screenen op onrealistische waarden");
    m.ZetZichtbaar(knop, rood);
    m.ZetBijschrift(knop, "Toon screening (" + aantal + ")");
    FrmScreeningTonen.InitScreening(ListObjScreen);
}

void TSignaalVensters::BtnSignaleringClick() {
    try {
        // Calculates first so that the list matches the current input. A failure is shown as a
        // warning and the signals are still gathered and listed.
        venster_.BerekenResultaat();
    } catch (const std::exception& e) {
        ToonMelding(e.what(), mtWarning, mbOK);
    }
    UitvoerenSignalering();
    // Puts both filters back to "all", so the list opens complete whatever was chosen last time;
    // the ticks remain.
    FrmSignalTonen.InitLstSignalering();
    if (ToonSignalen) ToonSignalen();
}

// Shows the values of the last screening without calculating again.
void TSignaalVensters::BtnScreeningClick() {
    FrmScreeningTonen.InitScreening(ListObjScreen);
    if (ToonScreening) ToonScreening();
}

}  // namespace tolvane
