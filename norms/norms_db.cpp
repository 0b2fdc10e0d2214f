#include "norms/norms_db.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "model/encoding.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/paths.h"
#include "norms/reader_support.h"

namespace tolvane {

namespace {

std::string Klein(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return u;
}

char KleinTeken(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::size_t NaamHash(std::string_view s) {
    std::size_t h = 14695981039346656037ull;
    for (char c : s) h = (h ^ static_cast<unsigned char>(KleinTeken(c))) * 1099511628211ull;
    return h;
}

bool GelijkeNaam(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (KleinTeken(a[i]) != KleinTeken(b[i])) return false;
    return true;
}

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
    if (instelling && *instelling) return instelling;
    return ProgrammaBestand(NormenBestandsnaam);
}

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
                    if (j + 1 < s.size() && s[j + 1] == '\'') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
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
                if (s[j] == '\'') uit.push_back('\'');
                uit.push_back(s[j]);
            }
            uit.push_back('\'');
            i = j + 1;
        } else {
            if ((c == 'o' || c == 'O') && (i == 0 || !IsWoordteken(s[i - 1])) && Klein(s.substr(i, 5)) == "order") {
                std::size_t j = i + 5;
                while (j < s.size() && (s[j] == ' ' || s[j] == '\t' || s[j] == '\r' || s[j] == '\n')) ++j;
                if (Klein(s.substr(j, 2)) == "by" && (j + 2 >= s.size() || !IsWoordteken(s[j + 2]))) orderBy = true;
            }
            uit.push_back(c);
            ++i;
        }
    }
    while (!uit.empty() && (uit.back() == ' ' || uit.back() == ';' || uit.back() == '\n' || uit.back() == '\r'))
        uit.pop_back();
    uit += orderBy ? ", rowid" : " ORDER BY rowid";
    return uit;
}

// --- connection ---------------------------------------------------------------------------

TNormenDb::TNormenDb(const std::string& pad) : pad_(pad) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pad, ec)) throw EFout("Normen-database niet gevonden: " + pad);
    // One thread at a time uses a store, so the connection needs no mutex of its own.
    int rc = sqlite3_open_v2(AlleenLezenUri(pad).c_str(), &db_,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        // Double quotes name columns only: text constants are translated before a statement runs.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        // Reading the schema shows at once whether the file is a database at all.
        rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        std::string fout = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw EFout("Normen-database kan niet worden geopend: " + pad + ": " + fout);
    }
}

TNormenDb::~TNormenDb() { sqlite3_close(db_); }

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
    std::string sql = SqliteTekst(statement);
    if (sqlite3_prepare_v2(db_.db_, sql.c_str(), -1, &st_, nullptr) != SQLITE_OK)
        Fout(sqlite3_errmsg(db_.db_));
    int n = sqlite3_column_count(st_);
    namen_.reserve(static_cast<std::size_t>(n));
    std::size_t grootte = 8;
    while (grootte < 2 * static_cast<std::size_t>(n)) grootte *= 2;
    index_.assign(grootte, -1);
    for (int i = 0; i < n; ++i) {
        const char* naam = sqlite3_column_name(st_, i);
        namen_.emplace_back(naam ? naam : "");
        for (std::size_t p = NaamHash(namen_.back()) & (grootte - 1);; p = (p + 1) & (grootte - 1)) {
            if (index_[p] < 0) {
                index_[p] = i;
                break;
            }
            if (GelijkeNaam(namen_[static_cast<std::size_t>(index_[p])], namen_.back())) break;  // the first wins
        }
    }
}

int TNormenQuery::Zoek(std::string_view naam) const {
    const std::size_t masker = index_.size() - 1;
    for (std::size_t p = NaamHash(naam) & masker;; p = (p + 1) & masker) {
        int k = index_[p];
        if (k < 0 || GelijkeNaam(namen_[static_cast<std::size_t>(k)], naam)) return k;
    }
}

TNormenQuery::~TNormenQuery() { sqlite3_finalize(st_); }

void TNormenQuery::Fout(std::string_view wat) const {
    throw EFout("Fout in normen-database bij \"" + statement_ + "\": " + std::string(wat));
}

