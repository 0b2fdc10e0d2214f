// The second half of the greenhouse-gas module: field work by norm, the emissions of the land,
// energy use and its emissions, purchased inputs, the organic-matter supply with its effective
// balance and the footprint totals; and the example farms seen as an adviser would.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "calc/greenhouse/bec.h"
#include "calc/nitrogen/ben.h"
#include "calc/driver/driver.h"
#include "calc/manure/mst.h"
#include "calc/excretion/zuz.h"
#include "calc_examples.h"
#include "calc_fixture.h"
#include "model/messages.h"
#include "norms/norm_store.h"
#include "norms/norms_builder.h"
#include "test_support.h"

namespace tolvane {
namespace {

// The source tree, from the norms folder the build names: __FILE__ may be relative to the build.
const std::filesystem::path kBron = std::filesystem::path(TOLVANE_NORMEN_DATA).parent_path().parent_path();

class Voetafdruk : public test::RekenTest {
protected:
    // 100 cows with young stock on 40 ha of grassland and 10 ha of maize on sand, one
    // conventional parlour of 10 units milking twice, heated by electricity.
    void Bedrijf() {
        in->VeerasCode = "G";
        in->nKoe = 100, in->nPink = 35, in->nKalf = 30;
        in->Melk_LevFabriek = {950000, 4.4f, 3.5f, 99, 22};
        in->PcDrijfMk = 100, in->PcDrijfPi = 60;
        in->OppGrasprH = 40, in->OppMaisH = 10;
        in->Teeltw_Graspr.OppContinu = 40, in->Teeltw_Mais.OppContinu = 10;
        in->PcBodemGraspr[3] = 100, in->PcBodemMais[4] = 100;
        in->DmStalGrasprHa = 20, in->VmStalGrasprHa = 5, in->DmStalMaisHa = 25;
        RecMelkstal& p = in->Melkstallen[1];
        p.jnAanwezig = true, p.PcAandeel = 100, p.MelkSysteemNr = 1, p.nMelkstellen = 10, p.nMelkmalenNr = 1;
        p.ReinSysteemNr = 1, p.ReinAfvoerNr = 1, p.EnergieBronNr = 1;
        in->jnEneAanw_Elek = true;
        in->jnRekenKringloop = true;
        Voer();
    }
    const TReken_BEC& bec() { return reken.BEC(); }
    const TNormen_GHG& ghg() { return test::GeleverdeNormen().Normen_GHG(); }
};

// ---------------------------------------------------------------------------------------------
// Field work by norm

TEST_F(Voetafdruk, VeldwerkDieselPerBron) {
    Bedrijf();
    in->Akkerbouw.Gewassen[5].Opp_Akker = 3, in->OppAkkerH = 3, in->PcBodemAkker[4] = 100;
    in->Teeltw_Akker.OppContinu = 3;
    Bereken();
    for (bool alloc : {false, true}) {
        SCOPED_TRACE(alloc);
        extended som = 0;
        for (char b : {'G', 'M', 'A', 'V', 'O'}) som += bec().NormVerbruikDies_Cat(alloc, b);
        EXPECT_NEAR(bec().NormVerbruikDies_Cat(alloc, 'T'), som, 1e-3 * som);
    }
    for (char b : {'G', 'M', 'A', 'V'}) {
        SCOPED_TRACE(b);
        EXPECT_GT(bec().NormVerbruikDies_Cat(false, b), 0);
        // The herd's share of field work and feeding is no larger than the farm's.
        EXPECT_LE(bec().NormVerbruikDies_Cat(true, b), bec().NormVerbruikDies_Cat(false, b));
    }
    // Separation diesel is the whole farm's also for the dairy herd.
    EXPECT_EQ(bec().NormVerbruikDies_Cat(true, 'O'), bec().NormVerbruikDies_Cat(false, 'O'));
    // Maize: its area times the maize norm, in litres.
    const double mais = 10 * test::GeleverdeNormen().GetMechEneAmo("Bouwland", "Snijmais").DirDies / ghg().Kg_pLtrDiesReg;
    EXPECT_NEAR(bec().NormVerbruikDies_Cat(false, 'M'), mais, 1e-3 * mais);
    EXPECT_GT(bec().NormVerbruikElek(false), 0);
    EXPECT_GT(bec().NormEmissieMech(false), 0);

    // The grazing quantities do not follow the plan's own grass intake, which keeps its value,
    // also when the calculation raises.
    const float zonder = bec().NormVerbruikDies_Cat(false, 'G');
    in->Param_Gras.jnOpg = true, in->Param_Gras.OpnMk = 3000;
    EXPECT_EQ(bec().NormVerbruikDies_Cat(false, 'G'), zonder);
    EXPECT_TRUE(in->Param_Gras.jnOpg);
    EXPECT_EQ(test::Fout([&] { bec().NormVerbruikDies_Cat(false, 'X'); }), "Reken_BEC - NormVerbruikDies_Cat: X");
    in->Param_Gewicht.jnOpg = true, in->Param_Gewicht.Factor = 0;
    EXPECT_EQ(test::Fout([&] { bec().NormVerbruikDies_Cat(true, 'G'); }).rfind("Reken_ZUZ - Param_Gewicht", 0), 0u);
    EXPECT_TRUE(in->Param_Gras.jnOpg);
}

TEST_F(Voetafdruk, ZonderGraslandGeenGraslandwerk) {
    Bedrijf();
    Bereken();
    // Manure entered per hectare of grassland does not make grassland work without grassland.
    in->OppGrasprH = 0;
    in->DmStalGrasprHa = 30, in->VmStalGrasprHa = 10;
    EXPECT_EQ(bec().NormVerbruikDies_Cat(false, 'G'), 0);
    EXPECT_GT(bec().NormVerbruikDies_Cat(false, 'M'), 0);
}

TEST(VoetafdrukVeldwerk, DichtheidNulGeeftMeldingGeenOneindig) {
    test::InBibliotheek bibliotheek;
    // The shipped norms with a density of 0 for other slurry.
    const std::filesystem::path map =
        std::filesystem::temp_directory_path() / ("tolvane_bec_dichtheid_" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    {
        std::ifstream f(kBron / "data" / "norms" / "OrgMest.csv");
        std::stringstream s;
        s << f.rdbuf();
        std::string t = s.str();
        const std::string regel = "3,DMSTAL,Drijfmest staldieren,6,3,60,1.03,";
        const auto pos = t.find(regel);
        ASSERT_NE(pos, std::string::npos);
        t.replace(pos, regel.size(), "3,DMSTAL,Drijfmest staldieren,6,3,60,0,");
        std::ofstream(map / "OrgMest.csv") << t;
    }
    TNormenBouw bouw;
    bouw.Schema = (kBron / "data" / "norms" / "schema.sql").string();
    bouw.CsvMappen = {(kBron / "data" / "norms").string(), map.string()};
    bouw.Doel = (map / "normen.db").string();
    BouwNormenDb(bouw);
    auto normen = std::make_unique<TNormen>(bouw.Doel);
    normen->VulNormen();
    ASSERT_EQ(normen->Norm_Mest(om_dmstal, val_SG), 0);

    auto in = std::make_unique<TRekenInvoer>();
    auto uit = std::make_unique<TRekenUitvoer>();
    in->NulStellingRekenInvoer();
    in->ObjNorm = normen.get();
    in->LandCode = "NL", in->TypeZUZ = "JV", in->Jaartal = 2025;
    in->OppGrasprH = 10, in->Teeltw_Graspr.OppContinu = 10, in->PcBodemGraspr[3] = 100;
    TReken reken;
    reken.BerekenUitvoer(*in, *uit, *normen);
    const float zonder = reken.BEC().NormVerbruikDies_Cat(false, 'G');
    in->DmStalGrasprHa = 30;
    const float met = reken.BEC().NormVerbruikDies_Cat(false, 'G');
    EXPECT_TRUE(std::isfinite(met));
    EXPECT_EQ(met, zonder);
    // Said once, however often the norm is asked for.
    reken.BEC().NormVerbruikElek(false);
    EXPECT_EQ(std::count(reken.Meldingen().begin(), reken.Meldingen().end(),
                         "Reken_BEC - Veldwerk: dichtheid van om_dmstal (Norm_Mest val_SG) is 0; die mest telt niet "
                         "mee voor het uitrijden"),
              1);
    std::filesystem::remove_all(map);
}

// ---------------------------------------------------------------------------------------------
// Peat, mineral soil and field emissions

TEST_F(Voetafdruk, VeenMethaanEnVeldtermen) {
    Bedrijf();
    in->OppGrasprH = 1, in->Teeltw_Graspr.OppContinu = 1;
    in->PcBodemGraspr[1] = 100, in->PcBodemGraspr[3] = 0;
    in->PcBodemMais[1] = 50, in->PcBodemMais[4] = 50;
    Bereken();
    // 1 ha of peat grassland: 1 / 0.95 x 0.05 x 518 kg CH4 from its ditches.
    EXPECT_NEAR(bec().CH4_Veen(ch4veen_gras), 27.26, 0.01);
    EXPECT_NEAR(bec().CH4_Veen(ch4veen_mais), 5 / 0.95 * 0.05 * 518, 0.01);
    EXPECT_EQ(bec().CH4_Veen(ch4veen_akker), 0);
    EXPECT_FLOAT_EQ(bec().CH4_Veen(ch4veen_totaal), bec().CH4_Veen(ch4veen_gras) + bec().CH4_Veen(ch4veen_mais));
    // Peat methane counts as peat oxidation, with the fossil warming potential and, allocated,
    // with each land's dairy share.
    const float wg = reken.AllocMelkveeGrasland(), wm = reken.AllocMelkveeMaisland();
    for (bool alloc : {false, true}) {
        SCOPED_TRACE(alloc);
        const double verwacht =
            (bec().CH4_Veen(ch4veen_gras) * (alloc ? wg : 1) + bec().CH4_Veen(ch4veen_mais) * (alloc ? wm : 1)) *
            ghg().Gwp_CH4fos;
        EXPECT_NEAR(bec().CO2_Veld_Alloc(co2veld_ch4_veen, co2_tot, alloc), verwacht, 1e-3 * verwacht);
        EXPECT_NEAR(bec().CO2_Veld_Alloc(co2veld_ch4_veen, co2_vox, alloc), verwacht, 1e-3 * verwacht);
        EXPECT_EQ(bec().CO2_Veld_Alloc(co2veld_ch4_veen, co2_fos, alloc), 0);
        EXPECT_EQ(bec().CO2_Veld_Alloc(co2veld_ch4_veen, co2_bio, alloc), 0);
    }
    // Mineral-soil carbon stays out of the field emissions.
    EXPECT_EQ(bec().CO2_Veld_Alloc(co2veld_co2_miner, co2_tot, false), 0);
}

// Mineral soil that stores carbon takes CO2 up: +0.1 t C per ha on 10 ha of grassland is
// -3666.67 kg CO2; losing carbon on maize land gives off CO2; peat has no part in it. The
// carbon stays out of the field emissions and so out of the footprint.
TEST_F(Voetafdruk, MineraleBodemKoolstofNaarCO2) {
    Bedrijf();
    in->OppGrasprH = 10, in->Teeltw_Graspr.OppContinu = 10;
    Bereken();
    ASSERT_FLOAT_EQ(in->OppGrasMiner(), 10);
    ASSERT_FLOAT_EQ(in->OppMaisMiner(), 10);
    auto& v = const_cast<TBECVelden&>(bec().Velden());
    const float veldVoor = bec().CO2_Veld(co2veld_totaal), opVoor = bec().CFP_Tot_OnFarm();
    const struct {
        float gras, mais;
        float co2Gras, co2Mais;
    } gevallen[] = {{0.1f, 0, -3666.67f, 0}, {0, -0.05f, 0, 1833.33f}, {0.1f, -0.05f, -3666.67f, 1833.33f}, {0, 0, 0, 0}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.gras << " " << g.mais);
        v.FResC_Miner_Gras.Balans = g.gras, v.FResC_Miner_Mais.Balans = g.mais, v.FResC_Miner_Akker.Balans = 0;
        EXPECT_NEAR(bec().CO2_Miner(co2miner_gras), g.co2Gras, 0.01);
        EXPECT_NEAR(bec().CO2_Miner(co2miner_mais), g.co2Mais, 0.01);
        EXPECT_EQ(bec().CO2_Miner(co2miner_akker), 0);
        EXPECT_NEAR(bec().CO2_Miner(co2miner_totaal), g.co2Gras + g.co2Mais, 0.01);
        for (bool alloc : {false, true}) EXPECT_EQ(bec().CO2_Veld_Alloc(co2veld_co2_miner, co2_tot, alloc), 0);
        EXPECT_EQ(bec().CO2_Veld(co2veld_totaal), veldVoor);
        EXPECT_EQ(bec().CFP_Tot_OnFarm(), opVoor);
    }
    // Peat grassland has no mineral-soil area: its carbon balance counts for nothing here.
    in->PcBodemGraspr[1] = 100, in->PcBodemGraspr[3] = 0;
    ASSERT_EQ(in->OppGrasMiner(), 0);
    v.FResC_Miner_Gras.Balans = 0.1f;
    EXPECT_EQ(bec().CO2_Miner(co2miner_gras), 0);
}

TEST_F(Voetafdruk, OnbekendeCategorieenVanLandEnEnergie) {
    Bedrijf();
    Bereken();
    EXPECT_EQ(test::Fout([&] { bec().CH4_Veen(static_cast<Tch4veen>(9)); }),
              "Reken_BEC - CH4_Veen: Onbekende ch4em-cat: 9");
    EXPECT_EQ(test::Fout([&] { bec().CO2_Veen(static_cast<Tco2veen>(9)); }),
              "Reken_BEC - CO2_Veen: Onbekende co2em-cat: 9");
    EXPECT_EQ(test::Fout([&] { bec().CO2_Miner(static_cast<Tco2miner>(9)); }),
              "Reken_BEC - CO2_Miner: Onbekende co2em-cat: 9");
    EXPECT_EQ(test::Fout([&] { bec().CO2_Veld(static_cast<Tco2veld>(99)); }),
              "Reken_BEC - CO2_Gewas: Onbekende co2em-cat: 99");
    // Land-use change has no field term: no exception, 0.
    EXPECT_EQ(bec().CO2_Veld_Alloc(static_cast<Tco2veld>(99), co2_luc, false), 0);
    EXPECT_EQ(test::Fout([&] { bec().CO2_Ene(static_cast<Tco2ene>(40), false); }),
              "Reken_BEC - CO2_Ene: Onbekende co2em-cat: 40");
    EXPECT_EQ(test::Fout([&] { bec().CO2_Aan(static_cast<Tco2aan>(40)); }),
              "Reken_BEC - CO2_Aan: Onbekende co2em-cat: 40");
    EXPECT_EQ(test::Fout([&] { bec().AanvoerOS('G', 'C', static_cast<Torgstof>(9), false); }),
              "Reken_BEC - AanvoerOS: Onbekende aanvoercat: 9");
    EXPECT_EQ(test::Fout([&] { bec().AanvoerOS('X', 'C', os_gewas, false); }),
              "Reken_BEC - AanvoerOS: Onbekende grondcategorie: X");
}

// ---------------------------------------------------------------------------------------------
// Energy

TEST_F(Voetafdruk, NormElektriciteitVanDeMelkstal) {
    Bedrijf();
    Bereken();
    // Hot water: (5 x 10 + 20) x 0.8 + 2 x 70 + 100 cows without heat recovery + (75 + 45) / 2
    // = 356 units at 29.9644 kWh; cooling 13 kWh per tonne; milking 500 per unit; 16.3 per cow
    // + 1924 base; and the field work.
    const double melkstal = 356 * 29.9644 + in->TonMelkTotaal() * 13 + 5000 + 16.3 * 100 + 1924;
    EXPECT_NEAR(bec().NormElek(false) - bec().NormVerbruikElek(false), melkstal, 0.05);
    EXPECT_NEAR(bec().NormElek(true) - bec().NormVerbruikElek(true), melkstal, 0.05);
    // Not registered and no own production: all bought.
    EXPECT_EQ(bec().ElekInkoop(false), bec().NormElek(false));
    EXPECT_EQ(bec().ElekVerbruik(false), bec().ElekInkoop(false));
    EXPECT_EQ(bec().NormGas(false), 0);
    EXPECT_GT(bec().CO2_Ene(co2ene_elek, false), 0);

    // Two parlours of different systems each milk with their own electricity: 10 units on 60 %
    // of the cows (hot water 56 + 140 + 60 + 45) and an AMS1 with two robots cleaned by
    // circulation on 40 % (2 x 227.5 units of hot water, 10950 kWh per robot).
    in->Melkstallen[1].PcAandeel = 60;
    in->Melkstallen[2] = in->Melkstallen[1];
    RecMelkstal& ams = in->Melkstallen[2];
    ams.PcAandeel = 40, ams.MelkSysteemNr = 3, ams.nAmsSystemen = 2, ams.nMelkstellen = 0;
    const double twee = (301 + 455) * 29.9644 + in->TonMelkTotaal() * 13 + 0.6 * 5000 + 0.4 * 2 * 10950 + 16.3 * 100 + 1924;
    EXPECT_NEAR(bec().NormElek(false) - bec().NormVerbruikElek(false), twee, 0.05);
    in->Melkstallen[1].PcAandeel = 100, in->Melkstallen[2] = {};

    // Gas heats the water instead: the same units at 5.7631 m3.
    in->Melkstallen[1].EnergieBronNr = 2;
    EXPECT_NEAR(bec().NormGas(false), 356 * 5.7631, 1e-3);
    EXPECT_NEAR(bec().NormElek(false) - bec().NormVerbruikElek(false), melkstal - 356 * 29.9644, 0.05);
}

TEST_F(Voetafdruk, MelkstalcodesBuitenDeTabel) {
    Bedrijf();
    Bereken();
    const struct {
        const char* naam;
        void (*zet)(RecMelkstal&);
        const char* melding;
    } kGevallen[] = {
        {"melkmalen", [](RecMelkstal& p) { p.nMelkmalenNr = 3; },
         "nxMelken - Onbekend nummer voor aantal keren melken: 3"},
        {"energiebron", [](RecMelkstal& p) { p.EnergieBronNr = 0; },
         "CodeEnergieBron - Onbekend nummer voor energiebron: 0"},
        {"melksysteem", [](RecMelkstal& p) { p.MelkSysteemNr = 7; },
         "Reken_BEC - NormElek: Onbekend nummer voor melksysteem: 7"},
        {"reiniging", [](RecMelkstal& p) { p.MelkSysteemNr = 3, p.nAmsSystemen = 2, p.ReinSysteemNr = 5; },
         "CodReinSys - Onbekend nummer voor reiniging systeem: 5"},
    };
    const RecMelkstal goed = in->Melkstallen[1];
    for (const auto& g : kGevallen) {
        SCOPED_TRACE(g.naam);
        in->Melkstallen[1] = goed;
        g.zet(in->Melkstallen[1]);
        EXPECT_EQ(test::Fout([&] { bec().NormElek(false); }), g.melding);
    }
    // A young-stock farm's parlour without a system milks nothing and passes.
    in->Melkstallen[1] = goed;
    in->Melkstallen[1].MelkSysteemNr = 0, in->Melkstallen[1].jnAanwezig = false;
    in->TypeZUZ = "JV";
    EXPECT_EQ(test::Fout([&] { bec().NormElek(false); }), "(geen fout)");
}

TEST_F(Voetafdruk, HernieuwbareDieselMetEigenMassaEnFactor) {
    Bedrijf();
    in->jnEneAanw_Dies = true, in->jnEneRegis_Dies = true;
    in->EneVerbruikRegis.Dies.Bedrijf = 1000;
    in->EneGroen_PcDies = 30;
    Bereken();
    // The norms the hand figures rest on.
    ASSERT_FLOAT_EQ(ghg().Kg_pLtrDiesReg, 0.84f);
    ASSERT_FLOAT_EQ(ghg().Kg_pLtrDiesHvo, 0.78f);
    ASSERT_FLOAT_EQ(ghg().DiesReg_MJpKg, 43);
    ASSERT_FLOAT_EQ(ghg().DiesHvo_MJpKg, 44);
    ASSERT_FLOAT_EQ(ghg().GetNormGHG_Ene("COMBUST", "DIES_REG").EF_CO2[Co2Opslagpositie(co2_fos)], 74.1f);
    ASSERT_FLOAT_EQ(ghg().GetNormGHG_Ene("COMBUST", "DIES_HVO").EF_CO2[Co2Opslagpositie(co2_bio)], 70.8f);
    // 700 l regular: 0.7 x 1000 x 0.84 x 43 x 74.1 g; 300 l renewable: 0.3 x 1000 x 0.78 x 44
    // x 70.8 g. Each share counts once.
    EXPECT_NEAR(bec().CO2_Ene_Alloc(co2ene_diesc, co2_fos, false), 1873.5444, 0.01);
    EXPECT_NEAR(bec().CO2_Ene_Alloc(co2ene_diesc, co2_bio, false), 728.9568, 0.01);
    EXPECT_NEAR(bec().CO2_Ene(co2ene_diesc, true), 2602.5012, 0.01);
    // Contract work of 1000 l has no renewable share: h = 0.3 x 1000 / 2000.
    in->EneVerbruikRegis.LwLtr.Bedrijf = 1000, in->EneVerbruikRegis.Lw_in_Ltr = true;
    EXPECT_EQ(bec().DiesVerbruik(false), 2000);
    EXPECT_NEAR(bec().CO2_Ene_Alloc(co2ene_diesc, co2_fos, false), 0.85 * 2000 * 0.84 * 43 * 74.1 / 1000, 0.01);
    EXPECT_NEAR(bec().CO2_Ene_Alloc(co2ene_diesc, co2_bio, false), 0.15 * 2000 * 0.78 * 44 * 70.8 / 1000, 0.01);
    // Contract work in euros goes through the litres per euro.
    in->EneVerbruikRegis.Lw_in_Ltr = false, in->EneVerbruikRegis.LwEur.Bedrijf = 2000;
    EXPECT_NEAR(bec().DiesVerbruik(false), 1000 + 2000 * ghg().Lw_EurToLtr, 1e-3);
    // A registration that is no number stops the run, naming the quantity.
    in->EneVerbruikRegis.Dies.Bedrijf = std::nanf("");
    EXPECT_EQ(test::Fout([&] { bec().CO2_Ene(co2ene_totaal, true); }),
              "Controleer de invoer bij \"Energie: verbruik en productie\" op te grote of onmogelijke waarden: de "
              "berekening geeft daarmee geen eindig getal (uitkomst DiesVerbruik.diesel, NaN).");
    in->EneVerbruikRegis.Dies.Bedrijf = 1000;
    // The dairy share of registered diesel follows the norms' share.
    EXPECT_NEAR(bec().DiesVerbruik(true),
                bec().DiesVerbruik(false) * bec().NormVerbruikDies_Cat(true, 'T') / bec().NormVerbruikDies_Cat(false, 'T'),
                1e-2);
}

TEST_F(Voetafdruk, ElektriciteitGeregistreerdEnGroen) {
    Bedrijf();
    in->jnEneRegis_Elek = true;
    in->EneVerbruikRegis.Elek = {100000, 20000, 80000};
    in->EneGroen_PcElek = 25;
    Bereken();
    // Registered: the farm's part of the total; the norm serves the dairy share only.
    EXPECT_FLOAT_EQ(bec().ElekInkoop(false), 80000);
    EXPECT_EQ(bec().ElekEigenProductie(false), 0);
    // 80000 kWh x 3.6 MJ: three quarters grey at 110 g, one quarter green at 8 g.
    EXPECT_NEAR(bec().CO2_Ene(co2ene_elek, true), (0.75 * 288000 * 110 + 0.25 * 288000 * 8) / 1000, 0.01);
    EXPECT_LE(bec().ElekInkoop(true), bec().ElekInkoop(false));
    // Own production from the sun, partly delivered back.
    in->EneProdEleAanw = true, in->EneProdEleBedr = 30000, in->EneProdEleTerug = 10000;
    in->EneProdEleHerk[1] = 100;
    EXPECT_FLOAT_EQ(bec().ElekEigenProductie(false), 20000 * 0.8f);
    EXPECT_NEAR(bec().CO2_Ene(co2ene_prod, false), 16000 * 3.6 * 12 / 1000, 0.01);
    // The digester's leak is biogenic only.
    for (Tco2cat c : {co2_fos, co2_vox, co2_luc}) EXPECT_EQ(bec().CO2_Ene_Alloc(co2ene_mest, c, false), 0);
}

// ---------------------------------------------------------------------------------------------
// Purchased inputs

TEST(VoetafdrukAanvoer, StrippenPH) {
    const struct {
        float efficiency, pH;
    } kGevallen[] = {{0.60f, 9.5f}, {0.673f, 9.5f}, {0.792f, 10.0f}, {0.838f, 10.5f}, {0.86f, 11.5f}, {0.95f, 11.5f}};
    for (const auto& g : kGevallen) {
        SCOPED_TRACE(g.efficiency);
        EXPECT_FLOAT_EQ(TReken_BEC::StripPH(g.efficiency), g.pH);
    }
    // Between two points the table is a straight line: 83.8 and 85.4 % give 10.5 and 11.0.
    EXPECT_FLOAT_EQ(TReken_BEC::StripPH(0.846f), 10.8f);
}

// Stripping 500 kg N a year into strip water takes acid by its kind, per kg N in the strip
// water that is ammonia caught (nitric acid brings as much N again of its own), and lye to
// raise the pH of the slurry stripped; the other acid is not used.
TEST_F(Voetafdruk, ZuurEnLoogVanStrippenNaarZuursoort) {
    Bedrijf();
    in->jnMestStrippen = true;
    in->MestStrippen.Renure_kgN = 500;
    for (int zuur : {1, 2}) {
        SCOPED_TRACE(zuur);
        in->MestStrippen.GebrZuurNr = zuur;
        *uit = TRekenUitvoer{};
        Bereken();
        // The slurry holds far more ammonia than the stripper takes: it runs at its capacity.
        const TMSTVelden& m = reken.MST().Velden();
        ASSERT_NEAR(m.FProductieStripwat.kgN, zuur == 1 ? 500 : 1000, 1e-2);
        EXPECT_NEAR(bec().ZuurStrippen_Zwavel(), zuur == 1 ? 500 * 3.6575 : 0, 1e-2);
        EXPECT_NEAR(bec().ZuurStrippen_Salpeter(), zuur == 2 ? 500 * 4.7025 : 0, 1e-2);
        EXPECT_GT(m.FGestriptDmGraas.Ton, 0);
        EXPECT_GT(bec().LoogStrippen(), 0);
    }
    EXPECT_FLOAT_EQ(bec().ZuurLuchtwasser(), reken.MST().Velden().FProductieSpuiwat.kgN * 3.6575f);
}

TEST_F(Voetafdruk, AangekochteMestNaarAandeelVanHetToegediende) {
    Bedrijf();
    in->CompostAan = {400, 2800, 1400};
    in->CompostGrasprHa = 10;
    Bereken();
    const float toegediend = reken.MST().Velden().FToedTonCompost;
    ASSERT_NEAR(toegediend, 400, 1e-3);
    const auto mest = [&](float gekocht) {
        in->CompostAan.Ton = gekocht;
        return double{bec().CO2_Aan_Alloc(co2aan_mest, co2_fos, false)};
    };
    const double geen = mest(0), half = mest(toegediend / 2), alles = mest(toegediend), meer = mest(3 * toegediend);
    // Emission and transport both scale with the bought share, capped at everything applied.
    EXPECT_NEAR(alles - geen, 2 * (half - geen), 1e-3 * (alles - geen));
    EXPECT_NEAR(meer, alles, 1e-3 * alles);
    EXPECT_GE(alles - geen, 400 * 15 * 0.999);  // 400 t of compost at 15 kg CO2-eq per tonne
    // The rates are those of the run: a rate changed in the input afterwards changes nothing.
    in->CompostGrasprHa = 0;
    EXPECT_EQ(mest(toegediend), alles);
    in->CompostGrasprHa = 10;
    // Compost bought and sold again is never applied: nothing to charge.
    in->CompostAan = {400, 2800, 1400}, in->CompostAfv = {400, 2800, 1400};
    Bereken();
    ASSERT_EQ(reken.MST().Velden().FToedTonCompost, 0);
    EXPECT_NEAR(mest(100), mest(0), 1e-3 * std::abs(geen) + 1e-3);
}

TEST_F(Voetafdruk, AanvoerOverigeGraasdierenEnBiologisch) {
    Bedrijf();
    in->OvGraas[1].nDieren = 20;
    Bereken();
    // Water of the other grazers counts for the farm, not for the dairy herd.
    const double ef = ghg().GetNormGHG_Aan("WATER", "-").EF_CO2[0];
    const double ovg = 20.0 * test::GeleverdeNormen().Normen_OvGraas()[1].Water_M3 * ef / 1000;
    EXPECT_NEAR(bec().CO2_Aan_Alloc(co2aan_water, co2_tot, false) - bec().CO2_Aan_Alloc(co2aan_water, co2_tot, true),
                ovg, 1e-3 * ovg + 1e-3);
    EXPECT_GT(bec().CO2_Aan(co2aan_gwbm), 0);
    in->BioBedrijf = true;
    EXPECT_EQ(bec().CO2_Aan(co2aan_gwbm), 0);
    // Machines are fossil only.
    EXPECT_EQ(bec().CO2_Aan_Alloc(co2aan_mech, co2_bio, false), 0);
    EXPECT_FLOAT_EQ(bec().CO2_Aan_Alloc(co2aan_mech, co2_fos, true), bec().NormEmissieMech(true));
}

// ---------------------------------------------------------------------------------------------
// Organic-matter supply and effective organic matter

TEST_F(Voetafdruk, OrganischeStofPerBronEnGrond) {
    Bedrijf();
    in->Teeltw_Graspr.OppContinu = 30, in->Teeltw_Graspr.OppWissel = 10;
    Bereken();
    ASSERT_GT(in->OppWisselG(), 0);
    // Crop residues do not depend on the cultivation; grazing manure only on grassland,
    // catch crops never on it.
    EXPECT_EQ(bec().AanvoerOS('G', 'C', os_gewas, false), bec().AanvoerOS('G', 'W', os_gewas, false));
    EXPECT_GT(bec().AanvoerOS('G', 'C', os_gewas, false), 0);
    EXPECT_EQ(bec().AanvoerOS('M', 'C', os_wmest, false), 0);
    EXPECT_EQ(bec().AanvoerOS('G', 'C', os_vang, true), 0);
    // Effective organic matter is the humified part.
    EXPECT_LT(bec().AanvoerOS('G', 'C', os_gewas, true), bec().AanvoerOS('G', 'C', os_gewas, false));
    // Maize on 10 ha, 4 of them with a catch crop: 2200 kg organic matter per ha of catch crop.
    in->Volggewas.Maisland.Opp.VangWel = 4;
    ASSERT_FLOAT_EQ(in->OppVangContinuM(), 4);
    EXPECT_NEAR(bec().AanvoerOS('M', 'C', os_vang, false), 4 * 2200 / 10.0, 1e-2);
    EXPECT_NEAR(bec().AanvoerOS('M', 'C', os_vang, true), 4 * 2200 / 10.0 * 0.25, 1e-2);
    // The total is the sum of the sources.
    extended som = 0;
    for (Torgstof b : {os_wmest, os_omest, os_vorest, os_gewas, os_vang}) som += bec().AanvoerOS('G', 'W', b, true);
    EXPECT_NEAR(bec().AanvoerOS('G', 'W', os_totaal, true), som, 1e-3);
}

TEST_F(Voetafdruk, EffectieveOrganischeStofNaarOppervlakte) {
    Bedrijf();
    in->Teeltw_Graspr.OppContinu = 30, in->Teeltw_Graspr.OppWissel = 10;
    Bereken();
    const auto E = [&](char l, char t) { return double{bec().EOS_Saldo(l, t)}; };
    const double gc = in->OppContinuG(), gw = in->OppWisselG(), mc = in->OppContinuM(), mw = in->OppWisselM();
    ASSERT_GT(gc, 0);
    ASSERT_GT(gw, 0);
    ASSERT_GT(mc, 0);
    EXPECT_FLOAT_EQ(E('G', 'C'), bec().AanvoerOS('G', 'C', os_totaal, true));
    EXPECT_NEAR(E('G', 'T'), (E('G', 'C') * gc + E('G', 'W') * gw) / (gc + gw), 1e-2);
    EXPECT_NEAR(E('T', 'C'), (E('G', 'C') * gc + E('M', 'C') * mc) / (gc + mc), 1e-2);
    EXPECT_NEAR(E('T', 'T'), (E('G', 'C') * gc + E('G', 'W') * gw + E('M', 'C') * mc + E('M', 'W') * mw) / (gc + gw + mc + mw),
                1e-2);
    // No land at all: 0, not a division error.
    in->OppGrasprH = 0, in->OppMaisH = 0, in->Teeltw_Graspr = {}, in->Teeltw_Mais = {};
    EXPECT_EQ(E('T', 'T'), 0);
}

TEST_F(Voetafdruk, MestsoortenMoetenSamenHonderdProcentZijn) {
    Bedrijf();
    in->OppNatuurH = 10;
    Bereken();
    // Organic-manure nitrogen on the grassland while the kinds add up to nothing there: the
    // production grassland gets what the nature grassland gives back. The module reads the rates
    // the manure flows spread, so they are set there.
    auto& mst = const_cast<TMSTVelden&>(reken.MST().Velden());
    ASSERT_TRUE(mst.ToedieningVerdeeld);
    // Kind k on nature grassland is place 4k - 1, on productive grassland 4k.
    for (int k = 1; k <= 11; ++k) mst.Toediening.ToedHa[4 * k - 1] = mst.Toediening.ToedHa[4 * k] = 0;
    mst.Toediening.ToedHa[4 * 1] = 10, mst.Toediening.ToedHa[4 * 1 - 1] = -10;
    ASSERT_GT(reken.BEN().Aanvoer('G', 'C', aan_omest), 0);
    EXPECT_EQ(test::Fout([&] { bec().AanvoerOS('G', 'C', os_omest, false); }),
              "Reken_BEC - AanvoerOS: Aandeel totaal van mestsoorten <> 100%");
    EXPECT_EQ(test::Fout([&] { bec().EOS_Saldo('T', 'T'); }),
              "Reken_BEC - AanvoerOS: Aandeel totaal van mestsoorten <> 100%");
    // Without organic manure there no shares are asked for.
    EXPECT_EQ(bec().AanvoerOS('A', 'C', os_omest, false), 0);
}

// ---------------------------------------------------------------------------------------------
// The example farms

TEST(VoetafdrukVoorbeelden, SommenSoortenEnVoetafdruk) {
    int n = 0, melkveebedrijven = 0;
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ++n;
        ASSERT_EQ(vb.Fout, "");
        const TReken_BEC& bec = vb.Reken->BEC();
        const TRekenInvoer& in = *vb.In;
        const auto dicht = [](double a, double b) { return std::abs(a - b) <= 1e-3 * std::max(1.0, std::abs(b)); };
        for (bool alloc : {false, true}) {
            SCOPED_TRACE(alloc);
            // The total of each kind is the sum of its kinds; land-use change has no field term.
            for (int i = 0; i < AantalLeden<Tco2veld>(); ++i) {
                const auto c = static_cast<Tco2veld>(i);
                SCOPED_TRACE(NaamVan(c));
                const double tot = bec.CO2_Veld_Alloc(c, co2_tot, alloc);
                EXPECT_TRUE(std::isfinite(tot));
                EXPECT_PRED2(dicht, tot,
                             double{bec.CO2_Veld_Alloc(c, co2_bio, alloc)} + bec.CO2_Veld_Alloc(c, co2_fos, alloc) +
                                 bec.CO2_Veld_Alloc(c, co2_vox, alloc));
                EXPECT_EQ(bec.CO2_Veld_Alloc(c, co2_luc, alloc), 0);
            }
            for (Tco2cat k : {co2_tot, co2_bio, co2_fos, co2_vox, co2_luc}) {
                SCOPED_TRACE(NaamVan(k));
                double ene = 0;
                for (Tco2ene e : {co2ene_elek, co2ene_ngas, co2ene_dies, co2ene_prop, co2ene_olie, co2ene_prod, co2ene_mest})
                    ene += bec.CO2_Ene_Alloc(e, k, alloc);
                EXPECT_PRED2(dicht, bec.CO2_Ene_Alloc(co2ene_totaal, k, alloc), ene);
                EXPECT_PRED2(dicht, bec.CO2_Ene_Alloc(co2ene_dies, k, alloc),
                             double{bec.CO2_Ene_Alloc(co2ene_diesc, k, alloc)} + bec.CO2_Ene_Alloc(co2ene_diesa, k, alloc));
                double aan = 0;
                for (Tco2aan a : {co2aan_mech, co2aan_bewerk, co2aan_water, co2aan_gras, co2aan_mais, co2aan_rvbp,
                                  co2aan_kv, co2aan_mp, co2aan_mest, co2aan_stro, co2aan_vee, co2aan_afdek, co2aan_gwbm})
                    aan += bec.CO2_Aan_Alloc(a, k, alloc);
                EXPECT_PRED2(dicht, bec.CO2_Aan_Alloc(co2aan_totaal, k, alloc), aan);
            }
        }
        // Plausible sizes: electricity is used on every farm, purchases cost something, the
        // footprint on and off the farm is positive, off the farm a few tonnes CO2-eq per hectare
        // at most.
        EXPECT_GT(bec.CO2_Ene(co2ene_elek, in.jnEneRegis_Elek), 0);
        EXPECT_GT(bec.NormElek(false), 1924);
        EXPECT_GT(bec.CO2_Aan(co2aan_totaal), 0);
        const double op = bec.CFP_Tot_OnFarm(), buiten = bec.CFP_Tot_OffFarm();
        EXPECT_GT(op, 0);
        EXPECT_GT(buiten, 0);
        EXPECT_LT(buiten / in.OppBedrijf(), 6000);
        // Mineral soils: CO2 of the carbon the soil loses (negative when it stores carbon),
        // 44/12 kg CO2 per kg C.
        const TBECVelden& v = bec.Velden();
        const auto miner = [](double opp, const RecC_Miner& c) { return -opp * c.Balans * 44 / 12 * 1000; };
        EXPECT_PRED2(dicht, bec.CO2_Miner(co2miner_gras), miner(in.OppGrasMiner(), v.FResC_Miner_Gras));
        EXPECT_PRED2(dicht, bec.CO2_Miner(co2miner_mais), miner(in.OppMaisMiner(), v.FResC_Miner_Mais));
        EXPECT_PRED2(dicht, bec.CO2_Miner(co2miner_totaal),
                     miner(in.OppGrasMiner(), v.FResC_Miner_Gras) + miner(in.OppMaisMiner(), v.FResC_Miner_Mais) +
                         miner(in.OppAkkerMiner(), v.FResC_Miner_Akker));
        EXPECT_TRUE(std::isfinite(bec.EOS_Saldo('T', 'T')));
        EXPECT_GE(bec.EOS_Saldo('T', 'T'), 0);
        EXPECT_LT(bec.EOS_Saldo('T', 'T'), 10000);
        // The dairy footprint per kg of corrected milk in a wide band around published farm
        // figures, once milk and enteric methane are calculated.
        if (in.TypeZUZ == "MK" && bec.ProductieCMelk() > 0 && bec.CH4_Pens(ch4pens_melkvee) > 0) {
            double melkvee = 0;
            melkvee += bec.CO2_Pens_Alloc(co2pens_totaal, co2_tot, true);
            melkvee += bec.CO2_Stop_Alloc(co2stop_totaal, co2_tot, true);
            melkvee += bec.CO2_Veld_Alloc(co2veld_totaal, co2_tot, true);
            melkvee += bec.CO2_Ene_Alloc(co2ene_totaal, co2_tot, true);
            melkvee += bec.CO2_Aan_Alloc(co2aan_totaal, co2_tot, true);
            const double perKg = melkvee * bec.AllocatieFactorCMelk() / bec.ProductieCMelk();
            EXPECT_GT(perKg, 0.6);
            EXPECT_LT(perKg, 2.0);
            // The footprint the output carries, in g per kg corrected milk, tells the same.
            const RecBkg& b = vb.Uit->Broeikasgassen;
            const double uitvoer = (extended{b.CO2_Pens} + b.CO2_Stal + b.CO2_Veld + b.CO2_Ene + b.CO2_Aan) / 1000;
            EXPECT_NEAR(uitvoer, perKg, 1e-4 * perKg);
            ++melkveebedrijven;
        }
    }
    EXPECT_EQ(n, 3);
    EXPECT_EQ(melkveebedrijven, 2);
}

// The farm's footprint on and off the farm is the sum of the rows of the detailed tables for
// the whole farm, also where part of the slurry's storage methane is oxidised and counts as
// CO2. The examples process no manure, so the digester's leak and the energy of processing,
// which the two count differently, play no part.
TEST(VoetafdrukVoorbeelden, TotaalIsDeSomVanZijnRegels) {
    int geoxideerd = 0;
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        const TReken_BEC& bec = vb.Reken->BEC();
        ASSERT_EQ(bec.CH4_Stop(ch4stop_verglek), 0);
        ASSERT_EQ(bec.CO2_Ene_Alloc(co2ene_mest, co2_tot, false), 0);
        if (bec.Velden().FCH4stop_PcGeoxideerd > 0) ++geoxideerd;
        const double regels = double{bec.CO2_Pens_Alloc(co2pens_totaal, co2_tot, false)} +
                              bec.CO2_Stop_Alloc(co2stop_totaal, co2_tot, false) +
                              bec.CO2_Veld_Alloc(co2veld_totaal, co2_tot, false) +
                              bec.CO2_Ene_Alloc(co2ene_totaal, co2_tot, false) +
                              bec.CO2_Aan_Alloc(co2aan_totaal, co2_tot, false);
        EXPECT_NEAR(double{bec.CFP_Tot_OnFarm()} + bec.CFP_Tot_OffFarm(), regels, 1e-6 * regels);
    }
    EXPECT_GE(geoxideerd, 1);  // the clay farm oxidises half its slurry's storage methane
}


