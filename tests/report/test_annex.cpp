// The annex pages: the signal list 40 a page with the result signals set apart, the code
// letters, every screening finding over as many pages as it needs, and the confrontation
// matrix's figures at their columns.

#include <gtest/gtest.h>

#include "page_texts.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

TSignalering Signaal(const std::string& nr, const std::string& kenmerk = "HOOG") {
    TSignalering s;
    s.Sign_num = nr;
    s.Categorie = "Voer";
    s.Onderwerp = "Rantsoen";
    s.Soort = "Gehalte";
    s.Kengetal = "RE";
    s.Waarde = "170";
    s.Kenmerk = kenmerk;
    return s;
}

struct TBijlage {
    TRapportPlan Plan = TRapportPlan::Kring();
    std::vector<TSignalering> Resultaat;

    TBijlage(int nInvoer, int nResultaat) {
        Plan.KiesSecties({72});
        for (int i = 0; i < nInvoer; ++i) Plan.Signalen.push_back(Signaal("I" + std::to_string(i + 1)));
        for (int i = 0; i < nResultaat; ++i) Resultaat.push_back(Signaal("R" + std::to_string(i + 1)));
    }
    TRapportGegevens Gegevens() const {
        TRapportGegevens g = Plan.Gegevens();
        g.SignRes = Resultaat;
        return g;
    }
    // The signal numbers of a page, by row; an empty row between two signals shows as "".
    std::vector<std::string> Nummers(int pagina) {
        const TRapportGegevens g = Gegevens();
        const auto t = PaginaTeksten(TekenPagina(Plan, pagina, &g));
        std::vector<std::string> uit;
        for (int rij = 9; rij <= 50; ++rij) {
            std::string nr;
            for (const TPaginaTekst& x : t)
                if (x.Y == GridRij(rij) && x.X == GridKol(0)) nr = x.Tekst;
            uit.push_back(nr);
        }
        while (!uit.empty() && uit.back().empty()) uit.pop_back();
        return uit;
    }
};

std::vector<std::string> Reeks(const std::string& voor, int van, int tot) {
    std::vector<std::string> uit;
    for (int i = van; i <= tot; ++i) uit.push_back(voor + std::to_string(i));
    return uit;
}

TEST(RapportBijlage, SignalsFortyAPageResultSignalsSetApart) {
    TBijlage b(30, 15);
    // The annex is the third page: cover, contents, signals.
    std::vector<std::string> eerste = Reeks("I", 1, 30);
    eerste.push_back("");
    for (const std::string& r : Reeks("R", 1, 10)) eerste.push_back(r);
    EXPECT_EQ(b.Nummers(3), eerste);
    EXPECT_EQ(b.Nummers(4), Reeks("R", 11, 15));
    const TRapportGegevens g = b.Gegevens();
    const auto vervolg = PaginaTeksten(TekenPagina(b.Plan, 4, &g));
    EXPECT_NE(ZoekTekst(vervolg, "BIJLAGE - Signaleringen en kruisverbanden (vervolg)"), nullptr);
    EXPECT_EQ(AantalRapportPaginas(g), 4);
}

TEST(RapportBijlage, FortySignalsFillOnePageWithoutAnEmptyOne) {
    TBijlage b(40, 0);
    const TRapportGegevens g = b.Gegevens();
    EXPECT_EQ(AantalRapportPaginas(g), 3);
    EXPECT_EQ(b.Nummers(3), Reeks("I", 1, 40));
    // Nothing answers to a fourth page.
    EXPECT_EQ(TekenPagina(b.Plan, 4, &g), "");
    // The first result signal on top of a page keeps its empty row above it.
    TBijlage c(40, 3);
    std::vector<std::string> tweede{""};
    for (const std::string& r : Reeks("R", 1, 3)) tweede.push_back(r);
    EXPECT_EQ(c.Nummers(4), tweede);
}

TEST(RapportBijlage, CodeLetterOfEachFeature) {
    const std::pair<std::string, std::string> gevallen[] = {
        {"HOOG", "H"}, {"LAAG", "L"}, {"AANGEPAST", "A"}, {"NAW", "N"}, {"FORF", "F"},
        {"TEKORT", "T"}, {"ONGELIJK", "O"}, {"", ""}, {"hoog", ""}, {"ANDERS", ""},
    };
    TBijlage b(0, 0);
    for (const auto& [kenmerk, letter] : gevallen) b.Plan.Signalen.push_back(Signaal(kenmerk.empty() ? "x" : kenmerk, kenmerk));
    const TRapportGegevens g = b.Gegevens();
    const auto t = PaginaTeksten(TekenPagina(b.Plan, 3, &g));
    for (std::size_t i = 0; i < std::size(gevallen); ++i) {
        std::string gevonden;
        for (const TPaginaTekst& x : t)
            if (x.Y == GridRij(9 + static_cast<double>(i)) && x.X == GridKol(30.7)) gevonden = x.Tekst;
        EXPECT_EQ(gevonden, gevallen[i].second) << gevallen[i].first;
    }
}

