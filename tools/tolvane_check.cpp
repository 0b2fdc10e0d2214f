// tolvane-check: reads input files (XML documents or native ".tvn" files), completes every
// plan against the norms file, converts it into calculation input, checks and calculates it as
// the run does (GOED only for a plan the run completes) and prints the
// verdict, the messages and the main derived quantities; with --tvn MAP it also saves every
// plan as a native input file in MAP, named after the plan (a visible name, never one the run
// has written already); with --editie EDITIE each plan is prepared and checked as that
// edition's run prepares it (else TOLVANE_EDITIE's, else its family's full edition). Exit code 0 when every plan of
// every file can be calculated, 1 when one cannot, 2 on wrong use.
//
// The tool is a batch started from the command line: every plan of a document is read, the
// conversion and the checks take their desktop form, and every message of the shared code
// becomes a line of the log file (--log BESTAND, else a temporary file). What each step adds
// to the log is printed with it, so the output shows exactly what the log holds.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "input/convert.h"
#include "input/edition_scope.h"
#include "input/input_checks.h"
#include "input/native_file_norms.h"
#include "model/derived_fields.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/native_file.h"
#include "model/numbers.h"
#include "model/paths.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "model/safe_write.h"
#include "calc/driver/driver.h"
#include "norms/norm_store.h"
#include "run/farm_year_run.h"
#include "xml/import.h"
#include "tools/door_files.h"

using namespace tolvane;

namespace {

// --editie's edition, else TOLVANE_EDITIE's; none: each plan's family's full edition.
std::optional<TRelease> gCheckEditie;
const std::optional<TRelease>& GevraagdeCheckEditie() { return gCheckEditie; }

bool EindigtOp(const std::string& naam, const char* ext) {
    std::string n = KleineLetters(naam);
    std::size_t l = std::strlen(ext);
    return n.size() >= l && n.compare(n.size() - l, l, ext) == 0;
}

// The log file of the run and what has not been printed of it yet. Every message is written
// as LF, the text and CR LF; a temporary log is removed when the run ends.
class TLog {
public:
    explicit TLog(std::string pad) : pad_(std::move(pad)) {
        if (pad_.empty()) {
            std::string sjabloon = (std::filesystem::temp_directory_path() / "tolvane-check-XXXXXX.log").string();
            const int fd = ::mkstemps(sjabloon.data(), 4);
            if (fd < 0)
                throw EInOutFout("Tijdelijk logbestand kan niet worden aangemaakt: " +
                                 std::string(std::strerror(errno)));
            ::close(fd);
            pad_ = sjabloon;
            tijdelijk_ = true;
        }
        OpenLogbestand(pad_);
    }
    ~TLog() {
        SluitLogbestand();
        if (tijdelijk_) {
            std::error_code fout;
            std::filesystem::remove(pad_, fout);
        }
    }
    TLog(const TLog&) = delete;
    TLog& operator=(const TLog&) = delete;

