// The report at its two doors, the main job's --rapport and the tool's rapport: a document that
// asks for no report gets none at either and both say why; a report that cannot take its name
// is told in the same Dutch words at both; and a report says the edition it was calculated as,
// drawn as that edition's report.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools_support.h"

using namespace tolvane::test;

namespace {

const std::string kZandRapportDeur = TOLVANE_EXAMPLES "/zandhoeve_melkvee_zand_beweiden.xml";
const std::string kNavigatorRapportDeur = TOLVANE_EXAMPLES "/navigator/zandhoeve_navigator.xml";
const std::string kLsanRapportDeur = "LSAN_OPTIONS=" TOLVANE_LSAN_OPTIES " ";

std::string TussenAanhalingstekens(const fs::path& p) { return "'" + p.string() + "'"; }

TEST(RapportDeuren, GeenRapportGevraagdOfGeenPlaatsVoorHetRapportZeggenBeideDeurenGelijk) {
    TijdelijkeMap map;
    // The sand farm asking for no report (rapportnr -1).
    std::string tekst = Lees(kZandRapportDeur);
    const std::string keuze = "<rapportnr>2</rapportnr>";
    ASSERT_NE(tekst.find(keuze), std::string::npos);
    tekst.replace(tekst.find(keuze), keuze.size(), "<rapportnr>-1</rapportnr>");
    std::ofstream(map / "geen.xml") << tekst;
    const std::string geen = "plan 1: geen rapport: het document vraagt er geen (rapportnr -1)";
    const Uitvoer reken = Voer(kLsanRapportDeur + kReken + " --rapport --uit " + TussenAanhalingstekens(map / "uit") + " " + TussenAanhalingstekens(map / "geen.xml"));
    EXPECT_EQ(reken.Code, 0) << reken.Tekst;
    EXPECT_NE(reken.Tekst.find(geen), std::string::npos) << reken.Tekst;
    EXPECT_TRUE(fs::is_regular_file(map / "uit" / "geen_out.xml"));
    const Uitvoer tool = Voer(kLsanRapportDeur + kTool + " rapport " + TussenAanhalingstekens(map / "geen.xml") + " --pdf " + TussenAanhalingstekens(map / "r.pdf"));
    EXPECT_EQ(tool.Code, 0) << tool.Tekst;
    EXPECT_NE(tool.Tekst.find(geen), std::string::npos) << tool.Tekst;
    for (const auto& e : fs::recursive_directory_iterator(map.Pad()))
        EXPECT_NE(e.path().extension(), ".pdf") << e.path();

    // A folder where each door's report goes.
    const fs::path rapport = map / "uit" / "zandhoeve_melkvee_zand_beweiden_1_rap2.pdf", pdf = map / "map.pdf";
    fs::create_directories(rapport);
    fs::create_directories(pdf);
    const std::string mapFout = "\" niet schrijven: dat is een map, geen bestand";
    const Uitvoer rekenMap = Voer(kLsanRapportDeur + kReken + " --rapport --uit " + TussenAanhalingstekens(map / "uit") + " " + kZandRapportDeur);
    EXPECT_EQ(rekenMap.Code, 1) << rekenMap.Tekst;
    EXPECT_NE(rekenMap.Tekst.find("PDF-rapport " + rapport.string() + " niet gemaakt: Kan bestand \"" +
                                  rapport.string() + mapFout),
              std::string::npos)
        << rekenMap.Tekst;
    EXPECT_TRUE(fs::is_regular_file(map / "uit" / "zandhoeve_melkvee_zand_beweiden_out.xml"));
    const Uitvoer toolMap = Voer(kLsanRapportDeur + kTool + " rapport " + kZandRapportDeur + " --pdf " + TussenAanhalingstekens(pdf));
    EXPECT_EQ(toolMap.Code, 1) << toolMap.Tekst;
    EXPECT_NE(toolMap.Tekst.find("Kan bestand \"" + pdf.string() + mapFout), std::string::npos) << toolMap.Tekst;
    for (const std::string& t : {rekenMap.Tekst, toolMap.Tekst}) EXPECT_EQ(t.find("Is a directory"), std::string::npos);
}

// A navigator document calculated as its own edition is the navigator's report of 13 pages, and
// its footer says so; the Marvic BEA edition, which calculates one whole farm-year, refuses the
// document (its actual set is a part of the year) at both doors, and draws no report.
TEST(RapportDeuren, EenRapportIsVanDeEditieWaarinHetIsBerekend) {
    TijdelijkeMap map;
    const fs::path uit = map / "uit";
    const Uitvoer reken = Voer(kLsanRapportDeur + kReken + " --rapport --uit " + TussenAanhalingstekens(uit) + " " +
                               kNavigatorRapportDeur);
    EXPECT_EQ(reken.Code, 0) << reken.Tekst;
    EXPECT_NE(reken.Tekst.find("zandhoeve_navigator_1_rap0.pdf (13 pagina's)"), std::string::npos) << reken.Tekst;
    const Uitvoer tool = Voer(kLsanRapportDeur + kTool + " rapport " + kNavigatorRapportDeur + " --teken");
    EXPECT_EQ(tool.Code, 0) << tool.Tekst;
    EXPECT_NE(tool.Tekst.find("\"Marvic Navigator\"\n"), std::string::npos);
    EXPECT_EQ(Tel(tool.Tekst, "\"versie qf_navigator "), Tel(tool.Tekst, "\"versie "));
    EXPECT_GT(Tel(tool.Tekst, "\"versie qf_navigator "), 10U);

    const std::string weigering = ": het is een navigatorbestand (een actuele set tot een datum en een prognose) en de "
                                  "editie qf_standaard rekent een heel jaar; de editie qf_navigator rekent beide sets";
    const fs::path bea = map / "bea";
    const Uitvoer beaReken = Voer(kLsanRapportDeur + kReken + " --editie qf_standaard --rapport --uit " +
                                  TussenAanhalingstekens(bea) + " " + kNavigatorRapportDeur);
    EXPECT_EQ(beaReken.Code, 1) << beaReken.Tekst;
    EXPECT_NE(beaReken.Tekst.find(weigering), std::string::npos) << beaReken.Tekst;
    const Uitvoer beaTool = Voer(kLsanRapportDeur + kTool + " rapport --editie qf_standaard " + kNavigatorRapportDeur +
                                 " --teken");
    EXPECT_EQ(beaTool.Code, 1) << beaTool.Tekst;
    EXPECT_NE(beaTool.Tekst.find(weigering), std::string::npos) << beaTool.Tekst;
    if (fs::exists(bea)) {
        for (const auto& e : fs::recursive_directory_iterator(bea)) EXPECT_NE(e.path().extension(), ".pdf") << e.path();
    }
}

// A font folder whose cache says it holds no fonts (one another program wrote short of memory,
// say), while its files are there: the report is not drawn, the damaged cache is told with the
// command that repairs it, the program leaves the cache as it is, and once repaired the report is
// drawn. The folder, its cache and the home are the test's own.
TEST(RapportDeuren, EenBeschadigdeLettertypecacheWordtGezegdMetHetHerstel) {
    const std::string fcCache = "/usr/bin/fc-cache";
    if (!fs::exists(fcCache)) GTEST_SKIP() << "fc-cache ontbreekt";
    TijdelijkeMap map;
    const fs::path fonts = map / "fonts", cache = map / "cache", thuis = map / "thuis";
    for (const fs::path& p : {fonts, cache, thuis}) fs::create_directories(p);
    std::ofstream(map / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << fonts.string()
                                      << "</dir><cachedir>" << cache.string() << "</cachedir></fontconfig>\n";
    const std::vector<std::string> omgeving = {"FONTCONFIG_FILE=" + (map / "fonts.conf").string(),
                                               "HOME=" + thuis.string(), "XDG_CACHE_HOME=" + (thuis / ".cache").string(),
                                               "LSAN_OPTIONS=" TOLVANE_LSAN_OPTIES};
    // The cache of the empty folder, then the fonts in it under the folder's old time.
    ASSERT_EQ(VoerOnderGrens({fcCache}, -1, 0, omgeving).Code(), 0);
    const auto tijd = fs::last_write_time(fonts);
    for (const auto& e : fs::recursive_directory_iterator("/usr/share/fonts"))
        if (e.path().filename().string().starts_with("DejaVuSans") ||
            e.path().filename().string().starts_with("LiberationSans"))
            fs::create_symlink(e.path(), fonts / e.path().filename());
    fs::last_write_time(fonts, tijd);
    const auto cacheStand = [&] {
        std::string t;
        for (const auto& e : fs::directory_iterator(cache)) t += e.path().string() + "\n" + Lees(e.path());
        return t;
    };
    const std::string beschadigd = cacheStand();
    const fs::path pdf = map / "rapport.pdf";
    const TKindUitslag r = VoerOnderGrens({kTool, "rapport", kZandRapportDeur, "--pdf", pdf.string()}, -1, 0, omgeving);
    EXPECT_EQ(r.Code(), 1) << r.Tekst;
    EXPECT_NE(r.Tekst.find("staat op deze computer, maar de lettertypecache is beschadigd; herstel die met \"fc-cache "
                           "-f\""),
              std::string::npos)
        << r.Tekst;
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(cacheStand(), beschadigd);

    ASSERT_EQ(VoerOnderGrens({fcCache, "-f"}, -1, 0, omgeving).Code(), 0);
    const TKindUitslag hersteld = VoerOnderGrens({kTool, "rapport", kZandRapportDeur, "--pdf", pdf.string()}, -1, 0,
                                                 omgeving);
    EXPECT_EQ(hersteld.Code(), 0) << hersteld.Tekst;
    EXPECT_TRUE(fs::exists(pdf));
}

// What reading a plan changed of its figures stands in the PDF beside them, at both doors: the
// sand farm with 73 lots of grass silage laid in (33 past the room of 40) and 14 hours of
// limited grazing (at most 10).
TEST(RapportDeuren, WatHetLezenAanpasteStaatInHetRapport) {
    TijdelijkeMap map;
    std::string tekst = Lees(kZandRapportDeur);
    const std::size_t begin = tekst.find("<Graskuil>", tekst.find("<VRDAANLEG>"));
    ASSERT_NE(begin, std::string::npos);
    const std::size_t eind = tekst.find("</Graskuil>", begin) + std::string("</Graskuil>").size();
    const std::string partij = "\n      " + tekst.substr(begin, eind - begin);
    std::string meer;
    for (int i = 0; i < 69; ++i) meer += partij;
    tekst.insert(eind, meer);
    const std::string uren = "<dagen>160</dagen>\n          <uren>8</uren>";
    ASSERT_NE(tekst.find(uren), std::string::npos);
    tekst.replace(tekst.find(uren), uren.size(), "<dagen>160</dagen>\n          <uren>14</uren>");
    std::ofstream(map / "zand.xml") << tekst;
    const auto pagina2 = [](const fs::path& pdf) {
        return Voer("pdftotext -f 2 -l 2 " + TussenAanhalingstekens(pdf) + " -").Tekst;
    };
    const auto heeftDeMeldingen = [](const std::string& inhoud) {
        EXPECT_NE(inhoud.find("Niet of aangepast meegerekend"), std::string::npos) << inhoud;
        EXPECT_NE(inhoud.find("- VRDAANLEG/Graskuil: 33 partijen na de 40e niet meegenomen"), std::string::npos)
            << inhoud;
        EXPECT_NE(inhoud.find("(BEDRIJF/Systeem/weidmk_b/uren): waarde 14.0 aangepast"), std::string::npos) << inhoud;
    };
    const Uitvoer reken = Voer(kLsanRapportDeur + kReken + " --rapport --uit " + TussenAanhalingstekens(map / "uit") +
                               " " + TussenAanhalingstekens(map / "zand.xml"));
    ASSERT_EQ(reken.Code, 0) << reken.Tekst;
    int pdfs = 0;
    for (const auto& e : fs::directory_iterator(map / "uit"))
        if (e.path().extension() == ".pdf") ++pdfs, heeftDeMeldingen(pagina2(e.path()));
    EXPECT_EQ(pdfs, 1);
    const Uitvoer tool = Voer(kLsanRapportDeur + kTool + " rapport " + TussenAanhalingstekens(map / "zand.xml") +
                              " --pdf " + TussenAanhalingstekens(map / "r.pdf"));
    ASSERT_EQ(tool.Code, 0) << tool.Tekst;
    heeftDeMeldingen(pagina2(map / "r.pdf"));
}

}  // namespace
