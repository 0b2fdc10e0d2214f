// The ammonia, greenhouse-gas, balance, energy, ration, nutrition and herd pages drawn from
// hand-made plans: which rows a farm gets, where each figure stands and how it is formatted.

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

#include "calc/driver/history.h"
#include "norms/norm_store.h"
#include "norms_fixture.h"
#include "page_texts.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

using TTeksten = std::vector<TPaginaTekst>;
using TRij = std::vector<std::string>;

std::string Opname(TRapportPlan& p, int pagina, const THistorie* historie = nullptr, char scheiding = '.') {
    ZetDecimaalteken(scheiding);
    TRapportGegevens g = p.Gegevens();
    g.Historie = historie;
    TOpnameCanvas c;
    p.Rapport.PrintRapport(g, c, pagina);
    ZetDecimaalteken('.');
    return c.Opname();
}

TTeksten Teken(TRapportPlan& p, int pagina, const THistorie* historie = nullptr, char scheiding = '.') {
    return PaginaTeksten(Opname(p, pagina, historie, scheiding));
}

TRapportPlan Kring(std::string_view type, int sectie) {
    TRapportPlan p = TRapportPlan::Kring();
    p.Scherm->Jaartal = 2025;
    p.Invoer->TypeZUZ = std::string(type);
    p.KiesSecties({sectie});
    return p;
}

TRapportPlan Bea() {
    TRapportPlan p = TRapportPlan::Zuz();
    p.Invoer->Programma = prog_qf;
    p.Invoer->Release = qf_standaard;
    p.Scherm->Jaartal = 2025;
    return p;
}

// --- ammonia -------------------------------------------------------------------------------------

TEST(RapportAmmoniak, LossPerLandUseWeightedByAreaWithTheRunsSeparator) {
    TRapportPlan p = Bea();
    p.Invoer->OppGrasprH = 10;  // no nature grassland: productive grassland alone
    TRekenUitvoer& u = *p.Uitvoer;
    u.BemestingGraspr[1] = {"", "100", "40"};
    u.VerliesNH3Graspr[1] = "12";
    u.BemestingGraspr[2] = {"25", "60", "20"};
    u.VerliesNH3Graspr[2] = "9";
    u.Ammoniak_DmToed[1] = {"35 / 65 / 0 / 0", "50 / 50 / 0 / 0"};
    u.Ammoniak_DmToed[2] = {"100 / 0 / 0 / 0", ""};
    const TTeksten t = Teken(p, 3, nullptr, ',');
    EXPECT_NE(ZoekTekst(t, "Resultaten BEA"), nullptr);
    EXPECT_EQ(RijVan(t, "Grasland"), (TRij{"Grasland", "100", "12,0", "12,0"}));
    EXPECT_EQ(RijVan(t, "- organische mest"), (TRij{"- organische mest", "25", "60", "9,0", "15,0"}));
    // No maize: every figure 0, never a division by zero.
    EXPECT_EQ(RijVan(t, "Snijmais"), (TRij{"Snijmais", "0", "0,0", "0,0"}));
    EXPECT_EQ(RijVan(t, "- organische mest", 1), (TRij{"- organische mest", "0", "0", "0,0", "0,0"}));
    EXPECT_NE(ZoekTekst(t, "Toediening drijfmest via zodebemesten / sleepvoeten / sleufkouteren / bovengronds (%) : "
                           "35 / 65 / 0 / 0"),
              nullptr);
    EXPECT_NE(ZoekTekst(t, "Toediening drijfmest via onderwerken / sleepvoeten / injecteren / bovengronds (%) : "
                           "100 / 0 / 0 / 0"),
              nullptr);

    // Nature grassland counts with its own figures, over all grassland.
    p.Invoer->OppNatuurH = 10;
    u.BemestingNatuur[1] = {"", "50", ""};
    u.VerliesNH3Natuur[1] = "2";
    EXPECT_EQ(RijVan(Teken(p, 3), "Grasland"), (TRij{"Grasland", "75", "7.0", "9.3"}));
}

