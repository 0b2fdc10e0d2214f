#pragma once
// Building the column tables of the dump: a builder that resolves each member path once, when
// the table is made, and the formats as short values.

#include <functional>
#include <span>
#include <cstdint>
#include <string>

#include "results/dump.h"

namespace tolvane {

class TNormen;

struct TDumpFmt {
    TDumpFormaat Formaat;
    const char* Patroon = "";
    std::span<const char* const> Opzoek = {};
};
inline TDumpFmt Tekst() { return {TDumpFormaat::Tekst}; }
inline TDumpFmt Geheel() { return {TDumpFormaat::Geheel}; }
inline TDumpFmt P(const char* patroon) { return {TDumpFormaat::Patroon, patroon}; }
inline TDumpFmt PNietNul(const char* patroon) { return {TDumpFormaat::PatroonNietNul, patroon}; }
inline TDumpFmt JaNeeFmt() { return {TDumpFormaat::JaNee}; }
inline TDumpFmt TekenFmt() { return {TDumpFormaat::Teken}; }
inline TDumpFmt Opzoek(std::span<const char* const> teksten) { return {TDumpFormaat::Opzoek, "", teksten}; }

// The norm store the calculation input refers to; raises when none is set.
const TNormen& Normen(const TDumpBron& bron);

class TKolomBouwer {
public:
    // The condition of the columns that follow.
    TKolomBouwer& Als(TDumpVoorwaarde v) {
        voorwaarde_ = v;
        return *this;
    }
    // A member of the screen input or of the output, by its path.
    TKolomBouwer& S(std::string naam, std::string_view pad, TDumpFmt fmt);
    TKolomBouwer& U(std::string naam, std::string_view pad, TDumpFmt fmt);
    // A number of the calculation input (a member or a derived quantity).
    TKolomBouwer& R(std::string naam, TDumpFmt fmt, std::function<extended(const TRekenInvoer&)> fn);
    // Any computed value.
    TKolomBouwer& F(std::string naam, TDumpFmt fmt, std::function<TDumpWaarde(const TDumpBron&)> fn);
    // Two text columns from the nitrogen and phosphate elements of an output array: the name
    // followed by each suffix ("1", "2" or "_N", "_P").
    TKolomBouwer& NP(const std::string& naam, const std::string& veld, const char* n, const char* p);

    // The column made last shows the screening's count.
    TKolomBouwer& LeestScreening() {
        kolommen_.back().LeestScreening = true;
        return *this;
    }

    TDumpKolommen Klaar() { return std::move(kolommen_); }

private:
    TDumpKolom& Nieuw(std::string naam, TDumpFmt fmt);
    TDumpKolommen kolommen_;
    TDumpVoorwaarde voorwaarde_ = TDumpVoorwaarde::Altijd;
};

// --- helpers of the columns of tables 2 to 6 ---

// The text with its first "Code: " removed (case-sensitive; a later one stays).
std::string ZonderEersteCode(std::string naam);

// The four columns of stable i (1..4) of the calculation input, all empty when it holds no
// animals.
void StalKolommen(TKolomBouwer& b, int i);

// The text of a parlour code in its table: a code below 1 counts as 1, one above the table
// gives the empty text.
std::string MelkstalTekst(std::int32_t code, std::span<const char* const> teksten);
// The eight columns of milking parlour p (1, 2) of the screen input.
void MelkstalKolommen(TKolomBouwer& b, int p);

// The sum of application rows 2..4 of nutrient n (1, 2) of a land use's result table, empty
// when the land use has no area.
std::string TotaalMestTekst(const ars4_02& bemesting, int n, extended opp);

// The ammoniacal nitrogen excreted in the housing and on pasture, added before formatting.
extended TanExcretieBedrijf(const TRekenUitvoer& u);

TDumpKolommen DumpKolommenTabel1();
TDumpKolommen DumpKolommenTabel2();
TDumpKolommen DumpKolommenTabel3();
TDumpKolommen DumpKolommenTabel4();
TDumpKolommen DumpKolommenTabel5();
TDumpKolommen DumpKolommenTabel6();

}  // namespace tolvane
