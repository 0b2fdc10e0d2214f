// The manure, soil and feed-and-crop pages as recorded drawing calls, and the feed tables laid
// out over as many pages as their batches take.

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "report_fixture.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// These tests draw report pages onto a recording canvas and check the recording instead of pixels.
// A test fills a plan with section choices, edition flags and values, has one page drawn, and
// turns the recorded lines into texts with position, width, style and colour. The lookups then
// search those texts by content or by grid row, so the expectations read in the table's own rows
// and columns, not in drawing units. Plans are changed and drawn again within a test, which means
// a text list or pointer describes only the drawing it was taken from. The feed tests at the end
// also check how tables run on over several pages and how later sections shift with them.
struct TMestTekst {
    int X = 0, Y = 0, Breedte = 0, Punten = 0;
    std::string Stijl, Kleur, Tekst;
};

// Parses one recorded line per text: position, width, quoted font name, point size, style, colour
// and the quoted text itself. The order of the fields must match what the canvas records, because
// nothing here checks for a failed read.
std::vector<TMestTekst> MestTeksten(const std::string& opname) {
    std::vector<TMestTekst> uit;
    for (const std::string& r : Regels(opname, "tekst ")) {
        TMestTekst t;
        // Skips the six characters of the "tekst " prefix. The font is read as a single word, so a
        // font name with a space in it would shift every field after it.
        std::istringstream in(r.substr(6));
        std::string font;
        in >> t.X >> t.Y >> t.Breedte >> font >> t.Punten >> t.Stijl >> t.Kleur;
        // The second quote closes the font name and the third opens the text. The text's end is
        // taken from the end of the line, not from the next quote, so quotes inside a text
        // survive.
        const auto naam = r.find('"', r.find('"') + 1);
        const auto begin = r.find('"', naam + 1);
        t.Tekst = r.substr(begin + 1, r.size() - begin - 2);
        uit.push_back(t);
    }
    return uit;
}

constexpr int kLinksMest = 774, kBovenMest = 1440, kOnder = 15398;
// The page grid: a column is 333 units wide from 774, a row 280 high from 1440. Column 31, used
// below as the table's right edge, is 774 + 10323 = 11097, and row 10 is 1440 + 2800 = 4240.
// Fractions are allowed, as in column 15.5 or row 8.4.
int KolMest(double k) { return kLinksMest + static_cast<int>(Round(k * 333)); }
int RijMest(double r) { return kBovenMest + static_cast<int>(Round(r * 280)); }

// Gives the texts of one row in drawing order. The match on Y is exact, so a text drawn slightly
// off the row is left out, and an expected list fails on an extra text as well as on a missing
// one.
std::vector<std::string> OpRij(const std::vector<TMestTekst>& teksten, double rij) {
    std::vector<std::string> uit;
    for (const TMestTekst& t : teksten)
        if (t.Y == RijMest(rij)) uit.push_back(t.Tekst);
    return uit;
}

// Returns the first text that matches in full, or null. The pointer goes into the given vector:
// with a temporary list it may only be compared within the same expression, and it dangles once
// the vector is assigned again.
const TMestTekst* Zoek(const std::vector<TMestTekst>& teksten, std::string_view tekst) {
    for (const TMestTekst& t : teksten)
        if (t.Tekst == tekst) return &t;
    return nullptr;
}

// Counts full matches, for texts that must appear exactly once; Zoek would not notice a second
// copy.
int Aantal(const std::vector<TMestTekst>& teksten, std::string_view tekst) {
    int n = 0;
    for (const TMestTekst& t : teksten) n += t.Tekst == tekst;
    return n;
}

// True when the text's right edge lies exactly on the column, which is how right-aligned cells are
// checked. A null pointer gives false, so a text that was not found fails the expectation instead
// of crashing.
bool Rechts(const TMestTekst* t, double kolom) { return t && t->X + t->Breedte == KolMest(kolom); }

// Draws one page on a fresh canvas. The report data are gathered from the plan at each call, so a
// test can change the plan and draw again. The decimal sign is set first because the expected
// texts are written with a point.
std::string Opname(TRapportPlan& p, int pagina) {
    ZetDecimaalteken('.');
    const TRapportGegevens g = p.Gegevens();
    TOpnameCanvas c;
    p.Rapport.PrintRapport(g, c, pagina);
    return c.Opname();
}

