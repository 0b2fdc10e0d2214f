// The Ombrisk writer: the manure check (flows, nutrients by index, losses, separations), which
// blocks a manure-check run, a plain run and a full-cycle run get and in which order, and the
// dumps of the history years.

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output_fixture.h"
#include "xml/zr_output.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Writes one year as a whole document. A historie of nullptr means there are no history years, and
// the list of result signals is passed empty.
bool Schrijf(xml::Document& doc, const Jaar& j, const THistorie* historie = nullptr, const TSignaleringen& inv = {},
             const TScreeningLijst& scr = {}, TMeldingen meldingen = {}) {
    return MaakXML_ZRout(0, "Plan A", "", "Tolvane 1", &meldingen, *j.Scherm, *j.In, *j.Uit, historie, inv, {}, scr,
                         doc);
}

// An incomplete year in a manure-check run: PLAN holds the manure check followed by signals,
// findings and messages, without ALGEMEEN or dumps. ScheidenDmGraas is switched off and leaves no
// element; the digestate separation is written here, unlike in the navigator document.
TEST(OutputZr, MestcheckRunGeeftAlleenDeMestcheck) {
    UitvoerOmgeving omgeving;
    Jaar j = Jaar::Leeg(Voorbeeld("MK"));
    j.In->isMestCheck = true;
    j.In->ScheidenDmGraas.jnScheiden = false;
    j.In->ScheidenDmStal.jnScheiden = true;
    j.In->ScheidenDigest.jnScheiden = true;
    // The three amounts differ, so a nutrient written under the wrong element shows: 1000.4
    // belongs under Volume as 1000, 123.5 under Stikstof as 124 and 45 under Fosfaat as 45.
    RecCheckMest& dmstal = j.Uit->CheckMest.Mest[om_dmstal];
    dmstal.Productie[0] = 1000.4f;  // volume
    dmstal.Productie[1] = 123.5f;   // nitrogen
    dmstal.Productie[2] = 45.f;     // phosphate
    // The index of Nverl matches the number in the tag: slot 2 gives nverl2 the text 13. A loss
    // left at zero gives empty text, as nverl1 shows, whereas a flow figure left at zero, such as
    // afvoer, gives 0.
    j.Uit->CheckMest.Nverl[2] = 12.6f;
    j.Uit->CheckScheidenDmStal.Rendement.Volume = 62.5f;
    j.Uit->CheckScheidenDmStal.Nemissie = 1.234f;
    j.Uit->CheckScheidenDmStal.MaxHoevIn = 99;
    xml::Document doc;
    ASSERT_TRUE(Schrijf(doc, j, nullptr, {Signaal("1")}, {Bevinding("a")}, {"melding"}));
    const Gelezen g(doc);
    EXPECT_EQ(g.Tekst("ResultVal"), "99");
    EXPECT_EQ(g.Kinderen("PLAN"), (Namen{"MESTCHECK", "SIGNALERINGEN", "SCREENING", "MESSAGES"}));
    EXPECT_EQ(g.Kinderen("PLAN/MESTCHECK"), (Namen{"Meststromen", "MestscheidenStal", "MestscheidenDigest"}));
    EXPECT_EQ(g.Kinderen("PLAN/MESTCHECK/Meststromen"),
              (Namen{"wmgraas", "nverl1", "nverl2", "nverl3", "dmgraas", "vmgraas", "dmstal", "vmstal", "compost",
                     "fracdun", "fracdik", "spuiwat", "minconc", "digest", "overig"}));
    EXPECT_EQ(g.Kinderen("PLAN/MESTCHECK/Meststromen/overig"), (Namen{"Volume", "Stikstof", "Fosfaat"}));
    EXPECT_EQ(g.Kinderen("PLAN/MESTCHECK/Meststromen/overig/Fosfaat"),
              (Namen{"vrdeind", "productie", "aanvoer", "afvoer", "vrdbegin", "bewerk_ing1", "bewerk_uit1",
                     "bewerk_ing2", "bewerk_uit2", "bewerk_ing3", "bewerk_uit3", "beschikbaar", "toedmais",
                     "toedakker", "toedbeheer", "toedgraspr"}));
    EXPECT_EQ(g.Tekst("PLAN/MESTCHECK/Meststromen/dmstal/Volume/productie"), "1000");
    EXPECT_EQ(g.Tekst("PLAN/MESTCHECK/Meststromen/dmstal/Stikstof/productie"), "124");
    EXPECT_EQ(g.Tekst("PLAN/MESTCHECK/Meststromen/dmstal/Fosfaat/productie"), "45");
    EXPECT_EQ(g.Tekst("PLAN/MESTCHECK/Meststromen/dmstal/Fosfaat/afvoer"), "0");
    EXPECT_EQ(g.Tekst("PLAN/MESTCHECK/Meststromen/nverl1"), "");
    EXPECT_EQ(g.Tekst("PLAN/MESTCHECK/Meststromen/nverl2"), "13");
    const std::string stal = "PLAN/MESTCHECK/MestscheidenStal/";
    EXPECT_EQ(g.Kinderen("PLAN/MESTCHECK/MestscheidenStal"), (Namen{"Volume", "Drogestof", "Stikstof", "Fosfaat"}));
    EXPECT_EQ(g.Kinderen(stal + "Volume"), (Namen{"ingaand", "fracdun", "fracdik", "rendement"}));
    // Nitrogen has one leaf more than volume: emissie, filled from Nemissie, where 1.234 becomes
    // 1,23.
    EXPECT_EQ(g.Kinderen(stal + "Stikstof"), (Namen{"ingaand", "fracdun", "fracdik", "emissie", "rendement"}));
    EXPECT_EQ(g.Tekst(stal + "Volume/rendement"), "62,50% ");
    EXPECT_EQ(g.Tekst(stal + "Stikstof/emissie"), "1,23");
}

