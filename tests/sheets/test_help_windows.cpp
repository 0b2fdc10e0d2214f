// The explanation windows the input sheets open: the stock explanation per sheet and feed group,
// the phosphate norms, the dairy and intensive housing lists from the shipped norms, and the
// address of their link.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "rules_support.h"
#include "sheets/commands/help_texts.h"
#include "sheets/program/ini_file.h"
#include "sheets/rules/help_windows.h"
#include "sheets_support.h"

namespace tolvane {
namespace {

using test::TRegelVenster;

bool Bevat(const std::vector<std::string>& regels, const std::string& regel) {
    return std::find(regels.begin(), regels.end(), regel) != regels.end();
}

constexpr const char* asRegel = "Het ruw asgehalte wordt gebruikt bij het berekenen van de verteerbaarheid van ruw eiwit.";

TEST(HelpVoorraad, MemoPerBladEnVoergroep) {
    struct {
        const char *voorraad, *voer;
        bool as;
        const char *eerste, *letOp;
        bool metAs;
    } gevallen[] = {
        // Begin stock of grass: the year's first day, amounts per kg dry matter, no ash note.
        {"BEGIN", "GK", false, "Vul hier de voervoorraden met bijbehorende gehaltes in zoals die aan het begin van het jaar (1 januari)",
         "Let op: Hoeveelheden en gehaltes per kg ds opgeven", false},
        // End stock of concentrates with the cycles option: the year's end, per kg product, ash note.
        {"EIND", "KV", true, "Vul hier de voervoorraden met bijbehorende gehaltes in zoals die aan het eind van de periode (31 december)",
         "Let op: Hoeveelheden en gehaltes per kg product opgeven", true},
        // Milk products never get the ash note, the option on or not.
        {"AANLEG", "MP", true, "Vul hier de voervoorraden met bijbehorende gehaltes in die in de loop van het jaar door aankoop of",
         "Let op: Hoeveelheden en gehaltes per kg product opgeven", false},
    };
    for (const auto& g : gevallen) {
        TFrmHelpVoorraad h;
        h.jnAsToelichting = g.as;
        h.EdtMemo = {"oud"};
        h.VulMemoTekst(g.voorraad, g.voer);
        SCOPED_TRACE(std::string(g.voorraad) + " " + g.voer);
        ASSERT_FALSE(h.EdtMemo.empty());
        EXPECT_EQ(h.EdtMemo.front(), g.eerste);
        EXPECT_FALSE(Bevat(h.EdtMemo, "oud"));
        EXPECT_TRUE(Bevat(h.EdtMemo, g.letOp));
        EXPECT_EQ(Bevat(h.EdtMemo, asRegel), g.metAs);
    }
}

// Through the sheet's button: the navigator's end stock is that of its own date, and the ammonia
// program always explains the ash content.
TEST(HelpVoorraad, NavigatorEindvoorraadOpZijnDatum) {
    TRegelVenster w("qf_navigator");
    std::vector<THelpVenster> getoond;
    w.r().ToonHelpVenster = [&](const THelpVenster& h) { getoond.push_back(h); };
    w.Typ("EdtDatum", "15-06-2026");
    w.m().RoepHandler("BtnToelEindGk");
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0].Caption, "Toelichting voorraden");
    ASSERT_FALSE(getoond[0].Memo.empty());
    EXPECT_EQ(getoond[0].Memo.front(),
              "Vul hier de voervoorraden met bijbehorende gehaltes in zoals die aan het eind van de periode (15 juni)");
    EXPECT_TRUE(Bevat(getoond[0].Memo, asRegel));
    EXPECT_TRUE(Bevat(getoond[0].Memo, "Uitleg buttons bij tabel:"));

