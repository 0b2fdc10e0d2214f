#pragma once
// The dump writer: every named figure of one calculated farm-year as one row of the dump
// tables. The same columns feed three kinds of target: the table files (one row appended per
// call), the dump elements of an output document's PLAN element, and a name=value list.
//
// Columns are descriptors (name, source, format, condition) in one table per dump table; one
// engine walks a table and hands each column to every active target, so the names row, the
// values row, the document elements and the list entries can never drift apart.

#include <array>
#include <bitset>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/enums.h"
#include "model/field_table.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/screen_input.h"
#include "xml/binding.h"

namespace tolvane {

// Which build of the writer runs: the desktop program, or one of the calculation libraries
// (no factor-set column, never the clash question, each with its own document branch).
enum class TDumpVariant : std::uint8_t { Programma, Drelmo, Saltek, Fenrow };

// One row for a table file, kept to be appended later (TDumpInstelling::BewaardeRijen).
struct TDumpRij {
    std::string Bestand;                 // the table file
    std::string Namen, Waarden, NaamInv;  // fields each followed by "@", UTF-8; the row key
};

struct TDumpTeksten;
struct TDumpKolom;

// Names a list is limited to, in lower case. Most names asked are none of them: a table of the
// lengths and first letters of those it holds answers for most before the set is looked in.
class TLijstNamen {
public:
    TLijstNamen() = default;
    TLijstNamen(std::initializer_list<std::string_view> namen) {
        for (std::string_view n : namen) Voeg(std::string(n));
    }
    void Voeg(std::string naam) {
        if (!naam.empty()) begin_.set(Plek(naam));
        set_.insert(namen_.emplace_back(std::move(naam)));
    }
    bool Bevat(std::string_view naam) const {
        return (naam.empty() || begin_.test(Plek(naam))) && set_.contains(naam);
    }
    // Per column of a table that lives as long as the process (DumpKolommen) whether its name
    // (in lower case) is one of these: asked once per table and kept, as such a table's columns
    // never change (the screening walks all of them every farm-year). Not for a set that threads
    // share.
    const std::vector<char>& Kolommen(const std::vector<TDumpKolom>& kolommen) const;

private:
    static std::size_t Plek(std::string_view naam) {
        return (naam.size() & 63) * 256 + static_cast<unsigned char>(naam[0]);
    }
    std::deque<std::string> namen_;  // the set's views point into these, which never move
    std::unordered_set<std::string_view> set_;
    std::bitset<64 * 256> begin_;
    mutable std::unordered_map<const void*, std::vector<char>> kolommen_;  // by table
};

// Run-time settings of the writer.
struct TDumpInstelling {
    TDumpVariant Variant = TDumpVariant::Programma;
    TProgramma Programma = prog_ontw;  // the edition's program: chooses the document family
    bool BatchActief = false;          // the batch dialog is processing: no clash question
    bool HeeftFactorSets = false;      // the factor-set dialog holds factor sets
    std::string ActieveFactorenSetID;  // the active set's ID, written under factorid
    // When set, the rows of the table files are kept here, not appended: a caller appends them
    // (VoegDumpRijenToe) once what they go with, an output document, is in place.
    std::vector<TDumpRij>* BewaardeRijen = nullptr;
    // When set, the texts of the columns are made once for the farm-year: an empty holder is
    // filled with the texts made, and texts it holds for the same farm-year are used.
    TDumpTeksten* Teksten = nullptr;
    // Texts made before for the farm-year (the screening's), used as Teksten's are but never
    // filled: a holder the caller may not change.
    const TDumpTeksten* GemaakteTeksten = nullptr;
    // When set, the list gets only the entries of these names (lower case): a reader of a few
    // names (the screening) does not have the whole list made.
    const TLijstNamen* LijstNamen = nullptr;
    // The row key naaminv of the year written (of both sets of a navigator document), and of its
    // history years 1 and 2 in an output document: made from the plan names by the run. Empty:
    // the year's input file name (NaamInvoer).
    std::string Sleutel;
    std::array<std::string, 2> HistorieSleutels;
    // When set, the table files that kept the farm-year's row out, because their names row
    // differs from the row's ("Error: dumpfile format niet gelijk"), are added here: a caller for
    // whom that is a failed step (a library) tells it by name.
    std::vector<std::string>* AndereKolommen = nullptr;
};

// What a column reads: the three records of the farm-year and the call's own texts.
struct TDumpBron {
    const TSchermInvoer& Scherm;
    const TRekenInvoer& Invoer;
    const TRekenUitvoer& Uitvoer;
    const std::string& Versie;
    const TDumpInstelling& Instelling;
};

// A column's value before formatting: a number, or a text for the text formats.
struct TDumpWaarde {
    extended Getal = 0;
    std::string Tekst;
};

enum class TDumpFormaat : std::uint8_t {
    Tekst,           // a text as it stands
    Geheel,          // an integer
    Patroon,         // the number under the column's pattern
    PatroonNietNul,  // the same, empty at exactly 0
    JaNee,           // "Ja" / "Nee"
    Teken,           // FormatTekenGetal
    Opzoek,          // the text of a code 1..n; empty outside the list
};

// When a column is written at all (in every target alike).
enum class TDumpVoorwaarde : std::uint8_t {
    Altijd,
    Intern,           // TSchermInvoer.IsVersieIntern
    FactorId,         // IsVersieIntern, and only in the desktop program
    ZuzJv,            // TSchermInvoer.IsVersieZuzJv
    NietZuzJv,        // not IsVersieZuzJv
    VumPlusOfIntern,  // TRekenInvoer.Release vum_intern or vum_plus
    VumIntern,        // TRekenInvoer.Release vum_intern
    VumPlus,          // TRekenInvoer.Release vum_plus
    Maatregelen,      // jnRekenMarvic, or Release vum_veenweid
    Navigator,        // Maatregelen and Release qf_navigator
};

struct TDumpKolom {
    std::string Naam;
    // The column shows the screening's count, which is set after the screening read the dump:
    // never taken from texts made before (TDumpTeksten).
    bool LeestScreening = false;
    std::string NaamKlein;  // the name in lower case, made with the table (empty: made per use)
    TDumpFormaat Formaat = TDumpFormaat::Tekst;
    std::string Patroon;
    TDumpVoorwaarde Voorwaarde = TDumpVoorwaarde::Altijd;
    // The source: a member of the screen input ('S') or of the output ('U') found by its path
    // ("WeidKa_B.Dgn", "ExcretieSpec_Bedrijf[1]") through the records' field tables, or a
    // computed value (Bron 0).
    char Bron = 0;
    std::size_t Plek = 0;
    const TVeldRij* Rij = nullptr;
    std::function<TDumpWaarde(const TDumpBron&)> Functie;
    std::span<const char* const> Opzoek;  // Opzoek: the texts of the codes 1..n
};
using TDumpKolommen = std::vector<TDumpKolom>;

// A dump table: its number (1..6) and its columns after naaminv.
struct TDumpTabel {
    int Nr = 0;
    const TDumpKolommen* Kolommen = nullptr;
    // The names of the columns are distinct XML names and none is naaminv (NamenUniek), so a
    // new dump element gets them in writing order, without a lookup.
    bool NamenUniek = false;
    // Names that are XML names, none naaminv, but some repeated (EerstenVanNamen): per column
    // the first column of its name. A new dump element then gets them in writing order as well,
    // a repeated name setting the element of its first written column again, as by name.
    std::vector<std::uint32_t> EersteVanNaam{};
};

// The texts of one farm-year's columns, made once for every target of the farm-year: the
// screening reads the dump as a list before the output document gets the same columns. It holds
// the farm-year (its three records, by address) and the settings its texts were made under; a
// writer handed it for anything else makes its texts itself. A holder is handed on only while
// its farm-year is unchanged but for the screening's count (its column is made anew).
struct TDumpTeksten {
    const TSchermInvoer* Scherm = nullptr;
    const TRekenInvoer* Invoer = nullptr;
    const TRekenUitvoer* Uitvoer = nullptr;
    std::string Versie;
    TDumpVariant Variant = TDumpVariant::Programma;
    bool HeeftFactorSets = false;
    std::string ActieveFactorenSetID;
    bool Compleet = false;  // every table was made
    struct Tabel {
        const TDumpKolommen* Kolommen = nullptr;
        std::vector<char> Geldt;           // per column: it is written
        std::vector<std::string> Teksten;  // per column written: its text
    };
    std::vector<Tabel> Tabellen;  // per table given to the writer, in order
};

// Whether the names of these columns are distinct XML names and none is naaminv.
bool NamenUniek(const TDumpKolommen& kolommen);
// Per column the first column of the same name (its own index when it is the first); empty
// when a name is not an XML name or is naaminv.
std::vector<std::uint32_t> EerstenVanNamen(const TDumpKolommen& kolommen);

// The member a path names inside a record of the table; raises EFout naming the path when it
// names none or names a sub-record or array as a whole.
struct TVeldPlek {
    std::size_t Plek = 0;
    const TVeldRij* Rij = nullptr;
};
TVeldPlek ZoekVeldPad(const TVeldTabel& tabel, std::string_view pad);

// The value and text of one column for a farm-year, under its format. A number that is not
// finite, or a text of the output or a computed column that reads as one, raises EFout naming
// the column: no target ever holds "INF" or "NAN".
TDumpWaarde KolomWaarde(const TDumpKolom& kolom, const TDumpBron& bron);
std::string KolomTekst(const TDumpKolom& kolom, const TDumpBron& bron);
bool KolomGeldt(const TDumpKolom& kolom, const TDumpBron& bron);

// "+" before a positive number, "-" before a negative one, none for zero, then the absolute
// value under "0": -0.4 gives "-0", 12.6 gives "+13".
std::string FormatTekenGetal(extended getal);

// The row key: the input file's name without folder (either slash) and extension, in capitals.
std::string NaamInvoer(std::string_view bestandNaam);

// The columns of dump table 1..6 (empty for any other number).
const TDumpKolommen& DumpKolommen(int tabelNr);

// Writes the farm-year to every active target: the table files of `dumpNaam` (its extension
// becomes ".dmp" and the table digit follows), the PLAN element of the edition's document
// family, or, without both, the list `lijst`. The screen input is not changed. Messages go
// through MeldingMetLijst with `meldingen`; a table file that cannot be read or written
// raises EInOutFout naming it, after the rows appended before it are taken back, so the tables
// stay in step. Every row is made before the first is written, so a column that fails leaves
// every table file as it was.
void SchrijfDumpfile(const std::string& dumpNaam, xml::RuweKnoop planZuz, xml::RuweKnoop planVum,
                     xml::RuweKnoop planQf, std::vector<std::string>* lijst, const std::string& versie,
                     const TSchermInvoer& scherm, const TRekenInvoer& invoer, const TRekenUitvoer& uitvoer,
                     TMeldingen* meldingen, const TDumpInstelling& instelling = {});

// The same over the given tables (the writer itself passes the tables of DumpKolommen).
void SchrijfDumpTabellen(std::span<const TDumpTabel> tabellen, const std::string& dumpNaam, xml::RuweKnoop planZuz,
                         xml::RuweKnoop planVum, xml::RuweKnoop planQf, std::vector<std::string>* lijst,
                         const std::string& versie, const TSchermInvoer& scherm, const TRekenInvoer& invoer,
                         const TRekenUitvoer& uitvoer, TMeldingen* meldingen, const TDumpInstelling& instelling);

// What VoegDumpRijenToe added to one table file: a new file, or the bytes from `Van` to `Tot`;
// or, with `FormaatAnders`, nothing, because the file's names row differs from the row's.
struct TDumpToevoeging {
    std::string Bestand;
    bool Nieuw = false;
    std::int64_t Van = 0, Tot = 0;
    bool FormaatAnders = false;
};

// Appends kept rows to their table files as the writer does (the clash question as the
// settings allow). When one cannot be appended, the rows appended before it are taken back
// (NeemDumpRijenTerug) and EInOutFout naming the file is raised, so the rows go in all or not at
// all; otherwise gives what was added, and the tables that kept their row out because their
// names row differs ("Error: dumpfile format niet gelijk"; the other tables still get theirs).
// A table file that is a symbolic link is refused, never followed.
std::vector<TDumpToevoeging> VoegDumpRijenToe(const std::vector<TDumpRij>& rijen, const TDumpInstelling& instelling,
                                              TMeldingen* meldingen);

// Takes added rows back, last first: a file is cut back, or a new one removed, only while it
// ends where this run left it (rows another writer added since stay, and so does the file).
// Never raises; gives false when something could not be taken back.
bool NeemDumpRijenTerug(const std::vector<TDumpToevoeging>& toevoegingen);

// The table file of table `nr` for a dump file name ("Bedrijven.xml", 1: "Bedrijven.dmp1").
std::string DumpTabelBestand(std::string_view dumpNaam, int nr);

}  // namespace tolvane
