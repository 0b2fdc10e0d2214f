// Checks, skips and failures of the readers, on small fixture databases.

#include <gtest/gtest.h>

#include <functional>
#include <sqlite3.h>

#include "model/error.h"
#include "model/messages.h"
#include "model/process_state.h"
#include "norms/norms_readers.h"
#include "norms_fixture.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

using Lezer = std::function<void(TdmdNormen&)>;

// Runs the norm-database readers on small SQLite databases and checks the exact error texts, which
// rows are skipped or overwritten, and how limits are rounded. A test describes tables as CSV text
// or names a fixture folder, FixtureDb turns that into a database file, and a TdmdNormen opened on
// its path fills the records. Small wrappers give the readers one signature, so that a case can
// pair a fixture with a reader, and this function turns the EFout that comes out into text. The
// regional tests share one database for the whole suite.
std::string Foutmelding(const std::string& pad, const Lezer& lees) {
    // Opened outside the try, so a failure to open is not mistaken for a reader's message but ends
    // the test.
    TdmdNormen dm(pad);
    try {
        lees(dm);
    } catch (const EFout& e) {
        return e.what();
    }
    // Can't be confused with a reader's text, and lets a case assert that reading succeeded.
    return "(geen fout)";
}

// The filled records are thrown away, because these wrappers serve only to let an exception out;
// tests that look at values call the reader themselves.
void Melkvee(TdmdNormen& dm) {
    std::vector<TStalCodEx> s;
    ArrNormenMest m;
    RecNormenExcretie e1, e2;
    ArrNormenStallen st;
    RecNormenGrasMais g;
    RecNormenUitspoel u;
    dm.VulNormenMelkvee(s, m, e1, e2, st, g, u);
}
void RefGroepen(TdmdNormen& dm) {
    ars_groep c, n;
    std::vector<std::string> v;
    arl_groep w;
    dm.VulNormenRefGroepen(c, n, v, w);
}
void NH3(TdmdNormen& dm) {
    RecNormen_NH3 r;
    dm.VulNormenNH3(r);
}
void OvGraas(TdmdNormen& dm) {
    ArrNormenOvGraas r;
    dm.VulNormenOvGraas(r);
}
void GHG(TdmdNormen& dm) {
    TNormen_GHG g;
    ArrMechEne m;
    dm.VulNormenGHG(g, m);
}
void Screening(TdmdNormen& dm) {
    ArrScreening s;
    dm.VulNormenScreening(s);
}
// The limits are attached to feeds already in the lists, so the feeds are read first. The message
// shows which of the two failed: \"voeders\" or \"min_max voeders\".
void Voeders(TdmdNormen& dm) {
    TNormen_Voer v;
    dm.VulNormenVoeders(v);
    dm.VulNormenVoedersMinMax(v);
}

// Ends in a line break so that rows can be appended directly, whereas Rijen adds the break after
// its header itself. It is a std::string so that + works with literals.
const std::string VoerKop =
    "voer_id,voer_cat,subgroep,voer_nr,voer_cod,naam,herkomst,cfp_bron\n";

// Rows of a table whose CSV the test writes: header plus `n` rows made by `rij(i)`.
std::string Rijen(const std::string& kop, int n, const std::function<std::string(int)>& rij) {
    std::string s = kop + "\n";
    // Rows are numbered from 1, and the callers' formulas count on that.
    for (int i = 1; i <= n; ++i) s += rij(i) + "\n";
    return s;
}

}  // namespace

