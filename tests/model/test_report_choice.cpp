// Report type, sections and page counting.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "model/error.h"
#include "model/report_choice.h"

using namespace tolvane;

namespace {

// The six report batch lists as the calculation input holds them.
struct VoerLijsten {
    ArrRapPartijGk Gk;
    ArrRapPartijSm Sm;
    ArrRapPartijNt Rv, Bp;
    ArrRapPartijKv Kv;
    ArrRapPartijMp Mp;

    // The position in this list is the feed group's number for AantalRegelsVoer: Gk is 1, Kv 5 and
    // Mp 6. Reordering it would shift the counts per group.
    TRapportVoerLijsten Lijsten() const {
        return TRapportVoerLijsten{{Gk.Gebruikt(), Sm.Gebruikt(), Rv.Gebruikt(), Bp.Gebruikt(), Kv.Gebruikt(), Mp.Gebruikt()}};
    }

    template <typename Lijst>
    static void Beschrijf(Lijst& lijst, int aantal) {
        // The lists count from 1. Writing a description is what makes a batch count as a line in
        // the report.
        for (int i = 1; i <= aantal; ++i) lijst[i].Omschr = "partij " + std::to_string(i);
    }
};

void ZetAlles(TRapportage& r) {
    // Sectie() gives access to the stored switch itself, so assigning to it turns the section on.
    for (const TRapportSectie& s : RapportSecties) r.Sectie(s.Groep, s.Nr) = true;
}

TEST(Rapportage, RapportKeuzeZetDeSecties) {
    TRapportage r;
    r.SetRapportKeuzeNr(rapport_compleet);
    for (const TRapportSectie& s : RapportSecties) EXPECT_TRUE(r.Sectie(s.Groep, s.Nr)) << s.Titel;

    // Follows the complete choice on the same object, so the short report must also turn off what
    // was on before.
    r.SetRapportKeuzeNr(rapport_verkort);
    EXPECT_EQ(r.RapportKeuzeNr(), 1);
    for (const TRapportSectie& s : RapportSecties) {
        const bool verwacht = s.Groep == TSectieGroep::Bas ||
                              (s.Nr == 1 && (s.Groep == TSectieGroep::Bed || s.Groep == TSectieGroep::Vee ||
                                             s.Groep == TSectieGroep::Bod));
        EXPECT_EQ(r.Sectie(s.Groep, s.Nr), verwacht) << s.Titel;
    }

    // An unknown number is kept as the choice but selects nothing. Starting from the complete
    // report each time makes sure the sections really are cleared.
    for (int keuze : {3, 0, -1}) {
        r.SetRapportKeuzeNr(rapport_compleet);
        r.SetRapportKeuzeNr(keuze);
        EXPECT_EQ(r.RapportKeuzeNr(), keuze);
        for (const TRapportSectie& s : RapportSecties) EXPECT_FALSE(r.Sectie(s.Groep, s.Nr)) << keuze << s.Titel;
    }
    EXPECT_THROW(r.Sectie(TSectieGroep::Vee, 4), EFout);
}

TEST(Rapportage, SectiesInTelvolgorde) {
    // The titles are compared to the letter, including the double ampersand here and the trailing
    // space of number 18.
    EXPECT_EQ(RapportSecties[2].Titel, "Milieu && Klimaat");
    EXPECT_EQ(RapportSecties[18].Titel, "Bodemkoolstof ");
    EXPECT_EQ(RapportSecties[20].Titel, "Voervoorraden, 3x (invoer)");
    EXPECT_EQ(RapportKeuzeTeksten[2], "Overzicht 2 : Complete uitvoer (27+ pagina's)");
    // Groups may repeat but never go back, so the sections of one group stand together.
    for (int i = 2; i <= 22; ++i) EXPECT_LE(RapportSecties[i - 1].Groep, RapportSecties[i].Groep);
}

TEST(Rapportage, RegelsEnPaginasVanDeVoervoorraden) {
    struct Geval {
        const char* naam;
        int gk, sm, rv, bp, kv, mp;
        int regelsPerDeel, paginasPerDeel;
    };
    // An empty part has 29 lines and a batch adds one, whichever list it is in: 120 + 75 + 3 x 180
    // + 45 = 780 batches give 809. A page holds 40 lines, and each page after the first gives one
    // to the repeated heading: 149 lines fill 40 + 39 + 39 and need a fourth page.
    const Geval gevallen[] = {
        {"geen partijen", 0, 0, 0, 0, 0, 0, 29, 1},
        {"11 partijen vullen de eerste pagina", 11, 0, 0, 0, 0, 0, 40, 1},
        {"40 graskuilpartijen", 40, 0, 0, 0, 0, 0, 69, 2},
        // The heading repeated on the second page takes a row: 80 lines need a third page.
        {"51 graskuilpartijen", 51, 0, 0, 0, 0, 0, 80, 3},
        // Grass silage of all three phases: the batches beyond the first 40 count too.
        {"120 graskuilpartijen", 120, 0, 0, 0, 0, 0, 149, 4},
        {"verspreid over de groepen", 10, 10, 10, 10, 10, 10, 89, 3},
        // Every list full: far more than five pages per part, and every one is counted.
        {"alle lijsten vol", 120, 75, 180, 180, 180, 45, 809, 21},
    };
    auto voer = std::make_unique<VoerLijsten>();
    for (const Geval& g : gevallen) {
        *voer = VoerLijsten{};
        VoerLijsten::Beschrijf(voer->Gk, g.gk);
        VoerLijsten::Beschrijf(voer->Sm, g.sm);
        VoerLijsten::Beschrijf(voer->Rv, g.rv);
        VoerLijsten::Beschrijf(voer->Bp, g.bp);
        VoerLijsten::Beschrijf(voer->Kv, g.kv);
        VoerLijsten::Beschrijf(voer->Mp, g.mp);
        // Taken after the lists are filled, because Gebruikt() covers the part written up to that
        // moment.
        const TRapportVoerLijsten lijsten = voer->Lijsten();
        for (int deel = 1; deel <= 3; ++deel) {
            EXPECT_EQ(TRapportage::AantalRegelsVoer(lijsten, deel, 0), g.regelsPerDeel) << g.naam;
            EXPECT_EQ(TRapportage::AantalPaginasVoer(lijsten, deel), g.paginasPerDeel) << g.naam;
        }
        // Part 0 stands for the three parts together. Pages are rounded up per part before adding:
        // 69 lines give 3 x 2 = 6 pages, while 207 lines in one run would be counted differently.
        EXPECT_EQ(TRapportage::AantalRegelsVoer(lijsten, 0, 0), 3 * g.regelsPerDeel) << g.naam;
        EXPECT_EQ(TRapportage::AantalPaginasVoer(lijsten, 0), 3 * g.paginasPerDeel) << g.naam;
    }
}

TEST(Rapportage, RegelsPerVoergroepEnOngeldigeNummers) {
    auto voer = std::make_unique<VoerLijsten>();
    VoerLijsten::Beschrijf(voer->Gk, 40);
    // Place 45 is written and the 44 before it stay empty, yet group 6 below has 5 lines, the same
    // four fixed ones plus this one batch.
    voer->Mp[45].Omschr = "melkpoeder";
    voer->Kv[7].SoortNr = 3;  // without a description a batch is not listed
    const TRapportVoerLijsten lijsten = voer->Lijsten();
    // Forty batches and five fixed lines. Group 5 has only its five fixed lines, since its batch
    // has no description.
    EXPECT_EQ(TRapportage::AantalRegelsVoer(lijsten, 2, 1), 45);
    EXPECT_EQ(TRapportage::AantalRegelsVoer(lijsten, 2, 5), 5);
    EXPECT_EQ(TRapportage::AantalRegelsVoer(lijsten, 3, 6), 5);
    // A part or group number out of range counts as nothing and does not throw, unlike Sectie()
    // with an unknown number.
    EXPECT_EQ(TRapportage::AantalRegelsVoer(lijsten, 4, 0), 0);
    EXPECT_EQ(TRapportage::AantalRegelsVoer(lijsten, -1, 1), 0);
    EXPECT_EQ(TRapportage::AantalRegelsVoer(lijsten, 1, 7), 0);
    EXPECT_EQ(TRapportage::AantalPaginasVoer(lijsten, 4), 0);
}

TEST(Rapportage, RapportlijstenBevattenDrieFasen) {
    // Every distinct batch of the start, laid-in and end stocks must fit in a report list.
    EXPECT_EQ(ArrRapPartijGk::Ruimte(), 3 * ArrVoorraadGk::size());
    EXPECT_EQ(ArrRapPartijSm::Ruimte(), 3 * ArrVoorraadSm::size());
    EXPECT_EQ(ArrRapPartijNt::Ruimte(), 3 * ArrVoorraadNt::size());
    EXPECT_EQ(ArrRapPartijKv::Ruimte(), 3 * ArrVoorraadKv::size());
    EXPECT_EQ(ArrRapPartijMp::Ruimte(), 3 * ArrVoorraadMp::size());
}

TEST(Rapportage, EenRapportlijstIsEenVolleLijstVanLegePartijenNaHetGeschrevenDeel) {
    ArrRapPartijKv gelezen, leeg, beschreven;
    // as_const selects the reading operator[], which gives an empty batch for a place that was not
    // written.
    EXPECT_EQ(std::as_const(leeg)[180], RecVoorraadPartijRap{});
    EXPECT_EQ(gelezen[4].SoortNr, -1);  // a read through the writing side holds empty batches
    EXPECT_EQ(gelezen.Gebruikt().size(), 4u);
    // Equality ignores how far a list was written: four empty batches equal none. Both orders are
    // tried, because either side can be the longer one.
    EXPECT_TRUE(gelezen == leeg && leeg == gelezen);
    beschreven[2].Omschr = "brok";
    EXPECT_FALSE(beschreven == gelezen || gelezen == beschreven);
    gelezen[2].Omschr = "brok";
    EXPECT_TRUE(beschreven == gelezen);
    beschreven.Wis();
    EXPECT_TRUE(beschreven == leeg);
    EXPECT_TRUE(beschreven.Gebruikt().empty());
    // Valid places are 1 to 180; both operators throw outside them.
    EXPECT_THROW(leeg[0], EFout);
    EXPECT_THROW(std::as_const(leeg)[181], EFout);
}

// The findings of input and results are added before dividing: 20 + 21 = 41 needs two pages,
// though each alone fits one. Without findings there is still one page.
TEST(Rapportage, PaginasVanDeSignaleringen) {
    struct Geval {
        std::size_t invoer, resultaat;
        int paginas;
    };
    // A multiple of 40 fills its pages exactly: no empty page after it.
    for (const Geval& g : {Geval{0, 0, 1}, Geval{39, 0, 1}, Geval{0, 40, 1}, Geval{20, 20, 1}, Geval{20, 21, 2},
                           Geval{79, 0, 2}, Geval{40, 40, 2}, Geval{40, 41, 3}})
        EXPECT_EQ(TRapportage::AantalPaginasSign(g.invoer, g.resultaat), g.paginas) << g.invoer << "+" << g.resultaat;
}

TEST(Rapportage, TotaalAantalPaginas) {
    auto invoer = std::make_unique<TSchermInvoer>();
    auto voer = std::make_unique<VoerLijsten>();
    const TRapportVoerLijsten leeg = voer->Lijsten();

    TRapportage alles;
    ZetAlles(alles);
    // The base for the totals below: all sections on, empty feed lists, no findings and no
    // screening.
    EXPECT_EQ(alles.nVumPaginas(*invoer, leeg, 0, 0, 0), 29);
    // 30 + 50 = 80 findings take two pages instead of one.
    EXPECT_EQ(alles.nVumPaginas(*invoer, leeg, 30, 50, 0), 30);

    // The screening page only when asked for and something was found.
    EXPECT_EQ(alles.nVumPaginas(*invoer, leeg, 0, 0, 4), 29);
    invoer->ScreeningAan = true;
    EXPECT_EQ(alles.nVumPaginas(*invoer, leeg, 0, 0, 0), 29);
    EXPECT_EQ(alles.nVumPaginas(*invoer, leeg, 0, 0, 4), 30);
    // Every finding is printed, 40 a page.
    EXPECT_EQ(alles.nVumPaginas(*invoer, leeg, 0, 0, 40), 30);
    EXPECT_EQ(alles.nVumPaginas(*invoer, leeg, 0, 0, 60), 31);
    // Switched off again so that the following totals start from 29.
    invoer->ScreeningAan = false;

    // The manure-flow analysis has two pages in the control, internal and plus editions.
    for (bool TSchermInvoer::*versie :
         {&TSchermInvoer::IsVersieControle, &TSchermInvoer::IsVersieIntern, &TSchermInvoer::IsVersiePlus}) {
        (*invoer).*versie = true;
        EXPECT_EQ(alles.nVumPaginas(*invoer, leeg, 0, 0, 0), 30);
        (*invoer).*versie = false;
    }

    VoerLijsten::Beschrijf(voer->Gk, 40);
    // Forty batches make 69 lines, two pages instead of one in each of the three parts: 29 + 3 =
    // 32.
    EXPECT_EQ(alles.nVumPaginas(*invoer, voer->Lijsten(), 0, 0, 0), 32);

    TRapportage verkort;
    verkort.SetRapportKeuzeNr(rapport_verkort);
    EXPECT_EQ(verkort.nVumPaginas(*invoer, voer->Lijsten(), 0, 0, 0), 11);
    // With no section chosen two pages remain. The 100 findings would need three pages by
    // themselves, so they are not counted here.
    EXPECT_EQ(TRapportage{}.nVumPaginas(*invoer, leeg, 100, 0, 0), 2);
}

}  // namespace
