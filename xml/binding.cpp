#include "xml/binding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <pugixml.hpp>

#include "model/encoding.h"
#include "model/numbers.h"
#include "xml/document.h"
#include "xml/output_tree.h"

namespace tolvane::xml {

namespace {

pugi::xml_node N(RuweKnoop k) { return pugi::xml_node(k); }

// The index of a live KindIndex: per parent, at its first lookup, its element children in
// document order with their names, kept in one array; a lookup runs over that array instead of
// over the nodes. The arrays are kept per thread between documents, so a document pays for no
// allocation once they have grown; a parent entry of an earlier generation counts as free.
class KinderTabel {
public:
    bool actief = false;

    void Begin() {
        actief = true;
        if (++generatie_ == 0) {  // after 2^32 documents: really empty the table once
            std::fill(ouders_.begin(), ouders_.end(), Ouder{});
            generatie_ = 1;
        }
        if (ouders_.empty()) {
            ouders_.resize(std::size_t{1} << kBeginBits);
            bits_ = kBeginBits;
        }
        kinderen_.clear();
        gevuld_ = 0;
        laatste_ = nullptr;
    }
    void Vergeet() {
        if (actief) Begin();
    }

    struct Kind {
        const char* Naam;
        const char* Lokaal;  // the name after a namespace prefix; nullptr without one
        RuweKnoop Knoop;
    };

    // The first child of `ouder` named `tag` (or so named after a namespace prefix), nullptr
    // when there is none.
    RuweKnoop Zoek(RuweKnoop ouder, const char* tag) {
        Ouder& o = OuderVan(ouder);
        const char eerste = tag[0];
        const Kind* const kinderen = kinderen_.data() + o.Begin;
        // Readers ask for the children mostly in document order: where no two children answer
        // one name (and none has a prefix), the child after the one found last is tried first.
        if (o.Uniek && o.Volgende < o.Aantal) {
            const Kind& k = kinderen[o.Volgende];
            if (k.Naam[0] == eerste && std::strcmp(k.Naam, tag) == 0) return kinderen[o.Volgende++].Knoop;
        }
        for (std::uint32_t i = 0; i < o.Aantal; ++i) {
            const Kind& k = kinderen[i];
            if ((k.Naam[0] == eerste && std::strcmp(k.Naam, tag) == 0) || (k.Lokaal && std::strcmp(k.Lokaal, tag) == 0)) {
                o.Volgende = i + 1;
                return k.Knoop;
            }
        }
        return nullptr;
    }
    // A child appended as the last one of `ouder`, of a name none of its children answers.
    void Toegevoegd(RuweKnoop ouder, RuweKnoop kind) {
        Ouder& o = OuderVan(ouder);
        if (o.Begin + o.Aantal != kinderen_.size()) {
            // Its children move behind all others, so that the new one can follow them.
            const std::size_t begin = kinderen_.size();
            for (std::uint32_t i = 0; i < o.Aantal; ++i) kinderen_.push_back(kinderen_[o.Begin + i]);
            o.Begin = static_cast<std::uint32_t>(begin);
        }
        kinderen_.push_back(KindVan(kind));
        if (kinderen_.back().Lokaal) o.Uniek = false;
        ++o.Aantal;
    }
    // A walk over the children of `ouder` lists them itself, before its first lookup: between
    // BeginLijst and EindLijst it appends them to Lijst() in document order (`uniek` when it knows
    // no two of them to answer one name). False, and nothing to list, when `ouder` is listed
    // already. One list is open at a time.
    bool BeginLijst(RuweKnoop ouder) {
        if ((gevuld_ + 1) * 2 > ouders_.size()) Groei();
        const std::size_t masker = ouders_.size() - 1;
        std::size_t i = Plek(ouder);
        for (;; i = (i + 1) & masker) {
            const Ouder& o = ouders_[i];
            if (o.Generatie != generatie_) break;
            if (o.Knoop == ouder) return false;
        }
        open_ = i;
        openBegin_ = static_cast<std::uint32_t>(kinderen_.size());
        return true;
    }
    std::vector<Kind>& Lijst() { return kinderen_; }
    void EindLijst(RuweKnoop ouder, bool uniek) {
        ouders_[open_] = Ouder{ouder, openBegin_, static_cast<std::uint32_t>(kinderen_.size() - openBegin_), generatie_, 0,
                               uniek};
        ++gevuld_;
    }

private:
    struct Ouder {
        RuweKnoop Knoop = nullptr;
        std::uint32_t Begin = 0, Aantal = 0;  // its children in kinderen_
        std::uint32_t Generatie = 0;
        std::uint32_t Volgende = 0;  // the child after the one found last
        bool Uniek = false;          // no two children answer one name (Vul)
    };
    static constexpr int kBeginBits = 10;

