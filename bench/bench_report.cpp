// The report is drawn page by page whenever a user previews, prints or saves it. This prints,
// per plan of each example farm, the median time to draw all pages of its report to the
// recording canvas and to a PDF (written to a temporary file), once with the document's report
// choice and once as the complete report with every section; the targets are under 5 ms and
// under 50 ms per report. A first PDF of each report, before its texts were shaped, is timed
// once. What every process pays once before its first text, whatever it draws (the font
// configuration, the font map, a text in each of the pages' fonts), is timed first and apart.
//
//   bench_report [MAP] [--rondes N] [--instructies]
//
// --rondes sets the rounds of the PDF medians (11; the recording's twice as many).
// --instructies runs itself under callgrind and prints, per report, the instructions of one PDF
// drawn after a first one, and of that first one, and of the one-time setup (valgrind needed;
// the figures do not depend on the machine's load).

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "calc/driver/driver.h"
#include "input/convert.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "report/cairo_canvas.h"
#include "report/recording_canvas.h"
#include "report/report.h"
#include "report/text_measure.h"
#include "results/screening.h"
#include "results/signals.h"
#include "xml/document.h"
#include "xml/import.h"

namespace {

using klok = std::chrono::steady_clock;

double Mediaan(int rondes, const std::function<void()>& werk) { return tolvane::bench::MediaanTijd<std::milli>(rondes, werk); }

// The processor time of the process in ms: on a machine shared with other work the wall time of
// a round includes waiting for a processor, this does not.
double ProcesTijd() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double MediaanProces(int rondes, const std::function<void()>& werk) {
    std::vector<double> tijden;
    for (int r = 0; r < rondes; ++r) {
        const double t0 = ProcesTijd();
        werk();
        tijden.push_back(ProcesTijd() - t0);
    }
    std::sort(tijden.begin(), tijden.end());
    return tijden[tijden.size() / 2];
}

void TekenPdf(const tolvane::TObjRapport& rapport, const tolvane::TRapportGegevens& g, const std::string& pdf,
              int paginas) {
    auto canvas = tolvane::TCairoCanvas::Pdf(pdf, tolvane::A4Breedte, tolvane::A4Hoogte, "bench");
    tolvane::TekenRapport(rapport, g, *canvas, "bench", 1, paginas);
}

// The one-time setup of text: the first text in each of the pages' fonts.
[[gnu::noinline]] void EenmaligeOpzet() {
    tolvane::TTekstMaat maat;
    tolvane::TLettertype font;
    for (const char* naam : {"Arial", "Tahoma"}) {
        font.Naam = naam;
        maat.Breedte(font, "Opzet");
    }
}

// A report's first PDF and a later one, each its own function, so callgrind counts them by name.
[[gnu::noinline]] void EerstePdf(const tolvane::TObjRapport& rapport, const tolvane::TRapportGegevens& g,
                                 const std::string& pdf, int paginas) {
    TekenPdf(rapport, g, pdf, paginas);
}
[[gnu::noinline]] void GemetenPdf(const tolvane::TObjRapport& rapport, const tolvane::TRapportGegevens& g,
                                  const std::string& pdf, int paginas) {
    TekenPdf(rapport, g, pdf, paginas);
}

// Runs this benchmark under callgrind, counting only the setup, EerstePdf and GemetenPdf: each
// call is dumped to a file of its own, in the order the child names the reports on its output.
int Instructies(const std::string& zelf, const std::string& map) {
    namespace fs = std::filesystem;
    const fs::path tmp = fs::temp_directory_path() / ("bench_report_" + std::to_string(::getpid()));
    fs::create_directories(tmp);
    const fs::path uit = tmp / "callgrind", namen = tmp / "namen";
    const std::string opdracht = "valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*EenmaligeOpzet*' "
                                 "--dump-after='(anonymous namespace)::EenmaligeOpzet*' --toggle-collect='*EerstePdf*' "
                                 "--toggle-collect='*GemetenPdf*' --dump-after='(anonymous namespace)::EerstePdf*' "
                                 "--dump-after='(anonymous namespace)::GemetenPdf*' --callgrind-out-file=" + uit.string() + " " + zelf +
                                 " '" + map + "' --callgrind >" + namen.string() + " 2>/dev/null";
    if (std::system(opdracht.c_str()) != 0) {
        std::fprintf(stderr, "valgrind --tool=callgrind liep niet (geinstalleerd?)\n");
        fs::remove_all(tmp);
        return 1;
    }
    std::ifstream in(namen);
    std::string naam;
    auto instructies = [&uit](int n) {
        std::ifstream dump(uit.string() + "." + std::to_string(n));
        std::string regel;
        double totaal = 0;
        while (std::getline(dump, regel))
            if (regel.rfind("totals:", 0) == 0 || regel.rfind("summary:", 0) == 0) totaal = std::stod(regel.substr(regel.find(':') + 1));
        return totaal / 1e6;
    };
    // The setup's dump, then two a report: its first PDF and a later one.
    std::printf("eenmalige opzet van tekst: %6.1f M instructies\n", instructies(1));
    for (int n = 2; std::getline(in, naam); n += 2)
        std::printf("%s: pdf %6.1f M instructies (eerste %6.1f M)\n", naam.c_str(), instructies(n + 1), instructies(n));
    fs::remove_all(tmp);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace tolvane;
    fs::path map = TOLVANE_EXAMPLES;
    int rondes = 11;
    bool instructies = false, callgrind = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rondes" && i + 1 < argc)
            rondes = std::max(1, std::atoi(argv[++i]));
        else if (a == "--instructies")
            instructies = true;
        else if (a == "--callgrind")
            callgrind = true;  // the child of --instructies: one measured PDF per report, named
        else
            map = a;
    }
    if (instructies) return Instructies(fs::read_symlink("/proc/self/exe").string(), map.string());
    std::vector<fs::path> voorbeelden;
    for (const auto& e : fs::directory_iterator(map))
        if (e.path().extension() == ".xml") voorbeelden.push_back(e.path());
    std::sort(voorbeelden.begin(), voorbeelden.end());
    const fs::path pdf = fs::temp_directory_path() / "tolvane_bench_report.pdf";
    try {
        {
            const double p0 = ProcesTijd();
            const auto begin = klok::now();
            EenmaligeOpzet();
            if (!callgrind)
                std::printf("eenmalige opzet van tekst: %7.3f ms (processor %7.3f ms)\n",
                            std::chrono::duration<double, std::milli>(klok::now() - begin).count(), ProcesTijd() - p0);
        }
        auto normen = std::make_unique<TNormen>();
        normen->VulNormen();
        TReken reken;
        TObjRapport rapport;
        for (const fs::path& pad : voorbeelden) {
            TPlanLijst plannen;
            TRapportage keuze;
            TMeldingen meldingen;
            xml::Document doc;
            doc.LaadBestand(pad);
            UitlezenXML(true, plannen, doc, normen.get(), &keuze, &meldingen);
            for (std::size_t nr = 1; nr <= plannen.size(); ++nr) {
                TPlan& plan = *plannen[nr - 1];
                auto invoer = std::make_unique<TRekenInvoer>();
                auto uitvoer = std::make_unique<TRekenUitvoer>();
                VulRekenObject(plan.Invoer, *invoer, *normen);
                reken.BerekenUitvoer(*invoer, *uitvoer, *normen, &meldingen);
                TSignaleringen signInv, signRes;
                CheckSignaleringen(sign_inv, signInv, signRes, plan.Invoer, *invoer, *uitvoer, *normen, nullptr, &meldingen);
                CheckSignaleringen(sign_res, signInv, signRes, plan.Invoer, *invoer, *uitvoer, *normen, nullptr, &meldingen);
                TScreeningLijst screening;
                VulScreening(screening, plan.Invoer, *invoer, *uitvoer, *normen, "bench", &meldingen);
                TRapportGegevens g;
                g.Rapportage = &keuze;
                g.ProgOmschr = "versie bench";
                g.SchermInvoer = &plan.Invoer;
                g.RekenInvoer = invoer.get();
                g.RekenUitvoer = uitvoer.get();
                g.Normen = normen.get();
                g.ListMsg = &meldingen;
                g.SignInv = signInv;
                g.SignRes = signRes;
                g.Screen = screening;
                g.nPagVoer0 = TRapportage::AantalPaginasVoer(invoer->RapportVoerLijsten(), 0);
                rapport.InitLogosExe(invoer->Programma, invoer->Release, &meldingen);
                TRapportage compleet = keuze;
                compleet.SetRapportKeuzeNr(rapport_compleet);
                if (invoer->isVum_Kringlopen()) rapport.InitFiguren(compleet, *uitvoer, &meldingen);
                const std::pair<const char*, const TRapportage*> keuzes[] = {{"keuze", &keuze}, {"compleet", &compleet}};
                for (const auto& [naam, k] : keuzes) {
                    g.Rapportage = k;
                    const int paginas = AantalRapportPaginas(g);
                    const auto begin = klok::now();
                    EerstePdf(rapport, g, pdf.string(), paginas);
                    const double eerste = std::chrono::duration<double, std::milli>(klok::now() - begin).count();
                    char label[160];
                    std::snprintf(label, sizeof label, "%-45s plan %zu %-8s: %2d pagina's", pad.filename().string().c_str(),
                                  nr, naam, paginas);
                    if (callgrind) {
                        GemetenPdf(rapport, g, pdf.string(), paginas);
                        std::printf("%s\n", label);
                        std::fflush(stdout);
                        continue;
                    }
                    const double opname = Mediaan(2 * rondes - 1, [&] {
                        TOpnameCanvas canvas;
                        TekenRapport(rapport, g, canvas, "bench", 1, paginas);
                    });
                    auto pdfRonde = [&] { GemetenPdf(rapport, g, pdf.string(), paginas); };
                    const double metPdf = Mediaan(rondes, pdfRonde);
                    const double pdfProces = MediaanProces(rondes, pdfRonde);
                    std::printf("%s, opname %7.3f ms, pdf %7.3f ms (processor %7.3f ms, eerste %7.3f ms)\n", label, opname,
                                metPdf, pdfProces, eerste);
                }
            }
        }
        fs::remove(pdf);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
