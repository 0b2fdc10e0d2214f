// The housing and application measures of the extra-input sheet: exclusions, the housing that
// allows a measure, the sod-injection share and the month inputs.
#include <gtest/gtest.h>

#include "norms/norm_store.h"
#include "rules_support.h"

namespace tolvane {
namespace {

using test::TRegelVenster;

bool Open(TRegelVenster& w, const std::string& n) { return w.v.C(n).ingeschakeld; }

TEST(Maatregelen, UitsluitingenEnMaanden) {
    TRegelVenster w("vum_intern");
    w.Typ("SpeMethDmGras1", "60");
    w.Vink("ChkMaatToed1", true);
    w.Vink("ChkMaatStal3", true);
    EXPECT_FALSE(Aan(w, "ChkMaatToed1"));
    EXPECT_FALSE(Open(w, "ChkMaatToed1"));
    EXPECT_TRUE(w.v.C("SpeMndSpoel").zichtbaar);
    EXPECT_TRUE(w.v.C("SttMndSpoel").zichtbaar);
    for (const char* n : {"ChkMaatStal1", "ChkMaatStal2", "ChkMaatStal4"}) EXPECT_FALSE(Open(w, n)) << n;
    // Back off: the rinsing months go, diluting becomes possible again.
    w.Vink("ChkMaatStal3", false);
    EXPECT_FALSE(w.v.C("SpeMndSpoel").zichtbaar);
    EXPECT_TRUE(Open(w, "ChkMaatStal4"));
    EXPECT_TRUE(Open(w, "ChkMaatToed1"));
    // Pairs that exclude each other.
    w.Vink("ChkMaatStal6", true);
    EXPECT_FALSE(Open(w, "ChkMaatStal7"));
    w.Vink("ChkMaatToed4", true);
    EXPECT_FALSE(Open(w, "ChkMaatToed5"));
    EXPECT_TRUE(Open(w, "ChkMaatToed2"));
}

TEST(Maatregelen, StalEnZodebemesten) {
    TRegelVenster w("vum_intern");
    TControl& stallen = w.v.C("GrdStallen");
    // An empty housing is a standard one: rinsing and diluting can be chosen.
    w.m().ZetCel(stallen, 1, 1, "");
    w.r().SetMaatregelen();
    EXPECT_TRUE(Open(w, "ChkMaatStal3"));
    EXPECT_TRUE(Open(w, "ChkMaatStal4"));

    // A housing with an air scrubber shuts the ventilation measure and unticks it.
    std::string wasser, schuif;
    for (int i = 1; i <= 41; ++i) {
        const RecStalMelkvee s = w.normen->StalCodeToStalMlkv(w.normen->Normen_Stallen()[i].Stal_Code);
        if (s.Stal_Code.empty()) continue;
        if (s.Stal_Luchtwasser && wasser.empty()) wasser = s.Stal_Code;
        if (s.Stal_Mestschuif && schuif.empty()) schuif = s.Stal_Code;
    }
    ASSERT_FALSE(wasser.empty());
    w.Vink("ChkMaatStal8", true);
    w.m().ZetCel(stallen, 1, 1, wasser);
    w.r().SetMaatregelen();
    EXPECT_FALSE(Open(w, "ChkMaatStal8"));
    EXPECT_FALSE(Aan(w, "ChkMaatStal8"));
    if (!schuif.empty()) {
        w.m().ZetCel(stallen, 1, 1, schuif);
        w.r().SetMaatregelen();
        EXPECT_FALSE(Open(w, "ChkMaatStal1"));
        EXPECT_TRUE(Open(w, "ChkMaatStal2"));
    }

    // All grassland slurry sod-injected: no dilution for the trailing feet; none: no careless
    // injecting.
    w.m().ZetCel(stallen, 1, 1, "");
    w.Vink("ChkMaatToed1", true);
    w.Typ("SpeMethDmGras1", "100");
    w.r().SetMaatregelen();
    EXPECT_FALSE(Open(w, "ChkMaatToed1"));
    EXPECT_FALSE(Aan(w, "ChkMaatToed1"));
    w.Vink("ChkMaatToed5", true);
    w.Typ("SpeMethDmGras1", "0");
    w.r().SetMaatregelen();
    EXPECT_TRUE(Open(w, "ChkMaatToed1"));
    EXPECT_FALSE(Aan(w, "ChkMaatToed5"));
    EXPECT_FALSE(Open(w, "ChkMaatToed4"));
    EXPECT_FALSE(Open(w, "ChkMaatToed5"));
}

// The measures follow a housing chosen in the grid and a sod-injection share typed on the
// manure sheet, without a click on a measure.
TEST(Maatregelen, VolgenStalEnToedieningVanAndereBladen) {
    TRegelVenster w("vum_intern");
    std::string wasser;
    for (int i = 1; i <= 41 && wasser.empty(); ++i) {
        const RecStalMelkvee& s = w.normen->Normen_Stallen()[i];
        if (!s.Stal_Code.empty() && s.Stal_Luchtwasser) wasser = s.Stal_Code;
    }
    ASSERT_FALSE(wasser.empty());
    w.Vink("ChkMaatStal8", true);
    TControl& stallen = w.v.C("GrdStallen");
    w.m().ZetCel(stallen, 1, 1, w.normen->StalCodeToStalNaam(wasser));
    w.r().CelGewijzigd(stallen, 1, 1);
    EXPECT_FALSE(Aan(w, "ChkMaatStal8"));
    EXPECT_FALSE(Open(w, "ChkMaatStal8"));

    w.Typ("SpeMethDmGras1", "60");
    w.Vink("ChkMaatToed1", true);
    ASSERT_TRUE(Aan(w, "ChkMaatToed1"));
    w.Typ("SpeMethDmGras1", "100");
    EXPECT_FALSE(Aan(w, "ChkMaatToed1"));
    EXPECT_FALSE(Open(w, "ChkMaatToed1"));
}

TEST(Maatregelen, AndereEditieLaatDeVakjesVrij) {
    TRegelVenster w("vum_extern");
    w.Vink("ChkMaatStal1", true);
    w.Vink("ChkMaatStal2", true);
    w.Vink("ChkMaatStal3", true);
    w.r().SetMaatregelen();
    for (const char* n : {"ChkMaatStal1", "ChkMaatStal2", "ChkMaatStal3"}) EXPECT_TRUE(Aan(w, n)) << n;
    EXPECT_FALSE(w.v.C("SpeMndSpoel").zichtbaar);
}

}  // namespace
}  // namespace tolvane
