#pragma once
// The canvas that cairo renders: a PDF document (fonts embedded as subsets, title and
// creator set) or one PNG picture per page at any resolution. The pages are made in memory
// and written when the document ends, each file through a temporary file renamed over the
// target; a document that fails half-way writes nothing.

#include <functional>
#include <memory>
#include <string>

#include "report/canvas.h"
#include "report/text_measure.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace tolvane {

class TCairoCanvas : public TCanvas {
public:
    // A PDF of pages of breedte x hoogte twips written to `bestand`.
    static std::unique_ptr<TCairoCanvas> Pdf(std::string bestand, int breedte, int hoogte, std::string maker);
    // PNG pages at `dpi` dots per inch; page n (from 1) goes to the file naam(n).
    static std::unique_ptr<TCairoCanvas> Png(std::function<std::string(int)> naam, int breedte, int hoogte,
                                             double dpi);
    // One page of breedte x hoogte twips at `dpi` drawn into `doel` when the document ends.
    static std::unique_ptr<TCairoCanvas> Beeld(TBeeld& doel, int breedte, int hoogte, double dpi);
    ~TCairoCanvas() override;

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
    TCairoCanvas() = default;
    void BeginPagina();
    void SluitPagina();
    void ControleerStatus();
    void ZetPen();
    // Fills the current path with the brush and strokes it with the pen, each unless clear.
    void VulEnOmlijn();

    bool FPdf = true;
    std::string FBestand, FMaker;
    std::function<std::string(int)> FPngNaam;
    TBeeld* FBeeld = nullptr;
    int FBreedte = 0, FHoogte = 0;  // twips
    double FSchaal = 1;             // device units per twip
    int FPagina = 0;
    std::string FPdfData;
    cairo_surface_t* FSurface = nullptr;
    cairo_t* FCr = nullptr;
    TTekstMaat FMaat;
};

}  // namespace tolvane
