#pragma once
// The explanation windows the input sheets open, shown as dialogs.

class QWidget;

namespace tolvane {

class THoofdvenster;

// Answers the sheets' explanation hook with a modal dialog over `ouder`; OntkoppelHelpVensters
// before the dialog's parent goes.
void KoppelHelpVensters(THoofdvenster& venster, QWidget* ouder);
void OntkoppelHelpVensters(THoofdvenster& venster);

}  // namespace tolvane
