#pragma once
// The desktop program's two settings files: the program ini beside the program (only read: where
// the data folder is) and the data ini in that folder (the user's choices, read and written
// while the program runs). The edition is kept in neither.

#include <array>
#include <span>
#include <string>
#include <vector>

namespace tolvane {

struct TProgrammaIni {
    std::string pad;          // the program file with extension ".ini"
    std::string progDataDir;  // [Gebruik] ProgDataDir
    std::string workDataDir;  // [Gebruik] WorkDataDir
    std::string dataIni;      // progDataDir + "/" + the program file's name with ".ini"
};

// Raises EFout "ProgramFile ini-file niet gevonden: <path>" or "ProgramData ini-file niet
// gevonden: <path>" when a file is missing.
TProgrammaIni LeesProgrammaIni(const std::string& programmaBestand);

// The report sections of the free choice: Bas1..5, Bed1..5, Vee1..3, Mst1..3, Bod1..3, Voe1..3.
struct TIniRapportSectie {
    const char* sleutel;
    bool standaard;
};
std::span<const TIniRapportSectie> IniRapportSecties();

// Everything the data ini holds, with the defaults for what is missing or unreadable.
struct TDataIni {
    std::string beginDir;
    std::string logoBedrijf = "Bedrijfslogo.jpg";
    bool versieControle = true;
    bool produktOndersteuning = true;
    int rapportKeuze = 0;  // clamped to 0..2
    bool toonVeen = true;
    std::vector<bool> rapport;  // in the order of IniRapportSecties()
    std::vector<std::string> bestandHistorie;
};
TDataIni LeesDataIni(const std::string& pad);
int LeesRapportKeuze(const std::string& pad);

void SchrijfBestandHistorie(const std::string& pad, const std::vector<std::string>& bestanden);
// [Bedrijf] Naam, Adres, Postcode, Woonplaats.
void SchrijfBedrijfIni(const std::string& pad, const std::string& naam, const std::string& adres,
                       const std::string& postcode, const std::string& woonplaats);

bool IsMap(const std::string& pad);
bool IsBestand(const std::string& pad);

}  // namespace tolvane
