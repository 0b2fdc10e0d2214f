#pragma once
// The report of a full-cycle calculation: which report type and sections are wanted, and
// how many pages the report will have. Readers set it from an input document's report
// choices, the desktop program keeps it in its ini file and the report-choice dialog edits
// it; the report draws the sections whose flags are set and prints the page total.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/fixed_array.h"
#include "model/records.h"
#include "model/screen_input.h"

namespace tolvane {

// Report types: 0 free choice, 1 short overview, 2 complete output.
enum : std::int32_t { rapport_vrij = 0, rapport_verkort = 1, rapport_compleet = 2 };
extern const Arr<std::string_view, 0, 2> RapportKeuzeTeksten;

// Section groups in the order the report counts and draws them.
enum class TSectieGroep : std::uint8_t { Bas, Bed, Vee, Mst, Bod, Voe };
// How a section counts its pages.
enum class TPaginaTelling : std::uint8_t {
    Vast,           // a fixed number of pages
    Signaleringen,  // the signal annex: AantalPaginasSign
    Voervoorraden,  // the feed-stock tables of the three parts: AantalPaginasVoer(0)
    Meststromen     // 2 pages for a control, internal or plus edition, else 1
};
struct TRapportSectie {
    TSectieGroep Groep;
    int Nr;                  // position of the flag in its group
    std::string_view Titel;  // caption of the report-choice dialog ("&&" shows as "&")
    TPaginaTelling Telling;
    int Paginas;             // for Vast
};
extern const Arr<TRapportSectie, 1, 22> RapportSecties;

// The six report batch lists of the calculation input as the page counting reads them,
// groups 1..6: grass silage, maize, roughage, by-products, concentrates, milk powder.
using TRapportVoerLijsten = Arr<std::span<const RecVoorraadPartijRap>, 1, 6>;

// Lines and signals that fit on one report page.
inline constexpr std::int32_t RegelsPerPagina = 40;
inline constexpr std::int32_t SignaleringenPerPagina = 40;
inline constexpr std::int32_t ScreeningsPerPagina = 40;

// Where the lines of the feed tables fall: each part lists the same groups in the same way, on
// pages of RegelsPerPagina rows. A heading never stands alone at the foot of a page, the three
// total lines of a group stay together, a group that runs on to a new page repeats its heading
// there (", vervolg", one row), and the blank line after a group falls away at a page's foot.
struct TVoerPlek {
    std::int32_t Pagina = 1;  // page within the part, from 1
    std::int32_t Rij = 0;     // row on that page, 0 .. RegelsPerPagina - 1
    bool operator==(const TVoerPlek&) const = default;
};
struct TVoerGroepIndeling {
    bool Getoond = false;                // a group of 0 lines is not listed
    TVoerPlek Kop;                       // the heading; not listed: where the tables have got to
    std::vector<TVoerPlek> Partijen;     // each described batch, in list order
    std::vector<TVoerPlek> Vervolg;      // the repeated heading on each further page
    TVoerPlek Totaal;                    // the first of the three total lines
};
struct TVoerIndeling {
    Arr<TVoerGroepIndeling, 1, 6> Groepen;
    std::int32_t Paginas = 1;
};

class TRapportage {
    std::int32_t FRapportKeuzeNr = 0;
    bool FAlleRapporten = false;

public:
    arb5 RapportBas;  // basic sections
    arb5 RapportBed;  // farm
    arb3 RapportVee;  // livestock
    arb3 RapportMst;  // manure
    arb3 RapportBod;  // soil
    arb3 RapportVoe;  // feed and crops

    std::int32_t RapportKeuzeNr() const { return FRapportKeuzeNr; }
    // Stores the type and sets the sections that go with it: none for free choice (and any
    // other value), the short overview's sections for 1, every section for 2.
    void SetRapportKeuzeNr(std::int32_t waarde);
    bool AlleRapporten() const { return FAlleRapporten; }
    void SetAlleRapporten(bool waarde) { FAlleRapporten = waarde; }

