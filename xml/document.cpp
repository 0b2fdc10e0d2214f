#include "xml/document.h"

#include <algorithm>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <new>
#include <pugixml.hpp>
#include <system_error>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/encoding.h"
#include "xml/output_tree.h"

namespace tolvane::xml {

namespace {

constexpr unsigned kParseOpties = pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype;
// A part of a document cut into plans is only read: an element's text is kept in the element
// itself rather than in a node of its own, which halves the nodes the parser makes and every
// walk after it passes over. The readers take a text either way (TekstIn).
constexpr unsigned kDeelOpties = kParseOpties | pugi::parse_embed_pcdata;

std::string Plaats(std::string_view bron) {
    if (bron.empty()) return "Het XML-document";
    return "Het XML-bestand \"" + std::string(bron) + "\"";
}

// Line and column (from 1) of a byte offset in a text.
std::string RegelKolom(std::string_view tekst, std::size_t offset) {
    if (offset > tekst.size()) offset = tekst.size();
    std::size_t regel = 1, begin = 0;
    for (std::size_t i = 0; i < offset; ++i)
        if (tekst[i] == '\n') {
            ++regel;
            begin = i + 1;
        }
    return "regel " + std::to_string(regel) + ", kolom " + std::to_string(offset - begin + 1);
}

// Whether a block of 64 bytes holds a byte above ASCII, sixteen bytes per step.
bool BlokHoog(const char* p) {
    using TZestien = unsigned char __attribute__((vector_size(16)));
    TZestien blok[4];
    std::memcpy(blok, p, sizeof blok);
    const TZestien som = blok[0] | blok[1] | blok[2] | blok[3];
    std::uint64_t helften[2];
    std::memcpy(helften, &som, sizeof helften);
    return ((helften[0] | helften[1]) & 0x8080808080808080ULL) != 0;
}

// Offset of the first byte that is not well-formed UTF-8 (overlong forms, surrogates and
// code points above U+10FFFF included); npos when the whole text is valid.
std::size_t OngeldigeUtf8(std::string_view s) {
    std::size_t i = 0, n = s.size();
    while (i < n) {
        // Documents are mostly ASCII: skip such bytes 64, then eight at a time.
        while (i + 64 <= n && !BlokHoog(s.data() + i)) i += 64;
        while (i + 8 <= n) {
            std::uint64_t blok;
            std::memcpy(&blok, s.data() + i, 8);
            if (blok & 0x8080808080808080ULL) break;
            i += 8;
        }
        if (i >= n) break;
        unsigned char b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int extra;
        char32_t c, minimum;
        if ((b & 0xE0) == 0xC0) {
            extra = 1, c = b & 0x1F, minimum = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, c = b & 0x0F, minimum = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, c = b & 0x07, minimum = 0x10000;
        } else {
            return i;
        }
        if (i + extra >= n) return i;
        for (int k = 1; k <= extra; ++k) {
            unsigned char v = static_cast<unsigned char>(s[i + k]);
            if ((v & 0xC0) != 0x80) return i;
            c = (c << 6) | (v & 0x3F);
        }
        if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return i;
        i += extra + 1;
    }
    return std::string_view::npos;
}

// Whether XML 1.0 lets a character stand in a document (its Char production).
constexpr bool IsXmlTeken(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

std::string CodepuntNaam(char32_t c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string t;
    for (int schuif = c > 0xFFFF ? 20 : 12; schuif >= 0; schuif -= 4) t += kHex[(c >> schuif) & 0xF];
    return "U+" + t;
}

// A character a well-formed document cannot hold, found before parsing: the parser would take a
// reference to one (&#0;) as the end of its text, or keep it, and either cuts or passes on a value.
struct TVerbodenTeken {
    std::size_t Plek = std::string_view::npos;
    std::string Reden;
    bool Ampersand = false;  // the text holds an '&' before Plek (VerbodenTeken)
};

// The character reference at `i` ("&#" seen): its end past the ';' and its code point, or a
// reason when it names no character XML allows.
TVerbodenTeken ToetsVerwijzing(std::string_view s, std::size_t i, std::size_t& eind) {
    std::size_t j = i + 2;
    const bool hex = j < s.size() && s[j] == 'x';
    if (hex) ++j;
    const std::size_t cijfers = j;
    char32_t waarde = 0;
    for (; j < s.size() && j - cijfers < 16; ++j) {
        const char c = s[j];
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0) break;
        // Beyond the last code point it stays beyond, whatever digits follow.
        waarde = std::min<char32_t>(waarde * (hex ? 16 : 10) + static_cast<char32_t>(d), 0x110000);
    }
    if (j == cijfers || j >= s.size() || s[j] != ';')
        return {i, "de tekenverwijzing \"" + std::string(s.substr(i, j - i)) + "\" is niet afgesloten met ';'"};
    eind = j + 1;
    if (IsXmlTeken(waarde)) return {};
    return {i, "de tekenverwijzing \"" + std::string(s.substr(i, eind - i)) + "\" noemt een teken dat in XML niet mag staan"};
}

// The character references of the text outside comments, CDATA sections and processing
// instructions (where "&#" is no reference), for a text that holds "&#" at all.
TVerbodenTeken VerkeerdeVerwijzing(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            const auto sla = [&](std::string_view begin, std::string_view einde) {
                if (s.substr(i, begin.size()) != begin) return false;
                const std::size_t e = s.find(einde, i + begin.size());
                i = e == std::string_view::npos ? s.size() : e + einde.size();
                return true;
            };
            if (sla("<!--", "-->") || sla("<![CDATA[", "]]>") || sla("<?", "?>")) continue;
        } else if (s[i] == '&' && i + 1 < s.size() && s[i + 1] == '#') {
            std::size_t eind = i + 2;
            if (TVerbodenTeken f = ToetsVerwijzing(s, i, eind); f.Plek != std::string_view::npos) return f;
            i = eind;
            continue;
        }
        ++i;
    }
    return {};
}

