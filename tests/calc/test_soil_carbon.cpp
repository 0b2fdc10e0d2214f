// The soil-carbon model, soil carbon per land use and its accessors, the methane oxidation of
// slurry storage, and the greenhouse-gas results in the output.

#include <gtest/gtest.h>
#include <bit>
#include <cstdint>
#include <utility>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "calc/greenhouse/bec.h"
#include "calc/greenhouse/soil_carbon.h"
#include "calc/greenhouse/methane_oxidation.h"
#include "calc_examples.h"
#include "calc_fixture.h"
#include "model/error.h"
#include "shipped_norms.h"

namespace tolvane {
namespace {

// --- the soil-carbon model ---------------------------------------------------------------

// Month 1 as given; the other months too cold for any decomposition (the temperature factor
// is 0), so a year is its first month plus eleven months of inputs.
ArrWeerdata EenMaand(float T, float P, float E) {
    RecWeerdata w;
    for (int m = 1; m <= 12; ++m) w.Temperatuur[m] = -18.2f;
    w.Temperatuur[1] = T, w.Neerslagsom[1] = P, w.Verdampsom[1] = E;
    ArrWeerdata a;
    for (int y = EersteWeerjaar; y <= LaatsteWeerjaar; ++y) a[y] = w;
    return a;
}

// A Dutch year of monthly normals, slightly warmer and drier each weather year.
ArrWeerdata VasteWeerset() {
    const float T[] = {3.3f, 3.6f, 6.1f, 9.1f, 12.7f, 15.4f, 17.6f, 17.3f, 14.4f, 10.6f, 6.8f, 4.0f};
    const float P[] = {70, 57, 63, 43, 58, 65, 78, 82, 78, 80, 81, 78};
    const float E[] = {8, 16, 34, 60, 87, 97, 98, 85, 54, 28, 10, 5};
    ArrWeerdata a;
    for (int y = EersteWeerjaar; y <= LaatsteWeerjaar; ++y)
        for (int m = 1; m <= 12; ++m) {
            const int k = y - EersteWeerjaar;
            a[y].Temperatuur[m] = T[m - 1] + 0.1f * k;
            a[y].Neerslagsom[m] = P[m - 1] - 2.0f * k;
            a[y].Verdampsom[m] = E[m - 1] + 1.0f * k;
        }
    return a;
}

arb12 Bedekt(bool b) {
    arb12 r;
    r.Vul(b);
    return r;
}

arr12 Factor(float f) {
    arr12 r;
    r.Vul(f);
    return r;
}

TEST(Koolstof, KleigehaltePerGrondsoort) {
    const struct {
        const char* naam;
        float klei, loss, lutum, L;
    } gevallen[] = {
        {"zand houdt 30 op 10", 0, 0, 30, 10},     {"klei houdt 30", 1, 0, 30, 30},
        {"loss houdt 30 op 20", 0, 1, 30, 20},     {"klei minstens 10", 1, 0, 5, 10},
        {"loss minstens 10", 0, 1, 5, 10},         {"zand houdt 5", 0, 0, 5, 5},
        {"half klei, half zand", 0.5f, 0, 30, 20},
    };
    for (const auto& g : gevallen) EXPECT_FLOAT_EQ(TKoolstof::Kleigehalte(g.klei, g.loss, g.lutum), g.L) << g.naam;
}

TEST(Koolstof, AfbraakOrganischeGrondLaatDeRestStaan) {
    TKoolstof k;
    k.InitWeer(1, VasteWeerset());
    k.BerekenBalans_Miner("GRAS_CONTINU", 0, 0, 4, 2, 5, Bedekt(true), {}, false, Factor(1), {});
    const float ini = k.SOC_Ini();
    k.BerekenAfbraak_Organ(44000.0f / 12);
    EXPECT_FLOAT_EQ(k.SOC_Afvoer(), 1);
    EXPECT_FLOAT_EQ(k.SOC_Balans(), -1);
    EXPECT_EQ(k.SOC_Ini(), ini);
}

// The first month worked out by hand from the formulas, in double precision.
struct THand {
    double CO2 = 0, Balans = 0, SOC = 0;
};

THand EersteMaand(double T, double c, double b, double H, double pcSOC, double L, double Cm, double Cp) {
    THand h;
    h.SOC = pcSOC * 25 / (0.667 + 0.021 * H);  // sand
    const double r = 47.9 / (1 + std::exp(106 / (T + 18.3))) * b * c;
    const double R = r / 12;
    const double dpmIn = (0.59 * Cp + 0.49 * Cm) / 12, rpmIn = (0.41 * Cp + 0.49 * Cm) / 12, humIn = 0.02 * Cm / 12;
    const double DPM = dpmIn * 12 / R / 10, RPM = rpmIn * 12 / R / 0.3, IOM = 0.049 * std::pow(h.SOC, 1.139);
    const double rest = h.SOC - (DPM + RPM + IOM), BIO = rest / 34, HUM = rest * 33 / 34;
    const double kD = 1 - std::exp(-10 * r / 12), kR = 1 - std::exp(-0.3 * r / 12);
    const double kB = 1 - std::exp(-0.66 * r / 12), kH = 1 - std::exp(-0.02 * r / 12);
    const double x = 1.67 * (1.85 + 1.60 * std::exp(-0.0786 * L)), f = x / (x + 1);
    const double t = (DPM + dpmIn) * kD + (RPM + rpmIn) * kR + BIO * kB + (HUM + humIn) * kH;
    h.CO2 = f * t;
    const double v = (1 - f) * t;
    const double toc = (DPM + dpmIn) * (1 - kD) + (RPM + rpmIn) * (1 - kR) + BIO * (1 - kB) + 0.46 * v +
                       (HUM + humIn) * (1 - kH) + 0.54 * v + IOM + 11 * (dpmIn + rpmIn + humIn);
    h.Balans = toc - h.SOC;
    return h;
}

TEST(Koolstof, EersteMaandVolgtDeFormules) {
    const struct {
        const char* naam;
        float T, P, E;
        bool bedekt;
        double c, b;  // cover and moisture factor the month must get
        float wmest, gewas;
    } gevallen[] = {
        // Without inputs and rotation DPM and RPM start at 0: the loss is biomass and humus.
        {"nat, kaal, zonder aanvoer", 15, 100, 0, false, 1.0, 1.0, 0, 0},
        // A deficit beyond the largest is held there: the moisture factor falls to 0.2.
        {"droog, bedekt, met aanvoer", 30, 0, 100, true, 0.6, 0.2, 2000, 3000},
    };
    for (const auto& g : gevallen) {
        TKoolstof k;
        k.InitWeer(3, EenMaand(g.T, g.P, g.E));
        RecOS_Aanvoer os;
        os.Wmest = g.wmest, os.Gewas = g.gewas;
        k.BerekenBalans_Miner("SNIJMAIS_CONTINU_VANG0", 0, 0, 8, 5, 5, Bedekt(g.bedekt), os, false, Factor(1), {});
        const THand h = EersteMaand(g.T, g.c, g.b, 8, 5, 5, g.wmest / 2000.0, g.gewas / 2000.0);
        EXPECT_NEAR(k.SOC_Ini(), h.SOC, h.SOC * 1e-6) << g.naam;
        EXPECT_NEAR(k.SOC_Afvoer(), h.CO2, std::abs(h.CO2) * 1e-4 + 1e-6) << g.naam;
        EXPECT_NEAR(k.SOC_Balans(), h.Balans, 5e-4) << g.naam;
        EXPECT_FLOAT_EQ(k.SOC_Aanvoer(1), g.gewas / 2000.0f) << g.naam;
        EXPECT_FLOAT_EQ(k.SOC_Aanvoer(2), g.wmest / 2000.0f) << g.naam;
    }
}

// Grassland on clay and sand under the fixed weather set, recorded once; every year starts in
// equilibrium, so the change of the stock is the input less the CO2.
TEST(Koolstof, VasteWeersetVastgelegd) {
    TKoolstof k;
    k.InitWeer(2, VasteWeerset());
    RecOS_Aanvoer os;
    os.Wmest = 1500, os.OvMest = 2500, os.Compost = 500, os.Vorest = 200, os.Gewas = 2800;
    arb12 bedek = Bedekt(true);
    bedek[1] = bedek[2] = bedek[12] = false;
    k.BerekenBalans_Miner("GRAS_CONTINU", 0.3f, 0.1f, 5.5f, 3.0f, 22, bedek, os, false, Factor(1), {});
    EXPECT_NEAR(k.SOC_Ini(), 95.7709, 1e-3);
    EXPECT_FLOAT_EQ(k.SOC_Aanvoer(1), 1.4f);
    EXPECT_FLOAT_EQ(k.SOC_Aanvoer(2), 2.35f);
    EXPECT_NEAR(k.SOC_Afvoer(), 3.83346, 1e-4);
    EXPECT_NEAR(k.SOC_Balans(), -0.08349, 1e-4);
    EXPECT_NEAR(k.SOC_Balans(), k.SOC_Aanvoer(1) + k.SOC_Aanvoer(2) - k.SOC_Afvoer(), 1e-3);
}

TEST(Koolstof, WisselstartAlleenMetWisselcodeEnVlag) {
    TKoolstof k;
    k.InitWeer(1, VasteWeerset());
    RecOS_Aanvoer eigen, wissel;
    eigen.Wmest = 2000, eigen.Gewas = 2500;
    wissel.OvMest = 6000, wissel.Gewas = 1000;
    const arb12 bedek = Bedekt(true);
    const auto balans = [&](const char* code, bool vlag, const RecOS_Aanvoer& w, const arr12& fac) {
        k.BerekenBalans_Miner(code, 0, 0, 4, 2.2f, 5, bedek, eigen, vlag, fac, w);
        return k.SOC_Balans();
    };
    const float zelf = balans("GRAS_CONTINU", false, {}, Factor(1));
    EXPECT_EQ(balans("GRAS_CONTINU", true, wissel, Factor(0.6f)), zelf);
    EXPECT_EQ(balans("GRAS_WISSEL", false, wissel, Factor(0.6f)), zelf);
    EXPECT_NE(balans("GRAS_WISSEL", true, wissel, Factor(0.6f)), zelf);
    // A rotation with the crop's own inputs and cover is the crop's own equilibrium.
    EXPECT_FLOAT_EQ(balans("GRAS_WISSEL", true, eigen, Factor(0.6f)), zelf);
}

// One model asked in turn for sub-types of other clay contents, covers, rotation factors and
// weather gives each the figures a model of its own gives it, to the bit: what it keeps of a
// sub-type never reaches another.
TEST(Koolstof, ReeksSubtypenAlsElkApart) {
    struct Vraag {
        const char* code;
        float klei, lutum;
        int onbedekt;  // months 1..onbedekt bare
        float wisselFactor;
        bool anderWeer;
    };
    const Vraag vragen[] = {
        {"GRAS_CONTINU", 0.3f, 22, 0, 1, false}, {"GRAS_HERINZ", 0.3f, 22, 0, 1, false},
        {"SNIJMAIS_CONTINU_VANG0", 0.3f, 22, 4, 1, false}, {"GRAS_CONTINU", 0.3f, 22, 0, 1, false},
        {"GRAS_CONTINU", 0.3f, 18, 0, 1, false},  // another clay content, same cover
        {"SNIJMAIS_CONTINU_VANG1", 0.3f, 22, 2, 1, false}, {"GRAS_WISSEL", 0.3f, 22, 0, 0.8f, false},
        {"GRAS_WISSEL", 0.3f, 22, 0, 0.6f, false}, {"SNIJMAIS_CONTINU_VANG0", 0.3f, 22, 4, 1, false},
        {"GRAS_CONTINU", 0.3f, 22, 0, 1, true},  // the weather of another zone
        {"GRAS_CONTINU", 0.3f, 22, 0, 1, false},
    };
    RecOS_Aanvoer os, wissel;
    os.Wmest = 1500, os.OvMest = 2500, os.Vorest = 200, os.Gewas = 2800;
    wissel.OvMest = 4000, wissel.Gewas = 1800;
    const ArrWeerdata weer = VasteWeerset();
    ArrWeerdata ander = weer;
    for (int y = EersteWeerjaar; y <= LaatsteWeerjaar; ++y) ander[y].Temperatuur[7] += 1.5f;
    // The sub-types of one run share the weather it was given once; another run gives it again.
    TKoolstof reeks;
    reeks.InitWeer(2, weer);
    bool vorigAnder = false;
    for (const Vraag& v : vragen) {
        arb12 bedek = Bedekt(true);
        for (int m = 1; m <= v.onbedekt; ++m) bedek[m] = false;
        const auto balans = [&](TKoolstof& k) {
            k.BerekenBalans_Miner(v.code, v.klei, 0.1f, 5.5f, 3.0f, v.lutum, bedek, os, true, Factor(v.wisselFactor),
                                  wissel);
            return std::pair{k.SOC_Afvoer(), k.SOC_Balans()};
        };
        TKoolstof apart;
        apart.InitWeer(v.anderWeer ? 3 : 2, v.anderWeer ? ander : weer);
        const auto eigen = balans(apart);
        if (v.anderWeer != vorigAnder) reeks.InitWeer(v.anderWeer ? 3 : 2, v.anderWeer ? ander : weer);
        vorigAnder = v.anderWeer;
        const auto gedeeld = balans(reeks);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(gedeeld.first), std::bit_cast<std::uint32_t>(eigen.first)) << v.code;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(gedeeld.second), std::bit_cast<std::uint32_t>(eigen.second)) << v.code;
    }
}

