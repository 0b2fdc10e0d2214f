#pragma once
// What the libraries' tests share: reading the examples, folders of a test's own, and the output
// document with its log and messages.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tolvane::bibliotheektest {

namespace fs = std::filesystem;

inline std::string Lees(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text with the first `oud` replaced; a test whose text lacks it fails.
inline std::string Vervang(std::string tekst, const std::string& oud, const std::string& nieuw) {
    const auto p = tekst.find(oud);
    EXPECT_NE(p, std::string::npos) << oud;
    if (p != std::string::npos) tekst.replace(p, oud.size(), nieuw);
    return tekst;
}

inline std::string MapVoorvoegsel(const std::string& bibliotheek) {
    return bibliotheek + "_" + std::to_string(getpid()) + "_";
}

// A fresh folder of the test's own.
inline fs::path TestMap(const std::string& bibliotheek, const std::string& naam) {
    const fs::path p = fs::temp_directory_path() / (MapVoorvoegsel(bibliotheek) + naam);
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// The folders this process's tests made go with them.
inline void RuimTestMappenOp(const std::string& bibliotheek) {
    const std::string prefix = MapVoorvoegsel(bibliotheek);
    for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
        if (e.path().filename().string().rfind(prefix, 0) == 0) fs::remove_all(e.path());
}

inline bool Bevat(const std::vector<std::string>& regels, const std::string& stuk) {
    for (const auto& r : regels)
        if (r.find(stuk) != std::string::npos) return true;
    return false;
}

// The labels of log lines: each up to and with its first ": ".
inline std::vector<std::string> Labels(const std::vector<std::string>& log) {
    std::vector<std::string> r;
    for (const std::string& regel : log) r.push_back(regel.substr(0, regel.find(": ") + 2));
    return r;
}

// A library's output document under its root, with the messages in its PLAN or at the root.
struct TUitvoerDocument {
    pugi::xml_document Doc;
    std::string WortelNaam;
    bool MeldingenInPlan;
    TUitvoerDocument(const std::string& tekst, std::string wortel, bool meldingenInPlan)
        : WortelNaam(std::move(wortel)), MeldingenInPlan(meldingenInPlan) {
        EXPECT_TRUE(Doc.load_string(tekst.c_str())) << tekst.substr(0, 200);
    }
    pugi::xml_node Wortel() const { return Doc.child(WortelNaam.c_str()); }
    int ResultVal() const { return Wortel().child("ResultVal").text().as_int(-1); }
    std::vector<std::string> Log() const { return Teksten(Wortel().child("LOGGEN"), "Log"); }
    std::vector<std::string> Meldingen() const {
        const pugi::xml_node ouder = MeldingenInPlan ? Wortel().child("PLAN") : Wortel();
        return Teksten(ouder.child("MESSAGES"), "Message");
    }
    // The document without its log, whose times differ from call to call.
    std::string ZonderLog() const {
        pugi::xml_document kopie;
        kopie.reset(Doc);
        kopie.child(WortelNaam.c_str()).remove_child("LOGGEN");
        std::ostringstream s;
        kopie.save(s);
        return s.str();
    }

private:
    static std::vector<std::string> Teksten(pugi::xml_node ouder, const char* kind) {
        std::vector<std::string> r;
        for (auto n : ouder.children(kind)) r.push_back(n.text().get());
        return r;
    }
};

// A folder where the dump table `dump` and the report `rapport` cannot be written (a folder
// stands where each file should be).
inline void BlokkeerDumpEnRapport(const fs::path& map, const std::string& dump, const std::string& rapport) {
    fs::create_directories(map / dump);
    fs::create_directories(map / rapport);
}

// The document of such a run: code 60, and still both reasons and the signals; the writer's
// failure, which came after the messages were written, is in the log.
inline void ToetsMisluktDump(const TUitvoerDocument& doc, std::int32_t resultaat, const std::string& dump,
                             const std::string& rapport) {
    EXPECT_EQ(resultaat, 60);
    EXPECT_EQ(doc.ResultVal(), 60);
    EXPECT_TRUE(doc.Wortel().child("PLAN").child("SIGNALERINGEN"));
    EXPECT_TRUE(Bevat(doc.Meldingen(), rapport));
    EXPECT_TRUE(Bevat(doc.Meldingen(), dump));
    EXPECT_TRUE(Bevat(doc.Log(), dump));
}

// A dump table under the run's dump name that holds another table's columns (the README's
// Drelmo and Saltek runs into one folder both name "zandhoeve"): the table keeps the run's row
// out and stays as it was, and the call answers 60 with the table named in its log.
inline const std::string kAndereTabel = "naaminv@kolom_van_een_andere_tabel@\r\nANDER@1@\r\n";
inline void ToetsAndereKolommen(const TUitvoerDocument& doc, std::int32_t resultaat, const fs::path& tabel) {
    EXPECT_EQ(resultaat, 60);
    EXPECT_EQ(doc.ResultVal(), 60);
    EXPECT_TRUE(Bevat(doc.Meldingen(), "Error: dumpfile format niet gelijk"));
    EXPECT_TRUE(Bevat(doc.Log(), "De dumptabel " + tabel.string() + " heeft andere kolommen dan deze berekening "
                                 "schrijft; de regel van deze berekening staat er niet in."));
    EXPECT_EQ(Lees(tabel), kAndereTabel);
}

// A milk protein out of range: as a plain figure the check refuses it (25); near the float
// maximum the signals overflow too and the document cannot take them (60). Either way the
// check's reason reaches the document or its log, and nothing of the signals is half written.
struct TEiwitGeval {
    const char* Tekst;
    std::int32_t Code;
};
inline constexpr TEiwitGeval kEiwitGevallen[] = {{"150", 25}, {"1e38", 60}, {"-3e38", 60}};
inline constexpr const char* kEiwitReden = "Eiwitgehalte melk geleverd aan de fabriek";

inline void ToetsEiwitReden(const TUitvoerDocument& doc, std::int32_t resultaat, const TEiwitGeval& g) {
    EXPECT_EQ(resultaat, g.Code);
    EXPECT_EQ(doc.ResultVal(), g.Code);
    EXPECT_TRUE(Bevat(doc.Meldingen(), kEiwitReden) || Bevat(doc.Log(), kEiwitReden));
    // The messages of a plan that was written are in the document.
    EXPECT_TRUE(Bevat(doc.Meldingen(), kEiwitReden));
    const pugi::xml_node sgn = doc.Wortel().child("PLAN").child("SIGNALERINGEN");
    if (g.Code == 60) {
        EXPECT_FALSE(sgn);
        EXPECT_TRUE(Bevat(doc.Meldingen(), "signalering"));
    } else {
        EXPECT_TRUE(sgn);
    }
}

// --- The library beside the main job --------------------------------------------------------

// A document with what only names the door masked: the clocks, the version texts and plan and
// file names, the code, the log and the messages (each door tells its run its own way); with
// `zonderDumpblokken` also the dump blocks (the navigator library writes its dump rows into its
// tables only).
inline std::string VergelijkbaarDocument(const std::string& tekst, bool zonderDumpblokken = false) {
    pugi::xml_document doc;
    if (!doc.load_string(tekst.c_str())) return "geen XML: " + tekst.substr(0, 200);
    std::vector<pugi::xml_node> weg;
    struct TLoper : pugi::xml_tree_walker {
        std::vector<pugi::xml_node>* Weg;
        bool ZonderDump = false;
        bool for_each(pugi::xml_node& n) override {
            const std::string naam = n.name();
            // The factor set's column is the desktop program's own; the library builds have none.
            if (naam == "LOGGEN" || naam == "MESSAGES" || naam == "ResultVal" || naam == "versie" ||
                naam == "factorid" || (ZonderDump && naam == "DUMPFILES"))
                Weg->push_back(n);
            if (naam == "plannaam" || naam == "naaminv") n.text().set("");
            return true;
        }
    } loper;
    loper.Weg = &weg;
    loper.ZonderDump = zonderDumpblokken;
    doc.traverse(loper);
    for (pugi::xml_node n : weg) n.parent().remove_child(n);
    std::ostringstream s;
    doc.save(s, "  ");
    static const std::regex klok(R"(\d{1,4}[-/]\d{1,2}[-/]\d{1,4}([ T]\d{1,2}:\d{2}(:\d{2})?)?|\d{1,2}:\d{2}:\d{2})");
    return std::regex_replace(s.str(), klok, "<klok>");
}

// The data rows of a dump table, each without its first column (the farm's name, which each door
// gives its own way) and without the desktop program's factor set column (the library builds
// have none); the version texts of the doors made one.
inline std::vector<std::string> DumpRijenZonderNaam(const fs::path& tabel) {
    std::vector<std::string> rijen;
    std::istringstream in(Lees(tabel));
    static const std::regex versie("(Drelmo|Saltek|Fenrow) 2026\\.05");
    auto velden = [](const std::string& r) {
        std::vector<std::string> v;
        std::size_t b = 0;
        for (std::size_t e; (e = r.find('@', b)) != std::string::npos; b = e + 1) v.push_back(r.substr(b, e - b));
        v.push_back(r.substr(b));
        return v;
    };
    std::size_t factorid = std::string::npos;
    bool kop = true;
    for (std::string r; std::getline(in, r);) {
        if (!r.empty() && r.back() == '\r') r.pop_back();
        if (kop) {
            const std::vector<std::string> namen = velden(r);
            for (std::size_t k = 0; k < namen.size(); ++k)
                if (namen[k] == "factorid") factorid = k;
            kop = false;
            continue;
        }
        if (r.empty()) continue;
        std::vector<std::string> v = velden(r);
        if (factorid < v.size()) v.erase(v.begin() + static_cast<std::ptrdiff_t>(factorid));
        std::string zonder;
        for (std::size_t k = 1; k < v.size(); ++k) zonder += "@" + v[k];
        rijen.push_back(std::regex_replace(zonder, versie, "Tolvane 2026.05"));
    }
    return rijen;
}

// Two texts line by line: the first lines that differ are named.
inline void VerwachtGelijkeRegels(const std::string& deur, const std::string& hoofd, const std::string& wat) {
    std::vector<std::string> a, b;
    std::istringstream sa(deur), sb(hoofd);
    for (std::string r; std::getline(sa, r);) a.push_back(r);
    for (std::string r; std::getline(sb, r);) b.push_back(r);
    int getoond = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) && getoond < 10; ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            ++getoond, ADD_FAILURE() << wat << " regel " << i + 1 << ": " << (i < a.size() ? a[i] : "-") << " tegen "
                                     << (i < b.size() ? b[i] : "-");
}

#ifdef TOLVANE_REKEN
// The main job on one document in a folder of its own, with dump tables: its exit code, its
// terminal, its output document and the folder of its tables (bedrijven.dmp<i>).
struct THoofdprogramma {
    int Code = -1;
    std::string Terminal, Document;
    fs::path Tabellen;
};
inline THoofdprogramma HoofdprogrammaOp(const fs::path& map, const std::string& naam, const std::string& invoer) {
    THoofdprogramma h;
    fs::create_directories(map);
    std::ofstream(map / (naam + ".xml"), std::ios::binary) << invoer;
    h.Tabellen = map / "uit";
    const std::string opdracht = std::string("\"") + TOLVANE_REKEN + "\" --dump bedrijven.dmp --uit \"" +
                                 h.Tabellen.string() + "\" \"" + (map / (naam + ".xml")).string() + "\" > \"" +
                                 (map / "terminal.txt").string() + "\" 2>&1";
    const int status = std::system(opdracht.c_str());
    h.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    h.Terminal = Lees(map / "terminal.txt");
    h.Document = Lees(h.Tabellen / (naam + "_out.xml"));
    return h;
}
#endif

}  // namespace tolvane::bibliotheektest