// Without the full-cycle calculation a complete year still gets its manure check, as the first
// block. ALGEMEEN stops after the plan name, and a single dump is left where the full cycle has
// six.
TEST(OutputZr, GeenKringloopGeeftAlgemeenZonderReferentieEnDeDumps) {
    UitvoerOmgeving omgeving;
    Jaar j(Voorbeeld("MK"));
    j.In->jnRekenKringloop = false;
    xml::Document doc;
    ASSERT_TRUE(Schrijf(doc, j));
    const Gelezen g(doc);
    EXPECT_FALSE(g.Heeft("ResultVal"));
    EXPECT_EQ(g.Kinderen("PLAN"), (Namen{"MESTCHECK", "ALGEMEEN", "DUMPFILES_JAAR0"}));
    EXPECT_EQ(g.Kinderen("PLAN/ALGEMEEN"), (Namen{"versie", "plannaam"}));
    EXPECT_EQ(g.Tekst("PLAN/ALGEMEEN/versie"), "Tolvane 1");
    EXPECT_EQ(g.Kinderen("PLAN/DUMPFILES_JAAR0"), (Namen{"Dmp1"}));
}

// The expected lists fix the order of the blocks as well as their presence: the manure check comes
// first, the dumps follow the result blocks, and signals, findings and messages close the PLAN. A
// complete year has no ResultVal.
TEST(OutputZr, VolledigeKringloopInDocumentvolgorde) {
    UitvoerOmgeving omgeving;
    Jaar j(Voorbeeld("MK"));
    // A text with a decimal, so that the mean can be told from the year's own text: gem_waarde
    // rounds 12,6 to 13.
    j.Uit->ScoreOverHa[1][1] = "12,6";
    xml::Document doc;
    ASSERT_TRUE(Schrijf(doc, j, nullptr, {Signaal("1")}, {Bevinding("a")}, {"melding"}));
    const Gelezen g(doc);
    EXPECT_EQ(g.Kinderen(), (Namen{"PLAN"}));
    EXPECT_EQ(g.Kinderen("PLAN"), (Namen{"MESTCHECK", "ALGEMEEN", "PORTRET", "DUURZAAMHEID", "KENGETALLEN", "VOEDING",
                                         "DUMPFILES_JAAR0", "SIGNALERINGEN", "SCREENING", "MESSAGES"}));
    EXPECT_EQ(g.Kinderen("PLAN/ALGEMEEN"), (Namen{"versie", "plannaam", "ref_groepnaam", "ref_groepomschr",
                                                  "ref_grondsoort", "ref_intensiteit"}));
    EXPECT_EQ(g.Tekst("PLAN/ALGEMEEN/ref_groepnaam"), j.Uit->Normen_GroepCode);
    EXPECT_EQ(g.Kinderen("PLAN/DUMPFILES_JAAR0"), (Namen{"Dmp1", "Dmp2", "Dmp3", "Dmp4", "Dmp5", "Dmp6"}));
    // Without history years every mean is the year's own value under the row's pattern.
    EXPECT_EQ(g.Tekst("PLAN/KENGETALLEN/OverBedrijf/bed_waarde1"), "");
    EXPECT_EQ(g.Tekst("PLAN/KENGETALLEN/OverBedrijf/gem_waarde"), "13");
}