    // The flag of a section; raises EFout for a position outside its group.
    bool& Sectie(TSectieGroep groep, int nr);
    bool Sectie(TSectieGroep groep, int nr) const;

    // Lines of the feed-stock tables of one part (1..3; 0 for the three together) and one
    // feed group (1..6; 0 for all): per group its described batches, 4 heading and total
    // lines and, for groups 1 to 5, one more. Every described batch of a list counts.
    static std::int32_t AantalRegelsVoer(const TRapportVoerLijsten& voer, std::int32_t aDeelNr,
                                         std::int32_t aVoergroepNr);
    // The feed tables laid out from the lines of the six groups (AantalRegelsVoer of a part):
    // a group's described batches are its lines less the heading, the three totals and, for
    // groups 1 to 5, the blank line.
    static TVoerIndeling VoerIndeling(const std::array<std::int32_t, 6>& regels);
    static TVoerIndeling VoerIndeling(const TRapportVoerLijsten& voer);
    // Pages of the feed-stock tables of one part (1..3; 0 for the three together): as many
    // as the laid-out lines take, however many that are.
    static std::int32_t AantalPaginasVoer(const TRapportVoerLijsten& voer, std::int32_t aDeelNr);
    // Pages of the signal annex: as many as 40 signals a page fill, at least 1 (a multiple of
    // 40 signals adds no empty page).
    static std::int32_t AantalPaginasSign(std::size_t nSignInv, std::size_t nSignRes);
    // Pages of the screening annex: every finding, 40 a page, at least 1.
    static std::int32_t AantalPaginasScreen(std::size_t nScreen);
    // Total pages of the report: 2, the screening annex's pages when the plan asks for it and
    // it found something, and the pages of every chosen section.
    std::int32_t nVumPaginas(const TSchermInvoer& invoer, const TRapportVoerLijsten& voer, std::size_t nSignInv,
                             std::size_t nSignRes, std::size_t nScreen) const;

    bool operator==(const TRapportage&) const = default;
};

// The report choice as the desktop program keeps it in its data ini file: the last report type
// under "Gebruik"/"RapportKeuze" and the sections of the free choice under "Rapport" as "Bas1" ..
// "Voe3". The store is handed in as functions, so the choice reads no file itself.
inline constexpr std::string_view RapportKeuzeIniSectie = "Gebruik", RapportKeuzeIniSleutel = "RapportKeuze",
                                  RapportSectiesIniSectie = "Rapport";
struct TRapportKeuzeOpslag {
    std::function<int(std::string_view sectie, std::string_view sleutel, int standaard)> LeesGetal;
    std::function<bool(std::string_view sectie, std::string_view sleutel, bool standaard)> LeesVlag;
    std::function<void(std::string_view sectie, std::string_view sleutel, int waarde)> SchrijfGetal;
    std::function<void(std::string_view sectie, std::string_view sleutel, bool waarde)> SchrijfVlag;
};
// "Bas1" .. "Voe3", the key of a section's flag.
std::string SectieSleutel(const TRapportSectie& sectie);
// A stored report type limited to 0..2.
std::int32_t BegrensdeRapportKeuze(std::int32_t keuze);
// The stored section flags into the choice (Basis on, the rest off when nothing is stored). A
// failure while reading leaves the flags read so far.
void LeesRapportKeuzeIni(TRapportage& rapportage, const TRapportKeuzeOpslag& opslag);
// The choice as it opens: the stored type limited to 0..2 with its preset, and for the free
// choice the stored flags.
void OpenRapportKeuze(TRapportage& rapportage, const TRapportKeuzeOpslag& opslag);
// The choice confirmed: the type is stored, and for the free choice the section flags too, so a
// preset never overwrites the user's own choice.
void BewaarRapportKeuze(const TRapportage& rapportage, const TRapportKeuzeOpslag& opslag);

}  // namespace tolvane
