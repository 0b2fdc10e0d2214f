// One document, one answer at every door, in every edition: the main job, the tool's dump and
// signal list and the window's batch run the same farms as the same edition and write the same
// values, field by field and row by row. The farms take the paths the examples leave at zero:
// methane oxidation, an EXTRA weight factor and enteric correction, screening.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "batch_support.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

std::string Vervang(std::string tekst, const std::string& van, const std::string& naar) {
    const std::size_t p = tekst.find(van);
    EXPECT_NE(p, std::string::npos) << van;
    if (p != std::string::npos) tekst.replace(p, van.size(), naar);
    return tekst;
}

// The clay farm of the examples with an EXTRA weight factor and enteric correction besides its
// methane oxidation and screening.
std::string KleiMetExtra() {
    std::string t = test::Lees(std::string(TOLVANE_EXAMPLES) + "/kleihoeve_melkvee_klei_zonder_beweiden.xml");
    t = Vervang(t, "<GewichtSpec>\n        <jnspec>false</jnspec>\n        <factor>0</factor>",
                "<GewichtSpec>\n        <jnspec>true</jnspec>\n        <factor>1.08</factor>");
    t = Vervang(t, "<PensfermSpec>\n        <jnspec>false</jnspec>\n        <correctie>0</correctie>",
                "<PensfermSpec>\n        <jnspec>true</jnspec>\n        <correctie>0.9</correctie>");
    return t;
}

std::string ZonderKlokken(const std::string& tekst) {
    static const std::regex klok(R"(\d{1,4}[-/]\d{1,2}[-/]\d{1,4}([ T]\d{1,2}:\d{2}(:\d{2})?)?|\d{1,2}:\d{2}:\d{2})");
    return std::regex_replace(tekst, klok, "<klok>");
}

// An output document's plans with what only names the door masked: the plan and input file
// names and the messages (the batch tells its loading in its log), and the internal window's
// own evaluation and factor set.
std::string Plannen(const std::string& document) {
    static const std::regex namen("<(plannaam|naaminv)>[^<]*</(plannaam|naaminv)>");
    static const std::regex meldingen(R"(\s*<MESSAGES>[\s\S]*?</MESSAGES>)");
    static const std::regex eigen(R"(\s*<(evalnr|evaltxt|factorid)>[^<]*</(evalnr|evaltxt|factorid)>)");
    return std::regex_replace(
        std::regex_replace(std::regex_replace(ZonderKlokken(document), namen, "<$1/>"), meldingen, ""), eigen, "");
}

// Two documents line by line: the first lines that differ are named.
void VerwachtGelijkeRegels(const std::string& deur, const std::string& hoofd, const std::string& wat) {
    const std::vector<std::string> a = test::Regels(deur), b = test::Regels(hoofd);
    int getoond = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) && getoond < 10; ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            ++getoond, ADD_FAILURE() << wat << " regel " << i + 1 << ": " << (i < a.size() ? a[i] : "-") << " tegen "
                                     << (i < b.size() ? b[i] : "-");
}

// A dump table's rows, each without its first column (the input file's name, which each door
// gives the farm its own way).
std::vector<std::string> DumpRijen(const std::string& pad) {
    std::vector<std::string> rijen;
    for (std::string r : test::Regels(ZonderKlokken(test::Lees(pad)))) {
        if (!r.empty() && r.back() == '\r') r.pop_back();
        if (r.empty()) continue;
        const std::size_t at = r.find('@');
        rijen.push_back(at == std::string::npos ? r : r.substr(at));
    }
    return rijen;
}

std::vector<std::string> DumpVelden(const std::string& r) {
    std::vector<std::string> v;
    std::size_t b = 0;
    for (std::size_t e; (e = r.find('@', b)) != std::string::npos; b = e + 1) v.push_back(r.substr(b, e - b));
    v.push_back(r.substr(b));
    return v;
}

