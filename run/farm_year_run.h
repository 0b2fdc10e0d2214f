#pragma once
// One farm-year run, the same at every door. A plan (with its history years, or a navigator
// document's two sets) and the run's settings go through every step in one fixed order: the
// edition (what it leaves out, said once per plan), conversion, checks, calculation, the history
// years, signals, screening with the dump texts it reads, and on request the output document and
// the report's data. The main job, the tool's commands, the window's pages, batch, factor-set
// run and reports and the three libraries call it and do only their own input and output.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calc/driver/history.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/messages.h"
#include "model/report_choice.h"
#include "model/screen_input.h"
#include "report/report.h"
#include "results/dump.h"
#include "results/navigator.h"
#include "results/screening.h"
#include "results/signals.h"
#include "xml/import.h"
#include "xml/plan_stream.h"

namespace tolvane {

class TReken;
class TNormen;

// The steps of a run a door may time or tell apart when one fails.
enum class TRunStap : std::uint8_t { geen, omzetten, controle, rekenen, signalen };

// What a run does besides calculating, and as which edition.
struct TRunInstelling {
    // The edition calculated as; none: the family's full edition (vum_intern, zuz_intern,
    // qf_navigator), which takes every input a document can hold.
    std::optional<TRelease> Editie;
    // The evaluation the years are calculated under (the internal editions' sensitivity runs):
    // the window's choice, 0 (the standard) at every other door, whatever a file stored.
    std::int32_t Evaluatie = 0;
    bool Signalen = true;   // input and result signals of a converted year (no manure check)
    bool Screening = true;  // a complete Ombrisk year that asks for it, with the dump texts it reads
    bool Historie = true;   // the history years of a complete full-cycle Ombrisk year
    TSignaalInstelling SignaalInstelling{};
    // Where the run's messages go (MeldingMetLijst: shown outside a library, kept inside one).
    TMeldingen* Meldingen = nullptr;
    // The name the edition's message is headed with ("Bedrijf 2023", a plan name).
    std::string Kop;
    // What reading the plan changed of its figures, one line each (its TPlan::Aangepast): the
    // report names it.
    std::string Aangepast;
    // A door that tells the checks' findings in its own way (the window's warning); without it
    // they are one verdict in the messages (ControleerInvoer).
    std::function<void(const TSchermInvoer&, const std::string& bevindingen)> Afgekeurd;
    // Signals also of a year whose conversion or calculation failed: the libraries tell their
    // caller what the input shows whatever the verdict.
    bool SignalenAltijd = false;
    // Off: the year is only converted and its signals evaluated on what the last run of the same
    // records left (its calculation, history years and screening stay): the window between its
    // sheets, which calculates only when a result is asked for.
    bool Rekenen = true;
    // The heading "BEDRIJF <year>" before each history year's messages, as a log and an output
    // document have them; a window that shows its messages one by one leaves them out.
    bool Koppen = true;
    // The version the dump texts carry (the screening's and the output document's); empty:
    // Tolvane's own.
    std::string Versie;
    // The dump writer the output document will be written by (a library's own): the screening
    // makes the dump's texts as that writer does, so the document takes them as they are.
    TDumpVariant DumpVariant = TDumpVariant::Programma;
    // Told when a step of the year (`jaar` 0: the calculation, the signals with the screening)
    // or of history year 1 or 2 (its calculation) starts (`klaar` false) and when it has
    // succeeded (`klaar` true), so that a door can time it.
    // A navigator set's calculation is told as `jaar` 0 (actual) or 1 (prognosis).
    std::function<void(TRunStap stap, int jaar, bool klaar)> Klok;
    // A navigator document's sets each on its own, in document order (the navigator library):
    // a set that fails leaves the other one calculated, each set's verdict is kept, and the
    // prognosis set's signals are evaluated whenever it was calculated. Without it the first set
    // that fails stops the pair.
    bool SetsApart = false;
};

// One history year of the plan being run: its screen input, where it came from (the document and
// plan, or the file, for messages), and why a source there was refused.
struct THistorieBronJaar {
    std::unique_ptr<TSchermInvoer> Scherm;  // nullptr: the plan has none, or it was refused
    std::string Herkomst;                   // "<document>, plan <name>" or the file's path
    std::string Geweigerd;                  // why the year's source was not used; empty when it was
    std::string PlanNaam;                   // the year's own plan name: the key of its dump rows
};
// The history year 1 or 2 of the plan being run.
using THistorieBron = std::function<THistorieBronJaar(int jaar)>;

// A plan as the run checks and calculates it, for a door that checks it without running it (the
// checker): made edition `editie`'s where the edition is of the plan's family, less what the
// edition leaves out (returned), its derived fields derived and a feed content of 0 raised to its
// column's minimum, told in `lijst`: the run's own preparation of a plan, which the run tells
// otherwise (its derived values as a notice, the raised contents in the report's list too).
std::vector<std::string> BereidPlanVoor(TSchermInvoer& scherm, TRelease editie, TMeldingen* lijst);

// A plan prepared (BereidPlanVoor), converted into `invoer`, checked and calculated as the run
// does it, for a door that judges a plan without running it (the checker): true exactly when the
// run completes it (a manure check when its manure part is calculated). Every finding and every
// message of the calculation goes to `lijst` in the run's words; what the edition leaves out is
// said headed by `kop`. Raises what the conversion raises.
bool KeurPlanAlsRun(TSchermInvoer& scherm, TRelease editie, const std::string& kop, TRekenInvoer& invoer, TReken& reken,
                    TNormen& normen, TMeldingen* lijst);

// History year `jaar` (1 or 2) of a plan as the run calculates it after the current year: the
// run's edition made its own (flags, evaluation, what the edition leaves out said once), headed,
// and calculated into `historie`; true when it completed, else told naming `herkomst` (where
// the year came from). The window's history button judges a year it reads by it. With `afgeven`
// the caller has no more use for `scherm`: it is moved into the year (left as it was when the
// year is not calculated). Its own messages are headed with `planNaam`, the year's plan
// ("Historie<jaar>" without one). An edition that calculates no history years (the ZUZ
// editions) says so and calculates none.
bool RekenHistorieJaar(int jaar, TSchermInvoer& scherm, const std::string& herkomst, TReken& reken, TNormen& normen,
                       const TRunInstelling& instelling, THistorie& historie, bool afgeven = false,
                       const std::string& planNaam = {});

// Whether an edition calculates history years: the ZUZ editions calculate no cycle, so none.
bool EditieRekentHistorie(TRelease editie);
// What every door says, once for the plan headed `kop`, of the history years an edition without
// them is given: "<kop>: de historiejaren worden in de editie zuz_intern niet doorgerekend".
std::string GeenHistorieInEditie(const std::string& kop, TRelease editie);

// Frees the screen input a year is run on: one of its own, or the one inside a plan a door gave
// the run whole (SchermVanPlan), which goes with its plan.
struct TSchermVrijgave {
    std::unique_ptr<TPlan> Plan;  // the plan whose screen input it is; none: its own
    TSchermVrijgave() noexcept = default;
    TSchermVrijgave(std::default_delete<TSchermInvoer>) noexcept {}
    void operator()(TSchermInvoer* scherm) noexcept;
};
using TSchermBezit = std::unique_ptr<TSchermInvoer, TSchermVrijgave>;

// The screen input of a plan the door has no more use for, the plan with it: the run takes it
// where it stands, for a move out of the plan and the freeing of what that leaves cost a
// twentieth of a farm-year. What the door read of the plan stays valid while the year holds it.
TSchermBezit SchermVanPlan(std::unique_ptr<TPlan> plan);

// One calculated farm-year with everything the doors write of it.
struct TBedrijfsjaar {
    TBedrijfsjaar();
    // Without a screen input, for a door that runs the year at once (RekenBedrijfsjaar gives it
    // the plan's): building and freeing an empty one costs a sixth of a conversion.
    explicit TBedrijfsjaar(std::nullptr_t);
    ~TBedrijfsjaar();
    TBedrijfsjaar(const TBedrijfsjaar&) = delete;
    TBedrijfsjaar& operator=(const TBedrijfsjaar&) = delete;

