// The energy group of the housing-and-energy sheet (sources present, norm or registered use,
// own production with its return delivery, the sources that heat the parlours' water) and the
// milking parlours (the two types' shares, the inputs of each milking system and the default
// number of milking units).
#include <algorithm>
#include <cctype>
#include <string>

#include "model/encoding.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// Keeps the energy and milking-parlour controls in step with each other. Each rule reads ticks,
// radios and texts from the control model, sets what may be seen, used or filled in, and then has
// the window recompute or check the sheet. For an energy carrier the path runs from ChkEneClick
// through RbtEneClick to EnergieChange; for a parlour it runs from CbxMelksysteemChange through
// ZichtbaarMelksysteem to VulMelkstalStandaard. A rule that sets a value itself calls the rule of
// that control afterwards, mostly only when the text changed, which ends the chains. Visibility is
// set broadly first and narrowed per milking system after that.
std::string Groot(std::string t) {
    // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
    // char can give for bytes outside ASCII.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return t;
}

bool Aangevinkt(const TControlModel& m, std::string_view naam) {
    // A control that does not exist counts as not ticked, so callers need no null check of their
    // own.
    const TControl* c = m.Zoek(naam);
    return c && c->vink == TVinkStand::aan;
}

// A spin edit set from the program; true when its text changed.
bool ZetSpin(TControlModel& m, std::string_view naam, double waarde) {
    TControl* c = m.Zoek(naam);
    if (!c) return false;
    // A copy, because the text is replaced in place. Callers run a follow-up rule on the result,
    // so a value that is written as the same text starts nothing.
    const std::string was = c->tekst;
    m.ZetSpinWaarde(*c, waarde);
    return c->tekst != was;
}

void Kies(TControlModel& m, std::string_view naam, const char* item) {
    TControl* c = m.Zoek(naam);
    if (!c) return;
    // The item must match exactly. Without a match the present choice stays; with duplicates the
    // last one is chosen.
    for (std::size_t i = 0; i < c->items.size(); ++i)
        if (c->items[i] == item) m.ZetIndex(*c, static_cast<int>(i));
}

// Electricity, gas and diesel are registered once present; propane and fuel oil keep the norm.
bool RegisBijAanwezig(const std::string& drager) { return drager == "Elek" || drager == "Gas" || drager == "Dies"; }

}  // namespace

// --- Energy ------------------------------------------------------------------------------------

void TSheetRegels::CbxEnergieBronChange() {
    // The sources of both parlours are joined into one text to search, but the second counts only
    // while that parlour is ticked.
    std::string t = KleineLettersAscii(m_.Control("CbxEnergieBron1").tekst);
    if (Aangevinkt(m_, "ChkStal2")) t += KleineLettersAscii(m_.Control("CbxEnergieBron2").tekst);
    auto bevat = [&t](const char* s) { return t.find(s) != std::string::npos; };
    // A carrier that heats the water cannot be unticked by hand, and neither can electricity or
    // gas while the farm produces it. Propane and fuel oil depend on the heating alone.
    Aan("ChkEneElek", !bevat("ele") && Aangevinkt(m_, "RbtEleProdNee"));
    Aan("ChkEneGas", !bevat("aard") && Aangevinkt(m_, "RbtGasProdNee"));
    Aan("ChkEneProp", !bevat("prop"));
    Aan("ChkEneOlie", !bevat("olie"));
    // The last source the water heating names is the one ticked here.
    const char* laatste = nullptr;
    // The order of this list decides, not the order in the text: with "ele" for one parlour and
    // "olie" for the other, the result is Olie.
    for (auto [woord, drager] : {std::pair{"ele", "Elek"}, {"aard", "Gas"}, {"prop", "Prop"}, {"olie", "Olie"}})
        if (bevat(woord)) laatste = drager;
    // With no source recognised only the enabling has changed; the ticks stay as they were.
    if (!laatste) return;
    m_.ZetVink(m_.Control(std::string("ChkEne") + laatste), TVinkStand::aan);
    ChkEneClick(laatste);
}

