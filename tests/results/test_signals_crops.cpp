// Input rules of categories 4 to 9: crops, manure contents, fertilisers, application, energy.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "results/signals.h"
#include "tests/shipped_norms.h"

namespace tolvane {
namespace {

class TeeltSignalen : public ::testing::Test {
protected:
    std::unique_ptr<TSchermInvoer> scherm = std::make_unique<TSchermInvoer>();
    std::unique_ptr<TRekenInvoer> invoer = std::make_unique<TRekenInvoer>();
    std::unique_ptr<TRekenUitvoer> uitvoer = std::make_unique<TRekenUitvoer>();

    void SetUp() override {
        invoer->ObjNorm = &test::GeleverdeNormen();
        invoer->TypeZUZ = "JV";  // keeps the dairy rows out of the way
        invoer->jnRekenKringloop = true;
        invoer->Dagnummer = 365;
    }
    // The signals of categories 4 to 9 only.
    TSignaleringen Evalueer() {
        TSignaleringen inv, res, uit;
        CheckSignaleringen(sign_inv, inv, res, *scherm, *invoer, *uitvoer, test::GeleverdeNormen(), nullptr, nullptr);
        std::copy_if(inv.begin(), inv.end(), std::back_inserter(uit), [](const TSignalering& s) {
            return s.Sign_num >= "14000";
        });
        return uit;
    }
    std::vector<std::string> Codes() {
        std::vector<std::string> c;
        for (const auto& s : Evalueer()) c.push_back(s.Sign_num + " " + s.Sign_cod);
        return c;
    }
    static RecKunstmestPartij Kunstmest(const char* naam, const char* n, const char* p) {
        RecKunstmestPartij k;
        k.Omschr = naam;
        k.Aanvoer = "1000";
        k.Namm = n;
        k.Fosf = p;
        return k;
    }
};

TEST_F(TeeltSignalen, OnlyFullCycleOrMarvicRuns) {
    scherm->Akkerbouw.OppBraak = 1;
    uitvoer->EneVerbruikNorm.Elek_kwh = 1000;
    EXPECT_EQ(Codes(), (std::vector<std::string>{"14311 I4_TEELT_BRAAK", "19111 I9_VERBRUIK_ELEK"}));
    invoer->jnRekenKringloop = false;
    invoer->jnRekenMarvic = true;
    EXPECT_EQ(Codes(), (std::vector<std::string>{"14311 I4_TEELT_BRAAK"}));
    invoer->jnRekenMarvic = false;
    EXPECT_TRUE(Codes().empty());
}

TEST_F(TeeltSignalen, FallowAreaAndGooseDamage) {
    scherm->Akkerbouw.OppBraak = 0.0002F;
    scherm->Ganzen_Natuur.Schade = 50000;  // without area: 0 per ha
    scherm->Ganzen_Graspr = {2, 30000};
    const TSignaleringen l = Evalueer();
    ASSERT_EQ(l.size(), 2U);
    EXPECT_EQ(l[0].Waarde, "0.00");
    EXPECT_EQ(l[0].Kenmerk, "HOOG");
    EXPECT_EQ(l[0].Actie, SignaalAdvies("C4"));
    EXPECT_EQ(l[1].Sign_num, "14412");
    EXPECT_EQ(l[1].Waarde, "15000");
    scherm->Akkerbouw.OppBraak = 0;
    scherm->Ganzen_Graspr.Schade = 0;
    EXPECT_TRUE(Evalueer().empty());
}

TEST_F(TeeltSignalen, ManureContentsNThenPhosphate) {
    scherm->Intensief.DmStal = {10, 200, 10};  // 20 N per ton: above 14.9
    invoer->VmStalAan = {10, 100, 500};        // 50 P2O5 per ton: above 41.1
    scherm->DmGraasVrd_Eind = {100, 4, 1.5F};   // within bounds
    const TSignaleringen l = Evalueer();
    std::vector<std::string> c;
    for (const auto& s : l) c.push_back(s.Sign_num + " " + s.Sign_cod + " " + s.Soort + " " + s.Waarde);
    EXPECT_EQ(c, (std::vector<std::string>{"15121 I5_INTENSIEF_DM1 Drijfmest 20.0",
                                            "15232 I5_AAN_VMSTAL2 Vaste mest  staldieren 50.00"}));
    EXPECT_EQ(l[0].Actie,
              "Mineralengehalte per ton mest \"intensieve tak\" ligt buiten grenswaarden, controleer de netto "
              "stalbalans en het aantal gem. aanwezige dieren");
}

TEST_F(TeeltSignalen, FertiliserShares) {
    scherm->Kunstmesten[1] = Kunstmest("KAS", "100", "0");
    scherm->Kunstmesten[2] = Kunstmest("Mix", "60", "100");
    scherm->Kunstmesten[3] = Kunstmest("Leeg", "60", "60");
    scherm->Kunstmesten[3].Aanvoer = "0";
    scherm->Kunstmesten[4] = Kunstmest("", "60", "60");
    const TSignaleringen l = Evalueer();
    ASSERT_EQ(l.size(), 1U);
    EXPECT_EQ(l[0].Sign_num, "16111");
    EXPECT_EQ(l[0].Soort, "Mix");
    EXPECT_EQ(l[0].Kenmerk, "HOOG");
}

TEST_F(TeeltSignalen, BannedApplicationMethodsFrom2019ShareOneNumber) {
    scherm->PcMethodeDmGras[5] = 10;
    scherm->PcMethodeDmGras[6] = 5;
    scherm->Jaartal = 2018;
    EXPECT_TRUE(Codes().empty());
    scherm->Jaartal = 2019;
    EXPECT_EQ(Codes(), (std::vector<std::string>{"17112 I7_TOED_OM_SLEEP", "17112 I7_TOED_OM_SLEUF"}));
}

TEST_F(TeeltSignalen, EnergyUseAgainstHalfTheNorm) {
    uitvoer->EneVerbruikNorm.Gas_m3 = 1000;
    uitvoer->EneVerbruikReken.Gas_m3 = 500;
    EXPECT_TRUE(Evalueer().empty());
    uitvoer->EneVerbruikReken.Gas_m3 = 499;
    const TSignaleringen l = Evalueer();
    ASSERT_EQ(l.size(), 1U);
    EXPECT_EQ(l[0].Sign_num, "19112");
    EXPECT_EQ(l[0].Kenmerk, "LAAG");
    EXPECT_EQ(l[0].Actie, "Geregistreerd energieverbruik lijkt laag, controleer de energieregistraties");
}

// Electricity from biomass per ton of manure digested on the farm, 50 to 100 kWh: asked only of a
// farm whose own electricity comes partly from biomass. A digester whose gas the farm uses as gas,
// or own electricity from sun and wind beside it, has no such figure.
// Registered use against the norm of the same carrier; a carrier without a norm (a farm burning
// its own biogas has none for natural gas) says nothing, whatever it used.
TEST_F(TeeltSignalen, EnergyUseAgainstItsNormOnly) {
    uitvoer->EneVerbruikNorm.Elek_kwh = 100000, uitvoer->EneVerbruikReken.Elek_kwh = 40000;
    uitvoer->EneVerbruikNorm.Dies_ltr = 8000, uitvoer->EneVerbruikReken.Dies_ltr = 9000;
    uitvoer->EneVerbruikNorm.Gas_m3 = 0, uitvoer->EneVerbruikReken.Gas_m3 = 4500;
    uitvoer->EneVerbruikNorm.Olie_ltr = 0, uitvoer->EneVerbruikReken.Olie_ltr = 0;
    uitvoer->EneVerbruikNorm.Prop_ltr = 500, uitvoer->EneVerbruikReken.Prop_ltr = 900;
    const TSignaleringen l = Evalueer();
    std::vector<std::string> gekregen;
    for (const TSignalering& x : l) gekregen.push_back(x.Sign_num + " " + x.Sign_cod + " " + x.Waarde + " " + x.Kenmerk);
    EXPECT_EQ(gekregen, (std::vector<std::string>{"19111 I9_VERBRUIK_ELEK 40000 LAAG", "19113 I9_VERBRUIK_PROP 900 HOOG"}));
}

TEST_F(TeeltSignalen, BiomassElectricityOnlyWhereTheFarmMakesIt) {
    struct TGeval {
        const char* naam;
        float vergist;  // tonnes digested on the farm
        bool elek;      // own electricity
        float kwh, bio;  // of it used on the farm, percent from biomass
        const char* waarde;  // the signal's value; empty: no signal
    };
    const TGeval gevallen[] = {
        {"gas alone", 2400, false, 0, 0, ""},
        {"electricity from sun and wind", 2400, true, 150000, 0, ""},
        {"a biomass share of no production", 2400, true, 0, 40, "0.0"},
        {"little biomass electricity per ton", 2400, true, 150000, 40, "25.0"},
        {"biomass electricity within the bounds", 2400, true, 150000, 100, ""},
        {"biomass electricity without a digester", 0, true, 150000, 100, ""},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        *invoer = TRekenInvoer{};
        SetUp();
        invoer->jnMestVergisting = g.vergist > 0;
        invoer->MestVergisting_Bed.Hoev_Ton = g.vergist;
        invoer->EneProdGasAanw = !g.elek;
        invoer->EneProdGasBedr = g.elek ? 0 : 90000;
        invoer->EneProdEleAanw = g.elek;
        invoer->EneProdEleBedr = g.kwh;
        invoer->EneProdEleHerk[1] = 100 - g.bio;
        invoer->EneProdEleHerk[3] = g.bio;
        const TSignaleringen l = Evalueer();
        const auto s = std::find_if(l.begin(), l.end(), [](const TSignalering& x) { return x.Sign_num == "19200"; });
        if (std::string(g.waarde).empty()) {
            EXPECT_EQ(s, l.end());
            continue;
        }
        ASSERT_NE(s, l.end());
        EXPECT_EQ(s->Sign_cod, "I9_PRODUCTIE_BIO");
        EXPECT_EQ(s->Waarde, g.waarde);
        EXPECT_EQ(s->Kenmerk, "LAAG");
    }
}

}  // namespace
}  // namespace tolvane
