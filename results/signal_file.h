#pragma once
// The signal list file (".sgn"): per farm-year a heading line, a line per input signal
// ("Invoer") and per result signal ("Result") with its nine texts separated by tabs, and an
// empty line; Windows-1252, CR LF. One farm-year's file, or one file for a whole batch.
//
// Nothing reaches the disk before the file is closed: closing writes it whole through the safe
// write (temporary file, then rename), so a failure leaves the previous file as it was and a
// batch that ends without closing changes nothing.

#include <string>
#include <string_view>

#include "results/signals.h"

namespace tolvane {

// The signal file a batch or factor-set run owns from before its first farm to after its last.
class TSignaalBestand {
public:
    TSignaalBestand() = default;
    TSignaalBestand(const TSignaalBestand&) = delete;
    TSignaalBestand& operator=(const TSignaalBestand&) = delete;

    // Binds the file to `naam`, created anew at closing. Raises EInOutFout, naming the file,
    // when it cannot be made there (no such folder, a folder of that name).
    void Open(const std::string& naam);
    bool IsOpen() const { return open_; }
    const std::string& Naam() const { return naam_; }

    // One line of the file, CR LF added; a tab, CR or LF inside becomes a blank. Raises
    // EInOutFout when the file is not open.
    void SchrijfRegel(std::string_view tekst);
    // The raw lines of SchrijfSignaleringRegels (already Windows-1252, CR LF).
    void SchrijfBytes(std::string_view bytes);

    // What the file holds so far, in bytes, and going back to what it held at such a size: a
    // batch takes back the blocks of a farm whose output is not written.
    std::size_t Grootte() const { return inhoud_.size(); }
    void NeemTerugTot(std::size_t grootte) {
        if (grootte < inhoud_.size()) inhoud_.resize(grootte);
    }

    // Writes the file whole and replaces the old one; raises EInOutFout naming the file when
    // that fails (the old file stays) or when the file is not open.
    void Sluit();

private:
    std::string naam_, inhoud_;
    bool open_ = false;
};

// The bytes of one farm-year's signal lines and its closing empty line. A signal value that
// reads as a number that is not finite ("INF", "NAN") raises EFout naming the signal, so the
// farm-year adds no line at all.
std::string SignaleringRegelsTekst(const TSignaleringen& invoer, const TSignaleringen& resultaat);

// Appends one farm-year's signal lines and the empty line to the open file.
void SchrijfSignaleringRegels(TSignaalBestand& bestand, const TSignaleringen& invoer, const TSignaleringen& resultaat);

// One farm-year's file: heading (the file name without extension), the signals, the empty
// line. An empty name shows "Bestand moet eerst opgeslagen worden!", writes nothing and gives
// false. A failure raises EInOutFout naming the file and leaves any previous file as it was;
// "Signaleringen zijn opgeslagen in: " is shown only once the file is in place.
bool SchrijfSignaleringen(const std::string& naam, const TSignaleringen& invoer, const TSignaleringen& resultaat);

}  // namespace tolvane
