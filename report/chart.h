#pragma once
// A chart as the navigator's result pages show it: a title, a bottom and a left axis with
// fixed ranges, bar and line series over them and a legend on the right. The chart is laid
// out in screen pixels of its design size and drawn on our canvas stretched into any
// rectangle, so the report, the libraries' reports and the desktop draw the same picture.

#include <cstdint>
#include <string>
#include <vector>

#include "report/canvas.h"

namespace tolvane {

struct TGrafiekPunt {
    double X = 0, Y = 0;
    std::string Label;  // shown under the bottom axis for bars; empty: none
    bool operator==(const TGrafiekPunt&) const = default;
};

enum class TReeksSoort : std::uint8_t { Staaf, Lijn };

struct TGrafiekReeks {
    TReeksSoort Soort = TReeksSoort::Lijn;
    std::string Titel;
    TKleur Kleur = clGroen;
    int Dikte = 1;                // line width in pixels
    double StaafProcent = 7;      // bar width as a percentage of a point's share of the axis
    bool InLegenda = true;
    std::vector<TGrafiekPunt> Punten;  // in ascending X
    bool operator==(const TGrafiekReeks&) const = default;
};

struct TGrafiekAs {
    std::string Titel;
    int TitelGrootte = 9;  // points
    double Min = 0, Max = 1, Stap = 1;
    std::string Formaat = "0";  // of the value labels
    bool operator==(const TGrafiekAs&) const = default;
};

struct TGrafiek {
    std::string Titel;
    int TitelGrootte = 10;  // points
    TGrafiekAs Onder, Links;
    std::vector<TGrafiekReeks> Reeksen;
    int Breedte = 600, Hoogte = 220;  // design size in screen pixels
    bool operator==(const TGrafiek&) const = default;
};

// The chart in the rectangle (twips); its design pixels are stretched to fill it, texts and
// pens scaled with the width. Values outside the axes are cut off at the plot's edge.
void TekenGrafiek(TCanvas& canvas, const TGrafiek& grafiek, int x1, int y1, int x2, int y2);

}  // namespace tolvane