// Whether a block of 64 bytes holds a byte VerbodenTeken looks at (a control character other than
// tab, line feed and carriage return, '&', 0xEF), and with `kHoog` also a byte above ASCII:
// sixteen bytes per comparison, in the vector registers of every target, whatever the compiler
// makes of a loop over bytes. On x86 in SSE2's own operations: the compiler's rendering of the
// same test took half as many again.
template <bool kHoog>
bool BlokOpvallend(const unsigned char* p) {
#if defined(__SSE2__)
    const __m128i nul = _mm_setzero_si128(), k1F = _mm_set1_epi8(0x1F), tab = _mm_set1_epi8('\t'),
                  lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), amp = _mm_set1_epi8('&'),
                  ef = _mm_set1_epi8(static_cast<char>(0xEF));
    __m128i som = nul, hoog = nul;
    for (std::size_t k = 0; k < 64; k += 16) {
        __m128i c;
        std::memcpy(&c, p + k, sizeof c);
        const __m128i stuur = _mm_cmpeq_epi8(_mm_subs_epu8(c, k1F), nul);  // below 0x20
        const __m128i mag = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(c, tab), _mm_cmpeq_epi8(c, lf)), _mm_cmpeq_epi8(c, cr));
        som = _mm_or_si128(som, _mm_andnot_si128(mag, stuur));
        som = _mm_or_si128(som, _mm_or_si128(_mm_cmpeq_epi8(c, amp), _mm_cmpeq_epi8(c, ef)));
        if constexpr (kHoog) hoog = _mm_or_si128(hoog, c);
    }
    // A byte found is all ones, a byte above ASCII has its top bit: one mask of top bits for both.
    if constexpr (kHoog) som = _mm_or_si128(som, hoog);
    return _mm_movemask_epi8(som) != 0;
#else
    using TZestien = unsigned char __attribute__((vector_size(16)));
    // Of the control characters, those a document may hold are taken out at once.
    const auto opvallend = [](TZestien c) {
        return ((c < 0x20) & ~((c == '\t') | (c == '\n') | (c == '\r'))) | (c == '&') | (c == 0xEF);
    };
    TZestien c;
    std::memcpy(&c, p, sizeof c);
    auto som = opvallend(c);
    for (std::size_t k = 16; k < 64; k += 16) {
        std::memcpy(&c, p + k, sizeof c);
        som |= opvallend(c);
    }
    std::uint64_t helften[2];
    std::memcpy(helften, &som, sizeof helften);
    return (helften[0] | helften[1]) != 0 || (kHoog && BlokHoog(reinterpret_cast<const char*>(p)));
#endif
}

