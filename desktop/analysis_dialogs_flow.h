#pragma once
// The manure-flow and confrontation dialogs on screen: modal Qt dialogs that show the headless
// content of sheets/ (manure_flow_dialog.h, confrontation_dialog.h) and compute nothing. The
// window's menu items "Analyse meststromen" and "Confrontatiematrix" open them through the
// export commands, which calculate and fill them first.

#include <string>

#include "sheets/frames/confrontation_dialog.h"
#include "sheets/frames/manure_flow_dialog.h"

class QWidget;

namespace tolvane {

class TExportCommandos;
class THoofdvenster;
class TNormen;

class TStroomDialogen {
public:
    // Registers the menu items' handlers; everything given must outlive it.
    TStroomDialogen(QWidget* ouder, THoofdvenster& venster, TExportCommandos& exports);
    ~TStroomDialogen();
    TStroomDialogen(const TStroomDialogen&) = delete;
    TStroomDialogen& operator=(const TStroomDialogen&) = delete;

    TFrmMeststromen& Meststromen() { return meststromen_; }
    TFrmConfrontatie& Confrontatie() { return confrontatie_; }

private:
    QWidget* ouder_;
    THoofdvenster& venster_;
    TExportCommandos& exports_;
    TFrmMeststromen meststromen_;
    TFrmConfrontatie confrontatie_;
};

// The two dialogs on the calculated first plan of an input document, drawn without being shown
// to anyone: MAP/dialoog_meststromen.png, MAP/dialoog_confrontatie.png (lower part closed) and
// MAP/dialoog_confrontatie_open.png. 0 when all were written, else 1 (told on stderr).
int StroomDialogenAfdrukken(const std::string& document, TNormen& normen, TRelease release, const std::string& map);

}  // namespace tolvane
