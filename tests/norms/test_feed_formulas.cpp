// Feed formulas on a store filled from the shipped normen.db: protein, digestibility, methane and
// footprint of standard and other feeds, the limits of the formulas, numbers outside a group and
// the footprint split of a concentrate batch.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/messages.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "norms/feed_formulas.h"
#include "norms/norm_store.h"
#include "norms_fixture.h"
#include "shipped_norms.h"

using namespace tolvane;
using tolvane::test::DataCsv;
using tolvane::test::DataMap;
using tolvane::test::FixtureDb;

namespace {

class Voerformules : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ZetDecimaalteken('.');
        normen = &test::GeleverdeNormen();
    }
    void SetUp() override { MaakMeldingenlijst(); }
    void TearDown() override { GeefMeldingenlijstVrij(); }
    static const TMeldingen& Meldingen() { return *Meldingenlijst(); }
    static std::int32_t Kv(const char* code) { return normen->Normen_Voer().ZoekVoerNr_Code(voer_kv, code); }
    static const TNormen* normen;
    const TNormen& n = *normen;
    const TVoerNummers& vn = normen->Normen_Voer().Nummers;
};
const TNormen* Voerformules::normen = nullptr;

void VerwachtCO2(const TVoerCO2& co2, float bio, float fos, float luc, float vox) {
    EXPECT_NEAR(co2[1], bio, 1e-3);
    EXPECT_NEAR(co2[2], fos, 1e-3);
    EXPECT_NEAR(co2[3], luc, 1e-3);
    EXPECT_NEAR(co2[4], vox, 1e-3);
    EXPECT_NEAR(co2[0], static_cast<double>(bio) + fos + luc + vox, 1e-3);
}

}  // namespace

TEST_F(Voerformules, VerteerbaarRuweiwitPerVoersoort) {
    struct Geval {
        const char* naam;
        std::function<float()> f;
        double verwacht;
    } gevallen[] = {
        {"ruweiwit vers gras uit N per VEM", [&] { return RE_VgP(0.03f); }, 943 * 6.25 * 0.03},
        {"vers gras, negatief wordt 0", [&] { return VRE_Vg(n, vn.VoerNr_Weiden, 30); }, 0},
        {"vers gras", [&] { return VRE_Vg(n, vn.VoerNr_Weiden, 100); }, 58.0},
        {"hooi", [&] { return VRE_Gk(n, vn.VoerNr_Grashooi, 150, 0); }, 96.45},
        {"gedroogd gras", [&] { return VRE_Gk(n, 5, 200, 0); }, 137.2},
        {"graskuil", [&] { return VRE_Gk(n, vn.VoerNr_Gk, 150, 0); }, 96.45},
        {"grassa: de opgeslagen coefficient", [&] { return VRE_Gk(n, 4, 300, 0); }, 0.8},
        {"snijmais", [&] { return VRE_Sm(n, vn.VoerNr_Sm, 80, 40); }, 39.12},
        {"vochtrijk bijproduct mengsel", [&] { return VRE_Nt(n, vn.VoerNr_BP_meng, 100); }, 56.6513},
        {"overig ruwvoer: RE x VCRE", [&] { return VRE_Nt(n, vn.VoerNr_Nt, 100); }, 60.0},
        {"mengvoer", [&] { return VRE_Kv(n, vn.VoerNr_Mengvoer, 890, 150); }, 111.0570},
        {"sojaschroot", [&] { return VRE_Kv(n, vn.VoerNr_EV_schroot, 880, 450); }, 402.4438},
        {"grasmeel", [&] { return VRE_Kv(n, Kv("EV_grasmeel"), 900, 180); }, 123.48},
        {"grasmeel zonder droge stof", [&] { return VRE_Kv(n, Kv("EV_grasmeel"), 0, 180); }, 0},
        {"overig krachtvoer: RE x VCRE", [&] { return VRE_Kv(n, Kv("EV_graan"), 870, 100); }, 80.0},
        {"melkproduct", [&] { return VRE_Mp(n, vn.VoerNr_Mp, 200); }, 184.0},
    };
    for (const auto& g : gevallen) EXPECT_NEAR(g.f(), g.verwacht, 1e-3) << g.naam;
    EXPECT_TRUE(Meldingen().empty());
}

