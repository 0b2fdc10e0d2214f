// Command-line tool for inspecting and checking the system's data from a shell.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/phosphate/bep.h"
#include "calc/driver/driver.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "model/calc_output_fields.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/native_file.h"
#include "input/native_file_norms.h"
#include "model/numbers.h"
#include "model/paths.h"
#include "model/report_choice.h"
#include "model/screen_input_fields.h"
#include "model/version.h"
#include "xml/binding.h"
#include "xml/import.h"
#include "xml/write_zr013.h"
#include "model/safe_write.h"
#include "norms/norm_store.h"
#include "results/control_file.h"
#include "results/dump.h"
#include "results/screening.h"
#include "results/signal_file.h"
#include "results/study_group.h"
#include "results/signals.h"
#include "tools/report_command.h"
#include "tools/page_command.h"
#include "tools/screen_command.h"
#include "tools/summary.h"
#include "tools/document_run.h"
#include "tools/door_files.h"
#include "input/edition_scope.h"
#include "model/process_state.h"

namespace {

int Info() {
    std::printf("Tolvane %s\n", TOLVANE_VERSIE);
    std::printf("Programmamap: %s\n", tolvane::ProgrammaMap().c_str());
    std::printf("Decimaalteken: '%c'\n", tolvane::Decimaalteken());
    std::printf("Opdrachten:\n");
    std::printf("  info                 deze tekst\n");
    std::printf("  getal TEKST...       leest teksten als getal (beide decimaaltekens)\n");
    std::printf("  plannen DOCUMENT [--alle]\n");
    std::printf("                       de plannen van een invoerdocument als veld=waarde\n");
    std::printf("  tvn BESTAND [--navigator] [--schrijf UIT]\n");
    std::printf("                       de plannen van een tvn-bestand, en terugschrijven\n");
    std::printf("  Elke rekenopdracht neemt --editie EDITIE (of TOLVANE_EDITIE); zonder rekent ze als de\n");
    std::printf("  volle editie van het document (vum_intern, zuz_intern, qf_navigator)\n");
    std::printf("  reken BESTAND... [--samenvatting]\n");
    std::printf("                       rekent elk plan van invoerdocumenten of tvn-bestanden door\n");
    std::printf("                       en geeft de hele rekenuitvoer als veld=waarde; met --samenvatting\n");
    std::printf("                       de uitscheiding per diergroep en per dier in het kort\n");
    std::printf("  beschrijving NAAM    de elementboom van een documentversie (naam of wortel)\n");
    std::printf("  dump DOCUMENT... [--map MAP] [--editie RELEASE] [--lijst]\n");
    std::printf("                       rekent elk plan door en schrijft het als batch naar MAP/Bedrijven.dmp<i>\n");
    std::printf("  screening DOCUMENT...\n");
    std::printf("                       rekent elk plan door en toont de uitslag en bevindingen van de screening\n");
    std::printf("  studiegroep DOCUMENT... --stg BESTAND\n");
    std::printf("                       rekent elk plan door en voegt het als kolom toe aan het studiegroepbestand\n");
    std::printf("  controle DOCUMENT --map MAP\n");
    std::printf("                       rekent elk plan door en schrijft MAP/<plan>.aid\n");
    std::printf("  signalen DOCUMENT... [--sgn BESTAND]\n");
    std::printf("                       rekent elk plan door en geeft zijn invoer- en resultaatsignaleringen,\n");
    std::printf("                       velden met tabs; --sgn schrijft ze als batch in een signaleringenbestand\n");
    std::printf("  rapport DOCUMENT [--pdf BESTAND] [--png MAP] [--teken] [--pagina N] [--figuren MAP]\n");
    std::printf("                       rekent elk plan door en tekent zijn rapport als PDF, als PNG per pagina\n");
    std::printf("                       of als getekende opdrachten; namen uit het document en het plannummer\n");
    std::printf("  scherm [DOCUMENT] --png MAP [--editie EDITIE]\n");
    std::printf("                       het hoofdvenster als PNG per zichtbaar tabblad (programma tolvane, offscreen)\n");
    std::printf("  pagina DOCUMENT N [--zonder-veen] [--fosfaat]\n");
    std::printf("                       resultaatpagina N van het doorgerekende plan als tekst; 29 tot en met 32\n");
    std::printf("                       de grafieken van beide sets van een navigatordocument\n");
    std::printf("  invoerxml BESTAND... [--uit MAP] [--vergelijk]\n");
    std::printf("                       schrijft elk plan als MAP/<bestand>_inp.xml; --vergelijk leest terug\n");
    return 0;
}

int Getal(int argc, char** argv) {
    for (int i = 0; i < argc; ++i) {
        float v = tolvane::TekstNaarGetal(argv[i]);
        std::printf("%s\t%s\n", argv[i], tolvane::FormatFloat("0.####", v).c_str());
    }
    return 0;
}

// tvn BESTAND [--navigator] [--schrijf UIT]: lists the plans of a native input file, read
// against the norms file (beside the program, or the one TOLVANE_NORMEN names) and completed,
// as "name=value" lines and, when asked, writes them back in the newest layout. Only the
// navigator edition reads a navigator file whole; when writing, a file marked as the
// navigator's (IsBestNavigator) is read that way even without --navigator. With --navigator
// FILE may also be a navigator input document (.xml), whose two plans are listed and written.
int Tvn(int argc, char** argv) {
    auto gebruik = [] {
        std::fprintf(stderr, "Gebruik: tvn BESTAND [--navigator] [--schrijf UIT]\n");
        return 2;
    };
    std::string bestand, uit;
    bool navigator = false;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--navigator")
            navigator = true;
        else if (a == "--schrijf" && i + 1 < argc)
            uit = argv[++i];
        else if (bestand.empty() && a.rfind("--", 0) != 0)
            bestand = a;
        else
            return gebruik();
    }
    if (bestand.empty()) return gebruik();
    try {
        auto normen = std::make_unique<tolvane::TNormen>();
        normen->VulNormen();
        tolvane::TPlanLijst plannen;
        if (navigator && tolvane::KleineLetters(bestand).ends_with(".xml")) {
            // A navigator document: its two plans as the navigator reads them, so that they can
            // be saved as the navigator's native file.
            tolvane::TRapportage rapportage;
            tolvane::TMeldingen meldingen;
            tolvane::xml::Document doc;
            doc.LaadBestand(bestand);
            tolvane::Bewaakt(bestand + ": ", [&] {
                tolvane::UitlezenXML(true, plannen, doc, normen.get(), &rapportage, &meldingen, tolvane::xml_qf);
            });
            for (const std::string& m : meldingen) std::fprintf(stderr, "%s\n", m.c_str());
        } else {
            tolvane::LeesInvoerBestand(bestand, plannen, *normen,
                                       navigator ? tolvane::qf_navigator : tolvane::qf_standaard, tolvane::prog_qf);
        }
        if (!navigator && !uit.empty() && !plannen.empty() && plannen.front()->Invoer.IsBestNavigator) {
            // The standard reading leaves out the prognosis set and the navigator blocks; a
            // rewrite must not lose them, so a navigator file is read as the navigator reads it.
            std::fprintf(stderr,
                         "%s is een navigatorbestand: beide plannen en de navigatorgegevens worden gelezen en "
                         "geschreven, als met --navigator\n",
                         bestand.c_str());
            plannen.clear();
            tolvane::LeesInvoerBestand(bestand, plannen, *normen, tolvane::qf_navigator, tolvane::prog_qf);
        }
        for (std::size_t p = 0; p < plannen.size(); ++p) {
            std::printf("# plan %zu\n", p + 1);
            for (const std::string& regel : tolvane::PlanRegels(plannen[p]->Invoer)) std::printf("%s\n", regel.c_str());
        }
        if (!uit.empty()) {
            // A rewrite keeps what the file holds, also a plan the calculation refuses; but it
            // does not save such a plan without saying so.
            for (const auto& plan : plannen) {
                std::string bevindingen;
                try {
                    auto ri = std::make_unique<tolvane::TRekenInvoer>();
                    tolvane::VulRekenObject(plan->Invoer, *ri, *normen);
                    bevindingen = tolvane::BevindingenInvoer(plan->Invoer, *ri, *normen);
                } catch (const tolvane::EFout& e) {
                    bevindingen = tolvane::FoutOorzaak(e) + "\n";
                }
                if (!bevindingen.empty())
                    std::fprintf(stderr, "let op: %s wordt bewaard, maar wordt afgekeurd bij het doorrekenen:\n%s",
                                 plan->PlanNaam.c_str(), bevindingen.c_str());
            }
            tolvane::SchrijfInvoerBestand(uit, plannen);
        }
        return plannen.empty() ? 1 : 0;
    } catch (const tolvane::EFout& e) {
        std::fprintf(stderr, "%s\n", tolvane::FoutOorzaak(e).c_str());
        return 1;
    }
}

