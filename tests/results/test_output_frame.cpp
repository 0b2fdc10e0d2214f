// What the output writers share: the plan-number check, ResultVal of an incomplete year, the
// signal, screening and message rows, the heading filter of a library run, and a failure that
// keeps what was written, is reported and makes the writer give false.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "output_fixture.h"
#include "xml/zr_output.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Shortens the call for an Ombrisk document: no history, plan number 0 and no dump unless a test
// asks for them. The plan name is fixed, and the failure text checked in the last test contains
// it. The message list is the caller's own, so what the writer adds can be read afterwards.
bool SchrijfZr(xml::Document& doc, const Jaar& j, TMeldingen& meldingen, std::int32_t planNr = 0,
               const TSignaleringen& inv = {}, const TSignaleringen& res = {}, const TScreeningLijst& scr = {},
               const std::string& dump = "") {
    return MaakXML_ZRout(planNr, "Plan A", dump, "Tolvane 1", &meldingen, *j.Scherm, *j.In, *j.Uit, nullptr, inv, res,
                         scr, doc);
}

TEST(OutputFrame, OnbekendPlannummerGeeftAlleenDeMeldingEnEenKaleWortel) {
    UitvoerOmgeving omgeving;
    const Jaar j = Jaar::Leeg(Voorbeeld("MK"));
    for (const bool zuz : {false, true}) {
        SCOPED_TRACE(zuz ? "ZUZ" : "Ombrisk");
        xml::Document doc;
        TMeldingen meldingen = {"een melding"};
        // A signal is handed over on purpose: the bare root below shows that the refusal comes
        // before anything of the plan is written.
        const bool gevuld = zuz ? MaakXML_ZUZout(-1, "Plan A", "", "v", &meldingen, *j.Scherm, *j.In, *j.Uit,
                                                 {Signaal("1")}, {}, doc)
                                : SchrijfZr(doc, j, meldingen, -1, {Signaal("1")});
        EXPECT_FALSE(gevuld);
        // The refusal is added behind the message that was already in the list, and does not go
        // into the document.
        EXPECT_EQ(meldingen.back(), "Vullen XML: Onbekend plannummer -1");
        EXPECT_EQ(doc.Tekst(false), std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
                                        (zuz ? "<ZUZ_Output/>" : "<ZR_Output/>"));
    }
}

TEST(OutputFrame, OnvolledigeUitvoerHoudtSignalenScreeningEnMeldingen) {
    UitvoerOmgeving omgeving;
    const Jaar j = Jaar::Leeg(Voorbeeld("MK"));
    xml::Document doc;
    TMeldingen meldingen = {"eerste", "tweede"};
    ASSERT_TRUE(SchrijfZr(doc, j, meldingen, 0, {Signaal("11"), Signaal("12")}, {Signaal("21")},
                          {Bevinding("a"), Bevinding("b")}));
    const Gelezen g(doc);
    EXPECT_EQ(g.Kinderen(), (Namen{"ResultVal", "PLAN"}));
    // The value for a year whose calculation did not complete.
    EXPECT_EQ(g.Tekst("ResultVal"), "99");
    EXPECT_EQ(g.Kinderen("PLAN"), (Namen{"MESTCHECK", "SIGNALERINGEN", "SCREENING", "MESSAGES"}));
    EXPECT_EQ(g.Kinderen("PLAN/SIGNALERINGEN"), (Namen{"SgnInv", "SgnInv", "SgnRes"}));
    EXPECT_EQ(g.Kinderen("PLAN/SIGNALERINGEN/SgnInv[1]"),
              (Namen{"itemnr", "sign_num", "sign_cod", "categorie", "onderwerp", "soort", "kengetal", "waarde",
                     "kenmerk", "actie"}));
    // The index in these paths counts from 0 and itemnr from 1, so SgnInv[1] is the second row:
    // itemnr 2 with signal 12. Rows keep the order of the list.
    EXPECT_EQ(g.Tekst("PLAN/SIGNALERINGEN/SgnInv[1]/itemnr"), "2");
    EXPECT_EQ(g.Tekst("PLAN/SIGNALERINGEN/SgnInv[1]/sign_cod"), "R1_12");
    // Numbering starts again for each list: the only result signal gets 1, not 3 after the two
    // input signals.
    EXPECT_EQ(g.Tekst("PLAN/SIGNALERINGEN/SgnRes/itemnr"), "1");
    EXPECT_EQ(g.Kinderen("PLAN/SCREENING"), (Namen{"ScreenRes", "ScreenRes"}));
    EXPECT_EQ(g.Kinderen("PLAN/SCREENING/ScreenRes[1]"),
              (Namen{"itemnr", "omschr", "eenheid", "minimum", "maximum", "waarde", "result"}));
    EXPECT_EQ(g.Tekst("PLAN/SCREENING/ScreenRes[1]/omschr"), "b");
    EXPECT_EQ(g.Tekst("PLAN/SCREENING/ScreenRes[1]/itemnr"), "2");
    EXPECT_EQ(g.Kinderen("PLAN/MESSAGES"), (Namen{"Message", "Message"}));
    EXPECT_EQ(g.Tekst("PLAN/MESSAGES/Message[1]"), "tweede");
}

