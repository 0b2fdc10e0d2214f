#pragma once
// The main window without a display: its controls (the model built from the inventory), its
// state and its operations. The Qt window holds one and mirrors its controls; tests drive it
// directly. Change handlers are plain functions over this object, registered by control name.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/enums.h"
#include "model/screen_input.h"
#include "sheets/program/command_line.h"
#include "sheets/program/editions.h"
#include "sheets/window/controls.h"
#include "sheets/window/window_rules.h"

namespace tolvane {

// What the start-up asks of the world outside the model: dialogs, the norm store, the batch.
// The default answers suit a start without a display (every dialog confirmed, nothing loaded).
class IStartDiensten {
public:
    virtual ~IStartDiensten() = default;
    virtual void VulNormen() {}
    // The start screen shown modally; true when it was confirmed.
    virtual bool ToonStartscherm() { return true; }
    virtual void VersieControle() {}
    // The online version check: true when a newer version exists and the user chose to get it;
    // with jnGoedTonen it also tells that none exists.
    virtual bool ControleerVersie(bool /*jnGoedTonen*/) {
        VersieControle();
        return false;
    }
    virtual void OpstartenMetFile(const std::string& /*bestand*/) {}
    virtual void UitvoerenAutomat(const std::string& /*bestand*/) {}
    virtual void ZetLettertype() {}
};

// What the window asks of the calculation side while the user moves between sheets and results:
// reading the window into the screen input, converting, calculating, the signals and the result
// pages. The default answers suit a window without a plan: nothing is read, nothing calculated.
class IRekenDiensten {
public:
    virtual ~IRekenDiensten() = default;
    virtual void SchermNaarInvoer() {}
    virtual void VulRekenObject() {}
    virtual void UitvoerenSignalering() {}
    // The window was cleared for another file: the signals and their ticks are forgotten.
    virtual void ResetSignalering() {}
    // Screen the current calculation when the screening box asks for it (the screening list and
    // its status images and button).
    virtual void UitvoerenScreening() {}
    // The batch dialog is active and has calculated the current plan; it holds plans.
    virtual bool AutomaatHeeftBerekend() { return false; }
    virtual bool AutomaatHeeftPlannen() { return false; }
    virtual void NulStelling() {}
    // Convert, check and calculate the current screen input: the output is complete.
    virtual bool Bereken() { return false; }
    // Fill one result frame (page 14 to 32).
    virtual void SchrijfPagina(int /*pagina*/) {}
    // Bring every result frame to its empty state: the window was cleared, and nothing of the
    // last calculation (its signals, screening, plan) stays behind it.
    virtual void LeegPaginas() {}
};

// The arable norms of one crop that the arable page shows (g per kg).
struct TAkkerNorm {
    std::string omschrijving;
    bool metBP = false;
    double hpN = 0, hpP2O5 = 0, bpN = 0, bpP2O5 = 0;
};

class TSheetControle;

// The recent files: an existing path goes to the top as a full path (case kept, a duplicate
// moved), at most five. A batch's files are its own, not the user's: during a run nothing is
// added.
void NieuwItem(std::vector<std::string>& historie, const std::string& bestand);

// A year (or a date's day or month) typed as text: the whole number the text is, else 0.
int JaarUitTekst(const std::string& tekst);

class THoofdvenster {
public:
    explicit THoofdvenster(TEditie editie = StandaardEditie());
    ~THoofdvenster();
    THoofdvenster(const THoofdvenster&) = delete;
    THoofdvenster& operator=(const THoofdvenster&) = delete;

    TControlModel& Model() { return model_; }
    const TControlModel& Model() const { return model_; }
    TControl& C(std::string_view naam) { return model_.Control(naam); }

    // The window's creation: command line, edition, settings files, start screen. False when
    // the program is to end (batch done, option unknown, start screen refused, start-up failed;
    // a failure has been shown through ToonFout).
    bool FormCreate(const std::vector<std::string>& argumenten, const std::string& programmaBestand,
                    IStartDiensten& diensten);

    // The edition's menus, option box, captions and fixed lists, then the layout of the farm
    // type and option: the state the creation leaves the window in.
    void BeginToestand();

    // Edition and its switches.
    void SetNamenSheets();
    void SetNamenSheetsKring();
    void CbxModuleChange();
    void CbxTypeBedrijfChange();