TEST(RapportAmmoniak, EmissionTableAndKeyFiguresPerFarmType) {
    TRapportPlan p = Kring("MK", 22);
    TRekenUitvoer& u = *p.Uitvoer;
    u.EmissieNH3_TotaalInc = {"2718", "43.1", "3.03", "22.5", "100"};
    u.EmissieNH3_Mest = {"1638", "26.0", "1.82", "13.6", "60.3"};
    for (int n = 1; n <= 10; ++n) u.Ammoniak_Bedrijf[n] = {IntNaarTekst(10 * n), IntNaarTekst(10 * n + 1)};
    u.Ammoniak_VoedStal[3] = {"10.2", "11.7"};
    THistorie h;
    h.FRekenUitvoer1->Ammoniak_Bedrijf[10][1] = "50";
    h.FRekenUitvoer2->Ammoniak_Bedrijf[4][1] = "46";
    TTeksten t = Teken(p, 3, &h);
    EXPECT_NE(ZoekTekst(t, "BEDRIJF - RESULTAAT Ammoniak"), nullptr);
    // The farm's total has no share; the other lines end in " %".
    EXPECT_EQ(RijVan(t, "Emissie totaal, bedrijf"), (TRij{"Emissie totaal, bedrijf", "2718", "43.1", "3.03", "22.5"}));
    EXPECT_EQ(RijVan(t, "Emissie bij bemesting"),
              (TRij{"Emissie bij bemesting", "1638", "26.0", "1.82", "13.6", "60.3 %"}));
    EXPECT_EQ(RijVan(t, "Bedrijf", 1), (TRij{"Bedrijf", "2025", "2024", "2023", "Gemiddeld", "Referentie"}));
    EXPECT_EQ(RijVan(t, "Oppervlakte bedrijf (ha)"), (TRij{"Oppervlakte bedrijf (ha)", "10", "10.00", "11"}));
    EXPECT_EQ(RijVan(t, "Aantal graasdieren op bedrijf (GVE)"),
              (TRij{"Aantal graasdieren op bedrijf (GVE)", "40", "46", "43", "41"}));
    // The label would run into "100%": it is shortened within its column and says so.
    const auto tan = std::find_if(t.begin(), t.end(), [](const TPaginaTekst& x) {
        return x.Tekst.starts_with("Aandeel TAN in netto stalmest");
    });
    ASSERT_NE(tan, t.end());
    EXPECT_TRUE(tan->Tekst.ends_with("..")) << tan->Tekst;
    EXPECT_EQ(RijVan(t, tan->Tekst), (TRij{tan->Tekst, "100%", "50%", "75%", "101%"}));
    EXPECT_EQ(RijVan(t, "Wettelijke NH3-emissie stal(len) koeien (kg/dpl)"),
              (TRij{"Wettelijke NH3-emissie stal(len) koeien (kg/dpl)", "10.2", "10.2", "11.7"}));

    // A young-stock farm: key figures 3 to 10 and feeding figures 1 and 2 only.
    p.Invoer->TypeZUZ = "JV";
    t = Teken(p, 3, &h);
    EXPECT_TRUE(RijVan(t, "Oppervlakte bedrijf (ha)").empty());
    EXPECT_TRUE(RijVan(t, "Melkproductie per koe (kg melk/koe)").empty());
    EXPECT_TRUE(RijVan(t, "Wettelijke NH3-emissie stal(len) koeien (kg/dpl)").empty());
    const TPaginaTekst* eerste = ZoekTekst(t, "Bedrijfsintensiteit bedrijf (ton melk/ha)");
    ASSERT_NE(eerste, nullptr);
    const TPaginaTekst* kop = nullptr;
    for (const TPaginaTekst& x : t)
        if (x.Tekst == "Bedrijf" && x.X == kPagLinks && x.Y < eerste->Y) kop = &x;
    ASSERT_NE(kop, nullptr);
    EXPECT_EQ(eerste->Y - kop->Y, 280);  // straight below the heading
    EXPECT_FALSE(RijVan(t, "RE / kVEM rantsoen van melkvee (g/kvem)").empty());

    // Outside the cycle calculation: only the farm's column and headings without years.
    TRapportPlan b = Bea();
    b.Uitvoer->Ammoniak_Bedrijf = u.Ammoniak_Bedrijf;
    t = Teken(b, 3, &h);
    EXPECT_EQ(RijVan(t, "Aantal graasdieren op bedrijf (GVE)"), (TRij{"Aantal graasdieren op bedrijf (GVE)", "40"}));
    EXPECT_EQ(RijVan(t, "Voeding en stal"), (TRij{"Voeding en stal"}));
}

// --- greenhouse gases ------------------------------------------------------------------------------

// A dairy farm of 1000 t FPCM, milk allocation 0.8: a branch total of 1 000 000 kg CO2-eq is
// 800 g per kg.
TRapportPlan Broeikas(std::string_view type) {
    TRapportPlan p = Kring(type, 23);
    RecBkg& b = p.Uitvoer->Broeikasgassen;
    b.ProdCMelk = 1000000;
    b.AllocCMelk = 0.8F;
    b.ProdVlees[0] = 50000;
    b.AllocVlees = 0.2F;
    b.Pens[1][1][0] = "60000";
    b.Pens[1][2][0] = "50000";
    b.Pens[1][2][1] = "50000";
    b.Totaal[6][1][0] = "1100000";
    b.Totaal[6][2][0] = "1000000";
    b.Totaal[6][2][1] = "600000";
    b.Totaal[6][2][2] = "350000";
    b.Totaal[6][2][3] = "-20000";
    b.Totaal[6][2][4] = "70000";
    b.Totaal[7][2][0] = "930000";
    return p;
}

