// The farm's portrait (page 15), the sustainability figures of the dairy branch and of the whole
// farm (pages 16 and 17), the key figures (page 18) and the surpluses and efficiencies (page 20):
// texts of the output by row and column, with the history years and their mean.

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "sheets/frames/result_frame_build.h"

namespace tolvane {

using namespace frames;
using U = TRekenUitvoer;

// --- farm portrait ------------------------------------------------------------------------------

TFrameInhoud SchrijfResultaatPortret(const TFrameBron& b) {
    // The page is made in three passes: the builder places captions, heads and tagged cells, the
    // year heads are filled by name, and ElkeWaarde fills the value cells from the output table
    // their tag points to. Building and filling share nothing but these names and tags, so a
    // number changed in one pass must be changed in the other.
    TFrameInhoud f;
    TBouwer m(f, 15, "TFraPortret");
    // The group's description is a sentence: a line of its own under the heading, not a column.
    m.Blok("Panel34", "Omschrijving referentiegroep:");
    m.Noot(N("SttReferentie1", ""));
    // The number p counts headings, not tag blocks: heading 2 stands above tag blocks 2, 3 and 4,
    // and heading 3 above block 5. It becomes part of the head names, so heading 2 gets SttJaar20
    // to SttJaar22, which the JaarKoppen loop further down looks up.
    auto kop = [&](int p, const char* naam, const char* titel) {
        const std::string j = "SttJaar" + std::to_string(p);
        m.Blok(naam, titel, {N(j + "0", "jaar0"), N(j + "1", "jaar1"), N(j + "2", "jaar2"),
                             N("SttTZJaartal" + std::to_string(p), "Referentie")});
    };
    auto rij = [&](int blok, int r, const char* t) {
        // A tag is the block times 100 plus the row times 10 plus a column digit, with a minus
        // sign for a history year. Block 2, row 3 gives 231 for this year, -231 and -232 for one
        // and two years back, and 232 for the reference, which is placed last although its digit
        // is 2.
        const int t0 = 100 * blok + 10 * r;
        m.Rij(t, {t0 + 1, -(t0 + 1), -(t0 + 2), t0 + 2});
    };
    kop(1, "Panel27", "Grond en gewassen");
    const char* gewassen[] = {"Areaal gewassen totaal (ha)", "- productiegras (ha)", "- natuurgras (ha)",
                              "- snijmais (ha)", "- akkerbouw (ha)", "Gemiddeld aandeel klaver in grasland (%)",
                              "Grondsoort gras: veen / klei / nat zand / ov zand / drg zand / löss (%)",
                              "Grondsoort bouw: veen / klei / nat zand / ov zand / drg zand / löss (%)"};
    // Row 1 of block 1 gets no line on the page; rows 2 to 9 take captions 0 to 7, hence the r -
    // 2. An added caption needs a higher bound here and in rijen below.
    for (int r = 2; r <= 9; ++r) rij(1, r, gewassen[r - 2]);
    kop(2, "Panel28", "Veestapel, melkproductie en beweiding");
    const char* vee[] = {"Aantal melkkoeien", "Aantal pinken", "Aantal kalveren", "Aantal stuks jongvee per 10 melkkoeien",
                         "Aantal afgevoerde mk per 10 melkkoeien", "Aantal GVE melkvee ", "Aantal GVE overige graasdieren",
                         "Aantal GVE staldieren (intensief)"};
    for (int r = 1; r <= 8; ++r) rij(2, r, vee[r - 1]);
    const char* melk[] = {"Melkproductie per bedrijf (kg)", "Melkproductie per hectare (kg)",
                          "Melkproductie per melkkoe (kg)", "Vet-gehalte melk (%)", "Eiwit gehalte melk (%)",
                          "Fosfor-gehalte melk (mg / 100 g melk)", "Ureum-gehalte melk (mg / 100 g melk)"};
    // Blocks 3 and 4 open no heading and so continue the herd's panel, but their rows restart at 1
    // because each block has an output table of its own.
    for (int r = 1; r <= 7; ++r) rij(3, r, melk[r - 1]);
    const char* weide[] = {"Beweiding koeien: dagen per jaar", "Beweiding koeien: uren per dag",
                           "Beweiding pinken: dagen per jaar", "Beweiding kalveren: dagen per jaar"};
    for (int r = 1; r <= 4; ++r) rij(4, r, weide[r - 1]);
    kop(3, "Panel29", "Erf en gebouwen");
    // The row numbers are spelled out because row 5 has no line; the limit for this block in rijen
    // is therefore 6, not the number of lines.
    const std::pair<int, const char*> gebouwen[] = {
        {1, "Stalsystemen: aandeel systemen met drijfmest (%)"},
        {2, "Stalsystemen: reductie ammoniakemissie uit drijfmest (%)"},
        {3, "Melkstallen: toegepast melksysteem"},
        {4, "Melkstallen: afvoer van reinigingswater"},
        {6, "Mestopslagen: opslagcapaciteit drijfmest (aantal mnd)"}};
    for (auto [r, t] : gebouwen) rij(5, r, t);

    for (const char* p : {"1", "2", "3"})
        JaarKoppen(f, {std::string("SttJaar") + p + "0", std::string("SttJaar") + p + "1", std::string("SttJaar") + p + "2"},
                   b.jaar);
    // Indexed by the block part of the tag, with an empty entry 0 so that no offset is needed. The
    // order must follow the block numbers passed to rij above.
    const TTekstBron bronnen[] = {nullptr, Uit<&U::PortretGewassen>, Uit<&U::PortretVeestapel>, Uit<&U::PortretMelkprod>,
                             Uit<&U::PortretBeweiding>, Uit<&U::PortretGebouwen>};
    // The highest row per block, in step with bronnen; it keeps a tag from reading past the rows
    // meant for its table.
    const int rijen[] = {0, 9, 8, 7, 4, 6};
    ElkeWaarde(f, [&](TFrameLabel& l) {
        const TTagDeel d = DeelTag(l.tag);
        // Stays empty for a tag outside the listed blocks and rows, so such a label is blanked.
        std::string t;
        if (d.blok >= 1 && d.blok <= 5 && d.rij >= 1 && d.rij <= rijen[d.blok])
            t = JaarTekst(b, bronnen[d.blok], d.rij, d.kolom);
        // These are the two soil type lines, whose captions name six shares for a single cell.
        if (d.blok == 1 && d.rij >= 8) t = VerwijderSpaties(t);
        l.tekst = std::move(t);
    });
    return f;
}

// --- sustainability -----------------------------------------------------------------------------

namespace {

// The wrapper makes the array a value, so that a conditional expression can choose between two
// complete tables; a bare array cannot be initialised that way. The index is the tag block, and
// entry 0 is unused.
struct TDzhBronnen {
    TTekstBron blok[6];
};

TFrameInhoud SchrijfDzh(const TFrameBron& b, bool melkvee) {
    // Pages 16 and 17 share blocks, rows and tags; the melkvee flag chooses the page number and
    // name, the output fields, a few captions and whether the note on uncomputed years exists. A
    // change to the layout therefore reaches both pages, and both sets of output fields have to
    // support it.
    TFrameInhoud f;
    TBouwer m(f, melkvee ? 16 : 17, melkvee ? "TFraDzhMelkvee" : "TFraDzhBedrijf");
    const std::string tak = melkvee ? "Melkveetak - " : "Bedrijf - ";
    // The heads of each block are numbered in the design's own order: the ammonia block is 1.
    const int kopNr[] = {0, 2, 1, 3, 4, 5};
    const char* titels[] = {"", "Stikstofbodemoverschot", "Emissie ammoniak", "Eiwit van eigen land in rantsoen melkvee",
                            "Blijvend grasland", melkvee ? "Emissie broeikasgassen" : "Emissie broeikasgassen "};
    // The outer index is the block number, which is why the first list is empty. The length of
    // each list sets how many rows are placed, and it has to equal the entry in aantal below, or
    // rows would stay blank.
    const std::vector<std::vector<const char*>> rijen = {
        {},
        {"Overschot bodem totaal per ha (kg N)", "Aanvoer kunstmest (kg N)", "Aanvoer organische mest en weidemest (kg N)",
         melkvee ? "Aanvoer klaver, depositie, veenmineralisatie (kg Na)" : "Aanvoer klaver, depositie, veenmineralisatie (kg N)",
         "Afvoer geoogste producten (kg N)"},
        {"Emissie graasdieren totaal per GVE (kg NH3)", "Emissie uit stal en mestopslag (kg NH3)",
         "Emissie graasdieren totaal per ha (kg NH3)", "Emissie bij bemesting en oogst (kg NH3) "},
        {"Aandeel eiwit afkomstig van eigen land (%)",
         melkvee ? "Eiwit in rantsoen, eigen veevoer (kg N / GVE)" : "Eiwit in rantsoen, eigen veevoer (kg N /GVE)",
         "Eiwit in rantsoen, totaal veevoer (kg N / GVE)"},
        {"Aandeel blijvend grasland op bedrijf (%)", "Oppervlakte blijvend grasland, uit GDI (ha)",
         "Oppervlakte bedrijf, excl. RVO codes 332,335,338 (ha)"},
        {melkvee ? "Emissie melkproductie per kg FPCM (g CO2-eq)" : "Emissie melkvee totaal per kg FPCM (g CO2-eq)",
         "Allocatiefactor voor de productie van meetmelk", "Emissie melkproductie per kg FPCM (g CO2-eq)",
         "Emissie uit pensfermentatie (g CO2-eq)", "Emissie uit opgeslagen mest (g CO2-eq)",
         "Emissie uit produceren voer (g CO2-eq)", "Emissie uit verbruik en productie energie (g CO2-eq)",
         "Emissie uit aanvoerbronnen (g CO2-eq)"}};
    for (int blok = 1; blok <= 5; ++blok) {
        // This number goes into the head names, while the cell tags keep the block number itself.
        // Block 1 thus has heads SttJaar20 to SttJaar22 and SttTZJaartal2, but its first row
        // starts at tag 111.
        const std::string k = std::to_string(kopNr[blok]);
        m.Blok(blok == 5 ? "PnlBkg" : "", tak + titels[blok],
               {N("SttJaar" + k + "0", "jaar0"), N("SttJaar" + k + "1", "jaar1"), N("SttJaar" + k + "2", "jaar2"),
                "Gemiddeld", N("SttTZJaartal" + k, "Referentie")});
        if (blok == 3)
            m.Toelichting(
                "SttToelEiwitEigen", "Toelichting berekening van kengetal: eiwit van eigen land",
                "De hoeveelheid eigen geteelde eiwit in het rantsoen / de totale hoeveelheid eiwit in het rantsoen. \n"
                "Bij een waarde van 80% eigen eiwit in het rantsoen is 80% van de eiwitopname afkomstig van het eigen "
                "bedrijf. \nBij een waarde van 100% eigen eiwit in het rantsoen wordt er geen voereiwit van buiten het "
                "bedrijf gevoerd.\n\nNB:\nBij het berekenen van dit kengetal in de jaargangen t/m 2020 is het aandeel "
                "aankoop in de begin- en eindvoorraad gelijk gesteld an het aandeel aankoop in de aangelegde voorraaad "
                "omdat van die jaargangen de aankoop niet is ingevuld.");
        if (blok == 5)
            m.Toelichting("SttToelBkgMelk", "Toelichting berekening van kengetal: emissie broeikasgassen",
                          "De CO2 emissies per kg FPCM zijn gealloceerd naar productie van IDF-meetmelk.\nDe berekening "
                          "van IDF-meetmelk wijkt iets af van de gebruikelijke meetmelk berekening.\nNB: de emissies "
                          "zijn weergegeven incl. LandUseChange (LUC).");
        for (std::size_t r = 1; r <= rijen[static_cast<std::size_t>(blok)].size(); ++r) {
            const int t0 = 100 * blok + 10 * static_cast<int>(r);
            // The mean has column digit 0 on these pages, not the 3 used for the key figures.
            // Block 4, row 2 gives 421, -421, -422, then 420 for the mean and 422 for the
            // reference.
            m.Rij(rijen[static_cast<std::size_t>(blok)][r - 1], {t0 + 1, -(t0 + 1), -(t0 + 2), t0, t0 + 2});
        }
    }
    // The note is placed on the dairy page alone, so code that looks it up by name must stay
    // behind the same test.
    if (melkvee)
        m.Noot(N("SttOpmerking", "* Voor het betreffende jaar zijn geen duurzaamheidskengetallen-melkveetak berekend "
                                 "omdat de berekende oppervlakte voor de melkveetak kleiner is dan 0.01 ha"));
    // The state of the choice comes from the same flag that picks the source of block 5 below, so
    // the tick and the figures agree.
    f.keuzes.push_back({"ChkVeen", "Toon incl. veen", b.toonVeen ? 1 : 0, {}});

    // Only block 5 depends on the peat choice: it reads the KlimaatI table when toonVeen is set
    // and the KlimaatE table otherwise. The other four blocks show the same figures either way.
    const TDzhBronnen bronnen =
        melkvee ? TDzhBronnen{{nullptr, Uit<&U::DzhMelkvee_OvrBodem>, Uit<&U::DzhMelkvee_Ammoniak>,
                               Uit<&U::DzhMelkvee_EiwRants>, Uit<&U::DzhMelkvee_BlijGras>,
                               b.toonVeen ? Uit<&U::DzhMelkvee_KlimaatI> : Uit<&U::DzhMelkvee_KlimaatE>}}
                : TDzhBronnen{{nullptr, Uit<&U::DzhBedrijf_OvrBodem>, Uit<&U::DzhBedrijf_Ammoniak>,
                               Uit<&U::DzhBedrijf_EiwRants>, Uit<&U::DzhBedrijf_BlijGras>,
                               b.toonVeen ? Uit<&U::DzhBedrijf_KlimaatI> : Uit<&U::DzhBedrijf_KlimaatE>}};
    // Rows per block, equal to the lengths of the caption lists above.
    const int aantal[] = {0, 5, 4, 3, 3, 8};

    // A year whose branch figures were not computed is marked; a year not calculated is not.
    std::string merk[3];
    // On the farm page the three marks stay empty, so its heads are bare years.
    if (melkvee) {
        merk[0] = b.uitvoer.DzhMelkvee_Berekend ? "" : "*";
        // Compleet can give a null pointer for a history year; the mark then stays empty and the
        // output is not touched.
        for (int j = 1; j <= 2; ++j)
            if (const TRekenUitvoer* h = b.Compleet(j)) merk[j] = h->DzhMelkvee_Berekend ? "" : "*";
        // One star among the three years is enough to show the note that explains it.
        f["SttOpmerking"].zichtbaar = !(merk[0].empty() && merk[1].empty() && merk[2].empty());
    }
    // The year heads of the five blocks, with their marks.
    for (int k = 1; k <= 5; ++k)
        for (int j = 0; j <= 2; ++j) {
            // Here k runs over the head numbers, not the tag blocks; the order does not matter, as
            // the five sets get the same texts. With b.jaar 2023 and a star for two years back,
            // SttJaar32 becomes 2021*.
            TFrameLabel& l = f["SttJaar" + std::to_string(k) + std::to_string(j)];
            l.tekst = std::to_string(b.jaar - j) + merk[j];
        }
    // The footprint block is per kg of milk: a young-stock farm has none, and its zeros beside a
    // dairy reference would read as a result.
    const bool jongvee = b.invoer.TypeZUZ == "JV";
    // Every value cell by its tag: the mean, or the figure of one year.
    ElkeWaarde(f, [&](TFrameLabel& l) {
        const TTagDeel d = DeelTag(l.tag);
        std::string t;
        // For a young-stock farm the limit drops to 4, so the value cells of block 5 are blanked
        // while its captions and heads remain in place.
        if (d.blok >= 1 && d.blok <= (jongvee ? 4 : 5) && d.rij >= 1 && d.rij <= aantal[d.blok]) {
            const TTekstBron bron = bronnen.blok[d.blok];
            if (d.kolom == 0) {
                // The two areas in hectares (block 4, rows 2 and 3) and the allocation factor
                // (block 5, row 2) would lose their meaning when rounded to whole numbers. The
                // pattern concerns the mean alone; the texts of the years are not formatted here.
                const bool tweeDecimalen = (d.blok == 4 && d.rij >= 2) || (d.blok == 5 && d.rij == 2);
                t = Gemiddelde(b, bron, d.rij, tweeDecimalen ? "0.00" : "0");
            } else {
                t = JaarTekst(b, bron, d.rij, d.kolom);
            }
            // The first rows of blocks 3 and 4 are shares. The test on empty keeps a missing year
            // from showing a lone percent sign.
            if ((d.blok == 3 || d.blok == 4) && d.rij == 1 && !t.empty()) t += "%";
        }
        l.tekst = std::move(t);
        l.kleur = kFrameZwart;
    });
    return f;
}

}  // namespace

TFrameInhoud SchrijfResultaatDzhMelkvee(const TFrameBron& b) { return SchrijfDzh(b, true); }
TFrameInhoud SchrijfResultaatDzhBedrijf(const TFrameBron& b) { return SchrijfDzh(b, false); }

// --- key figures --------------------------------------------------------------------------------

namespace {

// One line of the key figures page, used twice: once to place the caption and cells, once to fill
// them. The first two fields give the place on the page, bron and bronRij the place in the output,
// and these may differ: block 2, row 1 reads row 3 of ScoreOverHa.
struct TScore {
    int blok, rij;
    // Empty for block 9, whose captions depend on the type of farm and are written after the rows
    // have been placed.
    const char* bijschrift;
    TTekstBron bron;
    int bronRij;
    // Applies to the mean only, and not to the first two rows of block 3, which have a fixed
    // pattern of their own.
    const char* patroon;
};

// Has the signature that the bron field asks for, so block 9 can stand in the table like the other
// rows. It serves dairy farms; for others the filling loop replaces it by ScoreBkgGve.
const std::string& BkgMelk(const U& u, int r, int k) { return Tekst(u.ScoreBkgMelk, r, k); }

// Rows of one block must stay together: a new panel is opened each time the block number changes,
// so a block split in two would be placed twice under the same name.
const TScore kScores[] = {
    {1, 1, "Overschot per ha: stikstof (kg N)", Uit<&U::ScoreOverHa>, 1, "0"},
    {1, 2, "Overschot per ha: fosfaat (kg P2O5)", Uit<&U::ScoreOverHa>, 2, "0"},
    {2, 1, "Overschot per ha: stikstof (kg N)", Uit<&U::ScoreOverHa>, 3, "0"},
    {2, 2, "Overschot per ha: fosfaat (kg P2O5)", Uit<&U::ScoreOverHa>, 4, "0"},
    {2, 3, "Aanvoer effectieve organische stof per ha (kg EOS)", Uit<&U::ScoreOrgStof>, 1, "0"},
    {3, 1, "Voordeel bedrijfsspecifieke excretie: stikstof", Uit<&U::ScoreZuz>, 1, "0"},
    {3, 2, "Voordeel bedrijfsspecifieke excretie: fosfaat", Uit<&U::ScoreZuz>, 2, "0"},
    {3, 5, "Meetmelk per kg ZUZ-excretie: stikstof (kg melk)", Uit<&U::ScoreZuz>, 5, "0"},
    {3, 6, "Meetmelk per kg ZUZ-excretie: fosfaat (kg melk)", Uit<&U::ScoreZuz>, 6, "0"},
    {4, 1, "Benutting: stikstof (%)", Uit<&U::ScoreBenutN>, 2, "0"},
    {4, 2, "Benutting: fosfaat (%)", Uit<&U::ScoreBenutP>, 2, "0"},
    {5, 1, "Benutting: stikstof (%)", Uit<&U::ScoreBenutN>, 4, "0"},
    {5, 2, "Benutting: fosfaat (%)", Uit<&U::ScoreBenutP>, 4, "0"},
    {6, 2, "Opbrengst netto per ha: droge stof (kg ds)", Uit<&U::ScoreOpbGras>, 2, "0"},
    {6, 3, "Opbrengst netto per ha: KVEM2022 (kvem)", Uit<&U::ScoreOpbGras>, 3, "0"},
    {6, 4, "Opbrengst netto per ha: stikstof (kg N)", Uit<&U::ScoreOpbGras>, 4, "0"},
    {6, 5, "Opbrengst netto per ha: fosfaat (kg P2O5)", Uit<&U::ScoreOpbGras>, 5, "0"},
    {7, 2, "Opbrengst netto per ha: droge stof (kg ds)", Uit<&U::ScoreOpbMais>, 2, "0"},
    {7, 3, "Opbrengst netto per ha: KVEM2022 (kvem)", Uit<&U::ScoreOpbMais>, 3, "0"},
    {7, 4, "Opbrengst netto per ha: stikstof (kg N)", Uit<&U::ScoreOpbMais>, 4, "0"},
    {7, 5, "Opbrengst netto per ha: fosfaat (kg P2O5)", Uit<&U::ScoreOpbMais>, 5, "0"},
    {8, 1, "Emissie per bedrijf: totaal (kg NH3)", Uit<&U::ScoreAmmoniak>, 1, "0"},
    {8, 2, "Emissie per ton melk: totaal (kg NH3)", Uit<&U::ScoreAmmoniak>, 2, "0.00"},
    {8, 3, "Emissie per GVE: stal en mestopslag (kg NH3)", Uit<&U::ScoreAmmoniak>, 3, "0.0"},
    {8, 4, "Emissie per ha: bemesting en oogst (kg NH3)", Uit<&U::ScoreAmmoniak>, 4, "0.0"},
    {9, 4, "", BkgMelk, 4, "0"},
    {9, 5, "", BkgMelk, 5, "0"},
    {9, 6, "", BkgMelk, 6, "0"},
    {10, 1, "Emissie bedrijf sector landbouw: methaan (kg CH4)", Uit<&U::ScoreBkgNIR>, 1, "0"},
    {10, 2, "Emissie bedrijf sector landbouw: lachgas (kg N2O)", Uit<&U::ScoreBkgNIR>, 2, "0"},
    {10, 3, "Emissie bedrijf sector landbouw: koolstofdioxide (kg CO2)", Uit<&U::ScoreBkgNIR>, 3, "0"},
};

}  // namespace

TFrameInhoud SchrijfResultaatKengetallen(const TFrameBron& b) {
    TFrameInhoud f;
    TBouwer m(f, 18, "TFraKengetallen");
    // This panel holds just the column heads; the score panels below it are opened without heads
    // and rely on the same column order.
    m.Blok("Panel13", "", {N("SttJaar0", "jaar0"), N("SttJaar1", "jaar1"), N("SttJaar2", "jaar2"), "Gemiddeld",
                           N("SttTZJaartal14", "Referentie")});
    const char* titels[] = {"",
                            "Bedrijfsoverschot",
                            "Bodemoverschot",
                            "ZUZ-excretie bedrijf",
                            "Efficiëntie voeding ",
                            "Efficiëntie bodem",
                            "Opbrengst grasland (ha, incl. bufferstroken)",
                            "Opbrengst snijmaisland (ha, incl. bufferstroken)",
                            "Ammoniak emissie (incl. staldieren)",
                            "Broeikasgassen LCA (graasdieren en akkerbouw)",
                            "Broeikasgassen NIR (graasdieren en akkerbouw)"};
    // No block has number 0, so the first row of the table opens its panel.
    int vorig = 0;
    for (const TScore& s : kScores) {
        if (s.blok != vorig) {
            m.Blok("PnlScore" + std::to_string(s.blok));
            // Tags on this page leave out the block, so tag 11 occurs in every panel. The prefix
            // keeps the cells apart, as in PnlScore4:T11, and the filling loop composes the same
            // name.
            m.Voorvoegsel("PnlScore" + std::to_string(s.blok) + ":");
            m.Rij(titels[s.blok]);
            // Takes the label added last, so this has to follow the title row directly, before a
            // note adds further labels.
            f.labels.back().vet = true;
            if (s.blok == 6) m.Noot(N("SttVoorNaGras", "(excl. voor- en nagewas)"));
            if (s.blok == 7) m.Noot(N("SttVoorNaMais", "(excl. voor- en nagewas)"));
            if (s.blok == 9)
                m.Toelichting(
                    "SttToelBkg", "Toelichting berekening van kengetal: emissie broeikasgassen",
                    "LCA-rekenwijze: emissies die aan het bedrijf toe te rekenen zijn volgens een ketenbenadering "
                    "(PEFCR).\nDe emissies zijn weergegeven per kg FPCM (IDF) op bedrijfsniveau, dus NIET gealloceerd "
                    "naar melkvee en melkproductie.\n\nDe berekening van IDF-meetmelk wijkt iets af van de gebruikelijke "
                    "meetmelk berekening, die in de voeding gebruik wordt.\nNB: de emissies zijn weergegeven incl. "
                    "LandUseChange (LUC) en veen-emissies.");
            if (s.blok == 10)
                m.Toelichting(
                    "SttToelBkgNIR", "Toelichting berekening van kengetal: emissie broeikasgassen",
                    "NIR-rekenwijze:\n\nEmissies op het bedrijf zelf, behorende bij de sector Landbouw:\n(zie emissies "
                    "op pagina Broeikasgassen, kolom Bedrijf)\n- CH4 pensfementatie\n- CH4 stal en mestopslag\n- CH4 "
                    "weidemest\n- N2O stal en mestopslag\n- N2O stal en mestopslag, indirect agv NH3-stal en "
                    "mestopslag\n- N2O voerproductie, mesttoediening en N-afbraak minerale gronden\n- N2O "
                    "voerproductie, veenemissie organische gronden\n- N2O voerproductie, indirect agv "
                    "NH3-mesttoediening\n- N2O voerproductie, indirect agv NO3-uitspoeling\n- CO2 voerproductie, "
                    "toediening kalk meststoffen\n- CO2 voerproductie, toediening ureum meststoffen\n\nAndere emissies "
                    "behoren bij de sector Landgebruik en zijn geen onderdeel van dit kengetal\n(zie veenemissies op "
                    "pagina Broeikasgassen, kolom Bedrijf)\n- CH4 voerproductie, veenemissie organische gronden\n- CO2 "
                    "voerproductie, veenemissie organische gronden");
            vorig = s.blok;
        }
        const int t0 = 10 * s.rij;
        // Only the captions of block 9 need a name, because only they are rewritten later.
        const std::string naam = s.blok == 9 ? "SttBkg" + std::to_string(s.rij) : "";
        // Row 4 gives 41, -41, -42, then 43 for the mean and 42 for the reference, in the order of
        // the heads in Panel13.
        m.Rij(N(naam, s.bijschrift), {t0 + 1, -(t0 + 1), -(t0 + 2), t0 + 3, t0 + 2});
    }
    // Ends the prefix of the last panel, so that a cell added after this point is not named as
    // part of it.
    m.Voorvoegsel("");

    const bool melkvee = b.Melkvee(), jongvee = b.invoer.TypeZUZ == "JV";
    f["SttVoorNaGras"].zichtbaar = f["SttVoorNaMais"].zichtbaar = b.invoer.jnVoorNa();
    JaarKoppen(f, {"SttJaar0", "SttJaar1", "SttJaar2"}, b.jaar);
    // The unit in the captions has to follow the same test as the source chosen for block 9 below,
    // or figures per GVE would stand under a caption per ton of milk.
    const char* eenheid = melkvee ? "per ton FPCM" : "per GVE";
    const char* delen[] = {"on-farm", "off-farm", "totaal"};
    // The parts 0 to 2 belong to rows 4 to 6 of block 9, hence the i + 4.
    for (int i = 0; i < 3; ++i)
        f["SttBkg" + std::to_string(i + 4)].tekst =
            std::string("Emissie bedrijf ") + eenheid + ": " + delen[i] + " (kg CO2-eq)";

    for (const TScore& s : kScores) {
        const std::string voor = "PnlScore" + std::to_string(s.blok) + ":T";
        // The conditional operator binds last: the whole test on block and farm type decides
        // between the table per GVE and the row's own source.
        const TTekstBron bron = s.blok == 9 && !melkvee ? Uit<&U::ScoreBkgGve> : s.bron;
        // Milk per kg of excretion has no meaning without dairy cows, so rows 5 and 6 of block 3
        // are left blank there. Block 9 is blank only for a farm that is neither dairy nor young
        // stock.
        const bool leeg = (s.blok == 3 && s.rij >= 5 && !melkvee) || (s.blok == 9 && !melkvee && !jongvee);
        for (int kolom : {1, -1, -2, 3, 2}) {
            // Rebuilds the tag used when the row was placed. For row 4, column -2 gives -(40 + 2)
            // = -42 and column 3 gives 43.
            const int tag = kolom < 0 ? -(10 * s.rij - kolom) : 10 * s.rij + kolom;
            TFrameLabel& l = f[voor + std::to_string(tag)];
            std::string t;
            if (!leeg) {
                if (kolom != 3) {
                    t = JaarTekst(b, bron, s.bronRij, kolom);
                } else if (s.blok == 3 && s.rij <= 2) {
                    // The advantage's mean carries its sign and a percent sign.
                    t = Gemiddelde(b, bron, s.bronRij, "0");
                    // The sign is taken from the rounded text, so a mean that rounds to 0 gets no
                    // plus. A 5 becomes +5%, and a negative mean keeps its own minus.
                    if (!t.empty()) t = (TekstNaarGetal(t) > 0 ? "+" : "") + t + "%";
                } else {
                    t = Gemiddelde(b, bron, s.bronRij, s.patroon);
                }
            }
            // The colour must be set before the next line moves the text away. Table rows 1 and 2
            // of block 3 are the ones this reaches; the rest of the page is black.
            l.kleur = s.blok == 3 && s.rij <= 3 ? KleurVanTeken(t) : kFrameZwart;
            l.tekst = std::move(t);
        }
    }
    return f;
}

// --- surpluses and efficiencies -----------------------------------------------------------------

TFrameInhoud SchrijfResultaatOverschotten(const TFrameBron& b) {
    // This page compares the farm with the reference for the current year and has no history
    // columns, so its tags are all positive and use columns 1 and 2.
    TFrameInhoud f;
    TBouwer m(f, 20, "TFraOverschotten");
    m.Blok("Panel19", "Efficiënties", {"Stikstof", "", "Fosfaat", ""});
    m.KopRij({"", "Eigen bedrijf", N("SttTZJaartal9", "Referentie"), "Eigen bedrijf", N("SttTZJaartal13", "Referentie")});
    const char* benut[] = {"Benutting van het bedrijf (%)", "Benutting van de veestapel (%)", "Benutting van de mest (%)",
                           "Benutting van de bodem (%)", "Benutting van gewassen (%)"};
    // Nitrogen is block 6 and phosphate block 7, with equal row numbers. Row 3 gives 631 and 632
    // beside 731 and 732.
    for (int r = 1; r <= 5; ++r) m.Rij(benut[r - 1], {600 + 10 * r + 1, 600 + 10 * r + 2, 700 + 10 * r + 1, 700 + 10 * r + 2});
    m.Blok("Panel20", "Verliezen ", {"Per hectare", "", N("SttTonMelk", "Per ton melk"), ""});
    m.KopRij({"", "Eigen bedrijf", N("SttTZJaartal6", "Referentie"), N("SttBedrijf10", "Eigen bedrijf"),
              N("SttTZJaartal10", "Referentie")});
    auto rij = [&](const char* t, int blokHa, int r) {
        // The figures per ton of milk are in the block right after the one per hectare: 1 is
        // paired with 2, and 3 with 4. Block 3, row 5 gives 351 and 352, then 451 and 452.
        const int ha = 100 * blokHa + 10 * r, melk = ha + 100;
        m.Rij(t, {ha + 1, ha + 2, melk + 1, melk + 2});
    };
    m.Rij("Mineralenoverschot bedrijfsbalans");
    rij("- stikstof (kg)", 1, 1);
    rij("- fosfaat (kg)", 1, 2);
    m.Rij("Mineralenoverschot bodembalans");
    // The soil balance continues block 1 at rows 3 and 4, because both balances are read from the
    // same table.
    rij("- stikstof (kg)", 1, 3);
    rij("- fosfaat (kg)", 1, 4);
    m.Rij("Gasvormige stikstofverliezen");
    const char* verl[] = {"- N-ammoniak: stal en mestopslag (kg N)", "- N-ammoniak: weidemest (kg N)",
                          "- N-ammoniak: bemesting (kg N)",          "- N-ammoniak: gewasresten (kg N)",
                          "- N-lachgas: stal en mestopslag (kg N)",  "- N-lachgas: bodem incl. veen (kg N)",
                          "- N-overig: stal en mestopslag (kg N)",   "- N-overig: conservering (kg N)"};
    for (int r = 1; r <= 8; ++r) {
        rij(verl[r - 1], 3, r);
        // Placed directly after the row on crop residues, which it explains.
        if (r == 4)
            m.Toelichting("SttToelAmmGewas", "Toelichting berekening gewasresten",
                          "Tijdens het afsterven van gewasresten treden NH3-verliezen op.\nDeze bedragen 3% van het "
                          "totale N-verlies.");
    }

    const bool melkvee = b.Melkvee();
    // Hides the heads of the columns per ton of milk on a farm without dairy; their cells are
    // hidden in the loop below by the same flag.
    for (const char* n : {"SttTonMelk", "SttTZJaartal10", "SttBedrijf10"}) f[n].zichtbaar = melkvee;
    // Indexed by tag block. There is no block 5, so its entry is null and must not be called.
    const TTekstBron bronnen[] = {nullptr,
                             Uit<&U::ScoreOverHa>,
                             Uit<&U::ScoreOverMelk>,
                             Uit<&U::ScoreVerlHa>,
                             Uit<&U::ScoreVerlMelk>,
                             nullptr,
                             Uit<&U::ScoreBenutN>,
                             Uit<&U::ScoreBenutP>};
    const int rijen[] = {0, 4, 4, 8, 8, 0, 5, 5};
    ElkeWaarde(f, [&](TFrameLabel& l) {
        const TTagDeel d = DeelTag(l.tag);
        // The order of the tests matters: the block range is checked before it is used as an
        // index, and the null entry is ruled out before the call below.
        const bool binnen = d.blok >= 1 && d.blok <= 7 && bronnen[d.blok] && (d.kolom == 1 || d.kolom == 2) &&
                            d.rij >= 1 && d.rij <= rijen[d.blok];
        l.tekst = binnen ? bronnen[d.blok](b.uitvoer, d.rij, d.kolom) : std::string();
        l.kleur = kFrameZwart;
        // Other blocks keep the visibility they had.
        if (d.blok == 2 || d.blok == 4) l.zichtbaar = melkvee;
    });
    return f;
}

}  // namespace tolvane
