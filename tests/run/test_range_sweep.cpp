// Every number of three farms the examples do not resemble, one per family, set below its range,
// above it, beyond any range and to a text: each is refused naming it, by the checker and by the
// run alike, or taken to its bound saying so, or stands where nothing is read; none is calculated
// to other figures without a word, and none the checker passes fails in the run.
//
// CI sweeps the numbers an earlier version took without a word and a fixed draw of the others.
// TOLVANE_VEEG=alle sweeps every number of the three farms, TOLVANE_VEEG=<n> draws with seed n.
// TOLVANE_VEEG_BEREIKEN=<file> writes each number's element and range there, for a sweep of
// another build; TOLVANE_VEEG_TOON=1 prints every outcome. TOLVANE_GOED_ZADEN=<n> holds the
// checker to the run on generated farms of seeds 1 to n (CI: a few).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "farm_generator.h"
#include "model/field_ranges.h"
#include "model/process_state.h"
#include "norms/norm_store.h"
#include "range_sweep.h"
#include "shipped_norms.h"

namespace tolvane {
namespace {

using test::TVeegBereik;
using test::TVeegGetal;
using test::TVeegUitkomst;

std::string Lees(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TNormen& VeegNormen() {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    return *normen;
}

// The range of an element from the table: a row's, or that of a number of a feed lot in its list.
std::optional<TVeegBereik> BereikVan(const std::string& element) {
    if (const TVeldBereik* r = BereikVanElement(element)) return TVeegBereik{r->min, r->max, r->decimalen, r->woorden};
    static const std::regex partij(R"(^(VRD\w+/\w+)\[\d+\]/(\w+)$)");
    std::smatch m;
    if (!std::regex_match(element, m, partij)) return std::nullopt;
    for (const TVoerLijst& l : VoerLijsten()) {
        if (l.element != m[1].str()) continue;
        for (const TVoerBereik& b : VoerBereiken()) {
            if (b.tag != m[2].str() || !(b.groepen & (1u << l.groep)) || !(b.delen & (1u << l.deel))) continue;
            TVeegBereik uit{0, 0, b.decimalen, ""};
            VoerGrenzen(l.groep, b, uit.min, uit.max);
            // DS and VEM of 0 the reading completes first, from the feed's norm and from the VEM of
            // the old evaluation, as the window does; what is left of 0 is raised as RE and P are.
            uit.nulVerhoogd = b.nulVerhogen && uit.min > 0 && b.lid != "DS" && b.lid != "VEM";
            return uit;
        }
    }
    return std::nullopt;
}

struct TFamilie {
    const char* naam;
    std::string bestand;
    // The numbers an earlier version took without a word, swept every time.
    std::vector<std::string> altijd;
};

const TFamilie kFamilies[] = {
    {"Ombrisk", TOLVANE_CALC_FIXTURES "/wide_farm.xml",
     {"BEDRIJF/Melk/LeveringFabr/pcvet", "AKKERBOUW/gpsgranen/oogst/hpgehafp", "AKKERBOUW/gpsgranen/oogst/hpgehafn",
      "BEDRIJF/Grond/opp_prgras/hoog", "BEDRIJF/Gebruiksruimte/stikstof_tot", "KUNSTMEST/Km[1]/Aanvoer",
      "KUNSTMEST/Km[1]/Mineralen/pcnamm", "EXTRA/PensfermSpec/correctie", "VRDAANLEG/Graskuil[1]/re"}},
    {"ZUZ", TOLVANE_RUN_FIXTURES "/breedhoeve_zuz013.xml",
     {"BEDRIJF/Melk/LeveringFabr/pceiwit", "BEDRIJF/Melk/LeveringFabr/ghfosfor", "VRDEIND/Snijmais[1]/hoev",
      "VRDAANLEG/Graskuil[1]/re"}},
    {"navigator", TOLVANE_RUN_FIXTURES "/breedhoeve_navigator.xml",
     {"NAVIGATOR/NavigatorDoel/ammoniak_ha", "NAVIGATOR/NavigatorWaarden[1]/Hoofdmeters/co2melk_tot",
      "BEDRIJF/Melk/LeveringFabr/pcvet"}},
};

// Which numbers a sweep takes: every one, or those of `altijd` and a draw of `getrokken` others.
std::vector<TVeegGetal> Keuze(const std::vector<TVeegGetal>& alle, const TFamilie& f, const char* veeg) {
    const std::string v = veeg ? veeg : "";
    if (v == "alle") return alle;
    std::vector<TVeegGetal> gekozen, rest;
    for (const TVeegGetal& g : alle)
        (std::find(f.altijd.begin(), f.altijd.end(), g.element) != f.altijd.end() && g.plan <= 1 ? gekozen : rest)
            .push_back(g);
    std::mt19937 rng(v.empty() ? 7u : static_cast<unsigned>(std::stoul(v)));
    std::shuffle(rest.begin(), rest.end(), rng);
    rest.resize(std::min<std::size_t>(rest.size(), 8));
    gekozen.insert(gekozen.end(), rest.begin(), rest.end());
    return gekozen;
}

TEST(BereikVeeg, ElkGetalBuitenZijnBereikWordtGeweigerdOfBegrensdBijControleEnRun) {
    ZetModus(modus_batchstart);  // the main job's readers and messages
    const char* veeg = std::getenv("TOLVANE_VEEG");
    const char* bereiken = std::getenv("TOLVANE_VEEG_BEREIKEN");
    std::ofstream bereikBestand;
    if (bereiken) bereikBestand.open(bereiken);
    for (const TFamilie& f : kFamilies) {
        SCOPED_TRACE(f.naam);
        const auto begin = std::chrono::steady_clock::now();
        const std::string tekst = Lees(f.bestand);
        test::TVeger veger(tekst, VeegNormen());
        ASSERT_EQ(veger.Fout(), "");
        std::cout << "basis " << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count() << " ms\n";
        const std::vector<TVeegGetal> alle = test::GetallenVan(tekst);
        std::map<TVeegUitkomst, int> tel;
        int geprobeerd = 0, zonderBereik = 0;
        for (const std::string& a : f.altijd)
            EXPECT_TRUE(std::any_of(alle.begin(), alle.end(), [&](const TVeegGetal& g) { return g.element == a; })) << a;
        for (const TVeegGetal& g : Keuze(alle, f, veeg)) {
            const std::optional<TVeegBereik> b = BereikVan(g.element);
            if (!b) {
                ++zonderBereik;
                continue;
            }
            if (bereikBestand)
                bereikBestand << f.naam << '\t' << g.plan << '\t' << g.element << '\t' << b->min << '\t' << b->max << '\t'
                              << b->decimalen << '\t' << b->woorden << '\n';
            std::vector<std::string> waarden = test::VeegWaarden(*b);
            // A content typed as text: also "NaN", which some programs write for a number they lack.
            if (g.element.ends_with("/Mineralen/pcnamm")) waarden.push_back("NaN");
            for (const std::string& w : waarden) {
                const test::TVeegResultaat r = veger.Probeer(g, w, *b);
                ++geprobeerd;
                ++tel[r.uitkomst];
                if (std::getenv("TOLVANE_VEEG_TOON") && !test::IsFout(r.uitkomst))
                    std::cout << "~ " << test::Naam(r.uitkomst) << " | " << g.element << " | " << w << " | " << r.melding.substr(0, 200) << "\n";
                EXPECT_FALSE(test::IsFout(r.uitkomst))
                    << g.element << " (plan " << g.plan << ") = " << w << ": " << test::Naam(r.uitkomst) << "\n" << r.melding;
                // A number an earlier version took is read wherever it stands.
                if (std::find(f.altijd.begin(), f.altijd.end(), g.element) != f.altijd.end()) {
                    EXPECT_TRUE(r.uitkomst == TVeegUitkomst::geweigerd || r.uitkomst == TVeegUitkomst::begrensd)
                        << g.element << " = " << w << ": " << test::Naam(r.uitkomst);
                }
            }
        }
        std::cout << f.naam << " (" << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count() << " ms): " << geprobeerd << " waarden geprobeerd";
        for (const auto& [u, n] : tel) std::cout << ", " << test::Naam(u) << " " << n;
        std::cout << " (" << zonderBereik << " getallen zonder bereik: niet gelezen)\n";
        EXPECT_GT(tel[TVeegUitkomst::geweigerd], 0);
    }
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// Sets element `tag` after the `nr`-th (from 1) element `blok` of `document` to `waarde`.
void Zet(std::string& document, const std::string& blok, int nr, const std::string& tag, const std::string& waarde) {
    std::size_t p = 0;
    for (int i = 0; i < nr; ++i) {
        p = document.find("<" + blok + ">", p);
        ASSERT_NE(p, std::string::npos) << blok << " " << nr;
        p += blok.size() + 2;
    }
    const std::size_t begin = document.find("<" + tag + ">", p);
    ASSERT_NE(begin, std::string::npos) << blok << "/" << tag;
    const std::size_t tekst = begin + tag.size() + 2, eind = document.find("</" + tag + ">", tekst);
    document.replace(tekst, eind - tekst, waarde);
}

struct TZetting {
    std::string blok;
    int nr;
    std::string tag, waarde;
};

// Plans the run stopped on with an internal message while the checker called them GOED: each is
// refused by the checker naming what is wrong, and the run refuses it in the same words; the same
// plan with a sound value passes the checker and completes.
TEST(ControleEnRun, WeigerenWatDeRunWeigertEnRekenenWatGoedIs) {
    ZetModus(modus_batchstart);
    struct TGeval {
        const char* naam;
        int familie;  // in kFamilies
        std::vector<TZetting> pad;  // what takes the plan onto the path
        TZetting fout, goed;
        const char* woorden;  // in the check's line and the run's
        const char* bestand = nullptr;  // another farm of the family than its fixture
    };
    const TGeval gevallen[] = {
        {"melkstal in gebruik zonder energiebron", 0,
         {{"HUISVESTING", 1, "pcaandeel", "70"}, {"Melkstallen", 2, "jnaanwezig", "true"},
          {"Melkstallen", 2, "pcaandeel", "30"}, {"Melkstallen", 2, "melksysteemnr", "1"},
          {"Melkstallen", 2, "nmelkstellen", "8"}, {"Melkstallen", 2, "nmelkmalennr", "2"},
          {"Melkstallen", 2, "reinsysteemnr", "1"}, {"Melkstallen", 2, "reinafvoernr", "1"}},
         {"Melkstallen", 2, "energiebronnr", "0"}, {"Melkstallen", 2, "energiebronnr", "2"},
         "(HUISVESTING/Melkstallen[2]/energiebronnr)"},
        {"strippen zonder zuur", 0, {{"Meststrippen", 1, "jnstrippen", "true"}, {"Meststrippen", 1, "renure_kgn", "800"}},
         {"Meststrippen", 1, "gebrzuurnr", "0"}, {"Meststrippen", 1, "gebrzuurnr", "1"}, "gebrzuurnr"},
        {"scheiden naar rendement, dikke fractie -250 g DS", 0,
         {{"MestscheidenGraas", 1, "jnscheiden", "true"}, {"MestscheidenGraas", 1, "rendement", "30"},
          {"MestscheidenGraas", 1, "drijfin_pc", "40"}},
         {"MestscheidenGraas", 1, "dik_gehds", "-250"}, {"MestscheidenGraas", 1, "dik_gehds", "250"},
         "(MESTBEWERK/MestscheidenGraas/dik_gehds)"},
        {"scheiden naar dikke fractie, ingaande N 4.4e6", 0,
         {{"MestscheidenGraas", 1, "jnscheiden", "true"}, {"MestscheidenGraas", 1, "methodedik", "true"},
          {"MestscheidenGraas", 1, "drijfin_pc", "40"}, {"MestscheidenGraas", 1, "drijfin_opg", "true"},
          {"MestscheidenGraas", 1, "drijfin_gehp2o5", "1.6"}, {"MestscheidenGraas", 1, "dik_ton", "300"},
          {"MestscheidenGraas", 1, "dik_gehn", "5.5"}, {"MestscheidenGraas", 1, "dik_gehp2o5", "4.1"}},
         {"MestscheidenGraas", 1, "drijfin_gehn", "4.4e6"}, {"MestscheidenGraas", 1, "drijfin_gehn", "4.4"},
         "(MESTBEWERK/MestscheidenGraas/drijfin_gehn)"},
        {"historie -1", 0, {}, {"ALGEMEEN", 1, "historie_nr", "-1"}, {"ALGEMEEN", 1, "historie_nr", "0"}, "historie_nr"},
        {"historie 3", 0, {}, {"ALGEMEEN", 1, "historie_nr", "3"}, {"ALGEMEEN", 1, "historie_nr", "0"}, "historie_nr"},
        {"historie 7", 0, {}, {"ALGEMEEN", 1, "historie_nr", "7"}, {"ALGEMEEN", 1, "historie_nr", "0"}, "historie_nr"},
        // Young stock weigh by their breed in the greenhouse gases as cows do.
        {"jongveebedrijf zonder ras", 0, {}, {"Veestapel", 1, "rasnr", "0"}, {"Veestapel", 1, "rasnr", "1"},
         "(BEDRIJF/Veestapel/rasnr)", TOLVANE_EXAMPLES "/veenhoeve_jongvee_veen_schapen.xml"},
        {"melkeiwit 35,6 %", 1, {}, {"LeveringFabr", 1, "pceiwit", "35.6"}, {"LeveringFabr", 1, "pceiwit", "3.56"},
         "(BEDRIJF/Melk/LeveringFabr/pceiwit)"},
        {"melkfosfor 990", 1, {}, {"LeveringFabr", 1, "ghfosfor", "990"}, {"LeveringFabr", 1, "ghfosfor", "99"},
         "(BEDRIJF/Melk/LeveringFabr/ghfosfor)"},
        {"eindvoorraad graskuil boven wat er binnenkwam", 1, {}, {"VRDEIND", 1, "hoev", "9000000"},
         {"VRDEIND", 1, "hoev", "112000"}, "Verbruik graskuil"},
        {"eindvoorraad graskuil rijker aan fosfor dan wat er binnenkwam", 1, {}, {"VRDEIND", 1, "p", "42.5"},
         {"VRDEIND", 1, "p", "4.0"}, "kg P."},
        {"prognose: verkoop 99.999.999 kg kuil", 2, {}, {"VRDAANLEG", 2, "verkoop", "99999999"},
         {"VRDAANLEG", 2, "verkoop", "1000"}, "is negatief"},
    };
    std::map<int, std::unique_ptr<test::TVeger>> vegers;
    std::map<int, std::string> teksten;
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto& veger = vegers[g.familie];
        if (!veger) {
            teksten[g.familie] = Lees(kFamilies[g.familie].bestand);
            veger = std::make_unique<test::TVeger>(teksten[g.familie], VeegNormen());
            ASSERT_EQ(veger->Fout(), "");
        }
        std::string pad = g.bestand ? Lees(g.bestand) : teksten[g.familie];
        for (const TZetting& z : g.pad) Zet(pad, z.blok, z.nr, z.tag, z.waarde);
        std::string fout = pad, goed = pad;
        Zet(fout, g.fout.blok, g.fout.nr, g.fout.tag, g.fout.waarde);
        Zet(goed, g.goed.blok, g.goed.nr, g.goed.tag, g.goed.waarde);

        const test::TVeger::TDeuren f = veger->Deuren(fout);
        if (!f.lezen.empty()) {
            // Refused at reading, which every door does first.
            EXPECT_NE(f.lezen.find(g.woorden), std::string::npos) << f.lezen;
        } else {
            std::string regel;
            for (std::size_t b = 0, e; regel.empty() && b < f.controle.size(); b = e + 1) {
                e = std::min(f.controle.find('\n', b), f.controle.size());
                if (f.controle.substr(b, e - b).find(g.woorden) != std::string::npos) regel = f.controle.substr(b, e - b);
            }
            EXPECT_NE(regel, "") << "controle: " << f.controle << "\nrun: " << f.run;
            EXPECT_FALSE(f.compleet);
            if (!regel.empty()) {
                EXPECT_NE(f.run.find(regel), std::string::npos) << regel << "\nrun: " << f.run;
            }
        }
        const test::TVeger::TDeuren o = veger->Deuren(goed);
        EXPECT_EQ(o.lezen + o.controle, "");
        EXPECT_TRUE(o.compleet) << o.run;
    }
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// A feed content of 0, or an empty one, on a lot with a quantity is raised to its column's minimum
// at the check and the run alike, saying so: the figures are those of the minimum typed.
TEST(ControleEnRun, GehalteNulOfLeegWordtHetMinimumMetMelding) {
    ZetModus(modus_batchstart);
    struct TGeval {
        int familie;  // in kFamilies
        TZetting nul;
        const char* minimum;
        const char* melding;
    };
    const TGeval gevallen[] = {
        {1, {"VRDAANLEG", 1, "re", "0"}, "10",
         "VRDAANLEG_GK Kuil 2025 1e snede: RE-waarde 0 aangepast naar minimum 10 (VRDAANLEG/Graskuil/re)"},
        {0, {"VRDAANLEG", 1, "re", ""}, "10",
         "VRDAANLEG_GK Kuil 2025 1e snede: RE-waarde 0 aangepast naar minimum 10 (VRDAANLEG/Graskuil/re)"},
        {0, {"Melkpoeder", 1, "p", ""}, "2",
         "VRDBEGIN_MP Kunstmelk kalveren: P-waarde 0.00 aangepast naar minimum 2 (VRDBEGIN/Melkpoeder/p)"},
        {2, {"VRDAANLEG", 1, "re", "0"}, "10",
         "VRDAANLEG_GK Kuil 2025 1e snede: RE-waarde 0 aangepast naar minimum 10 (VRDAANLEG/Graskuil/re)"},
    };
    std::map<int, std::unique_ptr<test::TVeger>> vegers;
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.melding);
        const std::string tekst = Lees(kFamilies[g.familie].bestand);
        auto& veger = vegers[g.familie];
        if (!veger) veger = std::make_unique<test::TVeger>(tekst, VeegNormen());
        ASSERT_EQ(veger->Fout(), "");
        std::string nul = tekst, minimum = tekst;
        Zet(nul, g.nul.blok, g.nul.nr, g.nul.tag, g.nul.waarde);
        Zet(minimum, g.nul.blok, g.nul.nr, g.nul.tag, g.minimum);
        const test::TVeger::TDeuren n = veger->Deuren(nul, true), m = veger->Deuren(minimum, true);
        EXPECT_EQ(n.lezen + n.controle, "");
        EXPECT_NE(n.verteld.find(g.melding), std::string::npos) << n.verteld;
        EXPECT_NE(n.run.find(g.melding), std::string::npos) << n.run;
        ASSERT_TRUE(n.compleet && m.compleet) << n.run;
        EXPECT_EQ(n.cijfers, m.cijfers);
        EXPECT_EQ(m.run.find("aangepast naar minimum"), std::string::npos) << m.run;
    }
}

// On generated farms of every family (with values inside the window's ranges, and with one
// outside what the window's control holds), the checker's GOED means the run completes, and a
// plan the checker refuses the run refuses in the checker's words.
TEST(ControleEnRun, GoedIsCompleetOpGegenereerdeBoerderijen) {
    ZetModus(modus_batchstart);
    const char* n = std::getenv("TOLVANE_GOED_ZADEN");
    const std::uint64_t zaden = n && *n ? std::stoull(n) : 3;
    const test::TFamilie families[] = {test::TFamilie::ombrisk, test::TFamilie::zuz, test::TFamilie::navigator};
    int goed = 0, geweigerd = 0;
    for (std::size_t f = 0; f < 3; ++f) {
        test::TVeger veger(Lees(kFamilies[f].bestand), VeegNormen());
        ASSERT_EQ(veger.Fout(), "");
        for (std::uint64_t z = 1; z <= zaden; ++z) {
            for (const bool buiten : {false, true}) {
                test::TBoerderijOpties opties;
                opties.Historie = 0;  // the run here calculates no history year
                opties.BuitenVensterbereik = buiten;
                const test::TGegenereerdeBoerderij b = test::GenereerBoerderij(z, families[f], opties);
                SCOPED_TRACE(b.Naam + (buiten ? " (buiten het vensterbereik)" : "") + ": " + b.Paden);
                const test::TVeger::TDeuren d = veger.Deuren(b.Tekst);
                ASSERT_EQ(d.lezen, "");
                EXPECT_EQ(d.controle.empty(), d.compleet) << "controle: " << d.controle << "\nrun: " << d.run;
                (d.controle.empty() ? goed : geweigerd)++;
                if (std::getenv("TOLVANE_VEEG_TOON") && !d.controle.empty()) std::cout << b.Naam << (buiten ? " buiten" : "") << ":\n" << d.controle;
                // Every line of the check that names a number is the run's too.
                for (std::size_t p = 0, e; p < d.controle.size(); p = e + 1) {
                    e = std::min(d.controle.find('\n', p), d.controle.size());
                    const std::string regel = d.controle.substr(p, e - p);
                    if (regel.find(" buiten ") != std::string::npos || regel.find("is negatief") != std::string::npos) {
                        EXPECT_NE(d.run.find(regel), std::string::npos) << regel << "\nrun: " << d.run;
                    }
                }
            }
        }
    }
    std::cout << goed << " boerderijen GOED en compleet, " << geweigerd << " geweigerd bij controle en run\n";
}

}  // namespace
}  // namespace tolvane
