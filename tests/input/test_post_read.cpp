// Completion of a plan after reading, on the shipped normen.db and a fixture database built the
// same way: regional norms, feed batches, zero values, energy, flags, code conversions, soil data
// of older files, old arable input, the sequences per origin and the native file read against
// the norm store.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <tuple>

#include "model/encoding.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/native_file.h"
#include "input/native_file_norms.h"
#include "model/numbers.h"
#include "input/post_read.h"
#include "model/process_state.h"
#include "norms/norm_store.h"
#include "norms_fixture.h"
#include "shipped_norms.h"
#include "test_support.h"

using namespace tolvane;

namespace {

using tolvane::test::Fout;

// Builds a fresh plan on the program defaults. prog_vum is a program for which regional norms are
// loaded, and the default version is the current one, so a test that wants the treatment of older
// files passes or sets an older number.
std::unique_ptr<TSchermInvoer> NieuweInvoer(std::int32_t versie = VersieProgramma) {
    auto r = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*r);
    r->Programma = prog_vum;
    r->Bestand_Versie = versie;
    return r;
}

// The norm store is static and shared by the tests of a suite, while the plan, the message list
// and the regional values start anew for each test. The regional values live in the store itself,
// so a test that loads them changes what a later call in the same test sees.
class Voltooien : public ::testing::Test {
protected:
    // The decimal sign is set first because completed values are compared as text, such as "311.2"
    // and "80.00". A derived fixture inherits this function, so its suite builds the store again
    // after the previous suite has released it.
    static void SetUpTestSuite() {
        ZetDecimaalteken('.');
        normen = test::NieuweGeleverdeNormen();  // its regional values change per test
    }
    static void TearDownTestSuite() { normen.reset(); }
    // Clearing the regional norms is what keeps tests independent of their order: without it the
    // postcode of an earlier test would still be in the shared store.
    void SetUp() override {
        MaakMeldingenlijst();
        normen->LeegRegioNormen();
        r = NieuweInvoer();
    }
    void TearDown() override { GeefMeldingenlijstVrij(); }
    // Valid between SetUp and TearDown only, since it dereferences the global list that those two
    // create and free.
    static const TMeldingen& Meldingen() { return *Meldingenlijst(); }
    static std::unique_ptr<TNormen> normen;
    // Bound when the test object is constructed, which gtest does after SetUpTestSuite, so the
    // pointer is already filled by then.
    TNormen& n = *normen;
    std::unique_ptr<TSchermInvoer> r;
};
std::unique_ptr<TNormen> Voltooien::normen;

// Quantities and contents are text, as in the plan, and an empty string stands for a value that
// was not filled in. VEM is left unset here, so that completion has something to derive from
// VEMex.
RecVoorraadPartij Partij(std::int32_t soortNr, const char* hoev, const char* ds, const char* vemEx) {
    RecVoorraadPartij p;
    p.SoortNr = soortNr;
    p.Hoev = hoev;
    p.DS = ds;
    p.VEMex = vemEx;
    return p;
}

// Animal counts default to zero, so a stall that is present but not in use is written as
// Stal(code, 0).
RecStal Stal(const char* code, float nKoe, float nPink = 0, float nKalf = 0, bool primApart = false) {
    RecStal s;
    s.StalCod = code;
    s.nKoe = nKoe;
    s.nPink = nPink;
    s.nKalf = nKalf;
    s.PrimApart = primApart;
    return s;
}

}  // namespace

// --- regional norms -------------------------------------------------------------------------

