// File names made of names from documents: a plain, visible name, never a path or a hidden
// file, and within one run never the name of a file written before.

#include <gtest/gtest.h>

#include <string>

#include "model/paths.h"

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

}  // namespace
