// The farm-gate balance, the cycle of herd, manure, soil and crop, the soil balances, and the
// checks that refuse a run: a negative ration, too much fresh grass bought, cycles that do not
// close.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/phosphate/bep.h"
#include "calc/driver/driver.h"
#include "calc/excretion/zuz.h"
#include "calc_examples.h"
#include "calc_fixture.h"
#include "model/calc_output_fields.h"
#include "model/numbers.h"
#include "model/screen_input.h"
#include "test_support.h"

namespace tolvane {
namespace {

// A dairy farm on sand with grassland, maize and arable land, calculated as a full cycle; an
// internal run, so the figures can be looked at whether its cycles close or not.
class Balansen : public test::RekenTest {
protected:
    void Bedrijf() {
        in->VeerasCode = "G";
        in->nKoe = 100, in->nPink = 35, in->nKalf = 30;
        in->nKoeAan = 2, in->LftKoeAan = 40, in->nPinkAfvLev = 5, in->LftPinkAfv = 20;
        in->Melk_LevFabriek = {950000, 4.4f, 3.5f, 99, 22};
        in->PcDrijfMk = 100, in->PcDrijfPi = 60;
        in->OppGrasprH = 40, in->OppMaisH = 10, in->OppAkkerH = 5;
        in->Teeltw_Graspr.OppContinu = 40, in->Teeltw_Mais.OppContinu = 10, in->Teeltw_Akker.OppContinu = 5;
        in->PcBodemGraspr[3] = 100, in->PcBodemMais[4] = 100, in->PcBodemAkker[4] = 100;
        in->jnRekenKringloop = true, in->jnRekenIntern = true;
        Voer();
    }
    // Every published number of the run by its field ("KringMinerVeeMst[1]").
    void BerekenMetGetallen() {
        reken.ZetGepubliceerd(&gepubliceerd);
        Bereken();
        reken.ZetGepubliceerd(nullptr);
        for (const TGepubliceerd& g : gepubliceerd) getal[g.Veld] = g.Waarde;
    }
    std::vector<TGepubliceerd> gepubliceerd;
    std::map<std::string, extended> getal;
};

// --- the farm-gate balance ---------------------------------------------------------------------

TEST_F(Balansen, FosfaatIsFosforMaal229VoorElkePost) {
    Bedrijf();
    in->StrAanvoer = {1000, 6, 1.5f}, in->DmStalAan = {200, 1000, 400}, in->DmStalAfv = {50, 250, 100};
    in->AankoopAanlegKv.P = 5, in->VoorraadEindKv = in->VoorraadAanlegKv;
    BerekenMetGetallen();
    const std::string aan[] = {"VEE", "OM",  "STR",      "INT", "KM",  "KV", "RV",
                               "KLV", "GBV", "GBV_MAIS", "DEP", "MIN", "TOT"};
    const std::string afv[] = {"MLK", "VEE", "OM", "STR", "RV", "TOT"};
    const std::string mut[] = {"VEE", "OM", "STR", "RV", "KV", "KM", "TOT"};
    const auto gelijk = [](float p2o5, float p) { EXPECT_NEAR(p2o5, p * 2.29f, 1e-3f * (1 + std::fabs(p2o5))); };
    for (const std::string& c : aan) {
        SCOPED_TRACE(c);
        gelijk(reken.MinBalansAan("P2O5", c), reken.MinBalansAan("P", c));
    }
    for (const std::string& c : afv) {
        SCOPED_TRACE(c);
        gelijk(reken.MinBalansAfv("P2O5", c), reken.MinBalansAfv("P", c));
    }
    for (const std::string& c : mut) {
        SCOPED_TRACE(c);
        gelijk(reken.MinBalansMut("P2O5", c), reken.MinBalansMut("P", c));
    }
    gelijk(reken.MinBalansOver("P2O5"), reken.MinBalansOver("P"));
    gelijk(reken.MinBalansBodem("P2O5"), reken.MinBalansBodem("P"));
    // The manure records hold P2O5: turned into P first.
    EXPECT_NEAR(reken.MinBalansAan("P", "OM") * in->OppBedrijf(), 400 / 2.29f, 1e-2f);
    EXPECT_NEAR(reken.MinBalansAan("N", "OM") * in->OppBedrijf(), 1000, 1e-2f);
    EXPECT_NEAR(reken.MinBalansAan("P", "STR") * in->OppBedrijf(), 1.5f, 1e-4f);
    // The totals are the sums of their items.
    float s = 0;
    for (const char* c : {"VEE", "OM", "STR", "INT", "KM", "KV", "RV", "KLV", "GBV", "DEP", "MIN"})
        s += reken.MinBalansAan("N", c);
    EXPECT_NEAR(reken.MinBalansAan("N", "TOT"), s, 1e-3f);
    // Nothing but N, P and P2O5 is a nutrient; nitrogen alone has gaseous losses.
    EXPECT_EQ(reken.MinBalansAan("K", "XYZ"), 0);
    for (int v = 0; v < AantalLeden<Temverl>(); ++v) EXPECT_EQ(reken.MinBalansVerl("P", static_cast<Temverl>(v)), 0);
    // The published farm-gate figures are these.
    EXPECT_NEAR(getal["KringBedrijfAan[0][1]"], reken.MinBalansAan("N", "TOT"), 1e-3);
    EXPECT_NEAR(getal["KringBedrijfAan[8][2]"], reken.MinBalansAan("P2O5", "KLV") + reken.MinBalansAan("P2O5", "GBV"),
                1e-3);
    EXPECT_NEAR(getal["KringBedrijfOvr[0][2]"], reken.MinBalansOver("P2O5"), 1e-3);
}

TEST_F(Balansen, OnbekendePostNoemtDeCode) {
    Bedrijf();
    Bereken();
    const struct {
        std::function<void()> vraag;
        const char* fout;
    } gevallen[] = {
        {[&] { reken.MinBalansAan("N", "KX"); }, "Reken_VUM - MinBalansAan: Onbekende soort: KX"},
        {[&] { reken.MinBalansAan("P", "Q"); }, "Reken_VUM - MinBalansAan: Onbekende soort: Q"},
        {[&] { reken.MinBalansAfv("N", "KM"); }, "Reken_VUM - MinBalansAfv: Onbekende soort: KM"},
        {[&] { reken.MinBalansMut("P2O5", "KL"); }, "Reken_VUM - MinBalansMut: Onbekende soort: KL"},
        {[&] { reken.MinBalansMut("N", "DEP"); }, "Reken_VUM - MinBalansMut: Onbekende soort: DEP"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(test::Fout(g.vraag), g.fout);
}

TEST_F(Balansen, VlinderbloemigenEnVanggewassen) {
    Bedrijf();
    in->Volggewas.Maisland.Opp.VangWel = 5, in->Volggewas.Akkerland.Opp.VangWel = 3;
    Bereken();
    const float A = in->OppBedrijf();
    // 40 kg N per ha of catch crop on maize land, 60 on arable land, grassland none here.
    EXPECT_NEAR(reken.MinBalansAan("N", "GBV_MAIS") * A, 5 * 40, 1e-3f);
    EXPECT_NEAR(reken.MinBalansAan("N", "GBV_AKKER") * A, 3 * 60, 1e-3f);
    EXPECT_EQ(reken.MinBalansAan("N", "GBV_GRAS"), 0);
    EXPECT_NEAR(reken.MinBalansAan("N", "GBV") * A, 380, 1e-2f);
    EXPECT_EQ(reken.MinBalansAan("P", "GBV"), 0);
    // No clover: no fixation, whatever the grass yields.
    EXPECT_EQ(reken.MinBalansAan("N", "KLV"), 0);
}

TEST_F(Balansen, DierenPerSoortBedrijf) {
    // Animals bought: a young-stock farm counts heifers and calves at its own age and knows no
    // cows or young calves; a dairy farm counts each group at its age.
    for (const char* type : {"MK", "JV"}) {
        SCOPED_TRACE(type);
        Bedrijf();
        in->TypeZUZ = type;
        in->nKoeAan = 5, in->LftKoeAan = 40, in->nPinkAan = 10, in->LftPinkAan = 22, in->nKalfAan = 20,
        in->LftKalfAan = 3, in->nNukaAan = 3, in->LftJvAan = 2;
        Bereken();
        const auto dier = [&](float n, float lft) {
            return n * reken.GewichtDier(lft) * reken.GehalteDier_N(lft) / 1000;
        };
        const float vrucht = reken.GewichtVruchtPink() * 10 * reken.GehalteDier_N(0) / 1000 * 0.91f;
        const float verwacht = std::string(type) == "JV"
                                   ? dier(10, 2) + dier(20, 2) + vrucht
                                   : dier(5, 40) + dier(10, 22) + dier(20, 3) + dier(3, 0.5f) + vrucht;
        EXPECT_NEAR(reken.MinBalansAan("N", "VEE") * in->OppBedrijf(), verwacht, 1e-3f * verwacht);
        uit = std::make_unique<TRekenUitvoer>();
    }
}

TEST_F(Balansen, ZonderOppervlakteIsElkePostPerHectareNul) {
    in->nKoe = 100, in->nPink = 35, in->nKalf = 30;
    in->Melk_LevFabriek = {950000, 4.4f, 3.5f, 99, 22};
    in->DmStalAfv = {2000, 9000, 3500};
    Voer();
    Bereken();
    ASSERT_EQ(in->OppBedrijf(), 0);
    for (const char* nut : {"N", "P", "P2O5"}) {
        for (const char* c : {"VEE", "OM", "STR", "INT", "KM", "KV", "RV", "KLV", "GBV", "DEP", "MIN", "TOT"})
            EXPECT_EQ(reken.MinBalansAan(nut, c), 0) << nut << " " << c;
        for (const char* c : {"MLK", "VEE", "OM", "STR", "RV", "TOT"}) EXPECT_EQ(reken.MinBalansAfv(nut, c), 0) << c;
        for (const char* c : {"VEE", "OM", "STR", "RV", "KV", "KM", "TOT"})
            EXPECT_EQ(reken.MinBalansMut(nut, c), 0) << c;
        EXPECT_EQ(reken.MinBalansOver(nut), 0);
        EXPECT_EQ(reken.MinBalansBodem(nut), 0);
    }
}

// --- the cycle, the soil balances, the key figures ---------------------------------------------

TEST_F(Balansen, KringloopVeeNaarMestIsDeBrutoExcretie) {
    Bedrijf();
    in->WeidMk_B.Dgn = 150, in->WeidMk_B.Uur = 8;
    BerekenMetGetallen();
    const float A = in->OppBedrijf();
    ASSERT_GT(reken.BrutoExcretieTot('N'), 0);
    EXPECT_NEAR(getal["KringMinerVeeMst[1]"], reken.BrutoExcretieTot('N') / A, 1e-3);
    EXPECT_NEAR(getal["KringMinerVeeMst[2]"], reken.BrutoExcretieTot('P') * 2.29 / A, 1e-3);
    // The herd's utilisation is written twice, once with its label.
    EXPECT_EQ(uit->KringVeeBalans[1],
              "(benutting = " + uit->KringBenutVee[1].substr(0, uit->KringBenutVee[1].size() - 2) + " %)");
    EXPECT_EQ(uit->KringBenutTot[1].substr(uit->KringBenutTot[1].size() - 2), " %");
    // The farm's utilisation never exceeds 100 %.
    EXPECT_LE(getal["KringBenutTot[1]"], 100);
    EXPECT_GT(getal["KringBenutTot[1]"], 0);
    // Feed losses and bedding, each its own figure.
    EXPECT_NE(uit->KringMinerVeeBod[1].find('+'), std::string::npos);
}

TEST_F(Balansen, BenuttingInDeTaalVanHetLand) {
    const struct {
        const char* land;
        const char* voor;
    } gevallen[] = {
        {"NL", "(benutting = "}, {"EU", "(utilisation = "}, {"NW", "(utnyttelse = "}, {"BE", "(benutting = "}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.land);
        Bedrijf();
        in->LandCode = g.land;
        uit = std::make_unique<TRekenUitvoer>();
        Bereken();
        for (int k = 1; k <= 2; ++k) {
            const std::string benut = uit->KringBenutVee[k].substr(0, uit->KringBenutVee[k].size() - 2);
            EXPECT_EQ(uit->KringVeeBalans[k], g.voor + benut + " %)");
            EXPECT_EQ(uit->KringBodBalans[k],
                      g.voor + uit->KringBenutBod[k].substr(0, uit->KringBenutBod[k].size() - 2) + " %)");
        }
    }
}

TEST_F(Balansen, MestKengetallenVanKunstmestEnOrganischeMest) {
    Bedrijf();
    in->Release = vum_plus;
    // 60 kg N per ha from mineral fertiliser and 140 from organic manure on 55 ha.
    auto scherm = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*scherm);
    scherm->OppGrasprH = 40, scherm->OppMaisH = 10;
    scherm->Kunstmesten[1].Omschr = "KAS";
    scherm->Kunstmesten[1].Aanvoer = "11000";
    scherm->Kunstmesten[1].Namm = "15", scherm->Kunstmesten[1].Nnit = "15";
    in->Km.Init(*scherm);
    in->DmStalAan = {700, 140 * 55, 2000};
    BerekenMetGetallen();
    ASSERT_NEAR(reken.MinBalansAan("N", "KM"), 60, 1e-3f);
    ASSERT_NEAR(reken.MinBalansAan("N", "OM"), 140, 1e-3f);
    EXPECT_NEAR(uit->KPI_NaanvMest_frKmAan, 0.3f, 1e-6f);
    EXPECT_NEAR(uit->KPI_NaanvMest_frOmAan, 0.7f, 1e-6f);
}

TEST_F(Balansen, ZonderMestIsHetAandeelKunstmestNul) {
    Bedrijf();
    in->Release = vum_plus;
    Bereken();
    EXPECT_EQ(uit->KPI_NaanvMest_frKmAan, 0);
    EXPECT_EQ(uit->KPI_NaanvMest_frOmAan, 1);
}

TEST_F(Balansen, GrondgebruikZonderOppervlakteBlijftLeeg) {
    Bedrijf();
    in->OppAkkerH = 0, in->Teeltw_Akker.OppContinu = 0, in->PcBodemAkker[4] = 0;
    BerekenMetGetallen();
    EXPECT_EQ(uit->BemestingAkker[1][1], "");
    EXPECT_EQ(uit->AanvoerAkker[1][1], "");
    EXPECT_EQ(uit->OverschotAkker[1], "");
    EXPECT_EQ(uit->VerliesNH3Akker[1], "");
    EXPECT_NE(uit->AanvoerMais[1][1], "");
    // Grazing manure is grassland's; removal rows 2 and 3 are never written.
    EXPECT_EQ(uit->AanvoerMais[4][1], "");
    EXPECT_EQ(uit->AfvoerGraspr[2][1], "");
    // The farm's surplus per hectare is the area-weighted soil surplus of the land uses.
    const extended verwacht = (getal["OverschotGraspr[1]"] * 40 + getal["OverschotMais[1]"] * 10) / 50;
    EXPECT_NEAR(getal["OverschotBedrijf_Ha[1][1]"], verwacht, 1e-3);
    // The soil cycle's rest reads the farm's table.
    EXPECT_EQ(uit->KringBodOvrRst[1], uit->OverschotBedrijf_Ha[4][1]);
    // The residuals are written with two decimals.
    EXPECT_NE(uit->KringBedCheck[1].find('.'), std::string::npos);
    EXPECT_EQ(uit->KringBedCheck[1].size() - uit->KringBedCheck[1].find('.'), 3u);
}

// --- the checks --------------------------------------------------------------------------------

TEST(RantsoenControle, NegatieveVoederwaardenPerCategorie) {
    auto uit = std::make_unique<TRekenUitvoer>();
    EXPECT_EQ(test::Fout([&] { TReken::ControleerRantsoen(*uit); }), "(geen fout)");
    uit->Voeding_Vem[1] = "-12";
    uit->Voeding_N[0] = "-0";  // a small negative value written as zero
    EXPECT_EQ(test::Fout([&] { TReken::ControleerRantsoen(*uit); }),
              "Voederwaarde rantsoen is negatief:\n- totaal : N-gehalte\n- vers gras : VEM-gehalte\n\n"
              "Met de opgegeven voervoorraden kan niet gerekend worden: pas eerst de invoer aan.");
}

TEST(VersGrasControle, AdviesNaarDeGrootsteVerhouding) {
    TReken::TVersGras vg;
    const auto fout = [&] { return test::Fout([&] { TReken::ControleerVersGras(vg); }); };
    // Nothing bought or sold: no check.
    vg.OpnameH = -1;
    EXPECT_EQ(fout(), "(geen fout)");
    // Bought, nothing sold and nothing eaten: every ratio is 0.
    vg.OpnameH = 0, vg.Aanvoer.Hoev = 5000, vg.FactorH = 1;
    EXPECT_EQ(fout(), "(geen fout)");
    // 5000 bought, 1000 sold, 3000 eaten: 1.25.
    vg.Afvoer.Hoev = 1000, vg.OpnameH = 3000;
    EXPECT_EQ(fout(),
              "De aanvoer van vers gras is groter dan de opname plus afvoer van vers gras.\n"
              "De set kan daardoor niet verder doorgerekend worden: pas eerst de invoer aan.\n\n"
              "Mogelijke oplossing:\n"
              "- verlaag de aanvoer van vers gras naar: 4000 kg ds\n"
              "- verlaag de afvoer van vers gras naar: 800 kg ds\n");
    // Exactly what is eaten and sold passes; the nitrogen ratio alone can fail it.
    vg.OpnameH = 4000;
    EXPECT_EQ(fout(), "(geen fout)");
    vg.FactorN = 1, vg.Aanvoer.N = 30, vg.Afvoer.N = 30, vg.OpnameN = 60;  // 150 / (30 + 60)
    EXPECT_NE(fout().find("naar: 3000 kg ds"), std::string::npos);
    // An undecided ratio or quantity does not pass.
    vg.FactorN = 0, vg.OpnameV = std::nanf(""), vg.FactorV = 1, vg.Aanvoer.VEM = 900;
    EXPECT_NE(fout(), "(geen fout)");
    vg = TReken::TVersGras{};
    vg.Aanvoer.Hoev = std::nanf(""), vg.FactorH = 1, vg.OpnameH = 3000;
    EXPECT_EQ(fout().rfind("De aanvoer van vers gras is groter", 0), 0u);
}

TEST(KringloopControle, SluitverschilIsNulAlsGeschreven) {
    const struct {
        const char* naam;
        std::string bedN, bedP, bodN, bodP;
        const char* fout;
    } gevallen[] = {
        {"alles sluit", "0.00", "-0.00", "0.00", "0.00", "(geen fout)"},
        {"met komma", "0,00", "-0,00", "0,00", "0,00", "(geen fout)"},
        {"0.01 bedrijf N", "0.01", "0.00", "0.00", "0.00",
         "De N-kringloop bedrijf is niet sluitend: pas eerst de invoer aan."},
        {"-0,01 bedrijf P", "0,00", "-0,01", "0,00", "0,00",
         "De P-kringloop bedrijf is niet sluitend: pas eerst de invoer aan."},
        {"-0.03 bodem N", "0.00", "0.00", "-0.03", "0.00",
         "De N-kringloop bodem is niet sluitend: pas eerst de invoer aan."},
        {"bodem N", "0.00", "0.00", "12.40", "9.00", "De N-kringloop bodem is niet sluitend: pas eerst de invoer aan."},
        {"bodem P", "0.00", "0.00", "0.00", "0,51", "De P-kringloop bodem is niet sluitend: pas eerst de invoer aan."},
        {"geen getal", "NaN", "0.00", "0.00", "0.00",
         "De N-kringloop bedrijf is niet sluitend: pas eerst de invoer aan."},
        {"niet geschreven", "0.00", "0.00", "", "0.00",
         "De N-kringloop bodem is niet sluitend: pas eerst de invoer aan."},
    };
    auto uit = std::make_unique<TRekenUitvoer>();
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        uit->KringBedCheck[1] = g.bedN, uit->KringBedCheck[2] = g.bedP;
        uit->KringBodCheck[1] = g.bodN, uit->KringBodCheck[2] = g.bodP;
        EXPECT_EQ(test::Fout([&] { TReken::ControleerKringlopen(*uit); }), g.fout);
    }
}

TEST_F(Balansen, EenGewijzigdeMeststroomSluitDeKringloopNiet) {
    Bedrijf();
    Bereken();
    const single rest = TekstNaarGetal(uit->KringBedCheck[1]);
    // One manure stream changed after the manure-flow module ran: the farm's N no longer closes
    // by 2000 kg over 55 ha.
    uit = std::make_unique<TRekenUitvoer>();
    in->jnRekenIntern = false;
    bool gewijzigd = false;
    reken.ZetWaarnemer([&](const char* module, const char* operatie) {
        if (!gewijzigd && std::string(module) == "Reken_MST" && std::string(operatie) == "VulRekenUitvoer")
            in->DmStalAfv.kgN += 2000, gewijzigd = true;
    });
    const std::string fout = test::Fout([&] { Bereken(); });
    reken.ZetWaarnemer({});
    EXPECT_NEAR(TekstNaarGetal(uit->KringBedCheck[1]), rest - 2000 / 55.0f, 0.02f);
    EXPECT_EQ(fout, "De N-kringloop bedrijf is niet sluitend: pas eerst de invoer aan.");
    EXPECT_FALSE(uit->UitvoerCompleet);
    EXPECT_NE(uit->RekenDatumTijd, "");
}

TEST_F(Balansen, InterneBerekeningSlaatDeSluitingOver) {
    Bedrijf();
    // A manure stream changed after the manure-flow module ran, so the cycles cannot close.
    reken.ZetWaarnemer([&](const char* module, const char* operatie) {
        if (std::string(module) == "Reken_MST" && std::string(operatie) == "VulRekenUitvoer") in->DmStalAfv.kgN += 50000;
    });
    Bereken();
    reken.ZetWaarnemer({});
    EXPECT_TRUE(uit->UitvoerCompleet);
    EXPECT_GT(std::fabs(TekstNaarGetal(uit->KringBedCheck[1])), 0.5f);
}

// Every example farm, as a full cycle without the internal flag, closes its four cycles.
TEST(BalansVoorbeelden, VierKringlopenSluiten) {
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        ASSERT_TRUE(vb.In->jnRekenKringloop);
        // The example's own run, read from its document, was already a checked one.
        EXPECT_FALSE(vb.In->jnRekenIntern);
        auto in = std::make_unique<TRekenInvoer>(*vb.In);
        auto uit = std::make_unique<TRekenUitvoer>();
        in->jnRekenIntern = false;
        TReken reken;
        EXPECT_EQ(test::Fout([&] { reken.BerekenUitvoer(*in, *uit, *vb.Normen); }), "(geen fout)");
        EXPECT_TRUE(uit->UitvoerCompleet);
        for (const std::string& rest :
             {uit->KringBedCheck[1], uit->KringBedCheck[2], uit->KringBodCheck[1], uit->KringBodCheck[2]})
            EXPECT_LE(std::fabs(TekstNaarGetal(rest)), 0.5f) << rest;
        EXPECT_EQ(uit->KringBedCheck, vb.Uit->KringBedCheck);
        EXPECT_EQ(uit->KringBodCheck, vb.Uit->KringBodCheck);
    }
}