// plannen DOCUMENT [--alle]: every plan of an input document as field=value lines; without
// --alle only the fields that differ from a new plan.
int Plannen(int argc, char** argv) {
    if (argc < 1 || (argc > 1 && std::strcmp(argv[1], "--alle") != 0)) {
        std::fprintf(stderr, "Gebruik: plannen DOCUMENT [--alle]\n");
        return 2;
    }
    const bool alle = argc > 1;
    tolvane::TPlanLijst plannen;
    tolvane::TRapportage rapportage;
    tolvane::TMeldingen meldingen;
    try {
        auto normen = std::make_unique<tolvane::TNormen>();
        normen->VulNormen();
        tolvane::xml::Document doc;
        doc.LaadBestand(argv[0]);
        // The document named, as every door names the file a reading failed on.
        tolvane::Bewaakt(std::string(argv[0]) + ": ",
                         [&] { tolvane::UitlezenXML(true, plannen, doc, normen.get(), &rapportage, &meldingen); });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", tolvane::FoutOorzaak(e).c_str());
        return 1;
    }
    tolvane::TPlanLijst nieuw;  // a new plan, the reference of what a reader filled
    const tolvane::TVeldLijst standaard = tolvane::VeldenVan(tolvane::NieuwPlan(nieuw));
    for (std::size_t i = 0; i < plannen.size(); ++i) {
        std::printf("# plan %zu\n", i + 1);
        const tolvane::TVeldLijst velden = tolvane::VeldenVan(*plannen[i]);
        for (std::size_t v = 0; v < velden.size(); ++v)
            if (alle || velden[v].Waarde != standaard[v].Waarde) {
                // One line a field: a text of several lines keeps its breaks as "\n".
                std::string waarde;
                for (const char c : velden[v].Waarde) waarde += c == '\n' ? std::string("\\n") : std::string(1, c);
                std::printf("%s=%s\n", velden[v].Naam.c_str(), waarde.c_str());
            }
    }
    std::printf("# rapportkeuze %d\n", rapportage.RapportKeuzeNr());
    return plannen.empty() ? 1 : 0;
}


// The edition the calculating commands run as: --editie (taken out of the arguments by main), else
// TOLVANE_EDITIE, else the family's full edition.
std::string gEditieOptie;  // set once by main

// What the one run made of a year besides its calculation: its signals (nullptr for a navigator's
// actual set: a navigator document's signals are those of the pair, given with its prognosis)
// and screening.
struct TJaarExtra {
    const tolvane::TSignaleringen* SignInv = nullptr;
    const tolvane::TSignaleringen* SignRes = nullptr;
    const tolvane::TScreeningLijst* Screening = nullptr;
    bool Gescreend = false;  // the year asked for a screening and was screened
    const tolvane::TBedrijfsjaar* Jaar = nullptr;  // the run year, with its history years (none: a navigator set)
};

