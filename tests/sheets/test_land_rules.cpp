// Herd and milk, areas, soil and postcode, the layouts by farm type, the option boxes, the
// explanation buttons and the excretion preview of the other grazing animals.
#include <gtest/gtest.h>

#include "model/numbers.h"
#include "norms_fixture.h"
#include "rules_support.h"
#include "sheets_support.h"

namespace tolvane {
namespace {

using test::TRegelVenster;

// Selects the young-stock farm type and calls the change handler directly, so that the layout and
// the derived fields follow the new index.
void Jongvee(TRegelVenster& w) {
    w.m().ZetIndex(w.v.C("CbxTypeBedrijf"), 1);
    w.v.CbxTypeBedrijfChange();
}

TEST(Veestapel, LeeftijdenJongveeUitAanEnAfvoer) {
    TRegelVenster w;  // with the cycles option
    Jongvee(w);
    ASSERT_TRUE(w.v.FjnOptieKring);
    w.Typ("SpeLftPinkAan", "20");
    w.Typ("SpenPinkAan", "10");
    w.Typ("SpeLftKalfAan", "2");
    w.Typ("SpenKalfAan", "30");
    // The average is weighted by numbers: (10 * 20 + 30 * 2) / 40 = 6.5 months.
    EXPECT_EQ(w.T("SpeLftJvAan"), FormatFloat("0.0", 6.5));
    EXPECT_EQ(w.T("SpeLftJvAfv"), FormatFloat("0.0", 4));  // nothing removed: the lower bound
    w.Typ("SpeLftPinkAfv", "40");
    w.Typ("SpenPinkDood", "2");
    // Dead animals count as removed. Two at an entered age of 40 would average 40, but the result
    // stops at the field's maximum of 28.
    EXPECT_EQ(w.T("SpeLftJvAfv"), FormatFloat("0.0", 28));
    // An age can be entered only for a group that has removals, so the calves' field stays shut.
    EXPECT_TRUE(w.v.C("SpeLftPinkAfv").ingeschakeld);
    EXPECT_FALSE(w.v.C("SpeLftKalfAfv").ingeschakeld);
    EXPECT_EQ(w.v.C("SpeLftJvAfv").max, 28);

    // A dairy farm never derives them.
    TRegelVenster mk;
    // The same ten animals as above, but with the default farm type, leave the average at 0 and
    // the upper bound at 26.
    mk.Typ("SpenPinkAan", "10");
    EXPECT_EQ(mk.T("SpeLftJvAan"), "0");
    EXPECT_EQ(mk.v.C("SpeLftJvAfv").max, 26);
}

TEST(Veestapel, MelkGehaltenEnStallen) {
    TRegelVenster w;
    w.Typ("SpeVet2", "3.9");
    w.Typ("SpeVet1", "4.4");
    // Typing the first fat content overwrites the second, even though 3.9 had been entered there
    // by hand.
    EXPECT_EQ(w.T("SpeVet2"), "4.4");
    w.Typ("SpeEiwit2", "3.1");
    EXPECT_EQ(w.T("SpeEiwit1"), w.v.C("SpeEiwit1").tekst);
    // The second urea field opens only once the second milk field holds an amount.
    EXPECT_FALSE(w.v.C("SpeUreum2").ingeschakeld);
    w.Typ("SpeMelk2", "1000");
    EXPECT_TRUE(w.v.C("SpeUreum2").ingeschakeld);
    TControl& stallen = w.v.C("GrdStallen");
    w.m().ZetCel(stallen, 3, 1, "30");
    w.m().ZetCel(stallen, 3, 2, "10");
    w.Typ("SpenPink", "41");
    // The rows held 30 and 10. A new herd number of 41 goes wholly into the first row and empties
    // the second, so the old division must be entered again.
    EXPECT_EQ(w.m().Cel(stallen, 3, 1).tekst, FormatFloat("0.0", 41));
    EXPECT_EQ(w.m().Cel(stallen, 3, 2).tekst, "");
}

TEST(Grond, OppervlakkenBegrenzenAfhankelijkeVelden) {
    TRegelVenster w;
    EXPECT_EQ(w.T("LblPcGras"), "waarvan " + FormatFloat("0.00", 0) + " ha grasland (= " + FormatFloat("0.0", 0) + " %)");
    w.Typ("SpeOppAkkerH", "5");
    // The limit is twice the arable area, 2 * 5 = 10 ha, where the crops below may take up 5 ha
    // once.
    EXPECT_EQ(w.v.GetSpeAkkerOpp(213)->max, 10);  // vegetables may follow twice
    EXPECT_EQ(w.v.GetSpeAkkerOpp(215)->max, 10);
    EXPECT_EQ(w.v.GetSpeAkkerOpp(212)->max, 5);
    EXPECT_EQ(w.v.GetSpeAkkerOpp(113)->max, 5);
    EXPECT_FALSE(w.v.GetSpeAkkerOpp(301)->ingeschakeld);  // no maize
    w.Typ("SpeOppMaisH", "15");
    w.Typ("SpeOppContinuB", "15");
    w.Typ("SpeOppMaisR", "0");
    EXPECT_EQ(w.v.C("SpeOppWisselB1").max, 5);
    // Grassland: grazing days and the grassland follow crops; without it the days are 0 and shut.
    EXPECT_FALSE(w.v.C("SpeDgnWeidOMk").ingeschakeld);
    w.Typ("SpeOppGrasprH", "20");
    EXPECT_TRUE(w.v.C("SpeDgnWeidOMk").ingeschakeld);
    w.Typ("SpeDgnWeidOMk", "120");
    w.Typ("SpeOppGrasprH", "0");
    EXPECT_EQ(w.T("SpeDgnWeidOMk"), "0");
    EXPECT_FALSE(w.v.C("SpeDgnWeidOMk").ingeschakeld);
    w.Typ("SpeOppGrasprH", "20");
    EXPECT_EQ(w.v.GetSpeAkkerOpp(401)->max, 20);
    // The farm total is 5 ha arable, 15 ha maize and 20 ha grass, 40 ha together, which makes the
    // grassland share 20 / 40 = 50 %.
    EXPECT_EQ(w.T("LblOppBedrT"), FormatFloat("0.00", 40) + " ha");
    EXPECT_EQ(w.T("LblPcGras"), "waarvan " + FormatFloat("0.00", 20) + " ha grasland (= " + FormatFloat("0.0", 50) + " %)");
}

TEST(Grond, NatuuraandelenBeweiding) {
    TRegelVenster w;
    w.Typ("SpeOppNatuurH", "30");
    w.Typ("SpeOppGrasprH", "70");
    w.Typ("SpeDgnWeidOPi", "100");
    w.Typ("SpeDgnWeidOMk", "100");
    // The share grazed on nature land follows the areas: 30 / (30 + 70) = 30 %.
    EXPECT_EQ(w.T("SpeVgnWeidOPi"), "30");
    // For this group the area share is only the upper limit: the field starts at 0 and may be
    // raised to 30.
    EXPECT_EQ(w.T("SpeVgnWeidOMk"), "0");
    EXPECT_EQ(w.v.C("SpeVgnWeidOMk").max, 30);
    EXPECT_TRUE(w.v.C("SpeVgnWeidOMk").ingeschakeld);
    EXPECT_EQ(w.T("SpeVgnWeidOvg"), "30");
    w.Typ("SpeOppGrasprH", "0");
    // With nature land as the only grassland left, all grazing must take place there, also for the
    // group that started at 0.
    for (const char* n : {"SpeVgnWeidOPi", "SpeVgnWeidOMk", "SpeVgnWeidBKa"}) EXPECT_EQ(w.T(n), "100") << n;
    w.Typ("SpeOppNatuurH", "0");
    // Both areas are now 0. The shares must fall back to 0 without a division by the empty total.
    for (const char* n : {"SpeVgnWeidOPi", "SpeVgnWeidOMk", "SpeVgnWeidOvg"}) EXPECT_EQ(w.T(n), "0") << n;
    EXPECT_FALSE(w.v.C("SpeDgnWeidOPi").ingeschakeld);
}

TEST(Grond, IndelingJongveeEnStallen) {
    TRegelVenster zuz("zuz_jongvee");
    EXPECT_EQ(zuz.T("SttSysteem1"), "Jongvee > 1 jaar: beperkt");
    EXPECT_FALSE(zuz.v.C("SttSysteem5").zichtbaar);
    EXPECT_TRUE(zuz.v.C("SpeDgnWeidBKa").zichtbaar);
    EXPECT_FALSE(zuz.v.C("SpeDgnWeidOMk").zichtbaar);
    const TControl& g = zuz.v.C("GrdStallen");
    // A column is hidden by giving it width 0; the cells stay in the grid, so column numbers do
    // not shift.
    EXPECT_EQ(g.breedtes[2], 0);
    EXPECT_EQ(g.breedte, 405);

    TRegelVenster kring;  // young stock with the cycles option: only the unrestricted rows
    Jongvee(kring);
    EXPECT_FALSE(kring.v.C("SpeDgnWeidBKa").zichtbaar);
    // With the cycles option the grid is 93 wider than in the edition above.
    EXPECT_EQ(kring.v.C("GrdStallen").breedte, 405 + 93);
    EXPECT_EQ(kring.v.C("GrdStallen").breedtes[5], 98);
    EXPECT_EQ(kring.T("SttRas"), "Ras jongvee");
}

TEST(Grond, PostcodeVultBodemgegevens) {
    // Clay of exactly 10 % gives C/N 16, just above gives 10.
    test::FixtureDb db({{"Postcode_Lutum", "pc6,Clay_content\n5491AA,10\n7131AB,10.1\n"}}, {test::DataMap});
    // The window reads the fixture's norms file, in which the clay table holds just these two
    // postcodes.
    TRegelVenster w("vum_extern", db.Pad());
    // Lower case and the blank inside the postcode do not hinder the match with 5491AA.
    w.Typ("EdtPostcode", "5491 aa");
    EXPECT_EQ(w.T("SpeMinerRegNatCN"), SpinTekst(16, 1));
    EXPECT_EQ(w.T("SpeMinerRegBWisLUT"), SpinTekst(10, 2));
    EXPECT_EQ(w.T("SpeMinerRegGconSOC"), SpinTekst(2.8, 2));
    EXPECT_EQ(w.T("EdtMinerNatReg1"), "100");
    EXPECT_EQ(w.T("EdtOrganAkkerPrc"), "0");
    w.Typ("EdtPostcode", "7131AB");
    EXPECT_EQ(w.T("SpeMinerRegNatCN"), SpinTekst(10, 1));
    EXPECT_EQ(w.T("SpeMinerRegBConSOC"), SpinTekst(2.1, 2));
    // Parcel data ticked: the postcode changes nothing on the soil sheet.
    w.Vink("ChkPerc_Koolstof", true);
    // This postcode would give C/N 16; the fields must keep the 10 and the clay content 10.1 of
    // 7131AB.
    w.Typ("EdtPostcode", "5491AA");
    w.Vink("ChkPerc_Fosfaat", true);
    EXPECT_EQ(w.T("SpeMinerRegNatCN"), SpinTekst(10, 1));
    EXPECT_EQ(w.m().Control("SpeMinerRegNatLut").tekst, SpinTekst(10.1, 2));
    // Unticked: the regional values again, and only the pilot may edit them.
    w.Vink("ChkPerc_Koolstof", false);
    // Unticking reads the norms for the postcode typed in the meantime, so C/N becomes 16 and does
    // not return to the 10 shown before.
    EXPECT_EQ(w.T("SpeMinerRegNatCN"), SpinTekst(16, 1));
    EXPECT_FALSE(w.v.C("SpeMinerRegNatCN").ingeschakeld);
}

// A postcode whose regional norms the norms file does not hold changes nothing on the soil sheet
// and says why, with the norm store's message.
TEST(Grond, PostcodeZonderRegionaleNormenZegtHet) {
    test::TOnthoudMeldingen meldingen;
    // The replaced table covers 1000 to 1299 only, so 5491 falls outside its single range.
    test::FixtureDb db({{"postcode_prov", "pc4_min,pc4_max,ProvCode\n1000,1299,NH\n"}}, {test::DataMap});
    TRegelVenster w("vum_extern", db.Pad());
    const std::string voor = w.T("SpeMinerRegNatCN");
    // Messages from opening the window are dropped here, so that the comparison below sees only
    // those of the postcode.
    meldingen.meldingen.clear();
    w.Typ("EdtPostcode", "5491AA");
    EXPECT_EQ(w.T("SpeMinerRegNatCN"), voor);
    EXPECT_EQ(meldingen.meldingen, (std::vector<std::string>{"DbNormen.VulNormenPC4_Div - Problemen met lezen van tabel "
                                                             "Postcode_Prov voor postcode=5491"}));
}

TEST(Opties, PanelenEnToelichtingen) {
    test::TOnthoudMeldingen meldingen;
    TRegelVenster intern("vum_intern");
    // In this edition the panel must stay visible with the pilot option off.
    intern.Vink("ChkPilot_Pensferm", false);
    EXPECT_TRUE(intern.v.C("PnlPens").zichtbaar);
    TRegelVenster w;
    w.Vink("ChkPerc_Vruchtw", true);
    EXPECT_TRUE(w.v.C("PnlTeeltKoto1").zichtbaar);
    EXPECT_FALSE(w.v.C("PnlTeeltKoto0").zichtbaar);
    meldingen.meldingen.clear();
    w.m().RoepHandler("BtnToelWissel");
    w.m().RoepHandler("BtnToelVee");
    w.m().RoepHandler("BtnToelGanzen");
    ASSERT_EQ(meldingen.meldingen.size(), 3u);
    EXPECT_NE(meldingen.meldingen[0].find("Geef per gewascategorie voor de wisselteelt"), std::string::npos);
    // A find position of 0 means that the message starts with this text.
    EXPECT_EQ(meldingen.meldingen[1].rfind("Zie voor exacte omschrijving", 0), 0u);
    EXPECT_NE(meldingen.meldingen[1].find("gestorven"), std::string::npos);  // the cycles option's fourth point
    EXPECT_EQ(meldingen.meldingen[2], "De schades staan weergegeven in het taxatierapport ganzenschade.");
    meldingen.meldingen.clear();
    // An unknown index gives a null pointer and a message, so a caller must test the result before
    // using it.
    EXPECT_EQ(w.v.GetSpeGraas(518), nullptr);
    EXPECT_EQ(meldingen.meldingen, std::vector<std::string>{"GetSpeGraas: onbekende index: 518"});
}

TEST(Graasdieren, ExcretieVoorbeeld) {
    TRegelVenster w;
    // Norm entry 1 belongs to the first animal row, the fields ending in 01.
    const RecNormenOvGraas& norm = w.normen->Normen_OvGraas()[1];
    w.Typ("SpeGraas101", "10");
    // The value in this field chooses the norm: 100 takes the GbDm figures and 0, further down,
    // the GbVm figures.
    w.Typ("SpeGraas501", "100");
    EXPECT_EQ(w.T("LblGraas101"), FormatFloat("0.0", norm.GbDm_Forf.Excr1_Netto));
    // The total multiplies the unrounded norm by the 10 animals and is rounded afterwards;
    // multiplying the displayed figure could give another result.
    EXPECT_EQ(w.T("LblGraas301"), FormatFloat("0", 10 * norm.GbDm_Forf.Excr1_Netto));
    w.Typ("SpeGraas501", "0");
    EXPECT_EQ(w.T("LblGraas201"), FormatFloat("0.0", norm.GbVm_Forf.Excr2_Netto));
    w.Vink("ChkBioBedrijf", true);
    // Ticking the organic farm option switches to the Bio norms at once, while the 0 entered above
    // still selects their Vm variant.
    EXPECT_EQ(w.T("LblGraas101"), FormatFloat("0.0", norm.BioVm_Forf.Excr1_Netto));
    EXPECT_EQ(w.T("LblExcrOvGraas2"), FormatFloat("0", 10 * norm.BioVm_Forf.Excr2_Netto));
    // An empty number of animals: per-animal figures, totals 0.
    w.Typ("SpeGraas101", "");
    EXPECT_EQ(w.T("LblGraas301"), "0");
    EXPECT_EQ(w.T("LblGraas101"), FormatFloat("0.0", norm.BioVm_Forf.Excr1_Netto));
}

}  // namespace
}  // namespace tolvane
