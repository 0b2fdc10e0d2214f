// The contents, portrait, environment and climate, key-figure and excretion pages as recorded
// drawing calls: texts at the grid places the pages give them.

#include <gtest/gtest.h>

#include <sstream>

#include "calc/driver/history.h"
#include "layout_check.h"
#include "report_fixture.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Draws one report page at a time onto a recording canvas, turns the recorded text lines back into
// position, style, colour and text, and checks them against grid places. A test fills a plan,
// sometimes with a history of two earlier years, and hands it to TekenRapportPagina, which goes
// through OpnameVanPagina and PaginaTekstRegels. OpRij then picks the texts of one grid row, Zoek
// finds a text anywhere on the page, and Rechts checks a right edge. A plan must be fully set
// before it is drawn. Several tests change the same plan or history and draw again, so each later
// check builds on the earlier settings.
struct TPaginaTekstRegel {
    // X is the left edge for right-aligned texts too, so their right edge has to be worked out as
    // X + Breedte.
    int X = 0, Y = 0, Breedte = 0;
    // Kleur is the recorded text of six hex digits, so colours are compared as strings such as
    // FF0000 for red and 008000 for green.
    std::string Stijl, Kleur, Tekst;
};

std::vector<TPaginaTekstRegel> PaginaTekstRegels(const std::string& opname) {
    std::vector<TPaginaTekstRegel> uit;
    for (const std::string& r : Regels(opname, "tekst ")) {
        TPaginaTekstRegel t;
        // Skips the six characters of "tekst " so that the stream starts at the X position. The
        // font is read as one token with its quotes still on, which holds as long as its name
        // contains no blank; otherwise the size, style and colour after it would be read wrongly.
        std::istringstream in(r.substr(6));
        std::string font;
        int punten = 0;
        in >> t.X >> t.Y >> t.Breedte >> font >> punten >> t.Stijl >> t.Kleur;
        // After the font's name in quotes comes the text in quotes, up to the line's end.
        const auto naam = r.find('"', r.find('"') + 1);
        // naam is the closing quote of the font name, so the next quote opens the text. Searching
        // by quotes also passes over anything recorded between the colour and the text.
        const auto begin = r.find('"', naam + 1);
        // Takes what lies between the opening quote and the last character of the line, which is
        // the closing quote. With begin at 40 and a line of 46 characters, the length is 46 - 40 -
        // 2 = 4.
        t.Tekst = r.substr(begin + 1, r.size() - begin - 2);
        uit.push_back(t);
    }
    return uit;
}

// The grid's origin in twips. These figures, with the column width of 333 and the row height of
// 280 below, have to match the page's own grid, or every check on a place fails.
constexpr int kLinksPagina = 774, kBovenPagina = 1440;
// Fractional columns are allowed: 28.75 gives 9573.75, rounded to 9574, so x = 774 + 9574 = 10348.
int KolPagina(double k) { return kLinksPagina + static_cast<int>(Round(k * 333)); }
// Half rows work the same way: row 8.5 gives 1440 + 2380 = 3820.
int RijPagina(double r) { return kBovenPagina + static_cast<int>(Round(r * 280)); }

// The texts of one row, left to right as drawn.
std::vector<std::string> OpRij(const std::vector<TPaginaTekstRegel>& teksten, double rij) {
    // Matches on the exact Y, so a text set even one twip off the row line is left out. Blank
    // cells that were recorded stay in as empty strings, and the order is that of the recording. A
    // row without texts gives an empty vector.
    std::vector<std::string> uit;
    for (const TPaginaTekstRegel& t : teksten)
        if (t.Y == RijPagina(rij)) uit.push_back(t.Tekst);
    return uit;
}

// Returns the first exact match in recording order, or null. The pointer points into the vector
// passed in, so it may be followed only while that vector lives and is unchanged; on a temporary
// vector the result can only be compared with nullptr.
const TPaginaTekstRegel* Zoek(const std::vector<TPaginaTekstRegel>& teksten, std::string_view tekst) {
    for (const TPaginaTekstRegel& t : teksten)
        if (t.Tekst == tekst) return &t;
    return nullptr;
}

