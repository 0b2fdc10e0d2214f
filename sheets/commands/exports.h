#pragma once
// The export commands of the main window without a display: the current farm-year added to dump
// tables, to a study-group overview and to a control file, its signal list saved as text, the
// input file mailed through the user's mail program, and the menu items that open the run and
// analysis dialogs. Dialogs are asked through IExportDialogen, so tests answer them and the Qt
// view shows them; the writers are those of results/.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "results/signals.h"
#include "sheets/commands/file_commands.h"
#include "sheets/frames/analysis_dialog.h"

namespace tolvane {

class TNormen;
class TRekenInvoer;
class TRekenUitvoer;

// The program's name as the about box shows it, and the program text written into documents.
inline constexpr const char* kProgNaam = "Tolvane";
std::string ProgrammaTekst();

// What the export commands ask of the world outside the model. The defaults cancel, as a run
// without a user must.
class IExportDialogen {
public:
    virtual ~IExportDialogen() = default;
    virtual std::optional<std::string> KiesDumpBestand() { return std::nullopt; }
    virtual std::optional<std::string> KiesStudiegroepBestand() { return std::nullopt; }
    // Hands a prepared mail message (an .eml file) to the user's mail program; false when none
    // could take it.
    virtual bool OpenMail(const std::string& /*emlBestand*/) { return false; }
};

// A mail message: subject, HTML body, the files attached.
struct TMailBericht {
    std::string Onderwerp, Html;
    std::vector<std::string> Bijlagen;
};

// The message for the input file `bestand` and its history files (an empty or missing one is
// left out): the file list by year, then the farm's identity and representatives from the
// window. Every text from the window or a file name is HTML-escaped.
TMailBericht MaakMailBericht(const THoofdvenster& venster, const std::string& bestand, const std::string& historie1,
                             const std::string& historie2);
// The message as an unsent .eml text (MIME, the body and each attachment in base64).
std::string MailTekst(const TMailBericht& bericht);

class TRunSleutels;

class TExportCommandos {
public:
    // Everything given must outlive the commands. The window's export buttons and menu items run
    // the commands from then on.
    TExportCommandos(THoofdvenster& venster, TBestandCommandos& commandos, TNormen& normen, IExportDialogen& dialogen);
    // The window's buttons and menu items no longer reach the commands.
    ~TExportCommandos();
    TExportCommandos(const TExportCommandos&) = delete;
    TExportCommandos& operator=(const TExportCommandos&) = delete;

    // Dump, study group and control file: the input is saved first (a new input asks for a name).
    void BtnDumpClick();
    void BtnStudiegroepClick();
    void BtnControleClick();
    // Calculates (unless a running batch already did) and appends the farm-year to the dump
    // tables of `aDmpFile`; tells the table names. False when nothing was written.
    bool ExporterenNaarDumpfile(const std::string& aDmpFile);
    bool ExporterenNaarStudiegroep(const std::string& aStgFile);
    bool ExporterenNaarAidfile();
    void MitSignaleringenClick();
    void MitVerzendenClick();

    // The menu items of the run and analysis dialogs. The confrontation opens whatever the
    // calculation did (empty when it failed); the manure flows open only on a completed
    // calculation, else a message says so.
    void MitConfrontatieClick(IAnalyseDialoog& dialoog);
    void MitMeststromenClick(IAnalyseDialoog& dialoog);
    // Check of the manure flows or the separation: the organic-manure sheet must be complete;
    // the window's flag is set during the calculation only. False when the dialog did not open.
    bool MitCheckMestClick(IAnalyseDialoog& dialoog);
    bool MitCheckScheidenClick(IAnalyseDialoog& dialoog);

    // Set by a running batch: the window holds a calculated plan, the dump writer asks nothing.
    bool BatchActief = false;
    // Set by a running batch: the dump keys its run has given, so that each farm keeps its own.
    TRunSleutels* RunSleutels = nullptr;
    // Set while the factor-set dialog holds sets: the dump rows carry the active set.
    bool HeeftFactorSets = false;

    // The window's current calculation (empty records before any); in the navigator edition
    // that of the set on screen, which the navigator calculates, not the window.
    const TRekenInvoer& RekenInvoer() const;
    const TRekenUitvoer& RekenUitvoer() const;
    // The screen input of that calculation: the set on screen, else the window's last reading
    // (null before any).
    const TSchermInvoer* SchermInvoer() const;
    // The current farm-year's input and result signals, as the one run evaluated them on the
    // window's calculation.
    void Signaleringen(TSignaleringen& invoer, TSignaleringen& resultaat) const;
    // The key of the window's dump rows: its plan's name (DumpSleutel).
    std::string DumpSleutelVenster() const;

private:
    bool EerstOpslaan();
    bool Bereken();
    void VulResultaatPaginas();
    THoofdvenster& venster_;
    TBestandCommandos& commandos_;
    TNormen& normen_;

public:
    const TNormen& Normen() const { return normen_; }
    IExportDialogen& dialogen_;
    std::unique_ptr<TRekenInvoer> leegInvoer_;
    std::unique_ptr<TRekenUitvoer> leegUitvoer_;
};

}  // namespace tolvane
