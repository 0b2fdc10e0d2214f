#include "xml/output_tree.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <pugixml.hpp>

namespace tolvane::xml {

namespace {

constexpr std::size_t kMarge = 32;
constexpr char kBlanco[kMarge + 1] = "                                ";
static_assert(sizeof(kBlanco) == kMarge + 1 && kBlanco[kMarge - 1] == ' ');

// n bytes copied inline: names and texts are mostly a few bytes, which a call to the library's
// copy costs more for than the copy itself. Overlapping pieces read and write only those n bytes.
[[gnu::always_inline]] inline void KopieerKort(char* doel, const char* bron, std::size_t n) {
    const auto twee = [&]<std::size_t N>() {
        char a[N], b[N];
        std::memcpy(a, bron, N);
        std::memcpy(b, bron + n - N, N);
        std::memcpy(doel, a, N);
        std::memcpy(doel + n - N, b, N);
    };
    if (n > 32) return static_cast<void>(std::memcpy(doel, bron, n));
    if (n >= 16) return twee.template operator()<16>();
    if (n >= 8) return twee.template operator()<8>();
    if (n >= 4) return twee.template operator()<4>();
    if (n >= 2) return twee.template operator()<2>();
    if (n == 1) *doel = *bron;
}

// Writes into a buffer through a pointer, growing it only when a piece does not fit.
class Drukker {
public:
    Drukker(std::unique_ptr<char[]>& buffer, std::size_t& ruimte) : buffer_(buffer), ruimte_(ruimte) {
        if (!buffer_) {
            buffer_ = std::make_unique_for_overwrite<char[]>(std::size_t{256} * 1024);
            ruimte_ = std::size_t{256} * 1024;
        }
        p_ = buffer_.get();
        eind_ = p_ + ruimte_;
    }
    Drukker(const Drukker&) = delete;
    Drukker& operator=(const Drukker&) = delete;

    std::string_view Tekst() const { return {buffer_.get(), static_cast<std::size_t>(p_ - buffer_.get())}; }