// The recorded drawing calls of one page.
std::string OpnameVanPagina(TRapportPlan& p, int pagina, const THistorie* historie = nullptr) {
    // The numbers the pages format themselves follow the process's separator.
    ZetDecimaalteken('.');
    // Works on the data of this one call and a new canvas, so drawing the same plan again does not
    // add to an earlier recording. The history is passed as a pointer and stays owned by the test.
    TRapportGegevens g = p.Gegevens();
    g.Historie = historie;
    TOpnameCanvas c;
    p.Rapport.PrintRapport(g, c, pagina);
    return c.Opname();
}

std::vector<TPaginaTekstRegel> TekenRapportPagina(TRapportPlan& p, int pagina, const THistorie* historie = nullptr) {
    return PaginaTekstRegels(OpnameVanPagina(p, pagina, historie));
}

// Right-aligned at a column: its right edge on the column.
bool Rechts(const TPaginaTekstRegel* t, double kolom) { return t && t->X + t->Breedte == KolPagina(kolom); }

// --- contents ------------------------------------------------------------------------------------

TEST(RapportInhoud, ChosenSectionsWithTheirFirstPages) {
    TRapportPlan p = TRapportPlan::Kring();
    p.Scherm->Jaartal = 2025;
    // Five sections give seven contents lines, because a section can fill more than one page:
    // section 12 covers both the dairy branch on page 4 and the whole farm on page 5.
    p.KiesSecties({11, 12, 13, 24, 72});
    const auto t = TekenRapportPagina(p, 2);
    const std::pair<std::string, std::string> verwacht[] = {
        {"BASIS - Bedrijfsportret van uw bedrijf", "3"},
        {"BASIS - Milieu & Klimaat: Zuivere melkveetak", "4"},
        {"BASIS - Milieu & Klimaat: Gehele bedrijf", "5"},
        {"BASIS - Resultaatkengetallen VUM", "6"},
        {"BEDRIJF - RESULTAAT Stoffenbalans N en P", "7"},
        {"BEDRIJF - RESULTAAT Mineralenkringloop", "8"},
        {"BIJLAGE - Signaleringen en kruisverbanden", "9"},
    };
    // The entries fill rows 7 to 13, each recorded as three texts: the title, the dotted leader
    // and the page number.
    for (std::size_t i = 0; i < std::size(verwacht); ++i) {
        const auto rij = OpRij(t, 7 + static_cast<double>(i));
        ASSERT_EQ(rij.size(), 3U) << i;
        EXPECT_EQ(rij[0], verwacht[i].first);
        EXPECT_EQ(rij[1].find_first_not_of('.'), std::string::npos);
        EXPECT_EQ(rij[2], verwacht[i].second);
    }
    // The parcel heading follows the last entry after one blank row: seven entries end on row 13,
    // so it stands on row 15. Without entries it moves up to row 8, as a later test checks.
    EXPECT_EQ(OpRij(t, 15), (std::vector<std::string>{"Gebruik perceelsinformatie bij QMR"}));
    EXPECT_EQ(OpRij(t, 16), (std::vector<std::string>{"Geen"}));
    // The search is limited to row 7, since a lone "3" could also stand elsewhere on the page.
    // Column 30 puts its right edge at 774 + 9990 = 10764.
    for (const TPaginaTekstRegel& x : t)
        if (x.Y == RijPagina(7) && x.Tekst == "3") {
            EXPECT_TRUE(Rechts(&x, 30));
        }
}

