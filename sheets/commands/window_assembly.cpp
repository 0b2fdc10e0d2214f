#include "sheets/commands/window_assembly.h"

#include "sheets/rules/sheet_handlers.h"

namespace tolvane {

std::unique_ptr<THoofdvenster> MaakHoofdvenster(TEditie editie) {
    auto venster = std::make_unique<THoofdvenster>(editie);
    auto regels = std::make_unique<TSheetRegels>(*venster);
    // The screening box screens again through whatever calculates for the window at that moment.
    regels->UitvoerenScreening = [w = venster.get()] {
        if (w->Reken) w->Reken->UitvoerenScreening();
    };
    venster->ZetRegels(std::move(regels));
    return venster;
}

}  // namespace tolvane
