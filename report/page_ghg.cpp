// The two greenhouse-gas pages: page 1 the emission per source of the farm and of the livestock
// branch with the emission per kg of product and the source's share, page 2 the emission per kg
// split into its biogenic, fossil, land-use-change and peat parts.

#include <span>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "report/report.h"
#include "results/result_figures.h"

namespace tolvane {

namespace {

// Prints two views of the same greenhouse-gas tables, chosen by deel. One list of source groups
// drives both: a group carries its source names and a function that fetches a cell, so a single
// loop can walk different tables while the cell printer picks the columns for the view. The tables
// hold text, which is turned back into numbers where a value per kg or a share is needed. Rows are
// placed by the shared regelF, which must be moved on before a new row is printed.
const std::string kLeegBkg[] = {""};
// RGB 192, 220, 192: the same as a BGR value.
constexpr TKleur clMoneyGreen = 0xC0DCC0;

// A cell of a table: [source][scope][part], scope 2 the livestock branch.
using TCel = const std::string& (*)(const RecBkg& b, int bron, int scope, int deel);
// Each instantiation wraps one table member of RecBkg behind the same signature, so tables of
// different array types fit in one list of TCel pointers. The result refers into b and is valid no
// longer than b.
template <auto Tabel>
const std::string& Cel(const RecBkg& b, int bron, int scope, int deel) {
    return (b.*Tabel)[bron][scope][deel];
}

// The place of a name fixes its source number, counted from 1: kPens[0] names source 1 of
// RecBkg::Pens, kPens[5] source 6. Moving a name therefore puts it beside another source's
// figures, and adding one makes the page read a further source. The same holds for the name lists
// that follow.
constexpr std::string_view kPens[] = {"Melkvee: vers gras", "Melkvee: grasland oogstproducten",
                                      "Melkvee: snijmais oogstproducten", "Melkvee: ov ruwvoer, vochtr producten",
                                      "Melkvee: krachtvoeders, melkproducten", "Overige graasdieren"};
constexpr std::string_view kStop[] = {"Opgeslagen mest: methaan", "Opgeslagen mest: lachgas"};
constexpr std::string_view kVeld[] = {"Veld, bodem, sloot: methaan", "Veld, bodem, sloot: lachgas",
                                      "Veld, bodem, sloot: koolstofdioxide"};
constexpr std::string_view kEnergie[] = {"Elektriciteit",
                                         "Aardgas",
                                         "Diesel",
                                         "Overige fossiele brandstoffen",
                                         "Energieproductie tbv bedrijf",
                                         "Lekkage methaan mestvergister"};
constexpr std::string_view kBkgAanvoer[] = {"Extern voerbewerken, productie werktuigen",
                                         "Grasland voerproducten",
                                         "Snijmais voerproducten",
                                         "Overig ruwvoer en vochtrijke bijproducten",
                                         "Krachtvoeders, mineralen, melkproducten",
                                         "Kunstmest, org.mest, mestadditief, zuur, loog",
                                         "Water, vee, strooisel, plastic, gwb-middelen"};

// Bronnen is a view; the constexpr arrays own the names and exist for the whole run. Its size is
// also the loop bound, so the table behind Tabel needs at least that many sources from 1 on.
struct TGroep {
    std::string_view Titel;
    TCel Tabel;
    std::span<const std::string_view> Bronnen;
};
// This is the order on paper. kTotalen lists the totals of the same five groups in the same order,
// so the two must be changed together.
const TGroep kBkgGroepen[] = {
    {"Pensfermentatie", Cel<&RecBkg::Pens>, kPens},       {"Stal en mestopslag", Cel<&RecBkg::Stop>, kStop},
    {"Voerproductie", Cel<&RecBkg::Veld>, kVeld},         {"Energiebronnen", Cel<&RecBkg::Energie>, kEnergie},
    {"Aanvoerbronnen", Cel<&RecBkg::Aanvoer>, kBkgAanvoer},
};

// Total row r takes kTotalen[r - 1], which is valid for r from 1 to 5. Row 6, the overall total,
// gets its own text wherever it is printed, as index 5 lies past the end.
constexpr std::string_view kTotalen[] = {"Emissie uit pensfermentatie", "Emissie uit stallen en mestopslagen",
                                         "Emissie uit voerproductie", "Emissie uit verbruik en productie van energie",
                                         "Emissie uit aanvoerbronnen op bedrijf"};
// The index is the part number in the tables, 0 being the total and 4 peat. As peat stands last,
// the table without peat drops it by printing four heads instead of five.
constexpr std::string_view kDelen[] = {"Totaal", "Biogeen", "Fossiel*", "LUC", "Veen"};

}  // namespace

void TRapportPagina::TekenBroeikas(int deel) {
    const RecBkg& b = Uitvoer.Broeikasgassen;
    const bool melkvee = Invoer.TypeZUZ == "MK", jongvee = Invoer.TypeZUZ == "JV";
    // Per kg of product, and the share of the branch total.
    const TBkgPerProduct pp = TBkgPerProduct::Van(b, melkvee);
    // The divisor of the shares: the branch's overall total with peat included. The shares thus
    // describe the branch and not the farm.
    const extended T = TekstNaarGetal(b.Totaal[6][2][0]);
    auto perKg = [&](extended v) { return FormatFloat("0", pp.PerKg(v)); };
    auto aandeel = [&](extended v) { return FormatFloat("0", pp.Aandeel(v, T)); };
    // Types other than MK are labelled Jongvee and LW here, while the title of page 2 asks for MK
    // or JV by name.
    const std::string_view dier = melkvee ? "Melkvee" : "Jongvee";
    const std::string_view product = melkvee ? "FPCM" : "LW";

    // The header and the title band.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    // This page counts its rows in fractions, so that blocks can be set apart by 0.3 or 0.5 of a
    // row.
    regelF = 5;
    PrintBalkTekst(titelkleur, kLeegBkg, regelF);
    ZetStijl(10, true);
    if (deel == 1)
        PrintTekst(0, "BEDRIJF - RESULTAAT Broeikasgassen LCA-rekenwijze (ketenbenadering obv PEFCR) : totaal", 0,
                   regelF);
    else if (melkvee || jongvee)
        PrintTekst(0,
                   std::string("BEDRIJF - RESULTAAT Broeikasgassen LCA-rekenwijze (PEFCR) : CO2 per kg ") +
                       (melkvee ? "FPCM" : "LW") + " opgesplitst",
                   0, regelF);
    // The farm's production and the head of the GWP table.
    if (deel == 1) {
        VerhoogRegel(regelF, 1.5F);
        PrintBalk(1, subkleur, regelF);
        ZetStijl(10, true);
        PrintTekst(0, "Productie bedrijf", 0, regelF);
        PrintTekst(2, dier, 23, regelF);
        PrintTekst(2, "Allocatie", 27, regelF);
        ZetStijl(10, false);
        VerhoogRegel(regelF, 1);
        PrintTekst(0, "Melk", 0, regelF);
        PrintTekst(0, " : Geleverde hoeveelheid meetmelk (kg FPCM)", 1.8, regelF);
        PrintTekst(2, FormatFloat("0", b.ProdCMelk), 23, regelF);
        PrintTekst(2, FormatFloat("0.00", b.AllocCMelk), 27, regelF);
        VerhoogRegel(regelF, 1);
        PrintTekst(0, "Vlees", 0, regelF);
        PrintTekst(0, " : Afvoer dieren, levend gewicht (kg LW)", 1.8, regelF);
        PrintTekst(2, FormatFloat("0", b.ProdVlees[0]), 23, regelF);
        PrintTekst(2, FormatFloat("0.00", b.AllocVlees), 27, regelF);
    }
    // The head of the GWP table.
    VerhoogRegel(regelF, 1.5F);
    PrintBalk(2, subkleur, regelF);
    ZetStijl(10, true);
    PrintTekst(0, "Global Warming Potential (GWP)", 5.5, regelF);
    if (deel == 1) {
        PrintTekst(2, "Bedrijf", 19, regelF);
        PrintTekst(2, dier, 23, regelF);
        PrintTekst(2, product, 27, regelF);
        PrintTekst(2, "Aandeel", 31, regelF);
    } else {
        // The five parts stand at columns 19, 22, 25, 28 and 31, so the outer two line up with the
        // outer figure columns of page 1. Heads, units and cells repeat the formula 19 + 3 * k and
        // must be changed together.
        for (int k = 0; k < 5; ++k) PrintTekst(2, kDelen[k], 19 + 3 * k, regelF);
    }
    VerhoogRegel(regelF, 1);
    PrintTekst(0, "Bronnen", 0, regelF);
    // A named object, so that the reference below stays valid to the end of the routine. Without
    // norms the line shows the factors of a default-constructed record.
    const TNormen_GHG geen;
    const TNormen_GHG& gwp = G.Normen ? G.Normen->Normen_GHG() : geen;
    ZetStijl(9, true);
    PrintTekst(0,
               "CH4 bio=" + FormatFloat("0.0", gwp.Gwp_CH4bio) + ", CH4 fos=" + FormatFloat("0.0", gwp.Gwp_CH4fos) +
                   ", N2O=" + FormatFloat("0", gwp.Gwp_N2O),
               5.5, regelF);
    ZetStijl(10, true);
    if (deel == 1) {
        PrintTekst(2, "excl. overig", 19, regelF);
        PrintTekst(2, "tak", 23, regelF);
        PrintTekst(2, "productie", 27, regelF);
        PrintTekst(2, "bron", 31, regelF);
    } else {
        for (int k = 0; k < 5; ++k) PrintTekst(2, "CO2-eq", 19 + 3 * k, regelF);
    }
    VerhoogRegel(regelF, 1);
    ZetStijl(9, false);
    if (deel == 1) {
        PrintTekst(2, "(kg CO2-eq)", 19, regelF);
        PrintTekst(2, "(kg CO2-eq)", 23, regelF);
        PrintTekst(2, "(g CO2-eq/kg)", 27, regelF);
        PrintTekst(2, "(%)", 31, regelF);
    } else {
        for (int k = 0; k < 5; ++k) PrintTekst(2, "(g/kg)", 19 + 3 * k, regelF);
    }
    // Cells of a source: page 1 farm and branch with per-kg and share, page 2 the positive parts.
    ZetStijl(10, false);
    // Prints the cells of source s on the current row and leaves regelF where it is. Page 1 shows
    // the farm's text as stored, but works out the value per kg and the share from the branch,
    // scope 2. Page 2 uses the branch alone.
    auto cellen = [&](TCel tabel, int s) {
        if (deel == 1) {
            const std::string& tak = tabel(b, s, 2, 0);
            PrintTekst(2, tabel(b, s, 1, 0), 19, regelF);
            PrintTekst(2, tak, 23, regelF);
            PrintTekst(2, perKg(TekstNaarGetal(tak)), 27, regelF);
            PrintTekst(2, aandeel(TekstNaarGetal(tak)) + " %", 31, regelF);
        } else {
            for (int k = 0; k <= 4; ++k) {
                const extended v = TekstNaarGetal(tabel(b, s, 2, k));
                // Zero and negative parts stay blank. The test looks at the value before rounding,
                // so a part of 0.3 g per kg is still printed, as 0.
                if (v > 0) PrintTekst(2, perKg(v), 19 + 3 * k, regelF);
            }
        }
    };
    // The sources' names stay clear of the widest value of the first column.
    std::string breedste;
    // Goes through the sources of all groups so that the names in the whole table are held to one
    // limit. The longest text is found by its number of characters. What is measured is what fills
    // column 19: the farm's text on page 1, the branch's total per kg on page 2.
    for (const TGroep& g : kBkgGroepen)
        for (int s = 1; s <= static_cast<int>(g.Bronnen.size()); ++s) {
            const std::string& v = g.Tabel(b, s, deel == 1 ? 1 : 2, 0);
            const std::string w = deel == 1 ? v : perKg(TekstNaarGetal(v));
            if (w.size() > breedste.size()) breedste = w;
        }
    VerhoogRegel(regelF, 0.3F);
    // Keeps the half-row gap between the groups and off the top of the first one. The 24 source
    // rows and four gaps take 26 rows together.
    bool eersteGroep = true;
    for (const TGroep& g : kBkgGroepen) {
        if (!eersteGroep) VerhoogRegel(regelF, 0.5F);
        eersteGroep = false;
        // s counts from 1 because the tables are read from source 1 on. The row with s == 1 also
        // carries the title of the group, left of the source names.
        int s = 0;
        for (std::string_view bron : g.Bronnen) {
            ++s;
            VerhoogRegel(regelF, 1);
            if (s == 1) PrintTekst(0, g.Titel, 0, regelF);
            PrintLabelVoor(bron, 5.5, 19, breedste, regelF);
            cellen(g.Tabel, s);
        }
    }
    // Totals.
    auto totaalKop = [&](std::string_view titel, int delen) {
        // delen counts on page 2 alone, where 4 leaves out the peat head; page 1 has its own four
        // heads. The style is regular again afterwards, ready for the rows.
        PrintBalk(1, subkleur, regelF);
        ZetStijl(10, true);
        PrintTekst(0, titel, 0, regelF);
        if (deel == 1) {
            PrintTekst(2, "Bedrijf", 19, regelF);
            PrintTekst(2, dier, 23, regelF);
            PrintTekst(2, product, 27, regelF);
            PrintTekst(2, "Aandeel", 31, regelF);
        } else {
            for (int k = 0; k < delen; ++k) PrintTekst(2, kDelen[k], 19 + 3 * k, regelF);
        }
        ZetStijl(10, false);
    };
    VerhoogRegel(regelF, 2);
    totaalKop(deel == 1 ? "Emissie broeikasgassen totaal" : "Emissie broeikasgassen totaal, incl. veen", 5);
    // Totaal has the same shape as the source tables, so cellen can print total row r as if it
    // were source r.
    const TCel totaal = Cel<&RecBkg::Totaal>;
    // Page 2 stops at row 6, the overall total. Page 1 goes on with the origins of that total in
    // rows 7 to 10 and the total without peat in row 11.
    for (int r = 1; r <= (deel == 1 ? 11 : 6); ++r) {
        if (r == 6 || r == 11) VerhoogRegel(regelF, 0.3F);
        VerhoogRegel(regelF, 1);
        const bool nadruk = r == 6 || r == 11;
        // Page 2 finishes its row in here and skips the rest of the loop, which fills the columns
        // of page 1.
        if (deel == 2) {
            ZetStijl(10, nadruk);
            PrintTekst(0, r == 6 ? "EMISSIE BEDRIJFSPECIFIEK TOTAAL" : kTotalen[r - 1], 0, regelF);
            // The bar spans 17 to 19.3, around the figure at column 19. It is painted before the
            // figure, which would otherwise be covered.
            if (nadruk) PrintBalkKolom(clMoneyGreen, regelF, 17, 19.3F);
            ZetStijl(10, nadruk);
            cellen(totaal, r);
            ZetStijl(10, false);
            continue;
        }
        std::string label, bedrijf, tak;
        extended v = 0;
        if (r <= 6) {
            label = r == 6 ? "EMISSIE BEDRIJFSPECIFIEK TOTAAL, incl. veen" : std::string(kTotalen[r - 1]);
            bedrijf = b.Totaal[r][1][0];
            tak = b.Totaal[r][2][0];
        } else if (r <= 10) {
            constexpr std::string_view kOorsprong[] = {"- Biogene oorsprong", "- Fossiele oorsprong",
                                                       "- Landuse change (LUC)", "- Veen"};
            label = kOorsprong[r - 7];
            // Rows 7 to 10 read parts 1 to 4 of the overall total: r = 8 takes label kOorsprong[1]
            // and part 2, the fossil origin. The offsets differ by one because the labels start at
            // 0, while part 0 of the table is the total itself.
            bedrijf = b.Totaal[6][1][r - 6];
            tak = b.Totaal[6][2][r - 6];
        } else {
            label = "EMISSIE BEDRIJFSPECIFIEK TOTAAL, excl. veen";
            // Total 7 is stored without peat and is read as it stands; the second table of page 2
            // subtracts the peat itself.
            bedrijf = b.Totaal[7][1][0];
            tak = b.Totaal[7][2][0];
        }
        v = TekstNaarGetal(tak);
        ZetStijl(10, nadruk);
        PrintTekst(0, label, 0, regelF);
        ZetStijl(10, false);
        PrintTekst(2, bedrijf, 19, regelF);
        PrintTekst(2, tak, 23, regelF);
        // On page 1 the bar lies around column 27, the value per kg, and is again painted before
        // its figure.
        if (nadruk) PrintBalkKolom(clMoneyGreen, regelF, 25, 27.3F);
        // From row 6 on the value per kg is bold, including the origin rows 7 to 10, whose labels
        // stay regular.
        ZetStijl(10, r >= 6);
        PrintTekst(2, perKg(v), 27, regelF);
        ZetStijl(10, false);
        // Row 11 is the whole without peat: its share is the whole by definition.
        PrintTekst(2, r == 11 ? std::string("100 %") : aandeel(v) + " %", 31, regelF);
    }
    if (deel == 2) {
        // The totals without peat.
        VerhoogRegel(regelF, 1.5F);
        // With 4 the heads end at LUC, which matches the loop below that stops at part 3.
        totaalKop("Emissie broeikasgassen totaal, excl. veen", 4);
        for (int r = 1; r <= 6; ++r) {
            if (r == 6) VerhoogRegel(regelF, 0.2F);
            VerhoogRegel(regelF, 1);
            const bool nadruk = r == 6;
            ZetStijl(10, nadruk);
            PrintTekst(0, r == 6 ? "EMISSIE BEDRIJFSPECIFIEK TOTAAL" : kTotalen[r - 1], 0, regelF);
            if (nadruk) PrintBalkKolom(clMoneyGreen, regelF, 17, 19.3F);
            ZetStijl(10, nadruk);
            for (int k = 0; k <= 3; ++k) {
                // Part 0 includes peat, so part 4 is taken off before the value per kg is worked
                // out: a total of 1200 with 200 from peat leaves 1000. The other three parts are
                // read as stored. The conversion to extended gives both arms one type and carries
                // the subtraction in that precision.
                const extended v = k == 0 ? extended{TekstNaarGetal(b.Totaal[r][2][0])} - TekstNaarGetal(b.Totaal[r][2][4])
                                          : extended{TekstNaarGetal(b.Totaal[r][2][k])};
                // A row that consists of peat alone comes to 0 here and stays blank in the first
                // column.
                if (v > 0) PrintTekst(2, perKg(v), 19 + 3 * k, regelF);
            }
            ZetStijl(10, false);
        }
        // The footnote on fossil N2O.
        VerhoogRegel(regelF, 1.3F);
        // The note answers the asterisk in the head "Fossiel*". kDelen supplies that head on page
        // 2 alone, so the note is printed inside this branch.
        ZetStijl(9, false);
        PrintTekst(0, "* Fossiel is incl. N2O-emissies (muv N2O-veen)", 0, regelF);
        ZetStijl(10, false);
    }
    PrintVoet(Pagina);
}

}  // namespace tolvane
