#pragma once
// The report of a calculated farm-year, drawn one page per call on a canvas in twips.
// `TObjRapport` holds the pictures the pages draw; `PrintRapport` works out the page frame
// afresh on every call (`TRapportPagina`), finds the one page the page number denotes in this
// report and draws it, or draws nothing when no page answers to the number. The report never
// reads or changes a printer: the caller hands the page size.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums.h"
#include "model/messages.h"
#include "model/records.h"
#include "model/report_choice.h"
#include "model/screen_input.h"
#include "report/canvas.h"
#include "report/chart.h"
#include "results/screening.h"
#include "results/signals.h"

namespace tolvane {

class TRekenInvoer;
class TRekenUitvoer;
class TNormen;
class THistorie;

// The report grid: rows of 280 twips and columns of 333 twips from the frame's top-left
// corner; column 31 is the right edge of the tables.
inline constexpr int RijHoogte = 280, KolomBreedte = 333;
inline constexpr TKleur titelkleur = 0xFFDD99, subkleur = 0xFFF8E9;
// A4 in twips, the paper of every PDF.
inline constexpr int A4Breedte = 11906, A4Hoogte = 16838;

// A printer's page in twips; a landscape page is drawn as its portrait.
struct TPapier {
    int Breedte = A4Breedte, Hoogte = A4Hoogte;
    bool Liggend = false;
};

// Everything a report page reads; the report only reads it. Screen input, calculation input
// and output and the section choice are needed, the rest may be absent.
struct TRapportGegevens {
    bool IsPDF = true;
    TPapier Papier;  // when not IsPDF
    const TRapportage* Rapportage = nullptr;
    std::string ProgOmschr, VersieNr, VersieDatum;
    const TSchermInvoer* SchermInvoer = nullptr;
    const TRekenInvoer* RekenInvoer = nullptr;  // the navigator edition: the prognosis set
    // The edition the report was calculated as, where the calculation input's release is not it
    // (a navigator document calculated as qf_standaard): the report's kind, its titles and its
    // pages follow it. Absent: the calculation input's release.
    std::optional<TRelease> Editie;
    const TRekenUitvoer* RekenUitvoer = nullptr;
    const TRekenInvoer* RekenInvoerAct = nullptr;  // the navigator edition: the actual set
    const TRekenUitvoer* RekenUitvoerAct = nullptr;
    const TSchermInvoer* SchermInvoerAct = nullptr;  // the navigator edition: the actual set; absent: SchermInvoer
    const TNormen* Normen = nullptr;
    const THistorie* Historie = nullptr;
    // History year 1 / 2 the plan has (held or named), calculated or not: the contents' notice
    // tells each, a failed one as such.
    bool HistorieGegeven[2] = {false, false};
    TMeldingen* ListMsg = nullptr;
    // The inputs the edition leaves out of the calculation: the contents page names them.
    std::vector<std::string> NietMeegerekend;
    // What reading the plan changed of its figures (lists past their room, values held to their
    // range), as the reader told it: the contents page names it with the above.
    std::vector<std::string> Aangepast;
    std::span<const TSignalering> SignInv, SignRes;
    std::span<const TScreening> Screen;
    std::int32_t nPagVoer0 = 0;  // pages of the feed section: AantalPaginasVoer over all parts
    const TBeeld* LogoBedrijf = nullptr;  // the user's company logo, top right on the cover
    // The navigator's charts as the caller's result forms hold them (frame 1..4, tag); absent,
    // or no chart for a tag: the chart is made from the two screen inputs.
    std::function<const TGrafiek*(int frame, int tag)> NavigatorFormulieren;
};

// Which page of the report a page number denotes.
TOLVANE_ENUM(TRapportDeel, rd_geen, rd_voorblad, rd_navigator, rd_ammoniak, rd_excretie, rd_rantsoen, rd_voer,
             rd_invoer_zuz, rd_invoer_bea, rd_inhoud, rd_portret, rd_milieu, rd_kengetallen, rd_broeikas,
             rd_balans, rd_kringlopen, rd_energie, rd_voeding, rd_veestapel, rd_meststromen, rd_orgmest,
             rd_kunstmest, rd_bodembalans, rd_bodemkoolstof, rd_bodemgewas, rd_afvoervoer, rd_akkerbouw,
             rd_confrontatie, rd_signalen, rd_screening)

class TObjRapport {
public:
    TBeeld FImageBedrijf, FImageKring, FImageZuivel, FImageVeen, FImageVosk, FImageJv, FImagePelmik, FImageEU,
        FImageMarv;
    // The cycle figures with the values InitFiguren was handed last, as pictures of 840 x 470
    // pixels; the page draws them from FFiguurWaarden (figure 1, figure 2) as shapes and texts.
    TBeeld FImageFigVum1, FImageFigVum2;
    std::array<std::vector<std::string>, 2> FFiguurWaarden;
    // Where the pictures are read; empty: BeeldenMap().
    std::string FBeeldenMap;