TEST_F(Voltooien, RegioNormenVanDePostcodeEnNooitVanDeVorigeBoer) {
    // The stray spaces and lower case are deliberate: the postcode is normalised to "1234AB"
    // first, then its four digits select the PC4 records and the whole text the PC6 record.
    r->Postcode = " 1234 ab";
    VulRegioNormen(*r, n);
    EXPECT_EQ(n.NormenPC4_Div().Postcode4, 1234);
    EXPECT_EQ(n.NormenPC4_Bod().Postcode4, 1234);
    EXPECT_EQ(n.NormenPC4_Met().Postcode4, 1234);
    EXPECT_EQ(n.NormenPC6_Bod().Postcode6, "1234AB");
    EXPECT_FALSE(n.NormenPC4_Div().Provcode.empty());

    struct Geval {
        const char* naam;
        TProgramma programma;
        bool kringloop;
        const char* postcode;
    } leeg[] = {
        {"vier nullen", prog_vum, false, "0000ab"},
        {"geen postcode", prog_qf, false, ""},
        {"buitenlands", prog_ontw, false, "B-2000"},
        {"gewoon ZUZ-plan", prog_zuz, false, "1234AB"},
    };
    // Each round first loads the norms of 1234 and asserts that they are there, so that the empty
    // records afterwards prove clearing and not merely that nothing was loaded. The program goes
    // back to prog_vum first, because the previous round left its own behind.
    for (const auto& g : leeg) {
        r->Postcode = "1234 AB";
        r->Programma = prog_vum;
        VulRegioNormen(*r, n);
        ASSERT_EQ(n.NormenPC4_Div().Postcode4, 1234) << g.naam;
        r->Programma = g.programma;
        r->IsBestKringloop = g.kringloop;
        r->Postcode = g.postcode;
        VulRegioNormen(*r, n);
        EXPECT_EQ(n.NormenPC4_Div(), RecNormenPC4_Div{}) << g.naam;
        EXPECT_EQ(n.NormenPC4_Bod(), RecNormenPC4_Bod{}) << g.naam;
        EXPECT_EQ(n.NormenPC6_Bod(), RecNormenPC6_Bod{}) << g.naam;
        EXPECT_EQ(n.NormenPC4_Met().Postcode4, 0) << g.naam;
    }
    // A postcode the postcode check passes outside 1000..9999 reads the national rows, and the
    // soil data of the plan are filled from them as from any other.
    for (const char* postcode : {"0999 ab", "-123AB"}) {
        // The leading four characters give 999 and -123. Unlike "0000" these do not count as
        // having no postcode. Loading 5491 first shows that the national rows replace another
        // farm's values.
        r = NieuweInvoer();
        r->Postcode = "5491AA";
        VulRegioNormen(*r, n);
        r->Postcode = postcode;
        VulRegioNormen(*r, n);
        EXPECT_TRUE(n.HeeftRegioNormen()) << postcode;
        EXPECT_EQ(n.NormenPC4_Div().Provcode, "NL") << postcode;
        EXPECT_NE(n.NormenPC4_Met().WeerzoneID, 0) << postcode;
        VulBodemNormen(*r, n);
        // The plan is new in each round, so this value comes from the norms just loaded and not
        // from the postcode before it.
        EXPECT_FLOAT_EQ(r->Miner_GrasCon.Regio_SOC, n.NormenPC4_Bod().BodemSOC_G) << postcode;
        EXPECT_GT(r->Miner_GrasCon.Regio_SOC, 0) << postcode;
    }
    // A full-cycle ZUZ plan does use them.
    r->Programma = prog_zuz;
    r->IsBestKringloop = true;
    r->Postcode = "5491AA";
    VulRegioNormen(*r, n);
    EXPECT_EQ(n.NormenPC4_Div().Postcode4, 5491);
}

TEST_F(Voltooien, RegioNormenVanEuEnNwBijElkePostcode) {
    struct Geval {
        const char* land;
        const char* postcode;
        float depositie;
    } gevallen[] = {{"EU", "1234 ab", 15}, {"EU", "", 15}, {"EU", "D-20095", 15}, {"NW", "", 5}, {"NW", "0150", 5}};
    // The Dutch norms are loaded first in each round, so the deposition of 15 or 5 can only come
    // from the switch of land. For EU and NW the land decides and the postcode does not, not even
    // an empty or foreign one.
    for (const auto& g : gevallen) {
        r->LandCode = "NL";
        r->Postcode = "5491AA";
        VulRegioNormen(*r, n);
        r->LandCode = g.land;
        r->Postcode = g.postcode;
        VulRegioNormen(*r, n);
        EXPECT_FLOAT_EQ(n.NormenPC4_Div().Depositie_N, g.depositie) << g.land << g.postcode;
        // The normalised postcode is kept even when it is empty. An empty Postcode6 therefore does
        // not mean that regional norms are absent; HeeftRegioNormen is the test for that.
        EXPECT_EQ(n.NormenPC6_Bod().Postcode6, VerwijderSpaties(HoofdLetters(g.postcode))) << g.land << g.postcode;
        EXPECT_TRUE(n.HeeftRegioNormen()) << g.land << g.postcode;
    }
    // The soil data of an old file of an EU farm without a postcode are its region's.
    r->LandCode = "EU";
    r->Postcode = "";
    r->Bestand_Versie = 202212;
    VulRegioNormen(*r, n);
    VulBodemNormen(*r, n);
    EXPECT_FLOAT_EQ(r->Miner_GrasCon.Regio_SOC, 3);
    EXPECT_FLOAT_EQ(r->Miner_BouwCon.Regio_Lutum, 20);
    // A plain ZUZ plan loads none, whatever its land.
    r->Programma = prog_zuz;
    // LandCode is still EU here, so the program is what stops the loading, and the values of the
    // previous call are cleared as well.
    VulRegioNormen(*r, n);
    EXPECT_FALSE(n.HeeftRegioNormen());
    EXPECT_EQ(n.NormenPC4_Div(), RecNormenPC4_Div{});
}

// --- feed batches ---------------------------------------------------------------------------