TEST_F(Voerformules, NummerBuitenDeGroepGeeftNulEnEenMelding) {
    EXPECT_EQ(VRE_Vg(n, 0, 100), 0);
    EXPECT_EQ(VRE_Kv(n, vn.nVoerKv + 1, 890, 150), 0);
    EXPECT_EQ(CH4_Kv_Ex(n, 300, 1, 890, 150), 0);
    TVoerCO2 co2;
    co2.Vul(7);
    CO2_Nt(n, -1, true, true, 300, co2);
    EXPECT_EQ(co2, TVoerCO2{});
    EXPECT_EQ(Meldingen(), (TMeldingen{"VRE_Vg, onbekende index: 0",
                                       "VRE_Kv, onbekende index: " + std::to_string(vn.nVoerKv + 1),
                                       "CH4_Kv, onbekende index: 300", "CO2_Nt, onbekende index: -1"}));
}

TEST_F(Voerformules, VerteerbaarheidOrganischeStofMengvoer) {
    EXPECT_NEAR(VCOS_Kv(n, vn.VoerNr_Mengvoer, 890, 940, 4.5f), 0.83218, 1e-5);
    EXPECT_FLOAT_EQ(VCOS_Kv(n, vn.VoerNr_Mengvoer, 890, 400, 20), 0.75f);  // limited below
    EXPECT_FLOAT_EQ(VCOS_Kv(n, vn.VoerNr_Mengvoer, 890, 3000, 0), 0.9f);   // and above
    EXPECT_FLOAT_EQ(VCOS_Kv(n, Kv("EV_graan"), 870, 940, 4.5f), 0.88f);    // the stored value
}

TEST_F(Voerformules, MethaanGraskuilUitGehalten) {
    const std::int32_t gk = vn.VoerNr_Gk;
    // A VEM far above the range is taken as 1012 after the back-conversion.
    EXPECT_NEAR(CH4_Gk_Ex(n, gk, 1, 2000, 150, 100), 18.609, 1e-3);
    EXPECT_EQ(CH4_Gk_Ex(n, gk, 1, 2000, 150, 100), CH4_Gk_Ex(n, gk, 2, 2000, 150, 100));
    EXPECT_EQ(CH4_Gk_Ex(n, gk, 1, 2000, 150, 100), CH4_Gk_Ex(n, gk, 1, 1100, 150, 100));
    EXPECT_NEAR(CH4_Gk_Ex(n, gk, 3, 2000, 150, 100), 20.109, 1e-3);
    // Below 15 after the class limits, or a class outside 1..3: 15.
    EXPECT_FLOAT_EQ(CH4_Gk_Ex(n, gk, 1, 2000, 265, 337), 15);
    EXPECT_FLOAT_EQ(CH4_Gk_Ex(n, gk, 4, 900, 150, 100), 15);
    // Another grass product: its methane of the class.
    EXPECT_FLOAT_EQ(CH4_Gk_Ex(n, vn.VoerNr_Grashooi, 1, 900, 150, 100), 22);
    EXPECT_FLOAT_EQ(CH4_Gk_Ex(n, vn.VoerNr_Grashooi, 0, 900, 150, 100), 0);

    // From fibre: within the plausible range (465 gives the base), class 4 limited to 15.
    EXPECT_FLOAT_EQ(CH4_Gk(n, gk, 1, 465), 19.5f);
    EXPECT_EQ(CH4_Gk(n, gk, 1, 500), CH4_Gk(n, gk, 2, 500));
    EXPECT_FLOAT_EQ(CH4_Gk(n, gk, 3, 565), 24.0f);
    EXPECT_FLOAT_EQ(CH4_Gk(n, gk, 4, 465), 15);
}

