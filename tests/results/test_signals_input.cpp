// Input rules of categories 1 and 2: the farm key figures and the feed stocks.

#include <gtest/gtest.h>

#include "calc/driver/history.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "results/signals.h"
#include "tests/norms/norms_fixture.h"
#include "tests/shipped_norms.h"

namespace tolvane {
namespace {

// Checks the input signals by changing a few figures of a nearly empty farm and looking for the
// signals that appear or stay away. Evalueer runs the whole input check, and Zoek and Nummers pick
// from its list. Some rules are called directly instead, through a TSignaalBron that refers to the
// farm data, the norms, the settings and the list to fill, so later changes to the farm are seen
// through the same object. Cases often come in pairs, one just inside a bound and one outside it.
RecVoorraadTotaal Totaal(float hoev, float vem, float re, float p) {
    RecVoorraadTotaal t;
    t.Hoev = hoev;
    t.VEM = vem;
    t.RE = re;
    t.P = p;
    return t;
}

// GoogleTest makes a new fixture object for each test, so changes to the farm or the settings do
// not reach the next one. The shipped norms are shared and therefore held as const.
class InvoerSignalen : public ::testing::Test {
protected:
    std::unique_ptr<TSchermInvoer> scherm = std::make_unique<TSchermInvoer>();
    std::unique_ptr<TRekenInvoer> invoer = std::make_unique<TRekenInvoer>();
    std::unique_ptr<TRekenUitvoer> uitvoer = std::make_unique<TRekenUitvoer>();
    // A pointer and not a reference, because OtherGrazerSupply switches to norms of its own.
    // Whatever it points to must be alive when Evalueer runs.
    const TNormen* normen = &test::GeleverdeNormen();
    TSignaalInstelling instelling;

