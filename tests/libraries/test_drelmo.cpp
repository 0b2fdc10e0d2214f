// Drelmo through its C exports and through the call-by-name layer, as a caller sees it: one
// call end to end on each example against the main job's document, the codes of the failing
// steps, names from a document that must not lead outside the caller's folder, calls from
// several threads, and a norms file that changes between calls.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "libraries/call_by_name.h"
#include "libraries/dispatch.h"
#include "libraries/library_support.h"
#include "strict_xml.h"
#include "tools/door_documents.h"
#include "libraries/drelmo/drelmo.h"
#include "history_farm.h"

namespace fs = std::filesystem;
using namespace tolvane::aanroep;
using namespace tolvane::bibliotheektest;
using tolvane::test::StriktXmlFout, tolvane::test::TDeurDocument, tolvane::test::TekenDocumenten;

namespace {

const char* const kVoorbeelden[] = {"zandhoeve_melkvee_zand_beweiden", "kleihoeve_melkvee_klei_zonder_beweiden",
                                    "veenhoeve_jongvee_veen_schapen"};

std::string Voorbeeld(const std::string& naam) { return Lees(fs::path(TOLVANE_EXAMPLES) / (naam + ".xml")); }

fs::path Map(const std::string& naam) { return TestMap("drelmo", naam); }

// Sets an environment variable for one scope.
class TInstelling {
public:
    TInstelling(const char* naam, const std::string& waarde) : naam_(naam) {
        if (const char* oud = std::getenv(naam)) oud_ = oud, hadOud_ = true;
        setenv(naam, waarde.c_str(), 1);
    }
    ~TInstelling() {
        if (hadOud_) setenv(naam_, oud_.c_str(), 1);
        else unsetenv(naam_);
    }

private:
    const char* naam_;
    std::string oud_;
    bool hadOud_ = false;
};

struct TUitkomst {
    std::int32_t Status = -1, Resultaat = -1;
    std::string Uit, Fout;
};

TUitkomst Reken(const std::string& invoer, const std::string& map = "", const std::string& hist1 = "",
                const std::string& hist2 = "") {
    TUitkomst u;
    char* uit = nullptr;
    u.Status = GetUitvoerVumExported(0, map.c_str(), invoer.c_str(), hist1.c_str(), hist2.c_str(), &uit, &u.Resultaat);
    if (uit) u.Uit = uit;
    DrelmoVrijgeven(uit);
    if (u.Status != DRELMO_GOED) u.Fout = DrelmoLaatsteFout();
    return u;
}

struct TDocument : TUitvoerDocument {
    explicit TDocument(const std::string& tekst) : TUitvoerDocument(tekst, "ZR_Output", true) {}
};

std::string Tekst(pugi::xml_node n) {
    std::ostringstream s;
    n.print(s);
    return s.str();
}

class Drelmo : public ::testing::Test {
protected:
    // The folders a test made (Map) go with it.
    void TearDown() override { RuimTestMappenOp("drelmo"); }
    TInstelling klassen_{KlassenInstelling, TOLVANE_KLASSEN_BOUW};
};

// --- version, empty input, call by name ---------------------------------------------------------

// A document with a character XML forbids, in a number or a text, is refused at load (code 10)
// naming line and column, and the output document is one a strict parser reads.
TEST_F(Drelmo, TekenDatXmlVerbiedtIsCode10) {
    for (const TDeurDocument& g : TekenDocumenten(TOLVANE_EXAMPLES, "zr")) {
        SCOPED_TRACE(g.Naam);
        const TUitkomst u = Reken(g.Tekst, Map("teken").string());
        ASSERT_EQ(u.Status, DRELMO_GOED) << u.Fout;
        EXPECT_EQ(u.Resultaat, 10);
        EXPECT_EQ(StriktXmlFout(u.Uit), "");
        const TDocument d(u.Uit);
        EXPECT_EQ(d.ResultVal(), 10);
        EXPECT_TRUE(Bevat(d.Log(), "Het XML-document " + g.Melding)) << u.Uit.substr(0, 2000);
    }
    // A history document is held to the same rule, named as the argument it came in; its year is
    // left out and the farm calculated (code 24).
    const TDeurDocument eerste = TekenDocumenten(TOLVANE_EXAMPLES, "zr").front();
    const TUitkomst h = Reken(Voorbeeld(kVoorbeelden[0]), Map("teken").string(), eerste.Tekst);
    EXPECT_EQ(h.Resultaat, 24);
    EXPECT_EQ(StriktXmlFout(h.Uit), "");
    const TDocument dh(h.Uit);
    EXPECT_TRUE(Bevat(dh.Meldingen(), "Bestand historiedocument aXml_Hist1\nDit historie-bestand is niet te lezen: "
                                      "Het XML-document " + eerste.Melding));
    EXPECT_TRUE(dh.Wortel().child("PLAN").child("KENGETALLEN"));
}

TEST_F(Drelmo, VersieDoorExportEnOpNaamInElkeLetterGrootte) {
    char* tekst = nullptr;
    ASSERT_EQ(GetVersieDllExported(&tekst), DRELMO_GOED);
    EXPECT_STREQ(tekst, "Drelmo 2026.05 - 5 november 2026");
    DrelmoVrijgeven(tekst);

    TObject o = Maak("Drelmo.VumData");
    for (const char* naam : {"GetVersieDLL", "getversiedll", "GETVERSIEDLL"}) {
        std::vector<TWaarde> geen;
        const TUitslag u = Roep(o, naam, geen);
        EXPECT_EQ(u.Status, tolvane_goed) << naam;
        EXPECT_EQ(std::get<std::string>(u.Resultaat), "Drelmo 2026.05 - 5 november 2026") << naam;
    }
    std::vector<TWaarde> geen;
    EXPECT_EQ(Roep(o, "GetVersie", geen).Status, tolvane_onbekende_methode);
    std::vector<TWaarde> teWeinig{std::int32_t{0}, std::string()};
    const TUitslag fout = Roep(o, "GetUitvoerVUM", teWeinig);
    EXPECT_EQ(fout.Status, tolvane_verkeerde_argumenten);
    EXPECT_NE(fout.Fout.find("GetUitvoerVUM"), std::string::npos);
    // The class name is found in any letter case, an unregistered one is refused by name.
    EXPECT_TRUE(Maak("drelmo.vumdata"));
    try {
        Maak("Drelmo.Onbekend");
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Klasse niet geregistreerd: Drelmo.Onbekend"), std::string::npos);
    }
}

TEST_F(Drelmo, LegeInvoerRekentNiets) {
    const TUitkomst u = Reken("", "", Voorbeeld(kVoorbeelden[0]));
    EXPECT_EQ(u.Status, DRELMO_GOED);
    EXPECT_EQ(u.Resultaat, 0);
    EXPECT_EQ(u.Uit, "");
    EXPECT_EQ(GetUitvoerVumExported(0, "", "<a/>", "", "", nullptr, nullptr), DRELMO_ONGELDIG);
    // Named as the library's own function: the shared name is an alias any library exports.
    EXPECT_EQ(std::string(DrelmoLaatsteFout()), "DrelmoGetUitvoerVum: aXml_Out en aResult mogen niet NULL zijn");

    TObject o = Maak("Drelmo.VumData");
    std::vector<TWaarde> a{std::int32_t{7}, std::string(), std::string(), std::string(), std::string(), std::string("x")};
    const TUitslag r = Roep(o, "GetUitvoerVUM", a);
    EXPECT_EQ(r.Status, tolvane_goed);
    EXPECT_EQ(std::get<std::int32_t>(r.Resultaat), 0);
    EXPECT_EQ(std::get<std::string>(a[5]), "");
}

// --- one call end to end -------------------------------------------------------------------------

// Every example as the main job writes it: the plan's result blocks are the same; the version
// text, the input signals (the library leaves out the begin-stock rules), the dumps (of the
// library's own branch) and the messages are the library's own.
TEST_F(Drelmo, VoorbeeldenAlsHetHoofdprogramma) {
    const fs::path map = Map("voorbeelden");
    const fs::path reken = map / "reken";
    for (const char* naam : kVoorbeelden) {
        SCOPED_TRACE(naam);
        const std::string opdracht = std::string("\"") + TOLVANE_REKEN + "\" --uit \"" + reken.string() + "\" \"" +
                                     TOLVANE_EXAMPLES + "/" + naam + ".xml\" > /dev/null 2>&1";
        ASSERT_EQ(std::system(opdracht.c_str()), 0);
        const TDocument verwacht(Lees(reken / (std::string(naam) + "_out.xml")));

        TObject o = Maak("Drelmo.VumData");
        std::vector<TWaarde> a{std::int32_t{0}, (map / "").string(), Voorbeeld(naam), std::string(), std::string(),
                               std::string()};
        // The stamps' own clock: time() reads a coarse clock that can still show the last
        // second just after the stamps have moved on to the next.
        const auto klok = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
        const std::time_t voor = klok();
        const TUitslag r = Roep(o, "getuitvoervum", a);
        const std::time_t na = klok();
        ASSERT_EQ(r.Status, tolvane_goed) << r.Fout;
        EXPECT_EQ(std::get<std::int32_t>(r.Resultaat), 0);
        const TDocument doc(std::get<std::string>(a[5]));
        EXPECT_EQ(doc.ResultVal(), 0);

        const pugi::xml_node plan = doc.Wortel().child("PLAN"), plan0 = verwacht.Wortel().child("PLAN");
        for (const char* blok : {"MESTCHECK", "PORTRET", "DUURZAAMHEID", "KENGETALLEN", "VOEDING", "SCREENING"})
            EXPECT_EQ(Tekst(plan.child(blok)), Tekst(plan0.child(blok))) << blok;
        EXPECT_EQ(Tekst(plan.child("SIGNALERINGEN").child("SgnRes")), Tekst(plan0.child("SIGNALERINGEN").child("SgnRes")));
        pugi::xml_node alg = plan.child("ALGEMEEN"), alg0 = plan0.child("ALGEMEEN");
        EXPECT_EQ(std::string(alg.child_value("versie")), "Drelmo 2026.05");
        alg.remove_child("versie");
        alg0.remove_child("versie");
        EXPECT_EQ(Tekst(alg), Tekst(alg0));
        EXPECT_TRUE(plan.child("DUMPFILES_JAAR0"));

        // Every step logged with its three lines; the whole run's time last.
        const std::vector<std::string> log = doc.Log();
        for (const char* stap : {"Lezen normen database", "XML-invoer laden", "Initialisatie plan uitvoeren",
                                 "XML-invoer uitlezen", "Bedrijf doorrekenen", "Signaleringen vullen",
                                 "XML-uitvoer maken"})
            for (const char* deel : {" t1: ", " t2: ", " tt: "}) EXPECT_TRUE(Bevat(log, std::string(stap) + deel)) << stap << deel;
        // A step's wall-clock stamps are the local time of the call, day first.
        std::vector<std::string> tijden;
        for (std::time_t t = voor; t <= na; ++t) {
            std::tm lokaal{};
            localtime_r(&t, &lokaal);
            char tekst[32];
            std::strftime(tekst, sizeof tekst, "%d-%m-%Y %H:%M:%S", &lokaal);
            tijden.push_back(tekst);
        }
        for (const std::string& regel : log)
            for (const char* deel : {" t1: ", " t2: "}) {
                const auto p = regel.find(deel);
                if (p != std::string::npos) {
                    EXPECT_NE(std::find(tijden.begin(), tijden.end(), regel.substr(p + 5)), tijden.end()) << regel;
                }
            }
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().rfind("Totale rekentijd berekening: ", 0), 0u) << log.back();
        // The examples ask for reports: each is written beside the output, named after the
        // plan and its report number, and logged.
        for (const char* stap : {"Grafieken tekenen", "PDF-rapport maken"})
            EXPECT_TRUE(Bevat(log, std::string(stap) + " tt: ")) << stap;
        bool rapport = false;
        for (const std::string& regel : log)
            if (regel.rfind("PDF-rapport in: ", 0) == 0) {
                rapport = true;
                const fs::path pdf = regel.substr(16);
                EXPECT_TRUE(fs::is_regular_file(pdf)) << regel;
                EXPECT_EQ(pdf.parent_path(), map) << regel;
            }
        EXPECT_TRUE(rapport);
    }
    fs::remove_all(map);
}

