// The one table of the numbers of a plan: its rows read and set the field they name, its
// conditions hold when the plan says so, its messages give the window's words, the element, the
// value and the range, and the numbers every door takes to their bound are taken there.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "model/field_ranges.h"
#include "model/numbers.h"
#include "model/screen_input.h"

namespace tolvane {
namespace {

// Checks the rows of the plan's number table from several sides: writing and reading a field,
// telling whether a plan uses it, judging a value against its range and wording the message. The
// tests reach single rows through Rij, which throws std::runtime_error for an unknown name, so a
// misspelt field fails its test instead of dereferencing a null pointer. Row functions take the
// plan as an argument, so each test first puts the fields a row depends on into a plan and then
// asks. The last test bounds a whole plan, where conditions and ranges act together.
const TVeldBereik& Rij(std::string_view veld) {
    const TVeldBereik* r = BereikVanVeld(veld);
    if (!r) throw std::runtime_error("geen rij " + std::string(veld));
    return *r;
}

// Every row writes and reads the field it names, and no two rows share a place: a distinct value
// planted through each row comes back through it alone.
TEST(VeldBereiken, ElkeRijLeestZijnEigenVeld) {
    // Both loops below would pass on an empty table, so a floor on the number of rows comes first.
    ASSERT_GT(VeldBereiken().size(), 2000u);
    auto s = std::make_unique<TSchermInvoer>();
    std::set<std::size_t> plekken;
    int k = 0;
    for (const TVeldBereik& r : VeldBereiken()) {
        EXPECT_TRUE(plekken.insert(r.plek).second) << r.veld << " shares its place";
        r.Zet(*s, ++k);
    }
    // Reading starts only after every row has written. Had two rows shared a field, the later
    // number would have replaced the earlier one and the earlier row would fail here.
    k = 0;
    for (const TVeldBereik& r : VeldBereiken()) EXPECT_EQ(r.Waarde(*s), ++k) << r.veld;
    // The loops would also pass if two rows had exchanged their names, so a few rows are compared
    // with the struct member itself.
    EXPECT_EQ(s->Melk_LevFabriek.PcVet, Rij("Melk_LevFabriek.PcVet").Waarde(*s));
    // The fertiliser fields are texts; a planted whole number has to be stored as bare digits,
    // which is what to_string of the int gives.
    EXPECT_EQ(std::to_string(static_cast<int>(Rij("Kunstmesten[3].Namm").Waarde(*s))), s->Kunstmesten[3].Namm);
    EXPECT_EQ(s->KmToedAkker[10][3], Rij("KmToedAkker[10][3]").Waarde(*s));
    EXPECT_EQ(s->Melkstallen[2].EnergieBronNr, Rij("Melkstallen[2].EnergieBronNr").Waarde(*s));
    // Addresses are compared, not contents: the lookups by control and by element must lead to the
    // same row object as the lookup by field.
    EXPECT_EQ(BereikVanControl("SpeVet1"), &Rij("Melk_LevFabriek.PcVet"));
    EXPECT_EQ(BereikVanElement("EXTRA/PensfermSpec/pcverlaging"), &Rij("Param_Pens.Correctie"));
    EXPECT_EQ(BereikVanControl("GeenControl"), nullptr);
}

// Asks a row whether its number counts as read in a given plan. Neighbouring cases differ in one
// input where possible, so a failure points at the condition that decided.
TEST(VeldBereiken, VoorwaardenVolgenHetPlan) {
    auto s = std::make_unique<TSchermInvoer>();
    struct TGeval {
        const char* naam;
        const char* veld;
        // A plain function pointer is enough because the lambdas capture nothing; one that
        // captured would not convert.
        void (*zet)(TSchermInvoer&);
        bool kringloop, gelezen;
    };
    const TGeval gevallen[] = {
        {"vet zonder melk", "Melk_LevFabriek.PcVet", [](TSchermInvoer&) {}, false, false},
        {"vet met melk", "Melk_LevFabriek.PcVet", [](TSchermInvoer& i) { i.Melk_LevFabriek.KgMelk = 812000; }, false, true},
        {"leeftijd afvoer: alleen dode koeien", "LftKoeAfv", [](TSchermInvoer& i) { i.nKoeAfvDood = 3; }, false, true},
        {"leeftijd afvoer zonder afvoer", "LftKoeAfv", [](TSchermInvoer&) {}, false, false},
        {"jongvee op een melkveebedrijf", "LftJvAfv", [](TSchermInvoer& i) { i.TypeBedrijfNr = 1; }, false, false},
        {"jongvee op een opfokbedrijf", "LftJvAfv", [](TSchermInvoer& i) { i.TypeBedrijfNr = 2; }, false, true},
        {"scheiden volgens rendement", "ScheidenDmGraas.DikGh0",
         [](TSchermInvoer& i) { i.ScheidenDmGraas.jnScheiden = true; }, true, true},
        {"scheiden met dikke fractie", "ScheidenDmGraas.DikGh0",
         [](TSchermInvoer& i) { i.ScheidenDmGraas.jnScheiden = i.ScheidenDmGraas.MethodeDik = true; }, true, false},
        {"kringloopveld buiten de kringloop", "ScheidenDmGraas.DikGh0",
         [](TSchermInvoer& i) { i.ScheidenDmGraas.jnScheiden = true; }, false, false},
        {"robot: geen melkbeurten", "Melkstallen[1].nMelkmalenNr",
         [](TSchermInvoer& i) {
             // The stall is present with a share of 100, so only the system number decides: 3
             // leaves the milkings unread, 2 in the next case makes them read.
             i.Melkstallen[1] = RecMelkstal{.jnAanwezig = true, .PcAandeel = 100, .MelkSysteemNr = 3};
         },
         true, false},
        {"melkstal: melkbeurten", "Melkstallen[1].nMelkmalenNr",
         [](TSchermInvoer& i) {
             i.Melkstallen[1] = RecMelkstal{.jnAanwezig = true, .PcAandeel = 100, .MelkSysteemNr = 2};
         },
         true, true},
        {"melkstal niet in gebruik", "Melkstallen[1].EnergieBronNr",
         [](TSchermInvoer& i) { i.Melkstallen[1] = RecMelkstal{.jnAanwezig = true, .PcAandeel = 0}; }, true, false},
        {"kunstmest die niet beweegt", "Kunstmesten[4].Namm",
         [](TSchermInvoer& i) { i.Kunstmesten[4].Omschr = "KAS", i.Kunstmesten[4].Aanvoer = "0"; }, true, false},
        {"kunstmest met een eindvoorraad", "Kunstmesten[4].Namm",
         [](TSchermInvoer& i) { i.Kunstmesten[4].Omschr = "KAS", i.Kunstmesten[4].VrdEind = "1200"; }, true, true},
    };
    for (const TGeval& g : gevallen) {
        *s = TSchermInvoer{};
        // Runs on the fresh plan made just above; without that reset an earlier case's KgMelk or
        // jnScheiden would still switch fields on.
        g.zet(*s);
        EXPECT_EQ(Rij(g.veld).Gelezen(*s, g.kringloop), g.gelezen) << g.naam;
    }
}

TEST(VeldBereiken, MeldingenInDeWoordenVanHetVenster) {
    struct TGeval {
        const char* naam;
        const char* veld;
        double waarde;
        const char* melding;  // "" inside the range
    };
    // The verdict follows the value rounded as the message shows it: 8.004 becomes 8.00 and lies
    // inside 2.00 - 8.00, while 8.006 becomes 8.01 and lies outside.
    const TGeval gevallen[] = {
        {"vet te hoog", "Melk_LevFabriek.PcVet", 43.8,
         "Melkproductie / Vetgehalte (%) / Leverantie fabriek (BEDRIJF/Melk/LeveringFabr/pcvet): waarde 43.80 buiten "
         "2.00 - 8.00"},
        {"vet op de grens na afronden", "Melk_LevFabriek.PcVet", 8.004, ""},
        {"vet net buiten de grens", "Melk_LevFabriek.PcVet", 8.006,
         "Melkproductie / Vetgehalte (%) / Leverantie fabriek (BEDRIJF/Melk/LeveringFabr/pcvet): waarde 8.01 buiten "
         "2.00 - 8.00"},
        {"negatieve oppervlakte", "OppGrasprH", -46.5,
         "Oppervlakte per fosfaatklasse (ha) / Hoog / Grasland productie (BEDRIJF/Grond/opp_prgras/hoog): waarde "
         "-46.50 buiten 0.00 - 1000.00"},
        {"groot getal met exponent", "GebrRuimte_Tot1", 4.4e12,
         "Gebruiksnormen mest / Stikstof totaal (kg N) (BEDRIJF/Gebruiksruimte/stikstof_tot): waarde 4.4E+12 buiten "
         "0 - 1000000"},
        {"voorbij het bereik van een single", "GebrRuimte_Tot1", 1e300,
         "Gebruiksnormen mest / Stikstof totaal (kg N) (BEDRIJF/Gebruiksruimte/stikstof_tot): waarde 1.0E+300 buiten "
         "0 - 1000000"},
        {"code geen geheel getal", "Melkstallen[2].EnergieBronNr", 2.5,
         "Melkstallen / Energiebron verwarmen water / Melkstaltype 2 (HUISVESTING/Melkstallen[2]/energiebronnr): "
         "waarde 2.5 is geen geheel getal (1 - 4)"},
        {"historie 3", "HistorieNr", 3,
         "Historie: jaar van het plan (0 actueel, 1 of 2 jaar eerder) (ALGEMEEN/historie_nr): waarde 3 buiten 0 - 2"},
    };
    for (const TGeval& g : gevallen) {
        const TVeldBereik& r = Rij(g.veld);
        // An empty message stands for a value inside the range, so one column gives both the
        // expected verdict and the expected text.
        EXPECT_EQ(r.Binnen(g.waarde), !*g.melding) << g.naam;
        if (*g.melding) {
            EXPECT_EQ(BuitenBereikMelding(NaamVan(r), g.waarde), g.melding) << g.naam;
        }
    }
    // A text that is no number has no value to compare, so its message quotes the text and names
    // no range.
    EXPECT_EQ(GeenGetalMelding(NaamVan(Rij("Kunstmesten[1].Namm")), "abc"),
              "Kunstmest partij 1 / N-ammonium (%) (KUNSTMEST/Km[1]/Mineralen/pcnamm): \"abc\" is geen getal");
}

TEST(VeldBereiken, TekstenZijnGetallenOfGeenGetal) {
    auto s = std::make_unique<TSchermInvoer>();
    const TVeldBereik& r = Rij("Kunstmesten[2].Nnit");
    struct TGeval {
        const char* tekst;
        double getal;  // NaN: no number
        bool binnen;
    };
    // NaN marks the texts that are no number. It is unequal to itself, so those cases go through
    // isnan and not through EXPECT_EQ.
    const double geen = std::nan("");
    // Comma and point are both read as decimal separator and an empty text counts as 0. The text
    // 1e300 does parse and is refused by the range only, whereas the word NaN is refused as a
    // number.
    const TGeval gevallen[] = {{"13,5", 13.5, true}, {"13.5", 13.5, true}, {"", 0, true},       {"abc", geen, false},
                               {"NaN", geen, false}, {"1e300", 1e300, false}, {"-1", -1, false}, {"-0,4", -0.4, false}};
    for (const TGeval& g : gevallen) {
        s->Kunstmesten[2].Nnit = g.tekst;
        const double w = r.Waarde(*s);
        if (std::isnan(g.getal)) {
            EXPECT_TRUE(std::isnan(w)) << g.tekst;
        } else {
            EXPECT_EQ(w, g.getal) << g.tekst;
        }
        EXPECT_EQ(r.Binnen(w), g.binnen) << g.tekst;
    }
}

// The numbers the window takes to their bounds on load: every door takes them there, says so,
// and leaves the others, and those not read, as they are.
TEST(VeldBereiken, BegrenzenNaarDeGrensMetMelding) {
    auto s = std::make_unique<TSchermInvoer>();
    // The switch makes the factor count as read, so -4 is raised to the minimum of 0; the weight
    // factor below has its switch off and keeps its 7.
    s->Param_Pens.jnSelectie = true;
    s->Param_Pens.Correctie = -4;
    s->Param_Gewicht.jnOpg = false;
    s->Param_Gewicht.Factor = 7;  // not chosen: not read, left alone
    s->IsBestNavigator = true;
    s->Release = qf_navigator;
    // Of these eight targets only Ammoniak_Ha lies outside its range, 38 against a minimum of 40,
    // so the other seven must give no message.
    s->NavigatorDoel = RecNavigator_Hfd{.Mestafzet_Kg1 = 5000, .Mestafzet_Kg2 = 2100, .Ammoniak_Ha = 38, .Ammoniak_GVE = 25,
                                        .CO2_Bedr_Tot = 1500, .CO2_Bedr_CH4 = 900, .CO2_Melk_Tot = 1200, .CO2_Melk_CH4 = 720};
    s->Melk_LevFabriek = RecMelk{.KgMelk = 812000, .PcVet = 43.8f};  // refused, not changed
    const std::vector<std::string> m = BegrensVelden(*s);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], "Correctiefactor CH4-pens agv selectie (EXTRA/PensfermSpec/correctie): waarde -4.00 aangepast naar "
                    "minimum 0.00");
    EXPECT_EQ(m[1], "Streefwaarde ammoniak per ha (kg NH3) (NAVIGATOR/NavigatorDoel/ammoniak_ha): waarde 38.0 "
                    "aangepast naar "
                    "minimum 40.0");
    EXPECT_EQ(s->Param_Pens.Correctie, 0);
    EXPECT_EQ(s->NavigatorDoel.Ammoniak_Ha, 40);
    EXPECT_EQ(s->NavigatorDoel.CO2_Melk_Tot, 1200);
    EXPECT_EQ(s->Param_Gewicht.Factor, 7);
    // Bounding leaves the fat percentage alone and stays silent about it, although the row's own
    // range ends at 8.00.
    EXPECT_EQ(s->Melk_LevFabriek.PcVet, 43.8f);
    // A second pass finds the corrected values on their bounds and has nothing left to report.
    EXPECT_TRUE(BegrensVelden(*s).empty());
}

}  // namespace
}  // namespace tolvane
