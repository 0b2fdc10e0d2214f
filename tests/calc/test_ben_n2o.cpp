// Nitrous oxide and nitrogen oxides of the soil and of housing, storage and processing.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "calc/nitrogen/ben.h"
#include "calc/manure/mst.h"
#include "calc_examples.h"
#include "calc_fixture.h"
#include "model/error.h"
#include "test_support.h"

namespace tolvane {
namespace {

constexpr double kN2O = 44.0 / 28.0;

class Lachgas : public test::RekenTest {
protected:
    void Bedrijf() {
        in->VeerasCode = "G";
        in->nKoe = 100, in->nPink = 35, in->nKalf = 30;
        in->Melk_LevFabriek = {950000, 4.4f, 3.5f, 99, 22};
        in->PcDrijfMk = 100, in->PcDrijfPi = 60;
        in->OppGrasprH = 40, in->OppMaisH = 10;
        in->Teeltw_Graspr.OppContinu = 40, in->Teeltw_Mais.OppContinu = 10;
        in->PcBodemGraspr[3] = 100, in->PcBodemMais[4] = 100;
        in->Dagnummer = 365, in->WeidMk_B.Dgn = 150, in->WeidMk_B.Uur = 8;
        in->jnRekenKringloop = true;
        Voer();
    }
    TReken_BEN& ben() { return reken.BEN(); }
};

TEST_F(Lachgas, EmissiefactorNaarVeenEnBovengrondsUitrijden) {
    Bedrijf();
    in->OppAkkerH = 5;
    Bereken();
    struct Geval {
        char land;
        float veen, bovengronds;  // percent
        Tbemesten mest;
        double ef;
    };
    const Geval gevallen[] = {
        {'G', 0, 100, bem_om, 0.001},  // mineral grassland, all slurry spread on the surface
        {'G', 0, 0, bem_om, 0.003},    // mineral grassland, none
        {'G', 100, 100, bem_om, 0.005},
        {'G', 100, 0, bem_om, 0.01},
        {'G', 50, 50, bem_om, 0.25 * (0.005 + 0.001 + 0.01 + 0.003)},
        {'M', 0, 100, bem_om, 0.006},
        {'M', 0, 0, bem_om, 0.013},
        {'A', 100, 0, bem_om, 0.01},
        {'G', 0, 0, bem_km, 0.008},
        {'M', 0, 0, bem_km, 0.007},
        {'A', 100, 0, bem_km, 0.03},
        {'G', 0, 0, bem_wm, 0.025},
        {'G', 100, 0, bem_wm, 0.06},
        {'M', 0, 0, bem_wm, 0},  // grazing manure falls on grassland only
        {'B', 0, 0, bem_om, 0},
    };
    for (const Geval& g : gevallen) {
        in->PcBodemGraspr = {}, in->PcBodemMais = {}, in->PcBodemAkker = {};
        in->PcBodemGraspr[1] = in->PcBodemMais[1] = in->PcBodemAkker[1] = g.veen;
        in->PcBodemGraspr[3] = in->PcBodemMais[3] = in->PcBodemAkker[3] = 100 - g.veen;
        in->PcMethodeDmGras = {}, in->PcMethodeDmBouw = {};
        in->PcMethodeDmGras[4] = in->PcMethodeDmBouw[5] = g.bovengronds;
        in->PcMethodeDmGras[1] = in->PcMethodeDmBouw[1] = 100 - g.bovengronds;
        EXPECT_NEAR(ben().EmissiefactorN2O(g.land, g.mest), g.ef, 1e-7)
            << g.land << " veen " << g.veen << " boven " << g.bovengronds << " " << NaamVan(g.mest);
    }
}

TEST_F(Lachgas, BodemPerCategorieEnGrondgebruik) {
    Bedrijf();
    in->PcBodemGraspr = {}, in->PcBodemGraspr[1] = 50, in->PcBodemGraspr[3] = 50;
    in->OppZaaiGras = 4;
    Bereken();
    const double oppG = in->OppGras(), oppM = in->OppMais();
    ASSERT_EQ(oppG, 40);

    // Grazing manure on grassland at the grassland's factor; none on maize land.
    const double wm = ben().Aanvoer('G', 'C', aan_wmest);
    ASSERT_GT(wm, 0);
    EXPECT_NEAR(ben().N2O_Bodem_Gewas('G', n2obod_an), oppG * wm * ben().EmissiefactorN2O('G', bem_wm) * kN2O, 1e-3);
    EXPECT_EQ(ben().N2O_Bodem_Gewas('M', n2obod_an), 0);

    // Peat: 4.7 of the 234 kg N mineralised per ha becomes N2O-N, 2 % becomes NOx.
    ASSERT_EQ(in->OppGrasVeen(), 20);
    EXPECT_NEAR(ben().N2O_Bodem(n2obod_pt), in->NVeenMin_ha() * 4.7 / 234 * 20 * kN2O, 1e-3);
    EXPECT_NEAR(ben().NOX_Bodem(noxbod_veen), 0.02 * in->NVeenMin_ha() * 20, 1e-3);

    // Ploughed grassland: 190 kg N per ha ploughed, 11/380 of it N2O-N.
    const double scheur = in->OppScheurenGG();
    ASSERT_GT(scheur, 0);
    EXPECT_NEAR(ben().GrasScheurenCon_pHa(), scheur * 190 / 40, 1e-4);
    EXPECT_NEAR(ben().N2O_Bodem_Gewas('G', n2obod_pl), scheur * 190 * 11 / 380 * kN2O, 1e-4);

    // Volatilisation is the farm's figure spread over the land uses by area.
    const double vol = ben().N2O_Bodem(n2obod_vol);
    ASSERT_GT(vol, 0);
    EXPECT_NEAR(ben().N2O_Bodem_Gewas('G', n2obod_vol), vol * oppG / (oppG + oppM), 1e-4 * vol);
    EXPECT_NEAR(ben().N2O_Bodem_Gewas('M', n2obod_vol), vol * oppM / (oppG + oppM), 1e-4 * vol);

    // No nitrification inhibitor: no reduction.
    EXPECT_EQ(ben().N2O_Bodem(n2obod_red), 0);
    // Any other land letter gives 0, also for the composite categories.
    for (char l : {'B', 'X'}) {
        EXPECT_EQ(ben().N2O_Bodem_Gewas(l, n2obod_tot), 0) << l;
        EXPECT_EQ(ben().NOX_Bodem_Gewas(l, noxbod_tot), 0) << l;
    }
}

// The composite categories are the sums of their parts, and the farm the sum of its land uses,
// on every example farm; NOx and N2 of housing are never negative.
TEST(LachgasVoorbeelden, SommenSluitenEnNietNegatief) {
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        const TReken_BEN& ben = vb.Reken->BEN();
        const auto bod = [&](char l, Tn2obod c) { return double{ben.N2O_Bodem_Gewas(l, c)}; };
        for (char l : {'T', 'G', 'M', 'A'}) {
            const double tot = bod(l, n2obod_tot);
            EXPECT_TRUE(std::isfinite(tot) && tot >= 0) << l << ": " << tot;
            const double tol = 1e-4 * (std::abs(tot) + 1);
            EXPECT_NEAR(tot, bod(l, n2obod_dir) + bod(l, n2obod_ind), tol) << l;
            EXPECT_NEAR(bod(l, n2obod_ind), bod(l, n2obod_vol) + bod(l, n2obod_lea), tol) << l;
            double dir = 0;
            for (Tn2obod c : {n2obod_cf, n2obod_of, n2obod_red, n2obod_an, n2obod_cr, n2obod_pl, n2obod_pt})
                dir += bod(l, c);
            EXPECT_NEAR(bod(l, n2obod_dir), dir, tol) << l;
            EXPECT_LE(bod(l, n2obod_red), 0) << l;
            EXPECT_NEAR(ben.NOX_Bodem_Gewas(l, noxbod_tot),
                        double{ben.NOX_Bodem_Gewas(l, noxbod_mest)} + ben.NOX_Bodem_Gewas(l, noxbod_gewas) +
                            ben.NOX_Bodem_Gewas(l, noxbod_veen),
                        1e-4 * (ben.NOX_Bodem_Gewas(l, noxbod_tot) + 1));
        }
        for (int c = n2obod_tot; c <= n2obod_pt; ++c) {
            const Tn2obod cat = static_cast<Tn2obod>(c);
            const double t = bod('T', cat);
            EXPECT_NEAR(t, bod('G', cat) + bod('M', cat) + bod('A', cat), 1e-4 * (std::abs(t) + 1)) << NaamVan(cat);
        }

        const double stal = ben.N2O_Stal(n2omop_tot);
        EXPECT_TRUE(std::isfinite(stal) && stal > 0) << stal;
        EXPECT_NEAR(stal, double{ben.N2O_Stal(n2omop_ind)} + ben.N2O_Stal(n2omop_dir), 1e-4 * stal);
        double nox = 0;
        for (Tnoxmop c :
             {noxmop_melkvee, noxmop_ovgraas, noxmop_intensief, noxmop_mestbew_graas, noxmop_mestbew_stal}) {
            EXPECT_GE(ben.NOXN2_Stal(c), 0) << NaamVan(c);
            nox += ben.NOXN2_Stal(c);
        }
        EXPECT_NEAR(ben.NOXN2_Stal(noxmop_totaal), nox, 1e-4 * (nox + 1));
    }
}

TEST_F(Lachgas, StalZonderOverigeGraasdierenEnNooitNegatief) {
    Bedrijf();
    // Intensive livestock without a housing code: its N2O counts from the excretion, while the
    // ammonia module gives its housing no other nitrogen gases.
    in->Intensief.Categorie[1] = {1000, 100, ""};
    in->Intensief.StalBalans = {100, 5000, 2000};
    Bereken();
    EXPECT_GT(ben().N2O_Stal(n2omop_melkvee), 0);
    EXPECT_GT(ben().NOXN2_Stal(noxmop_melkvee), 0);
    EXPECT_EQ(ben().N2O_Stal(n2omop_ovgraas), 0);
    EXPECT_EQ(ben().NOXN2_Stal(noxmop_ovgraas), 0);
    ASSERT_GT(ben().N2O_Stal(n2omop_intensief), 0);
    EXPECT_EQ(ben().NOXN2_Stal(noxmop_intensief), 0);
    EXPECT_EQ(ben().NOXN2_Stal(noxmop_totaal), ben().NOXN2_Stal(noxmop_melkvee));
    // Without a stable balance the intensive livestock gives no N2O.
    in->Intensief.StalBalans = {};
    EXPECT_EQ(ben().N2O_Stal(n2omop_intensief), 0);

    const struct {
        std::function<float()> roep;
        const char* fout;
    } fouten[] = {
        {[&] { return ben().N2O_Bodem_Gewas('G', static_cast<Tn2obod>(12)); },
         "Reken_BEN - N2O_Bod: Onbekende n2oem-cat: 12"},
        {[&] { return ben().N2O_Bodem_Gewas('X', static_cast<Tn2obod>(40)); },
         "Reken_BEN - N2O_Bod: Onbekende n2oem-cat: 40"},
        {[&] { return ben().NOX_Bodem(static_cast<Tnoxbod>(4)); }, "Reken_BEN - NOX_Bod: Onbekende noxem-cat: 4"},
        {[&] { return ben().N2O_Stal(static_cast<Tn2omop>(11)); }, "Reken_BEN - N2O_Stal: Onbekende n2oem-cat: 11"},
        {[&] { return ben().NOXN2_Stal(static_cast<Tnoxmop>(6)); }, "Reken_BEN - NOXN2_Stal: Onbekende noxem-cat: 6"},
    };
    for (const auto& f : fouten) EXPECT_EQ(test::Fout([&] { f.roep(); }), f.fout);
}

}  // namespace
}  // namespace tolvane