TEST(LezerFouten, MeldingenMetHunVoorvoegsel) {
    const std::string melkvee = "DbNormen: Problemen met lezen van normen-database: melkvee - ";
    const std::string excr = "DbNormen: Problemen met lezen van normen-database: OvGraas_Excr - ";
    // Several fixtures place a good row before the bad one, to show that an earlier row does not
    // hide the fault. In \"voervolgorde\" the second KV row has number 3 where 2 is due, although
    // its subgroup differs, and its name is trimmed in the message. An empty origin or source in a
    // second row is likewise reported and not filled in from the first.
    struct Geval {
        const char* naam;
        // Holds only the table in which the case plants its fault.
        CsvBestanden csvs;
        Lezer lees;
        // The full text, prefix included. The prefix is not always the table name: a fault in
        // OvGraas_Emis is reported as OvGraas_Excr, and one in OvGraas_Voed2 as OvGraas_Voed.
        std::string verwacht;
    } gevallen[] = {
        {"groep 0", {{"Normen", "groep_id,groep_code\n2,B\n0,X\n"}}, RefGroepen,
         "VulNormenREFgroepen: Problemen met lezen van normen-database - VulNormenREFgroepen: Onbekende Groep_ID: 0"},
        {"groep 37", {{"Normen", "groep_id,groep_code\n37,X\n"}}, RefGroepen,
         "VulNormenREFgroepen: Problemen met lezen van normen-database - VulNormenREFgroepen: Onbekende Groep_ID: 37"},
        {"groep dubbel", {{"Normen", "groep_id,groep_code\n3,A\n1,B\n3,C\n"}}, RefGroepen,
         "VulNormenREFgroepen: Problemen met lezen van normen-database - VulNormenREFgroepen: Groep_ID komt meer dan "
         "eens voor: 3"},
        {"melkindex 23", {{"Excretie_2024", "diercod,mestcod,melkindex\nMK,DM,23\n"}}, Melkvee,
         melkvee + "Onbekende melk_index: 23"},
        {"mestcod van een koe", {{"Excretie_2025", "diercod,mestcod,melkindex\nMK,XX,3\n"}}, Melkvee,
         melkvee + "Onbekende mestcod: XX"},
        {"diercat", {{"Excretie_2024", "diercod,mestcod,melkindex\nmk,DM,3\n"}}, Melkvee, melkvee + "Onbekende diercat: mk"},
        {"om_id 12", {{"OrgMest", "om_id,om_cod\n12,X\n"}}, Melkvee, melkvee + "Onbekende om_id: 12"},
        {"weiden 21", {{"NH3_COEF", "cat,cod1,cod2,ef_nh3\nSTAL,WEIDEN,21,1\n"}}, NH3,
         "DbNormen: Problemen met lezen van normen-database: NH3_COEF - Onbekende code WEIDEN: 21"},
        {"weiden geen getal", {{"NH3_COEF", "cat,cod1,cod2,ef_nh3\nSTAL,WEIDEN,x,1\n"}}, NH3,
         "DbNormen: Problemen met lezen van normen-database: NH3_COEF - 'x' is geen geldige gehele waarde"},
        {"stal onbekend", {{"NH3_COEF", "cat,cod1,cod2,ef_nh3\nSTAL,DM,KA,1\n"}}, NH3,
         "DbNormen: Problemen met lezen van normen-database: NH3_COEF - Onbekende code STAL: DM KA"},
        {"sleufbemesting op bouwland", {{"NH3_COEF", "cat,cod1,cod2,ef_nh3\nTOED,DM_BOUW,SLEUF,1\n"}}, NH3,
         "DbNormen: Problemen met lezen van normen-database: NH3_COEF - Onbekende code TOED_GRAS: SLEUF"},
        {"toediening onbekend", {{"NH3_COEF", "cat,cod1,cod2,ef_nh3\nTOED,KM,X,1\n"}}, NH3,
         "DbNormen: Problemen met lezen van normen-database: NH3_COEF - Onbekende code TOED: KM X"},
        {"graasdier in kleine letters", {{"OvGraas_Dier", "cat_cod\nrund104\n"}}, OvGraas,
         "DbNormen: Problemen met lezen van normen-database: OvGraas_Dier - Onbekende ovgraas code: rund104"},
        {"graasdier onbekend", {{"OvGraas_Dier", "cat_cod\nKOE\n"}}, OvGraas,
         "DbNormen: Problemen met lezen van normen-database: OvGraas_Dier - Onbekende ovgraas nr: -1"},
        {"voeding gb_bio", {{"OvGraas_Voed2", "cat_cod,gb_bio\nRUND104,ECO\n"}}, OvGraas,
         "DbNormen: Problemen met lezen van normen-database: OvGraas_Voed - Onbekende gb_bio code: ECO"},
        {"mest dm_vm", {{"OvGraas_Mest", "cat_cod,dm_vm\nGEIT600,XX\n"}}, OvGraas,
         "DbNormen: Problemen met lezen van normen-database: OvGraas_Mest - Onbekende mestcode: XX"},
        {"emissie paar", {{"OvGraas_Emis", "cat_cod,gb_bio,dm_vm\nGEIT600,BIO,XX\n"}}, OvGraas,
         excr + "Onbekende combi gb_bio en dm_vm: BIO,XX"},
        {"GHG categorie", {{"GHG_COEF", "cat,cod1,cod2\nXYZ,a,b\n"}}, GHG,
         "DbNormen: Problemen met lezen van normen-database: GHG_COEF - Onbekende GHG-categorie: XYZ"},
        {"GHG inhoud", {{"GHG_CONST", "cat,cod1,cod2,HOEV\nENERGIE,VERBRUIK,DIESEIG,1\nENERGIE,INHOUD,X,1\n"}}, GHG,
         "DbNormen: Problemen met lezen van normen-database: GHG_CONST - Onbekende GHG_ENERGIE code: INHOUD,X"},
        {"GHG constante zonder dubbele punt", {{"GHG_CONST", "cat,cod1,cod2,HOEV\nANDERS,a,b,1\n"}}, GHG,
         "DbNormen: Problemen met lezen van normen-database: GHG_CONST - Onbekende GHG categorie ANDERS"},
        {"screening 151", {{"Screening", "id,ndec\n151,0\n"}}, Screening,
         "DbNormen: Problemen met lezen van normen-database: Screening - Array voor screeningswaarden te klein"},
        {"voer subgroep", {{"Voer", VoerKop + "1,GK,VP,1,a,b,src_crop,NEV\n"}}, Voeders,
         "DbNormen: Problemen met lezen van normen-database: voeders - Onbekende combi voercat en subgroep: GK-VP"},
        {"voervolgorde", {{"Voer", VoerKop + "1,KV,MV,1,a,Eerste,src_proc,FP\n2,KV,EV,3,b, Derde ,src_proc,FP\n"}},
         Voeders, "DbNormen: Problemen met lezen van normen-database: voeders - Volgorde in voerlijst onjuist voor KV-Derde : 3"},
        {"herkomst leeg na een gevulde", {{"Voer", VoerKop + "1,KV,MV,1,a,b,src_proc,FP\n2,KV,MV,2,c,d,,FP\n"}}, Voeders,
         "DbNormen: Problemen met lezen van normen-database: voeders - Onbekende code voor herkomst: "},
        {"bron leeg na een gevulde", {{"Voer", VoerKop + "1,KV,MV,1,a,b,src_proc,FP\n2,KV,MV,2,c,d,src_proc,\n"}},
         Voeders, "DbNormen: Problemen met lezen van normen-database: voeders - Onbekende bron voor co2-waarden: "},
        {"algemene grens zonder VRD", {{"VoerMinMax", "minmax_cat,voer_cat,voer_cod\nALG,GK_KU,X\n"}}, Voeders,
         "DbNormen: Problemen met lezen van normen-database: min_max voeders - Onbekende combi voercat en voercod: "
         "GK_KU-X"},
        {"specifieke grens voor versgras", {{"VoerMinMax", "minmax_cat,voer_cat,voer_cod\nSPEC,VG,a\n"}}, Voeders,
         "DbNormen: Problemen met lezen van normen-database: min_max voeders - Onbekende combi voercat en voercod: "
         "VG-a"},
    };
    // Created before the loop because the code lookup also announces an unknown code here, apart
    // from the exception.
    MaakMeldingenlijst();
    for (const auto& g : gevallen) {
        // Each case gets a new database, which goes away at the end of the iteration.
        FixtureDb f(g.csvs);
        EXPECT_EQ(Foutmelding(f.Pad(), g.lees), g.verwacht) << g.naam;
    }
    // The unknown other-grazer code was also announced by the code lookup.
    ASSERT_NE(Meldingenlijst(), nullptr);
    // Looks at the last message only, so a case added after \"graasdier onbekend\" that also
    // announces something would change this result.
    EXPECT_EQ(Meldingenlijst()->back(), "OvGraasCatNr: Onbekende ovgraas-code: KOE");
    GeefMeldingenlijstVrij();
}

