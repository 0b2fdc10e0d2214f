/*
 * Keeps the ticks exactly as long as the lines, on loading and on ticking all.
 */
#include "sheets/rules/nav_delete_dialog.h"

namespace tolvane {

void TFrmNavDelete::ZetRegels(std::vector<std::string> regels) {
    Regels = std::move(regels);
    Aangevinkt.assign(Regels.size(), false);
}

void TFrmNavDelete::ChkAllesClick() { Aangevinkt.assign(Regels.size(), ChkAlles); }

}  // namespace tolvane
