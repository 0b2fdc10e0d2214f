// The input checks of full-cycle runs: home-grown feed, areas, soils and their data sources,
// manure, fertiliser, application methods, milking parlours, bedding and energy.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "input_checks_fixture.h"
#include "model/error.h"
#include "test_support.h"

using namespace tolvane;
using tolvane::test::GeleverdeNormen;
using tolvane::test::InvoerControle;

namespace {

// Tests of the checks for full-cycle runs, starting from a farm without findings, so that the
// expected text is the whole effect of a change. Edits to si are made before the conversion; a
// function passed to Bevindingen edits the calculation input after it, for totals the conversion
// would otherwise fill in itself. Tables whose cases edit si set the farm up again for each case,
// while those that edit only the calculation input need not. Many rules depend on the year, so
// several tests run the same input under two values of si.Jaartal.
class Kringloop : public InvoerControle {
protected:
    void SetUp() override {
        InvoerControle::SetUp();
        // Extends the farm that the base setup has just made, so the order of these two calls
        // matters.
        Kringloopbedrijf();
    }

    // The number of the first feed of a group whose arable crop is `akkerNr`.
    static std::int32_t VoerUitAkker(TvoerCat cat, std::int32_t akkerNr) {
        // The feed lists come from the norms, so the tests look a suitable feed up by its crop and
        // do not depend on its place in the list.
        const auto& lijst = GeleverdeNormen().Normen_Voer().Lijst(cat);
        // Feed numbers start at 1 and list positions at 0, hence the i + 1 below: a match at
        // position 0 is feed number 1.
        for (std::size_t i = 0; i < lijst.size(); ++i)
            if (lijst[i].AkkerNr == akkerNr) return static_cast<std::int32_t>(i + 1);
        // Marks the test as failed without ending it. The 1 returned next is only there to give
        // the caller a number to go on with.
        ADD_FAILURE() << "geen voer uit akkerbouwgewas " << akkerNr;
        return 1;
    }
    // Makes the batch home-grown by clearing Aankoop. A test that wants a bought batch must
    // therefore set that flag after this call, not before.
    static void EigenPartij(RecVoorraadPartij& p, const char* omschr, std::int32_t soortNr) {
        p.Omschr = omschr;
        p.SoortNr = soortNr;
        // A small amount, enough to make the batch count without coming near the limits on feed
        // amounts.
        p.Hoev = "10";
        p.Aankoop = false;
    }
    // The qualifier is needed: inside the class a plain Fout would find this member again and call
    // itself without end.
    static std::string Fout(const std::function<void()>& werk) { return test::Fout(werk); }
};

// A case can change the input at two stages: scherm before the conversion and reken after it.
// Either may be nullptr, which makes the std::function empty; calling an empty one throws, so a
// loop has to test scherm first unless all its cases set it.
struct KringloopGeval {
    const char* naam;
    std::function<void(TSchermInvoer&)> scherm;
    std::function<void(TRekenInvoer&)> reken;
    std::string verwacht;
};

}  // namespace

// Uses the base fixture on purpose, since the farm must not be a full-cycle one. The flags are set
// after the conversion, so the data of the cycle was never filled in and the checks report what is
// absent.
TEST_F(InvoerControle, MarvicRekentOokDeKringloopcontroles) {
    EXPECT_EQ(Bevindingen(), "");
    const std::string bron = "Minerale gronden productiegrasland continuteelt: totale areaal databronnen ";
    // The soil sources count only where they are converted: in a full-cycle calculation.
    const std::string overig = "Er is geen beginvoorraad graasdieren mest opgegeven.\n"
                               "Er is geen eindvoorraad graasdieren mest opgegeven.\n"
                               "Totale verdeling toediening dunne mest op grasland is geen 100%.\n"
                               "Totaal aandeel types melkstal is geen 100%. \n";
    // With this flag alone the manure, application and parlour checks run, but the soil sources
    // are left out.
    EXPECT_EQ(Bevindingen([](TRekenInvoer& r) { r.jnRekenMarvic = true; }), overig);
    // With both flags the three findings on soil sources are added in front of the same four
    // others.
    EXPECT_EQ(Bevindingen([](TRekenInvoer& r) { r.jnRekenMarvic = r.jnRekenKringloop = true; }),
              bron + "OS is geen 100%.\n" + bron + "Lutum is geen 100%.\n" + bron + "CN is geen 100%.\n" +
              "Er is geen beginvoorraad graasdieren mest opgegeven.\n"
              "Er is geen eindvoorraad graasdieren mest opgegeven.\n"
              "Totale verdeling toediening dunne mest op grasland is geen 100%.\n"
              "Totaal aandeel types melkstal is geen 100%. \n");
}

// --- A: home-grown feed ----------------------------------------------------------------------

