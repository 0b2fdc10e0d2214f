// The sections of the schema-13 reader: what each reads under which condition, how numbers
// are converted, its limits, and the labels of its failures.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <functional>
#include <string>
#include <vector>

#include "model/messages.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "norms/norm_store.h"
#include "zr013_reading.h"

using namespace tolvane;
using namespace tolvane::test;
using tolvane::xml::Element;

namespace {

// What a Boolean or Integer getter says of the element `element` holding `tekst`.
std::string OnleesbaarBooleanSectie(const std::string& element, const std::string& tekst = "") {
    // The name passed in is the path the getter reports, parent and child joined by a slash, such
    // as "Stal/primapart". The text defaults to empty because a missing element and an empty one
    // give the same message: the tests use the default both for a primapart that was not written
    // and for an "aanwezig" set to "".
    return "Element \"" + element + "\" bevat geen ja/nee-waarde (true of false): \"" + tekst + "\"";
}
// Integer elements are strict where most number elements are not: an empty text fails with this
// message, while an empty age, area or amount reads as 0. The tests for rasnr, gebrzuurnr and
// soortnr rely on that difference.
std::string OnleesbaarInteger(const std::string& element, const std::string& tekst = "") {
    return "Element \"" + element + "\" bevat geen geheel getal: \"" + tekst + "\"";
}

// The message of a plan that fails in the first plan of a minimal document.
std::string SectieFout(const std::string& melding) { return "Uitlezen XML: Probleem bij bedrijf Boer 1: \n" + melding; }

// Land of the first plan: nature, production grassland, maize, arable (all in class "ruim").
void Land(Lezing& l, const char* natuur, const char* graspr, const char* mais, const char* akker) {
    // The areas decide which other sections are read at all, so many tests call this just to open
    // or close those conditions. They are passed as text, so a case can also pick the decimal
    // mark, as in "0,5". The other area classes are left untouched.
    zr::TXMLGrondType g = l.Plan().BEDRIJF().Grond();
    g.opp_natuur().Set_ruim(natuur);
    g.opp_prgras().Set_ruim(graspr);
    g.opp_mais().Set_ruim(mais);
    g.opp_akker().Set_ruim(akker);
}

// --- BEDRIJF -----------------------------------------------------------------------------------

TEST(Zr013Bedrijf, LeeftijdenWordenBegrensd) {
    // The pointer to member lets one loop check a different field of the input for each row, so a
    // new limit needs only a new row.
    struct Geval {
        const char* groep;
        const char* tag;
        const char* tekst;
        float TSchermInvoer::*veld;
        float verwacht;
    };
    // Each row crosses or touches one limit. Cows are held to 24 to 500 months, heifers to 12 to
    // 50 and calves to 0.5 to 12. An empty text counts as 0 and is then raised to the lower limit,
    // so the empty cow age gives 24 and the empty calf age 0.5.
    const Geval gevallen[] = {
        {"koe", "aanvoer_lft", "600", &TSchermInvoer::LftKoeAan, 500},
        {"koe", "aanvoer_lft", "10", &TSchermInvoer::LftKoeAan, 24},
        {"koe", "aanvoer_lft", "", &TSchermInvoer::LftKoeAan, 24},
        {"koe", "afvoer_lft", "66,5", &TSchermInvoer::LftKoeAfv, 66.5f},
        // The window's range (12 - 50 months), not the 30 the reader once held heifers to.
        {"pink", "afvoer_lft", "31", &TSchermInvoer::LftPinkAfv, 31},
        {"pink", "afvoer_lft", "51", &TSchermInvoer::LftPinkAfv, 50},
        {"pink", "afvoer_lft", "0", &TSchermInvoer::LftPinkAfv, 12},
        {"kalf", "aanvoer_lft", "0", &TSchermInvoer::LftKalfAan, 0.5f},
        {"kalf", "aanvoer_lft", "13", &TSchermInvoer::LftKalfAan, 12},
        {"kalf", "afvoer_lft", "", &TSchermInvoer::LftKalfAfv, 0.5f},
    };
    // Each case gets a document of its own, so an age written by an earlier row cannot influence a
    // later one. The exact comparison of floats holds because values such as 66.5 and 0.5 have an
    // exact binary form.
    for (const auto& g : gevallen) {
        Lezing l;
        Element(l.Plan().BEDRIJF().Veestapel().Kind(g.groep)).ZetTekst(g.tag, g.tekst);
        ASSERT_EQ(l.Lees(), "");
        EXPECT_EQ(l.Invoer().*g.veld, g.verwacht) << g.groep << "/" << g.tag << " " << g.tekst;
    }
}

// The same filled document is read three times, changing only the option or the farm type. Since
// the elements are identical, a field that turns 0 was skipped by a condition and not merely
// absent from the document.
TEST(Zr013Bedrijf, VeestapelNaarOptieEnBedrijfstype) {
    auto vul = [](Lezing& l) {
        zr::TXMLVeestapelType v = l.Plan().BEDRIJF().Veestapel();
        for (const char* groep : {"koe", "pink", "kalf", "nuka"}) {
            zr::TXMLVeestapelDetailType d(v.Kind(groep));
            d.Set_aanwezig("10");
            d.Set_aanvoer_n("2");
            d.Set_afvoer_nlev("3");
            d.Set_afvoer_ndood("1");
            // One age for all four groups serves two checks: 20 lies within the heifers' range and
            // stays 20, while for cows it is below the minimum and comes out as 24.
            d.Set_aanvoer_lft("20");
        }
        v.Set_lftjvaan("0,5");
        v.Set_lftjvafv("23");
        zr::TXMLMelkType m = l.Plan().BEDRIJF().Melk();
        m.LeveringFabr().Set_kgmelk("800000");
        m.LeveringFabr().Set_pcvet("4,4");
        // Only the fat percentage is written for the milk processed on the farm, without
        // kilograms. The percentage must then stay 0; the last document of this test writes 5000
        // kg as well and gets its 4.1 back.
        m.ZelfZuivelen().Set_pcvet("4.1");
        m.VoerenKalf().Set_kgmelk("20000");
        m.VoerenKalf().Set_pcvet("3.9");
    };
    Lezing volledig;
    vul(volledig);
    ASSERT_EQ(volledig.Lees(), "");
    const TSchermInvoer& a = volledig.Invoer();
    EXPECT_EQ(a.nKoe, 10);
    EXPECT_EQ(a.nKoeAan, 2);
    EXPECT_EQ(a.nNukaAfvLev, 3);
    EXPECT_EQ(a.nNukaAan, 2);
    EXPECT_EQ(a.nKalfAfvDood, 1);
    EXPECT_EQ(a.LftPinkAan, 20);
    EXPECT_EQ(a.LftKoeAan, 24);
    EXPECT_EQ(a.LftJvAan, 0);  // young-stock ages only on a young-stock farm
    EXPECT_EQ(a.Melk_LevFabriek.PcVet, 4.4f);
    EXPECT_EQ(a.Melk_ZelfZuivel.PcVet, 0);  // no milk processed on the farm
    EXPECT_EQ(a.Melk_Voeren.KgMelk, 20000);
    // Fed milk differs from the delivered milk: its 20000 kg are read, but the 3.9 percent written
    // beside them is not taken over.
    EXPECT_EQ(a.Melk_Voeren.PcVet, 0);

    // Option 1 keeps the numbers of animals present and drops purchases, disposals and ages. The
    // age of bought cows is 0 here and not the lower limit of 24, which shows that the limits are
    // applied only to ages that are read.
    Lezing optie1;
    vul(optie1);
    optie1.Plan().ALGEMEEN().Set_optienr(1);
    ASSERT_EQ(optie1.Lees(), "");
    const TSchermInvoer& b = optie1.Invoer();
    EXPECT_EQ(b.nKoe, 10);
    EXPECT_EQ(b.nPink, 10);
    EXPECT_EQ(b.nKalf, 10);
    EXPECT_EQ(b.nKoeAan, 0);
    EXPECT_EQ(b.nPinkAfvLev, 0);
    EXPECT_EQ(b.LftKoeAan, 0);

    // Farm type 2 has no dairy herd, so cows, newborn calves, milk and the grazing of cows stay 0
    // although all are written. The heifers remain, and now the two young-stock ages are read,
    // "0,5" and "23".
    Lezing jongvee;
    vul(jongvee);
    jongvee.Plan().ALGEMEEN().Set_typebedrijfnr(2);
    jongvee.Plan().BEDRIJF().Systeem().weidmk_b().Set_dagen("100");
    jongvee.Plan().BEDRIJF().Systeem().weidpi_o().Set_dagen("150");
    ASSERT_EQ(jongvee.Lees(), "");
    const TSchermInvoer& c = jongvee.Invoer();
    EXPECT_EQ(c.nKoe, 0);
    EXPECT_EQ(c.nNukaAan, 0);
    EXPECT_EQ(c.nPink, 10);
    EXPECT_EQ(c.LftJvAan, 0.5f);
    EXPECT_EQ(c.LftJvAfv, 23);
    EXPECT_EQ(c.Melk_LevFabriek.KgMelk, 0);
    EXPECT_EQ(c.WeidMk_B.Dgn, 0);
    EXPECT_EQ(c.WeidPi_O.Dgn, 150);

    Lezing zelf;
    zelf.Plan().BEDRIJF().Melk().ZelfZuivelen().Set_kgmelk("5000");
    zelf.Plan().BEDRIJF().Melk().ZelfZuivelen().Set_pcvet("4.1");
    ASSERT_EQ(zelf.Lees(), "");
    EXPECT_EQ(zelf.Invoer().Melk_ZelfZuivel.PcVet, 4.1f);
}

// Ten stalls are offered and eight fit. The primapart flag is required only where the norm of the
// stall code allows primary separation, so the test mixes codes of both kinds.
TEST(Zr013Bedrijf, StallenTotAchtEnPrimairScheidenVolgensDeNorm) {
    Lezing l;
    zr::TXMLMestType mest = l.Plan().BEDRIJF().Mest();
    for (int i = 1; i <= 10; ++i) {
        zr::TXMLStalType s = mest.Stal().Add();
        // The first stall takes HA1_9 because its norm allows primary separation. The ninth stall
        // gets the same code from its own number but no primapart element. Had it been read, the
        // whole reading would have failed as in the last document of this test, so the empty
        // failure text also proves that reading stops after eight.
        s.Set_stalcod(i == 1 ? "HA1_9" : "HA1_" + std::to_string(i));
        s.Set_nkoe(std::to_string(i));
        if (i <= 2) s.Set_primapart(true);
    }
    mest.Set_pcdrijf_pi("90");
    ASSERT_EQ(l.Lees(), "");
    const TSchermInvoer& inv = l.Invoer();
    EXPECT_EQ(inv.Stallen[8].nKoe, 8);
    EXPECT_EQ(inv.Stallen[8].StalCod, "HA1_8");
    EXPECT_TRUE(inv.Stallen[1].PrimApart);   // its norm allows primary separation
    EXPECT_FALSE(inv.Stallen[2].PrimApart);  // this one does not: not read
    EXPECT_EQ(inv.PcDrijfPi, 90);

    // Under option 1 the flag is not read, even for a code whose norm allows separation and with
    // the element set to true.
    Lezing optie1;
    optie1.Plan().ALGEMEEN().Set_optienr(1);
    zr::TXMLStalType s = optie1.Plan().BEDRIJF().Mest().Stal().Add();
    s.Set_stalcod("HA1_9");
    s.Set_primapart(true);
    ASSERT_EQ(optie1.Lees(), "");
    EXPECT_FALSE(optie1.Invoer().Stallen[1].PrimApart);

    Lezing fout;
    fout.Plan().BEDRIJF().Mest().Stal().Add().Set_stalcod("HA1_9");  // its primapart is missing
    EXPECT_EQ(fout.Lees(), SectieFout("Fout in BEDRIJF: " + OnleesbaarBooleanSectie("Stal/primapart")));
}

TEST(Zr013Bedrijf, BeweidingssystemenEnNatuurgras) {
    struct Geval {
        const char* tag;
        const char* dagen;
        const char* uren;
        const char* natuur;  // nature area
        RecSysteem TSchermInvoer::*veld;
        RecSysteem verwacht;
    };
    // The expected record holds days, hours and nature share. Hours are held to a range per
    // system: for weidmk_o 24 becomes 20 and an empty text 10, for weidmk_b 1 becomes 2, for
    // combimk_o 15 becomes 10. The systems weidpi_o and weidka_o keep no hours. With 0 days the
    // other two values stay 0 as well.
    const Geval gevallen[] = {
        {"weidmk_o", "150", "24", "0", &TSchermInvoer::WeidMk_O, {150, 20, 0}},
        {"weidmk_o", "150", "", "0", &TSchermInvoer::WeidMk_O, {150, 10, 0}},
        {"weidmk_b", "150", "1", "0", &TSchermInvoer::WeidMk_B, {150, 2, 0}},
        {"combimk_o", "90", "15", "0", &TSchermInvoer::CombiMk_O, {90, 10, 0}},
        {"weidpi_o", "100", "8", "0", &TSchermInvoer::WeidPi_O, {100, 0, 0}},
        {"weidmk_b", "0", "8", "2", &TSchermInvoer::WeidMk_B, {0, 0, 0}},
        {"weidmk_b", "120", "8", "2", &TSchermInvoer::WeidMk_B, {120, 8, 15}},
        {"weidka_o", "60", "", "0,5", &TSchermInvoer::WeidKa_O, {60, 0, 15}},
    };
    for (const auto& g : gevallen) {
        Lezing l;
        Land(l, g.natuur, "20", "0", "0");
        zr::TXMLSysteemDetailType s(l.Plan().BEDRIJF().Systeem().Kind(g.tag));
        s.Set_dagen(g.dagen);
        s.Set_uren(g.uren);
        // The share is written in every case, so a 0 in the result means it was skipped. It needs
        // both nature area and grazing days: 120 days with 2 ha of nature give 15, while 0 days
        // with the same area give 0.
        s.Set_pcnatuur("15");
        ASSERT_EQ(l.Lees(), "");
        EXPECT_EQ(l.Invoer().*g.veld, g.verwacht) << g.tag << " " << g.dagen << " " << g.uren << " " << g.natuur;
    }
}

TEST(Zr013Bedrijf, GebruiksruimteEnGrond) {
    // Both options read the same document; only the total nitrogen room depends on the option.
    // Manure nitrogen, phosphate and the areas come through in both, with a point or a comma as
    // decimal mark.
    for (int optie : {1, 2}) {
        Lezing l;
        l.Plan().ALGEMEEN().Set_optienr(optie);
        zr::TXMLGebruiksruimteType r = l.Plan().BEDRIJF().Gebruiksruimte();
        r.Set_stikstof_dm("10000");
        r.Set_stikstof_tot("14000");
        r.Set_fosfaat_tot("4500.5");
        l.Plan().BEDRIJF().Grond().opp_mais().Set_laag("3,25");
        l.Plan().BEDRIJF().Grond().opp_akker().Set_arm("1.5");
        ASSERT_EQ(l.Lees(), "");
        EXPECT_EQ(l.Invoer().GebrRuimte_Dm1, 10000);
        EXPECT_EQ(l.Invoer().GebrRuimte_Tot1, optie == 2 ? 14000 : 0);
        EXPECT_EQ(l.Invoer().GebrRuimte_Tot2, 4500.5f);
        EXPECT_EQ(l.Invoer().OppMaisL, 3.25f);
        EXPECT_EQ(l.Invoer().OppAkkerA, 1.5f);
    }
    Lezing fout;
    // The breed number is an integer element, so an empty text stops the section instead of
    // reading as 0.
    fout.Plan().BEDRIJF().Veestapel().ZetTekst("rasnr", "");
    EXPECT_EQ(fout.Lees(), SectieFout("Fout in BEDRIJF: " + OnleesbaarInteger("Veestapel/rasnr")));
}

// --- OVGRAASDIER, INTENSIEF, AKKERBOUW -----------------------------------------------------------

TEST(Zr013Zijtakken, OverigeGraasdieren) {
    // The helper fills every element of one animal kind, whatever the option. Each document then
    // shows by its result which of them the reader looked at.
    auto vul = [](Lezing& l, const char* tag, const char* aantal) {
        zr::TXMLOVGRAASDIERType o = l.Plan().OVGRAASDIER();
        o.Set_aanwezig(true);
        o.Set_vgn_weid("20");
        zr::TXMLOvgraasdierDetailType d(o.Kind(tag));
        d.Set_gemaanw(aantal);
        d.Set_pcdrijf("40");
        d.Set_intern("3");
        d.Set_aankoop("4");
        d.Set_verkoop("5");
        // This text is no Boolean, so any attempt to read it fails the section. A document that
        // reads without failure therefore proves that the own-feed flag was left alone under
        // option 2.
        d.ZetTekst("eigenvoer", "misschien");  // fails when read
    };
    // The record lists number, internal, bought, sold, share of slurry and own feed. For rund120
    // the internal 3 is kept; for geit600 further down the same 3 comes out as 0. The grazing on
    // nature, written as 20, is taken only in the second document, which has 1 ha of nature.
    Lezing rund;
    vul(rund, "rund120", "12");
    Land(rund, "0", "10", "0", "0");
    ASSERT_EQ(rund.Lees(), "");
    EXPECT_EQ(rund.Invoer().OvGraas[2], (RecOvGraas{12, 3, 4, 5, 40, false}));
    EXPECT_EQ(rund.Invoer().WeidOvg_Vgn, 0);  // no nature

    Lezing geit;
    vul(geit, "geit600", "30");
    Land(geit, "1", "10", "0", "0");
    ASSERT_EQ(geit.Lees(), "");
    EXPECT_EQ(geit.Invoer().OvGraas[10], (RecOvGraas{30, 0, 4, 5, 40, false}));
    EXPECT_EQ(geit.Invoer().WeidOvg_Vgn, 20);

    Lezing geen;
    // An empty number of animals counts as none, and then the rest of the kind is skipped: the
    // record equals a default one even though a share, purchases and sales were written.
    vul(geen, "buffel992", "");
    ASSERT_EQ(geen.Lees(), "");
    EXPECT_EQ(geen.Invoer().OvGraas[17], RecOvGraas{});

    // Option 1: the own-feed flag instead of the numbers bought and sold.
    Lezing optie1;
    // Under option 1 the flag is read, so the text planted by the helper now fails. The message
    // shows the labels from the outside in: the section, the reading of the grazers, then the
    // element with its text.
    vul(optie1, "paard943", "2");
    optie1.Plan().ALGEMEEN().Set_optienr(1);
    EXPECT_EQ(optie1.Lees(), SectieFout("Fout in OVGRAASDIER: Fout in LeesOvGraas: " + OnleesbaarBooleanSectie("paard943/eigenvoer", "misschien")));
    Lezing eigen;
    vul(eigen, "paard943", "2");
    eigen.Plan().ALGEMEEN().Set_optienr(1);
    // This replaces the unreadable text by a valid one. The purchases and sales stay 0 under
    // option 1, while the number of animals and the slurry share of 40 are read as before.
    eigen.Plan().OVGRAASDIER().paard943().Set_eigenvoer(true);
    ASSERT_EQ(eigen.Lees(), "");
    EXPECT_EQ(eigen.Invoer().OvGraas[14], (RecOvGraas{2, 0, 0, 0, 40, true}));

    Lezing afwezig;
    // The flag that opens the section must itself be readable. An empty text is a failure and is
    // not taken as "not present".
    afwezig.Plan().OVGRAASDIER().ZetTekst("aanwezig", "");
    EXPECT_EQ(afwezig.Lees(), SectieFout("Fout in OVGRAASDIER: " + OnleesbaarBooleanSectie("OVGRAASDIER/aanwezig")));
}

TEST(Zr013Zijtakken, IntensieveVeehouderij) {
    Lezing l;
    zr::TXMLINTENSIEFType i = l.Plan().INTENSIEF();
    i.Set_aanwezig(true);
    i.Set_stalbalans_ton("120");
    i.Set_stalbalans_p2o5("300");
    i.vlsvarken().Set_ndieren("400");
    i.vlsvarken().Set_pcdrijf("100");
    i.vlsvarken().Set_stalcod("HD3_1");
    // Zero animals close the category, so the stall code written next to it is not read and
    // category 5 stays at its defaults.
    i.leghennen().Set_ndieren("0");
    i.leghennen().Set_stalcod("HE2_100");
    ASSERT_EQ(l.Lees(), "");
    const TIntensief& r = l.Invoer().Intensief;
    EXPECT_TRUE(l.Invoer().jnIntensief);
    // The middle value is the nitrogen of the balance, which this document does not write; it
    // reads as 0 instead of failing.
    EXPECT_EQ(r.StalBalans, (RecMestA{120, 0, 300}));
    EXPECT_EQ(r.Categorie[4], (RecIntensief{400, 100, "HD3_1"}));
    EXPECT_EQ(r.Categorie[5], RecIntensief{});

    // Option 1 skips the intensive branch as a whole: even the flag set to true is reported as
    // false, and the balance stays empty.
    Lezing optie1;
    optie1.Plan().INTENSIEF().Set_aanwezig(true);
    optie1.Plan().INTENSIEF().Set_stalbalans_ton("120");
    optie1.Plan().ALGEMEEN().Set_optienr(1);
    ASSERT_EQ(optie1.Lees(), "");
    EXPECT_FALSE(optie1.Invoer().jnIntensief);
    EXPECT_EQ(optie1.Invoer().Intensief.StalBalans.Ton, 0);
}

TEST(Zr013Zijtakken, Akkerbouw) {
    Lezing l;
    zr::TXMLAKKERBOUWType a = l.Plan().AKKERBOUW();
    a.Set_aanwezig(true);
    a.Set_oppbraak("0.5");
    // By-product amounts are written for each crop, also for one that has none. The check on crop
    // 7 can then tell a skipped by-product from one that was missing: 20 is written and 0 is
    // expected.
    auto gewas = [&](const char* tag, const char* akkh, const char* akkv) {
        zr::TXMLAkkerbouwDetailType d(a.Kind(tag));
        d.Set_opp_akkh(akkh);
        d.Set_opp_akkv(akkv);
        d.Set_opp_gras("1");
        zr::TXMLAkkerbouwOogstType o = d.oogst();
        o.Set_hpafvoer("80");
        o.Set_hpgehafn("1.9");
        o.Set_bpafvoer("20");
        o.Set_bpstrooi("5");
    };
    gewas("bieten", "3", "0");   // crop 4, has a by-product
    gewas("granenkl", "2", "1"); // crop 7, has none
    // The harvest is read only for a crop with area. No area is written here, so the 9 must not
    // turn up in crop 15.
    zr::TXMLAkkerbouwDetailType(a.Kind("ovegewas")).oogst().Set_hpafvoer("9");  // no area
    ASSERT_EQ(l.Lees(), "");
    const TAkkerbouw& r = l.Invoer().Akkerbouw;
    EXPECT_EQ(r.Gewassen[4].Opp_AkkH, 3);
    EXPECT_EQ(r.Gewassen[4].Opp_Gras, 1);
    // The harvest elements land at fixed places in the arrays: hpafvoer and bpafvoer at 4,
    // bpstrooi at 5. A shift in the order of destinations would show up here as 80, 20 or 5 at
    // another index.
    EXPECT_EQ(r.Gewassen[4].HpHoev[4], 80);
    EXPECT_EQ(r.Gewassen[4].HpGehAfN, 1.9f);
    EXPECT_EQ(r.Gewassen[4].BpHoev[4], 20);
    EXPECT_EQ(r.Gewassen[4].BpHoev[5], 5);
    EXPECT_EQ(r.Gewassen[7].Opp_AkkV, 1);
    EXPECT_EQ(r.Gewassen[7].HpHoev[4], 80);
    EXPECT_EQ(r.Gewassen[7].BpHoev[4], 0);
    EXPECT_EQ(r.Gewassen[15].HpHoev[4], 0);
    EXPECT_EQ(r.OppBraak, 0.5f);

    // A failure in the harvest of crop 7 carries three labels.
    Lezing fout;
    fout.Plan().AKKERBOUW().Set_aanwezig(true);
    zr::TXMLAkkerbouwDetailType d(fout.Plan().AKKERBOUW().Kind("granenkl"));
    // The area is needed to reach the fault. Without it the harvest of the crop would be skipped
    // and the malformed element in it would go unnoticed.
    d.Set_opp_akkh("2");
    Element(d.oogst().Kind("hpoverig")).Kind("x");  // an element inside a text element
    EXPECT_EQ(fout.Lees(), SectieFout("Fout in AKKERBOUW: Fout in LeesAkkerbouw7: Fout in LeesAkkerbouwOogst-7: Element "
                                "\"hpoverig\" bevat geen enkelvoudige tekst (maar elementen of meer dan één knoop)"));

    Lezing afwezig;
    // The crop has an area, but the branch is not set present. The whole record is compared with a
    // default one, so nothing inside the branch may be read.
    afwezig.Plan().AKKERBOUW().granenkl().Set_opp_akkh("2");
    ASSERT_EQ(afwezig.Lees(), "");
    EXPECT_EQ(afwezig.Invoer().Akkerbouw, TAkkerbouw{});
}

// --- feed stocks -------------------------------------------------------------------------------

zr::TXMLGraskuilType Graskuil(zr::TXMLVRDBEGINType sectie, const char* code = "GK_40100") {
    // The aankoop element is required for this kind of lot, so the helper writes it; otherwise
    // each test would fail on it before reaching its own subject. Every call appends a new lot,
    // and the returned handle writes on in that same lot.
    zr::TXMLGraskuilType g = sectie.Graskuil().Add();
    g.Set_voercod(code);
    g.Set_aankoop(false);
    return g;
}

// Lots store their numbers as rounded text, and halves go to the even neighbour: 12.5 becomes "12"
// and 13,5 becomes "14". At two decimals 0.125 becomes 0.12 and 0.375 becomes 0.38. Both have an
// exact binary form, so these are true halves.
TEST(Zr013Voorraden, PartijenEnHunGetallen) {
    Lezing l;
    zr::TXMLGraskuilType g = Graskuil(l.Plan().VRDBEGIN());
    g.Set_omschr(" Kuil 1.2, snede 3 ");
    g.Set_hoev("12.5");
    g.Set_verkoop("13,5");
    g.Set_ds("452,4");
    g.Set_vem("950");
    g.Set_vem2022("1010");
    g.Set_re("160");
    g.Set_p("0.125");
    g.Set_ras("98");
    g.Set_ndf("470");
    g.Set_buurt(true);
    zr::TXMLGraskuilType g2 = Graskuil(l.Plan().VRDBEGIN());
    g2.Set_p("0,375");
    zr::TXMLMelkpoederType m = l.Plan().VRDEIND().Melkpoeder().Add();
    // Protein is turned into nitrogen with a factor per kind of feed. The grass silage divides by
    // 6.25, so 160 gives 25.6; milk powder divides by 6.38, so the same 160 gives 25.08.
    m.Set_re("160");
    m.Set_verkoop("50");
    zr::TXMLSnijmaisType s = l.Plan().VRDEIND().Snijmais().Add();
    s.Set_voercod("SM_10000");
    s.Set_aankoop(true);
    s.Set_zet("340");
    ASSERT_EQ(l.Lees(), "");
    const TSchermInvoer& inv = l.Invoer();
    const RecVoorraadPartij& p = inv.VrdBeginGk[1];
    EXPECT_EQ(p.Omschr, " Kuil 1.2, snede 3 ");
    EXPECT_EQ(p.Voercod, "GK_40100");
    EXPECT_EQ(p.Hoev, "12");
    EXPECT_EQ(p.Verk, "14");
    EXPECT_EQ(p.DS, "452");
    // The two energy values are easily swapped: the older element vem goes to VEMex, and vem2022
    // goes to VEM.
    EXPECT_EQ(p.VEMex, "950");
    EXPECT_EQ(p.VEM, "1010");
    EXPECT_EQ(p.P, FormatFloat("0.00", 0.12L));
    EXPECT_EQ(inv.VrdBeginGk[2].P, FormatFloat("0.00", 0.38L));
    EXPECT_EQ(p.N, FormatFloat("0.00", 25.6L));
    EXPECT_EQ(p.NDF, "470");
    EXPECT_FALSE(p.Buurt);  // only for documents of schema 1050
    EXPECT_EQ(p.SoortNr, 1);
    // Only two silage lots were written, so the third place is an unused one. It still carries a
    // nitrogen text of zero and the mark for an unnumbered kind, which code that walks all places
    // has to expect.
    EXPECT_EQ(inv.VrdBeginGk[3].N, FormatFloat("0.00", 0));  // every lot gets its protein nitrogen
    EXPECT_EQ(inv.VrdBeginGk[3].SoortNr, OngenummerdeSoort());
    EXPECT_EQ(inv.VrdEindMp[1].N, FormatFloat("0.00", 25.08L));
    // No aankoop was written for the milk powder. This kind does not need the element and counts
    // as bought, which is why it reads without failure.
    EXPECT_TRUE(inv.VrdEindMp[1].Aankoop);
    EXPECT_EQ(inv.VrdEindMp[1].Verk, "");  // nothing is sold from the end stock
    EXPECT_TRUE(inv.VrdEindSm[1].Aankoop);
    EXPECT_EQ(inv.VrdEindSm[1].ZET, "340");
}

// A list takes as many items as the plan has room for; the items past it are told once per list
// with how many were left out (a farm's laid-in total would otherwise be of the first 40 alone).
// Each list gets a count of its own past its room, so a count told for another list fails.
TEST(Zr013Voorraden, PartijenNaDeGrensWordenGemeld) {
    Lezing l;
    // The document is filled through its raw nodes here, because the lists are addressed by
    // section and tag name in loops.
    pugi::xml_node plan = l.Doc.Pugi().document_element().child("PLAN");
    std::vector<std::string> verwacht;
    // Builds the expected messages in the same order as the document is filled. The number left
    // out is what was written minus the room, for example 10 stalls with room for 8 give
    // "Mest/Stal: 2 stallen na de 8e niet meegenomen".
    const auto meld = [&](const std::string& lijst, int teveel, int max, const char* soort) {
        verwacht.push_back("Uitlezen XML: Waarschuwing bij bedrijf Boer 1: \n" + lijst + ": " + std::to_string(teveel) +
                           " " + soort + " na de " + std::to_string(max) + "e niet meegenomen");
    };
    // The element at the path below the plan, made where the document has none.
    const auto pad = [&](std::initializer_list<const char*> namen) {
        // An existing child is reused and only a missing one is appended. The five kinds of feed
        // thus end up in one section element; a second element with the same name would not be the
        // one that a lookup by name returns.
        pugi::xml_node el = plan;
        for (const char* naam : namen) el = el.child(naam) ? el.child(naam) : el.append_child(naam);
        return el;
    };
    const auto vul = [](pugi::xml_node ouder, const char* tag, int n, const std::function<void(pugi::xml_node, int)>& zet) {
        for (int i = 1; i <= n; ++i) zet(ouder.append_child(tag), i);
    };
    // Stalls first: the sections report in the order they are read.
    vul(pad({"BEDRIJF", "Mest"}), "Stal", 10, [](pugi::xml_node s, int i) {
        s.append_child("stalcod").text().set(("HA1_" + std::to_string(i)).c_str());
    });
    meld("Mest/Stal", 2, 8, "stallen");
    struct Soort {
        const char* Tag;
        int Max;
        bool Aankoop;
    };
    const Soort soorten[] = {{"Graskuil", 40, true}, {"Snijmais", 25, true}, {"Overigrvbp", 60, true},
                             {"Krachtvoer", 60, true}, {"Melkpoeder", 15, false}};
    // The excess rises by one per list, from 1 for VRDBEGIN/Graskuil to 15 for VRDEIND/Melkpoeder.
    // For VRDAANLEG/Snijmais it is 7, so 32 lots are written where 25 fit.
    int extra = 0;
    for (const char* sectie : {"VRDBEGIN", "VRDAANLEG", "VRDEIND"}) {
        for (const Soort& s : soorten) {
            const int teveel = ++extra;
            vul(pad({sectie}), s.Tag, s.Max + teveel, [&](pugi::xml_node p, int i) {
                if (s.Aankoop) p.append_child("aankoop").text().set("false");
                // Each lot carries its own position as its amount. The last checks can then see
                // that place 40 holds lot 40 and not one from past the limit.
                p.append_child("hoev").text().set(std::to_string(i).c_str());
            });
            meld(std::string(sectie) + "/" + s.Tag, teveel, s.Max, "partijen");
        }
    }
    // The vormvlb flag is required for each fertiliser lot, so it is written even though this test
    // is not about it. The same goes for soortnr in the bedding lots below.
    vul(pad({"KUNSTMEST"}), "Km", 43, [](pugi::xml_node k, int i) {
        pugi::xml_node soort = k.append_child("Soort");
        soort.append_child("omschr").text().set(("KAS " + std::to_string(i)).c_str());
        soort.append_child("vormvlb").text().set("false");
    });
    meld("KUNSTMEST/Km", 3, 40, "partijen");
    vul(pad({"HUISVESTING", "Strooisel"}), "Voorraad", 14, [](pugi::xml_node v, int i) {
        v.append_child("soortnr").text().set("1");
        v.append_child("aanvoer").text().set(std::to_string(i).c_str());
    });
    meld("Strooisel/Voorraad", 4, 10, "partijen");
    ZetModus(modus_bibliotheek);  // messages only go to the list
    const std::string fout = l.Lees();
    // The mode is put back before the first assertion. A failing ASSERT leaves the test at once,
    // and the tests after it would then run in library mode.
    ZetModus(modus_interactief);
    ASSERT_EQ(fout, "");
    // The whole list is compared, so order, number and wording all count: one message for the
    // stalls, fifteen for the feed lots, one for fertiliser and one for bedding.
    EXPECT_EQ(l.Meldingen, verwacht);
    // The plan keeps each, without the log's heading, for the report beside its figures.
    std::string bewaard;
    // Everything up to and including the first line break is the heading and is cut off. The
    // remaining texts are joined by single line breaks, without one at the end.
    for (const std::string& m : verwacht) bewaard += (bewaard.empty() ? "" : "\n") + m.substr(m.find('\n') + 1);
    EXPECT_EQ(l.Plannen.front()->Aangepast, bewaard);
    // The limit stays: the last item a list has room for is the one read there.
    const TSchermInvoer& inv = l.Invoer();
    EXPECT_EQ(inv.Stallen[8].StalCod, "HA1_8");
    EXPECT_EQ(inv.VrdBeginGk[40].Hoev, "40");
    EXPECT_EQ(inv.VrdAanlegSm[25].Hoev, "25");
    EXPECT_EQ(inv.VrdEindNt[60].Hoev, "60");
    EXPECT_EQ(inv.VrdEindMp[15].Hoev, "15");
    EXPECT_EQ(inv.Kunstmesten[40].Omschr, "KAS 40");
    EXPECT_EQ(inv.Strooisels[10].Aanvoer, "10");
}

TEST(Zr013Voorraden, KringloopGegevensNaarVoercode) {
    // Option 2 reads the cycle contents of a lot when its feed code calls for them.
    Lezing l;
    // This lot and the next three show that the contents depend on both the code and the stock.
    // KV_CFP opens the CO2 values only: in the start stock co2ex and co2b are read, in the end
    // stock co2ex alone, and in the laid-in stock co2v but not co2ex. The code is recognised in
    // lower case too.
    zr::TXMLKrachtvoerType a = l.Plan().VRDBEGIN().Krachtvoer().Add();
    a.Set_voercod("KV_CFP");
    a.Set_aankoop(true);
    a.Set_co2ex("0.4");
    a.Set_co2b("11");
    a.Set_ch4_0("2");
    a.Set_sil("3.25");
    zr::TXMLKrachtvoerType b = l.Plan().VRDEIND().Krachtvoer().Add();
    b.Set_voercod("kv_cfp");
    b.Set_aankoop(true);
    b.Set_co2ex("0.6");
    b.Set_co2b("11");
    zr::TXMLKrachtvoerType c = l.Plan().VRDAANLEG().Krachtvoer().Add();
    c.Set_voercod("KV_CFP");
    c.Set_aankoop(true);
    c.Set_co2ex("7");
    c.Set_co2v("12.5");
    zr::TXMLKrachtvoerType d = l.Plan().VRDAANLEG().Krachtvoer().Add();
    // KV_ADD opens the additives and not the CO2 values, so the co2b written below must stay
    // empty. The halves again go to even: 3.25 gives 3.2 at one decimal and 0.125 gives 0.12 at
    // two.
    d.Set_voercod("KV_ADD");
    d.Set_aankoop(true);
    d.Set_sil("3.25");
    d.Set_bov("0.125");
    d.Set_co2b("11");
    zr::TXMLOverigrvbpType n = l.Plan().VRDAANLEG().Overigrvbp().Add();
    // A code can call for two groups at once: this one yields both the methane value and co2l. The
    // methane array follows the elements, with ch4_0 at 1, ch4_40 at 2 and ch4_80 at 3.
    n.Set_voercod("BP_CFP_CH4");
    n.Set_aankoop(true);
    n.Set_ch4_80("21.555");
    n.Set_co2l("4");
    Graskuil(l.Plan().VRDAANLEG(), "GK_CH4").Set_ch4_40("18");
    ASSERT_EQ(l.Lees(), "");
    const TSchermInvoer& inv = l.Invoer();
    EXPECT_EQ(inv.VrdBeginKv[1].CO2ex, "0");
    EXPECT_EQ(inv.VrdBeginKv[1].CO2b, "11");
    EXPECT_EQ(inv.VrdBeginKv[1].CH4[1], "");
    EXPECT_EQ(inv.VrdBeginKv[1].SIL, "");
    EXPECT_EQ(inv.VrdEindKv[1].CO2ex, "1");
    EXPECT_EQ(inv.VrdEindKv[1].CO2b, "");
    EXPECT_EQ(inv.VrdAanlegKv[1].CO2ex, "");
    EXPECT_EQ(inv.VrdAanlegKv[1].CO2v, "12");  // a half goes to the even neighbour
    EXPECT_EQ(inv.VrdAanlegKv[2].SIL, FormatFloat("0.0", 3.2L));
    EXPECT_EQ(inv.VrdAanlegKv[2].BOV, FormatFloat("0.00", 0.12L));
    EXPECT_EQ(inv.VrdAanlegKv[2].CO2b, "");
    EXPECT_EQ(inv.VrdAanlegNt[1].CH4[3], FormatFloat("0.00", 21.56L));
    EXPECT_EQ(inv.VrdAanlegNt[1].CO2l, "4");
    EXPECT_EQ(inv.VrdAanlegGk[1].CH4[2], FormatFloat("0.00", 18));
    EXPECT_EQ(inv.VrdAanlegNt[1].SoortNr, 2);
    EXPECT_EQ(inv.VrdAanlegKv[2].SoortNr, 3);

    // Option 1 reads none of them, whatever the code.
    Lezing optie1;
    // Empty texts are expected here, not "0": a value that is not read stays empty, while an empty
    // element that is read becomes zero. Under option 1 the ndf of the silage is skipped as well.
    optie1.Plan().ALGEMEEN().Set_optienr(1);
    zr::TXMLKrachtvoerType e = optie1.Plan().VRDBEGIN().Krachtvoer().Add();
    e.Set_voercod("KV_CFP");
    e.Set_aankoop(true);
    e.Set_co2ex("5");
    zr::TXMLGraskuilType g = Graskuil(optie1.Plan().VRDBEGIN(), "GK_CH4");
    g.Set_ndf("470");
    g.Set_ch4_0("1");
    ASSERT_EQ(optie1.Lees(), "");
    EXPECT_EQ(optie1.Invoer().VrdBeginKv[1].CO2ex, "");
    EXPECT_EQ(optie1.Invoer().VrdBeginGk[1].NDF, "");
    EXPECT_EQ(optie1.Invoer().VrdBeginGk[1].CH4[1], "");
}

TEST(Zr013Voorraden, AandeelNatuurVanAangelegdGras) {
    // The share of nature is kept only for laid-in grass and only when the farm has nature area.
    // Then 40.5 becomes 40, the even neighbour; the same share in the start stock stays 0 in both
    // rounds.
    for (const char* natuur : {"0", "0.5"}) {
        Lezing l;
        Land(l, natuur, "10", "0", "0");
        Graskuil(l.Plan().VRDAANLEG(), "GK_natuur").Set_pcnatuur("40.5");
        Graskuil(l.Plan().VRDBEGIN(), "GK_natuur").Set_pcnatuur("40.5");
        ASSERT_EQ(l.Lees(), "");
        EXPECT_EQ(l.Invoer().VrdAanlegGk[1].PcNatuur, std::string(natuur) == "0" ? 0 : 40);
        EXPECT_EQ(l.Invoer().VrdBeginGk[1].PcNatuur, 0);
        EXPECT_EQ(l.Invoer().VrdAanlegGk[1].SoortNr, 3);
    }
    Lezing groot;
    Land(groot, "1", "10", "0", "0");
    // The value is a finite number but too large for the whole number it is stored in, so the
    // section fails with the text as written. The nature area of 1 is needed, since without it the
    // share would not be read.
    Graskuil(groot.Plan().VRDAANLEG()).Set_pcnatuur("1e12");
    EXPECT_EQ(groot.Lees(), SectieFout("Fout in VRDAANLEG: pcnatuur buiten bereik: 1e12"));
}

TEST(Zr013Voorraden, FoutenInVoorradenEnNummering) {
    struct Geval {
        const char* wat;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*maak)(Lezing&);
        std::string melding;
    };
    const Geval gevallen[] = {
        {"no aankoop in the start stock", [](Lezing& l) { l.Plan().VRDBEGIN().Overigrvbp().Add().Set_omschr("x"); },
         "Fout in VRDBEGIN: " + OnleesbaarBooleanSectie("Overigrvbp/aankoop")},
        {"no aankoop in the end stock", [](Lezing& l) { l.Plan().VRDEIND().Krachtvoer().Add(); },
         "Fout in VRDEIND: " + OnleesbaarBooleanSectie("Krachtvoer/aankoop")},
        {"unknown feed code",
         [](Lezing& l) {
             zr::TXMLKrachtvoerType k = l.Plan().VRDEIND().Krachtvoer().Add();
             // With aankoop in place the lot itself reads without failure, so the unknown code is
             // found only when the lots are numbered. That is why the expected message carries the
             // label of the numbering and not that of VRDEIND.
             k.Set_aankoop(true);
             k.Set_voercod("XX");
         },
         "Fout in Voorraden voernummering: : ZoekVoerNr_Code: Onbekende voercode voor voer_kv: XX"},
    };
    for (const auto& g : gevallen) {
        Lezing l;
        g.maak(l);
        EXPECT_EQ(l.Lees(), SectieFout(g.melding)) << g.wat;
    }
    // Without feed norms the lots stay unnumbered.
    Lezing zonder;
    // Without this function the numbering is skipped, so a code that would otherwise be refused
    // does no harm. The lot keeps the mark for an unnumbered kind.
    zonder.Opties.Normvragen.ZoekVoerNr_Code = nullptr;
    Graskuil(zonder.Plan().VRDBEGIN(), "ONBEKEND");
    ASSERT_EQ(zonder.Lees(), "");
    EXPECT_EQ(zonder.Invoer().VrdBeginGk[1].SoortNr, OngenummerdeSoort());
}