    TSchermBezit Scherm;  // the plan as calculated (edition applied)
    std::unique_ptr<TRekenInvoer> Invoer;
    std::unique_ptr<TRekenUitvoer> Uitvoer;
    std::unique_ptr<THistorie> Historie;  // made at the first history year the plan has
    bool HistorieBerekend[2] = {false, false};  // the plan had year 1 / 2 and it was run
    bool HistorieGegeven[2] = {false, false};   // the plan had year 1 / 2, run or refused
    std::string HistorieNaam[2];                // the plan names of years 1 and 2 (their dump keys)
    // A history year the plan has (held, named) that was refused or could not be calculated:
    // the run is not a success, whatever the current year's verdict.
    bool HistorieMislukt = false;
    TSignaleringen SignInv, SignRes;
    TScreeningLijst Screening;
    TDumpTeksten DumpTeksten;  // the dump's texts, as the screening read them
    std::vector<std::string> NietMeegerekend;  // what the edition left out
    std::vector<std::string> Aangepast;        // what reading the plan changed of its figures
    TRelease Editie = rel_ontw;
    bool Omgezet = false;
    bool Goedgekeurd = false;  // converted and passed the checks
    bool Compleet = false;
    // The step that kept the year from completing: conversion or check (`Fout` set when it
    // raised, else the check said no), the calculation (raised, or ended incomplete; a manure
    // check stopping after the manure calculation is no failure); geen when none did.
    TRunStap MisluktBij = TRunStap::geen;
    std::exception_ptr Fout;
    bool SignalenMislukt = false;   // the signals or the screening raised
    bool ScreeningMislukt = false;  // the screening reported its failure in the messages
    bool Gescreend = false;         // the year asked for a screening and was screened
    // The history years for signals, output document and report; nullptr without any.
    const THistorie* Jaren() const;
};

// Runs the current-year plan `scherm` (taken over) with its history years: every step in order,
// each failure a message in the settings' list; `uit.Compleet` tells whether the year completed.
void RekenBedrijfsjaar(TSchermBezit scherm, const THistorieBron& historie, TReken& reken,
                       TNormen& normen, const TRunInstelling& instelling, TBedrijfsjaar& uit);

// The key naaminv of a plan's dump rows, the same at every door: the plan's name upper-cased,
// whole (a "." or "/" is part of a farm's name, never the end of a file name); a plan without a
// visible name takes the name of its input file `bestand`, without folder and extension. A
// history year has its own plan's key, which holds its own year.
std::string DumpSleutel(const std::string& planNaam, const std::string& bestand);

// The keys of a run year's history years that `dump` does not name yet, beside the year's own
// key `dump.Sleutel`: each its own plan's key (DumpSleutel), and, where that is the key of
// another of the farm's years (a shared plan name), that key with its own year after a blank.
void VulHistorieSleutels(const TBedrijfsjaar& jaar, TDumpInstelling& dump);

// The dump keys one run has given, so that two farms of one plan name keep their own rows in
// its tables (tables 2 to 6 carry only the key). Rows a later run appends keep the plain key.
class TRunSleutels {
public:
    // Completes `dump.Sleutel` (made by the caller, DumpSleutel) and, for a year `jaar`, its
    // history years' keys (VulHistorieSleutels), each unique within the run: a key that meets
    // one given earlier takes "_2", "_3", ..., as the run's file names do, and a farm's history
    // years take their farm's counter. Each key so changed is told once in `meldingen`.
    void Geef(const TBedrijfsjaar* jaar, TDumpInstelling& dump, TMeldingen* meldingen);

private:
    std::string Uniek(const std::string& sleutel, const std::string& achtervoegsel, const char* wie,
                      TMeldingen* meldingen);
    std::set<std::string> gegeven_;
};

// The line that heads a farm-year's block in a run's signal list: the file the farm came from,
// the input document `bestand`; the `nr`-th farm of one document (from 2) adds " (plan <nr>)",
// so that farms of one document, whatever their names, stay apart.
std::string SignaalKop(const std::string& bestand, std::size_t nr);

// Appends a run year's rows to the dump tables of `dumpNaam`, as its output document carries
// them: the year under `dump.Sleutel`, then each history year that was calculated under its own
// key (VulHistorieSleutels).
void SchrijfDumpJaren(const std::string& dumpNaam, const TBedrijfsjaar& jaar, const std::string& versie,
                      TMeldingen* meldingen, TDumpInstelling dump);

// The plan name an output document holds (`plannaam`), the same at every door: the plan's own
// name as written, or, for a plan without a visible name, its input file's name without folder
// and extension. The dump key is this name in capitals.
std::string UitvoerPlanNaam(const std::string& planNaam, const std::string& bestand);

// The output document of a run year: a ZUZ plan's, else an Ombrisk plan's PLAN. `geschreven`
// receives how many of the leading messages the writer put in the document. Its dump rows are keyed
// by `planNaam` and its history years by theirs (DumpSleutel), unless `dump` names keys.
bool VulUitvoerDocument(const TBedrijfsjaar& jaar, std::int32_t planNr, const std::string& planNaam,
                        const std::string& dumpNaam, const std::string& versie, TMeldingen* meldingen,
                        xml::Document& doc, TDumpInstelling dump, std::size_t* geschreven = nullptr);

// One navigator set run apart (`TRunInstelling::SetsApart`): the step that kept it from
// completing, as a farm-year's (`TBedrijfsjaar::MisluktBij`, `Fout`), and whether it was
// calculated to a sound end (complete, or a manure check).
struct TNavigatorSet {
    TRunStap MisluktBij = TRunStap::geen;
    std::exception_ptr Fout;
    bool Berekend = false;
};

// A navigator document's actual set and prognosis, each checked before it is calculated.
struct TNavigatorRun {
    TNavigator Nav;
    TRelease Editie = qf_navigator;  // the edition the sets were calculated as
    TSignaleringen SignInv, SignRes;
    bool Compleet = false;
    TNavigatorSet Act, Prog;       // run apart: each set's verdict
    bool SignalenMislukt = false;  // run apart: the prognosis set's signals raised
    std::vector<std::string> Aangepast;  // what reading the sets changed of their figures, each named
};
// The sets of `plannen` (the last of each kind): true when both completed. A set that fails its
// checks makes the document incomplete with the checks' messages.
bool RekenNavigatorRun(const TPlanLijst& plannen, TReken& reken, TNormen& normen, const TRunInstelling& instelling,
                       TNavigatorRun& uit);
bool VulNavigatorDocument(const TNavigatorRun& run, const std::string& planNaam, const std::string& dumpNaam,
                          const std::string& versie, TMeldingen* meldingen, xml::Document& doc, TDumpInstelling dump,
                          std::size_t* geschreven = nullptr);

// The report of a run year as every door draws it: its edition's pictures, the cycle figures
// with its values, its signals, screening and history years.
TRapportGegevens RapportGegevens(TObjRapport& rapport, const TRapportage& keuze, const TBedrijfsjaar& jaar,
                                 const TNormen& normen, const std::string& versieNr, TMeldingen* meldingen);
// The navigator's report: that of its prognosis set, with the actual set beside it.
TRapportGegevens NavigatorRapportGegevens(TObjRapport& rapport, const TRapportage& keuze, const TNavigatorRun& run,
                                          const TNormen& normen, const std::string& versieNr, TMeldingen* meldingen);

// --- Input files, as every file door reads them ---------------------------------------------

// The program an input file is calculated with: an XML document's by its root element (in any
// encoding the readers take), a choice that contradicts it refused (EFout naming both); a native
// file that carries the navigator's mark is a navigator file; else the one asked, else Ombrisk.
// A program that comes from the edition asked (`editie`) refuses a document of another family
// as the edition's window and batch refuse it, naming the edition (FamilieWeigering).
TProgramma ProgrammaVanBestand(const std::string& bestand, std::optional<TProgramma> gevraagd, TNormen& normen,
                               std::optional<TRelease> editie = std::nullopt);

// The family native file `bestand` keeps, as its first plan tells it (FamilieVan: the navigator's
// mark tells one of an earlier version); xml_nn when it tells none, and when the file cannot be
// read (the reading proper tells why). Every door judges a native file by it, as its document.
TxmlType FamilieVanTvn(const std::string& bestand, TNormen& normen);

// Why an edition refuses a document of a family its program does not calculate, the same at
// every door: "het is een ZUZ-document en de editie vum_extern (prog_vum) rekent geen
// ZUZ-documenten".
std::string FamilieWeigering(TxmlType familie, TProgramma programma, TRelease editie);
// Why the run calculates nothing of document `bestand` when none of its `aantal` plans is of the
// current year (`historieNr(i)` 0): history years alone, "<bestand>: geen plan van het actuele
// jaar"; empty when one is.
template <class THistorieNr>
std::string ActueelJaarWeigering(const std::string& bestand, std::size_t aantal, THistorieNr historieNr) {
    for (std::size_t i = 0; i < aantal; ++i)
        if (historieNr(i) == 0) return {};
    return bestand + ": geen plan van het actuele jaar";
}
// Why the Marvic BEA edition refuses a navigator document or file: it calculates one whole
// farm-year, and a navigator's actual set is the year up to its date (calculated as a whole year
// it would be wrong); the navigator edition calculates both sets. Empty for any other edition.
std::string NavigatorWeigering(TRelease editie);

// The desktop gives a plan of a document the document's folder, the plan's file name
// (PlanBestandsnaam) and ".tvn".
std::string BestandNaam(const std::string& bestand, const std::string& planNaam);

// The plans of one input file, read as the desktop reads them, with the document's report
// choice in `keuze` (a native file keeps none: the complete report, as a batch prints it). The
// reader's messages go to `meldingen`.
TPlanLijst LeesPlannen(const std::string& bestand, TNormen& normen, TProgramma programma, TMeldingen* meldingen,
                       TRapportage* keuze = nullptr);

// The plans of the input file being run: read whole, or, for an Ombrisk document, one at a time.
class TInvoerPlannen {
public:
    TInvoerPlannen(const std::string& bestand, TNormen& normen, TProgramma programma, TMeldingen* meldingen);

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
    const std::string& Bestand() const { return bestand_; }
    // The history years of a current-year plan of this file: the document's plan of that year,
    // else the first plan of the file it names (its name only, looked up beside the input file).
    THistorieBron HistorieVan(const TSchermInvoer& scherm, TNormen& normen) const;

private:
    std::string bestand_;
    TProgramma programma_;
    TMeldingen* meldingen_;
    TPlanLijst lijst_;
    TRapportage keuze_;
    std::unique_ptr<TPlanStroom> stroom_;
};

// The file a history year's name stands for: its plain name (never a folder of its own) beside
// `bestand`, the plan's input file; empty for an empty name. Every door finds a year's file so.
std::string HistorieBestandNaast(const std::string& naam, const std::string& bestand);

// The plan of year `jaartal` in the file a history year names (its name only, beside `bestand`),
// read as `programma`. A file without a plan of that year is refused (`Geweigerd` names the file
// and both years) and never stands in for the year; a name that is no file gives nothing.
THistorieBronJaar HistorieUitBestand(const std::string& naam, const std::string& bestand, std::int32_t jaartal,
                                 TNormen& normen, TProgramma programma, TMeldingen* meldingen);

}  // namespace tolvane