TEST_F(Kringloop, EigenGrasZonderGrasgewas) {
    // Without grassland no batch of grass silage can be the farm's own, whatever its feed number.
    si.OppGrasprA = 0;
    EigenPartij(si.VrdAanlegGk[3], "Kuil 2024", 1);
    EigenPartij(si.VrdAanlegGk[4], "Gekocht", 1);
    // Set after EigenPartij, which clears it. The two batches differ in this flag, and the bought
    // one must stay out of the findings.
    si.VrdAanlegGk[4].Aankoop = true;
    EXPECT_EQ(Bevindingen(),
              "Er is geen eigen grasgewas geteeld, voerpartij kan niet van eigen land komen: Kuil 2024\n");
}

// Covers the three outcomes for a home-grown batch on a farm with arable land: a feed tied to no
// crop, to a crop that is grown and to a crop with no area.
TEST_F(Kringloop, EigenVoerUitAkkerbouw) {
    // Crop number 0 marks a feed that comes from no arable crop, which the findings call a factory
    // or external process.
    const std::int32_t fabriek = VoerUitAkker(voer_nt, 0);
    const std::int32_t bieten = VoerUitAkker(voer_nt, 4);  // the farm grows crop 4
    const std::int32_t luzerne = VoerUitAkker(voer_nt, 2);
    EigenPartij(si.VrdAanlegNt[1], "Bierbostel", fabriek);
    EigenPartij(si.VrdAanlegNt[2], "Bieten", bieten);
    EigenPartij(si.VrdAanlegNt[3], "Luzerne", luzerne);
    EigenPartij(si.VrdAanlegKv[1], "Brok", VoerUitAkker(voer_kv, 0));
    // The feed comes from a factory like the Bierbostel, but a bought batch may do so and gives no
    // finding.
    si.VrdAanlegKv[1].Aankoop = true;
    // The finding quotes the crop's name from the norms, so the expected text takes it from there
    // as well and survives a change of that name.
    const std::string& gewas2 = GeleverdeNormen().Normen_Akkerbouw()[2].Gewas_Omschr;
    EXPECT_EQ(Bevindingen(),
              "Partij voer kan niet van eigen land komen, voer is afkomstig uit fabriek of extern proces: Bierbostel\n"
              "Partij voer kan niet van eigen land komen, de oppervlakte " +
                  gewas2 + " is nul: Luzerne\n");

    // Without any arable crop area the crop of the feed is not looked at.
    si.OppAkkerA = 0;
    // The crop is emptied along with the total area; otherwise the main crops would no longer add
    // up to the arable land and give a finding of their own.
    si.Akkerbouw.Gewassen[4] = RecAkkerbouwGewas{};
    const std::string geen = "Er is geen eigen akkerbouwgewas geteeld, voerpartij kan niet van eigen land komen: ";
    // All three home-grown batches now get the same finding, including the Bierbostel that was
    // refused as factory feed before.
    EXPECT_EQ(Bevindingen(), geen + "Bierbostel\n" + geen + "Bieten\n" + geen + "Luzerne\n");
}

// Reaches the same mistake along two ways: first through the conversion, which stops with its own
// error, and then through the checks alone, which must name the batch and the allowed range.
TEST_F(Kringloop, EigenVoerZonderBekendeVoersoortIsEenBenoemdeFout) {
    const auto aantal = GeleverdeNormen().Normen_Voer().Lijst(voer_kv).size();
    // The conversion already refuses such a batch; the check names it for callers that did not
    // convert this screen input.
    EigenPartij(si.VrdAanlegKv[5], "Graan", 0);
    EXPECT_EQ(Fout([&] { Bevindingen(); }), "Vullen van rekenobject is mislukt.\nOnbekende voercode voor: Graan");
    // Takes the unknown feed out again, because the conversion on the next line would fail on it.
    si.VrdAanlegKv[5] = RecVoorraadPartij{};
    Omzetten();
    // Put back only after the conversion, so that si holds a batch that ri knows nothing about.
    EigenPartij(si.VrdAanlegKv[5], "Graan", 0);
    // Hides the fixture's function of the same name. This one calls the checks directly on si and
    // ri and does not convert again, which is what lets the unknown feed get as far as the checks.
    auto Bevindingen = [&] { return BevindingenInvoer(si, ri, GeleverdeNormen()); };
    EXPECT_EQ(Fout([&] { Bevindingen(); }),
              "ControleerInvoer, aanleg Kv partij 5 (Graan): voersoort 0 buiten bereik 1.." + std::to_string(aantal));
    // One past the end of the list. Together with the 0 above this tests both sides of the range,
    // which runs from 1 up to and including the list's size.
    si.VrdAanlegKv[5].SoortNr = static_cast<std::int32_t>(aantal) + 1;
    EXPECT_EQ(Fout([&] { Bevindingen(); }), "ControleerInvoer, aanleg Kv partij 5 (Graan): voersoort " +
                                                std::to_string(aantal + 1) + " buiten bereik 1.." +
                                                std::to_string(aantal));
}