// On a soil poor in carbon the plant pools in equilibrium with the inputs can hold more than
// the stock has room for. The pools start at or above 0 and hold the stock: without inputs the
// soil only loses, never more than it holds, and with inputs it gains at most what comes in.
TEST(Koolstof, ArmeGrondWintNietsZonderAanvoer) {
    TKoolstof k;
    k.InitWeer(1, VasteWeerset());
    RecOS_Aanvoer niets, gras, wissel;
    gras.Wmest = 1500, gras.OvMest = 2500, gras.Vorest = 200, gras.Gewas = 2800;
    wissel.OvMest = 12000, wissel.Gewas = 4000;  // a rotation with heavy manuring
    for (float pcSOC : {0.1f, 0.3f, 0.8f, 2.0f}) {
        SCOPED_TRACE(pcSOC);
        const float pcOS = pcSOC * 1.72f;
        // A bare year without inputs, from its own equilibrium and from the rotation's.
        for (bool uitWissel : {false, true}) {
            SCOPED_TRACE(uitWissel ? "wissel" : "eigen");
            k.BerekenBalans_Miner("BRAAK_WISSEL", 0, 0, pcOS, pcSOC, 5, Bedekt(false), niets, uitWissel, Factor(0.6f),
                                  wissel);
            EXPECT_LE(k.SOC_Balans(), 0);
            EXPECT_GE(k.SOC_Afvoer(), 0);
            EXPECT_LE(k.SOC_Afvoer(), k.SOC_Ini());
        }
        // Grass with its manure: what is gained came in, and no CO2 goes into the soil.
        k.BerekenBalans_Miner("GRAS_CONTINU", 0, 0, pcOS, pcSOC, 5, Bedekt(true), gras, false, Factor(1), {});
        const float aanvoer = k.SOC_Aanvoer(1) + k.SOC_Aanvoer(2);
        EXPECT_GE(k.SOC_Afvoer(), 0);
        EXPECT_LE(k.SOC_Balans(), aanvoer);
        EXPECT_NEAR(k.SOC_Balans(), aanvoer - k.SOC_Afvoer(), 1e-3);
    }
}

