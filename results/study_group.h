#pragma once
// The study-group file: key figures of several farms side by side, one column per farm, in a
// tab-separated text file (".stg", Windows-1252, CR LF) with fixed row labels. Each export adds
// the current farm's column; the file is built in memory and written whole.

#include <string>

#include "model/calc_output.h"

namespace tolvane {

// What the export takes from the main window: the saved input file and the farmer's name.
struct TStudiegroepInvoer {
    std::string InvoerBestand;  // the saved input file ("/boeren/bedrijf1.tvn")
    std::string Naam;           // the farmer's name field
};

// The cell of row 1..155: a result text as stored, or a small formula over result texts read
// with the current separator (text that is no number counts 0), totals over the cells above.
// Empty for any other row.
std::string StudiegroepWaarde(const TRekenUitvoer& uitvoer, int rij);

// The 268 template lines of a new file, each "field 1<TAB>field 2" CR LF, Windows-1252.
std::string StudiegroepLabels();

// "<input file without folder and extension>_<farmer's name>".
std::string StudiegroepKolomTitel(const TStudiegroepInvoer& venster);

// `aStgFile` with its extension replaced by ".stg".
std::string StudiegroepBestand(const std::string& aStgFile);

// Adds the farm's column to the study-group file (created with the template when missing) and
// writes it with the safe write. A file whose first line lacks the title is refused with
// "Onjuiste of corrupte studiegroepfile"; that and a failure to write are shown through
// ToonMelding and give false, the file unchanged. A file that cannot be read raises EInOutFout.
bool SchrijfStudiegroep(const std::string& aStgFile, const TStudiegroepInvoer& venster, const TRekenUitvoer& uitvoer);

}  // namespace tolvane