// The error must carry the prefix of the reading step as well as the column and the query, so that
// an outdated database can be recognised from the text alone.
TEST(LezerFouten, EenOntbrekendeKolomFaaltMetHetVoorvoegselVanDeLezer) {
    struct Geval {
        const char* tabel;
        const char* kolom;
        Lezer lees;
        std::string verwacht;
    } gevallen[] = {
        {"OrgMest", "naam", Melkvee,
         "DbNormen: Problemen met lezen van normen-database: melkvee - Veld 'naam' niet gevonden in \"Select * FROM "
         "OrgMest\""},
        {"OvGraas_Emis", "nh3_mopex", OvGraas,
         "DbNormen: Problemen met lezen van normen-database: OvGraas_Excr - Veld 'nh3_mopex' niet gevonden in "
         "\"Select * FROM OvGraas_Emis\""},
        {"GHG_Mech", "IndCoal", GHG,
         "DbNormen: Problemen met lezen van normen-database: GHG_MECH - Veld 'IndCoal' niet gevonden in \"Select * "
         "From GHG_Mech\""},
    };
    for (const auto& g : gevallen) {
        // Built from the full data for each case, since the ALTER TABLE below changes the file for
        // good.
        FixtureDb f({}, {DataMap});
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(f.Pad().c_str(), &db), SQLITE_OK);
        // Table and column names cannot be bound as parameters in SQL, so the statement is put
        // together as text.
        std::string sql = std::string("ALTER TABLE ") + g.tabel + " DROP COLUMN " + g.kolom;
        // An EXPECT and not an ASSERT, so that the connection is still closed when the statement
        // fails.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        // Closed before the reader opens the same file; without an explicit transaction the change
        // is already committed.
        sqlite3_close(db);
        EXPECT_EQ(Foutmelding(f.Pad(), g.lees), g.verwacht) << g.tabel;
    }
    // A table that is missing altogether.
    FixtureDb f({}, {DataMap});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(f.Pad().c_str(), &db), SQLITE_OK);
    // The result is not looked at, because if the table were still there the expected message
    // would fail to appear below.
    sqlite3_exec(db, "DROP TABLE IntensiefStal", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(Foutmelding(f.Pad(),
                          [](TdmdNormen& dm) {
                              ArrNormenIntensief r;
                              dm.VulNormenIntensief(r);
                          }),
              "DbNormen: Problemen met lezen van normen-database: intensief - Fout in normen-database bij \"Select * "
              "FROM IntensiefStal\": no such table: IntensiefStal");
}

