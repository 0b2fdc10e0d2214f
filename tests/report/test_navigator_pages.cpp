// The navigator's charts and its report pages: the chart built from the navigator rows, the
// scale rules of the main and count charts, the renderer's clipping, and pages 2 to 11.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "chart_axis.h"
#include "layout_check.h"
#include "model/error.h"
#include "page_texts.h"
#include "report/navigator_charts.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

TRapportPlan Navigator() {
    TRapportPlan p = TRapportPlan::Zuz();
    p.Invoer->Release = qf_navigator;
    p.Scherm->Jaartal = 2026;
    return p;
}

const TGrafiekReeks& Reeks(const TGrafiek& g, std::string_view titel) {
    for (const TGrafiekReeks& r : g.Reeksen)
        if (r.Titel == titel) return r;
    throw std::runtime_error("geen reeks " + std::string(titel));
}

TEST(NavigatorGrafiek, MainRuleMaxima) {
    struct Geval {
        double m, max, stap;
    };
    for (const Geval& g : {Geval{0, 5, 1}, Geval{-3, 5, 1}, Geval{4.9, 5, 1}, Geval{40, 45, 9}, Geval{87, 90, 18},
                           Geval{90, 100, 20}, Geval{95, 100, 20}, Geval{1234, 1500, 300}, Geval{9e6, 9e6 + 180000, 9e6 / 5}}) {
        TGrafiekAs as;
        SchaalHoofdmeter(as, g.m);
        if (g.m < 9e6) {
            EXPECT_EQ(as.Max, g.max) << g.m;
            EXPECT_EQ(as.Stap, g.stap) << g.m;
        } else {
            // Above every candidate the maximum is the value itself.
            EXPECT_EQ(as.Max, 9180000) << g.m;
        }
        EXPECT_EQ(as.Min, 0);
    }
}

TEST(NavigatorGrafiek, CountRule) {
    struct Geval {
        double min, max;
        bool geteld;
        double lo, hi, stap;
    };
    for (const Geval& g : {Geval{0, 128, true, 0, 140, 50}, Geval{0, 45, true, 0, 50, 5}, Geval{0, 0, true, 0, 20, 5},
                           Geval{96, 104, true, 90, 110, 5}, Geval{1e8, 0, false, 0, 20, 5}}) {
        TGrafiekAs as;
        SchaalTelling(as, g.min, g.max, g.geteld);
        EXPECT_EQ(as.Min, g.lo) << g.min << ".." << g.max;
        EXPECT_EQ(as.Max, g.hi) << g.min << ".." << g.max;
        EXPECT_EQ(as.Stap, g.stap) << g.min << ".." << g.max;
    }
}

TEST(NavigatorGrafiek, RowsWithoutADayAreNotDrawnButScale) {
    auto act = std::make_unique<TSchermInvoer>();
    act->Jaartal = 2024;  // a leap year: the target line runs to day 370
    act->Navigator_Hfd[1] = {0, 900};  // no day: not drawn, but the scale counts it
    act->Navigator_Hfd[2] = {74, 400};
    act->NavigatorRes_Hfd = {200, 500};
    act->NavigatorDoel.Mestafzet_Kg1 = 450;
    const TGrafiek g = NavigatorGrafiek(1, 1, *act, *act);
    const TGrafiekReeks& staven = Reeks(g, "Jaarprognose");
    ASSERT_EQ(staven.Punten.size(), 2U);
    EXPECT_EQ(staven.Punten[0], (TGrafiekPunt{74, 400, "14-03"}));
    EXPECT_EQ(staven.Punten[1].X, 200);
    EXPECT_EQ(g.Links.Max, 1000);
    EXPECT_EQ(Reeks(g, "Streefwaarde").Punten, (std::vector<TGrafiekPunt>{{0, 450, ""}, {370, 450, ""}}));

    // A line starts at the first row's value, or at the result row's when that is 0; a chart
    // marked to start at zero starts at 0 whatever the first row holds.
    act->Navigator_Sub[1] = {0, 0};
    act->Navigator_Sub[2] = {60, 170};
    act->NavigatorRes_Sub = {120, 165, 0, 0, 0, 0, 0, 0, 1500};
    const TGrafiek re = NavigatorGrafiek(1, 11, *act, *act);
    EXPECT_EQ(Reeks(re, "Actueel").Punten,
              (std::vector<TGrafiekPunt>{{0, 165, ""}, {60, 170, ""}, {120, 165, ""}}));
    EXPECT_EQ(Reeks(re, "Streefw").Punten.front().Y, 155);
    const TGrafiek uren = NavigatorGrafiek(2, 13, *act, *act);
    EXPECT_EQ(Reeks(uren, "Actueel").Punten.front(), (TGrafiekPunt{0, 0, ""}));
}

