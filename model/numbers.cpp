#include "model/numbers.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <langinfo.h>
#include <locale.h>
#include <vector>

#include "model/encoding.h"

namespace tolvane {

// ---------------------------------------------------------------------------------
// Format setting

std::atomic<char> detail::gDecimaal{0};

namespace {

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

void ZetDecimaaltekenUitOmgeving() { detail::gDecimaal.store(DecimaaltekenVanLocale(OmgevingsLocale())); }

char detail::DecimaaltekenUitOmgeving() {
    ZetDecimaaltekenUitOmgeving();
    return gDecimaal.load();
}

char Duizendtalteken() { return Decimaalteken() == ',' ? '.' : ','; }

void ZetDecimaalteken(char teken) { detail::gDecimaal.store(teken); }

// ---------------------------------------------------------------------------------
// Reading

namespace {

// Powers of ten that an extended number holds exactly: up to 10^27 with a 64-bit mantissa
// (5^27 < 2^64), up to 10^22 with a 53-bit one.
constexpr int kExactMacht = std::numeric_limits<extended>::digits >= 64 ? 27 : 22;
constexpr extended kMachtTien[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                   1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                   1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
// Largest digit mantissa that converts to extended without rounding.
constexpr std::uint64_t kExactMantisse =
    std::numeric_limits<extended>::digits >= 64 ? UINT64_MAX : (std::uint64_t{1} << std::numeric_limits<extended>::digits);

// Reads like LeesGetal with `dec1` and `dec2` both accepted as the separator. A number of at
// most 19 significant digits with a small decimal exponent is one product or quotient of two
// exact extended numbers, so rounded once, exactly as the general conversion rounds it; every
// other number goes through that general conversion.
bool LeesGetalMet(std::string_view t, char dec1, char dec2, extended& waarde, bool snel = true) {
    std::size_t i = 0;
    const std::size_t n = t.size();
    // Most texts are a sign, at most 19 digits and a separator, nothing else: read in one pass,
    // to the same value as below (leading zeros add nothing to the digits).
    if (snel && n != 0 && n <= 21) {
        const bool teken = t[0] == '-' || t[0] == '+';
        std::uint64_t m = 0;
        int cijfers = 0, decimalen = -1;
        std::size_t j = teken ? 1 : 0;
        for (; j < n; ++j) {
            const char c = t[j];
            const auto d = static_cast<unsigned>(static_cast<unsigned char>(c) - '0');
            if (d < 10) {
                m = m * 10 + d;
                ++cijfers;
                if (decimalen >= 0) ++decimalen;
            } else if ((c == dec1 || c == dec2) && decimalen < 0) {
                decimalen = 0;
            } else {
                break;
            }
        }
        if (j == n && cijfers != 0 && cijfers <= 19 && m <= kExactMantisse) {
            const extended v = decimalen > 0 ? static_cast<extended>(m) / kMachtTien[decimalen]
                                             : static_cast<extended>(m) * kMachtTien[0];
            waarde = teken && t[0] == '-' ? -v : v;
            return true;
        }
    }
    while (i < n && static_cast<unsigned char>(t[i]) <= ' ') ++i;
    const std::size_t begin = i;
    bool negatief = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) negatief = t[i++] == '-';
    std::uint64_t mantisse = 0;
    int significant = 0, exp10 = 0, cijfers = 0;
    bool teVeel = false;
    auto cijfer = [&](char c, bool fractie) {
        ++cijfers;
        if (significant == 0 && c == '0') {
            if (fractie) --exp10;
        } else if (significant < 19) {
            mantisse = mantisse * 10 + static_cast<std::uint64_t>(c - '0');
            ++significant;
            if (fractie) --exp10;
        } else {
            teVeel = true;
        }
    };
    while (i < n && t[i] >= '0' && t[i] <= '9') cijfer(t[i++], false);
    std::size_t punt = std::string_view::npos;
    if (i < n && (t[i] == dec1 || t[i] == dec2)) {
        punt = i++;
        while (i < n && t[i] >= '0' && t[i] <= '9') cijfer(t[i++], true);
    }
    if (cijfers == 0) return false;
    int exp = 0;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool expNegatief = false;
        if (i < n && (t[i] == '+' || t[i] == '-')) expNegatief = t[i++] == '-';
        int expCijfers = 0;
        while (i < n && t[i] >= '0' && t[i] <= '9') {
            if (exp < 100000) exp = exp * 10 + (t[i] - '0');
            ++i;
            ++expCijfers;
        }
        if (expCijfers == 0) return false;
        if (expNegatief) exp = -exp;
    }
    const std::size_t einde = i;
    while (i < n && static_cast<unsigned char>(t[i]) <= ' ') ++i;
    if (i != n) return false;