TEST(Koolstof, OnmogelijkeBodemOfWeerNoemtHetSubtype) {
    TKoolstof k;
    k.InitWeer(1, VasteWeerset());
    // Sand alone needs no logarithm of the organic matter.
    EXPECT_NO_THROW(k.BerekenBalans_Miner("GRAS_CONTINU", 0, 0, 0, 0, 5, Bedekt(true), {}, false, Factor(1), {}));
    try {
        k.BerekenBalans_Miner("BIET_WISSEL_VANG1", 0.5f, 0, 0, 1, 5, Bedekt(true), {}, false, Factor(1), {});
        ADD_FAILURE() << "geen fout";
    } catch (const EFout& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Reken_BEC - BerekenBalans_Miner: organische stof van de bodem moet groter dan 0 zijn voor "
                  "BIET_WISSEL_VANG1: 0.00");
    }
    k.InitWeer(1, EenMaand(-18.2f, 0, 0));  // no month decomposes
    try {
        k.BerekenBalans_Miner("GRAS_HERINZ", 0, 0, 4, 2, 5, Bedekt(true), {}, false, Factor(1), {});
        ADD_FAILURE() << "geen fout";
    } catch (const EFout& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Reken_BEC - BerekenBalans_Miner: afbraaksnelheid van weerjaar 2016 is 0 voor GRAS_HERINZ");
    }
}

