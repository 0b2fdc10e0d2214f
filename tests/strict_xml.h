#pragma once
// A parser that holds a document to XML 1.0 to the letter (libxml2, reading nothing from outside),
// for the tests that every document a door writes is well-formed: the doors' own reader is the
// code under test, and pugixml takes a character XML forbids without a word.

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <string>
#include <string_view>

namespace tolvane::test {

// Why `tekst` is no well-formed XML document ("regel <n>: <reason>"); empty when it is one.
inline std::string StriktXmlFout(std::string_view tekst) {
    xmlResetLastError();
    xmlDocPtr doc = xmlReadMemory(tekst.data(), static_cast<int>(tekst.size()), "document.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc) {
        xmlFreeDoc(doc);
        return {};
    }
    const xmlError* fout = xmlGetLastError();
    if (!fout || !fout->message) return "geen XML";
    std::string reden = fout->message;
    while (!reden.empty() && reden.back() == '\n') reden.pop_back();
    return "regel " + std::to_string(fout->line) + ": " + reden;
}

}  // namespace tolvane::test
