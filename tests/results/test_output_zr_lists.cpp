// The Ombrisk result lists: the means of a row, the description texts with their messages,
// and the portrait, key-figure and feeding lists of a fixture year (rows, sources, leaves,
// the excretion means of dairy and young-stock farms).

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

#include "output_fixture.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

TEST(OutputZrLijsten, Gemiddelden) {
    UitvoerOmgeving omgeving;
    enum Soort { Gewoon, Procent, Teken };
    // Empty texts count neither in the sum nor in the divisor: 10 and 20 with a gap between them
    // give 15, not 10. Without any text a plain or percentage mean is empty, but a signed one is a
    // bare percent sign. The plus appears only above zero, so 0% stays without a sign.
    struct Geval {
        Soort soort;
        const char* patroon;
        const char *t0, *t1, *t2, *verwacht;
    } gevallen[] = {
        {Gewoon, "0", "10", "", "20", "15"},
        {Gewoon, "0", "", "", "", ""},
        {Gewoon, "0.00", "1,5", "", "", "1,50"},
        {Gewoon, "0", "12.6", "", "", "13"},
        {Gewoon, "0", "abc", "10", "", "5"},  // unreadable text counts as 0
        {Procent, "0", "10%", "20%", "", "15%"},
        {Procent, "0", "40%", "50%", "60%", "50%"},
        {Procent, "0", "", "", "", ""},
        {Teken, "0", "5%", "7%", "", "+6%"},
        {Teken, "0", "-3%", "", "", "-3%"},
        {Teken, "0", "", "", "", "%"},
        {Teken, "0", "12%", "8%", "10%", "+10%"},
        {Teken, "0", "-4%", "", "", "-4%"},
        {Teken, "0", "0%", "", "", "0%"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.t0) + "|" + g.t1 + "|" + g.t2);
        // ZrGemiddeldeMetTeken takes no pattern, so patroon has no effect in the rows marked
        // Teken.
        const std::string uit = g.soort == Gewoon    ? ZrGemiddelde(g.patroon, g.t0, g.t1, g.t2)
                                : g.soort == Procent ? ZrGemiddeldePercentage(g.patroon, g.t0, g.t1, g.t2)
                                                     : ZrGemiddeldeMetTeken(g.t0, g.t1, g.t2);
        EXPECT_EQ(uit, g.verwacht);
    }
}

TEST(OutputZrLijsten, OmschrijvingenEnOnbekendeBlokken) {
    UitvoerOmgeving omgeving;
    using F = std::string (*)(std::int32_t, std::int32_t, TMeldingen*);
    // An unknown row still gives its block's name and the dash, an unknown block the dash alone,
    // and each adds one message. Block and row are joined in it without a separator: 37 is block
    // 3, row 7. Texts and messages are compared letter by letter, so a change of wording in the
    // routines must be made here too.
    struct Geval {
        F routine;
        std::int32_t blok, regel;
        const char* verwacht;
        const char* melding;  // nullptr: none
    } gevallen[] = {
        {ZrOmschrijvingPortret, 1, 2, "Grond en gewassen - Areaal gewassen totaal (ha)", nullptr},
        {ZrOmschrijvingPortret, 5, 6, "Erf en gebouwen - Mestopslagen: opslagcapaciteit drijfmest (aantal mnd)",
         nullptr},
        {ZrOmschrijvingKengetallen, 2, 3, "Bodemoverschot - Aanvoer effectieve org.stof per ha (kg OS)", nullptr},
        {ZrOmschrijvingKengetallen, 7, 3, "Opbrengst maisland - Opbrengst netto per ha: KVEM (kvem)", nullptr},
        {ZrOmschrijvingVoeding, 3, 2, "Rantsoensamenstelling DS - Aandeel grasland ookstproducten", nullptr},
        {ZrOmschrijvingVoeding, 5, 6, "Eigen eiwit in rantsoen - Aandeel in droge krachtvoeders en melkproducten",
         nullptr},
        {ZrOmschrijvingPortret, 1, 1, "Grond en gewassen - ", "Omschrijving Portet: Onbekende blok+regel 11"},
        {ZrOmschrijvingPortret, 6, 1, " - ", "Omschrijving Portet: Onbekend blok 6"},
        {ZrOmschrijvingKengetallen, 0, 1, " - ", "Omschrijving Kengetallen: Onbekend blok 0"},
        {ZrOmschrijvingKengetallen, 3, 7, "ZUZ-excretie bedrijf - ", "Omschrijving Kengetallen: Onbekende blok+regel 37"},
        {ZrOmschrijvingVoeding, 2, 8, "Rantsoenkenmerken melkvee - ", "Omsschrijving Voeding: Onbekende blok+regel 28"},
        {ZrOmschrijvingVoeding, 6, 1, " - ", "Omschrijving Voeding: Onbekend blok 6"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.verwacht);
        TMeldingen meldingen;
        EXPECT_EQ(g.routine(g.blok, g.regel, &meldingen), g.verwacht);
        // Compares the whole list, so a known row must also add no message.
        EXPECT_EQ(meldingen, g.melding ? TMeldingen{g.melding} : TMeldingen{});
    }
}

