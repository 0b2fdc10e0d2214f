// The excretion module's feed stocks: net use, the part left for the dairy cattle, whole milk,
// milk per hectare, and the feed contents derived from them.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/excretion/zuz.h"
#include "calc_fixture.h"
#include "norms/norm_store.h"
#include "test_support.h"

using namespace tolvane;

namespace {

// Relative tolerance of single-precision results.
void VerwachtOngeveer(float werkelijk, double verwacht, const std::string& wat) {
    EXPECT_NEAR(werkelijk, verwacht, std::abs(verwacht) * 2e-6 + 1e-4) << wat;
}

class Voorraden : public test::RekenTest {
protected:
    // A run sets the module's context; the module reads the input object itself, so what a
    // test sets afterwards is what the operations see.
    void SetUp() override { Bereken(); }
    TReken_ZUZ& zuz() { return reken.ZUZ(); }
    // The fields the distribution over the other grazers and the shares fill in a pass.
    TZUZVelden& velden() { return const_cast<TZUZVelden&>(reken.ZUZ().Velden()); }
    const TVoer& standaard(TvoerCat cat, std::int32_t TVoerNummers::*nr) {
        const TNormen_Voer& voer = test::GeleverdeNormen().Normen_Voer();
        return *voer.GetVoerByNr(cat, voer.Nummers.*nr);
    }
    // Milk of 4.4 % fat and 3.5 % protein with 99 mg P per 100 g delivered to the factory;
    // its contents are those of all the farm's milk.
    void fabrieksmelk(float kg) { in->Melk_LevFabriek = {kg, 4.4f, 3.5f, 99, 22}; }
};

// Each content of a stock record has its own value, so a kind that reads the wrong field or
// element shows; the kilograms differ from the quantity since they are summed as they are.
RecVoorraadTotaal Partij(float hoev, float kgds = 0, float kgpr = 0) {
    RecVoorraadTotaal r;
    r.Hoev = hoev;
    r.KgDs = kgds;
    r.KgPr = kgpr;
    r.N = 1, r.OS = 2, r.P = 3, r.RE = 4, r.RAS = 5, r.VEM = 6, r.VRE = 7, r.VOS = 8;
    r.CH4[1] = 9, r.CH4[2] = 10, r.CH4[3] = 11;
    for (int i = 0; i <= 4; ++i) r.CO2[i] = 12.0f + i;
    r.NDF = 17, r.ZET = 18;
    return r;
}

// A stock laid in with a quantity and three contents.
RecVoorraadTotaal Aanleg(float hoev, float vem, float n, float p = 0) {
    RecVoorraadTotaal r;
    r.Hoev = hoev, r.VEM = vem, r.N = n, r.P = p;
    return r;
}

const char* const kAlleSoorten[] = {"HOEV", "KGDS", "KGPR", "N",    "OS",   "P",   "RE",   "RAS",  "VEM",  "VRE",
                                    "VOS",  "CH4a", "CH4b", "CH4c", "CO2", "CO2b", "CO2f", "CO2l", "CO2v"};

// --- net use --------------------------------------------------------------------------------

TEST_F(Voorraden, NettoGebruikPerSoort) {
    // Opening 100 + laid in 400 - closing 120 - sold 10 and 20: a net use of 350 units.
    in->VoorraadBeginKv = Partij(100, 90, 100);
    in->VoorraadAanlegKv = Partij(400, 350, 400);
    in->VoorraadEindKv = Partij(120, 105, 120);
    in->VerkoopBeginKv = Partij(10, 9, 10);
    in->VerkoopAanlegKv = Partij(20, 17, 20);
    const struct {
        const char* soort;
        float verwacht;
    } gevallen[] = {
        {"HOEV", 350}, {"H", 350},      {"N", 350},     {"NDF", 350},  // the first letter decides
        {"OS", 700},   {"OVERIG", 700}, {"P", 1050},    {"RE", 1400},   {"RAS", 1750},  {"VEM", 2100},
        {"VRE", 2450}, {"VOS", 2800},   {"CH4a", 3150}, {"CH4b", 3500}, {"CH4c", 3850}, {"CO2", 4200},
        {"CO2b", 4550}, {"CO2f", 4900}, {"CO2l", 5250}, {"CO2v", 5600},
        {"KGDS", 309}, {"KGPR", 350},  // kilograms are summed, not multiplied by the quantity
    };
    for (const auto& g : gevallen) EXPECT_FLOAT_EQ(zuz().Voorraad("KV", g.soort), g.verwacht) << g.soort;
}

TEST_F(Voorraden, ElkeVoergroepLeestZijnEigenRecords) {
    struct Groep {
        const char* voer;
        RecVoorraadTotaal TRekenInvoer::*begin, TRekenInvoer::*aanleg, TRekenInvoer::*eind,
            TRekenInvoer::*verkoopBegin, TRekenInvoer::*verkoopAanleg;
    };
    const Groep groepen[] = {
#define GROEP(code, stam)                                                                                       \
    {code, &TRekenInvoer::VoorraadBegin##stam, &TRekenInvoer::VoorraadAanleg##stam,                             \
     &TRekenInvoer::VoorraadEind##stam, &TRekenInvoer::VerkoopBegin##stam, &TRekenInvoer::VerkoopAanleg##stam}
        GROEP("GK", Gk), GROEP("SM", Sm), GROEP("NT", Nt), GROEP("NT_RV", NtRv),
        GROEP("NT_BP", NtBp), GROEP("KV", Kv), GROEP("MP", Mp),
#undef GROEP
    };
    float k = 1;
    for (const Groep& g : groepen) {
        (*in).*g.begin = Partij(30 * k);
        (*in).*g.aanleg = Partij(100 * k);
        (*in).*g.eind = Partij(20 * k);
        (*in).*g.verkoopBegin = Partij(5 * k);
        (*in).*g.verkoopAanleg = Partij(1 * k);
        ++k;
    }
    k = 1;
    for (const Groep& g : groepen) {
        EXPECT_FLOAT_EQ(zuz().Voorraad(g.voer, "HOEV"), 104 * k) << g.voer;
        EXPECT_FLOAT_EQ(zuz().Voorraad(g.voer, "VEM"), 6 * 104 * k) << g.voer;
        ++k;
    }
}

TEST_F(Voorraden, OpeningsvoorraadDieGeheelIsVerkochtGeeftNul) {
    in->VoorraadBeginSm = Partij(500, 160, 500);
    in->VerkoopBeginSm = Partij(500, 160, 500);
    for (const char* soort : kAlleSoorten) EXPECT_EQ(zuz().Voorraad("SM", soort), 0) << soort;
}

TEST_F(Voorraden, NegatiefGebruikBlijftStaan) {
    in->VoorraadEindGk = Partij(1000);
    EXPECT_FLOAT_EQ(zuz().Voorraad("GK", "HOEV"), -1000);
    EXPECT_FLOAT_EQ(zuz().Voorraad("GK", "N"), -1000);
}

TEST_F(Voorraden, OnbekendeCodes) {
    const struct {
        const char *voer, *soort, *melding;
    } gevallen[] = {
        {"GK", "DS", "Reken_ZUZ - Voorraad: Onbekende soort: DS"},
        {"GK", "ZET", "Reken_ZUZ - Voorraad: Onbekende soort: ZET"},
        {"GK", "ch4a", "Reken_ZUZ - Voorraad: Onbekende soort: ch4a"},
        {"GK", "", "Reken_ZUZ - Voorraad: Onbekende soort: "},
        {"VG", "HOEV", "Reken_ZUZ - Voorraad: Onbekende voersoort: VG"},
        {"TOT", "N", "Reken_ZUZ - Voorraad: Onbekende voersoort: TOT"},
        {"gk", "N", "Reken_ZUZ - Voorraad: Onbekende voersoort: gk"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(test::Fout([&] { zuz().Voorraad(g.voer, g.soort); }), g.melding);
}

TEST_F(Voorraden, MelkproductenTellenDeVolleMelkVoorKalverenMee) {
    fabrieksmelk(862500);
    in->Melk_Voeren.KgMelk = 27500;
    in->VoorraadAanlegMp = Partij(1000);
    const float melkVem = zuz().VolleMelk_Voeren("VEM");
    EXPECT_NEAR(melkVem / 27500, 256.58, 0.01);
    VerwachtOngeveer(zuz().Voorraad("MP", "VEM"), 6000.0 + melkVem, "VEM");
    VerwachtOngeveer(zuz().Voorraad("MP", "KGDS"), 27500 * 0.134, "KGDS");
    // The footprint kinds leave the milk out.
    EXPECT_FLOAT_EQ(zuz().Voorraad("MP", "CO2b"), 13000);
    // A kind the milk does not know fails there, even where the stocks take it by its letter.
    EXPECT_EQ(test::Fout([&] { zuz().Voorraad("MP", "NDF"); }), "Reken_ZUZ - VolleMelk_Voeren: Onbekende soort: NDF");
    in->Melk_Voeren.KgMelk = 0;
    EXPECT_FLOAT_EQ(zuz().Voorraad("MP", "NDF"), 1000);
}

// --- whole milk --------------------------------------------------------------------------------

TEST_F(Voorraden, VolleMelkVoorKalveren) {
    fabrieksmelk(880000);
    in->Melk_Voeren.KgMelk = 10000;
    const struct {
        const char* soort;
        double verwacht;
    } gevallen[] = {
        {"HOEV", 10000},        {"KGPR", 10000},        {"KGDS", 1340},         {"N", 350000 / 6.38},
        {"RE", 350000},         {"VRE", 336000},        {"P", 9900},            {"CH4a", 22140.358236},
        {"CH4b", 20431.822994}, {"CH4c", 19471.654436}, {"RAS", 70000},         {"OS", 1270000},
        {"VOS", 1206500},
    };
    for (const auto& g : gevallen) VerwachtOngeveer(zuz().VolleMelk_Voeren(g.soort), g.verwacht, g.soort);
    // Milk of 4.4 % fat and 3.5 % protein: about 256.6 VEM per kg.
    EXPECT_NEAR(zuz().VolleMelk_Voeren("VEM") / 10000, 256.58, 0.01);
    EXPECT_EQ(test::Fout([&] { zuz().VolleMelk_Voeren("DS"); }), "Reken_ZUZ - VolleMelk_Voeren: Onbekende soort: DS");
}

TEST_F(Voorraden, VolleMelkNaarDePut) {
    fabrieksmelk(880000);
    in->Melk_Overig.KgMelk = 8200;
    const struct {
        const char* soort;
        double verwacht;
    } gevallen[] = {
        {"HOEV", 8200}, {"KGPR", 8200}, {"KGDS", 1098.8}, {"N", 287000 / 6.38}, {"P", 8118}, {"OS", 1041400},
    };
    for (const auto& g : gevallen) VerwachtOngeveer(zuz().VolleMelk_NaarPut(g.soort), g.verwacht, g.soort);
    for (const char* soort : {"XYZ", "VEM", "RE"})
        EXPECT_EQ(test::Fout([&] { zuz().VolleMelk_NaarPut(soort); }),
                  std::string("Reken_ZUZ - VolleMelk_NaarPut: Onbekende soort: ") + soort);
}

TEST_F(Voorraden, ZonderVolleMelkIsElkeSoortNul) {
    fabrieksmelk(880000);
    for (const char* soort : {"HOEV", "VEM", "N", "XYZ"}) {
        EXPECT_EQ(zuz().VolleMelk_Voeren(soort), 0) << soort;
        EXPECT_EQ(zuz().VolleMelk_NaarPut(soort), 0) << soort;
    }
    in->Melk_Overig.KgMelk = -5;  // not above 0
    EXPECT_EQ(zuz().VolleMelk_NaarPut("XYZ"), 0);
}

// --- milk per hectare -------------------------------------------------------------------------

TEST_F(Voorraden, MelkPerHectareVanEenMelkveebedrijf) {
    // 95 cows, 898 t of milk, 48 ha of grassland and 15 ha of maize on sand.
    in->nKoe = 95;
    fabrieksmelk(862500);
    in->Melk_Voeren.KgMelk = 27500;
    in->Melk_Overig.KgMelk = 8200;
    in->OppGrasprN = 48;
    in->OppMaisN = 15;
    Voer();
    std::vector<TGepubliceerd> getallen;
    reken.ZetGepubliceerd(&getallen);
    Bereken();
    VerwachtOngeveer(zuz().MelkproductieHa(), 898200.0 / 63, "MelkproductieHa");
    EXPECT_EQ(uit->MelkPerHa, "14257");
    // Fat- and protein-corrected: factor 0.337 + 0.116 x 4.4 + 0.06 x 3.5 = 1.0574.
    EXPECT_EQ(uit->MeetmelkPerHa, "15076");

    // The module's milk and herd figures, in their order.
    std::vector<std::string> namen;
    for (const TGepubliceerd& g : getallen)
        if (g.Veld == "MelkPerHa" || g.Veld == "MeetmelkPerHa" || g.Veld == "MeetmelkPerKoe" ||
            g.Veld == "JvPer10Mk")
            namen.push_back(g.Veld);
    EXPECT_EQ(namen, (std::vector<std::string>{"MelkPerHa", "MeetmelkPerHa", "MeetmelkPerKoe", "JvPer10Mk"}));
}

TEST_F(Voorraden, MelkPerHectareVoorEenHeelJaar) {
    fabrieksmelk(449100);
    in->OppGrasprN = 63;
    // Half a year of the navigator edition counts for a whole year.
    in->Release = qf_navigator;
    in->Dagnummer = 182;
    VerwachtOngeveer(zuz().MelkproductieHa(), 449100.0 / 63 * 365 / 182, "deel van het jaar");
    // Without area, or without milk, there is nothing per hectare.
    in->OppGrasprN = 0;
    EXPECT_EQ(zuz().MelkproductieHa(), 0);
    in->OppGrasprN = 63;
    in->Melk_LevFabriek = {};
    EXPECT_EQ(zuz().MelkproductieHa(), 0);
    Bereken();
    EXPECT_EQ(uit->MelkPerHa, "0");
    EXPECT_EQ(uit->MeetmelkPerHa, "0");
}

// --- other grazers ------------------------------------------------------------------------------

TEST_F(Voorraden, VemDieOverigeGraasdierenOpnemen) {
    in->OvGraas[1].nDieren = 100;
    in->OvGraas[2] = {50, 0, 0, 0, 0, true};  // feeds itself: not counted
    in->OvGraas[3].nDieren = 10;
    in->WeidOvg_Vgn = 20;
    // Only the amounts set here: the run's distribution left the norm values in the others.
    velden() = TZUZVelden{};
    velden().OvGraaskVemVg_Act[1] = 500;
    velden().OvGraaskVemVg_Act[2] = 1000;
    velden().OvGraaskVemVg_Act[3] = 1500;
    velden().OvGraaskVemGk_Act[1] = 300;
    velden().OvGraaskVemKv_Act[3] = 90;
    const struct {
        const char* voer;
        int groep;
        double verwacht;
    } gevallen[] = {
        {"VG", 0, 65e6}, {"VGN", 0, 13e6}, {"VGP", 0, 52e6}, {"VG", 1, 50e6}, {"VG", 2, 0},
        {"VG", 3, 15e6}, {"GK", 0, 30e6},  {"KV", 0, 0.9e6}, {"SM", 0, 0},    {"MP", 0, 0},
    };
    for (const auto& g : gevallen)
        VerwachtOngeveer(zuz().VemVoorraadGraas(g.voer, g.groep), g.verwacht,
                         std::string(g.voer) + " " + std::to_string(g.groep));
    // Grazers that eat no nature grass take none of it.
    in->WeidOvg_Vgn = 0;
    EXPECT_EQ(zuz().VemVoorraadGraas("VGN", 0), 0);
    VerwachtOngeveer(zuz().VemVoorraadGraas("VGP", 0), 65e6, "VGP");
}

TEST_F(Voorraden, OnbekendeVoersoortOfDiergroepVanOverigeGraasdieren) {
    EXPECT_EQ(test::Fout([&] { zuz().VemVoorraadGraas("XX", 0); }),
              "Reken_ZUZ - VemVoorraadGraas: Onbekende voersoort: XX");
    EXPECT_EQ(test::Fout([&] { zuz().VemVoorraadGraas("TOT", 5); }),
              "Reken_ZUZ - VemVoorraadGraas: Onbekende voersoort: TOT");
    EXPECT_EQ(test::Fout([&] { zuz().VemVoorraadGraas("GK", 18); }),
              "Reken_ZUZ - VemVoorraadGraas: diergroep 18 buiten bereik 0..17");
    EXPECT_EQ(test::Fout([&] { zuz().VemVoorraadGraas("GK", -1); }),
              "Reken_ZUZ - VemVoorraadGraas: diergroep -1 buiten bereik 0..17");
    // The code is only looked at for a category that counts.
    for (int i = 1; i <= 17; ++i) in->OvGraas[i].jnEigenVoer = true;
    EXPECT_EQ(zuz().VemVoorraadGraas("XX", 0), 0);
    EXPECT_EQ(zuz().VemVoorraadGraas("XX", 4), 0);
}

TEST_F(Voorraden, WatOverblijftVoorHetMelkvee) {
    // 400 t DS of grass silage at 850 VEM and 30 g N; the sheep take 34 million VEM of it, so
    // 40 t DS.
    in->VoorraadAanlegGk = Aanleg(400000, 850, 30);
    in->OvGraas[1].nDieren = 100;
    velden().OvGraaskVemGk_Act[1] = 340;
    // NT: 100 t at 700 VEM of which 40 t roughage at 600 VEM; the sheep take 10 t of NT.
    in->VoorraadAanlegNt = Aanleg(100000, 700, 20);
    in->VoorraadAanlegNtRv = Aanleg(40000, 600, 15);
    velden().OvGraaskVemNt_Act[1] = 70;
    // Concentrates: the sheep eat 10 t of the standard concentrate (922 VEM, 27.2 g N per kg).
    in->VoorraadAanlegKv = Aanleg(200000, 940, 28);
    velden().OvGraaskVemKv_Act[1] = 92.2f;
    const struct {
        const char *voer, *soort;
        double verwacht;
    } gevallen[] = {
        {"GK", "HOEV", 360000},  {"GK", "N", 10.8e6},    {"GK", "VEM", 306e6},
        {"NT", "HOEV", 90000},   {"NT_RV", "HOEV", 36000}, {"NT_RV", "VEM", 21.6e6},
        {"KV", "HOEV", 190000},  {"KV", "N", 5328000},   {"SM", "HOEV", 0},
    };
    for (const auto& g : gevallen)
        VerwachtOngeveer(zuz().VoorraadMelkvee(g.voer, g.soort), g.verwacht, std::string(g.voer) + " " + g.soort);
    VerwachtOngeveer(zuz().GehalteVoer_NaCor("GK", "N"), 30, "N na correctie");
    VerwachtOngeveer(zuz().GehalteVoer_NaCor("KV", "N"), 5328000.0 / 190000, "N van krachtvoer na correctie");
}

TEST_F(Voorraden, GehalteNaCorrectieIsNulAlsHetMelkveeNietsOverhoudt) {
    in->VoorraadAanlegGk = Aanleg(400000, 850, 30);
    in->OvGraas[1].nDieren = 100;
    velden().OvGraaskVemGk_Act[1] = 3400;  // the sheep eat it all
    EXPECT_FLOAT_EQ(zuz().GehalteVoer("GK", "N"), 30);
    EXPECT_EQ(zuz().GehalteVoer_NaCor("GK", "N"), 0);
    // A quarter of a kilogram left rounds to nothing; three quarters to one kilogram.
    in->OvGraas[1].nDieren = 1000;
    velden().OvGraaskVemGk_Act[1] = 339.9997875f;
    EXPECT_NEAR(zuz().VoorraadMelkvee("GK", "HOEV"), 0.25, 0.1);
    EXPECT_EQ(zuz().GehalteVoer_NaCor("GK", "N"), 0);
    velden().OvGraaskVemGk_Act[1] = 339.9993625f;
    EXPECT_NEAR(zuz().VoorraadMelkvee("GK", "HOEV"), 0.75, 0.1);
    EXPECT_NEAR(zuz().GehalteVoer_NaCor("GK", "N"), 30, 0.5);
    // No stock at all: nothing to divide.
    EXPECT_EQ(zuz().GehalteVoer_NaCor("SM", "N"), 0);
    // Fresh grass has no stock; its content is the one as eaten.
    for (const char* soort : {"VEM", "N", "P", "DS"})
        EXPECT_EQ(zuz().GehalteVoer_NaCor("VG", soort), zuz().GehalteVoer("VG", soort)) << soort;
}

// --- contents as other grazers eat them --------------------------------------------------------

TEST_F(Voorraden, GehalteVoorOverigeGraasdieren) {
    in->VoorraadAanlegKv = Partij(1000);
    in->WeidOvg_Vgn = 20;
    const double weidenOs = 1000 - standaard(voer_vg, &TVoerNummers::VoerNr_Weiden).RAS;
    const struct {
        const char *voer, *soort;
        double verwacht;
    } gevallen[] = {
        // the standard concentrate; kinds go by their first letter
        {"KV", "N", 27.2}, {"KV", "NDF", 27.2}, {"KV", "P", 4.2}, {"KV", "RE", 170}, {"KV", "RAS", 170},
        {"KV", "VEM", 922}, {"KV", "VRE", 131.18}, {"KV", "OS", 2}, {"KV", "CH4b", 10},
        // production grass from the standard contents
        {"VGP", "VEM", 943}, {"VGP", "N", 34.08}, {"VGP", "P", 4.4}, {"VGP", "RE", 213},
        {"VGP", "VRE", 0.963 * 213 - 38.3}, {"VGP", "OS", weidenOs},
        // nature grass, and fresh grass by the grazers' share of nature grass
        {"VGN", "VEM", 837}, {"VGN", "N", 30.24}, {"VG", "VEM", 0.2 * 837 + 0.8 * 943},
        {"VG", "N", 0.2 * 30.24 + 0.8 * 34.08},
        // any other feed as the farm used it
        {"SM", "VEM", 0},
    };
    for (const auto& g : gevallen)
        EXPECT_NEAR(zuz().GehaltevoerGraas(g.voer, g.soort), g.verwacht, 0.01) << g.voer << " " << g.soort;
}

TEST_F(Voorraden, GehalteVoorOverigeGraasdierenMetGrasgehaltenVanHetPlan) {
    in->Param_Gras = {true, false, 0, 950, 180, 4.2f, 19};
    const struct {
        const char* soort;
        double verwacht;
    } gevallen[] = {
        {"N", 28.8}, {"RE", 180}, {"RAS", 180}, {"P", 4.2}, {"VEM", 950}, {"VRE", 135.04}, {"CH4b", 19},
    };
    for (const auto& g : gevallen) EXPECT_NEAR(zuz().GehaltevoerGraas("VGP", g.soort), g.verwacht, 0.001) << g.soort;
}

TEST_F(Voorraden, OnbekendeSoortVoorOverigeGraasdieren) {
    const struct {
        const char *voer, *soort, *melding;
    } gevallen[] = {
        {"KV", "ZET", "Reken_ZUZ - GehaltevoerGraas: Onbekende soort: ZET"},
        {"KV", "VOS", "Reken_ZUZ - GehaltevoerGraas: Onbekende soort: VOS"},
        {"KV", "", "Reken_ZUZ - GehaltevoerGraas: Onbekende soort: "},
        {"VGP", "DS", "Reken_ZUZ - GehaltevoerGraas: Onbekende soort: DS"},
        {"VG", "KGDS", "Reken_ZUZ - GehalteVoer: Onbekende soort: KGDS"},  // through nature grass
        // production grass hands N, P and R on to its content per VEM
        {"VGP", "RAS", "Reken_ZUZ - Geh_per_VEM_weidgras: Deze functie niet aanroepen met: RAS"},
        {"GK", "ZET", "Reken_ZUZ - Voorraad: Onbekende soort: ZET"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(test::Fout([&] { zuz().GehaltevoerGraas(g.voer, g.soort); }), g.melding);
    // With the plan's grass contents the letter R is crude protein, whatever follows.
    in->Param_Gras = {true, false, 0, 950, 180, 4.2f, 19};
    EXPECT_EQ(test::Fout([&] { zuz().GehaltevoerGraas("VGP", "DS"); }),
              "Reken_ZUZ - GehaltevoerGraas: Onbekende soort: DS");
}

// --- feed contents -----------------------------------------------------------------------------

TEST_F(Voorraden, DrogeStofVanEenVoergroep) {
    // Without kilograms in the net use, the standard feed of the group.
    const struct {
        const char* voer;
        double verwacht;
    } gevallen[] = {
        {"GK", standaard(voer_gk, &TVoerNummers::VoerNr_Graskuil).DS},
        {"SM", standaard(voer_sm, &TVoerNummers::VoerNr_Snijmais).DS},
        {"NT", standaard(voer_nt, &TVoerNummers::VoerNr_Nt).DS},
        {"KV", standaard(voer_kv, &TVoerNummers::VoerNr_Mengvoer).DS},
        {"MP", standaard(voer_mp, &TVoerNummers::VoerNr_Mp).DS},
        {"NT_RV", 1000},
        {"NT_BP", 1000},
    };
    for (const auto& g : gevallen) EXPECT_FLOAT_EQ(zuz().GehalteVoer(g.voer, "DS"), g.verwacht) << g.voer;

    // With kilograms: 1000 x kg dry matter / kg product of the net use.
    in->VoorraadAanlegKv = Partij(1000000, 880000, 1000000);
    EXPECT_FLOAT_EQ(zuz().GehalteVoer("KV", "DS"), 880);
    // Kilograms of dry matter that come out negative count as none.
    in->VoorraadEindKv = Partij(0, 900000, 0);
    EXPECT_FLOAT_EQ(zuz().GehalteVoer("KV", "DS"), gevallen[3].verwacht);
}

TEST_F(Voorraden, GehalteVanEenVoergroep) {
    in->VoorraadBeginGk = Aanleg(100000, 900, 32);
    in->VoorraadAanlegGk = Aanleg(300000, 850, 28);
    EXPECT_FLOAT_EQ(zuz().GehalteVoer("GK", "N"), 29);
    EXPECT_FLOAT_EQ(zuz().GehalteVoer("GK", "VEM"), 862.5f);
    EXPECT_EQ(zuz().GehalteVoer("SM", "N"), 0);  // no net use
    const struct {
        const char *voer, *soort, *melding;
    } gevallen[] = {
        {"XX", "N", "Reken_ZUZ - Voorraad: Onbekende voersoort: XX"},
        {"XX", "DS", "Reken_ZUZ - Voorraad: Onbekende voersoort: XX"},
        {"GK", "ZET", "Reken_ZUZ - Voorraad: Onbekende soort: ZET"},
        {"VGP", "NDF", "Reken_ZUZ - GehalteVoer: Onbekende soort: NDF"},
        {"VGN", "HOEV", "Reken_ZUZ - GehalteVoer: Onbekende soort: HOEV"},
        {"VG", "CO2", "Reken_ZUZ - GehalteVoer: Onbekende soort: CO2"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(test::Fout([&] { zuz().GehalteVoer(g.voer, g.soort); }), g.melding);
}

TEST_F(Voorraden, GehalteVanVersGrasUitDeStandaard) {
    const TVoer& weiden = standaard(voer_vg, &TVoerNummers::VoerNr_Weiden);
    const TVoer& zomerstal = standaard(voer_vg, &TVoerNummers::VoerNr_Zomerstal);
    velden().AandeelZstv_Vg = 0.25f;
    const double ch4 = 0.25 * zomerstal.CH4[1] + 0.75 * weiden.CH4[1];
    const struct {
        const char *voer, *soort;
        double verwacht;
    } gevallen[] = {
        {"VGN", "DS", weiden.DS},  {"VGN", "RAS", weiden.RAS}, {"VGN", "OS", 1000 - weiden.RAS},
        {"VGN", "VOS", (1000 - weiden.RAS) * weiden.VCOS},
        {"VGN", "VEM", 837},       {"VGN", "RE", 189},         {"VGN", "N", 30.24},    {"VGN", "P", 4.0},
        {"VGN", "VRE", 0.963 * 189 - 38.3},                    {"VGN", "CH4c", ch4},
        {"VGP", "VEM", 943},       {"VGP", "RE", 213},         {"VGP", "N", 34.08},    {"VGP", "P", 4.4},
        {"VGP", "VRE", 0.963 * 213 - 38.3},                    {"VGP", "CH4a", ch4},   {"VGP", "CH4b", ch4},
        {"VGP", "DS", weiden.DS},
    };
    for (const auto& g : gevallen)
        EXPECT_NEAR(zuz().GehalteVoer(g.voer, g.soort), g.verwacht, 1e-3) << g.voer << " " << g.soort;
}

TEST_F(Voorraden, GehalteVanGeweidGrasUitDeBasisanalyseVanGraskuil) {
    // Basis silage at 900 VEM: 0.03 g N and 0.004 g P per VEM. The cows graze 150 days at 6.5 kg
    // DS and are fed 100 days in the barn at 13.485 kg DS.
    in->VoorraadBasisGkp = Aanleg(0, 900, 27, 3.6f);
    in->Dagnummer = 365;
    in->nKoe = 10;
    in->WeidMk_B = {150, 8, 0};
    in->ZstvMk_O = {100, 0, 0};
    const double z = 1348.5 / (975 + 1348.5);
    EXPECT_NEAR(zuz().GetAandeelZstv_Vg(), z, 1e-6);
    const double nPerVem = 0.03 * ((1 - z) * 1.112 + z * 1.056);
    const double pPerVem = 0.004 * ((1 - z) * 0.968 + z * 0.984);
    EXPECT_NEAR(zuz().Geh_per_VEM_weidgras("N"), nPerVem, 1e-7);
    EXPECT_NEAR(zuz().GehalteVoer("VGP", "N"), 943 * nPerVem, 1e-3);
    EXPECT_NEAR(zuz().GehalteVoer("VGP", "P"), 943 * pPerVem, 1e-4);
    EXPECT_NEAR(zuz().GehalteVoer("VGP", "RE"), 943 * 6.25 * nPerVem, 1e-3);
    EXPECT_NEAR(zuz().GehaltevoerGraas("VGP", "N"), 943 * nPerVem, 1e-3);
    // Without any grazing season grazed grass has the contents of grass fed in the barn.
    in->WeidMk_B = {};
    in->ZstvMk_O = {};
    EXPECT_NEAR(zuz().GehalteVoer("VGP", "N"), 943 * 0.03 * 1.056, 1e-3);
    EXPECT_FLOAT_EQ(zuz().Geh_per_VEM_weidgras("P"), zuz().Geh_per_VEM_zstvgras("P"));
}

TEST_F(Voorraden, GrasgehaltenVanHetPlanGeldenVoorNatuurEnProductiegras) {
    in->Param_Gras = {true, false, 0, 950, 180, 4.2f, 19};
    for (const char* soort : {"DS", "VEM", "RE", "N", "P", "VRE", "RAS", "OS", "VOS", "CH4a", "CH4b", "CH4c"})
        EXPECT_EQ(zuz().GehalteVoer("VGN", soort), zuz().GehalteVoer("VGP", soort)) << soort;
    EXPECT_NEAR(zuz().GehalteVoer("VGP", "N"), 180 / 6.25, 1e-4);
    EXPECT_FLOAT_EQ(zuz().GehalteVoer("VGP", "CH4c"), 19);
    EXPECT_NEAR(zuz().GehalteVoer("VGP", "VRE"), 0.963 * 180 - 38.3, 1e-3);
}

TEST_F(Voorraden, ZonderNatuurgraslandIsVersGrasProductiegras) {
    in->OppGrasprN = 50;
    velden().AandeelNatuur_Vg_Hoev = 0.3f;  // a share without nature grassland does not count
    for (const char* soort : {"DS", "VEM", "RE", "N", "P", "VRE", "OS", "CH4a"})
        EXPECT_EQ(zuz().GehalteVoer("VG", soort), zuz().GehalteVoer("VGP", soort)) << soort;
}

TEST_F(Voorraden, GrasgehaltenPerVem) {
    EXPECT_EQ(zuz().Geh_per_VEM_weidgras("VEM"), 1);
    EXPECT_EQ(zuz().Geh_per_VEM_zstvgras("VEM"), 1);
    // Without a basis analysis: the standard production grass.
    EXPECT_NEAR(zuz().Geh_per_VEM_weidgras("N"), 34.08 / 943, 1e-8);
    EXPECT_NEAR(zuz().Geh_per_VEM_zstvgras("P"), 4.4 / 943, 1e-8);
    const struct {
        const char* wat;
        std::function<void()> roep;
        const char* melding;
    } gevallen[] = {
        {"weidgras VRE", [&] { zuz().Geh_per_VEM_weidgras("VRE"); },
         "Reken_ZUZ - Geh_standaard_productiegras, onbekende soort: VRE"},
        {"weidgras DS", [&] { zuz().Geh_per_VEM_weidgras("DS"); },
         "Reken_ZUZ - Geh_per_VEM_weidgras: Deze functie niet aanroepen met: DS"},
        {"zstvgras OS", [&] { zuz().Geh_per_VEM_zstvgras("OS"); },
         "Reken_ZUZ - Geh_per_VEM_zstvgras: Deze functie niet aanroepen met: OS"},
        {"graskuil VEM", [&] { zuz().Geh_per_VEM_graskuil("VEM"); },
         "Reken_ZUZ - Geh_per_VEM_graskuil productie, onbekende soort: VEM"},
        {"standaard gras", [&] { zuz().Geh_standaard_gras("VGX", "N"); },
         "Reken_ZUZ - Geh_standaard_gras: Onbekende soort gras: VGX"},
        {"natuurgras DS", [&] { zuz().Geh_standaard_gras("VGN", "DS"); },
         "Reken_ZUZ - Geh_standaard_natuurgras, onbekende soort: DS"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(test::Fout(g.roep), g.melding) << g.wat;
    // With the plan's grass contents the message is the nature grass one, for either grass.
    in->Param_Gras = {true, false, 0, 950, 180, 4.2f, 19};
    EXPECT_EQ(test::Fout([&] { zuz().Geh_per_VEM_weidgras("VRE"); }),
              "Reken_ZUZ - Geh_standaard_natuurgras, onbekende soort: VRE");
    EXPECT_NEAR(zuz().Geh_per_VEM_weidgras("N"), 28.8 / 950, 1e-8);
}

}  // namespace
