// The rules of the binding runtime that the readers rely on: lookup and creation of children,
// the text rule, Integer and Boolean conversions with their error texts, setters and lists.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "xml/binding.h"
#include "xml/document.h"

using namespace tolvane;
using namespace tolvane::xml;

namespace {

Document Laad(const std::string& tekst) {
    Document d;
    d.LaadTekst(tekst);
    return d;
}

Element Wortel(Document& d) { return Element(d.Wortel()); }

// The result of a getter: its value or the text of its failure.
template <class T, class F>
std::variant<T, std::string> Uitkomst(F&& f) {
    try {
        return f();
    } catch (const EXmlFout& e) {
        return std::string(e.what());
    }
}

// A failing Integer or Boolean getter names the element and its text, as the numbers do.
std::string NullInteger() { return "Element \"d/i\" bevat geen geheel getal: \"\""; }
std::string StrInteger(const char* tekst) {
    return "Element \"d/i\" bevat geen geheel getal: \"" + std::string(tekst) + "\"";
}
std::string StrBoolean(const char* tekst) {
    return "Element \"d/b\" bevat geen ja/nee-waarde (true of false): \"" + std::string(tekst) + "\"";
}
const std::string kNullBoolean = StrBoolean("");
const std::string kGeenTekstknoop = "Element \"i\" bevat geen enkelvoudige tekst (maar elementen of meer dan één knoop)";

struct IntegerGeval {
    const char* inhoud;  // children of <d>
    std::variant<std::int32_t, std::string> verwacht;
};

TEST(Binding, IntegerGetter) {
    const IntegerGeval gevallen[] = {
        {"<i>12</i>", 12},
        {"<i>-7</i>", -7},
        {"<i>+3</i>", 3},
        {"<i> 42 </i>", 42},
        {"<i><![CDATA[8]]></i>", 8},
        {"<i>2147483647</i>", 2147483647},
        {"<i>true</i>", 1},
        {"<i>FALSE</i>", 0},
        {"<i/>", NullInteger()},
        {"<i></i>", NullInteger()},
        {"", NullInteger()},                              // missing: created empty, then null
        {"<I>5</I>", NullInteger()},                      // other letter case is another element
        {"<i>abc</i>", StrInteger("abc")},
        {"<i>2.5</i>", StrInteger("2.5")},                // a fraction is no Integer, with either separator
        {"<i>2,5</i>", StrInteger("2,5")},
        {"<i>2147483648</i>", StrInteger("2147483648")},  // beyond 32 bits
        {"<i>1e3</i>", StrInteger("1e3")},
        {"<i>0x10</i>", StrInteger("0x10")},
        {"<i><x/></i>", kGeenTekstknoop},
        {"<i>1<x/></i>", kGeenTekstknoop},
        {"<i>7</i><i>8</i>", 7},            // the first of two is used
        {"<p:i>9</p:i>", 9},                // found by its local name
    };
    for (const auto& g : gevallen) {
        Document d = Laad(std::string("<d>") + g.inhoud + "</d>");
        auto uit = Uitkomst<std::int32_t>([&] { return Wortel(d).LeesInteger("i"); });
        EXPECT_EQ(uit, g.verwacht) << g.inhoud;
    }
}

struct BooleanGeval {
    const char* inhoud;
    std::variant<bool, std::string> verwacht;
};

TEST(Binding, BooleanGetter) {
    const BooleanGeval gevallen[] = {
        {"<b>TRUE</b>", true},  {"<b>True</b>", true},   {"<b>true</b>", true},   {"<b>1</b>", true},
        {"<b>1.0</b>", true},   {"<b>0</b>", false},     {"<b>false</b>", false}, {"<b>0.0</b>", false},
        {"<b/>", kNullBoolean}, {"", kNullBoolean},      {"<b>ja</b>", StrBoolean("ja")},
        {"<b>yes</b>", StrBoolean("yes")}, {"<b>nan</b>", StrBoolean("nan")},
        // A number other than 0 or 1 is named, not taken as yes.
        {"<b>-2</b>", StrBoolean("-2")}, {"<b>2</b>", StrBoolean("2")}, {"<b>-1</b>", StrBoolean("-1")},
        {"<b>1e5</b>", StrBoolean("1e5")}, {"<b>0,5</b>", StrBoolean("0,5")}, {"<b>-551</b>", StrBoolean("-551")},
    };
    for (const auto& g : gevallen) {
        Document d = Laad(std::string("<d>") + g.inhoud + "</d>");
        auto uit = Uitkomst<bool>([&] { return Wortel(d).LeesBoolean("b"); });
        EXPECT_EQ(uit, g.verwacht) << g.inhoud;
    }
}

TEST(Binding, TekstGetterLaatTekstOngemoeid) {
    struct Geval {
        const char* inhoud;
        std::string verwacht;  // the text, or the failure's message
        bool faalt = false;
    };
    const Geval gevallen[] = {
        {"<t>abc</t>", "abc"},
        {"<t> 1,5 kg; 2.5 &amp; meer </t>", " 1,5 kg; 2.5 & meer "},
        {"<t>Ko\xC3\xAB</t>", "Ko\xC3\xAB"},
        {"<t/>", ""},
        {"", ""},
        {"<t><x>1</x></t>", "Element \"t\" bevat geen enkelvoudige tekst (maar elementen of meer dan één knoop)", true},
    };
    for (const auto& g : gevallen) {
        Document d = Laad(std::string("<d>") + g.inhoud + "</d>");
        try {
            EXPECT_EQ(Wortel(d).LeesTekst("t"), g.verwacht) << g.inhoud;
            EXPECT_FALSE(g.faalt) << g.inhoud;
        } catch (const EXmlFout& e) {
            EXPECT_EQ(e.what(), g.verwacht) << g.inhoud;
            EXPECT_TRUE(g.faalt) << g.inhoud;
        }
    }
}

TEST(Binding, OntbrekendElementWordtAangemaaktAlsLaatsteKind) {
    Document d = Laad("<d><a>1</a><leeg/></d>");
    Element w = Wortel(d);
    EXPECT_EQ(w.LeesTekst("t"), "");
    EXPECT_EQ(w.LeesTekst("leeg"), "");
    EXPECT_EQ(d.Tekst(false), "<?xml version=\"1.0\"?><d><a>1</a><leeg></leeg><t></t></d>");
    // A missing complex child is an empty element whose own children are created in turn.
    Element kind(w.Kind("sectie"));
    EXPECT_EQ(kind.LeesTekst("naam"), "");
    EXPECT_THROW(kind.LeesInteger("nr"), EXmlFout);
    EXPECT_EQ(d.Tekst(false),
              "<?xml version=\"1.0\"?><d><a>1</a><leeg></leeg><t></t><sectie><naam></naam><nr></nr></sectie></d>");
}

TEST(Binding, SettersSchrijvenDeWaardeAlsEnigeTekst) {
    Document d = Laad("<d><t><x/>oud</t><i>5</i></d>");
    Element w = Wortel(d);
    w.ZetTekst("t", "a & b");
    w.ZetInteger("i", -12);
    w.ZetBoolean("b", true);
    w.ZetBoolean("c", false);
    w.ZetTekst("leeg", "");
    EXPECT_EQ(w.LeesTekst("t"), "a & b");
    EXPECT_EQ(w.LeesInteger("i"), -12);
    EXPECT_TRUE(w.LeesBoolean("b"));
    EXPECT_EQ(d.Tekst(false), "<?xml version=\"1.0\"?><d><t>a &amp; b</t><i>-12</i><b>true</b><c>false</c>"
                              "<leeg></leeg></d>");
}

// Names of the items of a list, in document order, with the other children between them.
std::string Kinderen(Document& d) {
    std::string s;
    Element w = Wortel(d);
    LijstBasis alles(w.Knoop(), "r");
    for (int i = 0; i < alles.Count(); ++i) s += alles.Nodes(i).LeesTekst("n") + " ";
    return s;
}

TEST(Binding, LijstIsLevendeGeordendeWeergave) {
    Document d = Laad("<d><r><n>a</n></r><x/><r><n>b</n></r><y/></d>");
    Lijst<Element> lijst(Wortel(d).Knoop(), "r");
    EXPECT_EQ(lijst.Count(), 2);  // other children are not counted
    EXPECT_EQ(lijst[1].LeesTekst("n"), "b");

    lijst.Add().ZetTekst("n", "c");  // right after the last item, before <y/>
    lijst.Insert(0).ZetTekst("n", "z");
    lijst.Insert(lijst.Count()).ZetTekst("n", "e");
    EXPECT_EQ(Kinderen(d), "z a b c e ");
    EXPECT_EQ(d.Tekst(false),
              "<?xml version=\"1.0\"?><d><r><n>z</n></r><r><n>a</n></r><x/><r><n>b</n></r><r><n>c</n></r>"
              "<r><n>e</n></r><y/></d>");

    lijst.Delete(1);
    EXPECT_EQ(Kinderen(d), "z b c e ");
    Element b = lijst.Items(1);
    EXPECT_EQ(lijst.Remove(b), 1);
    EXPECT_EQ(lijst.Remove(b), -1);
    EXPECT_EQ(lijst.Remove(Element(Wortel(d).Kind("x"))), -1);
    EXPECT_EQ(Kinderen(d), "z c e ");

    lijst.Clear();
    EXPECT_EQ(lijst.Count(), 0);
    EXPECT_EQ(d.Tekst(false), "<?xml version=\"1.0\"?><d><x/><y/></d>");
    // The first item of an empty list goes at the end of the parent.
    lijst.Add().ZetTekst("n", "f");
    EXPECT_EQ(d.Tekst(false), "<?xml version=\"1.0\"?><d><x/><y/><r><n>f</n></r></d>");
}

TEST(Binding, LijstIndexBuitenBereik) {
    Document d = Laad("<d><r/><r/></d>");
    Lijst<Element> lijst(Wortel(d).Knoop(), "r");
    struct Geval {
        const char* wat;
        std::function<void()> doe;
        const char* melding;
    };
    const Geval gevallen[] = {
        {"Items(5)", [&] { lijst.Items(5); }, "List index out of bounds (5)"},
        {"Items(2)", [&] { lijst.Items(2); }, "List index out of bounds (2)"},
        {"Nodes(-1)", [&] { lijst.Nodes(-1); }, "List index out of bounds (-1)"},
        {"Delete(2)", [&] { lijst.Delete(2); }, "List index out of bounds (2)"},
        {"Insert(3)", [&] { lijst.Insert(3); }, "List index out of bounds (3)"},
    };
    for (const auto& g : gevallen) {
        try {
            g.doe();
            ADD_FAILURE() << g.wat << " gave no failure";
        } catch (const EFout& e) {  // the readers' section rule catches it as an EFout
            EXPECT_STREQ(e.what(), g.melding) << g.wat;
        }
    }
    EXPECT_EQ(lijst.Count(), 2);
    // A list under a missing parent is empty.
    EXPECT_EQ(Lijst<Element>(Wortel(d).Kind("geen"), "r").Count(), 0);
}

// Lookups through a KindIndex find the same children, and leave the same document, as lookups
// without one: repeated and prefixed names, asks out of document order, children created on
// the way and asked again, and the children changed in between.
TEST(Binding, KindIndexVindtWatZoekenVindt) {
    struct Geval {
        const char* wat;
        const char* document;
        std::function<void(Document&, Element, std::string&)> stappen;
    };
    // The text of child `tag` of `ouder`, added to the trace.
    auto vraag = [](Element ouder, const char* tag, std::string& spoor) {
        spoor += std::string(tag) + "=" + ouder.LeesTekst(tag) + " ";
    };
    const Geval gevallen[] = {
        {"herhaald en door elkaar", "<d><i>7</i><j>1</j><i>8</i><k>2</k></d>",
         [&](Document&, Element w, std::string& s) {
             for (const char* tag : {"k", "i", "j", "i", "k"}) vraag(w, tag, s);
         }},
        {"voorvoegsel eerst", "<d><p:i>9</p:i><i>5</i><q:j>3</q:j></d>",
         [&](Document&, Element w, std::string& s) {
             for (const char* tag : {"i", "j", "p:i", "q:j", "q"}) vraag(w, tag, s);
         }},
        {"voorvoegsel later", "<d><i>5</i><p:i>9</p:i></d>",
         [&](Document&, Element w, std::string& s) { vraag(w, "i", s); }},
        {"ontbrekend en opnieuw gevraagd", "<d><a>1</a></d>",
         [&](Document&, Element w, std::string& s) {
             for (const char* tag : {"x", "a", "x", "p:y", "y", "p:y"}) vraag(w, tag, s);
             w.ZetTekst("x", "2");
             vraag(w, "x", s);
         }},
        {"ouders naast elkaar, genest", "<d><s><a>1</a></s><t><a>2</a><b>3</b></t></d>",
         [&](Document&, Element w, std::string& s) {
             vraag(Element(w.Kind("t")), "a", s);
             {
                 const KindIndex binnen;
                 vraag(Element(w.Kind("s")), "a", s);
                 vraag(Element(w.Kind("u")), "a", s);
             }
             vraag(Element(w.Kind("t")), "b", s);
             vraag(Element(w.Kind("u")), "b", s);
             vraag(Element(w.Kind("s")), "b", s);
         }},
        {"kinderen vervangen", "<d><s><a>1</a></s><a>4</a></d>",
         [&](Document&, Element w, std::string& s) {
             const Element sectie(w.Kind("s"));
             vraag(sectie, "a", s);
             w.ZetTekst("s", "x");  // the children of s go
             vraag(sectie, "a", s);
             vraag(w, "a", s);
         }},
        {"tekst vervangt tekst", "<d><a>1</a><b><c>2</c></b></d>",
         [&](Document&, Element w, std::string& s) {
             for (const char* tag : {"a", "x", "a"}) {
                 w.ZetTekst(tag, "9");
                 vraag(w, tag, s);
             }
             vraag(Element(w.Kind("b")), "c", s);
             w.ZetTekst("b", "7");  // the element child c goes
             vraag(Element(w.Kind("b")), "c", s);
             vraag(w, "x", s);
         }},
        {"lijst gewijzigd", "<d><i>1</i><k>2</k><i>3</i></d>",
         [&](Document&, Element w, std::string& s) {
             const Lijst<Element> lijst(w.Knoop(), "i");
             vraag(w, "i", s);
             lijst.Delete(0);
             vraag(w, "i", s);
             lijst.Clear();
             vraag(w, "k", s);
             lijst.Insert(0).ZetTekst("n", "5");
             vraag(Element(w.Kind("i")), "n", s);
             const Lijst<Element> ander(w.Knoop(), "m");
             ander.Add();
             vraag(w, "m", s);
         }},
        {"document opnieuw geladen", "<d><a>1</a></d>",
         [&](Document& d, Element w, std::string& s) {
             vraag(w, "a", s);
             d.LaadTekst("<d><b>2</b><a>3</a></d>");
             vraag(Wortel(d), "a", s);
         }},
    };
    for (const Geval& g : gevallen) {
        std::string zonder, met;
        Document d1 = Laad(g.document);
        g.stappen(d1, Wortel(d1), zonder);
        zonder += d1.Tekst(false);
        Document d2 = Laad(g.document);
        {
            const KindIndex index;
            g.stappen(d2, Wortel(d2), met);
        }
        met += d2.Tekst(false);
        EXPECT_EQ(met, zonder) << g.wat;
    }
}

// Under a KindIndex the readers' look for repeated elements lists the children of a described
// document first; lookups then find the same children as without an index: a list's items, an
// unknown element given twice and a prefixed name among the single children, asked again and
// out of document order.
TEST(Binding, KindIndexGevuldDoorDubbelElement) {
    const auto plan = [](const std::string& bedrijf) {
        return "<ZR013_Input><PLAN><BEDRIJF>" + bedrijf + "</BEDRIJF></PLAN></ZR013_Input>";
    };
    struct Geval {
        const char* wat;
        std::string document;
        const char* ouder;                          // the element of BEDRIJF whose children are asked
        std::vector<std::pair<const char*, const char*>> vragen;  // child, and its child whose text is traced ("": its own)
    };
    const Geval gevallen[] = {
        {"enkele kinderen, herhaald en door elkaar",
         plan("<Veestapel><koe><aanwezig>95</aanwezig></koe><pink><aanwezig>30</aanwezig></pink></Veestapel>"),
         "Veestapel", {{"koe", "aanwezig"}, {"pink", "aanwezig"}, {"koe", "aanwezig"}, {"kalf", "aanwezig"},
                       {"pink", "aanwezig"}, {"kalf", "aanwezig"}}},
        {"de items van een lijst",
         plan("<Mest><Stal><stalcod>A</stalcod></Stal><Stal><stalcod>B</stalcod></Stal><pcdrijf_mk>100</pcdrijf_mk>"
              "</Mest>"),
         "Mest", {{"Stal", "stalcod"}, {"Stal", "stalcod"}, {"pcdrijf_mk", ""}, {"Stal", "stalcod"}}},
        {"een onbekend element twee keer",
         plan("<Veestapel><koe/><onbekend>1</onbekend><onbekend>2</onbekend><pink/></Veestapel>"),
         "Veestapel", {{"onbekend", ""}, {"onbekend", ""}, {"pink", ""}, {"onbekend", ""}}},
        {"een voorvoegsel",
         plan("<Veestapel><x:koe xmlns:x=\"urn:x\"><aanwezig>7</aanwezig></x:koe><pink/></Veestapel>"),
         "Veestapel", {{"koe", "aanwezig"}, {"pink", ""}, {"koe", "aanwezig"}, {"x:koe", "aanwezig"}}},
    };
    for (const Geval& g : gevallen) {
        const auto stappen = [&](Document& d) {
            std::string spoor;
            const Element ouder(Element(Element(Wortel(d).Kind("PLAN")).Kind("BEDRIJF")).Kind(g.ouder));
            for (const auto& [kind, sub] : g.vragen) {
                const Element k(ouder.Kind(kind));
                spoor += std::string(kind) + "=" + (*sub ? k.LeesTekst(sub) : k.Text()) + " ";
            }
            return spoor + d.Tekst(false);
        };
        Document zonder = Laad(g.document), met = Laad(g.document);
        std::string gevuld;
        {
            const KindIndex index;
            EXPECT_EQ(DubbelElement(met), "") << g.wat;
            gevuld = stappen(met);
        }
        EXPECT_EQ(gevuld, stappen(zonder)) << g.wat;
    }
}

TEST(Binding, WortelVanAndereNaamOfGeenWortel) {
    Document d = Laad("<Foo/>");
    try {
        WortelElement(d, "ZR013_Input");
        FAIL();
    } catch (const EXmlFout& e) {
        EXPECT_STREQ(e.what(), "Interface not supported");
    }
    Document leeg;
    Element w(WortelElement(leeg, "Bar"));
    EXPECT_EQ(w.NodeName(), "Bar");
    EXPECT_EQ(Element(WortelElement(leeg, "Bar")), w);
}

// An element the description has once per parent and the document holds twice is named, in
// whatever order the children stand; a list's items, and the same element under two parents,
// are no such thing.
TEST(Binding, DubbelElementOpElkePlek) {
    const auto plan = [](const std::string& veestapel) {
        return "<ZR013_Input><PLAN><BEDRIJF><Veestapel>" + veestapel + "</Veestapel></BEDRIJF></PLAN></ZR013_Input>";
    };
    const std::string koeTwee = "Het element <koe> staat meer dan eens in <Veestapel>";
    struct Geval {
        const char* wat;
        std::string tekst;
        std::string fout;  // the start of the refusal; empty: none
    } gevallen[] = {
        {"na elkaar", plan("<koe/><koe/>"), koeTwee},
        {"met een ander ertussen", plan("<koe/><pink/><kalf/><koe/>"), koeTwee},
        {"met een voorvoegsel", plan("<koe/><pink/><x:koe xmlns:x=\"urn:x\"/>"), koeTwee},
        {"een laag dieper", plan("<pink><aanwezig>3</aanwezig><aanvoer_n>1</aanvoer_n><aanwezig>4</aanwezig></pink>"),
         "Het element <aanwezig> staat meer dan eens in <pink>"},
        // The first repetition in document order is named, whichever level it is at.
        {"dieper en daarna", plan("<pink><aanwezig>3</aanwezig><aanwezig>4</aanwezig></pink><koe/><koe/>"),
         "Het element <aanwezig> staat meer dan eens in <pink>"},
        {"dieper ertussen", plan("<koe/><pink><aanwezig>3</aanwezig><aanwezig>4</aanwezig></pink><koe/>"),
         "Het element <aanwezig> staat meer dan eens in <pink>"},
        {"omgekeerde volgorde", plan("<kalf/><pink/><koe/>"), ""},
        {"onbekende kinderen", plan("<koe/><onbekend/><onbekend/><pink/>"), ""},
        {"twee plannen elk met hun eigen elementen",
         "<ZR013_Input><PLAN><ALGEMEEN/><BEDRIJF/></PLAN><PLAN><BEDRIJF/><ALGEMEEN/></PLAN></ZR013_Input>", ""},
        {"twee plannen, het tweede met een dubbel",
         "<ZR013_Input><PLAN><ALGEMEEN/></PLAN><PLAN><ALGEMEEN/><BEDRIJF/><ALGEMEEN/></PLAN></ZR013_Input>",
         "Het element <ALGEMEEN> staat meer dan eens in <PLAN>"},
        {"een document zonder beschrijving", "<Anders><koe/><koe/></Anders>", ""},
    };
    for (const Geval& g : gevallen) {
        const std::string uit = DubbelElement(Laad(g.tekst));
        if (g.fout.empty())
            EXPECT_EQ(uit, "") << g.wat;
        else
            EXPECT_TRUE(uit.starts_with(g.fout)) << g.wat << ": " << uit;
    }
}

}  // namespace