// An axis takes what its chart draws: the design's range while the values lie in it, widened by
// its own steps to a value beyond it, on either side; rows without a day widen nothing.
TEST(NavigatorGrafiek, AxisTakesTheValuesItDraws) {
    struct Geval {
        int frame, tag;
        float RecNavigator_Sub::*veld;
        float rij, resultaat, zonderDag;
        double min, max, stap;
    };
    const Geval gevallen[] = {
        {1, 11, &RecNavigator_Sub::Rantsoen_RE, 150, 162, 500, 100, 200, 25},   // within the design's axis
        {1, 11, &RecNavigator_Sub::Rantsoen_RE, 171, 215, 0, 100, 225, 25},    // RE above it
        {1, 11, &RecNavigator_Sub::Rantsoen_RE, 92, 140, 0, 75, 200, 25},      // and below it
        {2, 12, &RecNavigator_Sub::JvPer10Mk, 21, 25.5, 0, 0, 27, 3},          // young stock per 10 cows
        {1, 13, &RecNavigator_Sub::ZUZ_Voordeel1, -41, -12, 0, -50, 30, 10},   // a negative advantage
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.frame) + "/" + std::to_string(g.tag) + " " + std::to_string(g.resultaat));
        auto act = std::make_unique<TSchermInvoer>();
        act->Jaartal = 2026;
        act->Navigator_Sub[1].Dagnummer = 90;
        act->Navigator_Sub[1].*g.veld = g.rij;
        act->Navigator_Sub[2].Dagnummer = 0;
        act->Navigator_Sub[2].*g.veld = g.zonderDag;
        act->NavigatorRes_Sub.Dagnummer = 181;
        act->NavigatorRes_Sub.*g.veld = g.resultaat;
        const TGrafiek grafiek = NavigatorGrafiek(g.frame, g.tag, *act, *act);
        EXPECT_EQ(grafiek.Links.Min, g.min);
        EXPECT_EQ(grafiek.Links.Max, g.max);
        EXPECT_EQ(grafiek.Links.Stap, g.stap);
    }
}

// A meter value far off its axis (104 typed for 1.04) widens the axis in a step of its own
// range: a dozen labels at most, none over another, the value between the outer labels; and
// the report's page stays readable.
TEST(NavigatorGrafiek, AnAxisWidenedInAStepOfItsRange) {
    const int paginaVan[5][3] = {{}, {0, 3, 4}, {0, 6, 0}, {0, 8, 0}, {}};
    for (const TAsGeval& geval : kAsGevallen) {
        SCOPED_TRACE(std::to_string(geval.Frame) + "/" + std::to_string(geval.Tag) + " " + std::to_string(geval.Waarde));
        TRapportPlan p = Navigator();
        ZetAsGeval(*p.Scherm, geval);
        const TGrafiek g = NavigatorGrafiek(geval.Frame, geval.Tag, *p.Scherm, *p.Scherm);
        for (const std::string& f : AsFouten(g)) ADD_FAILURE() << f;
        for (const std::string& f : OpmaakFouten(TekenPagina(p, paginaVan[geval.Frame][geval.Tag / 10])))
            ADD_FAILURE() << f;
    }
    // The design's axis stays while the values lie on it; its own step while that is enough.
    TGrafiekAs as{"", 9, 0.6, 1.4, 0.2, "0.0"};
    SchaalSubmeter(as, 0.6, 1.3);
    EXPECT_EQ(as, (TGrafiekAs{"", 9, 0.6, 1.4, 0.2, "0.0"}));
    SchaalSubmeter(as, 0.6, 2.5);
    EXPECT_EQ(as.Stap, 0.2);
    EXPECT_NEAR(as.Max, 2.6, 1e-9);
    SchaalSubmeter(as, 0.6, 104);
    EXPECT_EQ(as.Min, 0);
    EXPECT_EQ(as.Max, 110);
    EXPECT_EQ(as.Stap, 10);
}