// The start of a text, in whole blocks of 64 bytes, that is ASCII and holds no byte VerbodenTeken
// looks at: neither check need look at it again. One pass for both checks over the most of a
// document, which is such text.
std::size_t SchoonBegin(std::string_view s) {
    const auto* const b = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t i = 0;
    while (i + 64 <= s.size() && !BlokOpvallend<true>(b + i)) i += 64;
    return i;
}

// The first character of a UTF-8 text outside XML's Char range: a raw control character (other
// than tab, line feed and carriage return), U+FFFE or U+FFFF, or a character reference to one.
// A block of 64 bytes is first looked at as a whole (BlokOpvallend): most blocks hold none of the
// bytes such a character starts with. The bytes before `vanaf` (a start SchoonBegin gave) are
// known to hold none.
TVerbodenTeken VerbodenTeken(std::string_view s, std::size_t vanaf = 0) {
    const auto* const b = reinterpret_cast<const unsigned char*>(s.data());
    const auto opvallend = [](unsigned char c) {
        return static_cast<unsigned char>(((c < 0x20) & (c != '\t') & (c != '\n') & (c != '\r')) | (c == '&') |
                                          (c == 0xEF));
    };
    TVerbodenTeken rauw;
    bool verwijzingen = false, ampersand = false;
    const auto byte = [&](std::size_t i) {
        if (b[i] < 0x20) {
            rauw = {i, "het stuurteken " + CodepuntNaam(b[i]) + " mag in XML niet staan"};
        } else if (b[i] == 0xEF && i + 2 < s.size() && b[i + 1] == 0xBF && (b[i + 2] & 0xFE) == 0xBE) {
            rauw = {i, "het teken " + CodepuntNaam(0xFFFE + (b[i + 2] & 1)) + " mag in XML niet staan"};
        } else if (b[i] == '&') {
            ampersand = true;
            verwijzingen = verwijzingen || (i + 1 < s.size() && b[i + 1] == '#');
        }
        return rauw.Plek != std::string_view::npos;
    };
    constexpr std::size_t kBlok = 64;
    std::size_t i = vanaf;
    for (bool klaar = false; !klaar && i < s.size(); i += kBlok) {
        const std::size_t n = std::min(kBlok, s.size() - i);
        unsigned char iets = 0;
        if (n == kBlok)
            iets = BlokOpvallend<false>(b + i);
        else
            for (std::size_t k = 0; k < n; ++k) iets |= opvallend(b[i + k]);
        if (iets)
            for (std::size_t k = i; k < i + n && !klaar; ++k) klaar = opvallend(b[k]) && byte(k);
    }
    rauw.Ampersand = ampersand;
    if (!verwijzingen) return rauw;
    TVerbodenTeken verwijzing = VerkeerdeVerwijzing(s.substr(0, std::min(rauw.Plek, s.size())));
    return verwijzing.Plek != std::string_view::npos ? verwijzing : rauw;
}

// The encoding named in the XML declaration at the start of the bytes, in lower case;
// empty when there is no declaration or it names none.
std::string GedeclareerdeCodering(std::string_view bytes) {
    if (bytes.substr(0, 5) != "<?xml") return {};
    std::string_view decl = bytes.substr(0, bytes.find("?>"));
    std::size_t p = decl.find("encoding");
    if (p == std::string_view::npos) return {};
    p += 8;
    while (p < decl.size() && (decl[p] == ' ' || decl[p] == '\t' || decl[p] == '\r' || decl[p] == '\n')) ++p;
    if (p >= decl.size() || decl[p] != '=') return {};
    ++p;
    while (p < decl.size() && (decl[p] == ' ' || decl[p] == '\t' || decl[p] == '\r' || decl[p] == '\n')) ++p;
    if (p >= decl.size() || (decl[p] != '"' && decl[p] != '\'')) return {};
    char aanhaling = decl[p++];
    std::size_t eind = decl.find(aanhaling, p);
    if (eind == std::string_view::npos) return {};
    return KleineLetters(decl.substr(p, eind - p));
}

bool IsUtf8Naam(const std::string& c) { return c.empty() || c == "utf-8" || c == "utf8"; }

// Single-byte encodings read as Windows-1252 (a superset of ISO-8859-1's printable characters,
// and what documents labelled ISO-8859-1 hold in practice).
bool IsCp1252Naam(const std::string& c) {
    for (const char* naam : {"iso-8859-1", "iso8859-1", "iso_8859-1", "latin1", "latin-1", "l1", "cp819",
                             "windows-1252", "cp1252", "x-cp1252", "us-ascii", "ascii"})
        if (c == naam) return true;
    return false;
}