    // Room for n more bytes.
    void Zorg(std::size_t n) {
        n += kMarge;
        if (static_cast<std::size_t>(eind_ - p_) < n) Groei(n);
    }
    // Kept out of the writers' loops, whose registers it would take.
    [[gnu::noinline]] void Groei(std::size_t n) {
        const std::size_t gebruikt = static_cast<std::size_t>(p_ - buffer_.get());
        const std::size_t ruimte = std::max(ruimte_ * 2, gebruikt + n);
        auto nieuw = std::make_unique_for_overwrite<char[]>(ruimte);
        std::memcpy(nieuw.get(), buffer_.get(), gebruikt);
        buffer_ = std::move(nieuw);
        ruimte_ = ruimte;
        p_ = buffer_.get() + gebruikt;
        eind_ = buffer_.get() + ruimte_;
    }
    // Where the next byte goes, for a writer that writes a piece through a pointer of its own
    // (a byte written through the member would have it stored again after every byte), and
    // where the piece ended.
    char* Plek() const { return p_; }
    void Naar(char* p) { p_ = p; }
    void Zet(char c) { *p_++ = c; }
    void Zet(const char* s, std::size_t n) {
        std::memcpy(p_, s, n);
        p_ += n;
    }
    // Short pieces (names, indentation) are copied by a fixed length, which needs no call: Zorg
    // asks kMarge bytes more, and the tree's blocks have as many behind their last byte.
    void ZetKort(const char* s, std::size_t n) {
        if (n > kMarge) return Zet(s, n);
        std::memcpy(p_, s, kMarge);
        p_ += n;
    }
    void Blanco(std::size_t n) {
        if (n > kMarge) {
            std::memset(p_, ' ', n);
            p_ += n;
        } else {
            ZetKort(kBlanco, n);
        }
    }
    // A text as pugixml writes it; room for five bytes per byte is asked first.
    void Ontsnapt(const char* s, std::size_t n) {
        const char* eind = s + n;
        while (s != eind) {
            const char* begin = s;
            while (s != eind && !kTekstSoort[static_cast<unsigned char>(*s)]) ++s;
            // A text stands in the tree's blocks, which have kMarge bytes behind their last.
            ZetKort(begin, static_cast<std::size_t>(s - begin));
            if (s == eind) break;
            const unsigned char c = static_cast<unsigned char>(*s++);
            switch (c) {
                case '&': Zet("&amp;", 5); break;
                case '<': Zet("&lt;", 4); break;
                case '>': Zet("&gt;", 4); break;
                default: {
                    const char ref[5] = {'&', '#', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10), ';'};
                    Zet(ref, 5);
                }
            }
        }
    }

private:
    std::unique_ptr<char[]>& buffer_;
    std::size_t& ruimte_;
    char* p_ = nullptr;
    char* eind_ = nullptr;
};

// pugixml's indented printing: a line feed and indentation before an element unless a text
// went before it, an element without content as <naam />, a text directly after its tag.
constexpr unsigned kNieuweRegel = 1, kInspringen = 2;

// A line feed and the indentation of a depth as one piece, the usual case.
constexpr char kRegelBlanco[kMarge + 1] = "\n                               ";
static_assert(sizeof(kRegelBlanco) == kMarge + 1 && kRegelBlanco[kMarge - 1] == ' ');

[[gnu::always_inline]] inline void Inspringen(Drukker& d, unsigned diepte, unsigned vlaggen) {
    if (vlaggen == (kNieuweRegel | kInspringen) && 2 * std::size_t{diepte} < kMarge) {
        d.ZetKort(kRegelBlanco, 1 + 2 * std::size_t{diepte});
        return;
    }
    if (vlaggen & kNieuweRegel) d.Zet('\n');
    if (vlaggen & kInspringen) d.Blanco(2 * std::size_t{diepte});
}

// n bytes (at most kMarge) of s at p by a fixed length, as Drukker::ZetKort; gives the end.
[[gnu::always_inline]] inline char* DrukKort(char* p, const char* s, std::size_t n) {
    std::memcpy(p, s, kMarge);
    return p + n;
}

// An element with only its text, most of them: one line, its room asked once.
[[gnu::always_inline]] inline void SchrijfBlad(Drukker& d, const LichteKnoop* k, unsigned diepte, unsigned vlaggen) {
    const char* const naam = k->Naam;
    const char* const tekst = k->Tekst;
    const std::size_t n = k->NaamLengte, t = k->TekstLengte;
    d.Zorg(2 * std::size_t{diepte} + 2 * n + 5 * t + 8);
    // Nearly every one: on a line of its own, short name and text, nothing to escape.
    if (k->Schoon && n <= kMarge && t <= kMarge && vlaggen == (kNieuweRegel | kInspringen) &&
        2 * std::size_t{diepte} < kMarge) {
        char* p = DrukKort(d.Plek(), kRegelBlanco, 1 + 2 * std::size_t{diepte});
        *p++ = '<';
        p = DrukKort(p, naam, n);
        *p++ = '>';
        if (t) p = DrukKort(p, tekst, t);  // an empty text may be a literal without margin
        p[0] = '<';
        p[1] = '/';
        p = DrukKort(p + 2, naam, n);
        *p++ = '>';
        d.Naar(p);
        return;
    }
    Inspringen(d, diepte, vlaggen);
    d.Zet('<');
    d.ZetKort(k->Naam, k->NaamLengte);
    d.Zet('>');
    if (!k->Schoon)
        d.Ontsnapt(k->Tekst, k->TekstLengte);
    else if (k->TekstLengte)  // an empty text may be a literal without margin
        d.ZetKort(k->Tekst, k->TekstLengte);
    d.Zet("</", 2);
    d.ZetKort(k->Naam, k->NaamLengte);
    d.Zet('>');
}

bool IsBlad(const LichteKnoop* k) { return k->HeeftTekst && !k->Eerste; }

// Every element ends its line: the next one starts a new line, indented.
void SchrijfElement(Drukker& d, const LichteKnoop* k, unsigned diepte, unsigned vlaggen) {
    if (IsBlad(k)) return SchrijfBlad(d, k, diepte, vlaggen);
    d.Zorg(2 * std::size_t{diepte} + k->NaamLengte + 8);
    Inspringen(d, diepte, vlaggen);
    d.Zet('<');
    d.ZetKort(k->Naam, k->NaamLengte);
    vlaggen = kNieuweRegel | kInspringen;
    if (!k->HeeftTekst && !k->Eerste) {
        d.Zet(" />", 3);
        return;
    }
    d.Zet('>');
    if (k->HeeftTekst) {
        d.Zorg(5 * std::size_t{k->TekstLengte});
        d.Ontsnapt(k->Tekst, k->TekstLengte);
        vlaggen = 0;
    }
    // The children that are only a text are printed here, without a call each.
    for (const LichteKnoop* c = k->Eerste; c; c = c->Volgende) {
        if (IsBlad(c))
            SchrijfBlad(d, c, diepte + 1, vlaggen);
        else
            SchrijfElement(d, c, diepte + 1, vlaggen);
        vlaggen = kNieuweRegel | kInspringen;
    }
    d.Zorg(2 * std::size_t{diepte} + k->NaamLengte + 4);
    Inspringen(d, diepte, vlaggen);
    d.Zet("</", 2);
    d.ZetKort(k->Naam, k->NaamLengte);
    d.Zet('>');
}

void KopieerIn(const LichteKnoop* k, pugi::xml_node doel) {
    if (k->HeeftTekst) doel.append_child(pugi::node_pcdata).set_value(k->Tekst, k->TekstLengte);
    for (const LichteKnoop* c = k->Eerste; c; c = c->Volgende) KopieerIn(c, doel.append_child(c->Naam));
}

}  // namespace

