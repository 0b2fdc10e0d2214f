#pragma once
// The one table of the numbers a plan holds: every number the readers take, of every schema and
// family and of the native file, with its field in the screen input, the element of the document
// it is read from, the window's field that shows it with the words the window names it by, and
// the range it may take: the window's range where the window has a field for it, else a range a
// farm can have. The window's spin edits take their limits from it, the window's loading says
// when a value lies outside it, the readers take a value to its bound where the window takes it
// there, and the input checks refuse every other value outside its range in the window's words.
// So a field gains or loses a range here and nowhere else.
//
// The table is built and resolved once per process: every field's place in the record, every
// condition's, and an index by the window's field, so a check of a plan reads numbers at known
// places and never looks a name up.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvane {

struct RecVoorraadPartij;
struct TSchermInvoer;

// What every door does with a number outside its range.
enum class TBuitenBereik : std::uint8_t {
    weigeren,   // the checks refuse the plan, naming the number; the window shows it as it is
    begrenzen,  // the readers take it to the bound it passed and say so, as the window's load does
};

// How the screen input holds a number: a single, a whole number, or a text as typed.
enum class TGetalVorm : std::uint8_t { enkel, geheel, tekst };

// One term of when a number is read: a field that holds (a flag set, a number above 0, a whole
// number other than 0, a text that is not empty), does not hold, or compares to a whole number.
struct TBereikTerm {
    std::size_t plek = 0;
    TGetalVorm vorm = TGetalVorm::enkel;
    bool isVlag = false;  // a bool field
    bool isLid = false;   // a member of an enumeration (one byte), compared by its number
    enum class TVergelijk : std::uint8_t { waar, onwaar, gelijk, minstens, onder } vergelijk = TVergelijk::waar;
    std::int32_t getal = 0;
    // Further fields that make the term hold too ("a|b|c"), each holding as a number or text does.
    std::vector<std::pair<std::size_t, TGetalVorm>> of;
};

struct TVeldBereik {
    std::string veld;      // member path: "Melk_LevFabriek.PcVet", "OvGraas[3].PcDrijf"
    std::string element;   // the element of a schema-13 document: "BEDRIJF/Melk/LeveringFabr/pcvet";
                           // "" for a number only the native file and the window hold
    std::string ook;       // the element of an earlier version where it has another name
    std::string control;   // the window's field (a spin edit); "" where the window has none
    std::string woorden;   // how the window names it: "Melkproductie / Vetgehalte (%) / Leverantie fabriek"
    double min = 0, max = 0;
    int decimalen = 0;
    TBuitenBereik buiten = TBuitenBereik::weigeren;
    bool kringloop = false;  // read only in full-cycle and Marvic runs
    bool geheel = false;     // whole numbers only
    bool nooit = false;      // the window's field only: no door reads it into the run
    std::vector<std::string> als;  // read only when every one of these holds (see TBereikTerm)
    // Where the range alone lets through what no farm holds: at most this much per hectare of the
    // farm's land (at least one hectare), as an adviser bounds it; 0 none.
    double perHa = 0;

    // Resolved when the table is built.
    std::size_t plek = 0;
    TGetalVorm vorm = TGetalVorm::enkel;
    std::vector<TBereikTerm> termen;
    bool alsVorige = false;  // read when the row before it is (the same conditions)

    // Whether the run reads the number of `scherm` (its conditions hold; the full cycle only in a
    // full-cycle or Marvic run).
    bool Gelezen(const TSchermInvoer& scherm, bool kringloop) const;
    // The number; a text that is no number gives NaN, an empty text 0.
    double Waarde(const TSchermInvoer& scherm) const;
    // The text of a number held as text.
    const std::string& Tekst(const TSchermInvoer& scherm) const;
    bool Binnen(double w) const;
    void Zet(TSchermInvoer& scherm, double w) const;
};

// Every row, in the order of the document's sections.
const std::vector<TVeldBereik>& VeldBereiken();
// The row of the window's spin edit `control`, of field `veld`; nullptr when none.
const TVeldBereik* BereikVanControl(std::string_view control);
const TVeldBereik* BereikVanVeld(std::string_view veld);
// The row of a schema-13 element ("BEDRIJF/Veestapel/koe/aanvoer_lft") or of its name in an
// earlier version; nullptr when none.
const TVeldBereik* BereikVanElement(std::string_view element);

// The feed lots: the fifteen lists (three phases of five feed groups), and the numbers a lot holds
// as typed. The checks walk the lists lot by lot: a lot that holds text has its quantities held to
// their range, a lot with a quantity its contents to the range of its group's contents.
struct TVoerLijst {
    std::string woorden;  // "Beginvoorraad graslandproducten"
    std::string element;  // "VRDBEGIN/Graskuil"
    int groep;            // TvoerCat
    int deel;             // 0 the opening stock, 1 laid in, 2 the closing stock
    std::size_t plek;     // the list's place in the screen input
    int aantal;           // its lots
    std::string sleutel;  // the window's key for its grid in messages: "VRDAANLEG_GK", "VRDEIND_OV"
};
std::span<const TVoerLijst> VoerLijsten();

