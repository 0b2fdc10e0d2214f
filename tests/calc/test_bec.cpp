// The greenhouse-gas module: organic matter per nitrogen of applied manure, corrected milk and
// meat with their allocation, road transport, enteric methane with the feed additives, manure
// organic matter and the methane of storage, digester and pasture; and bands on the example
// farms.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "calc/greenhouse/bec.h"
#include "calc/manure/mst.h"
#include "calc/excretion/zuz.h"
#include "calc_examples.h"
#include "calc_fixture.h"
#include "input/convert.h"
#include "model/error.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"
#include "norms_fixture.h"
#include "test_support.h"

namespace tolvane {
namespace {

class Broeikas : public test::RekenTest {
protected:
    void Bedrijf() {
        in->VeerasCode = "G";
        in->Dagnummer = 365;
        in->nKoe = 100, in->nPink = 35, in->nKalf = 30;
        in->Melk_LevFabriek = {950000, 4.4f, 3.5f, 99, 22};
        in->PcDrijfMk = 100, in->PcDrijfPi = 60;
        in->OppGrasprH = 40, in->OppMaisH = 10;
        Voer();
        // Methane factors (g CH4 per kg dry matter at 0, 40 and 80 % maize) and organic matter.
        in->VoorraadAanlegGk.CH4 = {19, 18, 17};
        in->VoorraadAanlegSm.CH4 = {17, 16, 15};
        in->VoorraadAanlegKv.CH4 = {16, 15, 14};
        for (RecVoorraadTotaal* r : {&in->VoorraadAanlegGk, &in->VoorraadAanlegSm, &in->VoorraadAanlegKv})
            r->OS = 900, r->VOS = 700;
    }
    const TReken_BEC& bec() { return reken.BEC(); }
    // The manure flows' figures the module reads, for the cases the farm cannot produce itself.
    TMSTVelden& mst() { return const_cast<TMSTVelden&>(reken.MST().Velden()); }
};

// --- organic matter per nitrogen of applied manure --------------------------------------------

TEST_F(Broeikas, OSPerNBlijftBinnenZijnGrenzen) {
    Bedrijf();
    Bereken();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* naam;
        float ghOS, ghN;
        float wm, fracDun, fracDik;  // grazing manure, thin and thick fraction
    } gevallen[] = {
        {"geen stikstof: 0, dus de ondergrens", 30, 0, 5, 1, 10},
        {"binnen de grenzen", 30, 4, 7.5f, 7.5f, 10},
        {"dunne fractie 0,5 wordt 1", 2, 4, 5, 1, 10},
        {"boven de plafonds", 100, 1, 100, 20, 50},
        {"geen getal: plafond, anders ondergrens", nan, 4, 5, 20, 50},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        for (RecMestGehalte* m : {&mst().FGehalteWmGraas, &mst().FGehalteDmGraas, &mst().FGehalteVmGraas,
                                  &mst().FGehalteFracDun, &mst().FGehalteFracDik})
            m->ghOS = g.ghOS, m->ghN = g.ghN;
        reken.BEC().BerekenModule();
        const TBECVelden& v = bec().Velden();
        EXPECT_FLOAT_EQ(v.FToediening_WmGraas_OSN, g.wm);
        EXPECT_FLOAT_EQ(v.FToediening_DmGraas_OSN, g.wm);
        EXPECT_FLOAT_EQ(v.FToediening_VmGraas_OSN, std::max(g.wm, 10.0f));
        EXPECT_FLOAT_EQ(v.FToediening_FracDun_OSN, g.fracDun);
        EXPECT_FLOAT_EQ(v.FToediening_FracDik_OSN, g.fracDik);
        // The other kinds are the norms'.
        EXPECT_EQ(v.FToediening_Compost_OSN, test::GeleverdeNormen().Norm_Mest(om_compost, val_OSN));
        EXPECT_GT(v.FToediening_Digest_OSN, 0);
    }
    // A second pass over the same farm leaves the same fields.
    const TBECVelden eerst = bec().Velden();
    reken.BEC().BerekenModule();
    EXPECT_EQ(bec().Velden(), eerst);
}

// --- corrected milk, meat, allocation and road transport ---------------------------------------

TEST_F(Broeikas, MeetmelkEnZijnEnergie) {
    Bedrijf();
    Bereken();
    in->Melk_LevFabriek = {600, 4.0f, 3.3f, 0, 0};
    in->Melk_ZelfZuivel = {400, 4.0f, 3.3f, 0, 0};
    in->Melk_Overig = {5000, 4.0f, 3.3f, 0, 0};  // milk not delivered does not count
    EXPECT_NEAR(bec().ProductieCMelk(), 999.88, 1e-3);
    EXPECT_NEAR(bec().EnergieMelk(), 3099.628, 1e-3);
}

TEST_F(Broeikas, VleesEnergiePerKgVolgtDeLeeftijd) {
    Bedrijf();
    Bereken();
    const struct {
        const char* ras;
        float lft, energie;
    } gevallen[] = {
        {"G", 0, 27.5f},    {"M", 0, 27.5f},    {"K", 0, 27.5f},    {"G", -3, 27.5f},  // below the table
        {"G", 100, 15.1f},  {"M", 100, 14.8f},  {"K", 100, 14.5f},                     // above it
        {"G", 1.5f, 19.95f}, {"M", 16, 12.25f}, {"K", 79, 14.5f},                       // halfway, a point
    };
    for (const auto& g : gevallen) {
        in->VeerasCode = g.ras;
        EXPECT_FLOAT_EQ(bec().EnergieVlees_pKg(g.lft), g.energie) << g.ras << " " << g.lft;
    }
    in->VeerasCode = "X";
    EXPECT_EQ(test::Fout([&] { bec().EnergieVlees_pKg(1); }), "Onbekend type: X");
    EXPECT_EQ(test::Fout([&] { bec().AllocatieFactorCMelk(); }), "Onbekend type: X");
}

TEST_F(Broeikas, VleesPerDiercategorieEnAllocatie) {
    Bedrijf();
    Bereken();
    in->nKoeAfvLev = 30, in->LftKoeAfv = 60;
    in->nPinkAfvLev = 5, in->nPinkAfvDood = 2, in->LftPinkAfv = 20;
    in->nKalfAfvLev = 10, in->LftKalfAfv = 4;
    in->nNukaAfvLev = 40;
    in->OvGraas[2].nIntern = 3;  // internal cows

    const auto vlees = [&](const char* c) { return bec().ProductieVlees(c); };
    const float w05 = reken.GewichtDier(0.5f);
    EXPECT_FLOAT_EQ(vlees("NU_A"), w05 * 40);
    EXPECT_FLOAT_EQ(bec().EnergieVlees("NU_A"), w05 * 40 * 24.8f);
    EXPECT_FLOAT_EQ(vlees("PI_A"), reken.GewichtDier(20) * 5);  // alive only on a dairy farm
    EXPECT_GT(vlees("MK_I"), 0);
    EXPECT_EQ(vlees("PI_I"), 0);
    for (const char* g : {"MK", "PI", "KA", "NU"})
        EXPECT_FLOAT_EQ(vlees(g), vlees((std::string(g) + "_A").c_str()) + vlees((std::string(g) + "_I").c_str()));
    EXPECT_NEAR(vlees("TOT"), vlees("MK") + vlees("PI") + vlees("KA") + vlees("NU"), 1e-2);

    const float fm = bec().AllocatieFactorCMelk();
    EXPECT_NEAR(fm, bec().EnergieMelk() / (bec().EnergieMelk() + bec().EnergieVlees("TOT")), 1e-6);
    EXPECT_TRUE(fm > 0.8f && fm < 0.95f) << fm;
    EXPECT_FLOAT_EQ(bec().AllocatieFactorVlees(), 1 - fm);

    // A young-stock farm counts dead animals too, has no cows or newborns to sell and no
    // internal cattle; all of the footprint goes to meat, however much milk is entered.
    in->TypeZUZ = "JV";
    EXPECT_FLOAT_EQ(vlees("PI_A"), reken.GewichtDier(20) * 7);
    EXPECT_EQ(vlees("MK_A"), 0);
    EXPECT_EQ(vlees("NU_A"), 0);
    EXPECT_EQ(vlees("MK_I"), 0);
    EXPECT_EQ(bec().AllocatieFactorCMelk(), 0);
    EXPECT_EQ(bec().AllocatieFactorVlees(), 1);

    // No milk and no meat: milk 0, meat 1.
    in->TypeZUZ = "MK";
    in->Melk_LevFabriek = {};
    in->nKoeAfvLev = in->nPinkAfvLev = in->nKalfAfvLev = in->nNukaAfvLev = in->OvGraas[2].nIntern = 0;
    EXPECT_EQ(bec().AllocatieFactorCMelk(), 0);
    EXPECT_EQ(bec().AllocatieFactorVlees(), 1);

    EXPECT_EQ(test::Fout([&] { vlees("XX"); }), "Reken_BEC - ProductieVlees: Onbekende diercat: XX");
    EXPECT_EQ(test::Fout([&] { bec().EnergieVlees("mk"); }), "Reken_BEC - EnergieVlees: Onbekende diercat: mk");
}

TEST_F(Broeikas, VervoerOverDeWeg) {
    Bedrijf();
    Bereken();
    // 10 t over 50 km is 500 t-km; the road norm is 95 g fossil CO2-eq per t-km.
    EXPECT_FLOAT_EQ(bec().CO2_Trasport(co2_fos, 10000, 50), 47.5f);
    EXPECT_FLOAT_EQ(bec().CO2_Trasport(co2_tot, 10000, 50), 47.5f);
    EXPECT_EQ(bec().CO2_Trasport(co2_bio, 10000, 50), 0);
    EXPECT_EQ(test::Fout([&] { bec().CO2_Trasport(static_cast<Tco2cat>(7), 1, 1); }),
              "Reken_BEC - CO2_Trasport: Onbekende co2-cat: 7");
}

// The road norm is read from the store, column by emission kind: a norms database whose road
// row has 100 g fossil and 20 g peat-oxidation CO2-eq per t-km gives 50 and 10 kg for 10 t over
// 50 km, and their sum in the total.
TEST(BroeikasVervoer, NormUitDeOpslagPerSoort) {
    std::string coef = test::DataCsv("GHG_COEF");
    const std::string rij = "TRA,EURO5,-,0,95,0,0,";
    const auto pos = coef.find(rij);
    ASSERT_NE(pos, std::string::npos);
    coef.replace(pos, rij.size(), "TRA,EURO5,-,0,100,0,20,");
    const test::FixtureDb db({{"GHG_COEF", coef}}, {test::DataMap}, false);
    TNormen normen(db.Pad());
    normen.VulNormen();
    auto in = std::make_unique<TRekenInvoer>();
    auto uit = std::make_unique<TRekenUitvoer>();
    in->NulStellingRekenInvoer();
    in->ObjNorm = &normen;
    in->LandCode = "NL", in->TypeZUZ = "JV", in->Jaartal = 2025, in->jnRekenIntern = true;
    TReken reken;
    reken.BerekenUitvoer(*in, *uit, normen);
    const TReken_BEC& bec = reken.BEC();
    const struct {
        Tco2cat soort;
        float kg;
    } gevallen[] = {{co2_fos, 50}, {co2_vox, 10}, {co2_tot, 60}, {co2_bio, 0}, {co2_luc, 0}};
    for (const auto& g : gevallen) EXPECT_FLOAT_EQ(bec.CO2_Trasport(g.soort, 10000, 50), g.kg) << NaamVan(g.soort);
    EXPECT_EQ(bec.CO2_Trasport(co2_fos, 0, 50), 0);
}

// --- enteric methane ----------------------------------------------------------------------------

TEST_F(Broeikas, ReductieDoorNitraatEn3NOP) {
    Bedrijf();
    Bereken();
    const float r = RestFr_Voeren("KV");
    // Intake of 11.1 kg a cow a day; nitrate dose in g and 3-NOP dose in mg per kg dry matter.
    const float opn = 365 * 100 * 11.1f;
    const struct {
        float dosis, sil, bov;
    } gevallen[] = {
        {0, 0, 0},
        {16.7f, 20.4f, 28.0965f * 16.7f / 60},  // nitrate at its reference dose
        {30, 32.5163f, 28.0965f * 0.5f},    // 3-NOP computed at 60 mg, scaled by a half
        {60, 59.8463f, 28.0965f},
        {200, 0, 46.7865f},                 // 3-NOP capped at 130 mg; nitrate past 100 %
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.dosis);
        in->VerbruikSilvNO3_Kg = g.dosis * opn / (r * 1000);
        in->VerbruikBov3NOP_Kg = g.dosis * opn / (r * 1000 * 1000);
        if (g.dosis < 100) {
            EXPECT_NEAR(bec().CH4_ReductieSil(opn), g.sil, 1e-3);
        }
        EXPECT_NEAR(bec().CH4_ReductieBov(opn), g.bov, 1e-3);
    }
    // A cow eating far more than the reference gets less from nitrate, never a negative reduction.
    in->VerbruikSilvNO3_Kg = 1;
    EXPECT_EQ(bec().CH4_ReductieSil(opn * 10), 0);
    // 3-NOP works only on what is eaten indoors: half a year at pasture halves the reduction.
    in->VerbruikBov3NOP_Kg = 100 * opn / (r * 1000 * 1000);
    const float binnen = bec().CH4_ReductieBov(opn);
    in->WeidMk_B = {182.5f, 24, 0};
    in->VerbruikBov3NOP_Kg *= 0.5f;  // the same dose on the indoor intake
    EXPECT_NEAR(bec().CH4_ReductieBov(opn), binnen / 2, 1e-3);
}