// The contents name the manure flows page by the title it is headed with, in each edition.
TEST(RapportInhoud, TheManureFlowsEntryTakesThePagesTitle) {
    for (const bool intern : {false, true}) {
        TRapportPlan p = TRapportPlan::Kring();
        p.Scherm->Jaartal = 2025;
        p.Scherm->IsVersieIntern = intern;
        p.KiesSecties({41});
        const auto rij = OpRij(TekenRapportPagina(p, 2), 7);
        ASSERT_EQ(rij.size(), 3U) << intern;
        EXPECT_EQ(rij[0], intern ? "MEST - RESULTAAT Controle meststromen" : "MEST - RESULTAAT Analyse meststromen");
        // The title is looked up among all texts of row 5 rather than taken as the first, because
        // a heading row can begin with an empty text.
        const auto kop = OpRij(TekenRapportPagina(p, 3), 5);
        EXPECT_NE(std::find(kop.begin(), kop.end(), rij[0]), kop.end()) << rij[0];
    }
}

TEST(RapportInhoud, NoSectionsParcelFlagsAndOnlyTheSecondHistoryYear) {
    TRapportPlan p = TRapportPlan::Kring();
    p.Scherm->Jaartal = 2025;
    p.Scherm->Perc_Koolstof = true;
    p.Scherm->FileHistorie2 = "vorig2.tvn";
    p.Uitvoer->Normen_GroepOmschr = "zand, intensief";
    THistorie h;
    // Only the second history year is calculated. It lies two years before the report year, so
    // 2025 gives 2023, and its notice moves up to row 25, the row the first year takes when both
    // are present.
    h.FRekenUitvoer2->UitvoerCompleet = true;
    const auto t = TekenRapportPagina(p, 2, &h);
    EXPECT_EQ(OpRij(t, 6), (std::vector<std::string>{"Inhoud", "Pagina"}));
    EXPECT_EQ(OpRij(t, 8), (std::vector<std::string>{"Gebruik perceelsinformatie bij QMR"}));
    EXPECT_EQ(OpRij(t, 9), (std::vector<std::string>{"Bodemkoolstof en CO2-emissie organische gronden"}));
    EXPECT_EQ(OpRij(t, 12), (std::vector<std::string>{"Omschrijving groep: zand, intensief"}));
    EXPECT_EQ(OpRij(t, 20), (std::vector<std::string>{"VUM historie"}));
    EXPECT_EQ(OpRij(t, 25),
              (std::vector<std::string>{"- VUM over jaar 2023 : herberekening succesvol en uitvoer in rapport aanwezig"}));
    EXPECT_TRUE(OpRij(t, 26).empty());
}

// Years held in the document name no file: a calculated year is told all the same, and a year
// named as a file that could not be calculated is told as such.
TEST(RapportInhoud, HistoryNoticeForYearsHeldInTheDocument) {
    TRapportPlan p = TRapportPlan::Kring();
    p.Scherm->Jaartal = 2025;
    THistorie h;
    h.FRekenUitvoer1->UitvoerCompleet = true;
    h.FRekenUitvoer2->UitvoerCompleet = true;
    const auto beide = TekenRapportPagina(p, 2, &h);
    EXPECT_EQ(OpRij(beide, 20), (std::vector<std::string>{"VUM historie"}));
    EXPECT_EQ(OpRij(beide, 25),
              (std::vector<std::string>{"- VUM over jaar 2024 : herberekening succesvol en uitvoer in rapport aanwezig"}));
    EXPECT_EQ(OpRij(beide, 26),
              (std::vector<std::string>{"- VUM over jaar 2023 : herberekening succesvol en uitvoer in rapport aanwezig"}));
    // A year that is not complete but has a file name is reported as impossible to recalculate.
    // Both settings are needed for that line.
    h.FRekenUitvoer2->UitvoerCompleet = false;
    p.Scherm->FileHistorie2 = "eerder.xml";
    EXPECT_EQ(OpRij(TekenRapportPagina(p, 2, &h), 26),
              (std::vector<std::string>{"- VUM over jaar 2023 : herberekening niet mogelijk en geen uitvoer in rapport"}));
    // With neither a completed calculation nor a file name for either year, the whole history
    // block disappears, heading included.
    h.FRekenUitvoer1->UitvoerCompleet = false;
    p.Scherm->FileHistorie2.clear();
    EXPECT_EQ(Zoek(TekenRapportPagina(p, 2, &h), "VUM historie"), nullptr);
}

