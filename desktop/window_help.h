#pragma once
// What the main window offers besides its sheets: the report commands (printer set-up, preview,
// print, PDF), the about box with the online version check, the start screen, the information
// page, the manual and the help menu's web pages. Made before the window's creation (the start
// screen and the version check run in it), connected to the Qt window once that exists.

#include <memory>
#include <string>

#include "desktop/about_view.h"
#include "desktop/report_view.h"
#include "sheets/commands/report_commands.h"
#include "sheets/window/main_window.h"

namespace tolvane {

class TNormen;
class THistorie;
class TVensterWeergave;

class TVensterHulp {
public:
    TVensterHulp(THoofdvenster& venster, std::string programmaMap);
    ~TVensterHulp();

    TQoInfoBox& Info() { return info_; }
    // The online check on a thread of its own; its outcome shows when it is in.
    void VersieControle(bool jnGoedTonen);
    // The start screen of the edition, modally; true when confirmed.
    bool Startscherm();
    // The information page, once after the window is first shown, while the user wants it.
    void DisclaimerBijStart();
    // Menus, speed-bar buttons and the report commands of the window.
    void Koppel(TVensterWeergave& weergave, const TNormen* normen);
    TRapportCommandos* Rapport() { return rapport_.get(); }

private:
    void Handleiding();
    void Disclaimer();
    void Bedrijfslogo();
    THoofdvenster& venster_;
    std::string programmaMap_;
    QWidget* ouder_ = nullptr;
    TQoInfoBox info_;
    std::unique_ptr<TVersieControleur> versie_;
    std::unique_ptr<TQtRapportDialogen> dialogen_;
    std::unique_ptr<TRapportCommandos> rapport_;
};

}  // namespace tolvane
