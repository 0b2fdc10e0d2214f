// Draws the report's pictures, our own: the logos of the cover and the two cycle figures with
// their flow boxes at the pixel places where the report writes the calculated flows.
//   g++ -std=c++20 -O1 tekenbeelden.cpp $(pkg-config --cflags --libs pangocairo) -o tekenbeelden
//   ./tekenbeelden MAP
// The PNG files in this folder are its output; run it again only to change a picture.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct Kleur {
    double r, g, b;
};
Kleur Rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

const Kleur kAanvoer = Rgb(0, 255, 255), kVerlies = Rgb(255, 69, 0), kAfvoer = Rgb(238, 122, 233),
            kIntern = Rgb(0, 128, 128), kSter = Rgb(192, 220, 192), kAchter = Rgb(240, 240, 240),
            kLijn = Rgb(70, 70, 70), kGras = Rgb(60, 140, 60), kDonker = Rgb(30, 60, 90);

void Zet(cairo_t* cr, Kleur k) { cairo_set_source_rgb(cr, k.r, k.g, k.b); }

void Tekst(cairo_t* cr, double x, double y, const std::string& tekst, const char* font, Kleur k,
           bool midden = false) {
    PangoLayout* l = pango_cairo_create_layout(cr);
    PangoFontDescription* f = pango_font_description_from_string(font);
    pango_layout_set_font_description(l, f);
    pango_layout_set_text(l, tekst.c_str(), -1);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(l, &w, &h);
    Zet(cr, k);
    cairo_move_to(cr, midden ? x - w / 2.0 : x, y);
    pango_cairo_show_layout(cr, l);
    pango_font_description_free(f);
    g_object_unref(l);
}

