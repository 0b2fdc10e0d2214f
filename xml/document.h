#pragma once
// A loaded XML document. Loading is safe: a document that declares a DTD is refused (so no
// entity is ever expanded and nothing external is fetched), and a document above the size
// limit is refused before it is parsed. Texts are UTF-8 inside; a document that declares
// ISO-8859-1 or Windows-1252 is converted, one in UTF-16 with a byte-order mark too; one in
// UTF-16 or UTF-32 without a byte-order mark is refused by name.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "xml/binding.h"

namespace pugi {
class xml_document;
}

namespace tolvane::xml {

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

    // The document as UTF-8 text, with its declaration (encoding UTF-8) when it had one;
    // indented by two blanks unless asked otherwise.
    std::string Tekst(bool ingesprongen = true) const;

    // The root element, null when the document has none; MaakWortel adds one, and before it
    // the declaration of version 1.0 in UTF-8 when asked (documents the system writes).
    RuweKnoop Wortel() const;
    RuweKnoop MaakWortel(const char* tag, bool declaratie = false);
    // The node tree itself, for the few places that walk it.
    pugi::xml_document& Pugi() { return *doc_; }
    const pugi::xml_document& Pugi() const { return *doc_; }

private:
    std::unique_ptr<pugi::xml_document> doc_;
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
class DocumentStroom {
public:
    DocumentStroom(Document& doc, const char* item, std::function<void(std::string_view)> uit);
    void Schrijf();
    void Sluit();

private:
    Document& doc_;
    const char* item_;
    std::function<void(std::string_view)> uit_;
    bool begonnen_ = false;
    RuweKnoop laatste_ = nullptr;  // the last child written that stays in the tree
    std::string staart_;           // what follows the root's children
};

}  // namespace tolvane::xml
