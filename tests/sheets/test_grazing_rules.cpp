// The milk production per cow and the standard excretion of the herd, the side branches' yes/no,
// geese damage and the options of the extra-input sheet.
#include <gtest/gtest.h>

#include "model/numbers.h"
#include "rules_support.h"
#include "sheets_support.h"

namespace tolvane {
namespace {

using test::TRegelVenster;

void Kies(TRegelVenster& w, const char* radio) {
    w.m().KiesRadio(w.v.C(radio));
    w.m().RoepHandler(radio);
}

TEST(Melkproductie, PerKoeEnGehalten) {
    TRegelVenster w;
    w.Typ("SpenKoe", "100");
    w.Typ("SpeMelk1", "600000");
    w.Typ("SpeVet1", "4");
    w.Typ("SpeMelk2", "200000");
    w.Typ("SpeVet2", "5");
    w.Typ("SpeMelk3", "100000");  // fed to calves: counts per cow, not in the contents
    EXPECT_EQ(w.T("LblMelkKoe"), "9000");
    EXPECT_EQ(w.T("LblVetKoe"), FormatFloat("0.00", 4.25));
    // Milk only fed: per cow shown, contents 0.
    w.Typ("SpeMelk1", "0");
    w.Typ("SpeMelk2", "0");
    EXPECT_EQ(w.T("LblMelkKoe"), "1000");
    EXPECT_EQ(w.T("LblVetKoe"), FormatFloat("0.00", 0));
    EXPECT_EQ(w.T("LblUreumKoe"), "0");
    // No cows: 0 per cow, the cow excretion looked up for a production of 0.
    w.Typ("SpenKoe", "");
    EXPECT_EQ(w.T("LblMelkKoe"), "0");
    // A young-stock farm shows no milk per cow, so its farm sheet is not held to one.
    TRegelVenster jv("zuz_jongvee");
    EXPECT_FALSE(jv.v.C("LblMelkKoe").zichtbaar);
}

TEST(Melkproductie, NavigatorRekentDeRealisatieNaarEenJaar) {
    TRegelVenster w("qf_navigator");
    w.Typ("EdtDatum", "01-07-2025");  // day 182 of a common year
    w.Typ("SpenKoe", "100");
    w.Typ("SpeMelk1", "400000");
    EXPECT_EQ(w.T("LblMelkKoe"), FormatFloat("0", 4000 / (182.0 / 365)));
    w.Typ("EdtDatum", "31-12-2025");
    EXPECT_EQ(w.T("LblMelkKoe"), "4000");
    w.Typ("EdtDatum", "01-07-2025");
    w.v.FIsJaarprognose = true;
    w.Typ("SpeMelk1", "400000");
    w.r().UpdateMelkprod();
    EXPECT_EQ(w.T("LblMelkKoe"), "4000");
}

TEST(Melkproductie, ForfaitaireExcretie) {
    TRegelVenster w;
    TNormen& n = *w.normen;
    w.Typ("SpeJaartal", "2024");
    w.Typ("SpenKoe", "100");
    w.Typ("SpeUreum1", "20");
    w.Typ("SpeMelk1", "900000");
    w.Typ("SpenPink", "30");
    w.Typ("SpenKalf", "20");
    // The slurry share weights the slurry and the solid-manure norm.
    for (const char* drijf : {"100", "0", "40"}) {
        w.Typ("SpeDrijfMk", drijf);
        w.Typ("SpeDrijfPi", drijf);
        const float s = TekstNaarGetal(drijf) / 100;
        EXPECT_EQ(w.T("LblExcrMk1"), FormatFloat("0.0", s * n.Zoek_Excretie_Drijf_N(2024, 9000, 20) +
                                                         (1 - s) * n.Zoek_Excretie_Vast_N(2024, 9000, 20)))
            << drijf;
        EXPECT_EQ(w.T("LblExcrPi1"), FormatFloat("0.0", s * n.Zoek_ExcretieJv_Drijf_N(2024, 2) +
                                                         (1 - s) * n.Zoek_ExcretieJv_Vast_N(2024, 2)))
            << drijf;
    }
    EXPECT_EQ(w.T("LblExcrMk2"), FormatFloat("0.0", n.Zoek_Excretie_P2O5(2024, 9000)));
    // An organic farm's young stock: fixed nitrogen, phosphate by the norms.
    w.Vink("ChkBioBedrijf", true);
    EXPECT_EQ(w.T("LblExcrPi1"), FormatFloat("0.0", 66.0));
    EXPECT_EQ(w.T("LblExcrKa1"), FormatFloat("0.0", 32.3));
    EXPECT_EQ(w.T("LblExcrKa2"), FormatFloat("0.0", n.Zoek_ExcretieJv_P2O5(2024, 3)));
    // No heifers given: nothing shown for them.
    w.Typ("SpenPink", "");
    EXPECT_EQ(w.T("LblExcrPi1"), "");
    EXPECT_EQ(w.T("LblExcrPi2"), "");
}

TEST(Zijtakken, NeeMaaktLeegZonderAfzenderNiet) {
    TRegelVenster w;
    Kies(w, "RbtGraasJa");
    EXPECT_TRUE(w.v.C("PnlGraasdieren").zichtbaar);
    EXPECT_TRUE(w.v.C("SpeStrooiS2").ingeschakeld);
    w.Typ("SpeStrooiS2", "30");
    w.Vink("ChkGraas1", true);
    w.Typ("SpeGraas101", "12");
    // A rule calling without a sender clears nothing, even with "nee" chosen.
    w.m().KiesRadio(w.v.C("RbtGraasNee"));
    w.r().RbtGraasdierClick("");
    EXPECT_EQ(w.T("SpeGraas101"), "12");
    EXPECT_EQ(w.T("SpeStrooiS2"), "0");
    EXPECT_FALSE(w.v.C("SpeStrooiS2").ingeschakeld);
    EXPECT_FALSE(w.v.C("PnlGraasdieren").zichtbaar);
    // The "nee" button as sender clears the page, clicked or not.
    w.r().RbtGraasdierClick("RbtGraasNee");
    EXPECT_EQ(TekstNaarGetal(w.T("SpeGraas101")), 0);
    Kies(w, "RbtGraasJa");
    EXPECT_EQ(TekstNaarGetal(w.T("SpeGraas101")), 0);
}

// The other grazers' share of nature grassland is offered only where it counts: with other grazers,
// on a farm with both kinds of grassland.
TEST(Zijtakken, AandeelNatuurOverigeGraasdierenAlleenMetGraasdieren) {
    TRegelVenster w;
    w.m().ZetTekst(w.v.C("LblOppNatuur"), "10");
    w.m().ZetTekst(w.v.C("LblOppGraspr"), "30");
    Kies(w, "RbtGraasNee");
    w.r().SetLayoutBeweiding();
    EXPECT_FALSE(w.v.C("SpeVgnWeidOvg").ingeschakeld);
    Kies(w, "RbtGraasJa");
    EXPECT_TRUE(w.v.C("SpeVgnWeidOvg").ingeschakeld);
    w.r().SetLayoutBeweiding();
    EXPECT_TRUE(w.v.C("SpeVgnWeidOvg").ingeschakeld);
    Kies(w, "RbtGraasNee");
    EXPECT_FALSE(w.v.C("SpeVgnWeidOvg").ingeschakeld);
}

TEST(Zijtakken, IntensiefVergrendeltStalmest) {
    TRegelVenster w("vum_extern");
    w.v.FjnOptieKring = false;  // panels stay hidden without the cycles option
    w.Vink("ChkScheidenDmStal", true);
    Kies(w, "RbtIntensiefJa");
    EXPECT_FALSE(w.v.C("PnlIntensief").zichtbaar);
    for (const char* n : {"ChkDmStal", "ChkVmStal"}) {
        EXPECT_EQ(w.v.C(n).vink, TVinkStand::aan) << n;
        EXPECT_FALSE(w.v.C(n).ingeschakeld) << n;
    }
    EXPECT_TRUE(w.v.C("ChkScheidenDmStal").ingeschakeld);
    Kies(w, "RbtIntensiefNee");
    EXPECT_EQ(w.v.C("ChkScheidenDmStal").vink, TVinkStand::uit);
    EXPECT_FALSE(w.v.C("ChkScheidenDmStal").ingeschakeld);
    // The kinds are the user's again; a farm without the branch may still take such manure in.
    EXPECT_TRUE(w.v.C("ChkDmStal").ingeschakeld);
    EXPECT_EQ(w.v.C("ChkDmStal").vink, TVinkStand::aan);
    Kies(w, "RbtAkkerbouwJa");
    EXPECT_TRUE(w.v.C("PnlAkkerbouwOogst").zichtbaar);
}

TEST(Ganzenschade, TotalenEnGrenzen) {
    TRegelVenster w;
    w.Typ("SpeOppNatuurH", "10");
    w.Typ("SpeOppGrasprH", "10");
    EXPECT_FALSE(w.v.C("SpeGanzenVraat_Natuur").ingeschakeld);
    w.Typ("SpeGanzenOpp_Natuur", "1.25");
    w.Typ("SpeGanzenOpp_Graspr", "2.5");
    EXPECT_EQ(w.v.C("SpeGanzenVraat_Graspr").max, 50000);
    EXPECT_EQ(w.T("EdtGanzenOpp_Gras"), FormatFloat("0.00", 3.75));
    w.Typ("SpeGanzenVraat_Natuur", "100");
    w.Typ("SpeGanzenVraat_Graspr", "200");
    EXPECT_EQ(w.T("EdtGanzenVraat_Gras"), "300");
    EXPECT_EQ(w.T("LblGanzenVraat_Gras"), "80");
    EXPECT_EQ(w.T("LblGanzenVraat_Natuur"), "80");
    // No damaged area left: its damage 0 and shut, its preview 0.
    w.Typ("SpeGanzenOpp_Natuur", "0");
    EXPECT_EQ(w.T("SpeGanzenVraat_Natuur"), "0");
    EXPECT_FALSE(w.v.C("SpeGanzenVraat_Natuur").ingeschakeld);
    EXPECT_EQ(w.T("LblGanzenVraat_Natuur"), "0");
}

TEST(ExtraInvoer, OptiesTonenHunInvoer) {
    TRegelVenster w("vum_intern");
    Kies(w, "RbtGewichtJa");
    EXPECT_TRUE(w.v.C("SpeGewFactor").zichtbaar);
    w.Typ("SpeGewFactor", "1.2");
    Kies(w, "RbtGewichtNee");
    EXPECT_FALSE(w.v.C("SpeGewFactor").zichtbaar);
    Kies(w, "RbtGewichtJa");
    EXPECT_EQ(w.T("SpeGewFactor"), "1.2");  // a hidden value stays
    // Peat mineralisation switched on always starts at 235; choosing "ja" again changes nothing.
    w.Typ("SpeMinerVeen", "400");
    Kies(w, "RbtMinerJa");
    EXPECT_EQ(w.T("SpeMinerVeen"), "235");
    w.Typ("SpeMinerVeen", "300");
    Kies(w, "RbtMinerJa");
    EXPECT_EQ(w.T("SpeMinerVeen"), "300");
    Kies(w, "RbtOxidatieJa");
    EXPECT_TRUE(w.v.C("SpeOxidatieCH4").zichtbaar);
    Kies(w, "RbtOxidatieNee");
    EXPECT_FALSE(w.v.C("SpeOxidatieCH4").zichtbaar);
}

// The peat's own mineralisation counts only on peat: on a farm without it the field takes nothing,
// and it opens as soon as a land use has a share of peat.
TEST(ExtraInvoer, MineralisatieVeenAlleenOpVeen) {
    TRegelVenster w("vum_veenweid");
    w.m().ZetTekst(w.v.C("LblOppGraspr"), "30");
    Kies(w, "RbtMinerJa");
    EXPECT_TRUE(w.v.C("SpeMinerVeen").zichtbaar);
    EXPECT_FALSE(w.v.C("SpeMinerVeen").ingeschakeld);
    w.Typ("SpeBodemG1", "40");
    EXPECT_TRUE(w.v.C("SpeMinerVeen").ingeschakeld);
    w.Typ("SpeBodemG1", "0");
    EXPECT_FALSE(w.v.C("SpeMinerVeen").ingeschakeld);
}

}  // namespace
}  // namespace tolvane