    static Kind KindVan(RuweKnoop k) {
        const char* naam = pugi::xml_node(k).name();
        const char* dubbelepunt = std::strchr(naam, ':');
        return Kind{naam, dubbelepunt ? dubbelepunt + 1 : nullptr, k};
    }
    std::size_t Plek(RuweKnoop ouder) const {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(ouder) * 0x9E3779B97F4A7C15ULL) >>
                                        (64 - bits_));
    }
    // The parent's entry, made (its children listed) when it has none.
    Ouder& OuderVan(RuweKnoop ouder) {
        if (laatste_ && laatste_->Knoop == ouder) return *laatste_;
        return ZoekOuder(ouder);
    }
    [[gnu::noinline]] Ouder& ZoekOuder(RuweKnoop ouder) {
        const std::size_t masker = ouders_.size() - 1;
        std::size_t i = Plek(ouder);
        for (;; i = (i + 1) & masker) {
            Ouder& o = ouders_[i];
            if (o.Generatie != generatie_) break;
            if (o.Knoop == ouder) return *(laatste_ = &o);
        }
        if ((gevuld_ + 1) * 2 > ouders_.size()) {
            Groei();
            return ZoekOuder(ouder);
        }
        Ouder& o = ouders_[i];
        o = Ouder{ouder, static_cast<std::uint32_t>(kinderen_.size()), 0, generatie_};
        ++gevuld_;
        // Of an element's children only the elements have a name.
        for (pugi::xml_node k = pugi::xml_node(ouder).first_child(); k; k = k.next_sibling())
            if (const char* naam = k.name(); *naam) {
                const char* dubbelepunt = std::strchr(naam, ':');
                kinderen_.push_back(Kind{naam, dubbelepunt ? dubbelepunt + 1 : nullptr, k.internal_object()});
                ++o.Aantal;
            }
        return *(laatste_ = &o);
    }
    void Groei() {
        std::vector<Ouder> oud(ouders_.size() * 2);
        oud.swap(ouders_);
        ++bits_;
        laatste_ = nullptr;
        const std::size_t masker = ouders_.size() - 1;
        for (const Ouder& o : oud) {
            if (o.Generatie != generatie_) continue;
            std::size_t i = Plek(o.Knoop);
            while (ouders_[i].Generatie == generatie_) i = (i + 1) & masker;
            ouders_[i] = o;
        }
    }

    std::vector<Ouder> ouders_;  // open addressing by the parent's address
    std::vector<Kind> kinderen_;
    std::size_t gevuld_ = 0;
    int bits_ = 0;
    std::uint32_t generatie_ = 0;
    Ouder* laatste_ = nullptr;  // the parent asked last
    std::size_t open_ = 0;         // the entry of the list BeginLijst opened
    std::uint32_t openBegin_ = 0;  // and its first child in kinderen_
};

thread_local KinderTabel tKinderen;

// A change to the children of some element other than Kind's own addition.
void KinderGewijzigd() { tKinderen.Vergeet(); }

bool IsTekstKnoop(const pugi::xml_node& k) {
    return k.type() == pugi::node_pcdata || k.type() == pugi::node_cdata;
}


// An element read as a text that holds elements or more than one node.
[[noreturn]] void GooiGeenEnkeleTekst(std::string_view naam) {
    throw EXmlFout("Element \"" + std::string(naam) + "\" bevat geen enkelvoudige tekst (maar elementen of meer dan één knoop)");
}

// The text by the text rule, as the document holds it.
const char* TekstIn(pugi::xml_node el) {
    pugi::xml_node eerste = el.first_child();
    // A text the element holds itself (a part of a document cut into plans) stands alone only
    // without children: after it, another text or an element follows.
    if (const char* eigen = el.value(); *eigen) {
        if (!eerste) return eigen;
        GooiGeenEnkeleTekst(el.name());
    }
    if (!eerste) {
        el.append_child(pugi::node_pcdata);
        return "";
    }
    if (eerste == el.last_child() && IsTekstKnoop(eerste)) return eerste.value();
    GooiGeenEnkeleTekst(el.name());
}

// The same for an element of either tree.
const char* TekstIn(RuweKnoop k) {
    if (!IsLicht(k)) return TekstIn(N(k));
    LichteKnoop* el = AlsLicht(k);
    if (el->Eerste) GooiGeenEnkeleTekst(el->Naam);
    if (!el->HeeftTekst) el->Boom->ZetTekst(el, {});
    return el->Tekst;
}

// Control characters other than tab, line feed and carriage return cannot stand in XML 1.0,
// not even as references; texts from input may hold them: they become blanks.
std::string ZonderStuurtekens(std::string_view waarde) {
    std::string t(waarde);
    for (char& c : t)
        if (IsStuurteken(c)) c = ' ';
    return t;
}

// The length of the UTF-8 sequence at the start of `s` (a byte at or above 0x80) with its code
// point; 0 for bytes that are no UTF-8 (a surrogate, an overlong form, a code point beyond
// U+10FFFF, a sequence cut off).
std::size_t Utf8Teken(std::string_view s, char32_t& c) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    std::size_t n;
    char32_t minimum;
    if ((b(0) & 0xE0) == 0xC0) n = 2, c = b(0) & 0x1F, minimum = 0x80;
    else if ((b(0) & 0xF0) == 0xE0) n = 3, c = b(0) & 0x0F, minimum = 0x800;
    else if ((b(0) & 0xF8) == 0xF0) n = 4, c = b(0) & 0x07, minimum = 0x10000;
    else return 0;
    if (s.size() < n) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(k) & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

