// The side branches: arable crops with their yields, feed, removals and straw from own crops;
// the other grazing animals and the intensive branch with its manure production.
#include <gtest/gtest.h>

#include "model/numbers.h"
#include "norms/parameters.h"
#include "rules_support.h"
#include "sheets_support.h"

namespace tolvane {
namespace {

using test::TRegelVenster;

// An arable crop of the feed table's wet by-products (group 3) and its crop number.
std::pair<int, int> AkkerBijproduct(TRegelVenster& w) {
    const auto& lijst = w.normen->Normen_Voer().Lijst(voer_nt);
    for (const TVoer& v : lijst)
        if (v.AkkerNr >= 1 && v.AkkerNr <= 15) return {v.Voer_Nr, v.AkkerNr};
    return {0, 0};
}

// Laid-in wet by-product in row 1: quantity in kg dry matter and its dry-matter content.
void NatBijproduct(TRegelVenster& w, int nr, const char* kgDs, const char* ds, bool gekocht) {
    TControl& g = *w.v.VrdVoer(2, 3);
    w.m().ZetCel(g, 3, 1, "Eigen teelt");
    w.m().ZetCel(g, 6, 1, kgDs);
    w.m().ZetCel(g, 8, 1, ds);
    w.v.FVoerProdNr[2][3][1] = nr;
    w.v.FVoerAankoop[2][3][1] = gekocht;
    w.r().VulVeevoerAkkerbouw(true);
}

TEST(Akkerbouw, VoerUitEigenTeeltVergrendeltGewasEnTak) {
    TRegelVenster w;
    const auto [nr, gewas] = AkkerBijproduct(w);
    ASSERT_GT(nr, 0) << "no arable feed in group 3";
    const bool bp = w.normen->Normen_Voer().GetVoerNT(nr)->AkkerBP;
    TControl* chk = w.v.GetChkAkker(gewas);
    TControl* edt = bp ? w.v.GetEdtAkkerOBP(100 + gewas) : w.v.GetEdtAkkerOHP(100 + gewas);
    ASSERT_TRUE(chk && edt);

    // 9600 kg dry matter at 960 g/kg, back to fresh product before the conservation losses.
    NatBijproduct(w, nr, "9600", "960", false);
    // With a 4 % dry-matter loss in storage: 9600 / 0.96 / 0.96 = 10416.7 kg.
    EXPECT_EQ(edt->tekst, FormatFloat("0.00", 10.42));
    EXPECT_EQ(chk->vink, TVinkStand::aan);
    EXPECT_FALSE(chk->ingeschakeld);
    EXPECT_EQ(w.v.C("RbtAkkerbouwJa").vink, TVinkStand::aan);
    EXPECT_FALSE(w.v.C("RbtAkkerbouwJa").ingeschakeld);
    EXPECT_FALSE(w.v.C("RbtAkkerbouwNee").ingeschakeld);

    // Bought in, the same batch is no crop of the farm: everything opens again.
    NatBijproduct(w, nr, "9600", "960", true);
    // Its yield goes back to none (the arable switch going to "nee" may empty the page as well).
    EXPECT_EQ(TekstNaarGetal(edt->tekst), 0);
    EXPECT_EQ(chk->vink, TVinkStand::uit);
    EXPECT_TRUE(chk->ingeschakeld);
    EXPECT_EQ(w.v.C("RbtAkkerbouwNee").vink, TVinkStand::aan);
    EXPECT_TRUE(w.v.C("RbtAkkerbouwJa").ingeschakeld);

    // Without its dry-matter content the batch gives no feed (no division by 0) and the grid's
    // check names the missing content.
    NatBijproduct(w, nr, "9600", "0", false);
    EXPECT_EQ(chk->vink, TVinkStand::uit);
    test::TOnthoudMeldingen meldingen;
    w.v.ControleerInvoerGrid(3, *w.v.VrdVoer(2, 3), true);
    EXPECT_FALSE(w.v.FGrdAanlegOk[3]);
    bool dsGemeld = false;
    for (const std::string& m : meldingen.meldingen) dsGemeld = dsGemeld || m.find("DS gehalte") != std::string::npos;
    EXPECT_TRUE(dsGemeld);
}

// Crop `gewas` grown on `ha` of the farm's 10 ha arable land.
void Gewas(TRegelVenster& w, int gewas, const char* ha) {
    if (w.T("SpeOppAkkerH") != "10") w.Typ("SpeOppAkkerH", "10");
    w.Vink(w.v.GetChkAkker(gewas)->naam, true);
    w.Typ(w.v.GetSpeAkkerOpp(100 + gewas)->naam, ha);
}

TEST(Akkerbouw, OpbrengstAfvoerEnGehalten) {
    TRegelVenster w;
    const int gewas = 10;  // potatoes: a main product only
    Gewas(w, gewas, "4");
    EXPECT_EQ(w.v.GetLblAkkerOpp(gewas)->tekst, FormatFloat("0.00", 4));
    TControl* nGeh = w.v.GetSpeAkkerOHP(400 + gewas);
    EXPECT_FALSE(nGeh->zichtbaar);  // nothing removed: no contents asked
    w.Typ(w.v.GetSpeAkkerOHP(200 + gewas)->naam, "100");
    w.Typ(w.v.GetSpeAkkerOHP(300 + gewas)->naam, "20");
    EXPECT_EQ(w.v.GetLblAkkerOHP(gewas)->tekst, "30000");  // 120 t on 4 ha
    EXPECT_TRUE(nGeh->zichtbaar);
    w.Typ(nGeh->naam, "3");
    w.Typ(w.v.GetSpeAkkerOHP(500 + gewas)->naam, "0.5");
    EXPECT_EQ(w.T("LblAfvoerOv3Hoev"), FormatFloat("0.00", 100));
    EXPECT_EQ(w.T("LblAfvoerOv3N"), FormatFloat("0.00", 3));
    EXPECT_EQ(w.T("EdtAfvoerOv3P"), FormatFloat("0.00", 0.5));
    EXPECT_EQ(w.T("EdtAfvoerOv3Hoev"), "100000");
    EXPECT_EQ(w.r().TotaalAkkOogstHP_TotaalKg(), 120000);
    // Nothing removed any more: the contents hide and the totals drop the crop.
    w.Typ(w.v.GetSpeAkkerOHP(200 + gewas)->naam, "0");
    EXPECT_FALSE(nGeh->zichtbaar);
    EXPECT_EQ(w.T("EdtAfvoerOv3Hoev"), "0");
    // An unknown letter adds nothing and says so once per crop with a removal.
    w.Typ(w.v.GetSpeAkkerOHP(200 + gewas)->naam, "1");
    test::TOnthoudMeldingen meldingen;
    EXPECT_EQ(w.r().TotaalAkkOogstHP_AfvoerKg('X'), 0);
    EXPECT_EQ(meldingen.meldingen, std::vector<std::string>{"TotaalAkkOogstHP_AfvoerKg: Onbekende HNP bij: X"});
}

// Each content of a crop's removal is asked for once something is removed: the sheet's check
// names the crop and the content left empty, and colours that box only.
TEST(Akkerbouw, GehaltenVanAfvoerGecontroleerd) {
    TRegelVenster w;
    int gewas = 0;
    for (int c = 1; c <= 15 && !gewas; ++c)
        if (w.normen->Normen_Akkerbouw()[c].Gewas_MetBP) gewas = c;
    ASSERT_GT(gewas, 0);
    Gewas(w, gewas, "3");
    w.Typ(w.v.GetSpeAkkerOHP(200 + gewas)->naam, "40");
    w.Typ(w.v.GetSpeAkkerOBP(200 + gewas)->naam, "6");
    const std::string gewasNaam = w.normen->Normen_Akkerbouw()[gewas].Gewas_Omschr;
    struct TGehalte {
        TControl* spin;
        const char* waarde;
        const char* label;
    };
    const TGehalte gehalten[] = {
        {w.v.GetSpeAkkerOHP(400 + gewas), "3.4", " - afvoer hoofdproduct: N-gehalte"},
        {w.v.GetSpeAkkerOHP(500 + gewas), "0.6", " - afvoer hoofdproduct: P-gehalte"},
        {w.v.GetSpeAkkerOBP(400 + gewas), "5.1", " - afvoer bijproduct: N-gehalte"},
        {w.v.GetSpeAkkerOBP(500 + gewas), "0.9", " - afvoer bijproduct: P-gehalte"},
    };
    for (const TGehalte& g : gehalten) {
        ASSERT_NE(g.spin, nullptr) << g.label;
        ASSERT_TRUE(g.spin->zichtbaar) << g.label;
        w.m().ZetTekst(*g.spin, g.waarde);
    }
    auto gemeld = [&](const std::vector<std::string>& meldingen) {
        std::vector<std::string> uit;
        for (const TGehalte& g : gehalten)
            for (const std::string& m : meldingen)
                if (m == gewasNaam + g.label + " is niet ingevuld of heeft geen geldige waarde") uit.push_back(g.label);
        return uit;
    };
    {
        test::TOnthoudMeldingen meldingen;
        w.v.ControleerSheet(53, true);
        EXPECT_TRUE(gemeld(meldingen.meldingen).empty());
    }
    for (const TGehalte& g : gehalten) {
        w.m().ZetTekst(*g.spin, "");
        test::TOnthoudMeldingen meldingen;
        w.v.ControleerSheet(53, true);
        EXPECT_EQ(gemeld(meldingen.meldingen), std::vector<std::string>{g.label});
        EXPECT_FALSE(w.v.FSheetOk[5]) << g.label;
        for (const TGehalte& ander : gehalten)
            EXPECT_EQ(ander.spin->kleur == kleur_fout, &ander == &g) << g.label << " / " << ander.label;
        w.m().ZetTekst(*g.spin, g.waarde);
    }
}

TEST(Akkerbouw, StroAlsStrooisel) {
    TRegelVenster w;
    TControl& g = w.v.C("GrdStrooisel");
    w.r().VulStrooiselAkkerbouw();
    EXPECT_EQ(w.m().Cel(g, 2, 1).tekst, "Stro");
    for (int k = 3; k <= 8; ++k) EXPECT_EQ(w.m().Cel(g, k, 1).tekst, "") << k;
    EXPECT_EQ(w.m().Cel(g, 6, 1).kleur, kleur_berekend);

    // 5 t of a grain's by-product used otherwise becomes bedding straw after storage losses.
    int gewas = 0;
    for (int c = 1; c <= 15 && !gewas; ++c)
        if (w.normen->Normen_Akkerbouw()[c].Gewas_MetBP && w.normen->Normen_Akkerbouw()[c].Oogst_BP_N > 0) gewas = c;
    ASSERT_GT(gewas, 0);
    Gewas(w, gewas, "2");
    w.Typ(w.v.GetSpeAkkerOBP(300 + gewas)->naam, "5");
    const RecNormenAkkerbouw& n = w.normen->Normen_Akkerbouw()[gewas];
    const double K = 5000.0f * RestFr_ConsDS("OV"), N = 5000.0f * n.Oogst_BP_N / 1000 * RestFr_ConsN("OV");
    EXPECT_EQ(w.m().Cel(g, 3, 1).tekst, FormatFloat("0", K));
    EXPECT_EQ(w.m().Cel(g, 7, 1).tekst, FormatFloat("0.00", N * 1000 / K));
    EXPECT_EQ(w.m().Cel(g, 6, 1).kleur, kleur_venster);
}

TEST(Akkerbouw, DrogeStofVanAfgevoerdKrachtvoer) {
    TRegelVenster w;
    TControl& kv = *w.v.VrdVoer(2, 4);
    // Removed from a row without a feed number only: counted as dry matter through and through.
    w.m().ZetCel(kv, 7, 1, "500");
    w.m().ZetCel(kv, 8, 1, "880");
    w.v.FVoerProdNr[2][4][1] = 0;
    EXPECT_EQ(w.r().GetDsGehalte_Afvoer(2, voer_kv), 1000);
    w.v.FVoerProdNr[2][4][1] = 1;
    w.m().ZetCel(kv, 7, 2, "1500");
    w.m().ZetCel(kv, 8, 2, "900");
    w.v.FVoerProdNr[2][4][2] = 1;
    EXPECT_FLOAT_EQ(w.r().GetDsGehalte_Afvoer(2, voer_kv), 895);
    test::TOnthoudMeldingen meldingen;
    EXPECT_EQ(w.r().GetDsGehalte_Afvoer(3, voer_kv), 1000);
    EXPECT_EQ(meldingen.meldingen, std::vector<std::string>{"Onbekende combi van voorraad en voersoort"});
}

// --- Other grazing animals and intensive livestock ----------------------------------------------------

TEST(Graasdieren, CategorieAanMetOptieKring) {
    for (bool kring : {true, false}) {
        TRegelVenster w(kring ? "vum_extern" : "qf_standaard");
        ASSERT_EQ(w.v.FjnOptieKring, kring);
        for (int c : {1, 7}) {
            w.Vink(w.v.GetChkGraas(c)->naam, true);
            EXPECT_EQ(w.v.GetPnlGraas(c)->zichtbaar, !kring) << c;
            EXPECT_TRUE(w.v.GetSpeGraas(100 + c)->zichtbaar);
            EXPECT_EQ(w.v.GetSpeGraas(300 + c)->zichtbaar, kring);
            EXPECT_EQ(w.v.GetSpeGraas(200 + c)->zichtbaar, kring && w.normen->Normen_OvGraas()[c].DierAan_MV);
            EXPECT_EQ(w.v.GetSpeGraas(500 + c)->tekst, c == 1 ? "100" : "0");
        }
        w.Vink(w.v.GetChkGraas(1)->naam, false);
        EXPECT_FALSE(w.v.GetSpeGraas(101)->zichtbaar);
        EXPECT_FALSE(w.v.GetLblGraas(101)->zichtbaar);
    }
}

struct TVarkensStal {
    RecNormenIntensief norm;
    TVarkensStal() {
        norm.nStallen = 2;
        norm.Stallen[1].Stal_Omschr = "Andere stal";
        norm.Stallen[2].Stal_Omschr = "Volledig roostervloer";
        norm.Stallen[2].Dm_Hoev_Kg = 1100, norm.Stallen[2].Dm_Geh_N = 7, norm.Stallen[2].Dm_Geh_P2O5 = 4;
        norm.Stallen[2].Vm_Hoev_Kg = 500, norm.Stallen[2].Vm_Geh_N = 9, norm.Stallen[2].Vm_Geh_P2O5 = 6;
    }
};

TEST(Intensief, MestproductieEnStalbalans) {
    TRegelVenster w("vum_extern");
    TVarkensStal stal;
    w.r().IntensiefNorm = [&stal](int) { return &stal.norm; };
    w.m().ZetItems(*w.v.GetCbxIntensiefHuis(4), {"Andere stal", "Volledig roostervloer"});
    for (const char* n : {"SpeIntensiefStalBal0", "SpeIntensiefStalBal1", "SpeIntensiefStalBal2"}) EXPECT_FALSE(w.v.C(n).ingeschakeld);

    w.Vink(w.v.GetChkIntensief(4)->naam, true);  // fattening pigs: the last housing, all on slurry
    EXPECT_EQ(w.v.GetCbxIntensiefHuis(4)->index, 1);
    EXPECT_EQ(w.v.GetLblIntensiefHuis(4)->tekst, "Volledig roostervloer");
    EXPECT_EQ(w.v.GetSpeIntensiefHuis(4)->tekst, "100");
    w.Typ(w.v.GetSpeIntensiefAanw(4)->naam, "1000");
    EXPECT_EQ(w.T("LblIntensiefDierTot"), "1000");
    EXPECT_EQ(w.T("LblIntensiefDierDrijf"), "1000");
    const std::pair<const char*, std::string> gereset[] = {
        {"EdtIntensiefDmStal0", "1100"}, {"EdtIntensiefDmStal1", "7700"}, {"EdtIntensiefDmStal2", "4400"},
        {"EdtIntensiefVmStal0", "0"},    {"EdtIntensiefDmStalGeh1", FormatFloat("0.00", 7)},
        {"EdtIntensiefDmStalGeh2", FormatFloat("0.00", 4)}, {"EdtIntensiefStalBalGeh1", FormatFloat("0.00", 0)},
        {"SpeIntensiefStalBal0", "1100"}, {"SpeIntensiefStalBal1", "0"}, {"SpeIntensiefStalBal2", "0"}};
    for (const auto& [n, t] : gereset) EXPECT_EQ(w.T(n), t) << n;
    EXPECT_TRUE(w.v.C("SpeIntensiefStalBal1").ingeschakeld);

    // The user's balance scales the production; a nutrient without balance gives 0.
    w.Typ("SpeIntensiefStalBal0", "550");
    w.Typ("SpeIntensiefStalBal1", "3850");
    const std::pair<const char*, std::string> geschaald[] = {
        {"EdtIntensiefDmStal0", "550"}, {"EdtIntensiefDmStal1", "3850"}, {"EdtIntensiefDmStal2", "0"},
        {"EdtIntensiefDmStalGeh1", FormatFloat("0.00", 7)}, {"EdtIntensiefStalBalGeh1", FormatFloat("0.00", 7)}};
    for (const auto& [n, t] : geschaald) EXPECT_EQ(w.T(n), t) << n;
    // Nitrogen scales by its own balance, not by the manure's.
    w.Typ("SpeIntensiefStalBal1", "1925");
    EXPECT_EQ(w.T("EdtIntensiefDmStal1"), "1925");
    EXPECT_EQ(w.T("EdtIntensiefDmStalGeh1"), FormatFloat("0.00", 3.5));

    // Poultry switched on lives on solid manure; no animals at all empties the preview.
    w.Vink(w.v.GetChkIntensief(5)->naam, true);
    EXPECT_EQ(w.v.GetSpeIntensiefHuis(5)->tekst, "0");
    w.Typ(w.v.GetSpeIntensiefAanw(4)->naam, "0");
    for (const char* soort : {"Dm", "Vm"}) {
        for (int i = 0; i <= 2; ++i) EXPECT_EQ(w.T(("EdtIntensief" + std::string(soort) + "Stal" + std::to_string(i)).c_str()), "") << soort << i;
        for (int i = 1; i <= 2; ++i) EXPECT_EQ(w.T(("EdtIntensief" + std::string(soort) + "StalGeh" + std::to_string(i)).c_str()), "") << soort << i;
    }
    for (const char* n : {"EdtIntensiefStalBalGeh1", "EdtIntensiefStalBalGeh2"}) EXPECT_EQ(w.T(n), "") << n;
    EXPECT_FALSE(w.v.C("SpeIntensiefStalBal0").ingeschakeld);
    EXPECT_EQ(w.T("SpeIntensiefStalBal0"), "0");
}

TEST(Intensief, EchteStalnormenGevenMest) {
    TRegelVenster w("vum_extern");
    w.Vink(w.v.GetChkIntensief(4)->naam, true);
    const RecNormenIntensief& norm = w.normen->Normen_Intensief()[4];
    ASSERT_GT(norm.nStallen, 0);
    EXPECT_EQ(w.v.GetCbxIntensiefHuis(4)->index, norm.nStallen - 1);
    w.Typ(w.v.GetSpeIntensiefAanw(4)->naam, "100");
    const RecStalIntensief& s = norm.Stallen[norm.nStallen];
    EXPECT_EQ(w.T("EdtIntensiefDmStal0"), FormatFloat("0", 100.0 * s.Dm_Hoev_Kg / 1000));
}

}  // namespace
}  // namespace tolvane
