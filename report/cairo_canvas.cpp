/*
 * Draws pages given in twips through cairo, into one PDF stream held in memory or into a fresh
 * image for each page. BeginDocument opens the first page, NieuwePagina closes one and opens the
 * next, and EindDocument closes the last; drawing between these goes to the shared context FCr,
 * which is null outside a document. A PDF reaches its file only in EindDocument, while a picture
 * page is written, or handed to the caller's TBeeld, as it closes. Failures inside cairo stay in
 * the context's status and become exceptions at the page boundaries.
 */
#include "report/cairo_canvas.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <string_view>
#include <numbers>

#include "model/error.h"
#include "model/safe_write.h"

namespace tolvane {

namespace {

// Called from inside cairo: no exception may pass through it, so memory that runs out is cairo's
// failure to write.
cairo_status_t SchrijfNaarTekst(void* doel, const unsigned char* data, unsigned int lengte) {
    try {
        // `doel` is the string given to cairo along with this callback: FPdfData for a PDF, a
        // local string for a PNG. The bytes arrive in pieces, so each call appends.
        static_cast<std::string*>(doel)->append(reinterpret_cast<const char*>(data), lengte);
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_NO_MEMORY;
    }
    return CAIRO_STATUS_SUCCESS;
}

void ZetKleur(cairo_t* cr, TKleur k) {
    cairo_set_source_rgb(cr, KleurRood(k) / 255.0, KleurGroen(k) / 255.0, KleurBlauw(k) / 255.0);
}

}  // namespace

std::unique_ptr<TCairoCanvas> TCairoCanvas::Pdf(std::string bestand, int breedte, int hoogte, std::string maker) {
    std::unique_ptr<TCairoCanvas> c(new TCairoCanvas);
    c->FPdf = true;
    c->FBestand = std::move(bestand);
    c->FMaker = std::move(maker);
    c->FBreedte = breedte;
    c->FHoogte = hoogte;
    // 1440 twips and 72 points to the inch make 20 twips a point: a page 12240 twips wide is 612
    // points.
    c->FSchaal = 1.0 / 20;  // points
    return c;
}

std::unique_ptr<TCairoCanvas> TCairoCanvas::Png(std::function<std::string(int)> naam, int breedte, int hoogte,
                                                double dpi) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(dpi >= 10 && dpi <= 1200)) throw EFout("PNG-resolutie buiten 10..1200 dpi: " + std::to_string(dpi));
    std::unique_ptr<TCairoCanvas> c(new TCairoCanvas);
    c->FPdf = false;
    c->FPngNaam = std::move(naam);
    c->FBreedte = breedte;
    c->FHoogte = hoogte;
    // Pixels per twip: 144 dpi gives 0.1, so 10 twips to a pixel.
    c->FSchaal = dpi / 1440;
    return c;
}

std::unique_ptr<TCairoCanvas> TCairoCanvas::Beeld(TBeeld& doel, int breedte, int hoogte, double dpi) {
    // The empty name function is never called, because SluitPagina returns before naming a file
    // when FBeeld is set. `doel` is kept by address and must outlive the drawing; with several
    // pages, each one closed replaces the picture before it.
    auto c = Png({}, breedte, hoogte, dpi);
    c->FBeeld = &doel;
    return c;
}

TCairoCanvas::~TCairoCanvas() {
    // Frees what a document broken off half-way leaves behind. Ending the PDF surface here can
    // still append to FPdfData, which lives until this body is done, but nothing writes that to
    // the file.
    if (FCr) cairo_destroy(FCr);
    if (FSurface) cairo_surface_destroy(FSurface);
}

void TCairoCanvas::ControleerStatus() {
    // A cairo context that has failed ignores further drawing and keeps its first error, so one
    // check covers all the calls before it.
    const cairo_status_t s = cairo_status(FCr);
    // Memory that ran out is told as such by whoever draws (kRapportGeheugenOp), not in cairo's words.
    if (s == CAIRO_STATUS_NO_MEMORY) throw std::bad_alloc();
    if (s != CAIRO_STATUS_SUCCESS) throw EFout(std::string("Tekenen mislukt: ") + cairo_status_to_string(s));
}