// Callers pass true only for a carrier that is both present and registered. Diesel has the
// contract work litres on top of its own amounts.
void TSheetRegels::ToonRegistratie(const std::string& drager, bool toon) {
    // The registered amounts stand in the panel in the design; the window shows them with it,
    // so no amount is typed that the read-back leaves out (it reads them for a carrier present
    // and registered only).
    Zichtbaar("PnlEne" + drager + "2", toon);
    for (const char* deel : {"T", "O"}) Zichtbaar("SpeEne" + drager + deel, toon);
    Zichtbaar("EdtEne" + drager + "B", toon);
    if (drager == "Dies")
        for (const char* n : {"SpeEneLwLtrT", "SpeEneLwLtrO", "EdtEneLwLtrB"}) Zichtbaar(n, toon);
}

// Shows the carrier's panels and, when the norm was chosen, moves it to its default method. This
// also runs on unticking; the amounts then stay hidden because RbtEneClick looks at the tick
// again.
void TSheetRegels::ChkEneClick(const std::string& drager) {
    const bool aanwezig = Aangevinkt(m_, "ChkEne" + drager);
    Zichtbaar("PnlEne" + drager + "1", aanwezig);
    ToonRegistratie(drager, aanwezig && Aangevinkt(m_, "RbtEne" + drager + "Spec"));
    // Registered use is already chosen, so the amounts typed must survive. Going on would reach
    // RbtEneClick, which sets them to zero.
    if (Aangevinkt(m_, "RbtEne" + drager + "Spec")) return;
    m_.KiesRadio(m_.Control("RbtEne" + drager + (RegisBijAanwezig(drager) ? "Spec" : "Norm")));
    RbtEneClick(drager);
}

// Either choice of method starts from empty amounts: total and other use go to 0, for diesel the
// contract work too.
void TSheetRegels::RbtEneClick(const std::string& drager) {
    TControlModel::TBundel bundel(m_);
    const bool regis = Aangevinkt(m_, "RbtEne" + drager + "Spec");
    ToonRegistratie(drager, Aangevinkt(m_, "ChkEne" + drager) && regis);
    bool gewijzigd = ZetSpin(m_, "SpeEne" + drager + "T", 0);
    // The |= makes each ZetSpin run; a short-circuiting || would skip the later fields once one
    // had changed.
    gewijzigd |= ZetSpin(m_, "SpeEne" + drager + "O", 0);
    if (drager == "Dies") {
        Zichtbaar("SttLoonwerk", regis);
        Zichtbaar("RbtLoonwerkLx", false);
        Zichtbaar("RbtLoonwerkEx", false);
        // The litres choice is made from here because both radios are hidden; RbtLoonwerkClick
        // then enables the fields that go with it.
        if (TControl* lx = Z("RbtLoonwerkLx")) m_.KiesRadio(*lx);
        RbtLoonwerkClick();
        for (const char* n : {"SpeEneLwLtrT", "SpeEneLwLtrO", "SpeEneLwEurTx", "SpeEneLwEurOx"}) gewijzigd |= ZetSpin(m_, n, 0);
    }
    // One recomputation after all fields are reset, and none when they were zero already.
    if (gewijzigd) EnergieChange();
}

void TSheetRegels::RbtLoonwerkClick() {
    // Contract work is entered in litres; the entry in euros stays off.
    Aan("SpeEneLwLtrT", true);
    Aan("SpeEneLwLtrO", true);
    Aan("SpeEneLwEurTx", false);
    Aan("SpeEneLwEurOx", false);
    v_.SetColorSpeDisable();
}

// The window's rule of the same name does the recomputing; this one adds the check of the sheet.
// HerberekenBladen calls the window's rule directly and so skips this check.
void TSheetRegels::EnergieChange() {
    v_.EnergieChange();
    v_.ControleerSheet(11, false);
}

