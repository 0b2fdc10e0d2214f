// The schema-13 writer: every example read, written and read again gives the same plan but for
// the fields the document does not carry; the faults where writer and reader disagreed; the
// frame (header, number forms, failure); the elements each section carries; and the cases of
// the sections.

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/numbers.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "shipped_norms.h"
#include "xml/import.h"
#include "xml/write_zr013.h"

using namespace tolvane;

namespace {

// The static is built on the first call and lives until the process ends, so every test in this
// file reads and writes against the same norm store. Any change made through the returned
// reference would carry over into the tests that run later.
TNormen& SchrijfNormen() {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    return *normen;
}

// The order matters: the tests on the header and on the failing section take entry 0, the dairy
// farm on sand, by its index. A new example can be appended, and then also joins the round trip
// and the section table through Documenten.
const char* const kSchrijfVoorbeelden[] = {"zandhoeve_melkvee_zand_beweiden.xml", "kleihoeve_melkvee_klei_zonder_beweiden.xml",
                                    "veenhoeve_jongvee_veen_schapen.xml"};

// Reads a document text (messages only go to the list); the plans it holds.
TPlanLijst LeesPlannen(const std::string& tekst, TMeldingen* meldingen = nullptr) {
    TPlanLijst plannen;
    TRapportage rapportage;
    // Stands in for the caller's list when none is passed, so the reader has somewhere to put its
    // messages.
    TMeldingen eigen;
    // The mode is process state and not an argument of the reader, so it has to be set before the
    // call and put back afterwards on both ways out.
    ZetModus(modus_bibliotheek);
    xml::Document d;
    d.LaadTekst(tekst);
    try {
        UitlezenXML(true, plannen, d, &SchrijfNormen(), &rapportage, meldingen ? meldingen : &eigen);
    } catch (...) {
        // A reader that throws must not leave the library mode set for the tests that follow. The
        // exception itself goes on to the caller; HerstelteFouten catches it to report one fixture
        // and go on with the next.
        ZetModus(modus_interactief);
        throw;
    }
    ZetModus(modus_interactief);
    return plannen;
}

// The file is turned into text first and then goes through LeesPlannen, the same path a written
// document takes, so both sides of a round trip are read alike. A count other than one is a
// failure that does not stop the test; with no plan at all the result is null, which is why
// callers assert on it before using the plan.
std::unique_ptr<TPlan> LeesDocument(const std::string& pad) {
    xml::Document d;
    d.LaadBestand(pad);
    TPlanLijst plannen = LeesPlannen(d.Tekst());
    EXPECT_EQ(plannen.size(), 1u) << pad;
    return plannen.empty() ? nullptr : std::move(plannen.front());
}

std::unique_ptr<TPlan> LeesVoorbeeld(const std::string& naam) {
    return LeesDocument(std::string(TOLVANE_EXAMPLES) + "/" + naam);
}

// The farm documents that read: the examples and the fixtures of the writer (the binding's
// fixture of two plans is no farm and does not read).
std::vector<std::string> Documenten() {
    // The paths come out complete, ready for LeesDocument. Both the round-trip test and the
    // section table run over this list, so a fixture added here must survive the round trip and
    // may add elements the table has to name.
    std::vector<std::string> paden;
    for (const char* naam : kSchrijfVoorbeelden) paden.push_back(std::string(TOLVANE_EXAMPLES) + "/" + naam);
    for (const char* naam : {"zr013_schapen_buiten_kringloop.xml", "zr013_jongvee_leeftijden.xml",
                             "zr013_rund122_intern.xml", "zr013_vruchtwisseling_zonder_koolstof.xml"})
        paden.push_back(std::string(TOLVANE_XML_FIXTURES) + "/" + naam);
    return paden;
}

// The written document of a plan; "" when the writer did not complete.
std::string Schrijf(const TSchermInvoer& inv, TMeldingen* meldingen = nullptr, const TZR013SectieProef& proef = {},
                    const std::string& naam = "Boer") {
    ZetModus(modus_bibliotheek);
    xml::Document d;
    // The return value tells whether the writer finished. On a failure the document can still hold
    // the sections written before it, so the text is handed out only when the value is true.
    const bool klaar = MaakXML_ZR013(naam, meldingen, inv, &SchrijfNormen(), d, proef);
    ZetModus(modus_interactief);
    return klaar ? d.Tekst() : "";
}

// Callers pass the tag with its brackets: "<koe>" matches neither "</koe>" nor "<nkoe>", so the
// result is the number of opening tags.
int Telling(const std::string& tekst, const std::string& deel) {
    int n = 0;
    for (std::size_t p = tekst.find(deel); p != std::string::npos; p = tekst.find(deel, p + 1)) ++n;
    return n;
}

// The text between the first <tag> and its </tag>.
std::string Blok(const std::string& tekst, const std::string& tag, int n = 1) {
    // Occurrences are counted from 1, each search starting one character past the previous hit.
    // The result begins with the opening tag itself and stops before the first closing tag after
    // it, so the tag must not be nested within itself. An absent tag gives an empty text, in which
    // a later find for an element fails as it should.
    std::size_t b = std::string::npos;
    for (int i = 0; i < n; ++i) b = tekst.find("<" + tag + ">", b == std::string::npos ? 0 : b + 1);
    if (b == std::string::npos) return "";
    const std::size_t e = tekst.find("</" + tag + ">", b);
    return e == std::string::npos ? "" : tekst.substr(b, e - b);
}

// Runs a test under the decimal separator given as its parameter. The separator is process state
// that reading and writing numbers depend on, so it is saved before the test and put back after
// it; GoogleTest calls TearDown also when an ASSERT ended the test body early.
class SeparatorTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override {
        // Has to come before the new separator is set, or TearDown would restore the test's own
        // value.
        vooraf_ = Decimaalteken();
        ZetDecimaalteken(GetParam());
    }
    void TearDown() override { ZetDecimaalteken(vooraf_); }
    char vooraf_ = '.';
};

// A suite name of its own, so that the round-trip tests are instantiated and filtered apart from
// the writer tests that share the same fixture.
class Zr013Terugleest : public SeparatorTest {};