TEST(Zr013Voorraden, NummeringZoalsHetProgrammaHaarLevert) {
    // The shipped numbering against the shipped norms file: the exact code, case ignored; a code
    // the norms do not know (a part of a code included) leaves the lot without a feed.
    TNormen normen;  // normen.db beside the test program
    normen.VulNormen();
    Lezing l;
    // Replaces the lookup the test helper installs by the one from the default options, which
    // searches the norms passed to the reader. Unlike the lookup used above, an unknown code now
    // gives -1 and a warning, not a failure.
    l.Opties.Normvragen.ZoekVoerNr_Code = StandaardZR013Opties().Normvragen.ZoekVoerNr_Code;
    struct Geval {
        const char* code;
        const char* hoev;
        std::int32_t soortNr;
    } gevallen[] = {
        {"GK_40900", "10", 4},     {"gk_40900", "", 4},     {"GK_409", "10", -1},
        {"GK_409", "", -1},        {"GK_ONBEKEND", "10", -1}, {"GK_ONBEKEND", "", -1},
        {"", "10", OngenummerdeSoort()},
    };
    // The lots are added in table order, so row i ends up at place i + 1; the comparison below
    // depends on that. An empty amount does not stop a lot from being numbered. An empty code
    // leaves the unnumbered mark, which is a different outcome from -1.
    for (const auto& g : gevallen) Graskuil(l.Plan().VRDAANLEG(), g.code).Set_hoev(g.hoev);
    for (const char* code : {"EV_schroot", "EV_schr"}) {
        zr::TXMLKrachtvoerType k = l.Plan().VRDEIND().Krachtvoer().Add();
        k.Set_voercod(code);
        k.Set_aankoop(true);
    }
    ZetModus(modus_bibliotheek);  // messages only go to the list
    // The reader is called directly because the norms have to be passed along. EXPECT_NO_THROW
    // catches an exception and lets the test go on, so the mode is restored below in either case.
    EXPECT_NO_THROW(LeesXML_ZR013(true, l.Plannen, l.Doc, &l.Rapportage, &l.Meldingen, &normen, l.Opties));
    ZetModus(modus_interactief);
    ASSERT_EQ(l.Plannen.size(), 1u);
    const TSchermInvoer& inv = l.Invoer();
    for (std::size_t i = 0; i < std::size(gevallen); ++i)
        EXPECT_EQ(inv.VrdAanlegGk[static_cast<int>(i) + 1].SoortNr, gevallen[i].soortNr)
            << gevallen[i].code << " " << gevallen[i].hoev;
    EXPECT_EQ(inv.VrdEindKv[1].SoortNr, 10);  // not EV_schroot_raap
    EXPECT_EQ(inv.VrdEindKv[2].SoortNr, -1);
    // All unknown codes are gathered in a single message, named by stock and place. The seventh
    // silage lot is absent from it: having no code is not the same as having an unknown one.
    EXPECT_EQ(l.Meldingen, TMeldingen{"Uitlezen XML: Waarschuwing bij bedrijf Boer 1: \n"
                                      "\nVrdAanlegGk[3]: Onbekende voercode voor voer_gk: GK_409"
                                      "\nVrdAanlegGk[4]: Onbekende voercode voor voer_gk: GK_409"
                                      "\nVrdAanlegGk[5]: Onbekende voercode voor voer_gk: GK_ONBEKEND"
                                      "\nVrdAanlegGk[6]: Onbekende voercode voor voer_gk: GK_ONBEKEND"
                                      "\nVrdEindKv[2]: Onbekende voercode voor voer_kv: EV_schr"
                                      "\n\nDeze partijen hebben geen voersoort."});
}

