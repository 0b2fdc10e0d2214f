// The excretion module's feed distribution over the other grazers and the dairy groups, the
// intake and use by animal group, and the fixation in animals and milk.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "calc/excretion/zuz.h"
#include "calc_examples.h"
#include "calc_fixture.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "model/process_state.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"
#include "model/report_choice.h"
#include "xml/import.h"

using namespace tolvane;

namespace {

// Runs a step and returns the text it raised; empty when it raised nothing.
template <class F>
std::string Melding(F&& stap) {
    try {
        stap();
    } catch (const EFout& e) {
        return e.what();
    }
    return "";
}

// A stock laid in: quantity (kg dry matter for roughage, kg product otherwise) and contents per
// unit; concentrates and milk products also carry their kilograms of dry matter and product.
RecVoorraadTotaal VerdeelPartij(float hoev, float vem, float re = 0, float p = 0, float kgds = 0) {
    RecVoorraadTotaal r;
    r.Hoev = hoev, r.VEM = vem, r.RE = re, r.N = re / 6.25f, r.P = p, r.VRE = re * 0.7f;
    r.KgDs = kgds, r.KgPr = kgds > 0 ? hoev : 0;
    return r;
}

constexpr int kSchaapVerdeling = 7;  // the sheep category of the norms: fresh grass, grass silage, concentrates

class Verdeling : public test::RekenTest {
protected:
    // A run sets the module's context; the steps read the input object itself, so what a test
    // sets afterwards is what they see.
    void SetUp() override { Bereken(); }
    void TearDown() override { ZetActiefEvaluatieNr(0); }
    TReken_ZUZ& zuz() { return reken.ZUZ(); }
    const TZUZVelden& velden() { return reken.ZUZ().Velden(); }
    static extended schaap(float (*norm)(const TNormen&, std::int32_t, bool)) {
        return norm(test::GeleverdeNormen(), kSchaapVerdeling, false);
    }