TEST(RapportBroeikas, PageOnePerKgAndSharesByFarmType) {
    TRapportPlan p = Broeikas("MK");
    TTeksten t = Teken(p, 3);
    EXPECT_EQ(RijVan(t, "Productie bedrijf"), (TRij{"Productie bedrijf", "Melkvee", "Allocatie"}));
    EXPECT_EQ(RechtsOp(t, "Melk", 23), "1000000");
    EXPECT_EQ(RechtsOp(t, "Melk", 27), "0.80");
    EXPECT_EQ(RijVan(t, "Melkvee: vers gras"), (TRij{"Pensfermentatie", "Melkvee: vers gras", "60000", "50000", "40", "5 %"}));
    // An empty branch cell counts 0.
    EXPECT_EQ(RijVan(t, "Overige graasdieren"), (TRij{"Overige graasdieren", "0", "0 %"}));
    EXPECT_EQ(RijVan(t, "EMISSIE BEDRIJFSPECIFIEK TOTAAL, incl. veen"),
              (TRij{"EMISSIE BEDRIJFSPECIFIEK TOTAAL, incl. veen", "1100000", "1000000", "800", "100 %"}));
    EXPECT_EQ(RijVan(t, "- Landuse change (LUC)"), (TRij{"- Landuse change (LUC)", "-20000", "-16", "-2 %"}));
    // Row 11 always reads the whole.
    EXPECT_EQ(RijVan(t, "EMISSIE BEDRIJFSPECIFIEK TOTAAL, excl. veen"),
              (TRij{"EMISSIE BEDRIJFSPECIFIEK TOTAAL, excl. veen", "930000", "744", "100 %"}));
    const TPaginaTekst* perKg = ZoekTekst(t, "800");
    ASSERT_NE(perKg, nullptr);
    EXPECT_EQ(perKg->Stijl, "v");
    EXPECT_NE(Opname(p, 3).find("rechthoek " + std::to_string(PagKol(25))), std::string::npos);

    // A young-stock farm: per kg live weight with the meat allocation (0.2 / 50 t).
    p.Invoer->TypeZUZ = "JV";
    t = Teken(p, 3);
    EXPECT_EQ(RijVan(t, "Emissie broeikasgassen totaal"),
              (TRij{"Emissie broeikasgassen totaal", "Bedrijf", "Jongvee", "LW", "Aandeel"}));
    EXPECT_EQ(RechtsOp(t, "Melkvee: vers gras", 27), "200");

    // No production: per-kg cells 0, the shares still stand; no branch total: shares 0 %.
    p.Uitvoer->Broeikasgassen.ProdVlees[0] = 0;
    t = Teken(p, 3);
    EXPECT_EQ(RijVan(t, "Melkvee: vers gras"), (TRij{"Pensfermentatie", "Melkvee: vers gras", "60000", "50000", "0", "5 %"}));
    p.Uitvoer->Broeikasgassen.Totaal[6][2][0].clear();
    t = Teken(p, 3);
    EXPECT_EQ(RechtsOp(t, "Melkvee: vers gras", 31), "0 %");
    EXPECT_EQ(RechtsOp(t, "EMISSIE BEDRIJFSPECIFIEK TOTAAL, excl. veen", 31), "100 %");
}

TEST(RapportBroeikas, PageTwoPrintsOnlyPositiveParts) {
    TRapportPlan p = Broeikas("MK");
    const TTeksten t = Teken(p, 4);
    EXPECT_NE(ZoekTekst(t, "BEDRIJF - RESULTAAT Broeikasgassen LCA-rekenwijze (PEFCR) : CO2 per kg FPCM opgesplitst"),
              nullptr);
    EXPECT_EQ(RijVan(t, "Melkvee: vers gras"), (TRij{"Pensfermentatie", "Melkvee: vers gras", "40", "40"}));
    EXPECT_EQ(RechtsOp(t, "Melkvee: vers gras", 22), "40");
    EXPECT_TRUE(RijVan(t, "Overige graasdieren").size() == 1);
    // Total, biogenic, fossil, no negative land-use change, peat.
    EXPECT_EQ(RijVan(t, "EMISSIE BEDRIJFSPECIFIEK TOTAAL"), (TRij{"EMISSIE BEDRIJFSPECIFIEK TOTAAL", "800", "480", "280", "56"}));
    EXPECT_EQ(RechtsOp(t, "EMISSIE BEDRIJFSPECIFIEK TOTAAL", 28), "");
    EXPECT_EQ(RechtsOp(t, "EMISSIE BEDRIJFSPECIFIEK TOTAAL", 31), "56");
    // Without peat: the total less its peat part.
    EXPECT_EQ(RijVan(t, "EMISSIE BEDRIJFSPECIFIEK TOTAAL", 1),
              (TRij{"EMISSIE BEDRIJFSPECIFIEK TOTAAL", "744", "480", "280"}));
    EXPECT_NE(ZoekTekst(t, "* Fossiel is incl. N2O-emissies (muv N2O-veen)"), nullptr);
}

// --- nitrogen and phosphate balance --------------------------------------------------------------

