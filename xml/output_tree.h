#pragma once
// A light element tree for the items a document hands over while it is filled (the PLAN
// elements tolvane-reken writes through xml::DocumentStroom). Such an item is some ten thousand
// elements that are written once, printed once and thrown away: here an element is one record
// taken from a block of its tree (name and text copied into the same blocks), printing is a
// copy into one buffer, and the tree is emptied as a whole for the next item.
//
// The views of binding.h work on it as on the node tree: an element of a light tree travels as a
// RuweKnoop with its lowest bit set, and every rule of the views (lookup by tag, the text rule,
// lists, open elements) holds for it alike. Its text stands for the single text node of the
// node tree, which can only be an element's first child there.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "xml/binding.h"

namespace pugi {
class xml_node;
}

namespace tolvane::xml {

class LichteBoom;

struct LichteKnoop {
    LichteBoom* Boom = nullptr;
    LichteKnoop* Ouder = nullptr;
    LichteKnoop* Eerste = nullptr;  // child elements
    LichteKnoop* Laatste = nullptr;
    LichteKnoop* Vorige = nullptr;
    LichteKnoop* Volgende = nullptr;
    const char* Naam = "";
    const char* Tekst = "";
    std::uint32_t NaamLengte = 0;
    std::uint32_t TekstLengte = 0;
    bool HeeftTekst = false;  // the element holds a text (perhaps empty) before its children
    bool Schoon = false;      // its text holds nothing printing must escape
};

inline bool IsLicht(RuweKnoop k) { return (reinterpret_cast<std::uintptr_t>(k) & 1u) != 0; }
inline LichteKnoop* AlsLicht(RuweKnoop k) {
    return reinterpret_cast<LichteKnoop*>(reinterpret_cast<std::uintptr_t>(k) & ~std::uintptr_t{1});
}
inline RuweKnoop AlsRuw(LichteKnoop* k) {
    return k ? reinterpret_cast<RuweKnoop>(reinterpret_cast<std::uintptr_t>(k) | 1u) : nullptr;
}

class LichteBoom {
public:
    LichteBoom() = default;
    LichteBoom(const LichteBoom&) = delete;
    LichteBoom& operator=(const LichteBoom&) = delete;

    // Empties the tree (its blocks are kept) and gives it a root element.
    LichteKnoop* MaakWortel(std::string_view naam);
    LichteKnoop* Wortel() const { return wortel_; }

    // A new child element: the last one, or the one before `voor` (null: the last one).
    LichteKnoop* VoegToe(LichteKnoop* ouder, std::string_view naam, LichteKnoop* voor = nullptr);
    // A new last child with its text, as VoegToe and then ZetTekst.
    LichteKnoop* VoegToe(LichteKnoop* ouder, std::string_view naam, std::string_view tekst, bool schoon);
    // Takes a child out of the tree; its memory stays until the tree is emptied.
    static void Haal(LichteKnoop* kind);
    // The element's text as given; its child elements go, as with the node tree. `schoon`: the
    // caller has seen that the text holds nothing printing must escape.
    void ZetTekst(LichteKnoop* k, std::string_view tekst, bool schoon = false);

    // The element as pugixml prints it indented by two blanks at this depth, line feed after;
    // the text is the tree's own, valid until the tree is printed again or goes.
    std::string_view Schrijf(unsigned diepte) const;
    // The same element as nodes under `doel`, replacing what `doel` held (an element of the
    // same name), for a caller that needs the node tree.
    void Kopieer(pugi::xml_node doel) const;

private:
    // n bytes at this alignment (a power of two) from the block in use, else from NeemTraag.
    char* Neem(std::size_t n, std::size_t uitlijning) {
        if (vrij_) {
            const std::uintptr_t p = reinterpret_cast<std::uintptr_t>(vrij_);
            char* begin = vrij_ + (((p + uitlijning - 1) & ~(uitlijning - 1)) - p);
            if (begin <= eind_ && n <= static_cast<std::size_t>(eind_ - begin)) {
                vrij_ = begin + n;
                return begin;
            }
        }
        return NeemTraag(n, uitlijning);
    }
    char* NeemTraag(std::size_t n, std::size_t uitlijning);
    // An element named `naam` under `ouder`, not yet among its children.
    LichteKnoop* Maak(LichteKnoop* ouder, std::string_view naam, std::size_t achter);
    const char* Kopie(std::string_view s);
    // VoegToe with a text for a long name or text, or a new block.
    LichteKnoop* VoegToeLang(LichteKnoop* ouder, std::string_view naam, std::string_view tekst, bool schoon);

