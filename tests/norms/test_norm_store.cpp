// The norm store on the shipped normen.db and on fixture databases built the same way: filling,
// the regional reload rule and every norm, code and excretion lookup.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <tuple>
#include <vector>

#include "model/code_tables.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "norms/feed_formulas.h"
#include "norms/norm_store.h"
#include "norms/side_branch_codes.h"
#include "norms_fixture.h"
#include "shipped_norms.h"
#include "test_support.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

using tolvane::test::Fout;

std::string VulFout(const std::string& pad) {
    TNormen n(pad);
    return Fout([&] { n.VulNormen(); });
}

// The shipped CSV of a table with one text replaced.
std::string MetVervanging(const std::string& tabel, const std::string& oud, const std::string& nieuw) {
    std::ifstream in(DataMap + "/" + tabel + ".csv", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string tekst = s.str();
    auto p = tekst.find(oud);
    EXPECT_NE(p, std::string::npos) << oud;
    if (p != std::string::npos) tekst.replace(p, oud.size(), nieuw);
    return tekst;
}

class Normen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ZetDecimaalteken('.');
        normen = &test::GeleverdeNormen();
    }
    void SetUp() override { MaakMeldingenlijst(); }
    void TearDown() override { GeefMeldingenlijstVrij(); }
    static const TMeldingen& Meldingen() { return *Meldingenlijst(); }
    static const TNormen* normen;
    const TNormen& n = *normen;
};
const TNormen* Normen::normen = nullptr;

}  // namespace

// --- filling --------------------------------------------------------------------------------

TEST_F(Normen, VullenLeestElkeTabelEenmaal) {
    // A file this process has not filled from yet: the shipped data in a new file.
    FixtureDb kopie(CsvBestanden{}, {DataMap});
    TNormen s(kopie.Pad());
    EXPECT_TRUE(s.Normen_Voer().LstKv.empty());
    EXPECT_EQ(s.Normen_GHG().LstAan.size(), 1u);  // only the empty row
    s.VulNormen();
    EXPECT_EQ(s.AantalQueries(), 27);
    EXPECT_EQ(s.Normen_Voer().LstKv.size(), 14u);
    EXPECT_EQ(s.Normen_Excretie_2024().MelkKlasse[2], 4875);
    EXPECT_EQ(s.Normen_Stallen()[41].Stal_Code, "HA1_100");
    EXPECT_EQ(s.LstStalCodEx().size(), 18u);
    EXPECT_EQ(s.Normen_Screening()[1].Crit, n.Normen_Screening()[1].Crit);

    // A second fill gives the same store, without repeated rows: the fill it kept, under the
    // same fill number; an unfilled store has another.
    auto ghg = s.Normen_GHG().LstAan.size();
    auto codEx = s.Normen_Voer().LstCodEx.size();
    const std::uint64_t eersteVulling = s.VullingNr();
    EXPECT_NE(eersteVulling, TNormen(kopie.Pad()).VullingNr());
    s.VulNormen();
    EXPECT_EQ(s.VullingNr(), eersteVulling);
    EXPECT_EQ(s.Normen_GHG().LstAan.size(), ghg);
    EXPECT_EQ(s.Normen_Voer().LstCodEx.size(), codEx);
    EXPECT_EQ(s.Normen_Voer().LstCodCH4.size(), 1u);
    EXPECT_TRUE(s.Normen_Intensief() == n.Normen_Intensief());
}

