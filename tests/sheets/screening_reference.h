#pragma once
// The screening of a calculated plan as the tools run it, for tests whose sources cannot include
// the results' headers beside the window's.

namespace tolvane {
struct TSchermInvoer;
class TRekenInvoer;
class TRekenUitvoer;
class TNormen;

// Screens the plan when it asks for it, marking the output as every door does.
void ScreenZoalsDeDeuren(const TSchermInvoer& scherm, const TRekenInvoer& invoer, TRekenUitvoer& uitvoer,
                         const TNormen& normen);
}  // namespace tolvane