bool HeeftUtf16Of32Bom(std::string_view b) {
    auto is = [&](std::initializer_list<unsigned char> bom) {
        if (b.size() < bom.size()) return false;
        std::size_t i = 0;
        for (unsigned char x : bom)
            if (static_cast<unsigned char>(b[i++]) != x) return false;
        return true;
    };
    return is({0xFF, 0xFE}) || is({0xFE, 0xFF}) || is({0x00, 0x00, 0xFE, 0xFF});
}

// A document in UTF-16 or UTF-32 without a byte-order mark, recognised by the zero bytes of its
// first (ASCII) character; its name, or empty for anything else.
const char* CoderingZonderBom(std::string_view b) {
    if (b.size() < 4) return "";
    auto nul = [&](std::size_t i) { return b[i] == '\0'; };
    if (nul(0) && nul(1) && nul(2) && !nul(3)) return "UTF-32 (big-endian)";
    if (!nul(0) && nul(1) && nul(2) && nul(3)) return "UTF-32 (little-endian)";
    if (nul(0) && !nul(1) && nul(2) && !nul(3)) return "UTF-16 (big-endian)";
    if (!nul(0) && nul(1) && !nul(2) && nul(3)) return "UTF-16 (little-endian)";
    return "";
}

void ControleerGrootte(std::size_t grootte, std::size_t max, std::string_view bron) {
    if (grootte > max)
        throw EXmlFout(Plaats(bron) + " is te groot: " + std::to_string(grootte) + " bytes (ten hoogste " +
                       std::to_string(max) + ")");
}

struct TekstSchrijver : pugi::xml_writer {
    std::string tekst;
    void write(const void* data, std::size_t n) override { tekst.append(static_cast<const char*>(data), n); }
};

struct NaarTekst : pugi::xml_writer {
    std::string& tekst;
    explicit NaarTekst(std::string& t) : tekst(t) {}
    void write(const void* data, std::size_t n) override { tekst.append(static_cast<const char*>(data), n); }
};

std::string PugiTekst(const pugi::xml_document& doc, bool ingesprongen = true) {
    TekstSchrijver w;
    doc.save(w, "  ", ingesprongen ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
    return std::move(w.tekst);
}

// The stream whose items this thread writes in a light tree.
thread_local DocumentStroom* tStroom = nullptr;

}  // namespace

Document::Document() : doc_(std::make_unique<pugi::xml_document>()) {}
// The nodes of a document that goes away must not stay in an index of lookups.
Document::~Document() { VergeetKindIndex(); }
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&& ander) noexcept {
    VergeetKindIndex();
    doc_ = std::move(ander.doc_);
    eigen_ = std::move(ander.eigen_);
    return *this;
}

