// The wide farm: a dairy farm that takes the paths the three examples leave at zero. Its
// cycles close, and a few of its figures are worked out here from the farm's input and the norm
// rows, the way an adviser would by hand, so a wrong sum or weight on those paths fails here.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/excretion/zuz.h"
#include "calc/greenhouse/bec.h"
#include "calc/phosphate/bep.h"
#include "calc_examples.h"
#include "norms/ghg_norms.h"
#include "norms/norm_records.h"
#include "norms/parameters.h"

namespace tolvane {
namespace {

const test::TBerekendVoorbeeld& Breed() {
    const test::TBerekendVoorbeeld& b = test::BreedBedrijf();
    EXPECT_EQ(b.Fout, "");
    return b;
}

void ExpectRel(double gekregen, double verwacht, double rel = 1e-4) {
    EXPECT_NEAR(gekregen, verwacht, std::fabs(verwacht) * rel + 1e-6);
}

// Read, checked and calculated as a full cycle: the closure checks ran and passed.
TEST(BreedBedrijf, KringlopenSluiten) {
    const test::TBerekendVoorbeeld& b = Breed();
    ASSERT_TRUE(b.Uit);
    EXPECT_FALSE(b.In->jnRekenIntern);
    for (int e : {1, 2}) {
        EXPECT_EQ(b.Uit->KringBedCheck[e], "0.00") << e;
        EXPECT_EQ(b.Uit->KringBodCheck[e], "0.00") << e;
    }
}

// Gross excretion of the other grazers: animals times the norm of their category, summed over
// all seventeen (the buffalo young stock of category 17 included).
TEST(BreedBedrijf, BrutoExcretieOverigeGraasdierenOverAlleCategorieen) {
    const test::TBerekendVoorbeeld& b = Breed();
    ASSERT_TRUE(b.Reken);
    const TReken_ZUZ& zuz = b.Reken->ZUZ();
    double n = 0, p2o5 = 0;
    for (int g = 1; g <= 17; ++g) {
        const double dieren = b.In->OvGraas[g].nDieren;
        ASSERT_GT(dieren, 0) << "category " << g << " is part of the wide farm";
        const RecNormenOvgVoed& norm = b.Normen->Normen_OvGraas()[g].Gb;
        ExpectRel(zuz.ExcretieBruto_OvGraasNorm(g, min_N), dieren * norm.Excr1_Bruto);
        n += dieren * norm.Excr1_Bruto;
        p2o5 += dieren * norm.Excr2_Bruto;
    }
    ExpectRel(zuz.ExcretieBruto_OvGraas(min_N), n);
    ExpectRel(zuz.ExcretieBruto_OvGraas(min_P2O5), p2o5);
    // By hand from the fixture's animal numbers and the sample norm rows: 2 x 109.9 + 6 x 138.7
    // + ... + 4 x 154.7 + 3 x 62.1 kg N; without category 17 it would be 3507.8.
    EXPECT_NEAR(zuz.ExcretieBruto_OvGraas(min_N), 3694.1, 0.5);
}

// Grass grown after maize and after arable crops, taken gross: the net harvest raised by the
// grazing loss for the share of grass grazed and by the silage field loss for the share cut.
TEST(BreedBedrijf, VolggrasBrutoWeegtVerliezenNaarBeweidenEnMaaien) {
    const test::TBerekendVoorbeeld& b = Breed();
    ASSERT_TRUE(b.Reken);
    const TReken_BEP& bep = b.Reken->BEP();
    const double pcWeid = b.Reken->PcBeweidVerlies();
    ASSERT_NE(pcWeid, VeldverliesPc_Gk);  // the weights only show with two different losses
    for (const char* soort : {"N", "P"}) {
        SCOPED_TRACE(soort);
        const int k = std::string(soort) == "N" ? 1 : 2;
        const double vgn = bep.Velden().TeeltGewas_Vg_Netto[k], gkn = bep.Velden().TeeltGewas_Gk_Netto[k];
        ASSERT_GT(vgn, 0);
        ASSERT_GT(gkn, 0);
        ASSERT_GT(std::fabs(vgn - gkn), 0.1 * (vgn + gkn));
        const double f = vgn / (vgn + gkn) / (1 - pcWeid / 100) + gkn / (vgn + gkn) / (1 - VeldverliesPc_Gk / 100);
        for (bool opMais : {true, false}) {
            SCOPED_TRACE(opMais ? "on maize land" : "on arable land");
            const double netto = opMais ? bep.VolgMais_OogstGras(soort, "NETTO") : bep.VolgAkker_OogstGras(soort, "NETTO");
            const double bruto = opMais ? bep.VolgMais_OogstGras(soort, "BRUTO") : bep.VolgAkker_OogstGras(soort, "BRUTO");
            ASSERT_GT(netto, 0);
            ExpectRel(bruto, netto * f);
        }
    }
}

// Feed additives: the new standard concentrate (168 t, none sold) carries 5 g nitrate and 0.3 g
// 3-NOP per kg; the opening and closing stocks carry none.
TEST(BreedBedrijf, VoeradditievenUitDeKrachtvoerpartij) {
    const test::TBerekendVoorbeeld& b = Breed();
    ASSERT_TRUE(b.In);
    EXPECT_NEAR(b.In->VerbruikSilvNO3_Kg, 168000 * 5 / 1000.0, 1e-3);
    EXPECT_NEAR(b.In->VerbruikBov3NOP_Kg, 168000 * 0.3 / 1000.0, 1e-3);
    // They lower the rumen methane of the herd.
    EXPECT_LT(b.Reken->BEC().CO2_Pens_Alloc(co2pens_red, co2_tot, false), 0);
}

// The energy rows of the greenhouse-gas account per column. A quarter of the farm's own diesel
// is renewable: it burns biogenic and its production has a land-use part; the rest, and the
// contract work, is fossil. Electricity is bought grey and green, and the farm makes its own
// from sun and wind. The factors are the norm rows (g CO2-eq per MJ).
TEST(BreedBedrijf, BroeikasgassenVanEnergiePerSoort) {
    const test::TBerekendVoorbeeld& b = Breed();
    ASSERT_TRUE(b.Reken);
    const TReken_BEC& bec = b.Reken->BEC();
    const TRekenInvoer& in = *b.In;
    const TNormen_GHG& ghg = b.Normen->Normen_GHG();
    ASSERT_EQ(in.EneGroen_PcDies, 25);

    // Diesel: the renewable share of the farm's own litres, not of the contract work.
    const RecEneVerbruikRegis& reg = in.EneVerbruikRegis;
    const double loon = reg.Lw_in_Ltr ? reg.LwLtr.Bedrijf : reg.LwEur.Bedrijf * ghg.Lw_EurToLtr;
    const double D = bec.DiesVerbruik(false), h = 0.25 * reg.Dies.Bedrijf / (loon + reg.Dies.Bedrijf);
    ASSERT_GT(h, 0);
    const double mjReg = (1 - h) * D * ghg.Kg_pLtrDiesReg * ghg.DiesReg_MJpKg;
    const double mjHvo = h * D * ghg.Kg_pLtrDiesHvo * ghg.DiesHvo_MJpKg;
    const double E = bec.ElekInkoop(false) * ghg.Elek_MJpKwh, g = in.EneGroen_PcElek / 100;
    const double P = bec.ElekEigenProductie(false) * ghg.Elek_MJpKwh;
    ASSERT_GT(E, 0);
    ASSERT_GT(P, 0);
    ASSERT_FALSE(in.jnEneAanw_Gas || in.jnEneAanw_Prop || in.jnEneAanw_Olie || in.jnMestVergisting);
    // Diesel by road to the farm: tonnes times kilometres at the EURO5 truck's 95 g per ton-km.
    const double kgDiesel = D * ((1 - h) * ghg.Kg_pLtrDiesReg + h * ghg.Kg_pLtrDiesHvo);
    const double vervoer = kgDiesel * ghg.Afstand_Dies / 1000 * 95 / 1000;
    const double diesBrand[] = {mjHvo * 70.8 / 1000, mjReg * 74.1 / 1000, 0};         // bio, fos, luc
    const double diesMaak[] = {0, (mjReg * 15 + mjHvo * 12) / 1000 + vervoer, mjHvo * 5 / 1000};
    const double elek[] = {0, E * ((1 - g) * 110 + g * 8) / 1000, 0};
    const double eigen[] = {0, P * (0.7 * 12 + 0.3 * 3) / 1000, 0};  // sun and wind
    const Tco2cat soorten[] = {co2_bio, co2_fos, co2_luc};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(NaamVan(soorten[i]));
        ExpectRel(bec.CO2_Ene_Alloc(co2ene_diesc, soorten[i], false), diesBrand[i]);
        ExpectRel(bec.CO2_Ene_Alloc(co2ene_diesa, soorten[i], false), diesMaak[i]);
        ExpectRel(bec.CO2_Ene_Alloc(co2ene_elek, soorten[i], false), elek[i]);
        ExpectRel(bec.CO2_Ene_Alloc(co2ene_prod, soorten[i], false), eigen[i]);
        // The energy row of the account: nothing else on this farm uses energy.
        ExpectRel(bec.CO2_Ene_Alloc(co2ene_totaal, soorten[i], false), diesBrand[i] + diesMaak[i] + elek[i] + eigen[i]);
    }
    EXPECT_EQ(bec.CO2_Ene_Alloc(co2ene_totaal, co2_vox, false), 0);
}

}  // namespace
}  // namespace tolvane
