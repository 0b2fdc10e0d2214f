// The soil pages: the nitrogen and phosphate soil balance per land use, the soil carbon of
// mineral and organic soils, and the soil and crop input.

#include <algorithm>
#include <array>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "report/report.h"

namespace tolvane {

namespace {

// Three separate pages are drawn here, and they share only a few small helpers and the page's row
// cursor regelF. The balance and carbon pages mostly place texts that the calculation output
// already holds, so their work lies in choosing columns, rows and conditions. The input page
// formats its own numbers from the calculation input and the screen input. Local lambdas bind
// table items to fixed columns, which means that headings, label lists and item numbers have to be
// changed together. Some of them move the cursor and others leave that to the caller.
const std::string kLeegBodem[] = {""};

// The value is narrowed to single on the way in. Sums that should keep more digits go to
// FormatFloat directly, as the geese totals do.
std::string GetalBodem(std::string_view patroon, single waarde) { return FormatFloat(patroon, waarde); }

// A label with the four land uses (nature, production grassland, maize, arable) on fractional rows.
constexpr TRijKolom kGrondgebruikKolommen[] = {{0}, {15, 2}, {20, 2}, {25, 2}, {30, 2}};
// PrintRij takes its position from the page and moves to the next row itself, so rows in this
// layout follow each other without a step in between.
constexpr TRijIndeling kGrondgebruik{kGrondgebruikKolommen, true};

}  // namespace

// --- soil balance --------------------------------------------------------------------------------

void TRapportPagina::TekenBodembalans() {
    // The output supplies the figures; the input supplies the areas and flags that decide which
    // columns are filled.
    const TRekenUitvoer& u = Uitvoer;
    const TRekenInvoer& ri = Invoer;
    // Switches the fifth yield column, its footnote and the wording of the fertilisation note
    // together, so the marks in the table keep their explanation.
    const bool voorNa = ri.jnVoorNa();
    const bool melkvee = ri.TypeZUZ == "MK";
    // The header and the title band.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 5;
    PrintBalkTekst(titelkleur, kLeegBodem, 5);
    ZetStijl(10, true);
    PrintTekst(0, "BODEM - RESULTAAT Bodembalans N en P", 0, 5);
    regelF = 5;

    // Yields per land use.
    VerhoogRegel(regelF, 2);
    PrintBalk(2, subkleur, regelF);
    ZetStijl(10, true);
    PrintTekst(0, "Gewasopbrengst grond *", 0, regelF);
    PrintTekst(2, "Grasland", 11, regelF);
    PrintTekst(2, "Grasland", 16, regelF);
    PrintTekst(2, "Snijmais", 21, regelF);
    PrintTekst(2, "Akkerbouw", 26, regelF);
    if (voorNa) PrintTekst(2, "Volggewas", 31, regelF);
    VerhoogRegel(regelF, 1);
    PrintTekst(2, "natuur", 11, regelF);
    PrintTekst(2, "productie", 16, regelF);
    PrintTekst(2, "", 21, regelF);
    PrintTekst(2, "", 26, regelF);
    if (voorNa) PrintTekst(2, "crossteelt **", 31, regelF);
    VerhoogRegel(regelF, 1);
    ZetStijl(10, false);
    PrintTekst(0, "Areaal grond (ha)", 0, regelF);
    // Land uses paired with their column. An area of 0 leaves the cell blank, as do the yield rows
    // below for that land use.
    const std::pair<single, double> arealen[] = {
        {ri.OppNatuur(), 11}, {ri.OppGraspr(), 16}, {ri.OppMais(), 21}, {ri.OppAkker(), 26}};
    for (const auto& [opp, kol] : arealen)
        if (opp > 0) PrintTekst(2, GetalBodem("0.00", opp), kol, regelF);
    // Follow crops grown on another land use than their own.
    if (voorNa) PrintTekst(2, GetalBodem("0.00", ri.OppVoorNa()), 31, regelF);

    // Crop yields per land use.
    VerhoogRegel(regelF, 1.5f);
    PrintTekst(0, "Opbrengst gewas:", 0, regelF);
    static constexpr std::string_view kOpbrengst[] = {
        "- Droge stof, bruto (kg ds/ha)",    "- Droge stof, netto (kg ds/ha)", "- KVEM2022, netto (kvem/ha)",
        "- Stikstof, netto (kg/ha)",         "- Fosfaat, netto (kg/ha)",       "- VEM2022 gehalte, netto (/kg ds)",
        "- RE gehalte, netto (g/kg ds)",     "- P gehalte, netto (g/kg ds)"};
    // Row i reads item i of each yield field, and the labels are counted from 0, hence i - 1.
    for (int i = 1; i <= 8; ++i) {
        VerhoogRegel(regelF, 1);
        // The second heading is slipped in before item 6. The step at the top of the loop has
        // already been made, so with rows 1 to 5 at r + 1 to r + 5, the heading comes at r + 6.3
        // and item 6 at r + 7.3.
        if (i == 6) {
            VerhoogRegel(regelF, 0.3f);
            PrintTekst(0, "Voederwaarden gewas:", 0, regelF);
            VerhoogRegel(regelF, 1);
        }
        PrintTekst(0, kOpbrengst[i - 1], 0, regelF);
        // The area is tested and not the text, so a land use the farm does not have stays blank
        // whatever the output holds for it.
        if (ri.OppNatuur() > 0) PrintTekst(2, u.ScoreOpbNatuur[i][1], 11, regelF);
        if (ri.OppGraspr() > 0) PrintTekst(2, u.ScoreOpbGraspr[i][1], 16, regelF);
        if (ri.OppMais() > 0) PrintTekst(2, u.ScoreOpbMais[i][1], 21, regelF);
        // Of arable crops only their net nitrogen and phosphate.
        if ((i == 4 || i == 5) && ri.OppAkker() > 0) PrintTekst(2, u.ScoreOpbAkker[i][1], 26, regelF);
        if (voorNa) PrintTekst(2, u.ScoreOpbVoorNa[i][1], 31, regelF);
    }
    // The footnote on yields per hectare.
    ZetStijl(8, false);
    // The notes are in the smaller font of 8, which is why a following line needs a step of only
    // 0.8 row.
    VerhoogRegel(regelF, 1.3f);
    PrintTekst(0,
               "*  De gewasopbrengsten per oppervlakte eenheid zijn uitgedrukt in hoeveelheden per hectare grond "
               "inclusief bufferstroken.",
               0, regelF);
    if (voorNa) {
        VerhoogRegel(regelF, 0.8f);
        PrintTekst(0,
                   "** De gewasopbrengsten van gras, snijmais en akkerbouw als volggewas op een andere "
                   "grondcategorie (crossteelt) zijn apart weergegeven.",
                   0, regelF);
    }

    // The soil balance per land use, nitrogen then phosphate.
    VerhoogRegel(regelF, 1.8f);
    PrintBalk(2, subkleur, regelF);
    ZetStijl(10, true);
    PrintTekst(0, "Bodembalans grond", 0, regelF);
    // Each of these four titles stands above a pair of columns, nitrogen on the left and phosphate
    // on the right.
    PrintTekst(2, "Natuurgrasland", 11.5, regelF);
    PrintTekst(2, "Productiegrasland", 18, regelF);
    PrintTekst(2, "Snijmais", 22.5, regelF);
    PrintTekst(2, "Akkerbouw", 30, regelF);
    VerhoogRegel(regelF, 1);
    ZetStijl(9, true);
    // Even positions are nitrogen and odd ones phosphate. The phosphate headings stand half a
    // column to the right of their values: 11.5 above figures at 11, 18 above 17.5, and so on.
    const double koppen[] = {9, 11.5, 15.5, 18, 22, 24.5, 28.5, 31};
    for (int i = 0; i < 8; ++i) PrintTekst(2, i % 2 == 0 ? "stikstof" : "fosfaat", koppen[i], regelF);
    VerhoogRegel(regelF, 0.5f);
    // The value columns of nature grass, production grass, maize and arable land.
    static constexpr double kN[] = {9, 15.5, 22, 28.5}, kP[] = {11, 17.5, 24, 30.5};
    // Prints one row of four pairs. Item 1 of a pair is nitrogen and item 2 phosphate; a false
    // flag leaves out both cells of that land use. The fields must be given in the order nature,
    // production, maize, arable to land in the right columns.
    auto paren = [&](const std::array<const ars2*, 4>& w, const std::array<bool, 4>& toon) {
        for (std::size_t j = 0; j < 4; ++j)
            if (toon[j]) {
                PrintTekst(2, (*w[j])[1], kN[j], regelF);
                PrintTekst(2, (*w[j])[2], kP[j], regelF);
            }
    };
    // Supply; the production-grassland column follows all grassland.
    const std::array<bool, 4> aanwezig = {ri.OppNatuur() > 0, ri.OppGras() > 0, ri.OppMais() > 0, ri.OppAkker() > 0};
    // The first label is the heading with the total, and the others are its parts. Their order is
    // that of items 1 to 7 in the supply fields.
    static constexpr std::string_view kAanvoer[] = {"Aanvoer (kg/ha)",    "- organische mest *", "- kunstmest *",
                                                    "- weidemest *",      "- vlinderbloemigen",  "- depositie",
                                                    "- veenmineralisatie"};
    for (int i = 1; i <= 7; ++i) {
        VerhoogRegel(regelF, 1);
        // Only the total is bold; each pass sets the style anew, so the parts go back to regular.
        ZetStijl(10, i == 1);
        PrintTekst(0, kAanvoer[i - 1], 0, regelF);
        paren({&u.AanvoerNatuur[i], &u.AanvoerGraspr[i], &u.AanvoerMais[i], &u.AanvoerAkker[i]}, aanwezig);
    }
    // Removal.
    VerhoogRegel(regelF, 0.5f);
    VerhoogRegel(regelF, 1);
    ZetStijl(10, true);
    PrintTekst(0, "Afvoer (kg/ha) **", 0, regelF);
    // Removal and surplus are printed for all four land uses without looking at the area, so what
    // appears for an absent one depends on the text in the output.
    paren({&u.AfvoerNatuur[1], &u.AfvoerGraspr[1], &u.AfvoerMais[1], &u.AfvoerAkker[1]}, {true, true, true, true});
    // The surplus.
    VerhoogRegel(regelF, 1.5f);
    PrintTekst(0, "Overschot (kg/ha)", 0, regelF);
    // A surplus field is itself a single pair, so unlike supply and removal it takes no item
    // number. The bold style set for the removal row still holds here.
    paren({&u.OverschotNatuur, &u.OverschotGraspr, &u.OverschotMais, &u.OverschotAkker}, {true, true, true, true});
    // Ammonia losses, nitrogen only.
    VerhoogRegel(regelF, 1.5f);
    ZetStijl(10, false);
    // In the same order as the nitrogen columns kN. Grass comes first, which lets verlies stop
    // after two columns.
    const std::array<const ars5*, 4> nh3 = {&u.VerliesNH3Natuur, &u.VerliesNH3Graspr, &u.VerliesNH3Mais,
                                            &u.VerliesNH3Akker};
    // Prints item k for the first kolommen land uses. It does not move the cursor, so each call is
    // followed by a step.
    auto verlies = [&](std::string_view label, int k, std::size_t kolommen) {
        PrintTekst(0, label, 0, regelF);
        for (std::size_t j = 0; j < kolommen; ++j) PrintTekst(2, (*nh3[j])[k], kN[j], regelF);
    };
    verlies("NH3-N bemesting (kg/ha)", 1, 4);
    VerhoogRegel(regelF, 1);
    verlies("- organische mest", 2, 4);
    VerhoogRegel(regelF, 1);
    verlies("- kunstmest", 3, 4);
    VerhoogRegel(regelF, 1);
    // Only the two grassland columns are filled, since grazing manure falls on grassland.
    verlies("- weidemest", 4, 2);
    VerhoogRegel(regelF, 1);
    verlies("NH3-N gewasrest (kg/ha)", 5, 4);
    // The footnotes on fertilisation.
    ZetStijl(8, false);
    VerhoogRegel(regelF, 1.3f);
    // When follow crops are present, the note adds that their fertilisation is included in the
    // figures.
    PrintTekst(0,
               voorNa ? "*   Bemesting is netto hoeveelheid totale N, dus excl. NH3-verliezen tijdens "
                        "toediening/beweiding en is incl. bemesting voor- en nateelten."
                      : "*   Bemesting is netto hoeveelheid totale N, dus excl. NH3-verliezen tijdens "
                        "toediening/beweiding.",
               0, regelF);
    VerhoogRegel(regelF, 0.8f);
    PrintTekst(0,
               "** Afvoer betreft de som van de afvoer in geoogst product en het NH3-N-verlies uit gewasresten die "
               "op het land achterblijven.",
               0, regelF);

    // The farm's soil surplus per hectare and, on a dairy farm, per tonne of milk.
    VerhoogRegel(regelF, 1.8f);
    PrintBalk(2, subkleur, regelF);
    ZetStijl(10, true);
    PrintTekst(0, "Bodemoverschot op bedrijfsniveau", 0, regelF);
    // The headings of the two pairs stand above nitrogen at 15.5 and phosphate at 18, and above 22
    // and 24.5 for milk. A farm that is not a dairy farm gets the first pair alone.
    PrintTekst(2, "Per hectare", 17.5, regelF);
    if (melkvee) PrintTekst(2, "Per ton melk", 24, regelF);
    VerhoogRegel(regelF, 1);
    ZetStijl(9, true);
    PrintTekst(2, "stikstof", 15.5, regelF);
    PrintTekst(2, "fosfaat", 18, regelF);
    if (melkvee) {
        PrintTekst(2, "stikstof", 22, regelF);
        PrintTekst(2, "fosfaat", 24.5, regelF);
    }
    VerhoogRegel(regelF, 0.5f);
    static constexpr std::string_view kOverschot[] = {
        "Bodemoverschot (kg)", "- voorraadverandering in bodem (kg N)", "- emissie van N2O uit de bodem (kg N)",
        "- overige N-verliezen uit bodem (kg N) *"};
    // Row 1 is the total in bold, and the next three split it up. Item s has the same meaning in
    // the per-hectare and the per-tonne field.
    for (int s = 1; s <= 4; ++s) {
        VerhoogRegel(regelF, 1);
        ZetStijl(10, s == 1);
        PrintTekst(0, kOverschot[s - 1], 0, regelF);
        PrintTekst(2, u.OverschotBedrijf_Ha[s][1], 15.5, regelF);
        PrintTekst(2, u.OverschotBedrijf_Ha[s][2], 18, regelF);
        if (melkvee) {
            PrintTekst(2, u.OverschotBedrijf_Melk[s][1], 22, regelF);
            PrintTekst(2, u.OverschotBedrijf_Melk[s][2], 24.5, regelF);
        }
    }
    // The footnote on the other N losses.
    ZetStijl(8, false);
    VerhoogRegel(regelF, 1.3f);
    PrintTekst(0, "* Overige N-verliezen bestaan uit: nitraat (NO3), luchtstiktstof (N2) en stikstofoxiden (NOx).", 0,
               regelF);
    // Puts the font back to regular 10 after the small note, before the footer is drawn.
    ZetStijl(10, false);
    PrintVoet(Pagina);
}

// --- soil carbon ---------------------------------------------------------------------------------

void TRapportPagina::TekenBodemkoolstof() {
    const TRekenUitvoer& u = Uitvoer;
    // The header and the title band.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 4;
    regelF = 5;
    PrintBalkTekst(titelkleur, kLeegBodem, regelF);
    ZetStijl(10, true);
    PrintTekst(0, "BODEM - RESULTAAT Bodemkoolstof", 0, regelF);

    // A band with the four column headers (grassland, maize, arable, farm).
    auto kop = [&](std::string_view titel) {
        // Draws on the current row and leaves the cursor there, so the caller has to step on
        // before the first group. It ends in the regular style that the rows expect.
        PrintBalk(1, subkleur, regelF);
        ZetStijl(10, true);
        PrintTekst(0, titel, 0, regelF);
        PrintTekst(2, "Grasland", 16, regelF);
        PrintTekst(2, "Snijmais", 21, regelF);
        PrintTekst(2, "Akkerbouw", 26, regelF);
        PrintTekst(2, "Bedrijf", 31, regelF);
        ZetStijl(10, false);
    };
    // The rows of a group from row `van` of a four-column table: the group's label bold beside
    // its first row, row labels at 3.5, column j right at 5j + 11.
    auto groep = [&](std::string_view label, std::initializer_list<std::string_view> rijen, const auto& tabel,
                     int van = 1) {
        // The number k is the row in the table and van the place to start. That lets two groups
        // share one table: supply takes rows 1 to 3 of BEC_Miner_AanAfv and removal starts at row
        // 4.
        int k = van;
        for (std::string_view rij : rijen) {
            VerhoogRegel(regelF, 1);
            if (k == van) {
                ZetStijl(10, true);
                PrintTekst(0, label, 0, regelF);
                ZetStijl(10, false);
            }
            PrintTekst(0, rij, 3.5, regelF);
            // The columns come out at 16, 21, 26 and 31, under the headings printed by kop. The
            // tables count both rows and columns from 1.
            for (int j = 1; j <= 4; ++j) PrintTekst(2, tabel[k][j], 5.0 * j + 11, regelF);
            ++k;
        }
    };

    // Mineral soils.
    VerhoogRegel(regelF, 2);
    kop("Bodembalans C - minerale gronden");
    VerhoogRegel(regelF, 0.4f);
    groep("Areaal",
          {"Oppervlakte (ha)", "Regiospec. : OS | Lut | CN (%)", "Bemonsterd: OS | Lut | CN (%)",
           "Monsters handmatig gekoppeld (%)"},
          u.BEC_Miner_Areaal);
    VerhoogRegel(regelF, 0.4f);
    // Keeps the row before the group, as groep moves the cursor to the group's last row. The group
    // label lands at bodem + 1, so the depth note at bodem + 2 comes directly below it.
    const single bodem = regelF;
    groep("Bodem",
          {"Gehalte OS (%)", "Gehalte C-organisch (%)", "Gehalte lutum (%)", "C/N verhouding (-)",
           "Koolstofvoorraad (t C/ha)"},
          u.BEC_Miner_Bodem);
    ZetStijl(9, false);
    PrintTekst(0, "(0-25 cm)", 0, bodem + 2);
    ZetStijl(10, false);
    VerhoogRegel(regelF, 0.4f);
    groep("Aanvoer", {"Totaal (t C/ha)", "- gewas (t C/ha)", "- mest (t C/ha)"}, u.BEC_Miner_AanAfv);
    VerhoogRegel(regelF, 0.3f);
    // Continues in the table of the supply group, at its fourth row.
    groep("Afvoer", {"Mineralisatie (t C/ha)"}, u.BEC_Miner_AanAfv, 4);
    VerhoogRegel(regelF, 0.4f);
    groep("Balans", {"Voorraadverandering (t C/ha)", "Netto emissie (kg CO2/ha)"}, u.BEC_Miner_Balans);

    // Organic soils and the farm's hydrology.
    VerhoogRegel(regelF, 2);
    // The same four headings are used for the organic soils, from tables of their own.
    kop("Afbraak C - organische gronden");
    VerhoogRegel(regelF, 0.3f);
    groep("Areaal", {"Oppervlakte (ha)", "SOMERS | Kuikman (%) *", "Data: Regio | Perceel (%)"}, u.BEC_Organ_Areaal);
    VerhoogRegel(regelF, 0.4f);
    groep("Afbraak", {"Koolstofafbraak (t C/ha)", "Netto emissie (kg CO2/ha)"}, u.BEC_Organ_Afbraak);
    VerhoogRegel(regelF, 0.4f);
    VerhoogRegel(regelF, 1);
    ZetStijl(10, true);
    PrintTekst(0, "Hydrologie op bedrijf", 0, regelF);
    ZetStijl(10, false);
    // The two methods only for a farm with organic soils.
    if (!u.BEC_Organ_Areaal[1][4].empty()) {
        PrintTekst(2, "SOMERS (kustvlakte)", 20, regelF);
        PrintTekst(2, "Kuikman (vnl. hooggelegen)", 29, regelF);
    }
    // In the order of items 1 to 5 of BEC_Organ_Hydro, where text 1 belongs to the first method
    // and text 2 to the second.
    static constexpr std::string_view kHydro[] = {"Dominante grondsoort", "Dominante ontwatering",
                                                  "Gemiddelde slootafstand", "Gemiddeld zomer/winter peil (tov mv)",
                                                  "Areaal met infiltratiemaatregelen"};
    // A soil's name from the document is of any length: each method's text stays within its
    // column, clear of its row's label and of the other method's column.
    const int tussen = KolomBreedte / 2;
    // The text ends at column 20 and grows to the left, so its room is what remains between the
    // row's label and that column, less half a column. A longer label leaves less room. Widths are
    // measured in the canvas's current font, so the regular 10 set above must still be active here
    // and when printing.
    auto ruimte1 = [&](int i) { return X(20) - X(3.5) - Canvas.TextWidth(kHydro[i - 1]) - tussen; };
    // The second method's text ends at column 29 and may reach back to just short of column 20,
    // where the first one ends. The row label plays no part in this.
    const int ruimte2 = X(29) - X(20) - tussen;
    // The coastal method has no drainage text, so its soil name may take that row too: broken
    // after the last word that fits.
    std::string kust = u.BEC_Organ_Hydro[1][1], kustVervolg;
    // The split is made only if the name is too wide for row 1 and the method's own text on row 2
    // is empty; otherwise that text would be lost.
    if (Canvas.TextWidth(kust) > ruimte1(1) && u.BEC_Organ_Hydro[2][1].empty()) {
        // Goes back from the last space to the first, so the longest beginning that fits is kept:
        // for three words it tries the first two, then the first. A space at position 0 ends the
        // search, which also keeps n - 1 from wrapping. If nothing fits, the name stays whole and
        // is shortened when printed.
        for (std::size_t n = kust.rfind(' '); n != std::string::npos && n > 0; n = kust.rfind(' ', n - 1))
            if (Canvas.TextWidth(std::string_view(kust).substr(0, n)) <= ruimte1(1)) {
                // The tail has to be copied before the name is cut off, and it starts after the
                // space.
                kustVervolg = kust.substr(n + 1);
                kust.resize(n);
                break;
            }
    }
    for (int i = 1; i <= 5; ++i) {
        VerhoogRegel(regelF, 1);
        PrintTekst(0, kHydro[i - 1], 3.5, regelF);
        const std::string& waarde = i == 1                            ? kust
                                    : i == 2 && !kustVervolg.empty() ? kustVervolg
                                                                     : u.BEC_Organ_Hydro[i][1];
        // Shortening also covers the cases the split does not: a single long word, or a tail that
        // is still too wide for the second row.
        PrintTekst(2, Ingekort(waarde, ruimte1(i)), 20, regelF);
        PrintTekst(2, Ingekort(u.BEC_Organ_Hydro[i][2], ruimte2), 29, regelF);
    }
    // The footnote on the emission method.
    ZetStijl(9, false);
    VerhoogRegel(regelF, 1.3f);
    PrintTekst(0,
               "* Methode emissie berekening: In het algemeen SOMERS voor kustvlakte gronden, Kuikman voor "
               "hooggelegen gronden.",
               0, regelF);
    VerhoogRegel(regelF, 0.75f);
    PrintTekst(0,
               "   In enkele situaties kon de methode SOMERS niet worden gebruikt voor kustvlakte en is de methode "
               "Kuikman gebruikt.",
               0, regelF);

    // The carbon summary with the emission per kg of milk.
    VerhoogRegel(regelF, 2);
    kop("Koolstof totaal overzicht");
    VerhoogRegel(regelF, 0.4f);
    // A row with a null Bedrijf is read from the four-column table by its row number. Otherwise
    // the pointer gives the one text for the farm column.
    struct TRij {
        std::string_view Groep, Label;
        const std::string* Bedrijf;  // rows 4 to 7: the farm column only
    };
    // The position in this list counts: the first three rows read rows 1 to 3 of BEC_Koolstof_Sam,
    // so moving one would put another row's figures beside its label. The last two rows are parts
    // of the milk production emission above them.
    const TRij rijen[] = {
        {"Areaal", "Oppervlakte (ha)", nullptr},
        {"EOS", "Totale EOS-aanvoer (kg/ha)", nullptr},
        {"CO2", "Emissie per ha (kg CO2/ha)", nullptr},
        {"", "Emissie bedrijf (g CO2-eq/kg FPCM)", &u.BEC_Koolstof_Melk[1][0]},
        {"", "Emissie melkproductie (g CO2-eq/kg FPCM) *", &u.BEC_Koolstof_Melk[2][0]},
        {"", "- CO2 landuse", &u.BEC_Koolstof_Melk[2][1]},
        {"", "- CO2 veen", &u.BEC_Koolstof_Melk[2][2]},
    };
    for (int k = 1; k <= 7; ++k) {
        const TRij& r = rijen[k - 1];
        VerhoogRegel(regelF, 1);
        // An empty group name means that the row belongs to the group above, and nothing is
        // printed at the left.
        if (!r.Groep.empty()) {
            ZetStijl(10, true);
            PrintTekst(0, r.Groep, 0, regelF);
            ZetStijl(10, false);
        }
        PrintTekst(0, r.Label, 3.5, regelF);
        if (!r.Bedrijf) {
            for (int j = 1; j <= 4; ++j) PrintTekst(2, u.BEC_Koolstof_Sam[k][j], 5.0 * j + 11, regelF);
        } else {
            // Row 5, the emission of milk production, is the only value in bold; the style is
            // reset straight after it.
            ZetStijl(10, k == 5);
            PrintTekst(2, *r.Bedrijf, 31, regelF);
            ZetStijl(10, false);
        }
        // A small gap sets off the area, the EOS supply and the farm emission from what follows.
        if (k == 1 || k == 2 || k == 4) VerhoogRegel(regelF, 0.3f);
    }
    // The footnote on the allocation to milk.
    ZetStijl(9, false);
    VerhoogRegel(regelF, 1.3f);
    PrintTekst(0,
               "* Dit is de CO2-emissie na toedeling aan de melkveetak en allocatie naar vlees- en melkproductie", 0,
               regelF);
    ZetStijl(10, false);
    PrintVoet(Pagina);
}

// --- soil and crop input -------------------------------------------------------------------------

void TRapportPagina::TekenBodemGewas() {
    // Most figures come from the calculation input. The screen input is used for the grassland
    // areas that were entered as such and for the clover.
    const TRekenInvoer& ri = Invoer;
    const TSchermInvoer& s = Scherm;
    // Areas get two decimals, percentages and kilograms none. The fraction of peaty soil further
    // down also goes through ha because it needs decimals.
    auto ha = [](single w) { return GetalBodem("0.00", w); };
    auto nul = [](single w) { return GetalBodem("0", w); };
    // A group's header: bold, with its column captions.
    auto kop = [&](std::string_view label, std::string_view b, std::string_view c, std::string_view d,
                   std::string_view e) {
        ZetStijl(10, true);
        PrintRij(kGrondgebruik, {label, b, c, d, e});
        ZetStijl(10, false);
    };
    // Only draws the band at the current row. The heading printed after it falls on the same row,
    // and it is that call which moves the cursor on.
    auto band = [&] { PrintBalk(1, subkleur, regelF); };
    // The header and the title band.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 5;
    PrintBalkTekst(titelkleur, kLeegBodem, 5);
    ZetStijl(10, true);
    PrintTekst(0, "BODEM - INVOER Bodem en gewasteelt", 0, 5);
    regel = 7;
    // The rows below are placed with regelF; regel is set to the same row so that the two cursors
    // agree.
    regelF = 7;
    band();
    ZetStijl(10, true);
    PrintTekst(0, "Teeltwijze", 0, regelF);
    VerhoogRegel(regelF, 1.5f);
    // Permanent grassland.
    kop("Continuteelt grasland", "Grasland", "", "", "");
    // The first two rows show areas from the screen input, while the rows after them show areas of
    // the calculation input.
    PrintRij(kGrondgebruik, {"Grasland blijvend grasland uit GDI (ha)", ha(s.OppBlijGras), "", "", ""});
    PrintRij(kGrondgebruik, {"Grasland met RVO codes 332,335,338 (ha)", ha(s.OppRvoNatuur), "", "", ""});
    PrintRij(kGrondgebruik, {"Continu grasland op bedrijf (ha)", ha(ri.OppContinuG()), "", "", ""});
    PrintRij(kGrondgebruik, {"- natuurgrasland (ha)", ha(ri.OppNatuur()), "", "", ""});
    PrintRij(kGrondgebruik, {"- productiegrasland (ha)", ha(ri.Teeltw_Graspr.OppContinu), "", "", ""});
    PrintRij(kGrondgebruik, {"Graslandvernieuwing, gras-gras (ha)", ha(ri.OppZaaiGras), "", "", ""});
    // Rotation with grassland.
    VerhoogRegel(regelF, 0.5f);
    kop("Vruchtwisseling met grasland", "Natuurgras", "Productiegras", "Snijmais", "Akkerbouw");
    const RecTeeltWijze &g = ri.Teeltw_Graspr, &m = ri.Teeltw_Mais, &a = ri.Teeltw_Akker;
    // Nature grassland appears only in this row of the rotation block; the rotation rows below
    // leave its column empty.
    PrintRij(kGrondgebruik, {"Continuteelt grasland/bouwland (ha)", ha(ri.OppNatuur()), ha(g.OppContinu),
                             ha(m.OppContinu), ha(a.OppContinu)});
    PrintRij(kGrondgebruik,
             {"Wisselteelt grasland/bouwland (ha)", "", ha(g.OppWissel), ha(m.OppWissel), ha(a.OppWissel)});
    PrintRij(kGrondgebruik,
             {"- wv: 1e jaars grasland/bouwland (ha)", "", ha(g.OppWissel1), ha(m.OppWissel1), ha(a.OppWissel1)});
    // Joins both shares into one cell, for example 60 | 40 for 60 percent grass phase and 40
    // percent arable phase.
    auto fasen = [&](const RecTeeltWijze& t) { return nul(t.PcGrasfase) + " | " + nul(t.PcBouwfase); };
    PrintRij(kGrondgebruik, {"- graslandfase | bouwlandfase (%)", "", fasen(g), fasen(m), fasen(a)});
    // Catch crops that are not harvested.
    const TVolgGewas& v = ri.Volggewas;
    VerhoogRegel(regelF, 0.5f);
    kop("Vanggewassen, niet-geoogst", "", "", "Snijmais", "Akkerbouw");
    PrintRij(kGrondgebruik,
             {"Gewas, niet-vlinderbloemig (ha)", "", "", ha(v.Maisland.Opp.VangNiet), ha(v.Akkerland.Opp.VangNiet)});
    PrintRij(kGrondgebruik,
             {"Gewas, wel-vlinderbloemig (ha)", "", "", ha(v.Maisland.Opp.VangWel), ha(v.Akkerland.Opp.VangWel)});
    // The columns name the land the follow crop grows on.
    if (ri.jnVoorNa()) {
        // Without follow crops the whole block is skipped, gap and heading included, and the
        // clover block moves up by 0.5 + 4 = 4.5 rows.
        VerhoogRegel(regelF, 0.5f);
        kop("Volgteelten, geoogst gewas", "", "Grasland", "Snijmais", "Akkerbouw");
        // Grass crops have no cell under grassland, and maize crops none under maize. Arable crops
        // do have one under arable land.
        PrintRij(kGrondgebruik,
                 {"Teelt: graslandgewassen (ha)", "", "", ha(v.Maisland.Opp.TeeltGras), ha(v.Akkerland.Opp.TeeltGras)});
        PrintRij(kGrondgebruik,
                 {"Teelt: snijmaisgewassen (ha)", "", ha(v.Grasland.Opp.TeeltMais), "", ha(v.Akkerland.Opp.TeeltMais)});
        PrintRij(kGrondgebruik, {"Teelt: akkerbouwgewassen (ha)", "", ha(v.Grasland.Opp.TeeltAkker),
                                 ha(v.Maisland.Opp.TeeltAkker), ha(v.Akkerland.Opp.TeeltAkker)});
    }
    // Clover in grassland.
    VerhoogRegel(regelF, 0.5f);
    kop("Klaver", "Grasland", "", "", "");
    PrintTekst(0, "Grasland met klaver", 0, regelF);
    PrintTekst(2, ha(s.OppKlaver), 15, regelF);
    // The area ends at column 15 and this remark starts there, with its leading space as the
    // separation. Since it runs on past the column, the row is built from separate texts.
    if (s.OppKlaver > 0) PrintTekst(0, " (met gem " + nul(s.PcKlaver) + "% klaverbezetting)", 15, regelF);
    // The row was not printed through PrintRij, so the cursor has to be moved on by hand.
    VerhoogRegel(regelF, 1);
    // Damage by geese.
    VerhoogRegel(regelF, 2);
    band();
    kop("Ganzenschade", "Natuurgras", "Productiegras", "Grasland", "");
    const RecGanzen &gn = ri.Ganzen_Natuur, &gp = ri.Ganzen_Graspr;
    // The two areas are added in extended, and the sum goes to FormatFloat without first being
    // narrowed to single.
    PrintRij(kGrondgebruik, {"Oppervlakte met ganzenvraat (ha)", ha(gn.Opp), ha(gp.Opp),
                             FormatFloat("0.00", static_cast<extended>(gn.Opp) + gp.Opp), ""});
    PrintRij(kGrondgebruik, {"Vraatschade ganzen totaal (kg ds)", nul(gn.Schade), nul(gp.Schade),
                             FormatFloat("0", static_cast<extended>(gn.Schade) + gp.Schade), ""});
    // Damage per hectare cannot be added up: 500 kg on 10 ha and 2000 kg on 20 ha are 50 and 100
    // per ha, but together 2500 / 30 = 83. The last column therefore has its own method.
    PrintRij(kGrondgebruik, {"Vraatschade ganzen per ha (kg ds)", nul(ri.GanzenSchadeHa_Natuur()),
                             nul(ri.GanzenSchadeHa_Graspr()), nul(ri.GanzenSchadeHa_Gras()), ""});
    // The soil types by land use.
    VerhoogRegel(regelF, 1);
    band();
    kop("Verdeling grondsoorten (RVO)", "Natuurgras", "Productiegras", "Snijmais", "Akkerbouw");
    static constexpr std::string_view kGrond[] = {"Veen (%)",
                                                  "Klei (%)",
                                                  "Zand nat, gt II - gt V (%)",
                                                  "Zand matig droog, gt VI (%)",
                                                  "Zand droog, gt VII - gt VIII (%)",
                                                  "Löss (%)"};
    // The shares are counted from 1 and the labels from 0. The label order has to follow the soil
    // type numbers in the four PcBodem fields.
    for (int k = 1; k <= 6; ++k)
        PrintRij(kGrondgebruik, {kGrond[k - 1], nul(ri.PcBodemNatuur[k]), nul(ri.PcBodemGraspr[k]),
                                 nul(ri.PcBodemMais[k]), nul(ri.PcBodemAkker[k])});
    VerhoogRegel(regelF, 1);
    PrintRij(kGrondgebruik, {"Fractie moerige grond in klei/zand/löss", ha(ri.Organ_Natuur.cfMoerig),
                             ha(ri.Organ_Graspr.cfMoerig), ha(ri.Organ_Mais.cfMoerig), ha(ri.Organ_Akker.cfMoerig)});
    // The flat-rate room for manure.
    VerhoogRegel(regelF, 1);
    band();
    kop("Forfaitaire gebruiksruimte mest", "Bedrijf", "", "", "");
    const std::pair<std::string_view, single> ruimte[] = {{"Stikstof dierlijke mest (kg)", ri.GebrRuimte_Dm1},
                                                          {"Stikstof totaal (kg)", ri.GebrRuimte_Tot1},
                                                          {"Fosfaat totaal (kg)", ri.GebrRuimte_Tot2}};
    // The heading has already moved the cursor to the first row, so a step is made only before the
    // second and third rows.
    bool eerste = true;
    for (const auto& [label, w] : ruimte) {
        if (!eerste) VerhoogRegel(regelF, 1);
        eerste = false;
        PrintTekst(0, label, 0, regelF);
        PrintTekst(2, nul(w), 15, regelF);
    }
    PrintVoet(Pagina);
}

}  // namespace tolvane
