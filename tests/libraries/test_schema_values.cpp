// One value gives one outcome in every schema of a family, at the main job and at the family's
// library alike: grazing hours outside their system's range are taken to the bound and told, and
// the figures are those of the bound typed; a number written as an attribute, and a Boolean that
// holds a number other than 0 or 1, are refused naming the element.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "door_sweep_compare.h"
#include "libraries/drelmo/drelmo.h"
#include "libraries/fenrow/fenrow.h"
#include "libraries/saltek/saltek.h"

namespace tolvane::schemawaarden {
namespace {

namespace fs = std::filesystem;

// Decides which library's calculation SchemaBibliotheek calls and which library frees the text.
// The main job gets no kind, just the document.
enum class TSoort { ombrisk, zuz, marvic };

struct TSchema {
    const char* naam;
    const char* bestand;  // under the examples
    TSoort soort;
};

// Seven schemas against the four cases below make 28 combinations, each run at both doors. A
// document added here must hold the elements the cases replace, or the test stops at its first
// empty variant.
const TSchema kSchemas[] = {
    {"Ombrisk 13", "zandhoeve_melkvee_zand_beweiden.xml", TSoort::ombrisk},
    {"Ombrisk 12", "older/zandhoeve_melkvee_zand_beweiden_zr012.xml", TSoort::ombrisk},
    {"Ombrisk 11", "older/zandhoeve_melkvee_zand_beweiden_zr011.xml", TSoort::ombrisk},
    {"ZUZ 13", "zuz/zandhoeve_melkvee_zuz013.xml", TSoort::zuz},
    {"ZUZ 12", "zuz/kleihoeve_melkvee_zuz012.xml", TSoort::zuz},
    {"Marvic 13", "navigator/zandhoeve_navigator.xml", TSoort::marvic},
    {"Marvic 12", "navigator/zandhoeve_navigator_qf012.xml", TSoort::marvic},
};

// A door's answer: whether the run completed, what it said, and the output document's figures.
struct TSchemaAntwoord {
    bool compleet = false;
    std::string meldingen;
    // Kept as text, so two answers are equal when their figures are written alike, without any
    // rounding margin.
    std::map<std::string, std::string> cijfers;
};

// Works on a copy and drops ResultVal, so comparing two answers says nothing about that field;
// whether a run completed is judged through `compleet`.
std::map<std::string, std::string> CijfersVan(const deurtest::TVeldenDocument& d) {
    std::map<std::string, std::string> c = d.Velden;
    c.erase("ResultVal");
    return c;
}

// Runs the main program as a separate process. `map` is wiped first, so that an output document
// from an earlier run can't be taken for this one; never pass a directory that holds anything
// else.
TSchemaAntwoord SchemaHoofdtaak(const fs::path& map, const std::string& tekst) {
    fs::remove_all(map);
    fs::create_directories(map / "uit");
    // The unnamed stream is closed at the end of this statement, so the file is fully written
    // before the program starts.
    std::ofstream(map / "plan.xml", std::ios::binary) << tekst;
    // The quotes keep paths with spaces whole. Both output streams go to `log`, which lies beside
    // `uit` and so stays out of the search for output documents.
    const std::string opdracht = "\"" TOLVANE_REKEN "\" --uit \"" + (map / "uit").string() + "\" \"" +
                                 (map / "plan.xml").string() + "\" > \"" + (map / "log").string() + "\" 2>&1";
    const int s = std::system(opdracht.c_str());
    TSchemaAntwoord a;
    // std::system gives a wait status, not an exit code: a program ended by a signal fails
    // WIFEXITED and counts as not completed.
    a.compleet = WIFEXITED(s) && WEXITSTATUS(s) == 0;
    a.meldingen = deurtest::Lees(map / "log");
    // A run that leaves no output document keeps `cijfers` empty. Messages in the document are
    // added to the log's text, so a message is found whichever of the two places carries it.
    for (const auto& e : fs::directory_iterator(map / "uit"))
        if (e.path().filename().string().ends_with("_out.xml")) {
            const deurtest::TVeldenDocument d = deurtest::VeldenVanDocument(deurtest::Lees(e.path()));
            a.cijfers = CijfersVan(d);
            for (const std::string& r : d.Meldingen) a.meldingen += r + "\n";
        }
    return a;
}

// The same question put to the library within this process. It gives its answer in the same form
// as SchemaHoofdtaak, so the test can hold both to the same expectations.
TSchemaAntwoord SchemaBibliotheek(const fs::path& map, const std::string& tekst, TSoort soort) {
    fs::remove_all(map);
    fs::create_directories(map);
    const std::string m = map.string() + "/";
    char* uit = nullptr;
    // Starts at -1, so a call that never fills in a result counts as not completed.
    std::int32_t resultaat = -1;
    if (soort == TSoort::ombrisk)
        DrelmoGetUitvoerVum(0, m.c_str(), tekst.c_str(), "", "", &uit, &resultaat);
    else if (soort == TSoort::zuz)
        SaltekGetUitvoerZuz(0, m.c_str(), tekst.c_str(), &uit, &resultaat);
    else
        FenrowGetUitvoerQf(0, m.c_str(), tekst.c_str(), &uit, &resultaat);
    // Copied before the library's text is freed below; a null pointer becomes an empty text.
    const std::string document = uit ? uit : "";
    // The text goes back to the library that made it, so this choice must follow the same order of
    // kinds as the calls above.
    if (soort == TSoort::ombrisk) DrelmoVrijgeven(uit);
    else if (soort == TSoort::zuz) SaltekVrijgeven(uit);
    else FenrowVrijgeven(uit);
    const deurtest::TVeldenDocument d = deurtest::VeldenVanDocument(document);
    TSchemaAntwoord a;
    a.compleet = resultaat == 0;
    for (const std::string& r : d.Meldingen) a.meldingen += r + "\n";
    a.cijfers = CijfersVan(d);
    return a;
}

// The first `<element>...</element>` after `na` given `inhoud`; empty when either is missing.
std::string MetElement(const std::string& tekst, const std::string& na, const std::string& element,
                       const std::string& inhoud) {
    // When `na` is missing, this search starts at npos and finds nothing, and the search for the
    // end tag does the same. That is why testing all three afterwards is soon enough. A start tag
    // with attributes doesn't match.
    const std::size_t begin = tekst.find("<" + element + ">", tekst.find(na));
    const std::size_t eind = tekst.find("</" + element + ">", begin);
    if (tekst.find(na) == std::string::npos || begin == std::string::npos || eind == std::string::npos) return {};
    std::string uit = tekst;
    // The 3 counts the characters of the end tag around the name: `</hoev>` is 4 + 3 = 7 long, so
    // the replacement takes in the end tag as well.
    uit.replace(begin, eind + element.size() + 3 - begin, inhoud);
    return uit;
}

struct TSchemaGeval {
    const char* naam;
    // The document with the value, and with the value the doors must make of it (empty: refused).
    std::string (*variant)(const std::string&);
    // A null pointer here marks a value that must be refused; the test derives from it whether a
    // run should complete.
    std::string (*zoalsBedoeld)(const std::string&);
    // Searched for as a part of the messages, so it may begin or break off in the middle of one.
    const char* melding;  // what each door says
};

// Replaces the grazing system whole, with fixed days and nature share. Two variants of one
// document therefore differ in the hours alone, and any difference in figures comes from those.
std::string Weiden(const std::string& t, const char* systeem, const char* uren) {
    return MetElement(t, "<Systeem>", systeem,
                      std::string("<") + systeem + "><dagen>150</dagen><uren>" + uren + "</uren><pcnatuur>0</pcnatuur></" +
                          systeem + ">");
}

// Turns `<hoev>120</hoev>` into `<hoev waarde="120"/>` at the first match after `<VRDAANLEG>`.
// Without such a quantity the text comes back unchanged, not empty, so the test then fails on the
// message instead of on the variant.
std::string EersteHoeveelheidAlsAttribuut(const std::string& t) {
    static const std::regex hoev(R"(<hoev>([0-9.]+)</hoev>)");
    const std::size_t na = t.find("<VRDAANLEG>");
    if (na == std::string::npos) return {};
    return t.substr(0, na) + std::regex_replace(t.substr(na), hoev, R"(<hoev waarde="$1"/>)",
                                                std::regex_constants::format_first_only);
}

// The same 10 hours is the maximum for weidmk_b and the minimum for weidmk_o, so 12 comes down to
// it and 9 goes up to it. The attribute's message stops at the opening quote because the quantity
// differs per document.
const TSchemaGeval kSchemaGevallen[] = {
    {"weiden beperkt 12 uur", [](const std::string& t) { return Weiden(t, "weidmk_b", "12"); },
     [](const std::string& t) { return Weiden(t, "weidmk_b", "10"); },
     "(BEDRIJF/Systeem/weidmk_b/uren): waarde 12.0 aangepast naar maximum 10.0"},
    {"weiden onbeperkt 9 uur", [](const std::string& t) { return Weiden(t, "weidmk_o", "9"); },
     [](const std::string& t) { return Weiden(t, "weidmk_o", "10"); },
     "(BEDRIJF/Systeem/weidmk_o/uren): waarde 9.0 aangepast naar minimum 10.0"},
    {"een hoeveelheid als attribuut", EersteHoeveelheidAlsAttribuut, nullptr, "/Graskuil/hoev> heeft een attribuut waarde=\""},
    {"aankoop 2", [](const std::string& t) { return MetElement(t, "<VRDAANLEG>", "aankoop", "<aankoop>2</aankoop>"); },
     nullptr, "aankoop\" bevat geen ja/nee-waarde (true of false): \"2\""},
};

TEST(SchemaWaarden, EenWaardeEenUitkomstInElkSchemaBijHoofdtaakEnBibliotheek) {
    // The process number keeps test runs at the same time out of each other's directories.
    const fs::path map = fs::temp_directory_path() / ("schemawaarden_" + std::to_string(::getpid()));
    for (const TSchema& s : kSchemas) {
        const std::string bron = deurtest::Lees(fs::path(TOLVANE_EXAMPLES) / s.bestand);
        for (const TSchemaGeval& g : kSchemaGevallen) {
            SCOPED_TRACE(std::string(s.naam) + ": " + g.naam);
            const std::string variant = g.variant(bron);
            // An empty variant means the example lacks the element, and the checks after it would
            // then be about an unchanged case.
            ASSERT_FALSE(variant.empty());
            const TSchemaAntwoord hoofd = SchemaHoofdtaak(map / "h", variant),
                                  bieb = SchemaBibliotheek(map / "b", variant, s.soort);
            EXPECT_NE(hoofd.meldingen.find(g.melding), std::string::npos) << hoofd.meldingen;
            EXPECT_NE(bieb.meldingen.find(g.melding), std::string::npos) << bieb.meldingen;
            // Completion is expected exactly when the case has a bound to fall back on: a
            // corrected value still calculates, a refused one doesn't.
            EXPECT_EQ(hoofd.compleet, g.zoalsBedoeld != nullptr) << hoofd.meldingen;
            EXPECT_EQ(bieb.compleet, g.zoalsBedoeld != nullptr) << bieb.meldingen;
            if (!g.zoalsBedoeld) continue;
            // The figures of the bound typed: one figure per value, at either door.
            const std::string bedoeld = g.zoalsBedoeld(bron);
            // The earlier answers are already in memory, so wiping the same directory for the
            // second run does no harm. Each door is compared with itself, not with the other one.
            EXPECT_EQ(hoofd.cijfers, SchemaHoofdtaak(map / "h", bedoeld).cijfers);
            EXPECT_EQ(bieb.cijfers, SchemaBibliotheek(map / "b", bedoeld, s.soort).cijfers);
        }
    }
    fs::remove_all(map);
}

}  // namespace
}  // namespace tolvane::schemawaarden