// Every column the main job writes, by name, with its value in every row; a door may write
// columns of its own besides (the internal window's evaluation and factor set).
void VerwachtGelijkeRijen(const std::vector<std::string>& deur, const std::vector<std::string>& hoofd,
                          const std::string& wat) {
    ASSERT_EQ(deur.size(), hoofd.size()) << wat;
    ASSERT_FALSE(hoofd.empty()) << wat;
    const std::vector<std::string> namenDeur = DumpVelden(deur[0]), namenHoofd = DumpVelden(hoofd[0]);
    std::vector<std::size_t> plek;
    for (std::size_t k = 0, d = 0; k < namenHoofd.size(); ++k) {
        while (d < namenDeur.size() && namenDeur[d] != namenHoofd[k]) ++d;
        ASSERT_LT(d, namenDeur.size()) << wat << ": kolom " << namenHoofd[k] << " ontbreekt of staat elders";
        plek.push_back(d++);
    }
    int getoond = 0;
    for (std::size_t i = 1; i < hoofd.size(); ++i) {
        const auto a = DumpVelden(deur[i]), b = DumpVelden(hoofd[i]);
        for (std::size_t k = 0; k < plek.size() && getoond < 10; ++k) {
            const std::string va = plek[k] < a.size() ? a[plek[k]] : "-", vb = k < b.size() ? b[k] : "-";
            if (va != vb) ++getoond, ADD_FAILURE() << wat << " rij " << i << " " << namenHoofd[k] << ": " << va << " tegen " << vb;
        }
    }
}

// The tool's dump and signal list of `bestanden` as `editie` (TOLVANE_EDITIE), in `map`/tool,
// against the main job's in `ref`: the first `tabellen` dump tables row by row, the signal list
// line by line.
void VerwachtToolAlsHoofdprogramma(const std::string& editie, const std::string& bestanden, const fs::path& map,
                                   const fs::path& ref, int tabellen) {
    const fs::path tool = map / "tool";
    const std::string toolLog = (map / "tool.txt").string();
    ASSERT_EQ(std::system(("TOLVANE_EDITIE=" + editie + " \"" + TOLVANE_TOOL + "\" dump" + bestanden + " --map \"" +
                           tool.string() + "\" > \"" + toolLog + "\" 2>&1 && TOLVANE_EDITIE=" + editie + " \"" +
                           TOLVANE_TOOL + "\" signalen" + bestanden + " --sgn \"" + (tool / "t.sgn").string() + "\" >> \"" +
                           toolLog + "\" 2>&1")
                              .c_str()),
              0)
        << test::Lees(toolLog);
    for (int i = 1; i <= tabellen; ++i)
        VerwachtGelijkeRijen(DumpRijen((tool / ("Bedrijven.dmp" + std::to_string(i))).string()),
                             DumpRijen((ref / ("bedrijven.dmp" + std::to_string(i))).string()),
                             "tolvane-tool dump " + editie + " tabel " + std::to_string(i));
    EXPECT_EQ(test::Regels(test::Lees((tool / "t.sgn").string())), test::Regels(test::Lees((ref / "Bedrijven.sgn").string())));
}

struct TEditieGeval {
    const char* Editie;
    const char* Melding;  // what the main job says it leaves out of the clay farm; empty: nothing
};

class EenRunElkeDeur : public ::testing::TestWithParam<TEditieGeval> {};