// A complete history year adds its dumps; one that did not complete still gives its texts but
// no dumps.
TEST(OutputZr, HistoriejarenGevenHunTekstenEnAlleenVolledigeHunDumps) {
    UitvoerOmgeving omgeving;
    const TBerekendVoorbeeld& vb = Voorbeeld("MK");
    const Jaar j(vb);
    // Year 1 gets the input and the results of the complete example. Year 2 gets input only, so
    // FRekenUitvoer2 keeps the state in which THistorie made it, apart from the one score set
    // below.
    THistorie historie;
    historie.FSchermInvoer1 = *vb.Scherm;
    historie.FSchermInvoer1.HistorieNr = 1;
    *historie.FRekenInvoer1 = *vb.In;
    *historie.FRekenUitvoer1 = *vb.Uit;
    historie.FRekenUitvoer1->ScoreOverHa[1][1] = "100";
    historie.FSchermInvoer2 = *vb.Scherm;
    historie.FSchermInvoer2.HistorieNr = 2;
    *historie.FRekenInvoer2 = *vb.In;
    historie.FRekenUitvoer2->ScoreOverHa[1][1] = "200";  // a year whose calculation did not complete
    xml::Document doc;
    ASSERT_TRUE(Schrijf(doc, j, &historie));
    const Gelezen g(doc);
    EXPECT_EQ(g.Kinderen("PLAN"), (Namen{"MESTCHECK", "ALGEMEEN", "PORTRET", "DUURZAAMHEID", "KENGETALLEN", "VOEDING",
                                         "DUMPFILES_JAAR0", "DUMPFILES_JAAR1"}));
    EXPECT_EQ(g.Tekst("PLAN/KENGETALLEN/OverBedrijf/bed_waarde1"), "100");
    EXPECT_EQ(g.Tekst("PLAN/KENGETALLEN/OverBedrijf/bed_waarde2"), "200");
    // Year 1 was filled from the same example as the current year, so their first dumps must carry
    // the same name.
    EXPECT_EQ(g.Tekst("PLAN/DUMPFILES_JAAR1/Dmp1/naaminv"), g.Tekst("PLAN/DUMPFILES_JAAR0/Dmp1/naaminv"));
}

