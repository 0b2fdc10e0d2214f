/*
 * Turns drawing calls into text by appending to one string, FOpname, which grows until Wis empties
 * it. The text and shape methods read the current Font, Pen or Brush at the moment of the call, so
 * the caller sets those first and a later change leaves earlier lines as they were. The helpers
 * put a space before every field, so a line is a keyword, its fields and a newline.
 */
#include "report/recording_canvas.h"

#include <cstdio>

namespace tolvane {

std::string KleurTekst(TKleur k) {
    // Six digits and the terminator take 7 of the 8 bytes; red 255, green 221, blue 153 gives
    // FFDD99.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", KleurRood(k), KleurGroen(k), KleurBlauw(k));
    return buf;
}

namespace {

void Getal(std::string& uit, int n) {
    uit += ' ';
    uit += std::to_string(n);
}

// Quotes and backslashes escaped, so a line reads back whole.
void Aangehaald(std::string& uit, std::string_view tekst) {
    uit += " \"";
    for (char c : tekst) {
        if (c == '"' || c == '\\') uit += '\\';
        // A raw newline would split one call over two lines, so it is written as a backslash and
        // an n.
        if (c == '\n') {
            uit += "\\n";
            continue;
        }
        uit += c;
    }
    uit += '"';
}

}  // namespace

void TOpnameCanvas::BeginDocument(const std::string& titel) {
    // The first page is opened here, so the first NieuwePagina writes page 2. Earlier text stays
    // in FOpname.
    FPagina = 1;
    FOpname += "document";
    Aangehaald(FOpname, DocumentTitel(titel));
    FOpname += "\npagina 1\n";
}

void TOpnameCanvas::NieuwePagina() {
    FOpname += "pagina " + std::to_string(++FPagina) + "\n";
}

void TOpnameCanvas::EindDocument() { FOpname += "einde\n"; }

int TOpnameCanvas::TextWidth(std::string_view tekst) { return FMaat.Breedte(Font, tekst); }

void TOpnameCanvas::TextOut(int x, int y, std::string_view tekst) {
    FOpname += "tekst";
    Getal(FOpname, x);
    Getal(FOpname, y);
    // The same measurement as TextWidth, so a caller that aligned by that width finds it back in
    // the line.
    Getal(FOpname, FMaat.Breedte(Font, tekst));
    Aangehaald(FOpname, Font.Naam);
    Getal(FOpname, Font.Grootte);
    std::string stijl;
    if (Font.Vet) stijl += 'v';
    if (Font.Cursief) stijl += 'c';
    if (Font.Onderstreept) stijl += 'o';
    FOpname += ' ';
    FOpname += stijl.empty() ? "-" : stijl;
    FOpname += ' ' + KleurTekst(Font.Kleur);
    if (Brush.Stijl == TStijl::Vol) FOpname += " achter " + KleurTekst(Brush.Kleur);
    Aangehaald(FOpname, TekenbaarDeel(tekst));
    FOpname += '\n';
}

void TOpnameCanvas::Lijn(int x1, int y1, int x2, int y2) {
    if (Pen.Stijl == TStijl::Leeg) return;
    FOpname += "lijn";
    for (int n : {x1, y1, x2, y2}) Getal(FOpname, n);
    FOpname += ' ' + KleurTekst(Pen.Kleur);
    Getal(FOpname, Pen.Breedte);
    FOpname += '\n';
}

void TOpnameCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    FOpname += "rechthoek";
    for (int n : {x1, y1, x2, y2}) Getal(FOpname, n);
    // A rectangle is recorded even with brush and pen both clear, and without the pen's width,
    // unlike the shapes that use KwastEnPen.
    FOpname += " kwast " + (Brush.Stijl == TStijl::Vol ? KleurTekst(Brush.Kleur) : std::string("leeg"));
    FOpname += " pen " + (Pen.Stijl == TStijl::Vol ? KleurTekst(Pen.Kleur) : std::string("leeg"));
    FOpname += '\n';
}

namespace {

void KwastEnPen(std::string& uit, const TCanvas& c) {
    uit += " kwast " + (c.Brush.Stijl == TStijl::Vol ? KleurTekst(c.Brush.Kleur) : std::string("leeg"));
    uit += " pen " + (c.Pen.Stijl == TStijl::Vol ? KleurTekst(c.Pen.Kleur) + ' ' + std::to_string(c.Pen.Breedte)
                                                  : std::string("leeg"));
    uit += '\n';
}

void Punten(std::string& uit, std::span<const TPunt> punten) {
    // The count comes first, so a reader knows how many coordinate pairs follow.
    Getal(uit, static_cast<int>(punten.size()));
    for (const TPunt& p : punten) {
        Getal(uit, p.X);
        Getal(uit, p.Y);
    }
}

}  // namespace

void TOpnameCanvas::RoundRect(int x1, int y1, int x2, int y2, int straal) {
    FOpname += "rondrechthoek";
    for (int n : {x1, y1, x2, y2, straal}) Getal(FOpname, n);
    KwastEnPen(FOpname, *this);
}

void TOpnameCanvas::Polyline(std::span<const TPunt> punten) {
    if (Pen.Stijl == TStijl::Leeg || punten.size() < 2) return;
    FOpname += "lijnen";
    Punten(FOpname, punten);
    FOpname += ' ' + KleurTekst(Pen.Kleur);
    Getal(FOpname, Pen.Breedte);
    FOpname += '\n';
}

void TOpnameCanvas::Polygon(std::span<const TPunt> punten) {
    // No pen test here, unlike Polyline: the brush may still fill the shape.
    if (punten.size() < 2) return;
    FOpname += "veelhoek";
    Punten(FOpname, punten);
    KwastEnPen(FOpname, *this);
}

void TOpnameCanvas::StretchDraw(int x1, int y1, int x2, int y2, const TBeeld& beeld,
                                std::optional<TKleur> sleutel) {
    if (beeld.Leeg()) return;
    FOpname += "beeld";
    for (int n : {x1, y1, x2, y2}) Getal(FOpname, n);
    FOpname += ' ' + std::to_string(beeld.Breedte) + 'x' + std::to_string(beeld.Hoogte);
    if (sleutel) FOpname += " sleutel " + KleurTekst(*sleutel);
    FOpname += '\n';
}

}  // namespace tolvane
