/*
 * Converts between a plan's values and the tagged little-endian bytes of its file, without relying
 * on an 80-bit type or the byte order of the machine. Numbers that are read first become a sign,
 * an integer and a power of two, and are then rounded once to the type asked for. Integers,
 * numbers and flags carry a tag; text blocks and raw blocks do not, so a reader must ask for the
 * same fields and sizes in the order in which they were written. Damage is reported as an
 * exception with a byte position.
 */
#include "model/value_stream.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "model/encoding.h"
#include "model/fixed_array.h"

namespace tolvane {

namespace {

// A number taken apart: value = (-1)^negatief x m x 2^s for finite values.
struct TGetal {
    // The fields m and s count only for eindig, and nanLading only for nan; ongeldig marks bit
    // patterns that are no number at all.
    enum Soort { eindig, oneindig, nan, ongeldig } soort = eindig;
    bool negatief = false;
    std::uint64_t m = 0;
    int s = 0;
    std::uint32_t nanLading = 0;  // the 23 fraction bits a single NaN keeps
};

// Needs m to be non-zero: for 0 the result would be -1. For 1 it is 0, for 2^63 it is 63.
int HoogsteBit(std::uint64_t m) { return 63 - std::countl_zero(m); }

// Bytes 0 to 7 hold the significand, lowest byte first, and bytes 8 and 9 the exponent with the
// sign on top. Unlike a single or double, this form stores its leading 1 as bit 63.
TGetal UitExtended(const TExtended80& b) {
    TGetal g;
    for (int i = 7; i >= 0; --i) g.m = (g.m << 8) | b[i];
    const unsigned se = b[8] | (static_cast<unsigned>(b[9]) << 8);
    g.negatief = (se & 0x8000) != 0;
    const int e = static_cast<int>(se & 0x7FFF);
    const bool integerBit = (g.m >> 63) != 0;
    if (e == 0x7FFF) {
        if (!integerBit)
            g.soort = TGetal::ongeldig;  // pseudo-infinity or pseudo-NaN
        else if ((g.m << 1) == 0)
            g.soort = TGetal::oneindig;
        else {
            g.soort = TGetal::nan;
            // The top 23 fraction bits, 62 to 40, which is where Extended80UitSingle puts the
            // fraction of a single.
            g.nanLading = static_cast<std::uint32_t>((g.m >> 40) & 0x7FFFFF);
        }
        return g;
    }
    // Has to come before the next test, which would otherwise refuse a zero significand with a
    // non-zero exponent. The sign is already set, so -0 survives.
    if (g.m == 0) return g;
    if (e != 0 && !integerBit) {
        g.soort = TGetal::ongeldig;  // unnormal: no processor accepts it as a number
        return g;
    }
    // 16383 is the bias, and 63 more because m is read as a whole number. For 1.0 the exponent is
    // 16383 and m is 2^63, so s is -63. Exponent 0 has the same scale as exponent 1.
    g.s = (e == 0 ? 1 : e) - 16383 - 63;
    return g;
}

TGetal UitDouble(std::uint64_t bits) {
    TGetal g;
    g.negatief = (bits >> 63) != 0;
    const int e = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t frac = bits & ((std::uint64_t{1} << 52) - 1);
    if (e == 0x7FF) {
        g.soort = frac == 0 ? TGetal::oneindig : TGetal::nan;
        g.nanLading = static_cast<std::uint32_t>((frac >> 29) & 0x7FFFFF);
        return g;
    }
    g.m = e == 0 ? frac : (frac | (std::uint64_t{1} << 52));
    // 1075 is the bias 1023 plus the 52 fraction bits: for 1.0, m is 2^52 and s is -52.
    g.s = (e == 0 ? 1 : e) - 1075;
    return g;
}

TGetal UitGeheel(std::int64_t v) {
    TGetal g;
    g.negatief = v < 0;
    // Negating as unsigned also works for the lowest value, whose magnitude 2^63 does not fit in
    // an int64.
    g.m = g.negatief ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    return g;
}

// m x 2^s rounded to an integer, ties to even; m x 2^s must be below 2^64 when s > 0.
std::uint64_t RondGeheel(std::uint64_t m, long long s) {
    if (s >= 0) return m << s;
    const long long schuif = -s;
    if (schuif > 64) return 0;
    // Apart from the general case because shifting a 64-bit value by 64 is undefined. Half is 2^63
    // here, and an exact tie goes to the even 0.
    if (schuif == 64) return m > (std::uint64_t{1} << 63) ? 1 : 0;
    std::uint64_t r = m >> schuif;
    const std::uint64_t rest = m & ((std::uint64_t{1} << schuif) - 1);
    const std::uint64_t half = std::uint64_t{1} << (schuif - 1);
    // For 5 x 2^-1 (2.5), r is 2 and the rest is exactly half, so the even 2 stays; for 7 x 2^-1
    // (3.5), r is 3 and becomes 4.
    if (rest > half || (rest == half && (r & 1))) ++r;
    return r;
}

// Gives false when no single can stand for the value, and then leaves uit as it was.
bool NaarSingle(const TGetal& g, float& uit) {
    switch (g.soort) {
        case TGetal::ongeldig: return false;
        case TGetal::oneindig:
            uit = g.negatief ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
            return true;
        case TGetal::nan: {
            // A NaN needs a non-zero fraction, or its bits would be those of infinity; the quiet
            // bit stands in when no payload is left.
            std::uint32_t lading = g.nanLading ? g.nanLading : 0x400000;
            uit = std::bit_cast<float>((g.negatief ? 0x80000000u : 0u) | 0x7F800000u | lading);
            return true;
        }
        case TGetal::eindig: break;
    }
    if (g.m == 0) {
        uit = g.negatief ? -0.0f : 0.0f;
        return true;
    }
    const long long leidend = HoogsteBit(g.m) + static_cast<long long>(g.s);
    if (leidend > 127) return false;
    // Keep 24 significant bits, or fewer where the result is a subnormal single.
    const long long q = std::max(leidend - 23, -149LL);
    const std::uint64_t r = RondGeheel(g.m, g.s - q);  // at most 2^24
    // Exact, since r fits a single and q is never below -149. For 1.0 read from 80 bits, q is -23,
    // the shift is 40 and r is 2^23, which scales back to 1.
    const float f = std::ldexp(static_cast<float>(r), static_cast<int>(q));
    // Rounding can carry a value just under 2^128 up to it, which the test on the leading bit does
    // not see.
    if (std::isinf(f)) return false;
    uit = g.negatief ? -f : f;
    return true;
}

bool NaarGeheel(const TGetal& g, std::int64_t& uit) {
    if (g.soort != TGetal::eindig) return false;
    if (g.m == 0) {
        uit = 0;
        return true;
    }
    // Keeps a left shift within what RondGeheel can hold; without it, high bits would be lost and
    // a huge number could look small.
    if (g.s > 0 && HoogsteBit(g.m) + g.s > 62) return false;
    const std::uint64_t r = RondGeheel(g.m, g.s);
    // The magnitude is tested, so the range is the same on both sides of zero and the negation
    // below cannot overflow.
    if (r > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
    uit = g.negatief ? -static_cast<std::int64_t>(r) : static_cast<std::int64_t>(r);
    return true;
}

// The 80-bit form of a finite, non-zero m x 2^s: the significand shifted up to its integer
// bit, the exponent biased by 16383.
TExtended80 Bouw80(bool negatief, std::uint64_t m, int s) {
    TExtended80 b{};
    if (m != 0) {
        const int p = HoogsteBit(m);
        // For the single 1.0, m is 2^23 and s is -23, so p is 23 and the exponent 16383. A
        // subnormal single becomes a normal number here: m = 1 with s = -149 gets exponent 16234.
        m <<= (63 - p);
        const unsigned e = static_cast<unsigned>(s + p + 16383);
        for (int i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(m >> (8 * i));
        b[8] = static_cast<std::uint8_t>(e & 0xFF);
        b[9] = static_cast<std::uint8_t>((e >> 8) & 0x7F);
    }
    // Outside the test for zero, so that -0 keeps its sign.
    if (negatief) b[9] |= 0x80;
    return b;
}

std::string BeschadigdTekst(const std::string& reden, std::uint64_t positie, const std::string& veld) {
    return "Beschadigd bestand: " + reden + (veld.empty() ? "" : " bij " + veld) + " (byte " + std::to_string(positie) +
           ")";
}

}  // namespace

// The base class is initialised before the members, so the message is made from r before r is
// moved away. The reason and position are also kept apart from the message text.
EBeschadigdBestand::EBeschadigdBestand(std::string r, std::uint64_t p, std::string veld)
    : EFout(BeschadigdTekst(r, p, veld)), reden(std::move(r)), positie(p) {}

TExtended80 Extended80UitSingle(float waarde) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(waarde);
    const bool negatief = (bits >> 31) != 0;
    const int e = static_cast<int>((bits >> 23) & 0xFF);
    const std::uint32_t frac = bits & 0x7FFFFF;
    if (e == 0xFF) {
        TExtended80 b{};
        // The integer bit must be set for infinity and NaN as well, or UitExtended would call the
        // result ongeldig.
        const std::uint64_t m = (std::uint64_t{1} << 63) | (static_cast<std::uint64_t>(frac) << 40);
        for (int i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(m >> (8 * i));
        b[8] = 0xFF;
        b[9] = negatief ? 0xFF : 0x7F;
        return b;
    }
    if (e == 0) return Bouw80(negatief, frac, -149);
    // Puts back the leading 1 that a single leaves out; 150 is the bias 127 plus 23 fraction bits.
    // Widening loses nothing.
    return Bouw80(negatief, frac | 0x800000u, e - 150);
}

TExtended80 Extended80UitGeheel(std::int64_t waarde) {
    const TGetal g = UitGeheel(waarde);
    return Bouw80(g.negatief, g.m, 0);
}

bool Extended80NaarSingle(const TExtended80& bytes, float& uit) { return NaarSingle(UitExtended(bytes), uit); }

bool Extended80NaarGeheel(const TExtended80& bytes, std::int64_t& uit) {
    return NaarGeheel(UitExtended(bytes), uit);
}

// ---------------------------------------------------------------------------------------
// Raw fields and text blocks

void ZetGeheelLE(std::uint8_t* p, std::int32_t waarde) {
    const auto u = static_cast<std::uint32_t>(waarde);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

void ZetSingleLE(std::uint8_t* p, float waarde) { ZetGeheelLE(p, std::bit_cast<std::int32_t>(waarde)); }

std::int32_t GeheelLE(const std::uint8_t* p) {
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | p[i];
    return static_cast<std::int32_t>(u);
}

float SingleLE(const std::uint8_t* p) { return std::bit_cast<float>(GeheelLE(p)); }

// Fills exactly n + 1 bytes: a length byte, the text cut to n, and zeros, so old contents of the
// block never remain. The length must fit one byte, so n may be at most 255.
void ZetTekstBlok(std::uint8_t* blok, std::string_view utf8, std::size_t n) {
    // Plain ASCII is its own Windows-1252: copied as it stands, the plan's many table cells
    // need no converted copy.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        const std::size_t lengte = std::min(utf8.size(), n);
        blok[0] = static_cast<std::uint8_t>(lengte);
        // An empty view may have a null pointer, which memcpy does not accept even for zero bytes.
        if (lengte > 0) std::memcpy(blok + 1, utf8.data(), lengte);
        std::memset(blok + 1 + lengte, 0, n - lengte);
        return;
    }
    const std::string cp = Utf8NaarCp1252(utf8, n);
    blok[0] = static_cast<std::uint8_t>(cp.size());
    std::memcpy(blok + 1, cp.data(), cp.size());
    std::memset(blok + 1 + cp.size(), 0, n - cp.size());
}

std::string TekstUitBlok(const std::uint8_t* blok, std::size_t n, std::uint64_t positie) {
    const std::size_t lengte = blok[0];
    // Checked before the text is touched, since a larger length would read past the block.
    if (lengte > n)
        throw EBeschadigdBestand("tekstlengte " + std::to_string(lengte) + " in een blok van " + std::to_string(n) +
                                     " tekens",
                                 positie);
    return Cp1252NaarUtf8(std::string_view(reinterpret_cast<const char*>(blok + 1), lengte));
}

TTekstTabel::TTekstTabel(int kolommen, int rijen, std::size_t n)
    : kolommen_(kolommen), rijen_(rijen), n_(n), bytes_(Grootte(kolommen, rijen, n), 0) {}

// Works in memory that someone else owns: the place must outlive the table and must not move while
// the table is in use.
TTekstTabel::TTekstTabel(int kolommen, int rijen, std::size_t n, std::span<std::uint8_t> plek)
    : kolommen_(kolommen), rijen_(rijen), n_(n), buiten_(plek.data()) {
    if (plek.size() < Grootte(kolommen, rijen, n)) throw EFout("Tekstentabel past niet in haar plek");
}

std::size_t TTekstTabel::Grootte(int kolommen, int rijen, std::size_t n) {
    // Widened before multiplying, so that the product is not formed in int.
    return static_cast<std::size_t>(kolommen) * static_cast<std::size_t>(rijen) * (n + 1);
}

std::size_t TTekstTabel::Plek(int kolom, int rij) const {
    if (kolom < 1 || kolom > kolommen_) GooiIndexFout(kolom, 1, kolommen_);
    if (rij < 1 || rij > rijen_) GooiIndexFout(rij, 1, rijen_);
    // Columns lie one after another, each with its rows together, and both indexes count from 1.
    // With 3 rows and n = 10, column 2 row 1 starts at (1 x 3 + 0) x 11 = 33.
    return (static_cast<std::size_t>(kolom - 1) * static_cast<std::size_t>(rijen_) + static_cast<std::size_t>(rij - 1)) *
           (n_ + 1);
}

void TTekstTabel::Zet(int kolom, int rij, std::string_view utf8) { ZetTekstBlok(Data() + Plek(kolom, rij), utf8, n_); }

std::string TTekstTabel::Haal(int kolom, int rij) const {
    const std::size_t plek = Plek(kolom, rij);
    return TekstUitBlok(Data() + plek, n_, begin + plek);
}

// ---------------------------------------------------------------------------------------
// Writer

void TWaardeSchrijver::Geheel(std::int32_t waarde) {
    // Takes the narrowest width that holds the value: 100 takes one byte after its tag, 200 takes
    // two and 40000 takes four.
    int breedte;
    if (waarde >= -128 && waarde <= 127) {
        uit_.push_back(tag_int8);
        breedte = 1;
    } else if (waarde >= -32768 && waarde <= 32767) {
        uit_.push_back(tag_int16);
        breedte = 2;
    } else {
        uit_.push_back(tag_int32);
        breedte = 4;
    }
    const auto u = static_cast<std::uint32_t>(waarde);
    for (int i = 0; i < breedte; ++i) uit_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void TWaardeSchrijver::Getal(float waarde) {
    uit_.push_back(tag_extended);
    const TExtended80 b = Extended80UitSingle(waarde);
    uit_.insert(uit_.end(), b.begin(), b.end());
}

void TWaardeSchrijver::GetalGeheel(std::int64_t waarde) {
    uit_.push_back(tag_extended);
    const TExtended80 b = Extended80UitGeheel(waarde);
    uit_.insert(uit_.end(), b.begin(), b.end());
}

void TWaardeSchrijver::Boolean(bool waarde) { uit_.push_back(waarde ? tag_true : tag_false); }

void TWaardeSchrijver::Tekst(std::string_view utf8, std::size_t n) {
    const std::size_t begin = uit_.size();
    uit_.resize(begin + n + 1);
    ZetTekstBlok(&uit_[begin], utf8, n);
}

void TWaardeSchrijver::Blok(std::span<const std::uint8_t> bytes) { uit_.insert(uit_.end(), bytes.begin(), bytes.end()); }

// The span points into the output buffer, which may move when it grows, so fill it before writing
// anything else.
std::span<std::uint8_t> TWaardeSchrijver::NieuwBlok(std::size_t n) {
    const std::size_t begin = uit_.size();
    uit_.resize(begin + n);
    return {uit_.data() + begin, n};
}

// ---------------------------------------------------------------------------------------
// Reader

void TWaardeLezer::Lees(void* doel, std::size_t n) {
    if (n == 0) return;
    in_.read(static_cast<char*>(doel), static_cast<std::streamsize>(n));
    // The field that was being read is named by the caller, where the data ended here.
    if (static_cast<std::size_t>(in_.gcount()) != n)
        throw EBeschadigdBestand("het bestand houdt op", positie_ + static_cast<std::uint64_t>(in_.gcount()));
    // Moves on only after a full read, so the position in the error above is the place where the
    // data stopped.
    positie_ += n;
}

std::uint8_t TWaardeLezer::Tag() {
    std::uint8_t t;
    Lees(&t, 1);
    return t;
}

namespace {
// A tag of another kind than the field's: the system's own text, with where it stands.
constexpr const char* kOngeldigeSoort = "waarde van een verkeerde soort (Invalid property value)";
}  // namespace

std::int32_t TWaardeLezer::Geheel() {
    // Taken before the tag is read, so that an error points at the tag itself.
    const std::uint64_t begin = positie_;
    const std::uint8_t tag = Tag();
    std::uint8_t b[4]{};
    switch (tag) {
        case tag_int8:
            Lees(b, 1);
            // The signed cast restores negative values: byte 0xFF becomes -1, not 255.
            return static_cast<std::int8_t>(b[0]);
        case tag_int16:
            Lees(b, 2);
            return static_cast<std::int16_t>(b[0] | (b[1] << 8));
        case tag_int32:
            Lees(b, 4);
            return GeheelLE(b);
        default: throw EBeschadigdBestand(kOngeldigeSoort, begin);
    }
}

namespace {

// A number of any number tag taken apart. Integer tags are accepted for numbers, as older
// writers may have used them.
TGetal DecodeerGetal(std::uint8_t tag, const std::uint8_t* b) {
    std::uint64_t u = 0;
    switch (tag) {
        case tag_extended: {
            TExtended80 e;
            std::memcpy(e.data(), b, 10);
            return UitExtended(e);
        }
        case tag_double:
            for (int i = 7; i >= 0; --i) u = (u << 8) | b[i];
            return UitDouble(u);
        case tag_int8: return UitGeheel(static_cast<std::int8_t>(b[0]));
        case tag_int16: return UitGeheel(static_cast<std::int16_t>(b[0] | (b[1] << 8)));
        case tag_int32: return UitGeheel(GeheelLE(b));
        default:
            // The default stands for the 64-bit integer; other tags do not get here because
            // GetalBytes refuses those without a width. A tag added to Breedte needs its own case
            // here.
            for (int i = 7; i >= 0; --i) u = (u << 8) | b[i];
            return UitGeheel(static_cast<std::int64_t>(u));
    }
}

std::size_t Breedte(std::uint8_t tag) {
    switch (tag) {
        case tag_extended: return 10;
        case tag_double: return 8;
        case tag_int8: return 1;
        case tag_int16: return 2;
        case tag_int32: return 4;
        case tag_int64: return 8;
        default: return 0;
    }
}

}  // namespace

// The buffer b must hold 10 bytes, the widest form. Returns the position of the tag, for errors
// found while decoding.
std::uint64_t TWaardeLezer::GetalBytes(std::uint8_t& tag, std::uint8_t* b) {
    const std::uint64_t begin = positie_;
    tag = Tag();
    const std::size_t n = Breedte(tag);
    if (n == 0) throw EBeschadigdBestand(kOngeldigeSoort, begin);
    Lees(b, n);
    return begin;
}

float TWaardeLezer::Getal() {
    std::uint8_t tag = 0, b[10]{};
    const std::uint64_t begin = GetalBytes(tag, b);
    const TGetal g = DecodeerGetal(tag, b);
    float uit = 0;
    // The writer stores quantities of a farm, which are finite: a NaN or infinity is damage.
    if (g.soort == TGetal::nan || g.soort == TGetal::oneindig) throw EBeschadigdBestand("geen eindig getal", begin);
    if (NaarSingle(g, uit)) return uit;
    if (g.soort == TGetal::ongeldig) throw EBeschadigdBestand("ongeldig getal", begin);
    throw EBeschadigdBestand("getal buiten het bereik van een enkelvoudig getal", begin);
}

std::int32_t TWaardeLezer::GetalGeheel() {
    std::uint8_t tag = 0, b[10]{};
    const std::uint64_t begin = GetalBytes(tag, b);
    const TGetal g = DecodeerGetal(tag, b);
    std::int64_t uit = 0;
    // A fraction is rounded, ties to even, and not refused: a stored 2.5 gives 2.
    if (NaarGeheel(g, uit) && uit >= std::numeric_limits<std::int32_t>::min() &&
        uit <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(uit);
    throw EBeschadigdBestand("geheel getal buiten bereik", begin);
}

bool TWaardeLezer::Boolean() {
    const std::uint64_t begin = positie_;
    switch (Tag()) {
        case tag_false: return false;
        case tag_true: return true;
        default: throw EBeschadigdBestand(kOngeldigeSoort, begin);
    }
}

std::string TWaardeLezer::Tekst(std::size_t n) {
    const std::uint64_t begin = positie_;
    std::uint8_t blok[256];
    std::vector<std::uint8_t> groot;
    std::uint8_t* p = blok;
    // Blocks with n up to 255 fit the array on the stack; only larger ones need the vector.
    if (n + 1 > sizeof blok) {
        groot.resize(n + 1);
        p = groot.data();
    }
    Lees(p, n + 1);
    return TekstUitBlok(p, n, begin);
}

void TWaardeLezer::Blok(std::span<std::uint8_t> bytes) { Lees(bytes.data(), bytes.size()); }

}  // namespace tolvane
