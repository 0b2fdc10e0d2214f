// Every reader fills its records from the shipped normen.db, in the order the norm store uses.

#include <gtest/gtest.h>

#include <memory>

#include "model/numbers.h"
#include "norms/norms_readers.h"
#include "norms/side_branch_codes.h"

using namespace tolvane;

namespace {

// One filled copy of each norm record, held together so that the tests can share a single fill.
// Everything starts at its default value, which lets the tests compare a slot that got no row with
// a freshly made record.
struct Gevuld {
    ars_groep codes, namen;
    std::vector<std::string> velden;
    arl_groep waarden;
    std::vector<TStalCodEx> stalCodEx;
    ArrNormenMest mest;
    RecNormenExcretie excr2024, excr2025;
    ArrNormenStallen stallen;
    RecNormenGrasMais grasMais;
    RecNormenUitspoel uitspoel;
    RecNormen_NH3 nh3;
    ArrNormenOvGraas ovGraas;
    ArrNormenIntensief intensief;
    ArrNormenAkkerbouw akkerbouw;
    TNormen_GHG ghg;
    ArrMechEne mechEne;
    ArrScreening screening;
    TNormen_Voer voer;
    std::int64_t queries = 0;
};

// GoogleTest runs SetUpTestSuite once, before the first test of the suite, so the database is read
// a single time for all tests below. They share `n` and must leave it unchanged, or their result
// would depend on the order in which they run.
class GedeeldeNormen : public ::testing::Test {
protected:
    // The order matters for the feeds: VulNormenVoedersMinMax works on the same `voer` that
    // VulNormenVoeders has just filled, and the bounds end up in the feeds themselves. `grasMais`
    // is likewise handed to two fills.
    static void SetUpTestSuite() {
        // Set before anything is read, because the tests compare texts written with a decimal
        // point, such as "4.45" and "0.9".
        ZetDecimaalteken('.');
        n = std::make_unique<Gevuld>();
        TdmdNormen dm;  // normen.db beside the test program
        dm.VulNormenRefGroepen(n->codes, n->namen, n->velden, n->waarden);
        dm.VulNormenMelkvee(n->stalCodEx, n->mest, n->excr2024, n->excr2025, n->stallen, n->grasMais, n->uitspoel);
        dm.VulNormenNH3(n->nh3);
        dm.VulNormenOvGraas(n->ovGraas);
        dm.VulNormenIntensief(n->intensief);
        dm.VulNormenAkkerbouw(n->akkerbouw, n->grasMais);
        dm.VulNormenGHG(n->ghg, n->mechEne);
        dm.VulNormenScreening(n->screening);
        dm.VulNormenVoeders(n->voer);
        dm.VulNormenVoedersMinMax(n->voer);
        // Taken after the last fill and before `dm` goes out of scope, so the count covers all ten
        // fill calls.
        n->queries = dm.AantalQueries();
    }
    static void TearDownTestSuite() { n.reset(); }
    static std::unique_ptr<Gevuld> n;
};
// A static data member that is not inline needs this definition outside the class, otherwise the
// test program does not link.
std::unique_ptr<Gevuld> GedeeldeNormen::n;

}  // namespace

// `codes`, `namen` and `waarden` are indexed by group number from 1, while the columns count from
// 0. `velden` and each row of `waarden` run in parallel: position 24 is named in `velden[24]` and
// has its value for group 1 in `waarden[1][24]`.
TEST_F(GedeeldeNormen, ReferentiegroepenHoudenAlleKolommenOpPositie) {
    EXPECT_EQ(n->codes[1], "QMR2325BIO");
    EXPECT_EQ(n->namen[2], "Referentiegroep veen, < 10.000 kg melk per ha");
    ASSERT_EQ(n->velden.size(), 240u);
    EXPECT_EQ(n->velden[0], "groep_id");
    for (int g = 1; g <= 36; ++g) {
        EXPECT_FALSE(n->codes[g].empty()) << g;
        // ASSERT ends the test here, so the fixed positions read below are not taken from a row
        // that is too short.
        ASSERT_EQ(n->waarden[g].size(), n->velden.size()) << g;
        // Column 0 is the group's own id, so this proves that group g landed in slot g: slot 7
        // must hold "7".
        EXPECT_EQ(n->waarden[g][0], std::to_string(g));
    }
    EXPECT_EQ(n->waarden[1][24], "4.45");  // melk_vet
    EXPECT_EQ(n->velden[24], "melk_vet");
    EXPECT_EQ(n->waarden[1][12], "5 / 85 / 10 / 0 / 0 / 0");  // a text column stays as it is
    // Every statement of the fill ran once.
    EXPECT_EQ(n->queries, 1 + 8 + 1 + 5 + 2 + 2 + 3 + 1 + 2 + 2);
}

