/*
 * Runs the readers' SELECT statements on a read-only SQLite file and converts the column values
 * they ask for. A TNormenDb identifies its file, then takes over an idle connection to that same
 * unchanged file or opens a new one, and its destructor puts the connection back in a small pool
 * guarded by a mutex. A TNormenQuery borrows a prepared statement from the connection, or prepares
 * the text after SqliteTekst has rewritten it, and hands it back reset when it is destroyed.
 * Parameters are bound first, then Volgende() steps to a row, and only then can Veld or Rij read
 * from it. A TNormenVeld holds no value of its own: it reads the query's current row at the moment
 * it is asked.
 */
#include "norms/norms_db.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <new>
#include <unordered_map>

#include <sys/stat.h>

#include "model/encoding.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/paths.h"
#include "norms/reader_support.h"

namespace tolvane {

namespace {

// The shipped norms file never changes while it is open: SQLite need not lock it nor look for
// changes before every statement. A URI carries that; its path escapes what a URI would read.
std::string AlleenLezenUri(const std::string& pad) {
    std::error_code ec;
    std::string absoluut = std::filesystem::absolute(pad, ec).string();
    if (ec) absoluut = pad;
    std::string uri = "file://";
    static constexpr char hex[] = "0123456789ABCDEF";
    for (unsigned char c : absoluut) {
        if (c == '%' || c == '?' || c == '#' || c <= ' ' || c >= 0x7f) {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?immutable=1";
}

bool IsWoordteken(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A double rendered as text: up to 15 significant digits, the given decimal separator.
std::string DoubleAlsTekst(double v, char decimaalteken) {
    // to_chars ignores the locale, so the separator is a point until the loop below replaces it.
    // Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0.3". The longest result, with sign
    // and exponent, stays far below 64 characters.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == '.') c = decimaalteken;
    return s;
}

}  // namespace

std::string StandaardNormenPad() {
    const char* instelling = std::getenv(NormenInstelling);
    // A setting that exists but is empty counts as not set.
    if (instelling && *instelling) return instelling;
    return ProgrammaBestand(NormenBestandsnaam);
}

// Copies the text in one pass, constant by constant, so that quotes and the words "order by"
// inside a constant are never taken for syntax. Example: SELECT a FROM t WHERE b = "x" ORDER BY a;
// becomes SELECT a FROM t WHERE b = 'x' ORDER BY a, rowid. Without the ORDER BY it would end in
// ORDER BY rowid.
std::string SqliteTekst(std::string_view s) {
    std::string uit;
    uit.reserve(s.size() + 20);
    bool orderBy = false;
    for (std::size_t i = 0; i < s.size();) {
        char c = s[i];
        if (c == '\'') {  // a single-quoted constant stays as it is
            std::size_t j = i + 1;
            while (j < s.size()) {
                if (s[j] == '\'') {
                    // A doubled quote is one quote within the constant, so both are skipped and
                    // the constant goes on.
                    if (j + 1 < s.size() && s[j + 1] == '\'') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // For a constant that is never closed, j is the end of the text and substr cuts the
            // length to what is there; SQLite then reports the error.
            uit.append(s.substr(i, j + 1 - i));
            i = j + 1;
        } else if (c == '"') {  // a double-quoted constant: "" inside stands for one "
            uit.push_back('\'');
            std::size_t j = i + 1;
            for (; j < s.size(); ++j) {
                if (s[j] == '"') {
                    if (j + 1 < s.size() && s[j + 1] == '"') {
                        uit.push_back('"');
                        ++j;
                        continue;
                    }
                    break;
                }
                // A single quote inside the new constant has to be doubled, or it would end it:
                // "it's" becomes 'it''s'.
                if (s[j] == '\'') uit.push_back('\'');
                uit.push_back(s[j]);
            }
            uit.push_back('\'');
            i = j + 1;
        } else {
            // Both words must stand alone: a name such as "border" fails on the character before
            // it, and "order bytes" on the one after "by". Upper and lower case both match.
            if ((c == 'o' || c == 'O') && (i == 0 || !IsWoordteken(s[i - 1])) && KleineLettersAscii(s.substr(i, 5)) == "order") {
                std::size_t j = i + 5;
                while (j < s.size() && (s[j] == ' ' || s[j] == '\t' || s[j] == '\r' || s[j] == '\n')) ++j;
                if (KleineLettersAscii(s.substr(j, 2)) == "by" && (j + 2 >= s.size() || !IsWoordteken(s[j + 2]))) orderBy = true;
            }
            uit.push_back(c);
            ++i;
        }
    }
    // Trailing semicolons must go before the sort key is added: SQLite compiles only up to the
    // first semicolon, so a key behind it would have no effect.
    while (!uit.empty() && (uit.back() == ' ' || uit.back() == ';' || uit.back() == '\n' || uit.back() == '\r'))
        uit.pop_back();
    uit += orderBy ? ", rowid" : " ORDER BY rowid";
    return uit;
}

// --- connection ---------------------------------------------------------------------------

namespace {

using TBestandId = TNormenBestandId;

// Returns false, with id untouched, for a path that does not exist or is not a regular file, such
// as a folder. Both times are combined to nanoseconds, so two changes within one second can still
// differ.
bool LeesBestandId(const std::string& pad, TBestandId& id) {
    struct stat st {};
    if (::stat(pad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    id.Apparaat = static_cast<std::uint64_t>(st.st_dev);
    id.Inode = static_cast<std::uint64_t>(st.st_ino);
    id.Grootte = st.st_size;
    id.Gewijzigd = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id.Veranderd = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return true;
}

// A connection keeps at most this many statement texts prepared.
constexpr std::size_t MaxStatements = 128;
// A statement remembers at most this many names asked for per row.
constexpr std::size_t MaxVolgorde = 256;

}  // namespace

// An open connection with the statements prepared on it, owned by one TNormenDb or by the pool. It
// moves between them as a whole, so statements stay usable for the next store.
struct TNormenDb::TVerbinding {
    sqlite3* Db = nullptr;
    std::string Pad;
    TBestandId Id;
    // By the original text, before SqliteTekst. One text can have several statements, because a
    // query may start while another with the same text is still walking its rows.
    std::unordered_map<std::string, std::vector<std::unique_ptr<TNormenStatement>>> Statements;
    ~TVerbinding() {
        Statements.clear();  // every statement before its connection
        // sqlite3_close refuses a connection that still has unfinalized statements, which is why
        // the map is emptied first. On a null Db it does nothing.
        sqlite3_close(Db);
    }
};

namespace {

// The connections no TNormenDb uses at the moment, the latest returned last. Opening the file and
// reading its schema and preparing the readers' statements cost more than filling the store.
class TVrijeVerbindingen {
public:
    std::unique_ptr<TNormenDb::TVerbinding> Neem(const std::string& pad, const TBestandId& id) {
        // Declared before the lock, so destroyed after it: closing files does not keep other
        // threads waiting.
        std::vector<std::unique_ptr<TNormenDb::TVerbinding>> weg;  // closed outside the lock
        std::unique_ptr<TNormenDb::TVerbinding> uit;
        {
            std::lock_guard slot(mutex_);
            // Walks from the back, so the connection returned last is the one reused. The walk
            // goes on after a match, to drop every connection to this path whose file identity is
            // out of date; further ones that still match stay in the pool.
            for (auto p = vrij_.end(); p != vrij_.begin();) {
                --p;
                if ((*p)->Pad != pad) continue;
                if ((*p)->Id == id && !uit) {
                    uit = std::move(*p);
                } else if (!((*p)->Id == id)) {
                    weg.push_back(std::move(*p));  // the file changed since: never again
                } else {
                    continue;
                }
                // erase gives the position after the removed one, and the --p at the top of the
                // loop then moves to the element before it, so none is skipped.
                p = vrij_.erase(p);
            }
        }
        return uit;
    }
    void Geef(std::unique_ptr<TNormenDb::TVerbinding> v) {
        // Declared before the lock for the same reason as in Neem. With four connections idle, a
        // fifth pushes out the one that has been idle longest.
        std::unique_ptr<TNormenDb::TVerbinding> weg;
        std::lock_guard slot(mutex_);
        vrij_.push_back(std::move(v));
        if (vrij_.size() > MaxVrij) {
            weg = std::move(vrij_.front());
            vrij_.erase(vrij_.begin());
        }
    }

private:
    static constexpr std::size_t MaxVrij = 4;
    std::mutex mutex_;
    std::vector<std::unique_ptr<TNormenDb::TVerbinding>> vrij_;
};

// Never destroyed: a store that outlives the other statics still returns its connection.
TVrijeVerbindingen& VrijeVerbindingen() {
    static auto* vrij = new TVrijeVerbindingen;
    return *vrij;
}

}  // namespace

// Finalizing a null statement does nothing, so this also holds when preparing failed.
TNormenStatement::~TNormenStatement() { sqlite3_finalize(St); }

TNormenDb::TNormenDb(const std::string& pad) : pad_(pad) {
    TBestandId id;
    // The identity is taken before the file is opened. If the file is replaced in between, the
    // connection carries the old identity and the next Neem discards it, rather than reusing it
    // for the wrong file.
    if (!LeesBestandId(pad, id)) throw EFout("Normen-database niet gevonden: " + pad);
    verbinding_ = VrijeVerbindingen().Neem(pad, id);
    if (verbinding_) {
        db_ = verbinding_->Db;
        return;
    }
    verbinding_ = std::make_unique<TVerbinding>();
    verbinding_->Pad = pad;
    verbinding_->Id = id;
    // One thread at a time uses a store, so the connection needs no mutex of its own.
    int rc = sqlite3_open_v2(AlleenLezenUri(pad).c_str(), &verbinding_->Db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    db_ = verbinding_->Db;
    if (rc == SQLITE_OK) {
        // Double quotes name columns only: text constants are translated before a statement runs.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        // Reading the schema shows at once whether the file is a database at all.
        rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        // The message is copied first, because its memory belongs to the connection that reset()
        // closes. Since the constructor throws, the destructor does not run and the failed
        // connection never reaches the pool.
        std::string fout = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        verbinding_.reset();
        db_ = nullptr;
        throw EFout("Normen-database kan niet worden geopend: " + pad + ": " + fout);
    }
}

const TNormenBestandId& TNormenDb::BestandId() const { return verbinding_->Id; }

// Queries on this store must be gone by now: they point at statements of this connection, which
// another store may take over at once.
TNormenDb::~TNormenDb() {
    if (verbinding_) VrijeVerbindingen().Geef(std::move(verbinding_));
}

// Lists the names first and finishes that statement, then counts per table. A table that cannot be
// counted keeps 0 rows and 0 columns. These statements bypass TNormenQuery, so AantalQueries does
// not count them.
std::vector<TNormenDb::TTabel> TNormenDb::Tabellen() {
    std::vector<TTabel> uit;
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name COLLATE NOCASE", -1,
                           &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW)
            uit.push_back({reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), 0, 0});
        sqlite3_finalize(st);
    }
    for (auto& t : uit) {
        sqlite3_stmt* st = nullptr;
        // Table names come from the file's own schema; quoting keeps any name a name.
        std::string naam = t.Naam;
        std::string q;
        // A double quote within a name is doubled: a"b is written as "a""b".
        for (char c : naam) q += c == '"' ? std::string("\"\"") : std::string(1, c);
        std::string sql = "SELECT count(*), (SELECT count(*) FROM pragma_table_info(?1)) FROM \"" + q + "\"";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, naam.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) {
                t.AantalRijen = sqlite3_column_int64(st, 0);
                t.AantalKolommen = sqlite3_column_int(st, 1);
            }
        }
        sqlite3_finalize(st);
    }
    return uit;
}

// --- statement ----------------------------------------------------------------------------

TNormenQuery::TNormenQuery(TNormenDb& db, std::string_view statement) : db_(db), statement_(statement) {
    // operator[] creates an empty list for a new text. Every path that leaves the list empty
    // removes it again, so that the map's size counts only texts with a statement.
    auto& lijst = db_.verbinding_->Statements[statement_];
    for (auto& s : lijst)
        if (!s->InGebruik) {
            stmt_ = s.get();
            break;
        }
    if (!stmt_) {
        auto nieuw = std::make_unique<TNormenStatement>();
        std::string sql = SqliteTekst(statement);
        if (sqlite3_prepare_v2(db_.db_, sql.c_str(), -1, &nieuw->St, nullptr) != SQLITE_OK) {
            if (lijst.empty()) db_.verbinding_->Statements.erase(statement_);
            Fout(sqlite3_errmsg(db_.db_));
        }
        int n = sqlite3_column_count(nieuw->St);
        nieuw->Namen.reserve(static_cast<std::size_t>(n));
        // The table size is a power of two, so that a mask replaces the division, and at least
        // twice the number of columns: 5 columns give 16 places. At least half stays free, which
        // is what ends each search.
        std::size_t grootte = 8;
        while (grootte < 2 * static_cast<std::size_t>(n)) grootte *= 2;
        nieuw->Index.assign(grootte, -1);
        for (int i = 0; i < n; ++i) {
            const char* naam = sqlite3_column_name(nieuw->St, i);
            nieuw->Namen.emplace_back(naam ? naam : "");
            const std::string& dezeNaam = nieuw->Namen.back();
            for (std::size_t p = HashZonderAsciiHoofdletters(dezeNaam) & (grootte - 1);; p = (p + 1) & (grootte - 1)) {
                if (nieuw->Index[p] < 0) {
                    nieuw->Index[p] = i;
                    break;
                }
                if (GelijkZonderAsciiHoofdletters(nieuw->Namen[static_cast<std::size_t>(nieuw->Index[p])], dezeNaam))
                    break;  // the first of equal names wins
            }
        }
        stmt_ = nieuw.get();
        // The size already includes the entry for this text. The 129th different text therefore
        // gets a statement that the query owns and finalizes itself.
        if (db_.verbinding_->Statements.size() <= MaxStatements)
            lijst.push_back(std::move(nieuw));
        else
            eigen_ = std::move(nieuw);
        if (lijst.empty()) db_.verbinding_->Statements.erase(statement_);
    }
    stmt_->InGebruik = true;
    stmt_->Volgend = 0;
    st_ = stmt_->St;
    namen_ = &stmt_->Namen;
}

// Tries the name remembered for this place in the row, compared exactly, before hashing. After a
// miss the found name takes that place: if a row asks A, B, C and the next A, C, then C replaces B
// at the second place. Names not found are not remembered.
int TNormenStatement::Zoek(std::string_view naam) {
    if (Volgend < Volgorde.size() && Volgorde[Volgend].first == naam) return Volgorde[Volgend++].second;
    const int k = ZoekInIndex(naam);
    if (k >= 0 && Volgend < MaxVolgorde) {
        if (Volgend < Volgorde.size())
            Volgorde[Volgend] = {std::string(naam), k};
        else
            Volgorde.emplace_back(naam, k);
        ++Volgend;
    }
    return k;
}

// Probes place by place until it meets the name or a free place, whose -1 is then the result for
// "not found".
int TNormenStatement::ZoekInIndex(std::string_view naam) const {
    const std::size_t masker = Index.size() - 1;
    for (std::size_t p = HashZonderAsciiHoofdletters(naam) & masker;; p = (p + 1) & masker) {
        int k = Index[p];
        if (k < 0 || GelijkZonderAsciiHoofdletters(Namen[static_cast<std::size_t>(k)], naam)) return k;
    }
}

// The table is recognized by its address alone, so it must keep its address and length as long as
// the statement lives. The returned pointer stays valid when more tables are added, because a
// deque does not move its elements. A missing column is not remembered and is searched again at
// the next call.
const std::vector<int>* TNormenQuery::Posities(std::span<const TVeldRij> kolommen) const {
    for (const auto& [sleutel, posities] : stmt_->Kolommen)
        if (sleutel == kolommen.data()) return &posities;
    std::vector<int> posities;
    posities.reserve(kolommen.size());
    for (const TVeldRij& k : kolommen) {
        int p = stmt_->ZoekInIndex(k.Naam);
        if (p < 0) return nullptr;
        posities.push_back(p);
    }
    stmt_->Kolommen.emplace_back(kolommen.data(), std::move(posities));
    return &stmt_->Kolommen.back().second;
}

TNormenQuery::~TNormenQuery() {
    // Ready for the next use: no row, no bound values.
    sqlite3_reset(st_);
    // sqlite3_reset keeps the bound values, so they are cleared separately; otherwise the next
    // user of this statement could run with them.
    sqlite3_clear_bindings(st_);
    stmt_->InGebruik = false;
}

void TNormenQuery::Fout(std::string_view wat) const {
    // Memory that ran out is told as such by whoever catches it, not in the database's words.
    if (sqlite3_errcode(db_.db_) == SQLITE_NOMEM) throw std::bad_alloc();
    throw EFout("Fout in normen-database bij \"" + statement_ + "\": " + std::string(wat));
}

void TNormenQuery::BindTekst(int nr, std::string_view waarde) {
    if (sqlite3_bind_text(st_, nr, waarde.data(), static_cast<int>(waarde.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fout(sqlite3_errmsg(db_.db_));
}

void TNormenQuery::BindGetal(int nr, std::int64_t waarde) {
    if (sqlite3_bind_int64(st_, nr, waarde) != SQLITE_OK) Fout(sqlite3_errmsg(db_.db_));
}

// After the last row or an error it keeps returning false without stepping, because SQLite would
// otherwise start the statement again from the first row. Only the first call counts as a query.
bool TNormenQuery::Volgende() {
    if (!gestart_) {
        gestart_ = true;
        ++db_.queries_;
    } else if (!opRij_) {
        return false;
    }
    int rc = sqlite3_step(st_);
    // A new row begins, so Zoek expects the first remembered name again.
    stmt_->Volgend = 0;
    if (rc == SQLITE_ROW) return opRij_ = true;
    opRij_ = false;
    if (rc != SQLITE_DONE) Fout(sqlite3_errmsg(db_.db_));
    return false;
}

TNormenVeld TNormenQuery::Veld(std::string_view naam) const {
    int k = Zoek(naam);
    if (k < 0) throw EFout("Veld '" + std::string(naam) + "' niet gevonden in \"" + statement_ + "\"");
    return Veld(k);
}

// The result refers to this query and a column number: it must not outlive the query, and after
// the next Volgende() it reads the new row.
TNormenVeld TNormenQuery::Veld(int kolom) const {
    if (!opRij_) throw EFout("Geen huidige rij in \"" + statement_ + "\"");
    if (kolom < 0 || kolom >= AantalVelden())
        throw EFout("Veldnummer " + std::to_string(kolom) + " buiten bereik in \"" + statement_ + "\"");
    return TNormenVeld(*this, kolom);
}

// --- values -------------------------------------------------------------------------------

const std::string& TNormenVeld::Naam() const { return q_->VeldNaam(kolom_); }

// One call for the column: its type and its value are then read from it without another.
sqlite3_value* TNormenVeld::Waarde() const { return sqlite3_column_value(q_->st_, kolom_); }

bool TNormenVeld::IsNull() const { return sqlite3_value_type(Waarde()) == SQLITE_NULL; }

void TNormenVeld::GeenWaarde(std::string_view soort) const {
    std::string tekst = AlsTekst();
    throw EFout("'" + tekst + "' is geen geldige " + std::string(soort) + " (veld " + Naam() + ")");
}

// `teksten` must be the buffer the cell was filled with. Cells hold a position rather than a
// pointer, so they stay right when that buffer grows.
std::string CelTekst(const TNormenCel& cel, std::string_view teksten, char decimaalteken) {
    switch (cel.Soort) {
        case TNormenCel::TSoort::Null: return {};
        case TNormenCel::TSoort::Geheel: return std::to_string(cel.Geheel);
        case TNormenCel::TSoort::Getal: return DoubleAlsTekst(cel.Getal, decimaalteken);
        case TNormenCel::TSoort::Tekst: return std::string(teksten.substr(cel.Begin, cel.Lengte));
    }
    return {};
}

namespace {

TNormenCel CelVan(sqlite3_value* w, std::string& teksten) {
    TNormenCel cel;
    switch (sqlite3_value_type(w)) {
        case SQLITE_NULL: break;
        case SQLITE_INTEGER:
            cel.Soort = TNormenCel::TSoort::Geheel;
            cel.Geheel = sqlite3_value_int64(w);
            break;
        case SQLITE_FLOAT:
            cel.Soort = TNormenCel::TSoort::Getal;
            cel.Getal = sqlite3_value_double(w);
            break;
        default: {
            // As AlsTekst: a text or blob by its bytes, a NULL pointer as the empty text.
            const void* p = sqlite3_value_blob(w);
            const std::size_t n = p ? static_cast<std::size_t>(sqlite3_value_bytes(w)) : 0;
            cel.Soort = TNormenCel::TSoort::Tekst;
            // The position is noted before the bytes are added: with 10 bytes in the buffer, a
            // text of 3 gets Begin 10 and Lengte 3.
            cel.Begin = teksten.size();
            cel.Lengte = static_cast<std::uint32_t>(n);
            if (n) teksten.append(static_cast<const char*>(p), n);
        }
    }
    return cel;
}

}  // namespace

TNormenCel TNormenVeld::Cel(std::string& teksten) const { return CelVan(Waarde(), teksten); }

// Appends without clearing. Started with an empty vector, row r (from 0) of a result with n
// columns begins at cell r * n.
void TNormenQuery::Rij(std::vector<TNormenCel>& cellen, std::string& teksten) const {
    if (!opRij_) throw EFout("Geen huidige rij in \"" + statement_ + "\"");
    const int n = AantalVelden();
    for (int i = 0; i < n; ++i) cellen.push_back(CelVan(sqlite3_column_value(st_, i), teksten));
}

std::string TNormenVeld::AlsTekst() const {
    sqlite3_value* w = Waarde();
    switch (sqlite3_value_type(w)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return std::to_string(sqlite3_value_int64(w));
        case SQLITE_FLOAT: return DoubleAlsTekst(sqlite3_value_double(w), Decimaalteken());
        default: {
            const void* p = sqlite3_value_blob(w);
            int n = sqlite3_value_bytes(w);
            return p ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
        }
    }
}

double TNormenVeld::AlsDouble() const {
    sqlite3_value* w = Waarde();
    switch (sqlite3_value_type(w)) {
        case SQLITE_NULL: return 0;
        case SQLITE_INTEGER: return static_cast<double>(sqlite3_value_int64(w));
        case SQLITE_FLOAT: return sqlite3_value_double(w);
        default: {
            std::string t = AlsTekst();
            extended v = 0;
            // A text is read with a decimal point first, and with a comma only when that fails.
            if (LeesGetal(t, '.', v) || LeesGetal(t, ',', v)) return static_cast<double>(v);
            GeenWaarde("getalwaarde");
        }
    }
}

std::int32_t TNormenVeld::AlsInteger() const {
    sqlite3_value* w = Waarde();
    long long v = 0;
    switch (sqlite3_value_type(w)) {
        case SQLITE_NULL: return 0;
        case SQLITE_INTEGER: v = sqlite3_value_int64(w); break;
        case SQLITE_FLOAT: {
            double d = sqlite3_value_double(w);
            // Checked before rounding, so that NaN, infinity and huge values never reach the
            // conversion to an integer. The limit lies one above INT32_MAX because -2147483648 is
            // valid; the range check at the end decides the positive edge.
            if (!std::isfinite(d) || std::fabs(d) > 2147483648.0) GeenWaarde("gehele waarde");
            v = Round(d);
            break;
        }
        default:
            if (!lezers::LeesGeheel(AlsTekst(), v)) GeenWaarde("gehele waarde");
    }
    if (v < INT32_MIN || v > INT32_MAX) GeenWaarde("gehele waarde");
    return static_cast<std::int32_t>(v);
}

// A number is true for anything but 0, so a stored 2 is true, but the text "2" is in neither list
// and raises EFout.
bool TNormenVeld::AlsBoolean() const {
    sqlite3_value* w = Waarde();
    switch (sqlite3_value_type(w)) {
        case SQLITE_NULL: return false;
        case SQLITE_INTEGER: return sqlite3_value_int64(w) != 0;
        case SQLITE_FLOAT: return sqlite3_value_double(w) != 0;
        default: {
            std::string t = KleineLettersAscii(Trim(AlsTekst()));
            if (t == "1" || t == "-1" || t == "true" || t == "yes" || t == "ja") return true;
            if (t == "0" || t == "false" || t == "no" || t == "nee") return false;
            GeenWaarde("ja/nee-waarde");
        }
    }
}

}  // namespace tolvane
