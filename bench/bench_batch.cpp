// The whole main-job path of a batch, stage by stage, over a document of many plans of the sand
// example (each current-year plan with the document's history year): reading the document (as
// the main job reads it: plan by plan, a plan past the first ones read again in its turn),
// conversion, input checks, calculation, history year, signals, screening, the output document
// with its dump blocks, its text, and the rows of the dump tables. Prints the farm-years per
// second of processor time on one core and each stage's share (target: at least 300).
//
//   bench_batch [--plannen N] [--instructies]
//
// --instructies runs the same path under callgrind over documents of 1 and of 5 plans and
// prints, per stage, the instructions of each extra farm-year (valgrind needed; the figure does
// not depend on the machine's load).

#include <unistd.h>

#include <array>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc/driver/driver.h"
#include "calc/driver/history.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "results/dump.h"
#include "results/output_writer.h"
#include "results/screening.h"
#include "results/signals.h"
#include "xml/document.h"
#include "xml/import.h"
#include "xml/plan_stream.h"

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

// A document of `n` copies of the example's plan, each under its own name, and behind them the
// plan once more as history year 1 of every one.
std::string Document(int n) {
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
    for (int i = 1; i <= n; ++i)
        uit += vervang(plan, "</plannaam>", " " + std::to_string(i) + "</plannaam>");
    std::string historie = vervang(plan, "<historie_nr>0</historie_nr>", "<historie_nr>1</historie_nr>");
    const std::size_t jaar = historie.find("<jaartal>") + 9;
    historie.replace(jaar, 4, std::to_string(std::stoi(historie.substr(jaar, 4)) - 1));
    return uit + historie + tekst.substr(eind);
}

// The stages, each a function of its own so that callgrind reports it by name.
enum Fase { fLezen, fOmzetten, fControle, fRekenen, fHistorie, fSignalen, fScreening, fDocument, fTekst, fDumpRijen,
            kFasen };
const char* const kFaseNamen[kFasen] = {"lezen",      "omzetten",  "controle", "rekenen",        "historie",
                                        "signalen",   "screening", "document", "documenttekst", "dumptabellen"};

struct TBatch {
    TNormen normen;
    TReken reken;
    std::vector<TDumpRij> dumpRijen;
    TMeldingen meldingen;
    std::string dumpNaam;
    std::size_t tekstBytes = 0;
};

struct TJaar {
    std::unique_ptr<TRekenInvoer> invoer = std::make_unique<TRekenInvoer>();
    std::unique_ptr<TRekenUitvoer> uitvoer = std::make_unique<TRekenUitvoer>();
    THistorie historie;
    TSignaleringen signInv, signRes;
    TScreeningLijst screening;
    TDumpTeksten dumpTeksten;  // the dump's texts, made for the screening, used by the document
};

