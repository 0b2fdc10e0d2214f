// The ration analysis page: milk and intake key figures (with the history years and their mean in
// the cycle calculation), the feed stocks at the start and end of the year, the intake of the
// other grazers, the herd's ration per feed group and, in the full cycle and navigator reports,
// the methane-reducing feed additives.

#include <algorithm>
#include <string>
#include <vector>

#include "calc/driver/history.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "report/report.h"
#include "report/result_pages.h"
#include "results/result_figures.h"

namespace tolvane {

namespace {

// One method draws the page for three kinds of report and picks the input and output set first;
// nearly everything after that reads this pair. The key figures are table-driven: a row holds a
// function that is run on the current set and on each history set, and a filter decides which rows
// the farm gets. A first pass over the same table collects the values so that labels can be
// shortened to fit. The stock, grazer, ration and additive tables follow below each other on the
// cursor regelF, so a block that is left out moves the rest up.
const std::string kLeegRantsoen[] = {""};

// A key figure read from a set's input and output; `Teken`: signed and coloured, with "%".
struct TRantsoenKengetal {
    char Groep;  // 'A', 'B', 'C'
    int Soort;   // 0 every farm, 1 dairy only, 2 other farms only
    std::string_view Label;
    // A plain function pointer, so that the same figure can be taken from the current year and
    // from the history sets. The lambdas in the table fit here only as long as they capture
    // nothing.
    single (*Waarde)(const TRekenInvoer& in, const TRekenUitvoer& uit);
    std::string_view Formaat;
    bool Teken = false;
};

using I = TRekenInvoer;
using U = TRekenUitvoer;
// Turns a figure that the output holds as text back into a number, so that it can be formatted
// with the row's own pattern. The field is a template argument, which gives each field its own
// function for the table.
template <auto Veld>
single Tekst(const I&, const U& u) {
    return TekstNaarGetal(u.*Veld);
}
// The same for a field that is an array of texts; n is the item, with nitrogen at 1 and phosphate
// at 2 in the rows below.
template <auto Veld, int n>
single Tekst2(const I&, const U& u) {
    return TekstNaarGetal((u.*Veld)[n]);
}
// This figure is already a number and needs no conversion. By the labels below, n is 1 for a cow,
// 2 for a heifer and 3 for a calf.
template <int n>
single OpnameVg(const I&, const U& u) {
    return u.Opname_Vg_PerDier[n];
}

// Within a group the rows are printed in the order of this table. Both the measuring pass and the
// printing pass walk it, and rows are recognised by their address, so it has to remain one fixed
// array.
const TRantsoenKengetal kRantsoenKengetallen[] = {
    {'A', 0, "Melkproductie per ha (kg/ha)", Tekst<&U::MelkPerHa>, "0"},
    {'A', 0, "Melkproductie per koe (kg/koe)", [](const I& in, const U&) { return in.KgMelkPerKoe(); }, "0"},
    {'A', 0, "Ureum-gehalte melk (mg/100 g)", [](const I& in, const U&) { return in.GhUreum(); }, "0"},
    {'A', 0, "Jongvee per 10 melkkoeien (stuks)", Tekst<&U::JvPer10Mk>, "0.0"},
    {'B', 1, "Opname vers gras per koe per jaar (kg ds)", OpnameVg<1>, "0"},
    {'B', 1, "Opname vers gras en ruwvoer per 100 kg melk (kg ds)", Tekst<&U::RvPer100MelkI>, "0"},
    {'B', 1, "Opname krachtvoer per 100 kg melk (kg)", Tekst<&U::KvPer100MelkE>, "0"},
    {'B', 1, "Opname krachtvoer+vochtrijke bijprod per 100 kg melk (kg,88% ds)", Tekst<&U::KvPer100MelkI>, "0"},
    {'B', 2, "Opname vers gras per pink per jaar (kg ds)", OpnameVg<2>, "0"},
    {'B', 2, "Opname vers gras per kalf per jaar (kg ds)", OpnameVg<3>, "0"},
    {'B', 2, "Opname krachtvoer per bedrijf (kg)", Tekst<&U::KvPerBedrijfE>, "0"},
    {'B', 2, "Opname krachtvoer+vochtrijke bijprod per bedrijf (kg,88% ds)", Tekst<&U::KvPerBedrijfI>, "0"},
    {'C', 1, "ZUZ-excretie per ton melk: stikstof (kg)", Tekst2<&U::Excretie_Melk, 1>, "0.0"},
    {'C', 1, "ZUZ-excretie per ton melk: fosfaat (kg)", Tekst2<&U::Excretie_Melk, 2>, "0.0"},
    {'C', 0, "Voordeel bedrijfsspecifiek: stikstof (%)", Tekst2<&U::VoordeelSpec, 1>, "0", true},
    {'C', 0, "Voordeel bedrijfsspecifiek: fosfaat (%)", Tekst2<&U::VoordeelSpec, 2>, "0", true},
    {'C', 0, "Efficiëntie voeding: stikstof (%)", Tekst2<&U::Efficientie_Voer, 1>, "0.0"},
    {'C', 0, "Efficiëntie voeding: fosfaat (%)", Tekst2<&U::Efficientie_Voer, 2>, "0.0"},
};

// Members of the input rather than values, so that one table serves whichever set the page has
// chosen. Begin and Eind must name the same feed, since the change printed is the difference
// between them.
struct TVoorraad {
    std::string_view Label;
    const RecVoorraadTotaal I::*Begin;
    const RecVoorraadTotaal I::*Eind;
};
constexpr TVoorraad kVoorraden[] = {
    {"Grasland oogstproducten (ds)", &I::VoorraadBeginGk, &I::VoorraadEindGk},
    {"Snijmais oogstproducten (ds)", &I::VoorraadBeginSm, &I::VoorraadEindSm},
    {"Overige ruwvoeders (ds)", &I::VoorraadBeginNtRv, &I::VoorraadEindNtRv},
    {"Vochtrijke bijproducten (ds)", &I::VoorraadBeginNtBp, &I::VoorraadEindNtBp},
    {"Krachtvoeders, mineralen", &I::VoorraadBeginKv, &I::VoorraadEindKv},
    {"Melkproducten", &I::VoorraadBeginMp, &I::VoorraadEindMp},
};

}  // namespace

// Two switches that look alike are kept apart: kring is the kind of report and sets the title and
// the additives, while kringloop is the input's own flag and adds group C, the history columns and
// the methane column.
void TRapportPagina::TekenRantsoen() {
    const bool kring = Modus == "-KRING-", monitor = Modus == "-BEAMONITOR-";
    // The set in use: the actual set on page 12 of the navigator report.
    const bool actueel = monitor && Pagina == 12 && G.RekenInvoerAct && G.RekenUitvoerAct;
    // The actual set is taken only when both its input and its output are present. Otherwise both
    // references fall back to the report's own set, so figures of two sets are never combined.
    const TRekenInvoer& in = actueel ? *G.RekenInvoerAct : Invoer;
    const TRekenUitvoer& u = actueel ? *G.RekenUitvoerAct : Uitvoer;
    // This pointer can be null. It is tested before the history flags are asked for, and the
    // history sets are followed only behind those flags.
    const THistorie* h = G.Historie;
    const bool kringloop = in.jnRekenKringloop, melkvee = in.TypeZUZ == "MK";
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 5;
    PrintBalkTekst(titelkleur, kLeegRantsoen, static_cast<single>(regel));
    ZetStijl(10, true);
    PrintTekst(0,
               kring     ? "VEE - RESULTAAT Rantsoen"
               : monitor ? (Pagina == 12 ? "Rantsoen: gerealiseerd" : "Rantsoen: prognose")
                         : "Analyse bedrijfsspecifieke excretie",
               0, regel);
    // The farm block: one column, or four in the cycle calculation without Marvic.
    regel += 2;
    PrintBalk(1, subkleur, static_cast<single>(regel));
    ZetStijl(10, true);
    PrintTekst(0, "Bedrijf", 0, regel);
    // With one column only the current year is printed and the year headings are dropped. Its
    // value keeps column 19, the first of the four.
    const int kolommen = kringloop && !in.jnRekenMarvic ? 4 : 1;
    if (kolommen == 4) {
        PrintTekst(2, IntNaarTekst(Scherm.Jaartal), 19, regel);
        PrintTekst(2, IntNaarTekst(Scherm.Jaartal - 1), 23, regel);
        PrintTekst(2, IntNaarTekst(Scherm.Jaartal - 2), 27, regel);
        PrintTekst(2, "Gem", 31, regel);
    }
    ZetStijl(10, false);
    regelF = static_cast<single>(regel);
    // The key figures in three groups.
    const bool hist1 = h && h->jnHistorie1(), hist2 = h && h->jnHistorie2();
    // Group A needs a dairy farm, group B gives either the dairy or the other rows, and group C
    // needs the cycle calculation. A dairy farm gets 4 + 4 + 6 = 14 rows with that calculation and
    // 8 without; another farm gets 4 + 4 = 8 with it.
    const auto getekend = [&](const TRantsoenKengetal& k) {
        if (k.Groep == 'A') return melkvee;
        if (k.Groep == 'B') return k.Soort == (melkvee ? 1 : 2);
        return kringloop && (k.Soort != 1 || melkvee);
    };
    // A label ends before the widest value of its own row and the rows next to it: shortened
    // against its own value alone, it would run into a wider one on the row below.
    std::vector<const TRantsoenKengetal*> rijen;
    // Runs parallel to rijen: item j is the first-column text of row j, without sign or percent
    // sign.
    std::vector<std::string> eerste;
    // The groups and the filter must be the same as in the printing loop below. Otherwise the
    // neighbours in rijen would not be the rows that stand next to each other on the page.
    for (char groep : {'A', 'B', 'C'})
        for (const TRantsoenKengetal& k : kRantsoenKengetallen)
            if (k.Groep == groep && getekend(k)) {
                rijen.push_back(&k);
                eerste.push_back(FormatFloat(k.Formaat, k.Waarde(in, u)));
            }
    // Finds the row by its address, so k has to be the table's own element and not a copy.
    const auto breedsteRond = [&](const TRantsoenKengetal& k) {
        const std::size_t i = static_cast<std::size_t>(std::find(rijen.begin(), rijen.end(), &k) - rijen.begin());
        std::string b;
        // The first and last rows have a neighbour on one side only, hence the two bounds. Length
        // is counted in characters with room for a percent sign: with 95, 9500 and 24 around a
        // row, 95% gives way to 9500%, and 24 is too short to replace it.
        for (std::size_t j = i == 0 ? 0 : i - 1; j <= i + 1 && j < rijen.size(); ++j)
            if (eerste[j].size() + 1 > b.size()) b = eerste[j] + "%";
        return b;
    };
    for (char groep : {'A', 'B', 'C'}) {
        for (const TRantsoenKengetal& k : kRantsoenKengetallen) {
            if (k.Groep != groep || !getekend(k)) continue;
            VerhoogRegel(regelF, 1);
            // In order: this year, one year back, two years back and the mean. A year without
            // history stays an empty text.
            std::string waarden[4];
            waarden[0] = FormatFloat(k.Formaat, k.Waarde(in, u));
            // The label runs from column 0 and must end before the value at column 19, whose width
            // is taken from the widest text nearby.
            PrintLabelVoor(k.Label, 0, 19, breedsteRond(k), regelF);
            // The flags guard these dereferences; without the matching year in the history, the
            // two pointers are not touched.
            if (hist1) waarden[1] = FormatFloat(k.Formaat, k.Waarde(*h->FRekenInvoer1, *h->FRekenUitvoer1));
            if (hist2) waarden[2] = FormatFloat(k.Formaat, k.Waarde(*h->FRekenInvoer2, *h->FRekenUitvoer2));
            // Averages the formatted texts, so this must come before the loop below adds signs and
            // percent signs to them. It is also worked out when only one column is printed.
            waarden[3] = GemiddeldeTekst(k.Formaat, waarden[0], waarden[1], waarden[2]);
            // Column c stands at 15 + 4c, which gives 19, 23, 27 and 31 and matches the year
            // headings.
            for (int c = 1; c <= kolommen; ++c) {
                std::string& t = waarden[c - 1];
                // An empty text is passed over, so a missing year does not show a lone percent
                // sign. The colour is read from the signed text before the percent sign is added.
                if (k.Teken && !t.empty()) {
                    TekenTekst(t, TekstNaarGetal(t));
                    Canvas.Font.Kleur = KleurTeken(t);
                    t += "%";
                }
                PrintTekst(2, t, 15 + 4 * c, regelF);
                // The font colour stays on the canvas until it is changed, so without this the
                // following cells and labels would take over the colour of a signed value.
                Canvas.Font.Kleur = clZwart;
            }
        }
        // This gap follows each of the three groups, also one that printed no rows, so the stock
        // table starts 0.75 row lower in any case.
        VerhoogRegel(regelF, 0.25F);
    }
    // The feed stocks at the start and the end of the year.
    VerhoogRegel(regelF, 0.5F);
    // Reports without the cycle calculation have fewer rows and get wider spacing here and before
    // the next two tables.
    if (!kringloop) VerhoogRegel(regelF, 0.5F);
    VerhoogRegel(regelF, 1);
    PrintBalk(1, subkleur, regelF);
    ZetStijl(10, true);
    PrintTekst(0, "Voervoorraden", 0, regelF);
    // The start group stands at 10, 13 and 16 and the end group at 20.5, 23.5 and 26.5. Within a
    // group the steps are the 3 and 6 that the lambda voorraad adds to its column.
    const std::pair<std::string_view, double> voorraadKoppen[] = {
        {"Begin", 10}, {"RE/kVEM", 13}, {"P/kVEM", 16}, {"Eind", 20.5}, {"RE/kVEM", 23.5}, {"P/kVEM", 26.5},
        {"Mutatie", 31}};
    for (const auto& [t, k] : voorraadKoppen) PrintTekst(2, t, k, regelF);
    VerhoogRegel(regelF, 1);
    ZetStijl(10, false);
    const std::pair<std::string_view, double> eenheden[] = {{"(kg)", 10},       {"(g/kvem)", 13},   {"(g/kvem)", 16},
                                                            {"(kg)", 20.5},     {"(g/kvem)", 23.5}, {"(g/kvem)", 26.5},
                                                            {"(kg)", 31}};
    for (const auto& [t, k] : eenheden) PrintTekst(2, t, k, regelF);
    // A stock's contents per 1000 feed units only when there is a stock.
    auto voorraad = [&](const RecVoorraadTotaal& v, double kolom) {
        // The quantity is printed even when it is 0, but the two contents then stay blank.
        PrintTekst(2, FormatFloat("0", v.Hoev), kolom, regelF);
        if (v.Hoev > 0) {
            const TVoorraadDichtheid d = VoorraadDichtheid(v);
            PrintTekst(2, FormatFloat("0", d.rePerKvem), kolom + 3, regelF);
            PrintTekst(2, FormatFloat("0.0", d.pPerKvem), kolom + 6, regelF);
        }
    };
    // The start quantity is the first value a label meets, so the longest of these texts sets the
    // room for all six labels. Shortening them to one common width keeps a label clear of a longer
    // number on a nearby row.
    std::string breedste;
    for (const TVoorraad& v : kVoorraden)
        if (std::string b = FormatFloat("0", (in.*v.Begin).Hoev); b.size() > breedste.size()) breedste = b;
    for (const TVoorraad& v : kVoorraden) {
        VerhoogRegel(regelF, 1);
        PrintLabelVoor(v.Label, 0, 10, breedste, regelF);
        const RecVoorraadTotaal &b = in.*v.Begin, &e = in.*v.Eind;
        voorraad(b, 10);
        voorraad(e, 20.5);
        // End minus start, subtracted in extended and narrowed once. A stock going from 120000 to
        // 95000 kg gives a change of -25000.
        std::string mutatie;
        TekenTekst(mutatie, static_cast<single>(extended{e.Hoev} - b.Hoev));
        PrintTekst(2, mutatie, 31, regelF);
    }
    // The other grazers' intake.
    VerhoogRegel(regelF, 1.75F);
    if (!kringloop) VerhoogRegel(regelF, 0.25F);
    PrintBalk(1, subkleur, regelF);
    ZetStijl(10, true);
    PrintTekst(0, "Voeding ov. graasvee", 0, regelF);
    // Two headings are wider or narrower than their figures and so do not share a column with
    // them: the heading for silage and hay stands at 14.7, its values at 14.2. The value columns
    // therefore have a list of their own below.
    const std::pair<std::string_view, double> ovgKoppen[] = {{"Vers gras", 10},    {"Graskuil,hooi", 14.7},
                                                             {"Snijmais", 18.4},    {"Ov.ruwvoer", 22.6},
                                                             {"Krachtvoer", 26.8},  {"Melkpoeder", 31}};
    for (const auto& [t, k] : ovgKoppen) PrintTekst(2, t, k, regelF);
    VerhoogRegel(regelF, 1);
    ZetStijl(10, false);
    PrintTekst(0, "Opname (kg ds)", 0, regelF);
    constexpr double kOvgKolommen[] = {10, 14.2, 18.4, 22.6, 26.8, 31};
    for (int i = 1; i <= 6; ++i) PrintTekst(2, u.VoedingOvg_OpnameHoev[i], kOvgKolommen[i - 1], regelF);
    // The head of the herd's ration table.
    VerhoogRegel(regelF, 1.75F);
    if (!kringloop) VerhoogRegel(regelF, 0.25F);
    PrintBalk(1, subkleur, regelF);
    ZetStijl(10, true);
    // A farm of neither type gets the band and the column headings without a title.
    if (melkvee) PrintTekst(0, "Voeding melkvee", 0, regelF);
    if (in.TypeZUZ == "JV") PrintTekst(0, "Voeding jongvee", 0, regelF);
    const std::pair<std::string_view, double> rantsoenKoppen[] = {
        {"Opname", 10}, {"Aandeel", 13}, {"DS", 15.5}, {"VEM2022", 18.5}, {"RE", 20.5},
        {"P", 22.6},    {"RE/kVEM", 25.8}, {"P/kVEM", 28.5}};
    for (const auto& [t, k] : rantsoenKoppen) PrintTekst(2, t, k, regelF);
    if (kringloop) PrintTekst(2, "CH4", 31, regelF);
    VerhoogRegel(regelF, 1);
    ZetStijl(10, false);
    const std::pair<std::string_view, double> rantsoenEenheden[] = {
        {"(kg ds)", 10},    {"(%)", 13},        {"(g/kg)", 15.5},   {"(/kg ds)", 18},
        {"(g/kg ds)", 20.5}, {"(g/kg ds)", 23}, {"(g/kvem)", 25.8}, {"(g/kvem)", 28.5}};
    for (const auto& [t, k] : rantsoenEenheden) PrintTekst(2, t, k, regelF);
    if (kringloop) PrintTekst(2, "(g/kg ds)", 31, regelF);
    // The herd's ration per feed group and in total.
    constexpr std::pair<std::string_view, int> kRantsoen[] = {
        {"Vers gras", 1},          {"Grasland oogstproducten", 2},    {"Snijmais oogstproducten", 3},
        {"Overige ruwvoeders", 4}, {"Vochtrijke bijproducten", 5},    {"Krachtvoeders, mineralen *", 6},
        {"Melkproducten **", 7},   {"Rantsoen", 0}};
    // The number is the item read from each of the output's ration fields. Item 0 holds the total
    // and is listed last, so the order on the page is not that of the index.
    for (const auto& [label, i] : kRantsoen) {
        VerhoogRegel(regelF, 1);
        if (i == 0) VerhoogRegel(regelF, 0.25F);
        PrintTekst(0, label, 0, regelF);
        // Pointers to whole fields, so one loop can take item i from each of them. The position
        // beside a field has to agree with its heading and unit above.
        const std::pair<const ars07*, double> cellen[] = {
            {&u.Voeding_OpnameHoev, 10}, {&u.Voeding_OpnamePerc, 13}, {&u.Voeding_Ds, 15.5},
            {&u.Voeding_Vem, 18},        {&u.Voeding_Re, 20.5},       {&u.Voeding_P, 23},
            {&u.Voeding_REperKVEM, 25.8}, {&u.Voeding_PperKVEM, 28.5}};
        for (const auto& [veld, k] : cellen) PrintTekst(2, (*veld)[i], k, regelF);
        // The methane column is left blank on the total row.
        if (kringloop && i != 0) PrintTekst(2, u.Voeding_CH4[i], 31, regelF);
    }
    // The contents of concentrates and milk products per kg of product.
    VerhoogRegel(regelF, 0.25F);
    ZetStijl(10, false);
    // The ration fields give contents per kg of dry matter; the footnotes give them per kg of
    // product, using the dry matter content of the same feed. At 880 g/kg, 1000 vem per kg of dry
    // matter comes to 880 vem per kg of product.
    auto gehalten = [&](int i) {
        const std::string& ds = u.Voeding_Ds[i];
        return ":  DS-gehalte = " + u.Voeding_Ds[i] + " g/kg  (VEM2022=" +
               FormatFloat("0", GehaltePerKgProduct(u.Voeding_Vem[i], ds)) + " vem, " + "RE=" +
               FormatFloat("0", GehaltePerKgProduct(u.Voeding_Re[i], ds)) + " g, " + "P=" +
               FormatFloat("0.00", GehaltePerKgProduct(u.Voeding_P[i], ds)) + " g)";
    };
    VerhoogRegel(regelF, 1);
    PrintTekst(0, "*  Krachtvoeders, gehalten per kg product", 0, regelF);
    // Items 6 and 7 are the rows marked * and ** in the table. The text starts at 11.5 on the row
    // of its label.
    PrintTekst(0, gehalten(6), 11.5, regelF);
    VerhoogRegel(regelF, 1);
    PrintTekst(0, "** Melkproducten, gehalten per kg product", 0, regelF);
    PrintTekst(0, gehalten(7), 11.5, regelF);
    // The feed additives; their reductions in the cycle report and for a prognosis.
    if (kring || monitor) {
        // The cycle report always shows the reductions. The navigator report shows them only if
        // the set chosen for this page is a prognosis, so its two ration pages can differ in
        // columns.
        const bool reductie = kring || in.IsJaarPrognose;
        VerhoogRegel(regelF, 1.75F);
        PrintBalk(1, subkleur, regelF);
        ZetStijl(10, true);
        PrintTekst(0, "Voeradditieven", 0, regelF);
        PrintTekst(2, "Verbruik", 13, regelF);
        PrintTekst(2, "Jaardosering", 19, regelF);
        if (reductie) {
            PrintTekst(2, "CH4-reductie", 25, regelF);
            PrintTekst(2, "CO2-reductie", 31, regelF);
        }
        VerhoogRegel(regelF, 1);
        ZetStijl(10, false);
        PrintTekst(2, "bedrijf", 13, regelF);
        PrintTekst(2, "melkkoeien", 19, regelF);
        if (reductie) {
            PrintTekst(2, "melkvee", 25, regelF);
            PrintTekst(2, "melkproductie", 31, regelF);
        }
        // Reads the items of t as use, dose, methane reduction and CO2 reduction. An empty dosis
        // leaves the dose out, which the total row needs because the two doses have different
        // units.
        auto additief = [&](std::string_view label, const ars4& t, std::string_view dosis) {
            VerhoogRegel(regelF, 1);
            PrintTekst(0, label, 0, regelF);
            PrintTekst(2, t[1] + " kg", 13, regelF);
            if (!dosis.empty()) PrintTekst(2, t[2] + std::string(dosis), 19, regelF);
            if (reductie) {
                PrintTekst(2, t[3] + " %", 25, regelF);
                PrintTekst(2, t[4] + " g/kg FPCM", 31, regelF);
            }
        };
        // The quantities in the input decide whether an additive is in use. One that is not still
        // gets its row with the name alone, so both names are always listed.
        const bool silvair = in.VerbruikSilvNO3_Kg > 0, bovaer = in.VerbruikBov3NOP_Kg > 0;
        if (silvair)
            additief("Silvair - NO3", u.Voeding_Sil, " g/kg ds");
        else {
            VerhoogRegel(regelF, 1);
            PrintTekst(0, "Silvair - NO3", 0, regelF);
        }
        if (bovaer)
            additief("Bovaer - 3NOP", u.Voeding_Bov, " mg/kg ds");
        else {
            VerhoogRegel(regelF, 1);
            PrintTekst(0, "Bovaer - 3NOP", 0, regelF);
        }
        // With one additive or none there is no total row.
        if (silvair && bovaer) additief("Additieven totaal", u.Voeding_Add, "");
    }
    PrintVoet(Pagina);
}

}  // namespace tolvane
