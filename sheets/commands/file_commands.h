#pragma once
// The file menu of the main window without a display: new, open and save of the native input
// file, reading an input document into the window and writing the output and input documents
// beside the current file, the start with "-i" and the command-line batch of "-a". The file
// dialogs are asked through IBestandDialogen, so tests answer them and the Qt view shows them.

#include <memory>
#include <functional>
#include <optional>
#include <filesystem>
#include <map>
#include <set>
#include <vector>
#include <string>

#include "results/signals.h"
#include "sheets/window/main_window.h"

namespace tolvane {

class TNormen;
class TReken;
class THistorie;
class TNavigator;
struct TNavigatorRun;

// The file dialogs; each answers the chosen path, or nothing when cancelled. The defaults
// cancel, as a run without a user must.
class IBestandDialogen {
public:
    virtual ~IBestandDialogen() = default;
    // The save dialog with the proposed name (empty: the dialog keeps no name).
    virtual std::optional<std::string> Opslaan(const std::string& /*voorstel*/) { return std::nullopt; }
    virtual std::optional<std::string> Openen() { return std::nullopt; }
    virtual std::optional<std::string> OpenenXml() { return std::nullopt; }
    // A native file or input document of an earlier year.
    virtual std::optional<std::string> OpenenHistorie() { return std::nullopt; }
};

// The name proposed for saving a typed farm: the file name (PlanBestandsnaam) of the plan
// "<name>_<year>" or "<chamber of commerce number>_<year>", then ".tvn". Nothing when the window
// holds no name (Save As also proposes ".tvn" when only the description is filled).
std::optional<std::string> StandaardBestandNaam(const THoofdvenster& venster, bool opslaanAls);

// A name made into a plain file name: "/", "-", "\", "|" and "@" made "_" and ".", "," and "'"
// dropped, so no folder part is left.
std::string SchoneBestandNaam(const std::string& naam);

class TBestandCommandos {
public:
    // `normen` must outlive the commands; `dialogen` too. The window's XML buttons and menu items
    // run the commands from then on.
    TBestandCommandos(THoofdvenster& venster, TNormen& normen, IBestandDialogen& dialogen);
    ~TBestandCommandos();
    TBestandCommandos(const TBestandCommandos&) = delete;
    TBestandCommandos& operator=(const TBestandCommandos&) = delete;

    // An empty window without a file; the input counts as not saved.
    void NieuwBestand();
    // "Nieuw": the same, once the question before replacing unsaved input allows it.
    void MitNieuwClick();
    // The open dialog, then the file read into the window. A file that cannot be read is shown
    // through ToonFout and leaves the window as it was.
    void MitOpenenClick();
    // Raises for a file that cannot be read; the window is unchanged then.
    void LeesTvnInvoer(const std::string& bestand);
    // Save and Save As: true when the file was written. A refused year, a cancelled dialog or a
    // failed write (shown through ToonFout) keep the current file name and the saved flag.
    bool MitOpslaanClick();
    bool MitOpslaanalsClick();
    // Raises when the file cannot be written (the previous file then stays whole).
    void SchrijfTvnInvoer(const std::string& bestand);
    // False, told, when the window's year is older than the program's.
    bool JaartalGoed(bool opslaanAls);
    // The same, untold.
    bool JaartalOpslaanbaar(bool opslaanAls) const;
    void ZetTitelBestand(const std::string& bestand);
    // The close question: true when the window may close.
    bool VraagOpslaan();
    // The same question before the window's input is replaced (by a file, a document, the batch
    // or a new input): false when the user cancels, or saving failed.
    bool MagVervangen();
    // A stored plan into the window: recent files, file name and caption, the plan loaded, its
    // sheets checked, the tab change run once and the first incomplete sheet shown. Never raises.
    void BestandNaarScherm(const TSchermInvoer& invoer);

    // An input document into the window: the actual year loaded with the history years the
    // document holds, calculated and (with `opslaan`) saved as a native file beside the document.
    // Raises when the document cannot be read; the history years not taken are reset in every case.
    void LeesXmlInvoer(const std::string& bestand, bool opslaan = true);
    void BtnInlezenXMLClick();
    // "xml >" and the input document: beside the current file as "_out.xml" / "_inp.xml".
    void BtnUitvoerXMLClick();
    void MitOpslaanInpXMLClick();
    void XmlOpslaanOut(const std::string& xmlBestand, const std::string& dmpBestand);
    void XmlOpslaanInp(const std::string& xmlBestand);

    // The start with "-i": a ".tvn" or ".xml" file (extension as written) into the window.
    void OpstartenMetFile(const TOpdrachtregel& opdracht);

    // Recent file `nr` (from 0, newest first) chosen: it leaves the list and, when it still
    // exists, is opened (a file that cannot be read is told).
    void FhmBestandHistorieClick(std::size_t nr);