char* LichteBoom::NeemTraag(std::size_t n, std::size_t uitlijning) {
    if (n > kBlok / 4) {
        // With a margin as the blocks have (Drukker::ZetKort reads texts by a fixed length).
        groot_.push_back(std::make_unique<char[]>(n + kMarge));
        return groot_.back().get();
    }
    for (;;) {
        if (vrij_) {
            const std::uintptr_t p = reinterpret_cast<std::uintptr_t>(vrij_);
            char* begin = vrij_ + (((p + uitlijning - 1) & ~(uitlijning - 1)) - p);
            if (begin + n <= eind_) {
                vrij_ = begin + n;
                return begin;
            }
        }
        // The tree moves to the next block only once that block is there: an allocation that
        // fails leaves it as it was, usable again (a library keeps its tree between calls).
        const std::size_t volgende = vrij_ ? blok_ + 1 : blok_;
        if (volgende == blokken_.size()) {
            // A name at a block's end can be copied by a fixed length (Drukker::ZetKort): the
            // margin is set; the block itself is written before it is read (filling 64 KB with
            // zeros cost a new tree, a library call's, more than its elements).
            auto blok = std::make_unique_for_overwrite<char[]>(kBlok + kMarge);
            std::memset(blok.get() + kBlok, 0, kMarge);
            blokken_.push_back(std::move(blok));
        }
        blok_ = volgende;
        vrij_ = blokken_[blok_].get();
        eind_ = vrij_ + kBlok;
    }
}

const char* LichteBoom::Kopie(std::string_view s) {
    char* p = Neem(s.size() + 1, 1);
    KopieerKort(p, s.data(), s.size());
    p[s.size()] = '\0';
    return p;
}

LichteKnoop* LichteBoom::MaakWortel(std::string_view naam) {
    groot_.clear();
    blok_ = 0;
    vrij_ = nullptr;
    eind_ = nullptr;
    wortel_ = nullptr;
    wortel_ = VoegToe(nullptr, naam);
    return wortel_;
}

[[gnu::always_inline]] inline LichteKnoop* LichteBoom::Maak(LichteKnoop* ouder, std::string_view naam,
                                                           std::size_t achter) {
    // The name stands right behind the element, and `achter` bytes behind the name.
    char* plek = Neem(sizeof(LichteKnoop) + naam.size() + 1 + achter, alignof(LichteKnoop));
    auto* k = new (plek) LichteKnoop;
    char* kopie = plek + sizeof(LichteKnoop);
    KopieerKort(kopie, naam.data(), naam.size());
    kopie[naam.size()] = '\0';
    k->Boom = this;
    k->Naam = kopie;
    k->NaamLengte = static_cast<std::uint32_t>(naam.size());
    k->Ouder = ouder;
    return k;
}

LichteKnoop* LichteBoom::VoegToe(LichteKnoop* ouder, std::string_view naam, LichteKnoop* voor) {
    LichteKnoop* k = Maak(ouder, naam, 0);
    if (!ouder) return k;
    if (voor) {
        k->Volgende = voor;
        k->Vorige = voor->Vorige;
        (voor->Vorige ? voor->Vorige->Volgende : ouder->Eerste) = k;
        voor->Vorige = k;
    } else {
        k->Vorige = ouder->Laatste;
        (ouder->Laatste ? ouder->Laatste->Volgende : ouder->Eerste) = k;
        ouder->Laatste = k;
    }
    return k;
}

