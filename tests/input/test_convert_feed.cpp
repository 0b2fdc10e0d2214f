// The feed step of the conversion: batch contents, totals per group and phase, report lists,
// feed shares and the own arable feed of the crops, against the shipped norms.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "input/calc_input.h"
#include "input/convert_feed.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "model/screen_input.h"
#include "norms/feed_formulas.h"
#include "norms/parameters.h"
#include "shipped_norms.h"
#include "test_support.h"

using namespace tolvane;
using tolvane::test::GeleverdeNormen;

namespace {

// Fixture for the feed step on its own. A test puts batches in the lists of si and calls Vul; the
// totals, shares and report lists then appear in ri, while the computed contents are written back
// as text into the batches of si.
class Voerstap : public ::testing::Test {
protected:
    // Batch values are typed as text with a point, such as "95.4", so the decimal sign is set
    // before anything is read. It is state outside the fixture, which is why TearDown has to put
    // the earlier sign back.
    void SetUp() override {
        ZetDecimaalteken('.');
        InitSchermInvoer(si);
        ri.NulStellingRekenInvoer();
        ri.ObjNorm = &normen;
    }
    void TearDown() override { ZetDecimaalteken(oudTeken); }

    std::int32_t Nr(TvoerCat groep, const std::string& code) const {
        return normen.Normen_Voer().VindVoerNr_Code(groep, code);
    }
    // A batch of a feed of the shipped norms with its quantity and dry matter.
    RecVoorraadPartij Partij(TvoerCat groep, const std::string& omschr, const std::string& code,
                             const std::string& hoev, const std::string& DS, bool aankoop = false) const {
        // Both the code and its number are filled, because the step uses both: a number outside
        // the list gives the unknown feed error, while the check on dried grass products looks at
        // the code. The quantity is in kg dry matter for grass silage and other roughage, and in
        // kg product for concentrates and milk products.
        RecVoorraadPartij p;
        p.Omschr = omschr;
        p.Voercod = code;
        p.SoortNr = Nr(groep, code);
        p.Hoev = hoev;
        p.DS = DS;
        p.Aankoop = aankoop;
        return p;
    }
    // May be called more than once in a test: results in ri are built up afresh, but contents
    // written into si by an earlier call are input for the next one.
    void Vul() { VulVoergegevens(si, ri, normen); }
    std::string Fout() { return test::Fout([&] { Vul(); }); }

    const TNormen& normen = GeleverdeNormen();
    // Read while the fixture is being constructed, which is before SetUp switches to the point, so
    // this holds the sign to restore.
    char oudTeken = Decimaalteken();
    // Members are initialised in the order of declaration, so each pointer must stay above the
    // reference that is bound to its object.
    std::unique_ptr<TSchermInvoer> siPtr = std::make_unique<TSchermInvoer>();
    TSchermInvoer& si = *siPtr;
    std::unique_ptr<TRekenInvoer> riPtr = std::make_unique<TRekenInvoer>();
    TRekenInvoer& ri = *riPtr;
};

}  // namespace

// --- totals ---------------------------------------------------------------------------------

TEST_F(Voerstap, TotalenInDrogeStofEnProductMetGewogenGehalten) {
    // Grass silage in kg dry matter: 10 000 kg at DS 400 is 25 000 kg product.
    si.VrdAanlegGk[1] = Partij(voer_gk, "Kuil 1", "GK_40100", "10000", "400");
    si.VrdAanlegGk[1].VEM = "900";
    si.VrdAanlegGk[1].RE = "160";
    // A bought batch of 5000 kg dry matter at DS 500 is 10 000 kg product. It counts in the stock
    // as well as in the purchases.
    si.VrdAanlegGk[2] = Partij(voer_gk, "Kuil 2", "GK_40100", "5000", "500", true);
    si.VrdAanlegGk[2].Verk = "1000";
    si.VrdAanlegGk[2].VEM = "840";
    si.VrdAanlegGk[2].RE = "130";
    si.VrdAanlegGk[2].Buurt = true;
    // Concentrates in kg product: 1000 kg at DS 880 is 880 kg dry matter.
    si.VrdBeginKv[1] = Partij(voer_kv, "Brok", "MV_STAND", "1000", "880", true);
    // Milk products always count as purchased, but only a bought batch puts its footprint in
    // the stock.
    si.VrdEindMp[1] = Partij(voer_mp, "Kunstmelk", "MP_kunstmelk", "500", "960");
    Vul();

    const RecVoorraadTotaal& gk = ri.VoorraadAanlegGk;
    // The 1000 kg sold is not taken off the stock; it appears in the sales totals further down.
    EXPECT_FLOAT_EQ(gk.Hoev, 15000);
    EXPECT_FLOAT_EQ(gk.KgDs, 15000);
    EXPECT_FLOAT_EQ(gk.KgPr, 35000);
    // The mean dry matter follows from the two totals, 15 000 / 35 000 = 428.6 g per kg. Weighting
    // 400 and 500 by dry matter would give 433.3 instead.
    EXPECT_NEAR(gk.DS, 15000.0 / 35000 * 1000, 1e-3);
    // Contents are weighted by dry matter: (10 000 x 900 + 5000 x 840) / 15 000 = 880, and in the
    // same way 150 for RE.
    EXPECT_FLOAT_EQ(gk.VEM, 880);
    EXPECT_FLOAT_EQ(gk.RE, 150);
    EXPECT_FLOAT_EQ(gk.N, 24);  // 25.60 and 20.80 from the crude protein
    // The footprint was left empty and is computed by the step, so it is read back from the batch.
    // The assertion after it keeps the comparison from passing on two zeros.
    const float co2Gekocht = TekstNaarGetal(si.VrdAanlegGk[2].CO2ex);
    ASSERT_GT(co2Gekocht, 0);
    // The own silage adds nothing to the footprint but does count in the weight, so a third of the
    // bought batch's value remains.
    EXPECT_NEAR(gk.CO2[0], co2Gekocht * 5000 / 15000, 0.1);

    const RecAankoopTotaal& ak = ri.AankoopAanlegGk;
    EXPECT_FLOAT_EQ(ak.Hoev, 5000);
    EXPECT_FLOAT_EQ(ak.KgPr, 10000);
    EXPECT_FLOAT_EQ(ak.VEM, 840);
    // Unlike VEM this is a sum and not a mean: 5000 kg x 130 = 650 000.
    EXPECT_FLOAT_EQ(ak.BuurtRE, 5000 * 130);
    EXPECT_FLOAT_EQ(ak.Hoev_Vk, 1000);
    EXPECT_NEAR(ak.CO2_Vk[0], co2Gekocht, 0.2);
    EXPECT_FLOAT_EQ(ri.VerkoopAanlegGk.Hoev, 1000);
    // The sale takes the dry matter of its own batch: 1000 kg at DS 500 is 2000 kg product.
    EXPECT_FLOAT_EQ(ri.VerkoopAanlegGk.KgPr, 2000);
    EXPECT_FLOAT_EQ(ri.VerkoopAanlegGk.VEM, 840);

    EXPECT_FLOAT_EQ(ri.VoorraadBeginKv.KgDs, 880);
    EXPECT_FLOAT_EQ(ri.VoorraadBeginKv.KgPr, 1000);
    EXPECT_FLOAT_EQ(ri.VoorraadBeginKv.DS, 880);
    EXPECT_FLOAT_EQ(ri.AankoopBeginKv.KgDs, 880);

    EXPECT_FLOAT_EQ(ri.AankoopEindMp.Hoev, 500);
    EXPECT_FLOAT_EQ(ri.AankoopEindMp.KgDs, 480);
    EXPECT_GT(ri.AankoopEindMp.CO2[0], 0);
    EXPECT_FLOAT_EQ(ri.VoorraadEindMp.CO2[0], 0);

    // Phases without batches stay zero records.
    EXPECT_EQ(ri.VoorraadBeginGk, RecVoorraadTotaal{});
    EXPECT_EQ(ri.AankoopEindGk, RecAankoopTotaal{});
    EXPECT_EQ(ri.VerkoopBeginSm, RecVoorraadTotaal{});
}

