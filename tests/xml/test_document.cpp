// Loading documents safely: no DTD, a size limit, UTF-8 by default, single-byte documents
// converted, errors that say what is wrong and where.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>

#include "xml/binding.h"
#include "xml/document.h"
#include "xml/document_numbers.h"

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

TEST(Document, VerklaringNoemtNaOmzettingUtf8) {
    Document d;
    d.LaadBytes("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<d>\xE9</d>");
    EXPECT_EQ(d.Tekst(false), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><d>\xC3\xA9</d>");
}

TEST(Document, OnveiligeOfFouteInvoerWordtGeweigerd) {
    const std::string dtd = " bevat een DTD (<!DOCTYPE>); documenten met een DTD worden niet ingelezen";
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
        {"not well-formed", "<d>\n  <a>1</b>\n</d>",
         "Het XML-document is geen geldige XML op regel 2, kolom 9: Start-end tags mismatch"},
        {"empty", "", "Het XML-document is geen geldige XML op regel 1, kolom 1: No document element found"},
    };
    for (const auto& g : gevallen) {
        Document d;
        d.LaadTekst("<vorig/>");
        EXPECT_EQ(Fout([&] { d.LaadBytes(g.bytes); }), g.melding) << g.wat;
        EXPECT_EQ(d.Wortel(), nullptr) << g.wat;  // neither the refused nor the previous document stays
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

// Numbers in documents: either separator under either process setting; the text itself is
// not changed by loading.
TEST(Document, GetallenMetBeideDecimaaltekens) {
    Document d;
    d.LaadTekst("<d><a>2,5</a><b>2.5</b><c>Kuil 1.2, snede 3,4</c></d>");
    Element w(d.Wortel());
    for (char teken : {',', '.'}) {
        ZetDecimaalteken(teken);
        EXPECT_FLOAT_EQ(DocGetalUitTekst(w.LeesTekst("a")), 2.5f) << teken;
        EXPECT_FLOAT_EQ(DocGetalUitTekst(w.LeesTekst("b")), 2.5f) << teken;
        EXPECT_FLOAT_EQ(DocAfgerondGetal0("2,5"), 2.0f) << teken;  // ties to even
        EXPECT_FLOAT_EQ(DocAfgerondGetal1("0.25"), 0.2f) << teken;
        EXPECT_FLOAT_EQ(DocAfgerondGetal2("1,005"), 1.0f) << teken;
        std::string sep(1, teken);
        EXPECT_EQ(DocFormatTekst0("12,6"), "13") << teken;
        EXPECT_EQ(DocFormatTekst1("12.34"), "12" + sep + "3") << teken;
        EXPECT_EQ(DocFormatTekst2("0,125"), "0" + sep + "12") << teken;
        EXPECT_EQ(DocFormatTekst2("geen getal"), "0" + sep + "00") << teken;
        EXPECT_EQ(w.LeesTekst("c"), "Kuil 1.2, snede 3,4") << teken;
    }
    ZetDecimaaltekenUitOmgeving();
}

}  // namespace