    // Roughage, concentrates and milk products for a herd of the given part of 50 cows with
    // 20 heifers and 20 calves, each cow giving 9500 kg milk; no grazing days, so no fresh grass.
    void rantsoen(float deel = 1) {
        in->VoorraadAanlegGk = VerdeelPartij(300000 * deel, 850, 160, 4);
        in->VoorraadAanlegSm = VerdeelPartij(200000 * deel, 950, 70, 2);
        in->VoorraadAanlegKv = VerdeelPartij(100000 * deel, 1000, 180, 4.5f, 88000 * deel);
        in->VoorraadAanlegMp = VerdeelPartij(2000, 1500, 230, 7, 1900);
        in->Melk_LevFabriek = {475000, 4.4f, 3.5f, 99, 22};
    }
    // The kVEM of an intake record at the dairy cattle's contents.
    extended kVem(const RecOpname& o) {
        const std::pair<const char*, double> delen[] = {{"VG", o.Vg_Kgds}, {"GK", o.Gk_Kgds}, {"SM", o.Sm_Kgds},
                                                        {"NT", o.Nt_Kgds}, {"KV", o.Kv_Kg},   {"MP", o.Mp_Kg}};
        extended s = 0;
        for (const auto& [voer, q] : delen) s += q * zuz().GehalteVoer_NaCor(voer, "VEM") / 1000;
        return s;
    }
};

// --- other grazers ---------------------------------------------------------------------------

TEST_F(Verdeling, OvGraasZonderDierenHoudtDeNormen) {
    // A year in progress scales the norms; the losses raise what has to be fed.
    in->Release = qf_navigator;
    in->Dagnummer = 73;
    zuz().VerdeelVoer_OvGraas();
    const TZUZVelden& v = velden();
    EXPECT_NEAR(v.OvGraaskVemVg_Act[kSchaapVerdeling], 0.2 * schaap(Kvem_Vg_OvGraas), 1e-3);
    EXPECT_NEAR(v.OvGraaskVemGk_Act[kSchaapVerdeling], 0.2 * schaap(Kvem_Gk_OvGraas) / RestFr_Voeren("RV"), 1e-3);
    EXPECT_NEAR(v.OvGraaskVemKv_Act[kSchaapVerdeling], 0.2 * schaap(Kvem_Kv_OvGraas) / RestFr_Voeren("KV"), 1e-3);
    EXPECT_GT(v.OvGraaskVemVg_Act[kSchaapVerdeling], 0);
}

TEST_F(Verdeling, KrachtvoerVanStandaardkwaliteitBiedtNegenennegentigProcent) {
    // 100 sheep on grassland need more concentrates than the stock holds.
    in->OvGraas[kSchaapVerdeling].nDieren = 100;
    in->OppGrasprN = 20;
    const struct {
        float re, p;
        extended deel;  // of the stock offered to the grazers
    } gevallen[] = {
        {170 * 1.1f, 4.2f * 1.1f, 0.99},  // better than standard: 99 %, never all
        {170, 4.2f, 0.99},                // standard
        {85, 4.2f * 1.1f, 0.5},           // half the protein per VEM of the standard
        {170 * 1.1f, 2.1f, 0.5},          // half the phosphorus
        {0, 0, 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.re);
        in->VoorraadAanlegKv = VerdeelPartij(1000, 922, g.re, g.p, 880);
        zuz().VerdeelVoer_OvGraas();
        const TZUZVelden& v = velden();
        EXPECT_NEAR(v.OvGraaskVemKv_Act[kSchaapVerdeling], g.deel * 922 * 1000 / 1000 / 100, 1e-3);
        // The rest of the concentrate requirement comes from the grass, all of it per animal.
        const extended behoefte = schaap(Kvem_Vg_OvGraas) + schaap(Kvem_Gk_OvGraas) / RestFr_Voeren("RV") +
                                  schaap(Kvem_Kv_OvGraas) / RestFr_Voeren("KV");
        EXPECT_NEAR(extended{v.OvGraaskVemVg_Act[kSchaapVerdeling]} + v.OvGraaskVemKv_Act[kSchaapVerdeling], behoefte, 1e-2);
        EXPECT_EQ(v.OvGraaskVemGk_Act[kSchaapVerdeling], 0);
    }
}

TEST_F(Verdeling, OvGraasBronnenPerPassEnTekort) {
    in->OvGraas[kSchaapVerdeling].nDieren = 10;
    const extended gk = 10 * schaap(Kvem_Gk_OvGraas) * 1000 / RestFr_Voeren("RV");
    const extended vg = 10 * schaap(Kvem_Vg_OvGraas) * 1000;
    const extended kv = 10 * schaap(Kvem_Kv_OvGraas) * 1000 / RestFr_Voeren("KV");
    const struct {
        const char* naam;
        float grasland, gkStock, smStock;  // stocks in VEM
        bool eigenVoer;
        const char* melding;
    } gevallen[] = {
        {"without grassland nor stock", 0, 0, 0, false,
         "Reken_ZUZ - VerdeelVoer_OvGraas: Tekort aan voer voor overige graasdieren: vers gras"},
        {"grass silage covers the grass", 0, static_cast<float>(gk + vg + kv + 1000), 0, false, ""},
        // The concentrates come from maize silage before grass silage; grass silage runs short.
        {"short of grass silage", 0, static_cast<float>(vg + gk / 2), static_cast<float>(kv), false,
         "Reken_ZUZ - VerdeelVoer_OvGraas: Tekort aan voer voor overige graasdieren: graskuil"},
        {"own feed", 0, 0, 0, true, ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        in->OppGrasprN = g.grasland;
        in->OvGraas[kSchaapVerdeling].jnEigenVoer = g.eigenVoer;
        in->VoorraadAanlegGk = VerdeelPartij(g.gkStock / 1000, 1000);
        in->VoorraadAanlegSm = VerdeelPartij(g.smStock / 1000, 1000);
        EXPECT_EQ(Melding([&] { zuz().VerdeelVoer_OvGraas(); }), g.melding);
    }
    // Covered from grass silage: fresh grass and concentrates come out of it as well.
    in->OvGraas[kSchaapVerdeling].jnEigenVoer = false;
    in->VoorraadAanlegGk = VerdeelPartij(static_cast<float>((gk + vg + kv) / 1000 + 1), 1000);
    in->VoorraadAanlegSm = {};
    zuz().VerdeelVoer_OvGraas();
    EXPECT_EQ(velden().OvGraaskVemVg_Act[kSchaapVerdeling], 0);
    EXPECT_NEAR(velden().OvGraaskVemGk_Act[kSchaapVerdeling], (gk + vg + kv) / 1000 / 10, 1e-2);
    EXPECT_EQ(velden().OvGraaskVemKv_Act[kSchaapVerdeling], 0);
    // A category with its own feed keeps the norms and takes nothing from the stocks.
    in->OvGraas[kSchaapVerdeling].jnEigenVoer = true;
    zuz().VerdeelVoer_OvGraas();
    EXPECT_NEAR(velden().OvGraaskVemVg_Act[kSchaapVerdeling], schaap(Kvem_Vg_OvGraas), 1e-3);
    EXPECT_EQ(zuz().VemVoorraadGraas("GK", 0), 0);
    // A negative net use is an empty stock.
    in->OvGraas[kSchaapVerdeling].jnEigenVoer = false;
    in->VoorraadEindGk = VerdeelPartij(2 * in->VoorraadAanlegGk.Hoev, 1000);
    EXPECT_EQ(Melding([&] { zuz().VerdeelVoer_OvGraas(); }),
              "Reken_ZUZ - VerdeelVoer_OvGraas: Tekort aan voer voor overige graasdieren: vers gras");
}

// --- dairy cattle ----------------------------------------------------------------------------

TEST_F(Verdeling, KalverenAlleenNemenHetHeleRantsoen) {
    rantsoen(0.05f);
    in->Melk_LevFabriek = {};
    in->nKalf = 20;
    zuz().VerdeelVoer_Melkvee();
    const TZUZVelden& v = velden();
    EXPECT_EQ(v.Opname_Mk, RecOpname{});
    EXPECT_EQ(v.Opname_Pi, RecOpname{});
    EXPECT_NEAR(v.Opname_Ka.Kv_Kg, zuz().OpnameMelkvee("KV"), 0.1);
    EXPECT_NEAR(v.Opname_Ka.Mp_Kg, zuz().OpnameMelkvee("MP"), 0.1);
    EXPECT_NEAR(v.Opname_Ka.Gk_Kgds + v.Opname_Ka.Sm_Kgds, zuz().OpnameMelkvee("GK") + zuz().OpnameMelkvee("SM"), 1);
    // The whole requirement, scaled to the ration, is written.
    EXPECT_NEAR(uit->BehVem_Ka, 20 * zuz().kVemBehoefteKalf(), 1);
    EXPECT_NEAR(kVem(v.Opname_Ka), uit->BehVem_Ka, 1);
    EXPECT_EQ(uit->BehVem_Mk, 0);
}

TEST_F(Verdeling, KalverenPinkenEnKoeienVolgensDeVoorrang) {
    rantsoen();
    in->nKoe = 50, in->nPink = 20, in->nKalf = 20;
    zuz().VerdeelVoer_Melkvee();
    const TZUZVelden& v = velden();
    // Each group takes what it needs; milk products all go to the calves.
    EXPECT_NEAR(kVem(v.Opname_Mk), uit->BehVem_Mk, 2);
    EXPECT_NEAR(kVem(v.Opname_Pi), uit->BehVem_Pi, 2);
    EXPECT_NEAR(kVem(v.Opname_Ka), uit->BehVem_Ka, 2);
    EXPECT_NEAR(v.Opname_Ka.Mp_Kg, zuz().OpnameMelkvee("MP"), 0.01);
    EXPECT_EQ(v.Opname_Pi.Mp_Kg, 0);
    EXPECT_EQ(v.Opname_Mk.Mp_Kg, 0);
    // Without grazing a quarter of the calves' requirement is concentrates, a twentieth of the
    // heifers'; the calves' roughage is a quarter maize silage, the heifers' a tenth.
    const extended kv = zuz().GehalteVoer_NaCor("KV", "VEM") / 1000.0;
    EXPECT_NEAR(v.Opname_Ka.Kv_Kg * kv, 0.25 * uit->BehVem_Ka, 1);
    EXPECT_NEAR(v.Opname_Pi.Kv_Kg * kv, 0.05 * uit->BehVem_Pi, 1);
    const extended sm = zuz().GehalteVoer_NaCor("SM", "VEM") / 1000.0;
    const extended mp = zuz().OpnameMelkvee("MP") * zuz().GehalteVoer_NaCor("MP", "VEM") / 1000.0;
    EXPECT_NEAR(v.Opname_Ka.Sm_Kgds * sm, 0.25 * (0.75 * uit->BehVem_Ka - mp), 1);
    EXPECT_NEAR(v.Opname_Pi.Sm_Kgds * sm, 0.1 * 0.95 * uit->BehVem_Pi, 1);
    // The three records give back the ration.
    for (const auto& [voer, veld] : {std::pair{"GK", &RecOpname::Gk_Kgds}, std::pair{"SM", &RecOpname::Sm_Kgds},
                                     std::pair{"KV", &RecOpname::Kv_Kg}}) {
        EXPECT_NEAR(v.Opname_Mk.*veld + v.Opname_Pi.*veld + v.Opname_Ka.*veld, zuz().OpnameMelkvee(voer), 1) << voer;
    }
    EXPECT_NEAR(v.Opname_Ka.Tot_Kgds, v.Opname_Ka.Gk_Kgds + v.Opname_Ka.Sm_Kgds + v.Opname_Ka.Kv_Kg * 0.88 +
                                          v.Opname_Ka.Mp_Kg * 0.95, 0.1);
    // An adviser's cow: the herd's feed per cow is a plausible year.
    EXPECT_GT(uit->BehVem_Mk / 50, 5500);
    EXPECT_LT(uit->BehVem_Mk / 50, 8000);
}

TEST_F(Verdeling, OpfokbedrijfGeeftPinkenWatNaDeKalverenOverblijft) {
    rantsoen();
    in->TypeZUZ = "JV";
    in->LftJvAan = 0, in->LftJvAfv = 24;
    in->nPink = 30, in->nKalf = 20;
    zuz().VerdeelVoer_Melkvee();
    const TZUZVelden& v = velden();
    EXPECT_EQ(v.Opname_Mk, RecOpname{});
    EXPECT_NEAR(v.Opname_Pi.Gk_Kgds + v.Opname_Ka.Gk_Kgds, zuz().OpnameMelkvee("GK"), 1);
    EXPECT_NEAR(v.Opname_Pi.Kv_Kg + v.Opname_Ka.Kv_Kg, zuz().OpnameMelkvee("KV"), 0.1);
    EXPECT_NEAR(kVem(v.Opname_Pi), uit->BehVem_Pi, 2);
}

TEST_F(Verdeling, BehoefteEnOpnameMoetenSluiten) {
    // A herd without a requirement but with feed; the requirements are written all the same.
    in->VoorraadAanlegKv = VerdeelPartij(1000, 1000, 180, 4.5f, 880);
    EXPECT_EQ(Melding([&] { zuz().VerdeelVoer_Melkvee(); }),
              "Reken_ZUZ - VerdeelVoer_Melkvee: Behoefte minus opname is ongelijk aan 0");
    EXPECT_EQ(Melding([&] { Bereken(); }), "Reken_ZUZ - VerdeelVoer_Melkvee: Behoefte minus opname is ongelijk aan 0");
    EXPECT_FALSE(uit->UitvoerCompleet);
    // 10 kVEM or less passes the balance; the calves, who take it all, then do not match their
    // requirement.
    in->VoorraadAanlegKv = VerdeelPartij(10, 1000, 180, 4.5f, 8.8f);
    EXPECT_EQ(Melding([&] { zuz().VerdeelVoer_Melkvee(); }),
              "Reken_ZUZ - VerdeelVoer_Melkvee: Fout bij verdeling over jaar bij kalveren");
}

// The checks that every group got its requirement hold for herds of every size: the totals
// they compare come from single-precision figures, whose rounding grows with the herd.
TEST_F(Verdeling, GroteKuddesWordenVerdeeld) {
    for (float deel : {1.0f, 70.0f, 100.0f, 400.0f}) {  // 50 to 20,000 cows with their young stock
        SCOPED_TRACE(50 * deel);
        rantsoen(deel);
        in->VoorraadAanlegMp = VerdeelPartij(2000 * deel, 1500, 230, 7, 1900 * deel);
        in->Melk_LevFabriek.KgMelk = 475000 * deel;
        in->nKoe = 50 * deel, in->nPink = 20 * deel, in->nKalf = 20 * deel;
        ASSERT_EQ(Melding([&] { zuz().VerdeelVoer_Melkvee(); }), "");
        const TZUZVelden& v = velden();
        EXPECT_NEAR(kVem(v.Opname_Mk), uit->BehVem_Mk, 1e-5 * uit->BehVem_Mk + 2);
        EXPECT_NEAR(kVem(v.Opname_Pi), uit->BehVem_Pi, 1e-5 * uit->BehVem_Pi + 2);
        EXPECT_NEAR(kVem(v.Opname_Ka), uit->BehVem_Ka, 1e-5 * uit->BehVem_Ka + 2);
        EXPECT_GT(uit->BehVem_Mk / in->nKoe, 5500);
        EXPECT_LT(uit->BehVem_Mk / in->nKoe, 8000);
    }
}

// --- intake and use --------------------------------------------------------------------------

TEST_F(Verdeling, GraskuilZonderVoorraadTegen826Vem) {
    // Grass silage taken in by a sensitivity share of the maize silage, without a stock of its own.
    rantsoen();
    in->VoorraadAanlegGk = {};
    in->nKoe = 50;
    ZetActiefEvaluatieNr(49);
    ASSERT_FALSE(zuz().jnGraskuilVoorraad());
    ASSERT_GT(zuz().kVemOpname_Gk(), 0);
    EXPECT_NEAR(zuz().OpnameMelkvee("GK"), zuz().kVemOpname_Gk() * 1000 / 826.0, 0.5);
    // With a stock of its own it counts at the stock's content.
    in->VoorraadAanlegGk = VerdeelPartij(10, 900);
    EXPECT_NEAR(zuz().OpnameMelkvee("GK"), zuz().kVemOpname_Gk() * 1000 / 900.0, 0.5);
}

TEST_F(Verdeling, ZonderRestbehoefteGeenRuwvoer) {
    // Concentrates cover the whole requirement: no fresh grass, grass or maize silage is eaten,
    // whatever the stocks hold.
    rantsoen();
    in->Melk_LevFabriek = {};
    in->nKoe = 1;
    EXPECT_EQ(zuz().kVemBehoefteRest(), 0);
    EXPECT_EQ(zuz().OpnameMelkvee("GK"), 0);
    EXPECT_EQ(zuz().OpnameMelkvee("SM"), 0);
    EXPECT_EQ(zuz().OpnameMelkvee("VG"), 0);
    // Measured, the stocks say what was eaten.
    zuz().SetTypeVoerverbruik("METING");
    EXPECT_NEAR(zuz().OpnameMelkvee("GK"), 300000 * RestFr_Voeren("RV"), 1);
}

TEST_F(Verdeling, VerbruikIsOpnamePlusVerlies) {
    rantsoen();
    in->VoorraadAanlegNtBp = VerdeelPartij(5000, 900);
    in->VoorraadAanlegNt = VerdeelPartij(5000, 900);
    in->nKoe = 50;
    const struct {
        const char* voer;
        float rest;
    } gevallen[] = {{"VG", 1},
                    {"GK", RestFr_Voeren("RV")},
                    {"SM", RestFr_Voeren("RV")},
                    {"NT_BP", RestFr_Voeren("NT")},
                    {"KV", RestFr_Voeren("KV")},
                    {"MP", RestFr_Voeren("KV")}};
    for (const auto& g : gevallen)
        EXPECT_NEAR(zuz().VerbruikMelkvee(g.voer), zuz().OpnameMelkvee(g.voer) / g.rest, 0.5) << g.voer;
}

TEST_F(Verdeling, OnbekendeCodesVanDeOpname) {
    in->OvGraas[kSchaapVerdeling].nDieren = 5;
    const struct {
        std::function<void()> stap;
        const char* melding;
    } gevallen[] = {
        {[&] { zuz().OpnameMelkvee("XX"); }, "Reken_ZUZ - Opname melkvee: Onbekend soort voer: XX"},
        {[&] { zuz().VoeropnameMelkveeGroep("XX", "XX", "XX"); }, "Reken_ZUZ - Voeropname melkvee: Onbekende groep: XX"},
        {[&] { zuz().VoeropnameMelkveeGroep("XX", "TOT", "DS"); }, "Reken_ZUZ - Voeropname melkvee: Onbekende groep: XX"},
        {[&] { zuz().VoeropnameMelkveeGroep("MK", "NT_RV", "DS"); },
         "Reken_ZUZ - Voeropname melkvee: Onbekende voersoort: NT_RV"},
        {[&] { zuz().VoeropnameMelkveeGroep("PI", "VG", "RE"); },
         "Reken_ZUZ - Voeropname melkvee: Onbekende gehalte voer: RE"},
        {[&] { zuz().VoeropnameOvGraasGroep(kSchaapVerdeling, "VG", "HOEV"); },
         "Reken_ZUZ - Voeropname ov graasdieren: Onbekende gehalte voer: HOEV"},
        {[&] { zuz().VoeropnameOvGraasGroep(18, "VG", "DS"); }, "diergroep"},
        {[&] { zuz().VerbruikMelkvee(""); }, "Reken_ZUZ - Verbruik melkvee: Onbekende voersoort: "},
    };
    for (const auto& g : gevallen) EXPECT_NE(Melding(g.stap).find(g.melding), std::string::npos) << g.melding;
    // A category without animals raises nothing, whatever it is asked.
    EXPECT_EQ(zuz().VoeropnameOvGraasGroep(1, "VG", "HOEV"), 0);
}

TEST_F(Verdeling, OvGraasOpnameEnDroge_stof) {
    in->OvGraas[kSchaapVerdeling].nDieren = 100;
    in->OppGrasprN = 20;
    in->VoorraadAanlegKv = VerdeelPartij(10000, 1000, 180, 4.5f, 9000);
    in->VoorraadAanlegGk = VerdeelPartij(100000, 850, 160, 4);
    zuz().VerdeelVoer_OvGraas();
    // Concentrates at the standard's 876 g dry matter per kg, whatever the farm's contain.
    EXPECT_NEAR(zuz().VoeropnameOvGraasGroep(kSchaapVerdeling, "KV", "DS"), zuz().OpnameOvGraasGroep("KV", kSchaapVerdeling) * 0.876,
                1e-2);
    EXPECT_NEAR(zuz().OpnameOvGraasGroep("KV", kSchaapVerdeling), zuz().VerbruikOvGraasGroep("KV", kSchaapVerdeling) * RestFr_Voeren("KV"),
                1e-2);
    // The yearly VEM intake is the requirement of the norms.
    const extended norm = schaap(Kvem_Vg_OvGraas) + schaap(Kvem_Gk_OvGraas) + schaap(Kvem_Kv_OvGraas);
    EXPECT_NEAR(zuz().VoeropnameOvGraas_Jaar("TOT", "VEM"), 100 * norm, 1);
    EXPECT_NEAR(zuz().VoeropnameOvGraasGroep(kSchaapVerdeling, "TOT", "P2O5"),
                2.29 * zuz().VoeropnameOvGraasGroep(kSchaapVerdeling, "TOT", "P"), 1e-2);
    // Own feed: nothing of the farm's.
    in->OvGraas[kSchaapVerdeling].jnEigenVoer = true;
    zuz().VerdeelVoer_OvGraas();
    EXPECT_EQ(zuz().VoeropnameOvGraasGroep(kSchaapVerdeling, "TOT", "N"), 0);
    const RecNormenOvgVoed& n = test::GeleverdeNormen().Normen_OvGraas()[kSchaapVerdeling].Gb;
    EXPECT_NEAR(zuz().VastleggingOvGraas(min_N), -100 * n.Excr1_Bruto, 1e-2);
}

// Sheep and goats fed from the farm keep a little of what they eat, a whole year or part of one:
// the monitor's period scales their gross excretion as it scales their intake.
TEST_F(Verdeling, OvGraasLeggenVastWatZeEtenOokInEenDeelVanHetJaar) {
    constexpr int kGeit = 10;  // the dairy goats of the norms: grass silage, maize, concentrates
    in->OvGraas[kSchaapVerdeling].nDieren = 60;
    in->OvGraas[kGeit].nDieren = 45;
    in->OppGrasprN = 20;
    in->VoorraadAanlegKv = VerdeelPartij(40000, 1000, 180, 4.5f, 35000);
    in->VoorraadAanlegGk = VerdeelPartij(150000, 850, 160, 4);
    in->VoorraadAanlegSm = VerdeelPartij(20000, 950, 70, 2);
    zuz().VerdeelVoer_OvGraas();
    const single jaarN = zuz().VastleggingOvGraas(min_N), jaarP = zuz().VastleggingOvGraas(min_P2O5);
    const single excrN = zuz().ExcretieBruto_OvGraas(min_N);
    EXPECT_GT(jaarN, 0);
    EXPECT_GT(jaarP, 0);
    EXPECT_LT(jaarN, 0.3f * zuz().VoeropnameOvGraas_Jaar("TOT", "N"));  // most of it is excreted
    in->Release = qf_navigator;
    in->Dagnummer = 73;
    zuz().VerdeelVoer_OvGraas();
    EXPECT_NEAR(zuz().ExcretieBruto_OvGraas(min_N), 0.2 * excrN, 1e-2);
    EXPECT_NEAR(zuz().VastleggingOvGraas(min_N), 0.2 * jaarN, 1e-2);
    EXPECT_NEAR(zuz().VastleggingOvGraas(min_P2O5), 0.2 * jaarP, 1e-2);
}

// --- fixation --------------------------------------------------------------------------------

TEST_F(Verdeling, VastleggingInMelkZonderJaarfactor) {
    in->Melk_LevFabriek = {1000000, 4.4f, 3.5f, 99, 22};
    in->nKoe = 100;
    const float melk = zuz().VastleggingMelkveeGroep("MELK", min_N);
    const float koe = zuz().VastleggingMelkveeGroep("MK", min_N);
    EXPECT_NEAR(melk, 1000 * 3.5 * 10 / 6.38, 0.1);
    EXPECT_NEAR(zuz().VastleggingMelkveeGroep("MELK", min_P2O5), 1000 * 99 / 100.0 * 2.29, 0.1);
    EXPECT_NEAR(koe, 100 * (44 * 0.72 * 29.4 / 1000 + (675 * 22.5 - 572 * 23.1) / 1000 * 0.25), 1e-2);
    in->Release = qf_navigator;
    in->Dagnummer = 73;
    EXPECT_EQ(zuz().VastleggingMelkveeGroep("MELK", min_N), melk);
    EXPECT_NEAR(zuz().VastleggingMelkveeGroep("MK", min_N), 0.2 * koe, 1e-3);
    EXPECT_EQ(zuz().VastleggingMelkveeGroep("XX", min_N), 0);
}

TEST_F(Verdeling, VastleggingJongveeOpOpfokbedrijf) {
    in->TypeZUZ = "JV";
    in->nPink = 1, in->nKalf = 1;
    // Pregnancy at departure: 5 months (152 days, 164 g N) at 20 months, 8 (243 days, 775 g N) at 30.
    const struct {
        float aan, afv;
        double pink, kalf;  // kg N per animal
    } gevallen[] = {
        {10, 20, (10606 - 6630) / 1000.0 / (8 / 12.0) + 0.164 * 0.91, (6630 - 5565) / 1000.0 / (2 / 12.0)},
        {12, 30, (11966 - 6630) / 1000.0 / (18 / 12.0) + 0.775 * 0.91, 0},
        {2, 14, (7671 - 6630) / 1000.0 / (2 / 12.0), (6630 - 851) / 1000.0 / (10 / 12.0)},
        {0, 12, 0, 6.630},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.aan);
        in->LftJvAan = g.aan, in->LftJvAfv = g.afv;
        EXPECT_NEAR(zuz().VastleggingMelkveeGroep("PI", min_N), g.pink, 1e-4);
        EXPECT_NEAR(zuz().VastleggingMelkveeGroep("KA", min_N), g.kalf, 1e-4);
    }
    // Phosphorus from its own table, as P2O5; the table's dip at 26 months is no negative growth,
    // and the 8 months of pregnancy (211 g P) still count.
    in->LftJvAan = 0, in->LftJvAfv = 28;
    EXPECT_NEAR(zuz().VastleggingMelkveeGroep("KA", min_P2O5), 2.093 * 2.29, 1e-4);
    in->LftJvAan = 25, in->LftJvAfv = 26;
    EXPECT_NEAR(zuz().VastleggingMelkveeGroep("PI", min_P2O5), 0.211 * 0.91 * 2.29, 1e-4);
    // No milk and no cows on a rearing farm, whatever the input holds.
    in->Melk_LevFabriek = {1000000, 4.4f, 3.5f, 99, 22};
    in->nKoe = 100;
    EXPECT_NEAR(zuz().VastleggingMelkvee(min_N),
                zuz().VastleggingMelkveeGroep("PI", min_N) + zuz().VastleggingMelkveeGroep("KA", min_N), 1e-4);
    EXPECT_EQ(zuz().VoerEfficientie(0), 0);
}

// --- the example farms -----------------------------------------------------------------------

TEST(VerdelingVoorbeelden, ElkeGroepNeemtZijnBehoefteOp) {
    std::size_t n = 0;
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ++n;
        ASSERT_EQ(vb.Fout, "");
        [[maybe_unused]] const std::unique_ptr<TRekenInvoer>& in = vb.In;
        [[maybe_unused]] const std::unique_ptr<TRekenUitvoer>& uit = vb.Uit;
        [[maybe_unused]] const std::unique_ptr<TNormen>& normen = vb.Normen;
        TReken& reken = *vb.Reken;
        const TReken_ZUZ& zuz = reken.ZUZ();
        const struct {
            const char* groep;
            float beh;
            float n, laag, hoog;  // kVEM per animal
        } groepen[] = {{"MK", uit->BehVem_Mk, in->nKoe, 6000, 8000},
                       {"PI", uit->BehVem_Pi, in->nPink, 2300, 3200},
                       {"KA", uit->BehVem_Ka, in->nKalf, 1000, 1800}};
        for (const auto& g : groepen) {
            // What a group is offered is what it takes up, and an animal eats what an adviser
            // would expect of its kind.
            EXPECT_NEAR(zuz.VoeropnameMelkveeGroep(g.groep, "TOT", "VEM"), g.beh, 10) << g.groep;
            if (g.n > 0) {
                EXPECT_GT(g.beh / g.n, g.laag) << g.groep;
                EXPECT_LT(g.beh / g.n, g.hoog) << g.groep;
            }
        }
        for (int i = 1; i <= 17; ++i)
            if (in->OvGraas[i].nDieren > 0) {
                EXPECT_GT(zuz.VoeropnameOvGraasGroep(i, "TOT", "VEM") / in->OvGraas[i].nDieren, 100) << i;
            }
    }
    EXPECT_EQ(n, 3u);
}

}  // namespace