// Own production implies that electricity is present, so Ja ticks the carrier and locks it. Nee
// clears the production, puts the fourth origin share at 100 and lets the heating sources decide
// whether the tick is free again.
void TSheetRegels::RbtEleProdClick() {
    TControlModel::TBundel bundel(m_);
    const bool ja = Aangevinkt(m_, "RbtEleProdJa");
    Zichtbaar("PnlEleProd", ja);
    if (!ja) {
        if (ZetSpin(m_, "SpeEneEleProd", 0)) SpeEneProdChange(false);
        if (ZetSpin(m_, "SpeEleHerkomst4", 100)) SpeElecHerkomstChange("SpeEleHerkomst4");
        CbxEnergieBronChange();
    } else {
        Aan("ChkEneElek", false);
        // The tick has to be set before ChkEneClick, which reads it to show the panels.
        m_.ZetVink(m_.Control("ChkEneElek"), TVinkStand::aan);
        ChkEneClick("Elek");
    }
    v_.ControleerSheet(11, false);
}

// Works as RbtEleProdClick does, but gas has no origin shares to put back.
void TSheetRegels::RbtGasProdClick() {
    TControlModel::TBundel bundel(m_);
    const bool ja = Aangevinkt(m_, "RbtGasProdJa");
    Zichtbaar("PnlGasProd", ja);
    if (!ja) {
        if (ZetSpin(m_, "SpeEneGasProd", 0)) SpeEneProdChange(true);
        CbxEnergieBronChange();
    } else {
        Aan("ChkEneGas", false);
        m_.ZetVink(m_.Control("ChkEneGas"), TVinkStand::aan);
        ChkEneClick("Gas");
    }
    v_.ControleerSheet(11, false);
}

void TSheetRegels::SpeEneProdChange(bool gas) {
    // What goes back to the grid is at most what the farm produced.
    const double productie = Getal(gas ? "SpeEneGasProd" : "SpeEneEleProd");
    if (TControl* terug = Z(gas ? "SpeEneGasTerug" : "SpeEneEleTerug")) {
        // The new maximum does not rely on the text being adjusted: that follows separately. With
        // 6000 returned and production lowered to 5000, the text becomes 5000; production 0 brings
        // it to 0. The hint comes last, after the limits have changed.
        m_.ZetGrenzen(*terug, terug->min, productie);
        if (TekstNaarGetal(terug->tekst) > productie) m_.ZetTekst(*terug, SpinTekst(productie, terug->decimalen));
        THoofdvenster::SetHintControl(m_, *terug);
    }
    EnergieChange();
}

void TSheetRegels::SpeElecHerkomstChange(const std::string& afzender) {
    const TControl* c = Z(afzender);
    // An empty field, as while retyping, leaves the other shares alone; the sheet is still
    // checked.
    if (c && !c->tekst.empty() && AandeelGroep) AandeelGroep(afzender);
    v_.ControleerSheet(11, false);
}

// --- Milking parlours --------------------------------------------------------------------------

void TSheetRegels::ChkStalClick() {
    TControlModel::TBundel bundel(m_);
    const bool kring = v_.FjnOptieKring;
    // Without the kring option a second parlour has only its share and its milking system; the
    // other inputs need both conditions.
    const bool aan = Aangevinkt(m_, "ChkStal2"), vol = aan && kring;
    ZichtbaarAandeelMelkstal(aan);
    Zichtbaar("CbxMelksysteem2", aan);
    for (const char* n : {"SpenMelkstellen2", "SpenAmsSystemen2", "CbxReiniging2", "CbxMelkMalen2", "CbxReinAfvoer2"})
        Zichtbaar(n, vol);
    v_.ZetZichtbaarJaNee("PnlLeidingRuim2", vol);
    // Must follow the lines that show everything for parlour 2: it hides again what does not suit
    // the chosen system, such as the milking places for an AMS.
    if (kring) CbxMelksysteemChange(2);
    for (const char* n : {"SttStal2ene", "CbxEnergieBron2"}) Zichtbaar(n, vol);
    for (const char* n : {"PnlWarmtewin2", "PnlKoelen2"}) v_.ZetZichtbaarJaNee(n, vol);
    CbxEnergieBronChange();
    Aan("SpePcMelkstal1", aan);
    // A single parlour milks all cows. The share rule then brings the second share to 0.
    if (!aan && ZetSpin(m_, "SpePcMelkstal1", 100)) SpePcMelkstalChange(1);
    v_.ControleerSheet(1, false);
    if (kring) v_.ControleerSheet(11, false);
}

