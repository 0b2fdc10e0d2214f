// Comparing texts without regard to case: ASCII and Latin-1 letters fold, other characters and
// invalid bytes compare as they are read.

#include <gtest/gtest.h>

#include <string>

#include "model/encoding.h"

using namespace tolvane;

namespace {

TEST(Tekens, GelijkZonderHoofdletters) {
    const struct {
        const char* naam;
        std::string a, b;
        bool gelijk;
    } gevallen[] = {
        {"ascii, andere letters", "melk_VET", "MELK_vet", true},
        {"ascii, ander teken", "melk_vet", "melk-vet", false},
        {"ascii, langer", "melk_vet", "melk_vet2", false},
        {"ascii, korter", "Act", "Ac", false},
        {"leeg tegen leeg", "", "", true},
        {"leeg tegen tekst", "", "a", false},
        {"latin-1 letters", "Éénjarig", "ééNJARIG", true},
        {"ÿ en Ÿ", "\xc3\xbf", "\xc5\xb8", true},
        {"ascii tegen niet-ascii van andere lengte", "e", "\xc3\xa9", false},
        {"ongeldige byte tegen het vervangteken", "a\xff", "A\xef\xbf\xbd", true},
        {"niet-ascii, ander woord", "\xc3\xa9t\xc3\xa9", "\xc3\xa9tu", false},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(GelijkZonderHoofdletters(g.a, g.b), g.gelijk) << g.naam;
        EXPECT_EQ(GelijkZonderHoofdletters(g.b, g.a), g.gelijk) << g.naam << " (omgekeerd)";
    }
}

// The ASCII meaning folds only A..Z: accented letters and bytes that are no UTF-8 (a file name
// in the code page) stay as they are, where the Latin-1 meaning folds or replaces them. Its hash
// agrees with its comparison.
TEST(Tekens, AlleenAsciiHoofdletters) {
    const struct {
        std::string a, b;
        bool gelijk;
    } gevallen[] = {
        {"Bedrijven.DMP1", "bedrijven.dmp1", true},
        {"[@`{", "[@`{", true},
        {"@", "`", false},
        {"\xc3\x89\xc3\xa9N", "\xc3\xa9\xc3\xa9n", false},
        {"Caf\xe9.XML", "caf\xe9.xml", true},
        {"a\xff", "A\xef\xbf\xbd", false},
        {"abc", "abcd", false},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(GelijkZonderAsciiHoofdletters(g.a, g.b), g.gelijk) << g.a << " / " << g.b;
        if (g.gelijk) {
            EXPECT_EQ(HashZonderAsciiHoofdletters(g.a), HashZonderAsciiHoofdletters(g.b)) << g.a;
        }
    }
    EXPECT_EQ(KleineLettersAscii("\xc3\x89T\xc3\x89 Caf\xe9 AZ"), "\xc3\x89t\xc3\x89 caf\xe9 az");
    EXPECT_EQ(KleineLetters("\xc3\x89T\xc3\x89"), "\xc3\xa9t\xc3\xa9");
}

// Plain ASCII takes a short way; a text with one character above it goes the whole way.
TEST(Tekens, HoofdKleinEnCodepagina) {
    const struct {
        std::string in, hoofd, klein;
    } letters[] = {
        {"", "", ""},
        {"Melk_vet 4,4%", "MELK_VET 4,4%", "melk_vet 4,4%"},
        {"az@[`{AZ", "AZ@[`{AZ", "az@[`{az"},
        {"\xc3\xa9t\xc3\xa9 Zomer", "\xc3\x89T\xc3\x89 ZOMER", "\xc3\xa9t\xc3\xa9 zomer"},
        {"a\xff", "A\xef\xbf\xbd", "a\xef\xbf\xbd"},
    };
    for (const auto& l : letters) {
        EXPECT_EQ(HoofdLetters(l.in), l.hoofd) << l.in;
        EXPECT_EQ(KleineLetters(l.in), l.klein) << l.in;
    }
    const struct {
        std::string in;
        std::size_t max;
        std::string uit;
    } codepagina[] = {
        {"Graskuil", std::string::npos, "Graskuil"},
        {"Graskuil", 4, "Gras"},
        {"Graskuil", 0, ""},
        {"", 3, ""},
        {"caf\xc3\xa9 \xe2\x82\xac", std::string::npos, "caf\xe9 \x80"},
        {"caf\xc3\xa9 \xe2\x82\xac", 4, "caf\xe9"},
        {"\xe2\x86\x92x", std::string::npos, "?x"},
    };
    for (const auto& c : codepagina) EXPECT_EQ(Utf8NaarCp1252(c.in, c.max), c.uit) << c.in << " " << c.max;
}

}  // namespace