// A lot of a few kg keeps its own dry matter in the mean: 1 kg of milk powder at DS 960 is
// 0.96 kg dry matter, not a whole kg (DS 1000); a lot in kg dry matter likewise in product.
TEST_F(Voerstap, KleinePartijNietAfgerondVoorHetGemiddelde) {
    si.VrdBeginMp[1] = Partij(voer_mp, "Kunstmelk", "MP_kunstmelk", "1", "960");
    si.VrdEindMp[1] = Partij(voer_mp, "Kunstmelk", "MP_kunstmelk", "3", "960");
    si.VrdEindMp[2] = Partij(voer_mp, "Kunstmelk", "MP_kunstmelk", "2", "940");
    si.VrdBeginGk[1] = Partij(voer_gk, "Restje kuil", "GK_40100", "1", "350");
    Vul();
    EXPECT_NEAR(ri.VoorraadBeginMp.KgDs, 0.96, 1e-6);
    EXPECT_NEAR(ri.VoorraadBeginMp.DS, 960, 1e-3);
    // Weighted by product: (3 x 960 + 2 x 940) / 5 = 952. Rounding each lot to whole kg of dry
    // matter would shift this mean.
    EXPECT_NEAR(ri.VoorraadEindMp.DS, (3 * 960 + 2 * 940) / 5.0, 1e-3);
    EXPECT_NEAR(ri.VoorraadBeginGk.KgPr, 1 / 0.35, 1e-5);
    EXPECT_NEAR(ri.VoorraadBeginGk.DS, 350, 1e-3);
}

TEST_F(Voerstap, NatuurAandeelVerdeeltGraskuilOverProductieEnNatuur) {
    struct Geval {
        const char* code;
        bool aankoop;
        float basis;  // basic grass silage of production grassland
    };
    // The same batch is used as own silage, as bought silage and under another feed code. The
    // split between production and nature grassland is the same for all three, but only the own
    // GK_40100 counts as basic silage.
    for (const Geval& g : {Geval{"GK_40100", false, 7000}, Geval{"GK_40100", true, 0}, Geval{"GK_40200", false, 0}}) {
        SCOPED_TRACE(std::string(g.code) + (g.aankoop ? " gekocht" : " eigen"));
        si.VrdAanlegGk[1] = Partij(voer_gk, "Kuil", g.code, "10000", "400", g.aankoop);
        // At 30 percent the 10 000 kg dry matter splits into 7000 and 3000, and the 25 000 kg
        // product into 17 500 and 7500. Contents such as VEM are the same in both parts.
        si.VrdAanlegGk[1].PcNatuur = 30;
        si.VrdAanlegGk[1].VEM = "900";
        Vul();
        EXPECT_FLOAT_EQ(ri.VoorraadAanlegGkp.Hoev, 7000);
        EXPECT_FLOAT_EQ(ri.VoorraadAanlegGkp.KgPr, 17500);
        EXPECT_FLOAT_EQ(ri.VoorraadAanlegGkn.Hoev, 3000);
        EXPECT_FLOAT_EQ(ri.VoorraadAanlegGkn.KgPr, 7500);
        EXPECT_FLOAT_EQ(ri.VoorraadAanlegGkn.VEM, 900);
        EXPECT_FLOAT_EQ(ri.VoorraadBasisGkp.Hoev, g.basis);
        // Without any quantity the mean is 0 instead of a division by zero.
        EXPECT_FLOAT_EQ(ri.VoorraadBasisGkp.VEM, g.basis > 0 ? 900 : 0);
    }
}

