#pragma once
// The navigator edition's chart pages of the main window without a display: 29 "Mestafzet",
// 30 "Ammoniak", 31 "Broeikasgassen" and 32 "Fosfaatbakje". Each page is a frame of sheets (the
// main meters, then one or two sheets of sub meters) holding the report's navigator charts,
// written from the navigator's two screen inputs (the actual set and the prognosis) after both
// were calculated. The window only shows the charts, each as an image of its design size.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/screen_input.h"
#include "report/canvas.h"
#include "report/chart.h"
#include "sheets/frames/result_frame.h"

namespace tolvane {

class TNavigator;
class TNormen;

struct TNavigatorBlad {
    std::string naam;        // "SheetMarvHfd", "SheetMarvSub1", "SheetMarvSub2"
    std::string bijschrift;  // "Hoofdmeters", "Submeters N", ...
    std::vector<int> tags;   // its charts in their order
};

struct TNavigatorFrame {
    int pagina = 0;     // 29..32
    int frame = 0;      // 1..4
    std::string naam;   // "TFraNavigator1" ..
    std::vector<TNavigatorBlad> bladen;
    int startBlad = 0;  // the sheet the page opens on
    std::map<int, TGrafiek> grafieken;  // by tag

    // The chart of a tag; EFout naming the frame when it has none.
    const TGrafiek& Grafiek(int tag) const;
};

bool IsNavigatorPagina(int pagina);
// The page as the window prepares it at creation: every chart with its title, its axes over a
// year of 365 days and its series, without points. EFout for a page that is none of the four.
TNavigatorFrame LegeNavigatorFrame(int pagina);
// The page written from the actual and the prognosis screen input: every chart afresh, so
// nothing of an earlier file or calculation remains.
TNavigatorFrame SchrijfNavigatorFrame(int pagina, const TSchermInvoer& act, const TSchermInvoer& prog);
// The page as text: per sheet each chart's title, axes and series with their points.
std::string NavigatorFrameTekst(const TNavigatorFrame& f);

// Where a chart stands on its sheet: the main charts stacked, the sub charts two by two (on a
// sheet of three the bottom-right cell stays empty).
struct TGrafiekPlek {
    int rij = 0, kolom = 0;
};
TGrafiekPlek NavigatorPlek(int tag);

// The chart drawn on our canvas by cairo into an image of its design size (the main charts
// 750 x 400, the sub charts 600 x 220 pixels).
TBeeld NavigatorBeeld(const TGrafiek& grafiek);

// What the navigator edition's own result page (22) is written from: the calculation of the set
// the window shows, the prognosis when it shows that, else the actual set.
TFrameBron NavigatorSetBron(const TNavigator& nav, bool prognose);

// A navigator document (its actual set and its prognosis) read and calculated as the window
// calculates them: both sets, and the result rows copied into both screen inputs. EFout names
// the document when a set is missing or cannot be calculated.
std::unique_ptr<TNavigator> BerekenNavigatorDocument(const std::string& bestand, TNormen& normen);

}  // namespace tolvane
