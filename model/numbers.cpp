#include "model/numbers.h"

#include <atomic>
#include <cfloat>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <vector>

#include "model/encoding.h"

namespace tolvane {

// ---------------------------------------------------------------------------------
// Format setting

namespace {

std::atomic<char> gDecimaal{0};

// Languages whose numbers use a decimal comma; used when the locale itself is not
// installed on the machine.
constexpr const char* kKommaTalen[] = {"af", "be", "bg", "ca", "cs", "da", "de", "el", "es", "et", "eu",
                                       "fi", "fo", "fr", "gl", "hr", "hu", "id", "is", "it", "kk", "ky",
                                       "lt", "lv", "mk", "mn", "nb", "nl", "nn", "no", "pl", "pt", "ro",
                                       "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi", "fy"};

std::string OmgevingsLocale() {
    for (const char* naam : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* w = std::getenv(naam);
        if (w && *w) return w;
    }
    return "C";
}

}  // namespace

char DecimaaltekenVanLocale(std::string_view localeNaam) {
    std::string naam(localeNaam);
    if (naam.empty() || naam == "C" || naam == "POSIX" || naam.rfind("C.", 0) == 0) return '.';
    // Ask the named locale explicitly; the process locale itself is left alone.
    if (locale_t loc = newlocale(LC_NUMERIC_MASK, naam.c_str(), static_cast<locale_t>(0))) {
        const char* r = nl_langinfo_l(RADIXCHAR, loc);
        char teken = (r && (r[0] == ',' || r[0] == '.')) ? r[0] : '.';
        freelocale(loc);
        return teken;
    }
    std::string taal = KleineLetters(naam.substr(0, naam.find_first_of("_.@")));
    for (const char* t : kKommaTalen)
        if (taal == t) return ',';
    return '.';
}

void ZetDecimaaltekenUitOmgeving() { gDecimaal.store(DecimaaltekenVanLocale(OmgevingsLocale())); }

char Decimaalteken() {
    char c = gDecimaal.load();
    if (c == 0) {
        ZetDecimaaltekenUitOmgeving();
        c = gDecimaal.load();
    }
    return c;
}

char Duizendtalteken() { return Decimaalteken() == ',' ? '.' : ','; }

void ZetDecimaalteken(char teken) { gDecimaal.store(teken); }

// ---------------------------------------------------------------------------------
// Reading

bool LeesGetal(std::string_view t, char decimaal, extended& waarde) {
    std::size_t i = 0, n = t.size();
    while (i < n && static_cast<unsigned char>(t[i]) <= ' ') ++i;
    std::string norm;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') norm.push_back('-');
        ++i;
    }
    int cijfers = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') {
        norm.push_back(t[i++]);
        ++cijfers;
    }
    if (i < n && t[i] == decimaal) {
        ++i;
        norm.push_back('.');
        while (i < n && t[i] >= '0' && t[i] <= '9') {
            norm.push_back(t[i++]);
            ++cijfers;
        }
    }
    if (cijfers == 0) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        norm.push_back('e');
        if (i < n && (t[i] == '+' || t[i] == '-')) norm.push_back(t[i++]);
        int exp = 0;
        while (i < n && t[i] >= '0' && t[i] <= '9') {
            norm.push_back(t[i++]);
            ++exp;
        }
        if (exp == 0) return false;
    }
    while (i < n && static_cast<unsigned char>(t[i]) <= ' ') ++i;
    if (i != n) return false;
    if (norm.size() >= 2 && norm[0] == '-' && norm[1] == '.') norm.insert(1, "0");
    if (!norm.empty() && norm[0] == '.') norm.insert(0, "0");
    extended v = 0;
    auto r = std::from_chars(norm.data(), norm.data() + norm.size(), v);
    if (r.ec != std::errc() || r.ptr != norm.data() + norm.size()) return false;
    waarde = v;
    return true;
}

namespace {

single NaarSingle(extended v, bool gelezen) {
    if (!gelezen || !std::isfinite(v) || std::fabs(v) > static_cast<extended>(FLT_MAX)) return 0.0f;
    return static_cast<single>(v);
}

}  // namespace

