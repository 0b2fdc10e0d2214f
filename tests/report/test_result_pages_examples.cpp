// The ammonia and greenhouse-gas pages of every example farm, drawn from its own calculation:
// each figure the pages print is the calculation's output field, and the footprint per kg the
// greenhouse-gas page works out is the one the calculation reports for the dairy branch.

#include <gtest/gtest.h>

#include "calc_examples.h"
#include "page_texts.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

using TTeksten = std::vector<TPaginaTekst>;

// The page of a full cycle report with only sections 22 and 23: ammonia on 3, gases on 4 and 5.
TTeksten Teken(const TBerekendVoorbeeld& v, int pagina) {
    // Cells are compared as text further on, so the decimal sign is fixed before each drawing.
    ZetDecimaalteken('.');
    TRapportage keuze;
    keuze.RapportBed[2] = keuze.RapportBed[3] = true;
    TMeldingen meldingen;
    TRapportGegevens g;
    // The report data holds bare pointers: to the locals keuze and meldingen and to objects owned
    // by v. They have to stay alive until PrintRapport returns, so only the recorded texts leave
    // this function.
    g.Rapportage = &keuze;
    g.SchermInvoer = v.Scherm.get();
    g.RekenInvoer = v.In.get();
    g.RekenUitvoer = v.Uit.get();
    g.Normen = v.Normen.get();
    g.ListMsg = &meldingen;
    TObjRapport rapport;
    TOpnameCanvas c;
    rapport.PrintRapport(g, c, pagina);
    return PaginaTeksten(c.Opname());
}

TEST(RapportVoorbeelden, AmmoniaPagePrintsTheOutputFields) {
    // Counts the farms that got through the loop body, so that an empty or shortened example list
    // can't pass unnoticed.
    std::size_t getekend = 0;
    for (const TBerekendVoorbeeld& v : BerekendeVoorbeelden()) {
        // ASSERT leaves the whole test at the first farm whose calculation reported an error,
        // before its output is dereferenced. The EXPECT checks below carry on after a mismatch,
        // with the farm's name in the trace.
        ASSERT_TRUE(v.Fout.empty()) << v.Naam << ": " << v.Fout;
        SCOPED_TRACE(v.Naam);
        const TRekenUitvoer& u = *v.Uit;
        const TTeksten t = Teken(v, 3);
        ASSERT_NE(ZoekTekst(t, "BEDRIJF - RESULTAAT Ammoniak"), nullptr);
        // The table pairs a row label with a pointer into u, so no array is copied; u must outlive
        // it.
        const std::pair<std::string_view, const ars5*> emissies[] = {
            {"Emissie totaal, graasdieren", &u.EmissieNH3_TotaalExc},
            {"Emissie uit stal en mestopslag", &u.EmissieNH3_StalGraas},
            {"Emissie bij bemesting", &u.EmissieNH3_Mest},
            {"- emissie uit beweiding grasland", &u.EmissieNH3_Beweid},
            {"Emissie uit bovengrondse gewasresten", &u.EmissieNH3_Gewas},
        };
        // Column k is looked up at position 11 + 4 * k: k = 1 gives 15, k = 2 gives 19 and k = 5
        // gives 31. The fifth value is a share, and the page adds " %" that the output field
        // lacks.
        for (const auto& [label, veld] : emissies)
            for (int k = 1; k <= 5; ++k)
                EXPECT_EQ(RechtsOp(t, label, 11 + 4 * k), k == 5 ? (*veld)[k] + " %" : (*veld)[k]) << label << k;
        // The farm total is compared for four columns only, up to position 27.
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(RechtsOp(t, "Emissie totaal, bedrijf", 11 + 4 * k), u.EmissieNH3_TotaalInc[k]);
        const bool melkvee = v.In->TypeZUZ == "MK";
        // These rows have two values, at 15 and 31, taken from second index 1 and 2 of the same
        // output row.
        EXPECT_EQ(RechtsOp(t, "Aantal graasdieren op bedrijf (GVE)", 15), u.Ammoniak_Bedrijf[4][1]);
        EXPECT_EQ(RechtsOp(t, "Aantal graasdieren op bedrijf (GVE)", 31), u.Ammoniak_Bedrijf[4][2]);
        EXPECT_EQ(RechtsOp(t, "Bruto TAN-productie graasdieren totaal (kg)", 15), u.Ammoniak_Bedrijf[9][1]);
        // For a farm that isn't of type MK the cell must read as empty, whatever the output field
        // holds.
        EXPECT_EQ(RechtsOp(t, "Melkproductie per koe (kg melk/koe)", 15), melkvee ? u.Ammoniak_Bedrijf[2][1] : "");
        EXPECT_EQ(RechtsOp(t, "RE-gehalte rantsoen van melkvee (g/kg ds)", 31), u.Ammoniak_VoedStal[1][2]);
        // Here the value is part of the sentence, so label and number are sought as one string.
        EXPECT_NE(ZoekTekst(t, "Toediening drijfmest via zodebemesten / sleepvoeten / sleufkouteren / bovengronds "
                               "(%) : " + u.Ammoniak_DmToed[1][1]),
                  nullptr);
        ++getekend;
    }
    EXPECT_EQ(getekend, kVoorbeeldenMetKringloop);
}

