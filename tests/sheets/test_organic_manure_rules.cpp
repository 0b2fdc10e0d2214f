// The housing grid and the manure kinds it forces, share groups of 100 %, slurry storage and
// methane oxidation, the organic-manure panels, the application per land use and the resets.
#include <gtest/gtest.h>

#include "model/numbers.h"
#include "norms/norm_store.h"
#include "rules_support.h"
#include "sheets_support.h"

namespace tolvane {
namespace {

using test::TRegelVenster;

// The first dairy housing code of the norms with or without the property asked.
std::string StalMet(TNormen& n, bool luchtwasser, bool primScheid) {
    for (int i = 1; i <= 41; ++i) {
        const RecStalMelkvee& s = n.Normen_Stallen()[i];
        if (!s.Stal_Code.empty() && s.Stal_Luchtwasser == luchtwasser && s.Stal_PrimScheid == primScheid) return s.Stal_Code;
    }
    return "";
}

void KiesStal(TRegelVenster& w, int rij, const std::string& code) {
    TControl& g = w.v.C("GrdStallen");
    w.m().ZetCel(g, 1, rij, w.normen->StalCodeToStalNaam(code));
    w.r().CelGewijzigd(g, 1, rij);
}

// A group's members as numbers, "-" for an empty one.
std::string Aandelen(TRegelVenster& w, const char* groep, int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) {
        const std::string& t = w.T((groep + std::to_string(i)).c_str());
        s += (i > 1 ? "/" : "") + (t.empty() ? std::string("-") : FormatFloat("0", TekstNaarGetal(t)));
    }
    return s;
}

TEST(Stallen, KeuzelijstEnCellen) {
    TRegelVenster w;
    std::size_t stallen = 0;
    for (int i = 1; i <= 41; ++i) stallen += !w.normen->Normen_Stallen()[i].Stal_Code.empty();
    EXPECT_EQ(w.r().GrdStallenGetEditorProp(1, 3).size(), stallen);
    EXPECT_TRUE(w.r().GrdStallenGetEditorProp(2, 3).empty());
    TRegelVenster jv("zuz_jongvee");
    EXPECT_EQ(jv.r().GrdStallenGetEditorProp(1, 1), std::vector<std::string>{jv.normen->StalCodeToStalNaam("HA2_100")});
    // Numbers only in a row with a housing; the thin fraction only for primary separation.
    EXPECT_FALSE(w.r().GrdStallenCanClickCell(2, 3));
    EXPECT_TRUE(w.r().GrdStallenCanClickCell(1, 3));
    KiesStal(w, 3, StalMet(*w.normen, false, false));
    EXPECT_TRUE(w.r().GrdStallenCanClickCell(4, 3));
    EXPECT_FALSE(w.r().GrdStallenCanClickCell(5, 3));
    // The first housing of the list in row 1 is milked in the stall.
    TControl& g = w.v.C("GrdStallen");
    w.r().GrdStallenComboChange(1, 1, 0, w.r().GrdStallenGetEditorProp(1, 1)[0]);
    EXPECT_EQ(w.T("CbxMelksysteem1"), "Grupstal");
    w.r().GrdStallenComboChange(1, 1, 5, w.r().GrdStallenGetEditorProp(1, 1)[5]);
    EXPECT_EQ(w.T("CbxMelksysteem1"), "Grupstal");  // a choice made stays
    EXPECT_EQ(w.m().Cel(g, 1, 1).tekst, w.r().GrdStallenGetEditorProp(1, 1)[5]);
}

TEST(Stallen, MestsoortenDieDeStalAfdwingt) {
    test::TOnthoudMeldingen meldingen;
    TRegelVenster w;
    const std::string wasser = StalMet(*w.normen, true, false), gewoon = StalMet(*w.normen, false, false);
    ASSERT_FALSE(wasser.empty());
    KiesStal(w, 2, wasser);
    EXPECT_EQ(w.v.C("ChkRenuWat").vink, TVinkStand::aan);
    EXPECT_FALSE(w.v.C("ChkRenuWat").ingeschakeld);
    // The last scrubber gone: unlocked, still ticked.
    KiesStal(w, 2, gewoon);
    EXPECT_TRUE(w.v.C("ChkRenuWat").ingeschakeld);
    EXPECT_EQ(w.v.C("ChkRenuWat").vink, TVinkStand::aan);
    // Separation forces the thick fraction and shuts the thin one.
    w.Vink("ChkScheidenDigest", true);
    w.r().UpdateChkFracDik();
    w.r().UpdateChkFracDun();
    EXPECT_EQ(w.v.C("ChkFracDik").vink, TVinkStand::aan);
    EXPECT_FALSE(w.v.C("ChkFracDik").ingeschakeld);
    EXPECT_FALSE(w.v.C("ChkFracDun").ingeschakeld);
    EXPECT_EQ(w.v.C("ChkFracDun").vink, TVinkStand::uit);
    // A thin fraction kept apart forces it; the separation note is for the user only.
    const std::string prim = StalMet(*w.normen, false, true);
    ASSERT_FALSE(prim.empty());
    meldingen.meldingen.clear();
    KiesStal(w, 3, prim);
    ASSERT_EQ(meldingen.meldingen.size(), 1u);
    EXPECT_EQ(meldingen.meldingen[0].rfind("LET OP:\nDe staltypes HA1.35", 0), 0u);
    EXPECT_TRUE(w.r().IsDunneFractieApart());
    EXPECT_EQ(w.v.C("ChkFracDun").vink, TVinkStand::aan);
    meldingen.meldingen.clear();
    w.v.FModusInvoer = invoer_systeem;
    KiesStal(w, 4, prim);
    EXPECT_TRUE(meldingen.meldingen.empty());
}

TEST(Aandelen, VerschilNaarDeVolgendeLeden) {
    test::TOnthoudMeldingen meldingen;
    TRegelVenster w;
    EXPECT_EQ(Aandelen(w, "SpeMethDmGras", 6), "100/0/0/0/0/0");
    w.Typ("SpeMethDmGras3", "30");
    EXPECT_EQ(Aandelen(w, "SpeMethDmGras", 6), "70/0/30/0/0/0");
    w.Typ("SpeMethDmGras1", "50");
    EXPECT_EQ(Aandelen(w, "SpeMethDmGras", 6), "50/20/30/0/0/0");
    // Members before the changed one give way when those after it reach 0.
    w.Typ("SpeMethDmGras5", "90");
    EXPECT_EQ(Aandelen(w, "SpeMethDmGras", 6), "0/0/10/0/90/0");
    // An emptied member waits for a value; the fifth arable field of concentrate is in no group.
    w.Typ("SpeMethDmGras5", "");
    EXPECT_EQ(Aandelen(w, "SpeMethDmGras", 6), "0/0/10/0/-/0");
    w.Typ("SpeMethMcBouw5", "40");
    EXPECT_EQ(Aandelen(w, "SpeMethMcBouw", 5), "100/0/0/0/40");
    EXPECT_TRUE(meldingen.meldingen.empty());
    // The urea forms: a group of two.
    w.Typ("SpeMethKmKor1", "100");
    w.Typ("SpeMethKmKor2", "100");
    EXPECT_EQ(Aandelen(w, "SpeMethKmKor", 2), "0/100");
}

TEST(Aandelen, UitgeschakeldLidDoetNietMee) {
    TRegelVenster w;
    // A method the user cannot choose takes no share.
    w.Typ("SpeMethDmGras3", "30");
    ASSERT_EQ(Aandelen(w, "SpeMethDmGras", 6), "70/0/30/0/0/0");
    w.m().ZetIngeschakeld(w.v.C("SpeMethDmGras4"), false);
    w.Typ("SpeMethDmGras3", "10");
    EXPECT_EQ(Aandelen(w, "SpeMethDmGras", 6), "70/0/10/0/20/0");
    // While a plan is put on the window its shares stay as stored.
    w.v.FModusInvoer = invoer_systeem;
    w.Typ("SpeMethDmGras1", "10");
    EXPECT_EQ(Aandelen(w, "SpeMethDmGras", 6), "10/0/10/0/20/0");
}

TEST(Mestopslag, DrijfmestCapaciteitEnOxidatie) {
    TRegelVenster w("vum_intern");
    w.Typ("SpeDrijfMk", "33");
    EXPECT_EQ(w.T("EdtVastMk"), "67");
    w.Typ("SpeCapMestopslag", "99");
    w.Typ("SpeDrijfMk", "80");
    EXPECT_FALSE(w.v.C("ChkOxidatie").ingeschakeld);
    w.Typ("SpeCapMestopslag", "100");
    EXPECT_TRUE(w.v.C("ChkOxidatie").ingeschakeld);
    w.Vink("ChkOxidatie", true);
    EXPECT_TRUE(w.v.C("SpeOxidatieMopex").zichtbaar);
    w.Typ("SpeCapMestopslag", "500");
    w.Typ("SpeOxidatieMopex", "300");
    // Any change of share or capacity sets the oxidation store back to 0, capped by the capacity.
    w.Typ("SpeDrijfPi", "50");
    EXPECT_EQ(w.T("SpeOxidatieMopex"), "0");
    EXPECT_EQ(w.v.C("SpeOxidatieMopex").max, 500);
    EXPECT_EQ(w.v.C("ChkOxidatie").vink, TVinkStand::aan);
    // Cows mostly on solid manure: the switch goes, and comes back unticked.
    w.Typ("SpeDrijfMk", "5");
    EXPECT_EQ(w.v.C("ChkOxidatie").vink, TVinkStand::uit);
    EXPECT_FALSE(w.v.C("ChkOxidatie").ingeschakeld);
    EXPECT_FALSE(w.v.C("CbxOxidatieSoort").zichtbaar);
    w.Typ("SpeDrijfMk", "11");
    EXPECT_TRUE(w.v.C("ChkOxidatie").ingeschakeld);
    EXPECT_EQ(w.v.C("ChkOxidatie").vink, TVinkStand::uit);
    // The internal edition asks the housing measures again after a slurry change.
    w.Vink("ChkMaatStal3", true);
    w.Typ("SpeDrijfKa", "20");
    EXPECT_EQ(w.v.C("ChkMaatStal3").vink, TVinkStand::uit);
    // No slurry at all: no store.
    for (const char* n : {"SpeDrijfMk", "SpeDrijfPi", "SpeDrijfKa"}) w.Typ(n, "0");
    EXPECT_EQ(w.T("SpeCapMestopslag"), "0");
    EXPECT_FALSE(w.v.C("SpeCapMestopslag").ingeschakeld);
    EXPECT_FALSE(w.v.C("ChkOxidatie").ingeschakeld);
}

TEST(OrganischeMest, AanvoerVoorradenEnGehalten) {
    TRegelVenster w;
    TNormen& n = *w.normen;
    // The standard contents of a fresh window, within the contents' bounds.
    EXPECT_EQ(w.T("SpeCompostVrdBegin1"), SpinTekst(std::clamp(n.Norm_Mest(om_compost, val_N), 0.1f, 20.0f), 2));
    EXPECT_EQ(w.T("SpeDigestTAN"), SpinTekst(n.Norm_Mest(om_digest, val_TAN), 0));
    EXPECT_EQ(w.T("SpeFracDunVrdEind2"), SpinTekst(n.Mest_ScheidenNorm(om_fracdun, min_P2O5, 60, 250), 2));
    EXPECT_FALSE(w.v.C("SpeCompostAan1").zichtbaar);
    w.Typ("SpeCompostAan0", "12.5");
    EXPECT_TRUE(w.v.C("SpeCompostAan1").zichtbaar);
    EXPECT_TRUE(w.v.C("SpeCompostAan2").ingeschakeld);
    w.Typ("SpeCompostAan1", "800");
    // A cleared quantity keeps its totals, shut; 0 empties and hides them.
    w.Typ("SpeCompostAan0", "");
    EXPECT_FALSE(w.v.C("SpeCompostAan1").ingeschakeld);
    EXPECT_TRUE(w.v.C("SpeCompostAan1").zichtbaar);
    EXPECT_EQ(w.T("SpeCompostAan1"), "800");
    w.Typ("SpeCompostAan0", "0");
    EXPECT_EQ(w.T("SpeCompostAan1"), "0");
    EXPECT_FALSE(w.v.C("SpeCompostAan1").zichtbaar);
    // Stocks show their contents only with a quantity, each stock on its own.
    w.Typ("SpeDmGraasVrdEind0", "40");
    EXPECT_TRUE(w.v.C("SpeDmGraasVrdEind1").zichtbaar);
    EXPECT_FALSE(w.v.C("SpeDmGraasVrdBegin1").zichtbaar);
    w.Typ("SpeVizuraBegin", "100");
    w.Typ("SpeVizuraAanv", "250");
    w.Typ("SpeVizuraEind", "50");
    EXPECT_EQ(w.T("EdtVizuraVerbr"), "300");
}

TEST(Toediening, RestNaarHetEersteGebruikMetOppervlak) {
    TRegelVenster akker;
    akker.Typ("SpeOppAkkerH", "8");
    // Only arable land: the rest per hectare there, no dialog.
    akker.Typ("SpeCompostAan0", "100");
    EXPECT_EQ(akker.T("EdtCompostAkkerTonHa"), FormatFloat("0.#", 12.5));
    EXPECT_FALSE(akker.v.C("BtnBemestOm").zichtbaar);
    EXPECT_FALSE(akker.v.C("EdtDmGraasAkkerTonHa").zichtbaar);
    TRegelVenster w;
    w.Typ("SpeOppGrasprH", "10");
    w.Typ("SpeOppNatuurH", "5");
    w.Typ("SpeCompostVrdBegin0", "60");
    w.Typ("SpeCompostAan0", "40");
    w.Typ("EdtCompostNatuurTonHa", "2");
    EXPECT_EQ(w.T("EdtCompostGrasTonHa"), "9");
    EXPECT_TRUE(w.v.C("BtnBemestOm").zichtbaar);
    // A land use the farm has not has no column; with an area it has.
    EXPECT_TRUE(w.v.C("EdtDmGraasNatuurTonHa").zichtbaar);
    EXPECT_FALSE(w.v.C("EdtDmGraasAkkerTonHa").zichtbaar);
    EXPECT_FALSE(w.v.C("EdtCompostMaisTonHa").zichtbaar);
    w.Typ("SpeOppAkkerH", "3");
    EXPECT_TRUE(w.v.C("EdtDmGraasAkkerTonHa").zichtbaar);
    w.Typ("SpeOppAkkerH", "0");
    // More given out than there was: the rest shows its sign.
    w.Typ("EdtCompostNatuurTonHa", "30");
    EXPECT_EQ(w.T("EdtCompostGrasTonHa"), "-5");
    // Fertiliser: with maize the first land use, its own amount is not taken off.
    TRegelVenster km;
    km.Typ("SpeOppMaisH", "20");
    km.m().ZetTekst(km.v.C("LblKmToedHoev"), "5000");
    km.Typ("EdtKmKgMais", "1000");
    EXPECT_EQ(km.T("EdtKmKgMais"), "5000");
    EXPECT_TRUE(km.v.C("BtnBemestKm").zichtbaar);
}

TEST(Initialiseren, MestKunstmestEnStrooisel) {
    TRegelVenster w;
    w.Vink("ChkCompost", true);
    w.Typ("SpeDmGraasAan0", "20");
    w.Typ("SpeDmGraasAan1", "100");
    w.Typ("SpeCompostVrdBegin0", "5");
    w.Typ("SpeCompostVrdBegin1", "7");
    w.Typ("SpeOppGrasprH", "10");
    w.Typ("EdtOverigNatuurTonHa", "3");
    w.Typ("SpeMethDmGras3", "30");
    w.r().BtnInitAanAfvMestClick();
    EXPECT_EQ(w.T("SpeDmGraasAan0"), SpinTekst(0, w.v.C("SpeDmGraasAan0").decimalen));
    EXPECT_EQ(w.T("SpeDmGraasAan1"), "0");
    EXPECT_FALSE(w.v.C("SpeDmGraasAan1").zichtbaar);
    // Contents go to their lower bounds; application fields to 0.0; the methods stay.
    EXPECT_EQ(w.T("SpeDmGraasVrdBegin1"), SpinTekst(0.5, 2));
    EXPECT_EQ(w.T("SpeDmGraasVrdBegin2"), SpinTekst(0.01, 2));
    EXPECT_EQ(w.T("SpeCompostVrdBegin1"), SpinTekst(0.1, 2));
    EXPECT_EQ(w.T("EdtOverigNatuurTonHa"), FormatFloat("0.0", 0));
    EXPECT_EQ(w.T("SpeMethDmGras3"), "30");

    TControl& km = w.v.C("GrdKunstmest");
    w.m().ZetCel(km, 1, 4, "partij");
    w.r().BtnInitKunstmestClick();
    EXPECT_EQ(w.m().Cel(km, 1, 4).tekst, "");

    const char oud = Decimaalteken();
    ZetDecimaalteken(',');
    TControl& st = w.v.C("GrdStrooisel");
    w.m().ZetCel(st, 1, 11, "eigen");
    w.m().ZetCel(st, 4, 1, "250");
    w.r().BtnInitStrooiselClick();
    ZetDecimaalteken(oud);
    EXPECT_EQ(w.m().Cel(st, 1, 2).tekst, "Tarwestro");
    EXPECT_EQ(w.m().Cel(st, 7, 2).tekst, "6,4");
    EXPECT_EQ(w.m().Cel(st, 2, 6).tekst, "Kalk");
    EXPECT_EQ(w.m().Cel(st, 7, 6).tekst, "");
    EXPECT_EQ(w.m().Cel(st, 1, 11).tekst, "");
    EXPECT_EQ(w.m().Cel(st, 1, 1).tekst, "Levering akkerbouw");
    EXPECT_EQ(w.m().Cel(st, 4, 1).tekst, "250");
}

// The totals under the fertiliser and bedding grids follow a reset at once, not with the next edit.
TEST(Initialiseren, TotalenVolgenDeLegeRoosters) {
    TRegelVenster w;
    TControl& km = w.v.C("GrdKunstmest");
    w.Cel(km, 1, 1, "ureum");
    w.Cel(km, 4, 1, "1000");
    ASSERT_EQ(w.T("LblKmToedHoev"), "1000");
    w.r().BtnInitKunstmestClick();
    EXPECT_EQ(w.T("LblKmToedHoev"), "0");
    EXPECT_EQ(w.T("LblKmAanHoev"), "0");

    TControl& st = w.v.C("GrdStrooisel");
    const char* rij[] = {"stro", "Stro", "2000", "", "", "", "5", "1"};
    for (int k = 0; k < 8; ++k) w.Cel(st, k + 1, 2, rij[k]);
    ASSERT_EQ(w.T("EdtStrooisel10"), "2000");
    w.r().BtnInitStrooiselClick();
    for (const char* n : {"EdtStrooisel10", "EdtStrooisel11", "EdtStrooisel12"}) EXPECT_EQ(w.T(n), "0") << n;
}

}  // namespace
}  // namespace tolvane