    // Any other edition ends its period at the year's end, whatever the date field holds.
    TRegelVenster z("zuz_melkvee");
    z.r().ToonHelpVenster = [&](const THelpVenster& h) { getoond.push_back(h); };
    z.m().ZetTekst(z.v.C("EdtDatum"), "15-06-2026");
    z.m().RoepHandler("BtnToelEindSm");
    ASSERT_EQ(getoond.size(), 2u);
    EXPECT_EQ(getoond[1].Memo.front(),
              "Vul hier de voervoorraden met bijbehorende gehaltes in zoals die aan het eind van de periode (31 december)");
    EXPECT_FALSE(Bevat(getoond[1].Memo, asRegel));
}

// The start screen shows the edition's picture, one of the report's pictures beside the program.
TEST(Startscherm, LogoPerEditie) {
    struct {
        TProgramma programma;
        TRelease release;
        const char* bestand;
    } gevallen[] = {{prog_vum, vum_extern, "ImgVUM.png"}, {prog_vum, vum_veenweid, "ImgVeen.png"},
                    {prog_qf, qf_navigator, "ImgQF.png"}, {prog_zuz, zuz_melkvee, "ImgVosk.png"}};
    for (const auto& g : gevallen) EXPECT_EQ(StartschermVan(g.programma, g.release, "Tolvane").LogoBestand, g.bestand) << g.bestand;
}

TEST(HelpPNorm, KopEnKlassen) {
    const std::vector<std::string> m = TFrmHelpPNorm::Memo();
    EXPECT_EQ(m.front(), "WETTELIJKE GEBRUIKSNORMEN FOSFAAT 2018-2022");
    const auto gras = std::find(m.begin(), m.end(), "GRASLAND");
    const auto bouw = std::find(m.begin(), m.end(), "BOUWLAND");
    ASSERT_NE(gras, m.end());
    ASSERT_NE(bouw, m.end());
    EXPECT_EQ(*(gras + 1), "KLASSE     2018  2019  2020  2021  2022");
    EXPECT_EQ(*(gras + 2), "Hoog         80    80    75    75    75");
    EXPECT_EQ(*(bouw + 5), "Laag         75    75    80    80    80");
    EXPECT_EQ(*(bouw + 6), "Arm         120   120   120   120   120");
    EXPECT_EQ(m.back(), "Bij een biologisch bedrijf mag u 10 kilogram fosfaat per hectare extra uitrijden.");
}

TEST(HelpStal, MelkveeStallenUitDeNormen) {
    TRegelVenster w;
    std::vector<THelpVenster> getoond;
    w.r().ToonHelpVenster = [&](const THelpVenster& h) { getoond.push_back(h); };
    w.r().ToelStalClick();
    ASSERT_EQ(getoond.size(), 1u);
    const THelpVenster& h = getoond[0];
    EXPECT_EQ(h.Caption, "Verdeling van dieren over stalsystemen:");
    ASSERT_EQ(h.Rijen.size(), 41u);
    // Entry 1, not the reference stall in entry 0.
    EXPECT_EQ(h.Rijen[0].first, "HA1.1");
    EXPECT_EQ(h.Rijen[0].second, "=  Emissiearm systeem HA1.1");
    EXPECT_EQ(h.Memo.front(), "STANDAARD STALLEN:");
    EXPECT_EQ(h.LinkPad, "/BWBR0045528/2026-01-01#BijlageV");
}

TEST(HelpStalIntensief, CategorieBepaaltDeLijsten) {
    TRegelVenster w;
    TFrmHelpStalIntensief h;
    for (int cat : {0, 8, -1}) {
        h.FCatNr = cat;
        h.MemoStal = h.MemoCod = h.MemoOms = {"oud"};
        h.FormShow(w.r().IntensiefNorm);
        EXPECT_TRUE(h.MemoStal.empty() && h.MemoCod.empty() && h.MemoOms.empty()) << cat;
    }
    // Laying hens: the standard stall is the store's own reference stall with its description.
    h.FCatNr = 5;
    h.FormShow(w.r().IntensiefNorm);
    ASSERT_GE(h.MemoStal.size(), 2u);
    EXPECT_EQ(h.MemoStal[1], "HE2_100 = Overige huisvestingssystemen");
    EXPECT_EQ(h.MemoStal.back(), "Kies een code uit onderstaande lijst met stalsystemen");
    ASSERT_EQ(h.MemoCod.size(), 4u);
    EXPECT_EQ(h.MemoCod[1], "HE2.1");
    EXPECT_EQ(h.MemoOms[1], "=  Emissiearm systeem type 1");
}