// As the main job reads: every plan once, the first ones kept, the others read again in turn.
[[gnu::noinline]] void Fase_Lezen(const std::string& bytes, TPlanStroom& stroom, TBatch& b) {
    if (!stroom.Open(bytes, &b.normen, kBewaardePlannen)) throw EFout("document niet in delen gelezen");
}
[[gnu::noinline]] std::unique_ptr<TPlan> Fase_Herlezen(TPlanStroom& stroom, std::size_t i) { return stroom.Neem(i); }
[[gnu::noinline]] void Fase_Omzetten(const TSchermInvoer& s, TJaar& j, TBatch& b) {
    VulRekenObject(s, *j.invoer, b.normen);
}
[[gnu::noinline]] void Fase_Controle(const TSchermInvoer& s, TJaar& j, TBatch& b) {
    if (!ControleerInvoer(s, *j.invoer, b.normen, &b.meldingen)) throw EFout("invoer afgekeurd");
}
[[gnu::noinline]] void Fase_Rekenen(TJaar& j, TBatch& b) {
    b.reken.BerekenUitvoer(*j.invoer, *j.uitvoer, b.normen, &b.meldingen);
    if (!j.uitvoer->UitvoerCompleet) throw EFout("berekening niet compleet");
}
[[gnu::noinline]] void Fase_Historie(const TSchermInvoer& h, TJaar& j, TBatch& b) {
    if (!j.historie.BerekenHistorie(1, h, b.reken, b.normen, &b.meldingen)) throw EFout("historie niet compleet");
}
[[gnu::noinline]] void Fase_Signalen(const TSchermInvoer& s, TJaar& j, TBatch& b) {
    CheckSignaleringen(sign_inv, j.signInv, j.signRes, s, *j.invoer, *j.uitvoer, b.normen, &j.historie, &b.meldingen);
    CheckSignaleringen(sign_res, j.signInv, j.signRes, s, *j.invoer, *j.uitvoer, b.normen, &j.historie, &b.meldingen);
}
[[gnu::noinline]] void Fase_Screening(const TSchermInvoer& s, TJaar& j, TBatch& b) {
    VulScreening(j.screening, s, *j.invoer, *j.uitvoer, b.normen, kVersie, &b.meldingen, &j.dumpTeksten);
}
[[gnu::noinline]] void Fase_Document(const TPlan& p, const TSchermInvoer& s, TJaar& j, xml::Document& doc,
                                     TBatch& b) {
    TDumpInstelling dump;
    dump.BatchActief = true;
    dump.BewaardeRijen = &b.dumpRijen;
    dump.Teksten = &j.dumpTeksten;
    if (!MaakXML_ZRout(0, p.PlanNaam, b.dumpNaam, kVersie, &b.meldingen, s, *j.invoer, *j.uitvoer, &j.historie,
                       j.signInv, j.signRes, j.screening, doc, dump))
        throw EFout("document niet gevuld");
}
[[gnu::noinline]] void Fase_Documenttekst(xml::DocumentStroom& stroom) { stroom.Schrijf(); }
[[gnu::noinline]] void Fase_Dumptabellen(TBatch& b) {
    TDumpInstelling dump;
    dump.BatchActief = true;
    VoegDumpRijenToe(b.dumpRijen, dump, &b.meldingen);
    b.dumpRijen.clear();
}

// One run of the main job over the document; the time of each stage added to `tijd`.
void Batch(const std::string& bytes, const fs::path& map, std::array<double, kFasen>& tijd, int& jaren) {
    // As the main job runs: a batch started from the command line.
    ZetModus(modus_batchstart);
    auto b = std::make_unique<TBatch>();
    b->normen.VulNormen();
    b->dumpNaam = (map / "Bedrijven.xml").string();
    auto meet = [&](Fase f, auto&& werk) {
        const double t0 = Processortijd();
        werk();
        tijd[f] += Processortijd() - t0;
    };
    TPlanStroom plannen;
    meet(fLezen, [&] { Fase_Lezen(bytes, plannen, *b); });
    const TSchermInvoer* historie = plannen.HistoriePlan(1) ? &plannen.HistoriePlan(1)->Invoer : nullptr;
    if (!historie) {
        std::string tekst = "document zonder historiejaar (" + std::to_string(plannen.Aantal()) + " plannen)";
        for (const std::string& m : b->meldingen) tekst += "\n" + m;
        throw EFout(tekst);
    }
    xml::Document doc;
    xml::DocumentStroom stroom(doc, "PLAN", [&](std::string_view t) { b->tekstBytes += t.size(); });
    for (std::size_t i = 0; i < plannen.Aantal(); ++i) {
        if (plannen.HistorieNr(i) != 0) continue;
        std::unique_ptr<TPlan> p;
        meet(fLezen, [&] { p = Fase_Herlezen(plannen, i); });
        b->meldingen.clear();
        TJaar j;
        meet(fOmzetten, [&] { Fase_Omzetten(p->Invoer, j, *b); });
        meet(fControle, [&] { Fase_Controle(p->Invoer, j, *b); });
        meet(fRekenen, [&] { Fase_Rekenen(j, *b); });
        meet(fHistorie, [&] { Fase_Historie(*historie, j, *b); });
        meet(fSignalen, [&] { Fase_Signalen(p->Invoer, j, *b); });
        meet(fScreening, [&] { Fase_Screening(p->Invoer, j, *b); });
        meet(fDocument, [&] { Fase_Document(*p, p->Invoer, j, doc, *b); });
        meet(fTekst, [&] { Fase_Documenttekst(stroom); });
        ++jaren;
    }
    meet(fTekst, [&] { stroom.Sluit(); });
    meet(fDumpRijen, [&] { Fase_Dumptabellen(*b); });
}

