// The cairo canvas: fonts, measurement and what lands on a rendered page.

#include <gtest/gtest.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <filesystem>

#include "report/cairo_canvas.h"
#include "report/text_measure.h"
#include "report_fixture.h"
#include "test_support.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

TEST(RapportCanvas, PageFontsMapToMetricCompatibleFonts) {
    EXPECT_EQ(LettertypeFamilie("Arial"), "Liberation Sans");
    EXPECT_EQ(LettertypeFamilie("Tahoma"), "DejaVu Sans");
    EXPECT_EQ(LettertypeFamilie("DejaVu Serif"), "DejaVu Serif");
    EXPECT_NO_THROW(ControleerLettertype("Arial"));
    EXPECT_NO_THROW(ControleerLettertype("Tahoma"));
    // No silent fallback to whatever font fontconfig offers instead.
    TOpnameCanvas canvas;
    canvas.Font.Naam = "Geen Bestaand Lettertype";
    EXPECT_EQ(Fout([&] { canvas.TextWidth("tekst"); }),
              "Lettertype \"Geen Bestaand Lettertype\" is niet geïnstalleerd");
}

// Any other installed family asked by name is drawn in its own glyphs, not in a page font that
// happens to be at hand; the page fonts shape as before afterwards.
TEST(RapportCanvas, AnotherInstalledFamilyIsDrawnInItsOwnGlyphs) {
    TOpnameCanvas canvas;
    const std::string tekst = "Mestafzet op eigen bedrijf 2027";
    const int arial = canvas.TextWidth(tekst);
    canvas.Font.Naam = "Tahoma";
    const int sans = canvas.TextWidth(tekst);
    canvas.Font.Naam = "DejaVu Serif";
    EXPECT_NO_THROW(ControleerLettertype("DejaVu Serif"));
    const int serif = canvas.TextWidth(tekst);
    EXPECT_GT(serif, 0);
    EXPECT_NE(serif, sans);
    EXPECT_NE(serif, arial);
    // A text not shaped before, in a page font: twice the size, twice the width.
    canvas.Font.Naam = "Tahoma";
    canvas.Font.Grootte = 20;
    EXPECT_NEAR(canvas.TextWidth(tekst), 2 * sans, 1);
}

TEST(RapportCanvas, WidthsScaleWithTheSizeAsUnhintedMetricsDo) {
    TOpnameCanvas canvas;
    const std::string tekst = "Stikstofbalans bedrijf 2026";
    canvas.Font.Grootte = 10;
    const int tien = canvas.TextWidth(tekst);
    canvas.Font.Grootte = 20;
    const int twintig = canvas.TextWidth(tekst);
    canvas.Font.Grootte = 7;
    const int zeven = canvas.TextWidth(tekst);
    // Liberation Sans has the advance widths of the font the pages were laid out in: this
    // text is about 2.4 inch at 10 pt.
    EXPECT_NEAR(tien, 2500, 250);
    EXPECT_NEAR(twintig, 2 * tien, 1);
    EXPECT_NEAR(zeven * 10, 7 * tien, 10);
    canvas.Font.Grootte = 10;
    canvas.Font.Vet = true;
    EXPECT_GT(canvas.TextWidth(tekst), tien);
}

struct TPixels {
    cairo_surface_t* s;
    explicit TPixels(const std::string& png) : s(cairo_image_surface_create_from_png(png.c_str())) {}
    ~TPixels() { cairo_surface_destroy(s); }
    int Breedte() const { return cairo_image_surface_get_width(s); }
    int Hoogte() const { return cairo_image_surface_get_height(s); }
    // 0xRRGGBB
    std::uint32_t Punt(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(s);
        const auto* rij = reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(s));
        return rij[x] & 0xFFFFFF;
    }
};

