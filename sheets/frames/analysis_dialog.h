#pragma once
// One analysis dialog of the help menu: its labels cleared, filled from a calculation, shown. The
// export commands open them; the result dialogs and the check dialogs are such dialogs.

namespace tolvane {

class TRekenInvoer;
class TRekenUitvoer;

class IAnalyseDialoog {
public:
    virtual ~IAnalyseDialoog() = default;
    virtual void InitLabels() {}
    virtual void SchrijfResultaat(const TRekenUitvoer& /*uitvoer*/, const TRekenInvoer& /*invoer*/) {}
    virtual void Toon() {}
};

}  // namespace tolvane
