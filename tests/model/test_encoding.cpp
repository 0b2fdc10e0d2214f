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

}  // namespace
