#pragma once
// What the window shows as the caption of a control: its own caption where it has one, otherwise
// one written here from the field the control binds, in the words of the result pages; never the
// control's name. The view lays related controls out together by the blocks below, so a figure
// stands under the heading it belongs to.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "sheets/window/controls.h"

namespace tolvane {

// The caption of a control: the one the window set while running when that is words, else the
// written one, else the declared one when that is words; empty when the control shows only a
// value (a figure under a block's heading, a preview value).
std::string Opschrift(const TControl& c);
// The question a group of radio buttons answers ("Strippen", "Rekenen met eigen factor"), or empty.
std::string_view VraagVanGroep(std::string_view groep);

// Whether a text reads as a control's name rather than as words: a kind prefix followed by a
// capital ("BtnDump", "SpeBodemG1"), two words run together with a capital inside
// ("ProduktOndersteuning"), or a word joined to a digit ("Historie0").
bool LijktOpNaam(std::string_view tekst);

// The place of a control in a side-branch page's table (other grazing animals, intensive
// livestock, arable crops and their harvest): the row and column (0 the row's own check box, -1
// not in a table), the column's head, and the row's category or crop with the product where the
// row has no check box of its own to name it.
struct TTabelPlaats {
    int rij = 0, kolom = -1;
    std::string_view kop, rijKop, product;
};
TTabelPlaats PlaatsInTabel(const TControl& c);

// A static text of the design that heads a table's columns ("Voerstroom", "Nateelt"): the
// window's tables carry their own heads, so it is left out.
bool KopVanTabel(std::string_view naam);

// A table of related controls on one sheet: a title, column heads and rows of a head and the
// controls in its cells (empty: no control there).
struct TIndelingsBlok {
    const char* blad;  // the tab or panel the controls lie on
    const char* titel;
    std::array<const char*, 6> kolommen;
    struct TRij {
        const char* kop;
        std::array<const char*, 6> cellen;
    };
    std::span<const TRij> rijen;
};
std::span<const TIndelingsBlok> IndelingsBlokken();

// A control as a message about its value names it: by the words the window shows for it (its
// table's title, row and column, or its caption) with its name after them, "Koeien (SpenKoe)";
// by its name alone where it shows no words.
std::string NaamInMelding(const TControlModel& m, const TControl& c);

}  // namespace tolvane