TEST(LezerFouten, KunstmestHeeftPlaatsVoor51RelevanteRijen) {
    // Makes one row more than asked for: the first is not relevant and uses km_id 7, the id that a
    // relevant row takes later.
    auto kunstmest = [](int relevant) {
        return Rijen("km_id,relevant,km_code", relevant + 1, [](int i) {
            if (i == 1) return std::string("7,0,NIET");  // not relevant: never counts
            // Row 2 gets id 0 and row 52 gets id 50. With 52 relevant rows, row 53 wraps round to
            // id 0, so every id stays within range and only the number of rows can cause the
            // error.
            return std::to_string((i - 2) % 51) + ",1,KM" + std::to_string(i);
        });
    };
    FixtureDb genoeg({{"KunstMest", kunstmest(51)}});
    TdmdNormen dm(genoeg.Pad());
    std::vector<TStalCodEx> s;
    ArrNormenMest m;
    RecNormenExcretie e1, e2;
    ArrNormenStallen st;
    RecNormenGrasMais g;
    RecNormenUitspoel u;
    // Called directly because the contents matter here, not just the absence of an error.
    dm.VulNormenMelkvee(s, m, e1, e2, st, g, u);
    EXPECT_EQ(m.Km[50].Km_Code, "KM52");
    // Id 7 belongs to row 9, as (9 - 2) % 51 = 7. Row 1 had the same id but was not relevant and
    // left no trace.
    EXPECT_EQ(m.Km[7].Km_Code, "KM9");
    EXPECT_TRUE(m.Km[7].Relevant);
    FixtureDb teveel({{"KunstMest", kunstmest(52)}});
    // The number in the message is the capacity, 51, not the 52 rows that were offered.
    EXPECT_EQ(Foutmelding(teveel.Pad(), Melkvee),
              "DbNormen: Problemen met lezen van normen-database: melkvee - arry voor kunstmest te klein: 51");
}

// Tests both sides of the limit: 100 rows are read and the 101st raises the error.
TEST(LezerFouten, GHGMechNeemtHoogstensHonderdRijen) {
    auto mech = [](int n) { return Rijen("MechCod,SpecCod", n, [](int i) { return "M,S" + std::to_string(i); }); };
    FixtureDb honderd({{"GHG_Mech", mech(100)}});
    EXPECT_EQ(Foutmelding(honderd.Pad(), GHG), "(geen fout)");
    FixtureDb meer({{"GHG_Mech", mech(101)}});
    EXPECT_EQ(Foutmelding(meer.Pad(), GHG),
              "DbNormen: Problemen met lezen van normen-database: GHG_MECH - DbNormen: Teveel regels in tabel GHG_Mech");
}