namespace {

void NaParse(pugi::xml_document& doc, std::string_view bron);

// What the parser found wrong, in the words of the messages it stands in.
const char* ParseFoutTekst(pugi::xml_parse_status status) {
    switch (status) {
        case pugi::status_no_document_element: return "er staat geen documentelement in";
        case pugi::status_end_element_mismatch: return "de eindtag hoort niet bij de begintag";
        case pugi::status_bad_start_element: return "een begintag is onvolledig of onjuist";
        case pugi::status_bad_end_element: return "een eindtag is onvolledig of onjuist";
        case pugi::status_bad_attribute: return "een attribuut is onvolledig of onjuist";
        case pugi::status_bad_pcdata: return "een tekst is onvolledig of onjuist";
        case pugi::status_bad_cdata: return "een CDATA-sectie is onvolledig of onjuist";
        case pugi::status_bad_comment: return "commentaar is onvolledig of onjuist";
        case pugi::status_bad_pi: return "een declaratie of verwerkingsinstructie is onvolledig of onjuist";
        case pugi::status_bad_doctype: return "een DOCTYPE is onvolledig of onjuist";
        case pugi::status_unrecognized_tag: return "een tag is niet te herkennen";
        case pugi::status_append_invalid_root: return "het document kan hier niet worden ingevoegd";
        default: return "de tekst kon niet worden gelezen";
    }
}

// Parses into the document; refuses DTDs and names the place of a syntax error.
void ParseIn(pugi::xml_document& doc, const void* data, std::size_t n, pugi::xml_encoding codering,
             std::string_view tekstVoorPlaats, std::string_view bron) {
    pugi::xml_parse_result r = doc.load_buffer(data, n, kParseOpties, codering);
    if (!r) {
        doc.reset();  // a failed parse keeps what it read so far
        // Memory that ran out says nothing about the text.
        if (r.status == pugi::status_out_of_memory) throw std::bad_alloc();
        throw EXmlFout(Plaats(bron) + " is geen geldige XML op " +
                       RegelKolom(tekstVoorPlaats, static_cast<std::size_t>(r.offset)) + ": " + ParseFoutTekst(r.status));
    }
    NaParse(doc, bron);
}

// The deepest nesting a document may have; ours nest a dozen levels.
constexpr int kMaxDiepte = 100;

// What every parse that succeeded is checked for and given.
void NaParse(pugi::xml_document& doc, std::string_view bron) {
    for (pugi::xml_node k = doc.first_child(); k; k = k.next_sibling()) {
        if (k.type() == pugi::node_doctype) {
            doc.reset();
            throw EXmlFout(Plaats(bron) + " bevat een DTD (<!DOCTYPE>); documenten met een DTD worden niet ingelezen");
        }
    }
    // No document of ours nests more than a dozen levels: thousands are a hostile or broken file,
    // which a reader would otherwise take as an element with empty children. The library's own
    // walk: a walk through the node accessors cost three times as much, for every part read.
    struct TDiepte final : pugi::xml_tree_walker {
        pugi::xml_node teDiep;
        bool for_each(pugi::xml_node& k) override {
            if (depth() < kMaxDiepte || k.type() != pugi::node_element) return true;
            teDiep = k;
            return false;
        }
    } diepte;
    if (!doc.traverse(diepte)) {
        const std::string naam = diepte.teDiep.name();
        doc.reset();
        throw EXmlFout(Plaats(bron) + " is dieper genest dan " + std::to_string(kMaxDiepte) + " niveaus (bij <" +
                       naam + ">); zo'n document wordt niet ingelezen");
    }
    // The text inside is UTF-8 now, whatever the document declared.
    for (pugi::xml_node k = doc.first_child(); k; k = k.next_sibling())
        if (k.type() == pugi::node_declaration)
            if (pugi::xml_attribute a = k.attribute("encoding")) a.set_value("UTF-8");
}

void LaadUtf8(pugi::xml_document& doc, std::string_view utf8, std::string_view bron) {
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
    // The parser would only report a syntax error somewhere in the first line.
    if (const char* codering = CoderingZonderBom(utf8); *codering)
        throw ECoderingFout(Plaats(bron) + " is in " + codering +
                       " zonder byte-order mark; sla het op in UTF-8 of met een byte-order mark");
    std::size_t fout = OngeldigeUtf8(utf8);
    if (fout != std::string_view::npos)
        throw ECoderingFout(Plaats(bron) + " bevat ongeldige UTF-8 op " + RegelKolom(utf8, fout));
    if (const TVerbodenTeken f = VerbodenTeken(utf8); f.Plek != std::string_view::npos)
        throw EXmlFout(Plaats(bron) + " is geen geldige XML op " + RegelKolom(utf8, f.Plek) + ": " + f.Reden);
    ParseIn(doc, utf8.data(), utf8.size(), pugi::encoding_utf8, utf8, bron);
}

// A document in UTF-16 or UTF-32 with its byte-order mark, as UTF-8, so that it is checked as
// every other document is; nullopt when its units are no text of that encoding (`plek` the
// offset of the unit).
std::optional<std::string> BreedNaarUtf8(std::string_view b, std::size_t& plek, const char*& naam) {
    const auto u = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(b[i])); };
    int breedte = 2;
    bool groot = false;  // big-endian
    if (b.size() >= 4 && u(0) == 0xFF && u(1) == 0xFE && u(2) == 0 && u(3) == 0) breedte = 4;
    else if (b.size() >= 4 && u(0) == 0 && u(1) == 0 && u(2) == 0xFE && u(3) == 0xFF) breedte = 4, groot = true;
    else groot = u(0) == 0xFE;
    naam = breedte == 4 ? "UTF-32" : "UTF-16";
    const auto eenheid = [&](std::size_t i) {
        char32_t w = 0;
        for (int k = 0; k < breedte; ++k) w |= u(i + static_cast<std::size_t>(groot ? breedte - 1 - k : k)) << (8 * k);
        return w;
    };
    std::u32string tekens;
    const std::size_t n = b.size() - b.size() % static_cast<std::size_t>(breedte);
    for (std::size_t i = static_cast<std::size_t>(breedte); i < n; i += static_cast<std::size_t>(breedte)) {
        char32_t c = eenheid(i);
        if (breedte == 2 && c >= 0xD800 && c <= 0xDBFF && i + 2 < n && eenheid(i + 2) >= 0xDC00 &&
            eenheid(i + 2) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (eenheid(i + 2) - 0xDC00);
            i += 2;
        } else if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            plek = i;
            return std::nullopt;
        }
        tekens.push_back(c);
    }
    if (n != b.size()) {
        plek = n;
        return std::nullopt;
    }
    return NaarUtf8(tekens);
}