// Every section, three parcel notes, both history years and ten changes read: the changes take
// the rows the other notes leave, the rest counted, and the credit line under them stays clear
// of the page's foot.
TEST(RapportInhoud, ManyChangesKeepTheCreditLineAboveTheFoot) {
    TRapportPlan p = TRapportPlan::Kring();
    p.Scherm->Jaartal = 2025;
    p.KiesSecties({11, 12, 13, 21, 22, 23, 24, 25, 31, 32, 33, 41, 42, 43, 51, 52, 53, 61, 62, 63, 71, 72, 81});
    p.Scherm->Perc_Fosfaat = p.Scherm->Perc_Koolstof = p.Scherm->Perc_Vruchtw = true;
    THistorie h;
    h.FRekenUitvoer1->UitvoerCompleet = true;
    h.FRekenUitvoer2->UitvoerCompleet = true;
    for (int aantal : {3, 10}) {
        SCOPED_TRACE(aantal);
        // Data is fetched anew for each count, so the ten changes are not added to the three
        // before. The page is drawn directly here because the helper offers no way to pass in
        // changes.
        TRapportGegevens g = p.Gegevens();
        g.Historie = &h;
        for (int i = 1; i <= aantal; ++i)
            g.Aangepast.push_back("VRDBEGIN_GK Kuil 2024 snede " + std::to_string(i) +
                                  ": RE-waarde 0 aangepast naar minimum 10 (VRDBEGIN/Graskuil/re)");
        TOpnameCanvas c;
        p.Rapport.PrintRapport(g, c, 2);
        EXPECT_EQ(OpmaakFouten(c.Opname()), std::vector<std::string>{});
        const auto t = PaginaTekstRegels(c.Opname());
        ASSERT_NE(Zoek(t, "Niet of aangepast meegerekend"), nullptr);
        std::size_t getoond = 0;
        bool geteld = false;
        for (const TPaginaTekstRegel& x : t) {
            // The comparison counts as 0 or 1, so this adds up the change lines that found a place
            // on the page.
            getoond += x.Tekst.starts_with("- VRDBEGIN_GK");
            // The line that counts the remaining changes has two wordings, and either one sets the
            // flag.
            geteld = geteld || x.Tekst.ends_with("meldingen meer, zie de meldingen van de berekening") ||
                     x.Tekst.ends_with(" meldingen, zie de meldingen van de berekening");
        }
        EXPECT_GE(getoond + geteld, 1U);
        // The counting line must appear exactly when some changes were left out: three shown out
        // of three forbids it, four shown out of ten demands it.
        EXPECT_EQ(geteld, getoond < static_cast<std::size_t>(aantal));
    }
}

// --- portrait ------------------------------------------------------------------------------------