// --- methane oxidation of slurry storage -------------------------------------------------

TEST(MethaanOxidatie, Weidekalender) {
    const struct {
        int dagen;
        bool kalveren;
        int eerste, laatste;
    } gevallen[] = {
        {184, false, 121, 304}, {200, false, 105, 304}, {365, false, 1, 365}, {0, false, 0, -1},
        {230, false, 83, 312},  {153, true, 152, 304},  {213, true, 92, 304}, {400, true, 1, 365},
    };
    for (const auto& g : gevallen) {
        const auto [e, l] = TMethaanOxidatie::WeideDagen(g.dagen, g.kalveren);
        EXPECT_EQ(e, g.eerste) << g.dagen << (g.kalveren ? " kalveren" : "");
        EXPECT_EQ(l, g.laatste) << g.dagen << (g.kalveren ? " kalveren" : "");
    }
}

class Opslag : public ::testing::Test {
protected:
    Opslag() {
        in.NulStellingRekenInvoer();
        in.ObjNorm = &test::GeleverdeNormen();
        in.MethOxi_Aanwezig = true;
        in.MethOxi_SoortCod = "FAKKEL";
        in.MethOxi_Opslag = 500;
        in.CapMestopslag = 3000;
        in.DmGraasVrd_Begin.Ton = 800;
        in.DmGraasVrd_Eind.Ton = 1000;
        prod[0] = 4000, prod[1] = 3000, prod[2] = 700, prod[3] = 300;
    }
    void Bereken() { ox.BerekenOxidatie(test::GeleverdeNormen(), in, prod, ch4); }

    std::unique_ptr<TRekenInvoer> eigen = std::make_unique<TRekenInvoer>();
    TRekenInvoer& in = *eigen;
    Arr<single, 0, 3> prod;
    single ch4 = 10000;
    TMethaanOxidatie ox;
};

TEST_F(Opslag, EindvoorraadZakaandeelEnGeoxideerdMethaan) {
    Bereken();
    const TOxidatieDagen& d = ox.Dagen();
    const double sg = test::GeleverdeNormen().Norm_Mest(om_dmgraas, val_SG);
    EXPECT_NEAR(d.Opslag_m3[365], 1000 / sg, 1);
    EXPECT_GT(ox.ExtraUit_dg(), 0);  // more is produced than the regular disposals take
    for (int i = 1; i <= 365; ++i) {
        EXPECT_GE(d.AandeelZak[i], 0) << i;
        EXPECT_LE(d.AandeelZak[i], 1) << i;
        EXPECT_NEAR(d.Mestzak_m3[i] + d.StalMop_m3[i], d.Opslag_m3[i], 1e-2) << i;
    }
    EXPECT_GT(ox.HoevMethaan_Geoxideerd(), 0);
    EXPECT_LE(ox.HoevMethaan_Geoxideerd(), 0.95 * ch4);
}

TEST_F(Opslag, ZakVan350IsKlein) {
    const auto zomerLeeg = [&](float zak) {
        in.MethOxi_Opslag = zak;
        Bereken();
        for (int i = 121; i <= 243; ++i)
            if (ox.Dagen().Mestzak_m3[i] != 0) return false;
        return true;
    };
    EXPECT_TRUE(zomerLeeg(350));
    EXPECT_FALSE(zomerLeeg(351));
}

TEST_F(Opslag, SoortInAndereLettersOnbekend) {
    in.MethOxi_SoortCod = "fakkel";
    try {
        Bereken();
        ADD_FAILURE() << "geen fout";
    } catch (const EFout& e) {
        EXPECT_EQ(std::string(e.what()), "TMethaanOxidatie.BerekenOxidatie - Onbekende soort oxidatie: fakkel");
    }
    in.MethOxi_SoortCod = "FILTER";
    Bereken();
    EXPECT_LE(ox.HoevMethaan_Geoxideerd(), 0.6 * ch4);
}

