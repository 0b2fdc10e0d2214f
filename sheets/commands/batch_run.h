#pragma once
// The batch dialog without a display: every farm of a folder of input documents or native files
// loaded into the main window, checked, calculated and written into the folder's "Multi"
// subfolder (the saved native file, the optional report and documents, the dump tables, the
// log and the signal list), once per evaluation number when asked, the dump tables of all
// passes merged afterwards. The command-line batch of "-a" drives the same object.
//
// Choosing a folder clears only the files the batch itself writes there: its "bedrijven."
// files and the outputs named after the folder's input files; nothing else in "Multi" is
// touched.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/screen_input.h"
#include "run/farm_year_run.h"
#include "sheets/commands/exports.h"
#include "sheets/commands/file_commands.h"

namespace tolvane {

class TNormen;
class TSignaalBestand;

enum class TMultiType : std::uint8_t { multi_dir_xml, multi_dir_tvn };

// One row of the batch's list: the input file while listed, the plan's outputs once processed.
struct TAutomaatRij {
    std::string Rekenset, Rapport, XmlUitvoer, Dumpfile;
};

class TAutomaat {
public:
    // Everything given must outlive the batch.
    TAutomaat(THoofdvenster& venster, TBestandCommandos& commandos, TExportCommandos& exports, TNormen& normen);
    ~TAutomaat();
    TAutomaat(const TAutomaat&) = delete;
    TAutomaat& operator=(const TAutomaat&) = delete;

    // The dialog reset to its opening state.
    void FormShow();
    // The kind of the radio group applied: the folder button's caption, nothing chosen.
    void RdgBestandenClick();
    TMultiType MultiType() const;
    // The folder chosen and scanned: "Multi" made, the batch's own files there removed, the
    // input files listed. Raises "Kan geen subdirectory maken: " when "Multi" cannot be made.
    void KiesMap(const std::string& map);
    // The same for files named one by one in that folder: only they are listed, and only their
    // own outputs in "Multi" are removed.
    void KiesBestanden(const std::string& map, const std::vector<std::string>& namen);
    // The command-line set-up: a folder pattern ("*.xml" / "*.tvn") is scanned; a single file is
    // read into the plan list only (the command line runs named files through KiesBestanden).
    void InitialisatieExtern(const std::string& pad);
    // The run: every pass reads and processes the folder; with evaluations the pass files go to
    // "Eval<j>" and the dump tables are merged after the last pass.
    void BtnVerwerkenClick();
    void BtnStoppenClick();
    // The text behind "Toelichting".
    static std::string Toelichting();

    // The window elements the run reads and writes.
    int RdgBestanden = 0;  // 0 XML folder, 1 native folder
    std::vector<std::string> RdgItems;
    bool ChkPdf = false, ChkXml = false, ChkEval = false;
    bool PdfZichtbaar = false, XmlZichtbaar = false, EvalZichtbaar = false, StopZichtbaar = false;
    bool VerwerkenAan = false, DirectoryAan = true;
    std::string BtnDirectory, LblBestandIn, LblMelding1, LblEvaluatie, LblPdfFile, LblLogFile, LblSgnFile;
    std::vector<TAutomaatRij> LstAutomat;

    // State of the batch, as the window and the dump writer read it.
    bool FIsActief = false;
    bool FStoppen = false;
    bool FIsResultaatBerekend = false;
    int FnPdfFiles = 0, FnVerwerkt = 0, FnInvoerOk = 0, FnResultOk = 0;
    int FnGeweigerd = 0;  // files of a family the edition does not take, refused by name
    int FnHistorieFout = 0;  // plans with a history year refused or not calculated
    std::string FInvoerBestand, FDmpBestand;
    const TPlanLijst& Plannen() const { return plannen_; }

    // The report of the plan in the window as a PDF file (the window's PDF command); without it
    // "PDF" is not offered.
    std::function<bool(const std::string& pdf)> MaakPdf;
    // The closing dialogs ("Verwerken klaar", the errors with the log's path); by default
    // ToonMelding once the run mode is back. The command line sends them to its terminal.
    std::function<void(const std::string&)> Eindmelding;
    // After each file and each farm: where a view lets pending events run (and Stop be pressed).
    std::function<void()> VerwerkBerichten;

private:
    void Kies(const std::string& map, const std::vector<std::string>* namen);
    void Scan();
    void LeesEnVerwerk(TSignaalBestand& signalen);
    void LeesBestand(const std::string& pad);
    void VerwerkPlannen(std::size_t aantalBestanden, TSignaalBestand& signalen);
    void VerwerkPlan(TPlan& plan, TSignaalBestand& signalen, bool& fout);
    // What became of a plan's output document and of the dump rows it carries.
    struct TUitvoerXml {
        bool Document = false;    // written; the log names it
        bool Dumpregels = false;  // appended, after the document was in place
    };
    TUitvoerXml SchrijfUitvoerXml(const TPlan& plan, const std::string& uit);
    // The history years of the plan being processed, held by the window for its calculation.
    void HoudHistorieJaren(const TPlan& plan);
    void VoegDumpTabellenSamen(int laatste);
    void Berichten() {
        if (VerwerkBerichten) VerwerkBerichten();
    }
    std::string map_;  // the chosen folder
    std::optional<std::vector<std::string>> gekozen_;  // its files named one by one; none: all of them
    std::string extensie_;
    bool xmlGevraagd_ = false;  // the command line asked for "*.xml"
    THoofdvenster& venster_;
    TBestandCommandos& commandos_;
    TExportCommandos& exports_;
    TNormen& normen_;
    TPlanLijst plannen_;
    std::vector<std::string> bron_;  // the input file of each plan
    std::vector<std::string> uitvoerNaam_;  // the name each plan's outputs take
    std::size_t huidig_ = 0;         // the plan being processed
    TRunSleutels sleutels_;          // the dump keys given in the pass
    std::vector<std::string> bestanden_;  // the listed input files, by name
    std::vector<std::string> eindmeldingen_;
};

class TRapportCommandos;
// The batch's "PDF" through the window's PDF command: the complete report of each farm, asked
// nothing and not calculated again while the batch runs. Both must outlive the batch's runs.
void KoppelBatchPdf(TAutomaat& automaat, TRapportCommandos& rapport);

// The command-line batch of "-a": each path a folder pattern run as the batch dialog runs it, or
// one file whose plans are read only. Messages of the run go to the batch's log; its closing
// texts and failures to standard error. 0 when every path was a folder that ran without a
// failed plan, 1 otherwise.
int UitvoerenAutomaatExtern(TAutomaat& automaat, const std::vector<std::string>& paden);

}  // namespace tolvane