TEST(RapportPortret, YoungStockHasNoMilkTableAndSoilSharesLoseTheirBlanks) {
    TRapportPlan p = TRapportPlan::Kring();
    p.Scherm->Jaartal = 2025;
    p.KiesSecties({11});
    p.Invoer->TypeZUZ = "JV";
    // The first text is the farm's own value, the second the reference. Item 8 lands eight rows
    // below its heading: crops on 7 + 8 = 15, livestock on 18 + 8 = 26.
    p.Uitvoer->PortretGewassen[8] = {"0 / 20 / 0 / 80 / 0 / 0", "10/10/0/80/0/0"};
    p.Uitvoer->PortretVeestapel[8] = {"3.5", "2.0"};
    const auto t = TekenRapportPagina(p, 3);
    EXPECT_EQ(OpRij(t, 7), (std::vector<std::string>{"Grond en gewassen", "2025", "2024", "2023", "Ref"}));
    EXPECT_EQ(OpRij(t, 15), (std::vector<std::string>{"- gras", "0/20/0/80/0/0", "", "", "10/10/0/80/0/0"}));
    EXPECT_EQ(OpRij(t, 18).front(), "Veestapel");
    EXPECT_EQ(OpRij(t, 26), (std::vector<std::string>{"Aantal GVE staldieren (intensief)", "3.5", "", "", "2.0"}));
    EXPECT_EQ(OpRij(t, 28).front(), "Beweiding");
    EXPECT_EQ(Zoek(t, "Melkproductie"), nullptr);

    // With milk the milk table takes row 28 and pushes grazing down nine rows to 37.
    p.Invoer->TypeZUZ = "MK";
    const auto mk = TekenRapportPagina(p, 3);
    EXPECT_EQ(OpRij(mk, 28).front(), "Melkproductie");
    EXPECT_EQ(OpRij(mk, 37).front(), "Beweiding");
}

// --- environment and climate ---------------------------------------------------------------------

// A young-stock farm produces no milk: neither page shows a footprint per kg FPCM beside the
// dairy reference, and both say why.
TEST(RapportMilieu, AYoungStockFarmHasNoFootprintPerKgMilk) {
    TRapportPlan p = TRapportPlan::Kring();
    p.Scherm->Jaartal = 2025;
    p.KiesSecties({11, 12});
    p.Invoer->TypeZUZ = "JV";
    // The reference is filled in on purpose: its absence from the page shows that the whole row is
    // dropped, not just the farm's own 0.
    p.Uitvoer->DzhBedrijf_KlimaatI[1] = {"0", "1350"};
    for (int pagina : {4, 5}) {
        const auto t = TekenRapportPagina(p, pagina);
        EXPECT_EQ(Zoek(t, "1350"), nullptr) << pagina;
        EXPECT_EQ(Zoek(t, "Emissie voor melkvee totaal per kg FPCM (g CO2-eq)"), nullptr) << pagina;
        EXPECT_NE(Zoek(t, "Emissie broeikasgassen per kg FPCM: niet van toepassing, een jongveebedrijf produceert geen "
                          "melk."),
                  nullptr)
            << pagina;
        // The rest of the page has to remain; only the footprint per kg of milk gives way to the
        // explanation.
        EXPECT_NE(Zoek(t, "Aandeel blijvend grasland op bedrijf (%)"), nullptr) << pagina;
    }
}