// The one rule for a declared encoding, at every door (files and texts handed to a library):
// UTF-8 (or none) and the single-byte names read as Windows-1252 are taken, any other name is
// refused naming it. A single-byte declaration over bytes that are valid UTF-8 beyond ASCII is
// read as UTF-8: such bytes are almost never meant as Windows-1252, and a caller that converted
// a document into text left its declaration as it was.
bool AlsUtf8Gelezen(const std::string& codering, std::string_view bytes) {
    if (!IsCp1252Naam(codering)) return false;
    const bool nietAscii = std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return nietAscii && OngeldigeUtf8(bytes) == std::string_view::npos;
}

void LaadRuw(pugi::xml_document& doc, std::string_view bytes, std::string_view bron) {
    if (HeeftUtf16Of32Bom(bytes)) {
        std::size_t plek = 0;
        const char* naam = "";
        const std::optional<std::string> utf8 = BreedNaarUtf8(bytes, plek, naam);
        if (!utf8)
            throw ECoderingFout(Plaats(bron) + " bevat ongeldige " + naam + " bij byte " + std::to_string(plek));
        LaadUtf8(doc, *utf8, bron);
        return;
    }
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        LaadUtf8(doc, bytes, bron);
        return;
    }
    const std::string codering = GedeclareerdeCodering(bytes);
    if (IsUtf8Naam(codering) || AlsUtf8Gelezen(codering, bytes)) {
        LaadUtf8(doc, bytes, bron);
    } else if (IsCp1252Naam(codering)) {
        // Five bytes the code page leaves without a character would become a control character,
        // and a blank in the text, without a word.
        if (const std::size_t p = bytes.find_first_of("\x81\x8D\x8F\x90\x9D"); p != std::string_view::npos) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            const auto b = static_cast<unsigned char>(bytes[p]);
            throw ECoderingFout(Plaats(bron) + " bevat een byte die in windows-1252 geen teken is (0x" + kHex[b >> 4] +
                                kHex[b & 15] + ") op " + RegelKolom(bytes, p));
        }
        LaadUtf8(doc, Cp1252NaarUtf8(bytes), bron);
    } else {
        throw ECoderingFout(Plaats(bron) + " heeft een niet-ondersteunde tekencodering: " + codering);
    }
}

}  // namespace

std::optional<std::string> AlsUtf8Tekst(std::string bytes) {
    if (HeeftUtf16Of32Bom(bytes)) return std::nullopt;
    if (std::string_view(bytes).substr(0, 3) == "\xEF\xBB\xBF") return bytes.substr(3);
    const std::string codering = GedeclareerdeCodering(bytes);
    if (IsUtf8Naam(codering) || AlsUtf8Gelezen(codering, bytes)) return bytes;
    if (IsCp1252Naam(codering)) return Cp1252NaarUtf8(bytes);
    return std::nullopt;
}

// Whatever fails, the document is left empty rather than half loaded.
void Document::LaadBytes(std::string_view bytes, std::size_t maxGrootte) {
    VergeetKindIndex();
    doc_->reset();
    eigen_.reset();
    ControleerGrootte(bytes.size(), maxGrootte, {});
    LaadRuw(*doc_, bytes, {});
}

void Document::LaadTekst(std::string_view utf8, std::size_t maxGrootte) {
    VergeetKindIndex();
    doc_->reset();
    eigen_.reset();
    ControleerGrootte(utf8.size(), maxGrootte, {});
    LaadUtf8(*doc_, utf8, {});
}