// Every plan of the input documents (XML documents or native .tvn files) through the one
// farm-year run (report/farm_year_run.h), as the main job runs it: the program from the
// document, the edition asked, each current-year plan with the history years it holds or names,
// a navigator document's actual set and prognosis together through the navigator, in that order;
// `werk` gets each calculated plan (a navigator document: each set) with its history years
// (nullptr: none) and what the run made besides. A document or plan that fails is reported on
// standard error and counts as an error, as does a plan whose `werk` returns false. A plan the
// run converted but did not complete goes to `nietCompleet` first, with what the run made of it
// (its signals: a refused farm is told what its input shows, as the main job lists it).
using TNietCompleet = std::function<void(const std::string& bestand, const tolvane::TPlan& plan, const TJaarExtra& extra)>;
template <typename F>
int VoorElkBerekendPlan(const std::vector<std::string>& documenten, tolvane::TNormen& normen, F&& werk,
                        const TNietCompleet& nietCompleet = {}) {
    using namespace tolvane;
    if (!Meldingenlijst()) MaakMeldingenlijst();
    int resultaat = 0;
    std::optional<TRelease> editie;
    try {
        editie = GevraagdeEditie(gEditieOptie);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", tolvane::FoutOorzaak(e).c_str());
        return 2;
    }
    TReken reken;
    for (const std::string& bestand : documenten) {
        std::unique_ptr<TInvoerPlannen> plannen;
        try {
            const std::optional<TProgramma> gevraagd =
                editie ? std::optional<TProgramma>(ProgrammaVanEditie(*editie)) : std::nullopt;
            plannen = std::make_unique<TInvoerPlannen>(
                bestand, normen, ProgrammaVanBestand(bestand, gevraagd, normen, editie), Meldingenlijst());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", bestand.c_str(), tolvane::FoutOorzaak(e).c_str());
            resultaat = 1;
            continue;
        }
        if (plannen->Programma() == prog_qf) {
            TNavigatorRun nav;
            RekenNavigatorRun(plannen->Lijst(), reken, normen, tool::RunInstelling(editie, bestand), nav);
            // The actual set first, then the prognosis, as the main job writes them.
            for (const bool prog : {false, true}) {
                const TPlan* plan = nullptr;
                for (const auto& p : plannen->Lijst())
                    if (p->Invoer.IsJaarPrognose == prog) plan = p.get();
                if (!plan) continue;
                TMeldingen meldingen;
                TPlan set = *plan;
                set.Invoer = prog ? nav.Nav.FSchermInvoerProg : nav.Nav.FSchermInvoerAct;
                TRekenUitvoer& uitvoer = prog ? *nav.Nav.FRekenUitvoerProg : *nav.Nav.FRekenUitvoerAct;
                if (!uitvoer.UitvoerCompleet) {
                    if (prog && nietCompleet) {
                        TJaarExtra extra;
                        extra.SignInv = &nav.SignInv, extra.SignRes = &nav.SignRes;
                        nietCompleet(bestand, set, extra);
                    }
                    std::fprintf(stderr, "%s: de %s is niet compleet doorgerekend\n", plan->PlanNaam.c_str(),
                                 prog ? "prognose set" : "actuele set");
                    resultaat = 1;
                    continue;
                }
                static const TScreeningLijst geen;
                TJaarExtra extra;
                extra.Screening = &geen;
                if (prog) extra.SignInv = &nav.SignInv, extra.SignRes = &nav.SignRes;
                if (!werk(bestand, set, prog ? *nav.Nav.FRekenInvoerProg : *nav.Nav.FRekenInvoerAct, uitvoer, reken,
                          meldingen, nullptr, extra))
                    resultaat = 1;
                for (const std::string& m : meldingen) std::fprintf(stderr, "%s\n", m.c_str());
            }
            continue;
        }
        bool heeftJaar = false;
        for (std::size_t i = 0; i < plannen->Aantal(); ++i) {
            if (plannen->HistorieNr(i) != 0) continue;
            heeftJaar = true;
            std::unique_ptr<TPlan> plan;
            try {
                plan = plannen->Neem(i);
                TBedrijfsjaar jaar;
                // The checks' findings and the run's failures are this plan's error.
                TMeldingen runMeldingen;
                TRunInstelling instelling = tool::RunInstelling(editie, plan->PlanNaam);
                instelling.Aangepast = plan->Aangepast;
                const std::size_t vooraf = Meldingenlijst()->size();
                RekenBedrijfsjaar(std::make_unique<TSchermInvoer>(plan->Invoer),
                                  plannen->HistorieVan(plan->Invoer, normen), reken, normen, instelling, jaar);
                if (!jaar.Compleet) {
                    if (nietCompleet) {
                        plan->Invoer = *jaar.Scherm;
                        nietCompleet(bestand, *plan, TJaarExtra{&jaar.SignInv, &jaar.SignRes, &jaar.Screening, false, &jaar});
                    }
                    std::string waarom;
                    for (std::size_t m = vooraf; m < Meldingenlijst()->size(); ++m)
                        waarom += (*Meldingenlijst())[m] + "\n";
                    throw EFout(waarom.empty() ? std::string("niet compleet") : waarom);
                }
                plan->Invoer = *jaar.Scherm;
                TMeldingen meldingen;
                const TJaarExtra extra{&jaar.SignInv, &jaar.SignRes, &jaar.Screening, jaar.Gescreend, &jaar};
                if (!werk(bestand, *plan, *jaar.Invoer, *jaar.Uitvoer, reken, meldingen, jaar.Jaren(), extra))
                    resultaat = 1;
                // A history year that failed is a failure of the plan.
                if (jaar.HistorieMislukt) {
                    std::fprintf(stderr, "%s: een historiejaar is niet doorgerekend\n", plan->PlanNaam.c_str());
                    resultaat = 1;
                }
                for (const std::string& m : meldingen) std::fprintf(stderr, "%s\n", m.c_str());
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s: %s\n", plan ? plan->PlanNaam.c_str() : bestand.c_str(), tolvane::FoutOorzaak(e).c_str());
                resultaat = 1;
            }
        }
        if (!heeftJaar) {
            std::fprintf(stderr, "%s: geen plan van het actuele jaar\n", bestand.c_str());
            resultaat = 1;
        }
    }
    return resultaat;
}

