/*
 * Keeps the table of editions and answers from it which edition runs and what that edition offers
 * or refuses. EditieUitOmgeving reads the setting, lets EditieUitTekst look it up in the table and
 * takes StandaardEditie when nothing is set. ModuleKeuze and EditieWeigering do not use the table;
 * they decide by program and release, so a new row may need a case there too.
 */
#include "sheets/program/editions.h"

#include <algorithm>
#include <cstdlib>

#include "model/error.h"
#include "run/farm_year_run.h"
#include "xml/import.h"

namespace tolvane {

namespace {

// Shared by the rows below, with the scheme included; TQoInfoBox::ZetAdressen takes it off. The
// rows hold pointers to literals, so copies of a TEditie stay valid for the whole run.
constexpr const char* webOmbrisk = "https://www.ombrisk.example/";
constexpr const char* webZuz = "https://www.tolvane.example/zuz/";
constexpr const char* webPilot = "https://www.marvic.example/";

// The addresses are this project's own: each edition points at its own page of them.
constexpr TEditie edities[] = {
    {prog_ontw, zuz_intern, "MK", "Berekening", "Website ZUZ", "", "ZUZ intern", webZuz,
     "https://www.tolvane.example/versie/zuz.txt", "https://www.tolvane.example/download/"},
    {prog_zuz, zuz_intern, "MK", "Berekening", "Website ZUZ", "", "ZUZ intern", webZuz,
     "https://www.tolvane.example/versie/zuz.txt", "https://www.tolvane.example/download/"},
    {prog_zuz, zuz_melkvee, "MK", "Berekening", "Website ZUZ", "", "Tolvane ZUZ", webZuz,
     "https://www.tolvane.example/versie/zuz.txt", "https://www.tolvane.example/download/"},
    {prog_zuz, zuz_jongvee, "JV", "Berekening", "Website ZUZ", "", "ZUZ jongvee", webZuz,
     "https://www.tolvane.example/versie/zuz.txt", "https://www.tolvane.example/download/"},
    {prog_zuz, zuz_controle, "MK", "Tolvane melkvee", "Website ZUZ", "", "Tolvane ZUZ", webZuz,
     "https://www.tolvane.example/versie/zuz.txt", "https://www.tolvane.example/download/"},
    {prog_vum, vum_extern, "MK", "Berekening", "Website Ombrisk", "", "Ombrisk", webOmbrisk,
     "https://www.ombrisk.example/versie.txt", "https://www.ombrisk.example/download/"},
    {prog_vum, vum_controle, "MK", "Berekening", "Website Ombrisk", "", "Ombrisk", webOmbrisk,
     "https://www.ombrisk.example/versie.txt", "https://www.ombrisk.example/download/"},
    {prog_vum, vum_veenweid, "MK", "Berekening", "Website Marvic veenweiden", "", "VUM - Marvic veenweiden",
     webPilot, "https://www.marvic.example/versie.txt", "https://www.marvic.example/download/"},
    {prog_vum, vum_plus, "MK", "Berekening", "Website Ombrisk", "", "Ombrisk PLUS", webOmbrisk,
     "https://www.ombrisk.example/versie.txt", "https://www.ombrisk.example/download/"},
    {prog_vum, vum_pilot, "MK", "Berekening", "Website Ombrisk", "", "Ombrisk PILOT", webOmbrisk,
     "https://www.ombrisk.example/versie.txt", "https://www.ombrisk.example/download/"},
    {prog_vum, vum_intern, "MK", "Berekening", "Website Ombrisk", "", "Ombrisk intern", webOmbrisk,
     "https://www.ombrisk.example/versie.txt", "https://www.ombrisk.example/download/"},
    {prog_qf, qf_standaard, "MK", "Berekening", "Website Marvic", "marvic.ico", "Marvic-BEA", webPilot,
     "https://www.marvic.example/versie.txt", "https://www.marvic.example/download/"},
    {prog_qf, qf_navigator, "MK", "Berekening", "Website Marvic", "navigator.ICO", "Navigator", webPilot,
     "https://www.marvic.example/versie.txt", "https://www.marvic.example/download/"},
};

}  // namespace

std::span<const TEditie> Edities() { return edities; }

// Row 2, counted from 0, is prog_zuz with zuz_melkvee. A row inserted above it changes the default
// edition.
TEditie StandaardEditie() { return edities[2]; }

std::optional<TEditie> EditieUitTekst(std::string_view tekst) {
    std::string_view programma;
    // Only the first slash splits. An empty part before it, as in "/zuz_intern", counts as no
    // program given.
    if (auto schuin = tekst.find('/'); schuin != std::string_view::npos) {
        programma = tekst.substr(0, schuin);
        tekst.remove_prefix(schuin + 1);
    }
    TRelease r;
    if (!LidUitNaam(tekst, r)) return std::nullopt;
    // This starting value is never compared: the loop looks at p only when a program was given,
    // and then LidUitNaam has filled it.
    TProgramma p = prog_ontw;
    if (!programma.empty() && !LidUitNaam(programma, p)) return std::nullopt;
    for (const TEditie& e : edities) {
        if (e.release != r) continue;
        // zuz_intern exists for two programs; without a program the ZUZ one.
        if (programma.empty() ? e.programma != prog_ontw : e.programma == p) return e;
    }
    return std::nullopt;
}

TEditie EditieUitOmgeving() {
    const char* waarde = std::getenv("TOLVANE_EDITIE");
    // An empty value is treated as a missing one.
    if (!waarde || !*waarde) return StandaardEditie();
    if (auto e = EditieUitTekst(waarde)) return *e;
    // A misspelt value raises an error instead of falling back, so the program does not run
    // unnoticed as another edition.
    throw EFout(std::string("Onbekende editie in TOLVANE_EDITIE: ") + waarde);
}

TModuleKeuze ModuleKeuze(const TEditie& e) {
    // The program is tested before the release because zuz_intern belongs to prog_ontw as well,
    // and the switch would give it two items instead of four. In every result the box is enabled
    // exactly when it has more than one item, and the index must stay within the items.
    if (e.programma == prog_ontw) return {{"ZUZ", "ZUZ + BEA", "ZUZ + Kringlopen", "ZUZ jongvee"}, 0, true};
    // Index 1 starts this program on "ZUZ + Kringlopen".
    if (e.programma == prog_vum) return {{"ZUZ", "ZUZ + Kringlopen"}, 1, true};
    switch (e.release) {
        case zuz_intern: return {{"ZUZ", "ZUZ + BEA"}, 0, true};
        case zuz_jongvee: return {{"ZUZ jongvee"}, 0, false};
        case qf_standaard: return {{"ZUZ + BEA"}, 0, false};
        case qf_navigator: return {{"ZUZ + Kringlopen"}, 0, false};
        // Among the rows of the table this covers zuz_melkvee and zuz_controle.
        default: return {{"ZUZ"}, 0, false};
    }
}

std::string EditieWeigering(TxmlType familie, TProgramma programma, TRelease release, bool xmlBatch) {
    // Comes before the test on xmlBatch, so a document of no known family is not refused even in a
    // batch without the XML kind.
    if (familie == xml_nn) return {};
    // Refuses whatever the program could calculate, so the program is not consulted here.
    if (!xmlBatch)
        return "het is een " + FamilieNaam(familie) + "-document en de editie " + NaamVan(release) + " (" +
               NaamVan(programma) + ") verwerkt in een batch alleen tvn-bestanden";
    // The main job refuses such a document as the edition, in these words.
    if (!ProgrammaNeemtFamilie(programma, familie)) return FamilieWeigering(familie, programma, release);
    // Reached only when the program takes the family. For xml_qf the release can still refuse, and
    // NavigatorWeigering supplies that text.
    return familie == xml_qf ? NavigatorWeigering(release) : std::string();
}

}  // namespace tolvane