TEST(RapportCanvas, PngPageHasTheBandAtItsRowsAndLeavesKeyColourOut) {
    const test::TMapVoorTest tijdelijk("tolvane_report_png");
    const std::filesystem::path& map = tijdelijk.Pad();
    TRapportPlan plan = TRapportPlan::Kring();
    const TRapportGegevens gegevens = plan.Gegevens();
    // 144 dpi: a tenth of a pixel per twip.
    auto canvas = TCairoCanvas::Png([&](int n) { return (map / ("p" + std::to_string(n) + ".png")).string(); },
                                    A4Breedte, A4Hoogte, 144);
    canvas->BeginDocument("proef");
    TRapportPagina pagina(plan.Rapport, gegevens, *canvas, 3);
    pagina.PrintBalk(1, subkleur, 5);  // twips 2780 to 3090: pixel rows 278 to 309
    // Red is the key colour: only the blue half of the picture shows, over rows 400 to 450.
    const TBeeld beeld{2, 1, {0xFFFF0000, 0xFF0000FF}};
    canvas->StretchDraw(2000, 4000, 4000, 4500, beeld, clRood);
    // A text right-aligned at column 31 (11097 twips) is drawn as wide as it was measured.
    canvas->Font.Grootte = 20;
    pagina.PrintTekst(2, "Stikstofbalans", 31, 20);
    canvas->EindDocument();
    const TPixels png((map / "p1.png").string());
    ASSERT_EQ(png.Breedte(), 1191);
    ASSERT_EQ(png.Hoogte(), 1684);
    for (int rij : {279, 290, 308}) EXPECT_EQ(png.Punt(600, rij), 0xE9F8FFu) << rij;
    for (int rij : {276, 311}) EXPECT_EQ(png.Punt(600, rij), 0xFFFFFFu) << rij;
    EXPECT_EQ(png.Punt(78, 290), 0xE9F8FFu);  // from the frame's left edge (774 twips)
    EXPECT_EQ(png.Punt(76, 290), 0xFFFFFFu);
    EXPECT_EQ(png.Punt(220, 425), 0xFFFFFFu);  // key colour: nothing drawn
    EXPECT_EQ(png.Punt(380, 425), 0x0000FFu);
    int inktRechts = 0, inktLinks = png.Breedte();
    for (int y = 700; y < 760; ++y)
        for (int x = 0; x < png.Breedte(); ++x)
            if (png.Punt(x, y) != 0xFFFFFFu) {
                inktRechts = std::max(inktRechts, x);
                inktLinks = std::min(inktLinks, x);
            }
    const int breedte = [&] {
        TOpnameCanvas c;
        c.Font.Grootte = 20;
        return c.TextWidth("Stikstofbalans");
    }();
    EXPECT_NEAR(inktRechts, 1109, 3);
    EXPECT_NEAR(inktLinks, (11097 - breedte) / 10, 3);
}

// A picture without transparency is drawn as it is, one with it blended over what is beneath.
TEST(RapportCanvas, PicturesAreBlendedByTheirOwnTransparency) {
    const test::TMapVoorTest tijdelijk("tolvane_report_beeld");
    const std::filesystem::path& map = tijdelijk.Pad();
    auto canvas = TCairoCanvas::Png([&](int n) { return (map / ("p" + std::to_string(n) + ".png")).string(); },
                                    A4Breedte, A4Hoogte, 144);
    canvas->BeginDocument("proef");
    canvas->Pen.Stijl = TStijl::Leeg;
    canvas->Brush = TKwast{clZwart, TStijl::Vol};
    canvas->Rectangle(1000, 1000, 3000, 3000);
    const TBeeld dekkend{2, 1, {0xFFFF0000, 0xFF00FF00}};
    canvas->StretchDraw(1000, 1000, 3000, 1500, dekkend, std::nullopt);
    const TBeeld doorschijnend{2, 1, {0x80FFFFFF, 0x00FFFFFF}};  // white, half and not at all
    canvas->StretchDraw(1000, 2000, 3000, 2500, doorschijnend, std::nullopt);
    canvas->EindDocument();
    const TPixels png((map / "p1.png").string());
    EXPECT_EQ(png.Punt(120, 125), 0xFF0000u);
    EXPECT_EQ(png.Punt(280, 125), 0x00FF00u);
    const std::uint32_t half = png.Punt(120, 225);
    for (int kanaal : {0, 8, 16}) EXPECT_NEAR(static_cast<int>((half >> kanaal) & 0xFF), 128, 2) << kanaal;
    EXPECT_EQ(png.Punt(280, 225), 0x000000u);
}