    // The side-branch controls by tag; an invalid tag is reported through ToonMelding and gives
    // null, a valid tag without a control gives null silently.
    TControl* GetChkGraas(int tag);
    TControl* GetPnlGraas(int tag);
    TControl* GetLblGraas(int tag);
    TControl* GetSpeGraas(int tag);
    TControl* GetRbtGraas(int tag);
    TControl* GetChkIntensief(int tag);
    TControl* GetSpeIntensiefAanw(int tag);
    TControl* GetSpeIntensiefHuis(int tag);
    TControl* GetCbxIntensiefHuis(int tag);
    TControl* GetBtnIntensiefHuis(int tag);
    TControl* GetLblIntensiefHuis(int tag);
    TControl* GetChkAkker(int tag);
    TControl* GetSpeAkkerOpp(int tag);
    TControl* GetLblAkkerOpp(int tag);
    TControl* GetEdtAkkerOHP(int tag);
    TControl* GetEdtAkkerOBP(int tag);
    TControl* GetSpeAkkerOHP(int tag);
    TControl* GetSpeAkkerOBP(int tag);
    TControl* GetLblAkkerOHP(int tag);
    TControl* GetLblAkkerOBP(int tag);

    // The display text of a housing code (the norm store's); without one the code itself.
    std::function<std::string(const std::string&)> StalNaam;
    // The norm store's answers the sheets need; without a norm store the fallbacks below.
    std::function<std::string(const std::string&)> KunstmestNaam;  // code to name
    // The code of a fertiliser name; an unknown name gives its message and "KM_OVERIG".
    std::function<std::string(const std::string&)> KunstmestNaamToCode;
    std::function<int(int groep)> StandaardVoerNr;                       // feed group 1..5
    std::function<std::string(int groep, int nr)> VoerNaam;              // "" when unknown
    std::function<int(int groep, const std::string& naam)> VoerNrVanNaam;  // 0 when unknown
    std::function<std::string(int groep, int nr)> VoerCode;
    // Own methane, footprint and additive values allowed for a feed code.
    std::function<bool(const std::string&)> IsVoer_SpecCH4, IsVoer_SpecCFP, IsVoer_SpecAdd;
    std::function<TAkkerNorm(int gewas)> AkkerNorm;  // crop 1..15
    // The housing code of a display name ("" when unknown) and whether that housing separates
    // its manure at the source.
    std::function<std::string(const std::string&)> StalNaamToStalCode;
    std::function<bool(const std::string& code)> StalPrimScheid;
    // Animals of grazing category 1..17 can come from the farm's own dairy herd.
    std::function<bool(int categorie)> OvGraasVanMelkvee;
    // The housing systems of intensive category 1..7 as (code, name), in the norm store's order.
    std::function<std::vector<std::pair<std::string, std::string>>(int categorie)> IntensiefStallen;
    // The herd's phosphate excretion (kg P2O5) by the norms of the plan's year.
    std::function<float(const TSchermInvoer&)> FosfaatExcretie;
    // The norm store's contents of a manure kind (kg per ton; TAN in % of N), and those of a
    // separated fraction for the dry matter of the raw slurry and of the thick fraction (g per kg).
    std::function<float(TomSoort, TMestVal)> MestNorm;
    std::function<float(TomSoort, Tmineraal, float rndDs, float dikDs)> ScheidenNorm;

