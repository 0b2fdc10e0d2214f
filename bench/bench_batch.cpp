// The main job's path over a document of many plans of the sand example, stage by stage: reading
// the document as the main job reads it (plan by plan, a plan past the first ones read again in
// its turn), conversion, input checks, calculation, signals, screening (with the dump's texts it
// reads), the output document and its text; with --historie every plan has a history year in the
// document (calculated with it), with --dump the dump tables get the rows of both years.
//
//   bench_batch [--plannen N] [--historie] [--dump]
//       the path run in this process through the main job's own run (RekenBedrijfsjaar and the
//       output document's stream): farm-years per second of processor time on one core and each
//       stage's share (target: at least 300)
//   bench_batch --instructies [--historie] [--dump] [--grens N] [--bewaar MAP]
//       the main job itself (this build's tolvane-reken) under callgrind over documents of 1 and
//       of 5 plans: the instructions of each extra farm-year per stage, a stage being the main
//       job's functions that make it up with all they call; with --grens, exit code 1 when the
//       whole path costs more than N, naming the stages; with --bewaar, callgrind's files of
//       both runs are kept in MAP (callgrind.1, callgrind.5) for callgrind_annotate. The figure
//       does not depend on the machine's load (valgrind needed).
//
// Goal: at most 6 M instructions per extra farm-year for the whole path as tolvane-reken runs
// the sand example (no history year, no dump tables). CI holds it at 9 M: the CTest
// Instructies.Hoofdtaak counts the path in the clang tree, which compiles it -O3
// (TOLVANE_TEL_PAD): its stages together come within 3 % of g++'s Release, each within 15 %.

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_instructions.h"
#include "calc/driver/driver.h"
#include "model/error.h"
#include "model/process_state.h"
#include "norms/norm_store.h"
#include "run/farm_year_run.h"
#include "xml/document.h"

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

// The processor time of this thread: on a busy machine the waits for the processor stay out.
double Processortijd() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

const std::string kVersie = "Tolvane bench";

