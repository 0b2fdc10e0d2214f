// The manure-flow and confrontation dialogs without a display, written from small outputs made for
// the case: the divisions by area and tons, the excess colours, the reduced editions, the crops
// a farm does not grow and the lower part that opens on request.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "sheets/frames/confrontation_dialog.h"
#include "sheets/frames/manure_flow_dialog.h"
#include "sheets/frames/text_reader.h"

namespace tolvane {
namespace {

// Holds one output and one input record on the heap. A test fills just the figures it needs and
// counts on the rest starting at zero or empty, as where LblEvTot0 reads "0" without having been
// set.
struct TBron {
    std::unique_ptr<TRekenUitvoer> uitvoer = std::make_unique<TRekenUitvoer>();
    std::unique_ptr<TRekenInvoer> invoer = std::make_unique<TRekenInvoer>();
};

std::string Tekst(const TFrameInhoud& f, const std::string& naam) { return f[naam].tekst; }

TEST(MeststromenDialoog, DeeltDoorOppervlakEnTonnenEnNulBijNul) {
    TBron b;
    TMeststromen& m = b.uitvoer->Meststromen;
    // Index 0 holds tons, 1 nitrogen and 2 phosphate. Supply gets nitrogen and phosphate but 0
    // tons on purpose, to reach the division by zero in the composition cells.
    m.OmExcretie[0] = 2000, m.OmExcretie[1] = 9000, m.OmExcretie[2] = 3001;
    m.OmAanvoer[0] = 0, m.OmAanvoer[1] = 50, m.OmAanvoer[2] = 20;
    m.DrmPlaats[1] = 8000, m.DrmPlaats[2] = 2999;
    m.MstKume[1] = 4000;
    m.WkcEigen[1] = 60, m.WkcEigen[2] = 100;
    TFrmMeststromen d(vum_intern);
    // The per-hectare cells divide by grass and maize together, 30 + 10 = 40: 9000 / 40 = 225,
    // 3001 / 40 = 75.025 shown as 75, and 50 / 40 = 1.25 shown as 1. Composition divides by the
    // tons instead: 9000 / 2000 = 4.5 and 3001 / 2000 = 1.5005, shown with two decimals.
    b.invoer->OppGrasprH = 30, b.invoer->OppMaisH = 10;
    d.SchrijfResultaat(*b.uitvoer, *b.invoer);
    const TFrameInhoud& f = d.Inhoud();
    // Formatted rather than typed, so that the expected text carries the decimal sign in force
    // when the test runs.
    const std::string nul = FormatFloat("0.00", 0);
    const std::pair<const char*, std::string> gevallen[] = {
        {"LblProdTot0", "2000"}, {"LblProdTot1", "9000"}, {"LblProdTot2", "3001"}, {"LblProdHa0", "50"},
        {"LblProdHa1", "225"},   {"LblProdHa2", "75"},    {"LblProdSam1", FormatFloat("0.00", 4.5)},
        {"LblProdSam2", FormatFloat("0.00", 1.5)},
        // No tons: the composition of nitrogen and phosphate over nothing is 0.00.
        {"LblAanSam1", nul},  {"LblAanSam2", nul},  {"LblAanHa1", "1"},      {"LblOmPlaatsTot2", "2999"},
        {"LblOmPlaatsHa1", "200"}, {"LblMstKumeHa1", "100"}, {"LblWkcEigen1", "60 %"}, {"LblWkcEigen2", "100 %"},
        {"LblEvTot0", "0"},
    };
    for (const auto& [naam, tekst] : gevallen) EXPECT_EQ(Tekst(f, naam), tekst) << naam;

    // A farm without area: every per-hectare cell 0.
    b.invoer = std::make_unique<TRekenInvoer>();
    d.SchrijfResultaat(*b.uitvoer, *b.invoer);
    for (const char* n : {"LblProdHa0", "LblProdHa1", "LblProdHa2", "LblOmPlaatsHa1", "LblMstKumeHa1"})
        EXPECT_EQ(Tekst(d.Inhoud(), n), "0") << n;
    // Composition rests on tons, not on area, so it must survive the loss of the area unchanged.
    EXPECT_EQ(Tekst(d.Inhoud(), "LblProdSam1"), FormatFloat("0.00", 4.5));

    // Emptied, then written again: every value cell is written.
    d.InitLabels();
    // The emptying has to be proved first: without it, texts left from the earlier write would let
    // the second loop pass for a cell that SchrijfResultaat skips.
    for (const TFrameLabel& l : d.Inhoud().labels)
        if (l.soort == TLabelSoort::waarde) {
            EXPECT_EQ(l.tekst, "") << l.naam;
        }
    d.SchrijfResultaat(*b.uitvoer, *b.invoer);
    for (const TFrameLabel& l : d.Inhoud().labels)
        if (l.soort == TLabelSoort::waarde) {
            EXPECT_NE(l.tekst, "") << l.naam;
        }
}

TEST(MeststromenDialoog, OverschotKleurtRoodVanafEenHeleKilogram) {
    // The limit lies at 1.0 inclusive and is held against the unrounded figure: 0.9 would round to
    // 1, yet it must stay green. A negative excess is green as well.
    const std::tuple<float, TFrameKleur> gevallen[] = {
        {0.9F, kFrameBinnenNorm}, {1.0F, kFrameTeVeel}, {-4.0F, kFrameBinnenNorm}, {0.0F, kFrameBinnenNorm},
        {250.0F, kFrameTeVeel}};
    EXPECT_EQ(kFrameTeVeel, 0xFF7777u);  // red 255, green 119, blue 119
    for (const auto& [boven, kleur] : gevallen) {
        TBron b;
        // One block gets the figure for nitrogen and the other for phosphate, so a swapped index
        // or a swapped block would colour the wrong cells.
        b.uitvoer->Meststromen.DrmBoven[1] = boven;
        b.uitvoer->Meststromen.MstOver[2] = boven;
        TFrmMeststromen d(vum_controle);
        // The input has no area, so the per-hectare cells cannot take their colour from the
        // quotient. They have to follow the total: 250 colours both the total and the per-hectare
        // cell red.
        d.SchrijfResultaat(*b.uitvoer, *b.invoer);
        const TFrameInhoud& f = d.Inhoud();
        for (const char* n : {"LblOmBovenTot1", "LblOmBovenHa1", "LblMstOverTot2", "LblMstOverHa2"})
            EXPECT_EQ(f[n].achtergrond, kleur) << n << " " << boven;
        // The other nutrient's excess of 0 stays green.
        for (const char* n : {"LblOmBovenTot2", "LblOmBovenHa2", "LblMstOverTot1", "LblMstOverHa1"})
            EXPECT_EQ(f[n].achtergrond, kFrameBinnenNorm) << n << " " << boven;
    }
}

TEST(MeststromenDialoog, AlleenDeVolledigeEditiesTonenDeNormcontroles) {
    for (TRelease r : {vum_intern, vum_controle, vum_plus, vum_extern, vum_pilot, vum_veenweid}) {
        // These three editions get the full dialog. The other three in the loop keep just the
        // block PnlOrgmest, with another caption and a height of 361 instead of 815.
        const bool volledig = r == vum_intern || r == vum_controle || r == vum_plus;
        TFrmMeststromen d(r);
        EXPECT_EQ(d.VolledigeEditie(), volledig) << NaamVan(r);
        EXPECT_EQ(d.Bijschrift(), volledig ? "Meststromen en controle bemestingsnormen" : "Analyse meststromen");
        EXPECT_EQ(d.Hoogte(), volledig ? 815 : 361);
        for (const TFrameBlok& b : d.Inhoud().blokken)
            EXPECT_EQ(b.zichtbaar, volledig || b.naam == "PnlOrgmest") << b.naam << " " << NaamVan(r);
        // The help text of the flow's title band is the edition's.
        EXPECT_EQ(d.Inhoud()["BtnBemestingDm"].document, volledig ? rtBemestingDm1 : rtBemestingDm2);
    }
}

// A confrontation record with every text set, both passes alike but the measured one marked.
void VulConfrontatie(TConfrontatie& c) {
    // These texts share one value, since the tests below ask of them just whether their cells are
    // filled. A text left out here would leave its cell empty and fail the pass with maize.
    for (std::string* t : {&c.BepOpnPtotaal, &c.BepOpnPoverig, &c.BepAanPgrsm, &c.BepVrdPgrsm, &c.BepAfvPgrsm,
                           &c.BepOntPgrsm, &c.BepOntPvg, &c.BepOntPgk, &c.BepOntPsm, &c.VumGehPvg, &c.VumGehPgk,
                           &c.VumGehPsm, &c.MetAanlegGk, &c.MetAanlegSm, &c.MetAanvoerGk, &c.MetAanvoerSm,
                           &c.MetAfvoerGk, &c.MetAfvoerSm, &c.MetBeweidVg, &c.MetAfvoerVg, &c.VervVerlVg,
                           &c.VervVerlGk, &c.VervVerlSm})
        *t = "7";
    // Summed unrounded: 2000.8 shows as 2001.
    c.ProductieVg = FormatFloat("0.0", 1200.4);
    c.ProductieGk = FormatFloat("0.0", 800.4);
    c.ProductieSm = "950";
    // Calculated figures read 11 and measured ones 22, so a cell that takes its text from the
    // wrong record is found out.
    for (RecConfrontatie* r : {&c.Kringloop, &c.Metingen}) {
        const std::string w = r == &c.Kringloop ? "11" : "22";
        // Slot 0 of the arrays filled from index 1 stays empty. A cell reading that slot would
        // show up as an empty value cell, while the feed intake arrays further on do start at 0.
        for (int i = 1; i <= 4; ++i) r->ProdVg[i] = r->ProdGk[i] = r->ProdSm[i] = w;
        for (int i = 1; i <= 2; ++i)
            r->ProdGras[i] = r->ProdMais[i] = r->Vastlegging[i] = r->Excretie[i] = r->VoordeelKg[i] =
                r->VoordeelPc[i] = w;
        for (int i = 0; i <= 2; ++i) r->VoeropnKoe[i] = r->VoeropnVee[i] = w;
        r->OntGrMaTot = r->OntGrMaHa = r->VerliesN = w;
    }
}

// Sorts cells by parts of their label names, case-sensitive. A new maize cell whose name holds
// none of these parts would be expected to stay filled on a farm without maize.
bool IsMaisCel(const std::string& n) {
    for (const char* deel : {"Sm", "Ma1", "Ma2", "ProdMais"})
        if (n.find(deel) != std::string::npos) return true;
    return false;
}

TEST(ConfrontatieDialoog, GewasZonderOppervlakLaatZijnCellenLeeg) {
    TBron b;
    VulConfrontatie(b.uitvoer->Confrontatie);
    b.invoer->OppGrasprH = 40;
    for (const bool mais : {true, false}) {
        b.invoer->OppMaisH = mais ? 12.0F : 0.0F;
        // A fresh dialog for each pass, so that texts from the pass with maize cannot linger in
        // the cells that must be blank in the next.
        TFrmConfrontatie d;
        d.InitLabels();
        d.SchrijfResultaat(*b.uitvoer, *b.invoer);
        for (const TFrameLabel& l : d.Inhoud().labels) {
            if (l.soort != TLabelSoort::waarde) continue;
            // Checks both directions at once: a maize cell must be empty without maize, and a cell
            // outside that group must be filled even then.
            EXPECT_EQ(l.tekst.empty(), !mais && IsMaisCel(l.naam)) << l.naam << " mais " << mais;
        }
        const TFrameInhoud& f = d.Inhoud();
        // Grass production is a sum of two texts read back as numbers: 1200.4 + 800.4 = 2000.8,
        // shown as 2001. Rounding each part first would give 1200 + 800 = 2000.
        EXPECT_EQ(Tekst(f, "LblMetingProdGras"), "2001");
        EXPECT_EQ(Tekst(f, "LblMetingProdMais"), mais ? "950" : "");
        EXPECT_EQ(Tekst(f, "LblMetingProdSm"), mais ? "950" : "");
        EXPECT_EQ(Tekst(f, "LblRekenGr2"), "11");
        EXPECT_EQ(Tekst(f, "LblMetingGr2"), "22");
        EXPECT_EQ(Tekst(f, "LblRekExcF4"), "11");
        EXPECT_EQ(Tekst(f, "LblMetExcN3"), "22");
    }
}

TEST(ConfrontatieDialoog, LeegRecordToontAlleenNulGeproduceerdGras) {
    TBron b;
    for (const bool gras : {true, false}) {
        b.invoer->OppGrasprH = gras ? 40.0F : 0.0F;
        // Maize keeps an area in both passes, so its cells are blank here because the record is
        // empty and not because the crop is missing.
        b.invoer->OppMaisH = 10;
        TFrmConfrontatie d;
        d.InitLabels();
        d.SchrijfResultaat(*b.uitvoer, *b.invoer);
        for (const TFrameLabel& l : d.Inhoud().labels)
            if (l.soort == TLabelSoort::waarde) {
                // Grass production is calculated, so empty texts add up to 0, whereas the other
                // cells show their empty text as it is. Without grass area the sum is left blank
                // too.
                EXPECT_EQ(l.tekst, gras && l.naam == "LblMetingProdGras" ? "0" : "") << l.naam;
            }
    }
}

TEST(ConfrontatieDialoog, OnderdeelKlaptDichtBijTonenEnOpOpVerzoek) {
    TFrmConfrontatie d;
    auto zichtbaar = [&d](const std::string& blok) {
        for (const TFrameBlok& b : d.Inhoud().blokken)
            if (b.naam == blok) return b.zichtbaar;
        // An unknown block name fails outright. Returning just false would let a misspelled name
        // pass the checks for a hidden block.
        ADD_FAILURE() << blok;
        return false;
    };
    int getoond = 0;
    d.BijToon = [&](TFrmConfrontatie& dialoog) {
        ++getoond;
        // Checked inside the callback, which proves that the folding is done before the dialog is
        // shown and not after it.
        EXPECT_FALSE(dialoog.Uitgeklapt());
    };
    // Opened first on purpose: Toon has to undo this state, and a dialog that was still closed
    // would prove nothing.
    d.Uitklappen();
    EXPECT_TRUE(zichtbaar("PnlRekenOnder") && zichtbaar("PnlMetingOnder") && d.Inhoud()["BtnToelOnder"].zichtbaar);
    EXPECT_FALSE(zichtbaar("PnlToelichting"));
    EXPECT_EQ(d.OnderKleur(), 0xFFFFFFu);
    d.Toon();  // opens closed, whatever the last showing left
    EXPECT_EQ(getoond, 1);
    EXPECT_FALSE(zichtbaar("PnlRekenOnder") || zichtbaar("PnlMetingOnder") || d.Inhoud()["BtnToelOnder"].zichtbaar);
    EXPECT_TRUE(zichtbaar("PnlToelichting"));
    EXPECT_EQ(d.OnderKleur(), kFrameKopband);
    // One panel at a time for the screen: the other blocks hidden.
    const TFrameInhoud p = d.Paneel("PnlMetingBoven");
    for (const TFrameBlok& b : p.blokken) EXPECT_EQ(b.zichtbaar, b.naam == "PnlMetingBoven") << b.naam;

    // The pairs fit half the width rounded down, less 10, with a minimum of 510. 1041 gives 520 -
    // 10 = 510, 1042 gives 521 - 10 = 511, and 800 would give 390, so the minimum applies.
    const std::pair<int, int> breedtes[] = {{800, 510}, {1040, 510}, {1041, 510}, {1042, 511}, {1300, 640}};
    for (const auto& [breedte, reken] : breedtes) EXPECT_EQ(TFrmConfrontatie::BreedteReken(breedte), reken) << breedte;
    EXPECT_EQ(TFrmConfrontatie::kHoogte, 794);
    EXPECT_EQ(TFrmConfrontatie::kHoogteOnder, 278);
}

}  // namespace
}  // namespace tolvane
