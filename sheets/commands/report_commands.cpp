/*
 * Turns a finished calculation into a report document and runs the preview, print and PDF commands
 * on it. A command settles the report choice and paper first, then MaakDocument calculates if
 * asked, refuses incomplete results and fills a TRapportDocument with copies of the plan, input
 * and output. The document draws page by page through PrintRapport, onto an image for the printer
 * or into a PDF file. Questions, progress and printing go through IRapportDialogen, so the
 * commands need no display of their own. The report choice, paper and logos are kept between
 * commands.
 */
#include "sheets/commands/report_commands.h"

#include <functional>

#include <filesystem>

#include "calc/driver/history.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/process_state.h"
#include "model/version.h"
#include "norms/norm_store.h"
#include "report/cairo_canvas.h"
#include "report/pictures.h"
#include "results/navigator.h"
#include "run/farm_year_run.h"
#include "sheets/commands/norm_services.h"
#include "sheets/commands/report_choice_dialog.h"

namespace tolvane {

// --- The document -------------------------------------------------------------------------------

TRapportDocument::TRapportDocument(const TObjRapport& rapport, const TBedrijfsjaar& jaar, const TRapportage& keuze,
                                   const TNormen* normen)
    : rapport_(rapport), scherm_(std::make_unique<TSchermInvoer>(*jaar.Scherm)),
      invoer_(std::make_unique<TRekenInvoer>(*jaar.Invoer)), uitvoer_(std::make_unique<TRekenUitvoer>(*jaar.Uitvoer)),
      keuze_(keuze), signInv_(jaar.SignInv), signRes_(jaar.SignRes), screening_(jaar.Screening) {
    // Vul stores plain pointers to the copies made above, so it can only run once they exist. The
    // norms and the history years are not copied here: what those pointers refer to must last as
    // long as pages are drawn.
    Vul(normen, jaar.Jaren());
    g_.HistorieGegeven[0] = jaar.HistorieGegeven[0];
    g_.HistorieGegeven[1] = jaar.HistorieGegeven[1];
    g_.NietMeegerekend = jaar.NietMeegerekend;
    g_.Aangepast = jaar.Aangepast;
}

TRapportDocument::TRapportDocument(const TObjRapport& rapport, const TNavigatorRun& run, const TRapportage& keuze,
                                   const TNormen* normen)
    : rapport_(rapport), scherm_(std::make_unique<TSchermInvoer>(run.Nav.FSchermInvoerAct)),
      invoer_(std::make_unique<TRekenInvoer>(*run.Nav.FRekenInvoerProg)),
      uitvoer_(std::make_unique<TRekenUitvoer>(*run.Nav.FRekenUitvoerProg)), keuze_(keuze),
      schermProg_(std::make_unique<TSchermInvoer>(run.Nav.FSchermInvoerProg)),
      invoerAct_(std::make_unique<TRekenInvoer>(*run.Nav.FRekenInvoerAct)),
      uitvoerAct_(std::make_unique<TRekenUitvoer>(*run.Nav.FRekenUitvoerAct)), signInv_(run.SignInv),
      signRes_(run.SignRes) {
    // Pages 29 to 32 become frames_[0] to frames_[3], which the lookup below addresses as frame 1
    // to 4.
    for (int pagina = 29; pagina <= 32; ++pagina)
        frames_.push_back(SchrijfNavigatorFrame(pagina, *scherm_, *schermProg_));
    // A navigator document carries no history years. Its main input and output are those of the
    // prognosis, while the main screen input is the actual set; the actual results are added
    // separately below.
    Vul(normen, nullptr);
    g_.RekenInvoerAct = invoerAct_.get();
    g_.RekenUitvoerAct = uitvoerAct_.get();
    g_.SchermInvoerAct = scherm_.get();
    // The function holds `this` and returns pointers into frames_, so the document must stay where
    // it is and frames_ must not change after this. An unknown frame or tag gives null.
    g_.NavigatorFormulieren = [this](int frame, int tag) -> const TGrafiek* {
        if (frame < 1 || frame > static_cast<int>(frames_.size())) return nullptr;
        const auto& grafieken = frames_[static_cast<std::size_t>(frame - 1)].grafieken;
        const auto it = grafieken.find(tag);
        return it == grafieken.end() ? nullptr : &it->second;
    };
}

void TRapportDocument::Vul(const TNormen* normen, const THistorie* historie) {
    g_.Rapportage = &keuze_;
    g_.SchermInvoer = scherm_.get();
    g_.RekenInvoer = invoer_.get();
    g_.RekenUitvoer = uitvoer_.get();
    g_.Normen = normen;
    g_.Historie = historie;
    g_.ListMsg = &meldingen_;
    g_.SignInv = signInv_;
    g_.SignRes = signRes_;
    g_.Screen = screening_;
    // Counted from the document's own input copy, so for a navigator document from the prognosis.
    g_.nPagVoer0 = TRapportage::AantalPaginasVoer(invoer_->RapportVoerLijsten(), 0);
}

TRapportDocument::~TRapportDocument() = default;

int TRapportDocument::Breedte() const {
    // Landscape swaps the two sides here and in Hoogte: paper of 210 by 297 becomes 297 wide and
    // 210 high. A PDF ignores the chosen paper.
    if (g_.IsPDF) return A4Breedte;
    return g_.Papier.Liggend ? g_.Papier.Hoogte : g_.Papier.Breedte;
}

int TRapportDocument::Hoogte() const {
    if (g_.IsPDF) return A4Hoogte;
    return g_.Papier.Liggend ? g_.Papier.Breedte : g_.Papier.Hoogte;
}

void TRapportDocument::TekenPagina(std::int32_t n, TCanvas& canvas) const {
    try {
        rapport_.PrintRapport(g_, canvas, n);
    } catch (const std::exception& e) {
        // Thrown anew with the page number in front, since the commands show only this text to the
        // user.
        throw EFout("Pagina " + std::to_string(n) + " van het rapport: " + e.what());
    }
}

TBeeld TRapportDocument::Beeld(std::int32_t n, double dpi) const {
    TBeeld beeld;
    auto canvas = TCairoCanvas::Beeld(beeld, Breedte(), Hoogte(), dpi);
    canvas->BeginDocument(Titel);
    TekenPagina(n, *canvas);
    canvas->EindDocument();
    return beeld;
}

void TRapportDocument::SchrijfPdf(const std::string& bestand, const std::string& maker,
                                  const std::function<void(std::int32_t)>& voortgang) const {
    // Always A4, the paper the report lays out, whatever printer the preview was set to.
    TRapportGegevens pdf = g_;
    // Set on a copy, so a preview of the same document keeps its paper. The pointers in the copy
    // still refer to this document's data.
    pdf.IsPDF = true;
    auto canvas = TCairoCanvas::Pdf(bestand, A4Breedte, A4Hoogte, maker);
    canvas->BeginDocument(Titel);
    for (std::int32_t p = 1; p <= paginas_; ++p) {
        if (voortgang) voortgang(p);
        // The break comes between pages only: 3 pages take 2 breaks, and no blank page is left at
        // the end.
        if (p > 1) canvas->NieuwePagina();
        // Not through TekenPagina, which would draw with g_ and thus with the preview's settings
        // instead of those of the PDF copy.
        try {
            rapport_.PrintRapport(pdf, *canvas, p);
        } catch (const std::exception& e) {
            throw EFout("Pagina " + std::to_string(p) + " van het rapport: " + e.what());
        }
    }
    canvas->EindDocument();
}

// --- Dialogs --------------------------------------------------------------------------------------

bool IRapportDialogen::KiesRapport(TFrmRapportKeuze& dialoog) {
    // The answer when no dialog is shown: the stored choice is confirmed as it stands. FormShow
    // must come first, because OK on a fresh dialog would write the free choice with no section
    // ticked.
    dialoog.FormShow();
    dialoog.BtnOkClick();
    return true;
}

// --- Commands -------------------------------------------------------------------------------------

bool IsKringRapport(const THoofdvenster& venster) {
    return venster.Programma() == prog_vum && venster.jnOptieKring();
}

std::string EditieTekst(TProgramma programma, TRelease release) {
    // A release without its own label falls back to the general one of its program, as in "qf-exe"
    // or "vum-exe".
    if (programma == prog_qf) return release == qf_navigator ? "nav-exe" : "qf-exe";
    if (programma == prog_zuz) return "zuz-exe";
    switch (release) {
        case vum_plus: return "vum-plus";
        case vum_pilot: return "vum-pilot";
        case vum_intern: return "vum-intern";
        case vum_veenweid: return "vum-veenweid";
        default: return "vum-exe";
    }
}

TRapportCommandos::TRapportCommandos(THoofdvenster& venster, const TNormen* normen, IRapportDialogen& dialogen)
    : VersieNr(TOLVANE_VERSIE), venster_(venster), normen_(normen), dialogen_(dialogen) {
    TControlModel& m = venster_.Model();
    // The speed bar's report buttons do what their menu items do.
    const std::pair<const char*, std::function<void()>> knoppen[] = {
        {"MitAfdrukkennaarPDFbestand", [this] { MitAfdrukkennaarPDFbestandClick(); }},
        {"BtnPdfOpslaan", [this] { MitAfdrukkennaarPDFbestandClick(); }},
        {"BtnAfdrukvoorbeeld", [this] { MitAfdrukvoorbeeldClick(); }},
        {"BtnAfdrukken", [this] { MitAfdrukkenPrinterClick(false); }}};
    // A window without one of these controls is accepted; only those found get a handler.
    for (const auto& [naam, werk] : knoppen)
        if (m.Zoek(naam)) m.ZetHandler(naam, werk);
    const std::pair<const char*, const char*> hints[] = {{"BtnPdfOpslaan", "Rapport aanmaken als pdf-bestand"},
                                                         {"BtnAfdrukvoorbeeld", "Rekenen en afdrukvoorbeeld rapport"},
                                                         {"BtnAfdrukken", "Afdrukken rapport"}};
    for (auto [naam, hint] : hints)
        if (TControl* c = m.Zoek(naam)) m.ZetHint(*c, hint);
}

TRapportCommandos::~TRapportCommandos() {
    // The handlers hold `this`, so a click after this object is gone would call into freed memory.
    // The names must match those connected in the constructor.
    for (const char* naam : {"MitAfdrukkennaarPDFbestand", "BtnPdfOpslaan", "BtnAfdrukvoorbeeld", "BtnAfdrukken"})
        if (venster_.Model().Zoek(naam)) venster_.Model().ZetHandler(naam, nullptr);
}

std::int32_t TRapportCommandos::AantalPaginasUitvoer() const {
    if (IsKringRapport(venster_)) {
        ToonMelding("Aanroep van AantalPaginasUitvoer niet mogelijk bij deze combinatie", mtError, mbOK);
        return 0;
    }
    // The navigator edition has a fixed count. Elsewhere the feed lists decide: with 2 pages for
    // part 1 and 1 for part 2, prog_qf gets 2 + 7 + 1 = 10 and another program 2 + 4 + 1 = 7.
    if (venster_.Release() == qf_navigator) return 13;
    const auto* reken = dynamic_cast<const TRekenDiensten*>(venster_.Reken);
    if (!reken) return 0;
    const TRapportVoerLijsten voer = reken->Invoer().RapportVoerLijsten();
    return TRapportage::AantalPaginasVoer(voer, 1) + (venster_.Programma() == prog_qf ? 7 : 4) +
           TRapportage::AantalPaginasVoer(voer, 2);
}

bool TRapportCommandos::VraagRapportKeuze() {
    // A filled DataIni takes precedence over the window's own ini file.
    const std::string ini = DataIni.empty() ? venster_.FIniFile_ProgramData : DataIni;
    TFrmRapportKeuze dialoog(rapportage_, IniRapportKeuzeOpslag(ini), venster_.Release());
    return dialogen_.KiesRapport(dialoog);
}

std::unique_ptr<TRapportDocument> TRapportCommandos::MaakDocument(bool isPdf, bool berekenen) {
    // Calculated before the results are fetched below, so the document shows the current plan.
    // Without `berekenen` it relies on results that are already there.
    if (berekenen && !venster_.BerekenResultaat()) return nullptr;
    // The navigator edition prints both of its sets; the window's own calculation is not theirs.
    const bool navigatorEditie = venster_.Release() == qf_navigator;
    const TNavigatorRun* nav = navigatorEditie && Navigator ? Navigator() : nullptr;
    const auto* reken = dynamic_cast<const TRekenDiensten*>(venster_.Reken);
    if (navigatorEditie) {
        if (!nav || !nav->Nav.FRekenUitvoerAct->UitvoerCompleet || !nav->Nav.FRekenUitvoerProg->UitvoerCompleet)
            return nullptr;
    } else if (!reken || !reken->Gerekend() || !reken->Uitvoer().UitvoerCompleet) {
        return nullptr;
    }
    // Reached only with complete results, so a refused document writes no result pages here.
    for (int pagina = 14; pagina <= 32; ++pagina) venster_.SchrijfResultaat(pagina);

    TMeldingen meldingen;
    // Tried once for this object, whatever messages it gives; these are passed on with the others
    // at the end.
    if (!logosGeladen_) {
        rapport_.InitLogosExe(venster_.Programma(), venster_.Release(), &meldingen);
        logosGeladen_ = true;
    }
    // Without `nav` the checks above have made sure that `reken` is set and has a complete
    // calculation.
    auto doc = nav ? std::make_unique<TRapportDocument>(rapport_, *nav, rapportage_, normen_)
                   : std::make_unique<TRapportDocument>(rapport_, reken->Jaar(), rapportage_, normen_);
    TRapportGegevens& g = doc->Gegevens();
    // The window's sheets took the plan without what the edition does not count: the run then
    // has nothing left to leave out, and the list is the one told when the plan was read.
    if (!nav && g.NietMeegerekend.empty()) g.NietMeegerekend = venster_.FNietInEditie;
    g.IsPDF = isPdf;
    g.Papier = Papier;
    g.ProgOmschr = "versie " + EditieTekst(venster_.Programma(), venster_.Release());
    g.VersieNr = VersieNr;
    g.VersieDatum = VersieDatum;
    if (!venster_.FLogoBedrijf.empty() && rapport_.FImageBedrijf.Leeg()) {
        try {
            rapport_.FImageBedrijf = LeesBeeld(venster_.FLogoBedrijf);
        } catch (const std::exception&) {
            // A company logo that cannot be read leaves the cover without one.
        }
    }
    // The document points into rapport_, so it must not outlive this object.
    if (!rapport_.FImageBedrijf.Leeg()) g.LogoBedrijf = &rapport_.FImageBedrijf;
    // AantalPaginasUitvoer refuses a kring report, so its pages are counted from the filled report
    // data instead.
    if (IsKringRapport(venster_)) {
        rapport_.InitFiguren(rapportage_, *doc->Gegevens().RekenUitvoer, &meldingen);
        doc->ZetAantalPaginas(AantalRapportPaginas(g));
    } else {
        doc->ZetAantalPaginas(AantalPaginasUitvoer());
    }
    for (const std::string& m : meldingen) FoutMetLijst(Meldingenlijst(), m);
    doc->Titel = "Rapport " + ProgNaam;
    return doc;
}

void TRapportCommandos::MitPrinterInstellingClick() { dialogen_.PrinterInstelling(Papier); }

void TRapportCommandos::MitAfdrukvoorbeeldClick() {
    // At batch start nobody is asked, and the report choice stays as it is.
    if (IsKringRapport(venster_) && Verwerkingsmodus() != modus_batchstart && !VraagRapportKeuze()) return;
    std::unique_ptr<TRapportDocument> doc = MaakDocument(false, true);
    if (!doc) return;
    // Printing from the preview does not ask for the report choice again, but does ask for the
    // printer and builds a new document for the paper chosen there.
    if (dialogen_.ToonVoorbeeld(*doc)) MitAfdrukkenPrinterClick(true);
}

void TRapportCommandos::MitAfdrukkenPrinterClick(bool vanuitVoorbeeld) {
    if (IsKringRapport(venster_) && Verwerkingsmodus() != modus_batchstart && !vanuitVoorbeeld &&
        !VraagRapportKeuze())
        return;
    // Before MaakDocument, which takes over Papier as it stands at that moment.
    if (!dialogen_.PrinterInstelling(Papier)) return;
    std::unique_ptr<TRapportDocument> doc = MaakDocument(false, true);
    if (!doc) return;
    // A starting value handed to BeginAfdruk; the pages are drawn at what `dpi` holds after that
    // call.
    double dpi = 300;
    if (!dialogen_.BeginAfdruk(*doc, dpi)) return;
    const std::int32_t n = doc->AantalPaginas();
    bool afgebroken = true;
    try {
        dialogen_.Voortgang(0, n);
        std::int32_t p = 1;
        for (; p <= n; ++p) {
            // A false answer stops the job before page p is drawn.
            if (!dialogen_.Voortgang(p, n)) break;
            dialogen_.AfdrukPagina(doc->Beeld(p, dpi));
        }
        // With 5 pages, a stop at page 3 leaves p = 3, so aborted; a full run leaves p = 6, so
        // not.
        afgebroken = p <= n;
    } catch (const std::exception& e) {
        // A job that was begun has to be ended on this path too, here as aborted, and the progress
        // is closed before the error is shown.
        dialogen_.Voortgang(0, 0);
        dialogen_.EindAfdruk(true);
        ToonFout("Afdrukken: " + std::string(e.what()));
        return;
    }
    dialogen_.Voortgang(0, 0);
    dialogen_.EindAfdruk(afgebroken);
}

void TRapportCommandos::MitAfdrukkennaarPDFbestandClick() {
    // Emptied first and filled only after the file is written, so it stays empty after a refusal,
    // a cancel or an error.
    laatstePdf_.clear();
    if (venster_.FBestandNaam.empty()) {
        ToonMelding("Bestand moet eerst opgeslagen worden!", mtError, mbOK);
        return;
    }
    const bool batch = BatchActief && BatchActief();
    if (IsKringRapport(venster_)) {
        if (batch)
            rapportage_.SetRapportKeuzeNr(rapport_compleet);
        else if (!VraagRapportKeuze())
            return;
    }
    // A batch prints what it has already calculated; otherwise the plan is calculated now.
    std::unique_ptr<TRapportDocument> doc = MaakDocument(true, !batch);
    if (!doc) return;
    // The PDF lands beside the plan under the same name, with only the last extension replaced:
    // "a.b.xml" gives "a.b.pdf".
    const std::string pdf = std::filesystem::path(venster_.FBestandNaam).replace_extension(".pdf").string();
    const bool voortgang = Verwerkingsmodus() == modus_interactief;
    try {
        doc->Titel = "Rapport " + ProgNaam;
        if (voortgang) dialogen_.Voortgang(0, doc->AantalPaginas());
        // Closes the progress whenever the block is left, also by an exception, and so before
        // either message below appears.
        struct TVerberg {
            IRapportDialogen& d;
            bool aan;
            ~TVerberg() {
                if (aan) d.Voortgang(0, 0);
            }
        } verberg{dialogen_, voortgang};
        doc->SchrijfPdf(pdf, "Tolvane " + VersieNr, [&](std::int32_t p) {
            if (voortgang) dialogen_.Voortgang(p, doc->AantalPaginas());
        });
    } catch (const std::exception& e) {
        // No "made" message after a failure: the file was not written.
        ToonFout("Afdrukken PDF: " + std::string(e.what()));
        return;
    }
    laatstePdf_ = pdf;
    ToonMelding("Pdf-bestand is aangemaakt met de naam " + pdf, mtInformation, mbOK);
}

}  // namespace tolvane