TEST_F(Voltooien, VoerpartijenAanvullenUitDeNormen) {
    // Feed numbers are taken from the store and not written as constants, so the test does not
    // depend on the order of the feed list.
    const auto& vn = n.Normen_Voer().Nummers;
    r->VrdBeginKv[1] = Partij(vn.VoerNr_Mengvoer, "100", "880", "1000");   // 1000/0.88 -> 1131.08 x 0.88
    r->VrdBeginGk[1] = Partij(vn.VoerNr_Gk, "20", "", "1000");             // DS from the feed
    r->VrdEindMp[1] = Partij(vn.VoerNr_Mp, "", "", "1000");
    r->VrdEindMp[1].Verk = "5";                                            // a sale counts as well
    r->VrdEindNt[1] = Partij(vn.VoerNr_Nt, "10", "300", "900");
    r->VrdEindNt[1].VEM = "850";                                           // typed VEM stays
    r->VrdAanlegGk[1] = Partij(0, "10", "", "1000");                       // no feed
    r->VrdAanlegGk[2] = Partij(vn.VoerNr_Gk, "0", "", "1000");             // no quantity
    r->VrdAanlegSm[1] = Partij(-1, "10", "", "1000");                      // unknown code
    r->VrdAanlegSm[2] = Partij(vn.nVoerSm + 1, "10", "", "1000");          // outside the list
    // Copied before completion so that the skipped batches can be compared as whole records: not
    // one of their fields may change, not just VEM.
    const TSchermInvoer voor = *r;
    AanvullenVoerpartijen(*r, n);

    // VEM is worked out per kg of dry matter and brought back to the product: 1131.08 x 0.88 =
    // 995.35, stored as the text 995. The dry matter therefore has to be known first, and where it
    // is empty it is filled from the feed before VEM is derived.
    EXPECT_EQ(r->VrdBeginKv[1].VEM, "995");
    EXPECT_EQ(r->VrdBeginKv[1].DS, "880");
    EXPECT_EQ(r->VrdBeginGk[1].DS, "450");
    EXPECT_EQ(r->VrdBeginGk[1].VEM, "986");
    EXPECT_EQ(r->VrdEindMp[1].DS, "960");
    EXPECT_EQ(r->VrdEindMp[1].VEM, "989");  // 1000/0.96 -> 1030.33 x 0.96
    EXPECT_EQ(r->VrdEindNt[1].VEM, "850");
    EXPECT_EQ(r->VrdAanlegGk[1], voor.VrdAanlegGk[1]);
    EXPECT_EQ(r->VrdAanlegGk[2], voor.VrdAanlegGk[2]);
    EXPECT_EQ(r->VrdAanlegSm[1], voor.VrdAanlegSm[1]);
    EXPECT_EQ(r->VrdAanlegSm[2], voor.VrdAanlegSm[2]);
}

TEST_F(Voltooien, VerwerkteProductenAangelegdZijnGekochtEnVoetafdrukGesplitst) {
    const auto& vn = n.Normen_Voer().Nummers;
    // Looked up by code within its own feed group; the resulting number is what marks the batch as
    // a processed product further on.
    const std::int32_t perspulp = n.Normen_Voer().ZoekVoerNr_Code(voer_nt, "BP_perspulp");
    r->VrdAanlegNt[1].SoortNr = perspulp;           // processed: bought
    r->VrdAanlegGk[1].SoortNr = vn.VoerNr_Gk;       // a crop: not
    r->VrdAanlegMp[1].SoortNr = vn.VoerNr_Mp;       // milk products are not marked
    r->VrdBeginNt[1].SoortNr = perspulp;            // nor are stocks
    // Three equal batches, in the opening stock, the closing stock and the stock laid in, so that
    // a different outcome can only come from the list a batch is in.
    for (auto* p : {&r->VrdBeginKv[2], &r->VrdEindKv[3], &r->VrdAanlegKv[4]}) {
        p->Omschr = "Brok";
        p->Voercod = "MV_STAND";
        p->SoortNr = vn.VoerNr_Mengvoer;
        p->RE = "141";
        p->CO2ex = "1000";
    }
    AanvullenVoerpartijen(*r, n);
    EXPECT_TRUE(r->VrdAanlegNt[1].Aankoop);
    EXPECT_FALSE(r->VrdAanlegGk[1].Aankoop);
    EXPECT_FALSE(r->VrdAanlegMp[1].Aankoop);
    EXPECT_FALSE(r->VrdBeginNt[1].Aankoop);
    EXPECT_TRUE(r->VrdAanlegKv[4].Aankoop);  // compound feed is processed
    // The two parts add up to the total again: 311.2 + 688.8 = 1000. One part is checked on the
    // opening stock and the other on the closing stock.
    EXPECT_EQ(r->VrdBeginKv[2].CO2l, "311.2");
    EXPECT_EQ(r->VrdEindKv[3].CO2f, "688.8");
    EXPECT_EQ(r->VrdAanlegKv[4].CO2l, "");  // stock laid in keeps its parts
}

// --- zero values, energy, flags -------------------------------------------------------------

TEST_F(Voltooien, NulwaardenVanVerkochtVoerEnVolggewassen) {
    // A VEM of zero means not filled in and is derived from VEMex, provided there is a quantity. A
    // value that was given, such as the 900 below, is kept.
    r->Afvoer_Gkn[2] = RecVerkoop{.Hoev = 10, .VEMex = 1000};
    r->Afvoer_Ov[4] = RecVerkoop{.Hoev = 0, .VEMex = 1000};  // nothing sold
    r->Aanvoer_Vg = RecVerkoop{.Hoev = 5, .VEM = 900, .VEMex = 1000};
    // This switch decides whether the maize harvest is completed. The grass harvest below has
    // equal figures but its own switch is not set, so its VEM stays zero.
    r->VolgGewas.OogstMaisOpgeven = true;
    r->VolgGewas.Akkerland.OogstMais = RecVolgOogst{.Hoev = 3, .VEMex = 1000};
    r->VolgGewas.Maisland.OogstGras = RecVolgOogst{.Hoev = 3, .VEMex = 1000};  // grass harvest not asked
    AanvullenNulwaarden(*r);
    EXPECT_EQ(r->Afvoer_Gkn[2].VEM, 986);
    EXPECT_EQ(r->Afvoer_Ov[4].VEM, 0);
    EXPECT_EQ(r->Aanvoer_Vg.VEM, 900);
    EXPECT_EQ(r->VolgGewas.Akkerland.OogstMais.VEM, 986);
    EXPECT_EQ(r->VolgGewas.Maisland.OogstGras.VEM, 0);
}

