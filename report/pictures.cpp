/*
 * Fills the report's picture fields from two sources. The logos go through LaadBeeld, which reads
 * a PNG with LeesBeeld, keeps the result in FGelezen under its path, and turns a failed read into
 * a message and an empty picture. InitLogosExe and InitLogosBibliotheek choose which logos to load
 * by programme. InitFiguren reads no file: it draws the two cycle figures from the calculation
 * output, and only when the chosen reports ask for them.
 */
#include "report/pictures.h"

#include <cairo.h>

#include <algorithm>
#include <new>

#include "model/calc_output.h"
#include "model/error.h"
#include "model/fixed_array.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/paths.h"
#include "model/report_choice.h"
#include "report/cairo_canvas.h"
#include "report/report.h"

namespace tolvane {

std::string BeeldenMap() { return ProgrammaBestand("Images/"); }

// Pixels come out row by row from the top, each as 0xAARRGGBB with straight alpha, without the
// padding cairo may keep at the end of a row.
TBeeld LeesBeeld(const std::string& pad) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(pad.c_str());
    // cairo reports a failed read through the surface's status, not with a null pointer, so the
    // status must be checked before any size or data is used.
    const cairo_status_t status = cairo_surface_status(s);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        // Memory that ran out is no fault of the file.
        if (status == CAIRO_STATUS_NO_MEMORY) throw std::bad_alloc();
        throw EInOutFout("Afbeelding \"" + pad + "\" kan niet worden gelezen: " + cairo_status_to_string(status));
    }
    // Drawing still pending must reach the memory before the pixels are read directly.
    cairo_surface_flush(s);
    TBeeld beeld;
    beeld.Breedte = cairo_image_surface_get_width(s);
    beeld.Hoogte = cairo_image_surface_get_height(s);
    const cairo_format_t formaat = cairo_image_surface_get_format(s);
    // The stride is in bytes and may exceed four times the width, so each row's start is computed
    // from it and not from Breedte.
    const int stap = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    beeld.Pixels.reserve(static_cast<std::size_t>(beeld.Breedte) * static_cast<std::size_t>(beeld.Hoogte));
    for (int r = 0; r < beeld.Hoogte; ++r) {
        const auto* rij = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(r) * stap);
        for (int k = 0; k < beeld.Breedte; ++k) {
            std::uint32_t p = rij[k];
            if (formaat != CAIRO_FORMAT_ARGB32) {
                // A format without alpha, such as RGB24, leaves the top byte undefined; the pixel
                // is made opaque.
                p |= 0xFF000000u;
            } else {
                // cairo keeps alpha premultiplied; the picture keeps it straight.
                const std::uint32_t a = p >> 24;
                if (a == 0) {
                    p = 0;
                } else if (a != 255) {
                    // Divides the alpha out again, rounding to nearest: a = 128 and c = 64 give
                    // (16320 + 64) / 128 = 128. The cap at 255 keeps a component larger than its
                    // alpha from spilling into the next byte.
                    auto deel = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
                    p = (a << 24) | (deel((p >> 16) & 0xFF) << 16) | (deel((p >> 8) & 0xFF) << 8) | deel(p & 0xFF);
                }
            }
            beeld.Pixels.push_back(p);
        }
    }
    // The surface owns the memory behind `data`, so it may go only after the last row has been
    // copied.
    cairo_surface_destroy(s);
    return beeld;
}

// Only the fields named for the programme are assigned; the other logos keep what they held.
void TObjRapport::InitLogosExe(TProgramma aProg, TRelease aRelease, TMeldingen* meldingen) {
    auto laad = [&](TBeeld& doel, const char* naam) { doel = LaadBeeld(naam, meldingen); };
    switch (aProg) {
        case prog_vum:
            laad(FImageKring, "ImgVUM.png");
            laad(FImageVosk, "ImgVosk.png");
            laad(FImageJv, "ImgJv.png");
            laad(FImagePelmik, "ImgPelmik.png");
            laad(FImageEU, "ImgEU.png");
            if (aRelease == vum_veenweid) laad(FImageVeen, "ImgVeen.png");
            break;
        case prog_zuz:
            if (aRelease == zuz_jongvee) {
                laad(FImageJv, "ImgJv.png");
                laad(FImagePelmik, "ImgPelmik.png");
                laad(FImageEU, "ImgEU.png");
            } else {
                laad(FImageVosk, "ImgVosk.png");
            }
            break;
        case prog_qf: laad(FImageMarv, "ImgQF.png"); break;
        case prog_ontw: break;
    }
}

