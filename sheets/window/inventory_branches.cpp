// Controls that only the rules of the side branches, the manure-processing sheet, the removed
// feed and the navigator sheet use: total labels, derived contents, notes and buttons.
#include <vector>

#include "sheets/window/controls.h"

namespace tolvane {

// The rows are built afresh on each call, and InventarisMetRegels copies them into its own static
// list. The returned vector is then gone, so names and captions must stay string literals, which
// live as long as the program. A row whose name is already known there is dropped whole, with its
// parent and text.
std::vector<TControlRij> TakkenInventaris() {
    using enum TSoortControl;
    // Every row here has tag 0, so controls of one kind on the same sheet can't be told apart by
    // tag and need their name. Labels for areas start as "0.00" and those for quantities as "0",
    // while the edit boxes start empty, so an untouched box differs from an entered zero.
    return {
        {"LblOppAkker_AkkH", label, "TabAkkerbouw", 0, 0, 0, "0.00", ""},
        {"LblOppAkker_AkkV", label, "TabAkkerbouw", 0, 0, 0, "0.00", ""},
        {"LblOppAkker_Teelt", label, "TabAkkerbouw", 0, 0, 0, "0.00", ""},
        {"LblAfvoerOv3Hoev", label, "TabSheet7", 0, 0, 0, "0", ""},
        {"LblAfvoerOv3N", label, "TabSheet7", 0, 0, 0, "0", ""},
        {"LblAfvoerOv3P", label, "TabSheet7", 0, 0, 0, "0", ""},
        {"LblAfvoerOv4Hoev", label, "TabSheet7", 0, 0, 0, "0", ""},
        {"LblAfvoerOv4N", label, "TabSheet7", 0, 0, 0, "0", ""},
        {"LblAfvoerOv4P", label, "TabSheet7", 0, 0, 0, "0", ""},
        {"LblIntensiefDierDrijf", label, "TabIntensief", 0, 0, 0, "0", ""},
        {"LblIntensiefDierVast", label, "TabIntensief", 0, 0, 0, "0", ""},
        {"EdtIntensiefStalBalGeh1", edit, "TabIntensief", 0, 0, 0, "", ""},
        {"EdtIntensiefStalBalGeh2", edit, "TabIntensief", 0, 0, 0, "", ""},
        {"EdtIntensiefDmStalGeh1", edit, "TabIntensief", 0, 0, 0, "", ""},
        {"EdtIntensiefDmStalGeh2", edit, "TabIntensief", 0, 0, 0, "", ""},
        {"EdtIntensiefVmStalGeh1", edit, "TabIntensief", 0, 0, 0, "", ""},
        {"EdtIntensiefVmStalGeh2", edit, "TabIntensief", 0, 0, 0, "", ""},
        {"BtnCheckScheiden", knop, "TabSheet8", 0, 0, 0, "Check scheiden", ""},
        {"SttSalpeterzuur", label, "TabSheet8", 0, 0, 0, "Exclusief de nitraat-N afkomstig uit salpeterzuur ", ""},
        {"BtnCheckMest", knop, "TabSheet9", 0, 0, 0, "Check meststromen", ""},
        {"BtnNavigatorLees_Hfd", knop, "TabSheet13", 0, 0, 0, "Inlezen waarden", ""},
        {"BtnNavigatorDel", knop, "TabSheet13", 0, 0, 0, "Verwijder regels", ""},
        {"BtnNavigatorInit", knop, "TabSheet13", 0, 0, 0, "", ""},
    };
}

}  // namespace tolvane