TEST_F(Voltooien, EigenEnergieverbruikVanHetBedrijf) {
    r->EneProdEleBedr = 10000;
    r->EneProdEleTerug = 12000;  // more returned than produced counts as none
    r->EneVerbruikRegis.Elek = {.Totaal = 50000, .Overig = 5000};
    r->EneProdGasBedr = 300;
    r->EneProdGasTerug = 100;
    r->EneVerbruikRegis.Gas = {.Totaal = 1000, .Overig = 200};
    r->EneVerbruikRegis.Dies = {.Totaal = 100, .Overig = 400};
    r->EneVerbruikRegis.LwEur = {.Totaal = 800, .Overig = 300};
    BerekenSaldi(*r);
    // Own use is the total, plus what was produced and not returned, minus other use, with a floor
    // of zero. Electricity: 10000 - 12000 counts as 0, so 50000 + 0 - 5000 = 45000. Gas: 1000 +
    // (300 - 100) - 200 = 1000. Diesel: 100 - 400 would be negative and becomes 0.
    EXPECT_EQ(r->EneVerbruikRegis.Elek.Bedrijf, 45000);
    EXPECT_EQ(r->EneVerbruikRegis.Gas.Bedrijf, 1000);
    EXPECT_EQ(r->EneVerbruikRegis.Dies.Bedrijf, 0);
    EXPECT_EQ(r->EneVerbruikRegis.LwEur.Bedrijf, 500);
}

TEST_F(Voltooien, MestproductenVolgenUitDeInvoer) {
    r->jnIntensief = true;
    // This stall has no cows, only four head of young stock, and still counts as in use.
    r->Stallen[3] = Stal("HA1_1", 0, 4, 0, true);
    r->jnMestVergisting = true;
    r->jnFracDik = true;  // never cleared
    VulStallen(*r, n);
    EXPECT_TRUE(r->jnDmStal && r->jnVmStal && r->jnFracDun && r->jnDigest && r->jnFracDik);
    EXPECT_FALSE(r->jnRenuWat);

    // An air scrubber on a dairy stall in use, or on an intensive category with animals.
    auto metWasser = std::make_unique<TSchermInvoer>();
    // HA1_10 is empty and must not count, so the flag has to come from the single calf in HA1_11.
    // The plan without animals further down repeats the empty HA1_10 and the same intensive
    // category, and there the flag stays off.
    metWasser->Stallen[1] = Stal("HA1_10", 0);
    metWasser->Stallen[2] = Stal("HA1_11", 0, 0, 1);
    VulStallen(*metWasser, n);
    EXPECT_TRUE(metWasser->jnRenuWat);
    auto intensief = std::make_unique<TSchermInvoer>();
    intensief->Intensief.Categorie[4] = RecIntensief{.nDieren = 100, .StalCod = "HD3_3"};
    VulStallen(*intensief, n);
    EXPECT_TRUE(intensief->jnRenuWat);
    auto zonderDieren = std::make_unique<TSchermInvoer>();
    zonderDieren->Stallen[1] = Stal("HA1_10", 0);
    zonderDieren->Intensief.Categorie[4] = RecIntensief{.StalCod = "HD3_3"};
    VulStallen(*zonderDieren, n);
    EXPECT_FALSE(zonderDieren->jnRenuWat || zonderDieren->jnFracDun);
    // Covers all four VulStallen calls above: a stall or category without animals is passed over
    // without a message.
    EXPECT_TRUE(Meldingen().empty());
}

// --- code conversions -----------------------------------------------------------------------

