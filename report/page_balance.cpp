// The nitrogen and phosphate balance pages: page 1 the farm balance per hectare and the
// utilisation, each with the year, the three-year mean and the reference; page 2 the two cycle
// figures with the values the report object painted on them.

#include <array>
#include <span>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "report/pictures.h"
#include "report/report.h"
#include "report/result_pages.h"

namespace tolvane {

namespace {

// Shared by the title bands of both pages in this file.
const std::string kLeegBalans[] = {""};

// A balance row: its label, the text of nutrient n (1 nitrogen, 2 phosphate) in an output and
// the reference of the output; a row of nitrogen only has no phosphate.
struct TBalansRij {
    // Waarde and Referentie are functions instead of member pointers because the rows read members
    // of different shape: some hold a text per nutrient, others one text per item. Both return a
    // reference into the output, which has to outlive its use.
    std::string_view Label;
    const std::string& (*Waarde)(const TRekenUitvoer& u, int n);
    const std::string& (*Referentie)(const TRekenUitvoer& u, int n);
    // Left out of an initialiser, this is false and the row has both nutrients.
    bool AlleenN = false;
};

// Member and item are template arguments, so each combination becomes a plain function that fits
// the pointers in TBalansRij without storing anything extra.
template <auto Veld, int Item>
const std::string& Paar(const TRekenUitvoer& u, int n) {
    return (u.*Veld)[Item][n];
}
// Ignores the nutrient. A row built on it must therefore set AlleenN, or the nitrogen text would
// be repeated under phosphate.
template <auto Veld, int Item>
const std::string& Enkel(const TRekenUitvoer& u, int) {
    return (u.*Veld)[Item];
}

using U = TRekenUitvoer;
// Derives two members from one name: BedrijfAan with item 1 reads KringBedrijfAan[1][n] for the
// value and RefBedrijfAan[1][n] for the reference. A new group needs both members under that
// naming.
#define TOLVANE_BAL(label, veld, item) \
    TBalansRij { label, Paar<&U::Kring##veld, item>, Paar<&U::Ref##veld, item> }
#define TOLVANE_BAL_N(label, veld, item) \
    TBalansRij { label, Paar<&U::Kring##veld, item>, Paar<&U::Ref##veld, item>, true }

// Item 0 is the group's own line, with its parts following from 1. The items are fixed positions
// in the result, so a row can be moved in this table as long as it keeps its number.
const TBalansRij kBalansAanvoer[] = {
    TOLVANE_BAL("Aanvoer", BedrijfAan, 0),
    TOLVANE_BAL("- krachtvoer", BedrijfAan, 1),
    TOLVANE_BAL("- overig voer", BedrijfAan, 2),
    TOLVANE_BAL("- kunstmest", BedrijfAan, 3),
    TOLVANE_BAL("- organische mest", BedrijfAan, 4),
    TOLVANE_BAL("- mest intensieve tak", BedrijfAan, 5),
    TOLVANE_BAL("- strooisel", BedrijfAan, 6),
    TOLVANE_BAL("- vee", BedrijfAan, 7),
    TOLVANE_BAL_N("- vlinderbloemigen", BedrijfAan, 8),
    TOLVANE_BAL_N("- depositie", BedrijfAan, 9),
    TOLVANE_BAL_N("- veenmineralisatie", BedrijfAan, 10),
};
const TBalansRij kBalansAfvoer[] = {
    TOLVANE_BAL("Afvoer", BedrijfAfv, 0),      TOLVANE_BAL("- melk", BedrijfAfv, 1),
    TOLVANE_BAL("- vee", BedrijfAfv, 2),       TOLVANE_BAL("- voer", BedrijfAfv, 3),
    TOLVANE_BAL("- mest, strooisel", BedrijfAfv, 4),
};
const TBalansRij kMutatie[] = {
    TOLVANE_BAL("Voorraadtoename", BedrijfMut, 0),       TOLVANE_BAL("- krachtvoer", BedrijfMut, 1),
    TOLVANE_BAL("- overig voer", BedrijfMut, 2),         TOLVANE_BAL("- kunstmest", BedrijfMut, 3),
    TOLVANE_BAL("- org.mest, strooisel", BedrijfMut, 4), TOLVANE_BAL("- vee", BedrijfMut, 5),
};
// The two emission rows come from the loss lists, which have no nutrient index, hence Enkel. The
// last row reads item 2 of the surplus, not item 1, although it is the only other row taken from
// that member.
const TBalansRij kBalansOverschot[] = {
    TOLVANE_BAL("Bedrijfsoverschot", BedrijfOvr, 0),
    {"- emissie N-ammoniak", Enkel<&U::KringBedrijfVerl, 1>, Enkel<&U::RefBedrijfVerl, 1>, true},
    {"- emissie N-overig *", Enkel<&U::KringBedrijfVerl, 2>, Enkel<&U::RefBedrijfVerl, 2>, true},
    TOLVANE_BAL("- bodemoverschot **", BedrijfOvr, 2),
};
#undef TOLVANE_BAL
#undef TOLVANE_BAL_N

constexpr std::string_view kBenutting[] = {"Benutting bedrijf", "Benutting veestapel", "Benutting mest",
                                           "Benutting bodem", "Benutting gewassen"};

}  // namespace

// Works in two blocks of the same build: koppen paints the heads, then the rows follow with the
// year, the mean and the reference for nitrogen and again for phosphate. The mean is made here
// from the texts of this year and the two history outputs; the other values are printed as stored.
void TRapportPagina::TekenBalans() {
    const TRekenUitvoer& u = Uitvoer;
    const TRekenUitvoer& h1 = rapport::HistUitvoer1(G.Historie);
    const TRekenUitvoer& h2 = rapport::HistUitvoer2(G.Historie);
    // The header and the title band.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    PrintBalkTekst(titelkleur, kLeegBalans, 5);
    ZetStijl(10, true);
    PrintTekst(0, "BEDRIJF - RESULTAAT Stoffenbalans N en P", 0, 5);
    // Takes two rows and leaves regel on the second one, so the caller still has to step down
    // before printing. The phosphate columns are the nitrogen columns moved by 10: 15, 18.4 and 20
    // become 25, 28.4 and 30.
    auto koppen = [&](std::string_view titel) {
        PrintBalk(1, subkleur, static_cast<single>(regel));
        ZetStijl(10, true);
        PrintTekst(1, "Stikstof", 17, regel);
        PrintTekst(1, "Fosfaat", 27, regel);
        ++regel;
        PrintBalk(1, subkleur, static_cast<single>(regel));
        ZetStijl(10, true);
        PrintTekst(0, titel, 0, regel);
        const std::string jaar = IntNaarTekst(Scherm.Jaartal);
        PrintTekst(2, jaar, 15, regel);
        PrintTekst(2, "3jr_gem", 18.4, regel);
        PrintTekst(2, "ref", 20, regel);
        PrintTekst(2, jaar, 25, regel);
        PrintTekst(2, "3jr_gem", 28.4, regel);
        PrintTekst(2, "ref", 30, regel);
        ZetStijl(10, false);
    };
    regel = 7;
    koppen("Bedrijfsbalans");
    // The groups, a blank row between them.
    regel = 10;
    auto cellen = [&](const TBalansRij& rij, int n) -> std::array<std::string, 3> {
        // Three empty texts, so the phosphate cells stay blank while the row keeps its place.
        if (n == 2 && rij.AlleenN) return {};
        const std::string& jaar = rij.Waarde(u, n);
        return {jaar, GemiddeldeTekst("0", jaar, rij.Waarde(h1, n), rij.Waarde(h2, n)), rij.Referentie(u, n)};
    };
    bool eersteGroep = true;
    // Spans bring the four tables, which differ in length, into one loop. They only view the
    // tables, which exist for the whole run.
    for (std::span<const TBalansRij> groep : {std::span<const TBalansRij>(kBalansAanvoer), std::span<const TBalansRij>(kBalansAfvoer),
                                              std::span<const TBalansRij>(kMutatie),
                                              std::span<const TBalansRij>(kBalansOverschot)}) {
        if (!eersteGroep) ++regel;
        eersteGroep = false;
        for (const TBalansRij& rij : groep) {
            const auto n = cellen(rij, 1), p = cellen(rij, 2);
            // Nothing in this loop raises regel between rows; it counts on PrintRegelKgHa to move
            // on, and the footnotes then follow at the row where it ends.
            PrintRegelKgHa(rij.Label, n[0], n[1], n[2], p[0], p[1], p[2]);
        }
    }
    // The footnotes of the starred rows.
    ZetStijl(9, false);
    PrintTekst(0, "*   N2O, NOx, N2-verliezen uit stal, mestopslag en conservering", 0, regel);
    ++regel;
    PrintTekst(0,
               "** Mutatie bodemvoorraad, N2O-emissie bodem, nitraatuitspoeling en overige N-verliezen bedrijf", 0,
               regel);
    // The efficiency block with its heads.
    regel += 3;
    koppen("Mineralenbenutting");
    // Nitrogen and phosphate efficiency per part of the farm.
    ++regel;
    for (int i = 1; i <= 5; ++i) {
        // Rows count from 1 in the scores and from 0 in the labels. Within a row, 1 is the year
        // and 2 the reference.
        const std::string &n = u.ScoreBenutN[i][1], &p = u.ScoreBenutP[i][1];
        PrintRegelProcent(kBenutting[i - 1], n, GemiddeldeTekst("0", n, h1.ScoreBenutN[i][1], h2.ScoreBenutN[i][1]),
                          u.ScoreBenutN[i][2], p,
                          GemiddeldeTekst("0", p, h1.ScoreBenutP[i][1], h2.ScoreBenutP[i][1]), u.ScoreBenutP[i][2]);
    }
    PrintVoet(Pagina);
}

// Uses fixed rows instead of the running cursor, because the two figures have a fixed place on the
// page. The values are taken from the report object, so they have to be filled before this page is
// drawn.
void TRapportPagina::TekenKringlopen() {
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    PrintBalkTekst(titelkleur, kLeegBalans, 5);
    ZetStijl(10, true);
    PrintTekst(0, "BEDRIJF - RESULTAAT Mineralenkringloop", 0, 5);
    PrintBalk(1, subkleur, 7);
    ZetStijl(10, true);
    PrintTekst(0, "Mineralenkringloop (hele bedrijf inclusief interne mineralenstromen)", 0, 7);
    ZetStijl(10, false);
    // Each figure 11 twips a pixel, centred on the printable width; none before InitFiguren.
    auto figuur = [&](int nr, single rij) {
        // Figures are numbered from 1 and the lists from 0: figure 2 reads entry 1.
        const std::vector<std::string>& waarden = Rapport.FFiguurWaarden[nr - 1];
        if (waarden.empty()) return;
        constexpr int kSchaal = 11;
        // Half the printable width minus half the figure's width. If the page were 11000 wide and
        // the figure 900 pixels, this gives 5500 - 4950 = 550 from the left edge. A figure wider
        // than the page would get a negative offset and start left of it.
        const int x = left + static_cast<int>(Round(static_cast<extended>(right - left) / 2 -
                                                    kSchaal * KringFiguurBreedte / 2.0L));
        TekenKringFiguur(Canvas, nr, waarden, x, Y(rij), kSchaal);
    };
    // The first figure has the 21 rows from 9 to 30; a taller one would run into the second.
    figuur(1, 9);
    figuur(2, 30);
    PrintVoet(Pagina);
}

}  // namespace tolvane
