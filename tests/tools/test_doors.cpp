// The command-line doors on documents the examples are not: the family of a UTF-16 document, a
// navigator's native file, a navigator document with a set its checks refuse, and the edition
// asked on the command line or in the environment.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tools_support.h"

using namespace tolvane::test;
namespace fs = std::filesystem;

namespace {

std::string Q(const fs::path& p) { return "'" + p.string() + "'"; }

// UTF-8 text as UTF-16 little-endian with its byte-order mark, the declaration made to say so.
std::string AlsUtf16(std::string tekst) {
    const std::size_t p = tekst.find("encoding=\"");
    if (p != std::string::npos) tekst.replace(p + 10, tekst.find('"', p + 10) - p - 10, "UTF-16");
    std::u32string code;
    for (std::size_t i = 0; i < tekst.size();) {
        const unsigned char c = static_cast<unsigned char>(tekst[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t w = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (int k = 1; k < n; ++k) w = (w << 6) | (static_cast<unsigned char>(tekst[i + k]) & 0x3F);
        code.push_back(w);
        i += n;
    }
    std::string uit = "\xFF\xFE";
    for (char32_t w : code) {
        uit += static_cast<char>(w & 0xFF);
        uit += static_cast<char>((w >> 8) & 0xFF);
    }
    return uit;
}

std::string Wortel(const std::string& document) {
    const std::size_t p = document.find('<', document.find("?>") + 2);
    return document.substr(p + 1, document.find_first_of(" >\n", p) - p - 1);
}

TEST(DeurenOpdrachtregel, FamilieVanDeWortelOokInUtf16) {
    TijdelijkeMap map;
    const struct {
        const char* voorbeeld;
        const char* wortel;
    } gevallen[] = {{"zuz/zandhoeve_melkvee_zuz013.xml", "ZUZ_Output"}, {"navigator/kleihoeve_navigator.xml", "QF_Output"}};
    for (const auto& g : gevallen) {
        const fs::path doc = map / ("u16_" + fs::path(g.voorbeeld).filename().string());
        std::ofstream(doc, std::ios::binary) << AlsUtf16(Lees(std::string(TOLVANE_EXAMPLES) + "/" + g.voorbeeld));
        // fontconfig's patterns read as leaked to the leak checker (see tests/report/lsan.supp).
        const Uitvoer u = Voer("LSAN_OPTIONS=suppressions=" + std::string(TOLVANE_TOOLS_FIXTURES) +
                               "/../../report/lsan.supp:print_suppressions=0 " + kReken + " --rapport --uit " +
                               Q(map / "uit") + " " + Q(doc));
        EXPECT_EQ(u.Code, 0) << u.Tekst;
        const std::string stam = doc.stem().string();
        EXPECT_EQ(Wortel(Lees(map / "uit" / (stam + "_out.xml"))), g.wortel) << u.Tekst;
        // A navigator document is one report, of its two sets together.
        std::size_t rapporten = 0;
        for (const auto& f : fs::directory_iterator(map / "uit"))
            rapporten += f.path().filename().string().starts_with(stam + "_") && f.path().extension() == ".pdf";
        EXPECT_EQ(rapporten, 1u) << g.voorbeeld;
    }
}

TEST(DeurenOpdrachtregel, NavigatorTvnIsEenNavigatorBestandAanElkeDeur) {
    TijdelijkeMap map;
    const fs::path tvn = map / "nav.tvn";
    ASSERT_EQ(Voer(kTool + " tvn " + std::string(TOLVANE_EXAMPLES) + "/navigator/kleihoeve_navigator.xml --navigator --schrijf " + Q(tvn)).Code, 0);
    // The half-year actual set is checked as the navigator's, not as an Ombrisk year.
    const Uitvoer check = Voer(kCheck + " --kort " + Q(tvn));
    EXPECT_EQ(check.Code, 0) << check.Tekst;
    EXPECT_EQ(check.Tekst.find("ONGELDIG"), std::string::npos) << check.Tekst;
    const Uitvoer reken = Voer(kReken + " --uit " + Q(map / "uit") + " " + Q(tvn));
    EXPECT_EQ(reken.Code, 0) << reken.Tekst;
    EXPECT_EQ(Wortel(Lees(map / "uit" / "nav_out.xml")), "QF_Output");
    const Uitvoer tool = Voer(kTool + " reken " + Q(tvn));
    EXPECT_EQ(tool.Code, 0) << tool.Tekst.substr(0, 2000);
}

// An actual set with a negative grass-silage end stock is refused by the checks, at the main job
// and the tool, as the navigator's library refuses it; before, both called it complete.
TEST(DeurenOpdrachtregel, NavigatorSetWordtGecontroleerdVoorHetRekenen) {
    TijdelijkeMap map;
    std::string t = Lees(std::string(TOLVANE_EXAMPLES) + "/navigator/kleihoeve_navigator.xml");
    const std::size_t eind = t.find("<hoev>190000</hoev>", t.find("<VRDEIND>"));
    ASSERT_NE(eind, std::string::npos);
    t.replace(eind, 19, "<hoev>-50000</hoev>");
    const fs::path doc = map / "nav_slecht.xml";
    std::ofstream(doc) << t;
    const Uitvoer reken = Voer(kReken + " --uit " + Q(map / "uit") + " " + Q(doc));
    EXPECT_EQ(reken.Code, 1) << reken.Tekst;
    EXPECT_NE(reken.Tekst.find("nav_slecht: niet compleet"), std::string::npos) << reken.Tekst;
    EXPECT_NE(reken.Tekst.find("De actuele set is afgekeurd door de invoercontrole:"), std::string::npos) << reken.Tekst;
    EXPECT_NE(reken.Tekst.find("Voorraad mag niet negatief zijn: Kuil 2025 1e snede"), std::string::npos) << reken.Tekst;
    EXPECT_EQ(Voer(kTool + " reken " + Q(doc)).Code, 1);
}

TEST(DeurenOpdrachtregel, EditieVanOptieOfOmgeving) {
    const std::string zand = std::string(TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml";
    TijdelijkeMap map;
    const struct {
        std::string voor, optie;
        int code;
        std::string tekst;
    } gevallen[] = {
        {"", "", 0, "Zandhoeve 2025: editie vum_intern"},
        {"TOLVANE_EDITIE=vum_plus ", "", 0, "Zandhoeve 2025: editie vum_plus"},
        {"TOLVANE_EDITIE=vum_plus ", "--editie vum_extern", 0, "Zandhoeve 2025: editie vum_extern"},
        {"", "--editie vum_onbekend", 2, "Onbekende editie in --editie: vum_onbekend"},
        {"TOLVANE_EDITIE=rel_x ", "", 2, "Onbekende editie in TOLVANE_EDITIE: rel_x"},
        // Refused as the edition's window and batch refuse it, naming the edition.
        {"", "--editie qf_navigator", 1,
         "het is een Ombrisk-document en de editie qf_navigator (prog_qf) rekent geen Ombrisk-documenten"},
    };
    for (const auto& g : gevallen) {
        const Uitvoer u = Voer(g.voor + kReken + " " + g.optie + " --uit " + Q(map / "uit") + " " + zand);
        EXPECT_EQ(u.Code, g.code) << g.voor << g.optie << "\n" << u.Tekst;
        EXPECT_NE(u.Tekst.find(g.tekst), std::string::npos) << g.voor << g.optie << "\n" << u.Tekst;
    }
}

void SchrijfDocument(const fs::path& pad, const std::string& tekst) { std::ofstream(pad, std::ios::binary) << tekst; }

// Every occurrence of the pattern replaced (std::regex over a document of a few hundred kB).
std::string VervangAlle(const std::string& tekst, const std::string& patroon, const std::string& door) {
    return std::regex_replace(tekst, std::regex(patroon), door);
}

// An output document's plans without what only names the run: clocks, plan and file names, the
// messages and the edition's name.
std::string PlannenVan(const fs::path& document) {
    static const std::regex klok(R"(\d{1,4}[-/]\d{1,2}[-/]\d{1,4}([ T]\d{1,2}:\d{2}(:\d{2})?)?|\d{1,2}:\d{2}:\d{2})");
    static const std::regex namen("<(plannaam|naaminv)>[^<]*</(plannaam|naaminv)>");
    static const std::regex meldingen(R"(\s*<MESSAGES>[\s\S]*?</MESSAGES>)");
    return std::regex_replace(std::regex_replace(std::regex_replace(Lees(document), klok, "<klok>"), namen, "<$1/>"),
                              meldingen, "");
}

// What an edition leaves out of a ZUZ or Marvic document: named once in the run's message, and
// the figures those of the same document without it; the family's full edition takes it. The
// Marvic BEA edition calculates one whole farm-year and refuses a navigator document, whose
// actual set is a part of the year.
TEST(DeurenOpdrachtregel, EditieLaatWegWatHaarVensterVerbergt) {
    TijdelijkeMap map;
    const std::string zuz = Lees(std::string(TOLVANE_EXAMPLES) + "/zuz/zandhoeve_melkvee_zuz013.xml");
    const std::string nav = Lees(std::string(TOLVANE_EXAMPLES) + "/navigator/kleihoeve_navigator.xml");
    // The clay navigator farm also buys cows (6 of 28 months) besides the disposals it holds.
    const std::string navKoop = [&] {
        std::string t = nav;
        t.replace(t.find("<aanvoer_n>0</aanvoer_n>"), 24, "<aanvoer_n>6</aanvoer_n>");
        t.replace(t.find("<aanvoer_lft>0</aanvoer_lft>"), 28, "<aanvoer_lft>28</aanvoer_lft>");
        return t;
    }();
    const struct {
        const char* editie;
        std::string met, zonder;  // the document holding the input, and the same without it by hand
        const char* naam;         // what the message names; empty: the edition takes it
        bool gelijk;              // the figures with it are those without it
    } gevallen[] = {
        {"qf_navigator", navKoop, VervangAlle(navKoop, "<(aanvoer_n|afvoer_nlev|afvoer_ndood)>[0-9.]+<", "<$1>0<"), "",
         false},
        {"zuz_jongvee", zuz,
         VervangAlle(VervangAlle(VervangAlle(zuz, "<kgmelk>[0-9]+<", "<kgmelk>0<"), "<nkoe>95<", "<nkoe>0<"),
                     "<koe>\\s*<aanwezig>95<", "<koe><aanwezig>0<"),
         "melkvee (koeien en melk)", true},
        {"zuz_melkvee", zuz, zuz, "", true},
        {"zuz_controle", zuz, zuz, "", true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.editie);
        const fs::path docs = map / g.editie;
        fs::create_directories(docs);
        SchrijfDocument(docs / "met.xml", g.met);
        SchrijfDocument(docs / "zonder.xml", g.zonder);
        const Uitvoer met = Voer(kReken + " --editie " + g.editie + " --uit " + Q(docs / "uit") + " " + Q(docs / "met.xml"));
        const Uitvoer zonder =
            Voer(kReken + " --editie " + g.editie + " --uit " + Q(docs / "uit") + " " + Q(docs / "zonder.xml"));
        const std::string melding = std::string("(editie ") + g.editie +
                                    "): deze invoer wordt in deze editie niet meegerekend: " + g.naam;
        if (*g.naam) {
            // Once per plan.
            EXPECT_EQ(Tel(met.Tekst, melding + "\n"), 1u) << met.Tekst;
        }
        EXPECT_EQ(Tel(met.Tekst, "niet meegerekend"), *g.naam ? Tel(met.Tekst, melding) : 0u) << met.Tekst;
        EXPECT_EQ(Tel(zonder.Tekst, "niet meegerekend"), 0u) << zonder.Tekst;
        EXPECT_EQ(met.Code, zonder.Code) << met.Tekst << zonder.Tekst;
        const std::string a = PlannenVan(docs / "uit/met_out.xml"), b = PlannenVan(docs / "uit/zonder_out.xml");
        if (g.gelijk) {
            EXPECT_EQ(a, b);
        } else {
            EXPECT_NE(a, b);
        }
    }
    SchrijfDocument(map / "nav.xml", navKoop);
    const Uitvoer bea = Voer(kReken + " --editie qf_standaard --uit " + Q(map / "bea") + " " + Q(map / "nav.xml"));
    EXPECT_EQ(bea.Code, 1);
    EXPECT_NE(bea.Tekst.find((map / "nav.xml").string() +
                             ": het is een navigatorbestand (een actuele set tot een datum en een prognose) en de editie "
                             "qf_standaard rekent een heel jaar; de editie qf_navigator rekent beide sets"),
              std::string::npos)
        << bea.Tekst;
    EXPECT_FALSE(fs::exists(map / "bea" / "nav_out.xml"));
}

// The sand farm with its history years 2024 and 2023 as plans of the document (`held`), or the
// current year alone naming `naam1` and `naam2` as its history files.
std::string ZandMetJaren(bool held, const std::string& naam1 = "", const std::string& naam2 = "") {
    std::string zand = Lees(std::string(TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml");
    const std::size_t begin = zand.find("  <PLAN>"), eind = zand.find("</PLAN>\n") + 8;
    if (!held) {
        std::string plan = zand.substr(begin, eind - begin);
        plan.replace(plan.find("<historie1/>"), 12, "<historie1>" + naam1 + "</historie1>");
        plan.replace(plan.find("<historie2/>"), 12, "<historie2>" + naam2 + "</historie2>");
        return zand.substr(0, begin) + plan + zand.substr(eind);
    }
    std::string jaren;
    for (int nr : {1, 2}) {
        std::string h = zand.substr(begin, eind - begin);
        h.replace(h.find("<jaartal>2025<"), 14, "<jaartal>" + std::to_string(2025 - nr) + "<");
        h.replace(h.find("<historie_nr>0<"), 15, "<historie_nr>" + std::to_string(nr) + "<");
        jaren += h;
    }
    return zand.substr(0, eind) + jaren + zand.substr(eind);
}

// A history year 2024 or 2023 of the sand farm as a document of its own.
std::string ZandJaar(int jaar) {
    std::string zand = Lees(std::string(TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml");
    zand.replace(zand.find("<jaartal>2025<"), 14, "<jaartal>" + std::to_string(jaar) + "<");
    return zand;
}

// The signal lines of a run's list, without the block headings (the input file's name).
std::vector<std::string> Signaallijnen(const fs::path& sgn) {
    std::vector<std::string> r;
    std::ifstream in(sgn);
    for (std::string regel; std::getline(in, regel);)
        if (regel.find('\t') != std::string::npos || regel.find(';') != std::string::npos) r.push_back(regel);
    return r;
}

std::size_t Aantal(const std::string& tekst, const std::string& wat) {
    std::size_t n = 0;
    for (std::size_t p = tekst.find(wat); p != std::string::npos; p = tekst.find(wat, p + 1)) ++n;
    return n;
}

// History years held in the document count as years named as files: the same signals (the
// begin-stock checks against last year's end stock among them) and the report's notice.
TEST(HistorieJaren, InHetDocumentOfAlsBestandGenoemdTellenHetzelfde) {
    TijdelijkeMap map;
    fs::create_directories(map / "vast");
    fs::create_directories(map / "genoemd");
    std::ofstream(map / "vast" / "zand.xml") << ZandMetJaren(true);
    std::ofstream(map / "genoemd" / "zand.xml") << ZandMetJaren(false, "jaar2024.xml", "jaar2023.xml");
    std::ofstream(map / "genoemd" / "jaar2024.xml") << ZandJaar(2024);
    std::ofstream(map / "genoemd" / "jaar2023.xml") << ZandJaar(2023);
    std::vector<std::string> lijsten[2];
    int i = 0;
    for (const char* hoe : {"vast", "genoemd"}) {
        const Uitvoer u = Voer(kReken + " --uit " + Q(map / (std::string(hoe) + "_uit")) + " " + Q(map / hoe / "zand.xml"));
        EXPECT_EQ(u.Code, 0) << hoe << "\n" << u.Tekst;
        EXPECT_EQ(Aantal(u.Tekst, ": compleet\n"), 3u) << hoe << "\n" << u.Tekst;
        lijsten[i++] = Signaallijnen(map / (std::string(hoe) + "_uit") / "Bedrijven.sgn");
        const std::string doc = Lees(map / (std::string(hoe) + "_uit") / "zand_out.xml");
        EXPECT_GT(Aantal(doc, "Verschil met eindvoorraad vorig jaar"), 0u) << hoe;
    }
    EXPECT_EQ(lijsten[0], lijsten[1]);
    EXPECT_FALSE(lijsten[0].empty());
}

// A history file is refused, naming the file and both years, when it holds no plan of the year
// asked for (the current year's document named as its own history); a year that cannot be
// calculated fails the run as well.
TEST(HistorieJaren, EenVerkeerdHistoriebestandWordtGeweigerd) {
    TijdelijkeMap map;
    const struct {
        const char* wat;
        std::string bestand;  // the file named as history year 1
        std::string melding;
    } gevallen[] = {
        {"het jaar zelf", ZandJaar(2025), "\nDit historie-bestand is geen Ombrisk over rekenjaar 2024 (het is over 2025)"},
        {"vier jaar terug", ZandJaar(2021), "\nDit historie-bestand is geen Ombrisk over rekenjaar 2024 (het is over 2021)"},
        {"kapotte XML", "<ZR013_Input><PLAN>", ": het historiebestand is niet te lezen"},
    };
    for (const auto& g : gevallen) {
        const fs::path map1 = map / (std::string("g") + std::to_string(&g - gevallen));
        fs::create_directories(map1);
        std::ofstream(map1 / "zand.xml") << ZandMetJaren(false, "historie.xml", "");
        std::ofstream(map1 / "historie.xml") << g.bestand;
        const Uitvoer u = Voer(kReken + " --uit " + Q(map1 / "uit") + " " + Q(map1 / "zand.xml"));
        EXPECT_EQ(u.Code, 1) << g.wat << "\n" << u.Tekst;
        // The file named, then what is wrong with it.
        const std::string kop = g.melding.starts_with("\n") ? "Historie1 - Bestand " : "Historie1 - ";
        EXPECT_NE(u.Tekst.find(kop + (map1 / "historie.xml").string() + g.melding), std::string::npos)
            << g.wat << "\n" << u.Tekst;
        EXPECT_NE(u.Tekst.find("Zandhoeve 2025: een historiejaar is niet doorgerekend"), std::string::npos) << g.wat;
        EXPECT_EQ(u.Tekst.find("historie 1 ("), std::string::npos) << g.wat << "\n" << u.Tekst;
    }
}

// A history year held in the document that cannot be used fails every calculating command of
// the tool, as it fails the main job, and the report's notice tells that year as not possible.
TEST(HistorieJaren, EenMisluktHistoriejaarInHetDocumentFaaltInHetGereedschap) {
    TijdelijkeMap map;
    std::string zand = ZandMetJaren(true);
    // Year 1 held as a plan of four years back: refused, year 2 still calculated.
    zand.replace(zand.find("<jaartal>2024<"), 14, "<jaartal>2021<");
    const fs::path doc = map / "zand.xml";
    std::ofstream(doc) << zand;
    const struct {
        const char* wat;
        std::string opdracht;
    } deuren[] = {
        {"reken", kTool + " reken " + Q(doc)},
        {"rapport", "LSAN_OPTIONS=" TOLVANE_LSAN_OPTIES " " + kTool + " rapport " + Q(doc) + " --teken --pagina 2"},
        {"pagina", kTool + " pagina " + Q(doc) + " 14"},
    };
    for (const auto& d : deuren) {
        const Uitvoer u = Voer(d.opdracht);
        EXPECT_EQ(u.Code, 1) << d.wat << "\n" << u.Tekst;
        EXPECT_NE(u.Tekst.find("een historiejaar is niet doorgerekend"), std::string::npos) << d.wat << "\n" << u.Tekst;
        if (std::string(d.wat) != "rapport") continue;
        EXPECT_NE(u.Tekst.find("- VUM over jaar 2024 : herberekening niet mogelijk en geen uitvoer in rapport"),
                  std::string::npos)
            << u.Tekst;
        EXPECT_NE(u.Tekst.find("- VUM over jaar 2023 : herberekening succesvol en uitvoer in rapport aanwezig"),
                  std::string::npos)
            << u.Tekst;
    }
}

}  // namespace