TEST(RapportMilieu, MeanOfTheYearsWithPercentAndTheMarksOfPageOne) {
    TRapportPlan p = TRapportPlan::Kring();
    p.Scherm->Jaartal = 2025;
    p.KiesSecties({11, 12});
    p.Uitvoer->DzhMelkvee_Berekend = false;
    p.Uitvoer->DzhMelkvee_EiwRants[1] = {"44", "60"};
    p.Uitvoer->DzhBedrijf_EiwRants[1] = {"41", ""};
    THistorie h;
    // The second index counts from 1, so [1][1] is that year's own value of item 1. The percent
    // sign is part of the stored text and must not upset the mean: (44 + 50) / 2 = 47. The empty
    // year 2023 is left out of it; counted as 0 it would pull the mean down to about 31.
    h.FRekenUitvoer1->DzhMelkvee_EiwRants[1][1] = "50%";
    h.FRekenUitvoer1->UitvoerCompleet = true;  // calculated, dairy branch not: marked
    h.FRekenUitvoer2->UitvoerCompleet = false;  // not calculated: never marked
    const auto t1 = TekenRapportPagina(p, 4, &h);
    // Table 3, item 1: rows 5 + 2 (table 1) + 5 + 2 (table 2) + 4 + 2 + 1.
    EXPECT_EQ(OpRij(t1, 21),
              (std::vector<std::string>{"Aandeel eiwit afkomstig van eigen land (%)", "44%", "50%", "", "47%", "60%"}));
    EXPECT_EQ(OpRij(t1, 20),
              (std::vector<std::string>{"Melkveetak - Eiwit van eigen land in rantsoen melkvee", "2025**", "2024**",
                                        "2023", "Gem", "Ref"}));
    EXPECT_TRUE(Rechts(Zoek(t1, "47%"), 27.5));
    EXPECT_NE(Zoek(t1, "** Voor het desbetreffende jaar zijn geen duurzaamheidskengetallen-melkveetak berekend"),
              nullptr);

    const auto t2 = TekenRapportPagina(p, 5, &h);
    EXPECT_NE(Zoek(t2, "BASIS - Milieu & Klimaat: Gehele bedrijf"), nullptr);
    // An empty reference stays empty and gets no percent sign, and with a single year filled the
    // mean equals that year's 41.
    EXPECT_EQ(OpRij(t2, 21),
              (std::vector<std::string>{"Aandeel eiwit afkomstig van eigen land (%)", "41%", "", "", "41%", ""}));
    EXPECT_NE(Zoek(t2, "2025"), nullptr);
    // The marks belong to the dairy branch calculation, so the whole-farm page shows neither the
    // asterisks nor their footnote, although the same plan and history are used.
    EXPECT_EQ(Zoek(t2, "2025**"), nullptr);
    EXPECT_NE(Zoek(t2, "Emissie bij bemesting en oogst (kg NH3) "), nullptr);
    for (const TPaginaTekstRegel& x : t2) EXPECT_EQ(x.Tekst.find("** Voor"), std::string::npos);
}

// --- key figures ---------------------------------------------------------------------------------

TEST(RapportKengetallen, AdvantageMeansSignedAndColouredAndTheYoungStockFootprint) {
    TRapportPlan p = TRapportPlan::Kring();
    p.Scherm->Jaartal = 2025;
    p.KiesSecties({13});
    p.Invoer->TypeZUZ = "MK";
    p.Uitvoer->ScoreZuz[1] = {"-3%", "5%"};
    p.Uitvoer->ScoreZuz[2] = {"4%", "2%"};
    p.Uitvoer->ScoreAmmoniak[2] = {"6.456", "7.1"};
    THistorie h;
    h.FRekenUitvoer1->ScoreZuz[2][1] = "4%";
    h.FRekenUitvoer1->ScoreZuz[1][1] = "3%";
    auto t = TekenRapportPagina(p, 3, &h);
    const TPaginaTekstRegel* min3 = Zoek(t, "-3%");
    ASSERT_NE(min3, nullptr);
    EXPECT_EQ(min3->Kleur, "FF0000");
    const TPaginaTekstRegel* plus4 = Zoek(t, "+4%");
    ASSERT_NE(plus4, nullptr);
    EXPECT_EQ(plus4->Kleur, "008000");
    // The first "+4%" found lies in the mean's column, so the two years' own "4%" did not gain a
    // plus sign; the mean of 4 and 4 did.
    EXPECT_TRUE(Rechts(plus4, 28.75));
    // (-3 + 3) / 2 = 0: no sign, black.
    const TPaginaTekstRegel* nul = Zoek(t, "0%");
    ASSERT_NE(nul, nullptr);
    EXPECT_EQ(nul->Kleur, "000000");
    // The mean is rounded to two decimals, 6.456 to 6.46, even when it rests on one year.
    EXPECT_TRUE(Rechts(Zoek(t, "6.46"), 28.75));
    // Group 1 on row 8.5 with its two rows; group 2 on 11 with three; group 3 on 14.5.
    EXPECT_EQ(OpRij(t, 8.5).front(), "Bedrijfsoverschot");
    EXPECT_EQ(OpRij(t, 14.5).front(), "ZUZ-excretie bedrijf");
    // Groups are half a row apart. Four rows from 14.5 end at 18.5, which puts the next group on
    // 19; for young stock two rows remain and it moves up to 17.
    EXPECT_EQ(OpRij(t, 19).front(), "Efficiëntie voeding");
    EXPECT_NE(Zoek(t, "Meetmelk per kg ZUZ-excretie: fosfaat (kg)"), nullptr);
    EXPECT_NE(Zoek(t, "Bedrijf per ton FPCM: on-farm methaan (kg CH4)"), nullptr);

    p.Invoer->TypeZUZ = "JV";
    // Methane per livestock unit in whole kilograms, as the calculation gives it, and its mean so.
    p.Uitvoer->ScoreBkgGve[1] = {"123", "99"};
    // Assigning to t invalidates the pointers found in the earlier drawing, so every text needed
    // from here on has to be looked up again.
    t = TekenRapportPagina(p, 3, &h);
    EXPECT_EQ(Zoek(t, "Meetmelk per kg ZUZ-excretie: stikstof (kg)"), nullptr);
    EXPECT_EQ(OpRij(t, 15.5).size(), 6U);  // the second advantage row, then group 4 below
    EXPECT_EQ(OpRij(t, 17).front(), "Efficiëntie voeding");
    const TPaginaTekstRegel* gve = Zoek(t, "Bedrijf per GVE: on-farm methaan (kg CH4)");
    ASSERT_NE(gve, nullptr);
    // Turns the label's Y back into a row number, so the check does not depend on how many groups
    // stand above it. The expected texts follow the recording order, in which the reference 99
    // comes before the mean 123.
    EXPECT_EQ(OpRij(t, (gve->Y - kBovenPagina) / 280.0),
              (std::vector<std::string>{"Broeikasgassen LCA *", "", "", "Bedrijf per GVE: on-farm methaan (kg CH4)",
                                        "123", "99", "123"}));
}