std::string WisselDecimaalteken(std::string_view tekst) {
    char huidig = Decimaalteken();
    char ander;
    if (huidig == '.')
        ander = ',';
    else if (huidig == ',')
        ander = '.';
    else
        return std::string(tekst);
    std::string uit(tekst);
    for (char& c : uit)
        if (c == ander) c = huidig;
    return uit;
}

single TekstNaarGetal(std::string_view tekst) {
    extended v = 0;
    if (tekst.find_first_of(",.") == std::string_view::npos)
        return NaarSingle(v, LeesGetal(tekst, Decimaalteken(), v));
    std::string w = WisselDecimaalteken(tekst);
    return NaarSingle(v, LeesGetal(w, Decimaalteken(), v));
}

single PercentageNaarGetal(std::string_view tekst) {
    std::string t(tekst);
    auto p = t.find('%');
    if (p != std::string::npos) t.erase(p, 1);
    return TekstNaarGetal(Trim(t));
}

single GetalUitTekst(std::string_view tekst) {
    extended v = 0;
    return NaarSingle(v, LeesGetal(tekst, Decimaalteken(), v));
}

std::int32_t GeheelGetalUitTekst(std::string_view t) {
    std::size_t i = 0, n = t.size();
    while (i < n && t[i] == ' ') ++i;
    bool negatief = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) negatief = t[i++] == '-';
    int grondtal = 10;
    if (i < n && t[i] == '$') {
        grondtal = 16;
        ++i;
    } else if (i + 1 < n && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        grondtal = 16;
        i += 2;
    }
    if (i >= n) return 0;
    long long v = 0;
    for (; i < n; ++i) {
        char c = t[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (grondtal == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (grondtal == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return 0;
        v = v * grondtal + d;
        if (v > 0x100000000LL) return 0;
    }
    if (negatief) v = -v;
    if (grondtal == 16 && v > INT32_MAX && v <= static_cast<long long>(UINT32_MAX)) v -= 0x100000000LL;
    if (v < INT32_MIN || v > INT32_MAX) return 0;
    return static_cast<std::int32_t>(v);
}

// ---------------------------------------------------------------------------------
// Rounding

std::int64_t Round(extended waarde) {
    if (std::isnan(waarde)) return 0;
    extended r = std::nearbyint(waarde);  // default rounding mode: nearest, ties to even
    if (r >= 9223372036854775807.0L) return INT64_MAX;
    if (r <= -9223372036854775808.0L) return INT64_MIN;
    return static_cast<std::int64_t>(r);
}

single RondAf(extended waarde, int decimalen) {
    extended schaal = 1;
    for (int i = 0; i < decimalen; ++i) schaal *= 10;
    extended geschaald = waarde * schaal;
    // Beyond 2^63 a single has no fraction left to round.
    if (!std::isfinite(geschaald) || std::fabs(geschaald) >= 9.2e18L) return static_cast<single>(waarde);
    return static_cast<single>(static_cast<extended>(Round(geschaald)) / schaal);
}

single AfgerondGetal0(std::string_view t) { return RondAf(GetalUitTekst(t), 0); }
single AfgerondGetal1(std::string_view t) { return RondAf(GetalUitTekst(t), 1); }
single AfgerondGetal2(std::string_view t) { return RondAf(GetalUitTekst(t), 2); }
single Afronden2(single w) { return RondAf(w, 2); }

// ---------------------------------------------------------------------------------
// Formatting

namespace {

struct Patroon {
    std::string voor, na;  // literal text before the first and after the last placeholder
    int intPlaatsen = 0;   // placeholders before the decimal point
    int minInt = 0;        // digits always shown before the decimal point
    int minDec = 0, maxDec = 0;
    bool duizendtallen = false;
    bool heeftCijfers = false;
    bool wetenschappelijk = false;
    bool expAltijdTeken = false;
    int expCijfers = 0;
};

std::vector<std::string_view> SplitsSecties(std::string_view p) {
    std::vector<std::string_view> s;
    std::size_t begin = 0;
    char quote = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            s.push_back(p.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    s.push_back(p.substr(begin));
    return s;
}

Patroon LeesPatroon(std::string_view s) {
    Patroon p;
    bool punt = false;
    int eersteNul = -1;
    int decPlaatsen = 0;
    std::string* doel = &p.voor;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"' || c == '\'') {
            std::size_t e = s.find(c, i + 1);
            if (e == std::string_view::npos) e = s.size();
            *doel += s.substr(i + 1, e - i - 1);
            i = e;
            continue;
        }
        if (c == '0' || c == '#') {
            p.heeftCijfers = true;
            doel = &p.na;
            p.na.clear();
            if (!punt) {
                if (c == '0' && eersteNul < 0) eersteNul = p.intPlaatsen;
                ++p.intPlaatsen;
            } else {
                ++decPlaatsen;
                if (c == '0') p.minDec = decPlaatsen;
            }
            continue;
        }
        if (c == '.' && !p.wetenschappelijk) {
            if (!punt) {
                punt = true;
                doel = &p.na;
            }
            continue;
        }
        if (c == ',' && !punt && !p.wetenschappelijk) {
            p.duizendtallen = true;
            continue;
        }
        if ((c == 'E' || c == 'e') && p.heeftCijfers && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
            p.wetenschappelijk = true;
            p.expAltijdTeken = s[i + 1] == '+';
            i += 2;
            while (i < s.size() && s[i] == '0') {
                ++p.expCijfers;
                ++i;
            }
            --i;
            p.na.clear();
            continue;
        }
        *doel += c;
    }
    p.maxDec = decPlaatsen;
    p.minInt = eersteNul < 0 ? 0 : p.intPlaatsen - eersteNul;
    return p;
}

// Decimal digits of a non-negative value rounded half away from zero at `dec` decimals,
// starting from its 18 significant digits.
void Decimaliseer(extended a, int dec, std::string& ints, std::string& fracs, bool& nul) {
    ints.clear();
    fracs.clear();
    nul = true;
    std::string cijfers;
    int puntPos = 0;
    if (a != 0) {
        char buf[64];
        // The 18 significant digits of the exact value; a value that a double holds exactly has
        // the same digits, and the double conversion is far cheaper.
        const double d = static_cast<double>(a);
        auto r = static_cast<extended>(d) == a ? std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific, 17)
                                               : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 17);
        std::string_view sv(buf, static_cast<std::size_t>(r.ptr - buf));
        auto e = sv.find('e');
        for (char c : sv.substr(0, e))
            if (c != '.') cijfers.push_back(c);
        int exp = 0;
        std::from_chars(sv.data() + e + (sv[e + 1] == '+' ? 2 : 1), sv.data() + sv.size(), exp);
        puntPos = exp + 1;
        int houd = puntPos + dec;
        if (houd < 0) {
            cijfers.clear();
        } else if (houd < static_cast<int>(cijfers.size())) {
            bool omhoog = cijfers[static_cast<std::size_t>(houd)] >= '5';
            cijfers.resize(static_cast<std::size_t>(houd));
            if (omhoog) {
                int k = houd - 1;
                while (k >= 0 && cijfers[static_cast<std::size_t>(k)] == '9') cijfers[static_cast<std::size_t>(k--)] = '0';
                if (k >= 0)
                    ++cijfers[static_cast<std::size_t>(k)];
                else {
                    cijfers.insert(cijfers.begin(), '1');
                    ++puntPos;
                }
            }
        }
    }
    for (char c : cijfers)
        if (c != '0') nul = false;
    if (nul) {
        ints = "0";
        fracs.assign(static_cast<std::size_t>(dec), '0');
        return;
    }
    for (int i = 0; i < puntPos; ++i)
        ints.push_back(i < static_cast<int>(cijfers.size()) ? cijfers[static_cast<std::size_t>(i)] : '0');
    if (ints.empty()) ints = "0";
    for (int i = 0; i < dec; ++i) {
        int k = puntPos + i;
        fracs.push_back(k >= 0 && k < static_cast<int>(cijfers.size()) ? cijfers[static_cast<std::size_t>(k)] : '0');
    }
}