TEST(RapportBalans, MeansOverTheHistoryAndNitrogenOnlyRows) {
    TRapportPlan p = Kring("MK", 24);
    TRekenUitvoer& u = *p.Uitvoer;
    u.KringBedrijfAan[0] = {"196", "39"};
    u.RefBedrijfAan[0] = {"404", ""};
    u.KringBedrijfAan[8] = {"12", "3"};
    u.RefBedrijfAan[8] = {"10", "2"};
    u.KringBedrijfVerl[1] = "35";
    u.RefBedrijfVerl[1] = "49";
    u.ScoreBenutN[1] = {"59", "32"};
    u.ScoreBenutP[1] = {"90", "87"};
    THistorie h;
    h.FRekenUitvoer1->KringBedrijfAan[0] = {"200", "41"};
    h.FRekenUitvoer1->ScoreBenutN[1][1] = "61";
    TTeksten t = Teken(p, 3, &h);
    // One history year: the mean of two; an empty reference leaves its cell blank.
    EXPECT_EQ(RijVan(t, "Aanvoer"), (TRij{"Aanvoer", "(kg/ha)", "196", "198", "404", "39", "40"}));
    EXPECT_EQ(RijVan(t, "- vlinderbloemigen"), (TRij{"- vlinderbloemigen", "(kg/ha)", "12", "12", "10"}));
    EXPECT_EQ(RijVan(t, "- emissie N-ammoniak"), (TRij{"- emissie N-ammoniak", "(kg/ha)", "35", "35", "49"}));
    EXPECT_EQ(RechtsOp(t, "Aanvoer", 17.5), "198");
    EXPECT_EQ(RechtsOp(t, "Aanvoer", 27.5), "40");
    EXPECT_EQ(RijVan(t, "Benutting bedrijf"), (TRij{"Benutting bedrijf", "(%)", "59", "60", "32", "90", "90", "87"}));
    EXPECT_EQ(ZoekTekst(t, "Aanvoer")->Y, PagRij(10));
    EXPECT_EQ(ZoekTekst(t, "Afvoer")->Y, PagRij(22));
    EXPECT_EQ(ZoekTekst(t, "Bedrijfsoverschot")->Y, PagRij(35));
    EXPECT_EQ(ZoekTekst(t, "- emissie N-ammoniak")->Stijl, "-");
    EXPECT_EQ(ZoekTekst(t, "Bedrijfsoverschot")->Stijl, "v");
}

// The figures are drawn at 11 twips a pixel from rows 9 and 30, centred on the printable width,
// with the values InitFiguren was handed last; before it the page has none.
TEST(RapportKringlopen, FiguresCentredOnThePrintableWidth) {
    TRapportPlan p = Kring("MK", 24);
    EXPECT_TRUE(Regels(Opname(p, 4), "rondrechthoek ").empty());
    p.Uitvoer->KringMinerAanVee = {"98", "36"};
    p.Uitvoer->KringMinerAfvNH3 = {"35", "-"};
    p.Rapport.InitFiguren(p.Keuze, *p.Uitvoer, nullptr);
    const std::string o = Opname(p, 4);
    // The frame runs from 774 to 11132: its middle is 5953; a figure is 9240 by 5170 twips.
    EXPECT_EQ(Regels(o, "rechthoek 1333 "),
              (std::vector<std::string>{"rechthoek 1333 3960 10573 9130 kwast F0F0F0 pen leeg",
                                        "rechthoek 1333 9840 10573 15010 kwast F0F0F0 pen leeg"}));
    const TTeksten t = PaginaTeksten(o);
    const struct {
        const char* tekst;
        int x, y;
    } waarden[] = {{"98", 1333 + 145 * 11, 3960 + 101 * 11},
                   {"35", 1333 + 678 * 11, 3960 + 407 * 11},
                   {"36", 1333 + 145 * 11, 9840 + 97 * 11}};
    for (const auto& w : waarden) {
        const TPaginaTekst* v = ZoekTekst(t, w.tekst);
        ASSERT_NE(v, nullptr) << w.tekst;
        EXPECT_EQ(v->X, w.x - static_cast<int>(Round(v->Breedte / 2.0))) << w.tekst;
        EXPECT_EQ(v->Y, w.y) << w.tekst;
        EXPECT_EQ(v->Grootte, 7) << w.tekst;
    }
    EXPECT_EQ(ZoekTekst(t, "-"), nullptr);  // phosphate has no gaseous losses
    EXPECT_NE(ZoekTekst(t, "Kringloop stikstof (kg N/ha)"), nullptr);
    EXPECT_NE(ZoekTekst(t, "Kringloop fosfaat (kg P2O5/ha)"), nullptr);
}

// --- energy --------------------------------------------------------------------------------------

