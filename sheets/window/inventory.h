#pragma once
// The main window's controls, declared once: name, kind, parent, tag, limits, caption and radio
// group. Both the headless model and the Qt window are built from this table.

#include <array>
#include <span>
#include <string_view>

#include "sheets/window/controls.h"

namespace tolvane {

std::span<const TControlRij> InventarisHoofdvenster();
// The row of a control in that table, -1 for a name not in it. A model built from the table keeps
// its order, so this is the control's index in every main window's model: a table of names
// looked up on every check can be resolved once a process.
int IndexInInventaris(std::string_view naam);
// The window's own rows followed by the controls only the sheet rules use.
std::span<const TControlRij> InventarisMetRegels(std::span<const TControlRij> eigen);

// The window's computed previews whose labels hold only a value: a titled block with column
// headings and, per row, its caption and the value labels of that row (empty: no label).
struct TWaardeBlok {
    const char* titel;
    std::array<const char*, 2> kolommen;
    struct TRij {
        const char* bijschrift;
        std::array<const char*, 2> labels;
    };
    std::array<TRij, 5> rijen;
};
std::span<const TWaardeBlok> WaardeBlokken();

}  // namespace tolvane
