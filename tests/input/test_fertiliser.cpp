// Fertiliser batches of the calculation input: which rows become batches, lime and dolomite,
// the unassigned use, farm totals, application per land-use category, ammonia and CO2.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/error.h"
#include "input/fertiliser.h"
#include "model/screen_input.h"
#include "shipped_norms.h"
#include "test_support.h"

using namespace tolvane;
using tolvane::test::GeleverdeNormen;

namespace {

using tolvane::test::Fout;

// Each test writes batches as text into the rows of si, runs km.Init(si) and then reads the
// outcome from km. Changes to si are followed by a new Init before km is asked again, because
// rows, applied amounts and areas are all handed over there.
class Kunstmest : public ::testing::Test {
protected:
    void SetUp() override { InitSchermInvoer(si); }

    // Fills the description and the supply of row r and returns the row itself, so a test can
    // chain one more field, such as Rij(4, "...").VrdEind = "200". An empty supply stays an empty
    // text, not a zero.
    RecKunstmestPartij& Rij(int r, const std::string& omschr, const std::string& aanvoer = "") {
        RecKunstmestPartij& rij = si.Kunstmesten[r];
        rij.Omschr = omschr;
        rij.Aanvoer = aanvoer;
        return rij;
    }
    // A single batch of the given row, built as the conversion builds it.
    const TKunstmest& Partij(const RecKunstmestPartij& rij) {
        // Only row 1 is overwritten; applied amounts and method shares already in si stay and go
        // along with Init. The reference returned belongs to km, so use it before the next Partij
        // or Init.
        si.Kunstmesten[1] = rij;
        km.Init(si);
        return km.GetKunstmestByNr(1);
    }

    std::unique_ptr<TSchermInvoer> siPtr = std::make_unique<TSchermInvoer>();
    // Bound to *siPtr, so siPtr must stay declared above it: members are initialised in the order
    // of their declaration.
    TSchermInvoer& si = *siPtr;
    TRekenInvoer_Km km;
};

// A row of 1000 kg with its contents in percent, as text. The nitrogen forms are given separately
// because the emission factors depend on which of them are present.
RecKunstmestPartij Product(const std::string& code, const std::string& namm, const std::string& nnit,
                           const std::string& nure, const std::string& fosf = "", const std::string& kali = "") {
    RecKunstmestPartij r;
    // A row without description never becomes a batch, so a product without code still needs some
    // text here.
    r.Omschr = code.empty() ? "zonder code" : code;
    r.KmCode = code;
    r.Aanvoer = "1000";
    r.Namm = namm;
    r.Nnit = nnit;
    r.Nure = nure;
    r.Fosf = fosf;
    r.Kali = kali;
    return r;
}

}  // namespace

TEST_F(Kunstmest, AlleenBeschrevenRijenMetHoeveelheidWordenPartij) {
    // Rows 1 and 4 qualify: a description with a usable amount, where an end stock alone is
    // enough. Row 2 has only zeros, row 3 no description, row 5 a negative amount and row 6 a text
    // that is no number.
    Rij(1, "KAS", "1000");
    Rij(2, "alles nul", "0").Afvoer = "0";
    Rij(3, "", "500");
    Rij(4, "alleen eindvoorraad").VrdEind = "200";
    Rij(5, "negatief").Afvoer = "-5";
    Rij(6, "onleesbaar", "veel");
    km.Init(si);

    ASSERT_EQ(km.LstKunstmest().size(), 2u);
    EXPECT_EQ(km.GetKunstmestByNr(1).Num(), 1);
    EXPECT_EQ(km.GetKunstmestByNr(2).Num(), 4);  // list position, not row number
    // Positions run from 1 to the number of batches, so with two batches both 3 and 0 are refused
    // with an error instead of reading past the list.
    EXPECT_EQ(Fout([&] { km.GetKunstmestByNr(3); }),
              "TRekenInvoer_Km.GetKunstmestByNr: partij 3 buiten bereik 1..2");
    EXPECT_THROW(km.GetKunstmestByNr(0), EFout);

    // A new Init replaces the batches of the previous one.
    si.Kunstmesten = ArrKunstmesten{};
    // Init must reset the farm totals together with the list. If it only added to them, the use of
    // the earlier rows would still show below.
    km.Init(si);
    EXPECT_TRUE(km.LstKunstmest().empty());
    EXPECT_EQ(km.Verbruik(), RecKmTotaal{});
}

