#pragma once
// The navigator's meters as charts, as its four result frames show them: 1 manure disposal,
// 2 ammonia, 3 greenhouse gases, 4 the phosphate account. Main charts (tags 1 and 2) are the
// prognosis set's year prognoses as bars against the target; sub charts (tags 11-14, 21-23)
// the actual set's measures as a line against a reference. Built from the two screen inputs'
// navigator rows (24 stored rows and the result row of the last calculation).

#include <optional>
#include <span>

#include "model/screen_input.h"
#include "report/chart.h"

namespace tolvane {

// A main chart: the prognosis set's field as bars against its target.
struct TNavigatorHoofdmeter {
    int Tag;
    const char* Titel;
    float RecNavigator_Hfd::*Staaf;
    float RecNavigator_Hfd::*Methaan;  // the greenhouse frame's second, narrower bars; else null
};

// A sub chart: the actual set's field as a line against a fixed reference.
struct TNavigatorSubmeter {
    int Tag;
    const char* Titel;
    double Min, Max, Stap;
    const char* Formaat;
    float RecNavigator_Sub::*Veld;
    std::optional<double> Referentie;  // the constant reference line; none: no line
    bool Eerste;   // the line starts at the first row's value, else at 0
    bool Telling;  // a count chart: its axis follows the values
};

// The meters of a frame (1..4), in their order on its sheets; the navigator library's result
// forms draw the same meters. Raise EFout for another frame.
std::span<const TNavigatorHoofdmeter> NavigatorHoofdmeters(int frame);
std::span<const TNavigatorSubmeter> NavigatorSubmeters(int frame);

// The chart of one frame (1..4) and tag; raises EFout for a chart the frame does not have.
TGrafiek NavigatorGrafiek(int frame, int tag, const TSchermInvoer& act, const TSchermInvoer& prog);
// The tags of a frame's charts in their order on its sheets (main, first sub, second sub).
std::span<const int> NavigatorTags(int frame);

// The left axis of a main chart for its largest value: from 0 to the first of 5, 10, 15, ...
// 50, 100, 150, ... (10^k x j / 2, k 1..6, j 1..18) at least 1.02 x the value, in five steps.
void SchaalHoofdmeter(TGrafiekAs& as, double maximum);
// A sub chart's design axis over the range of what it draws (`laagste`..`hoogste`, the design's
// range within it): unchanged while that lies on it; else widened in the design's step while
// that gives at most `kMaxAsLabels` labels, and beyond that in a round step of the range, its
// ends multiples of it.
inline constexpr int kMaxAsLabels = 12;
void SchaalSubmeter(TGrafiekAs& as, double laagste, double hoogste);
// The left axis of a count chart over the counted values; 0 to 20 when nothing was counted.
void SchaalTelling(TGrafiekAs& as, double minimum, double maximum, bool geteld);

// What the desktop's charts and the navigator library's result forms draw alike.
namespace navigator {

// Row r (1..25) of the main or sub meters: the stored rows, 25 the last calculation's result.
const RecNavigator_Hfd& HfdRij(const TSchermInvoer& s, int r);
const RecNavigator_Sub& SubRij(const TSchermInvoer& s, int r);
// The common look of a main or sub chart, the bottom axis of calendar days up to `laatsteDag`.
TGrafiek Basis(const char* titel, bool hoofd, int laatsteDag);
// The points in the order of their days (a stable sort: rows of one day keep their order).
void Sorteer(TGrafiekReeks& r);
// The bars of a main chart's field over the prognosis set's rows, in the order of their days:
// every row's value raises `maximum`; a stored row without a day is not drawn, and a day
// outside the actual set's year gives its bar an empty label.
TGrafiekReeks Staven(const TSchermInvoer& act, const TSchermInvoer& prog, float RecNavigator_Hfd::*veld,
                     const char* titel, TKleur kleur, double procent, double& maximum);

}  // namespace navigator

}  // namespace tolvane
