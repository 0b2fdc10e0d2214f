// The two nutrient-cycle figures, drawn on the canvas: four compartments, inputs on the left,
// products and manure leaving on the right, losses below, and the calculated flows in boxes at
// their pixel places. Drawn as shapes and texts, not as a picture, so a PDF carries a few
// hundred bytes of drawing instead of a compressed bitmap, and the figure is sharp at any
// resolution.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/calc_output.h"
#include "model/numbers.h"
#include "report/pictures.h"

namespace tolvane {

namespace {

constexpr TKleur Rgb(int r, int g, int b) { return static_cast<TKleur>(r | (g << 8) | (b << 16)); }

// The flows' colours; the values are written on them.
constexpr TKleur kAanvoer = 0xFFFF00, kVerlies = 0x0045FF, kAfvoer = 0xE97AEE, kIntern = 0x808000,
                 kSter = 0xC0DCC0, kKnopVlak = 0xF0F0F0;
constexpr TKleur kLijn = Rgb(70, 70, 70), kDonker = Rgb(30, 60, 90);

// A box's fill for an end box: the flow's colour, lightened.
TKleur Licht(TKleur k) {
    auto licht = [](int c) { return static_cast<int>(Round(165.75L + 0.35L * c)); };
    return Rgb(licht(KleurRood(k)), licht(KleurGroen(k)), licht(KleurBlauw(k)));
}

using ars2 = decltype(TRekenUitvoer::KringMinerAanVee);
using U = TRekenUitvoer;

// A value of a figure: its place in pixels (centred 5 pixels left of x, its top at y - 1), the
// flow's colour, the output field and the width of its box.
struct TFiguurWaarde {
    int X, Y;
    TKleur Kleur;
    ars2 TRekenUitvoer::*Veld;
    int Vak = 56;
};

const TFiguurWaarde kFiguur1[] = {
    {150, 102, kAanvoer, &U::KringMinerAanVee}, {150, 204, kAanvoer, &U::KringMinerAanGew},
    {150, 320, kAanvoer, &U::KringMinerAanBod}, {358, 424, kVerlies, &U::KringMinerAfvBod},
    {531, 424, kVerlies, &U::KringMinerAfvNOV}, {734, 136, kAfvoer, &U::KringMinerAfvVee},
    {734, 288, kAfvoer, &U::KringMinerAfvMst},  {326, 136, kIntern, &U::KringMinerGewVee},
    {566, 136, kIntern, &U::KringMinerVeeMst},  {574, 296, kIntern, &U::KringMinerMstBod},
    {318, 304, kIntern, &U::KringMinerBodGew},  {506, 224, kIntern, &U::KringMinerVeeBod, 44},
    {414, 224, kIntern, &U::KringMinerGewBod, 44}, {603, 416, kVerlies, &U::KringMinerAfvN2O},
    {683, 408, kVerlies, &U::KringMinerAfvNH3},
};
const TFiguurWaarde kFiguur2[] = {
    {150, 98, kAanvoer, &U::KringMinerAanVee},  {150, 202, kAanvoer, &U::KringMinerAanGew},
    {150, 320, kAanvoer, &U::KringMinerAanBod}, {358, 422, kVerlies, &U::KringMinerAfvBod},
    {734, 136, kAfvoer, &U::KringMinerAfvVee},  {734, 288, kAfvoer, &U::KringMinerAfvMst},
    {326, 136, kIntern, &U::KringMinerGewVee},  {566, 136, kIntern, &U::KringMinerVeeMst},
    {574, 296, kIntern, &U::KringMinerMstBod},  {318, 304, kIntern, &U::KringMinerBodGew},
    {506, 224, kIntern, &U::KringMinerVeeBod, 44}, {414, 224, kIntern, &U::KringMinerGewBod, 44},
};

std::span<const TFiguurWaarde> Waarden(int figuur) {
    if (figuur == 1) return kFiguur1;
    return kFiguur2;
}

constexpr const char* kVoetnoot =
    "* Deze post bevat voederverliezen (1e getal)en strooisel (2e getal). Stroosiel is alleen onderdeel van de "
    "stroom Mest naar Bodem.";

// Drawing in the figure's pixels on a canvas in twips: `schaal` twips a pixel from (links, boven).
class TFiguur {
public:
    TFiguur(TCanvas& c, int links, int boven, int schaal) : C(c), FLinks(links), FBoven(boven), FSchaal(schaal) {}

    TCanvas& C;
    int X(double px) const { return FLinks + static_cast<int>(Round(px * FSchaal)); }
    int Y(double px) const { return FBoven + static_cast<int>(Round(px * FSchaal)); }
    int Maat(double px) const { return static_cast<int>(Round(px * FSchaal)); }

