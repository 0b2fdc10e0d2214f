#pragma once
// Read-only access to the norms database (a SQLite file): one connection, statements with bound
// parameters, rows walked forwards, columns by name or position. It behaves as the readers expect
// of a norms database: text comparisons and sorting on key columns ignore case (the schema
// declares them COLLATE NOCASE), a statement without ORDER BY delivers the rows in stored order,
// and text constants in double quotes are text, not names.

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/field_table.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace tolvane {

inline constexpr std::string_view NormenBestandsnaam = "normen.db";
inline constexpr const char* NormenInstelling = "TOLVANE_NORMEN";

// The norms file the programs use: the setting TOLVANE_NORMEN (an environment variable) when it
// is set, else normen.db in the folder of the running program or library.
std::string StandaardNormenPad();

// The statement as SQLite runs it: double-quoted constants become single-quoted ones, and the
// stored order (rowid) is the last sort key, so that rows come in stored order without ORDER BY
// and ties of an ORDER BY keep it. Meant for the readers' single-table SELECT statements.
std::string SqliteTekst(std::string_view statement);

// A prepared statement with its column names, lent to one TNormenQuery at a time.
struct TNormenStatement {
    sqlite3_stmt* St = nullptr;
    std::vector<std::string> Namen;
    // Open-addressed table of column positions by name without regard to ASCII case (-1: free).
    std::vector<int> Index;
    // Column positions of the readers' column tables (by the table's address): resolved once.
    std::deque<std::pair<const void*, std::vector<int>>> Kolommen;
    // The names asked for since the row began, in order, with their positions: the readers ask
    // for the same columns in the same order on every row, so the next one is usually the one
    // asked for and no name need be hashed.
    std::vector<std::pair<std::string, int>> Volgorde;
    std::size_t Volgend = 0;
    bool InGebruik = false;
    ~TNormenStatement();
    int Zoek(std::string_view naam);
    int ZoekInIndex(std::string_view naam) const;
};

// What tells one file from another, or from itself after a change: device, inode, size and
// the times of the last change of content and of status (ns).
struct TNormenBestandId {
    std::uint64_t Apparaat = 0, Inode = 0;
    std::int64_t Grootte = 0, Gewijzigd = 0, Veranderd = 0;
    bool operator==(const TNormenBestandId&) const = default;
};

class TNormenDb {
public:
    // Opens the file read-only; a missing or unreadable file raises EFout naming it. The
    // connection and its prepared statements pass to the next TNormenDb of the same, unchanged
    // file: every library call fills a store of its own.
    explicit TNormenDb(const std::string& pad);
    ~TNormenDb();
    TNormenDb(const TNormenDb&) = delete;
    TNormenDb& operator=(const TNormenDb&) = delete;

    const std::string& Pad() const { return pad_; }
    // The file as it was when this connection was opened (or taken over).
    const TNormenBestandId& BestandId() const;
    // Statements run through TNormenQuery since the file was opened.
    std::int64_t AantalQueries() const { return queries_; }

    struct TTabel {
        std::string Naam;
        int AantalKolommen = 0;
        std::int64_t AantalRijen = 0;
    };
    // The tables of the file in name order.
    std::vector<TTabel> Tabellen();

    struct TVerbinding;

private:
    friend class TNormenQuery;
    std::unique_ptr<TVerbinding> verbinding_;
    sqlite3* db_ = nullptr;
    std::string pad_;
    std::int64_t queries_ = 0;
};

class TNormenQuery;

// A value as the database holds it, kept without turning numbers into text: a text's bytes sit
// in a buffer of texts the owner keeps, the cell knows where.
struct TNormenCel {
    enum class TSoort : std::uint8_t { Null, Geheel, Getal, Tekst };
    TSoort Soort = TSoort::Null;
    std::uint32_t Lengte = 0;  // a text's bytes
    union {
        std::int64_t Geheel = 0;
        double Getal;
        std::uint64_t Begin;  // a text's position in the buffer
    };
};

// The text TNormenVeld::AlsTekst gives for the cell, with the given decimal separator.
std::string CelTekst(const TNormenCel& cel, std::string_view teksten, char decimaalteken);

// A column of the current row. NULL reads as "", 0 and false.
class TNormenVeld {
public:
    bool IsNull() const;
    std::string AlsTekst() const;  // numbers with the process's decimal separator
    double AlsDouble() const;
    std::int32_t AlsInteger() const;
    bool AlsBoolean() const;
    const std::string& Naam() const;
    // The value as stored; a text's bytes are appended to `teksten`.
    TNormenCel Cel(std::string& teksten) const;

private:
    friend class TNormenQuery;
    TNormenVeld(const TNormenQuery& q, int kolom) : q_(&q), kolom_(kolom) {}
    [[noreturn]] void GeenWaarde(std::string_view soort) const;
    sqlite3_value* Waarde() const;
    const TNormenQuery* q_;
    int kolom_;
};

// One statement: bind its parameters (numbered from 1), then walk the rows with Volgende().
class TNormenQuery {
public:
    TNormenQuery(TNormenDb& db, std::string_view statement);
    ~TNormenQuery();
    TNormenQuery(const TNormenQuery&) = delete;
    TNormenQuery& operator=(const TNormenQuery&) = delete;

    void BindTekst(int nr, std::string_view waarde);
    void BindGetal(int nr, std::int64_t waarde);

    // Goes to the next row, the first one at the first call; false after the last.
    bool Volgende();

    // Column of the current row by name, ignoring case; a name the result lacks raises EFout.
    TNormenVeld Veld(std::string_view naam) const;
    TNormenVeld operator[](std::string_view naam) const { return Veld(naam); }
    int AantalVelden() const { return static_cast<int>(namen_->size()); }
    TNormenVeld Veld(int kolom) const;
    const std::string& VeldNaam(int kolom) const { return namen_->at(static_cast<std::size_t>(kolom)); }
    const std::string& Statement() const { return statement_; }
    // Every column of the current row as stored, appended to `cellen`; a text's bytes are
    // appended to `teksten`.
    void Rij(std::vector<TNormenCel>& cellen, std::string& teksten) const;
    // The positions of the columns of a readers' column table (a table with static storage,
    // known by its address), found once per statement; nullptr when one of them is missing.
    const std::vector<int>* Posities(std::span<const TVeldRij> kolommen) const;

private:
    friend class TNormenVeld;
    [[noreturn]] void Fout(std::string_view wat) const;
    int Zoek(std::string_view naam) const { return stmt_->Zoek(naam); }
    TNormenDb& db_;
    TNormenStatement* stmt_ = nullptr;
    std::unique_ptr<TNormenStatement> eigen_;  // a statement the connection does not keep
    sqlite3_stmt* st_ = nullptr;
    std::string statement_;
    const std::vector<std::string>* namen_ = nullptr;
    bool gestart_ = false, opRij_ = false;
};

}  // namespace tolvane
