// The command-line doors on documents the examples are not: the family of a UTF-16 document, a
// navigator's native file, a navigator document with a set its checks refuse, and the edition
// asked on the command line or in the environment.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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
        {"", "--editie qf_navigator", 1, "het document is een Ombrisk-document"},
    };
    for (const auto& g : gevallen) {
        const Uitvoer u = Voer(g.voor + kReken + " " + g.optie + " --uit " + Q(map / "uit") + " " + zand);
        EXPECT_EQ(u.Code, g.code) << g.voor << g.optie << "\n" << u.Tekst;
        EXPECT_NE(u.Tekst.find(g.tekst), std::string::npos) << g.voor << g.optie << "\n" << u.Tekst;
    }
}

}  // namespace
