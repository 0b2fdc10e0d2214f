#pragma once
// The files at the doors of the command-line programs: what every program that reads input files
// and writes files does before it reads or writes anything, so that no input is lost, no pipe
// hangs a run, two runs never write one folder at once and a stopped run leaves nothing behind.

#include <string>
#include <string_view>
#include <vector>

namespace tolvane::tool {

// The refusal of an input that is there but is not a plain file (a pipe, a folder, a device):
// reading it could wait for ever. Empty for a plain file, or a name with nothing at it (the
// reader then says so itself).
std::string GeenGewoonBestand(const std::string& invoer);
// The first refusal of GeenGewoonBestand among `invoer`; empty when there is none.
std::string GeenGewoneBestanden(const std::vector<std::string>& invoer);

// Whether writing the file `uitvoer` would change the file `invoer`: the same name (its folder's
// links resolved), the same file through links or another name (hard link), or a link at the
// output's name that points to the input.
bool RaaktInvoer(const std::string& invoer, const std::string& uitvoer);

// The refusal of a run in which one of `uitvoer` would change one of `invoer`, naming both; empty
// when there is none. `raad` says what to do instead ("kies een andere uitvoermap (--uit)").
std::string InvoerAlsUitvoer(const std::vector<std::string>& invoer, const std::vector<std::string>& uitvoer,
                             std::string_view raad);

// Holds a folder for a whole run: a second run writing the same folder (its signal list, log,
// dump tables) at the same time is refused at once, before it writes anything.
class TMapSlot {
public:
    explicit TMapSlot(const std::string& map);
    ~TMapSlot();
    TMapSlot(const TMapSlot&) = delete;
    TMapSlot& operator=(const TMapSlot&) = delete;

private:
    int fd_ = -1;
};

// Removes the hidden temporary files in `map` that a stopped run of ours left there (made by
// MaakTijdelijkBestand, their process ended); a user's hidden file and a live run's temporary stay.
// The doors that write a folder's files (the main job, tolvane-check --tvn, tolvane-tool
// invoerxml) call it before they write. Gives how many went.
int RuimAchtergelatenOp(const std::string& map);

}  // namespace tolvane::tool