    const int macht = exp10 + exp;
    if (snel && !teVeel && mantisse <= kExactMantisse && macht >= -kExactMacht && macht <= kExactMacht) {
        const extended m = static_cast<extended>(mantisse);
        const extended v = macht >= 0 ? m * kMachtTien[macht] : m / kMachtTien[-macht];
        waarde = negatief ? -v : v;
        return true;
    }

    // The general conversion wants "." as separator and a digit before it.
    std::string norm;
    norm.reserve(einde - begin + 2);
    if (negatief) norm.push_back('-');
    std::size_t j = t[begin] == '+' || t[begin] == '-' ? begin + 1 : begin;
    if (j == punt) norm.push_back('0');
    for (; j < einde; ++j) norm.push_back(j == punt ? '.' : t[j]);
    extended v = 0;
    auto r = std::from_chars(norm.data(), norm.data() + norm.size(), v);
    if (r.ec != std::errc() || r.ptr != norm.data() + norm.size()) return false;
    waarde = v;
    return true;
}

// Rounds to single first, so the largest single and every value that rounds to it read back;
// what rounds beyond it (from the half-way point to 2^128 on) is unreadable and gives 0.
single NaarSingle(extended v, bool gelezen) {
    constexpr extended kOverloop = 0x1.ffffffp127L;
    if (!gelezen || !std::isfinite(v) || std::fabs(v) >= kOverloop) return 0.0f;
    return static_cast<single>(v);
}

char AnderDecimaalteken(char huidig) { return huidig == '.' ? ',' : huidig == ',' ? '.' : huidig; }

}  // namespace

bool LeesGetal(std::string_view t, char decimaal, extended& waarde) { return LeesGetalMet(t, decimaal, decimaal, waarde); }

bool LeesGetalVolledig(std::string_view t, char decimaal, extended& waarde) {
    return LeesGetalMet(t, decimaal, decimaal, waarde, false);
}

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

void MetDecimaalteken(std::string& tekst, char teken) {
    const char huidig = Decimaalteken();
    if (huidig == teken) return;
    for (char& c : tekst)
        if (c == huidig) c = teken;
}

// Accepting both separators reads the text as WisselDecimaalteken would leave it, without the copy.
single TekstNaarGetal(std::string_view tekst) {
    if (tekst.empty()) return 0.0f;  // most batch fields are left empty
    // Most quantities and contents are a sign, at most nine digits and a separator: the digits
    // are exact in 32 bits, so a whole number is rounded to single once and a fraction is the one
    // extended quotient the reading below makes, rounded to single as it rounds it.
    const bool min = tekst[0] == '-';
    if (const std::size_t n = tekst.size() - (min ? 1 : 0); n != 0 && n <= 10) {
        std::uint32_t m = 0;
        std::size_t i = min ? 1 : 0;
        const auto cijfer = [&](std::size_t j, unsigned& c) {
            c = static_cast<unsigned>(static_cast<unsigned char>(tekst[j]) - '0');
            return c <= 9;
        };
        unsigned c = 0;
        for (; i < tekst.size() && cijfer(i, c); ++i) m = m * 10 + c;
        if (i == tekst.size()) {
            if (n <= 9) {
                const single v = static_cast<single>(m);
                return min ? -v : v;
            }
        } else if (const char t = tekst[i];
                   (t == '.' || t == ',') && (t == Decimaalteken() || t == AnderDecimaalteken(Decimaalteken()))) {
            const std::size_t punt = i++;
            for (; i < tekst.size() && cijfer(i, c); ++i) m = m * 10 + c;
            const int decimalen = static_cast<int>(i - punt - 1);
            // Nine digits at most (the separator is one of the ten), one of them at least.
            if (i == tekst.size() && n >= 2) {
                const single v = decimalen > 0 ? static_cast<single>(static_cast<extended>(m) / kMachtTien[decimalen])
                                               : static_cast<single>(m);
                return min ? -v : v;
            }
        }
    }
    const char huidig = Decimaalteken();
    extended v = 0;
    const bool gelezen = LeesGetalMet(tekst, huidig, AnderDecimaalteken(huidig), v);
    return NaarSingle(v, gelezen);
}

single PercentageNaarGetal(std::string_view tekst) {
    std::string t(tekst);
    auto p = t.find('%');
    if (p != std::string::npos) t.erase(p, 1);
    return TekstNaarGetal(Trim(t));
}

single GetalUitTekst(std::string_view tekst) {
    extended v = 0;
    const bool gelezen = LeesGetal(tekst, Decimaalteken(), v);
    return NaarSingle(v, gelezen);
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

namespace detail {
std::int64_t RoundBuitenBereik(extended waarde) {
    if (std::isnan(waarde)) return 0;
    if (std::fabs(waarde) < 4.0e18L) return std::llrint(waarde);
    extended r = std::nearbyint(waarde);
    if (r >= 9223372036854775807.0L) return INT64_MAX;
    if (r <= -9223372036854775808.0L) return INT64_MIN;
    return static_cast<std::int64_t>(r);
}
}  // namespace detail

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


// Digits of |waarde| x 10^dec (dec 0 to 4) as Decimaliseer gives them: rounded at 18
// significant digits first, then half away from zero at the decimals. Working on the exact
// binary value, the first rounding only matters within a few units of the 18th digit below a
// half; those values, and values outside the range covered, are left to the general path.
#if defined(__SIZEOF_INT128__)
constexpr bool kSnelleCijfers = std::numeric_limits<extended>::radix == 2 && std::numeric_limits<extended>::digits <= 64;
#else
constexpr bool kSnelleCijfers = false;
#endif

// The x87 extended format: 64-bit mantissa, little-endian, read straight from its bytes.
constexpr bool kX87 = std::numeric_limits<extended>::digits == 64 && std::numeric_limits<extended>::max_exponent == 16384 &&
                      sizeof(extended) >= 10;

constexpr std::uint64_t kSchaal[] = {1, 10, 100, 1000, 10000};

// A finite value as m / 2^s with its sign; false for NaN and infinities. A zero has m 0, a
// subnormal the largest s.
bool Ontleed(extended waarde, std::uint64_t& m, int& s, bool& negatief) {
    if constexpr (kX87) {
        // The mantissa with its explicit leading bit, then sign and biased exponent.
        unsigned char b[sizeof(extended)];
        std::memcpy(b, &waarde, sizeof b);
        std::uint16_t exp;
        std::memcpy(&m, b, 8);
        std::memcpy(&exp, b + 8, 2);
        if ((exp & 0x7FFF) == 0x7FFF) return false;
        negatief = (exp & 0x8000) != 0;
        s = 16383 + 63 - (exp & 0x7FFF);
        return true;
    } else {
        if (!std::isfinite(waarde)) return false;
        negatief = std::signbit(waarde);
        int e = 0;
        const extended f = std::frexp(std::fabs(waarde), &e);  // = f x 2^e, 0.5 <= f < 1
        m = static_cast<std::uint64_t>(std::ldexp(f, 64));
        s = 64 - e;
        return true;
    }
}

// q for a = m / 2^s with m's leading bit set and 2^-50 <= a.
[[gnu::always_inline]] inline bool SnelleCijfers(std::uint64_t m, int s, int dec, std::uint64_t& q) {
#if defined(__SIZEOF_INT128__)
    using u128 = unsigned __int128;
    if (s < 14) return false;  // a >= 2^50: beyond the range below
    const u128 p = static_cast<u128>(m) * kSchaal[dec];
    // One shift gives the whole units, the half bit and the ten bits below it.
    const u128 top = p >> (s - 11);
    const auto geheel = static_cast<std::uint64_t>(top >> 11);
    if (geheel >= 1000000000000000ull) return false;  // keeps 3 digits to the 18th
    if ((top >> 10) & 1) {  // at or above a half
        q = geheel + 1;
        return true;
    }
    // Below a half by more than 2^-11 units, with at most 14 digits: more than the 4 x 10^(k-18)
    // units the test below asks for, so it would keep the digits too.
    if (geheel + 1 < 100000000000000ull && (top & 0x3FF) != 0x3FF) {
        q = geheel;
        return true;
    }
    const u128 rest = p & ((u128{1} << s) - 1);
    const u128 half = u128{1} << (s - 1);
    // Below a half by `afstand` units: the 18-digit rounding has a step of 10^(k-18) units at
    // most, with k the digits of the scaled value rounded up.
    int k = 1;
    for (std::uint64_t g = geheel + 1; g >= 10; g /= 10) ++k;
    // afstand = (half - rest) / 2^s; compared as (half - rest) x 10^(18-k) <= 4 x 2^s.
    const extended afstand = static_cast<extended>(half - rest) * kMachtTien[18 - k];
    if (afstand <= 4 * static_cast<extended>(u128{1} << s)) return false;
    q = geheel;
    return true;
#else
    (void)m, (void)s, (void)dec, (void)q;
    return false;
#endif
}

// Every pair of digits, for writing two at a time.
constexpr char kParen[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The digits of n written backwards, ending just before `eind`; gives the first digit's place.
char* CijfersTerug(char* eind, std::uint64_t n) {
    while (n >= 100) {
        const auto r = static_cast<std::size_t>(n % 100);
        n /= 100;
        eind -= 2;
        std::memcpy(eind, kParen + 2 * r, 2);
    }
    if (n >= 10) {
        eind -= 2;
        std::memcpy(eind, kParen + 2 * n, 2);
    } else {
        *--eind = static_cast<char>('0' + n);
    }
    return eind;
}

// Patterns the shortcut takes: "0", or "0." with one to four places, the '0's (always shown)
// before the '#'s (shown up to the last digit that is not 0). Gives the places and sets `minDec`
// to the '0's; -1 for any other pattern. `eind(i)` tells that the pattern ends before place i.
template <class Eind>
int SnelleDecimalen(const char* p, Eind eind, int& minDec) {
    if (eind(0) || p[0] != '0') return -1;
    minDec = 0;
    if (eind(1)) return 0;
    if (p[1] != '.') return -1;
    std::size_t i = 2;
    while (i < 6 && !eind(i) && p[i] == '0') ++i;
    minDec = static_cast<int>(i) - 2;
    while (i < 6 && !eind(i) && p[i] == '#') ++i;
    if (i == 2 || !eind(i)) return -1;
    return static_cast<int>(i) - 2;
}

int SnelleDecimalen(std::string_view patroon, int& minDec) {
    return SnelleDecimalen(patroon.data(), [&](std::size_t i) { return i >= patroon.size(); }, minDec);
}

// The same for the pattern of a field, without measuring it first.
int SnelleDecimalen(const char* patroon, int& minDec) {
    return SnelleDecimalen(patroon, [&](std::size_t i) { return patroon[i] == '\0'; }, minDec);
}

// The k digits of n (below 10^k), with leading zeros, written backwards before `eind`.
char* VasteCijfersTerug(char* eind, unsigned n, int k) {
    for (; k >= 2; k -= 2) {
        eind -= 2;
        std::memcpy(eind, kParen + 2 * (n % 100), 2);
        n /= 100;
    }
    if (k > 0) *--eind = static_cast<char>('0' + n);
    return eind;
}

// The text by a pattern the shortcut takes (`dec` places, `minDec` of them always shown), into buf
// backwards from `eind`; nullptr when the general path is needed. Inside each caller: the
// published numbers pass here by the thousand.
[[gnu::always_inline]] inline char* SnelOpmaken(int dec, int minDec, extended waarde, char* eind, char teken) {
    if constexpr (!kSnelleCijfers) return nullptr;
    std::uint64_t m = 0, q = 0;
    int s = 0;
    bool negatief = false;
    if (!Ontleed(waarde, m, s, negatief)) return nullptr;
    // Below 2^-50 (s from 114 on) a value is far below half a unit of the last decimal: 0.
    if (m != 0 && s < 114 && !SnelleCijfers(m, s, dec, q)) return nullptr;
    // Whole units and decimals, each division by a constant.
    std::uint64_t geheel = q;
    unsigned fractie = 0;
    switch (dec) {
        case 1: geheel = q / 10, fractie = static_cast<unsigned>(q % 10); break;
        case 2: geheel = q / 100, fractie = static_cast<unsigned>(q % 100); break;
        case 3: geheel = q / 1000, fractie = static_cast<unsigned>(q % 1000); break;
        case 4: geheel = q / 10000, fractie = static_cast<unsigned>(q % 10000); break;
        default: break;
    }
    int plaatsen = dec;
    while (plaatsen > minDec && fractie % 10 == 0) {  // the '#' places end at the last digit not 0
        fractie /= 10;
        --plaatsen;
    }
    char* p = eind;
    if (plaatsen > 0) {
        p = VasteCijfersTerug(p, fractie, plaatsen);
        *--p = teken;
    }
    p = CijfersTerug(p, geheel);
    if (negatief && q != 0) *--p = '-';  // no minus sign on a zero
    return p;
}

}  // namespace

std::string FormatFloat(std::string_view patroon, extended waarde) {
    int minDec = 0;
    if (const int dec = SnelleDecimalen(patroon, minDec); dec >= 0) {
        char buf[kSnelOpmaakRuimte];
        char* const eind = buf + sizeof buf;
        if (char* const begin = SnelOpmaken(dec, minDec, waarde, eind, Decimaalteken()))
            return std::string(begin, eind);
    }
    return FormatFloatVolledig(patroon, waarde);
}

void FormatFloatIn(std::string& uit, std::string_view patroon, extended waarde) {
    int minDec = 0;
    if (const int dec = SnelleDecimalen(patroon, minDec); dec >= 0) {
        char buf[kSnelOpmaakRuimte];
        char* const eind = buf + sizeof buf;
        if (const char* const begin = SnelOpmaken(dec, minDec, waarde, eind, Decimaalteken())) {
            uit.assign(begin, static_cast<std::size_t>(eind - begin));
            return;
        }
    }
    uit = FormatFloatVolledig(patroon, waarde);
}

char* FormatFloatSnel(const char* patroon, extended waarde, char* eind, char decimaalteken) {
    int minDec = 0;
    const int dec = SnelleDecimalen(patroon, minDec);
    return dec >= 0 ? SnelOpmaken(dec, minDec, waarde, eind, decimaalteken) : nullptr;
}

std::string FormatFloatVolledig(std::string_view patroon, extended waarde) {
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
std::string FormatMeldingGetal(single w) {
    // A single's digits past its seventh are noise ("100000002004087734000" for 1e20), and a tiny
    // value would read as 0: beyond the plain range the value goes with an exponent.
    const single a = std::fabs(w);
    if (!std::isfinite(w) || a == 0 || (a >= 1e-4f && a < 1e9f)) return FormatFloat("0.####", w);
    return FormatFloat("0.0#####E+00", w);
}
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

std::string KorteMaandNaam(int maand) {
    static const char* const namen[] = {"jan", "feb", "mrt", "apr", "mei", "juni", "juli", "aug", "sept", "okt", "nov", "dec"};
    return maand >= 1 && maand <= 12 ? namen[maand - 1] : "";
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
    std::string uit(tekst);
    uit.erase(std::remove(uit.begin(), uit.end(), ' '), uit.end());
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