// --- B: areas --------------------------------------------------------------------------------

TEST_F(Kringloop, HoofdteeltOpEenHonderdsteHectare) {
    si.OppAkkerA = 10;
    si.Akkerbouw.Gewassen[4].Opp_AkkH = 6;
    // The sum is 6 + 4.004 = 10.004 ha, which equals the 10 ha of arable land when rounded to
    // hundredths. With 4.006 it becomes 10.01 and is refused.
    si.Akkerbouw.Gewassen[7].Opp_AkkH = 4.004f;
    EXPECT_EQ(Bevindingen(), "");
    si.Akkerbouw.Gewassen[7].Opp_AkkH = 4.006f;
    const std::string hoofdteelt =
        "Oppervlakte braak+akkerbouwgewassen hoofdteelt moet gelijk zijn dan de totale oppervlakte akkerbouw.\n";
    EXPECT_EQ(Bevindingen(), hoofdteelt);
    si.Akkerbouw.Gewassen[7].Opp_AkkH = 3;  // too little counts as well
    // Fallow land counts with the main crops: 6 + 3 + 0.99 = 9.99 ha, one hundredth short of 10.
    si.Akkerbouw.OppBraak = 0.99f;
    EXPECT_EQ(Bevindingen(), hoofdteelt);
}

TEST_F(Kringloop, TotaalTeeltHooguitDrieKeerHetAkkerland) {
    si.OppAkkerA = 10;
    si.Akkerbouw.Gewassen[4].Opp_AkkH = 10;
    // Main and follow crop make 10 + 20.01 = 30.01 ha against a limit of 3 x 10 = 30. The main
    // crop alone still matches the arable land, so no other finding interferes.
    si.Akkerbouw.Gewassen[4].Opp_AkkV = 20.01f;  // the conversion sums main and follow crop
    si.Jaartal = 2022;
    EXPECT_EQ(Bevindingen(), "");
    // The rule applies from this year on: the same areas passed under 2022.
    si.Jaartal = 2023;
    EXPECT_EQ(Bevindingen(),
              "Oppervlakte braak+akkerbouwgewassen totaal kan niet groter zijn dan 3 keer de totale oppervlakte "
              "akkerbouw.\n");
    // Now exactly 30 ha, and being equal to the limit is allowed.
    si.Akkerbouw.Gewassen[4].Opp_AkkV = 20;
    EXPECT_EQ(Bevindingen(), "");
}

TEST_F(Kringloop, DeelNietGroterDanGeheel) {
    // The cases set totals in the calculation input directly, against 40 ha of production
    // grassland. Areas are compared in hundredths: 40.004 ha of goose grazing passes, 40.01 ha of
    // clover does not. Parts can also exceed the whole only together, as with the 30 + 11 = 41 ha
    // of extra crops. A rotation phase of 0.004 counts as absent, just like 0.
    const KringloopGeval gevallen[] = {
        {"ganzen zonder natuur", nullptr, [](TRekenInvoer& r) { r.Ganzen_Natuur.Opp = 0.01f; },
         "Oppervlakte natuurgrasland met ganzenvraat kan niet groter zijn dan oppervlakte natuurgrasland totaal.\n"},
        {"ganzen op al het productiegrasland", nullptr, [](TRekenInvoer& r) { r.Ganzen_Graspr.Opp = 40.004f; }, ""},
        {"vanggewas zonder mais", nullptr, [](TRekenInvoer& r) { r.Volggewas.Maisland.Opp.VangWel = 1; },
         "Oppervlakte niet-geoogste vanggewassen snijmais kan niet groter zijn dan oppervlakte snijmais totaal.\n"},
        {"nagewassen op grasland", nullptr,
         [](TRekenInvoer& r) { r.Volggewas.Grasland.Opp.TeeltMais = 30, r.Volggewas.Grasland.Opp.TeeltAkker = 11; },
         "Oppervlakte geoogst voor- en/of nagewassen grasland kan niet groter zijn dan totale oppervlakte "
         "productiegrasland.\n"},
        {"blijvend grasland", nullptr, [](TRekenInvoer& r) { r.OppBlijGras = 41; },
         "Oppervlakte blijvend grasland kan niet groter zijn dan oppervlakte grasland totaal.\n"},
        {"natuurcodes", nullptr, [](TRekenInvoer& r) { r.OppRvoNatuur = 1; },
         "Oppervlakte code 332+335+338 kan niet groter zijn dan oppervlakte natuur totaal.\n"},
        {"eerstejaars wisselteelt", nullptr, [](TRekenInvoer& r) { r.Teeltw_Mais.OppWissel1 = 1; },
         "Oppervlakte 1e jaars snijmais wisselteelt kan niet groter zijn dan oppervlakte wisselteelt snijmais "
         "totaal.\n"},
        {"wisselteelt zonder graslandfase", nullptr,
         [](TRekenInvoer& r) { r.Teeltw_Akker = RecTeeltWijze{3, 2, 0, 0, 50}; },
         "Oppervlakte wisselteelt akkerbouw is groter dan 0, de duur van de graslandfase kan geen 0 zijn.\n"},
        {"wisselteelt zonder fasen", nullptr,
         [](TRekenInvoer& r) { r.Teeltw_Graspr = RecTeeltWijze{30, 10, 0, 0.004f, 0}; },
         "Oppervlakte wisselteelt productiegrasland is groter dan 0, de duur van de graslandfase kan geen 0 zijn.\n"
         "Oppervlakte wisselteelt productiegrasland is groter dan 0, de duur van de bouwlandfase kan geen 0 zijn.\n"},
        {"klaver", nullptr, [](TRekenInvoer& r) { r.OppKlaver = 40.01f; },
         "Oppervlakte klaver kan niet groter zijn dan oppervlakte grasland totaal.\n"},
    };
    // No setup is needed between the cases: si stays untouched, and the calculation input is
    // converted again on every call, which wipes the edit of the case before.
    for (const KringloopGeval& g : gevallen) EXPECT_EQ(Bevindingen(g.reken), g.verwacht) << g.naam;
}

