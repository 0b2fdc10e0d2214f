// The primitives, header, footer and row writers as the recording canvas sees them.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <tuple>

#include "model/error.h"
#include "model/numbers.h"
#include "report/text_measure.h"
#include "report_fixture.h"
#include "test_support.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// One recorded text: position, width, font and the text itself.
struct TTekstRegel {
    int x = 0, y = 0, breedte = 0, grootte = 0;
    std::string font, stijl, kleur, tekst;
};

std::vector<TTekstRegel> Teksten(const std::string& opname) {
    std::vector<TTekstRegel> uit;
    for (const std::string& r : Regels(opname, "tekst ")) {
        std::istringstream in(r.substr(6));
        TTekstRegel t;
        in >> t.x >> t.y >> t.breedte >> std::quoted(t.font) >> t.grootte >> t.stijl >> t.kleur;
        std::string rest;
        std::getline(in, rest);
        if (rest.starts_with(" achter ")) rest = rest.substr(14);
        std::istringstream tekst(rest);
        tekst >> std::quoted(t.tekst);
        uit.push_back(t);
    }
    return uit;
}

struct Primitieven : ::testing::Test {
    TRapportPlan plan = TRapportPlan::Kring();
    TRapportGegevens gegevens = plan.Gegevens();
    TOpnameCanvas canvas;
    TRapportPagina pagina{plan.Rapport, gegevens, canvas, 3};
    void SetUp() override { ZetDecimaalteken(','); }
};

TEST_F(Primitieven, RightAlignedTextEndsAtTheColumn) {
    pagina.regel = 5;
    pagina.PrintRegelWaarden("Melk", "0.0", 1234.5f, 0, -2, 7, 8.25f);
    const auto t = Teksten(canvas.Opname());
    // Label, then only the values above 0: columns 19 and 23 stay blank.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].tekst, "Melk");
    EXPECT_EQ(t[0].x, 774);
    EXPECT_EQ(t[0].y, 1440 + 5 * 280);
    EXPECT_EQ(t[1].tekst, "1234,5");
    EXPECT_EQ(t[1].x + t[1].breedte, 774 + 4995);
    EXPECT_EQ(t[2].tekst, "7,0");
    EXPECT_EQ(t[3].tekst, "8,3");
    EXPECT_EQ(t[3].x + t[3].breedte, 774 + 10323);
    EXPECT_GT(t[3].breedte, 200);
    EXPECT_EQ(pagina.regel, 6);
}

TEST_F(Primitieven, ShortenedTextFitsItsColumnsAndSaysSo) {
    canvas.Font.Grootte = 9;
    pagina.PrintTekstKort(0, "Kort", 1, 8, 4);
    pagina.PrintTekstKort(0, "Graskuil eerste snede van het noordelijke perceel", 1, 3, 5);
    pagina.PrintTekstKort(0, "Grasbrok", 1, 0.2, 6);  // a width below 1 counts as 1
    const auto t = Teksten(canvas.Opname());
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].tekst, "Kort");
    ASSERT_TRUE(t[1].tekst.ends_with("..")) << t[1].tekst;
    // The mark counts in the room: the shortened text with its ".." fits, one character more does not.
    const std::string zonder = t[1].tekst.substr(0, t[1].tekst.size() - 2);
    EXPECT_LE(canvas.TextWidth(t[1].tekst), 3 * 333);
    EXPECT_GT(canvas.TextWidth(std::string("Graskuil eerste snede").substr(0, zonder.size() + 1) + ".."), 3 * 333);
    EXPECT_LE(canvas.TextWidth(t[2].tekst), 333);
}

// The recording canvas counting what it is asked to measure.
struct TTelCanvas : TOpnameCanvas {
    std::size_t Metingen = 0, Bytes = 0;
    int TextWidth(std::string_view tekst) override {
        ++Metingen;
        Bytes += std::min(tekst.size(), kMaxTekstOpRegel);
        return TOpnameCanvas::TextWidth(tekst);
    }
};

