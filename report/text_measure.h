#pragma once
// Text measurement shared by every canvas, so a text is as wide in a recording as in the
// PDF and the PNG: Pango over cairo at 1440 dots per inch (one unit a twip), hinting off and
// glyph positions unrounded. The pages' font names map to metric-compatible free fonts
// found through fontconfig; a font that is not installed is an error naming it, never a
// fallback to a font of other widths.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "report/canvas.h"

typedef struct _PangoLayout PangoLayout;

namespace tolvane {

// A reference to a layout, given up when it goes.
struct TLayoutVrij {
    void operator()(PangoLayout* layout) const;
};
using TLayoutRef = std::unique_ptr<PangoLayout, TLayoutVrij>;

// The family drawn for a page's font name: "Arial" Liberation Sans, "Tahoma" DejaVu Sans;
// any other name stands for itself.
std::string LettertypeFamilie(std::string_view naam);
// Raises EFout naming the font (and the package that holds it) when fontconfig does not
// have the family of `naam`. Known families are remembered for the process.
void ControleerLettertype(std::string_view naam);

// What a report's first text would otherwise start while the report is drawn: the font
// configuration, the font map and the two families of the pages, each checked (EFout naming a
// missing one). A door calls it before it draws, once its other outputs are in place: a library
// thread that cannot start then costs nothing that is written. Memory that runs out raises
// std::bad_alloc where the libraries let it be seen.
void BereidTekstVoor();

// No line of a page holds more than this many bytes of a text (an A4 line holds some 450 of the
// narrowest glyphs at 6 pt, each up to 4 bytes). The canvases measure, draw and record a text
// only up to here, cut on a character's boundary, so a text's length costs nothing past what a
// page can show and a text of megabytes never reaches the shaping.
inline constexpr std::size_t kMaxTekstOpRegel = 2048;
std::string_view TekenbaarDeel(std::string_view tekst);

// A document's title (its properties, a viewer's window) holds at most this many bytes: a plan's
// name of any length gives a title of some words, cut on a character's boundary with ".." behind.
inline constexpr std::size_t kMaxDocumentTitel = 200;
std::string DocumentTitel(std::string_view titel);

class TTekstMaat {
public:
    TTekstMaat();
    ~TTekstMaat();
    TTekstMaat(const TTekstMaat&) = delete;
    TTekstMaat& operator=(const TTekstMaat&) = delete;

    // Width of the text's cell in twips, rounded. Widths are kept for the process: a text is
    // shaped once however many canvases measure it.
    int Breedte(const TLettertype& font, std::string_view tekst);
    // The layout of the text in the font, shaped once in the process and kept: a text that
    // recurs on a document's pages, or in the next document, is drawn from one layout. A
    // character no font of the system has is "?" in it.
    TLayoutRef Layout(const TLettertype& font, std::string_view tekst);
    // How far (twips, up when negative) a layout of the font is drawn from its place so that its
    // baseline is that of the font's own letters: a character from another font with a taller
    // ascent (a name in Chinese) would push its line's baseline down and the text off its line.
    int Verschuiving(const TLettertype& font, PangoLayout* layout);

private:
    struct Impl;
    std::unique_ptr<Impl> F;
};

}  // namespace tolvane