// While the footprint is kept every getter gives, to the bit, what it gives worked out afresh,
// also when the soil shares change between two states and back: no two figures share a place.
TEST(VoetafdrukVoorbeelden, OnthoudenGeeftDezelfdeCijfers) {
    int aankoopTelt = 0;  // examples whose figures the manure bought changes
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        const TReken_BEC& bec = vb.Reken->BEC();
        TRekenInvoer& in = *vb.In;
        // The figures as their bits, and the texts.
        using TCijfers = std::pair<std::vector<std::uint32_t>, std::vector<std::string>>;
        const auto cijfers = [&] {
            TCijfers c;
            const auto zet = [&](float x) { c.first.push_back(std::bit_cast<std::uint32_t>(x)); };
            {
                for (bool a : {false, true}) {
                    for (Tco2cat k : {co2_tot, co2_bio, co2_fos, co2_vox, co2_luc}) {
                        for (int i = 0; i < AantalLeden<Tco2pens>(); ++i)
                            zet(bec.CO2_Pens_Alloc(static_cast<Tco2pens>(i), k, a));
                        for (int i = 0; i < AantalLeden<Tco2stop>(); ++i)
                            zet(bec.CO2_Stop_Alloc(static_cast<Tco2stop>(i), k, a));
                        for (int i = 0; i < AantalLeden<Tco2veld>(); ++i)
                            zet(bec.CO2_Veld_Alloc(static_cast<Tco2veld>(i), k, a));
                        for (int i = 0; i < AantalLeden<Tco2ene>(); ++i)
                            zet(bec.CO2_Ene_Alloc(static_cast<Tco2ene>(i), k, a));
                        for (int i = 0; i < AantalLeden<Tco2aan>(); ++i)
                            zet(bec.CO2_Aan_Alloc(static_cast<Tco2aan>(i), k, a));
                    }
                    for (float x : {bec.NormElek(a), bec.NormGas(a), bec.ElekEigenProductie(a), bec.ElekInkoop(a),
                                    bec.ElekVerbruik(a), bec.GasEigenProductie(a), bec.GasInkoop(a), bec.GasVerbruik(a),
                                    bec.PropVerbruik(a), bec.OlieVerbruik(a), bec.DiesVerbruik(a),
                                    bec.NormVerbruikElek(a), bec.NormEmissieMech(a)})
                        zet(x);
                    for (char b : {'G', 'M', 'A', 'V', 'O', 'T'}) zet(bec.NormVerbruikDies_Cat(a, b));
                }
                for (int i = 0; i < AantalLeden<Tch4pens>(); ++i) zet(bec.CH4_Pens(static_cast<Tch4pens>(i)));
                for (int i = 0; i < AantalLeden<Tch4stop>(); ++i) zet(bec.CH4_Stop(static_cast<Tch4stop>(i)));
                for (int i = 0; i < AantalLeden<Tch4weid>(); ++i) zet(bec.CH4_Weid(static_cast<Tch4weid>(i)));
                for (int i = 0; i < AantalLeden<Tch4veen>(); ++i) zet(bec.CH4_Veen(static_cast<Tch4veen>(i)));
                for (int i = 0; i < AantalLeden<Tco2veen>(); ++i) zet(bec.CO2_Veen(static_cast<Tco2veen>(i)));
                for (int i = 0; i < AantalLeden<Tco2miner>(); ++i) zet(bec.CO2_Miner(static_cast<Tco2miner>(i)));
                for (TdvwSoort d : {dvw_tot, dvw_drijf, dvw_vast, dvw_weid}) {
                    zet(bec.OS_Mest_Melkvee(d)), zet(bec.OS_Mest_Ovgraas(d));
                    zet(bec.OS_Strooi_Melkvee(d)), zet(bec.OS_Strooi_Ovgraas(d));
                    if (d != dvw_weid) zet(bec.OS_Vorest_Melkvee(d)), zet(bec.OS_Vorest_Ovgraas(d));
                }
                for (float x : {bec.NormProp(), bec.NormOlie(), bec.ProductieCMelk(), bec.EnergieMelk(),
                                bec.AllocatieFactorCMelk(), bec.AllocatieFactorVlees(), bec.CFP_Tot_OnFarm(),
                                bec.CFP_Tot_OffFarm(), bec.EnergieVlees_pKg(0.5f), bec.EnergieVlees_pKg(24)})
                    zet(x);
                for (const char* cat : {"TOT", "MK", "PI", "KA", "NU", "MK_A", "PI_A", "KA_A", "NU_A", "MK_I", "PI_I"})
                    zet(bec.ProductieVlees(cat)), zet(bec.EnergieVlees(cat));
                for (char g : {'G', 'M', 'A'})
                    for (char t : {'C', 'W', 'T'}) {
                        for (int i = 0; i < AantalLeden<Torgstof>(); ++i)
                            for (bool e : {false, true}) zet(bec.AanvoerOS(g, t, static_cast<Torgstof>(i), e));
                    }
                for (char g : {'G', 'M', 'A', 'T'}) {
                    for (char t : {'C', 'W', 'T'}) zet(bec.EOS_Saldo(g, t));
                    zet(bec.GetMiner_Areaal(g));
                    for (int i = 1; i <= 5; ++i) zet(bec.GetMiner_Bodem(g, i));
                    for (int i = 1; i <= 4; ++i) zet(bec.GetMiner_AanAfv(g, i));
                    for (int i = 1; i <= 2; ++i) zet(bec.GetMiner_Balans(g, i));
                    for (int i = 1; i <= 3; ++i) zet(bec.GetKoolstof_Sam(g, i));
                    for (int i = 1; i <= 3; ++i) c.second.push_back(bec.GetMiner_Dekking(g, i));
                }
                for (char g : {'G', 'M', 'A', 'T', 'K', 'H'}) zet(bec.GetOrgan_Areaal(g)), zet(bec.GetVeen_Emissie(g));
                for (char p : {'L', 'V', 'T'})
                    for (int v = 1; v <= 2; ++v) zet(bec.GetKoolstof_Melk(p, v));
            }
            return c;
        };
        // Peat counted as clay, on every land use.
        const auto veenAlsKlei = [&] {
            for (arr6* s : {&in.PcBodemNatuur, &in.PcBodemGraspr, &in.PcBodemMais, &in.PcBodemAkker}) {
                (*s)[2] += (*s)[1];
                (*s)[1] = 0;
            }
        };
        TReken_BEC::TBodemAandelenTerug terug(in);
        const TCijfers vers = cijfers();
        veenAlsKlei();
        const TCijfers klei = cijfers();
        terug.Zet();
        if (in.OppBedrijfOrgan() > 0) {
            EXPECT_NE(klei, vers);
        }
        {
            const TReken_BEC::TCO2Onthouden onthouden(bec);
            EXPECT_EQ(cijfers(), vers);
            EXPECT_EQ(cijfers(), vers);
            veenAlsKlei();
            onthouden.Wissel();
            EXPECT_EQ(cijfers(), klei);
            terug.Zet();
            onthouden.Wissel();
            EXPECT_EQ(cijfers(), vers);
            veenAlsKlei();
            onthouden.Wissel();
            EXPECT_EQ(cijfers(), klei);
            terug.Zet();
            onthouden.Vergeet();
            EXPECT_EQ(cijfers(), vers);
        }
        // More manure bought: outside a stretch and after Vergeet the figures of the change, none
        // kept of before it (the bought shares of the manure kinds are kept per allocation).
        {
            RecMestA TRekenInvoer::* const aankoop[] = {
                &TRekenInvoer::DmGraasAan, &TRekenInvoer::VmGraasAan, &TRekenInvoer::DmStalAan,
                &TRekenInvoer::VmStalAan,  &TRekenInvoer::CompostAan, &TRekenInvoer::FracDunAan,
                &TRekenInvoer::FracDikAan, &TRekenInvoer::RenuWatAan, &TRekenInvoer::MinConcAan,
                &TRekenInvoer::DigestAan,  &TRekenInvoer::OverigAan};
            float gegeven[std::size(aankoop)];
            for (std::size_t i = 0; i < std::size(aankoop); ++i) gegeven[i] = (in.*aankoop[i]).Ton;
            const auto koop = [&](bool meer) {
                for (std::size_t i = 0; i < std::size(aankoop); ++i)
                    (in.*aankoop[i]).Ton = meer ? gegeven[i] + 25 : gegeven[i];
            };
            koop(true);
            const TCijfers meer = cijfers();
            koop(false);
            if (meer != vers) ++aankoopTelt;
            const TReken_BEC::TCO2Onthouden onthouden(bec);
            EXPECT_EQ(cijfers(), vers);
            koop(true);
            onthouden.Vergeet();
            EXPECT_EQ(cijfers(), meer);
            koop(false);
            onthouden.Vergeet();
            EXPECT_EQ(cijfers(), vers);
        }
        // While the results stand, what one stretch kept serves the next, only for the same shares.
        vb.Reken->BEC().UitkomstenVast(true);
        for (int keer = 0; keer < 2; ++keer) {
            {
                const TReken_BEC::TCO2Onthouden onthouden(bec);
                EXPECT_EQ(cijfers(), vers);
            }
            veenAlsKlei();
            {
                const TReken_BEC::TCO2Onthouden onthouden(bec);
                EXPECT_EQ(cijfers(), klei);
                terug.Zet();
                onthouden.Wissel();
                EXPECT_EQ(cijfers(), vers);
                veenAlsKlei();
                onthouden.Wissel();
                EXPECT_EQ(cijfers(), klei);
            }
            terug.Zet();
        }
        vb.Reken->BEC().UitkomstenVast(false);
        EXPECT_EQ(cijfers(), vers);
    }
    EXPECT_GT(aankoopTelt, 0);
}

}  // namespace
}  // namespace tolvane
