// The annexes at the end of the full cycle report: the confrontation of the calculated roughage
// production, soil withdrawal and excretion with the same figures from measured silage, the
// signals 40 a page, and the screening findings, also 40 a page and every one of them.

#include <algorithm>

#include "model/calc_output.h"
#include "model/numbers.h"
#include "report/report.h"
#include "results/result_figures.h"

namespace tolvane {

namespace {

// Colours of the highlighted cells, $00BBGGRR.
constexpr TKleur kAquaBijlage = 0xFFFF00, kGeel = 0x00FFFF, kGeldGroen = 0xC0DCC0, kInactiefTitel = 0xDBCDBF,
                 kLichtBlauw = 0xA6CAF0;

// The two halves of the production annex side by side: per half a label and three figures.
constexpr TRijKolom kHelftenKolommen[] = {{0}, {10, 2}, {12.5, 2}, {15, 2}, {16}, {26, 2}, {28.5, 2}, {31, 2}};
constexpr TRijIndeling kHelften{kHelftenKolommen};

// The code letter of a signal's feature; none for any other text.
std::string_view KenmerkLetter(std::string_view kenmerk) {
    static constexpr std::pair<std::string_view, std::string_view> kLetters[] = {
        {"HOOG", "H"}, {"LAAG", "L"},   {"AANGEPAST", "A"}, {"NAW", "N"},
        {"FORF", "F"}, {"TEKORT", "T"}, {"ONGELIJK", "O"},
    };
    for (const auto& [tekst, letter] : kLetters)
        if (kenmerk == tekst) return letter;
    return {};
}

}  // namespace

void TRapportPagina::TekenConfrontatie() {
    const TConfrontatie& c = Uitvoer.Confrontatie;
    const RecConfrontatie& k = c.Kringloop;
    const RecConfrontatie& m = c.Metingen;
    // The header and the title band.
    PrintKop();
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 5;
    PrintBalk(1, titelkleur, static_cast<single>(regel));
    ZetFont(10, true);
    PrintTekst(0, "BIJLAGE - Confrontatiematrix", 0, regel);
    regel = 7;
    // The two half bands with their titles.
    auto halveBanden = [&] {
        PrintBalkHalf(1, subkleur, static_cast<single>(regel));
        PrintBalkHalfRechts(1, subkleur, static_cast<single>(regel));
        ZetFont(10, true);
        PrintTekst(0, "Berekend (obv Ombrisk -  ZUZ en BEP)", 0, regel);
        PrintTekst(0, "Gemeten (obv meetgegevens kuilen)", 16, regel);
        regel += 2;
    };
    PrintLijnV(15.5F, 7, 48);
    halveBanden();
    ZetFont(9);
    // A bold heading row: its texts right-aligned at their columns, labels left at 0 and 16.
    auto kopRij = [&](std::string_view label, std::initializer_list<std::pair<double, std::string_view>> koppen) {
        ZetStijl(9, true);
        if (!label.empty()) {
            PrintTekst(0, label, 0, regel);
            PrintTekst(0, label, 16, regel);
        }
        for (const auto& [kolom, tekst] : koppen) PrintTekst(2, tekst, kolom, regel);
        ZetStijl(9, false);
        ++regel;
    };
    // Coloured cells under the next row: left and right half alike, 16 columns apart.
    auto cellen = [&](std::initializer_list<std::pair<TKleur, double>> cel) {
        for (const auto& [kleur, van] : cel) {
            PrintBalkKolom(kleur, static_cast<single>(regel), static_cast<single>(van), static_cast<single>(van + 2));
            PrintBalkKolom(kleur, static_cast<single>(regel), static_cast<single>(van + 16),
                           static_cast<single>(van + 18));
        }
    };
    // Withdrawal of grass and maize against the roughage produced.
    kopRij("", {{12.5, "totaal"}, {28.5, "grasland"}, {31, "snijmais"}});
    PrintRij(kHelften, {"Voeropname veestapel totaal (kg P)", "", c.BepOpnPtotaal, "", "Aanleg ruwvoer totaal (kg ds)",
                        "", c.MetAanlegGk, c.MetAanlegSm});
    PrintRij(kHelften, {"- Opname overig voer (kg P)", "", c.BepOpnPoverig, "", "- Aankoop ruwvoer (kg ds)", "",
                        c.MetAanvoerGk, c.MetAanvoerSm});
    PrintRij(kHelften, {"- Aankoop gras en snijmais (kg P) *", "", c.BepAanPgrsm, "",
                        "+ Verkoop ruwvoer, niet-ZUZ (kg ds)", "", c.MetAfvoerGk, c.MetAfvoerSm});
    PrintRij(kHelften, {"- Voorraadmutatie gras en snijmais (kg P) *", "", c.BepVrdPgrsm, "",
                        "+ Beweiding, vers gras (kg ds)", "", c.MetBeweidVg, ""});
    PrintRij(kHelften, {"+ Verkoop gras en snijmais (kg P) *", "", c.BepAfvPgrsm, "", "+ Verkoop vers gras (kg ds)", "",
                        c.MetAfvoerVg, ""});
    const std::string geproduceerd = GeproduceerdGras(c);
    PrintRij(kHelften, {"= Onttrekking gras en snijmais (kg P)", "", c.BepOntPgrsm, "",
                        "= Geproduceerd ruwvoer (kg ds)", "", geproduceerd, c.ProductieSm});
    // The withdrawal and the production shared out over fresh grass, silage and maize.
    ++regel;
    kopRij("", {{10, "vers gras"}, {26, "vers gras"}, {12.5, "graskuil"}, {28.5, "graskuil"}, {15, "snijmais"},
                {31, "snijmais"}});
    PrintRij(kHelften, {"Onttrekking toegedeeld (kg P)", c.BepOntPvg, c.BepOntPgk, c.BepOntPsm,
                        "Productie toegedeeld (kg ds)", c.ProductieVg, c.ProductieGk, c.ProductieSm});
    PrintRij(kHelften, {"/ Gehalte P in voer (g/kg ds)", c.VumGehPvg, c.VumGehPgk, c.VumGehPsm,
                        "- Vervoederingsverlies (kg ds)", c.VervVerlVg, c.VervVerlGk, c.VervVerlSm});
    // What is left for the herd after each kind of loss.
    ++regel;
    static constexpr std::string_view kBeschikbaar[] = {
        "= Beschikbaar voor vee (kg ds)", "Na vervoederingsverl. (kg ds)", "Na conserveringsverl. (kg ds)",
        "Na weid- en veldverl. (kg ds)"};
    for (int i = 1; i <= 4; ++i) {
        const std::string_view label = kBeschikbaar[i - 1];
        PrintRij(kHelften,
                 {label, k.ProdVg[i], k.ProdGk[i], k.ProdSm[i], label, m.ProdVg[i], m.ProdGk[i], m.ProdSm[i]});
    }
    // Crop yields per hectare, gross and net.
    ++regel;
    kopRij("Gewasopbrengsten per ha grond", {{12.5, "grasland"}, {28.5, "grasland"}, {15, "snijmais"}, {31, "snijmais"}});
    const std::string_view bruto = "Bruto productie, op het land (kg ds/ha)";
    PrintRij(kHelften, {bruto, "", k.ProdGras[1], k.ProdMais[1], bruto, "", m.ProdGras[1], m.ProdMais[1]});
    // The maize column's cell only where the farm grows maize.
    if (Invoer.OppMais() > 0)
        cellen({{kAquaBijlage, 10.7}, {kGeel, 13.2}});
    else
        cellen({{kAquaBijlage, 10.7}});
    const std::string_view netto = "Netto productie, over de dam (kg ds/ha)";
    PrintRij(kHelften, {netto, "", k.ProdGras[2], k.ProdMais[2], netto, "", m.ProdGras[2], m.ProdMais[2]});
    // The footnote, a rule, and the second pair of half bands.
    ++regel;
    PrintTekst(0, "* Gecorrigeerd voor vervoederingsverliezen", 0, regel);
    regel += 2;
    PrintLijnH(0, 31, static_cast<single>(regel));
    regel += 2;
    halveBanden();
    ZetFont(9);
    // The soil withdrawal of phosphate that belongs to it.
    kopRij("Bijbehorende onttrekking bodem (BEP)", {{15, "totaal"}, {31, "totaal"}});
    const std::string_view perHa = "Onttrekking fosfaat per ha (kg P2O5/ha)";
    PrintRij(kHelften, {perHa, "", "", k.OntGrMaHa, perHa, "", "", m.OntGrMaHa});
    cellen({{kGeldGroen, 13.2}});
    const std::string_view totaal = "Onttrekking fosfaat totaal (kg P2O5)";
    PrintRij(kHelften, {totaal, "", "", k.OntGrMaTot, totaal, "", "", m.OntGrMaTot});
    // The excretion that belongs to it: intake, retention, losses and net excretion.
    ++regel;
    kopRij("Bijbehorende excretie (ZUZ)", {{10, "ds"}, {26, "ds"}, {12.5, "stikstof"}, {28.5, "stikstof"},
                                           {15, "fosfaat"}, {31, "fosfaat"}});
    auto drie = [&](std::string_view label, const ars02& l, const ars02& r) {
        PrintRij(kHelften, {label, l[0], l[1], l[2], label, r[0], r[1], r[2]});
    };
    auto twee = [&](std::string_view label, const ars2& l, const ars2& r) {
        PrintRij(kHelften, {label, "", l[1], l[2], label, "", r[1], r[2]});
    };
    drie("Voerverbruik koe per dag (kg)", k.VoeropnKoe, m.VoeropnKoe);
    drie("Voerverbruik veestapel (kg)", k.VoeropnVee, m.VoeropnVee);
    twee("- Vastlegging melk en vlees (kg)", k.Vastlegging, m.Vastlegging);
    const std::string_view verlies = "- Gasvormige verliezen (kg)";
    PrintRij(kHelften, {verlies, "", k.VerliesN, "", verlies, "", m.VerliesN, ""});
    cellen({{kInactiefTitel, 10.7}, {kLichtBlauw, 13.2}});
    twee("= Netto excretie veestapel (kg)", k.Excretie, m.Excretie);
    // The gain of farm-specific excretion.
    ++regel;
    twee("Voordeel bedrijfsspecifieke excretie (kg)", k.VoordeelKg, m.VoordeelKg);
    twee("Voordeel bedrijfsspecifieke excretie (%)", k.VoordeelPc, m.VoordeelPc);
    PrintVoet(Pagina);
}

namespace {
// A value of up to eight digits keeps its gap to the code letter, and the widest letter ends
// inside the frame: a letter at the frame's edge stood in the margin.
constexpr double kWaardeKol = 28.3, kLetterKol = 30.7;
}  // namespace

void TRapportPagina::TekenSignalen() {
    const std::int32_t eerste = PaginaVanOnderdeel(72);
    const std::size_t pagina = static_cast<std::size_t>(std::max(Pagina - eerste, 0));
    // The header and the title band.
    PrintKop();
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 5;
    PrintBalkKolom(titelkleur, static_cast<single>(regel), 0, 31.5F);
    ZetFont(10, true);
    PrintTekst(0,
               pagina == 0 ? "BIJLAGE - Signaleringen en kruisverbanden"
                           : "BIJLAGE - Signaleringen en kruisverbanden (vervolg)",
               0, regel);
    regel = 7;
    PrintBalkKolom(subkleur, static_cast<single>(regel), 0, 31.5F);
    ZetFont(9, true);
    static constexpr std::pair<std::string_view, double> kKoppen[] = {
        {"Nr", 0},         {"Categorie", 2},         {"Onderwerp", 6.5}, {"Soort", 12.5},
        {"Kengetal", 24.5}, {"Waarde", kWaardeKol}, {"*", kLetterKol}};
    for (const auto& [kop, kolom] : kKoppen) PrintTekst(0, kop, kolom, regel);
    regel = 9;
    // The signals of this page: input signals first, then result signals, 40 a page.
    ZetFont(8);
    const std::size_t nInv = G.SignInv.size(), nTotaal = nInv + G.SignRes.size();
    const std::size_t van = pagina * SignaleringenPerPagina,
                      tot = std::min(nTotaal, van + static_cast<std::size_t>(SignaleringenPerPagina));
    for (std::size_t i = van; i < tot; ++i) {
        const TSignalering& s = i < nInv ? G.SignInv[i] : G.SignRes[i - nInv];
        // The result signals stand apart from the input signals: an empty row before the first.
        if (i == nInv) ++regel;
        PrintTekst(0, s.Sign_num, 0, regel);
        PrintTekstKort(0, KortSignaalTekst(s.Categorie), 2, 4, regel);
        PrintTekstKort(0, KortSignaalTekst(s.Onderwerp), 6.5, 5.5, regel);
        PrintTekstKort(0, KortSignaalTekst(s.Soort), 12.5, 11.5, regel);
        PrintTekstKort(0, s.Kengetal, 24.5, kWaardeKol - 24.5 - 0.2, regel);
        PrintTekst(0, s.Waarde, kWaardeKol, regel);
        PrintTekst(0, KenmerkLetter(s.Kenmerk), kLetterKol, regel);
        ++regel;
    }
    // The legend of the signal codes.
    ZetFont(9);
    PrintTekst(0,
               "* Code signaleringswaarde: L=Laag, H=Hoog, O=Ongelijk, A=Aangepast, T=Tekort, N=Niet aanwezig, "
               "F=Forfait",
               0, 51.5);
    PrintVoet(Pagina);
}

void TRapportPagina::TekenScreening() {
    const std::int32_t eerste = PaginaVanOnderdeel(81);
    const std::size_t pagina = static_cast<std::size_t>(std::max(Pagina - eerste, 0));
    // The header and the title band.
    PrintKop();
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 5;
    PrintBalkKolom(titelkleur, static_cast<single>(regel), 0, 31.5F);
    ZetFont(10, true);
    PrintTekst(0,
               pagina == 0 ? "BIJLAGE - Uitslag screeningsprotocol" : "BIJLAGE - Uitslag screeningsprotocol (vervolg)",
               0, regel);
    regel = 7;
    PrintBalkKolom(subkleur, static_cast<single>(regel), 0, 31.5F);
    ZetFont(9, true);
    PrintTekst(0, "Omschrijving", 0, regel);
    static constexpr std::pair<std::string_view, double> kKoppen[] = {
        {"Eenheid", 19}, {"Minimum", 22}, {"Maximum", 25}, {"Waarde", 28}, {"Resultaat", 31}};
    for (const auto& [kop, kolom] : kKoppen) PrintTekst(2, kop, kolom, regel);
    ZetFont(9);
    regel = 9;
    // Every finding, 40 a page as the page count has them.
    const std::size_t van = pagina * ScreeningsPerPagina,
                      tot = std::min(G.Screen.size(), van + static_cast<std::size_t>(ScreeningsPerPagina));
    for (std::size_t i = van; i < tot; ++i) {
        const TScreening& s = G.Screen[i];
        PrintTekst(0, s.FScreen_oms, 0, regel);
        PrintTekst(2, s.FScreen_eenh, 19, regel);
        PrintTekst(2, s.FScreen_min, 22, regel);
        PrintTekst(2, s.FScreen_max, 25, regel);
        PrintTekst(2, s.FScreen_val, 28, regel);
        PrintTekst(2, s.FScreen_res, 31, regel);
        ++regel;
    }
    PrintVoet(Pagina);
}

}  // namespace tolvane
