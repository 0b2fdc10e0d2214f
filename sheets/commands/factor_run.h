#pragma once
// The factor-set dialog without a display: every farm of a folder of input documents is
// calculated once per factor set of a factor file, each set active while its farm is loaded and
// calculated, and the farm's log, signal list and dump tables end in "Multi/<farm>/". A set is
// active only while the run holds it; after the run, however it ends, no set is active, so a
// farm opened later is never scaled.

#include <functional>
#include <string>
#include <vector>

#include "sheets/commands/exports.h"
#include "sheets/commands/file_commands.h"
#include "sheets/program/factor_file.h"

namespace tolvane {

class TNormen;
class TSignaalBestand;
class TRekenDiensten;

struct TMonteCarloRij {
    std::string Rekenset, Dumpfile, OkInvoerReken, ErrorInvoer, ErrorReken;
};

class TFrmMonteCarlo {
public:
    // Everything given must outlive the dialog.
    TFrmMonteCarlo(THoofdvenster& venster, TBestandCommandos& commandos, TExportCommandos& exports, TNormen& normen);

    void FormShow();
    // The sets discarded; the factor file can be chosen.
    void BtnStartFactorenClick();
    // The factor file read; the combo box shows the first set, but no set is active yet.
    void LeesFactoren(const std::string& bestand);
    void BtnStartMonteCarloClick();
    // The folder of input documents chosen: "Multi" made, the run's own files there removed, the
    // documents listed.
    void KiesMap(const std::string& map);
    void BtnVerwerkenClick();
    void BtnStoppenClick();
    // The set chosen in the list made active; a name of no set clears the choice.
    void CbxFactorenChange(const std::string& id);

    TFactorLijst FFactorList;
    std::vector<std::string> CbxFactoren;
    int CbxIndex = -1;  // the set shown in the list
    // The dialog's buttons: "Selecteer factoren file", "Start MonteCarlo", "Open xml-directory".
    bool FactorenAan = false, StartMonteCarloAan = false, DirectoryAan = false;
    std::string LblFactorenFile, LblBestandenDir, LblMeldingen;
    std::vector<TMonteCarloRij> LstBedrijven;
    bool VerwerkenAan = false, StopZichtbaar = false;
    bool FStoppen = false, FIsResultaatBerekend = false;
    int FnVerwerkt = 0, FnInvoerOk = 0, FnResultOk = 0;
    int FnGeweigerd = 0;  // farms of a family the edition does not take, refused by name
    std::string FInvoerBestand, FDmpBestand;
    std::function<void()> VerwerkBerichten;

private:
    void VerwerkBedrijf(std::size_t nr, TSignaalBestand& signalen);
    void VerwerkSets(std::size_t nr, const std::string& bedrijf, TSignaalBestand& signalen);
    void VulRij(std::size_t nr);
    THoofdvenster& venster_;
    TBestandCommandos& commandos_;
    TExportCommandos& exports_;
    TNormen& normen_;
    TPlanLijst plannen_;
    std::string map_;
    std::vector<std::string> bestanden_;
    TRekenDiensten* reken_ = nullptr;
};

}  // namespace tolvane
