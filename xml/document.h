#pragma once
// A loaded XML document. Loading is safe: a document that declares a DTD is refused (so no
// entity is ever expanded and nothing external is fetched), and a document above the size
// limit is refused before it is parsed. Texts are UTF-8 inside; a document that declares
// ISO-8859-1 or Windows-1252 is converted, one in UTF-16 with a byte-order mark too; one in
// UTF-16 or UTF-32 without a byte-order mark is refused by name.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xml/binding.h"

namespace pugi {
class xml_document;
}

namespace tolvane::xml {

class LichteBoom;

// Input documents are some hundreds of kilobytes; this leaves ample room.
constexpr std::size_t kMaxDocumentGrootte = 64u * 1024u * 1024u;

class Document {
public:
    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Bytes as stored in a file; the declared encoding is honoured (UTF-8 when none).
    void LaadBytes(std::string_view bytes, std::size_t maxGrootte = kMaxDocumentGrootte);
    void LaadBestand(const std::filesystem::path& pad, std::size_t maxGrootte = kMaxDocumentGrootte);
    // Text that is already UTF-8 (a string handed over by a caller); a declared encoding is ignored.
    void LaadTekst(std::string_view utf8, std::size_t maxGrootte = kMaxDocumentGrootte);
    // A text handed over by a library's caller: UTF-8, or, when it is not valid UTF-8 and its
    // declaration names a single-byte encoding (ISO-8859-1, Windows-1252), the bytes of a stored
    // document, read as a file is.
    void LaadAangereikt(std::string_view tekst, std::size_t maxGrootte = kMaxDocumentGrootte);
    // The same for the text the pieces make together (a part of a document cut into plans),
    // put together once in memory the document keeps and parsed there, not copied again. A text
    // alone in its element is held by the element (pugixml's embedded text): such a document is
    // for reading through Element, which takes a text either way.
    void LaadTekstUit(std::initializer_list<std::string_view> stukken,
                      std::size_t maxGrootte = kMaxDocumentGrootte);

    // The document as UTF-8 text, with its declaration (encoding UTF-8) when it had one;
    // indented by two blanks unless asked otherwise.
    std::string Tekst(bool ingesprongen = true) const;

    // The root element, null when the document has none; MaakWortel adds one, and before it
    // the declaration of version 1.0 in UTF-8 when asked (documents the system writes).
    RuweKnoop Wortel() const;
    RuweKnoop MaakWortel(const char* tag, bool declaratie = false);
    // The node tree itself, for the few places that walk it (with the items of a stream that
    // are not handed over yet copied in).
    pugi::xml_document& Pugi();
    const pugi::xml_document& Pugi() const;

private:
    friend class DocumentStroom;
    std::unique_ptr<pugi::xml_document> doc_;
    std::unique_ptr<char[]> eigen_;  // the text the nodes of LaadTekstUit point into
};

// The bytes of a stored document as the UTF-8 text LaadBytes parses: a UTF-8 byte-order mark
// taken off, a single-byte encoding converted; nullopt for a document in UTF-16 or UTF-32 or in
// an encoding not supported (LaadBytes tells why). The text is not checked further.
std::optional<std::string> AlsUtf8Tekst(std::string bytes);

// Writes an output document in pieces while it is filled, so that a document of many plans is
// never held whole: Schrijf() hands `uit` the root's children added since its last call and
// takes the items (children with tag `item`) among them out of the tree; other children stay,
// and must not change once written (the root's ResultVal). Sluit() hands over the rest. The
// pieces together are the bytes Tekst() gives of the whole document; a document of which
// nothing was handed over before Sluit() is handed over whole.
//
// While one lives, the items its thread adds to the root through a list view are written in a
// light tree (xml/output_tree.h), with an empty element of the same name holding their place
// among the root's children: each is printed from it and thrown away. Document::Tekst() and
// Pugi() copy the items not handed over yet into their places first. Streams on one thread end
// in the reverse order of their making.
class DocumentStroom {
public:
    DocumentStroom(Document& doc, const char* item, std::function<void(std::string_view)> uit);
    ~DocumentStroom();
    DocumentStroom(const DocumentStroom&) = delete;
    DocumentStroom& operator=(const DocumentStroom&) = delete;
    void Schrijf();
    void Sluit();

    // For the list views: a new item of the root in a light tree, null for anything else.
    RuweKnoop NieuwItem(RuweKnoop ouder, const char* tag, bool achterAan);
    // The items not handed over yet, copied into their places in the node tree.
    void KopieerInBoom(const Document& doc);

private:
    struct LichtDeel {
        RuweKnoop Plek;  // its place among the root's children
        std::unique_ptr<LichteBoom> Boom;
    };
    const LichteBoom* LichtVan(RuweKnoop plek) const;

    Document& doc_;
    const char* item_;
    std::function<void(std::string_view)> uit_;
    bool begonnen_ = false;
    RuweKnoop laatste_ = nullptr;  // the last child written that stays in the tree
    std::string staart_;           // what follows the root's children
    std::vector<LichtDeel> licht_;                     // in document order
    std::vector<std::unique_ptr<LichteBoom>> vrij_;   // handed over, kept for the next items
    std::string tekst_;                               // the piece being handed over
    DocumentStroom* vorige_;                          // the stream of this thread before this one
};

}  // namespace tolvane::xml