    // --- A plan into the window and back -------------------------------------------------------
    // Loads a plan: the window is cleared, every sheet and grid gets the plan's values (clamped
    // to the controls' limits, each clamp told), then every sheet is checked. The record is not
    // changed.
    void InvoerNaarScherm(const TSchermInvoer& invoer);
    // The window read into a fresh record; the window is not changed (only the per-batch arrays
    // follow their rows), and FSchermInvoer holds a copy. Without `kopie` the record goes into
    // FSchermInvoer itself and nothing is returned: the calculation wants no copy of its own.
    std::unique_ptr<TSchermInvoer> SchermNaarInvoer(bool kopie = true);
    // The window's edition on a record (release and edition flags): a history year read from a
    // file is calculated and dumped under the edition of the year it goes with, so the years'
    // rows share the tables' columns.
    void ZetEditie(TSchermInvoer& invoer) const;
    std::unique_ptr<TSchermInvoer> FSchermInvoer;
    // Reads and judges history year 1 or 2 from the file a plan names (the name as the plan
    // stores it, or the path a label shows), as its button does but without the questions; the
    // loading of a plan reads the years the plan names through it. Set by whoever reads history
    // years; without it no history year is read.
    std::function<void(const std::string& naam, int jaar)> LeesHistorieJaar;
    // The history years the window holds, as they were read (from the file a history button or
    // the plan names, or with the document): the plan of year 1 and 2, where it came from and
    // its own name (the key of its dump rows). Every calculation of the window's plan runs them
    // with it, as its edition; a cleared window and another year hold none.
    struct THistorieInvoer {
        std::unique_ptr<TSchermInvoer> Scherm;  // null: no year held
        std::string Herkomst, PlanNaam;
        std::string Geweigerd;  // why the year named could not be taken; told and counted by the run
        bool UitDocument = false;  // held with the document, not named as a file of its own
    };
    std::array<THistorieInvoer, 2> FHistorieInvoer;
    void LeegHistorieInvoer(int jaar) { FHistorieInvoer[static_cast<std::size_t>(jaar - 1)] = {}; }
    // The file the window's plan belongs to, as the save dialog holds it.
    std::string FBestandNaam;
    // The name of the plan the window holds (a document's plan, else its file's name): the key of
    // its dump rows at every door. Empty: the file's name.
    std::string FPlanNaam;
    // What reading the plan the window holds changed of its figures (TPlan::Aangepast): its
    // report names it, as every door's does.
    std::string FAangepast;
    // What this edition's sheets did not take of the plan the window holds, said when it was read:
    // its report names it, as the main job's does.
    std::vector<std::string> FNietInEditie;
    bool FIsCheckMest = false, FIsCheckScheiden = false;
    // The resulting energy use of each carrier, from its supply, other branches and own production.
    void EnergieChange();
    // The oxidation kind and capacity show only while methane oxidation is ticked.
    void ChkOxidatieClick();
    bool IsStal_PrimScheiden(int rij);
    void SetStal_PrimScheiden(int rij);

    // --- Input grids -------------------------------------------------------------------------
    void SetOmvangStringGrid(TControl* grid);
    void InitStringGrid(TControl* grid);
    void InklappenStringGrid(TControl* grid);
    void KopieerGrid(TControl* van, TControl* naar);
    void BtnUitklappen(TControl* grid);
    void BtnInklappen(TControl* grid);
    void OpschuivenVoerGrid(TControl& grid);
    // The feed-stock grid of stock 1..3 (start, laid in, end) and feed group 1..5, else null.
    TControl* VrdVoer(int voorraad, int groep);
    // The stock 1..3 of a feed-stock grid, 0 for any other control.
    int VoorraadVan(const TControl& grid) const;
    int FPixelsPerInch = 96;

    // Feed-batch readers: the arrays of a batch follow its grid row.
    void LeesVoerHerkomst(int vrd, int voer, int par);
    void LeesVoerSoort(int vrd, int voer, int par);
    void LeesVoerAankoop(int vrd, int voer, int par);
    void LeesBuurtVoer(int vrd, int voer, int par);
    void VulSpecKenmerken(TControl* grid, int par);
    // The same, remembering what the last feed code shows: a grid whose rows take one feed asks
    // the norms once instead of for every row.
    struct TSpecKolommen {
        int lijst = -1, nr = -1;
        bool ch4 = false, cfp = false, add = false;
    };
    void VulSpecKenmerken(TControl* grid, int par, TSpecKolommen& laatste);
    static void VulMinMax(int gridNr, int kolom, float& min, float& max);
    // Indexed from 1 as the window's fields: [stock][group][batch].
    std::array<std::array<std::array<int, 76>, 6>, 4> FVoerProdNr{};
    std::array<std::array<std::array<bool, 76>, 6>, 4> FVoerAankoop{}, FBuurtVoer{};
    std::array<std::array<int, 76>, 4> FPercNatuur{};