    // History year 1 or 2: without a file the dialog chooses one, with one it is removed.
    void BtnHistorieClick(int jaar);
    // Reads and calculates a native file or input document as history year 1 or 2; with
    // `vulActueel` (year 1 only) the user is asked which of last year's closing values to copy.
    // A file of another year, one that does not calculate or cannot be read is told.
    void VulHistorie(const std::string& bestand, int jaar, bool vulActueel);
    // A history year a loaded plan names: its file found as the main job finds it (its plain name
    // beside the plan's own file) and read; a name that is no file there is told, naming the plan.
    void LeesGenoemdHistorieJaar(const std::string& naam, int jaar);
    // No begin stock of feed, fertiliser or bedding entered yet.
    bool BeginVoorradenLeeg() const;

    // --- The navigator edition's two sets ------------------------------------------------------
    // Both sets emptied, the targets at their defaults and the actual set shown.
    void InitNavigator();
    // A navigator file's pair into the window: the actual and the prognosis set (a missing one
    // told), both calculated, the prognosis and then the actual set shown.
    void NavigatorNaarScherm(const TPlan* act, const TPlan* prog);
    // Set 'A' (actual) or 'P' (prognosis) shown: the edition's layout follows, and a set that
    // holds a navigator plan is loaded into the window (an empty one leaves the window as it is).
    void ToonNavigator(TbestType bestType, char navSit);
    // The set switch: the window into the set shown until now, then the chosen set shown.
    void RbtNavigatorClick();
    // The actual set, read from the window when shown, copied over the prognosis set.
    void BtnActToProgClick();
    void ToelNavigatorClick();
    // The window read into the set it shows (outside the navigator edition only the window's record).
    void SchermNaarSet();
    // Both sets through the one run on the commands' driver; a failure is told. True when both
    // are complete.
    bool BerekenNavigator();
    TNavigator& Navigator();
    const TNavigator& Navigator() const;
    // The last navigator run of both sets, with the prognosis set's signals.
    const TNavigatorRun& NavigatorRun() const { return *navigator_; }

    // The history years of the window's last calculation (the one run's); without a calculation
    // service, those the window holds as they were judged when read.
    const THistorie& Historie() const;
    // The current file: the save dialog's name.
    const std::string& Bestand() const { return venster_.FBestandNaam; }

    // The file in `map` a farm's file of stem `stam` takes for `eigenaar` (a farm's file and the
    // year it holds): the stem as it is, else with the year `jaartal` (when not 0), else with a
    // counter, so that no file written for another farm or year is replaced; taken for
    // `eigenaar`. A file on disk that no farm of this window wrote is asked about before it is
    // replaced when the window has a user.
    std::string NeemNaam(const std::filesystem::path& map, const std::string& stam, const std::string& eigenaar,
                         int jaartal);
    // The batch starts a run: the files of an earlier run may be replaced.
    void VergeetGenomenNamen() { genomen_.clear(); }

private:
    void LeesHistorieJaarUit(const std::string& bestand, int jaar, bool vulActueel, bool naberekenen);
    // History year 1 or 2 the window holds, saved with the native file `bestand`: the name the
    // file must give it, when it differs from what its label shows.
    std::optional<std::string> BewaarHistorieJaar(const std::string& bestand, int jaar);

    void NaHistorieWijziging();
    std::string PlanKopVenster() const;
    bool Opslaan(bool opslaanAls);
    void NeemVorigJaarOver(const TSchermInvoer& vorig);
    // Saves the document's plan under its own name: asks before overwriting any file there.
    void OpslaanNaXml(const std::string& naam);
    THoofdvenster& venster_;
    TNormen& normen_;
    IBestandDialogen& dialogen_;
    std::unique_ptr<TReken> reken_;
    std::unique_ptr<THistorie> historie_;  // the years read, as they were judged
    std::unique_ptr<TNavigatorRun> navigator_;
    // The files this window or its batch wrote, in lower case, with the farm and year each holds.
    std::map<std::string, std::string> genomen_;
    std::unique_ptr<TSchermInvoer> nieuw_;  // the window's input as "Nieuw" left it
    // The plan loaded last, as its file or document holds it, and the window's reading of it
    // right after loading: a save writes that plan with what was changed in the window since,
    // so that what the edition's sheets do not take of it stays in the file.
    std::unique_ptr<TSchermInvoer> geladen_, geladenGelezen_;
    std::string voorstel_;  // a document's farm not saved: the file its plan's name gives it
    // The native file last saved and the names its history years took there.
    std::string bewaard_;
    std::string bewaardeHistorie_[2];
};

// The command-line batch of "-a" in run mode 1: each path a folder pattern ("*.xml" / "*.tvn",
// compared in lower case) or one ".xml" / ".tvn" file. Every file runs on its own through `batch`
// with its own log (its path with ".log"); messages go to that log and to standard error, and no
// dialog is shown. 0 when every file ran, 1 otherwise (a bad extension, a missing folder, a file
// that could not be read).
int UitvoerenAutomat(const std::vector<std::string>& bestanden, const std::function<bool(const std::string&)>& batch);

}  // namespace tolvane
