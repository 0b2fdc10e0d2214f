// The feed-stock sheets: total lines, batch editing and pasting, clearing and copying a stock.
#include <gtest/gtest.h>

#include "model/numbers.h"
#include "rules_support.h"
#include "sheets_support.h"

namespace tolvane {
namespace {

using test::TRegelVenster;

TEST(VoorraadTotalen, LeegRoosterEnOntbrekendGehalte) {
    TRegelVenster w;
    // Empty grids: whole numbers "0", N and P with two decimals, on every line of every sheet.
    for (const char* n : {"LblBeginGkHoev", "LblbeginGkDs", "LblBeginKVHoev", "LblAanlegAkGknVem", "LblAanlegVkSmRe", "LblEindAkMpHoev"})
        EXPECT_EQ(w.T(n), "0") << n;
    for (const char* n : {"LblBeginGkN", "LblAanlegGkpP", "LblEindAkMpP", "LblAanlegVkKvN"})
        EXPECT_EQ(w.T(n), FormatFloat("0.00", 0)) << n;

    TControl& gk = w.v.C("GrdBeginGk");
    // Batch 1 whole; batch 2 without DS counts in every average but the dry-matter content;
    // batch 3 without VEM lowers the VEM average; batch 4 with amount 0 and batch 5 with
    // unreadable text count nowhere.
    const char* partijen[][6] = {{"1000", "500", "900", "160", "", "4"},
                                 {"1000", "", "1000", "200", "", "4"},
                                 {"2000", "250", "", "180", "", "4"},
                                 {"0", "100", "100", "100", "", "1"},
                                 {"abc", "100", "100", "100", "", "1"}};
    for (int p = 0; p < 5; ++p) {
        w.Cel(gk, 6, p + 1, partijen[p][0]);
        w.Cel(gk, 8, p + 1, partijen[p][1]);
        w.Cel(gk, 9, p + 1, partijen[p][2]);
        w.Cel(gk, 10, p + 1, partijen[p][3]);
        w.Cel(gk, 12, p + 1, partijen[p][5]);
    }
    EXPECT_EQ(w.T("LblBeginGkHoev"), "4000");
    // Dry matter 1000 + 2000 over product 2000 + 8000 kg.
    EXPECT_EQ(w.T("LblbeginGkDs"), "300");
    EXPECT_EQ(w.T("LblBeginGkVem"), "475");  // (900 + 1000) x 1000 / 4000
    EXPECT_EQ(w.T("LblBeginGkRe"), "180");   // (160 + 200) x 1000 + 180 x 2000 over 4000
    EXPECT_EQ(w.T("LblBeginGkP"), FormatFloat("0.00", 4));
    // Not bought: the purchased line stays empty; nothing removed.
    EXPECT_EQ(w.T("LblBeginAkGkHoev"), "0");
    EXPECT_EQ(w.T("LblBeginVkGkHoev"), "0");

    // While the program fills the window no line changes.
    w.v.FModusInvoer = invoer_systeem;
    w.Cel(gk, 6, 1, "5000");
    EXPECT_EQ(w.T("LblBeginGkHoev"), "4000");
}

TEST(VoorraadTotalen, MelkpoederAltijdAangevoerdEnNatuuraandeel) {
    TRegelVenster w;
    TControl& mp = w.v.C("GrdAanlegMp");
    w.Cel(mp, 6, 1, "300");
    w.Cel(mp, 8, 1, "950");
    w.Cel(mp, 9, 1, "1200");
    EXPECT_EQ(mp.cellen.at(1 * mp.kolommen + 1).vink, TVinkStand::aan);  // ticked at start, yet:
    w.m().Cel(mp, 1, 1).vink = TVinkStand::uit;
    w.r().GrdVrdVoerCheckBoxChange(mp, 1, 1, false);
    for (const char* q : {"Hoev", "Ds", "Vem", "Re", "N", "P"})
        EXPECT_EQ(w.T((std::string("LblAanlegAkMp") + q).c_str()), w.T((std::string("LblAanlegMp") + q).c_str())) << q;
    EXPECT_EQ(w.T("LblAanlegMpHoev"), "300");

    // Nature share 100 counts only in the nature lines, 0 only in the production lines.
    TControl& gk = w.v.C("GrdAanlegGk");
    w.Cel(gk, 6, 1, "1000"), w.Cel(gk, 8, 1, "400"), w.Cel(gk, 5, 1, "100");
    w.Cel(gk, 6, 2, "500"), w.Cel(gk, 8, 2, "400"), w.Cel(gk, 5, 2, "0");
    w.Cel(gk, 7, 1, "200");
    EXPECT_EQ(w.T("LblAanlegGkHoev"), "1500");
    EXPECT_EQ(w.T("LblAanlegGknHoev"), "1000");
    EXPECT_EQ(w.T("LblAanlegGkpHoev"), "500");
    EXPECT_EQ(w.T("LblAanlegVkGknHoev"), "200");
    EXPECT_EQ(w.T("LblAanlegVkGkpHoev"), "0");
    // Bought batch 2: the purchased lines of both parts equal that of the whole grid.
    w.m().Cel(gk, 1, 2).vink = TVinkStand::aan;
    w.r().GrdVrdVoerCheckBoxChange(gk, 1, 2, true);
    EXPECT_EQ(w.T("LblAanlegAkGkHoev"), "500");
    EXPECT_EQ(w.T("LblAanlegAkGknHoev"), "500");
    EXPECT_EQ(w.T("LblAanlegAkGkpHoev"), "500");
}

TEST(VoorraadBewerken, EiwitEnStikstofGekoppeld) {
    TRegelVenster w;
    TControl& gk = w.v.C("GrdBeginGk");
    TControl& mp = w.v.C("GrdBeginMp");
    w.Cel(gk, 10, 1, "160");
    EXPECT_EQ(w.m().Cel(gk, 11, 1).tekst, FormatFloat("0.00", 25.6));
    w.Cel(mp, 11, 1, "4");
    EXPECT_EQ(w.m().Cel(mp, 10, 1).tekst, "26");  // 25.52
    w.Cel(gk, 10, 1, "");
    EXPECT_EQ(w.m().Cel(gk, 11, 1).tekst, "");
}

TEST(VoorraadBewerken, GeplaktNatuuraandeelEnVergrendeldeVinkjes) {
    TRegelVenster w;
    TControl& gk = w.v.C("GrdAanlegGk");
    struct Geval {
        const char* tekst;
        int opgeslagen;
    };
    for (Geval g : {Geval{"50.5", 50}, Geval{"51.5", 52}, Geval{"51,5", 52}, Geval{"x", 0}}) {
        w.m().ZetCel(gk, 5, 3, g.tekst);
        w.r().CelGewijzigd(gk, 5, 3, true);
        EXPECT_EQ(w.v.FPercNatuur[2][3], g.opgeslagen) << g.tekst;
    }
    // Milk products: neither box can be clicked; a click is undone.
    TControl& mp = w.v.C("GrdBeginMp");
    EXPECT_FALSE(w.r().GrdVrdVoerCanClickCell(mp, 1, 1));
    EXPECT_FALSE(w.r().GrdVrdVoerCanClickCell(mp, 1, 2));
    const TVinkStand voor = w.m().Cel(mp, 1, 1).vink;
    w.m().Cel(mp, 1, 1).vink = voor == TVinkStand::aan ? TVinkStand::uit : TVinkStand::aan;
    w.r().CelGewijzigd(mp, 1, 1);
    EXPECT_EQ(w.m().Cel(mp, 1, 1).vink, voor);
    // The nature share only on the laid-in grass grid with both kinds of grassland.
    EXPECT_FALSE(w.r().GrdVrdVoerCanEditCell(gk, 1, 5));
    w.Typ("SpeOppNatuurH", "10");
    w.Typ("SpeOppGrasprH", "20");
    EXPECT_TRUE(w.r().GrdVrdVoerCanEditCell(gk, 1, 5));
    EXPECT_FALSE(w.r().GrdVrdVoerCanEditCell(w.v.C("GrdBeginGk"), 1, 5));
}

TEST(VoorraadBewerken, VoersoortBepaaltAankoopEnHints) {
    TRegelVenster w;
    TControl& nt = w.v.C("GrdAanlegNt");
    TControl& sm = w.v.C("GrdAanlegSm");
    // A crop product grown at home; a processed by-product is bought and no neighbour feed.
    w.r().GrdVrdVoerComboChange(nt, 4, 1, 0, "Overig ruwvoer");
    w.m().Cel(nt, 1, 1).vink = TVinkStand::uit;
    w.r().GrdVrdVoerCheckBoxChange(nt, 1, 1, false);
    EXPECT_TRUE(w.r().GrdVrdVoerCanClickCell(nt, 1, 1));
    w.r().GrdVrdVoerComboChange(nt, 4, 1, 7, "Bierbostel");
    EXPECT_EQ(w.m().Cel(nt, 1, 1).vink, TVinkStand::aan);
    EXPECT_TRUE(w.v.FVoerAankoop[2][3][1]);
    EXPECT_FALSE(w.r().GrdVrdVoerCanClickCell(nt, 1, 1));
    // Maize keeps its state; a position past the list stores the group's default feed.
    const TVinkStand voor = w.m().Cel(sm, 1, 1).vink;
    w.r().GrdVrdVoerComboChange(sm, 4, 1, 99, "");
    EXPECT_EQ(w.m().Cel(sm, 1, 1).vink, voor);
    EXPECT_EQ(w.v.FVoerProdNr[2][2][1], 1);
    int rijen = 0;
    EXPECT_EQ(w.r().GrdVrdVoerGetEditorProp(nt, 4, rijen).size(), 14u);
    EXPECT_EQ(rijen, 14);
    EXPECT_EQ(w.r().GrdVrdVoerGridHint(w.v.C("GrdEindGk"), 1, 6), "Hoeveelheid voer aanwezig in eindvoorraad");
    EXPECT_EQ(w.r().GrdVrdVoerGridHint(nt, 1, 5), "Aandeel voer afkomstig van natuurgrasland\nminimum: 0 - maximum: 100");
    EXPECT_EQ(w.r().GrdVrdVoerGridHint(nt, 1, 2), "");
}

TEST(VoorraadKnoppen, KopierenEnLegen) {
    test::TOnthoudMeldingen meldingen;
    TRegelVenster w;
    TControl& eind = w.v.C("GrdEindGk");
    TControl& begin = w.v.C("GrdBeginGk");
    w.Cel(eind, 3, 1, "kuil 1");
    w.Cel(eind, 6, 1, "1200");
    w.Cel(eind, 8, 1, "450");
    w.m().ZetCel(eind, 5, 1, "70");
    w.v.FVoerProdNr[3][1][1] = 9;
    w.v.FVoerAankoop[3][1][1] = true;
    w.v.FBuurtVoer[3][1][1] = true;
    w.m().ZetCel(begin, 5, 1, "");
    w.m().RoepHandler("BtnCopyBeginGk");
    EXPECT_EQ(w.m().Cel(begin, 3, 1).tekst, "kuil 1");
    EXPECT_EQ(w.m().Cel(begin, 6, 1).tekst, "1200");
    EXPECT_EQ(w.m().Cel(begin, 5, 1).tekst, "");
    EXPECT_EQ(w.v.FVoerProdNr[1][1][1], 9);
    EXPECT_TRUE(w.v.FVoerAankoop[1][1][1]);
    EXPECT_TRUE(w.v.FBuurtVoer[1][1][1]);
    // The boxes show the copied flags, so reading them back keeps them.
    w.v.LeesVoerAankoop(1, 1, 1);
    EXPECT_TRUE(w.v.FVoerAankoop[1][1][1]);
    EXPECT_EQ(w.T("LblBeginGkHoev"), "1200");
    // Clearing recomputes at once; the other sheets keep their batches.
    w.m().RoepHandler("BtnBeginGk");
    EXPECT_EQ(w.T("LblBeginGkHoev"), "0");
    EXPECT_EQ(w.m().Cel(eind, 6, 1).tekst, "1200");
    w.m().RoepHandler("BtnToelAanlegKv");
    EXPECT_EQ(w.r().HelpVoorraad, "AANLEG KV");
    EXPECT_TRUE(meldingen.meldingen.empty());
}

}  // namespace
}  // namespace tolvane