TEST_F(GedeeldeNormen, MelkveetabellenVullenExcretieStallenMestEnGras) {
    const auto& e = n->excr2024;
    EXPECT_FLOAT_EQ(e.Drijf_N[1][13], 73.2f);
    EXPECT_FLOAT_EQ(e.Drijf_N[22][15], 159.6f);
    EXPECT_FLOAT_EQ(e.Drijf_7mnd[22], 14.9f);
    EXPECT_EQ(e.MelkKlasse[22], 14875);
    EXPECT_FLOAT_EQ(e.JvDrijf_N[2], 70.0f);
    EXPECT_FLOAT_EQ(e.JvVast_N[3], 24.8f);
    EXPECT_FLOAT_EQ(e.JvMest_P2O5[3], 10.0f);
    EXPECT_FLOAT_EQ(n->excr2025.Drijf_N[1][13], 72.2f);
    // Each of the 22 rows is looked at, so one row left at zero fails and is named by its number.
    for (int m = 1; m <= 22; ++m) EXPECT_GT(e.Vast_N[m][41], 0) << m;

    EXPECT_EQ(n->stalCodEx.size(), 18u);
    EXPECT_EQ(n->stalCodEx.front().Diergroep, "LEGHENNEN");  // sorted by animal group
    // The two codes are spelled differently on purpose of lookup: `Stal_Code` has an underscore
    // where `Stal_OwCode` has a point. Slot 0 holds a real row in this array, unlike the arrays
    // that start at 1.
    EXPECT_EQ(n->stallen[41].Stal_Code, "HA1_100");
    EXPECT_EQ(n->stallen[0].Stal_OwCode, "HA1.100");
    EXPECT_TRUE(n->stallen[20] == RecStalMelkvee{});  // no row for slot 20

    EXPECT_EQ(n->mest.Om[0].Om_Cod, "WMGRAAS");
    EXPECT_FLOAT_EQ(n->mest.Om[1].ghN, 4.4f);
    EXPECT_EQ(n->mest.Km[3].Naam, "Ammoniumnitraat 33,5% N");
    EXPECT_TRUE(n->mest.Km[18].BioBased);
    EXPECT_EQ(n->mest.Km[6].Vorm, 2);
    EXPECT_FALSE(n->mest.Km[19].Relevant);  // a row that is not relevant is skipped
    EXPECT_TRUE(n->mest.Km[19].Km_Code.empty());

    // `grasMais` went through VulNormenMelkvee and then VulNormenAkkerbouw. The values here are
    // read after both, so a second fill that reset the record would show up.
    const auto& g = n->grasMais;
    EXPECT_FLOAT_EQ(g.NGebrNorm_Mais.ZandZui, 112);
    EXPECT_EQ(g.MechCod_GrasKuil, "GrasKuil");
    EXPECT_FLOAT_EQ(g.Gwrst_GrasVolg.OS, 3000);
    EXPECT_FLOAT_EQ(n->uitspoel.Bouwland.UitspoelFractie[1], 0.08f);
    EXPECT_FLOAT_EQ(n->uitspoel.Grasland.NeerslOverschot[2], 300);
}

TEST_F(GedeeldeNormen, AmmoniakcoefficientenPerTechniekOpGrasEnBouwland) {
    const auto& a = n->nh3;
    EXPECT_FLOAT_EQ(a.pcNH3_drijf_mk, 13.2f);
    EXPECT_FLOAT_EQ(a.pcNH3_stal_weid[0], 13.2f);
    EXPECT_FLOAT_EQ(a.pcNH3_stal_weid[20], 18.0f);
    // The same technique number has its own coefficient per land use: number 2 gives 26.4 on
    // grassland and 36.0 on arable land.
    EXPECT_FLOAT_EQ(a.pcNH3_drijf_gras[2], 26.4f);  // SLEEP on grassland
    EXPECT_FLOAT_EQ(a.pcNH3_drijf_bouw[2], 36.0f);  // SLEEP on arable land
    EXPECT_FLOAT_EQ(a.pcNH3_drijf_gras[1], 19.0f);  // ZOBEM is 1 on grassland ...
    EXPECT_FLOAT_EQ(a.pcNH3_drijf_bouw[4], 19.0f);  // ... and 4 on arable land
    EXPECT_FLOAT_EQ(a.pcNH3_drijf_bouw[5], 69.0f);
    // These two are tested for being filled, not for an exact value; a column that was not read
    // would leave zero.
    EXPECT_GT(a.pcNH3_beweiding, 0);
    EXPECT_GT(a.pcNH3_nure_vlbinj, 0);
}