    // Also called by hand in BeginStockDifferenceByValueAndSign after invoer is replaced, so it
    // must stay repeatable and set all that invoer needs for a check.
    void SetUp() override {
        invoer->ObjNorm = normen;
        invoer->TypeZUZ = "MK";
        invoer->jnRekenKringloop = true;
        invoer->Dagnummer = 365;
    }
    TSignaleringen Evalueer() {
        // Set again on each run, since a test may have changed normen after SetUp; the norms
        // inside the input and those passed to the check must be the same.
        invoer->ObjNorm = normen;
        TSignaleringen inv, res;
        CheckSignaleringen(sign_inv, inv, res, *scherm, *invoer, *uitvoer, *normen, nullptr, nullptr, instelling);
        return inv;
    }
    // Gives a copy of the first match, so the result stays valid when the list was a temporary, as
    // in Zoek(Evalueer(), ...). A second signal with the same code goes unnoticed.
    static std::optional<TSignalering> Zoek(const TSignaleringen& l, std::string_view code) {
        for (const auto& s : l)
            if (s.Sign_cod == code) return s;
        return std::nullopt;
    }
    static std::vector<std::string> Nummers(const TSignaleringen& l) {
        std::vector<std::string> n;
        for (const auto& s : l) n.push_back(s.Sign_num);
        return n;
    }
};

TEST_F(InvoerSignalen, YoungStockFarmGetsNoDairyRows) {
    invoer->nKoe = 100;
    invoer->nKalf = 50;
    const auto tel = [](const TSignaleringen& l) {
        return std::count_if(l.begin(), l.end(), [](const TSignalering& s) {
            // The numbers are compared as text, which follows their numeric order as long as they
            // all have five digits.
            return s.Sign_num >= "11111" && s.Sign_num <= "11223";
        });
    };
    // Without this first count the zero for the young stock farm would prove nothing, as the
    // figures might give no such rows for either kind.
    EXPECT_GT(tel(Evalueer()), 3);
    invoer->TypeZUZ = "JV";
    EXPECT_EQ(tel(Evalueer()), 0);
}

TEST_F(InvoerSignalen, StandardGrazingHoursAreMarked) {
    scherm->nKoe = invoer->nKoe = 100;
    invoer->WeidMk_B = {120, 6, 0};  // 720 hours
    const std::optional<TSignalering> s = Zoek(Evalueer(), "I1_BED_WEID_MK");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Sign_num, "11321");
    EXPECT_EQ(s->Waarde, "720");
    EXPECT_EQ(s->Kenmerk, "NORM");
    EXPECT_EQ(s->Actie, SignaalAdvies("A4"));
    // 100 days of 7.194 hours miss the standard 720 by 0.6 hours, and that is enough to lose the
    // mark.
    invoer->WeidMk_B = {100, 7.194F, 0};  // 719.4 hours
    EXPECT_FALSE(Zoek(Evalueer(), "I1_BED_WEID_MK"));
}

TEST_F(InvoerSignalen, CowShareLowerBoundRisesOnlyAboveTheRatio) {
    // Takes the row from the rule table and calls its lower bound directly, so the bound is tested
    // apart from the value it is compared with.
    const auto& regels = RegelsKengetallen();
    const auto rij = std::find_if(regels.begin(), regels.end(), [](const auto& r) { return r.Code == "BED_ZUZ_MK"; });
    ASSERT_NE(rij, regels.end());
    TSignaleringen lijst;
    TSignaalInstelling inst;
    const TSignaalBron bron{*scherm, *invoer, *uitvoer, *normen, nullptr, nullptr, inst, lijst, 1};
    // 1333 to 1000 is a ratio of 1.333 and keeps the bound at 50; one animal more gives 1.334 and
    // raises it to 70.
    invoer->nPink = 1333;
    invoer->nKalf = 1000;
    EXPECT_EQ(rij->Onder(bron), 50);
    invoer->nPink = 1334;
    EXPECT_EQ(rij->Onder(bron), 70);
}

TEST_F(InvoerSignalen, OtherMilkShareAndMeasuredMilkAdvice) {
    invoer->nKoe = 100;
    invoer->Melk_LevFabriek.KgMelk = 900000;
    const TSignaleringen l = Evalueer();
    const std::optional<TSignalering> ove = Zoek(l, "I1_BED_MELK_OVE");
    ASSERT_TRUE(ove);
    EXPECT_EQ(ove->Kenmerk, "LAAG");
    EXPECT_EQ(ove->Waarde, "0.0");
    const std::optional<TSignalering> mlk = Zoek(l, "I1_BED_ZUZ_MLK");
    ASSERT_TRUE(mlk);
    // The expected advice follows from the reported value: A7 below 10000 and A8 from there on.
    // The test thus ties the two together without fixing the value itself.
    EXPECT_EQ(mlk->Actie, SignaalAdvies(TekstNaarGetal(mlk->Waarde) < 10000 ? "A7" : "A8"));
}

TEST_F(InvoerSignalen, ConsumptionWithoutQuantityOrFeedValue) {
    // Quantity 0 with contents: rows 12212.. stay silent, 12216.. speak, VEM too.
    invoer->VoorraadBeginGk = Totaal(1000, 900, 150, 4);
    // Begin and end both hold 1000, so the difference lies in the contents alone: 900 against 800
    // VEM, 150 against 100 RE and 4 against 3 P.
    invoer->VoorraadEindGk = Totaal(1000, 800, 100, 3);
    std::vector<std::string> n = Nummers(Evalueer());
    for (const char* nr : {"12216", "12217", "12218"}) EXPECT_NE(std::find(n.begin(), n.end(), nr), n.end()) << nr;
    EXPECT_EQ(std::find(n.begin(), n.end(), "12219"), n.end());
    // Minerals without VEM: the VEM row 12216 is silent, RE and P speak as "ONGELIJK".
    invoer->VoorraadEindGk.VEM = 900;
    // Kept in a variable because re below is an iterator into this list; searching a temporary
    // would leave it dangling.
    const TSignaleringen l = Evalueer();
    n = Nummers(l);
    EXPECT_EQ(std::find(n.begin(), n.end(), "12216"), n.end());
    const auto re = std::find_if(l.begin(), l.end(), [](const auto& s) { return s.Sign_num == "12217"; });
    ASSERT_NE(re, l.end());
    EXPECT_EQ(re->Kenmerk, "ONGELIJK");
    EXPECT_EQ(re->Sign_cod, "I2_VERBR_GK_RE");
    // A negative consumption.
    invoer->VoorraadEindGk.Hoev = 1500;
    const std::optional<TSignalering> h = Zoek(Evalueer(), "I2_VERBR_GK_HOEV");
    ASSERT_TRUE(h);
    // Consumption is begin less end: 1000 - 1500 = -500.
    EXPECT_EQ(h->Waarde, "-500");
    EXPECT_EQ(h->Kenmerk, "LAAG");
    EXPECT_EQ(h->Soort, "Grasland producten - totaal");
}

TEST_F(InvoerSignalen, EndStockWithoutOriginAndTheLibraryVariant) {
    const auto partij = [](const char* omschr, int soort, const char* vem) {
        RecVoorraadPartij p;
        p.Omschr = omschr;
        p.SoortNr = soort;
        p.Hoev = "1000";
        p.VEM = vem;
        p.N = "25.004";
        return p;
    };
    // The lot stands in slot 3 at the beginning and in slot 1 at the end, so it is found by what
    // it is and not by its place. 900.4 and 899.6 both round to 900.
    scherm->VrdBeginGk[3] = partij("kuil 1", 1, "900.4");
    scherm->VrdEindGk[1] = partij("kuil 1", 1, "899.6");  // the same at whole VEM
    scherm->VrdEindGk[2] = partij("kuil 2", 1, "850");
    scherm->VrdEindGk[4] = partij("", 1, "900");
    scherm->VrdEindKv[1] = partij("brok", 1, "1000");  // concentrates are not looked for
    TSignaleringen l = Evalueer();
    std::vector<std::string> soorten;
    for (const auto& s : l)
        if (s.Sign_cod.starts_with("I2_EV_BVAV_")) {
            EXPECT_EQ(s.Sign_num, "12310");
            EXPECT_EQ(s.Waarde, "-");
            EXPECT_EQ(s.Kenmerk, "NAW");
            soorten.push_back(s.Soort);
        }
    // The signals follow the slots of the end stock, first slot 2 and then slot 4; the matched lot
    // in slot 1 and the concentrate lot are absent.
    EXPECT_EQ(soorten, (std::vector<std::string>{"Grasland producten - kuil 2", "Grasland producten - "}));
    instelling.Bibliotheek = true;
    l = Evalueer();
    EXPECT_FALSE(std::any_of(l.begin(), l.end(), [](const auto& s) {
        return s.Sign_cod.starts_with("I2_EV_BVAV_") || s.Sign_cod.starts_with("I2_BV_");
    }));
}

TEST_F(InvoerSignalen, BeginStockAgainstLastYear) {
    auto vorig = std::make_unique<TRekenInvoer>();
    // 5.004 against 5 differs by 0.004, which is 0.00 at two decimals and gives no signal. Against
    // 4.9 below the difference is 0.104 and is reported as 0.10.
    invoer->VoorraadBeginKv = Totaal(1000, 1000, 0, 5.004F);
    vorig->VoorraadEindKv = Totaal(1000, 1000, 0, 5);
    TSignaleringen lijst;
    const TSignaalBron bron{*scherm, *invoer, *uitvoer, *normen, nullptr, nullptr, instelling, lijst, 2};
    SignalenBeginVoorraad(bron, *vorig);
    // The same list is used for the next call, so it must be empty here for the later size of 1 to
    // count that call alone.
    EXPECT_TRUE(lijst.empty());
    vorig->VoorraadEindKv.P = 4.9F;
    SignalenBeginVoorraad(bron, *vorig);
    ASSERT_EQ(lijst.size(), 1U);
    EXPECT_EQ(lijst[0].Sign_num, "12144");
    EXPECT_EQ(lijst[0].Sign_cod, "I2_BV_KV_P");
    EXPECT_EQ(lijst[0].Waarde, "0.10");
    EXPECT_EQ(lijst[0].Kenmerk, "ONGELIJK");
    EXPECT_EQ(lijst[0].Soort, "Krachtvoeders - totaal");
}

// The begin-stock rules give this year's begin stock less last year's end stock, with its sign:
// one row 100 above last year and one 100 below, for a quantity and for a content, each the only
// signal of its case.
TEST_F(InvoerSignalen, BeginStockDifferenceByValueAndSign) {
    // The member pointers let one loop serve different stocks and figures: begin picks a total in
    // this year's input, eind its counterpart in last year's, and veld the figure within both that
    // gets nu and vorig.
    struct TGeval {
        const char* naam;
        RecVoorraadTotaal TRekenInvoer::*begin;
        RecVoorraadTotaal TRekenInvoer::*eind;
        float RecVoorraadTotaal::*veld;
        float nu, vorig;
        const char* code;
        const char* waarde;
    };
    const TGeval gevallen[] = {
        {"graskuil 100 kg ds meer", &TRekenInvoer::VoorraadBeginGk, &TRekenInvoer::VoorraadEindGk,
         &RecVoorraadTotaal::Hoev, 48350, 48250, "I2_BV_GK_HOEV", "100"},
        {"graskuil 100 kg ds minder", &TRekenInvoer::VoorraadBeginGk, &TRekenInvoer::VoorraadEindGk,
         &RecVoorraadTotaal::Hoev, 48150, 48250, "I2_BV_GK_HOEV", "-100"},
        {"krachtvoer 100 VEM hoger", &TRekenInvoer::VoorraadBeginKv, &TRekenInvoer::VoorraadEindKv,
         &RecVoorraadTotaal::VEM, 1040, 940, "I2_BV_KV_VEM", "100"},
        {"krachtvoer 100 VEM lager", &TRekenInvoer::VoorraadBeginKv, &TRekenInvoer::VoorraadEindKv,
         &RecVoorraadTotaal::VEM, 840, 940, "I2_BV_KV_VEM", "-100"},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto vorig = std::make_unique<TRekenInvoer>();
        *invoer = TRekenInvoer{};
        // Replacing invoer also wiped its norms pointer, farm type and run flag, so they are put
        // back before the rules run.
        SetUp();
        // Every other figure alike in both years.
        for (auto [b, e] : {std::pair{&TRekenInvoer::VoorraadBeginGk, &TRekenInvoer::VoorraadEindGk},
                            std::pair{&TRekenInvoer::VoorraadBeginKv, &TRekenInvoer::VoorraadEindKv}})
            (*invoer).*b = (*vorig).*e = Totaal(48250, 940, 165, 4.2F);
        (*invoer).*g.begin.*g.veld = g.nu;
        (*vorig).*g.eind.*g.veld = g.vorig;
        TSignaleringen lijst;
        const TSignaalBron bron{*scherm, *invoer, *uitvoer, *normen, nullptr, nullptr, instelling, lijst, 2};
        SignalenBeginVoorraad(bron, *vorig);
        ASSERT_EQ(lijst.size(), 1U);
        EXPECT_EQ(lijst[0].Sign_cod, g.code);
        EXPECT_EQ(lijst[0].Waarde, g.waarde);
        EXPECT_EQ(lijst[0].Kenmerk, "ONGELIJK");
    }
}

TEST_F(InvoerSignalen, BeginStockRulesNeedTheHistoryObjectAndItsFileName) {
    THistorie historie;
    // The begin stock is 100 above last year's end stock in all the calls below, so a missing
    // signal comes from the conditions and not from equal figures.
    invoer->VoorraadBeginKv = Totaal(1000, 1000, 0, 5);
    historie.FRekenInvoer1->VoorraadEindKv = Totaal(900, 1000, 0, 5);
    scherm->IsVersieKring = true;
    // Does what Evalueer does but takes the history as an argument, since Evalueer passes none.
    const auto heeft = [&](const THistorie* h) {
        invoer->ObjNorm = normen;
        TSignaleringen inv, res;
        CheckSignaleringen(sign_inv, inv, res, *scherm, *invoer, *uitvoer, *normen, h, nullptr, instelling);
        return Zoek(inv, "I2_BV_KV_HOEV").has_value();
    };
    // Last year named as a file but not calculated has no end stock to compare against.
    scherm->FileHistorie1 = "vorigjaar.tvn";
    EXPECT_FALSE(heeft(&historie));
    // Calculated, it is compared however it came: no file name is needed.
    historie.FRekenUitvoer1->UitvoerCompleet = true;
    scherm->FileHistorie1.clear();
    EXPECT_FALSE(heeft(nullptr));
    EXPECT_TRUE(heeft(&historie));
    instelling.Bibliotheek = true;
    EXPECT_FALSE(heeft(&historie));
}

TEST_F(InvoerSignalen, OtherGrazerSupply) {
    // Ten animals with a supply of 2 is too low, while a supply of 10 further down is enough.
    scherm->OvGraas[1].nDieren = 10;
    scherm->OvGraas[1].nAankoop = 2;
    const std::optional<TSignalering> s = Zoek(Evalueer(), "I1_BED_RUND104_AAN");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Sign_num, "11611");
    EXPECT_EQ(s->Soort, "Aanvoer dieren cat 104 (intern+extern)");
    EXPECT_EQ(s->Kenmerk, "LAAG");
    scherm->OvGraas[1].nAankoop = 10;
    EXPECT_FALSE(Zoek(Evalueer(), "I1_BED_RUND104_AAN"));

