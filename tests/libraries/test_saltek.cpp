// Saltek through its C exports and through the call-by-name layer, as a caller sees it: the
// two ways give the same document, the examples calculate with their PDF report when they ask
// for one, the codes of failing steps with the reason in the document, and names from a
// document that must not lead outside the caller's folder. Its own program: Saltek's exports
// carry the same names as Drelmo's.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "libraries/call_by_name.h"
#include "libraries/dispatch.h"
#include "libraries/library_support.h"
#include "strict_xml.h"
#include "tools/door_documents.h"
#include "libraries/saltek/saltek.h"

namespace fs = std::filesystem;
using namespace tolvane::aanroep;
using namespace tolvane::bibliotheektest;
using tolvane::test::StriktXmlFout, tolvane::test::TDeurDocument, tolvane::test::TekenDocumenten;

namespace {

const char* const kVoorbeelden[] = {"zandhoeve_melkvee_zuz013", "kleihoeve_melkvee_zuz012"};

std::string Voorbeeld(const std::string& naam) { return Lees(fs::path(TOLVANE_EXAMPLES) / "zuz" / (naam + ".xml")); }

struct TUitkomst {
    std::int32_t Status = -1, Resultaat = -1;
    std::string Uit, Fout;
};

TUitkomst Reken(const std::string& invoer, const std::string& map = "") {
    TUitkomst u;
    char* uit = nullptr;
    u.Status = GetUitvoerZuzExported(0, map.c_str(), invoer.c_str(), &uit, &u.Resultaat);
    if (uit) u.Uit = uit;
    SaltekVrijgeven(uit);
    if (u.Status != SALTEK_GOED) u.Fout = SaltekLaatsteFout();
    return u;
}

struct TDocument : TUitvoerDocument {
    explicit TDocument(const std::string& tekst) : TUitvoerDocument(tekst, "ZUZ_Output", true) {}
};

fs::path Map(const std::string& naam) { return TestMap("saltek", naam); }

class Saltek : public ::testing::Test {
protected:
    void SetUp() override { setenv("TOLVANE_KLASSEN", TOLVANE_KLASSEN_BOUW, 1); }
    void TearDown() override { RuimTestMappenOp("saltek"); }
};

// A document with a character XML forbids, in a number or a text, is refused at load (code 10)
// naming line and column, and the output document is one a strict parser reads.
TEST_F(Saltek, TekenDatXmlVerbiedtIsCode10) {
    for (const TDeurDocument& g : TekenDocumenten(TOLVANE_EXAMPLES, "zuz")) {
        SCOPED_TRACE(g.Naam);
        const TUitkomst u = Reken(g.Tekst, Map("teken").string());
        ASSERT_EQ(u.Status, SALTEK_GOED) << u.Fout;
        EXPECT_EQ(u.Resultaat, 10);
        EXPECT_EQ(StriktXmlFout(u.Uit), "");
        const TDocument d(u.Uit);
        EXPECT_EQ(d.ResultVal(), 10);
        EXPECT_TRUE(Bevat(d.Log(), "Het XML-document " + g.Melding)) << u.Uit.substr(0, 2000);
    }
}

TEST_F(Saltek, VersieEnLegeInvoer) {
    char* tekst = nullptr;
    ASSERT_EQ(GetVersieDllExported(&tekst), SALTEK_GOED);
    EXPECT_STREQ(tekst, "Saltek 2026.05 - 5 november 2026");
    SaltekVrijgeven(tekst);

    TObject o = Maak("Saltek.ZuzData");
    std::vector<TWaarde> geen;
    const TUitslag v = Roep(o, "getversiedll", geen);
    ASSERT_EQ(v.Status, tolvane_goed);
    EXPECT_EQ(std::get<std::string>(v.Resultaat), "Saltek 2026.05 - 5 november 2026");

    const TUitkomst u = Reken("");
    EXPECT_EQ(u.Status, SALTEK_GOED);
    EXPECT_EQ(u.Resultaat, 0);
    EXPECT_EQ(u.Uit, "");
    EXPECT_EQ(GetUitvoerZuzExported(0, "", "<a/>", nullptr, nullptr), SALTEK_ONGELDIG);
    EXPECT_EQ(std::string(SaltekLaatsteFout()), "SaltekGetUitvoerZuz: aXml_Out en aResult mogen niet NULL zijn");
    // The caller's text in aXml_Out is dropped, also when nothing runs.
    std::vector<TWaarde> a{std::int32_t{7}, std::string(), std::string(), std::string("oud")};
    const TUitslag r = Roep(o, "GetUitvoerZuz", a);
    EXPECT_EQ(r.Status, tolvane_goed);
    EXPECT_EQ(std::get<std::int32_t>(r.Resultaat), 0);
    EXPECT_EQ(std::get<std::string>(a[3]), "");
}

// Each example by name and by the plain export: the same document, code 0, every step in the
// log in its order, and the report of the document that asks for one.
TEST_F(Saltek, VoorbeeldenDoorExportEnOpNaam) {
    for (const char* naam : kVoorbeelden) {
        SCOPED_TRACE(naam);
        const bool pdf = std::string(naam).find("zuz013") != std::string::npos;
        const fs::path mapExport = Map("export"), mapNaam = Map("naam");
        const TUitkomst u = Reken(Voorbeeld(naam), mapExport.string());
        ASSERT_EQ(u.Status, SALTEK_GOED) << u.Fout;
        EXPECT_EQ(u.Resultaat, 0);

        TObject o = Maak("Saltek.ZuzData");
        std::vector<TWaarde> a{std::int32_t{0}, (mapNaam / "").string(), Voorbeeld(naam), std::string()};
        const TUitslag r = Roep(o, "GETUITVOERZUZ", a);
        ASSERT_EQ(r.Status, tolvane_goed) << r.Fout;
        EXPECT_EQ(std::get<std::int32_t>(r.Resultaat), 0);

        const TDocument doc(u.Uit), opNaam(std::get<std::string>(a[3]));
        EXPECT_EQ(doc.ResultVal(), 0);
        EXPECT_EQ(doc.ZonderLog(), opNaam.ZonderLog());
        const pugi::xml_node plan = doc.Wortel().child("PLAN");
        EXPECT_EQ(std::string(plan.child("ALGEMEEN").child_value("versie")), "Saltek 2026.05");
        EXPECT_TRUE(plan.child("DUMPFILES"));
        ASSERT_FALSE(doc.Meldingen().empty());
        EXPECT_EQ(doc.Meldingen().front(), "BEDRIJF 2025");

        std::vector<std::string> verwacht = {"Lezen normen database t1: ", "Lezen normen database t2: ",
                                             "Lezen normen database tt: ", "XML-invoer laden: ",
                                             "Initialisatie plan uitvoeren: ", "XML-invoer uitlezen: ",
                                             "Bedrijf doorrekenen: ", "Signaleringen vullen: "};
        if (pdf) verwacht.insert(verwacht.end(), {"PDF-rapport maken: ", "PDF-rapport in: "});
        verwacht.insert(verwacht.end(), {"XML-uitvoer maken: ", "XML-uitvoer in: ", "Totale rekentijd: "});
        EXPECT_EQ(Labels(doc.Log()), verwacht);

        const std::string plannaam = plan.child("ALGEMEEN").child_value("plannaam");
        for (const fs::path& map : {mapExport, mapNaam}) {
            EXPECT_EQ(fs::exists(map / (plannaam + ".pdf")), pdf) << map;
            if (pdf) {
                EXPECT_EQ(Lees(map / (plannaam + ".pdf")).rfind("%PDF-", 0), 0u);
            }
        }
    }
}

// Saltek beside the main job on a ZUZ farm the examples are not (more cows, more milk): every
// field of the output document (clocks, versions, names, code, log and messages masked), every
// dump row and the signals within are the main job's.
TEST_F(Saltek, AlsHetHoofdprogrammaOpEenBoerderijBuitenDeVoorbeelden) {
    std::string zand = Voorbeeld(kVoorbeelden[0]);
    zand = Vervang(zand, "<koe>\n          <aanwezig>95</aanwezig>", "<koe>\n          <aanwezig>104</aanwezig>");
    zand = Vervang(zand, "<nkoe>95</nkoe>", "<nkoe>104</nkoe>");
    zand = Vervang(zand, "<kgmelk>862500</kgmelk>", "<kgmelk>951300</kgmelk>");
    const fs::path map = Map("hoofd");
    const THoofdprogramma h = HoofdprogrammaOp(map / "hoofd", "zand", zand);
    ASSERT_EQ(h.Code, 0) << h.Terminal;
    fs::create_directories(map / "saltek");
    const TUitkomst u = Reken(zand, (map / "saltek").string());
    ASSERT_EQ(u.Resultaat, 0) << u.Uit.substr(0, 300);
    const TDocument doc(u.Uit);
    EXPECT_TRUE(doc.Wortel().child("PLAN").child("SIGNALERINGEN").first_child());
    VerwachtGelijkeRegels(VergelijkbaarDocument(u.Uit), VergelijkbaarDocument(h.Document), "uitvoerdocument");
    const std::vector<std::string> rijen = DumpRijenZonderNaam(map / "saltek" / "zandhoeve.dmp1");
    ASSERT_FALSE(rijen.empty());
    EXPECT_EQ(rijen, DumpRijenZonderNaam(h.Tabellen / "bedrijven.dmp1"));
}

// A failed step still gives a document with its code; without a plan the reason stands in the
// log, with one in the plan's messages.
TEST_F(Saltek, FoutcodesVanMislukteStappen) {
    const std::string zand = Voorbeeld(kVoorbeelden[0]);
    struct TGeval {
        const char* Naam;
        std::string Invoer;
        int Code;
        const char* Melding;
        bool MetPlan;
    };
    const TGeval gevallen[] = {
        {"geen XML", "<ZUZ013_Input><ZUZALG>", 10, "is geen geldige XML", false},
        {"ander programma", Vervang(Vervang(zand, "<ZUZALG>", "<ZRALG>"), "</ZUZALG>", "</ZRALG>"), 21,
         "Ombrisk-document", false},
        {"onbekend schema", Vervang(zand, "<schema>1300</schema>", "<schema>1400</schema>"), 22,
         "Onbekend ZUZ-schemanummer: 1400", false},
        {"navigatorkop in het ZUZ-document", Vervang(zand, "</ZUZALG>", "</ZUZALG><QFALG/>"), 20,
         "Het element <QFALG> is de kop van een Marvic-document en hoort niet in dit ZUZ-document", false},
        {"ander schema onder deze wortel", Vervang(zand, "<schema>1300</schema>", "<schema>1200</schema>"), 20,
         "het schemanummer 1200 hoort niet bij de wortel <ZUZ013_Input>", false},
        {"geen plan", zand.substr(0, zand.find("<PLAN>")) + "</ZUZ013_Input>", 22,
         "Er is geen plan gelezen uit de invoer-XML.", false},
        {"invoercontrole", Vervang(zand, "<jaartal>2025</jaartal>", "<jaartal>1980</jaartal>"), 25,
         "Dit bedrijf kan niet doorgerekend worden", true},
        {"pdfmaken geen waarheidswaarde", Vervang(zand, "<pdfmaken>true</pdfmaken>", "<pdfmaken>yes</pdfmaken>"), 20,
         "Element \"ZUZALG/pdfmaken\" bevat geen ja/nee-waarde (true of false): \"yes\"", false},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const fs::path map = Map("codes");
        const TUitkomst u = Reken(g.Invoer, map.string());
        ASSERT_EQ(u.Status, SALTEK_GOED) << u.Fout;
        EXPECT_EQ(u.Resultaat, g.Code);
        const TDocument doc(u.Uit);
        EXPECT_EQ(doc.ResultVal(), g.Code);
        EXPECT_EQ(static_cast<bool>(doc.Wortel().child("PLAN")), g.MetPlan);
        EXPECT_TRUE(Bevat(g.MetPlan ? doc.Meldingen() : doc.Log(), g.Melding));
        // The signals of the plan are still evaluated; no report of a failed run.
        if (g.MetPlan) {
            EXPECT_TRUE(doc.Wortel().child("PLAN").child("SIGNALERINGEN"));
        }
        EXPECT_FALSE(Bevat(doc.Log(), "PDF-rapport"));
        EXPECT_TRUE(fs::is_empty(map));
    }
}

TEST_F(Saltek, NamenUitHetDocumentBlijvenInDeMap) {
    const fs::path basis = Map("namen");
    const fs::path map = basis / "a" / "b";
    fs::create_directories(map);
    std::string invoer = Vervang(Voorbeeld(kVoorbeelden[0]), "<plannaam>Zandhoeve 2025</plannaam>",
                                 "<plannaam>../../etc/x.rapport</plannaam>");
    invoer = Vervang(invoer, "<dmpnaam>zandhoeve</dmpnaam>", "<dmpnaam>/tmp/y</dmpnaam>");
    // Without a trailing separator the folder is still the folder.
    const TUitkomst u = Reken(invoer, map.string());
    ASSERT_EQ(u.Resultaat, 0) << u.Uit.substr(0, 300);
    std::vector<std::string> buiten, binnen;
    for (const auto& e : fs::recursive_directory_iterator(basis))
        if (e.is_regular_file()) (e.path().parent_path() == map ? binnen : buiten).push_back(e.path().string());
    EXPECT_TRUE(buiten.empty()) << buiten.front();
    EXPECT_TRUE(fs::exists(map / "x.rapport.pdf"));
    EXPECT_TRUE(fs::exists(map / "y.dmp1"));
    EXPECT_TRUE(Bevat(TDocument(u.Uit).Log(), "PDF-rapport in: " + (map / "x.rapport.pdf").string()));
}

// Dump tables that cannot be written after a report that could not be written: code 60, with

// Only a document's first PLAN is calculated, and a document holding more is told so: its other
// plans (a second farm, the farm's own history years) are never passed over without a word.
TEST_F(Saltek, AlleenHetEerstePlanEnDatGezegd) {
    const std::string doc = Voorbeeld(kVoorbeelden[0]);
    const std::size_t begin = doc.find("<PLAN>"), eind = doc.rfind("</PLAN>") + 7;
    ASSERT_NE(begin, std::string::npos);
    const std::string plan = doc.substr(begin, eind - begin);
    const std::string twee = doc.substr(0, eind) + Vervang(plan, "Zandhoeve 2025", "Tweede hoeve") + doc.substr(eind);
    const std::string melding = "plannen; Saltek rekent alleen het eerste door";
    const TUitkomst u = Reken(twee, Map("plannen").string());
    ASSERT_EQ(u.Status, 0) << u.Fout;
    EXPECT_EQ(u.Resultaat, 0);
    const TDocument d(u.Uit);
    EXPECT_TRUE(Bevat(d.Meldingen(), "Het invoerdocument bevat 2 plannen; Saltek rekent alleen het eerste door, het "
                                     "tweede wordt niet gelezen."));
    EXPECT_EQ(std::string(d.Wortel().child("PLAN").child("ALGEMEEN").child_value("plannaam")), "Zandhoeve 2025");
    EXPECT_FALSE(Bevat(TDocument(Reken(doc, Map("een").string()).Uit).Meldingen(), melding));
}

// A dump row the table refuses (another table's columns under the same name) is a failed step.
TEST_F(Saltek, EenGeweigerdeDumpregelIsCode60) {
    const fs::path map = Map("anderetabel");
    std::ofstream(map / "zandhoeve.dmp1", std::ios::binary) << kAndereTabel;
    const TUitkomst u = Reken(Voorbeeld(kVoorbeelden[0]), map.string());
    ASSERT_EQ(u.Status, SALTEK_GOED) << u.Fout;
    ToetsAndereKolommen(TDocument(u.Uit), u.Resultaat, map / "zandhoeve.dmp1");
}

// A milk protein out of range, also one near the float maximum that overflows the signals: the
// check's reason is never lost behind the writer's failure.
TEST_F(Saltek, EiwitBuitenHetBereikHoudtZijnReden) {
    for (const TEiwitGeval& g : kEiwitGevallen) {
        SCOPED_TRACE(g.Tekst);
        const TUitkomst u = Reken(Vervang(Voorbeeld(kVoorbeelden[0]), "<pceiwit>3.56</pceiwit>",
                                          std::string("<pceiwit>") + g.Tekst + "</pceiwit>"),
                                  Map("eiwit").string());
        ASSERT_EQ(u.Status, SALTEK_GOED) << u.Fout;
        ToetsEiwitReden(TDocument(u.Uit), u.Resultaat, g);
    }
}
// both reasons and the signals in the document.
TEST_F(Saltek, MisluktDumpHoudtRedenEnSignalen) {
    const fs::path map = Map("dump");
    BlokkeerDumpEnRapport(map, "zandhoeve.dmp1", "Zandhoeve 2025.pdf");
    const TUitkomst u = Reken(Voorbeeld(kVoorbeelden[0]), map.string());
    ASSERT_EQ(u.Status, SALTEK_GOED) << u.Fout;
    ToetsMisluktDump(TDocument(u.Uit), u.Resultaat, "zandhoeve.dmp1", "Zandhoeve 2025.pdf");
}

// A report that cannot be written is the report step's code; the document still holds the
// plan's results. Norms that cannot be read leave a document of code and log only.
TEST_F(Saltek, MisluktRapportEnOnleesbareNormen) {
    const fs::path map = Map("rapport");
    const std::string invoer = Vervang(Voorbeeld(kVoorbeelden[0]), "<dmpnaam>zandhoeve</dmpnaam>", "<dmpnaam/>");
    const TUitkomst u = Reken(invoer, (map / "bestaat_niet").string());
    ASSERT_EQ(u.Status, SALTEK_GOED) << u.Fout;
    EXPECT_EQ(u.Resultaat, 45);
    const TDocument doc(u.Uit);
    EXPECT_EQ(doc.ResultVal(), 45);
    EXPECT_TRUE(doc.Wortel().child("PLAN").child("ALGEMEEN"));
    EXPECT_FALSE(Bevat(doc.Log(), "PDF-rapport in: "));
    EXPECT_TRUE(fs::is_empty(map));

    setenv("TOLVANE_NORMEN", (map / "bestaat_niet.db").c_str(), 1);
    const TUitkomst n = Reken(invoer, map.string());
    unsetenv("TOLVANE_NORMEN");
    ASSERT_EQ(n.Status, SALTEK_GOED);
    EXPECT_EQ(n.Resultaat, 5);
    const TDocument leeg(n.Uit);
    std::vector<std::string> kinderen;
    for (auto k : leeg.Wortel().children()) kinderen.push_back(k.name());
    EXPECT_EQ(kinderen, (std::vector<std::string>{"ResultVal", "LOGGEN"}));
    EXPECT_TRUE(Bevat(leeg.Log(), "bestaat_niet.db"));
}

}  // namespace
