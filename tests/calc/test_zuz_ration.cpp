// The dairy ration of the excretion module (intake, shares, contents, methane at the maize
// share, stock-to-intake ratios), the module's intake totals and factors, its ration results,
// and the driver's excretion, ration and feeding-loss accessors. Numbers are judged as a farm
// adviser would and worked out by hand from the stocks.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/excretion/zuz.h"
#include "calc_fixture.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "norms/parameters.h"

using namespace tolvane;

namespace {

template <class F>
std::string RantsoenMelding(F&& stap) {
    try {
        stap();
    } catch (const EFout& e) {
        return e.what();
    }
    return "";
}

// Single precision leaves a few units in the sixth digit.
void BijnaRantsoen(double werkelijk, double verwacht, const std::string& wat = {}) {
    EXPECT_NEAR(werkelijk, verwacht, std::abs(verwacht) * 1e-5 + 1e-3) << wat;
}

// A stock laid in: quantity (kg dry matter for roughage, kg product otherwise) and contents per
// unit; concentrates and milk products also carry their kilograms of dry matter.
RecVoorraadTotaal RantsoenPartij(float hoev, float vem, float re, float p, float kgds = 0,
                         std::array<float, 3> ch4 = {0, 0, 0}) {
    RecVoorraadTotaal r;
    r.Hoev = hoev, r.VEM = vem, r.RE = re, r.N = re / 6.25f, r.P = p, r.VRE = re * 0.7f;
    r.KgDs = kgds, r.KgPr = kgds > 0 ? hoev : 0;
    r.CH4[1] = ch4[0], r.CH4[2] = ch4[1], r.CH4[3] = ch4[2];
    return r;
}

const std::vector<const char*> kZesGroepen = {"VG", "GK", "SM", "NT", "KV", "MP"};

class Rantsoen : public test::RekenTest {
protected:
    ~Rantsoen() override { ZetActiefEvaluatieNr(0); }
    TReken_ZUZ& zuz() { return reken.ZUZ(); }
    const TZUZVelden& velden() { return reken.ZUZ().Velden(); }