TEST_F(Voerstap, RuwvoerEnBijproductenUitDezelfdePartijen) {
    si.VrdBeginNt[1] = Partij(voer_nt, "GPS", "RV_gps", "3000", "380");
    si.VrdBeginNt[2] = Partij(voer_nt, "Bostel", "BP_bierbostel", "1000", "240", true);
    Vul();
    // The total covers both kinds, and the two sublists add up to it: 3000 + 1000. The purchase of
    // the by-product shows up only on the by-product side.
    EXPECT_FLOAT_EQ(ri.VoorraadBeginNt.Hoev, 4000);
    EXPECT_FLOAT_EQ(ri.VoorraadBeginNtRv.Hoev, 3000);
    EXPECT_FLOAT_EQ(ri.VoorraadBeginNtBp.Hoev, 1000);
    EXPECT_FLOAT_EQ(ri.AankoopBeginNtBp.Hoev, 1000);
    EXPECT_FLOAT_EQ(ri.AankoopBeginNtRv.Hoev, 0);
}

// --- batch contents -------------------------------------------------------------------------

TEST_F(Voerstap, GehaltenVanDePartijen) {
    si.VrdAanlegGk[1] = Partij(voer_gk, "Kuil", "GK_40100", "1000", "400");
    // Crude protein is divided by 6.25 for ordinary feed, 160 / 6.25 = 25.60, and by 6.38 for the
    // milk product below, 320 / 6.38 = 50.16.
    si.VrdAanlegGk[1].RE = "160";
    // The ash is rounded to 95 before the organic matter is taken, so OS is 1000 - 95 = 905.
    si.VrdAanlegGk[1].RAS = "95.4";
    si.VrdBeginMp[1] = Partij(voer_mp, "Poeder", "MP_poeder", "100", "960");
    si.VrdBeginMp[1].RE = "320";
    si.VrdBeginKv[1] = Partij(voer_kv, "Brok", "MV_STAND", "1000", "880");
    si.VrdBeginNt[1] = Partij(voer_nt, "GPS", "RV_gps", "1000", "380");
    si.VrdBeginNt[1].RAS = "12";  // the feed's own ash counts
    Vul();
    EXPECT_EQ(si.VrdAanlegGk[1].N, "25.60");
    EXPECT_EQ(si.VrdBeginMp[1].N, "50.16");  // milk protein: RE / 6.38
    EXPECT_EQ(si.VrdAanlegGk[1].RAS, "95");
    EXPECT_EQ(si.VrdAanlegGk[1].OS, "905");
    EXPECT_EQ(si.VrdBeginKv[1].RAS, "70");  // 80 per kg dry matter, 880 g dry matter
    // For concentrates the contents are per kg product: ash is 80 x 0.88 = 70.4, rounded to 70,
    // and OS is 880 - 70 = 810. The roughage below has 1000 as its base, which gives 930.
    EXPECT_EQ(si.VrdBeginKv[1].OS, "810");
    EXPECT_EQ(si.VrdBeginNt[1].RAS, "70");
    EXPECT_EQ(si.VrdBeginNt[1].OS, "930");
    // The formula gets the ash as typed, 95.4, although the batch itself ends up with 95. Its
    // result is rounded to a whole number before the division by RE.
    const float vre = VRE_Gk(normen, Nr(voer_gk, "GK_40100"), 160, 95.4f);
    EXPECT_EQ(si.VrdAanlegGk[1].VCRE, FormatFloat("0.00", static_cast<extended>(Round(vre)) / 160));
}

TEST_F(Voerstap, IngevuldMethaanBlijftAlleenBijEigenFactor) {
    // MV_STAND has a feed-specific methane factor, MV_eiwit does not; maize always gets the
    // formula's value.
    si.VrdBeginKv[1] = Partij(voer_kv, "Eigen factor", "MV_STAND", "1000", "880");
    si.VrdBeginKv[2] = Partij(voer_kv, "Zonder factor", "MV_eiwit", "1000", "880");
    si.VrdBeginSm[1] = Partij(voer_sm, "Mais", "SM_10000", "1000", "350");
    si.VrdBeginSm[1].VEM = "950";
    // All three batches get the same typed methane, so the differences in the results come from
    // the feed alone.
    for (RecVoorraadPartij* p : {&si.VrdBeginKv[1], &si.VrdBeginKv[2], &si.VrdBeginSm[1]}) p->CH4.Vul("25");
    // The choice is made per element: element 3 falls back to the formula while element 1 of the
    // same batch keeps the typed 25.
    si.VrdBeginKv[1].CH4[3] = "0.4";  // comes to 0: the formula applies
    Vul();
    EXPECT_EQ(si.VrdBeginKv[1].CH4[1], "25.00");
    EXPECT_EQ(si.VrdBeginKv[1].CH4[3], FormatFloat("0.00", CH4_Kv(normen, Nr(voer_kv, "MV_STAND"), 3, 880)));
    EXPECT_EQ(si.VrdBeginKv[2].CH4[1], FormatFloat("0.00", CH4_Kv(normen, Nr(voer_kv, "MV_eiwit"), 1, 880)));
    EXPECT_EQ(si.VrdBeginSm[1].CH4[2], FormatFloat("0.00", CH4_Sm_Ex(normen, Nr(voer_sm, "SM_10000"), 2, 950)));
    // Guards the check before it, which would prove nothing if the formula happened to give the
    // typed value.
    EXPECT_NE(si.VrdBeginSm[1].CH4[2], "25.00");
}

