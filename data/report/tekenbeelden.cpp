// Draws the report's logos, our own. (The cycle figures are drawn by the report itself.)
//   g++ -std=c++20 -O1 tekenbeelden.cpp $(pkg-config --cflags --libs pangocairo) -o tekenbeelden
//   ./tekenbeelden MAP
// The PNG files in this folder are its output; run it again only to change a picture.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct Kleur {
    double r, g, b;
};
Kleur Rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

const Kleur kGras = Rgb(60, 140, 60), kDonker = Rgb(30, 60, 90);

void Zet(cairo_t* cr, Kleur k) { cairo_set_source_rgb(cr, k.r, k.g, k.b); }

// Draws the text and gives the x of its right end.
double Tekst(cairo_t* cr, double x, double y, const std::string& tekst, const char* font, Kleur k) {
    PangoLayout* l = pango_cairo_create_layout(cr);
    PangoFontDescription* f = pango_font_description_from_string(font);
    pango_layout_set_font_description(l, f);
    pango_layout_set_text(l, tekst.c_str(), -1);
    Zet(cr, k);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, l);
    PangoRectangle inkt{};
    pango_layout_get_pixel_extents(l, &inkt, nullptr);
    pango_font_description_free(f);
    g_object_unref(l);
    return x + inkt.x + inkt.width;
}

bool Bewaar(cairo_surface_t* s, const std::string& map, const char* naam) {
    const std::string pad = map + "/" + naam;
    const bool goed = cairo_surface_write_to_png(s, pad.c_str()) == CAIRO_STATUS_SUCCESS;
    std::printf("%s %s\n", pad.c_str(), goed ? "" : "MISLUKT");
    return goed;
}

// A cycle emblem: three arcs chasing each other, with a name below or beside it.
void Kringteken(cairo_t* cr, double cx, double cy, double r, Kleur a, Kleur b, Kleur c) {
    const Kleur k[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        const double begin = i * 2 * M_PI / 3 - M_PI / 2 + 0.15, eind = begin + 2 * M_PI / 3 - 0.3;
        Zet(cr, k[i]);
        cairo_set_line_width(cr, r * 0.22);
        cairo_arc(cr, cx, cy, r, begin, eind);
        cairo_stroke(cr);
        const double px = cx + r * std::cos(eind), py = cy + r * std::sin(eind);
        const double t = eind + M_PI / 2;
        cairo_move_to(cr, px + r * 0.22 * std::cos(t), py + r * 0.22 * std::sin(t));
        cairo_line_to(cr, px + r * 0.2 * std::cos(eind), py + r * 0.2 * std::sin(eind));
        cairo_line_to(cr, px - r * 0.2 * std::cos(eind), py - r * 0.2 * std::sin(eind));
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

// A logo of at least w x h pixels on white: an emblem on the left and one or two lines of text.
// The picture is made as wide as its texts need, with a margin of white after them, so no
// letter is cut at its right edge.
bool Logo(const std::string& map, const char* naam, int w, int h, const char* regel1, const char* regel2,
          Kleur a, Kleur b, Kleur c, int letter) {
    const std::string f1 = "DejaVu Sans Bold " + std::to_string(letter) + "px";
    const std::string f2 = "DejaVu Sans " + std::to_string(letter * 9 / 20) + "px";
    const double tekstY = *regel2 ? h * 0.5 - letter * 0.85 : h * 0.5 - letter * 0.6;
    auto teken = [&](cairo_t* cr) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        Kringteken(cr, h * 0.5, h * 0.5, h * 0.32, a, b, c);
        double eind = Tekst(cr, h * 0.98, tekstY, regel1, f1.c_str(), kDonker);
        if (*regel2) eind = std::max(eind, Tekst(cr, h * 0.98, tekstY + letter * 1.25, regel2, f2.c_str(), b));
        return eind;
    };
    // Measured on a scratch surface first: the widest text's end with a margin of a tenth of h.
    cairo_surface_t* proef = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* pcr = cairo_create(proef);
    w = std::max(w, static_cast<int>(std::ceil(teken(pcr) + h * 0.1)));
    cairo_destroy(pcr);
    cairo_surface_destroy(proef);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    teken(cr);
    cairo_destroy(cr);
    const bool goed = Bewaar(s, map, naam);
    cairo_surface_destroy(s);
    return goed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Gebruik: tekenbeelden MAP\n");
        return 2;
    }
    const std::string map = argv[1];
    const Kleur blauw = Rgb(40, 90, 160), groen = kGras, oker = Rgb(200, 150, 40), bruin = Rgb(130, 90, 50);
    bool goed = true;
    // Sizes in pixels fit the scales at which the cover stretches each picture.
    goed &= Logo(map, "ImgVUM.png", 900, 300, "Ombrisk", "nutriëntenkringlopen", groen, blauw, oker, 120);
    goed &= Logo(map, "ImgVosk.png", 300, 90, "ZUZ melkvee", "bedrijfsspecifieke excretie", groen, blauw, oker, 30);
    goed &= Logo(map, "ImgJv.png", 320, 96, "ZUZ jongvee", "bedrijfsspecifieke excretie", oker, groen, blauw, 30);
    goed &= Logo(map, "ImgPelmik.png", 300, 110, "Jongvee", "samenwerkingsproject", bruin, groen, oker, 34);
    goed &= Logo(map, "ImgEU.png", 250, 80, "Fonds", "plattelandsontwikkeling", blauw, oker, groen, 26);
    goed &= Logo(map, "ImgVeen.png", 170, 40, "Veenweiden", "", bruin, groen, blauw, 16);
    goed &= Logo(map, "ImgQF.png", 170, 52, "Marvic", "navigator", blauw, groen, oker, 20);
    // The libraries' own: the maker's logo (top right on a library's cover) and the dairy
    // sector's (top left on Drelmo's).
    goed &= Logo(map, "ImgKeb.png", 856, 196, "Tolvane", "rekenkern voor kringloop en excretie", blauw, groen, oker, 80);
    goed &= Logo(map, "ImgZuivel.png", 300, 100, "Zuivelsector", "duurzame melkveehouderij", blauw, groen, oker, 30);
    return goed ? 0 : 1;
}
