#pragma once
// Opening web pages and starting other programs. A program is always started with an argument
// list, never through a shell, so no character of an address or path is interpreted.

#include <string>
#include <vector>

namespace tolvane {

// The program that opens addresses in the user's browser: "xdg-open" found on PATH, or empty.
std::string StandaardBrowser();

// Only "https:" and "file:" addresses are opened (the scheme in any case; the address itself
// keeps its case). 1 when the browser program was started, 0 after a failure, which is shown as
// "Fout in procedure Website: " + address + "\n" + the reason.
int Website(const std::string& adres);

// Starts the program with the arguments in the folder (empty: the current one). With wachten
// it waits for the end and tells whether the program ran and ended by itself (any exit code);
// without,
// whether it was started. Raises EFout naming the program when it cannot be started.
bool StartProgramma(const std::string& programma, const std::vector<std::string>& argumenten,
                    const std::string& map, bool wachten);

// The exit code after waiting (-1 when it could not be started or ended by a signal).
int StartProgrammaEnWacht(const std::string& programma, const std::vector<std::string>& argumenten,
                          const std::string& map);

}  // namespace tolvane