// Two comparisons per document. The field comparison between the first and second plan names what
// changed, and writing the second plan must give the same text as the first time.
TEST_P(Zr013Terugleest, DocumentenKomenGelijkTerug) {
    for (const std::string& naam : Documenten()) {
        const auto plan = LeesDocument(naam);
        ASSERT_TRUE(plan) << naam;
        const std::string tekst = Schrijf(plan->Invoer);
        // An empty text means that the writer stopped; reading it back would only bury that cause
        // under a second error.
        ASSERT_NE(tekst, "") << naam;
        const TPlanLijst terug = LeesPlannen(tekst);
        ASSERT_EQ(terug.size(), 1u) << naam;
        for (const TVeldVerschil& v : TerugleesVerschillen(plan->Invoer, terug.front()->Invoer))
            ADD_FAILURE() << naam << ": " << v.Naam << " " << v.WaardeA << " -> " << v.WaardeB;
        // The second writing must equal the first character for character. That also catches a
        // difference which the field comparison does not report but which does reach the document.
        EXPECT_EQ(Schrijf(terug.front()->Invoer), tekst) << naam;
    }
}

// Rows after a slot without description or stall code come back one slot up, with what goes
// with them; the comparison takes the plan's rows packed as written.
TEST_P(Zr013Terugleest, RijenMetGatenKomenAaneengeslotenTerug) {
    auto plan = LeesVoorbeeld("kleihoeve_melkvee_klei_zonder_beweiden.xml");
    ASSERT_TRUE(plan);
    TSchermInvoer& inv = plan->Invoer;
    const RecKunstmestPartij partij = inv.Kunstmesten[1];
    ASSERT_FALSE(partij.Omschr.empty());
    // Empties the slots first, so that the three lots placed below are the only ones and the gaps
    // between them are known.
    for (int k = 1; k <= 40; ++k) inv.Kunstmesten[k] = {};
    // Slots 1, 4 and 9 are written one after the other and so come back as 1, 2 and 3. The
    // descriptions km1, km4 and km9 keep the old slot number, which shows where each lot went.
    for (int k : {1, 4, 9}) {
        inv.Kunstmesten[k] = partij;
        inv.Kunstmesten[k].Omschr = "km" + std::to_string(k);
    }
    inv.OppMaisH = 2;
    // An amount that hangs on the slot number and not on the lot record. The lot of slot 4 comes
    // back in slot 2, so the 77 must be found in KmToedMais[2]; left at index 4 it would belong to
    // no lot.
    inv.KmToedMais[4] = 77;
    // The copy has to be made before slot 1 is cleared. Afterwards slot 1 is a gap at the front,
    // so the stall of slot 2 is expected back in slot 1.
    inv.Stallen[5] = inv.Stallen[1];
    inv.Stallen[1] = {};
    const TPlanLijst terug = LeesPlannen(Schrijf(inv));
    ASSERT_EQ(terug.size(), 1u);
    const TSchermInvoer& t = terug.front()->Invoer;
    EXPECT_EQ(t.Kunstmesten[2].Omschr, "km4");
    EXPECT_EQ(t.KmToedMais[2], 77);
    EXPECT_EQ(t.Stallen[1].StalCod, inv.Stallen[2].StalCod);
    for (const TVeldVerschil& v : TerugleesVerschillen(inv, t))
        ADD_FAILURE() << v.Naam << " " << v.WaardeA << " -> " << v.WaardeB;
}

