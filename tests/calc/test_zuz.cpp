// The excretion module's frame: the input edits by farm type, the feed-use type and the
// results it writes.

#include <gtest/gtest.h>

#include "calc/zuz.h"
#include "calc_fixture.h"
#include "test_support.h"

using namespace tolvane;

namespace {

using Excretie = test::RekenTest;

TEST_F(Excretie, InvoerNaarBedrijfstype) {
    in->nKoe = 80;
    in->Melk_LevFabriek.KgMelk = 700000;
    in->Melk_Voeren.KgMelk = 20000;
    in->LftJvAan = 3;
    in->LftJvAfv = 22;
    in->TypeZUZ = "JV";
    Bereken();
    EXPECT_EQ(in->nKoe, 0);
    EXPECT_EQ(in->Melk_LevFabriek, RecMelk{});
    EXPECT_EQ(in->Melk_Voeren, RecMelk{});
    EXPECT_EQ(in->LftJvAan, 3);  // a young-stock farm keeps its ages

    in->TypeZUZ = "MK";
    in->nKoe = 80;
    Voer();
    Bereken();
    EXPECT_EQ(in->nKoe, 80);
    EXPECT_EQ(in->LftJvAan, 0);
    EXPECT_EQ(in->LftJvAfv, 25);
}

TEST_F(Excretie, TypeVoerverbruikAlleenZoAlsGeschreven) {
    Bereken();
    EXPECT_EQ(test::Fout([&] { reken.ZUZ().SetTypeVoerverbruik("meting"); }),
              "Reken_ZUZ - Onbkende type TypeVoerverbruik: meting");
    EXPECT_NO_THROW(reken.ZUZ().SetTypeVoerverbruik("METING"));
    EXPECT_EQ(reken.ZUZ().TypeVoerverbruik(), "METING");
    // The next run starts on the main basis again.
    Bereken();
    EXPECT_EQ(reken.ZUZ().TypeVoerverbruik(), "ZUZ");
}

TEST_F(Excretie, JongveeEnMeetmelkPerKoe) {
    in->nKoe = 100;
    in->nPink = 35;
    in->nKalf = 30;
    Voer();
    std::vector<TGepubliceerd> getallen;
    reken.ZetGepubliceerd(&getallen);
    Bereken();
    EXPECT_EQ(uit->JvPer10Mk, FormatFloat("0.0", 6.5L));
    ASSERT_FALSE(getallen.empty());

    // Without cows the division is safe.
    in->nKoe = 0;
    Bereken();
    EXPECT_EQ(uit->JvPer10Mk, FormatFloat("0.0", 0));
}

TEST_F(Excretie, UitkomstDieGeenEindigGetalIsStoptDeBerekening) {
    in->nKoe = 1;
    in->nPink = 3e38f;
    in->nKalf = 3e38f;
    EXPECT_EQ(test::Fout([&] { Bereken(); }),
              "Uitkomst ExcretieForf_Melkvee[1] is geen eindig getal (oneindig); controleer de invoer op te grote of "
              "onmogelijke waarden.");
    EXPECT_FALSE(uit->UitvoerCompleet);
}

}  // namespace