TEST_P(EenRunElkeDeur, HoofdprogrammaGereedschapEnBatchGevenDezelfdeWaarden) {
    const TEditieGeval& g = GetParam();
    test::TTijdelijkeMap map;
    const fs::path docs = fs::path(map.Pad()) / "docs", ref = fs::path(map.Pad()) / "ref";
    fs::create_directories(docs);
    {
        std::ofstream(docs / "klei_extra.xml") << KleiMetExtra();
    }
    test::KopieerVoorbeeld("zandhoeve_melkvee_zand_beweiden.xml", (docs / "zand.xml").string());
    const std::string bestanden = " \"" + (docs / "klei_extra.xml").string() + "\" \"" + (docs / "zand.xml").string() + "\"";

    // The main job as the edition.
    const std::string log = (fs::path(map.Pad()) / "reken.txt").string();
    ASSERT_EQ(std::system((std::string("\"") + TOLVANE_REKEN + "\" --editie " + g.Editie + " --uit \"" + ref.string() +
                           "\" --dump bedrijven.dmp" + bestanden + " > \"" + log + "\" 2>&1")
                              .c_str()),
              0)
        << test::Lees(log);
    const std::string reken = test::Lees(log);
    EXPECT_NE(reken.find(std::string("Kleihoeve Noorderweide 2025: editie ") + g.Editie), std::string::npos) << reken;
    const std::string melding = "(editie " + std::string(g.Editie) + "): deze invoer wordt in deze editie niet meegerekend: ";
    if (*g.Melding)
        EXPECT_NE(reken.find(melding + g.Melding), std::string::npos) << reken;
    else
        EXPECT_EQ(reken.find(melding), std::string::npos) << reken;

    // The tool's dump and signal list, as the same edition (TOLVANE_EDITIE).
    ASSERT_NO_FATAL_FAILURE(VerwachtToolAlsHoofdprogramma(g.Editie, bestanden, map.Pad(), ref, 6));

    // The window's batch of the edition over the documents themselves.
    test::TBatchVenster b(g.Editie);
    b.automaat.KiesMap(docs.string());
    b.automaat.ChkXml = true;
    b.automaat.BtnVerwerkenClick();
    ASSERT_EQ(b.automaat.FnResultOk, 2);
    // The batch's log says what the edition leaves out, as the main job does.
    const std::string batchLog = test::Lees(b.automaat.LblLogFile);
    if (*g.Melding)
        EXPECT_NE(batchLog.find(melding + g.Melding), std::string::npos) << batchLog;
    else
        EXPECT_EQ(batchLog.find(melding), std::string::npos) << batchLog;
    const fs::path multi = docs / "Multi";
    std::map<std::string, std::string> namen = test::UitvoerStammen(b.automaat, docs);
    for (const char* stam : {"klei_extra", "zand"}) {
        const std::string deur = Plannen(test::Lees((multi / (namen[stam] + "_out.xml")).string()));
        const std::string hoofd = Plannen(test::Lees((ref / (std::string(stam) + "_out.xml")).string()));
        VerwachtGelijkeRegels(deur, hoofd, std::string("batch ") + g.Editie + " " + stam);
    }
    for (int i = 1; i <= 6; ++i)
        VerwachtGelijkeRijen(DumpRijen((multi / ("bedrijven.dmp" + std::to_string(i))).string()),
                             DumpRijen((ref / ("bedrijven.dmp" + std::to_string(i))).string()),
                             std::string("batch ") + g.Editie + " tabel " + std::to_string(i));
}

// The internal edition takes every input; the external one leaves out what its window hides, and
// says so.
INSTANTIATE_TEST_SUITE_P(Edities, EenRunElkeDeur,
                         ::testing::Values(TEditieGeval{"vum_intern", ""},
                                           TEditieGeval{"vum_extern", "methaanoxidatie, EXTRA, screening"}),
                         [](const auto& geval) { return std::string(geval.param.Editie); });

// A ZUZ document and a navigator document through the main job, the tool's dump and signal list
// and the window of their family's full edition (its batch, or for a navigator document opening and
// writing it): the same values field by field.
struct TFamilieGeval {
    const char* Editie;
    std::vector<const char*> Documenten;  // under the examples' folder
    int Tabellen;                          // the dump tables the family writes
    bool Batch;                            // the window's batch takes the family's documents, else
                                           // the window opens each
};

class EenRunElkeFamilie : public ::testing::TestWithParam<TFamilieGeval> {};

