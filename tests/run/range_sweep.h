#pragma once
// A sweep over the numbers of a document: each number set to a value outside its range (or a
// text), the document read, checked as the checker checks it and run as the main job runs it,
// and the outcome told apart: refused naming the number at the check and the run alike, taken to
// its bound saying so, not read at all, read but without effect, or one of the faults (refused
// without a name, refused by one door only, or calculated to other figures without a word).
//
// The sweep knows the ranges only through its caller, so it runs on any build of the readers and
// the run.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvane {
class TNormen;
}

namespace tolvane::test {

// A number of a document: its element as the table of ranges names it ("BEDRIJF/Mest/Stal[2]/nkoe",
// "NAVIGATOR/NavigatorWaarden[1]/Hoofdmeters/ammoniak_ha"), the plan it stands in (from 1; 0
// outside the plans) and where its text lies in the document.
struct TVeegGetal {
    std::string element;
    int plan = 0;
    std::size_t begin = 0, lengte = 0;
    std::string tekst;
    std::string partij;  // the description of the lot it belongs to (its sibling omschr), if any
};
// Every element of `document` that its description has as a text or a whole number and that holds
// a number, the headers left out.
std::vector<TVeegGetal> GetallenVan(const std::string& document);

// The range of a number and the words that name it in a message besides its element.
struct TVeegBereik {
    double min = 0, max = 0;
    int decimalen = 0;
    std::string woorden;
    bool nulVerhoogd = false;  // a feed content whose 0 (or empty) is raised to the minimum
};

enum class TVeegUitkomst : std::uint8_t {
    geweigerd,    // refused at reading or by the checks naming the number; the run refuses in the same words
    begrensd,     // taken to its bound at reading, saying so; the check passes and the run completes
    nietGelezen,  // the plans read as the fixture's: the value is in no place the run reads
    ongebruikt,   // read, the check passes and the run completes with the fixture's figures
    // The faults.
    zonderNaam,  // refused, but no message names the number
    runAnders,   // the check refused and the run completed, or refused in other words
    runWeigert,  // the check passed and the run did not complete
    absurd,      // the check passed and the run completed with other figures, nothing said
};
const char* Naam(TVeegUitkomst u);
inline bool IsFout(TVeegUitkomst u) { return u >= TVeegUitkomst::zonderNaam; }

struct TVeegResultaat {
    TVeegUitkomst uitkomst = TVeegUitkomst::nietGelezen;
    std::string melding;  // what named it, or what the fault is
};

// One fixture, read, checked and run once; each variant is read, checked and run against it.
class TVeger {
public:
    TVeger(std::string document, TNormen& normen);
    ~TVeger();
    // The fixture itself: read, passed and complete; else what failed.
    const std::string& Fout() const;
    TVeegResultaat Probeer(const TVeegGetal& getal, const std::string& waarde, const TVeegBereik& bereik);

    // Another document of the fixture's family through both doors: what reading refused, what the
    // check said of the plans it refused (empty: GOED) and of those it passed, whether the run
    // completed and what it said; with `metCijfers` the output document's figures.
    struct TDeuren {
        std::string lezen, controle, verteld, run, cijfers;
        bool compleet = false;
    };
    TDeuren Deuren(const std::string& document, bool metCijfers = false);

private:
    struct TDeel;
    std::unique_ptr<TDeel> d_;
};

// The values tried for a number of range `b`: below it, above it, one beyond any range, a text
// that is no number, and 0 and empty for a content raised from them.
std::vector<std::string> VeegWaarden(const TVeegBereik& b);

}  // namespace tolvane::test
