// The input summary of the ZUZ and BEA reports: herd, milk by destination, housing with the
// flat-rate excretion, land by use and soil class, grazing and the other grazing animals. Every
// value is left-aligned at its column.

#include "input/calc_input.h"
#include "model/code_tables.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "report/report.h"

namespace tolvane {

namespace {

// The table counts from 0 and breed numbers from 1, so breed 2 reads element 1. Only numbers 1 to
// 3 are looked up; any other gives an empty text, which leaves the value on the breed line blank.
// The result is a view on the table's own text and copies nothing.
std::string_view RasNaam(std::int32_t nr) {
    const char* const* kRassen = RasNamen.data();  // from 0
    return nr >= 1 && nr <= 3 ? kRassen[nr - 1] : std::string_view();
}

std::string F(std::string_view patroon, extended waarde) { return FormatFloat(patroon, waarde); }

// A label with the figures of cows, heifers and calves left-aligned; a rearing farm has no cows.
constexpr TRijKolom kSamenvattingDierKolommen[] = {{0}, {17}, {21}, {25}};
// Takes the label column plus the first cijfers figure columns: 3 gives columns 0, 17, 21 and 25,
// and 2 gives 0, 17 and 21. More than 3 would reach past the array. The span refers to the
// constant array above, so the returned layout stays valid after the call.
constexpr TRijIndeling SamenvattingDieren(std::size_t cijfers) { return {std::span(kSamenvattingDierKolommen).first(cijfers + 1)}; }

}  // namespace

// Draws the page from top to bottom along regel, with two choices on TypeZUZ. The first prints the
// dairy herd for "MK", the young stock for "JV" and neither for another type. The second, at the
// grazing part, prints the young-stock lines for "JV" and the cow lines for every other type. Land
// and other grazers are printed in all cases.
void TRapportPagina::TekenInvoerZuz() {
    const TRekenInvoer& ri = Invoer;
    const TSchermInvoer& s = Scherm;
    // A sub-band with its bold headings, then regular text one row below.
    auto kop = [&](std::initializer_list<std::pair<std::string_view, double>> koppen) {
        // Expects regel on the row meant for the band and leaves it one lower, so callers print
        // straight after it without a step of their own.
        PrintBalk(1, subkleur, static_cast<single>(regel));
        ZetStijl(10, true);
        for (const auto& [tekst, kolom] : koppen) PrintTekst(0, tekst, kolom, regel);
        ZetStijl(10, false);
        ++regel;
    };
    // With uren false the hours column is left empty instead of showing a figure; the two
    // summer-feeding systems use this, as their animals are fed in the barn.
    auto systeem = [&](std::string_view label, const RecSysteem& r, bool uren = true) {
        PrintRegelPercentage(label, F("0", r.Dgn), uren ? F("0.0", r.Uur) : "", F("0", r.Vgn));
    };
    // The header and the title band.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 5;
    PrintBalk(1, titelkleur, static_cast<single>(regel));
    ZetStijl(10, true);
    PrintTekst(0, "Invoer", 0, regel);
    ZetStijl(10, false);
    if (ri.TypeZUZ == "MK") {
        // The dairy herd.
        regel += 2;
        kop({{"Melkvee", 0}});
        PrintRij(rij::kLabelWaarde, {"Aantal stuks melk- en kalfkoeien (cat. 100)", F("0.0", s.nKoe)});
        PrintRij(rij::kLabelWaarde, {"Aantal stuks jongvee > 1 jaar: pinken (cat. 102)", F("0.0", s.nPink)});
        PrintRij(rij::kLabelWaarde, {"Aantal stuks jongvee < 1 jaar: kalveren (cat. 101)", F("0.0", s.nKalf)});
        PrintRij(rij::kLabelWaarde, {"Ras melkvee", RasNaam(s.VeerasNr)});
        ++regel;
        kop({{"Melk", 0}, {"Fabriek", 17}, {"Zuivel", 20}, {"Voeren", 23}, {"Overig", 26}, {"Per koe", 28.8}});
        // Home-processed and fed milk only when there is some.
        const single z = s.Melk_ZelfZuivel.KgMelk > 0 ? 1 : 0, v = s.Melk_Voeren.KgMelk > 0 ? 1 : 0;
        const RecMelk& fab = s.Melk_LevFabriek;
        const RecMelk& zuiv = s.Melk_ZelfZuivel;
        // z and v are 1 or 0 and act as switches: without home-processed milk, z turns each zuiv
        // figure in these five rows into 0, even if a composition was entered. The last column is
        // the yield per cow from ri.
        PrintRegelWaardenLinks("Geproduceerde melk (kg)", "0", fab.KgMelk, zuiv.KgMelk * z,
                               s.Melk_Voeren.KgMelk * v, s.Melk_Overig.KgMelk, ri.KgMelkPerKoe());
        // Only factory and home-processed milk show a composition of their own. The fed, other and
        // per-cow columns repeat the farm's figure from ri, here and in the three rows below.
        PrintRegelWaardenLinks("Vetgehalte melk (%)", "0.00", fab.PcVet, zuiv.PcVet * z, ri.PcVet() * v, ri.PcVet(),
                               ri.PcVet());
        PrintRegelWaardenLinks("Eiwitgehalte melk (%)", "0.00", fab.PcEiwit, zuiv.PcEiwit * z, ri.PcEiwit() * v,
                               ri.PcEiwit(), ri.PcEiwit());
        PrintRegelWaardenLinks("Fosforgehalte melk (mg/100 g)", "0", fab.GhFosfor, zuiv.GhFosfor * z,
                               ri.GhFosfor() * v, ri.GhFosfor(), ri.GhFosfor());
        PrintRegelWaardenLinks("Ureumgehalte melk (mg/100 g)", "0", fab.GhUreum, zuiv.GhUreum * z, ri.GhUreum() * v,
                               ri.GhUreum(), ri.GhUreum());
        ++regel;
        kop({{"Mest", 0}, {"Koeien", 17}, {"Pinken", 21}, {"Kalveren", 25}});
        for (int i = 1; i <= 8; ++i) {
            const RecStal& stal = ri.Stallen[i];
            // A system without animals is left out, but the others keep their number: with animals
            // in 1 and 3 only, the list reads "Stalsysteem 1" and "Stalsysteem 3". The cast makes
            // the sum run in extended.
            if (!(static_cast<extended>(stal.nKoe) + stal.nPink + stal.nKalf > 0)) continue;
            PrintRij(SamenvattingDieren(3), {"Stalsysteem " + IntNaarTekst(i) + ": " + stal.StalNaam + " (# dieren)",
                                 F("0.0", stal.nKoe), F("0.0", stal.nPink), F("0.0", stal.nKalf)});
        }
        PrintRij(SamenvattingDieren(3), {"Aandeel dieren met drijfmest (%)", F("0", ri.PcDrijfMk), F("0", ri.PcDrijfPi),
                             F("0", ri.PcDrijfKa)});
        // Solid manure is not stored but taken as the rest of the slurry share: 85 % slurry prints
        // 15 here. This relies on the shares being percentages, not fractions.
        PrintRij(SamenvattingDieren(3), {"Aandeel dieren met vaste mest (%)", F("0", 100 - ri.PcDrijfMk),
                             F("0", 100 - ri.PcDrijfPi), F("0", 100 - ri.PcDrijfKa)});
        // The first argument selects the animal group in the order of the columns: 1 cows, 2
        // heifers, 3 calves.
        PrintRij(SamenvattingDieren(3), {"Forfaitaire norm excretie stikstof (kg/dier)", F("0.0", ri.ExcretieForfaitMlk(1, min_N)),
                             F("0.0", ri.ExcretieForfaitMlk(2, min_N)), F("0.0", ri.ExcretieForfaitMlk(3, min_N))});
        PrintRij(SamenvattingDieren(3),
                 {"Forfaitaire norm excretie fosfaat  (kg/dier)", F("0.0", ri.ExcretieForfaitMlk(1, min_P2O5)),
                  F("0.0", ri.ExcretieForfaitMlk(2, min_P2O5)), F("0.0", ri.ExcretieForfaitMlk(3, min_P2O5))});
        PrintRij(rij::kLabelWaarde, {"Aandeel koeien gemolken met AMS-systeem (%)", F("0", ri.pcAMS())});
    } else if (ri.TypeZUZ == "JV") {
        // The young stock.
        regel += 2;
        kop({{"Jongvee", 0}});
        PrintRij(rij::kLabelWaarde, {"Aantal stuks jongvee > 1 jaar (cat. 102)", F("0.0", s.nPink)});
        PrintRij(rij::kLabelWaarde, {"Aantal stuks jongvee < 1 jaar (cat. 101)", F("0.0", s.nKalf)});
        ++regel;
        // The ages come from the calculation input, while the animal numbers above are read from
        // the screen input.
        PrintRij(rij::kLabelWaarde, {"Leeftijd jongvee bij aanvoer (mnd)", F("0.0", ri.LftJvAan)});
        PrintRij(rij::kLabelWaarde, {"Leeftijd jongvee bij afvoer (mnd)", F("0.0", ri.LftJvAfv)});
        PrintRij(rij::kLabelWaarde, {"Ras jongvee", RasNaam(s.VeerasNr)});
        ++regel;
        // Without cows the heifers take column 17 and the calves 21, one place further left than
        // on a dairy farm. The rows below therefore use SamenvattingDieren(2); passing 3 figures
        // would no longer match these headings.
        kop({{"Mest", 0}, {"Pinken", 17}, {"Kalveren", 21}});
        // A young-stock farm always lists its one housing system.
        const RecStal& stal = ri.Stallen[1];
        PrintRij(SamenvattingDieren(2),
                 {"Stalsysteem 1: " + stal.StalNaam + " (# dieren)", F("0.0", stal.nPink), F("0.0", stal.nKalf)});
        ++regel;
        PrintRij(SamenvattingDieren(2), {"Aandeel dieren met drijfmest (%)", F("0", ri.PcDrijfPi), F("0", ri.PcDrijfKa)});
        PrintRij(SamenvattingDieren(2),
                 {"Aandeel dieren met vaste mest (%)", F("0", 100 - ri.PcDrijfPi), F("0", 100 - ri.PcDrijfKa)});
        ++regel;
        // Groups 2 and 3 only, the heifers and calves; group 1 is the cows.
        PrintRij(SamenvattingDieren(2), {"Forfaitaire norm excretie stikstof (kg/dier)", F("0.0", ri.ExcretieForfaitMlk(2, min_N)),
                             F("0.0", ri.ExcretieForfaitMlk(3, min_N))});
        PrintRij(SamenvattingDieren(2),
                 {"Forfaitaire norm excretie fosfaat  (kg/dier)", F("0.0", ri.ExcretieForfaitMlk(2, min_P2O5)),
                  F("0.0", ri.ExcretieForfaitMlk(3, min_P2O5))});
    }
    // The land and its area.
    ++regel;
    PrintBalk(1, subkleur, static_cast<single>(regel));
    ZetStijl(10, true);
    PrintTekst(0, "Grond", 0, regel);
    PrintTekst(0, "Areaal", 17, regel);
    ZetStijl(10, false);
    // One line of the land table. Klassen follows the order of the printed caption "hoog / ruim /
    // neutr / laag / arm", so the initialisers below must list the fields ending in H, R, N, L and
    // A in that order.
    struct TGrondRij {
        std::string_view Label;
        float Totaal;
        float Klassen[5];
    };
    // The totals come from the methods of ri and are printed as returned; nothing here adds up the
    // five classes.
    const TGrondRij grond[] = {
        {"Grasland, natuur", ri.OppNatuur(), {ri.OppNatuurH, ri.OppNatuurR, ri.OppNatuurN, ri.OppNatuurL, ri.OppNatuurA}},
        {"Grasland, productie",
         ri.OppGraspr(),
         {ri.OppGrasprH, ri.OppGrasprR, ri.OppGrasprN, ri.OppGrasprL, ri.OppGrasprA}},
        {"Snijmais", ri.OppMais(), {ri.OppMaisH, ri.OppMaisR, ri.OppMaisN, ri.OppMaisL, ri.OppMaisA}},
        {"Akkerbouw", ri.OppAkker(), {ri.OppAkkerH, ri.OppAkkerR, ri.OppAkkerN, ri.OppAkkerL, ri.OppAkkerA}},
    };
    // Steps down before each line, because regel still stands on the "Grond" band. After the loop
    // it is on the last land line, and the step of 2 that follows leaves one row blank.
    for (const TGrondRij& g : grond) {
        ++regel;
        PrintTekst(0, g.Label, 0, regel);
        PrintTekst(0, ": hoog / ruim / neutr / laag / arm  (ha)", 5.5, regel);
        PrintTekst(0, F("0.00", g.Totaal), 17, regel);
        std::string klassen = "(";
        // The parentheses around the choice are needed: without them the + would bind to the empty
        // text only, and every class after the first would add a separator but no number. Areas
        // 2.5, 0, 10, 1.25 and 0 give "(2.50 / 0.00 / 10.00 / 1.25 / 0.00)".
        for (int i = 0; i < 5; ++i) klassen += (i ? " / " : "") + F("0.00", g.Klassen[i]);
        PrintTekst(0, klassen + ")", 19.5, regel);
    }
    // Grazing: days, hours and natural grass per group.
    regel += 2;
    kop({{ri.TypeZUZ == "MK" ? "Beweiding en zomerstalvoeren" : "Beweiding", 0},
         {"Dagen", 17},
         {"Weide-uren", 21},
         {"Natuurgras", 25}});
    // The grazing systems of the cows.
    if (ri.TypeZUZ != "JV") {
        PrintTekst(0, "Melkkoeien: systemen", 0, regel);
        ++regel;
        systeem("- weiden beperkt", ri.WeidMk_B);
        systeem("- weiden onbeperkt", ri.WeidMk_O);
        systeem("- weiden / zstv beperkt", ri.CombiMk_B);
        systeem("- weiden / zstv onbeperkt", ri.CombiMk_O);
        systeem("- zomerstalvoeren beperkt", ri.ZstvMk_B, false);
        systeem("- zomerstalvoeren onbeperkt", ri.ZstvMk_O, false);
        // The hours shown are an average per grazing day: 1080 hours over 180 days prints 6.0.
        // Without grazing days the division is skipped and 0.0 is printed.
        const single dagen = ri.DgnWeidegangMk();
        PrintRegelPercentage("Weidegang: melkkoeien", F("0", dagen),
                             F("0.0", dagen > 0 ? static_cast<extended>(ri.UrenWeidegangMk()) / dagen : 0), "");
        // Heifers and calves have a fixed text of 24 hours on this page, and their natural grass
        // share is taken from the unrestricted system alone.
        PrintRegelPercentage("Weidegang: pinken", F("0", ri.WeidPi_Dgn()), "24", F("0", ri.WeidPi_O.Vgn));
        PrintRegelPercentage("Weidegang: kalveren", F("0", ri.WeidKa_Dgn()), "24", F("0", ri.WeidKa_O.Vgn));
    } else {
        // This line carries only the total days of the group; hours and natural grass follow per
        // system in the two lines below it.
        PrintRegelPercentage("Kalveren: weidegang", F("0", ri.WeidKa_Dgn()), "", "");
        systeem("- weiden beperkt", ri.WeidKa_B);
        systeem("- weiden onbeperkt", ri.WeidKa_O);
        PrintRegelPercentage("Pinken: weidegang", F("0", ri.WeidPi_Dgn()), "", "");
        systeem("- weiden beperkt", ri.WeidPi_B);
        systeem("- weiden onbeperkt", ri.WeidPi_O);
    }
    // The other grazers with any animals.
    ++regel;
    kop({{"Overige graasdieren", 0}, {"Aantal op jaarbasis", 17}});
    for (int i = 1; i <= 17; ++i) {
        const single aantal = s.OvGraas[i].nDieren;
        // Only the average number present counts here, so a category that had movements but no
        // average presence is not listed.
        if (!(aantal > 0)) continue;
        // The same index is used for the input and for the norms, so both lists must keep one
        // category order. Without a loaded norm store the line is still printed, with its number
        // but an empty name.
        const std::string naam = G.Normen ? G.Normen->Normen_OvGraas()[i].CatOmschr : std::string();
        PrintRij(rij::kLabelWaarde, {naam, F("0.0", aantal)});
    }
    PrintVoet(Pagina);
}

}  // namespace tolvane