// One fixture per place where writer and reader disagreed; each failed before the writer
// carried what the reader asks for.
TEST_P(Zr013Terugleest, HerstelteFouten) {
    struct Geval {
        const char* Fixture;
        // One predicate for both sides: on the plan as first read it proves that the fixture
        // really holds the value, on the plan read back it proves that the value survived.
        bool (*Klopt)(const TSchermInvoer&);
    };
    // The lambdas capture nothing, which lets them convert to plain function pointers. The exact
    // comparison with 4.25 holds because that number has an exact binary form; a value such as 4.2
    // read from text would need more care.
    static const Geval kGevallen[] = {
        {"zr013_schapen_buiten_kringloop.xml",
         [](const TSchermInvoer& i) { return i.OvGraas[7].nDieren == 20 && i.OvGraas[7].jnEigenVoer; }},
        {"zr013_jongvee_leeftijden.xml", [](const TSchermInvoer& i) { return i.LftJvAan == 24 && i.LftJvAfv == 20; }},
        {"zr013_rund122_intern.xml", [](const TSchermInvoer& i) { return i.OvGraas[6].nIntern == 3; }},
        {"zr013_vruchtwisseling_zonder_koolstof.xml",
         [](const TSchermInvoer& i) { return i.Teeltw_Graspr.OppContinu == 4.25f; }},
    };
    for (const Geval& g : kGevallen) {
        SCOPED_TRACE(g.Fixture);
        const auto plan = LeesDocument(std::string(TOLVANE_XML_FIXTURES) + "/" + g.Fixture);
        ASSERT_TRUE(plan);
        // Without this check a fixture that had lost its special value would pass the round trip
        // while testing nothing.
        ASSERT_TRUE(g.Klopt(plan->Invoer));
        TPlanLijst terug;
        // A reader that refuses the written document throws. Catching it here turns that into a
        // failure under this fixture's name and lets the loop try the remaining ones.
        try {
            terug = LeesPlannen(Schrijf(plan->Invoer));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        ASSERT_EQ(terug.size(), 1u);
        EXPECT_TRUE(g.Klopt(terug.front()->Invoer));
        for (const TVeldVerschil& v : TerugleesVerschillen(plan->Invoer, terug.front()->Invoer))
            ADD_FAILURE() << v.Naam << " " << v.WaardeA << " -> " << v.WaardeB;
    }
}

// Each round-trip test runs once with a comma and once with a point, since a number written under
// one separator has to be read under the same one.
INSTANTIATE_TEST_SUITE_P(Scheidingstekens, Zr013Terugleest, ::testing::Values(',', '.'));

// --- the elements of each section ----------------------------------------------------------
// The reader takes an element only where it asks for it, so one written in the wrong place (a
// CO2ex of a feed lot in VRDAANLEG) reads back without a difference. The table pins, per place
// below PLAN, the children written there over the examples and the writer's fixtures. A place
// with '*' stands for every place it matches that no earlier row names; its children are the
// union over them.
struct TSectieRij {
    const char* Plaats;
    // Names separated by blanks. They are compared as a set, so their order and the number of
    // times an element occurs play no part.
    const char* Kinderen;
};
const TSectieRij kSectieInhoud[] = {
    {"", "ALGEMEEN BEDRIJF VRDBEGIN VRDAANLEG VRDEIND OVGRAASDIER INTENSIEF AKKERBOUW BODEMGEWAS OOGSTOVERIG "
         "MESTBEWERK ORGMEST KUNSTMEST HUISVESTING ENERGIE EXTRA"},
    {"ALGEMEEN", "historie_nr plannaam landcode optienr typebedrijfnr jaartal omschrijving veehouder adres postcode "
                 "plaats kvk_nummer brs_nummer ubn_nummer1 ubn_nummer2 ubn_nummer3 ubn_nummer4 biobedrijf "
                 "perctool_fosfaat perctool_koolstof perctool_vruchtw screening_aan gemachtigde1 gemachtigde2 "
                 "gevolmachtigde1 gevolmachtigde2 historie1 historie2"},
    {"BEDRIJF", "Veestapel Melk Mest Grond Systeem Gebruiksruimte"},
    {"BEDRIJF/Veestapel", "koe pink kalf nuka rasnr lftjvaan lftjvafv"},
    {"BEDRIJF/Veestapel/nuka", "aanvoer_n afvoer_nlev afvoer_ndood"},
    {"BEDRIJF/Veestapel/*", "aanwezig aanvoer_n aanvoer_lft afvoer_nlev afvoer_ndood afvoer_lft"},
    {"BEDRIJF/Melk", "LeveringFabr ZelfZuivelen VoerenKalf ProdOverig"},
    {"BEDRIJF/Melk/ZelfZuivelen", "kgmelk"},
    {"BEDRIJF/Melk/*", "kgmelk pcvet pceiwit ghureum ghfosfor"},
    {"BEDRIJF/Mest", "Stal pcdrijf_mk pcdrijf_pi pcdrijf_ka"},
    {"BEDRIJF/Mest/Stal", "stalcod nkoe npink nkalf primapart"},
    {"BEDRIJF/Grond", "opp_prgras opp_natuur opp_mais opp_akker"},
    {"BEDRIJF/Grond/*", "arm laag neutraal ruim hoog"},
    {"BEDRIJF/Systeem", "weidmk_b weidmk_o zstvmk_b zstvmk_o combimk_b combimk_o weidpi_o weidka_o"},
    {"BEDRIJF/Systeem/*", "dagen uren pcnatuur"},
    {"BEDRIJF/Gebruiksruimte", "stikstof_dm stikstof_tot fosfaat_tot"},
    // Feed lots: the same table of elements for the three stocks, but the sales only in the
    // opening stock and the new lots, CO2ex only in the opening and closing stock, the nature
    // share only in the new lots.
    {"VRDBEGIN", "Graskuil Snijmais Overigrvbp Krachtvoer Melkpoeder"},
    {"VRDBEGIN/Graskuil", "omschr voercod aankoop buurt hoev verkoop ds vem2022 re p ras ndf ch4_0 ch4_40 ch4_80"},
    {"VRDBEGIN/Snijmais", "omschr voercod aankoop buurt hoev verkoop ds vem2022 re p ras ndf zet"},
    {"VRDBEGIN/Overigrvbp",
     "omschr voercod aankoop buurt hoev verkoop ds vem2022 re p ch4_0 ch4_40 ch4_80 co2b co2f co2v co2l"},
    {"VRDBEGIN/Krachtvoer", "omschr voercod aankoop buurt hoev verkoop ds vem2022 re p sil bov ch4_0 ch4_40 ch4_80 "
                            "co2b co2f co2v co2l co2ex"},
    {"VRDBEGIN/Melkpoeder", "omschr voercod hoev verkoop ds vem2022 re p"},
    {"VRDAANLEG", "Graskuil Snijmais Overigrvbp Krachtvoer Melkpoeder"},
    {"VRDAANLEG/Graskuil",
     "omschr voercod aankoop buurt hoev verkoop ds vem2022 re p ras ndf ch4_0 ch4_40 ch4_80 pcnatuur"},
    {"VRDAANLEG/Snijmais", "omschr voercod aankoop buurt hoev verkoop ds vem2022 re p ras ndf zet"},
    {"VRDAANLEG/Overigrvbp",
     "omschr voercod aankoop buurt hoev verkoop ds vem2022 re p ch4_0 ch4_40 ch4_80 co2b co2f co2v co2l"},
    {"VRDAANLEG/Krachtvoer",
     "omschr voercod aankoop buurt hoev verkoop ds vem2022 re p sil bov ch4_0 ch4_40 ch4_80 co2b co2f co2v co2l"},
    {"VRDAANLEG/Melkpoeder", "omschr voercod hoev verkoop ds vem2022 re p"},
    {"VRDEIND", "Graskuil Snijmais Overigrvbp Krachtvoer Melkpoeder"},
    {"VRDEIND/Graskuil", "omschr voercod aankoop buurt hoev ds vem2022 re p ras ndf ch4_0 ch4_40 ch4_80"},
    {"VRDEIND/Snijmais", "omschr voercod aankoop buurt hoev ds vem2022 re p ras ndf zet"},
    {"VRDEIND/Overigrvbp", "omschr voercod aankoop buurt hoev ds vem2022 re p ch4_0 ch4_40 ch4_80 co2b co2f co2v co2l"},
    {"VRDEIND/Krachtvoer",
     "omschr voercod aankoop buurt hoev ds vem2022 re p sil bov ch4_0 ch4_40 ch4_80 co2b co2f co2v co2l co2ex"},
    {"VRDEIND/Melkpoeder", "omschr voercod hoev ds vem2022 re p"},
    {"OVGRAASDIER", "aanwezig vgn_weid rund104 rund120 rund115 rund116 rund117 rund122 schaap550 schaap551 "
                    "schaap552 geit600 geit601 geit602 paard941 paard943 ezel961 buffel991 buffel992"},
    {"OVGRAASDIER/rund*", "gemaanw intern aankoop verkoop pcdrijf eigenvoer"},  // cattle: own rearing
    {"OVGRAASDIER/*", "gemaanw aankoop verkoop pcdrijf eigenvoer"},
    {"INTENSIEF", "aanwezig"},
    {"AKKERBOUW", "aanwezig gpsgranen luzerne klaver bieten ccmmks granengr granenkl graszaad peulvruchten "
                  "aardappelen pootgoed uienbollen groentbla groentove ovegewas oppbraak"},
    {"AKKERBOUW/*/oogst", "hpafvoer hpoverig hpgehafn hpgehafp bpafvoer bpstrooi bpgehafn bpgehafp"},
    {"AKKERBOUW/*", "opp_gras opp_mais opp_akkh opp_akkv oogst"},
    {"BODEMGEWAS", "Grondsoort BodemMiner BodemOrgan OrganKust OrganHoog Bouwplan Klaver Ganzen VangVolggewas"},
    {"BODEMGEWAS/Grondsoort", "bodem_graspr1 bodem_graspr2 bodem_graspr3 bodem_graspr4 bodem_graspr5 bodem_graspr6 "
                              "bodem_natuur1 bodem_natuur2 bodem_natuur3 bodem_natuur4 bodem_natuur5 bodem_natuur6 "
                              "bodem_mais1 bodem_mais2 bodem_mais3 bodem_mais4 bodem_mais5 bodem_mais6 bodem_akker1 "
                              "bodem_akker2 bodem_akker3 bodem_akker4 bodem_akker5 bodem_akker6"},
    {"BODEMGEWAS/BodemMiner", "GrasCon GrasWis Natuur BouwCon BouwWis"},
    {"BODEMGEWAS/BodemMiner/*", "regio_soc regio_cn regio_lutum regio_os monst_soc monst_cn monst_lutum monst_os "
                                "pcdek_cn pcdek_lutum pcdek_os pchandm"},
    {"BODEMGEWAS/BodemOrgan", "Graspr Natuur Mais Akker"},
    {"BODEMGEWAS/BodemOrgan/*", "pcperceel pckust cfmoerig"},
    {"BODEMGEWAS/OrganKust", "profiel_dom profiel_dek grond_dom grond_dek arche_dom arche_dek slootafst maaiveld "
                             "zomerpeil winterpeil draindruk drainondw maatregel co2"},
    {"BODEMGEWAS/OrganHoog", "grond_dom grond_dek ontwat_dom ontwat_dek co2"},
    {"BODEMGEWAS/Bouwplan", "opp_blijgras opp_zaaigras opp_continub opp_wisselb1 opp_nietlandb graspr_oppcon "
                            "graspr_oppwis1 graspr_pcgras mais_oppcon mais_oppwis1 mais_pcgras akker_oppcon "
                            "akker_oppwis1 akker_pcgras"},
    {"BODEMGEWAS/Klaver", "oppervlakte bezetting"},
    {"BODEMGEWAS/Ganzen", "prgras_oppschade prgras_vraatschade natuur_oppschade natuur_vraatschade"},
    {"BODEMGEWAS/VangVolggewas", "vang_mais_gbwel vang_mais_gbniet vang_akker_gbwel vang_akker_gbniet "
                                 "volg_gras_maisteelt volg_mais_grasteelt volg_akker_grasteelt volg_akker_maisteelt"},
    {"OOGSTOVERIG", "AfvoerVoer AanAfvGras OogstVolggewas"},
    {"OOGSTOVERIG/AfvoerVoer", "afv_gkn_nbvers afv_gkn_nbkuil afv_gkp_nbvers afv_gkp_nbkuil afv_sm_nbvers afv_sm_nbkuil"},
    {"OOGSTOVERIG/AfvoerVoer/*", "hoev gehn gehp gehv2"},
    {"OOGSTOVERIG/AanAfvGras", "aan_gras_hoev afv_grasn_hoev afv_grasp_hoev"},
    {"OOGSTOVERIG/OogstVolggewas", "jnopgevengras jnopgevenmais jnopgevenakker"},
    {"MESTBEWERK", "MestVergist MestscheidenGraas Meststrippen"},
    {"MESTBEWERK/MestVergist", "aanwezig"},
    {"MESTBEWERK/MestscheidenGraas", "jnscheiden"},
    {"MESTBEWERK/Meststrippen", "jnstrippen"},
    {"ORGMEST", "MethodeDm DmGraas VmGraas DmStal VmStal Compost FracDun FracDik SpuiWat MinConc Digest Overig Vizura"},
    {"ORGMEST/MethodeDm", "pcmeth_gras1 pcmeth_gras2 pcmeth_gras3 pcmeth_gras4 pcmeth_gras5 pcmeth_gras6 "
                          "pcmeth_bouw1 pcmeth_bouw2 pcmeth_bouw3 pcmeth_bouw4 pcmeth_bouw5"},
    {"ORGMEST/Vizura", "begin_ltr aanv_ltr eind_ltr"},
    {"ORGMEST/*/VrdBegin", "tonmest gehn gehp2o5"},
    {"ORGMEST/*/VrdEind", "tonmest gehn gehp2o5"},
    {"ORGMEST/*/Aanvoer", "tonmest kgn kgp2o5"},
    {"ORGMEST/*/Afvoer", "tonmest kgn kgp2o5"},
    {"ORGMEST/*/Toediening", "natuur mais bieten granengr mais_vang akker_vang"},
    {"ORGMEST/*", "Aanwezig VrdBegin Aanvoer Afvoer VrdEind Toediening"},
    {"KUNSTMEST", "Km MethodeUreKor MethodeUreVlb"},
    {"KUNSTMEST/Km", "Soort Mineralen VrdBegin Aanvoer Afvoer VrdEind Toediening"},
    {"KUNSTMEST/Km/Soort", "omschr kmcod vormvlb"},
    {"KUNSTMEST/Km/Mineralen", "pcnamm pcnnit pcnure pcfosf pckali pccaco3 pcmgco3"},
    {"KUNSTMEST/Km/Toediening", "natuur mais bieten granengr mais_vang akker_vang"},
    {"KUNSTMEST/MethodeUreKor", "pcmeth_zonzuur pcmeth_metzuur"},
    {"KUNSTMEST/MethodeUreVlb", "pcmeth_zonzuur pcmeth_metzuur pcmeth_inject"},
    {"HUISVESTING", "Melkstallen Mestopslag Strooisel"},
    {"HUISVESTING/Melkstallen", "jnaanwezig melksysteemnr pcaandeel nmelkstellen namssystemen nmelkmalennr "
                                "reinsysteemnr reinafvoernr energiebronnr voorkoeler warmeterug ruimeleiding"},
    {"HUISVESTING/Mestopslag", "capmestopslag methoxi_aanwezig methoxi_soortnr methoxi_capopslag"},
    {"HUISVESTING/Strooisel", "Akkerbouw Voorraad GebruikStro GebruikZaagsel GebruikKalk GebruikOverig"},
    {"HUISVESTING/Strooisel/Akkerbouw", "afvoer vrdeind"},
    {"HUISVESTING/Strooisel/Voorraad", "omschrijving soortnr aanvoer afvoer vrdbegin vrdeind stikstof fosfor"},
    {"HUISVESTING/Strooisel/*", "melkvee ovgraas"},
    {"ENERGIE", "EneProductie EneVerbruik EneGroen"},
    {"ENERGIE/EneProductie",
     "elek_aanw elek_prod elek_terug elek_pczon elek_pcwind elek_pcbiomassa elek_pcoverig gas_aanw"},
    {"ENERGIE/EneVerbruik", "Elektriciteit Aardgas Diesel Propaan Stookolie Loonwerk"},
    {"ENERGIE/EneVerbruik/Propaan", "aanwezig registratie"},
    {"ENERGIE/EneVerbruik/Stookolie", "aanwezig registratie"},
    {"ENERGIE/EneVerbruik/Loonwerk", "totaal overig"},
    {"ENERGIE/EneVerbruik/*", "aanwezig registratie totaal overig"},
    {"ENERGIE/EneGroen", "pcelek pcgas pcdies"},
    {"EXTRA", "PensfermSpec GewichtSpec OxidatieSpec"},
    {"EXTRA/PensfermSpec", "jnspec correctie"},
    {"EXTRA/GewichtSpec", "jnspec factor"},
    {"EXTRA/OxidatieSpec", "jnspec pcoxidatie"},
};

using TInhoud = std::map<std::string, std::set<std::string>>;

// The children written at each place below PLAN, every list item at its tag.
void Verzamel(const pugi::xml_node& el, const std::string& plaats, TInhoud& inhoud) {
    // Walks the tree depth first and builds the path on the way down: from PLAN to "BEDRIJF", then
    // "BEDRIJF/Veestapel", then "BEDRIJF/Veestapel/koe". Repeated items such as Stal or Km share
    // one path, so their children merge into one set.
    for (const pugi::xml_node& kind : el.children()) {
        // Text inside an element is a node as well and has no name to record.
        if (kind.type() != pugi::node_element) continue;
        inhoud[plaats].insert(kind.name());
        // An element holding just text, or nothing, is recorded as a child of its parent but gets
        // no place of its own. Without this test the walk would still record nothing for such an
        // element; with it, the descent stays limited to elements that hold others.
        if (kind.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; }))
            Verzamel(kind, plaats.empty() ? kind.name() : plaats + "/" + kind.name(), inhoud);
    }
}