// Without production the start stock goes out on days 60 and 121 exactly to the end stock.
TEST_F(Opslag, AfvoerInEvenwichtGeenCorrectieGeenExtraDag) {
    in.MethOxi_Opslag = 400, in.CapMestopslag = 2400;                // rests 20 in the bag, 100 in the store
    in.DmGraasVrd_Begin.Ton = 606, in.DmGraasVrd_Eind.Ton = 121.2f;  // 600 and 120 m3
    prod = {};
    Bereken();
    EXPECT_EQ(ox.CorUit_fac(), 1);
    EXPECT_EQ(ox.ExtraUit_m3(), 0);
    EXPECT_EQ(ox.ExtraUit_dg(), 0);
    EXPECT_FLOAT_EQ(ox.Dagen().Afvoer[60], 100);
    EXPECT_FLOAT_EQ(ox.Dagen().Afvoer[121], 380);
}

// A store nearly empty on 1 January leaves the bag no room rather than a negative one, and a
// small bag no more than the store holds.
TEST_F(Opslag, BijnaLegeOpslagGeeftLegeZak) {
    in.DmGraasVrd_Begin.Ton = 0;
    in.CapMestopslag = 5000;
    EXPECT_NO_THROW(Bereken());
    EXPECT_EQ(ox.Dagen().Mestzak_m3[1], 0);
    in.CapMestopslag = 1000, in.MethOxi_Opslag = 300;
    EXPECT_NO_THROW(Bereken());
    EXPECT_EQ(ox.Dagen().StalMop_m3[1], 0);
}

// A store smaller than its bag leaves negative stocks, named by day.
TEST_F(Opslag, NegatieveVoorraadNoemtDag) {
    const struct {
        float zak;
        const char* tekst;
    } gevallen[] = {
        {300, "TMethaanOxidatie.BerekenOxidatie - Opslag_m3 is negatief voor dag 121: -4.1"},
        {500, "TMethaanOxidatie.BerekenOxidatie - StalMop_m3 is negatief voor dag1: -25.0"},
    };
    in.CapMestopslag = 0, in.DmGraasVrd_Begin.Ton = 0;
    for (const auto& g : gevallen) {
        in.MethOxi_Opslag = g.zak;
        try {
            Bereken();
            ADD_FAILURE() << "geen fout: " << g.tekst;
        } catch (const EFout& e) {
            EXPECT_EQ(std::string(e.what()), g.tekst);
        }
    }
}

TEST_F(Opslag, ZonderApparaatOfZonderVoorraadNiets) {
    in.MethOxi_Aanwezig = false;
    in.MethOxi_SoortCod = "ONBEKEND";
    Bereken();
    EXPECT_EQ(ox.HoevMethaan_Geoxideerd(), 0);
    in.MethOxi_Aanwezig = true;
    in.DmGraasVrd_Begin.Ton = 0, in.DmGraasVrd_Eind.Ton = 5000;  // nothing can leave
    Bereken();
    EXPECT_EQ(ox.HoevMethaan_Geoxideerd(), 0);
}

// --- soil carbon per land use, its accessors and the module's use of the oxidation ---------

class BodemKoolstof : public test::RekenTest {
protected:
    void Bedrijf() {
        in->VeerasCode = "G";
        in->nKoe = 100, in->nPink = 35, in->nKalf = 30;
        in->Melk_LevFabriek = {950000, 4.4f, 3.5f, 99, 22};
        in->PcDrijfMk = 100, in->PcDrijfPi = 60;
        in->OppGrasprH = 40, in->OppMaisH = 10;
        in->Teeltw_Graspr.OppContinu = 40, in->Teeltw_Mais.OppContinu = 10;
        in->OppBlijGras = 40;  // permanent grassland
        in->PcBodemGraspr[3] = 100;
        in->PcBodemMais[1] = 20, in->PcBodemMais[2] = 80;  // peat and clay
        in->Organ_Hydro.Hoog.co2 = "5000";
        const auto bodem = [](float os, float soc, float lutum, float cn) {
            RecBodemMiner r;
            r.Regio_OS = os, r.Regio_SOC = soc, r.Regio_Lutum = lutum, r.Regio_CN = cn;
            r.pcRegio_OS = r.pcRegio_LUT = r.pcRegio_CN = 100;
            return r;
        };
        in->Miner_GrasCon = bodem(4, 2.2f, 5, 12);
        in->Miner_BouwCon = bodem(4, 2.0f, 30, 10);
        in->jnRekenKringloop = true;
        Voer();
    }
    TReken_BEC& bec() { return reken.BEC(); }
};