TEST(RapportEnergie, ParloursCarriersAndEfficiency) {
    TRapportPlan p = Kring("MK", 25);
    TSchermInvoer& s = *p.Scherm;
    s.Melkstallen[1] = {.jnAanwezig = true, .PcAandeel = 60, .MelkSysteemNr = 3, .nAmsSystemen = 2,
                        .ReinSysteemNr = 2, .RuimeLeiding = true, .nMelkstellen = 12, .nMelkmalenNr = 1,
                        .ReinAfvoerNr = 7, .EnergieBronNr = 2, .WarmeTerug = true, .VoorKoeler = false};
    s.Melkstallen[2] = {.jnAanwezig = false, .PcAandeel = 40, .MelkSysteemNr = 1, .nMelkstellen = 8};
    s.jnEneAanw_Dies = true;
    s.jnEneRegis_Elek = true;
    s.EneVerbruikRegis.Elek = {71500, 4800, 90200};
    p.Uitvoer->EneVerbruikReken.Elek_kwh = 66000;
    TTeksten t = Teken(p, 3);
    // The absent parlour shows its share only; the automatic one no units, milkings or pipes.
    EXPECT_EQ(RijVan(t, "Aandeel gemolken in dit type melkstal"),
              (TRij{"Aandeel gemolken in dit type melkstal", "60%", "40%"}));
    EXPECT_EQ(RijVan(t, "Toegepast systeem voor het melken"), (TRij{"Toegepast systeem voor het melken", "AMS-eenbox"}));
    EXPECT_EQ(RijVan(t, "Aantal melkstellen totaal"), (TRij{"Aantal melkstellen totaal"}));
    EXPECT_EQ(RijVan(t, "Aantal AMS-systemen totaal"), (TRij{"Aantal AMS-systemen totaal", "2"}));
    EXPECT_EQ(RijVan(t, "Type reiniging in AMS"), (TRij{"Type reiniging in AMS", "Hitte"}));
    EXPECT_EQ(RijVan(t, "Melkleidingen ruim gedimensioneerd"), (TRij{"Melkleidingen ruim gedimensioneerd"}));
    // A discharge code outside its table prints nothing.
    EXPECT_EQ(RijVan(t, "Afvoer van reinigingswater melkstal"), (TRij{"Afvoer van reinigingswater melkstal"}));
    EXPECT_EQ(RijVan(t, "Energiebron voor verwarming water"),
              (TRij{"Energiebron voor verwarming water", "Aardgas/biogas"}));
    EXPECT_EQ(RijVan(t, "Koelen van melk met voorkoeler"), (TRij{"Koelen van melk met voorkoeler", "Nee"}));
    EXPECT_EQ(RijVan(t, "Elektriciteit (kWh)"), (TRij{"Elektriciteit (kWh)", "71500", "4800", "90200"}));
    EXPECT_EQ(RijVan(t, "Diesel loonwerk (ltr)"), (TRij{"Diesel loonwerk (ltr)", "norm", "norm", "norm"}));
    EXPECT_EQ(RijVan(t, "Propaangas (ltr)"), (TRij{"Propaangas (ltr)"}));
    EXPECT_EQ(RijVan(t, "Jaarproductie elektriciteit (kWh)"), (TRij{"Jaarproductie elektriciteit (kWh)"}));
    // No milk: the efficiencies are 0, never a division error.
    t = Teken(p, 3, nullptr, ',');
    EXPECT_EQ(RijVan(t, "Elektriciteit (kWh/1000 kg melk)"), (TRij{"Elektriciteit (kWh/1000 kg melk)", "0,00"}));
    EXPECT_EQ(RijVan(t, "Aardgas (m3/1000 kg melk)"), (TRij{"Aardgas (m3/1000 kg melk)", "0,00"}));
    p.Invoer->Melk_LevFabriek.KgMelk = 660000;
    t = Teken(p, 3, nullptr, ',');
    EXPECT_EQ(RijVan(t, "Elektriciteit (kWh/1000 kg melk)"), (TRij{"Elektriciteit (kWh/1000 kg melk)", "100,00"}));

    p.Invoer->TypeZUZ = "JV";
    t = Teken(p, 3);
    EXPECT_EQ(ZoekTekst(t, "Productie van energie")->Y, PagRij(9));
    EXPECT_EQ(ZoekTekst(t, "Energie melkstal en melkwinning"), nullptr);
    EXPECT_EQ(ZoekTekst(t, "Energieverbruik melkvee"), nullptr);
}

// --- nutrition -----------------------------------------------------------------------------------

