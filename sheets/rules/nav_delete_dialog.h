#pragma once
// The small dialog in which the user ticks the navigator rows to delete: one line per row of the
// navigator grids and "Alle data", which ticks or clears every line. Without a display it is a
// plain record; the Qt view (or a test) answers ToonModaal.

#include <functional>
#include <string>
#include <vector>

namespace tolvane {

class TFrmNavDelete {
public:
    const std::string Caption = "Regels verwijders";
    bool ChkAlles = false;
    // The lines of the check list (ChkNavigator) and their ticks, line k for row k + 1.
    std::vector<std::string> Regels;
    std::vector<bool> Aangevinkt;

    // New lines, none ticked.
    void ZetRegels(std::vector<std::string> regels);
    // Every line takes the state of "Alle data".
    void ChkAllesClick();
    // Shown modally: true for OK. Without a display nothing is confirmed.
    std::function<bool(TFrmNavDelete&)> ToonModaal;
    bool Toon() { return ToonModaal && ToonModaal(*this); }
};

}  // namespace tolvane