TEST_F(Broeikas, PensmethaanPerCategorie) {
    Bedrijf();
    Bereken();
    const auto ch4 = [&](Tch4pens c) { return bec().CH4_Pens(c); };
    const auto voergroepen = [&] {
        double s = 0;
        for (int c = ch4pens_vg; c <= ch4pens_mp; ++c) s += ch4(static_cast<Tch4pens>(c));
        return s;
    };
    const float melkvee = ch4(ch4pens_melkvee);
    EXPECT_GT(ch4(ch4pens_koeien), 10000);
    EXPECT_FLOAT_EQ(melkvee, ch4(ch4pens_koeien) + ch4(ch4pens_jongvee));
    EXPECT_EQ(ch4(ch4pens_reductie), 0);
    EXPECT_EQ(ch4(ch4pens_ovgraas), 0);
    EXPECT_FLOAT_EQ(ch4(ch4pens_totaal), melkvee);
    EXPECT_NEAR(voergroepen(), melkvee, melkvee * 1e-4);
    EXPECT_EQ(ch4(ch4pens_vg), 0);  // no grazing, no fresh grass

    // Both additives: their reductions multiply on the cows' methane.
    const float opn = static_cast<float>(reken.ZUZ().Velden().Opname_Mk.Tot_Kgds);
    in->VerbruikSilvNO3_Kg = 2000, in->VerbruikBov3NOP_Kg = 20;
    const double fs = 1 - bec().CH4_ReductieSil(opn) / 100, fb = 1 - bec().CH4_ReductieBov(opn) / 100;
    ASSERT_LT(fs, 1);
    ASSERT_LT(fb, 1);
    const float red = ch4(ch4pens_reductie);
    EXPECT_NEAR(red, ch4(ch4pens_koeien) * (fs * fb - 1), 0.05);
    EXPECT_NEAR(ch4(ch4pens_totaal), melkvee + red, 0.05);
    EXPECT_NEAR(voergroepen(), melkvee + red, melkvee * 1e-4);

    // The plan's correction: the herd and with it the reduction scale, and the feed groups
    // count the corrected reduction once.
    in->Param_Pens = {true, 0.9f};
    EXPECT_NEAR(ch4(ch4pens_melkvee), 0.9 * melkvee, 0.05);
    EXPECT_NEAR(ch4(ch4pens_reductie), 0.9 * red, 0.05);
    EXPECT_NEAR(voergroepen(), ch4(ch4pens_melkvee) + ch4(ch4pens_reductie), melkvee * 1e-4);
    in->Param_Pens = {};

    // Other grazers by the conventional or the organic norm.
    const RecNormenOvGraas& n = test::GeleverdeNormen().Normen_OvGraas()[8];
    in->OvGraas[8].nDieren = 10;
    EXPECT_FLOAT_EQ(ch4(ch4pens_ovgraas), 10 * n.Gb.EmPens_CH4);
    in->BioBedrijf = true;
    EXPECT_FLOAT_EQ(ch4(ch4pens_ovgraas), 10 * n.Bio.EmPens_CH4);
    EXPECT_NEAR(ch4(ch4pens_totaal), ch4(ch4pens_melkvee) + red + ch4(ch4pens_ovgraas), 0.05);

    // In CO2-equivalents: biogenic only, the other grazers left out for the dairy herd.
    const float gwp = test::GeleverdeNormen().Normen_GHG().Gwp_CH4bio;
    const auto co2 = [&](Tco2pens c, Tco2cat k, bool alloc) { return bec().CO2_Pens_Alloc(c, k, alloc); };
    EXPECT_NEAR(co2(co2pens_totaal, co2_tot, true), (ch4(ch4pens_melkvee) + red) * gwp, 1);
    EXPECT_NEAR(co2(co2pens_totaal, co2_bio, false), ch4(ch4pens_totaal) * gwp, 1);
    EXPECT_FLOAT_EQ(co2(co2pens_kv, co2_tot, true), ch4(ch4pens_kv) * gwp);
    for (Tco2cat k : {co2_fos, co2_vox, co2_luc}) {
        EXPECT_EQ(co2(co2pens_totaal, k, false), 0);
        EXPECT_EQ(co2(static_cast<Tco2pens>(40), k, false), 0);  // not even a wrong category raises
    }
    EXPECT_EQ(test::Fout([&] { ch4(static_cast<Tch4pens>(30)); }), "Reken_BEC - CH4_Pens: Onbekende ch4em-cat: 30");
    EXPECT_EQ(test::Fout([&] { co2(static_cast<Tco2pens>(40), co2_bio, true); }),
              "Reken_BEC - CO2_Pens: Onbekende co2em-cat: 40");
}

