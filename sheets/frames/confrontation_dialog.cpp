// The confrontation dialog's content: both sides' panels built alike, filled crop by crop as far
// as the farm grows the crop.

#include "sheets/frames/confrontation_dialog.h"

#include <algorithm>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "results/result_figures.h"
#include "sheets/frames/result_frame_build.h"
#include "sheets/frames/text_reader.h"

namespace tolvane {

using namespace frames;

namespace {

// The window's grid cell has the same short name.
using Cel = frames::TCel;

// Shared by the two help buttons, BtnToelBoven and BtnToelOnder.
constexpr const char* kHint = "Klik voor meer informatie";
// The constructor finds the first of these rows again by its text to make it bold, so that
// comparison must keep using this array and not a retyped copy.
constexpr const char* kBeschikbaar[] = {
    "= Beschikbaar voor veestapel (kg ds)", "Na correctie vervoederingsverliezen  (kg ds)",
    "Na correctie conserveringsverliezen  (kg ds)", "Na correctie weide- en veldverliezen (kg ds)"};

// The four "Beschikbaar" rows and the yields per ha of one side (`p` "LblReken" or "LblMeting").
void Opbrengsten(TBouwer& m, const std::string& p) {
    // The row number becomes the last character of the label name and matches the element that
    // SchrijfResultaat writes there: with `p` "LblMeting" and i = 2 the cells are LblMetingVg2,
    // LblMetingGk2 and LblMetingSm2. The captions count from 0, hence i - 1.
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        m.Rij(kBeschikbaar[i - 1], {p + "Vg" + n, p + "Gk" + n, p + "Sm" + n});
    }
    // An empty Cel keeps a column's place without making a value cell, so the yields stand under
    // "grasland" and "snijmais" and not under the first column.
    m.KopRij({"Gewasopbrengsten per ha grond", "", "grasland", "snijmais"});
    m.Rij("Bruto productie, op het land (kg ds/ha)", {Cel{}, p + "Gr1", p + "Ma1"});
    m.Rij("Netto productie, over de dam (kg ds/ha)", {Cel{}, p + "Gr2", p + "Ma2"});
}

// The lower half of one side: the soil's removal and the excretion that go with its yields.
void Onder(TBouwer& m, const char* paneel, const std::string& p, const std::string& e, const char* bodem,
           const char* excretie) {
    // Two prefixes are needed because the soil rows share the prefix of the upper half (`p`,
    // "LblReken") while the excretion rows have their own (`e`, "LblRekExc"). The names built here
    // must equal those the `onder` lambda of SchrijfResultaat writes to.
    m.Blok(paneel);
    m.KopRij({bodem, "", "", "totaal"});
    m.Rij("Onttrekking fosfaat per ha (kg P2O5/ha)", {Cel{}, Cel{}, p + "OntTh"});
    m.Rij("Onttrekking fosfaat totaal (kg P2O5)", {Cel{}, Cel{}, p + "OntTt"});
    m.KopRij({excretie, "droge stof", "stikstof", "fosfaat"});
    // In these names the letter is the column (D dry matter, N nitrogen, F phosphate) and the
    // digit the row, 0 to 6. A column without a figure gets no label: there are no D cells from
    // row 2 on, and row 3, the gaseous losses, has nitrogen only.
    m.Rij("Voerverbruik melkkoe per dag (kg)", {e + "D0", e + "N0", e + "F0"});
    m.Rij("Voerverbruik veestapel (kg)", {e + "D1", e + "N1", e + "F1"});
    m.Rij("-  Vastlegging in melk en vlees (kg)", {Cel{}, e + "N2", e + "F2"});
    m.Rij("-  Gasvormige verliezen (kg)", {Cel{}, e + "N3"});
    m.Rij("= Netto excretie veestapel (kg)", {Cel{}, e + "N4", e + "F4"});
    m.Rij("Voordeel bedrijfsspecifieke tov forfaitaire excretie (kg)", {Cel{}, e + "N5", e + "F5"});
    m.Rij("Voordeel bedrijfsspecifieke tov forfaitaire excretie (%)", {Cel{}, e + "N6", e + "F6"});
}

}  // namespace

