#pragma once
// The window's answers from the norm store and its calculation: what a program or a test that
// has a norm store connects to the headless window, so that the sheets themselves need none.

#include <functional>
#include <memory>

#include "sheets/window/main_window.h"

namespace tolvane {

class TNormen;
class TReken;
class TRekenInvoer;
class TRekenUitvoer;

// How a message about the window's plan names it, as the main job names a plan: by its file's
// stem (the plan's name), else "Bedrijf <year>" for a plan without a file.
std::string PlanKop(const TSchermInvoer& invoer);

// Sets every norm-store answer of the window (feed kinds, housing, fertiliser names, arable
// norms, grazing categories, phosphate excretion) from `normen`, which must outlive the window.
void KoppelNormen(THoofdvenster& venster, TNormen& normen);

// The current calculation behind the window: the window read into its screen input, converted,
// checked and calculated as `tolvane-tool reken` does. A plan whose checks fail is told through
// ToonMelding and is not calculated.
class TRekenDiensten : public IRekenDiensten {
public:
    TRekenDiensten(THoofdvenster& venster, TNormen& normen);
    ~TRekenDiensten() override;
    void SchermNaarInvoer() override;
    void VulRekenObject() override;
    void NulStelling() override;
    bool Bereken() override;
    // The window's signal lists, when it keeps them (its signal dialog exists).
    std::function<void()> BijSignalering, BijResetSignalering, BijScreening;
    void UitvoerenScreening() override {
        if (BijScreening) BijScreening();
    }
    void UitvoerenSignalering() override {
        if (BijSignalering) BijSignalering();
    }
    void ResetSignalering() override {
        if (BijResetSignalering) BijResetSignalering();
    }
    // While a batch holds plans read from files, they are calculated whatever the sheets say,
    // and judged by the calculation's own input checks.
    bool AutomaatHeeftPlannen() override { return BatchHoudtPlannen; }
    bool BatchHoudtPlannen = false;
    // The last calculation's input passed those checks.
    bool InvoerGoed() const { return invoerGoed_; }

    const TRekenInvoer& Invoer() const { return *invoer_; }
    const TRekenUitvoer& Uitvoer() const { return *uitvoer_; }

private:
    THoofdvenster& venster_;
    TNormen& normen_;
    std::unique_ptr<TRekenInvoer> invoer_;
    std::unique_ptr<TRekenUitvoer> uitvoer_;
    std::unique_ptr<TReken> reken_;
    bool gevuld_ = false;
    bool invoerGoed_ = false;
};

}  // namespace tolvane
