#pragma once
// Inside the schema-13 writer: the plan being written, the helpers every section uses and the
// section routines, one source file per group of sections.

#include <string>
#include <string_view>

#include <span>

#include "model/error.h"
#include "model/field_table.h"
#include "model/numbers.h"
#include "xml/write_zr013.h"
#include "xml/zr013_input.h"
#include "xml/zr013_tables.h"

namespace tolvane::zr013schrijver {

using xml::Element;
namespace zr = xml::zr013;
using S = TSchermInvoer;

// Land-use area totals, summed in single precision before anything is written.
struct TOppTotalen {
    single Natuur = 0, Graspr = 0, Mais = 0, Akker = 0;
};

struct TPlanSchrijving {
    const TSchermInvoer& Invoer;
    zr::TXMLPLANType El;
    const TNormen* Normen;
    TOppTotalen Opp;
};

// "Fout in <label>: ", the head a labelled step puts before any failure inside it.
std::string FoutIn(std::string_view label);

// A value counts as positive when it is not zero or less (so a value without order counts too).
inline bool IsPositief(single w) { return !(w <= 0); }

inline Element Kind(const Element& ouder, const char* tag) { return Element(ouder.Kind(tag)); }
// A number as the document carries it: "0.####" with the process's decimal separator.
inline void ZetGetal(const Element& el, const char* tag, single w) { el.ZetTekst(tag, FormatGetal(w)); }

// Writes the single fields of a record named by a table of rows, each under the row's name.
inline void SchrijfGetallen(const Element& el, const void* rec, std::span<const TVeldRij> velden) {
    for (const TVeldRij& v : velden) {
        if (v.Soort != TVeldSoort::Single) throw EFout(std::string("SchrijfGetallen: geen getalveld: ") + v.Naam);
        ZetGetal(el, v.Naam, Lid<float>(rec, v));
    }
}

// A new item of the list `tag` under `ouder`, behind its last item.
Element NieuwItem(const Element& ouder, const char* tag);

// The fifteen arable crops in the order of section AKKERBOUW; the application columns of
// ORGMEST and KUNSTMEST carry the same tags.
using zr013::kGewasTags;

// The values of one application element (ORGMEST, KUNSTMEST) per column.
struct TToedBronnen {
    single Natuur, Mais;
    single Akker[15];  // crop 1..15 at index 0..14
    single MaisVang, AkkerVang, GrasVolg, MaisVolg, AkkerVolg;
};
// Writes the columns whose land-use or crop area is positive.
void SchrijfToediening(const TPlanSchrijving& s, const Element& toed, const TToedBronnen& b);

// --- sections ---------------------------------------------------------------------------------
void SchrijfKop(TPlanSchrijving& s, const std::string& naam, const zr::TXMLZR013_InputType& wortel);
void SchrijfBEDRIJF(TPlanSchrijving& s);
enum class TVoorraadDeel : std::uint8_t { Begin, Aanleg, Eind };
void SchrijfVoorraden(TPlanSchrijving& s, TVoorraadDeel deel);
void SchrijfOVGRAASDIER(TPlanSchrijving& s);
void SchrijfINTENSIEF(TPlanSchrijving& s);
void SchrijfAKKERBOUW(TPlanSchrijving& s);
void SchrijfBODEMGEWAS(TPlanSchrijving& s);
void SchrijfOOGSTOVERIG(TPlanSchrijving& s);
void SchrijfMESTBEWERK(TPlanSchrijving& s);
void SchrijfORGMEST(TPlanSchrijving& s);
void SchrijfKUNSTMEST(TPlanSchrijving& s);
void SchrijfHUISVESTING(TPlanSchrijving& s);
void SchrijfENERGIE(TPlanSchrijving& s);
void SchrijfEXTRA(TPlanSchrijving& s);

}  // namespace tolvane::zr013schrijver