    // 50 cows of 9500 kg, 20 heifers and 20 calves, housed all year: grass silage, maize
    // silage, by-products, concentrates (880 g DS per kg) and some milk powder.
    void Bedrijf(float gk = 300000, float sm = 160000) {
        in->Dagnummer = 365;  // the whole year
        in->nKoe = 50, in->nPink = 20, in->nKalf = 20;
        in->Melk_LevFabriek = {475000, 4.4f, 3.5f, 99, 22};
        in->VoorraadAanlegGk = RantsoenPartij(gk, 880, 175, 4.2f, 0, {19.6f, 19.6f, 21.2f});
        in->VoorraadAanlegSm = RantsoenPartij(sm, 960, 72, 2.0f, 0, {20.2f, 19.3f, 18.0f});
        in->VoorraadAanlegNt = RantsoenPartij(20000, 950, 160, 3.5f);
        in->VoorraadAanlegKv = RantsoenPartij(100000, 940, 200, 4.8f, 88000, {15.8f, 15.3f, 14.8f});
        in->VoorraadAanlegMp = RantsoenPartij(2000, 1500, 230, 7, 1900);
    }
    // The requirement as the stocks give it: what was laid in (less the feeding losses) is
    // what was eaten.
    void UitVoorraad() { in->Param_VemBeh = {true, 1, false}; }
    std::string Tekst(const ars07& rij, int r) { return rij[r]; }
};

// --- methane at the maize share -----------------------------------------------------------------

TEST(InterpoleerCH4, TussenNulVeertigEnTachtigProcentMais) {
    struct Geval {
        std::int32_t pc;
        float verwacht;
    } gevallen[] = {
        {0, 18.61f}, {-5, 18.61f}, {40, 18.25f}, {80, 18.28f}, {95, 18.28f}, {20, 18.43f}, {60, 18.26f},
    };
    // The factors count in hundredths: 18.614 is 18.61; 18.265 goes to the even 18.26.
    for (const Geval& g : gevallen)
        EXPECT_FLOAT_EQ(TReken_ZUZ::InterpoleerCH4(g.pc, 18.614f, 18.25f, 18.28f), g.verwacht) << g.pc;
}

TEST_F(Rantsoen, MethaanVanHetRantsoenVolgtHetAandeelMais) {
    // Grass silage against maize silage, both as the stocks give them.
    struct Geval {
        const char* naam;
        float gk, sm;
        ars07 TRekenUitvoer::*kolom;
    } gevallen[] = {
        {"geen mais", 200000, 0, &TRekenUitvoer::Voeding_CH4_0},
        {"40 % mais", 120000, 80000, &TRekenUitvoer::Voeding_CH4_40},
        {"90 % mais", 20000, 180000, &TRekenUitvoer::Voeding_CH4_80},
    };
    for (const Geval& g : gevallen) {
        Bedrijf(g.gk, g.sm);
        UitVoorraad();
        in->jnRekenKringloop = true;
        *uit = TRekenUitvoer{};
        Bereken();
        for (int r : {0, 2, 6}) {
            EXPECT_FALSE(uit->Voeding_CH4[r].empty()) << g.naam;
            EXPECT_EQ(uit->Voeding_CH4[r], ((*uit).*g.kolom)[r]) << g.naam << " kolom " << r;
        }
    }
    // Without maize the maize column stays empty; a ration of grass silage has the methane of
    // grass silage.
    Bedrijf(200000, 0);
    UitVoorraad();
    in->jnRekenKringloop = true;
    *uit = TRekenUitvoer{};
    Bereken();
    EXPECT_EQ(uit->Voeding_OpnameHoev[3], "0");
    EXPECT_EQ(uit->Voeding_CH4[3], "");
    EXPECT_EQ(uit->Voeding_CH4_0[2], "19.60");
}

TEST_F(Rantsoen, MethaanAlleenInDeKringloopberekening) {
    Bedrijf();
    Bereken();
    EXPECT_FALSE(uit->Voeding_Vem[0].empty());
    for (int r = 0; r <= 7; ++r) {
        EXPECT_EQ(uit->Voeding_CH4[r], "") << r;
        EXPECT_EQ(uit->Voeding_CH4_0[r], "") << r;
    }
}

// --- intake, shares and contents -----------------------------------------------------------------

TEST_F(Rantsoen, OpnameAandelenEnGehalten) {
    Bedrijf();
    Bereken();
    TReken_ZUZ& z = zuz();
    // Concentrates and milk products by their dry matter; the rest as eaten.
    BijnaRantsoen(z.Voeding_Opname_Ds("KV"), 0.88 * z.OpnameMelkvee("KV"));
    BijnaRantsoen(z.Voeding_Opname_Ds("MP"), 0.95 * z.OpnameMelkvee("MP"));
    BijnaRantsoen(z.Voeding_Opname_Ds("NT"), z.OpnameMelkvee("NT"));
    BijnaRantsoen(z.Voeding_Opname_Ds("NT_BP"), z.OpnameMelkvee("NT_BP"));
    double ds = 0, pcDs = 0, pcRe = 0;
    for (const char* g : kZesGroepen) {
        ds += z.Voeding_Opname_Ds(g);
        pcDs += z.Voeding_Opname_PercDS(g);
        pcRe += z.Voeding_Opname_PercRE(g);
    }
    BijnaRantsoen(z.Voeding_Opname_Ds("TOT"), ds);
    BijnaRantsoen(z.Voeding_Opname_Ds("T"), ds);  // the whole ration by its first letter
    // Every group's share of dry matter and of crude protein adds up to the whole.
    BijnaRantsoen(pcDs, 100);
    BijnaRantsoen(pcRe, 100);
    BijnaRantsoen(z.Voeding_Opname_PercDS("TOT"), 100);

    // The ration as fed: concentrates and milk products count as tonnes of product.
    const double ton = z.OpnameMelkvee("GK") / z.Voeding_Gehalte_DS("GK") +
                       z.OpnameMelkvee("SM") / z.Voeding_Gehalte_DS("SM") +
                       z.OpnameMelkvee("NT") / z.Voeding_Gehalte_DS("NT") + z.OpnameMelkvee("KV") / 1000.0 +
                       z.OpnameMelkvee("MP") / 1000.0;
    BijnaRantsoen(z.Voeding_Gehalte_DS("TOT"), ds / ton);
    EXPECT_EQ(z.Voeding_Gehalte_DS("KV"), 880);

    // The ration's energy is the intake-weighted energy, as the feed value of the ration says.
    BijnaRantsoen(z.Voeding_Gehalte_VEM("TOT"), z.VoederwaardeRantsoen("VEM"));
    BijnaRantsoen(z.Voeding_Gehalte_RE("TOT"), z.VoederwaardeRantsoen("RE"));
    BijnaRantsoen(z.Voeding_Verh_RE_KVEM("GK"), 175 / 0.880);
    BijnaRantsoen(z.Voeding_Verh_P_KVEM("SM"), 2.0 / 0.960);

    // An adviser's dairy ration.
    EXPECT_GT(z.VoederwaardeRantsoen("VEM"), 900);
    EXPECT_LT(z.VoederwaardeRantsoen("VEM"), 1000);
    EXPECT_GT(z.VoederwaardeRantsoen("RE"), 150);
    EXPECT_LT(z.VoederwaardeRantsoen("RE"), 180);
    const double mais = z.Voeding_Opname_Ds("SM") / (z.Voeding_Opname_Ds("GK") + z.Voeding_Opname_Ds("SM"));
    EXPECT_GT(mais, 0.2);
    EXPECT_LT(mais, 0.6);
    EXPECT_GT(z.Voeding_Gehalte_DS("TOT"), 350);  // silage, concentrates and hardly any wet feed
    EXPECT_LT(z.Voeding_Gehalte_DS("TOT"), 600);
}

TEST_F(Rantsoen, ZonderOpnameIsAllesNul) {
    Bereken();
    TReken_ZUZ& z = zuz();
    using Gehalte = float (TReken_ZUZ::*)(const std::string&) const;
    for (Gehalte f : {&TReken_ZUZ::Voeding_Gehalte_DS, &TReken_ZUZ::Voeding_Gehalte_VEM,
                      &TReken_ZUZ::Voeding_Gehalte_RE, &TReken_ZUZ::Voeding_Gehalte_P,
                      &TReken_ZUZ::Voeding_Gehalte_CH4b, &TReken_ZUZ::Voeding_Opname_PercDS,
                      &TReken_ZUZ::Voeding_Opname_PercRE, &TReken_ZUZ::Voeding_Verh_RE_KVEM})
        EXPECT_EQ((z.*f)("TOT"), 0);
    EXPECT_EQ(z.Voeding_Opname_PercDS("GK"), 0);
    EXPECT_EQ(z.VoederwaardeRantsoen("VEM"), 0);
    EXPECT_EQ(z.Verhouding_VrdZuz("DS"), 0);
    EXPECT_EQ(z.VoedingOvg_Gehalte_DS("TOT"), 0);
    // The other grazers' standard concentrate.
    EXPECT_EQ(z.VoedingOvg_Gehalte_DS("KV"), 876);
    // Nothing eaten: the columns hold the intake only.
    EXPECT_EQ(uit->Voeding_OpnameHoev[0], "0");
    EXPECT_EQ(uit->Voeding_OpnamePerc[0], "0.0");
    EXPECT_EQ(uit->Voeding_Vem[0], "");
    EXPECT_EQ(uit->Voer_Voederwaarde[1], "0");
    EXPECT_EQ(uit->Voer_Voederwaarde[4], "0.00");
}

// --- stock-to-intake ratios ------------------------------------------------------------------------

TEST_F(Rantsoen, VoorraadGeheelOpgegetenGeeftVerhoudingEen) {
    Bedrijf();
    UitVoorraad();
    in->jnRekenKringloop = true;
    Bereken();
    for (const char* soort : {"DS", "N", "P", "VEM"}) BijnaRantsoen(zuz().Verhouding_VrdZuz(soort), 1, soort);
    // A given requirement without its gap option compares nothing.
    EXPECT_EQ(zuz().Verhouding_VrdZuz("RV"), 1);
    EXPECT_EQ(uit->Verhouding_VrdZuz_Rv, 1);
    BijnaRantsoen(uit->Verhouding_VrdZuz_N, 1);
    // The same stocks against the intake the requirement calls for: the ratio shows how far
    // the stocks cover the requirement, and the silage factor says the same.
    in->Param_VemBeh = {};
    *uit = TRekenUitvoer{};
    Bereken();
    const float rv = zuz().Verhouding_VrdZuz("RV");
    EXPECT_GT(rv, 0.5);
    EXPECT_LT(rv, 2);
    EXPECT_NE(rv, 1);
}

TEST_F(Rantsoen, OnbekendeSoortVerhouding) {
    Bereken();
    for (const char* soort : {"X", "", "ds"})
        EXPECT_EQ(RantsoenMelding([&] { zuz().Verhouding_VrdZuz(soort); }),
                  std::string("Reken_ZUZ - Verhouding_VrdZuz: Onbekende soort: ") + soort);
}

// --- the module's run: negative intake, intake totals and factors --------------------------------

TEST_F(Rantsoen, NegatieveOpnameNoemtDeVoergroep) {
    struct Geval {
        RecVoorraadTotaal TRekenInvoer::*eind;
        const char* groep;
    } gevallen[] = {
        {&TRekenInvoer::VoorraadEindGk, "graskuil"},
        {&TRekenInvoer::VoorraadEindSm, "snijmais"},
        {&TRekenInvoer::VoorraadEindNt, "overig ruwvoer en bijproducten"},
        {&TRekenInvoer::VoorraadEindKv, "krachtvoer"},
        {&TRekenInvoer::VoorraadEindMp, "melkpoeder"},
    };
    for (const Geval& g : gevallen) {
        Bedrijf();
        UitVoorraad();
        // More left at the end of the year than there ever was.
        (*in).*g.eind = RantsoenPartij(400000, 900, 150, 4, 350000);
        EXPECT_EQ(RantsoenMelding([&] { Bereken(); }),
                  std::string("Reken_ZUZ - Opname voer is negatief, voergroep = ") + g.groep);
        (*in).*g.eind = {};
    }
}

TEST_F(Rantsoen, OpnameTotalenEnFactorenAlleenVoorKringloopEnMarvic) {
    Bedrijf();
    UitVoorraad();
    Bereken();
    EXPECT_EQ(velden().Rantsoen_RE, 0);
    EXPECT_EQ(velden().Factor_ZUZopnH_Ruwvoer, 0);
    EXPECT_EQ(velden().AandeelOpnMlk_Kv, 0);

    for (bool marvic : {false, true}) {
        in->jnRekenKringloop = !marvic;
        in->jnRekenMarvic = marvic;
        Bereken();
        const TZUZVelden& v = velden();
        BijnaRantsoen(v.Rantsoen_RE, zuz().VoederwaardeRantsoen("RE"));
        BijnaRantsoen(v.NOpnameTot, zuz().VoeropnameMelkvee_Jaar("TOT", "N"));
        BijnaRantsoen(v.POpnameTot, zuz().VoeropnameMelkvee_Jaar("TOT", "P"));
        EXPECT_EQ(v.POpnameVg, 0);
        // All silage laid in was eaten, less the feeding losses.
        for (float f : {v.Factor_ZUZopnP_Ruwvoer, v.Factor_ZUZopnN_Ruwvoer, v.Factor_ZUZopnV_Ruwvoer,
                        v.Factor_ZUZopnH_Ruwvoer})
            BijnaRantsoen(f, 1);
        // No fresh grass: its factors are those of the silage.
        EXPECT_EQ(v.Factor_ZUZopnP_Versgras, v.Factor_ZUZopnP_Ruwvoer);
        EXPECT_EQ(v.Factor_ZUZopnV_Versgras, v.Factor_ZUZopnV_Ruwvoer);
        EXPECT_EQ(v.Factor_ZUZopnH_Versgras, v.Factor_ZUZopnH_Ruwvoer);
        // Without other grazers the dairy cattle eat it all.
        for (float a : {v.AandeelOpnMlk_Vg, v.AandeelOpnMlk_Gk, v.AandeelOpnMlk_Sm, v.AandeelOpnMlk_Nt,
                        v.AandeelOpnMlk_Kv, v.AandeelOpnMlk_Mp, v.AandeelMlk_SmNtKv})
            EXPECT_EQ(a, 1);
    }
}

TEST_F(Rantsoen, EvaluatieNegenenzestigZetAlleOpnameFactorenOpEen) {
    Bedrijf(200000, 300000);  // more silage than the herd needs: factors below 1
    in->jnRekenKringloop = true;
    Bereken();
    EXPECT_LT(velden().Factor_ZUZopnV_Ruwvoer, 0.95);
    in->jnRekenIntern = true;
    in->EvaluatieNum = 69;
    Bereken();
    const TZUZVelden& v = velden();
    for (float f : {v.Factor_ZUZopnP_Versgras, v.Factor_ZUZopnP_Ruwvoer, v.Factor_ZUZopnN_Versgras,
                    v.Factor_ZUZopnN_Ruwvoer, v.Factor_ZUZopnV_Versgras, v.Factor_ZUZopnV_Ruwvoer,
                    v.Factor_ZUZopnH_Versgras, v.Factor_ZUZopnH_Ruwvoer})
        EXPECT_EQ(f, 1);
    // The libraries have no evaluation runs.
    test::InBibliotheek bibliotheek;
    Bereken();
    EXPECT_LT(velden().Factor_ZUZopnV_Ruwvoer, 0.95);
}

// --- results ---------------------------------------------------------------------------------------

TEST_F(Rantsoen, RantsoentabelEnRuwvoerPer100KgMelk) {
    Bedrijf();
    Bereken();
    TReken_ZUZ& z = zuz();
    // Concentrates per kg product become per kg dry matter in the table.
    EXPECT_EQ(uit->Voeding_Vem[6], FormatFloat("0", z.Voeding_Gehalte_VEM("KV") * 1000.0L / 880));
    EXPECT_EQ(uit->Voeding_N[6], FormatFloat("0.00", z.Voeding_Gehalte_N("KV") * 1000.0L / 880));
    EXPECT_EQ(uit->Voeding_Vem[2], FormatFloat("0", z.Voeding_Gehalte_VEM("GK")));
    EXPECT_EQ(uit->Voeding_Ds[6], "880");
    EXPECT_EQ(uit->Voeding_OpnamePerc[0], "100.0");
    EXPECT_EQ(uit->Voeding_RePerc[0], "100.0");
    EXPECT_EQ(uit->Voer_Voederwaarde[1], FormatFloat("0", z.VoederwaardeRantsoen("VEM")));
    EXPECT_EQ(uit->Voer_Voederwaarde[4], FormatFloat("0.00", z.VoederwaardeRantsoen("P")));
    // No fresh grass and no by-products of the NT_BP kind: intake only.
    EXPECT_EQ(uit->Voeding_OpnameHoev[1], "0");
    EXPECT_EQ(uit->Voeding_Vem[1], "");
    // No other grazers: their table stays untouched.
    EXPECT_EQ(uit->VoedingOvg_OpnameHoev[0], "");
    EXPECT_EQ(uit->OvGraas_Opname_Ds[0], "");

    const double m100 = 475000 / 100.0;
    EXPECT_EQ(uit->KvPer100MelkE, FormatFloat("0", z.OpnameMelkvee("KV") / m100));
    EXPECT_EQ(uit->KvPerBedrijfI, FormatFloat("0", z.Voeding_Opname_Ds("KV") / 0.88));
    EXPECT_EQ(uit->RvPer100MelkE,
              FormatFloat("0", (z.Voeding_Opname_Ds("GK") + z.Voeding_Opname_Ds("SM")) / m100));
    // Some 15 to 30 kg concentrates per 100 kg milk for the whole herd.
    EXPECT_GT(std::stod(uit->KvPer100MelkE), 15);
    EXPECT_LT(std::stod(uit->KvPer100MelkE), 30);

    // The intake per group as numbers adds up, and to the herd's intake.
    double gk = 0;
    for (int g = 1; g <= 3; ++g) {
        BijnaRantsoen(uit->Voeding_Opname_Tot[g], uit->Voeding_Opname_Vg[g] + uit->Voeding_Opname_Gk[g] +
                                              uit->Voeding_Opname_Sm[g] + uit->Voeding_Opname_Rv[g] +
                                              uit->Voeding_Opname_Bp[g] + uit->Voeding_Opname_Kv[g] +
                                              uit->Voeding_Opname_Mp[g]);
        gk += uit->Voeding_Opname_Gk[g];
    }
    BijnaRantsoen(gk, z.OpnameMelkvee("GK"));
    EXPECT_EQ(uit->Opname_Vg_PerDier[1], 0);
    EXPECT_GT(uit->VastleggingMelk[1], 0);
    BijnaRantsoen(uit->VastleggingMelk[2], z.VastleggingMelkveeGroep("MELK", min_P2O5) / 2.29);
}

// --- driver accessors ------------------------------------------------------------------------------

TEST_F(Rantsoen, ExcretieAccessorsKennenAlleenNEnP) {
    in->Intensief.StalBalans.kgN = 500;
    in->Intensief.StalBalans.kgP2O5 = 229;
    Bereken();
    BijnaRantsoen(reken.NettoExcretieInt('P'), 100);
    EXPECT_EQ(reken.NettoExcretieInt('N'), 500);
    for (char c : {'X', 'n', '\0'}) {
        EXPECT_EQ(reken.NettoExcretieInt(c), 0) << c;
        EXPECT_EQ(reken.BrutoExcretieMlk(c), 0) << c;
        EXPECT_EQ(reken.BrutoExcretieOvg(c), 0) << c;
        EXPECT_EQ(reken.WeidemestTot(c), 0) << c;
    }
}

TEST_F(Rantsoen, BrutoExcretieEnWeidemest) {
    Bedrijf();
    in->WeidMk_O = {150, 20, 0};
    Bereken();
    const TZUZVelden& v = velden();
    EXPECT_EQ(reken.BrutoExcretieMlk('N'), v.ExcretieBruto_Melkvee_N);
    EXPECT_EQ(reken.BrutoExcretieMlk('P'), v.ExcretieBruto_Melkvee_P);
    EXPECT_EQ(reken.BrutoExcretieOvg('N'), 0);
    // Part of the herd's excretion lands at pasture, the rest in the barn.
    const float weide = reken.WeidemestMlk('N');
    BijnaRantsoen(weide, reken.BrutoExcretieMlk('N') * v.frExcretieWeid_Melkvee[0]);
    EXPECT_GT(weide, 0.1 * reken.BrutoExcretieMlk('N'));
    EXPECT_LT(weide, 0.5 * reken.BrutoExcretieMlk('N'));
    BijnaRantsoen(reken.WeidemestTot('P'), reken.WeidemestMlk('P') + reken.WeidemestOvg('P'));
    // An adviser's herd: 120 to 220 kg N a cow with her young stock, P about a sixth of it.
    EXPECT_GT(reken.BrutoExcretieMlk('N') / 50, 120);
    EXPECT_LT(reken.BrutoExcretieMlk('N') / 50, 220);
    EXPECT_GT(reken.BrutoExcretieMlk('P') / reken.BrutoExcretieMlk('N'), 0.1);
    EXPECT_LT(reken.BrutoExcretieMlk('P') / reken.BrutoExcretieMlk('N'), 0.25);
}

TEST_F(Rantsoen, RantsoenOnbekendeCodes) {
    Bedrijf();
    in->jnRekenKringloop = true;
    Bereken();
    struct Geval {
        const char *npv, *groep, *basis, *melding;
    } gevallen[] = {
        {"N", "RV", "NETTO", "Reken_VUM - Rantsoen: Onbekende VRNKM: RV"},
        {"N", "", "NETTO", "Reken_VUM - Rantsoen: Onbekende VRNKM: "},
        {"N", "GK", "TOT", "Reken_VUM - Rantsoen: Onbekende BVN: TOT"},
        {"X", "RV", "TOT", "Reken_VUM - Rantsoen: Onbekende VRNKM: RV"},  // the group is looked at first
        {"X", "GK", "NETTO", "Reken_VUM - Rantsoen: Onbekende NPV: X"},
        {"X", "GK", "BRUTO", "Reken_VUM - Rantsoen: Onbekende NPV: X"},
        {"X", "VG", "VERL", "Reken_VUM - Rantsoen: Onbekende NPV: X"},
        {"", "KV", "B", "Reken_VUM - Rantsoen: Onbekende NPV: "},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(RantsoenMelding([&] { reken.Rantsoen(g.npv, g.groep, g.basis); }), g.melding) << g.npv << g.groep << g.basis;
    EXPECT_EQ(RantsoenMelding([&] { reken.VoerverliesMest('Q'); }), "Reken_VUM - VoerverliesMest: Onbekende HNP: Q");
}

TEST_F(Rantsoen, RantsoenNettoBrutoEnVerlies) {
    Bedrijf();
    in->jnRekenKringloop = true;
    Bereken();
    TReken_ZUZ& z = zuz();
    BijnaRantsoen(reken.Rantsoen("N", "GK", "NETTO"), z.VoeropnameMelkvee_Jaar("GK", "N"));
    BijnaRantsoen(reken.Rantsoen("VEM", "SM", "N"), z.VoeropnameMelkvee_Jaar("SM", "VEM"));
    // Milk products lose as concentrates do.
    BijnaRantsoen(reken.Rantsoen("N", "MP", "BRUTO"), reken.Rantsoen("N", "MP", "NETTO") / RestFr_Voeren("KV"));
    BijnaRantsoen(reken.Rantsoen("P", "GK", "B"), reken.Rantsoen("P", "GK", "N") / 0.95);
    BijnaRantsoen(reken.Rantsoen("P", "NT", "VERL"), reken.Rantsoen("P", "NT", "N") * (1 / RestFr_Voeren("NT") - 1));
    // No fresh grass fed in the barn: no loss of fresh grass.
    EXPECT_EQ(reken.Rantsoen("N", "VG", "VERL"), 0);

    double n = 0;
    using Verlies = float (TReken::*)(char);
    for (Verlies f : {&TReken::VoerVerliesVg, &TReken::VoerVerliesGk, &TReken::VoerVerliesSm, &TReken::VoerVerliesNt,
                   &TReken::VoerVerliesKv, &TReken::VoerVerliesMp})
        n += (reken.*f)('N');
    BijnaRantsoen(reken.VoerverliesMest('N'), n);
    EXPECT_GT(n, 0);
    // The feed lost, in kg as fed: silage and by-products back from dry matter, concentrates
    // and milk powder as product.
    double kg = 0;
    for (const char* g : {"GK", "SM", "NT"})
        kg += z.OpnameMelkvee(g) * (1 / 0.95 * (std::string(g) == "NT" ? 0.95 / RestFr_Voeren("NT") : 1) - 1) /
              (z.GehalteVoer(g, "DS") / 1000);
    for (const char* g : {"KV", "MP"}) kg += z.OpnameMelkvee(g) * (1 / RestFr_Voeren("KV") - 1);
    EXPECT_NEAR(reken.VoerverliesMest('H'), kg, kg * 1e-4);
}

TEST_F(Rantsoen, VersGrasOpStalVerliestVijfProcent) {
    Bedrijf(150000, 100000);
    in->ZstvMk_O = {150, 0, 0};  // all the cows' fresh grass fed in the barn
    in->jnRekenKringloop = true;
    Bereken();
    ASSERT_NEAR(velden().AandeelZstv_Vg, 1, 1e-6);
    const float netto = reken.Rantsoen("N", "VG", "NETTO");
    EXPECT_GT(netto, 0);
    BijnaRantsoen(reken.Rantsoen("N", "VG", "VERL"), 0.05 * netto);
    BijnaRantsoen(reken.Rantsoen("N", "VG", "BRUTO"), netto + reken.Rantsoen("N", "VG", "VERL"));
    BijnaRantsoen(reken.VoerVerliesVg('P'), 0.05 * reken.Rantsoen("P", "VG", "N"));
}

TEST_F(Rantsoen, BeweidingsverliesGewogenOverDeSystemen) {
    Bereken();
    in->Dagnummer = 365;
    in->nKoe = 50;
    in->Melk_LevFabriek = {475000, 4.4f, 3.5f, 99, 22};
    in->Param_Gras = {true, false, 16, 900, 200, 4, 20};
    // Outside the grazing season nothing is lost and the flag is not touched.
    EXPECT_EQ(reken.PcBeweidVerlies(), 0);
    EXPECT_TRUE(in->Param_Gras.jnOpg);
    // Unrestricted grazing only: a fifth, by the formulas and not by the plan's own intake
    // (which would count every system); the plan's flag is back afterwards.
    in->WeidMk_O = {150, 20, 0};
    BijnaRantsoen(reken.PcBeweidVerlies(), 20);
    EXPECT_TRUE(in->Param_Gras.jnOpg);
    // Restricted grazing and grass fed in the barn weigh in by their intake.
    in->WeidMk_B = {150, 6, 0};
    in->ZstvMk_B = {150, 0, 0};
    in->Param_Gras.jnOpg = false;
    const double weidO = zuz().Formule_OpnameDsGras_Mlk(sys_weido), weidB = zuz().Formule_OpnameDsGras_Mlk(sys_weidb),
                 zstvB = zuz().Formule_OpnameDsGras_Mlk(sys_zstvb);
    in->Param_Gras.jnOpg = true;
    BijnaRantsoen(reken.PcBeweidVerlies(), (20 * weidO + 15 * weidB + 7 * zstvB) / (weidO + weidB + zstvB));
}

TEST_F(Rantsoen, BeweidingsverliesHersteltDeVlagOokBijEenFout) {
    Bereken();
    in->Dagnummer = 365;
    in->nPink = 30;
    in->WeidPi_O = {150, 24, 0};
    in->Param_Gras.jnOpg = true;
    // A weight factor of 0 cannot give the requirement at grass of heifers of a known breed.
    in->VeerasCode = "G";
    in->Param_Gewicht = {true, 0};
    const std::string melding = RantsoenMelding([&] { reken.PcBeweidVerlies(); });
    EXPECT_EQ(melding, "Reken_ZUZ - Param_Gewicht.Factor moet groter dan 0 zijn: 0");
    EXPECT_TRUE(in->Param_Gras.jnOpg);
}

}  // namespace