TEST_F(Kunstmest, KalkEnDolomietUitDeCarbonaten) {
    struct Geval {
        const char *caco3, *mgco3;
        float lime, dolo;
    };
    // Magnesium carbonate counts as dolomite at 184/84 of its percentage, capped at 100; lime is
    // what remains of both carbonates, not below 0. For 20 and 10: dolomite 10 x 2.190476 =
    // 21.90476 and lime 30 - 21.90476 = 8.09524. For 5 and 60 the dolomite would be 131, so it
    // becomes 100 and no lime is left.
    for (const Geval& g : {Geval{"0", "0", 0, 0}, Geval{"", "50", 0, 100}, Geval{"20", "10", 8.09524f, 21.90476f},
                           Geval{"30", "", 30, 0}, Geval{"5", "60", 0, 100}}) {
        RecKunstmestPartij rij = Product("KM_NB", "", "", "");
        rij.CaCO3 = g.caco3;
        rij.MgCO3 = g.mgco3;
        const TKunstmest& k = Partij(rij);
        EXPECT_NEAR(k.PcLime(), g.lime, 1e-5) << g.caco3 << "/" << g.mgco3;
        EXPECT_NEAR(k.PcDolo(), g.dolo, 1e-5) << g.caco3 << "/" << g.mgco3;
    }
}

TEST_F(Kunstmest, RestantGaatNaarHetEersteGrondgebruikDatErIs) {
    Rij(1, "KAS", "1000").VrdEind = "100";  // use 900
    si.KmToedGraspr[1] = 999;              // typed, replaced when there is grassland
    si.KmToedNatuur[1] = 40;
    si.KmToedMais[1] = 100;
    si.KmToedAkker[2][1] = 50;
    si.KmToedMaisVang[1] = 20;
    si.KmToedGrasVolg[1] = 30;
    struct Geval {
        const char* naam;
        float graspr, natuur, mais;
        float toedGraspr, toedNatuur, toedMais;
    };
    // The first of grassland, nature and maize with an area takes what the others leave of the 900
    // kg. Grassland: 900 - (40 + 100 + 50 + 20 + 30) = 660. Nature: 900 - (100 + 50 + 20 + 30) =
    // 700, so the 999 typed for absent grassland is not subtracted. Maize: 900 - (50 + 20 + 30) =
    // 800. Without any of the three areas the typed amounts stand.
    for (const Geval& g : {Geval{"grasland", 1, 1, 1, 660, 40, 100}, Geval{"natuur", 0, 1, 1, 999, 700, 100},
                           Geval{"mais", 0, 0, 1, 999, 40, 800}, Geval{"geen", 0, 0, 0, 999, 40, 100}}) {
        si.OppGrasprR = g.graspr;
        si.OppNatuurN = g.natuur;
        si.OppMaisA = g.mais;
        km.Init(si);
        const TKunstmest& k = km.GetKunstmestByNr(1);
        EXPECT_FLOAT_EQ(k.ToedGrasPr(), g.toedGraspr) << g.naam;
        EXPECT_FLOAT_EQ(k.ToedNatuur(), g.toedNatuur) << g.naam;
        EXPECT_FLOAT_EQ(k.ToedMais(), g.toedMais) << g.naam;
        // Position 0 holds the sum over the arable crops: only crop 2 was typed.
        EXPECT_FLOAT_EQ(k.ToedAkker()[0], 50) << g.naam;
    }
    // More applied than used: the remainder is never negative.
    si.Kunstmesten[1].Aanvoer = "150";
    // The end stock of 100 still applies, so the use is 150 - 100 = 50 against 240 applied
    // elsewhere; the remainder of -190 becomes 0.
    si.OppGrasprR = 1;
    km.Init(si);
    EXPECT_FLOAT_EQ(km.GetKunstmestByNr(1).ToedGrasPr(), 0);
}

