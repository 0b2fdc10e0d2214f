// File names made of names from documents: a plain, visible name, never a path or a hidden
// file, and within one run never the name of a file written before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/paths.h"
#include "model/screen_input.h"
#include "model/text_bounds.h"

using namespace tolvane;

namespace {

TEST(Bestandsnamen, ZichtbareNaam) {
    const std::string lang(300, 'a');
    const std::string langUtf8 = std::string(199, 'a') + "\xc3\xa9" + "b";  // é across the cut
    const struct {
        const char* naam;
        std::string in, uit;
    } gevallen[] = {
        {"gewone naam", "Hoeve Oost", "Hoeve Oost"},
        {"punt in de naam blijft", "Maatschap v.d. Berg", "Maatschap v.d. Berg"},
        {"dubbele punt in de naam blijft", "Hoeve: locatie 2", "Hoeve: locatie 2"},
        {"leeg", "", ""},
        {"alleen een slash", "/", ""},
        {"alleen een backslash", "\\", ""},
        {"een punt", ".", ""},
        {"twee punten", "..", ""},
        {"punten en blanco's", " . . ", ""},
        {"map erbij", "../../etc/passwd", "passwd"},
        {"windows-pad", "C:\\data\\Hoeve.tvn", "Hoeve.tvn"},
        {"stationsletter", "C:vorig", "vorig"},
        {"eindigt op een slash", "map/", ""},
        {"verborgen naam", ".bashrc", "bashrc"},
        {"blanco's eromheen", "  Hoeve  ", "Hoeve"},
        {"stuurtekens", "Ho\teve\n", "Hoeve"},
        {"te lang", lang, std::string(200, 'a')},
        {"te lang, knip niet in een teken", langUtf8, std::string(199, 'a')},
    };
    for (const auto& g : gevallen) EXPECT_EQ(ZichtbareNaam(g.in), g.uit) << g.naam;
}

// One run: every name visible, none twice (without regard to case), a message whenever the
// name is not used as it stands.
TEST(Bestandsnamen, EenRunGeeftElkeNaamEenKeer) {
    TBestandsnamen namen;
    const struct {
        const char* naam;
        std::string in, ext, uit;
        bool melding;
    } gevallen[] = {
        {"gewone naam", "Hoeve", ".tvn", "Hoeve.tvn", false},
        {"zelfde naam", "Hoeve", ".tvn", "Hoeve_2.tvn", true},
        {"zelfde naam, andere letters", "HOEVE", ".tvn", "HOEVE_3.tvn", true},
        {"zelfde naam, andere extensie", "Hoeve", ".aid", "Hoeve.aid", false},
        {"leeg", "", ".tvn", "plan1.tvn", true},
        {"slash", "/", ".tvn", "plan2.tvn", true},
        {"punt", ".", ".tvn", "plan3.tvn", true},
        {"twee punten", "..", ".tvn", "plan4.tvn", true},
        {"een plan dat zo heet", "plan1", ".tvn", "plan1_2.tvn", true},
        {"pad naar een gegeven naam", "../Hoeve", ".tvn", "Hoeve_4.tvn", true},
        {"achtervoegsel", "bedrijf", "_out.xml", "bedrijf_out.xml", false},
    };
    for (const auto& g : gevallen) {
        std::string melding = "oud";
        EXPECT_EQ(namen.Geef(g.in, g.ext, &melding), g.uit) << g.naam;
        EXPECT_EQ(!melding.empty(), g.melding) << g.naam << ": " << melding;
        if (g.melding) {
            EXPECT_NE(melding.find("\"" + g.uit + "\""), std::string::npos) << melding;
        }
    }
    std::string melding;
    namen.Geef("Hoeve", ".tvn", &melding);
    EXPECT_EQ(melding, "Het bestand \"Hoeve.tvn\" is in deze run al geschreven; dit bestand heet \"Hoeve_5.tvn\"");
    namen.Geef("..", ".aid", &melding);
    EXPECT_EQ(melding, "De naam \"..\" is geen zichtbare bestandsnaam; het bestand heet \"plan1.aid\"");
    // A name too long for the file system says so, not that it cannot be seen.
    const std::string lang(236, 'z');
    namen.Geef(lang, ".tvn", &melding);
    EXPECT_EQ(melding, "De naam \"" + lang + "\" is te lang voor een bestandsnaam (meer dan 200 bytes); het bestand heet \"" +
                           std::string(200, 'z') + ".tvn\"");
}


// What a document names a plan with is one line of a file, a table row or a page: a control
// character (a raw 0x01 once reached the signal list) becomes a blank and a noncharacter U+FFFD,
// each told with the field, and a text past its bound is cut on a character boundary.
TEST(TekstGrenzen, NamenEnOmschrijvingenBegrensdEnGemeld) {
    const std::string stuur = " bevat een stuurteken; het is vervangen door een spatie";
    const std::string geen = " bevat een teken dat in geen tekst mag staan; het is vervangen door \xEF\xBF\xBD";
    const struct {
        const char* wat;
        std::string in, uit, melding;  // no message: unchanged
    } gevallen[] = {
        {"gewoon", "Hoeve Caf\xC3\xA9 \xC2\xB0", "Hoeve Caf\xC3\xA9 \xC2\xB0", ""},
        {"0x01", "Zand\x01hoeve", "Zand hoeve", stuur},
        {"tab, line feed, DEL and C1", "a\tb\nc\x7F" "d\xC2\x85" "e", "a b c d e", stuur},
        {"U+FDD0", "Jan \xEF\xB7\x90", "Jan \xEF\xBF\xBD", geen},
        {"U+1FFFE", "Jan \xF0\x9F\xBF\xBE", "Jan \xEF\xBF\xBD", geen},
        {"both, and too long", "\x02" + std::string(60, 'x') + "\xEF\xB7\x90",
         " " + std::string(49, 'x'), stuur + ", en" + geen + ", en is langer dan 50 tekens en afgekort tot \" " +
                                         std::string(49, 'x') + "\""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TPlan plan;
        plan.PlanNaam = g.in;
        plan.Invoer.Veehouder = g.in;
        plan.Invoer.VrdAanlegKv[plan.Invoer.VrdAanlegKv.Laag + 1].Omschr = g.in;
        const std::vector<std::string> meldingen = BegrensPlanTeksten(plan);
        const std::vector<std::string> partijen = BegrensPartijTeksten(plan.Invoer);
        EXPECT_EQ(plan.PlanNaam, g.uit);
        if (g.melding.empty()) {
            EXPECT_EQ(meldingen, std::vector<std::string>{});
            EXPECT_EQ(partijen, std::vector<std::string>{});
            continue;
        }
        ASSERT_EQ(meldingen.size(), 2u);
        EXPECT_EQ(meldingen[0], "Plannaam" + g.melding + ".");
        EXPECT_EQ(meldingen[1].rfind("Veehouder bevat een", 0), 0u) << meldingen[1];
        ASSERT_EQ(partijen.size(), 1u);
        EXPECT_EQ(partijen[0].rfind("Aanleg krachtvoer partij 2: omschrijving bevat een", 0), 0u) << partijen[0];
    }
}

}  // namespace
