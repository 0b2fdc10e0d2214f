/*
 * Sorts the arguments by number into option, paths and run mode, then derives the action from the
 * option alone; without arguments the defaults of TOpdrachtregel stand.
 */
#include "sheets/program/command_line.h"

#include "model/encoding.h"

namespace tolvane {

namespace {


}  // namespace

TOpdrachtregel BeslisOpdrachtregel(std::span<const std::string> argumenten) {
    TOpdrachtregel r;
    if (argumenten.empty()) return r;
    if (argumenten.size() == 1) {
        r.optie = "-a";
        r.bestand = argumenten[0];
        r.modus = 1;
    } else if (argumenten.size() == 2) {
        r.optie = KleineLettersAscii(argumenten[0]);
        r.bestand = argumenten[1];
        if (r.optie == "-a") r.modus = 1;
    } else if (KleineLettersAscii(argumenten[0]) == "-a") {
        r.optie = "-a";
        r.bestand = argumenten[1];
        r.modus = 1;
    }
    // A single argument is itself a path, so copying starts at 0; otherwise the option is skipped:
    // "-a", "x", "y" gives "x" and "y".
    if (r.optie == "-a") r.bestanden.assign(argumenten.begin() + (argumenten.size() == 1 ? 0 : 1), argumenten.end());
    if (r.optie == "-a")
        r.actie = TStartActie::batch;
    else if (r.optie == "-i")
        r.actie = TStartActie::openen;
    else {
        r.actie = TStartActie::onbekend;
        r.fout = "Onbekende optie: " + r.optie;
    }
    return r;
}

}  // namespace tolvane