TEST(RapportVoeding, GrazingRowsAndMeans) {
    TRapportPlan p = Kring("MK", 32);
    TRekenInvoer& in = *p.Invoer;
    in.Dagnummer = 365;
    in.WeidMk_B = {160, 8, 0};
    in.WeidMk_O = {0, 0, 0};  // 0 days: not drawn
    in.WeidPi_O = {170, 0, 5};
    in.WeidKa_B = {120, 10, 0};
    p.Uitvoer->VoerMelkEff[1] = {"1.08", "1.33"};
    p.Uitvoer->RantsoenSamenstDs[1] = {"18", "20"};
    THistorie h;
    h.FRekenUitvoer1->RantsoenSamenstDs[1][1] = "20";
    TTeksten t = Teken(p, 3, &h);
    EXPECT_EQ(RijVan(t, "- kg melk per kg ds voeropname vee"),
              (TRij{"- kg melk per kg ds voeropname vee", "1.08", "1.08", "1.33"}));
    EXPECT_EQ(RijVan(t, "- aandeel vers gras"), (TRij{"- aandeel vers gras", "18", "20", "19%", "20"}));
    // A composition mean without any value: "%" alone.
    EXPECT_EQ(RijVan(t, "- aandeel snijmais oogstproducten"), (TRij{"- aandeel snijmais oogstproducten", "%"}));
    EXPECT_NE(ZoekTekst(t, "Rantsoenkenmerken melkvee"), nullptr);
    EXPECT_EQ(RijVan(t, "- weiden beperkt"), (TRij{"- weiden beperkt", "160", "8.0", "1280", "0%"}));
    EXPECT_TRUE(RijVan(t, "- weiden onbeperkt").empty());
    EXPECT_EQ(RijVan(t, "- melkkoeien"), (TRij{"- melkkoeien", "160", "8.0", "1280"}));
    EXPECT_EQ(RijVan(t, "- pinken"), (TRij{"- pinken", "170", "24", "4080", "5%"}));
    EXPECT_EQ(RijVan(t, "- kalveren"), (TRij{"- kalveren", "120", "24", "2880", "0%"}));

    // A young-stock farm outside the young-stock edition: no efficiency, no systems, the overview.
    in.TypeZUZ = "JV";
    in.WeidMk_B = {};
    t = Teken(p, 3, &h);
    EXPECT_EQ(ZoekTekst(t, "Voerefficiëntie melkveestapel"), nullptr);
    EXPECT_EQ(ZoekTekst(t, "Rantsoenkenmerken jongvee")->Y, PagRij(9.5));
    EXPECT_TRUE(RijVan(t, "- weiden beperkt").empty());
    EXPECT_TRUE(RijVan(t, "- melkkoeien").empty());  // cows that do not graze
    EXPECT_NE(ZoekTekst(t, "Overzicht weidegang"), nullptr);

    // The young-stock edition: its systems, the calves' and heifers' headings always.
    p.Scherm->IsVersieZuzJv = true;
    t = Teken(p, 3, &h);
    EXPECT_EQ(RijVan(t, "Kalveren: weidesysteem"), (TRij{"Kalveren: weidesysteem", "120"}));
    EXPECT_EQ(RijVan(t, "- weiden beperkt"), (TRij{"- weiden beperkt", "120", "10.0", "1200", "0%"}));
    EXPECT_EQ(RijVan(t, "Pinken: weidesysteem"), (TRij{"Pinken: weidesysteem", "170"}));
    EXPECT_EQ(ZoekTekst(t, "Overzicht weidegang"), nullptr);
}

// --- ration --------------------------------------------------------------------------------------

TEST(RapportRantsoen, StocksAdditivesAndTheSetInUse) {
    TRapportPlan p = Kring("MK", 31);
    TRekenInvoer& in = *p.Invoer;
    auto voorraad = [](RecVoorraadTotaal& v, float hoev, float vem, float re, float fosfor) {
        v.Hoev = hoev;
        v.VEM = vem;
        v.RE = re;
        v.P = fosfor;
    };
    voorraad(in.VoorraadEindSm, 86000, 967, 70, 2);
    voorraad(in.VoorraadBeginKv, 9500, 1000, 172, 4.5F);
    in.VerbruikBov3NOP_Kg = 120;
    p.Uitvoer->Voeding_Bov = {"120", "60", "25", "85"};
    p.Uitvoer->VoordeelSpec = {"-2.4", "1.6"};
    TTeksten t = Teken(p, 3);
    // Begin 0: "0", no contents, the mutation is the end amount with a plus.
    EXPECT_EQ(RijVan(t, "Snijmais oogstproducten (ds)"),
              (TRij{"Snijmais oogstproducten (ds)", "0", "86000", "72", "2.1", "+86000"}));
    EXPECT_EQ(RijVan(t, "Krachtvoeders, mineralen"),
              (TRij{"Krachtvoeders, mineralen", "9500", "172", "4.5", "0", "-9500"}));
    EXPECT_EQ(RijVan(t, "Voordeel bedrijfsspecifiek: stikstof (%)"),
              (TRij{"Voordeel bedrijfsspecifiek: stikstof (%)", "-2%", "-2%"}));
    EXPECT_EQ(ZoekTekst(t, "+2%")->Kleur, "008000");
    // One additive in use: its line, no total.
    EXPECT_EQ(RijVan(t, "Bovaer - 3NOP"),
              (TRij{"Bovaer - 3NOP", "120 kg", "60 mg/kg ds", "25 %", "85 g/kg FPCM"}));
    EXPECT_EQ(RijVan(t, "Silvair - NO3"), (TRij{"Silvair - NO3"}));
    EXPECT_EQ(ZoekTekst(t, "Additieven totaal"), nullptr);

    // The navigator report: page 12 the actual set, page 13 the prognosis; the years stay.
    TRapportPlan n = TRapportPlan::Zuz();
    n.Invoer->Programma = prog_qf;
    n.Invoer->Release = qf_navigator;
    n.Scherm->Jaartal = 2025;
    n.Uitvoer->MelkPerHa = "14000";
    TRekenInvoer act = *n.Invoer;
    TRekenUitvoer actUit;
    actUit.MelkPerHa = "12000";
    TRapportGegevens g = n.Gegevens();
    g.RekenInvoerAct = &act;
    g.RekenUitvoerAct = &actUit;
    for (const auto& [pagina, titel, melk] : {std::tuple{12, "Rantsoen: gerealiseerd", "12000"},
                                               std::tuple{13, "Rantsoen: prognose", "14000"}}) {
        TOpnameCanvas c;
        n.Rapport.PrintRapport(g, c, pagina);
        const TTeksten nt = PaginaTeksten(c.Opname());
        EXPECT_NE(ZoekTekst(nt, titel), nullptr);
        EXPECT_EQ(RijVan(nt, "Melkproductie per ha (kg/ha)"), (TRij{"Melkproductie per ha (kg/ha)", melk}));
        EXPECT_NE(ZoekTekst(nt, "Voeradditieven"), nullptr);
        EXPECT_EQ(ZoekTekst(nt, "CH4-reductie"), nullptr);  // neither set is a prognosis year
    }
}