TEST_F(BodemKoolstof, BodemVoorraadEnStikstofPerGrondgebruik) {
    Bedrijf();
    Bereken();
    const TBECVelden& v = bec().Velden();
    // Grassland on sand: the regional soil values, the stock of 25 cm.
    EXPECT_FLOAT_EQ(v.FResC_Miner_Gras.BodParam[1], 4);
    EXPECT_FLOAT_EQ(v.FResC_Miner_Gras.BodParam[4], 12);
    EXPECT_NEAR(v.FResC_Miner_Gras.Voorraad, 2.2 * 25 / (0.667 + 0.021 * 4), 1e-3);
    // Maize: the peat is organic, the mineral rest all clay with its own density.
    const double rho = 1 / (0.6117 + 0.003601 * 30 + 0.002172 * 16 + 0.01715 * std::log(4.0));
    EXPECT_NEAR(v.FResC_Miner_Mais.Voorraad, 2.0 * rho * 25, 1e-3);
    EXPECT_FLOAT_EQ(v.FResC_Miner_Mais.BodParam[3], 30);
    EXPECT_EQ(v.FResC_Miner_Akker, RecC_Miner{});
    // A falling stock of continuous maize releases its nitrogen, t N.
    EXPECT_NEAR(v.FResC_Miner_VrdMutN_ConM, std::min(0.0f, v.FResC_Miner_Mais.Balans) / 10 * in->OppMaisMiner(), 1e-5);
    EXPECT_EQ(v.FResC_Miner_VrdMutN_WisM, 0);
    // Organic maize land: the CO2 of its high peat as carbon.
    ASSERT_GT(in->OppMaisOrgan(), 0);
    EXPECT_NEAR(v.FResC_Organ_Mais.Afvoer, 5000.0 * 12 / 44 / 1000, 1e-5);
    EXPECT_EQ(v.FResC_Organ_Mais.Balans, -v.FResC_Organ_Mais.Afvoer);
    EXPECT_EQ(v.FResC_Organ_Gras, RecC_Organ{});
    // The farm's stock weighted by mineral area; the same input again gives the same fields.
    EXPECT_NEAR(bec().GetMiner_Bodem('T', 5),
                (in->OppGrasMiner() * v.FResC_Miner_Gras.Voorraad + in->OppMaisMiner() * v.FResC_Miner_Mais.Voorraad) /
                    in->OppBedrijfMiner(),
                1e-3);
    const TBECVelden eerst = v;
    Bereken();
    EXPECT_EQ(bec().Velden(), eerst);
}

// Fallow alone: bare all year without inputs, its nitrogen to continuous arable land.
TEST_F(BodemKoolstof, BraakZonderGewassen) {
    Bedrijf();
    in->OppAkkerH = 5, in->Akkerbouw.OppBraak = 5, in->Teeltw_Akker.OppContinu = 5;
    in->PcBodemAkker[4] = 100;
    Bereken();
    const RecC_Miner& a = bec().Velden().FResC_Miner_Akker;
    TKoolstof k;
    k.InitWeer(0, bec().Koolstof().Weerdata());
    k.BerekenBalans_Miner("BRAAK", 0, 0, 4, 2, 30, Bedekt(false), {}, false, Factor(1), {});
    EXPECT_FLOAT_EQ(a.Voorraad, k.SOC_Ini());
    EXPECT_FLOAT_EQ(a.Balans, k.SOC_Balans());
    EXPECT_EQ(a.Aanvoer[1] + a.Aanvoer[2], 0);
    ASSERT_LT(a.Balans, 0);
    EXPECT_NEAR(bec().Velden().FResC_Miner_VrdMutN_ConA, a.Balans / 10 * 5, 1e-5);
    EXPECT_EQ(bec().Velden().FResC_Miner_VrdMutN_WisA, 0);
}

TEST_F(BodemKoolstof, ZonderKringloopGeenKoolstofMaarWelOxidatie) {
    Bedrijf();
    in->jnRekenKringloop = false;
    in->Param_MethOxi = {true, 42};
    Bereken();
    const TBECVelden& v = bec().Velden();
    EXPECT_EQ(v.FResC_Miner_Gras, RecC_Miner{});
    EXPECT_EQ(v.FResC_Organ_Mais, RecC_Organ{});
    EXPECT_EQ(v.FCH4stop_PcGeoxideerd, 42);
    // Nothing of the greenhouse-gas results is written.
    EXPECT_EQ(uit->CH4oxi_pcMesttot, 0);
    EXPECT_EQ(uit->BEC_Koolstof_Melk[1][0], "");
    EXPECT_EQ(uit->Broeikasgassen, RecBkg{});
}

TEST_F(BodemKoolstof, OxidatieOvergeslagenBijWeinigDrijfmest) {
    // An unknown device code would raise once the simulation ran.
    in->MethOxi_Aanwezig = true;
    in->MethOxi_SoortCod = "fakkel";
    in->PcDrijfMk = 100;  // a farm without grazing animals has no slurry
    Voer(0);
    EXPECT_NO_THROW(Bereken());
    EXPECT_EQ(bec().Velden().FCH4stop_PcGeoxideerd, 0);
    EXPECT_EQ(bec().Velden().FCH4dmonb_PcGeoxideerd, 0);
    Bedrijf();
    in->MethOxi_Aanwezig = true;
    in->MethOxi_SoortCod = "fakkel";
    in->PcDrijfMk = 10;  // 10 % slurry or less: no simulation
    EXPECT_NO_THROW(Bereken());
    EXPECT_EQ(bec().Velden().FCH4dmonb_PcGeoxideerd, 0);
}