void TObjRapport::InitLogosBibliotheek(TProgramma aProg, TMeldingen* meldingen) {
    auto laad = [&](TBeeld& doel, const char* naam) { doel = LaadBeeld(naam, meldingen); };
    // Must come before the next load, since prog_ontw does not get FImageBedrijf either.
    if (aProg == prog_ontw) return;
    laad(FImageBedrijf, "ImgKeb.png");
    switch (aProg) {
        case prog_vum:
            laad(FImageKring, "ImgVUM.png");
            laad(FImageZuivel, "ImgZuivel.png");
            laad(FImageVosk, "ImgVosk.png");
            break;
        case prog_zuz:
            laad(FImageVosk, "ImgVosk.png");
            laad(FImageJv, "ImgJv.png");
            laad(FImagePelmik, "ImgPelmik.png");
            laad(FImageEU, "ImgEU.png");
            break;
        case prog_qf: laad(FImageMarv, "ImgQF.png"); break;
        case prog_ontw: break;
    }
}

// True for all reports together, for a choice numbered 2 to 5, or when entry 4 of RapportBed is
// set.
bool TObjRapport::FiguurGevraagd(const TRapportage& aRapportage) {
    return aRapportage.AlleRapporten() || (aRapportage.RapportKeuzeNr() >= 2 && aRapportage.RapportKeuzeNr() <= 5) ||
           aRapportage.RapportBed[4];
}

void TObjRapport::InitFiguren(const TRapportage& aRapportage, const TRekenUitvoer& aRekenUitvoer,
                              TMeldingen* /*meldingen*/) {
    // Returning here leaves the values and both figure pictures as they were.
    if (!FiguurGevraagd(aRapportage)) return;
    for (int figuur : {1, 2}) {
        std::vector<std::string>& waarden = FFiguurWaarden[figuur - 1];
        waarden = KringFiguurWaarden(figuur, aRekenUitvoer);
        // The same drawing as a picture of its own, one pixel of the figure a pixel.
        constexpr int kSchaal = 15;
        TBeeld& beeld = figuur == 1 ? FImageFigVum1 : FImageFigVum2;
        // The canvas is sized in twips: 840 * 15 = 12600 wide, which at 1440 / 15 = 96 pixels an
        // inch gives 840 pixels again.
        auto canvas = TCairoCanvas::Beeld(beeld, KringFiguurBreedte * kSchaal, KringFiguurHoogte * kSchaal,
                                          1440.0 / kSchaal);
        canvas->BeginDocument(figuur == 1 ? "FigKring1" : "FigKring2");
        TekenKringFiguur(*canvas, figuur, waarden, 0, 0, kSchaal);
        canvas->EindDocument();
    }
}

TBeeld TObjRapport::LaadBeeld(const char* naam, TMeldingen* meldingen) const {
    // The name is joined on directly, so a folder set in FBeeldenMap must end with its own
    // separator.
    const std::string pad = (FBeeldenMap.empty() ? BeeldenMap() : FBeeldenMap) + naam;
    if (auto gelezen = FGelezen.find(pad); gelezen != FGelezen.end()) return gelezen->second;
    try {
        // When LeesBeeld throws, nothing is stored, so a later request for the same file tries
        // again and adds its message again.
        return FGelezen.emplace(pad, LeesBeeld(pad)).first->second;
    } catch (const std::bad_alloc&) {
        // Not a picture missing: the report that would be drawn without it fails as a whole.
        throw;
    } catch (const std::exception& e) {
        // A missing picture leaves its place empty; the report is drawn all the same.
        if (meldingen) meldingen->push_back(e.what());
        return TBeeld{};
    }
}

}  // namespace tolvane