TEST_F(Voltooien, OudeStalcodesOmgezetOfGeweigerd) {
    r->Bestand_Versie = 202312;
    r->Stallen[1].StalCod = "A1. 1";  // spaces do not count
    r->Stallen[5].StalCod = "A3_100";
    r->Intensief.Categorie[4].StalCod = "D3.2.100";
    ConverteerStalcodes(*r, n);
    EXPECT_EQ(r->Stallen[1].StalCod, "HA1_1");
    // The name is filled along with the code, and shows it with a dot where the code itself has an
    // underscore.
    EXPECT_EQ(r->Stallen[1].StalNaam, "Code: HA1.1");
    EXPECT_EQ(r->Stallen[5].StalCod, "HA2_100");
    EXPECT_EQ(r->Intensief.Categorie[4].StalCod, "HD3_100");

    // A current code in a file that can only hold old codes.
    auto melkvee = NieuweInvoer(202312);
    // HA1_3 is a valid code today, but a file of 202312 is older than 202400, so every code in it
    // has to be found in the conversion list. Failing is chosen over passing the code through
    // unconverted.
    melkvee->Stallen[2].StalCod = "HA1_3";
    EXPECT_EQ(Fout([&] { ConverteerStalcodes(*melkvee, n); }),
              "Oude stalcode niet gevonden in conversielijst voor codering stallen melkvee: HA1_3");
    auto intensief = NieuweInvoer(202312);
    intensief->Intensief.Categorie[6].StalCod = "HE5_3";
    EXPECT_EQ(Fout([&] { ConverteerStalcodes(*intensief, n); }),
              "Oude stalcode niet gveonden in conversielijst voor codering stallen intensief: HE5_3");

    // From 202400 (schema 1100) codes without a conversion are current ones and stay.
    for (auto [type, versie, schema] : {std::tuple{xml_nn, 202400, 0}, std::tuple{xml_zr, 0, 1100}}) {
        auto nieuw = NieuweInvoer();
        nieuw->XML_Type = type;
        nieuw->Bestand_Versie = versie;
        nieuw->XML_Schema = schema;
        nieuw->Stallen[1].StalCod = "HA1_3";
        // This code does have a conversion, as the first part of this test shows, but one meant
        // for older files. At the version limit itself it is no longer applied.
        nieuw->Stallen[2].StalCod = "A1.1";
        ConverteerStalcodes(*nieuw, n);
        EXPECT_EQ(nieuw->Stallen[1].StalCod, "HA1_3");
        EXPECT_EQ(nieuw->Stallen[2].StalCod, "A1.1");
    }
}

TEST_F(Voltooien, OudeVoercodesPerVersie) {
    // Each conversion has its own version limit. The one for KV_MENG ends at 202400 or schema
    // 1100, while MP_KM is still converted at those same numbers. As with stalls, xml_nn goes by
    // file version and the other origins by schema.
    struct Geval {
        TxmlType type;
        std::int32_t schema, versie;
        const char* code;
        const char* verwacht;
    } gevallen[] = {
        {xml_nn, 0, 202312, "KV_MENG", "MV_STAND"},
        {xml_nn, 0, 202400, "KV_MENG", "KV_MENG"},
        {xml_nn, 0, 202400, "MP_KM", "MP_kunstmelk"},
        {xml_nn, 0, 202312, "kv_meng", "kv_meng"},  // exact codes only
        {xml_zr, 1099, 0, "KV_MENG", "MV_STAND"},
        {xml_zuz, 1100, 0, "KV_MENG", "KV_MENG"},
        {xml_qf, 1100, 0, "MP_KM", "MP_kunstmelk"},
    };
    for (const auto& g : gevallen) {
        std::string code = g.code;
        // The code is changed in place; one without an applicable conversion comes back unchanged
        // and without an error.
        ConverteerVoercode(code, g.type, g.schema, g.versie, n);
        EXPECT_EQ(code, g.verwacht) << g.code << " " << g.versie << " " << g.schema;
    }
    r->Bestand_Versie = 202312;
    // Slots 60 and 40 lie well into their lists, so converting only the first batches would fail
    // here.
    r->VrdEindKv[60].Voercod = "KV_MENG";
    r->VrdAanlegGk[40].Voercod = "GK_KUIL";
    ConverteerVoercodes(*r, n);
    EXPECT_EQ(r->VrdEindKv[60].Voercod, "MV_STAND");
    EXPECT_EQ(r->VrdAanlegGk[40].Voercod, "GK_40100");
}

// After a conversion the search goes on from the version of the row just used, and the next row
// must be newer than that. A becomes B at 202400, and B to C is also 202400, so it stops at B. X
// becomes Y at 202400, and Y to Z is 202500, so it goes on to Z.
TEST(VoercodesKetting, VolgendeConversieAlleenMetEenNieuwereVersie) {
    ZetDecimaalteken('.');
    // Only the conversion table is replaced by these four rows. The test stands outside the
    // fixture class, which is why it sets the decimal sign and loads a store itself.
    test::FixtureDb db({{"VoerCodEx", "voercodex,voercod,voernaam,versietvn,versiexml\n"
                                      "A,B,x,202400,1100\nB,C,x,202400,1100\n"
                                      "X,Y,x,202400,1100\nY,Z,x,202500,1200\n"}},
                       {test::DataMap}, false);
    auto normen = std::make_unique<TNormen>(db.Pad());
    normen->VulNormen();
    std::string a = "A", x = "X";
    ConverteerVoercode(a, xml_nn, 0, 202300, *normen);
    ConverteerVoercode(x, xml_nn, 0, 202300, *normen);
    EXPECT_EQ(a, "B");
    EXPECT_EQ(x, "Z");
}

// --- soil data of older files, old arable input ------------------------------------------------