TEST(LezerRegels, OverslaanOverschrijvenEnGeheelOpslaan) {
    // Mixes rows that count with rows to be skipped without an error, such as stalls 42 and -1,
    // soil 7 and the crop BRAAK. Some keys occur twice, to show whether the second row replaces
    // the whole record or only the fields it fills.
    FixtureDb f({
        {"Excretie_2024", "diercod,mestcod,melkindex,p2o5,n,m3_7mnd\nPI,XX,0,24.5,70,6\nKA,DM,0,10,35,2.7\n"},
        {"MelkveeStal", "stal_nr,stal_cod,emissie_nh3\n42,X,1\n-1,Y,1\n3,HA1_3,\n3,,9\n"},
        {"GrasMais", "gewas_cod,gewas_norm,nnorm_kleimet,nnorm_veen,mechcod\nWEID,MEST,100,80,\nWEID,MEST,345,,\n"
                     "GRASWEID,GEWAS,,,X\nGRASWEID,GEWAS,,,\nBRAAK,MEST,1,1,\nWEID,ANDERS,1,1,\n"},
        {"Uitspoeling", "grond_id,fractie_gras,nslover_gras,fractie_bouw,nslover_bouw\n2,0.1,300,0.15,310\n7,1,1,1,1\n"},
        {"IntensiefDier", "diergroep_cod,stal_bezet\nPAARD,1\nZEUGKRAAM,95\n"},
        {"IntensiefStal", "diergroep_cod,stal_nr,stal_cod\nZEUGKRAAM,1,A_100\nZEUGKRAAM,46,X\nzeugkraam,2,Y\n"
                          "ZEUGKRAAM,2,B\n"},
        {"Akkerbouw", "gewas_cod,gewas_metbp,oogst_bp_n,mechcod\nBIET,0,3.5,B\nGRANK,1,5,\nBRAAK,1,1,X\n"},
        {"Bodembedekking", "GewasCod,Vanggewas,M1,M12\nGRASBL1,1,1,0\nGRASBL1,0,0,1\nSNIJMAIS,1,1,1\nBRAAK,0,1,1\n"},
        {"OvGraas_Voed2", "cat_cod,gb_bio,kvem_kv,kvem_gk\nrund104,GB,300,1800\nRUND104,GB,,900\n"},
        {"GHG_COEF", "cat,cod1,cod2,EFCO2_bio,EFCO2_fos,EFCO2_luc,EFCO2_vox,EFBASIS\n"
                     "TRA,X,-,1,2,3,4,g\nBEW,Y,-,1,1,1,1,g\nAAN,KM,NURE,0,1,0,,\n"},
    });
    TdmdNormen dm(f.Pad());
    std::vector<TStalCodEx> s;
    ArrNormenMest m;
    RecNormenExcretie e1, e2;
    ArrNormenStallen st;
    RecNormenGrasMais g;
    RecNormenUitspoel u;
    // Set beforehand to tell \"left alone\" from \"reset to zero\".
    g.Gwrst_GrasTijd.OS = 7;  // no row: keeps what it held
    dm.VulNormenMelkvee(s, m, e1, e2, st, g, u);
    // Index 2 belongs to PI and index 3 to KA. The row does hold n = 70, yet JvDrijf_N[2] stays 0.
    EXPECT_FLOAT_EQ(e1.JvMest_P2O5[2], 24.5f);  // another mestcod stores only the phosphate
    EXPECT_FLOAT_EQ(e1.JvDrijf_N[2], 0);
    EXPECT_FLOAT_EQ(e1.JvDrijf_N[3], 35);
    EXPECT_EQ(st[3].Stal_Code, "HA1_3");  // a NULL leaves what the earlier row stored
    EXPECT_FLOAT_EQ(st[3].Emissie_NH3, 9);
    // Stall 42 is skipped and does not end up in a neighbouring entry.
    EXPECT_TRUE(st[41] == RecStalMelkvee{});
    EXPECT_FLOAT_EQ(g.NGebrNorm_Weid.KleiMet, 345);  // stored whole: the second row's NULL is 0
    EXPECT_FLOAT_EQ(g.NGebrNorm_Weid.Veen, 0);
    // The first GRASWEID row gave X; the second has no value and clears it, unlike the stalls
    // above, where a NULL leaves the field alone.
    EXPECT_EQ(g.MechCod_GrasWeid, "");  // read without a NULL test
    EXPECT_FLOAT_EQ(g.Gwrst_GrasTijd.OS, 7);
    // One row of Uitspoeling fills both grassland and arable land, at the index given by grond_id.
    EXPECT_FLOAT_EQ(u.Grasland.NeerslOverschot[2], 300);
    EXPECT_FLOAT_EQ(u.Bouwland.NeerslOverschot[2], 310);

    ArrNormenIntensief in;
    dm.VulNormenIntensief(in);
    EXPECT_FLOAT_EQ(in[1].Stal_Bezet, 95);
    EXPECT_EQ(in[1].nStallen, 2);  // stall 46 and the lower-case group are skipped, not counted
    EXPECT_EQ(in[1].Stallen[2].Stal_Code, "B");
    EXPECT_EQ(in[1].CatCod, "ZEUGKRAAM");
    EXPECT_EQ(in[2].CatCod, "");

    ArrNormenAkkerbouw ak;
    // Takes the grass and maize record as well, because this reader also fills the ground cover
    // per month in it.
    dm.VulNormenAkkerbouw(ak, g);
    // The row does hold 3.5, but gewas_metbp is 0; GRANK at index 7 has 1 there and keeps its 5.
    EXPECT_FLOAT_EQ(ak[4].Oogst_BP_N, 0);  // no by-product: its columns are ignored
    EXPECT_EQ(ak[4].MechCod, "B");
    EXPECT_FLOAT_EQ(ak[7].Oogst_BP_N, 5);
    // Both GRASBL1 rows write to the same months and the later one wins: month 1 goes from true to
    // false, month 12 from false to true.
    EXPECT_TRUE(g.Bedek_GrasBlij1[12] && !g.Bedek_GrasBlij1[1]);  // the same target whatever Vanggewas holds
    // For maize Vanggewas does choose the target: with 1 only Bedek_Snijmais1 is filled.
    EXPECT_TRUE(g.Bedek_Snijmais1[1] && !g.Bedek_Snijmais0[1]);

    ArrNormenOvGraas ov;
    // This value must disappear, as proof that the record is replaced whole and not supplemented.
    ov[1].Gb.Kvem_Mp = 5;
    dm.VulNormenOvGraas(ov);  // empty OvGraas_Dier; the code's case does not count in the other tables
    // The second row wins completely: the 300 for Kvem_kv from the first row is gone as well,
    // because its own field is NULL.
    EXPECT_TRUE(ov[1].Gb == (RecNormenOvgVoed{.Kvem_Gk = 900}));
    EXPECT_EQ(ov[1].CatCod, "");

    TNormen_GHG ghg;
    ArrMechEne mech;
    dm.VulNormenGHG(ghg, mech);
    // One row gives a list of two, as the rows start at index 1. The ASSERT guards the indexing on
    // the next line.
    ASSERT_EQ(ghg.LstTra.size(), 2u);
    // Element 0 is the sum of the four parts: 1 + 2 + 3 + 4 = 10.
    EXPECT_EQ(ghg.LstTra[1].EF_CO2, (arr04{{10, 1, 2, 3, 4}}));
    EXPECT_EQ(ghg.LstAan.size(), 2u);
    // Two lists without rows together still count two entries, one each, so the BEW row was added
    // to neither.
    EXPECT_EQ(ghg.LstEne.size() + ghg.LstToed.size(), 2u);  // BEW is kept nowhere
    EXPECT_EQ(ghg.LstAan[1].EF_Basis, "");
}