// --- C: soil classes -------------------------------------------------------------------------

TEST_F(Kringloop, GrondsoortenSamenHonderdProcentAfgerond) {
    // Clears this share first, so that the three shares set below are the whole distribution.
    si.PcBodemGraspr[4] = 0;
    si.PcBodemGraspr[2] = si.PcBodemGraspr[3] = si.PcBodemGraspr[5] = 33.3f;  // 99.9
    EXPECT_EQ(Bevindingen(), "");
    // Now 3 x 33 = 99, which rounding does not bring to 100.
    si.PcBodemGraspr[2] = si.PcBodemGraspr[3] = si.PcBodemGraspr[5] = 33;
    si.PcBodemMais[1] = 50;  // no maize land: not asked
    EXPECT_EQ(Bevindingen(), "Totale verdeling grondsoorten productiegrasland is geen 100%.\n");
}

TEST_F(Kringloop, OrganischeGrondenVanaf2023) {
    // Half of the grassland on peat, coastal and upland peat together 90%, sources 90%.
    si.PcBodemGraspr[1] = 50, si.PcBodemGraspr[4] = 50;
    // Coastal and upland peat make 60 + 30 = 90 and the data sources 50 + 40 = 90, so the two sums
    // are each reported on their own.
    si.Organ_Graspr = RecBodemOrgan{0, 60, 30, 50, 40};
    // Only the upland peat gets a CO2 value, typed with a decimal comma; the coastal one stays
    // empty and is the one reported.
    si.Organ_Hydro.Hoog.co2 = "12,5";
    si.Jaartal = 2022;
    EXPECT_EQ(Bevindingen(), "");
    // The peat checks start with this year, so the input that passed under 2022 now gives three
    // findings.
    si.Jaartal = 2023;
    EXPECT_EQ(Bevindingen(),
              "Totale verdeling over kustvlakte en hooggelegen veen bij productiegrasland organisch is geen 100%.\n"
              "Organische gronden: totale areaal databronnen is geen 100% bij productiegrasland.\n"
              "Organische gronden: CO2 kustvlakte grond is 0.\n");
    // All peat is upland now and the sources make 30 + 70 = 100. The coastal CO2 value is still
    // empty, but it is no longer asked for once the coastal share is 0.
    si.Organ_Graspr = RecBodemOrgan{0, 0, 100, 30, 70};
    EXPECT_EQ(Bevindingen(), "");
}

// --- D: data sources of mineral soils ------------------------------------------------------