// Shortening measures a few fronts of the text, not one per character: a feed batch's
// description of 400,000 characters costs what one of 4,000 costs, and what is recorded
// and measured never exceeds what a line can hold.
TEST_F(Primitieven, ShorteningDoesNotGrowWithTheText) {
    auto kort = [&](std::size_t lengte, std::size_t& metingen) {
        TTelCanvas c;
        TRapportPagina p{plan.Rapport, gegevens, c, 3};
        c.Font.Grootte = 9;
        std::string omschr;
        while (omschr.size() < lengte) omschr += "Graskuil é ";
        omschr.resize(lengte);
        p.PrintTekstKort(0, omschr, 1, 8, 4);
        metingen = c.Metingen;
        EXPECT_LE(c.Opname().size(), 400U);
        const auto t = Teksten(c.Opname());
        EXPECT_TRUE(t.size() == 1 && t[0].tekst.ends_with("..") && t[0].breedte <= 8 * 333);
    };
    std::size_t klein = 0, groot = 0;
    kort(4'000, klein);
    kort(400'000, groot);
    EXPECT_LE(klein, 16U);
    EXPECT_EQ(groot, klein);
    // Any text a page draws whole is cut to what a line can show before it is measured or kept.
    TTelCanvas c;
    c.TextOut(0, 0, std::string(1'000'000, 'x'));
    EXPECT_LT(c.Opname().size(), kMaxTekstOpRegel + 100);
    EXPECT_EQ(TekenbaarDeel(std::string(kMaxTekstOpRegel - 1, 'x') + "é").size(), kMaxTekstOpRegel - 1);
}

TEST_F(Primitieven, SignColoursAndSignedTexts) {
    EXPECT_EQ(TRapportPagina::KleurTeken(""), clZwart);
    EXPECT_EQ(TRapportPagina::KleurTeken("-3"), clRood);
    EXPECT_EQ(TRapportPagina::KleurTeken("+3"), clGroen);
    EXPECT_EQ(TRapportPagina::KleurTeken("3"), clZwart);
    const std::pair<single, const char*> gevallen[] = {{0, "0"}, {-3.4f, "-3"}, {3.6f, "+4"}, {-0.4f, "-0"}};
    for (const auto& [waarde, tekst] : gevallen) {
        std::string t;
        TRapportPagina::TekenTekst(t, waarde);
        EXPECT_EQ(t, tekst) << waarde;
    }
    EXPECT_EQ(TRapportPagina::KortSignaalTekst("Opbrengst productiegrasland te laag"), "Opbrengst grasland prod te laag");
    EXPECT_EQ(TRapportPagina::KortSignaalTekst("Rantsoenkenmerken"), "Rantsoenkenmerk");
    EXPECT_EQ(TRapportPagina::KortSignaalTekst("Rantsoenkenmerken x"), "Rantsoenkenmerken x");
}

TEST_F(Primitieven, BandsCoverTheirRowsWithoutOutline) {
    pagina.PrintBalk(2, titelkleur, 5);
    pagina.PrintBalkKolom(subkleur, 7, 2, 4.5f);
    pagina.PrintBalkHalf(1, subkleur, 9);
    pagina.PrintBalkHalfRechts(1, subkleur, 9);
    const auto r = Regels(canvas.Opname(), "rechthoek");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], "rechthoek 774 2780 11132 3370 kwast 99DDFF pen leeg");
    EXPECT_EQ(r[1], "rechthoek 1440 3360 2272 3660 kwast E9F8FF pen leeg");
    // 4.5 columns are 1498.5 twips: ties to even. half = 5179: to 774 + Round(5075.42), from Round(5282.58 + 774).
    EXPECT_EQ(r[2], "rechthoek 774 3900 5849 4210 kwast E9F8FF pen leeg");
    EXPECT_EQ(r[3], "rechthoek 6057 3900 11132 4210 kwast E9F8FF pen leeg");
    EXPECT_EQ(canvas.Pen.Stijl, TStijl::Vol);
    EXPECT_EQ(canvas.Brush.Stijl, TStijl::Leeg);
}

TEST_F(Primitieven, BoxAndContentsLine) {
    pagina.PrintKader(4, 2);
    EXPECT_EQ(Regels(canvas.Opname(), "lijn"),
              (std::vector<std::string>{"lijn 774 2560 11097 2560 000000 0", "lijn 774 3120 11097 3120 000000 0",
                                        "lijn 774 2560 774 3120 000000 0", "lijn 11097 2560 11097 3120 000000 0"}));
    canvas.Wis();
    std::int32_t rij = 6;
    pagina.PrintInhoudRegel(rij, "Bedrijfsportret", 3, 1, 28, 30);
    EXPECT_EQ(rij, 7);
    const auto t = Teksten(canvas.Opname());
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1].tekst.find_first_not_of('.'), std::string::npos);
    EXPECT_EQ(t[1].x + t[1].breedte, 774 + 28 * 333);
    // The leader reaches from the text to one column before its end.
    EXPECT_GE(t[1].breedte, 27 * 333 - 333 - t[0].breedte);
    EXPECT_EQ(t[2].tekst, "3");
    EXPECT_EQ(t[2].x + t[2].breedte, 774 + 30 * 333);
}

