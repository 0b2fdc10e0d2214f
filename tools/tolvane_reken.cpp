// tolvane-reken: the main job. Every input file (an input document or a native .tvn file) is
// run as a batch started from the command line runs it: every current-year plan is converted,
// checked and calculated with its history years, its signals are evaluated and it is screened,
// and the file's output document MAP/<file>_out.xml gets one PLAN per plan. A file whose
// document could not be filled whole gets no document (an earlier one stays as it was). The
// signals of every plan go into the run's signal list MAP/Bedrijven.sgn, as a batch writes it.
// With --rapport the report of every calculated plan is written as MAP/<file>_<plan number>_rap<k>.pdf,
// k the number of the document's report choice (0 free choice, 1 short overview, 2 complete); a
// document asking for all reports gets _rap1.pdf and _rap2.pdf, as the libraries name them. The
// plan number counts the file's plans from 1. The program of each file follows from its root
// element (tools/document_run.h); --programma chooses one, and a file whose family it does not
// take is refused with a message naming both.
//
//   tolvane-reken [--uit MAP] [--dump NAAM] [--programma vum|zuz|qf] [--samenvatting] [--rapport] FILE...
//
// Exit code 0 when every plan completed and every document was written, 1 otherwise, 2 on
// wrong use.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/driver/driver.h"
#include "calc/driver/history.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "input/native_file_norms.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/paths.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "model/safe_write.h"
#include "model/version.h"
#include "report/report.h"
#include "results/navigator.h"
#include "results/output_writer.h"
#include "results/dump.h"
#include "results/screening.h"
#include "results/signal_file.h"
#include "results/signals.h"
#include "summary.h"
#include "tools/document_run.h"
#include "xml/document.h"
#include "xml/import.h"
#include "xml/plan_stream.h"

namespace fs = std::filesystem;
using namespace tolvane;
using namespace tolvane::tool;

namespace {

struct TOpties {
    std::string Map = ".";
    std::string Dump;
    std::optional<TProgramma> Programma;  // the family of each document, unless asked
    bool Samenvatting = false;
    bool Rapport = false;
    std::vector<std::string> Bestanden;
};

int Gebruik() {
    std::fprintf(stderr, "Gebruik: tolvane-reken [--uit MAP] [--dump NAAM] [--programma vum|zuz|qf] [--samenvatting] [--rapport] BESTAND...\n");
    return 2;
}

struct TBestandUitslag {
    bool AlleCompleet = true;
    bool Gevuld = true;
    bool Rapporten = true;  // every report asked for was written
};

// What the files of one run share: the signal list, with the number of farm-years it holds,
// and the dump rows of the document being filled, appended only once the document is in place.
struct TRun {
    TSignaalBestand Signalen;
    std::size_t Blokken = 0;
    std::vector<TDumpRij> DumpRijen;