TEST_F(Kringloop, BodembronnenVanMineraleGronden) {
    si.Jaartal = 2023;
    // Gives the farm natural grassland, so that the soil data of that land use is checked.
    si.OppNatuurA = 5;
    si.PcBodemNatuur[4] = 100;
    // Empties the whole record, so every value that is not set below is 0 and can be expected in
    // the findings.
    si.Miner_Natuur = RecBodemMiner{};
    // The organic matter sources make 60 + 30 = 90. If the 10 entered by hand below were counted
    // the sum would be 100, and the missing finding would show it.
    si.Miner_Natuur.pcRegio_OS = 60, si.Miner_Natuur.pcMonst_OS = 30;
    // The share is complete but the regional value itself is 0, so the finding is about the value
    // and not about the sum.
    si.Miner_Natuur.pcRegio_LUT = 100;
    // A C/N ratio of 0.00009 is so small that it is treated as 0 and reported.
    si.Miner_Natuur.pcMonst_CN = 100, si.Miner_Natuur.Monst_CN = 0.00009f;
    si.Miner_Natuur.pcHandm = 10;  // hand-entered values take no part
    // These sample values are filled in, which leaves organic matter and C/N as the only samples
    // that are reported.
    si.Miner_Natuur.Monst_SOC = 1, si.Miner_Natuur.Monst_Lutum = 1;
    const std::string n = "Minerale gronden natuurgrasland";
    EXPECT_EQ(Bevindingen(), n + ": totale areaal databronnen OS is geen 100%.\n" + n + " - regio: OS is 0.\n" + n +
                                 " - regio: SOC is 0.\n" + n + " - regio: Lutum is 0.\n" + n +
                                 " - monsters: OS is 0.\n" + n + " - monsters: C/N is 0.\n");
}

TEST_F(Kringloop, BraakToetstBouwlandContinuteeltTweemaal) {
    si.OppAkkerA = 6;
    si.OppContinuB = 6;  // all arable land in continuous cultivation
    // One hectare of fallow beside the 5 ha crop makes up the 6 ha of arable land, so the check on
    // main crops stays quiet.
    si.Akkerbouw.OppBraak = 1;
    // Without regional lutum (the conversion would take it from the norms where it has one).
    auto geenLutum = [](TRekenInvoer& r) { r.Miner_BouwCon.Regio_Lutum = 0; };
    si.Jaartal = 2022;
    EXPECT_EQ(Bevindingen(geenLutum), "");
    si.Jaartal = 2023;
    const std::string regel = "Minerale gronden bouwland continuteelt - regio: Lutum is 0.\n";
    // The same finding is expected twice in a row, so a change that reports it once, or filters
    // out duplicates, fails here.
    EXPECT_EQ(Bevindingen(geenLutum), regel + regel);
}

// --- E: the other arable crop ----------------------------------------------------------------

TEST_F(Kringloop, OverigAkkerbouwgewasGehaltenVanaf2021) {
    // An amount of product for the other arable crop makes its contents matter. Phosphorus is
    // filled in on the next line and nitrogen is not, so one finding is left.
    si.Akkerbouw.Gewassen[15].HpHoev[4] = 10;
    si.Akkerbouw.Gewassen[15].HpGehAfP = 2;
    si.Jaartal = 2020;
    EXPECT_EQ(Bevindingen(), "");
    // The contents are asked for from this year on; under 2020 the same gap passes.
    si.Jaartal = 2021;
    EXPECT_EQ(Bevindingen(), "Overig akkerbouw gewas: N-gehalte van afgevoerd product is niet ingevuld.\n");
}

// --- F and G: manure ---------------------------------------------------------------------------

TEST_F(Kringloop, MestvoorradenEnStromen) {
    // A stock of 0.2 t is still large enough to have its contents checked, and a nitrogen value
    // equal to the minimum is refused, not accepted.
    si.DmGraasVrd_Begin = RecMestVrd{0.2f, 0.5f, 1.0f};  // N not above the minimum 0.5
    // Slurry and solid manure are added up: 0.2 + 0.7 = 0.9 t, which is not enough to count as an
    // opening stock of grazing animals' manure. The contents of this batch are in order.
    si.VmGraasVrd_Begin = RecMestVrd{0.7f, 6.0f, 3.0f};  // 0.9 t of grazing animals' manure
    si.CompostVrd_Begin = RecMestVrd{0.05f, 0, 0};      // too little to check
    // A digestate stock does need phosphate, unlike the digestate flow on the next line, which has
    // none either and passes.
    si.DigestVrd_Eind = RecMestVrd{10, 5, 0};
    si.DigestAan = RecMestA{10, 50, 0};  // digestate flows may carry no phosphate
    // A negative amount is not skipped as too small: its nitrogen and phosphate are both reported
    // as invalid.
    si.DmStalAfv = RecMestA{-10, -5, 0};
    EXPECT_EQ(Bevindingen(),
              "Er is geen beginvoorraad graasdieren mest opgegeven.\n"
              "Beginvoorraad drijfmest graasdieren: N-gehalte is ongeldig.\n"
              "Eindvoorraad digestaat: P2O5-gehalte is ongeldig.\n"
              "Afvoer drijfmest staldieren: N-hoeveelheid is ongeldig.\n"
              "Afvoer drijfmest staldieren: P2O5-hoeveelheid is ongeldig.\n");
}

