// The generated binding of the schema-13 Ombrisk input document: its element types as the
// description gives them, typed access to a fixture, the root check and writing through setters.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>

#include "xml/zr013_input.h"

using namespace tolvane;
using namespace tolvane::xml;
using namespace tolvane::xml::zr013;

namespace {

// The three feed-stock sections share their content; a reader can take any of them as the first.
static_assert(std::is_base_of_v<TXMLVRDBEGINType, TXMLVRDAANLEGType>);
static_assert(std::is_base_of_v<TXMLVRDBEGINType, TXMLVRDEINDType>);
// The list type is an alias of the one list template, so Count, Items, Add and indexing behave the
// same for PLAN as for any other element held in a Lijst.
static_assert(std::is_same_v<IXMLPLANTypeList, Lijst<TXMLPLANType>>);

// Counts direct children only, not what lies below them. ZR013_Input has 2, the header ZRALG and
// the repeated PLAN, however many plans a document holds. VRDBEGIN has 5, the five feed kinds that
// the next test lists as its repeated children. When an element is added to or dropped from a type
// in this table, its number here must change with it.
TEST(Zr013Binding, AantallenElementenPerType) {
    struct Geval {
        const char* type;
        std::size_t aantal;
    };
    const Geval gevallen[] = {
        {"ZR013_Input", 2}, {"ZRALG", 5},           {"Rapport", 24},       {"PLAN", 16},
        {"ALGEMEEN", 28},   {"BEDRIJF", 6},         {"Veestapel", 7},      {"VeestapelDetail", 6},
        {"Melklevering", 5}, {"Mest", 4},           {"Stal", 5},           {"GrondDetail", 5},
        {"Systeem", 8},     {"OVGRAASDIER", 19},    {"OvgraasdierDetail", 6}, {"INTENSIEF", 11},
        {"AKKERBOUW", 17},  {"AkkerbouwDetail", 5}, {"AkkerbouwOogst", 8}, {"VRDBEGIN", 5},
        {"VRDAANLEG", 5},   {"VRDEIND", 5},         {"Graskuil", 17},      {"Snijmais", 14},
        {"Overigrvbp", 18}, {"Krachtvoer", 21},     {"Melkpoeder", 9},     {"BODEMGEWAS", 9},
        {"Grondsoort", 24}, {"BodemOrgan", 6},      {"BodemMinerDetail", 14}, {"OrganKust", 14},
        {"OrganHoog", 5},   {"Bouwplan", 14},       {"VangVolggewas", 8},  {"Ganzen", 4},
        {"AfvoerVoer", 6},  {"OogstVolggewas", 9},  {"MESTBEWERK", 5},     {"Mestscheiden", 13},
        {"Meststrippen", 3}, {"ORGMEST", 14},       {"Om", 7},             {"MestToed", 22},
        {"MethOm", 11},     {"KUNSTMEST", 3},       {"Km", 7},             {"KmMineralen", 7},
        {"HUISVESTING", 3}, {"Melkstal", 12},       {"Mestopslag", 4},     {"Strooisel", 6},
        {"StrooiselVoorraad", 8}, {"ENERGIE", 3},   {"EneProductie", 10},  {"EneVerbruik", 6},
        {"EXTRA", 4},       {"VeestapelSpec", 9},
    };
    const DocumentInfo& info = Beschrijving();
    for (const auto& g : gevallen) {
        // Zoek gives a null pointer for a name it does not know, so the assertion has to come
        // before the size is read. A wrong count only marks the test as failed and the remaining
        // rows are still checked, whereas an unknown name ends it.
        const TypeInfo* t = info.Zoek(g.type);
        ASSERT_NE(t, nullptr) << g.type;
        EXPECT_EQ(t->Elementen.size(), g.aantal) << g.type;
    }
}

// Walks the description from the root as a graph of type names, then checks the order of a plan's
// sections and the full set of repeated children. It needs no document, since it works on the
// description alone.
TEST(Zr013Binding, BeschrijvingIsSamenhangend) {
    const DocumentInfo& info = Beschrijving();
    EXPECT_STREQ(info.Wortel, "ZR013_Input");
    EXPECT_STREQ(info.Kop, "ZRALG");
    // Every type that a child names exists, and every type is reachable from the root.
    std::set<std::string> bereikt{info.Wortel}, open{info.Wortel};
    // `open` holds names still to be visited and `bereikt` every name seen so far. The loop ends
    // when no new name turns up, also when types share a child or refer back to each other.
    while (!open.empty()) {
        // The name is copied before the erase, which destroys the string that begin() points to.
        std::string naam = *open.begin();
        open.erase(open.begin());
        const TypeInfo* t = info.Zoek(naam);
        ASSERT_NE(t, nullptr) << naam;
        for (const ElementInfo& e : t->Elementen) {
            // Only a single child element or a repeated one has a type of its own. For a plain
            // value the type pointer must be null, and the check works both ways.
            bool complex = e.SoortElement == Soort::Kind || e.SoortElement == Soort::Herhaald;
            EXPECT_EQ(complex, e.Type != nullptr) << naam << "/" << e.Tag;
            // insert reports true only for a name not seen before. Graskuil, for example, is named
            // by three feed sections but is queued once.
            if (e.Type && bereikt.insert(e.Type).second) open.insert(e.Type);
        }
    }
    // Each reached name was found by Zoek, so a larger Typen means that it holds a type nothing
    // refers to, or one name twice.
    EXPECT_EQ(bereikt.size(), info.Typen.size());
    // The sections of a plan in reading order, and the repeated children.
    const char* secties[] = {"ALGEMEEN", "BEDRIJF",    "VRDBEGIN",   "VRDAANLEG", "VRDEIND",  "OVGRAASDIER",
                             "INTENSIEF", "AKKERBOUW", "BODEMGEWAS", "OOGSTOVERIG", "MESTBEWERK", "ORGMEST",
                             "KUNSTMEST", "HUISVESTING", "ENERGIE",  "EXTRA"};
    const TypeInfo* plan = info.Zoek("PLAN");
    // Together with the count of 16 for PLAN in the test above, this fixes the whole list: no
    // section can be added, dropped or moved unnoticed.
    for (std::size_t i = 0; i < std::size(secties); ++i) EXPECT_STREQ(plan->Elementen[i].Tag, secties[i]);
    std::set<std::string> herhaald;
    // Keys are the parent's type name and the child's tag, as in "Strooisel/Voorraad". Comparing
    // whole sets catches both a repeated child that became single and a new one that is not listed
    // here.
    for (const TypeInfo& t : info.Typen)
        for (const ElementInfo& e : t.Elementen)
            if (e.SoortElement == Soort::Herhaald) herhaald.insert(std::string(t.Naam) + "/" + e.Tag);
    EXPECT_EQ(herhaald, (std::set<std::string>{
                            "ZR013_Input/PLAN", "Mest/Stal", "KUNSTMEST/Km", "HUISVESTING/Melkstallen",
                            "Strooisel/Voorraad", "VRDBEGIN/Graskuil", "VRDBEGIN/Snijmais", "VRDBEGIN/Overigrvbp",
                            "VRDBEGIN/Krachtvoer", "VRDBEGIN/Melkpoeder", "VRDAANLEG/Graskuil",
                            "VRDAANLEG/Snijmais", "VRDAANLEG/Overigrvbp", "VRDAANLEG/Krachtvoer",
                            "VRDAANLEG/Melkpoeder", "VRDEIND/Graskuil", "VRDEIND/Snijmais", "VRDEIND/Overigrvbp",
                            "VRDEIND/Krachtvoer", "VRDEIND/Melkpoeder"}));
}

// Numbers that may have decimals come back as the text in the file, with a comma or a point as
// written ("102,5" beside "42.5"), so converting them is left to the caller. Booleans and Integers
// come back typed, and asking for one that is absent throws.
TEST(Zr013Binding, TypedLezenVanFixture) {
    Document d;
    d.LaadBestand(TOLVANE_XML_FIXTURES "/zr013_twee_plannen.xml");
    IXMLZR013_InputType doc = GetZR013_Input(d);
    EXPECT_EQ(doc.ZRALG().schema(), 1300);
    IXMLRapportType rapport = doc.ZRALG().Rapport();
    EXPECT_FALSE(rapport.allerapporten());
    EXPECT_EQ(rapport.rapportnr(), 0);
    EXPECT_TRUE(rapport.bas1());
    EXPECT_TRUE(rapport.voe3());
    EXPECT_FALSE(doc.ZRALG().release_pilot());
    EXPECT_THROW(rapport.bed1(), EXmlFout);  // absent Boolean

    ASSERT_EQ(doc.PLAN().Count(), 2);
    IXMLPLANType plan = doc.PLAN()[0];
    // The two escaped bytes form one UTF-8 character, so names come back as UTF-8. The second
    // escape ends before the l because that is not a hexadecimal digit.
    EXPECT_EQ(plan.ALGEMEEN().plannaam(), "Hoeve De W\xC3\xAElgen");
    EXPECT_EQ(plan.ALGEMEEN().omschrijving(), "Proef 1.2, variant 3,4");
    EXPECT_EQ(plan.ALGEMEEN().optienr(), 2);
    EXPECT_EQ(plan.BEDRIJF().Veestapel().koe().aanwezig(), "102,5");
    // A text getter with nothing to give returns an empty string here, where the absent Boolean
    // above throws.
    EXPECT_EQ(plan.BEDRIJF().Veestapel().pink().aanwezig(), "");
    IXMLStalTypeList stallen = plan.BEDRIJF().Mest().Stal();
    ASSERT_EQ(stallen.Count(), 2);
    EXPECT_EQ(stallen[0].stalcod(), "A 1.100.1");
    EXPECT_TRUE(stallen[0].primapart());
    EXPECT_EQ(stallen[1].nkoe(), "42.5");
    EXPECT_EQ(plan.BEDRIJF().Grond().opp_prgras().arm(), "2,25");

    IXMLGraskuilTypeList kuilen = plan.VRDBEGIN().Graskuil();
    ASSERT_EQ(kuilen.Count(), 2);
    EXPECT_EQ(kuilen[0].omschr(), "Kuil 1.2, eerste snede");
    EXPECT_EQ(kuilen[1].omschr(), "Kuil 2");
    EXPECT_EQ(plan.VRDBEGIN().Krachtvoer()[0].co2ex(), "512.5");
    // A section without such elements still gives a usable list, with count 0. Only asking for an
    // item that is not there throws, as Melkpoeder shows below.
    EXPECT_EQ(plan.VRDAANLEG().Graskuil().Count(), 0);
    // The closing stock is held as the opening stock's type, which the base class assertions at
    // the top make possible.
    TXMLVRDBEGINType eind = plan.VRDEIND();
    EXPECT_EQ(eind.Snijmais()[0].zet(), "30");
    EXPECT_THROW(plan.VRDBEGIN().Melkpoeder().Items(0), EXmlFout);

    EXPECT_EQ(plan.ORGMEST().DmGraas().Toediening().gras_volg(), "1,5");
    IXMLKmType km = plan.KUNSTMEST().Km()[0];
    EXPECT_EQ(km.Soort().omschr(), "KAS 27%");
    EXPECT_FALSE(km.Soort().vormvlb());
    EXPECT_EQ(km.Mineralen().pcnamm(), "13.5");
    EXPECT_EQ(km.Toediening().mais(), "200");
    EXPECT_EQ(plan.HUISVESTING().Melkstallen()[0].pcaandeel(), 100);
    EXPECT_EQ(plan.HUISVESTING().Strooisel().Voorraad()[0].soortnr(), 1);
    EXPECT_EQ(plan.ENERGIE().EneVerbruik().Loonwerk().totaal(), "1500");
    EXPECT_TRUE(plan.ENERGIE().EneVerbruik().Diesel().registratie());

    IXMLALGEMEENType historie = doc.PLAN()[1].ALGEMEEN();
    EXPECT_EQ(historie.historie_nr(), 1);
    EXPECT_THROW(historie.typebedrijfnr(), EXmlFout);
}

TEST(Zr013Binding, WortelMetAndereNaam) {
    Document d;
    d.LaadTekst("<Foo/>");
    // Caught by hand because the message itself is checked. FAIL() leaves the test when nothing
    // was thrown, so a root that is wrongly accepted cannot pass.
    try {
        GetZR013_Input(d);
        FAIL();
    } catch (const EFout& e) {
        EXPECT_STREQ(e.what(), "Interface not supported");
    }
    // The same Document is loaded again after the refusal. A root of another schema is turned down
    // even though it has a ZRALG header with a schema number.
    d.LaadTekst("<ZR012_Input><ZRALG><schema>1200</schema></ZRALG></ZR012_Input>");
    EXPECT_THROW(GetZR013_Input(d), EXmlFout);
}

TEST(Zr013Binding, SchrijvenViaSettersEnTerugLezen) {
    Document d;
    // Nothing was loaded, so the root is made here: on an empty document GetZR013_Input creates
    // ZR013_Input, while it refuses a root with a different name.
    IXMLZR013_InputType doc = GetZR013_Input(d);
    doc.ZRALG().Set_schema(1301);
    doc.ZRALG().Rapport().Set_allerapporten(true);
    IXMLPLANType plan = doc.PLAN().Add();
    plan.ALGEMEEN().Set_plannaam("A & B");
    plan.ALGEMEEN().Set_biobedrijf(false);
    IXMLKrachtvoerType kv = plan.VRDAANLEG().Krachtvoer().Add();
    kv.Set_omschr("Brok");
    kv.Set_aankoop(true);
    plan.HUISVESTING().Melkstallen().Add().Set_nmelkstellen(-3);
    // The comparison is exact, without indentation. Only elements that were set or added appear,
    // with the parents they need: HUISVESTING is there for its Melkstallen, but BEDRIJF is not.
    // The ampersand is escaped on writing.
    EXPECT_EQ(d.Tekst(false),
              "<?xml version=\"1.0\"?><ZR013_Input><ZRALG><schema>1301</schema><Rapport><allerapporten>true"
              "</allerapporten></Rapport></ZRALG><PLAN><ALGEMEEN><plannaam>A &amp; B</plannaam><biobedrijf>false"
              "</biobedrijf></ALGEMEEN><VRDAANLEG><Krachtvoer><omschr>Brok</omschr><aankoop>true</aankoop>"
              "</Krachtvoer></VRDAANLEG><HUISVESTING><Melkstallen><nmelkstellen>-3</nmelkstellen></Melkstallen>"
              "</HUISVESTING></PLAN></ZR013_Input>");

    // A second document parses the written text, so these values come from the XML and not from
    // nodes the setters left in memory.
    Document terug;
    terug.LaadTekst(d.Tekst());
    IXMLZR013_InputType t = GetZR013_Input(terug);
    EXPECT_EQ(t.ZRALG().schema(), 1301);
    EXPECT_EQ(t.PLAN()[0].ALGEMEEN().plannaam(), "A & B");
    EXPECT_TRUE(t.PLAN()[0].VRDAANLEG().Krachtvoer()[0].aankoop());
    EXPECT_EQ(t.PLAN()[0].HUISVESTING().Melkstallen()[0].nmelkstellen(), -3);
}

}  // namespace