fs::path TijdelijkeMap() {
    const fs::path map = fs::temp_directory_path() / ("bench_batch_" + std::to_string(::getpid()));
    fs::create_directories(map);
    return map;
}

// Inclusive instructions per stage of a run under callgrind over `n` plans.
std::map<std::string, double> Instructies(const std::string& zelf, int n, const fs::path& map) {
    const std::string uit = (map / ("callgrind." + std::to_string(n))).string();
    const std::string opdracht = "valgrind --tool=callgrind --callgrind-out-file=" + uit + " " + zelf +
                                 " --plannen " + std::to_string(n) + " --stil >/dev/null 2>&1";
    if (std::system(opdracht.c_str()) != 0) throw EFout("valgrind --tool=callgrind liep niet (geinstalleerd?)");
    std::map<std::string, double> per;
    FILE* p = ::popen(("callgrind_annotate --inclusive=yes --threshold=100 " + uit + " 2>/dev/null").c_str(), "r");
    if (!p) throw EFout("callgrind_annotate liep niet");
    char regel[4096];
    while (std::fgets(regel, sizeof regel, p)) {
        const std::string r = regel;
        const std::size_t fase = r.find("Fase_");
        if (fase == std::string::npos) continue;
        std::string getal;
        for (char c : r.substr(0, r.find_first_of("(", 0)))
            if (c >= '0' && c <= '9') getal += c;
        std::string naam = r.substr(fase + 5);
        naam = naam.substr(0, naam.find_first_of("(["));
        if (!getal.empty() && !per.count(naam)) per[naam] = std::stod(getal);
    }
    ::pclose(p);
    return per;
}

}  // namespace

int main(int argc, char** argv) {
    int n = 100;
    bool instructies = false, stil = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--plannen" && i + 1 < argc)
            n = std::max(1, std::atoi(argv[++i]));
        else if (a == "--instructies")
            instructies = true;
        else if (a == "--stil")
            stil = true;
    }
    try {
        const fs::path map = TijdelijkeMap();
        if (instructies) {
            const std::string zelf = fs::read_symlink("/proc/self/exe").string();
            const auto een = Instructies(zelf, 1, map), vijf = Instructies(zelf, 5, map);
            std::printf("instructies per extra boerderijjaar (callgrind, 1 en 5 plannen):\n");
            double totaal = 0;
            for (const auto& [naam, i5] : vijf) {
                const double i1 = een.count(naam) ? een.at(naam) : 0;
                totaal += (i5 - i1) / 4;
                std::printf("  %-15s %12.0f\n", naam.c_str(), (i5 - i1) / 4);
            }
            std::printf("  %-15s %12.0f\n", "totaal", totaal);
            fs::remove_all(map);
            return 0;
        }
        const std::string bytes = Document(n);
        std::array<double, kFasen> tijd{};
        int jaren = 0;
        const double t0 = Processortijd();
        Batch(bytes, map, tijd, jaren);
        const double totaal = Processortijd() - t0;
        fs::remove_all(map);
        if (stil) return 0;
        double fasen = 0;
        for (double t : tijd) fasen += t;
        std::printf("%d boerderijjaren in %.3f s processortijd: %.0f boerderijjaren per seconde (%.2f ms elk)\n", jaren, totaal,
                    jaren / totaal, totaal * 1000 / jaren);
        for (int f = 0; f < kFasen; ++f)
            std::printf("  %-15s %6.1f %%  %8.3f ms per boerderijjaar\n", kFaseNamen[f], 100 * tijd[f] / fasen,
                        tijd[f] * 1000 / jaren);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