void Rond(cairo_t* cr, double x1, double y1, double x2, double y2, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x2 - r, y1 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x2 - r, y2 - r, r, 0, M_PI / 2);
    cairo_arc(cr, x1 + r, y2 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x1 + r, y1 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Vak(cairo_t* cr, double x1, double y1, double x2, double y2, Kleur vul, Kleur rand, double r = 6) {
    Rond(cr, x1, y1, x2, y2, r);
    Zet(cr, vul);
    cairo_fill_preserve(cr);
    Zet(cr, rand);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

Kleur Licht(Kleur k) { return {0.65 + 0.35 * k.r, 0.65 + 0.35 * k.g, 0.65 + 0.35 * k.b}; }

// A polyline with an arrowhead at its last point.
void Pijl(cairo_t* cr, std::initializer_list<std::pair<double, double>> punten) {
    Zet(cr, kLijn);
    cairo_set_line_width(cr, 2);
    auto it = punten.begin();
    cairo_move_to(cr, it->first, it->second);
    double px = it->first, py = it->second, lx = px, ly = py;
    for (++it; it != punten.end(); ++it) {
        cairo_line_to(cr, it->first, it->second);
        px = lx;
        py = ly;
        lx = it->first;
        ly = it->second;
    }
    cairo_stroke(cr);
    const double hoek = std::atan2(ly - py, lx - px);
    cairo_move_to(cr, lx, ly);
    cairo_line_to(cr, lx - 10 * std::cos(hoek - 0.4), ly - 10 * std::sin(hoek - 0.4));
    cairo_line_to(cr, lx - 10 * std::cos(hoek + 0.4), ly - 10 * std::sin(hoek + 0.4));
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The box a value is written into: the report centres the value 5 pixels left of x, its top at
// y - 1, on a background of the flow's colour.
void WaardeVak(cairo_t* cr, double x, double y, Kleur k, double breedte = 56) {
    const double m = x - 5;
    Vak(cr, m - breedte / 2, y - 3, m + breedte / 2, y + 16, k, kLijn, 4);
}

void Compartiment(cairo_t* cr, double x1, double y1, double x2, double y2, const char* naam) {
    Vak(cr, x1, y1, x2, y2, Rgb(255, 255, 255), kDonker, 8);
    Tekst(cr, (x1 + x2) / 2, y1 + 6, naam, "DejaVu Sans Bold 11px", kDonker, true);
}

void Eindvak(cairo_t* cr, double x1, double y1, double x2, double y2, Kleur k, const char* regel1,
             const char* regel2) {
    Vak(cr, x1, y1, x2, y2, Licht(k), kLijn, 6);
    Tekst(cr, x1 + 6, y1 + 4, regel1, "DejaVu Sans 10px", kLijn);
    if (*regel2) Tekst(cr, x1 + 6, y1 + 16, regel2, "DejaVu Sans 10px", kLijn);
}

bool Bewaar(cairo_surface_t* s, const std::string& map, const char* naam) {
    const std::string pad = map + "/" + naam;
    const bool goed = cairo_surface_write_to_png(s, pad.c_str()) == CAIRO_STATUS_SUCCESS;
    std::printf("%s %s\n", pad.c_str(), goed ? "" : "MISLUKT");
    return goed;
}

// The nutrient cycle: four compartments, inputs on the left, products and manure leaving on
// the right, losses below. `stikstof` adds the gaseous losses, which only nitrogen has; the
// phosphate figure has its boxes where the report writes its values (a few pixels higher).
bool Figuur(const std::string& map, const char* naam, bool stikstof) {
    const int W = 840, H = 470;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(s);
    Zet(cr, kAchter);
    cairo_paint(cr);
    Tekst(cr, 14, 12, stikstof ? "Kringloop stikstof (kg N)" : "Kringloop fosfaat (kg P2O5)",
          "DejaVu Sans Bold 15px", kDonker);
    // Legend.
    struct {
        Kleur k;
        const char* t;
    } legenda[] = {{kAanvoer, "aanvoer"}, {kIntern, "interne stroom"}, {kAfvoer, "afvoer"}, {kVerlies, "verlies"}};
    double lx = 420;
    for (const auto& l : legenda) {
        Vak(cr, lx, 16, lx + 14, 30, l.k, kLijn, 3);
        Tekst(cr, lx + 19, 16, l.t, "DejaVu Sans 10px", kLijn);
        lx += l.t[0] == 'i' ? 118 : 82;
    }

    // Arrows first, boxes on top.
    Pijl(cr, {{205, 100}, {390, 100}});              // input to the herd
    Pijl(cr, {{205, 210}, {225, 210}});              // input to the crops
    Pijl(cr, {{205, 330}, {360, 330}});              // input to the soil
    Pijl(cr, {{285, 143}, {390, 143}});              // crops to herd
    Pijl(cr, {{490, 143}, {635, 143}, {635, 250}});  // herd to manure
    Pijl(cr, {{490, 100}, {695, 100}});              // herd products leave
    Pijl(cr, {{670, 295}, {700, 295}});              // manure leaves
    Pijl(cr, {{600, 305}, {530, 305}});              // manure to soil
    Pijl(cr, {{360, 305}, {255, 305}, {255, 265}});  // soil to crops
    Pijl(cr, {{285, 230}, {420, 230}, {420, 280}});  // crops to soil: feed losses
    Pijl(cr, {{500, 190}, {500, 280}});              // herd to soil: bedding
    Pijl(cr, {{380, 345}, {380, 380}});              // soil losses
    if (stikstof) {
        Pijl(cr, {{500, 345}, {500, 372}});
        Pijl(cr, {{635, 345}, {635, 372}});
    }

    Compartiment(cr, 225, 125, 285, 265, "Gewas");
    Compartiment(cr, 390, 75, 490, 190, "Vee");
    Compartiment(cr, 600, 250, 670, 345, "Mest");
    Compartiment(cr, 360, 280, 530, 345, "Bodem");

    Eindvak(cr, 70, 58, 205, 125, kAanvoer, "Aanvoer voer, vee", "");
    Eindvak(cr, 70, 165, 205, 232, kAanvoer, "Aanvoer gewas,", "binding");
    Eindvak(cr, 70, 280, 205, 345, kAanvoer, "Aanvoer mest,", "depositie");
    Eindvak(cr, 695, 62, 835, 160, kAfvoer, "Afvoer melk, vee", "");
    Eindvak(cr, 700, 245, 835, 312, kAfvoer, "Afvoer mest", "");
    Eindvak(cr, 300, 380, 420, 448, kVerlies, "Verlies bodem", "");
    if (stikstof) {
        Eindvak(cr, 460, 372, 730, 448, kVerlies, "Gasvormige verliezen", "");
        Tekst(cr, 526, 406, "NOx", "DejaVu Sans 10px", kLijn, true);
        Tekst(cr, 598, 398, "N2O", "DejaVu Sans 10px", kLijn, true);
        Tekst(cr, 678, 390, "NH3", "DejaVu Sans 10px", kLijn, true);
    }

    // The feed losses and the bedding share one band, marked by the footnote's star.
    Vak(cr, 370, 216, 538, 244, kSter, kLijn, 5);
    const int dy = stikstof ? 0 : 1;  // the phosphate figure's inputs sit a little higher
    WaardeVak(cr, 150, stikstof ? 102 : 98, kAanvoer);
    WaardeVak(cr, 150, stikstof ? 204 : 202, kAanvoer);
    WaardeVak(cr, 150, 320, kAanvoer);
    WaardeVak(cr, 358, stikstof ? 424 : 422, kVerlies);
    if (stikstof) {
        WaardeVak(cr, 531, 424, kVerlies);
        WaardeVak(cr, 603, 416, kVerlies);
        WaardeVak(cr, 683, 408, kVerlies);
    }
    (void)dy;
    WaardeVak(cr, 734, 136, kAfvoer);
    WaardeVak(cr, 734, 288, kAfvoer);
    WaardeVak(cr, 326, 136, kIntern);
    WaardeVak(cr, 566, 136, kIntern);
    WaardeVak(cr, 574, 296, kIntern);
    WaardeVak(cr, 318, 304, kIntern);
    WaardeVak(cr, 506, 224, kIntern, 44);
    WaardeVak(cr, 414, 224, kIntern, 44);

    cairo_destroy(cr);
    const bool goed = Bewaar(s, map, naam);
    cairo_surface_destroy(s);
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

// A logo of w x h pixels on white: an emblem on the left and one or two lines of text.
bool Logo(const std::string& map, const char* naam, int w, int h, const char* regel1, const char* regel2,
          Kleur a, Kleur b, Kleur c, int letter) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const double r = h * 0.32;
    Kringteken(cr, h * 0.5, h * 0.5, r, a, b, c);
    const std::string f1 = "DejaVu Sans Bold " + std::to_string(letter) + "px";
    const std::string f2 = "DejaVu Sans " + std::to_string(letter * 9 / 20) + "px";
    const double tekstY = *regel2 ? h * 0.5 - letter * 0.85 : h * 0.5 - letter * 0.6;
    Tekst(cr, h * 0.98, tekstY, regel1, f1.c_str(), kDonker);
    if (*regel2) Tekst(cr, h * 0.98, tekstY + letter * 1.25, regel2, f2.c_str(), b);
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
    goed &= Figuur(map, "FigKring1.png", true);
    goed &= Figuur(map, "FigKring2.png", false);
    return goed ? 0 : 1;
}
