#pragma once
// The main window's controls, declared once: name, kind, parent, tag, limits, caption and radio
// group. Both the headless model and the Qt window are built from this table.

#include <span>

#include "sheets/controls.h"

namespace tolvane {

std::span<const TControlRij> InventarisHoofdvenster();
// The window's own rows followed by the controls only the sheet rules use.
std::span<const TControlRij> InventarisMetRegels(std::span<const TControlRij> eigen);

}  // namespace tolvane
