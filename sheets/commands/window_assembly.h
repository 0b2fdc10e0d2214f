#pragma once
// The main window made whole: its controls and state with the sheet rules and their dialogs. The
// program, the tools, the batch, the tests and the benchmarks make every window through it.

#include <memory>

#include "sheets/program/editions.h"
#include "sheets/window/main_window.h"

namespace tolvane {

std::unique_ptr<THoofdvenster> MaakHoofdvenster(TEditie editie = StandaardEditie());

}  // namespace tolvane
