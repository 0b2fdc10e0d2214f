// The ammonia measures of housing and manure application on the extra-input sheet: the measures
// that exclude each other, those that only suit some dairy housing, and the months of rinsing and
// diluting. Only the editions that offer the measures enforce them.
#include <string>

#include "norms/norm_store.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

void TSheetRegels::SetMaatregelen() {
    if (v_.Programma() != prog_qf && v_.Release() != vum_intern) return;
    TControlModel::TBundel bundel(m_);
    auto box = [this](const char* soort, int i) -> TControl* { return Z(std::string("ChkMaat") + soort + std::to_string(i)); };
    auto aan = [&](const char* soort, int i) {
        const TControl* c = box(soort, i);
        return c && c->vink == TVinkStand::aan;
    };
    bool uitgevinkt = false;
    auto uit = [&](const char* soort, int i) {
        if (TControl* c = box(soort, i); c && c->vink == TVinkStand::aan) {
            m_.ZetVink(*c, TVinkStand::uit);
            uitgevinkt = true;
        }
    };
    // The housing of the first row decides which housing measures apply.
    std::string code;
    if (const TControl* stallen = Z("GrdStallen"); stallen && stallen->rijen > 1 && stallen->kolommen > 1 && v_.StalNaamToStalCode)
        code = v_.StalNaamToStalCode(m_.Cel(*stallen, 1, 1).tekst);
    const bool standaard = TNormen::StalCodeNr(code) == 100;
    const auto [schuif, wasser] = StalSchuifEnWasser ? StalSchuifEnWasser(code) : std::pair{false, false};
    const std::string zode = Z("SpeMethDmGras1") ? Z("SpeMethDmGras1")->tekst : std::string();

    // Unchecking a box runs its rule again on the new state: until nothing more is unchecked.
    do {
        uitgevinkt = false;
        if (aan("Stal", 1)) uit("Stal", 2), uit("Stal", 3);
        if (aan("Stal", 2)) uit("Stal", 1), uit("Stal", 3);
        if (aan("Stal", 3)) uit("Stal", 1), uit("Stal", 2), uit("Stal", 4), uit("Toed", 1);
        if (aan("Stal", 4)) uit("Stal", 3), uit("Toed", 1);
        if (aan("Stal", 6)) uit("Stal", 7);
        if (aan("Stal", 7)) uit("Stal", 6);
        if (aan("Toed", 2)) uit("Toed", 3);
        if (aan("Toed", 3)) uit("Toed", 2);
        if (aan("Toed", 4)) uit("Toed", 5);
        if (aan("Toed", 5)) uit("Toed", 4);

        bool stal[9] = {false, !schuif, schuif, standaard, standaard, schuif, true, true, !wasser};
        stal[1] = stal[1] && !aan("Stal", 2) && !aan("Stal", 3);
        stal[2] = stal[2] && !aan("Stal", 1) && !aan("Stal", 3);
        stal[3] = stal[3] && !aan("Stal", 1) && !aan("Stal", 2) && !aan("Stal", 4);
        stal[4] = stal[4] && !aan("Stal", 3);
        stal[6] = stal[6] && !aan("Stal", 7);
        stal[7] = stal[7] && !aan("Stal", 6);
        // The sod-injection share is compared as typed: "100.0" is not all of it.
        const bool toed[6] = {false, !aan("Stal", 3) && !aan("Stal", 4) && zode != "100", !aan("Toed", 3), !aan("Toed", 2),
                              !aan("Toed", 5) && zode != "0", !aan("Toed", 4) && zode != "0"};
        for (int i = 1; i <= 8; ++i)
            if (TControl* c = box("Stal", i)) m_.ZetIngeschakeld(*c, stal[i]);
        for (int i = 1; i <= 5; ++i)
            if (TControl* c = box("Toed", i)) m_.ZetIngeschakeld(*c, toed[i]);
        for (int i = 1; i <= 8; ++i)
            if (!stal[i]) uit("Stal", i);
        for (int i = 1; i <= 5; ++i)
            if (!toed[i]) uit("Toed", i);
    } while (uitgevinkt);

    Zichtbaar("SttMndSpoel", aan("Stal", 3));
    Zichtbaar("SpeMndSpoel", aan("Stal", 3));
    Zichtbaar("SttMndVerdun", aan("Stal", 4));
    Zichtbaar("SpeMndVerdun", aan("Stal", 4));
}

void TSheetRegels::SpeMndSpoelChange() {
    if (v_.Programma() == prog_qf) v_.ControleerSheet(12, false);
}

}  // namespace tolvane