TEST_F(Voerstap, VoetafdrukBerekendOfIngevuld) {
    // A bought concentrate with a feed-specific footprint: with CO2f "0" the formula applies,
    // with a fossil part the typed parts stay and add up to the total.
    si.VrdAanlegKv[1] = Partij(voer_kv, "Formule", "MV_eiwit", "1000", "890", true);
    si.VrdAanlegKv[1].RE = "180";
    si.VrdAanlegKv[1].CO2f = "0";
    si.VrdAanlegKv[2] = Partij(voer_kv, "Ingevuld", "MV_eiwit", "1000", "890", true);
    si.VrdAanlegKv[2].CO2b = "10";
    si.VrdAanlegKv[2].CO2f = "12";
    si.VrdAanlegKv[2].CO2l = "300";
    // The parts add up to 10 + 12 + 300 + 0.04 = 322.04, shown as 322.0 with one decimal. This
    // last part is too small to show and becomes 0.0.
    si.VrdAanlegKv[2].CO2v = "0.04";
    // Own grass silage at the end of the year keeps what was typed.
    si.VrdEindGk[1] = Partij(voer_gk, "Eigen", "GK_40100", "1000", "400");
    si.VrdEindGk[1].CO2ex = "99";
    Vul();

    TVoerCO2 co2{};
    // Computes the expected values with the same dry matter, 890, and RE, 180, as the batch.
    // Elements 0, 2 and 3 are compared with CO2ex, CO2f and CO2l.
    CO2_Kv(normen, Nr(voer_kv, "MV_eiwit"), true, false, 890, 180, 0, 0, co2);
    const RecVoorraadPartij& f = si.VrdAanlegKv[1];
    EXPECT_EQ(f.CO2ex, FormatFloat("0.0", co2[0]));
    EXPECT_EQ(f.CO2f, FormatFloat("0.0", co2[2]));
    EXPECT_EQ(f.CO2l, FormatFloat("0.0", co2[3]));
    const RecVoorraadPartij& i = si.VrdAanlegKv[2];
    EXPECT_EQ(i.CO2ex, "322.0");
    EXPECT_EQ(i.CO2b, "10.0");
    EXPECT_EQ(i.CO2f, "12.0");
    EXPECT_EQ(i.CO2l, "300.0");
    EXPECT_EQ(i.CO2v, "0.0");
    EXPECT_EQ(si.VrdEindGk[1].CO2ex, "99");
    // The parts that were not typed stay empty, so nothing was computed for this batch at all.
    EXPECT_EQ(si.VrdEindGk[1].CO2f, "");
}

// --- unknown feeds --------------------------------------------------------------------------

TEST_F(Voerstap, OnbekendeVoercodeMetHoeveelheidNoemtDePartij) {
    struct Geval {
        TvoerCat groep;
        std::int32_t nr;  // -1 code unknown to the norms, 0 no code, or above the list
        // The quantity then goes into the sales field and the stock stays empty: a sale alone is
        // enough to make the unknown feed an error.
        bool verkocht;
    };
    for (const Geval& g : {Geval{voer_gk, -1, false}, Geval{voer_nt, 0, false}, Geval{voer_kv, 9999, false},
                           Geval{voer_mp, -1, true}}) {
        SCOPED_TRACE(NaamVan(g.groep) + " " + std::to_string(g.nr));
        // Wipes the batch of the previous case, which would otherwise raise the same error and
        // hide a case that fails to do so.
        InitSchermInvoer(si);
        RecVoorraadPartij p;
        p.Omschr = "Mysterie";
        p.Voercod = "XX_onbekend";
        p.SoortNr = g.nr;
        (g.verkocht ? p.Verk : p.Hoev) = "100";
        p.DS = "500";
        // Each group uses another list, spread over the start, supply and end phases, and place 3
        // behind two empty places. The search therefore has to go on past empty batches.
        switch (g.groep) {
            case voer_gk: si.VrdAanlegGk[3] = p; break;
            case voer_nt: si.VrdAanlegNt[3] = p; break;
            case voer_kv: si.VrdEindKv[3] = p; break;
            default: si.VrdBeginMp[3] = p; break;
        }
        EXPECT_EQ(Fout(), "Onbekende voercode voor: Mysterie");
    }
}

TEST_F(Voerstap, OnbekendeVoercodeZonderHoeveelheidTeltNergens) {
    RecVoorraadPartij& p = si.VrdAanlegNt[1];
    p.Omschr = "Nog niets";
    p.Voercod = "XX_onbekend";
    p.SoortNr = -1;
    p.RE = "100";
    // The copy puts a batch in a second phase, with a number above the list instead of -1, so both
    // kinds of unknown number are covered.
    si.VrdBeginNt[1] = si.VrdAanlegNt[1];
    si.VrdBeginNt[1].SoortNr = 9999;
    Vul();
    // With a known feed the RE of 100 would have given an N of 16.00.
    EXPECT_EQ(p.N, "");  // no contents computed
    EXPECT_EQ(ri.VrdRv[1].SoortNr, -1);
    EXPECT_EQ(ri.VrdBp[1].SoortNr, -1);
    EXPECT_EQ(ri.VoorraadAanlegNt, RecVoorraadTotaal{});
}

TEST_F(Voerstap, EigenGedroogdGrasMetOnbekendeCode) {
    si.VrdAanlegGk[1] = Partij(voer_gk, "Brok", "GK_40800", "1000", "900");
    // Only the code changes; the number still points to GK_40800. The general check on unknown
    // feeds therefore passes and the check on dried grass products raises its own error.
    si.VrdAanlegGk[1].Voercod = "GK_40801";
    EXPECT_EQ(Fout(), "Onbekende code kunstmatig gedroogd grasland product.");
    si.VrdAanlegGk[1].Voercod = "gk_40800";  // the code in another case is the same code
    EXPECT_EQ(Fout(), "(geen fout)");
    // The only dried product is this one, so its share is the full 1.
    EXPECT_FLOAT_EQ(ri.AandeelVgDrg_Brok, 1);
}

// --- report batches -------------------------------------------------------------------------

