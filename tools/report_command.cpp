// rapport DOCUMENT [--pdf BESTAND] [--png MAP] [--teken] [--pagina N] [--figuren MAP]: every plan of the
// document is read, converted, checked, calculated, its signals and screening evaluated, and its
// report drawn. Files are named from the document's file name and the plan's number (from 1),
// never from a plan's name: --pdf writes BESTAND for a document of one plan and
// BESTAND-stem_<nr>.pdf for more; --png writes MAP/<document>_<nr>_<page>.png; --teken prints
// the recorded drawing calls; --figuren writes the two cycle figures with the plan's values as
// MAP/<document>_<nr>_kring1.png and _kring2.png. A plan that fails writes nothing and gives exit code 1.

#include "tools/report_command.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calc/driver/driver.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "input/native_file_norms.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/version.h"
#include "norms/norm_store.h"
#include "report/cairo_canvas.h"
#include "report/recording_canvas.h"
#include "report/report.h"
#include "results/screening.h"
#include "results/signals.h"
#include "xml/binding.h"
#include "xml/import.h"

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

}  // namespace

int Rapport(int argc, char** argv) {
    TOpties o;
    if (!LeesOpties(argc, argv, o)) {
        std::fprintf(stderr, "Gebruik: rapport DOCUMENT [--pdf BESTAND] [--png MAP] [--teken] [--pagina N] [--figuren MAP]\n");
        return 2;
    }
    try {
        auto normen = std::make_unique<TNormen>();
        normen->VulNormen();
        TPlanLijst plannen;
        TRapportage keuze;
        if (KleineLetters(o.Document).ends_with(".tvn")) {
            LeesInvoerBestand(o.Document, plannen, *normen, vum_extern, prog_vum);
            // A native file keeps no report choice: the complete report, as a batch prints it.
            keuze.SetRapportKeuzeNr(rapport_compleet);
        } else {
            TMeldingen meldingen;
            xml::Document doc;
            doc.LaadBestand(o.Document);
            UitlezenXML(true, plannen, doc, normen.get(), &keuze, &meldingen);
        }
        if (!o.Png.empty()) {
            std::error_code fout;
            std::filesystem::create_directories(o.Png, fout);
            if (fout) throw EInOutFout("Map \"" + o.Png + "\" kan niet worden gemaakt: " + fout.message());
        }
        const std::string stam = std::filesystem::path(o.Document).stem().string();
        const std::string docMap = std::filesystem::path(o.Document).parent_path().string();
        const std::string maker = std::string("Tolvane ") + TOLVANE_VERSIE;
        TReken reken;
        TObjRapport rapport;
        int resultaat = 0;
        for (std::size_t nr = 1; nr <= plannen.size(); ++nr) {
            TPlan& plan = *plannen[nr - 1];
            try {
                TSchermInvoer& scherm = plan.Invoer;
                // As the desktop names a plan read from a document; only shown, never opened.
                if (!KleineLetters(o.Document).ends_with(".tvn"))
                    scherm.Bestand_Naam = (std::filesystem::path(docMap) / (plan.PlanNaam + ".tvn")).string();
                auto invoer = std::make_unique<TRekenInvoer>();
                auto uitvoer = std::make_unique<TRekenUitvoer>();
                VulRekenObject(scherm, *invoer, *normen);
                const std::string bevindingen = BevindingenInvoer(scherm, *invoer, *normen);
                if (!bevindingen.empty()) throw EFout(bevindingen);
                TMeldingen meldingen;
                reken.BerekenUitvoer(*invoer, *uitvoer, *normen, &meldingen);
                TSignaleringen signInv, signRes;
                CheckSignaleringen(sign_inv, signInv, signRes, scherm, *invoer, *uitvoer, *normen, nullptr, &meldingen);
                CheckSignaleringen(sign_res, signInv, signRes, scherm, *invoer, *uitvoer, *normen, nullptr, &meldingen);
                TScreeningLijst screening;
                VulScreening(screening, scherm, *invoer, *uitvoer, *normen, maker, &meldingen);

                // The pictures of the plan's edition, as the desktop loads them for its program.
                rapport.InitLogosExe(invoer->Programma, invoer->Release, &meldingen);
                if (invoer->isVum_Kringlopen()) rapport.InitFiguren(keuze, *uitvoer, &meldingen);

                TRapportGegevens g;
                g.IsPDF = true;
                g.Rapportage = &keuze;
                g.ProgOmschr = "versie " + std::string(NaamVan(invoer->Release));
                g.VersieNr = TOLVANE_VERSIE;
                g.SchermInvoer = &scherm;
                g.RekenInvoer = invoer.get();
                g.RekenUitvoer = uitvoer.get();
                g.Normen = normen.get();
                g.ListMsg = &meldingen;
                g.SignInv = signInv;
                g.SignRes = signRes;
                g.Screen = screening;
                g.nPagVoer0 = TRapportage::AantalPaginasVoer(invoer->RapportVoerLijsten(), 0);
                const int aantal = AantalRapportPaginas(g);
                if (o.Pagina > aantal)
                    throw EFout("het rapport heeft " + std::to_string(aantal) + " pagina's, geen pagina " +
                                std::to_string(o.Pagina));
                const int van = o.Pagina ? o.Pagina : 1, tot = o.Pagina ? o.Pagina : aantal;
                const std::string titel = "Rapport " + plan.PlanNaam;
                if (!o.Pdf.empty()) {
                    const std::string naam = PdfNaam(o.Pdf, nr, plannen.size());
                    auto canvas = TCairoCanvas::Pdf(naam, A4Breedte, A4Hoogte, maker);
                    TekenRapport(rapport, g, *canvas, titel, van, tot);
                    std::printf("Rapport is opgeslagen in: %s (%d pagina's)\n", naam.c_str(), tot - van + 1);
                }
                if (!o.Png.empty()) {
                    const std::string voor = (std::filesystem::path(o.Png) / (stam + "_" + std::to_string(nr) + "_")).string();
                    auto canvas = TCairoCanvas::Png([&](int n) { return voor + TweeCijfers(van + n - 1) + ".png"; },
                                                    A4Breedte, A4Hoogte, 96);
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
                                                  (stam + "_" + std::to_string(nr) + "_kring" + std::to_string(f + 1) +
                                                   ".png")).string();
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
                for (const std::string& m : meldingen) std::fprintf(stderr, "%s\n", m.c_str());
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s: plan %zu: %s\n", o.Document.c_str(), nr, e.what());
                resultaat = 1;
            }
        }
        return resultaat;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", o.Document.c_str(), e.what());
        return 1;
    }
}

}  // namespace tolvane::tool
