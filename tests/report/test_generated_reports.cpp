// The reports of generated farms, drawn as the main job draws them: each farm's document read,
// every current-year plan run with its history years through the one run, and the reports its
// choice asks for (rapportnr, allerapporten; a ZUZ or navigator document its one report) drawn
// whole. On every page of each: no text over text (the layout check of the example reports), and
// no mean of the years more precise than the years it is the mean of. The fixed seeds 1-20 of
// every family, and the sixty farms of the rolling window the door sweep takes (the same seeds).
//
//   TOLVANE_RAPPORT_ZADEN=21-80      other seeds of every family (a range)
//   TOLVANE_ROLLEND_ZAAD=N           the rolling window's first seed

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/driver/driver.h"
#include "farm_generator.h"
#include "layout_check.h"
#include "model/process_state.h"
#include "norms/norm_store.h"
#include "report/recording_canvas.h"
#include "report/report.h"
#include "report/text_measure.h"
#include "rolling_window.h"
#include "run/farm_year_run.h"
#include "test_support.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;
using test::TFamilie;

struct TGetekendRapport {
    std::string Naam;  // plan and report number
    std::string Opname;
};

// What a generated farm gave: the reports drawn, or why a report it asked for was not.
struct TBoerderijRapport {
    bool Gevraagd = false;  // its choice asks for a report
    bool Compleet = true;   // every current-year plan was calculated (else the main job draws none)
    std::string Fout;
    std::vector<TGetekendRapport> Rapporten;
};

TNormen& RapportNormen() {
    static const std::unique_ptr<TNormen> normen = [] {
        auto n = std::make_unique<TNormen>();
        n->VulNormen();
        return n;
    }();
    return *normen;
}

// The farm's reports as the main job draws them from its document `document`.
TBoerderijRapport RapportenVanDocument(const fs::path& document) {
    TBoerderijRapport uit;
    TNormen& normen = RapportNormen();
    TMeldingen meldingen;
    const std::string bestand = document.string();
    TInvoerPlannen plannen(bestand, normen, ProgrammaVanBestand(bestand, std::nullopt, normen), &meldingen);
    const TRapportage& keuze = plannen.Keuze();
    uit.Gevraagd = keuze.AlleRapporten() || keuze.RapportKeuzeNr() >= 0;
    if (!uit.Gevraagd) return uit;
    std::vector<std::int32_t> nummers{keuze.RapportKeuzeNr()};
    if (keuze.AlleRapporten()) nummers = {rapport_verkort, rapport_compleet};
    BereidTekstVoor();
    TReken reken;
    TObjRapport rapport;
    const auto teken = [&](const std::string& planNaam, TRapportGegevens g) {
        for (const std::int32_t k : nummers) {
            // All reports take each type's preset, a free choice keeps the document's sections.
            TRapportage eigen = keuze;
            if (keuze.AlleRapporten()) eigen.SetRapportKeuzeNr(k);
            g.Rapportage = &eigen;
            TOpnameCanvas canvas;
            TekenRapport(rapport, g, canvas, "Rapport " + planNaam, 1, AantalRapportPaginas(g));
            uit.Rapporten.push_back({planNaam + ", rapport " + std::to_string(k), canvas.Opname()});
        }
    };
    TRunInstelling instelling;
    instelling.Meldingen = &meldingen;
    if (plannen.Programma() == prog_qf) {
        const auto nav = std::make_unique<TNavigatorRun>();
        instelling.Kop = document.stem().string();
        uit.Compleet = RekenNavigatorRun(plannen.Lijst(), reken, normen, instelling, *nav);
        if (uit.Compleet)
            teken(instelling.Kop, NavigatorRapportGegevens(rapport, keuze, *nav, normen, "2026.05", &meldingen));
        return uit;
    }
    for (std::size_t i = 0; i < plannen.Aantal(); ++i) {
        if (plannen.HistorieNr(i) != 0) continue;
        std::unique_ptr<TPlan> plan = plannen.Neem(i);
        TBedrijfsjaar jaar;
        instelling.Kop = plan->PlanNaam;
        instelling.Aangepast = plan->Aangepast;
        RekenBedrijfsjaar(std::make_unique<TSchermInvoer>(plan->Invoer), plannen.HistorieVan(plan->Invoer, normen), reken,
                          normen, instelling, jaar);
        if (!jaar.Compleet || jaar.Scherm->IsMestCheck) {
            uit.Compleet = false;
            continue;
        }
        teken(plan->PlanNaam, RapportGegevens(rapport, keuze, jaar, normen, "2026.05", &meldingen));
    }
    return uit;
}

