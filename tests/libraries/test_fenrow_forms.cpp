// The navigator result forms: the axes' rules, which rows become points, where the lines
// start, which reference lines are drawn, and the charts as pictures through the renderer.

#include <gtest/gtest.h>

#include <memory>

#include "libraries/fenrow/navigator_forms.h"
#include "model/error.h"
#include "report/cairo_canvas.h"

using namespace tolvane;
using namespace tolvane::fenrow;

namespace {

// An actual set and its prognosis of 2025 with stored rows on days 30, 60, ... 330 and the
// result row on day 273; every value inside its chart's fixed range.
struct TPaar {
    std::unique_ptr<TSchermInvoer> Act = std::make_unique<TSchermInvoer>(), Prog = std::make_unique<TSchermInvoer>();
    TPaar() {
        for (TSchermInvoer* s : {Act.get(), Prog.get()}) {
            s->Jaartal = 2025;
            s->NavigatorDoel = {0, 5000, 2000, 60, 20, 1000, 400, 1100, 450, 3000, 2900};
            for (int r = 1; r <= 11; ++r) {
                s->Navigator_Hfd[r] = {30 * r, 4000.0F + 50 * r, 1800, 55, 18, 950, 380, 1000, 420, 3000, 2800};
                s->Navigator_Sub[r] = {30 * r, 150, 3.5, 25, 30, 5, 5, 6, 1500, 20, 1.0, 30, 9000, 100, 40, 30};
            }
            s->NavigatorRes_Hfd = {273, 4600, 1900, 58, 19, 990, 390, 1050, 430, 3000, 2850};
            s->NavigatorRes_Sub = {273, 160, 3.6, 26, 31, 6, 6, 6.5, 1600, 22, 1.05, 28, 9200, 104, 42, 33};
        }
    }
};

const TGrafiekReeks& Reeks(const TGrafiek& g, const std::string& titel) {
    for (const TGrafiekReeks& r : g.Reeksen)
        if (r.Titel == titel) return r;
    throw EFout("geen reeks " + titel);
}

TEST(NavigatorFormulieren, SchaalRegels) {
    struct {
        double Maximum, Max, Stap;
    } const hoofd[] = {{0, 5, 1}, {-3, 5, 1}, {4.9, 5, 1}, {40, 45, 9}, {90, 100, 20}, {5200, 5500, 1100}};
    for (const auto& h : hoofd) {
        TGrafiekAs as;
        SchaalHoofdgrafiek(as, h.Maximum);
        EXPECT_EQ(as.Min, 0) << h.Maximum;
        EXPECT_EQ(as.Max, h.Max) << h.Maximum;
        EXPECT_EQ(as.Stap, h.Stap) << h.Maximum;
    }
    struct {
        double Maximum, Max, Stap;
    } const tel[] = {{128, 140, 50}, {45, 50, 5}, {0, 20, 5}, {1000, 1010, 500}};
    for (const auto& t : tel) {
        TGrafiekAs as;
        SchaalTelgrafiek(as, t.Maximum);
        EXPECT_EQ(as.Min, 0) << t.Maximum;
        EXPECT_EQ(as.Max, t.Max) << t.Maximum;
        EXPECT_EQ(as.Stap, t.Stap) << t.Maximum;
    }
}

// Bars: a stored row without a day is not drawn but counts for the scale; the result row is
// always drawn; a day outside the year gets an empty label instead of failing the form.
TEST(NavigatorFormulieren, HoofdgrafiekStavenEnStreefwaarde) {
    TPaar p;
    p.Prog->Navigator_Hfd[12] = {0, 9000};
    p.Prog->Navigator_Hfd[13] = {366, 100};
    TNavigatorFormulier f(1);
    ASSERT_NO_THROW(f.SchrijfResultaat(*p.Act, *p.Prog));
    const TGrafiek& g = *f.Grafiek(1);
    EXPECT_EQ(g.Titel, "Mestafzet, stikstof (kg)");
    const TGrafiekReeks& staven = Reeks(g, "Jaarprognose");
    EXPECT_EQ(staven.Soort, TReeksSoort::Staaf);
    ASSERT_EQ(staven.Punten.size(), 13u);  // 11 stored, the day 366 and the result row
    EXPECT_EQ(staven.Punten.front().X, 30);
    EXPECT_EQ(staven.Punten.front().Label, "30-01");
    EXPECT_EQ(staven.Punten.back().X, 366);
    EXPECT_EQ(staven.Punten.back().Label, "");
    EXPECT_EQ(g.Links.Max, 10000);  // the 9000 of the row without a day: 9180 rounded up
    const TGrafiekReeks& doel = Reeks(g, "Streefwaarde");
    EXPECT_EQ(doel.Punten, (std::vector<TGrafiekPunt>{{0, 5000, ""}, {365, 5000, ""}}));
    EXPECT_EQ(g.Onder.Max, 365);
    EXPECT_EQ(g.Onder.Stap, 30);

    // The greenhouse form: methane bars beside the totals, the target of the totals only.
    TNavigatorFormulier f3(3);
    f3.SchrijfResultaat(*p.Act, *p.Prog);
    const TGrafiek& g3 = *f3.Grafiek(2);
    EXPECT_EQ(Reeks(g3, "ww: methaan").StaafProcent, 4);
    EXPECT_EQ(Reeks(g3, "Streefwaarde").Punten.front().Y, 1100);
    EXPECT_EQ(g3.Reeksen.size(), 3u);
    EXPECT_EQ(f3.Grafiek(14)->Titel, "Afvoer melkkoeien (%)");
    EXPECT_EQ(f3.Grafiek(21), nullptr);
}

// Sub lines: from day 0 at the first row's value (the result row's when that is 0) or at 0;
// the reference line only where the form draws one; count charts follow their values.
TEST(NavigatorFormulieren, SubgrafiekLijnen) {
    TPaar p;
    p.Act->Navigator_Sub[1].Rantsoen_RE = 0;
    TNavigatorFormulier f1(1), f2(2), f4(4);
    f1.SchrijfResultaat(*p.Act, *p.Prog);
    f2.SchrijfResultaat(*p.Act, *p.Prog);
    f4.SchrijfResultaat(*p.Act, *p.Prog);
    const TGrafiekReeks& re = Reeks(*f1.Grafiek(11), "Actueel");
    EXPECT_EQ(re.Punten.front().X, 0);
    EXPECT_EQ(re.Punten.front().Y, 160);
    EXPECT_EQ(re.Punten.size(), 13u);
    EXPECT_EQ(Reeks(*f1.Grafiek(11), "Streefw").Punten.front().Y, 155);
    EXPECT_EQ(f1.Grafiek(11)->Onder.Stap, 60);
    // Grazing hours start at 0 whatever the first row holds.
    EXPECT_EQ(Reeks(*f2.Grafiek(13), "Actueel").Punten.front().Y, 0);
    // Milk per cow has no reference; the cow count's axis follows the counts (104 -> 110).
    EXPECT_TRUE(Reeks(*f4.Grafiek(13), "Streefw").Punten.empty());
    EXPECT_FALSE(Reeks(*f4.Grafiek(13), "Streefw").InLegenda);
    EXPECT_EQ(f4.Grafiek(21)->Links.Max, 110);
    EXPECT_EQ(f4.Grafiek(21)->Links.Min, 0);
    EXPECT_EQ(f2.Grafiek(14)->Links.Max, 110);
    EXPECT_EQ(f1.Grafiek(14), nullptr);
}

// Every chart of the four forms drawn by the renderer shows its series inside the plot: the
// bars (blue) on the main charts, the actual line (green) on the sub charts.
TEST(NavigatorFormulieren, GrafiekenAlsBeeld) {
    TPaar p;
    for (int frame = 1; frame <= 4; ++frame) {
        TNavigatorFormulier f(frame);
        f.SchrijfResultaat(*p.Act, *p.Prog);
        for (int tag : FormulierTags(frame)) {
            SCOPED_TRACE(std::to_string(frame) + "/" + std::to_string(tag));
            const TGrafiek& g = *f.Grafiek(tag);
            TBeeld beeld;
            {
                auto canvas = TCairoCanvas::Beeld(beeld, g.Breedte * 15, g.Hoogte * 15, 96);
                canvas->BeginDocument("grafiek");
                TekenGrafiek(*canvas, g, 0, 0, g.Breedte * 15, g.Hoogte * 15);
                canvas->EindDocument();
            }
            ASSERT_EQ(beeld.Breedte, g.Breedte);
            const bool hoofd = tag <= 2;
            // Right of the left axis' labels and left of the legend, which shows the same
            // colours; title and labels are black.
            int gekleurd = 0;
            for (int y = 0; y < beeld.Hoogte; ++y)
                for (int x = beeld.Breedte / 10; x < beeld.Breedte * 7 / 10; ++x) {
                    const std::uint32_t px = beeld.Pixels[static_cast<std::size_t>(y) * beeld.Breedte + x];
                    const int r = (px >> 16) & 0xFF, gr = (px >> 8) & 0xFF, b = px & 0xFF;
                    if (hoofd ? (b > 200 && r < 80 && gr < 80) : (gr > 90 && gr < 170 && r < 80 && b < 80)) ++gekleurd;
                }
            EXPECT_GT(gekleurd, 20);
        }
    }
}

}  // namespace
