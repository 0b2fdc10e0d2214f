#pragma once
// Where the running program or library lies: its norms database and resources sit beside it.

#include <string>
#include <string_view>

namespace tolvane {

// Folder of the running module (the program, or the shared library itself) with a trailing "/".
std::string ProgrammaMap();
std::string ProgrammaBestand(std::string_view relatieveNaam);

// The last component of a name taken from a document, so that it can never point elsewhere.
std::string AlleenBestandsnaam(std::string_view naam);

}  // namespace tolvane