    // The logos of the running program and release, once after the report object is made. A
    // picture that cannot be read is a message in `meldingen` and stays empty.
    void InitLogosExe(TProgramma aProg, TRelease aRelease, TMeldingen* meldingen);
    // The logos of a calculation library, in place of InitLogosExe, which is the desktop
    // program's: by the library's program (prog_vum Drelmo, prog_zuz Saltek, prog_qf Fenrow) the
    // maker's logo and the library's own set. Told and left empty as InitLogosExe does.
    void InitLogosBibliotheek(TProgramma aProg, TMeldingen* meldingen);
    // The cycle figures with the values of `aRekenUitvoer`, when the choice prints the cycles
    // (every section, a complete report or section 24); otherwise the figures stay as they were.
    void InitFiguren(const TRapportage& aRapportage, const TRekenUitvoer& aRekenUitvoer, TMeldingen* meldingen);
    static bool FiguurGevraagd(const TRapportage& aRapportage);

    // Draws page aPageNr (from 1) of the report on the canvas's current page.
    void PrintRapport(const TRapportGegevens& g, TCanvas& aCanvas, std::int32_t aPageNr) const;

private:
    TBeeld LaadBeeld(const char* naam, TMeldingen* meldingen) const;
    // The pictures read so far, by path: the program's pictures do not change while it runs, and
    // decoding the two cycle figures anew for every plan cost more than drawing a short report.
    mutable std::map<std::string, TBeeld, std::less<>> FGelezen;
};

// One column of a table row: its grid column, its alignment (0 left from the column, 1 centred,
// 2 right up to it) and what it does to its text. Breedte > 0 shortens the text to that many
// columns with ".."; Grootte > 0 draws it, and the cells after it, in that size, bold or not;
// AlleenGevuld leaves an empty text out (otherwise it is drawn as an empty text).
struct TRijKolom {
    double Kolom = 0;
    int Uitlijning = 0;
    double Breedte = 0;
    int Grootte = 0;
    bool Vet = false;
    bool AlleenGevuld = false;
};

// A table row's layout: its columns in order and its counter, `regel` or, for the pages whose
// rows fall between the grid's rows, the fractional `regelF`.
struct TRijIndeling {
    std::span<const TRijKolom> Kolommen;
    bool Fractioneel = false;
};

// Layouts more than one page uses.
namespace rij {
// A label with its value left-aligned at column 17.
inline constexpr TRijKolom kLabelWaardeKolommen[] = {{0}, {17}};
inline constexpr TRijIndeling kLabelWaarde{kLabelWaardeKolommen};
// A label with six right-aligned values on fractional rows: the manure kinds side by side.
inline constexpr TRijKolom kZesSoortenKolommen[] = {{0}, {13.5, 2}, {17, 2}, {20.5, 2}, {24, 2}, {27.5, 2}, {31, 2}};
inline constexpr TRijIndeling kZesSoorten{kZesSoortenKolommen, true};
}  // namespace rij

// The frame of one call of PrintRapport with the primitives and row writers every page uses.
class TRapportPagina {
public:
    TRapportPagina(const TObjRapport& rapport, const TRapportGegevens& g, TCanvas& canvas, std::int32_t pagina);

    const TObjRapport& Rapport;
    const TRapportGegevens& G;
    const TSchermInvoer& Scherm;
    const TRekenInvoer& Invoer;
    const TRekenUitvoer& Uitvoer;
    const TRelease Editie;  // RapportEditie: what the pages' kind and titles follow
    TCanvas& Canvas;
    const std::int32_t Pagina;
    int W = 0, H = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    int centreX = 0, centreY = 4500;
    std::string FontNaam = "Arial";
    std::string Modus;  // "-", "-BEA-", "-BEAMONITOR-" or "-KRING-"
    std::int32_t nPagVoer1 = 0, nPagVoer2 = 0, nPagVoer3 = 0, nPagSign = 0;
    std::int32_t regel = 0;
    single regelF = 0;