// A number element whose text is no finite single fails its section naming the element and the
// text, in every section and every way numbers are stored; an empty one reads as 0 (above).
TEST(Zr013Getallen, TekstDieGeenGetalIsWordtGeweigerd) {
    const std::string geen = "bevat geen getal: ";
    struct Geval {
        const char* wat;
        // A std::function is used so that the setters may be lambdas of any kind; each one spoils
        // a single number in an otherwise readable document.
        std::function<void(Lezing&)> zet;
        std::string melding;
    };
    // The cases cover a word, NaN, hexadecimal notation and a trailing percent sign, each refused
    // as no number. The text 1e308 is a valid number that does not fit a single, whose maximum is
    // about 3.4e38, and so gets the message about the range instead.
    const Geval gevallen[] = {
        {"herd age",
         [](Lezing& l) { Element(l.Plan().BEDRIJF().Veestapel().Kind("koe")).ZetTekst("aanvoer_lft", "drie"); },
         "Fout in BEDRIJF: Element \"koe/aanvoer_lft\" " + geen + "\"drie\""},
        {"area", [](Lezing& l) { l.Plan().BEDRIJF().Grond().opp_mais().Set_laag("NaN"); },
         "Fout in BEDRIJF: Element \"opp_mais/laag\" " + geen + "\"NaN\""},
        {"feed lot, rounded to text", [](Lezing& l) { Graskuil(l.Plan().VRDBEGIN()).Set_hoev("1e308"); },
         "Fout in VRDBEGIN: Element \"Graskuil/hoev\" bevat een getal buiten het bereik: \"1e308\""},
        {"soil share, whole number", [](Lezing& l) { l.Plan().BODEMGEWAS().Grondsoort().Set_bodem_graspr3("0x10"); },
         "Fout in BODEMGEWAS: Element \"Grondsoort/bodem_graspr3\" " + geen + "\"0x10\""},
        {"fertiliser lot",
         [](Lezing& l) {
             zr::TXMLKmType km = l.Plan().KUNSTMEST().Km().Add();
             // This required flag is filled in so that the amount is the only fault left to
             // report.
             km.Soort().Set_vormvlb(false);
             km.Set_VrdBegin("veel");
         },
         "Fout in KUNSTMEST: Element \"Km/VrdBegin\" " + geen + "\"veel\""},
        {"nested reading", [](Lezing& l) { l.Plan().HUISVESTING().Strooisel().GebruikKalk().Set_melkvee("80%"); },
         "Fout in HUISVESTING: Fout in LeesStrooiselGebruik: Element \"GebruikKalk/melkvee\" " + geen + "\"80%\""},
    };
    for (const auto& g : gevallen) {
        Lezing l;
        g.zet(l);
        EXPECT_EQ(l.Lees(), SectieFout(g.melding)) << g.wat;
    }
}