    // --- Start state, colours and hints -----------------------------------------------------
    void InitLabels_Boxen();
    // The standard contents of the begin and end stock of manure kind 1..11 (the sheet's order,
    // grazing slurry first); any other number does nothing.
    void VulNormGehaltenVoorraad(int soort);
    // While a plan is loaded the colours follow once, at the end: each rule that changes what is
    // enabled would otherwise walk every control again.
    void SetColorSpeDisable();
    static void SetHintControl(TControlModel& model, TControl& c);
    // A milking parlour's yes/no panel (PnlLeidingRuimN, PnlWarmtewinN, PnlKoelenN) with its two
    // radio buttons, which stand in the parlour table as cells of the sheet, not in the panel.
    void ZetZichtbaarJaNee(std::string_view paneel, bool zichtbaar);
    void LeegMakenOvGraas();
    void LeegMakenIntensief();
    void LeegMakenAkkerbouw();
    // The crop's own area total and, unless a clear of an already empty arable page holds them
    // back, the page's totals.
    void TotaalAkkerOpp(int tag);
    // While an already empty arable page is cleared, its totals and check wait for the last crop.
    bool AkkerTotalenUitgesteld() const { return akkerTotalenUitgesteld_; }
    // Off: they are made after every crop as well, which gives the same window (a test compares).
    bool FAkkerTotalenEenmaal = true;
    // The calculation year changed: history captions and buttons reset, the end date and the
    // stock grids follow the year, sheet 0 checked. The end date changed: its captions follow.
    void SpeJaartalChange();
    void EdtDatumChange();
    // Clears the window to an empty farm-year: flags, grids, start state, side branches.
    void AllesLeegMaken();
    void AllesHerberekenen_en_Controleren();

    // --- Tab gate and current calculation ------------------------------------------------------
    // Leaving the active tab; false keeps the user on it.
    bool TabTolvaneChanging();
    bool PagNeventakkenChanging();
    // The tab now shown; vorige is the tab left (-1: not through the page control or a sheet button).
    enum class TAfzender : std::uint8_t { paginas, knop, ander };
    void TabTolvaneChange(TAfzender afzender, int vorige);
    // The user picks tab nieuw on the page control: the changing and change handling together.
    bool KiesTab(int nieuw);
    void BtnSheetOkClick(int sheet);
    void KleurTabsheet(int tabIndex);
    bool isInvoerOk() const;
    bool BerekenResultaat();
    void SchrijfResultaat(int pagina);
    IRekenDiensten* Reken = nullptr;
    // The navigator edition's calculation: the window into the set it shows, then both sets
    // calculated; true when both are complete. Set by whoever holds the sets.
    std::function<bool()> NavigatorBereken;
    bool FIsValidSet = false;

    // --- Sheet and grid validation ------------------------------------------------------------
    void ControleerSheet(int sheet, bool jnMelding);
    int SheetKlaar() const;
    void ControleerInvoerGrid(int sheet, TControl& grid, bool jnMelding);

    // State, named as the window's fields.
    TProgramma Programma() const { return editie_.programma; }
    TRelease Release() const { return editie_.release; }
    const TEditie& Editie() const { return editie_; }
    bool jnOptieKring() const { return FjnOptieKring; }
    const std::string& typeZUZ() const { return FTypeZUZ; }
    const TOpdrachtregel& Opdrachtregel() const { return opdracht_; }

    TModusInvoer FModusInvoer = invoer_systeem;
    TModusControle FModusControle = controle_uit;
    bool FjnOptieKring = false;
    std::string FTypeZUZ = "MK";
    std::string Caption;
    // The program version as six digits (202605 for "2026.05"), from the start screen's version
    // text; every native file the window writes carries it.
    std::int32_t FVersie6 = 0;
    // The family of the document or native file the window holds (xml_nn for a new plan): the
    // native file the window saves keeps it.
    TxmlType FFamilie = xml_nn;
    std::string FIniFile_ProgramFile, FIniFile_ProgramData, FBeginDir, FLogoBedrijf;
    std::vector<std::string> BestandHistorie;
    bool FDisclaimTonen = false, FDisclaimGetoond = false;
    bool FjnCreateHelp = false;
    bool FIsClosing = false;
    bool FIsJaarprognose = false;
    bool FIsOpgeslagen = true;
    // While a batch works through its farms: asks it to stop after the current farm. Empty when
    // none runs. The batch calls NaVerwerking when it has ended (the view closes the window the
    // user asked to close meanwhile).
    std::function<void()> FStopVerwerking;
    std::function<void()> NaVerwerking;
    std::array<bool, 14> FSheetOk{};
    bool FSheetOvgOk = false, FSheetIntOk = false, FSheetAkkOk = false;
    std::array<bool, 6> FGrdBeginOk{}, FGrdAanlegOk{}, FGrdEindOk{};  // by feed group 1..5
    // What the start-up did, for whoever shows the window.
    bool StartschermGetoond = false;
    bool LettertypeGezet = false;