TEST_F(Broeikas, MaisaandeelKiestDeMethaanfactor) {
    // The feeds' three factors hold at 0, 40 and 80 % maize silage in the roughage: without
    // maize only the first counts, with maize alone only the third, at 20 % the first two half.
    const struct {
        const char* naam;
        float mais, gras;  // stock laid in, kg dry matter
        double deel[3];    // the share of each factor in the herd's methane
    } gevallen[] = {
        {"0 %", 0, 600000, {1, 0, 0}},
        {"20 %", 150000, 600000, {0.5, 0.5, 0}},
        {"100 %", 400000, 0, {0, 0, 1}},
    };
    const auto verschuif = [&](int k, float d) {
        for (RecVoorraadTotaal* r : {&in->VoorraadAanlegGk, &in->VoorraadAanlegSm, &in->VoorraadAanlegKv})
            r->CH4[k] += d;
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Bedrijf();
        in->VoorraadAanlegSm.Hoev = g.mais, in->VoorraadAanlegGk.Hoev = g.gras;
        Bereken();
        const double voor = bec().CH4_Pens(ch4pens_melkvee);
        for (int k = 1; k <= 3; ++k) verschuif(k, 5);
        const double alle = bec().CH4_Pens(ch4pens_melkvee) - voor;  // the same for every share
        for (int k = 1; k <= 3; ++k) verschuif(k, -5);
        ASSERT_GT(alle, 100);
        for (int k = 1; k <= 3; ++k) {
            verschuif(k, 5);
            EXPECT_NEAR(bec().CH4_Pens(ch4pens_melkvee) - voor, g.deel[k - 1] * alle, 0.05) << k;
            verschuif(k, -5);
        }
    }
}