    // Tahoma at a size given in points at the figure's own scale of 15 twips a pixel, to whole
    // points at this scale.
    void Font(double punten, bool vet, TKleur kleur) {
        C.Font = TLettertype{};
        C.Font.Naam = "Tahoma";
        C.Font.Grootte = std::max(1, static_cast<int>(Round(punten * FSchaal / 15)));
        C.Font.Vet = vet;
        C.Font.Kleur = kleur;
    }
    void Tekst(double x, double y, std::string_view tekst, double punten, bool vet, TKleur kleur,
               bool midden = false) {
        Font(punten, vet, kleur);
        C.Brush.Stijl = TStijl::Leeg;
        C.TextOut(midden ? X(x) - C.TextWidth(tekst) / 2 : X(x), Y(y), tekst);
    }
    void Vak(double x1, double y1, double x2, double y2, TKleur vul, TKleur rand, double straal) {
        C.Brush = TKwast{vul, TStijl::Vol};
        C.Pen = TPen{rand, TStijl::Vol, Maat(1.5)};
        C.RoundRect(X(x1), Y(y1), X(x2), Y(y2), Maat(straal));
    }
    // A line through the points with an arrowhead at the last one.
    void Pijl(std::initializer_list<std::pair<double, double>> punten) {
        std::vector<TPunt> lijn;
        for (const auto& p : punten) lijn.push_back({X(p.first), Y(p.second)});
        C.Pen = TPen{kLijn, TStijl::Vol, Maat(2)};
        C.Polyline(lijn);
        const auto& eind = *(punten.end() - 1);
        const auto& voor = *(punten.end() - 2);
        const double hoek = std::atan2(eind.second - voor.second, eind.first - voor.first);
        auto punt = [&](double h) { return TPunt{X(eind.first - 10 * std::cos(h)), Y(eind.second - 10 * std::sin(h))}; };
        const TPunt kop[] = {{X(eind.first), Y(eind.second)}, punt(hoek - 0.4), punt(hoek + 0.4)};
        C.Brush = TKwast{kLijn, TStijl::Vol};
        C.Pen.Stijl = TStijl::Leeg;
        C.Polygon(kop);
    }

private:
    int FLinks, FBoven, FSchaal;
};

// Keeps the canvas's font, pen and brush as the page had them.
class TBewaarStijl {
public:
    explicit TBewaarStijl(TCanvas& c) : C(c), F(c.Font), P(c.Pen), B(c.Brush) {}
    ~TBewaarStijl() {
        C.Font = F;
        C.Pen = P;
        C.Brush = B;
    }
    TBewaarStijl(const TBewaarStijl&) = delete;
    TBewaarStijl& operator=(const TBewaarStijl&) = delete;

private:
    TCanvas& C;
    TLettertype F;
    TPen P;
    TKwast B;
};

void Compartiment(TFiguur& f, double x1, double y1, double x2, double y2, const char* naam) {
    f.Vak(x1, y1, x2, y2, clWit, kDonker, 8);
    f.Tekst((x1 + x2) / 2, y1 + 6, naam, 8.25, true, kDonker, true);
}

void Eindvak(TFiguur& f, double x1, double y1, double x2, double y2, TKleur k, const char* regel1,
             const char* regel2 = "") {
    f.Vak(x1, y1, x2, y2, Licht(k), kLijn, 6);
    f.Tekst(x1 + 6, y1 + 4, regel1, 7.5, false, kLijn);
    if (*regel2) f.Tekst(x1 + 6, y1 + 16, regel2, 7.5, false, kLijn);
}

// The drawing under the values: background, title, legend, flows and boxes.
void TekenOndergrond(TFiguur& f, bool stikstof) {
    TCanvas& c = f.C;
    c.Brush = TKwast{kKnopVlak, TStijl::Vol};
    c.Pen.Stijl = TStijl::Leeg;
    c.Rectangle(f.X(0), f.Y(0), f.X(KringFiguurBreedte), f.Y(KringFiguurHoogte));
    f.Tekst(14, 12, stikstof ? "Kringloop stikstof (kg N/ha)" : "Kringloop fosfaat (kg P2O5/ha)", 11.25, true, kDonker);
    const struct {
        TKleur Kleur;
        const char* Tekst;
        int Stap;
    } legenda[] = {{kAanvoer, "aanvoer", 82}, {kIntern, "interne stroom", 118}, {kAfvoer, "afvoer", 82},
                   {kVerlies, "verlies", 82}};
    double lx = 420;
    for (const auto& l : legenda) {
        f.Vak(lx, 16, lx + 14, 30, l.Kleur, kLijn, 3);
        f.Tekst(lx + 19, 16, l.Tekst, 7.5, false, kLijn);
        lx += l.Stap;
    }

    // Arrows first, boxes on top.
    f.Pijl({{205, 100}, {390, 100}});              // input to the herd
    f.Pijl({{205, 210}, {225, 210}});              // input to the crops
    f.Pijl({{205, 330}, {360, 330}});              // input to the soil
    f.Pijl({{285, 143}, {390, 143}});              // crops to herd
    f.Pijl({{490, 143}, {635, 143}, {635, 250}});  // herd to manure
    f.Pijl({{490, 100}, {695, 100}});              // herd products leave
    f.Pijl({{670, 295}, {700, 295}});              // manure leaves
    f.Pijl({{600, 305}, {530, 305}});              // manure to soil
    f.Pijl({{360, 305}, {255, 305}, {255, 265}});  // soil to crops
    f.Pijl({{285, 230}, {420, 230}, {420, 280}});  // crops to soil: feed losses
    f.Pijl({{500, 190}, {500, 280}});              // herd to soil: bedding
    f.Pijl({{380, 345}, {380, 380}});              // soil losses
    if (stikstof) {
        f.Pijl({{500, 345}, {500, 372}});
        f.Pijl({{635, 345}, {635, 372}});
    }

    Compartiment(f, 225, 125, 285, 265, "Gewas");
    Compartiment(f, 390, 75, 490, 190, "Vee");
    Compartiment(f, 600, 250, 670, 345, "Mest");
    Compartiment(f, 360, 280, 530, 345, "Bodem");

    Eindvak(f, 70, 58, 205, 125, kAanvoer, "Aanvoer voer, vee");
    Eindvak(f, 70, 165, 205, 232, kAanvoer, "Aanvoer gewas,", "binding");
    Eindvak(f, 70, 280, 205, 345, kAanvoer, "Aanvoer mest,", "depositie");
    Eindvak(f, 695, 62, 835, 160, kAfvoer, "Afvoer melk, vee");
    Eindvak(f, 700, 245, 835, 312, kAfvoer, "Afvoer mest");
    Eindvak(f, 300, 380, 420, 448, kVerlies, "Verlies bodem");
    if (stikstof) {
        Eindvak(f, 460, 372, 730, 448, kVerlies, "Gasvormige verliezen");
        f.Tekst(526, 406, "NOx", 7.5, false, kLijn, true);
        f.Tekst(598, 398, "N2O", 7.5, false, kLijn, true);
        f.Tekst(678, 390, "NH3", 7.5, false, kLijn, true);
    }
    // The feed losses and the bedding share one band, marked by the footnote's star.
    f.Vak(370, 216, 538, 244, kSter, kLijn, 5);
}

}  // namespace

std::vector<std::string> KringFiguurWaarden(int figuur, const TRekenUitvoer& uitvoer) {
    std::vector<std::string> uit;
    for (const TFiguurWaarde& w : Waarden(figuur)) uit.push_back((uitvoer.*w.Veld)[figuur == 1 ? 1 : 2]);
    return uit;
}

void TekenKringFiguur(TCanvas& canvas, int figuur, std::span<const std::string> waarden, int links, int boven,
                      int schaal) {
    const TBewaarStijl bewaar(canvas);
    TFiguur f(canvas, links, boven, schaal);
    TekenOndergrond(f, figuur == 1);
    const auto plaatsen = Waarden(figuur);
    // The star marks the herd-to-soil value ("feed losses+bedding"), just left of its box; a box
    // grown for a long value moves it further left, so it never lies on the value.
    std::optional<double> sterRand;
    for (std::size_t i = 0; i < plaatsen.size(); ++i) {
        const TFiguurWaarde& w = plaatsen[i];
        const double m = w.X - 5;
        // Centred 5 pixels left of its place, one pixel up, on the flow's colour; its box holds it
        // with 3 pixels on either side, however many characters it has.
        const std::string_view tekst = i < waarden.size() ? std::string_view(waarden[i]) : std::string_view();
        f.Font(9, false, clZwart);
        const int breedte = canvas.TextWidth(tekst);
        const double half = std::max(w.Vak / 2.0, static_cast<double>(breedte) / (2 * schaal) + 3);
        f.Vak(m - half, w.Y - 3, m + half, w.Y + 16, w.Kleur, kLijn, 4);
        canvas.Brush = TKwast{w.Kleur, TStijl::Vol};
        canvas.TextOut(f.X(m) - static_cast<int>(Round(breedte / 2.0)), f.Y(w.Y - 1), tekst);
        if (w.Veld == &U::KringMinerVeeBod && half > w.Vak / 2.0) sterRand = m - half - 1;
    }
    f.Font(8, false, clZwart);
    canvas.Brush = TKwast{kSter, TStijl::Vol};
    const int sterX = sterRand ? std::min(f.X(474), f.X(*sterRand) - canvas.TextWidth("*")) : f.X(474);
    canvas.TextOut(sterX, f.Y(222), "*");
    canvas.Brush = TKwast{kKnopVlak, TStijl::Vol};
    canvas.TextOut(f.X(2), f.Y(KringFiguurHoogte - 18), kVoetnoot);
}

}  // namespace tolvane
