#pragma once
// The manure-flow dialog without a display: the organic manure's flow on the farm in tons, kg
// nitrogen and kg phosphate (per farm, per hectare, per ton), and in the full editions the
// animal-manure placement and the fertiliser use against their legal room. Every figure comes from
// the calculation's manure-flow record; the dialog only divides by area or tons and colours the two
// excess rows. The content is a result frame's, so the Qt dialog and the tests read one thing.

#include <functional>
#include <string>

#include "model/enums.h"
#include "sheets/frames/analysis_dialog.h"
#include "sheets/frames/result_frame.h"

namespace tolvane {

// An excess above the legal norm, light red, and one within it.
inline constexpr TFrameKleur kFrameTeVeel = 0xFF7777, kFrameBinnenNorm = kFrameGeld;

class TFrmMeststromen : public IAnalyseDialoog {
public:
    // The edition decides whether the norm checks are part of the dialog.
    explicit TFrmMeststromen(TRelease release);

    // Every value cell empty.
    void InitLabels() override;
    // Every value cell written from the calculation.
    void SchrijfResultaat(const TRekenUitvoer& uitvoer, const TRekenInvoer& invoer) override;
    // Runs BijToon (the screen's modal dialog); nothing without one.
    void Toon() override;
    std::function<void(TFrmMeststromen&)> BijToon;

    const TFrameInhoud& Inhoud() const { return inhoud_; }
    // The internal, control and plus editions show the norm checks as well.
    bool VolledigeEditie() const { return volledig_; }
    const std::string& Bijschrift() const { return bijschrift_; }
    // The dialog's height: the reduced editions' fits the manure flow's panel and the button.
    int Hoogte() const { return hoogte_; }
    int HoogteOrgmest() const { return volledig_ ? 450 : 265; }
    // The OK button sits this far below the last panel shown, horizontally centred.
    static constexpr int kOkAfstand = 12;

    // The information message of the net excretion's button.
    static std::string ExcretieVumMelding();

private:
    TFrameInhoud inhoud_;
    bool volledig_ = false;
    std::string bijschrift_;
    int hoogte_ = 815;
};

}  // namespace tolvane
