// Loading documents safely: no DTD, a size limit, UTF-8 by default, single-byte documents
// converted, errors that say what is wrong and where.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "model/encoding.h"
#include "xml/binding.h"
#include "xml/document.h"
#include "xml/document_numbers.h"
#include "xml/import.h"

using namespace tolvane;
using namespace tolvane::xml;

namespace {

std::string Fout(const std::function<void()>& f) {
    try {
        f();
    } catch (const EXmlFout& e) {
        return e.what();
    }
    return "(geen fout)";
}

std::string Utf16Le(std::u16string_view t) {
    std::string b;
    for (char16_t c : t) {
        b.push_back(static_cast<char>(c & 0xFF));
        b.push_back(static_cast<char>(c >> 8));
    }
    return b;
}

// ASCII text in code units of `breedte` bytes, without byte-order mark.
std::string Breed(std::string_view ascii, int breedte, bool bigEndian) {
    std::string b;
    for (char c : ascii)
        for (int i = 0; i < breedte; ++i) b.push_back((bigEndian ? i == breedte - 1 : i == 0) ? c : '\0');
    return b;
}

std::string NaamVanLaden(const std::string& bytes) {
    Document d;
    d.LaadBytes(bytes);
    return Element(d.Wortel()).LeesTekst("naam");
}

TEST(Document, CoderingenWordenNaarUtf8Omgezet) {
    struct Geval {
        const char* wat;
        std::string bytes;
        std::string naam;  // UTF-8
    };
    const Geval gevallen[] = {
        {"UTF-8 without declaration", "<d><naam>Ko\xC3\xAB</naam></d>", "Ko\xC3\xAB"},
        {"UTF-8 declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><d><naam>\xE2\x82\xAC</naam></d>",
         "\xE2\x82\xAC"},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF<d><naam>\xC3\xA9</naam></d>", "\xC3\xA9"},
        {"ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><d><naam>Ko\xEB</naam></d>",
         "Ko\xC3\xAB"},
        {"Windows-1252, single quotes", "<?xml version='1.0' encoding='windows-1252'?><d><naam>\x80 5</naam></d>",
         "\xE2\x82\xAC 5"},
        {"UTF-16 with byte-order mark", Utf16Le(u"\uFEFF<d><naam>Ko\u00EB</naam></d>"), "Ko\xC3\xAB"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(NaamVanLaden(g.bytes), g.naam) << g.wat;
}

// A text a library's caller hands over: the bytes of a stored document declared in a single-byte
// encoding are read as the file would be; valid UTF-8 stays what it is, whatever it declares.
TEST(Document, AangereikteTekstVolgtDeVerklaringAlsHijGeenUtf8Is) {
    struct Geval {
        const char* wat;
        std::string tekst;
        std::string naam;  // UTF-8; empty: refused
    };
    const std::string latijn1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    const Geval gevallen[] = {
        {"ISO-8859-1 bytes", latijn1 + "<d><naam>caf\xE9</naam></d>", "caf\xC3\xA9"},
        {"Windows-1252 bytes", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><d><naam>\x80</naam></d>",
         "\xE2\x82\xAC"},
        {"converted by the caller, declaration left", latijn1 + "<d><naam>caf\xC3\xA9</naam></d>", "caf\xC3\xA9"},
        {"UTF-8", "<d><naam>caf\xC3\xA9</naam></d>", "caf\xC3\xA9"},
        {"single-byte without declaration", "<d><naam>caf\xE9</naam></d>", ""},
    };
    for (const auto& g : gevallen) {
        Document d;
        if (g.naam.empty()) {
            EXPECT_EQ(Fout([&] { d.LaadAangereikt(g.tekst); }),
                      "Het XML-document bevat ongeldige UTF-8 op regel 1, kolom 13")
                << g.wat;
            continue;
        }
        d.LaadAangereikt(g.tekst);
        EXPECT_EQ(Element(d.Wortel()).LeesTekst("naam"), g.naam) << g.wat;
    }
}

// One rule for a declared encoding at every door: a file's bytes and the same document handed to
// a library as text get the same answer, and a refusal names the encoding alike.
TEST(Document, EenVerklaringKrijgtAanElkeDeurHetzelfdeAntwoord) {
    struct Geval {
        const char* wat;
        std::string bytes;
        std::string naam;     // UTF-8, when taken
        std::string melding;  // when refused
    };
    const auto met = [](const char* codering, const std::string& naam) {
        return std::string("<?xml version=\"1.0\" encoding=\"") + codering + "\"?><d><naam>" + naam + "</naam></d>";
    };
    const std::string weigering = "Het XML-document heeft een niet-ondersteunde tekencodering: ";
    const Geval gevallen[] = {
        {"UTF-8 bytes declared ISO-8859-1", met("ISO-8859-1", "caf\xC3\xA9"), "caf\xC3\xA9", ""},
        {"ISO-8859-1 bytes declared so", met("ISO-8859-1", "caf\xE9"), "caf\xC3\xA9", ""},
        {"KOI8-R over UTF-8 bytes", met("KOI8-R", "caf\xC3\xA9"), "", weigering + "koi8-r"},
        {"ISO-8859-15", met("ISO-8859-15", "caf\xE9"), "", weigering + "iso-8859-15"},
        {"a name that is none", met("x-onbekend", "cafe"), "", weigering + "x-onbekend"},
    };
    for (const auto& g : gevallen) {
        for (const bool aangereikt : {false, true}) {
            Document d;
            const auto laad = [&] { aangereikt ? d.LaadAangereikt(g.bytes) : d.LaadBytes(g.bytes); };
            const std::string deur = aangereikt ? " (tekst)" : " (bestand)";
            if (!g.melding.empty()) {
                EXPECT_EQ(Fout(laad), g.melding) << g.wat << deur;
                EXPECT_EQ(d.Wortel(), nullptr) << g.wat << deur;
                continue;
            }
            laad();
            EXPECT_EQ(Element(d.Wortel()).LeesTekst("naam"), g.naam) << g.wat << deur;
        }
    }
}

TEST(Document, VerklaringNoemtNaOmzettingUtf8) {
    Document d;
    d.LaadBytes("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<d>\xE9</d>");
    EXPECT_EQ(d.Tekst(false), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><d>\xC3\xA9</d>");
}

TEST(Document, OnveiligeOfFouteInvoerWordtGeweigerd) {
    const std::string dtd = " bevat een DTD (<!DOCTYPE>); documenten met een DTD worden niet ingelezen";
    const std::string zonderBom = " zonder byte-order mark; sla het op in UTF-8 of met een byte-order mark";
    struct Geval {
        const char* wat;
        std::string bytes;
        std::string melding;
    };
    const Geval gevallen[] = {
        {"internal entity", "<!DOCTYPE d [<!ENTITY e \"x\">]><d>&e;</d>", "Het XML-document" + dtd},
        {"external entity",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n<d>&x;</d>",
         "Het XML-document" + dtd},
        {"external DTD", "<!DOCTYPE d SYSTEM \"http://example.invalid/d.dtd\"><d/>", "Het XML-document" + dtd},
        {"entity expansion", "<!DOCTYPE d [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><d>&b;</d>",
         "Het XML-document" + dtd},
        {"undeclared encoding", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><d/>",
         "Het XML-document heeft een niet-ondersteunde tekencodering: shift_jis"},
        {"Windows-1252 without declaration", "<d>\n<naam>Ko\xEB</naam></d>",
         "Het XML-document bevat ongeldige UTF-8 op regel 2, kolom 9"},
        {"overlong UTF-8", "<d>\xC0\xAF</d>", "Het XML-document bevat ongeldige UTF-8 op regel 1, kolom 4"},
        {"byte windows-1252 leaves undefined", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<d>Ko\x81</d>",
         "Het XML-document bevat een byte die in windows-1252 geen teken is (0x81) op regel 2, kolom 6"},
        {"not well-formed", "<d>\n  <a>1</b>\n</d>",
         "Het XML-document is geen geldige XML op regel 2, kolom 9: de eindtag hoort niet bij de begintag"},
        {"empty", "", "Het XML-document is geen geldige XML op regel 1, kolom 1: er staat geen documentelement in"},
        {"UTF-16LE without mark", Breed("<?xml version=\"1.0\"?><d/>", 2, false),
         "Het XML-document is in UTF-16 (little-endian)" + zonderBom},
        {"UTF-16BE without mark", Breed("<d/>", 2, true), "Het XML-document is in UTF-16 (big-endian)" + zonderBom},
        {"UTF-32LE without mark", Breed("<d/>", 4, false), "Het XML-document is in UTF-32 (little-endian)" + zonderBom},
        {"UTF-32BE without mark", Breed(" <d/>", 4, true), "Het XML-document is in UTF-32 (big-endian)" + zonderBom},
    };
    for (const auto& g : gevallen) {
        Document d;
        d.LaadTekst("<vorig/>");
        EXPECT_EQ(Fout([&] { d.LaadBytes(g.bytes); }), g.melding) << g.wat;
        EXPECT_EQ(d.Wortel(), nullptr) << g.wat;  // neither the refused nor the previous document stays
    }
}

// A character XML forbids makes a document not well-formed at every way in, raw or as a
// reference: a parser that decoded &#0; ended the text there and read "16&#0;1660" as 16.
// Where "&#" is no reference (a comment, a CDATA section) and where a reference names an allowed
// character, the document is read.
TEST(Document, TekensDieXmlVerbiedtWordenGeweigerd) {
    const std::string kop = "<?xml version=\"1.0\"?>\n<d>\n  <naam>He";
    struct Geval {
        const char* wat;
        std::string teken;
        std::string reden;  // empty: read, with `naam`
        std::string naam;  // empty: not looked at (a CDATA section is a node of its own)
    };
    const std::string noemt = "\" noemt een teken dat in XML niet mag staan";
    const Geval gevallen[] = {
        {"&#0;", "&#0;", "de tekenverwijzing \"&#0;" + noemt, ""},
        {"&#1;", "&#1;", "de tekenverwijzing \"&#1;" + noemt, ""},
        {"&#xFFFE;", "&#xFFFE;", "de tekenverwijzing \"&#xFFFE;" + noemt, ""},
        {"&#xFFFF;", "&#xffff;", "de tekenverwijzing \"&#xffff;" + noemt, ""},
        {"&#xD800;", "&#xD800;", "de tekenverwijzing \"&#xD800;" + noemt, ""},
        {"&#x110000;", "&#x110000;", "de tekenverwijzing \"&#x110000;" + noemt, ""},
        {"very large", "&#99999999999999;", "de tekenverwijzing \"&#99999999999999;" + noemt, ""},
        {"not closed", "&#12f", "de tekenverwijzing \"&#12\" is niet afgesloten met ';'", ""},
        {"no digits", "&#x;", "de tekenverwijzing \"&#x\" is niet afgesloten met ';'", ""},
        {"raw U+FFFE", "\xEF\xBF\xBE", "het teken U+FFFE mag in XML niet staan", ""},
        {"raw U+FFFF", "\xEF\xBF\xBF", "het teken U+FFFF mag in XML niet staan", ""},
        {"raw 0x01", "\x01", "het stuurteken U+0001 mag in XML niet staan", ""},
        {"raw NUL", std::string(1, '\0'), "het stuurteken U+0000 mag in XML niet staan", ""},
        {"allowed references", "&#x41;&#66;&#9;&#xFFFD;&#x10FFFF;&amp;", "", "HeAB\t\xEF\xBF\xBD\xF4\x8F\xBF\xBF" "&f"},
        {"in a CDATA section", "<![CDATA[&#0;]]>", "", ""},
        {"allowed raw", "\t\xEF\xBF\xBD\xEF\xB7\x90", "", "He\t\xEF\xBF\xBD\xEF\xB7\x90" "f"},
    };
    for (const Geval& g : gevallen) {
        // Also after a comment holding "&#0;", which is no reference there.
        for (const std::string& tekst : {kop + g.teken + "f</naam>\n</d>",
                                         "<?xml version=\"1.0\"?>\n<!-- &#0; --><d>\n  <naam>He" + g.teken + "f</naam>\n</d>"}) {
            // Each way in: a file's bytes, a text, a library's text, pieces, UTF-16 with its mark.
            std::string utf16 = "\xFF\xFE";
            for (char32_t c : NaarCodepunten(tekst)) {
                for (const char16_t u : c > 0xFFFF ? std::u16string{static_cast<char16_t>(0xD7C0 + (c >> 10)),
                                                                     static_cast<char16_t>(0xDC00 | (c & 0x3FF))}
                                                   : std::u16string{static_cast<char16_t>(c)})
                    utf16 += Utf16Le(std::u16string_view(&u, 1));
            }
            const std::function<void(Document&)> deuren[] = {
                [&](Document& d) { d.LaadBytes(tekst); },
                [&](Document& d) { d.LaadTekst(tekst); },
                [&](Document& d) { d.LaadAangereikt(tekst); },
                [&](Document& d) { d.LaadTekstUit({std::string_view(tekst).substr(0, 30), std::string_view(tekst).substr(30)}); },
                [&](Document& d) { d.LaadBytes(utf16); },
            };
            const bool metCommentaar = tekst.find("<!--") != std::string::npos;
            for (std::size_t k = 0; k < std::size(deuren); ++k) {
                SCOPED_TRACE(std::string(g.wat) + ", deur " + std::to_string(k) + (metCommentaar ? ", commentaar" : ""));
                Document d;
                d.LaadTekst("<vorig/>");
                const std::string fout = Fout([&] { deuren[k](d); });
                if (!g.reden.empty()) {
                    EXPECT_EQ(fout, "Het XML-document is geen geldige XML op regel 3, kolom 11: " + g.reden);
                    EXPECT_EQ(d.Wortel(), nullptr);
                } else {
                    ASSERT_EQ(fout, "(geen fout)");
                    if (!g.naam.empty()) {
                        EXPECT_EQ(Element(d.Wortel()).LeesTekst("naam"), g.naam);
                    }
                }
            }
        }
    }
}

TEST(Document, Groottegrens) {
    const std::string tekst = "<d><naam>0123456789</naam></d>";
    Document d;
    EXPECT_EQ(Fout([&] { d.LaadTekst(tekst, 10); }), "Het XML-document is te groot: 30 bytes (ten hoogste 10)");
    EXPECT_EQ(Fout([&] { d.LaadBytes(tekst, 29); }), "Het XML-document is te groot: 30 bytes (ten hoogste 29)");
    d.LaadTekst(tekst, 30);
    EXPECT_EQ(Element(d.Wortel()).LeesTekst("naam"), "0123456789");

    auto pad = std::filesystem::temp_directory_path() /
               ("tolvane_groot_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".xml");
    const std::string inhoud = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><d><naam>\xEB</naam></d>";
    std::ofstream(pad, std::ios::binary) << inhoud;
    EXPECT_EQ(Fout([&] { d.LaadBestand(pad, 20); }), "Het XML-bestand \"" + pad.string() + "\" is te groot: " +
                                                           std::to_string(inhoud.size()) + " bytes (ten hoogste 20)");
    d.LaadBestand(pad);
    EXPECT_EQ(Element(d.Wortel()).LeesTekst("naam"), "\xC3\xAB");
    std::filesystem::remove(pad);
    EXPECT_NE(Fout([&] { d.LaadBestand(pad); }).find("kan niet worden gelezen"), std::string::npos);
}

// A text loaded from pieces is the text loaded whole: the same document, or the same message
// with the place counted in the whole text (the parser works on the pieces' copy in place, which
// it changes, so a failure is told from the pieces again).
TEST(Document, UitStukkenAlsGeheel) {
    struct Geval {
        const char* wat;
        std::string_view a, b, c;
    };
    const Geval gevallen[] = {
        {"document", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<d>\r\n  ", "<naam>Ko&amp;\xC3\xAB</naam>",
         "\r\n  <b>2,5</b>\r\n</d>"},
        {"byte-order mark", "\xEF\xBB\xBF<d>", "<naam>x</naam>", "</d>"},
        {"not well-formed", "<d>\n  <a>1", "</b>\n", "</d>"},
        {"invalid UTF-8", "<d>\n<naam>Ko", "\xEB</naam>", "</d>"},
        {"DTD", "<!DOCTYPE d [<!ENTITY e \"x\">]>", "<d>&e;</d>", ""},
        {"UTF-16 without mark", std::string_view("<\0d\0/\0>\0", 8), "", ""},
        {"empty", "", "", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const std::string geheel = std::string(g.a) + std::string(g.b) + std::string(g.c);
        Document heel, stukken;
        const std::string fout = Fout([&] { heel.LaadTekst(geheel); });
        stukken.LaadTekst("<vorig/>");
        EXPECT_EQ(Fout([&] { stukken.LaadTekstUit({g.a, g.b, g.c}); }), fout);
        if (fout == "(geen fout)")
            EXPECT_EQ(stukken.Tekst(), heel.Tekst());
        else
            EXPECT_EQ(stukken.Wortel(), nullptr);
    }
    Document d;
    EXPECT_EQ(Fout([&] { d.LaadTekstUit({"<d>", "0123", "</d>"}, 10); }),
              "Het XML-document is te groot: 11 bytes (ten hoogste 10)");
    // The nodes point into the kept text: it outlives the pieces and goes with a move.
    {
        std::string a = "<d><naam>", b = "Wim</naam></d>";
        d.LaadTekstUit({a, b});
    }
    Document verplaatst = std::move(d);
    EXPECT_EQ(Element(verplaatst.Wortel()).LeesTekst("naam"), "Wim");
}

// Loading from pieces passes over a start of plain ASCII in blocks before the two checks look at
// the rest: every byte, and the characters that matter, anywhere around the blocks' edges is
// refused or read as a text loaded whole refuses or reads it.
TEST(Document, UitStukkenTekensNaSchoneBlokken) {
    std::vector<std::string> tekens = {"&#0;", "&#x41;", "&amp;", "\xC3\xAB", "\xEF\xBF\xBE", "\xEF\xBF\xBD", "\r\n"};
    for (int b = 0; b < 256; ++b) tekens.emplace_back(1, static_cast<char>(b));
    const std::string kop = "<?xml version=\"1.0\"?>\n<d>\n  <naam>";
    for (const std::size_t plek : {63u, 64u, 79u, 80u, 127u, 128u, 200u}) {
        for (const std::string& teken : tekens) {
            if (teken == "<") continue;
            const std::string voor = kop + std::string(plek - kop.size(), 'x');
            const std::string tekst = voor + teken + "y</naam>\n</d>\n";
            SCOPED_TRACE("byte " + std::to_string(static_cast<unsigned char>(teken[0])) + " (" +
                         std::to_string(teken.size()) + ") op " + std::to_string(plek));
            Document heel, stukken;
            std::string gelezen;
            const std::string fout = Fout([&] {
                heel.LaadTekst(tekst);
                gelezen = Element(heel.Wortel()).LeesTekst("naam");
            });
            EXPECT_EQ(Fout([&] {
                          stukken.LaadTekstUit({std::string_view(tekst).substr(0, 10), std::string_view(tekst).substr(10)});
                          EXPECT_EQ(Element(stukken.Wortel()).LeesTekst("naam"), gelezen);
                      }),
                      fout);
        }
    }
}

// A part loaded from pieces keeps an element's lone text in the element itself: every text, the
// refusal of mixed content, the recognition's texts and a text set afterwards are those of the
// document loaded whole.
TEST(Document, UitStukkenTekstenAlsGeheel) {
    struct Geval {
        const char* inhoud;  // of <naam>
        const char* tekst;   // as read, or nullptr when refused
    };
    const Geval gevallen[] = {
        {"Wim", "Wim"},
        {"Ko&amp;Jo &#233;", "Ko&Jo \xC3\xA9"},
        {"", ""},
        {"  \n ", ""},
        {"<![CDATA[a<b]]>", "a<b"},
        {"x<?pi y?>", "x"},
        {"x<b/>", nullptr},
        {"<b/>x", nullptr},
        {"x<![CDATA[y]]>", nullptr},
        {"<![CDATA[y]]>x", nullptr},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.inhoud);
        const std::string kop = "<ZR013_Input><ZRALG><schema>13<!-- -->00</schema></ZRALG><PLAN><plannaam> a<b>c</b>d </plannaam>";
        const std::string naam = std::string("<naam>") + g.inhoud + "</naam>";
        Document heel, stukken;
        heel.LaadTekst(kop + naam + "</PLAN></ZR013_Input>");
        stukken.LaadTekstUit({kop, naam, "</PLAN></ZR013_Input>"});
        const TXmlHerkenning h = HerkenXML(stukken);
        EXPECT_EQ(h, HerkenXML(heel));
        EXPECT_EQ(h.Schema, 1300);
        EXPECT_EQ(h.PlanNaam, "acd");
        for (Document* d : {&heel, &stukken}) {
            const Element plan(Element(d->Wortel()).Kind("PLAN"));
            if (g.tekst)
                EXPECT_EQ(plan.LeesTekst("naam"), g.tekst);
            else
                EXPECT_EQ(Fout([&] { plan.LeesTekst("naam"); }), "Element \"naam\" bevat geen enkelvoudige tekst (maar elementen of meer dan één knoop)");
            plan.ZetTekst("naam", "nieuw");
            EXPECT_EQ(plan.LeesTekst("naam"), "nieuw");
        }
        EXPECT_EQ(stukken.Tekst(), heel.Tekst());
    }
}

// Numbers in documents: either separator under either process setting; the text itself is
// not changed by loading.
TEST(Document, GetallenMetBeideDecimaaltekens) {
    Document d;
    d.LaadTekst("<d><a>2,5</a><b>2.5</b><c>Kuil 1.2, snede 3,4</c><r0>2,5</r0><r1>0.25</r1><r2>1,005</r2>"
                "<f0>12,6</f0><f1>12.34</f1><f2>0,125</f2><leeg/></d>");
    Element w(d.Wortel());
    for (char teken : {',', '.'}) {
        ZetDecimaalteken(teken);
        EXPECT_FLOAT_EQ(DocGetal(w, "a"), 2.5f) << teken;
        EXPECT_FLOAT_EQ(DocGetal(w, "b"), 2.5f) << teken;
        EXPECT_FLOAT_EQ(DocAfgerondGetal0(w, "r0"), 2.0f) << teken;  // ties to even
        EXPECT_FLOAT_EQ(DocAfgerondGetal1(w, "r1"), 0.2f) << teken;
        EXPECT_FLOAT_EQ(DocAfgerondGetal2(w, "r2"), 1.0f) << teken;
        std::string sep(1, teken);
        EXPECT_EQ(DocFormatTekst0(w, "f0"), "13") << teken;
        EXPECT_EQ(DocFormatTekst1(w, "f1"), "12" + sep + "3") << teken;
        EXPECT_EQ(DocFormatTekst2(w, "f2"), "0" + sep + "12") << teken;
        EXPECT_EQ(DocFormatTekst2(w, "leeg"), "0" + sep + "00") << teken;
        EXPECT_EQ(w.LeesTekst("c"), "Kuil 1.2, snede 3,4") << teken;
    }
    ZetDecimaaltekenUitOmgeving();
}

// Whole numbers in the form "0" writes are taken over as they stand: every text gives what
// rounding and formatting the number gives.
TEST(Document, FormatTekst0AlsAfgerondGetal) {
    for (const char* tekst : {"0", "7", "-7", "1234567", "-1234567", "12345678", "16777217", "-0", "007", "+5",
                              " 5", "5 ", "2,5", "3.5", "-0.4", "1e3", "", "99999999"}) {
        Document d;
        d.LaadTekst(std::string("<d><n>") + tekst + "</n></d>");
        const Element w(d.Wortel());
        EXPECT_EQ(DocFormatTekst0(w, "n"), FormatFloat("0", RondAf(DocGetalUitTekst(tekst, "n"), 0))) << tekst;
    }
}

// An empty or missing element reads as 0; a text that is no finite single is refused by the
// name of its element, never read as 0.
TEST(Document, GetalDatGeenGetalIsWordtGeweigerd) {
    struct Geval {
        const char* inhoud;  // children of <d>
        std::variant<float, std::string> verwacht;
    };
    const std::string geen = "Element \"d/n\" bevat geen getal: ";
    const std::string bereik = "Element \"d/n\" bevat een getal buiten het bereik: ";
    const Geval gevallen[] = {
        {"<n/>", 0.0f},
        {"", 0.0f},  // missing
        {"<n> -7,5 </n>", -7.5f},
        {"<n>1e3</n>", 1000.0f},
        {"<n>3.4e38</n>", 3.4e38f},
        {"<n>drie</n>", geen + "\"drie\""},
        {"<n>NaN</n>", geen + "\"NaN\""},
        {"<n>inf</n>", geen + "\"inf\""},
        {"<n>0x10</n>", geen + "\"0x10\""},
        {"<n>1.234,5</n>", geen + "\"1.234,5\""},
        {"<n>12 kg</n>", geen + "\"12 kg\""},
        {"<n>1e308</n>", bereik + "\"1e308\""},
        {"<n>-1e39</n>", bereik + "\"-1e39\""},
        // A long text is shortened, never inside a UTF-8 character.
        {"<n>negenendertig tekens vooraf, dan een e:\xC3\xAB\xC3\xAB</n>",
         geen + "\"negenendertig tekens vooraf, dan een e:...\""},
    };
    for (const auto& g : gevallen) {
        Document d;
        d.LaadTekst(std::string("<d>") + g.inhoud + "</d>");
        const Element w(d.Wortel());
        std::variant<float, std::string> uit;
        try {
            uit = DocGetal(w, "n");
        } catch (const EXmlFout& e) {
            uit = std::string(e.what());
        }
        EXPECT_EQ(uit, g.verwacht) << g.inhoud;
        // The rounding and formatting forms refuse the same texts.
        if (std::holds_alternative<std::string>(g.verwacht)) {
            EXPECT_EQ(Fout([&] { DocFormatTekst0(w, "n"); }), std::get<std::string>(g.verwacht)) << g.inhoud;
            EXPECT_EQ(Fout([&] { DocAfgerondGetal2(w, "n"); }), std::get<std::string>(g.verwacht)) << g.inhoud;
        }
    }
}

// Whole numbers (soil shares): a fraction reads as 0 as it always did, a text that is no
// number and digits beyond 32 bits are refused.
TEST(Document, GeheelGetal) {
    struct Geval {
        const char* tekst;
        std::variant<std::int32_t, std::string> verwacht;
    };
    const Geval gevallen[] = {
        {"40", 40},
        {" 7", 7},
        {"", 0},
        {"40.0", 0},
        {"40,5", 0},
        {"0x10", "Element \"d/n\" bevat geen getal: \"0x10\""},
        {"$10", "Element \"d/n\" bevat geen getal: \"$10\""},
        {"99999999999", "Element \"d/n\" bevat een getal buiten het bereik: \"99999999999\""},
    };
    for (const auto& g : gevallen) {
        Document d;
        d.LaadTekst("<d/>");
        const Element w(d.Wortel());
        w.ZetTekst("n", g.tekst);
        std::variant<std::int32_t, std::string> uit;
        try {
            uit = DocGeheelGetal(w, "n");
        } catch (const EXmlFout& e) {
            uit = std::string(e.what());
        }
        EXPECT_EQ(uit, g.verwacht) << g.tekst;
    }
}

}  // namespace
