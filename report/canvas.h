#pragma once
// The report's drawing surface. Every coordinate is in twips (1440 per inch) from the
// top-left corner of the page; a text's position is the top-left corner of its cell. The
// canvas keeps the current font, pen and brush as the pages set them, and its
// implementations only draw: cairo renders PDF and PNG pages, the recording canvas writes
// every call as a line of text, which the page tests compare.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// A colour as the pages name it: $00BBGGRR (red is 255, blue $FF0000).
using TKleur = std::uint32_t;
inline constexpr TKleur clZwart = 0x000000, clWit = 0xFFFFFF, clRood = 0x0000FF, clGroen = 0x008000,
                        clBlauw = 0xFF0000;
inline constexpr int KleurRood(TKleur k) { return static_cast<int>(k & 0xFF); }
inline constexpr int KleurGroen(TKleur k) { return static_cast<int>((k >> 8) & 0xFF); }
inline constexpr int KleurBlauw(TKleur k) { return static_cast<int>((k >> 16) & 0xFF); }
// "RRGGBB", as the recording writes a colour.
std::string KleurTekst(TKleur k);

struct TLettertype {
    std::string Naam = "Arial";
    int Grootte = 10;  // points
    bool Vet = false, Cursief = false, Onderstreept = false;
    TKleur Kleur = clZwart;
    bool operator==(const TLettertype&) const = default;
};

enum class TStijl : std::uint8_t { Vol, Leeg };  // solid or clear

struct TPen {
    TKleur Kleur = clZwart;
    TStijl Stijl = TStijl::Vol;
    int Breedte = 0;  // twips; 0 is the thinnest line the surface draws
};

// The brush fills rectangles and, when solid, the cell behind a text (an opaque text).
struct TKwast {
    TKleur Kleur = clWit;
    TStijl Stijl = TStijl::Vol;
};

// A point on the page in twips.
struct TPunt {
    int X = 0, Y = 0;
    bool operator==(const TPunt&) const = default;
};

// A picture of Breedte x Hoogte pixels, rows from the top, each pixel 0xAARRGGBB.
struct TBeeld {
    int Breedte = 0, Hoogte = 0;
    std::vector<std::uint32_t> Pixels;
    bool Leeg() const { return Breedte <= 0 || Hoogte <= 0; }
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    TLettertype Font;
    TPen Pen;
    TKwast Brush;

    // The document: a title for its properties; then pages, the first begun by BeginDocument.
    virtual void BeginDocument(const std::string& titel) = 0;
    virtual void NieuwePagina() = 0;
    virtual void EindDocument() = 0;

    virtual void TextOut(int x, int y, std::string_view tekst) = 0;
    // Width in twips of a text in the current font.
    virtual int TextWidth(std::string_view tekst) = 0;
    void MoveTo(int x, int y) { FPenX = x; FPenY = y; }
    void LineTo(int x, int y) {
        Lijn(FPenX, FPenY, x, y);
        MoveTo(x, y);
    }
    virtual void Lijn(int x1, int y1, int x2, int y2) = 0;
    // Filled with the brush unless it is clear, outlined with the pen unless it is clear.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // The same with its corners rounded to quarter circles of radius `straal`.
    virtual void RoundRect(int x1, int y1, int x2, int y2, int straal) = 0;
    // Lines through the points in the pen, joined where they meet (a thick pen leaves no notch).
    virtual void Polyline(std::span<const TPunt> punten) = 0;
    // The closed shape through the points, filled and outlined as a rectangle.
    virtual void Polygon(std::span<const TPunt> punten) = 0;
    // The picture stretched into the rectangle; pixels of the key colour are left out.
    virtual void StretchDraw(int x1, int y1, int x2, int y2, const TBeeld& beeld,
                             std::optional<TKleur> sleutel = std::nullopt) = 0;

private:
    int FPenX = 0, FPenY = 0;
};

}  // namespace tolvane