    // The messages written since the last call, in order.
    std::vector<std::string> Nieuw() {
        std::ifstream in(pad_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(gelezen_));
        std::string tekst((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        gelezen_ += tekst.size();
        std::vector<std::string> meldingen;
        std::size_t pos = 0;
        while (pos < tekst.size()) {
            if (tekst[pos] == '\n') ++pos;
            std::size_t eind = tekst.find("\r\n", pos);
            // A text may hold CR LF itself: a message ends only where the next one starts.
            while (eind != std::string::npos && eind + 2 < tekst.size() && tekst[eind + 2] != '\n')
                eind = tekst.find("\r\n", eind + 2);
            if (eind == std::string::npos) eind = tekst.size();
            meldingen.push_back(tekst.substr(pos, eind - pos));
            pos = eind + 2;
        }
        return meldingen;
    }

private:
    std::string pad_;
    bool tijdelijk_ = false;
    std::size_t gelezen_ = 0;
};

void DrukMeldingen(TLog& log, const char* voorvoegsel) {
    for (const std::string& m : log.Nieuw()) std::printf("%s%s\n", voorvoegsel, m.c_str());
}

void Regel(const char* naam, extended waarde, const char* patroon = "0.0") {
    std::printf("  %-22s %s\n", naam, FormatFloat(patroon, waarde).c_str());
}

void DrukAfgeleid(const TRekenInvoer& ri) {
    std::printf("  %-22s %s\n", "TypeZUZ", ri.TypeZUZ.c_str());
    std::printf("  %-22s %s\n", "Postcode", ri.Postcode.c_str());
    Regel("nKoe", ri.nKoe);
    Regel("nPink", ri.nPink);
    Regel("nKalf", ri.nKalf);
    Regel("GVE totaal", ri.AantalGVE("TOT"));
    Regel("kg melk", ri.KgMelkTotaal(), "0");
    Regel("kg melk per koe", ri.KgMelkPerKoe(), "0");
    Regel("meetmelk per koe", ri.MeetmelkPerKoe(), "0");
    Regel("vet %", ri.PcVet(), "0.00");
    Regel("eiwit %", ri.PcEiwit(), "0.00");
    Regel("ha natuur", ri.OppNatuur(), "0.00");
    Regel("ha grasland", ri.OppGraspr(), "0.00");
    Regel("ha mais", ri.OppMais(), "0.00");
    Regel("ha akkerbouw", ri.OppAkker(), "0.00");
    Regel("ha bedrijf", ri.OppBedrijf(), "0.00");
    Regel("weidedagen koeien", ri.DgnWeidegangMk(), "0");
    Regel("graskuil aanleg kg ds", ri.VoorraadAanlegGk.KgDs, "0");
    Regel("snijmais aanleg kg ds", ri.VoorraadAanlegSm.KgDs, "0");
    Regel("krachtvoer aanleg kg", ri.VoorraadAanlegKv.Hoev, "0");
}

// Converts and checks one plan; true when it can be calculated. A rejected plan's verdict
// and a failure of its conversion or checks reach the log like every other message, and
// what the plan added to the log is printed under its verdict.
// `weigering`: what the run refuses of the plan's document as a whole, a finding of the plan too.
bool ControleerPlan(const TPlan& plan, TNormen& normen, TLog& log, bool metAfgeleid, const std::string& weigering) {
    std::printf("# %s (%d)\n", plan.PlanNaam.c_str(), plan.Invoer.Jaartal);
    auto ri = std::make_unique<TRekenInvoer>();
    bool goed = false;
    bool omgezet = false;
    try {
        // The plan as the run checks it (KeurPlanAlsRun): made its edition's (--editie's,
        // TOLVANE_EDITIE's or the family's full edition, whose flags choose the checks of the whole
        // cycle), with that edition's program where one is asked, as the main job does; else the
        // check passes what the run refuses.
        auto scherm = std::make_unique<TSchermInvoer>(plan.Invoer);
        const TProgramma programma = ProgrammaVanEditie(plan.Invoer.Release);
        const TRelease editie = GevraagdeCheckEditie().value_or(VolleEditie(programma));
        // A native file is judged by the family it keeps, as its document is.
        if (const TxmlType familie = FamilieVan(plan.Invoer); GevraagdeCheckEditie() && familie != xml_nn) {
            const TProgramma gevraagd = ProgrammaVanEditie(editie);
            if (!ProgrammaNeemtFamilie(gevraagd, familie))
                throw EFout(plan.PlanNaam + ": " + FamilieWeigering(familie, gevraagd, editie));
            ZetProgramma(*scherm, gevraagd);
        }
        // Converted, checked and calculated as the run does it: GOED means the run completes.
        TReken reken;
        goed = KeurPlanAlsRun(*scherm, editie, plan.PlanNaam, *ri, reken, normen, nullptr);
        omgezet = true;
    } catch (const std::exception& e) {
        ToonFout(e.what());  // raises again when the log itself fails
    }
    if (!weigering.empty()) {
        ToonFout(weigering);
        goed = false;
    }
    std::printf("%s\n", goed ? "GOED" : "ONGELDIG");
    DrukMeldingen(log, "");
    if (metAfgeleid && omgezet) DrukAfgeleid(*ri);
    return goed;
}

// Reads the plans of one file; false when reading failed (the plans read before the failure
// stay in the list).
bool LeesBestand(const std::string& bestand, TPlanLijst& plannen, TNormen& normen) {
    try {
        if (const std::string fout = tool::GeenGewoonBestand(bestand); !fout.empty()) throw EFout(fout);
        if (EindigtOp(bestand, ".tvn")) {
            TPlanLijst eigen;
            {
                // A navigator's native file (it carries the mark) holds both sets and is read again
                // as the navigator, which says again what the first reading met: said once.
                TOpgehoudenMeldingen eerste;
                try {
                    LeesInvoerBestand(bestand, eigen, normen, vum_extern, prog_vum);
                } catch (...) {
                    eerste.Toon();
                    throw;
                }
                if (eigen.empty() || !eigen.front()->Invoer.IsBestNavigator) eerste.Toon();
            }
            if (!eigen.empty() && eigen.front()->Invoer.IsBestNavigator) {
                eigen.clear();
                LeesInvoerBestand(bestand, eigen, normen, qf_navigator, prog_qf);
            }
            for (auto& p : eigen) plannen.push_back(std::move(p));
        } else {
            xml::Document doc;
            doc.LaadBestand(bestand);
            TRapportage rapportage;
            TMeldingen meldingen;  // the desktop form of the readers leaves this list alone
            UitlezenXML(true, plannen, doc, &normen, &rapportage, &meldingen);
        }
        return true;
    } catch (const std::exception& e) {
        ToonFout(e.what());
    }
    return false;
}

// The native file in `map` that plans (one plan, or a navigator's two sets) are saved as, named
// after the first plan; empty when no name could be made (told, and the run fails).
std::string TvnNaam(const TPlan& eerste, const std::string& map, TBestandsnamen& namen, TLog& log, bool& allesGoed,
                    int historiejaar = 0) {
    try {
        // Named after the whole plan name as every door names a farm's file (PlanBestandsnaam),
        // and a second plan of the same name does not overwrite the first. A history year whose
        // name meets another year's (one every year shares, or one the reader cut short) takes
        // its year, as the main job keys that year's dump rows: the saved farm keys them alike.
        std::string naam = eerste.PlanNaam;
        if (historiejaar != 0 && namen.PlanGegeven(naam, ".tvn")) naam += " " + std::to_string(historiejaar);
        std::string melding;
        const std::string uit = BestandInMap(map, namen.GeefPlan(naam, ".tvn", &melding));
        if (!melding.empty()) {
            ToonMelding(melding, mtWarning, mbOK);
            DrukMeldingen(log, "");
        }
        return uit;
    } catch (const EFout& e) {
        std::printf("niet bewaard: %s\n", e.what());
        allesGoed = false;
    }
    return {};
}

// Saves the plans in `plannen` as the native file `uit` and empties the list; a failure is a
// line and fails the run. A history year's file is told with its year ("bewaard historiejaar
// 2023: ..."), so that "bewaard: " names only the files a document's current years went into.
void BewaarTvn(TPlanLijst& plannen, const std::string& uit, bool& allesGoed, int historiejaar = 0) {
    try {
        if (!uit.empty()) {
            SchrijfInvoerBestand(uit, plannen);
            if (historiejaar != 0)
                std::printf("bewaard historiejaar %d: %s\n", historiejaar, uit.c_str());
            else
                std::printf("bewaard: %s\n", uit.c_str());
        }
    } catch (const EFout& e) {
        std::printf("niet bewaard: %s\n", e.what());
        allesGoed = false;
    }
    plannen.clear();
}

// A history year the current year names by file (looked up by its plain name beside the input
// file, as the main job finds it), saved in `map` too when it lies elsewhere: the name the
// saved current year must give it there. A year that is not found there is told.
std::string BewaarGenoemdJaar(const std::string& genoemd, const std::string& bestand, int jaartal, const std::string& map,
                              TBestandsnamen& namen, TNormen& normen, TLog& log, bool& allesGoed) {
    namespace fs = std::filesystem;
    const std::string naam = AlleenBestandsnaam(genoemd);
    const fs::path bron = fs::path(bestand).parent_path() / naam;
    std::error_code fout;
    if (naam.empty() || !fs::is_regular_file(bron, fout)) {
        std::printf("niet bewaard: historiejaar %d: %s staat niet naast %s\n", jaartal, genoemd.c_str(), bestand.c_str());
        allesGoed = false;
        return genoemd;
    }
    if (fs::equivalent(bron.parent_path(), fs::path(map), fout)) return naam;
    TPlanLijst plannen;
    const bool gelezen = LeesBestand(bron.string(), plannen, normen);
    DrukMeldingen(log, "melding: ");
    TPlanLijst jaar;
    for (auto& p : plannen)
        if (jaar.empty() && p->Invoer.Jaartal == jaartal && !p->Invoer.IsMestCheck) jaar.push_back(std::move(p));
    if (!gelezen || jaar.empty()) {
        std::printf("niet bewaard: historiejaar %d: %s heeft geen plan over %d\n", jaartal, bron.string().c_str(), jaartal);
        allesGoed = false;
        return genoemd;
    }
    jaar.front()->Invoer.HistorieNr = 0;
    jaar.front()->Invoer.FileHistorie1.clear();
    jaar.front()->Invoer.FileHistorie2.clear();
    const std::string uit = TvnNaam(*jaar.front(), map, namen, log, allesGoed, jaartal);
    BewaarTvn(jaar, uit, allesGoed, jaartal);
    return uit.empty() ? genoemd : fs::path(uit).filename().string();
}

int Gebruik() {
    std::fprintf(stderr, "Gebruik: tolvane-check [--kort] [--editie EDITIE] [--tvn MAP] [--log BESTAND] BESTAND...\n");
    return 2;
}

int Controleer(const std::vector<std::string>& bestanden, const std::string& tvnMap, const std::string& logPad,
               bool afgeleid) {
    ZetModus(modus_batchstart);
    TLog log(logPad);
    std::unique_ptr<TNormen> normen;
    try {
        normen = std::make_unique<TNormen>();
        normen->VulNormen();
    } catch (const EFout& e) {
        DrukMeldingen(log, "melding: ");
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    DrukMeldingen(log, "melding: ");
    bool allesGoed = true;
    TBestandsnamen tvnNamen;
    for (const std::string& bestand : bestanden) {
        std::printf("== %s\n", bestand.c_str());
        TPlanLijst plannen;
        const bool gelezen = LeesBestand(bestand, plannen, *normen);
        DrukMeldingen(log, "melding: ");
        if (!gelezen) allesGoed = false;
        if (gelezen && plannen.empty()) {
            std::printf("geen plannen gelezen\n");
            allesGoed = false;
        }
        // A navigator document's two sets are one native file, as the navigator saves them: a
        // file of one set keeps the navigator's mark and would be read as a damaged file of two.
        const bool navigator = plannen.size() == 2 && plannen[0]->Invoer.IsBestNavigator &&
                               plannen[1]->Invoer.IsBestNavigator &&
                               plannen[0]->Invoer.IsJaarPrognose != plannen[1]->Invoer.IsJaarPrognose;
        TPlanLijst bewaren;
        bool alleBewaarbaar = true;
        // Each plan of its own is saved under the name it takes in the document's order; a
        // current year names the files the document's history years went into, where the main job
        // looks for them, so that the saved file gives the document's figures.
        std::vector<std::pair<std::unique_ptr<TPlan>, std::string>> losse;
        std::string historie[2];
        const std::string weigering = ActueelJaarWeigering(bestand, plannen.size(),
                                                           [&](std::size_t i) { return plannen[i]->Invoer.HistorieNr; });
        for (auto& plan : plannen) {
            const bool goed = ControleerPlan(*plan, *normen, log, afgeleid, weigering);
            allesGoed = goed && allesGoed;
            if (tvnMap.empty()) continue;
            // A native file keeps neither the verdict nor the manure-check choice: a refused plan
            // or a manure check saved as one would later be calculated as a whole cycle.
            if (!goed || plan->Invoer.IsMestCheck) {
                std::printf("niet bewaard: %s\n", !goed ? "het plan is afgekeurd (zie hierboven)"
                                                          : "een mestcheck kan niet als tvn-bestand worden bewaard; "
                                                            "dat zou de hele kringloop doorrekenen");
                alleBewaarbaar = false;
                continue;
            }
            if (navigator) {
                bewaren.push_back(std::move(plan));
                continue;
            }
            const int nr = plan->Invoer.HistorieNr;
            std::string uit =
                TvnNaam(*plan, tvnMap, tvnNamen, log, allesGoed, nr == 1 || nr == 2 ? plan->Invoer.Jaartal : 0);
            if ((nr == 1 || nr == 2) && !uit.empty()) historie[nr - 1] = std::filesystem::path(uit).filename().string();
            losse.emplace_back(std::move(plan), std::move(uit));
        }
        for (auto& [plan, uit] : losse) {
            if (plan->Invoer.HistorieNr == 0)
                for (int nr = 1; nr <= 2; ++nr) {
                    std::string& genoemd = nr == 1 ? plan->Invoer.FileHistorie1 : plan->Invoer.FileHistorie2;
                    if (!historie[nr - 1].empty())
                        genoemd = historie[nr - 1];
                    else if (!genoemd.empty() && !uit.empty())
                        genoemd = BewaarGenoemdJaar(genoemd, bestand, plan->Invoer.Jaartal - nr, tvnMap, tvnNamen, *normen,
                                                    log, allesGoed);
                }
            const int nr = plan->Invoer.HistorieNr;
            const int historiejaar = nr == 1 || nr == 2 ? plan->Invoer.Jaartal : 0;
            bewaren.push_back(std::move(plan));
            BewaarTvn(bewaren, uit, allesGoed, historiejaar);
        }
        if (navigator && alleBewaarbaar && !bewaren.empty()) {
            // Named after the actual set, which the navigator reads first.
            if (bewaren[0]->Invoer.IsJaarPrognose) std::swap(bewaren[0], bewaren[1]);
            BewaarTvn(bewaren, TvnNaam(*bewaren.front(), tvnMap, tvnNamen, log, allesGoed), allesGoed);
        } else if (navigator && !bewaren.empty()) {
            std::printf("niet bewaard: een navigatorbestand heeft beide sets nodig\n");
        }
    }
    return allesGoed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> bestanden;
    std::string tvnMap, logPad;
    bool afgeleid = true;
    std::string editieNaam;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--kort")
            afgeleid = false;
        else if (a == "--editie" && i + 1 < argc && *argv[i + 1])
            editieNaam = argv[++i];
        else if ((a == "--tvn" || a == "--log") && i + 1 < argc)
            (a == "--tvn" ? tvnMap : logPad) = argv[++i];
        else if (a.rfind("--", 0) == 0)
            return Gebruik();
        else
            bestanden.push_back(a);
    }
    if (bestanden.empty()) return Gebruik();
    try {
        gCheckEditie = GevraagdeEditie(editieNaam);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    RuimTijdelijkeBestandenOpBijOnderbreking();
    // Nothing the run writes may be one of its inputs: the log, or a native file of the folder
    // (a plan's name decides which, so every one there counts).
    std::vector<std::string> uitvoer;
    if (!logPad.empty()) uitvoer.push_back(logPad);
    std::error_code fout;
    for (std::filesystem::directory_iterator it(tvnMap.empty() ? "" : tvnMap, fout), eind; !fout && it != eind;
         it.increment(fout))
        if (EindigtOp(it->path().filename().string(), ".tvn")) uitvoer.push_back(it->path().string());
    if (const std::string weigering = tool::InvoerAlsUitvoer(bestanden, uitvoer, "kies een andere map (--tvn) of "
                                                                                  "een ander logbestand (--log)");
        !weigering.empty()) {
        std::fprintf(stderr, "%s\n", weigering.c_str());
        return 2;
    }
    if (!tvnMap.empty()) {
        try {
            MaakUitvoerMap(tvnMap);
            // What a stopped run of ours left there goes before this one writes.
            tool::RuimAchtergelatenOp(tvnMap);
        } catch (const EInOutFout& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    try {
        return Controleer(bestanden, tvnMap, logPad, afgeleid);
    } catch (const EInOutFout& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
