// The whole report of a plan as one A4 PDF, as the main job and the libraries write it.

#include <new>

#include "model/error.h"
#include "report/cairo_canvas.h"
#include "report/report.h"

namespace tolvane {

std::int32_t SchrijfRapportPdf(const TObjRapport& rapport, const TRapportGegevens& g, const std::string& bestand,
                               const std::string& titel, const std::string& maker) {
    TRapportGegevens pdf = g;
    pdf.IsPDF = true;
    const std::int32_t paginas = AantalRapportPaginas(pdf);
    // The canvas writes the file only once the last page is drawn, under a temporary name
    // renamed over it: a report that fails leaves no file and an earlier one as it was.
    // Memory that runs out is this report's failure, told as such: the run goes on without it.
    try {
        auto canvas = TCairoCanvas::Pdf(bestand, A4Breedte, A4Hoogte, maker);
        TekenRapport(rapport, pdf, *canvas, titel, 1, paginas);
    } catch (const std::bad_alloc&) {
        throw EFout(std::string(kRapportGeheugenOp));
    }
    return paginas;
}

}  // namespace tolvane
