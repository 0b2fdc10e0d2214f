// The data-access layer over the norms file and the builder that makes the file from CSV.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sqlite3.h>

#include "model/error.h"
#include "model/numbers.h"
#include "model/paths.h"
#include "norms/norms_db.h"
#include "norms_fixture.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Only EFout is caught, so another exception type escapes and fails the calling test. When nothing
// is thrown, the marker text comes back instead of a message, and an EXPECT_EQ on the expected
// message then fails with a readable difference.
std::string Foutmelding(const std::function<void()>& werk) {
    try {
        werk();
    } catch (const EFout& e) {
        return e.what();
    }
    return "(geen fout)";
}

// Rows of one column of a statement, as text.
std::vector<std::string> Kolom(TNormenDb& db, const std::string& sql, const std::string& kolom) {
    std::vector<std::string> uit;
    // Each call prepares a statement of its own and runs it to the end, so it adds one to the
    // query count of db. A NULL in the column comes back as "", because the rows are read with
    // AlsTekst.
    TNormenQuery q(db, sql);
    while (q.Volgende()) uit.push_back(q[kolom].AlsTekst());
    return uit;
}

// The decimal sign outlives a single test, so the fixture stores it while it is constructed and
// puts it back in TearDown. GoogleTest also runs TearDown after a failed ASSERT, so a test that
// stops halfway cannot pass its sign on to later tests.
class DecimaaltekenHersteld : public ::testing::Test {
protected:
    char oud = Decimaalteken();
    void TearDown() override { ZetDecimaalteken(oud); }
};

}  // namespace

