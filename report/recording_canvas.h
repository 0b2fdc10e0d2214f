#pragma once
// The canvas that writes every drawing call as one line of text, measured as the cairo
// canvas measures, so a page's recording says where every text lands:
//   tekst X Y BREEDTE "FONT" PUNTEN STIJL KLEUR [achter KLEUR] "TEKST"
//   lijn X1 Y1 X2 Y2 KLEUR BREEDTE
//   rechthoek X1 Y1 X2 Y2 kwast KLEUR|leeg pen KLEUR|leeg
//   rondrechthoek X1 Y1 X2 Y2 STRAAL kwast KLEUR|leeg pen KLEUR BREEDTE|leeg
//   lijnen N X1 Y1 ... XN YN KLEUR BREEDTE
//   veelhoek N X1 Y1 ... XN YN kwast KLEUR|leeg pen KLEUR BREEDTE|leeg
//   beeld X1 Y1 X2 Y2 BxH [sleutel KLEUR]
//   document "TITEL" / pagina N / einde
// STIJL is "-" or the letters v (bold), c (italic), o (underlined); colours are RRGGBB.
// A clear pen draws no line and writes none.

#include <string>

#include "report/canvas.h"
#include "report/text_measure.h"

namespace tolvane {

class TOpnameCanvas : public TCanvas {
public:
    const std::string& Opname() const { return FOpname; }
    void Wis() { FOpname.clear(); }

    void BeginDocument(const std::string& titel) override;
    void NieuwePagina() override;
    void EindDocument() override;
    void TextOut(int x, int y, std::string_view tekst) override;
    int TextWidth(std::string_view tekst) override;
    void Lijn(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void RoundRect(int x1, int y1, int x2, int y2, int straal) override;
    void Polyline(std::span<const TPunt> punten) override;
    void Polygon(std::span<const TPunt> punten) override;
    void StretchDraw(int x1, int y1, int x2, int y2, const TBeeld& beeld,
                     std::optional<TKleur> sleutel) override;

private:
    std::string FOpname;
    int FPagina = 0;
    TTekstMaat FMaat;
};

}  // namespace tolvane