TEST(LezerRegels, ScreeningGrenzenNaarHunAantalDecimalen) {
    // Covers ties, a missing ndec and an ndec of 7, with the ids out of order to show that id
    // decides the place, not the row order.
    FixtureDb f({{"Screening", "id,crit,llim,hlim,ndec\n3,a,0.125,2.5,2\n1,b,0.125,1234.5678,3\n2,c,12.5,13.5,\n"
                               "4,d,0.46,1,1\n5,e,12.5,13.5,7\n"}});
    TdmdNormen dm(f.Pad());
    ArrScreening s;
    s[9].Crit = "oud";
    dm.VulNormenScreening(s);
    EXPECT_EQ(s[3].LLim, "0.13");  // half away from zero on the decimals
    // Two decimals is a maximum: no zero is added to make 2.50.
    EXPECT_EQ(s[3].HLim, "2.5");
    EXPECT_EQ(s[1].HLim, "1234.568");
    // Without ndec the limit is rounded to a whole number: 12.5 becomes 13.
    EXPECT_EQ(s[2].LLim, "13");
    EXPECT_EQ(s[4].LLim, "0.5");
    // With ndec 7 the limit also becomes a whole number, 13.5 to 14, while the 7 itself is stored
    // unchanged.
    EXPECT_EQ(s[5].HLim, "14");
    EXPECT_EQ(s[5].NDec, 7);
    EXPECT_TRUE(s[9] == RecScreening{});  // every entry is reset first
}

TEST(LezerRegels, VoedergrenzenAlgemeenEnSpecifiek) {
    // Numbers run on within a category, across its subgroups: GK has 1, 2, 3 over KU, HO and AD. A
    // gap would make the feed reader fail.
    std::string voer = VoerKop +
                       "1,GK,KU,1,GK_1,Kuil,src_crop,NEV\n2,GK,HO,2,GK_2,Hooi,src_crop,NEV\n"
                       "3,GK,AD,3,GK_3,Droog,src_crop,NEV\n4,KV,EV,1,EV_schroot,Soja,src_proc,FP\n"
                       "5,KV,EV,2,EV_schroot_raap,Raap,src_proc,FP\n6,NT,BP,1,BP_1,Bostel,src_proc,NEV\n";
    // General rows apply to a whole group, specific rows to one feed. The specific rows for
    // GK_ONBEKEND and for NT without a code match no feed and are passed over without an error.
    std::string grenzen =
        "minmax_cat,voer_cat,voer_cod,p_min,p_max,re_min,re_max,vem2_min,ras_min,ndf_min,ndf_max,zet_max\n"
        "ALG,GK_KU,VRD,0.125,0.375,12.5,13.5,800,60,350,600,30\n"
        "ALG,GK_HO,VRD,1,2,3,4,5,6,7,8,9\n"
        "ALG,KV,VRD,2,12,80,500,800,20,50,500,600\n"
        "ALG,MP,VRD,5,12,150,300,1000,50,1,2,3\n"
        "SPEC,KV,ev_SCHROOT,6.125,,420.5,520,1000,,,,\n"
        "SPEC,GK,GK_ONBEKEND,1,1,1,1,1,1,1,1,1\n"
        "SPEC,NT,,1,1,1,1,1,1,1,1,1\n";
    FixtureDb f({{"Voer", voer}, {"VoerMinMax", grenzen}});
    TdmdNormen dm(f.Pad());
    TNormen_Voer v;
    dm.VulNormenVoeders(v);
    EXPECT_EQ(v.LstKv.size(), 2u);
    // Works on the lists filled just above; it changes the MinMax of feeds and adds none.
    dm.VulNormenVoedersMinMax(v);
    const auto& kuil = v.LstGk[0].MinMax;
    // 0.125 becomes 0.12 and 0.375 becomes 0.38. The screening limits round the same 0.125 to
    // 0.13, so the two roundings are not interchangeable.
    EXPECT_FLOAT_EQ(kuil.P_min, 0.12f);  // 2 decimals, ties to even
    EXPECT_FLOAT_EQ(kuil.P_max, 0.38f);
    EXPECT_FLOAT_EQ(kuil.RE_min, 12);  // whole numbers, ties to even
    EXPECT_FLOAT_EQ(kuil.RE_max, 14);
    EXPECT_FLOAT_EQ(kuil.VEM_max, 0);  // NULL in a general row: 0
    EXPECT_TRUE(v.LstGk[2].MinMax == kuil);  // dried grass counts with the silages
    EXPECT_FLOAT_EQ(v.LstGk[1].MinMax.NDF_max, 8);
    const auto& soja = v.LstKv[0].MinMax;
    // The row says ev_SCHROOT and the feed EV_schroot, so case does not count in the match. Here
    // too 6.125 goes to the even 6.12.
    EXPECT_FLOAT_EQ(soja.P_min, 6.12f);
    EXPECT_FLOAT_EQ(soja.RE_min, 420.5f);  // specific bounds are not rounded to whole numbers
    EXPECT_FLOAT_EQ(soja.P_max, 12);       // empty in the row: the general bound stays, not 0
    EXPECT_FLOAT_EQ(soja.RAS_min, 20);
    EXPECT_FLOAT_EQ(soja.NDF_min, 50);  // fibre and starch are never taken from another row
    EXPECT_FLOAT_EQ(soja.ZET_max, 600);
    EXPECT_FLOAT_EQ(v.LstKv[1].MinMax.RE_min, 80);  // exact code: the longer code is another feed
    // There is no general row for NT and the specific one has no code, so the limits keep their
    // defaults.
    EXPECT_TRUE(v.LstNt[0].MinMax == RecMinMax{});
}