// reken BESTAND...: every plan of input documents or native files is read, completed against
// the norms file, converted, checked and calculated; the whole calculation output follows as
// "name=value" lines. A plan that fails its checks or its calculation is reported on standard
// error, with exit code 1.
int Reken(int argc, char** argv) {
    std::vector<std::string> bestanden;
    bool samenvatting = false;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--samenvatting") == 0)
            samenvatting = true;
        else
            bestanden.push_back(argv[i]);
    }
    if (bestanden.empty()) {
        std::fprintf(stderr, "Gebruik: reken BESTAND... [--samenvatting]\n");
        return 2;
    }
    try {
        auto normen = std::make_unique<tolvane::TNormen>();
        normen->VulNormen();
        return VoorElkBerekendPlan(bestanden, *normen, [&](const std::string& bestand, const tolvane::TPlan& plan,
                                                           const tolvane::TRekenInvoer& invoer,
                                                           tolvane::TRekenUitvoer& uitvoer, const tolvane::TReken& reken,
                                                           tolvane::TMeldingen&, const tolvane::THistorie*, const TJaarExtra&) {
            std::printf("# %s: %s\n", bestand.c_str(), plan.PlanNaam.c_str());
            if (samenvatting) {
                tolvane::tool::Samenvatting(invoer, uitvoer, reken);
                return true;
            }
            for (const tolvane::TVeld& v : tolvane::VeldenVan(uitvoer))
                std::printf("%s=%s\n", v.Naam.c_str(), v.Waarde.c_str());
            return true;
        });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", tolvane::FoutOorzaak(e).c_str());
        return 1;
    }
}

// beschrijving NAAM: the element tree of one document version, by description name or root tag.
int Beschrijving(int argc, char** argv) {
    const tolvane::xml::DocumentInfo* info = argc == 1 ? tolvane::xml::ZoekBeschrijving(argv[0]) : nullptr;
    if (!info) {
        std::fprintf(stderr, "Gebruik: beschrijving NAAM, met NAAM een van:");
        for (const tolvane::xml::DocumentInfo* d : tolvane::xml::AlleBeschrijvingen())
            std::fprintf(stderr, " %s (%s)", d->Naam, d->Wortel);
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::fputs(tolvane::xml::ElementBoom(*info).c_str(), stdout);
    return 0;
}

// signalen DOCUMENT... [--sgn FILE]: every plan is read, converted, checked and calculated, and
// its input signals and then its result signals follow, one per line as the nine texts of the
// signal joined by tabs. With --sgn the signals of all plans go into one signal list file (its
// extension made ".sgn") as a batch writes it, each block headed as the main job heads it (SignaalKop);
// the file is written once the last plan is done, and only when it lists a plan. A plan that fails (reading, checks,
// calculation or evaluation) is reported on standard error, exit code 1; one the run refused or
// did not complete still lists the signals the run evaluated, as the main job's list has them.
int Signalen(int argc, char** argv) {
    std::vector<std::string> documenten;
    std::string sgn;
    bool goed = true;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--sgn" && i + 1 < argc && sgn.empty())
            sgn = argv[++i];
        else if (a.starts_with("--"))
            goed = false;
        else
            documenten.push_back(a);
    }
    if (!goed || documenten.empty()) {
        std::fprintf(stderr, "Gebruik: signalen DOCUMENT... [--sgn BESTAND]\n");
        return 2;
    }
    try {
        auto normen = std::make_unique<tolvane::TNormen>();
        normen->VulNormen();
        std::optional<tolvane::tool::TMapSlot> slot;
        tolvane::TSignaalBestand bestand;
        std::size_t blokken = 0;
        if (!sgn.empty()) {
            // Its folder is made as the other tools make their output folder.
            const std::filesystem::path pad = std::filesystem::path(sgn).replace_extension(".sgn");
            if (pad.has_parent_path()) tolvane::MaakUitvoerMap(pad.parent_path().string());
            if (const std::string fout = tolvane::tool::InvoerAlsUitvoer(documenten, {pad.string()}, "kies een ander "
                                                                                                    "bestand (--sgn)");
                !fout.empty())
                throw tolvane::EInOutFout(fout);
            // The folder the main job holds while it writes its signal list there.
            slot.emplace(pad.has_parent_path() ? pad.parent_path().string() : std::string("."));
            bestand.Open(pad.string());
        }
        // Every plan the run converted, complete or refused: its signals as the run made them.
        std::string vorigDocument;
        std::size_t inDocument = 0;  // the plans of the document listed so far
        const auto schrijf = [&](const std::string& document, const tolvane::TPlan& plan, const TJaarExtra& extra) {
            // A navigator document's signals are the pair's, given once with its prognosis.
            if (!extra.SignInv) return;
            std::printf("# %s: %s\n", document.c_str(), plan.PlanNaam.c_str());
            for (const tolvane::TSignaleringen* lijst : {extra.SignInv, extra.SignRes})
                for (const auto& sg : *lijst)
                    std::printf("%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", sg.Sign_num.c_str(), sg.Sign_cod.c_str(),
                                sg.Categorie.c_str(), sg.Onderwerp.c_str(), sg.Soort.c_str(), sg.Kengetal.c_str(),
                                sg.Waarde.c_str(), sg.Kenmerk.c_str(), sg.Actie.c_str());
            if (bestand.IsOpen()) {
                if (document != vorigDocument) vorigDocument = document, inDocument = 0;
                bestand.SchrijfRegel(tolvane::SignaalKop(document, ++inDocument));
                tolvane::SchrijfSignaleringRegels(bestand, *extra.SignInv, *extra.SignRes);
                ++blokken;
            }
        };
        const int resultaat = VoorElkBerekendPlan(
            documenten, *normen,
            [&](const std::string& document, const tolvane::TPlan& plan, const tolvane::TRekenInvoer&,
                tolvane::TRekenUitvoer&, const tolvane::TReken&, tolvane::TMeldingen&, const tolvane::THistorie*,
                const TJaarExtra& extra) {
                schrijf(document, plan, extra);
                return true;
            },
            schrijf);
        // Without a plan to list (no document could be read) an earlier file stays as it was.
        if (bestand.IsOpen() && blokken == 0) {
            std::fprintf(stderr, "Geen signaleringen om op te slaan: %s is niet geschreven\n", bestand.Naam().c_str());
        } else if (bestand.IsOpen()) {
            bestand.Sluit();
            std::printf("Signaleringen zijn opgeslagen in: %s\n", bestand.Naam().c_str());
        }
        return resultaat;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", tolvane::FoutOorzaak(e).c_str());
        return 1;
    }
}

