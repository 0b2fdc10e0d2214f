// Fresh grass of the dairy herd in the excretion module: the intake per grazing system, the
// energy content of the grass, the shares of nature grass, stall-fed grass and by-products, and
// the energy requirement left for roughage. Expected values are worked out by hand from the
// formulas and checked as a farm adviser would.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "calc/excretion/zuz.h"
#include "calc_fixture.h"
#include "model/process_state.h"
#include "test_support.h"

using namespace tolvane;

namespace {

// Single precision leaves a few units in the sixth digit.
void BijnaGras(double werkelijk, double verwacht, const std::string& wat = {}) {
    EXPECT_NEAR(werkelijk, verwacht, std::abs(verwacht) * 3e-6 + 1e-3) << wat;
}

constexpr double kLactatie = 326.0 / 365;  // lactating share of a cow's year
constexpr double kDroog = 39.0 / 365;

class Gras : public test::RekenTest {
protected:
    // The module reads the input object itself, so what a test sets after the run is what the
    // formulas see.
    void SetUp() override {
        Bereken();
        in->Dagnummer = 365;
    }
    ~Gras() override { ZetActiefEvaluatieNr(0); }
    TReken_ZUZ& zuz() { return reken.ZUZ(); }
    TZUZVelden& velden() { return const_cast<TZUZVelden&>(reken.ZUZ().Velden()); }