    // One farm-year's block: the name of its input file, then its signals.
    void SchrijfSignalen(const std::string& kop, const TSignaleringen& invoer, const TSignaleringen& resultaat) {
        Signalen.SchrijfRegel(kop);
        SchrijfSignaleringRegels(Signalen, invoer, resultaat);
        ++Blokken;
    }
    TDumpInstelling Dump() {
        TDumpInstelling dump;
        dump.BatchActief = true;
        dump.BewaardeRijen = &DumpRijen;
        return dump;
    }
};

// The output document of one input file, written while its plans are filled, so that a document
// of many plans is never held whole: each finished PLAN goes to a temporary file in the output
// folder, which takes the document's name only once the document is whole (and its dump rows
// are appended). When the temporary file cannot be made, the document is held and written
// whole at the end, which then tells why it cannot be.
bool SchrijfDocumentMetDump(const std::string& bestand, const std::string& uit, const std::string& tekst, TRun& run,
                            std::size_t& getoond);
bool PlaatsDocument(const std::string& bestand, const std::string& uit, const fs::path& tijdelijk, TRun& run,
                    std::size_t& getoond);
void MeldSchrijffout(const std::string& bestand, const std::string& melding, const TRun& run,
                     std::size_t& getoond);

class TUitvoerBestand {
public:
    TUitvoerBestand(const std::string& map, const std::string& stam, xml::Document& doc)
        : doc_(doc),
          tijdelijk_(fs::path(map) / ("." + stam + "_out.xml~" + std::to_string(::getpid()))),
          stroom_(doc, "PLAN", [this](std::string_view tekst) { Voeg(tekst); }) {
        fd_ = ::open(tijdelijk_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        weghalen_ = fd_ >= 0;
    }
    ~TUitvoerBestand() {
        if (fd_ >= 0) ::close(fd_);
        if (weghalen_) {
            std::error_code weg;
            fs::remove(tijdelijk_, weg);
        }
    }
    TUitvoerBestand(const TUitvoerBestand&) = delete;
    TUitvoerBestand& operator=(const TUitvoerBestand&) = delete;

    // The plans filled since the last call go to the file.
    void Schrijf() {
        if (fd_ < 0 || fout_ != 0) return;
        try {
            stroom_.Schrijf();
        } catch (const std::exception&) {
            // Nothing written yet: the document is held whole and written at the end; else
            // what is written is no longer whole.
            if (!stroom_begonnen_)
                Stop();
            else
                fout_ = EIO;
        }
    }

    // Puts the whole document in place as `uit` with its dump rows; false after a message.
    bool Plaats(const std::string& bestand, const std::string& uit, TRun& run, std::size_t& getoond) {
        if (fd_ < 0) return SchrijfDocumentMetDump(bestand, uit, doc_.Tekst(), run, getoond);
        if (fout_ == 0) stroom_.Sluit();
        struct stat oud{};
        if (fout_ == 0 && ::stat(uit.c_str(), &oud) == 0 && S_ISREG(oud.st_mode) && run.DumpRijen.empty())
            ::fchmod(fd_, oud.st_mode & 07777);
        if (fout_ == 0 && ::fsync(fd_) != 0) fout_ = errno;
        if (::close(fd_) != 0 && fout_ == 0) fout_ = errno;
        fd_ = -1;
        if (fout_ != 0) {
            MeldSchrijffout(bestand, "Kan bestand \"" + uit + "\" niet schrijven: " + Systeemfout(fout_), run,
                            getoond);
            return false;
        }
        // Placed, or taken away by the placing.
        weghalen_ = false;
        return PlaatsDocument(bestand, uit, tijdelijk_, run, getoond);
    }

private:
    void Voeg(std::string_view tekst) {
        stroom_begonnen_ = true;
        while (!tekst.empty() && fout_ == 0) {
            const ssize_t n = ::write(fd_, tekst.data(), tekst.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0)
                fout_ = errno;
            else
                tekst.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    void Stop() {
        ::close(fd_);
        fd_ = -1;
        std::error_code weg;
        fs::remove(tijdelijk_, weg);
        weghalen_ = false;
    }

    xml::Document& doc_;
    fs::path tijdelijk_;
    xml::DocumentStroom stroom_;
    int fd_ = -1;
    int fout_ = 0;
    bool stroom_begonnen_ = false;
    bool weghalen_ = false;  // the temporary file is there and not placed
};

// The reports of one calculated plan as MAP/<stam>_<nr>_rap<k>.pdf, k the choice's report number,
// or 1 and 2 when it asks for all reports; none for a number below 0. A report that cannot be
// written is a message; false then.
bool SchrijfRapporten(const TOpties& opties, const std::string& stam, std::size_t nr, const TRapportage& keuze,
                      TRapportGegevens g, TObjRapport& rapport, const std::string& planNaam, std::size_t& getoond) {
    std::vector<std::int32_t> nummers;
    if (keuze.AlleRapporten())
        nummers = {1, 2};
    else if (keuze.RapportKeuzeNr() >= 0)
        nummers = {keuze.RapportKeuzeNr()};
    bool gelukt = true;
    for (const std::int32_t k : nummers) {
        // A free choice keeps the document's sections; all reports take each type's preset.
        TRapportage eigen = keuze;
        if (keuze.AlleRapporten()) eigen.SetRapportKeuzeNr(k);
        g.Rapportage = &eigen;
        const std::string naam =
            (fs::path(opties.Map) / (stam + "_" + std::to_string(nr) + "_rap" + std::to_string(k) + ".pdf")).string();
        try {
            const std::int32_t paginas = SchrijfRapportPdf(rapport, g, naam, "Rapport " + planNaam, kVersie);
            std::printf("Rapport is opgeslagen in: %s (%d pagina's)\n", naam.c_str(), paginas);
        } catch (const std::exception& e) {
            Meld("PDF-rapport " + naam + " niet gemaakt: " + e.what());
            ToonNieuweMeldingen(getoond);
            gelukt = false;
        }
    }
    return gelukt;
}

// The current-year plans of an Ombrisk or ZUZ file, each into its own PLAN of `doc`.
TBestandUitslag RekenPlannen(const std::string& bestand, TInvoerPlannen& plannen, TNormen& normen, TReken& reken,
                             const TOpties& opties, const std::string& dumpNaam, xml::Document& doc,
                             TUitvoerBestand& uit, std::size_t& getoond, TRun& run, const TRapportage& keuze,
                             TObjRapport& rapport) {
    TBestandUitslag uitslag;
    const TDumpInstelling dump = run.Dump();
    bool heeftJaar = false;
    const std::string stam = fs::path(bestand).stem().string();
    for (std::size_t i = 0; i < plannen.Aantal(); ++i) {
        if (plannen.HistorieNr(i) != 0) continue;
        const std::size_t nr = i + 1;
        heeftJaar = true;
        std::unique_ptr<TPlan> plan;
        try {
            plan = plannen.Neem(i);
        } catch (const std::exception& e) {
            Meld(bestand + ": " + e.what());
            ToonNieuweMeldingen(getoond);
            uitslag = {false, false};
            break;
        }
        // Each plan's document part carries the messages of its own year.
        ToonNieuweMeldingen(getoond);
        Meldingenlijst()->clear();
        getoond = 0;
        // The plan is this run's own: its screen input is calculated in place.
        TSchermInvoer& scherm = plan->Invoer;
        const std::string bestandNaam = scherm.Bestand_Naam;
        const TProgramma programma = plannen.Programma();
        ZetProgramma(scherm, programma);
        Meld("BEDRIJF " + IntNaarTekst(scherm.Jaartal));
        auto invoer = std::make_unique<TRekenInvoer>();
        auto uitvoer = std::make_unique<TRekenUitvoer>();
        bool omgezet = false;
        const bool compleet = RekenJaar(scherm, *invoer, *uitvoer, reken, normen, omgezet);
        // The verdict and figures of the year before its history years run on the same driver.
        ToonNieuweMeldingen(getoond);
        std::printf("%s: %s\n", plan->PlanNaam.c_str(), compleet ? "compleet" : "niet compleet");
        if (compleet) {
            if (opties.Samenvatting)
                tool::Samenvatting(*invoer, *uitvoer, reken);
            else
                tool::Kopcijfers(*invoer, *uitvoer);
        }

        THistorieJaren historie;
        const bool metHistorie = programma == prog_vum && compleet && invoer->jnRekenKringloop;
        if (metHistorie) historie.Reken(scherm, plannen, bestand, reken, normen, getoond, true);
        const THistorie* const jaren = &historie.Jaren();
        TSignaleringen signInv, signRes;
        TScreeningLijst screening;
        // The dump's texts, made for the screening, are those of the document's dump blocks.
        TDumpTeksten dumpTeksten;
        TDumpInstelling dumpJaar = dump;
        dumpJaar.Teksten = &dumpTeksten;
        if (omgezet && !scherm.IsMestCheck)
            RekenSignalen(scherm, *invoer, *uitvoer, normen, metHistorie ? jaren : nullptr,
                          compleet && programma == prog_vum, signInv, signRes, screening, &dumpTeksten);

        const bool gevuld =
            programma == prog_zuz
                ? MaakXML_ZUZout(0, plan->PlanNaam, dumpNaam, kVersie, Meldingenlijst(), scherm, *invoer, *uitvoer,
                                 signInv, signRes, doc, dump)
                : MaakXML_ZRout(0, plan->PlanNaam, dumpNaam, kVersie, Meldingenlijst(), scherm, *invoer, *uitvoer,
                                jaren, signInv, signRes, screening, doc, dumpJaar);
        ToonNieuweMeldingen(getoond);
        // A manure check prints no report.
        if (opties.Rapport && compleet && !scherm.IsMestCheck) {
            const TRapportGegevens g = RapportGegevens(rapport, keuze, scherm, *invoer, *uitvoer, normen,
                                                       metHistorie ? jaren : nullptr, signInv, signRes, screening);
            ToonNieuweMeldingen(getoond);
            if (!SchrijfRapporten(opties, stam, nr, keuze, g, rapport, plan->PlanNaam, getoond)) uitslag.Rapporten = false;
        }
        run.SchrijfSignalen(bestandNaam, signInv, signRes);
        uitslag.AlleCompleet = uitslag.AlleCompleet && compleet;
        uitslag.Gevuld = uitslag.Gevuld && gevuld;
        if (!gevuld) break;
        uit.Schrijf();
    }
    if (!heeftJaar) {
        // Only history years: nothing to calculate, and no document that would say so.
        Meld(bestand + ": geen plan van het actuele jaar");
        ToonNieuweMeldingen(getoond);
        uitslag = {false, false};
    }
    return uitslag;
}

// A navigator file: its actual set and its prognosis through the navigator, one document.
TBestandUitslag RekenNavigatorBestand(const std::string& bestand, const TPlanLijst& plannen, TNormen& normen, TReken& reken,
                               const std::string& dumpNaam, const std::string& planNaam, xml::Document& doc,
                               std::size_t& getoond, TRun& run, const TOpties& opties, const TRapportage& keuze,
                               TObjRapport& rapport) {
    TBestandUitslag uitslag;
    TNavigator nav;
    TSignaleringen signInv, signRes;
    ToonNieuweMeldingen(getoond);
    Meldingenlijst()->clear();
    getoond = 0;
    const bool compleet = tool::RekenNavigator(plannen, nav, reken, normen, signInv, signRes);
    const TPlan* act = nullptr;
    const TPlan* prog = nullptr;
    for (const auto& plan : plannen) (plan->Invoer.IsJaarPrognose ? prog : act) = plan.get();
    const TDumpInstelling dump = run.Dump();
    uitslag.Gevuld = MaakXML_QFout(planNaam, dumpNaam, kVersie, Meldingenlijst(), nav.FSchermInvoerAct,
                                   *nav.FRekenInvoerAct, *nav.FRekenUitvoerAct, nav.FSchermInvoerProg,
                                   *nav.FRekenInvoerProg, *nav.FRekenUitvoerProg, signInv, signRes, doc, dump);
    ToonNieuweMeldingen(getoond);
    // The navigator's signals are those of its prognosis set.
    run.SchrijfSignalen(act ? act->Invoer.Bestand_Naam : prog ? prog->Invoer.Bestand_Naam : bestand, signInv, signRes);
    std::printf("%s: %s\n", planNaam.c_str(), compleet ? "compleet" : "niet compleet");
    uitslag.AlleCompleet = compleet;
    // The navigator's report is that of its prognosis set, with the actual set beside it.
    if (opties.Rapport && compleet) {
        const TRapportGegevens g = NavigatorRapportGegevens(rapport, keuze, nav, normen, signInv, signRes);
        ToonNieuweMeldingen(getoond);
        if (!SchrijfRapporten(opties, planNaam, 1, keuze, g, rapport, planNaam, getoond)) uitslag.Rapporten = false;
    }
    return uitslag;
}

// The document that could not be written: told under its own name, and with dump rows, that
// they are not written either.
void MeldSchrijffout(const std::string& bestand, const std::string& melding, const TRun& run,
                     std::size_t& getoond) {
    std::fprintf(stderr, "Uitvoer naar XML: %s\n", melding.c_str());
    if (run.DumpRijen.empty()) return;
    Meld(bestand + ": zonder uitvoerdocument ook geen regels in de dumpbestanden");
    ToonNieuweMeldingen(getoond);
}

// Puts the document written whole under the temporary name `tijdelijk` beside `uit` in place
// with its dump rows: the rows are appended, and then the document takes its name. Rows that
// cannot all be appended are taken back and keep the document from its place (an earlier one
// stays as it was). False, after a message, when either failed; the temporary file is gone.
bool PlaatsDocument(const std::string& bestand, const std::string& uit, const fs::path& tijdelijk, TRun& run,
                    std::size_t& getoond) {
    const fs::path doel(uit);
    std::error_code weg;
    std::vector<TDumpToevoeging> toegevoegd;
    try {
        toegevoegd = VoegDumpRijenToe(run.DumpRijen, run.Dump(), Meldingenlijst());
    } catch (const std::exception& e) {
        fs::remove(tijdelijk, weg);
        Meld(bestand + ": de dumpregels zijn niet geschreven: " + e.what());
        ToonNieuweMeldingen(getoond);
        std::fprintf(stderr, "%s: het uitvoerdocument is niet geschreven\n", bestand.c_str());
        return false;
    }
    std::error_code fout;
    fs::rename(tijdelijk, doel, fout);
    if (fout) {
        fs::remove(tijdelijk, weg);
        const bool terug = NeemDumpRijenTerug(toegevoegd);
        std::fprintf(stderr, "Uitvoer naar XML: Kan bestand \"%s\" niet schrijven: %s\n", uit.c_str(),
                     fout.message().c_str());
        if (!run.DumpRijen.empty())
            Meld(bestand + (terug ? ": de dumpregels van dit document zijn teruggenomen"
                                  : ": de dumpregels van dit document konden niet worden teruggenomen"));
        ToonNieuweMeldingen(getoond);
        return false;
    }
    // The new name reaches the disk with the folder.
    const fs::path mapPad = doel.has_parent_path() ? doel.parent_path() : fs::path(".");
    const int map = ::open(mapPad.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (map >= 0) {
        ::fsync(map);
        ::close(map);
    }
    return true;
}

// Puts the output document `uit` and its dump rows in place together: the document is written
// under a temporary name beside it, the rows are appended, and then the document takes its
// name. A document that cannot be written adds no row; rows that cannot all be appended are
// taken back and keep the document from its place (an earlier one stays as it was). False,
// after a message, when either failed.
bool SchrijfDocumentMetDump(const std::string& bestand, const std::string& uit, const std::string& tekst, TRun& run,
                            std::size_t& getoond) {
    if (run.DumpRijen.empty()) {
        try {
            SchrijfVeilig(uit, tekst);
            return true;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Uitvoer naar XML: %s\n", e.what());
            return false;
        }
    }
    const fs::path doel(uit);
    const fs::path tijdelijk =
        doel.parent_path() / ("." + doel.filename().string() + "~" + std::to_string(::getpid()));
    try {
        SchrijfVeilig(tijdelijk.string(), tekst);
    } catch (const std::exception& e) {
        // Told under the document's own name.
        std::string melding = e.what();
        const std::string tijdelijkeNaam = tijdelijk.string();
        for (auto p = melding.find(tijdelijkeNaam); p != std::string::npos;
             p = melding.find(tijdelijkeNaam, p + uit.size()))
            melding.replace(p, tijdelijkeNaam.size(), uit);
        MeldSchrijffout(bestand, melding, run, getoond);
        return false;
    }
    return PlaatsDocument(bestand, uit, tijdelijk, run, getoond);
}

}  // namespace

int main(int argc, char** argv) {
    // Verdicts on standard output and messages on standard error stay in order in a log.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    TOpties opties;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--uit" && i + 1 < argc) {
            opties.Map = argv[++i];
        } else if (a == "--samenvatting") {
            opties.Samenvatting = true;
        } else if (a == "--rapport") {
            opties.Rapport = true;
        } else if (a == "--dump" && i + 1 < argc) {
            opties.Dump = argv[++i];
        } else if (a == "--programma" && i + 1 < argc) {
            const std::string p = argv[++i];
            if (p == "vum")
                opties.Programma = prog_vum;
            else if (p == "zuz")
                opties.Programma = prog_zuz;
            else if (p == "qf")
                opties.Programma = prog_qf;
            else
                return Gebruik();
        } else if (a.rfind("--", 0) == 0) {
            return Gebruik();
        } else {
            opties.Bestanden.push_back(a);
        }
    }
    if (opties.Bestanden.empty()) return Gebruik();
    // The dump name is a visible file name inside MAP, never a path of its own.
    if (!opties.Dump.empty() && ZichtbareNaam(opties.Dump) != opties.Dump) return Gebruik();

    ZetModus(modus_batchstart);
    MaakMeldingenlijst();
    int resultaat = 0;
    try {
        fs::create_directories(opties.Map);
        OpenLogbestand((fs::path(opties.Map) / "tolvane-reken.log").string());
        auto normen = std::make_unique<TNormen>();
        normen->VulNormen();
        TReken reken;
        const std::string dumpNaam = opties.Dump.empty() ? "" : (fs::path(opties.Map) / opties.Dump).string();
        TRun run;
        TObjRapport rapport;
        run.Signalen.Open((fs::path(opties.Map) / "Bedrijven.sgn").string());
        // Two input files of one name (from two folders) never write one document.
        TBestandsnamen uitNamen;
        for (const std::string& bestand : opties.Bestanden) {
            const std::string stam = fs::path(bestand).stem().string();
            std::printf("# %s\n", bestand.c_str());
            std::size_t getoond = 0;
            Meldingenlijst()->clear();
            run.DumpRijen.clear();
            std::unique_ptr<TInvoerPlannen> plannen;
            try {
                plannen = std::make_unique<TInvoerPlannen>(bestand, *normen,
                                                           ProgrammaVanBestand(bestand, opties.Programma));
            } catch (const std::exception& e) {
                Meld(bestand + ": " + e.what());
                ToonNieuweMeldingen(getoond);
                resultaat = 1;
                continue;
            }
            xml::Document doc;
            TUitvoerBestand uitBestand(opties.Map, stam, doc);
            const TBestandUitslag uitslag =
                plannen->Programma() == prog_qf
                    ? RekenNavigatorBestand(bestand, plannen->Lijst(), *normen, reken, dumpNaam, stam, doc, getoond, run,
                                     opties, plannen->Keuze(), rapport)
                    : RekenPlannen(bestand, *plannen, *normen, reken, opties, dumpNaam, doc, uitBestand, getoond,
                                   run, plannen->Keuze(), rapport);
            if (!uitslag.AlleCompleet || !uitslag.Rapporten) resultaat = 1;
            if (!uitslag.Gevuld) {
                std::fprintf(stderr, "%s: het uitvoerdocument is niet geschreven\n", bestand.c_str());
                resultaat = 1;
                continue;
            }
            std::string melding;
            const std::string uit = (fs::path(opties.Map) / uitNamen.Geef(stam, "_out.xml", &melding)).string();
            if (!melding.empty()) {
                Meld(bestand + ": " + melding);
                ToonNieuweMeldingen(getoond);
            }
            if (uitBestand.Plaats(bestand, uit, run, getoond))
                std::printf("XML-bestand is aangemaakt met de naam %s\n", uit.c_str());
            else
                resultaat = 1;
        }
        // Written once the last file is done, and only with a farm-year in it: a run that read
        // nothing leaves an earlier list as it was.
        if (run.Blokken > 0) {
            try {
                run.Signalen.Sluit();
                std::printf("Signaleringen zijn opgeslagen in: %s\n", run.Signalen.Naam().c_str());
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s\n", e.what());
                resultaat = 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        resultaat = 1;
    }
    SluitLogbestand();
    return resultaat;
}
