// Fenrow through its C exports and through the call-by-name layer, as a caller sees it: the
// navigator examples give one document both ways with the 11-page A4 navigator report, the
// codes of failing steps come with their reason in the document, names from a document stay
// inside the caller's folder; and the four result forms' charts, as numbers and as pictures.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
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
#include "libraries/fenrow/fenrow.h"
#include "libraries/fenrow/navigator_forms.h"
#include "model/error.h"
#include "report/cairo_canvas.h"

namespace fs = std::filesystem;
using namespace tolvane::aanroep;
using namespace tolvane::bibliotheektest;
using tolvane::test::StriktXmlFout, tolvane::test::TDeurDocument, tolvane::test::TekenDocumenten;

namespace {

const char* const kVoorbeelden[] = {"zandhoeve_navigator", "kleihoeve_navigator", "zandhoeve_navigator_qf012"};

std::string Voorbeeld(const std::string& naam) {
    return Lees(fs::path(TOLVANE_EXAMPLES) / "navigator" / (naam + ".xml"));
}

// The output of a shell command.
std::string Uitvoer(const std::string& opdracht) {
    std::string tekst;
    FILE* p = popen(opdracht.c_str(), "r");
    if (!p) return tekst;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) tekst.append(buf, n);
    pclose(p);
    return tekst;
}

fs::path Map(const std::string& naam) { return TestMap("fenrow", naam); }

struct TUitkomst {
    std::int32_t Status = -1, Resultaat = -1;
    std::string Uit, Fout;
};

TUitkomst Reken(const std::string& invoer, const std::string& map = "") {
    TUitkomst u;
    char* uit = nullptr;
    u.Status = FenrowGetUitvoerQf(0, map.c_str(), invoer.c_str(), &uit, &u.Resultaat);
    if (uit) u.Uit = uit;
    FenrowVrijgeven(uit);
    if (u.Status != FENROW_GOED) u.Fout = FenrowLaatsteFout();
    return u;
}

struct TDocument : TUitvoerDocument {
    explicit TDocument(const std::string& tekst) : TUitvoerDocument(tekst, "QF_Output", false) {}
};

class Fenrow : public ::testing::Test {
protected:
    void SetUp() override { setenv("TOLVANE_KLASSEN", TOLVANE_KLASSEN_BOUW, 1); }
    void TearDown() override { RuimTestMappenOp("fenrow"); }
};

// A document with a character XML forbids, in a number or a text, is refused at load (code 10)
// naming line and column, and the output document is one a strict parser reads.
TEST_F(Fenrow, TekenDatXmlVerbiedtIsCode10) {
    for (const TDeurDocument& g : TekenDocumenten(TOLVANE_EXAMPLES, "qf")) {
        SCOPED_TRACE(g.Naam);
        const TUitkomst u = Reken(g.Tekst, Map("teken").string());
        ASSERT_EQ(u.Status, FENROW_GOED) << u.Fout;
        EXPECT_EQ(u.Resultaat, 10);
        EXPECT_EQ(StriktXmlFout(u.Uit), "");
        const TDocument d(u.Uit);
        EXPECT_EQ(d.ResultVal(), 10);
        EXPECT_TRUE(Bevat(d.Log(), "Het XML-document " + g.Melding)) << u.Uit.substr(0, 2000);
    }
}

TEST_F(Fenrow, VersieEnLegeInvoer) {
    char* tekst = nullptr;
    ASSERT_EQ(FenrowGetVersieDll(&tekst), FENROW_GOED);
    EXPECT_STREQ(tekst, "Fenrow 2026.05 - 5 november 2026");
    FenrowVrijgeven(tekst);

    TObject o = Maak("Fenrow.QfData");
    std::vector<TWaarde> geen;
    const TUitslag v = Roep(o, "getversiedll", geen);
    ASSERT_EQ(v.Status, tolvane_goed);
    EXPECT_EQ(std::get<std::string>(v.Resultaat), "Fenrow 2026.05 - 5 november 2026");

    const TUitkomst u = Reken("");
    EXPECT_EQ(u.Status, FENROW_GOED);
    EXPECT_EQ(u.Resultaat, 0);
    EXPECT_EQ(u.Uit, "");
    EXPECT_EQ(FenrowGetUitvoerQf(0, "", "<a/>", nullptr, nullptr), FENROW_ONGELDIG);
    std::vector<TWaarde> a{std::int32_t{7}, std::string(), std::string(), std::string("oud")};
    const TUitslag r = Roep(o, "GetUitvoerQf", a);
    EXPECT_EQ(r.Status, tolvane_goed);
    EXPECT_EQ(std::get<std::int32_t>(r.Resultaat), 0);
    EXPECT_EQ(std::get<std::string>(a[3]), "");
    std::vector<TWaarde> drie{std::int32_t{0}, std::string(), std::string()};
    EXPECT_EQ(Roep(o, "GetUitvoerQf", drie).Status, tolvane_verkeerde_argumenten);
}