// --- BODEMGEWAS, OOGSTOVERIG ---------------------------------------------------------------------

TEST(Zr013Bodem, GrondsoortenInHelePercentages) {
    struct Geval {
        const char* tekst;
        float verwacht;
    };
    // These shares take whole numbers only, and a text that is a number but not written as a whole
    // one gives 0 without failure, even "40.0". A leading blank is accepted. This is milder than
    // for text that is no number, such as "0x10" above, which fails the section.
    for (const Geval g : {Geval{"40", 40}, Geval{"40.0", 0}, Geval{"40,5", 0}, Geval{"", 0}, Geval{" 7", 7}}) {
        Lezing l;
        l.Plan().BODEMGEWAS().Grondsoort().Set_bodem_graspr3(g.tekst);
        ASSERT_EQ(l.Lees(), "");
        EXPECT_EQ(l.Invoer().PcBodemGraspr[3], g.verwacht) << g.tekst;
    }
}

TEST(Zr013Bodem, BouwplanNaarVruchtwisseling) {
    // The setting chooses between two sets of elements, and both are always written. Without it
    // the areas of continuous and rotated crops are read and the rotation records stay 0; with it
    // this is reversed. The area of permanent grass is read either way.
    for (bool vruchtw : {false, true}) {
        Lezing l;
        l.Plan().ALGEMEEN().Set_perctool_vruchtw(vruchtw);
        zr::TXMLBouwplanType b = l.Plan().BODEMGEWAS().Bouwplan();
        b.Set_opp_blijgras("40");
        b.Set_opp_continub("12");
        b.Set_opp_wisselb1("3");
        b.Set_graspr_oppcon("3.456");
        b.Set_graspr_pcgras("62.5");
        b.Set_mais_pcgras("62.25");
        b.Set_akker_oppwis1("1,005");
        ASSERT_EQ(l.Lees(), "");
        const TSchermInvoer& inv = l.Invoer();
        EXPECT_EQ(inv.OppBlijGras, 40);
        EXPECT_EQ(inv.OppContinuB, vruchtw ? 0 : 12);
        EXPECT_EQ(inv.OppWisselB1, vruchtw ? 0 : 3);
        EXPECT_EQ(inv.Teeltw_Graspr.OppContinu, vruchtw ? 3.46f : 0);
        // The precision differs per land use: the share for production grassland is rounded to a
        // whole number, 62.5 to 62, and the one for maize to one decimal, 62.25 to 62.2. Both are
        // halves that go to the even side.
        EXPECT_EQ(inv.Teeltw_Graspr.PcGrasfase, vruchtw ? 62 : 0);
        EXPECT_EQ(inv.Teeltw_Mais.PcGrasfase, vruchtw ? 62.2f : 0);
        // 1.005 has no exact form as a single, so which way it rounds is not obvious from the
        // decimal text. The expected value is therefore computed with the rounding function of the
        // program.
        EXPECT_EQ(inv.Teeltw_Akker.OppWissel1, vruchtw ? RondAf(1.005f, 2) : 0);
    }
}

