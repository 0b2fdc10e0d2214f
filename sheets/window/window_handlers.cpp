// The handlers the window runs itself, whatever its rules: the resulting energy use, the
// methane-oxidation tick and the housing grid's thin-fraction column.
#include <string>
#include <utility>

#include "model/messages.h"
#include "model/numbers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

// All six results are worked out from the entry fields before the first one is written, so a write
// cannot influence a later sum. Electricity and gas add two differences, the others take one: 100
// produced, 20 returned, T 50 and O 10 give 80 + 40 = 120. A negative difference is passed on as
// it is.
void THoofdvenster::EnergieChange() {
    auto w = [this](const char* n) { return TControlModel::Getal(C(n)); };
    const std::pair<const char*, double> bedrijf[] = {
        {"EdtEneElekB", (w("SpeEneEleProd") - w("SpeEneEleTerug")) + (w("SpeEneElekT") - w("SpeEneElekO"))},
        {"EdtEneGasB", (w("SpeEneGasProd") - w("SpeEneGasTerug")) + (w("SpeEneGasT") - w("SpeEneGasO"))},
        {"EdtEnePropB", w("SpeEnePropT") - w("SpeEnePropO")},
        {"EdtEneOlieB", w("SpeEneOlieT") - w("SpeEneOlieO")},
        {"EdtEneDiesB", w("SpeEneDiesT") - w("SpeEneDiesO")},
        {"EdtEneLwLtrB", w("SpeEneLwLtrT") - w("SpeEneLwLtrO")}};
    for (auto [naam, waarde] : bedrijf) model_.ZetTekst(C(naam), FormatFloat("0", waarde));
}

void THoofdvenster::ChkOxidatieClick() {
    const bool aan = C("ChkOxidatie").vink == TVinkStand::aan;
    // A name that Zoek does not find gives null and is skipped.
    for (const char* n : {"CbxOxidatieSoort", "SttOxidatieMopex", "SpeOxidatieMopex", "BtnOxidatieMopex"})
        if (TControl* c = model_.Zoek(n)) model_.ZetZichtbaar(*c, aan);
    // Switching off empties the choice and the amount, so the hidden controls keep no earlier
    // value. Switching on leaves both as they are.
    if (!aan) {
        model_.ZetIndex(C("CbxOxidatieSoort"), -1);
        model_.ZetTekst(C("SpeOxidatieMopex"), "0");
    }
    // Comes after the resets, so the check meets the controls in their new state.
    if (FjnOptieKring) ControleerSheet(11, false);
}

// --- The housing grid's thin fraction -----------------------------------------------------------

bool THoofdvenster::IsStal_PrimScheiden(int rij) {
    TControl& g = C("GrdStallen");
    // Row 0 and rows from rijen onward are refused: with rijen 5, rows 1 to 4 pass.
    if (rij < 1 || rij >= g.rijen) return false;
    const std::string& naam = model_.Cel(g, 1, rij).tekst;
    // Both functions may be unset. Without StalPrimScheid the answer is false; without
    // StalNaamToStalCode the name itself is passed on as the code.
    if (naam.empty() || !StalPrimScheid) return false;
    return StalPrimScheid(StalNaamToStalCode ? StalNaamToStalCode(naam) : naam);
}

void THoofdvenster::SetStal_PrimScheiden(int rij) {
    TControl& g = C("GrdStallen");
    if (rij < 1 || rij >= g.rijen) return;
    TCel& cel = model_.Cel(g, 5, rij);
    if (FjnOptieKring && IsStal_PrimScheiden(rij)) {
        // The list is set afresh at each call, so an earlier choice in this cell is not kept.
        cel.items = {" drijf  ", " apart"};
        cel.index = 1;
        cel.tekst.clear();
        // Rows filled in another mode raise no message.
        if (FModusInvoer == invoer_gebruiker)
            ToonMelding("LET OP:\nDe staltypes HA1.35, HA1.36 en HA1.38 zijn stalsystemen met primaire mestscheiding waarbij "
                        "een (dikke) drijfmest-fractie en een dunne fractie/urine ontstaat.\nDeze dunne fractie kan "
                        "gescheiden opgeslagen, toegediend en afgevoerd worden of weer samengevoegd worden met de "
                        "ontstane iets dikkere drijfmest-fractie.\nGeef dit aan bij de kolom \"Dunne fractie\" :\n- drijf  "
                        "= dunne fractie/urine wordt toegevoegd aan de dikkere drijfmest fractie\n- apart = dunne "
                        "fractie/urine wordt apart opgeslagen, toegediend en/of afgevoerd",
                        mtInformation, mbOK);
    } else {
        // Drops the list a former housing type may have left in this row.
        cel.items.clear();
        cel.index = -1;
        cel.tekst.clear();
    }
    model_.ZetCel(g, 5, rij, cel.tekst);
}

}  // namespace tolvane
