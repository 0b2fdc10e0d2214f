// The input checks of every farm-year: the verdict and how it is reported, identity, the share
// of dairy cattle, young stock, milk, stalls, grazing, grassland, usage norms and negative feed
// quantities.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "input_checks_fixture.h"
#include "model/error.h"
#include "model/process_state.h"

using namespace tolvane;
using tolvane::test::GeleverdeNormen;
using tolvane::test::InvoerControle;

namespace {

// Stands in for the message window and records what it is asked to show, so a test can check the
// text, kind and buttons, or that nothing appeared at all.
struct NepVenster : IMeldingVenster {
    struct Dialoog {
        std::string tekst;
        TMsgDlgType soort;
        TMsgDlgButtons knoppen;
        std::int32_t help;
    };
    std::vector<Dialoog> getoond;
    std::uint16_t ToonDialoog(const std::string& t, TMsgDlgType s, TMsgDlgButtons k, std::int32_t h) override {
        getoond.push_back({t, s, k, h});
        // Answers at once as if OK was pressed; no test waits for a user.
        return mrOk;
    }
    // Plain messages are recorded in the same list, with mtCustom and no buttons, so an empty
    // getoond rules out both kinds.
    void ToonBericht(const std::string& t) override { getoond.push_back({t, mtCustom, 0, 0}); }
};

// One row of a table test: scherm changes a freshly set up farm and verwacht is the text of the
// findings it must give. An empty verwacht means the change is allowed.
struct Geval {
    const char* naam;
    std::function<void(TSchermInvoer&)> scherm;
    std::string verwacht;
};

}  // namespace

// --- the verdict -----------------------------------------------------------------------------

class Oordeel : public InvoerControle {
protected:
    // Three negative quantities of one grass-silage batch.
    void DrieNegatieveHoeveelheden() {
        // Begin and end stock get the same description, so the findings can't be told apart by
        // name, only by their order. The decimal comma in "-2,5" has to be read as a number.
        si.VrdBeginGk[2].Omschr = si.VrdEindGk[2].Omschr = "Kuil 2023";
        si.VrdBeginGk[2].Hoev = "-10";
        si.VrdBeginGk[2].Verk = "-1";
        si.VrdEindGk[2].Hoev = "-2,5";
        // The checks read both si and ri, so the screen input is converted after the last change
        // and before ControleerInvoer is called.
        Omzetten();
    }
    // Begin stock, its sale, then end stock. The first and third lines are equal because both
    // stocks share one wording; they are two findings and neither may be dropped as a duplicate.
    static constexpr const char* kDrieRegels =
        "Voorraad mag niet negatief zijn: Kuil 2023\n"
        "Verkoop mag niet negatief zijn: Kuil 2023\n"
        "Voorraad mag niet negatief zijn: Kuil 2023\n";
    NepVenster venster;
};

TEST_F(Oordeel, SchoneInvoerGaatDoorZonderMelding) {
    // The window is attached although no message is expected: only then does an empty getoond
    // prove that none was shown.
    ZetMeldingVenster(&venster);
    // Creates the list that Meldingenlijst() hands out; it has to exist before the test
    // dereferences it.
    MaakMeldingenlijst();
    Omzetten();
    TMeldingen lijst;
    EXPECT_TRUE(ControleerInvoer(si, ri, GeleverdeNormen(), &lijst));
    // The same input once more in library mode, which reports along another path and must be just
    // as silent.
    ZetModus(modus_bibliotheek);
    EXPECT_TRUE(ControleerInvoer(si, ri, GeleverdeNormen(), &lijst));
    EXPECT_TRUE(venster.getoond.empty());
    EXPECT_TRUE(lijst.empty());
    EXPECT_TRUE(Meldingenlijst()->empty());

    // A full-cycle farm meets more conditions than the dairy farm checked above, so it gets its
    // own check without findings.
    Kringloopbedrijf();
    EXPECT_EQ(Bevindingen(), "");
}

TEST_F(Oordeel, BureaubladToontEenFoutmeldingMetJaarEnSlotzin) {
    ZetMeldingVenster(&venster);
    MaakMeldingenlijst();
    DrieNegatieveHoeveelheden();
    TMeldingen lijst;
    EXPECT_FALSE(ControleerInvoer(si, ri, GeleverdeNormen(), &lijst));

    // All findings go into one dialog, between a heading with the year and a closing sentence, and
    // the same text is kept in the list of messages. A dialog per finding would fail the count
    // below.
    const std::string verwacht = std::string("Bedrijf 2024\n\n") + kDrieRegels +
                                 "\nDit bedrijf kan niet doorgerekend worden, de invoer is niet consistent of valide.";
    ASSERT_EQ(venster.getoond.size(), 1u);
    EXPECT_EQ(venster.getoond[0].tekst, verwacht);
    EXPECT_EQ(venster.getoond[0].soort, mtError);
    EXPECT_EQ(venster.getoond[0].knoppen, mbOK);
    EXPECT_EQ(venster.getoond[0].help, 0);
    EXPECT_EQ(*Meldingenlijst(), TMeldingen{verwacht});
    EXPECT_TRUE(lijst.empty());  // the desktop program ignores the caller's list
}

