#pragma once
// Where the running program or library lies: its norms database and resources sit beside it.

#include <set>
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

// The plain, visible file name (without extension) that a name taken from a document stands
// for: its last component (after either slash, a drive prefix "C:" dropped), without control
// characters, leading dots and blanks or trailing blanks, cut on a character boundary so that
// a file name made of it fits every file system. Empty when nothing remains ("", "/", "..").
std::string ZichtbareNaam(std::string_view naam);

// The plain file name (without extension) of a farm's files, made from its plan name the same
// at every door: the whole name (a "/" or "." is part of a farm's name, never cut), each byte a
// file name or the native file's code page cannot hold written as "%XX" (its hex value, of the
// UTF-8 bytes of a character outside the code page), and so also a leading or trailing dot or
// blank and "%" itself. Empty for an empty name. PlanNaamVanBestand gives the plan name back.
std::string PlanBestandsnaam(std::string_view planNaam);
// The plan name a file name made by PlanBestandsnaam stands for (its escapes undone); a name
// whose escapes do not give a text is taken as it stands.
std::string PlanNaamVanBestand(std::string_view stam);

// The file names one run gives to names taken from documents (plan names become the saved
// input, the control file, the report, ...): every name a visible plain name, none given twice,
// so no file of the run is hidden or overwritten by a later one of the same run. A name with
// nothing visible gets the stand-in "plan1", "plan2", ...; a name given before gets "_2",
// "_3", ... added. Names compare without regard to case, as on the file systems the files are
// shared through.
class TBestandsnamen {
public:
    // The file name for `naam` with `extensie` (".tvn", "_out.xml"). When the name is not used
    // as it stands, `melding` gets a message that says why and which name the file gets;
    // otherwise it is emptied.
    std::string Geef(std::string_view naam, std::string_view extensie, std::string* melding = nullptr);
    // The same for a farm's file named after its plan (PlanBestandsnaam): only a name given
    // before changes it, and that is told.
    std::string GeefPlan(std::string_view planNaam, std::string_view extensie, std::string* melding = nullptr);
    // Whether the file GeefPlan would name after `planNaam` was given before (never for a plan
    // without a name).
    bool PlanGegeven(std::string_view planNaam, std::string_view extensie) const;

private:
    std::string Uniek(const std::string& stam, const std::string& extensie);
    bool Vrij(const std::string& bestand) const;
    std::set<std::string> gegeven_;  // in lower case
};

}  // namespace tolvane