TEST_F(Voltooien, BodemgegevensVanOudereBestandenUitDeRegionormen) {
    r->Bestand_Versie = 202305;
    r->Postcode = "2811ab";
    r->MinerEx_Natuur.Regio_OS = 3;
    // The nonzero pcMonst_OS marks this soil as partly sampled, which is why the regional 2.5 also
    // has to turn up as the sampled value below.
    r->MinerEx_Graspr = RecBodemMiner{.Regio_OS = 5, .Regio_SOC = 2.5f, .pcMonst_OS = 40};
    r->MinerEx_Akker.Regio_OS = 7;
    r->OppAkkerH = 2;
    r->Perc_Koolstof = true;
    r->Organ_Mais = RecBodemOrgan{.pcKust = 20, .pcHoog = 80, .pcPerceel = 100};
    VulRegioNormen(*r, n);
    VulBodemNormen(*r, n);
    EXPECT_EQ(r->Miner_Natuur.Regio_OS, 3);
    EXPECT_EQ(r->Miner_GrasWis.Regio_OS, 5);
    EXPECT_EQ(r->Miner_GrasCon.Monst_SOC, 2.5f);  // sampled soils take the regional values
    EXPECT_EQ(r->Miner_BouwCon.Regio_OS, 7);      // no maize: the arable record
    // The typed 20 and 80 give way to the region's 90 and 0, and cfMoerig comes from the region
    // too. The 100 percent that stood under pcPerceel moves to pcRegio.
    EXPECT_EQ(r->Organ_Mais, (RecBodemOrgan{.cfMoerig = 0.3f, .pcKust = 90, .pcHoog = 0, .pcRegio = 100}));
    EXPECT_EQ(r->Organ_Hydro.Kust.grond_dom, "hV");
    EXPECT_EQ(r->Organ_Hydro.Kust.grond_dek, "70");
    // Numbers are written as text with two decimals, using the decimal sign set for the suite.
    EXPECT_EQ(r->Organ_Hydro.Kust.slootafs, "80.00");
    EXPECT_EQ(r->Organ_Hydro.Kust.maaiveld, "-2.10");
    EXPECT_EQ(r->Organ_Hydro.Hoog.ontwat_dom, "ONTWATERD");

    // Without regional norms for the plan the file's own peat values stay.
    auto zonder = NieuweInvoer(202305);
    zonder->Organ_Mais = RecBodemOrgan{.pcKust = 20, .pcHoog = 80, .pcPerceel = 100};
    // This plan has no postcode, so the call also empties the store of the values loaded for 2811.
    // The move from pcPerceel to pcRegio takes place even so; only the replacement of the peat
    // values is left out.
    VulRegioNormen(*zonder, n);
    VulBodemNormen(*zonder, n);
    EXPECT_EQ(zonder->Organ_Mais, (RecBodemOrgan{.pcKust = 20, .pcHoog = 80, .pcRegio = 100}));

    // Current files and plain ZUZ plans are left alone.
    for (auto [versie, programma] : {std::pair{202402, prog_vum}, std::pair{202305, prog_zuz}}) {
        // Starts from the completed plan and compares the whole record afterwards, so a changed
        // value in whichever field fails the test, not only one in Organ_Mais.
        auto nieuw = std::make_unique<TSchermInvoer>(*r);
        nieuw->Bestand_Versie = versie;
        nieuw->Programma = programma;
        nieuw->Organ_Mais = RecBodemOrgan{};
        const TSchermInvoer voor = *nieuw;
        VulBodemNormen(*nieuw, n);
        EXPECT_TRUE(*nieuw == voor) << versie;
    }
}

TEST_F(Voltooien, OudeAkkerbouwVerdeeldOverHoofdEnVolgteelt) {
    r->Bestand_Versie = 202512;
    // Fallow is taken off first: 15 - 1 = 14 ha for main crops, against 20 ha of crops entered.
    // Each crop gets 14 / 20 of its area as main crop, 10 x 0.7 = 7, and the remaining 3 as second
    // crop, so the two still add up to the 10 entered.
    r->OppAkkerH = 15;
    r->Akkerbouw.OppBraak = 1;
    r->Akkerbouw.Gewassen[2].Opp_Akker = 10;
    r->Akkerbouw.Gewassen[5].Opp_Akker = 10;
    r->Akkerbouw.Gewassen[5].Opp_Gras = 1;
    ConverteerOudeAkkerbouw(*r);
    for (int g : {2, 5}) {
        EXPECT_FLOAT_EQ(r->Akkerbouw.Gewassen[g].Opp_AkkH, 7);
        EXPECT_FLOAT_EQ(r->Akkerbouw.Gewassen[g].Opp_AkkV, 3);
        EXPECT_FLOAT_EQ(r->Akkerbouw.Gewassen[g].Opp_Akker, 10);
    }
    EXPECT_FLOAT_EQ(r->Akkerbouw.Gewassen[5].Opp_Totaal, 11);
    EXPECT_TRUE(r->jnAkkerbouw);

    // Three crops of 10 on 10 ha: 3.33 each, the residual 0.01 to the last crop with a second crop.
    auto drie = NieuweInvoer(202305);
    // The arable area is given through OppAkkerR this time. Rounded shares add up to 3 x 3.33 =
    // 9.99, which is why one crop has to take the last 0.01 to reach 10 again.
    drie->OppAkkerR = 10;
    for (int g : {1, 7, 9}) drie->Akkerbouw.Gewassen[g].Opp_Akker = 10;
    ConverteerOudeAkkerbouw(*drie);
    EXPECT_FLOAT_EQ(drie->Akkerbouw.Gewassen[1].Opp_AkkH, 3.33f);
    EXPECT_FLOAT_EQ(drie->Akkerbouw.Gewassen[9].Opp_AkkH, 3.34f);
    EXPECT_FLOAT_EQ(drie->Akkerbouw.Gewassen[9].Opp_AkkV, 6.66f);

    // A current file keeps its split; only the totals follow.
    auto nieuw = NieuweInvoer(202600);
    auto& gewas = nieuw->Akkerbouw.Gewassen[3];
    gewas.Opp_AkkH = 2;
    gewas.Opp_AkkV = 1;
    // Deliberately at odds with the split: the 9 must be replaced by 2 + 1 = 3, and adding the 1
    // ha under maize makes the total 4.
    gewas.Opp_Akker = 9;
    gewas.Opp_Mais = 1;
    ConverteerOudeAkkerbouw(*nieuw);
    EXPECT_FLOAT_EQ(nieuw->Akkerbouw.Gewassen[3].Opp_Akker, 3);
    EXPECT_FLOAT_EQ(nieuw->Akkerbouw.Gewassen[3].Opp_Totaal, 4);
}

