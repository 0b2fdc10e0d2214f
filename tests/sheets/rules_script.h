#pragma once
// One series of edits a user makes on an example plan, across the sheets: typed into edits,
// ticked, chosen from a list or typed into a batch cell. The headless test runs it through the
// controls' handlers, the window's test through its widgets; both must read back the same plan.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/report_choice.h"
#include "model/screen_input.h"
#include "norms/norm_store.h"
#include "sheets/window/main_window.h"
#include "xml/import.h"

namespace tolvane::test {

// A control's new value: the text of an edit or a cell, the item of a list, "1" or "0" for a
// tick box, "1" for a radio button. A cell of a grid has its column and row (row 1 is the first
// batch).
struct TScriptStap {
    const char* control;
    const char* waarde;
    int kolom = -1;
    int rij = -1;
};

inline const char* ScriptEditie() { return "vum_intern"; }

inline std::filesystem::path ScriptVoorbeeld() {
    return std::filesystem::path(TOLVANE_EXAMPLES) / "zandhoeve_melkvee_zand_beweiden.xml";
}

// The example has one parlour type, five fertiliser batches and no bedding in row 11.
inline const std::vector<TScriptStap>& BewerkingsScript() {
    static const std::vector<TScriptStap> stappen = {
        // General and farm sheets.
        {"EdtNaam", "Maatschap Zandkant"},
        {"EdtGevolmachtigde1", "J. Jansen"},
        {"SpenKoe", "98"},
        // The end stock of the first concentrate.
        {"GrdEindKv", "2000", 6, 1},
        // Soil and harvest.
        {"SpeOppKlaver", "2"},
        {"SpePcKlaver", "20"},
        {"SpeAfvoerGkp3Hoev", "5000"},
        {"SpeAfvoerGkp3P", "4"},
        {"SpeAfvoerGkp3N", "28"},
        {"SpeAfvoerGkp3Vem", "880"},
        // A urea batch and its method; the plan had no urea.
        {"GrdKunstmest", "extra ureum", 1, 6},
        {"GrdKunstmest", "2000", 4, 6},
        {"GrdKunstmest", "46", 10, 6},
        {"SpeMethKmKor1", "0"},
        {"SpeMethKmKor2", "100"},
        // Sawdust bedding.
        {"GrdStrooisel", "zaagsel", 1, 11},
        {"GrdStrooisel", "Zaagsel", 2, 11},
        {"GrdStrooisel", "3000", 3, 11},
        {"GrdStrooisel", "2", 7, 11},
        {"GrdStrooisel", "0.5", 8, 11},
        // Registered diesel; more of the own electricity back to the grid, then less produced.
        {"SpeEneDiesT", "9000"},
        {"SpeEneDiesO", "1000"},
        {"SpeEneEleProd", "40000"},
        {"SpeEneEleTerug", "30000"},
        {"SpeEneEleProd", "20000"},
        // A second parlour type: a robot, then on the farm sheet its share, 40 % of the cows.
        {"ChkStal2", "1"},
        {"CbxMelksysteem2", "AMS-eenbox"},
        {"SpenAmsSystemen2", "1"},
        {"CbxReiniging2", "Circulatie"},
        {"CbxReinAfvoer2", "Mestput"},
        {"CbxEnergieBron2", "Elektriciteit"},
        {"SpePcMelkstal2", "40"},
        // Measures.
        {"ChkMaatStal7", "1"},
        {"ChkMaatToed2", "1"},
    };
    return stappen;
}

// The page of the main tabs a control lies on, or -1.
inline int BladVan(THoofdvenster& v, const TControl& c) {
    TControlModel& m = v.Model();
    const TControl& tabs = m.Control("TabTolvane");
    for (int o = m.Index(c); o >= 0; o = m.Op(o).ouder) {
        if (m.Op(o).ouder != m.Index(tabs)) continue;
        for (std::size_t i = 0; i < tabs.kinderen.size(); ++i)
            if (tabs.kinderen[i] == o) return static_cast<int>(i);
    }
    return -1;
}

// The user goes to the control's page first: leaving a page has rules of its own (a feed-stock
// page closes up its grids).
inline void NaarBlad(THoofdvenster& v, const TControl& c) {
    const int blad = BladVan(v, c);
    if (blad >= 0 && v.C("TabTolvane").index != blad) v.KiesTab(blad);
}

// The example's first plan as the file reading gives it.
inline std::unique_ptr<TSchermInvoer> ScriptPlan(TNormen& normen) {
    TPlanLijst plannen;
    TRapportage rapportage;
    TMeldingen meldingen;
    xml::Document doc;
    doc.LaadBestand(ScriptVoorbeeld().string());
    UitlezenXML(true, plannen, doc, &normen, &rapportage, &meldingen);
    if (plannen.empty()) return nullptr;
    return std::make_unique<TSchermInvoer>(plannen[0]->Invoer);
}

}  // namespace tolvane::test