TEST_F(Voerstap, RapportPartijenVoegenDeFasenSamen) {
    // Builds batches with equal contents, so that a test line changes just the one property that
    // should or should not split the batch.
    auto kuil = [&](const std::string& omschr, const std::string& hoev) {
        RecVoorraadPartij p = Partij(voer_gk, omschr, "GK_40100", hoev, "400");
        p.VEM = "900";
        p.RE = "160";
        return p;
    };
    si.VrdBeginGk[1] = kuil("Kuil", "800");
    si.VrdBeginGk[1].DS = "420";  // other contents: a batch of its own
    si.VrdAanlegGk[1] = kuil("Kuil", "3000");
    // The nature share is not part of the comparison: this batch with 20 and the next one without
    // it become one of 6000 kg, which reports 20.
    si.VrdAanlegGk[1].PcNatuur = 20;
    si.VrdAanlegGk[2] = kuil("Kuil", "3000");
    si.VrdAanlegGk[3] = kuil("Restje", "0.5");  // comes to 0 kg: not reported
    si.VrdEindGk[5] = kuil("KUIL", "1200");    // description compared in upper case
    si.VrdEindGk[6] = kuil("Kuil", "100");
    si.VrdEindGk[6].Aankoop = true;  // bought: another batch
    si.VrdEindGk[6].Verk = "50";     // the end stock has no sales
    Vul();

    const RecVoorraadPartijRap& b = ri.VrdGk[1];
    // Batches are numbered in the order they are first met, going through the start stock before
    // the supply and the end stock.
    EXPECT_EQ(b.PartijNr, 1);
    EXPECT_EQ(b.DS, "420");
    EXPECT_FLOAT_EQ(b.Hoev_BeginVrd, 800);
    EXPECT_FLOAT_EQ(b.Hoev_AanlegVrd, 0);
    const RecVoorraadPartijRap& s = ri.VrdGk[2];
    EXPECT_EQ(s.PartijNr, 2);
    EXPECT_EQ(s.Omschr, "Kuil");
    EXPECT_EQ(s.SoortNr, Nr(voer_gk, "GK_40100"));
    EXPECT_EQ(s.N, "25.60");
    EXPECT_EQ(s.PcNatuur, 20);
    EXPECT_FLOAT_EQ(s.Hoev_AanlegVrd, 6000);
    // The end stock joins the batch that the supply had already opened, despite the capitals in
    // its description.
    EXPECT_FLOAT_EQ(s.Hoev_EindVrd, 1200);
    EXPECT_EQ(s.CO2e, "");  // own, nothing sold at the start
    const RecVoorraadPartijRap& k = ri.VrdGk[3];
    EXPECT_TRUE(k.Aankoop);
    EXPECT_FLOAT_EQ(k.Hoev_EindVrd, 100);
    EXPECT_FLOAT_EQ(k.Hoev_AanlegVk, 0);
    // The four parts are read from si after the run, because the step computes them there. The
    // report rounds their sum once, to a whole number.
    EXPECT_EQ(k.CO2i, FormatFloat("0", TekstNaarGetal(si.VrdEindGk[6].CO2b) + TekstNaarGetal(si.VrdEindGk[6].CO2f) +
                                           TekstNaarGetal(si.VrdEindGk[6].CO2l) + TekstNaarGetal(si.VrdEindGk[6].CO2v)));
    EXPECT_EQ(ri.VrdGk[4].Omschr, "");
    // A free place in a report list is marked by SoortNr -1, which also marks the end of the
    // reported batches here.
    EXPECT_EQ(ri.VrdGk[4].SoortNr, -1);
}

TEST_F(Voerstap, RapportPartijenVergelijkenOmschrijvingenMetAccentenInHoofdletters) {
    // The escapes are the UTF-8 bytes of the small and the capital e with acute accent.
    // Upper-casing has to turn one into the other, but must not drop the accent: the last two
    // names remain batches of their own.
    const char* namen[] = {"Kuil \xC3\xA9\xC3\xA9n", "KUIL \xC3\x89\xC3\x89N", "Kuil een", "Kuil e\xC3\xA9n"};
    for (int i = 0; i < 4; ++i) si.VrdAanlegGk[i + 1] = Partij(voer_gk, namen[i], "GK_40100", "1000", "400");
    Vul();
    // Two batches of 1000 kg came together, so the third name moves up to place 2 and the fourth
    // to place 3.
    EXPECT_FLOAT_EQ(ri.VrdGk[1].Hoev_AanlegVrd, 2000);  // the first two are one batch
    EXPECT_EQ(ri.VrdGk[2].Omschr, "Kuil een");
    EXPECT_EQ(ri.VrdGk[3].Omschr, namen[3]);
    EXPECT_EQ(ri.VrdGk[4].SoortNr, -1);
}

TEST_F(Voerstap, RapportPartijenVanRuwvoerEnBijproducten) {
    si.VrdBeginNt[1] = Partij(voer_nt, "GPS", "RV_gps", "3000", "380");
    si.VrdBeginNt[1].Verk = "200";
    si.VrdAanlegNt[1] = Partij(voer_nt, "Bostel", "BP_bierbostel", "1000", "240", true);
    // A batch with quantity 0 is still reported when something was sold from it. It joins the GPS
    // of the start stock and adds its 400 to the sales of the supply.
    si.VrdAanlegNt[2] = Partij(voer_nt, "GPS", "RV_gps", "0", "380");
    si.VrdAanlegNt[2].Verk = "400";
    Vul();
    EXPECT_EQ(ri.VrdRv[1].Omschr, "GPS");
    EXPECT_FLOAT_EQ(ri.VrdRv[1].Hoev_BeginVrd, 3000);
    EXPECT_FLOAT_EQ(ri.VrdRv[1].Hoev_BeginVk, 200);
    EXPECT_FLOAT_EQ(ri.VrdRv[1].Hoev_AanlegVk, 400);
    EXPECT_NE(ri.VrdRv[1].CO2e, "");  // sold out of the start stock
    EXPECT_EQ(ri.VrdRv[2].SoortNr, -1);
    EXPECT_EQ(ri.VrdBp[1].Omschr, "Bostel");
    // Each report list has its own numbering, so the by-product starts at 1 again after the
    // roughage.
    EXPECT_EQ(ri.VrdBp[1].PartijNr, 1);
    EXPECT_FLOAT_EQ(ri.VrdBp[1].Hoev_AanlegVrd, 1000);
    EXPECT_EQ(ri.VrdBp[2].SoortNr, -1);
}

// --- NDF, starch, additives and shares ------------------------------------------------------

