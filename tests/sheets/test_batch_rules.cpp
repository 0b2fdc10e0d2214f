// The fertiliser and bedding batch grids: totals, the liquid share and the urea methods it shows,
// the form a fertiliser kind fixes, and which bedding cells the user may edit.
#include <gtest/gtest.h>

#include "model/numbers.h"
#include "model/screen_input.h"
#include "rules_support.h"
#include "sheets_support.h"

namespace tolvane {
namespace {

using test::TRegelVenster;

TEST(KunstmestTotalen, UreumEnVloeibaarAandeel) {
    TRegelVenster w;
    TControl& km = w.v.C("GrdKunstmest");
    w.r().VulTotalenGrid_Kunstmest(km);
    for (const char* n : {"LblKmAanHoev", "LblKmToedNure", "LblKmEvDolo", "LblKmAfvFosf"}) EXPECT_EQ(w.T(n), "0") << n;
    EXPECT_EQ(w.T("LblKmVlbNure"), "0%");
    for (const char* n : {"SpeMethKmKor1", "SpeMethKmKor2", "SpeMethKmVlb1", "SpeMethKmVlb2", "SpeMethKmVlb3"})
        EXPECT_FALSE(Zichtbaar(w, n)) << n;

    // 1000 kg with 46 % urea N, granular: only the granular methods.
    w.Cel(km, 1, 1, "ureum");
    w.Cel(km, 4, 1, "1000");
    w.Cel(km, 10, 1, "46");
    EXPECT_EQ(w.T("LblKmAanNure"), "460");
    EXPECT_EQ(w.T("LblKmToedNure"), "460");
    EXPECT_EQ(w.T("LblKmVlbNure"), "0%");
    EXPECT_TRUE(Zichtbaar(w, "SpeMethKmKor1"));
    EXPECT_FALSE(Zichtbaar(w, "SpeMethKmVlb1"));

    // Liquid: all of the urea is liquid and only the three liquid methods show.
    w.m().Cel(km, 3, 1).index = 1;
    w.r().CelGewijzigd(km, 3, 1);
    EXPECT_EQ(w.T("LblKmVlbNure"), "100%");
    EXPECT_FALSE(Zichtbaar(w, "SpeMethKmKor2"));
    for (const char* n : {"SpeMethKmVlb1", "SpeMethKmVlb2", "SpeMethKmVlb3"}) EXPECT_TRUE(Zichtbaar(w, n)) << n;

    // A pasted negative stock is left out; a negative removal counts with its sign. Contents of
    // a row without quantities add nothing.
    w.Cel(km, 6, 2, "-50");
    w.Cel(km, 5, 2, "-100");
    w.Cel(km, 10, 2, "20");
    w.Cel(km, 11, 3, "30");
    EXPECT_EQ(w.T("LblKmBvHoev"), "0");
    EXPECT_EQ(w.T("LblKmAfvHoev"), "-100");
    EXPECT_EQ(w.T("LblKmAfvNure"), "-20");
    EXPECT_EQ(w.T("LblKmToedHoev"), "1100");
    EXPECT_EQ(w.T("LblKmToedFosf"), "0");
    EXPECT_EQ(w.T("LblKmVlbHoev"), FormatFloat("0", 1000.0 / 1100 * 100) + "%");
}

TEST(KunstmestSoort, VasteVormSluitDeKeuze) {
    TRegelVenster w;
    TControl& km = w.v.C("GrdKunstmest");
    ASSERT_TRUE(w.r().KunstmestSoorten);
    std::string vloeibaar, beide;
    for (const auto& [naam, vorm] : w.r().KunstmestSoorten()) {
        if (vorm == 2 && vloeibaar.empty()) vloeibaar = naam;
        if (vorm == 0 && beide.empty()) beide = naam;
    }
    ASSERT_FALSE(vloeibaar.empty());
    ASSERT_FALSE(beide.empty());
    int rijen = 0;
    const auto lijst = w.r().GrdKunstmestGetEditorProp(2, rijen);
    EXPECT_EQ(rijen, static_cast<int>(lijst.size()));
    EXPECT_EQ(w.r().GrdKunstmestGetEditorProp(4, rijen).size(), 0u);

    w.Cel(km, 2, 1, vloeibaar);
    EXPECT_EQ(w.m().Cel(km, 3, 1).index, 1);
    EXPECT_FALSE(w.r().GrdKunstmestCanClickCell(km, 1, 3));
    EXPECT_FALSE(w.r().GrdKunstmestSelectCell(km, 3, 1));
    // A click on the locked form changes nothing.
    w.m().Cel(km, 3, 1).index = 0;
    w.r().CelGewijzigd(km, 3, 1);
    EXPECT_EQ(w.m().Cel(km, 3, 1).index, 1);

    // A kind of either form leaves the row's form as it was and the form open.
    w.m().Cel(km, 3, 2).index = 1;
    w.Cel(km, 2, 2, beide);
    EXPECT_EQ(w.m().Cel(km, 3, 2).index, 1);
    EXPECT_TRUE(w.r().GrdKunstmestSelectCell(km, 3, 2));
    // The header row and the batch numbers cannot be selected.
    EXPECT_FALSE(w.r().GrdKunstmestSelectCell(km, 2, 0));
    EXPECT_FALSE(w.r().GrdKunstmestSelectCell(km, 0, 2));
    EXPECT_EQ(TSheetRegels::GrdKunstmestGridHint(0, 10), "Ureumstikstof");
    EXPECT_EQ(TSheetRegels::GrdKunstmestGridHint(3, 10), "Minimum: 0 - Maximum: 100");
}

TEST(KunstmestTotalen, UreummethodenVanEenPlanWordenGeladen) {
    TRegelVenster w("vum_intern");
    TSchermInvoer plan;
    InitSchermInvoer(plan);
    plan.Jaartal = 2024, plan.TypeBedrijfNr = 1, plan.OptieNr = 2, plan.nKoe = 100, plan.Melk_LevFabriek.KgMelk = 800000;
    plan.OppGrasprH = 40;
    RecKunstmestPartij& p = plan.Kunstmesten[1];
    p.Omschr = "ureum", p.KmCode = "KM_OVERIG", p.Aanvoer = "1000", p.Nure = "46";
    plan.PcMethodeUreKor[1] = 30, plan.PcMethodeUreKor[2] = 70;
    test::TOnthoudMeldingen meldingen;
    w.v.InvoerNaarScherm(plan);
    EXPECT_EQ(w.T("LblKmToedNure"), "460");
    EXPECT_TRUE(w.v.C("SpeMethKmKor1").zichtbaar);
    EXPECT_FALSE(w.v.C("SpeMethKmVlb1").zichtbaar);
    const auto terug = w.v.SchermNaarInvoer();
    EXPECT_EQ(terug->PcMethodeUreKor[1], 30);
    EXPECT_EQ(terug->PcMethodeUreKor[2], 70);
}

TEST(StrooiselTotalen, PerSoortEnNegatiefVerbruik) {
    TRegelVenster w;
    TControl& st = w.v.C("GrdStrooisel");
    const char* rij[] = {"stro", "Stro", "2000", "", "", "", "5", "1"};
    for (int k = 0; k < 8; ++k) w.Cel(st, k + 1, 2, rij[k]);
    EXPECT_EQ(w.T("EdtStrooisel10"), "2000");
    EXPECT_EQ(w.T("EdtStrooisel11"), "10");
    EXPECT_EQ(w.T("EdtStrooisel12"), "2");
    // A kind spelled otherwise joins no total.
    w.Cel(st, 2, 3, "stro");
    w.Cel(st, 3, 3, "500");
    EXPECT_EQ(w.T("EdtStrooisel10"), "2000");
    // Stocks that make the use negative lower the kind's totals and mark the row on leaving.
    const char* kalk[] = {"kalk", "Kalk", "100", "", "", "300", "10", "0"};
    for (int k = 0; k < 8; ++k) w.Cel(st, k + 1, 4, kalk[k]);
    EXPECT_EQ(w.T("EdtStrooisel30"), "-200");
    EXPECT_EQ(w.T("EdtStrooisel31"), "-2");
    test::TOnthoudMeldingen meldingen;
    w.r().GrdStrooiselExit(st);
    EXPECT_EQ(w.m().Cel(st, 0, 4).kleur, kleur_fout);
    EXPECT_NE(w.m().Cel(st, 0, 2).kleur, kleur_fout);
}

TEST(StrooiselRooster, LeveringAkkerbouwAlleenAfvoerEnEindvoorraad) {
    TRegelVenster w;
    TControl& st = w.v.C("GrdStrooisel");
    for (int kol : {3, 4, 6}) EXPECT_FALSE(TSheetRegels::GrdStrooiselCanEditCell(st, 1, kol)) << kol;
    EXPECT_EQ(TSheetRegels::GrdStrooiselGetEditorType(st, 4, 1), TEditorSoort::normaal);
    w.m().ZetCel(st, 3, 1, "1500");
    for (int kol : {4, 6}) EXPECT_TRUE(TSheetRegels::GrdStrooiselSelectCell(st, kol, 1)) << kol;
    EXPECT_FALSE(TSheetRegels::GrdStrooiselCanEditCell(st, 1, 3));
    EXPECT_EQ(TSheetRegels::GrdStrooiselGetEditorType(st, 6, 1), TEditorSoort::positiefGetal);
    EXPECT_EQ(TSheetRegels::GrdStrooiselGetEditorType(st, 2, 5), TEditorSoort::keuzelijst);
    EXPECT_FALSE(TSheetRegels::GrdStrooiselCanEditCell(st, 0, 2));
    EXPECT_EQ(TSheetRegels::GrdStrooiselGridHint(0, 1), "Omschrijving");
    // The arable straw counts like any other row.
    w.m().ZetCel(st, 2, 1, "Stro");
    w.Cel(st, 6, 1, "500");
    EXPECT_EQ(w.T("EdtStrooisel10"), "1000");
}

}  // namespace
}  // namespace tolvane