// The housing explanation buttons of the farm sheet and of the intensive page: each opens its
// window, an intensive one with the category of its own row.
TEST(HelpStal, KnoppenVanDeBladenOpenenHunVenster) {
    TRegelVenster w;
    std::vector<THelpVenster> getoond;
    w.r().ToonHelpVenster = [&](const THelpVenster& h) { getoond.push_back(h); };
    EXPECT_EQ(w.v.C("BtnStallen").ouder, w.m().Index(w.v.C("TabSheet1")));
    w.m().RoepHandler("BtnStallen");
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0].Caption, "Verdeling van dieren over stalsystemen:");
    EXPECT_EQ(getoond[0].Rijen.size(), 41u);

    // The phosphate norms open from their button beside the areas by phosphate class.
    getoond.clear();
    EXPECT_EQ(w.v.C("BtnToelPNorm").ouder, w.m().Index(w.v.C("TabSheet1")));
    w.m().RoepHandler("BtnToelPNorm");
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0].Caption, "Gebruiksnormen fosfaat");
    EXPECT_EQ(getoond[0].Memo, TFrmHelpPNorm::Memo());

    const char* namen[] = {"SttToelStalIntensief1", "SttToelStalIntensief2", "SttToelStalIntensief3", "SttToelStalIntensief4",
                           "SttToelStalIntensief5", "SttToelStalIntensief6", "SpeedButton15"};
    for (int cat = 1; cat <= 7; ++cat) {
        SCOPED_TRACE(cat);
        const TControl* knop = w.v.GetBtnIntensiefHuis(cat);
        ASSERT_NE(knop, nullptr);
        EXPECT_EQ(knop->naam, namen[cat - 1]);
        getoond.clear();
        w.m().RoepHandler(knop->naam);
        ASSERT_EQ(getoond.size(), 1u);
        TFrmHelpStalIntensief h;
        h.FCatNr = cat;
        h.FormShow(w.r().IntensiefNorm);
        EXPECT_EQ(getoond[0].Caption, "Toelichting stalsystemen ");
        EXPECT_FALSE(getoond[0].Rijen.empty());
        EXPECT_EQ(getoond[0].Memo, h.MemoStal);
        EXPECT_EQ(getoond[0].Rijen, h.Venster().Rijen);
    }
}

TEST(HelpStal, WetgevingAdresAlleenHttpsOpEenHost) {
    test::TTijdelijkeMap map;
    TRegelVenster w;
    const std::string pad = "/BWBR0045528/2026-01-01#BijlageV";
    EXPECT_EQ(WetgevingAdres(w.v, pad), "https://wetten.overheid.nl" + pad);
    w.v.FIniFile_ProgramData = map / "tolvane.ini";
    for (const auto& [host, verwacht] : std::vector<std::pair<std::string, std::string>>{
             {"wetten.voorbeeld.nl/", "wetten.voorbeeld.nl"},
             {"https://wetten.voorbeeld.nl", "wetten.voorbeeld.nl"},
             {"http://elders.example", "wetten.overheid.nl"},
             {"elders.example/pad?x=1", "wetten.overheid.nl"},
             {"gebruiker@elders.example", "wetten.overheid.nl"}}) {
        IniSchrijfTekst(w.v.FIniFile_ProgramData, "Hulp", "Wetgeving", host);
        EXPECT_EQ(WetgevingAdres(w.v, pad), "https://" + verwacht + pad) << host;
    }
}

}  // namespace
}  // namespace tolvane
