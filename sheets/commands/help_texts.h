#pragma once
// The windows that explain the program rather than calculate, without a display: the built-in
// version text, the start screen's texts per edition, which information and manual page the help
// menu shows, the pages it opens on the web, and the company logo. The Qt view shows them.

#include <string>
#include <string_view>

#include "sheets/window/main_window.h"

namespace tolvane {

// The built-in version text: "Tolvane 2026.05 - 5 november 2026".
std::string VersieTekst();
// Letters of `soort` in upper case: "V" the version, "P" the product word, "D" the date (after a
// "-" unless it comes first); other letters add nothing; the whole is trimmed.
std::string TolvaneVersie(std::string_view soort);

struct TStartscherm {
    std::string Titel = "Startscherm";
    std::string Naam, Versie, Tekst, Noot, Credits;
    std::string Logo;           // picture of the edition: "ImgVosk", "ImgKring", "ImgMarv", "ImgVeen" or none
    std::string LogoBestand;    // its file in the program's "Images" folder, empty for none
    bool RapportLink = false;   // the link to the calculation-rules report
    int Hoogte = 510;           // 565 with the note
};
// The start screen of the window's edition (programNaam: the about box's program name).
TStartscherm StartschermVan(TProgramma programma, TRelease release, const std::string& programNaam);

// The information page and the manual of the window's edition, as file names of the
// "resources" folder without extension.
std::string DisclaimerPagina(const THoofdvenster& venster);
std::string HandleidingPagina(const THoofdvenster& venster);
// The HTML file of a page beside the program: <programma map>/resources/<naam>.html.
std::string HulpBestand(const std::string& programmaMap, const std::string& naam);

// The web pages of the help menu: the product family's FAQ, and the pages on the maker's
// web-application host (a setting of the data ini: [Hulp] "WebApplicatie").
std::string HulpAdres(const THoofdvenster& venster, std::string_view menuItem);

// A page of the government's law-publication website, always over https; the host is a setting
// of the data ini: [Hulp] "Wetgeving". Anything but a bare host falls back to the default.
std::string WetgevingAdres(const THoofdvenster& venster, std::string_view pad);

// Shows the information page at start from now on or not: data ini [Gebruik]
// "ProduktOndersteuning" and the window's flag.
void ZetDisclaimTonen(THoofdvenster& venster, bool tonen);

// The company logo: an existing file becomes the window's logo and, except in run mode 1, is
// written to the data ini [Gebruik] "LogoBedrijf"; a missing file changes nothing. True when set.
bool ZetBedrijfslogo(THoofdvenster& venster, const std::string& bestand);

}  // namespace tolvane