std::vector<TMestTekst> TekenMestPagina(TRapportPlan& p, int pagina) { return MestTeksten(Opname(p, pagina)); }

// --- manure-flow analysis ------------------------------------------------------------------------

// The fill colours of the bands drawn from a column, in drawing order.
std::vector<std::string> CelKleuren(const std::string& opname, double kolom) {
    std::vector<std::string> uit;
    for (const std::string& r : Regels(opname, "rechthoek ")) {
        std::istringstream in(r.substr(10));
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        std::string kwast, kleur;
        in >> x1 >> y1 >> x2 >> y2 >> kwast >> kleur;
        // Keeps only rectangles whose left edge is exactly on the column: 12.2 gives 774 + 4063 =
        // 4837. Bands that start elsewhere are ignored, even if they cover the column.
        if (x1 == KolMest(kolom)) uit.push_back(kleur);
    }
    return uit;
}

// The colour follows the value rounded to whole kilograms, not the raw one: 0.4 and 0.5 become 0
// and stay green, while 0.6 becomes 1 and 1.5 becomes 2, which are red. Negative values are green.
TEST(RapportMeststromen, ExcessCellsRedFromAWholeKilogramAbove) {
    struct {
        float n, p;
        const char* kleurN;
        const char* kleurP;
    } const gevallen[] = {
        {0.4f, -3, "C0DCC0", "C0DCC0"},
        {0.5f, 12, "C0DCC0", "FF7877"},  // halves to even: 0
        {0.6f, 0, "FF7877", "C0DCC0"},
        {-20, 1.5f, "C0DCC0", "FF7877"},
    };
    for (const auto& g : gevallen) {
        TRapportPlan p = TRapportPlan::Kring();
        p.KiesSecties({41});
        p.Scherm->IsVersieControle = true;
        p.Uitvoer->Meststromen.DrmBoven = {{g.n, g.p}};
        const std::string opname = Opname(p, 3);
        // The policy balance's excess, then the use norms' excess (0: green).
        EXPECT_EQ(CelKleuren(opname, 12.2), (std::vector<std::string>{g.kleurN, "C0DCC0"})) << g.n;
        // The same pair of colours is expected in a second set of columns: nitrogen at 12.2 and
        // 20.7, phosphate at 14.7 and 23.2.
        EXPECT_EQ(CelKleuren(opname, 20.7), (std::vector<std::string>{g.kleurN, "C0DCC0"})) << g.n;
        EXPECT_EQ(CelKleuren(opname, 14.7), (std::vector<std::string>{g.kleurP, "C0DCC0"})) << g.p;
        EXPECT_EQ(CelKleuren(opname, 23.2), (std::vector<std::string>{g.kleurP, "C0DCC0"})) << g.p;
    }
}