TEST_F(Kringloop, ExternVergistNietMeerDanAfgevoerd) {
    si.DmGraasAfv = RecMestA{50, 200, 80};
    // As much as the 50 t of slurry that left the farm, which is allowed; half a tonne more is
    // refused below.
    si.MestVergisting_Ext.Hoev_Ton = 50;
    EXPECT_EQ(Bevindingen(), "");
    si.MestVergisting_Ext.Hoev_Ton = 50.5f;
    EXPECT_EQ(Bevindingen(),
              "De hoeveelheid externe vergiste mest kan niet groter zijn dan de hoeveelheid afgevoerde graasdieren "
              "drijfmest.\n");
}

// --- H and I: fertiliser and application methods --------------------------------------------

TEST_F(Kringloop, KunstmestMeerToegediendDanVerbruikt) {
    // 1000 kg of a product with 50% ammonium N: 500 kg N used. What no land use was given goes to
    // the grassland; when more was given than used, nothing is left for it.
    si.Kunstmesten[1].Omschr = "Ammonium";
    si.Kunstmesten[1].Aanvoer = "1000";
    si.Kunstmesten[1].Namm = "50";
    si.KmToedGraspr[1] = 0;
    // Leaves 500 - 500.5 = -0.5 kg N for the grassland, which is still accepted. With 1003 kg it
    // becomes -1.5 kg and is reported, so a small shortfall has room.
    si.KmToedMais[1] = 1001;  // 0.5 kg N more
    EXPECT_EQ(Bevindingen(), "");
    si.KmToedMais[1] = 1003;  // 1.5 kg N more
    EXPECT_EQ(Bevindingen(), "Toediening stikstofkunstmest (ammonium) is negatief.\n");
}

TEST_F(Kringloop, ToedieningsmethodenSamenHonderdProcent) {
    // Applies the full 500 kg of the product, so the checks on the method of application have an
    // amount to work on.
    auto ureum = [](TSchermInvoer& s, bool vloeibaar) {
        s.Kunstmesten[1].Omschr = "Ureum";
        s.Kunstmesten[1].Aanvoer = "500";
        s.Kunstmesten[1].Nure = "46";
        // Chooses which distribution is checked: granular and liquid urea each have their own list
        // of methods and their own finding.
        s.Kunstmesten[1].VormVlb = vloeibaar;
        s.KmToedGraspr[1] = 500;
    };
    // Each distribution is asked for only when there is something to distribute, so a case first
    // creates the manure, concentrate or urea and then leaves the shares incomplete.
    const KringloopGeval gevallen[] = {
        {"dunne mest op bouwland", nullptr, [](TRekenInvoer& r) { r.DmGraasAkkerHa = 20; },
         "Totale verdeling toediening dunne mest op bouwland is geen 100%.\n"},
        {"mineralenconcentraat",
         [](TSchermInvoer& s) {
             s.jnMinConc = true;
             // 99.4 % falls short even when rounded. The arable half of this case comes from an
             // area set after the conversion, with no shares filled in at all.
             s.PcMethodeMcGras[1] = 99.4f;
         },
         [](TRekenInvoer& r) { r.MinConcMaisHa = 1; },
         "Totale verdeling toediening mineralenconcentraat op grasland is geen 100%.\n"
         "Totale verdeling toediening mineralenconcentraat op bouwland is geen 100%.\n"},
        {"gekorrelde ureum", [&](TSchermInvoer& s) { ureum(s, false); }, nullptr,
         "Totale verdeling methode toediening gekorrelde ureumkunstmest is geen 100%.\n"},
        {"vloeibare ureum", [&](TSchermInvoer& s) { ureum(s, true); }, nullptr,
         "Totale verdeling methode toediening vloeibare ureumkunstmest is geen 100%.\n"},
        {"vloeibare ureum verdeeld",
         [&](TSchermInvoer& s) {
             ureum(s, true);
             // The shares of the liquid methods make 40 + 60 = 100, which removes the finding that
             // the case above gets.
             s.PcMethodeUreVlb[1] = 40, s.PcMethodeUreVlb[3] = 60;
         },
         nullptr, ""},
    };
    for (const KringloopGeval& g : gevallen) {
        // Needed because scherm edits si; the urea of one case would otherwise still be there in
        // the next.
        Melkveebedrijf();
        Kringloopbedrijf();
        // Some cases change only the calculation input and leave scherm empty, and calling an
        // empty std::function throws.
        if (g.scherm) g.scherm(si);
        EXPECT_EQ(Bevindingen(g.reken), g.verwacht) << g.naam;
    }
}

// --- J: milking parlours ---------------------------------------------------------------------