std::string ZetGetal(const Patroon& p, extended a, bool& nul) {
    std::string ints, fracs;
    if (!p.wetenschappelijk) {
        Decimaliseer(a, p.maxDec, ints, fracs, nul);
    } else {
        int intP = p.intPlaatsen > 0 ? p.intPlaatsen : 1;
        int exp = 0;
        if (a != 0) {
            exp = static_cast<int>(std::floor(std::log10(a))) - (intP - 1);
            Decimaliseer(a / std::pow(10.0L, static_cast<extended>(exp)), p.maxDec, ints, fracs, nul);
            if (static_cast<int>(ints.size()) > intP) {
                ++exp;
                Decimaliseer(a / std::pow(10.0L, static_cast<extended>(exp)), p.maxDec, ints, fracs, nul);
            }
        } else {
            Decimaliseer(0, p.maxDec, ints, fracs, nul);
        }
        while (static_cast<int>(fracs.size()) > p.minDec && !fracs.empty() && fracs.back() == '0') fracs.pop_back();
        std::string s = ints;
        if (!fracs.empty()) s += Decimaalteken() + fracs;
        s += 'E';
        if (exp < 0)
            s += '-';
        else if (p.expAltijdTeken)
            s += '+';
        std::string e = std::to_string(exp < 0 ? -exp : exp);
        while (static_cast<int>(e.size()) < p.expCijfers) e.insert(e.begin(), '0');
        return s + e;
    }
    while (static_cast<int>(fracs.size()) > p.minDec && fracs.back() == '0') fracs.pop_back();
    if (ints == "0" && p.minInt == 0) ints.clear();
    while (static_cast<int>(ints.size()) < p.minInt) ints.insert(ints.begin(), '0');
    if (p.duizendtallen && ints.size() > 3) {
        std::string g;
        int teller = 0;
        for (auto it = ints.rbegin(); it != ints.rend(); ++it) {
            if (teller && teller % 3 == 0) g.insert(g.begin(), Duizendtalteken());
            g.insert(g.begin(), *it);
            ++teller;
        }
        ints = g;
    }
    std::string s = ints;
    if (!fracs.empty()) s += Decimaalteken() + fracs;
    return s;
}

}  // namespace

