#pragma once
// The information viewer without its window: which caption and which document each of its texts
// has, and the address the viewer shows. The documents are files of ours in the folder
// "resources" beside the program; the viewer shows them as plain pages, never running a script
// or loading anything from elsewhere.

#include <string>

#include "model/enums.h"

namespace tolvane {

TOLVANE_ENUM(TReaderText, rtDisclaimer_ZUZ, rtDisclaimer_JV, rtDisclaimer_Marv, rtDisclaimer_Navig,
             rtDisclaimer_Kring, rtDisclaimer_Plus, rtHandleiding_ZUZ, rtHandleiding_JV, rtHandleiding_Marv,
             rtHandleiding_Navig, rtHandleiding_Kring, rtVoorwaarden_Derog, rtAkkerbouw_Gewas, rtAkkerbouw_Afvoer,
             rtHelpFosfaat, rtHelpWeid_ZUZ, rtHelpWeid_JV, rtHelpWeid_VUM, rtHelpGve, rtConfrontatie,
             rtBemestingDm1, rtBemestingDm2, rtMeststoffen, rtCFP_Voer)

// The window caption of a text; `huidig` (the window's own caption) for a number outside the texts.
std::string GetTekstTitel(int tekst, const std::string& huidig = "informatie");
// The document's name without extension, "about:blank" for a number outside the texts.
std::string GetTekstBestand(int tekst);
// What the viewer shows: a name without ":" is a file "<programMap>resources/<name>.html" (".pdf"
// for the feed-footprint text); a name with ":" stays as it is.
std::string TekstAdres(int tekst, const std::string& programmaMap);

}  // namespace tolvane
