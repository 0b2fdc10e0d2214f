#pragma once
// The report's pictures: the logos of the cover and the two cycle figures, PNG files of ours in
// the folder "Images" beside the program (copied there from data/report/ by the build). The
// cycle values are written onto a fresh copy of each figure before a full cycle report is drawn.

#include <string>

#include "report/canvas.h"

namespace tolvane {

class TRekenUitvoer;

// The folder of the pictures: "Images/" beside the running program.
std::string BeeldenMap();
// A PNG file as a picture; raises EInOutFout naming the file when it cannot be read.
TBeeld LeesBeeld(const std::string& pad);

// The cycle values of figure 1 (nitrogen, with its gaseous losses) or 2 (phosphate) drawn on a
// canvas on which one pixel of the figure is 15 twips, as the figure's writer places them: each
// value centred 5 pixels left of its flow box's place on the flow's colour, then the star of the
// feed-loss box and the footnote on the figure's bottom line. `hoogte` is the figure's height in
// pixels.
void SchrijfFiguurWaarden(TCanvas& canvas, int figuur, const TRekenUitvoer& uitvoer, int hoogte);

}  // namespace tolvane
