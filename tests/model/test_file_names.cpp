// File names made of names from documents: a plain, visible name, never a path or a hidden
// file, and within one run never the name of a file written before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/encoding.h"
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

// A farm's file name is its whole plan name: what no file name or code page holds escaped, so
// that the file gives the plan name back and two farms never share a file.
TEST(Bestandsnamen, PlanBestandsnaam) {
    const struct {
        const char* naam;
        std::string plan, stam;
    } gevallen[] = {
        {"slash en punten blijven deel van de naam", "Mts. Jansen/de Vries 2024", "Mts. Jansen%2Fde Vries 2024"},
        {"ander deel voor de slash", "Fam. Bakker/de Vries 2024", "Fam. Bakker%2Fde Vries 2024"},
        {"apostrof en ampersand", "Mts. v.d. Hoek/ter Braak & Zn. 2025", "Mts. v.d. Hoek%2Fter Braak & Zn. 2025"},
        {"apostrof", "Hoeve 't Gerendal \xE2\x80\x93 Br\xC3\xBCls-Ploemen 2026", "Hoeve 't Gerendal \xE2\x80\x93 Br\xC3\xBCls-Ploemen 2026"},
        {"buiten de codetabel",
         "Opfok 't Hooge L\xC3\xA2nd \xE2\x80\x93 \xC5\x8A\xC3\xB8r\xC3\xB0w\xC3\xADjk \xE7\x89\xA7\xE5\xA0\xB4 \xF0\x9F\x90\x84 2024",
         "Opfok 't Hooge L\xC3\xA2nd \xE2\x80\x93 %C5%8A\xC3\xB8r\xC3\xB0w\xC3\xADjk %E7%89%A7%E5%A0%B4 %F0%9F%90%84 2024"},
        {"windows-tekens en procent", "A\\B:C*D?E\"F<G>H|I 5%", "A%5CB%3AC%2AD%3FE%22F%3CG%3EH%7CI 5%25"},
        {"punt of blanco aan de rand", ". Hoeve .", "%2E Hoeve %2E"},
        {"twee punten", "..", "%2E%2E"},
        {"een pad als naam", "../../etc/x", "%2E.%2F..%2Fetc%2Fx"},
        {"stuurteken", "a\tb", "a%09b"},
        {"geen tekst", "a\xFF" "b", "a%FFb"},
        {"leeg", "", ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::string stam = PlanBestandsnaam(g.plan);
        EXPECT_EQ(stam, g.stam);
        EXPECT_EQ(AlleenBestandsnaam(stam), stam);
        EXPECT_EQ(Utf8NaarCp1252(stam).find('?'), std::string::npos);
        if (g.plan != "a\xFF" "b") {
            EXPECT_EQ(PlanNaamVanBestand(stam), g.plan);
        }
    }
    // A file named otherwise keeps its name as its plan's.
    EXPECT_EQ(PlanNaamVanBestand("Hoeve 100%"), "Hoeve 100%");
    EXPECT_EQ(PlanNaamVanBestand("Hoeve %FF"), "Hoeve %FF");
    // Names that meet get a counter, and say so.
    TBestandsnamen namen;
    std::string melding;
    EXPECT_EQ(namen.GeefPlan("Mts. Jansen/Bos 2025", ".tvn", &melding), "Mts. Jansen%2FBos 2025.tvn");
    EXPECT_EQ(melding, "");
    EXPECT_EQ(namen.GeefPlan("MTS. JANSEN/BOS 2025", ".tvn", &melding), "MTS. JANSEN%2FBOS 2025_2.tvn");
    EXPECT_NE(melding.find("al geschreven"), std::string::npos);
}

}  // namespace