TEST(RapportMeststromen, ExtraEditionHasTwoPagesWithTheAcidsOnBoth) {
    TRapportPlan p = TRapportPlan::Kring();
    p.KiesSecties({41, 42});
    // The area behind the per-hectare figures below: 2000, 12000 and 4000 over 40 ha give 50, 300
    // and 100. The last two cells of that row are ratios to the first amount, 12000 / 2000 = 6.00
    // and 4000 / 2000 = 2.00.
    p.Invoer->OppGrasprN = 40;
    p.Uitvoer->Meststromen.OmExcretie = {{2000, 12000, 4000}};
    p.Uitvoer->Mestvergisten[2][5] = "1234";
    p.Uitvoer->HH_Zwavelzuur = "350";
    p.Uitvoer->Meststromen.DrmPlaats = {{8000, 3000}};

    // One page: flows, processing and acids.
    auto t = TekenMestPagina(p, 3);
    EXPECT_NE(Zoek(t, "MEST - RESULTAAT Analyse meststromen"), nullptr);
    EXPECT_EQ(OpRij(t, 10),
              (std::vector<std::string>{"+ Netto excretie veestapel (VUM)", "2000", "12000", "4000", "50", "300", "100",
                                        "6.00", "2.00"}));
    EXPECT_NE(Zoek(t, "Mest vergisten"), nullptr);
    EXPECT_TRUE(Rechts(Zoek(t, "1234"), 27));
    EXPECT_EQ(Zoek(t, "Gebruiksnormen dierlijke mest"), nullptr);
    EXPECT_EQ(Aantal(t, "Zuur en loog (stripper/wasser)"), 1);
    EXPECT_NE(TekenMestPagina(p, 4).size(), 0u);
    EXPECT_EQ(Zoek(TekenMestPagina(p, 4), "Zuur en loog (stripper/wasser)"), nullptr);  // page 4 is section 42

    // Two pages in the edition plus: the balances first, the processing on the second.
    p.Scherm->IsVersiePlus = true;
    t = TekenMestPagina(p, 3);
    EXPECT_NE(Zoek(t, "MEST - RESULTAAT Analyse meststromen"), nullptr);
    EXPECT_NE(Zoek(t, "Gebruiksnormen dierlijke mest"), nullptr);
    const TMestTekst* plaats = Zoek(t, "= Mest geplaatst (mestbeleid)");
    ASSERT_NE(plaats, nullptr);
    // Turns the found text's Y back into a row number, the inverse of RijMest, so the test does
    // not depend on where the balance starts. Per hectare 8000 / 40 = 200 and 3000 / 40 = 75.
    EXPECT_EQ(OpRij(t, (plaats->Y - kBovenMest) / 280.0),
              (std::vector<std::string>{"= Mest geplaatst (mestbeleid)", "8000", "3000", "200", "75"}));
    EXPECT_EQ(Zoek(t, "Mest vergisten"), nullptr);
    EXPECT_EQ(Aantal(t, "Zuur en loog (stripper/wasser)"), 1);
    EXPECT_NE(Zoek(t, "350"), nullptr);
    const auto t2 = TekenMestPagina(p, 4);
    EXPECT_NE(Zoek(t2, "MEST - RESULTAAT Analyse meststromen (vervolg)"), nullptr);
    EXPECT_EQ(OpRij(t2, 7).front(), "Mest vergisten");
    EXPECT_EQ(Zoek(t2, "Meststroom organische mest"), nullptr);
    EXPECT_EQ(Aantal(t2, "Zuur en loog (stripper/wasser)"), 1);
    EXPECT_NE(Zoek(t2, "350"), nullptr);
    // Section 42 has moved from page 4 to page 5, because section 41 now takes two pages.
    EXPECT_NE(Zoek(TekenMestPagina(p, 5), "MEST - INVOER Organische mest en kunstmestvervangers"), nullptr);

    // Controle and intern: both pages under the control title.
    p.Scherm->IsVersiePlus = false;
    p.Scherm->IsVersieIntern = true;
    EXPECT_NE(Zoek(TekenMestPagina(p, 4), "MEST - RESULTAAT Controle meststromen"), nullptr);
}

// --- organic manure input ------------------------------------------------------------------------

TEST(RapportOrgMest, AnAdjustedBeginStockMarksOnlyItsOwnColumn) {
    TRapportPlan p = TRapportPlan::Kring();
    p.KiesSecties({42});
    // The begin stock is filled before the first drawing, while the adjusted flag is still off.
    // That shows a filled value alone brings neither the mark nor its legend; only the flag set
    // further down does.
    p.Scherm->DmStalVrd_Begin = {120, 4.1f, 1.6f};
    auto t = TekenMestPagina(p, 3);
    EXPECT_EQ(Zoek(t, "A=Aangepast"), nullptr);
    EXPECT_EQ(Zoek(t, "A"), nullptr);
    // Zero values are printed, never left blank.
    EXPECT_EQ(OpRij(t, 9),
              (std::vector<std::string>{"Beginvoorraad: hoeveelheid (ton)", "0", "0", "120", "0", "0", "0"}));

    p.Uitvoer->VrdDmStalAangepast = true;
    t = TekenMestPagina(p, 3);
    const TMestTekst* uitleg = Zoek(t, "A=Aangepast");
    ASSERT_NE(uitleg, nullptr);
    EXPECT_EQ(uitleg->X, KolMest(0));
    EXPECT_EQ(uitleg->Y, RijMest(8));
    ASSERT_EQ(Aantal(t, "A"), 1);
    // The mark just left of its value, which keeps its column.
    const TMestTekst* a = Zoek(t, "A");
    const TMestTekst* waarde = Zoek(t, "120");
    ASSERT_NE(waarde, nullptr);
    EXPECT_TRUE(Rechts(waarde, 20.5));
    EXPECT_EQ(a->Y, RijMest(9));
    // Together with the next check this keeps the gap between the mark and its value from 40 to
    // 100 units: clear of the digits, yet close enough to belong to them.
    EXPECT_LE(a->X + a->Breedte + 40, waarde->X);
    EXPECT_GE(a->X + a->Breedte + 100, waarde->X);
    EXPECT_EQ(OpRij(t, 10),
              (std::vector<std::string>{"Beginvoorraad: gehalte N (kg/ton)", "0.00", "0.00", "4.10", "0.00", "0.00",
                                        "0.00"}));
    // The last column's mark inside the table's frame.
    p.Uitvoer->VrdFracDikAangepast = true;
    p.Scherm->FracDikVrd_Begin = {3500, 7.2f, 5.1f};
    // The earlier flag is still set, so the loop checks the marks of both adjusted columns. Column
    // 31 is the frame's right edge.
    for (const TMestTekst& x : TekenMestPagina(p, 3))
        if (x.Tekst == "A") {
            EXPECT_LE(x.X + x.Breedte, KolMest(31)) << x.X;
        }
    // Without additive only the header and the label.
    EXPECT_NE(Zoek(t, "Toediening bij bemesting"), nullptr);
    // This list still holds the drawing from before the last column was changed, as the loop above
    // used a drawing of its own.
    for (const TMestTekst& x : t) {
        EXPECT_EQ(x.Tekst.find(" ltr"), std::string::npos);
        EXPECT_EQ(x.Tekst.find("g/kg FPCM"), std::string::npos);
    }
}

