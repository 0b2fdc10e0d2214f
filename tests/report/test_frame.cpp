// The page frame, the numbering of sections and feed lines, and which page a number denotes.

#include <gtest/gtest.h>

#include "report_fixture.h"
#include "test_support.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Drives the page calculations of a report directly and compares them with tables worked out by
// hand. Most tests take a ready-made plan, change its choices or input, turn it into report data
// with Gegevens() and build a TRapportPagina on a recording canvas. The page object answers from
// its constructor and query methods without drawing; the tests of past-the-end and failing pages
// do draw and then read back the recording. Changes to a plan come before Gegevens(), while values
// such as paper or feed page count are overwritten on the result, just before the page is built.
struct TKaderGeval {
    const char* naam;
    bool pdf;
    TPapier papier;
    int left, top, right, bottom;
};

// The frame measures 10358 by 13958. On Letter, (12240 - 10358) / 2 gives the left edge 941, and
// the right edge is 12240 - 941 = 11299. The PDF case has Letter paper yet expects the A4 edges,
// and the landscape case expects the upright ones, so width and height trade places there.
TEST(RapportKader, FrameOfTenThousandByFourteenThousandCentredOnTheSheet) {
    const TKaderGeval gevallen[] = {
        {"pdf_a4_whatever_the_printer", true, {12240, 15840, false}, 774, 1440, 11132, 15398},
        {"printer_letter", false, {12240, 15840, false}, 941, 941, 11299, 14899},
        {"printer_letter_landscape_drawn_upright", false, {15840, 12240, true}, 941, 941, 11299, 14899},
        {"printer_a4", false, {11906, 16838, false}, 774, 1440, 11132, 15398},
        // (11906 - 11905) / 2 = 0.5: ties to even, so 773.5 gives 774 and 1439.5 gives 1440.
        {"odd_page_rounds_ties_to_even", false, {11905, 16837, false}, 774, 1440, 11131, 15397},
    };
    TRapportPlan plan = TRapportPlan::Kring();
    TOpnameCanvas canvas;
    for (const TKaderGeval& g : gevallen) {
        // Fresh data for each case, so the PDF flag and paper of the previous one cannot carry
        // over.
        TRapportGegevens gegevens = plan.Gegevens();
        gegevens.IsPDF = g.pdf;
        gegevens.Papier = g.papier;
        const TRapportPagina p(plan.Rapport, gegevens, canvas, 1);
        EXPECT_EQ(p.left, g.left) << g.naam;
        EXPECT_EQ(p.top, g.top) << g.naam;
        EXPECT_EQ(p.right, g.right) << g.naam;
        EXPECT_EQ(p.bottom, g.bottom) << g.naam;
        // Only an even sheet gives the full span. At width 11905 the left edge rounds up to 774
        // and the right edge mirrors it at 11905 - 774 = 11131, which leaves 10357.
        if (g.papier.Breedte % 2 == 0) {
            EXPECT_EQ(p.right - p.left, 10358) << g.naam;
        }
        if (g.papier.Hoogte % 2 == 0) {
            EXPECT_EQ(p.bottom - p.top, 13958) << g.naam;
        }
    }
}

// The tag must follow from the release, except that the cycle case also needs its programme and
// calculation flag set.
TEST(RapportKader, ModeTagByEditionAndCalculation) {
    struct {
        TRelease release;
        bool kring;
        const char* modus;
    } const gevallen[] = {
        {zuz_melkvee, false, "-"},
        {qf_standaard, false, "-BEA-"},
        {qf_navigator, false, "-BEAMONITOR-"},
        {vum_extern, true, "-KRING-"},
    };
    for (const auto& g : gevallen) {
        TRapportPlan plan = TRapportPlan::Zuz();
        // Set before Gegevens() is called, as are the two settings below, so that the report data
        // is built from the changed input.
        plan.Invoer->Release = g.release;
        if (g.kring) {
            plan.Invoer->Programma = prog_vum;
            plan.Invoer->jnRekenKringloop = true;
        }
        TOpnameCanvas canvas;
        const TRapportGegevens gegevens = plan.Gegevens();
        EXPECT_EQ(TRapportPagina(plan.Rapport, gegevens, canvas, 1).Modus, g.modus);
    }
}