TEST_F(Oordeel, BibliotheekZetAlleenDeTekstZonderKopInDeLijst) {
    ZetMeldingVenster(&venster);
    ZetModus(modus_bibliotheek);
    DrieNegatieveHoeveelheden();
    TMeldingen lijst;
    EXPECT_FALSE(ControleerInvoer(si, ri, GeleverdeNormen(), &lijst));
    // The library text has no heading with the year and a shorter closing sentence than the
    // desktop text. The findings still form one entry of the list, not one entry each.
    EXPECT_EQ(lijst, TMeldingen{std::string(kDrieRegels) +
                                "\nDit bedrijf kan niet doorgerekend worden, de invoer is niet consistent."});
    EXPECT_TRUE(venster.getoond.empty());
    EXPECT_FALSE(ControleerInvoer(si, ri, GeleverdeNormen(), nullptr));  // no list: nothing to append to
}

TEST_F(Oordeel, DeKopNeemtHetJaarVanDeSchermInvoer) {
    DrieNegatieveHoeveelheden();
    // Changed after the conversion, so si and ri now hold different years and the heading shows
    // which one it took.
    si.Jaartal = 2023;  // the conditions read the calculation input's year, the heading this one
    // The heading is 12 characters and two line breaks, 14 in all, so the findings after it don't
    // matter here.
    EXPECT_EQ(OordeelInvoer(si.Jaartal, BevindingenInvoer(si, ri, GeleverdeNormen()), false).substr(0, 14),
              "Bedrijf 2023\n\n");
}

