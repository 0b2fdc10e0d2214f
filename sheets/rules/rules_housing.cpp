// The housing grid of sheet 1 with the manure kinds housing, stripping and separation force on
// sheet 9 (scrubber water, thin and thick fraction), and the slurry shares with the slurry
// storage and its methane oxidation.
#include <string>

#include "model/messages.h"
#include "model/numbers.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

TControlModel::THandler AlsMelding(TControlModel::THandler h);

namespace {

// Takes the result of Z as it is: an absent control counts as not ticked.
bool StalAangevinkt(const TControl* c) { return c && c->vink == TVinkStand::aan; }

// One of these ticks is enough to lock both fraction kinds on sheet 9; UpdateChkFracDik also
// forces its kind on.
constexpr const char* scheidenVinken[] = {"ChkScheidenDmGraas", "ChkScheidenDmStal", "ChkScheidenDigest"};

}  // namespace

// --- The housing grid ----------------------------------------------------------------------------

TEditorSoort TSheetRegels::GrdStallenGetEditorType(int kolom) {
    // Column 1 is the housing name and columns 2 to 4 the animal numbers of cows, pinken and
    // kalveren.
    if (kolom == 1) return TEditorSoort::keuzelijst;
    if (kolom >= 2 && kolom <= 4) return TEditorSoort::positiefGetal;
    return TEditorSoort::normaal;
}

// The order of this list matters: GrdStallenCelGewijzigd looks up a name's position in it, and
// GrdStallenComboChange treats position 0 in row 1 as a special case. Without the name callbacks
// the bare code or an empty list is returned.
std::vector<std::string> TSheetRegels::GrdStallenGetEditorProp(int kolom, int rij) {
    if (kolom != 1) return {};
    auto naam = [this](const char* code) { return v_.StalNaam ? v_.StalNaam(code) : std::string(code); };
    auto lijst = [this](int n) { return StalNamen ? StalNamen(n) : std::vector<std::string>{}; };
    // The navigator's second row is its young stock.
    if (v_.Programma() == prog_qf) return rij == 2 ? std::vector<std::string>{naam("HA2_100")} : lijst(40);
    if (v_.FTypeZUZ == "JV") return {naam("HA2_100")};
    return lijst(41);
}

// The cell is written first, because the rules after it read the housing names back from the grid.
// The header row and cells outside the grid are ignored.
void TSheetRegels::GrdStallenComboChange(int kolom, int rij, int itemIndex, const std::string& tekst) {
    TControlModel::TBundel bundel(m_);
    TControl& g = m_.Control("GrdStallen");
    if (kolom < 1 || kolom >= g.kolommen || rij < 1 || rij >= g.rijen) return;
    m_.ZetCel(g, kolom, rij, tekst);
    // Only the first housing row steers the milking system. A name not found in the list arrives
    // as itemIndex -1 and takes the second branch, so it fills in a system only where none was
    // chosen.
    if (kolom == 1 && rij == 1)
        if (TControl* systeem = Z("CbxMelksysteem1")) {
            // The first housing of the list is a tie stall, milked in the stall; another one keeps
            // a milking system already chosen.
            if (itemIndex == 0 && !systeem->items.empty()) m_.ZetIndex(*systeem, 0);
            else if (systeem->index < 0 && systeem->items.size() > 1) m_.ZetIndex(*systeem, 1);
            m_.RoepHandler(systeem->naam);
        }
    // UpdateChkFracDun asks IsStal_PrimScheiden through IsDunneFractieApart, so the row's
    // separation is set before it.
    v_.SetStal_PrimScheiden(rij);
    UpdateChkRenuWat();
    UpdateChkFracDun();
    // The housing decides which housing measures can be chosen; a plan being loaded brings its own.
    if (v_.FModusInvoer == invoer_gebruiker) SetMaatregelen();
    v_.ControleerSheet(1, false);
}

// A housing name can be entered in each data row; the other columns open only once the row has a
// name, and column 5 also needs primary separation in that row.
bool TSheetRegels::GrdStallenCanClickCell(int kolom, int rij) {
    const TControl* g = Z("GrdStallen");
    if (!g || rij < 1 || kolom < 1 || rij >= g->rijen || kolom >= g->kolommen) return false;
    if (kolom == 1) return true;
    if (m_.Cel(*g, 1, rij).tekst.empty()) return false;
    return kolom != 5 || v_.IsStal_PrimScheiden(rij);
}

