// The soil-and-crop and other-harvest sheets: organic and mineral areas, permanent grassland and
// rotation, follow crops with their standard or entered yields, the contents of removed feed
// and clover.
#include <gtest/gtest.h>

#include "model/numbers.h"
#include "rules_support.h"

namespace tolvane {
namespace {

using test::TRegelVenster;

TEST(Bodem, OrganischEnMineraalPerGrondgebruik) {
    TRegelVenster w;
    w.Typ("SpeOppGrasprH", "40");
    // Peaty clay: a third of the non-peat soil is peaty.
    w.Typ("EdtFrMoerG", "0.25");
    w.Typ("SpeBodemG4", "0");
    w.Typ("SpeBodemG1", "20");
    w.Typ("SpeBodemG2", "80");
    EXPECT_EQ(w.T("EdtOppOrganG"), FormatFloat("0.00", (0.2 + 0.8 * 0.25) * 40));
    EXPECT_EQ(w.T("EdtOppMinerG"), FormatFloat("0.00", 24));
    EXPECT_TRUE(Zichtbaar(w, "EdtFrMoerG"));
    EXPECT_TRUE(Zichtbaar(w, "EdtOrganGrasprReg"));
    // All peat: everything organic, no peaty fraction, no mineral column of that land.
    w.Typ("SpeBodemG2", "0");
    w.Typ("SpeBodemG1", "100");
    EXPECT_EQ(w.T("EdtOppOrganG"), FormatFloat("0.00", 40));
    EXPECT_EQ(w.T("EdtOppMinerG"), FormatFloat("0.00", 0));
    EXPECT_FALSE(Zichtbaar(w, "EdtFrMoerG"));
    EXPECT_FALSE(Zichtbaar(w, "SpeMinerRegGconOS"));
    EXPECT_FALSE(Zichtbaar(w, "EdtMinerGWisReg1"));
    // A land use without area shows none of its soil fields.
    for (const char* n : {"EdtFrMoerM", "EdtOppOrganM", "EdtOppMinerM", "EdtOrganM_Some"}) EXPECT_FALSE(Zichtbaar(w, n)) << n;
    EXPECT_EQ(w.T("EdtOppOrganM"), FormatFloat("0.00", 0));
    // An emptied share changes nothing.
    w.Typ("EdtFrMoerG", "0.5");
    w.m().ZetTekst(w.v.C("SpeBodemG1"), "");
    w.r().SpeBodemChange("SpeBodemG1");
    EXPECT_EQ(w.T("EdtOppOrganG"), FormatFloat("0.00", 40));
}

TEST(Bodem, MonstersAlleenMetPerceelgegevens) {
    TRegelVenster w;
    w.Typ("SpeOppGrasprH", "40");
    w.Typ("SpeOppGrasprCon", "40");
    w.Typ("SpeOppBlijGras", "40");
    w.Typ("EdtMinerGConMon1", "60");
    EXPECT_FALSE(Zichtbaar(w, "SpeMinerMonGconOS"));
    EXPECT_FALSE(Zichtbaar(w, "EdtMinerGConHand"));
    w.m().ZetVink(w.v.C("ChkPerc_Koolstof"), TVinkStand::aan);
    w.r().SetZichtbaarMinerMonsters();
    EXPECT_TRUE(Zichtbaar(w, "SpeMinerMonGconOS"));
    EXPECT_TRUE(Zichtbaar(w, "EdtMinerGConHand"));
    EXPECT_FALSE(Zichtbaar(w, "SpeMinerMonNatOS"));
}

TEST(Teeltwijze, BlijvendGraslandEnVruchtwisseling) {
    TRegelVenster w;
    w.Typ("SpeOppNatuurH", "10");
    w.Typ("SpeOppGrasprH", "30");
    w.Typ("SpeOppMaisH", "15");
    w.Typ("SpeOppAkkerH", "5");
    w.Typ("SpeOppBlijGras", "20");
    EXPECT_EQ(w.T("LblPcBlijGras"), ": " + FormatFloat("0", 20.0 / 60 * 100) + " %");
    EXPECT_TRUE(w.v.C("SpeOppZaaiGras").ingeschakeld);
    EXPECT_TRUE(w.v.C("SpeOppContinuB").ingeschakeld);
    w.Typ("SpeOppContinuB", "12");
    w.Typ("SpeOppWisselB1", "3");
    EXPECT_EQ(w.T("EdtOppWisselB2"), FormatFloat("0.00", 5));
    EXPECT_EQ(w.T("EdtOppWisselB"), FormatFloat("0.00", 8));
    EXPECT_EQ(w.T("EdtOppContinuB"), FormatFloat("0.00", 12));
    EXPECT_EQ(w.T("EdtOppContinuG"), FormatFloat("0.00", 20));
    EXPECT_EQ(w.T("EdtOppWisselG"), FormatFloat("0.00", 20));
    // Permanent plus registered nature grassland is all grassland: arable land is continuous.
    w.Typ("SpeOppRvoNatuur", "20");
    EXPECT_EQ(TekstNaarGetal(w.T("SpeOppContinuB")), 20);
    EXPECT_EQ(TekstNaarGetal(w.T("SpeOppWisselB1")), 0);
    EXPECT_FALSE(w.v.C("SpeOppContinuB").ingeschakeld);
    EXPECT_FALSE(w.v.C("SpeOppWisselB1").ingeschakeld);
    EXPECT_EQ(w.T("EdtOppWisselG"), FormatFloat("0.00", 0));
    // The overview follows what changed while the rotation was given per land use, once that
    // tick goes: not what it showed before.
    w.Typ("SpeOppRvoNatuur", "0");
    w.Vink("ChkPerc_Vruchtw", true);
    w.Typ("SpeOppBlijGras", "25");
    w.Vink("ChkPerc_Vruchtw", false);
    EXPECT_EQ(w.T("EdtOppContinuG"), FormatFloat("0.00", 25));
    EXPECT_EQ(w.T("EdtOppWisselG"), FormatFloat("0.00", 15));
    // A farm that is all registered nature grassland: no share of permanent grassland.
    TRegelVenster n;
    n.Typ("SpeOppNatuurH", "10");
    n.Typ("SpeOppRvoNatuur", "10");
    EXPECT_EQ(n.T("LblPcBlijGras"), ": 0 %");
}

TEST(Volgteelten, NormatiefTenzijOpgegeven) {
    TRegelVenster w;  // an edition without the maize and arable entry
    w.Typ("SpeOppGrasprH", "30");
    w.Typ("SpeOppMaisH", "10");
    w.Typ("SpeOppMais_VolgG", "4");
    EXPECT_EQ(w.T("LblMais_VolgG_Opp"), FormatFloat("0.00", 4));
    EXPECT_EQ(w.T("EdtOppMais_Volg"), FormatFloat("0.00", 4));
    EXPECT_TRUE(w.v.C("RbtInvoerOogstGrasOpg").ingeschakeld);
    EXPECT_FALSE(w.v.C("RbtInvoerOogstMaisOpg").ingeschakeld);

    Radio(w, "RbtInvoerOogstGrasNorm");
    const char* standaard[][2] = {{"_H", "2500"}, {"_N", "25.6"}, {"_P", "4"}, {"_V", "880"}};
    for (const char* land : {"SpeMais_VolgG", "SpeAkker_VolgG"})
        for (auto [deel, waarde] : standaard) {
            EXPECT_EQ(TekstNaarGetal(w.T((std::string(land) + deel).c_str())), TekstNaarGetal(waarde)) << land << deel;
            EXPECT_FALSE(Zichtbaar(w, std::string(land) + deel));
        }
    // Entered: the yields of the land with follow crops show with their contents.
    Radio(w, "RbtInvoerOogstGrasOpg");
    for (const char* deel : {"_H", "_N", "_P", "_V"}) {
        EXPECT_TRUE(Zichtbaar(w, std::string("SpeMais_VolgG") + deel)) << deel;
        EXPECT_FALSE(Zichtbaar(w, std::string("SpeAkker_VolgG") + deel)) << deel;
    }
    EXPECT_EQ(TekstNaarGetal(w.T("SpeMais_VolgG_H")), 2500);
    w.Typ("SpeMais_VolgG_H", "0");
    EXPECT_TRUE(Zichtbaar(w, "SpeMais_VolgG_H"));
    EXPECT_FALSE(Zichtbaar(w, "SpeMais_VolgG_N"));
    // No follow crops left: back to the standard yields.
    w.Typ("SpeOppMais_VolgG", "0");
    EXPECT_EQ(w.v.C("RbtInvoerOogstGrasNorm").vink, TVinkStand::aan);
    EXPECT_FALSE(w.v.C("RbtInvoerOogstGrasOpg").ingeschakeld);
    EXPECT_EQ(TekstNaarGetal(w.T("SpeMais_VolgG_H")), 2500);
}

TEST(Afvoer, GehaltenNaHoeveelheid) {
    TRegelVenster w;
    ASSERT_TRUE(w.v.FjnOptieKring);
    w.Typ("SpeOppGrasprH", "30");
    w.Typ("SpeAfvoerGkp3Hoev", "1000");
    for (const char* n : {"SpeAfvoerGkp3P", "SpeAfvoerGkp3N", "SpeAfvoerGkp3Vem"}) EXPECT_TRUE(Zichtbaar(w, n)) << n;
    w.Typ("SpeAfvoerGkp3Hoev", "0");
    for (const char* n : {"SpeAfvoerGkp3P", "SpeAfvoerGkp3N", "SpeAfvoerGkp3Vem"}) EXPECT_FALSE(Zichtbaar(w, n)) << n;
    // Without the cycles option only the P of grassland and maize removals.
    w.m().ZetIndex(w.v.C("CbxModule"), 0);
    w.v.CbxModuleChange();
    w.Typ("SpeAfvoerGkp3Hoev", "1000");
    w.Typ("EdtAfvoerOv1Hoev", "500");
    EXPECT_TRUE(Zichtbaar(w, "SpeAfvoerGkp3P"));
    EXPECT_FALSE(Zichtbaar(w, "SpeAfvoerGkp3N"));
    EXPECT_FALSE(Zichtbaar(w, "EdtAfvoerOv1P"));

    // Clover: an emptied area leaves the share, an area of 0 takes it away.
    w.Typ("SpeOppKlaver", "5");
    EXPECT_TRUE(w.v.C("SpePcKlaver").ingeschakeld);
    w.Typ("SpeOppKlaver", "");
    EXPECT_TRUE(Zichtbaar(w, "SpePcKlaver"));
    w.Typ("SpeOppKlaver", "0");
    EXPECT_FALSE(Zichtbaar(w, "SpePcKlaver"));
    EXPECT_FALSE(w.v.C("SpePcKlaver").ingeschakeld);
}

// A plan with removals shows their contents as soon as it is loaded, and reads back what it
// brought.
TEST(Afvoer, GehaltenTeZienNaLaden) {
    TRegelVenster w;
    w.v.SchermNaarInvoer(false);
    TSchermInvoer plan = *w.v.FSchermInvoer;
    plan.OppGrasprH = 30;
    plan.Afvoer_Gkp[3] = {.Hoev = 4200, .N = 28.5f, .P = 4.25f, .VEM = 870};
    plan.Afvoer_Sm[4] = {.Hoev = 9500, .N = 12.5f, .P = 2.25f, .VEM = 940};
    w.v.FModusInvoer = invoer_systeem;
    w.v.InvoerNaarScherm(plan);
    w.v.FModusInvoer = invoer_gebruiker;
    for (const char* n : {"SpeAfvoerGkp3P", "SpeAfvoerGkp3N", "SpeAfvoerGkp3Vem", "SpeAfvoerSm4P", "SpeAfvoerSm4N", "SpeAfvoerSm4Vem"})
        EXPECT_TRUE(w.m().Getoond(w.v.C(n))) << n;
    // A sale the sheet derives from the stocks is filled by the recomputation after the load,
    // which shows its contents with it.
    w.v.FModusInvoer = invoer_systeem;
    w.m().ZetTekst(w.v.C("EdtAfvoerGk1Hoev"), "5000");
    w.r().HerberekenBladen();
    w.v.FModusInvoer = invoer_gebruiker;
    for (const char* n : {"EdtAfvoerGk1N", "EdtAfvoerGk1P", "EdtAfvoerGk1Vem"}) EXPECT_TRUE(w.m().Getoond(w.v.C(n))) << n;
    EXPECT_FALSE(w.m().Getoond(w.v.C("EdtAfvoerSm1N")));
    const auto terug = w.v.SchermNaarInvoer();
    EXPECT_EQ(terug->Afvoer_Gkp[3].N, 28.5f);
    EXPECT_EQ(terug->Afvoer_Gkp[3].P, 4.25f);
    EXPECT_EQ(terug->Afvoer_Gkp[3].VEM, 870);
    EXPECT_EQ(terug->Afvoer_Sm[4].Hoev, 9500);
    EXPECT_EQ(terug->Afvoer_Sm[4].VEM, 940);
}

}  // namespace
}  // namespace tolvane
