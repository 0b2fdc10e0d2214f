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

// What a user types into a spin edit: only a number in the program's separator, brought within
// the limits when the edit ends; anything else is refused and marks the field.
TEST(Controls, SpinEditNeemtAlleenGetallenBinnenZijnGrenzen) {
    ZetDecimaalteken(',');
    THoofdvenster v;
    TControlModel& m = v.Model();
    TControl& s = m.Control("SpeDrijfMk", TSoortControl::spin);
    struct Geval {
        double min, max;
        int decimalen;
        const char* tekst;
        TSpinInvoer oordeel;
        const char* na;  // the text kept when the edit ends; nullptr: refused
    };
    using enum TSpinInvoer;
    const Geval gevallen[] = {
        {0, 100, 0, "85", geldig, "85"},
        {0, 100, 0, "", begonnen, ""},
        {0, 100, 0, "abc", geweigerd, nullptr},
        {0, 100, 0, "8a", geweigerd, nullptr},
        {0, 100, 0, " 85", geweigerd, nullptr},
        {0, 100, 0, "8,5", geweigerd, nullptr},       // a whole-number spin has no separator
        {0, 100, 0, "-5", geweigerd, nullptr},        // no negative value within 0..100
        {0, 100, 0, "250", begonnen, "100"},          // above the maximum: brought down when the edit ends
        {0, 0, 0, "-5", geldig, "-5"},                // no limits at all
        {10, 0, 0, "5", begonnen, "10"},              // only a minimum
        {10, 0, 0, "5000", geldig, "5000"},
        {0, 100, 2, "12,345", geldig, "12,35"},
        {0, 100, 2, "12,", begonnen, "12,00"},
        {0, 100, 2, "12.5", geweigerd, nullptr},      // the other separator
        {0, 100, 2, "1,2,3", geweigerd, nullptr},
        {-40, 40, 1, "-", begonnen, ""},
        {-40, 40, 1, "-12,5", geldig, "-12,5"},
        {0, 100, 0, "1e2", geweigerd, nullptr},
    };
    for (const Geval& g : gevallen) {
        m.ZetGrenzen(s, g.min, g.max);
        s.decimalen = g.decimalen;
        EXPECT_EQ(BeoordeelSpinInvoer(s, g.tekst), g.oordeel) << g.tekst;
        const std::optional<std::string> na = SpinTekstNaInvoer(s, g.tekst);
        EXPECT_EQ(na.value_or("-"), g.na ? g.na : "-") << g.tekst;
    }

    // A refused edit keeps the value and the mark of refused input; a good one clears the mark.
    m.ZetGrenzen(s, 0, 100);
    s.decimalen = 0;
    m.ZetTekst(s, "85");
    m.WeigerSpinInvoer(s);
    EXPECT_FALSE(m.ZetSpinInvoer(s, "abc"));
    EXPECT_EQ(s.tekst, "85");
    EXPECT_EQ(s.kleur, kleur_fout);
    EXPECT_TRUE(m.ZetSpinInvoer(s, "120"));
    EXPECT_EQ(s.tekst, "100");
    EXPECT_EQ(s.kleur, kleur_venster);
    ZetDecimaalteken('.');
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