// A key figure's label ends before the widest value on its row and the rows next to it: the long
// intake label of a ZUZ report, shortened against its own "25" alone, would run into the column
// of a wide figure on the row above.
TEST(RapportRantsoen, ALabelEndsBeforeTheWiderValueBesideIt) {
    TRapportPlan p = TRapportPlan::Zuz();
    p.Uitvoer->KvPer100MelkE = "123456";
    p.Uitvoer->KvPer100MelkI = "25";
    const TTeksten t = Teken(p, 3);
    const TPaginaTekst* boven = ZoekTekst(t, "123456");
    const TPaginaTekst* label = nullptr;
    for (const TPaginaTekst& x : t)
        if (x.Tekst.starts_with("Opname krachtvoer+vochtrijke bijprod per 100 kg melk")) label = &x;
    ASSERT_TRUE(boven && label);
    EXPECT_EQ(label->Y - boven->Y, 280);
    EXPECT_TRUE(label->Tekst.ends_with("..")) << label->Tekst;
    EXPECT_LT(label->X + label->Breedte, boven->X);

    // The stocks' labels end before the widest begin amount, measured as its digits would need
    // at most: "111800", the first of the longest, is narrower than "250500" (its "11"s kerned).
    p.Invoer->VoorraadBeginGk.Hoev = 111800;
    p.Invoer->VoorraadBeginSm.Hoev = 250500;
    const TTeksten v = Teken(p, 3);
    const TPaginaTekst* mais = ZoekTekst(v, "250500");
    ASSERT_NE(mais, nullptr);
    const TPaginaTekst* gras = nullptr;
    for (const TPaginaTekst& x : v)
        if (x.Tekst.starts_with("Grasland oogstproducten") && x.Y == mais->Y - 280) gras = &x;
    ASSERT_NE(gras, nullptr);
    EXPECT_LE(gras->X + gras->Breedte + 40, mais->X) << gras->Tekst;
}

// --- herd ----------------------------------------------------------------------------------------

// The norms file's store, filled once: the herd page reads housing, categories and flat rates.
const TNormen& Normen() {
    static const std::unique_ptr<TNormen> normen = [] {
        auto n = std::make_unique<TNormen>();
        n->VulNormen();
        return n;
    }();
    return *normen;
}