    // A category whose norm has no days present has no expected supply: no signal.
    std::string csv = test::DataCsv("OvGraas_Dier");
    // The + 1 steps over the line break in front of the row; without it the search would stop at
    // that break and not at the end of the row.
    const auto eind = csv.find_first_of("\r\n", csv.find("\nRUND104,") + 1);
    // Searching back from the line end finds the last comma, so the text after it is the last
    // column. For this row that is the number of days present, which the ASSERT below confirms.
    const auto komma = csv.rfind(',', eind);
    csv.replace(komma + 1, eind - komma - 1, "0");
    const test::FixtureDb db({{"OvGraas_Dier", csv}}, {test::DataMap});
    TNormen eigen(db.Pad());
    eigen.VulNormen();
    ASSERT_EQ(eigen.Normen_OvGraas()[1].Aanwezig_Dgn, 0);
    // Evalueer now uses these norms. The supply of 2 is the one that gave a signal above, so its
    // absence here is due to the zero days.
    normen = &eigen;
    scherm->OvGraas[1].nAankoop = 2;
    EXPECT_FALSE(Zoek(Evalueer(), "I1_BED_RUND104_AAN"));
    // eigen ends with this test body while the fixture object lives on a little longer, so the
    // member goes back to the shipped norms.
    normen = &test::GeleverdeNormen();
}

}  // namespace
}  // namespace tolvane
