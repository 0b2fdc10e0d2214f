// The fertilisation dialog: rest column, totals and nutrients per hectare, the cell check that
// keeps OK from closing, Cancel, and the figures per land use.
#include <gtest/gtest.h>

#include "model/numbers.h"
#include "rules_support.h"
#include "sheets/rules/fertilisation_dialog.h"
#include "sheets_support.h"

namespace tolvane {
namespace {

using test::TRegelVenster;

// A fertiliser batch of 200 kg with 5 % N-NH4, 5 % N-NO3, 10 % P2O5 and 20 % K2O, and 2 ha of
// the first arable crop beside 10 ha of productive grassland.
void Kunstmest(TRegelVenster& w) {
    TControl& km = w.v.C("GrdKunstmest");
    const char* rij[] = {"", "KAS", "", "", "200", "0", "0", "0", "5", "5", "0", "10", "20"};
    for (int k = 1; k <= 12; ++k)
        if (*rij[k]) w.m().ZetCel(km, k, 1, rij[k]);
    w.Typ("SpeOppGrasprH", "10");
    w.Typ("SpeOppAkkerH", "2");
    w.Typ(w.v.GetSpeAkkerOpp(101)->naam, "2");
}

TEST(Bemesting, TotalenEnNutrientenPerHectare) {
    TRegelVenster w;
    ASSERT_TRUE(w.v.FjnOptieKring);  // potash has its column with the cycles option
    Kunstmest(w);
    TFrmBemesten& b = Regels(w.v).FrmBemesten();
    b.OpenBemesting(bem_km);
    EXPECT_EQ(b.FColBemRest, 25);
    TControl& g = b.GrdKm();
    EXPECT_EQ(w.m().Cel(g, 1, 3).tekst, "KAS");
    EXPECT_EQ(w.m().Cel(g, 25, 3).tekst, "200");  // all of it rests on productive grassland
    EXPECT_TRUE(b.GrdBemSelectCell(g, 3, 3));
    EXPECT_FALSE(b.GrdBemSelectCell(g, 25, 3));  // the rest column
    EXPECT_FALSE(b.GrdBemSelectCell(g, 4, 3));   // no area
    EXPECT_FALSE(b.GrdBemSelectCell(g, 3, 4));   // no batch
    EXPECT_EQ(g.breedtes[4], 0);
    w.m().ZetCel(g, 3, 3, "200");
    w.r().CelGewijzigd(g, 3, 3);
    const char* verwacht[] = {"200", "10", "10", "20"};
    const int rijen[] = {44, 46, 47, 48};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.m().Cel(g, 3, rijen[i]).tekst, verwacht[i]) << rijen[i];
    EXPECT_EQ(w.m().Cel(g, 25, 3).tekst, "0");
    EXPECT_EQ(w.m().Cel(g, 25, 44).tekst, "0");  // a rest not above 0 adds nothing
    EXPECT_EQ(w.m().Cel(g, 4, 44).tekst, "");    // no area, no totals
    EXPECT_EQ(b.GetBemestingText(bem_km, 'A', 1), "200");
    EXPECT_EQ(b.GetBemestingText(bem_km, 'M', 1), "0");
    EXPECT_EQ(b.GetBemesting(bem_km, 'A', 1), 200);
    EXPECT_EQ(b.GetBemestingText(bem_wm, 'A', 1), "");
    // More than available: a negative rest.
    w.m().ZetCel(g, 3, 3, "250");
    w.r().CelGewijzigd(g, 3, 3);
    EXPECT_EQ(w.m().Cel(g, 25, 3).tekst, "-50");
}

TEST(Bemesting, OngeldigeCelHoudtOkTegenEnAnnulerenHerstelt) {
    test::TOnthoudMeldingen meldingen;
    TRegelVenster w;
    Kunstmest(w);
    TFrmBemesten& b = Regels(w.v).FrmBemesten();
    b.OpenBemesting(bem_km);
    TControl& g = b.GrdKm();
    w.m().ZetCel(g, 3, 3, "120");
    w.r().CelGewijzigd(g, 3, 3);
    ASSERT_TRUE(b.BtnBemestenOkClick());
    b.OpenBemesting(bem_km);
    for (const char* fout : {"-5", "abc"}) {
        w.m().ZetCel(g, 3, 3, fout);
        w.r().CelGewijzigd(g, 3, 3);
        EXPECT_EQ(w.m().Cel(g, 3, 3).kleur, 0xFF7777u) << fout;
        meldingen.meldingen.clear();
        EXPECT_FALSE(b.BtnBemestenOkClick()) << fout;
        ASSERT_EQ(meldingen.meldingen.size(), 1u);
        EXPECT_EQ(meldingen.meldingen[0].rfind("De tabel bevat nog 1 of meerdere ongeldige waarden.", 0), 0u);
    }
    for (const char* goed : {"0", "*", ""}) {
        w.m().ZetCel(g, 3, 3, goed);
        EXPECT_TRUE(b.ControleerCell(g, 3, 3)) << goed;
    }
    w.m().ZetCel(g, 3, 3, "-5");
    w.r().CelGewijzigd(g, 3, 3);
    b.BtnBemestenCancelClick();
    EXPECT_EQ(w.m().Cel(g, 3, 3).tekst, "120");
    EXPECT_TRUE(b.FGrdKmOk && b.FGrdOmOk);
}

TEST(Bemesting, RestkolomEnOrganischeMest) {
    TRegelVenster w;
    TFrmBemesten& b = Regels(w.v).FrmBemesten();
    b.OpenBemesting(bem_om);
    EXPECT_EQ(b.FColBemRest, 20);  // no grassland: maize, even without maize
    EXPECT_EQ(w.m().Cel(b.GrdOm(), 20, 0).tekst, "Snijmais\n\n\n(rest)");
    w.Typ("SpeOppNatuurH", "4");
    b.OpenBemesting(bem_om);
    EXPECT_EQ(b.FColBemRest, 24);
    TControl& g = b.GrdOm();
    EXPECT_EQ(w.m().Cel(g, 20, 0).tekst, "Snijmais\n\n");
    EXPECT_EQ(w.m().Cel(g, 1, 3).tekst, "Graasdieren - drijfmest");
    EXPECT_EQ(w.m().Cel(g, 1, 5).tekst, "");  // stall slurry not ticked
    for (int k : {1, 2, 6, 7, 8, 10}) EXPECT_EQ(w.m().Cel(g, 24, k + 2).tekst, "*") << k;
    EXPECT_EQ(w.m().Cel(g, 24, 15).tekst, "*");
    // Compost available on a rest group of 4 ha: 20 ton gives 5 ton per ha.
    w.Vink("ChkCompost", true);
    w.Typ("SpeCompostAan0", "20");
    b.OpenBemesting(bem_om);
    EXPECT_EQ(w.m().Cel(g, 1, 7).tekst, "Compost, champost");
    EXPECT_EQ(w.m().Cel(g, 24, 7).tekst, "5");
    EXPECT_EQ(b.GetBemestingText(bem_om, 'N', 5), "5");
}

}  // namespace
}  // namespace tolvane
