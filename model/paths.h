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
// The file in a folder that a name taken from a document (a plan name, a dump name, the file
// of a history year) stands for: only the plain name is used, so the file never lies outside
// the folder. Raises EFout "Ongeldige bestandsnaam: \"<naam>\"" when no plain name remains.
std::string BestandInMap(std::string_view map, std::string_view naamUitDocument);

}  // namespace tolvane