// --- manure organic matter, storage, digester and pasture methane -------------------------------

TEST_F(Broeikas, OrganischeStofVanDeMest) {
    Bedrijf();
    Bereken();
    const float drijf = bec().OS_Mest_Melkvee(dvw_drijf), vast = bec().OS_Mest_Melkvee(dvw_vast);
    EXPECT_GT(drijf, 0);
    EXPECT_GT(vast, 0);  // heifers on solid manure
    EXPECT_NEAR(bec().OS_Mest_Melkvee(dvw_tot), drijf + vast + bec().OS_Mest_Melkvee(dvw_weid), 1);
    EXPECT_GT(bec().OS_Vorest_Melkvee(dvw_vast), 0);
    EXPECT_EQ(bec().OS_Vorest_Melkvee(dvw_drijf), 0);  // no whole milk into the pit
    EXPECT_EQ(bec().OS_Strooi_Melkvee(dvw_weid), 0);
    // Other grazers: nothing, whatever is asked, without animals.
    EXPECT_EQ(bec().OS_Mest_Ovgraas(static_cast<TdvwSoort>(9)), 0);
    EXPECT_EQ(bec().OS_Vorest_Ovgraas(dvw_weid), 0);

    const struct {
        const char* melding;
        std::function<void()> vraag;
    } fouten[] = {
        {"Reken_BEC - OS_Vorest_Melkvee: Onbekende mest-cat: dvw_weid", [&] { bec().OS_Vorest_Melkvee(dvw_weid); }},
        {"Reken_BEC - OS_Mest_Melkvee: Onbekende dvw-cat: 9",
         [&] { bec().OS_Mest_Melkvee(static_cast<TdvwSoort>(9)); }},
        {"Reken_BEC - OS_Strooi_Melkvee: Onbekende mest-cat: 9",
         [&] { bec().OS_Strooi_Melkvee(static_cast<TdvwSoort>(9)); }},
        {"Reken_BEC - CH4_Stop: Onbekende ch4em-cat: 9", [&] { bec().CH4_Stop(static_cast<Tch4stop>(9)); }},
        {"Reken_BEC - CO2_Stop: Onbekende co2em-cat: 9",
         [&] { bec().CO2_Stop_Alloc(static_cast<Tco2stop>(9), co2_fos, true); }},
        {"Reken_BEC - CH4_Weid: Onbekende ch4em-cat: 9", [&] { bec().CH4_Weid(static_cast<Tch4weid>(9)); }},
    };
    for (const auto& f : fouten) EXPECT_EQ(test::Fout(f.vraag), f.melding);
    in->OvGraas[8].nDieren = 10;
    EXPECT_EQ(test::Fout([&] { bec().OS_Mest_Ovgraas(static_cast<TdvwSoort>(9)); }),
              "Reken_BEC - OS_Mest_OvGraas: Onbekende dvw-cat: 9");
    EXPECT_EQ(test::Fout([&] { bec().OS_Vorest_Ovgraas(dvw_weid); }),
              "Reken_BEC - OS_Vorest_Ovgraas: Onbekende mest-cat: dvw_weid");
    EXPECT_EQ(test::Fout([&] { bec().OS_Strooi_Ovgraas(static_cast<TdvwSoort>(9)); }),
              "Reken_BEC - OS_Strooi_OvGraas: Onbekende mest-cat: 9");
}

