// The farm generator the door sweep and other tests stand on: a seed gives one document, the
// fixed seeds take every path the generator knows for a family, and a farm without EXTRA is the
// same farm with section EXTRA off.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string_view>
#include <string>
#include <vector>

#include "farm_generator.h"

namespace tolvane {
namespace {

using test::GenereerBoerderij;
using test::TFamilie;

std::set<std::string> Paden(const std::string& paden) {
    std::set<std::string> s;
    std::size_t b = 0;
    for (std::size_t e; (e = paden.find(' ', b)) != std::string::npos; b = e + 1) s.insert(paden.substr(b, e - b));
    s.insert(paden.substr(b));
    return s;
}

TEST(Boerderijgenerator, EenZaadGeeftEenDocument) {
    for (TFamilie f : {TFamilie::ombrisk, TFamilie::zuz, TFamilie::navigator}) {
        const auto a = GenereerBoerderij(7, f), b = GenereerBoerderij(7, f), c = GenereerBoerderij(8, f);
        EXPECT_EQ(a.Tekst, b.Tekst) << test::FamilieNaam(f);
        EXPECT_EQ(a.HistorieJaren, b.HistorieJaren) << test::FamilieNaam(f);
        EXPECT_NE(a.Tekst, c.Tekst) << test::FamilieNaam(f);
        EXPECT_EQ(a.Naam, std::string(test::FamilieNaam(f)) + "_7");
    }
}

// The twenty seeds of the sweep take every path of the family's documents (the soils, housings,
// schemas, names, history years and report choices users take among them), so that the sweep
// holds the doors and the farm's own properties on each; two of them share a plan name.
TEST(Boerderijgenerator, VasteZadenNemenElkPad) {
    struct TGeval {
        TFamilie Familie;
        std::vector<const char*> Paden;
    };
    const TGeval gevallen[] = {
        {TFamilie::ombrisk,
         {"jongvee", "melkvee", "optie1", "decimalen", "weiden-beperkt", "weiden-onbeperkt", "zomerstalvoedering", "natuur",
          "akkerbouw", "akkerbouw-na-gras", "akkerbouw-na-mais", "volggewassen", "vanggewassen", "vruchtwisseling", "wisselteelt",
          "overige-graasdieren", "intensief", "vergisting-eigen", "vergisting-extern", "digestaat", "scheiden", "strippen",
          "methaanoxidatie", "EXTRA", "eigen-stroom", "twee-melkstallen", "grupstal", "meer-ams", "screening",
          "historie-in-document1", "historie-in-document2", "historie-als-bestand1", "historie-als-bestand2",
          "veen-bouwland", "loess", "primair-scheiden", "luchtwasser", "scheiden-stal", "scheiden-digestaat", "eigen-stro",
          "koolstoftool", "ams-tweede", "historie-ander-bedrijf", "historie-voorraden-gelijk", "historie-ongeldig",
          "naam-zonder-jaar", "naam-gedeeld-met-historie", "naam-lang", "naam-apostrof", "naam-niet-latin1", "latin1-document",
          "jaar-2026", "partijen-boven-limiet", "gehalte-nul", "gehalte-leeg", "rapport-0", "rapport-1", "rapport-2",
          "rapport-alle", "weide-uren-buiten", "schema-12", "schema-11", "naam-gedeeld", "naam-streep-apostrof"}},
        {TFamilie::zuz, {"decimalen", "weiden-beperkt", "weiden-onbeperkt", "zomerstalvoedering", "natuur", "overige-graasdieren",
                         "twee-melkstallen", "meer-ams", "luchtwasser", "ams-tweede", "naam-zonder-jaar", "naam-lang", "naam-apostrof",
                         "naam-niet-latin1", "latin1-document", "jaar-2026", "twee-plannen", "partijen-boven-limiet", "gehalte-nul",
                         "gehalte-leeg", "rapport-pdf", "weide-uren-buiten", "schema-12", "naam-gedeeld", "naam-streep-apostrof"}},
        {TFamilie::navigator,
         {"decimalen", "weiden-beperkt", "zomerstalvoedering", "natuur", "akkerbouw", "akkerbouw-na-gras", "volggewassen",
          "vergisting-eigen", "digestaat", "scheiden", "twee-melkstallen", "meer-ams", "veen-bouwland", "loess", "primair-scheiden",
          "luchtwasser", "scheiden-digestaat", "eigen-stro", "koolstoftool", "ams-tweede", "naam-lang", "naam-apostrof",
          "naam-niet-latin1", "latin1-document", "jaar-2026", "partijen-boven-limiet", "gehalte-nul", "gehalte-leeg",
          "meter-buiten-as", "prognose-eigen", "weide-uren-buiten", "schema-12", "naam-gedeeld", "naam-streep-apostrof"}},
    };
    static const std::regex plannaam("<plannaam>([^<]*)</plannaam>");
    for (const TGeval& g : gevallen) {
        std::set<std::string> genomen;
        std::map<std::string, int> gedeeld;  // the plan names of farms that share theirs, by how many
        for (std::uint64_t z = 1; z <= 20; ++z) {
            const auto b = GenereerBoerderij(z, g.Familie);
            const std::set<std::string> paden = Paden(b.Paden);
            genomen.insert(paden.begin(), paden.end());
            std::smatch m;
            if (paden.count("naam-gedeeld") && std::regex_search(b.Tekst, m, plannaam)) ++gedeeld[m[1]];
        }
        for (const char* p : g.Paden)
            EXPECT_TRUE(genomen.count(p)) << "geen boerderij van " << test::FamilieNaam(g.Familie) << " (zaden 1-20) neemt pad " << p;
        // A name shared is a path of two farms at once.
        EXPECT_TRUE(std::any_of(gedeeld.begin(), gedeeld.end(), [](const auto& n) { return n.second >= 2; }))
            << "geen twee boerderijen van " << test::FamilieNaam(g.Familie) << " (zaden 1-20) delen een plannaam";
    }
}

// Without EXTRA the document is the farm's own but for section EXTRA and the comment that lists
// its paths: what a library calculates of it is the main job's figure of the same farm.
TEST(Boerderijgenerator, ZonderExtraHetzelfdeBedrijf) {
    // The document without its comment line and section EXTRA.
    const auto zonder = [](std::string t) {
        for (const auto& [van, tot] : {std::pair{"<!--", "-->"}, std::pair{"<EXTRA>", "</EXTRA>"}})
            for (std::size_t p = t.find(van); p != std::string::npos; p = t.find(van, p))
                t.erase(p, t.find(tot, p) + std::string_view(tot).size() - p);
        return t;
    };
    int metExtra = 0;
    for (std::uint64_t z = 1; z <= 20; ++z) {
        test::TBoerderijOpties o;
        const auto a = GenereerBoerderij(z, TFamilie::ombrisk, o);
        o.ZonderExtra = true;
        const auto b = GenereerBoerderij(z, TFamilie::ombrisk, o);
        EXPECT_EQ(zonder(a.Tekst), zonder(b.Tekst)) << z;
        EXPECT_EQ(b.Tekst.find("<jnspec>true</jnspec>"), std::string::npos) << z;
        metExtra += a.Tekst.find("<jnspec>true</jnspec>") != std::string::npos;
    }
    EXPECT_GT(metExtra, 0);
}

}  // namespace
}  // namespace tolvane