TEST_F(Kunstmest, BedrijfstotalenEnVloeibaarAandeel) {
    RecKunstmestPartij& a = Rij(1, "korrel", "1000");
    a.Namm = "10";
    a.Nnit = "10";
    a.Fosf = "5";
    RecKunstmestPartij& b = Rij(2, "vloeibaar", "500");
    // The liquid share is taken per nitrogen form from the batches with this flag. Here they hold
    // all of the urea, 8 of the 108 kg ammonium and none of the nitrate.
    b.VormVlb = true;
    b.VrdEind = "100";
    b.Nure = "30";
    b.Namm = "2";
    km.Init(si);

    EXPECT_FLOAT_EQ(km.Aanvoer().kgProd, 1500);
    EXPECT_FLOAT_EQ(km.VrdEind().kgProd, 100);
    // Use is supply less end stock, 1000 + (500 - 100), and contents are counted over the use.
    // Nitrogen adds the three forms: 20% of 1000 is 200 and 32% of 400 is 128.
    const RecKmTotaal& v = km.Verbruik();
    EXPECT_FLOAT_EQ(v.kgProd, 1400);
    EXPECT_FLOAT_EQ(v.kgStik, 200 + 128);
    EXPECT_FLOAT_EQ(v.kgNamm, 108);
    EXPECT_FLOAT_EQ(v.kgNure, 120);
    EXPECT_FLOAT_EQ(v.kgFosf, 50);
    EXPECT_FLOAT_EQ(km.NurePcVlb(), 100);
    EXPECT_NEAR(km.NammPcVlb(), 8.0 / 108 * 100, 1e-4);
    EXPECT_FLOAT_EQ(km.NnitPcVlb(), 0);
}

TEST_F(Kunstmest, ToedieningPerGrondcategorie) {
    // Powers of two per leaf category make every sum tell which parts it took.
    RecKunstmestPartij& rij = Rij(1, "KAS", "5000");
    rij.Namm = "10";
    rij.Nnit = "10";
    si.KmToedNatuur[1] = 1;
    si.KmToedGraspr[1] = 2;
    si.KmToedMais[1] = 4;
    si.KmToedAkker[3][1] = 8;
    si.KmToedAkker[5][1] = 16;
    si.KmToedMaisVang[1] = 32;
    si.KmToedAkkerVang[1] = 64;
    si.KmToedGrasVolg[1] = 128;
    si.KmToedMaisVolg[1] = 256;
    si.KmToedAkkerVolg[1] = 512;
    km.Init(si);  // no area: nothing is reassigned

    struct Geval {
        TgrondCat grond;
        int gewas;
        float hoev;
    };
    // Crop 0 means all crops together, so grond_a gives 8 + 16 = 24. The composites add up their
    // parts: grond_m_vt is 32 + 256 = 288, grond_tm adds the 4 of maize itself to reach 292, and
    // grond_ta is 24 + 64 + 512 = 600. A part missed or taken twice changes the sum.
    for (const Geval& g : {Geval{grond_gn, 0, 1}, Geval{grond_a, 0, 24}, Geval{grond_a, 3, 8}, Geval{grond_a, 4, 0},
                           Geval{grond_g_vt, 0, 128}, Geval{grond_m_vt, 0, 288}, Geval{grond_a_vt, 0, 576},
                           Geval{grond_tg, 0, 131}, Geval{grond_tm, 0, 292}, Geval{grond_ta, 0, 600},
                           Geval{grond_t, 0, 1023}})
        EXPECT_FLOAT_EQ(km.Toediening(g.grond, g.gewas, km_hoev), g.hoev) << NaamVan(g.grond) << " " << g.gewas;
    // All 1023 kg at 10% + 10% nitrogen.
    EXPECT_NEAR(km.Toediening(grond_t, 0, km_stik), 204.6, 1e-4);
    EXPECT_FLOAT_EQ(km.Toediening(grond_ta, 0, km_fosf), 0);

    // A crop number only belongs to arable land; through a composite it reaches the catch-
    // and follow-crop parts.
    EXPECT_EQ(Fout([&] { km.Toediening(grond_gn, 3, km_hoev); }), "Km.Toediening: onbekende grondcategorie: grond_gn");
    // The message names the part that refuses the crop number, not the composite asked for,
    // because the composite passes the question on to its parts.
    EXPECT_EQ(Fout([&] { km.Toediening(grond_ta, 3, km_hoev); }),
              "Km.Toediening: onbekende grondcategorie: grond_a_vo");
    // Arable land has an upper limit on its crop number too; 16 is already beyond it.
    EXPECT_EQ(Fout([&] { km.Toediening(grond_a, 16, km_hoev); }), "Km.Toediening: onbekende grondcategorie: grond_a");
    EXPECT_EQ(Fout([&] { km.Toediening(grond_a, 1, static_cast<TkmSoort>(9)); }),
              "TRekenInvoer_Km.Toediening: onbekende kunstmestsoort: 9");
    EXPECT_EQ(Fout([&] { km.Toediening(static_cast<TgrondCat>(16), 0, km_hoev); }),
              "Km.Toediening: onbekende grondcategorie: 16");
    EXPECT_EQ(Fout([&] { km.Aanvoer_CO2(GeleverdeNormen(), grond_ta, 3, co2_tot); }),
              "Km.Aanvoer_CO2: onbekende grondcategorie: grond_a_vo");
    EXPECT_NO_THROW(km.Aanvoer_CO2(GeleverdeNormen(), grond_a, 3, co2_tot));

    // Without batches nothing is visited, so a wrong crop number goes unnoticed.
    TRekenInvoer_Km leeg;
    EXPECT_FLOAT_EQ(leeg.Toediening(grond_ta, 3, km_hoev), 0);
}