// Every example farm in the edition with the manure key figures: the herd's flow to manure is
// its gross excretion, and mineral fertiliser and organic manure share the nitrogen supplied.
TEST(BalansVoorbeelden, VeeNaarMestEnMestKengetallen) {
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        auto in = std::make_unique<TRekenInvoer>(*vb.In);
        auto uit = std::make_unique<TRekenUitvoer>();
        in->Release = vum_plus;
        TReken reken;
        std::vector<TGepubliceerd> gepubliceerd;
        reken.ZetGepubliceerd(&gepubliceerd);
        ASSERT_EQ(test::Fout([&] { reken.BerekenUitvoer(*in, *uit, *vb.Normen); }), "(geen fout)");
        reken.ZetGepubliceerd(nullptr);
        std::map<std::string, extended> getal;
        for (const TGepubliceerd& g : gepubliceerd) getal[g.Veld] = g.Waarde;

        const extended A = in->OppBedrijf();
        ASSERT_GT(A, 0);
        ASSERT_GT(reken.BrutoExcretieTot('N'), 0);
        EXPECT_NEAR(getal.at("KringMinerVeeMst[1]"), reken.BrutoExcretieTot('N') / A, 1e-3);
        EXPECT_NEAR(getal.at("KringMinerVeeMst[2]"), reken.BrutoExcretieTot('P') * 2.29 / A, 1e-3);

        const float km = reken.MinBalansAan("N", "KM"), om = reken.MinBalansAan("N", "OM");
        ASSERT_GT(km + om, 0);
        EXPECT_FLOAT_EQ(uit->KPI_NaanvMest_frKmAan + uit->KPI_NaanvMest_frOmAan, 1);
        EXPECT_NEAR(uit->KPI_NaanvMest_frKmAan, km / (km + om), 1e-6);
        EXPECT_GE(uit->KPI_NaanvMest_frKmAan, 0);
        EXPECT_LE(uit->KPI_NaanvMest_frKmAan, 1);
        // The applied shares divide the same supply by all nitrogen applied, own manure included.
        EXPECT_GT(uit->KPI_NtoedMest_frKmAan, 0);
        EXPECT_LT(uit->KPI_NtoedMest_frKmAan + uit->KPI_NtoedMest_frOmAan, 1);
    }
}