TEST_P(EenRunElkeFamilie, HoofdprogrammaGereedschapEnBatchGevenDezelfdeWaarden) {
    const TFamilieGeval& g = GetParam();
    test::TTijdelijkeMap map;
    const fs::path docs = fs::path(map.Pad()) / "docs", ref = fs::path(map.Pad()) / "ref";
    fs::create_directories(docs);
    std::string bestanden;
    std::vector<std::string> stammen;
    for (const char* d : g.Documenten) {
        const fs::path naar = docs / fs::path(d).filename();
        test::KopieerVoorbeeld(d, naar.string());
        bestanden += " \"" + naar.string() + "\"";
        stammen.push_back(naar.stem().string());
    }
    const std::string log = (fs::path(map.Pad()) / "reken.txt").string();
    ASSERT_EQ(std::system((std::string("\"") + TOLVANE_REKEN + "\" --editie " + g.Editie + " --uit \"" + ref.string() +
                           "\" --dump bedrijven.dmp" + bestanden + " > \"" + log + "\" 2>&1")
                              .c_str()),
              0)
        << test::Lees(log);

    ASSERT_NO_FATAL_FAILURE(VerwachtToolAlsHoofdprogramma(g.Editie, bestanden, map.Pad(), ref, g.Tabellen));

    test::TBatchVenster b(g.Editie);
    if (!g.Batch) {
        // A navigator document is opened in the window ("xml <") and written ("xml >").
        const fs::path uit = fs::path(map.Pad()) / "venster";
        fs::create_directories(uit);
        b.venster.FVersie6 = 202505;  // the documents' year
        for (const std::string& stam : stammen) {
            b.commandos.LeesXmlInvoer((docs / (stam + ".xml")).string());
            b.commandos.XmlOpslaanOut((uit / (stam + "_out.xml")).string(), (uit / "bedrijven.dmp").string());
            VerwachtGelijkeRegels(Plannen(test::Lees((uit / (stam + "_out.xml")).string())),
                                  Plannen(test::Lees((ref / (stam + "_out.xml")).string())),
                                  std::string("venster ") + g.Editie + " " + stam);
        }
        for (int i = 1; i <= g.Tabellen; ++i)
            VerwachtGelijkeRijen(DumpRijen((uit / ("bedrijven.dmp" + std::to_string(i))).string()),
                                 DumpRijen((ref / ("bedrijven.dmp" + std::to_string(i))).string()),
                                 std::string("venster ") + g.Editie + " tabel " + std::to_string(i));
        return;
    }
    b.automaat.KiesMap(docs.string());
    b.automaat.ChkXml = true;
    b.automaat.BtnVerwerkenClick();
    ASSERT_EQ(b.automaat.FnResultOk, static_cast<int>(stammen.size())) << test::Lees(b.automaat.LblLogFile);
    const fs::path multi = docs / "Multi";
    std::map<std::string, std::string> namen = test::UitvoerStammen(b.automaat, docs);
    for (const std::string& stam : stammen)
        VerwachtGelijkeRegels(Plannen(test::Lees((multi / (namen[stam] + "_out.xml")).string())),
                              Plannen(test::Lees((ref / (stam + "_out.xml")).string())),
                              std::string("batch ") + g.Editie + " " + stam);
    for (int i = 1; i <= g.Tabellen; ++i)
        VerwachtGelijkeRijen(DumpRijen((multi / ("bedrijven.dmp" + std::to_string(i))).string()),
                             DumpRijen((ref / ("bedrijven.dmp" + std::to_string(i))).string()),
                             std::string("batch ") + g.Editie + " tabel " + std::to_string(i));
}

INSTANTIATE_TEST_SUITE_P(
    Families, EenRunElkeFamilie,
    ::testing::Values(TFamilieGeval{"zuz_intern", {"zuz/kleihoeve_melkvee_zuz012.xml", "zuz/zandhoeve_melkvee_zuz013.xml"}, 1, true},
                      TFamilieGeval{"qf_navigator", {"navigator/kleihoeve_navigator.xml"}, 6, false}),
    [](const auto& geval) { return std::string(geval.param.Editie); });

