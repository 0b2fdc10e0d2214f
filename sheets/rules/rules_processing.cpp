// The manure-processing sheet: digestion on the farm or elsewhere with its co-substrates,
// mechanical separation of three streams with their input methods, and stripping. Which
// questions show follows the answers; an answer withdrawn sets its amounts back to 0.
#include <string>

#include "model/numbers.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// A name with no control in the model counts as unchecked, so the rules below can ask about it
// without a test of their own. Radio buttons are read the same way as check boxes.
bool Gevinkt(const TControlModel& m, std::string_view naam) {
    const TControl* c = m.Zoek(naam);
    return c && c->vink == TVinkStand::aan;
}

// The empty first entry makes streams 1 to 3 index the table directly. The words are parts of
// control names, so their spelling must match the design.
const char* const stromen[] = {"", "DmGraas", "DmStal", "Digest"};

// A number outside 1..3 gives an empty string, which the click handlers below take as the sign to
// do nothing.
std::string Stroom(int s) { return s >= 1 && s <= 3 ? stromen[s] : ""; }

// Answers withdrawn and methods chosen reset other answers only when the user gives them; a
// plan being loaded brings all of its answers as they stand.
bool DoorGebruiker(const THoofdvenster& v) { return v.FModusInvoer == invoer_gebruiker; }

// The co-substrate rows and the place panels of digestion, shown from the current answers.
void ToonVergisten(TControlModel& m) {
    auto zicht = [&m](const std::string& n, bool aan) {
        if (TControl* c = m.Zoek(n)) m.ZetZichtbaar(*c, aan);
    };
    const bool J = Gevinkt(m, "RbtVergistenJa");
    // A place counts only under the answer yes, so a tick left on a hidden box shows none of the
    // fields below.
    const bool bedrijf = J && Gevinkt(m, "ChkVergistenBedrijf"), extern_ = J && Gevinkt(m, "ChkVergistenExtern");
    zicht("ChkVergistenBedrijf", J);
    zicht("ChkVergistenExtern", J);
    zicht("SpeVergistBedrijf_Hoev", bedrijf);
    zicht("SpeVergistExtern_Hoev", extern_);
    for (const char* rij : {"VrdB", "VrdE", "Aan", "Afv"}) {
        const std::string x = std::string("SpeSubstraat_") + rij;
        zicht(x + "0", bedrijf);
        const TControl* x0 = m.Zoek(x + "0");
        // The two content fields of a row also need an amount above 0. With 5 in SpeSubstraat_Aan0
        // and farm digestion ticked, SpeSubstraat_Aan1 and Aan2 appear; back at 0 they go.
        const bool nutrienten = bedrijf && x0 && TekstNaarGetal(x0->tekst) > 0;
        zicht(x + "1", nutrienten);
        zicht(x + "2", nutrienten);
    }
    for (int i = 0; i < 3; ++i) zicht("EdtSubstraat_Verb" + std::to_string(i), bedrijf);
}

// What a separation stream shows: its method and amount choices, and the fields of the method
// and amount chosen.
void ToonStroom(TControlModel& m, int stroom) {
    auto zicht = [&m](const std::string& n, bool aan) {
        if (TControl* c = m.Zoek(n)) m.ZetZichtbaar(*c, aan);
    };
    const std::string s = Stroom(stroom);
    // A stream is open only when separation is answered yes and its own box is ticked. Everything
    // shown below depends on this.
    const bool C = Gevinkt(m, "RbtScheidenJa") && Gevinkt(m, "ChkScheiden" + s);
    const bool dik = Gevinkt(m, "RbtInvoerMeth" + s + "Dik"), rnd = Gevinkt(m, "RbtInvoerMeth" + s + "Rnd");
    for (const char* n : {"Dik", "Rnd"}) zicht("RbtInvoerMeth" + s + n, C);
    for (const char* n : {"Ton", "Perc"}) {
        zicht("RbtInvoerHoev" + s + n, C);
        // Of the two amount fields only the one whose radio is chosen shows, so the radios must be
        // set before this runs.
        zicht("SpeScheiden" + s + n, C && Gevinkt(m, "RbtInvoerHoev" + s + n));
    }
    zicht("SpeScheiden" + s + "RndDs", C && rnd);
    zicht("SpeScheiden" + s + "DikDs", C && rnd);
    for (const char* n : {"Dik0", "Dik1", "Dik2"}) zicht("SpeScheiden" + s + n, C && dik);
    // Digestate, stream 3, has no Opg box and no Gh fields; for the other two the Gh fields need
    // the Dik method and the tick together.
    if (stroom <= 2) {
        const bool opg = Gevinkt(m, "Chk" + s + "Opg");
        zicht("SpeScheiden" + s + "Gh1", C && dik && opg);
        zicht("SpeScheiden" + s + "Gh2", C && dik && opg);
        zicht("Chk" + s + "Opg", C && dik);
    }
}

