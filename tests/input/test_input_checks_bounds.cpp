// The input checks of values outside their physical range: percentages, the contents typed on
// feed, fertiliser and bedding batches and the dose of the slurry additive.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "input/input_checks_bounds.h"
#include "input_checks_fixture.h"
#include "norms/norm_store.h"

using namespace tolvane;
using tolvane::test::GeleverdeNormen;
using tolvane::test::InvoerControle;

namespace {

// Table-driven tests that put values outside their range into the screen input and compare the
// resulting findings word for word. A case edits the fixture's si through its lambda, and
// Begrenzing pairs that input with a bare calculation input, so the range checks run without a
// conversion. The two later tests use the full checks or the real conversion instead, to show that
// a range finding comes first and rejects the farm, and that the additive's limit follows the
// farm's land. The farm must be set up before a case changes it, since that setup also clears the
// previous case.
struct GrensGeval {
    const char* naam;
    // Decides both which farm is set up and which run the checks see, so a case cannot test a
    // full-cycle value on a farm without the cycle's land.
    bool kringloop;
    // Edits si after the farm is set up; anything the lambda leaves alone keeps the standard
    // farm's value and must not give a finding of its own.
    std::function<void(TSchermInvoer&)> zet;
    // The complete findings text, with a line end after every finding. An empty string means the
    // value has to pass, which is how the cases pin down the inclusive bounds.
    std::string verwacht;
};

// Leaves the feed number unset. That is enough for Begrenzing, which converts nothing, but a batch
// that goes through Bevindingen needs a known number as well.
RecVoorraadPartij Partij(const char* omschr, const char* hoev) {
    RecVoorraadPartij p;
    p.Omschr = omschr;
    p.Hoev = hoev;
    return p;
}

// The contents stay unset, so a case fills in just the ones it is about and the others add no
// findings.
RecKunstmestPartij NieuweKunstmest(const char* omschr) {
    RecKunstmestPartij k;
    k.Omschr = omschr;
    k.KmCode = "KM_OVERIG";
    // A supply is needed for the batch to count: the case that clears it expects no finding, even
    // with a potassium content of 3.4e38.
    k.Aanvoer = "1000";
    return k;
}

// The findings of the screen input alone: a calculation input that only tells the kind of run and
// the farm's size, its animals and land (the batches of the cases need no feed of the norms).
std::string Begrenzing(const TSchermInvoer& si, bool kringloop) {
    // make_unique value-initialises the object, so what is not copied below holds its default and
    // not something left by an earlier case.
    auto ri = std::make_unique<TRekenInvoer>();
    // The fertiliser, soil and bedding cases run with this on. The same maize soil share of
    // 1000000 % is a finding with it and passes without it.
    ri->jnRekenKringloop = kringloop;
    // The animal numbers feed the upper limit on feed amounts: 160 grazing animals x 100000 kg
    // plus 40 ha x 200000 kg gives the 24000000 kg in the expected texts.
    ri->nKoe = si.nKoe, ri->nPink = si.nPink, ri->nKalf = si.nKalf;
    // The areas set the fertiliser limit too: 40 ha of grassland plus 5 ha of arable land, at
    // 10000 kg per ha, makes 450000 kg.
    ri->OppGrasprA = si.OppGrasprA, ri->OppAkkerA = si.OppAkkerA;
    std::string uit;
    BevindingenBegrenzing(si, *ri, uit);
    return uit;
}

}  // namespace

