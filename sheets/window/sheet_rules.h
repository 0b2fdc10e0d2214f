#pragma once
// The field rules of the input sheets as data: per sheet, in the order they are checked, the
// condition under which a rule applies, its kind, the control and the label of its message.
// ControleerSheet walks them; the steps that are more than one field are named rows of their own.

#include <cstdint>
#include <span>

namespace tolvane {

enum class TRegelSoort : std::uint8_t {
    keuze,             // combo box index within a..b
    spinBereik,        // spin edit within its own limits at its own decimals
    spinGevuld,        // spin edit filled and, when enabled, above its minimum
    datum,             // a valid date
    nummerVerplicht,   // digits only, length a..b, required
    nummerVrij,        // the same, may stay empty
    tekst,             // not empty
    postcode,          // a valid postcode
    editNietNegatief,  // edit value not below 0
    editBereik,        // edit value within 0 and the sum of two area labels (grens1, grens2)
    labelNietNegatief,
    labelBereik,       // label value within a..b
    stap,              // a step of more than one field, named by its control name
};

enum class TRegelVoorwaarde : std::uint8_t {
    altijd,
    mk,               // farm type dairy
    nietIntern,       // every edition but the two internal ones
    kring,            // the cycle option
    scheidenDmGraas,  // separating grazing slurry, its input by the thick fraction
    scheidenDmStal,
    strippen,
    vergistGasNee,    // own manure digested, no biogas produced
    vergistEleNee,    // own manure digested, no electricity produced
};

struct TVeldRegel {
    int sheet;
    TRegelVoorwaarde voorwaarde;
    TRegelSoort soort;
    const char* naam;
    const char* label;
    double a = 0, b = 0;
    const char* grens1 = nullptr;
    const char* grens2 = nullptr;
};

std::span<const TVeldRegel> VeldRegels();

}  // namespace tolvane