TEST_F(Broeikas, OpslagmethaanMetEnZonderVergisting) {
    Bedrijf();
    Bereken();
    const auto ch4 = [&](Tch4stop c) { return bec().CH4_Stop(c); };
    const double sd = bec().OS_Mest_Melkvee(dvw_drijf) + bec().OS_Strooi_Melkvee(dvw_drijf);
    ASSERT_GT(sd, 0);
    // Undigested slurry: MCF 17.
    EXPECT_NEAR(ch4(ch4stop_mvee_dm), sd * 0.1474 * 17 / 100, 0.05);
    EXPECT_GT(ch4(ch4stop_mvee_vm), 0);
    EXPECT_FLOAT_EQ(ch4(ch4stop_melkvee), ch4(ch4stop_mvee_dm) + ch4(ch4stop_mvee_vm));
    EXPECT_EQ(ch4(ch4stop_mvee_dmverg), 0);
    EXPECT_EQ(ch4(ch4stop_verglek), 0);
    EXPECT_EQ(ch4(ch4stop_ovgraas), 0);

    // All slurry digested on the farm: MCF 4, all of it from digested slurry.
    in->jnMestVergisting = true;
    in->MestVergisting_Bed.Hoev_Ton = 1000;
    mst().FDmGraasNaarOpslag_Ton = 1000, mst().FVergistDmGraas.Ton = 1000;
    EXPECT_NEAR(ch4(ch4stop_mvee_dm), sd * 0.1474 * 4 / 100, 0.05);
    EXPECT_FLOAT_EQ(ch4(ch4stop_mvee_dmverg), ch4(ch4stop_mvee_dm));
    // 4.3 % of 92 % of the potential leaks; substrate adds its methane by its phosphate content.
    EXPECT_NEAR(ch4(ch4stop_verglek), sd * 0.1474 * 0.92 * 0.043, 0.05);
    in->MestVergisting_Bed.Substraat.Aanvoer = {100, 0, 100};  // 2.29 kg P2O5 a ton
    EXPECT_NEAR(ch4(ch4stop_verglek), (sd * 0.1474 * 0.92 + 4081.04) * 0.043, 0.05);

    // Half sent off the farm with more digestate taken back than sent: off-farm MCF 3 + 1.
    in->MestVergisting_Bed.Hoev_Ton = 0, in->MestVergisting_Ext.Hoev_Ton = 500, in->DigestAan.Ton = 800;
    mst().FVergistDmGraas.Ton = 0;
    EXPECT_NEAR(ch4(ch4stop_mvee_dm), sd * 0.1474 * (17 * 0.5 + 4 * 0.5) / 100, 0.05);
    EXPECT_NEAR(ch4(ch4stop_mvee_dmverg), sd * 0.5 * 0.1474 * 4 / 100, 0.05);
    EXPECT_EQ(ch4(ch4stop_verglek), 0);  // no digester of its own

    // A herd without slurry makes no slurry methane, sawdust or not.
    auto& z = const_cast<TZUZVelden&>(reken.ZUZ().Velden());
    z.frExcretieDrijf_Melkvee = {};
    EXPECT_EQ(ch4(ch4stop_mvee_dm), 0);
}