// Each value that carried into the results unchecked (a potassium content of 3.4e38 %, a maize
// energy value a thousand times the real one, a phosphate content of 1e30 %, silage ash of
// 95 kg per kg DS) is a finding naming the field in the window's words, its element and its
// range; the bounds themselves pass.
TEST_F(InvoerControle, WaardenBuitenHunBereikWordenGenoemdMetHetBereik) {
    // Most refusals have a neighbour that passes, such as 2000 against 955955 for the maize energy
    // value or -20 against -21 for the methane factor. Keep such pairs together when a range
    // changes, or the exact bound is no longer tested. The texts also fix the notation: very large
    // values are printed with an exponent, others with the decimals of their field.
    const GrensGeval gevallen[] = {
        {"kali 3.4e38 %", true, [](TSchermInvoer& s) { s.Kunstmesten[1] = NieuweKunstmest("Kali 60"), s.Kunstmesten[1].Kali = "3.4e38"; },
         "Kunstmest partij 1 / K2O (%) (KUNSTMEST/Km[1]/Mineralen/pckali): waarde 3.4E+38 buiten 0.00 - 100.00\n"},
        {"fosfaat 1e30 %", true, [](TSchermInvoer& s) { s.Kunstmesten[3] = NieuweKunstmest("TSP"), s.Kunstmesten[3].Fosf = "1e30"; },
         "Kunstmest partij 3 / P2O5 (%) (KUNSTMEST/Km[3]/Mineralen/pcfosf): waarde 1.0E+30 buiten 0.00 - 100.00\n"},
        {"negatief ammonium", true,
         [](TSchermInvoer& s) { s.Kunstmesten[2] = NieuweKunstmest("KAS"), s.Kunstmesten[2].Namm = "-0,5"; },
         "Kunstmest partij 2 / N-ammonium (%) (KUNSTMEST/Km[2]/Mineralen/pcnamm): waarde -0.50 buiten 0.00 - 100.00\n"},
        {"ammonium geen getal", true,
         [](TSchermInvoer& s) { s.Kunstmesten[2] = NieuweKunstmest("KAS"), s.Kunstmesten[2].Namm = "NaN"; },
         "Kunstmest partij 2 / N-ammonium (%) (KUNSTMEST/Km[2]/Mineralen/pcnamm): \"NaN\" is geen getal\n"},
        {"negatieve aanvoer naast een grotere partij", true,
         [](TSchermInvoer& s) {
             // The two supplies add up to 16000 - 1200 = 14800 kg, a normal total, so only a check
             // on each batch by itself can find the negative one.
             s.Kunstmesten[1] = NieuweKunstmest("KAS"), s.Kunstmesten[1].Aanvoer = "16000";
             s.Kunstmesten[2] = NieuweKunstmest("KAS 2"), s.Kunstmesten[2].Aanvoer = "-1200";
         },
         "Kunstmest partij 2 / aanvoer (kg) (KUNSTMEST/Km[2]/Aanvoer): waarde -1200 buiten 0 - 100000000\n"},
        {"gehalten samen boven 100 %", true,
         [](TSchermInvoer& s) {
             s.Kunstmesten[4] = NieuweKunstmest("NPK");
             // Each content lies within 0 - 100, but together they make 30 + 30 + 30 + 11 = 101 %.
             // The finding is therefore about the sum and names the product instead of a field.
             s.Kunstmesten[4].Nnit = s.Kunstmesten[4].Fosf = s.Kunstmesten[4].Kali = "30";
             s.Kunstmesten[4].MgCO3 = "11";
         },
         "Totaal gehalten aan mineralen kan niet groter zijn dan 100 % voor kunstmestsoort: NPK\n"},
        {"100,4 % samen rondt af op 100", true,
         [](TSchermInvoer& s) {
             s.Kunstmesten[4] = NieuweKunstmest("NPK");
             s.Kunstmesten[4].Nnit = s.Kunstmesten[4].Fosf = "30";
             // The sum is 30 + 30 + 40.4 = 100.4 %, which rounds to 100 and passes. The decimal
             // comma is deliberate input: the contents are typed text, and both comma and point
             // occur in these cases.
             s.Kunstmesten[4].Kali = "40,4";
         },
         ""},
        {"kunstmest zonder hoeveelheid telt niet", true,
         [](TSchermInvoer& s) {
             s.Kunstmesten[1] = NieuweKunstmest("Kali 60"), s.Kunstmesten[1].Kali = "3.4e38";
             // Without an amount the batch is passed over, so its impossible potassium content is
             // not reported either.
             s.Kunstmesten[1].Aanvoer.clear();
         },
         ""},
        {"mais VEM 955955", false,
         [](TSchermInvoer& s) { s.VrdAanlegSm[2] = Partij("Mais 2023", "310000"), s.VrdAanlegSm[2].VEM = "955955"; },
         "Aanleg snijmais partij 2 (Mais 2023) / VEM (VRDAANLEG/Snijmais/vem2022): waarde 955955 buiten 500 - 2000\n"},
        {"mais VEM 2000 mag", false,
         [](TSchermInvoer& s) { s.VrdAanlegSm[2] = Partij("Mais 2023", "310000"), s.VrdAanlegSm[2].VEM = "2000"; }, ""},
        {"een gehalte 0 is niet opgegeven", false,
         [](TSchermInvoer& s) { s.VrdAanlegSm[2] = Partij("Mais 2023", "310000"), s.VrdAanlegSm[2].NDF = "0"; }, ""},
        {"kuil as 95000", false,
         [](TSchermInvoer& s) { s.VrdBeginGk[1] = Partij("Kuil 1", "80000"), s.VrdBeginGk[1].RAS = "95000"; },
         "Beginvoorraad graslandproducten partij 1 (Kuil 1) / RAS (VRDBEGIN/Graskuil/ras): waarde 95000 buiten 0 - 500\n"},
        {"kuil DS onder de ondergrens van het venster", false,
         [](TSchermInvoer& s) { s.VrdBeginGk[1] = Partij("Kuil 1", "80000"), s.VrdBeginGk[1].DS = "100"; },
         "Beginvoorraad graslandproducten partij 1 (Kuil 1) / DS (VRDBEGIN/Graskuil/ds): waarde 100 buiten 150 - 950\n"},
        {"verkocht zonder voorraad telt ook", false,
         [](TSchermInvoer& s) {
             // The amount is empty but 100 kg was sold, and that alone makes the batch count, so
             // its protein content of -1 is reported. The next case, with amount 0 and no sale, is
             // passed over.
             s.VrdBeginGk[1] = Partij("Kuil 1", ""), s.VrdBeginGk[1].Verk = "100", s.VrdBeginGk[1].RE = "-1";
         },
         "Beginvoorraad graslandproducten partij 1 (Kuil 1) / RE (VRDBEGIN/Graskuil/re): waarde -1 buiten 10 - 500\n"},
        {"partij zonder hoeveelheid telt niet", false,
         [](TSchermInvoer& s) { s.VrdBeginGk[1] = Partij("Kuil 1", "0"), s.VrdBeginGk[1].RAS = "95000"; }, ""},
        {"krachtvoer VEM per kg product", false,
         [](TSchermInvoer& s) { s.VrdEindKv[60] = Partij("Brok", "100"), s.VrdEindKv[60].VEM = "5001"; },
         "Eindvoorraad krachtvoer partij 60 (Brok) / VEM (VRDEIND/Krachtvoer/vem2022): waarde 5001 buiten 0 - 5000\n"},
        {"methaanfactor krachtvoer mag negatief", false,
         [](TSchermInvoer& s) { s.VrdAanlegKv[1] = Partij("Brok", "100"), s.VrdAanlegKv[1].CH4[3] = "-20"; }, ""},
        {"maar niet te negatief", false,
         [](TSchermInvoer& s) { s.VrdAanlegKv[1] = Partij("Brok", "100"), s.VrdAanlegKv[1].CH4[3] = "-21"; },
         "Aanleg krachtvoer partij 1 (Brok) / CH4_80 (VRDAANLEG/Krachtvoer/ch4_80): waarde -21.00 buiten -20.00 - "
         "50.00\n"},
        {"3-NOP dosering", false,
         [](TSchermInvoer& s) { s.VrdAanlegKv[1] = Partij("Brok", "100"), s.VrdAanlegKv[1].BOV = "1001"; },
         "Aanleg krachtvoer partij 1 (Brok) / BOV (VRDAANLEG/Krachtvoer/bov): waarde 1001.00 buiten 0.00 - 1000.00\n"},
        {"as van snijmais uit de norm telt bij krachtvoer niet", false,
         [](TSchermInvoer& s) { s.VrdAanlegKv[1] = Partij("Brok", "100"), s.VrdAanlegKv[1].RAS = "95000"; }, ""},
        {"vetgehalte melk", false, [](TSchermInvoer& s) { s.Melk_LevFabriek.PcVet = 101; },
         "Melkproductie / Vetgehalte (%) / Leverantie fabriek (BEDRIJF/Melk/LeveringFabr/pcvet): waarde 101.00 buiten "
         "2.00 - 8.00\n"},
        {"natuurgras bij weiden", false, [](TSchermInvoer& s) { s.WeidPi_O.Vgn = -0.01f; },
         "Beweiding / Pinken: weiden onbeperkt / Aandeel natuurgrasland (%) (BEDRIJF/Systeem/weidpi_o/pcnatuur): "
         "waarde -0.01 buiten 0 - 100\n"},
        {"100 % mag", false, [](TSchermInvoer& s) { s.PcDrijfKa = 100; }, ""},
        {"weidedagen koeien 1e20", false, [](TSchermInvoer& s) { s.WeidMk_B.Dgn = 1e20f, s.WeidMk_B.Uur = 8; },
         "Beweiding / Koeien: weiden beperkt / Dagen (BEDRIJF/Systeem/weidmk_b/dagen): waarde 1.0E+20 buiten 0 - 365\n"},
        {"weiden beperkt zonder uren", false, [](TSchermInvoer& s) { s.WeidMk_B.Dgn = 120; },
         "Beweiding / Koeien: weiden beperkt / Uren per dag (BEDRIJF/Systeem/weidmk_b/uren): waarde 0.0 buiten 2.0 - "
         "10.0\n"},
        {"negatieve weidedagen kalveren", false, [](TSchermInvoer& s) { s.WeidKa_B.Dgn = -1; },
         "Beweiding / Kalveren: weiden beperkt / Dagen (BEDRIJF/Systeem/weidka_b/dagen): waarde -1 buiten 0 - 365\n"},
        {"een jaar weiden mag", false, [](TSchermInvoer& s) { s.CombiMk_O.Dgn = 365, s.CombiMk_O.Uur = 6; }, ""},
        {"drijfmest overige graasdieren", false,
         [](TSchermInvoer& s) { s.jnOvGraas = true, s.OvGraas[12].nDieren = 40, s.OvGraas[12].PcDrijf = 150; },
         "Opfokgeiten en vleesgeiten, > 4 mnd (cat. 602): Aandeel drijfmest (%) (OVGRAASDIER/geit602/pcdrijf): "
         "waarde 150 buiten 0 - 100\n"},
        {"grondsoort", true, [](TSchermInvoer& s) { s.PcBodemMais[3] = 1e6f; },
         "Bodem / RVO-grondsoort zand, nat (gt I - gt V) (%) / Bouwland snijmais (BODEMGEWAS/Grondsoort/bodem_mais3): "
         "waarde 1000000 buiten 0 - 100\n"},
        {"grondsoort buiten de kringloop niet", false, [](TSchermInvoer& s) { s.PcBodemMais[3] = 1e6f; }, ""},
        {"organische stof", true, [](TSchermInvoer& s) { s.Miner_BouwWis.Monst_OS = 120; },
         "Minerale gronden / Grondmonsters: OS-gehalte / Bouwland totaal wisselbouw "
         "(BODEMGEWAS/BodemMiner/BouwWis/monst_os): waarde 120.00 buiten 0.00 - 100.00\n"},
        {"kuil hoeveelheid 2e10", false, [](TSchermInvoer& s) { s.VrdAanlegGk[1] = Partij("Kuil 1", "2e10"); },
         "Aanleg graslandproducten partij 1 (Kuil 1) / hoeveelheid (kg) (VRDAANLEG/Graskuil/hoev): waarde 2.0E+10 "
         "buiten 0 - 10000000000\n"},
        {"veen winterpeil -INF", true, [](TSchermInvoer& s) { s.Organ_Hydro.Kust.winpeil = "-INF"; },
         "Veen kustvlakte: winterpeil (BODEMGEWAS/OrganKust/winterpeil): \"-INF\" is geen getal\n"},
        {"veen winterpeil 35 mag", true, [](TSchermInvoer& s) { s.Organ_Hydro.Kust.winpeil = "35"; }, ""},
        // Amounts a farm of this size never holds: 100 cows, 60 young stock, 40 ha (45 with the
        // arable land of the full cycle); 100000001 kg, held as a single, rounds into its range.
        {"kunstmest 100000001 kg op 45 ha", true,
         [](TSchermInvoer& s) { s.Kunstmesten[1] = NieuweKunstmest("KAS"), s.Kunstmesten[1].Aanvoer = "100000001"; },
         "Kunstmest partij 1 / aanvoer (kg) (KUNSTMEST/Km[1]/Aanvoer): waarde 100000001 boven 450000 (10000 kg "
         "per ha, 45.00 ha)\n"},
        {"kunstmest duizendmaal te veel", true,
         [](TSchermInvoer& s) { s.Kunstmesten[1] = NieuweKunstmest("KAS"), s.Kunstmesten[1].VrdEind = "1500000"; },
         "Kunstmest partij 1 / eindvoorraad (kg) (KUNSTMEST/Km[1]/VrdEind): waarde 1500000 boven 450000 (10000 kg "
         "per ha, 45.00 ha)\n"},
        {"450 ton kunstmest op 45 ha mag", true,
         [](TSchermInvoer& s) { s.Kunstmesten[1] = NieuweKunstmest("Kalk"), s.Kunstmesten[1].Aanvoer = "450000"; }, ""},
        {"toediening kunstmest op een gewas", true, [](TSchermInvoer& s) { s.KmToedAkker[4][1] = 450001; },
         "Kunstmest partij 1 / toediening Bieten (kg) (KUNSTMEST/Km[1]/Toediening/bieten): waarde "
         "450001 boven 450000 (10000 kg per ha, 45.00 ha)\n"},
        {"kuil 1e9 kg op 160 dieren", false, [](TSchermInvoer& s) { s.VrdAanlegGk[1] = Partij("Kuil 1", "1e9"); },
         "Aanleg graslandproducten partij 1 (Kuil 1) / hoeveelheid (kg) (VRDAANLEG/Graskuil/hoev): waarde "
         "1.0E+09 boven 24000000 (100000 kg per graasdier, 160 graasdieren, en 200000 kg per ha, 40.00 ha)\n"},
        {"verkoop ook", false,
         [](TSchermInvoer& s) { s.VrdBeginSm[3] = Partij("Mais", "1000"), s.VrdBeginSm[3].Verk = "24000001"; },
         "Beginvoorraad snijmais partij 3 (Mais) / verkoop (kg) (VRDBEGIN/Snijmais/verkoop): waarde 24000001 boven "
         "24000000 (100000 kg per graasdier, 160 graasdieren, en 200000 kg per ha, 40.00 ha)\n"},
        {"24000 ton mag", false, [](TSchermInvoer& s) { s.VrdEindGk[1] = Partij("Kuil 1", "24000000"); }, ""},
        {"strooisel", true,
         [](TSchermInvoer& s) {
             // The batch sits in the second row, and the expected text repeats that number in both
             // the window's words and the element path.
             s.Strooisels[2].Omschr = "Stro";
             s.Strooisels[2].SoortNr = 1;
             // Gives the batch an amount, so that its phosphorus content of 250 g per kg is looked
             // at and found above 100.
             s.Strooisels[2].Aanvoer = "5000";
             s.Strooisels[2].P = "250";
         },
         "Strooisel partij 2 / P-gehalte (g per kg) (HUISVESTING/Strooisel/Voorraad[2]/fosfor): waarde 250.00 buiten "
         "0.00 - 100.00\n"},
    };
    for (const GrensGeval& g : gevallen) {
        // Builds the farm anew for every case. The lambdas write into the shared si, so without
        // this a wrong value would show up in the findings of all cases after it.
        Melkveebedrijf();
        // Comes on top of the dairy farm and adds the arable land, which is why the fertiliser
        // limits count 45 ha and the feed limits of the other runs 40 ha.
        if (g.kringloop) Kringloopbedrijf();
        g.zet(si);
        // EXPECT_EQ lets the loop continue after a mismatch, and the case name tells which row
        // failed.
        EXPECT_EQ(Begrenzing(si, g.kringloop), g.verwacht) << g.naam;
    }
}

