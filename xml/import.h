#pragma once
// The single entry for XML input documents: recognises the family from the header element
// (ZUZALG, ZRALG, QFALG) and the version from the schema number, and hands the document to
// the reader of that family and version range; the reader appends one plan per plan element
// to the caller's list. An unknown family or version gives a message and reads nothing; any
// failure while reading arrives as one EFout behind "Het uitlezen van de XML is mislukt.".
// The document text is never rewritten: readers accept either decimal separator
// (xml/document_numbers.h).

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/enums.h"
#include "model/messages.h"
#include "model/screen_input.h"
#include "xml/document.h"

namespace tolvane {

class TNormen;      // the norm store
class TRapportage;  // the report-section choice of a run

// Plans one document may hold; each takes some 600 KB, so a reader refuses a document with more
// before it makes any.
constexpr int kMaxPlannen = 1000;

// Family, schema number and first plan name of a loaded document.
struct TXmlHerkenning {
    TxmlType Familie = xml_nn;
    std::int32_t Schema = 0;
    std::string PlanNaam;
    bool operator==(const TXmlHerkenning&) const = default;
};
TXmlHerkenning HerkenXML(const xml::Document& doc);

// What every reader is handed; the Ombrisk readers use Rapportage, the others do not.
struct TLeesOpdracht {
    bool AllPlans;
    TPlanLijst& Plans;
    xml::Document& Doc;
    TNormen* Normen;
    TRapportage* Rapportage;
    TMeldingen* Messages;
};
using TXmlLezer = void (*)(const TLeesOpdracht&);

// One row of the dispatch table: family, schema numbers (inclusive) and reader; a row without
// reader (not built yet) is treated as an unknown version.
struct TXmlLezerRegel {
    TxmlType Familie;
    std::int32_t Van, Tot;
    TXmlLezer Lezer;
};
std::span<const TXmlLezerRegel> XmlLezers();

// The message for a version that no reader takes, e.g.
// "<plan>: Onbekend ZR-schemanummer: 1400\nAlleen xml-bestanden met een ZR-schemanummer van 1100-1399 ...".
std::string OnbekendSchemaTekst(const TXmlHerkenning& h);

// Reads the plans of a loaded document. `AlleenFamilie` is for a calculation library, which
// takes only its own family: a document of another known family is passed over silently.
void UitlezenXML(bool AllPlans, TPlanLijst& Plans, xml::Document& Doc, TNormen* Normen,
                 TRapportage* Rapportage, TMeldingen* Messages,
                 std::optional<TxmlType> AlleenFamilie = std::nullopt);
// The same with another dispatch table.
void UitlezenXMLMet(std::span<const TXmlLezerRegel> lezers, bool AllPlans, TPlanLijst& Plans,
                    xml::Document& Doc, TNormen* Normen, TRapportage* Rapportage, TMeldingen* Messages,
                    std::optional<TxmlType> AlleenFamilie = std::nullopt);

}  // namespace tolvane
