// The reference group of a farm, the portrait and the key figures beside it: the group code from
// soils and milk, which runs write the reference column, the rounding and texts the tables copy,
// and the example farms' portraits against the norms data.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc/driver/driver.h"
#include "calc_examples.h"
#include "calc_fixture.h"
#include "model/calc_output_fields.h"
#include "norms_fixture.h"
#include "test_support.h"

using namespace tolvane;

namespace {

using Referentie = test::RekenTest;

// A class starts at its lower bound: 12499 is still class 2 and 12500 is class 3. Below 10000
// everything falls in class 1, negative milk included, and from 22500 upwards the class stays 7,
// so the digit in the group code never runs past 7.
TEST(ReferentieGroep, MelkklasseBijDeGrenzen) {
    const struct {
        float melkHa;
        int klasse;
    } gevallen[] = {{0, 1},     {9999, 1},  {10000, 2}, {12499, 2},  {12500, 3},  {17500, 5},
                    {22499, 6}, {22500, 7}, {40000, 7}, {-100, 1}};
    for (const auto& g : gevallen) EXPECT_EQ(TReken::ReferentieMelkklasse(g.melkHa), g.klasse) << g.melkHa;
}

// A soil gives its name to the group when it covers enough of the farm: exactly 75 of 100 is
// enough, 60 of 100 is not and gives the mixed code OV. The tie cases use areas of 40 and 40 on a
// farm of 50, so that both soils pass at 80 % and the tie itself is tested; the soil later in the
// argument order wins. A NaN area or a farm of 0 also ends at OV.
TEST(ReferentieGroep, GrondsoortVanDeGrootsteOppervlakte) {
    const struct {
        const char* wat;
        float veen, klei, zandNat, zandDroog, bedrijf;
        const char* code;
    } gevallen[] = {
        {"60 % clay, 40 % peat", 40, 60, 0, 0, 100, "OV"},
        {"80 % clay", 20, 80, 0, 0, 100, "KL"},
        {"exactly three quarters", 0, 0, 75, 25, 100, "ZN"},
        {"wet and dry sand equal", 0, 0, 40, 40, 50, "ZD"},
        {"clay and wet sand equal", 0, 40, 40, 0, 50, "ZN"},
        {"peat and clay equal", 40, 40, 0, 0, 50, "KL"},
        {"all peat", 10, 0, 0, 0, 10, "VE"},
        {"no area", 0, 0, 0, 0, 0, "OV"},
        {"undecided", std::nanf(""), 0, 0, 0, 10, "OV"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(TReken::ReferentieGrondsoort(g.veen, g.klei, g.zandNat, g.zandDroog, g.bedrijf), g.code) << g.wat;
}

TEST_F(Referentie, CodeEnTekstenVanDeGroepUitDeNormen) {
    in->jnRekenKringloop = true;
    // Shares of 40 and 60 leave no soil large enough, hence OV, and with no milk entered here the
    // class is 1. Together they give the tail OV1 of the code.
    in->OppGrasprH = 10;
    in->PcBodemGraspr[1] = 40;
    in->PcBodemGraspr[2] = 60;
    // Mineral soil has an organic-matter content; the regional values stand for all land.
    RecBodemMiner regio;
    regio.Regio_OS = 5, regio.Regio_SOC = 2.5f, regio.Regio_Lutum = 25, regio.Regio_CN = 12;
    regio.pcRegio_OS = regio.pcRegio_LUT = regio.pcRegio_CN = 100;
    in->Miner_Natuur = in->Miner_GrasCon = in->Miner_GrasWis = in->Miner_BouwCon = in->Miner_BouwWis = regio;
    Bereken();
    ASSERT_TRUE(uit->UitvoerCompleet);
    EXPECT_EQ(reken.GetNormen_Code(), "QMR2325OV1");
    EXPECT_EQ(uit->Normen_GroepCode, "QMR2325OV1");
    EXPECT_EQ(uit->Normen_GroepNaam, "Referentie");
    EXPECT_EQ(uit->Normen_GroepOmschr, "Referentiegroep gemengd, < 10.000 kg melk per ha");
    EXPECT_EQ(uit->Normen_Grondsoort, "Gemengd");

    // BepaalNormen_Code works the code out again from the present input, so no new run is needed
    // after the shares change. GetNormen_Code above is asked only after a run.
    in->PcBodemGraspr[1] = 20;
    in->PcBodemGraspr[2] = 80;
    EXPECT_EQ(reken.BepaalNormen_Code(), "QMR2325KL1");
    // Organic farming goes before soil and milk class: BIO replaces all three characters of KL1,
    // so the code keeps its length of ten.
    in->BioBedrijf = true;
    EXPECT_EQ(reken.BepaalNormen_Code(), "QMR2325BIO");
}

// The two-column tables of the driver, by the prefix of their names in the output listing.
const char* const kTweeKolommen[] = {"Portret", "VoerMelkEff", "Rantsoen", "Dzh", "Score", "Ammoniak_"};

// The first matching prefix decides. A cell of a two-column table ends in its column number, so
// "][2]" accepts row 3 column 2 but not element 2 of a one-dimensional list under the same prefix.
// The length is tested before 4 is subtracted, because an unsigned size would wrap around.
bool IsReferentieKolom(const std::string& naam) {
    for (const char* t : kTweeKolommen)
        if (naam.rfind(t, 0) == 0) return naam.size() > 4 && naam.compare(naam.size() - 4, 4, "][2]") == 0;
    // These lists have no row index, so the single index is the column. The prefix alone is longer
    // than three characters, which keeps the subtraction in range.
    return naam.rfind("ProductieTAN_", 0) == 0 && naam.compare(naam.size() - 3, 3, "[2]") == 0;
}

// Returns name and value together instead of a count, so a failed comparison with the empty list
// prints which reference cells were written.
std::vector<std::string> GevuldeReferentieVelden(const TRekenUitvoer& uit) {
    std::vector<std::string> gevuld;
    for (const TVeld& v : VeldenVan(uit))
        if (!v.Waarde.empty() && IsReferentieKolom(v.Naam)) gevuld.push_back(v.Naam + "=" + v.Waarde);
    return gevuld;
}

TEST_F(Referentie, AlleenEenHuidigJaarKrijgtDeReferentiekolom) {
    Voer();
    in->nKoe = 100;
    in->Melk_LevFabriek.KgMelk = 900000;
    in->jnRekenKringloop = true;
    Bereken();
    ASSERT_TRUE(uit->UitvoerCompleet);
    // Without this check the empty lists expected below would prove nothing: a wrong prefix or a
    // changed field name would make them empty as well.
    EXPECT_FALSE(GevuldeReferentieVelden(*uit).empty());

    const struct {
        const char* soort;
        bool kringloop, historie;
        TRelease release;
        bool portret;
    } gevallen[] = {
        {"history year", true, true, vum_extern, true},
        {"standard edition without full cycle", false, false, qf_standaard, false},
    };
    // The history case leaves the full cycle on, so isHistorie alone must hold back the reference.
    // The other case has the full cycle off and the standard edition.
    for (const auto& g : gevallen) {
        in->jnRekenKringloop = g.kringloop;
        in->isHistorie = g.historie;
        in->Release = g.release;
        // A fresh output per case, since a reference value left from the run before would look
        // like one written by this run.
        uit = std::make_unique<TRekenUitvoer>();
        Bereken();
        ASSERT_TRUE(uit->UitvoerCompleet) << g.soort;
        EXPECT_EQ(GevuldeReferentieVelden(*uit), std::vector<std::string>{}) << g.soort;
        EXPECT_EQ(uit->Normen_GroepCode, "") << g.soort;
        // Only the reference is held back: the farm's own column of these tables is still written
        // in both cases. The portrait is stricter, as its own column, here the 100 cows, appears
        // for the history year but not for the standard edition.
        EXPECT_NE(uit->ProductieTAN_Bedrijf[1], "") << g.soort;
        EXPECT_NE(uit->Ammoniak_DmToed[1][1], "") << g.soort;
        EXPECT_EQ(uit->PortretVeestapel[1][1] == "100", g.portret) << g.soort;
    }
}

// A farm without land has no dairy area: no dairy dashboard of its own, and the farm set's
// copies of it stay empty, while the reference column is filled.
TEST_F(Referentie, GeenMelkveeDashboardZonderGrond) {
    Voer();
    in->nKoe = 100;
    in->jnRekenKringloop = true;
    Bereken();
    ASSERT_TRUE(uit->UitvoerCompleet);
    EXPECT_FALSE(uit->DzhMelkvee_Berekend);
    for (int rij = 1; rij <= 3; ++rij) {
        EXPECT_EQ(uit->DzhMelkvee_EiwRants[rij][1], "") << rij;
        EXPECT_EQ(uit->DzhBedrijf_EiwRants[rij][1], "") << rij;
        EXPECT_NE(uit->DzhBedrijf_EiwRants[rij][2], "") << rij;
        // The reference column of the farm set equals that of the dairy set, also when the farm's
        // own dairy column was not calculated.
        EXPECT_EQ(uit->DzhBedrijf_EiwRants[rij][2], uit->DzhMelkvee_EiwRants[rij][2]) << rij;
    }
    // The farm set is not empty as a whole: the soil figure has a value without a dairy dashboard,
    // while the climate figure stays empty like the protein rows.
    EXPECT_NE(uit->DzhBedrijf_OvrBodem[1][1], "");
    EXPECT_EQ(uit->DzhBedrijf_KlimaatE[1][1], "");
}

TEST_F(Referentie, MelkstalInHetPortretEnOnbekendeNummers) {
    Voer();
    in->nKoe = 100;
    in->jnRekenKringloop = true;
    Bereken();
    ASSERT_TRUE(uit->UitvoerCompleet);
    const struct {
        int systeem1;
        bool tweede;
        int systeem2, water1, water2;
        const char* melken;
        const char* water;
    } gevallen[] = {
        {3, false, 0, 2, 0, "AMS-eenbox", "Mestput"},
        {3, true, 1, 2, 1, "AMS1/Grup", "Put/Riool"},
        {0, false, 4, 0, 2, "Grupstal", "Riool"},
        {2, true, 4, 1, 2, "Doorl/AMS+", "Riool/Put"},
    };
    // One parlour gets its full name, two get short names joined by a slash: system 3 is
    // "AMS-eenbox" alone and "AMS1" in a pair. With jnAanwezig off the numbers of the second
    // parlour are ignored, as in the third case, where system 4 and water 2 leave no trace. Number
    // 0 is accepted and reads as "Grupstal" and "Riool".
    for (const auto& g : gevallen) {
        in->Melkstallen[1].MelkSysteemNr = g.systeem1;
        in->Melkstallen[1].ReinAfvoerNr = g.water1;
        in->Melkstallen[2].jnAanwezig = g.tweede;
        in->Melkstallen[2].MelkSysteemNr = g.systeem2;
        in->Melkstallen[2].ReinAfvoerNr = g.water2;
        // The getters read the parlour input at the moment of the call, so the cases can change it
        // without running the calculation again.
        EXPECT_EQ(reken.GetPortretGebouwen('B', 3), g.melken);
        EXPECT_EQ(reken.GetPortretGebouwen('B', 4), g.water);
    }
    // An unknown number is an error, not an empty text, and the message carries the number. Here
    // the single parlour is at fault.
    in->Melkstallen[2].jnAanwezig = false;
    in->Melkstallen[1].MelkSysteemNr = 5;
    EXPECT_EQ(test::Fout([&] { reken.GetPortretGebouwen('B', 3); }),
              "Reken_VUM - GetPortretGebouwen: Onbekende melksysteem: 5");
    // The first parlour is made valid again, so the next error can only come from the second one.
    // This shows that its water number is checked once it is present.
    in->Melkstallen[1].MelkSysteemNr = 1;
    in->Melkstallen[2].jnAanwezig = true;
    in->Melkstallen[2].ReinAfvoerNr = 3;
    EXPECT_EQ(test::Fout([&] { reken.GetPortretGebouwen('B', 4); }),
              "Reken_VUM - GetPortretGebouwen: Onbekende bestemming spoelwater: 3");

    // Another column code gives nothing, and row 1 of the crops is empty for both.
    for (int rij = 0; rij <= 10; ++rij) {
        EXPECT_EQ(reken.GetPortretGewassen('X', rij), "") << rij;
        EXPECT_EQ(reken.GetPortretVeestapel('X', rij), "") << rij;
        EXPECT_EQ(reken.GetPortretMelkprod('X', rij), "") << rij;
        EXPECT_EQ(reken.GetPortretBeweiding('X', rij), "") << rij;
        EXPECT_EQ(reken.GetPortretGebouwen('X', rij), "") << rij;
    }
    EXPECT_EQ(reken.GetPortretGewassen('B', 1), "");
    EXPECT_EQ(reken.GetPortretGewassen('R', 1), "");
    // No grassland, no cows, no slurry: zero shares, not failures.
    in->nKoe = 0;
    EXPECT_EQ(reken.GetPortretGewassen('B', 7), "0.0");
    EXPECT_EQ(reken.GetPortretVeestapel('B', 4), "0.0");
    EXPECT_EQ(reken.GetPortretGebouwen('B', 6), "0.0");
}

// Grass silage: an own opening stock and a bought stock laid in. From 2021 the opening stock
// counts with its own (nothing bought) fraction, before with the fraction of what was laid in.
TEST_F(Referentie, EigenEiwitVanGraskuilPerJaar) {
    Voer();
    in->nKoe = 100;
    in->jnRekenKringloop = true;
    // The whole record is copied first so that the fields not set here hold plausible values; then
    // the quantity and nitrogen get their own numbers, to give the opening stock a weight of its
    // own.
    in->VoorraadBeginGk = in->VoorraadAanlegGk;
    in->VoorraadBeginGk.Hoev = 100000;
    in->VoorraadBeginGk.N = 25;
    // The bought amount equals the amount laid in, with the same protein and nitrogen, so nothing
    // of the silage laid in is own.
    in->AankoopAanlegGk.Hoev = in->VoorraadAanlegGk.Hoev;
    in->AankoopAanlegGk.RE = in->VoorraadAanlegGk.RE;
    in->AankoopAanlegGk.N = in->VoorraadAanlegGk.N;
    Bereken();
    ASSERT_TRUE(uit->UitvoerCompleet);
    // Each stock weighs by quantity times nitrogen content. The cast comes before the
    // multiplication, so the product is formed in double and not in float.
    const double eigen = 100000.0 * 25, gekocht = double{in->VoorraadAanlegGk.Hoev} * in->VoorraadAanlegGk.N;
    // The year is changed after the run because the getter looks at it when called. In 2021 the
    // opening stock counts as fully own and gives its part of the total, rounded to a whole
    // percentage; in 2020 it takes the own fraction of what was laid in, which is 0.
    in->Jaartal = 2021;
    EXPECT_FLOAT_EQ(reken.GetRantsoenEigenEiw('B', 2), std::round(eigen / (eigen + gekocht) * 100));
    in->Jaartal = 2020;
    EXPECT_FLOAT_EQ(reken.GetRantsoenEigenEiw('B', 2), 0);
    // Nothing of the maize silage was bought; no by-products were used at all.
    EXPECT_FLOAT_EQ(reken.GetRantsoenEigenEiw('B', 3), 100);
    EXPECT_FLOAT_EQ(reken.GetRantsoenEigenEiw('B', 4), 0);
    // This getter returns a number, so an unknown column code gives 0 where the portrait getters
    // give an empty text.
    EXPECT_FLOAT_EQ(reken.GetRantsoenEigenEiw('X', 3), 0);
}

// Halves go to the even number: 12.5 becomes 12, 13.5 becomes 14 and 0.5 becomes 0. The sign
// follows the rounded value, so -0.4 shows "0%" without a minus and only a result above zero gets
// a plus.
TEST(Voordeel, TekstVanHetPercentage) {
    const struct {
        float pc;
        const char* tekst;
    } gevallen[] = {{12.5f, "+12%"}, {13.5f, "+14%"}, {-3, "-3%"}, {0, "0%"}, {-0.4f, "0%"}, {0.5f, "0%"}, {0.6f, "+1%"}};
    for (const auto& g : gevallen) EXPECT_EQ(TReken::VoordeelTekst(g.pc), g.tekst) << g.pc;
}

// The greenhouse-gas figures of the dairy herd read the texts of the greenhouse-gas results: the
// E variant leaves out element 4.
TEST_F(Referentie, KlimaatLeestDeTekstenVanDeBroeikasgassen) {
    Voer();
    in->nKoe = 100;
    in->jnRekenKringloop = true;
    Bereken();
    // The texts are overwritten after the run, which fills them itself. The getters called below
    // then read these values through the same output.
    RecBkg& bkg = uit->Broeikasgassen;
    bkg.ProdCMelk = 1000;
    bkg.AllocCMelk = 0.5f;
    bkg.Totaal[6][2][0] = "1234";
    bkg.Totaal[6][2][4] = "34";
    bkg.Totaal[1][2][0] = "400,0";
    // Element 0 is the total and element 4 the part left out: 1234 - 34 = 1200 for E, against 1234
    // for I. Row 3 is row 1 times the allocation share of row 2, 1200 * 0.5 = 600. Row 4 gives 400
    // * 0.5 = 200, which also shows that a decimal comma in the text is understood.
    EXPECT_FLOAT_EQ(reken.GetDzhMelkvee_KlimaatE('B', 1), 1200);
    EXPECT_FLOAT_EQ(reken.GetDzhMelkvee_KlimaatI('B', 1), 1234);
    EXPECT_FLOAT_EQ(reken.GetDzhMelkvee_KlimaatE('B', 2), 0.5f);
    EXPECT_FLOAT_EQ(reken.GetDzhMelkvee_KlimaatE('B', 3), 600);
    EXPECT_FLOAT_EQ(reken.GetDzhMelkvee_KlimaatI('B', 4), 200);
    // Without milk production there is nothing to divide by, and the figure is 0 instead of
    // infinite.
    bkg.ProdCMelk = 0;
    EXPECT_FLOAT_EQ(reken.GetDzhMelkvee_KlimaatI('B', 1), 0);
}

// Norms whose mixed-soil group of the lowest milk class holds chosen reference values, with the
// warming potentials 28 and 265.
class EigenReferentie : public test::RekenTest {
protected:
    // Runs once for the suite. It takes the delivered norms as text, replaces chosen fields in the
    // row of one group and loads the result as a separate store, so all other groups and columns
    // keep their delivered values.
    static void SetUpTestSuite() {
        std::string normen = test::DataCsv("Normen");
        std::istringstream regels(normen);
        std::string kop, regel, uitkomst;
        std::getline(regels, kop);
        std::vector<std::string> namen;
        {
            // The carriage return is cut off first, otherwise it would stick to the last column
            // name and that name would never match.
            std::istringstream k(kop.substr(0, kop.find_last_not_of("\r") + 1));
            for (std::string n; std::getline(k, n, ',');) namen.push_back(n);
        }
        // The values are chosen for their outcome: halves such as 20.5, 12.5 and 13.5 show the
        // rounding, and the emissions are round numbers that are easy to add. A name must be
        // spelled as in the header, because only matching columns are replaced.
        const std::vector<std::pair<std::string, std::string>> waarden = {
            {"rantsoen_pcds_vg", "30.4"}, {"rantsoen_pcds_gk", "25.4"}, {"rantsoen_pcds_sm", "20.5"},
            {"rantsoen_pcds_rv", "10.5"}, {"rantsoen_pcds_bp", "10.2"}, {"voordeel_zuz1", "12.5"},
            {"voordeel_zuz2", "13.5"},    {"emch4_on_fpcm", "10"},      {"emn2o_on_fpcm", "0.5"},
            {"emove_on_fpcm", "100"},     {"emco2_off_fpcm", "50"},     {"stalemreddrijf", "30"},
            {"excretie1_mlk", "0"}};
        uitkomst = kop + "\n";
        while (std::getline(regels, regel)) {
            if (regel.find("QMR2325OV1") != std::string::npos) {
                // Only the description of a group is quoted; the fields after it are plain.
                regel = regel.substr(0, regel.find_last_not_of('\r') + 1);
                // The description itself contains a comma, so the row cannot be split on commas
                // from the start. Splitting begins just after the closing quote and its comma.
                const auto sluit = regel.find("\",") + 2;
                std::vector<std::string> velden;
                std::size_t van = sluit;
                for (std::size_t komma; (komma = regel.find(',', van)) != std::string::npos; van = komma + 1)
                    velden.push_back(regel.substr(van, komma - van));
                velden.push_back(regel.substr(van));
                // The part before the split holds the first three columns, so column i of the
                // header is element i - 3 here. For a column among those three the index wraps
                // around and at() throws instead of writing elsewhere.
                for (const auto& [naam, waarde] : waarden)
                    for (std::size_t i = 0; i < namen.size(); ++i)
                        if (namen[i] == naam) velden.at(i - 3) = waarde;
                regel = regel.substr(0, sluit);
                for (std::size_t i = 0; i < velden.size(); ++i) regel += (i ? "," : "") + velden[i];
                // Puts back the carriage return removed before splitting, so the changed row ends
                // as a row with Windows line ends does.
                regel += "\r";
            }
            uitkomst += regel + "\n";
        }
        const std::string ghg = "cat,cod1,cod2,HOEV\nGWP,CH4,BIO,28\nGWP,CH4,FOS,29.8\nGWP,N2O,-,265\nGWP,CO2,-,1\n";
        std::string rest = test::DataCsv("GHG_CONST");
        // The replacement has five lines, a header and four warming potentials; the same number is
        // dropped from the top of the delivered table, so that no header or potential occurs
        // twice.
        for (int i = 0; i < 5; ++i) rest = rest.substr(rest.find('\n') + 1);
        db_ = new test::FixtureDb({{"Normen", uitkomst}, {"GHG_CONST", ghg + rest}}, {test::DataMap}, false);
        normen_ = new TNormen(db_->Pad());
        normen_->VulNormen();
    }
    // The norms were read from the path of db_, so they are deleted first and the database after
    // them.
    static void TearDownTestSuite() {
        delete normen_;
        delete db_;
    }
    // The store is passed twice, in the input and as an argument. Both must be the same one,
    // otherwise a run could mix the values of two stores.
    void BerekenEigen() {
        in->ObjNorm = normen_;
        in->jnRekenKringloop = true;
        reken.BerekenUitvoer(*in, *uit, *normen_);
    }
    // Static because the suite loads the store once; the tests share it and must leave it
    // unchanged.
    static test::FixtureDb* db_;
    static TNormen* normen_;
};
test::FixtureDb* EigenReferentie::db_ = nullptr;
TNormen* EigenReferentie::normen_ = nullptr;

TEST_F(EigenReferentie, AfrondingEnTekstenVanDeReferentie) {
    Voer();
    in->nKoe = 100;
    BerekenEigen();
    ASSERT_TRUE(uit->UitvoerCompleet);
    ASSERT_EQ(uit->Normen_GroepCode, "QMR2325OV1");
    // The shares are rounded with halves to even, so 20.5 gives 20 and 10.5 gives 10. The first
    // five then add up to 95, and the last row brings the column to 100.
    const char* const samenstelling[] = {"30%", "25%", "20%", "10%", "10%", "5%"};
    for (int rij = 1; rij <= 6; ++rij) EXPECT_EQ(uit->RantsoenSamenstDs[rij][2], samenstelling[rij - 1]) << rij;
    EXPECT_EQ(uit->ScoreZuz[1][2], "+12%");
    EXPECT_EQ(uit->ScoreZuz[2][2], "+14%");
    // A reference without excretion per tonne of milk gives 0 milk per kg, not a failure.
    EXPECT_EQ(uit->ScoreZuz[5][2], "0");
    // Methane 10 * 28 = 280 and nitrous oxide 0.5 * 265 = 132.5 make 412.5. With 100 on the farm
    // that is 512.5 in row 4, and with 50 from outside it is 562.5 in row 6.
    EXPECT_FLOAT_EQ(reken.GetScoreBkgMelk('R', 4), 512.5f);
    EXPECT_FLOAT_EQ(reken.GetScoreBkgMelk('R', 6), 562.5f);
    EXPECT_EQ(uit->Ammoniak_VoedStal[3][2], "9.1");
    for (int rij = 1; rij <= 6; ++rij) EXPECT_FLOAT_EQ(reken.GetScoreBkgNIR('R', rij), 0) << rij;
    EXPECT_FLOAT_EQ(reken.GetVoerMelkEff('R', 3), 0);
    EXPECT_FLOAT_EQ(reken.GetVoerMelkEff('R', 4), 0);
}

// The driver keeps the reference values it read between runs: a run on another store (another
// fill of the same group code), and back, reads that store's values, as a new driver does.
TEST_F(EigenReferentie, BewaardeReferentiewaardenVolgenDeNormen) {
    Voer();
    in->nKoe = 100;
    in->jnRekenKringloop = true;
    // Runs the given driver on the given store with the same farm and returns all output fields as
    // text. The group code is checked in each run, because kept values could only be mixed up when
    // both stores use the same code.
    const auto uitvoer = [&](TReken& r, const TNormen& normen) {
        in->ObjNorm = &normen;
        auto u = std::make_unique<TRekenUitvoer>();
        r.BerekenUitvoer(*in, *u, normen);
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and this lambda
        // has to return the fields.
        EXPECT_TRUE(u->UitvoerCompleet);
        EXPECT_EQ(u->Normen_GroepCode, "QMR2325OV1");
        std::vector<std::string> velden;
        // The date and time of the calculation differ from run to run and would spoil the
        // comparison.
        for (const TVeld& v : VeldenVan(*u))
            if (v.Naam != "RekenDatumTijd") velden.push_back(v.Naam + "=" + v.Waarde);
        return velden;
    };
    const auto eigen = uitvoer(reken, *normen_);
    const auto geleverd = uitvoer(reken, test::GeleverdeNormen());
    // The two stores must give different output, otherwise the equalities below would also hold
    // for a driver that never renewed its values.
    EXPECT_NE(eigen, geleverd);
    // A new driver has kept nothing yet, so its first run is the measure for the used one.
    // Afterwards both drivers change to the chosen store, which tests the switch in both
    // directions.
    TReken nieuw;
    EXPECT_EQ(geleverd, uitvoer(nieuw, test::GeleverdeNormen()));
    EXPECT_EQ(eigen, uitvoer(reken, *normen_));
    EXPECT_EQ(eigen, uitvoer(nieuw, *normen_));
}

TEST(Voorbeelden, ReferentiegroepEnVolledigPortret) {
    const auto& voorbeelden = test::BerekendeVoorbeelden();
    // With no examples the loop would check nothing and the test would still pass.
    ASSERT_FALSE(voorbeelden.empty());
    for (const auto& v : voorbeelden) {
        SCOPED_TRACE(v.Naam);
        // Fatal on purpose: the output is dereferenced on the next line and is of use only when
        // the farm was calculated without an error.
        ASSERT_EQ(v.Fout, "");
        const TRekenUitvoer& uit = *v.Uit;
        ASSERT_TRUE(uit.UitvoerCompleet);
        EXPECT_EQ(uit.Normen_GroepCode.size(), 10u);
        // Looking up the code under itself shows that the group made from soil and milk really has
        // a row in the norms of this farm.
        EXPECT_EQ(v.Normen->GetNormS(uit.Normen_GroepCode, "groep_code"), uit.Normen_GroepCode);
        // Every portrait cell the farm fills; the reference has no row 1 of the crops and no
        // parlour or storage texts of its own.
        const auto kolom = [](const auto& tabel, int rijen, int k) {
            std::vector<int> leeg;
            for (int r = 1; r <= rijen; ++r)
                if (tabel[r][k].empty()) leeg.push_back(r);
            return leeg;
        };
        EXPECT_EQ(kolom(uit.PortretGewassen, 9, 1), std::vector<int>{1});
        EXPECT_EQ(kolom(uit.PortretGewassen, 9, 2), std::vector<int>{1});
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(kolom(uit.PortretVeestapel, 8, k), std::vector<int>{}) << k;
            EXPECT_EQ(kolom(uit.PortretMelkprod, 8, k), std::vector<int>{}) << k;
            EXPECT_EQ(kolom(uit.PortretBeweiding, 4, k), std::vector<int>{}) << k;
        }
        EXPECT_EQ(kolom(uit.PortretGebouwen, 6, 1), std::vector<int>{});
        EXPECT_EQ(kolom(uit.PortretGebouwen, 6, 2), (std::vector<int>{3, 4, 5}));
        // Each composition column adds up to exactly 100.
        for (int k = 1; k <= 2; ++k) {
            int ds = 0, re = 0;
            for (int r = 1; r <= 6; ++r) {
                // stoi reads the leading number and stops at the percent sign, so "30%" counts as
                // 30. On an empty cell it throws, which fails the test too.
                ds += std::stoi(uit.RantsoenSamenstDs[r][k]);
                re += std::stoi(uit.RantsoenSamenstRe[r][k]);
            }
            EXPECT_EQ(ds, 100) << k;
            EXPECT_EQ(re, 100) << k;
        }
        // With arable land a reference "0" shows empty, the farm's "0" stays.
        if (v.In->OppAkker() > 0) {
            EXPECT_EQ(uit.ScoreOpbAkker[1][1], "0");
            EXPECT_EQ(uit.ScoreOpbAkker[1][2], "");
            EXPECT_NE(uit.ScoreOpbAkker[4][2], "");
        } else {
            EXPECT_EQ(uit.ScoreOpbAkker[4][1], "");
        }
        // Dashboards, scores, ration and ammonia tables: every cell of both columns written; the
        // yield scores and the inventory categories have rules of their own, checked above.
        const char* const vol[] = {"Dzh",          "ScoreBenut",      "ScoreOver",       "ScoreVerl",
                                   "ScoreExcretie", "ScoreZuz",       "ScoreAmmoniak",   "ScoreBkgMelk",
                                   "ScoreBkgGve",  "ScoreGrondwater", "ScoreOrgStof",    "Ammoniak_",
                                   "VoerMelkEff",  "RantsoenKenmerk", "RantsoenEigenEiw", "Voedervoorziening",
                                   "Voeraankoop",  "EiwitEigen_",     "Bedrijf_EiwTeelt", "ProductieTAN_"};
        std::vector<std::string> leeg;
        for (const TVeld& veld : VeldenVan(uit))
            for (const char* p : vol)
                if (veld.Naam.rfind(p, 0) == 0 && veld.Waarde.empty() && veld.Naam.find("[0]") == std::string::npos)
                    leeg.push_back(veld.Naam);
        EXPECT_EQ(leeg, std::vector<std::string>{});
        EXPECT_EQ(uit.ScoreOpbGrMa[1][2], "");
        EXPECT_EQ(uit.ScoreBkgNIR[1][2], "");
        // The production efficiency is shown in two places and must be the same text in both.
        EXPECT_EQ(uit.Efficientie_Prod, uit.VoerMelkEff[2][1]);
    }
}

}  // namespace