TEST(RapportVeestapel, HousingMilkAndBreedPerFarmType) {
    TRapportPlan p = Kring("MK", 33);
    TRekenInvoer& in = *p.Invoer;
    in.ObjNorm = &Normen();
    in.Jaartal = 2025;
    p.Scherm->VeerasNr = 2;
    in.nKoe = 95;
    in.nNukaAan = 46;
    in.nNukaAfvLev = 4;
    in.Stallen[1] = {.StalCod = "HA1_36", .StalNaam = "HA1.36", .nKoe = 95, .PrimApart = true};
    in.Stallen[2] = {.StalCod = "HA1_100", .StalNaam = "HA1.100", .nPink = 30, .nKalf = 32};
    in.Stallen[3] = {.StalCod = "HA1_100", .StalNaam = "leeg"};
    p.Scherm->Melk_LevFabriek = {.KgMelk = 862500, .PcVet = 4.4F};
    in.Melk_LevFabriek = p.Scherm->Melk_LevFabriek;
    p.Scherm->OvGraas[2] = {.nDieren = 12.5F, .nAankoop = 3, .PcDrijf = 40};
    p.Scherm->OvGraas[3].PcDrijf = 100;  // a slurry share alone is no animal
    p.Scherm->Intensief.Categorie[1] = {.nDieren = 80, .PcDrijf = 100, .StalCod = "HD1_2_1"};
    p.Scherm->Intensief.Categorie[2] = {.nDieren = 40, .PcDrijf = 100, .StalCod = ""};  // no housing: not listed
    TRapportGegevens g = p.Gegevens();
    g.Normen = &Normen();
    auto teken = [&] {
        TOpnameCanvas c;
        p.Rapport.PrintRapport(g, c, 3);
        return PaginaTeksten(c.Opname());
    };
    ZetDecimaalteken('.');
    TTeksten t = teken();
    EXPECT_EQ(RijVan(t, "Ras melkvee"), (TRij{"Ras melkvee", "Kruisling jersey"}));
    EXPECT_EQ(RijVan(t, "Nuchtere kalveren, 0-35 dgn"), (TRij{"Nuchtere kalveren, 0-35 dgn", "46", "4 + 0"}));
    // Primary separation: the manure text ends under its heading at 31, clear of the calves at 23.
    EXPECT_EQ(RijVan(t, "Stalsysteem 1: HA1.36 (# dieren)"),
              (TRij{"Stalsysteem 1: HA1.36 (# dieren)", "95.0", "0.0", "0.0", "dunne fractie apart"}));
    EXPECT_EQ(RechtsOp(t, "Stalsysteem 1: HA1.36 (# dieren)", 31), "dunne fractie apart");
    EXPECT_EQ(RechtsOp(t, "Mest", 31), "Primair scheiden");
    EXPECT_EQ(RijVan(t, "Stalsysteem 2: HA1.100 (# dieren)"),
              (TRij{"Stalsysteem 2: HA1.100 (# dieren)", "0.0", "30.0", "32.0"}));
    EXPECT_TRUE(RijVan(t, "Stalsysteem 3: leeg (# dieren)").empty());
    // No milk fed, processed or otherwise used: those columns stay blank, never a 0.
    EXPECT_EQ(RijVan(t, "Geproduceerde melk (kg)"), (TRij{"Geproduceerde melk (kg)", "862500", "9079"}));
    EXPECT_EQ(RijVan(t, "Vetgehalte melk (%)"), (TRij{"Vetgehalte melk (%)", "4.40", "4.40", "4.40"}));
    EXPECT_EQ(RechtsOp(t, "Vetgehalte melk (%)", 23), "");
    EXPECT_EQ(RijVan(t, "Weide- en zoogkoeien "), (TRij{"Weide- en zoogkoeien ", "12.5", "0", "3", "0", "40%"}));
    EXPECT_EQ(ZoekTekst(t, "Startkalveren voor rosevlees of roodvlees "), nullptr);
    EXPECT_EQ(RijVan(t, "Kraamzeugen (big tot spenen)"), (TRij{"Kraamzeugen (big tot spenen)", "80", "100%", "HD1.2.1"}));
    EXPECT_EQ(ZoekTekst(t, "Guste en dragende zeugen"), nullptr);

    // A young-stock farm: no milk block, housing system 1 only; a breed outside the table no name.
    in.TypeZUZ = "JV";
    in.Stallen[1].nPink = 20;
    p.Scherm->VeerasNr = 9;
    t = teken();
    EXPECT_EQ(RijVan(t, "Ras jongvee"), (TRij{"Ras jongvee"}));
    EXPECT_EQ(ZoekTekst(t, "Geproduceerde melk (kg)"), nullptr);
    EXPECT_EQ(RijVan(t, "Stalsysteem 1: HA1.36 (# dieren)"), (TRij{"Stalsysteem 1: HA1.36 (# dieren)", "20.0", "0.0"}));
    EXPECT_TRUE(RijVan(t, "Stalsysteem 2: HA1.100 (# dieren)").empty());
    EXPECT_EQ(RijVan(t, "Mest"), (TRij{"Mest", "Pinken", "Kalveren"}));
}

// A norms file whose category has no standard housing: an unknown housing code is told and the
// row drawn without a housing code, never an index error.
TEST(RapportVeestapel, IntensiveHousingWithoutStandardHousing) {
    std::string stallen = DataCsv("IntensiefStal");
    const std::string standaard = "HD1_2_100,HD1.2.100";
    const auto pos = stallen.find(standaard);
    ASSERT_NE(pos, std::string::npos);
    stallen.replace(pos, standaard.size(), "HD1_2_9,HD1.2.9");
    const FixtureDb db({{"IntensiefStal", stallen}}, {DataMap}, false);
    TNormen normen(db.Pad());
    normen.VulNormen();
    ASSERT_EQ(normen.Normen_Intensief()[1].Stal_Stand, 0);
    TRapportPlan p = Kring("JV", 33);
    p.Invoer->ObjNorm = &normen;
    p.Scherm->Intensief.Categorie[1] = {.nDieren = 80, .PcDrijf = 100, .StalCod = "HD7_7"};
    TRapportGegevens g = p.Gegevens();
    g.Normen = &normen;
    TOpnameCanvas c;
    p.Rapport.PrintRapport(g, c, 3);
    EXPECT_EQ(RijVan(PaginaTeksten(c.Opname()), "Kraamzeugen (big tot spenen)"),
              (TRij{"Kraamzeugen (big tot spenen)", "80", "100%"}));
}

}  // namespace