// Every example farm's cycle page beside its reference group: the reference items are the
// group's own fields, the yields the net production per hectare, the C/N ratios within what feed
// holds.
TEST(BalansVoorbeelden, ReferentieOpbrengstenEnCNVerhouding) {
    struct TRef {
        const char* tabel;
        const ars2* (*rij)(const TRekenUitvoer&, int);
        int rijen;
        std::vector<const char*> velden;
    };
    const TRef tabellen[] = {
        {"Aan", [](const TRekenUitvoer& u, int r) { return &u.RefBedrijfAan[r]; }, 8,
         {"aantot", "aankv", "aanrv", "aankm", "aanom", "aanint", "aanstr", "aanvee"}},
        {"Afv", [](const TRekenUitvoer& u, int r) { return &u.RefBedrijfAfv[r]; }, 5,
         {"afvtot", "afvmlk", "afvvee", "afvvoe", "afvmst"}},
        {"Mut", [](const TRekenUitvoer& u, int r) { return &u.RefBedrijfMut[r]; }, 6,
         {"muttot", "mutkv", "mutrv", "mutkm", "mutmst", "mutvee"}},
        {"Ovr", [](const TRekenUitvoer& u, int r) { return &u.RefBedrijfOvr[r]; }, 2, {"ovrtot", "ovrbod"}},
    };
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        const TRekenUitvoer& uit = *vb.Uit;
        const TRekenInvoer& in = *vb.In;
        const std::string code = uit.Normen_GroepCode;
        ASSERT_NE(code, "");
        const auto ref = [&](int k, const std::string& veld) {
            return FormatFloat("0", vb.Normen->GetNormR(code, "kring" + std::to_string(k) + "_bedbal_" + veld));
        };
        for (const TRef& t : tabellen)
            for (int r = 0; r < t.rijen; ++r)
                for (int k = 1; k <= 2; ++k)
                    EXPECT_EQ((*t.rij(uit, r))[k], ref(k, t.velden[r])) << t.tabel << r << "/" << k;
        const char* const stikstof[] = {"aanklv", "aandep", "aanmin"};
        for (int r = 8; r <= 10; ++r) {
            EXPECT_EQ(uit.RefBedrijfAan[r][1], ref(1, stikstof[r - 8])) << r;
            EXPECT_EQ(uit.RefBedrijfAan[r][2], "") << r;
        }
        EXPECT_EQ(uit.RefBedrijfOvr[2][1], ref(1, "ovrbodi"));
        EXPECT_EQ(uit.RefBedrijfOvr[2][2], ref(2, "ovrbod"));
        const char* const verlies[] = {"vrlnh3", "vrlnov", "vrln2o"};
        for (int e = 1; e <= 3; ++e) EXPECT_EQ(uit.RefBedrijfVerl[e], ref(1, verlies[e - 1])) << e;

        // Net yields per hectare, empty where nothing grows.
        const TBEPVelden& bep = vb.Reken->BEP().Velden();
        const double g = in.OppGras() > 0 ? bep.TeeltGrond_Gr_Netto[0] / in.OppGras() : 0;
        const double m = in.OppMais() > 0 ? bep.TeeltGrond_Sm_Netto[0] / in.OppMais() : 0;
        EXPECT_EQ(uit.KringOpbGras, FormatNietNul("0", g));
        EXPECT_EQ(uit.KringOpbMais, FormatNietNul("0", m));
        EXPECT_EQ(uit.KringOpbGrond,
                  FormatNietNul("0", (in.OppGras() * g + in.OppMais() * m) / (in.OppGras() + in.OppMais())));
        EXPECT_GT(g, 5000) << "grass under 5 t dry matter per ha";
        // Grass, silage and maize hold some 2 to 3.5 % N in their dry matter, bought feed more.
        for (const std::string* cn : {&uit.CNverhVoerEigen, &uit.CNverhVoerAanv}) {
            EXPECT_GE(TekstNaarGetal(*cn), 10) << *cn;
            EXPECT_LE(TekstNaarGetal(*cn), 25) << *cn;
        }
        // A rest surplus under 5 kg N per ha is shown as such, per ha and per ton of milk alike.
        const std::string rest = uit.OverschotBedrijf_Ha[4][1];
        EXPECT_EQ(uit.KringBodOvrRst[1], rest);
        EXPECT_EQ(uit.OverschotBedrijf_Melk[4][1] == "<1", rest == "<5") << rest;
        if (rest != "<5") {
            EXPECT_GE(TekstNaarGetal(rest), 5) << rest;
        }
        // Without nature land all grassland is production grassland.
        if (!(in.OppNatuur() > 0)) {
            EXPECT_EQ(uit.Verhouding_VrdBep_Gr, uit.Verhouding_VrdBep_Grp);
        }
    }
}