// Seven digits in every year (a small field credited with a large harvest, or a farm-level
// figure of a very large farm): the row is set smaller so that no figure runs into the column
// beside it, each still on its column and on its row's line.
TEST(RapportKengetallen, SevenDigitFiguresStayInTheirColumns) {
    TRapportPlan p = TRapportPlan::Kring();
    p.Scherm->Jaartal = 2025;
    p.KiesSecties({13});
    p.Invoer->TypeZUZ = "MK";
    p.Uitvoer->ScoreBkgNIR[3] = {"1264925", "1356878"};
    THistorie h;
    h.FRekenUitvoer1->ScoreBkgNIR[3][1] = "1271896";
    h.FRekenUitvoer2->ScoreBkgNIR[3][1] = "1364356";
    const std::string opname = OpnameVanPagina(p, 3, &h);
    // Reports each layout error as its own failure and carries on, so one run shows all of them.
    for (const std::string& f : OpmaakFouten(opname)) ADD_FAILURE() << f;
    const auto t = PaginaTekstRegels(opname);
    const TPaginaTekstRegel* label = Zoek(t, "Bedrijf sector landbouw: kooldioxide (kg CO2)");
    ASSERT_NE(label, nullptr);
    // From left to right: the report year, the two earlier years, the mean and the reference. The
    // mean is 3901177 / 3 = 1300392.33, shown as 1300392. Neighbouring columns lie 2.25 x 333,
    // about 749 twips, apart, which is the room each figure has.
    for (const auto& [tekst, kolom] : {std::pair<std::string_view, double>{"1264925", 22}, {"1271896", 24.25},
                                       {"1364356", 26.5}, {"1300392", 28.75}, {"1356878", 31}}) {
        SCOPED_TRACE(tekst);
        const TPaginaTekstRegel* w = Zoek(t, tekst);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(Rechts(w, kolom));
        // Text in a smaller size may be set slightly lower or higher to share the line, so Y may
        // differ by up to 40 twips, far less than the 280 of a row.
        EXPECT_NEAR(w->Y, label->Y, 40);
    }
}