    // Cows of the standard breed giving 9500 kg of fat- and protein-corrected milk each, so
    // that the milk-yield correction is 1.
    void Koeien(float n) {
        in->nKoe = n;
        in->Melk_LevFabriek.KgMelk = n * 9500 / 0.999f;
        in->Melk_LevFabriek.PcVet = 4.0f;
        in->Melk_LevFabriek.PcEiwit = 3.3f;
    }
    // kg DS per cow per grazing day in a system, back from the herd's yearly intake.
    double PerKoeDag(Tsysteem sys, float dagen) { return zuz().Formule_OpnameDsGras_Mlk(sys) / kLactatie / dagen; }
};

// --- cows ------------------------------------------------------------------------------------

TEST_F(Gras, OpnamePerWeidedagNaarUren) {
    Koeien(1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Geval {
        const char* naam;
        RecSysteem TRekenInvoer::*systeem;
        Tsysteem sys;
        float uren;
        double kgPerDag;
    } gevallen[] = {
        {"beperkt 12 uur telt als 10", &TRekenInvoer::WeidMk_B, sys_weidmk_b, 12, 8},
        {"beperkt 6 uur", &TRekenInvoer::WeidMk_B, sys_weidmk_b, 6, 5},
        {"beperkt 1 uur telt als 2", &TRekenInvoer::WeidMk_B, sys_weidmk_b, 1, 2},
        {"beperkt, geen getal: 10 uur", &TRekenInvoer::WeidMk_B, sys_weidmk_b, nan, 8},
        {"onbeperkt 8 uur telt als 10", &TRekenInvoer::WeidMk_O, sys_weidmk_o, 8, 8},
        {"onbeperkt 14 uur", &TRekenInvoer::WeidMk_O, sys_weidmk_o, 14, 11},
        {"onbeperkt 20 uur", &TRekenInvoer::WeidMk_O, sys_weidmk_o, 20, 15.5},
        {"onbeperkt 24 uur telt als 20", &TRekenInvoer::WeidMk_O, sys_weidmk_o, 24, 15.5},
        {"zomerstal beperkt", &TRekenInvoer::ZstvMk_B, sys_zstvmk_b, 0, 6.3075},
        {"zomerstal onbeperkt", &TRekenInvoer::ZstvMk_O, sys_zstvmk_o, 0, 13.485},
        {"combi beperkt 12 uur: weide als 10", &TRekenInvoer::CombiMk_B, sys_combimk_wb, 12, 8},
        {"combi beperkt 12 uur: stal over 8 uur", &TRekenInvoer::CombiMk_B, sys_combimk_zb, 12, 6.3075 * 8 / 20},
        {"combi onbeperkt 4 uur: weide", &TRekenInvoer::CombiMk_O, sys_combimk_wo, 4, 3.5},
        {"combi onbeperkt 4 uur: stal", &TRekenInvoer::CombiMk_O, sys_combimk_zo, 4, 13.485 * 16 / 20},
    };
    for (const Geval& g : gevallen) {
        (*in).*g.systeem = {100, g.uren, 0};
        BijnaGras(PerKoeDag(g.sys, 100), g.kgPerDag, g.naam);
        (*in).*g.systeem = {};
    }
}

TEST_F(Gras, JaaropnameVanEenWeidendeKoe) {
    // 100 cows at grass day and night for 120 days: 15.5 kg DS a day in lactation.
    Koeien(100);
    in->WeidMk_O = {120, 20, 0};
    const double perKoe = zuz().Formule_OpnameDsGras_Mlk(sys_totaal) / 100;
    BijnaGras(perKoe, 15.5 * 120 * kLactatie);
    // Some 1,000 to 1,500 kg DS per 100 grazing days.
    EXPECT_GT(perKoe / 1.2, 1000);
    EXPECT_LT(perKoe / 1.2, 1500);
    // Without the plan's own intake the dry cows' grass is not counted here.
    EXPECT_EQ(zuz().Formule_OpnameDsGras_Drg(sys_totaal), 0);
    BijnaGras(zuz().Formule_OpnameDsGrasZUZ(sys_totaal), perKoe * 100);
}

TEST_F(Gras, ElkSysteemTeltZijnEigenDelen) {
    Koeien(1);
    // Each part differs, so a system that takes a wrong one shows.
    in->WeidMk_B = {10, 8, 0};   // GB 6.5 x 10
    in->WeidMk_O = {20, 20, 0};  // GO 15.5 x 20
    in->ZstvMk_B = {30, 0, 0};   // ZB 6.3075 x 30
    in->ZstvMk_O = {40, 0, 0};   // ZO 13.485 x 40
    in->CombiMk_B = {50, 6, 0};  // CB 5 x 50, CZB 6.3075 x 50 x 14/20
    in->CombiMk_O = {60, 4, 0};  // CO 3.5 x 60, CZO 13.485 x 60 x 16/20
    const double GB = 65, GO = 310, ZB = 189.225, ZO = 539.4, CB = 250, CZB = 220.7625, CO = 210, CZO = 647.28;
    struct Geval {
        Tsysteem sys;
        double kg;
    } gevallen[] = {
        {sys_totaal, GB + GO + ZB + ZO + CB + CO + CZB + CZO},
        {sys_weid, GB + GO + CO + CB},
        {sys_zstv, ZB + ZO + CZB + CZO},
        {sys_weido, GO + CO + CB},
        {sys_weidb, GB},
        {sys_zstvo, ZO + CZO},
        {sys_zstvb, ZB + CZB},
        {sys_weidmk_b, GB},
        {sys_weidmk_o, GO},
        {sys_zstvmk_b, ZB},
        {sys_zstvmk_o, ZO},
        {sys_combimk_b, CB + CZB},
        {sys_combimk_o, CO + CZO},
        {sys_combimk_wb, CB},
        {sys_combimk_wo, CO},
        {sys_combimk_zb, CZB},
        {sys_combimk_zo, CZO},
    };
    for (const Geval& g : gevallen) BijnaGras(zuz().Formule_OpnameDsGras_Mlk(g.sys), g.kg * kLactatie, NaamVan(g.sys));
}

TEST_F(Gras, MelkproductieRasEnMelkrobot) {
    Koeien(10);
    in->WeidMk_B = {100, 10, 0};
    in->WeidMk_O = {100, 20, 0};
    in->ZstvMk_O = {50, 0, 0};
    in->CombiMk_O = {40, 10, 0};
    const auto perKoe = [&](Tsysteem sys) { return zuz().Formule_OpnameDsGras_Mlk(sys) / 10 / kLactatie; };
    // 8000 kg FPCM: 1500 kg below 9500 eats 6 % less.
    in->Melk_LevFabriek.KgMelk = 80000 / 0.999f;
    BijnaGras(perKoe(sys_weidmk_o), 1550 * 0.94, "8000 kg");
    BijnaGras(perKoe(sys_zstvmk_o), 50 * 13.485 * 0.94, "8000 kg, zomerstal");
    // A lighter breed (metabolic factor 0.675) at the same milk eats less, but not in proportion.
    in->Melk_LevFabriek.KgMelk = 95000 / 0.999f;
    in->VeerasCode = "K";
    const double k = 0.675 * (1 - (0.675 * 9500 - 9500) * 0.00004);
    BijnaGras(perKoe(sys_weidmk_o), 1550 * k, "ras K");
    in->VeerasCode = "";

    // All cows milked by a robot: restricted grazing at 75 %, the other grazing at 85 %, the
    // barn-fed grass as it is.
    in->Melkstallen[1] = {true, 100, 3};
    ASSERT_EQ(in->pcAMS(), 100);
    BijnaGras(perKoe(sys_weidmk_b), 800 * 0.75, "AMS beperkt");
    BijnaGras(perKoe(sys_weidmk_o), 1550 * 0.85, "AMS onbeperkt");
    BijnaGras(perKoe(sys_combimk_wo), 320 * 0.85, "AMS combi weide");
    BijnaGras(perKoe(sys_combimk_zo), 40 * 13.485 * 0.5, "AMS combi stal");
    BijnaGras(perKoe(sys_zstvmk_o), 50 * 13.485, "AMS zomerstal");
    // Half the herd: halfway.
    in->Melkstallen[1].PcAandeel = 50;
    BijnaGras(perKoe(sys_weidmk_b), 800 * 0.875, "AMS half");
}

TEST_F(Gras, BezettingsgraadBegrenstDeOpnamePerDag) {
    // 365 cows: 326 in lactation on average; half of the grassland lies at home.
    Koeien(365);
    in->WeidMk_O = {100, 20, 0};
    in->ZstvMk_O = {50, 0, 0};
    in->jnRekenIntern = true;
    in->Param_OpnVg = {true, 50};
    struct Geval {
        const char* naam;
        float ha;
        double grens;
    } gevallen[] = {
        {"13 koeien per ha", 326.0f / 13 * 2, -0.2995},
        {"20 koeien per ha: als 13", 326.0f / 20 * 2, -0.2995},
        {"5 koeien per ha", 326.0f / 5 * 2, 6.4925},
        {"1,5 koeien per ha", 326.0f / 1.5f * 2, 15.8939},
        {"1 koe per ha: als 1,5", 326.0f * 2, 15.8939},
        {"geen grasland: als 1,5", 0, 15.8939},
    };
    for (const Geval& g : gevallen) {
        in->OppGrasprH = g.ha;
        EXPECT_NEAR(zuz().MaxGrasopnameDag(), g.grens, 2e-4) << g.naam;
        // Grazing eats the cap when it is below 15.5; barn-fed grass is never capped.
        BijnaGras(PerKoeDag(sys_weidmk_o, 100) / 365, std::min(15.5, g.grens), g.naam);
        BijnaGras(PerKoeDag(sys_zstvmk_o, 50) / 365, 13.485, g.naam);
    }
    // At 13 cows per ha and more every grazing day takes grass off: the intake turns negative.
    in->OppGrasprH = 326.0f / 13 * 2;
    EXPECT_LT(zuz().Formule_OpnameDsGras_Mlk(sys_weid), 0);

    // Without the internal run, the plan's share, or with all grassland at home: no cap.
    in->OppGrasprH = 10;
    const struct {
        const char* naam;
        bool intern, opg;
        float pcHuis;
    } zonder[] = {{"geen interne berekening", false, true, 50}, {"geen parameter", true, false, 50},
                  {"alles thuis", true, true, 100}};
    for (const auto& z : zonder) {
        in->jnRekenIntern = z.intern;
        in->Param_OpnVg = {z.opg, z.pcHuis};
        EXPECT_EQ(zuz().MaxGrasopnameDag(), 99) << z.naam;
    }
}

TEST_F(Gras, GrasopnameVanHetPlanGeldtVoorElkSysteem) {
    Koeien(50);
    in->WeidMk_O = {120, 20, 0};
    in->Param_Gras = {true, false, 4000, 950, 180, 4.2f, 19};
    for (Tsysteem sys : {sys_totaal, sys_weid, sys_zstvo, sys_weidmk_b, sys_combimk_zo})
        BijnaGras(zuz().Formule_OpnameDsGras_Mlk(sys), 4000 * 50 * kLactatie, NaamVan(sys));
    BijnaGras(zuz().Formule_OpnameDsGras_Drg(sys_weido), 4000 * 50 * kDroog);
    // Also without a grazing season, and a heifer system raises nothing.
    in->WeidMk_O = {};
    BijnaGras(zuz().Formule_OpnameDsGras_Mlk(sys_weidpi_b), 4000 * 50 * kLactatie);

    // A sensitivity run on the grass intake (number 13: 0.8) scales the formula, not the plan's
    // intake.
    in->jnRekenIntern = true;
    in->EvaluatieNum = 13;
    Bereken();
    in->Dagnummer = 365;
    in->WeidMk_O = {120, 20, 0};
    BijnaGras(zuz().Formule_OpnameDsGras_Mlk(sys_weid), 4000 * 50 * kLactatie, "evaluatie 13, plan");
    in->Param_Gras = {};
    BijnaGras(zuz().Formule_OpnameDsGras_Mlk(sys_weid), 0.8 * 15.5 * 120 * 50 * kLactatie, "evaluatie 13");
}

TEST_F(Gras, KoeienAlleenOpEenMelkveebedrijf) {
    in->Param_Gras = {true, false, 4000, 950, 180, 4.2f, 19};
    for (const char* type : {"JV", ""}) {
        in->TypeZUZ = type;
        // The cows left from the first pass eat.
        if (in->nKoe > 0) Voer();
        Bereken();
        in->nKoe = 50;
        EXPECT_EQ(zuz().Formule_OpnameDsGras_Mlk(sys_totaal), 0) << type;
        EXPECT_EQ(zuz().Formule_OpnameDsGras_Drg(sys_totaal), 0) << type;
    }
}

TEST_F(Gras, OnbekendSysteemAlleenBijWeidendeGroep) {
    Koeien(10);
    in->nPink = 5;
    in->nKalf = 5;
    // Without grazing every system gives 0 without a message.
    for (Tsysteem sys : {sys_weidpi_b, sys_weidka_o}) {
        EXPECT_EQ(zuz().Formule_OpnameDsGras_Mlk(sys), 0);
        EXPECT_EQ(zuz().Formule_OpnameDsGrasZUZ(sys), 0);
    }
    EXPECT_EQ(zuz().Formule_OpnameDsGras_Pi(sys_weidmk_b), 0);
    EXPECT_EQ(zuz().Formule_OpnameDsGras_Ka(sys_weidpi_o), 0);

    in->WeidMk_O = {100, 20, 0};
    in->WeidPi_O = {100, 24, 0};
    in->WeidKa_B = {100, 24, 0};
    const struct {
        const char* wat;
        std::function<void()> roep;
        const char* melding;
    } gevallen[] = {
        {"koe, pinkensysteem", [&] { zuz().Formule_OpnameDsGras_Mlk(sys_weidpi_b); },
         "Reken_ZUZ - OpnameDsGras_Mk: Onbekend systeem: sys_weidpi_b"},
        {"koe, kalversysteem", [&] { zuz().Formule_OpnameDsGras_Mlk(sys_weidka_o); },
         "Reken_ZUZ - OpnameDsGras_Mk: Onbekend systeem: sys_weidka_o"},
        {"samen, pinkensysteem", [&] { zuz().Formule_OpnameDsGrasZUZ(sys_weidpi_o); },
         "Reken_ZUZ - OpnameDsGras_Mk: Onbekend systeem: sys_weidpi_o"},
        {"pink, koesysteem", [&] { zuz().Formule_OpnameDsGras_Pi(sys_weidmk_b); },
         "Reken_ZUZ - OpnameDsGras_Pi: Onbekend systeem: sys_weidmk_b"},
        {"pink, kalversysteem", [&] { zuz().Formule_OpnameDsGras_Pi(sys_weidka_b); },
         "Reken_ZUZ - OpnameDsGras_Pi: Onbekend systeem: sys_weidka_b"},
        {"kalf, koesysteem", [&] { zuz().Formule_OpnameDsGras_Ka(sys_combimk_zo); },
         "Reken_ZUZ - OpnameDsGras_Ka: Onbekend systeem: sys_combimk_zo"},
        {"kalf, pinkensysteem", [&] { zuz().Formule_OpnameDsGras_Ka(sys_weidpi_o); },
         "Reken_ZUZ - OpnameDsGras_Ka: Onbekend systeem: sys_weidpi_o"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(test::Fout(g.roep), g.melding) << g.wat;
    // Summer-stall systems give young stock no grass and no message.
    for (Tsysteem sys : {sys_zstv, sys_zstvo, sys_zstvb}) {
        EXPECT_EQ(zuz().Formule_OpnameDsGras_Pi(sys), 0) << NaamVan(sys);
        EXPECT_EQ(zuz().Formule_OpnameDsGras_Ka(sys), 0) << NaamVan(sys);
    }
}

// --- heifers and calves ----------------------------------------------------------------------

TEST_F(Gras, PinkenEnKalverenOpEenMelkveebedrijf) {
    in->nPink = 30;
    in->nKalf = 20;
    in->WeidPi_O = {150, 24, 0};
    in->WeidPi_B = {50, 6, 50};
    in->WeidKa_B = {100, 8, 0};
    // A heifer needs 8335 VEM on a grazing day, all from grass on a dairy farm: some 8.8 kg DS.
    const double vPink = (2563000 + 187460) / 365.0 + 799.68;
    const double vemB = 0.5 * 837 + 0.5 * 943;
    BijnaGras(zuz().Formule_OpnameDsGras_Pi(sys_weidpi_o), vPink * 150 / 943 * 30, "pinken onbeperkt");
    BijnaGras(zuz().Formule_OpnameDsGras_Pi(sys_weido), vPink * 150 / 943 * 30, "pinken weide onbeperkt");
    BijnaGras(zuz().Formule_OpnameDsGras_Pi(sys_weidb), vPink * 50 / vemB * 30, "pinken beperkt, half natuur");
    BijnaGras(zuz().Formule_OpnameDsGras_Pi(sys_totaal), vPink * (150 / 943.0 + 50 / vemB) * 30, "pinken totaal");
    EXPECT_GT(zuz().Formule_OpnameDsGras_Pi(sys_weidpi_o) / 30 / 150, 8);
    EXPECT_LT(zuz().Formule_OpnameDsGras_Pi(sys_weidpi_o) / 30 / 150, 10);
    // A calf: its base requirement counted for 1243400 VEM, then 90 % from grass: 3.6 kg DS.
    const double vKalf = 1243400 / 365.0 + 352.92;
    BijnaGras(zuz().Formule_OpnameDsGras_Ka(sys_weidka_b), vKalf * 100 / 943 * 0.9 * 20, "kalveren");
    BijnaGras(zuz().Formule_OpnameDsGras_Ka(sys_weid), vKalf * 100 / 943 * 0.9 * 20, "kalveren weide");
    EXPECT_EQ(zuz().Formule_OpnameDsGras_Ka(sys_weidka_o), 0);
    // The four groups together.
    BijnaGras(zuz().Formule_OpnameDsGrasZUZ(sys_totaal),
          zuz().Formule_OpnameDsGras_Pi(sys_totaal) + zuz().Formule_OpnameDsGras_Ka(sys_totaal));

    // The plan's requirement percentage applies; grass whose VEM is 0 gives no division by 0.
    in->Param_VemBeh = {true, 1.1f, false};
    BijnaGras(zuz().Formule_OpnameDsGras_Pi(sys_weidpi_o), vPink * 1.1 * 150 / 943 * 30, "VEM-dekking");
    in->Param_Gras = {true, false, 4000, 0, 180, 4.2f, 19};
    EXPECT_EQ(zuz().Formule_OpnameDsGras_Pi(sys_totaal), 0);
}

TEST_F(Gras, UrenfactorJongvee) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Geval {
        const char* type;
        float uren;
        double pink, kalf;
    } gevallen[] = {
        {"JV", 24, 1, 0.9},        {"JV", 18, 0.75, 0.75},   {"JV", 12, 0.5, 0.5},    {"JV", 9, 0.325, 0.325},
        {"JV", 6, 0.15, 0.15},     {"JV", 3, 0.075, 0.075},  {"JV", 0, 0, 0},         {"JV", -1, 1, 0.9},
        {"JV", 30, 1, 0.9},        {"JV", nan, 1, 0.9},      {"MK", 6, 1, 0.9},       {"MK", -1, 1, 0.9},
    };
    for (const Geval& g : gevallen) {
        in->TypeZUZ = g.type;
        BijnaGras(zuz().FactorUrenPink(g.uren), g.pink, std::string(g.type) + " pink " + std::to_string(g.uren));
        BijnaGras(zuz().FactorUrenKalf(g.uren), g.kalf, std::string(g.type) + " kalf " + std::to_string(g.uren));
    }
}

TEST_F(Gras, JongveeOpEenOpfokbedrijfNaarUren) {
    in->TypeZUZ = "JV";
    in->VeerasCode = "G";
    Bereken();
    in->LftJvAan = 0;
    in->LftJvAfv = 25;
    in->nPink = 10;
    in->WeidPi_O = {100, 12, 0};
    // Half a grazing day's requirement from grass at 12 hours a day.
    const double v = (extended{zuz().VemBehoeftePinkBasisDag()} + zuz().VemBehoeftePinkDrachtDag() +
                      zuz().VemBehoeftePinkWeideDag());
    EXPECT_GT(v, 7000);
    BijnaGras(zuz().Formule_OpnameDsGras_Pi(sys_totaal), v * 100 / 943 * 0.5 * 10);
    in->WeidPi_O.Uur = 0;
    EXPECT_EQ(zuz().Formule_OpnameDsGras_Pi(sys_totaal), 0);
}

// --- energy content of the grass -------------------------------------------------------------

TEST_F(Gras, VemVanHetGrasVanDeKoeien) {
    Koeien(10);
    in->OppGrasprH = 30;
    in->OppNatuurH = 10;
    in->WeidMk_O = {100, 20, 40};
    in->ZstvMk_O = {50, 0, 0};
    // Weighted by the intake of each system: 1550 kg at 40 % nature, 674.25 kg all production.
    const double vemO = 0.4 * 837 + 0.6 * 943;
    BijnaGras(zuz().VemVersgras_Mk(), (1550 * vemO + 674.25 * 943) / (1550 + 674.25), "gemengd");

    struct Geval {
        const char* naam;
        float graspr, natuur;
        double vem;
    } gevallen[] = {
        {"alleen natuur", 0, 10, 837},
        {"productie onder 0,005 ha telt niet", 0.004f, 10, 837},
        {"alleen productie", 30, 0, 943},
        {"natuur onder 0,005 ha telt niet", 30, 0.004f, 943},
    };
    for (const Geval& g : gevallen) {
        in->OppGrasprH = g.graspr;
        in->OppNatuurH = g.natuur;
        BijnaGras(zuz().VemVersgras_Mk(), g.vem, g.naam);
    }
    // No grazing season: none; the plan's content wins even then.
    in->WeidMk_O = {};
    in->ZstvMk_O = {};
    EXPECT_EQ(zuz().VemVersgras_Mk(), 0);
    EXPECT_EQ(zuz().VemVersgras_Drg(), 0);
    in->Param_Gras = {true, false, 4000, 950, 180, 4.2f, 19};
    EXPECT_EQ(zuz().VemVersgras_Mk(), 950);
    EXPECT_EQ(zuz().VemVersgras_Drg(), 950);
}

TEST_F(Gras, VemVanHetGrasVanHetJongvee) {
    in->nPink = 20;
    in->nKalf = 10;
    in->OppGrasprH = 30;
    in->OppNatuurH = 10;
    in->WeidPi_B = {100, 8, 100};
    in->WeidPi_O = {100, 24, 0};
    in->WeidKa_O = {80, 24, 50};
    // Heifers: the same requirement from either system, so more kilograms of the poorer nature
    // grass; weighted by the kilograms the mean lies below 890.
    BijnaGras(zuz().VemVersgras_Pi(), 2 / (1 / 837.0 + 1 / 943.0), "pinken");
    BijnaGras(zuz().VemVersgras_Ka(), (837 + 943) / 2.0, "kalveren, half natuur");
    in->OppNatuurH = 0;
    EXPECT_EQ(zuz().VemVersgras_Pi(), 943);
    EXPECT_EQ(zuz().VemVersgras_Ka(), 943);
    // The plan's content, but only for a group that grazes.
    in->Param_Gras = {true, false, 4000, 950, 180, 4.2f, 19};
    EXPECT_EQ(zuz().VemVersgras_Pi(), 950);
    in->WeidPi_B = {};
    in->WeidPi_O = {};
    EXPECT_EQ(zuz().VemVersgras_Pi(), 0);
    EXPECT_EQ(zuz().VemVersgras_Ka(), 950);
}

// --- shares ----------------------------------------------------------------------------------

// A stock, purchase or sale record with its quantity and three contents.
template <class R>
R GrasPartij(float hoev, float n, float p, float vem) {
    R r;
    r.Hoev = hoev, r.N = n, r.P = p, r.VEM = vem;
    return r;
}

using Aandelen = Gras;

TEST_F(Aandelen, NatuurgrasVanHetMelkvee) {
    Koeien(10);
    in->nPink = 5;
    in->OppGrasprH = 30;
    in->OppNatuurH = 10;
    in->WeidMk_O = {100, 20, 40};  // 1550 kg a cow, 40 % from nature grassland
    in->ZstvMk_O = {50, 0, 0};     // 674.25 kg, none
    in->WeidPi_O = {100, 24, 100}; // heifers on nature grassland only
    const double koeO = 10 * kLactatie * 1550, koeZ = 10 * kLactatie * 674.25;
    const double pink = ((2563000 + 187460) / 365.0 + 799.68) * 100 / 837 * 5;
    BijnaGras(zuz().AandeelNatuur_Vg_Melkvee(), (0.4 * koeO + pink) / (koeO + koeZ + pink));

    // The plan's grass intake: the dry cows' percentage counts for their part of the year.
    in->nPink = 0;
    in->WeidMk_O.Vgn = 0;
    in->WeidDk_O = {60, 0, 100};
    in->Param_Gras = {true, false, 4000, 950, 180, 4.2f, 19};
    BijnaGras(zuz().AandeelNatuur_Vg_Melkvee(), kDroog);
    in->Param_Gras = {};

    // No grass eaten, or no nature grassland: none, whatever the percentages say.
    in->WeidMk_O = {0, 0, 40};
    in->ZstvMk_O = {};
    EXPECT_EQ(zuz().AandeelNatuur_Vg_Melkvee(), 0);
    in->WeidMk_O = {100, 20, 40};
    in->OppNatuurH = 0;
    EXPECT_EQ(zuz().AandeelNatuur_Vg_Melkvee(), 0);
}

TEST_F(Aandelen, NatuurgrasInAlHetVersGras) {
    Koeien(10);
    in->OppGrasprH = 30;
    in->OppNatuurH = 10;
    in->WeidMk_O = {100, 20, 40};  // the herd's grass is 40 % nature grass
    // The herd ate 80 t DS of fresh grass; ten sheep 900 kVEM each of grass that is half nature
    // grass (890 VEM): 10112 kg DS.
    velden().Opname_Mk.Vg_Kgds = 60000;
    velden().Opname_Pi.Vg_Kgds = 15000;
    velden().Opname_Ka.Vg_Kgds = 5000;
    in->OvGraas[1].nDieren = 10;
    velden().OvGraaskVemVg_Act[1] = 900;
    in->WeidOvg_Vgn = 50;
    // Grazers that bring their own feed, or a category without animals, count for nothing.
    in->OvGraas[2] = {5, 0, 0, 0, 0, true};
    velden().OvGraaskVemVg_Act[2] = 900;
    velden().OvGraaskVemVg_Act[3] = 900;
    const double o = 9000000 / 890.0, m = 80000;
    const double hoev = (0.4 * m + 0.5 * o) / (m + o);
    struct Geval {
        const char* soort;
        double aandeel;
    } gevallen[] = {
        {"HOEV", hoev},
        {"VEM", hoev * 837 / (0.4 * 837 + 0.6 * 943)},
        {"N", hoev * 30.24 / (0.4 * 30.24 + 0.6 * 34.08)},
        {"P", hoev * 4.0 / (0.4 * 4.0 + 0.6 * 4.4)},
    };
    for (const Geval& g : gevallen) BijnaGras(zuz().GetAandeelNatuur_Vg(g.soort), g.aandeel, g.soort);
    EXPECT_GT(zuz().GetAandeelNatuur_Vg("HOEV"), 0.4);
    EXPECT_LT(zuz().GetAandeelNatuur_Vg("HOEV"), 0.5);
    EXPECT_EQ(test::Fout([&] { zuz().GetAandeelNatuur_Vg("DSX"); }), "Reken_ZUZ - GehalteVoer: Onbekende soort: DSX");

    // No fresh grass eaten at all: none.
    velden().Opname_Mk = velden().Opname_Pi = velden().Opname_Ka = {};
    in->OvGraas[1].nDieren = 0;
    EXPECT_EQ(zuz().GetAandeelNatuur_Vg("HOEV"), 0);
    // No nature grassland: none, and the kind is not looked at.
    in->OppNatuurH = 0;
    velden().Opname_Mk.Vg_Kgds = 60000;
    EXPECT_EQ(zuz().GetAandeelNatuur_Vg("DSX"), 0);
}

TEST_F(Aandelen, NatuurgrasInDeGraskuil) {
    in->OppNatuurH = 10;
    // Nature grass silage: 30 t DS laid in, 3 t of it sold off the field in categories 3 and 4;
    // a sale in category 1 does not count.
    in->VoorraadAanlegGkn = GrasPartij<RecVoorraadTotaal>(30000, 30, 4, 850);
    in->Afvoer_Gkn[1] = GrasPartij<RecVerkoop>(5000, 30, 4, 850);
    in->Afvoer_Gkn[3] = GrasPartij<RecVerkoop>(2000, 28, 3.8f, 820);
    in->Afvoer_Gkn[4] = GrasPartij<RecVerkoop>(1000, 29, 3.9f, 830);
    // All grass silage: 130 t laid in, 20 t of it bought; 4 t of production silage sold.
    in->VoorraadAanlegGk = GrasPartij<RecVoorraadTotaal>(130000, 32, 4.2f, 900);
    in->AankoopAanlegGk = GrasPartij<RecAankoopTotaal>(20000, 35, 4.5f, 920);
    in->Afvoer_Gkp[3] = GrasPartij<RecVerkoop>(4000, 33, 4.1f, 910);
    struct Geval {
        const char* soort;
        double aandeel;
    } gevallen[] = {
        {"H", 33000.0 / 117000},
        {"HOEV", 33000.0 / 117000},
        {"N", 985000.0 / 3677000},
        {"P", 131500.0 / 483900},
        {"V", 27.97e6 / 104.71e6},
        {"VEM", 27.97e6 / 104.71e6},
    };
    for (const Geval& g : gevallen) BijnaGras(zuz().GetAandeelNatuur_Gk(g.soort), g.aandeel, g.soort);
    for (const char* soort : {"X", "RE", ""})
        EXPECT_EQ(test::Fout([&] { zuz().GetAandeelNatuur_Gk(soort); }),
                  std::string("Reken_ZUZ - AandeelNatuur_Gk: Onbekend soort: ") + soort);

    // Not limited to 1: bought silage counts against all silage only.
    in->VoorraadAanlegGk = GrasPartij<RecVoorraadTotaal>(30000, 30, 4, 850);
    in->AankoopAanlegGk = GrasPartij<RecAankoopTotaal>(10000, 35, 4.5f, 920);
    in->Afvoer_Gkp[3] = {};
    BijnaGras(zuz().GetAandeelNatuur_Gk("H"), 33000.0 / 23000);
    // Never below 0.
    in->AankoopAanlegGk.Hoev = 40000;
    EXPECT_EQ(zuz().GetAandeelNatuur_Gk("H"), 0);
    // No nature grassland: none, and the kind is not looked at.
    in->OppNatuurH = 0;
    EXPECT_EQ(zuz().GetAandeelNatuur_Gk("X"), 0);
}

TEST_F(Aandelen, ZomerstalgrasEnZijnNatuurgras) {
    Koeien(10);
    in->nPink = 5;
    in->WeidMk_O = {100, 20, 0};    // 1550 kg a cow
    in->ZstvMk_O = {50, 0, 100};    // 674.25 kg, all nature grass
    in->CombiMk_B = {40, 6, 50};    // 200 kg grazed, 176.61 kg in the barn, half nature grass
    in->WeidPi_O = {100, 24, 0};
    const double zstv = 10 * kLactatie * (674.25 + 176.61);
    const double weid = 10 * kLactatie * (1550 + 200);
    const double pink = ((2563000 + 187460) / 365.0 + 799.68) * 100 / 943 * 5;
    BijnaGras(zuz().GetAandeelNatuur_Vg_Zstv(), (674.25 + 0.5 * 176.61) / (674.25 + 176.61), "natuur in zomerstalgras");
    BijnaGras(zuz().GetAandeelZstv_Vg(), zstv / (zstv + weid + pink), "zomerstalgras");
    // Percentages above 100 give no more than all.
    in->ZstvMk_O.Vgn = 150;
    in->CombiMk_B.Vgn = 150;
    EXPECT_EQ(zuz().GetAandeelNatuur_Vg_Zstv(), 1);
    // Barn feeding without lactating cows: nothing to share, no division by 0.
    in->nKoe = 0;
    EXPECT_EQ(zuz().GetAandeelNatuur_Vg_Zstv(), 0);
    EXPECT_EQ(zuz().GetAandeelZstv_Vg(), 0);
    // No barn feeding in summer: none.
    Koeien(10);
    in->ZstvMk_O = {};
    in->CombiMk_B = {};
    EXPECT_EQ(zuz().GetAandeelNatuur_Vg_Zstv(), 0);
    EXPECT_EQ(zuz().GetAandeelZstv_Vg(), 0);
}

TEST_F(Aandelen, BijproductenInOverigVoerEnKrachtvoer) {
    struct Geval {
        const char* naam;
        float rvBegin, rvVerkoop, rvAanleg, rvEind, ntAanleg, ntEind;
        double rv;
    } gevallen[] = {
        {"een kwart ruwvoerachtig", 100, 10, 500, 50, 2400, 400, 0.25},
        {"geen ruwvoerachtige", 0, 0, 0, 0, 2400, 400, 0},
        {"helemaal geen bijproducten", 0, 0, 0, 0, 0, 0, 0},
        {"negatief gebruik telt als 0", 0, 0, 100, 300, 2400, 400, 0},
        {"meer dan alle bijproducten", 0, 0, 3000, 0, 2400, 400, 1},
    };
    for (const Geval& g : gevallen) {
        in->VoorraadBeginNtRv.Hoev = g.rvBegin;
        in->VerkoopBeginNtRv.Hoev = g.rvVerkoop;
        in->VoorraadAanlegNtRv.Hoev = g.rvAanleg;
        in->VerkoopAanlegNtRv.Hoev = 40;
        in->VoorraadEindNtRv.Hoev = g.rvEind;
        in->VoorraadAanlegNt.Hoev = g.ntAanleg;
        in->VoorraadEindNt.Hoev = g.ntEind;
        BijnaGras(zuz().GetAandeelRv_Nt(), g.rv, g.naam);
        BijnaGras(zuz().GetAandeelBp_Nt(), 1 - g.rv, g.naam);
    }

    // Concentrates: 1 t opening stock, 20 t bought of which 1 t sold on, 2 t closing stock, with
    // 10, 20 and 30 % by-products.
    in->VoorraadBeginKv.Hoev = 1000;
    in->VoorraadAanlegKv.Hoev = 20000;
    in->VerkoopAanlegKv.Hoev = 1000;
    in->VoorraadEindKv.Hoev = 2000;
    in->AandeelBpBeginKv = 0.1f;
    in->AandeelBpAanlegKv = 0.2f;
    in->AandeelBpEindKv = 0.3f;
    BijnaGras(zuz().GetAandeelBp_Kv(), (100 + 3800 - 600) / 18000.0);
    // The closing stock's share only counts against the use: a use of nothing gives none.
    in->VoorraadEindKv.Hoev = 20000;
    EXPECT_EQ(zuz().GetAandeelBp_Kv(), 0);
    // A share that would pass 1 is all.
    in->VoorraadEindKv.Hoev = 2000;
    in->AandeelBpAanlegKv = 1.5f;
    EXPECT_EQ(zuz().GetAandeelBp_Kv(), 1);
}

// --- the requirement left for roughage -------------------------------------------------------

TEST_F(Aandelen, BehoefteDieRuwvoerMoetDekken) {
    Koeien(100);
    in->nPink = 35;
    in->WeidMk_O = {120, 20, 0};
    // 50 t of by-products at 900 VEM and 200 t of concentrates at 940 VEM, less feeding losses
    // of 3 and 2 %.
    in->VoorraadAanlegNt = GrasPartij<RecVoorraadTotaal>(50000, 0, 0, 900);
    in->VoorraadAanlegKv = GrasPartij<RecVoorraadTotaal>(200000, 0, 0, 940);
    const double kudde = zuz().kVemBehoefteMelkvee();
    const double voer = 45000 * 0.97 + 188000 * 0.98;
    BijnaGras(zuz().kVemBehoefteRest(), kudde - voer);
    // A herd of 100 cows and 35 heifers leaves some 6,000 kVEM a cow for roughage.
    EXPECT_GT(zuz().kVemBehoefteRest() / 100, 5000);
    EXPECT_LT(zuz().kVemBehoefteRest() / 100, 7500);

    // With the plan's own grass intake the grazed grass is known: 4000 kg DS a cow at 950 VEM.
    in->Param_Gras = {true, false, 4000, 950, 180, 4.2f, 19};
    BijnaGras(zuz().kVemBehoefteRest(), kudde - voer - 100 * 4000 * 0.95);
    // ... unless the plan leaves the energy gap to the grass.
    in->Param_Gras.VEMgat = true;
    BijnaGras(zuz().kVemBehoefteRest(), kudde - voer);

    // The plan's own requirement without a gap leaves nothing to derive; with it, it is used.
    in->Param_VemBeh = {true, 1.0f, false};
    EXPECT_EQ(zuz().kVemBehoefteRest(), 0);
    in->Param_VemBeh.VEMgat = true;
    BijnaGras(zuz().kVemBehoefteRest(), kudde - voer);

    // More concentrates than the herd needs: not below 0.
    in->VoorraadAanlegKv.Hoev = 2000000;
    EXPECT_EQ(zuz().kVemBehoefteRest(), 0);
}

}  // namespace