// Default signals, for tests in which just their number matters because it decides how many pages
// the annex takes. n must not be negative: the cast would make it a huge size.
std::vector<TSignalering> Signalen(int n) { return std::vector<TSignalering>(static_cast<std::size_t>(n)); }

// Numbering starts at 3, after the cover and the contents. In the first case 12 takes pages 4 and
// 5, 13 page 6, and the 90 signals pages 7 to 9, which puts 81 on 10. A section that is not
// chosen, or a screening without findings, gives 0.
TEST(RapportKader, SectionPagesCountMultiPageSectionsBeforeThem) {
    struct {
        const char* naam;
        std::initializer_list<int> secties;
        // Signals take up pages only when section 72 is chosen: with 200 of them and just 81
        // chosen, the screening is still on page 3.
        int signalen, bevindingen;
        bool controle;
        int voerPaginas;
        std::vector<std::pair<int, int>> paginas;  // code, page
    } const gevallen[] = {
        {"signal_annex_three_pages", {11, 12, 13, 72, 81}, 90, 2, false, 0,
         {{11, 3}, {12, 4}, {13, 6}, {72, 7}, {81, 10}, {21, 0}}},
        {"without_signal_annex", {11, 12, 13, 81}, 90, 2, false, 0, {{11, 3}, {12, 4}, {13, 6}, {72, 0}, {81, 7}}},
        {"only_screening", {81}, 200, 1, false, 0, {{81, 3}}},
        {"screening_chosen_without_findings", {11, 81}, 0, 0, false, 0, {{11, 3}, {81, 0}}},
        {"manure_flows_two_pages_in_control", {41, 42}, 0, 0, true, 0, {{41, 3}, {42, 5}}},
        {"manure_flows_one_page_otherwise", {41, 42}, 0, 0, false, 0, {{41, 3}, {42, 4}}},
        {"feed_pages_zero_counts_as_one", {61, 62}, 0, 0, false, 0, {{61, 3}, {62, 4}}},
        {"feed_pages_three", {61, 62}, 0, 0, false, 3, {{61, 3}, {62, 6}}},
        {"greenhouse_and_balance_two_pages_each", {23, 24, 25}, 0, 0, false, 0, {{23, 3}, {24, 5}, {25, 7}}},
    };
    for (const auto& g : gevallen) {
        TRapportPlan plan = TRapportPlan::Kring();
        plan.KiesSecties(g.secties);
        plan.Signalen = Signalen(g.signalen);
        plan.Screening.resize(static_cast<std::size_t>(g.bevindingen));
        plan.Scherm->IsVersieControle = g.controle;
        TRapportGegevens gegevens = plan.Gegevens();
        // Overwritten after Gegevens(), so the case fixes the feed page count itself. With 3,
        // section 61 runs from page 3 to 5 and 62 starts on 6; with 0 it still takes one page.
        gegevens.nPagVoer0 = g.voerPaginas;
        TOpnameCanvas canvas;
        const TRapportPagina p(plan.Rapport, gegevens, canvas, 1);
        for (const auto& [code, pagina] : g.paginas) EXPECT_EQ(p.PaginaVanOnderdeel(code), pagina) << g.naam << " P(" << code << ")";
    }
}

// Which part of the report each page is: the signal annex over its pages, the screening after it,
// nothing past the end.
TEST(RapportKader, PageSelectionOfTheFullCycleReport) {
    TRapportPlan plan = TRapportPlan::Kring();
    plan.KiesSecties({11, 12, 13, 21, 22, 31, 72, 81});
    plan.Signalen = Signalen(90);
    plan.Screening.resize(2);
    const TRapportGegevens gegevens = plan.Gegevens();
    // Entry 0 is a filler, so that the index equals the page number.
    const TRapportDeel verwacht[] = {rd_geen,      rd_voorblad, rd_inhoud,   rd_portret,  rd_milieu,
                                     rd_milieu,    rd_kengetallen, rd_excretie, rd_ammoniak, rd_rantsoen,
                                     rd_signalen,  rd_signalen, rd_signalen, rd_screening, rd_geen};
    TOpnameCanvas canvas;
    // Runs to 14, one beyond the 13 pages, to check that the end is recognised.
    for (int p = 1; p <= 14; ++p)
        EXPECT_EQ(TRapportPagina(plan.Rapport, gegevens, canvas, p).KiesDeel(), verwacht[p]) << "pagina " << p;
    EXPECT_EQ(AantalRapportPaginas(gegevens), 13);
}

