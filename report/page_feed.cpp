// The feed and crop pages: the feed input batch by batch in three parts (stocks, feed values of
// the excretion calculation, feed values of the cycle and greenhouse-gas calculation), the
// disposal of feed and crops and the arable input.

#include <array>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "report/report.h"

namespace tolvane {

namespace {

// Prints the feed, disposal and arable pages from the calculation's input in Invoer and, for some
// figures, the values in Scherm. The feed page asks a layout which heading, batch or total belongs
// on the page being drawn, so its tables can run on over several pages; the disposal and arable
// pages are forms written from top to bottom. The routines share regel, the current row. Their
// local lambdas read it at the moment they are called, so the row must be moved before the call
// that prints there. Font and style likewise stay in force until they are set again.
const std::string kLeegVoer[] = {""};

// The six feed groups in print order.
struct TVoerGroep {
    // Views on string literals, which exist for the whole run, so the table owns no text and can
    // be constexpr.
    std::string_view Kop, Eenheid;
    TvoerCat NormCat;  // where the name of a batch's feed is looked up
};
// Entry 0 belongs to group 1: the page loop counts groups from 1 to 6 and reads kVoerGroepen[g -
// 1], while the batch lists and the layout are indexed with g itself. The order must therefore
// agree with those lists and with the rows of totalen. Other roughage and moist products look
// their names up in the same category, voer_nt.
constexpr TVoerGroep kVoerGroepen[] = {
    {"Grasland oogstproducten", "kg ds", voer_gk},
    {"Snijmais oogstproducten", "kg ds", voer_sm},
    {"Overige ruwvoeders", "kg ds", voer_nt},
    {"Vochtrijke (bij)producten", "kg ds", voer_nt},
    {"Droge krachtvoeders en mineralen", "kg", voer_kv},
    {"Melkproducten", "kg", voer_mp},
};

// The rows of the feed tables begin at row 10 of a page.
constexpr int kEersteRij = 10;

}  // namespace

// --- feed input ----------------------------------------------------------------------------------

void TRapportPagina::TekenVoer() {
    const bool kring = Modus == "-KRING-";
    // The header.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    // Every part lists the same groups laid out the same way.
    const TRapportVoerLijsten lijsten = Invoer.RapportVoerLijsten();
    // The layout is built from the complete lists whenever a page is drawn, not from what this
    // page shows, so that separate pages agree on where a group breaks off and resumes.
    const TVoerIndeling indeling = TRapportage::VoerIndeling(lijsten);
    // Indexed [group - 1][kind - 1], the kinds being opening stock, stock laid in and closing
    // stock. The entries point into Invoer, so no totals are copied. Parts 2 and 3 read this
    // table; part 1 passes its batches to the total printers instead.
    const std::array<std::array<const RecVoorraadTotaal*, 3>, 6> totalen = {{
        {&Invoer.VoorraadBeginGk, &Invoer.VoorraadAanlegGk, &Invoer.VoorraadEindGk},
        {&Invoer.VoorraadBeginSm, &Invoer.VoorraadAanlegSm, &Invoer.VoorraadEindSm},
        {&Invoer.VoorraadBeginNtRv, &Invoer.VoorraadAanlegNtRv, &Invoer.VoorraadEindNtRv},
        {&Invoer.VoorraadBeginNtBp, &Invoer.VoorraadAanlegNtBp, &Invoer.VoorraadEindNtBp},
        {&Invoer.VoorraadBeginKv, &Invoer.VoorraadAanlegKv, &Invoer.VoorraadEindKv},
        {&Invoer.VoorraadBeginMp, &Invoer.VoorraadAanlegMp, &Invoer.VoorraadEindMp},
    }};
    // Gives an empty name when there are no norms, when the feed number is below 1 or when the
    // category has no feed with that number, so the caller needs no check of its own.
    auto naamVoer = [&](TvoerCat cat, const RecVoorraadPartijRap& p) -> std::string {
        if (!G.Normen || p.SoortNr < 1) return {};
        const TVoer* voer = G.Normen->Normen_Voer().GetVoerByNr(cat, p.SoortNr);
        return voer ? voer->Naam : std::string();
    };
    // Turns a place in the layout into a row on paper: Rij 0 is row 10, Rij 7 is row 17. The page
    // of the place is not looked at, so the caller must have compared plek.Pagina with k first.
    auto op = [&](const TVoerPlek& plek) { regel = kEersteRij + plek.Rij; };

    // Each part with a page here.
    for (int deel = 1; deel <= 3; ++deel) {
        // k becomes the page number within the part, counted from 1, and stays 0 when the part has
        // no page at Pagina. If PaginaVoer(2, 2) equals Pagina, part 2 is drawn with k = 2. The
        // places in the layout count pages per part as well, so from here on they are compared
        // with k and not with Pagina.
        int k = 0;
        for (int i = 1; i <= AantalPaginasVoerDeel(deel) && k == 0; ++i)
            if (PaginaVoer(deel, i) == Pagina) k = i;
        if (k == 0) continue;
        // The title band of the part, "(vervolg)" on its further pages.
        ZetFont(10);
        regel = 5;
        // Parts 1 and 2 have one wording for the cycle report and one for other reports; part 3
        // has the cycle wording alone.
        std::string titel = deel == 1   ? (kring ? "VOER EN GEWAS - INVOER Voer voorraden" : "Invoer voer voorraden")
                            : deel == 2 ? (kring ? "VOER EN GEWAS - INVOER Voer voederwaarden ZUZ"
                                                 : "Invoer voer voederwaarden ZUZ")
                                        : "VOER EN GEWAS - INVOER Voer voederwaarden VUM";
        if (k > 1) titel += " (vervolg)";
        const std::string titels[] = {titel};
        PrintBalkTekst(titelkleur, titels, static_cast<single>(regel));
        // The column heads of the part, over two rows.
        regel += 2;
        PrintBalk(1, subkleur, static_cast<single>(regel));
        ZetStijl(8, true);
        // regel is read when the lambda runs, not when it is made, so the same lambda fills the
        // upper head row before tweedeRij and the lower one after it.
        auto rechts = [&](std::initializer_list<std::pair<std::string_view, double>> teksten) {
            for (const auto& [t, kolom] : teksten) PrintTekst(2, t, kolom, regel);
        };
        // Moves on to the lower head row and prints what the three parts have in common there. It
        // must come between the two calls of rechts, or both rows of heads would land on one line.
        auto tweedeRij = [&] {
            ++regel;
            PrintBalk(1, subkleur, static_cast<single>(regel));
            ZetStijl(8, true);
            PrintTekst(0, "Nr", 0, regel);
            PrintTekst(0, "Voer", 1, regel);
        };
        if (deel == 1) {
            rechts({{"Aanvoer", 18.5}, {"Begin", 21}, {"Begin", 23.5}, {"Aanleg", 26}, {"Aanleg", 28.5}, {"Eind", 31}});
            tweedeRij();
            rechts({{"partij", 18.5}, {"voorraad", 21}, {"afvoer", 23.5}, {"voorraad", 26}, {"afvoer", 28.5},
                    {"voorraad", 31}});
        } else if (deel == 2) {
            rechts({{"Natuur", 13.5}, {"DS", 16}, {"VEM2022", 18.8}, {"RE", 21}, {"N", 23.5}, {"P", 26}, {"RAS", 28.5},
                    {"VCRE", 31}});
            tweedeRij();
            rechts({{"aandeel", 13.5}});
        } else {
            rechts({{"OS", 13.5}, {"VCOS", 15.5}, {"NDF", 18}, {"ZETM", 20}, {"CH4", 22.5}, {"CH4", 24.5}, {"CH4", 26.5},
                    {"CO2", 29}, {"CO2", 31}});
            tweedeRij();
            ZetStijl(7, true);
            rechts({{"0% sm", 22.5}, {"40% sm", 24.5}, {"80% sm", 26.5}, {"incl.veen", 29}, {"excl.veen", 31.1}});
        }
        ZetFont(9);
        // Each group: its heading or the heading repeated, its batches and its totals, each on
        // the row the layout gives it.
        for (int g = 1; g <= 6; ++g) {
            const TVoerGroepIndeling& plaats = indeling.Groepen[g];
            if (!plaats.Getoond) continue;
            const TVoerGroep& groep = kVoerGroepen[g - 1];
            // The heading takes its place from plaats.Kop if that is on this page, otherwise from
            // the first continuation place that is. The test on kopPlek lets the loop accept one
            // place at most, which also keeps ", vervolg" from being added twice. If neither is on
            // this page the pointer stays null and the group gets no heading here.
            std::string kop(groep.Kop);
            const TVoerPlek* kopPlek = plaats.Kop.Pagina == k ? &plaats.Kop : nullptr;
            for (const TVoerPlek& v : plaats.Vervolg)
                if (!kopPlek && v.Pagina == k) {
                    kopPlek = &v;
                    kop += ", vervolg";
                }
            if (kopPlek) {
                op(*kopPlek);
                if (deel == 1)
                    PrintVoerKop1(kop, groep.Eenheid);
                else if (deel == 2)
                    PrintVoerKop2(g, kop, groep.Eenheid);
                else
                    PrintVoerKop3(g, kop, groep.Eenheid);
            }
            const std::span<const RecVoorraadPartijRap> partijen = lijsten[g];
            std::size_t j = 0;  // place among the described batches
            for (const RecVoorraadPartijRap& p : partijen) {
                if (p.Omschr.empty()) continue;
                // j moves on before the page is tested, so it counts the described batches of
                // earlier pages too; stepping it after the test would give later pages the wrong
                // places. With batches "A", one without description and "B", the last takes
                // Partijen[1]. at() throws if there are fewer places than described batches, so
                // the layout must skip the same batches as this loop.
                const TVoerPlek& plek = plaats.Partijen.at(j++);
                if (plek.Pagina != k) continue;
                op(plek);
                if (deel == 1)
                    PrintVoerPartij1(p, naamVoer(groep.NormCat, p));
                else if (deel == 2)
                    PrintVoerPartij2(p);
                else
                    PrintVoerPartij3(p);
            }
            if (plaats.Totaal.Pagina == k) {
                op(plaats.Totaal);
                // n counts the whole list, and the list is passed on unfiltered, so the printers
                // of the totals also receive the batches without a description, which got no row
                // above.
                const auto n = static_cast<int>(partijen.size());
                if (deel == 1) {
                    PrintVoerTotaal(n, partijen);
                    PrintVoerAankoop(n, partijen);
                } else {
                    // The kinds come in the order opening, laid in, closing. op has set the row
                    // once for the whole block; this loop itself does not step regel between the
                    // calls.
                    for (int soort = 1; soort <= 3; ++soort) {
                        const RecVoorraadTotaal& t = *totalen[static_cast<std::size_t>(g - 1)][static_cast<std::size_t>(soort - 1)];
                        if (deel == 2)
                            PrintVoerVoorraad2(soort, t);
                        else
                            PrintVoerVoorraad3(soort, t);
                    }
                }
            }
        }
    }
    // The group tables leave font size 9 behind, so size 10 is put back before the foot.
    ZetFont(10);
    PrintVoet(Pagina);
}

// --- disposal of feed and crops ------------------------------------------------------------------

void TRapportPagina::TekenAfvoerVoer() {
    const TRekenInvoer& ri = Invoer;
    // The header and the title band.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 5;
    PrintBalkTekst(titelkleur, kLeegVoer, 5);
    ZetStijl(10, true);
    PrintTekst(0, "VOER EN GEWAS - INVOER Afvoer voer en gewas", 0, 5);
    // Leaves the style regular and regel two rows below the bar, so the caller can go straight on
    // with a unit line.
    auto kop = [&](std::string_view titel) {
        PrintBalk(1, subkleur, static_cast<single>(regel));
        ZetStijl(10, true);
        PrintTekst(0, titel, 0, regel);
        PrintTekst(2, "Hoeveelheid", 15, regel);
        PrintTekst(2, "Stikstof", 20, regel);
        PrintTekst(2, "Fosfor", 25, regel);
        PrintTekst(2, "VEM2022", 30, regel);
        ZetStijl(10, false);
        regel += 2;
    };
    auto eenheden = [&](std::string_view label) {
        PrintRegelVetAlsNietNul(label, "(kg ds)", "(g N/kg ds)", "(g P/kg ds)", "(/kg ds)");
    };
    // A sale with its contents, which only a quantity other than "0" shows.
    auto verkoop = [&](std::string_view label, const RecVerkoop& v) {
        // The quantity is rounded to text before it is tested: 0.4 kg becomes "0" and the sale is
        // left out, 0.6 kg becomes "1" and is shown.
        PrintRegelAlsNietNul(label, FormatFloat("0", v.Hoev), FormatFloat("0.00", v.N), FormatFloat("0.00", v.P),
                             FormatFloat("0", v.VEM));
    };
    // Sales out of the opening stock.
    regel += 2;
    kop("Afvoer uit beginvoorraad");
    eenheden("Veevoer");
    // Place 1 is what left the opening stock. For grassland and maize, places 2, 3 and 4 follow
    // further down as sales from the stock laid in, other conserved product and product straight
    // off the land. Afvoer_Ov departs from this: its places 3 and 4 hold the arable main products
    // and by-products.
    verkoop("Afvoer grasland producten", ri.GetAfvoer_Gk(1));
    verkoop("Afvoer snijmais producten", ri.Afvoer_Sm[1]);
    verkoop("Afvoer overig veevoer", ri.Afvoer_Ov[1]);
    // Fresh grass: supplied with its fixed contents, removed with contents the calculation works out.
    ++regel;
    kop("Afvoer eigen teelt en aanvoer gras");
    eenheden("Weiden, zomerstalvoeren");
    // The contents are constants in this code, not norms or input, so the line reads 34.08, 4.40
    // and 943 whatever the farm. The quantity alone comes from the input.
    PrintRegelAlsNietNul("Aanvoer vers gras", FormatFloat("0", ri.Aanvoer_Vg.Hoev), FormatFloat("0.00", 34.08),
                         FormatFloat("0.00", 4.4), FormatFloat("0", 943));
    // The quantity is the one figure here; the sentence goes in the nitrogen column in place of a
    // content.
    PrintRegelAlsNietNul("Afvoer vers natuurgras", FormatFloat("0", ri.Afvoer_Vgn.Hoev),
                         "Gehalten vers gras worden berekend", "", "");
    PrintRegelAlsNietNul("Afvoer vers productiegras", FormatFloat("0", ri.Afvoer_Vgp.Hoev),
                         "Gehalten vers gras worden berekend", "", "");
    // Sales of the grassland and maize products, with the contents the user gave.
    const std::pair<std::string_view, std::pair<const ArrVerkoop4*, const ArrVerkoop4*>> groepen[] = {
        {"Grasland producten, natuurgrasland", {&ri.Afvoer_Gkn, &Scherm.Afvoer_Gkn}},
        {"Grasland producten, productiegrasland", {&ri.Afvoer_Gkp, &Scherm.Afvoer_Gkp}},
        {"Snijmais producten", {&ri.Afvoer_Sm, &Scherm.Afvoer_Sm}},
    };
    // bronnen.first points into the calculation's input, bronnen.second into Scherm. Places 2 and
    // 3 are read from the former and place 4, the sale straight off the land, from the latter, so
    // a change to Invoer alone does not reach that last row.
    for (const auto& [label, bronnen] : groepen) {
        ++regel;
        eenheden(label);
        verkoop("Afvoer uit aangelegde voorraad", (*bronnen.first)[2]);
        verkoop("Afvoer overig, geconserveerd", (*bronnen.first)[3]);
        verkoop("Afvoer overig, vanaf land", (*bronnen.second)[4]);
    }
    // Other feed sold.
    ++regel;
    PrintRegelVetAlsNietNul("Overig veevoer", "(kg ds)", "(g N/kg ds)", "(g P/kg ds)", "");
    verkoop("Afvoer uit aangelegde voorraad", ri.Afvoer_Ov[2]);
    // Other products sold: the arable main and by-products.
    ++regel;
    PrintRegelVetAlsNietNul("Overige producten", "(kg)", "(g N/kg)", "(g P/kg)", "");
    // The first element spells out the pair type so that the list's type can be deduced and the
    // second can be a plain braced pair. The pointers refer to ri, so the sales are not copied.
    for (const auto& [label, v] : {std::pair<std::string_view, const RecVerkoop*>{"Afvoer akkerbouw hoofdproducten",
                                                                                  &ri.Afvoer_Ov[3]},
                                   {"Afvoer akkerbouw bijproducten", &ri.Afvoer_Ov[4]}})
        PrintRegelAlsNietNul(label, FormatFloat("0", v->Hoev), FormatFloat("0.00", v->N), FormatFloat("0.00", v->P),
                             "");
    PrintVoet(Pagina);
}

// --- arable input --------------------------------------------------------------------------------

void TRapportPagina::TekenAkkerbouw() {
    const TRekenInvoer& ri = Invoer;
    // The crop number k, 1 to 15, indexes the norms and the crop tables of Invoer and Scherm
    // alike. Without norms the names are empty, but the rows and their areas are still printed.
    auto omschr = [&](int k) { return G.Normen ? G.Normen->Normen_Akkerbouw()[k].Gewas_Omschr : std::string(); };
    auto ha = [](single w) { return FormatFloat("0.00", w); };
    auto ton = [](single w) { return FormatFloat("0.0", w); };
    auto rechts = [&](std::initializer_list<std::pair<std::string_view, double>> teksten) {
        for (const auto& [t, kolom] : teksten) PrintTekst(2, t, kolom, regel);
    };
    // The header and the title band.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 5;
    PrintBalkTekst(titelkleur, kLeegVoer, 5);
    ZetStijl(10, true);
    PrintTekst(0, "VOER EN GEWAS - INVOER Akkerbouw", 0, 5);
    regel = 7;
    PrintBalk(1, subkleur, 7);
    ZetStijl(10, true);
    PrintTekst(0, "Arealen met teelt akkerbouwgewassen per gewasgroep", 0, 7);
    regel = 9;
    // The arable crops with their follow crops, in hectares.
    rechts({{"Hoofdteelt", 10}, {"Volggewas", 15}, {"Volggewas", 20}, {"Volggewas", 25}, {"Teelt", 30}});
    ++regel;
    rechts({{"akkerbouw", 10}, {"op akkerbouw", 15}, {"op snijmais", 20}, {"op grasland", 25}, {"totaal", 30}});
    ++regel;
    ZetStijl(10, false);
    rechts({{"(ha)", 10}, {"(ha)", 15}, {"(ha)", 20}, {"(ha)", 25}, {"(ha)", 30}});
    // A crop's name ends before the widest text of the first column, on its row or another.
    auto breedste = [&](std::string b, auto waarde) {
        // The search starts from the unit text, so the result is at least as wide as the unit
        // above the column. Widths are measured in the font set at that moment, so the style of
        // the table rows must be set before this is called. Crops without area take part too.
        for (int k = 1; k <= 15; ++k)
            if (std::string t = waarde(k); Canvas.TextWidth(t) > Canvas.TextWidth(b)) b = std::move(t);
        return b;
    };
    // Measuring the main-crop areas is enough, as they fill the first figure column, the one the
    // names run up to.
    const std::string breedsteHa = breedste("(ha)", [&](int k) { return ha(ri.Akkerbouw.Gewassen[k].Opp_AkkH); });
    // One row per crop grown.
    for (int k = 1; k <= 15; ++k) {
        const RecAkkerbouwGewas& gw = ri.Akkerbouw.Gewassen[k];
        ++regel;
        PrintLabelVoor(omschr(k), 0, 10, breedsteHa, regel);
        // A crop without area keeps its row and name and just lacks the figures, so this table and
        // the yield table list the same 15 crops in the same order.
        if (gw.Opp_Totaal > 0)
            rechts({{ha(gw.Opp_AkkH), 10}, {ha(gw.Opp_AkkV), 15}, {ha(gw.Opp_Mais), 20}, {ha(gw.Opp_Gras), 25},
                    {ha(gw.Opp_Totaal), 30}});
    }
    // The totals over all crops.
    regel += 2;
    PrintTekst(0, "Totaal gewassen", 0, regel);
    // The totals come from the input's own methods and not from adding the printed texts, so the
    // rounding to two decimals in the rows does not build up in them.
    rechts({{ha(ri.OppAkkerGewasAH()), 10}, {ha(ri.OppAkkerGewasAV()), 15}, {ha(ri.OppAkkerGewasM()), 20},
            {ha(ri.OppAkkerGewasG()), 25}, {ha(ri.OppAkkerGewas()), 30}});
    ++regel;
    PrintTekst(0, "Braakliggend", 0, regel);
    // Fallow land is read from Scherm, unlike the crop areas above it. At zero the row shows its
    // label alone.
    if (Scherm.Akkerbouw.OppBraak > 0) PrintTekst(2, ha(Scherm.Akkerbouw.OppBraak), 10, regel);
    // Crop yields per crop group.
    regel += 2;
    PrintBalk(1, subkleur, static_cast<single>(regel));
    ZetStijl(10, true);
    PrintTekst(0, "Gewasopbrengsten per gewasgroep", 0, regel);
    regel += 2;
    PrintTekst(1, "Opbrengsten hoofdproduct", 11.5, regel);
    PrintTekst(1, "Opbrengsten bijproduct", 24.5, regel);
    ++regel;
    rechts({{"veevoer", 8}, {"afvoer", 11}, {"overig", 14}, {"totaal", 17}, {"veevoer", 21}, {"afvoer", 24},
            {"overig", 27}, {"totaal", 30}});
    ++regel;
    ZetStijl(10, false);
    rechts({{"(ton)", 8}, {"(ton)", 11}, {"(ton)", 14}, {"(kg/ha)", 17}, {"(ton)", 21}, {"(ton)", 24}, {"(ton)", 27},
            {"(kg/ha)", 30}});
    // Yields over the area of the group as typed: arable, maize and grassland.
    const std::string breedsteTon = breedste("(ton)", [&](int k) { return ton(ri.Akkerbouw.Gewassen[k].HpHoev[2]); });
    // Two records are needed per crop: the tonnes come from the calculation's input in gw, the
    // area they are divided by from Scherm in sg.
    for (int k = 1; k <= 15; ++k) {
        const RecAkkerbouwGewas& gw = ri.Akkerbouw.Gewassen[k];
        const RecAkkerbouwGewas& sg = Scherm.Akkerbouw.Gewassen[k];
        ++regel;
        PrintLabelVoor(omschr(k), 0, 8, breedsteTon, regel);
        // Casting the first term makes the whole sum run in extended.
        const extended a = static_cast<extended>(sg.Opp_Akker) + sg.Opp_Mais + sg.Opp_Gras;
        // Written as a negation so that NaN is skipped as well. The name is already printed, so
        // such a crop shows its name alone, and opbrengst can rely on a divisor above zero.
        if (!(a > 0)) continue;
        // Values 8, 10 and 11 of the main product, 13, 15 and 16 of the by-product.
        auto opbrengst = [&](const arr5& h, double k1, double k2, double k3, double kHa) {
            rechts({{ton(h[2]), k1}, {ton(h[4]), k2}, {ton(h[5]), k3}});
            // Adds the three amounts printed in the row, feed, sold and other; entries 1 and 3 of
            // the array stay out of it. With 30, 8 and 2 tonnes on 5 ha the yield is 40 / 5 * 1000
            // = 8000 kg/ha.
            const extended som = static_cast<extended>(h[2]) + h[4] + h[5];
            PrintTekst(2, FormatFloat("0", VeiligDelen(som, a) * 1000), kHa, regel);
        };
        opbrengst(gw.HpHoev, 8, 11, 14, 17);
        // The by-product half is filled for crops that the norms mark with Gewas_MetBP. G.Normen
        // is tested first, so without norms this half stays blank and no null pointer is followed.
        if (G.Normen && G.Normen->Normen_Akkerbouw()[k].Gewas_MetBP) opbrengst(gw.BpHoev, 21, 24, 27, 30);
    }
    PrintVoet(Pagina);
}

}  // namespace tolvane