TEST(OutputFrame, LegeLijstenGevenGeenBlokken) {
    UitvoerOmgeving omgeving;
    const Jaar j = Jaar::Leeg(Voorbeeld("MK"));
    xml::Document doc;
    TMeldingen meldingen;
    ASSERT_TRUE(SchrijfZr(doc, j, meldingen));
    // MESTCHECK does not depend on the lists and stays, even for an incomplete year.
    EXPECT_EQ(Gelezen(doc).Kinderen("PLAN"), (Namen{"MESTCHECK"}));
}

TEST(OutputFrame, JaarkoppenVanEenBibliotheekrun) {
    const Jaar j = Jaar::Leeg(Voorbeeld("MK"));
    // A heading is a line of exactly twelve characters, such as "BEDRIJF 2024". In a library run
    // it is dropped when another heading follows or when it is the last line. In the first case
    // 2024 goes because 2023 follows, 2023 stays because a message follows, and 2022 goes as the
    // last. "BEDRIJF 20245" has thirteen characters and "BEDRIJF 202" eleven, so both count as
    // ordinary messages.
    struct Geval {
        const char* naam;
        bool bibliotheek;
        TMeldingen regels;
        Namen verwacht;
    } gevallen[] = {
        {"kop, kop, melding, kop: de kop voor een kop en de laatste vallen weg", true,
         {"BEDRIJF 2024", "BEDRIJF 2023", "melding", "BEDRIJF 2022"}, {"BEDRIJF 2023", "melding"}},
        {"langer of korter dan twaalf tekens blijft", true,
         {"BEDRIJF 20245", "BEDRIJF 202", "BEDRIJF 2024"}, {"BEDRIJF 20245", "BEDRIJF 202"}},
        {"buiten een bibliotheek blijft alles", false,
         {"BEDRIJF 2024", "BEDRIJF 2023"}, {"BEDRIJF 2024", "BEDRIJF 2023"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ZetModus(g.bibliotheek ? modus_bibliotheek : modus_interactief);
        xml::Document doc;
        TMeldingen meldingen = g.regels;
        ASSERT_TRUE(SchrijfZr(doc, j, meldingen));
        // The mode outlives the call that set it, so it goes back to interactive before the rows
        // are compared.
        ZetModus(modus_interactief);
        Namen berichten;
        // Kept in a variable because the loop walks over node handles, not copies; a temporary
        // inside the loop's range expression would be gone before the first row was read.
        const Gelezen gelezen(doc);
        for (pugi::xml_node m : gelezen.Knoop("PLAN/MESSAGES")) berichten.push_back(m.text().get());
        EXPECT_EQ(berichten, g.verwacht);
    }
}

// A failure halfway through the results (the dump table cannot be written) keeps what was
// written before it, still writes the signals and the messages, the failure's text among them,
// and makes the writer give false.
TEST(OutputFrame, MislukkingHoudtHetBegonneneEnMeldtHet) {
    UitvoerOmgeving omgeving;
    const Jaar j(Voorbeeld("MK"));
    // The process number keeps test programs that run at the same time out of each other's
    // directory.
    const auto map = std::filesystem::temp_directory_path() / ("tolvane_uitvoer_" + std::to_string(::getpid()));
    // A directory takes the name of the first dump table, so opening that table as a file fails
    // whatever rights the user has.
    std::filesystem::create_directories(map / "Bedrijven.dmp1");
    xml::Document doc;
    TMeldingen meldingen = {"een melding"};
    EXPECT_FALSE(SchrijfZr(doc, j, meldingen, 0, {Signaal("1")}, {}, {}, (map / "Bedrijven").string()));
    // Removed before the first ASSERT, which could leave the test and the directory behind.
    std::filesystem::remove_all(map);
    // An ASSERT, because the next line reads the second message.
    ASSERT_EQ(meldingen.size(), 2u);
    // rfind from position 0 tests the beginning only; the rest of the text varies with the
    // temporary directory.
    EXPECT_EQ(meldingen[1].rfind("Vullen XML: Probleem bij bedrijf Plan A: \nKan bestand ", 0), 0u) << meldingen[1];
    const Gelezen g(doc);
    EXPECT_TRUE(g.Heeft("PLAN/ALGEMEEN"));
    EXPECT_TRUE(g.Heeft("PLAN/VOEDING"));
    EXPECT_TRUE(g.Heeft("PLAN/SIGNALERINGEN"));
    Namen berichten;
    for (pugi::xml_node m : g.Knoop("PLAN/MESSAGES")) berichten.push_back(m.text().get());
    // The failure's text holds a line break, so this also requires that the break survives writing
    // and reading back.
    EXPECT_EQ(berichten, meldingen);
}

}  // namespace