// A file refused for its encoding is refused by name, on standard error as in the log, and counted
// among the refused; the batch goes on with the others.
TEST(EenRunEdities, BatchWeigertEenBestandOmZijnTekencodering) {
    test::TTijdelijkeMap map;
    test::KopieerVoorbeeld("zandhoeve_melkvee_zand_beweiden.xml", map / "zand.xml");
    std::string koi8 = test::Lees(std::string(TOLVANE_EXAMPLES) + "/kleihoeve_melkvee_klei_zonder_beweiden.xml");
    koi8 = Vervang(koi8, "encoding=\"UTF-8\"", "encoding=\"KOI8-R\"");
    {
        std::ofstream(map / "koi8.xml") << koi8;
    }
    test::TBatchVenster b;
    b.automaat.KiesMap(map.Pad());
    ::testing::internal::CaptureStderr();
    b.automaat.BtnVerwerkenClick();
    const std::string fouten = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(b.automaat.FnResultOk, 1);
    EXPECT_EQ(b.automaat.FnGeweigerd, 1);
    const std::string melding = "Bestand " + (map / "koi8.xml") + " is niet verwerkt: Het XML-bestand \"" + (map / "koi8.xml") +
                                "\" heeft een niet-ondersteunde tekencodering: koi8-r";
    EXPECT_NE(fouten.find(melding), std::string::npos) << fouten;
    EXPECT_NE(test::Lees(b.automaat.LblLogFile).find(melding), std::string::npos);
    EXPECT_NE(b.automaat.LblMelding1.find("geweigerd = 1"), std::string::npos) << b.automaat.LblMelding1;
}

// The clay farm as three years of one farm whose name holds points, each with less milk and a
// smaller methane-oxidation storage than the year after it; the two earlier years as plans of the
// document.
std::string WielMetHistorie() {
    const std::string tekst = test::Lees(std::string(TOLVANE_EXAMPLES) + "/kleihoeve_melkvee_klei_zonder_beweiden.xml");
    const std::size_t begin = tekst.find("  <PLAN>"), eind = tekst.find("</PLAN>\n") + 8;
    const std::string plan = tekst.substr(begin, eind - begin);
    std::string jaren[3];
    for (int nr = 0; nr <= 2; ++nr) {
        std::string j = Vervang(plan, "<plannaam>Kleihoeve Noorderweide 2025</plannaam>",
                                "<plannaam>Mts. v.d. Wiel " + std::to_string(2025 - nr) + "</plannaam>");
        j = Vervang(j, "<jaartal>2025</jaartal>", "<jaartal>" + std::to_string(2025 - nr) + "</jaartal>");
        j = Vervang(j, "<historie_nr>0</historie_nr>", "<historie_nr>" + std::to_string(nr) + "</historie_nr>");
        j = Vervang(j, "<methoxi_capopslag>850</methoxi_capopslag>",
                    "<methoxi_capopslag>" + std::to_string(850 - 120 * nr) + "</methoxi_capopslag>");
        static const std::regex melk("<kgmelk>(\\d+)</kgmelk>");
        std::string uit;
        std::sregex_iterator it(j.begin(), j.end(), melk), einde;
        std::size_t vanaf = 0;
        for (; it != einde; ++it) {
            uit += j.substr(vanaf, static_cast<std::size_t>(it->position()) - vanaf);
            uit += "<kgmelk>" + std::to_string(std::stoll((*it)[1]) * (10 - nr) / 10) + "</kgmelk>";
            vanaf = static_cast<std::size_t>(it->position() + it->length());
        }
        jaren[nr] = uit + j.substr(vanaf);
    }
    return tekst.substr(0, begin) + jaren[0] + jaren[1] + jaren[2] + tekst.substr(eind);
}

// The keys of a dump table's rows, in order.
std::vector<std::string> Sleutels(const std::string& pad) {
    std::vector<std::string> uit;
    const std::vector<std::string> regels = test::Regels(test::Lees(pad));
    for (std::size_t i = 1; i < regels.size(); ++i)
        if (!regels[i].empty() && regels[i] != "\r") uit.push_back(regels[i].substr(0, regels[i].find('@')));
    return uit;
}

