#pragma once
// Publishing results into the output. A module computes numbers; where a result is written as
// text, it names the output member by its row (model/field_table.h, with the pattern the
// result is written with) and hands the number over. The row table of a module reads against
// its description line by line, the texts all come from one place, and a number that is not
// finite never reaches the output: it fails the run naming the field.

#include <initializer_list>
#include <string>
#include <string_view>

#include "calc/driver/run_context.h"
#include "model/error.h"
#include "model/field_table.h"

namespace tolvane {

// A row of a member of the output, with the pattern its number is written with.
#define TOLVANE_UITVOER(lid, ...) TOLVANE_VELD(::tolvane::TRekenUitvoer, lid __VA_OPT__(, ) __VA_ARGS__)

class TPublicatie {
public:
    explicit TPublicatie(TRekenContext& ctx) : ctx_(ctx) {}

    // The number as text with the row's pattern, into a text member or, through its indices,
    // into an element of a text array.
    void Zet(const TVeldRij& rij, extended waarde) { Zet(rij, {}, waarde); }
    void Zet(const TVeldRij& rij, std::initializer_list<int> index, extended waarde);
    // The same, but 0 becomes the empty text.
    void ZetNietNul(const TVeldRij& rij, std::initializer_list<int> index, extended waarde);
    // A text as it is (a label, or a text another result already holds).
    void ZetTekst(const TVeldRij& rij, std::initializer_list<int> index, const std::string& tekst);
    // A text made for the member is moved into it.
    void ZetTekst(const TVeldRij& rij, std::initializer_list<int> index, std::string&& tekst);
    // A number member (single) of the output.
    void ZetGetal(const TVeldRij& rij, std::initializer_list<int> index, extended waarde);

private:
    void* Adres(const TVeldRij& rij, std::initializer_list<int> index, TVeldSoort soort) const;
    // Raises the message of a wrong index or kind, naming the member with its indices.
    [[noreturn]] void AdresFout(const TVeldRij& rij, std::initializer_list<int> index, TVeldSoort soort) const;
    // The number as the row's text into `doel`; 0 as the empty text when `nietNul`.
    void SchrijfTekst(std::string& doel, const TVeldRij& rij, std::initializer_list<int> index, extended waarde,
                      bool nietNul) const;

    TRekenContext& ctx_;
};

// The first number member of the output that is not finite ("Broeikasgassen.CO2_Pens"), with its
// value in `waarde` when given; empty when every one is.
std::string EersteOneindigeUitkomst(const TRekenUitvoer& uitvoer, float* waarde = nullptr);

// The writers of documents, dumps and signal files follow the same rule for the numbers they
// format themselves: the number under `patroon` (0 as the empty text when `nietNul`), and a
// number that is not finite fails the writer, naming `naam`, so no "INF" or "NAN" is ever
// written.
std::string EindigeTekst(std::string_view naam, std::string_view patroon, extended waarde, bool nietNul = false);
// Raises the failure of a number that is not finite, naming it and, where the table of guarded
// results knows it, the input behind it in the words of the input sheets.
[[noreturn]] void GeenEindigeUitkomst(std::string_view naam, extended waarde);

// The failure of a number that is not finite: the result's name, its value, and the calculation
// step it arose in (empty outside a run, as in a writer; the driver adds it as it passes).
class EGeenEindigeUitkomst : public EFout {
public:
    EGeenEindigeUitkomst(std::string_view naam, extended waarde, std::string_view stap);
    const std::string& Naam() const { return naam_; }
    extended Waarde() const { return waarde_; }
    const std::string& Stap() const { return stap_; }

private:
    std::string naam_;
    extended waarde_;
    std::string stap_;
};

// The message of that failure: the input the result comes from in the user's words when the
// table of guarded results has it, else the calculation step; with the internal name beside it.
std::string GeenEindigeUitkomstTekst(std::string_view naam, extended waarde, std::string_view stap);
// Whether a text is how a number that is not finite reads once formatted ("INF", "-INF", "NAN",
// with a sign, blanks or a unit after it): a text that reached a writer already formatted.
bool IsGeenEindigGetal(std::string_view tekst);
// Raises the failure of a number that is not finite, naming `naam`, when `tekst` is one.
void ControleerEindigeTekst(std::string_view naam, std::string_view tekst);
// The same, naming `soort`, a blank and `naam`: that name is made only when the check fails.
void ControleerEindigeTekst(std::string_view soort, std::string_view naam, std::string_view tekst);

}  // namespace tolvane