// The findings are findings of the input checks: they reject the farm-year, in every edition,
// ahead of what the value upsets further on.
TEST_F(InvoerControle, BuitenBereikKeurtHetBedrijfAf) {
    // This test goes through the whole chain of conversion and checks, unlike the table above, so
    // other findings may follow the one that is expected.
    Kringloopbedrijf();
    si.Kunstmesten[1] = NieuweKunstmest("Kali 60");
    si.Kunstmesten[1].Kali = "3.4e38";
    const std::string kali =
        "Kunstmest partij 1 / K2O (%) (KUNSTMEST/Km[1]/Mineralen/pckali): waarde 3.4E+38 buiten 0.00 - 100.00\n";
    // Compares only the start of the text. That proves the range finding comes first, while later
    // findings caused by the same value remain free to change.
    EXPECT_EQ(Bevindingen().substr(0, kali.size()), kali);

    // The excretion program alone: the feed is read, the fertiliser is not.
    Melkveebedrijf();
    // The same impossible content as before, now on a farm without the full cycle, where it must
    // stay unmentioned.
    si.Kunstmesten[1] = NieuweKunstmest("Kali 60");
    si.Kunstmesten[1].Kali = "3.4e38";
    si.VrdAanlegSm[1] = Partij("Mais 2023", "310000");
    // Bevindingen converts the input first, and the conversion refuses a batch with an unknown
    // feed number, so a real one is taken from the norms.
    si.VrdAanlegSm[1].SoortNr = GeleverdeNormen().Normen_Voer().Nummers.VoerNr_Snijmais;
    si.VrdAanlegSm[1].DS = "350";
    si.VrdAanlegSm[1].VEM = "955955";
    const std::string vem =
        "Aanleg snijmais partij 1 (Mais 2023) / VEM (VRDAANLEG/Snijmais/vem2022): waarde 955955 buiten 500 - 2000\n";
    EXPECT_EQ(Bevindingen().substr(0, vem.size()), vem);
    // Searches the whole text and not just its start, because a fertiliser finding further on
    // would be wrong here too.
    EXPECT_EQ(Bevindingen().find("Kunstmest"), std::string::npos);
    // In this mode the outcome is read from the return value, with a message list passed in. No
    // conversion is called here, so ri is still what the calls above left.
    ZetModus(modus_bibliotheek);
    TMeldingen lijst;
    EXPECT_FALSE(ControleerInvoer(si, ri, GeleverdeNormen(), &lijst));
}

