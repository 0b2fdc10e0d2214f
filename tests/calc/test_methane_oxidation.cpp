// The methane oxidation of the slurry store against the storage figures a user can type: each
// either runs or is refused by the input checks before the calculation, naming the field and the
// rule; a farm the checks passed is never lost in the simulation.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "calc/greenhouse/bec.h"
#include "calc/driver/driver.h"
#include "calc/greenhouse/methane_oxidation.h"
#include "calc_examples.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "norms/norm_store.h"
#include "shipped_norms.h"
#include "test_support.h"

namespace tolvane {
namespace {

// The simulation alone, on storage figures the checks pass: a bag of 500 m3 in a store of 3,000,
// 4,000 t of slurry a year.
class OpslagGrenzen : public ::testing::Test {
protected:
    OpslagGrenzen() {
        in.NulStellingRekenInvoer();
        in.ObjNorm = &test::GeleverdeNormen();
        in.MethOxi_Aanwezig = true;
        in.MethOxi_SoortCod = "FAKKEL";
        in.MethOxi_Opslag = 500;
        in.CapMestopslag = 3000;
        in.DmGraasVrd_Begin.Ton = 800;
        in.DmGraasVrd_Eind.Ton = 1000;
        prod[0] = 4000, prod[1] = 3000, prod[2] = 700, prod[3] = 300;
    }

