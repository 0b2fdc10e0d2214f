// The processing steps of the manure flows, each run on working records of the test's own
// after a calculation of a small dairy farm has set the module's context: primary separation,
// digestion, mechanical separation and stripping.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "calc/ammonia/bea.h"
#include "calc/manure/mst.h"
#include "calc/excretion/zuz.h"
#include "calc_examples.h"
#include "calc_fixture.h"
#include "model/error.h"
#include "model/numbers.h"
#include "test_support.h"

namespace tolvane {
namespace {

class Mestbewerking : public test::RekenTest {
protected:
    // A dairy farm in the house all year; the manure flows themselves do not run, so the
    // module's contents and loss fractions stay as a fresh run leaves them.
    void SetUp() override {
        in->VeerasCode = "G";
        in->nKoe = 100, in->nPink = 35, in->nKalf = 30;
        in->Melk_LevFabriek = {950000, 4.4f, 3.5f, 99, 22};
        in->PcDrijfMk = 100, in->PcDrijfPi = 100, in->PcDrijfKa = 0;
        Voer();
        Bereken();
    }
    TReken_MST& mst() { return reken.MST(); }
    const TMSTVelden& v() { return reken.MST().Velden(); }
    static std::string Punt(std::string s) {
        for (char& c : s)
            if (c == ',') c = '.';
        return s;
    }
};

// --- primary separation --------------------------------------------------------------------------

class PrimairScheiden : public Mestbewerking {
protected:
    // Housing slurry of dairy cattle: 900 t of which 300 t urine; no housing emissions unless a
    // test sets them. Stall 1 makes the farm one with primary separation; its calves have no
    // slurry, so it weighs nothing.
    void Werk(const char* stalcode) {
        w.MestDier[1] = 20, w.MestDier[2] = 8, w.MestDier[3] = 3;
        w.DmStalMelkvee_Ton = 900, w.DmStalMelkvee_UrineTon = 300;
        w.BrutoMelkvee_N = 12000, w.BrutoMelkvee_P2O5 = 4000;
        w.OSDmMelkvee = 60000, w.DSDmStalMelkvee = 900 * 95;
        in->Stallen[1] = {"HA1_35", "", 0, 0, 1, false};
        in->Stallen[2] = {stalcode, "", 100, 35, 0, true};
        ASSERT_TRUE(in->jnPrimairScheiden());
    }
    // TAN excreted in the house into slurry: the urine N.
    double UrineN() {
        double s = 0;
        for (int g = 1; g <= 3; ++g) s += reken.BEA().Excretie_MelkveeGroep(g, "TAN", 'S') * (g == 3 ? 0 : 1);
        return s;
    }
    TMestWerk w;
};

TEST_F(PrimairScheiden, UrineEnMestNaarDeKlasseVanDeStal) {
    const double frDrijf = reken.ZUZ().Velden().frExcretieDrijf_Melkvee[0];
    ASSERT_GT(frDrijf, 0);
    const double urineN = UrineN();
    ASSERT_GT(urineN, 0);

    // "HA1_35": all faeces and 65 % of the urine stay slurry.
    Werk("HA1_35");
    mst().Uitvoeren_PrimairScheiden(w);
    EXPECT_NEAR(w.PrimDun.Ton, 0.35 * 300, 1e-3);
    EXPECT_NEAR(w.PrimDun.kgN, 0.35 * urineN, 1e-2);
    EXPECT_EQ(w.PrimDun.kgP2O5, 0);
    EXPECT_NEAR(w.PrimDun.kgDS, 0.35 * 300 * 40, 1e-2);
    EXPECT_NEAR(w.PrimDun_pcTAN, 100, 1e-4);  // urine N is all TAN
    EXPECT_NEAR(w.PrimDrijf.Ton, 0.65 * 300 + 600, 1e-3);
    EXPECT_NEAR(w.PrimDrijf.kgP2O5, frDrijf * 4000, 1e-2);
    EXPECT_NEAR(v().FPrimScheidenDm.Ton, 900, 1e-3);

    // "HA1_36": 89 % of the urine and 12 % of the faeces become thin part.
    Werk("HA1_36");
    mst().Uitvoeren_PrimairScheiden(w);
    EXPECT_NEAR(w.PrimDun.Ton, 0.89 * 300 + 0.12 * 600, 1e-3);
    EXPECT_NEAR(w.PrimDun.kgP2O5, 0.12 * frDrijf * 4000, 1e-2);

    // The housing emissions leave N and TAN; what is left is shared, never created.
    w.EmissieDmMelkvee_Nov = 300, w.EmissieDmMelkvee_NH3 = 500, w.EmissieDmMelkvee_Mopex = 100;
    mst().Uitvoeren_PrimairScheiden(w);
    EXPECT_NEAR(double{w.PrimDun.kgN} + w.PrimDrijf.kgN, frDrijf * 12000 - 900, 0.05);
    EXPECT_NEAR(double{w.PrimDun.kgTAN} + w.PrimDrijf.kgTAN,
                reken.BEA().TAN_ProductieDm_Melkvee() - 2.4 / 5.83 * 300 - 500 - 100, 0.05);
}

TEST_F(PrimairScheiden, EersteKlasseTeltEnNietMeerDanErIs) {
    // A code holding two class texts counts once, in the first class: no more slurry separated
    // than there is.
    Werk("HA1_36+HA1_35");
    mst().Uitvoeren_PrimairScheiden(w);
    EXPECT_NEAR(v().FPrimScheidenDm.Ton, 900, 1e-3);
    EXPECT_NEAR(w.PrimDun.Ton, 0.35 * 300, 1e-3);

    // Urine and faeces N that cancel (no gross N) leave the divisions guarded, the parts finite.
    w.BrutoMelkvee_N = 0;
    mst().Uitvoeren_PrimairScheiden(w);
    for (const RecMestToed* r : {&w.PrimDun, &w.PrimDrijf})
        for (single x : {r->Ton, r->kgN, r->kgP2O5, r->kgTAN, r->kgOS, r->kgDS}) EXPECT_TRUE(std::isfinite(x));
    EXPECT_TRUE(std::isfinite(w.PrimDun_pcTAN) && std::isfinite(w.PrimDrijf_pcTAN));

    // Separation in housing whose code names no class, or a farm without it: nothing.
    for (const char* code : {"HA1_9", "ha1_35"}) {
        Werk(code);
        mst().Uitvoeren_PrimairScheiden(w);
        EXPECT_EQ(v().FPrimScheidenDm, RecMestToed{}) << code;
        EXPECT_EQ(w.PrimDun, RecMestToed{}) << code;
    }
    in->Stallen[1] = {}, in->Stallen[2].PrimApart = false, in->Stallen[2].StalCod = "HA1_9";
    ASSERT_FALSE(in->jnPrimairScheiden());
    mst().Uitvoeren_PrimairScheiden(w);
    EXPECT_EQ(w.PrimDrijf, RecMestToed{});
}

// The sand example's cows (95 in one housing, the young stock in another) in a housing that
// separates where the manure falls, with the thin part chosen apart: the reader takes the choice
// because the housing's norm row allows it, and the housing slurry of the cows is split into a
// slurry part and a thin fraction that is applied as thin fraction. Nothing is lost or made:
// slurry and thin part together are the slurry of the same farm that keeps its thin part in it.
TEST(PrimairScheidenOpHetBedrijf, StalMetScheidingMaaktDunneFractie) {
    const std::filesystem::path zand = std::filesystem::path(TOLVANE_EXAMPLES) / "zandhoeve_melkvee_zand_beweiden.xml";
    const auto bedrijf = [&](const std::string& stal, bool apart) {
        std::vector<test::TVervanging> v{{"<stalcod>HA1_1</stalcod>", "<stalcod>" + stal + "</stalcod>"}};
        if (apart)
            v.push_back({"<nkalf>0</nkalf>\n          <primapart>false</primapart>",
                         "<nkalf>0</nkalf>\n          <primapart>true</primapart>"});
        return test::BerekenVariant(zand, v);
    };
    const RecCheckMest& (*stroom)(const test::TBerekendVoorbeeld&, TomSoort) =
        [](const test::TBerekendVoorbeeld& b, TomSoort s) -> const RecCheckMest& { return b.Uit->CheckMest.Mest[s]; };
    struct TUitkomst {
        double scheidTon, dunTon, dunN, dunP, dunPcTAN;
    };
    std::map<std::string, TUitkomst> klasse;
    for (const char* stal : {"HA1_35", "HA1_36", "HA1_38"}) {
        SCOPED_TRACE(stal);
        const test::TBerekendVoorbeeld met = bedrijf(stal, true), zonder = bedrijf(stal, false);
        ASSERT_EQ(met.Fout, "");
        ASSERT_EQ(zonder.Fout, "");
        EXPECT_TRUE(met.Scherm->Stallen[1].PrimApart);
        EXPECT_TRUE(met.In->jnPrimairScheiden());
        const RecCheckMest &dun = stroom(met, om_fracdun), &drijf = stroom(met, om_dmgraas),
                           &geheel = stroom(zonder, om_dmgraas);
        EXPECT_EQ(stroom(zonder, om_fracdun).Productie, (arr02{}));
        ASSERT_GT(dun.Productie[0], 100);
        for (int e = 0; e <= 2; ++e) {
            EXPECT_NEAR(double{drijf.Productie[e]} + dun.Productie[e], geheel.Productie[e], 0.05) << e;
            // All of the thin fraction goes on the land.
            EXPECT_NEAR(double{dun.ToedGrasPr[e]} + dun.ToedNatuur[e] + dun.ToedMais[e] + dun.ToedAkker[e],
                        dun.Beschikbaar[e], 0.05)
                << e;
        }
        klasse[stal] = {met.Reken->MST().Velden().FPrimScheidenDm.Ton, dun.Productie[0], dun.Productie[1],
                        dun.Productie[2], met.Uit->GehalteFracDun.pcTAN};
    }
    // HA1_35 sends 35 % of the urine to the thin part and no faeces: no phosphate, all TAN.
    const TUitkomst &k35 = klasse["HA1_35"], &k36 = klasse["HA1_36"];
    EXPECT_EQ(k35.dunP, 0);
    EXPECT_NEAR(k35.dunPcTAN, 100, 1e-3);
    EXPECT_LT(k36.dunPcTAN, 95);
    const double urine = k35.dunTon / 0.35, mest = k35.scheidTon - urine;
    ASSERT_GT(mest, urine);
    // HA1_36 and HA1_38 send 89 % of the same urine and 12 % of the faeces, with their phosphate.
    EXPECT_NEAR(k36.scheidTon, k35.scheidTon, 0.01);
    EXPECT_NEAR(k36.dunTon, 0.89 * urine + 0.12 * mest, 0.05);
    EXPECT_GT(k36.dunP, 0);
    EXPECT_NEAR(klasse["HA1_38"].dunTon, k36.dunTon, 0.01);
    EXPECT_GT(k36.dunN, k35.dunN * 2);

    // A housing whose row allows no separation takes no choice of it from the document.
    const test::TBerekendVoorbeeld geen = bedrijf("HA1_9", true);
    ASSERT_EQ(geen.Fout, "");
    EXPECT_FALSE(geen.Scherm->Stallen[1].PrimApart);
    EXPECT_FALSE(geen.In->jnPrimairScheiden());
    EXPECT_EQ(stroom(geen, om_fracdun).Productie, (arr02{}));
}

// The farm of the fixture keeps its whole herd in one HA1_36 housing that draws the urine off, and
// sells 650 t of slurry. Its TAN goes through every processing without a flow or share below 0:
// the slurry it sells and keeps in stock is the slurry part, at that part's TAN share. A farm that
// keeps all its slurry and spreads it on grassland lands the same TAN whether it separates or
// not, and so emits the same ammonia.
TEST(PrimairScheidenOpHetBedrijf, TANDoorElkeBewerking) {
    const std::filesystem::path bedrijf = std::filesystem::path(TOLVANE_CALC_FIXTURES) / "primary_separation_farm.xml";
    using V = std::vector<test::TVervanging>;
    const V vergisten{{"<MestVergist>\n        <aanwezig>false</aanwezig>\n        <bedrijf>\n          <hoeveelheid>0</hoeveelheid>",
                       "<MestVergist>\n        <aanwezig>true</aanwezig>\n        <bedrijf>\n          <hoeveelheid>700</hoeveelheid>"},
                      {"<elek_pczon>100</elek_pczon>\n        <elek_pcwind>0</elek_pcwind>\n        <elek_pcbiomassa>0</elek_pcbiomassa>",
                       "<elek_pczon>60</elek_pczon>\n        <elek_pcwind>0</elek_pcwind>\n        <elek_pcbiomassa>40</elek_pcbiomassa>"}};
    const V scheiden{{"<MestscheidenGraas>\n        <jnscheiden>false</jnscheiden>\n        <methodedik>false</methodedik>\n"
                      "        <methodevol>false</methodevol>\n        <drijfin_ton>0</drijfin_ton>\n        <drijfin_pc>0</drijfin_pc>\n"
                      "        <rendement>0</rendement>\n        <dik_gehds>0</dik_gehds>",
                      "<MestscheidenGraas>\n        <jnscheiden>true</jnscheiden>\n        <methodedik>false</methodedik>\n"
                      "        <methodevol>false</methodevol>\n        <drijfin_ton>0</drijfin_ton>\n        <drijfin_pc>60</drijfin_pc>\n"
                      "        <rendement>35</rendement>\n        <dik_gehds>260</dik_gehds>"}};
    const V strippen{{"<jnstrippen>false</jnstrippen>\n        <renure_kgn>0</renure_kgn>\n        <gebrzuurnr>0</gebrzuurnr>",
                      "<jnstrippen>true</jnstrippen>\n        <renure_kgn>800</renure_kgn>\n        <gebrzuurnr>1</gebrzuurnr>"}};
    // No sale, the end stock as the opening stock, and the slurry on grassland only, as the thin
    // fraction is.
    const V houden{{"<tonmest>650</tonmest>\n          <kgn>2730</kgn>\n          <kgp2o5>1005</kgp2o5>",
                    "<tonmest>0</tonmest>\n          <kgn>0</kgn>\n          <kgp2o5>0</kgp2o5>"},
                   {"<tonmest>980</tonmest>\n          <gehn>4.1</gehn>\n          <gehp2o5>1.5</gehp2o5>\n        </VrdEind>\n"
                    "        <Toediening>\n          <natuur>0</natuur>\n          <mais>35</mais>",
                    "<tonmest>850</tonmest>\n          <gehn>4.2</gehn>\n          <gehp2o5>1.55</gehp2o5>\n        </VrdEind>\n"
                    "        <Toediening>\n          <natuur>0</natuur>\n          <mais>0</mais>"}};
    const V zonderScheiden{{"<primapart>true</primapart>", "<primapart>false</primapart>"}};
    const auto som = [](std::initializer_list<const V*> delen) {
        V v;
        for (const V* d : delen) v.insert(v.end(), d->begin(), d->end());
        return v;
    };
    const V geen;
    struct TGeval {
        const char* naam;
        V bewerking;
        bool zelfdeAmmoniak;  // processing that takes no share of the slurry: the same ammonia
    };
    const TGeval gevallen[] = {
        {"primair scheiden", geen, true},
        {"vergisten", vergisten, false},
        {"mechanisch scheiden", scheiden, false},
        {"strippen", strippen, true},
        {"alles", som({&vergisten, &scheiden, &strippen}), false},
    };
    const auto getal = [](const std::string& t) { return double{TekstNaarGetal(t)}; };
    const auto landTAN = [](const test::TBerekendVoorbeeld& b) {
        return double{b.Uit->OmToed_Natuur_TAN} + b.Uit->OmToed_Graspr_TAN + b.Uit->OmToed_Mais_TAN + b.Uit->OmToed_Akker_TAN;
    };
    for (const TGeval& g : gevallen)
        for (bool houd : {false, true}) {
            SCOPED_TRACE(std::string(g.naam) + (houd ? ", alle mest op het bedrijf" : ", 650 t afgevoerd"));
            const test::TBerekendVoorbeeld met = test::BerekenVariant(bedrijf, som({&g.bewerking, houd ? &houden : &geen}));
            const test::TBerekendVoorbeeld zonder =
                test::BerekenVariant(bedrijf, som({&g.bewerking, houd ? &houden : &geen, &zonderScheiden}));
            ASSERT_EQ(met.Fout, "");
            ASSERT_EQ(zonder.Fout, "");
            const TMSTVelden& m = met.Reken->MST().Velden();
            ASSERT_GT(m.FPrimScheidenDm.kgTAN, 1000);
            for (const RecMestToed* r : {&m.toedDmGraas, &m.toedFracDun, &m.toedFracDik, &m.toedDigest, &m.FPrimScheidenDm,
                                         &m.FVergistDmGraas, &m.FGescheidDmGraas, &m.FGestriptDmGraas}) {
                EXPECT_GE(r->kgTAN, 0);
                EXPECT_LE(r->kgTAN, r->kgN + 0.01);
            }
            // The report's TAN shares of digestion, separation and stripping.
            for (const auto* tabel : {&met.Uit->Mestvergisten[5], &met.Uit->Mestscheiden[6], &met.Uit->Meststrippen[3],
                                      &met.Uit->Meststrippen[7]})
                for (const std::string& cel : *tabel) EXPECT_EQ(cel.find('-'), std::string::npos) << cel;
            // The slurry part holds less TAN per N than the whole slurry.
            EXPECT_LT(met.Uit->GehalteDmGraas.pcTAN, zonder.Uit->GehalteDmGraas.pcTAN);
            EXPECT_GT(met.Uit->GehalteDmGraas.pcTAN, 5);
            if (houd && g.zelfdeAmmoniak) {
                EXPECT_NEAR(landTAN(met), landTAN(zonder), 0.1);
                EXPECT_NEAR(getal(met.Uit->EmissieNH3_TotaalInc[1]), getal(zonder.Uit->EmissieNH3_TotaalInc[1]), 1);
            }
        }
}

// --- digestion -------------------------------------------------------------------------------------

class Vergisten : public Mestbewerking {
protected:
    void Werk(float hoev, float substraatTon) {
        w = TMestWerk{};
        w.DmGraas = {1000, 4000, 1500, 2000, 0, 90000};
        in->jnMestVergisting = true;
        in->MestVergisting_Bed = {};
        in->MestVergisting_Bed.Hoev_Ton = hoev;
        in->MestVergisting_Bed.Substraat.Aanvoer = {substraatTon, 5 * substraatTon, 0.8f * substraatTon};
        *uit = TRekenUitvoer{};
        mst().Uitvoeren_MestVergisten(w);
    }
    TMestWerk w;
};

TEST_F(Vergisten, DigestaatMetCosubstraat) {
    Werk(600, 10);
    const RecMestToed& g = v().FVergistDmGraas;
    EXPECT_EQ(g.Ton, 600);
    EXPECT_NEAR(g.kgN, 2400, 1e-2);
    EXPECT_NEAR(g.kgTAN, 1200, 1e-2);
    EXPECT_EQ(v().FVergistDmStal, RecMestToed{});
    const double nh3 = 2400 * 0.008;
    EXPECT_NEAR(v().FEmissieDigest_DmGraas.kgN_NH3, nh3, 1e-3);
    const RecMestToed& d = w.Digestaat;
    EXPECT_NEAR(d.Ton, 610, 1e-3);
    EXPECT_NEAR(d.kgN, 2400 + 50 - nh3, 1e-2);
    EXPECT_NEAR(d.kgP2O5, 900 + 8 * 2.29, 1e-2);
    EXPECT_NEAR(d.kgTAN, 0.25 * 1200 + 1200 - nh3, 1e-2);  // a quarter of the organic N
    EXPECT_NEAR(w.Digestaat_pcTAN, d.kgTAN / d.kgN * 100, 1e-3);
    EXPECT_EQ(uit->Mestvergisten[1][1], "600");
    EXPECT_EQ(uit->Mestvergisten[5][1], "50%");
    EXPECT_EQ(uit->Mestvergisten[1][3], "10");
    EXPECT_EQ(uit->Mestvergisten[5][3], "0%");
    EXPECT_EQ(Punt(uit->Mestvergisten[4][3]), "1.83");
    EXPECT_EQ(uit->Mestvergisten[1][5], "610");
    EXPECT_EQ(uit->Mestvergisten[2][6], "19");
    EXPECT_EQ(uit->Mestvergisten[1][2], "");  // nothing of housed livestock
    EXPECT_EQ(uit->Mestvergisten[1][4], "");

    // Ten tonnes of co-substrate add 3,600 kg OS (less the digestion and storage losses) and
    // 4,000 kg DS.
    const double os10 = d.kgOS, ds10 = double{v().FDsGehalteDigest} * d.Ton;
    Werk(600, 0);
    EXPECT_NEAR(os10 - w.Digestaat.kgOS, 3600 * (1 - v().FVerlOS_Bewerk_Vergisten - v().FVerlOS_Digest_NaOpslag), 1e-2);
    EXPECT_NEAR(ds10 - double{v().FDsGehalteDigest} * w.Digestaat.Ton, 4000, 1e-2);
    EXPECT_EQ(uit->Mestvergisten[1][3], "");
}

TEST_F(Vergisten, GrenzenVanDeVergister) {
    // More than the slurry there is digests only what there is.
    Werk(2500, 0);
    EXPECT_EQ(v().FVergistDmGraas.Ton, 1000);
    EXPECT_NEAR(v().FVergistDmGraas.kgN, 4000, 1e-2);
    // Digestate that is separated whole loses its ammonia there, not in the digester.
    in->ScheidenDigest.HoevInPerc = 100;
    Werk(600, 0);
    EXPECT_EQ(v().FEmissieDigest_DmGraas.kgN_NH3, 0);
    in->ScheidenDigest.HoevInPerc = 0;
    // Co-substrate without slurry makes no digestate at all.
    Werk(0, 10);
    EXPECT_EQ(w.Digestaat, RecMestToed{});
    EXPECT_EQ(uit->Mestvergisten[1][5], "");
    in->jnMestVergisting = false;
    w.DmGraas = {1000, 4000, 1500, 2000, 0, 0};
    mst().Uitvoeren_MestVergisten(w);
    EXPECT_EQ(v().FVergistDmGraas, RecMestToed{});
}

// --- mechanical separation ------------------------------------------------------------------------

class Scheiden : public Mestbewerking {
protected:
    // Digestate of 1,000 t slurry and 20 t co-substrate, the one material whose dry matter the
    // steps before give here.
    void Digestaat() {
        in->jnMestVergisting = true;
        in->MestVergisting_Bed = {};
        in->MestVergisting_Bed.Hoev_Ton = 1000;
        in->MestVergisting_Bed.Substraat.Aanvoer = {20, 100, 10};
        w = TMestWerk{};
        w.DmGraas = {1000, 4000, 1500, 2000, 0, 0};
        mst().Uitvoeren_MestVergisten(w);
        w.DmGraas = {};
        ASSERT_GT(v().FDsGehalteDigest, 0);
    }
    static RecScheiden Rendement(float pc, float rendement = 60, float dikDs = 250) {
        RecScheiden r;
        r.jnScheiden = true, r.HoevInPerc = pc, r.Rendement = rendement, r.DikGh0 = dikDs;
        return r;
    }
    TMestWerk w;
};

TEST_F(Scheiden, DigestaatInDunneEnDikkeFractie) {
    Digestaat();
    in->ScheidenDigest = Rendement(50);
    *uit = TRekenUitvoer{};
    mst().Uitvoeren_MestScheiden(w);
    const RecMestToed& a = w.Digestaat;
    const RecMestToed& in_ = v().FGescheidDigest;
    EXPECT_NEAR(in_.Ton, 0.5 * a.Ton, 1e-2);
    EXPECT_NEAR(in_.kgN, 0.5 * a.kgN, 1e-2);
    EXPECT_NEAR(in_.kgP2O5, 0.5 * a.kgP2O5, 1e-2);
    EXPECT_NEAR(double{w.FracDunTot.Ton} + w.FracDikTot.Ton, in_.Ton, 1e-2);
    EXPECT_NEAR(w.FracDikTot.kgP2O5, 0.6 * in_.kgP2O5, 1e-2);  // 60 % efficiency
    // Digestate loses 2.1 % of its N as ammonia from the thin fraction, 1.1 % from the thick.
    const RecEmissieN& dun = v().FEmissieFracDun_Digest;
    const RecEmissieN& dik = v().FEmissieFracDik_Digest;
    EXPECT_NEAR(dun.kgN_NH3, 0.021 * in_.kgN, 1e-3);
    EXPECT_NEAR(dik.kgN_N2O, 0.003 * in_.kgN, 1e-3);
    EXPECT_NEAR(dik.kgN_NOx, 0.003 * in_.kgN, 1e-3);
    EXPECT_NEAR(dik.kgN_N2, 0.005 * in_.kgN, 1e-3);
    EXPECT_NEAR(double{w.FracDunTot.kgN} + w.FracDikTot.kgN, 0.968 * in_.kgN, 1e-2);
    EXPECT_EQ(w.FracDunDig, w.FracDunTot);
    EXPECT_EQ(w.FracDunDm, RecMestToed{});

    const TCheckScheiden& c = uit->CheckScheidenDigest;
    EXPECT_EQ(c.MaxHoevIn, a.Ton);
    EXPECT_NEAR(c.Ingaand.Volume, in_.Ton, 1e-2);
    EXPECT_NEAR(c.Nemissie, 0.032 * in_.kgN, 1e-2);
    EXPECT_NEAR(c.Rendement.Fosfaat, 60, 1e-3);
    EXPECT_GT(c.Rendement.Volume, 0);
    EXPECT_LT(c.Rendement.Volume, 100);
    EXPECT_EQ(uit->Mestscheiden[1][3], FormatFloat("0", in_.Ton));
    EXPECT_EQ(uit->Mestscheiden[2][6], FormatFloat("0", c.Nemissie));
    EXPECT_EQ(uit->Mestscheiden[6][4], FormatFloat("0", double{w.FracDun_pcTAN}) + "%");
    EXPECT_EQ(uit->Mestscheiden[1][1], "");  // slurry not separated
}

TEST_F(Scheiden, GevraagdeTonnenEnDikkeFractie) {
    Digestaat();
    const float a = w.Digestaat.Ton;
    // Twice the tonnes there are: all of it goes in, and the thick tonnes halve with it.
    RecScheiden r;
    r.jnScheiden = true, r.MethodeDik = true, r.MethodeVol = true;
    r.HoevInTon = 2 * a, r.DikTon = 0.4f * a, r.DikGh1 = 8, r.DikGh2 = 6;
    in->ScheidenDigest = r;
    mst().Uitvoeren_MestScheiden(w);
    EXPECT_NEAR(uit->CheckScheidenDigest.Ingaand.Volume, a, 1e-2);
    EXPECT_NEAR(uit->CheckScheidenDigest.FracDik.Volume, 0.2 * a, 1e-2);

    // More thick tonnes than go in: a volume share of 1, which is no separation.
    in->ScheidenDigest.DikTon = 3 * a;
    const std::string f = test::Fout([&] { mst().Uitvoeren_MestScheiden(w); });
    EXPECT_NE(f.find("Mestscheiden digestaat - onmogelijk scheidingsrendement voor volume: 100%\n"), std::string::npos)
        << f;
    EXPECT_NEAR(uit->CheckScheidenDigest.Rendement.Volume, 100, 1e-3);
}

TEST_F(Scheiden, OnmogelijkRendementNoemtElkeStroomEnGrootheid) {
    w.DmGraas = {1000, 4000, 1500, 2000, 30000, 0};
    w.DmStal = {500, 3000, 2000, 1800, 0, 0};
    in->ScheidenDmGraas = Rendement(0);
    in->ScheidenDmStal = Rendement(0);
    const auto teksten = [](const std::string& soort) {
        std::string s;
        for (const char* wat : {"volume", "droge stof", "stikstof", "fosfaat"})
            s += "Mestscheiden " + soort + " - onmogelijk scheidingsrendement voor " + wat + ": 0%\n";
        return s;
    };
    EXPECT_EQ(test::Fout([&] { mst().Uitvoeren_MestScheiden(w); }),
              teksten("drijfmest graasdieren") + teksten("drijfmest staldieren") +
                  "\nError in mestscheiding, pas de invoer van mestscheiden aan.");
    // The check records keep what was written.
    EXPECT_EQ(uit->CheckScheidenDmStal.MaxHoevIn, 500);

    // A manure check does not test the efficiencies.
    in->isMestCheck = true;
    EXPECT_EQ(test::Fout([&] { mst().Uitvoeren_MestScheiden(w); }), "(geen fout)");
}

TEST_F(Scheiden, VerliezenPerSoortMest) {
    in->isMestCheck = true;  // these materials have no dry matter here
    w.DmGraas = {1000, 4000, 1500, 2000, 30000, 0};
    w.DmStal = {500, 3000, 2000, 1800, 0, 0};
    in->ScheidenDmGraas = Rendement(50);
    in->ScheidenDmStal = Rendement(50);
    mst().Uitvoeren_MestScheiden(w);
    EXPECT_NEAR(v().FEmissieFracDun_DmStal.kgN_NH3, 0.028 * v().FGescheidDmStal.kgN, 1e-3);
    EXPECT_NEAR(v().FEmissieFracDun_DmGraas.kgN_NH3, 0.021 * v().FGescheidDmGraas.kgN, 1e-3);
    EXPECT_NEAR(v().FEmissieFracDik_DmGraas.kgN_N2, 0.005 * v().FGescheidDmGraas.kgN, 1e-3);
    EXPECT_NEAR(w.FracDunDm.Ton, double{w.FracDunTot.Ton}, 1e-3);

    // Housing HA35, HA36 or HA38 up to 2024: the fractions of grazing-livestock slurry lose no N.
    in->Stallen[1] = {"HA1_36", "", 100, 0, 0, false};
    in->Jaartal = 2024;
    mst().Uitvoeren_MestScheiden(w);
    EXPECT_EQ(v().FEmissieFracDun_DmGraas, RecEmissieN{});
    EXPECT_EQ(v().FEmissieFracDik_DmGraas, RecEmissieN{});
    EXPECT_GT(v().FEmissieFracDun_DmStal.kgN_NH3, 0);
    in->Jaartal = 2025;
    mst().Uitvoeren_MestScheiden(w);
    EXPECT_GT(v().FEmissieFracDun_DmGraas.kgN_NH3, 0);
}

// --- stripping -------------------------------------------------------------------------------------

class Strippen : public Mestbewerking {
protected:
    // TAN of the candidates in the order served: thin fraction of digestate 200, digestate
    // not separated 300, thin part of primary separation 100, thin fraction of slurry 100,
    // slurry of grazing livestock 1,000.
    void Werk(float renure_kgN, std::int32_t zuur) {
        w = TMestWerk{};
        w.FracDunDig = {100, 400, 100, 200, 1000, 0};
        w.Digestaat = {300, 600, 300, 300, 3000, 0};
        w.PrimDun = {100, 150, 0, 100, 0, 0};
        w.FracDunDm = {100, 200, 80, 100, 500, 0};
        w.FracDunTot = Plus(w.FracDunDig, w.FracDunDm);
        w.DmGraas = {1000, 4000, 1500, 1000, 60000, 0};
        in->jnMestStrippen = true;
        in->MestStrippen = {renure_kgN, zuur};
        *uit = TRekenUitvoer{};
        mst().Uitvoeren_MestStrippen(w);
    }
    static RecMestToed Plus(const RecMestToed& a, const RecMestToed& b) {
        return {a.Ton + b.Ton, a.kgN + b.kgN, a.kgP2O5 + b.kgP2O5, a.kgTAN + b.kgTAN, a.kgOS + b.kgOS, a.kgDS + b.kgDS};
    }
    TMestWerk w;
};

TEST_F(Strippen, CapaciteitGaatNaarDeEersteKandidaten) {
    // 100 kg N to strip, far below 68 % of the TAN: the efficiency stays 0.68 and the first
    // candidate takes it all.
    Werk(95, 1);
    EXPECT_NEAR(v().FEfficiencyStrippen, 0.68, 1e-6);
    const double deel = 100 / (200 * 0.68);
    EXPECT_NEAR(v().FGestriptDun_Dig.Ton, 100 * deel, 1e-3);
    EXPECT_EQ(v().FGestriptDigest, RecMestToed{});
    EXPECT_EQ(v().FGestriptDmGraas, RecMestToed{});
    EXPECT_NEAR(w.GestriptDun_N, 100, 1e-3);
    EXPECT_EQ(w.GestriptDmGraas_N, 0);
    EXPECT_NEAR(v().FEmissieStrippen_Mest.kgN_NH3, 5, 1e-4);
    EXPECT_NEAR(v().FProductieStripwat.kgN, 95, 1e-3);
    EXPECT_NEAR(v().FProductieStripwat.Ton, 95 * 20 / 1000.0, 1e-5);
    EXPECT_EQ(w.Stripwater, v().FProductieStripwat);
    EXPECT_EQ(uit->Meststrippen[5][2], "100");
    EXPECT_EQ(uit->Meststrippen[5][5], "95");
    EXPECT_EQ(uit->Meststrippen[7][5], "100%");
    EXPECT_EQ(uit->Meststrippen[5][6], "5");
    EXPECT_EQ(uit->Meststrippen[1][1], "");
    EXPECT_EQ(uit->Meststrippen[5][4], "");  // sulphuric acid adds no N

    // Far more capacity than TAN: at most 0.86, and every candidate passes whole.
    Werk(95000, 1);
    EXPECT_NEAR(v().FEfficiencyStrippen, 0.86, 1e-6);
    EXPECT_EQ(v().FGestriptDmGraas, w.DmGraas);
    EXPECT_NEAR(w.GestriptDmGraas_N, 860, 1e-2);
    EXPECT_NEAR(w.GestriptDigest_N, 258, 1e-2);
    EXPECT_NEAR(w.GestriptDun_N, 0.86 * 400, 1e-2);
    EXPECT_NEAR(v().FGestriptDun.Ton, 300, 1e-3);
    EXPECT_EQ(uit->Meststrippen[1][1], "1000");
    EXPECT_EQ(uit->Meststrippen[3][1], "25%");
    EXPECT_EQ(uit->Meststrippen[5][1], "860");
}

TEST_F(Strippen, ZuurBepaaltStripwater) {
    Werk(95, 1);
    const RecMestToed zwavel = v().FProductieStripwat;
    // Nitric acid doubles the N of the strip water, half of it from the acid, in the same tonnes.
    Werk(95, 2);
    EXPECT_NEAR(v().FProductieStripwat.kgN, 2 * zwavel.kgN, 1e-3);
    EXPECT_NEAR(v().FZuurStripwater_kgN, zwavel.kgN, 1e-3);
    EXPECT_NEAR(v().FProductieStripwat.Ton, zwavel.Ton, 1e-5);
    EXPECT_EQ(uit->Meststrippen[5][4], "95");
    EXPECT_EQ(uit->Meststrippen[7][4], "100%");

    EXPECT_EQ(test::Fout([&] { Werk(95, 0); }), "Reken_Mst.Uitvoeren_MestStrippen - Onbekende soort zuur: GEEN");
    in->jnMestStrippen = false;
    mst().Uitvoeren_MestStrippen(w);
    EXPECT_EQ(v().FProductieStripwat, RecMestToed{});
}

}  // namespace
}  // namespace tolvane