// Splits on white space into a sorted set, the same form in which Verzamel gathers names, so a
// table row and the written document become comparable.
std::set<std::string> Namen(const char* tekst) {
    std::istringstream s(tekst);
    std::set<std::string> namen;
    for (std::string naam; s >> naam;) namen.insert(naam);
    return namen;
}

// Because the set is sorted, equal sets give equal texts. Comparing the texts makes a failure
// print both lists in full.
std::string Lijst(const std::set<std::string>& namen) {
    std::string t;
    for (const std::string& n : namen) t += (t.empty() ? "" : " ") + n;
    return t;
}

TEST(Zr013Secties, ElkeSectieDraagtDeElementenVanDeTabel) {
    // Gathered over all documents before anything is compared, since no single farm has to use
    // every element: one row may need the sheep of one document and the milk of another.
    TInhoud inhoud;
    for (const std::string& naam : Documenten()) {
        const auto plan = LeesDocument(naam);
        ASSERT_TRUE(plan) << naam;
        xml::Document d;
        d.LaadTekst(Schrijf(plan->Invoer));
        Verzamel(d.Pugi().document_element().child("PLAN"), "", inhoud);
    }
    // Each place to the first row that matches it.
    std::vector<std::set<std::string>> perRij(std::size(kSectieInhoud));
    // Visits the places that were really written, so a place the table does not know shows up
    // here, while a row that no place reaches shows up in the comparison at the end.
    for (const auto& [plaats, kinderen] : inhoud) {
        std::size_t r = 0;
        while (r < std::size(kSectieInhoud) && fnmatch(kSectieInhoud[r].Plaats, plaats.c_str(), FNM_PATHNAME) != 0)
            ++r;
        // Reported and skipped, because r now lies past the end and may not be used as an index
        // into perRij.
        if (r == std::size(kSectieInhoud)) {
            ADD_FAILURE() << "geschreven onder " << plaats << ", niet in de tabel: " << Lijst(kinderen);
            continue;
        }
        // Several places can share a wildcard row, so their children are added together and not
        // compared place by place.
        perRij[r].insert(kinderen.begin(), kinderen.end());
    }
    // A row that matched no place has an empty set here and fails against its own list, so
    // outdated rows do not linger.
    for (std::size_t r = 0; r < std::size(kSectieInhoud); ++r)
        EXPECT_EQ(Lijst(perRij[r]), Lijst(Namen(kSectieInhoud[r].Kinderen))) << "onder " << kSectieInhoud[r].Plaats;
}

