// The chart renderer. Laid out in design pixels: title on top, legend at the right, the left
// axis' labels in a 30-pixel strip, the bottom axis' labels and title underneath; the plot
// fills the rest. Every coordinate is then mapped into the target rectangle in twips.

#include "report/chart.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/numbers.h"

namespace tolvane {

namespace {

constexpr TKleur kRaster = 0xD8D8D8, kAs = clZwart;
constexpr int kLabelGrootte = 8;  // points, axis labels and legend

class TTekenaar {
public:
    TTekenaar(TCanvas& c, const TGrafiek& g, int x1, int y1, int x2, int y2)
        : c_(c), g_(g), x0_(x1), y0_(y1),
          sx_(g.Breedte > 0 ? static_cast<double>(x2 - x1) / g.Breedte : 0),
          sy_(g.Hoogte > 0 ? static_cast<double>(y2 - y1) / g.Hoogte : 0) {}

    void Teken() {
        if (sx_ <= 0 || sy_ <= 0) return;
        const TLettertype font = c_.Font;
        const TPen pen = c_.Pen;
        const TKwast kwast = c_.Brush;
        Indeling();
        Raster();
        for (const TGrafiekReeks& r : g_.Reeksen)
            if (r.Soort == TReeksSoort::Staaf) Staven(r);
        for (const TGrafiekReeks& r : g_.Reeksen)
            if (r.Soort == TReeksSoort::Lijn) Lijnen(r);
        Assen();
        Titels();
        Legenda();
        c_.Font = font;
        c_.Pen = pen;
        c_.Brush = kwast;
    }

private:
    // --- mapping from design pixels
    int X(double px) const { return x0_ + static_cast<int>(std::lround(px * sx_)); }
    int Y(double px) const { return y0_ + static_cast<int>(std::lround(px * sy_)); }
    double PxX(double waarde) const {
        const TGrafiekAs& a = g_.Onder;
        return a.Max > a.Min ? l_ + (waarde - a.Min) / (a.Max - a.Min) * (r_ - l_) : l_;
    }
    double PxY(double waarde) const {
        const TGrafiekAs& a = g_.Links;
        return a.Max > a.Min ? b_ - (waarde - a.Min) / (a.Max - a.Min) * (b_ - t_) : b_;
    }

    // A font of `punten` as it shows at the chart's design size, scaled with the width.
    void Font(int punten, bool vet = false) {
        c_.Font.Naam = "Arial";
        c_.Font.Grootte = std::max(1, static_cast<int>(std::lround(punten * sx_ / 15.0)));
        c_.Font.Vet = vet;
        c_.Font.Cursief = false;
        c_.Font.Onderstreept = false;
        c_.Font.Kleur = clZwart;
    }
    double TekstBreedte(std::string_view t) { return sx_ > 0 ? c_.TextWidth(t) / sx_ : 0; }
    // Height in design pixels of a line of text of `punten`.
    static double RegelHoogte(int punten) { return punten * 96.0 / 72.0 * 1.25; }
    void Tekst(double px, double py, std::string_view t) {
        c_.Brush.Stijl = TStijl::Leeg;
        c_.TextOut(X(px), Y(py), t);
    }
    void Pen(TKleur kleur, double dikte) {
        c_.Pen.Kleur = kleur;
        c_.Pen.Stijl = TStijl::Vol;
        c_.Pen.Breedte = dikte > 0 ? std::max(1, static_cast<int>(std::lround(dikte * sx_))) : 0;
    }

    void Indeling() {
        Font(kLabelGrootte);
        legenda_.clear();
        double tekst = 0;
        for (const TGrafiekReeks& r : g_.Reeksen)
            if (r.InLegenda) {
                legenda_.push_back(&r);
                tekst = std::max(tekst, TekstBreedte(r.Titel));
            }
        legendaBreedte_ = legenda_.empty() ? 0 : 25 + 6 + tekst + 8;
        const double titel = g_.Titel.empty() ? 0 : RegelHoogte(g_.TitelGrootte);
        const double onderTitel = g_.Onder.Titel.empty() ? 0 : RegelHoogte(g_.Onder.TitelGrootte);
        l_ = 4 + 30 + 4;
        r_ = g_.Breedte - 4 - (legendaBreedte_ > 0 ? legendaBreedte_ + 8 : 0);
        t_ = 4 + titel + 6;
        b_ = g_.Hoogte - 4 - onderTitel - RegelHoogte(kLabelGrootte) - 4;
        if (r_ < l_ + 1) r_ = l_ + 1;
        if (b_ < t_ + 1) b_ = t_ + 1;
    }

