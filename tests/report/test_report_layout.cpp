// The report as a reader meets it: on no page of any example's report does a text stand over,
// against or outside another text's place, and the check itself sees a column moved by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "example_reports.h"
#include "layout_check.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

std::string Tekst(int x, int y, int breedte, std::string_view tekst, int grootte = 10) {
    return "tekst " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(breedte) + " \"Arial\" " +
           std::to_string(grootte) + " - 000000 \"" + std::string(tekst) + "\"\n";
}

// A rule ("lijn") or a picture ("beeld") as the recording writes it.
std::string Vlak(const std::string& soort, int x1, int y1, int x2, int y2) {
    return soort + " " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
           std::to_string(y2) + (soort == "lijn" ? " 000000 0\n" : " 10x10\n");
}

TEST(RapportOpmaak, TheCheckFindsWhatAReaderWouldSee) {
    const int y = PagRij(10);
    // A table of four rows: labels and two right-aligned value columns ending on columns 11 and 15;
    // the second row has no value in the first column.
    auto tabel = [&](int labelBreedte, int waardeBegin) {
        std::string t = "pagina 1\n" + Tekst(PagKol(0), y, 2000, "Melkvee") + Tekst(waardeBegin, y, 300, "12") +
                        Tekst(PagKol(0), y + 280, labelBreedte, "Jongvee") +
                        Tekst(PagKol(0), y + 560, 2000, "Overig") + Tekst(PagKol(11) - 300, y + 560, 300, "34") +
                        Tekst(PagKol(11) - 300, y + 840, 300, "46");
        for (int r = 0; r < 4; ++r) t += Tekst(PagKol(15) - 300, y + 280 * r, 300, "7");
        return t;
    };
    const struct {
        const char* Naam;
        std::string Opname;
        std::size_t Fouten;
    } gevallen[] = {
        {"a table that fits", tabel(2000, PagKol(11) - 300), 0},
        {"a label that runs into the value column on a row of its own", tabel(3400, PagKol(11) - 300), 1},
        {"a value column moved onto the labels", tabel(2000, PagKol(6)), 1},
        {"two texts 30 twips apart", "pagina 1\n" + Tekst(1000, y, 1000, "a") + Tekst(2030, y, 500, "b"), 1},
        {"two texts 40 twips apart", "pagina 1\n" + Tekst(1000, y, 1000, "a") + Tekst(2040, y, 500, "b"), 0},
        {"a note after a value, its own blank between", "pagina 1\n" + Tekst(1000, y, 1000, "12.5") +
                                                            Tekst(2000, y, 2500, " (met gem 30% klaverbezetting)"), 0},
        {"a note over a value, its blank too", "pagina 1\n" + Tekst(1000, y, 1000, "12.5") +
                                                   Tekst(1990, y, 2500, " (met gem 30% klaverbezetting)"), 1},
        {"texts a line apart", "pagina 1\n" + Tekst(1000, y, 1000, "a") + Tekst(1000, y + 280, 500, "b"), 0},
        {"a text past the right edge", "pagina 1\n" + Tekst(10000, y, 1200, "a"), 1},
        {"a text left of the frame", "pagina 1\n" + Tekst(700, y, 100, "a"), 1},
        {"a 40 pt title with a 20 pt line two rows below it", "pagina 1\n" + Tekst(2000, y, 6000, "Titel", 40) +
                                                                  Tekst(2500, y + 560, 5000, "Onder", 20), 1},
        {"a 40 pt title with a 20 pt line three rows below it", "pagina 1\n" + Tekst(2000, y, 6000, "Titel", 40) +
                                                                    Tekst(2500, y + 840, 5000, "Onder", 20), 0},
        {"an 8 pt line a third of a row under a 10 pt line", "pagina 1\n" + Tekst(1000, y, 4000, "Boven") +
                                                                Tekst(1000, y + 168, 4000, "Onder", 8), 1},
        {"an 8 pt line a row under a 10 pt line", "pagina 1\n" + Tekst(1000, y, 4000, "Boven") +
                                                      Tekst(1000, y + 280, 4000, "Onder", 8), 0},
        {"a rule through a text",
         "pagina 1\n" + Tekst(1000, y, 1000, "a") + Vlak("lijn", 800, y + 100, 3000, y + 100), 1},
        {"a rule under a text",
         "pagina 1\n" + Tekst(1000, y, 1000, "a") + Vlak("lijn", 800, y + 200, 3000, y + 200), 0},
        {"a column rule through a text",
         "pagina 1\n" + Tekst(1000, y, 1000, "a") + Vlak("lijn", 1500, y - 300, 1500, y + 300), 1},
        {"a text on a picture",
         "pagina 1\n" + Tekst(1000, y, 1000, "a") + Vlak("beeld", 1500, y - 300, 4000, y + 900), 1},
        {"a text beside a picture",
         "pagina 1\n" + Tekst(1000, y, 1000, "a") + Vlak("beeld", 2100, y - 300, 4000, y + 900), 0},
        {"the same texts on two pages", "pagina 1\n" + Tekst(1000, y, 1000, "a") + "pagina 2\n" +
                                             Tekst(1000, y, 1000, "a"), 0},
    };
    for (const auto& g : gevallen) {
        const auto fouten = OpmaakFouten(g.Opname);
        EXPECT_EQ(fouten.size(), g.Fouten) << g.Naam << (fouten.empty() ? "" : ": " + fouten[0]);
    }
}