// Each example by name and by the plain export: the same document, code 0, the steps in the
// log in their order, both sets in the messages, and the report of 11 A4 pages with the title
// of every page.
TEST_F(Fenrow, VoorbeeldenDoorExportEnOpNaam) {
    const std::vector<std::string> titels = {
        "Marvic Navigator",
        "Resultaten navigator: Mestafzet", "Hoofdmeters", "Submeters N", "Submeters P",
        "Resultaten navigator: Ammoniak", "Submeters",
        "Resultaten navigator: Broeikasgassen",
        "Resultaten navigator: Fosfaatbakje", "Submeters productie", "Submeters veestapel"};
    // page: the titles it must carry
    const std::vector<std::vector<int>> perPagina = {{0},    {1, 2}, {1, 3}, {1, 4}, {5, 2}, {5, 6},
                                                     {7, 2}, {7, 6}, {8, 2}, {8, 9}, {8, 10}};
    for (const char* naam : kVoorbeelden) {
        SCOPED_TRACE(naam);
        const fs::path mapExport = Map("export"), mapNaam = Map("naam");
        const TUitkomst u = Reken(Voorbeeld(naam), mapExport.string());
        ASSERT_EQ(u.Status, FENROW_GOED) << u.Fout;
        EXPECT_EQ(u.Resultaat, 0);

        TObject o = Maak("Fenrow.QfData");
        std::vector<TWaarde> a{std::int32_t{0}, (mapNaam / "").string(), Voorbeeld(naam), std::string()};
        const TUitslag r = Roep(o, "GETUITVOERQF", a);
        ASSERT_EQ(r.Status, tolvane_goed) << r.Fout;
        EXPECT_EQ(std::get<std::int32_t>(r.Resultaat), 0);

        const TDocument doc(u.Uit), opNaam(std::get<std::string>(a[3]));
        EXPECT_EQ(doc.ResultVal(), 0);
        EXPECT_EQ(doc.ZonderLog(), opNaam.ZonderLog());
        EXPECT_EQ(std::distance(doc.Wortel().children("PLAN").begin(), doc.Wortel().children("PLAN").end()), 2);
        EXPECT_TRUE(doc.Wortel().child("NAVIGATOR"));
        const std::vector<std::string> m = doc.Meldingen();
        ASSERT_GE(m.size(), 2u);
        EXPECT_EQ(m[0], "BEDRIJF actueel");
        EXPECT_TRUE(Bevat(m, "BEDRIJF prognose"));
        EXPECT_EQ(Labels(doc.Log()),
                  (std::vector<std::string>{"Lezen normen database t1: ", "Lezen normen database t2: ",
                                            "Lezen normen database tt: ", "XML-invoer laden: ",
                                            "Initialisatie plan uitvoeren: ", "XML-invoer uitlezen: ",
                                            "Bedrijf actueel doorrekenen: ", "Bedrijf prognose doorrekenen: ",
                                            "Signaleringen vullen: ", "Grafieken tekenen: ", "PDF-rapport maken: ",
                                            "PDF-rapport in: ", "XML-uitvoer maken: ", "XML-uitvoer in: ",
                                            "Totale rekentijd: "}));

        std::vector<fs::path> pdfs;
        for (const auto& e : fs::directory_iterator(mapNaam)) pdfs.push_back(e.path());
        ASSERT_EQ(pdfs.size(), 1u);
        EXPECT_EQ(pdfs[0].extension(), ".pdf");
        EXPECT_TRUE(fs::exists(mapExport / pdfs[0].filename()));
        const std::string info = Uitvoer("pdfinfo '" + pdfs[0].string() + "'");
        EXPECT_NE(info.find("Pages:           11\n"), std::string::npos) << info;
        EXPECT_NE(info.find("595.3 x 841.9 pts (A4)"), std::string::npos) << info;
        EXPECT_NE(info.find("Rapport Marvic Navigator"), std::string::npos) << info;
        for (std::size_t p = 0; p < perPagina.size(); ++p) {
            const int nr = static_cast<int>(p + 1);
            const std::string tekst = Uitvoer("pdftotext -layout -f " + std::to_string(nr) + " -l " +
                                              std::to_string(nr) + " '" + pdfs[0].string() + "' -");
            for (int t : perPagina[p])
                EXPECT_NE(tekst.find(titels[static_cast<std::size_t>(t)]), std::string::npos)
                    << "pagina " << nr << ": " << titels[static_cast<std::size_t>(t)];
            EXPECT_NE(tekst.find("versie nav-dll 2026.05"), std::string::npos) << "pagina " << nr;
        }
    }
}