void Document::LaadAangereikt(std::string_view tekst, std::size_t maxGrootte) {
    // Valid UTF-8 is taken as such, whatever it declares: a caller that converted the text into
    // a string left the declaration as it was.
    // The declaration is judged by the rule of the file doors (AlsUtf8Gelezen).
    const std::string_view zonderBom = tekst.substr(0, 3) == "\xEF\xBB\xBF" ? tekst.substr(3) : tekst;
    const std::string codering = GedeclareerdeCodering(zonderBom);
    if (!IsUtf8Naam(codering) && !IsCp1252Naam(codering)) {
        VergeetKindIndex();
        doc_->reset();
        eigen_.reset();
        throw ECoderingFout(Plaats({}) + " heeft een niet-ondersteunde tekencodering: " + codering);
    }
    if (OngeldigeUtf8(zonderBom) != std::string_view::npos && IsCp1252Naam(codering))
        LaadBytes(tekst, maxGrootte);
    else
        LaadTekst(tekst, maxGrootte);
}

void Document::LaadTekstUit(std::initializer_list<std::string_view> stukken, std::size_t maxGrootte) {
    VergeetKindIndex();
    doc_->reset();
    eigen_.reset();
    std::size_t n = 0;
    for (std::string_view s : stukken) n += s.size();
    ControleerGrootte(n, maxGrootte, {});
    auto tekst = std::make_unique_for_overwrite<char[]>(n + 1);
    char* p = tekst.get();
    for (std::string_view s : stukken) {
        std::memcpy(p, s.data(), s.size());
        p += s.size();
    }
    std::string_view utf8(tekst.get(), n);
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
    TVerbodenTeken verboden;
    const std::size_t schoon = SchoonBegin(utf8);
    if (!*CoderingZonderBom(utf8) && OngeldigeUtf8(utf8.substr(schoon)) == std::string_view::npos &&
        (verboden = VerbodenTeken(utf8, schoon)).Plek == std::string_view::npos) {
        // Only an '&' starts a reference: a text without one is parsed without looking for them.
        const unsigned opties = verboden.Ampersand ? kDeelOpties : kDeelOpties & ~pugi::parse_escapes;
        if (doc_->load_buffer_inplace(tekst.get() + (utf8.data() - tekst.get()), utf8.size(), opties,
                                      pugi::encoding_utf8)) {
            eigen_ = std::move(tekst);
            NaParse(*doc_, {});
            return;
        }
        doc_->reset();
    }
    // A text that fails is told as LaadTekst tells it, from the pieces again: the parser has
    // changed the text in place.
    std::string geheel;
    geheel.reserve(n);
    for (std::string_view s : stukken) geheel += s;
    LaadUtf8(*doc_, geheel, {});
}