// Adjacent literals are joined without anything between them, so each piece has to end in its own
// space or line break.
std::string TFrmConfrontatie::ToelichtingOnder() {
    return "De verschillen tussen de \"berekende\" en \"gemeten\" gewasopbrengsten kunnen komen door bijvoorbeeld "
           "onnauwkeurige registraties en metingen,\n"
           "maar bijvoorbeeld ook door een zwaardere veestapel of hogere melkproductie dan geleverd (zie hiervoor ook "
           "de toelichting).\n"
           "Maar de Kringloop moet wel consistent zijn. Dat betekent dat bij een andere gewasopbrengst (en "
           "onttrekking van fosfaat aan de bodem),\n"
           "eigenlijk ook een andere excretie van stikstof en fosfaat hoort.\n"
           "\n"
           "Klik op \"-\" om het onderste scherm weer dicht te klappen.";
}

// Integer arithmetic: 1200 wide gives 1180 / 2 = 590, while 1000 gives 490 and is raised to 510.
// The minimum stops applying from a width of 1042, which gives 511.
int TFrmConfrontatie::BreedteReken(int breedte) { return std::max(510, (breedte - 20) / 2); }

// Builds every block and label once; later calls only change texts and visibility. The order
// matters: the styling at the end looks labels up by name and so needs the rows made first, and
// the folding needs the lower blocks and their button.
TFrmConfrontatie::TFrmConfrontatie() {
    TBouwer m(inhoud_, 0, "TFrmConfrontatie");
    m.Blok("PnlBoven", "Confrontatie tussen berekende en gemeten opbrengsten gras en snijmais");
    m.Knop("BtnToelBoven", kHint, rtConfrontatie);

    m.Blok("PnlRekenBoven", "Berekend (obv Ombrisk -  ZUZ en BEP)");
    m.KopRij({"", "", "", "totaal"});
    // Row i gets the label LblRekenB followed by i. SchrijfResultaat holds an equally ordered list
    // of the record's fields, so a row moved or added here must be moved or added there too, or
    // figures land under the wrong caption.
    const char* fosfor[] = {"Voeropname veestapel totaal (kg P)", "-  Opname overig voer, geen gras en snijmais (kg P)",
                            "-  Aankoop gras en snijmais (kg P) *", "-  Voorraadmutatie gras en snijmais (kg P) *",
                            "+ Verkoop gras en snijmais (kg P) *", "= Onttrekking gras en snijmais totaal (kg P)"};
    for (int i = 1; i <= 6; ++i) m.Rij(fosfor[i - 1], {Cel{}, Cel{}, "LblRekenB" + std::to_string(i)});
    m.KopRij({"", "vers gras", "graskuil", "snijmais"});
    m.Rij("Onttrekking toegedeeld naar gewas (kg P)", {"LblRekenOntVg", "LblRekenOntGk", "LblRekenOntSm"});
    m.Rij("/ Gehalte P in eigen voer (g/kg ds)", {"LblRekenGehVg", "LblRekenGehGk", "LblRekenGehSm"});
    Opbrengsten(m, "LblReken");

    m.Blok("PnlMetingBoven", "Gemeten (obv meetgegevens kuilen)");
    m.KopRij({"", "", "grasland", "snijmais"});
    m.Rij("Aanleg ruwvoer totaal (kg ds)", {Cel{}, "LblMetingAanlegGk", "LblMetingAanlegSm"});
    m.Rij("-  Aankoop ruwvoer (kg ds)", {Cel{}, "LblMetingAanvoerGk", "LblMetingAanvoerSm"});
    m.Rij("+ Verkoop ruwvoer, niet-ZUZ (kg ds)", {Cel{}, "LblMetingAfvoerGk", "LblMetingAfvoerSm"});
    // Only grass has fresh feed, so this row and the next leave out the maize cell, and
    // SchrijfResultaat writes none for it.
    m.Rij("+ Beweiding, vers gras (kg ds)", {Cel{}, "LblMetingBeweidVg"});
    m.Rij("+ Verkoop vers gras (kg ds)", {Cel{}, "LblMetingAfvoerVg"});
    m.Rij("= Geproduceerd gras en snijmais (kg ds)", {Cel{}, "LblMetingProdGras", "LblMetingProdMais"});
    m.KopRij({"", "vers gras", "graskuil", "snijmais"});
    m.Rij("Productie toegedeeld naar gewas (kg ds)", {"LblMetingProdVg", "LblMetingProdGk", "LblMetingProdSm"});
    m.Rij("-  Vervoederingsverlies (kg ds)", {"LblMetingVerlVg", "LblMetingVerlGk", "LblMetingVerlSm"});
    Opbrengsten(m, "LblMeting");

    m.Blok("LblToelichting");
    m.Noot(N("LblToelichting", "* Gecorrigeerd voor vervoederingsverliezen"));

    m.Blok("PnlSpacer1");
    // A row without caption exists only to carry the help button. Laatste() addresses what was
    // added last, so the "i" must be set directly after Toelichting, before anything else is
    // added.
    m.Rij("");
    m.Toelichting("BtnToelOnder", kHint, ToelichtingOnder());
    m.Laatste().tekst = "i";
    m.Blok("PnlToelichting");
    m.Noot(N("LblPnlToelichting",
             "\nDe verschillen tussen de 'berekende' en 'gemeten' gewasopbrengsten kunnen komen door bijvoorbeeld "
             "onnauwkeurige registraties en metingen, maar ook door een zwaardere veestapel of hogere melkproductie "
             "dan geleverd (zie hiervoor ook de toelichting 'i' linksboven). Maar de Kringloop moet wel consistent "
             "zijn. Dat betekent dat bij een andere gewasopbrengst (en onttrekking van fosfaat aan de bodem), "
             "eigenlijk ook een andere excretie van stikstof en fosfaat hoort. \nKlikken op '+' geeft inzicht in "
             "zo'n alternatieve gewasopbrengst en excretie."));
    // The same colour that OnderKleur returns for the closed state, so the explanation blends into
    // the lower part's background.
    inhoud_["LblPnlToelichting"].achtergrond = kFrameKopband;
    Onder(m, "PnlRekenOnder", "LblReken", "LblRekExc", "Bijbehorende onttrekking bodem (BEP)",
          "Bijbehorende excretie (ZUZ)");
    Onder(m, "PnlMetingOnder", "LblMeting", "LblMetExc", "Bijbehorende onttrekking bodem ", "Bijbehorende excretie ");

    // The design's highlights and grey rows, the same on both sides.
    const std::pair<const char*, TFrameKleur> accenten[] = {
        {"Gr2", kFrameLimoen}, {"Ma2", kFrameGeel}, {"OntTt", kFrameGeld}};
    // Six labels in all, three suffixes on two sides, for example LblRekenGr2 and LblMetingOntTt.
    // The std::string is needed because two character pointers cannot be added.
    for (const char* zijde : {"LblReken", "LblMeting"})
        for (const auto& [naam, kleur] : accenten) {
            TFrameLabel& l = inhoud_[zijde + std::string(naam)];
            l.achtergrond = kleur;
            l.vet = true;
        }
    // Row 4 is the net excretion. The first letter of the suffix picks the colour: N4 gets the
    // nitrogen one, F4 the phosphate one.
    for (const char* zijde : {"LblRekExc", "LblMetExc"}) {
        for (const char* c : {"N4", "F4"}) {
            TFrameLabel& l = inhoud_[zijde + std::string(c)];
            l.achtergrond = c[0] == 'N' ? kFrameInactiefTitel : kFrameExcretieP;
            l.vet = true;
        }
    }
    // Caption labels have no name used here, so they are found by text. Opbrengsten ran for both
    // sides, so the caption occurs twice and both become bold.
    for (TFrameLabel& l : inhoud_.labels)
        if (l.tekst == kBeschikbaar[0]) l.vet = true;
    for (const char* n : {"LblRekenB1", "LblRekenB2", "LblRekenB3", "LblRekenB4", "LblRekenB5", "LblRekenB6",
                          "LblMetingAanlegGk", "LblMetingAanlegSm", "LblMetingAanvoerGk", "LblMetingAanvoerSm",
                          "LblMetingAfvoerGk", "LblMetingAfvoerSm", "LblMetingBeweidVg", "LblMetingAfvoerVg",
                          "LblMetingProdGras", "LblMetingProdMais"})
        inhoud_[n].achtergrond = kFrameGrijs;
    // The design's caption of every value cell until the first filling.
    ElkeWaarde(inhoud_, [](TFrameLabel& l) { l.tekst = "0"; });
    // Comes last since it sets the visibility of blocks built above; the dialog thus starts in the
    // state that uitgeklapt_ = false stands for.
    Inklappen();
}

