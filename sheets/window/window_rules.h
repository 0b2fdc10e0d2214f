#pragma once
// What the window asks of its sheet rules, and nothing more: the layouts an edition or farm type
// switch lays out again, the recomputation after a load, the fertilisation totals per land use and
// the few handlers the window's own operations run. The rules implement it; the window holds one,
// given to it when the window is assembled with its rules (sheets/commands/window_assembly.h).

#include "model/enums.h"

namespace tolvane {

class IVensterRegels {
public:
    virtual ~IVensterRegels() = default;
    // The herd, housing and grazing blocks and the areas of the farm type and option.
    virtual void LayoutsVanEditie() = 0;
    // Everything that follows the controls, after a plan was loaded or the window emptied.
    virtual void AllesHerberekenen() = 0;
    // The fertilisation dialog's totals per land use into the manure or fertiliser sheet.
    virtual void VulBemestingen(Tbemesten bemesting) = 0;
    // Handlers the window runs itself: areas, catch crops, bedding reset, milk production from the
    // end date, the manure kinds' start state, the application per land use.
    virtual void UpdateOppTotaal() = 0;
    virtual void SpeOppBouwChange() = 0;
    virtual void SpeOppVangVoorNa() = 0;
    virtual void BtnInitStrooiselClick() = 0;
    virtual void UpdateMelkprod() = 0;
    virtual void BeginToestandMest() = 0;
    virtual void OmToedChange() = 0;
    virtual void KmToedChange() = 0;
};

}  // namespace tolvane