// A year whose rows hold their own table name and row number, so each item shows its source.
Jaar Gemerkt(const char* typeZuz) {
    Jaar j(Voorbeeld(typeZuz));
    TRekenUitvoer& u = *j.Uit;
    // Each table brings its own bounds through its type. The parameter is a reference, so
    // remove_cvref_t has to strip it before Laag and Hoog can be named. Column 1 holds the year's
    // own text, column 2 the reference.
    auto merk = [](auto& tabel, const char* naam) {
        using T = std::remove_cvref_t<decltype(tabel)>;
        for (int k = T::Laag; k <= T::Hoog; ++k) {
            tabel[k][1] = std::string(naam) + std::to_string(k);
            tabel[k][2] = std::string("ref") + naam + std::to_string(k);
        }
    };
    merk(u.PortretGewassen, "G");
    merk(u.PortretMelkprod, "M");
    merk(u.ScoreOverHa, "O");
    merk(u.ScoreOrgStof, "S");
    merk(u.ScoreBenutN, "N");
    merk(u.ScoreBenutP, "P");
    // Readable numbers instead of marks, because the means of these rows are checked. Rows 1 and 2
    // are percentages for the signed mean; 7,25 tells a pattern with one decimal, 7,3, from one
    // without, 7.
    for (int k = 1; k <= 6; ++k) u.ScoreZuz[k][1] = k <= 2 ? "12%" : "7,25";
    u.ScoreAmmoniak[2][1] = "1,234";
    return j;
}

Gelezen SchrijfLijsten(const Jaar& j) {
    xml::Document doc;
    TMeldingen meldingen;
    EXPECT_TRUE(MaakXML_ZRout(0, "Plan A", "", "v", &meldingen, *j.Scherm, *j.In, *j.Uit, nullptr, {}, {}, {}, doc));
    // The description routines report an unknown block or row as a message, so an empty list also
    // checks that the rows written have a description.
    EXPECT_EQ(meldingen, TMeldingen{});
    return Gelezen(doc);
}