TEST_F(Voerstap, NdfEnZetmeelAlleenVanStandaardvoerMetWaarde) {
    si.VrdAanlegGk[1] = Partij(voer_gk, "A", "GK_40100", "1000", "400");
    si.VrdAanlegGk[1].NDF = "400";
    si.VrdAanlegGk[2] = Partij(voer_gk, "B", "GK_40100", "3000", "400");
    si.VrdAanlegGk[2].NDF = "500";
    // A batch without NDF drops out of the weight as well as the sum, and so does the hay, which
    // has a value but another feed code: (1000 x 400 + 3000 x 500) / 4000 = 475.
    si.VrdAanlegGk[3] = Partij(voer_gk, "C", "GK_40100", "2000", "400");  // no NDF
    si.VrdAanlegGk[4] = Partij(voer_gk, "Hooi", "GK_40200", "1000", "850");
    si.VrdAanlegGk[4].NDF = "600";
    si.VrdEindSm[1] = Partij(voer_sm, "M1", "SM_10000", "1000", "350");
    si.VrdEindSm[1].NDF = "350";
    si.VrdEindSm[1].ZET = "400";
    si.VrdEindSm[2] = Partij(voer_sm, "M2", "SM_10000", "1000", "350");
    si.VrdEindSm[2].ZET = "300";
    Vul();
    EXPECT_FLOAT_EQ(ri.VoorraadAanlegGk.NDF, 475);
    EXPECT_FLOAT_EQ(ri.VoorraadAanlegGk.ZET, 0);
    // NDF and starch each have their own weight: M2 has no NDF, so M1 alone sets 350, while both
    // count for the starch, (400 + 300) / 2 = 350.
    EXPECT_FLOAT_EQ(ri.VoorraadEindSm.NDF, 350);
    EXPECT_FLOAT_EQ(ri.VoorraadEindSm.ZET, 350);
}

TEST_F(Voerstap, AandelenVanDeGraskuil) {
    si.VrdAanlegGk[1] = Partij(voer_gk, "Kuil", "GK_40100", "6000", "400");
    si.VrdAanlegGk[2] = Partij(voer_gk, "Hooi", "GK_40200", "2000", "850");
    si.VrdAanlegGk[3] = Partij(voer_gk, "Brok", "GK_40800", "1500", "900");
    // Own shares work with what is left after sales: 6000 + 2000 + (1500 - 500) + 1000 = 10 000
    // kg.
    si.VrdAanlegGk[3].Verk = "500";
    si.VrdAanlegGk[4] = Partij(voer_gk, "Baal", "GK_59900", "1000", "880");
    si.VrdAanlegGk[5] = Partij(voer_gk, "Perskoek", "GK_40900", "4000", "250", true);
    si.VrdAanlegGk[5].RE = "200";  // N 32
    si.VrdAanlegGk[5].P = "5";
    si.VrdAanlegGk[6] = Partij(voer_gk, "Overig", "GK_overig", "1000", "450", true);
    si.VrdAanlegGk[6].RE = "100";  // N 16
    si.Afvoer_Gkp[4] = RecVerkoop{.Hoev = 1000, .P = 3};
    Vul();
    // The two dried products have 1000 kg each after sales, 2000 of the 10 000 kg own feed. Each
    // is then half of the dried part, which gives the 0.5 for GK_40800 and for GK_59900 below.
    EXPECT_FLOAT_EQ(ri.AandeelEigen_AdGk, 0.2f);
    EXPECT_FLOAT_EQ(ri.AandeelEigen_Hooi, 0.2f);
    EXPECT_FLOAT_EQ(ri.AandeelVgDrg_Brok, 0.5f);
    EXPECT_FLOAT_EQ(ri.AandeelGkDrg_Brok, 0);
    EXPECT_FLOAT_EQ(ri.AandeelVgDrg_Baal, 0);
    EXPECT_FLOAT_EQ(ri.AandeelGkDrg_Baal, 0.5f);
    EXPECT_FLOAT_EQ(ri.GkAankoop_Gvk_kgDS, 4000);
    EXPECT_FLOAT_EQ(ri.GkAankoop_Gvk_kgP, 20);
    // Shares of purchased nitrogen: 4000 kg x 32 g is 128 kg and 1000 kg x 16 g is 16 kg, so 128
    // of 144.
    EXPECT_FLOAT_EQ(ri.AandeelAanRE_Gvk, 128.0f / 144);
    // The 1000 kg sold at 3 g holds 3 kg P. The 20 kg P bought is first divided by 0.47, giving
    // 42.55, so the share is about 0.07.
    EXPECT_NEAR(ri.AandeelEigen_Gvk, 3 / (20 / 0.47), 1e-6);
    // This share takes the quantities before sales, so the divisor is 15 500 and not the 15 000
    // that would remain after the 500 sold.
    EXPECT_FLOAT_EQ(ri.AandeelOverigGk, 1000.0f / 15500);
    EXPECT_FLOAT_EQ(ri.AandeelOvgSrtGkAk, 0.2f);

    // More phosphate sold than bought / 0.47: the share stops at 1.
    si.Afvoer_Gkn[4] = RecVerkoop{.Hoev = 20000, .P = 4};
    Vul();
    EXPECT_FLOAT_EQ(ri.AandeelEigen_Gvk, 1);
}