// The prognosis first in the document gives the same sets and the same document.
TEST_F(Fenrow, VolgordeVanDePlannenDoetNietToe) {
    const std::string invoer = Voorbeeld(kVoorbeelden[0]);
    const auto a = invoer.find("<PLAN>"), b = invoer.find("<PLAN>", a + 1);
    const auto eindB = invoer.find("</PLAN>", b) + 7;
    const std::string omgedraaid =
        invoer.substr(0, a) + invoer.substr(b, eindB - b) + "\n  " + invoer.substr(a, b - a) + invoer.substr(eindB);
    const TUitkomst u = Reken(invoer, Map("gewoon").string()), v = Reken(omgedraaid, Map("omgedraaid").string());
    ASSERT_EQ(u.Resultaat, 0);
    ASSERT_EQ(v.Resultaat, 0);
    const TDocument du(u.Uit), dv(v.Uit);
    EXPECT_EQ(dv.Meldingen().front(), "BEDRIJF prognose");
    // The documents differ only in the order of the two set headings.
    auto zonderKoppen = [](const TDocument& d) {
        pugi::xml_document kopie;
        kopie.reset(d.Doc);
        kopie.child("QF_Output").remove_child("LOGGEN");
        kopie.child("QF_Output").remove_child("MESSAGES");
        std::ostringstream s;
        kopie.save(s);
        return s.str();
    };
    EXPECT_EQ(zonderKoppen(du), zonderKoppen(dv));
}

// Fenrow beside the main job on a navigator farm the examples are not (it buys cows), and with a
// prognosis set its checks refuse: every field of the output document (clocks, versions, names,
// code, log, messages and dump blocks masked) and the signals within are the main job's, and a
// refused set is refused at both with the same finding.
TEST_F(Fenrow, AlsHetHoofdprogrammaOpEenBoerderijBuitenDeVoorbeelden) {
    std::string klei = Voorbeeld(kVoorbeelden[1]);
    klei = Vervang(klei, "<aanvoer_n>0</aanvoer_n>", "<aanvoer_n>6</aanvoer_n>");
    klei = Vervang(klei, "<aanvoer_lft>0</aanvoer_lft>", "<aanvoer_lft>28</aanvoer_lft>");
    const std::size_t b = klei.find("<PLAN>", klei.find("<PLAN>") + 1);
    const std::string slecht = klei.substr(0, b) + Vervang(klei.substr(b), "<jaartal>2025</jaartal>", "<jaartal>1980</jaartal>");
    const struct {
        const char* naam;
        std::string invoer;
        int code, hoofdCode;  // Fenrow's code and the main job's exit code
    } gevallen[] = {{"koopt koeien", klei, 0, 0}, {"prognoseset afgekeurd", slecht, 25, 1}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const fs::path map = Map(std::string("hoofd_") + (g.code ? "slecht" : "goed"));
        const THoofdprogramma h = HoofdprogrammaOp(map / "hoofd", "klei", g.invoer);
        EXPECT_EQ(h.Code, g.hoofdCode) << h.Terminal;
        fs::create_directories(map / "fenrow");
        const TUitkomst u = Reken(g.invoer, (map / "fenrow").string());
        ASSERT_EQ(u.Status, FENROW_GOED) << u.Fout;
        EXPECT_EQ(u.Resultaat, g.code);
        const TDocument doc(u.Uit);
        if (g.code == 0) {
            EXPECT_TRUE(doc.Wortel().child("SIGNALERINGEN").first_child());
            // The library writes no dump blocks into its document; their rows are in its tables.
            VerwachtGelijkeRegels(VergelijkbaarDocument(u.Uit, true), VergelijkbaarDocument(h.Document, true),
                                  "uitvoerdocument");
            // The library's reader takes no dump name from a navigator document, so it writes no
            // dump tables to compare.
        } else {
            const std::string bevinding = "Jaartal (ALGEMEEN/jaartal): waarde 1980 buiten 2015 - 2026";
            EXPECT_TRUE(Bevat(doc.Meldingen(), bevinding));
            EXPECT_NE(h.Terminal.find(bevinding), std::string::npos) << h.Terminal;
            EXPECT_FALSE(doc.Wortel().child("PLAN"));
            EXPECT_EQ(h.Document.find("<PLAN>"), std::string::npos);
        }
    }
}