void ToonScheiden(TControlModel& m) {
    const bool J = Gevinkt(m, "RbtScheidenJa");
    for (const char* n : {"ChkScheidenDmGraas", "ChkScheidenDmStal", "ChkScheidenDigest", "BtnCheckScheiden"})
        if (TControl* c = m.Zoek(n)) m.ZetZichtbaar(*c, J);
    for (int s = 1; s <= 3; ++s) ToonStroom(m, s);
}

void ToonStrippen(TControlModel& m) {
    const bool J = Gevinkt(m, "RbtStrippenJa");
    const TControl* meth = m.Zoek("CbxStrippenMeth");
    // The nitric acid text needs both the answer yes and index 1 in the method list. Without that
    // list it stays hidden.
    const std::pair<const char*, bool> zicht[] = {
        {"CbxStrippenMeth", J}, {"SpeStrippenHoev", J}, {"SttSalpeterzuur", J && meth && meth->index == 1}};
    for (auto [n, aan] : zicht)
        if (TControl* c = m.Zoek(n)) m.ZetZichtbaar(*c, aan);
}

}  // namespace

// Brings visibility in line with the answers as they stand; no amount, tick or sheet check is
// touched. Each branch reads its own controls, so the order of the calls is free.
void TSheetRegels::ToonZijtakken() {
    TControlModel::TBundel bundel(m_);
    ToonVergisten(m_);
    ToonScheiden(m_);
    ToonStrippen(m_);
    for (TomSoort soort : {om_dmstal, om_vmstal, om_compost, om_fracdun, om_fracdik, om_renuwat, om_minconc, om_digest, om_overig})
        ToonOmSoort(soort);
}

// --- Digestion ---------------------------------------------------------------------------------------

void TSheetRegels::RbtVergistenClick() {
    TControlModel::TBundel bundel(m_);
    const bool J = Gevinkt(m_, "RbtVergistenJa");
    // The user's yes ticks both places at once and no unticks both. During loading the ticks keep
    // what the plan brought.
    if (DoorGebruiker(v_))
        for (const char* n : {"ChkVergistenBedrijf", "ChkVergistenExtern"})
            if (TControl* c = Z(n)) m_.ZetVink(*c, J ? TVinkStand::aan : TVinkStand::uit);
    ToonVergisten(m_);
    // Called for both places after the ticks are set, so each withdrawn place clears its own
    // amounts. The resets inside test the input mode again, which makes these calls harmless to a
    // plan being loaded.
    ChkVergistenClick(1);
    ChkVergistenClick(2);
    v_.ControleerSheet(8, false);
}

