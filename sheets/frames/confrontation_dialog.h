#pragma once
// The confrontation dialog without a display: the grass and maize yields the farm's nutrient
// cycle implies (from the phosphorus the herd took in) beside those of the measured silage, each
// followed through the feeding, conservation and field losses to the yield per hectare, and in a
// lower part that opens on request the soil's phosphate removal and the excretion that belong to
// each. The texts are the calculation's; the dialog places them and sums one pair.

#include <functional>
#include <string>

#include "sheets/frames/analysis_dialog.h"
#include "sheets/frames/result_frame.h"

namespace tolvane {

// The highlights of the design: net excretion of nitrogen (an inactive caption's colour) and of
// phosphate.
inline constexpr TFrameKleur kFrameInactiefTitel = 0xBFCDDB, kFrameExcretieP = 0xF0CAA6;

class TFrmConfrontatie : public IAnalyseDialoog {
public:
    TFrmConfrontatie();

    // Every value cell empty.
    void InitLabels() override;
    // The cells of the calculation's confrontation record; a crop without area keeps its cells as
    // they were (empty after InitLabels).
    void SchrijfResultaat(const TRekenUitvoer& uitvoer, const TRekenInvoer& invoer) override;
    // Collapses the lower part, then runs BijToon (the screen's modal dialog).
    void Toon() override;
    std::function<void(TFrmConfrontatie&)> BijToon;

    // The lower part open (both sides' removal and excretion) or closed (the explanation).
    void Uitklappen();
    void Inklappen();
    bool Uitgeklapt() const { return uitgeklapt_; }

    const TFrameInhoud& Inhoud() const { return inhoud_; }
    // The blocks of one panel: the upper or lower half of one side, or the explanation.
    TFrameInhoud Paneel(const std::string& naam) const;
    // The background of the lower part: white when open, light blue when closed.
    TFrameKleur OnderKleur() const { return uitgeklapt_ ? 0xFFFFFF : kFrameKopband; }

    static constexpr const char* kBijschrift = "Confrontatiematrix";
    // With the design's explanation label of 66 pixels.
    static constexpr int kHoogte = 860 - 66, kHoogteOnder = 344 - 66;
    // The width of the calculated half in a dialog `breedte` wide: half less 10, at least 510.
    static int BreedteReken(int breedte);

    // The information message of the lower part's help button.
    static std::string ToelichtingOnder();

private:
    void Klap(bool uit);

    TFrameInhoud inhoud_;
    bool uitgeklapt_ = false;
};

}  // namespace tolvane