// A failed step still gives a document with its code and the reason; no report of a failed run.
TEST_F(Fenrow, FoutcodesVanMislukteStappen) {
    const std::string zand = Voorbeeld(kVoorbeelden[0]);
    const auto a = zand.find("<PLAN>"), b = zand.find("<PLAN>", a + 1);
    struct TGeval {
        const char* Naam;
        std::string Invoer;
        int Code;
        const char* Melding;
        bool MetPlannen;  // the output writer ran: the messages under MESSAGES
        const char* Navigator = "";  // what the messages say of the navigator's sets
    };
    const std::string oud = Vervang(zand, "<jaartal>2025</jaartal>", "<jaartal>1980</jaartal>");
    const TGeval gevallen[] = {
        {"geen XML", "<QF013_Input><QFALG>", 10, "is geen geldige XML", false},
        {"ander programma", Vervang(Vervang(zand, "<QFALG>", "<ZRALG>"), "</QFALG>", "</ZRALG>"), 21,
         "Ombrisk-document", false},
        {"onbekend schema", Vervang(zand, "<schema>1300</schema>", "<schema>1400</schema>"), 22,
         "Onbekend QF-schemanummer: 1400", false},
        {"geen plan", zand.substr(0, zand.find("<PLAN>")) + "</QF013_Input>", 22, "Er is geen plan gelezen uit de invoer-XML.",
         false},
        // A farm document with a stray navigator header is a farm document, not the navigator's.
        {"bedrijfsdocument met een navigatorkop",
         Vervang(Lees(fs::path(TOLVANE_EXAMPLES) / "zandhoeve_melkvee_zand_beweiden.xml"), "</ZRALG>",
                 "</ZRALG><QFALG/>"),
         21, "Ombrisk-document", false},
        {"een plan", zand.substr(0, b) + "</QF013_Input>\n", 20, "XML bevat 1 plannen ipv 2 plannen", false},
        // One set that cannot be calculated leaves the navigator without its pair: the code of
        // its cause, never 0, with its reason and which set it was.
        {"actuele set ongeldig", oud, 25, "Dit bedrijf kan niet doorgerekend worden", true,
         "De actuele set kon niet worden doorgerekend"},
        {"prognoseset ongeldig", zand.substr(0, b) + Vervang(zand.substr(b), "<jaartal>2025</jaartal>", "<jaartal>1980</jaartal>"),
         25, "Dit bedrijf kan niet doorgerekend worden", true, "De prognoseset kon niet worden doorgerekend"},
        {"beide sets ongeldig", Vervang(oud, "<jaartal>2025</jaartal>", "<jaartal>1980</jaartal>"), 30,
         "Dit bedrijf kan niet doorgerekend worden", true, "Beide navigatorsets konden niet worden doorgerekend"},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const fs::path map = Map("codes");
        const TUitkomst u = Reken(g.Invoer, map.string());
        ASSERT_EQ(u.Status, FENROW_GOED) << u.Fout;
        EXPECT_EQ(u.Resultaat, g.Code);
        const TDocument doc(u.Uit);
        EXPECT_EQ(doc.ResultVal(), g.Code);
        EXPECT_FALSE(doc.Wortel().child("PLAN"));
        EXPECT_FALSE(doc.Wortel().child("NAVIGATOR"));
        EXPECT_TRUE(Bevat(g.MetPlannen ? doc.Meldingen() : doc.Log(), g.Melding));
        if (*g.Navigator) {
            EXPECT_TRUE(Bevat(doc.Meldingen(), g.Navigator));
        }
        EXPECT_FALSE(Bevat(doc.Log(), "PDF-rapport"));
        EXPECT_FALSE(Bevat(doc.Log(), "Grafieken tekenen"));
        EXPECT_TRUE(fs::is_empty(map));
    }
}