    bool IsKring() const;
    // The part of the report the page number denotes: the first in the table of parts whose page
    // rule holds (report.cpp); rd_geen when none does.
    TRapportDeel KiesDeel() const;
    // Draws the page with the painter of that part; a page of no part stays blank.
    void Teken();
    // The pages, each drawn whole by one call.
    void TekenVoorblad();
    void TekenExcretie();
    void TekenInhoud();
    void TekenPortret();
    void TekenMilieu(int deel);  // 1 the dairy branch, 2 the whole farm
    void TekenKengetallen();
    // Manure, soil and feed-and-crop pages.
    void TekenMeststromen(bool vervolg);  // vervolg: the second page of an extra edition
    void TekenOrgMest();
    void TekenKunstmest();
    void TekenBodembalans();
    void TekenBodemkoolstof();
    void TekenBodemGewas();
    void TekenVoer();
    void TekenAfvoerVoer();
    void TekenAkkerbouw();
    void TekenAmmoniak();
    void TekenBroeikas(int deel);  // 1 the totals, 2 the parts per kg of product
    void TekenBalans();
    void TekenKringlopen();
    void TekenEnergie();
    void TekenRantsoen();
    void TekenVoeding();
    void TekenVeestapel();
    void TekenNavigator();
    void TekenInvoerZuz();
    void TekenInvoerBea();  // pages 6 (organic manure) and 7 (fertiliser and measures)
    void TekenInvoerBeaMest();
    void TekenInvoerBeaKunstmest();
    void TekenConfrontatie();
    void TekenSignalen();
    void TekenScreening();

    // --- page numbers
    bool SectieGeprint(int code) const;
    std::int32_t PaginaVanOnderdeel(int code) const;
    std::int32_t PaginaBed4Vervolg() const;
    // Page k of feed part deel (1 stocks, 2 and 3 feed values); a k past the part's last page
    // gives its last page; 0 when the part is not printed.
    std::int32_t PaginaVoer(int deel, int k) const;
    std::int32_t AantalPaginasVoerDeel(int deel) const;
    // Page within a feed part of a line of the feed tables (TRapportage::VoerIndeling); aantallen
    // are the lines of the six groups in print order, regelnr of a batch line its place among
    // the group's described batches. Raises "Onbekende voercat" and "Onbekende soort regel: ".
    static std::int32_t PaginaVoerRegel(TvoerCat voercat, std::string_view soort, int regelnr,
                                        const std::array<int, 6>& aantallen);

    // --- grid
    int X(double kolom) const;
    int Y(double rij) const;

    // --- primitives; alignment 0 left, 1 centred, 2 right
    void PrintTekst(int uitlijning, std::string_view tekst, double kolom, double rij);
    // Shortened to `breedte` columns with ".." as the mark, the mark inside the room.
    void PrintTekstKort(int uitlijning, std::string_view tekst, double kolom, double breedte, double rij);
    // The text as it fits `ruimte` twips in the current font: whole, or its longest front with "..".
    std::string Ingekort(std::string_view tekst, int ruimte);
    // A label left at `kolom`, shortened to stay clear of the right-aligned column at `kolWaarde`
    // with room for a value as wide as `breedste` there.
    void PrintLabelVoor(std::string_view label, double kolom, double kolWaarde, std::string_view breedste,
                        double rij);
    void PrintTekstSchaal(int uitlijning, std::string_view tekst, double kolom, double rij);
    // A row of figures too wide for its columns at the `grootte` pt of the text beside it: the
    // largest size from `grootte` down to 7 pt at which the widest of `cellen` fits `ruimte`
    // twips (7 when none does), set regular, and in `zak` the rows to lower it by so that it
    // keeps the line of that text.
    int PassendeGrootte(std::initializer_list<std::string_view> cellen, int ruimte, int grootte, double& zak);
    void PrintLijnH(single kolVan, single kolTot, single rij);
    void PrintLijnV(single kolom, single rijVan, single rijTot);
    void PrintKader(single rij, single aantal);
    void PrintBalk(int aantal, TKleur kleur, single rij);
    void PrintBalkHalf(int aantal, TKleur kleur, single rij);
    void PrintBalkHalfRechts(int aantal, TKleur kleur, single rij);
    void PrintBalkKolom(TKleur kleur, single rij, single kolVan, single kolTot);
    void PrintBalkTekst(TKleur kleur, std::span<const std::string> teksten, single rij);
    void PrintInhoudRegel(std::int32_t& rij, std::string_view tekst, std::int32_t pagina, single kolTekst,
                          single kolPunten, single kolPagina);
    static void VerhoogRegel(single& rijF, single stap) { rijF += stap; }
    static TKleur KleurTeken(std::string_view tekst);
    static void TekenTekst(std::string& tekst, single waarde);
    static std::string KortSignaalTekst(std::string_view tekst);
    void PrintKop();
    void PrintVoet(std::int32_t pagina);
    // A ready chart picture stretched across the page from row `rij`, 95 % of its scaled
    // height; gives and stores the row below it.
    std::int32_t PrintGrafiek(std::int32_t& rij, const TBeeld& beeld);
    // A chart drawn across the page from row `rij` the same way, at its design size scaled.
    std::int32_t PrintGrafiek(std::int32_t& rij, const TGrafiek& grafiek);

