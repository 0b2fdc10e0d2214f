#include "report/recording_canvas.h"

#include <cstdio>

namespace tolvane {

std::string KleurTekst(TKleur k) {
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
    FPagina = 1;
    FOpname += "document";
    Aangehaald(FOpname, titel);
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
    Aangehaald(FOpname, tekst);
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
    FOpname += " kwast " + (Brush.Stijl == TStijl::Vol ? KleurTekst(Brush.Kleur) : std::string("leeg"));
    FOpname += " pen " + (Pen.Stijl == TStijl::Vol ? KleurTekst(Pen.Kleur) : std::string("leeg"));
    FOpname += '\n';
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
