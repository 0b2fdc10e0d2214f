// An example plan edited on the sheets of batches, energy, parlours, harvest, soil and measures
// through their rules, as a user would: the record read back holds the edits and still
// calculates.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/numbers.h"
#include "model/report_choice.h"
#include "rules_support.h"
#include "sheets_support.h"
#include "xml/import.h"

namespace tolvane {
namespace {

using test::TRegelVenster;

TEST(BladBewerkingen, VoorbeeldBewerktEnBerekend) {
    TPlanLijst plannen;
    TRapportage rapportage;
    TMeldingen meldingen;
    xml::Document doc;
    doc.LaadBestand((std::filesystem::path(TOLVANE_EXAMPLES) / "zandhoeve_melkvee_zand_beweiden.xml").string());
    TRegelVenster w("vum_intern");
    UitlezenXML(true, plannen, doc, w.normen.get(), &rapportage, &meldingen);
    ASSERT_FALSE(plannen.empty());
    TRekenDiensten diensten(w.v, *w.normen);
    w.v.Reken = &diensten;
    test::TOnthoudMeldingen stil;
    w.v.InvoerNaarScherm(plannen[0]->Invoer);
    w.v.FModusInvoer = invoer_gebruiker;

    // Fertiliser and bedding.
    TControl& km = w.v.C("GrdKunstmest");
    int rij = 1;
    while (rij < km.rijen && !w.m().Cel(km, 1, rij).tekst.empty()) ++rij;
    ASSERT_LT(rij, km.rijen);
    w.Cel(km, 1, rij, "extra ureum");
    w.Cel(km, 4, rij, "2000");
    w.Cel(km, 10, rij, "46");
    // The plan had no urea: its methods are the user's to give now.
    w.Typ("SpeMethKmKor1", "0");
    w.Typ("SpeMethKmKor2", "100");
    TControl& st = w.v.C("GrdStrooisel");
    const double zaagsel = TekstNaarGetal(w.T("EdtStrooisel20"));
    for (auto [kol, t] : {std::pair{1, "zaagsel"}, {2, "Zaagsel"}, {3, "3000"}, {7, "2"}, {8, "0.5"}}) w.Cel(st, kol, 11, t);
    // Energy: registered diesel, own electricity with part of it back to the grid.
    w.Vink("ChkEneDies", true);
    w.Typ("SpeEneDiesT", "9000");
    w.Typ("SpeEneDiesO", "1000");
    Radio(w, "RbtEleProdJa");
    w.Typ("SpeEneEleProd", "40000");
    w.Typ("SpeEneEleTerug", "30000");
    w.Typ("SpeEneEleProd", "20000");
    // A second parlour type: a robot for 40 % of the cows.
    w.Vink("ChkStal2", true);
    w.Typ("SpePcMelkstal2", "40");
    Kies(w, "CbxMelksysteem2", "AMS-eenbox");
    Kies(w, "CbxReiniging2", "Circulatie");
    Kies(w, "CbxReinAfvoer2", "Mestput");
    Kies(w, "CbxEnergieBron2", "Elektriciteit");
    // Harvest sheet and soil.
    w.Typ("SpeAfvoerGkp3Hoev", "5000");
    w.Typ("SpeAfvoerGkp3P", "4");
    w.Typ("SpeAfvoerGkp3N", "28");
    w.Typ("SpeAfvoerGkp3Vem", "880");
    w.Typ("SpeOppKlaver", "2");
    w.Typ("SpePcKlaver", "20");
    // Measures.
    w.Vink("ChkMaatStal7", true);
    w.Vink("ChkMaatToed2", true);

    const auto terug = w.v.SchermNaarInvoer();
    EXPECT_EQ(terug->Kunstmesten[rij].Aanvoer, "2000");
    EXPECT_EQ(TekstNaarGetal(terug->Kunstmesten[rij].Nure), 46);
    EXPECT_EQ(terug->Strooisels[10].SoortNr, 2);
    EXPECT_EQ(terug->EneVerbruikRegis.Dies.Totaal, 9000);
    EXPECT_EQ(terug->EneProdEleTerug, 20000);  // lowered with the production
    EXPECT_TRUE(terug->Melkstallen[2].jnAanwezig);
    EXPECT_EQ(terug->Melkstallen[1].PcAandeel, 60);
    EXPECT_EQ(terug->Afvoer_Gkp[3].Hoev, 5000);
    EXPECT_EQ(w.T("LblKmToedNure"), FormatFloat("0", TekstNaarGetal(w.T("LblKmAanNure")) - TekstNaarGetal(w.T("LblKmAfvNure")) +
                                                            TekstNaarGetal(w.T("LblKmBvNure")) - TekstNaarGetal(w.T("LblKmEvNure"))));
    EXPECT_EQ(TekstNaarGetal(w.T("EdtStrooisel20")), zaagsel + 3000);
    EXPECT_EQ(w.T("EdtEneElekB"), FormatFloat("0", TekstNaarGetal(w.T("SpeEneElekT")) - TekstNaarGetal(w.T("SpeEneElekO"))));
    diensten.SchermNaarInvoer();
    EXPECT_TRUE(diensten.Bereken()) << (stil.meldingen.empty() ? "" : stil.meldingen.back());
}

}  // namespace
}  // namespace tolvane