LichteKnoop* LichteBoom::VoegToe(LichteKnoop* ouder, std::string_view naam, std::string_view tekst, bool schoon) {
    // Nearly every one: a short name and text, and room in the block in use. This way makes no
    // call, so it keeps none of the registers a call would have it save.
    const std::size_t n = naam.size(), t = tekst.size();
    const std::uintptr_t vrij = reinterpret_cast<std::uintptr_t>(vrij_);
    const std::uintptr_t begin = (vrij + alignof(LichteKnoop) - 1) & ~std::uintptr_t{alignof(LichteKnoop) - 1};
    const std::size_t grootte = sizeof(LichteKnoop) + n + 1 + t + 1;
    if (n > kMarge || t > kMarge || !vrij_ || begin + grootte > reinterpret_cast<std::uintptr_t>(eind_))
        return VoegToeLang(ouder, naam, tekst, schoon);
    vrij_ = reinterpret_cast<char*>(begin + grootte);
    char* const naamKopie = reinterpret_cast<char*>(begin) + sizeof(LichteKnoop);
    KopieerKort(naamKopie, naam.data(), n);
    naamKopie[n] = '\0';
    const char* tekstKopie = "";
    if (t) {
        char* const plek = naamKopie + n + 1;
        KopieerKort(plek, tekst.data(), t);
        plek[t] = '\0';
        tekstKopie = plek;
    }
    LichteKnoop* const vorige = ouder->Laatste;
    auto* const k = new (reinterpret_cast<void*>(begin)) LichteKnoop{.Boom = this,
                                                                     .Ouder = ouder,
                                                                     .Vorige = vorige,
                                                                     .Naam = naamKopie,
                                                                     .Tekst = tekstKopie,
                                                                     .NaamLengte = static_cast<std::uint32_t>(n),
                                                                     .TekstLengte = static_cast<std::uint32_t>(t),
                                                                     .HeeftTekst = true,
                                                                     .Schoon = schoon};
    (vorige ? vorige->Volgende : ouder->Eerste) = k;
    ouder->Laatste = k;
    return k;
}

LichteKnoop* LichteBoom::VoegToeLang(LichteKnoop* ouder, std::string_view naam, std::string_view tekst, bool schoon) {
    LichteKnoop* k = Maak(ouder, naam, tekst.size() + 1);
    k->HeeftTekst = true;
    k->Schoon = schoon;
    if (!tekst.empty()) {
        char* t = reinterpret_cast<char*>(k) + sizeof(LichteKnoop) + naam.size() + 1;
        KopieerKort(t, tekst.data(), tekst.size());
        t[tekst.size()] = '\0';
        k->Tekst = t;
        k->TekstLengte = static_cast<std::uint32_t>(tekst.size());
    }
    k->Vorige = ouder->Laatste;
    (ouder->Laatste ? ouder->Laatste->Volgende : ouder->Eerste) = k;
    ouder->Laatste = k;
    return k;
}

void LichteBoom::Haal(LichteKnoop* kind) {
    LichteKnoop* ouder = kind->Ouder;
    if (!ouder) return;
    (kind->Vorige ? kind->Vorige->Volgende : ouder->Eerste) = kind->Volgende;
    (kind->Volgende ? kind->Volgende->Vorige : ouder->Laatste) = kind->Vorige;
    kind->Ouder = kind->Vorige = kind->Volgende = nullptr;
}

void LichteBoom::ZetTekst(LichteKnoop* k, std::string_view tekst, bool schoon) {
    k->Eerste = k->Laatste = nullptr;
    k->HeeftTekst = true;
    k->Schoon = schoon;
    k->Tekst = tekst.empty() ? "" : Kopie(tekst);
    k->TekstLengte = static_cast<std::uint32_t>(tekst.size());
}

std::string_view LichteBoom::Schrijf(unsigned diepte) const {
    if (!wortel_) return {};
    Drukker d(tekst_, tekstRuimte_);
    SchrijfElement(d, wortel_, diepte, kInspringen);
    d.Zorg(1);
    d.Zet('\n');
    return d.Tekst();
}

void LichteBoom::Kopieer(pugi::xml_node doel) const {
    while (pugi::xml_node k = doel.first_child()) doel.remove_child(k);
    if (wortel_) KopieerIn(wortel_, doel);
}

LichteKnoop* LichtKind(LichteKnoop* ouder, const char* tag) {
    const std::size_t lengte = std::strlen(tag);
    if (LichteKnoop* k = ZoekLichtKind(ouder, tag, lengte)) return k;
    return ouder->Boom->VoegToe(ouder, {tag, lengte});
}

LichteKnoop* ZoekLichtKind(LichteKnoop* ouder, const char* tag, std::size_t lengte) {
    const char eerste = tag[0];
    for (LichteKnoop* k = ouder->Eerste; k; k = k->Volgende) {
        const char* naam = k->Naam;
        if (naam[0] == eerste && k->NaamLengte == lengte && std::memcmp(naam, tag, lengte) == 0) return k;
        // Or the name after its first colon (a namespace prefix), as the node tree's lookup has it.
        if (k->NaamLengte > lengte && naam[k->NaamLengte - lengte - 1] == ':' &&
            std::memcmp(naam + k->NaamLengte - lengte, tag, lengte) == 0 &&
            !std::memchr(naam, ':', k->NaamLengte - lengte - 1))
            return k;
    }
    return nullptr;
}

}  // namespace tolvane::xml
