// The result pages without a display: the frames' shared rules, each frame's own rules on small
// outputs made for the case, and every page against the output of the calculated examples.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "calc/driver/history.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/frames/result_frame.h"
#include "sheets/frames/result_run.h"
#include "sheets/frames/text_reader.h"
#include "sheets/window/main_window.h"
#include "shipped_norms.h"

namespace tolvane {
namespace {

using U = TRekenUitvoer;
using test::GeleverdeNormen;
using test::NieuweGeleverdeNormen;

// An output, an input and two history years to write frames from.
struct TFrameGeval {
    // The frame writer reads from these two objects. A case fills just the fields it is about and
    // leaves the others as constructed, so an expected empty text often stands for a field the
    // case did not set.
    std::unique_ptr<TRekenUitvoer> uitvoer = std::make_unique<TRekenUitvoer>();
    std::unique_ptr<TRekenInvoer> invoer = std::make_unique<TRekenInvoer>();
    THistorie historie;
    // The cycle calculation is on by default because history and mean columns depend on it. A case
    // for the narrower pages turns jnRekenKringloop off afterwards and writes the page again.
    TFrameGeval(const char* type = "MK") {
        invoer->TypeZUZ = type;
        invoer->jnRekenKringloop = true;
    }
    // History year 1 or 2 marked as calculated.
    TRekenUitvoer& Jaar(int j) {
        // Asking for a year has a side effect: it marks that year as complete. A case that never
        // calls Jaar(2) therefore tests with a second history year that does not count as
        // calculated.
        TRekenUitvoer& u = j == 1 ? *historie.FRekenUitvoer1 : *historie.FRekenUitvoer2;
        u.UitvoerCompleet = true;
        return u;
    }
    // Builds a fresh source at each call and returns the page by value. A page already obtained
    // does not follow later changes to the output or input, so cases call this again after
    // changing a field. The norms are not passed on here; a case that needs them makes its own
    // source.
    TFrameInhoud Pagina(int p) const {
        TFrameBron b{*uitvoer, *invoer};
        b.historie = &historie;
        // The history headings are derived from this year: one back is 2023, two back is 2022.
        b.jaar = 2024;
        return *SchrijfPagina(p, b);
    }
};

TEST(ResultaatFrames, TekenKleurEnTekenTekst) {
    // The colour follows the leading sign character and not the size of the number: a bare 3 stays
    // black although it is positive, and so does an empty text.
    const std::pair<const char*, TFrameKleur> kleuren[] = {
        {"-3", kFrameRood}, {"+3", kFrameGroen}, {"3", kFrameZwart}, {"", kFrameZwart}, {"0%", kFrameZwart}};
    for (const auto& [tekst, kleur] : kleuren) EXPECT_EQ(KleurVanTeken(tekst), kleur) << tekst;
    // The number is rounded to a whole one, but the sign comes from the unrounded value: -0.3
    // becomes "-0" and 0.3 becomes "+0". An exact zero gets no sign.
    const std::pair<double, const char*> tekens[] = {{3, "+3"}, {-2, "-2"}, {0, "0"}, {-0.3, "-0"}, {0.3, "+0"}};
    for (const auto& [getal, tekst] : tekens) EXPECT_EQ(TekstMetTeken(getal), tekst) << getal;
}

TEST(ResultaatFrames, GemiddeldeOverJarenLaatLegeJarenEnProcentenWeg) {
    // The two filled years give (12 + 14) / 2 = 13 after their percent signs are dropped. Counting
    // the empty year as zero would give 26 / 3, so about 9.
    EXPECT_EQ(GemiddeldeTekst("0", "12%", "14%", ""), "13");
    // The key figures: the excretion advantage's mean carries its sign and a percent sign, coloured.
    const std::tuple<const char*, const char*, const char*, const char*, TFrameKleur> gevallen[] = {
        {"12%", "14%", "", "+13%", kFrameGroen},
        {"2", "6", "4", "+4%", kFrameGroen},
        {"-2", "", "", "-2%", kFrameRood},
        {"1", "-1", "", "0%", kFrameZwart},
    };
    // Each case starts from a new output, so no year keeps a text from the case before. Jaar()
    // marks both history years as calculated here, so a year without a figure is left out because
    // its text is empty: 2, 6 and 4 give 12 / 3 = 4, while -2 with two empty years stays -2.
    for (const auto& [dit, vorig, twee, gemiddeld, kleur] : gevallen) {
        TFrameGeval g;
        g.uitvoer->ScoreZuz[1][1] = dit;
        g.Jaar(1).ScoreZuz[1][1] = vorig;
        g.Jaar(2).ScoreZuz[1][1] = twee;
        const TFrameInhoud f = g.Pagina(18);
        EXPECT_EQ(f["PnlScore3:T13"].tekst, gemiddeld) << dit << " " << vorig << " " << twee;
        EXPECT_EQ(f["PnlScore3:T13"].kleur, kleur);
        // The previous year's cell shows its stored text unchanged, so "6" gets no plus and no
        // percent sign there, while the mean beside it does.
        EXPECT_EQ(f["PnlScore3:T-11"].tekst, vorig);
    }
    // Without history the mean is this year's value in the row's pattern.
    TFrameGeval g;
    g.uitvoer->ScoreAmmoniak[2][1] = "1.234";
    // This row's pattern has two decimals, so 1.234 is shown as 1.23.
    EXPECT_EQ(g.Pagina(18)["PnlScore8:T23"].tekst, "1.23");
    EXPECT_EQ(g.Pagina(18)["PnlScore8:T-21"].tekst, "");
}

TEST(ResultaatFrames, ReferentieKoppenEnJaarKoppen) {
    TFrameGeval g;
    g.uitvoer->Normen_GroepNaam = "Klei MK";
    g.uitvoer->Normen_GroepOmschr = "Melkveebedrijven op klei";
    const TFrameInhoud f = g.Pagina(18);
    // The score page has the short group name as its heading and the description as the hint; page
    // 15 writes the description out as text and uses the short name for the column.
    EXPECT_EQ(f["SttTZJaartal14"].tekst, "Klei MK");
    EXPECT_EQ(f["SttTZJaartal14"].hint, "Melkveebedrijven op klei");
    EXPECT_EQ(f["SttJaar0"].tekst, "2024");
    EXPECT_EQ(f["SttJaar2"].tekst, "2022");
    EXPECT_EQ(g.Pagina(15)["SttReferentie1"].tekst, "Melkveebedrijven op klei");
    EXPECT_EQ(g.Pagina(15)["SttTZJaartal3"].tekst, "Klei MK");
}

TEST(ResultaatFrames, InformatieTeksten) {
    EXPECT_EQ(TekstAdres(rtCFP_Voer, "/p/"), "/p/resources/vum_voeders_cfp.pdf");
    EXPECT_EQ(TekstAdres(rtHelpGve, "/p/"), "/p/resources/help_gve.html");
    // A number without a text of its own gives a blank page as address, and the title falls back
    // on the caller's second argument.
    EXPECT_EQ(TekstAdres(24, "/p/"), "about:blank");
    EXPECT_EQ(GetTekstTitel(24, "informatie"), "informatie");
    // These two share a title but not a file, so a title cannot be used to tell which text is
    // meant.
    EXPECT_EQ(GetTekstTitel(rtHelpWeid_ZUZ), GetTekstTitel(rtHelpWeid_VUM));
    EXPECT_NE(GetTekstBestand(rtHelpWeid_ZUZ), GetTekstBestand(rtHelpWeid_VUM));
    // The loop runs over the numeric range between the two constants, so a number placed between
    // them must carry this title too.
    for (int t = rtDisclaimer_ZUZ; t <= rtDisclaimer_Plus; ++t) EXPECT_EQ(GetTekstTitel(t), "Produktondersteuning");
}

TEST(ResultaatFrames, ExcretieVerhoudingTekensEnMelkRijen) {
    TFrameGeval g;
    g.uitvoer->ExcretieBrut_Bedrijf[1] = "150";
    g.uitvoer->ExcretieBrut_Bedrijf[2] = "60";
    g.uitvoer->ExcretieSpec_Bedrijf[1] = "150";
    g.uitvoer->ExcretieVoor_Bedrijf[1] = "-12";
    g.uitvoer->ExcretieVoor_Bedrijf[2] = "+4";
    g.uitvoer->MestafzetVoor_Ton[1] = "-3";
    TFrameInhoud f = g.Pagina(19);
    // The ratio is the first figure divided by the second: 150 / 60 = 2.5, written with one
    // decimal.
    EXPECT_EQ(f["LblExc03"].tekst, "2.5");
    EXPECT_EQ(f["LblExc13"].tekst, "0.0");  // an empty phosphate divides to 0
    // The colours come from the sign in the stored text: "-12" and "-3" turn red, "+4" turns
    // green. LblVoorZuz1 has no value in this case and stays black.
    EXPECT_EQ(f["LblExc31"].kleur, kFrameRood);
    EXPECT_EQ(f["LblExc32"].kleur, kFrameGroen);
    EXPECT_EQ(f["LblAfzet71"].kleur, kFrameRood);
    EXPECT_EQ(f["LblVoorZuz1"].kleur, kFrameZwart);
    EXPECT_TRUE(f["LblExcrMelk1"].zichtbaar);
    TFrameGeval jv("JV");
    // Both excretion pages must hide the captions along with the values, or a young-stock farm
    // would see a milk heading with nothing beside it. Feed efficiency is not one of these rows
    // and stays visible.
    for (int p : {14, 19}) {
        f = jv.Pagina(p);
        for (const char* n : {"SttExcrMelk", "LblExcrMelk1", "LblExcrMelk2", "SttMelkExcr", "LblMelkExcr1", "LblMelkExcr2"})
            EXPECT_FALSE(f[n].zichtbaar) << p << " " << n;
        EXPECT_TRUE(f["LblVoerEff1"].zichtbaar);
    }
    // The note names the norm contents of grazing slurry with one decimal.
    const TNormen& normen = GeleverdeNormen();
    TFrameBron b{*g.uitvoer, *g.invoer};
    b.normen = &normen;
    const std::string noot = (*SchrijfPagina(19, b))["SttMestafvoer"].tekst;
    // The expected sentence is put together from the same norm store the page reads, so the test
    // checks the wording and the rounding and does not fix the norm figures themselves.
    EXPECT_EQ(noot, "* Hoeveelheid mest is berekend bij een samenstelling van " +
                        FormatFloat("0.0", normen.Norm_Mest(om_dmgraas, val_N)) + " kg N en " +
                        FormatFloat("0.0", normen.Norm_Mest(om_dmgraas, val_P2O5)) + " kg P2O5 per ton mest");
}

TEST(ResultaatFrames, JongveeVerbergtMelkEnWisselt) {
    TFrameGeval g("JV");
    g.uitvoer->ScoreZuz[5][1] = "9";
    // The figures per GVE and per kg of milk are deliberately different, so the 77 below shows
    // which of the two arrays the young-stock page reads.
    g.uitvoer->ScoreBkgGve[4][1] = "77";
    g.uitvoer->ScoreBkgMelk[4][1] = "88";
    g.uitvoer->Ammoniak_Bedrijf[1][1] = "30.5";
    g.uitvoer->Ammoniak_VoedStal[3][1] = "8.1";
    TFrameInhoud f = g.Pagina(18);
    EXPECT_EQ(f["SttBkg4"].tekst, "Emissie bedrijf per GVE: on-farm (kg CO2-eq)");
    EXPECT_EQ(f["PnlScore9:T41"].tekst, "77");
    // The output does hold a 9 for this row, so the empty cell comes from the farm type and not
    // from a missing figure. The same goes for the two ammonia cells on page 21.
    EXPECT_EQ(f["PnlScore3:T51"].tekst, "");
    f = g.Pagina(21);
    EXPECT_EQ(f["T11"].tekst, "");
    EXPECT_EQ(f["T131"].tekst, "");
    f = g.Pagina(20);
    // Page 20 hides its milk cells, where the pages above leave theirs in place with an empty
    // text.
    EXPECT_FALSE(f["SttTonMelk"].zichtbaar);
    EXPECT_FALSE(f["T211"].zichtbaar);
    EXPECT_TRUE(f["T111"].zichtbaar);
}

TEST(ResultaatFrames, AmmoniakGemiddeldeEnAandeel) {
    TFrameGeval g;
    g.uitvoer->Ammoniak_Bedrijf[1][1] = "12.504";
    g.Jaar(1).Ammoniak_Bedrijf[1][1] = "12.496";
    g.uitvoer->Ammoniak_Bedrijf[10][1] = "55";
    TFrameInhoud f = g.Pagina(21);
    // The mean is (12.504 + 12.496) / 2 = 12.5, written with two decimals.
    EXPECT_EQ(f["T13"].tekst, "12.50");
    // The last digit of the tag is the column, so T101 is row 10, column 1. That row is a share
    // and gets a percent sign.
    EXPECT_EQ(f["T101"].tekst, "55%");
    EXPECT_EQ(f["LblEmissie25"].tekst, " %");  // an empty share keeps its unit
    // Outside the cycle calculation only this year's column is written.
    g.invoer->jnRekenKringloop = false;
    f = g.Pagina(21);
    // This year's cell keeps the three decimals of the stored text; the rounding to two belongs to
    // the mean. History year 1 is still filled at this point, so the empty mean and heading follow
    // from the switched-off cycle calculation alone.
    EXPECT_EQ(f["T11"].tekst, "12.504");
    EXPECT_EQ(f["T13"].tekst, "");
    EXPECT_EQ(f["SttJaar1"].tekst, "");
}

TEST(ResultaatFrames, KringloopReferentieEnOpbrengst) {
    TFrameGeval g;
    g.uitvoer->KringBenutVee[1] = "25";
    g.uitvoer->ScoreBenutN[2][2] = "23";
    g.uitvoer->KringOpbGras = "11000";
    g.uitvoer->KringBedrijfAan[0][1] = "300";
    g.uitvoer->KringBedrijfAan[1][1] = "120";
    TFrameInhoud f = g.Pagina(28);
    // The reference is taken from column 2 of the score row and wrapped in brackets with its unit.
    // Without a reference the whole phrase is dropped, so no empty brackets remain, as the next
    // check shows.
    EXPECT_EQ(f["LblKBenutVee1b"].tekst, "(ref: 23 %)");
    EXPECT_EQ(f["LblKBenutVee2b"].tekst, "");
    EXPECT_EQ(f["LblKOpbGras1"].tekst, "11000 kg ds");
    EXPECT_EQ(f["LblKOpbMais1"].tekst, "");
    // The space before 300 and the one after 120 are part of the text the frame writes, so the
    // comparison has to include them.
    EXPECT_EQ(f["LblKBedrijfAanTot1"].tekst, " 300");
    EXPECT_EQ(f["LblKBedrijfAanKv1"].tekst, "120 ");
    // The nutrient chosen shows its panels; the values stay.
    TFrameBron b{*g.uitvoer, *g.invoer};
    b.kringNutrient = 2;
    const TFrameInhoud p = *SchrijfPagina(28, b);
    // A block's nutrient is the last character of its name. This demands both directions: blocks
    // ending in 2 are shown and all others are hidden, so a new block on this page needs a name
    // that follows the rule.
    for (const TFrameBlok& blok : p.blokken) EXPECT_EQ(blok.zichtbaar, blok.naam.back() == '2') << blok.naam;
    // Choosing a nutrient changes visibility and leaves the texts of the hidden panels filled.
    EXPECT_EQ(p["LblKBenutVee1b"].tekst, "(ref: 23 %)");
}

TEST(ResultaatFrames, BroeikasgassenPerProductEnAandeel) {
    TFrameGeval jv("JV");
    RecBkg& g = jv.uitvoer->Broeikasgassen;
    // The product is stored in kg and the figures are per tonne, so 20000 stands for the 20 t in
    // the sum below.
    g.ProdVlees[0] = 20000;
    g.AllocVlees = 0.5F;
    g.Pens[1][2][0] = "4000";
    g.Pens[1][2][1] = "4000";
    g.Totaal[6][2][0] = "8000";
    g.Totaal[7][2][0] = "6000";
    TFrameInhoud f = jv.Pagina(27);
    EXPECT_EQ(f["SttVee1"].tekst, "Jongvee-tak");
    EXPECT_EQ(f["SttEenh2"].tekst, "Productie LW");
    EXPECT_EQ(f["T114"].tekst, "100");  // 4000 x 0.5 / 20 t
    // The share is 4000 of the 8000 in total row 6, so 50 %.
    EXPECT_EQ(f["T115"].tekst, "50 %");
    EXPECT_EQ(f["T116"].tekst, "100");
    EXPECT_EQ(f["T117"].tekst, "");  // a zero part stays empty
    EXPECT_EQ(f["T765"].tekst, "100 %");
    // Row 7 is compared with its own total of 6000. Measured against the 8000 of row 6 it would
    // show 75 %.
    EXPECT_EQ(f["T775"].tekst, "100 %");
    // Without product every per-kg figure is 0 and the parts stay empty.
    TFrameGeval mk;
    mk.uitvoer->Broeikasgassen.Pens[1][2][1] = "500";
    f = mk.Pagina(27);
    EXPECT_EQ(f["T114"].tekst, "0");
    EXPECT_EQ(f["T116"].tekst, "");
}

TEST(ResultaatFrames, VoedingGemiddeldeEnZichtbaarheid) {
    TFrameGeval g;
    g.uitvoer->VoerMelkEff[1][1] = "1.20";
    g.Jaar(1).VoerMelkEff[1][1] = "1.30";
    g.uitvoer->RantsoenSamenstDs[1][1] = "20";
    TFrameInhoud f = g.Pagina(23);
    // The mean of 1.20 and 1.30 keeps two decimals.
    EXPECT_EQ(f["T313"].tekst, "1.25");
    // With no history figure for this ration part, the mean is this year's 20 alone, with a
    // percent sign added.
    EXPECT_EQ(f["T513"].tekst, "20%");
    // In block 3 the previous year has a visible cell for column 1 and none for column 2.
    EXPECT_FALSE(f["T-312"].zichtbaar);
    EXPECT_TRUE(f["T-311"].zichtbaar);
    TFrameGeval jv("JV");
    jv.uitvoer->VoerMelkEff[1][1] = "1.20";
    f = jv.Pagina(23);
    EXPECT_EQ(f["T311"].tekst, "");
    EXPECT_FALSE(f["SttVoerEff1"].zichtbaar);
}

TEST(ResultaatFrames, RantsoenVoordeelEnVoorraden) {
    // A zero advantage is red here, unlike the "0%" that KleurVanTeken colours black, so this row
    // has a colour rule of its own. It still gets no plus sign.
    const std::pair<const char*, std::pair<const char*, TFrameKleur>> voordelen[] = {
        {"0", {"0%", kFrameRood}}, {"3", {"+3%", kFrameGroen}}, {"-2", {"-2%", kFrameRood}}};
    for (const auto& [waarde, verwacht] : voordelen) {
        TFrameGeval g;
        g.uitvoer->VoordeelSpec[1] = waarde;
        const TFrameInhoud f = g.Pagina(22);
        EXPECT_EQ(f["T431"].tekst, verwacht.first) << waarde;
        EXPECT_EQ(f["T431"].kleur, verwacht.second) << waarde;
    }
    TFrameGeval g;
    g.invoer->VoorraadEindGk.Hoev = 5000;
    g.invoer->VoorraadEindGk.VEM = 4000;
    g.invoer->VoorraadEindGk.RE = 600;
    g.invoer->VoorraadBeginSm.Hoev = 100.3F;
    g.invoer->VoorraadEindSm.Hoev = 100;
    TFrameInhoud f = g.Pagina(22);
    EXPECT_EQ(f["LblVoor11"].tekst, "0");
    EXPECT_EQ(f["LblVoor12"].tekst, "");
    // The content is worked out per 1000 VEM: 600 / 4000 x 1000 = 150.
    EXPECT_EQ(f["LblVoor15"].tekst, "150");
    // The change is end minus begin, here 5000 - 0, always with its sign when it is not zero.
    EXPECT_EQ(f["LblVoor17"].tekst, "+5000");
    // A change of 100 - 100.3 = -0.3 rounds to zero but keeps its minus, as TekstMetTeken does.
    EXPECT_EQ(f["LblVoor27"].tekst, "-0");
    EXPECT_FALSE(f["LblVoedCH4"].zichtbaar);
    // Outside the cycle calculation: no block-4 rows, no history or mean cells.
    g.invoer->jnRekenKringloop = false;
    f = g.Pagina(22);
    EXPECT_FALSE(f["T431"].zichtbaar);
    EXPECT_FALSE(f["T-311"].zichtbaar);
    EXPECT_TRUE(f["T311"].zichtbaar);
    EXPECT_FALSE(f["SttJaar0"].zichtbaar);
}

TEST(ResultaatFrames, DuurzaamheidVeenEnMarkering) {
    TFrameGeval g;
    g.uitvoer->DzhMelkvee_KlimaatE[1][1] = "900";
    g.uitvoer->DzhMelkvee_KlimaatI[1][1] = "1000";
    g.uitvoer->DzhMelkvee_BlijGras[1][1] = "70";
    g.uitvoer->DzhMelkvee_Berekend = true;
    // The call marks year 1 as complete, while its sustainability part is set to not calculated.
    // That combination puts the star on its heading and makes the remark visible.
    g.Jaar(1).DzhMelkvee_Berekend = false;
    TFrameInhoud f = g.Pagina(16);
    // Two climate figures are stored. The page shows the 1000 by default and the 900 when toonVeen
    // is off, as checked further down.
    EXPECT_EQ(f["T511"].tekst, "1000");
    EXPECT_EQ(f["T410"].tekst, "70%");
    EXPECT_EQ(f["SttJaar51"].tekst, "2023*");
    EXPECT_EQ(f["SttJaar52"].tekst, "2022");  // a year not calculated is not marked
    EXPECT_TRUE(f["SttOpmerking"].zichtbaar);
    TFrameBron b{*g.uitvoer, *g.invoer};
    b.toonVeen = false;
    EXPECT_EQ((*SchrijfPagina(16, b))["T511"].tekst, "900");
    // A young-stock farm produces no milk: no footprint per kg FPCM, nor its dairy reference;
    // its other blocks stay.
    g.invoer->TypeZUZ = "JV";
    g.uitvoer->DzhBedrijf_KlimaatI[1] = {"0", "1350"};
    g.uitvoer->DzhBedrijf_BlijGras[1][1] = "64";
    f = g.Pagina(17);
    // The output holds 1350 for the footprint, so these empty cells show that the page itself
    // suppresses them for a young-stock farm.
    for (const char* tag : {"T511", "T512", "T510", "T531"}) EXPECT_EQ(f[tag].tekst, "") << tag;
    EXPECT_EQ(f["T411"].tekst, "64%");
}

TEST(ResultaatFrames, BodemCrossteeltEnGrenzen) {
    TFrameGeval g;
    g.uitvoer->ScoreOpbVoorNa[1][1] = "4000";
    g.uitvoer->AanvoerNatuur[5][1] = "30";
    TFrameInhoud f = g.Pagina(25);
    EXPECT_EQ(f["T1311"].tekst, "");  // no follow crops on another land category
    EXPECT_FALSE(f["SttVoorNa2"].zichtbaar);
    EXPECT_EQ(f["T1051"].tekst, "30");
    // Zoek gives a null pointer for a label the page does not have, so this checks that the cell
    // is absent and not merely empty.
    EXPECT_EQ(f.Zoek("T1052"), nullptr);  // legumes only for nitrogen
}

// Every value cell of a page comes from this calculation: a page written after an empty output
// shows no figure of the page written before it.
TEST(ResultaatFrames, GeenOudeWaardenNaHerberekening) {
    auto normen = NieuweGeleverdeNormen();
    const auto plan = BerekenDocument(std::string(TOLVANE_EXAMPLES) + "/kleihoeve_melkvee_klei_zonder_beweiden.xml", *normen);
    const TFrameGeval leeg;
    for (int p : ResultaatPaginas(prog_vum, vum_intern)) {
        const TFrameInhoud vol = *SchrijfPagina(p, plan->Bron(*normen));
        const TFrameInhoud na = leeg.Pagina(p);
        // The loop below reads both pages by the same index, so a difference in length has to stop
        // the test first.
        ASSERT_EQ(vol.labels.size(), na.labels.size()) << p;
        bool cijfers = false;
        for (std::size_t i = 0; i < na.labels.size(); ++i) {
            // Headings are skipped because they may contain digits of their own, such as years.
            if (na.labels[i].soort != TLabelSoort::waarde) continue;
            // Notes whether the filled page had a figure at all. Without the check after the loop,
            // a page that never shows anything would pass as correctly emptied. Zero is left out
            // of the digits because an empty output may give "0" or "0%".
            cijfers = cijfers || vol.labels[i].tekst.find_first_of("123456789") != std::string::npos;
            // What an empty output gives is nothing, or a zero with its unit.
            EXPECT_EQ(na.labels[i].tekst.find_first_of("123456789"), std::string::npos)
                << p << " " << na.labels[i].naam << " " << na.labels[i].tekst;
        }
        EXPECT_TRUE(cijfers) << p;
    }
}

// Result frames held the way the desktop holds them: each page written from a calculated plan,
// and emptied when the window asks for it.
struct TPaginaHouder : IRekenDiensten {
    // Not owned: it must be set before the window asks for a page and has to stay valid as long as
    // pages are written.
    const TFrameBron* bron = nullptr;
    std::map<int, TFrameInhoud> paginas;
    // The member has the same name as the free function and hides it, so the call needs the
    // namespace in front. Writing a page again replaces the one held.
    void SchrijfPagina(int p) override { paginas.insert_or_assign(p, *tolvane::SchrijfPagina(p, *bron)); }
    void LeegPaginas() override {
        // The pages keep their place in the map and get an empty frame, so their number is the
        // same before and after clearing.
        for (auto& [p, f] : paginas) f = *LegeFrame(p);
    }
};

// Clearing the window (new file, opening a file) leaves no figure of the plan on any page.
TEST(ResultaatFrames, LeegVensterLaatGeenCijferOpEenPagina) {
    auto normen = NieuweGeleverdeNormen();
    const auto plan = BerekenDocument(std::string(TOLVANE_EXAMPLES) + "/kleihoeve_melkvee_klei_zonder_beweiden.xml", *normen);
    const TFrameBron bron = plan->Bron(*normen);
    const auto vGemaakt = MaakHoofdvenster(*EditieUitTekst("vum_extern"));
    THoofdvenster& v = *vGemaakt;
    v.BeginToestand();
    TPaginaHouder houder;
    houder.bron = &bron;
    v.Reken = &houder;
    // Asks for all 19 page numbers. The holder stores each page it is asked for, so the 14 counted
    // below are those the window passes on for this edition.
    for (int p = 14; p <= 32; ++p) v.SchrijfResultaat(p);
    // Counts value cells with a digit from 1 to 9. It reads the holder by reference, so each call
    // gives the state at that moment.
    auto cijfers = [&houder] {
        int n = 0;
        for (const auto& [p, f] : houder.paginas)
            for (const TFrameLabel& l : f.labels)
                if (l.soort == TLabelSoort::waarde && l.tekst.find_first_of("123456789") != std::string::npos) ++n;
        return n;
    };
    ASSERT_EQ(houder.paginas.size(), 14u);
    // Makes sure there is something to clear; otherwise the zero after clearing would prove
    // nothing.
    ASSERT_GT(cijfers(), 100);
    v.AllesLeegMaken();
    EXPECT_EQ(cijfers(), 0);
    // The holder is declared after the window and so is destroyed before it. Without this the
    // window would keep a pointer to a dead object while it is being taken down.
    v.Reken = nullptr;
}

// --- the calculated examples ------------------------------------------------------------------

struct TFrameVeld {
    // Ties one label on one page to the output text it must show. The function gets the whole
    // output, so a row can also express a change the page makes to the stored text.
    int pagina;
    const char* label;
    std::function<std::string(const U&)> veld;
};

// A sample of labels across the pages, walked in full for each example plan. A tag's digits need
// not equal the array's index: T22 in PnlScore5 reads row 4, and LblVoed81 reads index 0. Two
// ammonia rows expect an edited text, one with its spaces removed and one with a percent sign
// added.
const TFrameVeld kVelden[] = {
    {14, "LblExc11", [](const U& u) { return u.ExcretieSpec_Bedrijf[1]; }},
    {14, "LblAfzet12", [](const U& u) { return u.GebruiksNorm[2]; }},
    {14, "LblZuzFosfaat", [](const U& u) { return u.ExcretieZuzNetto_Tot[2]; }},
    {15, "T211", [](const U& u) { return u.PortretVeestapel[1][1]; }},
    {15, "T512", [](const U& u) { return u.PortretGebouwen[1][2]; }},
    {16, "T111", [](const U& u) { return u.DzhMelkvee_OvrBodem[1][1]; }},
    {17, "T231", [](const U& u) { return u.DzhBedrijf_Ammoniak[3][1]; }},
    {17, "T511", [](const U& u) { return u.DzhBedrijf_KlimaatI[1][1]; }},
    {18, "PnlScore1:T11", [](const U& u) { return u.ScoreOverHa[1][1]; }},
    {18, "PnlScore5:T22", [](const U& u) { return u.ScoreBenutP[4][2]; }},
    {18, "PnlScore10:T11", [](const U& u) { return u.ScoreBkgNIR[1][1]; }},
    {19, "LblAfzet51", [](const U& u) { return u.MestafzetSpec_Ton[1]; }},
    {20, "T611", [](const U& u) { return u.ScoreBenutN[1][1]; }},
    {20, "T331", [](const U& u) { return u.ScoreVerlHa[3][1]; }},
    {21, "LblEmissie11", [](const U& u) { return u.EmissieNH3_TotaalInc[1]; }},
    {21, "LblEmissie32", [](const U& u) { return u.EmissieNH3_StalGraas[2]; }},
    {21, "T41", [](const U& u) { return VerwijderSpaties(u.Ammoniak_Bedrijf[4][1]); }},
    {21, "T101", [](const U& u) { return u.Ammoniak_Bedrijf[10][1] + "%"; }},
    {21, "T112", [](const U& u) { return u.Ammoniak_VoedStal[1][2]; }},
    {22, "LblVoed81", [](const U& u) { return u.Voeding_OpnameHoev[0]; }},
    {22, "LblVoed36", [](const U& u) { return u.Voeding_P[3]; }},
    {23, "T411", [](const U& u) { return u.RantsoenKenmerk[1][1]; }},
    {23, "T612", [](const U& u) { return u.RantsoenSamenstRe[1][2]; }},
    {25, "T1911", [](const U& u) { return u.OverschotBedrijf_Ha[1][1]; }},
    {25, "T1211", [](const U& u) { return u.OverschotNatuur[1]; }},
    {26, "T114", [](const U& u) { return u.BEC_Miner_Areaal[1][4]; }},
    {26, "T931", [](const U& u) { return u.BEC_Koolstof_Sam[3][1]; }},
    {27, "T761", [](const U& u) { return u.Broeikasgassen.Totaal[6][1][0]; }},
    {28, "LblKBodBalans1", [](const U& u) { return u.KringBodBalans[1]; }},
    {28, "LblKVeeAfvMlk1", [](const U& u) { return u.KringVeeAfvMlk[1]; }},
};

// The parameter is a file name within the examples directory.
class VoorbeeldPaginas : public ::testing::TestWithParam<std::string> {};

TEST_P(VoorbeeldPaginas, CijfersGelijkAanUitvoerEnGevuld) {
    // Static, so the norm store is made once and shared by the example plans that run in the same
    // process.
    static auto normen = NieuweGeleverdeNormen();
    const auto plan = BerekenDocument(std::string(TOLVANE_EXAMPLES) + "/" + GetParam(), *normen);
    // Stops here on an incomplete calculation, since empty fields would match empty labels in the
    // comparisons that follow.
    ASSERT_TRUE(plan->uitvoer->UitvoerCompleet);
    const TFrameBron bron = plan->Bron(*normen);
    const bool melkvee = plan->invoer->TypeZUZ == "MK";
    for (const TFrameVeld& v : kVelden) {
        const TFrameInhoud f = *SchrijfPagina(v.pagina, bron);
        // A young-stock farm's sustainability pages show no footprint per kg of milk.
        const bool geenMelk = plan->invoer->TypeZUZ == "JV" && (v.pagina == 16 || v.pagina == 17) &&
                              std::string_view(v.label).starts_with("T5");
        const std::string verwacht = geenMelk ? "" : v.veld(*plan->uitvoer);
        EXPECT_EQ(f[v.label].tekst, verwacht) << v.pagina << " " << v.label;
    }
    // On a complete calculation every page shows this year's figures: each block with value
    // cells has a filled one.
    for (int p : ResultaatPaginas(prog_vum, vum_intern)) {
        const TFrameInhoud f = *SchrijfPagina(p, bron);
        int gevuld = 0, waarden = 0;
        for (const TFrameLabel& l : f.labels)
            if (l.soort == TLabelSoort::waarde && l.zichtbaar) {
                // Hidden cells are not counted, so rows that do not apply to the farm type do not
                // weigh on the share of filled cells.
                ++waarden;
                gevuld += !l.tekst.empty();
            }
        EXPECT_GT(gevuld, 0) << "pagina " << p;
        // More than a third must be filled, written as a product to avoid integer division: of 30
        // visible cells 10 are too few (30 > 30 fails) and 11 are enough (33 > 30).
        EXPECT_GT(gevuld * 3, waarden) << "pagina " << p;  // the history and reference columns may be empty
        EXPECT_FALSE(PaginaTekst(f).empty());
    }
    // The milk rows follow the farm type.
    EXPECT_EQ((*SchrijfPagina(14, bron))["LblExcrMelk1"].zichtbaar, melkvee);
}

// The last argument names each test after its file without the extension, because a dot is not
// allowed in a test name. A new example therefore needs a file name of letters, digits and
// underscores that is unique in this list.
INSTANTIATE_TEST_SUITE_P(Voorbeelden, VoorbeeldPaginas,
                         ::testing::Values("kleihoeve_melkvee_klei_zonder_beweiden.xml",
                                           "veenhoeve_jongvee_veen_schapen.xml", "zandhoeve_melkvee_zand_beweiden.xml"),
                         [](const auto& geval) { return std::filesystem::path(geval.param).stem().string(); });

}  // namespace
}  // namespace tolvane