// The result tables keep the balances they ask again and again. One driver calculating the
// example farms one after the other, forward and back, gives each farm what a driver of its own
// gave it; a balance asked after the run, outside the tables, is that farm's own too.
TEST(BalansVoorbeelden, EenDriverRekentDeVoorbeeldenNaElkaar) {
    const std::vector<test::TBerekendVoorbeeld>& vbn = test::BerekendeVoorbeelden();
    ASSERT_GE(vbn.size(), 2u);
    std::vector<const test::TBerekendVoorbeeld*> volgorde;
    for (const test::TBerekendVoorbeeld& vb : vbn) volgorde.push_back(&vb);
    for (auto vb = vbn.rbegin(); vb != vbn.rend(); ++vb) volgorde.push_back(&*vb);
    TReken reken;
    for (const test::TBerekendVoorbeeld* vb : volgorde) {
        SCOPED_TRACE(vb->Naam);
        ASSERT_EQ(vb->Fout, "");
        auto in = std::make_unique<TRekenInvoer>(*vb->In);
        auto uit = std::make_unique<TRekenUitvoer>();
        ASSERT_EQ(test::Fout([&] { reken.BerekenUitvoer(*in, *uit, *vb->Normen); }), "(geen fout)");
        uit->RekenDatumTijd = vb->Uit->RekenDatumTijd;
        EXPECT_EQ(VeldenVan(*uit), VeldenVan(*vb->Uit));
        TReken& eigen = *vb->Reken;
        for (const char* nut : {"N", "P2O5"}) {
            EXPECT_EQ(reken.MinBalansOver(nut), eigen.MinBalansOver(nut)) << nut;
            EXPECT_EQ(reken.MinBalansBodem(nut), eigen.MinBalansBodem(nut)) << nut;
        }
        EXPECT_EQ(reken.AllocMelkveeGrasland(), eigen.AllocMelkveeGrasland());
        EXPECT_EQ(reken.GetScoreBkgMelk('B', 6), eigen.GetScoreBkgMelk('B', 6));
    }
}

