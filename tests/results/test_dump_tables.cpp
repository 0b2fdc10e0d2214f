// Dump tables 2 to 6 over the editions and flags that change their columns, their kept names
// rows, and the values whose rules are more than a member read.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "dump_fixture.h"
#include "xml/document.h"
#include "model/numbers.h"
#include "shipped_norms.h"

namespace tolvane::test {
namespace {

// Checks dump tables 2 to 6 by writing them and reading the rows back, and checks the list and XML
// outputs of the same writer. Schrijf clears and rewrites all six files, Rij splits one of them
// into names and values, and Waarden does both and returns a map. Settings must therefore be made
// before Schrijf or Waarden, while Rij shows whatever was written last. The last two tests call
// SchrijfDumpTabellen with tables they build themselves and compare two ways of placing elements
// in a document.
class DumpTabellen : public DumpMap {
protected:
    TMeldingen meldingen;
    TDumpInstelling instelling;
    void SetUp() override {
        DumpMap::SetUp();
        invoer->ObjNorm = &GeleverdeNormen();
        scherm->Jaartal = 2025;
        invoer->jnRekenKringloop = true;
        invoer->Release = vum_extern;
    }
    void Schrijf() {
        // Some settings leave tables unwritten. A file from an earlier call would then be read as
        // if it were new, so all six are removed first.
        for (int nr = 1; nr <= 6; ++nr) std::filesystem::remove(Tabel(nr));
        SchrijfDumpfile(DumpNaam(), nullptr, nullptr, nullptr, nullptr, "Tolvane 1.0", *scherm, *invoer, *uitvoer,
                        &meldingen, instelling);
    }
    // The names and values of table `nr` as written last; both empty when it was not written.
    std::pair<std::vector<std::string>, std::vector<std::string>> Rij(int nr) const {
        const auto regels = Regels(Tabel(nr));
        // A table that was not written is a valid outcome here, and ColumnsPerVariant counts it as
        // 0 columns. Any other number of lines than two is a failure.
        if (regels.empty()) return {};
        EXPECT_EQ(regels.size(), 2u);
        return {Velden(regels.at(0)), Velden(regels.at(1))};
    }
    // Every call writes all tables again, so a map taken earlier does not follow later changes to
    // the input.
    std::map<std::string, std::string> Waarden(int nr) {
        Schrijf();
        const auto [n, w] = Rij(nr);
        std::map<std::string, std::string> m;
        for (std::size_t i = 0; i < n.size(); ++i) m.emplace(n[i], w[i]);
        return m;
    }
};

TEST_F(DumpTabellen, ColumnsPerVariant) {
    struct Geval {
        const char* naam;
        TRelease release;
        bool marvic, kringloop;
        // Element 0 belongs to table 2, hence the index nr - 2 in the loop.
        std::array<std::size_t, 5> kolommen;  // tables 2..6, 0 when not written
        // The third name of table 2, after naaminv and typestal1. An empty text here or in
        // laatste5 means that the case does not check that name.
        const char* eerste2;                  // the last names of table 2 and 5
        const char* laatste2;
        const char* laatste5;
    };
    // Marvic adds 15 columns to table 2 (213 to 228, or 215 to 230 for vum_intern), and
    // vum_veenweid gets the same 15 without the flag. qf_navigator adds 27 more, but only together
    // with Marvic: 255 against 213 without it. Tables 3 to 6 depend on jnRekenKringloop: Marvic
    // alone writes table 2 only, and with both flags off no table is written, whatever the
    // edition.
    const Geval gevallen[] = {
        {"basis",
         vum_extern,
         false,
         true,
         {213, 177, 341, 723, 140},
         "stal1_nkoe",
         "omtoed_akker_tan",
         "cgrond_melk_emi_vox"},
        {"vum_intern",
         vum_intern,
         false,
         true,
         {215, 177, 345, 747, 144},
         "stal1_nkoe",
         "omtoed_akker_tan",
         "no3_grondwater"},
        {"vum_plus",
         vum_plus,
         false,
         true,
         {215, 187, 341, 742, 140},
         "stal1_nkoe",
         "omtoed_akker_tan",
         "cgrond_melk_emi_vox"},
        {"vum_veenweid", vum_veenweid, false, true, {228, 177, 341, 723, 140}, "", "maattoed_onnetzb100", ""},
        {"Marvic, basis", vum_extern, true, true, {228, 177, 341, 723, 140}, "", "maattoed_onnetzb100", ""},
        {"Marvic, vum_intern", vum_intern, true, true, {230, 177, 345, 747, 144}, "", "maattoed_onnetzb100", ""},
        {"Marvic, qf_navigator", qf_navigator, true, true, {255, 177, 341, 723, 140}, "", "nav_sub_ch4_pens", ""},
        {"qf_navigator zonder Marvic",
         qf_navigator,
         false,
         true,
         {213, 177, 341, 723, 140},
         "",
         "omtoed_akker_tan",
         ""},
        {"Marvic alleen", vum_extern, true, false, {228, 0, 0, 0, 0}, "", "maattoed_onnetzb100", ""},
        {"geen van beide", vum_intern, false, false, {0, 0, 0, 0, 0}, "", "", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        invoer->Release = g.release;
        invoer->jnRekenMarvic = g.marvic;
        invoer->jnRekenKringloop = g.kringloop;
        Schrijf();
        for (int nr = 2; nr <= 6; ++nr) {
            SCOPED_TRACE(nr);
            const auto [namen, waarden] = Rij(nr);
            EXPECT_EQ(namen.size(), g.kolommen[static_cast<std::size_t>(nr - 2)]);
            EXPECT_EQ(waarden.size(), namen.size());
            // front and back below need a filled row. The two size checks above have already dealt
            // with a table that was not written.
            if (namen.empty()) continue;
            EXPECT_EQ(namen.front(), "naaminv");
            // A set drops duplicates, so equal sizes mean that each name is unique. Table 1 is the
            // exception and has its own test.
            EXPECT_EQ(std::set<std::string>(namen.begin(), namen.end()).size(), namen.size()) << "a name repeats";
            for (const auto& n : namen) EXPECT_EQ(n.find("2_bedbal_vrl"), std::string::npos);
            if (nr == 2) {
                EXPECT_EQ(namen[1], "typestal1");
                if (*g.eerste2) {
                    EXPECT_EQ(namen[2], g.eerste2);
                }
                EXPECT_EQ(namen.back(), g.laatste2);
                // These two editions have 215 columns in table 2 where the base has 213. The extra
                // ones show directly after em_nh3_stal, where em_nh3_stalmlk comes before
                // em_nh3_bemest.
                const bool editie = g.release == vum_intern || g.release == vum_plus;
                const auto p = std::find(namen.begin(), namen.end(), "em_nh3_stal");
                ASSERT_NE(p, namen.end());
                EXPECT_EQ(*(p + 1), editie ? "em_nh3_stalmlk" : "em_nh3_bemest");
            }
            if (nr == 3) {
                EXPECT_EQ(namen.back(), g.release == vum_plus ? "kpi_ntoedmest_fromaan" : "opbrmais_met_netto");
            }
            if (nr == 4) {
                EXPECT_EQ(namen.back(), g.release == vum_intern ? "nitraat_bouw" : "overig_vhOSN");
            }
            if (nr == 5 && *g.laatste5) {
                EXPECT_EQ(namen.back(), g.laatste5);
            }
            if (nr == 6) {
                EXPECT_EQ(namen.back(), g.release == vum_intern ? "kringbod_check2" : "kring_opb_mais");
            }
        }
    }
    EXPECT_TRUE(venster.vragen.empty());
}

// Works on the base edition from SetUp first and switches to vum_plus at the end. Fixed positions
// are used where a whole run of generated names must have the right length; elsewhere only
// presence or the neighbouring name is checked.
TEST_F(DumpTabellen, RunsAndNamesInOrder) {
    Schrijf();
    const auto t4 = Rij(4).first, t5 = Rij(5).first, t6 = Rij(6).first;
    auto heeft = [](const std::vector<std::string>& namen, const std::string& n) {
        return std::find(namen.begin(), namen.end(), n) != namen.end();
    };
    // Rows of nitrogen alone have no phosphate name.
    for (const char* n : {"bodbal2_natuur_aanvlb", "bodbal2_bedr_overvrd", "bodbal2_akker_gwrnh3"})
        EXPECT_FALSE(heeft(t4, n)) << n;
    for (const char* n : {"kring2_bedbal_vrlnh3", "kring2_minafv_nh3", "kring2_bodover_vrd", "kring2_bodover_rst"})
        EXPECT_FALSE(heeft(t6, n)) << n;
    // Positions count from naaminv at 0. One phosphate name too many or too few in the runs before
    // it would shift this one away from 142.
    EXPECT_EQ(t4[142], "bodbal2_bedr_overtot");
    EXPECT_EQ(t4[143], "vergisten_bedrijf");
    EXPECT_EQ(t6[1], "kring1_bedbal_aantot");
    // The kring2 run starts 73 places after the kring1 run, which starts at 1.
    EXPECT_EQ(t6[74], "kring2_bedbal_aantot");
    // The table 5 runs: other grazers, parlours, manure per land use, the j loop, soil carbon.
    EXPECT_TRUE(heeft(t5, "rund122_int"));
    EXPECT_FALSE(heeft(t5, "schaap550_int"));
    EXPECT_TRUE(heeft(t5, "buffel992_vk"));
    EXPECT_TRUE(heeft(t5, "reinwatafvoer2"));
    EXPECT_TRUE(heeft(t5, "graspr_wmst_kgp2o5"));
    EXPECT_FALSE(heeft(t5, "mais_wmst_kgn"));
    EXPECT_FALSE(heeft(t5, "bkg_pens1"));
    EXPECT_TRUE(heeft(t5, "bkg_totaal_v2"));
    EXPECT_TRUE(heeft(t5, "cminer_bedr_emi"));
    const auto p = std::find(t5.begin(), t5.end(), "bkg_aanv_ove1");
    ASSERT_NE(p, t5.end());
    // In the base edition the total follows the supply directly. Under vum_plus five columns
    // starting with bkg_pens1 come between them, so the total moves from + 1 to + 6, with
    // bkg_totaal_b1 right behind it.
    EXPECT_EQ(*(p + 1), "bkg_totaal1");

    invoer->Release = vum_plus;
    Schrijf();
    const auto plus = Rij(5).first;
    const auto q = std::find(plus.begin(), plus.end(), "bkg_aanv_ove1");
    ASSERT_NE(q, plus.end());
    EXPECT_EQ(*(q + 1), "bkg_pens1");
    EXPECT_EQ(*(q + 6), "bkg_totaal1");
    EXPECT_EQ(*(q + 7), "bkg_totaal_b1");
    EXPECT_FALSE(heeft(plus, "co2v_aanv_gras"));
    EXPECT_TRUE(heeft(plus, "co2_add_veen3"));
}

// Each table is held against a kept row for the base edition and for one setting that adds columns
// to it. jnRekenKringloop stays on from SetUp, without which tables 3 to 6 would not be written.
TEST_F(DumpTabellen, NamesRowsAsKept) {
    struct Geval {
        int tabel;
        const char* bestand;
        TRelease release;
        bool marvic;
    };
    const Geval gevallen[] = {
        {2, "dmp2_base.names", vum_extern, false}, {2, "dmp2_qf_navigator_marvic.names", qf_navigator, true},
        {3, "dmp3_base.names", vum_extern, false}, {3, "dmp3_vum_plus.names", vum_plus, false},
        {4, "dmp4_base.names", vum_extern, false}, {4, "dmp4_vum_intern.names", vum_intern, false},
        {5, "dmp5_base.names", vum_extern, false}, {5, "dmp5_vum_intern.names", vum_intern, false},
        {6, "dmp6_base.names", vum_extern, false}, {6, "dmp6_vum_intern.names", vum_intern, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.bestand);
        invoer->Release = g.release;
        invoer->jnRekenMarvic = g.marvic;
        Schrijf();
        const std::string bytes = LeesBestand(Tabel(g.tabel));
        // The line end belongs to the comparison, so a kept file must end in CRLF too.
        const std::string namen = bytes.substr(0, bytes.find("\r\n") + 2);
        const std::string kept = LeesBestand(std::string(TOLVANE_GOLDEN) + "/" + g.bestand);
        if (namen != kept) {
            std::ofstream(std::string(g.bestand) + ".nieuw", std::ios::binary) << namen;
            // This failure does not stop the loop, so one run leaves a new row for every table
            // that differs.
            ADD_FAILURE() << "names row differs from " << g.bestand << "; the new one is " << g.bestand << ".nieuw";
        }
    }
}

TEST_F(DumpTabellen, StablesMethodsAndNitrogen) {
    invoer->Stallen[1].StalNaam = "Ligboxstal";  // no animals: four empty fields
    // Only the first "Code: " is taken off, so the text written is "A1 Code: B2".
    invoer->Stallen[2].StalNaam = "Code: A1 Code: B2";
    // One kind of animal is enough to have the stable written. Its other counts then appear as
    // "0.00" instead of empty.
    invoer->Stallen[2].nKalf = 3;
    invoer->Stallen[3].StalNaam = "Grupstal";
    invoer->Stallen[3].nKoe = 12.345f;
    invoer->Stallen[5].nKoe = 40;  // stables 5..8 are not dumped
    // Nitrogen without any tons: table 2 still writes the 120, while table 4, which gives contents
    // per ton, leaves them empty.
    scherm->CompostAan.kgN = 120.4f;
    scherm->PcMethodeDmGras[1] = 0;
    scherm->PcMethodeDmGras[2] = 60;
    // The farm total is summed before rounding: 10.4 + 10.4 = 20.8 gives 21, although both parts
    // are shown as 10.
    uitvoer->TAN_Excretie_Stal = 10.4f;
    uitvoer->TAN_Excretie_Wei = 10.4f;
    uitvoer->N_Opname_Melkvee = 0;
    // The maatstal columns used below are among those that Marvic adds to table 2.
    invoer->jnRekenMarvic = true;
    invoer->MaatregelStal[3] = true;

    // at throws on an unknown name, so a column that has disappeared cannot pass for an empty
    // value.
    auto w = Waarden(2);
    for (const char* n : {"typestal1", "stal1_nkoe", "stal1_npink", "stal1_nkalf"}) EXPECT_EQ(w.at(n), "") << n;
    EXPECT_EQ(w.at("typestal2"), "A1 Code: B2");
    EXPECT_EQ(w.at("stal2_nkoe"), "0.00");
    EXPECT_EQ(w.at("stal2_nkalf"), "3.00");
    EXPECT_EQ(w.at("typestal3"), "Grupstal");
    EXPECT_EQ(w.at("stal3_nkoe"), "12.35");
    EXPECT_EQ(w.count("typestal5"), 0u);
    EXPECT_EQ(w.at("compostaan_ton"), "0");
    EXPECT_EQ(w.at("compostaan_n"), "120");
    EXPECT_EQ(w.at("pcmethdm_gras1"), "");
    EXPECT_EQ(w.at("pcmethdm_gras2"), "60");
    EXPECT_EQ(w.at("nammmais"), "0");
    EXPECT_EQ(w.at("tan_excr_stal"), "10");
    EXPECT_EQ(w.at("tan_excr_wei"), "10");
    EXPECT_EQ(w.at("tan_excr_bedr"), "21");
    // An intake of zero is written as an empty text, whereas the urine percentage on the next line
    // falls back to "0".
    EXPECT_EQ(w.at("n_opname_mlk"), "");
    EXPECT_EQ(w.at("pcuren_mlk_stal"), "0");
    EXPECT_EQ(w.at("maatstal_spoelen"), "Ja");
    EXPECT_EQ(w.at("maatstal_schuifrobot"), "Nee");
    EXPECT_EQ(w.at("maatstal_spoel_mnd"), "0");

    // Table 4 writes the same supply as tons and contents per ton: none without tons.
    w = Waarden(4);
    EXPECT_EQ(w.at("compostaan_ton"), "0");
    EXPECT_EQ(w.at("compostaan_gh1"), "");
    EXPECT_EQ(w.at("compostaan_gh2"), "");
}

TEST_F(DumpTabellen, FeedAndKeyFigures) {
    invoer->Release = vum_plus;
    uitvoer->KPI_NaanvMest_frKmAan = 0.25f;
    // The damage has no area to be spread over, so the column gives 0 instead of dividing by zero.
    invoer->Ganzen_Natuur.Schade = 500;  // on no area
    invoer->Afvoer_Gkn[2].Hoev = 0;
    invoer->Afvoer_Gkn[2].VEM = 0;
    invoer->AankoopBeginGk.VEM = 912.34f;
    invoer->Afvoer_Sm[1].VEM = 912.34f;
    const char decimaal = Decimaalteken();
    // The comma must be set while the table is being written, since the values are turned into
    // text there. The old sign is put back before the first check, because at can throw and would
    // otherwise leave the comma for later tests.
    ZetDecimaalteken(',');
    auto w = Waarden(3);
    ZetDecimaalteken(decimaal);
    EXPECT_EQ(w.at("kpi_naanvmest_frkmaan"), "0,250");
    EXPECT_EQ(w.at("ganzen_natuur_vraat"), "0");
    EXPECT_EQ(w.at("ganzen_natuur_opp"), "0,00");
    EXPECT_EQ(w.at("afv_gkn2_hoev"), "0");
    // With neither quantity nor VEM the content is left empty, while the quantity itself is
    // written as "0".
    EXPECT_EQ(w.at("afv_gkn2_vem2"), "");
    // The same 912.34 goes into both columns. Disposal is written without decimals and the
    // purchase with one, which also shows the decimal comma.
    EXPECT_EQ(w.at("afv_sm1_vem2"), "912");
    EXPECT_EQ(w.at("aankoop_begin_gk_vem2"), "912,3");
}

TEST_F(DumpTabellen, ParlourSoilAndLandUse) {
    // Code 0 counts as a parlour of the first kind; codes above a table write empty texts.
    scherm->Melkstallen[1] = {true, 100, 0, 2, 0, true, 6, 0, 0};
    scherm->Melkstallen[2] = {true, 40, 3, 2, 3, true, 6, 3, 2};
    // Texts are read as numbers for the total and one that is not a number counts as zero: 10.4 +
    // 0 + 5 = 15.4, written as "15". The column for a single kind of manure passes its text on
    // unchanged, hence "10.4".
    uitvoer->BemestingMais[2][1] = "10.4";
    uitvoer->BemestingMais[3][1] = "x";
    uitvoer->BemestingMais[4][1] = "5";
    uitvoer->BemestingGraspr[2][1] = "7";
    // The totals per land use need an area. Grassland gets none, so its total stays empty although
    // its "7" is still written in its own column.
    invoer->OppMaisN = 2;
    auto w = Waarden(5);
    const std::vector<std::string> velden = {"pcmelkstal",   "melksysteem", "namssystemen", "reinsysteem",
                                             "nmelkstellen", "nmelkmalen",  "leidingruim",  "reinwatafvoer"};
    // The lambda holds w by reference, so after each new Waarden(5) it reads the fresh values.
    auto stal = [&](int p) {
        std::vector<std::string> v;
        for (const auto& n : velden) v.push_back(w.at(n + std::to_string(p)));
        return v;
    };
    EXPECT_EQ(stal(1), (std::vector<std::string>{"100", "Grupstal", "0", "nvt", "6", "2x daags", "Ja", "Riool"}));
    // System 3 is a milking robot: the number of robots and the cleaning system apply, the number
    // of stands becomes 0, and milkings and pipe size become "nvt". Cleaning code 3 lies above its
    // table and gives an empty text.
    EXPECT_EQ(stal(2), (std::vector<std::string>{"40", "AMS-eenbox", "2", "", "0", "nvt", "nvt", "Mestput"}));
    scherm->Melkstallen[2].MelkSysteemNr = 2;
    scherm->Melkstallen[2].jnAanwezig = true;
    w = Waarden(5);
    // With system 2 the same parlour turns round: no robots, cleaning "nvt", and the 6 stands and
    // pipe size come back. Milkings code 3 is now looked up, lies above its table and gives an
    // empty text.
    EXPECT_EQ(stal(2), (std::vector<std::string>{"40", "Doorloop", "0", "nvt", "6", "", "Ja", "Mestput"}));
    scherm->Melkstallen[2].jnAanwezig = false;
    w = Waarden(5);
    // A parlour that is not present leaves all eight fields empty, whatever its other members
    // hold.
    EXPECT_EQ(stal(2), std::vector<std::string>(8, ""));

    EXPECT_EQ(w.at("mais_tmst_kgn"), "15");  // the sum of 10.4, "x" and 5 formatted once
    EXPECT_EQ(w.at("mais_dmst_kgn"), "10.4");
    EXPECT_EQ(w.at("graspr_tmst_kgn"), "");  // no area
    EXPECT_EQ(w.at("graspr_dmst_kgn"), "7");
    EXPECT_EQ(w.at("dierlmest_kgn"), "0.0");
    // A soil percentage of zero is written as empty, not as "0"; the 35 set afterwards does
    // appear.
    for (const char* x : {"natuur", "graspr", "mais", "akker"})
        for (const char* f : {"_moer", "_kust", "_regio"})
            EXPECT_EQ(w.at(std::string("iorgan_") + x + f), "") << x << f;
    scherm->Organ_Mais.pcKust = 35;
    EXPECT_EQ(Waarden(5).at("iorgan_mais_kust"), "35");
}

// Columns read from multi-dimensional output tables take the element their name stands for.
TEST_F(DumpTabellen, IndexedSources) {
    // kringbod_check2 is written for this edition only.
    invoer->Release = vum_intern;
    uitvoer->OverschotGraspr[2] = "ovg2";
    uitvoer->AanvoerAkker[6][1] = "aak61";
    uitvoer->VerliesNH3Mais[5] = "vm5";
    uitvoer->OverschotBedrijf_Ha[3][1] = "ob31";
    uitvoer->KringBedrijfAan[10][1] = "kba101";
    uitvoer->KringBedrijfAfv[0][2] = "kbf02";
    uitvoer->KringBedrijfVerl[3] = "kbv3";
    uitvoer->KringBodCheck[2] = "kbc2";
    uitvoer->Broeikasgassen.Totaal[6][2][4] = "t624";
    uitvoer->Broeikasgassen.Totaal[5][1][0] = "t510";
    uitvoer->Broeikasgassen.Aanvoer[7][2][0] = "a720";
    uitvoer->Broeikasgassen.ProdVlees[4] = 12.6f;
    uitvoer->Broeikasgassen.CO2_Pens_Mk = 3.25f;
    uitvoer->BEC_Miner_Bodem[5][3] = "mb53";
    uitvoer->BEC_Organ_Afbraak[2][4] = "oa24";
    uitvoer->BEC_Koolstof_Melk[2][2] = "km22";
    uitvoer->BemestingNatuur[2][0] = "bn20";
    uitvoer->BemestingGraspr[4][2] = "bg42";
    uitvoer->PortretGebouwen[6][1] = "pg61";
    uitvoer->ScoreOpbAkker[5][1] = "sa51";
    uitvoer->DzhBedrijf_Energie[6][1] = "de61";
    // Element 0 is multiplied by 1000 on its way out, so 1.5 becomes "1500". Element 2 is written
    // as it stands, so 7 stays "7".
    uitvoer->CheckMest.Mest[om_vmgraas].Productie[0] = 1.5f;
    uitvoer->CheckMest.Mest[om_dmgraas].Productie[2] = 7;
    uitvoer->Confrontatie.Metingen.ProdMais[2] = "pm2";
    invoer->Organ_Hydro.Hoog.ontwat_dek = "hod";
    Schrijf();
    std::map<std::string, std::string> w;
    for (int nr = 3; nr <= 6; ++nr) {
        const auto [n, v] = Rij(nr);
        // Tables 3 to 6 share one map. A name that occurs in several tables, such as naaminv,
        // keeps the value of the lowest table.
        for (std::size_t i = 0; i < n.size(); ++i) w.emplace(n[i], v[i]);
    }
    const std::pair<const char*, const char*> verwacht[] = {
        {"bodbal2_graspr_overschot", "ovg2"},
        {"bodbal1_akker_aandep", "aak61"},
        {"bodbal1_mais_gwrnh3", "vm5"},
        {"bodbal1_bedr_overn2o", "ob31"},
        {"kring1_bedbal_aanmin", "kba101"},
        {"kring2_bedbal_afvtot", "kbf02"},
        {"kring1_bedbal_vrln2o", "kbv3"},
        {"kringbod_check2", "kbc2"},
        {"bkg_totaal_v2", "t624"},
        {"bkg_aanv1", "t510"},
        {"bkg_aanv_ove2", "a720"},
        {"bkg_prod_vleesnu", "13"},
        {"co2_pens_mk", "3.3"},
        {"cminer_akker_vrd", "mb53"},
        {"corgan_bedr_emi", "oa24"},
        {"cgrond_melk_emi_vox", "km22"},
        {"natuur_dmst_m3", "bn20"},
        {"graspr_wmst_kgp2o5", "bg42"},
        {"mestopslag_mnd", "pg61"},
        {"opb_akker_p2o5", "sa51"},
        {"dzh_ene_prod", "de61"},
        {"vm_productie_kg", "1500"},
        {"dm_productie_kgp2", "7"},
        {"opbrmais_met_netto", "pm2"},
        {"corgan_hoog_ontw_dek", "hod"},
    };
    // A missing column reads as an empty text here. No expected value is empty, so it still fails.
    for (const auto& [naam, waarde] : verwacht) EXPECT_EQ(w[naam], waarde) << naam;
}

TEST_F(DumpTabellen, ListHasChecksAfterEachTable) {
    uitvoer->EmissieNH3_TotaalInc[1] = "1";
    scherm->DmGraasAfv.Ton = 7;
    std::vector<std::string> lijst;
    SchrijfDumpfile("", nullptr, nullptr, nullptr, &lijst, "v", *scherm, *invoer, *uitvoer, &meldingen, instelling);
    std::vector<std::size_t> naaminv, controles, afv;
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        if (lijst[i].starts_with("naaminv=")) naaminv.push_back(i);
        if (lijst[i].starts_with("verh_vet_eiwit=")) controles.push_back(i);
        if (lijst[i] == "dmgraasafv_ton=7") afv.push_back(i);
    }
    // These must be ASSERTs, since the loop below indexes both vectors up to 5.
    ASSERT_EQ(naaminv.size(), 6u);
    ASSERT_EQ(controles.size(), 6u);
    for (std::size_t t = 0; t < 6; ++t) {
        // Each block of checks has to stand between the start of its own table and the start of
        // the next one.
        EXPECT_LT(naaminv[t], controles[t]);
        if (t + 1 < 6) {
            EXPECT_LT(controles[t], naaminv[t + 1]);
        }
        // The block runs over at least nine entries, from verh_vet_eiwit to nvastleg_ovg_mlk. 17
        // is the length of that last name with its equals sign.
        EXPECT_EQ(lijst[controles[t] + 8].substr(0, 17), "nvastleg_ovg_mlk=");
    }
    // The supplied tons stand in tables 2 and 4, table 2 first.
    ASSERT_EQ(afv.size(), 2u);
    // naaminv counts from 0, so table 2 lies between elements 1 and 2, and table 4 between 3 and
    // 4.
    EXPECT_GT(afv[0], naaminv[1]);
    EXPECT_LT(afv[0], naaminv[2]);
    EXPECT_GT(afv[1], naaminv[3]);
    EXPECT_LT(afv[1], naaminv[4]);
}

}  // namespace
// A new dump element gets its columns in writing order; that document is the one the lookup by
// name gives, a repeated name included: table 1 names excrbr_ovg_N twice, and its one element
// holds the later value where the earlier one stands.
TEST_F(DumpTabellen, DocumentInSchrijfvolgordeIsDocumentOpNaam) {
    EXPECT_FALSE(NamenUniek(DumpKolommen(1)));
    // The result has one entry per column: the index of the first column with the same name.
    EXPECT_EQ(EerstenVanNamen(DumpKolommen(1)).size(), DumpKolommen(1).size());
    for (int nr = 2; nr <= 6; ++nr) EXPECT_TRUE(NamenUniek(DumpKolommen(nr))) << "tabel " << nr;
    TDumpKolommen dubbel = DumpKolommen(2);
    dubbel.push_back(dubbel.at(3));
    EXPECT_FALSE(NamenUniek(dubbel));
    // The copy of column 3 stands at the end, so the last entry points back to 3.
    EXPECT_EQ(EerstenVanNamen(dubbel).back(), 3u);
    TDumpKolommen alsNaaminv = DumpKolommen(2);
    alsNaaminv.at(3).Naam = "naaminv";
    EXPECT_FALSE(NamenUniek(alsNaaminv));
    // An empty result means that no writing order can be used and elements are looked up by name.
    // It is given for a column that takes the name naaminv and, below, for "1e", which is not a
    // valid XML name because it starts with a digit.
    EXPECT_TRUE(EerstenVanNamen(alsNaaminv).empty());
    TDumpKolommen geenXmlNaam = DumpKolommen(2);
    geenXmlNaam.at(3).Naam = "1e";
    EXPECT_TRUE(EerstenVanNamen(geenXmlNaam).empty());
    auto document = [&](bool opVolgorde) {
        std::vector<TDumpTabel> tabellen;
        for (int nr = 1; nr <= 6; ++nr) {
            const TDumpKolommen& k = DumpKolommen(nr);
            // In writing order a table with unique names gets the flag and table 1, which repeats
            // a name, gets the indexes of first columns. With opVolgorde false both stay off,
            // which is the lookup by name used as the reference.
            tabellen.push_back({nr, &k, opVolgorde && NamenUniek(k),
                                opVolgorde && !NamenUniek(k) ? EerstenVanNamen(k) : std::vector<std::uint32_t>{}});
        }
        xml::Document d;
        const xml::RuweKnoop plan = xml::Element(xml::WortelElement(d, "ZR_Output", true)).Kind("PLAN");
        TDumpInstelling vum = instelling;
        vum.Programma = prog_vum;
        SchrijfDumpTabellen(tabellen, "", nullptr, plan, nullptr, nullptr, "Tolvane 1.0", *scherm, *invoer, *uitvoer,
                            &meldingen, vum);
        // Written twice: the second time every name is present and gets its text replaced.
        SchrijfDumpTabellen(tabellen, "", nullptr, plan, nullptr, nullptr, "Tolvane 1.0", *scherm, *invoer, *uitvoer,
                            &meldingen, vum);
        return d.Tekst();
    };
    const std::string opVolgorde = document(true);
    EXPECT_EQ(opVolgorde, document(false));
    // Guards against two documents that are equal only because the tables are missing from both.
    EXPECT_NE(opVolgorde.find("<Dmp6>"), std::string::npos);
    // One naaminv per table, however often written, and one element of the name table 1 has twice.
    auto aantal = [&](const std::string& tag) {
        std::size_t n = 0;
        for (auto p = opVolgorde.find(tag); p != std::string::npos; p = opVolgorde.find(tag, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(aantal("<naaminv>"), 6u);
    // Table 1 has two columns of this name and was written twice, four writes in all, yet there is
    // one element.
    EXPECT_EQ(aantal("<excrbr_ovg_N>"), 1u);
}

// Names repeated in writing order, a name's first column not written: its element stands where
// its first written column puts it, and holds the last value, as by name.
TEST_F(DumpTabellen, HerhaaldeNaamVolgtDeEersteGeschrevenKolom) {
    auto kolom = [](const char* naam, const char* tekst, TDumpVoorwaarde voorwaarde = TDumpVoorwaarde::Altijd) {
        TDumpKolom k;
        k.Naam = naam;
        k.Voorwaarde = voorwaarde;
        k.Functie = [tekst](const TDumpBron&) { return TDumpWaarde{0, tekst}; };
        return k;
    };
    const TDumpKolommen kolommen = {kolom("a", "1", TDumpVoorwaarde::Intern), kolom("b", "2"), kolom("a", "3"),
                                    kolom("c", "4"), kolom("b", "5"), kolom("a", "6")};
    ASSERT_FALSE(NamenUniek(kolommen));
    // These indexes ignore the conditions: both later a columns point to column 0 even though that
    // one is not written. The writer therefore has to cope with a first column that has no element
    // yet.
    EXPECT_EQ(EerstenVanNamen(kolommen), (std::vector<std::uint32_t>{0, 1, 0, 3, 1, 0}));
    scherm->IsVersieIntern = false;
    auto document = [&](std::vector<std::uint32_t> eersten) {
        // The table keeps a pointer to kolommen, which must outlive the call. The flag is false
        // because names repeat, so only eersten decides between writing order and, when empty,
        // lookup by name.
        const TDumpTabel tabel{1, &kolommen, false, std::move(eersten)};
        xml::Document d;
        const xml::RuweKnoop plan = xml::Element(xml::WortelElement(d, "ZR_Output", true)).Kind("PLAN");
        TDumpInstelling vum = instelling;
        vum.Programma = prog_vum;
        SchrijfDumpTabellen({&tabel, 1}, "", nullptr, plan, nullptr, nullptr, "Tolvane 1.0", *scherm, *invoer,
                            *uitvoer, &meldingen, vum);
        return d.Tekst();
    };
    const std::string opVolgorde = document(EerstenVanNamen(kolommen));
    // The empty vector selects the lookup by name, whose document is the standard for the other.
    EXPECT_EQ(opVolgorde, document({}));
    const auto b = opVolgorde.find("<b>5</b>"), a = opVolgorde.find("<a>6</a>"), c = opVolgorde.find("<c>4</c>");
    ASSERT_NE(a, std::string::npos);
    // If b were missing, npos would be the larger position and this check would fail.
    EXPECT_LT(b, a);
    EXPECT_LT(a, c);
    EXPECT_EQ(opVolgorde.find("<a>", a + 1), std::string::npos);
}

}  // namespace tolvane::test
