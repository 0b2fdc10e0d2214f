// The reference group of a farm: the group code from soils and milk, its texts from the norms,
// and a group for every example farm that the norms data holds.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc/driver.h"
#include "calc_examples.h"
#include "calc_fixture.h"
#include "model/calc_output_fields.h"
#include "test_support.h"

using namespace tolvane;

namespace {

using Referentie = test::RekenTest;

TEST(ReferentieGroep, MelkklasseBijDeGrenzen) {
    const struct {
        float melkHa;
        int klasse;
    } gevallen[] = {{0, 1},     {9999, 1},  {10000, 2}, {12499, 2},  {12500, 3},  {17500, 5},
                    {22499, 6}, {22500, 7}, {40000, 7}, {-100, 1}};
    for (const auto& g : gevallen) EXPECT_EQ(TReken::ReferentieMelkklasse(g.melkHa), g.klasse) << g.melkHa;
}

TEST(ReferentieGroep, GrondsoortVanDeGrootsteOppervlakte) {
    const struct {
        const char* wat;
        float veen, klei, zandNat, zandDroog, bedrijf;
        const char* code;
    } gevallen[] = {
        {"60 % clay, 40 % peat", 40, 60, 0, 0, 100, "OV"},
        {"80 % clay", 20, 80, 0, 0, 100, "KL"},
        {"exactly three quarters", 0, 0, 75, 25, 100, "ZN"},
        {"wet and dry sand equal", 0, 0, 40, 40, 50, "ZD"},
        {"clay and wet sand equal", 0, 40, 40, 0, 50, "ZN"},
        {"peat and clay equal", 40, 40, 0, 0, 50, "KL"},
        {"all peat", 10, 0, 0, 0, 10, "VE"},
        {"no area", 0, 0, 0, 0, 0, "OV"},
        {"undecided", std::nanf(""), 0, 0, 0, 10, "OV"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(TReken::ReferentieGrondsoort(g.veen, g.klei, g.zandNat, g.zandDroog, g.bedrijf), g.code) << g.wat;
}

TEST_F(Referentie, CodeEnTekstenVanDeGroepUitDeNormen) {
    in->jnRekenKringloop = true;
    in->OppGrasprH = 10;
    in->PcBodemGraspr[1] = 40;
    in->PcBodemGraspr[2] = 60;
    Bereken();
    ASSERT_TRUE(uit->UitvoerCompleet);
    EXPECT_EQ(reken.GetNormen_Code(), "QMR2325OV1");
    EXPECT_EQ(uit->Normen_GroepCode, "QMR2325OV1");
    EXPECT_EQ(uit->Normen_GroepNaam, "Referentie");
    EXPECT_EQ(uit->Normen_GroepOmschr, "Referentiegroep gemengd, < 10.000 kg melk per ha");
    EXPECT_EQ(uit->Normen_Grondsoort, "Gemengd");

    in->PcBodemGraspr[1] = 20;
    in->PcBodemGraspr[2] = 80;
    EXPECT_EQ(reken.BepaalNormen_Code(), "QMR2325KL1");
    in->BioBedrijf = true;
    EXPECT_EQ(reken.BepaalNormen_Code(), "QMR2325BIO");
}

TEST(Voorbeelden, ReferentiegroepUitDeNormen) {
    const auto& voorbeelden = test::BerekendeVoorbeelden();
    ASSERT_FALSE(voorbeelden.empty());
    for (const auto& v : voorbeelden) {
        SCOPED_TRACE(v.Naam);
        ASSERT_EQ(v.Fout, "");
        ASSERT_TRUE(v.Uit->UitvoerCompleet);
        EXPECT_EQ(v.Uit->Normen_GroepCode.size(), 10u);
        EXPECT_EQ(v.Normen->GetNormS(v.Uit->Normen_GroepCode, "groep_code"), v.Uit->Normen_GroepCode);
    }
}

}  // namespace