namespace tolvane::schemawaarden {
namespace {

// Schema 12 keeps no dump name in Drelmo: a document that names one is told it gets no dump
// tables; schemas 11 and 13 write theirs, without that word.
TEST(SchemaWaarden, Schema12ZegtDatHetGeenDumptabellenSchrijft) {
    const fs::path map = fs::temp_directory_path() / ("schemadump_" + std::to_string(::getpid()));
    const std::string melding = "Dumpnaam (ZRALG/dmpnaam) \"zandhoeve\" wordt in schema 12 niet gelezen; er worden geen "
                                "dumptabellen geschreven";
    // Schema 11 is the counterpart: it shows that the message and the missing tables belong to
    // schema 12 and not to the library as a whole.
    for (const int versie : {12, 11}) {
        const std::string bron = deurtest::Lees(fs::path(TOLVANE_EXAMPLES) / ("older/zandhoeve_melkvee_zand_beweiden_zr0" +
                                                                             std::to_string(versie) + ".xml"));
        const TSchemaAntwoord a = SchemaBibliotheek(map, bron, TSoort::ombrisk);
        EXPECT_TRUE(a.compleet) << a.meldingen;
        // Comparing two Booleans tests both directions at once: the message must be there for 12
        // and must be absent for 11.
        EXPECT_EQ(a.meldingen.find(melding) != std::string::npos, versie == 12) << versie << ": " << a.meldingen;
        bool dump = false;
        // SchemaBibliotheek emptied this directory and doesn't write the input document into it,
        // so a name starting with the dump name comes from this call of the library.
        for (const auto& e : fs::directory_iterator(map)) dump = dump || e.path().filename().string().starts_with("zandhoeve");
        EXPECT_EQ(dump, versie == 11) << versie;
    }
    fs::remove_all(map);
}

}  // namespace
}  // namespace tolvane::schemawaarden