void TSheetRegels::GrdStallenCelGewijzigd(int kolom, int rij) {
    TControl& g = m_.Control("GrdStallen");
    if (kolom < 1 || kolom >= g.kolommen || rij < 1 || rij >= g.rijen) return;
    if (kolom == 1) {
        // A name typed or chosen: its place in the list the drop-down offers.
        const std::string tekst = m_.Cel(g, 1, rij).tekst;
        const std::vector<std::string> lijst = GrdStallenGetEditorProp(1, rij);
        int index = -1;
        // There is no break, so with equal names the last position wins; a name that is not in the
        // list leaves -1.
        for (std::size_t i = 0; i < lijst.size(); ++i)
            if (lijst[i] == tekst) index = static_cast<int>(i);
        GrdStallenComboChange(1, rij, index, tekst);
    } else if (kolom == 5) {
        // The choice in column 5 is what IsDunneFractieApart reads, so the thin-fraction tick is
        // worked out again.
        UpdateChkFracDun();
    } else {
        v_.ControleerSheet(1, false);
    }
}

bool TSheetRegels::IsDunneFractieApart() {
    const TControl* g = Z("GrdStallen");
    if (!g) return false;
    // One row is enough, but it must have a name, primary separation and index 1 in column 5. The
    // choice in column 5 does not count once the row has no separation.
    for (int r = 1; r < g->rijen; ++r)
        if (!m_.Cel(*g, 1, r).tekst.empty() && v_.IsStal_PrimScheiden(r) && m_.Cel(*g, 5, r).index == 1) return true;
    return false;
}

namespace {

// Ticks a manure kind the farm must have; its click rule runs when the tick is new.
void ForceerAan(TControlModel& m, TControl* c) {
    // The tick is set before the handler runs, so a click rule that leads back here returns at
    // this test instead of going round.
    if (!c || c->vink == TVinkStand::aan) return;
    m.ZetVink(*c, TVinkStand::aan);
    m.RoepHandler(c->naam);
}

}  // namespace

// Looks for an air scrubber in the housing rows, then in the intensive categories, and stops at
// the first one found. A scrubber or stripping locks the tick; with aanzetten false only the lock
// is updated. When neither applies the control is unlocked, but a tick already set stays.
void TSheetRegels::UpdateChkRenuWat(bool aanzetten) {
    bool luchtwasser = false;
    if (const TControl* g = Z("GrdStallen"))
        for (int r = 1; r < g->rijen && !luchtwasser; ++r) {
            const std::string& naam = m_.Cel(*g, 1, r).tekst;
            if (naam.empty()) continue;
            const std::string code = v_.StalNaamToStalCode ? v_.StalNaamToStalCode(naam) : naam;
            luchtwasser = StalLuchtwasser && StalLuchtwasser(code);
        }
    if (StalAangevinkt(Z("RbtIntensiefJa")))
        for (int cat = 1; cat <= 7 && !luchtwasser; ++cat) {
            const TControl* aanw = v_.GetSpeIntensiefAanw(cat);
            const TControl* huis = v_.GetCbxIntensiefHuis(cat);
            // A category without animals does not count, even if a housing with a scrubber is
            // chosen for it.
            if (!aanw || !huis || TekstNaarGetal(aanw->tekst) <= 0) continue;
            // The list index counts from 0 and the housing number from 1: the first entry is
            // passed as 1.
            luchtwasser = IntensiefLuchtwasser && IntensiefLuchtwasser(cat, huis->index + 1);
        }
    const bool strippen = StalAangevinkt(Z("RbtStrippenJa"));
    TControl* renuwat = Z("ChkRenuWat");
    if (!renuwat) return;
    m_.ZetIngeschakeld(*renuwat, !luchtwasser && !strippen);
    if (aanzetten && (luchtwasser || strippen)) ForceerAan(m_, renuwat);
}

// Both causes lock the control, but only a thin fraction kept apart in the housing forces the
// tick. With just ChkScheidenDigest ticked, ChkFracDun is locked as it stands, while
// UpdateChkFracDik does tick its own kind.
void TSheetRegels::UpdateChkFracDun(bool aanzetten) {
    const bool apart = IsDunneFractieApart();
    bool scheiden = false;
    for (const char* n : scheidenVinken) scheiden = scheiden || StalAangevinkt(Z(n));
    TControl* dun = Z("ChkFracDun");
    if (!dun) return;
    m_.ZetIngeschakeld(*dun, !apart && !scheiden);
    if (aanzetten && apart) ForceerAan(m_, dun);
}

void TSheetRegels::UpdateChkFracDik(bool aanzetten) {
    bool scheiden = false;
    for (const char* n : scheidenVinken) scheiden = scheiden || StalAangevinkt(Z(n));
    TControl* dik = Z("ChkFracDik");
    if (!dik) return;
    m_.ZetIngeschakeld(*dik, !scheiden);
    if (aanzetten && scheiden) ForceerAan(m_, dik);
}