TEST_F(Voltooien, FosfaatExcretieVanDeVeestapel) {
    // Young stock is counted per head, 20 in category 2 and 10 in category 3, whatever the milk
    // yield.
    const float jv = 20 * n.Zoek_ExcretieJv_P2O5(2024, 2) + 10 * n.Zoek_ExcretieJv_P2O5(2024, 3);
    // On day 0 there is no period to scale the milk by, so the cows are taken at a yield of 0 in
    // spite of the 900000 kg passed in.
    EXPECT_FLOAT_EQ(BerekenFosfaatExcretie(n, 2024, 0, 100, 20, 10, 900000),
                    jv + 100 * n.Zoek_Excretie_P2O5(2024, 0));
    // Half a year of milk counts double: 9000 kg per cow.
    EXPECT_FLOAT_EQ(BerekenFosfaatExcretie(n, 2024, 182, 100, 20, 10, 448767.12f),
                    jv + 100 * n.Zoek_Excretie_P2O5(2024, 9000));
    // Without cows the yield per cow cannot be worked out; the result is 0 and not a division by
    // zero.
    EXPECT_FLOAT_EQ(BerekenFosfaatExcretie(n, 2024, 365, 0, 0, 0, 900000), 0);
}

// --- sequences per origin -------------------------------------------------------------------

TEST_F(Voltooien, ReeksPerHerkomst) {
    // Gives each origin the same input, so that differences in the outcome come from XML_Type and
    // from what a case changes itself. Schema 1300 is recent enough for the stall code to be left
    // as it is.
    auto plan = [&](TxmlType type) {
        auto p = std::make_unique<TSchermInvoer>(*r);
        p->XML_Type = type;
        p->XML_Schema = 1300;
        p->Postcode = "5491AA";
        p->VrdBeginGk[1] = Partij(n.Normen_Voer().Nummers.VoerNr_Gk, "10", "", "1000");
        p->Stallen[1] = Stal("HA1_10", 80);
        p->EneVerbruikRegis.Prop = {.Totaal = 10};
        return p;
    };
    auto ombrisk = plan(xml_zr);
    // This run has to come before the ZUZ one: it leaves the values of 5491 in the shared store,
    // which the next plan must then clear.
    VoltooiNaLezen(*ombrisk, n);
    EXPECT_EQ(ombrisk->VrdBeginGk[1].DS, "450");
    EXPECT_EQ(n.NormenPC4_Div().Postcode4, 5491);
    EXPECT_EQ(ombrisk->EneVerbruikRegis.Prop.Bedrijf, 10);
    EXPECT_TRUE(ombrisk->jnRenuWat);

    auto zuz = plan(xml_zuz);
    // Just below schema 1100, so the old stall code is still converted.
    zuz->XML_Schema = 1099;
    zuz->Stallen[1].StalCod = "A1.1";
    VoltooiNaLezen(*zuz, n);
    EXPECT_EQ(zuz->VrdBeginGk[1].DS, "450");
    EXPECT_EQ(zuz->Stallen[1].StalCod, "HA1_1");
    EXPECT_EQ(n.NormenPC4_Div().Postcode4, 0);  // the previous farm's regional values are gone
    // The energy balance is not part of the sequence for this origin: own use stays 0 where the
    // same input gave 10 above.
    EXPECT_EQ(zuz->EneVerbruikRegis.Prop.Bedrijf, 0);
    EXPECT_FALSE(zuz->jnRenuWat);

    auto prognose = plan(xml_qf);
    prognose->IsJaarPrognose = true;
    prognose->Jaartal = 2025;
    prognose->Dagnummer = 365;
    prognose->nKoe = 100;
    prognose->Melk_LevFabriek.KgMelk = 850000;
    prognose->Melk_Voeren.KgMelk = 50000;
    // Copied before either plan is completed, so the two differ in IsJaarPrognose alone.
    auto actueel = std::make_unique<TSchermInvoer>(*prognose);
    actueel->IsJaarPrognose = false;
    VoltooiNaLezen(*prognose, n);
    VoltooiNaLezen(*actueel, n);
    // Delivered and fed milk are added: 850000 + 50000 = 900000 kg over 100 cows gives 9000 per
    // cow. Day 365 leaves that unscaled, and there is no young stock to add.
    EXPECT_FLOAT_EQ(prognose->NavigatorDoel.Fosfaat_Recht, 100 * n.Zoek_Excretie_P2O5(2025, 9000));
    EXPECT_EQ(actueel->NavigatorDoel.Fosfaat_Recht, 0);
}

