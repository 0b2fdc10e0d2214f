// The signal record and the evaluation frame: when a signal arises, its number, code,
// category, characteristic and advice, and what an evaluation empties and leaves alone.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "model/messages.h"
#include "model/process_state.h"
#include "results/signals.h"
#include "tests/results/dump_fixture.h"
#include "tests/shipped_norms.h"

namespace tolvane {
namespace {

// Runs one rule on a fresh list. If the value raises nothing, a default signal comes back, so a
// test that expects one fails on empty texts instead of reading an empty list.
TSignalering Een(char type, single w, single onder, single boven, int cat, int sub, int tien, int een,
                 std::string_view advies = "", TMeldingen* meldingen = nullptr) {
    TSignaleringen l;
    VoegSignaalToeRegel(l, type, w, onder, boven, cat, sub, tien, een, "CODE", "Ond", "Srt", "Kg", "0.0", advies,
                        meldingen);
    return l.empty() ? TSignalering{} : l.front();
}

TEST(SignaalToe, BoundsArePlausibleAndNaNIsNot) {
    TSignaleringen l;
    VoegSignaalToeRegel(l, 'I', 5, 5, 10, 1, 1, 1, 1, "X", "", "", "", "0", "");
    VoegSignaalToeRegel(l, 'I', 10, 5, 10, 1, 1, 1, 1, "X", "", "", "", "0", "");
    // Bounds of 0 and 0 are real bounds: the value 0 lies on both and passes.
    VoegSignaalToeRegel(l, 'I', 0, 0, 0, 1, 1, 1, 1, "X", "", "", "", "0", "");
    EXPECT_TRUE(l.empty());
    // NaN compares false with both bounds, so a check for "below or above" would let it through;
    // it has to count as outside.
    VoegSignaalToeRegel(l, 'I', std::numeric_limits<single>::quiet_NaN(), 0, 10, 1, 1, 1, 1, "X", "", "", "", "0", "");
    ASSERT_EQ(l.size(), 1U);
    EXPECT_FALSE(l[0].CheckOk);
}

TEST(SignaalToe, NumberCodeCategoryAndValue) {
    const TSignalering s = Een('I', 12.34F, 0, 10, 2, 2, 1, 3);
    // The number is a sum: 10000 for type I, then 2 x 1000 for the category, 2 x 100 for the sub,
    // 1 x 10 and 3 make 12213.
    EXPECT_EQ(s.Sign_num, "12213");
    EXPECT_EQ(s.Sign_cod, "I2_CODE");
    EXPECT_EQ(s.Categorie, "Voervoorraden");
    EXPECT_EQ(s.Onderwerp, "Ond");
    EXPECT_EQ(s.Soort, "Srt");
    EXPECT_EQ(s.Kengetal, "Kg");
    EXPECT_EQ(s.Waarde, "12.3");
    // 20000 for type R, 4000, 0, 10 and 13 make 24023: the units carry into the tens.
    EXPECT_EQ(Een('R', 1, 2, 3, 4, 0, 1, 13).Sign_num, "24023");  // units beyond 9 add as they are
    EXPECT_EQ(Een('R', 1, 2, 3, 4, 0, 1, 1).Categorie, "Rantsoenkenmerken");
    // Sub 5 of category 3 has a category name of its own.
    EXPECT_EQ(Een('I', 1, 2, 3, 3, 5, 0, 1).Categorie, "Strooiselpartijen");
    TSignaleringen l;
    // This variant takes the value's text from the caller; the number 0 serves only for the test
    // against the bounds.
    VoegSignaalToe(l, "-", 'I', 0, 1, 1, 2, 3, 1, 0, "EV", "", "", "", "0", "");
    EXPECT_EQ(l.at(0).Waarde, "-");
}

TEST(SignaalToe, ValueFollowsTheDecimalSeparator) {
    const char oud = Decimaalteken();
    ZetDecimaalteken(',');
    EXPECT_EQ(Een('I', 12.34F, 0, 10, 1, 1, 1, 1).Waarde, "12,3");
    ZetDecimaalteken(oud);
}

TEST(SignaalToe, CharacteristicTable) {
    struct Geval {
        char type;
        single w, onder, boven;
        int cat, sub, tien, een;
        const char* kenmerk;
    };
    // Bounds 0 and 0 with value 1 stand for a condition that holds, not a measured value. The word
    // depends on type, category, sub and tens, and sometimes on the bounds: I 3-1-1-9 gives
    // AANGEPAST with bounds 0 and 0 but HOOG with 0 and 10. For R 8-5 even a value above its bound
    // reads TEKORT. In the last row 5 exceeds the upper bound 4, so a signal arises, but without a
    // word.
    const Geval gevallen[] = {
        {'I', 1, 0, 0, 1, 3, 2, 1, "NORM"},     {'I', 1, 0, 0, 1, 3, 1, 1, "ONGELIJK"},
        {'I', 1, 0, 0, 2, 3, 1, 0, "NAW"},      {'I', 1, 0, 0, 2, 5, 0, 0, "AANWEZIG"},
        {'I', 1, 0, 0, 3, 1, 1, 9, "AANGEPAST"}, {'I', 20, 0, 10, 3, 1, 1, 9, "HOOG"},
        {'I', 20, 0, 10, 8, 1, 1, 1, "FORF"},   {'R', 1, 0, 0, 1, 1, 0, 0, "AANGEPAST"},
        {'R', 1, 2, 3, 1, 4, 0, 0, "TEKORT"},   {'R', 1, 2, 3, 1, 5, 0, 0, "LAAG"},
        {'R', 9, 2, 3, 8, 5, 0, 0, "TEKORT"},   {'R', 1, 2, 3, 9, 1, 0, 0, "ONGELIJK"},
        {'I', -1, 0, 10, 4, 1, 1, 1, "LAAG"},   {'I', 11, 0, 10, 4, 1, 1, 1, "HOOG"},
        {'I', 5, 5, 4, 4, 1, 1, 1, ""},  // on a lower bound above its upper bound
    };
    for (const Geval& g : gevallen) {
        TSignaleringen l;
        VoegSignaalToeRegel(l, g.type, g.w, g.onder, g.boven, g.cat, g.sub, g.tien, g.een, "X", "", "", "", "0", "");
        ASSERT_EQ(l.size(), 1U) << g.kenmerk;
        EXPECT_EQ(l[0].Kenmerk, g.kenmerk) << g.type << g.cat << g.sub << g.tien << g.een;
    }
}

TEST(SignaalToe, PlaceholdersFirstOccurrenceOnlyLongOneFirst) {
    EXPECT_EQ(Een('I', -1, 0, 1, 1, 1, 1, 1, "te XXXX").Actie, "te laag");
    EXPECT_EQ(Een('I', 2, 0, 1, 1, 1, 1, 1, "te XXXX").Actie, "te hoog");
    EXPECT_EQ(Een('I', -1, 0, 1, 1, 1, 1, 1, "XXXXX dan").Actie, "lager dan");
    // The five-letter mark is replaced first, by hoger, then the first four-letter run still left,
    // by hoog. The other way round, the short mark would eat four letters of the long one and
    // leave "hoogX".
    EXPECT_EQ(Een('I', 2, 0, 1, 1, 1, 1, 1, "XXXXX, XXXX, XXXXX, XXXX").Actie, "hoger, hoog, XXXXX, XXXX");
    // Lower case is no mark, and of six letters the sixth stays.
    EXPECT_EQ(Een('I', -1, 0, 1, 1, 1, 1, 1, "xxxx XXXXXX").Actie, "xxxx lagerX");
}

TEST(SignaalToe, UnknownCategoryOrTypeIsReportedAndStillMade) {
    test::NepVenster venster;
    ZetMeldingVenster(&venster);
    TMeldingen meldingen;
    // The sum is made even for category 12: 10000 + 12000 gives 22000, a number that reads like
    // type R.
    const TSignalering s = Een('I', 1, 0, 0, 12, 0, 0, 0, "", &meldingen);
    const TSignalering r = Een('R', 1, 0, 0, 0, 0, 0, 0, "", &meldingen);
    // The unknown type counts as 20000 in the number, the same as R.
    const TSignalering x = Een('Q', 1, 0, 0, 1, 0, 0, 0, "", &meldingen);
    // Detached before the checks because venster is a local; its texts stay readable.
    ZetMeldingVenster(nullptr);
    EXPECT_EQ(s.Sign_num, "22000");
    EXPECT_EQ(s.Categorie, "");
    EXPECT_EQ(r.Categorie, "");
    EXPECT_EQ(x.Sign_num, "21000");
    EXPECT_EQ(x.Categorie, "");
    EXPECT_EQ(venster.Teksten(),
              (std::vector<std::string>{"Error - onbekende categorie voor invoer-signaleringen: 12",
                                        "Error - onbekende categorie voor resultaat-signaleringen: 0",
                                        "Error - onbekende typenummer voor signaleringen: Q"}));
}

TEST(SignaalGrens, MilkPerCalfBounds) {
    struct Geval {
        single koe, kalf, mp, onder, boven;
    };
    // Fewer calves raise both bounds (50 to 20 lifts the lower one from 244.9 to 456.5), while a
    // third argument of 1000 lowers them. The figures are rounded to one decimal, hence the
    // tolerance of 0.1.
    const Geval gevallen[] = {{100, 50, 0, 244.9F, 437.8F}, {100, 20, 0, 456.5F, 820.4F}, {100, 50, 1000, 129.7F, 297.0F}};
    for (const Geval& g : gevallen) {
        EXPECT_NEAR(SignaalGrensOnder(g.koe, g.kalf, g.mp), g.onder, 0.1) << g.kalf << " " << g.mp;
        EXPECT_NEAR(SignaalGrensBoven(g.koe, g.kalf, g.mp), g.boven, 0.1) << g.kalf << " " << g.mp;
    }
    // Without cows or calves nothing is divided by zero.
    EXPECT_TRUE(std::isfinite(SignaalGrensOnder(0, 0, 0)));
    EXPECT_TRUE(std::isfinite(SignaalGrensBoven(100, 0, 10)));
}

TEST(SignaalTabellen, AdviceIdsResolveAndTablesHoldTheirLabels) {
    for (std::string_view id : SignaalAdviesIds()) EXPECT_FALSE(SignaalAdvies(id).empty()) << id;
    EXPECT_THROW(SignaalAdvies("Z9"), EFout);
    // The rules name their advice by a text id, which the compiler cannot check; an id that does
    // not exist raises EFout, as "Z9" does above.
    for (const TSignaalRegel& r : RegelsKengetallen()) EXPECT_NO_THROW(SignaalAdvies(r.Advies)) << r.Code;
    EXPECT_EQ(SignVoerGroepCode[0], "BH_");
    EXPECT_EQ(SignMestGrenzen[4].PBoven, 41.1F);
    EXPECT_EQ(SignAantalPartijen[2], 25);
}

// An evaluation empties and refills its own family's list only.
TEST(CheckSignaleringen, RefillsOnlyItsOwnList) {
    auto scherm = std::make_unique<TSchermInvoer>();
    auto invoer = std::make_unique<TRekenInvoer>();
    auto uitvoer = std::make_unique<TRekenUitvoer>();
    invoer->ObjNorm = &test::GeleverdeNormen();
    invoer->TypeZUZ = "MK";
    invoer->nKoe = 100;
    // The one made-up result signal is a marker: it must survive each evaluation of the input
    // family.
    TSignaleringen inv, res(1);
    res[0].Sign_num = "29999";
    CheckSignaleringen(sign_inv, inv, res, *scherm, *invoer, *uitvoer, test::GeleverdeNormen(), nullptr, nullptr);
    const TSignaleringen eerste = inv;
    ASSERT_FALSE(eerste.empty());
    EXPECT_EQ(res.size(), 1U);
    CheckSignaleringen(sign_inv, inv, res, *scherm, *invoer, *uitvoer, test::GeleverdeNormen(), nullptr, nullptr);
    // The second run equals the first, so the list is emptied before it is filled; appending would
    // have doubled it.
    EXPECT_EQ(inv, eerste);
    // A family number that is neither input nor result leaves both lists as they were.
    CheckSignaleringen(7, inv, res, *scherm, *invoer, *uitvoer, test::GeleverdeNormen(), nullptr, nullptr);
    EXPECT_EQ(inv, eerste);
    EXPECT_EQ(res.size(), 1U);
    CheckSignaleringen(sign_res, inv, res, *scherm, *invoer, *uitvoer, test::GeleverdeNormen(), nullptr, nullptr);
    EXPECT_EQ(inv, eerste);
}

}  // namespace
}  // namespace tolvane