// A block written again into the element it was written into (the node tree's or a light tree's)
// sets its texts anew: no element stands twice, each has its latest value. A new block gets its
// elements appended without a look, so one that holds them must not.
TEST(OutputZr, BlokOpnieuwGeschrevenVervangtZijnTeksten) {
    UitvoerOmgeving omgeving;
    // One block to write twice, the path to an element in it and what that element must hold
    // afterwards. An empty pad counts the children of the block itself; a null tekst leaves it at
    // the count.
    struct TGeval {
        const char* naam;
        const char* blok;  // under PLAN
        // Writes the block with the year's value `w` into `blok`.
        void (*schrijf)(const xml::Element& plan, Jaar& j, float w);
        std::vector<const char*> pad;  // under the block, to the element counted
        std::ptrdiff_t kinderen;
        const char* tekst;  // a child of it holding the latest value
        const char* waarde;
    };
    // The counts matter as much as the texts, because a lookup by name finds the first match and a
    // second copy could hide behind it. Leaves appended twice would give 32 instead of 16, 158
    // instead of 79 and 10 instead of 5.
    const TGeval gevallen[] = {
        {"mestcheck", "MESTCHECK",
         [](const xml::Element& plan, Jaar& j, float w) {
             RecCheckMest& dmstal = j.Uit->CheckMest.Mest[om_dmstal];
             dmstal.Productie[1] = w;
             dmstal.Afvoer[1] = 61.f;
             SchrijfMestcheck(xml::Element(plan.Kind("MESTCHECK")), *j.In, *j.Uit, true);
         },
         {"Meststromen", "dmstal", "Stikstof"}, 16, "productie", "98"},
        {"duurzaamheid", "DUURZAAMHEID",
         [](const xml::Element& plan, Jaar& j, float w) {
             j.Uit->Broeikasgassen.CO2_Add_Veen2 = w;
             const TZrJaren jaren{{j.Uit.get(), j.Uit.get(), j.Uit.get()}};
             ZrSchrijfDuurzaamheid(plan, jaren);
         },
         {}, 79, nullptr, nullptr},
        {"duurzaamheid, een indicator", "DUURZAAMHEID",
         [](const xml::Element& plan, Jaar& j, float w) {
             j.Uit->Broeikasgassen.CO2_Add_Veen2 = w;
             const TZrJaren jaren{{j.Uit.get(), j.Uit.get(), j.Uit.get()}};
             ZrSchrijfDuurzaamheid(plan, jaren);
         },
         {"CO2_AddVeen2"}, 5, "bed_waarde0", "98,0"},
    };
    for (const TGeval& geval : gevallen)
        for (const bool licht : {false, true}) {
            SCOPED_TRACE(std::string(geval.naam) + (licht ? ", licht" : ", knopen"));
            Jaar j = Jaar::Leeg(Voorbeeld("MK"));
            xml::Document doc;
            // Declared before stroom and so destroyed after it: the callback holds a reference to
            // tekst for as long as the stream exists.
            std::string tekst;
            std::optional<xml::DocumentStroom> stroom;
            // The light variant hands its text to this callback, which appends it piece by piece.
            // Without a stream the document is turned into text at the end.
            if (licht) stroom.emplace(doc, "PLAN", [&](std::string_view t) { tekst += t; });
            const xml::Element plan(xml::zrout::GetZR_Output(doc).PLAN().Add().Knoop());
            // The first value must leave no trace: 123.5 and 98 give different texts in the
            // patterns used, so an old text that stayed would fail the comparison.
            geval.schrijf(plan, j, 123.5f);
            geval.schrijf(plan, j, 98.f);
            // The stream is closed before tekst is parsed, as the text need not be finished until
            // then.
            if (stroom)
                stroom->Sluit();
            else
                tekst = doc.Tekst();
            pugi::xml_document gelezen;
            ASSERT_TRUE(gelezen.load_string(tekst.c_str()));
            pugi::xml_node k = gelezen.document_element().child("PLAN");
            EXPECT_EQ(std::distance(k.children().begin(), k.children().end()), 1);
            k = k.child(geval.blok);
            // In pugixml child() on a null node gives a null node again, so a wrong step is
            // carried through to the ASSERT below instead of crashing on the way.
            for (const char* stap : geval.pad) k = k.child(stap);
            ASSERT_TRUE(k);
            EXPECT_EQ(std::distance(k.children().begin(), k.children().end()), geval.kinderen);
            if (geval.tekst) {
                EXPECT_STREQ(k.child_value(geval.tekst), geval.waarde);
            }
        }
}

}  // namespace