TEST_F(Kunstmest, AmmoniakFactorNaarStikstofvorm) {
    const TNormen& n = GeleverdeNormen();
    // EF_NH3 is given only the norms, so the shares of the application methods must be in si
    // before Init builds the batch. Granular urea has two methods, liquid urea three.
    si.PcMethodeUreKor = arr2{{60, 40}};
    si.PcMethodeUreVlb = arr3{{50, 30, 20}};
    struct Geval {
        const char* naam;
        RecKunstmestPartij rij;
        bool vloeibaar;
        float ef;
    };
    // Each nitrogen form has its own factor, and ammonium with nitrate a combined one: 2.3, where
    // weighing 5 and 0.5 equally would give 2.75. Urea is weighed by method share: 0.6 x 14.3 +
    // 0.4 x 5.9 = 10.94 granular, 5 + 1.2 + 0.4 = 6.6 liquid. Without nitrogen the factor is 0
    // rather than a division by zero.
    const Geval gevallen[] = {
        // 0.1 % nitrate is not above 0.1: the ammonium factor, not the combined one.
        {"ammonium", Product("KM_NB", "20", "0.1", ""), false, (20 * 5 + 0.1f * 0.5f) / 20.1f},
        {"combi", Product("KM_NB", "13.5", "13.5", ""), false, 2.3f},
        {"ureum korrel", Product("KM_NB", "", "", "46"), false, 0.6f * 14.3f + 0.4f * 5.9f},
        {"ureum vloeibaar", Product("KM_NB", "", "", "30"), true, 0.5f * 10 + 0.3f * 4 + 0.2f * 2},
        {"geen N", Product("KM_NB", "", "", "", "20"), false, 0},
    };
    // Taken by copy, since the table is const and the liquid flag still has to be set on the row.
    for (Geval g : gevallen) {
        g.rij.VormVlb = g.vloeibaar;
        const TKunstmest& k = Partij(g.rij);
        EXPECT_NEAR(k.EF_NH3(n), g.ef, 1e-5) << g.naam;
    }

    // kg NH3-N: amount x N content x factor.
    si.KmToedGraspr[1] = 500;
    km.Init(si);
    EXPECT_FLOAT_EQ(km.Emissie_NH3(n, grond_gp), 0);  // the product without N
    si.Kunstmesten[1] = Product("KM_NB", "20", "0.1", "");
    km.Init(si);
    // 500 kg at 20.1% is 100.5 kg N; at 4.978% of it this gives about 5.0 kg. Only grassland has
    // an application, so the farm total must be the same.
    EXPECT_NEAR(km.Emissie_NH3(n, grond_gp), 500 * 0.201 * ((20 * 5 + 0.1 * 0.5) / 20.1) / 100, 1e-4);
    EXPECT_NEAR(km.Emissie_NH3(n, grond_t), km.Emissie_NH3(n, grond_gp), 1e-6);
}

