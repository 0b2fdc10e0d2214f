// The basis pages of the full cycle report: the contents, the farm portrait, the two
// environment and climate pages and the result key figures, each figure of the year beside the
// two earlier years of the history, their mean and the reference group's value.

#include <algorithm>
#include <vector>

#include "calc/driver/history.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "report/report.h"
#include "report/result_pages.h"

namespace tolvane {

namespace {

// Passed to PrintBalkTekst for the title band of every page drawn here; the title itself follows
// in a separate PrintTekst on the same row, so the row numbers of the two calls have to stay
// equal.
const std::string kLeegBasis[] = {""};

// Texts of the publisher, kept here as the report's settings.
constexpr std::string_view kCreditInhoud =
    "De ontwikkeling van Ombrisk is op de agenda gezet door het project Kringlopen in de praktijk "
    "(www.tolvane.nl/kringlopen).";

// An output of the history, or an empty one when the year was not calculated.
const TRekenUitvoer& LegeUitvoer() {
    // Built on the first call and kept until the program ends, so references to it can be handed
    // out freely. Returning it by value would leave the references that Jaren stores pointing at a
    // destroyed temporary.
    static const TRekenUitvoer leeg;
    return leeg;
}

}  // namespace

// --- contents --------------------------------------------------------------------------------

void TRapportPagina::TekenInhoud() {
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    PrintBalkTekst(titelkleur, kLeegBasis, 4);
    ZetStijl(10, true);
    PrintTekst(0, "Inhoudsopgave en toelichtingen", 0, 4);
    PrintBalk(1, subkleur, 6);
    ZetStijl(10, true);
    PrintTekst(0, "Inhoud", 0, 6);
    PrintTekst(2, "Pagina", 30, 6);
    ZetStijl(10, false);

    // One row of the contents list. A section of several pages has several rows with the same
    // Code, told apart by Extra.
    struct TRegel {
        int Code;
        std::string_view Tekst;
        int Extra;  // pages after the section's first; -1 and -2: the feed parts
    };
    // The order here is the order of printing. The text of code 41 is a placeholder: the loop
    // below replaces it with the title from rapport::MeststromenTitel, so a change of wording here
    // does not reach the page.
    static constexpr TRegel kRegels[] = {
        {11, "BASIS - Bedrijfsportret van uw bedrijf", 0},
        {12, "BASIS - Milieu & Klimaat: Zuivere melkveetak", 0},
        {12, "BASIS - Milieu & Klimaat: Gehele bedrijf", 1},
        {13, "BASIS - Resultaatkengetallen VUM", 0},
        {21, "BEDRIJF - RESULTAAT Excretie en mestafzet", 0},
        {22, "BEDRIJF - RESULTAAT Ammoniak", 0},
        {23, "BEDRIJF - RESULTAAT Broeikasgassen", 0},
        {24, "BEDRIJF - RESULTAAT Stoffenbalans N en P", 0},
        {24, "BEDRIJF - RESULTAAT Mineralenkringloop", 1},
        {25, "BEDRIJF - INVOER Energie", 0},
        {31, "VEE - RESULTAAT Rantsoen", 0},
        {32, "VEE - RESULTAAT Voeding", 0},
        {33, "VEE - INVOER Veestapel", 0},
        {41, "MEST - RESULTAAT Analyse meststromen", 0},
        {42, "MEST - INVOER Organische mest", 0},
        {43, "MEST - INVOER Kunstmest en strooisel", 0},
        {51, "BODEM - RESULTAAT Bodembalans N en P", 0},
        {52, "BODEM - RESULTAAT Bodemkoolstof", 0},
        {53, "BODEM - INVOER Bodem en gewasteelt", 0},
        {61, "VOER EN GEWAS - INVOER Voer voorraden", 0},
        {61, "VOER EN GEWAS - INVOER Voer voederwaarden ZUZ", -1},
        {61, "VOER EN GEWAS - INVOER Voer voederwaarden VUM", -2},
        {62, "VOER EN GEWAS - INVOER Afvoer voer en gewas", 0},
        {63, "VOER EN GEWAS - INVOER Akkerbouw", 0},
        {71, "BIJLAGE - Confrontatiematrix", 0},
        {72, "BIJLAGE - Signaleringen en kruisverbanden", 0},
        {81, "BIJLAGE - Uitslag screeningsprotocol", 0},
    };
    // First free row under the heading on row 6. The loop does not move regel itself but leaves
    // that to PrintInhoudRegel; the notes further down go on from the row it ends at.
    regel = 7;
    for (const TRegel& r : kRegels) {
        // A section without a page number, zero or below, gets no row, so the list shrinks with
        // the report.
        const std::int32_t eerste = PaginaVanOnderdeel(r.Code);
        if (eerste <= 0) continue;
        // The feed section has parts of varying length, so their offsets come from the page
        // counts, which must be set before this page is drawn. With the section starting on page
        // 20, nPagVoer1 = 2 and nPagVoer2 = 3, the ZUZ part is listed on page 22 and the VUM part
        // on page 25.
        const std::int32_t extra = r.Extra >= 0 ? r.Extra : r.Extra == -1 ? nPagVoer1 : nPagVoer1 + nPagVoer2;
        PrintInhoudRegel(regel, r.Code == 41 ? rapport::MeststromenTitel(Scherm) : r.Tekst, eerste + extra, 0, 28, 30);
    }
    // The notes under the contents: blocks under a band in the sub-colour, heading in bold.
    struct TBlok {
        std::string_view Kop;
        std::vector<std::string> Regels;
    };
    std::vector<TBlok> blokken;
    // This reference points into the vector and is valid until the next block is added, which may
    // move the elements. All lines of this block must therefore be added before the push_back of
    // the reference group below.
    TBlok& percelen = blokken.emplace_back(TBlok{"Gebruik perceelsinformatie bij QMR", {}});
    // The first entry has to spell out its pair type: the element type of the list is deduced from
    // it, and the bare braces after it are converted to that type.
    for (const auto& [aan, tekst] : {std::pair<bool, std::string_view>{Scherm.Perc_Fosfaat, "Gewasarealen en fosfaatklassen (RVO)"},
                                     {Scherm.Perc_Koolstof, "Bodemkoolstof en CO2-emissie organische gronden"},
                                     {Scherm.Perc_Vruchtw, "Vruchtwisseling (arealen, duur grasland-, bouwlandfase)"}})
        if (aan) percelen.Regels.emplace_back(tekst);
    // A heading without lines under it would look unfinished, so an empty selection is stated in
    // words.
    if (percelen.Regels.empty()) percelen.Regels.emplace_back("Geen");
    blokken.push_back({"VUM-referentiegroep", {"Omschrijving groep: " + Uitvoer.Normen_GroepOmschr}});
    blokken.push_back({"VEM 2022 systeem",
                       {"LET OP: VUM rekent met het VEM2022-systeem voor zowel de energiebehoefte van vee als het "
                        "aanbod van voer.",
                        "Bij ontbrekende VEM2022-waarden in de invoer, zijn de oude VEM-waarden omgerekend naar "
                        "VEM2022-waarden.",
                        // Two lines: as one it ran into the right margin.
                        "In dit rapport zijn alleen VEM2022-waarden weergegeven.",
                        "Bij RE/kVEM of P/kVEM zijn deze uitgedrukt per kVEM2022."}});
    // A year named as a file, or held in the document, is told whether or not it was calculated;
    // one calculated however it came (a file read in the window) is told as well.
    const THistorie* h = G.Historie;
    // Index 0 is the year before the report year, index 1 the year before that. The history
    // pointer may be null, hence the test before each call on it.
    const bool hist1 = !Scherm.FileHistorie1.empty() || G.HistorieGegeven[0] || (h && h->jnHistorie1());
    const bool hist2 = !Scherm.FileHistorie2.empty() || G.HistorieGegeven[1] || (h && h->jnHistorie2());
    if (hist1 || hist2) {
        TBlok& b = blokken.emplace_back(TBlok{
            "VUM historie",
            {"De resultaten van de historische VUM-bestanden zijn opnieuw berekend met deze versie van de Ombrisk.",
             "Hierdoor kunnen de herberekende resultaten afwijken van de ingediende Ombrisk over het betreffende "
             "jaar.",
             "Als gevolg van aanpassingen in de rekenregels kan een historisch VUM-bestand mogelijk niet "
             "doorgerekend worden",
             "met deze versie van de Ombrisk. Resultaten voor dat betreffende jaar ontbreken in dat geval in het "
             "rapport."}});
        // The lambda writes through b, a reference into blokken, so both calls must come before
        // another block is added. With Jaartal 2022, terug 1 gives 2021 and terug 2 gives 2020. A
        // year that was named but not calculated gets the second text, which explains its empty
        // columns on the other pages.
        auto jaar = [&](int terug, bool gelukt) {
            b.Regels.push_back("- VUM over jaar " + IntNaarTekst(Scherm.Jaartal - terug) +
                               (gelukt ? " : herberekening succesvol en uitvoer in rapport aanwezig"
                                       : " : herberekening niet mogelijk en geen uitvoer in rapport"));
        };
        if (hist1) jaar(1, h && h->jnHistorie1());
        if (hist2) jaar(2, h && h->jnHistorie2());
    }
    // What the figures reckon without or with changed: the inputs the edition does not count, as
    // the run told them, and what reading the plan left out or held to its range. The adviser
    // hands over the report, not the log.
    std::vector<std::string> aangepast;
    // The inputs left out become one entry, joined with commas, whereas each adjustment below is
    // an entry of its own. This matters for the room: entries are shown whole or counted, not cut
    // off halfway.
    if (!G.NietMeegerekend.empty()) {
        std::string weg;
        for (const std::string& n : G.NietMeegerekend) weg += (weg.empty() ? "" : ", ") + n;
        aangepast.push_back("- In deze editie niet meegerekend: " + weg);
    }
    for (const std::string& m : G.Aangepast) aangepast.push_back("- " + m);
    // The last row a note may take: below it the credit line stands, clear of the page's foot.
    constexpr std::int32_t kLaatsteNotitie = 52;
    if (!aangepast.empty()) {
        // Its lines in the rows the other notes leave, eight at most, at least one.
        std::int32_t kop = regel;
        // Adds up the heading and lines of the blocks so far, without blank rows, so kop becomes
        // the row where the heading of the new block would stand.
        for (const TBlok& b : blokken) kop += 1 + static_cast<std::int32_t>(b.Regels.size());
        // With kop = 48 there is room for 52 - 48 = 4 lines, on rows 49 to 52 under the heading.
        // When kop is 52 or more the difference is zero or negative and the clamp still gives one
        // line, enough for the count; the credit line then moves down with it.
        const std::size_t kMaxRegels = static_cast<std::size_t>(std::clamp(kLaatsteNotitie - kop, 1, 8));
        TBlok& b = blokken.emplace_back(TBlok{"Niet of aangepast meegerekend", {}});
        // Lines to the frame's width, broken between words; past the last room, a count.
        ZetStijl(10, false);
        // Number of messages printed in full; what remains of aangepast is reported as a count
        // after the loop.
        std::size_t getoond = 0;
        for (const std::string& m : aangepast) {
            // The wrapped lines of this one message, gathered apart so that the message can be
            // weighed against the room as a whole before any of it enters the block.
            std::vector<std::string> regels;
            std::string r;
            std::size_t i = 0;
            while (i < m.size()) {
                // A word ends at a space, a newline or the end of the text; the min turns npos
                // into the length, so the last word is taken too.
                const std::size_t eind = std::min(m.find_first_of(" \n", i), m.size());
                const std::string woord = m.substr(i, eind - i);
                const std::string langer = r.empty() ? woord : r + " " + woord;
                // Measured in the normal 10 pt style set before the loop, the style the lines are
                // printed in; another style here would put the breaks in the wrong place. The test
                // on r keeps a first word from pushing out an empty line, and a word wider than
                // the frame is not split.
                if (!r.empty() && Canvas.TextWidth(langer) > right - left) {
                    regels.push_back(r);
                    // Continuation lines are indented by two spaces, which sets them apart from
                    // the dash that opens a message.
                    r = "  " + woord;
                } else {
                    r = langer;
                }
                // A newline in the message forces a break even when the line has room left; what
                // follows starts with the indent of a continuation.
                if (eind < m.size() && m[eind] == '\n' && !r.empty()) {
                    regels.push_back(r);
                    r = "  ";
                }
                // Steps over the separator. After the last word this is one past the length, which
                // ends the loop.
                i = eind + 1;
            }
            // A message that ends in a newline leaves just the indent in r; it is dropped so that
            // it takes no row.
            if (r.find_first_not_of(' ') != std::string::npos) regels.push_back(r);
            // Room kept for the count when more follow.
            const bool laatste = getoond + 1 == aangepast.size();
            // With kMaxRegels = 4 and three messages of 2, 2 and 1 lines, the first passes (0 + 2
            // + 1 = 3) and the second does not (2 + 2 + 1 = 5). The loop stops there without
            // trying the shorter third, so the messages shown are the first ones in their own
            // order and the count below covers the last two.
            if (b.Regels.size() + regels.size() + (laatste ? 0 : 1) > kMaxRegels) break;
            b.Regels.insert(b.Regels.end(), regels.begin(), regels.end());
            ++getoond;
        }
        const std::string rest = IntNaarTekst(static_cast<std::int32_t>(aangepast.size() - getoond));
        // Nothing fitted, so the count stands alone and is worded without \"en\" and \"meer\".
        // When all messages were shown neither branch adds a line.
        if (getoond == 0)
            b.Regels.push_back("- " + rest + " meldingen, zie de meldingen van de berekening");
        else if (getoond < aangepast.size())
            b.Regels.push_back("- en " + rest + " meldingen meer, zie de meldingen van de berekening");
    }
    // A blank row before each block while the notes still end above the credit line (row 64.5 of
    // its 8 pt grid, row 51.6 of this one); a full contents list with both history years does not.
    constexpr std::int32_t kLaatsteRij = 50;
    std::int32_t regels = 0;
    for (const TBlok& b : blokken) regels += 1 + static_cast<std::int32_t>(b.Regels.size());
    // The last note would end on row regel + regels - 1 without blank rows; what is left up to row
    // 50 is given out, at most one per block. With regel = 30 and regels = 17 the notes end on row
    // 46, so 4 blank rows remain and of five blocks the first four get one.
    std::int32_t witregels =
        std::clamp<std::int32_t>(kLaatsteRij - (regel + regels - 1), 0, static_cast<std::int32_t>(blokken.size()));
    for (const TBlok& b : blokken) {
        if (witregels > 0) {
            ++regel;
            --witregels;
        }
        PrintBalk(1, subkleur, static_cast<single>(regel));
        ZetStijl(10, true);
        PrintTekst(0, b.Kop, 0, regel);
        ZetStijl(10, false);
        // The row is raised before each line, since the heading still holds the current one, and
        // once more after the block. A block thus takes 1 + its number of lines, the same sum used
        // for kop and for the blank rows; change the three together.
        for (const std::string& t : b.Regels) PrintTekst(0, t, 0, ++regel);
        ++regel;
    }
    // Below the last note when that ends lower, still above the page's foot.
    ZetFont(8);
    // regel counts rows of 10 pt and this text is placed in rows of 8 pt, hence the factor 10 / 8.
    // With regel = 51 that is 63.75 and the fixed 64.5 holds; with regel = 53 it is 66.25 and the
    // credit line moves down.
    PrintTekstSchaal(0, kCreditInhoud, 0, std::max(64.5, regel * 10.0 / 8));
    PrintVoet(Pagina);
}

// --- history columns -------------------------------------------------------------------------

namespace {

// The outputs of the year and of the two history years; a year without history is empty.
struct TJaren {
    // References, not copies: the outputs must outlive this struct. Both history members may refer
    // to the same empty output.
    const TRekenUitvoer &Jaar, &Hist1, &Hist2;
};

// Falls back to the empty output when there is no history at all or when that one year has no
// output, so the page methods can read three outputs without testing for null.
TJaren Jaren(const TRekenUitvoer& uitvoer, const THistorie* h) {
    return {uitvoer, h && h->FRekenUitvoer1 ? *h->FRekenUitvoer1 : LegeUitvoer(),
            h && h->FRekenUitvoer2 ? *h->FRekenUitvoer2 : LegeUitvoer()};
}

}  // namespace

// --- farm portrait ---------------------------------------------------------------------------

void TRapportPagina::TekenPortret() {
    const TJaren j = Jaren(Uitvoer, G.Historie);
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    PrintBalkTekst(titelkleur, kLeegBasis, 5);
    ZetStijl(10, true);
    PrintTekst(0, "BASIS - Bedrijfsportret van uw bedrijf", 0, 5);
    // The columns stand 4 apart throughout; the width reckoned for the soil shares below is taken
    // from the first pair and relies on that.
    static constexpr double kKolommen[] = {18.5, 22.5, 26.5, 30.5};
    // Draws the band of a block with its title and column heads, then leaves the normal style set
    // and regel on the first row for figures. Callers add the blank row before a block themselves.
    auto kop = [&](std::string_view titel) {
        PrintBalk(1, subkleur, static_cast<single>(regel));
        ZetStijl(10, true);
        PrintTekst(0, titel, 0, regel);
        PrintTekst(2, IntNaarTekst(Scherm.Jaartal), kKolommen[0], regel);
        PrintTekst(2, IntNaarTekst(Scherm.Jaartal - 1), kKolommen[1], regel);
        PrintTekst(2, IntNaarTekst(Scherm.Jaartal - 2), kKolommen[2], regel);
        PrintTekst(2, "Ref", kKolommen[3], regel);
        ZetStijl(10, false);
        ++regel;
    };
    // Item i of a portrait field: year, the two history years and the reference.
    auto rij = [&](std::string_view label, auto veld, int i) {
        PrintTekst(0, label, 0, regel);
        // In an item, element 1 holds the value and element 2 the reference. The reference is read
        // from the report year alone, so a history year's own reference value does not appear.
        const std::string* cellen[] = {&(j.Jaar.*veld)[i][1], &(j.Hist1.*veld)[i][1], &(j.Hist2.*veld)[i][1],
                                       &(j.Jaar.*veld)[i][2]};
        for (int k = 0; k < 4; ++k) PrintTekst(2, *cellen[k], kKolommen[k], regel);
        ++regel;
    };
    using U = TRekenUitvoer;
    regel = 7;
    kop("Grond en gewassen");
    static constexpr std::string_view kGewassen[] = {
        "Areaal gewassen totaal (ha)", "- productiegras (ha)", "- natuurgras (ha)", "- snijmais (ha)",
        "- akkerbouw (ha)",           "Gemiddeld aandeel klaver in grasland (%)"};
    // The labels run from 0 and the items here from 2, hence i - 2; items 8 and 9 of the same
    // field are the soil shares, handled below.
    for (int i = 2; i <= 7; ++i) rij(kGewassen[i - 2], &U::PortretGewassen, i);
    PrintTekst(0, "Verdeling grondsoorten (%)", 0, regel++);
    // These two rows do not go through rij, because one cell holds six shares and needs its own
    // font size.
    for (int i = 8; i <= 9; ++i) {
        ZetStijl(10, false);
        PrintTekst(0, i == 8 ? "- gras" : "- bouw", 0, regel);
        ZetStijl(9, false);
        PrintTekst(0, ": veen / klei / nat zand / ov zand / drg zand / löss", 1.95, regel + 0.028);
        // The texts are prepared before they are measured, so that the width tested is the width
        // of what is printed.
        const std::string cellen[] = {
            VerwijderSpaties(j.Jaar.PortretGewassen[i][1]), VerwijderSpaties(j.Hist1.PortretGewassen[i][1]),
            VerwijderSpaties(j.Hist2.PortretGewassen[i][1]), VerwijderSpaties(j.Jaar.PortretGewassen[i][2])};
        // Six shares of two digits in three years do not fit the columns at 9 pt: the row takes
        // the largest size down to 7 pt at which its widest share fits beside the next column's,
        // and at 7 pt a share still too wide is shortened within its column.
        const int ruimte = static_cast<int>(Round((kKolommen[1] - kKolommen[0]) * KolomBreedte)) - 40;
        // On the line of the 9 pt legend beside it.
        double zak = 0;
        // All four cells are offered together so that they share one size. zak goes in as zero and
        // is then added to the row of the figures. The returned size is not needed here, as no
        // other style is set between the cells.
        PassendeGrootte({cellen[0], cellen[1], cellen[2], cellen[3]}, ruimte, 9, zak);
        for (int k = 0; k < 4; ++k) PrintTekst(2, Ingekort(cellen[k], ruimte), kKolommen[k], regel + zak);
        ++regel;
    }
    // The soil rows can leave a smaller size set, and kop draws its band before it chooses a style
    // of its own, so the 10 pt style is put back first.
    ZetStijl(10, false);
    ++regel;
    kop("Veestapel");
    static constexpr std::string_view kVee[] = {"Aantal melkkoeien",          "Aantal pinken",
                                                "Aantal kalveren",            "Jongvee per 10 melkkoeien",
                                                "Afvoer mk per 10 melkkoeien", "Aantal GVE melkvee",
                                                "Aantal GVE overige graasdieren", "Aantal GVE staldieren (intensief)"};
    for (int i = 1; i <= 8; ++i) rij(kVee[i - 1], &U::PortretVeestapel, i);
    // Milk figures are printed for type MK alone. For other farms the block takes no rows and the
    // blocks after it move up, since they follow regel and have no fixed rows.
    if (Invoer.TypeZUZ == "MK") {
        ++regel;
        kop("Melkproductie");
        static constexpr std::string_view kMelk[] = {
            "Melkproductie per bedrijf (kg)", "Melkproductie per hectare (kg)", "Melkproductie per melkkoe (kg)",
            "Vet-gehalte melk (%)",           "Eiwit-gehalte melk (%)",         "Fosfor-gehalte melk (mg/100 g)",
            "Ureum-gehalte melk (mg/100 g)"};
        for (int i = 1; i <= 7; ++i) rij(kMelk[i - 1], &U::PortretMelkprod, i);
    }
    ++regel;
    kop("Beweiding");
    static constexpr std::string_view kWeide[] = {"Beweiding koeien: dagen per jaar", "Beweiding koeien: uren per dag",
                                                  "Beweiding pinken: dagen per jaar",
                                                  "Beweiding kalveren: dagen per jaar"};
    for (int i = 1; i <= 4; ++i) rij(kWeide[i - 1], &U::PortretBeweiding, i);
    ++regel;
    kop("Erf en gebouwen");
    static constexpr std::string_view kErf[] = {"Stalsystemen: aandeel systemen met drijfmest (%)",
                                                "Stalsystemen: reductie ammoniakemissie uit drijfmest (%)",
                                                "Melkstallen: toegepast melksysteem",
                                                "Melkstallen: afvoer van reinigingswater",
                                                "Mestopslagen: opslagcapaciteit drijfmest (m3)",
                                                "Mestopslagen: opslagcapaciteit drijfmest (aantal mnd)"};
    for (int i = 1; i <= 6; ++i) {
        rij(kErf[i - 1], &U::PortretGebouwen, i);
        // Blank rows after items 2 and 4 part the housing, the milking parlour and the manure
        // storage.
        if (i == 2 || i == 4) ++regel;
    }
    PrintVoet(Pagina);
}

// --- environment and climate -----------------------------------------------------------------

namespace {

// A row's place in its array is also its item number in the output, counted from 1: the third row
// prints item 3. Reordering rows here would put labels beside the wrong figures. Kolom indents the
// parts under their total, and Formaat shapes the mean alone, as the years arrive as finished
// text.
struct TMilieuRij {
    std::string_view Label;
    double Kolom;
    std::string_view Formaat;
};
constexpr TMilieuRij kOverschot[] = {
    {"Overschot bodem totaal per ha (kg N)", 0, "0"},
    {"Aanvoer kunstmest (kg N)", 1, "0"},
    {"Aanvoer organische mest, weidemest (kg N)", 1, "0"},
    {"Aanvoer klaver, depositie, veenmineralisatie (kg N)", 1, "0"},
    {"Afvoer geoogste producten (kg N)", 1, "0"},
};
constexpr TMilieuRij kAmmoniak[] = {
    {"Emissie graasdieren totaal per GVE (kg NH3)", 0, "0"},
    {"Emissie uit stal en mestopslag (kg NH3)", 1, "0"},
    {"Emissie graasdieren totaal per ha (kg NH3)", 0, "0"},
    {"Emissie bij bemesting en oogst (kg NH3)", 1, "0"},
};
constexpr TMilieuRij kEiwit[] = {
    {"Aandeel eiwit afkomstig van eigen land (%)", 0, "0"},
    {"Eiwit in rantsoen, eigen veevoer (kg N / GVE)", 1, "0"},
    {"Eiwit in rantsoen, totaal veevoer (kg N / GVE)", 1, "0"},
};
constexpr TMilieuRij kGrasland[] = {
    {"Aandeel blijvend grasland op bedrijf (%)", 0, "0"},
    {"Oppervlakte blijvend grasland, uit GDI (ha)", 1, "0.00"},
    {"Oppervlakte bedrijf, excl. RVO codes 332,335,338 (ha)", 1, "0.00"},
};
// Used by both climate tables, with and without peat. TekenMilieu also recognises those tables by
// the address of this array, so giving one of them a copy would bring it back on the page of a
// young-stock farm.
constexpr TMilieuRij kKlimaat[] = {
    {"Emissie voor melkvee totaal per kg FPCM (g CO2-eq)", 0, "0"},
    {"Allocatiefactor voor de productie van meetmelk", 0, "0.00"},
    {"Emissie melkproductie totaal per kg FPCM (g CO2-eq)", 0, "0"},
    {"Emissie uit pensfermentatie (g CO2-eq)", 1, "0"},
    {"Emissie uit opgeslagen mest (g CO2-eq)", 1, "0"},
    {"Emissie uit voerproductie (g CO2-eq)", 1, "0"},
    {"Emissie uit energiebronnen (g CO2-eq)", 1, "0"},
    {"Emissie uit aanvoerbronnen (g CO2-eq)", 1, "0"},
};

// A table's items in the three outputs: item r's value and reference.
struct TMilieuTabel {
    // Titel1 is the heading on the dairy-branch page, Titel2 the one on the whole-farm page.
    std::string_view Titel1, Titel2;
    std::span<const TMilieuRij> Rijen;
    // The field of item r (from 1) of an output, page 1 or 2.
    const std::string& (*Cel)(const TRekenUitvoer& u, int pagina, int r, int element);
};

// The two fields are template arguments, so each table gets a plain function with the same
// signature and all of them fit in the one pointer type of TMilieuTabel.
template <auto Melkvee, auto Bedrijf>
const std::string& Cel(const TRekenUitvoer& u, int pagina, int r, int element) {
    return pagina == 1 ? (u.*Melkvee)[r][element] : (u.*Bedrijf)[r][element];
}

using U = TRekenUitvoer;
// The position in this array carries meaning: TekenMilieu gives tables 2 and 3 a percent sign, and
// tables 4 and up a wider gap before their third row. A table inserted or moved here requires
// those index tests to be changed as well.
const TMilieuTabel kTabellen[] = {
    {"Melkveetak - Stikstofbodemoverschot", "Bedrijf - Stikstofbodemoverschot", kOverschot,
     Cel<&U::DzhMelkvee_OvrBodem, &U::DzhBedrijf_OvrBodem>},
    {"Melkveetak - Emissie ammoniak", "Bedrijf - Emissie ammoniak", kAmmoniak,
     Cel<&U::DzhMelkvee_Ammoniak, &U::DzhBedrijf_Ammoniak>},
    {"Melkveetak - Eiwit van eigen land in rantsoen melkvee", "Bedrijf - Eiwit van eigen land in rantsoen melkvee",
     kEiwit, Cel<&U::DzhMelkvee_EiwRants, &U::DzhBedrijf_EiwRants>},
    {"Melkveetak - Blijvend grasland", "Bedrijf - Blijvend grasland", kGrasland,
     Cel<&U::DzhMelkvee_BlijGras, &U::DzhBedrijf_BlijGras>},
    {"Melkveetak - Emissie broeikasgassen (incl. veen)", "Bedrijf - Emissie broeikasgassen (incl. veen)", kKlimaat,
     Cel<&U::DzhMelkvee_KlimaatI, &U::DzhBedrijf_KlimaatI>},
    {"Melkveetak - Emissie broeikasgassen (excl. veen)", "Bedrijf - Emissie broeikasgassen (excl. veen)", kKlimaat,
     Cel<&U::DzhMelkvee_KlimaatE, &U::DzhBedrijf_KlimaatE>},
};

}  // namespace

// Draws either page from the same tables: deel 1 takes the dairy branch, deel 2 the whole farm.
// deel chooses the titles and the output fields, and only deel 1 can carry the ** marks.
void TRapportPagina::TekenMilieu(int deel) {
    const TJaren j = Jaren(Uitvoer, G.Historie);
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    PrintBalkTekst(titelkleur, kLeegBasis, 5);
    ZetStijl(10, true);
    PrintTekst(0, deel == 1 ? "BASIS - Milieu & Klimaat: Zuivere melkveetak" : "BASIS - Milieu & Klimaat: Gehele bedrijf",
               0, 5);
    // The marks of page 1: a year whose dairy-branch figures were not calculated.
    const char* const merk = deel == 1 && !j.Jaar.DzhMelkvee_Berekend ? "**" : "";
    // A history year is marked only if its output is complete, so a year that could not be
    // calculated is not presented as one with too little dairy land. The report year is tested
    // without that condition.
    const char* const merk1 = deel == 1 && j.Hist1.UitvoerCompleet && !j.Hist1.DzhMelkvee_Berekend ? "**" : "";
    const char* const merk2 = deel == 1 && j.Hist2.UitvoerCompleet && !j.Hist2.DzhMelkvee_Berekend ? "**" : "";
    static constexpr double kKolommen[] = {18.5, 21.5, 24.5, 27.5, 30.5};
    const std::string koppen[] = {IntNaarTekst(Scherm.Jaartal) + merk, IntNaarTekst(Scherm.Jaartal - 1) + merk1,
                                  IntNaarTekst(Scherm.Jaartal - 2) + merk2, "Gem", "Ref"};
    // The title's row. Each table moves down two rows before its band, so the first band stands on
    // row 7. regelF is the fractional counterpart of regel, needed for the steps of one and a
    // half.
    regelF = 5;
    // The footprint tables are per kg of milk: a young-stock farm has none, and its zeros beside
    // a dairy reference would read as a result.
    const bool jongvee = Invoer.TypeZUZ == "JV";
    for (std::size_t t = 0; t < std::size(kTabellen); ++t) {
        const TMilieuTabel& tabel = kTabellen[t];
        // Skips both climate tables, which share these rows. t goes on counting, so the tests on
        // the table number keep their meaning.
        if (jongvee && tabel.Rijen.data() == kKlimaat) continue;
        VerhoogRegel(regelF, 2);
        PrintBalk(1, subkleur, regelF);
        ZetStijl(10, true);
        PrintTekst(0, deel == 1 ? tabel.Titel1 : tabel.Titel2, 0, regelF);
        for (int k = 0; k < 5; ++k) PrintTekst(2, koppen[k], kKolommen[k], regelF);
        ZetStijl(10, false);
        // In these two tables the first item is a percentage; the rows under it are kilograms or
        // hectares and stay bare.
        const bool procent = t == 2 || t == 3;
        for (std::size_t i = 0; i < tabel.Rijen.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            const TMilieuRij& rij = tabel.Rijen[i];
            VerhoogRegel(regelF, (t >= 4 && r == 3) ? 1.5F : 1);
            std::string label(rij.Label);
            if (deel == 2 && t == 1 && r == 4) label += " ";
            PrintTekst(0, label, rij.Kolom, regelF);
            std::string cellen[] = {tabel.Cel(j.Jaar, deel, r, 1), tabel.Cel(j.Hist1, deel, r, 1),
                                    tabel.Cel(j.Hist2, deel, r, 1), "", tabel.Cel(j.Jaar, deel, r, 2)};
            // The mean is taken before the percent signs are added, so it is worked out from bare
            // figures: 60, 62 and 64 give 62, and the loop below then makes 62% of it like the
            // others.
            cellen[3] = GemiddeldeTekst(rij.Formaat, cellen[0], cellen[1], cellen[2]);
            for (int k = 0; k < 5; ++k) {
                // An empty cell stays empty instead of showing a lone sign, and a text that
                // already ends in one does not get a second.
                if (procent && r == 1 && !cellen[k].empty() && !cellen[k].ends_with('%')) cellen[k] += "%";
                PrintTekst(2, cellen[k], kKolommen[k], regelF);
            }
        }
    }
    if (jongvee) {
        VerhoogRegel(regelF, 2);
        PrintTekst(0, "Emissie broeikasgassen per kg FPCM: niet van toepassing, een jongveebedrijf produceert geen melk.",
                   0, regelF);
    }
    // Tests the first character: an unset mark is an empty text and not a null pointer. One
    // explanation serves however many years are marked.
    if (*merk || *merk1 || *merk2) {
        VerhoogRegel(regelF, 3);
        ZetStijl(10, true);
        PrintTekst(0, "** Voor het desbetreffende jaar zijn geen duurzaamheidskengetallen-melkveetak berekend", 0,
                   regelF);
        VerhoogRegel(regelF, 1);
        PrintTekst(0, "    omdat de berekende bedrijfsoppervlakte voor de melkveetak kleiner is dan 0.01 ha.", 0,
                   regelF);
        ZetStijl(10, false);
    }
    PrintVoet(Pagina);
}

}  // namespace tolvane