TEST_F(Broeikas, OpslagInCO2EquivalentenEnWeidemethaan) {
    Bedrijf();
    Bereken();
    const TNormen_GHG& ghg = test::GeleverdeNormen().Normen_GHG();
    const auto co2 = [&](Tco2stop c, Tco2cat k, bool alloc) { return bec().CO2_Stop_Alloc(c, k, alloc); };
    const float a = bec().CH4_Stop(ch4stop_melkvee);
    EXPECT_NEAR(co2(co2stop_ch4, co2_bio, true), a * ghg.Gwp_CH4bio, 0.5);
    EXPECT_EQ(co2(co2stop_ch4, co2_fos, false), 0);
    EXPECT_EQ(co2(co2stop_n2o, co2_bio, false), 0);
    EXPECT_FLOAT_EQ(co2(co2stop_totaal, co2_tot, false),
                    co2(co2stop_ch4, co2_tot, false) + co2(co2stop_n2o, co2_tot, false));
    for (Tco2cat k : {co2_vox, co2_luc}) {
        EXPECT_EQ(co2(co2stop_totaal, k, false), 0);
        EXPECT_EQ(co2(static_cast<Tco2stop>(9), k, false), 0);
    }
    // No grazing, no pasture methane; with grazing hours the manure at pasture gives MCF 1.
    EXPECT_EQ(bec().CH4_Weid(ch4weid_totaal), 0);
    auto& z = const_cast<TZUZVelden&>(reken.ZUZ().Velden());
    z.frExcretieWeid_Melkvee = {0.2f, 0.15f, 0.05f, 0};
    const float w = bec().OS_Mest_Melkvee(dvw_weid);
    ASSERT_GT(w, 0);
    EXPECT_NEAR(bec().CH4_Weid(ch4weid_melkvee), w * 0.1474 / 100, 1e-3);
    EXPECT_FLOAT_EQ(bec().CH4_Weid(ch4weid_totaal), bec().CH4_Weid(ch4weid_melkvee));
}