// Rounded boxes, shapes and joined lines: where cairo fills them, and what the recording says.
TEST(RapportCanvas, RoundedBoxesShapesAndJoinedLines) {
    auto teken = [](TCanvas& c) {
        c.BeginDocument("vormen");
        c.Pen.Stijl = TStijl::Leeg;
        c.Brush = TKwast{clRood, TStijl::Vol};
        c.RoundRect(1000, 1000, 3000, 2000, 400);
        c.Brush = TKwast{clBlauw, TStijl::Vol};
        const TPunt driehoek[] = {{4000, 1000}, {6000, 1000}, {4000, 3000}};
        c.Polygon(driehoek);
        c.Pen = TPen{clGroen, TStijl::Vol, 200};
        const TPunt hoek[] = {{1000, 4000}, {3000, 4000}, {3000, 6000}};
        c.Polyline(hoek);
        c.Pen.Stijl = TStijl::Leeg;
        c.Polyline(hoek);  // a clear pen draws nothing
        c.EindDocument();
    };
    TBeeld beeld;
    auto cairo = TCairoCanvas::Beeld(beeld, 7000, 7000, 144);  // a tenth of a pixel per twip
    teken(*cairo);
    ASSERT_EQ(beeld.Breedte, 700);
    auto punt = [&](int x, int y) { return beeld.Pixels[static_cast<std::size_t>(y) * 700 + x] & 0xFFFFFF; };
    EXPECT_EQ(punt(200, 150), 0xFF0000u);
    EXPECT_EQ(punt(102, 150), 0xFF0000u);  // the straight part of a side
    EXPECT_EQ(punt(102, 102), 0xFFFFFFu);  // the rounded corner leaves the corner out
    EXPECT_EQ(punt(420, 110), 0x0000FFu);
    EXPECT_EQ(punt(580, 280), 0xFFFFFFu);  // beyond the slanted side
    EXPECT_EQ(punt(200, 400), 0x008000u);
    // The outer corner of a 20-pixel line turning down is filled: the lines are joined.
    EXPECT_EQ(punt(308, 392), 0x008000u);

    TOpnameCanvas opname;
    teken(opname);
    EXPECT_EQ(opname.Opname(),
              "document \"vormen\"\npagina 1\n"
              "rondrechthoek 1000 1000 3000 2000 400 kwast FF0000 pen leeg\n"
              "veelhoek 3 4000 1000 6000 1000 4000 3000 kwast 0000FF pen leeg\n"
              "lijnen 3 1000 4000 3000 4000 3000 6000 008000 200\n"
              "einde\n");
}

