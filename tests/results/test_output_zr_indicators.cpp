// The Ombrisk sustainability indicators: 79 elements of five leaves, the mean of each under its
// pattern, the yes/no indicator of the dairy branch, and the peat figures that count a history
// year only when it completed.

#include <gtest/gtest.h>

#include "output_fixture.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// EXPECT and not ASSERT: the ASSERT macros return without a value and can't be used in a function
// that returns a Gelezen.
Gelezen Schrijf(const Jaar& j, const THistorie* historie) {
    xml::Document doc;
    TMeldingen meldingen;
    EXPECT_TRUE(MaakXML_ZRout(0, "Plan A", "", "v", &meldingen, *j.Scherm, *j.In, *j.Uit, historie, {}, {}, {}, doc));
    return Gelezen(doc);
}

// Gives the texts in document order, so a leaf that is moved fails as well as one with a wrong
// value.
Namen Waarden(const Gelezen& g, const std::string& indicator) {
    Namen w;
    for (pugi::xml_node k : g.Knoop("PLAN/DUURZAAMHEID/" + indicator)) w.push_back(k.text().get());
    return w;
}

TEST(OutputZrIndicatoren, ZonderHistorie) {
    UitvoerOmgeving omgeving;
    Jaar j(Voorbeeld("MK"));
    // The year's text and the reference pass unchanged; only the mean is read as a number and put
    // in the indicator's pattern, so 1,5 becomes 1,50. Comma and point both count as decimal sign.
    j.Uit->DzhBedrijf_BlijGras[2] = {"1,5", "2,25"};
    j.Uit->DzhBedrijf_OvrBodem[1] = {"12.6", "ref"};
    j.Uit->DzhMelkvee_KlimaatI[2] = {"0,456", "0,5"};
    j.Uit->DzhMelkvee_Berekend = false;
    j.Uit->Broeikasgassen.CO2_Add_Veen = 0;
    j.Uit->Broeikasgassen.CO2_Add_Veen3 = 12.34f;
    const Gelezen g = Schrijf(j, nullptr);
    const Namen namen = g.Kinderen("PLAN/DUURZAAMHEID");
    // 79 is mIsBerekend, 37 indicators from mNBodem_Over on, 37 from NBodem_Over on and four peat
    // figures. The indexes below check where these groups meet.
    ASSERT_EQ(namen.size(), 79u);
    EXPECT_EQ(namen[0], "mIsBerekend");
    EXPECT_EQ(namen[1], "mNBodem_Over");
    EXPECT_EQ(namen[37], "mENE_Prod");
    EXPECT_EQ(namen[38], "NBodem_Over");
    EXPECT_EQ(namen[74], "ENE_Prod");
    EXPECT_EQ(namen[78], "CO2_AddVeen3");
    EXPECT_EQ(g.Kinderen("PLAN/DUURZAAMHEID/CO2i_Aanvoer"),
              (Namen{"bed_waarde0", "gem_waarde", "ref_waarde", "bed_waarde1", "bed_waarde2"}));
    // bed_waarde0, gem_waarde, ref_waarde, bed_waarde1, bed_waarde2
    EXPECT_EQ(Waarden(g, "BlijGras_Oppb"), (Namen{"1,5", "1,50", "2,25", "", ""}));
    EXPECT_EQ(Waarden(g, "NBodem_Over"), (Namen{"12.6", "13", "ref", "", ""}));
    EXPECT_EQ(Waarden(g, "mCO2i_AllocMelk"), (Namen{"0,456", "0,46", "0,5", "", ""}));
    // The reference is Ja even here, and history years that were not given read Nee, not empty.
    EXPECT_EQ(Waarden(g, "mIsBerekend"), (Namen{"Nee", "Nee", "Ja", "Nee", "Nee"}));
    EXPECT_EQ(Waarden(g, "CO2_AddVeen"), (Namen{"0,0", "0,0", "", "", ""}));
    EXPECT_EQ(Waarden(g, "CO2_AddVeen3"), (Namen{"12,3", "12,3", "", "", ""}));
}

TEST(OutputZrIndicatoren, HistoriejarenEnHunVolledigheid) {
    UitvoerOmgeving omgeving;
    const TBerekendVoorbeeld& vb = Voorbeeld("MK");
    Jaar j(vb);
    j.Uit->DzhMelkvee_Berekend = false;
    j.Uit->DzhBedrijf_Energie[6] = {"10", "r"};
    j.Uit->Broeikasgassen.CO2_Add_Veen1 = 1;
    THistorie historie;
    historie.FSchermInvoer1 = *vb.Scherm;
    historie.FSchermInvoer1.HistorieNr = 1;
    *historie.FRekenInvoer1 = *vb.In;
    *historie.FRekenUitvoer1 = *vb.Uit;  // complete
    historie.FRekenUitvoer1->DzhMelkvee_Berekend = false;
    historie.FRekenUitvoer1->DzhBedrijf_Energie[6] = {"20", "r1"};
    historie.FRekenUitvoer1->Broeikasgassen.CO2_Add_Veen1 = 2;
    // Year 2 calculated the dairy branch but did not complete.
    historie.FRekenUitvoer2->DzhMelkvee_Berekend = true;
    historie.FRekenUitvoer2->DzhBedrijf_Energie[6] = {"60", "r2"};
    historie.FRekenUitvoer2->Broeikasgassen.CO2_Add_Veen1 = 9;
    const Gelezen g = Schrijf(j, &historie);
    // One year that calculated the branch is enough for Ja in the mean.
    EXPECT_EQ(Waarden(g, "mIsBerekend"), (Namen{"Nee", "Ja", "Ja", "Nee", "Ja"}));
    // Year 2 counts for this indicator, (10 + 20 + 60) / 3 = 30, but not for the peat figure
    // below: (1 + 2) / 2 = 1,5, where its 9 would have made 4.
    EXPECT_EQ(Waarden(g, "ENE_Prod"), (Namen{"10", "30", "r", "20", "60"}));
    EXPECT_EQ(Waarden(g, "CO2_AddVeen1"), (Namen{"1,0", "1,5", "", "2,0", ""}));
}

}  // namespace
