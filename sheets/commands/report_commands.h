#pragma once
// The report commands of the main window without a display: printer set-up, preview, print and
// PDF of the current calculation's report. The commands settle the report choice, calculate,
// count the pages and hand a finished report document to the dialogs (preview window, printer,
// progress), which the Qt view shows and tests answer. Every page is drawn by the report on our
// canvas, so preview, printer and PDF show the same pages.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/report_choice.h"
#include "report/report.h"
#include "results/screening.h"
#include "results/signals.h"
#include "sheets/frames/navigator_charts.h"
#include "sheets/window/main_window.h"

namespace tolvane {

class TNormen;
class THistorie;
class TRekenInvoer;
class TRekenUitvoer;
class TFrmRapportKeuze;
class TNavigator;
struct TBedrijfsjaar;
struct TNavigatorRun;

// One report of one calculation as the command found it: the plan, its calculation, signals,
// screening and report choice are the document's own copies, so paging through a preview never
// reads a window that has changed since.
class TRapportDocument {
public:
    // The report of a year the one run calculated: its plan, calculation, signals, screening and
    // history years (which the run keeps; the document keeps the rest).
    TRapportDocument(const TObjRapport& rapport, const TBedrijfsjaar& jaar, const TRapportage& keuze,
                     const TNormen* normen);
    // The navigator edition's report over both sets: the actual set's screen input on the cover,
    // the prognosis as the report's own calculation, the actual calculation beside it, the
    // prognosis set's signals, and the charts of the four navigator pages as the window writes
    // them from both screen inputs.
    TRapportDocument(const TObjRapport& rapport, const TNavigatorRun& run, const TRapportage& keuze,
                     const TNormen* normen);
    ~TRapportDocument();
    TRapportDocument(const TRapportDocument&) = delete;
    TRapportDocument& operator=(const TRapportDocument&) = delete;

    // The gegevens every page reads; set up once by the command.
    TRapportGegevens& Gegevens() { return g_; }
    const TRapportGegevens& Gegevens() const { return g_; }
    std::int32_t AantalPaginas() const { return paginas_; }
    void ZetAantalPaginas(std::int32_t n) { paginas_ = n; }
    // The page in twips: A4 for a PDF, else the printer's paper (a landscape sheet as its portrait).
    int Breedte() const;
    int Hoogte() const;
    std::string Titel;

    // Draws page n (from 1) on the canvas's current page; a failure raises EFout
    // "Pagina n van het rapport: " + the cause.
    void TekenPagina(std::int32_t n, TCanvas& canvas) const;
    // Page n as a picture at `dpi` dots per inch (the preview and the printer).
    TBeeld Beeld(std::int32_t n, double dpi) const;
    // Every page as one A4 PDF; `voortgang` hears each page before it is drawn. Nothing is
    // written when a page fails (EFout naming the page) or the file cannot be (EInOutFout).
    void SchrijfPdf(const std::string& bestand, const std::string& maker,
                    const std::function<void(std::int32_t)>& voortgang) const;

private:
    // The gegevens over the document's copies.
    void Vul(const TNormen* normen, const THistorie* historie);

    const TObjRapport& rapport_;
    std::unique_ptr<TSchermInvoer> scherm_;
    std::unique_ptr<TRekenInvoer> invoer_;
    std::unique_ptr<TRekenUitvoer> uitvoer_;
    TRapportage keuze_;
    // The navigator's: its prognosis screen input, actual calculation and chart pages 29..32.
    std::unique_ptr<TSchermInvoer> schermProg_;
    std::unique_ptr<TRekenInvoer> invoerAct_;
    std::unique_ptr<TRekenUitvoer> uitvoerAct_;
    std::vector<TNavigatorFrame> frames_;
    TSignaleringen signInv_, signRes_;
    TScreeningLijst screening_;
    TMeldingen meldingen_;
    TRapportGegevens g_;
    std::int32_t paginas_ = 0;
};

// What the report commands ask of the world outside: the dialogs and the printer. The defaults
// suit a run without a user: the report choice confirmed as it stands, nothing shown or printed.
class IRapportDialogen {
public:
    virtual ~IRapportDialogen() = default;
    // The report-choice dialog shown modally; true when it closed with OK.
    virtual bool KiesRapport(TFrmRapportKeuze& dialoog);
    // The printer set-up dialog; true when confirmed, with the chosen printer's paper.
    virtual bool PrinterInstelling(TPapier& /*papier*/) { return true; }
    // The preview window, modally; true when the user chose to print from it.
    virtual bool ToonVoorbeeld(const TRapportDocument& /*document*/) { return false; }
    // The printer: a document begins with its page count and the resolution to draw at (dpi,
    // answered); each page arrives as a picture; the document ends whole or broken off.
    virtual bool BeginAfdruk(const TRapportDocument& /*document*/, double& /*dpi*/) { return false; }
    virtual void AfdrukPagina(const TBeeld& /*pagina*/) {}
    virtual void EindAfdruk(bool /*afgebroken*/) {}
    // The printing progress dialog: shown with the page count (aantal > 0), told each page,
    // hidden with 0. False from a page: the user cancelled.
    virtual bool Voortgang(std::int32_t /*pagina*/, std::int32_t /*aantal*/) { return true; }
};

// A report of the full cycle calculation: program prog_vum with the cycles option.
bool IsKringRapport(const THoofdvenster& venster);
// The edition's text in the report's footer: "nav-exe", "qf-exe", "zuz-exe", "vum-plus", ...
std::string EditieTekst(TProgramma programma, TRelease release);

class TRapportCommandos {
public:
    // The PDF menu item runs MitAfdrukkennaarPDFbestandClick from then on. `normen` and the
    // dialogs must outlive the commands.
    TRapportCommandos(THoofdvenster& venster, const TNormen* normen, IRapportDialogen& dialogen);
    ~TRapportCommandos();
    TRapportCommandos(const TRapportCommandos&) = delete;
    TRapportCommandos& operator=(const TRapportCommandos&) = delete;

