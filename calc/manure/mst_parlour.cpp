// The cleaning water of the milking parlours that ends up in the manure.

#include <string>

#include "calc/manure/mst_internal.h"
#include "input/calc_input.h"
#include "model/code_tables.h"
#include "model/encoding.h"
#include "model/error.h"

namespace tolvane {

namespace {

// Turns the frequency number into the factor 2 or 3 by searching the upper-cased code text.
// HoevWarmWater asks for it only for a parlour without AMS, so with AMS a wrong number here goes
// unnoticed.
single nxMelken(const RecMelkstal& p) {
    const std::int32_t f = p.nMelkmalenNr;
    if (f < 1 || f > 2) throw EFout("nxMelken - Onbekend nummer voor aantal keren melken: " + std::to_string(f));
    const std::string code = HoofdLetters(MelkFrequentieCodes[f]);
    if (code.find("2X") != std::string::npos) return 2;
    if (code.find("3X") != std::string::npos) return 3;
    throw EFout("nxMelken - Onbekend aantal keren melken: " + std::to_string(f));
}

// Reduces the table text to "CIRC" or "HITTE", the exact spellings HoevWarmWater compares with;
// change both together.
std::string CodReinSys(const RecMelkstal& p) {
    const std::int32_t c = p.ReinSysteemNr;
    if (c < 1 || c > 2) throw EFout("CodReinSys - Onbekend nummer voor reiniging systeem: " + std::to_string(c));
    const std::string code = HoofdLetters(ReinigingCodes[c]);
    if (code.find("CIRC") != std::string::npos) return "CIRC";
    if (code.find("HITT") != std::string::npos) return "HITTE";
    throw EFout("CodReinSys - Onbekend reiniging systeem: " + std::to_string(c));
}

}  // namespace

float TReken_MST::HoevWarmWater() const {
    const TRekenInvoer& in = Invoer();
    // Any other type returns before a parlour is read, so its codes are not checked either.
    if (in.TypeZUZ != "MK") return 0;
    extended som = 0;
    for (std::int32_t nr = 1; nr <= 2; ++nr) {
        const RecMelkstal& p = in.Melkstallen[nr];
        if (!p.jnAanwezig) continue;
        // Both codes come from small tables; a number outside them is refused, not looked up.
        if (p.MelkSysteemNr < 1 || p.MelkSysteemNr > 4)
            throw EFout("Reken_MST - HoevWarmWater: Onbekend nummer voor melksysteem: " +
                        std::to_string(p.MelkSysteemNr));
        if (p.ReinAfvoerNr < 1 || p.ReinAfvoerNr > 2)
            throw EFout("Reken_MST - HoevWarmWater: Onbekend nummer voor afvoer reinigingswater: " +
                        std::to_string(p.ReinAfvoerNr));
        // The parlour's share of the herd: 50 % of 120 cows gives 60.
        const extended koeien = extended{static_cast<single>(p.PcAandeel)} * in.nKoe / 100;
        const std::string sys(MelkSysteemCodes[p.MelkSysteemNr]);
        const bool put = HoofdLetters(ReinigingswaterCodes[p.ReinAfvoerNr]) == "PUT";
        extended w = 0;
        if (in.jnAMS(nr)) {
            if (!put) {
                w = 50;
            } else {
                const std::string rein = CodReinSys(p);
                if (sys == "AMS1" && rein == "HITTE") w = 365;
                else if (sys == "AMS1" && rein == "CIRC") w = 545;
                else if (sys == "AMS+" && rein == "HITTE") w = 450;
                else if (sys == "AMS+" && rein == "CIRC") w = 590;
                else throw EFout("HoevWarmWater - Onbekend codes: " + sys + " " + rein);
            }
            // The amounts above are per system; with 0 systems only the addition for "PUT" below
            // remains.
            w *= p.nAmsSystemen;
        } else {
            // With 10 stands d is 90 when RuimeLeiding is set, otherwise 70.
            const extended d = p.RuimeLeiding ? extended{static_cast<single>(p.nMelkstellen)} * 6 + 30
                                              : extended{static_cast<single>(p.nMelkstellen)} * 5 + 20;
            // Three rinses' worth, the first at 0.8: d = 70 gives 56 + 70 + 70 = 196.
            const extended basis = 0.8L * d + d + d;
            const extended c = koeien * 0.5L;
            const extended e = in.jnDoorloop(nr) ? koeien * 5 : 0;
            // Without "PUT" the basis drops out. For 100 cows, two milkings, jnDoorloop true and
            // basis 196: 2 * (500 + 50 + 196) = 1492, or 2 * 550 = 1100 without "PUT".
            w = put ? extended{nxMelken(p)} * (e + c + basis) : extended{nxMelken(p)} * (c + e);
        }
        // Added once per parlour, with or without AMS and outside the milking factor: 100 cows
        // give (75 + 45) / 2 = 60.
        if (put) w += (koeien * 0.75L + 45) / 2;
        som += w;
    }
    // The sum stays in extended until here, so it is rounded to single once.
    return static_cast<single>(som);
}

}  // namespace tolvane
