// The navigator chart pages 29 to 32 without a display: their sheets, the charts written from the
// two sets (axis rounding, rows without a day, leap years, count charts), the images the window
// shows, and the example documents calculated as the window calculates them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "chart_axis.h"
#include "model/calc_output.h"
#include "model/error.h"
#include "model/numbers.h"
#include "results/navigator.h"
#include "sheets/frames/navigator_charts.h"
#include "shipped_norms.h"

namespace tolvane {
namespace {

using test::NieuweGeleverdeNormen;

const TGrafiekReeks& Reeks(const TGrafiek& g, std::string_view titel) {
    for (const TGrafiekReeks& r : g.Reeksen)
        if (r.Titel == titel) return r;
    throw std::runtime_error("geen reeks " + std::string(titel));
}

std::vector<double> Dagen(const TGrafiekReeks& r) {
    std::vector<double> uit;
    for (const TGrafiekPunt& p : r.Punten) uit.push_back(p.X);
    return uit;
}

// An actual set and a prognosis of 2025 without rows.
struct TPaar {
    std::unique_ptr<TSchermInvoer> act = std::make_unique<TSchermInvoer>(), prog = std::make_unique<TSchermInvoer>();
    TPaar() { act->Jaartal = prog->Jaartal = 2025; }
    TGrafiek Grafiek(int pagina, int tag) const { return SchrijfNavigatorFrame(pagina, *act, *prog).Grafiek(tag); }
};

TEST(NavigatorPaginas, BladenEnGrafiekenPerPagina) {
    struct Geval {
        int pagina;
        const char* naam;
        std::vector<std::string> bladen;
        std::vector<std::vector<int>> tags;
        int start;
    };
    const Geval gevallen[] = {
        {29, "TFraNavigator1", {"Hoofdmeters", "Submeters N", "Submeters P"}, {{1, 2}, {11, 12, 13}, {21, 22, 23}}, 0},
        {30, "TFraNavigator2", {"Hoofdmeters", "Submeters"}, {{1, 2}, {11, 12, 13, 14}}, 1},
        {31, "TFraNavigator3", {"Hoofdmeters", "Submeters"}, {{1, 2}, {11, 12, 13, 14}}, 0},
        {32, "TFraNavigator4", {"Hoofdmeters", "Submeters productie", "Submeters veestapel"}, {{1, 2}, {11, 12, 13}, {21, 22, 23}}, 0},
    };
    TPaar p;
    int grafieken = 0;
    for (const Geval& g : gevallen) {
        const TNavigatorFrame f = SchrijfNavigatorFrame(g.pagina, *p.act, *p.prog);
        EXPECT_EQ(f.naam, g.naam);
        EXPECT_EQ(f.startBlad, g.start) << g.pagina;
        ASSERT_EQ(f.bladen.size(), g.bladen.size()) << g.pagina;
        for (std::size_t i = 0; i < f.bladen.size(); ++i) {
            EXPECT_EQ(f.bladen[i].bijschrift, g.bladen[i]) << g.pagina;
            EXPECT_EQ(f.bladen[i].tags, g.tags[i]) << g.pagina;
        }
        grafieken += static_cast<int>(f.grafieken.size());
        // The page prepared at creation has the same sheets and charts, over 365 days, empty.
        const TNavigatorFrame leeg = LegeNavigatorFrame(g.pagina);
        EXPECT_EQ(leeg.grafieken.size(), f.grafieken.size());
        for (const auto& [tag, grafiek] : leeg.grafieken) {
            EXPECT_EQ(grafiek.Titel, f.Grafiek(tag).Titel);
            EXPECT_EQ(grafiek.Onder.Max, 365);
            for (const TGrafiekReeks& r : grafiek.Reeksen) EXPECT_TRUE(r.Punten.empty()) << g.pagina << "/" << tag;
        }
    }
    EXPECT_EQ(grafieken, 28);
    EXPECT_FALSE(IsNavigatorPagina(28));
    EXPECT_THROW(LegeNavigatorFrame(33), EFout);
    EXPECT_THROW(SchrijfNavigatorFrame(29, *p.act, *p.prog).Grafiek(14), EFout);
    // Main charts stacked, sub charts two by two.
    EXPECT_EQ(NavigatorPlek(2).rij, 1);
    EXPECT_EQ(NavigatorPlek(14).rij, 1);
    EXPECT_EQ(NavigatorPlek(14).kolom, 1);
    EXPECT_EQ(NavigatorPlek(23).rij, 1);
    EXPECT_EQ(NavigatorPlek(23).kolom, 0);
}

// The main charts' left axis for the running maximum's rounded 102 % (m): the first of 5, 10,
// ... 90, 100, 150, ... at least m, in five steps.
TEST(NavigatorPaginas, HoofdmeterAsAfronding) {
    struct Geval {
        double m, max, stap;
    };
    for (const Geval& g : {Geval{0, 5, 1}, Geval{87, 90, 18}, Geval{95, 100, 20}, Geval{1234, 1500, 300}}) {
        TPaar p;
        p.prog->NavigatorRes_Hfd.Dagnummer = 120;
        p.prog->NavigatorRes_Hfd.Ammoniak_Ha = static_cast<float>(g.m / 1.02);
        const TGrafiek h = p.Grafiek(30, 1);
        EXPECT_EQ(h.Links.Min, 0) << g.m;
        EXPECT_EQ(h.Links.Max, g.max) << g.m;
        EXPECT_EQ(h.Links.Stap, g.stap) << g.m;
    }
    // The target counts as well, and above every candidate the axis ends at m itself, still in
    // five steps (in the step of an empty chart it would be a column of labels).
    TPaar p;
    p.prog->NavigatorDoel.Mestafzet_Kg1 = 9500000;
    const TGrafiek g = p.Grafiek(29, 1);
    EXPECT_EQ(g.Links.Max, 9690000);
    EXPECT_EQ(g.Links.Stap, 9690000 / 5);
}

TEST(NavigatorPaginas, SchrikkeljaarEnStreeflijnTotHetEinde) {
    for (const auto& [jaar, einde] : {std::pair{2024, 370}, std::pair{2025, 369}}) {
        TPaar p;
        p.act->Jaartal = jaar;
        p.prog->Jaartal = 2023;  // the actual set's year counts
        p.prog->NavigatorDoel.Ammoniak_GVE = 30;
        const TGrafiek hoofd = p.Grafiek(30, 2);
        EXPECT_EQ(hoofd.Onder.Max, einde);
        EXPECT_EQ(Reeks(hoofd, "Streefwaarde").Punten, (std::vector<TGrafiekPunt>{{0, 30, ""}, {double(einde), 30, ""}}));
        const TGrafiek sub = p.Grafiek(29, 12);
        EXPECT_EQ(sub.Onder.Max, einde);
        EXPECT_EQ(Reeks(sub, "Streefw").Punten.back().X, einde);
    }
}

TEST(NavigatorPaginas, RegelsZonderDagEnGelijkeDagen) {
    TPaar p;
    // Rows 1 and 3 on the same day, row 2 earlier, row 4 without a day but with the largest value.
    p.prog->Navigator_Hfd[1] = {100, 400};
    p.prog->Navigator_Hfd[2] = {50, 300};
    p.prog->Navigator_Hfd[3] = {100, 420};
    p.prog->Navigator_Hfd[4] = {0, 900};
    p.prog->NavigatorRes_Hfd = {150, 450};
    const TGrafiek g = p.Grafiek(29, 1);
    const TGrafiekReeks& staven = Reeks(g, "Jaarprognose");
    EXPECT_EQ(Dagen(staven), (std::vector<double>{50, 100, 100, 150}));
    EXPECT_EQ(staven.Punten[1].Y, 400);
    EXPECT_EQ(staven.Punten[2].Y, 420);
    EXPECT_EQ(staven.Punten[0].Label, "19-02");
    EXPECT_EQ(g.Links.Max, 1000);  // 918 from the undrawn row

    // A line marked to start with the first row starts with the result row's value when the
    // first row is 0; the grazing hours always start at 0.
    p.act->Navigator_Sub[1] = {40, 0, 0, 0, 0, 0, 0, 0, 900};
    p.act->Navigator_Sub[2] = {80, 150};
    p.act->NavigatorRes_Sub = {120, 165, 0, 0, 0, 0, 0, 0, 1300};
    EXPECT_EQ(Reeks(p.Grafiek(29, 11), "Actueel").Punten,
              (std::vector<TGrafiekPunt>{{0, 165, ""}, {40, 0, ""}, {80, 150, ""}, {120, 165, ""}}));
    EXPECT_EQ(Reeks(p.Grafiek(30, 13), "Actueel").Punten.front(), (TGrafiekPunt{0, 0, ""}));
}

TEST(NavigatorPaginas, TellingenAfgerondOpTientallenEnNulTotTwintigZonderTelling) {
    TPaar p;
    // Nothing counted: no row with a day, and the result row of no calculation.
    for (const auto& [pagina, tag] : {std::pair{30, 14}, std::pair{32, 21}, std::pair{32, 22}, std::pair{32, 23}}) {
        const TGrafiek g = p.Grafiek(pagina, tag);
        EXPECT_EQ(g.Links.Min, 0) << pagina << "/" << tag;
        EXPECT_EQ(g.Links.Max, 20) << pagina << "/" << tag;
        EXPECT_EQ(g.Links.Stap, 5) << pagina << "/" << tag;
    }
    // Cow numbers between 96 and 104: outward to tens. The phosphate frame counts only rows
    // with a day, so the undrawn 300 does not widen its axis; the ammonia frame counts every
    // row from 0.
    p.act->Navigator_Sub[1].Dagnummer = 30;
    p.act->Navigator_Sub[1].Melkvee_nKoe = 96;
    p.act->Navigator_Sub[2].Melkvee_nKoe = 300;
    p.act->NavigatorRes_Sub.Dagnummer = 90;
    p.act->NavigatorRes_Sub.Melkvee_nKoe = 104;
    const TGrafiek fosfaat = p.Grafiek(32, 21);
    EXPECT_EQ(fosfaat.Links.Min, 90);
    EXPECT_EQ(fosfaat.Links.Max, 110);
    EXPECT_EQ(fosfaat.Links.Stap, 5);
    const TGrafiek ammoniak = p.Grafiek(30, 14);
    EXPECT_EQ(ammoniak.Links.Min, 0);
    EXPECT_EQ(ammoniak.Links.Max, 310);
    EXPECT_EQ(ammoniak.Links.Stap, 50);
}

// A meter value far off its axis, as the window's pages draw it (Broeikasgassen, Submeters):
// at most a dozen labels, none over another, the values between the outer ones.
TEST(NavigatorPaginas, AsVerbreedInEenStapVanHaarBereik) {
    for (const test::TAsGeval& geval : test::kAsGevallen) {
        SCOPED_TRACE(std::to_string(geval.Frame) + "/" + std::to_string(geval.Tag) + " " + std::to_string(geval.Waarde));
        TPaar p;
        test::ZetAsGeval(*p.act, geval);
        for (const std::string& f : test::AsFouten(p.Grafiek(28 + geval.Frame, geval.Tag))) ADD_FAILURE() << f;
    }
}

// The chart images: the main charts 750 x 400, the sub charts 600 x 220 pixels.
TEST(NavigatorPaginas, BeeldenOpOntwerpmaat) {
    TPaar p;
    for (int pagina = 29; pagina <= 32; ++pagina) {
        const TNavigatorFrame f = SchrijfNavigatorFrame(pagina, *p.act, *p.prog);
        for (const auto& [tag, g] : f.grafieken) {
            const TBeeld b = NavigatorBeeld(g);
            EXPECT_EQ(b.Breedte, tag < 10 ? 750 : 600) << pagina << "/" << tag;
            EXPECT_EQ(b.Hoogte, tag < 10 ? 400 : 220) << pagina << "/" << tag;
            EXPECT_EQ(b.Pixels.size(), static_cast<std::size_t>(b.Breedte * b.Hoogte));
        }
    }
}

// The greenhouse frame draws the narrower aqua methane bar over the blue total bar of the same day.
TEST(NavigatorPaginas, MethaanAquaOverBlauweStaaf) {
    TPaar p;
    p.prog->NavigatorRes_Hfd.Dagnummer = 180;
    p.prog->NavigatorRes_Hfd.CO2_Bedr_Tot = 900;
    p.prog->NavigatorRes_Hfd.CO2_Bedr_CH4 = 450;
    const TGrafiek g = p.Grafiek(31, 1);
    EXPECT_EQ(Reeks(g, "Jaarprognose").Kleur, clBlauw);
    EXPECT_EQ(Reeks(g, "ww: methaan").Kleur, 0xFFFF00u);  // aqua in our canvas's BGR order
    const TBeeld b = NavigatorBeeld(g);
    auto px = [&](int x, int y) { return b.Pixels[static_cast<std::size_t>(y) * b.Breedte + x] & 0xFFFFFF; };
    // The aqua bar's columns and its top, left of the legend.
    int links = b.Breedte, rechts = -1, boven = b.Hoogte;
    for (int y = 0; y < b.Hoogte; ++y)
        for (int x = 0; x < b.Breedte * 3 / 4; ++x)
            if (px(x, y) == 0x00FFFF) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                boven = std::min(boven, y);
            }
    ASSERT_LT(links, rechts);
    const int midden = (links + rechts) / 2;
    // Blue on both sides of the aqua bar at its middle height, and above it up to the total.
    const int y = boven + 20;
    EXPECT_EQ(px(links - 2, y), 0x0000FFu);
    EXPECT_EQ(px(rechts + 2, y), 0x0000FFu);
    EXPECT_EQ(px(midden, boven - 5), 0x0000FFu);
    EXPECT_EQ(px(midden, y), 0x00FFFFu);
}

// The example documents calculated as the window calculates both sets: the result rows carry
// the prognosis' main meters and the actual set's sub meters, and the charts draw them.
TEST(NavigatorPaginas, VoorbeeldDocumentBeideSets) {
    static auto normen = NieuweGeleverdeNormen();
    const auto nav = BerekenNavigatorDocument(std::string(TOLVANE_EXAMPLES) + "/navigator/kleihoeve_navigator.xml", *normen);
    ASSERT_TRUE(nav->FRekenUitvoerAct->UitvoerCompleet);
    ASSERT_TRUE(nav->FRekenUitvoerProg->UitvoerCompleet);
    const RecNavigator_Hfd& res = nav->FSchermInvoerAct.NavigatorRes_Hfd;
    EXPECT_EQ(res, nav->FSchermInvoerProg.NavigatorRes_Hfd);
    EXPECT_GT(res.Dagnummer, 0);
    EXPECT_EQ(res.Mestafzet_Kg1, nav->FRekenUitvoerProg->Navigator_Hfd.Mestafzet_Kg1);
    const TNavigatorFrame f = SchrijfNavigatorFrame(29, nav->FSchermInvoerAct, nav->FSchermInvoerProg);
    const TGrafiekReeks& staven = Reeks(f.Grafiek(1), "Jaarprognose");
    EXPECT_NE(std::find(staven.Punten.begin(), staven.Punten.end(),
                        TGrafiekPunt{double(res.Dagnummer), res.Mestafzet_Kg1,
                                     DagnummerNaarDatum(nav->FSchermInvoerAct.Jaartal, res.Dagnummer)}),
              staven.Punten.end());
    EXPECT_GE(f.Grafiek(1).Links.Max, res.Mestafzet_Kg1);
    EXPECT_NE(NavigatorFrameTekst(f).find("[Submeters P]"), std::string::npos);

    // The ration page shows the set the window shows.
    for (const bool prognose : {false, true}) {
        const TRekenUitvoer& u = prognose ? *nav->FRekenUitvoerProg : *nav->FRekenUitvoerAct;
        const TFrameInhoud r = *SchrijfPagina(22, NavigatorSetBron(*nav, prognose));
        EXPECT_EQ(r["LblVoed81"].tekst, u.Voeding_OpnameHoev[0]) << prognose;
    }
    EXPECT_THROW(BerekenNavigatorDocument(std::string(TOLVANE_EXAMPLES) + "/kleihoeve_melkvee_klei_zonder_beweiden.xml",
                                          *normen),
                 EFout);
}

}  // namespace
}  // namespace tolvane