// A value of up to eight digits stays clear of a long key figure before it and of its letter,
// and the widest letter ends within the frame.
TEST(RapportBijlage, ValuesOfEightDigitsKeepTheirGap) {
    TBijlage b(0, 0);
    for (const char* waarde : {"12345678", "-1234567", "99999.99", "7"})
        for (const char* kenmerk : {"HOOG", "ONGELIJK"}) {
            TSignalering s = Signaal(waarde, kenmerk);
            s.Kengetal = "Stikstofbodemoverschot per hectare grasland en bouwland";
            s.Waarde = waarde;
            b.Plan.Signalen.push_back(s);
        }
    const TRapportGegevens g = b.Gegevens();
    const auto t = PaginaTeksten(TekenPagina(b.Plan, 3, &g));
    for (std::size_t i = 0; i < b.Plan.Signalen.size(); ++i) {
        const TSignalering& s = b.Plan.Signalen[i];
        std::vector<const TPaginaTekst*> rij;
        for (const TPaginaTekst& x : t)
            if (x.Y == GridRij(9 + static_cast<double>(i)) && !x.Tekst.empty()) rij.push_back(&x);
        ASSERT_EQ(rij.size(), 7U) << s.Waarde;
        // Key figure, value and letter, left to right, each 40 twips clear of the next.
        const TPaginaTekst &kengetal = *rij[4], &waarde = *rij[5], &letter = *rij[6];
        EXPECT_EQ(waarde.Tekst, s.Waarde);
        EXPECT_LE(kengetal.X + kengetal.Breedte + 40, waarde.X) << s.Waarde;
        EXPECT_LE(waarde.X + waarde.Breedte + 40, letter.X) << s.Waarde;
        EXPECT_LE(letter.X + letter.Breedte, 11132) << s.Kenmerk;
    }
}

TEST(RapportBijlage, EveryScreeningFindingOverItsPages) {
    TRapportPlan p = TRapportPlan::Kring();
    p.KiesSecties({81});
    for (int i = 1; i <= 60; ++i)
        p.Screening.push_back({"Criterium " + std::to_string(i), "kg", "1", "9", "12", "Hoog"});
    const TRapportGegevens g = p.Gegevens();
    // Cover, contents and two screening pages.
    EXPECT_EQ(AantalRapportPaginas(g), 4);
    std::vector<std::string> gedrukt;
    for (int pagina : {3, 4})
        for (const TPaginaTekst& t : PaginaTeksten(TekenPagina(p, pagina)))
            if (t.Tekst.starts_with("Criterium ")) gedrukt.push_back(t.Tekst);
    EXPECT_EQ(gedrukt, Reeks("Criterium ", 1, 60));
    const auto tweede = PaginaTeksten(TekenPagina(p, 4));
    const TPaginaTekst* eerste = ZoekTekst(tweede, "Criterium 41");
    ASSERT_NE(eerste, nullptr);
    EXPECT_EQ(eerste->Y, GridRij(9));
    EXPECT_EQ(TekenPagina(p, 5), "");
}

TEST(RapportBijlage, ConfrontationFiguresAtTheirColumns) {
    TRapportPlan p = TRapportPlan::Kring();
    p.KiesSecties({71});
    TConfrontatie& c = p.Uitvoer->Confrontatie;
    c.BepOpnPtotaal = "5120";
    c.MetAanlegGk = "410000";
    c.MetAanlegSm = "220000";
    c.ProductieVg = "100";
    c.ProductieGk = "250";
    c.Kringloop.ProdGras[2] = "9800";
    c.Metingen.ProdMais[2] = "15200";
    c.Kringloop.Excretie[1] = "14100";
    const auto t = PaginaTeksten(TekenPagina(p, 3));
    auto rechts = [&](std::string_view tekst, double kolom) {
        const TPaginaTekst* x = ZoekTekst(t, tekst);
        return x && x->X + x->Breedte == GridKol(kolom);
    };
    EXPECT_TRUE(rechts("5120", 12.5));
    EXPECT_TRUE(rechts("410000", 28.5));
    EXPECT_TRUE(rechts("220000", 31));
    // The produced roughage of grass adds the fresh grass to the silage.
    EXPECT_TRUE(rechts("350", 28.5));
    EXPECT_TRUE(rechts("9800", 12.5));
    EXPECT_TRUE(rechts("15200", 31));
    EXPECT_TRUE(rechts("14100", 12.5));
    EXPECT_NE(ZoekTekst(t, "Berekend (obv Ombrisk -  ZUZ en BEP)"), nullptr);
    // The maize yield's yellow cells, in both halves, only on a farm that grows maize.
    const auto geel = [&](float mais) {
        p.Invoer->OppMaisH = p.Invoer->OppMaisR = p.Invoer->OppMaisN = p.Invoer->OppMaisL = p.Invoer->OppMaisA = 0;
        p.Invoer->OppMaisN = mais;
        const std::string opname = TekenPagina(p, 3);
        std::size_t n = 0;
        for (std::size_t i = opname.find("kwast FFFF00"); i != std::string::npos; i = opname.find("kwast FFFF00", i + 1)) ++n;
        return n;
    };
    EXPECT_EQ(geel(12.5F), geel(0) + 2);
}

}  // namespace
