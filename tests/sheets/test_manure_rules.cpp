// The organic-manure kinds present with their stock contents and mineral-concentrate methods,
// the manure-processing sheet, and the fertilisation dialog's figures per land use.
#include <gtest/gtest.h>

#include "model/numbers.h"
#include "rules_support.h"
#include "sheets/rules/fertilisation_dialog.h"
#include "sheets_support.h"

namespace tolvane {
namespace {

using test::TRegelVenster;

TEST(MestSoorten, AanEnUitVerliestHoeveelhedenNietGehalten) {
    TRegelVenster w;
    w.Vink("ChkCompost", true);
    EXPECT_TRUE(w.v.C("SpeCompostAan0").zichtbaar);
    for (const char* n : {"SpeCompostVrdBegin0", "SpeCompostVrdEind0", "SpeCompostAan0", "SpeCompostAfv0"}) w.Typ(n, "12");
    // A begin-stock content is copied into the end stock, not the other way round.
    w.Typ("SpeCompostVrdBegin1", "3.5");
    EXPECT_EQ(w.T("SpeCompostVrdEind1"), "3.5");
    w.Typ("SpeCompostVrdBegin2", "1.2");
    EXPECT_EQ(w.T("SpeCompostVrdEind2"), "1.2");
    w.Typ("SpeCompostVrdEind1", "4");
    EXPECT_EQ(w.T("SpeCompostVrdBegin1"), "3.5");
    w.Vink("ChkCompost", false);
    EXPECT_FALSE(w.v.C("SpeCompostAan0").zichtbaar);
    w.Vink("ChkCompost", true);
    for (const char* n : {"SpeCompostVrdBegin0", "SpeCompostVrdEind0", "SpeCompostAan0", "SpeCompostAfv0"}) {
        EXPECT_FALSE(w.T(n).empty()) << n;
        EXPECT_EQ(TekstNaarGetal(w.T(n)), 0) << n;
    }
    EXPECT_EQ(w.T("SpeCompostVrdBegin1"), "3.5");
    // Digestate asks for the mineral share of its nitrogen only while present.
    w.Vink("ChkDigest", true);
    EXPECT_TRUE(w.v.C("SpeDigestTAN").zichtbaar);
    w.Vink("ChkDigest", false);
    EXPECT_FALSE(w.v.C("SpeDigestTAN").zichtbaar);
}

TEST(MestSoorten, MethodenMineralenconcentraat) {
    struct Geval {
        const char* editie;
        bool kring;
    };
    for (const Geval& g : {Geval{"vum_extern", true}, Geval{"qf_standaard", false}}) {
        TRegelVenster w(g.editie);
        ASSERT_EQ(w.v.FjnOptieKring, g.kring);
        w.Vink("ChkMinConc", true);
        EXPECT_TRUE(w.r().MinConc_Aanwezig());
        EXPECT_EQ(w.v.C("SpeMethMcGras1").ingeschakeld, g.kring) << g.editie;
        EXPECT_EQ(w.v.C("SpeMethMcBouw4").ingeschakeld, g.kring) << g.editie;
        EXPECT_FALSE(w.v.C("SpeMethMcGras4").ingeschakeld);
        EXPECT_FALSE(w.v.C("SpeMethMcBouw5").ingeschakeld);
        w.Vink("ChkMinConc", false);
        EXPECT_FALSE(w.v.C("SpeMethMcGras1").ingeschakeld);
    }
}

// --- Manure processing ---------------------------------------------------------------------------

void KiesMest(TRegelVenster& w, const char* radio) {
    w.m().KiesRadio(w.v.C(radio));
    w.m().RoepHandler(radio);
}

TEST(Mestbewerken, VergistenJaEnNee) {
    TRegelVenster w;
    KiesMest(w, "RbtVergistenJa");
    for (const char* n : {"ChkVergistenBedrijf", "ChkVergistenExtern", "ChkDigest"}) EXPECT_EQ(w.v.C(n).vink, TVinkStand::aan) << n;
    EXPECT_TRUE(w.v.C("SpeVergistBedrijf_Hoev").zichtbaar);
    EXPECT_TRUE(w.v.C("SpeVergistExtern_Hoev").zichtbaar);
    EXPECT_FALSE(w.v.C("ChkDigest").ingeschakeld);  // digestion makes digestate: locked on
    EXPECT_TRUE(w.v.C("ChkScheidenDigest").ingeschakeld);

    // Co-substrates: consumption = supply - removal + begin - end; a row without tons hides and
    // zeroes its nitrogen and phosphorus.
    EXPECT_FALSE(w.v.C("SpeSubstraat_Aan1").zichtbaar);
    for (auto [n, t] : {std::pair{"SpeSubstraat_VrdB0", "10"}, {"SpeSubstraat_VrdE0", "4"}, {"SpeSubstraat_Aan0", "20"},
                        {"SpeSubstraat_Afv0", "6"}, {"SpeSubstraat_Aan1", "80"}, {"SpeVergistBedrijf_Hoev", "500"},
                        {"SpeVergistExtern_Hoev", "300"}})
        w.Typ(n, t);
    EXPECT_EQ(w.T("EdtSubstraat_Verb0"), "20");
    EXPECT_EQ(w.T("EdtSubstraat_Verb1"), "80");
    EXPECT_TRUE(w.v.C("SpeSubstraat_Aan1").zichtbaar);
    w.Typ("SpeSubstraat_Aan0", "0");
    EXPECT_FALSE(w.v.C("SpeSubstraat_Aan1").zichtbaar);
    EXPECT_EQ(w.T("SpeSubstraat_Aan1"), "0");

    KiesMest(w, "RbtScheidenJa");
    w.Vink("ChkScheidenDigest", true);
    KiesMest(w, "RbtVergistenNee");
    for (const char* n : {"ChkVergistenBedrijf", "ChkVergistenExtern", "ChkScheidenDigest"}) EXPECT_EQ(w.v.C(n).vink, TVinkStand::uit) << n;
    for (const char* n : {"SpeVergistBedrijf_Hoev", "SpeVergistExtern_Hoev", "SpeSubstraat_VrdB0", "SpeSubstraat_Afv0"})
        EXPECT_EQ(w.T(n), "0") << n;
    EXPECT_FALSE(w.v.C("ChkScheidenDigest").ingeschakeld);
    EXPECT_FALSE(w.v.C("SpeScheidenDigestPerc").zichtbaar);
    EXPECT_TRUE(w.v.C("ChkDigest").ingeschakeld);
    EXPECT_EQ(w.v.C("ChkDigest").vink, TVinkStand::aan);
}

TEST(Mestbewerken, ScheidenMethodeStuurtHoeveelheid) {
    TRegelVenster w;
    KiesMest(w, "RbtScheidenJa");
    w.Vink("ChkScheidenDmGraas", true);
    KiesMest(w, "RbtInvoerMethDmGraasDik");
    EXPECT_EQ(w.v.C("RbtInvoerHoevDmGraasTon").vink, TVinkStand::aan);
    EXPECT_TRUE(w.v.C("SpeScheidenDmGraasTon").zichtbaar);
    EXPECT_TRUE(w.v.C("SpeScheidenDmGraasDik0").zichtbaar);
    w.Vink("ChkDmGraasOpg", true);
    EXPECT_TRUE(w.v.C("SpeScheidenDmGraasGh1").zichtbaar);

    KiesMest(w, "RbtInvoerMethDmGraasRnd");
    EXPECT_EQ(w.v.C("RbtInvoerHoevDmGraasPerc").vink, TVinkStand::aan);
    const std::pair<const char*, bool> zicht[] = {
        {"SpeScheidenDmGraasPerc", true},  {"SpeScheidenDmGraasTon", false}, {"SpeScheidenDmGraasDik0", false},
        {"SpeScheidenDmGraasDik1", false}, {"ChkDmGraasOpg", false},         {"SpeScheidenDmGraasGh1", false},
        {"SpeScheidenDmGraasRndDs", true}, {"SpeScheidenDmGraasDikDs", true}};
    for (auto [n, z] : zicht) EXPECT_EQ(w.v.C(n).zichtbaar, z) << n;

    // Digestate is always given as a share.
    KiesMest(w, "RbtInvoerMethDigestDik");
    EXPECT_EQ(w.v.C("RbtInvoerHoevDigestPerc").vink, TVinkStand::aan);

    // A stream switched off loses its amounts but keeps its contents and efficiency.
    w.Typ("SpeScheidenDmGraasPerc", "40");
    w.Typ("SpeScheidenDmGraasRndDs", "55");
    w.Vink("ChkScheidenDmGraas", false);
    EXPECT_EQ(w.T("SpeScheidenDmGraasPerc"), "0");
    EXPECT_EQ(w.T("SpeScheidenDmGraasRndDs"), "55");
    EXPECT_FALSE(w.v.C("SpeScheidenDmGraasRndDs").zichtbaar);
}

TEST(Mestbewerken, StrippenEnZuur) {
    TRegelVenster w;
    KiesMest(w, "RbtStrippenJa");
    w.Typ("SpeStrippenHoev", "800");
    w.m().ZetIndex(w.v.C("CbxStrippenMeth"), 1);
    w.m().RoepHandler("CbxStrippenMeth");
    EXPECT_TRUE(w.v.C("SttSalpeterzuur").zichtbaar);
    w.m().ZetIndex(w.v.C("CbxStrippenMeth"), 0);
    w.m().RoepHandler("CbxStrippenMeth");
    EXPECT_FALSE(w.v.C("SttSalpeterzuur").zichtbaar);
    KiesMest(w, "RbtStrippenNee");
    EXPECT_EQ(w.T("SpeStrippenHoev"), "0");
    EXPECT_FALSE(w.v.C("SpeStrippenHoev").zichtbaar);
}

// Stripping gives strip water and separation both fractions: their kinds are present and locked
// while the processing lasts; a plan being loaded only gets the locks.
TEST(Mestbewerken, StrippenEnScheidenDwingenMestsoortenAf) {
    TRegelVenster w;
    auto staat = [&w](const char* n) { return std::pair{w.v.C(n).vink == TVinkStand::aan, w.v.C(n).ingeschakeld}; };
    KiesMest(w, "RbtStrippenJa");
    EXPECT_EQ(staat("ChkRenuWat"), std::pair(true, false));
    KiesMest(w, "RbtStrippenNee");
    EXPECT_EQ(staat("ChkRenuWat"), std::pair(true, true));

    KiesMest(w, "RbtScheidenJa");
    w.Vink("ChkScheidenDmStal", true);
    EXPECT_EQ(staat("ChkFracDik"), std::pair(true, false));
    EXPECT_EQ(staat("ChkFracDun"), std::pair(false, false));
    w.Vink("ChkScheidenDmStal", false);
    EXPECT_EQ(staat("ChkFracDik"), std::pair(true, true));
    EXPECT_EQ(staat("ChkFracDun"), std::pair(false, true));

    TRegelVenster laden;
    laden.v.FModusInvoer = invoer_systeem;
    KiesMest(laden, "RbtStrippenJa");
    EXPECT_EQ(laden.v.C("ChkRenuWat").vink, TVinkStand::uit);
    EXPECT_FALSE(laden.v.C("ChkRenuWat").ingeschakeld);
}

// --- Fertilisation per land use ------------------------------------------------------------------

TEST(BemestingPerGrond, KunstmestUitDialoog) {
    TRegelVenster w;
    ASSERT_TRUE(w.v.FjnOptieKring);
    TControl& km = w.v.C("GrdKunstmest");
    w.Cel(km, 1, 1, "KAS");
    w.Cel(km, 4, 1, "1000");
    w.Cel(km, 8, 1, "27");
    w.Typ("SpeOppNatuurH", "5");
    w.Typ("SpeOppAkkerH", "2");
    w.Typ(w.v.GetSpeAkkerOpp(101)->naam, "2");
    w.m().ZetTekst(w.v.C("EdtKmKgMais"), "77");  // no maize: its figures stay as they are
    TFrmBemesten& b = Regels(w.v).FrmBemesten();
    b.ToonModaal = [&w](TFrmBemesten& d) {
        w.m().ZetCel(d.GrdKm(), 3, 3, "1000");
        w.r().CelGewijzigd(d.GrdKm(), 3, 3);
        return true;
    };
    w.m().RoepHandler("BtnBemestKm");
    EXPECT_EQ(w.T("EdtKmKgAkker"), "1000");
    EXPECT_EQ(w.T("EdtNammAkker"), "270");
    for (const char* n : {"EdtNnitAkker", "EdtNureAkker", "EdtFosfAkker", "EdtKaliAkker", "EdtLimeAkker", "EdtDoloAkker"})
        EXPECT_EQ(w.T(n), "0") << n;
    // Nature grassland, the first land use with an area, holds what the others leave of the
    // total: 1000 kg less 1000 on arable land and the 77 the maize field shows.
    EXPECT_EQ(w.T("EdtKmKgNatuur"), "-77");
    EXPECT_EQ(w.T("EdtNammNatuur"), "0");
    EXPECT_EQ(w.T("EdtKmKgMais"), "77");

    // Cancelled, the figures stay; while the program fills the window nothing changes.
    b.ToonModaal = [&w](TFrmBemesten& d) {
        w.m().ZetCel(d.GrdKm(), 3, 3, "500");
        return false;
    };
    w.m().RoepHandler("BtnBemestKm");
    EXPECT_EQ(w.T("EdtKmKgAkker"), "1000");
    w.v.FModusInvoer = invoer_systeem;
    w.r().VulBemestingen(bem_km);
    EXPECT_EQ(w.T("EdtKmKgAkker"), "1000");
}

TEST(BemestingPerGrond, OrganischeMestPerHectare) {
    TRegelVenster w;
    w.Typ("SpeOppNatuurH", "4");
    w.Vink("ChkCompost", true);
    w.Typ("SpeCompostAan0", "20");
    w.r().VulBemestingen(bem_om);
    // All 20 t rests on the 4 ha of nature grassland.
    EXPECT_EQ(w.T("EdtCompostNatuurTonHa"), Regels(w.v).FrmBemesten().GetBemestingText(bem_om, 'N', 5));
    EXPECT_EQ(TekstNaarGetal(w.T("EdtCompostNatuurTonHa")), 5);
}

}  // namespace
}  // namespace tolvane