TEST_F(Oordeel, EenFoutInDeAfgeleideGrootheidKomtOngewijzigdBovenZonderMelding) {
    ZetMeldingVenster(&venster);
    DrieNegatieveHoeveelheden();
    // Taken away after the conversion, so the checks themselves run into the absent norms. The
    // three negative quantities are still there: had the findings been reported before the error
    // came up, the window would have shown them.
    ri.ObjNorm = nullptr;
    try {
        ControleerInvoer(si, ri, GeleverdeNormen(), nullptr);
        // Without this line the test would pass if no error were thrown.
        ADD_FAILURE() << "geen fout";
    } catch (const EFout& e) {
        EXPECT_NE(std::string(e.what()).find("geen normen gekoppeld"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(venster.getoond.empty());
}

// --- every number held to its range -----------------------------------------------------------

// A number outside its range in the table of ranges, not finite, or a year outside the window's
// years, is a finding of its own in the window's words, with its element, ahead of whatever else
// it upsets.
TEST_F(InvoerControle, GetallenBuitenHunBereik) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), oneindig = std::numeric_limits<float>::infinity();
    // Limits belong to the range: 5000 dead cows, 1000 hectares and the years 2015 and 2026 pass,
    // 5001 and 2027 don't. NaN has a case of its own because it compares false with both limits,
    // so a test for below or above alone would let it through. The value is written with the
    // decimals of its field, such as -30.0, 5001 and 9500.00. Rows that expect no finding also set
    // what the other checks want, such as the age of culled cows or the soil shares.
    const Geval gevallen[] = {
        {"-30 pinken", [](TSchermInvoer& s) { s.nPink = -30; },
         "Melkvee / Pinken / Aanwezig (gemiddeld) (BEDRIJF/Veestapel/pink/aanwezig): waarde -30.0 buiten 0.0 - "
         "5000.0\n"},
        {"1e20 pinken", [](TSchermInvoer& s) { s.nPink = 1e20f; },
         "Melkvee / Pinken / Aanwezig (gemiddeld) (BEDRIJF/Veestapel/pink/aanwezig): waarde 1.0E+20 buiten 0.0 - "
         "5000.0\n"},
        {"NaN koeien", [&](TSchermInvoer& s) { s.nKoe = nan; },
         "Melkvee / Koeien / Aanwezig (gemiddeld) (BEDRIJF/Veestapel/koe/aanwezig): waarde NaN buiten 0.0 - "
         "5000.0\n"},
        {"vijfduizend doodgegane koeien mag", [](TSchermInvoer& s) { s.nKoeAfvDood = 5000, s.LftKoeAfv = 60; }, ""},
        {"een meer niet", [](TSchermInvoer& s) { s.nKoeAfvDood = 5001, s.LftKoeAfv = 60; },
         "Melkvee / Koeien / Afvoer dood (aantal) (BEDRIJF/Veestapel/koe/afvoer_ndood): waarde 5001 buiten 0 - 5000\n"},
        {"stal 3", [](TSchermInvoer& s) { s.Stallen[3].nKoe = -2; },
         "Stallen / Stal 3 / Koeien (BEDRIJF/Mest/Stal[3]/nkoe): waarde -2.0 buiten 0.0 - 5000.0\n"},
        {"overige graasdieren", [](TSchermInvoer& s) { s.jnOvGraas = true, s.OvGraas[5].nDieren = -0.5f; },
         "Rosékalveren, 2 wkn - slacht (cat. 117): Aanwezig gemiddeld (stuks) (OVGRAASDIER/rund117/gemaanw): waarde "
         "-0.5 buiten 0.0 - 10000.0\n"},
        {"oneindig grasland", [&](TSchermInvoer& s) { s.OppGrasprA = oneindig; },
         "Oppervlakte per fosfaatklasse (ha) / Arm / Grasland productie (BEDRIJF/Grond/opp_prgras/arm): waarde oneindig "
         "buiten 0.00 - 1000.00\n"},
        {"duizend hectare akkerbouw mag", [](TSchermInvoer& s) { s.OppAkkerH = 1000, s.PcBodemAkker[4] = 100; }, ""},
        {"grasland van 9500 hectare in een klasse", [](TSchermInvoer& s) { s.OppGrasprA = 9500; },
         "Oppervlakte per fosfaatklasse (ha) / Arm / Grasland productie (BEDRIJF/Grond/opp_prgras/arm): waarde "
         "9500.00 buiten 0.00 - 1000.00\n"},
        {"negatieve melk", [](TSchermInvoer& s) { s.Melk_ZelfZuivel.KgMelk = -5; },
         "Melkproductie / Melk (kg) / Zelf-zuivelen (BEDRIJF/Melk/ZelfZuivelen/kgmelk): waarde -5 buiten 0 - "
         "15000000\n"},
        {"vetgehalte 43,8", [](TSchermInvoer& s) { s.Melk_LevFabriek.PcVet = 43.8f; },
         "Melkproductie / Vetgehalte (%) / Leverantie fabriek (BEDRIJF/Melk/LeveringFabr/pcvet): waarde 43.80 buiten "
         "2.00 - 8.00\n"},
        {"eiwit 35,4", [](TSchermInvoer& s) { s.Melk_LevFabriek.PcEiwit = 35.4f; },
         "Melkproductie / Eiwitgehalte (%) / Leverantie fabriek (BEDRIJF/Melk/LeveringFabr/pceiwit): waarde 35.40 "
         "buiten 2.00 - 6.00\n"},
        {"2015 mag", [](TSchermInvoer& s) { s.Jaartal = 2015; }, ""},
        {"2026 mag", [](TSchermInvoer& s) { s.Jaartal = 2026; }, ""},
        {"2014", [](TSchermInvoer& s) { s.Jaartal = 2014; }, "Jaartal (ALGEMEEN/jaartal): waarde 2014 buiten 2015 - 2026\n"},
        {"2027", [](TSchermInvoer& s) { s.Jaartal = 2027; }, "Jaartal (ALGEMEEN/jaartal): waarde 2027 buiten 2015 - 2026\n"},
    };
    for (const Geval& g : gevallen) {
        // Each row starts from the same valid farm, so a value left by the row before can't add
        // findings.
        Melkveebedrijf();
        g.scherm(si);
        const std::string b = Bevindingen();
        // What else the value upsets may follow; the finding that names it comes first.
        if (g.verwacht.empty())
            EXPECT_EQ(b, "") << g.naam;
        else
            EXPECT_EQ(b.substr(0, g.verwacht.size()), g.verwacht) << g.naam << "\n" << b;
    }

    // Categories of a branch the farm does not have are not looked at.
    Melkveebedrijf();
    // Both values lie far outside their range, but jnOvGraas is not set here as it was in the
    // table, so the category is passed over.
    si.OvGraas[5].nDieren = -1;
    si.Intensief.Categorie[2].nDieren = 1e9f;
    EXPECT_EQ(Bevindingen().find("cat. 117"), std::string::npos);
    EXPECT_EQ(Bevindingen().find("INTENSIEF"), std::string::npos);
    // Every finding is reported, in the order of the fields.
    Melkveebedrijf();
    // Set in reverse on purpose: the cows must come first in the text because their field does,
    // whatever was typed first.
    si.nKalf = -1, si.nKoe = -1;
    const std::string beide =
        "Melkvee / Koeien / Aanwezig (gemiddeld) (BEDRIJF/Veestapel/koe/aanwezig): waarde -1.0 buiten 0.0 - 5000.0\n"
        "Melkvee / Kalveren / Aanwezig (gemiddeld) (BEDRIJF/Veestapel/kalf/aanwezig): waarde -1.0 buiten 0.0 - 5000.0\n";
    // Only the start is compared, since the negative counts upset later checks as well.
    EXPECT_EQ(Bevindingen().substr(0, beide.size()), beide);
}

// --- group 1: identity -----------------------------------------------------------------------

TEST_F(InvoerControle, IdentiteitLeegIsWatNaHetAfknippenVanSpatiesOverblijft) {
    // Three things decide what is asked: the name and address are needed in any case, the KvK, BRS
    // and UBN numbers only with IsVersieKring, and the postcode only when the plan reads regional
    // norms for its country.
    const Geval gevallen[] = {
        {"naam van drie spaties", [](TSchermInvoer& s) { s.Veehouder = "   "; },
         "Naam veehouder ontbreekt in invoerset\n"},
        {"adres en woonplaats met stuurtekens",
         [](TSchermInvoer& s) {
             // Tabs and line ends are cut off like spaces, so this address counts as empty, just
             // as the woonplaats without any text.
             s.Adres = "\t\r\n";
             s.Woonplaats = "";
         },
         "Adres ontbreekt in invoerset\nWoonplaats ontbreekt in invoerset\n"},
        // A plan that reads regional norms needs a postcode that has them, whether or not it
        // is a full cycle (a native file does not keep that flag).
        {"buiten de kringloopversie geen nummers, wel de postcode",
         [](TSchermInvoer& s) {
             s.KvkNummer = s.BrsNummer = s.UbnNummer[1] = " ";
             s.Postcode = "12ab";
         },
         "Ongeldige postcode:12ab\n"},
        {"zonder regionormen geen postcode",
         [](TSchermInvoer& s) {
             s.Programma = prog_zuz;
             // Both flags have to be off together with the ZUZ program; only then may the
             // incomplete postcode 192 pass.
             s.IsBestKringloop = s.IsBestNavigator = false;
             s.Postcode = "192";
         },
         ""},
        {"een land met eigen regiogegevens",
         [](TSchermInvoer& s) {
             // The same incomplete postcode passes here because of the country, with the other
             // settings of the farm left as they were.
             s.LandCode = "EU";
             s.Postcode = "192";
         },
         ""},
        {"in de kringloopversie wel",
         [](TSchermInvoer& s) {
             s.IsVersieKring = true;
             s.KvkNummer = s.BrsNummer = s.UbnNummer[1] = " ";
             s.Postcode = "12ab";
         },
         "KvK-nummer ontbreekt in invoerset\nBRS-nummer ontbreekt in invoerset\nUBN-nummer ontbreekt in "
         "invoerset\nOngeldige postcode:12ab\n"},
        {"een kleine letter in een geldige postcode", [](TSchermInvoer& s) { s.IsVersieKring = true; }, ""},
    };
    for (const Geval& g : gevallen) {
        Melkveebedrijf();
        g.scherm(si);
        EXPECT_EQ(Bevindingen(), g.verwacht) << g.naam;
    }
}

// --- group 2: share of dairy cattle and of cows ------------------------------------------------

TEST_F(InvoerControle, AandeelMelkveeGrensVanDrieKwart) {
    // Calves (10 kg P2O5 each) against sheep-like other grazers of category 1 (22 kg each):
    // 33 calves and 5 animals give exactly 330 / 440.
    si.TypeBedrijfNr = 2;
    si.nKoe = si.nPink = 0;
    si.nKalf = 33;
    // A farm with only calves must have both ages below 12 months, otherwise the rules for young
    // stock would add findings of their own.
    si.LftJvAan = 0, si.LftJvAfv = 6;
    // The stalls repeat the 33 calves and hold no cows or heifers, because the animals over the
    // stalls must add up to the farm.
    si.Stallen[1] = RecStal{"HA2_100", "", 0, 0, 33, false};
    si.OvGraas[1].nDieren = 5;
    si.OvGraas[1].PcDrijf = 100;
    Omzetten();
    // The shares below depend on these two norms. If they change, the test stops here instead of
    // blaming the limit.
    ASSERT_EQ(ri.ExcretieForfaitMlk(3, min_P2O5), 10.0f);
    ASSERT_EQ(ri.ExcretieForfaitOvg(1, min_P2O5), 22.0f);
    EXPECT_EQ(Bevindingen(), "");

    // 330 / (330 + 5.002 x 22) = 0.74992, just too low. The message still prints 75%, so the
    // comparison must use the share before rounding.
    si.OvGraas[1].nDieren = 5.002f;  // 0.7499
    EXPECT_EQ(Bevindingen(),
              "Het aandeel melkvee van 75% obv forfaitaire fosfaatproductie is te laag om de ZUZ te gebruiken "
              "(minimum = 75%).\n");

    si.OvGraas[1].jnEigenVoer = true;  // fed from its own feed: not counted
    EXPECT_EQ(Bevindingen(), "");
}

TEST_F(InvoerControle, AandeelKoeienMinimumHangtAfVanPinkenPerKalf) {
    // The conversion has to come first, because the phosphate of the cows is read from ri.
    Omzetten();
    const float pk = ri.ExcretieForfaitMlk(1, min_P2O5) * ri.nKoe;  // young stock does not change it
    // Young stock for a cow share of 60%: heifers r per calf, x calves.
    auto jongvee = [&](float r) {
        // At a cow share of 60% the young stock produces 0.4/0.6 of what the cows do, and one calf
        // with its r heifers produces 24.5r + 10 kg. If the cows gave 4140 kg and r were 1, that
        // is 2760 / 34.5 = 80 calves and 80 heifers.
        const float x = pk * (0.4f / 0.6f) / (24.5f * r + 10.0f);
        si.nPink = r * x, si.nKalf = x;
        // The stalls follow the new numbers, or the check on animals over the stalls would add
        // findings.
        si.Stallen[1].nPink = si.nPink, si.Stallen[1].nKalf = si.nKalf;
    };
    const std::string kop =
        "Het aandeel melkkoeien in de melkveestapel obv forfaitaire fosfaatproductie is te laag om de ZUZ te "
        "gebruiken.\nAandeel bedraagt ";

    // The same share of 60% passes at one heifer per calf and fails at 1.5, where the minimum has
    // risen to 70%. So the ratio decides, not the share alone.
    jongvee(1.0f);
    EXPECT_EQ(Bevindingen(), "");
    jongvee(1.5f);
    EXPECT_EQ(Bevindingen(), kop + "60.0%, het minimum aandeel is 70% bij een pi/ka verhouding van 1.500.\n");

    // Without calves the ratio is 0 and the minimum 50%.
    const float pinken = pk * (0.55f / 0.45f) / 24.5f;
    si.nPink = si.Stallen[1].nPink = pinken;
    si.nKalf = si.Stallen[1].nKalf = 0;
    EXPECT_EQ(Bevindingen(), kop + "45.0%, het minimum aandeel is 50% bij een pi/ka verhouding van 0.000.\n");
}

// --- group 3: young-stock rearing ------------------------------------------------------------

TEST_F(InvoerControle, JongveeLeeftijdenVanAanEnAfvoer) {
    struct Jv {
        float pink, kalf, aan, afv;
        std::vector<std::string> verwacht;
    };
    const std::string gelijk = "Jongvee: leeftijd van afvoer kan niet voor de  leeftijd van aanvoer liggen.";
    const std::string aanKleiner = "Jongvee: leeftijd van aanvoer moet kleiner zijn dan 12 maanden.";
    const std::string aanGroter = "Jongvee: leeftijd van aanvoer moet groter zijn dan 12 maanden.";
    const std::string afvGroter = "Jongvee: leeftijd van afvoer moet groter zijn dan 12 maanden.";
    const std::string afvKleiner = "Jongvee: leeftijd van afvoer moet kleiner zijn dan 12 maanden.";
    // Which rules apply depends on the animals present. Calves only: both ages below 12 months.
    // Heifers only: arrival from 12, departure above 12. Both: arrival below 12 and departure
    // above it. Departure must be later than arrival in each case, even without animals, as the
    // second row shows with 20 and 5.
    const Jv gevallen[] = {
        {0, 10, 6, 6, {gelijk}},
        {0, 0, 20, 5, {gelijk}},
        {10, 0, 12, 24, {}},             // heifers may arrive at exactly 12 months
        {10, 0, 11, 12, {aanGroter, afvGroter}},  // and may not leave at exactly 12
        {10, 10, 12, 12, {gelijk, aanKleiner, afvGroter}},
        {10, 10, 1, 22, {}},
        {0, 10, 3, 13, {afvKleiner}},
        {0, 10, 12, 12.5f, {aanKleiner, afvKleiner}},
    };
    for (const Jv& g : gevallen) {
        Melkveebedrijf();
        si.IsVersieKring = true;  // no share of dairy cattle asked
        si.TypeBedrijfNr = 2;
        si.nKoe = 0, si.nPink = g.pink, si.nKalf = g.kalf;
        // The stall holds the same animals as the farm, so only findings on ages remain.
        si.Stallen[1] = RecStal{"HA2_100", "", 0, g.pink, g.kalf, false};
        si.LftJvAan = g.aan, si.LftJvAfv = g.afv;
        std::string verwacht;
        // Findings are expected in a fixed order: first departure against arrival, then the
        // arrival age, then the departure age.
        for (const std::string& r : g.verwacht) verwacht += r + "\n";
        EXPECT_EQ(Bevindingen(), verwacht) << g.pink << " " << g.kalf << " " << g.aan << " " << g.afv;
    }
}

// --- group 4: milk ---------------------------------------------------------------------------

TEST_F(InvoerControle, MelkproductieGrenzenEnJaren) {
    // Sets the factory delivery for a wanted yield per cow. The farm has 100 cows and its other
    // milk makes up 6000 kg, so 2000 per cow is a delivery of 194000.
    auto melk = [&](float perKoe) { si.Melk_LevFabriek.KgMelk = perKoe * 100 - 6000; };
    struct Mk {
        const char* naam;
        std::function<void()> zet;
        std::string verwacht;
    };
    // Both limits may be reached: 2000 and 20000 pass, 1999 and 20001 don't. The low rows set
    // IsVersieKring because the stricter minimum for corrected milk would otherwise answer first
    // or as well. From 2021 other milk must be given and from 2022 milk fed to calves too.
    const Mk gevallen[] = {
        {"2000 precies", [&] { si.IsVersieKring = true, melk(2000); }, ""},
        {"1999", [&] { si.IsVersieKring = true, melk(1999); },
         "Een melkproductie van 1999 kg per koe is te laag om te kunnen rekenen (minimum = 2000).\n"},
        {"intern rekenen kent geen minimum",
         [&] { si.IsVersieKring = si.IsVersieIntern = si.IsBestKringloop = true, melk(1999); }, ""},
        {"20000 precies", [&] { melk(20000); }, ""},
        {"20001", [&] { melk(20001); },
         "Een melkproductie van 20001 kg per koe is te hoog om te kunnen rekenen (maximum = 20000).\n"},
        {"geen melk gevoerd of overig in 2022",
         [&] {
             si.Jaartal = 2022;
             // Half a kilo of fed milk counts as none.
             si.Melk_Voeren.KgMelk = 0.5f, si.Melk_Overig.KgMelk = 0;
         },
         "Er is geen gevoerde volle melk (incl. biest) aan kalveren opgegeven.\nEr is geen overige melkproductie "
         "opgegeven.\n"},
        {"in 2021 alleen overig",
         [&] {
             si.Jaartal = 2021;
             si.Melk_Voeren.KgMelk = si.Melk_Overig.KgMelk = 0;
         },
         "Er is geen overige melkproductie opgegeven.\n"},
        {"in 2020 geen van beide",
         [&] {
             si.Jaartal = 2020;
             si.Melk_Voeren.KgMelk = si.Melk_Overig.KgMelk = 0;
         },
         ""},
    };
    for (const Mk& g : gevallen) {
        Melkveebedrijf();
        g.zet();
        // Comes after zet, because it is zet that makes the farm a full cycle.
        if (si.IsBestKringloop) Kringloopbedrijf();
        EXPECT_EQ(Bevindingen(), g.verwacht) << g.naam;
    }

    // Fat- and protein-corrected milk below 5600 outside the full-cycle edition.
    Melkveebedrijf();
    melk(5000);
    // The expected text takes its figure from ri, so the conversion has to run before
    // MeetmelkPerKoe is asked. The 5000 kg is above the minimum of 2000, which leaves the
    // corrected milk as the only finding.
    Omzetten();
    EXPECT_EQ(Bevindingen(), "Een meetmelkproductie van " + FormatFloat("0", ri.MeetmelkPerKoe()) +
                                 " kg per koe is te laag om de ZUZ te gebruiken (minimum = 5600).\n");
}

// --- group 5: animals over the stalls --------------------------------------------------------

TEST_F(InvoerControle, StallenTellenOpTienden) {
    si.nKoe = 10, si.nPink = 3, si.nKalf = 3;
    // With ten cows instead of a hundred the delivery has to shrink as well: (84000 + 6000) / 10
    // is 9000 kg per cow, inside the limits.
    si.Melk_LevFabriek.KgMelk = 84000;
    si.Stallen[1] = RecStal{"HA1_100", "", 4.96f, 3, 3, false};
    si.Stallen[2] = RecStal{"HA1_100", "", 5, 0, 0, false};  // 9.96 rounds to 10.0
    EXPECT_EQ(Bevindingen(), "");
    // Now 4.9 + 5 = 9.9 cows, a tenth short. The heifers are one too few and the calves one too
    // many, so a difference counts both ways.
    si.Stallen[1].nKoe = 4.9f;
    si.Stallen[1].nPink = 2;
    si.Stallen[1].nKalf = 4;
    EXPECT_EQ(Bevindingen(),
              "Aantal toegedeelde koeien over stallen is ongelijk aan aantal koeien totaal\n"
              "Aantal toegedeelde pinken over stallen is ongelijk aan aantal pinken totaal.\n"
              "Aantal toegedeelde kalveren over stallen is ongelijk aan aantal kalveren totaal.\n");
}

TEST_F(InvoerControle, StallenDrijfmestEnJongveestal) {
    si.Stallen[1].nKoe = 60;
    si.Stallen[2] = RecStal{"HA1_1", "", 40, 0, 0, false};
    // 40 of the 100 cows stand in a slurry stall, and a small margin is allowed: 38% passes and
    // 37% fails.
    si.PcDrijfMk = 38;  // at least 0.95 x 40 of 100 cows on slurry
    EXPECT_EQ(Bevindingen(), "");
    si.PcDrijfMk = 37;
    EXPECT_EQ(Bevindingen(), "Aandeel drijfmest voor koeien is te laag volgens opgave stallen.\n");

    si.PcDrijfMk = 100;
    si.Stallen[2].StalCod = "HA3_100";
    // The two stalls together keep 100 cows, so only the cows in the young-stock stall are judged.
    // Their number is rounded first: 0.4 becomes 0 and passes, 1 does not.
    si.Stallen[1].nKoe = 99.6f;
    si.Stallen[2].nKoe = 0.4f;  // rounds to no cow
    EXPECT_EQ(Bevindingen(), "");
    si.Stallen[1].nKoe = 99;
    si.Stallen[2].nKoe = 1;
    EXPECT_EQ(Bevindingen(), "Aantal koeien in de jongveestal mag niet groter zijn dan 0.\n");
}

// --- group 6: grazing season -----------------------------------------------------------------

TEST_F(InvoerControle, WeideseizoenHooguitEenJaar) {
    // Restricted and unrestricted days are added. Heifers come to 200 + 165 = 365 and calves to
    // 365 + 0, both just allowed; the cows' 366 passes only because of the cap.
    si.WeidPi_B = RecSysteem{200, 8, 0}, si.WeidPi_O.Dgn = 165;
    si.WeidKa_B = RecSysteem{365, 8, 0};
    si.WeidMk_B = RecSysteem{200, 8, 0}, si.WeidMk_O = RecSysteem{166, 14, 0};  // capped at the day number 365
    EXPECT_EQ(Bevindingen(), "");

    si.WeidPi_O.Dgn = 166;
    si.WeidKa_O.Dgn = 1;
    // The day number is raised in ri after the conversion, which lifts the cap above 366 and
    // brings the cows' season to light. Heifers and calves now reach 366 as well.
    EXPECT_EQ(Bevindingen([](TRekenInvoer& r) { r.Dagnummer = 400; }),
              "Lengte weideseizoen koeien kan niet langer zijn dan een jaar.\n"
              "Lengte weideseizoen pinken kan niet langer zijn dan een jaar.\n"
              "Lengte weideseizoen kalveren kan niet langer zijn dan een jaar.\n");
}

// --- groups 7 to 9: grazing and grassland ----------------------------------------------------

TEST_F(InvoerControle, GeenNatuurgrasland) {
    // Unrestricted grazing by cows and restricted grazing by heifers each take natural grass the
    // farm doesn't have, so both are named with their system. The calves below have a share but no
    // days and stay out.
    si.WeidMk_O = RecSysteem{100, 14, 10};
    si.WeidPi_B = RecSysteem{50, 8, 5};
    si.WeidKa_O = RecSysteem{0, 0, 10};  // not grazed
    si.ZstvMk_B = RecSysteem{30, 0, 0};  // no natural grass
    si.VrdAanlegGk[1] = RecVoorraadPartij{};
    si.VrdAanlegGk[1].Omschr = "Kuil 1";
    si.VrdAanlegGk[1].PcNatuur = 20;
    si.VrdAanlegGk[2] = si.VrdAanlegGk[1];
    // A purchased batch may contain natural grass from elsewhere, so only the farm's own batch 1
    // is reported. Batch 3 has no description and is passed over.
    si.VrdAanlegGk[2].Aankoop = true;
    si.VrdAanlegGk[3] = si.VrdAanlegGk[1];
    si.VrdAanlegGk[3].Omschr = "";
    si.Afvoer_Vgn.Hoev = 5;
    // Each removed batch gives its own finding, but the text has no name in it, so the same line
    // is expected twice.
    si.Afvoer_Gkn[1].Hoev = 2;
    si.Afvoer_Gkn[3].Hoev = 1;
    const std::string natuurkuil = "Er is geen natuurgrasland, afvoer natuurkuil kan niet groter zijn dan 0.\n";
    EXPECT_EQ(Bevindingen(),
              "Er is geen natuurgrasland, de koeien kunnen geen natuurgras hebben opgenomen bij systeem Weiden "
              "onbeperkt.\n"
              "Er is geen natuurgrasland, de pinken kunnen geen natuurgras hebben opgenomen bij systeem Weiden "
              "beperkt\n"
              "Er is geen natuurgrasland, % natuur in voerpartij kan niet groter zijn dan 0: Kuil 1\n"
              "Er is geen natuurgrasland, afvoer vers natuurgras kan niet groter zijn dan 0.\n" +
                  natuurkuil + natuurkuil);

    // A thousandth of a hectare of nature skips all of it; the cows' natural-grass share is then
    // held against a nature share that rounds to 0%.
    si.OppNatuurA = 0.001f;
    EXPECT_EQ(Bevindingen(),
              "Aandeel natuurgras mag niet groter zijn dan aandeel natuurgrasland bij systeem Weiden onbeperkt.\n");
}

TEST_F(InvoerControle, AlleenNatuurgrasland) {
    si.OppGrasprA = 0;
    si.OppNatuurA = 10;
    si.PcBodemNatuur[4] = 100;
    // With only natural grassland the share must be 100%, which this system meets. The combined
    // system at 80% and the calves at 0% don't; the heifers have no days.
    si.WeidMk_O = RecSysteem{100, 14, 100};
    si.CombiMk_O = RecSysteem{50, 8, 80};
    si.WeidKa_B = RecSysteem{20, 8, 0};
    si.WeidPi_B = RecSysteem{0, 0, 0};  // not grazed
    EXPECT_EQ(Bevindingen(),
              "Er is geen productiegrasland, de koeien kunnen alleen natuurgras hebben opgenomenn bij systeem Combi "
              "onbeperkt.\n"
              "Er is geen productiegrasland, de kalveren kunnen alleen natuurgras hebben opgenomen bij systeem "
              "Weiden beperkt\n");
}

TEST_F(InvoerControle, AandeelNatuurgrasVanDeKoeien) {
    si.OppNatuurA = 10;  // 25% of 40 ha of grassland
    si.OppGrasprA = 30;
    // Exactly the farm's own share of 10 / (10 + 30), which is still allowed. One percent more, on
    // the next line, is not.
    si.WeidMk_O = RecSysteem{100, 14, 25};
    si.ZstvMk_B = RecSysteem{0, 0, 26};  // whether grazed or not
    si.WeidPi_O = RecSysteem{100, 24, 90};  // young stock is free
    EXPECT_EQ(Bevindingen(),
              "Aandeel natuurgras mag niet groter zijn dan aandeel natuurgrasland bij systeem Zstv beperkt\n");
}

// --- group 10: usage norms -------------------------------------------------------------------

TEST_F(InvoerControle, GebruiksnormenVanaf2023) {
    // An allowance of 0.4 counts as not filled in, the same as 0.
    auto zonderNormen = [&] { si.GebrRuimte_Dm1 = 0.4f, si.GebrRuimte_Tot1 = 0, si.GebrRuimte_Tot2 = 0; };
    zonderNormen();
    si.Jaartal = 2022;
    EXPECT_EQ(Bevindingen(), "");
    // The allowances are asked from this year on; the very same empty fields gave no finding for
    // 2022.
    si.Jaartal = 2023;
    EXPECT_EQ(Bevindingen(), "Gebruiksnorm N-dierlijke mest is niet ingevuld\nGebruiksnorm fosfaat totaal is niet "
                             "ingevuld\n");
    // The three allowances stay empty through this call. A full cycle also asks for total
    // nitrogen, which is reported between the other two.
    Kringloopbedrijf();
    EXPECT_EQ(Bevindingen(), "Gebruiksnorm N-dierlijke mest is niet ingevuld\nGebruiksnorm stikstof totaal is niet "
                             "ingevuld\nGebruiksnorm fosfaat totaal is niet ingevuld\n");
}

// --- group 11: negative feed quantities ------------------------------------------------------

TEST_F(InvoerControle, NegatieveVoerhoeveelhedenInVasteVolgorde) {
    // The rows are filled in another order than they are reported. A text that is no number comes
    // first, then the sale and the laid-in stock, and the end stock last. High rows such as 40 and
    // 60 show that the check doesn't stop at the first empty one.
    si.VrdEindMp[1].Omschr = "Melkpoeder";
    si.VrdEindMp[1].Hoev = "-1";
    si.VrdAanlegGk[40].Verk = "-3";       // named whether or not it has a description
    si.VrdBeginKv[2].Hoev = "onleesbaar";  // no number: named with its text, and no quantity either
    si.VrdAanlegNt[60].Omschr = "Bierbostel";
    si.VrdAanlegNt[60].Hoev = "-0,5";
    EXPECT_EQ(Bevindingen(),
              "Beginvoorraad krachtvoer partij 2 () / hoeveelheid (kg) (VRDBEGIN/Krachtvoer/hoev): \"onleesbaar\" is "
              "geen getal\n"
              "Verkoop mag niet negatief zijn: \n"
              "Aanleg mag niet negatief zijn: Bierbostel\n"
              "Voorraad mag niet negatief zijn: Melkpoeder\n");
}