    // The values of an axis' labels: the multiples of its step within its range.
    static std::vector<double> Stappen(const TGrafiekAs& a) {
        std::vector<double> uit;
        if (!(a.Stap > 0) || !(a.Max >= a.Min) || !std::isfinite(a.Min) || !std::isfinite(a.Max)) return uit;
        const double eps = a.Stap * 1e-9, eerste = std::ceil((a.Min - eps) / a.Stap);
        // Bounded, so an axis of a tiny step over a wide range still ends.
        for (int i = 0; i < 200; ++i) {
            const double v = (eerste + i) * a.Stap;
            if (v > a.Max + eps) break;
            uit.push_back(std::fabs(v) < eps ? 0 : v);
        }
        return uit;
    }

    // Points with labels on a bar series put their labels under the bottom axis in place of
    // the values, as the frames show the dates of their bars.
    const TGrafiekReeks* LabelReeks() const {
        for (const TGrafiekReeks& r : g_.Reeksen)
            if (r.Soort == TReeksSoort::Staaf)
                for (const TGrafiekPunt& p : r.Punten)
                    if (!p.Label.empty()) return &r;
        return nullptr;
    }

    void Raster() {
        Pen(kRaster, 0);
        for (double v : Stappen(g_.Links)) c_.Lijn(X(l_), Y(PxY(v)), X(r_), Y(PxY(v)));
        for (double v : Stappen(g_.Onder)) c_.Lijn(X(PxX(v)), Y(t_), X(PxX(v)), Y(b_));
    }

    void Staven(const TGrafiekReeks& r) {
        if (r.Punten.empty()) return;
        const double vak = (r_ - l_) / static_cast<double>(r.Punten.size());
        const double half = std::max(vak * r.StaafProcent / 100.0, 1.0) / 2;
        c_.Brush.Kleur = r.Kleur;
        c_.Brush.Stijl = TStijl::Vol;
        c_.Pen.Stijl = TStijl::Leeg;
        const double basis = std::clamp(PxY(std::max(g_.Links.Min, std::min(0.0, g_.Links.Max))), t_, b_);
        for (const TGrafiekPunt& p : r.Punten) {
            const double x = PxX(p.X);
            if (!std::isfinite(x) || !std::isfinite(p.Y) || x < l_ || x > r_) continue;
            const double y = std::clamp(PxY(p.Y), t_, b_);
            const double lx = std::max(x - half, l_), rx = std::min(x + half, r_);
            c_.Rectangle(X(lx), Y(std::min(y, basis)), std::max(X(rx), X(lx) + 1), std::max(Y(std::max(y, basis)), Y(std::min(y, basis)) + 1));
        }
        c_.Brush.Stijl = TStijl::Leeg;
        c_.Pen.Stijl = TStijl::Vol;
    }

    // The segment cut to the plot (Liang-Barsky); false when nothing of it lies inside.
    bool Knip(double& ax, double& ay, double& bx, double& by) const {
        double t0 = 0, t1 = 1;
        const double dx = bx - ax, dy = by - ay;
        const double p[] = {-dx, dx, -dy, dy}, q[] = {ax - l_, r_ - ax, ay - t_, b_ - ay};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0) {
                if (q[i] < 0) return false;
                continue;
            }
            const double t = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            if (t0 > t1) return false;
        }
        const double x = ax, y = ay;
        ax = x + t0 * dx;
        ay = y + t0 * dy;
        bx = x + t1 * dx;
        by = y + t1 * dy;
        return true;
    }