TEST_F(Voerformules, MethaanSnijmaisEnKrachtvoer) {
    // Back-converted VEM 1063 at most: 67.51 - 0.04978 x 1063.
    EXPECT_NEAR(CH4_Sm_Ex(n, vn.VoerNr_Sm, 1, 3000), 67.51 - 0.04978 * 1063, 1e-3);
    EXPECT_FLOAT_EQ(CH4_Sm_Ex(n, vn.VoerNr_Sm, 4, 900), 0);
    // NDF 374 and starch 385 give the class constant.
    EXPECT_NEAR(CH4_Sm(n, vn.VoerNr_Sm, 2, 374, 385), 17.5, 1e-4);

    const std::int32_t mv = vn.VoerNr_Mengvoer;
    EXPECT_NEAR(CH4_Kv_Ex(n, mv, 1, 890, 350), 17.7136, 1e-3);
    EXPECT_EQ(CH4_Kv_Ex(n, mv, 1, 890, 400), CH4_Kv_Ex(n, mv, 1, 890, 350));  // RE capped at 350
    EXPECT_NE(CH4_Kv_Ex(n, mv, 1, 890, 340), CH4_Kv_Ex(n, mv, 1, 890, 350));
    EXPECT_FLOAT_EQ(CH4_Kv_Ex(n, mv, 0, 890, 200), 0);
    // Other concentrates and the table routines: DS x methane of the class / 1000.
    EXPECT_NEAR(CH4_Kv_Ex(n, Kv("EV_graan"), 2, 870, 100), 0.870 * 14.5, 1e-4);
    EXPECT_NEAR(CH4_Kv(n, mv, 3, 890), 0.890 * 15, 1e-4);
    EXPECT_FLOAT_EQ(CH4_Vg(n, vn.VoerNr_Vg, 2), 20);
    EXPECT_FLOAT_EQ(CH4_Nt(n, vn.VoerNr_Nt, 4), 0);
}

TEST_F(Voerformules, VoetafdrukMengvoerVolgtRuweiwit) {
    TVoerCO2 co2;
    CO2_Kv(n, vn.VoerNr_Mengvoer, true, false, 890, 143, 0, 0, co2);
    VerwachtCO2(co2, 29.2f, 491.1f, 92.1f, 63);
    EXPECT_NEAR(co2[0], 675.4, 1e-3);
    CO2_Kv(n, vn.VoerNr_Mengvoer, false, true, 890, 300, 0, 0, co2);
    VerwachtCO2(co2, 9.1f, 649.3f, 411.1f, 44.1f);
    CO2_Kv(n, vn.VoerNr_Mengvoer, true, false, 890, 100, 0, 0, co2);  // constant below 143
    VerwachtCO2(co2, 29.2f, 491.1f, 92.1f, 63);
    CO2_Kv(n, vn.VoerNr_Mengvoer, true, false, 890, 250, 0, 0, co2);  // halfway 222 .. 278
    EXPECT_NEAR(co2[1], 16.0, 1e-4);
    EXPECT_NEAR(co2[3], 351.9, 1e-3);
    EXPECT_NEAR(co2[4], 51.8, 1e-4);

    CO2_Kv(n, vn.VoerNr_Mengvoer, false, false, 890, 143, 10, 10, co2);
    EXPECT_EQ(co2, TVoerCO2{});
}

