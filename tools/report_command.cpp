// rapport DOCUMENT [--pdf BESTAND] [--png MAP] [--teken] [--pagina N] [--figuren MAP]: every current-year
// plan of the document is read, converted, checked and calculated with its history years, its
// signals and screening evaluated, and its report drawn, as the main job draws it; a navigator
// document gives one report, of its prognosis with the actual set beside it. Files are named from the document's file name and the plan's number (from 1),
// never from a plan's name: --pdf writes BESTAND for a document of one plan and
// BESTAND-stem_<nr>.pdf for more; --png writes MAP/<document>_<nr>_<page>.png; --teken prints
// the recorded drawing calls; --figuren writes the two cycle figures with the plan's values as
// MAP/<document>_<nr>_kring1.png and _kring2.png. A plan that fails writes nothing and gives exit code 1.

#include "tools/report_command.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/driver/driver.h"
#include "model/error.h"
#include "model/process_state.h"
#include "tools/door_files.h"
#include "norms/norm_store.h"
#include "report/cairo_canvas.h"
#include "report/recording_canvas.h"
#include "report/report.h"
#include "report/text_measure.h"
#include "tools/document_run.h"
#include "input/edition_scope.h"
#include "model/version.h"

namespace tolvane::tool {

namespace {

struct TOpties {
    std::string Document, Pdf, Png, Figuren;
    bool Teken = false;
    int Pagina = 0;  // 0: every page
};

bool LeesOpties(int argc, char** argv, TOpties& o) {
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        const bool heeftWaarde = i + 1 < argc;
        if (a == "--pdf" && heeftWaarde && o.Pdf.empty())
            o.Pdf = argv[++i];
        else if (a == "--png" && heeftWaarde && o.Png.empty())
            o.Png = argv[++i];
        else if (a == "--figuren" && heeftWaarde && o.Figuren.empty())
            o.Figuren = argv[++i];
        else if (a == "--teken")
            o.Teken = true;
        else if (a == "--pagina" && heeftWaarde && o.Pagina == 0) {
            const std::string n = argv[++i];
            if (n.empty() || n.size() > 4 || n.find_first_not_of("0123456789") != std::string::npos) return false;
            o.Pagina = std::stoi(n);
            if (o.Pagina < 1) return false;
        } else if (!a.starts_with("--") && o.Document.empty())
            o.Document = a;
        else
            return false;
    }
    return !o.Document.empty() && (!o.Pdf.empty() || !o.Png.empty() || !o.Figuren.empty() || o.Teken);
}

std::string PdfNaam(const std::string& pdf, std::size_t nr, std::size_t aantal) {
    if (aantal == 1) return pdf;
    std::filesystem::path p(pdf);
    const std::string ext = p.has_extension() ? p.extension().string() : ".pdf";
    p.replace_filename(p.stem().string() + "_" + std::to_string(nr) + ext);
    return p.string();
}

std::string TweeCijfers(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The report of plan `nr` of `aantal` drawn as the options ask; EFout for a page it does not have.
void TekenPlan(const TOpties& o, const std::string& stam, std::size_t nr, std::size_t aantal,
               const std::string& planNaam, TObjRapport& rapport, const TRapportage& keuze, TRapportGegevens g) {
    g.Rapportage = &keuze;
    const int paginas = AantalRapportPaginas(g);
    if (o.Pagina > paginas)
        throw EFout("het rapport heeft " + std::to_string(paginas) + " pagina's, geen pagina " + std::to_string(o.Pagina));
    const int van = o.Pagina ? o.Pagina : 1, tot = o.Pagina ? o.Pagina : paginas;
    const std::string titel = "Rapport " + planNaam;
    if (!o.Pdf.empty()) {
        const std::string naam = PdfNaam(o.Pdf, nr, aantal);
        auto canvas = TCairoCanvas::Pdf(naam, A4Breedte, A4Hoogte, kVersie);
        TekenRapport(rapport, g, *canvas, titel, van, tot);
        std::printf("Rapport is opgeslagen in: %s (%d pagina's)\n", naam.c_str(), tot - van + 1);
    }
    if (!o.Png.empty()) {
        const std::string voor = (std::filesystem::path(o.Png) / (stam + "_" + std::to_string(nr) + "_")).string();
        auto canvas = TCairoCanvas::Png([&](int n) { return voor + TweeCijfers(van + n - 1) + ".png"; }, A4Breedte,
                                        A4Hoogte, 96);
        TekenRapport(rapport, g, *canvas, titel, van, tot);
        std::printf("Rapport is opgeslagen in: %s*.png (%d pagina's)\n", voor.c_str(), tot - van + 1);
    }
    if (!o.Figuren.empty()) {
        // The two cycle figures with this plan's values, at the figures' own size.
        std::filesystem::create_directories(o.Figuren);
        const TBeeld* figuren[] = {&rapport.FImageFigVum1, &rapport.FImageFigVum2};
        for (int f = 0; f < 2; ++f) {
            const TBeeld& b = *figuren[f];
            if (b.Leeg()) continue;
            const std::string naam = (std::filesystem::path(o.Figuren) /
                                      (stam + "_" + std::to_string(nr) + "_kring" + std::to_string(f + 1) + ".png"))
                                         .string();
            auto canvas = TCairoCanvas::Png([&](int) { return naam; }, b.Breedte * 15, b.Hoogte * 15, 96);
            canvas->BeginDocument(naam);
            canvas->StretchDraw(0, 0, b.Breedte * 15, b.Hoogte * 15, b, std::nullopt);
            canvas->EindDocument();
            std::printf("Figuur is opgeslagen in: %s\n", naam.c_str());
        }
    }
    if (o.Teken) {
        TOpnameCanvas canvas;
        TekenRapport(rapport, g, canvas, titel, van, tot);
        std::printf("# %s: plan %zu\n%s", o.Document.c_str(), nr, canvas.Opname().c_str());
    }
}

void TekenRapportenVanKeuze(const TOpties& o, const std::string& stam, std::size_t nr, std::size_t aantal,
                            const std::string& planNaam, TObjRapport& rapport, const TRapportage& keuze,
                            const TRapportGegevens& g) {
    if (!keuze.AlleRapporten()) {
        TekenPlan(o, stam, nr, aantal, planNaam, rapport, keuze, g);
        return;
    }
    for (const std::int32_t k : {1, 2}) {
        TRapportage eigen = keuze;
        eigen.SetRapportKeuzeNr(k);
        TOpties ok = o;
        const std::string rap = "_rap" + std::to_string(k);
        if (!ok.Pdf.empty()) {
            std::filesystem::path p(ok.Pdf);
            const std::string ext = p.has_extension() ? p.extension().string() : ".pdf";
            p.replace_filename(p.stem().string() + rap + ext);
            ok.Pdf = p.string();
        }
        if (!ok.Figuren.empty() && k == 1) ok.Figuren.clear();  // the figures once
        TekenPlan(ok, stam + rap, nr, aantal, planNaam, rapport, eigen, g);
    }
}

// Every report the choice asks for: a document asking for all reports gets the short overview and
// the complete report, as the main job writes them (_rap1, _rap2 beside the names asked); one
// that asks for none gets none, as in the main job. Memory that runs out while the report is
// drawn is told as the main job tells it; a fault that brings the program down with it is told
// from its handler.
// The drawing is a child process's: a fault of the font library there (memory that runs out in
// one of its threads) is told by the child's handler and ends only the child. False then.
bool TekenRapporten(const TOpties& o, const std::string& stam, std::size_t nr, std::size_t aantal,
                    const std::string& planNaam, TObjRapport& rapport, const TRapportage& keuze,
                    const std::function<TRapportGegevens()>& gegevens) {
    if (!keuze.AlleRapporten() && keuze.RapportKeuzeNr() < 0) {
        std::fprintf(stderr, "%s: plan %zu: %s\n", o.Document.c_str(), nr, GeenRapportTekst(keuze).c_str());
        return true;
    }
    const TAfbreekMelding afbreken(o.Document + ": plan " + std::to_string(nr) + ": het rapport is niet gemaakt: " +
                                   kAfgebrokenTekenen);
    try {
        return InEigenProces([&] {
                   BereidTekstVoor();
                   TekenRapportenVanKeuze(o, stam, nr, aantal, planNaam, rapport, keuze, gegevens());
                   return true;
               })
            .value_or(false);
    } catch (const std::bad_alloc&) {
        throw EFout(std::string(kRapportGeheugenOp));
    }
}

}  // namespace

int Rapport(int argc, char** argv) {
    TOpties o;
    if (!LeesOpties(argc, argv, o)) {
        std::fprintf(stderr, "Gebruik: rapport DOCUMENT [--pdf BESTAND] [--png MAP] [--teken] [--pagina N] [--figuren MAP]\n");
        return 2;
    }
    // The report of a document of one plan is --pdf itself; never the document read.
    if (const std::string fout = InvoerAlsUitvoer({o.Document}, {o.Pdf}, "kies een ander bestand (--pdf)");
        !o.Pdf.empty() && !fout.empty()) {
        std::fprintf(stderr, "%s\n", fout.c_str());
        return 2;
    }
    try {
        auto normen = std::make_unique<TNormen>();
        normen->VulNormen();
        if (!Meldingenlijst()) MaakMeldingenlijst();
        // Read as the main job reads it: the program from the document, the current-year plans
        // with their history years, a navigator document's two sets together.
        const std::optional<TRelease> editie = GevraagdeEditie(EditieOptie());
        const std::optional<TProgramma> gevraagd =
            editie ? std::optional<TProgramma>(ProgrammaVanEditie(*editie)) : std::nullopt;
        TInvoerPlannen plannen(o.Document, *normen, ProgrammaVanBestand(o.Document, gevraagd, *normen, editie),
                               Meldingenlijst());
        const TRapportage& keuze = plannen.Keuze();
        if (!o.Png.empty()) {
            std::error_code fout;
            std::filesystem::create_directories(o.Png, fout);
            if (fout) throw EInOutFout("Map \"" + o.Png + "\" kan niet worden gemaakt: " + fout.message());
        }
        const std::string stam = std::filesystem::path(o.Document).stem().string();
        TReken reken;
        TObjRapport rapport;
        std::size_t getoond = 0;
        if (plannen.Programma() == prog_qf) {
            // On the heap: its two screen inputs are a megabyte, which a stack under an
            // address-space limit may not get.
            const auto eigen = std::make_unique<TNavigatorRun>();
            TNavigatorRun& nav = *eigen;
            if (!RekenNavigatorRun(plannen.Lijst(), reken, *normen, RunInstelling(editie, stam), nav))
                throw EFout("de navigatorsets zijn niet compleet doorgerekend");
            ToonNieuweMeldingen(getoond);
            return TekenRapporten(o, stam, 1, 1, stam, rapport, keuze, [&] {
                return NavigatorRapportGegevens(rapport, keuze, nav, *normen, TOLVANE_VERSIE, Meldingenlijst());
            }) ? 0 : 1;
        }
        std::vector<std::size_t> jaren;
        for (std::size_t i = 0; i < plannen.Aantal(); ++i)
            if (plannen.HistorieNr(i) == 0) jaren.push_back(i);
        if (jaren.empty()) throw EFout("geen plan van het actuele jaar");
        int resultaat = 0;
        for (std::size_t n = 0; n < jaren.size(); ++n) {
            const std::size_t nr = n + 1;
            try {
                std::unique_ptr<TPlan> plan = plannen.Neem(jaren[n]);
                TBedrijfsjaar jaar;
                TRunInstelling instelling = RunInstelling(editie, plan->PlanNaam);
                instelling.Aangepast = plan->Aangepast;
                RekenBedrijfsjaar(std::make_unique<TSchermInvoer>(plan->Invoer), plannen.HistorieVan(plan->Invoer, *normen),
                                  reken, *normen, instelling, jaar);
                ToonNieuweMeldingen(getoond);
                if (!jaar.Compleet) throw EFout("de berekening is niet compleet");
                if (!TekenRapporten(o, stam, nr, jaren.size(), plan->PlanNaam, rapport, keuze, [&] {
                        return RapportGegevens(rapport, keuze, jaar, *normen, TOLVANE_VERSIE, Meldingenlijst());
                    }))
                    resultaat = 1;
                // Drawn with the notice saying so, but a failure of the plan as in the main job.
                if (jaar.HistorieMislukt) {
                    std::fprintf(stderr, "%s: plan %zu: een historiejaar is niet doorgerekend\n", o.Document.c_str(),
                                 nr);
                    resultaat = 1;
                }
            } catch (const std::exception& e) {
                ToonNieuweMeldingen(getoond);
                std::fprintf(stderr, "%s: plan %zu: %s\n", o.Document.c_str(), nr, FoutOorzaak(e).c_str());
                resultaat = 1;
            }
        }
        return resultaat;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", o.Document.c_str(), FoutOorzaak(e).c_str());
        return 1;
    }
}

}  // namespace tolvane::tool
