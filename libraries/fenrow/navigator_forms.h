#pragma once
// The navigator's four result forms without windows: 1 manure disposal, 2 ammonia, 3
// greenhouse gases, 4 the phosphate account. Each holds the charts of its sheets as chart
// models, filled from the actual and the prognosis screen input after both sets were
// calculated; the report draws them with the chart renderer.

#include <map>
#include <span>

#include "model/screen_input.h"
#include "report/chart.h"

namespace tolvane::fenrow {

// The tags of a form's charts (1, 2 main; 11.. sub) in their order on its sheets.
std::span<const int> FormulierTags(int frame);
// The chart of one form (1..4) and tag from the actual and the prognosis set; raises EFout for
// a chart the form has not.
TGrafiek FormulierGrafiek(int frame, int tag, const TSchermInvoer& act, const TSchermInvoer& prog);
// The left axis of a main chart for its largest value (0 when nothing above 0): from 0 to the
// first of 5, 10, ... 90, 50, 100, ... (10^k x j / 2) at least 1.02 x the value, in five steps.
void SchaalHoofdgrafiek(TGrafiekAs& as, double maximum);
// The left axis of a count chart: from 0 to the value rounded to tens plus ten (20 for none).
void SchaalTelgrafiek(TGrafiekAs& as, double maximum);

class TNavigatorFormulier {
public:
    explicit TNavigatorFormulier(int frame);

    int Frame() const { return FFrame; }
    // Fills every chart of the form afresh from the two sets; the charts then show exactly
    // these sets. A day outside the plan year gives its bar an empty label.
    void SchrijfResultaat(const TSchermInvoer& aSchermInvoerAct, const TSchermInvoer& aSchermInvoerProg);
    bool Gevuld() const { return !FGrafieken.empty(); }
    // The chart of a tag (1, 2 main; 11.. sub); null for a tag the form has not, or before it
    // was filled.
    const TGrafiek* Grafiek(int tag) const;

private:
    int FFrame;
    std::map<int, TGrafiek> FGrafieken;
};

}  // namespace tolvane::fenrow
