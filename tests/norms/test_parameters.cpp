// The parameter functions under evaluation numbers, factor sets and inside a library.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/error.h"
#include "model/process_state.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"
#include "shipped_norms.h"

using namespace tolvane;

namespace {

// Checks the parameter functions against base values, with an evaluation number or a factor set
// active, and in library mode. The scaling comes from process-wide state rather than from
// arguments, so a test first sets a number, a set or a mode, then calls the function, and TearDown
// puts the defaults back. The last test reads the shipped norms as well and checks that certain
// numbers move feed between kinds without changing the total.
class Parameters : public ::testing::Test {
protected:
    // Googletest also runs this after a failed or throwing test body, so a number, set or mode
    // left active cannot colour the next test.
    void TearDown() override {
        ZetActiefEvaluatieNr(0);
        ZetActieveFactorenSet("", RecFactorenReken{});
        ZetModus(modus_interactief);
    }
    // Each call starts from a fresh record and passes it whole, so factors do not pile up: setting
    // VerliesCons to 2 also drops an earlier VerliesVerv of 1.5.
    static void FactorSet(float RecFactorenReken::*veld, float waarde) {
        RecFactorenReken f;
        f.*veld = waarde;
        ZetActieveFactorenSet("SET1", f);
    }
};

TEST_F(Parameters, BasiswaardenZonderEvaluatie) {
    EXPECT_FLOAT_EQ(Vg_Vem("VGN"), 837);
    EXPECT_FLOAT_EQ(Vg_Vem("VGP"), 943);
    EXPECT_FLOAT_EQ(FactorN_Weidgras(), 1.112f);
    EXPECT_FLOAT_EQ(FactorP_Zstvgras(), 0.984f);
    EXPECT_FLOAT_EQ(PcScheurenZaaigras(), 50);
    EXPECT_FLOAT_EQ(RestFr_ConsVEM("SM"), 0.929f);
    EXPECT_FLOAT_EQ(RestFr_Voeren("RV"), 0.95f);
    // Dry days and lactation days together make one year: 39 + 326 = 365.
    EXPECT_EQ(DagenDroogstand(), 39);
    EXPECT_EQ(DagenLactatie(), 326);
    EXPECT_FLOAT_EQ(VemBehoefte_Pc(RecParam_VemBeh{}, 1), 105.5f);
    EXPECT_FLOAT_EQ(VemBehoefte_Pc(RecParam_VemBeh{}, 3), 100);
}

TEST_F(Parameters, EvaluatienummersSchalenHunGroep) {
    // The call is stored as a function because it must run after the evaluation number is set, not
    // while the table is being built.
    struct Geval {
        const char* naam;
        std::int32_t nr;
        std::function<float()> f;
        float verwacht;
    };
    // The cases also hold numbers that must leave a value alone: 5 scales FactorN_Weidgras to
    // 1.112 * 0.8 = 0.8896 but not Vg_Vem, and 4 and 9 leave FactorN_Weidgras at 1.112.
    const std::vector<Geval> gevallen = {
        {"Vg_Vem 2", 2, [] { return Vg_Vem("VGN"); }, 837 * 0.9f},
        {"Vg_Vem 5", 5, [] { return Vg_Vem("VGN"); }, 837},
        {"FactorN_Weidgras 5", 5, [] { return FactorN_Weidgras(); }, 0.8896f},
        {"FactorN_Weidgras 4", 4, [] { return FactorN_Weidgras(); }, 1.112f},
        {"FactorN_Weidgras 9", 9, [] { return FactorN_Weidgras(); }, 1.112f},
        {"FactorP_Weidgras 12", 12, [] { return FactorP_Weidgras(); }, 0.968f * 1.2f},
        {"FactorGrasopname 15", 15, [] { return FactorGrasopname(); }, 1.1f},
        {"PcScheuren 19", 19, [] { return PcScheurenZaaigras(); }, 0},
        {"PcScheuren 20", 20, [] { return PcScheurenZaaigras(); }, 100},
        {"PcScheuren 21", 21, [] { return PcScheurenZaaigras(); }, 50},
        {"VemBehoefte 24", 24, [] { return VemBehoefte_Pc(RecParam_VemBeh{}, 1); }, 105.5f * 1.2f},
        {"Gewicht 26", 26, [] { return FactorGewicht_Type(2); }, 0.796f * 0.9f},
        {"VemBehoefteB 41", 41, [] { return FactorVemBehoefteB(); }, 0.8f},
        {"ExtraGk 49", 49, [] { return AandeelExtraGk(); }, 0.2f},
        {"ExtraSm 52", 52, [] { return AandeelExtraSm(); }, 0.1f},
        {"VerliesKV 60", 60, [] { return VerliesPc_Voeren("KV"); }, 2.4f},
        {"ConsP 61", 61, [] { return VerliesPc_ConsP("GK"); }, 0},
        {"ConsDS 62", 62, [] { return VerliesPc_ConsDS("GK"); }, 5.4f},
    };
    for (const auto& g : gevallen) {
        ZetActiefEvaluatieNr(g.nr);
        // For 753.3 this tolerance is finer than the spacing between floats (about 6e-5), so there
        // the results must be equal to the last bit; the order of multiplication matters.
        EXPECT_NEAR(g.f(), g.verwacht, 1e-5) << g.naam;
    }
    // The four numbers lie around the base of 39 days: 8 and 4 fewer, then 4 and 8 more.
    for (auto [nr, dagen] : std::vector<std::pair<int, int>>{{29, 31}, {30, 35}, {31, 43}, {32, 47}}) {
        ZetActiefEvaluatieNr(nr);
        EXPECT_EQ(DagenDroogstand(), dagen) << nr;
    }
    ZetActiefEvaluatieNr(29);
    // The lactation takes up what the dry period gives away: 365 - 31 = 334.
    EXPECT_EQ(DagenLactatie(), 334);
}

TEST_F(Parameters, FactorSetAlleenWaarDeFunctieEenFactorHeeft) {
    ZetActiefEvaluatieNr(2);
    FactorSet(&RecFactorenReken::Gras_Vem, 1.05f);
    // Number and set multiply each other: 837 * 0.9 * 1.05 = 790.965. The expectation is computed
    // in double, hence the wider tolerance.
    EXPECT_NEAR(Vg_Vem("VGN"), 837 * 0.9 * 1.05, 1e-3);
    // The number is cleared so that the following values show the factor set alone.
    ZetActiefEvaluatieNr(0);
    FactorSet(&RecFactorenReken::VerliesVerv, 1.5f);
    EXPECT_FLOAT_EQ(VerliesPc_Voeren("KV"), 2);
    EXPECT_FLOAT_EQ(VerliesPc_Voeren("NT_BP"), 4.5f);
    FactorSet(&RecFactorenReken::VerliesCons, 2);
    EXPECT_FLOAT_EQ(VerliesPc_ConsN("OV"), 1.5f);
    EXPECT_FLOAT_EQ(VerliesPc_ConsN("GK"), 4);
    EXPECT_FLOAT_EQ(VerliesPc_ConsP("GK"), 0);
    FactorSet(&RecFactorenReken::GewichtKoe, 2);
    // Here the number is set after the factor set, above before it; neither call clears the other.
    // The type decides the outcome: 4 stays at 1.0, 1 becomes 1.6.
    ZetActiefEvaluatieNr(25);
    EXPECT_FLOAT_EQ(FactorGewicht_Type(4), 1.0f);
    EXPECT_FLOAT_EQ(FactorGewicht_Type(1), 1.6f);

    RecParam_VemBeh beh;
    beh.jnOpg = true;
    beh.Factor = 0.95f;
    ZetActiefEvaluatieNr(0);
    // Without an active number or set, only the record's own factor is left: 105.5 * 0.95 =
    // 100.225.
    ZetActieveFactorenSet("", RecFactorenReken{});
    EXPECT_NEAR(VemBehoefte_Pc(beh, 1), 105.5 * 0.95, 1e-4);
}

TEST_F(Parameters, OnbekendeCodesGevenDeMelding) {
    struct Geval {
        std::function<void()> f;
        const char* melding;
    };
    // Codes are case-sensitive and differ per function: GK is valid for conservation losses but
    // not for feeding losses. The RestFr_ functions report under the VerliesPc_ name.
    const std::vector<Geval> gevallen = {
        {[] { Vg_Vem("vgn"); }, "Vg_Vem: Onbekende grassoort: vgn"},
        {[] { RestFr_Voeren("GK"); }, "VerliesPc_Voeren: Onbekende voersoort: GK"},
        {[] { VerliesPc_ConsN("MP"); }, "VerliesPc_ConsN: Onbekende gewassoort: MP"},
        {[] { RestFr_ConsP(""); }, "VerliesPc_ConsP: Onbekende gewassoort: "},
        {[] { VerliesPc_ConsVEM("X"); }, "VerliesPc_ConsVEM: Onbekende gewassoort: X"},
        {[] { RestFr_ConsDS("X"); }, "VerliesPc_ConsDS: Onbekende gewassoort: X"},
    };
    for (const auto& g : gevallen) {
        try {
            g.f();
            // Reached only when nothing was thrown; an exception of another type leaves the test
            // and fails it there.
            ADD_FAILURE() << g.melding;
        } catch (const EFout& e) {
            EXPECT_STREQ(e.what(), g.melding);
        }
    }
}

TEST_F(Parameters, BibliotheekGeeftBasiswaarden) {
    ZetActiefEvaluatieNr(2);
    FactorSet(&RecFactorenReken::Gras_Vem, 1.05f);
    RecParam_VemBeh beh;
    beh.jnOpg = true;
    beh.Factor = 0.5f;
    // From here the number, the factor set and the record's own factor are all ignored: 837
    // instead of 790.965, and 105.5 instead of 52.75.
    ZetModus(modus_bibliotheek);
    EXPECT_FLOAT_EQ(Vg_Vem("VGN"), 837);
    EXPECT_FLOAT_EQ(VemBehoefte_Pc(beh, 1), 105.5f);
    // A number set while library mode is on has no effect either; interactively 19 would give 0.
    ZetActiefEvaluatieNr(19);
    EXPECT_FLOAT_EQ(PcScheurenZaaigras(), 50);
    EXPECT_THROW(Vg_Vem("X"), EFout);
}

TEST_F(Parameters, AanvullendVoerVanOverigeGraasdieren) {
    const TNormen& normen = test::GeleverdeNormen();
    for (std::int32_t cat = 1; cat <= 17; ++cat) {
        for (bool bio : {false, true}) {
            // Captures by reference and recomputes on each call, so it gives the total under the
            // number active at that moment.
            auto som = [&] {
                return Kvem_Vg_OvGraas(normen, cat, bio) + Kvem_Gk_OvGraas(normen, cat, bio) +
                       Kvem_Sm_OvGraas(normen, cat, bio) + Kvem_Nt_OvGraas(normen, cat, bio) +
                       Kvem_Kv_OvGraas(normen, cat, bio) + Kvem_Mp_OvGraas(normen, cat, bio);
            };
            const auto& v = bio ? normen.Normen_OvGraas()[cat].Bio : normen.Normen_OvGraas()[cat].Gb;
            ZetActiefEvaluatieNr(0);
            EXPECT_FLOAT_EQ(Kvem_Gk_OvGraas(normen, cat, bio), v.Kvem_Gk);
            // Must be taken while number 0 is active, as it is the reference for the shifted
            // totals.
            float totaal = som();
            for (int nr : {53, 54, 55, 56}) {
                ZetActiefEvaluatieNr(nr);
                EXPECT_NEAR(som(), totaal, 1e-3) << cat << " " << nr;
            }
            // Number 56 moves all of Sm to Gk, which is why Gk becomes the sum of both norms.
            ZetActiefEvaluatieNr(56);
            EXPECT_EQ(Kvem_Sm_OvGraas(normen, cat, bio), 0);
            EXPECT_FLOAT_EQ(Kvem_Gk_OvGraas(normen, cat, bio), v.Kvem_Gk + v.Kvem_Sm);
            ZetActiefEvaluatieNr(53);
            EXPECT_EQ(Kvem_Kv_OvGraas(normen, cat, bio), 0);
        }
    }
    // Categories run from 1 to 17; the first one past the end throws.
    EXPECT_THROW(Kvem_Vg_OvGraas(normen, 18, false), EFout);
}

}  // namespace