TEST_F(Kunstmest, CO2VanProductieUreumEnKalk) {
    const TNormen& n = GeleverdeNormen();
    // A TCo2Vector is indexed by storage position, not by the category value itself, so each
    // category is translated first.
    const int fos = Co2Opslagpositie(co2_fos), tot = Co2Opslagpositie(co2_tot), bio = Co2Opslagpositie(co2_bio);
    struct Geval {
        const char* naam;
        RecKunstmestPartij rij;
        float productie;
    };
    // A code with its own norm uses that figure; an empty code gives 0. Otherwise the combination
    // of contents picks the factor: ammonium with nitrate takes 27% N x 3600 = 972, ammonium with
    // urea 25% x 2600 = 650, and with phosphate each nutrient counts apart, 300 + 60 = 360.
    const Geval gevallen[] = {
        {"bekende code", Product("KM_KAS27", "13.5", "13.5", ""), 970},
        {"lege code", Product("", "13.5", "13.5", ""), 0},
        {"AN", Product("KM_NB", "13.5", "13.5", ""), 0.27f * 3600},
        {"PK", Product("KM_OVERIG", "10", "", "", "5"), 0.10f * 3000 + 0.05f * 1200},
        {"UREAN", Product("KM_NB", "5", "", "20"), 0.25f * 2600},
        {"losse vormen", Product("KM_NB", "10", "", ""), 0.10f * 3000},
    };
    for (const Geval& g : gevallen) {
        // Production is wholly fossil here, so the fossil figure and the total must agree and the
        // biogenic one stays 0.
        const TCo2Vector v = Partij(g.rij).EF_CO2_Productie(n);
        EXPECT_NEAR(v[fos], g.productie, 1e-3) << g.naam;
        EXPECT_NEAR(v[tot], g.productie, 1e-3) << g.naam;
        EXPECT_FLOAT_EQ(v[bio], 0) << g.naam;
    }

    // Urea: of unknown make from the application coefficient (urea per N, CO2 per C), of a
    // known product its own figure; nothing at 0.1 % urea or less.
    EXPECT_NEAR(Partij(Product("KM_NB", "", "", "46")).EF_CO2_ToedUreum(n)[fos], 0.46 * 200 * 15 / 7 * 11 / 3, 1e-3);
    // The product's own 733 wins over the calculation above, which would give 722.86 for the same
    // 46% urea nitrogen.
    EXPECT_FLOAT_EQ(Partij(Product("KM_UREUM46", "", "", "46")).EF_CO2_ToedUreum(n)[tot], 733);
    EXPECT_FLOAT_EQ(Partij(Product("KM_NB", "10", "", "0.1")).EF_CO2_ToedUreum(n)[tot], 0);

    RecKunstmestPartij kalk = Product("KM_NB", "", "", "");
    kalk.CaCO3 = "20";
    kalk.MgCO3 = "10";
    // Uses the split into lime and dolomite, not the typed carbonates: 8.09524% x 120 and
    // 21.90476% x 130 give 38.19 kg of carbon, or 140.0 kg CO2 per 1000 kg.
    EXPECT_NEAR(Partij(kalk).EF_CO2_ToedKalk(n)[fos], (0.0809524 * 120 + 0.2190476 * 130) * 11 / 3, 1e-3);

    // Per category: kg applied x factor / 1000.
    si.Kunstmesten[1] = Product("KM_UREUM46", "", "", "46");
    si.KmToedMais[1] = 200;
    km.Init(si);
    EXPECT_NEAR(km.Aanvoer_CO2(n, grond_m, 0, co2_fos), 200 * 880 / 1000.0, 1e-4);
    EXPECT_NEAR(km.ToedUreum_CO2(n, grond_tm, 0, co2_tot), 200 * 733 / 1000.0, 1e-4);
    EXPECT_FLOAT_EQ(km.ToedUreum_CO2(n, grond_m, 0, co2_bio), 0);
    EXPECT_FLOAT_EQ(km.ToedKalk_CO2(n, grond_m, 0, co2_tot), 0);
    EXPECT_EQ(Fout([&] { km.ToedUreum_CO2(n, grond_m, 0, static_cast<Tco2cat>(7)); }),
              "Km.EmbUreum_CO2: Onbekende co2-cat: 7");
    EXPECT_EQ(Fout([&] { km.ToedKalk_CO2(n, grond_m, 0, static_cast<Tco2cat>(5)); }),
              "Km.EmbKalk_CO2: Onbekende co2-cat: 5");
}