// --- result key figures ----------------------------------------------------------------------

namespace tolvane {

namespace {

// Binds a field and its item number at compile time, leaving the output and the element, 1 for the
// value and 2 for the reference, to the caller. This lets one table hold rows from fields of
// different types.
template <auto Veld, int Rij>
const std::string& Kg(const TRekenUitvoer& u, int element) {
    return (u.*Veld)[Rij][element];
}

// Decides how a row is treated: Gewoon is printed for every farm, Voordeel as a signed and
// coloured percentage, Melkvee for dairy farms alone, and Voetafdruk per ton of milk or per
// livestock unit depending on the farm type.
enum class TKgSoort : std::uint8_t { Gewoon, Voordeel, Melkvee, Voetafdruk };

// Groep counts from 1 and selects the heading in kGroepen. Noot is printed at the left edge, in
// the space under the group name, and not behind the label.
struct TKengetal {
    int Groep;
    std::string_view Label, Noot;
    const std::string& (*Cel)(const TRekenUitvoer& u, int element);
    std::string_view Formaat;
    TKgSoort Soort = TKgSoort::Gewoon;
};

constexpr std::string_view kGroepen[] = {
    "Bedrijfsoverschot", "Bodemoverschot",   "ZUZ-excretie bedrijf", "Efficiëntie voeding",   "Efficiëntie bodem",
    "Opbrengst grasland", "Opbrengst maisland", "Ammoniak emissie", "Broeikasgassen LCA *", "Broeikasgassen NIR **"};

using U = TRekenUitvoer;
// Rows of a group are printed in the order they have here. A note belongs on a second or later
// row, because the first shares its line with the group name. The footprint labels open with a
// colon, as their unit is put in front when they are printed, and their order must match kPerGve
// row for row.
const TKengetal kKengetallen[] = {
    {1, "Overschot per ha: stikstof (kg N)", "", Kg<&U::ScoreOverHa, 1>, "0"},
    {1, "Overschot per ha: fosfaat (kg P2O5)", "", Kg<&U::ScoreOverHa, 2>, "0"},
    {2, "Overschot per ha: stikstof (kg N)", "", Kg<&U::ScoreOverHa, 3>, "0"},
    {2, "Overschot per ha: fosfaat (kg P2O5)", "", Kg<&U::ScoreOverHa, 4>, "0"},
    {2, "Aanvoer effectieve org.stof per ha (kg EOS)", "", Kg<&U::ScoreOrgStof, 1>, "0"},
    {3, "Voordeel bedrijfsspecifieke excretie: stikstof", "", Kg<&U::ScoreZuz, 1>, "0", TKgSoort::Voordeel},
    {3, "Voordeel bedrijfsspecifieke excretie: fosfaat", "", Kg<&U::ScoreZuz, 2>, "0", TKgSoort::Voordeel},
    {3, "Meetmelk per kg ZUZ-excretie: stikstof (kg)", "", Kg<&U::ScoreZuz, 5>, "0", TKgSoort::Melkvee},
    // Whole kilograms, as the years it averages are published.
    {3, "Meetmelk per kg ZUZ-excretie: fosfaat (kg)", "", Kg<&U::ScoreZuz, 6>, "0", TKgSoort::Melkvee},
    {4, "Benutting: stikstof (%)", "", Kg<&U::ScoreBenutN, 2>, "0"},
    {4, "Benutting: fosfaat (%)", "", Kg<&U::ScoreBenutP, 2>, "0"},
    {5, "Benutting: stikstof (%)", "", Kg<&U::ScoreBenutN, 4>, "0"},
    {5, "Benutting: fosfaat (%)", "", Kg<&U::ScoreBenutP, 4>, "0"},
    {6, "Opbrengst netto per ha: DS (kg ds)", "", Kg<&U::ScoreOpbGras, 2>, "0"},
    {6, "Opbrengst netto per ha: kVEM2022 (kvem)", "(ha, incl. bufferstroken)", Kg<&U::ScoreOpbGras, 3>, "0"},
    {6, "Opbrengst netto per ha: stikstof (kg N)", "(excl. voor- en nagewas)", Kg<&U::ScoreOpbGras, 4>, "0"},
    {6, "Opbrengst netto per ha: fosfaat (kg P2O5)", "", Kg<&U::ScoreOpbGras, 5>, "0"},
    {7, "Opbrengst netto per ha: DS (kg ds)", "", Kg<&U::ScoreOpbMais, 2>, "0"},
    {7, "Opbrengst netto per ha: kVEM2022 (kvem)", "(ha, incl. bufferstroken)", Kg<&U::ScoreOpbMais, 3>, "0"},
    {7, "Opbrengst netto per ha: stikstof (kg N)", "(excl. voor- en nagewas)", Kg<&U::ScoreOpbMais, 4>, "0"},
    {7, "Opbrengst netto per ha: fosfaat (kg P2O5)", "", Kg<&U::ScoreOpbMais, 5>, "0"},
    {8, "Per bedrijf: totaal (kg NH3)", "", Kg<&U::ScoreAmmoniak, 1>, "0"},
    {8, "Per ton melk: totaal (kg NH3)", "(incl. staldieren)", Kg<&U::ScoreAmmoniak, 2>, "0.00"},
    {8, "Per GVE: stal en mestopslag (kg NH3)", "", Kg<&U::ScoreAmmoniak, 3>, "0.0"},
    {8, "Per ha: bemesting en oogst (kg NH3)", "", Kg<&U::ScoreAmmoniak, 4>, "0.0"},
    {9, ": on-farm methaan (kg CH4)", "", Kg<&U::ScoreBkgMelk, 1>, "0.0", TKgSoort::Voetafdruk},
    {9, ": on-farm lachgas (kg N2O)", "(excl. overige takken)", Kg<&U::ScoreBkgMelk, 2>, "0.00", TKgSoort::Voetafdruk},
    {9, ": on-farm koolstof (kg CO2)", "", Kg<&U::ScoreBkgMelk, 3>, "0", TKgSoort::Voetafdruk},
    {9, ": on-farm totaal (kg CO2-eq)", "", Kg<&U::ScoreBkgMelk, 4>, "0", TKgSoort::Voetafdruk},
    {9, ": off-farm totaal (kg CO2-eq)", "", Kg<&U::ScoreBkgMelk, 5>, "0", TKgSoort::Voetafdruk},
    {9, ": totaal (kg CO2-eq)", "", Kg<&U::ScoreBkgMelk, 6>, "0", TKgSoort::Voetafdruk},
    {10, "Bedrijf sector landbouw: methaan (kg CH4)", "", Kg<&U::ScoreBkgNIR, 1>, "0"},
    {10, "Bedrijf sector landbouw: lachgas (kg N2O)", "(excl. overige takken)", Kg<&U::ScoreBkgNIR, 2>, "0"},
    {10, "Bedrijf sector landbouw: kooldioxide (kg CO2)", "", Kg<&U::ScoreBkgNIR, 3>, "0"},
};
// The footprint rows of a young-stock farm, per livestock unit, in the formats the calculation
// gives them: a mean has no decimal its years lack.
struct TPerGve {
    const std::string& (*Cel)(const TRekenUitvoer&, int);
    std::string_view Formaat;
};
// Found by counting footprint rows, not by label: the first row of group 9 takes entry 0, the
// sixth entry 5. A footprint row added to kKengetallen needs an entry at the same place here.
const TPerGve kPerGve[] = {{Kg<&U::ScoreBkgGve, 1>, "0"}, {Kg<&U::ScoreBkgGve, 2>, "0.0"},
                           {Kg<&U::ScoreBkgGve, 3>, "0"}, {Kg<&U::ScoreBkgGve, 4>, "0"},
                           {Kg<&U::ScoreBkgGve, 5>, "0"}, {Kg<&U::ScoreBkgGve, 6>, "0"}};

// Leaves the sign and digits, so 5% becomes 5 and can be averaged; an empty text stays empty.
std::string ZonderProcent(std::string_view t) {
    std::string uit;
    for (char c : t)
        if (c != '%') uit += c;
    return uit;
}

}  // namespace

void TRapportPagina::TekenKengetallen() {
    const TJaren j = Jaren(Uitvoer, G.Historie);
    const bool melkvee = Invoer.TypeZUZ == "MK", jongvee = Invoer.TypeZUZ == "JV";
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    PrintBalkTekst(titelkleur, kLeegBasis, 5);
    ZetStijl(10, true);
    PrintTekst(0, "BASIS - Resultaatkengetallen VUM", 0, 5);
    PrintBalk(1, subkleur, 7);
    ZetStijl(10, true);
    PrintTekst(2, IntNaarTekst(Scherm.Jaartal), 22, 7);
    PrintTekst(2, IntNaarTekst(Scherm.Jaartal - 1), 24.25, 7);
    PrintTekst(2, IntNaarTekst(Scherm.Jaartal - 2), 26.5, 7);
    PrintTekst(2, "Gem", 28.75, 7);
    PrintTekst(2, "Ref", 31, 7);
    ZetStijl(10, false);
    regelF = 7;
    for (int g = 1; g <= 10; ++g) {
        // The heading is printed before it is known whether rows follow. For a farm that is
        // neither MK nor JV, group 9 therefore shows its name without figures.
        VerhoogRegel(regelF, 1.5F);
        ZetStijl(10, true);
        PrintTekst(0, kGroepen[g - 1], 0, regelF);
        ZetStijl(10, false);
        // The first row printed stands on the line of the group name, so it does not move down.
        // Rows that do not apply are skipped before this flag is touched and leave no gap.
        bool eerste = true;
        // Position among the footprint rows, used as the index into kPerGve; it is raised after
        // the lookup, so the first row reads entry 0.
        int voetafdruk = 0;
        for (const TKengetal& k : kKengetallen) {
            if (k.Groep != g) continue;
            if (k.Soort == TKgSoort::Melkvee && !melkvee) continue;
            auto cel = k.Cel;
            std::string_view formaat = k.Formaat;
            std::string label(k.Label);
            if (k.Soort == TKgSoort::Voetafdruk) {
                if (!melkvee && !jongvee) continue;
                if (jongvee) {
                    cel = kPerGve[voetafdruk].Cel;
                    formaat = kPerGve[voetafdruk].Formaat;
                }
                ++voetafdruk;
                // Gives, for example, \"Bedrijf per ton FPCM: on-farm methaan (kg CH4)\" on a
                // dairy farm and \"Bedrijf per GVE: on-farm methaan (kg CH4)\" on a young-stock
                // farm.
                label = std::string(melkvee ? "Bedrijf per ton FPCM" : "Bedrijf per GVE") + label;
            }
            if (!eerste) VerhoogRegel(regelF, 1);
            eerste = false;
            const std::string& jaar = cel(j.Jaar, 1);
            const std::string& h1 = cel(j.Hist1, 1);
            const std::string& h2 = cel(j.Hist2, 1);
            const std::string& ref = cel(j.Jaar, 2);
            std::string gem;
            const bool voordeel = k.Soort == TKgSoort::Voordeel;
            if (voordeel) {
                // The percent signs are taken off for the reckoning and put back on the result.
                // With 4%, 6% and 5% the mean is 5 and becomes +5%; a mean of -3 becomes -3%, and
                // zero gets no plus. An empty mean is left empty.
                gem = GemiddeldeTekst("0", ZonderProcent(jaar), ZonderProcent(h1), ZonderProcent(h2));
                if (!gem.empty()) {
                    if (TekstNaarGetal(gem) > 0) gem = "+" + gem;
                    gem += "%";
                }
            } else {
                gem = GemiddeldeTekst(formaat, jaar, h1, h2);
            }
            // A row whose widest figure is wider than its column (seven digits, as a small field
            // credited with a large harvest gives) is set smaller, all five alike, on the line of the
            // 10 pt label beside it.
            double zak = 0;
            // 2.25 is the distance between neighbouring columns, the same for all five, so one
            // width limits them all. The size is kept here because waarde switches between it and
            // the 10 pt of the label for every figure.
            const int grootte =
                PassendeGrootte({jaar, h1, h2, ref, gem}, static_cast<int>(Round(2.25 * KolomBreedte)) - 40, 10, zak);
            ZetStijl(10, false);
            // Sets colour and size for one figure and puts both back, so the label and note
            // printed between the figures stay black and at 10 pt. Only the advantage rows take a
            // colour, chosen from the text itself.
            auto waarde = [&](const std::string& tekst, double kolom) {
                Canvas.Font.Kleur = voordeel ? KleurTeken(tekst) : clZwart;
                ZetStijl(grootte, false);
                PrintTekst(2, tekst, kolom, regelF + zak);
                ZetStijl(10, false);
                Canvas.Font.Kleur = clZwart;
            };
            waarde(h2, 26.5);
            waarde(h1, 24.25);
            // Clear of the widest group name on the same line.
            PrintTekst(0, label, 6.7, regelF);
            // The note on catch crops is shown only when Invoer.jnVoorNa() holds. It is recognised
            // by its wording, so this text and the one in kKengetallen must be changed together.
            if (!k.Noot.empty() && (k.Noot != "(excl. voor- en nagewas)" || Invoer.jnVoorNa())) {
                ZetStijl(8, false);
                PrintTekst(0, k.Noot, 0, regelF);
                ZetStijl(10, false);
            }
            waarde(jaar, 22);
            waarde(ref, 31);
            waarde(gem, 28.75);
        }
    }
    // Explains the asterisks that end the names of groups 9 and 10 in kGroepen.
    VerhoogRegel(regelF, 1.5F);
    PrintTekst(0, "*", 0, regelF);
    PrintTekst(0, "LCA-rekenwijze", 0.7, regelF);
    // The colon clear of the longer of the two names.
    PrintTekst(0, ": Emissies op het bedrijf zelf en emissies uit aangevoerde producten en energie", 5.1, regelF);
    VerhoogRegel(regelF, 1);
    PrintTekst(0, "**", 0, regelF);
    PrintTekst(0, "NIR-rekenwijze", 0.7, regelF);
    PrintTekst(0, ": Emissies op het bedrijf zelf, behorend bij sector landbouw", 5.1, regelF);
    PrintVoet(Pagina);
}

}  // namespace tolvane