TEST_F(Primitieven, ChartStretchedAcrossThePageAndRowsBelowIt) {
    TBeeld grafiek{200, 100, std::vector<std::uint32_t>(200 * 100, 0xFF336699)};
    std::int32_t rij = 5;
    // Scale 10358 / 200; 95 % of the scaled height is 4920 twips, 17.57 rows: 18.
    EXPECT_EQ(pagina.PrintGrafiek(rij, grafiek), 23);
    EXPECT_EQ(rij, 23);
    EXPECT_EQ(Regels(canvas.Opname(), "beeld"), std::vector<std::string>{"beeld 774 2840 11132 7760 200x100"});
    // A chart that painted nothing takes no room.
    EXPECT_EQ(pagina.PrintGrafiek(rij, TBeeld{}), 23);
}

TEST_F(Primitieven, HeaderAndFooterOfAPage) {
    pagina.PrintKop();
    pagina.PrintVoet(3);
    const auto t = Teksten(canvas.Opname());
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[0].tekst, "Ombrisk bedrijf");
    EXPECT_EQ(t[0].grootte, 22);
    EXPECT_EQ(t[0].stijl, "v");
    EXPECT_EQ(t[0].y, 1440 - 420);
    EXPECT_EQ(t[1].tekst, "J. de Boer");
    EXPECT_EQ(t[1].x + t[1].breedte, 774 + 10323);
    EXPECT_EQ(t[2].tekst, "Invoerset");
    EXPECT_EQ(t[3].tekst, ":  deboer.tvn");
    EXPECT_EQ(t[3].x, 1774);
    EXPECT_EQ(t[4].tekst, "berekend op 17-12-2026 09:30");
    EXPECT_EQ(t[4].y, 15398 + 1100);
    EXPECT_EQ(t[5].tekst, "3");
    EXPECT_EQ(t[6].tekst, "versie vum_extern 2026.05");
    EXPECT_EQ(t[6].x + t[6].breedte, 11132);
    EXPECT_EQ(Regels(canvas.Opname(), "rechthoek").front(), "rechthoek 774 1940 11132 1970 kwast 000000 pen 000000");
}

TEST_F(Primitieven, HeaderTitleByEdition) {
    struct {
        TRelease release;
        bool kring, marvic;
        const char* type;
        int dag;
        const char* titel;
    } const gevallen[] = {
        {vum_plus, true, false, "MK", 365, "Ombrisk PLUS"},
        {vum_veenweid, true, false, "MK", 365, "VUM Marvic veenweiden"},
        {qf_standaard, false, true, "MK", 365, "Marvic Natura 2000"},
        {qf_navigator, false, true, "MK", 120, "Navigator: 1-1-2026 t/m 30-04-2026"},
        // A day that is no date of the year prints its number.
        {qf_navigator, false, true, "MK", 400, "Navigator: 1-1-2026 t/m 400"},
        {zuz_melkvee, false, false, "MK", 365, "Tolvane melkvee"},
        {zuz_jongvee, false, false, "JV", 365, "ZUZ jongvee"},
        {zuz_intern, false, false, "", 365, "Tolvane PLUS"},
    };
    for (const auto& g : gevallen) {
        TRapportPlan p = TRapportPlan::Zuz();
        p.Invoer->Release = g.release;
        p.Invoer->jnRekenMarvic = g.marvic;
        p.Invoer->TypeZUZ = g.type;
        p.Invoer->Jaartal = 2026;
        p.Invoer->Dagnummer = g.dag;
        p.Scherm->Jaartal = 2026;
        if (g.kring) {
            p.Invoer->Programma = prog_vum;
            p.Invoer->jnRekenKringloop = true;
        }
        const TRapportGegevens gg = p.Gegevens();
        TOpnameCanvas c;
        TRapportPagina(p.Rapport, gg, c, 2).PrintKop();
        const auto t = Teksten(c.Opname());
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t[0].tekst, g.titel);
        EXPECT_EQ(t[0].grootte, g.release == qf_navigator ? 20 : 22) << g.titel;
    }
}