// The next store of the same unchanged file takes the first one's fill without reading; what a
// store changes after its fill (the regional values, its messages, its memos) stays its own.
TEST_F(Normen, EenVolgendeStoreVanHetzelfdeBestandNeemtDeVullingOver) {
    FixtureDb kopie(CsvBestanden{}, {DataMap});
    auto eerste = std::make_unique<TNormen>(kopie.Pad());
    eerste->VulNormen();
    EXPECT_EQ(eerste->AantalQueries(), 27);
    eerste->VulNormenPC4_Div("NL", 5491);
    eerste->VulNormenPC4_Bod("NL", 5491);
    eerste->VulNormenPC6_Bod("NL", "5491 aa");
    eerste->VulNormenPC4_Met("NL", 5491);
    ASSERT_TRUE(eerste->HeeftRegioNormen());
    EXPECT_FLOAT_EQ(eerste->GetNormR("QMR2325BIO", "melk_vet"), 4.45f);
    EXPECT_EQ(eerste->StalIndexMelkvee("HA1_100"), 41);

    TNormen tweede(kopie.Pad());
    tweede.VulNormen();
    EXPECT_EQ(tweede.AantalQueries(), 0);
    EXPECT_EQ(tweede.VullingNr(), eerste->VullingNr());
    EXPECT_FALSE(tweede.HeeftRegioNormen());
    EXPECT_EQ(tweede.NormenPC4_Met().Postcode4, 0);
    EXPECT_EQ(tweede.NormenPC4_Met().WeerzoneID, 0);
    EXPECT_EQ(tweede.NormenPC6_Bod().Postcode6, "");
    EXPECT_EQ(tweede.NormenPC4_Div().Provcode, "");
    // Its greenhouse-gas lookups send to its own list.
    EXPECT_EQ(tweede.Normen_GHG().Meldingen, tweede.MeldLijst());
    EXPECT_EQ(eerste->Normen_GHG().Meldingen, eerste->MeldLijst());

    // The same answers, also once the first store is gone.
    auto verwacht = [&](const TNormen& s) {
        return std::tuple{s.GetNormS("QMR2325BIO", "grond_gras"), s.GetNormR("qmr2325bio", "MELK_VET"),
                          s.Ref_Fieldvalues(), s.StalCodeToStalMlkv("HA1_100"), s.Norm_Kunstmest("KM_NB"),
                          s.KunstmestNaamToCode("Kunstmest niet bekend"), s.GetMechEneAmo("act", "MESTKUME"),
                          s.Zoek_Excretie_Drijf_N(2024, 8000, 23), s.Zoek_ExcretieJv_P2O5(2025, 3),
                          s.Norm_Mest(om_dmgraas, val_N), s.StalCodeToStalInt(1, "")};
    };
    const auto vanEerste = verwacht(*eerste);
    const RecNormenPC4_Met metEerste = eerste->NormenPC4_Met();
    EXPECT_TRUE(eerste->Normen_Voer().LstKv == n.Normen_Voer().LstKv);
    eerste.reset();
    EXPECT_TRUE(verwacht(tweede) == vanEerste);
    EXPECT_TRUE(tweede.Normen_Voer().LstKv == n.Normen_Voer().LstKv);
    EXPECT_EQ(tweede.Normen_Voer().Nummers, n.Normen_Voer().Nummers);
    EXPECT_TRUE(tweede.Normen_GHG().LstAan == n.Normen_GHG().LstAan);
    EXPECT_TRUE(tweede.Normen_OvGraas() == n.Normen_OvGraas());
    EXPECT_TRUE(tweede.Normen_Intensief() == n.Normen_Intensief());
    ASSERT_EQ(tweede.LstStalCodEx().size(), n.LstStalCodEx().size());
    EXPECT_EQ(tweede.LstStalCodEx().back().StalCod_OW, n.LstStalCodEx().back().StalCod_OW);
    EXPECT_EQ(tweede.Normen_Screening()[1].Crit, n.Normen_Screening()[1].Crit);

    // Its own regional values are read for it, and a third store again starts without any.
    tweede.VulNormenPC4_Met("NL", 5491);
    EXPECT_TRUE(tweede.NormenPC4_Met() == metEerste);
    tweede.VulNormenPC4_Met("NL", 7131);
    EXPECT_EQ(tweede.NormenPC4_Met().WeerzoneID, 2);
    TNormen derde(kopie.Pad());
    derde.VulNormen();
    EXPECT_EQ(derde.NormenPC4_Met().WeerzoneID, 0);
    EXPECT_TRUE(verwacht(derde) == vanEerste);
}

