/*
 * Carries out the export and dialog commands of the main window: the constructor ties them to
 * buttons and menu items, the destructor unties them. A file export first makes sure the input has
 * a file name, then calculates, then hands the calculation to a writer; the dialog commands hand
 * it to a dialog instead. RekenInvoer, RekenUitvoer and SchermInvoer decide which calculation that
 * is, the navigator's set on screen or the window's own, so they are read after the calculation
 * has run. In the writing commands an exception ends as a message to the user, while the two check
 * commands let it through to their caller.
 */
#include "sheets/commands/exports.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "model/safe_write.h"
#include "model/version.h"
#include "norms/norm_store.h"
#include "results/control_file.h"
#include "results/dump.h"
#include "results/navigator.h"
#include "results/signal_file.h"
#include "results/study_group.h"
#include "run/farm_year_run.h"
#include "sheets/commands/norm_services.h"

namespace tolvane {

namespace fs = std::filesystem;

std::string ProgrammaTekst() { return std::string(kProgNaam) + " " + TOLVANE_VERSIE; }

namespace {

// Only the last extension is exchanged: "hoeve.v1.tvn" with ".sgn" becomes "hoeve.v1.sgn". A name
// without an extension gets the new one added.
std::string MetExtensie(const std::string& bestand, const std::string& extensie) {
    fs::path p(bestand);
    p.replace_extension(extensie);
    return p.string();
}

// One pass over the source, so the ampersand of an inserted entity is not escaped again. Bytes of
// multi-byte UTF-8 characters match no case and pass unchanged.
std::string Html(const std::string& tekst) {
    std::string uit;
    for (char c : tekst) {
        switch (c) {
            case '&': uit += "&amp;"; break;
            case '<': uit += "&lt;"; break;
            case '>': uit += "&gt;"; break;
            case '"': uit += "&quot;"; break;
            case '\'': uit += "&#39;"; break;
            default: uit += c;
        }
    }
    return uit;
}

// Every three bytes become four characters of six bits each; positions past the end of the input
// are '='. "M" (0x4D) gives n = 0x4D0000, the indices 19 and 16, and so "TQ==". Empty input gives
// empty text.
std::string Base64(std::string_view bytes) {
    static constexpr char tekens[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string uit;
    std::size_t regel = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Past the end a byte counts as 0, so the last group needs no separate code. The cast to
        // unsigned char keeps a byte from 0x80 up from being sign-extended over its neighbours in
        // n.
        const auto b = [&](std::size_t k) { return i + k < bytes.size() ? static_cast<unsigned char>(bytes[i + k]) : 0u; };
        const unsigned n = (b(0) << 16) | (b(1) << 8) | b(2);
        uit += tekens[(n >> 18) & 63];
        uit += tekens[(n >> 12) & 63];
        uit += i + 1 < bytes.size() ? tekens[(n >> 6) & 63] : '=';
        uit += i + 2 < bytes.size() ? tekens[n & 63] : '=';
        // Lines of 76 characters, as MIME wants them.
        if ((regel += 4) == 76) {
            uit += "\r\n";
            regel = 0;
        }
    }
    // A full line (19 groups, 57 bytes) has already had its line end, so only a shorter last line
    // gets one here. Text that is not empty thus always ends in a line end, and MailTekst can put
    // its next boundary straight after it.
    if (regel) uit += "\r\n";
    return uit;
}

// A header value outside plain ASCII as an encoded word.
std::string Kopwaarde(const std::string& tekst) {
    // A single byte outside the printable ASCII range makes the whole value an encoded word. That
    // covers line breaks too, which would otherwise end the header line early.
    for (unsigned char c : tekst) {
        if (c >= 0x20 && c <= 0x7e) continue;
        std::string woord;
        // Base64 breaks its output into lines, but an encoded word may hold no line breaks, so
        // they are taken out again.
        for (char b : Base64(tekst))
            if (b != '\r' && b != '\n') woord += b;
        return "=?UTF-8?B?" + woord + "?=";
    }
    return tekst;
}

// Read in binary mode, so that an attachment keeps its exact bytes. A file that cannot be opened
// throws, which stops the whole message instead of sending it without that file.
std::string LeesExportBestand(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    if (!in) throw EInOutFout("Bestand " + pad + " kan niet worden gelezen");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TMailBericht MaakMailBericht(const THoofdvenster& venster, const std::string& bestand, const std::string& historie1,
                             const std::string& historie2) {
    const TControlModel& m = venster.Model();
    auto tekst = [&](const char* naam) { return Html(m.Control(naam).tekst); };
    TMailBericht b;
    const std::string jaar = m.Control("SpeJaartal").tekst;
    // The history files are labelled by counting back from the window's year: with 2024 the first
    // is listed under 2023 and the second under 2022, also when the first is absent.
    const int y = static_cast<int>(TekstNaarGetal(jaar));
    std::string lijst;
    if (!bestand.empty()) lijst += "<br>- TVN invoerfile over " + Html(jaar) + ":  " + Html(bestand);
    if (!historie1.empty()) lijst += "<br>- TVN invoerfile over " + std::to_string(y - 1) + ":  " + Html(historie1);
    if (!historie2.empty()) lijst += "<br>- TVN invoerfile over " + std::to_string(y - 2) + ":  " + Html(historie2);
    b.Onderwerp = std::string("Uitvoerbestand ") + kProgNaam;
    b.Html = "BESTANDEN" + lijst + "<br><br>" + "KvK-nummer : " + tekst("EdtKvkNum") + "<br>" +
             "BRS-nummer : " + tekst("EdtBrsNum") + "<br>" + "Naam veehouder : " + tekst("EdtNaam") + "<br>" +
             "Straat + huisnummer : " + tekst("EdtAdres") + "<br>" + "Postcode + plaatsnaam : " + tekst("EdtPostcode") +
             "  " + tekst("EdtWoonplaats");
    if (!m.Control("EdtGemachtigde1").tekst.empty())
        b.Html += "<br>Gemachtigde : " + tekst("EdtGemachtigde1") + "  " + tekst("EdtGemachtigde2");
    if (!m.Control("EdtGevolmachtigde1").tekst.empty())
        b.Html += "<br>Gevolmachtigde : " + tekst("EdtGevolmachtigde1") + "  " + tekst("EdtGevolmachtigde2");
    // The attachments keep the plain paths, not the escaped ones of the list, because MailTekst
    // opens them as files.
    for (const std::string* f : {&bestand, &historie1, &historie2})
        if (!f->empty()) b.Bijlagen.push_back(*f);
    return b;
}

std::string MailTekst(const TMailBericht& bericht) {
    // The clock count varies the boundary from message to message. It cannot turn up inside a part
    // either: the parts are base64, which has no hyphen, and each boundary line starts with two.
    const std::string grens = "----=_Tolvane_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    std::string t = "MIME-Version: 1.0\r\nX-Unsent: 1\r\nSubject: " + Kopwaarde(bericht.Onderwerp) +
                    "\r\nContent-Type: multipart/mixed; boundary=\"" + grens + "\"\r\n\r\n";
    t += "--" + grens + "\r\nContent-Type: text/html; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    t += Base64("<html><body>" + bericht.Html + "</body></html>");
    for (const std::string& pad : bericht.Bijlagen) {
        std::string naam = fs::path(pad).filename().string();
        // The name is placed between quotes in two headers; a quote, backslash or line break would
        // end or distort that value, so each becomes an underscore: a"b.tvn is attached as
        // a_b.tvn.
        for (char& c : naam)
            if (c == '"' || c == '\\' || c == '\r' || c == '\n') c = '_';
        t += "--" + grens + "\r\nContent-Type: application/octet-stream; name=\"" + naam +
             "\"\r\nContent-Disposition: attachment; filename=\"" + naam +
             "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n";
        t += Base64(LeesExportBestand(pad));
    }
    t += "--" + grens + "--\r\n";
    return t;
}

// The handlers capture `this`, so the object has to stay at its address while they are set. The
// two empty records are made here so that RekenInvoer and RekenUitvoer can return a reference
// before there is a calculation.
TExportCommandos::TExportCommandos(THoofdvenster& venster, TBestandCommandos& commandos, TNormen& normen,
                                   IExportDialogen& dialogen)
    : venster_(venster), commandos_(commandos), normen_(normen), dialogen_(dialogen),
      leegInvoer_(std::make_unique<TRekenInvoer>()), leegUitvoer_(std::make_unique<TRekenUitvoer>()) {
    TControlModel& m = venster_.Model();
    for (const char* n : {"BtnDump", "MitDump"}) m.ZetHandler(n, [this] { BtnDumpClick(); });
    for (const char* n : {"BtnStudiegroep", "MitStudiegroep"}) m.ZetHandler(n, [this] { BtnStudiegroepClick(); });
    for (const char* n : {"BtnControle", "MitControleBestand"}) m.ZetHandler(n, [this] { BtnControleClick(); });
    m.ZetHandler("MitSignaleringen", [this] { MitSignaleringenClick(); });
    for (const char* n : {"MitVerzenden", "BtnVersturen"}) m.ZetHandler(n, [this] { MitVerzendenClick(); });
}

TExportCommandos::~TExportCommandos() {
    TControlModel& m = venster_.Model();
    // The same names as in the constructor. A control added there must be added here too, or its
    // handler would go on calling a destroyed object.
    for (const char* n : {"BtnDump", "MitDump", "BtnStudiegroep", "MitStudiegroep", "BtnControle", "MitControleBestand",
                          "MitSignaleringen", "MitVerzenden", "BtnVersturen"})
        if (m.Zoek(n)) m.ZetHandler(n, {});
}

// Must choose by the same conditions as RekenUitvoer: the writers get the results of both side by
// side, and a difference would combine the input of one set with the output of another. A
// calculation service that is absent or of another type leads to the empty record.
const TRekenInvoer& TExportCommandos::RekenInvoer() const {
    if (venster_.Release() == qf_navigator) {
        const TNavigator& nav = commandos_.Navigator();
        return venster_.FIsJaarprognose ? *nav.FRekenInvoerProg : *nav.FRekenInvoerAct;
    }
    if (auto* d = dynamic_cast<TRekenDiensten*>(venster_.Reken)) return d->Invoer();
    return *leegInvoer_;
}

const TRekenUitvoer& TExportCommandos::RekenUitvoer() const {
    if (venster_.Release() == qf_navigator) {
        const TNavigator& nav = commandos_.Navigator();
        return venster_.FIsJaarprognose ? *nav.FRekenUitvoerProg : *nav.FRekenUitvoerAct;
    }
    if (auto* d = dynamic_cast<TRekenDiensten*>(venster_.Reken)) return d->Uitvoer();
    return *leegUitvoer_;
}

// The result can be null when there is no calculated run and the window has not been read, so the
// callers test it before use.
const TSchermInvoer* TExportCommandos::SchermInvoer() const {
    if (venster_.Release() == qf_navigator) {
        const TNavigator& nav = commandos_.Navigator();
        return venster_.FIsJaarprognose ? &nav.FSchermInvoerProg : &nav.FSchermInvoerAct;
    }
    // The plan as the run calculated it (the edition's flags, the history years it named).
    if (const auto* d = dynamic_cast<const TRekenDiensten*>(venster_.Reken); d && d->Gerekend()) return d->Jaar().Scherm.get();
    return venster_.FSchermInvoer.get();
}

std::string TExportCommandos::DumpSleutelVenster() const {
    const std::string bestand = venster_.FBestandNaam;
    // Without a plan name the file's name stands in, stripped of folder and extension:
    // "map/hoeve.tvn" gives "hoeve".
    return DumpSleutel(venster_.FPlanNaam.empty() ? fs::path(bestand).stem().string() : venster_.FPlanNaam, bestand);
}

// An input that already has a file name passes at once. Otherwise the name is looked at again
// after the save command, since a name that is still empty is how a cancelled save shows.
bool TExportCommandos::EerstOpslaan() {
    if (venster_.FBestandNaam.empty()) commandos_.MitOpslaanClick();
    if (!venster_.FBestandNaam.empty()) return true;
    ToonMelding("De rekenset moet eerst opgeslagen worden", mtInformation, mbOK);
    return false;
}

// The output is looked at only after the calculation has succeeded, and counts only when it is
// complete. The signal list, the confrontation and the two checks call BerekenResultaat directly
// and so do not ask for a complete output.
bool TExportCommandos::Bereken() { return venster_.BerekenResultaat() && RekenUitvoer().UitvoerCompleet; }

void TExportCommandos::VulResultaatPaginas() {
    for (int p = 14; p <= 32; ++p) venster_.SchrijfResultaat(p);
}

void TExportCommandos::BtnDumpClick() {
    if (!EerstOpslaan()) return;
    // Cancelling the file choice returns no value, and then nothing is calculated or written.
    if (const auto gekozen = dialogen_.KiesDumpBestand()) ExporterenNaarDumpfile(*gekozen);
}

void TExportCommandos::BtnStudiegroepClick() {
    if (!EerstOpslaan()) return;
    if (const auto gekozen = dialogen_.KiesStudiegroepBestand()) ExporterenNaarStudiegroep(*gekozen);
}

void TExportCommandos::BtnControleClick() {
    if (!EerstOpslaan()) return;
    ExporterenNaarAidfile();
}

bool TExportCommandos::ExporterenNaarDumpfile(const std::string& aDmpFile) {
    try {
        if (!BatchActief) {
            if (!Bereken()) return false;
            VulResultaatPaginas();
        }
        // Fetched after the calculation, because a calculated run supplies its own plan in
        // preference to the window's last reading.
        const TSchermInvoer* scherm = SchermInvoer();
        if (!scherm) return false;
        TDumpInstelling instelling;
        instelling.Programma = venster_.Programma();
        instelling.BatchActief = BatchActief;
        instelling.HeeftFactorSets = HeeftFactorSets;
        instelling.ActieveFactorenSetID = ActieveFactorenSetID();
        instelling.Sleutel = DumpSleutelVenster();
        const TRekenInvoer& invoer = RekenInvoer();
        const auto* gerekend = dynamic_cast<const TRekenDiensten*>(venster_.Reken);
        // From here a non-null `gerekend` means a service that has calculated, so Jaar() is called
        // only when there is a year to return.
        if (gerekend && !gerekend->Gerekend()) gerekend = nullptr;
        if (RunSleutels)
            RunSleutels->Geef(venster_.Release() != qf_navigator && gerekend ? &gerekend->Jaar() : nullptr, instelling,
                              Meldingenlijst());
        if (venster_.Release() == qf_navigator) {
            // A navigator document's rows are both sets', as the run's writer places them in
            // the main job's output: the document made here only carries them.
            std::vector<TDumpRij> rijen;
            // The settings now point at the local `rijen`, so they must not be used for writing
            // after this block ends.
            instelling.BewaardeRijen = &rijen;
            xml::Document doc;
            if (!VulNavigatorDocument(commandos_.NavigatorRun(), venster_.FPlanNaam, aDmpFile, ProgrammaTekst(),
                                      Meldingenlijst(), doc, instelling))
                throw EFout("de dumpregels van de navigator zijn niet gemaakt");
            // A manure check has no rows, at the main job as here.
            if (rijen.empty()) return false;
            VoegDumpRijenToe(rijen, instelling, Meldingenlijst());
        } else if (gerekend) {
            // The year with the history years the run calculated with it, each a row of its own,
            // as the main job writes them.
            SchrijfDumpJaren(aDmpFile, gerekend->Jaar(), ProgrammaTekst(), Meldingenlijst(), instelling);
        } else {
            // With no calculated run year to pass on, the farm-year is written from the screen
            // input and the records that RekenInvoer and RekenUitvoer return.
            SchrijfDumpfile(aDmpFile, nullptr, nullptr, nullptr, nullptr, ProgrammaTekst(), *scherm, invoer,
                            RekenUitvoer(), Meldingenlijst(), instelling);
        }
        std::string melding;
        // The message names as many tables as the kind of calculation has: six, two or one. When
        // both flags are set the first one decides.
        if (invoer.jnRekenKringloop) {
            melding = "Dump-files: ";
            for (int i = 1; i <= 6; ++i) melding += "\n" + DumpTabelBestand(aDmpFile, i);
        } else if (invoer.jnRekenMarvic) {
            melding = "Dump-files: \n" + DumpTabelBestand(aDmpFile, 1) + "\n" + DumpTabelBestand(aDmpFile, 2);
        } else {
            melding = "Dump-file: \n" + DumpTabelBestand(aDmpFile, 1);
        }
        ToonMelding(melding, mtInformation, mbOK);
        return true;
    } catch (const std::exception& e) {
        ToonFout(e.what());
        return false;
    }
}

bool TExportCommandos::ExporterenNaarStudiegroep(const std::string& aStgFile) {
    try {
        if (!Bereken()) return false;
        VulResultaatPaginas();
        // The writer's own answer is passed on, so false can also come from the writer; only an
        // exception is reported here.
        return SchrijfStudiegroep(aStgFile, {venster_.FBestandNaam, venster_.Model().Control("EdtNaam").tekst},
                                  RekenUitvoer());
    } catch (const std::exception& e) {
        ToonFout(e.what());
        return false;
    }
}

bool TExportCommandos::ExporterenNaarAidfile() {
    try {
        // The screen input is tested after the calculation, as it is dereferenced below. No file
        // is asked for: the writer gets the window's own file name.
        if (!Bereken() || !SchermInvoer()) return false;
        VulResultaatPaginas();
        SchrijfAidfile(venster_.FBestandNaam, AidVensterUitPlan(*SchermInvoer(), normen_), RekenInvoer(),
                       RekenUitvoer());
        return true;
    } catch (const std::exception& e) {
        ToonFout(e.what());
        return false;
    }
}

void TExportCommandos::Signaleringen(TSignaleringen& invoer, TSignaleringen& resultaat) const {
    // The signals the one run evaluated: the navigator's of its prognosis set, else those of the
    // window's plan with its history years.
    if (venster_.Release() == qf_navigator) {
        invoer = commandos_.NavigatorRun().SignInv;
        resultaat = commandos_.NavigatorRun().SignRes;
        return;
    }
    // Both lists are emptied first, so without a calculated run the caller gets empty lists and
    // not what it passed in.
    invoer.clear();
    resultaat.clear();
    if (const auto* d = dynamic_cast<const TRekenDiensten*>(venster_.Reken); d && d->Gerekend()) {
        invoer = d->Jaar().SignInv;
        resultaat = d->Jaar().SignRes;
    }
}

void TExportCommandos::MitSignaleringenClick() {
    if (venster_.FBestandNaam.empty()) {
        ToonMelding("Bestand moet eerst opgeslagen worden!", mtError, mbOK);
        return;
    }
    try {
        // A failing calculation is only a warning here: the list is still written, with whatever
        // signals Signaleringen finds. The outer handler is for failures in collecting or writing
        // them.
        try {
            venster_.BerekenResultaat();
        } catch (const std::exception& e) {
            ToonMelding(e.what(), mtWarning, mbOK);
        }
        TSignaleringen invoer, resultaat;
        Signaleringen(invoer, resultaat);
        SchrijfSignaleringen(MetExtensie(venster_.FBestandNaam, ".sgn"), invoer, resultaat);
    } catch (const std::exception& e) {
        ToonFout(e.what());
    }
}

void TExportCommandos::MitVerzendenClick() {
    commandos_.MitOpslaanClick();
    // Read after the save, which may have given a new input its name.
    const std::string bestand = venster_.FBestandNaam;
    if (bestand.empty()) {
        ToonMelding("Voordat het uitvoerbestand verzonden kan worden\nmoet het bestand op uw PC worden opgeslagen.",
                    mtInformation, mbOK);
        return;
    }
    // Only files that still exist are listed and attached.
    auto bestaand = [&](const char* label) {
        const std::string& t = venster_.Model().Control(label).tekst;
        // With an error code the test does not throw, so a path that cannot be examined counts as
        // absent and the mail goes on without it.
        std::error_code fout;
        return !t.empty() && fs::is_regular_file(t, fout) ? t : std::string();
    };
    try {
        const TMailBericht bericht = MaakMailBericht(venster_, bestand, bestaand("LblHistorie1"), bestaand("LblHistorie2"));
        // The process number keeps two running programs from writing the same message file;
        // mailing the same input again from one program uses the same name.
        const fs::path eml = fs::temp_directory_path() /
                             ("tolvane_" + fs::path(bestand).stem().string() + "_" + std::to_string(::getpid()) + ".eml");
        SchrijfVeilig(eml.string(), MailTekst(bericht));
        if (!dialogen_.OpenMail(eml.string()))
            ToonMelding("Automatisch openen van mailbox is mislukt, open de mail handmatig om de bestanden te "
                        "versturen.\nHet bericht staat klaar in: " + eml.string(),
                        mtError, mbOK);
    } catch (const std::exception& e) {
        ToonFout(e.what());
    }
}

// Only an exception keeps this dialog closed. The result of BerekenResultaat is not looked at, so
// a calculation that ends without success but without an exception still opens it.
void TExportCommandos::MitConfrontatieClick(IAnalyseDialoog& dialoog) {
    dialoog.InitLabels();
    try {
        venster_.BerekenResultaat();
        dialoog.SchrijfResultaat(RekenUitvoer(), RekenInvoer());
    } catch (const std::exception& e) {
        // A dialog half filled, or empty, would pass for this farm's figures: the user is told why
        // there are none.
        dialoog.InitLabels();
        ToonMelding("De confrontatie kan niet getoond worden: de berekening is niet gelukt.\n" + std::string(e.what()),
                    mtError, mbOK);
        return;
    }
    dialoog.Toon();
}

void TExportCommandos::MitMeststromenClick(IAnalyseDialoog& dialoog) {
    // Emptied first and shown only when filled: a failed calculation must not pass for this farm
    // the figures the dialog still holds of the one before.
    dialoog.InitLabels();
    // Stays empty when the calculation merely ends incomplete; the message then gives no further
    // cause.
    std::string reden;
    bool gevuld = false;
    try {
        if (Bereken()) {
            dialoog.SchrijfResultaat(RekenUitvoer(), RekenInvoer());
            gevuld = true;
        }
    } catch (const std::exception& e) {
        reden = std::string("\n") + e.what();
        dialoog.InitLabels();
    }
    if (gevuld)
        dialoog.Toon();
    else
        ToonMelding("De meststromen kunnen niet getoond worden: de berekening is niet gelukt." + reden, mtError, mbOK);
}

namespace {

// Shared course of the two check dialogs: check the sheet, calculate with `vlag` set, fill, show.
// `vul` runs while the flag is still set.
bool MetVlag(THoofdvenster& venster, bool& vlag, IAnalyseDialoog& dialoog, const std::function<void()>& vul) {
    venster.ControleerSheet(9, true);
    if (!venster.FSheetOk[9]) return false;
    // Clears the flag on every way out, also when the calculation or the filling throws; a flag
    // left set would carry over into later ordinary calculations.
    struct THerstel {
        bool& v;
        ~THerstel() { v = false; }
    } herstel{vlag};
    vlag = true;
    venster.BerekenResultaat();
    vul();
    // Cleared before the dialog shows, because the guard would do so only after Toon returns, and
    // a calculation made in the meantime would still see the flag.
    vlag = false;
    dialoog.Toon();
    return true;
}

}  // namespace

bool TExportCommandos::MitCheckMestClick(IAnalyseDialoog& dialoog) {
    return MetVlag(venster_, venster_.FIsCheckMest, dialoog,
                   [&] { dialoog.SchrijfResultaat(RekenUitvoer(), RekenInvoer()); });
}

bool TExportCommandos::MitCheckScheidenClick(IAnalyseDialoog& dialoog) {
    return MetVlag(venster_, venster_.FIsCheckScheiden, dialoog,
                   [&] { dialoog.SchrijfResultaat(RekenUitvoer(), RekenInvoer()); });
}

}  // namespace tolvane
