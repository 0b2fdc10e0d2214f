#pragma once
// One input file as every tool calculates and reports it: the program from the document's root
// element (or the one asked, which must agree), the plans read as the main job reads them, each
// current-year plan calculated with the history years the document holds or names, its signals
// and screening, and a navigator document's two sets through the navigator. The main job, the
// tool's calculation commands and its report all go this way, so a document gives one answer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "calc/driver/history.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/report_choice.h"
#include "model/screen_input.h"
#include "report/report.h"
#include "results/navigator.h"
#include "results/screening.h"
#include "results/signals.h"
#include "xml/import.h"
#include "xml/plan_stream.h"

namespace tolvane {
class TReken;
class TNormen;
struct TDumpTeksten;
}  // namespace tolvane

namespace tolvane::tool {

extern const std::string kVersie;  // "Tolvane <version>", the maker of outputs

// A message through the process-wide routine (its list, the log, the terminal).
void Meld(const std::string& tekst);
// The process-wide message list: what is new since `vanaf` is also shown on the terminal (outside
// a batch the message routine shows each itself).
void ToonNieuweMeldingen(std::size_t& vanaf);

// The program an input file is calculated with: an XML document's by its root element (the
// first bytes of the file suffice), a choice that contradicts it refused (EFout naming both); a
// native file, or a document of no known family, the one asked, else the Ombrisk program.
TProgramma ProgrammaVanBestand(const std::string& bestand, std::optional<TProgramma> gevraagd);

// The desktop gives a plan of a document the document's folder, the plan name and ".tvn".
std::string BestandNaam(const std::string& bestand, const std::string& planNaam);

// The plans of one input file, read as the desktop reads them, with the document's report
// choice in `keuze` (a native file keeps none: the complete report, as a batch prints it).
TPlanLijst LeesPlannen(const std::string& bestand, TNormen& normen, TProgramma programma,
                       TRapportage* keuze = nullptr);

// The plans of the input file being run: read whole, or, for an Ombrisk document, one at a time.
class TInvoerPlannen {
public:
    TInvoerPlannen(const std::string& bestand, TNormen& normen, TProgramma programma);

    std::size_t Aantal() const { return stroom_ ? stroom_->Aantal() : lijst_.size(); }
    std::int32_t HistorieNr(std::size_t i) const {
        return stroom_ ? stroom_->HistorieNr(i) : lijst_[i]->Invoer.HistorieNr;
    }
    // Plan i of the current year, to be calculated: it leaves the list.
    std::unique_ptr<TPlan> Neem(std::size_t i);
    // The document's first plan of history year `jaar`; nullptr when it has none.
    const TPlan* HistoriePlan(std::int32_t jaar) const;
    // The whole list (navigator files, which are read whole).
    const TPlanLijst& Lijst() const { return lijst_; }
    // The document's report choice (a native file keeps none).
    const TRapportage& Keuze() const { return stroom_ ? stroom_->Rapportage() : keuze_; }
    TProgramma Programma() const { return programma_; }

private:
    std::string bestand_;
    TProgramma programma_;
    TPlanLijst lijst_;
    TRapportage keuze_;
    std::unique_ptr<TPlanStroom> stroom_;
};

// One calculated year: converted, checked and calculated; false when it did not complete.
bool RekenJaar(TSchermInvoer& scherm, TRekenInvoer& invoer, TRekenUitvoer& uitvoer, TReken& reken, TNormen& normen,
               bool& omgezet);

// The screen input of history year `jaar` of a current-year plan: the document's plan of that
// year, else the plan of that year in the file it names (its name only, looked up beside the
// input file); nullptr when it names none. A plan or file not of that year, or a named file
// not there, raises EFout naming it. `bron` gets the document or file the year came from.
std::unique_ptr<TSchermInvoer> HistorieInvoer(int jaar, const TSchermInvoer& scherm, const TInvoerPlannen& plannen,
                                              const std::string& bestand, TNormen& normen, TProgramma programma,
                                              std::string* bron = nullptr);

// The history years of a plan that has none: two years never calculated.
const THistorie& GeenHistorie();

// The history years of one current-year plan, calculated: made at the first year the plan has
// (its six records are costly and most plans have none); each year's verdict and headline
// figures printed when `toon`.
struct THistorieJaren {
    std::unique_ptr<THistorie> Historie;
    bool Mislukt = false;  // a year the plan has or names was refused or not calculated
    void Reken(const TSchermInvoer& scherm, const TInvoerPlannen& plannen, const std::string& bestand,
               TReken& reken, TNormen& normen, std::size_t& getoond, bool toon);
    const THistorie& Jaren() const { return Historie ? *Historie : GeenHistorie(); }
};

// The signals of a calculated year (with its history years when it has them) and, for a complete
// Ombrisk year, its screening; a failure is a message.
void RekenSignalen(const TSchermInvoer& scherm, const TRekenInvoer& invoer, TRekenUitvoer& uitvoer,
                   TNormen& normen, const THistorie* historie, bool screenen, TSignaleringen& signInv,
                   TSignaleringen& signRes, TScreeningLijst& screening, TDumpTeksten* dumpTeksten);

// A navigator file's actual set and prognosis through the navigator; true when both completed.
bool RekenNavigator(const TPlanLijst& plannen, TNavigator& nav, TReken& reken, TNormen& normen,
                    TSignaleringen& signInv, TSignaleringen& signRes);

// The report of a calculated plan as the main job draws it: its edition's pictures, the cycle
// figures with its values, and its signals, screening and history.
TRapportGegevens RapportGegevens(TObjRapport& rapport, const TRapportage& keuze, const TSchermInvoer& scherm,
                                 const TRekenInvoer& invoer, const TRekenUitvoer& uitvoer, const TNormen& normen,
                                 const THistorie* historie, const TSignaleringen& signInv,
                                 const TSignaleringen& signRes, const TScreeningLijst& screening);
// The navigator's report: that of its prognosis set, with the actual set beside it.
TRapportGegevens NavigatorRapportGegevens(TObjRapport& rapport, const TRapportage& keuze, const TNavigator& nav,
                                          const TNormen& normen, const TSignaleringen& signInv,
                                          const TSignaleringen& signRes);

}  // namespace tolvane::tool