void TCairoCanvas::BeginDocument(const std::string& titel) {
    // EindDocument sets FSurface back to null, so the same canvas can begin another document after
    // it.
    if (FSurface) throw EFout("BeginDocument: het document is al begonnen");
    FPagina = 0;
    if (FPdf) {
        FPdfData.clear();
        // The surface keeps the address of FPdfData until it is finished, so the string must stay
        // in place that long.
        FSurface = cairo_pdf_surface_create_for_stream(SchrijfNaarTekst, &FPdfData, FBreedte / 20.0, FHoogte / 20.0);
        cairo_pdf_surface_set_metadata(FSurface, CAIRO_PDF_METADATA_TITLE, DocumentTitel(titel).c_str());
        cairo_pdf_surface_set_metadata(FSurface, CAIRO_PDF_METADATA_CREATOR, FMaker.c_str());
        FCr = cairo_create(FSurface);
    }
    BeginPagina();
}

void TCairoCanvas::BeginPagina() {
    ++FPagina;
    // A picture page needs its own surface, and the previous one is dropped here. A PDF keeps one
    // surface and context for the whole document.
    if (!FPdf) {
        if (FCr) cairo_destroy(FCr);
        if (FSurface) cairo_surface_destroy(FSurface);
        // Rounded to whole pixels: 11906 twips at 96 dpi is 793.73, so 794.
        const int w = static_cast<int>(std::lround(FBreedte * FSchaal));
        const int h = static_cast<int>(std::lround(FHoogte * FSchaal));
        FSurface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        FCr = cairo_create(FSurface);
        // A new image starts at zero, which is black in RGB24.
        cairo_set_source_rgb(FCr, 1, 1, 1);
        cairo_paint(FCr);
    }
    // The PDF's context carries its matrix over to the next page. Without the reset the scales
    // would multiply, and page two would be drawn at 1/400 instead of 1/20.
    cairo_identity_matrix(FCr);
    cairo_scale(FCr, FSchaal, FSchaal);
    if (FPdf) {
        // White paper, drawn: cairo's PDF surface adds every later drawing's box to the area it
        // draws natively, and a page that is one box already makes each addition trivial
        // instead of costing more with every text on the page.
        cairo_set_source_rgb(FCr, 1, 1, 1);
        cairo_paint(FCr);
    }
    ControleerStatus();
}

void TCairoCanvas::SluitPagina() {
    ControleerStatus();
    if (FPdf) {
        cairo_show_page(FCr);
        return;
    }
    // Pending drawing must be in the image before its pixels are read directly.
    cairo_surface_flush(FSurface);
    if (FBeeld) {
        // Filled apart and moved into the caller's picture when complete, so memory that runs out
        // half-way leaves that picture as it was.
        TBeeld beeld;
        beeld.Breedte = cairo_image_surface_get_width(FSurface);
        beeld.Hoogte = cairo_image_surface_get_height(FSurface);
        const int stap = cairo_image_surface_get_stride(FSurface);
        const unsigned char* data = cairo_image_surface_get_data(FSurface);
        beeld.Pixels.reserve(static_cast<std::size_t>(beeld.Breedte) * static_cast<std::size_t>(beeld.Hoogte));
        for (int r = 0; r < beeld.Hoogte; ++r) {
            // `stap` is cairo's row length in bytes and may include padding, so rows are found by
            // it and not by the width.
            const auto* rij = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(r) * stap);
            // RGB24 leaves the top byte undefined; TBeeld keeps alpha there, so it is set to
            // opaque.
            for (int k = 0; k < beeld.Breedte; ++k) beeld.Pixels.push_back(rij[k] | 0xFF000000u);
        }
        *FBeeld = std::move(beeld);
        return;
    }
    // The whole PNG is made in memory first, so a failed encoding never reaches the target file.
    std::string png;
    const cairo_status_t s = cairo_surface_write_to_png_stream(FSurface, SchrijfNaarTekst, &png);
    if (s == CAIRO_STATUS_NO_MEMORY) throw std::bad_alloc();
    if (s != CAIRO_STATUS_SUCCESS) throw EFout(std::string("PNG maken mislukt: ") + cairo_status_to_string(s));
    SchrijfVeilig(FPngNaam(FPagina), png);
}