// What a reader would see as spoilt on the reports of farms `zaden` of `familie`, each finding
// with the seed and the commands that draw that farm's report to look at.
void HoudRapporten(TFamilie familie, const std::vector<std::uint64_t>& zaden, bool dekking) {
    const std::string soort = test::FamilieNaam(familie);
    test::TMapVoorTest map("tolvane_rapporten");
    const auto start = std::chrono::steady_clock::now();
    std::size_t getekend = 0, paginas = 0, gemiddelden = 0, onvolledig = 0;
    for (const std::uint64_t zaad : zaden) {
        const test::TGegenereerdeBoerderij b = test::GenereerBoerderij(zaad, familie);
        map.Schrijf(b.Naam + ".xml", b.Tekst);
        for (const test::TBoerderijBestand& h : b.Historie) map.Schrijf(h.Naam, h.Tekst);
        const std::string opnieuw = "\n  zaad " + std::to_string(zaad) + " (" + soort + "), paden:" + b.Paden +
                                    "\n  het rapport bekijken: build/dev/tests/genereer_boerderijen " + soort + " " +
                                    std::to_string(zaad) + " 1 /tmp/r && build/dev/tools/tolvane-tool rapport /tmp/r/" +
                                    b.Naam + ".xml --png /tmp/r";
        TBoerderijRapport r;
        try {
            r = RapportenVanDocument(map / (b.Naam + ".xml"));
        } catch (const std::exception& e) {
            ADD_FAILURE() << "geen rapport getekend: " << FoutOorzaak(e) << opnieuw;
            continue;
        }
        // A plan the run does not complete gets no report at any door; the door sweep holds the run.
        onvolledig += r.Gevraagd && !r.Compleet;
        getekend += !r.Rapporten.empty();
        for (const TGetekendRapport& rapport : r.Rapporten) {
            paginas += test::TekstenPerPagina(rapport.Opname).size();
            std::vector<std::string> fouten = test::OpmaakFouten(rapport.Opname);
            for (std::string& f : test::GemiddeldeFouten(rapport.Opname, &gemiddelden)) fouten.push_back(std::move(f));
            std::string lijst;
            for (std::size_t i = 0; i < fouten.size() && i < 12; ++i) lijst += "\n  " + fouten[i];
            if (!fouten.empty())
                ADD_FAILURE() << b.Naam << ", " << rapport.Naam << ": " << fouten.size() << " plaatsen:" << lijst << opnieuw;
        }
    }
    std::cout << soort << ": " << getekend << " van " << zaden.size() << " boerderijen met rapport, " << paginas
              << " pagina's, " << gemiddelden << " gemiddelden, " << onvolledig << " niet doorgerekend, "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s\n";
    // The fixed seeds draw reports of every family, and of Ombrisk farms with their history years.
    if (dekking) {
        EXPECT_GT(getekend, 0U) << "geen boerderij van " << soort << " vraagt een rapport";
        if (familie == TFamilie::ombrisk) {
            EXPECT_GT(gemiddelden, 0U) << "geen rapport met historiejaren";
        }
    }
}

std::vector<std::uint64_t> Reeks(std::uint64_t eerste, std::uint64_t aantal) {
    std::vector<std::uint64_t> z;
    for (std::uint64_t i = 0; i < aantal; ++i) z.push_back(eerste + i);
    return z;
}

class GegenereerdeRapporten : public ::testing::TestWithParam<TFamilie> {};

TEST_P(GegenereerdeRapporten, VasteZadenZonderTekstOverTekst) {
    std::vector<std::uint64_t> zaden = Reeks(1, 20);
    bool vast = true;
    if (const char* z = std::getenv("TOLVANE_RAPPORT_ZADEN"); z && *z) {
        const std::string t = z;
        const std::size_t streep = t.find('-');
        const std::uint64_t van = std::stoull(t.substr(0, streep));
        zaden = Reeks(van, streep == std::string::npos ? 1 : std::stoull(t.substr(streep + 1)) - van + 1);
        vast = false;
    }
    HoudRapporten(GetParam(), zaden, vast);
}

// Apart from the fixed seeds, so that CTest runs the two side by side.
class RollendeRapporten : public ::testing::TestWithParam<TFamilie> {};

TEST_P(RollendeRapporten, RollendVensterZonderTekstOverTekst) {
    std::string bron;
    const std::uint64_t begin = test::RollendBegin(TOLVANE_BRON, bron);
    std::cout << test::FamilieNaam(GetParam()) << ": zaden " << begin << "-" << begin + test::kRollendAantal - 1 << " ("
              << bron << "; dit venster opnieuw: TOLVANE_ROLLEND_ZAAD=" << begin << ")\n";
    HoudRapporten(GetParam(), Reeks(begin, test::kRollendAantal), false);
}

const auto kRapportFamilies = ::testing::Values(TFamilie::ombrisk, TFamilie::zuz, TFamilie::navigator);
std::string RapportFamilieNaam(const ::testing::TestParamInfo<TFamilie>& g) { return test::FamilieNaam(g.param); }
INSTANTIATE_TEST_SUITE_P(Families, GegenereerdeRapporten, kRapportFamilies, RapportFamilieNaam);
INSTANTIATE_TEST_SUITE_P(Families, RollendeRapporten, kRapportFamilies, RapportFamilieNaam);

}  // namespace
}  // namespace tolvane
