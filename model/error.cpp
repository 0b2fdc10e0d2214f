/*
 * Composes the Dutch messages for unknown codes and for indexes out of range, and raises them as
 * EFout. The bounds are only reported here, not tested: the caller checks first, as
 * ControleerIndex does.
 */
#include "model/error.h"

#include "model/fixed_array.h"

namespace tolvane {

std::string OnbekendeTekst(std::string_view plaats, std::string_view soort, std::string_view waarde) {
    std::string t(plaats);
    t += ": Onbekende ";
    t += soort;
    t += ": ";
    t += waarde;
    return t;
}

void GooiOnbekende(std::string_view plaats, std::string_view soort, std::string_view waarde) {
    throw EFout(OnbekendeTekst(plaats, soort, waarde));
}

void GooiBuitenBereik(std::string_view plaats, std::string_view soort, long long index, long long lo, long long hi) {
    throw EFout(std::string(plaats) + ": " + std::string(soort) + " " + std::to_string(index) + " buiten bereik " +
                std::to_string(lo) + ".." + std::to_string(hi));
}

// Names just the index and its bounds, such as "Index 7 buiten bereik 0..5", without place or
// kind.
void GooiIndexFout(long long index, long long lo, long long hi) {
    throw EFout("Index " + std::to_string(index) + " buiten bereik " + std::to_string(lo) + ".." + std::to_string(hi));
}

}  // namespace tolvane