// A manure check is calculated without signals, result forms or report, and still gives its
// document.
TEST_F(Fenrow, MestcheckZonderRapport) {
    const fs::path map = Map("mestcheck");
    const TUitkomst u = Reken(Vervang(Voorbeeld(kVoorbeelden[0]), "<optie_mestcheck>false</optie_mestcheck>",
                                      "<optie_mestcheck>true</optie_mestcheck>"),
                              map.string());
    ASSERT_EQ(u.Status, FENROW_GOED) << u.Fout;
    EXPECT_EQ(u.Resultaat, 0);
    const TDocument doc(u.Uit);
    EXPECT_EQ(doc.ResultVal(), 0);
    EXPECT_TRUE(Bevat(doc.Meldingen(), "BEDRIJF prognose"));
    EXPECT_TRUE(Bevat(doc.Log(), "Bedrijf prognose doorrekenen: "));
    for (const char* stap : {"Signaleringen vullen", "Grafieken tekenen", "PDF-rapport"})
        EXPECT_FALSE(Bevat(doc.Log(), stap)) << stap;
    EXPECT_TRUE(fs::is_empty(map));
}

TEST_F(Fenrow, NamenUitHetDocumentBlijvenInDeMap) {
    const fs::path basis = Map("namen");
    const fs::path map = basis / "a" / "b";
    fs::create_directories(map);
    const std::string invoer = Vervang(Voorbeeld(kVoorbeelden[0]), "<plannaam>Zandhoeve navigator 2025</plannaam>",
                                       "<plannaam>../../etc/x.rapport</plannaam>");
    // Without a trailing separator the folder is still the folder.
    const TUitkomst u = Reken(invoer, map.string());
    ASSERT_EQ(u.Resultaat, 0) << u.Uit.substr(0, 300);
    std::vector<std::string> buiten;
    for (const auto& e : fs::recursive_directory_iterator(basis))
        if (e.is_regular_file() && e.path().parent_path() != map) buiten.push_back(e.path().string());
    EXPECT_TRUE(buiten.empty()) << buiten.front();
    // The report is named after the whole plan, as every door names a farm's file.
    const fs::path pdf = map / "%2E.%2F..%2Fetc%2Fx.rapport.pdf";
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(Bevat(TDocument(u.Uit).Log(), "PDF-rapport in: " + pdf.string()));
}

// A report that cannot be written is the report step's code; the document still holds the
// navigator's results. Norms that cannot be read leave a document of code and log only.
TEST_F(Fenrow, MisluktRapportEnOnleesbareNormen) {
    const fs::path map = Map("rapport");
    const std::string invoer = Voorbeeld(kVoorbeelden[1]);
    const TUitkomst u = Reken(invoer, (map / "bestaat_niet").string());
    ASSERT_EQ(u.Status, FENROW_GOED) << u.Fout;
    EXPECT_EQ(u.Resultaat, 45);
    const TDocument doc(u.Uit);
    EXPECT_EQ(doc.ResultVal(), 45);
    EXPECT_TRUE(doc.Wortel().child("NAVIGATOR"));
    EXPECT_FALSE(Bevat(doc.Log(), "PDF-rapport in: "));
    EXPECT_TRUE(fs::is_empty(map));

    setenv("TOLVANE_NORMEN", (map / "bestaat_niet.db").c_str(), 1);
    const TUitkomst n = Reken(invoer, map.string());
    unsetenv("TOLVANE_NORMEN");
    ASSERT_EQ(n.Status, FENROW_GOED);
    EXPECT_EQ(n.Resultaat, 5);
    const TDocument leeg(n.Uit);
    std::vector<std::string> kinderen;
    for (auto k : leeg.Wortel().children()) kinderen.push_back(k.name());
    EXPECT_EQ(kinderen, (std::vector<std::string>{"ResultVal", "LOGGEN"}));
    EXPECT_TRUE(Bevat(leeg.Log(), "bestaat_niet.db"));
}

}  // namespace
