#pragma once
// Whole-file writing that never leaves a half-written file behind: every writer of a whole
// file (the native input file, a new dump table) goes through it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tolvane {

// What the safe write does with what stands at the target's name; each caller chooses.
enum class TDoelNaam : std::uint8_t {
    // A file of a run's output folder: the name is replaced whatever stands there. A symbolic
    // link is replaced by the file, never written through.
    Vervangen,
    // The user's own file (saving a plan): a file the user may not write is refused, and a
    // symbolic link stays a link, the file it points to replaced as safely.
    Bewaren,
};

// Writes under a temporary name in the target's folder, flushes it to disk and renames it
// over the target: a previous file stays whole until the new one is complete. Raises
// EInOutFout "Kan bestand "<naam>" niet schrijven: <reason>".
void SchrijfVeilig(const std::string& naam, std::span<const std::uint8_t> bytes,
                   TDoelNaam doel = TDoelNaam::Vervangen);
void SchrijfVeilig(const std::string& naam, std::string_view bytes, TDoelNaam doel = TDoelNaam::Vervangen);

// The same for a file that must not exist yet: false, and nothing written, when another
// writer created it first (the caller then appends to it instead).
bool SchrijfVeiligNieuw(const std::string& naam, std::string_view bytes);

// What marks a temporary file of ours, between the target's name and the process's number.
inline constexpr std::string_view kTijdelijkMerk = "~tolvane-";

// A new temporary file beside `doelNaam` (".<name>~tolvane-<process number>." and eight random
// characters), known to the process's interrupt clean-up (model/process_state.h), made
// exclusively under a name no one can foresee: never an existing file, never through a link.
// Gives the open descriptor (write only) and the name in `naam`; raises EInOutFout naming
// `doelNaam`. Every temporary file of the programs is made here.
int MaakTijdelijkBestand(const std::string& doelNaam, std::string& naam);

// `bytes` written whole (flushed to disk) into a new temporary file beside `doelNaam`, whose name
// it gives: for a caller that puts the file in place itself (renames it, or removes it and says
// so with VergeetTijdelijkBestand). Raises EInOutFout naming `doelNaam`; nothing is left then.
std::string SchrijfTijdelijk(const std::string& doelNaam, std::string_view bytes);

// Opens a file of an output folder (a log, a table appended to) with `vlaggen` (O_WRONLY,
// O_RDWR, O_CREAT, O_APPEND, O_TRUNC ...) without following a symbolic link: a link, or anything
// but a plain file, at `naam` is refused with EInOutFout naming it, and `wat` ("openen",
// "aanmaken") says what failed. A file opened for writing that has other names (hard links)
// first becomes a file of its own at `naam`, so writing it never changes the others.
int OpenZonderKoppeling(const std::string& naam, int vlaggen, const char* wat = "openen");

// Whether `naam` (a file name without folder) is a temporary file of MaakTijdelijkBestand whose
// process has ended: a stopped run's leftover. A hidden file of any other shape is not ours.
bool VanGestoptProces(std::string_view naam);

// Makes the output folder `map` with the folders above it when it is not there. Raises
// EInOutFout "Uitvoermap "<map>" ..." saying what is in the way (a file of that name, no right).
void MaakUitvoerMap(const std::string& map);

// While one lives on this thread, the folder a file is renamed into reaches the disk once, when
// the last one ends, instead of after every file: a batch writing a file per farm into one folder
// waits for the folder once. Each file itself is still flushed before its rename, so what is
// stored is never half-written; a crash meanwhile can only lose a rename.
class TMappenLaterVastleggen {
public:
    TMappenLaterVastleggen();
    ~TMappenLaterVastleggen();
    TMappenLaterVastleggen(const TMappenLaterVastleggen&) = delete;
    TMappenLaterVastleggen& operator=(const TMappenLaterVastleggen&) = delete;
};

// The text for an errno value: the errors a user meets with files in Dutch, others as the system
// words them.
std::string Systeemfout(int fout);

}  // namespace tolvane