// A text as XML can hold it, whatever it came from (a message quoting a value as given, a file
// name): the control characters become blanks; U+FFFE and U+FFFF, and every byte that is no
// UTF-8, become U+FFFD. Null when the text can stand as it is.
std::optional<std::string> AlsXmlTekst(std::string_view waarde, unsigned soort) {
    if (!(soort & kTekstHoog)) {
        if (!(soort & kTekstStuurteken)) return std::nullopt;
        return ZonderStuurtekens(waarde);
    }
    // The length of the character at `i`, negative for one that is replaced.
    const auto teken = [&](std::size_t i) -> std::ptrdiff_t {
        if (static_cast<unsigned char>(waarde[i]) < 0x80) return IsStuurteken(waarde[i]) ? -1 : 1;
        char32_t c = 0;
        const auto n = static_cast<std::ptrdiff_t>(Utf8Teken(waarde.substr(i), c));
        return n == 0 ? -1 : c == 0xFFFE || c == 0xFFFF ? -n : n;
    };
    std::size_t i = 0;
    for (std::ptrdiff_t n; i < waarde.size();) {
        // Runs of printable ASCII, eight bytes at a time.
        constexpr std::uint64_t k7F = 0x7F7F7F7F7F7F7F7FULL, k80 = 0x8080808080808080ULL, k60 = 0x6060606060606060ULL;
        std::uint64_t x;
        if (i + 8 <= waarde.size() && (std::memcpy(&x, waarde.data() + i, 8), !((x | ~((x & k7F) + k60)) & k80))) {
            i += 8;
            continue;
        }
        if ((n = teken(i)) <= 0) break;
        i += static_cast<std::size_t>(n);
    }
    if (i == waarde.size()) return std::nullopt;
    std::string t(waarde.substr(0, i));
    while (i < waarde.size()) {
        const std::ptrdiff_t n = teken(i);
        if (n > 0)
            t.append(waarde, i, static_cast<std::size_t>(n));
        else
            t += IsStuurteken(waarde[i]) ? std::string_view(" ") : std::string_view("\xEF\xBF\xBD");
        i += static_cast<std::size_t>(n > 0 ? n : -n);
    }
    return t;
}

// The text is one text node, whatever the element held before. Most texts are set on a new
// element or replace a text: those keep the child index and copy no text.
void ZetTekstVan(pugi::xml_node el, std::string_view waarde) {
    // A text the element held itself gives way to a text node, as in every other document.
    if (*el.value()) el.text().set("", 0);
    pugi::xml_node tekst = el.first_child();
    if (tekst && (tekst != el.last_child() || tekst.type() != pugi::node_pcdata)) {
        KinderGewijzigd();
        while (pugi::xml_node k = el.first_child()) el.remove_child(k);
        tekst = pugi::xml_node();
    }
    if (!tekst) tekst = el.append_child(pugi::node_pcdata);
    // Most texts are printable ASCII: nothing to look at further.
    const unsigned soort = TekstSoort(waarde);
    if (soort & (kTekstStuurteken | kTekstHoog))
        if (const std::optional<std::string> xml = AlsXmlTekst(waarde, soort))
            return static_cast<void>(tekst.set_value(xml->data(), xml->size()));
    tekst.set_value(waarde.data(), waarde.size());
}

// A text as the light tree takes it, handed to `zet` with whether printing may copy it as it
// stands: one look at the text, so printing need not look again.
template <class F>
void MetLichteTekst(std::string_view waarde, F&& zet) {
    const unsigned soort = TekstSoort(waarde);
    const bool schoon = !(soort & kTekstOntsnappen);
    if (soort & (kTekstStuurteken | kTekstHoog))
        if (const std::optional<std::string> xml = AlsXmlTekst(waarde, soort))
            return zet(std::string_view(*xml), schoon);
    zet(waarde, schoon);
}

void ZetTekstVan(RuweKnoop k, std::string_view waarde) {
    if (!IsLicht(k)) return ZetTekstVan(N(k), waarde);
    LichteKnoop* el = AlsLicht(k);
    MetLichteTekst(waarde, [&](std::string_view t, bool schoon) { el->Boom->ZetTekst(el, t, schoon); });
}

bool IsNaamBegin(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

bool IsItem(const pugi::xml_node& k, const char* tag) {
    return k.type() == pugi::node_element && std::strcmp(k.name(), tag) == 0;
}

bool IsItem(const LichteKnoop* k, const char* tag) { return std::strcmp(k->Naam, tag) == 0; }

}  // namespace

std::string ElementNaam(const Element& ouder, const char* tag) {
    return ouder.IsNul() ? std::string(tag) : ouder.NodeName() + "/" + tag;
}

std::string TekstInMelding(std::string_view tekst) {
    constexpr std::size_t kMax = 40;
    if (tekst.size() <= kMax) return "\"" + std::string(tekst) + "\"";
    std::size_t n = kMax;
    // Never cut a UTF-8 character in two.
    while (n > 0 && (static_cast<unsigned char>(tekst[n]) & 0xC0) == 0x80) --n;
    return "\"" + std::string(tekst.substr(0, n)) + "...\"";
}

