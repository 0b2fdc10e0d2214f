// Pages 6 and 7 of the BEA report: the input behind the ammonia calculation. Page 6 the
// organic manure of eleven kinds (stocks, movements, application rates) and the application
// methods, page 7 the fertiliser, the urea methods and the measures in housing and application.

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/code_tables.h"
#include "model/numbers.h"
#include "report/report.h"

namespace tolvane {

namespace {

// Every figure on both pages goes through here, so the pattern sets its decimals: "0" gives a
// whole number, "0.00" two places.
std::string GetalBea(std::string_view patroon, extended waarde) { return FormatFloat(patroon, waarde); }

// Fertiliser by nitrogen form: ammonium, nitrate, urea and total, left-aligned.
constexpr TRijKolom kStikstofvormenKolommen[] = {{0}, {17}, {20}, {23}, {26}};
// The five columns belong with the heading positions in TekenInvoerBeaKunstmest (0, 17, 20, 23,
// 26). Moving a column here without its heading there puts the figures under the wrong nitrogen
// form.
constexpr TRijIndeling kStikstofvormen{kStikstofvormenKolommen};
// A long label with its value at column 21.5.
constexpr TRijKolom kLangLabelKolommen[] = {{0}, {21.5}};
constexpr TRijIndeling kLangLabel{kLangLabelKolommen};

// One manure kind as page 6 prints it: its stocks, movements and rates per land use.
struct TMestSoort {
    // Pointers to members, not values: a TMestSoort only says which fields to read, and the actual
    // record comes from the Scherm or Invoer of the page being drawn. That lets the tables below
    // be constants shared by every report.
    RecMestVrd TSchermInvoer::*Begin;
    RecMestVrd TSchermInvoer::*Eind;
    RecMestA TSchermInvoer::*Aan;
    RecMestA TSchermInvoer::*Afv;
    // The order is fixed by kToediening in TekenInvoerBeaMest, which labels entry g with its text
    // g. Swapping two entries here would print one land use under the name of another.
    float TRekenInvoer::*Ha[4];  // maize, arable, nature grass, production grass
};

// Builds the field names by pasting the kind's prefix: TOLVANE_MEST(DmGraas) points at
// DmGraasVrd_Begin, DmGraasVrd_Eind, DmGraasAan and DmGraasAfv in TSchermInvoer and at
// DmGraasMaisHa, DmGraasAkkerHa, DmGraasNatuurHa and DmGraasGrasprHa in TRekenInvoer. A new kind
// needs all eight fields under exactly these names, or it does not compile.
#define TOLVANE_MEST(s)                                                                                   \
    TMestSoort {                                                                                          \
        &TSchermInvoer::s##Vrd_Begin, &TSchermInvoer::s##Vrd_Eind, &TSchermInvoer::s##Aan,                \
            &TSchermInvoer::s##Afv, {                                                                     \
            &TRekenInvoer::s##MaisHa, &TRekenInvoer::s##AkkerHa, &TRekenInvoer::s##NatuurHa,              \
                &TRekenInvoer::s##GrasprHa                                                                \
        }                                                                                                 \
    }
// The order is the column order on the page, left to right, and has to match the headings passed
// to koppen just before this table is printed.
const TMestSoort kDierlijk[] = {TOLVANE_MEST(DmGraas), TOLVANE_MEST(VmGraas), TOLVANE_MEST(DmStal),
                                TOLVANE_MEST(VmStal),  TOLVANE_MEST(FracDun), TOLVANE_MEST(FracDik)};
// Five kinds, so the sixth column of the shared row layout stays empty for this group. The order
// again follows the headings of the second koppen call.
const TMestSoort kOverigMest[] = {TOLVANE_MEST(RenuWat), TOLVANE_MEST(MinConc), TOLVANE_MEST(Digest),
                              TOLVANE_MEST(Compost), TOLVANE_MEST(Overig)};
#undef TOLVANE_MEST

// Four shares joined by " / ".
std::string Verdeling(extended a, extended b, extended c, extended d) {
    // Each share is formatted on its own, so the printed figures need not add up to 100: 33.4,
    // 33.3, 33.3 and 0 give "33 / 33 / 33 / 0".
    return GetalBea("0", a) + " / " + GetalBea("0", b) + " / " + GetalBea("0", c) + " / " + GetalBea("0", d);
}

}  // namespace