TEST(OutputZrLijsten, PortretKengetallenEnVoeding) {
    UitvoerOmgeving omgeving;
    const Gelezen g = SchrijfLijsten(Gemerkt("MK"));
    const Namen lijsten[] = {g.Kinderen("PLAN/PORTRET"), g.Kinderen("PLAN/KENGETALLEN"), g.Kinderen("PLAN/VOEDING")};
    // Each item is a child of its own with the list's name as tag, so the number of equal names is
    // the number of items.
    auto telling = [](const Namen& n, const char* naam) { return std::count(n.begin(), n.end(), naam); };
    EXPECT_EQ(telling(lijsten[0], "Gewassen"), 8);
    EXPECT_EQ(telling(lijsten[0], "Veestapel"), 8);
    EXPECT_EQ(telling(lijsten[0], "Melkprod"), 7);
    EXPECT_EQ(telling(lijsten[0], "Beweiding"), 4);
    EXPECT_EQ(telling(lijsten[0], "Gebouwen"), 6);
    EXPECT_EQ(telling(lijsten[1], "OverBodem"), 3);
    EXPECT_EQ(telling(lijsten[1], "EffBedrijf"), 0);
    EXPECT_EQ(lijsten[1].front(), "OverBedrijf");
    // One term for each list, 38 items together; a list that gains a row needs its term raised.
    // The u keeps the sum unsigned, like size().
    EXPECT_EQ(lijsten[1].size(), 2u + 3 + 6 + 2 + 2 + 5 + 5 + 4 + 6 + 3);
    EXPECT_EQ(lijsten[2].size(), 2u + 7 + 6 + 6 + 6);

    // The first crop item is row 2 of the table; row 8 of the milk portrait is never written.
    EXPECT_EQ(g.Kinderen("PLAN/PORTRET/Gewassen"),
              (Namen{"itemnr", "omschr", "bed_waarde0", "bed_waarde1", "bed_waarde2", "ref_waarde"}));
    // itemnr counts the items and not the table rows, so the shift by one runs through the list:
    // item 1 shows row 2 and item 8 shows row 9.
    EXPECT_EQ(g.Tekst("PLAN/PORTRET/Gewassen/itemnr"), "1");
    EXPECT_EQ(g.Tekst("PLAN/PORTRET/Gewassen/omschr"), "Grond en gewassen - Areaal gewassen totaal (ha)");
    EXPECT_EQ(g.Tekst("PLAN/PORTRET/Gewassen/bed_waarde0"), "G2");
    EXPECT_EQ(g.Tekst("PLAN/PORTRET/Gewassen/ref_waarde"), "refG2");
    EXPECT_EQ(g.Tekst("PLAN/PORTRET/Gewassen[7]/bed_waarde0"), "G9");
    EXPECT_EQ(g.Tekst("PLAN/PORTRET/Melkprod[6]/bed_waarde0"), "M7");

    EXPECT_EQ(g.Kinderen("PLAN/KENGETALLEN/OverBodem"),
              (Namen{"itemnr", "omschr", "bed_waarde0", "bed_waarde1", "bed_waarde2", "ref_waarde", "gem_waarde"}));
    // One list can draw on several tables: the first OverBodem item comes from ScoreOverHa, the
    // third from ScoreOrgStof. The first two EffVoeding items take row 2 of ScoreBenutN and then
    // row 2 of ScoreBenutP.
    EXPECT_EQ(g.Tekst("PLAN/KENGETALLEN/OverBodem[0]/bed_waarde0"), "O3");
    EXPECT_EQ(g.Tekst("PLAN/KENGETALLEN/OverBodem[2]/bed_waarde0"), "S1");
    EXPECT_EQ(g.Tekst("PLAN/KENGETALLEN/OverBodem[2]/omschr"),
              "Bodemoverschot - Aanvoer effectieve org.stof per ha (kg OS)");
    EXPECT_EQ(g.Tekst("PLAN/KENGETALLEN/EffVoeding[0]/bed_waarde0"), "N2");
    EXPECT_EQ(g.Tekst("PLAN/KENGETALLEN/EffVoeding[1]/bed_waarde0"), "P2");
    EXPECT_EQ(g.Tekst("PLAN/KENGETALLEN/EffBodem[1]/ref_waarde"), "refP4");
    EXPECT_EQ(g.Tekst("PLAN/KENGETALLEN/NH3Emissie[1]/gem_waarde"), "1,23");
    // Excretion of a dairy farm: signed advantage, "0" for item 5, "0.0" for 3, 4 and 6.
    EXPECT_EQ(g.Tekst("PLAN/KENGETALLEN/Mestproductie[0]/gem_waarde"), "+12%");
    EXPECT_EQ(g.Tekst("PLAN/KENGETALLEN/Mestproductie[2]/gem_waarde"), "7,3");
    EXPECT_EQ(g.Tekst("PLAN/KENGETALLEN/Mestproductie[4]/gem_waarde"), "7");
    EXPECT_EQ(g.Tekst("PLAN/VOEDING/SamenstDS[1]/omschr"), "Rantsoensamenstelling DS - Aandeel grasland ookstproducten");
}

TEST(OutputZrLijsten, JongveebedrijfZonderGemiddeldeVanExcretieregels3tot6) {
    UitvoerOmgeving omgeving;
    const Gelezen g = SchrijfLijsten(Gemerkt("JV"));
    // i counts from 0, so i < 2 means items 1 and 2. For the other four the element itself is
    // missing, not just its text, although Gemerkt gives them the same 7,25 as on the dairy farm.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(g.Heeft("PLAN/KENGETALLEN/Mestproductie[" + std::to_string(i) + "]/gem_waarde"), i < 2);
    }
}

}  // namespace