TEST_F(Kringloop, MelkstallenSamenHonderdProcentMetMelkstellen) {
    si.Melkstallen[1].PcAandeel = 60;
    si.Melkstallen[2].PcAandeel = 40;
    // Milking robots are enough by themselves: this parlour passes on its two systems.
    si.Melkstallen[2].nAmsSystemen = 2;
    EXPECT_EQ(Bevindingen(), "");
    // The shares now make 60 + 30 = 90, and the robots are removed as well, so both findings must
    // appear together.
    si.Melkstallen[2].PcAandeel = 30;
    si.Melkstallen[2].nAmsSystemen = 0;
    EXPECT_EQ(Bevindingen(),
              "Totaal aandeel types melkstal is geen 100%. \n"
              "Geen melkstellen of AMS-systemen ningevuld voor melkstal 2. \n");
    si.Melkstallen[1].PcAandeel = 100;
    si.Melkstallen[2].PcAandeel = 0;  // a parlour without share needs no milking units
    EXPECT_EQ(Bevindingen(), "");
    // The largest numbers a document can hold add up without overflow, each refused by its range.
    si.Melkstallen[1].PcAandeel = si.Melkstallen[2].PcAandeel = 2147483647;
    // The same trap for the units: the largest integer plus one robot no longer fits in 32 bits.
    si.Melkstallen[2].nMelkstellen = 2147483647, si.Melkstallen[2].nAmsSystemen = 1;
    // Kept in a variable and searched for the two lines that matter, since these numbers cause
    // further range findings that are not spelled out here.
    const std::string b = Bevindingen();
    EXPECT_NE(b.find("Totaal aandeel types melkstal is geen 100%. \n"), std::string::npos) << b;
    EXPECT_NE(b.find("(HUISVESTING/Melkstallen[1]/pcaandeel): waarde 2.147484E+09 buiten 0 - 100\n"), std::string::npos)
        << b;
}

// --- K and L: bedding ------------------------------------------------------------------------

TEST_F(Kringloop, StrooiselPartijenEnTotalen) {
    si.Strooisels[1] = RecStrooiselPartij{"", 1, "0", "50", "0", "0", "", ""};  // no description: not checked
    // A named batch whose use comes out negative. It is reported by its description, apart from
    // the totals per kind of bedding set below.
    si.Strooisels[2] = RecStrooiselPartij{"Stro", 1, "10", "5", "1", "6,6", "", ""};
    auto totalen = [](TRekenInvoer& r) {
        // The amounts in the finding are rounded to whole kilograms, so -1.6 kg N is printed as
        // -2.
        r.Strooisel_Zaag.Verbruik = RecStrTotaal{-10, -1.6f, 0};
        r.Strooisel_Stro.Verbruik = RecStrTotaal{100, 0.5f, 0.1f};
        // The destinations make 50 + 30 + 0 = 80 %, and that sum is quoted in the finding.
        r.Strooisel_Stro.Bestemming = RecStrooiBest{50, 30, 0};
    };
    EXPECT_EQ(Bevindingen(totalen),
              "Verbruik strooisel is negatief: Stro\n"
              "Verbruik zaagsel als strooisel is negatief: -10 kg, -2 kg N, 0 kg P\n"
              "Toedeling stro als strooisel is ongelijk aan 100%: 80%\n");
}

// Own straw sold and left at the end beyond what the arable branch gave: refused by name, as the
// window refuses its first bedding row, though bought straw keeps the total use positive.
TEST_F(Kringloop, EigenStroNietMeerAfgevoerdDanGeleverd) {
    si.Strooisels[1] = RecStrooiselPartij{"Stro kalverhokken", 1, "14300", "0", "2020", "1900", "4.62", "0.81"};
    // Sold and left over make 3190 + 730 = 3920 kg, against the 1728 kg supplied by the arable
    // branch below.
    si.StrooiIntern_Afv = "3190";
    si.StrooiIntern_Ev = "730";
    const auto geleverd = [](TRekenInvoer& r) {
        r.StrAkkerbouw = RecStrTotaal{1728, 14.2f, 2.35f};
        // The total use of straw stays positive at 12228 kg, so the check on totals cannot catch
        // this; only the check on the farm's own straw can.
        r.Strooisel_Stro.Verbruik = RecStrTotaal{12228, 47.5f, 9.1f};
        // A complete allocation, to keep the finding about the 100% out of the expected text.
        r.Strooisel_Stro.Bestemming = RecStrooiBest{100, 0, 0};
    };
    EXPECT_EQ(Bevindingen(geleverd), "Verbruik strooisel is negatief: Levering akkerbouw\n");
    // Now 990 + 730 = 1720 kg, which is 8 kg below the 1728 kg supplied, and the finding
    // disappears.
    si.StrooiIntern_Afv = "990";
    EXPECT_EQ(Bevindingen(geleverd), "");
}

// --- M, N and O: energy ----------------------------------------------------------------------