// Draws the frame that both pages share and leaves the body to one of two methods. The body starts
// at row 7, two below the title band at 5, and both methods rely on regel having that value on
// entry. Page 6 gets the organic manure; any other page number gets the fertiliser.
void TRapportPagina::TekenInvoerBea() {
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 5;
    PrintBalk(1, titelkleur, static_cast<single>(regel));
    ZetStijl(10, true);
    PrintTekst(0, "Invoer", 0, regel);
    ZetStijl(10, false);
    regel += 2;
    if (Pagina == 6)
        TekenInvoerBeaMest();
    else
        TekenInvoerBeaKunstmest();
    PrintVoet(Pagina);
}

// Uses the fractional row regelF instead of regel, because the groups are set apart by half rows.
// regelF is taken from regel once at the start and regel itself is not advanced here. The two
// manure groups go through the same lambdas, with only the headings and the table of kinds
// differing.
void TRapportPagina::TekenInvoerBeaMest() {
    const TSchermInvoer& s = Scherm;
    const TRekenInvoer& ri = Invoer;
    regelF = static_cast<single>(regel);
    // The lines of a group of kinds, up to six texts a line; a kind's text is always drawn.
    auto regels = [&](std::span<const TMestSoort> soorten) {
        // Prints one line by asking waarde for the text of each kind in turn. The array holds six
        // texts and is indexed without a check, so a group may have at most six kinds; unused
        // places stay empty strings.
        auto rij = [&](std::string_view label, auto waarde) {
            std::string t[6];
            for (std::size_t i = 0; i < soorten.size(); ++i) t[i] = waarde(soorten[i]);
            // The rij before the double colon is the namespace with the row layouts, not this
            // lambda: a name in front of :: is looked up among namespaces and types only.
            PrintRij(rij::kZesSoorten, {label, t[0], t[1], t[2], t[3], t[4], t[5]});
        };
        // Two steps of indirection: vrd picks the opening or closing stock within a TMestSoort,
        // and m.*vrd is then itself a pointer to a field of the input. For DmGraas and Begin,
        // m.*vrd is &TSchermInvoer::DmGraasVrd_Begin, and s.*(m.*vrd) is the stock record.
        for (const auto& voorraad : {std::pair{"Beginvoorraad", &TMestSoort::Begin}, std::pair{"Eindvoorraad", &TMestSoort::Eind}}) {
            const std::string w = voorraad.first;
            const auto vrd = voorraad.second;
            rij(w + ": hoeveelheid (ton)", [&](const TMestSoort& m) { return GetalBea("0", (s.*(m.*vrd)).ton); });
            rij(w + ": gehalte N (kg/ton)", [&](const TMestSoort& m) { return GetalBea("0.00", (s.*(m.*vrd)).ghN); });
            rij(w + ": gehalte P2O5 (kg/ton)", [&](const TMestSoort& m) { return GetalBea("0.00", (s.*(m.*vrd)).ghP2O5); });
        }
        VerhoogRegel(regelF, 0.5F);
        // Same double indirection as for the stocks, but a movement record holds N and P2O5 as
        // kilograms, where a stock holds contents per ton. Hence the other labels and the whole
        // numbers.
        for (const auto& beweging : {std::pair{"Aanvoer", &TMestSoort::Aan}, std::pair{"Afvoer", &TMestSoort::Afv}}) {
            const std::string w = beweging.first;
            const auto stroom = beweging.second;
            rij(w + " mest: hoeveelheid (ton)", [&](const TMestSoort& m) { return GetalBea("0", (s.*(m.*stroom)).Ton); });
            rij(w + " mest: hoeveelheid N (kg)", [&](const TMestSoort& m) { return GetalBea("0", (s.*(m.*stroom)).kgN); });
            rij(w + " mest: hoeveelheid P2O5 (kg)", [&](const TMestSoort& m) { return GetalBea("0", (s.*(m.*stroom)).kgP2O5); });
        }
        VerhoogRegel(regelF, 0.5F);
        static constexpr std::string_view kToediening[] = {
            "Toediening: snijmaisland (ton/ha)", "Toediening: akkerbouwland (ton/ha)",
            "Toediening: natuurgrasland (ton/ha)", "Toediening: prod.grasland (ton/ha)"};
        // The rates come from the calculation input ri, while the stocks and movements above are
        // read from the screen input s.
        for (int g = 0; g < 4; ++g)
            rij(kToediening[g], [&](const TMestSoort& m) { return GetalBea("0.0", ri.*(m.Ha[g])); });
    };
    // A band of two rows with the two heading lines of a group.
    auto koppen = [&](std::initializer_list<std::pair<std::string_view, double>> boven, int grootteOnder,
                      std::initializer_list<std::pair<std::string_view, double>> onder) {
        // The band covers two rows and regelF goes down by one after each heading line, so it ends
        // on the first row below the band. The style is set back to regular size 10, which the
        // rows that follow depend on.
        PrintBalk(2, subkleur, regelF);
        ZetStijl(9, true);
        for (const auto& [t, k] : boven) PrintTekst(0, t, k, regelF);
        VerhoogRegel(regelF, 1);
        ZetStijl(grootteOnder, true);
        for (const auto& [t, k] : onder) PrintTekst(0, t, k, regelF);
        VerhoogRegel(regelF, 1);
        ZetStijl(10, false);
    };
    // The manure of grazing and housed animals and the separated fractions.
    koppen({{"Graasdier", 10.5}, {"Graasdier", 14}, {"Staldier", 17.5}, {"Staldier", 21}, {"Gescheiden", 24.5},
            {"Gescheiden", 28}},
           10,
           {{"drijfmest", 10.5}, {"vaste mest", 14}, {"drijfmest", 17.5}, {"vaste mest", 21}, {"fractie dun", 24.5},
            {"fractie dik", 28}});
    regels(kDierlijk);
    // The other manure products.
    VerhoogRegel(regelF, 1);
    // The lower heading line is set in size 9 here, against 10 for the first group.
    koppen({{"Spuiwater,", 10.5}, {"Mineralen", 14}, {"Digestaat", 17.5}, {"Compost,", 21}, {"Org.mest", 24.5}}, 9,
           {{"stripwater", 10.5}, {"concentraat", 14}, {"vergister", 17.5}, {"champost", 21}, {"overig", 24.5}});
    regels(kOverigMest);
    // Application methods of organic manure per land use.
    VerhoogRegel(regelF, 1);
    // The headings at 14 and 21 stand above the joined shares, which are printed at the same two
    // columns for grassland and for arable land.
    PrintBalk(1, subkleur, regelF);
    ZetStijl(10, true);
    PrintTekst(0, "Toedieningsmethoden org. mest", 0, regelF);
    ZetStijl(9, true);
    PrintTekst(0, "Dunne mestsoorten", 14, regelF);
    PrintTekst(0, "Mineralenconcentraat", 21, regelF);
    // Grassland: slurry and concentrate, the trailing-shoe and slit methods taken together.
    auto gras = [](const arr6& p) { return Verdeling(p[1], static_cast<extended>(p[2]) + p[5], static_cast<extended>(p[3]) + p[6], p[4]); };
    // Adds methods 3 and 4 into one share: 40, 10, 30, 15 and 5 give "40 / 10 / 45 / 5". For
    // grassland above, 2 goes with 5 and 3 with 6, so 10, 20, 30, 5, 15 and 20 give "10 / 35 / 50
    // / 5". The arrays are read from index 1, and the cast makes the addition run in extended.
    auto bouw = [](const arr5& p) { return Verdeling(p[1], p[2], static_cast<extended>(p[3]) + p[4], p[5]); };
    VerhoogRegel(regelF, 1);
    // The long label is in size 9 and the shares on the same row in size 10, so the style changes
    // twice per row.
    ZetStijl(9, false);
    PrintTekst(0, "Gras : zodebem / sleepv / sleufk / bovengr (%)", 0, regelF);
    ZetStijl(10, false);
    PrintTekst(0, gras(s.PcMethodeDmGras), 14, regelF);
    PrintTekst(0, gras(s.PcMethodeMcGras), 21, regelF);
    // Arable land and maize: the shares of the four application methods.
    VerhoogRegel(regelF, 1);
    ZetStijl(9, false);
    PrintTekst(0, "Bouw: onderw / sleepv / inject / bovengr (%)", 0, regelF);
    ZetStijl(10, false);
    PrintTekst(0, bouw(s.PcMethodeDmBouw), 14, regelF);
    PrintTekst(0, bouw(s.PcMethodeMcBouw), 21, regelF);
}