// A document of `n` copies of the example's plan, each under its own name; with `historie`, the
// plan once more behind them as history year 1 of every one.
std::string Document(int n, bool historie) {
    std::ifstream bestand(std::string(TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml", std::ios::binary);
    if (!bestand) throw EFout("Kan het zandvoorbeeld niet lezen");
    std::ostringstream buf;
    buf << bestand.rdbuf();
    const std::string tekst = buf.str();
    const std::size_t begin = tekst.find("  <PLAN>"), eind = tekst.find("</PLAN>") + 8;
    const std::string plan = tekst.substr(begin, eind - begin);
    auto vervang = [](std::string t, const std::string& van, const std::string& naar) {
        const std::size_t p = t.find(van);
        if (p == std::string::npos) throw EFout("Voorbeeld zonder " + van);
        return t.replace(p, van.size(), naar);
    };
    std::string uit = tekst.substr(0, begin);
    for (int i = 1; i <= n; ++i) uit += vervang(plan, "</plannaam>", " " + std::to_string(i) + "</plannaam>");
    if (historie) {
        std::string jaar1 = vervang(plan, "<historie_nr>0</historie_nr>", "<historie_nr>1</historie_nr>");
        const std::size_t jaar = jaar1.find("<jaartal>") + 9;
        jaar1.replace(jaar, 4, std::to_string(std::stoi(jaar1.substr(jaar, 4)) - 1));
        uit += jaar1;
    }
    return uit + tekst.substr(eind);
}

// --- the stages ---------------------------------------------------------------------------------

// The stages are the main job's (bench_instructions.h).
using bench::Fasen;

// The stage a function belongs to, or -1. A lambda called through a std::function (the history
// years' source) goes by the name of its wrapper, which names the function it stands in.
int FaseVan(const std::string& functie) {
    return bench::StadiumVan(functie, Fasen(), [](const bench::TFase&) { return false; });
}

// Per stage the instructions of a run, and last the rest ("overig": start, the tool's own
// output, what lies between the stages).
std::vector<double> FaseKosten(const bench::TCallgrind& cg) {
    const std::size_t n = Fasen().size();
    std::vector<double> kosten(n + 1, 0);
    for (const auto& [functie, inclusief] : cg.Inclusief)
        if (const int f = FaseVan(functie); f >= 0) kosten[static_cast<std::size_t>(f)] += inclusief;
    // What a stage's function spends in a call to a function of a stage (its own included) is
    // counted where the call is made, not twice.
    for (const auto& [aanroep, k] : cg.Aanroep)
        if (const int f = FaseVan(aanroep.second); f >= 0 && FaseVan(aanroep.first) >= 0)
            kosten[static_cast<std::size_t>(f)] -= k;
    double stadia = 0;
    for (std::size_t f = 0; f < n; ++f) stadia += kosten[f];
    kosten[n] = cg.Totaal - stadia;
    return kosten;
}

// tolvane-reken over a document of `n` plans under callgrind: the instructions per stage.
std::vector<double> TelHoofdtaak(int n, bool historie, bool dump, const fs::path& map) {
    const fs::path invoer = map / ("zand" + std::to_string(n) + ".xml");
    std::ofstream(invoer, std::ios::binary) << Document(n, historie);
    const fs::path uit = map / ("uit" + std::to_string(n));
    std::vector<std::string> opdracht{TOLVANE_REKEN, "--uit", uit.string()};
    if (dump) opdracht.insert(opdracht.end(), {"--dump", "Bedrijven"});
    opdracht.push_back(invoer.string());
    const fs::path cg = map / ("callgrind." + std::to_string(n));
    if (!bench::OnderCallgrindUit(opdracht, cg))
        throw EFout("tolvane-reken liep niet onder valgrind --tool=callgrind (valgrind geinstalleerd? " +
                    std::string(TOLVANE_REKEN) + " gebouwd?)");
    return FaseKosten(bench::LeesCallgrind(cg));
}

int Instructies(bool historie, bool dump, double grens, const std::string& bewaar) {
    const bench::TTelMap map("bench_batch");
    const std::vector<double> een = TelHoofdtaak(1, historie, dump, map.Pad()),
                              vijf = TelHoofdtaak(5, historie, dump, map.Pad());
    if (!bewaar.empty()) {
        fs::create_directories(bewaar);
        for (const char* n : {"callgrind.1", "callgrind.5"})
            fs::copy_file(map.Pad() / n, fs::path(bewaar) / n, fs::copy_options::overwrite_existing);
    }
    std::printf("instructies per extra boerderijjaar (tolvane-reken onder callgrind, 1 en 5 plannen%s%s):\n",
                historie ? ", met historiejaar" : "", dump ? ", met dumptabellen" : "");
    double totaal = 0;
    std::string fasen;
    for (std::size_t f = 0; f < een.size(); ++f) {
        const double extra = (vijf[f] - een[f]) / 4;
        totaal += extra;
        const char* naam = f < Fasen().size() ? Fasen()[f].Naam : "overig";
        std::printf("  %-15s %12.0f\n", naam, extra);
        char stuk[64];
        std::snprintf(stuk, sizeof stuk, "%s%s %.2f M", fasen.empty() ? "" : ", ", naam, extra / 1e6);
        fasen += stuk;
    }
    std::printf("  %-15s %12.0f\n", "totaal", totaal);
    if (grens > 0 && totaal > grens) {
        std::printf("Het hele pad kost %.2f M instructies per extra boerderijjaar, boven de grens van %.2f M: %s\n",
                    totaal / 1e6, grens / 1e6, fasen.c_str());
        return 1;
    }
    return 0;
}

// --- the path in this process -------------------------------------------------------------------

enum Stap { sLezen, sOmzettenControle, sRekenen, sHistorie, sSignalenScreening, sDocument, sTekst, sDumpRijen, sOverig,
            kStappen };
const char* const kStapNamen[kStappen] = {"lezen",    "omzetten+controle", "rekenen",      "historie", "signalen+screening",
                                          "document", "documenttekst",     "dumptabellen", "overig"};

// The processor time of each stage, told by the run's clock and the steps around it.
struct TTijden {
    std::array<double, kStappen> Tijd{};
    Stap Nu = sOverig;
    double Sinds = 0;
    void Naar(Stap s) {
        const double t = Processortijd();
        Tijd[Nu] += t - Sinds;
        Nu = s;
        Sinds = t;
    }
};

// The main job's run of the document: as tolvane-reken runs a file, without its own messages and
// output files but the document's text handed over piece by piece and the dump rows appended.
void Batch(const fs::path& invoer, const fs::path& map, bool dump, TTijden& t, int& jaren) {
    ZetModus(modus_batchstart);
    MaakMeldingenlijst();
    // A batch's messages go to its log, as the main job's.
    OpenLogbestand((map / "bench_batch.log").string());
    auto normen = std::make_unique<TNormen>();
    normen->VulNormen();
    TReken reken;
    std::vector<TDumpRij> rijen;
    TDumpInstelling dumpInstelling;
    dumpInstelling.BatchActief = true;
    dumpInstelling.BewaardeRijen = &rijen;
    const std::string dumpNaam = dump ? (map / "Bedrijven").string() : std::string();
    std::size_t tekstBytes = 0;
    t.Naar(sLezen);
    TInvoerPlannen plannen(invoer.string(), *normen, prog_vum, Meldingenlijst());
    xml::Document doc;
    xml::DocumentStroom stroom(doc, "PLAN", [&](std::string_view s) { tekstBytes += s.size(); });
    TRunInstelling instelling;
    instelling.Meldingen = Meldingenlijst();
    instelling.Klok = [&](TRunStap stap, int jaar, bool klaar) {
        if (klaar) return t.Naar(sOverig);
        t.Naar(stap == TRunStap::signalen ? sSignalenScreening : jaar > 0 ? sHistorie : sRekenen);
    };
    for (std::size_t i = 0; i < plannen.Aantal(); ++i) {
        if (plannen.HistorieNr(i) != 0) continue;
        t.Naar(sLezen);
        std::unique_ptr<TPlan> plan = plannen.Neem(i);
        const THistorieBron historie = plannen.HistorieVan(plan->Invoer, *normen);
        Meldingenlijst()->clear();
        TBedrijfsjaar jaar(nullptr);
        instelling.Kop = plan->PlanNaam;
        t.Naar(sOmzettenControle);
        RekenBedrijfsjaar(std::make_unique<TSchermInvoer>(plan->Invoer), historie, reken, *normen, instelling, jaar);
        if (!jaar.Compleet || jaar.HistorieMislukt) throw EFout("plan " + plan->PlanNaam + " niet compleet");
        t.Naar(sDocument);
        if (!VulUitvoerDocument(jaar, 0, plan->PlanNaam, dumpNaam, kVersie, Meldingenlijst(), doc, dumpInstelling))
            throw EFout("document niet gevuld");
        t.Naar(sTekst);
        stroom.Schrijf();
        t.Naar(sOverig);
        ++jaren;
    }
    t.Naar(sTekst);
    stroom.Sluit();
    t.Naar(sDumpRijen);
    VoegDumpRijenToe(rijen, dumpInstelling, Meldingenlijst());
    t.Naar(sOverig);
    SluitLogbestand();
}

}  // namespace

int main(int argc, char** argv) {
    int n = 100;
    bool instructies = false, historie = false, dump = false;
    double grens = 0;
    std::string bewaar;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--plannen" && i + 1 < argc)
            n = std::max(1, std::atoi(argv[++i]));
        else if (a == "--grens" && i + 1 < argc)
            grens = std::atof(argv[++i]);
        else if (a == "--bewaar" && i + 1 < argc)
            bewaar = argv[++i];
        else if (a == "--instructies")
            instructies = true;
        else if (a == "--historie")
            historie = true;
        else if (a == "--dump")
            dump = true;
    }
    try {
        if (instructies) return Instructies(historie, dump, grens, bewaar);
        const bench::TTelMap map("bench_batch");
        const fs::path invoer = map.Pad() / "zand.xml";
        std::ofstream(invoer, std::ios::binary) << Document(n, historie);
        TTijden t;
        int jaren = 0;
        const double t0 = Processortijd();
        t.Sinds = t0;
        Batch(invoer, map.Pad(), dump, t, jaren);
        const double totaal = Processortijd() - t0;
        std::printf("%d boerderijjaren in %.3f s processortijd: %.0f boerderijjaren per seconde (%.2f ms elk)\n", jaren,
                    totaal, jaren / totaal, totaal * 1000 / jaren);
        for (int s = 0; s < kStappen; ++s)
            std::printf("  %-19s %6.1f %%  %8.3f ms per boerderijjaar\n", kStapNamen[s], 100 * t.Tijd[s] / totaal,
                        t.Tijd[s] * 1000 / jaren);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
