// The ammonia page: the emission by source per farm, hectare, ton of milk and livestock unit,
// the key figures that drive it (with the history years, their mean and the reference in the
// full cycle report) and the fertilisation per land use with its ammonia loss.

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "report/report.h"
#include "report/result_pages.h"

namespace tolvane {

namespace {

// Passed to PrintBalkTekst for the title band; the title itself is a separate PrintTekst on the
// same row.
const std::string kLeegAmmoniak[] = {""};

// Kolom places only the label; the figures stand at fixed columns. Veld is a pointer to a member
// of TRekenUitvoer, so the table holds no results and can be constexpr, and the drawing loop reads
// the figures from the output of the moment.
struct TEmissieRegel {
    single Stap;
    std::string_view Label;
    bool Vet;
    double Kolom;
    const ars5 TRekenUitvoer::*Veld;
};

using U = TRekenUitvoer;
// The order is the print order, and the first entry has to stay the farm total because the loop
// leaves out the share of whichever row comes first. The steps add up to 14 rows, so from the head
// band at row 7 the last line lands on row 21; an added row pushes down what follows.
constexpr TEmissieRegel kEmissie[] = {
    {1.5F, "Emissie totaal, bedrijf", false, 0, &U::EmissieNH3_TotaalInc},
    {1, "Emissie totaal, graasdieren", true, 0, &U::EmissieNH3_TotaalExc},
    {1.5F, "Emissie uit stal en mestopslag", true, 1, &U::EmissieNH3_StalGraas},
    {1.5F, "Emissie bij bemesting", true, 1, &U::EmissieNH3_Mest},
    {1, "- emissie uit org. mest op grasland", false, 1, &U::EmissieNH3_OmGras},
    {1, "- emissie uit org. mest op bouwland", false, 1, &U::EmissieNH3_OmBouw},
    {1, "- emissie uit kunstmest op grasland", false, 1, &U::EmissieNH3_KmGras},
    {1, "- emissie uit kunstmest op bouwland", false, 1, &U::EmissieNH3_KmBouw},
    {1, "- emissie uit beweiding grasland", false, 1, &U::EmissieNH3_Beweid},
    {1.5F, "Emissie uit bovengrondse gewasresten", true, 1, &U::EmissieNH3_Gewas},
    {1, "- emissie uit gewasresten en oogstverliezen", false, 1, &U::EmissieNH3_VrlOogst},
    {1, "- emissie uit gewasresten scheuren grasland", false, 1, &U::EmissieNH3_VrlScheur},
};

// Formaat serves the three-year mean alone. The year, history and reference values are stored
// texts and are printed as they are.
struct TKengetalRij {
    std::string_view Label, Formaat;
};
// Entry n - 1 belongs to Ammoniak_Bedrijf[n], so the order is tied to the calculation and not
// free. The loop below also relies on positions: 1 and 2 are for dairy farms, and 10 is the
// percentage.
constexpr TKengetalRij kBedrijf[] = {
    {"Oppervlakte bedrijf (ha)", "0.00"},
    {"Melkproductie per koe (kg melk/koe)", "0"},
    {"Bedrijfsintensiteit bedrijf (ton melk/ha)", "0.0"},
    {"Aantal graasdieren op bedrijf (GVE)", "0"},
    {"Aantal uren weidegang melkkoeien (uren/jaar)", "0"},
    {"Aantal dagen weidegang pinken (dgn/jaar)", "0"},
    {"Bruto N-excretie graasdieren totaal (kg)", "0"},
    {"Bruto TAN-excretie graasdieren totaal (kg)", "0"},
    {"Bruto TAN-productie graasdieren totaal (kg)", "0"},
    {"Aandeel TAN in netto stalmest van graasdieren (%)", "0"},
};
// Tied in the same way to Ammoniak_VoedStal[1] to [3]; the third, the barn emission of the cows,
// is printed for dairy farms only.
constexpr TKengetalRij kVoedStal[] = {
    {"RE-gehalte rantsoen van melkvee (g/kg ds)", "0"},
    {"RE / kVEM rantsoen van melkvee (g/kvem)", "0"},
    {"Wettelijke NH3-emissie stal(len) koeien (kg/dpl)", "0.0"},
};

}  // namespace

// Draws from top to bottom with two cursors: regel for whole rows and regelF where steps of one
// and a half rows occur. Each block takes its start from the other cursor, so the order of the
// blocks can't be changed without moving those handovers as well.
void TRapportPagina::TekenAmmoniak() {
    const TRekenUitvoer& u = Uitvoer;
    const TRekenUitvoer& h1 = rapport::HistUitvoer1(G.Historie);
    const TRekenUitvoer& h2 = rapport::HistUitvoer2(G.Historie);
    // Two independent switches: kringloop adds the history, mean and reference columns, melkvee
    // adds the rows that concern dairy cows.
    const bool kringloop = Invoer.jnRekenKringloop, melkvee = Invoer.TypeZUZ == "MK";
    // The header and the title band.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 5;
    PrintBalkTekst(titelkleur, kLeegAmmoniak, static_cast<single>(regel));
    ZetStijl(10, true);
    PrintTekst(0, Invoer.isVum_Kringlopen() ? "BEDRIJF - RESULTAAT Ammoniak" : "Resultaten BEA", 0, regel);
    // The emission table: its head band with the five reference columns.
    regel += 2;
    PrintBalk(1, subkleur, static_cast<single>(regel));
    ZetStijl(10, true);
    PrintTekst(0, "Emissie ammoniak in kg NH3", 0, regel);
    constexpr std::string_view kKoppen[] = {"Bedrijf", "Hectare", "Ton melk", "GVE bedrijf", "Aandeel"};
    // The columns run 15, 19, 23, 27, 31. The figures below use the same formula, which keeps them
    // under their heads; k starts at 1 because the result texts are read from index 1.
    for (int k = 1; k <= 5; ++k) PrintTekst(2, kKoppen[k - 1], 11 + 4 * k, regel);
    ZetStijl(10, false);
    // The emission rows, each at its own step and weight; the first, the total, has no share.
    regelF = static_cast<single>(regel);
    bool eerste = true;
    for (const TEmissieRegel& e : kEmissie) {
        VerhoogRegel(regelF, e.Stap);
        ZetStijl(10, e.Vet);
        PrintTekst(0, e.Label, e.Kolom, regelF);
        const ars5& t = u.*e.Veld;
        // The fifth text is the share and gets its percent sign here; the total row stops at four.
        for (int k = 1; k <= (eerste ? 4 : 5); ++k) PrintTekst(2, k == 5 ? t[k] + " %" : t[k], 11 + 4 * k, regelF);
        eerste = false;
    }
    ZetStijl(10, false);
    // The key figures with, in the cycle calculation, the history years, mean and reference.
    auto kop = [&](std::string_view titel) {
        PrintBalk(1, subkleur, static_cast<single>(regel));
        ZetStijl(10, true);
        PrintTekst(0, titel, 0, regel);
        if (kringloop) {
            PrintTekst(2, IntNaarTekst(Scherm.Jaartal), 15, regel);
            PrintTekst(2, IntNaarTekst(Scherm.Jaartal - 1), 19, regel);
            PrintTekst(2, IntNaarTekst(Scherm.Jaartal - 2), 23, regel);
            PrintTekst(2, "Gemiddeld", 27, regel);
            PrintTekst(2, "Referentie", 31, regel);
        }
        ZetStijl(10, false);
    };
    // The member pointer is generic because the same code serves both key figure tables. In a row,
    // index 1 holds the year's text and index 2 the reference; aantal is the number of rows
    // scanned for the width.
    auto kengetal = [&](const TKengetalRij& rij, const auto& veld, int n, int aantal, bool procent) {
        ++regel;
        const std::string& jaar = (u.*veld)[n][1];
        // Clear of the widest value of the year's column in this table.
        std::string breedste;
        // The width is counted in characters, with room for a percent sign in each row. With
        // "45.20" and "8500" the result is "45.20%". Rows that are not printed for this farm type
        // count too, and the labels of one table are all measured against the same text.
        for (int r = 1; r <= aantal; ++r)
            if ((u.*veld)[r][1].size() + 1 > breedste.size()) breedste = (u.*veld)[r][1] + "%";
        PrintLabelVoor(rij.Label, 0, 15, breedste, regel);
        auto cel = [&](std::string tekst, double kolom) {
            // An empty value stays empty instead of becoming a lone percent sign.
            if (procent && !tekst.empty()) tekst += "%";
            PrintTekst(2, tekst, kolom, regel);
        };
        cel(jaar, 15);
        if (!kringloop) return;
        cel((h1.*veld)[n][1], 19);
        cel((h2.*veld)[n][1], 23);
        cel(GemiddeldeTekst(rij.Formaat, jaar, (h1.*veld)[n][1], (h2.*veld)[n][1]), 27);
        cel((u.*veld)[n][2], 31);
    };
    // Back to whole rows: regelF may end on a half row, and the bands below are placed with regel.
    regel = static_cast<std::int32_t>(Round(regelF)) + 2;
    kop("Bedrijf");
    // A skipped row leaves no gap, since regel only moves inside kengetal. Other farm types
    // therefore start with the intensity, n = 3, directly under the band.
    for (int n = 1; n <= 10; ++n)
        if (melkvee || n > 2) kengetal(kBedrijf[n - 1], &U::Ammoniak_Bedrijf, n, 10, n == 10);
    regel += 2;
    kop("Voeding en stal");
    for (int n = 1; n <= 3; ++n)
        if (melkvee || n != 3) kengetal(kVoedStal[n - 1], &U::Ammoniak_VoedStal, n, 3, false);
    // Fertilisation: nitrogen and ammonia per land use.
    regel += 2;
    PrintBalk(1, subkleur, static_cast<single>(regel));
    regelF = static_cast<single>(regel);
    ZetStijl(10, true);
    PrintTekst(0, "Bemesting", 0, regelF);
    PrintTekst(2, "Hoeveelheid", 15, regelF);
    PrintTekst(2, "N", 19, regelF);
    PrintTekst(2, "NH3", 23, regelF);
    PrintTekst(2, "Verlies", 27, regelF);
    VerhoogRegel(regelF, 1);
    ZetStijl(10, false);
    PrintTekst(2, "(ton/ha)", 15, regelF);
    PrintTekst(2, "(kg N/ha)", 19, regelF);
    PrintTekst(2, "(kg N/ha)", 23, regelF);
    PrintTekst(2, "(%)", 27, regelF);
    // A line of group g: nitrogen and ammonia over the land use's hectares, the loss as
    // a share of the nitrogen; the amount only on the organic-manure line. A group's texts are
    // stored from 0: the amount (tons per hectare), then nitrogen and phosphate (kg per hectare).
    struct TDeel {
        single Opp;
        // Both point into Uitvoer, so the tables of texts are not copied for each part.
        const ars4_02* Bemesting;
        const ars5* Verlies;
    };
    // Weighs the parts by area. With 30 ha at 200 kg N and 12 kg ammonia, and 10 ha at 40 and 2, n
    // is 6400 and a is 380; over 40 ha that prints 160 and 9.5, with a loss of 5.9 %. oppTotaal
    // has to be the area of the parts together, or the amounts per hectare shift. The row is not
    // advanced here; the caller does that first.
    auto lijn = [&](std::string_view label, bool vet, int g, std::initializer_list<TDeel> delen, single oppTotaal) {
        extended n = 0, a = 0, q = 0;
        for (const TDeel& d : delen) {
            n += static_cast<extended>(d.Opp) * TekstNaarGetal((*d.Bemesting)[g][1]);
            a += static_cast<extended>(d.Opp) * TekstNaarGetal((*d.Verlies)[g]);
            q += static_cast<extended>(d.Opp) * TekstNaarGetal((*d.Bemesting)[g][0]);
        }
        ZetStijl(10, vet);
        PrintTekst(0, label, 0, regelF);
        ZetStijl(10, false);
        if (g == 2) PrintTekst(2, FormatFloat("0", VeiligDelen(q, oppTotaal)), 15, regelF);
        PrintTekst(2, FormatFloat("0", VeiligDelen(n, oppTotaal)), 19, regelF);
        PrintTekst(2, FormatFloat("0.0", VeiligDelen(a, oppTotaal)), 23, regelF);
        // The loss comes from the summed kilograms, not from an average of the parts' percentages,
        // so a part with little nitrogen weighs little.
        PrintTekst(2, FormatFloat("0.0", VeiligDelen(a, n) * 100), 27, regelF);
    };
    // Named lists, because the array behind an initializer_list lives as long as the list it
    // initialises; both are used in several calls of lijn.
    const std::initializer_list<TDeel> gras = {{Invoer.OppGraspr(), &u.BemestingGraspr, &u.VerliesNH3Graspr},
                                               {Invoer.OppNatuur(), &u.BemestingNatuur, &u.VerliesNH3Natuur}};
    const single oppGras = Invoer.OppGras();
    VerhoogRegel(regelF, 1);
    // The third argument picks the group: 1 for the land use as a whole, 2 organic manure, 3
    // fertiliser and 4 grazing manure. Maize stops at 3.
    lijn("Grasland", true, 1, gras, oppGras);
    VerhoogRegel(regelF, 1);
    lijn("- organische mest", false, 2, gras, oppGras);
    VerhoogRegel(regelF, 1);
    lijn("- kunstmest", false, 3, gras, oppGras);
    VerhoogRegel(regelF, 1);
    lijn("- weidemest", false, 4, gras, oppGras);
    VerhoogRegel(regelF, 1);
    PrintTekst(0,
               "Toediening drijfmest via zodebemesten / sleepvoeten / sleufkouteren / bovengronds (%) : " +
                   u.Ammoniak_DmToed[1][1],
               0, regelF);
    const std::initializer_list<TDeel> mais = {{Invoer.OppMais(), &u.BemestingMais, &u.VerliesNH3Mais}};
    const single oppMais = Invoer.OppMais();
    // The extra half row sets the maize block apart from the grassland.
    VerhoogRegel(regelF, 1.5F);
    lijn("Snijmais", true, 1, mais, oppMais);
    VerhoogRegel(regelF, 1);
    lijn("- organische mest", false, 2, mais, oppMais);
    VerhoogRegel(regelF, 1);
    lijn("- kunstmest", false, 3, mais, oppMais);
    VerhoogRegel(regelF, 1);
    PrintTekst(0,
               "Toediening drijfmest via onderwerken / sleepvoeten / injecteren / bovengronds (%) : " +
                   u.Ammoniak_DmToed[2][1],
               0, regelF);
    PrintVoet(Pagina);
}

}  // namespace tolvane