TEST(RapportOpmaak, NoTextOverTextOnAnyPageOfAnyExampleReport) {
    const auto& rapporten = VoorbeeldRapporten();
    // Three full cycle farms under two report types and the clay farm under its own free choice,
    // two ZUZ documents, three navigator documents.
    EXPECT_EQ(rapporten.size(), 12U);
    for (const TVoorbeeldRapport& r : rapporten) {
        SCOPED_TRACE(r.Naam);
        ASSERT_TRUE(r.Fout.empty()) << r.Fout;
        ASSERT_GT(TekstenPerPagina(r.Opname).size(), 1U);
        std::size_t getoond = 0;
        for (const std::string& f : OpmaakFouten(r.Opname))
            if (++getoond <= 400) ADD_FAILURE() << f;
    }
}

// Farms the layout was not made for: longer crop names on every arable row, a long plan name in
// every page's header, amounts of six digits and more, two history years named and two held with
// their values on five soils each, a long soil name, a long feed list, ten times the herd on the
// same land; and the fixture farm of veal calves, pigs and housing that separates its slurry.
TEST(RapportOpmaak, NoTextOverTextOnAFarmUnlikeTheExamples) {
    const auto& rapporten = ZwareRapporten();
    EXPECT_EQ(rapporten.size(), 7U);
    std::vector<const TVoorbeeldRapport*> alle;
    for (const TVoorbeeldRapport& r : rapporten) alle.push_back(&r);
    for (const TVoorbeeldRapport& r : FixtureRapporten()) alle.push_back(&r);
    for (const TVoorbeeldRapport* rp : alle) {
        const TVoorbeeldRapport& r = *rp;
        SCOPED_TRACE(r.Naam);
        EXPECT_TRUE(r.Fout.empty()) << r.Fout;
        EXPECT_GT(TekstenPerPagina(r.Opname).size(), 20U);
        std::size_t getoond = 0;
        for (const std::string& f : OpmaakFouten(r.Opname))
            if (++getoond <= 400) ADD_FAILURE() << f;
    }
    // What the shortening keeps: the plan name's front in every page's header, and the long soil
    // name whole over two rows.
    ASSERT_EQ(rapporten.size(), 7U);
    const auto paginas = TekstenPerPagina(rapporten[0].Opname);
    std::size_t koppen = 0;
    for (const auto& p : paginas)
        for (const TPaginaTekst& t : p)
            koppen += t.Tekst.starts_with(":  Melkveebedrijf Hoekstra en Hoekstra-de Vries, locatie") &&
                      t.Tekst.ends_with("..");
    EXPECT_EQ(koppen, paginas.size() - 2);
    std::string grond;
    for (const auto& p : TekstenPerPagina(rapporten[3].Opname))
        for (const TPaginaTekst& a : p)
            if (a.Tekst.starts_with("Waardveengrond"))
                for (const TPaginaTekst& b : p)
                    if (b.Y == a.Y + 280 && b.X + b.Breedte == a.X + a.Breedte) grond = a.Tekst + " " + b.Tekst;
    EXPECT_TRUE(grond.starts_with("Waardveengrond, moerige kleilaag (") && grond.ends_with("%)")) << grond;
    // The farms hold what they are there for: each year's shares of five soils, whole, on the
    // portrait, and a cycle-figure value of six characters.
    std::size_t aandelen = 0;
    for (const auto& p : TekstenPerPagina(rapporten[4].Opname))
        for (const TPaginaTekst& t : p) aandelen += t.Tekst == "0/22/19/24/18/17" || t.Tekst == "0/21/18/23/20/18";
    EXPECT_EQ(aandelen, 6U);
    std::size_t lang = 0;
    for (const auto& p : TekstenPerPagina(rapporten[5].Opname))
        for (const TPaginaTekst& t : p)
            lang += t.Tekst.size() >= 6 && t.Tekst.find('+') != std::string::npos && t.Grootte < 10 &&
                    t.Tekst.find_first_not_of("0123456789+") == std::string::npos;
    EXPECT_GE(lang, 1U);
}

