#include "sheets/program/settings.h"

#include <algorithm>
#include <filesystem>

#include "model/error.h"
#include "sheets/program/ini_file.h"

namespace tolvane {

namespace {

constexpr TIniRapportSectie secties[] = {
    {"Bas1", true},  {"Bas2", true},  {"Bas3", true},  {"Bas4", true},  {"Bas5", true},  {"Bed1", false},
    {"Bed2", false}, {"Bed3", false}, {"Bed4", false}, {"Bed5", false}, {"Vee1", false}, {"Vee2", false},
    {"Vee3", false}, {"Mst1", false}, {"Mst2", false}, {"Mst3", false}, {"Bod1", false}, {"Bod2", false},
    {"Bod3", false}, {"Voe1", false}, {"Voe2", false}, {"Voe3", false},
};

}  // namespace

std::span<const TIniRapportSectie> IniRapportSecties() { return secties; }

bool IsMap(const std::string& pad) {
    std::error_code fout;
    return !pad.empty() && std::filesystem::is_directory(pad, fout);
}

bool IsBestand(const std::string& pad) {
    std::error_code fout;
    return !pad.empty() && std::filesystem::is_regular_file(pad, fout);
}

TProgrammaIni LeesProgrammaIni(const std::string& programmaBestand) {
    namespace fs = std::filesystem;
    TProgrammaIni ini;
    ini.pad = fs::path(programmaBestand).replace_extension(".ini").string();
    if (!IsBestand(ini.pad)) throw EFout("ProgramFile ini-file niet gevonden: " + ini.pad);
    ini.progDataDir = IniLeesTekst(ini.pad, "Gebruik", "ProgDataDir", "");
    ini.workDataDir = IniLeesTekst(ini.pad, "Gebruik", "WorkDataDir", "");
    ini.dataIni = ini.progDataDir + "/" + fs::path(programmaBestand).filename().replace_extension(".ini").string();
    if (!IsBestand(ini.dataIni)) throw EFout("ProgramData ini-file niet gevonden: " + ini.dataIni);
    return ini;
}

int LeesRapportKeuze(const std::string& pad) {
    return std::clamp(IniLeesGetal(pad, "Gebruik", "RapportKeuze", 0), 0, 2);
}

TDataIni LeesDataIni(const std::string& pad) {
    TDataIni d;
    d.beginDir = IniLeesTekst(pad, "Gebruik", "BeginDir", "");
    d.logoBedrijf = IniLeesTekst(pad, "Gebruik", "LogoBedrijf", d.logoBedrijf);
    d.versieControle = IniLeesVlag(pad, "Gebruik", "VersieControle", true);
    d.produktOndersteuning = IniLeesVlag(pad, "Gebruik", "ProduktOndersteuning", true);
    d.rapportKeuze = LeesRapportKeuze(pad);
    d.toonVeen = IniLeesVlag(pad, "Gebruik", "ToonVeen", true);
    for (const TIniRapportSectie& s : secties) d.rapport.push_back(IniLeesVlag(pad, "Rapport", s.sleutel, s.standaard));
    int aantal = IniLeesGetal(pad, "BestandHistorie", "FileHistCount", 0);
    for (int i = 0; i < aantal; ++i) {
        std::string item = IniLeesTekst(pad, "BestandHistorie", "FileHistItem" + std::to_string(i), "");
        if (!item.empty()) d.bestandHistorie.push_back(item);
    }
    return d;
}

void SchrijfBestandHistorie(const std::string& pad, const std::vector<std::string>& bestanden) {
    IniSchrijfGetal(pad, "BestandHistorie", "FileHistCount", static_cast<int>(bestanden.size()));
    for (std::size_t i = 0; i < bestanden.size(); ++i)
        IniSchrijfTekst(pad, "BestandHistorie", "FileHistItem" + std::to_string(i), bestanden[i]);
}

void SchrijfBedrijfIni(const std::string& pad, const std::string& naam, const std::string& adres,
                       const std::string& postcode, const std::string& woonplaats) {
    IniSchrijfTekst(pad, "Bedrijf", "Naam", naam);
    IniSchrijfTekst(pad, "Bedrijf", "Adres", adres);
    IniSchrijfTekst(pad, "Bedrijf", "Postcode", postcode);
    IniSchrijfTekst(pad, "Bedrijf", "Woonplaats", woonplaats);
}

}  // namespace tolvane
