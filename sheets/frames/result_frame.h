#pragma once
// The result pages of the main window without a display. A frame's content is a list of labels
// (row captions, column heads, value cells, help texts) arranged in blocks of rows; writing a frame
// is a function of the calculation (output, input, the history years, the year typed and the
// window's few switches) to that content, so the desktop, the tools and the tests show one and
// the same page. Every value label is written on every call, empty when there is no value: a
// recalculation, an edition switch or another farm type never leaves an earlier figure standing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums.h"

namespace tolvane {

class TRekenInvoer;
class TRekenUitvoer;
class THistorie;
class TNormen;

using TFrameKleur = std::uint32_t;  // #RRGGBB
inline constexpr TFrameKleur kGeenAchtergrond = 0xFFFFFFFF;
inline constexpr TFrameKleur kFrameZwart = 0x000000, kFrameRood = 0xFF0000, kFrameGroen = 0x008000,
                             kFrameKopband = 0xC9F0FF, kFrameGeld = 0xC0DCC0, kFrameGeel = 0xFFFF00,
                             kFrameGrijs = 0xE8E8E8, kFrameLimoen = 0x00FF00;

// The font colour of a signed result text: red for a leading "-", green for a leading "+".
TFrameKleur KleurVanTeken(std::string_view tekst);
// A number with pattern "0" from its absolute value, "+" before a positive and "-" before a
// negative one; zero gives "0".
std::string TekstMetTeken(double waarde);

enum class TLabelSoort : std::uint8_t {
    titel,        // a block's title in its heading band
    kop,          // a column head
    bijschrift,   // a row caption
    waarde,       // a value cell bound to the calculation
    toelichting,  // "Toelichting": a fixed explanation on click
    noot,         // a note under a block
};

struct TFrameLabel {
    std::string naam;  // the design's name; a value cell bound by its tag is "T<tag>"
    TLabelSoort soort = TLabelSoort::waarde;
    int tag = 0;
    std::string tekst;
    TFrameKleur kleur = kFrameZwart;
    TFrameKleur achtergrond = kGeenAchtergrond;
    bool zichtbaar = true;
    bool vet = false;
    std::string hint;     // tooltip; for a help text what it explains
    std::string melding;  // the explanation a help text shows when clicked
    int document = -1;    // the information viewer's text a help button opens, -1 none
};

// One line of a block: its labels left to right (-1 an empty place).
struct TFrameRij {
    std::vector<int> labels;
    bool zichtbaar = true;
};

// A block of rows under a heading band (the first row, when `kopband`).
struct TFrameBlok {
    std::string naam;
    std::vector<TFrameRij> rijen;
    bool kopband = true;
    bool zichtbaar = true;
};

struct TFrameInhoud {
    int pagina = 0;
    std::string frame;  // the frame's class name
    std::vector<TFrameLabel> labels;
    std::vector<TFrameBlok> blokken;
    // Switches the frame offers the user, with their state (a check box or a choice of radio buttons).
    struct TKeuze {
        std::string naam, tekst;
        int waarde = 0;  // a check box 0/1; radio buttons the chosen button, 1-based
        std::vector<std::string> knoppen;
    };
    std::vector<TKeuze> keuzes;

    TFrameLabel* Zoek(std::string_view naam);
    const TFrameLabel* Zoek(std::string_view naam) const;
    // The label of that name; EFout naming frame and label when there is none.
    TFrameLabel& operator[](std::string_view naam);
    const TFrameLabel& operator[](std::string_view naam) const;
};

// What a frame is written from. The history outputs are empty when a year was not calculated.
struct TFrameBron {
    const TRekenUitvoer& uitvoer;
    const TRekenInvoer& invoer;
    const THistorie* historie = nullptr;
    const TNormen* normen = nullptr;
    int jaar = 0;  // the year typed on the first sheet
    TProgramma programma = prog_vum;
    TRelease release = vum_intern;
    bool toonVeen = true;   // the sustainability frames' "Toon incl. veen"
    int kringNutrient = 1;  // the cycle frame's nutrient: 1 nitrogen, 2 phosphate

    const TRekenUitvoer& H1() const;
    const TRekenUitvoer& H2() const;
    // A history year's output when its calculation completed, else null.
    const TRekenUitvoer* Compleet(int jaar) const;
    const TRekenInvoer* HistInvoer(int jaar) const;
    bool Melkvee() const;
    bool Kringloop() const;
};

// The result pages that have a frame in a program and edition (the navigator's chart pages are
// not among them).
std::vector<int> ResultaatPaginas(TProgramma programma, TRelease release);
// The frame of a page in its empty state, before any calculation; nothing for a page without one.
std::optional<TFrameInhoud> LegeFrame(int pagina);
// The frame of a page written from a calculation, with its reference heads labelled; nothing for
// a page without a frame.
std::optional<TFrameInhoud> SchrijfPagina(int pagina, const TFrameBron& bron);
// The page as text: each block's rows, the shown labels separated by " | ".
std::string PaginaTekst(const TFrameInhoud& inhoud);

// --- the frames, one function each (pure: the empty design filled from the source) -------------
TFrameInhoud SchrijfResultaatZUZ(const TFrameBron& b);        // 14
TFrameInhoud SchrijfResultaatPortret(const TFrameBron& b);    // 15
TFrameInhoud SchrijfResultaatDzhMelkvee(const TFrameBron& b); // 16
TFrameInhoud SchrijfResultaatDzhBedrijf(const TFrameBron& b); // 17
TFrameInhoud SchrijfResultaatKengetallen(const TFrameBron& b);// 18
TFrameInhoud SchrijfResultaatMestafvoer(const TFrameBron& b); // 19
TFrameInhoud SchrijfResultaatOverschotten(const TFrameBron& b);// 20
TFrameInhoud SchrijfResultaatBEA(const TFrameBron& b);        // 21
TFrameInhoud SchrijfResultaatRantsoen(const TFrameBron& b);   // 22
TFrameInhoud SchrijfResultaatVoeding(const TFrameBron& b);    // 23
TFrameInhoud SchrijfResultaatBodem(const TFrameBron& b);      // 25
TFrameInhoud SchrijfResultaatBEC(const TFrameBron& b);        // 26
TFrameInhoud SchrijfResultaatBKG(const TFrameBron& b);        // 27
TFrameInhoud SchrijfResultaatKringlopen(const TFrameBron& b); // 28

}  // namespace tolvane