class Zr013Schrijver : public SeparatorTest {};

TEST_P(Zr013Schrijver, KopEnGetalvormen) {
    const auto plan = LeesVoorbeeld(kSchrijfVoorbeelden[0]);
    ASSERT_TRUE(plan);
    // A copy, changed step by step below; the first check still writes the plan as it was read and
    // expects schema 1300.
    TSchermInvoer inv = plan->Invoer;
    EXPECT_NE(Schrijf(inv).find("<schema>1300</schema>"), std::string::npos);
    // The same plan with this switch on must carry schema 1350 in its header.
    inv.IsVersiePlus = true;
    // The history number is expected as 0 in the document whatever the plan says, and with no
    // historie1 element beside it.
    inv.HistorieNr = 1;
    // An empty text still gets its element, with nothing between the tags, instead of being left
    // out.
    inv.Gemachtigde2 = "";
    // Three number forms, with at most four decimals. 0.5 keeps its leading zero and gets no
    // trailing zeros; 0.00004 rounds to nothing and becomes a bare 0, without separator or sign;
    // 2.123456 rounds up in the fourth decimal to 2.1235.
    inv.nKoe = 0.5f;
    inv.nPink = 0.00004f;
    inv.nKalf = 2.123456f;
    const std::string tekst = Schrijf(inv);
    const std::string d(1, GetParam());
    EXPECT_NE(tekst.find("<schema>1350</schema>"), std::string::npos);
    EXPECT_NE(tekst.find("<historie_nr>0</historie_nr>"), std::string::npos);
    EXPECT_EQ(Telling(tekst, "<historie1>"), 0);
    EXPECT_EQ(Telling(tekst, "<PLAN>"), 1);
    EXPECT_NE(tekst.find("<gemachtigde2></gemachtigde2>"), std::string::npos);
    // The element aanwezig occurs under several kinds of animal, so the search is narrowed to the
    // herd and then to one kind. Looking through the whole text could find another animal's
    // number.
    const std::string veestapel = Blok(tekst, "Veestapel");
    EXPECT_NE(Blok(veestapel, "koe").find("<aanwezig>0" + d + "5</aanwezig>"), std::string::npos);
    EXPECT_NE(Blok(veestapel, "pink").find("<aanwezig>0</aanwezig>"), std::string::npos);
    EXPECT_NE(Blok(veestapel, "kalf").find("<aanwezig>2" + d + "1235</aanwezig>"), std::string::npos);
}

