// The report is drawn page by page whenever a user previews, prints or saves it. This prints,
// per plan of each example farm, the median time to draw all pages of its report to the
// recording canvas and to a PDF (written to a temporary file), once with the document's report
// choice and once as the complete report with every section; the targets are under 5 ms and
// under 50 ms per report. A first PDF, before any text was measured in the process, is timed
// once per plan.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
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

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace tolvane;
    const fs::path map = argc > 1 ? argv[1] : TOLVANE_EXAMPLES;
    std::vector<fs::path> voorbeelden;
    for (const auto& e : fs::directory_iterator(map))
        if (e.path().extension() == ".xml") voorbeelden.push_back(e.path());
    std::sort(voorbeelden.begin(), voorbeelden.end());
    const fs::path pdf = fs::temp_directory_path() / "tolvane_bench_report.pdf";
    try {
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
                    {
                        auto canvas = TCairoCanvas::Pdf(pdf.string(), A4Breedte, A4Hoogte, "bench");
                        TekenRapport(rapport, g, *canvas, "bench", 1, paginas);
                    }
                    const double eerste = std::chrono::duration<double, std::milli>(klok::now() - begin).count();
                    const double opname = Mediaan(21, [&] {
                        TOpnameCanvas canvas;
                        TekenRapport(rapport, g, canvas, "bench", 1, paginas);
                    });
                    auto pdfRonde = [&] {
                        auto canvas = TCairoCanvas::Pdf(pdf.string(), A4Breedte, A4Hoogte, "bench");
                        TekenRapport(rapport, g, *canvas, "bench", 1, paginas);
                    };
                    const double metPdf = Mediaan(11, pdfRonde);
                    const double pdfProces = MediaanProces(11, pdfRonde);
                    std::printf("%-45s plan %zu %-8s: %2d pagina's, opname %7.3f ms, pdf %7.3f ms (processor %7.3f ms, "
                                "eerste %7.3f ms)\n",
                                pad.filename().string().c_str(), nr, naam, paginas, opname, metPdf, pdfProces, eerste);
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
