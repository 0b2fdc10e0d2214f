#pragma once
// The system's own failure: an exception carrying a Dutch message that callers prefix
// with their context and pass on to the message routines.

#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tolvane {

class EFout : public std::runtime_error {
public:
    explicit EFout(const std::string& melding) : std::runtime_error(melding) {}
};

// What every door and library says when memory ran out, whatever step it was.
inline constexpr std::string_view kGeheugenOp = "Onvoldoende geheugen: het werkgeheugen van de computer is op";

// What a user or caller reads of a failure: its text, and for memory that ran out what that
// means (a bare "std::bad_alloc" says nothing).
inline std::string FoutOorzaak(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e)) return std::string(kGeheugenOp);
    return e.what();
}

// Failure of a file operation (log file, stream read or write).
class EInOutFout : public EFout {
public:
    using EFout::EFout;
};

// "<place>: Onbekende <kind>: <value>", the text of a code a routine does not know.
// The place is the module and routine as the caller writes them, e.g. "Reken_VUM - Rantsoen".
std::string OnbekendeTekst(std::string_view plaats, std::string_view soort, std::string_view waarde);
[[noreturn]] void GooiOnbekende(std::string_view plaats, std::string_view soort, std::string_view waarde);

// Runs a guarded span: a failure of class Fout raised inside leaves it as EFout with the
// message behind `kop` ("<kop><message>"); failures of other classes pass unchanged. Callers
// put their context in `kop` as their message wants it: "Fout in BEDRIJF: ", or a sentence
// and a line feed.
template <class Fout = std::exception, class F>
void Bewaakt(std::string_view kop, F&& werk) {
    try {
        werk();
    } catch (const Fout& e) {
        std::string t(kop);
        t += FoutOorzaak(e);
        throw EFout(t);
    }
}

[[noreturn]] void GooiBuitenBereik(std::string_view plaats, std::string_view soort, long long index, long long lo,
                                   long long hi);

// Raises when an index that came from input lies outside lo..hi; inline, since the modules
// check every index they take from input.
inline void ControleerIndex(std::string_view plaats, std::string_view soort, long long index, long long lo,
                            long long hi) {
    if (index < lo || index > hi) GooiBuitenBereik(plaats, soort, index, lo, hi);
}

}  // namespace tolvane
