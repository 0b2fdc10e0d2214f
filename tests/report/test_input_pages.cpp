// The input pages of the ZUZ and BEA reports: the herd, milk, housing, land and grazing summary,
// and the BEA report's manure, fertiliser and measures pages.

#include <gtest/gtest.h>

#include "page_texts.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

TRapportPlan Bea() {
    TRapportPlan p = TRapportPlan::Zuz();
    p.Invoer->Release = qf_standaard;
    p.Invoer->jnRekenMarvic = true;  // as the conversion sets it for this release
    return p;
}

// The row of a text that starts with `begin`; -1 when none.
double RijVanBegin(const std::vector<TPaginaTekst>& t, std::string_view begin) {
    for (const TPaginaTekst& x : t)
        if (x.Tekst.starts_with(begin)) return (x.Y - 1440) / 280.0;
    return -1;
}

TEST(RapportInvoerZuz, DairyHerdMilkAndHousing) {
    TRapportPlan p = TRapportPlan::Zuz();
    p.Scherm->nKoe = 100;
    p.Scherm->VeerasNr = 3;
    p.Scherm->Melk_LevFabriek = {850000, 4.4F, 3.5F, 100, 20};
    p.Invoer->Stallen[1] = {"1", "Ligboxenstal", 100, 0, 0, false};
    p.Invoer->Stallen[3] = {"3", "Potstal", 0, 25, 10, false};
    p.Invoer->PcDrijfMk = 80;
    const auto t = PaginaTeksten(TekenPagina(p, 4));
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(TekstenOpRij(t, 8), (std::vector<std::string>{"Aantal stuks melk- en kalfkoeien (cat. 100)", "100.0"}));
    const double ras = RijVanBegin(t, "Ras melkvee");
    EXPECT_EQ(TekstenOpRij(t, ras), (std::vector<std::string>{"Ras melkvee", "Jersey"}));
    // Without home-processed or fed milk those columns stay empty: the factory's kilograms at
    // 17, nothing at 20 and 23.
    const double melk = RijVanBegin(t, "Geproduceerde melk (kg)");
    for (const TPaginaTekst& x : t) {
        if (x.Y == GridRij(melk)) {
            EXPECT_TRUE(x.X != GridKol(20) && x.X != GridKol(23)) << x.Tekst;
        }
    }
    const TPaginaTekst* fabriek = ZoekTekst(t, "850000");
    ASSERT_NE(fabriek, nullptr);
    EXPECT_EQ(fabriek->X, GridKol(17));
    // Systems without animals are left out; the listed ones keep their own numbers.
    const double stal1 = RijVanBegin(t, "Stalsysteem 1: Ligboxenstal");
    EXPECT_EQ(RijVanBegin(t, "Stalsysteem 3: Potstal (# dieren)"), stal1 + 1);
    EXPECT_EQ(RijVanBegin(t, "Stalsysteem 2"), -1);
    EXPECT_EQ(TekstenOpRij(t, stal1 + 2), (std::vector<std::string>{"Aandeel dieren met drijfmest (%)", "80", "0", "0"}));
    EXPECT_EQ(TekstenOpRij(t, stal1 + 3), (std::vector<std::string>{"Aandeel dieren met vaste mest (%)", "20", "100", "100"}));
    // Milking cows always show their grazing line; systems without days none.
    EXPECT_GT(RijVanBegin(t, "Weidegang: melkkoeien"), 0);
    EXPECT_EQ(RijVanBegin(t, "- weiden beperkt"), -1);
    EXPECT_NE(ZoekTekst(t, "Beweiding en zomerstalvoeren"), nullptr);
}

