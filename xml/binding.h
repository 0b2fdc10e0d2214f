#pragma once
// The runtime under the generated typed bindings of the XML documents. A binding class is a
// thin view of one element: each accessor is one lookup by tag plus one conversion, and the
// rules below are what the readers rely on:
// - a child is looked up by its exact tag; a missing child is created (appended as the last
//   child), so a lookup never fails and the document in memory gains the empty element;
// - the text of an element without children is "" (an empty text node is added), the text of
//   an element with anything but one text node fails;
// - an empty text is the null value: Integer and Boolean conversions of it fail; a failing
//   Integer or Boolean getter names the element and its text, as the numbers do
//   (Element "<ouder>/<tag>" bevat geen geheel getal: "<tekst>", ... geen ja/nee-waarde ...);
// - a list is a live view of the parent's children with the item tag, in document order; a
//   new item of an input document follows the last item, one of an output document goes
//   behind everything the parent holds, so a document's order is the order of writing;
// - a text that is set loses the control characters XML 1.0 cannot carry (each becomes a
//   blank), so every written document reads back.
// Every failure is an EXmlFout (an EFout), so the readers' section rule catches it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/error.h"

namespace pugi {
struct xml_node_struct;
}

namespace tolvane::xml {

class Document;

class EXmlFout : public EFout {
public:
    using EFout::EFout;
};
// A document refused for its encoding (a declaration no door takes, bytes that are not what it
// declares): a batch refuses such a file by name and counts it.
class ECoderingFout : public EXmlFout {
public:
    using EXmlFout::EXmlFout;
};

using RuweKnoop = pugi::xml_node_struct*;

// "Could not convert variant of type (<van>) into type (<naar>)"
[[noreturn]] void GooiConversieFout(std::string_view van, std::string_view naar);
// "List index out of bounds (<index>)"
[[noreturn]] void GooiLijstIndexFout(long long index);

// How a message names child `tag` of an element ("<ouder>/<tag>") and quotes a text of the
// document (in double quotes, long texts shortened).
class Element;
std::string ElementNaam(const Element& ouder, const char* tag);
std::string TekstInMelding(std::string_view tekst);

// A whole decimal number with an optional sign, blanks around allowed; false for anything
// else (a fraction such as 2.5 included) and for values outside 32 bits.
bool LeesGeheelGetal(std::string_view tekst, std::int32_t& waarde);

// Conversions of a node value (std::nullopt is the null value of an empty element).
std::int32_t NodeValueNaarInteger(const std::optional<std::string>& waarde);
bool NodeValueNaarBoolean(const std::optional<std::string>& waarde);

// View of one element. Copies are views of the same element; the document owns the nodes, so
// a view must not outlive its document.
class Element {
public:
    Element() = default;
    explicit Element(RuweKnoop knoop) : knoop_(knoop) {}

    RuweKnoop Knoop() const { return knoop_; }
    bool IsNul() const { return knoop_ == nullptr; }
    // Whether the element holds no child element.
    bool ZonderKinderen() const;
    std::string NodeName() const;
    // The element's own text by the text rule; adds an empty text node to an empty element.
    std::string Text() const;
    // The text, or the null value when it is empty.
    std::optional<std::string> NodeValue() const;

    // The child element with this exact tag, created when missing.
    RuweKnoop Kind(const char* tag) const;
    // The same for a child the caller knows the element not to hold (as ZetNieuweTekst): in a
    // light tree appended without a look, in the node tree as Kind.
    RuweKnoop NieuwKind(const char* tag) const;
    std::string LeesTekst(const char* tag) const;
    // The same text as it stands in the document, valid until the document changes.
    std::string_view KijkTekst(const char* tag) const;
    std::int32_t LeesInteger(const char* tag) const;
    bool LeesBoolean(const char* tag) const;
    void ZetTekst(const char* tag, std::string_view waarde) const;
    // The same for a child the caller knows the element not to hold (the fields of a new element
    // in writing order, distinct): in a light tree appended without a look at the children before
    // it, in the node tree as ZetTekst.
    void ZetNieuweTekst(const char* tag, std::string_view waarde) const;
    void ZetInteger(const char* tag, std::int32_t waarde) const;
    void ZetBoolean(const char* tag, bool waarde) const;