TEST_P(Zr013Schrijver, FoutInEenSectieGeeftEenMeldingEnGeenDocument) {
    const auto plan = LeesVoorbeeld(kSchrijfVoorbeelden[0]);
    ASSERT_TRUE(plan);
    TMeldingen meldingen;
    std::vector<std::string> gezien;
    // The writer is called directly here and not through Schrijf, which would return an empty text
    // and hide what the document holds after a failure.
    xml::Document d;
    ZetModus(modus_bibliotheek);
    const bool klaar = MaakXML_ZR013("X", &meldingen, plan->Invoer, &SchrijfNormen(), d, [&](std::string_view sectie) {
        // Recorded before the throw, so the failing section closes the list and anything after it
        // would prove that the writer went on.
        gezien.emplace_back(sectie);
        if (sectie == "VRDAANLEG") throw EFout("kapot");
    });
    ZetModus(modus_interactief);
    EXPECT_FALSE(klaar);
    // Exactly one message, with the name passed to the writer, the section that failed and the
    // text of the exception.
    EXPECT_EQ(meldingen, std::vector<std::string>{"Vullen XML: Probleem bij bedrijf X: \nFout in VRDAANLEG: kapot"});
    // The probe is called in the order in which sections are written, and the failure in the third
    // ends the run: no call for VRDEIND follows. ALGEMEEN does not appear, as the writer does not
    // report it to the probe.
    EXPECT_EQ(gezien, (std::vector<std::string>{"BEDRIJF", "VRDBEGIN", "VRDAANLEG"}));
    const std::string tekst = d.Tekst();
    // What was finished before the failure stays in the document and later sections are absent, so
    // it is the false return value that tells a caller not to use it.
    EXPECT_NE(tekst.find("<VRDBEGIN>"), std::string::npos);
    EXPECT_EQ(tekst.find("<VRDEIND>"), std::string::npos);
    EXPECT_EQ(tekst.find("<OVGRAASDIER>"), std::string::npos);
}

TEST_P(Zr013Schrijver, Sectiegevallen) {
    // A case changes a freshly read example through Zet and inspects the written text through
    // Toets. Naam goes into the trace, so a failed check inside a lambda can be told from those of
    // the other cases.
    struct Geval {
        const char* Naam;
        const char* Voorbeeld;
        void (*Zet)(TSchermInvoer&);
        void (*Toets)(const std::string& tekst);
    };
    static const Geval kGevallen[] = {
        {"jongvee zonder koe, melk en nkoe", "veenhoeve_jongvee_veen_schapen.xml",
         [](TSchermInvoer& i) { i.Stallen[1].StalCod = "A1"; },
         [](const std::string& t) {
             // Elements that belong to dairy cows must be missing entirely, not written as zero.
             // The brackets keep "<koe>" and "<nkoe>" apart, so each is counted on its own.
             EXPECT_EQ(Telling(t, "<koe>"), 0);
             EXPECT_EQ(Telling(t, "<nuka>"), 0);
             EXPECT_EQ(Telling(t, "<Melk>"), 0);
             EXPECT_EQ(Telling(t, "<nkoe>"), 0);
             EXPECT_EQ(Telling(t, "<weidmk_b>"), 0);
             EXPECT_EQ(Telling(t, "<Melkstallen>"), 0);
             // The counterpart of the absences above: the age at purchase of young stock is
             // written for a farm of this kind.
             EXPECT_EQ(Telling(t, "<lftjvaan>"), 1);
         }},
        {"stallen in plaats 2 en 5", "zandhoeve_melkvee_zand_beweiden.xml",
         [](TSchermInvoer& i) {
             // Clearing the code is enough to make a slot count as empty; whatever else the stall
             // holds is then not written. The two stalls left must follow each other in slot
             // order.
             for (int k = 1; k <= 8; ++k) i.Stallen[k].StalCod = "";
             i.Stallen[2].StalCod = "TWEE";
             i.Stallen[5].StalCod = "VIJF";
         },
         [](const std::string& t) {
             EXPECT_EQ(Telling(t, "<Stal>"), 2);
             EXPECT_NE(Blok(t, "Stal", 1).find("TWEE"), std::string::npos);
             EXPECT_NE(Blok(t, "Stal", 2).find("VIJF"), std::string::npos);
         }},
        {"getypte hoeveelheid blijft", "zandhoeve_melkvee_zand_beweiden.xml",
         [](TSchermInvoer& i) {
             i.VrdBeginGk[1].Omschr = "kuil";
             // This amount is held as text and must reach the document as typed. In the run with a
             // point as separator the comma still has to stay.
             i.VrdBeginGk[1].Hoev = "12,5";
         },
         [](const std::string& t) { EXPECT_NE(Blok(t, "VRDBEGIN").find("<hoev>12,5</hoev>"), std::string::npos); }},
        {"kunstmest 1, 4 en 9", "kleihoeve_melkvee_klei_zonder_beweiden.xml",
         [](TSchermInvoer& i) {
             // Just the descriptions are cleared while the rest of each lot remains, which shows
             // that a lot without a description is skipped whatever else it contains.
             for (int k = 1; k <= 40; ++k) i.Kunstmesten[k].Omschr = "";
             for (int k : {1, 4, 9}) i.Kunstmesten[k].Omschr = "km" + std::to_string(k);
             i.OppMaisH = 1;
             i.KmToedMais[4] = 77;
         },
         [](const std::string& t) {
             EXPECT_EQ(Telling(t, "<Km>"), 3);
             // The second Km written is the lot from slot 4, so both its description and the 77
             // for maize must stand in this one block.
             const std::string rij2 = Blok(t, "Km", 2);
             EXPECT_NE(rij2.find("<omschr>km4</omschr>"), std::string::npos);
             EXPECT_NE(rij2.find("<mais>77</mais>"), std::string::npos);
         }},
        {"melkrobot", "zandhoeve_melkvee_zand_beweiden.xml",
         [](TSchermInvoer& i) {
             // With milking system 3 the first installation is a robot: it must carry the number
             // of robots and the cleaning system, and not the elements for milking places and the
             // wide pipeline.
             i.Melkstallen[1].jnAanwezig = true;
             i.Melkstallen[1].MelkSysteemNr = 3;
             i.Melkstallen[2].jnAanwezig = false;
         },
         [](const std::string& t) {
             // An installation that is not present still gets its element, so the count is two;
             // the details such as pcaandeel are left out of the second.
             EXPECT_EQ(Telling(t, "<Melkstallen>"), 2);
             const std::string ams = Blok(t, "Melkstallen", 1);
             EXPECT_NE(ams.find("<namssystemen>"), std::string::npos);
             EXPECT_NE(ams.find("<reinsysteemnr>"), std::string::npos);
             EXPECT_EQ(ams.find("<nmelkstellen>"), std::string::npos);
             EXPECT_EQ(ams.find("<ruimeleiding>"), std::string::npos);
             EXPECT_EQ(Blok(t, "Melkstallen", 2).find("<pcaandeel>"), std::string::npos);
         }},
        {"digestaat scheiden", "zandhoeve_melkvee_zand_beweiden.xml",
         [](TSchermInvoer& i) {
             // Digestion is switched on together with separation, so that the digestate has
             // something to come from. Both MethodeVol and MethodeDik are set, and the document is
             // expected to answer methodevol with false.
             i.jnMestVergisting = true;
             i.ScheidenDigest.jnScheiden = true;
             i.ScheidenDigest.MethodeVol = true;
             i.ScheidenDigest.MethodeDik = true;
         },
         [](const std::string& t) {
             const std::string digest = Blok(t, "MestscheidenDigest");
             EXPECT_NE(digest.find("<methodevol>false</methodevol>"), std::string::npos);
             EXPECT_NE(digest.find("<drijfin_opg>false</drijfin_opg>"), std::string::npos);
             // With drijfin_opg false there is no amount entered for the input, so the element for
             // the tonnes must be absent rather than zero.
             EXPECT_EQ(digest.find("<drijfin_ton>"), std::string::npos);
         }},
    };
    for (const Geval& g : kGevallen) {
        SCOPED_TRACE(g.Naam);
        // Read anew for each case, because Zet changes the plan and a leftover from one case would
        // disturb the next.
        auto plan = LeesVoorbeeld(g.Voorbeeld);
        ASSERT_TRUE(plan);
        g.Zet(plan->Invoer);
        const std::string tekst = Schrijf(plan->Invoer);
        ASSERT_NE(tekst, "");
        g.Toets(tekst);
    }
}

