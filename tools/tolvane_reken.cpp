// tolvane-reken: the main job. Every input file (an input document or a native .tvn file) is
// run as a batch started from the command line runs it: every current-year plan is converted,
// checked and calculated with its history years, its signals are evaluated and it is screened,
// and the file's output document MAP/<file>_out.xml gets one PLAN per plan. A file whose
// document could not be filled whole gets no document (an earlier one stays as it was). The
// signals of every plan go into the run's signal list MAP/Bedrijven.sgn, as a batch writes it.
// With --rapport the report of every calculated plan is written as MAP/<file>_<plan number>_rap<k>.pdf,
// k the number of the document's report choice (0 free choice, 1 short overview, 2 complete); a
// document asking for all reports gets _rap1.pdf and _rap2.pdf, as the libraries name them. The
// plan number counts the file's plans from 1. The reports are drawn last, once every document of
// the run and the signal list are in place, so a report that cannot be drawn costs none of them;
// a file whose document is not written gets no report (and says so). The program of
// each file follows from its root element (tools/document_run.h); --programma chooses one, and a
// file whose family it does not take is refused with a message naming both.
//
// The edition calculated as is --editie's, else TOLVANE_EDITIE's, else the family's full edition
// (vum_intern, zuz_intern, qf_navigator); what the edition leaves out of a plan is said once per
// plan (input/edition_scope.h), and the output document and report footer name the edition; the
// report is that edition's.
//
//   tolvane-reken [--uit MAP] [--dump NAAM] [--programma vum|zuz|qf] [--editie EDITIE] [--samenvatting]
//                 [--rapport] FILE...
//
// Every output name is given before anything is written (a second input file of the same name
// gets <file>_2 for its document and reports), a run that would replace one of its inputs is
// refused, and the run holds its folder so that a second run on it is refused.
//
// Exit code 0 when every plan completed and every document and report was written, 1 otherwise
// (a dump table that kept a row out, a folder another run holds), 2 on wrong use or a run that
// would replace one of its inputs.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/driver/driver.h"
#include "calc/driver/history.h"
#include "input/convert.h"
#include "input/edition_scope.h"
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
#include "report/text_measure.h"
#include "results/navigator.h"
#include "results/output_writer.h"
#include "results/dump.h"
#include "results/screening.h"
#include "results/signal_file.h"
#include "results/signals.h"
#include "summary.h"
#include "tools/document_run.h"
#include "tools/door_files.h"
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
    std::optional<TRelease> Editie;       // --editie or TOLVANE_EDITIE; none: the family's full edition
    std::string EditieNaam;
    bool Samenvatting = false;
    bool Rapport = false;
    std::vector<std::string> Bestanden;
};

int Gebruik() {
    std::fprintf(stderr, "Gebruik: tolvane-reken [--uit MAP] [--dump NAAM] [--programma vum|zuz|qf] [--editie EDITIE] [--samenvatting] [--rapport] BESTAND...\n");
    return 2;
}

struct TBestandUitslag {
    bool AlleCompleet = true;
    bool Gevuld = true;
};