TEST(Zr013Bodem, DelenNaarDeGrondgebruiken) {
    // All land uses are filled with the same values, so each record that stays empty below was
    // skipped because its land use has no area.
    auto vul = [](Lezing& l) {
        zr::TXMLBODEMGEWASType b = l.Plan().BODEMGEWAS();
        b.Ganzen().Set_natuur_oppschade("2");
        b.Ganzen().Set_prgras_vraatschade("30");
        for (const char* tag : {"Natuur", "Graspr", "Mais", "Akker"}) {
            zr::TXMLBodemOrganDetailType o(b.BodemOrgan().Kind(tag));
            o.Set_pckust("30");
            o.Set_pcperceel("120");
            o.Set_cfmoerig("0.555");
        }
        for (const char* tag : {"Natuur", "GrasCon", "GrasWis", "BouwCon", "BouwWis"}) {
            zr::TXMLBodemMinerDetailType m(b.BodemMiner().Kind(tag));
            // A regional value of 0 for GrasCon against 2.5 for the others shows the effect on the
            // regional share. With 40 percent sampled, the region covers 100 - 40 = 60 where there
            // is a regional value, and 0 where there is none.
            m.Set_regio_os(std::string(tag) == "GrasCon" ? "0" : "2.5");
            m.Set_pcdek_os("40");
            m.Set_regio_cn("12.35");
            m.Set_pchandm("10");
            m.Set_pchandm1("99");
        }
        b.OrganKust().Set_slootafst("80");
        b.OrganKust().Set_zomerpeil("-0,55");
        b.OrganKust().Set_co2("24");
        b.OrganHoog().Set_ontwat_dom("ONTWATERD");
    };
    Lezing l;
    vul(l);
    Land(l, "0", "10", "0", "5");
    ASSERT_EQ(l.Lees(), "");
    const TSchermInvoer& inv = l.Invoer();
    EXPECT_EQ(inv.Ganzen_Natuur, RecGanzen{});
    EXPECT_EQ(inv.Ganzen_Graspr.Schade, 30);
    EXPECT_EQ(inv.Organ_Natuur, RecBodemOrgan{});
    EXPECT_EQ(inv.Organ_Mais, RecBodemOrgan{});
    // The record holds the rounded 0.555, the coastal share 30, the remainder 100 - 30 = 70, the
    // regional share 100 - 120 = -20 and the parcel share 120. The negative share is kept as it is
    // and not raised to 0.
    EXPECT_EQ(inv.Organ_Graspr, (RecBodemOrgan{0.56f, 30, 70, -20, 120}));
    EXPECT_EQ(inv.Organ_Akker.pcRegio, -20);
    EXPECT_EQ(inv.Miner_Natuur, RecBodemMiner{});
    EXPECT_EQ(inv.Miner_GrasCon.pcMonst_OS, 40);
    EXPECT_EQ(inv.Miner_GrasCon.pcRegio_OS, 0);
    EXPECT_EQ(inv.Miner_GrasWis.pcRegio_OS, 60);
    EXPECT_EQ(inv.Miner_GrasWis.Regio_CN, RondAf(12.35f, 1));
    // No sampled share was written for this value, so the region covers the full 100. For the LUT
    // value there is no regional figure either, and its share is 0.
    EXPECT_EQ(inv.Miner_GrasWis.pcRegio_CN, 100);
    EXPECT_EQ(inv.Miner_GrasWis.pcRegio_LUT, 0);
    EXPECT_EQ(inv.Miner_GrasWis.pcHandm, 10);
    EXPECT_EQ(inv.Miner_BouwCon.pcRegio_OS, 60);  // maize and arable together
    EXPECT_EQ(inv.Organ_Hydro.Kust.slootafs, "80");
    EXPECT_EQ(inv.Organ_Hydro.Kust.zompeil, "-0,55");  // texts as they stand
    EXPECT_EQ(inv.Organ_Hydro.Kust.co2, "24");
    EXPECT_EQ(inv.Organ_Hydro.Hoog.ontwat_dom, "ONTWATERD");

    Lezing natuur;
    vul(natuur);
    // The reverse of the first document: only nature has area. The nature records are now filled,
    // and those of grassland and arable land must be empty.
    Land(natuur, "1", "0", "0", "0");
    ASSERT_EQ(natuur.Lees(), "");
    EXPECT_EQ(natuur.Invoer().Ganzen_Natuur.Opp, 2);
    EXPECT_EQ(natuur.Invoer().Organ_Natuur.pcHoog, 70);
    EXPECT_EQ(natuur.Invoer().Miner_Natuur.pcRegio_OS, 60);
    EXPECT_EQ(natuur.Invoer().Ganzen_Graspr, RecGanzen{});
    EXPECT_EQ(natuur.Invoer().Miner_BouwWis, RecBodemMiner{});
}