    // The program's one report choice, and the report object with its pictures.
    TRapportage& Rapportage() { return rapportage_; }
    TObjRapport& Rapport() { return rapport_; }

    // What the about box knows: the version and its date, the program name for the PDF title.
    std::string VersieNr, VersieDatum, ProgNaam;
    // The batch dialog is processing: the PDF then asks nothing and does not calculate again.
    std::function<bool()> BatchActief;
    // The navigator edition's run of its two sets, which its report prints; its window's own
    // calculation is not that of the report.
    std::function<const TNavigatorRun*()> Navigator;
    // The paper of the printer chosen in the printer set-up; A4 until one is chosen.
    TPapier Papier;
    // Where the data ini of the report choice lies (the window's data ini when empty).
    std::string DataIni;

    // Pages of a report without the cycle calculation: 13 for the navigator, else the feed
    // pages of parts 1 and 2 and 4 fixed pages (7 for prog_qf). A cycle report is refused (told).
    std::int32_t AantalPaginasUitvoer() const;

    void MitPrinterInstellingClick();
    void MitAfdrukvoorbeeldClick();
    // vanuitVoorbeeld: the preview window's print button, which does not ask the choice again.
    void MitAfdrukkenPrinterClick(bool vanuitVoorbeeld);
    void MitAfdrukkennaarPDFbestandClick();
    // The name of the last PDF written, empty when none was.
    const std::string& LaatstePdf() const { return laatstePdf_; }

    // The report of the current calculation on paper (IsPDF: A4), or null when the window's
    // calculation is not complete (the navigator edition: either of its sets, or no navigator
    // connected). Calculates first unless told not to.
    std::unique_ptr<TRapportDocument> MaakDocument(bool isPdf, bool berekenen);

private:
    // The report choice where the edition has one; false when the dialog was cancelled.
    bool VraagRapportKeuze();
    void Afdrukken();

    THoofdvenster& venster_;
    const TNormen* normen_;
    IRapportDialogen& dialogen_;
    TRapportage rapportage_;
    TObjRapport rapport_;
    bool logosGeladen_ = false;
    std::string laatstePdf_;
};


// The preview window's paging and zoom without a display. Zoom 0 is "zoom to fit"; a percentage
// choice is taken of the zoom the window had when it was activated.
class TVoorbeeldNavigatie {
public:
    static constexpr const char* ZoomItems[5] = {"Volledige pagina", "50%", "75%", "100%", "150%"};

    explicit TVoorbeeldNavigatie(std::int32_t paginas) : paginas_(paginas) {}
    std::int32_t Pagina() const { return pagina_; }
    std::int32_t Paginas() const { return paginas_; }
    void Eerste() { pagina_ = 1; }
    void Vorige() { pagina_ = std::max(1, pagina_ - 1); }
    void Volgende() { pagina_ = std::min(paginas_, pagina_ + 1); }
    void Laatste() { pagina_ = std::max(1, paginas_); }
    bool EersteAan() const { return pagina_ > 1; }
    bool LaatsteAan() const { return pagina_ < paginas_; }
    std::string LblPage() const {
        return "Voorbeeld: Pagina " + std::to_string(pagina_) + " van " + std::to_string(paginas_);
    }
    // The window activated at zoom z (percent of the page's natural size).
    void Activeer(int zoom) { zoomStart_ = zoom; }
    // Zoom item 0..4 chosen: the zoom in percent, 0 for zoom to fit.
    int KiesZoom(int item) {
        zoomItem_ = item;
        switch (item) {
            case 1: return static_cast<int>(std::lround(zoomStart_ * 0.5));
            case 2: return static_cast<int>(std::lround(zoomStart_ * 0.75));
            case 4: return static_cast<int>(std::lround(zoomStart_ * 1.5));
            default: return 0;
        }
    }
    int ZoomItem() const { return zoomItem_; }
    // Closing returns the choice to "Volledige pagina" for the next preview.
    void Sluit() { zoomItem_ = 0; }

private:
    std::int32_t paginas_;
    std::int32_t pagina_ = 1;
    int zoomStart_ = 100;
    int zoomItem_ = 0;
};

}  // namespace tolvane
