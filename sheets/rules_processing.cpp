// The manure-processing sheet: digestion on the farm or elsewhere with its co-substrates,
// mechanical separation of three streams with their input methods, and stripping. Which
// questions show follows the answers; an answer withdrawn sets its amounts back to 0.
#include <string>

#include "model/numbers.h"
#include "sheets/main_window.h"
#include "sheets/sheet_handlers.h"

namespace tolvane {

namespace {

// A control missing from the model counts as not ticked, so callers need no existence test. It
// reads radio buttons as well as tick boxes.
bool Gevinkt(const TControlModel& m, std::string_view naam) {
    const TControl* c = m.Zoek(naam);
    return c && c->vink == TVinkStand::aan;
}

// Pieces of control names, put between a prefix and a field: "SpeScheiden" + "DmStal" + "Perc".
// The empty entry at 0 lets stream numbers 1 to 3 index directly.
const char* const stromen[] = {"", "DmGraas", "DmStal", "Digest"};

// A number outside 1 to 3 gives an empty string, which the per-stream handlers take as the signal
// to return without touching a control.
std::string Stroom(int s) { return s >= 1 && s <= 3 ? stromen[s] : ""; }

// Answers withdrawn and methods chosen reset other answers only when the user gives them; a
// plan being loaded brings all of its answers as they stand.
bool DoorGebruiker(const THoofdvenster& v) { return v.FModusInvoer == invoer_gebruiker; }

// The co-substrate rows and the place panels of digestion, shown from the current answers.
void ToonVergisten(TControlModel& m) {
    // Names the model does not hold are skipped.
    auto zicht = [&m](const std::string& n, bool aan) {
        if (TControl* c = m.Zoek(n)) m.ZetZichtbaar(*c, aan);
    };
    const bool J = Gevinkt(m, "RbtVergistenJa");
    // Both places also need the yes answer, so a box still ticked under "no" shows none of its
    // fields.
    const bool bedrijf = J && Gevinkt(m, "ChkVergistenBedrijf"), extern_ = J && Gevinkt(m, "ChkVergistenExtern");
    zicht("ChkVergistenBedrijf", J);
    zicht("ChkVergistenExtern", J);
    zicht("SpeVergistBedrijf_Hoev", bedrijf);
    zicht("SpeVergistExtern_Hoev", extern_);
    for (const char* rij : {"VrdB", "VrdE", "Aan", "Afv"}) {
        const std::string x = std::string("SpeSubstraat_") + rij;
        zicht(x + "0", bedrijf);
        const TControl* x0 = m.Zoek(x + "0");
        // Columns 1 and 2 of a row open only once column 0 holds a quantity: with 0 in
        // SpeSubstraat_Aan0, Aan1 and Aan2 stay hidden; with 25 they appear.
        const bool nutrienten = bedrijf && x0 && TekstNaarGetal(x0->tekst) > 0;
        zicht(x + "1", nutrienten);
        zicht(x + "2", nutrienten);
    }
    for (int i = 0; i < 3; ++i) zicht("EdtSubstraat_Verb" + std::to_string(i), bedrijf);
}

}  // namespace

// --- Digestion ---------------------------------------------------------------------------------------

void TSheetRegels::RbtVergistenClick() {
    TControlModel::TBundel bundel(m_);
    const bool J = Gevinkt(m_, "RbtVergistenJa");
    // A user's yes ticks both places and a no unticks both. This must come before the calls below,
    // which read the boxes to decide what to reset.
    if (DoorGebruiker(v_))
        for (const char* n : {"ChkVergistenBedrijf", "ChkVergistenExtern"})
            if (TControl* c = Z(n)) m_.ZetVink(*c, J ? TVinkStand::aan : TVinkStand::uit);
    ToonVergisten(m_);
    // Run for both places so that a "no" also clears their amounts and releases the digestate box;
    // the handler finds the boxes already unticked.
    ChkVergistenClick(1);
    ChkVergistenClick(2);
    v_.ControleerSheet(8, false);
}

// Tag 1 is digestion on the farm, tag 2 elsewhere. The tag only selects which amounts may be
// reset; everything after that is worked out again for either one.
void TSheetRegels::ChkVergistenClick(int tag) {
    TControlModel::TBundel bundel(m_);
    const bool J = Gevinkt(m_, "RbtVergistenJa"), bedrijf = Gevinkt(m_, "ChkVergistenBedrijf");
    const bool gebruiker = DoorGebruiker(v_);
    if (gebruiker && tag == 1 && !bedrijf) {
        for (const char* n : {"SpeVergistBedrijf_Hoev", "SpeSubstraat_VrdB0", "SpeSubstraat_VrdE0", "SpeSubstraat_Aan0", "SpeSubstraat_Afv0"})
            if (TControl* c = Z(n)) m_.ZetSpinWaarde(*c, 0);
        // Only the quantities in column 0 were zeroed above. This call clears columns 1 and 2 of
        // the rows now at 0 and recomputes the use.
        VergistenChange();
    }
    if (gebruiker && tag == 2 && !Gevinkt(m_, "ChkVergistenExtern"))
        if (TControl* c = Z("SpeVergistExtern_Hoev")) m_.ZetSpinWaarde(*c, 0);
    ToonVergisten(m_);
    Aan("ChkScheidenDigest", bedrijf);
    // Separating digestate depends on digestion on the farm. The tick goes off first because
    // ChkScheidenClick reads it to decide whether to zero the stream's amounts.
    if (gebruiker && !bedrijf && Gevinkt(m_, "ChkScheidenDigest")) {
        m_.ZetVink(v_.C("ChkScheidenDigest"), TVinkStand::uit);
        ChkScheidenClick(3);
    }
    // Digesting manure makes digestate: its kind on the manure sheet is then present for good.
    if (TControl* digest = Z("ChkDigest")) {
        if (J) {
            // A plan being loaded keeps its own tick here and only gets the lock; for a user the
            // kind's own handler runs too, so the manure sheet follows.
            if (gebruiker && digest->vink != TVinkStand::aan) {
                m_.ZetVink(*digest, TVinkStand::aan);
                m_.RoepHandler("ChkDigest");
            }
            m_.ZetIngeschakeld(*digest, false);
        } else {
            // A "no" gives the box back to the user but leaves its tick as it was.
            m_.ZetIngeschakeld(*digest, true);
        }
    }
    v_.ControleerSheet(8, false);
    v_.ControleerSheet(11, false);
}

void TSheetRegels::VergistenChange() {
    TControlModel::TBundel bundel(m_);
    // A maximum of 0 means no limit. With a maximum of 500, an entry of 620 becomes 500; this also
    // holds for a loaded plan.
    for (const char* n : {"SpeVergistBedrijf_Hoev", "SpeVergistExtern_Hoev"})
        if (TControl* c = Z(n); c && c->max != 0 && TekstNaarGetal(c->tekst) > c->max) m_.ZetSpinWaarde(*c, c->max);
    for (const char* rij : {"VrdB", "VrdE", "Aan", "Afv"}) {
        // Loaded rows keep their values in columns 1 and 2 even when the quantity is 0.
        if (!DoorGebruiker(v_)) break;
        const std::string x = std::string("SpeSubstraat_") + rij;
        if (Getal(x + "0") == 0)
            for (const char* i : {"1", "2"})
                if (TControl* c = Z(x + i)) m_.ZetSpinWaarde(*c, 0);
    }
    ToonVergisten(m_);
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        // Use per column is Aan - Afv + VrdB - VrdE: 100 - 10 + 20 - 30 gives 80. It is computed
        // after the resets above, so cleared values no longer count.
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
    for (const char* n : {"ChkScheidenDmGraas", "ChkScheidenDmStal", "ChkScheidenDigest"}) Zichtbaar(n, J);
    Zichtbaar("BtnCheckScheiden", J);
    if (!J && DoorGebruiker(v_)) {
        for (int s = 1; s <= 3; ++s)
            if (TControl* c = Z("ChkScheiden" + Stroom(s)); c && c->vink == TVinkStand::aan) {
                // Untick before calling the handler, which zeroes amounts only for a stream it
                // finds unticked.
                m_.ZetVink(*c, TVinkStand::uit);
                ChkScheidenClick(s);
            }
    }
    // Needed for every stream whatever the answer: a yes must show the fields of streams already
    // ticked, and a loaded plan passes through no reset.
    for (int s = 1; s <= 3; ++s) RbtInvoerMethodeClick(s);
    v_.ControleerSheet(8, false);
}

void TSheetRegels::ChkScheidenClick(int stroom) {
    const std::string s = Stroom(stroom);
    if (s.empty()) return;
    TControlModel::TBundel bundel(m_);
    RbtInvoerMethodeClick(stroom);
    const bool gebruiker = DoorGebruiker(v_);
    // The input fields of both methods are zeroed, whichever one was in use.
    if (gebruiker && !Gevinkt(m_, "ChkScheiden" + s))
        for (const char* veld : {"Perc", "Ton", "Dik0"})
            if (TControl* c = Z("SpeScheiden" + s + veld)) m_.ZetSpinWaarde(*c, 0);
    // Any click by the user on stream 1 or 2, ticking as well as unticking, starts with this box
    // off; digestate is left out.
    if (gebruiker && stroom <= 2)
        if (TControl* opg = Z("Chk" + s + "Opg")) {
            m_.ZetVink(*opg, TVinkStand::uit);
            ChkDmOpgClick();
        }
    v_.ControleerSheet(8, false);
    v_.SetColorSpeDisable();
}

void TSheetRegels::RbtInvoerMethodeClick(int stroom) {
    const std::string s = Stroom(stroom);
    if (s.empty()) return;
    TControlModel::TBundel bundel(m_);
    const bool J = Gevinkt(m_, "RbtScheidenJa"), C = J && Gevinkt(m_, "ChkScheiden" + s);
    const bool dik = Gevinkt(m_, "RbtInvoerMeth" + s + "Dik"), rnd = Gevinkt(m_, "RbtInvoerMeth" + s + "Rnd");
    // The method decides how the amount is given: a thick fraction weighed goes with the volume
    // separated, an efficiency with a share; digestate is always given as a share.
    const bool volume = stroom <= 2 && dik;
    // Stream 2 with the "Dik" method selects RbtInvoerHoevDmStalTon, while stream 3 with "Dik"
    // still selects RbtInvoerHoevDigestPerc. It must precede RbtInvoerHoevClick, which shows the
    // field of the radio button then ticked. A loaded plan keeps its own choice.
    if (TControl* keuze = Z("RbtInvoerHoev" + s + (volume ? "Ton" : "Perc")); DoorGebruiker(v_) && keuze && keuze->vink != TVinkStand::aan)
        m_.KiesRadio(*keuze);
    for (const char* n : {"Dik", "Rnd"}) Zichtbaar("RbtInvoerMeth" + s + n, C);
    for (const char* n : {"Ton", "Perc"}) Zichtbaar("RbtInvoerHoev" + s + n, C);
    RbtInvoerHoevClick(stroom);
    Zichtbaar("SpeScheiden" + s + "RndDs", C && rnd);
    Zichtbaar("SpeScheiden" + s + "DikDs", C && rnd);
    for (const char* n : {"Dik0", "Dik1", "Dik2"}) Zichtbaar("SpeScheiden" + s + n, C && dik);
    // The same condition stands in ChkDmOpgClick for when only the box changes; keep the two in
    // step.
    if (stroom <= 2) {
        const bool opg = Gevinkt(m_, "Chk" + s + "Opg");
        Zichtbaar("SpeScheiden" + s + "Gh1", C && dik && opg);
        Zichtbaar("SpeScheiden" + s + "Gh2", C && dik && opg);
        Zichtbaar("Chk" + s + "Opg", C && dik);
    }
    v_.ControleerSheet(8, false);
    v_.SetColorSpeDisable();
}

// Changes visibility only, so the hidden one of the two fields keeps its value when the user
// switches between them.
void TSheetRegels::RbtInvoerHoevClick(int stroom) {
    const std::string s = Stroom(stroom);
    if (s.empty()) return;
    const bool C = Gevinkt(m_, "RbtScheidenJa") && Gevinkt(m_, "ChkScheiden" + s);
    Zichtbaar("SpeScheiden" + s + "Ton", C && Gevinkt(m_, "RbtInvoerHoev" + s + "Ton"));
    Zichtbaar("SpeScheiden" + s + "Perc", C && Gevinkt(m_, "RbtInvoerHoev" + s + "Perc"));
    v_.ControleerSheet(8, false);
    v_.SetColorSpeDisable();
}

void TSheetRegels::ChkDmOpgClick() {
    // Handles both slurry streams in one pass, so it needs no stream number and may be called
    // after a change to either.
    const bool J = Gevinkt(m_, "RbtScheidenJa");
    for (const char* s : {"DmGraas", "DmStal"}) {
        const std::string k = s;
        const bool toon = J && Gevinkt(m_, "ChkScheiden" + k) && Gevinkt(m_, "RbtInvoerMeth" + k + "Dik") && Gevinkt(m_, "Chk" + k + "Opg");
        Zichtbaar("SpeScheiden" + k + "Gh1", toon);
        Zichtbaar("SpeScheiden" + k + "Gh2", toon);
    }
    v_.ControleerSheet(8, false);
}

// --- Stripping ---------------------------------------------------------------------------------------

void TSheetRegels::RbtStrippenClick() {
    const bool J = Gevinkt(m_, "RbtStrippenJa");
    Zichtbaar("CbxStrippenMeth", J);
    Zichtbaar("SpeStrippenHoev", J);
    const TControl* meth = Z("CbxStrippenMeth");
    Zichtbaar("SttSalpeterzuur", J && meth && meth->index == 1);
    // A "no" from the user clears the amount, but the chosen method stays and returns with the
    // next yes.
    if (!J && DoorGebruiker(v_))
        if (TControl* c = Z("SpeStrippenHoev")) m_.ZetSpinWaarde(*c, 0);
    v_.ControleerSheet(8, false);
}

void TSheetRegels::CbxStrippenMethChange() {
    const TControl* meth = Z("CbxStrippenMeth");
    // The nitrate of nitric acid is not part of the amount stripped.
    Zichtbaar("SttSalpeterzuur", meth && meth->index == 1);
    v_.ControleerSheet(8, false);
}

}  // namespace tolvane