TEST(Zr013Oogst, AfvoerVersGrasEnVolggewassen) {
    Lezing l;
    // Only production grassland has area, so of the three kinds of feed sold just the production
    // grass silage is read. The fresh grass sold follows the same rule: the 200 for nature grass
    // is dropped and the 300 for production grass is kept.
    Land(l, "0", "10", "0", "0");
    zr::TXMLOOGSTOVERIGType o = l.Plan().OOGSTOVERIG();
    for (const char* tag : {"afv_gkn_nbkuil", "afv_gkp_nbkuil", "afv_sm_nbvers"}) {
        zr::TXMLAfvoerVoerDetailType d(o.AfvoerVoer().Kind(tag));
        d.Set_hoev("5000");
        d.Set_gehv("940");
        d.Set_gehv2("960");
    }
    o.AanAfvGras().Set_aan_gras_hoev("100");
    o.AanAfvGras().Set_afv_grasn_hoev("200");
    o.AanAfvGras().Set_afv_grasp_hoev("300");
    zr::TXMLOogstVolggewasType v = o.OogstVolggewas();
    v.Set_jnopgevengras(true);
    v.mais_volggras().Set_hoev("7");
    v.akker_volggras().Set_hoev("8");
    v.akker_volggras().Set_gehv("900");
    v.Set_jnopgevenakker(true);
    v.gras_volgakker().Set_hoev("910");
    v.gras_volgakker().Set_gehn("19.5");
    v.mais_volgakker().Set_hoev("1454");
    v.mais_volgakker().Set_gehn("21.13");
    v.mais_volgakker().Set_gehp("3.21");
    v.mais_volgakker().Set_gehv("798");
    v.mais_volgakker().Set_gehv2("805");
    // These areas decide whether the grass harvested after maize and after arable crops is read.
    // With 0 after maize the 7 is ignored; with 5 after arable crops the 8 is read, although the
    // farm's own arable area is 0.
    l.Plan().BODEMGEWAS().VangVolggewas().Set_volg_mais_grasteelt("0");
    l.Plan().BODEMGEWAS().VangVolggewas().Set_volg_akker_grasteelt("5");
    ASSERT_EQ(l.Lees(), "");
    const TSchermInvoer& inv = l.Invoer();
    EXPECT_EQ(inv.Afvoer_Gkn[3], RecVerkoop{});
    // In this record the newer value gehv2 comes before gehv, so 960 precedes 940. The harvest
    // records of the follow crops keep the same order, with 805 before 798.
    EXPECT_EQ(inv.Afvoer_Gkp[3], (RecVerkoop{5000, 0, 0, 0, 0, 960, 940}));
    EXPECT_EQ(inv.Afvoer_Sm[4], RecVerkoop{});
    EXPECT_EQ(inv.Aanvoer_Vg.Hoev, 100);
    EXPECT_EQ(inv.Afvoer_Vgn.Hoev, 0);
    EXPECT_EQ(inv.Afvoer_Vgp.Hoev, 300);
    EXPECT_TRUE(inv.VolgGewas.OogstGrasOpgeven);
    EXPECT_EQ(inv.VolgGewas.Maisland.OogstGras, RecVolgOogst{});
    EXPECT_EQ(inv.VolgGewas.Akkerland.OogstGras, (RecVolgOogst{8, 0, 0, 0, 900}));
    // The arable follow crops' areas have no element (they follow from the crops): their
    // harvests are read as written, whatever the areas stand at while reading.
    EXPECT_TRUE(inv.VolgGewas.OogstAkkerOpgeven);
    EXPECT_EQ(inv.VolgGewas.Grasland.Opp.TeeltAkker, 0);
    EXPECT_EQ(inv.VolgGewas.Grasland.OogstAkker, (RecVolgOogst{910, 19.5f, 0, 0, 0}));
    EXPECT_EQ(inv.VolgGewas.Maisland.OogstAkker, (RecVolgOogst{1454, 21.13f, 3.21f, 805, 798}));

    Lezing fout;
    // Only true and false count as Booleans; the Dutch "nee" is refused, although the message
    // speaks of a yes or no value.
    fout.Plan().OOGSTOVERIG().OogstVolggewas().ZetTekst("jnopgevenmais", "nee");
    EXPECT_EQ(fout.Lees(), SectieFout("Fout in OOGSTOVERIG: " + OnleesbaarBooleanSectie("OogstVolggewas/jnopgevenmais", "nee")));
}

// --- MESTBEWERK, ORGMEST, KUNSTMEST --------------------------------------------------------------

TEST(Zr013Mestbewerking, VergistingEnScheiden) {
    Lezing l;
    zr::TXMLMESTBEWERKType m = l.Plan().MESTBEWERK();
    m.MestVergist().Set_aanwezig(true);
    m.MestVergist().bedrijf().Set_hoeveelheid("4000");
    // The trailing underscore is there because extern is a keyword in C++. The external branch has
    // an amount of its own, but the 999 tons of substrate written for it below are not read.
    m.MestVergist().extern_().Set_hoeveelheid("500");
    m.MestVergist().bedrijf().substraat().Aanvoer().Set_ton("300");
    m.MestVergist().bedrijf().substraat().Aanvoer().Set_kgn("1500");
    // A substrate line with 0 tons is skipped entirely, so the 120 kg of nitrogen beside it must
    // not appear in the result.
    m.MestVergist().bedrijf().substraat().VrdEind().Set_ton("0");
    m.MestVergist().bedrijf().substraat().VrdEind().Set_kgn("120");
    m.MestVergist().extern_().substraat().Aanvoer().Set_ton("999");
    // This separation sets both method flags, so it is described by volumes: tons in and tons of
    // thick fraction are read, while the percentage and the efficiency stay 0. The digestate below
    // has methodedik off. There the volume flag is stored as false despite being true in the
    // document, and percentage, efficiency and dry matter are read instead.
    zr::TXMLMestscheidenType graas = m.MestscheidenGraas();
    graas.Set_jnscheiden(true);
    graas.Set_methodedik(true);
    graas.Set_methodevol(true);
    graas.Set_drijfin_ton("2000");
    graas.Set_drijfin_pc("50");
    graas.Set_rendement("25");
    graas.Set_drijfin_opg(true);
    graas.Set_drijfin_gehn("4.2");
    graas.Set_dik_ton("400");
    zr::TXMLMestscheidenType digest = m.MestscheidenDigest();
    digest.Set_jnscheiden(true);
    digest.Set_methodedik(false);
    digest.Set_methodevol(true);
    digest.Set_drijfin_ton("500");
    digest.Set_drijfin_pc("80");
    digest.Set_rendement("30");
    digest.Set_dik_gehds("250");
    m.MestscheidenStal().Set_jnscheiden(true);  // no intensive branch: not read
    m.MestscheidenStal().Set_drijfin_pc("10");
    ASSERT_EQ(l.Lees(), "");
    const TSchermInvoer& inv = l.Invoer();
    EXPECT_TRUE(inv.jnMestVergisting);
    EXPECT_EQ(inv.MestVergisting_Bed.Hoev_Ton, 4000);
    EXPECT_EQ(inv.MestVergisting_Ext.Hoev_Ton, 500);
    EXPECT_EQ(inv.MestVergisting_Bed.Substraat.Aanvoer, (RecSubstr{300, 1500, 0}));
    EXPECT_EQ(inv.MestVergisting_Bed.Substraat.Vrd_Eind, RecSubstr{});
    EXPECT_EQ(inv.MestVergisting_Ext.Substraat, RecSubstraat{});
    RecScheiden g{true, true, true, 0, 0, 0, 2000, true, 4.2f, 0, 400, 0, 0};
    EXPECT_EQ(inv.ScheidenDmGraas, g);
    RecScheiden d{true, false, false, 80, 30, 250, 0, false, 0, 0, 0, 0, 0};
    EXPECT_EQ(inv.ScheidenDigest, d);
    EXPECT_EQ(inv.ScheidenDmStal, RecScheiden{});
    EXPECT_TRUE(inv.jnDigest);  // digestion makes digestate present
    EXPECT_TRUE(inv.jnFracDun);
    EXPECT_TRUE(inv.jnFracDik);

    // Digestion is not set present, so its amount is ignored. There is then no digestate either,
    // and the separation of it is left out although it is switched on.
    Lezing zonder;
    zonder.Plan().MESTBEWERK().MestVergist().bedrijf().Set_hoeveelheid("4000");
    zonder.Plan().MESTBEWERK().MestscheidenDigest().Set_jnscheiden(true);
    ASSERT_EQ(zonder.Lees(), "");
    EXPECT_EQ(zonder.Invoer().MestVergisting_Bed.Hoev_Ton, 0);
    EXPECT_EQ(zonder.Invoer().ScheidenDigest, RecScheiden{});
}

TEST(Zr013Mestbewerking, StrippenMetEenBekendZuur) {
    struct Geval {
        bool strippen;
        const char* zuur;
        std::string melding;  // "" when it reads
    };
    // Only 0, 1 and 2 are accepted, and a number outside them is refused with the value in the
    // message. An empty text fails earlier, as no whole number. With stripping off the element is
    // not looked at, so even "x" reads.
    const Geval gevallen[] = {
        {true, "0", ""},
        {true, "1", ""},
        {true, "2", ""},
        {false, "x", ""},
        {true, "3", "Fout in MESTBEWERK: Meststrippen: Onbekende gebrzuurnr (0 tot en met 2): 3"},
        {true, "7", "Fout in MESTBEWERK: Meststrippen: Onbekende gebrzuurnr (0 tot en met 2): 7"},
        {true, "-1", "Fout in MESTBEWERK: Meststrippen: Onbekende gebrzuurnr (0 tot en met 2): -1"},
        {true, "",
         "Fout in MESTBEWERK: " + OnleesbaarInteger("Meststrippen/gebrzuurnr")},
    };
    for (const auto& g : gevallen) {
        Lezing l;
        zr::TXMLMeststrippenType s = l.Plan().MESTBEWERK().Meststrippen();
        s.Set_jnstrippen(g.strippen);
        s.Set_renure_kgn("1500");
        s.ZetTekst("gebrzuurnr", g.zuur);
        if (g.melding.empty()) {
            ASSERT_EQ(l.Lees(), "") << g.zuur;
            // The text is converted only when stripping is on. For the row with "x" std::stoi
            // would throw, so the order of the condition matters.
            EXPECT_EQ(l.Invoer().MestStrippen.GebrZuurNr, g.strippen ? std::stoi(g.zuur) : 0);
            EXPECT_EQ(l.Invoer().MestStrippen.Renure_kgN, g.strippen ? 1500 : 0);
            EXPECT_EQ(l.Invoer().jnRenuWat, g.strippen);
        } else {
            EXPECT_EQ(l.Lees(), SectieFout(g.melding)) << g.zuur;
        }
    }
    Lezing fout;
    fout.Plan().MESTBEWERK().MestVergist().ZetTekst("aanwezig", "");
    EXPECT_EQ(fout.Lees(), SectieFout("Fout in MESTBEWERK: " + OnleesbaarBooleanSectie("MestVergist/aanwezig")));
}