TEST(RapportVoorbeelden, GreenhouseGasPagesPrintTheOutputFieldsAndTheFootprint) {
    std::size_t melkvee = 0;
    for (const TBerekendVoorbeeld& v : BerekendeVoorbeelden()) {
        ASSERT_TRUE(v.Fout.empty()) << v.Naam << ": " << v.Fout;
        SCOPED_TRACE(v.Naam);
        const TRekenUitvoer& u = *v.Uit;
        const RecBkg& b = u.Broeikasgassen;
        // Each call draws a fresh report on its own canvas, so the two pages share no state.
        const TTeksten t1 = Teken(v, 4), t2 = Teken(v, 5);
        ASSERT_NE(ZoekTekst(t1, "BEDRIJF - RESULTAAT Broeikasgassen LCA-rekenwijze (ketenbenadering obv PEFCR) : totaal"),
                  nullptr);
        // In these rows the second index picks the column: 1 is printed at 19 and 2 at 23. The
        // last index is 0 except for the peat row, which takes 4 from the same Totaal[6] entry.
        EXPECT_EQ(RechtsOp(t1, "Melkvee: grasland oogstproducten", 19), b.Pens[2][1][0]);
        EXPECT_EQ(RechtsOp(t1, "Melkvee: grasland oogstproducten", 23), b.Pens[2][2][0]);
        EXPECT_EQ(RechtsOp(t1, "Opgeslagen mest: methaan", 23), b.Stop[1][2][0]);
        EXPECT_EQ(RechtsOp(t1, "Diesel", 19), b.Energie[3][1][0]);
        EXPECT_EQ(RechtsOp(t1, "Grasland voerproducten", 23), b.Aanvoer[2][2][0]);
        EXPECT_EQ(RechtsOp(t1, "EMISSIE BEDRIJFSPECIFIEK TOTAAL, incl. veen", 19), b.Totaal[6][1][0]);
        EXPECT_EQ(RechtsOp(t1, "EMISSIE BEDRIJFSPECIFIEK TOTAAL, excl. veen", 23), b.Totaal[7][2][0]);
        EXPECT_EQ(RechtsOp(t1, "- Veen", 23), b.Totaal[6][2][4]);
        // The expected share is a literal: the total without peat must print as 100 % for every
        // farm, dairy or not.
        EXPECT_EQ(RechtsOp(t1, "EMISSIE BEDRIJFSPECIFIEK TOTAAL, excl. veen", 31), "100 %");
        if (v.In->TypeZUZ != "MK") continue;
        // The footprint per kg FPCM of the page is the dairy branch's own, with and without peat,
        // and so is each source total's.
        ++melkvee;
        // Both sides are text, so the page's own division must agree with the calculation in
        // rounding and notation too, not just in value.
        EXPECT_EQ(RechtsOp(t1, "EMISSIE BEDRIJFSPECIFIEK TOTAAL, incl. veen", 27), u.DzhMelkvee_KlimaatI[3][1]);
        EXPECT_EQ(RechtsOp(t1, "EMISSIE BEDRIJFSPECIFIEK TOTAAL, excl. veen", 27), u.DzhMelkvee_KlimaatE[3][1]);
        EXPECT_EQ(RechtsOp(t1, "Emissie uit pensfermentatie", 27), u.DzhMelkvee_KlimaatI[4][1]);
        EXPECT_EQ(RechtsOp(t1, "Emissie uit aanvoerbronnen op bedrijf", 27), u.DzhMelkvee_KlimaatI[8][1]);
        // The second page has this label twice at the same position: without a last argument the
        // lookup must give the figure with peat, with 1 the figure without.
        EXPECT_EQ(RechtsOp(t2, "EMISSIE BEDRIJFSPECIFIEK TOTAAL", 19), u.DzhMelkvee_KlimaatI[3][1]);
        EXPECT_EQ(RechtsOp(t2, "EMISSIE BEDRIJFSPECIFIEK TOTAAL", 19, 1), u.DzhMelkvee_KlimaatE[3][1]);
        EXPECT_EQ(RechtsOp(t2, "Emissie uit aanvoerbronnen op bedrijf", 19, 1), u.DzhMelkvee_KlimaatE[8][1]);
    }
    // Shows that the continue above did not skip the footprint checks for all farms. Another MK
    // example means raising this number.
    EXPECT_EQ(melkvee, 2U);
}

}  // namespace
