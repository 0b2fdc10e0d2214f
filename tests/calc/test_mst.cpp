// The manure-flow module: manure-check coefficients, the excretion split, the scrubber water
// and the milking-parlour water.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "calc/manure/mst.h"
#include "calc_fixture.h"
#include "model/error.h"
#include "norms/norm_store.h"
#include "norms/norms_builder.h"
#include "test_support.h"

namespace tolvane {
namespace {

// Runs whole-farm calculations and compares what the manure module gives with values worked out by
// hand. A test fills `in` and lets Bereken run the calculation, then reads `uit` or asks the
// module itself through mst(), whose yearly figures come from the run just made. The run also
// writes spreading rates back into `in`, so a test that sets its own rates must expect them to
// change. Wrong selectors are checked by the literal fault text that test::Fout returns. The test
// of the missing standard housing leaves the fixture aside, because it needs its own altered norms
// database.
class Mestmodule : public test::RekenTest {
protected:
    // The base farm of the fixture's tests. Call it first: it assigns its fields outright, so a
    // test's own changes belong after it and before Bereken.
    void Melkveebedrijf() {
        in->VeerasCode = "G";
        in->nKoe = 100;
        in->nPink = 35;
        in->nKalf = 30;
        in->Melk_LevFabriek = {950000, 4.4f, 3.5f, 99, 22};
        in->PcDrijfMk = 100, in->PcDrijfPi = 60, in->PcDrijfKa = 0;
        in->jnRekenKringloop = true;
        Voer();
    }
    TReken_MST& mst() { return reken.MST(); }
};

TEST_F(Mestmodule, WerkingscoefficientEigenMestNaarBeweiding) {
    Melkveebedrijf();
    Bereken();
    // This first run has no grazing days, which gives 60; the grazing set further down brings the
    // same coefficient to 45.
    EXPECT_EQ(uit->Meststromen.WkcEigen[1], 60);
    EXPECT_EQ(uit->Meststromen.WkcEigen[2], 100);
    EXPECT_EQ(uit->Meststromen.WkcGraasAan[1], 60);  // nothing bought
    EXPECT_EQ(uit->Meststromen.WkcOverig[1], 0);     // nothing else applied
    EXPECT_EQ(uit->Meststromen.WkcCompost[1], 10);
    EXPECT_EQ(uit->Meststromen.WkcCompost[2], 50);
    EXPECT_GT(uit->Meststromen.DrmExcretie[1], 0);
    EXPECT_GE(uit->Meststromen.MstWerkz[1], 0);
    // The sum is made in extended and rounded to single once, so that exact equality can be asked.
    // Adding in single could round at each step and differ in the last bit.
    EXPECT_EQ(uit->Meststromen.MstOver[1],
              static_cast<single>(extended{uit->Meststromen.MstWerkz[1]} + uit->Meststromen.MstKume[1] -
                                  uit->Meststromen.MstRuim[1]));

    in->Dagnummer = 365, in->WeidMk_B.Dgn = 150, in->WeidMk_B.Uur = 8;
    // Without grazing the coefficient would stay at 60 and the figures below would test nothing,
    // so the test stops here if the days and hours do not count as grazing.
    ASSERT_TRUE(in->jnWeidenMk());
    in->DmGraasAan = {100, 300, 100}, in->VmGraasAan = {10, 100, 50};
    *uit = TRekenUitvoer{};
    Bereken();
    EXPECT_EQ(uit->Meststromen.WkcEigen[1], 45);
    // The bought manure is weighted by its N, not its tonnes: 300 kg N in slurry and 100 kg in
    // solid manure give shares of 0.75 and 0.25, so 0.75 x 60 + 0.25 x 40 = 55.
    EXPECT_FLOAT_EQ(uit->Meststromen.WkcGraasAan[1], 0.75f * 60 + 0.25f * 40);

    // A manure check writes nothing here.
    in->isMestCheck = true;
    *uit = TRekenUitvoer{};
    // The output was emptied just before, so the 0 below shows that this run left the field alone;
    // otherwise the 45 of the previous run could still stand there.
    Bereken();
    EXPECT_EQ(uit->Meststromen.WkcEigen[1], 0);
}

TEST_F(Mestmodule, VerdelingExcretieOverDrijfEnVasteMest) {
    Melkveebedrijf();
    Bereken();
    const single d = mst().VerdelingMestExcretieMelkveeDV(dv_drijf), v = mst().VerdelingMestExcretieMelkveeDV(dv_vast);
    EXPECT_GT(d, 0);
    // Each share is rounded to single on its own, hence a small tolerance instead of exactly 1.
    EXPECT_NEAR(d + v, 1, 1e-6);
    EXPECT_EQ(test::Fout([&] { mst().VerdelingMestExcretieMelkveeDV(dv_tot); }), "Reken_MST - VerdelingMestExcretieMelkveeDV: Onbekende soort mest: dv_tot");
    // No other grazers: both shares 0, and no fault for dv_tot either.
    EXPECT_EQ(mst().VerdelingMestExcretieOvGraasDV(dv_drijf), 0);
    EXPECT_EQ(mst().VerdelingMestExcretieOvGraasDV(dv_tot), 0);
    // Without air scrubbers the dairy housing keeps no nitrogen out of the air.
    EXPECT_EQ(mst().SpuiwaterDmGraasN(), 0);
    EXPECT_EQ(mst().SpuiwaterDmStalN(), 0);
}

TEST_F(Mestmodule, BemestingPerHectareNaarGrondgebruik) {
    Melkveebedrijf();
    // No maize area is given, which the GetBemestMaisHa checks further down rely on.
    in->OppGrasprH = 40, in->OppNatuurH = 10, in->OppAkkerH = 5;
    in->Dagnummer = 365, in->WeidMk_B.Dgn = 150, in->WeidMk_B.Uur = 8;
    // Rates the run has to replace: the checks below find the 30 recalculated and the 5 and 2
    // cleared.
    in->DmGraasGrasprHa = 30, in->DigestGrasprHa = 5, in->OverigGrasprHa = 2;
    Bereken();
    // Grazing N and P per hectare times the area over both grasslands is the grazing manure.
    const extended n = extended{mst().GetBemestGrasprHa("N", bem_wm)} * 40 + extended{mst().GetBemestNatuurHa("N", bem_wm)} * 10;
    // The tolerance below is a share of n, so a farm without grazing manure would pass as 0
    // against 0. This check rules that out.
    ASSERT_GT(reken.WeidemestTot('N'), 0);
    EXPECT_NEAR(n, reken.WeidemestTot('N'), 1e-3 * n);
    const extended p = extended{mst().GetBemestGrasprHa("P2O5", bem_wm)} * 40 + extended{mst().GetBemestNatuurHa("P2O5", bem_wm)} * 10;
    // WeidemestTot counts P and the accessor P2O5; 1 kg P corresponds to 2.29 kg P2O5.
    EXPECT_NEAR(p, reken.WeidemestTot('P') * 2.29L, 1e-3 * p);
    EXPECT_NEAR(mst().GetBemestGrasprHa("P", bem_wm), mst().GetBemestGrasprHa("P2O5", bem_wm) / 2.29, 1e-4);
    // The grassland takes all manure the other land leaves, whatever its own rates said; the
    // input holds the rates the run spread.
    const TMSTVelden& v = mst().Velden();
    ASSERT_GT(v.FToedTonDmGraas, 0);
    // Dividing by the 40 ha of grassland alone holds because this test sets no slurry or solid
    // manure rates for the nature and arable land.
    EXPECT_NEAR(mst().GetBemestGrasprHa("HOEV", bem_om), (extended{v.FToedTonDmGraas} + v.FToedTonVmGraas) / 40,
                1e-4 * v.FToedTonDmGraas);
    EXPECT_NEAR(in->DmGraasGrasprHa, v.FToedTonDmGraas / 40, 1e-4 * v.FToedTonDmGraas);
    // The farm brings in no digestate or other manure, so there is nothing to spread at the 5 and
    // 2 tonnes asked for.
    EXPECT_EQ(in->DigestGrasprHa + in->OverigGrasprHa, 0);
    // Arable land gets no grazing manure; mineral fertiliser without any is 0.
    EXPECT_EQ(mst().GetBemestAkkerHa("N", bem_wm), 0);
    EXPECT_EQ(mst().GetBemestAkkerHa("N", bem_km), 0);

    // No maize land: nothing, and no fault whatever the selectors.
    EXPECT_EQ(mst().GetBemestMaisHa("X", bem_tot), 0);
    EXPECT_EQ(mst().GetBemestMaisHa("TAN", bem_km), 0);
    // The texts are compared whole. The method or selector they name can differ from the one
    // called: GetBemestGrasprHa with bem_tot reports GetBemestGrasHa and bem_km.
    const struct {
        std::function<float()> roep;
        const char* fout;
    } fouten[] = {
        {[&] { return mst().GetBemestGrasprHa("TAN", bem_tot); }, "Reken_MST - GetBemestGrasprHa: Onbekende HNPx: TAN"},
        {[&] { return mst().GetBemestAkkerHa("TAN", bem_tot); }, "Reken_MST - GetBemestAkkerHa: Onbekende HNPx: TAN"},
        {[&] { return mst().GetBemestGrasprHa("HOEV", bem_tot); }, "Reken_MST - GetBemestGrasHa: Onbekende mestsoort: bem_km"},
        {[&] { return mst().GetBemestNatuurHa("HOEV", bem_wm); }, "Reken_MST - GetBemestNatuurHa: Onbekende mestsoort: bem_wm"},
        {[&] { return mst().GetBemestGrasprHa("K2O", bem_om); }, "Reken_MST - GetBemestGrasHa: Onbekende HNPx: K2O"},
        {[&] { return mst().GetBemestNatuurHa("", bem_om); }, "Reken_MST - GetBemestNatuurHa: Onbekende HNPx: "},
    };
    for (const auto& f : fouten) EXPECT_EQ(test::Fout([&] { f.roep(); }), f.fout);
}

// The driver's accessors for fertilisation, bedding, geese and stocks.
TEST_F(Mestmodule, BemestingStrooiselGanzenEnVoorraad) {
    Melkveebedrijf();
    in->OppGrasprH = 40, in->OppNatuurH = 10;
    in->Dagnummer = 365, in->WeidMk_B.Dgn = 150, in->WeidMk_B.Uur = 8;
    in->Ganzen_Natuur.Schade = 2000, in->Ganzen_Graspr.Schade = 5000;
    // The first group is kg, N and P; the second divides it in percent over dairy cattle, other
    // grazers and housed livestock. Of this straw 50 % goes to the dairy cattle, 30 % to the other
    // grazers and 20 % to the housed livestock.
    in->Strooisel_Stro = {{1000, 5, 1}, {50, 30, 20}};
    in->Strooisel_Zaag = {{400, 2, 0.5f}, {100, 0, 0}};
    in->Strooisel_Kalk = {{300, 0, 0}, {0, 0, 100}};
    in->Strooisel_Over = {{100, 1, 0}, {0, 0, 100}};
    in->CompostVrd_Begin = {10, 50, 22.9f}, in->DigestVrd_Begin = {5, 20, 0};
    Bereken();

    // Grazing manure with the geese droppings on both grasslands.
    const extended gans = extended{reken.GanzenExcretieNatuur('N')} + reken.GanzenExcretieGraspr('N');
    ASSERT_GT(gans, 0);
    // 0.84 x 0.75 = 0.63, so 0.63 kg of each kg N the geese eat returns as droppings on the two
    // grasslands together.
    EXPECT_NEAR(gans, reken.GanzenOpnameVg('N') * 0.84L * 0.75L, 1e-3);
    const extended n = extended{mst().GetBemestGrasprHa("N", bem_wm)} * 40 + extended{mst().GetBemestNatuurHa("N", bem_wm)} * 10;
    EXPECT_NEAR(n, reken.WeidemestTot('N') + gans, 1e-4 * n);
    // Bemesting gives kilograms for the whole farm, so it must equal the rates per hectare
    // multiplied by their areas.
    EXPECT_NEAR(reken.Bemesting("N", bem_wm, "BRUTO"), n, 1e-4 * n);
    EXPECT_EQ(reken.Bemesting("P", bem_km, "VERLIES"), 0);
    EXPECT_EQ(reken.GanzenOpnameVgn('H'), 2000);

    EXPECT_FLOAT_EQ(reken.StrooiselVerbruik("P2O5", "STRO", "MLK"), 1 * 2.29f * 50 / 100);
    // 200 kg straw, 300 kg lime and 100 kg other bedding make 600 kg; the sawdust goes entirely to
    // the dairy cattle and adds nothing.
    EXPECT_FLOAT_EQ(reken.StrooiselVerbruik("KG", "TOTAAL", "STAL"), 1000 * 0.2f + 300 + 100);
    // The grazers' share is dairy plus other grazers, 50 + 30 = 80 % of the straw, with all the
    // sawdust: 1200 kg. TOT and TOTAAL both ask for the sum over the kinds.
    EXPECT_FLOAT_EQ(reken.StrooiselVerbruik("KG", "TOT", "GRAAS"), 1000 * 0.8f + 400);

    // Stocks are entered as P2O5 and asked for here as P: the compost's 22.9 kg gives 10, and the
    // digestate holds none.
    EXPECT_FLOAT_EQ(reken.MeststofVoorraad("P", 0, "BEGIN"), 22.9f / 2.29f);
    EXPECT_FLOAT_EQ(reken.MeststofVoorraad("N", 0, "BEGIN"), 70);
    EXPECT_EQ(reken.MeststofVoorraad("N", 0, "EIND"), 0);

    // Bemesting refuses HOEV itself, although the grassland accessor accepts it for organic
    // manure. An unknown X passes through and is reported by that accessor.
    const struct {
        std::function<float()> roep;
        const char* fout;
    } fouten[] = {
        {[&] { return reken.StrooiselVerbruik("KG", "ZAAG", "X"); },
         "Reken_VUM - StrooiselVerbruik: Onbekende combi van soort en toedeling strooisel: ZAAG-X"},
        {[&] { return reken.StrooiselVerbruik("K", "ZAAG", "MLK"); }, "Reken_VUM - StrooiselVerbruik: Onbekende HNPx: K"},
        {[&] { return reken.Bemesting("HOEV", bem_om, "BRUTO"); }, "Reken_VUM - Bemesting: Onbekende NPx: HOEV"},
        {[&] { return reken.Bemesting("X", bem_om, "BRUTO"); }, "Reken_MST - GetBemestGrasHa: Onbekende HNPx: X"},
        {[&] { return reken.Bemesting("N", bem_km, "Q"); }, "Reken_VUM - Bemesting: Onbekende BNV: Q"},
        {[&] { return reken.GanzenOpnameVgn('Q'); }, "Reken_VUM - GanzenOpnameVgn: Onbekende HNPV: Q"},
        {[&] { return reken.GanzenExcretieGraspr('K'); }, "Reken_VUM - GanzenExcretieGraspr: Onbekende NP: K"},
    };
    // This loop must run while the goose damage is still set: with the damage at 0 the unknown
    // code Q no longer gives a fault.
    for (const auto& f : fouten) EXPECT_EQ(test::Fout([&] { f.roep(); }), f.fout);
    // Without geese damage an unknown code gives 0 without a fault.
    in->Ganzen_Natuur.Schade = 0;
    EXPECT_EQ(reken.GanzenOpnameVgn('Q'), 0);
}

// An intensive category whose norms name no standard housing: the scrubber water of a housing
// with an air scrubber cannot be measured against it, and the run says where.
TEST(MestmoduleNormen, LuchtwasserZonderStandaardstal) {
    const std::filesystem::path bron = std::filesystem::path(TOLVANE_NORMEN_DATA).parent_path().parent_path();
    // The process id in the folder name keeps test processes running side by side out of each
    // other's files.
    const std::filesystem::path map =
        std::filesystem::temp_directory_path() / ("tolvane_mst_standaardstal_" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    {
        std::ifstream f(bron / "data" / "norms" / "IntensiefStal.csv");
        std::stringstream s;
        s << f.rdbuf();
        std::string t = s.str();
        const auto pos = t.find("ZEUGKRAAM,1,HD1_2_100,");
        // Stops if the norm row is no longer written this way; replacing at npos would throw.
        ASSERT_NE(pos, std::string::npos);
        // 22 is the length of the text searched for, its last comma included, and must change
        // along with it.
        t.replace(pos, 22, "ZEUGKRAAM,1,HD1_2_0,");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the database is built from it.
        std::ofstream(map / "IntensiefStal.csv") << t;
    }
    TNormenBouw bouw;
    bouw.Schema = (bron / "data" / "norms" / "schema.sql").string();
    // The second folder holds only the altered file, and its row has to prevail over the delivered
    // one.
    bouw.CsvMappen = {(bron / "data" / "norms").string(), map.string()};
    bouw.Doel = (map / "normen.db").string();
    BouwNormenDb(bouw);
    auto normen = std::make_unique<TNormen>(bouw.Doel);
    normen->VulNormen();
    ASSERT_EQ(normen->Normen_Intensief()[1].CatCod, "ZEUGKRAAM");
    // Proves that the altered row reached the loaded norms, so that the fault below has the
    // intended cause.
    ASSERT_EQ(normen->Normen_Intensief()[1].Stal_Stand, 0);

    auto in = std::make_unique<TRekenInvoer>();
    auto uit = std::make_unique<TRekenUitvoer>();
    in->NulStellingRekenInvoer();
    in->ObjNorm = normen.get();
    in->LandCode = "NL", in->TypeZUZ = "JV", in->Jaartal = 2025;
    // Slot 1 is the category whose standard housing was removed, and it is the 1 at the end of the
    // expected fault.
    in->Intensief.Categorie[1] = {100, 100, "HD1_2_3"};
    in->Intensief.StalBalans = {500, 1000, 400};
    TReken reken;
    EXPECT_EQ(test::Fout([&] { reken.BerekenUitvoer(*in, *uit, *normen); }),
              "Reken_MST - BerekenSpuiwaterN: Onbekende standaardstal voor categorie: 1");
    std::filesystem::remove_all(map);
}

struct Melkstal {
    std::int32_t systeem, afvoer, rein, stellen, ams;
    bool ruim;
    // The expected result of HoevWarmWater for the settings above.
    single liter;
};

TEST_F(Mestmodule, SpoelwaterMelkstal) {
    Melkveebedrijf();
    Bereken();
    // 100 cows milked twice a day in one parlour.
    const Melkstal gevallen[] = {
        {3, 1, 1, 0, 2, false, 100},                                   // AMS to the sewer: 50 per unit
        {4, 2, 1, 0, 2, false, 2 * 590 + (75 + 45) / 2.0f},            // AMS+, circulation, into the pit
        {3, 2, 2, 0, 1, false, 365 + (75 + 45) / 2.0f},                // AMS1, heat, into the pit
        {1, 1, 1, 10, 0, false, 2 * 50},                               // tandem to the sewer: per cow only
        {2, 1, 1, 10, 0, false, 2 * (50 + 500)},                       // walk-through to the sewer
        {2, 2, 1, 10, 0, true, 2 * (50 + 500 + 2.8f * 90) + (75 + 45) / 2.0f},
    };
    // HoevWarmWater works from the current input, so the cases need no new run. The last one
    // traced: 50 + 500 + 2.8 x 90 = 802 per milking, 1604 for two, plus (75 + 45) / 2 = 60, makes
    // 1664.
    for (const Melkstal& g : gevallen) {
        RecMelkstal& p = in->Melkstallen[1];
        // Empties the parlour first, so that no setting of the previous case carries over.
        p = RecMelkstal{};
        p.jnAanwezig = true, p.PcAandeel = 100, p.MelkSysteemNr = g.systeem, p.ReinAfvoerNr = g.afvoer;
        p.ReinSysteemNr = g.rein, p.nMelkstellen = g.stellen, p.nAmsSystemen = g.ams, p.RuimeLeiding = g.ruim;
        // A code, not a count: 1 stands for the two milkings a day in the expected values, and 3
        // is refused below.
        p.nMelkmalenNr = 1;
        EXPECT_NEAR(mst().HoevWarmWater(), g.liter, 1e-3) << g.systeem << "/" << g.afvoer;
    }
    // Two parlours with 60 and 40 % of the cows each count their own share.
    in->Melkstallen[1].PcAandeel = 60;
    // Both parlours keep the other settings of the loop's last case, which the sum below builds
    // on.
    in->Melkstallen[2] = in->Melkstallen[1];
    in->Melkstallen[2].PcAandeel = 40;
    // The parts 50, 500 and 75 follow the share of the cows, while 252 and 45 count in full for
    // each parlour. That gives 1209 for the first and 981.5 for the second, together 2190.5.
    EXPECT_NEAR(mst().HoevWarmWater(), 2 * (30 + 300 + 252) + (45 + 45) / 2.0 + 2 * (20 + 200 + 252) + (30 + 45) / 2.0, 1e-3);

    in->Melkstallen[1].MelkSysteemNr = 5;
    EXPECT_EQ(test::Fout([&] { mst().HoevWarmWater(); }), "Reken_MST - HoevWarmWater: Onbekend nummer voor melksysteem: 5");
    // Each step restores the number broken before it and then breaks the next, so only one wrong
    // number can cause the fault.
    in->Melkstallen[1].MelkSysteemNr = 2, in->Melkstallen[1].ReinAfvoerNr = 3;
    EXPECT_EQ(test::Fout([&] { mst().HoevWarmWater(); }), "Reken_MST - HoevWarmWater: Onbekend nummer voor afvoer reinigingswater: 3");
    in->Melkstallen[1].ReinAfvoerNr = 2, in->Melkstallen[1].nMelkmalenNr = 3;
    EXPECT_EQ(test::Fout([&] { mst().HoevWarmWater(); }), "nxMelken - Onbekend nummer voor aantal keren melken: 3");
    in->TypeZUZ = "JV";
    // The milking number 3 that just failed is still in the input, so this 0 also shows that with
    // JV that number is not looked at.
    EXPECT_EQ(mst().HoevWarmWater(), 0);
}

}  // namespace
}  // namespace tolvane