// The mean of three years is printed as precisely as the years it is the mean of: a mean
// column's "171.3" beside "185 172 157" claims a decimal no year has. Held on the dairy and the
// young-stock farm that hold two history years with values, on every page with a mean column.
TEST(RapportOpmaak, EenGemiddeldeHeeftDeDecimalenVanZijnJaren) {
    const auto& rapporten = ZwareRapporten();
    ASSERT_EQ(rapporten.size(), 7U);
    for (const std::size_t boer : {4U, 6U}) {
        SCOPED_TRACE(rapporten[boer].Naam);
        ASSERT_TRUE(rapporten[boer].Fout.empty()) << rapporten[boer].Fout;
        std::size_t gezien = 0;
        for (const std::string& f : GemiddeldeFouten(rapporten[boer].Opname, &gezien)) ADD_FAILURE() << f;
        EXPECT_GT(gezien, boer == 4 ? 60U : 20U);
    }
}

// Moving one column of a real page by two columns to the left is seen.
TEST(RapportOpmaak, AColumnMovedByHandIsSeen) {
    const TVoorbeeldRapport& r = VoorbeeldRapporten().front();
    ASSERT_TRUE(r.Fout.empty()) << r.Fout;
    ASSERT_TRUE(OpmaakFouten(r.Opname).empty());
    // The values that end on column 19 of every page end on column 17.
    std::string verschoven;
    std::size_t begin = 0, verplaatst = 0;
    while (begin < r.Opname.size()) {
        const std::size_t eind = r.Opname.find('\n', begin);
        std::string regel = r.Opname.substr(begin, eind - begin);
        if (const auto t = PaginaTeksten(regel + "\n"); !t.empty() && t[0].X + t[0].Breedte == PagKol(19)) {
            regel = Tekst(t[0].X - 2 * 333, t[0].Y, t[0].Breedte, t[0].Tekst, t[0].Grootte);
            regel.pop_back();
            ++verplaatst;
        }
        verschoven += regel + "\n";
        begin = eind + 1;
    }
    ASSERT_GT(verplaatst, 10U);
    EXPECT_FALSE(OpmaakFouten(verschoven).empty());
}

}  // namespace