// A file changed in place or replaced is read again by the next store: its tables and the
// weather of a zone.
TEST_F(Normen, EenGewijzigdOfVervangenBestandWordtOpnieuwGevuld) {
    FixtureDb f(CsvBestanden{}, {DataMap});
    struct Gelezen {
        std::string kunstmest;
        float temperatuur;
        std::int64_t queries;
        bool operator==(const Gelezen&) const = default;
    };
    std::vector<std::uint64_t> vullingen;
    auto lees = [&] {
        TNormen s(f.Pad());
        s.VulNormen();
        vullingen.push_back(s.VullingNr());
        s.VulNormenPC4_Met("NL", 5491);
        return Gelezen{s.KunstmestCodeToNaam("KM_NB"), s.NormenPC4_Met().Weerdata[2020].Temperatuur[1],
                       s.AantalQueries()};
    };
    // Read: 27 statements for the tables, 4 for the regional record; kept: 3 for the postcode.
    const Gelezen origineel = lees();
    EXPECT_EQ(origineel.kunstmest, "Kunstmest niet bekend");
    EXPECT_EQ(origineel.queries, 27 + 4);
    EXPECT_EQ(lees(), (Gelezen{origineel.kunstmest, origineel.temperatuur, 3}));
    {
        sqlite3* s = nullptr;
        ASSERT_EQ(sqlite3_open(f.Pad().c_str(), &s), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(s,
                               "UPDATE KunstMest SET naam = 'Kunstmest onbekend' WHERE km_code = 'KM_NB';"
                               "UPDATE Weerdata SET Temperatuur = 99 WHERE Jaar = 2020 AND Maand = 1",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(s);
    }
    EXPECT_EQ(lees(), (Gelezen{"Kunstmest onbekend", 99, 27 + 4}));
    EXPECT_EQ(lees(), (Gelezen{"Kunstmest onbekend", 99, 3}));

    FixtureDb ander({{"KunstMest", MetVervanging("KunstMest", "Kunstmest niet bekend", "Geen bekende kunstmest")}},
                    {DataMap});
    std::filesystem::copy_file(ander.Pad(), f.Pad() + ".nieuw");
    std::filesystem::rename(f.Pad() + ".nieuw", f.Pad());
    EXPECT_EQ(lees(), (Gelezen{"Geen bekende kunstmest", origineel.temperatuur, 27 + 4}));
    EXPECT_EQ(lees(), (Gelezen{"Geen bekende kunstmest", origineel.temperatuur, 3}));
    // A fill that read has a number of its own; one taken over shares it.
    ASSERT_EQ(vullingen.size(), 6u);
    EXPECT_EQ(vullingen, (std::vector{vullingen[0], vullingen[0], vullingen[2], vullingen[2], vullingen[4], vullingen[4]}));
    EXPECT_NE(vullingen[0], vullingen[2]);
    EXPECT_NE(vullingen[2], vullingen[4]);
}

TEST_F(Normen, EenFalendeStapStoptHetVullenMetZijnMelding) {
    FixtureDb screening({{"Screening", "id,ndec\n151,0\n"}}, {DataMap});
    TNormen s(screening.Pad());
    EXPECT_EQ(Fout([&] { s.VulNormen(); }),
              "Problemen met vullen van de normen: \nDbNormen: Problemen met lezen van normen-database: Screening - "
              "Array voor screeningswaarden te klein");
    EXPECT_EQ(s.Ref_GroepCodes()[1], "QMR2325BIO");  // steps before it ran
    EXPECT_TRUE(s.Normen_Voer().LstVg.empty());      // the feeds after it did not

    // The store's own completion of the feeds fails the same way.
    FixtureDb premix({{"Voer", MetVervanging("Voer", "MV_premix,Premix,", "MV_premix,Premix oud,")}}, {DataMap});
    EXPECT_EQ(VulFout(premix.Pad()),
              "Problemen met vullen van de normen: \nZoekVoerNr_Naam: Onbekende voernaam voor voer_kv: Premix");

    EXPECT_NE(Fout([] { TNormen ontbrekend("/bestaat/niet/normen.db"); }).find("/bestaat/niet/normen.db"), std::string::npos);
}

// --- regional values ------------------------------------------------------------------------

TEST_F(Normen, RegionaleNormenAlleenOpnieuwVoorEenAnderLandOfPostcode) {
    TNormen s;
    std::int64_t vorig = 0;
    auto queries = [&] {
        std::int64_t nu = s.AantalQueries(), d = nu - vorig;
        vorig = nu;
        return d;
    };
    auto alle = [&](std::string_view land, std::int32_t pc4, std::string_view pc6) {
        s.VulNormenPC4_Div(land, pc4);
        s.VulNormenPC4_Bod(land, pc4);
        s.VulNormenPC6_Bod(land, pc6);
        s.VulNormenPC4_Met(land, pc4);
        return queries();
    };
    queries();
    EXPECT_GT(alle("NL", 5491, "5491 aa"), 0);
    EXPECT_EQ(s.NormenPC4_Div().Provcode, "NB");
    EXPECT_FLOAT_EQ(s.NormenPC4_Bod().BodemSOC_G, 2.8f);
    EXPECT_FLOAT_EQ(s.NormenPC6_Bod().BodemLutum, 4);
    EXPECT_EQ(s.NormenPC4_Met().WeerzoneID, 3);
    EXPECT_EQ(alle("NL", 5491, "5491 aa"), 0);  // the same postcode: nothing is read
    // Whether what the store holds is of a farm's postcode, as the completion cleans it.
    EXPECT_TRUE(s.RegioNormenVan("5491AA"));
    EXPECT_TRUE(s.RegioNormenVan(" 5491 aa"));
    EXPECT_FALSE(s.RegioNormenVan("5491AB"));
    EXPECT_FALSE(s.RegioNormenVan("7131AB"));
    EXPECT_GT(alle("NL", 7131, "7131AB"), 0);
    EXPECT_EQ(s.NormenPC4_Met().WeerzoneID, 2);
    EXPECT_GT(alle("NL", 5491, "5491 aa"), 0);  // one record, not a cache of several
    EXPECT_EQ(s.NormenPC4_Div().Provcode, "NB");

    // The land is part of the key: a farm of another land with the same postcode reads its own.
    EXPECT_GT(alle("EU", 5491, "5491 aa"), 0);
    EXPECT_FLOAT_EQ(s.NormenPC4_Div().Depositie_N, 15);
    EXPECT_EQ(alle("EU", 5491, "5491 aa"), 0);
    EXPECT_GT(alle("NL", 5491, "5491 aa"), 0);
    EXPECT_FLOAT_EQ(s.NormenPC4_Div().Depositie_N, 24);

    // A Dutch farm without a postcode: empty records without reading, never the last farm's.
    struct Geval {
        std::int32_t pc4;
        const char* pc6;
    } gevallen[] = {{0, ""}, {0, "ABCDEF"}, {5491, "5491A"}, {5491, "12345A"}};
    for (const auto& g : gevallen) {
        alle("NL", 5491, "5491 aa");
        queries();
        s.VulNormenPC6_Bod("NL", g.pc6);
        EXPECT_EQ(queries(), 0) << g.pc6;
        EXPECT_TRUE(s.NormenPC6_Bod() == RecNormenPC6_Bod{}) << g.pc6;
        if (g.pc4 == 5491) continue;
        s.VulNormenPC4_Div("NL", g.pc4);
        s.VulNormenPC4_Bod("NL", g.pc4);
        s.VulNormenPC4_Met("NL", g.pc4);
        EXPECT_EQ(queries(), 0) << g.pc4;
        EXPECT_TRUE(s.NormenPC4_Div() == RecNormenPC4_Div{}) << g.pc4;
        EXPECT_TRUE(s.NormenPC4_Bod() == RecNormenPC4_Bod{}) << g.pc4;
        EXPECT_TRUE(s.NormenPC4_Met() == RecNormenPC4_Met{}) << g.pc4;
    }
    // A postcode the postcode check passes whose number lies outside 1000..9999 reads the
    // national rows, never empty records that would calculate without a province or weather.
    for (const auto& [pc4, pc6] : {std::pair{999, "0999AB"}, std::pair{-123, "-123 ab"}}) {
        alle("NL", 5491, "5491 aa");
        EXPECT_GT(alle("NL", pc4, pc6), 0) << pc6;
        EXPECT_TRUE(s.HeeftRegioNormen()) << pc6;
        EXPECT_TRUE(s.RegioNormenVan(pc6)) << pc6;
        EXPECT_EQ(s.NormenPC4_Div().Provcode, "NL") << pc6;
        EXPECT_FLOAT_EQ(s.NormenPC4_Div().Depositie_N, 19) << pc6;
        EXPECT_FLOAT_EQ(s.NormenPC4_Bod().BodemSOC_G, 4) << pc6;
        EXPECT_FLOAT_EQ(s.NormenPC6_Bod().BodemLutum, 20) << pc6;
        EXPECT_EQ(s.NormenPC4_Met().WeerzoneID, 2) << pc6;
    }
    alle("NL", 5491, "5491 aa");
    s.LeegRegioNormen();
    EXPECT_TRUE(s.NormenPC4_Met() == RecNormenPC4_Met{});
    EXPECT_TRUE(s.RegioNormenVan("7131AB"));  // nothing read, so nothing of another farm
    EXPECT_GT(alle("NL", 5491, "5491 aa"), 0);

    // A failing read passes the reader's error on and is tried again at the next request.
    EXPECT_EQ(Fout([&] { s.VulNormenPC4_Div("DE", 7131); }), "DbNormen.VulNormenPC4_Div - Onbekende landcode: DE");
    EXPECT_TRUE(s.NormenPC4_Div() == RecNormenPC4_Div{});
    queries();
    EXPECT_NE(Fout([&] { s.VulNormenPC4_Div("DE", 7131); }), "(geen fout)");
    EXPECT_GT(queries(), 0);
    EXPECT_EQ(s.GetProvincie(9999), "GR");
}

TEST_F(Normen, RegionaleNormenVanEuEnNwOokZonderNederlandsePostcode) {
    struct Geval {
        const char* land;
        std::int32_t pc4;
        const char* pc6;
        float depositie, socBouw, lutum;
        std::int32_t zone;
    } gevallen[] = {
        {"EU", 1234, "1234AB", 15, 1.8f, 20, 2},  // a Dutch postcode without postcode rows
        {"EU", 0, "", 15, 1.8f, 20, 2},
        {"EU", 0, "D-20095", 15, 1.8f, 20, 2},
        {"NW", 0, "", 5, 2.5f, 15, 1},
        {"NW", 150, "0150", 5, 2.5f, 15, 1},
    };
    for (bool vers : {true, false}) {
        for (const auto& g : gevallen) {
            TNormen s;
            if (!vers) {  // after a Dutch farm
                s.VulNormenPC4_Div("NL", 5491);
                s.VulNormenPC4_Bod("NL", 5491);
                s.VulNormenPC6_Bod("NL", "5491AA");
                s.VulNormenPC4_Met("NL", 5491);
            }
            s.VulNormenPC4_Div(g.land, g.pc4);
            s.VulNormenPC4_Bod(g.land, g.pc4);
            s.VulNormenPC6_Bod(g.land, g.pc6);
            s.VulNormenPC4_Met(g.land, g.pc4);
            const std::string wat = std::string(g.land) + " " + g.pc6 + (vers ? " vers" : " na NL");
            EXPECT_FLOAT_EQ(s.NormenPC4_Div().Depositie_N, g.depositie) << wat;
            EXPECT_EQ(s.NormenPC4_Div().Postcode4, g.pc4) << wat;
            EXPECT_FLOAT_EQ(s.NormenPC4_Bod().BodemSOC_B, g.socBouw) << wat;
            EXPECT_FLOAT_EQ(s.NormenPC6_Bod().BodemLutum, g.lutum) << wat;
            EXPECT_EQ(s.NormenPC6_Bod().Postcode6, g.pc6) << wat;
            EXPECT_EQ(s.NormenPC4_Met().WeerzoneID, g.zone) << wat;
            EXPECT_TRUE(s.HeeftRegioNormen()) << wat;
        }
    }
    // An unknown land code without a Dutch postcode reads nothing and fails nothing.
    TNormen s;
    s.VulNormenPC4_Div("DE", 0);
    EXPECT_FALSE(s.HeeftRegioNormen());
    EXPECT_EQ(s.AantalQueries(), 0);
}

// --- reference groups -----------------------------------------------------------------------

TEST_F(Normen, ReferentiewaardenOpGroepEnVeldnaam) {
    std::vector<std::string> codes{"oud"}, namen;
    n.GetRefGroepen(codes, namen);
    ASSERT_EQ(codes.size(), 36u);
    EXPECT_EQ(codes[0], "QMR2325BIO");
    EXPECT_EQ(namen[1], "Referentiegroep veen, < 10.000 kg melk per ha");
    EXPECT_FLOAT_EQ(n.GetNormR("qmr2325bio", "MELK_VET"), 4.45f);
    EXPECT_EQ(n.GetNormS("QMR2325BIO", "grond_gras"), "5 / 85 / 10 / 0 / 0 / 0");
    EXPECT_FLOAT_EQ(n.GetNormR("QMR2325BIO", "grond_gras"), 0);  // text that is no number
    ZetDecimaalteken(',');
    EXPECT_FLOAT_EQ(n.GetNormR("QMR2325BIO", "melk_vet"), 4.45f);  // filled while "." was the separator
    ZetDecimaalteken('.');
    EXPECT_EQ(Fout([&] { n.GetNormR("QMR9999", "melk_vet"); }), "Normen: groepnaam niet gevonden: QMR9999");
    EXPECT_EQ(Fout([&] { n.GetNormS("QMR2325BIO", "melk_kleur"); }), "Normen: veldnaam niet gevonden: melk_kleur");

    // A free slot is no group, also not for an empty code.
    FixtureDb f({{"Normen", MetVervanging("Normen", "\n2,QMR2325VE1,", "\n2,,")}}, {DataMap});
    TNormen s(f.Pad());
    s.VulNormen();
    EXPECT_EQ(Fout([&] { s.GetNormS("", "groep_id"); }), "Normen: groepnaam niet gevonden: ");
    s.GetRefGroepen(codes, namen);
    EXPECT_EQ(codes.size(), 35u);
}

TEST_F(Normen, ElkeReferentiewaardeIsDeTekstVanDeDatabaseBijHetVullen) {
    // Filled while "," is the separator: the texts keep it after the separator changes.
    ZetDecimaalteken(',');
    TNormen s;
    s.VulNormen();
    TNormenDb db(StandaardNormenPad());
    TNormenQuery q(db, "Select * FROM Normen WHERE groep_id >= 0");
    struct Rij {
        std::int32_t groep;
        std::vector<std::string> teksten;
    };
    std::vector<Rij> rijen;
    while (q.Volgende()) {
        Rij r{q["groep_id"].AlsInteger(), {}};
        for (int i = 0; i < q.AantalVelden(); ++i) r.teksten.push_back(q.Veld(i).AlsTekst());
        rijen.push_back(std::move(r));
    }
    ZetDecimaalteken('.');
    ASSERT_EQ(rijen.size(), 36u);
    int verschillen = 0;
    for (const Rij& r : rijen) {
        const std::string& code = s.Ref_GroepCodes()[r.groep];
        ASSERT_EQ(s.Ref_Fieldvalues()[r.groep], r.teksten) << code;
        for (int i = 0; i < q.AantalVelden(); ++i) {
            const std::string& naam = q.VeldNaam(i);
            if (s.GetNormS(code, naam) != r.teksten[i] ||
                s.GetNormR(code, naam) != TekstNaarGetal(r.teksten[i]))
                ADD_FAILURE() << code << " " << naam << ": " << s.GetNormS(code, naam) << " " << ++verschillen;
            if (verschillen > 5) return;
        }
    }
    EXPECT_EQ(s.GetNormS("QMR2325BIO", "melk_vet"), "4,45");
    EXPECT_FLOAT_EQ(s.GetNormR("QMR2325BIO", "melk_vet"), 4.45f);
    // Under the fill's own separator the numbers are those the fill keeps for every store that
    // shares it (a second store takes the kept fill): each value's, at its own position.
    ZetDecimaalteken(',');
    TNormen t;
    t.VulNormen();
    for (const Rij& r : rijen) {
        const std::string& code = t.Ref_GroepCodes()[r.groep];
        for (int i = 0; i < q.AantalVelden(); ++i)
            if (const std::string& naam = q.VeldNaam(i); t.GetNormR(code, naam) != TekstNaarGetal(r.teksten[i]) ||
                                                         s.GetNormR(code, naam) != t.GetNormR(code, naam))
                ADD_FAILURE() << code << " " << naam << ": " << t.GetNormR(code, naam) << " " << ++verschillen;
        if (verschillen > 5) break;
    }
    EXPECT_FLOAT_EQ(t.GetNormR("qmr2325BIO", "MELK_VET"), 4.45f);
    ZetDecimaalteken('.');
}

// The calculation reads a group's gases in kg of each gas, per tonne of corrected milk and per
// livestock unit, and weighs them with the store's warming potentials itself: weighed so, they
// give the group's own footprint per kg of milk including peat (as the farm's own footprint
// beside it), and both bases stand for the same milk per unit.
TEST_F(Normen, BroeikasgassenVanDeReferentiegroepInKgVanElkGas) {
    std::vector<std::string> codes, namen;
    n.GetRefGroepen(codes, namen);
    ASSERT_FALSE(codes.empty());
    const TNormen_GHG& ghg = n.Normen_GHG();
    ASSERT_GT(ghg.Gwp_CH4bio, 1);
    const char* const kGassen[] = {"emch4_on", "emn2o_on", "emove_on", "emco2_off"};
    const float kGwp[] = {ghg.Gwp_CH4bio, ghg.Gwp_N2O, 1, 1};
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        const auto r = [&](const std::string& veld) { return static_cast<double>(n.GetNormR(code, veld)); };
        double perKgMelk = 0;
        for (int g = 0; g < 4; ++g) {
            const std::string gas = kGassen[g];
            // g of the gas per kg FPCM to g CO2-eq, the unit of the reference group's figures.
            perKgMelk += r(gas + "_fpcm") * kGwp[g];
            // Tonnes of milk per livestock unit, the same for every gas and in a dairy farm's range.
            const double melkPerGve = r(gas + "_gve") / r(gas + "_fpcm");
            EXPECT_NEAR(melkPerGve, r("emch4_on_gve") / r("emch4_on_fpcm"), 0.1) << gas;
            EXPECT_GT(melkPerGve, 4) << gas;
            EXPECT_LT(melkPerGve, 15) << gas;
        }
        EXPECT_NEAR(perKgMelk, r("dzhm_co2i_melkvee"), 0.1 * r("dzhm_co2i_melkvee"));
        EXPECT_NEAR(r("emch4_on_fpcm") * ghg.Gwp_CH4bio,
                    r("dzhm_co2e_pensferm") + r("dzhm_co2e_mestopsl"),
                    0.15 * (r("dzhm_co2e_pensferm") + r("dzhm_co2e_mestopsl")));
    }
}

// --- housing --------------------------------------------------------------------------------

TEST_F(Normen, MelkveestallenOpCode) {
    struct Geval {
        const char* code;
        std::int32_t index;
        bool melding;
    } gevallen[] = {
        {"", 41, false},           {"   ", 41, false},         {"HA1_3", 3, false},     {"Code: HA1.3", 3, false},
        {"OW-code:HA1 .15", 15, false}, {"x HA1_100 y", 41, false}, {"HA1 _100", 41, false}, {"ha1_3", 41, true},
        {"HA9_9", 41, true},
    };
    for (const auto& g : gevallen) {
        std::size_t voor = Meldingen().size();
        EXPECT_EQ(n.StalIndexMelkvee(g.code), g.index) << g.code;
        EXPECT_EQ(Meldingen().size() - voor, g.melding ? 1u : 0u) << g.code;
    }
    EXPECT_EQ(Meldingen().back(), "StalIndexMelkvee: Onbekende stalcode: HA9_9");
    EXPECT_EQ(n.StalCodeToStalNaam("HA9_9"), "Code: HA1.100");
    EXPECT_EQ(n.StalCodeToOwCode("HA1_10"), "HA1.10");
    EXPECT_TRUE(n.StalMetLuchtwasser("HA1_10"));
    EXPECT_FALSE(n.StalMetLuchtwasser("HA1_9"));
    // Only the housings primary separation knows allow it.
    for (const char* code : {"HA1_35", "HA1_36", "HA1_38"}) EXPECT_TRUE(n.StalCodeToStalMlkv(code).Stal_PrimScheid) << code;
    EXPECT_FALSE(n.StalCodeToStalMlkv("HA1_9").Stal_PrimScheid);
    EXPECT_EQ(TNormen::StalNaamToStalCode("Code: HA1.2.3"), "HA1_2.3");
    EXPECT_EQ(TNormen::OwCodeToStalCode(" HA1.2.3 "), "HA1_2.3");

    struct Nummer {
        const char* code;
        std::int32_t nr;
    } nummers[] = {{"ha1_105", 105}, {"HA2_7", 7},    {"XYZ", 100},    {"HA1_1A2", 100},
                   {"HA2_100", 100}, {"HA1_ 12 ", 12}, {"A1.1", 100},    {"HA1_123456", 12345}};
    for (const auto& g : nummers) EXPECT_EQ(TNormen::StalCodeNr(g.code), g.nr) << g.code;
}

TEST_F(Normen, IntensieveStallenEnHunStandaardstal) {
    EXPECT_EQ(n.Normen_Intensief()[4].Stal_Stand, 1);
    EXPECT_EQ(n.StalNrIntensief(4, "HD3_2"), 3);
    EXPECT_EQ(n.StalNrIntensief(4, ""), 1);
    EXPECT_EQ(n.StalNrIntensief(4, "HD3_2_100"), 1);  // the old form of the standard stall
    EXPECT_EQ(n.StalCodeToStalInt(7, "HA4_3").Stal_OwCode, "HA4.3");
    EXPECT_TRUE(Meldingen().empty());
    EXPECT_EQ(n.StalNrIntensief(4, "HD9_9"), 1);
    EXPECT_EQ(Meldingen().back(), "StalNrIntensief: Onbekende stalcode intensief: HD9_9");
    EXPECT_NE(Fout([&] { n.StalNrIntensief(8, "HD3_2"); }), "(geen fout)");

    // No stall with "_100": no standard stall. More accepted rows than stall slots are read
    // without reaching past the slots.
    std::string stallen = "diergroep_cod,stal_nr,stal_cod\nZEUGKRAAM,1,A_1\nZEUGKRAAM,2,B_100\n";
    for (int i = 1; i <= 46; ++i) stallen += "VLSVARKEN," + std::to_string((i - 1) % 45 + 1) + ",V_" + std::to_string(i) + "\n";
    FixtureDb f({{"IntensiefStal", stallen}}, {DataMap});
    TNormen s(f.Pad());
    s.VulNormen();
    EXPECT_EQ(s.Normen_Intensief()[1].Stal_Stand, 2);
    EXPECT_EQ(s.Normen_Intensief()[4].Stal_Stand, 0);
    EXPECT_EQ(s.Normen_Intensief()[4].nStallen, 46);
    EXPECT_EQ(s.StalNrIntensief(4, "V_46"), 1);  // the 46th row landed in slot 1
    EXPECT_EQ(s.StalNrIntensief(4, "X"), 0);
    EXPECT_TRUE(s.StalCodeToStalInt(4, "") == RecStalIntensief{});
}

// --- manure, fertiliser and field operations ------------------------------------------------

TEST_F(Normen, MestKunstmestEnVeldbewerkingen) {
    EXPECT_FLOAT_EQ(n.Norm_Mest(om_dmgraas, val_N), 4.4f);
    EXPECT_FLOAT_EQ(n.Norm_Mest(om_wmgraas, val_HC), 0.3f);
    EXPECT_FLOAT_EQ(n.Norm_Mest(om_totaal, val_N), 0);
    EXPECT_EQ(Meldingen().back(), "Norm_Mest: Onbekende mestsoort: om_totaal");

    EXPECT_FLOAT_EQ(n.Mest_ScheidenNorm(om_dmgraas, min_N, 0, 0), 0);
    EXPECT_EQ(Meldingen().back(), "Mest_Scheiden: Onbekende mestsoort: om_dmgraas");
    for (Tmineraal m : {min_N, min_P2O5})
        for (TomSoort f : {om_fracdun, om_fracdik}) {
            float standaard = n.Mest_ScheidenNorm(f, m, 0, 0);
            EXPECT_GT(standaard, 0);
            EXPECT_FLOAT_EQ(standaard, n.Mest_ScheidenNorm(f, m, 60, 250));
            EXPECT_NE(standaard, n.Mest_ScheidenNorm(f, m, 70, 300));
        }

    std::size_t voor = Meldingen().size();
    EXPECT_EQ(n.Norm_Kunstmest("KM_KAS27").Naam, "Kalkammonsalpeter 27% N");
    EXPECT_EQ(n.Norm_Kunstmest("").Km_Code, "KM_OVERIG");
    EXPECT_EQ(n.KunstmestCodeToNaam(""), "");
    EXPECT_EQ(n.KunstmestNaamToCode(""), "KM_OVERIG");
    EXPECT_EQ(n.KunstmestNaamToCode("Kalkammonsalpeter27%N"), "KM_KAS27");
    EXPECT_EQ(Meldingen().size(), voor);
    EXPECT_EQ(n.Norm_Kunstmest("KM_ONBEKEND").Km_Code, "KM_OVERIG");
    EXPECT_EQ(n.Norm_Kunstmest("   ").Km_Code, "KM_OVERIG");  // not an empty slot
    EXPECT_EQ(n.KunstmestCodeToNaam("km_kas27"), "");
    EXPECT_EQ(n.KunstmestNaamToCode("Onbekend"), "KM_OVERIG");
    EXPECT_EQ(std::vector<std::string>(Meldingen().begin() + static_cast<long>(voor), Meldingen().end()),
              (std::vector<std::string>{"Kunstmest: Onbekende kunstmestcode: KM_ONBEKEND",
                                        "Kunstmest: Onbekende kunstmestcode:    ",
                                        "KunstmestCodeToNaam: Onbekende kunstmestcode: km_kas27",
                                        "KunstmestNaamToCode: Onbekende kunstmestcode: Onbekend"}));

    EXPECT_FLOAT_EQ(n.GetMechEneAmo("act", "MESTKUME").IndNGas, 7.2f);
    EXPECT_TRUE(n.GetMechEneAmo("Act", "Niets") == RecEneAmo{});
    EXPECT_EQ(Meldingen().back(), "Norm_MechEne: Onbekende MechCod: Act_Niets");
}

// --- excretion ------------------------------------------------------------------------------

TEST_F(Normen, ExcretieNaarJaarMelkklasseEnUreum) {
    struct Geval {
        std::int32_t jaar;
        float melk, ureum, drijfN;
    } gevallen[] = {
        {2024, 4000, 12.4f, 73.2f}, {2024, 4000, 41.5f, 106.8f}, {2024, 4000, 13.5f, 74.4f},
        {2024, 4000, 14.5f, 74.4f}, {2025, 4000, 13, 72.2f},      {2030, 4000, 13, 72.2f},
        {2024, 4875, 13, 77.2f},    {2024, 4874.5f, 13, 73.2f},  {2025, -100, 13, 72.2f},
    };
    for (const auto& g : gevallen)
        EXPECT_FLOAT_EQ(n.Zoek_Excretie_Drijf_N(g.jaar, g.melk, g.ureum), g.drijfN) << g.jaar << " " << g.melk << " "
                                                                                  << g.ureum;
    EXPECT_EQ(n.MlkIndex(2024, 4874), 1);
    EXPECT_EQ(n.MlkIndex(2024, 4875), 2);
    EXPECT_EQ(n.MlkIndex(2024, 100000), 22);
    EXPECT_FLOAT_EQ(n.Zoek_Excretie_Vast_N(2024, 0, 13), 51.9f);
    EXPECT_FLOAT_EQ(n.Zoek_Excretie_P2O5(2025, 4875), 31.3f);
    EXPECT_FLOAT_EQ(n.Zoek_Excretie_P(2024, 4875), 31.6f / 2.29f);
    EXPECT_FLOAT_EQ(n.Zoek_ExcretieMk_Drijf_M3(2024, 0), 11.2f * 12 / 7);
    EXPECT_FLOAT_EQ(n.Zoek_ExcretieMk_Vast_M3(2024, 0), 7.0f * 12 / 7);
    EXPECT_FLOAT_EQ(n.Zoek_ExcretieMk_Drijf_Ton(2024, 0), 11.2f * 12 / 7 * 1.01f);
    EXPECT_FLOAT_EQ(n.Zoek_ExcretieMk_Vast_Ton(2024, 0), 7.0f * 12 / 7 * n.Norm_Mest(om_vmgraas, val_SG));

    EXPECT_FLOAT_EQ(n.Zoek_ExcretieJv_Drijf_N(2024, 2), 70);
    EXPECT_FLOAT_EQ(n.Zoek_ExcretieJv_Vast_N(2024, 3), 24.8f);
    EXPECT_FLOAT_EQ(n.Zoek_ExcretieJv_P(2024, 3), 10 / 2.29f);
    EXPECT_FLOAT_EQ(n.Zoek_ExcretieJv_Drijf_M3(2024, 3), 2.7f * 12 / 7);
    EXPECT_FLOAT_EQ(n.Zoek_ExcretieJv_Vast_Ton(2024, 2), 4.0f * 12 / 7 * n.Norm_Mest(om_vmgraas, val_SG));
    EXPECT_NE(Fout([&] { n.Zoek_ExcretieJv_P2O5(2024, 1); }), "(geen fout)");
}

// --- messages -------------------------------------------------------------------------------

// Inside a library no message is shown or logged: each lookup that does not find its code or
// number leaves its text in a list its caller can read, the store's own for the store, its
// sub-tables, the feed formulas and its readers, the caller's for the code tables.
TEST_F(Normen, InEenBibliotheekKomtElkeMeldingInEenLijstVanDeAanroeper) {
    struct Bibliotheekmodus {
        std::uint8_t vorig = Verwerkingsmodus();
        Bibliotheekmodus() { ZetModus(modus_bibliotheek); }
        ~Bibliotheekmodus() { ZetModus(vorig); }
    } modus;
    TNormen s;
    s.VulNormen();
    EXPECT_TRUE(s.Meldingen().empty());
    TMeldingen eigen;
    float mn = 0, mx = 0;
    struct Geval {
        const char* naam;
        std::function<void()> roep;
        const TMeldingen* lijst;
        std::string tekst;
    } gevallen[] = {
        {"melkveestal geeft 41", [&] { EXPECT_EQ(s.StalIndexMelkvee("HA9.9"), 41); }, &s.Meldingen(),
         "StalIndexMelkvee: Onbekende stalcode: HA9_9"},
        {"kunstmest", [&] { s.Norm_Kunstmest("KM_X"); }, &s.Meldingen(), "Kunstmest: Onbekende kunstmestcode: KM_X"},
        {"broeikasgasrij", [&] { EXPECT_EQ(s.Normen_GHG().GetNormGHG_Aan("KV", "X"), TNorm_GHG{}); },
         &s.Meldingen(), "Item niet gevonden in list TList: cod1=KV , cod2=X"},
        {"voerformule", [&] { EXPECT_EQ(VRE_Kv(s, 99, 890, 150), 0); }, &s.Meldingen(), "VRE_Kv, onbekende index: 99"},
        {"ovgraascode", [&] { EXPECT_EQ(OvGraasCatNr("lama1", &eigen), -1); }, &eigen,
         "OvGraasCatNr: Onbekende ovgraas-code: LAMA1"},
        {"rascode", [&] { EXPECT_EQ(ConversieRasNr_Code(7, &eigen), ""); }, &eigen,
         "ConversieRasNr_Code: onbekend nummer: 7"},
        {"voerbereik", [&] { GetMinMax_Voer(voer_kv, static_cast<TVoerVal>(40), mn, mx, &eigen); }, &eigen,
         "GetMinMax_Voer: Onbekende voederwaarde: 40"},
    };
    for (const auto& g : gevallen) {
        const std::size_t voor = g.lijst->size();
        g.roep();
        ASSERT_EQ(g.lijst->size(), voor + 1) << g.naam;
        EXPECT_EQ(g.lijst->back(), g.tekst) << g.naam;
    }
    EXPECT_TRUE(Meldingen().empty());  // nothing went the interactive way
    s.WisMeldingen();
    EXPECT_TRUE(s.Meldingen().empty());

    // A reader's lookup while the store fills: the store's list, besides the failure.
    FixtureDb koe({{"OvGraas_Dier", "cat_cod\nKOE\n"}}, {DataMap});
    TNormen k(koe.Pad());
    EXPECT_NE(Fout([&] { k.VulNormen(); }), "(geen fout)");
    EXPECT_EQ(k.Meldingen(), (TMeldingen{"OvGraasCatNr: Onbekende ovgraas-code: KOE"}));
}