// Tag 1 is digestion on the farm and tag 2 digestion elsewhere. The tag only selects which amounts
// may be cleared; the rest runs for both.
void TSheetRegels::ChkVergistenClick(int tag) {
    TControlModel::TBundel bundel(m_);
    const bool J = Gevinkt(m_, "RbtVergistenJa"), bedrijf = Gevinkt(m_, "ChkVergistenBedrijf");
    const bool gebruiker = DoorGebruiker(v_);
    if (gebruiker && tag == 1 && !bedrijf) {
        for (const char* n : {"SpeVergistBedrijf_Hoev", "SpeSubstraat_VrdB0", "SpeSubstraat_VrdE0", "SpeSubstraat_Aan0", "SpeSubstraat_Afv0"})
            if (TControl* c = Z(n)) m_.ZetSpinWaarde(*c, 0);
        // With the four row amounts now 0, this also clears their contents and rewrites the
        // consumption.
        VergistenChange();
    }
    if (gebruiker && tag == 2 && !Gevinkt(m_, "ChkVergistenExtern"))
        if (TControl* c = Z("SpeVergistExtern_Hoev")) m_.ZetSpinWaarde(*c, 0);
    ToonVergisten(m_);
    // Digestate can be separated only where the farm itself digests; digestion elsewhere does not
    // open the choice.
    Aan("ChkScheidenDigest", bedrijf);
    if (gebruiker && !bedrijf && Gevinkt(m_, "ChkScheidenDigest")) {
        // The tick must go before the call, because ChkScheidenClick clears the stream's amounts
        // only when it finds the box unticked.
        m_.ZetVink(v_.C("ChkScheidenDigest"), TVinkStand::uit);
        ChkScheidenClick(3);
    }
    // Digesting manure makes digestate: its kind on the manure sheet is then present for good.
    if (TControl* digest = Z("ChkDigest")) {
        if (J) {
            // The handler is called only when the tick is new, so another click on the digestion
            // answers leaves a kind already present as it is.
            if (gebruiker && digest->vink != TVinkStand::aan) {
                m_.ZetVink(*digest, TVinkStand::aan);
                m_.RoepHandler("ChkDigest");
            }
            m_.ZetIngeschakeld(*digest, false);
        } else {
            // Answering no only releases the box. Its tick stays, and removing the kind is left to
            // the user.
            m_.ZetIngeschakeld(*digest, true);
        }
    }
    v_.ControleerSheet(8, false);
    v_.ControleerSheet(11, false);
}

void TSheetRegels::VergistenChange() {
    TControlModel::TBundel bundel(m_);
    // A maximum of 0 means no limit. With a maximum of 500, a text of 620 is set back to 500, also
    // while a plan is loading.
    for (const char* n : {"SpeVergistBedrijf_Hoev", "SpeVergistExtern_Hoev"})
        if (TControl* c = Z(n); c && c->max != 0 && TekstNaarGetal(c->tekst) > c->max) m_.ZetSpinWaarde(*c, c->max);
    for (const char* rij : {"VrdB", "VrdE", "Aan", "Afv"}) {
        if (!DoorGebruiker(v_)) break;
        const std::string x = std::string("SpeSubstraat_") + rij;
        // Contents without an amount mean nothing, so an amount of 0 clears both. This must
        // precede ToonVergisten, which then hides them.
        if (Getal(x + "0") == 0)
            for (const char* i : {"1", "2"})
                if (TControl* c = Z(x + i)) m_.ZetSpinWaarde(*c, 0);
    }
    ToonVergisten(m_);
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        // Consumption is supply less removal plus the fall in stock: supply 30, removal 5, begin
        // stock 10 and end stock 8 give 27. Index 0 is the amount, 1 and 2 are its contents.
        const double verbruik = Getal("SpeSubstraat_Aan" + n) - Getal("SpeSubstraat_Afv" + n) + Getal("SpeSubstraat_VrdB" + n) -
                                Getal("SpeSubstraat_VrdE" + n);
        Tekst("EdtSubstraat_Verb" + n, FormatFloat("0.#", verbruik));
    }
    v_.ControleerSheet(8, false);
    v_.ControleerSheet(11, false);
}

// --- Separation --------------------------------------------------------------------------------------

void TSheetRegels::RbtScheidenClick() {
    TControlModel::TBundel bundel(m_);
    const bool J = Gevinkt(m_, "RbtScheidenJa");
    // Only a no from the user withdraws streams; a yes shows the choices and ticks none of them.
    if (!J && DoorGebruiker(v_)) {
        for (int s = 1; s <= 3; ++s)
            if (TControl* c = Z("ChkScheiden" + Stroom(s)); c && c->vink == TVinkStand::aan) {
                // Untick first: ChkScheidenClick reads the box to decide whether the amounts go to
                // 0.
                m_.ZetVink(*c, TVinkStand::uit);
                ChkScheidenClick(s);
            }
    }
    ToonScheiden(m_);
    v_.ControleerSheet(8, false);
}