// A document holding two history years, opened in the window ("xml <", then "xml >" with dump
// tables) and run by the window's batch, as the external edition, which leaves methane oxidation
// out of every year: the window and its batch give the main job's document and rows, history
// years included, every row keyed by its own plan's whole name and every document naming the plan
// as the document does (not the window's file, nor the batch's input file). The batch's saved native file
// keeps the years: the main job on it calculates the same years.
TEST(EenRunVenster, HistoriejarenVanHetDocumentAlsDeHoofdtaak) {
    test::TTijdelijkeMap map;
    const fs::path docs = fs::path(map.Pad()) / "docs", ref = fs::path(map.Pad()) / "ref",
                   venster = fs::path(map.Pad()) / "venster";
    fs::create_directories(docs);
    fs::create_directories(venster);
    test::Schrijf((docs / "wiel.xml").string(), WielMetHistorie());
    const std::string log = (fs::path(map.Pad()) / "reken.txt").string();
    ASSERT_EQ(std::system((std::string("\"") + TOLVANE_REKEN + "\" --editie vum_extern --uit \"" + ref.string() +
                           "\" --dump bedrijven.dmp \"" + (docs / "wiel.xml").string() + "\" > \"" + log + "\" 2>&1")
                              .c_str()),
              0)
        << test::Lees(log);
    const std::vector<std::string> sleutels = {"MTS. V.D. WIEL 2025", "MTS. V.D. WIEL 2024", "MTS. V.D. WIEL 2023"};
    EXPECT_EQ(Sleutels((ref / "bedrijven.dmp1").string()), sleutels);
    // Only the clocks and messages masked: the keys and plan names are compared.
    static const std::regex meldingen(R"(\s*<MESSAGES>[\s\S]*?</MESSAGES>)");
    const auto document = [](const std::string& pad) {
        return std::regex_replace(ZonderKlokken(test::Lees(pad)), meldingen, "");
    };
    const std::string hoofd = document((ref / "wiel_out.xml").string());
    EXPECT_NE(hoofd.find("<plannaam>Mts. v.d. Wiel 2025</plannaam>"), std::string::npos);

    {
        test::TBatchVenster b("vum_extern");
        b.venster.FVersie6 = 202505;  // the document's year, so its native file is written
        b.commandos.LeesXmlInvoer((docs / "wiel.xml").string());
        b.commandos.XmlOpslaanOut((venster / "wiel_out.xml").string(), (venster / "bedrijven.dmp").string());
        VerwachtGelijkeRegels(document((venster / "wiel_out.xml").string()), hoofd, "venster");
        EXPECT_EQ(Sleutels((venster / "bedrijven.dmp1").string()), sleutels);
        for (int i = 1; i <= 6; ++i)
            VerwachtGelijkeRijen(DumpRijen((venster / ("bedrijven.dmp" + std::to_string(i))).string()),
                                 DumpRijen((ref / ("bedrijven.dmp" + std::to_string(i))).string()),
                                 "venster tabel " + std::to_string(i));
    }

    test::TBatchVenster b("vum_extern");
    b.automaat.KiesMap(docs.string());
    b.automaat.ChkXml = true;
    b.automaat.BtnVerwerkenClick();
    ASSERT_EQ(b.automaat.FnResultOk, 1) << test::Lees(b.automaat.LblLogFile);
    const fs::path multi = docs / "Multi";
    // Named after its plan, as the main job keys it.
    VerwachtGelijkeRegels(document((multi / "Mts. v.d. Wiel 2025_out.xml").string()), hoofd, "batch");
    EXPECT_EQ(Sleutels((multi / "bedrijven.dmp1").string()), sleutels);

    // The saved native file names its history years, written beside it under their plans' names.
    const fs::path tvn = multi / "Mts. v.d. Wiel 2025.tvn";
    ASSERT_TRUE(fs::exists(multi / "Mts. v.d. Wiel 2024.tvn"));
    ASSERT_TRUE(fs::exists(multi / "Mts. v.d. Wiel 2023.tvn"));
    const fs::path opnieuw = fs::path(map.Pad()) / "opnieuw";
    ASSERT_EQ(std::system((std::string("\"") + TOLVANE_REKEN + "\" --editie vum_extern --uit \"" + opnieuw.string() +
                           "\" --dump bedrijven.dmp \"" + tvn.string() + "\" > \"" + log + "\" 2>&1")
                              .c_str()),
              0)
        << test::Lees(log);
    for (int i = 1; i <= 6; ++i)
        VerwachtGelijkeRijen(DumpRijen((opnieuw / ("bedrijven.dmp" + std::to_string(i))).string()),
                             DumpRijen((ref / ("bedrijven.dmp" + std::to_string(i))).string()),
                             "opgeslagen tabel " + std::to_string(i));
}