TEST_F(GedeeldeNormen, NeventakkenVullenGraasdierenIntensiefEnAkkerbouw) {
    const auto& r = n->ovGraas[1];
    EXPECT_EQ(r.CatCod, "RUND104");
    EXPECT_TRUE(r.DierAan_MV);
    // Positions 0 and 2 carry the same figure while 1 stays zero, so a value written to the wrong
    // position is noticed.
    EXPECT_FLOAT_EQ(r.DierAan_CO2[0], 4050);
    EXPECT_FLOAT_EQ(r.DierAan_CO2[2], 4050);
    EXPECT_FLOAT_EQ(r.DierAan_CO2[1], 0);
    EXPECT_FLOAT_EQ(r.Bio.Excr1_Bruto, 98.9f);
    EXPECT_FLOAT_EQ(r.Vm.PcTAN_MestS, 25);
    EXPECT_FLOAT_EQ(r.BioDm_Forf.Excr1_Netto, 51.0f);
    EXPECT_FLOAT_EQ(r.GbVm_Emis.NH3_stal, 6.2f);
    // The slot number is the position of the code in `OvGraasCodes`, so rows must be placed by
    // code and the list and the array must stay in step.
    for (int c = 1; c <= 17; ++c) EXPECT_EQ(n->ovGraas[c].CatCod, OvGraasCodes[c]);

    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(n->intensief[i].CatCod, IntensiefCodes[i]);
        EXPECT_EQ(n->intensief[i].nStallen, 4);
        EXPECT_EQ(n->intensief[i].Stal_Stand, 0);  // the norm store derives it
    }
    EXPECT_EQ(n->intensief[1].Stallen[1].Stal_Code, "HD1_2_100");
    EXPECT_EQ(n->intensief[1].Stallen[2].Stal_Nr, 2);

    const auto& biet = n->akkerbouw[4];
    EXPECT_EQ(biet.CatCod, "BIET");
    EXPECT_TRUE(biet.Gewas_MetBP);
    EXPECT_FLOAT_EQ(biet.Oogst_BP_N, 3.5f);
    EXPECT_FLOAT_EQ(biet.Alloc_BP, 0.05f);
    EXPECT_FLOAT_EQ(biet.NGebrNorm.Veen, 150);
    EXPECT_EQ(biet.MechCod, "BIET");
    // A flag that is set and one that is not are tested together, so an array filled with one
    // value throughout fails.
    EXPECT_TRUE(biet.Bodembedekking0[7] && !biet.Bodembedekking0[12]);
    EXPECT_TRUE(biet.Bodembedekking1[11]);
    EXPECT_TRUE(n->grasMais.Bedek_Snijmais1[12] && !n->grasMais.Bedek_Snijmais0[12]);
    EXPECT_TRUE(n->grasMais.Bedek_GrasBlij1[4] && !n->grasMais.Bedek_GrasBlij1[3]);
    for (int c = 1; c <= 15; ++c) EXPECT_EQ(n->akkerbouw[c].CatCod, AkkerbouwCodes[c]);
}

TEST_F(GedeeldeNormen, BroeikasgasNormenEnVeldbewerkingen) {
    const auto& g = n->ghg;
    // Behind the empty row at position 0; the BEW row is kept nowhere.
    EXPECT_TRUE(g.LstAan[0] == TNorm_GHG{});
    // The 74 rows lose one, the BEW row, and gain four, the empty row at the front of each of the
    // four lists: 74 - 1 + 4 = 77.
    EXPECT_EQ(g.LstAan.size() + g.LstEne.size() + g.LstToed.size() + g.LstTra.size(), 74u - 1 + 4);
    // `at` throws when the list is too short, which fails the test instead of reading past the
    // end.
    const auto& tra = g.LstTra.at(1);
    EXPECT_EQ(tra.Cod1, "EURO5");
    EXPECT_FLOAT_EQ(tra.EF_CO2[0], 95);
    EXPECT_FLOAT_EQ(tra.EF_CO2[2], 95);
    EXPECT_EQ(g.LstToed.at(1).EF_Basis, "g C/kg ureum (IPCC 2006: 0,20)");
    EXPECT_FLOAT_EQ(g.Gwp_CH4fos, 29.8f);
    EXPECT_FLOAT_EQ(g.Gas_MJpM3, 31.65f);
    EXPECT_GT(g.GbmBouw_KgAs[4], 0);
    EXPECT_GT(g.Afstand_Olie, 0);
    EXPECT_EQ(n->mechEne[1].MechCod, "Act");
    EXPECT_EQ(n->mechEne[1].SpecCod, "MestKume");
    EXPECT_FLOAT_EQ(n->mechEne[1].EneAmo.IndNGas, 7.2f);
    // Slot 43 is the last one filled and 44 must still equal an empty record, which pins down
    // where the rows end.
    EXPECT_FALSE(n->mechEne[43].MechCod.empty());
    EXPECT_TRUE(n->mechEne[44] == RecMechEne{});
}

