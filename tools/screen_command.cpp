// tolvane-tool scherm: the main window as PNG files, one per visible tab, drawn by the desktop
// program on Qt's offscreen platform. The tool links no Qt: it starts the program "tolvane"
// (beside the tool, or in the build's desktop folder) with an argument list and waits for it.

#include "tools/screen_command.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "model/error.h"
#include "model/paths.h"
#include "sheets/program/browser.h"
#include "sheets/program/editions.h"
#include "sheets/program/settings.h"
#include "xml/import.h"

namespace tolvane {

int Scherm(int argc, char** argv) {
    std::string map, document, editie;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--png" && i + 1 < argc)
            map = argv[++i];
        else if (a == "--editie" && i + 1 < argc)
            editie = argv[++i];
        else if (document.empty() && a.rfind("--", 0) != 0)
            document = a;
        else {
            map.clear();
            break;
        }
    }
    if (map.empty()) {
        std::fprintf(stderr, "Gebruik: scherm [DOCUMENT] --png MAP [--editie EDITIE]\n");
        return 2;
    }
    const std::vector<std::string> kandidaten = {ProgrammaMap() + "tolvane", ProgrammaMap() + "../desktop/tolvane"};
    std::string programma;
    for (const std::string& k : kandidaten)
        if (IsBestand(k)) {
            programma = k;
            break;
        }
    if (programma.empty()) {
        std::fprintf(stderr,
                     "scherm: het programma tolvane is niet gevonden (gezocht: %s, %s); het wordt gebouwd waar "
                     "Qt 6 Widgets (qt6-base-dev) is geïnstalleerd\n",
                     kandidaten[0].c_str(), kandidaten[1].c_str());
        return 1;
    }
    // The window takes the document in an edition that calculates its family: one asked must,
    // else the family's own edition stands in for one that does not.
    if (const TxmlType familie = document.empty() ? xml_nn : FamilieVanBestand(document); familie != xml_nn) {
        std::optional<TEditie> gekozen;
        try {
            gekozen = editie.empty() ? EditieUitOmgeving() : EditieUitTekst(editie);
        } catch (const EFout&) {
            // The program itself names an edition it does not know.
        }
        if (gekozen && !ProgrammaNeemtFamilie(gekozen->programma, familie)) {
            if (!editie.empty()) {
                std::fprintf(stderr, "scherm: %s is een %s-document, dat de editie %s niet doorrekent\n",
                             document.c_str(), FamilieNaam(familie).c_str(), editie.c_str());
                return 1;
            }
            editie = familie == xml_qf ? "qf_navigator" : familie == xml_zuz ? "zuz_melkvee" : "vum_extern";
        }
    }
    // Only the child needs these; the tool ends when it does.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!editie.empty()) setenv("TOLVANE_EDITIE", editie.c_str(), 1);
    std::vector<std::string> argumenten = {"--scherm", map};
    if (!document.empty()) argumenten.push_back(document);
    try {
        const int rc = StartProgrammaEnWacht(programma, argumenten, "");
        // The window said why above; this line says which file it was.
        if (rc != 0 && !document.empty())
            std::fprintf(stderr, "scherm: %s is niet geopend; %s eindigde met code %d\n", document.c_str(),
                         programma.c_str(), rc);
        else if (rc != 0)
            std::fprintf(stderr, "scherm: %s eindigde met code %d\n", programma.c_str(), rc);
        return rc == 0 ? 0 : 1;
    } catch (const EFout& e) {
        std::fprintf(stderr, "scherm: %s\n", FoutOorzaak(e).c_str());
        return 1;
    }
}

}  // namespace tolvane
