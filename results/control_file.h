#pragma once
// The control file: the figures of a farm's excretion calculation for its inspection, one
// record per line of 14 tab-separated fields (".aid" beside the saved input file,
// Windows-1252, CR LF). Its records and their order are fixed; the file is rewritten whole.

#include <string>
#include <vector>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/fixed_array.h"
#include "model/numbers.h"
#include "model/screen_input.h"
#include "norms/norm_store.h"

namespace tolvane {

// The texts of the main window's controls that the control file shows, as shown.
struct TAidVenster {
    std::string EdtNaam, EdtAdres, EdtPostcode, EdtWoonplaats, SpeJaartal;
    std::string CbxRas;  // "Groot", "Middel", "Klein"
    std::string SpenKoe, SpeDrijfMk, SpenKalf, SpeDrijfKa, SpenPink, SpeDrijfPi;
    float SpeMelk1 = 0, SpeMelk2 = 0;  // numeric values, kg
    std::string LblMelkKoe, LblVetKoe, LblEiwitKoe, LblUreumKoe, LblExcrMk1, LblExcrMk2;
    Arr<std::string, 1, 13> SpeGraas;
};

// The window texts as the input sheets show a plan: its fields, and the herd sheet's labels of
// milk per cow, contents and flat-rate excretion per cow (the latter from `normen`).
TAidVenster AidVensterUitPlan(const TSchermInvoer& scherm, const TNormen& normen);

// "+" above 0, "-" below 0, nothing at 0, then the magnitude under "0".
std::string FormatTekenGetalAid(extended getal);

// The header and the 65 records, each its 14 fields.
std::vector<std::vector<std::string>> AidRegels(const TAidVenster& venster, const TRekenInvoer& invoer,
                                                const TRekenUitvoer& uitvoer);

// The control file of a saved input file: its extension replaced by ".aid".
std::string AidBestand(const std::string& invoerBestand);

// Writes the control file for the saved input file `invoerBestand` with the safe write, shows
// "Controle bestand is opgeslagen in: <file>" and gives the file's name. A failure to write
// raises EInOutFout; a previous file then stays whole.
std::string SchrijfAidfile(const std::string& invoerBestand, const TAidVenster& venster, const TRekenInvoer& invoer,
                           const TRekenUitvoer& uitvoer);

}  // namespace tolvane