TEST(RapportInvoerZuz, YoungStockAlwaysListsItsHousingAndOtherTypesNoHerd) {
    TRapportPlan jv = TRapportPlan::Zuz();
    jv.Invoer->TypeZUZ = "JV";
    jv.Invoer->Stallen[1].StalNaam = "Grupstal";
    const auto t = PaginaTeksten(TekenPagina(jv, 4));
    EXPECT_EQ(TekstenOpRij(t, RijVanBegin(t, "Stalsysteem 1: Grupstal (# dieren)")),
              (std::vector<std::string>{"Stalsysteem 1: Grupstal (# dieren)", "0.0", "0.0"}));
    EXPECT_NE(ZoekTekst(t, "Beweiding"), nullptr);
    EXPECT_GT(RijVanBegin(t, "Kalveren: weidegang"), 0);

    TRapportPlan ander = TRapportPlan::Zuz();
    ander.Invoer->TypeZUZ = "";
    const auto a = PaginaTeksten(TekenPagina(ander, 4));
    // "Grond" follows the title directly.
    EXPECT_EQ(RijVanBegin(a, "Grond"), 6);
    EXPECT_EQ(RijVanBegin(a, "Melkvee"), -1);
    EXPECT_EQ(RijVanBegin(a, "Jongvee"), -1);
}

TEST(RapportInvoerBea, MeasuresWithTheirMonths) {
    TRapportPlan p = Bea();
    p.Scherm->MaatregelStal[3] = true;
    p.Scherm->Stal_MndSpoel = 6;
    p.Scherm->Stal_MndVerdun = 4;
    const auto t = PaginaTeksten(TekenPagina(p, 7));
    const double spoelen = RijVanBegin(t, "Spoelen met 10 liter water");
    EXPECT_EQ(TekstenOpRij(t, spoelen),
              (std::vector<std::string>{"Spoelen met 10 liter water per m2 roosteroppervlakte", "Ja", "(6 mnd per jaar)"}));
    EXPECT_EQ(TekstenOpRij(t, spoelen + 1),
              (std::vector<std::string>{"Verdunnen mest in de kelder en mixen", "Nee", "(4 mnd per jaar)"}));
    EXPECT_EQ(ZoekTekst(t, "Ja")->X, GridKol(21.5));
    // Without urea no urea block: the measures band two rows below the last application line.
    EXPECT_EQ(RijVanBegin(t, "Toedieningsmethode ureum"), -1);
    EXPECT_EQ(RijVanBegin(t, "Maatregelen Marvic BEA"), RijVanBegin(t, "Toediening: productiegrasland (kg/ha)") + 3);
    // No area: every rate 0.
    EXPECT_EQ(TekstenOpRij(t, RijVanBegin(t, "Toediening: snijmaisland (kg/ha)")),
              (std::vector<std::string>{"Toediening: snijmaisland (kg/ha)", "0", "0", "0", "0"}));
}

TEST(RapportInvoerBea, ManureKindsAndMethods) {
    TRapportPlan p = Bea();
    p.Scherm->DmGraasVrd_Begin = {120, 4.25F, 1.5F};
    p.Scherm->OverigAan = {30, 150, 60};
    p.Scherm->PcMethodeDmGras = {10, 20, 30, 5, 15, 20};
    const auto t = PaginaTeksten(TekenPagina(p, 6));
    const double begin = RijVanBegin(t, "Beginvoorraad: hoeveelheid (ton)");
    const TPaginaTekst* ton = ZoekTekst(t, "120");
    ASSERT_NE(ton, nullptr);
    EXPECT_EQ(ton->Y, GridRij(begin));
    EXPECT_EQ(ton->X + ton->Breedte, GridKol(13.5));
    EXPECT_EQ(TekstenOpRij(t, begin + 1)[1], "4.25");
    // The fifth other kind's supply at 27.5.
    const TPaginaTekst* overig = ZoekTekst(t, "150");
    ASSERT_NE(overig, nullptr);
    EXPECT_EQ(overig->X + overig->Breedte, GridKol(27.5));
    // Shares 2 and 5, 3 and 6 taken together.
    EXPECT_NE(ZoekTekst(t, "10 / 35 / 50 / 5"), nullptr);
}

}  // namespace
