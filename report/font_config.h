#pragma once
// The process's font configuration. Fontconfig left to itself scans a font folder whose cache it
// cannot read and writes what it found as that folder's cache; short of memory it finds nothing
// and writes an empty cache, which from then on hides the folder's fonts from every program of
// the machine. This configuration is the system's (its rules, folders and caches), but its fonts
// come from the caches read as they are, or from the folders scanned without writing: the
// program never writes a font cache.

#include <string>

namespace tolvane {

// Makes that configuration fontconfig's own, once per process; before anything else asks
// fontconfig or Pango. Raises std::bad_alloc when memory runs out (a later call tries again).
void ZetLettertypenKlaar();

// Whether a font of the family stands in the configured font folders, read from the font files
// themselves (not from the caches).
bool FamilieOpSchijf(const std::string& familie);

}  // namespace tolvane