TEST_F(Voerformules, VoetafdrukOverigKrachtvoerMetMalenTransportEnAdditieven) {
    TVoerCO2 co2;
    const std::int32_t soja = vn.VoerNr_EV_schroot;  // 880 g DS: fossil 450, land use 700, inbound 60
    CO2_Kv(n, soja, false, true, 880, 0, 0, 0, co2);
    VerwachtCO2(co2, 0, 0.88f * 450 + 60 + 15, 0.88f * 700, 0);  // + grinding 15
    CO2_Kv(n, soja, true, false, 880, 0, 0, 0, co2);
    VerwachtCO2(co2, 0, 0.88f * 450 + 60 + 15 + 14.25f, 0.88f * 700, 0);  // + 95 g/ton-km x 150 km
    CO2_Kv(n, soja, false, true, 880, 0, 10, 10, co2);
    VerwachtCO2(co2, 0, 0.88f * 450 + 60 + 15 + 15 + 50, 0.88f * 700, 0);  // 10 g x 1500, 10 g x 500 x 10
}

TEST_F(Voerformules, VoetafdrukRuwvoer) {
    TVoerCO2 co2;
    // Fresh grass: peat oxidation from the farm's peat shares; bought adds transport per kg DS.
    CO2_Vg(n, vn.VoerNr_Weiden, false, true, 170, 0.1f, 0.2f, 0.3f, 0.4f, co2);
    VerwachtCO2(co2, 0, 120, 0, 890);
    CO2_Vg(n, vn.VoerNr_Weiden, true, false, 170, 0.1f, 0.2f, 0.3f, 0.4f, co2);
    VerwachtCO2(co2, 0, 147.9412f, 0, 890);
    CO2_Vg(n, vn.VoerNr_Weiden, true, false, 0, 0.1f, 0.2f, 0.3f, 0.4f, co2);  // no DS: no transport
    VerwachtCO2(co2, 0, 120, 0, 890);
    // Grass silage of the farm follows its soils, another grass product keeps its own figure.
    CO2_Gk(n, vn.VoerNr_Graskuil, false, true, 450, 1, 0, 0, 0, co2);
    VerwachtCO2(co2, 0, 150, 0, 1800);
    CO2_Gk(n, vn.VoerNr_GK_overig, false, true, 450, 1, 0, 0, 0, co2);
    VerwachtCO2(co2, 0, 150, 0, 50);
    // By-products: inbound transport per kg DS (30 / 0.3).
    CO2_Nt(n, vn.VoerNr_BP_meng, false, true, 300, co2);
    VerwachtCO2(co2, 0, 240 + 100, 40, 0);
    // Milk products per kg product, with inbound transport and processing.
    CO2_Mp(n, vn.VoerNr_Mp, false, true, 960, co2);
    VerwachtCO2(co2, 0, 0.96f * 1800 + 50 + 300, 0.96f * 200, 0);
    CO2_Sm(n, vn.VoerNr_Sm, false, false, 360, co2);
    EXPECT_EQ(co2, TVoerCO2{});
}

TEST_F(Voerformules, VoetafdrukVanEenKrachtvoerpartijSplitsen) {
    RecVoorraadPartij mengvoer;
    mengvoer.Omschr = "Brok";
    mengvoer.Voercod = "MV_STAND";
    mengvoer.SoortNr = vn.VoerNr_Mengvoer;
    mengvoer.RE = "141";
    mengvoer.CO2ex = "1000";
    BerekenCFP_KvPartij(n, mengvoer);
    EXPECT_EQ(mengvoer.CO2b, "0");
    EXPECT_EQ(mengvoer.CO2f, "688.8");
    EXPECT_EQ(mengvoer.CO2l, "311.2");
    EXPECT_EQ(mengvoer.CO2v, "0");
    mengvoer.RE = "300";  // above 272 both curves are constant: 1471 / 2141.6
    BerekenCFP_KvPartij(n, mengvoer);
    EXPECT_EQ(mengvoer.CO2l, "686.9");

    RecVoorraadPartij eiwit = mengvoer;  // another feed with its own footprint: its land-use share
    eiwit.Voercod = "mv_eiwit";
    eiwit.SoortNr = Kv("MV_eiwit");
    BerekenCFP_KvPartij(n, eiwit);
    EXPECT_EQ(eiwit.CO2f, "677.4");
    EXPECT_EQ(eiwit.CO2l, "322.6");

    // Left as they are: no feed-specific footprint, a footprint of 0, no description, a number
    // that is no concentrate.
    RecVoorraadPartij soja = mengvoer;
    soja.Voercod = "EV_schroot";
    RecVoorraadPartij nul = mengvoer;
    nul.CO2ex = "0";
    RecVoorraadPartij leeg = mengvoer;
    leeg.Omschr.clear();
    RecVoorraadPartij buiten = eiwit;
    buiten.SoortNr = 99;
    for (RecVoorraadPartij* p : {&soja, &nul, &leeg, &buiten}) {
        RecVoorraadPartij voor = *p;
        BerekenCFP_KvPartij(n, *p);
        EXPECT_EQ(*p, voor) << p->Voercod << " " << p->CO2ex;
    }
}