TEST(RapportKader, PageSelectionOfTheExcretionReport) {
    TRapportPlan plan = TRapportPlan::Zuz();
    const TRapportGegevens gegevens = plan.Gegevens();
    const TRapportDeel verwacht[] = {rd_geen, rd_voorblad, rd_excretie, rd_rantsoen, rd_invoer_zuz, rd_voer, rd_geen};
    TOpnameCanvas canvas;
    for (int p : {1, 2, 3, 4, 5})
        EXPECT_EQ(TRapportPagina(plan.Rapport, gegevens, canvas, p).KiesDeel(), verwacht[p]) << "pagina " << p;
    EXPECT_EQ(TRapportPagina(plan.Rapport, gegevens, canvas, 15).KiesDeel(), rd_geen);
    // Four fixed pages and one page of each of the two feed parts.
    EXPECT_EQ(AantalRapportPaginas(gegevens), 6);
}

// Section 11 alone fills page 3, so page 4 is the first that does not exist. It is tried first,
// while the recording is still empty; the text found afterwards must then come from page 3.
TEST(RapportKader, APagePastTheEndDrawsNothing) {
    TRapportPlan plan = TRapportPlan::Kring();
    plan.KiesSecties({11});
    const TRapportGegevens gegevens = plan.Gegevens();
    TOpnameCanvas canvas;
    plan.Rapport.PrintRapport(gegevens, canvas, 4);
    EXPECT_EQ(canvas.Opname(), "");
    // The page before it is drawn (its frame, while the page itself is still to come).
    plan.Rapport.PrintRapport(gegevens, canvas, 3);
    EXPECT_FALSE(Regels(canvas.Opname(), "tekst").empty());
}

// PaginaVoer takes a feed part and a page within it. The ZUZ report has four fixed pages, so part
// 1 is on 5 and part 2 on 6; a part that is not in the report gives 0. The BEA variant expects 8,
// after seven fixed pages. In the cycle report the place depends on the chosen sections: 11 on
// page 3, feed on 4.
TEST(RapportKader, FeedPagesFollowTheFixedPagesOrTheFeedSection) {
    TRapportPlan zuz = TRapportPlan::Zuz();
    TOpnameCanvas canvas;
    {
        const TRapportGegevens g = zuz.Gegevens();
        const TRapportPagina p(zuz.Rapport, g, canvas, 1);
        EXPECT_EQ(p.PaginaVoer(1, 1), 5);
        EXPECT_EQ(p.PaginaVoer(2, 1), 6);
        EXPECT_EQ(p.PaginaVoer(4, 1), 0);
    }
    zuz.Invoer->Release = qf_standaard;
    zuz.Invoer->jnRekenMarvic = true;
    {
        const TRapportGegevens g = zuz.Gegevens();
        EXPECT_EQ(TRapportPagina(zuz.Rapport, g, canvas, 1).PaginaVoer(1, 1), 8);
    }
    TRapportPlan kring = TRapportPlan::Kring();
    kring.KiesSecties({11, 61});
    {
        const TRapportGegevens g = kring.Gegevens();
        EXPECT_EQ(TRapportPagina(kring.Rapport, g, canvas, 1).PaginaVoer(1, 1), 4);
    }
    // Section 61 stays chosen, but without this choice the feed part has no page.
    kring.Keuze.RapportVoe[1] = false;
    {
        const TRapportGegevens g = kring.Gegevens();
        EXPECT_EQ(TRapportPagina(kring.Rapport, g, canvas, 1).PaginaVoer(1, 1), 0);
    }
}

