// Every field of a plan as name and text: the names a reader check relies on, and the
// differences between two records.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "model/field_table_check.h"
#include "model/numbers.h"
#include "model/screen_input_fields.h"

using namespace tolvane;

namespace {

TEST(SchermInvoerVelden, ElkVeldEenmaalMetZijnNaam) {
    TPlanLijst lijst;
    TPlan& plan = NieuwPlan(lijst);
    const TVeldLijst velden = VeldenVan(plan);
    std::set<std::string> namen;
    // The insertion reports false for a name already in the set, so a duplicate fails under its
    // own name.
    for (const TVeld& v : velden) EXPECT_TRUE(namen.insert(v.Naam).second) << v.Naam;
    // Samples of how a name is built: members joined by dots, one pair of brackets per array
    // dimension, and indices as the arrays count them.
    for (const char* naam : {"PlanNaam", "Invoer.XML_Type", "Invoer.VrdEindMp[15].CO2v", "Invoer.OmToedAkker[15][11]",
                             "Invoer.KmToedAkker[1][40]", "Invoer.Navigator_Sub[24].CH4_Pensferm",
                             "Invoer.Param_MethOxi.PcOxidatie", "FactorenReken.VerliesCons"})
        EXPECT_TRUE(namen.count(naam)) << naam;
}

// Every member of the plan, of its screen input and of each record inside them has its row.
TEST(SchermInvoerVelden, TabellenDekkenElkLid) {
    EXPECT_EQ(OntbrekendeLeden(VeldTabel<TPlan>()), std::vector<std::string>{});
}

// The check itself: a member left out of a table is found, also when it would fit in the
// alignment padding between two other members.
struct Proef {
    // The sizes in the messages below follow from this layout, with a 32-byte std::string aligned
    // to 8: a at 0, b at 4, c at 5, d at 8, e at 16, 48 bytes in all. Changing a member changes
    // the expected numbers.
    float a = 0;
    bool b = false, c = false;
    std::int32_t d = 0;
    std::string e;
    bool operator==(const Proef&) const = default;
};
constexpr TVeldRij kProefVolledig[] = {TOLVANE_VELD(Proef, a), TOLVANE_VELD(Proef, b), TOLVANE_VELD(Proef, c),
                                       TOLVANE_VELD(Proef, d), TOLVANE_VELD(Proef, e)};
constexpr TVeldRij kProefZonderC[] = {TOLVANE_VELD(Proef, a), TOLVANE_VELD(Proef, b), TOLVANE_VELD(Proef, d),
                                      TOLVANE_VELD(Proef, e)};
constexpr TVeldRij kProefZonderD[] = {TOLVANE_VELD(Proef, a), TOLVANE_VELD(Proef, b), TOLVANE_VELD(Proef, c),
                                      TOLVANE_VELD(Proef, e)};
constexpr TVeldRij kProefZonderE[] = {TOLVANE_VELD(Proef, a), TOLVANE_VELD(Proef, b), TOLVANE_VELD(Proef, c),
                                      TOLVANE_VELD(Proef, d)};
// The second c comes after e, so its offset 5 lies before the end of the previous row.
constexpr TVeldRij kProefDubbel[] = {TOLVANE_VELD(Proef, a), TOLVANE_VELD(Proef, b), TOLVANE_VELD(Proef, c),
                                     TOLVANE_VELD(Proef, d), TOLVANE_VELD(Proef, e), TOLVANE_VELD(Proef, c)};

TEST(VeldTabel, EenVergetenLidWordtGevonden) {
    auto fouten = [](std::span<const TVeldRij> rijen) { return OntbrekendeLeden(MaakTabel<Proef>("Proef", rijen)); };
    EXPECT_TRUE(fouten(kProefVolledig).empty());
    // Without c the gap runs from 5 to 8. Those 3 bytes could be alignment padding for d, so the
    // size of the gap alone does not give the member away.
    EXPECT_EQ(fouten(kProefZonderC), std::vector<std::string>{"Proef: ontbrekend lid in de opvulling"});
    // Without d the previous field ends at 6 and e starts at 16, a gap of 10 bytes, more than
    // alignment to 8 can explain.
    EXPECT_EQ(fouten(kProefZonderD), std::vector<std::string>{"Proef.e: ontbrekend lid ervoor (10 bytes)"});
    // Without e the last field ends at 12, which leaves 48 - 12 = 36 bytes: the text and the 4
    // bytes of padding before it.
    EXPECT_EQ(fouten(kProefZonderE), std::vector<std::string>{"Proef: ontbrekend lid aan het eind (36 bytes)"});
    EXPECT_EQ(fouten(kProefDubbel), std::vector<std::string>{"Proef.c overlapt het veld ervoor"});
}

TEST(VeldTabel, PatroonGeeftDecimalen) {
    // Without a pattern the answer is -1, which keeps it apart from the pattern "0" that asks for
    // no decimals.
    EXPECT_EQ(Decimalen(TOLVANE_VELD(Proef, a)), -1);
    EXPECT_EQ(Decimalen(TOLVANE_VELD(Proef, a, "0")), 0);
    EXPECT_EQ(Decimalen(TOLVANE_VELD(Proef, a, "0.00")), 2);
    // Only the digits after the point count; the thousands separator does not matter.
    EXPECT_EQ(Decimalen(TOLVANE_VELD(Proef, a, "#,##0.0")), 1);
}

// The text of each kind of field; a pattern formats a number as the output documents will.
TEST(VeldTabel, TekstPerSoort) {
    const RecStal stal{"HA1_100", "", 12.5f, 0, 0, true};
    RecMelkstal melkstal;
    melkstal.PcAandeel = -3;
    auto invoer = std::make_unique<TSchermInvoer>();
    invoer->XML_Type = xml_zr;
    // The separator holds for the whole process, so it is put back after the loop. The checks
    // between are EXPECTs, which do not leave the test before that.
    ZetDecimaalteken(',');
    // Row and record must belong together: the row's offset is applied to an untyped pointer and
    // nothing checks the type.
    const struct {
        TVeldRij rij;
        const void* record;
        const char* tekst;
    } gevallen[] = {
        {TOLVANE_VELD(RecStal, nKoe), &stal, "12,5"},
        {TOLVANE_VELD(RecStal, nKoe, "0.00"), &stal, "12,50"},
        {TOLVANE_VELD(RecStal, nKoe, "0"), &stal, "13"},
        {TOLVANE_VELD(RecStal, PrimApart), &stal, "true"},
        {TOLVANE_VELD(RecStal, StalCod), &stal, "HA1_100"},
        {TOLVANE_VELD(RecMelkstal, PcAandeel), &melkstal, "-3"},
        {TOLVANE_VELD(TSchermInvoer, XML_Type), invoer.get(), "xml_zr"},
    };
    // The address is passed as that of a byte; the kind in the row decides how it is read.
    for (const auto& g : gevallen)
        EXPECT_EQ(VeldTekst(g.rij, &Lid<unsigned char>(g.record, g.rij)), g.tekst) << g.rij.Naam;
    ZetDecimaaltekenUitOmgeving();
}

// A field found by its name is copied whole: a text, an array of records, a nested array.
TEST(SchermInvoerVelden, VeldOpNaamKopieren) {
    auto a = std::make_unique<TSchermInvoer>(), b = std::make_unique<TSchermInvoer>();
    a->Postcode = "1234AB";
    a->Melkstallen[2].nMelkstellen = 7;
    a->OmToedAkker[15][11] = 2.5f;
    for (const char* naam : {"Postcode", "Melkstallen", "OmToedAkker"}) {
        const TVeldRij* rij = SchermInvoerVeld(naam);
        // Stops the test, because the row is dereferenced on the next line.
        ASSERT_NE(rij, nullptr) << naam;
        // One row serves both sides, as the offset of a field is the same in every record of the
        // type.
        KopieerWaarde(*rij, &Lid<unsigned char>(a.get(), *rij), &Lid<unsigned char>(b.get(), *rij));
    }
    // Comparing the whole records also shows that copying did not touch neighbouring fields.
    EXPECT_EQ(*a, *b);
    // The start of an existing name, "Melkstallen", is not enough; the full name has to match.
    EXPECT_EQ(SchermInvoerVeld("Melkstal"), nullptr);
}

TEST(SchermInvoerVelden, VerschillenMetNaamEnTekst) {
    auto a = std::make_unique<TSchermInvoer>(), b = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*a);
    *b = *a;
    EXPECT_TRUE(VerschillendeVelden(*a, *b).empty());
    // Set in another order than the differences are expected in: the outcome follows the order of
    // the fields, not that of the changes. This value is a text and keeps its own comma, while
    // 2.5f gets one from the separator.
    b->VrdEindKv[60].CH4[3] = "1,25";
    b->OmToedAkker[15][11] = 2.5f;
    b->MethOxi_Aanwezig = true;
    b->Release = vum_pilot;
    ZetDecimaalteken(',');
    // The texts are made in this call, so the separator may be put back before they are compared.
    const auto verschil = VerschillendeVelden(*a, *b);
    ZetDecimaaltekenUitOmgeving();
    EXPECT_EQ(verschil, (std::vector<TVeldVerschil>{{"Release", "rel_ontw", "vum_pilot"},
                                                    {"OmToedAkker[15][11]", "0", "2,5"},
                                                    {"MethOxi_Aanwezig", "false", "true"},
                                                    {"VrdEindKv[60].CH4[3]", "", "1,25"}}));
}

}  // namespace