// Two stores whose concentrate lists are ordered differently: the formulas read the standard
// feed numbers of the store they are handed, whichever store was filled last.
TEST(VoerformulesPerOpslag, ElkeOpslagLeestZijnEigenStandaardvoeders) {
    ZetDecimaalteken('.');
    // In B compound feed and cereals change places: compound feed is concentrate 6, cereals 1.
    std::string voer = DataCsv("Voer");
    for (auto [oud, nieuw] : {std::pair{"370,KV,EV,6,EV_graan,", "320,KV,EV,1,EV_graan,"},
                              std::pair{"320,KV,MV,1,MV_STAND,", "370,KV,MV,6,MV_STAND,"}}) {
        auto p = voer.find(oud);
        ASSERT_NE(p, std::string::npos) << oud;
        voer.replace(p, std::string_view(oud).size(), nieuw);
    }
    FixtureDb dbA({}, {DataMap}), dbB({{"Voer", voer}}, {DataMap});

    // Everything the concentrate formulas make of a compound-feed batch with number nr.
    auto waarden = [](const TNormen& s, std::int32_t nr) {
        TVoerCO2 co2;
        CO2_Kv(s, nr, true, false, 890, 200, 0, 0, co2);
        RecVoorraadPartij p;
        p.Omschr = "mengvoer";
        p.Voercod = "MV_STAND";
        p.SoortNr = nr;
        p.RE = "200";
        p.CO2ex = "1000";
        BerekenCFP_KvPartij(s, p);
        return std::vector<double>{VRE_Kv(s, nr, 890, 150), VCOS_Kv(s, nr, 890, 940, 4.5f),
                                   CH4_Kv_Ex(s, nr, 1, 890, 200), co2[0], TekstNaarGetal(p.CO2l)};
    };
    TNormen a(dbA.Pad());
    a.VulNormen();
    ASSERT_EQ(a.Normen_Voer().Nummers.VoerNr_Mengvoer, 1);
    const std::vector<double> mengvoer = waarden(a, 1);
    EXPECT_NEAR(mengvoer[0], 111.0570, 1e-3);  // the formula, not RE x VCRE (111.0)

    TNormen b(dbB.Pad());
    b.VulNormen();
    EXPECT_EQ(b.Normen_Voer().Nummers.VoerNr_Mengvoer, 6);
    EXPECT_EQ(b.Normen_Voer().Nummers.VoerNr_EV_graan, 1);
    EXPECT_EQ(a.Normen_Voer().Nummers.VoerNr_Mengvoer, 1);
    EXPECT_EQ(waarden(a, 1), mengvoer);  // A as before B was filled
    EXPECT_EQ(waarden(b, 6), mengvoer);  // the same feed under its number in B
    EXPECT_NEAR(VRE_Kv(b, 1, 870, 100), 80.0, 1e-4);  // cereals in B: RE x VCRE
    EXPECT_NEAR(VRE_Kv(a, 6, 870, 100), 80.0, 1e-4);  // and in A
}