// Works on a copy, so the dialog itself is untouched and the result is a snapshot: after a new
// filling or folding it has to be asked for again. A block that is hidden now stays hidden, so
// asking for "PnlRekenOnder" while folded gives no visible block.
TFrameInhoud TFrmConfrontatie::Paneel(const std::string& naam) const {
    TFrameInhoud p = inhoud_;
    for (TFrameBlok& b : p.blokken) b.zichtbaar = b.zichtbaar && b.naam == naam;
    return p;
}

void TFrmConfrontatie::Inklappen() { Klap(false); }

void TFrmConfrontatie::Uitklappen() { Klap(true); }

// Folded, the explanation shows in place of both sides' lower halves and their button.
void TFrmConfrontatie::Klap(bool uit) {
    // Everything is set from the argument and nothing is toggled, so folding twice does no harm.
    // Blocks not named below keep their visibility.
    uitgeklapt_ = uit;
    for (TFrameBlok& b : inhoud_.blokken)
        if (b.naam == "PnlToelichting")
            b.zichtbaar = !uit;
        else if (b.naam == "PnlRekenOnder" || b.naam == "PnlMetingOnder")
            b.zichtbaar = uit;
    // The button lies in PnlSpacer1, which stays visible in both states, so it has to be switched
    // by itself.
    inhoud_["BtnToelOnder"].zichtbaar = uit;
}