// Works on whole rows through regel, unlike page 6. PrintTekst and PrintBalk get their row as an
// argument, so regel is stepped by hand around them.
void TRapportPagina::TekenInvoerBeaKunstmest() {
    const TSchermInvoer& s = Scherm;
    const TRekenInvoer& ri = Invoer;
    const TRekenInvoer_Km& km = ri.Km;
    // Leaves regel on the band's own row, so each caller has to step down before printing; without
    // that the first line would land on the band.
    auto band = [&](std::initializer_list<std::pair<std::string_view, double>> koppen) {
        PrintBalk(1, subkleur, static_cast<single>(regel));
        ZetStijl(10, true);
        for (const auto& [t, k] : koppen) PrintTekst(0, t, k, regel);
        ZetStijl(10, false);
    };
    band({{"Kunstmest", 0}, {"N-amm", 17}, {"N-nitr", 20}, {"N-ureum", 23}, {"Stikstof", 26}});
    ++regel;
    // Supply, disposal and the stocks, per nitrogen form.
    auto totaal = [&](std::string_view label, const RecKmTotaal& t) {
        PrintRij(kStikstofvormen, {label, GetalBea("0", t.kgNamm), GetalBea("0", t.kgNnit), GetalBea("0", t.kgNure), GetalBea("0", t.kgStik)});
    };
    totaal("Aanvoer (kg)", km.Aanvoer());
    totaal("Afvoer (kg)", km.Afvoer());
    totaal("Beginvoorraad (kg)", km.VrdBegin());
    totaal("Eindvoorraad (kg)", km.VrdEind());
    totaal("Verbruik totaal (kg)", km.Verbruik());
    // The two empty texts skip the ammonium and nitrate columns, so that the liquid share stands
    // under urea, the form it refers to.
    PrintRij(kStikstofvormen, {"Aandeel vloeibaar", "", "", GetalBea("0", km.NurePcVlb()) + " %", ""});
    // Per hectare of the land use; 0 without area.
    ++regel;
    const std::pair<std::string_view, std::pair<TgrondCat, float>> toediening[] = {
        {"Toediening: snijmaisland (kg/ha)", {grond_tm, ri.OppMais()}},
        {"Toediening: akkerbouwland (kg/ha)", {grond_ta, ri.OppAkker()}},
        {"Toediening: natuurgrasland (kg/ha)", {grond_gn, ri.OppNatuur()}},
        {"Toediening: productiegrasland (kg/ha)", {grond_gp, ri.OppGraspr()}},
    };
    for (const auto& [label, land] : toediening) {
        const TgrondCat grond = land.first;
        const float opp = land.second;
        // Divides the applied amount by the area of the same land use: 1200 kg on 8 ha prints 150.
        // The grond code and the area are paired in the table above, so a new row must take both
        // from one land use.
        auto perHa = [&](TkmSoort soort) { return GetalBea("0", VeiligDelen(km.Toediening(grond, 0, soort), opp)); };
        PrintRij(kStikstofvormen, {label, perHa(km_namm), perHa(km_nnit), perHa(km_nure), perHa(km_stik)});
    }
    // How urea was applied, only when there was urea.
    if (km.Verbruik().kgNure > 0) {
        // The whole block, including this step down, is skipped without urea use, so the housing
        // part moves up and leaves no gap.
        regel += 2;
        band({{"Toedieningsmethode ureum, verdeling", 0}, {"Gekorrelde vorm", 16}, {"Vloeibare vorm", 24}});
        auto pct = [](single w) { return GetalBea("0", w) + "%"; };
        ++regel;
        PrintTekst(0, "Oppervlakkig zonder ureaseremmer of zuur (%)", 0, regel);
        PrintTekst(0, pct(s.PcMethodeUreKor[1]), 16, regel);
        PrintTekst(0, pct(s.PcMethodeUreVlb[1]), 24, regel);
        ++regel;
        PrintTekst(0, "Oppervlakkig met ureaseremmer of zuur (%)", 0, regel);
        PrintTekst(0, pct(s.PcMethodeUreKor[2]), 16, regel);
        PrintTekst(0, pct(s.PcMethodeUreVlb[2]), 24, regel);
        ++regel;
        PrintTekst(0, "Injecteren van de ureumkunstmest (%)", 0, regel);
        // Injection gets a figure in the liquid column only; the granular column stays blank on
        // this row.
        PrintTekst(0, pct(s.PcMethodeUreVlb[3]), 24, regel);
    }
    // Housing: the reductions of the slurry emission.
    regel += 2;
    // Only the title depends on jnRekenMarvic; the three rows under it are the same in both cases.
    band({{ri.jnRekenMarvic ? "Maatregelen Marvic BEA" : "Huisvesting", 0}});
    ++regel;
    // These three reductions are results from Uitvoer, not input, so the calculation must have
    // filled it before this page is drawn.
    PrintRij(kLangLabel, {"Stalsystemen: reductie ammoniak uit drijfmest, koeien (%)", Uitvoer.EmissieNH3_redDrijfMk});
    PrintRij(kLangLabel, {"Stalsystemen: reductie ammoniak uit drijfmest, pinken (%)", Uitvoer.EmissieNH3_redDrijfPi});
    PrintRij(kLangLabel,
             {"Stalsystemen: reductie ammoniak uit drijfmest, kalveren (%)", Uitvoer.EmissieNH3_redDrijfKa});
    // The extra measures in the housing.
    ++regel;
    ZetStijl(10, true);
    PrintRij(kLangLabel, {"Aanvullende emissie maatregelen in stal", ""});
    ZetStijl(10, false);
    // Measures 3 and 4 apply for part of the year and carry their months as a remark: a value of 4
    // gives "4 mnd per jaar". The remark is built whether or not the measure is switched on. The
    // index runs from 1 in both the texts and the switches, so the two must keep the same order.
    for (int i = 1; i <= 8; ++i) {
        std::string opm;
        if (i == 3) opm = GetalBea("0", s.Stal_MndSpoel) + " mnd per jaar";
        if (i == 4) opm = GetalBea("0", s.Stal_MndVerdun) + " mnd per jaar";
        PrintRegelJaNee(StalMaatregelTeksten[i], s.MaatregelStal[i], opm);
    }
    // The extra measures when applying slurry.
    ++regel;
    ZetStijl(10, true);
    PrintRij(rij::kLabelWaarde, {"Aanvullende emissie maatregelen drijfmesttoediening", ""});
    ZetStijl(10, false);
    for (int i = 1; i <= 5; ++i) PrintRegelJaNee(AanwendMaatregelTeksten[i], s.MaatregelToed[i], "");
}

}  // namespace tolvane