// --- fertiliser and bedding ----------------------------------------------------------------------

TEST(RapportKunstmest, UreaBlockOnlyWithUreaAndZeroSharesWithoutNitrogen) {
    TRapportPlan p = TRapportPlan::Kring();
    p.KiesSecties({43});
    // Init derives the fertiliser input from the screen data. It has to run again after each
    // change to the screen's fertilisers, as it does below, or the page would be drawn from the
    // old figures.
    p.Invoer->Km.Init(*p.Scherm);
    auto t = TekenMestPagina(p, 3);
    // Rows 9 .. 13 the totals, 15 and 16 the nitrogen rows, 18 the heading, 19 .. 22 per land use.
    EXPECT_EQ(OpRij(t, 15), (std::vector<std::string>{"Verdeling stikstofsoorten (%)", "", "0%", "0%", "0%", "", "",
                                                       "", ""}));
    EXPECT_EQ(OpRij(t, 22), (std::vector<std::string>{"- akkerbouwland", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(Zoek(t, "Toedieningsmethode ureum, verdeling"), nullptr);
    // Without urea the next block starts at row 25. With urea the method block takes its place
    // from row 24, and this heading moves five rows down to row 30.
    EXPECT_EQ(OpRij(t, 25).front(), "Mineralenstroom overig");

    p.Scherm->Kunstmesten[1].Omschr = "ureum";
    // The only nitrogen entered is in the urea field, so the third share becomes 100% and the
    // other two stay at 0%. Without nitrogen there is no total to divide by, and all three print
    // as 0%.
    p.Scherm->Kunstmesten[1].Aanvoer = "1000";
    p.Scherm->Kunstmesten[1].Nure = "46";
    p.Scherm->PcMethodeUreKor = {{70, 30}};
    p.Invoer->Km.Init(*p.Scherm);
    t = TekenMestPagina(p, 3);
    EXPECT_EQ(OpRij(t, 15), (std::vector<std::string>{"Verdeling stikstofsoorten (%)", "", "0%", "0%", "100%", "",
                                                       "", "", ""}));
    EXPECT_EQ(OpRij(t, 24).front(), "Toedieningsmethode ureum, verdeling");
    EXPECT_EQ(OpRij(t, 25), (std::vector<std::string>{"Oppervlakkig zonder ureaseremmer of zuur (%)", "70%", "0%"}));
    EXPECT_EQ(OpRij(t, 30).front(), "Mineralenstroom overig");
}

// --- soil balance --------------------------------------------------------------------------------

TEST(RapportBodembalans, FollowCropColumnOnlyWithFollowCrops) {
    TRapportPlan p = TRapportPlan::Kring();
    p.KiesSecties({51});
    p.Invoer->TypeZUZ = "JV";
    p.Invoer->OppGrasprN = 30;
    p.Invoer->OppNatuurN = 4;
    // Each yield has a value of its own, so that finding or missing a number tells which column
    // was drawn. The arable and follow-crop yields are filled although their columns must stay
    // away: the areas decide, not the presence of a score.
    p.Uitvoer->ScoreOpbGraspr[1][1] = "11000";
    p.Uitvoer->ScoreOpbAkker[1][1] = "9000";
    p.Uitvoer->ScoreOpbVoorNa[1][1] = "2500";
    p.Uitvoer->AanvoerGraspr[2] = {"180", "60"};
    auto t = TekenMestPagina(p, 3);
    EXPECT_EQ(Zoek(t, "Volggewas"), nullptr);
    EXPECT_EQ(Zoek(t, "crossteelt **"), nullptr);
    EXPECT_EQ(Zoek(t, "2500"), nullptr);
    EXPECT_EQ(Zoek(t, "9000"), nullptr);  // no arable land
    EXPECT_TRUE(Rechts(Zoek(t, "11000"), 16));
    EXPECT_EQ(OpRij(t, 9), (std::vector<std::string>{"Areaal grond (ha)", "4.00", "30.00"}));
    EXPECT_TRUE(Rechts(Zoek(t, "180"), 15.5));
    EXPECT_EQ(Zoek(t, "Per ton melk"), nullptr);
    EXPECT_NE(Zoek(t, "*   Bemesting is netto hoeveelheid totale N, dus excl. NH3-verliezen tijdens "
                      "toediening/beweiding."),
              nullptr);

    p.Invoer->Volggewas.Grasland.Opp.TeeltMais = 2;
    p.Invoer->Volggewas.Akkerland.Opp.TeeltGras = 1.5f;
    // Guards the second half: the areas just entered must count as follow crops, otherwise the
    // column checks would fail for the wrong reason. The column's area is their sum, 2 + 1.5 =
    // 3.50.
    ASSERT_TRUE(p.Invoer->jnVoorNa());
    t = TekenMestPagina(p, 3);
    EXPECT_TRUE(Rechts(Zoek(t, "Volggewas"), 31));
    EXPECT_NE(Zoek(t, "crossteelt **"), nullptr);
    EXPECT_TRUE(Rechts(Zoek(t, "3.50"), 31));
    EXPECT_TRUE(Rechts(Zoek(t, "2500"), 31));
}

// --- soil carbon ---------------------------------------------------------------------------------

TEST(RapportBodemkoolstof, MethodHeadersOnlyForOrganicSoils) {
    TRapportPlan p = TRapportPlan::Kring();
    p.KiesSecties({52});
    p.Uitvoer->BEC_Miner_Areaal[1] = {"30", "5", "", "35"};
    p.Uitvoer->BEC_Koolstof_Melk[2][0] = "123";
    auto t = TekenMestPagina(p, 3);
    // Row 8.4 lies at 1440 + 2352 = 3792; this table does not start on a whole grid row.
    EXPECT_EQ(OpRij(t, 7.4 + 1), (std::vector<std::string>{"Areaal", "Oppervlakte (ha)", "30", "5", "", "35"}));
    EXPECT_TRUE(Rechts(Zoek(t, "35"), 31));
    EXPECT_NE(Zoek(t, "Hydrologie op bedrijf"), nullptr);
    EXPECT_EQ(Zoek(t, "SOMERS (kustvlakte)"), nullptr);
    const TMestTekst* melk = Zoek(t, "123");
    ASSERT_NE(melk, nullptr);
    EXPECT_EQ(melk->Stijl, "v");
    EXPECT_TRUE(Rechts(melk, 31));

    // One filled area among the organic soils is enough to bring up the method headers, on the
    // same line as the hydrology label.
    p.Uitvoer->BEC_Organ_Areaal[1][4] = "6";
    t = TekenMestPagina(p, 3);
    EXPECT_TRUE(Rechts(Zoek(t, "SOMERS (kustvlakte)"), 20));
    EXPECT_EQ(Zoek(t, "SOMERS (kustvlakte)")->Y, Zoek(t, "Hydrologie op bedrijf")->Y);
}

// --- soil and crop input -------------------------------------------------------------------------

TEST(RapportBodemGewas, FollowCropBlockOnlyWithFollowCrops) {
    TRapportPlan p = TRapportPlan::Kring();
    p.KiesSecties({53});
    auto t = TekenMestPagina(p, 3);
    EXPECT_EQ(Zoek(t, "Volgteelten, geoogst gewas"), nullptr);
    const TMestTekst* vang = Zoek(t, "Gewas, wel-vlinderbloemig (ha)");
    const TMestTekst* klaver = Zoek(t, "Klaver");
    ASSERT_TRUE(vang && klaver);
    // Clover stands one and a half rows, 420 units, below the catch-crop line, and its area is in
    // the next row. Both are located from the label found, so the check holds if the block moves
    // as a whole.
    EXPECT_EQ(klaver->Y - vang->Y, RijMest(1.5) - RijMest(0));
    // Zero values printed, and no occupation without clover.
    EXPECT_EQ(OpRij(t, (klaver->Y - kBovenMest) / 280.0 + 1), (std::vector<std::string>{"Grasland met klaver", "0.00"}));

    p.Invoer->Volggewas.Maisland.Opp.TeeltGras = 3;
    p.Scherm->OppKlaver = 5;
    p.Scherm->PcKlaver = 30;
    t = TekenMestPagina(p, 3);
    EXPECT_NE(Zoek(t, "Volgteelten, geoogst gewas"), nullptr);
    // The occupation is drawn as a separate text after the label, hence the leading space and the
    // search for it on its own.
    EXPECT_NE(Zoek(t, " (met gem 30% klaverbezetting)"), nullptr);
}

// --- feed disposal and arable input --------------------------------------------------------------

TEST(RapportAfvoerVoer, FreshGrassContentsOnlyWithAQuantity) {
    TRapportPlan p = TRapportPlan::Kring();
    p.KiesSecties({62, 63});
    auto t = TekenMestPagina(p, 3);
    const TMestTekst* vers = Zoek(t, "Aanvoer vers gras");
    ASSERT_NE(vers, nullptr);
    // The row is worked out once and reused after the redraw, so the second check also shows that
    // the line stays in place when its contents appear.
    const double rij = (vers->Y - kBovenMest) / 280.0;
    EXPECT_EQ(OpRij(t, rij), (std::vector<std::string>{"Aanvoer vers gras", "0"}));

    // Only the quantity is entered here. The contents expected in the row are not set by this test
    // and were left out of the line while the quantity was 0.
    p.Invoer->Aanvoer_Vg.Hoev = 1200;
    p.Invoer->Afvoer_Sm[3] = {.Hoev = 5000, .N = 11.5f, .P = 2.2f, .VEM = 950};
    t = TekenMestPagina(p, 3);
    EXPECT_EQ(OpRij(t, rij), (std::vector<std::string>{"Aanvoer vers gras", "1200", "34.08", "4.40", "943"}));
    EXPECT_NE(Zoek(t, "11.50"), nullptr);

    // The arable page: a group without area shows its label only.
    const auto a = TekenMestPagina(p, 4);
    EXPECT_NE(Zoek(a, "VOER EN GEWAS - INVOER Akkerbouw"), nullptr);
    EXPECT_EQ(OpRij(a, 28), (std::vector<std::string>{"Totaal gewassen", "0.00", "0.00", "0.00", "0.00", "0.00"}));
}

// --- feed input ----------------------------------------------------------------------------------

template <typename Lijst>
void Partijen(Lijst& lijst, int aantal, std::string_view naam) {
    // Lots count from 1 and element 0 is left untouched, so the list must accept the index aantal.
    // Lot i gets 100 times i as its end stock, which makes totals easy to derive: 40 lots give 100
    // * 820 = 82000.
    for (int i = 1; i <= aantal; ++i) {
        lijst[i].PartijNr = i;
        lijst[i].Omschr = std::string(naam) + " " + std::to_string(i);
        lijst[i].Hoev_EindVrd = 100.0f * static_cast<float>(i);
    }
}

TEST(RapportVoer, ZuzAndBeaReportsStartTheirFeedPagesAfterTheirFixedPages) {
    TRapportPlan zuz = TRapportPlan::Zuz();
    EXPECT_EQ(Zoek(TekenMestPagina(zuz, 4), "Invoer voer voorraden"), nullptr);
    const auto t = TekenMestPagina(zuz, 5);
    EXPECT_EQ(OpRij(t, 5), (std::vector<std::string>{"Invoer voer voorraden"}));
    EXPECT_NE(Zoek(TekenMestPagina(zuz, 6), "Invoer voer voederwaarden ZUZ"), nullptr);

    // The second report is made from the same plan by changing its release and one flag. Its first
    // feed page is then 8 instead of 5.
    TRapportPlan bea = TRapportPlan::Zuz();
    bea.Invoer->Release = qf_standaard;
    bea.Invoer->jnRekenMarvic = true;
    EXPECT_EQ(Zoek(TekenMestPagina(bea, 7), "Invoer voer voorraden"), nullptr);
    EXPECT_NE(Zoek(TekenMestPagina(bea, 8), "Invoer voer voorraden"), nullptr);
}

// A lot's contents of two decimals print alike from a document ("4.10") and from a native file,
// which keeps them as typed ("4.1", "4"); a content not given stays blank.
TEST(RapportVoer, ContentsOfTwoDecimalsAsADocumentGivesThem) {
    TRapportPlan p = TRapportPlan::Zuz();
    Partijen(p.Invoer->VrdGk, 2, "kuil");
    p.Invoer->VrdGk[1].DS = "420";
    p.Invoer->VrdGk[1].N = "28";
    p.Invoer->VrdGk[1].P = "4.1";
    p.Invoer->VrdGk[2].DS = "395";
    p.Invoer->VrdGk[2].N = "27.52";
    p.Invoer->VrdGk[2].P = "2";
    const auto t = TekenMestPagina(p, 6);
    std::vector<std::string> rij1, rij2;
    // Looks the two lots up by name, since their row depends on the groups and headings above
    // them. It stops once both are found; a lot that is missing leaves an empty list, which fails
    // the comparison.
    for (std::size_t r = 5; r < 40 && (rij1.empty() || rij2.empty()); ++r) {
        const auto rij = OpRij(t, static_cast<double>(r));
        if (rij.size() > 1 && rij[1] == "kuil 1") rij1 = rij;
        if (rij.size() > 1 && rij[1] == "kuil 2") rij2 = rij;
    }
    EXPECT_EQ(rij1, (std::vector<std::string>{"1", "kuil 1", "420", "", "", "28.00", "4.10", "", ""}));
    EXPECT_EQ(rij2, (std::vector<std::string>{"2", "kuil 2", "395", "", "", "27.52", "2.00", "", ""}));
}

TEST(RapportVoer, AGroupRunningOnRepeatsItsHeadingOnTheNextPage) {
    // Group 1 takes lines 1 .. 9 (four batches), group 2 45 lines from line 10.
    TRapportPlan p = TRapportPlan::Zuz();
    Partijen(p.Invoer->VrdGk, 4, "kuil");
    Partijen(p.Invoer->VrdSm, 40, "mais");
    p.Invoer->VrdSm[7].Aankoop = true;
    // A page holds 40 lines, in rows 10 to 49, so line n of the first page is in row n + 9. Group
    // 2 has its heading in row 19 and lots 1 to 30 in rows 20 to 49. The next page spends row 10
    // on the repeated heading, which puts lot 31 in row 11, lot 40 in row 20 and the total in row
    // 21.
    auto t = TekenMestPagina(p, 5);
    EXPECT_EQ(OpRij(t, 10).front(), "Grasland oogstproducten");
    EXPECT_EQ(OpRij(t, 19).front(), "Snijmais oogstproducten");
    EXPECT_EQ(Zoek(t, "Snijmais oogstproducten, vervolg"), nullptr);
    EXPECT_EQ(OpRij(t, 20).front(), "1");
    EXPECT_EQ(OpRij(t, 49).front(), "30");
    EXPECT_EQ(OpRij(t, 26), (std::vector<std::string>{"7", "mais 7", "x", "700"}));
    t = TekenMestPagina(p, 6);
    EXPECT_EQ(OpRij(t, 5), (std::vector<std::string>{"Invoer voer voorraden (vervolg)"}));
    EXPECT_EQ(OpRij(t, 10).front(), "Snijmais oogstproducten, vervolg");
    EXPECT_EQ(OpRij(t, 11).front(), "31");
    EXPECT_EQ(OpRij(t, 21), (std::vector<std::string>{"TOTAAL", "82000"}));
    // The purchase line adds up only the lots marked as bought, here lot 7 with 700.
    EXPECT_EQ(OpRij(t, 22), (std::vector<std::string>{"AANKOOP", "700"}));
    EXPECT_EQ(OpRij(t, 25).front(), "Overige ruwvoeders");
    // The second feed part follows on pages 7 and 8.
    EXPECT_NE(Zoek(TekenMestPagina(p, 7), "Invoer voer voederwaarden ZUZ"), nullptr);
    EXPECT_NE(Zoek(TekenMestPagina(p, 8), "Snijmais oogstproducten, vervolg"), nullptr);
    // Four fixed pages and two feed parts of two pages each.
    EXPECT_EQ(AantalRapportPaginas(p.Gegevens()), 8);
}

// Every text of a feed page but the footer inside the frame, and every batch listed once per part.
TEST(RapportVoer, EveryBatchOfAFullGroupIsPrintedInsideThePageFrames) {
    for (int aantal : {80, 180}) {
        TRapportPlan p = TRapportPlan::Zuz();
        Partijen(p.Invoer->VrdKv, aantal, "brok");
        const TRapportGegevens g = p.Gegevens();
        const int paginas = AantalRapportPaginas(g);
        ZetDecimaalteken('.');
        TOpnameCanvas c;
        // All pages go into a single recording, so the loop below follows the page number from the
        // "pagina " lines and skips the four fixed pages.
        TekenRapport(p.Rapport, g, c, "voer", 1, paginas);
        std::map<std::string, int> gezien;
        int pagina = 0, voetPagina = 0;
        for (const std::string& r : Regels(c.Opname(), "")) {
            if (r.starts_with("pagina ")) pagina = std::stoi(r.substr(7));
            if (pagina < 5 || !r.starts_with("tekst ")) continue;
            // The parser works on a whole recording, so the single line gets its line end back
            // before it is passed on.
            const TMestTekst t = MestTeksten(r + "\n").front();
            // Footer texts sit at a fixed height below the frame, 15398 + 1100 = 16498, and are
            // exempt from the frame check. Those equal to the page number are counted, which must
            // come to one for each feed page.
            if (t.Y == kOnder + 1100) {
                if (t.Tekst == std::to_string(pagina)) ++voetPagina;
                continue;
            }
            EXPECT_LE(t.Y, RijMest(49)) << aantal << " pagina " << pagina << ": " << t.Tekst;
            if (t.Tekst.starts_with("brok ")) ++gezien[t.Tekst];
        }
        EXPECT_EQ(voetPagina, paginas - 4) << aantal;
        // The map's size is the number of different lots seen, so a lot that was never printed
        // shows up here; the loop after it catches one that is missing from a part or printed
        // twice.
        ASSERT_EQ(gezien.size(), static_cast<std::size_t>(aantal));
        for (const auto& [naam, n] : gezien) EXPECT_EQ(n, 2) << naam;  // parts 1 and 2
    }
}

TEST(RapportVoer, SectionsAfterTheFeedPagesMoveWithThem) {
    TRapportPlan p = TRapportPlan::Kring();
    p.KiesSecties({61, 62});
    Partijen(p.Invoer->VrdGk, 120, "kuil");
    TRapportGegevens g = p.Gegevens();
    // The feed page count is stored in the gathered data before anything is asked of them, as the
    // page numbers below are worked out from g.
    g.nPagVoer0 = TRapportage::AantalPaginasVoer(p.Invoer->RapportVoerLijsten(), 0);
    ASSERT_EQ(g.nPagVoer0, 12);
    TOpnameCanvas c;
    const TRapportPagina frame(p.Rapport, g, c, 1);
    // Twelve feed pages from page 3 make three parts of four: 3 to 6, 7 to 10 and 11 to 14. A
    // sheet number beyond the part's last, such as 9, gives that last page, and section 62 follows
    // on page 15.
    EXPECT_EQ(frame.PaginaVoer(1, 1), 3);
    EXPECT_EQ(frame.PaginaVoer(2, 1), 7);
    EXPECT_EQ(frame.PaginaVoer(3, 4), 14);
    EXPECT_EQ(frame.PaginaVoer(3, 9), 14);
    EXPECT_EQ(frame.PaginaVanOnderdeel(62), 15);
    EXPECT_EQ(AantalRapportPaginas(g), 15);
    EXPECT_EQ(TRapportPagina(p.Rapport, g, c, 14).KiesDeel(), rd_voer);
    EXPECT_EQ(TRapportPagina(p.Rapport, g, c, 15).KiesDeel(), rd_afvoervoer);
    ZetDecimaalteken('.');
    TOpnameCanvas laatste;
    // Printed straight from g instead of through Opname, which would gather the data anew; this
    // way the page count stored above is the one in use.
    p.Rapport.PrintRapport(g, laatste, 14);
    const auto t = MestTeksten(laatste.Opname());
    EXPECT_NE(Zoek(t, "VOER EN GEWAS - INVOER Voer voederwaarden VUM (vervolg)"), nullptr);
    EXPECT_NE(Zoek(t, "Melkproducten"), nullptr);
}

}  // namespace