// Production factors worked out beforehand give the very same figures as working them out at
// each question; a batch whose norms are not all found is not given them.
TEST_F(Kunstmest, CO2VanProductieMetFactorenVooraf) {
    const TNormen& n = GeleverdeNormen();
    // An empty code counts as known, since its figure is simply 0, but a code of spaces is not
    // treated as empty.
    const struct {
        const char* code;
        bool bekend;
    } gevallen[] = {{"KM_KAS27", true}, {"", true}, {"KM_NB", true}, {"KM_OVERIG", true}, {"KM_ONBEKEND", false},
                    {"   ", false}};
    for (const auto& g : gevallen)
        EXPECT_EQ(Partij(Product(g.code, "13.5", "13.5", "")).ProductieNormenBekend(n), g.bekend) << g.code;

    si.Kunstmesten[1] = Product("KM_KAS27", "13.5", "13.5", "");
    si.Kunstmesten[2] = Product("KM_NB", "5", "", "20");
    si.Kunstmesten[3] = Product("KM_OVERIG", "10", "", "", "5");
    // Amounts such as 30.7 have no exact float value, so another order or precision of adding
    // could show up in the exact comparisons below.
    for (int r = 1; r <= 3; ++r) {
        si.KmToedGraspr[r] = 100.0f * static_cast<float>(r);
        si.KmToedMais[r] = 30.7f;
        si.KmToedAkker[4][r] = 12.3f * static_cast<float>(r);
        si.KmToedGrasVolg[r] = 7.1f;
    }
    km.Init(si);
    std::vector<std::optional<TCo2Vector>> vooraf, deels;
    // One entry per batch, in the order of LstKunstmest, because the factors are matched to the
    // batches by position.
    for (const TKunstmest& k : km.LstKunstmest()) vooraf.emplace_back(k.EF_CO2_Productie(n));
    deels = vooraf;
    // Leaves the second batch without factors; its place must remain, or the third batch would get
    // the wrong ones.
    deels[1].reset();
    for (TgrondCat grond : {grond_gp, grond_m, grond_g_vt, grond_tg, grond_ta, grond_t})
        for (Tco2cat cat : {co2_tot, co2_fos, co2_bio}) {
            // The reference, worked out from the norms for this question. A full list, a list with
            // a gap and an empty list must each equal it exactly: a factor that is absent is
            // worked out on the spot.
            const float zelf = km.Aanvoer_CO2(n, grond, 0, cat);
            EXPECT_EQ(km.Aanvoer_CO2(n, vooraf, grond, 0, cat), zelf) << NaamVan(grond);
            EXPECT_EQ(km.Aanvoer_CO2(n, deels, grond, 0, cat), zelf) << NaamVan(grond);
            EXPECT_EQ(km.Aanvoer_CO2(n, {}, grond, 0, cat), zelf) << NaamVan(grond);
        }
    EXPECT_EQ(km.Aanvoer_CO2(n, vooraf, grond_a, 4, co2_tot), km.Aanvoer_CO2(n, grond_a, 4, co2_tot));
    // Guards the comparisons above, which would also hold if everything were 0.
    EXPECT_GT(km.Aanvoer_CO2(n, vooraf, grond_t, 0, co2_tot), 0);
}