// --- excretion -----------------------------------------------------------------------------------

TEST(RapportExcretie, YoungStockHasNoMilkRowsAndTonnesOnlyInTheCycleReport) {
    TRapportPlan p = TRapportPlan::Zuz();
    p.Scherm->Jaartal = 2025;
    // Nitrogen and phosphate are followed on the page by their quotient: 12000 / 4000 gives 3.0.
    // The 0 in the next figure checks that dividing by zero prints 0.0.
    p.Uitvoer->ExcretieBrut_Bedrijf = {"12000", "4000"};
    p.Uitvoer->ExcretieForf_Bedrijf = {"9000", "0"};
    p.Uitvoer->ExcretieVoor_Bedrijf = {"-150", "+80"};
    p.Uitvoer->VoordeelSpec = {"-2", "5"};
    p.Uitvoer->Excretie_Melk = {"14.1", "5.2"};
    auto t = TekenRapportPagina(p, 2);
    EXPECT_EQ(OpRij(t, 5), (std::vector<std::string>{"", "Resultaten ZUZ (Normen 2025)"}));
    EXPECT_EQ(OpRij(t, 8), (std::vector<std::string>{"Bedrijfsspecifieke excretie, bruto (kg)", "12000", "4000", "3.0"}));
    EXPECT_EQ(OpRij(t, 10), (std::vector<std::string>{"Forfaitaire excretie, netto (kg)", "9000", "0", "0.0"}));
    EXPECT_EQ(Zoek(t, "-150")->Kleur, "FF0000");
    EXPECT_EQ(Zoek(t, "+80")->Kleur, "008000");
    EXPECT_EQ(Zoek(t, "-2%")->Kleur, "FF0000");
    // The colour follows the sign in the text: a minus is red, a plus green, and 5 without a sign
    // stays black although it is positive.
    EXPECT_EQ(Zoek(t, "5%")->Kleur, "000000");
    EXPECT_TRUE(Rechts(Zoek(t, "-2%"), 20));
    EXPECT_EQ(OpRij(t, 17).front(), "Benutting voer (%)");
    EXPECT_EQ(OpRij(t, 18).front(), "ZUZ-excretie per ton melk (kg)");
    EXPECT_EQ(OpRij(t, 22).front(), "Mestafzet (indicatief)");
    EXPECT_EQ(Zoek(t, "Afzet mest bij forfaitaire excretie (ton) *"), nullptr);

    p.Invoer->TypeZUZ = "JV";
    t = TekenRapportPagina(p, 2);
    EXPECT_EQ(Zoek(t, "ZUZ-excretie per ton melk (kg)"), nullptr);
    EXPECT_EQ(Zoek(t, "Melk per kg ZUZ-excretie (kg melk)"), nullptr);
    // The two milk rows are gone, so this heading moves up from row 22 to row 20.
    EXPECT_EQ(OpRij(t, 20).front(), "Mestafzet (indicatief)");  // three rows below "Benutting voer"

    TRapportPlan k = TRapportPlan::Kring();
    k.Scherm->Jaartal = 2025;
    k.Invoer->TypeZUZ = "MK";
    k.KiesSecties({21});
    t = TekenRapportPagina(k, 3);
    EXPECT_EQ(OpRij(t, 5), (std::vector<std::string>{"", "BEDRIJF - RESULTAAT Excretie en mestafzet (resultaten ZUZ 2025)"}));
    EXPECT_EQ(OpRij(t, 29).front(), "Afzet mest bij bedrijfsspecifieke excretie (ton) *");
    // Compares only the fixed opening of the footnote, which is 57 characters long with its final
    // blank; what follows is left unchecked.
    EXPECT_EQ(OpRij(t, 33).front().substr(0, 57), "* Hoeveelheid mest is berekend bij een samenstelling van ");
    EXPECT_EQ(OpRij(t, 36).front(), "Bedrijfsspecifieke excretie (opgesplitst)");
}

}  // namespace