TEST_F(GedeeldeNormen, ScreeninggrenzenAlsTekstMetHunDecimalen) {
    EXPECT_EQ(n->screening[1].Crit, "Melkproductie per koe");
    EXPECT_EQ(n->screening[1].LLim, "5000");
    // The limit is kept as text, so it is compared as a string, with `NDec` beside it as a
    // separate number.
    EXPECT_EQ(n->screening[12].LLim, "0.9");
    EXPECT_EQ(n->screening[12].NDec, 2);
    EXPECT_EQ(n->screening[12].Remarks, "VEM2022");
    EXPECT_EQ(n->screening[17].HLim, "");  // NULL keeps the reset value
    EXPECT_TRUE(n->screening[19] == RecScreening{});
}

TEST_F(GedeeldeNormen, VoedersPerGroepMetHunGrenzen) {
    const auto& v = n->voer;
    // Exact sizes, because the checks below pick feeds by position. A feed added to the database
    // shifts those positions and changes these counts.
    EXPECT_EQ(v.LstGk.size(), 10u);
    EXPECT_EQ(v.LstKv.size(), 14u);
    EXPECT_EQ(v.LstCodEx.size(), 6u);
    const TVoer& soja = v.LstKv[9];
    EXPECT_EQ(soja.Voer_Cod, "EV_schroot");
    EXPECT_EQ(soja.Herkomst, src_proc);
    EXPECT_EQ(soja.CFP_bron, bron_fp);
    EXPECT_FLOAT_EQ(soja.DS, 880);
    EXPECT_FLOAT_EQ(soja.CH4[3], 13);
    // Its own bounds replace the general ones; fibre and starch keep those of the concentrates.
    EXPECT_FLOAT_EQ(soja.MinMax.RE_min, 420);
    EXPECT_FLOAT_EQ(soja.MinMax.P_max, 7.5f);
    EXPECT_FLOAT_EQ(soja.MinMax.NDF_max, 500);
    EXPECT_FLOAT_EQ(soja.MinMax.ZET_max, 600);
    EXPECT_FLOAT_EQ(v.LstKv[10].MinMax.RE_min, 80);  // EV_schroot_raap: the general bounds
    EXPECT_FLOAT_EQ(v.LstGk[1].MinMax.NDF_min, 450);   // hay: GK_HO
    EXPECT_FLOAT_EQ(v.LstGk[0].MinMax.NDF_min, 350);   // silage: GK_KU
    EXPECT_FLOAT_EQ(v.LstGk[3].MinMax.VEM_min, 750);   // GK_40900 has its own
    EXPECT_FLOAT_EQ(v.LstGk[4].MinMax.NDF_min, 350);   // dried grass (AD) counts as GK_KU
    // The AD feeds in this list are found by their subgroup, not by position, so this check does
    // not depend on their order.
    for (const auto& f : v.LstNt)
        if (f.SubGroep == "AD") {
            EXPECT_FLOAT_EQ(f.MinMax.RE_min, 120) << f.Naam;
        }
    EXPECT_TRUE(v.LstVg[0].MinMax == RecMinMax{});  // no bounds for fresh grass
    EXPECT_FALSE(v.LstGk[0].Bew_Drogen);
}

// Regional norms are looked up per postcode, so this test uses a reader of its own and not the
// shared fill.
TEST(RegionaleNormen, VoorbeeldpostcodesVanDeMeegeleverdeGegevens) {
    TdmdNormen dm;
    RecNormenPC4_Div div;
    dm.VulNormenPC4_Div(div, "NL", 5491);
    EXPECT_EQ(div.Provcode, "NB");
    EXPECT_FLOAT_EQ(div.Depositie_N, 24);
    EXPECT_EQ(div.Postcode4, 5491);
    RecNormenPC6_Bod bod;
    // The postcode goes in with a space and lower-case letters. The soil is still found, and the
    // record keeps the text exactly as it was passed.
    dm.VulNormenPC6_Bod(bod, "NL", "2811 ab");
    EXPECT_EQ(bod.Postcode6, "2811 ab");
    EXPECT_EQ(bod.OrganKust.grond_dom, "hV");
    EXPECT_FLOAT_EQ(bod.CorfacMoer, 0.3f);
    RecNormenPC4_Met met;
    dm.VulNormenPC4_Met(met, "NL", 5491);
    EXPECT_EQ(met.WeerzoneID, 3);
    // Both end years are included, and a year without rainfall is named in the failure.
    for (int j = EersteWeerjaar; j <= LaatsteWeerjaar; ++j) EXPECT_GT(met.Weerdata[j].Neerslagsom[1], 0) << j;
    EXPECT_EQ(dm.GetProvincie(9999), "GR");
    // A number of three digits is no four-digit postcode and yields the country code instead of a
    // province.
    EXPECT_EQ(dm.GetProvincie(999), "NL");
}
