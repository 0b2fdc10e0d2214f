// The manure pages: the analysis of the manure flows with the policy balances and the manure
// processing, the organic manure input and the fertiliser and bedding input.

#include <array>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "report/report.h"
#include "report/result_pages.h"

namespace tolvane {

namespace {

// All three pages hand this to PrintBalkTekst for the title band on row 5; the title itself
// follows as a separate PrintTekst on the same row, so the band has to be painted first.
const std::string kLeegMest[] = {""};

// An excess above the legal norm, whole kilograms: light red, else money green.
constexpr TKleur kTeVeel = 0x7778FF, kBinnenNorm = 0xC0DCC0;
// Rounding comes before the comparison, so the colour follows whole kilograms: 0.4 rounds to 0 and
// stays green, 0.6 rounds to 1 and turns red. A negative value, meaning room left under the norm,
// is green as well.
TKleur KleurOverschot(single waarde) { return Round(waarde) > 0 ? kTeVeel : kBinnenNorm; }

// The value is narrowed to single on the way in. Where a page computes in extended it calls
// FormatFloat directly instead.
std::string Getal(std::string_view patroon, single waarde) { return FormatFloat(patroon, waarde); }

// The manure flows in tonnes, kg N and kg P2O5: in total, per hectare and per tonne; the heading
// rows leave the label out when they have none.
constexpr TRijKolom kStroomKopKolommen[] = {
    {0, 0, 0, 0, false, true}, {11.5, 2}, {14, 2}, {16.5, 2}, {20, 2}, {22.5, 2}, {25, 2}, {28.5, 2}, {31, 2}};
// Nine cells per row: the label, tonnes/N/P2O5 in total, the same three per hectare, then N and
// P2O5 per tonne. The coloured cells of the excess row are placed around the positions 14, 16.5,
// 22.5 and 25, so they must move along when these change.
constexpr TRijIndeling kStroomKop{kStroomKopKolommen, true};
// The effect of organic manure on nitrogen and phosphate.
constexpr TRijKolom kWerkingKolommen[] = {{0}, {14, 2}, {16.5, 2}};
// This layout and kStroomKop carry true as second member and serve a page that counts its rows in
// regelF; the two layouts below do without it and serve the fertiliser page, which counts in
// regel.
constexpr TRijIndeling kWerking{kWerkingKolommen, true};
// The fertiliser table: product, the three nitrogen forms and total, phosphate, potash and lime.
constexpr TRijKolom kKunstmestKolommen[] = {{0},     {10, 2}, {13, 2}, {16, 2}, {19, 2},
                                            {22, 2}, {25, 2}, {28, 2}, {31, 2}};
// The order of these nine cells is repeated by hand in the heading rows, in the totals and in the
// list of kinds for the application rows; a change of order has to be made in each of them.
constexpr TRijIndeling kKunstmest{kKunstmestKolommen};
// Other mineral flows: kilograms, kg N and kg P2O5 behind a long label.
constexpr TRijKolom kOverigKolommen[] = {{0}, {19, 2}, {22, 2}, {25, 2}};
constexpr TRijIndeling kOverig{kOverigKolommen};

}  // namespace

// --- manure-flow analysis ------------------------------------------------------------------------

void TRapportPagina::TekenMeststromen(bool vervolg) {
    const TMeststromen& m = Uitvoer.Meststromen;
    // Together with vervolg this divides the content. Without an extra edition the first page
    // holds the flows and the manure processing. With one, the first page holds the flows and the
    // policy balances, and the processing moves to the continuation page. The acid and lye block
    // does not depend on either flag.
    const bool extra = Scherm.IsVersieControle || Scherm.IsVersieIntern || Scherm.IsVersiePlus;
    // The header and the title band.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 5;
    PrintBalkTekst(titelkleur, kLeegMest, 5);
    ZetStijl(10, true);
    std::string titel(rapport::MeststromenTitel(Scherm));
    // Only a continuation page outside the control and internal editions gets the suffix; with
    // either of those flags set the title stays the same on both pages, even if the plus flag is
    // set too.
    if (vervolg && !(Scherm.IsVersieControle || Scherm.IsVersieIntern)) titel += " (vervolg)";
    PrintTekst(0, titel, 0, 5);
    // From here on the rows are counted in regelF, which allows the steps of half a row used
    // below.
    regelF = 7;
    // The farm area is fetched once and passed to the row printers as the divisor for the per
    // hectare columns.
    const single opp = Invoer.OppBedrijf();

    // The header of a balance block: nitrogen and phosphate in kg and per ha.
    auto normKop = [&](std::string_view label) {
        // Leaves the style at size 9, not bold, which the balance rows after it rely on. The empty
        // cells keep the tonnes and per tonne columns blank, so that nitrogen and phosphate stand
        // in the same columns as in the flow table.
        ZetStijl(9, true);
        PrintRij(kStroomKop, {label, "", "Stikstof", "Fosfaat", "", "Stikstof", "Fosfaat", "", ""});
        ZetStijl(9, false);
        PrintRij(kStroomKop, {"", "", "(kg)", "(kg)", "", "(kg/ha)", "(kg/ha)", "", ""});
    };
    // In these arrays index 1 is nitrogen and index 2 is phosphate; callers pass them in that
    // order and the farm area is filled in here.
    auto paar = [&](std::string_view label, single n, single p) { PrintRegelVerhouding2(label, n, p, opp); };
    // The excess row with its cells coloured by the whole kilograms above the norm.
    auto overschot = [&](std::string_view label, const arr2& w) {
        // Each nutrient has one colour for two cells, its kg and its kg/ha, judged by the
        // kilograms alone. A small excess per hectare that would print as 0 is therefore still red
        // when the total is 1 kg or more.
        const TKleur n = KleurOverschot(w[1]), p = KleurOverschot(w[2]);
        // The bands go first: the text must land on top of them, and printing the row moves regelF
        // on, after which they would colour the next row.
        PrintBalkKolom(n, regelF, 12.2f, 14.2f);
        PrintBalkKolom(n, regelF, 20.7f, 22.7f);
        PrintBalkKolom(p, regelF, 14.7f, 16.7f);
        PrintBalkKolom(p, regelF, 23.2f, 25.2f);
        paar(label, w[1], w[2]);
    };

    if (!vervolg) {
        // The flow of organic manure.
        PrintBalk(1, subkleur, regelF);
        ZetStijl(10, true);
        PrintTekst(0, "Meststroom organische mest", 0, regelF);
        ZetStijl(9, true);
        // Shares its row with the block title just printed: the label cell is empty and this
        // layout leaves an empty label out, so the title is kept. PrintRij moves to the next row
        // only after printing.
        PrintRij(kStroomKop, {"", "Mest", "Stikstof", "Fosfaat", "Mest", "Stikstof", "Fosfaat", "Stikstof", "Fosfaat"});
        ZetStijl(9, false);
        PrintRij(kStroomKop, {"", "(ton)", "(kg)", "(kg)", "(ton/ha)", "(kg/ha)", "(kg/ha)", "(kg/ton)", "(kg/ton)"});
        ZetStijl(10, false);
        // The rows read as a balance from begin stock to end stock, but nothing is added up here.
        // The signs are part of the labels, and each row, the closing stock included, shows its
        // own stored figures. The pointers refer to the calculation output, so no arrays are
        // copied.
        const std::pair<std::string_view, const arr02*> stromen[] = {
            {"Beginvoorraad mest", &m.OmBeginVrd},
            {"+ Netto excretie veestapel (VUM)", &m.OmExcretie},
            {"+ Strooisel, voerresten, spoelwater", &m.OmStroVorest},
            {"+ Mestaanvoer", &m.OmAanvoer},
            {"-  Mestafvoer", &m.OmAfvoer},
            {"-  Mest geproduceerd in wei", &m.OmWeidemest},
            {"-  Toediening gewassen (sluitpost)", &m.OmToediening},
            {"= Eindvoorraad mest", &m.OmEindVrd},
        };
        // Index 0 holds the tonnes, 1 the nitrogen and 2 the phosphate; the hectare and tonne
        // ratios follow from these three and the area.
        for (const auto& [label, w] : stromen) PrintRegelVerhouding3(label, (*w)[0], (*w)[1], (*w)[2], opp);

        if (extra) {
            // The manure-policy balances against the use norms.
            VerhoogRegel(regelF, 1);
            // First policy balance: excretion, stock change and net supply lead to the manure
            // placed, and the room for animal manure is set against that. As in the flow table,
            // the result rows come from stored fields, so a change in one term does not carry
            // through here.
            normKop("Gebruiksnormen dierlijke mest");
            paar("Netto excretie veestapel (ZUZ)", m.DrmExcretie[1], m.DrmExcretie[2]);
            paar("+ Beginvoorraad mest - eindvoorraad mest", m.DrmVrdMut[1], m.DrmVrdMut[2]);
            paar("+ Mestaanvoer - mestafvoer", m.DrmAanAfv[1], m.DrmAanAfv[2]);
            paar("= Mest geplaatst (mestbeleid)", m.DrmPlaats[1], m.DrmPlaats[2]);
            paar("-  Plaatsingsruimte dierlijke mest", m.DrmRuimte[1], m.DrmRuimte[2]);
            overschot("= Geplaatst boven wettelijke norm", m.DrmBoven);

            // The two rows of space set off a second heading band; the step after the heading
            // leaves one blank row before the table of working percentages.
            VerhoogRegel(regelF, 2);
            PrintBalk(1, subkleur, regelF);
            ZetStijl(9, true);
            PrintTekst(0, "Gebruik meststoffen", 0, regelF);
            PrintTekst(2, "Meststoffen totaal", 16.5, regelF);
            VerhoogRegel(regelF, 2);
            PrintRij(kWerking, {"Werking organische mest", "Stikstof", "Fosfaat"});
            ZetStijl(9, false);
            // The stored values are already percentages: they are rounded to whole numbers and get
            // a percent sign, without a factor 100.
            const std::pair<std::string_view, const arr2*> werking[] = {
                {"Graasdieren mest, op bedrijf geproduceerd", &m.WkcEigen},
                {"Graasdieren mest, aangevoerd", &m.WkcGraasAan},
                {"Overige dierlijke mest", &m.WkcOverig},
                {"Compost, champost", &m.WkcCompost},
            };
            for (const auto& [label, w] : werking)
                PrintRij(kWerking, {label, Getal("0", (*w)[1]) + " %", Getal("0", (*w)[2]) + " %"});

            VerhoogRegel(regelF, 1);
            // Second policy balance, for all fertilisers: working organic manure plus fertiliser
            // use against the total room, closed by a coloured excess row like the first.
            normKop("Gebruiksnormen meststoffen");
            paar("Werkzame organische mest (geplaatst)", m.MstWerkz[1], m.MstWerkz[2]);
            paar("+ Kunstmest verbruik", m.MstKume[1], m.MstKume[2]);
            paar("-  Gebruiksruimte meststoffen", m.MstRuim[1], m.MstRuim[2]);
            overschot("= Verbruik boven wettelijke norm", m.MstOver);
        } else {
            // Half a row of space before the processing blocks, which in this case follow on the
            // same page.
            VerhoogRegel(regelF, 0.5f);
        }
    }

    // Manure processing: on the only page, or on the second page of an extra edition.
    if (extra == vervolg) {
        // Brings the font back to 10 after the size 9 rows of the flow table.
        ZetFont(10);
        // A block under a band of its header rows: title and first header on the same row.
        auto blok = [&](std::string_view naam, std::initializer_list<double> kolommen,
                        std::initializer_list<std::initializer_list<std::string_view>> koppen) {
            // The number of heading rows sets the height of the band. Each heading row may hold no
            // more texts than there are positions in kolommen, since k moves along without a
            // bounds check; an empty text keeps a column in step where there is nothing to print.
            PrintBalk(1, subkleur, regelF);
            PrintBalk(static_cast<int>(koppen.size()), subkleur, regelF);
            ZetStijl(10, true);
            PrintTekst(0, naam, 0, regelF);
            bool eerste = true;
            for (const auto& kop : koppen) {
                // The step comes before each heading row except the first, so regelF ends on the
                // last heading row and not below it. The row printer below counts on that by
                // stepping before it prints.
                if (!eerste) VerhoogRegel(regelF, 1);
                eerste = false;
                auto k = kolommen.begin();
                for (std::string_view t : kop) PrintTekst(2, t, *k++, regelF);
            }
            ZetStijl(10, false);
        };
        // The rows of a processing table: the columns given of each row, right-aligned.
        auto rijen = [&](std::initializer_list<std::string_view> labels, const auto& tabel,
                         std::initializer_list<std::pair<int, double>> cellen) {
            // The tables are read from row 1, and the labels decide which rows are read: the third
            // label prints tabel[3]. Labels must therefore stand in the order of the table rows,
            // and their number may not exceed the rows the table has.
            int i = 1;
            for (std::string_view label : labels) {
                VerhoogRegel(regelF, 1);
                PrintTekst(0, label, 0, regelF);
                // Each pair is a table column and the position where its figure is printed; the
                // positions must match those given to blok for the same table.
                for (const auto& [kolom, x] : cellen) PrintTekst(2, tabel[i][kolom], x, regelF);
                ++i;
            }
        };
        blok("Mest vergisten", {11, 15, 19, 27, 31},
             {{"Bewerkt", "Bewerkt", "Toegevoegd", "Productie", "Verlies"},
              {"drijfmest", "drijfmest", "co-substraat", "digestaat", "emissie"},
              {"graasdieren", "staldieren", "extern", "vergister", ""}});
        // Column 4 is left out, so position 23 stays blank under this heading. The nitrogen in the
        // digestate, for example, is row 2 of column 5, printed at 27.
        rijen({"Hoeveelheid mest (ton)", "Hoeveelheid N (kg)", "N-gehalte (kg/ton)", "P2O5-gehalte (kg/ton)",
               "TAN-aandeel (%)"},
              Uitvoer.Mestvergisten, {{1, 11}, {2, 15}, {3, 19}, {5, 27}, {6, 31}});

        VerhoogRegel(regelF, 1.5f);
        blok("Mest scheiden (mech)", {11, 15, 19, 23, 27, 31},
             {{"Bewerkt", "Bewerkt", "Bewerkt", "Productie", "Productie", "Verlies"},
              {"drijfmest", "drijfmest", "digestaat", "dunne", "dikke", "emissie"},
              {"graasdieren", "staldieren", "vergister", "fracties", "fracties", ""}});
        rijen({"Hoeveelheid mest (ton)", "Hoeveelheid N (kg)", "DS-gehalte (kg/ton)", "N-gehalte (kg/ton)",
               "P2O5-gehalte (kg/ton)", "TAN-aandeel (%)"},
              Uitvoer.Mestscheiden, {{1, 11}, {2, 15}, {3, 19}, {4, 23}, {5, 27}, {6, 31}});

        VerhoogRegel(regelF, 1.5f);
        blok("Mest strippen", {11, 15, 19, 23, 27, 31},
             {{"Drijfmest", "Dunne", "Digestaat", "Vloeistof", "Productie", "Verlies"},
              {"graasdieren", "fracties", "vergister", "aangezuurd", "stripwater", "emissie"}});
        // All six columns are used, with seven rows; the last two give the nitrogen content and
        // TAN share after stripping.
        rijen({"Hoeveelheid mest (ton)", "Gehalte N (kg/ton)", "Aandeel TAN (%)", "Hoeveelheid TAN (kg)",
               "Strippen mest (kg N)", "Na: gehalte N (kg/ton)", "Na: aandeel TAN (%)"},
              Uitvoer.Meststrippen, {{1, 11}, {2, 15}, {3, 19}, {4, 23}, {5, 27}, {6, 31}});

        VerhoogRegel(regelF, 1.5f);
        blok("Luchtwasser", {11, 15, 23, 27},
             {{"Ammoniak", "Ammoniak", "Vloeistof", "Productie"},
              {"graasdieren", "staldieren", "aangezuurd", "spuiwater"}});
        // Columns 3 and 6 are left out, in line with the four headings at 11, 15, 23 and 27; the
        // positions are those of the blocks above, so the figures line up down the page.
        rijen({"Hoeveelheid mest (ton)", "Hoeveelheid TAN (kg)", "N-gehalte (kg/ton)"}, Uitvoer.Luchtwassen,
              {{1, 11}, {2, 15}, {4, 23}, {5, 27}});
    }

    // Acid and lye, on every page of the section.
    ZetFont(10);
    // Placed relative to regelF, so the block closes up behind whatever was printed before it,
    // whichever blocks that were.
    VerhoogRegel(regelF, 1.5f);
    PrintBalk(1, subkleur, regelF);
    ZetStijl(10, true);
    PrintTekst(0, "Zuur en loog (stripper/wasser)", 0, regelF);
    PrintTekst(2, "Zwavelzuur", 15, regelF);
    PrintTekst(2, "Salpeterzuur", 23, regelF);
    PrintTekst(2, "Natronloog", 31, regelF);
    VerhoogRegel(regelF, 1);
    ZetStijl(10, false);
    PrintTekst(0, "Totaal verbruik (kg zuiver)", 0, regelF);
    // These three totals are passed on as they are, without a number pattern given here.
    PrintTekst(2, Uitvoer.HH_Zwavelzuur, 15, regelF);
    PrintTekst(2, Uitvoer.HH_Salpeterzuur, 23, regelF);
    PrintTekst(2, Uitvoer.HH_Natronloog, 31, regelF);
    PrintVoet(Pagina);
}

// --- organic manure input ------------------------------------------------------------------------

void TRapportPagina::TekenOrgMest() {
    const TSchermInvoer& s = Scherm;
    const TRekenInvoer& ri = Invoer;
    // The header and the title band.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 5;
    PrintBalkTekst(titelkleur, kLeegMest, 5);
    ZetStijl(10, true);
    PrintTekst(0, "MEST - INVOER Organische mest en kunstmestvervangers", 0, 5);
    regel = 7;
    // Both counters start at 7, but the drawing below places its bands and texts by regelF; regel
    // is brought in line just before the footer.
    regelF = 7;

    // One kind of manure or manure product: its stocks, flows and applications per land use.
    struct TSoort {
        // The stocks and flows are pointers into the screen input and are not owned; the
        // applications per hectare are copies from the calculation input. The kinds below are
        // filled by position, so the order of these members is fixed: two members of the same type
        // swapped would still compile and print under the wrong label.
        const RecMestVrd *Begin, *Eind;
        const RecMestA *Aan, *Afv;
        single MaisHa, AkkerHa, NatuurHa, GrasprHa;
    };
    // The twelve stock and flow rows and the four application rows of up to six kinds; a kind
    // that is absent (nullptr) leaves its column empty.
    auto tabel = [&](const std::array<const TSoort*, 6>& k, const std::array<bool, 6>* merken) {
        // One row for all kinds: waarde picks the figure from a kind and is called only for kinds
        // that are present, so a nullptr is never followed and its text stays empty. With marks
        // the row goes through PrintRegelMarkering, without them through the plain layout.
        auto rij = [&](std::string_view label, std::string_view patroon, auto waarde) {
            std::array<std::string, 6> t;
            for (std::size_t i = 0; i < 6; ++i)
                if (k[i]) t[i] = Getal(patroon, waarde(*k[i]));
            if (merken) {
                PrintRegelMarkering(label, *merken, {t[0], t[1], t[2], t[3], t[4], t[5]});
                return;
            }
            PrintRij(rij::kZesSoorten, {label, t[0], t[1], t[2], t[3], t[4], t[5]});
        };
        rij("Beginvoorraad: hoeveelheid (ton)", "0", [](const TSoort& x) { return x.Begin->ton; });
        // The row function captured merken by reference, so clearing it here switches all later
        // rows to the plain layout. It is a by-value parameter of tabel, so the caller's array and
        // the next table are not affected.
        merken = nullptr;  // only the begin stock is marked
        rij("Beginvoorraad: gehalte N (kg/ton)", "0.00", [](const TSoort& x) { return x.Begin->ghN; });
        rij("Beginvoorraad: gehalte P2O5 (kg/ton)", "0.00", [](const TSoort& x) { return x.Begin->ghP2O5; });
        rij("Eindvoorraad: hoeveelheid (ton)", "0", [](const TSoort& x) { return x.Eind->ton; });
        rij("Eindvoorraad: gehalte N (kg/ton)", "0.00", [](const TSoort& x) { return x.Eind->ghN; });
        rij("Eindvoorraad: gehalte P2O5 (kg/ton)", "0.00", [](const TSoort& x) { return x.Eind->ghP2O5; });
        VerhoogRegel(regelF, 0.5f);
        // The flows show kilograms of N and P2O5, where the stock rows above show contents per
        // tonne; the two cannot be added up as they stand.
        rij("Aanvoer mest: hoeveelheid (ton)", "0", [](const TSoort& x) { return x.Aan->Ton; });
        rij("Aanvoer mest: hoeveelheid N (kg)", "0", [](const TSoort& x) { return x.Aan->kgN; });
        rij("Aanvoer mest: hoeveelheid P2O5 (kg)", "0", [](const TSoort& x) { return x.Aan->kgP2O5; });
        rij("Afvoer mest: hoeveelheid (ton)", "0", [](const TSoort& x) { return x.Afv->Ton; });
        rij("Afvoer mest: hoeveelheid N (kg)", "0", [](const TSoort& x) { return x.Afv->kgN; });
        rij("Afvoer mest: hoeveelheid P2O5 (kg)", "0", [](const TSoort& x) { return x.Afv->kgP2O5; });
        VerhoogRegel(regelF, 0.5f);
        rij("Toediening: snijmaisland (ton/ha)", "0.0", [](const TSoort& x) { return x.MaisHa; });
        rij("Toediening: akkerbouwland (ton/ha)", "0.0", [](const TSoort& x) { return x.AkkerHa; });
        rij("Toediening: natuurgrasland (ton/ha)", "0.0", [](const TSoort& x) { return x.NatuurHa; });
        rij("Toediening: prod.grasland (ton/ha)", "0.0", [](const TSoort& x) { return x.GrasprHa; });
    };
    // A two-row band with the column captions of a table.
    auto kop = [&](const std::array<std::string_view, 6>& boven, const std::array<std::string_view, 6>& onder) {
        // Six positions, 3.5 apart, shared by both caption rows.
        static constexpr double kKol[] = {13.5, 17, 20.5, 24, 27.5, 31};
        PrintBalk(2, subkleur, regelF);
        ZetStijl(9, true);
        for (std::size_t i = 0; i < 6; ++i) PrintTekst(2, boven[i], kKol[i], regelF);
        // The band is two rows high and regelF is left on the second one, with the style bold at
        // size 9. Each caller must step on and reset the style before printing its table.
        VerhoogRegel(regelF, 1);
        for (std::size_t i = 0; i < 6; ++i) PrintTekst(2, onder[i], kKol[i], regelF);
    };

    // The six kinds of manure.
    const TSoort dmGraas{&s.DmGraasVrd_Begin, &s.DmGraasVrd_Eind, &s.DmGraasAan, &s.DmGraasAfv,
                         ri.DmGraasMaisHa, ri.DmGraasAkkerHa, ri.DmGraasNatuurHa, ri.DmGraasGrasprHa};
    const TSoort vmGraas{&s.VmGraasVrd_Begin, &s.VmGraasVrd_Eind, &s.VmGraasAan, &s.VmGraasAfv,
                         ri.VmGraasMaisHa, ri.VmGraasAkkerHa, ri.VmGraasNatuurHa, ri.VmGraasGrasprHa};
    const TSoort dmStal{&s.DmStalVrd_Begin, &s.DmStalVrd_Eind, &s.DmStalAan, &s.DmStalAfv,
                        ri.DmStalMaisHa, ri.DmStalAkkerHa, ri.DmStalNatuurHa, ri.DmStalGrasprHa};
    const TSoort vmStal{&s.VmStalVrd_Begin, &s.VmStalVrd_Eind, &s.VmStalAan, &s.VmStalAfv,
                        ri.VmStalMaisHa, ri.VmStalAkkerHa, ri.VmStalNatuurHa, ri.VmStalGrasprHa};
    const TSoort fracDun{&s.FracDunVrd_Begin, &s.FracDunVrd_Eind, &s.FracDunAan, &s.FracDunAfv,
                         ri.FracDunMaisHa, ri.FracDunAkkerHa, ri.FracDunNatuurHa, ri.FracDunGrasprHa};
    const TSoort fracDik{&s.FracDikVrd_Begin, &s.FracDikVrd_Eind, &s.FracDikAan, &s.FracDikAfv,
                         ri.FracDikMaisHa, ri.FracDikAkkerHa, ri.FracDikNatuurHa, ri.FracDikGrasprHa};
    const TRekenUitvoer& u = Uitvoer;
    // The flags stand in the order of the kinds passed to tabel below and of the captions; the
    // marks are matched by position alone.
    const std::array<bool, 6> aangepast = {u.VrdDmGraasAangepast, u.VrdVmGraasAangepast, u.VrdDmStalAangepast,
                                           u.VrdVmStalAangepast,  u.VrdFracDunAangepast, u.VrdFracDikAangepast};
    kop({"Graasdier", "Graasdier", "Staldier", "Staldier", "Gescheiden", "Gescheiden"},
        {"drijfmest", "vaste mest", "drijfmest", "vaste mest", "fractie dun", "fractie dik"});
    // One note is enough however many stocks were adjusted, hence the break. It lands on the
    // second caption row, left of the first column, because kop has not stepped past it.
    for (bool a : aangepast)
        if (a) {
            PrintTekst(0, "A=Aangepast", 0, regelF);
            break;
        }
    VerhoogRegel(regelF, 1);
    ZetStijl(10, false);
    // The order here decides the column of each kind and must agree with the captions printed
    // above.
    tabel({&dmGraas, &vmGraas, &dmStal, &vmStal, &fracDun, &fracDik}, &aangepast);

    // The five manure products.
    const TSoort renuWat{&s.RenuWatVrd_Begin, &s.RenuWatVrd_Eind, &s.RenuWatAan, &s.RenuWatAfv,
                         ri.RenuWatMaisHa, ri.RenuWatAkkerHa, ri.RenuWatNatuurHa, ri.RenuWatGrasprHa};
    const TSoort minConc{&s.MinConcVrd_Begin, &s.MinConcVrd_Eind, &s.MinConcAan, &s.MinConcAfv,
                         ri.MinConcMaisHa, ri.MinConcAkkerHa, ri.MinConcNatuurHa, ri.MinConcGrasprHa};
    const TSoort digest{&s.DigestVrd_Begin, &s.DigestVrd_Eind, &s.DigestAan, &s.DigestAfv,
                        ri.DigestMaisHa, ri.DigestAkkerHa, ri.DigestNatuurHa, ri.DigestGrasprHa};
    const TSoort compost{&s.CompostVrd_Begin, &s.CompostVrd_Eind, &s.CompostAan, &s.CompostAfv,
                         ri.CompostMaisHa, ri.CompostAkkerHa, ri.CompostNatuurHa, ri.CompostGrasprHa};
    const TSoort overig{&s.OverigVrd_Begin, &s.OverigVrd_Eind, &s.OverigAan, &s.OverigAfv,
                        ri.OverigMaisHa, ri.OverigAkkerHa, ri.OverigNatuurHa, ri.OverigGrasprHa};
    VerhoogRegel(regelF, 0.5f);
    kop({"Spuiwater,", "Mineralen", "Digestaat", "Compost,", "Org.mest", ""},
        {"stripwater", "concentraat", "vergister", "champost", "overig", ""});
    VerhoogRegel(regelF, 1);
    ZetStijl(10, false);
    // The sixth place is nullptr and has empty captions, so five products fit the six-column table
    // with the last column blank. Products carry no adjustment marks.
    tabel({&renuWat, &minConc, &digest, &compost, &overig, nullptr}, nullptr);

    // Application methods: a / b / c / d of the shares.
    auto vier = [](single a, single b, single c, single d) {
        // Each share is rounded by itself, so the four need not add up to 100: 33.3, 33.3, 33.4
        // and 0 print as 33 / 33 / 33 / 0.
        return Getal("0", a) + " / " + Getal("0", b) + " / " + Getal("0", c) + " / " + Getal("0", d);
    };
    // Six stored methods are folded into the four of the label by adding 5 to 2 and 6 to 3. Shares
    // of 10, 20, 30, 5, 15 and 20 print as 10 / 35 / 50 / 5.
    auto gras = [&](const arr6& w) { return vier(w[1], w[2] + w[5], w[3] + w[6], w[4]); };
    // For arable land five methods become four by adding 4 to 3: 40, 10, 25, 15 and 10 print as 40
    // / 10 / 40 / 10.
    auto bouw = [&](const arr5& w) { return vier(w[1], w[2], w[3] + w[4], w[5]); };
    VerhoogRegel(regelF, 0.5f);
    PrintBalk(1, subkleur, regelF);
    ZetStijl(10, true);
    PrintTekst(0, "Toedieningsmethoden org. mest", 0, regelF);
    PrintTekst(2, "Dunne mestsoorten", 20.5, regelF);
    PrintTekst(2, "Mineralenconcentraat", 27.5, regelF);
    VerhoogRegel(regelF, 1);
    // The long label is set in size 9 and the figures go back to size 10; the arable row below
    // does the same.
    ZetStijl(9, false);
    PrintTekst(0, "Gras : zodebem / sleepv / sleufk / bovengr (%)", 0, regelF);
    ZetStijl(10, false);
    PrintTekst(2, gras(s.PcMethodeDmGras), 20.5, regelF);
    PrintTekst(2, gras(s.PcMethodeMcGras), 27.5, regelF);
    VerhoogRegel(regelF, 1);
    ZetStijl(9, false);
    PrintTekst(0, "Bouw: onderw / sleepv / inject / bovengr (%)", 0, regelF);
    ZetStijl(10, false);
    PrintTekst(2, bouw(s.PcMethodeDmBouw), 20.5, regelF);
    PrintTekst(2, bouw(s.PcMethodeMcBouw), 27.5, regelF);

    // The slurry additive.
    VerhoogRegel(regelF, 1.5f);
    PrintBalk(1, subkleur, regelF);
    ZetStijl(10, true);
    PrintTekst(0, "Vizura (drijfmest, digestaat)", 0, regelF);
    PrintTekst(2, "Verbruik", 17, regelF);
    PrintTekst(2, "Oppervlakte", 24, regelF);
    PrintTekst(2, "CO2", 31, regelF);
    VerhoogRegel(regelF, 1);
    ZetStijl(10, false);
    PrintTekst(2, "totaal", 17, regelF);
    PrintTekst(2, "totaal", 24, regelF);
    PrintTekst(2, "reductie", 31, regelF);
    VerhoogRegel(regelF, 1);
    PrintTekst(0, "Toediening bij bemesting", 0, regelF);
    // Without any use the headings and the row label still appear, with the three figures left
    // blank.
    if (ri.VizuraVerbruik_ltr() > 0) {
        PrintTekst(2, Getal("0.0", ri.VizuraVerbruik_ltr()) + " ltr", 17, regelF);
        // The cast on the first term makes the whole sum run in extended, and the result goes
        // straight to FormatFloat because Getal would narrow it to single again.
        const extended opp = static_cast<extended>(ri.VizuraVerbruikG_opp()) + ri.VizuraVerbruikM_opp() +
                             ri.VizuraVerbruikA_opp();
        PrintTekst(2, FormatFloat("0.0", opp) + " ha", 24, regelF);
        // The sign is turned for print, as the column shows a reduction: a stored -12 appears as
        // 12 g/kg FPCM.
        PrintTekst(2, Getal("0", -u.Broeikasgassen.CO2_Veld_N2O_Rd) + " g/kg FPCM", 31, regelF);
    }
    // Back to whole rows for the footer.
    regel = static_cast<std::int32_t>(Round(regelF));
    PrintVoet(Pagina);
}

// --- fertiliser and bedding input ----------------------------------------------------------------

void TRapportPagina::TekenKunstmest() {
    const TRekenInvoer_Km& km = Invoer.Km;
    // The header and the title band.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 5;
    PrintBalkTekst(titelkleur, kLeegMest, 5);
    ZetStijl(10, true);
    PrintTekst(0, "MEST - INVOER Kunstmest en strooisel", 0, 5);
    // The head of the fertiliser table.
    regel += 2;
    PrintBalk(1, subkleur, static_cast<single>(regel));
    ZetStijl(10, true);
    PrintRij(kKunstmest,
             {"Kunstmest", "Product", "Stikstof", "Stikstof", "Stikstof", "Fosfaat", "Kali", "Kalk", "Kalk"});
    // The second heading row has its own band, painted after the first PrintRij has moved regel on
    // and before its own text.
    PrintBalk(1, subkleur, static_cast<single>(regel));
    ZetStijl(10, true);
    PrintRij(kKunstmest, {"", "Totaal", "NH4", "NO3", "Ureum", "P2O5", "K2O", "CaCO3", "MgCO3"});
    ZetStijl(10, false);
    // Every total without its total nitrogen.
    auto totaal = [&](std::string_view label, const RecKmTotaal& t) {
        // The cells follow the heading: product, ammonium, nitrate, urea, phosphate, potash and
        // the two kinds of lime.
        PrintRij(kKunstmest,
                 {label, Getal("0", t.kgProd), Getal("0", t.kgNamm), Getal("0", t.kgNnit), Getal("0", t.kgNure),
                  Getal("0", t.kgFosf), Getal("0", t.kgKali), Getal("0", t.kgLime), Getal("0", t.kgDolo)});
    };
    totaal("Aanvoer (kg)", km.Aanvoer());
    totaal("Afvoer (kg)", km.Afvoer());
    totaal("Voorraad begin (kg)", km.VrdBegin());
    totaal("Voorraad eind (kg)", km.VrdEind());
    totaal("Verbruik totaal (kg)", km.Verbruik());
    // The shares of the nitrogen forms in use, and the liquid share of each.
    ++regel;
    // Kept for the whole method: it gives the nitrogen shares here and decides further down
    // whether the urea block is printed.
    const RecKmTotaal& v = km.Verbruik();
    // Adds the sign but does not multiply, so callers pass a percentage. It takes extended to keep
    // the result of the divisions from being narrowed.
    auto pct = [](extended waarde) { return FormatFloat("0", waarde) + "%"; };
    // Fractions of the total nitrogen, hence the factor 100: 30 kg of ammonium in 120 kg gives
    // 25%. The division goes through VeiligDelen because a farm may use no nitrogen at all.
    PrintRij(kKunstmest,
             {"Verdeling stikstofsoorten (%)", "", pct(100 * VeiligDelen(v.kgNamm, v.kgStik)),
              pct(100 * VeiligDelen(v.kgNnit, v.kgStik)), pct(100 * VeiligDelen(v.kgNure, v.kgStik)), "", "", "", ""});
    // These values are printed without a factor 100, unlike the shares in the row above.
    PrintRij(kKunstmest, {"Aandeel vloeibare stikstof (%)", "", pct(km.NammPcVlb()), pct(km.NnitPcVlb()),
                          pct(km.NurePcVlb()), "", "", "", ""});
    // Application per hectare of each land use.
    ++regel;
    PrintTekst(0, "Toediening aan gewassen (kg/ha)", 0, regel);
    ++regel;
    auto toediening = [&](std::string_view label, TgrondCat grond, single opp) {
        // The eight kinds are listed in the column order of the heading, and the loop fills one
        // cell for each. Kilograms are divided by the area of the land use, so 1200 kg on 40 ha
        // prints as 30; a land use may have no area, hence VeiligDelen.
        std::array<std::string, 8> t;
        const TkmSoort soorten[] = {km_hoev, km_namm, km_nnit, km_nure, km_fosf, km_kali, km_lime, km_dolo};
        for (std::size_t i = 0; i < 8; ++i)
            t[i] = FormatFloat("0", VeiligDelen(km.Toediening(grond, 0, soorten[i]), opp));
        PrintRij(kKunstmest, {label, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]});
    };
    // Category and area are passed separately and must belong together, otherwise the kilograms of
    // one land use are divided by the hectares of another.
    toediening("- natuurgrasland", grond_gn, Invoer.OppNatuur());
    toediening("- productiegrasland", grond_gp, Invoer.OppGraspr());
    toediening("- snijmaisland", grond_tm, Invoer.OppMais());
    toediening("- akkerbouwland", grond_ta, Invoer.OppAkker());
    // The urea application methods, only when urea was used.
    if (v.kgNure > 0) {
        ++regel;
        PrintBalk(1, subkleur, static_cast<single>(regel));
        ZetStijl(10, true);
        PrintTekst(0, "Toedieningsmethode ureum, verdeling", 0, regel);
        PrintTekst(2, "Gekorrelde vorm", 19, regel);
        PrintTekst(2, "Vloeibare vorm", 25, regel);
        ZetStijl(10, false);
        // Both arrays are read from index 1: granular urea has two methods and liquid urea three.
        const arr2& kor = Scherm.PcMethodeUreKor;
        const arr3& vlb = Scherm.PcMethodeUreVlb;
        ++regel;
        PrintTekst(0, "Oppervlakkig zonder ureaseremmer of zuur (%)", 0, regel);
        PrintTekst(2, pct(kor[1]), 19, regel);
        PrintTekst(2, pct(vlb[1]), 25, regel);
        ++regel;
        PrintTekst(0, "Oppervlakkig met ureaseremmer of zuur (%)", 0, regel);
        PrintTekst(2, pct(kor[2]), 19, regel);
        PrintTekst(2, pct(vlb[2]), 25, regel);
        ++regel;
        PrintTekst(0, "Injecteren van de ureumkunstmest (%)", 0, regel);
        // Only the liquid column is filled, since the granular form has no third share.
        PrintTekst(2, pct(vlb[3]), 25, regel);
        ++regel;
    }
    // Other mineral flows.
    regel += 2;
    PrintBalk(1, subkleur, static_cast<single>(regel));
    ZetStijl(10, true);
    PrintTekst(0, "Mineralenstroom overig", 0, regel);
    PrintTekst(2, "Product", 19, regel);
    PrintTekst(2, "Stikstof", 22, regel);
    PrintTekst(2, "Fosfor", 25, regel);
    ++regel;
    ZetStijl(10, false);
    // The last column takes kgP under the heading for phosphorus, whereas the fertiliser table
    // above shows phosphate.
    auto stroom = [&](std::string_view label, const RecStrTotaal& t) {
        PrintRij(kOverig, {label, Getal("0", t.kg), Getal("0", t.kgN), Getal("0", t.kgP)});
    };
    // Five separate totals, printed as stored; no balance is drawn up between the stocks, supply
    // and removal.
    stroom("Interne levering akkerbouw (kg)", Invoer.StrAkkerbouw);
    stroom("Aanvoer strooisel (kg)", Invoer.StrAanvoer);
    stroom("Afvoer strooisel (kg)", Invoer.StrAfvoer);
    stroom("Beginvoorraad strooisel (kg)", Invoer.StrVrdBegin);
    stroom("Eindvoorraad  strooisel (kg)", Invoer.StrVrdEind);
    PrintVoet(Pagina);
}

}  // namespace tolvane