std::string FormatFloat(std::string_view patroon, extended waarde) {
    if (std::isnan(waarde)) return "NAN";
    if (std::isinf(waarde)) return waarde > 0 ? "INF" : "-INF";
    auto secties = SplitsSecties(patroon);
    bool negatief = waarde < 0;
    std::size_t keuze = 0;
    if (negatief && secties.size() >= 2 && !secties[1].empty()) keuze = 1;
    Patroon p = LeesPatroon(secties[keuze]);
    bool nul = false;
    std::string getal = p.heeftCijfers ? ZetGetal(p, std::fabs(waarde), nul) : std::string();
    if (!p.heeftCijfers) nul = waarde == 0;
    if (nul && secties.size() >= 3 && !secties[2].empty()) {
        p = LeesPatroon(secties[2]);
        getal = p.heeftCijfers ? ZetGetal(p, 0, nul) : std::string();
        return p.voor + getal + p.na;
    }
    std::string teken = (negatief && keuze == 0 && !nul && p.heeftCijfers) ? "-" : "";
    return p.voor + teken + getal + p.na;
}

std::string FormatGetal(single w) { return FormatFloat("0.####", w); }
std::string FormatTekst0(std::string_view t) { return FormatFloat("0", AfgerondGetal0(t)); }
std::string FormatTekst1(std::string_view t) { return FormatFloat("0.0", AfgerondGetal1(t)); }
std::string FormatTekst2(std::string_view t) { return FormatFloat("0.00", AfgerondGetal2(t)); }

std::string FormatNietNul(std::string_view patroon, extended waarde) {
    if (waarde == 0) return {};
    return FormatFloat(patroon, waarde);
}

std::string GemiddeldeTekst(std::string_view patroon, std::string_view t1, std::string_view t2,
                            std::string_view t3) {
    single som = 0;
    int aantal = 0;
    for (std::string_view t : {t1, t2, t3}) {
        std::string s(t);
        auto p = s.find('%');
        if (p != std::string::npos) s.erase(p, 1);
        if (s.empty()) continue;
        som += TekstNaarGetal(s);
        ++aantal;
    }
    if (aantal == 0) return {};
    return FormatFloat(patroon, VeiligDelen(som, aantal));
}

// ---------------------------------------------------------------------------------
// Arithmetic

extended VeiligDelen(extended teller, extended noemer) {
    if (noemer == 0) return 0;
    return teller / noemer;
}

