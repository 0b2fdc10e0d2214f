#pragma once
// The window's answers from the norm store and its calculation: what a program or a test that
// has a norm store connects to the headless window, so that the sheets themselves need none.

#include <functional>
#include <memory>

#include "run/farm_year_run.h"
#include "sheets/window/main_window.h"

namespace tolvane {

class TNormen;
class TReken;
class TRekenInvoer;
class TRekenUitvoer;

// Sets every norm-store answer of the window (feed kinds, housing, fertiliser names, arable
// norms, grazing categories, phosphate excretion) from `normen`, which must outlive the window.
void KoppelNormen(THoofdvenster& venster, TNormen& normen);

// The current calculation behind the window: the window read into its screen input and handed,
// with the history years the window holds, to the one farm-year run as the window's edition, with
// its history years, signals and screening, as every door runs a plan; what the run returns is
// kept whole for the pages, dialogs, reports and documents. A plan whose checks fail is told
// through ToonMelding and is not calculated.
class TRekenDiensten : public IRekenDiensten {
public:
    TRekenDiensten(THoofdvenster& venster, TNormen& normen);
    ~TRekenDiensten() override;
    void SchermNaarInvoer() override;
    // Between the sheets: only converted, and the signals evaluated on it.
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

    // What the last run returned: the plan as calculated, its calculation, history years,
    // signals and screening.
    const TBedrijfsjaar& Jaar() const { return *jaar_; }
    // A run (or a conversion between the sheets) has been made since the window was made.
    bool Gerekend() const { return gerekend_; }
    const TRekenInvoer& Invoer() const;
    const TRekenUitvoer& Uitvoer() const;

private:
    THoofdvenster& venster_;
    TNormen& normen_;
    std::unique_ptr<TBedrijfsjaar> jaar_;
    std::unique_ptr<TReken> reken_;
    bool gerekend_ = false;
    bool invoerGoed_ = false;
};

// The history years the window holds, as the one run takes them: the window's year 1 or 2.
THistorieBron HistorieVanVenster(const THoofdvenster& venster);
// The one run's settings for the window's plan: its edition, evaluation and heading, the checks'
// findings told through ToonMelding, messages to `meldingen`.
TRunInstelling RunInstellingVanVenster(const THoofdvenster& venster, TMeldingen& meldingen);

}  // namespace tolvane