// Call this before filling the dialog for another calculation: SchrijfResultaat skips a crop
// without area, and the previous farm's maize would otherwise remain beside the new grass figures.
void TFrmConfrontatie::InitLabels() {
    ElkeWaarde(inhoud_, [](TFrameLabel& l) { l.tekst.clear(); });
}

// Copies the record's ready texts into the cells by label name, without rounding or formatting.
// Each side is written in two parts: the crop cells, guarded by the crop's area, and the lower
// half through `onder`, which has no guard.
void TFrmConfrontatie::SchrijfResultaat(const TRekenUitvoer& uitvoer, const TRekenInvoer& invoer) {
    const TConfrontatie& c = uitvoer.Confrontatie;
    TFrameInhoud& f = inhoud_;
    auto zet = [&f](const std::string& naam, const std::string& tekst) { f[naam].tekst = tekst; };
    // An area of exactly 0 counts as not grown. The same two flags govern both sides, so a crop is
    // filled in on both or on neither.
    const bool gras = invoer.OppGras() > 0, mais = invoer.OppMais() > 0;
    // The dry matter of one crop column through its losses, and the yields per ha of a crop.
    auto kolom = [&zet](const std::string& p, const char* gewas, const ars4& prod) {
        // Elements 1 to 4 go to the rows of the same number: kolom("LblReken", "Vg", k.ProdVg)
        // puts ProdVg[3] in LblRekenVg3.
        for (int i = 1; i <= 4; ++i) zet(p + gewas + std::to_string(i), prod[i]);
    };
    auto perHa = [&zet](const std::string& p, const char* gewas, const ars2& prod) {
        for (int i = 1; i <= 2; ++i) zet(p + gewas + std::to_string(i), prod[i]);
    };
    // The lower half of a side: always written.
    auto onder = [&zet](const std::string& p, const std::string& e, const RecConfrontatie& r) {
        zet(p + "OntTh", r.OntGrMaHa);
        zet(p + "OntTt", r.OntGrMaTot);
        // The feed intake arrays start at 0 with dry matter, so VoeropnKoe[1] is nitrogen and goes
        // to LblRekExcN0 on the calculated side.
        for (int i = 0; i <= 2; ++i) {
            const char* dnf[] = {"D", "N", "F"};
            zet(e + dnf[i] + "0", r.VoeropnKoe[i]);
            zet(e + dnf[i] + "1", r.VoeropnVee[i]);
        }
        // These four rows have no dry matter cell, so only elements 1 (nitrogen) and 2 (phosphate)
        // are read: VoordeelKg[2] goes to F5. Row 3 is missing from the list because its loss is a
        // single text, written separately below.
        const std::pair<const char*, const ars2*> paren[] = {
            {"2", &r.Vastlegging}, {"4", &r.Excretie}, {"5", &r.VoordeelKg}, {"6", &r.VoordeelPc}};
        for (const auto& [rij, w] : paren) {
            zet(e + "N" + rij, (*w)[1]);
            zet(e + "F" + rij, (*w)[2]);
        }
        zet(e + "N3", r.VerliesN);
    };

    // 1.-4. The calculated side.
    const std::string* fosfor[] = {&c.BepOpnPtotaal, &c.BepOpnPoverig, &c.BepAanPgrsm,
                                   &c.BepVrdPgrsm,   &c.BepAfvPgrsm,   &c.BepOntPgrsm};
    // The pointers follow the order of the captions in the constructor: the fourth, BepVrdPgrsm,
    // belongs to "Voorraadmutatie" and lands in LblRekenB4.
    for (int i = 1; i <= 6; ++i) zet("LblRekenB" + std::to_string(i), *fosfor[i - 1]);
    const RecConfrontatie& k = c.Kringloop;
    if (gras) {
        zet("LblRekenOntVg", c.BepOntPvg);
        zet("LblRekenOntGk", c.BepOntPgk);
        zet("LblRekenGehVg", c.VumGehPvg);
        zet("LblRekenGehGk", c.VumGehPgk);
        kolom("LblReken", "Vg", k.ProdVg);
        kolom("LblReken", "Gk", k.ProdGk);
        perHa("LblReken", "Gr", k.ProdGras);
    }
    if (mais) {
        zet("LblRekenOntSm", c.BepOntPsm);
        zet("LblRekenGehSm", c.VumGehPsm);
        kolom("LblReken", "Sm", k.ProdSm);
        perHa("LblReken", "Ma", k.ProdMais);
    }
    onder("LblReken", "LblRekExc", k);

    // 5.-7. The measured side.
    const RecConfrontatie& m = c.Metingen;
    // The measured side uses the same record type and the same lambdas as the calculated one; only
    // the label prefix and the record differ.
    if (gras) {
        zet("LblMetingAanlegGk", c.MetAanlegGk);
        zet("LblMetingAanvoerGk", c.MetAanvoerGk);
        zet("LblMetingAfvoerGk", c.MetAfvoerGk);
        zet("LblMetingBeweidVg", c.MetBeweidVg);
        zet("LblMetingAfvoerVg", c.MetAfvoerVg);
        // The one cell that is not a text of the record: GeproduceerdGras derives it from the
        // record.
        zet("LblMetingProdGras", GeproduceerdGras(c));
        zet("LblMetingProdVg", c.ProductieVg);
        zet("LblMetingProdGk", c.ProductieGk);
        zet("LblMetingVerlVg", c.VervVerlVg);
        zet("LblMetingVerlGk", c.VervVerlGk);
        kolom("LblMeting", "Vg", m.ProdVg);
        kolom("LblMeting", "Gk", m.ProdGk);
        perHa("LblMeting", "Gr", m.ProdGras);
    }
    if (mais) {
        zet("LblMetingAanlegSm", c.MetAanlegSm);
        zet("LblMetingAanvoerSm", c.MetAanvoerSm);
        zet("LblMetingAfvoerSm", c.MetAfvoerSm);
        // Maize is not divided over fresh and silage, so its total and its allotted production are
        // the same text in two cells.
        zet("LblMetingProdSm", c.ProductieSm);
        zet("LblMetingProdMais", c.ProductieSm);
        zet("LblMetingVerlSm", c.VervVerlSm);
        kolom("LblMeting", "Sm", m.ProdSm);
        perHa("LblMeting", "Ma", m.ProdMais);
    }
    onder("LblMeting", "LblMetExc", m);
}

// Folding before BijToon makes each showing start closed, even if the user left the lower part
// open. Calling an empty std::function would throw, hence the test; without a screen only the
// folding happens.
void TFrmConfrontatie::Toon() {
    Inklappen();
    if (BijToon) BijToon(*this);
}

}  // namespace tolvane
