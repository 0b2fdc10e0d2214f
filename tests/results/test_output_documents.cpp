// Documents of the three writers as files, for the schema checks under CTest: a ZUZ document
// with signals, navigator documents with dumps and with the manure check, and an Ombrisk
// document with a complete history year and separations.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/safe_write.h"
#include "output_fixture.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Writes the document's text under the given name in the output directory, which is made when it
// does not exist yet. The tests share that directory, so each document needs a name of its own.
void Bewaar(const xml::Document& doc, const std::string& naam) {
    std::filesystem::create_directories(TOLVANE_UITVOER_DOCUMENTEN);
    SchrijfVeilig((std::filesystem::path(TOLVANE_UITVOER_DOCUMENTEN) / naam).string(), doc.Tekst());
}

TEST(UitvoerDocumenten, Zuz) {
    UitvoerOmgeving omgeving;
    const TBerekendVoorbeeld& vb = Voorbeeld("JV");
    // An incomplete year is no failure: the writer gives true for it as well, and its document has
    // to satisfy the schema just like the full one. Signals go into both, so their blocks are
    // checked with and without results around them.
    for (const bool compleet : {true, false}) {
        Jaar j = compleet ? Jaar(vb) : Jaar::Leeg(vb);
        j.In->jnRekenKringloop = false;
        xml::Document doc;
        TMeldingen meldingen = {"BEDRIJF 2025"};
        ASSERT_TRUE(MaakXML_ZUZout(0, "Plan Z", "", "Tolvane 1", &meldingen, *j.Scherm, *j.In, *j.Uit,
                                   {Signaal("1"), Signaal("2")}, {Signaal("3")}, doc));
        Bewaar(doc, compleet ? "zuz_volledig.xml" : "zuz_onvolledig.xml");
    }
}

TEST(UitvoerDocumenten, Navigator) {
    UitvoerOmgeving omgeving;
    const TBerekendVoorbeeld& vb = Voorbeeld("MK");
    // The manure check is switched for both years together, and the same switch picks the file
    // name. Both separations are on in either case, so the two documents differ by the manure
    // check alone.
    for (const bool mestcheck : {false, true}) {
        Jaar act(vb), prog(vb);
        prog.Scherm->IsJaarPrognose = true;
        for (Jaar* j : {&act, &prog}) {
            j->In->isMestCheck = mestcheck;
            j->In->ScheidenDmGraas.jnScheiden = true;
            j->In->ScheidenDmStal.jnScheiden = true;
        }
        xml::Document doc;
        TMeldingen meldingen = {"melding"};
        ASSERT_TRUE(MaakXML_QFout("Nav", "", "Tolvane 1", &meldingen, *act.Scherm, *act.In, *act.Uit, *prog.Scherm,
                                  *prog.In, *prog.Uit, {Signaal("1")}, {Signaal("2")}, doc));
        Bewaar(doc, mestcheck ? "qf_mestcheck.xml" : "qf_dumps.xml");
    }
}

TEST(UitvoerDocumenten, OmbriskMetHistorie) {
    UitvoerOmgeving omgeving;
    const TBerekendVoorbeeld& vb = Voorbeeld("MK");
    Jaar j(vb);
    j.In->ScheidenDmGraas.jnScheiden = true;
    j.In->ScheidenDigest.jnScheiden = true;
    THistorie historie;
    historie.FSchermInvoer1 = *vb.Scherm;
    // Set after the copy, which would otherwise overwrite it with the example's own number. Only
    // the first history year is filled here; the second stays as THistorie makes it.
    historie.FSchermInvoer1.HistorieNr = 1;
    *historie.FRekenInvoer1 = *vb.In;
    *historie.FRekenUitvoer1 = *vb.Uit;
    xml::Document doc;
    TMeldingen meldingen = {"BEDRIJF 2025", "melding"};
    ASSERT_TRUE(MaakXML_ZRout(0, "Plan A", "", "Tolvane 1", &meldingen, *j.Scherm, *j.In, *j.Uit, &historie,
                              {Signaal("1")}, {Signaal("2")}, {Bevinding("a")}, doc));
    const Jaar leeg = Jaar::Leeg(vb);
    // Written into the same document as Plan A, so the saved file holds a complete plan with
    // history next to an incomplete one without.
    ASSERT_TRUE(MaakXML_ZRout(0, "Plan B", "", "Tolvane 1", &meldingen, *leeg.Scherm, *leeg.In, *leeg.Uit, nullptr,
                              {}, {}, {}, doc));
    Bewaar(doc, "zr_historie.xml");
}