TEST_F(Primitieven, RowWritersSkipAndPlaceTheirColumns) {
    pagina.regel = 4;
    pagina.PrintRegelProduct("- waarvan gras", "0", "3", "");
    EXPECT_EQ(pagina.regel, 4);  // a sub-line without quantity is left out, row and all
    pagina.PrintRegelProduct("Melk", "12,5", "4", "80");
    auto t = Teksten(canvas.Opname());
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[3].tekst, "50");  // 12.5 x 4
    EXPECT_EQ(t[4].tekst, "80%");
    EXPECT_EQ(t[4].x + t[4].breedte, 774 + Round(27 * 333));
    canvas.Wis();
    pagina.regelF = 10.5f;
    pagina.PrintRegelVerhouding3("N", 100, 50, 0, 0);
    EXPECT_EQ(pagina.regelF, 11.5f);
    t = Teksten(canvas.Opname());
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[0].y, 1440 + 2940);
    EXPECT_EQ(t[4].tekst, "0");     // a quotient by 0 is 0
    EXPECT_EQ(t[7].tekst, "0,50");  // y / x
    canvas.Wis();
    pagina.PrintRegelMarkering("Kengetal", {true, false, false, false, false, true}, {"1", "2", "3", "4", "5", "6"});
    t = Teksten(canvas.Opname());
    ASSERT_EQ(t.size(), 9u);
    // Each mark just left of its value, the values at their columns, the last mark inside the
    // frame.
    std::vector<std::size_t> merken;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].tekst == "A") merken.push_back(i);
    ASSERT_EQ(merken.size(), 2u);
    for (const auto& [merk, waarde, kolom] : {std::tuple{merken[0], "1", 13.5}, std::tuple{merken[1], "6", 31.0}}) {
        const auto w = std::find_if(t.begin(), t.end(), [&](const auto& x) { return x.tekst == waarde; });
        ASSERT_NE(w, t.end());
        EXPECT_EQ(w->x + w->breedte, 774 + Round(kolom * 333));
        EXPECT_LE(t[merk].x + t[merk].breedte + 40, w->x);
        EXPECT_GT(t[merk].x + t[merk].breedte + 100, w->x);
    }
}

// A layout places each text by its column: its size and weight, a blank optional cell left out, a
// long text shortened to its width; the row advances the layout's own counter, and a row with
// more or fewer texts than columns is refused.
TEST_F(Primitieven, RowLayoutPlacesItsTextsAndAdvancesItsCounter) {
    static constexpr TRijKolom kolommen[] = {
        {0, 0, 0, 10, true}, {15, 2, 0, 9, false}, {17, 0, 0, 0, false, true}, {20, 0, 2}};
    pagina.regel = 7;
    pagina.regelF = 2.5f;
    pagina.PrintRij({kolommen, true}, {"Kop", "12", "", "Graskuil eerste snede van het noordelijke perceel"});
    const auto t = Teksten(canvas.Opname());
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].y, 1440 + 700);
    EXPECT_EQ(t[0].grootte, 10);
    EXPECT_EQ(t[0].stijl, "v");
    EXPECT_EQ(t[1].grootte, 9);
    EXPECT_EQ(t[1].stijl, "-");
    EXPECT_EQ(t[1].x + t[1].breedte, 774 + 4995);
    EXPECT_TRUE(t[2].tekst.ends_with("..")) << t[2].tekst;
    EXPECT_LE(t[2].breedte, 2 * 333);
    EXPECT_EQ(pagina.regelF, 3.5f);
    EXPECT_EQ(pagina.regel, 7);
    EXPECT_THROW(pagina.PrintRij({kolommen}, {"Kop", "12"}), EFout);
    EXPECT_EQ(pagina.regel, 7);
}

TEST_F(Primitieven, FeedRowsEndRegularBlackNinePoint) {
    RecVoorraadPartijRap partij;
    partij.PartijNr = 3;
    partij.Omschr = "Graskuil 1e snede";
    partij.Aankoop = true;
    partij.Hoev_EindVrd = 12345.6f;
    pagina.PrintVoerKop1("Grasland oogstproducten", "kg ds");
    pagina.PrintVoerPartij1(partij, "Graskuil");
    RecVoorraadTotaal totaal;
    pagina.PrintVoerVoorraad2(4, totaal);  // a kind outside the three has no label
    const RecVoorraadPartijRap partijen[] = {partij, partij};
    pagina.PrintVoerAankoop(5, partijen);  // more than there are: the rest counts as empty
    const auto t = Teksten(canvas.Opname());
    EXPECT_EQ(t[0].stijl, "v");
    EXPECT_EQ(t[1].tekst, "(x)");
    EXPECT_EQ(t[1].grootte, 8);
    const auto eind = std::find_if(t.begin(), t.end(), [](const TTekstRegel& r) { return r.tekst == "12346"; });
    ASSERT_NE(eind, t.end());
    EXPECT_EQ(eind->x + eind->breedte, 774 + 10323);
    const auto voorraad = std::find_if(t.begin(), t.end(), [](const TTekstRegel& r) { return r.stijl == "c"; });
    ASSERT_NE(voorraad, t.end());
    EXPECT_EQ(voorraad->tekst, "");
    EXPECT_EQ(voorraad->kleur, "0000FF");
    EXPECT_EQ(t.back().tekst, "24691");
    EXPECT_EQ(pagina.regel, 4);
    EXPECT_EQ(canvas.Font, (TLettertype{"Arial", 9, false, false, false, clZwart}));
}

}  // namespace