    static constexpr std::size_t kBlok = std::size_t{64} * 1024;
    std::vector<std::unique_ptr<char[]>> blokken_;   // kBlok bytes each, and a margin
    std::vector<std::unique_ptr<char[]>> groot_;     // texts longer than a block, and a margin
    std::size_t blok_ = 0;                           // the block in use
    char* vrij_ = nullptr;
    char* eind_ = nullptr;
    LichteKnoop* wortel_ = nullptr;
    // The printed text, kept with the tree: its bytes are not set before they are written.
    mutable std::unique_ptr<char[]> tekst_;
    mutable std::size_t tekstRuimte_ = 0;
};

// What a text holds, over its bytes: control characters other than tab, line feed and carriage
// return, which XML 1.0 cannot hold (kTekstStuurteken), anything printing escapes: those, and &,
// < and > (kTekstOntsnappen), and bytes beyond ASCII (kTekstHoog), which must be UTF-8 of
// characters XML allows.
constexpr unsigned kTekstStuurteken = 1, kTekstOntsnappen = 2, kTekstHoog = 4;
constexpr bool IsStuurteken(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 && c != '\t' && c != '\n' && c != '\r';
}
// The same by byte: the control characters (as &#nn;) and &, < and > are what pugixml escapes.
inline constexpr std::array<unsigned char, 256> kTekstSoort = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 32; ++c)
        if (IsStuurteken(static_cast<char>(c))) t[static_cast<std::size_t>(c)] = kTekstStuurteken | kTekstOntsnappen;
    t['&'] = t['<'] = t['>'] = kTekstOntsnappen;
    return t;
}();
// Whether one of eight bytes is below 0x20 or one of &, < and > (a byte beyond ASCII never is):
// the bytes kTekstSoort may give anything but 0 for. Exact as to whether there is one, the way
// of a zero byte in a word.
inline std::uint64_t TekstVerdacht(std::uint64_t w) {
    constexpr std::uint64_t een = 0x0101010101010101, hoog = 0x8080808080808080;
    const auto nul = [](std::uint64_t v) { return (v - een) & ~v & hoog; };
    return ((w - 0x20 * een) & ~w & hoog) | nul(w ^ ('&' * een)) | nul(w ^ ('<' * een)) | nul(w ^ ('>' * een));
}
// Inside each caller: every text set in a document passes here. Nearly every text is a few
// printable ASCII bytes, seen eight at a time (a short text as overlapping pieces); a text with a
// byte below 0x20 (tabs and line ends are) or one of &, < and > is then read byte by byte.
inline unsigned TekstSoort(std::string_view tekst) {
    const auto* const b = reinterpret_cast<const unsigned char*>(tekst.data());
    const std::size_t n = tekst.size();
    const auto acht = [&](std::size_t i) {
        std::uint64_t w;
        std::memcpy(&w, b + i, 8);
        return w;
    };
    const auto vier = [&](std::size_t i) {
        std::uint32_t w;
        std::memcpy(&w, b + i, 4);
        return std::uint64_t{w};
    };
    std::uint64_t w = 0, verdacht = 0, hoog = 0;
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            w = acht(i);
            hoog |= w;
            verdacht |= TekstVerdacht(w);
        }
        w = acht(n - 8);
    } else if (n >= 4) {
        w = vier(0) | vier(n - 4) << 32;
    } else if (n > 0) {
        w = (b[0] | std::uint64_t{b[n / 2]} << 8 | std::uint64_t{b[n - 1]} << 16 | std::uint64_t{b[0]} << 24) *
            0x100000001;
    } else {
        return 0;
    }
    hoog |= w;
    verdacht |= TekstVerdacht(w);
    const unsigned boven = hoog & 0x8080808080808080 ? kTekstHoog : 0;
    if (!verdacht) return boven;
    unsigned soort = 0;
    for (std::size_t i = 0; i < n; ++i) soort |= kTekstSoort[b[i]];
    return soort | boven;
}

// The first child element named `tag` (or so named after a namespace prefix), created as the
// last child when there is none.
LichteKnoop* LichtKind(LichteKnoop* ouder, const char* tag);
// The same lookup without creating one: null when there is none.
LichteKnoop* ZoekLichtKind(LichteKnoop* ouder, const char* tag, std::size_t lengte);

// A new item of a list of `ouder` for the document's stream of this thread (DocumentStroom):
// light when `ouder` is the root of its document and `tag` its item tag, null otherwise (the
// caller then adds a node as usual).
RuweKnoop LichtItem(RuweKnoop ouder, const char* tag, bool achterAan);

}  // namespace tolvane::xml