    // --- row writers
    // The one table row writer: the texts in the layout's columns, in order, on the current row
    // of the layout's counter, which it then advances by one. Raises EFout when the number of
    // texts is not the number of columns.
    void PrintRij(const TRijIndeling& indeling, std::initializer_list<std::string_view> teksten);
    // Rows with a rule of their own on top of a layout: values left out, computed or marked.
    void PrintRegelWaarden(std::string_view label, std::string_view formaat, single w1, single w2, single w3,
                           single w4, single w5);
    void PrintRegelWaardenLinks(std::string_view label, std::string_view formaat, single w1, single w2, single w3,
                                single w4, single w5);
    void PrintRegelProduct(std::string_view label, std::string_view waarde, std::string_view waarde2,
                           std::string_view pct);
    void PrintRegelPercentage(std::string_view label, std::string_view waarde, std::string_view waarde2,
                              std::string_view pct);
    void PrintRegelJaNee(std::string_view label, bool ja, std::string_view opm);
    void PrintRegelMarkering(std::string_view label, const std::array<bool, 6>& a,
                             const std::array<std::string_view, 6>& t);
    void PrintRegelVerhouding3(std::string_view label, single x, single y, single z, single n);
    void PrintRegelVerhouding2(std::string_view label, single a, single b, single n);
    void PrintRegelKgHa(std::string_view label, std::string_view b, std::string_view c, std::string_view d,
                        std::string_view e, std::string_view f, std::string_view g);
    void PrintRegelProcent(std::string_view label, std::string_view b, std::string_view c, std::string_view d,
                           std::string_view e, std::string_view f, std::string_view g);
    void PrintRegelVetAlsNietNul(std::string_view label, std::string_view w, std::string_view b,
                                 std::string_view c, std::string_view d);
    void PrintRegelAlsNietNul(std::string_view label, std::string_view w, std::string_view b, std::string_view c,
                              std::string_view d);
    void PrintRegelLabel(std::string_view label, std::string_view tekst);

    // --- feed tables
    void PrintVoerKop1(std::string_view label, std::string_view eenheid);
    void PrintVoerPartij1(const RecVoorraadPartijRap& partij, std::string_view opm);
    void PrintVoerTotaal(int n, std::span<const RecVoorraadPartijRap> partijen);
    void PrintVoerAankoop(int n, std::span<const RecVoorraadPartijRap> partijen);
    void PrintVoerKop2(int soort, std::string_view label, std::string_view eenheid);
    void PrintVoerPartij2(const RecVoorraadPartijRap& partij);
    void PrintVoerVoorraad2(int soort, const RecVoorraadTotaal& totaal);
    void PrintVoerKop3(int soort, std::string_view label, std::string_view eenheid);
    void PrintVoerPartij3(const RecVoorraadPartijRap& partij);
    void PrintVoerVoorraad3(int soort, const RecVoorraadTotaal& totaal);

private:
    // The frame's font whole, or only size and style (name and colour as they are).
    void ZetFont(int grootte, bool vet = false, bool cursief = false, TKleur kleur = clZwart);
    void ZetStijl(int grootte, bool vet, bool cursief = false);
    void VoerSom(std::string_view label, int n, std::span<const RecVoorraadPartijRap> partijen, bool alleenAankoop);
};

// The edition a report is drawn as: its data's, else its calculation input's release.
TRelease RapportEditie(const TRapportGegevens& g);

// Pages of the report of this plan: the full cycle report from the section choice, the ZUZ
// and BEA reports their fixed pages and the feed pages of parts 1 and 2, the navigator 13.
std::int32_t AantalRapportPaginas(const TRapportGegevens& g);

// What a report that ran out of memory is told with, at every door.
inline constexpr std::string_view kRapportGeheugenOp = "onvoldoende geheugen om het rapport te tekenen";
// And one whose drawing a fault ended (the font library short of memory).
inline constexpr const char* kRapportAfgebroken = "het tekenen is afgebroken, waarschijnlijk doordat het geheugen op was";

// Draws pages van..tot of the report as one document on the canvas. A page that fails
// raises EFout naming the page; the canvas then ends no document. Memory that runs out, on a
// page or while the document is put together, is EFout kRapportGeheugenOp.
void TekenRapport(const TObjRapport& rapport, const TRapportGegevens& g, TCanvas& canvas, const std::string& titel,
                  std::int32_t van, std::int32_t tot);

// Every page of the report as one A4 PDF `bestand` with its title and maker; gives the number
// of pages. Nothing is written when a page fails (EFout) or the file cannot be (EInOutFout).
std::int32_t SchrijfRapportPdf(const TObjRapport& rapport, const TRapportGegevens& g, const std::string& bestand,
                               const std::string& titel, const std::string& maker);

}  // namespace tolvane