TEST_F(Kringloop, EnergiebronVoorWarmWater) {
    si.Melkstallen[1].EnergieBronNr = 3;  // propane
    si.Jaartal = 2022;
    EXPECT_EQ(Bevindingen(),
              "Energiebron voor verwarmen water is propaan, maar er is geen propaan aanwezig.\n");
    si.Jaartal = 2023;  // only a registered carrier is asked for
    EXPECT_EQ(Bevindingen(), "");
    // Once propane is registered its use is checked, and the finding gets the extra words about
    // the farm itself.
    si.jnEneRegis_Prop = true;
    // 0.4 is filled in but still counts as no propane, so a trace amount does not satisfy the
    // check.
    si.EneVerbruikRegis.Prop.Bedrijf = 0.4f;
    EXPECT_EQ(Bevindingen(),
              "Energiebron voor verwarmen water is propaan, maar er is geen propaan aanwezig voor het bedrijf.\n");
    // A source that is none of the four is a finding in the window's words, not an internal error.
    si.Melkstallen[1].EnergieBronNr = 5;
    EXPECT_EQ(Bevindingen(),
              "Melkstallen / Energiebron verwarmen water / Melkstaltype 1 (HUISVESTING/Melkstallen[1]/energiebronnr): "
              "waarde 5 buiten 1 - 4\n");
}

TEST_F(Kringloop, EigenEnergieproductie) {
    // Electricity comes to 100 - 200 = -100 kWh, the figure in the finding for 2021.
    si.EneProdEleBedr = 100, si.EneProdEleTerug = 200;
    si.EneProdGasBedr = 10, si.EneProdGasTerug = 12;
    // For gas 1.4 + 10 - 12 = -0.6, which is printed rounded as -1 kWh.
    si.EneVerbruikRegis.Gas.Totaal = 1.4f;
    si.Jaartal = 2020;
    const std::string gas =
        "Teruglevering biogas is groter dan de productie aan biogas op bedrijf.\n"
        "Verbruik aardgas/biogas bedrijf (excl. overig) is negatief: -1 kWh.\n";
    EXPECT_EQ(Bevindingen(), gas);
    // From this year the electricity is checked too, and its findings come before those for gas.
    si.Jaartal = 2021;
    EXPECT_EQ(Bevindingen(),
              "Teruglevering elektriciteit is groter dan de productie aan elektriciteit op bedrijf.\n"
              "Verbruik elektriciteit bedrijf (excl. overig) is negatief: -100 kWh.\n" +
                  gas);
}

TEST_F(Kringloop, MestvergisterEnEnergieproductie) {
    // The digester and the energy production have to agree in both directions: a digester needs
    // production with biomass as a source, and biomass or upgraded biogas needs a digester.
    // Upgraded biogas alone is enough as production, as the second case shows.
    const KringloopGeval gevallen[] = {
        {"vergister zonder energie", [](TSchermInvoer& s) { s.MestVergisting_Bed.Hoev_Ton = 1000; }, nullptr,
         "Er is een mestvergister aanwezig, maar geen energieproductie opgegeven.\n"},
        {"alleen opgewaardeerd biogas",
         [](TSchermInvoer& s) { s.MestVergisting_Bed.Hoev_Ton = 1000, s.EneProdGasAanw = true; }, nullptr, ""},
        {"stroom zonder biomassa",
         [](TSchermInvoer& s) {
             s.MestVergisting_Bed.Hoev_Ton = 1000;
             s.EneProdEleAanw = true, s.EneProdEleBedr = 5000;
             // The sources make only 90 %, and none of it is biomass, so the case gives two
             // findings.
             s.EneProdEleHerk[1] = 90;
         },
         nullptr,
         "Totale herkomst elektriciteitsproductie is geen 100%.\n"
         "Er is een mestvergister aanwezig, maar geen herkomst biomassa opgegeven.\n"},
        {"biomassa en biogas zonder vergister",
         [](TSchermInvoer& s) {
             s.EneProdEleAanw = s.EneProdGasAanw = true, s.EneProdEleBedr = 5000;
             // This share is the biomass one: filling it removes the finding about sources and
             // brings up the one about the absent digester.
             s.EneProdEleHerk[3] = 100;
             // An amount of 0.4 t counts as having no digester, so small remainders do not make
             // the farm a digesting one.
             s.MestVergisting_Bed.Hoev_Ton = 0.4f;
         },
         nullptr,
         "Bij productie elektriciteit is herkomst biomassa opgegeven, maar er is geen mestvergister aanwezig.\n"
         "Er is opgewaardeerd biogas geproduceerd, maar er is geen mestvergister aanwezig.\n"},
    };
    for (const KringloopGeval& g : gevallen) {
        Melkveebedrijf();
        Kringloopbedrijf();
        // Set after the farm is built and before the case runs, so that a case could still choose
        // another year.
        si.Jaartal = 2023;
        // Called without a test for empty, so a case added to this table must supply scherm; reken
        // may stay nullptr.
        g.scherm(si);
        EXPECT_EQ(Bevindingen(g.reken), g.verwacht) << g.naam;
    }
}