// dump DOCUMENT... [--map MAP] [--editie RELEASE] [--lijst]: every plan of the input documents
// is read, converted, checked and calculated, and dumped as a batch run does into
// MAP/Bedrijven.dmp<i>; each plan's input file name is the document's folder, the plan name and
// ".tvn", as when the desktop reads a document. Afterwards each table file is shown with its
// columns and rows; --lijst prints each plan's name=value list as well.
int Dump(int argc, char** argv) {
    std::vector<std::string> documenten;
    std::string map = ".";
    bool metLijst = false;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--map" && i + 1 < argc) {
            map = argv[++i];
        } else if (a == "--lijst") {
            metLijst = true;
        } else if (a.starts_with("--")) {
            documenten.clear();
            break;
        } else {
            documenten.push_back(a);
        }
    }
    if (documenten.empty()) {
        std::fprintf(stderr, "Gebruik: dump DOCUMENT... [--map MAP] [--editie RELEASE] [--lijst]\n");
        return 2;
    }
    int resultaat = 0;
    try {
        // The folder of the tables is made when it is not there yet, as a batch's output folder.
        std::error_code mapFout;
        std::filesystem::create_directories(map, mapFout);
        if (mapFout) throw tolvane::EInOutFout("Map \"" + map + "\" kan niet worden gemaakt: " + mapFout.message());
        // The plans' names are known only once they are read; a control file can reach the
        // input only through a name already in the folder (the input itself, or a link to it),
        // so every .aid there is compared before anything is written.
        std::vector<std::string> aidInMap;
        for (const auto& e : std::filesystem::directory_iterator(map, mapFout))
            if (tolvane::KleineLetters(e.path().extension().string()) == ".aid") aidInMap.push_back(e.path().string());
        if (const std::string fout = tolvane::tool::InvoerAlsUitvoer(documenten, aidInMap, "kies een andere map (--map)");
            !fout.empty())
            throw tolvane::EInOutFout(fout);
        auto normen = std::make_unique<tolvane::TNormen>();
        normen->VulNormen();
        const std::string dumpNaam = tolvane::BestandInMap(map, "Bedrijven.dmp");
        std::vector<std::string> tabellen;
        for (int nr = 1; nr <= 6; ++nr) tabellen.push_back(tolvane::DumpTabelBestand(dumpNaam, nr));
        if (const std::string fout = tolvane::tool::InvoerAlsUitvoer(documenten, tabellen, "kies een andere map (--map)");
            !fout.empty())
            throw tolvane::EInOutFout(fout);
        const std::string versie = std::string("Tolvane ") + TOLVANE_VERSIE;
        tolvane::TDumpInstelling instelling;
        instelling.Programma = tolvane::prog_vum;
        instelling.BatchActief = true;
        tolvane::TRunSleutels sleutels;
        // A navigator document's two sets are one farm: the prognosis takes its actual set's key.
        std::string setDocument, setSleutel, setGegeven;
        resultaat = VoorElkBerekendPlan(
            documenten, *normen,
            [&](const std::string& bestand, const tolvane::TPlan& plan, const tolvane::TRekenInvoer& invoer,
                tolvane::TRekenUitvoer& uitvoer, const tolvane::TReken&, tolvane::TMeldingen& meldingen,
                const tolvane::THistorie*, const TJaarExtra& extra) {
                tolvane::TDumpInstelling rij = instelling;
                rij.Sleutel = tolvane::DumpSleutel(plan.PlanNaam, plan.Invoer.Bestand_Naam);
                if (!extra.Jaar && bestand == setDocument && rij.Sleutel == setSleutel) {
                    rij.Sleutel = setGegeven;
                } else {
                    setDocument = bestand, setSleutel = rij.Sleutel;
                    sleutels.Geef(extra.Jaar, rij, &meldingen);
                    setGegeven = rij.Sleutel;
                }
                // A year with the history years calculated with it: a row each, as the main job.
                if (extra.Jaar)
                    tolvane::SchrijfDumpJaren(dumpNaam, *extra.Jaar, versie, &meldingen, rij);
                else
                    tolvane::SchrijfDumpfile(dumpNaam, nullptr, nullptr, nullptr, nullptr, versie, plan.Invoer,
                                             invoer, uitvoer, &meldingen, rij);
                if (metLijst) {
                    std::vector<std::string> lijst;
                    tolvane::SchrijfDumpfile("", nullptr, nullptr, nullptr, &lijst, versie, plan.Invoer, invoer,
                                             uitvoer, &meldingen, rij);
                    std::printf("# %s: %s\n", bestand.c_str(), plan.PlanNaam.c_str());
                    for (const std::string& regel : lijst) std::printf("%s\n", regel.c_str());
                }
                return true;
            });
        for (int nr = 1; nr <= 6; ++nr) {
            const std::string tabel = tolvane::DumpTabelBestand(dumpNaam, nr);
            std::ifstream in(tabel, std::ios::binary);
            if (!in) continue;
            std::string regel;
            std::size_t kolommen = 0, rijen = 0;
            if (std::getline(in, regel)) kolommen = static_cast<std::size_t>(std::count(regel.begin(), regel.end(), '@'));
            while (std::getline(in, regel))
                if (!regel.empty() && regel != "\r") ++rijen;
            std::printf("%s: %zu kolommen, %zu rijen\n", tabel.c_str(), kolommen, rijen);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", tolvane::FoutOorzaak(e).c_str());
        return 1;
    }
    return resultaat;
}

