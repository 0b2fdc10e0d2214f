// The report as a reader meets it: on no page of any example's report does a text stand over,
// against or outside another text's place, and the check itself sees a column moved by hand.

#include <gtest/gtest.h>

#include "example_reports.h"
#include "layout_check.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

std::string Tekst(int x, int y, int breedte, std::string_view tekst, int grootte = 10) {
    return "tekst " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(breedte) + " \"Arial\" " +
           std::to_string(grootte) + " - 000000 \"" + std::string(tekst) + "\"\n";
}

TEST(RapportOpmaak, TheCheckFindsWhatAReaderWouldSee) {
    const int y = PagRij(10);
    // A table of four rows: labels and two right-aligned value columns ending on columns 11 and 15;
    // the second row has no value in the first column.
    auto tabel = [&](int labelBreedte, int waardeBegin) {
        std::string t = "pagina 1\n" + Tekst(PagKol(0), y, 2000, "Melkvee") + Tekst(waardeBegin, y, 300, "12") +
                        Tekst(PagKol(0), y + 280, labelBreedte, "Jongvee") +
                        Tekst(PagKol(0), y + 560, 2000, "Overig") + Tekst(PagKol(11) - 300, y + 560, 300, "34") +
                        Tekst(PagKol(11) - 300, y + 840, 300, "46");
        for (int r = 0; r < 4; ++r) t += Tekst(PagKol(15) - 300, y + 280 * r, 300, "7");
        return t;
    };
    const struct {
        const char* Naam;
        std::string Opname;
        std::size_t Fouten;
    } gevallen[] = {
        {"a table that fits", tabel(2000, PagKol(11) - 300), 0},
        {"a label that runs into the value column on a row of its own", tabel(3400, PagKol(11) - 300), 1},
        {"a value column moved onto the labels", tabel(2000, PagKol(6)), 1},
        {"two texts 30 twips apart", "pagina 1\n" + Tekst(1000, y, 1000, "a") + Tekst(2030, y, 500, "b"), 1},
        {"two texts 40 twips apart", "pagina 1\n" + Tekst(1000, y, 1000, "a") + Tekst(2040, y, 500, "b"), 0},
        {"texts a line apart", "pagina 1\n" + Tekst(1000, y, 1000, "a") + Tekst(1000, y + 280, 500, "b"), 0},
        {"a text past the right edge", "pagina 1\n" + Tekst(10000, y, 1200, "a"), 1},
        {"a text left of the frame", "pagina 1\n" + Tekst(700, y, 100, "a"), 1},
        {"the same texts on two pages", "pagina 1\n" + Tekst(1000, y, 1000, "a") + "pagina 2\n" +
                                             Tekst(1000, y, 1000, "a"), 0},
    };
    for (const auto& g : gevallen) {
        const auto fouten = OpmaakFouten(g.Opname);
        EXPECT_EQ(fouten.size(), g.Fouten) << g.Naam << (fouten.empty() ? "" : ": " + fouten[0]);
    }
}

TEST(RapportOpmaak, NoTextOverTextOnAnyPageOfAnyExampleReport) {
    const auto& rapporten = VoorbeeldRapporten();
    // Three full cycle farms under two report types, two ZUZ documents, three navigator documents.
    EXPECT_EQ(rapporten.size(), 11U);
    for (const TVoorbeeldRapport& r : rapporten) {
        SCOPED_TRACE(r.Naam);
        ASSERT_TRUE(r.Fout.empty()) << r.Fout;
        ASSERT_GT(TekstenPerPagina(r.Opname).size(), 1U);
        std::size_t getoond = 0;
        for (const std::string& f : OpmaakFouten(r.Opname))
            if (++getoond <= 400) ADD_FAILURE() << f;
    }
}

// Moving one column of a real page by two columns to the left is seen.
TEST(RapportOpmaak, AColumnMovedByHandIsSeen) {
    const TVoorbeeldRapport& r = VoorbeeldRapporten().front();
    ASSERT_TRUE(r.Fout.empty()) << r.Fout;
    ASSERT_TRUE(OpmaakFouten(r.Opname).empty());
    // The values that end on column 19 of every page end on column 17.
    std::string verschoven;
    std::size_t begin = 0, verplaatst = 0;
    while (begin < r.Opname.size()) {
        const std::size_t eind = r.Opname.find('\n', begin);
        std::string regel = r.Opname.substr(begin, eind - begin);
        if (const auto t = PaginaTeksten(regel + "\n"); !t.empty() && t[0].X + t[0].Breedte == PagKol(19)) {
            regel = Tekst(t[0].X - 2 * 333, t[0].Y, t[0].Breedte, t[0].Tekst, t[0].Grootte);
            regel.pop_back();
            ++verplaatst;
        }
        verschoven += regel + "\n";
        begin = eind + 1;
    }
    ASSERT_GT(verplaatst, 10U);
    EXPECT_FALSE(OpmaakFouten(verschoven).empty());
}

}  // namespace
