// Energy requirement of cows, heifers and calves in the excretion module, and the driver's animal
// weights and body contents. Expected values are worked out by hand from the tables and
// formulas, and checked for plausibility as a farm adviser would.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/excretion/zuz.h"
#include "calc_fixture.h"
#include "model/process_state.h"
#include "test_support.h"

using namespace tolvane;

namespace {

// Single precision leaves a few units in the sixth digit.
void Bijna(double werkelijk, double verwacht, const std::string& wat = {}) {
    EXPECT_NEAR(werkelijk, verwacht, std::abs(verwacht) * 2e-6 + 1e-3) << wat;
}

class Energie : public test::RekenTest {
protected:
    ~Energie() override { ZetActiefEvaluatieNr(0); }
    const TReken_ZUZ& Zuz() const { return reken.ZUZ(); }
    // A dairy farm of 100 Holstein cows with 9500 kg milk each, 120 days of day-and-night
    // grazing and 60 grazing days of the dry cows.
    void Melkveebedrijf() {
        in->VeerasCode = "G";
        in->nKoe = 100;
        in->Melk_LevFabriek.KgMelk = 950000;
        in->Melk_LevFabriek.PcVet = 4.4f;
        in->Melk_LevFabriek.PcEiwit = 3.5f;
        in->WeidMk_O.Dgn = 120;
        in->WeidDk_O.Dgn = 60;
        Voer();
        Bereken();
    }
    // A young-stock farm; the ages are set after the run, as the module leaves them.
    void Opfokbedrijf(float aan, float afv) {
        in->TypeZUZ = "JV";
        Bereken();
        in->LftJvAan = aan;
        in->LftJvAfv = afv;
    }
};

TEST_F(Energie, DagenDrachtPinkNaarBedrijfstypeEnAfvoerleeftijd) {
    struct Geval {
        const char* naam;
        const char* type;
        float afv;
        double dagen;
    } gevallen[] = {
        {"melkvee: altijd 9 maanden", "MK", 25, 273.75},
        {"ander type dan JV: 9 maanden", "", 30, 273.75},
        {"opfok, afvoer 30 mnd: 8 maanden", "JV", 30, 8 * 365.0 / 12},
        {"opfok, afvoer 24 mnd: kalven op 25", "JV", 24, 8 * 365.0 / 12},
        {"opfok, afvoer 20 mnd: kalven op 24", "JV", 20, 5 * 365.0 / 12},
        {"opfok, afvoer 15.5 mnd", "JV", 15.5f, 0.5 * 365.0 / 12},
        {"opfok, afvoer 15 mnd: niet drachtig", "JV", 15, 0},
        {"opfok, afvoer 6 mnd", "JV", 6, 0},
    };
    for (const Geval& g : gevallen) {
        in->TypeZUZ = g.type;
        Bereken();
        in->LftJvAfv = g.afv;
        Bijna(Zuz().AantalDagenPiDracht(), g.dagen, g.naam);
    }
    in->TypeZUZ = "JV";
    Bereken();
    in->LftJvAfv = 30;
    EXPECT_NEAR(Zuz().AantalDagenPiDracht(), 243.3, 0.05);
}

TEST_F(Energie, FactorMetabGewichtNaarRas) {
    struct Geval {
        const char* code;
        float factor;
    } gevallen[] = {{"G", 1.0f}, {"MRIJ", 0.843f}, {"K", 0.675f}, {"", 1.0f}, {"X12", 1.0f}, {"m", 1.0f}};
    for (const Geval& g : gevallen) {
        in->VeerasCode = g.code;
        Bereken();
        // An unknown breed counts as the standard type: factor 1, no failure.
        EXPECT_FLOAT_EQ(Zuz().FactorMetabGewicht(), g.factor) << g.code;
    }
}

TEST_F(Energie, FactorMetabGewichtMetGewichtParameterOfEvaluatie) {
    in->VeerasCode = "M";
    in->Param_Gewicht = {true, 1.1f};
    Bereken();
    Bijna(Zuz().FactorMetabGewicht(), std::pow(0.796 * 1.1, 0.75), "desktop, met parameter");
    Bijna(Zuz().GewichtVolwassen(), 675 * 0.796 * 1.1);
    {
        test::InBibliotheek bibliotheek;  // the libraries keep to the table
        EXPECT_FLOAT_EQ(Zuz().FactorMetabGewicht(), 0.843f);
    }
    // A sensitivity run on the breed weight (0.8 for number 25) leaves the table too.
    in->Param_Gewicht = {};
    in->jnRekenIntern = true;
    in->EvaluatieNum = 25;
    Bereken();
    Bijna(Zuz().FactorMetabGewicht(), std::pow(0.796 * 0.8, 0.75), "evaluatie 25");
}

TEST_F(Energie, GewichtParameterMoetGroterDanNulZijn) {
    in->VeerasCode = "G";
    in->nKoe = 10;
    for (float factor : {0.0f, -0.5f}) {
        in->Param_Gewicht = {true, factor};
        const std::string verwacht = "Reken_ZUZ - Param_Gewicht.Factor moet groter dan 0 zijn: " + FormatGetal(factor);
        // The feed distribution asks for the herd's requirement, so the run stops with it.
        EXPECT_EQ(test::Fout([&] { Bereken(); }), verwacht);
        EXPECT_EQ(test::Fout([&] { Zuz().FactorMetabGewicht(); }), verwacht);
        EXPECT_EQ(test::Fout([&] { Zuz().kVemBehoefteKoeLac(); }), verwacht);
        EXPECT_EQ(test::Fout([&] { Zuz().GewichtAfkalven(); }), verwacht);
        EXPECT_EQ(test::Fout([&] { reken.GewichtDier(12); }), verwacht);
    }
    // Not given, the factor is not looked at.
    in->Param_Gewicht = {false, -0.5f};
    EXPECT_FLOAT_EQ(Zuz().GewichtGeboorte(), 44);
    EXPECT_TRUE(std::isfinite(Zuz().kVemBehoefteKoeLac()));
}

TEST_F(Energie, BehoefteMelkkoeInLactatieEnDroogstand) {
    Melkveebedrijf();
    // FPCM 30.81 kg per lactation day: milk 3917.7, maintenance 2252.5, supplements 185.8 and
    // grazing 63.61 x 1.02 / 1.055.
    Bijna(Zuz().kVemMelk(), 3917.667);
    Bijna(Zuz().kVemBeweiding(), 63.60986);
    Bijna(Zuz().kVemBehoefteKoeLac(), 6417.500);
    Bijna(Zuz().kVemBehoefteKoeDrg(), 351.1896);
    // A Holstein of 9500 kg milk needs some 6,000 to 7,500 kVEM a year.
    const double jaar = Zuz().kVemBehoefteKoeLac() * 1.055 + Zuz().kVemBehoefteKoeDrg();
    EXPECT_GT(jaar, 6000);
    EXPECT_LT(jaar, 7500);

    // A lighter breed needs less for maintenance and its supplements.
    in->VeerasCode = "K";
    Bijna(Zuz().kVemBehoefteKoeLac(), 5606.761);
}

TEST_F(Energie, MelkveebedrijfZonderKoeienHoudtJongveeBehoefte) {
    in->WeidMk_O.Dgn = 120;
    in->nPink = 30;
    Voer();
    Bereken();
    EXPECT_EQ(Zuz().kVemBehoefteKoeLac(), 0);
    EXPECT_EQ(Zuz().kVemBehoefteKoeDrg(), 0);
    Bijna(Zuz().kVemBehoeftePink(), 2750.46);
}

TEST_F(Energie, JongveeOpMelkveebedrijfVasteWaarden) {
    in->VeerasCode = "G";
    in->WeidPi_O.Dgn = 150;
    in->WeidKa_B.Dgn = 100;
    Bereken();
    // A heifer some 2,870 kVEM a year with 150 grazing days, a calf some 1,370.
    Bijna(Zuz().kVemBehoeftePink(), 2870.412);
    Bijna(Zuz().kVemBehoefteKalf(), 1368.292);
    Bijna(Zuz().VemBehoeftePinkWeideDag(), 799.68);
    Bijna(Zuz().VemBehoefteKalfWeideDag(), 352.92);
    Bijna(Zuz().VemBehoeftePinkBasisDag(), 2563000 / 365.0);
    Bijna(Zuz().VemBehoeftePinkDrachtDag(), 187460 / 365.0);
    Bijna(Zuz().VemBehoefteKalfBasisDag(), 1333000 / 365.0);

    // The breed scales every part.
    in->VeerasCode = "K";
    Bijna(Zuz().kVemBehoeftePink(), 2870.412 * 0.675);

    // A year in progress (navigator): growth and pregnancy follow the elapsed days, grazing does not.
    in->VeerasCode = "G";
    in->Release = qf_navigator;
    in->Dagnummer = 73;
    Bijna(Zuz().kVemBehoeftePink(), (2563000 * 0.2 + 150 * 799.68 + 187460 * 0.2) / 1000);

    // Without grazing days the per-day grazing figures are 0, not a division by zero.
    in->WeidPi_O.Dgn = 0;
    in->WeidKa_B.Dgn = 0;
    EXPECT_EQ(Zuz().VemBehoeftePinkWeideDag(), 0);
    EXPECT_EQ(Zuz().VemBehoefteKalfWeideDag(), 0);
}

TEST_F(Energie, JaargemiddeldenVanDeMaandtabellen) {
    struct Geval {
        const char* naam;
        bool pink, weide;
        float aan, afv;
        double vem;
    } gevallen[] = {
        {"pinken 0-25: als de vaste waarde", true, false, 0, 25, 2562468.9},
        {"pinken 0-25 weide", true, true, 0, 25, 279393.23},
        {"pinken na 28 mnd: laatste punt", true, false, 0, 30, 2226480},
        {"pinken 14-22", true, false, 14, 22, 2648029.5},
        {"pinken 0-13", true, false, 0, 13, 2273952},
        {"pinken tot 12 mnd: geen periode", true, false, 0, 12, 0},
        {"kalveren 0-25: hele tabel", false, false, 0, 25, 1401022.08},
        {"kalveren 0-25 weide", false, true, 0, 25, 141376.67},
        {"kalveren 0-6", false, false, 0, 6, 985318},
        {"kalveren 3-9", false, false, 3, 9, 1411516},
        {"kalveren 0-0: geen periode", false, false, 0, 0, 0},
    };
    for (const Geval& g : gevallen) {
        const double vem = g.pink ? TReken_ZUZ::JaargemiddeldePink(g.weide, g.aan, g.afv)
                                  : TReken_ZUZ::JaargemiddeldeKalf(g.weide, g.aan, g.afv);
        Bijna(vem, g.vem, g.naam);
    }
    // The pregnancy table summed over its months: 6792 VEM a day in all, over 30.4 days each.
    EXPECT_EQ(TReken_ZUZ::DrachtCumulatief(274), 206590);
    EXPECT_EQ(TReken_ZUZ::DrachtCumulatief(500), 206590);
    EXPECT_EQ(TReken_ZUZ::DrachtCumulatief(243), 123735);
    EXPECT_EQ(TReken_ZUZ::DrachtCumulatief(228), 98580);
    EXPECT_EQ(TReken_ZUZ::DrachtCumulatief(0), 0);
}

TEST_F(Energie, JongveeOpOpfokbedrijf) {
    in->VeerasCode = "G";
    in->WeidPi_O.Dgn = 100;
    Opfokbedrijf(0, 25);
    Bijna(Zuz().VemBehoeftePinkBasis(), 2562468.9);
    Bijna(Zuz().VemBehoeftePinkWeide(), 100 * 279393.23 / 365);
    Bijna(Zuz().VemBehoefteKalfBasis(), 1401022.08);
    Bijna(Zuz().VemBehoefteKalfWeide(), 0);

    struct Geval {
        const char* naam;
        float aan, afv;
        double dracht;
    } gevallen[] = {
        {"afvoer 30 mnd: 243 dagen drachtig", 0, 30, 123735 * 0.91},
        {"afvoer 19 mnd: 122 dagen", 0, 19, 14935 * 0.91},
        {"afvoer 18 mnd: 91 dagen telt niet", 0, 18, 0},
        {"afvoer 12 mnd: geen pinken", 0, 12, 0},
    };
    for (const Geval& g : gevallen) {
        in->LftJvAan = g.aan;
        in->LftJvAfv = g.afv;
        Bijna(Zuz().VemBehoeftePinkDracht(), g.dracht, g.naam);
    }
    // Young stock leaving at 12 months are calves only; calves arriving at 12 months are none.
    in->LftJvAfv = 12;
    EXPECT_EQ(Zuz().kVemBehoeftePink(), 0);
    EXPECT_GT(Zuz().kVemBehoefteKalf(), 0);
    in->LftJvAan = 12;
    in->LftJvAfv = 25;
    EXPECT_EQ(Zuz().kVemBehoefteKalf(), 0);
    EXPECT_GT(Zuz().kVemBehoeftePink(), 0);
}

TEST_F(Energie, BehoefteVeestapel) {
    in->nPink = 35;
    in->nKalf = 30;
    in->WeidPi_O.Dgn = 150;
    in->WeidKa_B.Dgn = 100;
    Melkveebedrijf();
    // 100 cows at 105.5 % in lactation, 35 heifers and 30 calves at 100 %.
    Bijna(Zuz().kVemBehoefteMelkvee(), 853678.4);

    // The plan's own requirement percentage applies in the desktop program.
    in->Param_VemBeh = {true, 1.1f, false};
    Bijna(Zuz().kVemBehoefteMelkvee(), 853678.4 * 1.1);

    // Only calves: their number times their requirement.
    in->Param_VemBeh = {};
    in->nKoe = 0;
    in->nPink = 0;
    Bijna(Zuz().kVemBehoefteMelkvee(), 30 * 1368.292);
}

// --- animal weights and body contents ---------------------------------------------------------

using Gewichten = Energie;

TEST_F(Gewichten, GewichtDierNaarLeeftijdEnRas) {
    struct Geval {
        const char* ras;
        float lft;
        float kg;
    } gevallen[] = {
        {"G", 0, 44},        {"G", -3, 44},       {"G", 0.5f, 50},  {"G", 12, 330},   {"G", 12.5f, 342},
        {"G", 25, 572},      {"G", 25.1f, 573},   {"G", 40, 658},   {"G", 85, 729},   {"G", 200, 729},
        {"MRIJ", 25, 455},   {"MRIJ", 0.5f, 40},  {"K", 85, 432},   {"X", 25, 572},
    };
    for (const Geval& g : gevallen) {
        in->VeerasCode = g.ras;
        Bereken();
        EXPECT_EQ(reken.GewichtDier(g.lft), g.kg) << g.ras << " " << g.lft;
    }
}

TEST_F(Gewichten, GewichtParameterAlleenInDesktop) {
    in->VeerasCode = "G";
    in->Param_Gewicht = {true, 1.1f};
    Bereken();
    Bijna(reken.GewichtDier(25.1f), 573 * 1.1);
    test::InBibliotheek bibliotheek;
    EXPECT_EQ(reken.GewichtDier(25.1f), 573);
}

TEST_F(Gewichten, GewichtVruchtPink) {
    struct Geval {
        const char* naam;
        const char* type;
        const char* ras;
        float afv;
        float kg;
    } gevallen[] = {
        {"melkvee, 274 dagen", "MK", "G", 25, 44},
        {"228 dagen: tussen 213 en 243", "JV", "G", 22.5f, 14},
        {"243 dagen", "JV", "G", 30, 22},
        {"niet drachtig", "JV", "G", 15, 0},
        {"6 maanden drachtig", "JV", "G", 21, 0},
        {"ras 2", "MK", "MRIJ", 25, 35},
    };
    for (const Geval& g : gevallen) {
        in->TypeZUZ = g.type;
        in->VeerasCode = g.ras;
        Bereken();
        in->LftJvAfv = g.afv;
        EXPECT_EQ(reken.GewichtVruchtPink(), g.kg) << g.naam;
    }
}

TEST_F(Gewichten, GehalteDierNaarLeeftijd) {
    struct Geval {
        float lft;
        float n, p;
    } gevallen[] = {
        {0, 29.4f, 8.0f},   {0.5f, 27.2f, 7.8f}, {1.2f, 24.1f, 7.4f}, {3, 23.0f, 7.4f},
        {5.2f, 22.5f, 7.4f}, {100, 22.5f, 7.4f}, {-1, 29.4f, 8.0f},
    };
    // Between 2.5 and 5.2 months the content is interpolated: 3 months gives 23.0 g N.
    for (const Geval& g : gevallen) {
        EXPECT_FLOAT_EQ(reken.GehalteDier_N(g.lft), g.n) << g.lft;
        EXPECT_FLOAT_EQ(reken.GehalteDier_P(g.lft), g.p) << g.lft;
    }
}

}  // namespace