void TSheetRegels::ChkScheidenClick(int stroom) {
    const std::string s = Stroom(stroom);
    if (s.empty()) return;
    TControlModel::TBundel bundel(m_);
    // Runs first so that a newly ticked stream has an amount radio that fits its method before its
    // fields are shown.
    RbtInvoerMethodeClick(stroom);
    const bool gebruiker = DoorGebruiker(v_);
    if (gebruiker && !Gevinkt(m_, "ChkScheiden" + s))
        for (const char* veld : {"Perc", "Ton", "Dik0"})
            if (TControl* c = Z("SpeScheiden" + s + veld)) m_.ZetSpinWaarde(*c, 0);
    // Both ticking and unticking the stream by the user clear this box. ChkDmOpgClick below then
    // redraws the streams, which hides the Gh fields.
    if (gebruiker && stroom <= 2)
        if (TControl* opg = Z("Chk" + s + "Opg")) {
            m_.ZetVink(*opg, TVinkStand::uit);
        }
    // Separated manure gives both fractions: their kinds are then present and locked.
    UpdateChkFracDun(gebruiker);
    UpdateChkFracDik(gebruiker);
    ChkDmOpgClick();
    if (gebruiker) SetMaatregelen();
    v_.ControleerSheet(8, false);
    v_.SetColorSpeDisable();
}

void TSheetRegels::RbtInvoerMethodeClick(int stroom) {
    const std::string s = Stroom(stroom);
    if (s.empty()) return;
    TControlModel::TBundel bundel(m_);
    // The method decides how the amount is given: a thick fraction weighed goes with the volume
    // separated, an efficiency with a share; digestate is always given as a share.
    const bool volume = stroom <= 2 && Gevinkt(m_, "RbtInvoerMeth" + s + "Dik");
    // The radio is set before ToonStroom, which reads it to pick the amount field. A loaded plan
    // keeps its own choice, even one that differs from this default.
    if (TControl* keuze = Z("RbtInvoerHoev" + s + (volume ? "Ton" : "Perc")); DoorGebruiker(v_) && keuze && keuze->vink != TVinkStand::aan)
        m_.KiesRadio(*keuze);
    ToonStroom(m_, stroom);
    v_.ControleerSheet(8, false);
    v_.SetColorSpeDisable();
}

// Only the display follows the radio. The amount in the field that disappears is kept.
void TSheetRegels::RbtInvoerHoevClick(int stroom) {
    const std::string s = Stroom(stroom);
    if (s.empty()) return;
    ToonStroom(m_, stroom);
    v_.ControleerSheet(8, false);
    v_.SetColorSpeDisable();
}

// One handler serves the boxes of streams 1 and 2, so both are redrawn whichever was clicked.
void TSheetRegels::ChkDmOpgClick() {
    ToonStroom(m_, 1);
    ToonStroom(m_, 2);
    v_.ControleerSheet(8, false);
}

// --- Stripping ---------------------------------------------------------------------------------------

void TSheetRegels::RbtStrippenClick() {
    const bool J = Gevinkt(m_, "RbtStrippenJa");
    ToonStrippen(m_);
    // The amount is cleared only when the user answers no; the method chosen stays in the list.
    if (!J && DoorGebruiker(v_))
        if (TControl* c = Z("SpeStrippenHoev")) m_.ZetSpinWaarde(*c, 0);
    // Stripping gives strip water: its manure kind is then present and locked.
    UpdateChkRenuWat(DoorGebruiker(v_));
    v_.ControleerSheet(8, false);
}

void TSheetRegels::CbxStrippenMethChange() {
    // The nitrate of nitric acid is not part of the amount stripped.
    ToonStrippen(m_);
    v_.ControleerSheet(8, false);
}

}  // namespace tolvane
