#pragma once
// The report's pictures: the logos of the cover, PNG files of ours in the folder "Images" beside
// the program (copied there from data/report/ by the build), and the two cycle figures, drawn
// with the values of the plan whose full cycle report is drawn.

#include <span>
#include <string>
#include <vector>

#include "report/canvas.h"

namespace tolvane {

class TRekenUitvoer;

// The folder of the pictures: "Images/" beside the running program.
std::string BeeldenMap();
// A PNG file as a picture; raises EInOutFout naming the file when it cannot be read.
TBeeld LeesBeeld(const std::string& pad);

// The cycle figures are drawn, not read: 840 x 470 pixels of their own, each pixel 15 twips in a
// picture of one (a screen pixel) and 11 twips on the report's page.
inline constexpr int KringFiguurBreedte = 840, KringFiguurHoogte = 470;

// The values figure 1 (nitrogen, with its gaseous losses) or 2 (phosphate) shows, in the order
// the figure writes them.
std::vector<std::string> KringFiguurWaarden(int figuur, const TRekenUitvoer& uitvoer);

// Cycle figure 1 or 2 with its values, its top-left corner at (links, boven), `schaal` twips a
// pixel of the figure: the compartments, flows and boxes, then each value centred 5 pixels left
// of its flow box's place on the flow's colour, the star of the feed-loss box and the footnote
// on the figure's bottom line. Texts are Tahoma, their sizes scaled to whole points. The
// canvas's font, pen and brush are as they were afterwards.
void TekenKringFiguur(TCanvas& canvas, int figuur, std::span<const std::string> waarden, int links, int boven,
                      int schaal);

}  // namespace tolvane