// A flare on the slurry store: the module runs the simulation on the farm's own slurry, the
// oxidised share lowers the storage emission, and a filter bag keeps 0.6 where a flare keeps 0.95
// of the same methane.
TEST_F(BodemKoolstof, OxidatieInDeModuleVerlaagtDeOpslag) {
    Bedrijf();
    in->CapMestopslag = 3000;
    in->DmGraasVrd_Begin.Ton = 900, in->DmGraasVrd_Eind.Ton = 1100;
    Bereken();
    const single opslagZonder = TekstNaarGetal(uit->Broeikasgassen.Totaal[2][1][0]);
    ASSERT_EQ(bec().Velden().FCH4stop_PcGeoxideerd, 0);

    in->MethOxi_Aanwezig = true, in->MethOxi_SoortCod = "FAKKEL", in->MethOxi_Opslag = 600;
    uit = std::make_unique<TRekenUitvoer>();
    Bereken();
    const TBECVelden& v = bec().Velden();
    const single fakkel = v.FCH4dmonb_PcGeoxideerd;
    EXPECT_GT(fakkel, 0);
    EXPECT_LE(fakkel, 95);
    // Nothing digested or separated: the untreated slurry's methane is all slurry methane.
    const double dm = bec().CH4_Stop(ch4stop_mvee_dm), vm = bec().CH4_Stop(ch4stop_mvee_vm);
    ASSERT_GT(dm, 0);
    EXPECT_NEAR(v.FCH4stop_PcGeoxideerd, fakkel * dm / (dm + vm), 1e-3);
    EXPECT_EQ(uit->CH4oxi_pcMesttot, v.FCH4stop_PcGeoxideerd);
    EXPECT_LT(TekstNaarGetal(uit->Broeikasgassen.Totaal[2][1][0]), opslagZonder);

    in->MethOxi_SoortCod = "FILTER";
    uit = std::make_unique<TRekenUitvoer>();
    Bereken();
    EXPECT_NEAR(bec().Velden().FCH4dmonb_PcGeoxideerd / fakkel, 0.6 / 0.95, 1e-4);
}

TEST_F(BodemKoolstof, Toegangen) {
    Bedrijf();
    in->PcBodemGraspr[1] = 25, in->PcBodemGraspr[3] = 75;
    in->Organ_Graspr.pcKust = in->Organ_Graspr.pcHoog = 50, in->Organ_Graspr.pcRegio = 30;
    in->Organ_Hydro.Kust = {
        "VEEN MET KLEIDEK", "80", "", "", "", "", "120", "", "-0.6", "-0.45", "2.5", "", "", "3500"};
    in->Organ_Hydro.Hoog = {"VEENGROND MET MOERIGE BOVENGROND", "60", "Ontwaterd diep", "70", "2000"};
    in->Miner_GrasCon.pcMonst_OS = in->Miner_GrasCon.pcMonst_LUT = in->Miner_GrasCon.pcMonst_CN = 100;
    in->Miner_GrasCon.pcRegio_OS = in->Miner_GrasCon.pcRegio_LUT = in->Miner_GrasCon.pcRegio_CN = 0;
    in->Miner_GrasCon.Monst_OS = 4, in->Miner_GrasCon.Monst_SOC = 2.2f;
    in->Miner_GrasCon.pcHandm = 40;
    Bereken();
    const TReken_BEC& b = bec();
    EXPECT_EQ(b.GetMiner_Dekking('G', 1), "0 | 0 | 0");
    EXPECT_EQ(b.GetMiner_Dekking('G', 2), "100 | 100 | 100");
    EXPECT_EQ(b.GetMiner_Dekking('G', 3), "40");
    EXPECT_EQ(b.GetMiner_Dekking('G', 4), "");
    EXPECT_EQ(b.GetOrgan_Dekking('G'), "30 | 70");
    EXPECT_FLOAT_EQ(b.GetOrgan_Kustvl('G'), 50);
    EXPECT_EQ(b.GetOrgan_Bodem('K', 1), "Veen, kleidek (80%)");
    EXPECT_EQ(b.GetOrgan_Bodem('K', 2), "");
    EXPECT_EQ(b.GetOrgan_Bodem('K', 3), "120 m");
    EXPECT_EQ(b.GetOrgan_Bodem('K', 4), "-0.60 m / -0.45 m");
    EXPECT_EQ(b.GetOrgan_Bodem('K', 5), "2.5 %");
    EXPECT_EQ(b.GetOrgan_Bodem('K', 6), "3500 kg");
    EXPECT_EQ(b.GetOrgan_Bodem('H', 1), "Veengrond, moerig dek (60%)");
    EXPECT_EQ(b.GetOrgan_Bodem('H', 2), "Diep (70%)");
    EXPECT_EQ(b.GetOrgan_Bodem('H', 4), "");
    EXPECT_FLOAT_EQ(b.GetVeen_Emissie('K'), 3500);
    EXPECT_NEAR(b.GetVeen_Koolstof('H'), 2000.0 * 12 / 44 / 1000, 1e-6);
    // Every accessor names itself on an unknown code or index.
    const struct {
        std::function<void()> f;
        const char* tekst;
    } fouten[] = {
        {[&] { b.GetOrgan_Bodem('H', 7); }, "Reken_BEC - GetOrgan_Hydro: Onbekende index: 7"},
        {[&] { b.GetOrgan_Bodem('G', 1); }, "Reken_BEC - GetOrgan_Bodem: Onbekende grondcategorie: G"},
        {[&] { b.GetMiner_Areaal('K'); }, "Reken_BEC - GetMiner_Areaal: Onbekende grondcategorie: K"},
        {[&] { b.GetMiner_Bodem('T', 6); }, "Reken_BEC - GetMiner_Bodem: Onbekende index: 6"},
        {[&] { b.GetMiner_AanAfv('A', 0); }, "Reken_BEC - GetMiner_AanAfv: Onbekende index: 0"},
        {[&] { b.GetMiner_Balans('X', 1); }, "Reken_BEC - GetMiner_Balans: Onbekende grondcategorie: X"},
        {[&] { b.GetVeen_Koolstof('Z'); }, "Reken_BEC - GetVeen_Emissie: Onbekende grondcategorie: Z"},
        {[&] { b.GetKoolstof_Sam('G', 4); }, "Reken_BEC - GetKoolstof_Sam: Onbekende index: 4"},
        {[&] { b.GetKoolstof_Melk('X', 1); }, "Reken_BEC - GetKoolstof_Melk: Onbekende co2-post: X"},
    };
    for (const auto& f : fouten) {
        try {
            f.f();
            ADD_FAILURE() << "geen fout: " << f.tekst;
        } catch (const EFout& e) {
            EXPECT_EQ(std::string(e.what()), f.tekst);
        }
    }
}

