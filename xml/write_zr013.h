#pragma once
// Writer of Ombrisk input documents of schema 13 from one plan: the header ZRALG, one PLAN with
// ALGEMEEN and the fifteen sections in a fixed order, each under its label ("Fout in BEDRIJF:
// ..."). The document reads back through LeesXML_ZR013 into the same plan, but for the fields
// the writer fixes (historie_nr 0, no report choice, dump name "bedrijven") or never carries
// (the old energy values VEMex, the country code).
//
// A failure is not raised: it becomes one message "Vullen XML: Probleem bij bedrijf <name>: "
// plus a line feed and the section's message, sent to the caller's list, and the writer
// reports that it did not complete. The document then holds a plan without its later
// sections, which would read back as a wrong plan: callers save nothing in that case.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/messages.h"
#include "model/screen_input.h"
#include "model/screen_input_fields.h"
#include "xml/document.h"

namespace tolvane {

class TNormen;

// Called before each section with its label; a test forces a failure through it.
using TZR013SectieProef = std::function<void(std::string_view sectie)>;

// Fills the empty document `aDoc` with the plan `aSchermInvoer` named `aName`. The norm store
// answers whether an arable crop has a by-product (none without a store). True when the whole
// plan was written.
bool MaakXML_ZR013(const std::string& aName, TMeldingen* aList, const TSchermInvoer& aSchermInvoer,
                   const TNormen* aNormen, xml::Document& aDoc, const TZR013SectieProef& proef = {});

// The document text of the plan, or nothing when the writer did not complete.
bool InvoerXmlTekst(const std::string& aName, TMeldingen* aList, const TSchermInvoer& aSchermInvoer,
                    const TNormen* aNormen, std::string& tekst);

// The fields a written and re-read plan may differ in, each with the reason.
struct TBewaardVerschil {
    const char* Naam;   // field name, or its last part after a "."
    const char* Reden;
};
std::span<const TBewaardVerschil> BewaardeVerschillen();

// The fields of plan b (a's document read back) that differ from plan a, leaving out what the
// document does not carry: the fields of BewaardeVerschillen, and the row slots without
// description or stall code, which are not written (a's rows are compared packed, as written).
std::vector<TVeldVerschil> TerugleesVerschillen(const TSchermInvoer& a, const TSchermInvoer& b);

}  // namespace tolvane