    friend bool operator==(const Element&, const Element&) = default;

private:
    RuweKnoop knoop_ = nullptr;
};

// While one lives on a thread, Element::Kind on that thread finds a child through an index per
// parent, made by one walk over its children (DubbelElement's, else the first lookup's), instead
// of walking them at every lookup; the answer is the same (the first child in document order with
// the tag, or with it after a namespace prefix). For reading a whole document: the document must
// outlive it and change only through these views meanwhile (a change other than a missing child
// being added empties the index). Within another one it does nothing.
class KindIndex {
public:
    KindIndex();
    ~KindIndex();
    KindIndex(const KindIndex&) = delete;
    KindIndex& operator=(const KindIndex&) = delete;

private:
    bool eigen_;
};
// Empties the live index of this thread, for a change to a document outside these views.
void VergeetKindIndex();

// An element whose children are named by its writer (the dump columns): setting a name that
// is present replaces its text, a new name is appended. A name that is not an XML name fails
// with "Ongeldige elementnaam: " and the name in double quotes.
class OpenElement : public Element {
public:
    using Element::Element;
    void ZetKindWaarde(std::string_view naam, std::string_view waarde) const;
    std::string KindWaarde(std::string_view naam) const;  // created empty when missing
};

// Sets the children of one open element by name in time linear in their number, for a writer
// that sets many (the dump columns of a Dmp element): the children present are listed once, a
// new name is appended and remembered, a name present gets its text replaced. The document is
// the one OpenElement::ZetKindWaarde gives, and so are the failures. While one is in use, the
// element's children change only through it.
class OpenSchrijver {
public:
    explicit OpenSchrijver(RuweKnoop element);
    void ZetKindWaarde(std::string_view naam, std::string_view waarde);
    // For a writer that knows its names to be XML names the element does not hold yet: the
    // child appended without a lookup (and not remembered for ZetKindWaarde).
    RuweKnoop VoegKindToe(const std::string& naam, std::string_view waarde);
    // The same for a text the caller has seen to hold only printable ASCII, tabs included, and
    // none of &, < and >: a light tree takes it as it stands, without a look at its bytes.
    RuweKnoop VoegSchoonKindToe(const std::string& naam, std::string_view waarde);
    // Replaces the text of a child this writer appended, as ZetKindWaarde does for its name.
    static void ZetKindWaarde(RuweKnoop kind, std::string_view waarde);
    // Whether the element held no child element when this one was made.
    bool WasLeeg() const { return leeg_; }

private:
    RuweKnoop element_;
    // The first child of each name, keyed by the name the node holds.
    std::unordered_map<std::string_view, RuweKnoop> kinderen_;
    bool leeg_ = true;
};

// Whether `naam` may name an element (XML 1.0; any character above ASCII counts as a letter).
bool IsElementNaam(std::string_view naam);

// The root element of a document with this tag; a document without root gets one, with an XML
// declaration when asked. A root of another name fails with "Interface not supported".
RuweKnoop WortelElement(Document& doc, const char* tag, bool declaratie = false);

// Where a list puts a new item: after its last item (input documents) or behind everything the
// parent holds (output documents).
enum class Toevoegen : std::uint8_t { NaLaatsteItem, AchterAan };

// Live view of the children of one parent that carry the item tag.
class LijstBasis {
public:
    LijstBasis(RuweKnoop ouder, const char* tag, Toevoegen toevoegen = Toevoegen::NaLaatsteItem)
        : ouder_(ouder), tag_(tag), toevoegen_(toevoegen) {}

    int Count() const;
    Element Nodes(int index) const;  // untyped item
    void Clear() const;
    void Delete(int index) const;
    // Removes the item and gives its former index; -1 when it is not an item of this list.
    int Remove(const Element& item) const;

protected:
    RuweKnoop VoegToe() const;          // new item where the list adds (at the end when none)
    RuweKnoop VoegIn(int index) const;  // new item before item `index`; Count appends
    RuweKnoop Item(int index) const;

private:
    RuweKnoop ouder_;
    const char* tag_;
    Toevoegen toevoegen_;
};

template <class T>
class Lijst : public LijstBasis {
public:
    using LijstBasis::LijstBasis;
    T Add() const { return T(VoegToe()); }
    T Insert(int index) const { return T(VoegIn(index)); }
    T Items(int index) const { return T(Item(index)); }
    T operator[](int index) const { return T(Item(index)); }
};

// An element that holds a list of texts, one item element each (MESSAGES of Message items).
class TekstLijst : public Element {
public:
    TekstLijst(RuweKnoop knoop, const char* itemTag, Toevoegen toevoegen)
        : Element(knoop), items_(knoop, itemTag, toevoegen) {}

    int Count() const { return items_.Count(); }
    std::string Items(int index) const { return items_.Nodes(index).Text(); }
    Element Add(std::string_view tekst) const;
    Element Insert(int index, std::string_view tekst) const;
    Element Nodes(int index) const { return items_.Nodes(index); }
    void Clear() const { items_.Clear(); }
    void Delete(int index) const { items_.Delete(index); }
    int Remove(const Element& item) const { return items_.Remove(item); }

private:
    struct ItemLijst : LijstBasis {
        using LijstBasis::LijstBasis;
        using LijstBasis::VoegIn;
        using LijstBasis::VoegToe;
    } items_;
};

// What a description file said about a document version; the generator emits one per version.
enum class Soort : std::uint8_t { Tekst, Integer, Boolean, Kind, Herhaald };

struct ElementInfo {
    const char* Tag;
    Soort SoortElement;
    const char* Type;  // element type of a complex or repeated child, else nullptr
};

// Elementen: typed children; Teksten: a text list of Item elements; Open: children by name.
enum class TypeVorm : std::uint8_t { Elementen, Teksten, Open };

struct TypeInfo {
    const char* Naam;
    std::span<const ElementInfo> Elementen;
    TypeVorm Vorm = TypeVorm::Elementen;
    const char* Item = nullptr;  // item tag of a text list
    bool Ordeloos = false;       // children in any order (the schema does not check order)
};

struct DocumentInfo {
    const char* Wortel;  // root tag, whose element type has the same name
    const char* Kop;     // header element that names the family; nullptr when there is none
    std::span<const TypeInfo> Typen;
    const char* Naam = nullptr;  // name of the description (zr013_input)
    bool Uitvoer = false;        // a document the system writes
    const TypeInfo* Zoek(std::string_view naam) const;
};

// The descriptions of all document versions, and one by its name or root tag (nullptr when
// unknown).
std::span<const DocumentInfo* const> AlleBeschrijvingen();
const DocumentInfo* ZoekBeschrijving(std::string_view naam);
// The refusal of a document in which an element the description has once per parent stands
// twice (a reader would take the first and drop the other without a word); empty when there is
// none or the document has no description.
class Document;
std::string DubbelElement(const Document& doc);

// The element tree of a version for review: one line per element, two blanks per level, a
// type's children shown where the type first occurs.
std::string ElementBoom(const DocumentInfo& info);

}  // namespace tolvane::xml