INSTANTIATE_TEST_SUITE_P(Scheidingstekens, Zr013Schrijver, ::testing::Values(',', '.'));

}  // namespace

namespace {

// A field name without its indices ("OvGraas[3].nIntern" -> "OvGraas.nIntern").
std::string ZonderIndex(const std::string& naam) {
    std::string r;
    for (std::size_t i = 0; i < naam.size(); ++i) {
        if (naam[i] == '[') {
            // Jumps to the closing bracket, after which the loop's own step moves past it. In
            // "OvGraas[3].nIntern" the index goes from 7 to 9 and the next character copied is the
            // point at 10. Names with several indices lose each of them in turn.
            i = naam.find(']', i);
            // A bracket without its partner ends the name there; going on with npos as index would
            // start again at the front.
            if (i == std::string::npos) break;
            continue;
        }
        r += naam[i];
    }
    return r;
}

// Gives the number in the first pair of brackets, 7 for "OvGraas[7].nIntern", as stoi stops at the
// closing bracket. A name without brackets gives 0. Later indices are ignored, so rules built on
// this can depend on the outermost row alone.
int EersteIndex(const std::string& naam) {
    const auto b = naam.find('[');
    return b == std::string::npos ? 0 : std::stoi(naam.substr(b + 1));
}

// The numbers a written document does not give back, each with why; a name without indices,
// '*' for any part.
struct TNietTerug {
    // Matched against the name after ZonderIndex, so a pattern with an index in it would match
    // nothing. '?' stands for one character: "?pVoer*" covers the fields of both the main product
    // and the by-product.
    const char* Veld;
    // Documentation for whoever edits the table; no check uses it.
    const char* Reden;
};
// A field named here is excused completely, so a pattern that is too wide hides a real loss. Keep
// patterns as narrow as the reason beside them; the count at the end of the test guards against
// the list growing over most of the plan.
const TNietTerug kNietTerug[] = {
    {"Navigator*", "the navigator's records belong to a navigator document"},
    {"Akkerbouw.Gewassen.HpHoev", "filled by the conversion from the feed lots"},
    {"Akkerbouw.Gewassen.BpHoev", "filled by the conversion from the feed lots"},
    {"Akkerbouw.Gewassen.?pVoer*", "filled by the conversion from the feed lots"},
    {"Akkerbouw.Gewassen.Reserve*", "kept free"},
    {"Akkerbouw.Gewassen.Opp_*", "sums of the crop's areas"},
    {"Intensief.DmStal.*", "computed from the intensive animals"},
    {"Intensief.VmStal.*", "computed from the intensive animals"},
    {"Melk_Voeren.*", "milk fed to calves has no contents of its own"},
    {"Melk_Overig.*", "other milk has no contents of its own"},
    {"LftJv*", "ages of young stock bought and sold: young-stock farms only"},
    {"WeidDk_O.*", "not an element of this version"},
    {"WeidPi_B.*", "not an element of this version"},
    {"WeidKa_B.*", "not an element of this version"},
    {"ZstvMk_?.Uur", "systems without hours"},
    {"WeidPi_O.Uur", "systems without hours"},
    {"WeidKa_O.Uur", "systems without hours"},
    {"VolgGewas.Grasland.Opp.Vang*", "no catch crops on grassland"},
    {"VolgGewas.Grasland.Opp.TeeltGras", "grass does not follow grass"},
    {"VolgGewas.Maisland.Opp.TeeltMais", "maize does not follow maize"},
    {"VolgGewas.Akkerland.Opp.TeeltAkker", "an arable crop does not follow an arable crop"},
    {"VolgGewas.*.Opp.TeeltAkker", "arable follow crops are entered per crop"},
    {"VolgGewas.*.OogstAkker.*", "arable follow crops are entered per crop"},
    {"OppContinuB", "with rotation per land use the totals come from the land uses"},
    {"OppWisselB1", "with rotation per land use the totals come from the land uses"},
    {"Teeltw_*.OppWissel", "the rotation area of a land use is its two phases together"},
    {"Teeltw_*.PcBouwfase", "the arable phase is what the grass phase leaves"},
    {"Organ_*.pcRegio", "the regional share is what the other shares leave"},
    {"Organ_*.pcHoog", "the regional share is what the other shares leave"},
    {"Miner_*.pcRegio_*", "the regional share is what the other shares leave"},
    {"MinerEx_*", "the extra mineral-soil records of the navigator"},
    {"Scheiden*.HoevInTon", "computed from the share separated"},
    {"Scheiden*.DmInGh?", "computed from the manure separated"},
    {"Scheiden*.Dik*", "computed from the manure separated"},
    {"MestVergisting_Ext.Substraat.*", "no substrate elements for an external digester"},
    {"KmToedGraspr", "grassland takes what the other land uses leave"},
    {"OmToedGraspr", "grassland takes what the other land uses leave"},
    {"Afvoer_*.KgDs", "computed from the amount and the feed's contents"},
    {"Afvoer_*.KgPr", "computed from the amount and the feed's contents"},
    {"Afvoer_Ov.*", "no elements for other roughage sold"},
    {"Aanvoer_Vg.*", "fresh grass bought and sold is entered as an amount only"},
    {"Afvoer_Vg?.*", "fresh grass bought and sold is entered as an amount only"},
    {"Stal_Mnd*", "not an element of this version"},
    {"FosfaatRechten", "not an element of this version"},
    {"EneVerbruikRegis.*.Bedrijf", "the farm's own use is the total less the other use"},
    {"EneVerbruikRegis.LwEur.*", "contract work is given in litres here"},
    {"Param_*", "a library run does not take the special parameters of EXTRA"},
};

bool KomtNietTerug(const std::string& naam) {
    // The table speaks of fields and not of rows, while the exceptions that hold for certain rows
    // need the index, which is therefore taken from the full name further down.
    const std::string kaal = ZonderIndex(naam);
    for (const TNietTerug& n : kNietTerug)
        if (fnmatch(n.Veld, kaal.c_str(), 0) == 0) return true;
    // The row decides in the cases below. OvGraas follows the order of the animals in OVGRAASDIER:
    // the six kinds of cattle are rows 1 to 6 and the sheep start at 7, so nIntern has to come
    // back up to row 6.
    const int i = EersteIndex(naam);
    // Only cattle are reared on the farm itself; the nature grassland's silage sales only with
    // nature grassland, which this farm has none of; a crop without a by-product has no
    // by-product elements.
    if (kaal == "OvGraas.nIntern") return i >= 7;
    // Rows 1 and 2 of the silage sales are the excused ones; from row 3 on the numbers must come
    // back.
    if (kaal.starts_with("Afvoer_Gk") || kaal.starts_with("Afvoer_Sm")) return i <= 2;
    // The row number is also the index of the crop in the norms, which tell whether it has a
    // by-product. For a crop that has one the fields are compared as usual.
    if (kaal.starts_with("Akkerbouw.Gewassen.Bp")) return !SchrijfNormen().Normen_Akkerbouw()[i].Gewas_MetBP;
    return false;
}

// Every number of a plan with a value of its own and every section switched on: a number
// written into another's element, or left out, reads back different. Numbers the reader holds
// to bounds get a value of their own inside them.
TEST(Zr013EigenWaarden, ElkGetalKomtOpZijnPlekTerug) {
    const auto plan = LeesDocument(std::string(TOLVANE_CALC_FIXTURES) + "/wide_farm.xml");
    ASSERT_TRUE(plan);
    // A separate copy to overwrite, kept apart from the plan as it was read.
    auto inv = std::make_unique<TSchermInvoer>(plan->Invoer);
    // Bounds for fields whose value the reader limits. The value is taken from Laag up to but not
    // including Hoog: for WeidMk_B.Uur the step 2 + k % 8 gives 2 to 9, so k = 10 gives 4. Such
    // values can repeat, unlike the plain ones.
    struct TGrens {
        const char* Veld;
        float Laag, Hoog;
    };
    static const TGrens kGrenzen[] = {{"LftKoe*", 24, 500}, {"LftPink*", 12, 30}, {"LftKalf*", 1, 12},
                                      {"WeidMk_B.Uur", 2, 10}, {"WeidMk_O.Uur", 10, 20}, {"CombiMk_?.Uur", 2, 10}};
    // Counts up over the whole walk, also for bounded fields, so every unbounded number gets a
    // different value. They are whole numbers, so rounding to four decimals on writing cannot
    // change them and a difference points to a wrong or missing element.
    int k = 0;
    DoorloopVelden(VeldTabel<TSchermInvoer>().Rijen, inv.get(), "",
                   [&](const std::string& naam, const TVeldRij& rij, const void* adres) {
                       // The walk hands out const addresses, but they lie in the plan behind inv,
                       // which is not const, so writing through them is allowed.
                       void* plek = const_cast<void*>(adres);
                       if (rij.Soort == TVeldSoort::Single) {
                           float w = static_cast<float>(++k);
                           for (const TGrens& g : kGrenzen)
                               if (fnmatch(g.Veld, naam.c_str(), 0) == 0)
                                   w = g.Laag + static_cast<float>(k % static_cast<int>(g.Hoog - g.Laag));
                           *static_cast<float*>(plek) = w;
                       }
                       const std::string kaal = ZonderIndex(naam);
                       // The last part of the name decides, wherever the field is nested. For a
                       // name without a point find_last_of gives npos, and adding 1 wraps to 0, so
                       // the whole name is taken.
                       const std::string laatste = kaal.substr(kaal.find_last_of('.') + 1);
                       // Switches sections on by the form of the name, since numbers of an absent
                       // part are not written and would all be reported as lost. Other booleans,
                       // such as the choice of a method, and jnEigenVoer keep the value from the
                       // farm document.
                       if (rij.Soort == TVeldSoort::Boolean && laatste != "jnEigenVoer" &&
                           (laatste.starts_with("jn") || laatste.ends_with("Aanw") || laatste.ends_with("Aanwezig")))
                           *static_cast<bool*>(plek) = true;
                   });
    // Proves that the walk reached the numbers. Had it visited few or none, the comparison below
    // would pass without testing anything.
    ASSERT_GT(k, 3000);
    const TPlanLijst terug = LeesPlannen(Schrijf(*inv));
    ASSERT_EQ(terug.size(), 1u);
    int vergeleken = 0;
    // Both plans are compared in full, and what differs is a failure unless the table or the row
    // rules excuse it.
    for (const TVeldVerschil& v : TerugleesVerschillen(*inv, terug.front()->Invoer))
        if (!KomtNietTerug(v.Naam)) ADD_FAILURE() << v.Naam << " " << v.WaardeA << " -> " << v.WaardeB;
    // Counts the numbers that had to come back, whether they did or not, by walking the plan again
    // with the same exceptions.
    DoorloopVelden(VeldTabel<TSchermInvoer>().Rijen, inv.get(), "",
                   [&](const std::string& naam, const TVeldRij& rij, const void*) {
                       if (rij.Soort == TVeldSoort::Single && !KomtNietTerug(naam)) ++vergeleken;
                   });
    // Most of the plan travels: the exceptions stay exceptions.
    EXPECT_GT(vergeleken, 1500);
}

}  // namespace