TEST(Zr013OrgMest, SoortenAanvoerAfvoerEnVoorraad) {
    Lezing l;
    l.Plan().INTENSIEF().Set_aanwezig(true);
    zr::TXMLORGMESTType o = l.Plan().ORGMEST();
    o.DmGraas().Set_Aanwezig(false);  // always read all the same
    o.DmGraas().Aanvoer().Set_tonmest("12.5");
    o.DmGraas().Aanvoer().Set_kgn("50,5");
    // Zero tons close a transport line, so the 300 kg of nitrogen are dropped. The start stock
    // below also has 0 tons but keeps its content, 4.125 rounded to 4.12.
    o.DmGraas().Afvoer().Set_tonmest("0");
    o.DmGraas().Afvoer().Set_kgn("300");
    o.DmGraas().VrdBegin().Set_tonmest("0");
    o.DmGraas().VrdBegin().Set_gehn("4.125");
    o.DmGraas().VrdEind().Set_tonmest("13.5");
    o.DmGraas().Set_AandeelTan("55");
    o.DmStal().Afvoer().Set_tonmest("7");
    o.Compost().Aanvoer().Set_tonmest("9");
    // The share is written while there is no digestate, so the norm of 70 wins over the 65. The
    // second document of this test sets the digestate present and gets the 65.
    o.Digest().Set_AandeelTan("65");
    o.Overig().Set_Aanwezig(true);
    o.Overig().Set_AandeelTan("0");
    o.Vizura().Set_aanv_ltr("25");
    o.MethodeDm().Set_pcmeth_gras2("70");
    o.MethodeDm().Set_pcmeth_bouw5("60");
    o.MethodeMc().Set_pcmeth_gras1("100");
    ASSERT_EQ(l.Lees(), "");
    const TSchermInvoer& inv = l.Invoer();
    EXPECT_EQ(inv.DmGraasAan, (RecMestA{12, 50, 0}));
    EXPECT_EQ(inv.DmGraasAfv, RecMestA{});
    EXPECT_EQ(inv.DmGraasVrd_Begin, (RecMestVrd{0, 4.12f, 0}));
    EXPECT_EQ(inv.DmGraasVrd_Eind.ton, 14);
    EXPECT_TRUE(inv.jnDmStal);  // the intensive branch makes housing slurry present
    EXPECT_TRUE(inv.jnVmStal);
    EXPECT_EQ(inv.DmStalAfv.Ton, 7);
    EXPECT_FALSE(inv.jnCompost);
    EXPECT_EQ(inv.CompostAan, RecMestA{});
    EXPECT_FALSE(inv.jnDigest);
    EXPECT_EQ(inv.DigestPcTAN, 70);  // the norm, as there is no digestate
    EXPECT_EQ(inv.OverigPcTAN, 50);  // the norm, as the share is 0
    EXPECT_EQ(inv.VizuraAanvoer, 25);
    // The digit at the end of the element name is the index in the array. The mineral concentrate
    // below also gets a share, but since none is present its array stays 0.
    EXPECT_EQ(inv.PcMethodeDmGras[2], 70);
    EXPECT_EQ(inv.PcMethodeDmBouw[5], 60);
    EXPECT_EQ(inv.PcMethodeMcGras[1], 0);  // no mineral concentrate

    Lezing digestaat;
    digestaat.Plan().ORGMEST().Digest().Set_Aanwezig(true);
    digestaat.Plan().ORGMEST().Digest().Set_AandeelTan("65");
    ASSERT_EQ(digestaat.Lees(), "");
    EXPECT_EQ(digestaat.Invoer().DigestPcTAN, 65);

    Lezing fout;
    fout.Plan().INTENSIEF().Set_aanwezig(true);
    // The intensive branch makes this manure present whatever the flag says, yet the flag is still
    // read and must be valid.
    fout.Plan().ORGMEST().DmStal().ZetTekst("Aanwezig", "");
    EXPECT_EQ(fout.Lees(), SectieFout("Fout in ORGMEST: " + OnleesbaarBooleanSectie("DmStal/Aanwezig")));
}

// The application columns of ORGMEST and KUNSTMEST: read only for a land use or crop with area.
TEST(Zr013OrgMest, ToedieningNaarOppervlakten) {
    // Each column gets the same 500, so in the results a 500 stands for a column that was read and
    // a 0 for one that was skipped.
    auto vul = [](zr::TXMLMestToedType t) {
        const char* tags[] = {"natuur", "mais", "bieten", "granengr", "ovegewas", "akker_vang", "akker_volg",
                              "mais_vang", "mais_volg", "gras_volg"};
        for (const char* tag : tags) t.ZetTekst(tag, "500");
    };
    Lezing l;
    Land(l, "0", "10", "2", "8");
    l.Plan().AKKERBOUW().Set_aanwezig(true);
    l.Plan().AKKERBOUW().bieten().Set_opp_akkh("3");
    l.Plan().AKKERBOUW().granengr().Set_opp_akkv("2");
    l.Plan().AKKERBOUW().ovegewas().Set_opp_gras("4");  // no arable area: its column is not read
    // Catch and follow crops have areas of their own in this section. Of the four kinds checked
    // below, maize with a catch crop has 2 and grassland with a follow crop has 1, so only those
    // two columns are read; an explicit 0 works the same as an area that is not written.
    zr::TXMLVangVolggewasType vv = l.Plan().BODEMGEWAS().VangVolggewas();
    vv.Set_vang_mais_gbwel("2");
    vv.Set_volg_gras_maisteelt("1");
    vv.Set_volg_akker_grasteelt("0");
    vul(l.Plan().ORGMEST().VmGraas().Toediening());
    zr::TXMLKmType km = l.Plan().KUNSTMEST().Km().Add();
    km.Soort().Set_vormvlb(false);
    vul(km.Toediening());
    ASSERT_EQ(l.Lees(), "");
    const TSchermInvoer& inv = l.Invoer();
    EXPECT_EQ(inv.OmToedNatuur[2], 0);
    EXPECT_EQ(inv.OmToedMais[2], 500);
    // The first index is the crop and the second the kind of manure. For fertiliser below, the
    // second index is the number of the lot. Crop 15 is the one with grass area only, so it stays
    // 0 in both.
    EXPECT_EQ(inv.OmToedAkker[4][2], 500);
    EXPECT_EQ(inv.OmToedAkker[6][2], 500);
    EXPECT_EQ(inv.OmToedAkker[15][2], 0);
    EXPECT_EQ(inv.OmToedMaisVang[2], 500);
    EXPECT_EQ(inv.OmToedAkkerVang[2], 0);
    EXPECT_EQ(inv.OmToedGrasVolg[2], 500);
    EXPECT_EQ(inv.OmToedMaisVolg[2], 0);
    EXPECT_EQ(inv.OmToedAkkerVolg[2], 0);
    EXPECT_EQ(inv.KmToedNatuur[1], 0);
    EXPECT_EQ(inv.KmToedMais[1], 500);
    EXPECT_EQ(inv.KmToedAkker[4][1], 500);
    EXPECT_EQ(inv.KmToedAkker[15][1], 0);
    EXPECT_EQ(inv.KmToedMaisVang[1], 500);
    EXPECT_EQ(inv.KmToedGrasVolg[1], 500);
    EXPECT_EQ(inv.KmToedAkkerVolg[1], 0);
}

TEST(Zr013Kunstmest, PartijenEnUreummethoden) {
    Lezing l;
    zr::TXMLKUNSTMESTType k = l.Plan().KUNSTMEST();
    // Forty-five lots are written for forty places. The number in VrdEind shows that place 40
    // holds lot 40.
    for (int i = 1; i <= 45; ++i) {
        zr::TXMLKmType km = k.Km().Add();
        km.Soort().Set_omschr("Partij " + std::to_string(i));
        km.Soort().Set_vormvlb(i == 2);
        km.Set_VrdEind(std::to_string(i));
    }
    // The document counts lots from 0 and the input from 1, so this lot is the one checked as
    // number 1 below.
    zr::TXMLKmType eerste = k.Km()[0];
    eerste.Soort().Set_kmcod("KM_KAS27");
    eerste.Set_Aanvoer("12,5");
    eerste.Set_Afvoer("13.5");
    eerste.Set_VrdBegin("");
    // Contents are kept as they were typed, with comma and blanks, whereas amounts are rounded to
    // whole numbers: 12,5 gives "12", 13.5 gives "14" and an empty start stock gives "0".
    eerste.Mineralen().Set_pcnamm("26,0");
    eerste.Mineralen().Set_pcmgco3(" 4 ");
    k.MethodeUreKor().Set_pcmeth_zonzuur("60");
    k.MethodeUreKor().Set_pcmeth_metzuur("40");
    // The granular form has room for two methods only, so this injection share has no place in the
    // result. For the liquid form, injection is the third of three.
    k.MethodeUreKor().Set_pcmeth_inject("30");
    k.MethodeUreVlb().Set_pcmeth_inject("100");
    ASSERT_EQ(l.Lees(), "");
    const TSchermInvoer& inv = l.Invoer();
    EXPECT_EQ(inv.Kunstmesten[1], (RecKunstmestPartij{"Partij 1", "KM_KAS27", false, "12", "14", "0", "1", "26,0", "",
                                                      "", "", "", "", " 4 "}));
    EXPECT_TRUE(inv.Kunstmesten[2].VormVlb);
    EXPECT_EQ(inv.Kunstmesten[40].VrdEind, "40");
    EXPECT_EQ(inv.PcMethodeUreKor, (arr2{{60, 40}}));
    EXPECT_EQ(inv.PcMethodeUreVlb, (arr3{{0, 0, 100}}));

    Lezing fout;
    for (int i = 1; i <= 3; ++i) fout.Plan().KUNSTMEST().Km().Add().Soort().ZetTekst("vormvlb", i < 3 ? "false" : "vloeibaar");
    EXPECT_EQ(fout.Lees(), SectieFout("Fout in KUNSTMEST: " + OnleesbaarBooleanSectie("Soort/vormvlb", "vloeibaar")));
}

// --- HUISVESTING, ENERGIE -------------------------------------------------------------------------

zr::TXMLMelkstalType Melkstal(Lezing& l, int systeem) {
    // Every element is filled, also those that do not belong to the chosen system. A 0 or false in
    // the result then points to an element the reader skipped for that system.
    zr::TXMLMelkstalType m = l.Plan().HUISVESTING().Melkstallen().Add();
    m.Set_jnaanwezig(true);
    m.Set_pcaandeel(50);
    m.Set_melksysteemnr(systeem);
    m.Set_namssystemen(2);
    m.Set_reinsysteemnr(1);
    m.Set_nmelkstellen(12);
    m.Set_nmelkmalennr(2);
    m.Set_ruimeleiding(true);
    m.Set_reinafvoernr(2);
    m.Set_energiebronnr(3);
    m.Set_warmeterug(true);
    m.Set_voorkoeler(false);
    return m;
}