    std::unique_ptr<TRekenInvoer> eigen = std::make_unique<TRekenInvoer>();
    TRekenInvoer& in = *eigen;
    Arr<single, 0, 3> prod;
    single ch4 = 10000;
    TMethaanOxidatie ox;
};

// A store far larger than a year's production holds the year; an end stock below one day's
// production needs no extra disposal. Every such store ends the year at the stock entered, with
// bag and pit adding up to the store and no more oxidised than the device can.
TEST_F(OpslagGrenzen, GroteOpslagEnKleineEindvoorraadRekenen) {
    const double sg = test::GeleverdeNormen().Norm_Mest(om_dmgraas, val_SG);
    const struct {
        const char* naam;
        float capaciteit, zak, begin, eind;
    } gevallen[] = {
        {"gewone opslag", 3000, 500, 800, 1000},
        {"eindvoorraad onder een dagproductie", 3000, 500, 800, 5},
        {"eindvoorraad nul", 3000, 500, 800, 0},
        {"kleine zak, kleine eindvoorraad", 3000, 300, 800, 5},
        {"opslag van 50.000 m3", 50000, 500, 800, 1000},
        {"opslag van 50.000 m3, kleine zak", 50000, 300, 800, 1000},
        {"opslag van 50.000 m3, kleine eindvoorraad", 50000, 500, 800, 5},
        {"opslag van een miljoen m3", 1e6f, 5000, 800, 1000},
        {"zak zo groot als de opslag", 3000, 3000, 800, 1000},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        in.CapMestopslag = g.capaciteit, in.MethOxi_Opslag = g.zak;
        in.DmGraasVrd_Begin.Ton = g.begin, in.DmGraasVrd_Eind.Ton = g.eind;
        ASSERT_EQ(test::Fout([&] { ox.BerekenOxidatie(test::GeleverdeNormen(), in, prod, ch4); }), "(geen fout)");
        const TOxidatieDagen& d = ox.Dagen();
        EXPECT_NEAR(d.Opslag_m3[365], g.eind / sg, 1);
        for (int i = 1; i <= 365; ++i) {
            ASSERT_GE(d.AandeelZak[i], 0) << i;
            ASSERT_LE(d.AandeelZak[i], 1 + 1e-4) << i;
            ASSERT_GE(d.Mestzak_m3[i], -0.5f) << i;
            ASSERT_GE(d.StalMop_m3[i], -0.5f) << i;
            ASSERT_NEAR(d.Mestzak_m3[i] + d.StalMop_m3[i], d.Opslag_m3[i], 1e-2 * (1 + d.Opslag_m3[i])) << i;
        }
        EXPECT_GE(ox.HoevMethaan_Geoxideerd(), 0);
        EXPECT_LE(ox.HoevMethaan_Geoxideerd(), 0.95 * ch4);
    }
}

// Every store the input checks pass (a bag of some volume, a store at least as large) runs,
// whatever its start and end stock and the farm's production, and ends at the stock entered.
TEST_F(OpslagGrenzen, ElkeToegelatenOpslagRekent) {
    const double sg = test::GeleverdeNormen().Norm_Mest(om_dmgraas, val_SG);
    int gerekend = 0;
    for (float jaar : {400.0f, 4000.0f, 40000.0f})
        for (float zak : {1.0f, 100.0f, 350.0f, 351.0f, 1000.0f, 5000.0f})
            for (float opslag : {0.0f, 100.0f, 3000.0f, 10000.0f, 50000.0f, 1e6f})  // beside the bag
                for (float begin : {0.0f, 800.0f, 3000.0f})
                    for (float eind : {0.0f, 1.0f, 5.0f, 100.0f, 1000.0f, 3000.0f}) {
                        in.MethOxi_Opslag = zak, in.CapMestopslag = zak + opslag;
                        in.DmGraasVrd_Begin.Ton = begin, in.DmGraasVrd_Eind.Ton = eind;
                        prod[0] = jaar, prod[1] = 0.75f * jaar, prod[2] = 0.175f * jaar, prod[3] = 0.075f * jaar;
                        SCOPED_TRACE(testing::Message() << "productie " << jaar << ", zak " << zak << ", opslag "
                                                        << zak + opslag << ", begin " << begin << ", eind " << eind);
                        ASSERT_EQ(test::Fout([&] { ox.BerekenOxidatie(test::GeleverdeNormen(), in, prod, ch4); }),
                                  "(geen fout)");
                        if (!(begin - eind + jaar > 0)) continue;
                        ++gerekend;
                        ASSERT_NEAR(ox.Dagen().Opslag_m3[365], eind / sg, 1);
                        // The bag holds no more than the store, but for the rounding of a store
                        // emptied to nothing.
                        for (int i = 1; i <= 365; ++i) {
                            ASSERT_GE(ox.Dagen().AandeelZak[i], 0) << i;
                            if (ox.Dagen().Opslag_m3[i] >= 1) {
                                ASSERT_LE(ox.Dagen().AandeelZak[i], 1 + 1e-4) << i;
                            }
                        }
                        ASSERT_LE(ox.HoevMethaan_Geoxideerd(), 0.95 * ch4);
                    }
    EXPECT_GT(gerekend, 1000);
}

// What the input checks refuse, the simulation still refuses as its last guard.
TEST_F(OpslagGrenzen, LaatsteWachtBlijft) {
    in.MethOxi_SoortCod = "GEEN";
    EXPECT_EQ(test::Fout([&] { ox.BerekenOxidatie(test::GeleverdeNormen(), in, prod, ch4); }),
              "TMethaanOxidatie.BerekenOxidatie - Onbekende soort oxidatie: GEEN");
}

// The clay example, which oxidises the methane of its slurry store, with one storage figure
// changed as a user could type it: the input checks refuse it with a finding naming the field
// and the rule, or the whole farm calculates.
TEST(OpslagVoorbeeld, ElkeOpslagWordtGeweigerdOfBerekend) {
    const test::TBerekendVoorbeeld* klei = nullptr;
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden())
        if (vb.Naam.starts_with("kleihoeve")) klei = &vb;
    ASSERT_NE(klei, nullptr);
    ASSERT_EQ(klei->Fout, "");
    ASSERT_TRUE(klei->Scherm->MethOxi_Aanwezig);
    ASSERT_GT(klei->Uit->CH4oxi_pcDmOnbew, 0);
    const struct {
        const char* naam;
        std::function<void(TSchermInvoer&)> zet;
        const char* bevinding;  // empty: the farm calculates
    } gevallen[] = {
        {"zoals ingevoerd", [](TSchermInvoer&) {}, ""},
        {"capaciteit 0", [](TSchermInvoer& s) { s.CapMestopslag = 0; },
         "Capaciteit mestopslag (m3) kan niet kleiner zijn dan de inhoud van de mestzak voor methaanoxidatie "
         "(opgegeven: 0, mestzak: 850).\n"},
        {"capaciteit onder de zak", [](TSchermInvoer& s) { s.CapMestopslag = 849; },
         "Capaciteit mestopslag (m3) kan niet kleiner zijn dan de inhoud van de mestzak voor methaanoxidatie "
         "(opgegeven: 849, mestzak: 850).\n"},
        {"zak groter dan de capaciteit", [](TSchermInvoer& s) { s.MethOxi_Opslag = 4000; },
         "Capaciteit mestopslag (m3) kan niet kleiner zijn dan de inhoud van de mestzak voor methaanoxidatie "
         "(opgegeven: 3200, mestzak: 4000).\n"},
        {"zak van 0", [](TSchermInvoer& s) { s.MethOxi_Opslag = 0; },
         "Inhoud mestzak voor methaanoxidatie (m3) moet groter zijn dan 0 als er methaanoxidatie aanwezig is "
         "(opgegeven: 0).\n"},
        {"soort GEEN", [](TSchermInvoer& s) { s.MethOxi_SoortNr = 0; },
         "Mestopslag / Soort methaanoxidatie (1 affakkelen, 2 bodemfilter) (HUISVESTING/Mestopslag/methoxi_soortnr): "
         "waarde 0 buiten 1 - 2\n"},
        {"capaciteit oneindig", [](TSchermInvoer& s) { s.CapMestopslag = std::numeric_limits<float>::infinity(); },
         "Mestopslag / Capaciteit mestopslag (m3) (HUISVESTING/Mestopslag/capmestopslag): waarde oneindig buiten 0 "
         "- 100000\n"},
        {"zak gelijk aan de capaciteit", [](TSchermInvoer& s) { s.MethOxi_Opslag = 3200; }, ""},
        {"capaciteit 50.000 m3", [](TSchermInvoer& s) { s.CapMestopslag = 50000; }, ""},
        {"capaciteit 100.000 m3", [](TSchermInvoer& s) { s.CapMestopslag = 100000; }, ""},
        {"capaciteit 500.000 m3, boven het bereik van het venster", [](TSchermInvoer& s) { s.CapMestopslag = 500000; },
         "Mestopslag / Capaciteit mestopslag (m3) (HUISVESTING/Mestopslag/capmestopslag): waarde 500000 buiten 0 - "
         "100000\n"},
        {"eindvoorraad onder een dagproductie", [](TSchermInvoer& s) { s.DmGraasVrd_Eind.ton = 2; }, ""},
        {"zonder installatie telt de zak niet",
         [](TSchermInvoer& s) { s.MethOxi_Aanwezig = false, s.CapMestopslag = 0, s.MethOxi_SoortNr = 0; }, ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto scherm = std::make_unique<TSchermInvoer>(*klei->Scherm);
        g.zet(*scherm);
        auto in = std::make_unique<TRekenInvoer>();
        auto uit = std::make_unique<TRekenUitvoer>();
        ASSERT_EQ(test::Fout([&] { VulRekenObject(*scherm, *in, *klei->Normen); }), "(geen fout)");
        const std::string bevindingen = BevindingenInvoer(*scherm, *in, *klei->Normen);
        if (*g.bevinding) {
            EXPECT_EQ(bevindingen, g.bevinding);
            continue;
        }
        ASSERT_EQ(bevindingen, "");
        TReken reken;
        ASSERT_EQ(test::Fout([&] { reken.BerekenUitvoer(*in, *uit, *klei->Normen); }), "(geen fout)");
        EXPECT_TRUE(uit->UitvoerCompleet);
        // A flare oxidises a part of the storage methane, never more than all of it.
        EXPECT_GE(uit->CH4oxi_pcMesttot, 0);
        EXPECT_LE(uit->CH4oxi_pcDmOnbew, 95.0001f);
        if (scherm->MethOxi_Aanwezig) {
            EXPECT_GT(uit->CH4oxi_pcDmOnbew, 0);
        }
    }
}

}  // namespace
}  // namespace tolvane