// --- the results in the output -----------------------------------------------------------

TEST_F(BodemKoolstof, BodemaandelenTerugOokBijEenFout) {
    Bedrijf();
    in->PcBodemGraspr[1] = 25, in->PcBodemGraspr[3] = 75;
    const arr6 gras = in->PcBodemGraspr, mais = in->PcBodemMais;
    Bereken();
    EXPECT_EQ(in->PcBodemGraspr, gras);
    EXPECT_EQ(in->PcBodemMais, mais);
    try {
        TReken_BEC::TBodemAandelenTerug terug(*in);
        in->PcBodemGraspr.Vul(20);
        in->PcBodemMais[1] = 0;
        throw EFout("getter");
    } catch (const EFout&) {
    }
    EXPECT_EQ(in->PcBodemGraspr, gras);
    EXPECT_EQ(in->PcBodemMais, mais);
}

TEST(BroeikasgasUitvoer, TabellenTellenDeGeschrevenTeksten) {
    std::size_t gecontroleerd = 0;
    for (const auto& vb : test::BerekendeVoorbeelden()) {
        ASSERT_EQ(vb.Fout, "") << vb.Naam;
        if (!vb.In->jnRekenKringloop) continue;
        ++gecontroleerd;
        const RecBkg& b = vb.Uit->Broeikasgassen;
        const auto rijen = [&](const auto& tabel, int n, const char* naam) {
            for (int r = 1; r <= n; ++r)
                for (int v = 1; v <= 2; ++v) {
                    double som = 0;
                    for (int k = 1; k <= 4; ++k) som += TekstNaarGetal(tabel[r][v][k]);
                    EXPECT_EQ(TekstNaarGetal(tabel[r][v][0]), som) << vb.Naam << " " << naam << r << "/" << v;
                    for (int k = 0; k <= 4; ++k)
                        EXPECT_EQ(tabel[r][v][k].find_first_of(".,"), std::string::npos)
                            << vb.Naam << " " << naam << r << "/" << v << "/" << k << ": " << tabel[r][v][k];
                }
        };
        rijen(b.Pens, 6, "Pens");
        rijen(b.Stop, 2, "Stop");
        rijen(b.Veld, 3, "Veld");
        rijen(b.Energie, 6, "Energie");
        rijen(b.Aanvoer, 7, "Aanvoer");
        rijen(b.Totaal, 6, "Totaal");
        // Land uses without mineral or organic soil leave their columns empty.
        const char landen[] = {'G', 'M', 'A', 'T'};
        for (int L = 1; L <= 4; ++L) {
            const TReken_BEC& bec = vb.Reken->BEC();
            EXPECT_EQ(vb.Uit->BEC_Miner_Bodem[5][L] == "", !(bec.GetMiner_Areaal(landen[L - 1]) > 0)) << vb.Naam << L;
            EXPECT_EQ(vb.Uit->BEC_Organ_Areaal[1][L] == "", !(bec.GetOrgan_Areaal(landen[L - 1]) > 0)) << vb.Naam << L;
        }
        for (int v = 1; v <= 2; ++v) {
            EXPECT_EQ(TekstNaarGetal(b.Totaal[7][v][0]),
                      TekstNaarGetal(b.Totaal[6][v][0]) - TekstNaarGetal(b.Totaal[6][v][4]))
                << vb.Naam;
            EXPECT_EQ(b.Totaal[7][v][4], "") << vb.Naam;
            for (int p = 0; p <= 2; ++p) EXPECT_NE(vb.Uit->BEC_Koolstof_Melk[v][p], "") << vb.Naam;
        }
    }
    EXPECT_EQ(gecontroleerd, test::kVoorbeeldenMetKringloop);
}

}  // namespace
}  // namespace tolvane