TEST_F(Broeikas, GeenGetalStoptDeBerekening) {
    Bedrijf();
    Bereken();
    constexpr float inf = std::numeric_limits<float>::infinity();
    in->Melk_LevFabriek.KgMelk = inf;
    EXPECT_EQ(test::Fout([&] { bec().ProductieCMelk(); }),
              "Controleer de invoer bij \"Veestapel: melkproductie\" op te grote of onmogelijke waarden: de berekening "
              "geeft daarmee geen eindig getal (uitkomst ProductieCMelk.meetmelk, NaN).");
    auto& z = const_cast<TZUZVelden&>(reken.ZUZ().Velden());
    z.frExcretieDrijf_Melkvee[0] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(test::Fout([&] { bec().CH4_Stop(ch4stop_melkvee); }),
              "Uitkomst OS_Mest_Melkvee.dvw_drijf is geen eindig getal (NaN); controleer de invoer op te grote of "
              "onmogelijke waarden.");
}

// --- the example farms ----------------------------------------------------------------------------

TEST(BroeikasVoorbeelden, MethaanMelkEnMestBinnenRedelijkeGrenzen) {
    int n = 0;
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        ++n;
        const TRekenInvoer& in = *vb.In;
        const TReken_BEC& bec = vb.Reken->BEC();
        const float melkvee = bec.CH4_Pens(ch4pens_melkvee), red = bec.CH4_Pens(ch4pens_reductie);
        double groepen = 0;
        for (int c = ch4pens_vg; c <= ch4pens_mp; ++c) groepen += bec.CH4_Pens(static_cast<Tch4pens>(c));
        EXPECT_NEAR(groepen, melkvee + red, 1 + 1e-3 * melkvee);
        EXPECT_NEAR(bec.CH4_Pens(ch4pens_totaal), melkvee + red + bec.CH4_Pens(ch4pens_ovgraas), 0.1);
        EXPECT_FLOAT_EQ(bec.CH4_Stop(ch4stop_melkvee), bec.CH4_Stop(ch4stop_mvee_dm) + bec.CH4_Stop(ch4stop_mvee_vm));
        EXPECT_NEAR(bec.CH4_Weid(ch4weid_totaal), bec.CH4_Weid(ch4weid_melkvee) + bec.CH4_Weid(ch4weid_ovgraas), 1e-2);
        for (float f : {bec.CH4_Stop(ch4stop_ovgraas), bec.CH4_Weid(ch4weid_totaal), bec.OS_Mest_Ovgraas(dvw_tot),
                        bec.CO2_Stop_Alloc(co2stop_totaal, co2_tot, false)})
            EXPECT_TRUE(std::isfinite(f) && f >= 0) << f;
        EXPECT_GE(bec.CO2_Stop_Alloc(co2stop_totaal, co2_tot, false),
                  bec.CO2_Stop_Alloc(co2stop_totaal, co2_tot, true));

        if (in.TypeZUZ == "MK") {
            // A cow emits about 130 kg CH4 a year from her rumen.
            const float perKoe = bec.CH4_Pens(ch4pens_koeien) / in.nKoe;
            EXPECT_TRUE(perKoe > 100 && perKoe < 160) << perKoe;
            const float geleverd = in.Melk_LevFabriek.KgMelk + in.Melk_ZelfZuivel.KgMelk;
            const float fpcm = bec.ProductieCMelk() / geleverd;
            EXPECT_TRUE(fpcm > 0.95f && fpcm < 1.15f) << fpcm;
            const float af = bec.AllocatieFactorCMelk();
            EXPECT_TRUE(af > 0.8f && af < 0.95f) << af;
        } else {
            EXPECT_EQ(bec.AllocatieFactorCMelk(), 0);
            EXPECT_EQ(bec.CH4_Pens(ch4pens_koeien), 0);
        }
    }
    EXPECT_GE(n, 3);
}