single Interpoleer(single x1, single x2, single x, single y1, single y2) {
    if (std::fabs(static_cast<extended>(x1) - x2) < 0.000001L) return static_cast<single>((static_cast<extended>(y1) + y2) / 2);
    extended r = y1 + (static_cast<extended>(x) - x1) * (static_cast<extended>(y1) - y2) / (static_cast<extended>(x1) - x2);
    return static_cast<single>(r);
}

std::int32_t InterpoleerTabel(std::span<const std::int32_t> X, std::span<const std::int32_t> Y, std::int32_t x) {
    std::size_t n = X.size();
    if (Y.size() != n || n < 2) return n == 0 || Y.empty() ? 0 : Y[0];
    std::size_t e = n - 1;
    for (std::size_t i = 1; i < n; ++i) {
        if (X[i] < X[i - 1]) {
            e = i - 1;
            break;
        }
    }
    if (x <= X[0]) return Y[0];
    if (x >= X[e]) return Y[e];
    std::size_t f = 1;
    while (f < e && X[f] < x) ++f;
    single y = Interpoleer(static_cast<single>(X[f - 1]), static_cast<single>(X[f]), static_cast<single>(x),
                           static_cast<single>(Y[f - 1]), static_cast<single>(Y[f]));
    return static_cast<std::int32_t>(Round(y));
}

single MeetmelkFactor(single pcVet, single pcEiwit) {
    return static_cast<single>(0.337L + 0.116L * pcVet + 0.06L * pcEiwit);
}

// ---------------------------------------------------------------------------------
// Days and dates

int DagNaarMaand(int dag) {
    static constexpr int kEinde[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    if (dag < 1 || dag > 365) return 0;
    for (int m = 0; m < 12; ++m)
        if (dag <= kEinde[m]) return m + 1;
    return 0;
}

bool IsSchrikkeljaar(int jaar) { return (jaar % 4 == 0 && jaar % 100 != 0) || jaar % 400 == 0; }

int DagVanHetJaar(int jaar, int maand, int dag) {
    using namespace std::chrono;
    year_month_day d{year{jaar}, month{static_cast<unsigned>(maand)}, day{static_cast<unsigned>(dag)}};
    if (!d.ok()) return 0;
    return static_cast<int>((sys_days{d} - sys_days{year{jaar} / January / 1}).count()) + 1;
}

std::string DatumTekst(int jaar, int maand, int dag) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", dag, maand, jaar);
    return buf;
}

std::string DagnummerNaarDatum(int jaar, int dagnummer) {
    if (dagnummer < 1 || dagnummer > 366 || jaar < 1 || jaar > 9999) return {};
    if (dagnummer == 366 && !IsSchrikkeljaar(jaar)) return {};
    using namespace std::chrono;
    year_month_day d{sys_days{year{jaar} / January / 1} + days{dagnummer - 1}};
    std::string tekst = DatumTekst(jaar, static_cast<int>(static_cast<unsigned>(d.month())),
                                   static_cast<int>(static_cast<unsigned>(d.day())));
    std::string weg = "-" + IntNaarTekst(jaar);
    auto p = tekst.find(weg);
    if (p != std::string::npos) tekst.erase(p, weg.size());
    return tekst;
}

// ---------------------------------------------------------------------------------
// Texts

std::string IntNaarTekst(long long waarde) { return std::to_string(waarde); }

std::string VerwijderSpaties(std::string_view tekst) {
    std::string uit;
    uit.reserve(tekst.size());
    for (char c : tekst)
        if (c != ' ') uit.push_back(c);
    return uit;
}

int PosInTekst(std::string_view deel, std::string_view tekst) {
    if (deel.empty()) return 0;
    auto p = tekst.find(deel);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

std::string BeginHoofdletter(std::string_view tekst) {
    std::u32string c = NaarCodepunten(tekst);
    if (c.size() < 2) return {};
    std::string eerste = HoofdLetters(NaarUtf8(c.substr(0, 1)));
    return eerste + KleineLetters(NaarUtf8(c.substr(1)));
}

std::string JaNee(bool waarde) { return waarde ? "Ja" : "Nee"; }

std::string KortTekst(std::string_view tekst, std::size_t n) { return Utf8NaarCp1252(tekst, n); }

}  // namespace tolvane
