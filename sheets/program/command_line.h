#pragma once
// What the desktop program does with its arguments: the option is compared in lower case, the
// path keeps its case.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tolvane {

enum class TStartActie : std::uint8_t { interactief, openen, batch, onbekend };

struct TOpdrachtregel {
    std::string optie;       // "-a", "-i", or what was given, lower case
    std::string bestand;     // the path as given
    std::vector<std::string> bestanden;  // "-a": every path after it (a shell expands a pattern)
    std::uint8_t modus = 0;  // the run mode the program starts in
    TStartActie actie = TStartActie::interactief;
    std::string fout;        // "Onbekende optie: " + option for an option it does not know
};

// One argument counts as "-a" with that argument; two are an option and its path; "-a" with
// more paths is a batch of them all; any other option with more paths leaves the option empty,
// which is an unknown option.
TOpdrachtregel BeslisOpdrachtregel(std::span<const std::string> argumenten);

}  // namespace tolvane
