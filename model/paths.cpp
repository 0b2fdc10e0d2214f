/*
 * Finds the directory the program runs from and turns free-text names into file names. There are
 * two ways to a file stem: a visible name, which drops what doesn't fit and so can't be turned
 * back, and a plan name, which escapes such characters as %XX so that the name can be read back
 * from the file. TBestandsnamen puts either stem through one set of names already given out,
 * shared by both, so a second request for the same name gets a number. Its optional message tells
 * the caller when the file name differs from what the name would suggest.
 */
#include "model/paths.h"

#include "model/encoding.h"
#include "model/error.h"

#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <string.h>
#include <unistd.h>

namespace tolvane {

std::string ProgrammaMap() {
    std::string pad;
    Dl_info info{};
    // Inside a shared library this names the library itself, else the program.
    if (dladdr(reinterpret_cast<void*>(&ProgrammaMap), &info) && info.dli_fname &&
        std::string_view(info.dli_fname).find(".so") != std::string_view::npos) {
        char buf[PATH_MAX];
        // realpath makes the path absolute and resolves symbolic links; when it fails, pad stays
        // empty and the executable's path is used below.
        if (realpath(info.dli_fname, buf)) pad = buf;
    }
    if (pad.empty()) {
        char buf[PATH_MAX];
        // readlink writes no terminating zero, so the text is built from the returned length.
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        if (n > 0) pad.assign(buf, static_cast<std::size_t>(n));
    }
    auto p = pad.rfind('/');
    // The slash is kept, so a relative name can be appended directly.
    return p == std::string::npos ? std::string("./") : pad.substr(0, p + 1);
}

std::string ProgrammaBestand(std::string_view relatieveNaam) { return ProgrammaMap() + std::string(relatieveNaam); }

std::string AlleenBestandsnaam(std::string_view naam) {
    auto p = naam.find_last_of("/\\");
    std::string s(p == std::string_view::npos ? naam : naam.substr(p + 1));
    if (s == "." || s == "..") s.clear();
    // A drive prefix such as "C:" is no part of a plain name either.
    auto d = s.find(':');
    if (d != std::string::npos) s = s.substr(d + 1);
    return s;
}

std::string BestandInMap(std::string_view map, std::string_view naamUitDocument) {
    const std::string naam = AlleenBestandsnaam(naamUitDocument);
    // Tested again because removing a drive prefix can leave a dot name: "C:.." passes the check
    // in AlleenBestandsnaam and comes out as "..", which would lead out of the directory.
    if (naam.empty() || naam == "." || naam == "..")
        throw EFout("Ongeldige bestandsnaam: \"" + std::string(naamUitDocument) + "\"");
    std::string pad(map);
    // An empty directory gets no slash, since that would turn a relative name into one at the
    // root.
    if (!pad.empty() && pad.back() != '/') pad += '/';
    return pad + naam;
}

namespace {

// Room for an extension and a number within the 255 bytes of a file name.
constexpr std::size_t kMaxZichtbareNaam = 200;

// The visible name before it is cut to the file system's length.
std::string ZichtbareNaamOngekort(std::string_view naam) {
    // The last component after either slash; a drive prefix ("C:") is no part of it, while a
    // colon inside a name ("Maatschap: locatie 2") is kept.
    const auto slash = naam.find_last_of("/\\");
    std::string_view deel = slash == std::string_view::npos ? naam : naam.substr(slash + 1);
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (deel.size() >= 2 && deel[1] == ':' && letter(deel[0])) deel.remove_prefix(2);
    std::string s;
    // Control characters go before the trimming, so a dot or blank behind one is still seen as
    // leading.
    for (const char c : deel)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) s += c;
    // Leading dots and blanks both go, at the end only blanks: " .rapport. " becomes "rapport.". A
    // name of nothing else gives the empty text.
    const auto begin = s.find_first_not_of(". ");
    if (begin == std::string::npos) return {};
    s.erase(0, begin);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

}  // namespace

std::string ZichtbareNaam(std::string_view naam) {
    std::string s = ZichtbareNaamOngekort(naam);
    // A cut never splits a UTF-8 character.
    if (s.size() > kMaxZichtbareNaam) {
        // s[eind] is the first byte dropped. While it is a continuation byte the cut moves back: a
        // three-byte character at 199 to 201 moves it from 200 to 199, and the whole character
        // goes.
        std::size_t eind = kMaxZichtbareNaam;
        while (eind > 0 && (static_cast<unsigned char>(s[eind]) & 0xC0) == 0x80) --eind;
        s.resize(eind);
        s.erase(s.find_last_not_of(' ') + 1);
    }
    return s;
}

namespace {

// Whether a character's code point is one the native file's code page holds.
bool InCodetabel(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return true;
    // "?" marks a character without a place in the code page; a real question mark was already
    // accepted above, so the two can't be confused.
    return Utf8NaarCp1252(NaarUtf8(std::u32string(1, c))) != "?";
}

// The length of the UTF-8 character at `s[i]`, 0 when the bytes there are no character.
std::size_t Utf8Lengte(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

void VoegEscapeToe(std::string& uit, unsigned char b) {
    static const char kHex[] = "0123456789ABCDEF";
    uit += '%';
    uit += kHex[b >> 4];
    uit += kHex[b & 0xF];
}

// Takes capitals only, as VoegEscapeToe writes them; "%2f" in a file name therefore stays literal
// text.
int HexWaarde(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Escapes byte by byte: "a/b" becomes "a%2Fb" and "50%" becomes "50%25". The percent sign must be
// escaped too, or a name that itself contains "%2F" would be read back as a slash.
std::string PlanBestandsnaam(std::string_view planNaam) {
    std::string uit;
    for (std::size_t i = 0; i < planNaam.size();) {
        const std::size_t n = Utf8Lengte(planNaam, i);
        // A byte that starts no valid character is taken alone, so the loop always advances.
        const std::string_view teken = planNaam.substr(i, n == 0 ? 1 : n);
        // A dot or blank is escaped only as first or last character: ".." becomes "%2E%2E", while
        // "a.b" stays as it is.
        const bool rand = (i == 0 || i + teken.size() == planNaam.size()) && (teken == "." || teken == " ");
        bool escape = n == 0 || rand;
        if (n == 1) {
            const char c = teken[0];
            escape = escape || static_cast<unsigned char>(c) < 0x20 || c == 0x7f ||
                     std::string_view("%/\\:*?\"<>|").find(c) != std::string_view::npos;
        } else if (n > 1) {
            const std::u32string cp = NaarCodepunten(teken);
            escape = escape || cp.size() != 1 || !InCodetabel(cp[0]);
        }
        if (escape)
            for (const char c : teken) VoegEscapeToe(uit, static_cast<unsigned char>(c));
        else
            uit += teken;
        i += teken.size();
    }
    return uit;
}

// Reverses PlanBestandsnaam. A percent sign without two capital hex digits behind it is copied as
// it stands.
std::string PlanNaamVanBestand(std::string_view stam) {
    if (stam.find('%') == std::string_view::npos) return std::string(stam);
    std::string uit;
    for (std::size_t i = 0; i < stam.size(); ++i) {
        if (stam[i] == '%' && i + 2 < stam.size() && HexWaarde(stam[i + 1]) >= 0 && HexWaarde(stam[i + 2]) >= 0) {
            uit += static_cast<char>(HexWaarde(stam[i + 1]) * 16 + HexWaarde(stam[i + 2]));
            i += 2;
        } else {
            uit += stam[i];
        }
    }
    // If the decoded bytes are not UTF-8 throughout, the escapes are taken as literal text and the
    // stem is returned unchanged.
    for (std::size_t i = 0; i < uit.size();) {
        const std::size_t n = Utf8Lengte(uit, i);
        if (n == 0) return std::string(stam);
        i += n;
    }
    return uit;
}

// Looks up the same KleineLetters form that Uniek stores; both must fold alike, or a taken name
// would seem free.
bool TBestandsnamen::Vrij(const std::string& bestand) const { return !gegeven_.contains(KleineLetters(bestand)); }

std::string TBestandsnamen::Geef(std::string_view naam, std::string_view extensie, std::string* melding) {
    const std::string ext(extensie);
    const std::string ongekort = ZichtbareNaamOngekort(naam);
    std::string stam = ZichtbareNaam(naam);
    const std::string bestand = Uniek(stam, ext);
    if (melding) {
        melding->clear();
        // The stem differs from the uncut name only when it was shortened. This case comes first
        // because a shortened name also differs from the given one and would otherwise get the
        // next message.
        if (!stam.empty() && stam != ongekort)
            *melding = "De naam \"" + std::string(naam) + "\" is te lang voor een bestandsnaam (meer dan " +
                       std::to_string(kMaxZichtbareNaam) + " bytes); het bestand heet \"" + bestand + "\"";
        else if (stam.empty() || stam != naam)
            *melding = "De naam \"" + std::string(naam) + "\" is geen zichtbare bestandsnaam; het bestand heet \"" +
                       bestand + "\"";
        else if (bestand != stam + ext)
            *melding = "Het bestand \"" + stam + ext + "\" is in deze run al geschreven; dit bestand heet \"" +
                       bestand + "\"";
    }
    return bestand;
}

// Only asks and records nothing. After GeefPlan for the same name and extension it is true, so a
// caller looking for an earlier use must ask first.
bool TBestandsnamen::PlanGegeven(std::string_view planNaam, std::string_view extensie) const {
    const std::string stam = PlanBestandsnaam(planNaam);
    return !stam.empty() && !Vrij(stam + std::string(extensie));
}

std::string TBestandsnamen::GeefPlan(std::string_view planNaam, std::string_view extensie, std::string* melding) {
    const std::string ext(extensie);
    const std::string stam = PlanBestandsnaam(planNaam);
    const std::string bestand = Uniek(stam, ext);
    if (melding) {
        melding->clear();
        if (stam.empty())
            *melding = "Het plan heeft geen naam; het bestand heet \"" + bestand + "\"";
        else if (bestand != stam + ext)
            *melding = "Het bestand \"" + stam + ext + "\" is in deze run al geschreven; dit bestand heet \"" +
                       bestand + "\"";
    }
    return bestand;
}

// Gives the first free name and records it at once, so each call uses one up. With "x.txt" taken,
// the next are "x_2.txt" and "x_3.txt"; an empty stem gives "plan1", "plan2" and so on before the
// extension.
std::string TBestandsnamen::Uniek(const std::string& stam, const std::string& ext) {
    std::string bestand;
    if (stam.empty()) {
        // The test for empty forces the first round; the empty text itself is not in the set and
        // would count as free.
        for (int n = 1; bestand.empty() || !Vrij(bestand); ++n) bestand = "plan" + std::to_string(n) + ext;
    } else {
        bestand = stam + ext;
        for (int n = 2; !Vrij(bestand); ++n) bestand = stam + "_" + std::to_string(n) + ext;
    }
    gegeven_.insert(KleineLetters(bestand));
    return bestand;
}

}  // namespace tolvane
