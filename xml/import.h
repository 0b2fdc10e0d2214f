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
#include <string_view>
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

// Family, schema number and first plan name of a loaded document. A root element that names a
// family decides it; a header of another family inside such a document is named in VreemdeKop (as
// written), and the import refuses the document for it.
struct TXmlHerkenning {
    TxmlType Familie = xml_nn;
    std::int32_t Schema = 0;
    std::string PlanNaam;
    std::string VreemdeKop;
    // The first attribute of an element, which no binding reads ("VRDAANLEG/Graskuil/hoev",
    // "waarde", "186000"): a value written as one would be lost without a word. Namespace
    // declarations and xsi: attributes are no values and pass.
    std::string AttribuutElement = {}, AttribuutNaam = {}, AttribuutWaarde = {};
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

// The family a document's root element names: ZR0nn_Input the Ombrisk family, ZUZ0nn_Input ZUZ,
// QF0nn_Input the Marvic navigator; xml_nn for any other root.
TxmlType FamilieVanWortel(std::string_view wortel);
// The name of the root element of a stored document from its first bytes (declaration, comments
// and processing instructions passed over); empty when they hold none.
std::string WortelVanTekst(std::string_view begin);
// The family of a stored input file by the root element among its first bytes; xml_nn for a
// native file (".tvn") or a root that names none.
TxmlType FamilieVanBestand(const std::string& pad);
// The family of a loaded document: its root element's, else that of its header element.
TxmlType FamilieVanDocument(const xml::Document& doc);
// The name a family goes by in messages ("Ombrisk", "ZUZ", "Marvic").
std::string FamilieNaam(TxmlType f);
// What a door that reads only the first PLAN of a document says of the others, so that none is
// passed over without a word: "<document> bevat 2 plannen; <lezer> rekent alleen het eerste
// door, het tweede wordt niet gelezen."; empty for a document of one plan or none.
std::string VerderePlannenMelding(const xml::Document& doc, const std::string& document, std::string_view lezer);
// A program as the tools' option names it ("vum", "zuz", "qf").
std::string ProgrammaKort(TProgramma p);
// The program that calculates a family's documents; prog_ontw for none.
TProgramma ProgrammaVanFamilie(TxmlType f);
// Whether a program calculates documents of a family: each its own, the ZUZ program also
// Ombrisk documents (the excretion of their plans), the development program both.
bool ProgrammaNeemtFamilie(TProgramma programma, TxmlType familie);
// A plan read from a document made ready for the program that calculates it: the ZUZ program
// calculates the excretion only, in its own edition (the reader leaves a ZUZ plan the edition
// of a new plan).
void ZetProgramma(TSchermInvoer& scherm, TProgramma programma);
// The program a document of family `familie` is calculated with: the one asked, when asked,
// else that of the family. A program asked that does not take the family is refused (EFout)
// with a message naming both; a document of no known family takes the one asked, else
// `standaard`.
TProgramma KiesProgramma(TxmlType familie, std::optional<TProgramma> gevraagd, TProgramma standaard = prog_vum);

// Reads the plans of a loaded document. `AlleenFamilie` is for a calculation library, which
// takes only its own family: a document of another known family is passed over silently.
// `Herkend` is the document's recognition (HerkenXML) when the caller has it already: the walk
// over the document is not made again.
void UitlezenXML(bool AllPlans, TPlanLijst& Plans, xml::Document& Doc, TNormen* Normen,
                 TRapportage* Rapportage, TMeldingen* Messages,
                 std::optional<TxmlType> AlleenFamilie = std::nullopt, const TXmlHerkenning* Herkend = nullptr);
// The same with another dispatch table.
void UitlezenXMLMet(std::span<const TXmlLezerRegel> lezers, bool AllPlans, TPlanLijst& Plans,
                    xml::Document& Doc, TNormen* Normen, TRapportage* Rapportage, TMeldingen* Messages,
                    std::optional<TxmlType> AlleenFamilie = std::nullopt, const TXmlHerkenning* Herkend = nullptr);

}  // namespace tolvane