// The history years of each current-year plan of `plannen` (written as `uitvoer`): a year the
// document holds is named by the plain name of the file it goes into; a year named by a file of
// its own keeps that name, and is told when that file does not lie beside the written document.
void NoemHistorieJaren(tolvane::TPlanLijst& plannen, const std::vector<std::string>& uitvoer, const std::string& bestand,
                       const std::string& map) {
    namespace fs = std::filesystem;
    for (auto& plan : plannen) {
        if (plan->Invoer.HistorieNr != 0 || plan->Invoer.IsMestCheck) continue;
        for (int nr = 1; nr <= 2; ++nr) {
            std::string& genoemd = nr == 1 ? plan->Invoer.FileHistorie1 : plan->Invoer.FileHistorie2;
            bool gehouden = false;
            for (std::size_t k = 0; k < plannen.size() && !gehouden; ++k)
                if (plannen[k]->Invoer.HistorieNr == nr && plannen[k]->Invoer.Jaartal + nr == plan->Invoer.Jaartal) {
                    genoemd = fs::path(uitvoer[k]).filename().string();
                    gehouden = true;
                }
            if (gehouden || genoemd.empty()) continue;
            const std::string naam = tolvane::AlleenBestandsnaam(genoemd);
            std::error_code fout;
            const fs::path bron = fs::path(bestand).parent_path() / naam;
            const fs::path doel = fs::path(map.empty() ? "." : map) / naam;
            if (!fs::exists(doel, fout))
                std::fprintf(stderr, "%s: historie%d noemt %s, dat niet naast het geschreven document staat (%s)\n",
                             plan->PlanNaam.c_str(), nr, genoemd.c_str(),
                             fs::is_regular_file(bron, fout) ? ("het staat in " + bron.parent_path().string()).c_str() : "ook niet naast het invoerbestand");
            genoemd = naam;
        }
    }
}