    void Lijnen(const TGrafiekReeks& r) {
        Pen(r.Kleur, r.Dikte);
        for (std::size_t i = 1; i < r.Punten.size(); ++i) {
            double ax = PxX(r.Punten[i - 1].X), ay = PxY(r.Punten[i - 1].Y), bx = PxX(r.Punten[i].X),
                   by = PxY(r.Punten[i].Y);
            if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) continue;
            if (Knip(ax, ay, bx, by)) c_.Lijn(X(ax), Y(ay), X(bx), Y(by));
        }
    }

    void Assen() {
        Pen(kAs, 0);
        c_.Lijn(X(l_), Y(t_), X(l_), Y(b_));
        c_.Lijn(X(l_), Y(b_), X(r_), Y(b_));
        Font(kLabelGrootte);
        const double hoogte = RegelHoogte(kLabelGrootte), letter = kLabelGrootte * 96.0 / 72.0;
        // Labels that would stand over one another are thinned evenly: every k-th of them, counted
        // from the top one down, so the highest stays.
        std::vector<std::pair<double, std::string>> links;
        for (double v : Stappen(g_.Links)) links.emplace_back(PxY(v), FormatFloat(g_.Links.Formaat, v));
        const std::size_t n = links.size();
        const std::size_t elkeL = Elke(n, [&](std::size_t a, std::size_t b) {
            return links[n - 1 - b].first - links[n - 1 - a].first >= letter;
        });
        for (std::size_t i = n == 0 ? 0 : (n - 1) % elkeL; i < n; i += elkeL) {
            const auto& [y, t] = links[i];
            Tekst(l_ - 4 - TekstBreedte(t), y - hoogte / 2.5, t);
            c_.Lijn(X(l_ - 3), Y(y), X(l_), Y(y));
        }
        std::vector<std::pair<double, std::string>> onder;
        if (const TGrafiekReeks* r = LabelReeks()) {
            for (const TGrafiekPunt& p : r->Punten)
                if (!p.Label.empty()) onder.emplace_back(PxX(p.X), p.Label);
        } else {
            for (double v : Stappen(g_.Onder)) onder.emplace_back(PxX(v), FormatFloat(g_.Onder.Formaat, v));
        }
        std::erase_if(onder, [&](const auto& l) { return l.first < l_ - 0.5 || l.first > r_ + 0.5; });
        // Each centred under its tick, but never under the left axis' labels, whose lowest reaches
        // below the axis: a label at the axis starts just right of them.
        std::vector<double> breedte, vanaf;
        for (const auto& l : onder) {
            breedte.push_back(TekstBreedte(l.second));
            vanaf.push_back(std::max(l.first - breedte.back() / 2, l_ - 2));
        }
        const std::size_t elkeO = Elke(onder.size(), [&](std::size_t a, std::size_t b) {
            return vanaf[b] >= vanaf[a] + breedte[a] + 2;
        });
        for (std::size_t i = 0; i < onder.size(); i += elkeO) {
            const double x = onder[i].first;
            Tekst(vanaf[i], b_ + 3, onder[i].second);
            c_.Lijn(X(x), Y(b_), X(x), Y(b_ + 3));
        }
    }

    // The smallest k for which every k-th of n labels stands clear of the one before it
    // (`vrij(a, b)`: label b, after a, does).
    template <class F>
    static std::size_t Elke(std::size_t n, F vrij) {
        for (std::size_t k = 1; k < n; ++k) {
            bool goed = true;
            for (std::size_t i = k; i < n && goed; i += k) goed = vrij(i - k, i);
            if (goed) return k;
        }
        return std::max<std::size_t>(n, 1);
    }

    void Titels() {
        if (!g_.Titel.empty()) {
            Font(g_.TitelGrootte);
            Tekst((g_.Breedte - TekstBreedte(g_.Titel)) / 2, 4, g_.Titel);
        }
        if (!g_.Onder.Titel.empty()) {
            Font(g_.Onder.TitelGrootte);
            Tekst((l_ + r_ - TekstBreedte(g_.Onder.Titel)) / 2, b_ + 3 + RegelHoogte(kLabelGrootte), g_.Onder.Titel);
        }
    }

    void Legenda() {
        if (legenda_.empty()) return;
        Font(kLabelGrootte);
        const double hoogte = RegelHoogte(kLabelGrootte);
        const double links = g_.Breedte - 4 - legendaBreedte_, boven = 10;
        c_.Brush.Kleur = clWit;
        c_.Brush.Stijl = TStijl::Vol;
        Pen(kAs, 0);
        c_.Rectangle(X(links), Y(boven), X(links + legendaBreedte_), Y(boven + 4 + hoogte * static_cast<double>(legenda_.size())));
        for (std::size_t i = 0; i < legenda_.size(); ++i) {
            const TGrafiekReeks& r = *legenda_[i];
            const double y = boven + 2 + hoogte * static_cast<double>(i), midden = y + hoogte / 2;
            if (r.Soort == TReeksSoort::Staaf) {
                c_.Brush.Kleur = r.Kleur;
                c_.Brush.Stijl = TStijl::Vol;
                Pen(kAs, 0);
                c_.Rectangle(X(links + 4), Y(midden - 3), X(links + 4 + 25), Y(midden + 3));
            } else {
                Pen(r.Kleur, r.Dikte);
                c_.Lijn(X(links + 4), Y(midden), X(links + 4 + 25), Y(midden));
            }
            Tekst(links + 4 + 25 + 4, y + 1, r.Titel);
        }
    }

    TCanvas& c_;
    const TGrafiek& g_;
    int x0_, y0_;
    double sx_, sy_;
    double l_ = 0, r_ = 0, t_ = 0, b_ = 0;
    double legendaBreedte_ = 0;
    std::vector<const TGrafiekReeks*> legenda_;
};

}  // namespace

void TekenGrafiek(TCanvas& canvas, const TGrafiek& grafiek, int x1, int y1, int x2, int y2) {
    TTekenaar(canvas, grafiek, x1, y1, x2, y2).Teken();
}

}  // namespace tolvane