// The slurry additive: its stocks and supply are litres from 0 on, and what the year used is at
// most what the farm's land can take (four doses of 2.5 litres per ha).
TEST_F(InvoerControle, RemmerNietMeerDanHetLandKanHebben) {
    // All amounts are litres and the grassland is in hectares. The arable land is not a field,
    // because it stays at the 5 ha of the full-cycle farm.
    struct Remmer {
        const char* naam;
        float grasland, begin, aanvoer, eind;
        std::string verwacht;
    };
    // The limit is 10 litres per ha. On 20 + 5 = 25 ha that is 250, so 294 litres is refused there
    // but passes on 45 ha. With stocks, 100 + 400 - 50 = 450 is exactly allowed and 100 + 400 - 49
    // = 451 is not. A supply of -5 gives the range finding alone, without a second one about the
    // year's use.
    const Remmer gevallen[] = {
        {"294 liter op 45 ha", 40, 0, 294, 0, ""},
        {"294 liter op 25 ha", 20, 0, 294, 0,
         "Verbruik Vizura (begin + aanvoer - eind) ligt buiten het bereik [0..250] liter (10 liter per ha, 25 ha; "
         "opgegeven: 294).\n"},
        {"450 liter op 45 ha mag", 40, 100, 400, 50, ""},
        {"voorraad telt mee", 40, 100, 400, 49,
         "Verbruik Vizura (begin + aanvoer - eind) ligt buiten het bereik [0..450] liter (10 liter per ha, 45 ha; "
         "opgegeven: 451).\n"},
        {"negatieve aanvoer", 40, 0, -5, 0, "Aanvoer (ltr) (ORGMEST/Vizura/aanv_ltr): waarde -5 buiten 0 - 10000\n"},
    };
    for (const Remmer& g : gevallen) {
        // Both setups run again per case, so the grassland area and stocks of the previous row are
        // gone.
        Melkveebedrijf();
        Kringloopbedrijf();
        si.OppGrasprA = g.grasland;
        si.VizuraVrdBegin = g.begin, si.VizuraAanvoer = g.aanvoer, si.VizuraVrdEind = g.eind;
        // Has to follow the assignments above: the check also reads ri, which knows the new area
        // and amounts only after this conversion. Begrenzing cannot be used here, as it copies
        // nothing of the additive.
        Omzetten();
        std::string uit;
        BevindingenBegrenzing(si, ri, uit);
        EXPECT_EQ(uit, g.verwacht) << g.naam;
    }
    // Outside the full cycle the additive is not read.
    Melkveebedrijf();
    // A hundred times the upper bound of the supply, so a check that did read it could not miss
    // it.
    si.VizuraAanvoer = 1e6f;
    EXPECT_EQ(Bevindingen(), "");
}