// Two rewrites are checked together. Text in double quotes becomes a single-quoted constant, with
// doubled quotes undone and inner single quotes doubled: "a'b" turns into 'a''b'. The order is
// then made definite with rowid, as a new ORDER BY or as the last key of an existing one. The
// words only count as ORDER BY outside constants and as whole words, with any white space between
// them, a newline included.
TEST(SqliteTekst, TekstconstantenEnOpgeslagenVolgorde) {
    struct Geval {
        const char* naam;
        const char* in;
        const char* uit;
    } gevallen[] = {
        {"zonder ORDER BY", "Select * FROM Voer", "Select * FROM Voer ORDER BY rowid"},
        {"ORDER BY krijgt rowid achteraan", "Select * FROM NH3_COEF ORDER BY cat", "Select * FROM NH3_COEF ORDER BY cat, rowid"},
        {"dubbele aanhalingstekens", "Select * FROM T WHERE (c = \"ALG\")", "Select * FROM T WHERE (c = 'ALG') ORDER BY rowid"},
        {"enkel aanhalingsteken binnen dubbele", "Select * FROM T WHERE c = \"a'b\"",
         "Select * FROM T WHERE c = 'a''b' ORDER BY rowid"},
        {"verdubbeld dubbel aanhalingsteken", "Select * FROM T WHERE c = \"a\"\"b\"",
         "Select * FROM T WHERE c = 'a\"b' ORDER BY rowid"},
        {"order in een constante telt niet", "Select * FROM T WHERE c = 'order by'",
         "Select * FROM T WHERE c = 'order by' ORDER BY rowid"},
        {"order als deel van een naam telt niet", "Select * FROM T WHERE reorder_by = 1",
         "Select * FROM T WHERE reorder_by = 1 ORDER BY rowid"},
        {"kleine letters en regelovergang", "select * from T order\n by x", "select * from T order\n by x, rowid"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(SqliteTekst(g.in), g.uit) << g.naam;
}

TEST(NormenDb, OpenenVanOntbrekendOfOngeldigBestandNoemtHet) {
    TijdelijkeMap map;
    auto pad = (map.Pad() / "geen.db").string();
    EXPECT_EQ(Foutmelding([&] { TNormenDb db(pad); }), "Normen-database niet gevonden: " + pad);
    // The content does not start with the SQLite file header. SQLite itself reads a file only when
    // it is first used, so the constructor has to touch the content for the error to appear here
    // and not at the first query.
    map.Schrijf("tekst.db", "dit is geen database, maar wel een bestand van enige lengte..................");
    auto tekst = (map.Pad() / "tekst.db").string();
    // rfind with position 0 tests whether the message starts with this text; whatever follows the
    // path is left open.
    EXPECT_EQ(Foutmelding([&] { TNormenDb db(tekst); }).rfind("Normen-database kan niet worden geopend: " + tekst, 0), 0u);
}

TEST(NormenDb, StandaardBestandStaatNaastHetProgrammaOfWaarDeInstellingWijst) {
    // The test sets this variable and removes it afterwards. A value already present would make
    // the next check meaningless and would be lost, so the test stops here in that case.
    ASSERT_EQ(std::getenv(NormenInstelling), nullptr);
    EXPECT_EQ(StandaardNormenPad(), ProgrammaMap() + "normen.db");
    ::setenv(NormenInstelling, "/elders/normen.db", 1);
    // The setting is looked up again on each call, so a change takes effect within the same
    // process. Only the path is asked for, so the file need not exist.
    EXPECT_EQ(StandaardNormenPad(), "/elders/normen.db");
    ::unsetenv(NormenInstelling);
    TNormenDb db(StandaardNormenPad());  // the build puts it there
    EXPECT_GT(db.Tabellen().size(), 30u);
}

TEST(NormenDb, TekstvergelijkingNegeertHoofdlettersEnVolgordeIsDieVanOpslag) {
    // The keys differ in case on purpose. "SPEC" has to find spec, SPEC and SPEC, giving a, b, c
    // in stored order. Sorted by cat, the three stal rows come first as 2, 4, 5 and then the toed
    // rows as 1, 3; a case-sensitive sort would put the upper-case keys first.
    FixtureDb f({{"VoerMinMax", "minmax_cat,voer_cat,voer_cod\nspec,KV,a\nALG,KV,VRD\nSPEC,GK,b\nAlg,MP,VRD\nSPEC,NT,c\n"},
                 {"NH3_COEF", "cat,cod1,cod2,ef_nh3\ntoed,b,1,1\nSTAL,a,2,2\nTOED,a,3,3\nstal,b,4,4\nSTAL,c,5,5\n"},
                 {"Depositie", "regiocode,depositie_n\nPROV_ZH,17\nPROV_GR,16\nPROV_ut,20\n"}});
    TNormenDb db(f.Pad());
    EXPECT_EQ(Kolom(db, "Select * FROM VoerMinMax WHERE (minmax_cat = \"SPEC\")", "voer_cod"),
              (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Kolom(db, "Select * FROM VoerMinMax WHERE (minmax_cat = \"ALG\")", "voer_cat"),
              (std::vector<std::string>{"KV", "MP"}));
    // Sorting ignores case; rows of equal keys keep their stored order.
    EXPECT_EQ(Kolom(db, "Select * FROM NH3_COEF ORDER BY cat", "cod2"),
              (std::vector<std::string>{"2", "4", "5", "1", "3"}));
    // Stored order also when an index on the key exists.
    EXPECT_EQ(Kolom(db, "Select * FROM Depositie", "regiocode"),
              (std::vector<std::string>{"PROV_ZH", "PROV_GR", "PROV_ut"}));
    // A bound value is compared without regard to case too: prov_UT finds the stored PROV_ut.
    TNormenQuery q(db, "Select * FROM Depositie WHERE regiocode = ?1");
    q.BindTekst(1, "prov_UT");
    ASSERT_TRUE(q.Volgende());
    EXPECT_EQ(q["depositie_n"].AlsDouble(), 20.0);
}

TEST(NormenDb, VeldenOpNaamEnPositieMetNullEnConversies) {
    // The CSV separates two kinds of empty: nothing between the commas becomes NULL, while a
    // quoted "" becomes an empty text. The quotes around "Melk, per koe" keep its comma from
    // splitting the field.
    FixtureDb f({{"Screening", "id,crit,llim,ndec,remarks\n7,\"Melk, per koe\",12.5,,\"\"\n8,x,,3,abc\n"}});
    TNormenDb db(f.Pad());
    TNormenQuery q(db, "Select * FROM Screening");
    ASSERT_TRUE(q.Volgende());
    // The count follows the table and not the CSV, which names only five of the eight columns.
    EXPECT_EQ(q.AantalVelden(), 8);
    EXPECT_EQ(q.VeldNaam(0), "id");
    EXPECT_EQ(q.VeldNaam(7), "remarks");
    EXPECT_EQ(q["ID"].AlsInteger(), 7);  // names ignore case
    EXPECT_EQ(q["crit"].AlsTekst(), "Melk, per koe");
    // Positions count from 0 in table order: llim is the third column of the CSV but sits at
    // position 4 here.
    EXPECT_DOUBLE_EQ(q.Veld(4).AlsDouble(), 12.5);
    EXPECT_EQ(q["llim"].AlsInteger(), 12);  // a whole number from 12.5 rounds half to even
    EXPECT_TRUE(q["ndec"].IsNull());
    // NULL converts without an error to 0, "" or false, so a reader that must tell it from a real
    // zero has to ask IsNull first.
    EXPECT_EQ(q["ndec"].AlsInteger(), 0);
    EXPECT_EQ(q["ndec"].AlsTekst(), "");
    EXPECT_FALSE(q["ndec"].AlsBoolean());
    EXPECT_FALSE(q["remarks"].IsNull());  // "" is an empty text, not NULL
    EXPECT_EQ(Foutmelding([&] { q["bestaat_niet"]; }),
              "Veld 'bestaat_niet' niet gevonden in \"Select * FROM Screening\"");
    ASSERT_TRUE(q.Volgende());
    EXPECT_EQ(Foutmelding([&] { q["remarks"].AlsInteger(); }), "'abc' is geen geldige gehele waarde (veld remarks)");
    EXPECT_EQ(Foutmelding([&] { q["remarks"].AlsDouble(); }), "'abc' is geen geldige getalwaarde (veld remarks)");
    EXPECT_FALSE(q.Volgende());
    // Asking again after the last row must keep returning false. A bare sqlite3_step would start
    // the statement over after SQLITE_DONE, so the query has to remember that it is finished.
    EXPECT_FALSE(q.Volgende());
}

TEST_F(DecimaaltekenHersteld, GetallenAlsTekstVolgenHetDecimaalteken) {
    FixtureDb f({{"Normen", "groep_id,groep_code,opp_totaal,melk_vet\n1,A,70,4.45\n"}});
    TNormenDb db(f.Pad());
    // Both signs are tried, so the result cannot depend on the one that happened to be set. The
    // stored 4.45 reads as "4,45" and then as "4.45", and GetalUitTekst must read back what
    // AlsTekst wrote under the same sign. Whole numbers get no decimals.
    for (char teken : {',', '.'}) {
        ZetDecimaalteken(teken);
        TNormenQuery q(db, "Select * FROM Normen");
        ASSERT_TRUE(q.Volgende());
        std::string vet = q["melk_vet"].AlsTekst();
        EXPECT_EQ(vet, std::string("4") + teken + "45");
        EXPECT_FLOAT_EQ(GetalUitTekst(vet), 4.45f);
        EXPECT_EQ(q["opp_totaal"].AlsTekst(), "70");
        EXPECT_EQ(q["groep_id"].AlsTekst(), "1");
    }
}

TEST(NormenDb, TeltUitgevoerdeStatementsEnBindtParametersVeilig) {
    FixtureDb f({{"Postcode_Lutum", "pc6,Clay_content\n1234AB,4\n"}});
    TNormenDb db(f.Pad());
    // Opening the database does not count as a query.
    EXPECT_EQ(db.AantalQueries(), 0);
    {
        TNormenQuery q(db, "Select * FROM Postcode_Lutum WHERE pc6 = ?1");
        // The quote characters and the OR are part of the value and do not become SQL, so the text
        // is compared as a whole and matches no row.
        q.BindTekst(1, "1234'AB\" OR 1=1 --");
        EXPECT_FALSE(q.Volgende());
    }
    {
        TNormenQuery q(db, "Select * FROM Postcode_Lutum WHERE pc6 = ?1");
        q.BindTekst(1, "1234ab");
        EXPECT_TRUE(q.Volgende());
        EXPECT_FALSE(q.Volgende());
    }
    // This query is constructed but never stepped, and the count stays at the two above: a
    // statement counts once it is run, not when it is prepared.
    TNormenQuery nietGestart(db, "Select * FROM Postcode_Lutum");
    EXPECT_EQ(db.AantalQueries(), 2);
}

TEST(NormenDb, KolommenInWisselendeVolgordeEnHoofdletters) {
    FixtureDb f({{"Screening", "id,crit,llim\n1,a,10\n2,b,20\n3,c,30\n"}});
    TNormenDb db(f.Pad());
    TNormenQuery q(db, "Select * FROM Screening");
    ASSERT_TRUE(q.Volgende());
    // The columns are asked for in another order and in other case on each row, so a lookup that
    // relies on the order used for the previous row would return the wrong field.
    EXPECT_EQ(q["crit"].AlsTekst() + q["id"].AlsTekst() + q["LLIM"].AlsTekst(), "a110");
    ASSERT_TRUE(q.Volgende());
    EXPECT_EQ(q["id"].AlsTekst() + q["Crit"].AlsTekst() + q["llim"].AlsTekst(), "2b20");
    ASSERT_TRUE(q.Volgende());
    EXPECT_EQ(q["llim"].AlsTekst() + q["crit"].AlsTekst(), "30c");
    // crit2 begins with the name of an existing column; only a whole name may match.
    EXPECT_EQ(Foutmelding([&] { q["crit2"]; }), "Veld 'crit2' niet gevonden in \"Select * FROM Screening\"");
}

TEST(NormenDb, GelijkeStatementsTegelijkGevenElkHunEigenRijen) {
    FixtureDb f({{"Depositie", "regiocode,depositie_n\nA,1\nB,2\nC,3\n"}});
    const std::string sql = "Select * FROM Depositie";
    TNormenDb een(f.Pad()), twee(f.Pad());
    TNormenQuery a(een, sql);
    // Query a is left on its first row while the same SQL text runs to its end on this connection
    // and on another. If they shared one running statement, a would lose its place; it must go on
    // with B.
    ASSERT_TRUE(a.Volgende());
    EXPECT_EQ(Kolom(een, sql, "depositie_n"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Kolom(twee, sql, "depositie_n"), (std::vector<std::string>{"1", "2", "3"}));
    ASSERT_TRUE(a.Volgende());
    EXPECT_EQ(a["regiocode"].AlsTekst(), "B");
    // A statement run again starts at its first row, without the values bound before.
    const std::string metSleutel = "Select * FROM Depositie WHERE regiocode = ?1";
    {
        TNormenQuery q(een, metSleutel);
        q.BindTekst(1, "c");
        ASSERT_TRUE(q.Volgende());
        EXPECT_EQ(q["depositie_n"].AlsTekst(), "3");
    }
    TNormenQuery q(een, metSleutel);
    // Nothing is bound this time, so the parameter is NULL and the comparison holds for no row. If
    // the "c" from the block above were still bound, a row would come back.
    EXPECT_FALSE(q.Volgende());
    // The four are a, the Kolom call on een and both keyed queries; the last one counts although
    // it gave no row.
    EXPECT_EQ(een.AantalQueries(), 4);
    EXPECT_EQ(twee.AantalQueries(), 1);
}

TEST(NormenDb, EenGewijzigdOfVervangenBestandWordtOpnieuwGelezen) {
    FixtureDb f({{"Depositie", "regiocode,depositie_n\nA,1\n"}});
    const std::string sql = "Select * FROM Depositie";
    {
        // The block closes this database before the file is changed, so the next object has to
        // notice the change when it opens.
        TNormenDb db(f.Pad());
        EXPECT_EQ(Kolom(db, sql, "depositie_n"), std::vector<std::string>{"1"});
    }
    // Changed in place: the same file, of the same size.
    {
        sqlite3* s = nullptr;
        // The change goes through SQLite directly, outside TNormenDb, so nothing in the class is
        // told about it.
        ASSERT_EQ(sqlite3_open(f.Pad().c_str(), &s), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(s, "UPDATE Depositie SET depositie_n = 2", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(s);
    }
    {
        TNormenDb db(f.Pad());
        EXPECT_EQ(Kolom(db, sql, "depositie_n"), std::vector<std::string>{"2"});
    }
    // Replaced by another file.
    FixtureDb ander({{"Depositie", "regiocode,depositie_n\nA,3\n"}});
    // The copy is made next to the target and then renamed over it. The path thus refers to a
    // different file with the same table layout, and the value 3 shows which one was read.
    std::filesystem::copy_file(ander.Pad(), f.Pad() + ".nieuw");
    std::filesystem::rename(f.Pad() + ".nieuw", f.Pad());
    TNormenDb db(f.Pad());
    EXPECT_EQ(Kolom(db, sql, "depositie_n"), std::vector<std::string>{"3"});
}

// --- builder ------------------------------------------------------------------------------

TEST(NormenBouw, DeMeegeleverdeGegevensVoldoenAanHetSchema) {
    TijdelijkeMap map;
    auto doel = (map.Pad() / "normen.db").string();
    // An error in the build is not caught here, so a shipped CSV that breaks the schema fails this
    // test with its message.
    BouwNormenDb({SchemaPad, {DataMap}, doel, false});
    TNormenDb db(doel);
    EXPECT_EQ(Kolom(db, "Select * FROM Metadata", "soort"), (std::vector<std::string>{"sample data"}));
}

TEST(NormenBouw, EenOngeldigeRijOfOnvolledigeTabelBreektDeBouwAf) {
    struct Geval {
        const char* naam;
        const char* tabel;
        const char* csv;
        const char* verwacht;  // part of the message
    } gevallen[] = {
        {"slot buiten bereik", "Uitspoeling", "grond_id,fractie_gras,nslover_gras,fractie_bouw,nslover_bouw\n7,0.1,300,0.1,300\n",
         "Uitspoeling.csv, regel 2: CHECK constraint failed"},
        {"dubbele sleutel", "Uitspoeling",
         "grond_id,fractie_gras,nslover_gras,fractie_bouw,nslover_bouw\n1,0.1,300,0.1,300\n1,0.2,300,0.2,300\n",
         "regel 3: UNIQUE constraint failed"},
        {"verplichte waarde ontbreekt", "Postcode_Zone", "pc4,ZoneID\n1234,\n",
         "NOT NULL constraint failed: Postcode_Zone.ZoneID"},
        {"tekst in een getalkolom", "Depositie", "regiocode,depositie_n\r\nPROV_UT,\"12,5\"\r\n",
         "Depositie.csv, regel 2: cannot store TEXT value in REAL column Depositie.depositie_n"},
        {"te weinig velden", "Depositie", "regiocode,depositie_n\nPROV_UT\n", "regel 2: 1 velden, verwacht 2"},
        {"onbekende kolom", "Depositie", "regiocode,depositie\nPROV_UT,1\n", "kolom 'depositie' staat niet in tabel Depositie"},
        {"ontbrekende kolom", "Depositie", "regiocode\nPROV_UT\n", "kolom 'depositie_n' van tabel Depositie ontbreekt"},
        {"onbekende code", "OvGraas_Forf", "cat_cod,gb_bio,dm_vm,excr1,excr2\nRUND104,GB,XX,1,2\n", "CHECK constraint failed"},
        {"onbekende tabel", "Onbekend", "a\n1\n", "Onbekend.csv: geen tabel met die naam"},
        {"open aanhalingsteken", "Depositie", "regiocode,depositie_n\n\"PROV_UT,1\n", "aanhalingsteken niet gesloten"},
    };
    for (const auto& g : gevallen) {
        // Each case gets a fresh directory, so neither a CSV nor a target file from an earlier
        // case can affect the outcome.
        TijdelijkeMap map;
        map.Schrijf(std::string(g.tabel) + ".csv", g.csv);
        auto doel = (map.Pad() / "normen.db").string();
        // The shipped data with one table replaced: only that table can break the build.
        std::string fout = Foutmelding([&] { BouwNormenDb({SchemaPad, {DataMap, map.Pad().string()}, doel, false}); });
        EXPECT_NE(fout.find(g.verwacht), std::string::npos) << g.naam << ": " << fout;
        // A failed build must not leave a target file behind, which a later run could take for a
        // complete database.
        EXPECT_FALSE(std::filesystem::exists(doel)) << g.naam;
    }
    // Without the shipped data there is no CSV for any table, and the build stops at the first one
    // it misses.
    TijdelijkeMap leeg;
    auto doel = (leeg.Pad() / "normen.db").string();
    EXPECT_EQ(Foutmelding([&] { BouwNormenDb({SchemaPad, {leeg.Pad().string()}, doel, false}); }),
              "Geen CSV-bestand voor tabel Metadata");
}

TEST(NormenBouw, EenFixtureMagRijenBevattenDieDeLezersMoetenWeigeren) {
    // The double groep_id 3 is accepted here, where the build above refuses a double key in
    // Uitspoeling. That lets tests hand bad rows to the code that reads them. The quoted naam
    // holds a comma, a newline and outer spaces, and all of them must survive.
    FixtureDb f({{"Normen", "groep_id,groep_code\n0,X\n3,A\n3,B\n"},
                 {"Voer", "voer_id,voer_cat,subgroep,voer_nr,naam\n1,VG,XX,1,\" met, komma\n en regel \"\n"}});
    TNormenDb db(f.Pad());
    EXPECT_EQ(Kolom(db, "Select * FROM Normen", "groep_id"), (std::vector<std::string>{"0", "3", "3"}));
    EXPECT_EQ(Kolom(db, "Select * FROM Voer", "naam"), (std::vector<std::string>{" met, komma\n en regel "}));
    // A column that the CSV does not name reads as an empty text.
    EXPECT_EQ(Kolom(db, "Select * FROM Voer", "herkomst"), (std::vector<std::string>{""}));
    // A table without a CSV still exists in a fixture and is simply empty, whereas the build above
    // stops on a missing file.
    EXPECT_TRUE(Kolom(db, "Select * FROM Weerdata", "Jaar").empty());
    // Column types still hold in a fixture.
    EXPECT_THROW(FixtureDb({{"Depositie", "regiocode,depositie_n\nPROV_UT,veel\n"}}), EFout);
}
