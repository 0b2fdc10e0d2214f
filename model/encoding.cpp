/*
 * Converts text between UTF-8, code points and Windows-1252, and changes or compares case. Work on
 * non-ASCII text runs through NaarCodepunten and NaarUtf8: the text is decoded to code points,
 * changed there and encoded again. Pure ASCII mostly takes a shorter path that gives the same
 * result without decoding. Case changes on decoded text therefore replace invalid UTF-8, while the
 * functions with Ascii in their name keep such bytes. No state is kept between calls.
 */
#include "model/encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace tolvane {

namespace {

// Code points of Windows-1252 bytes 0x80..0x9F; 0 where the code page has no character.
constexpr std::array<char32_t, 32> kCp1252Hoog = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The letters 0xE0..0xFE lie 32 above their capital; 0xF7, the division sign, sits among them but
// is no letter. ÿ (0xFF) has its capital outside Latin-1, at 0x178, and š, ž and œ lie one above
// theirs.
char32_t NaarHoofdletter(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c == 0x161 || c == 0x17E || c == 0x153) return c - 1;
    return c;
}

// The mirror of NaarHoofdletter, pair for pair: a letter added to one needs its partner in the
// other. 0xD7 is the multiplication sign.
char32_t NaarKleineLetter(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c == 0x160 || c == 0x17D || c == 0x152) return c + 1;
    return c;
}

// Eight bytes at a time: the rows of the dump tables (kilobytes each) pass here twice a year.
bool IsAscii(std::string_view s) {
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t blok;
        // memcpy reads the eight bytes without needing an aligned address. The mask tests the top
        // bit of each byte at once, so byte order plays no part.
        std::memcpy(&blok, s.data() + i, 8);
        if (blok & 0x8080808080808080ULL) return false;
    }
    for (; i < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
    return true;
}

}  // namespace

// The top bits of the lead byte tell how many bytes follow, and each of those adds six bits. "€"
// is E2 82 AC: c goes from 0x02 to 0x82 to 0x20AC.
std::u32string NaarCodepunten(std::string_view s) {
    std::u32string uit;
    uit.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            uit.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool goed = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size()) {
                goed = false;
                break;
            }
            unsigned char v = static_cast<unsigned char>(s[i + k]);
            if ((v & 0xC0) != 0x80) {
                goed = false;
                break;
            }
            c = (c << 6) | (v & 0x3F);
        }
        if (!goed) {
            // Skips one byte, not the whole expected sequence, so a valid character right after a
            // broken one survives: C3 41 gives U+FFFD and "A".
            uit.push_back(0xFFFD);
            ++i;
            continue;
        }
        uit.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return uit;
}

