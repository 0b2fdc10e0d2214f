#pragma once
// Every window the program opens, the main window and each dialog, within the usable part of
// its screen with its frame counted: a design size taller or wider than a small screen would put
// a dialog's OK row below the screen's edge.

class QApplication;
class QWidget;

namespace tolvane {

// Shrinks `venster` to what the screen leaves after its frame and moves it so that the frame
// lies on the screen. Before the window system has framed the window its frame is estimated.
void PasInScherm(QWidget& venster);

// From now on every window of the application is fitted as it is shown.
void PasVenstersInScherm(QApplication& app);

}  // namespace tolvane
