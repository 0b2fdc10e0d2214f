/*
 * Checks how single values are looked up and changed in ini data. The text functions IniZoekIn and
 * IniZetIn are tested on strings alone, with a missing value given as nullopt and a change
 * returned as the whole new text. The number, flag and text functions then work on real files in a
 * temporary folder, where a caller's default takes the place of a value that is missing or no
 * number. A write must leave the rest of the text byte for byte as it was.
 */
#include <gtest/gtest.h>

#include "sheets/program/ini_file.h"
#include "sheets_support.h"
#include "test_support.h"

namespace tolvane {
namespace {

TEST(IniBestand, LeestZoalsProfielbestanden) {
    const std::string tekst =
        "; commentaar\r\n[Gebruik]\r\n  BeginDir = C:\\Data\\Mijn Map  \r\nLogo=a=b.jpg\r\n[gebruik]\r\nBeginDir=tweede\r\n"
        "[Rapport]\r\nBas1=0\r\n";
    struct Geval {
        const char* naam;
        const char* sectie;
        const char* sleutel;
        std::optional<std::string> waarde;
    };
    // The text holds the section twice, as [Gebruik] and [gebruik]. The first match counts, so
    // BeginDir never yields "tweede".
    const Geval gevallen[] = {
        {"blanks around key and value dropped, case of the value kept", "Gebruik", "BeginDir", "C:\\Data\\Mijn Map"},
        {"section and key without regard to case", "GEBRUIK", "begindir", "C:\\Data\\Mijn Map"},
        {"the first '=' splits, the rest is the value", "Gebruik", "Logo", "a=b.jpg"},
        {"a key of another section is not seen", "Gebruik", "Bas1", std::nullopt},
        {"missing section", "Bedrijf", "Naam", std::nullopt},
        {"the line end is not part of the value", "Rapport", "Bas1", "0"},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(IniZoekIn(tekst, g.sectie, g.sleutel), g.waarde) << g.naam;
}

TEST(IniBestand, SchrijftAlleenDeEneRegel) {
    // Bytes of another code page, comments, odd spacing and the CR LF line ends stay as they were.
    const std::string oud = "[Gebruik]\r\n; laat staan\r\nRapportKeuze = 1\r\nNaam=Caf\xe9 \r\n\r\n[Rapport]\r\nBas1=1\r\n";
    // The found key keeps its own spelling and the blank before '='; all that follows '=' is
    // replaced, so " = 1" becomes " =2".
    EXPECT_EQ(IniZetIn(oud, "gebruik", "RAPPORTKEUZE", "2"),
              "[Gebruik]\r\n; laat staan\r\nRapportKeuze =2\r\nNaam=Caf\xe9 \r\n\r\n[Rapport]\r\nBas1=1\r\n");
    // A new key goes below the last filled line of its section, above the blank line that
    // separates it from [Rapport].
    EXPECT_EQ(IniZetIn(oud, "Gebruik", "ToonVeen", "0"),
              "[Gebruik]\r\n; laat staan\r\nRapportKeuze = 1\r\nNaam=Caf\xe9 \r\nToonVeen=0\r\n\r\n[Rapport]\r\nBas1=1\r\n");
    EXPECT_EQ(IniZetIn(oud, "Bedrijf", "Naam", "De Hoeve"), oud + "[Bedrijf]\r\nNaam=De Hoeve\r\n");
    // A last line without a line end gets one first, else the new key would be glued to "x=1". The
    // new lines take the LF of the text.
    EXPECT_EQ(IniZetIn("[A]\nx=1", "A", "y", "2"), "[A]\nx=1\ny=2\n");
    EXPECT_EQ(IniZetIn("", "A", "y", "2"), "[A]\ny=2\n");
    // A line break inside a value would end it early and turn its remainder into a line of its
    // own, so it is refused.
    EXPECT_EQ(test::Fout([] { IniZetIn("", "A", "y", "twee\nregels"); }),
              "Ini-bestand: sleutel y kan deze tekst niet bewaren");
}

TEST(IniBestand, GetallenEnVlaggenMetStandaard) {
    test::TTijdelijkeMap map;
    const std::string pad = map / "t.ini";
    test::Schrijf(pad, "[G]\nzeven=7\nmin=-3\nplus=+4\nrommel=7x\nleeg=\nnul=0\n");
    EXPECT_EQ(IniLeesGetal(pad, "G", "zeven", 5), 7);
    EXPECT_EQ(IniLeesGetal(pad, "G", "min", 5), -3);
    EXPECT_EQ(IniLeesGetal(pad, "G", "plus", 5), 4);
    // The whole value must be a number: "7x" gives the default 5, not 7.
    EXPECT_EQ(IniLeesGetal(pad, "G", "rommel", 5), 5);
    EXPECT_EQ(IniLeesGetal(pad, "G", "leeg", 5), 5);
    EXPECT_EQ(IniLeesGetal(pad, "G", "ontbreekt", 5), 5);
    EXPECT_EQ(IniLeesGetal(map / "geen.ini", "G", "zeven", 5), 5);
    EXPECT_TRUE(IniLeesVlag(pad, "G", "zeven", false));
    EXPECT_FALSE(IniLeesVlag(pad, "G", "nul", true));
    // Text that is no number leaves the flag at its default, here true.
    EXPECT_TRUE(IniLeesVlag(pad, "G", "rommel", true));

    IniSchrijfVlag(pad, "G", "nul", true);
    // Neither the file nor its section exists yet; writing creates both.
    IniSchrijfTekst(map / "nieuw.ini", "Bedrijf", "Naam", "x");
    EXPECT_EQ(test::Lees(pad), "[G]\nzeven=7\nmin=-3\nplus=+4\nrommel=7x\nleeg=\nnul=1\n");
    EXPECT_EQ(test::Lees(map / "nieuw.ini"), "[Bedrijf]\nNaam=x\n");
}

}  // namespace
}  // namespace tolvane