// The factor-set run writes what the screening found, as the main job does: before, its dump rows
// said 0 findings where there was one.
TEST(EenRunEdities, FactorsetrunSchrijftDeScreening) {
    test::TTijdelijkeMap map;
    test::KopieerVoorbeeld("kleihoeve_melkvee_klei_zonder_beweiden.xml", map / "klei.xml");
    std::string fac = "ID\na";
    for (int veld = 2; veld <= 31; ++veld) fac += "\t1";
    test::Schrijf(map / "sets.fac", fac + "\n");
    test::TBatchVenster b;
    b.montecarlo.BtnStartFactorenClick();
    b.montecarlo.LeesFactoren(map / "sets.fac");
    ASSERT_EQ(b.montecarlo.FFactorList.size(), 1u);
    b.montecarlo.KiesMap(map.Pad());
    b.montecarlo.BtnVerwerkenClick();
    const fs::path ref = fs::path(map.Pad()) / "ref";
    ASSERT_EQ(std::system((std::string("\"") + TOLVANE_REKEN + "\" --uit \"" + ref.string() + "\" --dump d \"" +
                           (map / "klei.xml") + "\" > /dev/null 2>&1")
                              .c_str()),
              0);
    const auto screening = [](const std::string& pad) {
        const std::vector<std::string> rijen = DumpRijen(pad);
        EXPECT_EQ(rijen.size(), 2u) << pad;
        if (rijen.size() != 2) return std::string();
        const auto namen = DumpVelden(rijen[0]), waarden = DumpVelden(rijen[1]);
        for (std::size_t k = 0; k < namen.size() && k < waarden.size(); ++k)
            if (namen[k] == "screening") return waarden[k];
        return std::string("geen kolom");
    };
    const std::string hoofd = screening((ref / "d.dmp1").string());
    EXPECT_EQ(hoofd, "1");
    EXPECT_EQ(screening((fs::path(map.Pad()) / "Multi" / "klei" / "klei.dmp1").string()), hoofd);
}

// The figures follow the edition: the clay farm's footprint without methane oxidation and EXTRA
// is not the one with them.
TEST(EenRunEdities, EditieBepaaltDeCijfers) {
    test::TTijdelijkeMap map;
    const fs::path doc = fs::path(map.Pad()) / "klei_extra.xml";
    {
        std::ofstream(doc) << KleiMetExtra();
    }
    std::string documenten[2];
    const char* edities[] = {"vum_intern", "vum_extern"};
    for (int e = 0; e < 2; ++e) {
        const fs::path uit = fs::path(map.Pad()) / edities[e];
        ASSERT_EQ(std::system((std::string("\"") + TOLVANE_REKEN + "\" --editie " + edities[e] + " --uit \"" + uit.string() +
                               "\" \"" + doc.string() + "\" > /dev/null 2>&1")
                                  .c_str()),
                  0);
        documenten[e] = test::Lees((uit / "klei_extra_out.xml").string());
    }
    static const std::regex co2("<emco2_tot_fpcm>([^<]*)</emco2_tot_fpcm>");
    std::smatch a, b;
    ASSERT_TRUE(std::regex_search(documenten[0], a, co2));
    ASSERT_TRUE(std::regex_search(documenten[1], b, co2));
    EXPECT_NE(a[1].str(), b[1].str());
}

}  // namespace
}  // namespace tolvane