void TSheetRegels::ZichtbaarAandeelMelkstal(bool tweede) {
    // The farm sheet's shares of the cows milked in each parlour: a young-stock farm milks none.
    const bool melkvee = v_.typeZUZ() == "MK";
    Zichtbaar("SpePcMelkstal1", melkvee);
    Zichtbaar("SpePcMelkstal2", melkvee && tweede);
}

void TSheetRegels::SpePcMelkstalChange(int type) {
    // The two shares complement each other; setting the other raises its rule, which then finds
    // nothing left to change.
    const int ander = type == 1 ? 2 : 1;
    // With 70 typed for parlour 1, parlour 2 becomes 30; its rule works out 70 for parlour 1,
    // finds the same text and stops.
    const double w = Getal("SpePcMelkstal" + std::to_string(type));
    if (ZetSpin(m_, "SpePcMelkstal" + std::to_string(ander), 100 - w)) SpePcMelkstalChange(ander);
    v_.ControleerSheet(1, false);
}

void TSheetRegels::CbxMelksysteemChange(int type) {
    if (!v_.FjnOptieKring) return;
    ZichtbaarMelksysteem(type);
    VulMelkstalStandaard(type);
    v_.ControleerSheet(11, false);
}

// Shows the inputs that fit one parlour's system. Both parlours are read nevertheless, because the
// explanation buttons at the end are shared and must stay while either parlour needs them.
void TSheetRegels::ZichtbaarMelksysteem(int type) {
    TControlModel::TBundel bundel(m_);
    struct TType {
        bool aan, ams, grup, doorloop;
    };
    // Element 0 is unused, so the parlour number is the index.
    TType t[3]{};
    for (int n = 1; n <= 2; ++n) {
        const std::string s = Groot(m_.Control("CbxMelksysteem" + std::to_string(n)).tekst);
        t[n] = {Aangevinkt(m_, "ChkStal" + std::to_string(n)), s.find("AMS") != std::string::npos,
                s.find("GRUP") != std::string::npos, s.find("DOORLOOP") != std::string::npos};
    }
    const TType& d = t[type];
    const std::string n = std::to_string(type);
    Zichtbaar("SpenMelkstellen" + n, d.aan && !d.ams);
    Zichtbaar("CbxMelkMalen" + n, d.aan && !d.ams);
    v_.ZetZichtbaarJaNee("PnlLeidingRuim" + n, d.aan && !d.ams && !d.grup);
    Zichtbaar("SpenAmsSystemen" + n, d.aan && d.ams);
    Zichtbaar("CbxReiniging" + n, d.aan && d.ams);
    // With a GRUP system in parlour 1 and AMS in parlour 2, both ticked, the buttons for places
    // and for AMS show and the one for wide pipes does not.
    auto ergens = [&t](bool TType::*veld) { return (t[1].aan && t[1].*veld) || (t[2].aan && t[2].*veld); };
    Zichtbaar("BtnToelDimRuim", ergens(&TType::doorloop));
    Zichtbaar("BtnToelMelkStel", ergens(&TType::grup) || ergens(&TType::doorloop));
    Zichtbaar("BtnToelMelkAMS", ergens(&TType::ams));
}

// Sets the same visibility as ChkStalClick but fills in no defaults, shares or ticks, so
// HerberekenBladen can call it without overwriting the values of a loaded plan.
void TSheetRegels::ZichtbaarMelkstallen() {
    TControlModel::TBundel bundel(m_);
    const bool kring = v_.FjnOptieKring;
    const bool aan = Aangevinkt(m_, "ChkStal2"), vol = aan && kring;
    ZichtbaarAandeelMelkstal(aan);
    Zichtbaar("CbxMelksysteem2", aan);
    for (const char* n : {"SpenMelkstellen2", "SpenAmsSystemen2", "CbxReiniging2", "CbxMelkMalen2", "CbxReinAfvoer2",
                          "SttStal2ene", "CbxEnergieBron2"})
        Zichtbaar(n, vol);
    for (const char* n : {"PnlLeidingRuim2", "PnlWarmtewin2", "PnlKoelen2"}) v_.ZetZichtbaarJaNee(n, vol);
    Aan("SpePcMelkstal1", aan);
    if (kring)
        for (int type : {1, 2}) ZichtbaarMelksysteem(type);
}

