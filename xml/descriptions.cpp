// The descriptions of all document versions in one place, for lookups by name and for review.

#include <array>
#include <set>
#include <string>

#include "xml/binding.h"

namespace tolvane::xml {

// Each generated description module defines its Beschrijving(); only the declarations are
// needed here, not the generated headers.
namespace zr013 { const DocumentInfo& Beschrijving(); }
namespace zr012 { const DocumentInfo& Beschrijving(); }
namespace zr011 { const DocumentInfo& Beschrijving(); }
namespace zuz012 { const DocumentInfo& Beschrijving(); }
namespace zuz013 { const DocumentInfo& Beschrijving(); }
namespace zuzout { const DocumentInfo& Beschrijving(); }
namespace zrout { const DocumentInfo& Beschrijving(); }
namespace qfout { const DocumentInfo& Beschrijving(); }
namespace qf013 { const DocumentInfo& Beschrijving(); }
namespace qf012 { const DocumentInfo& Beschrijving(); }

// The span points into a function-local static, so it stays valid after the return. The order of
// the entries matters to ZoekBeschrijving, which returns the first match.
std::span<const DocumentInfo* const> AlleBeschrijvingen() {
    // The size is written out: a new entry needs a higher count, and a count above the number of
    // entries would leave null pointers that ZoekBeschrijving dereferences.
    static const std::array<const DocumentInfo*, 10> alle = {
        &zr013::Beschrijving(),  &zr012::Beschrijving(),  &zr011::Beschrijving(), &zuz012::Beschrijving(),
        &zuz013::Beschrijving(), &zuzout::Beschrijving(), &zrout::Beschrijving(), &qfout::Beschrijving(),
        &qf013::Beschrijving(),  &qf012::Beschrijving()};
    return alle;
}

// Matches the whole name, case included, against the root tag or the optional Naam; null when
// neither fits. Naam is tested first because comparing with a null pointer would be undefined.
const DocumentInfo* ZoekBeschrijving(std::string_view naam) {
    for (const DocumentInfo* d : AlleBeschrijvingen())
        if (naam == d->Wortel || (d->Naam && naam == d->Naam)) return d;
    return nullptr;
}

namespace {

const char* SoortNaam(Soort s) {
    switch (s) {
        case Soort::Tekst: return "tekst";
        case Soort::Integer: return "integer";
        case Soort::Boolean: return "boolean";
        default: return "";
    }
}

// Writes one line per element, depth first. `getoond` is shared by the whole recursion, so a type
// is expanded only where it is first met.
void Boom(const DocumentInfo& info, const TypeInfo& type, int diepte, std::set<std::string>& getoond,
          std::string& uit) {
    // Two blanks per level: depth 2 gives four.
    const std::string inspring(2 * static_cast<std::size_t>(diepte), ' ');
    for (const ElementInfo& e : type.Elementen) {
        uit += inspring + e.Tag;
        if (!e.Type) {
            uit += std::string(" : ") + SoortNaam(e.SoortElement) + "\n";
            continue;
        }
        const TypeInfo* kind = info.Zoek(e.Type);
        uit += std::string(" : ") + e.Type + (e.SoortElement == Soort::Herhaald ? "[]" : "");
        if (kind->Vorm == TypeVorm::Teksten) uit += std::string(" (teksten ") + kind->Item + ")";
        if (kind->Vorm == TypeVorm::Open) uit += " (open)";
        if (kind->Ordeloos) uit += " (volgorde vrij)";
        // The form is tested first, so only Elementen types enter the set. Inserting before the
        // descent also ends the recursion for a type that contains itself.
        if (kind->Vorm == TypeVorm::Elementen && !getoond.insert(e.Type).second) {
            uit += " (als boven)\n";
            continue;
        }
        uit += "\n";
        Boom(info, *kind, diepte + 1, getoond, uit);
    }
}

}  // namespace

std::string ElementBoom(const DocumentInfo& info) {
    std::string uit = info.Wortel;
    const TypeInfo* wortel = info.Zoek(info.Wortel);
    if (wortel->Ordeloos) uit += " (volgorde vrij)";
    uit += "\n";
    // The root's type counts as shown from the start, so an element of that type deeper down is
    // not expanded again.
    std::set<std::string> getoond{info.Wortel};
    Boom(info, *wortel, 1, getoond, uit);
    return uit;
}

}  // namespace tolvane::xml
