#pragma once
// A loaded XML document. Loading is safe: a document that declares a DTD is refused (so no
// entity is ever expanded and nothing external is fetched), and a document above the size
// limit is refused before it is parsed. Texts are UTF-8 inside; a document that declares
// ISO-8859-1 or Windows-1252 is converted, one in UTF-16 with a byte-order mark too; one in
// UTF-16 or UTF-32 without a byte-order mark is refused by name.

#include <cstddef>
#include <filesystem>
#include <memory>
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

}  // namespace tolvane::xml