void TSheetRegels::VulMelkstalStandaard(int type) {
    // In this input mode the values present are kept; the defaults below would overwrite them.
    if (v_.FModusInvoer == invoer_systeem) return;
    const std::string n = std::to_string(type);
    const std::string systeem = Groot(m_.Control("CbxMelksysteem" + n).tekst);
    if (systeem.find("AMS") != std::string::npos) {
        Kies(m_, "CbxMelkMalen" + n, "3x daags");
        return;
    }
    // Locations are counted by the number fields filled in. With none, the multiplication at the
    // end makes the default 0 places.
    int locaties = 0;
    for (int i = 1; i <= 4; ++i)
        if (const TControl* u = Z("EdtUbnNum" + std::to_string(i)); u && !u->tekst.empty()) ++locaties;
    const extended koeienPerLocatie = VeiligDelen(Getal("SpenKoe"), locaties);
    // Cows per location in this parlour: 200 cows, 2 locations and a share of 50 give 50.
    const single c = static_cast<single>(Getal("SpePcMelkstal" + n) * koeienPerLocatie / 100);
    std::int64_t stellen = 0;
    if (systeem.find("GRUP") != std::string::npos) {
        // One unit per ten cows and at least one: 50 cows give 5 per location, so 10 for two
        // locations.
        stellen = std::max<std::int64_t>(1, Round(static_cast<extended>(c) / 10));
        if (TControl* r = Z("RbtLeidingRuimNee" + n)) m_.KiesRadio(*r);
    } else {
        const extended x = static_cast<extended>(c);
        // Halving, rounding and doubling gives an even number. For 50 cows the formula gives
        // 10.54, so 10 per location; for 5 cows it is negative and the minimum of 2 applies. A
        // text with neither AMS nor GRUP, an empty one included, also comes here.
        stellen = std::max<std::int64_t>(2, Round((0.284 * x - 2.7 - 0.000385 * x * x) / 2) * 2);
        if (TControl* r = Z("RbtLeidingRuimJa" + n)) m_.KiesRadio(*r);
    }
    ZetSpin(m_, "SpenMelkstellen" + n, static_cast<double>(stellen * locaties));
    Kies(m_, "CbxMelkMalen" + n, "2x daags");
}

}  // namespace tolvane

namespace tolvane {

// Returns true when the button belongs to this table and its text was shown. These buttons are not
// in the table that Toelichting searches, so the two methods do not answer for each other.
bool TSheetRegels::ToelichtingMelkstal(const std::string& knop) {
    static const std::pair<const char*, const char*> teksten[] = {
        {"BtnToelMelkSys",
         "Grupstal    =  Melken op de grupstal\nDoorloop  =  Visgraat, zij-aan-zij, tandemstallen, swing-over en draaimelkstallen\n"
         "AMS          =  Automatisch melksysteem"},
        {"BtnToelMelkStel", "Indien meerdere melkstallen van dit type aanwezig zijn, dan de melkstellen van alle stallen bij elkaar optellen."},
        {"BtnToelMelkAMS", "Indien meerdere melkstallen van dit type aanwezig zijn, dan de AMS-systemen van alle stallen bij elkaar optellen."},
        {"BtnToelDimRuim",
         "Ruim gedimensioneerde melkleidingen zijn melkleidingen met een diameter groter dan 55 mm.\n"
         "De diameter van de melkleidingen heeft invloed op het waterverbruik om de leidingen te reinigen."},
        {"BtnToelReinWater",
         "Dit betreft het waterverbruik t.b.v. het inwendig reinigen van de melkinstallatie en het reinigen van de melktank.\n"
         "Het waterverbruik voor extern reinigen van de melkinstallatie en het reinigen van de melkstal komt altijd in de mestput."}};
    for (auto [naam, tekst] : teksten)
        if (knop == naam) {
            ToonMelding(tekst, mtInformation, mbOK);
            return true;
        }
    return false;
}

}  // namespace tolvane