// The veen example's 42 sheep, fed from the farm, on grass silage poorer in protein and
// phosphorus than their norm assumes (110 g RE and 2.9 g P per kg DS against 170 to 185 and 4.1
// to 4.3): they take in less than their norm gross excretion, so what they retain, intake less
// that excretion, is below nothing. It is the term of the herd's stock change by which the farm
// cycle closes on the manure they leave: it moves the stock change by itself, and both cycles
// still close to 0.00, where held at zero it would leave them open by kilograms per hectare.
TEST(BalansVoorbeelden, OverigeGraasdierenOpMagerVoerLeggenMinderDanNietsVast) {
    const std::string kuil1 =
        "<omschr>Kuil 2025 1e snede</omschr>\n        <hoev>150000</hoev>\n        <verkoop>0</verkoop>\n"
        "        <ds>440</ds>\n        <vem>890</vem>\n        <vem2022>875</vem2022>\n";
    const std::string kuil2 = "<vem2022>835</vem2022>\n";
    const test::TBerekendVoorbeeld b = test::BerekenVariant(
        std::filesystem::path(TOLVANE_EXAMPLES) / "veenhoeve_jongvee_veen_schapen.xml",
        {{kuil1 + "        <re>170</re>\n        <p>4.1</p>", kuil1 + "        <re>110</re>\n        <p>2.9</p>"},
         {kuil2 + "        <re>185</re>\n        <p>4.3</p>", kuil2 + "        <re>110</re>\n        <p>2.9</p>"}});
    ASSERT_EQ(b.Fout, "");
    const test::TBerekendVoorbeeld* ref = nullptr;
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden())
        if (vb.Naam == "veenhoeve_jongvee_veen_schapen.xml") ref = &vb;
    ASSERT_TRUE(ref && ref->Fout.empty());
    constexpr int kSchaap = 7;
    ASSERT_EQ(b.In->OvGraas[kSchaap].nDieren, 42);
    ASSERT_FALSE(b.In->OvGraas[kSchaap].jnEigenVoer);
    const RecNormenOvgVoed& norm = b.Normen->Normen_OvGraas()[kSchaap].Gb;
    const float opp = b.In->OppBedrijf();
    const struct {
        Tmineraal m;
        const char* k;
        single bruto;
    } gevallen[] = {{min_N, "N", 42 * norm.Excr1_Bruto}, {min_P2O5, "P2O5", 42 * norm.Excr2_Bruto}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.k);
        const single vast = b.Reken->ZUZ().VastleggingOvGraas(g.m), vastRef = ref->Reken->ZUZ().VastleggingOvGraas(g.m);
        EXPECT_NEAR(vast, b.Reken->ZUZ().VoeropnameOvGraasGroep(kSchaap, "TOT", g.k) - g.bruto, 1e-2);
        EXPECT_GT(vastRef, 0);
        EXPECT_LT(vast / opp, -0.2);
        EXPECT_NEAR((extended{b.Reken->MinBalansMut(g.k, "VEE")} - ref->Reken->MinBalansMut(g.k, "VEE")) * opp,
                    extended{vast} - vastRef, 0.05);
    }
    EXPECT_EQ(b.Uit->VastleggingOvg_Min[1], FormatFloat("0", b.Reken->ZUZ().VastleggingOvGraas(min_N)));
    for (int e = 1; e <= 2; ++e) {
        EXPECT_EQ(b.Uit->KringBedCheck[e], "0.00") << e;
        EXPECT_EQ(b.Uit->KringBodCheck[e], "0.00") << e;
    }
}

