// The soil-carbon frame (page 26): the carbon balance of mineral soils per land category, the
// decomposition of peat soils with their hydrology, and the carbon summary. The greenhouse-gas
// frame (page 27): the emission per source of the farm and of the livestock branch, per kg of
// product, its share and its split into biogenic, fossil, land-use-change and peat parts.

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "results/result_figures.h"
#include "sheets/frames/result_frame_build.h"

namespace tolvane {

using namespace frames;
using U = TRekenUitvoer;

// Lays out two result pages and fills them from the calculation output. A builder first adds
// blocks, rows and cells, and many value cells get a tag of 100 x block + 10 x row + column. A
// closing pass over the value labels splits the tag and looks up the text. Labels with a text or
// visibility of their own carry a name and are reached through f[name], so they must be built
// first. In the carbon frame the block digit picks a source from a table, in the greenhouse-gas
// frame a member of the record.
TFrameInhoud SchrijfResultaatBEC(const TFrameBron& b) {
    TFrameInhoud f;
    TBouwer m(f, 26, "TFraResultBEC");
    const std::vector<TNaamTekst> categorieen = {"Grasland", "Snijmais", "Akkerbouw", "Bedrijf"};
    // Tags the cells for the lookup at the end: block 2, row 5 gives 251 to 254, one per land
    // category. Row and column have one digit each, so neither can go beyond nine.
    auto rij = [&](const char* t, int blok, int r, int kolommen = 4) {
        std::vector<frames::TCel> cellen;
        for (int k = 1; k <= kolommen; ++k) cellen.emplace_back(100 * blok + 10 * r + k);
        m.Rij(t, cellen);
    };
    m.Blok("PnlMiner", N("SttMiner", "Bodembalans C - minerale gronden"), categorieen);
    m.Rij("Areaal");
    rij("Oppervlakte grondcategorie (ha)", 1, 1);
    m.Rij("Bodem (0-25 cm)");
    const char* bodem[] = {"Gehalte OS (%)", "Gehalte C-organisch (%)", "Gehalte lutum (%)", "C/N verhouding (-)",
                           "Koolstofvoorraad (t C/ha)"};
    for (int r = 1; r <= 5; ++r) rij(bodem[r - 1], 2, r);
    m.Rij("Aanvoer");
    rij("Totaal (t C/ha)", 3, 1);
    rij("- gewas (t C/ha)", 3, 2);
    rij("- mest (t C/ha)", 3, 3);
    m.Rij("Afvoer");
    // Still block 3, row 4, though it stands under another heading: supply and removal share one
    // output table. The block digit names the source, not the place in the frame.
    rij("Mineralisatie (t C/ha)", 3, 4);
    m.Rij("Balans");
    rij("Voorraadverandering (t C/ha)", 4, 1);
    rij("Netto emissie (kg CO2/ha)", 4, 2);

    m.Blok("PnlOrgan", N("SttOrgan", "Afbraak C - organische gronden"), categorieen);
    m.Rij("Areaal");
    rij("Oppervlakte grondcategorie (ha)", 5, 1);
    rij("Methode: SOMERS | Kuikman (%)", 5, 2);
    m.Rij("Afbraak");
    // Block 7 sits in this panel and block 6 in the hydrology panel below, so the tags do not rise
    // in reading order.
    rij("Koolstofafbraak (t C/ha)", 7, 1);
    rij("Netto-emissie (kg CO2/ha)", 7, 2);
    m.Blok("PnlHydro", "Hydrologische toestand op bedrijf per methode",
           {N("SttKust", "SOMERS (kustvlakte)"), N("SttHoog", "Kuikman (vnl. hooggelegen)")});
    rij("Dominante grondsoort", 6, 1, 2);
    rij("Dominante ontwatering", 6, 2, 2);
    rij("Gemiddelde slootafstand", 6, 3, 1);
    rij("Gemiddeld zomerpeil / winterpeil (tov maaiveld)", 6, 4, 1);
    rij("Areaal met infiltratiemaatregelen ", 6, 5, 1);

    m.Blok("PnlTotaal", N("SttTotaal", "Koolstof totaal overzicht"), categorieen);
    m.Rij("Areaal");
    rij("Oppervlakte grondcategorie (ha)", 9, 1);
    m.Rij("EOS");
    rij("Totale EOS-aanvoer (kg/ha)", 9, 2);
    m.Rij("CO2");
    rij("Emissie per ha grondcategorie (kg CO2/ha)", 9, 3);
    m.Blok("PnlMelk", "", {"Bedrijf", "CO2 landuse", "CO2 veen"});
    // These columns start at 0: 810 is block 8, row 1, column 0. The bounds check below accepts
    // column 0 for this reason.
    m.Rij("Emissie per kg meetmelk (g CO2/kg FPCM)", {810, 811, 812});
    m.Rij("Emissie productie melk (g CO2/kg FPCM) *", {820, 821, 822});
    m.Noot("* Dit is de CO2-emissie na toedeling aan de melkveetak en allocatie naar vlees- en melkproductie");

    const bool organisch = b.invoer.OppBedrijfOrgan() > 0;
    // Without organic soil only the two method heads disappear; the rows under them are still
    // built and filled.
    f["SttKust"].zichtbaar = f["SttHoog"].zichtbaar = organisch;
    // Indexed by the block digit, so the order must follow the block numbers used above. Entry 0
    // is a null placeholder, as blocks count from 1.
    const TTekstBron bronnen[] = {nullptr,
                             Uit<&U::BEC_Miner_Areaal>,
                             Uit<&U::BEC_Miner_Bodem>,
                             Uit<&U::BEC_Miner_AanAfv>,
                             Uit<&U::BEC_Miner_Balans>,
                             Uit<&U::BEC_Organ_Areaal>,
                             Uit<&U::BEC_Organ_Hydro>,
                             Uit<&U::BEC_Organ_Afbraak>,
                             Uit<&U::BEC_Koolstof_Melk>,
                             Uit<&U::BEC_Koolstof_Sam>};
    // Highest row per block, in step with the sources: block 3 takes rows 1 to 4. A row tagged
    // beyond its figure here would show up empty.
    const int rijen[] = {0, 1, 5, 4, 2, 2, 6, 2, 2, 3};
    ElkeWaarde(f, [&](TFrameLabel& l) {
        const TTagDeel d = DeelTag(l.tag);
        // The block range is tested before rijen[d.blok] is read, which keeps the index inside the
        // table. Tag 251 passes as block 2, row 5; 261 would fail, get an empty text and not reach
        // its source.
        const bool binnen = d.blok >= 1 && d.blok <= 9 && d.rij >= 1 && d.rij <= rijen[d.blok] && d.kolom >= 0;
        l.tekst = binnen ? bronnen[d.blok](b.uitvoer, d.rij, d.kolom) : std::string();
        l.kleur = kFrameZwart;
    });
    return f;
}

// --- greenhouse gases ---------------------------------------------------------------------------

namespace {

// Picks the record member for a block digit. deel is 1 for the farm and 2 for the branch; k is 0
// for the total and 1 to 4 for the biogenic, fossil, land-use-change and peat part. Block 6 is not
// in use and gives the empty text, as does an unknown number. The result is a reference, so what a
// case returns must outlive the call.
const std::string& BkgCel(const RecBkg& g, int blok, int r, int deel, int k) {
    switch (blok) {
        case 1: return Tekst(g.Pens, r, deel, k);
        case 2: return Tekst(g.Stop, r, deel, k);
        case 3: return Tekst(g.Veld, r, deel, k);
        case 4: return Tekst(g.Energie, r, deel, k);
        case 5: return Tekst(g.Aanvoer, r, deel, k);
        case 7: return Tekst(g.Totaal, r, deel, k);
        default: return Leeg();
    }
}

}  // namespace

// The order of the stages matters: the layout is built with default heads, then the named labels
// get their texts, then the last pass fills the tagged cells. Blocks 1 to 5 are the source groups,
// block 7 the totals.
TFrameInhoud SchrijfResultaatBKG(const TFrameBron& b) {
    TFrameInhoud f;
    TBouwer m(f, 27, "TFraResultBKG");
    const RecBkg& g = b.uitvoer.Broeikasgassen;
    m.Blok("Panel3", "Producten bedrijf", {"Productie", N("SttVee0", "Melkvee-tak"), "Allocatie"});
    m.Rij("Melk  : Geleverde hoeveelheid meetmelk (kg FPCM)", {"LblProdMelk", "", "LblAllocMelk"});
    m.Toelichting("SttToelIDF", "Toelichting berekening IDF-meetmelk",
                  "De weergegven melkproductie betreft de hoeveelheid IDF-meetmelk. De berekening van IDF-meetmelk\n"
                  "wijkt iets af van de gebruikelijke meetmelk berekening die in de voeding gebruik wordt.\n\n"
                  "Meetmelk IDF   = melk x (0.2534 + 0.1226 x %vet + 0.0776 x %eiwit\nMeetmelk voer = melk x "
                  "(0.3370 + 0.1160 x %vet + 0.0600 x %eiwit");
    m.Rij("Vlees : Afvoer dieren, levend gewicht (kg LW)", {"LblProdVlees", "", "LblAllocVlees"});

    const std::vector<TNaamTekst> koppen = {"Bedrijf, excl overig", N("SttVee1", "Melkvee-tak"),
                                           N("SttEenh1", "Productie FPCM"), "Aandeel", "Biogeen",
                                           N("SttFossiel1", "Fossiel*"), "LUC", "Veen"};
    m.Blok("Panel4", "Global Warming Potential (GWP)", koppen);
    m.KopRij({N("LblGwpWaarden", ""), "(kg CO2-eq)", "(kg CO2-eq)", "(g CO2-eq/kg)", "(%)", "", "", "", ""});
    // Nine entries stand over eight columns because this one takes the caption column. It becomes
    // a value label to show the factors filled in below.
    f["LblGwpWaarden"].soort = TLabelSoort::waarde;
    // Tag column 3 is skipped, so the eight cells carry 1, 2 and 4 to 9. The third head, per kg of
    // product, thus belongs to tag column 4.
    auto bronRij = [&](const std::string& t, int blok, int r) {
        std::vector<frames::TCel> cellen;
        for (int k : {1, 2, 4, 5, 6, 7, 8, 9}) cellen.emplace_back(100 * blok + 10 * r + k);
        m.Rij(t, cellen);
    };
    // The position of a group fixes its block number and that of a caption its row number. Moving
    // one here without its data would set it beside the figures of another source.
    const std::pair<const char*, std::vector<const char*>> groepen[] = {
        {"Pensfermentatie",
         {"Melkvee: vers gras", "Melkvee: grasland oogstproducten", "Melkvee: snijmais oogstproducten",
          "Melkvee: overig ruwvoer, vochtrijke producten", "Melkvee: krachtvoeders, melkproducten",
          "Overige graasdieren"}},
        {"Stal en mestopslag", {"Opgeslagen mest: methaan", "Opgeslagen mest: lachgas"}},
        {"Voerproductie",
         {"Veld, bodem, sloot: methaan", "Veld, bodem, sloot: lachgas", "Veld, bodem, sloot: koolstofdioxide"}},
        {"Energie",
         {"Elektriciteit", "Aardgas", "Diesel", "Overige fossiele brandstoffen", "Energieproductie tbv bedrijf",
          "Lekkage methaan uit mestvergister"}},
        {"Aanvoerbronnen",
         {"Extern voerbewerken en productie werktuigen", "Grasland voerproducten (excl. eigen grasvezelkuil)",
          "Snijmais voerproducten", "Overig ruwvoer en vochtrijke bijproducten",
          "Krachtvoeders, mineralen en melkproducten", "Kunstmest, org.mest, mestadditief, zuur, loog",
          "Vee, water, strooisel, plastic, gewasbescherming"}}};
    int blok = 0;
    for (const auto& [titel, rijen] : groepen) {
        ++blok;
        m.Rij(titel);
        // A title row has no cells, so its caption is the label added last. Set this before adding
        // anything else to the frame.
        f.labels.back().vet = true;
        if (blok == 4)
            m.Toelichting("SttToelEnergie", "Toelichting berekening van CO2 energie",
                          "De getoonde CO2-emissie bij fossiele brandstoffen is een totaal van:\n- emissies tijdens "
                          "verbranding\n- emissies tijdens productie\n- emissies tijdens transport");
        // Captions count from 0, tag rows from 1: Diesel is index 2 of block 4 and starts at tag
        // 431.
        for (std::size_t r = 0; r < rijen.size(); ++r) bronRij(rijen[r], blok, static_cast<int>(r) + 1);
    }
    m.Noot("* Fossiel is incl. N2O");
    m.Blok("PnlBkgKop", N("SttBkgKop", "Emissie broeikasgassen totaal"),
           {"Bedrijf, excl overig", N("SttVee2", "Melkvee-tak"), N("SttEenh2", "Productie FPCM"), "Aandeel", "Biogeen",
            "Fossiel*", "LUC", "Veen"});
    m.Toelichting(
        "SttToelBkgMelk", "Toelichting berekening van kengetal: emissie broeikasgassen",
        "Dit overzicht geeft de CO2 per kg FPCM via een LCA-rekenwijze volgens de PEFCR-regels.\n\nUitleg bij de "
        "weergave van de kolommen:\n- Bedrijf: emmissies op bedrijfsniveau, excl. overige takken, dus voor "
        "graasdieren en akkerbouw.\n- Melkvee-tak: emissies die toe te schrijven zijn aan de melkvee-tak binnen het "
        "bedrijf.\n- Per ton FPCM: emissies van de melkvee-tak die toe te schrijven zijn aan melkproductie (via "
        "allocatie).\n- Aandeel: aandeel van de betreffende emissiebron in de totale emissie per kg FPCM is.\n\nNB: de "
        "emissies zijn weergegeven incl. LanduseChange (LUC) en Veen.");
    const char* totalen[] = {"Emissie uit pensfermentatie", "Emissie uit stallen en mestopslagen",
                             "Emissie uit produceren van voer", "Emissie uit verbruik en productie van energie",
                             "Emissie uit aanvoerbronnen op bedrijf"};
    for (int r = 1; r <= 5; ++r) bronRij(totalen[r - 1], 7, r);
    m.Rij(N("SttBkgTotInc", "EMISSIE BEDRIJFSSPECIFIEK (incl. veen)"),
          {761, 762, 764, 765, 766, 767, 768, frames::TCel("LblVeenTot", 769)});
    // The total without peat shows the parts of the total with peat and has no peat column.
    m.Rij(N("SttBkgTotExc", "EMISSIE BEDRIJFSSPECIFIEK (excl. veen)"),
          {771, 772, 774, 775, frames::TCel("LblTotExc6", 766), frames::TCel("LblTotExc7", 767), frames::TCel("LblTotExc8", 768), frames::TCel{}});

    // The branch and its product unit in the heads.
    const bool melkvee = b.Melkvee();
    const std::string vee = melkvee ? "Melkvee-tak" : "Jongvee-tak", eenh = melkvee ? "Productie FPCM" : "Productie LW";
    f["SttVee0"].tekst = f["SttVee1"].tekst = f["SttVee2"].tekst = vee;
    f["SttEenh1"].tekst = f["SttEenh2"].tekst = eenh;
    // Takes the same flag as the heads, so unit and figures change together.
    const TBkgPerProduct pp = TBkgPerProduct::Van(g, melkvee);
    // Production and its allocation, and the GWP factors in use.
    f["LblProdMelk"].tekst = FormatFloat("0", g.ProdCMelk);
    f["LblProdVlees"].tekst = FormatFloat("0", g.ProdVlees[0]);
    f["LblAllocMelk"].tekst = FormatFloat("0.00", g.AllocCMelk);
    f["LblAllocVlees"].tekst = FormatFloat("0.00", g.AllocVlees);
    // The norms may be absent; the factors are then left blank and the rest is filled as usual.
    if (b.normen) {
        const TNormen_GHG& gwp = b.normen->Normen_GHG();
        f["LblGwpWaarden"].tekst = "CH4 bio=" + FormatFloat("0.0", gwp.Gwp_CH4bio) + ", CH4 fos=" +
                                   FormatFloat("0.0", gwp.Gwp_CH4fos) + ", N2O=" + FormatFloat("0", gwp.Gwp_N2O);
    } else {
        f["LblGwpWaarden"].tekst.clear();
    }
    // Every value cell by its tag: farm and branch, per kg of product, share, and the parts per kg.
    ElkeWaarde(f, [&](TFrameLabel& l) {
        // Labels without a positive tag keep the text set by name above; going on would overwrite
        // it with an empty one.
        if (l.tag <= 0) return;
        const TTagDeel d = DeelTag(l.tag);
        std::string t;
        // Only column 1 reads the farm; the branch, per-kg, share and part columns read the
        // branch.
        const int deel = d.kolom == 1 ? 1 : 2;
        if (d.kolom == 1 || d.kolom == 2) {
            t = BkgCel(g, d.blok, d.rij, deel, 0);
        } else if (d.kolom >= 4) {
            // Shares are taken of the branch total with peat, row 6; the total without peat is set
            // against itself, row 7. The numbers are read back from texts and are no more precise
            // than those.
            const extended totaal = TekstNaarGetal(Tekst(g.Totaal, d.blok == 7 && d.rij == 7 ? 7 : 6, 2, 0));
            const extended c0 = TekstNaarGetal(BkgCel(g, d.blok, d.rij, deel, 0));
            if (d.kolom == 4)
                t = FormatFloat("0", pp.PerKg(c0));
            else if (d.kolom == 5)
                t = FormatFloat("0", pp.Aandeel(c0, totaal)) + " %";
            else {
                // Columns 6 to 9 become parts 1 to 4: tag 426 reads block 4, row 2, part 1. The
                // test below looks at the formatted text, so a part that rounds to 0 is blanked
                // too.
                t = FormatFloat("0", pp.PerKg(TekstNaarGetal(BkgCel(g, d.blok, d.rij, deel, d.kolom - 5))));
                // A zero part stays empty.
                if (t == "0") t.clear();
            }
        }
        l.tekst = std::move(t);
        l.kleur = kFrameZwart;
        // Marks the per-kg figure and the parts in the two total rows, not the farm, branch or
        // share. The parts of the row without peat qualify through their row 6 tags.
        if (d.blok == 7 && d.rij >= 6 && (d.kolom == 4 || d.kolom >= 6)) l.achtergrond = kFrameGeld;
    });
    return f;
}

}  // namespace tolvane