// A chart drawn across a page's frame, 6000 twips high, as a recording of one page.
std::string GrafiekOpPagina(const TGrafiek& g) {
    TOpnameCanvas c;
    c.BeginDocument("t");
    TekenGrafiek(c, g, kPagLinks, kPagBoven, 11132, kPagBoven + 6000);
    c.EindDocument();
    return c.Opname();
}

// Twenty dated bars, ten days apart and then twenty, have more dates than room: every k-th date
// is shown, the same k throughout, none against the next.
TEST(NavigatorGrafiek, DatesThinnedEvenly) {
    auto act = std::make_unique<TSchermInvoer>();
    act->Jaartal = 2026;
    std::vector<std::string> datums;
    for (int rij = 1; rij <= 20; ++rij) {
        act->Navigator_Hfd[rij] = {static_cast<std::int32_t>(rij <= 10 ? 10 + 10 * rij : 110 + 20 * (rij - 10)),
                                   static_cast<float>(4000 + 50 * rij)};
        datums.push_back(DagnummerNaarDatum(2026, act->Navigator_Hfd[rij].Dagnummer));
    }
    act->NavigatorRes_Hfd = {0, 5000};
    const std::string opname = GrafiekOpPagina(NavigatorGrafiek(1, 1, *act, *act));
    std::vector<std::size_t> getoond;
    for (const TPaginaTekst& t : PaginaTeksten(opname))
        if (const auto it = std::find(datums.begin(), datums.end(), t.Tekst); it != datums.end())
            getoond.push_back(static_cast<std::size_t>(it - datums.begin()));
    ASSERT_GE(getoond.size(), 3U);
    EXPECT_EQ(getoond.front(), 0U);
    for (std::size_t i = 2; i < getoond.size(); ++i) EXPECT_EQ(getoond[i] - getoond[i - 1], getoond[1] - getoond[0]) << i;
    EXPECT_LT(getoond.size(), datums.size());
    EXPECT_TRUE(OpmaakFouten(opname).empty());
}

// A bar on the period's first day stands at the left axis: its date starts right of the axis'
// lowest value, which reaches below the axis, not under it.
TEST(NavigatorGrafiek, ADateAtTheAxisStandsClearOfItsZero) {
    auto act = std::make_unique<TSchermInvoer>();
    act->Jaartal = 2026;
    act->Navigator_Hfd[1] = {1, 4200};
    act->Navigator_Hfd[2] = {187, 7900};
    act->NavigatorRes_Hfd = {0, 8300};
    const std::string opname = GrafiekOpPagina(NavigatorGrafiek(1, 1, *act, *act));
    const auto teksten = PaginaTeksten(opname);
    const auto zoek = [&](std::string_view tekst) {
        const auto it = std::find_if(teksten.begin(), teksten.end(), [&](const TPaginaTekst& t) { return t.Tekst == tekst; });
        return it == teksten.end() ? nullptr : &*it;
    };
    const TPaginaTekst *nul = zoek("0"), *datum = zoek("01-01");
    ASSERT_TRUE(nul && datum);
    EXPECT_GE(datum->X, nul->X + nul->Breedte);
    EXPECT_EQ(OpmaakFouten(opname), std::vector<std::string>{});
}

TEST(NavigatorGrafiek, PhosphateCountChartsWithNothingCountedRunToTwenty) {
    auto act = std::make_unique<TSchermInvoer>();
    act->Jaartal = 2026;
    // Only rows without a day: the phosphate frame counts none of them.
    act->Navigator_Sub[1].Melkvee_nKoe = 95;
    const TGrafiek koeien = NavigatorGrafiek(4, 21, *act, *act);
    EXPECT_EQ(koeien.Links.Min, 0);
    EXPECT_EQ(koeien.Links.Max, 20);
    act->Navigator_Sub[1].Dagnummer = 10;
    act->NavigatorRes_Sub = {40};
    act->NavigatorRes_Sub.Melkvee_nKoe = 104;
    const TGrafiek geteld = NavigatorGrafiek(4, 21, *act, *act);
    EXPECT_EQ(geteld.Links.Min, 90);
    EXPECT_EQ(geteld.Links.Max, 110);
    EXPECT_THROW(NavigatorGrafiek(4, 14, *act, *act), EFout);
}