// --- the native file against the norm store -------------------------------------------------

class TvnMetNormen : public Voltooien {
protected:
    void SetUp() override {
        Voltooien::SetUp();
        // Process id and test name together keep test processes that run at the same time from
        // using each other's file.
        pad_ = (std::filesystem::temp_directory_path() /
                ("tolvane_voltooien_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".tvn"))
                   .string();
    }
    void TearDown() override {
        // Removing a file that was never written is not an error, so this also holds for a test
        // that stopped before Schrijf.
        std::filesystem::remove(pad_);
        Voltooien::TearDown();
    }
    void Schrijf(std::int32_t versie) {
        // Binary mode keeps the bytes from being changed by newline translation. The stream is a
        // temporary, so the file is closed and complete when the statement ends. A second call
        // overwrites the first file.
        const auto bytes = PlanBytesInIndeling(*r, versie);
        std::ofstream(pad_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    std::string pad_;
};

TEST_F(TvnMetNormen, OudBestandOmgezetGenummerdEnVoltooid) {
    r->Postcode = "9951 ab";
    r->Stallen[1] = Stal("A1.10", 60);
    // Saved with feed number 0 and an old code on purpose. Reading has to convert the code, then
    // look up the number by the new code, and only then complete DS and VEM; in another order the
    // batch would be skipped as having no feed.
    r->VrdBeginKv[1] = Partij(0, "100", "880", "1000");
    r->VrdBeginKv[1].Voercod = "KV_MENG";
    r->VrdEindMp[2] = Partij(0, "4", "", "1000");
    r->VrdEindMp[2].Voercod = "MP_KM";
    r->EneVerbruikRegis.Elek = {.Totaal = 50000, .Overig = 5000};
    Schrijf(202312);

    TPlanLijst plannen;
    LeesInvoerBestand(pad_, plannen, n, qf_standaard, prog_qf);
    ASSERT_EQ(plannen.size(), 1u);
    const TSchermInvoer& g = plannen[0]->Invoer;
    EXPECT_EQ(g.VrdBeginKv[1].Voercod, "MV_STAND");
    EXPECT_EQ(g.VrdBeginKv[1].SoortNr, n.Normen_Voer().Nummers.VoerNr_Mengvoer);
    EXPECT_EQ(g.VrdBeginKv[1].VEM, "995");
    EXPECT_EQ(g.VrdEindMp[2].Voercod, "MP_kunstmelk");
    EXPECT_EQ(g.VrdEindMp[2].DS, "960");
    EXPECT_EQ(g.Stallen[1].StalCod, "HA1_10");
    EXPECT_TRUE(g.jnRenuWat);
    EXPECT_EQ(g.EneVerbruikRegis.Elek.Bedrijf, 45000);
    // Reading loads the regional norms of the plan into the store that was passed in, where they
    // remain after the call.
    EXPECT_EQ(n.NormenPC6_Bod().Postcode6, "9951AB");
    EXPECT_TRUE(Meldingen().empty());
}

TEST_F(TvnMetNormen, StalcodeZonderConversieInEenOudBestand) {
    r->Stallen[2] = Stal("HA1_3", 60);
    Schrijf(202312);
    TPlanLijst plannen;
    // The error of the conversion is passed on with the path of the file in front, and the plan
    // that failed does not end up in the list.
    EXPECT_EQ(Fout([&] { LeesInvoerBestand(pad_, plannen, n, qf_standaard, prog_qf); }),
              "Uitlezen tvn-bestand: " + pad_ +
                  "\n\nOude stalcode niet gevonden in conversielijst voor codering stallen melkvee: HA1_3");
    EXPECT_TRUE(plannen.empty());

    // The same plan in the layout of 202400 is accepted, so the refusal depends on the file
    // version and not on the code itself.
    Schrijf(202400);
    LeesInvoerBestand(pad_, plannen, n, qf_standaard, prog_qf);
    ASSERT_EQ(plannen.size(), 1u);
    EXPECT_EQ(plannen[0]->Invoer.Stallen[2].StalCod, "HA1_3");
}

TEST_F(TvnMetNormen, OnbekendeVoercodeGeeftGeenVoersoort) {
    r->VrdAanlegNt[3] = Partij(0, "10", "", "1000");
    r->VrdAanlegNt[3].Voercod = "BESTAAT_NIET";
    Schrijf(VersieProgramma);
    TPlanLijst plannen;
    LeesInvoerBestand(pad_, plannen, n, qf_standaard, prog_qf);
    ASSERT_EQ(plannen.size(), 1u);
    // An unknown code gives -1, distinct from the 0 of a batch without a feed. Reading goes on and
    // the plan is kept; the user is told through a single message that names the code.
    EXPECT_EQ(plannen[0]->Invoer.VrdAanlegNt[3].SoortNr, -1);
    EXPECT_EQ(plannen[0]->Invoer.VrdAanlegNt[3].DS, "");  // not completed
    ASSERT_EQ(Meldingen().size(), 1u);
    EXPECT_NE(Meldingen()[0].find("BESTAAT_NIET"), std::string::npos);
}
