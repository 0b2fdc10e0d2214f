#pragma once
// What the libraries' tests share: reading the examples, folders of a test's own, and the output
// document with its log and messages.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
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

}  // namespace tolvane::bibliotheektest