TEST_F(Voerstap, AandelenVanKrachtvoerEnToevoegmiddelen) {
    si.VrdBeginKv[1] = Partij(voer_kv, "Brok", "MV_STAND", "1000", "880", true);
    si.VrdAanlegKv[1] = Partij(voer_kv, "Brok", "MV_STAND", "6000", "880", true);
    // An end stock equal to the start stock leaves the 6000 kg supplied as the use of this feed.
    si.VrdEindKv[1] = Partij(voer_kv, "Brok", "MV_STAND", "1000", "880", true);
    for (RecVoorraadPartij* p : {&si.VrdBeginKv[1], &si.VrdAanlegKv[1], &si.VrdEindKv[1]}) {
        p->SIL = "2";
        p->BOV = "0.5";
    }
    si.VrdAanlegKv[2] = Partij(voer_kv, "Premix", "MV_premix", "100", "900", true);
    si.VrdAanlegKv[2].BOV = "10";
    si.VrdAanlegKv[3] = Partij(voer_kv, "Extern", "EX_937", "500", "890", true);
    si.VrdAanlegKv[3].SIL = "100";  // not compound feed or premix: no additive use
    si.VrdAanlegKv[4] = Partij(voer_kv, "Soja", "EV_schroot", "2000", "880", true);
    // For own grain the sale is taken off first: 3000 - 1000 = 2000 kg.
    si.VrdAanlegKv[5] = Partij(voer_kv, "Tarwe", "EV_graan", "3000", "870");  // own, ground off the farm
    si.VrdAanlegKv[5].Verk = "1000";
    si.VrdAanlegKv[6] = Partij(voer_kv, "Mais", "EV_mais", "500", "870");  // own, dried and ground
    // Own maize and bought maize stand side by side because only the own lot counts as processed
    // off the farm, while both count as single feed.
    si.VrdAanlegKv[7] = Partij(voer_kv, "Mais", "EV_mais", "700", "870", true);
    si.VrdEindKv[2] = Partij(voer_kv, "Tarwe", "EV_graan", "1000", "870");
    si.VrdEindKv[2].Verk = "500";  // the end stock counts without sales
    Vul();

    EXPECT_FLOAT_EQ(ri.VerbruikSilvNO3_Kg, 12);  // (1000 + 6000 - 1000) x 0.002
    EXPECT_FLOAT_EQ(ri.VerbruikBov3NOP_Kg, 4);   // 6000 x 0.0005 + 100 x 0.01
    EXPECT_FLOAT_EQ(ri.AandeelBpBeginKv, 0);
    // Single: soy 2000, wheat 2000 net, maize 500 and 700 of 11 800.
    EXPECT_FLOAT_EQ(ri.AandeelBpAanlegKv, 5200.0f / 11800);
    // Wheat is 1000 of the 2000 kg in the end stock. Taking off the 500 sold would have given a
    // third.
    EXPECT_FLOAT_EQ(ri.AandeelBpEindKv, 0.5f);
    // Bought with a marker: soy (_schroot); bought in all: 6000 + 100 + 500 + 2000 + 700.
    EXPECT_FLOAT_EQ(ri.AandeelOvgSrtKvAk, 2000.0f / 9300);
    EXPECT_FLOAT_EQ(ri.AandeelOverigKv, 0);
    EXPECT_FLOAT_EQ(ri.KvHoev_ExtBewerk, 2500);
    // Grinding covers the own wheat and the own maize, 2000 + 500. Drying covers the maize only,
    // so the same 500 kg appears under both treatments but once in the total.
    EXPECT_FLOAT_EQ(ri.KvHoev_ExtMalen, 2500);
    EXPECT_FLOAT_EQ(ri.KvHoev_ExtDrogen, 500);
    EXPECT_FLOAT_EQ(ri.KvHoev_ExtPletten, 0);
}

TEST_F(Voerstap, AandeelKunstmatigGedroogdVanEigenMaisEnRuwvoer) {
    si.VrdAanlegSm[1] = Partij(voer_sm, "Kuil", "SM_10000", "3000", "350");
    si.VrdAanlegSm[2] = Partij(voer_sm, "Gedroogd", "SM_gedroogd", "1000", "900");
    si.VrdAanlegNt[1] = Partij(voer_nt, "Luzerne", "AD_luzerne", "600", "900");
    si.VrdAanlegNt[1].Verk = "100";
    si.VrdAanlegNt[2] = Partij(voer_nt, "GPS", "RV_gps", "1500", "380");
    si.VrdAanlegNt[3] = Partij(voer_nt, "Luzerne", "AD_luzerne", "1000", "900", true);  // bought: not own
    Vul();
    // Own maize: 1000 dried out of 3000 + 1000 kg.
    EXPECT_FLOAT_EQ(ri.AandeelEigen_AdSm, 0.25f);
    // Own lucerne is 600 - 100 sold = 500 kg, out of 500 + 1500 kg. The bought lucerne is missing
    // from both sides of the division.
    EXPECT_FLOAT_EQ(ri.AandeelEigen_AdNt, 0.25f);
}

// --- own arable feed ------------------------------------------------------------------------

TEST_F(Voerstap, EigenAkkervoerNaarDeGewassen) {
    // Fractions that remain after conservation. Dividing by them leads from the fed quantity back
    // to the harvest, with separate fractions for dry matter, N, P and VEM.
    const extended rDS = RestFr_ConsDS("OV"), rN = RestFr_ConsN("OV"), rP = RestFr_ConsP("OV"),
                   rVEM = RestFr_ConsVEM("OV");
    // Whole-plant silage of crop 1, main product.
    si.VrdAanlegNt[1] = Partij(voer_nt, "GPS", "RV_gps", "9600", "400");
    si.VrdAanlegNt[1].RE = "100";  // N 16
    si.VrdAanlegNt[1].P = "3";
    si.VrdAanlegNt[1].VEM = "800";
    si.VrdAanlegNt[1].Verk = "960";
    // Has the same feed code as the own silage; because it is bought it must not raise the harvest
    // of crop 1.
    si.VrdAanlegNt[2] = Partij(voer_nt, "GPS gekocht", "RV_gps", "5000", "400", true);
    // Straw, the by-product of crop 6, and wheat, its main product, fed as concentrate.
    si.VrdAanlegNt[3] = Partij(voer_nt, "Stro", "RV_stro", "870", "870");
    si.VrdAanlegKv[1] = Partij(voer_kv, "Tarwe", "EV_graan", "960", "870");
    // Values a screen input may carry in the crop records are no part of the sums.
    si.Akkerbouw.Gewassen[1].HpVoerN = 99;
    si.Akkerbouw.Gewassen[2].HpVoerN = 99;
    // The preset values also have to be in ri, since that is the record whose sums the step must
    // start again from zero.
    ri.Akkerbouw = si.Akkerbouw;
    Vul();

    const RecAkkerbouwGewas& gps = ri.Akkerbouw.Gewassen[1];
    // The quantity is in dry matter, so the loss is undone first and the DS of 400 g then gives
    // the product.
    const extended droog = 9600 / rDS, product = droog / 0.4L;
    EXPECT_FLOAT_EQ(gps.HpHoev[1], static_cast<float>(droog / 1000));
    EXPECT_FLOAT_EQ(gps.HpHoev[2], static_cast<float>(product / 1000));
    // Element 3 holds the part sold, in tonnes of product; elements 1 and 2 hold the whole harvest
    // in dry matter and in product, without taking the sale off.
    EXPECT_FLOAT_EQ(gps.HpHoev[3], static_cast<float>(960 / rDS / 0.4L / 1000));
    // Contents are per tonne of product: 9600 x 16 / 1000 = 153.6 kg N fed, divided by the
    // remaining N fraction and then by the tonnes harvested.
    EXPECT_FLOAT_EQ(gps.HpVoerN, static_cast<float>(9600 * 16 / 1000.0L / rN / (product / 1000)));
    EXPECT_FLOAT_EQ(gps.HpVoerP, static_cast<float>(9600 * 3 / 1000.0L / rP / (product / 1000)));
    EXPECT_FLOAT_EQ(gps.HpVoerVEM, static_cast<float>(9600 * 800 / 1000.0L / rVEM / (product / 1000)));
    EXPECT_FLOAT_EQ(gps.BpHoev[1], 0);

    const RecAkkerbouwGewas& tarwe = ri.Akkerbouw.Gewassen[6];
    EXPECT_FLOAT_EQ(tarwe.BpHoev[1], static_cast<float>(870 / rDS / 1000));
    EXPECT_FLOAT_EQ(tarwe.BpHoev[2], static_cast<float>(870 / rDS / 0.87L / 1000));
    // Wheat comes from the concentrates list and is in kg product, so here element 2 follows
    // directly and element 1 is found by multiplying by 0.87. For the straw above it is the other
    // way round.
    EXPECT_FLOAT_EQ(tarwe.HpHoev[2], static_cast<float>(960 / rDS / 1000));
    EXPECT_FLOAT_EQ(tarwe.HpHoev[1], static_cast<float>(960 / rDS * 0.87L / 1000));
    // Crop 2 has no batches, yet its preset 99 is cleared too, so the reset covers crops without
    // feed.
    EXPECT_FLOAT_EQ(ri.Akkerbouw.Gewassen[2].HpVoerN, 0);
}