// One byte holds 7 bits, two hold 11 and three hold 16; larger values take four. é (0xE9) becomes
// C3 A9.
std::string NaarUtf8(std::u32string_view cps) {
    std::string uit;
    uit.reserve(cps.size());
    for (char32_t c : cps) {
        if (c < 0x80) {
            uit.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            uit.push_back(static_cast<char>(0xC0 | (c >> 6)));
            uit.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            uit.push_back(static_cast<char>(0xE0 | (c >> 12)));
            uit.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            uit.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            uit.push_back(static_cast<char>(0xF0 | (c >> 18)));
            uit.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            uit.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            uit.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return uit;
}

// Counts the bytes that are not continuation bytes (10xxxxxx), so "é" counts once for its two
// bytes. Nothing is decoded: on invalid UTF-8 the count can differ from the length NaarCodepunten
// gives.
std::size_t AantalTekens(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string Utf8NaarCp1252(std::string_view utf8, std::size_t maxTekens) {
    // Nearly every text written is plain ASCII, the same bytes in both encodings.
    if (IsAscii(utf8)) return std::string(utf8.substr(0, std::min(maxTekens, utf8.size())));
    std::u32string cps = NaarCodepunten(utf8);
    // Cutting code points before the conversion splits no character, and since each gives one
    // byte, the result stays within maxTekens bytes.
    if (cps.size() > maxTekens) cps.resize(maxTekens);
    std::string uit;
    uit.reserve(cps.size());
    for (char32_t c : cps) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            uit.push_back(static_cast<char>(c));
            continue;
        }
        char gevonden = '?';
        // The place in the table is the byte less 0x80: € stands at 0 and becomes 0x80, ™ stands
        // at 25 and becomes 0x99.
        for (std::size_t k = 0; k < kCp1252Hoog.size(); ++k) {
            if (kCp1252Hoog[k] != 0 && kCp1252Hoog[k] == c) {
                gevonden = static_cast<char>(0x80 + k);
                break;
            }
        }
        uit.push_back(gevonden);
    }
    return uit;
}

std::string Cp1252NaarUtf8(std::string_view s) {
    std::u32string cps;
    cps.reserve(s.size());
    for (char ch : s) {
        unsigned char b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F) {
            char32_t c = kCp1252Hoog[b - 0x80];
            // A byte for which the code page has no character keeps its number as code point: 0x81
            // becomes U+0081.
            cps.push_back(c ? c : static_cast<char32_t>(b));
        } else {
            cps.push_back(b);
        }
    }
    return NaarUtf8(cps);
}

std::string HoofdLetters(std::string_view s) {
    if (IsAscii(s)) {
        std::string uit(s);
        for (char& ch : uit)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
        return uit;
    }
    std::u32string c = NaarCodepunten(s);
    for (auto& x : c) x = NaarHoofdletter(x);
    return NaarUtf8(c);
}

std::string KleineLetters(std::string_view s) {
    if (IsAscii(s)) return KleineLettersAscii(s);
    std::u32string c = NaarCodepunten(s);
    for (auto& x : c) x = NaarKleineLetter(x);
    return NaarUtf8(c);
}

bool GelijkZonderHoofdletters(std::string_view a, std::string_view b) {
    // Norm and code look-ups compare many ASCII names of other lengths. A character above ASCII
    // never folds to ASCII, so a pure ASCII text only equals one of its own length.
    if (a.size() != b.size()) {
        const auto ascii = [](std::string_view s) {
            for (char ch : s)
                if (static_cast<unsigned char>(ch) >= 0x80) return false;
            return true;
        };
        if (ascii(a) || ascii(b)) return false;
    } else {
        bool ascii = true;
        for (std::size_t i = 0; i < a.size(); ++i) {
            unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
            if (x >= 0x80 || y >= 0x80) {
                ascii = false;
                break;
            }
            // The texts have matched byte for byte so far, so a difference between two ASCII bytes
            // settles the answer without decoding.
            if (KleineAsciiLetter(a[i]) != KleineAsciiLetter(b[i])) return false;
        }
        if (ascii) return true;
    }
    return KleineLetters(a) == KleineLetters(b);
}

std::string KleineLettersAscii(std::string_view tekst) {
    std::string uit(tekst);
    for (char& c : uit) c = KleineAsciiLetter(c);
    return uit;
}

std::size_t HashZonderAsciiHoofdletters(std::string_view tekst) {
    std::size_t h = 14695981039346656037ull;
    // XOR first, then multiply, as FNV-1a asks. The cast keeps bytes from 0x80 up from being
    // sign-extended where char is signed.
    for (char c : tekst) h = (h ^ static_cast<unsigned char>(KleineAsciiLetter(c))) * 1099511628211ull;
    return h;
}

// Bytes are compared unsigned: as signed chars, UTF-8 bytes from 0x80 up would be negative and be
// cut off as blanks. A text of blanks only gives an empty one.
std::string Trim(std::string_view t) {
    std::size_t b = 0, e = t.size();
    while (b < e && static_cast<unsigned char>(t[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(t[e - 1]) <= ' ') --e;
    return std::string(t.substr(b, e - b));
}

}  // namespace tolvane