// --- regional readers ---------------------------------------------------------------------

class Regionaal : public ::testing::Test {
protected:
    // Built once for the suite, since these tests only read from it.
    static void SetUpTestSuite() { f = new FixtureDb({}, {FixtureMap("regio")}); }
    static void TearDownTestSuite() {
        delete f;
        f = nullptr;
    }
    static FixtureDb* f;
    // Googletest makes a new fixture object per test, after SetUpTestSuite, so f is set by then
    // and the query counter is not carried over between tests.
    TdmdNormen dm{f->Pad()};
};
FixtureDb* Regionaal::f = nullptr;

TEST_F(Regionaal, ProvincieEnRegiocode) {
    EXPECT_EQ(dm.GetProvincie(1234), "UT");
    // A postcode with a row but no province falls back to NL, whereas one within range without a
    // row, such as 6000 below, is an error.
    EXPECT_EQ(dm.GetProvincie(5500), "NL");  // NULL province
    EXPECT_EQ(dm.GetProvincie(999), "NL");
    EXPECT_EQ(dm.GetProvincie(10000), "NL");
    // Two of the four calls ran a query, 1234 and 5500. The count must be checked before dm is
    // used further.
    EXPECT_EQ(dm.AantalQueries(), 2);  // outside 1000..9999 no statement runs
    EXPECT_EQ(Foutmelding(f->Pad(), [](TdmdNormen& d) { d.GetProvincie(6000); }),
              "Problemen met lezen van tabel Postcode_Prov voor postcode=6000");

    RecNormenPC4_Div div;
    // 20000 gives the same 18 as 5500, whose province falls back to NL, while 0 gives 19. For EU
    // the postcode makes no difference.
    struct Geval {
        const char* land;
        std::int32_t pc4;
        float depositie;
    } gevallen[] = {{"NL", 1234, 20}, {"NL", 8000, 16}, {"NL", 5500, 18}, {"NL", 0, 19}, {"NL", 20000, 18},
                    {"EU", 0, 15}, {"EU", 20000, 15}, {"EU", 1234, 15}};
    for (const auto& g : gevallen) {
        // The same record is reused throughout, so a value left over from the previous case would
        // show up here.
        dm.VulNormenPC4_Div(div, g.land, g.pc4);
        EXPECT_FLOAT_EQ(div.Depositie_N, g.depositie) << g.land << g.pc4;
        EXPECT_EQ(div.Postcode4, g.pc4);
    }
    // The last case was EU with 1234: the province is still looked up, although the deposition
    // does not come from it.
    EXPECT_EQ(div.Provcode, "UT");
    // The prefix names the reader, with one exception: VulNormenPC4_Met reports as
    // VulNormenPC4_Weer. NW is accepted as a country code but has no rows for its region, which
    // gives a different message from an unknown code such as DE.
    struct Fout {
        Lezer lees;
        std::string verwacht;
    } fouten[] = {
        {[](TdmdNormen& d) { RecNormenPC4_Div r; d.VulNormenPC4_Div(r, "DE", 1234); },
         "DbNormen.VulNormenPC4_Div - Onbekende landcode: DE"},
        {[](TdmdNormen& d) { RecNormenPC4_Div r; d.VulNormenPC4_Div(r, "NL", 6000); },
         "DbNormen.VulNormenPC4_Div - Problemen met lezen van tabel Postcode_Prov voor postcode=6000"},
        {[](TdmdNormen& d) { RecNormenPC4_Div r; d.VulNormenPC4_Div(r, "NW", 0); },
         "DbNormen.VulNormenPC4_Div - Problemen met lezen van tabel Depositie voor regio=LAND_NW"},
        {[](TdmdNormen& d) { RecNormenPC4_Bod r; d.VulNormenPC4_Bod(r, "NW", 0); },
         "DbNormen.VulNormenPC4_Bod - Problemen met lezen van tabel Regio_Waarden voor regio=LAND_NW"},
        {[](TdmdNormen& d) { RecNormenPC6_Bod r; d.VulNormenPC6_Bod(r, "BE", "1234AB"); },
         "DbNormen.VulNormenPC6_Bod - Onbekende landcode: BE"},
        {[](TdmdNormen& d) { RecNormenPC4_Met r; d.VulNormenPC4_Met(r, "NL", 1234); },
         "DbNormen.VulNormenPC4_Weer - Problemen met lezen van tabel Weerdata voor ZoneID=1\n"
         "Weerjaar niet gevonden in tabel: weerjaar=2025"},
    };
    for (const auto& x : fouten) EXPECT_EQ(Foutmelding(f->Pad(), x.lees), x.verwacht);
}

TEST_F(Regionaal, EenMisluktRecordKrijgtGeenPostcode) {
    RecNormenPC4_Div div;
    // Fills the record successfully first, so that the zeros below can only come from the failed
    // call.
    dm.VulNormenPC4_Div(div, "NL", 1234);
    EXPECT_THROW(dm.VulNormenPC4_Div(div, "NW", 1234), EFout);
    // The postcode is filled in only when reading succeeds, so 0 marks a record that must not be
    // used.
    EXPECT_EQ(div.Postcode4, 0);
    EXPECT_FLOAT_EQ(div.Depositie_N, 0);
}