// All reports: the short overview and the complete report as <prefix><plan>_rap1.pdf and
// _rap2.pdf, A4, titled, of the pages their choices count; a report that cannot be written gives
// code 45 and stops the reports after it.
// The report names what reading the document changed of its figures (14 hours of limited
// grazing, at most 10), as every door's does.
TEST_F(Drelmo, RapportNoemtWatHetLezenAanpaste) {
    const fs::path map = Map("aangepast");
    std::string zand = Voorbeeld("zandhoeve_melkvee_zand_beweiden");
    const std::string uren = "<dagen>160</dagen>\n          <uren>8</uren>";
    ASSERT_NE(zand.find(uren), std::string::npos);
    zand.replace(zand.find(uren), uren.size(), "<dagen>160</dagen>\n          <uren>14</uren>");
    const TUitkomst u = Reken(zand, map.string());
    ASSERT_EQ(u.Resultaat, 0) << u.Uit.substr(0, 300);
    const fs::path pdf = map / "Zandhoeve 2025_rap2.pdf";
    ASSERT_TRUE(fs::is_regular_file(pdf)) << pdf;
    std::string tekst;
    if (FILE* p = popen(("pdftotext -f 2 -l 2 \"" + pdf.string() + "\" - 2>/dev/null").c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) tekst += buf;
        pclose(p);
    }
    if (tekst.empty()) GTEST_SKIP() << "pdftotext ontbreekt";
    EXPECT_NE(tekst.find("Niet of aangepast meegerekend"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("(BEDRIJF/Systeem/weidmk_b/uren): waarde 14.0 aangepast"), std::string::npos) << tekst;
}

TEST_F(Drelmo, AlleRapportenAlsTweePdfs) {
    const fs::path map = Map("rapporten");
    const std::string veen = Voorbeeld("veenhoeve_jongvee_veen_schapen");
    const TUitkomst u = Reken(veen, map.string());
    ASSERT_EQ(u.Resultaat, 0) << u.Uit.substr(0, 300);
    const std::pair<const char*, int> rapporten[] = {{"_rap1.pdf", 11}, {"_rap2.pdf", 30}};
    for (const auto& [achter, paginas] : rapporten) {
        const fs::path pdf = map / (std::string("Opfokbedrijf De Veenhoeve 2025") + achter);
        ASSERT_TRUE(fs::is_regular_file(pdf)) << pdf;
        const std::string opdracht = "pdfinfo \"" + pdf.string() + "\" 2>/dev/null";
        std::string info;
        if (FILE* p = popen(opdracht.c_str(), "r")) {
            char buf[512];
            while (fgets(buf, sizeof buf, p)) info += buf;
            pclose(p);
        }
        if (info.empty()) GTEST_SKIP() << "pdfinfo ontbreekt";
        EXPECT_NE(info.find("Title:           Rapport Ombrisk\n"), std::string::npos) << info;
        EXPECT_NE(info.find("Pages:           " + std::to_string(paginas) + "\n"), std::string::npos) << info;
        EXPECT_NE(info.find("595.3 x 841.9 pts (A4)"), std::string::npos) << info;
    }

    const fs::path mis = Map("rapportmis");
    fs::create_directories(mis / "Opfokbedrijf De Veenhoeve 2025_rap1.pdf" / "bezet");
    const TUitkomst f = Reken(veen, mis.string());
    EXPECT_EQ(f.Resultaat, 45);
    const TDocument doc(f.Uit);
    EXPECT_EQ(doc.ResultVal(), 45);
    EXPECT_TRUE(Bevat(doc.Meldingen(), "Opfokbedrijf De Veenhoeve 2025_rap1.pdf"));
    EXPECT_FALSE(fs::exists(mis / "Opfokbedrijf De Veenhoeve 2025_rap2.pdf"));
    fs::remove_all(map);
    fs::remove_all(mis);
}

// --- beside the main job ---------------------------------------------------------------------

// The clay farm with another store for its methane oxidation, screened with a finding: Drelmo
// writes every field, dump row and signal the main job writes. With EXTRA parameters as well,
// which a library does not read: it says so, and its figures are the main job's without them.
TEST_F(Drelmo, AlsHetHoofdprogrammaOpEenBoerderijBuitenDeVoorbeelden) {
    std::string klei = Voorbeeld(kVoorbeelden[1]);
    klei = Vervang(klei, "<methoxi_capopslag>850</methoxi_capopslag>", "<methoxi_capopslag>1240</methoxi_capopslag>");
    std::string extra = Vervang(klei, "<PensfermSpec>\n        <jnspec>false</jnspec>\n        <correctie>0</correctie>",
                                "<PensfermSpec>\n        <jnspec>true</jnspec>\n        <correctie>0.9</correctie>");
    extra = Vervang(extra, "<GewichtSpec>\n        <jnspec>false</jnspec>\n        <factor>0</factor>",
                    "<GewichtSpec>\n        <jnspec>true</jnspec>\n        <factor>1.08</factor>");
    const struct {
        const char* naam;
        std::string invoer, zonder;  // the document, and the one the main job calculates the same
        const char* melding;         // what Drelmo says it leaves out; empty: nothing
    } gevallen[] = {
        {"methaanoxidatie", klei, klei, ""},
        {"extra", extra, klei, "EXTRA (aangepaste gewichten, pensfermentatie, methaanoxidatie) wordt in een "
                               "rekenbibliotheek niet meegerekend"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const fs::path map = Map(std::string("hoofd_") + g.naam);
        const THoofdprogramma h = HoofdprogrammaOp(map / "hoofd", "klei", g.zonder);
        ASSERT_EQ(h.Code, 0) << h.Terminal;
        fs::create_directories(map / "drelmo");
        const TUitkomst u = Reken(g.invoer, (map / "drelmo").string());
        ASSERT_EQ(u.Resultaat, 0) << u.Uit.substr(0, 300);
        const TDocument doc(u.Uit);
        // The fixture takes the screening's path: a finding.
        EXPECT_TRUE(doc.Wortel().child("PLAN").child("SCREENING").child("ScreenRes")) << "geen screening";
        VerwachtGelijkeRegels(VergelijkbaarDocument(u.Uit), VergelijkbaarDocument(h.Document), "uitvoerdocument");
        for (int i = 1; i <= 6; ++i) {
            const std::string n = std::to_string(i);
            const std::vector<std::string> rijen = DumpRijenZonderNaam(map / "drelmo" / ("kleihoeve.dmp" + n));
            ASSERT_FALSE(rijen.empty()) << "dmp" << n;
            EXPECT_EQ(rijen, DumpRijenZonderNaam(h.Tabellen / ("bedrijven.dmp" + n))) << "dmp" << n;
        }
        if (*g.melding) {
            EXPECT_TRUE(Bevat(doc.Meldingen(), g.melding));
        } else {
            EXPECT_FALSE(Bevat(doc.Meldingen(), "niet meegerekend"));
        }
    }
}

// --- codes of failing steps -------------------------------------------------------------------

TEST_F(Drelmo, FoutcodesVanMislukteStappen) {
    const std::string zand = Voorbeeld(kVoorbeelden[0]);
    struct TGeval {
        const char* Naam;
        std::string Invoer;
        int Code;
        const char* Melding;  // in the messages, or in the log when no plan was written
        bool MetPlan;
    };
    const TGeval gevallen[] = {
        {"geen XML", "<ZR013_Input><ZRALG>", 10, "is geen geldige XML", false},
        {"ander programma", Vervang(Vervang(zand, "<ZRALG>", "<ZUZALG>"), "</ZRALG>", "</ZUZALG>"), 21,
         "ZUZ-document", false},
        {"onbekend schema", Vervang(zand, "<schema>1300</schema>", "<schema>1400</schema>"), 22,
         "Onbekend ZR-schemanummer: 1400", false},
        {"geen plan", zand.substr(0, zand.find("<PLAN>")) + "</ZR013_Input>", 22, "Er is geen plan gelezen uit de invoer-XML.",
         false},
        {"navigatorkop in het bedrijfsdocument", Vervang(zand, "</ZRALG>", "</ZRALG><QFALG/>"), 20,
         "Het element <QFALG> is de kop van een Marvic-document en hoort niet in dit Ombrisk-document", false},
        {"invoercontrole", Vervang(zand, "<jaartal>2025</jaartal>", "<jaartal>1980</jaartal>"), 25,
         "Dit bedrijf kan niet doorgerekend worden", true},
        {"omzetting", Vervang(zand, "<voercod>GK_40100</voercod>", "<voercod>GK_ONBEKEND</voercod>"), 25,
         "Onbekende voercode voor", true},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const TUitkomst u = Reken(g.Invoer, Map("codes").string());
        // A failed step still gives a document: no error text, the code as result and ResultVal.
        ASSERT_EQ(u.Status, DRELMO_GOED) << u.Fout;
        EXPECT_EQ(u.Resultaat, g.Code);
        const TDocument doc(u.Uit);
        EXPECT_EQ(doc.ResultVal(), g.Code);
        EXPECT_EQ(static_cast<bool>(doc.Wortel().child("PLAN")), g.MetPlan);
        EXPECT_TRUE(Bevat(g.MetPlan ? doc.Meldingen() : doc.Log(), g.Melding));
        // The signals are still evaluated, also of a year whose conversion failed.
        if (g.MetPlan) {
            EXPECT_TRUE(doc.Wortel().child("PLAN").child("SIGNALERINGEN"));
        }
        // No report of a failed run.
        EXPECT_FALSE(Bevat(doc.Log(), "PDF-rapport"));
    }
}

// A document's first PLAN is the farm calculated; the plans after it are its history years when
// they are a year or two before it and no history document is handed over, each year its role by
// its year. Any other plan (a second farm of the same year) is told and not read.
TEST_F(Drelmo, GehoudenHistoriejarenEnDeRestGezegd) {
    const std::string doc = Voorbeeld(kVoorbeelden[0]);
    const std::size_t begin = doc.find("<PLAN>"), eind = doc.rfind("</PLAN>") + 7;
    ASSERT_NE(begin, std::string::npos);
    const std::string plan = doc.substr(begin, eind - begin);
    const auto jaar = [&](int j) {
        const std::string t = std::to_string(j);
        return Vervang(Vervang(plan, "<jaartal>2025</jaartal>", "<jaartal>" + t + "</jaartal>"), "Zandhoeve 2025",
                       "Zandhoeve " + t);
    };
    const std::string twee = doc.substr(0, eind) + Vervang(plan, "Zandhoeve 2025", "Tweede hoeve") + doc.substr(eind);
    const TUitkomst u = Reken(twee, Map("plannen").string());
    ASSERT_EQ(u.Status, 0) << u.Fout;
    EXPECT_EQ(u.Resultaat, 0);
    const TDocument d(u.Uit);
    EXPECT_TRUE(Bevat(d.Meldingen(), "Het invoerdocument bevat 2 plannen; Drelmo rekent het eerste door met de "
                                     "historiejaren een en twee jaar ervoor; 1 plan wordt niet gelezen."));
    EXPECT_EQ(std::string(d.Wortel().child("PLAN").child("ALGEMEEN").child_value("plannaam")), "Zandhoeve 2025");
    EXPECT_FALSE(Bevat(TDocument(Reken(doc, Map("een").string()).Uit).Meldingen(), "Drelmo rekent"));

    // Its own years, the year before last first: both calculated, each as its year, as handed over.
    const std::string gehouden = doc.substr(0, eind) + jaar(2023) + jaar(2024) + doc.substr(eind);
    const TUitkomst h = Reken(gehouden, Map("gehouden").string());
    ASSERT_EQ(h.Resultaat, 0) << h.Uit.substr(0, 300);
    const TDocument dh(h.Uit);
    EXPECT_TRUE(Bevat(dh.Log(), "Historie2 doorrekenen tt: "));
    EXPECT_FALSE(Bevat(dh.Meldingen(), "Drelmo rekent"));
    const TUitkomst los = Reken(doc, Map("los").string(), doc.substr(0, begin) + jaar(2024) + doc.substr(eind),
                                doc.substr(0, begin) + jaar(2023) + doc.substr(eind));
    ASSERT_EQ(los.Resultaat, 0);
    const TDocument dl(los.Uit);
    for (const char* blok : {"DUMPFILES_JAAR1", "DUMPFILES_JAAR2", "KENGETALLEN"})
        EXPECT_EQ(Tekst(dh.Wortel().child("PLAN").child(blok)), Tekst(dl.Wortel().child("PLAN").child(blok))) << blok;
    // Handed over as documents, the documents' years are the call's.
    const TUitkomst beide = Reken(gehouden, Map("beide").string(), doc.substr(0, begin) + jaar(2024) + doc.substr(eind));
    EXPECT_TRUE(Bevat(TDocument(beide.Uit).Meldingen(),
                      "Het invoerdocument bevat 3 plannen; Drelmo rekent alleen het eerste door (de historiejaren komen "
                      "uit de historiedocumenten); 2 plannen worden niet gelezen."));
}

// A dump row the table refuses (another table's columns under the same name) is a failed step.
TEST_F(Drelmo, EenGeweigerdeDumpregelIsCode60) {
    const fs::path map = Map("anderetabel");
    std::ofstream(map / "zandhoeve.dmp1", std::ios::binary) << kAndereTabel;
    const TUitkomst u = Reken(Voorbeeld(kVoorbeelden[0]), map.string());
    ASSERT_EQ(u.Status, DRELMO_GOED) << u.Fout;
    ToetsAndereKolommen(TDocument(u.Uit), u.Resultaat, map / "zandhoeve.dmp1");
}

// Dump tables that cannot be written after a report that could not be written: code 60, with
// both reasons and the signals in the document.
TEST_F(Drelmo, MisluktDumpHoudtRedenEnSignalen) {
    const fs::path map = Map("dump");
    BlokkeerDumpEnRapport(map, "zandhoeve.dmp1", "Zandhoeve 2025_rap2.pdf");
    const TUitkomst u = Reken(Voorbeeld(kVoorbeelden[0]), map.string());
    ASSERT_EQ(u.Status, DRELMO_GOED) << u.Fout;
    ToetsMisluktDump(TDocument(u.Uit), u.Resultaat, "zandhoeve.dmp1", "Zandhoeve 2025_rap2.pdf");
}

// A milk protein out of range, also one near the float maximum that overflows the signals: the
// check's reason is never lost behind the writer's failure.
TEST_F(Drelmo, EiwitBuitenHetBereikHoudtZijnReden) {
    for (const TEiwitGeval& g : kEiwitGevallen) {
        SCOPED_TRACE(g.Tekst);
        const TUitkomst u = Reken(Vervang(Voorbeeld(kVoorbeelden[0]), "<pceiwit>3.56</pceiwit>",
                                          std::string("<pceiwit>") + g.Tekst + "</pceiwit>"),
                                  Map("eiwit").string());
        ASSERT_EQ(u.Status, DRELMO_GOED) << u.Fout;
        ToetsEiwitReden(TDocument(u.Uit), u.Resultaat, g);
    }
}

// A plan name of any length is carried to the 50 characters the native file holds at most, cut
// on a character boundary and told: a name of megabytes once went into the output document seven
// times.
TEST_F(Drelmo, LangePlannaamWordtIngekort) {
    const std::string e = "\xC3\xA9";  // "é", one character of two bytes
    const struct {
        const char* Naam;
        std::string Plannaam;
        std::string Gedragen;  // the name in the output document
    } gevallen[] = {
        {"precies de grens", std::string(50, 'x'), std::string(50, 'x')},
        {"een teken over de grens", std::string(30, 'x') + std::string(10, 'y') + e + std::string(9, 'z') + e,
         std::string(30, 'x') + std::string(10, 'y') + e + std::string(9, 'z')},
        {"tweebytestekens tellen als een", std::string(49, 'x') + e + "staart", std::string(49, 'x') + e},
        {"twee megabyte", std::string(2 << 20, 'q'), std::string(50, 'q')},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const TUitkomst u = Reken(Vervang(Voorbeeld(kVoorbeelden[0]), "<plannaam>Zandhoeve 2025</plannaam>",
                                          "<plannaam>" + g.Plannaam + "</plannaam>"),
                                  Map("plannaam").string());
        ASSERT_EQ(u.Status, DRELMO_GOED) << u.Fout;
        EXPECT_EQ(u.Resultaat, 0);
        EXPECT_LT(u.Uit.size(), 2u << 20);
        const TDocument doc(u.Uit);
        EXPECT_EQ(Tekst(doc.Wortel().child("PLAN").child("ALGEMEEN").child("plannaam")),
                  "<plannaam>" + g.Gedragen + "</plannaam>\n");
        EXPECT_EQ(Bevat(doc.Meldingen(), "Plannaam is langer dan 50 tekens"), g.Gedragen != g.Plannaam);
    }
}

// A manure check does not complete a calculation, and is no failure: code 0, the manure check
// and no results, no signals.
// A document declared ISO-8859-1 and handed over byte for byte, as a caller hands over a file it
// read: it calculates as the file does through the main job, its texts converted; undeclared
// single-byte text is still refused by name.
TEST_F(Drelmo, GedeclareerdeCoderingVanEenAangereiktDocument) {
    const std::string zand = Vervang(Voorbeeld(kVoorbeelden[0]), "<veehouder>J.A.M. van den Heuvel</veehouder>",
                                     "<veehouder>Caf\xE9 van den Heuvel</veehouder>");
    const TUitkomst latijn1 = Reken(Vervang(zand, "encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\""), Map("latijn1").string());
    EXPECT_EQ(latijn1.Resultaat, 0) << latijn1.Uit.substr(0, 2000);
    EXPECT_NE(latijn1.Uit.find("Caf\xC3\xA9 van den Heuvel"), std::string::npos);
    const TUitkomst zonder = Reken(zand, Map("utf8").string());
    EXPECT_EQ(zonder.Resultaat, 10);
    EXPECT_NE(zonder.Uit.find("bevat ongeldige UTF-8 op regel 55"), std::string::npos) << zonder.Uit.substr(0, 2000);
}

TEST_F(Drelmo, MestcheckHoudtCodeNul) {
    const TUitkomst u = Reken(Vervang(Voorbeeld(kVoorbeelden[0]), "<optie_mestcheck>false</optie_mestcheck>",
                                      "<optie_mestcheck>true</optie_mestcheck>"),
                              Map("mestcheck").string());
    ASSERT_EQ(u.Status, DRELMO_GOED);
    EXPECT_EQ(u.Resultaat, 0);
    const TDocument doc(u.Uit);
    EXPECT_EQ(doc.ResultVal(), 0);
    const pugi::xml_node plan = doc.Wortel().child("PLAN");
    EXPECT_TRUE(plan.child("MESTCHECK"));
    EXPECT_FALSE(plan.child("ALGEMEEN"));
    EXPECT_FALSE(plan.child("SIGNALERINGEN"));
}

TEST_F(Drelmo, AlleenHistorieplannenIsGeenActueelJaar) {
    const std::string zand = Voorbeeld(kVoorbeelden[0]);
    const TUitkomst u = Reken(Vervang(zand, "<schema>1300</schema>", "<schema>1400</schema>"), Map("hist").string(),
                              Vervang(zand, "<jaartal>2025</jaartal>", "<jaartal>2024</jaartal>"));
    EXPECT_EQ(u.Resultaat, 23);
    const TDocument doc(u.Uit);
    EXPECT_FALSE(doc.Wortel().child("PLAN"));
}

// A history year the checks refuse (heifers in the herd unequal to those over the stalls) is
// left out with the checks' findings, held in the document or handed over; the call keeps 0.
TEST_F(Drelmo, HistoriejaarDatDeControleWeigertTeltNiet) {
    const tolvane::test::THistorieBedrijf f;
    const std::string melding = "Opfokbedrijf De Veenhoeve 2025: HISTORIE 2024 - ";
    const std::string weigering = "\n\nAantal toegedeelde pinken over stallen is ongelijk aan aantal pinken totaal."
                                  "\nMet deze invoer kan niet (meer) gerekend worden";
    const TUitkomst gehouden = Reken(f.Geweigerd(), Map("geweigerd").string());
    const TUitkomst los = Reken(f.Document({f.Plan(2025, 0)}), Map("los").string(),
                                f.Document({tolvane::test::THistorieBedrijf::MetPinken(f.Plan(2024, 0), 61)}));
    for (const TUitkomst* u : {&gehouden, &los}) {
        EXPECT_EQ(u->Resultaat, 0);
        const TDocument d(u->Uit);
        EXPECT_TRUE(Bevat(d.Meldingen(), melding + "Opfokbedrijf De Veenhoeve 2024" + weigering));
        EXPECT_TRUE(d.Wortel().child("PLAN").child("KENGETALLEN"));
        EXPECT_FALSE(d.Wortel().child("PLAN").child("DUMPFILES_JAAR1"));
    }
}

// A history document that fails to read is left out by name with its reason, and the farm is
// calculated without it, its signals with it: code 24.
TEST_F(Drelmo, OnleesbaarHistoriedocumentLaatZijnJaarWeg) {
    const std::string zand = Voorbeeld(kVoorbeelden[0]);
    const std::string hist =
        Vervang(Vervang(zand, "<jaartal>2025</jaartal>", "<jaartal>2024</jaartal>"), "<rasnr>1</rasnr>", "<rasnr/>");
    const TUitkomst u = Reken(zand, Map("hist").string(), hist);
    EXPECT_EQ(u.Resultaat, 24);
    const TDocument doc(u.Uit);
    EXPECT_TRUE(Bevat(doc.Meldingen(), "Bestand historiedocument aXml_Hist1\nDit historie-bestand is niet te lezen: "));
    EXPECT_TRUE(Bevat(doc.Meldingen(), "Veestapel/rasnr"));
    EXPECT_TRUE(doc.Wortel().child("PLAN").child("SIGNALERINGEN"));
    EXPECT_FALSE(doc.Wortel().child("PLAN").child("DUMPFILES_JAAR1"));
}

TEST_F(Drelmo, NormenNietTeLezenGeeftAlleenCodeEnLog) {
    const TInstelling normen("TOLVANE_NORMEN", (Map("normen") / "bestaat_niet.db").string());
    const TUitkomst u = Reken(Voorbeeld(kVoorbeelden[0]));
    EXPECT_EQ(u.Status, DRELMO_GOED);
    EXPECT_EQ(u.Resultaat, 5);
    const TDocument doc(u.Uit);
    EXPECT_EQ(doc.ResultVal(), 5);
    std::vector<std::string> kinderen;
    for (auto k : doc.Wortel().children()) kinderen.push_back(k.name());
    EXPECT_EQ(kinderen, (std::vector<std::string>{"ResultVal", "LOGGEN"}));
    EXPECT_TRUE(Bevat(doc.Log(), "bestaat_niet.db"));
}

// --- history documents ----------------------------------------------------------------------------

// The farm is always the input document's: history documents one and two years back add their
// years, each with the dump key of its own plan; a history document that is no such year is
// refused by name, fails the call and never takes the farm's place.
TEST_F(Drelmo, HistoriedocumentenVoegenJarenToeEnNemenNooitHetBedrijfOver) {
    const std::string zand = Voorbeeld(kVoorbeelden[0]);
    auto jaar = [&](const std::string& doc, int j) {
        return Vervang(Vervang(doc, "<jaartal>2025</jaartal>", "<jaartal>" + std::to_string(j) + "</jaartal>"),
                       "<plannaam>Zandhoeve 2025</plannaam>", "<plannaam>Zandhoeve " + std::to_string(j) + "</plannaam>");
    };
    const TUitkomst zonder = Reken(zand, Map("h0").string());
    ASSERT_EQ(zonder.Resultaat, 0);
    const TDocument d0(zonder.Uit);
    // The current year's key figures: the farm that was calculated.
    auto jaar0 = [](const TDocument& d) {
        std::string waarden;
        for (pugi::xml_node k : d.Wortel().child("PLAN").child("KENGETALLEN").children())
            waarden += k.child_value("bed_waarde0") + std::string(";");
        return waarden;
    };
    const std::string kengetallen = jaar0(d0);
    ASSERT_GT(kengetallen.size(), 20U);

    const TUitkomst beide = Reken(zand, Map("h12").string(), jaar(zand, 2024), jaar(zand, 2023));
    ASSERT_EQ(beide.Resultaat, 0) << beide.Uit.substr(0, 300);
    const TDocument d12(beide.Uit);
    EXPECT_TRUE(Bevat(d12.Log(), "Historie2 doorrekenen tt: "));
    EXPECT_EQ(jaar0(d12), kengetallen);
    EXPECT_NE(Tekst(d12.Wortel().child("PLAN").child("KENGETALLEN")).find("<bed_waarde2>58</bed_waarde2>"), std::string::npos);
    // A history year's dump rows are linked to the farm by the key its own plan gives.
    for (const auto& [blok, sleutel] : {std::pair{"DUMPFILES_JAAR1", "ZANDHOEVE 2024"}, {"DUMPFILES_JAAR2", "ZANDHOEVE 2023"}}) {
        const pugi::xml_node dump = d12.Wortel().child("PLAN").child(blok);
        ASSERT_TRUE(dump) << blok;
        EXPECT_NE(Tekst(dump).find("<naaminv>" + std::string(sleutel) + "</naaminv>"), std::string::npos) << Tekst(dump).substr(0, 400);
    }

    const std::string veen = Voorbeeld(kVoorbeelden[2]);
    const struct {
        const char* wat;
        std::string hist;
        std::int32_t code;
        std::string melding;
    } gevallen[] = {
        {"another farm of the input's own year", veen, 24, "rekenjaar 2024 (het is over 2025)"},
        {"the input itself", zand, 24, "rekenjaar 2024 (het is over 2025)"},
        {"four years back", jaar(zand, 2021), 24, "rekenjaar 2024 (het is over 2021)"},
        {"another farm of last year", Vervang(veen, "<jaartal>2025</jaartal>", "<jaartal>2024</jaartal>"), 24,
         "Dit historie-bestand is van een ander bedrijf (KvK-nummer 29571046, dit bedrijf heeft 17283945)"},
        {"another family", Lees(fs::path(TOLVANE_EXAMPLES) / "zuz" / "zandhoeve_melkvee_zuz013.xml"), 24,
         "is een ZUZ-document"},
        {"broken XML", "<ZR013_Input><PLAN>", 24, "Dit historie-bestand is niet te lezen"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const TUitkomst u = Reken(zand, Map("fout").string(), g.hist);
        EXPECT_EQ(u.Resultaat, g.code);
        const TDocument d(u.Uit);
        const std::vector<std::string> tekst = d.Meldingen();
        EXPECT_TRUE(Bevat(tekst, "aXml_Hist1")) << u.Uit.substr(u.Uit.size() > 1500 ? u.Uit.size() - 1500 : 0);
        EXPECT_TRUE(Bevat(tekst, g.melding));
        if (g.code == 24) {
            EXPECT_FALSE(d.Wortel().child("PLAN").child("DUMPFILES_JAAR1"));
            EXPECT_EQ(jaar0(d), kengetallen);
        }
    }
}

// --- file names from the document ----------------------------------------------------------------

TEST_F(Drelmo, NamenUitHetDocumentBlijvenInDeMap) {
    const fs::path basis = Map("namen");
    const fs::path map = basis / "a" / "b";
    fs::create_directories(map);
    std::string invoer = Vervang(Voorbeeld(kVoorbeelden[0]), "<plannaam>Zandhoeve 2025</plannaam>",
                                 "<plannaam>../../etc/x</plannaam>");
    invoer = Vervang(invoer, "<dmpnaam>zandhoeve</dmpnaam>", "<dmpnaam>../../etc/y</dmpnaam>");
    // Without a trailing separator the folder is still the folder.
    const TUitkomst u = Reken(invoer, map.string());
    ASSERT_EQ(u.Resultaat, 0) << u.Uit.substr(0, 300);
    std::vector<std::string> buiten, binnen;
    for (const auto& e : fs::recursive_directory_iterator(basis))
        if (e.is_regular_file()) (e.path().parent_path() == map ? binnen : buiten).push_back(e.path().string());
    EXPECT_TRUE(buiten.empty()) << buiten.front();
    EXPECT_TRUE(fs::exists(map / "y.dmp1"));
    // The report is named after the whole plan, as every door names a farm's file.
    EXPECT_TRUE(fs::exists(map / "%2E.%2F..%2Fetc%2Fx_rap2.pdf"));
    fs::remove_all(basis);
}

// --- threads and the norms file -----------------------------------------------------------------

TEST_F(Drelmo, AchtDradenTegelijkGevenWatEenDraadGeeft) {
    const fs::path map = Map("draden");
    std::vector<std::string> invoer, verwacht;
    for (const char* naam : kVoorbeelden) {
        invoer.push_back(Voorbeeld(naam));
        verwacht.push_back(TDocument(Reken(invoer.back(), map.string()).Uit).ZonderLog());
    }
    std::vector<std::vector<std::string>> gekregen(8);
    std::vector<std::thread> draden;
    for (std::size_t d = 0; d < gekregen.size(); ++d)
        draden.emplace_back([&, d] {
            TObject o = Maak("Drelmo.VumData");
            for (std::size_t i = 0; i < invoer.size(); ++i) {
                const std::size_t k = (i + d) % invoer.size();
                std::vector<TWaarde> a{std::int32_t{0}, map.string(), invoer[k], std::string(), std::string(),
                                       std::string()};
                Roep(o, "GetUitvoerVUM", a);
                gekregen[d].push_back(std::get<std::string>(a[5]));
            }
        });
    for (auto& t : draden) t.join();
    for (std::size_t d = 0; d < gekregen.size(); ++d)
        for (std::size_t i = 0; i < invoer.size(); ++i)
            EXPECT_EQ(TDocument(gekregen[d][i]).ZonderLog(), verwacht[(i + d) % invoer.size()]) << d << " " << i;
    fs::remove_all(map);
}

void VoerUit(const fs::path& db, const char* sql) {
    sqlite3* c = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &c), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(c, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(c);
    sqlite3_close(c);
}

// The norms are filled once per process while the file stays the same; a changed file is read
// again, and gives what a first fill of it gives.
TEST_F(Drelmo, VeranderdNormenbestandWordtOpnieuwGelezen) {
    const fs::path map = Map("herladen");
    const fs::path a = map / "a.db", b = map / "b.db";
    fs::copy_file(fs::path(TOLVANE_NORMEN_BOUW), a);
    const std::string zand = Voorbeeld(kVoorbeelden[0]);
    auto reken = [&](const fs::path& db) {
        const TInstelling normen("TOLVANE_NORMEN", db.string());
        const TUitkomst u = Reken(zand, map.string());
        EXPECT_EQ(u.Resultaat, 0);
        return TDocument(u.Uit).ZonderLog();
    };
    const std::string voor = reken(a);
    EXPECT_EQ(reken(a), voor);
    VoerUit(a, "UPDATE Excretie_2025 SET p2o5 = p2o5 * 1.5, n13 = n13 * 1.5;");
    const std::string na = reken(a);
    EXPECT_NE(na, voor);
    fs::copy_file(a, b);
    EXPECT_EQ(reken(b), na);
    fs::remove_all(map);
}

}  // namespace