TEST(NavigatorGrafiek, LinesAreCutAtThePlot) {
    TGrafiek g;
    g.Breedte = 600;
    g.Hoogte = 220;
    g.Links = {"", 9, 0, 10, 5, "0"};
    g.Onder = {"", 9, 0, 100, 50, "0"};
    TGrafiekReeks r;
    r.InLegenda = false;
    r.Punten = {{0, 5, ""}, {50, 1000, ""}, {100, -1000, ""}};
    g.Reeksen.push_back(r);
    TOpnameCanvas c;
    c.BeginDocument("t");
    TekenGrafiek(c, g, 0, 0, 6000, 2200);
    c.EindDocument();
    // Every line of the series stays within the plot, below the title and above the labels.
    int lijnen = 0;
    for (const std::string& l : Regels(c.Opname(), "lijn ")) {
        if (l.find(" 008000 ") == std::string::npos) continue;
        ++lijnen;
        std::istringstream in(l.substr(5));
        int x1, y1, x2, y2;
        in >> x1 >> y1 >> x2 >> y2;
        for (int y : {y1, y2}) EXPECT_TRUE(y >= 0 && y <= 2200) << l;
    }
    EXPECT_EQ(lijnen, 2);
}

TEST(RapportNavigator, MainMetersPage) {
    TRapportPlan p = Navigator();
    p.Scherm->Navigator_Hfd[1] = {45, 5000, 2000};
    p.Scherm->NavigatorRes_Hfd = {100, 5200, 2100};
    const std::string opname = TekenPagina(p, 2);
    const auto t = PaginaTeksten(opname);
    const TPaginaTekst* titel = ZoekTekst(t, "Resultaten navigator: Mestafzet");
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->Y, GridRij(5));
    const TPaginaTekst* sub = ZoekTekst(t, "Hoofdmeters");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->Y, GridRij(7));
    EXPECT_EQ(sub->X, GridKol(0));
    // Two charts, the first from row 9, the second below it.
    const TPaginaTekst* n = ZoekTekst(t, "Mestafzet, stikstof (kg)");
    const TPaginaTekst* f = ZoekTekst(t, "Mestafzet, fosfaat (kg)");
    ASSERT_TRUE(n && f);
    EXPECT_GE(n->Y, GridRij(9));
    EXPECT_LT(n->Y, GridRij(10));
    EXPECT_GT(f->Y, GridRij(27));
    EXPECT_LT(f->Y, GridRij(30));
    EXPECT_NE(ZoekTekst(t, "14-02"), nullptr);
}

TEST(RapportNavigator, EachPageItsSheet) {
    TRapportPlan p = Navigator();
    const std::pair<int, std::vector<std::string>> paginas[] = {
        {3, {"Submeters N", "RE-gehalte rantsoen (g/kg ds)", "N-efficientie veestapel (%)", "ZUZ-voordeel stikstof (%)"}},
        {6, {"Submeters", "RE-gehalte rantsoen (g/kg ds)", "Weidegang melkkoeien (uren)"}},
        {8, {"Submeters", "Voerefficientie melk (kg/kg ds)"}},
        {11, {"Submeters veestapel", "Aantal koeien (stuks)", "Aantal pinken (stuks)", "Aantal kalveren (stuks)"}},
    };
    for (const auto& [pagina, teksten] : paginas) {
        const auto t = PaginaTeksten(TekenPagina(p, pagina));
        for (const std::string& tekst : teksten) EXPECT_NE(ZoekTekst(t, tekst), nullptr) << pagina << ": " << tekst;
    }
    // The fourth sub meters of the ammonia and greenhouse frames reach no page.
    for (int pagina = 2; pagina <= 11; ++pagina) {
        const auto t = PaginaTeksten(TekenPagina(p, pagina));
        EXPECT_EQ(ZoekTekst(t, "Aantal koeien (#)"), nullptr);
        EXPECT_EQ(ZoekTekst(t, "Afvoer melkkoeien (%)") != nullptr, pagina == 10);
    }
    // In another edition pages 2 to 11 are none of these.
    TRapportPlan zuz = TRapportPlan::Zuz();
    EXPECT_EQ(ZoekTekst(PaginaTeksten(TekenPagina(zuz, 3)), "Submeters N"), nullptr);
}

}  // namespace