TEST_F(Regionaal, BodemkoolstofPerPostcodeAlleenAlsDieGroterIsDanNul) {
    RecNormenPC4_Bod bod;
    dm.VulNormenPC4_Bod(bod, "NL", 1234);
    EXPECT_FLOAT_EQ(bod.BodemSOC_G, 6);  // replaced
    EXPECT_FLOAT_EQ(bod.BodemSOC_B, 2);  // 0 keeps the regional value
    EXPECT_EQ(bod.Postcode4, 1234);
    // For EU the region's value holds, also with a postcode that has its own row for NL.
    dm.VulNormenPC4_Bod(bod, "EU", 1234);
    EXPECT_FLOAT_EQ(bod.BodemSOC_B, 1);
}

TEST_F(Regionaal, BodemPerZesTekenPostcode) {
    RecNormenPC6_Bod bod;
    // The lookup ignores the spaces and the lower case, but the record keeps the text as it was
    // passed in.
    dm.VulNormenPC6_Bod(bod, "NL", " 1234 ab");
    EXPECT_EQ(bod.Postcode6, " 1234 ab");  // recorded as asked
    EXPECT_FLOAT_EQ(bod.BodemLutum, 44);
    EXPECT_FLOAT_EQ(bod.CorfacMoer, 0.25f);
    // The two peat types divide the area between them: 70 + 30 = 100.
    EXPECT_FLOAT_EQ(bod.OrganKust.aandeel, 70);
    EXPECT_FLOAT_EQ(bod.OrganHoog.aandeel, 30);
    EXPECT_EQ(bod.OrganKust.grond_dom, "hV");  // trimmed
    EXPECT_FLOAT_EQ(bod.OrganKust.co2, 24);
    EXPECT_EQ(bod.OrganHoog.grond_dom, " DALGROND ");  // raised peat texts as read
    EXPECT_FLOAT_EQ(bod.OrganHoog.co2, 8);

    // A quote in the postcode reaches the database as a value: no row, no SQL error.
    dm.VulNormenPC6_Bod(bod, "NL", "1234'A");
    EXPECT_EQ(bod.Postcode6, "1234'A");
    // The six characters find no row, but the four digits still give 1234 and with it the
    // province.
    EXPECT_FLOAT_EQ(bod.BodemLutum, 30);  // the province's values
    EXPECT_EQ(bod.OrganKust.grond_dom, "VEEN");
    EXPECT_EQ(bod.OrganKust.profi_dom, "VEENPROFIEL");
    // The 0.25 of the previous call is gone, so the record is cleared before it is filled again.
    EXPECT_FLOAT_EQ(bod.CorfacMoer, 0);

    // Three levels follow one another: own row 44, province 30, country 20.
    dm.VulNormenPC6_Bod(bod, "NL", "AB12CD");  // no postcode number: the land's values
    EXPECT_FLOAT_EQ(bod.BodemLutum, 20);
    for (const char* pc6 : {"", "D-20095", "8000AA"}) {  // EU: its region's values whatever the postcode
        dm.VulNormenPC6_Bod(bod, "EU", pc6);
        EXPECT_FLOAT_EQ(bod.BodemLutum, 15) << pc6;
        EXPECT_EQ(bod.Postcode6, pc6);
    }
    // The fallback does not cover everything: if the four digits have no row in Postcode_Prov, the
    // reader fails.
    EXPECT_EQ(Foutmelding(f->Pad(), [](TdmdNormen& d) { RecNormenPC6_Bod r; d.VulNormenPC6_Bod(r, "NL", "6000AA"); }),
              "DbNormen.VulNormenPC6_Bod - Problemen met lezen van tabel Postcode_Prov voor postcode=6000");
}

TEST_F(Regionaal, WeerPerZoneEnJaar) {
    RecNormenPC4_Met met;
    // The zone comes from the province unless the postcode has one of its own, as 7131 has below.
    dm.VulNormenPC4_Met(met, "NL", 8000);  // province GR: zone 2
    EXPECT_EQ(met.WeerzoneID, 2);
    // Indexed by calendar year and by month from 1 to 12.
    EXPECT_FLOAT_EQ(met.Weerdata[2025].Neerslagsom[12], 25);
    EXPECT_FLOAT_EQ(met.Weerdata[2016].Temperatuur[3], 23);
    dm.VulNormenPC4_Met(met, "NL", 7131);  // the postcode's own zone
    EXPECT_EQ(met.WeerzoneID, 3);
    EXPECT_EQ(met.Postcode4, 7131);
    EXPECT_THROW(dm.VulNormenPC4_Met(met, "NL", 1234), EFout);  // zone 1 lacks 2025; rows of 2015, 2026, month 0, 13 ignored
    // After this failure the zone and the years already read remain in the record, unlike the
    // deposition record, which ends up at zero. Only Postcode4 shows that it is incomplete.
    EXPECT_EQ(met.Postcode4, 0);
    EXPECT_EQ(met.WeerzoneID, 1);
    EXPECT_FLOAT_EQ(met.Weerdata[2020].Temperatuur[1], 1.5f);
}