void Document::LaadBestand(const std::filesystem::path& pad, std::size_t maxGrootte) {
    VergeetKindIndex();
    doc_->reset();
    eigen_.reset();
    std::string bron = pad.string();
    std::error_code ec;
    std::uintmax_t grootte = std::filesystem::file_size(pad, ec);
    if (ec) throw EXmlFout(Plaats(bron) + " kan niet worden gelezen: " + ec.message());
    ControleerGrootte(static_cast<std::size_t>(grootte), maxGrootte, bron);
    std::ifstream f(pad, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(grootte), '\0');
    if (!f || !f.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw EXmlFout(Plaats(bron) + " kan niet worden gelezen");
    LaadRuw(*doc_, bytes, bron);
}

std::string Document::Tekst(bool ingesprongen) const { return PugiTekst(Pugi(), ingesprongen); }

pugi::xml_document& Document::Pugi() {
    if (tStroom) tStroom->KopieerInBoom(*this);
    return *doc_;
}

const pugi::xml_document& Document::Pugi() const {
    if (tStroom) tStroom->KopieerInBoom(*this);
    return *doc_;
}

RuweKnoop Document::Wortel() const { return doc_->document_element().internal_object(); }

RuweKnoop Document::MaakWortel(const char* tag, bool declaratie) {
    VergeetKindIndex();
    if (declaratie) {
        pugi::xml_node d = doc_->prepend_child(pugi::node_declaration);
        d.append_attribute("version") = "1.0";
        d.append_attribute("encoding") = "UTF-8";
    }
    return doc_->append_child(tag).internal_object();
}

DocumentStroom::DocumentStroom(Document& doc, const char* item, std::function<void(std::string_view)> uit)
    : doc_(doc), item_(item), uit_(std::move(uit)), vorige_(tStroom) {
    tStroom = this;
}

DocumentStroom::~DocumentStroom() {
    if (tStroom == this) tStroom = vorige_;
}

RuweKnoop DocumentStroom::NieuwItem(RuweKnoop ouder, const char* tag, bool achterAan) {
    if (!ouder || ouder != doc_.Wortel() || std::strcmp(tag, item_) != 0) return nullptr;
    pugi::xml_node wortel(ouder);
    pugi::xml_node laatste;
    if (!achterAan)
        for (pugi::xml_node k = wortel.first_child(); k; k = k.next_sibling())
            if (k.type() == pugi::node_element && std::strcmp(k.name(), tag) == 0) laatste = k;
    const pugi::xml_node plek = laatste ? wortel.insert_child_after(tag, laatste) : wortel.append_child(tag);
    std::unique_ptr<LichteBoom> boom;
    if (vrij_.empty()) {
        boom = std::make_unique<LichteBoom>();
    } else {
        boom = std::move(vrij_.back());
        vrij_.pop_back();
    }
    LichteKnoop* item = boom->MaakWortel(tag);
    licht_.push_back({plek.internal_object(), std::move(boom)});
    return AlsRuw(item);
}

const LichteBoom* DocumentStroom::LichtVan(RuweKnoop plek) const {
    for (const LichtDeel& l : licht_)
        if (l.Plek == plek) return l.Boom.get();
    return nullptr;
}

void DocumentStroom::KopieerInBoom(const Document& doc) {
    if (&doc != &doc_) return;
    for (const LichtDeel& l : licht_) l.Boom->Kopieer(pugi::xml_node(l.Plek));
}

void DocumentStroom::Schrijf() {
    pugi::xml_node wortel(doc_.Wortel());
    if (!wortel) return;
    pugi::xml_node eerste = laatste_ ? pugi::xml_node(laatste_).next_sibling() : wortel.first_child();
    if (!eerste) return;
    if (!begonnen_) {
        // What stands before and after the children comes from the document itself, once: the
        // children as the node tree prints them (the light items as their places) found in it.
        TekstSchrijver w;
        for (pugi::xml_node k = eerste; k; k = k.next_sibling())
            k.print(w, "  ", pugi::format_indent, pugi::encoding_utf8, 1);
        const std::string heel = PugiTekst(*doc_.doc_);
        const std::size_t plek = heel.rfind(w.tekst);
        if (plek == std::string::npos) throw EXmlFout("Document in delen: de delen vormen het document niet");
        uit_(std::string_view(heel).substr(0, plek));
        staart_ = heel.substr(plek + w.tekst.size());
        begonnen_ = true;
    }
    // Each child as the whole document prints it: one level in, indented by two blanks; an item
    // of a light tree printed from there.
    for (pugi::xml_node k = eerste; k; k = k.next_sibling()) {
        if (const LichteBoom* boom = LichtVan(k.internal_object())) {
            uit_(boom->Schrijf(1));
        } else {
            tekst_.clear();
            NaarTekst w(tekst_);
            k.print(w, "  ", pugi::format_indent, pugi::encoding_utf8, 1);
            uit_(tekst_);
        }
    }
    VergeetKindIndex();
    for (pugi::xml_node k = eerste; k;) {
        const pugi::xml_node volgende = k.next_sibling();
        if (k.type() == pugi::node_element && std::strcmp(k.name(), item_) == 0)
            wortel.remove_child(k);
        else
            laatste_ = k.internal_object();
        k = volgende;
    }
    // The light items are all handed over now: their trees are kept for the next ones.
    for (LichtDeel& l : licht_) vrij_.push_back(std::move(l.Boom));
    licht_.clear();
}

void DocumentStroom::Sluit() {
    if (!begonnen_ && licht_.empty()) return uit_(PugiTekst(*doc_.doc_));
    Schrijf();
    if (!begonnen_) return uit_(PugiTekst(*doc_.doc_));
    uit_(staart_);
}

RuweKnoop LichtItem(RuweKnoop ouder, const char* tag, bool achterAan) {
    return tStroom ? tStroom->NieuwItem(ouder, tag, achterAan) : nullptr;
}

}  // namespace tolvane::xml