// invoerxml BESTAND... [--uit MAP] [--vergelijk]: every plan of each input document written as
// an input document of schema 13, MAP/<file>_inp.xml (_<n> from the second plan on); with
// --vergelijk each is read back and the fields that differ from the plan are printed.
int InvoerXml(int argc, char** argv) {
    std::vector<std::string> bestanden;
    std::string map = ".";
    bool vergelijk = false;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--uit") == 0 && i + 1 < argc)
            map = argv[++i];
        else if (std::strcmp(argv[i], "--vergelijk") == 0)
            vergelijk = true;
        else if (argv[i][0] == '-')
            bestanden.clear(), i = argc;  // an unknown option: only the usage
        else
            bestanden.emplace_back(argv[i]);
    }
    if (bestanden.empty()) {
        std::fprintf(stderr, "Gebruik: invoerxml BESTAND... [--uit MAP] [--vergelijk]\n");
        return 2;
    }
    int resultaat = 0;
    try {
        // The first document of each input; a later one is compared as it is named.
        std::vector<std::string> eerste;
        for (const std::string& b : bestanden)
            eerste.push_back(tolvane::BestandInMap(map, std::filesystem::path(b).stem().string() + "_inp.xml"));
        if (const std::string fout = tolvane::tool::InvoerAlsUitvoer(bestanden, eerste, "kies een andere uitvoermap (--uit)");
            !fout.empty())
            throw tolvane::EInOutFout(fout);
        tolvane::MaakUitvoerMap(map);
        // What a stopped run of ours left there goes before this one writes.
        tolvane::tool::RuimAchtergelatenOp(map);
        auto normen = std::make_unique<tolvane::TNormen>();
        normen->VulNormen();
        tolvane::TBestandsnamen uitNamen;
        for (const std::string& bestand : bestanden) {
            tolvane::TPlanLijst plannen;
            tolvane::TRapportage rapportage;
            tolvane::TMeldingen meldingen;
            tolvane::xml::Document doc;
            doc.LaadBestand(bestand);
            tolvane::Bewaakt(bestand + ": ",
                             [&] { tolvane::UitlezenXML(true, plannen, doc, normen.get(), &rapportage, &meldingen); });
            if (plannen.empty()) resultaat = 1;
            const std::string stam = std::filesystem::path(bestand).stem().string();
            std::vector<std::string> uitvoer;
            for (std::size_t p = 0; p < plannen.size(); ++p) {
                const std::string naam = p == 0 ? stam : stam + "_" + std::to_string(p + 1);
                std::string melding;
                uitvoer.push_back(tolvane::BestandInMap(map, uitNamen.Geef(naam, "_inp.xml", &melding)));
                if (!melding.empty()) std::fprintf(stderr, "%s\n", melding.c_str());
            }
            // A current year names the files its history years went into, as the main job looks
            // for them beside it; a year it names by a file of its own is told, not copied.
            NoemHistorieJaren(plannen, uitvoer, bestand, map);
            for (std::size_t p = 0; p < plannen.size(); ++p) {
                const std::string& uit = uitvoer[p];
                // The plan keeps its own name; only a plan without one takes its file's.
                const std::string naam = plannen[p]->PlanNaam.empty() ? std::filesystem::path(uit).stem().string()
                                                                      : plannen[p]->PlanNaam;
                std::string tekst;
                // A plan that was not written whole is not saved: an earlier file stays as it was.
                const std::size_t vooraf = meldingen.size();
                if (!tolvane::InvoerXmlTekst(naam, &meldingen, plannen[p]->Invoer, normen.get(), tekst)) {
                    // Shown already outside a library; the list only holds it inside one.
                    for (std::size_t m = vooraf; m < meldingen.size(); ++m) std::fprintf(stderr, "%s\n", meldingen[m].c_str());
                    resultaat = 1;
                    continue;
                }
                if (const std::string fout = tolvane::tool::InvoerAlsUitvoer(bestanden, {uit}, "kies een andere uitvoermap (--uit)");
                    !fout.empty()) {
                    std::fprintf(stderr, "%s\n", fout.c_str());
                    resultaat = 1;
                    continue;
                }
                tolvane::SchrijfVeilig(uit, tekst);
                std::printf("%s\n", uit.c_str());
                if (!vergelijk) continue;
                tolvane::TPlanLijst terug;
                tolvane::xml::Document terugDoc;
                terugDoc.LaadTekst(tekst);
                tolvane::UitlezenXML(true, terug, terugDoc, normen.get(), &rapportage, &meldingen);
                if (terug.size() != 1) {
                    std::fprintf(stderr, "%s: niet terug te lezen\n", uit.c_str());
                    resultaat = 1;
                    continue;
                }
                for (const auto& v : tolvane::TerugleesVerschillen(plannen[p]->Invoer, terug.front()->Invoer)) {
                    std::printf("  %s: %s -> %s\n", v.Naam.c_str(), v.WaardeA.c_str(), v.WaardeB.c_str());
                    resultaat = 1;
                }
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", tolvane::FoutOorzaak(e).c_str());
        return 1;
    }
    return resultaat;
}

// The documents and the value of one option (`optie` VALUE) from the arguments; false when an
// argument is unknown or the option is missing while required.
bool LeesDocumentenEnOptie(int argc, char** argv, const char* optie, std::vector<std::string>& documenten,
                           std::string* waarde) {
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (waarde && a == optie && i + 1 < argc) {
            *waarde = argv[++i];
        } else if (a.starts_with("--")) {
            return false;
        } else {
            documenten.push_back(a);
        }
    }
    return !documenten.empty() && (!waarde || !waarde->empty());
}

// screening DOCUMENT...: per plan the number of findings (UitslagScreening) and the findings,
// their six texts separated by tabs. Plans without screening chosen say so.
int Screening(int argc, char** argv) {
    std::vector<std::string> documenten;
    if (!LeesDocumentenEnOptie(argc, argv, "", documenten, nullptr)) {
        std::fprintf(stderr, "Gebruik: screening DOCUMENT...\n");
        return 2;
    }
    try {
        auto normen = std::make_unique<tolvane::TNormen>();
        normen->VulNormen();
        // The screening the one run made of each plan, as every door writes it.
        return VoorElkBerekendPlan(documenten, *normen, [&](const std::string& bestand, const tolvane::TPlan& plan,
                                                            const tolvane::TRekenInvoer& invoer,
                                                            tolvane::TRekenUitvoer& uitvoer,
                                                            const tolvane::TReken&, tolvane::TMeldingen&,
                                                            const tolvane::THistorie*, const TJaarExtra& extra) {
            std::printf("# %s: %s\n", bestand.c_str(), plan.PlanNaam.c_str());
            if (!extra.Gescreend || !extra.Screening) {
                std::printf("geen screening\n");
                return plan.Invoer.HistorieNr != 0 || !plan.Invoer.ScreeningAan || invoer.isMestCheck ||
                       !invoer.jnRekenKringloop;
            }
            std::printf("UitslagScreening=%d\n", uitvoer.UitslagScreening);
            for (const tolvane::TScreening& s : *extra.Screening)
                std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", s.FScreen_oms.c_str(), s.FScreen_eenh.c_str(),
                            s.FScreen_min.c_str(), s.FScreen_max.c_str(), s.FScreen_val.c_str(),
                            s.FScreen_res.c_str());
            return true;
        });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", tolvane::FoutOorzaak(e).c_str());
        return 1;
    }
}

// studiegroep DOCUMENT... --stg FILE: every calculated plan added as a column to the study-group
// file, titled with its input file name and farmer's name.
int Studiegroep(int argc, char** argv) {
    std::vector<std::string> documenten;
    std::string stg;
    if (!LeesDocumentenEnOptie(argc, argv, "--stg", documenten, &stg)) {
        std::fprintf(stderr, "Gebruik: studiegroep DOCUMENT... --stg BESTAND\n");
        return 2;
    }
    try {
        if (const std::string fout = tolvane::tool::InvoerAlsUitvoer(documenten, {tolvane::StudiegroepBestand(stg)},
                                                                     "kies een ander bestand (--stg)");
            !fout.empty())
            throw tolvane::EInOutFout(fout);
        auto normen = std::make_unique<tolvane::TNormen>();
        normen->VulNormen();
        const int resultaat = VoorElkBerekendPlan(
            documenten, *normen,
            [&](const std::string&, const tolvane::TPlan& plan, const tolvane::TRekenInvoer&,
                tolvane::TRekenUitvoer& uitvoer, const tolvane::TReken&, tolvane::TMeldingen&,
                const tolvane::THistorie*, const TJaarExtra&) {
                const tolvane::TStudiegroepInvoer venster{plan.Invoer.Bestand_Naam, plan.Invoer.Veehouder};
                const bool gelukt = tolvane::SchrijfStudiegroep(stg, venster, uitvoer);
                if (gelukt)
                    std::printf("%s: kolom %s\n", tolvane::StudiegroepBestand(stg).c_str(),
                                tolvane::StudiegroepKolomTitel(venster).c_str());
                return gelukt;
            });
        return resultaat;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", tolvane::FoutOorzaak(e).c_str());
        return 1;
    }
}