    // Whether the start-up checks for a newer version: never in the internal, control and pilot
    // editions nor outside run mode 0; else as the data ini's setting says.
    bool jnUitvoerenVersieControle(bool versieControleIni) const;
    // The version check; false when the user chose to end the program for a newer version.
    bool UitvoerenVersieControle(IStartDiensten& diensten, bool jnGoedTonen);

    // Closing: the recent files and the company identity go to the data ini, except in run mode 1.
    void FormClose(const std::string& huidigBestand);

    // The sheets' change rules, reached through what the window asks of them; given once when the
    // window is assembled with its rules (a window without them only lays out its own controls).
    IVensterRegels* VensterRegels() { return regels_.get(); }
    void ZetRegels(std::unique_ptr<IVensterRegels> regels);

private:
    bool kleurenUitgesteld_ = false, kleurenTeZetten_ = false;
    bool akkerTotalenUitgesteld_ = false;
    // Every input and value label as the first clearing left it. Each later clearing starts from it, so that what
    // the start state does not set is not carried from one farm into the next.
    struct TBeginInvoer {
        int control;
        std::string tekst, hint;
        TVinkStand vink;
        int index;
        bool zichtbaar, ingeschakeld;
        double min, max;
    };
    std::vector<TBeginInvoer> beginInvoer_;
    void BewaarBeginInvoer();
    void HerstelBeginInvoer();
    bool AkkerbouwAlLeeg();
    void InitRoosters();
    void OntwerpGrenzen();
    void ControleerNeventakken(int sheet, TSheetControle& k);
    void VasteLijsten();
    void SetEditieStart();
    void ZetZichtbaar(std::string_view naam, bool zichtbaar);
    void ZetZichtbaarEnAan(std::string_view naam, bool aan);
    TControl* PerTag(const char* melding, TSoortControl soort, const char* ouder, int tag, bool geldig, int eigenTag);

    TEditie editie_;
    TControlModel model_;
    // The feed-stock grids by stock and group, found by name once: every batch row of every
    // transfer asks for its grid.
    std::array<TControl*, 15> vrdVoer_{};
    bool vrdVoerGezocht_ = false;
    // The spin and edit controls whose colour follows their state, in registry order, found once:
    // the rules ask for the colours again after many changes.
    std::vector<int> kleurControls_;
    bool kleurControlsGezocht_ = false;
    TOpdrachtregel opdracht_;
    std::unique_ptr<IVensterRegels> regels_;
};

// A batch or factor-set run marked on the window while it lives: the window may ask it to stop
// (FStopVerwerking) and hears when it has ended, however it ends.
class TLopendeVerwerking {
public:
    // The user's own file goes among the recent ones before the run takes the window; the
    // run's last farm, saved in the run's folder, is not the user's: the window keeps it
    // without a file name, so it never becomes a recent file nor the target of a save.
    TLopendeVerwerking(THoofdvenster& venster, std::function<void()> stop) : venster_(venster) {
        NieuwItem(venster_.BestandHistorie, venster_.FBestandNaam);
        venster_.FStopVerwerking = std::move(stop);
    }
    ~TLopendeVerwerking() {
        venster_.FStopVerwerking = nullptr;
        venster_.FBestandNaam.clear();
        if (const auto p = venster_.Caption.find(" - "); p != std::string::npos) venster_.Caption.erase(p);
        if (venster_.NaVerwerking) venster_.NaVerwerking();
    }
    TLopendeVerwerking(const TLopendeVerwerking&) = delete;
    TLopendeVerwerking& operator=(const TLopendeVerwerking&) = delete;

private:
    THoofdvenster& venster_;
};

}  // namespace tolvane
