#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "model/error.h"
#include "model/numbers.h"
#include "sheets/inventory.h"
#include "sheets/main_window.h"
#include "sheets_support.h"

namespace tolvane {
namespace {

// Every control that the sheet rules, the loading of a plan and its reading back name exists in
// the model, so none of them can fail at run time for want of a control.
TEST(Inventaris, ElkeGenoemdeControlBestaat) {
    THoofdvenster v;
    std::ifstream lijst(TOLVANE_GENOEMDE_CONTROLS);
    ASSERT_TRUE(lijst);
    std::vector<std::string> ontbrekend;
    int aantal = 0;
    for (std::string naam; std::getline(lijst, naam);) {
        if (naam.empty()) continue;
        ++aantal;
        if (!v.Model().Zoek(naam)) ontbrekend.push_back(naam);
    }
    EXPECT_GT(aantal, 800);
    EXPECT_EQ(ontbrekend, std::vector<std::string>{});
    for (int i = 0; i <= 32; ++i) EXPECT_EQ(v.C("TabSheet" + std::to_string(i)).ouder, v.Model().Index(v.C("TabTolvane")));
}

TEST(Inventaris, ZijtakkenPerTag) {
    test::TOnthoudMeldingen meldingen;
    THoofdvenster v;
    struct Geval {
        TControl* gevonden;
        const char* naam;  // nullptr: nothing
    };
    const Geval gevallen[] = {
        {v.GetSpeGraas(517), "SpeGraas517"},
        {v.GetSpeGraas(518), nullptr},
        {v.GetSpeGraas(600), nullptr},
        {v.GetLblGraas(101), "LblGraas101"},
        {v.GetRbtGraas(203), "RbtGraas203"},
        {v.GetPnlGraas(3), "PnlGraas3"},
        {v.GetSpeIntensiefHuis(3), "SpeIntensiefHuis30"},
        {v.GetSpeIntensiefHuis(30), nullptr},
        {v.GetSpeIntensiefAanw(7), "SpeIntensiefAanw7"},
        {v.GetEdtAkkerOHP(101), "EdtAkkerOHP101"},
        {v.GetEdtAkkerOHP(1), nullptr},
        {v.GetEdtAkkerOHP(201), nullptr},
        {v.GetSpeAkkerOHP(101), nullptr},
        {v.GetSpeAkkerOHP(515), "SpeAkkerOHP515"},
        {v.GetLblAkkerOpp(16), nullptr},
        {v.GetSpeAkkerOpp(116), "SpeAkkerOppBraak"},
        {v.GetSpeAkkerOpp(216), nullptr},
        {v.GetChkAkker(16), "ChkAkkerBraak"},
        {v.GetChkGraas(-1), nullptr},
    };
    for (const Geval& g : gevallen) {
        if (g.naam)
            EXPECT_TRUE(g.gevonden && g.gevonden->naam == g.naam) << g.naam;
        else
            EXPECT_EQ(g.gevonden, nullptr);
    }
    // Only the tags outside the valid ranges are reported; a valid tag without control is silent.
    EXPECT_EQ(meldingen.meldingen,
              (std::vector<std::string>{"GetSpeGraas: onbekende index: 518", "GetSpeGraas: onbekende index: 600",
                                        "GetSpeIntensiefHuis: onbekende index: 30", "GetEdtAkkerOHP: onbekende index: 1",
                                        "GetEdtAkkerOHP: onbekende index: 201", "GetSpeAkkerOHP: onbekende index: 101",
                                        "GetChkGraas: onbekende index: -1"}));
    // The side branches hold their ~540 controls by tag.
    int perTag = 0;
    for (const char* paneel : {"PnlGraasdieren", "PnlIntensief", "PnlIntensiefDetail", "PnlAkkerbouwBasis", "PnlAkkerHP", "PnlAkkerBP"})
        for (int k : v.C(paneel).kinderen) perTag += v.Model().Op(k).tag > 0;
    for (int r = 1; r <= 17; ++r) perTag += static_cast<int>(v.C("PnlGraas" + std::to_string(r)).kinderen.size());
    EXPECT_EQ(perTag, 535);
}

// Controls found by parent, tag and kind: the first of the inventory wins, a tag or kind of
// another parent is not found, a parent declared after its children still finds them.
TEST(Controls, ZoekOpTagVindtDeEersteVanDeOuder) {
    using enum TSoortControl;
    const TControlRij rijen[] = {
        {"SpeA", spin, "PnlB", 3, 0, 0, "", ""},  // child of a parent declared later
        {"PnlA", paneel, "", 0, 0, 0, "", ""},
        {"SpeA3", spin, "PnlA", 3, 0, 0, "", ""},
        {"LblA3", label, "PnlA", 3, 0, 0, "", ""},
        {"SpeA3b", spin, "PnlA", 3, 0, 0, "", ""},
        {"SpeA7", spin, "PnlA", 7, 0, 0, "", ""},
        {"PnlB", paneel, "", 0, 0, 0, "", ""},
        {"SpeB300", spin, "PnlB", 300, 0, 0, "", ""},
    };
    TControlModel m(rijen);
    struct Geval {
        const char* ouder;
        int tag;
        TSoortControl soort;
        const char* naam;  // nullptr: nothing
    } const gevallen[] = {
        {"PnlA", 3, spin, "SpeA3"},   {"PnlA", 3, label, "LblA3"},   {"PnlA", 7, spin, "SpeA7"},
        {"PnlA", 300, spin, nullptr}, {"PnlB", 3, spin, "SpeA"},     {"PnlB", 300, spin, "SpeB300"},
        {"PnlB", 7, spin, nullptr},   {"PnlA", 3, vink, nullptr},    {"PnlC", 3, spin, nullptr},
        {"SpeA3", 3, spin, nullptr},
    };
    for (const Geval& g : gevallen) {
        const TControl* c = m.ZoekOpTag(g.ouder, g.tag, g.soort);
        EXPECT_EQ(c ? c->naam : "-", g.naam ? g.naam : "-") << g.ouder << " " << g.tag;
    }
}

TEST(Controls, SpinEditLeegEnBegrensd) {
    ZetDecimaalteken('.');
    THoofdvenster v;
    TControlModel& m = v.Model();
    TControl& pc = m.Control("SpeDrijfMk", TSoortControl::spin);
    m.ZetGrenzen(pc, 0, 100);
    m.ZetTekst(pc, "");
    EXPECT_EQ(pc.tekst, "");  // empty text is allowed
    EXPECT_EQ(m.SpinWaarde(pc), 0);
    m.ZetSpinWaarde(pc, 250);
    EXPECT_EQ(pc.tekst, "100");
    m.ZetSpinWaarde(pc, -5);  // a minimum of 0 is no limit
    EXPECT_EQ(pc.tekst, "-5");
    m.ZetGrenzen(pc, 10, 0);
    m.ZetSpinWaarde(pc, 3);
    EXPECT_EQ(pc.tekst, "10");
    m.ZetTekst(pc, "abc");
    EXPECT_EQ(m.SpinWaarde(pc), 10);  // unreadable text reads as the minimum
    pc.decimalen = 2;
    m.ZetSpinWaarde(pc, 12.345);
    EXPECT_EQ(pc.tekst, "12.35");
    m.ZetZichtbaar(pc, false);
    EXPECT_EQ(m.SpinWaardeZichtbaar(pc), 0);

    EXPECT_THROW(m.Control("SpeDrijfMk", TSoortControl::edit), EFout);
    EXPECT_THROW(m.Control("SpeBestaatNiet"), EFout);
}

TEST(Controls, KeuzeRadioVinkEnRooster) {
    THoofdvenster v;
    TControlModel& m = v.Model();
    std::vector<std::string> gemeld;
    m.ZetWaarnemer([&](const TControl& c, TWijziging) { gemeld.push_back(c.naam); });

    TControl& ras = v.C("CbxRas");
    m.ZetIndex(ras, 2);
    EXPECT_EQ(ras.tekst, "Jersey");
    EXPECT_THROW(m.ZetIndex(ras, 3), EFout);

    m.KiesRadio(v.C("RbtGraasJa"));
    m.KiesRadio(v.C("RbtGraasNee"));
    EXPECT_EQ(v.C("RbtGraasJa").vink, TVinkStand::uit);
    EXPECT_EQ(v.C("RbtGraasNee").vink, TVinkStand::aan);

    TControl& bio = v.C("ChkBioBedrijf");
    m.ZetVink(bio, TVinkStand::grijs);
    EXPECT_EQ(bio.vink, TVinkStand::uit);  // grey only where the box allows it
    bio.grijsToegestaan = true;
    m.ZetVink(bio, TVinkStand::grijs);
    EXPECT_EQ(bio.vink, TVinkStand::grijs);

    TControl& gk = v.C("GrdBeginGk");
    EXPECT_EQ(gk.rijen, 41);
    EXPECT_EQ(m.Cel(gk, 1, 1).soort, TCelSoort::vink);
    EXPECT_EQ(m.Cel(gk, 3, 40).soort, TCelSoort::getal);
    EXPECT_EQ(m.Cel(gk, 0, 40).tekst, "Partij 40");
    EXPECT_THROW(m.Cel(gk, 0, 41), EFout);
    EXPECT_EQ(v.C("GrdBeginMp").rijen, 16);

    EXPECT_EQ(gemeld, (std::vector<std::string>{"CbxRas", "RbtGraasJa", "RbtGraasJa", "RbtGraasNee", "ChkBioBedrijf"}));
}

}  // namespace
}  // namespace tolvane