// --- the step as a whole --------------------------------------------------------------------

TEST_F(Voerstap, OpnieuwUitvoerenGeeftHetzelfdeResultaat) {
    si.VrdBeginGk[1] = Partij(voer_gk, "Kuil", "GK_40100", "2000", "400");
    si.VrdAanlegGk[1] = Partij(voer_gk, "Kuil", "GK_40100", "10000", "400");
    si.VrdAanlegGk[1].PcNatuur = 10;
    si.VrdAanlegGk[2] = Partij(voer_gk, "Perskoek", "GK_40900", "1000", "250", true);
    si.VrdAanlegKv[1] = Partij(voer_kv, "Brok", "MV_eiwit", "5000", "890", true);
    // Typed footprint parts and methane are included because the first run rewrites them as
    // rounded text, which the second run then reads as if typed. The results must not move because
    // of that.
    si.VrdAanlegKv[1].CO2f = "12";
    si.VrdAanlegKv[1].CO2l = "100";
    si.VrdAanlegKv[1].CH4.Vul("20");
    si.VrdAanlegNt[1] = Partij(voer_nt, "GPS", "RV_gps", "3000", "380");
    si.VrdEindMp[1] = Partij(voer_mp, "Kunstmelk", "MP_kunstmelk", "200", "960");
    Vul();
    // A full copy is kept, so the comparison covers the whole record and would show totals that
    // were added up twice.
    const auto eerst = std::make_unique<TRekenInvoer>(ri);
    Vul();
    EXPECT_TRUE(ri == *eerst);
}

TEST_F(Voerstap, AlleenLezenGeeftHetzelfdeEnLaatDeInvoerZoalsGetypt) {
    // Batches that get contents, one without a feed of its group, one without a description
    // but with a quantity, and a sale out of the begin stock, spread over the lists.
    si.VrdBeginGk[1] = Partij(voer_gk, "Kuil", "GK_40100", "2000", "400");
    si.VrdBeginGk[1].Verk = "500";
    si.VrdAanlegGk[3] = Partij(voer_gk, "Kuil", "GK_40100", "10000", "400");
    si.VrdAanlegGk[3].PcNatuur = 25;
    si.VrdAanlegGk[4] = Partij(voer_gk, "Perskoek", "GK_40900", "1000", "250", true);
    si.VrdAanlegSm[2] = Partij(voer_sm, "Mais", "SM_10000", "8000", "350");
    si.VrdAanlegSm[2].NDF = "380";
    si.VrdAanlegSm[2].ZET = "330";
    si.VrdAanlegKv[1] = Partij(voer_kv, "Brok", "MV_eiwit", "5000", "890", true);
    si.VrdAanlegKv[1].CO2f = "12";
    si.VrdAanlegKv[1].CH4.Vul("20");
    si.VrdAanlegKv[2] = Partij(voer_kv, "Onbekend", "MV_STAND", "0", "880");
    // An unknown number is accepted here because the quantity is 0; with a quantity the step would
    // stop with an error.
    si.VrdAanlegKv[2].SoortNr = -1;
    si.VrdAanlegNt[5] = Partij(voer_nt, "GPS", "RV_gps", "3000", "380");
    si.VrdEindNt[1] = Partij(voer_nt, "", "RV_gps", "100", "380");
    si.VrdEindMp[1] = Partij(voer_mp, "Kunstmelk", "MP_kunstmelk", "200", "960");
    // Taken before the first call, so that a write to any field of the input shows up in the
    // comparison.
    const auto getypt = std::make_unique<TSchermInvoer>(si);

    VulVoergegevensAlleenLezen(si, ri, normen);
    EXPECT_TRUE(si == *getypt);
    const auto alleenLezen = std::make_unique<TRekenInvoer>(ri);
    // Runs after the read-only variant, on an si that is still as typed; in the other order the
    // read-only run would start from contents already filled in.
    Vul();  // writes the contents into si's own batches
    // Shows that these batches do get contents written into them, without which the earlier check
    // for an unchanged input would say little.
    EXPECT_FALSE(si == *getypt);
    EXPECT_TRUE(ri == *alleenLezen);
}
