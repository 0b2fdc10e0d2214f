/*
 * Resolves the program, release and window state to fixed texts, page names, file paths and web
 * addresses, which callers then show or open. The version text is assembled once and cut apart
 * again by TolvaneVersie, from which the start screen takes its version line. Page choice and file
 * location are separate steps: DisclaimerPagina or HandleidingPagina gives a bare name, and
 * HulpBestand makes a path of it. The web addresses start from built-in hosts that the data ini
 * may replace. The two setters at the end change the window first and then the same ini, which is
 * skipped when its path is empty.
 */
#include "sheets/commands/help_texts.h"

#include <cctype>
#include <filesystem>

#include "model/process_state.h"
#include "model/version.h"
#include "sheets/program/ini_file.h"

namespace tolvane {

namespace {
constexpr const char* VersieDatum = "5 november 2026";
constexpr const char* WebApplicatieStandaard = "https://www.tolvane.example";
constexpr const char* WetgevingStandaard = "wetten.overheid.nl";
}  // namespace

// TolvaneVersie cuts this text at its first hyphen, so the version number may not contain one, and
// the product word must stay in front.
std::string VersieTekst() { return std::string("Tolvane ") + TOLVANE_VERSIE + " - " + VersieDatum; }

std::string TolvaneVersie(std::string_view soort) {
    const std::string tekst = VersieTekst();
    const std::string product = "Tolvane";
    const auto streep = tekst.find('-');
    // With "Tolvane 2026.05 - 5 november 2026" the hyphen is at index 16, so this takes 9
    // characters from index 7: " 2026.05 ". The spaces on both sides are kept on purpose: they
    // separate the parts when several letters are joined, so "VD" gives "2026.05 - 5 november
    // 2026" after trimming.
    const std::string versie = tekst.substr(product.size(), streep - product.size());
    const std::string datum = tekst.substr(streep + 1);
    std::string uit;
    for (std::size_t i = 0; i < soort.size(); ++i) {
        // The cast is needed because toupper is undefined for negative values, which a plain char
        // can hold.
        switch (std::toupper(static_cast<unsigned char>(soort[i]))) {
            case 'V': uit += versie; break;
            case 'P': uit += product; break;
            case 'D': uit += (i == 0 ? "" : "-") + datum; break;
            default: break;
        }
    }
    const auto begin = uit.find_first_not_of(' ');
    // Reached when soort is empty or holds only unknown letters. Without this return, substr would
    // throw on a start position of npos.
    if (begin == std::string::npos) return "";
    return uit.substr(begin, uit.find_last_not_of(' ') - begin + 1);
}

TStartscherm StartschermVan(TProgramma programma, TRelease release, const std::string& programNaam) {
    TStartscherm s;
    s.Versie = "versie " + TolvaneVersie("VD");
    // The young-stock release is decided before the program is looked at, so it wins whatever
    // programma says. It sets no logo and leaves the default height.
    if (release == zuz_jongvee) {
        s.Naam = "ZUZ jongvee opfokbedrijven";
        s.Tekst = std::string("De ZUZ jongvee opfokbedrijven berekent de bedrijfsspecifieke excretie van stikstof en fosfaat via mest.") +
                  "\n" + "Vul de gegevens over uw bedrijf, veevoer en aan- en afvoerleeftijden en beweiding zo nauwkeurig mogelijk in." +
                  "\n" + "De gebruiker kan de excreties vergelijken met de forfaitaire norm.";
        s.Credits = "Ontwikkeld door het Tolvane-team.";
    } else if (programma == prog_vum) {
        // Only three releases have a name of their own; the internal one shares the regular name
        // and differs by its note further down.
        s.Naam = release == vum_veenweid ? "VUM - Marvic veenweiden"
                 : release == vum_plus   ? "Ombrisk PLUS"
                 : release == vum_pilot  ? "Ombrisk PILOT C"
                                         : "Ombrisk melkvee";
        s.Tekst = std::string("Ombrisk berekent de bedrijfsspecifieke excretie van stikstof en fosfaat via de mest (ZUZ). ") +
                  "Daarnaast brengt het programma de stikstof- en fosfaat kringlopen van een melkveebedrijf in beeld " +
                  "samen met de milieuprestaties die daarbij horen (bijvoorbeeld stikstofoverschot, fosfaatoverschot, ammoniakemissies en benuttingen van stikstof en fosfaat op de verschillende bedrijfsonderdelen)." +
                  "\n\n" +
                  "In de Ombrisk kunt u kiezen om alleen de ZUZ te bepalen, maar daarnaast kunt u ook de kringlopen weergeven. Deze keuze kunt u als gebruiker zelf maken. " +
                  "Vul de gevraagde gegevens zo nauwkeurig mogelijk in. De gebruiker kan de excreties vergelijken met de forfaitaire norm, " +
                  "de emissies vergelijken met een gemiddelde emissie van een bepaald bedrijfstype en de bedrijfseigen gebruiksnorm fosfaat vergelijken met de forfaitaire gebruiksnorm. " +
                  "De milieuprestaties zijn te vergelijken met de prestatie van een gemiddelde VUM-referentiegroep naar grondsoort en intensiteit (2023-2025). ";
        s.Credits = "Het programma is geïnitieerd en ontwikkeld door het Tolvane-team. Voor informatie over de rekenregels van de Ombrisk: ";
        s.RapportLink = true;
        // The regular release gives nullptr and so gets neither note nor extra height. Each label
        // ends in a space because it is pasted straight into the sentences, as in "De PLUS-versie
        // van de Ombrisk".
        const char* v = release == vum_plus      ? "PLUS-versie "
                        : release == vum_pilot    ? "PILOT-versie "
                        : release == vum_intern   ? "interne versie "
                        : release == vum_veenweid ? "veenweiden versie "
                                                  : nullptr;
        if (v) {
            const std::string V = v;
            s.Noot = "LET OP: \nDe " + V + "van de Ombrisk toont de resultaten volgens de meest recente inzichten. " +
                     "De berekende en getoonde uitvoerkengetallen in de " + V +
                     "kunnen afwijken van de uitvoerkengetallen zoals gerapporteerd in de reguliere versie van de Centrale Database Ombrisk (QMR). " +
                     "Ten aanzien van verantwoording richting derden (o.a. zuivelbedrijven) kunnen aan de " + V +
                     "geen rechten ontleend worden!";
            s.Hoogte = 565;
        }
        s.Logo = release == vum_veenweid ? "ImgVeen" : "ImgKring";
    } else if (programma == prog_qf) {
        // This is the only branch that uses programNaam; the others have fixed names.
        const std::string& N = programNaam;
        s.Naam = N;
        s.Tekst = "De " + N + " berekent de bedrijfsspecifieke emissie van ammoniak. " +
                  "De onderdelen ZUZ en BEA van het eerdere programma vormen er de basis van. " + "In de " + N +
                  " is de oorspronkelijke BEA aangevuld met een aantal maatregelen in de stal en bij mest " +
                  "uitrijden die de ammoniak emissie verminderen." + "\n\n" +
                  "Vul de gevraagde gegevens zo nauwkeurig mogelijk in. De gebruiker kan in het onderdeel ZUZ de excreties van " +
                  "stikstof en fosfaat vergelijken met de forfaitaire norm en in het onderdeel " + N + " de emissies " +
                  "vergelijken met een gemiddelde emissie van een bepaald bedrijfstype.";
        s.Credits = "Ontwikkeld door het Tolvane-team.";
        s.Logo = "ImgMarv";
    } else {
        s.Naam = "Tolvane melkvee";
        s.Tekst = std::string("Tolvane berekent de bedrijfsspecifieke excretie van stikstof en fosfaat via de mest (ZUZ). ") + "\n\n" +
                  "Vul de gevraagde gegevens zo nauwkeurig mogelijk in. De gebruiker kan de excreties vergelijken met de forfaitaire norm, " +
                  "de emissies vergelijken met een gemiddelde emissie van een bepaald bedrijfstype en de bedrijfseigen gebruiksnorm fosfaat vergelijken met de forfaitaire gebruiksnorm.";
        s.Credits = "Ontwikkeld door het Tolvane-team.";
        s.Logo = "ImgVosk";
    }
    // The report's pictures of the same names, which lie beside the program.
    if (s.Logo == "ImgVosk") s.LogoBestand = "ImgVosk.png";
    // The file name does not simply follow the logo name: ImgKring maps to ImgVUM.png and ImgMarv
    // to ImgQF.png. A new logo needs its own line here, or LogoBestand stays empty.
    if (s.Logo == "ImgKring") s.LogoBestand = "ImgVUM.png";
    if (s.Logo == "ImgMarv") s.LogoBestand = "ImgQF.png";
    if (s.Logo == "ImgVeen") s.LogoBestand = "ImgVeen.png";
    return s;
}

std::string DisclaimerPagina(const THoofdvenster& venster) {
    const TRelease r = venster.Release();
    if (r == qf_navigator) return "disclaimer_navigator";
    if (r == qf_standaard) return "disclaimer_marvic";
    if (r == zuz_jongvee) return "disclaimer_jv";
    // Must come before the program test below, which would otherwise give this release the general
    // VUM page.
    if (r == vum_plus) return "disclaimer_vumplus";
    if (venster.Programma() == prog_vum) return "disclaimer_vumnorm";
    return "disclaimer_zuz";
}

std::string HandleidingPagina(const THoofdvenster& venster) {
    const TRelease r = venster.Release();
    if (r == qf_navigator) return "handleiding_navigator";
    if (r == qf_standaard) return "handleiding_marvic";
    // From here on the choice rests on typeZUZ and jnOptieKring, not on the release and program
    // that DisclaimerPagina tests. Young stock goes before the cycle option, so with both set the
    // young-stock manual is shown.
    if (venster.typeZUZ() == "JV") return "handleiding_jv";
    if (venster.jnOptieKring()) return "handleiding_kring";
    return "handleiding_zuz";
}

std::string HulpBestand(const std::string& programmaMap, const std::string& naam) {
    // Page names are ours, but never let one leave the folder.
    const std::string kaal = std::filesystem::path(naam).filename().string();
    // The extension is added here, so callers pass "disclaimer_zuz" and not a full file name.
    // Whether the file exists is not checked.
    return (std::filesystem::path(programmaMap) / "resources" / (kaal + ".html")).string();
}

std::string HulpAdres(const THoofdvenster& venster, std::string_view menuItem) {
    std::string familie = venster.Editie().webadres;
    while (!familie.empty() && familie.back() == '/') familie.pop_back();
    // Answered before the ini is read: the FAQ address depends on the edition alone, not on the
    // host setting.
    if (menuItem == "MitOverzichtFAQ" || menuItem == "BtnOverzichtFAQ")
        return familie + "/hulp-bij-invullen/veelgestelde-vragen/";
    std::string host = WebApplicatieStandaard;
    if (!venster.FIniFile_ProgramData.empty())
        host = IniLeesTekst(venster.FIniFile_ProgramData, "Hulp", "WebApplicatie", host);
    while (!host.empty() && host.back() == '/') host.pop_back();
    // A setting may be just a host name; rfind at position 0 is a starts-with test, so an address
    // that already has the scheme is left alone.
    if (host.rfind("https://", 0) != 0) host = "https://" + host;
    if (menuItem == "MitHandreikingZUZ") return host + "/software/tolvane/handreikingzuz/index.asp";
    if (menuItem == "MitRapportVUM" || menuItem == "BtnAchtergrondInformatie")
        return host + "/software/ombrisk/rekenregelrapport/index.asp";
    if (menuItem == "MitCfpVoeders") return host + "/software/ombrisk/CfpVoeders/index.asp";
    // An unknown menu item gives an empty string, which callers can use to tell that there is no
    // page.
    return "";
}

std::string WetgevingAdres(const THoofdvenster& venster, std::string_view pad) {
    std::string host = WetgevingStandaard;
    if (!venster.FIniFile_ProgramData.empty())
        host = IniLeesTekst(venster.FIniFile_ProgramData, "Hulp", "Wetgeving", host);
    // The scheme and trailing slashes go first, since the character check below accepts neither
    // colon nor slash and would reject an otherwise good host.
    if (host.rfind("https://", 0) == 0) host.erase(0, 8);
    while (!host.empty() && host.back() == '/') host.pop_back();
    // Only a host name: no scheme, path, user or port smuggled in through the ini.
    const bool kaal = !host.empty() && host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") ==
                                           std::string::npos;
    // A rejected setting is dropped whole, not repaired: a host followed by ":8080" gives the
    // default host, without the port.
    if (!kaal) host = WetgevingStandaard;
    std::string p(pad);
    // Without the slash the path would run on into the host name. "a/b" becomes "/a/b" and an
    // empty path becomes "/".
    if (p.empty() || p[0] != '/') p.insert(0, "/");
    return "https://" + host + p;
}

void ZetDisclaimTonen(THoofdvenster& venster, bool tonen) {
    // Set whether or not there is an ini; without one the choice lives only in the window.
    venster.FDisclaimTonen = tonen;
    if (!venster.FIniFile_ProgramData.empty())
        IniSchrijfVlag(venster.FIniFile_ProgramData, "Gebruik", "ProduktOndersteuning", tonen);
}

bool ZetBedrijfslogo(THoofdvenster& venster, const std::string& bestand) {
    std::error_code fout;
    // Tested before anything changes, so a refused file leaves the current logo in place, and an
    // empty name does not clear it. A folder is refused too. The error_code overload makes a
    // failed lookup count as false instead of throwing.
    if (bestand.empty() || !std::filesystem::is_regular_file(bestand, fout)) return false;
    venster.FLogoBedrijf = bestand;
    if (Verwerkingsmodus() != modus_batchstart && !venster.FIniFile_ProgramData.empty())
        IniSchrijfTekst(venster.FIniFile_ProgramData, "Gebruik", "LogoBedrijf", bestand);
    // True means the window took the logo, not that it was stored: it is also returned when the
    // write above was skipped.
    return true;
}

}  // namespace tolvane