void TCairoCanvas::NieuwePagina() {
    if (!FCr) throw EFout("NieuwePagina: geen document begonnen");
    // Closing comes first: it reads FSurface and FPagina, which BeginPagina replaces and raises.
    SluitPagina();
    BeginPagina();
}

void TCairoCanvas::EindDocument() {
    if (!FCr) throw EFout("EindDocument: geen document begonnen");
    SluitPagina();
    cairo_destroy(FCr);
    FCr = nullptr;
    // Finishing makes cairo write the rest of the document into FPdfData. The status is read after
    // this and before the surface is released, and both pointers are null before anything below
    // throws, so the destructor frees nothing twice.
    if (FPdf) cairo_surface_finish(FSurface);
    const cairo_status_t s = cairo_surface_status(FSurface);
    cairo_surface_destroy(FSurface);
    FSurface = nullptr;
    if (s == CAIRO_STATUS_NO_MEMORY) throw std::bad_alloc();
    if (s != CAIRO_STATUS_SUCCESS) throw EFout(std::string("PDF maken mislukt: ") + cairo_status_to_string(s));
    // Short of memory cairo can stop writing as it ends the document and still report success:
    // a document without its trailer is not written.
    constexpr std::string_view kSlot = "%%EOF\n";
    if (FPdf && !std::string_view(FPdfData).ends_with(kSlot)) throw std::bad_alloc();
    if (FPdf) SchrijfVeilig(FBestand, FPdfData);
}

// Works without a begun document, as it measures through FMaat and not through the context.
int TCairoCanvas::TextWidth(std::string_view tekst) { return FMaat.Breedte(Font, tekst); }

void TCairoCanvas::TextOut(int x, int y, std::string_view tekst) {
    if (!FCr) throw EFout("TextOut: geen document begonnen");
    if (tekst.empty()) return;
    // The measure keeps the layout: a text measured or drawn before is drawn without shaping it again.
    const TLayoutRef gehouden = FMaat.Layout(Font, tekst);
    PangoLayout* layout = gehouden.get();
    // Shifts the box and the text alike, so the background stays behind its text.
    y += FMaat.Verschuiving(Font, layout);
    if (Brush.Stijl == TStijl::Vol) {
        PangoRectangle logisch{};
        pango_layout_get_extents(layout, nullptr, &logisch);
        ZetKleur(FCr, Brush.Kleur);
        // Pango measures in 1/PANGO_SCALE units: a logical width of 1024000 is 1000 twips. The
        // logical box spans the full line height, not just the ink.
        cairo_rectangle(FCr, x, y, static_cast<double>(logisch.width) / PANGO_SCALE,
                        static_cast<double>(logisch.height) / PANGO_SCALE);
        cairo_fill(FCr);
    }
    ZetKleur(FCr, Font.Kleur);
    cairo_move_to(FCr, x, y);
    pango_cairo_show_layout(FCr, layout);
}

void TCairoCanvas::ZetPen() {
    ZetKleur(FCr, Pen.Kleur);
    // A pen of width 0 draws the thinnest line: one pixel, or 1/4 point on paper.
    const double dun = FPdf ? 5.0 : 1.0 / FSchaal;
    // The width is in twips and scaled with the page: 5 twips are 0.25 point in a PDF, and at 144
    // dpi 1 / 0.1 = 10 twips are one pixel.
    cairo_set_line_width(FCr, Pen.Breedte > 0 ? Pen.Breedte : dun);
}