// Peat under each land use of the clay example (95 ha grassland, 30 ha maize, 25 ha arable):
// it mineralises 234 kg N per ha of peat a year, counted once on the land it lies under, so the
// farm's soil balance and the nitrogen module's agree and the run, with its closure checks,
// completes. The veen example holds nature grassland on peat.
TEST(BalansVoorbeelden, VeenOnderElkGrondgebruikSluit) {
    const std::filesystem::path klei = std::filesystem::path(TOLVANE_EXAMPLES) / "kleihoeve_melkvee_klei_zonder_beweiden.xml";
    // The high-lying organic soil's CO2 that a farm with peat has to give.
    const test::TVervanging co2{"<ontwat_dek/>\n        <co2/>", "<ontwat_dek/>\n        <co2>3,5</co2>"};
    const auto veen = [](const char* land, int pc) {
        const std::string l = land;
        return test::TVervanging{"<bodem_" + l + "1>0</bodem_" + l + "1>\n        <bodem_" + l + "2>100</bodem_" + l +
                                     "2>",
                                 "<bodem_" + l + "1>" + std::to_string(pc) + "</bodem_" + l + "1>\n        <bodem_" + l +
                                     "2>" + std::to_string(100 - pc) + "</bodem_" + l + "2>"};
    };
    struct TGeval {
        const char* naam;
        int graspr, mais, akker;  // percent peat
    };
    const TGeval gevallen[] = {
        {"productiegrasland", 15, 0, 0},
        {"snijmais", 0, 20, 0},
        {"akkerbouw", 0, 0, 10},
        {"alle drie", 15, 20, 10},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::vector<test::TVervanging> v{co2};
        if (g.graspr) v.push_back(veen("graspr", g.graspr));
        if (g.mais) v.push_back(veen("mais", g.mais));
        if (g.akker) v.push_back(veen("akker", g.akker));
        const test::TBerekendVoorbeeld b = test::BerekenVariant(klei, v);
        ASSERT_EQ(b.Fout, "");
        ASSERT_FALSE(b.In->jnRekenIntern);
        ASSERT_FLOAT_EQ(b.In->OppBedrijf(), 150);
        EXPECT_EQ(b.Uit->KringBodCheck[1], "0.00");
        EXPECT_EQ(b.Uit->KringBedCheck[1], "0.00");
        TReken& r = *b.Reken;
        const double graspr = 234.0 * 95 * g.graspr / 100, mais = 234.0 * 30 * g.mais / 100,
                     akker = 234.0 * 25 * g.akker / 100;
        EXPECT_NEAR(r.MinBalansAan("N", "MIN"), (graspr + mais + akker) / 150, 1e-3);
        EXPECT_EQ(b.Uit->KringBodAanMin[1], FormatFloat("0", (graspr + mais + akker) / 150));
        EXPECT_NEAR(r.MinBalansAan("N", "MIN_GRAS"), graspr / 150, 1e-3);
        EXPECT_NEAR(r.MinBalansAan("N", "MIN_MAIS"), mais / 150, 1e-3);
        EXPECT_NEAR(r.MinBalansAan("N", "MIN_AKKER"), akker / 150, 1e-3);
        // Per hectare of the land itself.
        EXPECT_EQ(b.Uit->AanvoerGraspr[7][1], FormatFloat("0", 234.0 * g.graspr / 100));
        EXPECT_EQ(b.Uit->AanvoerMais[7][1], FormatFloat("0", 234.0 * g.mais / 100));
        EXPECT_EQ(b.Uit->AanvoerAkker[7][1], FormatFloat("0", 234.0 * g.akker / 100));
    }
    int natuurOpVeen = 0;
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        if (!(vb.In && vb.In->OppNatuur() > 0 && vb.In->PcBodemNatuur[1] > 0)) continue;
        SCOPED_TRACE(vb.Naam);
        ++natuurOpVeen;
        EXPECT_EQ(vb.Uit->AanvoerNatuur[7][1], FormatFloat("0", 234.0 * vb.In->PcBodemNatuur[1] / 100));
        EXPECT_EQ(vb.Uit->KringBodCheck[1], "0.00");
    }
    EXPECT_EQ(natuurOpVeen, 1);
}

}  // namespace
}  // namespace tolvane