// An input file as the disk holds it: the reports are drawn from it once more, only while it is
// the file its documents were calculated from.
struct TBestandId {
    dev_t Apparaat = 0;
    ino_t Inode = 0;
    off_t Grootte = -1;
    timespec Gewijzigd{};
    bool operator==(const TBestandId& b) const {
        return Apparaat == b.Apparaat && Inode == b.Inode && Grootte == b.Grootte &&
               Gewijzigd.tv_sec == b.Gewijzigd.tv_sec && Gewijzigd.tv_nsec == b.Gewijzigd.tv_nsec;
    }
};
TBestandId IdVan(const std::string& bestand) {
    struct stat st{};
    if (::stat(bestand.c_str(), &st) != 0) return {};
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

// The reports a calculated plan asks for, MAP/<stem>_<nr>_rap<k>.pdf: k the choice's report
// number, or 1 and 2 for a choice of all reports. They are drawn once every document of the run
// and the signal list are in place (TekenRapporten), from the plan calculated once more: a report
// that cannot be drawn, even one whose drawing brings the program down, costs no other output.
struct TRapportPlan {
    std::size_t Plan = 0;  // the plan's index in its file (TInvoerPlannen)
    std::string PlanNaam;
    std::string RekenDatumTijd;  // as its document says it was calculated
    std::vector<std::pair<std::int32_t, std::string>> Rapporten;  // report number, file name
};
struct TRapportBestand {
    std::string Bestand;  // the input file
    TProgramma Programma = prog_vum;
    TBestandId Id;
    std::vector<TRapportPlan> Plannen;
};

// What the files of one run share: the signal list, with the number of farm-years it holds,
// and the dump rows of the document being filled, appended only once the document is in place.
struct TRun {
    TSignaalBestand Signalen;
    std::size_t Blokken = 0;
    std::vector<TDumpRij> DumpRijen;
    TRunSleutels Sleutels;  // the dump keys given in this run
    // The stem of the file being run's outputs (<stem>_out.xml, <stem>_<n>_rap<k>.pdf): its input
    // file's, made distinct within the run.
    std::string Stam;
    bool DumpOnvolledig = false;  // a table kept a row out: the run does not end as a success
    // The reports of the file being run, asked for while it is calculated: they are drawn only
    // once its document is in place, so a plan whose document is not written has none, and an
    // earlier report of that name stays as it was.
    TRapportBestand Rapporten;
    // The reports of the files whose documents are in place, drawn once the run's other
    // outputs are.
    std::vector<TRapportBestand> TeTekenen;

    TRun() = default;
    TRun(const TRun&) = delete;
    TRun& operator=(const TRun&) = delete;

    // One farm-year's block: its heading (SignaalKop), then its signals.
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
void MeldNu(const std::string& tekst, std::size_t& getoond);

class TUitvoerBestand {
public:
    TUitvoerBestand(const std::string& uit, xml::Document& doc)
        : doc_(doc), stroom_(doc, "PLAN", [this](std::string_view tekst) { Voeg(tekst); }) {
        // Made exclusively under a name no one foresees, so a link planted beside the document
        // never gets it.
        std::string tijdelijk;
        try {
            fd_ = MaakTijdelijkBestand(uit, tijdelijk);
        } catch (const EInOutFout&) {
            fd_ = -1;
        }
        tijdelijk_ = tijdelijk;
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
        } catch (const std::exception& e) {
            // Nothing written yet: the document is held whole and written at the end; else
            // what is written is no longer whole, and why is told.
            if (!stroom_begonnen_)
                Stop();
            else
                fout_ = dynamic_cast<const std::bad_alloc*>(&e) ? ENOMEM : EIO;
        }
    }

    // Puts the whole document in place as `uit` with its dump rows; false after a message.
    bool Plaats(const std::string& bestand, const std::string& uit, TRun& run, std::size_t& getoond) {
        if (fd_ < 0) return SchrijfDocumentMetDump(bestand, uit, doc_.Tekst(), run, getoond);
        if (fout_ == 0) stroom_.Sluit();
        struct stat oud{};
        if (fout_ == 0 && ::lstat(uit.c_str(), &oud) == 0 && S_ISREG(oud.st_mode) && run.DumpRijen.empty())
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

// Why a report was not made: memory that ran out while its plan was read or calculated again is
// the report's lack of memory, as while it is drawn (the document was calculated).
std::string RapportOorzaak(const std::exception& e) {
    return dynamic_cast<const std::bad_alloc*>(&e) ? std::string(kRapportGeheugenOp) : e.what();
}

// What a report brought down by its drawing leaves: nothing else of the run is lost.
constexpr const char* kAlIngeschreven = "; de uitvoerdocumenten en de signaleringen zijn wel geschreven";

// The reports of plan `nr` (index `plan` in its file) that the document's choice asks for, named
// as they will be written; a choice of no report (a number below 0) is said.
void VraagRapporten(const TOpties& opties, TRun& run, const TRapportage& keuze, std::size_t plan, std::size_t nr,
                    const std::string& planNaam, const std::string& rekenDatumTijd, std::size_t& getoond) {
    std::vector<std::int32_t> nummers;
    if (keuze.AlleRapporten())
        nummers = {1, 2};
    else if (keuze.RapportKeuzeNr() >= 0)
        nummers = {keuze.RapportKeuzeNr()};
    if (nummers.empty()) {
        MeldNu(run.Rapporten.Bestand + ": plan " + IntNaarTekst(static_cast<long long>(nr)) + ": " + GeenRapportTekst(keuze),
               getoond);
        return;
    }
    TRapportPlan p{plan, planNaam, rekenDatumTijd, {}};
    for (const std::int32_t k : nummers) {
        const std::string kort = run.Stam + "_" + std::to_string(nr) + "_rap" + std::to_string(k) + ".pdf";
        p.Rapporten.emplace_back(k, (fs::path(opties.Map) / kort).string());
    }
    run.Rapporten.Plannen.push_back(std::move(p));
}

// The current-year plans of an Ombrisk or ZUZ file, each into its own PLAN of `doc`.
TBestandUitslag RekenPlannen(const std::string& bestand, TInvoerPlannen& plannen, TNormen& normen, TReken& reken,
                             const TOpties& opties, const std::string& dumpNaam, xml::Document& doc,
                             TUitvoerBestand& uit, std::size_t& getoond, TRun& run, const TRapportage& keuze) {
    TBestandUitslag uitslag;
    const TDumpInstelling dump = run.Dump();
    // Asked before the plans are taken out of the list.
    const std::string weigering =
        ActueelJaarWeigering(bestand, plannen.Aantal(), [&](std::size_t i) { return plannen.HistorieNr(i); });
    // The document of a file whose plan i failed is not written: its later plans are not
    // calculated, and that is said.
    const auto slaOver = [&](std::size_t i) {
        std::size_t overig = 0;
        for (std::size_t j = i + 1; j < plannen.Aantal(); ++j) overig += plannen.HistorieNr(j) == 0 ? 1 : 0;
        if (overig == 0) return;
        Meld(bestand + ": " + IntNaarTekst(static_cast<long long>(overig)) +
             (overig == 1 ? " volgend plan is" : " volgende plannen zijn") +
             " niet doorgerekend, omdat het uitvoerdocument niet wordt geschreven");
        ToonNieuweMeldingen(getoond);
    };
    std::size_t actueel = 0;  // the current-year plans taken so far
    for (std::size_t i = 0; i < plannen.Aantal(); ++i) {
        if (plannen.HistorieNr(i) != 0) continue;
        const std::size_t nr = i + 1;
        std::unique_ptr<TPlan> eigen;
        try {
            eigen = plannen.Neem(i);
        } catch (const std::exception& e) {
            Meld(bestand + ": " + FoutOorzaak(e));
            ToonNieuweMeldingen(getoond);
            uitslag = {false, false};
            slaOver(i);
            break;
        }
        // Each plan's document part carries the messages of its own year.
        ToonNieuweMeldingen(getoond);
        Meldingenlijst()->clear();
        getoond = 0;
        // The plan is this run's own: it goes into the run whole, its screen input run where it
        // stands, and the year keeps it.
        const TPlan& plan = *eigen;
        ++actueel;
        Meld("BEDRIJF " + IntNaarTekst(plan.Invoer.Jaartal));
        TBedrijfsjaar jaar(nullptr);
        const THistorieBron historie = plannen.HistorieVan(plan.Invoer, normen);
        TRunInstelling instelling = RunInstelling(opties.Editie, plan.PlanNaam);
        instelling.Aangepast = plan.Aangepast;
        RekenBedrijfsjaar(SchermVanPlan(std::move(eigen)), historie, reken, normen, instelling, jaar);
        const TSchermInvoer& scherm = *jaar.Scherm;
        const bool compleet = jaar.Compleet;
        ToonNieuweMeldingen(getoond);
        // The figures are those of an edition, which is named with them.
        std::printf("%s: editie %s\n", plan.PlanNaam.c_str(), NaamVan(jaar.Editie).c_str());
        std::printf("%s: %s\n", plan.PlanNaam.c_str(), compleet ? "compleet" : "niet compleet");
        if (compleet) {
            if (opties.Samenvatting)
                tool::Samenvatting(*jaar.Invoer, *jaar.Uitvoer, reken);
            else
                tool::Kopcijfers(*jaar.Invoer, *jaar.Uitvoer);
        }
        for (int h = 1; h <= 2; ++h) {
            if (!jaar.HistorieBerekend[h - 1]) continue;
            const THistorie& jaren = *jaar.Historie;
            const bool gelukt = h == 1 ? jaren.jnHistorie1() : jaren.jnHistorie2();
            const TRekenInvoer& hi = h == 1 ? *jaren.FRekenInvoer1 : *jaren.FRekenInvoer2;
            const std::int32_t hJaar = (h == 1 ? jaren.FSchermInvoer1 : jaren.FSchermInvoer2).Jaartal;
            std::printf("  historie %d (%d): %s\n", h, hJaar, gelukt ? "compleet" : "niet compleet");
            if (gelukt) Kopcijfers(hi, h == 1 ? *jaren.FRekenUitvoer1 : *jaren.FRekenUitvoer2);
        }
        // A history year the plan has that failed fails the run: its figures are not what they say.
        if (jaar.HistorieMislukt)
            std::printf("%s: een historiejaar is niet doorgerekend\n", plan.PlanNaam.c_str());
        TDumpInstelling planDump = dump;
        planDump.Sleutel = DumpSleutel(plan.PlanNaam, scherm.Bestand_Naam);
        run.Sleutels.Geef(&jaar, planDump, Meldingenlijst());
        const bool gevuld =
            VulUitvoerDocument(jaar, 0, plan.PlanNaam, dumpNaam, kVersie, Meldingenlijst(), doc, planDump);
        ToonNieuweMeldingen(getoond);
        uitslag.AlleCompleet = uitslag.AlleCompleet && compleet && !jaar.HistorieMislukt;
        uitslag.Gevuld = uitslag.Gevuld && gevuld;
        // A plan whose document part could not be filled gets no report and no signal block.
        if (!gevuld) {
            slaOver(i);
            break;
        }
        // A manure check prints no report.
        if (opties.Rapport && compleet && !scherm.IsMestCheck)
            VraagRapporten(opties, run, keuze, i, nr, plan.PlanNaam, jaar.Uitvoer->RekenDatumTijd, getoond);
        run.SchrijfSignalen(SignaalKop(bestand, actueel), jaar.SignInv, jaar.SignRes);
        uit.Schrijf();
    }
    if (!weigering.empty()) {
        // Only history years: nothing to calculate, and no document that would say so.
        Meld(weigering);
        ToonNieuweMeldingen(getoond);
        uitslag = {false, false};
    }
    return uitslag;
}

// A navigator file: its actual set and its prognosis through the navigator, one document.
TBestandUitslag RekenNavigatorBestand(const std::string& bestand, const TPlanLijst& plannen, TNormen& normen, TReken& reken,
                               const std::string& dumpNaam, const std::string& planNaam, xml::Document& doc,
                               std::size_t& getoond, TRun& run, const TOpties& opties, const TRapportage& keuze) {
    TBestandUitslag uitslag;
    ToonNieuweMeldingen(getoond);
    Meldingenlijst()->clear();
    getoond = 0;
    // On the heap: its two screen inputs are a megabyte, which a stack under an address-space
    // limit may not get.
    const auto eigen = std::make_unique<TNavigatorRun>();
    TNavigatorRun& nav = *eigen;
    const bool compleet = RekenNavigatorRun(plannen, reken, normen, RunInstelling(opties.Editie, planNaam), nav);
    const TPlan* act = nullptr;
    const TPlan* prog = nullptr;
    for (const auto& plan : plannen) (plan->Invoer.IsJaarPrognose ? prog : act) = plan.get();
    // The document and its rows carry the plan's own name, as at every other door; the file's
    // name heads the messages and names the reports.
    const std::string naam = plannen.empty() ? std::string() : plannen.front()->PlanNaam;
    TDumpInstelling dump = run.Dump();
    dump.Sleutel = DumpSleutel(naam, nav.Nav.FSchermInvoerProg.Bestand_Naam);
    run.Sleutels.Geef(nullptr, dump, Meldingenlijst());
    uitslag.Gevuld = VulNavigatorDocument(nav, naam, dumpNaam, kVersie, Meldingenlijst(), doc, dump);
    ToonNieuweMeldingen(getoond);
    std::printf("%s: %s\n", planNaam.c_str(), compleet ? "compleet" : "niet compleet");
    uitslag.AlleCompleet = compleet;
    // Without its document no signal block and no report.
    if (!uitslag.Gevuld) return uitslag;
    // The navigator's signals are those of its prognosis set.
    run.SchrijfSignalen(SignaalKop(bestand, 1), nav.SignInv, nav.SignRes);
    // The navigator's report is that of its prognosis set, with the actual set beside it.
    if (opties.Rapport && compleet)
        VraagRapporten(opties, run, keuze, 0, 1, planNaam, nav.Nav.FRekenUitvoerProg->RekenDatumTijd, getoond);
    return uitslag;
}

// A message of the run, in the log and on the terminal.
void MeldNu(const std::string& tekst, std::size_t& getoond) {
    Meld(tekst);
    ToonNieuweMeldingen(getoond);
}

// The document that could not be written: told under its own name, and with dump rows, that
// they are not written either.
void MeldSchrijffout(const std::string& bestand, const std::string& melding, const TRun& run,
                     std::size_t& getoond) {
    MeldNu("Uitvoer naar XML: " + melding, getoond);
    if (run.DumpRijen.empty()) return;
    MeldNu(bestand + ": zonder uitvoerdocument ook geen regels in de dumpbestanden", getoond);
}

// A plan whose document is not written gets no report: a line for each it would have had.
void VerwerpRapporten(const std::string& bestand, TRun& run, std::size_t& getoond) {
    for (const TRapportPlan& p : run.Rapporten.Plannen)
        for (const auto& [k, naam] : p.Rapporten)
            MeldNu(bestand + ": het rapport " + naam + " is niet geschreven, omdat het uitvoerdocument niet is geschreven",
                   getoond);
    run.Rapporten.Plannen.clear();
}

// The reports of a file whose document is in place, each plan calculated once more as its
// document was (its messages said then, so held now) and each report written whole under its
// name. What keeps one from being drawn is said, and the others are drawn all the same; a fault
// the drawing cannot come back from ends the program with its sentence, every other output in
// place. False when a report was not written.
bool TekenRapportenVan(const TOpties& opties, const TRapportBestand& b, TNormen& normen, TReken& reken,
                       TObjRapport& rapport, std::size_t& getoond) {
    bool gelukt = true;
    const auto nietGemaakt = [&](const std::string& naam, const std::string& waarom) {
        MeldNu("PDF-rapport " + naam + " niet gemaakt: " + waarom, getoond);
        gelukt = false;
    };
    const auto elk = [&](const TRapportPlan& p, const std::string& waarom) {
        for (const auto& [k, naam] : p.Rapporten) nietGemaakt(naam, waarom);
    };
    if (!(IdVan(b.Bestand) == b.Id)) {
        for (const TRapportPlan& p : b.Plannen) elk(p, "het invoerbestand " + b.Bestand + " is gewijzigd sinds het is doorgerekend");
        return false;
    }
    // The plan's reports from its report data (the pictures and cycle figures drawn with it).
    const auto teken = [&](const TRapportPlan& p, const TRapportage& keuze,
                           const std::function<TRapportGegevens()>& gegevens) {
        const std::string& eerste = p.Rapporten.front().second;
        std::optional<TRapportGegevens> g;
        try {
            const TAfbreekMelding afbreken("PDF-rapport " + eerste + " niet gemaakt: " + kAfgebrokenTekenen +
                                           kAlIngeschreven);
            g = gegevens();
        } catch (const std::bad_alloc&) {
            elk(p, std::string(kRapportGeheugenOp));
            return;
        } catch (const std::exception& e) {
            elk(p, e.what());
            return;
        }
        for (const auto& [k, naam] : p.Rapporten) {
            // A free choice keeps the document's sections; all reports take each type's preset.
            TRapportage eigen = keuze;
            if (keuze.AlleRapporten()) eigen.SetRapportKeuzeNr(k);
            g->Rapportage = &eigen;
            try {
                const TAfbreekMelding afbreken("PDF-rapport " + naam + " niet gemaakt: " + kAfgebrokenTekenen +
                                               kAlIngeschreven);
                const std::int32_t paginas = SchrijfRapportPdf(rapport, *g, naam, "Rapport " + p.PlanNaam, kVersie);
                std::printf("Rapport is opgeslagen in: %s (%d pagina's)\n", naam.c_str(), paginas);
            } catch (const std::bad_alloc&) {
                nietGemaakt(naam, std::string(kRapportGeheugenOp));
            } catch (const std::exception& e) {
                nietGemaakt(naam, e.what());
            }
        }
    };
    // The file and its plans as they were read and calculated: what that said is said already.
    TMeldingen stil;
    std::unique_ptr<TInvoerPlannen> plannen;
    try {
        const TOpgehoudenMeldingen houd;
        plannen = std::make_unique<TInvoerPlannen>(b.Bestand, normen, b.Programma, &stil);
    } catch (const std::exception& e) {
        for (const TRapportPlan& p : b.Plannen) elk(p, RapportOorzaak(e));
        return false;
    }
    TRunInstelling instelling = RunInstelling(opties.Editie, "");
    instelling.Meldingen = &stil;
    if (b.Programma == prog_qf) {
        const TRapportPlan& p = b.Plannen.front();
        // On the heap: its two screen inputs are a megabyte, which a stack under an address-space
        // limit may not get.
        auto nav = std::make_unique<TNavigatorRun>();
        bool compleet = false;
        {
            const TOpgehoudenMeldingen houd;
            instelling.Kop = p.PlanNaam;
            compleet = RekenNavigatorRun(plannen->Lijst(), reken, normen, instelling, *nav);
        }
        if (!compleet) {
            elk(p, "de navigatorsets zijn niet compleet doorgerekend");
            return false;
        }
        nav->Nav.FRekenUitvoerProg->RekenDatumTijd = nav->Nav.FRekenUitvoerAct->RekenDatumTijd = p.RekenDatumTijd;
        teken(p, plannen->Keuze(), [&] {
            return NavigatorRapportGegevens(rapport, plannen->Keuze(), *nav, normen, TOLVANE_VERSIE, Meldingenlijst());
        });
        ToonNieuweMeldingen(getoond);
        return gelukt;
    }
    for (const TRapportPlan& p : b.Plannen) {
        TBedrijfsjaar jaar;
        try {
            const TOpgehoudenMeldingen houd;
            std::unique_ptr<TPlan> plan = plannen->Neem(p.Plan);
            instelling.Kop = plan->PlanNaam;
            instelling.Aangepast = plan->Aangepast;
            RekenBedrijfsjaar(std::make_unique<TSchermInvoer>(plan->Invoer), plannen->HistorieVan(plan->Invoer, normen),
                              reken, normen, instelling, jaar);
        } catch (const std::exception& e) {
            elk(p, RapportOorzaak(e));
            continue;
        }
        if (!jaar.Compleet) {
            std::string waarom = "de berekening is niet compleet";
            if (jaar.Fout) try {
                    std::rethrow_exception(jaar.Fout);
                } catch (const std::bad_alloc& e) {
                    waarom = RapportOorzaak(e);
                } catch (const std::exception& e) {
                    waarom += ": " + FoutOorzaak(e);
                }
            elk(p, waarom);
            continue;
        }
        // The time the document names as that of its calculation.
        jaar.Uitvoer->RekenDatumTijd = p.RekenDatumTijd;
        teken(p, plannen->Keuze(),
              [&] { return RapportGegevens(rapport, plannen->Keuze(), jaar, normen, TOLVANE_VERSIE, Meldingenlijst()); });
        ToonNieuweMeldingen(getoond);
    }
    return gelukt;
}

// The reports of the run, once its documents and signal list are in place: the fonts are set up
// first (a missing one, or memory that runs out, is said for every report), then each file's.
bool TekenRapportenHier(const TOpties& opties, const std::vector<TRapportBestand>& bestanden, TNormen& normen,
                        TReken& reken) {
    std::size_t getoond = 0;
    Meldingenlijst()->clear();
    try {
        BereidTekstVoor();
    } catch (const std::exception& e) {
        const std::string waarom = RapportOorzaak(e);
        for (const TRapportBestand& b : bestanden)
            for (const TRapportPlan& p : b.Plannen)
                for (const auto& [k, naam] : p.Rapporten) MeldNu("PDF-rapport " + naam + " niet gemaakt: " + waarom, getoond);
        return false;
    }
    TObjRapport rapport;
    bool gelukt = true;
    for (const TRapportBestand& b : bestanden)
        if (!TekenRapportenVan(opties, b, normen, reken, rapport, getoond)) gelukt = false;
    return gelukt;
}

// Drawn in a child process: the font library, which works on in threads of its own once it has
// begun, may end its process by a fault when memory runs out, and then costs the run only the
// reports not yet drawn; the child's handler says so, and the run ends with an error.
bool TekenRapporten(const TOpties& opties, const std::vector<TRapportBestand>& bestanden, TNormen& normen,
                    TReken& reken) {
    if (bestanden.empty()) return true;
    const TAfbreekMelding afbreken(std::string("De rapporten zijn niet alle gemaakt: ") + kAfgebrokenTekenen +
                                   kAlIngeschreven);
    try {
        return InEigenProces([&] { return TekenRapportenHier(opties, bestanden, normen, reken); }).value_or(false);
    } catch (const std::exception& e) {
        std::size_t getoond = 0;
        Meldingenlijst()->clear();
        MeldNu("De rapporten zijn niet alle gemaakt: " + RapportOorzaak(e), getoond);
        return false;
    }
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
        VergeetTijdelijkBestand(tijdelijk.string());
        Meld(bestand + ": de dumpregels zijn niet geschreven: " + e.what());
        MeldNu(bestand + ": het uitvoerdocument is niet geschreven", getoond);
        return false;
    }
    // A table whose names row differs (one of another release) kept this document's row out:
    // the document still goes in with the others, but the run says so and does not succeed.
    for (const TDumpToevoeging& t : toegevoegd)
        if (t.FormaatAnders) {
            Meld(bestand + ": de dumptabel " + t.Bestand +
                 " heeft andere kolommen dan deze versie schrijft; de regel van dit document staat er niet in");
            run.DumpOnvolledig = true;
        }
    ToonNieuweMeldingen(getoond);
    std::error_code fout;
    fs::rename(tijdelijk, doel, fout);
    VergeetTijdelijkBestand(tijdelijk.string());
    if (fout) {
        fs::remove(tijdelijk, weg);
        const bool terug = NeemDumpRijenTerug(toegevoegd);
        Meld("Uitvoer naar XML: Kan bestand \"" + uit + "\" niet schrijven: " + fout.message());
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
            MeldNu(std::string("Uitvoer naar XML: ") + FoutOorzaak(e), getoond);
            return false;
        }
    }
    std::string tijdelijk;
    try {
        tijdelijk = SchrijfTijdelijk(uit, tekst);
    } catch (const std::exception& e) {
        MeldSchrijffout(bestand, FoutOorzaak(e), run, getoond);
        return false;
    }
    return PlaatsDocument(bestand, uit, tijdelijk, run, getoond);
}

// The path an output name stands for, its folder resolved but not its last component: a link
// there is replaced, never written through, so only a name that is the input itself meets it.
fs::path UitvoerPad(const fs::path& naam) {
    std::error_code fout;
    return fs::weakly_canonical(naam.has_parent_path() ? naam.parent_path() : fs::path("."), fout) / naam.filename();
}

// Whether `naam` is a report of the run: <stem>_<n>_rap<k>.pdf for one of the stems.
bool IsRapportNaam(std::string_view naam, const std::vector<std::string>& stammen) {
    const auto cijfers = [](std::string_view t) {
        return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    for (const std::string& stam : stammen) {
        if (naam.size() <= stam.size() + 5 || !naam.starts_with(stam + "_") || !naam.ends_with(".pdf")) continue;
        const std::string_view rest = naam.substr(stam.size() + 1, naam.size() - stam.size() - 5);
        const auto rap = rest.find("_rap");
        if (rap != std::string_view::npos && cijfers(rest.substr(0, rap)) && cijfers(rest.substr(rap + 4))) return true;
    }
    return false;
}

// The refusal of a run in which a file it writes would replace one of its input files (before
// that is read, or after: either way the input is lost); empty when there is none. `documenten`
// are the output documents' names, which give the reports their stems.
std::string InvoerAlsUitvoer(const TOpties& opties, const std::vector<std::string>& documenten,
                             const std::string& dumpNaam) {
    std::vector<std::string> uitvoer = documenten, stammen;
    for (const std::string& d : documenten) {
        const std::string naam = fs::path(d).filename().string();
        stammen.push_back(naam.substr(0, naam.size() - std::string_view("_out.xml").size()));
    }
    uitvoer.push_back((fs::path(opties.Map) / "tolvane-reken.log").string());
    uitvoer.push_back((fs::path(opties.Map) / "Bedrijven.sgn").string());
    for (int nr = 1; nr <= 6 && !dumpNaam.empty(); ++nr) uitvoer.push_back(DumpTabelBestand(dumpNaam, nr));
    const fs::path map = UitvoerPad(fs::path(opties.Map) / "x").parent_path();
    for (const std::string& bestand : opties.Bestanden) {
        std::error_code fout;
        const fs::path invoer = fs::weakly_canonical(bestand, fout);
        if (fout) continue;
        std::string botst;
        for (const std::string& u : uitvoer)
            if (UitvoerPad(u) == invoer || RaaktInvoer(bestand, u)) botst = u;
        if (botst.empty() && opties.Rapport && invoer.parent_path() == map && IsRapportNaam(invoer.filename().string(), stammen))
            botst = invoer.string();
        if (!botst.empty())
            return bestand + ": dit invoerbestand zou worden overschreven door \"" + botst +
                   "\", dat deze run schrijft; kies een andere uitvoermap (--uit). Er is niets geschreven.";
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    // Verdicts on standard output and messages on standard error stay in order in a log.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    RuimTijdelijkeBestandenOpBijOnderbreking();
    BeperkGeheugenVanDraden();
    TOpties opties;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--uit" && i + 1 < argc) {
            opties.Map = argv[++i];
        } else if (a == "--samenvatting") {
            opties.Samenvatting = true;
        } else if (a == "--rapport") {
            opties.Rapport = true;
        } else if (a == "--editie" && i + 1 < argc) {
            opties.EditieNaam = argv[++i];
            if (opties.EditieNaam.empty()) return Gebruik();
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
    try {
        opties.Editie = GevraagdeEditie(opties.EditieNaam);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    // The edition's program calculates each document, unless one is asked.
    if (opties.Editie && !opties.Programma) opties.Programma = ProgrammaVanEditie(*opties.Editie);
    if (const std::string fout = EditieWeigert(opties.Editie, opties.Programma.value_or(prog_ontw));
        opties.Editie && !fout.empty()) {
        std::fprintf(stderr, "--programma en --editie: %s\n", fout.c_str());
        return 2;
    }
    // The dump name is a visible file name inside MAP, never a path of its own.
    if (const std::string naam = ZichtbareNaam(opties.Dump); !opties.Dump.empty() && naam != opties.Dump) {
        const std::string voorstel = naam.empty() ? "" : "; bedoeld is misschien \"" + naam + "\"";
        std::fprintf(stderr,
                     "--dump \"%s\": de dumpnaam moet een zichtbare bestandsnaam zonder map zijn (de tabellen komen "
                     "in de map van --uit)%s\n",
                     opties.Dump.c_str(), voorstel.c_str());
        return Gebruik();
    }

    ZetModus(modus_batchstart);
    MaakMeldingenlijst();
    // Every document name is given before anything is written: two input files of one name
    // (from two folders, or one file given twice) never write one document or one report, and
    // a run in which an output would replace one of its inputs is refused whole.
    TBestandsnamen uitNamen;
    std::vector<std::string> uitNaam, naamMelding(opties.Bestanden.size());
    for (std::size_t i = 0; i < opties.Bestanden.size(); ++i)
        uitNaam.push_back((fs::path(opties.Map) /
                           uitNamen.Geef(fs::path(opties.Bestanden[i]).stem().string(), "_out.xml", &naamMelding[i]))
                              .string());
    const std::string dumpNaam = opties.Dump.empty() ? "" : (fs::path(opties.Map) / opties.Dump).string();
    if (const std::string fout = InvoerAlsUitvoer(opties, uitNaam, dumpNaam); !fout.empty()) {
        std::fprintf(stderr, "%s\n", fout.c_str());
        return 2;
    }
    int resultaat = 0;
    try {
        MaakUitvoerMap(opties.Map);
        const TMapSlot slot(opties.Map);
        RuimAchtergelatenOp(opties.Map);
        OpenLogbestand((fs::path(opties.Map) / "tolvane-reken.log").string());
        auto normen = std::make_unique<TNormen>();
        normen->VulNormen();
        TReken reken;
        TRun run;
        run.Signalen.Open((fs::path(opties.Map) / "Bedrijven.sgn").string());
        for (std::size_t b = 0; b < opties.Bestanden.size(); ++b) {
            const std::string& bestand = opties.Bestanden[b];
            const std::string& uit = uitNaam[b];
            const std::string stam = fs::path(bestand).stem().string();
            run.Stam = fs::path(uit).filename().string();
            run.Stam.resize(run.Stam.size() - std::string_view("_out.xml").size());
            std::printf("# %s\n", bestand.c_str());
            std::size_t getoond = 0;
            Meldingenlijst()->clear();
            run.DumpRijen.clear();
            if (!naamMelding[b].empty()) {
                Meld(bestand + ": " + naamMelding[b]);
                ToonNieuweMeldingen(getoond);
            }
            if (const std::string fout = GeenGewoonBestand(bestand); !fout.empty()) {
                MeldNu(fout, getoond);
                resultaat = 1;
                continue;
            }
            std::unique_ptr<TInvoerPlannen> plannen;
            // The file as it is read now: its reports are drawn from it again later, unchanged.
            const TBestandId id = IdVan(bestand);
            try {
                plannen = std::make_unique<TInvoerPlannen>(
                    bestand, *normen, ProgrammaVanBestand(bestand, opties.Programma, *normen, opties.Editie),
                    Meldingenlijst());
            } catch (const std::exception& e) {
                Meld(bestand + ": " + FoutOorzaak(e));
                MeldNu(bestand + ": het uitvoerdocument is niet geschreven", getoond);
                resultaat = 1;
                continue;
            }
            // The signal blocks of a file whose document is not written are taken back.
            const std::size_t signalenVoor = run.Signalen.Grootte(), blokkenVoor = run.Blokken;
            run.Rapporten = {bestand, plannen->Programma(), id, {}};
            xml::Document doc;
            TUitvoerBestand uitBestand(uit, doc);
            const TBestandUitslag uitslag =
                plannen->Programma() == prog_qf
                    ? RekenNavigatorBestand(bestand, plannen->Lijst(), *normen, reken, dumpNaam, stam, doc, getoond, run,
                                     opties, plannen->Keuze())
                    : RekenPlannen(bestand, *plannen, *normen, reken, opties, dumpNaam, doc, uitBestand, getoond,
                                   run, plannen->Keuze());
            if (!uitslag.AlleCompleet) resultaat = 1;
            const bool geplaatst = uitslag.Gevuld && uitBestand.Plaats(bestand, uit, run, getoond);
            if (geplaatst) {
                std::printf("XML-bestand is aangemaakt met de naam %s\n", uit.c_str());
                if (!run.Rapporten.Plannen.empty()) run.TeTekenen.push_back(std::move(run.Rapporten));
                run.Rapporten.Plannen.clear();
                continue;
            }
            if (!uitslag.Gevuld) MeldNu(bestand + ": het uitvoerdocument is niet geschreven", getoond);
            VerwerpRapporten(bestand, run, getoond);
            // Signals of a document that is not there would point at nothing: they go, and
            // that is said.
            if (run.Signalen.Grootte() > signalenVoor)
                MeldNu(bestand + ": de signaleringen van dit bestand zijn niet in de signaleringslijst opgeslagen",
                       getoond);
            run.Signalen.NeemTerugTot(signalenVoor);
            run.Blokken = blokkenVoor;
            resultaat = 1;
        }
        if (run.DumpOnvolledig) resultaat = 1;
        // Written once the last file is done, and only with a farm-year in it: a run that read
        // nothing leaves an earlier list as it was.
        if (run.Blokken > 0) {
            try {
                run.Signalen.Sluit();
                std::printf("Signaleringen zijn opgeslagen in: %s\n", run.Signalen.Naam().c_str());
            } catch (const std::exception& e) {
                std::fprintf(stderr, "Signaleringen: de signaleringslijst %s is niet geschreven: %s\n",
                             run.Signalen.Naam().c_str(), FoutOorzaak(e).c_str());
                resultaat = 1;
            }
        } else if (resultaat != 0) {
            std::size_t getoond = Meldingenlijst()->size();
            MeldNu("Signaleringen: de signaleringslijst is niet geschreven: geen bedrijfsjaar is doorgerekend", getoond);
        }
        // Every document and the signal list are in place: a report that cannot be drawn now
        // costs none of them.
        if (!TekenRapporten(opties, run.TeTekenen, *normen, reken)) resultaat = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\nDe verwerking is afgebroken: de signaleringslijst en elk uitvoerdocument dat "
                             "hierboven niet is aangemaakt, zijn niet geschreven\n",
                     FoutOorzaak(e).c_str());
        resultaat = 1;
    }
    SluitLogbestand();
    return resultaat;
}
