// The energy group and the milking parlours: sources the water heating and own production tick
// and lock, norm or registered use, the return delivery, shares of the two parlour types and the
// default number of milking units.
#include <gtest/gtest.h>

#include "model/numbers.h"
#include "rules_support.h"
#include "sheets_support.h"

namespace tolvane {
namespace {

using test::TRegelVenster;

TEST(Energie, WaterverwarmingEnEigenProductieVinkenBronnen) {
    TRegelVenster w;
    // The cleared window heats with electricity: ticked and locked.
    EXPECT_TRUE(Aan(w, "ChkEneElek"));
    EXPECT_FALSE(w.v.C("ChkEneElek").ingeschakeld);
    Kies(w, "CbxEnergieBron1", "Stookolie");
    w.Vink("ChkStal2", true);
    Kies(w, "CbxEnergieBron2", "Propaan");
    EXPECT_FALSE(w.v.C("ChkEneProp").ingeschakeld);
    EXPECT_FALSE(w.v.C("ChkEneOlie").ingeschakeld);
    EXPECT_TRUE(w.v.C("ChkEneElek").ingeschakeld);
    EXPECT_TRUE(Aan(w, "ChkEneOlie"));
    EXPECT_FALSE(Aan(w, "ChkEneProp"));
    // Fuel oil keeps the norm once present: no registered-use panel.
    EXPECT_TRUE(w.v.C("PnlEneOlie1").zichtbaar);
    EXPECT_FALSE(w.v.C("PnlEneOlie2").zichtbaar);

    // Own electricity locks its source whatever heats the water.
    Radio(w, "RbtEleProdJa");
    EXPECT_TRUE(w.v.C("PnlEleProd").zichtbaar);
    EXPECT_TRUE(Aan(w, "ChkEneElek"));
    EXPECT_FALSE(w.v.C("ChkEneElek").ingeschakeld);
    Kies(w, "CbxEnergieBron1", "Aardgas/biogas");
    EXPECT_FALSE(w.v.C("ChkEneElek").ingeschakeld);
    Radio(w, "RbtEleProdNee");
    EXPECT_TRUE(w.v.C("ChkEneElek").ingeschakeld);
    EXPECT_EQ(w.T("SpeEleHerkomst4"), "100");
}

TEST(Energie, TerugleveringBegrensdEnVerbruik) {
    TRegelVenster w;
    Radio(w, "RbtEleProdJa");
    w.Typ("SpeEneEleProd", "5000");
    w.Typ("SpeEneEleTerug", "4000");
    w.Typ("SpeEneElekT", "20000");
    w.Typ("SpeEneElekO", "1000");
    EXPECT_EQ(w.T("EdtEneElekB"), "20000");
    w.Typ("SpeEneEleProd", "3000");
    EXPECT_EQ(TekstNaarGetal(w.T("SpeEneEleTerug")), 3000);
    EXPECT_EQ(w.v.C("SpeEneEleTerug").max, 3000);
    EXPECT_NE(w.v.C("SpeEneEleTerug").hint.find(FormatFloat("0", 3000)), std::string::npos);
    EXPECT_EQ(w.T("EdtEneElekB"), "19000");
    // All production back to the grid and more to other branches than bought: a negative use.
    w.Typ("SpeEneElekT", "0");
    w.Typ("SpeEneElekO", "500");
    EXPECT_EQ(w.T("EdtEneElekB"), "-500");
}

TEST(Energie, NormOfRegistratie) {
    TRegelVenster w;
    Radio(w, "RbtEneDiesSpec");
    w.Vink("ChkEneDies", true);
    EXPECT_TRUE(w.v.C("PnlEneDies2").zichtbaar);
    EXPECT_TRUE(w.v.C("SttLoonwerk").zichtbaar);
    w.Typ("SpeEneDiesT", "800");
    w.Typ("SpeEneLwLtrT", "300");
    EXPECT_EQ(w.T("EdtEneDiesB"), "800");
    // Either radio clears what was registered.
    Radio(w, "RbtEneDiesNorm");
    EXPECT_EQ(TekstNaarGetal(w.T("SpeEneDiesT")), 0);
    EXPECT_EQ(TekstNaarGetal(w.T("SpeEneLwLtrT")), 0);
    EXPECT_EQ(w.T("EdtEneDiesB"), "0");
    EXPECT_FALSE(w.v.C("SttLoonwerk").zichtbaar);
    EXPECT_FALSE(w.v.C("SpeEneLwEurTx").ingeschakeld);
    // Unticking with the norm chosen switches to registration, the panel stays hidden.
    w.Vink("ChkEneDies", false);
    EXPECT_TRUE(Aan(w, "RbtEneDiesSpec"));
    EXPECT_FALSE(w.v.C("PnlEneDies1").zichtbaar);
    EXPECT_FALSE(w.v.C("PnlEneDies2").zichtbaar);
}

TEST(Melkstallen, StandaardAantalMelkstellen) {
    struct TGeval {
        int koeien, ubns;
        const char* systeem;
        const char* stellen;
        const char* leiding;  // radio then selected, or "" when not set
        const char* malen;
    };
    const TGeval gevallen[] = {
        {100, 1, "Doorloop", "22", "RbtLeidingRuimJa1", "2x daags"},
        {100, 1, "Grupstal", "10", "RbtLeidingRuimNee1", "2x daags"},
        {100, 2, "Doorloop", "20", "RbtLeidingRuimJa1", "2x daags"},
        {100, 0, "Grupstal", "0", "RbtLeidingRuimNee1", "2x daags"},
        {3, 1, "Grupstal", "1", "RbtLeidingRuimNee1", "2x daags"},
        {3, 1, "Doorloop", "2", "RbtLeidingRuimJa1", "2x daags"},
        {900, 1, "Doorloop", "2", "RbtLeidingRuimJa1", "2x daags"},
        {100, 1, "AMS-eenbox", nullptr, "", "3x daags"},
    };
    for (const TGeval& g : gevallen) {
        TRegelVenster w;
        SCOPED_TRACE(std::to_string(g.koeien) + " koeien, " + g.systeem);
        ASSERT_TRUE(w.v.FjnOptieKring);
        w.Typ("SpenKoe", std::to_string(g.koeien));
        for (int i = 1; i <= g.ubns; ++i) w.Typ("EdtUbnNum" + std::to_string(i), std::to_string(1000 + i));
        const std::string voor = w.T("SpenMelkstellen1");
        Kies(w, "CbxMelksysteem1", g.systeem);
        EXPECT_EQ(w.T("SpenMelkstellen1"), g.stellen ? std::string(g.stellen) : voor);
        if (*g.leiding) {
            EXPECT_TRUE(Aan(w, g.leiding));
        }
        EXPECT_EQ(w.T("CbxMelkMalen1"), g.malen);
        const bool ams = g.stellen == nullptr;
        EXPECT_EQ(w.v.C("SpenAmsSystemen1").zichtbaar, ams);
        EXPECT_EQ(w.v.C("SpenMelkstellen1").zichtbaar, !ams);
        EXPECT_EQ(w.v.C("BtnToelMelkAMS").zichtbaar, ams);
    }
}

TEST(Melkstallen, AandelenEnTweedeType) {
    TRegelVenster w;
    w.Vink("ChkStal2", true);
    EXPECT_TRUE(w.v.C("SpePcMelkstal1").ingeschakeld);
    EXPECT_TRUE(w.v.C("CbxEnergieBron2").zichtbaar);
    w.Typ("SpePcMelkstal1", "30");
    EXPECT_EQ(w.T("SpePcMelkstal2"), "70");
    w.Typ("SpePcMelkstal2", "55");
    EXPECT_EQ(w.T("SpePcMelkstal1"), "45");
    w.Vink("ChkStal2", false);
    EXPECT_EQ(w.T("SpePcMelkstal1"), "100");
    EXPECT_FALSE(w.v.C("SpePcMelkstal1").ingeschakeld);
    EXPECT_FALSE(w.v.C("SpePcMelkstal2").zichtbaar);

    // Without the cycles option a system changes nothing but its list.
    w.m().ZetIndex(w.v.C("CbxModule"), 0);
    w.v.CbxModuleChange();
    ASSERT_FALSE(w.v.FjnOptieKring);
    w.Typ("SpenKoe", "100");
    w.Typ("EdtUbnNum1", "1");
    const std::string stellen = w.T("SpenMelkstellen1");
    Kies(w, "CbxMelksysteem1", "Grupstal");
    EXPECT_EQ(w.T("SpenMelkstellen1"), stellen);

    test::TOnthoudMeldingen meldingen;
    w.m().RoepHandler("BtnToelDimRuim");
    ASSERT_EQ(meldingen.meldingen.size(), 1u);
    EXPECT_EQ(meldingen.meldingen[0].rfind("Ruim gedimensioneerde melkleidingen", 0), 0u);
}

// The second type's answers show only while the type is ticked, its yes/no buttons too (they
// stand in the table, not in their panel), and the share left empty is a fault of the farm sheet,
// where the share stands, in every option.
TEST(Melkstallen, TweedeTypeVerborgenTotAangevinktEnAandeelOpHetBedrijfsblad) {
    TRegelVenster w;
    ASSERT_TRUE(w.v.FjnOptieKring);
    const char* antwoorden[] = {"RbtLeidingRuimNee2", "RbtLeidingRuimJa2", "RbtWarmteTerugNee2", "RbtWarmteTerugJa2",
                                "RbtVoorkoelenNee2", "RbtVoorkoelenJa2", "CbxMelksysteem2", "CbxEnergieBron2"};
    auto getoond = [&] {
        std::vector<std::string> uit;
        for (const char* n : antwoorden)
            if (w.m().Getoond(w.v.C(n))) uit.push_back(n);
        return uit;
    };
    EXPECT_EQ(getoond(), std::vector<std::string>{});
    w.Vink("ChkStal2", true);
    Kies(w, "CbxMelksysteem2", "Doorloop");
    EXPECT_EQ(getoond(), std::vector<std::string>(std::begin(antwoorden), std::end(antwoorden)));
    w.Vink("ChkStal2", false);
    EXPECT_EQ(getoond(), std::vector<std::string>{});
    // Type 1 in a tethered stall has no milk lines to ask about.
    Kies(w, "CbxMelksysteem1", "Grupstal");
    EXPECT_FALSE(w.m().Getoond(w.v.C("RbtLeidingRuimJa1")));
    Kies(w, "CbxMelksysteem1", "Doorloop");
    EXPECT_TRUE(w.m().Getoond(w.v.C("RbtLeidingRuimJa1")));

    w.Typ("SpenKoe", "80");
    w.Vink("ChkStal2", true);
    w.m().ZetTekst(w.v.C("SpePcMelkstal2"), "");
    w.v.ControleerSheet(1, false);
    w.v.ControleerSheet(11, false);
    EXPECT_FALSE(w.v.FSheetOk[1]);
    EXPECT_EQ(w.v.C("SpePcMelkstal2").kleur, kleur_fout);
    w.Typ("SpePcMelkstal2", "25");
    w.v.ControleerSheet(1, false);
    EXPECT_EQ(w.v.C("SpePcMelkstal2").kleur, kleur_venster);
    // A young-stock farm milks no cows: the farm sheet asks no parlour's share, and dairy again
    // asks both.
    w.m().ZetIndex(w.v.C("CbxTypeBedrijf"), 1);
    w.v.CbxTypeBedrijfChange();
    EXPECT_FALSE(w.v.C("SpePcMelkstal1").zichtbaar);
    EXPECT_FALSE(w.v.C("SpePcMelkstal2").zichtbaar);
    w.m().ZetIndex(w.v.C("CbxTypeBedrijf"), 0);
    w.v.CbxTypeBedrijfChange();
    EXPECT_TRUE(w.v.C("SpePcMelkstal1").zichtbaar);
    EXPECT_TRUE(w.v.C("SpePcMelkstal2").zichtbaar);
}

}  // namespace
}  // namespace tolvane