struct TVoerBereik {
    std::string lid;      // member of the lot: "DS", "CH4[1]"
    std::string tag;      // its element in a lot: "ds", "ch4_0"
    std::string woorden;  // "DS"
    unsigned groepen;     // bit per feed group (1 << TvoerCat) whose typed value the run reads
    unsigned delen;       // bit per phase (1 << deel) whose lots carry it
    int waarde;           // the feed value (TVoerVal) whose range the window's grids take; -1 none
    double min, max;      // the range of a value without a feed value (quantities, shares)
    bool hoeveelheid;     // held on every lot that holds text; a content only on a lot with a quantity
    int decimalen;        // as the reader rounds it
    bool nulVerhogen = false;  // 0 or empty is raised to the minimum (a content the grid shows always)
    // A quantity: at most this much per grazing animal plus this much per hectare of the farm's
    // land (at least one of each), as an adviser bounds a lot; 0 none.
    double perDier = 0, perHa = 0;
    std::size_t plek = 0;  // offset in the lot, resolved when the table is built
    TGetalVorm vorm = TGetalVorm::tekst;
};
std::span<const TVoerBereik> VoerBereiken();
// The range of number `b` on a lot of feed group `groep` (TvoerCat), as the window's grids take it.
void VoerGrenzen(int groep, const TVoerBereik& b, double& min, double& max);
// The elements of the lots of every list that hold a number the table holds to its range, as
// "VRDBEGIN/Graskuil[]/ds".
std::vector<std::string> VoerElementen();
// Lot `nr` (from 1) of list `l`.
const RecVoorraadPartij& VoerPartij(const TSchermInvoer& scherm, const TVoerLijst& l, int nr);
// Number `b` of a lot, NaN for a text that is no number, 0 for an empty one; the text it is typed as.
double VoerWaarde(const RecVoorraadPartij& partij, const TVoerBereik& b);
const std::string& VoerTekst(const RecVoorraadPartij& partij, const TVoerBereik& b);

// --- the messages, in the window's words -------------------------------------------------------

// How a message names a number and its range: the window's words with the element behind them.
struct TBereikNaam {
    std::string_view woorden, element;
    double min, max;
    int decimalen;
    bool geheel;
};
TBereikNaam NaamVan(const TVeldBereik& rij);
// "<woorden> (<element>): waarde 43.80 buiten 2.00 - 8.00"; a number that should be whole:
// "... waarde 2.5 is geen geheel getal (0 - 5000)"; one without order or beyond every bound:
// "... waarde NaN buiten 2.00 - 8.00", "... waarde oneindig buiten 2.00 - 8.00"
std::string BuitenBereikMelding(const TBereikNaam& naam, double waarde);
// "<woorden> (<element>): \"abc\" is geen getal"
std::string GeenGetalMelding(const TBereikNaam& naam, std::string_view tekst);
// "<woorden> (<element>): waarde -4.00 aangepast naar minimum 0.00"
std::string AangepastMelding(const TBereikNaam& naam, double waarde, double grens);
// How a message shows a value: with the row's decimals; beyond a billion, or where those decimals
// would hide how it passed its bound, as the messages show any value (FormatMeldingGetal).
std::string BereikGetal(const TBereikNaam& naam, double waarde);
// "<woorden> (<element>): waarde 100000001 boven 50000 (10000 kg per ha, 5.00 ha)": a number above
// the bound the farm's size gives it, `grondslag` saying how that bound was made.
std::string BovenGrensMelding(const TBereikNaam& naam, double waarde, double grens, std::string_view grondslag);
// Whether `w` lies in [min, max] at the decimals the row holds, and is whole where it must be.
bool BinnenBereik(const TBereikNaam& naam, double w);

// The finding of number `b` of lot `nr` of list `l` outside its range (a text that is no number
// named with its text), as the checks and the window's grids give it; empty when it lies inside.
std::string VoerBereikMelding(const TVoerLijst& l, int nr, const RecVoorraadPartij& partij, const TVoerBereik& b);
// The minimum a content of 0 (or an empty one) of lot `partij` is raised to, as the window's grid
// raises it: a content the grid shows on every lot with a quantity or a sale, whose range starts
// above 0 (a VEM given only under the old evaluation is converted, not raised). 0: it stays.
double VoerNulMinimum(const TVoerLijst& l, const RecVoorraadPartij& partij, const TVoerBereik& b);
// "VRDAANLEG_GK Kuil 1: RE-waarde 0 aangepast naar minimum 10 (VRDAANLEG/Graskuil/re)", the content
// as typed: the window's words, with the element a document holds it in.
std::string VoerVerhoogdMelding(const TVoerLijst& l, const RecVoorraadPartij& partij, const TVoerBereik& b, double min);
// Raises every such content of the plan's lots to its minimum; one message per content raised.
std::vector<std::string> VerhoogVoerNullen(TSchermInvoer& scherm);

// The list of lots of phase `deel` (0..2) and feed group `groep` (TvoerCat); the number named
// `lid` of a lot ("DS"); nullptr for none.
const TVoerLijst* VoerLijstVan(int deel, int groep);
const TVoerBereik* VoerBereikVan(std::string_view lid);

// The finding of field `veld` holding `w` outside its range; empty inside it or for a field
// without a row. For a number that decides what a plan is before any check can run (which year of
// its history, which kind of farm).
std::string BuitenBereikVanVeld(std::string_view veld, double w);

// Takes every number of the rows that are taken to their bounds (begrenzen) and lie outside their
// range to the bound they passed; one message per number changed.
std::vector<std::string> BegrensVelden(TSchermInvoer& scherm);

}  // namespace tolvane