void TCairoCanvas::VulEnOmlijn() {
    if (Brush.Stijl == TStijl::Vol) {
        ZetKleur(FCr, Brush.Kleur);
        // Keeps the path for the outline, which is drawn second so that the fill does not cover
        // its inner half.
        cairo_fill_preserve(FCr);
    }
    if (Pen.Stijl == TStijl::Vol) {
        ZetPen();
        cairo_stroke(FCr);
    }
    // With a clear pen the filled path is still there and would become part of the next shape.
    cairo_new_path(FCr);
}

void TCairoCanvas::Lijn(int x1, int y1, int x2, int y2) {
    if (!FCr) throw EFout("Lijn: geen document begonnen");
    if (Pen.Stijl == TStijl::Leeg) return;
    ZetPen();
    cairo_move_to(FCr, x1, y1);
    cairo_line_to(FCr, x2, y2);
    cairo_stroke(FCr);
}

void TCairoCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (!FCr) throw EFout("Rectangle: geen document begonnen");
    if (Brush.Stijl == TStijl::Vol) {
        ZetKleur(FCr, Brush.Kleur);
        cairo_rectangle(FCr, x1, y1, x2 - x1, y2 - y1);
        cairo_fill(FCr);
    }
    if (Pen.Stijl == TStijl::Vol) {
        // Outlines by way of the pen position, which ends at (x1, y1): a LineTo after this starts
        // there.
        MoveTo(x1, y1);
        LineTo(x2, y1);
        LineTo(x2, y2);
        LineTo(x1, y2);
        LineTo(x1, y1);
    }
}

