/*
 * Builds a fresh SQLite database file from an SQL schema and folders of CSV files, one CSV per
 * table, matched by file name. BouwNormenDb first picks the CSV for each table name, then runs the
 * schema in a temporary file, asks SQLite itself which tables and columns came out of it, and has
 * LaadTabel insert the rows in one transaction. The result takes the target's name only once the
 * load has succeeded and the connection is closed. Fixture mode loosens the schema and accepts
 * missing files and columns; otherwise each table needs its CSV and each column its place in the
 * header. Problems raise EFout, for CSV content with the file and mostly the line.
 */
#include "norms/norms_builder.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "model/encoding.h"
#include "model/error.h"

namespace tolvane {

namespace fs = std::filesystem;

namespace {

// Reads in binary mode, so CR, LF and a byte order mark reach the caller unchanged. An empty file
// gives an empty text, not an error.
std::string Inhoud(const fs::path& pad) {
    std::ifstream f(pad, std::ios::binary);
    if (!f) throw EFout("Kan bestand niet lezen: " + pad.string());
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

using Veld = std::optional<std::string>;  // nullopt: NULL
struct CsvRegel {
    int regel = 0;  // line in the file where the record starts
    std::vector<Veld> velden;
};

// RFC 4180: fields separated by commas, records by CRLF or LF; a quoted field may hold commas,
// line breaks and doubled quotes. An empty unquoted field is NULL, "" is the empty text.
std::vector<CsvRegel> LeesCsv(const fs::path& pad) {
    std::string t = Inhoud(pad);
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first column name.
    std::size_t i = t.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::vector<CsvRegel> uit;
    int regel = 1;
    auto fout = [&](const std::string& wat) {
        throw EFout(pad.string() + ", regel " + std::to_string(regel) + ": " + wat);
    };
    while (i < t.size()) {
        CsvRegel r;
        r.regel = regel;
        // One pass per field; a comma goes round again, a line end or the end of the text closes
        // the record. So "a," gives two fields, the second NULL, and a blank line gives a record
        // with one NULL field.
        for (;;) {
            Veld v;
            if (i < t.size() && t[i] == '"') {
                std::string s;
                ++i;
                for (;;) {
                    if (i >= t.size()) fout("aanhalingsteken niet gesloten");
                    if (t[i] == '"') {
                        if (i + 1 < t.size() && t[i + 1] == '"') {
                            s.push_back('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Line breaks inside quotes count too, so that later records still report
                    // their true line in the file.
                    if (t[i] == '\n') ++regel;
                    s.push_back(t[i++]);
                }
                if (i < t.size() && t[i] != ',' && t[i] != '\r' && t[i] != '\n') fout("tekst na aanhalingsteken");
                v = std::move(s);
            } else {
                std::size_t b = i;
                while (i < t.size() && t[i] != ',' && t[i] != '\r' && t[i] != '\n') {
                    if (t[i] == '"') fout("aanhalingsteken binnen een veld");
                    ++i;
                }
                if (i > b) v = t.substr(b, i - b);
            }
            r.velden.push_back(std::move(v));
            if (i < t.size() && t[i] == ',') {
                ++i;
                continue;
            }
            // CR, LF and CRLF each end the record once. A last line without a line end is
            // accepted, and a final line end adds no extra record.
            if (i < t.size() && t[i] == '\r') ++i;
            if (i < t.size() && t[i] == '\n') ++i;
            ++regel;
            break;
        }
        uit.push_back(std::move(r));
    }
    return uit;
}

// Leaves out the words NOT NULL and UNIQUE (any case, whole words) for a fixture's schema.
std::string ZonderBeperkingen(const std::string& sql) {
    // Searches in a lower-case copy but copies from the original, so both must keep the same
    // positions. Example: "x TEXT NOT NULL," becomes "x TEXT ,", while "nullable" after "not"
    // stays because a word character follows "null".
    auto woordteken = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::string k = KleineLettersAscii(sql), uit;
    for (std::size_t i = 0; i < sql.size();) {
        bool begin = i == 0 || !woordteken(sql[i - 1]);
        std::size_t eind = 0;
        if (begin && k.compare(i, 3, "not") == 0) {
            std::size_t j = i + 3;
            while (j < k.size() && std::isspace(static_cast<unsigned char>(k[j]))) ++j;
            if (j > i + 3 && k.compare(j, 4, "null") == 0) eind = j + 4;
        } else if (begin && k.compare(i, 6, "unique") == 0) {
            eind = i + 6;
        }
        if (eind && (eind >= k.size() || !woordteken(k[eind]))) {
            i = eind;
            continue;
        }
        uit.push_back(sql[i++]);
    }
    return uit;
}

// Quotes a name as an SQL identifier, doubling inner quotes: a"b becomes "a""b". Names cannot be
// bound as parameters, so they go into the statement text this way.
std::string Naam(const std::string& s) {
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

class Db {
public:
    explicit Db(const std::string& pad) {
        if (sqlite3_open_v2(pad.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            throw EFout("Kan database niet maken: " + pad + ": " + sqlite3_errmsg(db_));
    }
    // sqlite3_close refuses while a prepared statement is still open, which is why LaadTabel
    // finalizes its statement before it throws.
    ~Db() { sqlite3_close(db_); }
    // Runs one or more statements separated by semicolons; `waar` opens the error text. The
    // message is copied before SQLite's buffer is freed.
    void Exec(const std::string& sql, const std::string& waar) {
        char* fout = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &fout) != SQLITE_OK) {
            std::string t = fout ? fout : sqlite3_errmsg(db_);
            sqlite3_free(fout);
            throw EFout(waar + ": " + t);
        }
    }
    sqlite3* db_ = nullptr;
};

struct Tabel {
    std::string naam;
    std::vector<std::string> kolommen;
};

// Reads names in the order the schema created them. The first query is finished before the column
// queries start, because both use the same statement variable.
std::vector<Tabel> Tabellen(Db& db) {
    std::vector<Tabel> uit;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db.db_, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid", -1, &st, nullptr);
    auto tekst = [](sqlite3_stmt* s, int kolom) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, kolom)));
    };
    while (sqlite3_step(st) == SQLITE_ROW) uit.push_back({tekst(st, 0), {}});
    sqlite3_finalize(st);
    for (auto& t : uit) {
        sqlite3_prepare_v2(db.db_, "SELECT name FROM pragma_table_info(?1) ORDER BY cid", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, t.naam.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) t.kolommen.push_back(tekst(st, 0));
        sqlite3_finalize(st);
    }
    return uit;
}

// The header decides which columns are filled and in what order, ignoring ASCII case; the
// statement uses the schema's spelling.
void LaadTabel(Db& db, const Tabel& tabel, const fs::path& csv, bool fixture) {
    auto regels = LeesCsv(csv);
    if (regels.empty()) throw EFout(csv.string() + ": geen kopregel");
    const auto& kop = regels.front();
    std::vector<std::string> kolommen;
    for (const auto& v : kop.velden) {
        std::string naam = v.value_or("");
        auto p = std::find_if(tabel.kolommen.begin(), tabel.kolommen.end(),
                              [&](const std::string& k) { return GelijkZonderAsciiHoofdletters(k, naam); });
        if (p == tabel.kolommen.end())
            throw EFout(csv.string() + ", regel 1: kolom '" + naam + "' staat niet in tabel " + tabel.naam);
        if (std::find(kolommen.begin(), kolommen.end(), *p) != kolommen.end())
            throw EFout(csv.string() + ", regel 1: kolom '" + naam + "' komt twee keer voor");
        kolommen.push_back(*p);
    }
    // For a fixture, a column left out of the header gets its default from the schema, or NULL.
    if (!fixture)
        for (const auto& k : tabel.kolommen)
            if (std::find(kolommen.begin(), kolommen.end(), k) == kolommen.end())
                throw EFout(csv.string() + ", regel 1: kolom '" + k + "' van tabel " + tabel.naam + " ontbreekt");

    // For columns a and b this makes INSERT INTO "t" ("a", "b") VALUES (?, ?).
    std::string sql = "INSERT INTO " + Naam(tabel.naam) + " (";
    for (std::size_t i = 0; i < kolommen.size(); ++i) sql += (i ? ", " : "") + Naam(kolommen[i]);
    sql += ") VALUES (";
    for (std::size_t i = 0; i < kolommen.size(); ++i) sql += i ? ", ?" : "?";
    sql += ")";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db.db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        throw EFout(csv.string() + ": " + sqlite3_errmsg(db.db_));
    for (std::size_t r = 1; r < regels.size(); ++r) {
        const auto& rij = regels[r];
        std::string waar = csv.string() + ", regel " + std::to_string(rij.regel);
        // A shorter row would keep the previous row's values in its unbound parameters, since a
        // reset does not clear bindings.
        if (rij.velden.size() != kolommen.size()) {
            sqlite3_finalize(st);
            throw EFout(waar + ": " + std::to_string(rij.velden.size()) + " velden, verwacht " +
                        std::to_string(kolommen.size()));
        }
        // A statement that has been stepped must be reset before it accepts new bindings.
        sqlite3_reset(st);
        for (std::size_t i = 0; i < kolommen.size(); ++i) {
            const auto& v = rij.velden[i];
            int nr = static_cast<int>(i) + 1;
            // Values go in as text; the column's declared type lets SQLite convert them, so "12.5"
            // in a REAL column is stored as the number 12.5. An empty quoted field stays an empty
            // text, distinct from NULL.
            if (v)
                sqlite3_bind_text(st, nr, v->data(), static_cast<int>(v->size()), SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(st, nr);
        }
        if (sqlite3_step(st) != SQLITE_DONE) {
            std::string fout = sqlite3_errmsg(db.db_);
            sqlite3_finalize(st);
            throw EFout(waar + ": " + fout);
        }
    }
    sqlite3_finalize(st);
}

}  // namespace

void BouwNormenDb(const TNormenBouw& bouw) {
    // CSV files by lower-case table name; a later folder replaces an earlier one's file.
    std::map<std::string, fs::path> csvs;
    // Folder order matters: the last folder holding a table's CSV supplies the whole file, rows
    // are not merged. Subfolders are not searched.
    for (const auto& map : bouw.CsvMappen) {
        std::error_code ec;
        fs::directory_iterator it(map, ec);
        if (ec) throw EFout("Kan map niet lezen: " + map);
        for (const auto& e : it)
            if (e.is_regular_file() && e.path().extension() == ".csv") csvs[KleineLettersAscii(e.path().stem().string())] = e.path();
    }

    fs::path doel(bouw.Doel);
    // The temporary file sits beside the target, so the later rename stays within one folder. A
    // leftover from an interrupted build is removed first, as its tables would clash with the
    // schema.
    fs::path tijdelijk = doel;
    tijdelijk += ".bouw";
    fs::remove(tijdelijk);
    try {
        {
            // The inner block closes the connection before the rename, and before the removal in
            // the handler; Windows refuses both on an open file.
            Db db(tijdelijk.string());
            // Gives up rollback and crash protection for speed, which is acceptable because a
            // failed build's file is thrown away whole.
            db.Exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", "instellingen");
            std::string schema = Inhoud(bouw.Schema);
            if (bouw.Fixture) {
                schema = ZonderBeperkingen(schema);
                db.Exec("PRAGMA ignore_check_constraints = ON", "instellingen");
            }
            db.Exec(schema, bouw.Schema);
            auto tabellen = Tabellen(db);
            // A CSV that matches no table is an error in fixture mode as well, so a misspelled
            // file name does not pass as a missing table.
            for (const auto& [sleutel, pad] : csvs)
                if (std::none_of(tabellen.begin(), tabellen.end(),
                                 [&sleutel = sleutel](const Tabel& t) { return KleineLettersAscii(t.naam) == sleutel; }))
                    throw EFout(pad.string() + ": geen tabel met die naam in " + bouw.Schema);
            db.Exec("BEGIN", "transactie");
            for (const auto& t : tabellen) {
                auto p = csvs.find(KleineLettersAscii(t.naam));
                if (p != csvs.end())
                    LaadTabel(db, t, p->second, bouw.Fixture);
                else if (!bouw.Fixture)
                    throw EFout("Geen CSV-bestand voor tabel " + t.naam);
            }
            db.Exec("COMMIT", "transactie");
        }
        // Until here an existing target is untouched, so a failed build leaves the former database
        // in place.
        fs::rename(tijdelijk, doel);
    } catch (...) {
        // Removal with an error code cannot throw, so the original exception is the one passed on.
        std::error_code ec;
        fs::remove(tijdelijk, ec);
        throw;
    }
}

}  // namespace tolvane