// Each writer's document handed over in pieces while it is filled (its plans in a light tree) is
// byte for byte the document written whole: dumps of three years, separations, signals,
// screening, messages, and a plan whose calculation did not complete.
TEST(UitvoerDocumenten, InDelenGelijkAanHeel) {
    UitvoerOmgeving omgeving;
    const TBerekendVoorbeeld& vb = Voorbeeld("MK");
    Jaar j(vb);
    j.In->ScheidenDmGraas.jnScheiden = true;
    j.In->ScheidenDmStal.jnScheiden = true;
    j.In->ScheidenDigest.jnScheiden = true;
    THistorie historie;
    for (int jaar : {1, 2}) {
        TSchermInvoer& scherm = jaar == 1 ? historie.FSchermInvoer1 : historie.FSchermInvoer2;
        scherm = *vb.Scherm;
        scherm.HistorieNr = jaar;
        *(jaar == 1 ? historie.FRekenInvoer1 : historie.FRekenInvoer2) = *vb.In;
        *(jaar == 1 ? historie.FRekenUitvoer1 : historie.FRekenUitvoer2) = *vb.Uit;
    }
    const Jaar leeg = Jaar::Leeg(vb);
    // Each writer runs twice, once for the whole document and once for the pieces, and both runs
    // must start from the same data. That is why the message lists are made inside the lambdas: a
    // writer can add to its list, and a shared one could carry lines from the first run into the
    // second.
    const std::vector<std::function<bool(xml::Document&)>> schrijvers = {
        [&](xml::Document& doc) {
            // The characters <, & and > have to be escaped in XML, so the comparison also covers
            // escaping on both routes.
            TMeldingen meldingen = {"BEDRIJF 2025", "melding <&>"};
            // The second plan is written only if the first one succeeded; a failure of either
            // gives false and stops the test at the ASSERT.
            return MaakXML_ZRout(0, "Plan A", "", "Tolvane 1", &meldingen, *j.Scherm, *j.In, *j.Uit, &historie,
                                 {Signaal("1"), Signaal("2")}, {Signaal("3")}, {Bevinding("a"), Bevinding("b")},
                                 doc) &&
                   MaakXML_ZRout(0, "Plan B", "", "Tolvane 1", &meldingen, *leeg.Scherm, *leeg.In, *leeg.Uit,
                                 nullptr, {}, {}, {}, doc);
        },
        [&](xml::Document& doc) {
            TMeldingen meldingen = {"BEDRIJF 2025"};
            return MaakXML_ZUZout(0, "Plan Z", "", "Tolvane 1", &meldingen, *j.Scherm, *j.In, *j.Uit,
                                  {Signaal("1")}, {Signaal("2")}, doc);
        },
        [&](xml::Document& doc) {
            Jaar prog(vb);
            prog.Scherm->IsJaarPrognose = true;
            TMeldingen meldingen = {"melding"};
            return MaakXML_QFout("Nav", "", "Tolvane 1", &meldingen, *j.Scherm, *j.In, *j.Uit, *prog.Scherm,
                                 *prog.In, *prog.Uit, {Signaal("1")}, {Signaal("2")}, doc);
        },
    };
    for (std::size_t s = 0; s < schrijvers.size(); ++s) {
        xml::Document heel;
        ASSERT_TRUE(schrijvers[s](heel));
        xml::Document delen;
        // Declared outside the block, like the document, because the stream's callback appends to
        // it: both outlive the stream.
        std::string tekst;
        {
            // The stream is attached before the writer starts, so that the plans can leave while
            // the document is being filled. The callback gets a view of each piece and copies it
            // at once.
            xml::DocumentStroom stroom(delen, "PLAN", [&](std::string_view t) { tekst += t; });
            ASSERT_TRUE(schrijvers[s](delen));
            // Closed before the comparison: the text counts as complete only from here on.
            stroom.Sluit();
        }
        EXPECT_EQ(tekst, heel.Tekst()) << "schrijver " << s;
        // Two documents that are both nearly empty would be equal too; the minimum size rules out
        // such a pass.
        EXPECT_GT(tekst.size(), 10000u) << "schrijver " << s;
    }
}

}  // namespace