// --- Slurry share, storage and methane oxidation ---------------------------------------------------

void TSheetRegels::SpePcDrijfChange() {
    TControlModel::TBundel bundel(m_);
    double slurry = 0;
    // The solid share is the rest up to 100: 70 slurry gives 30. The sum over the three groups
    // serves only to see whether there is slurry at all.
    for (const char* dier : {"Mk", "Pi", "Ka"}) {
        const std::string d = dier;
        const double s = Getal("SpeDrijf" + d);
        slurry += s;
        Tekst("EdtVast" + d, FormatFloat("0", 100 - s));
    }
    UpdateForfaits();
    const bool drijfmest = slurry > 0;
    Aan("SpeCapMestopslag", drijfmest);
    Aan("ChkOxidatie", drijfmest);
    // Capacity and tick are cleared before SpeCapMestopslagChange runs, so that it reads a
    // capacity of 0.
    if (!drijfmest) {
        if (TControl* c = Z("SpeCapMestopslag")) m_.ZetSpinWaarde(*c, 0);
        if (TControl* c = Z("ChkOxidatie")) m_.ZetVink(*c, TVinkStand::uit);
        v_.ChkOxidatieClick();
    }
    SpeCapMestopslagChange();
    // Where housing measures follow the slurry, a change of it asks for them again.
    if (v_.Programma() == prog_qf || v_.Release() == vum_intern) {
        // The old choices and their month fields go first; SetMaatregelen then sets up the
        // measures for the new shares before sheet 6 is checked.
        for (int i = 1; i <= 8; ++i)
            if (TControl* c = Z("ChkMaatStal" + std::to_string(i))) m_.ZetVink(*c, TVinkStand::uit);
        for (const char* n : {"SpeMndSpoel", "SttMndSpoel", "SpeMndVerdun", "SttMndVerdun"}) Zichtbaar(n, false);
        SetMaatregelen();
        v_.ControleerSheet(6, false);
    }
    v_.ControleerSheet(1, false);
}

void TSheetRegels::SpeCapMestopslagChange() {
    TControlModel::TBundel bundel(m_);
    const single capaciteit = static_cast<single>(Getal("SpeCapMestopslag"));
    const single koeDrijf = static_cast<single>(Getal("SpeDrijfMk"));
    if (TControl* oxidatie = Z("ChkOxidatie")) {
        // An external store needs a real slurry store and slurry as a real part of the cows'.
        m_.ZetIngeschakeld(*oxidatie, capaciteit >= 100 && koeDrijf > 10);
        if ((capaciteit < 100 || koeDrijf < 10) && oxidatie->vink != TVinkStand::uit) {
            m_.ZetVink(*oxidatie, TVinkStand::uit);
            v_.ChkOxidatieClick();
        }
    }
    // The value returns to 0 at each change of capacity or slurry share, and the capacity becomes
    // its maximum: with 500 in store at most 500 can be entered. Resetting first keeps an older
    // value from exceeding a smaller maximum.
    if (TControl* mopex = Z("SpeOxidatieMopex")) {
        m_.ZetTekst(*mopex, SpinTekst(0, mopex->decimalen));
        m_.ZetGrenzen(*mopex, mopex->min, capaciteit);
        THoofdvenster::SetHintControl(m_, *mopex);
    }
    if (v_.FjnOptieKring) v_.ControleerSheet(11, false);
}

// Each handler set here passes through AlsMelding. Most of them capture this, so the rules object
// must live as long as the model can call them.
void TSheetRegels::KoppelStallenEnMest() {
    auto zet = [this](const std::string& naam, TControlModel::THandler h) {
        m_.ZetHandler(naam, AlsMelding(std::move(h)));
    };
    // One handler serves the three shares, since it recomputes them together.
    for (const char* n : {"SpeDrijfMk", "SpeDrijfPi", "SpeDrijfKa"}) zet(n, [this] { SpePcDrijfChange(); });
    zet("SpeCapMestopslag", [this] { SpeCapMestopslagChange(); });
    for (const char* n : {"CbxOxidatieSoort", "SpeOxidatieMopex"}) zet(n, [this] { v_.ControleerSheet(11, false); });
    zet("BtnOxidatieMopex", [] {
        ToonMelding("Dit is de capaciteit van de externe mestopslag waar de methanoxidatie aan gekoppeld is.\nDit kan "
                    "bijvoorbeeld een (oprolbare) mestzak zijn of een mestsilo.",
                    mtInformation, mbOK);
    });
    KoppelMest();
}

}  // namespace tolvane