TEST(Zr013Huisvesting, MelkstallenNaarMelksysteem) {
    struct Geval {
        int optie, systeem;
        RecMelkstal verwacht;
    };
    // System 3 reads the number of systems and the cleaning system; systems 1 and 2 read the 12
    // stands and the 2 milkings instead, and only system 2 also takes the ruimeleiding flag. Under
    // option 1 just the presence, the share and the system number are read.
    const Geval gevallen[] = {
        {2, 3, {true, 50, 3, 2, 1, false, 0, 0, 2, 3, true, false}},
        {2, 1, {true, 50, 1, 0, 0, false, 12, 2, 2, 3, true, false}},
        {2, 2, {true, 50, 2, 0, 0, true, 12, 2, 2, 3, true, false}},
        {1, 4, {true, 50, 4, 0, 0, false, 0, 0, 0, 0, false, false}},
    };
    for (const auto& g : gevallen) {
        Lezing l;
        l.Plan().ALGEMEEN().Set_optienr(g.optie);
        Melkstal(l, g.systeem);
        Melkstal(l, 1).Set_jnaanwezig(false);
        l.Plan().HUISVESTING().Mestopslag().Set_capmestopslag("1200");
        ASSERT_EQ(l.Lees(), "") << g.systeem;
        EXPECT_EQ(l.Invoer().Melkstallen[1], g.verwacht) << g.optie << " " << g.systeem;
        // The second parlour is fully written but not present, so nothing besides its flag is
        // taken over. The flag is named in the initialiser to make the expected difference from an
        // unread record explicit.
        EXPECT_EQ(l.Invoer().Melkstallen[2], (RecMelkstal{.jnAanwezig = false}));
        EXPECT_EQ(l.Invoer().CapMestopslag, g.optie == 2 ? 1200 : 0);
    }
    Lezing jongvee;
    jongvee.Plan().ALGEMEEN().Set_typebedrijfnr(2);
    Melkstal(jongvee, 1);
    jongvee.Plan().HUISVESTING().Mestopslag().Set_capmestopslag("1200");
    ASSERT_EQ(jongvee.Lees(), "");
    EXPECT_EQ(jongvee.Invoer().Melkstallen[1], RecMelkstal{});
    EXPECT_EQ(jongvee.Invoer().CapMestopslag, 0);
}

TEST(Zr013Huisvesting, EenDerdeMelkstalGeeftEenDuidelijkeMelding) {
    Lezing l;
    // Stalls and lots past their limit are left out with a warning; a third parlour is an error
    // that stops the reading. No plan remains in the list afterwards.
    for (int i = 0; i < 3; ++i) Melkstal(l, 2);
    EXPECT_EQ(l.Lees(), SectieFout("Fout in HUISVESTING: Melkstallen: 3 melkstallen opgegeven, er kunnen er hoogstens 2 "
                             "worden ingelezen"));
    EXPECT_TRUE(l.Plannen.empty());
    // Where parlours are not read, their number does not matter.
    Lezing jongvee;
    jongvee.Plan().ALGEMEEN().Set_typebedrijfnr(2);
    for (int i = 0; i < 3; ++i) Melkstal(jongvee, 2);
    EXPECT_EQ(jongvee.Lees(), "");
}

// A written document carries the methane treatment of the storage; it reads back.
TEST(Zr013Huisvesting, MethaanOxidatieVanDeMestopslag) {
    struct Geval {
        const char* aanwezig;
        const char* soort;
        std::string melding;
        bool verwachtAanwezig;
        int verwachtSoort;
        float verwachtOpslag;
    };
    // A null pointer means that the element is not written at all. The presence flag is lenient
    // here: missing or empty both count as false. Once it is true, the kind becomes required and
    // must lie in 0 to 2.
    const Geval gevallen[] = {
        {"true", "1", "", true, 1, 800},
        {"true", "2", "", true, 2, 800},
        {"false", "1", "", false, 0, 0},
        {nullptr, nullptr, "", false, 0, 0},  // a document from before these elements
        {"", "1", "", false, 0, 0},
        {"true", "5", "Fout in HUISVESTING: Mestopslag: Onbekende methoxi_soortnr (0 tot en met 2): 5", false, 0, 0},
        {"true", nullptr,
         "Fout in HUISVESTING: " + OnleesbaarInteger("Mestopslag/methoxi_soortnr"),
         false, 0, 0},
    };
    for (const auto& g : gevallen) {
        Lezing l;
        zr::TXMLMestopslagType m = l.Plan().HUISVESTING().Mestopslag();
        m.Set_capmestopslag("1500");
        if (g.aanwezig) m.ZetTekst("methoxi_aanwezig", g.aanwezig);
        if (g.soort) m.ZetTekst("methoxi_soortnr", g.soort);
        // The capacity of 800 is written in every case, so an expected 0 shows that it is ignored
        // while the treatment is absent.
        m.Set_methoxi_capopslag("800");
        if (!g.melding.empty()) {
            EXPECT_EQ(l.Lees(), SectieFout(g.melding));
            continue;
        }
        // The pointer can be null, and streaming a null character pointer is not allowed, hence
        // the dash in its place.
        ASSERT_EQ(l.Lees(), "") << (g.aanwezig ? g.aanwezig : "-");
        EXPECT_EQ(l.Invoer().MethOxi_Aanwezig, g.verwachtAanwezig);
        EXPECT_EQ(l.Invoer().MethOxi_SoortNr, g.verwachtSoort);
        EXPECT_EQ(l.Invoer().MethOxi_Opslag, g.verwachtOpslag);
        EXPECT_EQ(l.Invoer().CapMestopslag, 1500);
    }
}

TEST(Zr013Huisvesting, Strooisel) {
    Lezing l;
    zr::TXMLStrooiselType s = l.Plan().HUISVESTING().Strooisel();
    s.Akkerbouw().Set_vrdeind("6000,4");
    s.Akkerbouw().Set_afvoer("");
    for (int i = 1; i <= 12; ++i) {
        zr::TXMLStrooiselVoorraadType v = s.Voorraad().Add();
        // The first lot has kind 7, which does not exist, the second kind 0, which carries a
        // description of its own, and the rest kind 2. For kind 2 no description is written and
        // the reader supplies "Zaagsel".
        v.Set_soortnr(i == 1 ? 7 : i == 2 ? 0 : 2);
        if (i == 2) v.Set_omschrijving("Eigen stro");
        v.Set_aanvoer("2,5");
        v.Set_stikstof("4,567");
        v.Set_vrdeind(std::to_string(i));
    }
    s.GebruikStro().Set_melkvee("");
    s.GebruikStro().Set_ovgraas("20");
    // The share for intensive livestock is also written without that branch being present, so it
    // must come out as 0. In the next document both branches are present and the shares of 10 and
    // 20 are read.
    s.GebruikKalk().Set_melkvee("80");
    s.GebruikKalk().Set_intensief("20");
    ASSERT_EQ(l.Lees(), "");
    const TSchermInvoer& inv = l.Invoer();
    EXPECT_EQ(inv.StrooiIntern_Ev, "6000");
    EXPECT_EQ(inv.StrooiIntern_Afv, "0");
    // A kind that is none of the four is kept for the checks to refuse, not taken as another.
    EXPECT_EQ(inv.Strooisels[1].SoortNr, 7);
    EXPECT_EQ(inv.Strooisels[1].Omschr, "");
    EXPECT_EQ(inv.Strooisels[2].SoortNr, 0);
    EXPECT_EQ(inv.Strooisels[2].Omschr, "Eigen stro");
    EXPECT_EQ(inv.Strooisels[3].Omschr, "Zaagsel");
    EXPECT_EQ(inv.Strooisels[1].Aanvoer, "2");
    EXPECT_EQ(inv.Strooisels[1].N, FormatFloat("0.00", 4.57L));
    EXPECT_EQ(inv.Strooisels[1].P, FormatFloat("0.00", 0));
    EXPECT_EQ(inv.Strooisels[10].VrdEind, "10");
    EXPECT_EQ(inv.StrooiBest_Stro, (RecStrooiBest{0, 0, 0}));  // no other grazers: their share not read
    EXPECT_EQ(inv.StrooiBest_Kalk, (RecStrooiBest{80, 0, 0}));
    EXPECT_EQ(inv.StrooiBest_Zaag, (RecStrooiBest{0, 0, 0}));

    Lezing takken;
    takken.Plan().OVGRAASDIER().Set_aanwezig(true);
    takken.Plan().INTENSIEF().Set_aanwezig(true);
    takken.Plan().HUISVESTING().Strooisel().GebruikKalk().Set_intensief("20");
    takken.Plan().HUISVESTING().Strooisel().GebruikKalk().Set_ovgraas("10");
    ASSERT_EQ(takken.Lees(), "");
    EXPECT_EQ(takken.Invoer().StrooiBest_Kalk, (RecStrooiBest{0, 10, 20}));

    Lezing fout;
    // A description alone is not enough: the kind number is required and its absence stops the
    // section.
    fout.Plan().HUISVESTING().Strooisel().Voorraad().Add().Set_omschrijving("Stro");
    EXPECT_EQ(fout.Lees(), SectieFout("Fout in HUISVESTING: " + OnleesbaarInteger("Voorraad/soortnr")));
}

TEST(Zr013Energie, ProductieVerbruikEnGroen) {
    Lezing l;
    zr::TXMLENERGIEType e = l.Plan().ENERGIE();
    zr::TXMLEneVerbruikType v = e.EneVerbruik();
    // The propane is registered but not set present, so neither the flag nor the 500 is read.
    // Electricity is the opposite case, present but not registered, and its 50000 is skipped too.
    // Only diesel has both flags and gets its record.
    v.Propaan().Set_registratie(true);
    v.Propaan().Set_totaal("500");
    v.Diesel().Set_aanwezig(true);
    v.Diesel().Set_registratie(true);
    v.Diesel().Set_totaal("3000");
    v.Diesel().Set_overig("200");
    // Contract work has no flags here; its total is read as it stands and the use is marked as
    // given in litres.
    v.Loonwerk().Set_totaal("1500");
    v.Elektriciteit().Set_aanwezig(true);
    v.Elektriciteit().Set_registratie(false);
    v.Elektriciteit().Set_totaal("50000");
    e.EneProductie().Set_elek_aanw(true);
    e.EneProductie().Set_elek_prod("12345,5");
    e.EneProductie().Set_elek_pczon("100");
    // Only the electricity production is set present, so this amount of gas has to stay 0.
    e.EneProductie().Set_gas_prod("800");
    e.EneGroen().Set_pcelek("2,5");
    e.EneGroen().Set_pcdies("3.5");
    ASSERT_EQ(l.Lees(), "");
    const TSchermInvoer& inv = l.Invoer();
    EXPECT_FALSE(inv.jnEneAanw_Prop);
    EXPECT_FALSE(inv.jnEneRegis_Prop);
    EXPECT_EQ(inv.EneVerbruikRegis.Prop, RecEneRegis{});
    EXPECT_TRUE(inv.jnEneRegis_Dies);
    EXPECT_EQ(inv.EneVerbruikRegis.Dies, (RecEneRegis{3000, 200, 0}));
    EXPECT_TRUE(inv.EneVerbruikRegis.Lw_in_Ltr);
    EXPECT_EQ(inv.EneVerbruikRegis.LwLtr.Totaal, 1500);
    EXPECT_TRUE(inv.jnEneAanw_Elek);
    EXPECT_EQ(inv.EneVerbruikRegis.Elek, RecEneRegis{});
    // Whole numbers again take halves to the even neighbour: 12345,5 becomes 12346, and below 2,5
    // becomes 2 while 3.5 becomes 4.
    EXPECT_EQ(inv.EneProdEleBedr, 12346);
    EXPECT_EQ(inv.EneProdEleHerk[1], 100);
    EXPECT_EQ(inv.EneProdGasBedr, 0);
    EXPECT_EQ(inv.EneGroen_PcElek, 2);
    EXPECT_EQ(inv.EneGroen_PcDies, 4);

    Lezing fout;
    // Presence has to be true for the registration flag to be read at all; without it the faulty
    // "ja" would pass unnoticed.
    fout.Plan().ENERGIE().EneVerbruik().Aardgas().Set_aanwezig(true);
    fout.Plan().ENERGIE().EneVerbruik().Aardgas().ZetTekst("registratie", "ja");
    EXPECT_EQ(fout.Lees(), SectieFout("Fout in ENERGIE: " + OnleesbaarBooleanSectie("Aardgas/registratie", "ja")));
}

}  // namespace