void TNormenQuery::BindTekst(int nr, std::string_view waarde) {
    if (sqlite3_bind_text(st_, nr, waarde.data(), static_cast<int>(waarde.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fout(sqlite3_errmsg(db_.db_));
}

void TNormenQuery::BindGetal(int nr, std::int64_t waarde) {
    if (sqlite3_bind_int64(st_, nr, waarde) != SQLITE_OK) Fout(sqlite3_errmsg(db_.db_));
}

bool TNormenQuery::Volgende() {
    if (!gestart_) {
        gestart_ = true;
        ++db_.queries_;
    } else if (!opRij_) {
        return false;
    }
    int rc = sqlite3_step(st_);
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

TNormenVeld TNormenQuery::Veld(int kolom) const {
    if (!opRij_) throw EFout("Geen huidige rij in \"" + statement_ + "\"");
    if (kolom < 0 || kolom >= AantalVelden())
        throw EFout("Veldnummer " + std::to_string(kolom) + " buiten bereik in \"" + statement_ + "\"");
    return TNormenVeld(*this, kolom);
}

// --- values -------------------------------------------------------------------------------

const std::string& TNormenVeld::Naam() const { return q_->VeldNaam(kolom_); }

bool TNormenVeld::IsNull() const { return sqlite3_column_type(q_->st_, kolom_) == SQLITE_NULL; }

void TNormenVeld::GeenWaarde(std::string_view soort) const {
    std::string tekst = AlsTekst();
    throw EFout("'" + tekst + "' is geen geldige " + std::string(soort) + " (veld " + Naam() + ")");
}

std::string CelTekst(const TNormenCel& cel, std::string_view teksten, char decimaalteken) {
    switch (cel.Soort) {
        case TNormenCel::TSoort::Null: return {};
        case TNormenCel::TSoort::Geheel: return std::to_string(cel.Geheel);
        case TNormenCel::TSoort::Getal: return DoubleAlsTekst(cel.Getal, decimaalteken);
        case TNormenCel::TSoort::Tekst: return std::string(teksten.substr(cel.Begin, cel.Lengte));
    }
    return {};
}

TNormenCel TNormenVeld::Cel(std::string& teksten) const {
    sqlite3_stmt* st = q_->st_;
    TNormenCel cel;
    switch (sqlite3_column_type(st, kolom_)) {
        case SQLITE_NULL: break;
        case SQLITE_INTEGER:
            cel.Soort = TNormenCel::TSoort::Geheel;
            cel.Geheel = sqlite3_column_int64(st, kolom_);
            break;
        case SQLITE_FLOAT:
            cel.Soort = TNormenCel::TSoort::Getal;
            cel.Getal = sqlite3_column_double(st, kolom_);
            break;
        default: {
            // As AlsTekst: a text or blob by its bytes, a NULL pointer as the empty text.
            const void* p = sqlite3_column_blob(st, kolom_);
            const std::size_t n = p ? static_cast<std::size_t>(sqlite3_column_bytes(st, kolom_)) : 0;
            cel.Soort = TNormenCel::TSoort::Tekst;
            cel.Begin = teksten.size();
            cel.Lengte = static_cast<std::uint32_t>(n);
            if (n) teksten.append(static_cast<const char*>(p), n);
        }
    }
    return cel;
}

std::string TNormenVeld::AlsTekst() const {
    sqlite3_stmt* st = q_->st_;
    switch (sqlite3_column_type(st, kolom_)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(st, kolom_));
        case SQLITE_FLOAT: return DoubleAlsTekst(sqlite3_column_double(st, kolom_), Decimaalteken());
        default: {
            const void* p = sqlite3_column_blob(st, kolom_);
            int n = sqlite3_column_bytes(st, kolom_);
            return p ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
        }
    }
}

double TNormenVeld::AlsDouble() const {
    sqlite3_stmt* st = q_->st_;
    switch (sqlite3_column_type(st, kolom_)) {
        case SQLITE_NULL: return 0;
        case SQLITE_INTEGER: return static_cast<double>(sqlite3_column_int64(st, kolom_));
        case SQLITE_FLOAT: return sqlite3_column_double(st, kolom_);
        default: {
            std::string t = AlsTekst();
            extended v = 0;
            if (LeesGetal(t, '.', v) || LeesGetal(t, ',', v)) return static_cast<double>(v);
            GeenWaarde("getalwaarde");
        }
    }
}

std::int32_t TNormenVeld::AlsInteger() const {
    sqlite3_stmt* st = q_->st_;
    long long v = 0;
    switch (sqlite3_column_type(st, kolom_)) {
        case SQLITE_NULL: return 0;
        case SQLITE_INTEGER: v = sqlite3_column_int64(st, kolom_); break;
        case SQLITE_FLOAT: {
            double d = sqlite3_column_double(st, kolom_);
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

bool TNormenVeld::AlsBoolean() const {
    sqlite3_stmt* st = q_->st_;
    switch (sqlite3_column_type(st, kolom_)) {
        case SQLITE_NULL: return false;
        case SQLITE_INTEGER: return sqlite3_column_int64(st, kolom_) != 0;
        case SQLITE_FLOAT: return sqlite3_column_double(st, kolom_) != 0;
        default: {
            std::string t = Klein(Trim(AlsTekst()));
            if (t == "1" || t == "-1" || t == "true" || t == "yes" || t == "ja") return true;
            if (t == "0" || t == "false" || t == "no" || t == "nee") return false;
            GeenWaarde("ja/nee-waarde");
        }
    }
}

}  // namespace tolvane