namespace {

// A number as a page prints it ("1234", "-3.5", "+12%", "73%"); nothing when it is none.
std::optional<double> Getal(std::string t) {
    std::erase(t, '%');
    std::erase(t, ' ');
    if (t.empty() || t.find_first_not_of("+-0123456789.") != std::string::npos) return std::nullopt;
    try {
        return std::stod(t);
    } catch (...) {
        return std::nullopt;
    }
}

struct TReferentie {
    int Pagina;
    std::string Label;  // the row's leftmost text
    std::string Naam;   // the row's own label: the last text before the farm's figure, no number or unit
    std::string Kop;    // the reference column's heading
    std::string Tabel;  // the table's title: the heading line's last text before the year
    int Kolom;          // which reference column of its heading line, from the left
    int Y;
    double Eigen, Ref;
};

bool IsRefKop(const std::string& t) { return t == "Ref" || t == "Referentie" || t == "ref"; }

// Every row under a heading line with the year and "Ref", "Referentie" or "ref": the row's label,
// the farm's own figure under the nearest year left of the heading and the reference group's
// under its heading.
std::vector<TReferentie> Referenties(const std::string& opname, const std::string& jaar) {
    std::vector<TReferentie> uit;
    const auto paginas = TekstenPerPagina(opname);
    for (std::size_t p = 0; p < paginas.size(); ++p) {
        const auto& t = paginas[p];
        for (const TPaginaTekst& kop : t) {
            if (!IsRefKop(kop.Tekst)) continue;
            const TPaginaTekst* j = nullptr;
            int kolom = 0;
            for (const TPaginaTekst& x : t) {
                if (x.Y != kop.Y) continue;
                if (x.Tekst == jaar && x.X < kop.X && (!j || x.X > j->X)) j = &x;
                if (IsRefKop(x.Tekst) && x.X < kop.X) ++kolom;
            }
            if (!j) continue;
            const TPaginaTekst* tabel = nullptr;
            for (const TPaginaTekst& x : t)
                if (x.Y == kop.Y && x.X < j->X && !Getal(x.Tekst) && !IsRefKop(x.Tekst) && x.Tekst != "Gem" &&
                    (!tabel || x.X > tabel->X))
                    tabel = &x;
            const int refRand = kop.X + kop.Breedte, jaarRand = j->X + j->Breedte;
            // The rows below, up to the next heading line of the same kind.
            int volgende = 1 << 30;
            for (const TPaginaTekst& x : t)
                if (IsRefKop(x.Tekst) && x.Y > kop.Y) volgende = std::min(volgende, x.Y);
            for (const TPaginaTekst& r : t) {
                if (r.Y <= kop.Y || r.Y >= volgende || r.X + r.Breedte != refRand) continue;
                const TPaginaTekst *e = nullptr, *label = nullptr, *naam = nullptr;
                for (const TPaginaTekst& x : t) {
                    if (x.Y != r.Y) continue;
                    if (x.X + x.Breedte == jaarRand) e = &x;
                    if (!label || x.X < label->X) label = &x;
                }
                if (e)
                    for (const TPaginaTekst& x : t)
                        if (x.Y == r.Y && x.X < e->X && !Getal(x.Tekst) && !x.Tekst.starts_with("(") &&
                            (!naam || x.X > naam->X))
                            naam = &x;
                const auto ref = Getal(r.Tekst);
                const auto eigen = e ? Getal(e->Tekst) : std::nullopt;
                if (ref && eigen)
                    uit.push_back({static_cast<int>(p + 1), label->Tekst, naam ? naam->Tekst : std::string(), kop.Tekst,
                                   tabel ? tabel->Tekst : std::string(), kolom, r.Y, *eigen, *ref});
            }
        }
    }
    return uit;
}

// Every reference value of every example's full cycle report is of the order of the farm's own
// figure beside it: within a factor of 5, and of its sign where the quantity cannot be negative.
// A surplus or an advantage can be of either sign and near 0; its reference stays within five
// times the larger of the farm's figure and 100. The rows of the farm's size (areas, heads, what
// the whole farm produces) have the reference group's average farm beside them, no band for one
// farm's size.
TEST(RapportReferentie, EveryReferenceIsOfTheFarmsOwnOrder) {
    auto metTeken = [](std::string_view l) {
        return l.find("verschot") != std::string_view::npos || l.find("Voordeel") != std::string_view::npos ||
               l.starts_with("ZUZ-excretie");
    };
    auto omvang = [](std::string_view l) {
        return l.starts_with("Aantal ") || l.starts_with("Areaal") || l.find("(ha)") != std::string_view::npos ||
               l.find("per bedrijf") != std::string_view::npos;
    };
    std::size_t gezien = 0;
    for (const TVoorbeeldRapport& r : VoorbeeldRapporten()) {
        if (r.Naam.find("Complete") == std::string::npos) continue;
        SCOPED_TRACE(r.Naam);
        for (const TReferentie& ref : Referenties(r.Opname, "2025")) {
            // The balance's reference column is held to closing, below.
            if (omvang(ref.Label) || ref.Kop == "ref") continue;
            ++gezien;
            const std::string wat = "pagina " + std::to_string(ref.Pagina) + ": " + ref.Label + ": eigen " +
                                    std::to_string(ref.Eigen) + ", referentie " + std::to_string(ref.Ref);
            if (metTeken(ref.Label)) {
                EXPECT_LE(std::abs(ref.Ref), 5 * std::max(std::abs(ref.Eigen), 100.0)) << wat;
            } else if (ref.Eigen != 0) {
                EXPECT_GE(ref.Ref, 0) << wat;
                EXPECT_LE(std::abs(ref.Ref), 5 * std::abs(ref.Eigen)) << wat;
                EXPECT_GE(std::abs(ref.Ref) * 5, std::abs(ref.Eigen)) << wat;
            }
        }
    }
    EXPECT_GT(gezien, 200U);
}

// The reference group's balance closes as the farm's own does, and each surplus has one
// reference wherever a page prints it: the balance page (its "ref" columns of nitrogen and
// phosphate) and the key-figure pages (farm and soil surplus per hectare).
TEST(RapportReferentie, OneValuePerQuantityAndTheBalanceCloses) {
    std::size_t rapporten = 0;
    for (const TVoorbeeldRapport& r : VoorbeeldRapporten()) {
        if (r.Naam.find("Complete") == std::string::npos) continue;
        SCOPED_TRACE(r.Naam);
        ++rapporten;
        const auto refs = Referenties(r.Opname, "2025");
        // The balance page's rows of each nutrient in page order, cut into their sections.
        struct TSectie {
            double Totaal = 0, Delen = 0;
            int nDelen = 0;
        };
        std::map<std::string, TSectie> balans[2];
        std::map<std::string, double> bodem;  // soil surplus of nitrogen and phosphate on the balance page
        for (int n = 0; n < 2; ++n) {
            std::vector<const TReferentie*> rijen;
            for (const TReferentie& x : refs)
                if (x.Kop == "ref" && x.Kolom == n) rijen.push_back(&x);
            std::sort(rijen.begin(), rijen.end(), [](auto* a, auto* b) { return a->Y < b->Y; });
            std::string sectie;
            for (const TReferentie* x : rijen) {
                if (x->Naam.starts_with("Benutting")) break;
                if (!x->Naam.starts_with("- ")) {
                    sectie = x->Naam;
                    balans[n][sectie].Totaal = x->Ref;
                } else {
                    balans[n][sectie].Delen += x->Ref;
                    ++balans[n][sectie].nDelen;
                    if (x->Naam.starts_with("- bodemoverschot")) bodem[n ? "P" : "N"] = x->Ref;
                }
            }
            auto& b = balans[n];
            for (const char* s : {"Aanvoer", "Afvoer", "Voorraadtoename", "Bedrijfsoverschot"}) {
                ASSERT_EQ(b.count(s), 1U) << s;
                EXPECT_GT(b[s].nDelen, 0) << s;
                EXPECT_NEAR(b[s].Totaal, b[s].Delen, 1) << s << (n ? " fosfaat" : " stikstof");
            }
            EXPECT_NEAR(b["Bedrijfsoverschot"].Totaal,
                        b["Aanvoer"].Totaal - b["Afvoer"].Totaal - b["Voorraadtoename"].Totaal, 1)
                << (n ? "fosfaat" : "stikstof");
        }
        ASSERT_EQ(bodem.size(), 2U);
        const double bedrijfN = balans[0]["Bedrijfsoverschot"].Totaal, bedrijfP = balans[1]["Bedrijfsoverschot"].Totaal;
        // The key figures: per hectare, the farm's surplus first, then the soil's.
        std::vector<double> stikstof, fosfaat, bodemTotaal;
        for (const TReferentie& x : refs) {
            if (x.Naam == "Overschot per ha: stikstof (kg N)") stikstof.push_back(x.Ref);
            if (x.Naam == "Overschot per ha: fosfaat (kg P2O5)") fosfaat.push_back(x.Ref);
            // The whole farm's soil surplus; the dairy herd's share has a table of its own.
            if (x.Naam == "Overschot bodem totaal per ha (kg N)" && x.Tabel.starts_with("Bedrijf"))
                bodemTotaal.push_back(x.Ref);
        }
        EXPECT_EQ(stikstof, (std::vector<double>{bedrijfN, bodem["N"]}));
        EXPECT_EQ(fosfaat, (std::vector<double>{bedrijfP, bodem["P"]}));
        EXPECT_EQ(bodemTotaal, std::vector<double>{bodem["N"]});
    }
    EXPECT_EQ(rapporten, 3U);
}

}  // namespace