TEST(RapportKader, FeedLinePages) {
    struct {
        const char* naam;
        TvoerCat cat;
        const char* soort;
        // Counts within the group and matters for the VOER cases; the headings and totals leave it
        // 0.
        int regelnr;
        // Lines per feed group, in report order. A group's count includes five lines besides its
        // batches: 42 stands for 37 batches, 200 for 195.
        std::array<int, 6> aantallen;
        int pagina;
    } const gevallen[] = {
        {"group2_heading_after_40_lines", voer_sm, "KOP1", 0, {40, 10, 0, 0, 0, 0}, 2},
        {"group2_heading_on_line_40_moves_on", voer_sm, "KOP1", 0, {39, 10, 0, 0, 0, 0}, 2},
        {"group2_heading_on_line_39", voer_sm, "KOP1", 0, {38, 10, 0, 0, 0, 0}, 1},
        {"empty_group_heading_stays", voer_sm, "KOP1", 0, {40, 0, 0, 0, 0, 0}, 1},
        {"batch_line", voer_gk, "VOER", 45, {50, 0, 0, 0, 0, 0}, 2},
        {"total_of_group1", voer_gk, "TOTAAL", 0, {50, 0, 0, 0, 0, 0}, 2},
        // The three total lines stay together: 37 batches leave two rows, so they go on.
        {"first_total_line", voer_gk, "TOTAAL1", 0, {42, 0, 0, 0, 0, 0}, 2},
        {"totals_fit_below_36_batches", voer_gk, "TOTAAL1", 0, {41, 0, 0, 0, 0, 0}, 1},
        {"milk_group_no_blank_line", voer_mp, "TOTAAL", 0, {0, 0, 0, 0, 0, 41}, 2},
        {"continuation_heading_when_total_is_later", voer_gk, "KOP2", 0, {50, 0, 0, 0, 0, 0}, 2},
        {"continuation_heading_stays_when_group_fits", voer_gk, "KOP2", 0, {30, 0, 0, 0, 0, 0}, 1},
        // 195 grass batches fill five pages; the concentrates follow on the sixth.
        {"lines_past_five_pages", voer_kv, "VOER", 3, {200, 0, 0, 0, 10, 0}, 6},
        {"absent_group_where_the_tables_are", voer_kv, "VOER", 10, {100, 100, 0, 0, 0, 0}, 6},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(TRapportPagina::PaginaVoerRegel(g.cat, g.soort, g.regelnr, g.aantallen), g.pagina) << g.naam;
    // The other arguments are valid in both calls, so the message can only come from the unknown
    // category here and the unknown line kind below.
    EXPECT_EQ(Fout([] { TRapportPagina::PaginaVoerRegel(voer_nt, "KOP1", 0, {}); }), "Onbekende voercat");
    EXPECT_EQ(Fout([] { TRapportPagina::PaginaVoerRegel(voer_gk, "XYZ", 0, {}); }), "Onbekende soort regel: XYZ");
}

TEST(RapportKader, AFailingPageIsAnErrorWithItsNumber) {
    TRapportPlan plan = TRapportPlan::Kring();
    plan.KiesSecties({11});
    const TRapportGegevens gegevens = plan.Gegevens();
    // A font that is not installed fails the first text of page 3 (pages 1 and 2 succeed).
    struct TFoutCanvas : TOpnameCanvas {
        int paginas = 0;
        // Called between pages: the first call opens page 2, the second page 3, so the failure is
        // switched on at the second.
        void NieuwePagina() override {
            TOpnameCanvas::NieuwePagina();
            if (++paginas == 2) FontFout = true;
        }
        void TextOut(int x, int y, std::string_view t) override {
            // Set again at every text, because the drawing code may choose its own font in
            // between.
            if (FontFout) Font.Naam = "Geen Bestaand Lettertype";
            TOpnameCanvas::TextOut(x, y, t);
        }
        bool FontFout = false;
    } fout;
    const std::string melding = Fout([&] { TekenRapport(plan.Rapport, gegevens, fout, "titel", 1, 3); });
    EXPECT_TRUE(melding.starts_with("Pagina 3 van het rapport: Lettertype \"Geen Bestaand Lettertype\"")) << melding;
    // The error must leave the document unfinished: no closing record may follow the failed page.
    EXPECT_EQ(Regels(fout.Opname(), "einde").size(), 0u);
}

}  // namespace
