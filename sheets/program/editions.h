#pragma once
// The editions of the desktop program: program, edition and farm type, with what each fixes at
// start (caption, program name, addresses). The setting comes from the environment
// (TOLVANE_EDITIE=vum_extern); a missing setting means prog_zuz / zuz_melkvee.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums.h"

namespace tolvane {

struct TEditie {
    TProgramma programma;
    TRelease release;
    const char* typeZUZ;         // "MK" or "JV": the farm type at start
    const char* venstertitel;
    const char* websiteTitel;    // caption of MitWebsite
    const char* icoon;           // icon file in the program folder, empty: the program's own
    const char* programmaNaam;   // about box and screening
    const char* webadres;
    const char* versieAdres;
    const char* downloadAdres;
};

std::span<const TEditie> Edities();
TEditie StandaardEditie();
// "vum_extern" (the program follows from the edition) or "prog_ontw/zuz_intern".
std::optional<TEditie> EditieUitTekst(std::string_view tekst);
// TOLVANE_EDITIE from the environment; raises EFout on a value that names no edition.
TEditie EditieUitOmgeving();

// The items of the calculation-option box at start, the index chosen, whether it is enabled.
struct TModuleKeuze {
    std::vector<std::string> items;
    int index;
    bool ingeschakeld;
};
TModuleKeuze ModuleKeuze(const TEditie& editie);

// Why an edition does not take a document of family `familie` ("het is een Marvic-document en
// de editie vum_extern (prog_vum) rekent geen Marvic-documenten"): its program does not calculate
// the family, or, for a batch without the XML kind (`xmlBatch` false), it takes no documents at
// all. Empty when it takes it, and for a document of no known family, which its reader judges.
std::string EditieWeigering(TxmlType familie, TProgramma programma, TRelease release, bool xmlBatch = true);

}  // namespace tolvane