// A driver that calculated another farm first gives each example farm the figures of its own
// calculation: the module's carbon fields are reset, the manure flows start afresh, and the
// getters asked after the run read that run.
TEST(BroeikasVoorbeelden, TweedeBedrijfOpDezelfdeDriver) {
    const std::vector<test::TBerekendVoorbeeld>& vbn = test::BerekendeVoorbeelden();
    ASSERT_EQ(vbn.size(), 3u);
    for (std::size_t i = 0; i < vbn.size(); ++i) {
        const test::TBerekendVoorbeeld& eerst = vbn[(i + 1) % vbn.size()];
        const test::TBerekendVoorbeeld& vb = vbn[i];
        SCOPED_TRACE(eerst.Naam + " dan " + vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        TReken reken;
        auto inA = std::make_unique<TRekenInvoer>(*eerst.In);
        auto uitA = std::make_unique<TRekenUitvoer>();
        reken.BerekenUitvoer(*inA, *uitA, *eerst.Normen);
        // Converted anew: the example's input holds the rates its run spread.
        auto in = std::make_unique<TRekenInvoer>();
        VulRekenObject(*vb.Scherm, *in, *vb.Normen);
        auto uit = std::make_unique<TRekenUitvoer>();
        reken.BerekenUitvoer(*in, *uit, *vb.Normen);
        const TReken_BEC &bec = reken.BEC(), &vers = vb.Reken->BEC();
        EXPECT_TRUE(bec.Velden() == vers.Velden());
        EXPECT_TRUE(reken.MST().Velden() == vb.Reken->MST().Velden());
        EXPECT_EQ(uit->Broeikasgassen, vb.Uit->Broeikasgassen);
        EXPECT_EQ(uit->CheckMest, vb.Uit->CheckMest);
        const struct {
            const char* naam;
            std::function<float(const TReken_BEC&)> getter;
        } getters[] = {
            {"CFP_Tot_OnFarm", [](const TReken_BEC& b) { return b.CFP_Tot_OnFarm(); }},
            {"CFP_Tot_OffFarm", [](const TReken_BEC& b) { return b.CFP_Tot_OffFarm(); }},
            {"CO2_Miner", [](const TReken_BEC& b) { return b.CO2_Miner(co2miner_totaal); }},
            {"CO2_Veld", [](const TReken_BEC& b) { return b.CO2_Veld(co2veld_totaal); }},
            {"CO2_Ene", [](const TReken_BEC& b) { return b.CO2_Ene_Alloc(co2ene_totaal, co2_tot, true); }},
            {"CO2_Aan", [](const TReken_BEC& b) { return b.CO2_Aan_Alloc(co2aan_totaal, co2_tot, true); }},
            {"CH4_Pens", [](const TReken_BEC& b) { return b.CH4_Pens(ch4pens_totaal); }},
            {"CH4_Stop", [](const TReken_BEC& b) { return b.CH4_Stop(ch4stop_melkvee); }},
            {"EOS_Saldo", [](const TReken_BEC& b) { return b.EOS_Saldo('T', 'T'); }},
        };
        for (const auto& g : getters) EXPECT_EQ(g.getter(bec), g.getter(vers)) << g.naam;
    }
}

}  // namespace
}  // namespace tolvane
