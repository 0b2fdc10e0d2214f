#pragma once
// The process-wide state, kept in one place: run mode, message list, log file, evaluation
// number, active factor set and the clock. Library entry points hold ProcesSlot() for the whole
// call, so callers on several threads never see each other's state. What belongs to one norm
// store (its feed numbers, the messages of its lookups) lives in the store, not here.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "model/messages.h"
#include "model/records.h"

namespace tolvane {

// 0 interactive, 1 started for a batch from the command line, 2 batch or factor-set run
// processing, 3 inside a calculation library.
enum : std::uint8_t { modus_interactief = 0, modus_batchstart = 1, modus_batch = 2, modus_bibliotheek = 3 };

std::uint8_t Verwerkingsmodus();

// The message list exists while its owner (the main window) holds it.
TMeldingen* Meldingenlijst();
void MaakMeldingenlijst();
void GeefMeldingenlijstVrij();

// The log file of a batch run: opened as a new file, closed when the run ends. A symbolic link
// or anything but a plain file at its name is refused (EInOutFout naming it), never followed.
void OpenLogbestand(const std::string& pad);
void SluitLogbestand();
bool IsLogbestandOpen();
// Writes LF, the text and CR LF; raises EInOutFout when the write fails.
void SchrijfLogregel(const std::string& tekst);

// The temporary files of the process that are not yet in place or gone: an interrupt (SIGINT,
// SIGTERM) removes them before the process ends, so a stopped run leaves no hidden file
// behind. Every file made by MaakTijdelijkBestand is known; a caller that renames or removes one
// may say so (a name already gone is harmless to remove again).
void KenTijdelijkBestand(const std::string& pad);
void VergeetTijdelijkBestand(const std::string& pad);
// Installs the handlers that remove them; once per process, by a program's main. A fault that
// ends the process (a crash inside a library, an abort) removes them too, tells the sentence of
// ZetAfbreekMelding, and then ends the process as it would have (a file-size limit's signal is no
// fault: what it stops leaves its temporary for the next run).
void RuimTijdelijkeBestandenOpBijOnderbreking();
// The sentence that a fault in the work begun now is told with, on standard error and in the log
// (empty: none): for work inside a library that cannot fail otherwise, drawing a report when the
// memory runs out. While a TAfbreekMelding lives, its sentence holds; the one before it holds
// again when it goes.
void ZetAfbreekMelding(std::string_view tekst);
class TAfbreekMelding {
public:
    explicit TAfbreekMelding(std::string_view tekst);
    ~TAfbreekMelding();
    TAfbreekMelding(const TAfbreekMelding&) = delete;
    TAfbreekMelding& operator=(const TAfbreekMelding&) = delete;

private:
    std::string vorige_;
};

// Runs `werk` in a child process of this one: a fault there (the font library's thread that
// cannot start, its crash short of memory) ends only that child. What `werk` returned; an
// exception it raised is raised here again (memory as std::bad_alloc, anything else as EFout
// with its text); none when a fault ended the child, whose handler told it and removed its
// temporary files. Standard output and error are flushed before and in the child, which ends
// with _exit (no handler of the process's end runs twice). For a program's own process: the
// child has only the calling thread, so `werk` must need nothing another thread holds.
std::optional<bool> InEigenProces(const std::function<bool()>& werk);

// The threads the libraries start (the font library's) take their memory from the one heap and a
// stack of 1 MB: a report drawn under an address-space limit needs some 40 MB less. Once per
// process, by a program's main, before any thread starts.
void BeperkGeheugenVanDraden();

// Evaluation number of sensitivity runs; 0 is the base run.
std::int32_t ActiefEvaluatieNr();
void ZetActiefEvaluatieNr(std::int32_t nr);

// Active factor set of a factor-set run; an empty identifier means none is active. The input
// factors scale a plan loaded into the window, the calculation factors the parameter functions.
const std::string& ActieveFactorenSetID();
const RecFactorenReken& ActieveFactorenReken();
const RecFactorenInvoer& ActieveFactorenInvoer();
void ZetActieveFactorenSet(const std::string& id, const RecFactorenReken& factoren);
void ZetActieveFactorenSet(const std::string& id, const RecFactorenInvoer& invoer, const RecFactorenReken& factoren);

// The calendar clock of the process: the local date and time now (durations are timed on a
// steady clock of their own). Tests install a fixed clock; an empty clock restores the system's.
using TKalenderKlok = std::function<std::chrono::local_seconds()>;
std::chrono::local_seconds Nu();
std::chrono::year_month_day Vandaag();
void ZetKlok(TKalenderKlok klok);

// The one lock of the library entry points.
std::mutex& ProcesSlot();

}  // namespace tolvane