bool LeesGeheelGetal(std::string_view tekst, std::int32_t& waarde) {
    // Blanks and control characters around are no part of the number (as Trim).
    std::size_t b = 0, e = tekst.size();
    while (b < e && static_cast<unsigned char>(tekst[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(tekst[e - 1]) <= ' ') --e;
    const std::string_view t = tekst.substr(b, e - b);
    std::size_t i = 0;
    bool negatief = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negatief = t[i++] == '-';
    if (i == t.size()) return false;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        v = v * 10 + (t[i] - '0');
        if (v > 2147483648LL) return false;
    }
    if (negatief) v = -v;
    if (v > 2147483647LL) return false;
    waarde = static_cast<std::int32_t>(v);
    return true;
}

void GooiConversieFout(std::string_view van, std::string_view naar) {
    throw EXmlFout("Could not convert variant of type (" + std::string(van) + ") into type (" + std::string(naar) +
                   ")");
}

void GooiLijstIndexFout(long long index) {
    throw EXmlFout("List index out of bounds (" + std::to_string(index) + ")");
}

std::int32_t NodeValueNaarInteger(const std::optional<std::string>& waarde) {
    if (!waarde) GooiConversieFout("Null", "Integer");
    std::int32_t v = 0;
    if (LeesGeheelGetal(*waarde, v)) return v;
    std::string t = KleineLetters(Trim(*waarde));
    if (t == "true") return 1;
    if (t == "false") return 0;
    GooiConversieFout("OleStr", "Integer");
}

bool NodeValueNaarBoolean(const std::optional<std::string>& waarde) {
    if (!waarde) GooiConversieFout("Null", "Boolean");
    std::string t = KleineLetters(Trim(*waarde));
    if (t == "true") return true;
    if (t == "false") return false;
    // A number is read as 0 or 1 only: "2", "-1" or "1e5" is no yes or no a program writes, but a
    // number put in the wrong element, and is named as "yes" is.
    extended v = 0;
    if ((LeesGetal(t, '.', v) || LeesGetal(t, ',', v)) && (v == 0 || v == 1)) return v != 0;
    GooiConversieFout("OleStr", "Boolean");
}

// --- Element ------------------------------------------------------------------------

std::string Element::NodeName() const { return IsLicht(knoop_) ? AlsLicht(knoop_)->Naam : N(knoop_).name(); }

std::string Element::Text() const { return TekstIn(knoop_); }

std::optional<std::string> Element::NodeValue() const {
    std::string t = Text();
    if (t.empty()) return std::nullopt;
    return t;
}

KindIndex::KindIndex() : eigen_(!tKinderen.actief) {
    if (eigen_) tKinderen.Begin();
}

KindIndex::~KindIndex() {
    if (eigen_) tKinderen.actief = false;
}

void VergeetKindIndex() { KinderGewijzigd(); }

RuweKnoop Element::Kind(const char* tag) const {
    if (IsLicht(knoop_)) return AlsRuw(LichtKind(AlsLicht(knoop_), tag));
    pugi::xml_node ouder = N(knoop_);
    if (tKinderen.actief && knoop_) {
        if (RuweKnoop k = tKinderen.Zoek(knoop_, tag)) return k;
        const RuweKnoop nieuw = ouder.append_child(tag).internal_object();
        if (nieuw) tKinderen.Toegevoegd(knoop_, nieuw);
        return nieuw;
    }
    // The readers ask for every child of large elements by name: the first character tells
    // most names apart before a whole comparison.
    const char eerste = tag[0];
    for (pugi::xml_node k = ouder.first_child(); k; k = k.next_sibling()) {
        if (k.type() != pugi::node_element) continue;
        const char* naam = k.name();
        if (naam[0] == eerste && std::strcmp(naam, tag) == 0) return k.internal_object();
        // Or the name after a namespace prefix.
        if (const char* dubbelepunt = std::strchr(naam, ':'); dubbelepunt && std::strcmp(dubbelepunt + 1, tag) == 0)
            return k.internal_object();
    }
    return ouder.append_child(tag).internal_object();
}

RuweKnoop Element::NieuwKind(const char* tag) const {
    if (!IsLicht(knoop_)) return Kind(tag);
    LichteKnoop* el = AlsLicht(knoop_);
    return AlsRuw(el->Boom->VoegToe(el, tag));
}

std::string Element::LeesTekst(const char* tag) const { return Element(Kind(tag)).Text(); }

std::string_view Element::KijkTekst(const char* tag) const { return TekstIn(Kind(tag)); }

namespace {

// A text an Integer or Boolean getter cannot read, in the form of the numbers'
// (xml/document_numbers.h): the element and its text, so a reader's section names what to mend.
[[noreturn]] void GooiOnleesbaar(const Element& ouder, const char* tag, std::string_view soort, std::string_view tekst) {
    throw EXmlFout("Element \"" + ElementNaam(ouder, tag) + "\" bevat geen " + std::string(soort) + ": " +
                   TekstInMelding(tekst));
}

}  // namespace

std::int32_t Element::LeesInteger(const char* tag) const {
    const RuweKnoop kind = Kind(tag);
    // Most texts are whole numbers, read as they stand.
    if (std::int32_t v = 0; LeesGeheelGetal(TekstIn(kind), v)) return v;
    const std::optional<std::string> waarde = Element(kind).NodeValue();
    try {
        return NodeValueNaarInteger(waarde);
    } catch (const EXmlFout&) {
        GooiOnleesbaar(*this, tag, "geheel getal", waarde.value_or(""));
    }
}

bool Element::LeesBoolean(const char* tag) const {
    const RuweKnoop kind = Kind(tag);
    // Most texts are written as the system writes them.
    const std::string_view tekst = TekstIn(kind);
    if (tekst == "true") return true;
    if (tekst == "false") return false;
    const std::optional<std::string> waarde = Element(kind).NodeValue();
    try {
        return NodeValueNaarBoolean(waarde);
    } catch (const EXmlFout&) {
        GooiOnleesbaar(*this, tag, "ja/nee-waarde (true of false)", waarde.value_or(""));
    }
}

void Element::ZetTekst(const char* tag, std::string_view waarde) const {
    if (IsLicht(knoop_)) {
        // Mostly a new element: then element, name and text are taken from the tree at once.
        LichteKnoop* el = AlsLicht(knoop_);
        const std::size_t lengte = std::strlen(tag);
        if (LichteKnoop* kind = ZoekLichtKind(el, tag, lengte)) return ZetTekstVan(AlsRuw(kind), waarde);
        MetLichteTekst(waarde, [&](std::string_view t, bool schoon) { el->Boom->VoegToe(el, {tag, lengte}, t, schoon); });
        return;
    }
    ZetTekstVan(Kind(tag), waarde);
}

void Element::ZetNieuweTekst(const char* tag, std::string_view waarde) const {
    if (!IsLicht(knoop_)) return ZetTekst(tag, waarde);
    LichteKnoop* el = AlsLicht(knoop_);
    const std::size_t lengte = std::strlen(tag);
    MetLichteTekst(waarde, [&](std::string_view t, bool schoon) { el->Boom->VoegToe(el, {tag, lengte}, t, schoon); });
}

bool Element::ZonderKinderen() const {
    if (IsLicht(knoop_)) return !AlsLicht(knoop_)->Eerste;
    for (pugi::xml_node k = N(knoop_).first_child(); k; k = k.next_sibling())
        if (k.type() == pugi::node_element) return false;
    return true;
}

void Element::ZetInteger(const char* tag, std::int32_t waarde) const { ZetTekst(tag, std::to_string(waarde)); }

void Element::ZetBoolean(const char* tag, bool waarde) const { ZetTekst(tag, waarde ? "true" : "false"); }

bool IsElementNaam(std::string_view naam) {
    if (naam.empty() || !IsNaamBegin(static_cast<unsigned char>(naam[0]))) return false;
    for (char c : naam) {
        unsigned char u = static_cast<unsigned char>(c);
        if (!IsNaamBegin(u) && !(u >= '0' && u <= '9') && c != '-' && c != '.') return false;
    }
    return true;
}

namespace {

std::string GeldigeNaam(std::string_view naam) {
    if (!IsElementNaam(naam)) throw EXmlFout("Ongeldige elementnaam: \"" + std::string(naam) + "\"");
    return std::string(naam);
}

}  // namespace

void OpenElement::ZetKindWaarde(std::string_view naam, std::string_view waarde) const {
    ZetTekst(GeldigeNaam(naam).c_str(), waarde);
}

OpenSchrijver::OpenSchrijver(RuweKnoop element) : element_(element) {
    if (IsLicht(element)) {
        for (LichteKnoop* k = AlsLicht(element)->Eerste; k; k = k->Volgende) {
            leeg_ = false;
            const std::string_view naam(k->Naam, k->NaamLengte);
            kinderen_.try_emplace(naam, AlsRuw(k));
            if (const auto dubbelepunt = naam.find(':'); dubbelepunt != std::string_view::npos)
                kinderen_.try_emplace(naam.substr(dubbelepunt + 1), AlsRuw(k));
        }
        return;
    }
    for (pugi::xml_node k = N(element).first_child(); k; k = k.next_sibling()) {
        if (k.type() != pugi::node_element) continue;
        leeg_ = false;
        // As Element::Kind finds it: by the whole name or the name after a namespace prefix.
        const std::string_view naam = k.name();
        kinderen_.try_emplace(naam, k.internal_object());
        if (const auto dubbelepunt = naam.find(':'); dubbelepunt != std::string_view::npos)
            kinderen_.try_emplace(naam.substr(dubbelepunt + 1), k.internal_object());
    }
}

void OpenSchrijver::ZetKindWaarde(std::string_view naam, std::string_view waarde) {
    const auto gevonden = kinderen_.find(naam);
    if (gevonden != kinderen_.end()) return ZetTekstVan(gevonden->second, waarde);
    if (IsLicht(element_)) {
        LichteKnoop* el = AlsLicht(element_);
        LichteKnoop* kind = el->Boom->VoegToe(el, GeldigeNaam(naam));
        kinderen_.emplace(std::string_view(kind->Naam, kind->NaamLengte), AlsRuw(kind));
        return ZetTekstVan(AlsRuw(kind), waarde);
    }
    const pugi::xml_node kind = N(element_).append_child(GeldigeNaam(naam).c_str());
    // A live child index of this thread no longer knows all children of the element.
    KinderGewijzigd();
    kinderen_.emplace(std::string_view(kind.name()), kind.internal_object());
    ZetTekstVan(kind, waarde);
}

RuweKnoop OpenSchrijver::VoegKindToe(const std::string& naam, std::string_view waarde) {
    if (IsLicht(element_)) {
        LichteKnoop* el = AlsLicht(element_);
        // Element, name and text taken from the tree at once.
        LichteKnoop* kind = nullptr;
        MetLichteTekst(waarde, [&](std::string_view t, bool schoon) { kind = el->Boom->VoegToe(el, naam, t, schoon); });
        return AlsRuw(kind);
    }
    const pugi::xml_node kind = N(element_).append_child(naam.c_str());
    KinderGewijzigd();
    ZetTekstVan(kind, waarde);
    return kind.internal_object();
}

RuweKnoop OpenSchrijver::VoegSchoonKindToe(const std::string& naam, std::string_view waarde) {
    if (!IsLicht(element_)) return VoegKindToe(naam, waarde);
    LichteKnoop* el = AlsLicht(element_);
    return AlsRuw(el->Boom->VoegToe(el, naam, waarde, true));
}

void OpenSchrijver::ZetKindWaarde(RuweKnoop kind, std::string_view waarde) { ZetTekstVan(kind, waarde); }

std::string OpenElement::KindWaarde(std::string_view naam) const { return LeesTekst(GeldigeNaam(naam).c_str()); }

RuweKnoop WortelElement(Document& doc, const char* tag, bool declaratie) {
    RuweKnoop wortel = doc.Wortel();
    if (!wortel) return doc.MaakWortel(tag, declaratie);
    if (std::strcmp(N(wortel).name(), tag) != 0) throw EXmlFout("Interface not supported");
    return wortel;
}

// --- lists --------------------------------------------------------------------------

int LijstBasis::Count() const {
    int n = 0;
    if (IsLicht(ouder_)) {
        for (const LichteKnoop* k = AlsLicht(ouder_)->Eerste; k; k = k->Volgende)
            if (IsItem(k, tag_)) ++n;
        return n;
    }
    for (pugi::xml_node k = N(ouder_).first_child(); k; k = k.next_sibling())
        if (IsItem(k, tag_)) ++n;
    return n;
}

RuweKnoop LijstBasis::Item(int index) const {
    if (index >= 0 && IsLicht(ouder_)) {
        int i = 0;
        for (LichteKnoop* k = AlsLicht(ouder_)->Eerste; k; k = k->Volgende)
            if (IsItem(k, tag_) && i++ == index) return AlsRuw(k);
    } else if (index >= 0) {
        int i = 0;
        for (pugi::xml_node k = N(ouder_).first_child(); k; k = k.next_sibling())
            if (IsItem(k, tag_) && i++ == index) return k.internal_object();
    }
    GooiLijstIndexFout(index);
}

Element LijstBasis::Nodes(int index) const { return Element(Item(index)); }

void LijstBasis::Clear() const {
    if (IsLicht(ouder_)) {
        for (LichteKnoop* k = AlsLicht(ouder_)->Eerste; k;) {
            LichteKnoop* volgende = k->Volgende;
            if (IsItem(k, tag_)) LichteBoom::Haal(k);
            k = volgende;
        }
        return;
    }
    KinderGewijzigd();
    pugi::xml_node ouder = N(ouder_);
    pugi::xml_node k = ouder.first_child();
    while (k) {
        pugi::xml_node volgende = k.next_sibling();
        if (IsItem(k, tag_)) ouder.remove_child(k);
        k = volgende;
    }
}

void LijstBasis::Delete(int index) const {
    if (IsLicht(ouder_)) return LichteBoom::Haal(AlsLicht(Item(index)));
    KinderGewijzigd();
    N(ouder_).remove_child(N(Item(index)));
}

int LijstBasis::Remove(const Element& item) const {
    int i = 0;
    if (IsLicht(ouder_)) {
        for (LichteKnoop* k = AlsLicht(ouder_)->Eerste; k; k = k->Volgende) {
            if (!IsItem(k, tag_)) continue;
            if (AlsRuw(k) == item.Knoop()) {
                LichteBoom::Haal(k);
                return i;
            }
            ++i;
        }
        return -1;
    }
    for (pugi::xml_node k = N(ouder_).first_child(); k; k = k.next_sibling()) {
        if (!IsItem(k, tag_)) continue;
        if (k.internal_object() == item.Knoop()) {
            KinderGewijzigd();
            N(ouder_).remove_child(k);
            return i;
        }
        ++i;
    }
    return -1;
}

RuweKnoop LijstBasis::VoegToe() const {
    if (IsLicht(ouder_)) {
        LichteKnoop* ouder = AlsLicht(ouder_);
        LichteKnoop* laatste = nullptr;
        if (toevoegen_ == Toevoegen::NaLaatsteItem)
            for (LichteKnoop* k = ouder->Eerste; k; k = k->Volgende)
                if (IsItem(k, tag_)) laatste = k;
        return AlsRuw(ouder->Boom->VoegToe(ouder, tag_, laatste ? laatste->Volgende : nullptr));
    }
    KinderGewijzigd();
    // The items of a document handed over while it is filled are written in a light tree.
    if (RuweKnoop licht = LichtItem(ouder_, tag_, toevoegen_ == Toevoegen::AchterAan)) return licht;
    pugi::xml_node ouder = N(ouder_);
    if (toevoegen_ == Toevoegen::AchterAan) return ouder.append_child(tag_).internal_object();
    pugi::xml_node laatste;
    for (pugi::xml_node k = ouder.first_child(); k; k = k.next_sibling())
        if (IsItem(k, tag_)) laatste = k;
    if (laatste) return ouder.insert_child_after(tag_, laatste).internal_object();
    return ouder.append_child(tag_).internal_object();
}

RuweKnoop LijstBasis::VoegIn(int index) const {
    int n = Count();
    if (index < 0 || index > n) GooiLijstIndexFout(index);
    if (index == n) return VoegToe();
    if (IsLicht(ouder_)) {
        LichteKnoop* ouder = AlsLicht(ouder_);
        return AlsRuw(ouder->Boom->VoegToe(ouder, tag_, AlsLicht(Item(index))));
    }
    KinderGewijzigd();
    return N(ouder_).insert_child_before(tag_, N(Item(index))).internal_object();
}

Element TekstLijst::Add(std::string_view tekst) const {
    const RuweKnoop item = items_.VoegToe();
    ZetTekstVan(item, tekst);
    return Element(item);
}

Element TekstLijst::Insert(int index, std::string_view tekst) const {
    const RuweKnoop item = items_.VoegIn(index);
    ZetTekstVan(item, tekst);
    return Element(item);
}

const TypeInfo* DocumentInfo::Zoek(std::string_view naam) const {
    for (const TypeInfo& t : Typen)
        if (naam == t.Naam) return &t;
    return nullptr;
}

namespace {

std::string_view LokaleNaam(const char* naam) {
    const char* dubbelepunt = std::strchr(naam, ':');
    return dubbelepunt ? dubbelepunt + 1 : naam;
}

std::string DubbelMelding(const char* tag, const char* ouder) {
    return "Het element <" + std::string(tag) + "> staat meer dan eens in <" + std::string(ouder) +
           ">, waar het één keer hoort; het document wordt niet ingelezen";
}

// The types of one description as DubbelElement walks them, resolved once per process (the
// descriptions are fixed): per type its children's tags with whether each stands once and the
// type below it, and the first child of each tag. Building the lookups per document cost more
// than the walk.
struct TDubbelIndex {
    struct TKind {
        const char* Tag;
        bool Eenmaal;
        bool Eerste;       // the first child of its tag (a tag repeated counts by its first)
        bool Kaal;         // its tag has no ':' (a document's name equal to it has no prefix)
        std::int32_t Sub;  // the type below it, -1 when it is walked no further
    };
    struct TType {
        std::uint32_t Begin = 0, Aantal = 0;  // its children in Kinderen
        bool Elementen = false;
        std::unordered_map<std::string_view, std::uint32_t> OpTag;  // the first child of each tag
    };
    std::vector<TType> Typen;
    std::vector<TKind> Kinderen;
    std::int32_t Wortel = -1;

    explicit TDubbelIndex(const DocumentInfo& info) {
        const auto nr = [&](const TypeInfo* t) { return t ? static_cast<std::int32_t>(t - info.Typen.data()) : -1; };
        Typen.resize(info.Typen.size());
        for (std::size_t i = 0; i < info.Typen.size(); ++i) {
            const TypeInfo& type = info.Typen[i];
            TType& t = Typen[i];
            t.Elementen = type.Vorm == TypeVorm::Elementen;
            t.Begin = static_cast<std::uint32_t>(Kinderen.size());
            t.Aantal = static_cast<std::uint32_t>(type.Elementen.size());
            for (const ElementInfo& e : type.Elementen) {
                const bool onder = e.Type && (e.SoortElement == Soort::Kind || e.SoortElement == Soort::Herhaald);
                const bool eerste =
                    t.OpTag.try_emplace(e.Tag, static_cast<std::uint32_t>(Kinderen.size() - t.Begin)).second;
                Kinderen.push_back({e.Tag, e.SoortElement != Soort::Herhaald, eerste, !std::strchr(e.Tag, ':'),
                                    onder ? nr(info.Zoek(e.Type)) : -1});
            }
        }
        Wortel = nr(info.Zoek(info.Wortel));
    }
};

// The index of one of AlleBeschrijvingen(); nullptr for another description.
const TDubbelIndex* DubbelIndex(const DocumentInfo& info) {
    static const std::vector<std::unique_ptr<TDubbelIndex>> alle = [] {
        std::vector<std::unique_ptr<TDubbelIndex>> v;
        for (const DocumentInfo* d : AlleBeschrijvingen()) v.push_back(std::make_unique<TDubbelIndex>(*d));
        return v;
    }();
    const auto beschrijvingen = AlleBeschrijvingen();
    for (std::size_t i = 0; i < beschrijvingen.size(); ++i)
        if (beschrijvingen[i] == &info) return alle[i].get();
    return nullptr;
}

// The walk of DubbelElement: per single child the element it was last seen in (a number per
// element walked). Each element's children are looked at first and the elements below them
// walked after, in document order, so that the first repetition in document order is the one
// named. While a KindIndex lives, the children of each element walked are listed in it as they
// are looked at (the readers look for repeated elements first), with whether no two of them can
// answer one name: known single children only, none with a prefix.
struct TDubbelZoeker {
    const TDubbelIndex& index;
    std::vector<std::uint32_t> gezienIn;  // per child of Kinderen
    std::uint32_t ouders = 0;
    bool vullen = false;  // the live KindIndex is filled
    // The children to walk further, of each element walked: the type below, or kHerhaald for
    // the child that repeats one (its index in Kinderen in Kind).
    static constexpr std::int32_t kHerhaald = -1;
    struct TVolgende {
        RuweKnoop Knoop;
        std::int32_t Sub;
        std::uint32_t Kind;
    };
    std::vector<TVolgende> volgende;

    std::string Zoek(pugi::xml_node el, std::int32_t typeNr) {
        const TDubbelIndex::TType& type = index.Typen[static_cast<std::size_t>(typeNr)];
        if (!type.Elementen) return {};
        const std::uint32_t dit = ++ouders;
        const TDubbelIndex::TKind* const kinderen = index.Kinderen.data() + type.Begin;
        std::vector<KinderTabel::Kind>* const lijst =
            vullen && tKinderen.BeginLijst(el.internal_object()) ? &tKinderen.Lijst() : nullptr;
        const std::size_t begin = volgende.size();
        bool uniek = true, herhaald = false;
        // A document lists its children in the description's order, mostly: the child after the
        // one found last is tried first, by its whole name (which tells that it has no prefix),
        // before the lookup.
        std::uint32_t verwacht = 0;
        for (pugi::xml_node k = el.first_child(); k; k = k.next_sibling()) {
            // Of an element's children only the elements have a name (a text or a section has
            // none): one call into the library fewer per child.
            const char* volledig = k.name();
            if (!*volledig) continue;
            const char* lokaal = nullptr;  // the name after a prefix
            std::uint32_t i = verwacht;
            const bool opVolgorde = i < type.Aantal && kinderen[i].Eerste;
            if (!opVolgorde || !kinderen[i].Kaal || std::strcmp(kinderen[i].Tag, volledig) != 0) {
                const char* naam = LokaleNaam(volledig).data();
                if (naam != volledig) lokaal = naam;
                // Without a prefix the name was compared already.
                if (!opVolgorde || (!lokaal && kinderen[i].Kaal) || std::strcmp(kinderen[i].Tag, naam) != 0) {
                    const auto gevonden = type.OpTag.find(naam);
                    i = gevonden == type.OpTag.end() ? type.Aantal : gevonden->second;
                }
            }
            if (lijst) lijst->push_back({volledig, lokaal, k.internal_object()});
            if (i == type.Aantal) {
                uniek = false;
                continue;
            }
            verwacht = i + 1;
            const TDubbelIndex::TKind& e = kinderen[i];
            uniek = uniek && !lokaal && e.Eenmaal;
            if (e.Eenmaal) {
                std::uint32_t& laatst = gezienIn[type.Begin + i];
                if (laatst == dit) {
                    volgende.push_back({k.internal_object(), kHerhaald, i});
                    herhaald = true;
                    break;
                }
                laatst = dit;
            }
            if (e.Sub >= 0) volgende.push_back({k.internal_object(), e.Sub, i});
        }
        if (lijst && !herhaald) tKinderen.EindLijst(el.internal_object(), uniek);
        const std::size_t eind = volgende.size();
        for (std::size_t j = begin; j < eind; ++j) {
            const TVolgende v = volgende[j];  // the walk below adds behind these
            std::string fout = v.Sub == kHerhaald ? DubbelMelding(kinderen[v.Kind].Tag, LokaleNaam(el.name()).data())
                                                  : Zoek(N(v.Knoop), v.Sub);
            if (!fout.empty()) return fout;
        }
        volgende.resize(begin);
        return {};
    }
};

}  // namespace

std::string DubbelElement(const Document& doc) {
    const pugi::xml_node wortel = doc.Pugi().document_element();
    const DocumentInfo* info = wortel ? ZoekBeschrijving(LokaleNaam(wortel.name())) : nullptr;
    if (!info) return {};
    std::optional<TDubbelIndex> eigen;
    const TDubbelIndex* bekend = DubbelIndex(*info);
    const TDubbelIndex& index = bekend ? *bekend : eigen.emplace(*info);
    if (index.Wortel < 0) return {};
    TDubbelZoeker zoeker{index, std::vector<std::uint32_t>(index.Kinderen.size()), 0, tKinderen.actief, {}};
    zoeker.volgende.reserve(64);
    return zoeker.Zoek(wortel, index.Wortel);
}

}  // namespace tolvane::xml