// controle DOCUMENT --map MAP: the control file of every calculated plan, MAP/<plan>.aid (a
// visible name, never one the run has written already), with the window texts as the input
// sheets show the plan.
int Controle(int argc, char** argv) {
    std::vector<std::string> documenten;
    std::string map;
    if (!LeesDocumentenEnOptie(argc, argv, "--map", documenten, &map) || documenten.size() != 1) {
        std::fprintf(stderr, "Gebruik: controle DOCUMENT --map MAP\n");
        return 2;
    }
    try {
        std::error_code mapFout;
        std::filesystem::create_directories(map, mapFout);
        if (mapFout) throw tolvane::EInOutFout("Map \"" + map + "\" kan niet worden gemaakt: " + mapFout.message());
        // The plans' names are known only once they are read; a control file can reach the
        // input only through a name already in the folder (the input itself, or a link to it),
        // so every .aid there is compared before anything is written.
        std::vector<std::string> aidInMap;
        for (const auto& e : std::filesystem::directory_iterator(map, mapFout))
            if (tolvane::KleineLetters(e.path().extension().string()) == ".aid") aidInMap.push_back(e.path().string());
        if (const std::string fout = tolvane::tool::InvoerAlsUitvoer(documenten, aidInMap, "kies een andere map (--map)");
            !fout.empty())
            throw tolvane::EInOutFout(fout);
        auto normen = std::make_unique<tolvane::TNormen>();
        normen->VulNormen();
        tolvane::TBestandsnamen aidNamen;
        return VoorElkBerekendPlan(documenten, *normen, [&](const std::string&, const tolvane::TPlan& plan,
                                                            const tolvane::TRekenInvoer& invoer,
                                                            tolvane::TRekenUitvoer& uitvoer, const tolvane::TReken&, tolvane::TMeldingen&,
                                                            const tolvane::THistorie*, const TJaarExtra&) {
            const tolvane::TAidVenster venster = tolvane::AidVensterUitPlan(plan.Invoer, *normen);
            std::string melding;
            const std::string naam = aidNamen.Geef(plan.PlanNaam, ".aid", &melding);
            if (!melding.empty()) std::fprintf(stderr, "%s\n", melding.c_str());
            tolvane::SchrijfAidfile(tolvane::BestandInMap(map, naam), venster, invoer, uitvoer);
            return true;
        });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", tolvane::FoutOorzaak(e).c_str());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string opdracht = argc > 1 ? argv[1] : "info";
    // The calculating commands take the edition as the main job does; "scherm" passes its own
    // to the window.
    std::vector<char*> args(argv, argv + argc);
    if (opdracht != "scherm")
        for (std::size_t i = 2; i + 1 < args.size(); ++i)
            if (std::strcmp(args[i], "--editie") == 0) {
                gEditieOptie = args[i + 1];
                if (gEditieOptie.empty()) {
                    std::fprintf(stderr, "--editie zonder editie\n");
                    return 2;
                }
                args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
                break;
            }
    argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();
    tolvane::tool::ZetEditieOptie(gEditieOptie);
    tolvane::RuimTijdelijkeBestandenOpBijOnderbreking();
    tolvane::BeperkGeheugenVanDraden();
    // A pipe or device among the files would hold a command for ever; folders are options' values.
    for (int i = 2; i < argc; ++i)
        if (const std::string fout = tolvane::tool::GeenGewoonBestand(argv[i]);
            !fout.empty() && !std::filesystem::is_directory(argv[i])) {
            std::fprintf(stderr, "%s\n", fout.c_str());
            return 2;
        }
    if (opdracht == "info" || opdracht == "--help" || opdracht == "-h") return Info();
    if (opdracht == "getal") return Getal(argc - 2, argv + 2);
    if (opdracht == "tvn") return Tvn(argc - 2, argv + 2);
    if (opdracht == "plannen") return Plannen(argc - 2, argv + 2);
    if (opdracht == "reken") return Reken(argc - 2, argv + 2);
    if (opdracht == "beschrijving") return Beschrijving(argc - 2, argv + 2);
    if (opdracht == "dump") return Dump(argc - 2, argv + 2);
    if (opdracht == "invoerxml") return InvoerXml(argc - 2, argv + 2);
    if (opdracht == "screening") return Screening(argc - 2, argv + 2);
    if (opdracht == "studiegroep") return Studiegroep(argc - 2, argv + 2);
    if (opdracht == "controle") return Controle(argc - 2, argv + 2);
    if (opdracht == "signalen") return Signalen(argc - 2, argv + 2);
    if (opdracht == "rapport") return tolvane::tool::Rapport(argc - 2, argv + 2);
    if (opdracht == "scherm") return tolvane::Scherm(argc - 2, argv + 2);
    if (opdracht == "pagina") return tolvane::Pagina(argc - 2, argv + 2);
    std::fprintf(stderr, "Onbekende opdracht: %s\n", opdracht.c_str());
    return 2;
}