void TCairoCanvas::RoundRect(int x1, int y1, int x2, int y2, int straal) {
    if (!FCr) throw EFout("RoundRect: geen document begonnen");
    // At most half the shorter side, so that arcs cannot overlap: in a box of 1000 x 400 a radius
    // of 300 becomes 200. A negative radius becomes 0, giving square corners.
    const double r = std::clamp(static_cast<double>(straal), 0.0, std::min(std::abs(x2 - x1), std::abs(y2 - y1)) / 2.0);
    // Left, top, right and bottom edge, whichever opposite corners were given.
    const double l = std::min(x1, x2), b = std::min(y1, y2), re = std::max(x1, x2), o = std::max(y1, y2);
    cairo_new_path(FCr);
    // The arcs run clockwise from the top right, since y grows downwards. cairo joins each arc to
    // the one before with a straight line, which draws the sides; closing the path adds the top.
    cairo_arc(FCr, re - r, b + r, r, -std::numbers::pi / 2, 0);
    cairo_arc(FCr, re - r, o - r, r, 0, std::numbers::pi / 2);
    cairo_arc(FCr, l + r, o - r, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(FCr, l + r, b + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(FCr);
    VulEnOmlijn();
}

void TCairoCanvas::Polyline(std::span<const TPunt> punten) {
    if (!FCr) throw EFout("Polyline: geen document begonnen");
    if (Pen.Stijl == TStijl::Leeg || punten.size() < 2) return;
    // Without a current point the first cairo_line_to acts as a move. A point left by earlier
    // drawing would instead be joined to the shape.
    cairo_new_path(FCr);
    for (const TPunt& p : punten) cairo_line_to(FCr, p.X, p.Y);
    ZetPen();
    cairo_stroke(FCr);
}

void TCairoCanvas::Polygon(std::span<const TPunt> punten) {
    if (!FCr) throw EFout("Polygon: geen document begonnen");
    if (punten.size() < 2) return;
    cairo_new_path(FCr);
    for (const TPunt& p : punten) cairo_line_to(FCr, p.X, p.Y);
    // Joins the last point to the first, so callers need not repeat it.
    cairo_close_path(FCr);
    VulEnOmlijn();
}

void TCairoCanvas::StretchDraw(int x1, int y1, int x2, int y2, const TBeeld& beeld,
                               std::optional<TKleur> sleutel) {
    if (!FCr) throw EFout("StretchDraw: geen document begonnen");
    // A side of zero would give a scale of 0, a matrix cairo cannot invert, and put the context in
    // error for good. A reversed rectangle is drawn, mirrored.
    if (beeld.Leeg() || x2 == x1 || y2 == y1) return;
    // The row loop below reads Breedte x Hoogte pixels without further checks.
    if (beeld.Pixels.size() != static_cast<std::size_t>(beeld.Breedte) * static_cast<std::size_t>(beeld.Hoogte))
        throw EFout("StretchDraw: het beeld heeft " + std::to_string(beeld.Pixels.size()) + " punten, geen " +
                    std::to_string(beeld.Breedte) + " x " + std::to_string(beeld.Hoogte));
    // Turns $00BBGGRR into the pixel order 0x00RRGGBB: clRood, 0x0000FF, becomes 0xFF0000.
    const std::uint32_t sleutelRgb =
        sleutel ? static_cast<std::uint32_t>((KleurRood(*sleutel) << 16) | (KleurGroen(*sleutel) << 8) | KleurBlauw(*sleutel))
                : 0;
    // Opaque only without a key colour and with alpha 255 in every pixel; the rows can then be
    // copied unchanged.
    bool dekkend = !sleutel;
    for (std::size_t i = 0; dekkend && i < beeld.Pixels.size(); ++i) dekkend = (beeld.Pixels[i] >> 24) == 255;
    cairo_surface_t* bron =
        cairo_image_surface_create(dekkend ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, beeld.Breedte, beeld.Hoogte);
    const int stap = cairo_image_surface_get_stride(bron);
    unsigned char* data = cairo_image_surface_get_data(bron);
    for (int r = 0; r < beeld.Hoogte; ++r) {
        auto* rij = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(r) * stap);
        const std::uint32_t* van = beeld.Pixels.data() + static_cast<std::size_t>(r) * beeld.Breedte;
        if (dekkend) {
            std::copy(van, van + beeld.Breedte, rij);
            continue;
        }
        for (int k = 0; k < beeld.Breedte; ++k) {
            std::uint32_t p = van[k];
            // Alpha is left out of the comparison, so a pixel of the key colour vanishes whatever
            // its alpha.
            if (sleutel && (p & 0xFFFFFF) == sleutelRgb) p = 0;
            // Premultiplied alpha, as cairo keeps it.
            const std::uint32_t a = p >> 24;
            if (a != 255) {
                // Adding 127 rounds to nearest: a channel of 200 at alpha 128 gives 25727 / 255 =
                // 100. Alpha 0 clears the colour as well.
                auto maal = [a](std::uint32_t c) { return (c * a + 127) / 255; };
                p = (a << 24) | (maal((p >> 16) & 0xFF) << 16) | (maal((p >> 8) & 0xFF) << 8) | maal(p & 0xFF);
            }
            rij[k] = p;
        }
    }
    // Tells cairo that the pixels were changed outside its own drawing.
    cairo_surface_mark_dirty(bron);
    // Confines the clip, scale and source below to this picture; later drawing would otherwise be
    // cut off and stretched by them.
    cairo_save(FCr);
    cairo_rectangle(FCr, x1, y1, x2 - x1, y2 - y1);
    cairo_clip(FCr);
    cairo_translate(FCr, x1, y1);
    // From here one unit is one source pixel: 100 pixels across 2000 twips make 20 twips each. The
    // clip was set before this, while units were still twips.
    cairo_scale(FCr, static_cast<double>(x2 - x1) / beeld.Breedte, static_cast<double>(y2 - y1) / beeld.Hoogte);
    cairo_set_source_surface(FCr, bron, 0, 0);
    // The edge pixels reach to the rectangle's edge instead of fading out. A PDF draws the picture
    // itself, sharp to its edge: padding there would make cairo paint a fallback raster of the
    // area at print resolution.
    if (!FPdf) cairo_pattern_set_extend(cairo_get_source(FCr), CAIRO_EXTEND_PAD);
    cairo_paint(FCr);
    cairo_restore(FCr);
    cairo_surface_destroy(bron);
    // Pictures are checked at once; text and shapes wait until the page closes.
    ControleerStatus();
}

}  // namespace tolvane