TEST(RapportCanvas, AnUnfinishedDocumentWritesNoFile) {
    const test::TMapVoorTest tijdelijk("tolvane_report_half");
    const std::filesystem::path pdf = tijdelijk / "half.pdf";
    {
        auto canvas = TCairoCanvas::Pdf(pdf.string(), A4Breedte, A4Hoogte, "test");
        canvas->BeginDocument("half");
        canvas->TextOut(1000, 1000, "eerste pagina");
        canvas->NieuwePagina();
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
    auto canvas = TCairoCanvas::Pdf(pdf.string(), A4Breedte, A4Hoogte, "test");
    canvas->BeginDocument("heel");
    canvas->TextOut(1000, 1000, "eerste pagina");
    canvas->EindDocument();
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

// A plan's name of megabytes in the title and in a drawn text: the PDF stays the size of one
// page of text, its title a few words cut on a character's boundary, and the recording the same.
TEST(RapportCanvas, TitleAndTextsOfAnyLengthAreBounded) {
    std::string naam;
    while (naam.size() < 4'000'000) naam += "Maatschap Van den Hoogenband-Oosterwijk \xC3\xA9 ";
    const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "tolvane_test_report_lang.pdf";
    {
        auto canvas = TCairoCanvas::Pdf(pdf.string(), A4Breedte, A4Hoogte, "test");
        canvas->BeginDocument("Rapport " + naam);
        canvas->TextOut(1000, 1000, naam);
        canvas->EindDocument();
    }
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_LT(std::filesystem::file_size(pdf), 60'000U);
    std::filesystem::remove(pdf);

    const std::string titel = DocumentTitel("Rapport " + naam);
    EXPECT_LE(titel.size(), kMaxDocumentTitel);
    EXPECT_TRUE(titel.starts_with("Rapport Maatschap Van den Hoogenband-Oosterwijk"));
    EXPECT_TRUE(titel.ends_with(".."));
    // No half character before the dots.
    EXPECT_NE(static_cast<unsigned char>(titel[titel.size() - 3]), 0xC3);
    EXPECT_EQ(DocumentTitel("Rapport Zandhoeve"), "Rapport Zandhoeve");
    TOpnameCanvas opname;
    opname.BeginDocument("Rapport " + naam);
    opname.TextOut(1000, 1000, naam);
    opname.EindDocument();
    EXPECT_LT(opname.Opname().size(), 3 * kMaxTekstOpRegel);
    EXPECT_NE(opname.Opname().find("document \"" + titel + "\"\n"), std::string::npos);
}

// A plan's name from a document in any script: a character no font of the system has is drawn as
// "?", never as a box with its code, and a character from a font with a taller ascent keeps the
// text on the line of the page's own letters beside it.
TEST(RapportCanvas, EenNaamInElkSchriftStaatLeesbaarOpDeRegel) {
    TTekstMaat maat;
    const TLettertype font;
    // A cow (no font here has one) and two letters of a script no font here covers.
    const TLayoutRef layout = maat.Layout(font, "Zandhoeve \xF0\x9F\x90\x84 2025 \xE7\x89\xA7\xE5\xA0\xB4");
    EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout.get()), 0);
    EXPECT_STREQ(pango_layout_get_text(layout.get()), "Zandhoeve ? 2025 ??");
    EXPECT_EQ(maat.Breedte(font, "Zandhoeve \xF0\x9F\x90\x84"), maat.Breedte(font, "Zandhoeve ?"));

    // "Invoerset" and a name with a check mark (from DejaVu Sans, whose ascent is taller than
    // Liberation Sans') at one height: their letters stand on one baseline.
    const std::string naam = "Hoeve \xE2\x9C\x93";
    ASSERT_NE(pango_layout_get_baseline(maat.Layout(font, naam).get()),
              pango_layout_get_baseline(maat.Layout(font, "Invoerset").get()));
    TBeeld beeld;
    constexpr double kDpi = 720;  // half a twip a pixel
    auto canvas = TCairoCanvas::Beeld(beeld, 8000, 600, kDpi);
    canvas->BeginDocument("regel");
    canvas->TextOut(200, 100, "Invoerset");
    canvas->TextOut(3000, 100, naam);
    canvas->EindDocument();
    // The lowest dark row under each text's first letters (neither has a descender there).
    const auto onderkant = [&](int vanTwip, int totTwip) {
        int laagste = -1;
        for (int r = 0; r < beeld.Hoogte; ++r)
            for (int k = vanTwip / 2; k < totTwip / 2 && k < beeld.Breedte; ++k)
                if ((beeld.Pixels[static_cast<std::size_t>(r) * beeld.Breedte + k] & 0xFF) < 128) laagste = r;
        return laagste;
    };
    const int invoerset = onderkant(200, 1000), hoeve = onderkant(3000, 3800);
    ASSERT_GT(invoerset, 0);
    EXPECT_NEAR(hoeve, invoerset, 1);
}

}  // namespace
