#pragma once
// Whole-file writing that never leaves a half-written file behind: every writer of a whole
// file (the native input file, a new dump table) goes through it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tolvane {

// Writes under a temporary name in the target's folder, flushes it to disk and renames it
// over the target: a previous file stays whole until the new one is complete. Raises
// EInOutFout "Kan bestand "<naam>" niet schrijven: <reason>".
void SchrijfVeilig(const std::string& naam, std::span<const std::uint8_t> bytes);
void SchrijfVeilig(const std::string& naam, std::string_view bytes);

// The same for a file that must not exist yet: false, and nothing written, when another
// writer created it first (the caller then appends to it instead).
bool SchrijfVeiligNieuw(const std::string& naam, std::string_view bytes);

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

// The system's text for an errno value.
std::string Systeemfout(int fout);

}  // namespace tolvane
