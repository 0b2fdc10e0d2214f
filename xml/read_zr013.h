#pragma once
// Reader of Ombrisk input documents of schema 13 (root ZR013_Input, schema numbers 1300 to
// 1399): one plan per PLAN element, its header and every section read into the plan's screen
// input, the header under the label ALGEMEEN and each section under its own label ("Fout in
// BEDRIJF: ..."), a failing plan reported as
// "Uitlezen XML: Probleem bij bedrijf <plan>: " plus a line feed and the section's message.
//
// A document with more than kMaxPlannen plans to read is refused before any plan is made.
// A plan that fails is not handed back: it is left out of the caller's list (the plans read
// before it stay) and the shared report choice is restored to what it was before that plan.
// A failure in section EXTRA does not fail the plan; it becomes a warning in the message list.
//
// The norm store stays opaque to the reader: the questions it asks of it and the steps of the
// data model that complete a plan are hooks of the options, each handed the caller's TNormen*.
// An empty hook behaves as a norm store that knows nothing: no stall code allows primary
// separation, no crop has a by-product, no feed has specific values, the manure norm is 0, the
// feed lots keep the SoortNr of a new plan (no numbering) and no completion step runs.

#include <cstdint>
#include <functional>
#include <string>

#include "model/enums.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/screen_input.h"
#include "xml/document.h"
#include "xml/import.h"

namespace tolvane {

class TNormen;
class TRapportage;

// What the reader asks of the norm store while it reads the sections.
struct TZR013Normvragen {
    // The dairy-stall norm of this housing code allows primary separation of the manure.
    std::function<bool(TNormen*, const std::string& stalcod)> StalPrimScheid;
    // Arable crop 1..15 has a by-product.
    std::function<bool(TNormen*, std::int32_t gewasNr)> GewasMetBP;
    // The feed code has its own methane values, its own footprint, a feed additive.
    std::function<bool(TNormen*, const std::string& voercod)> IsVoer_SpecCH4, IsVoer_SpecCFP, IsVoer_SpecAdd;
    // Number of the group's feed of this code. For a code the norms do not know it either
    // raises, which fails the plan, or gives a negative number: the lot then keeps no feed
    // (SoortNr -1) and the plan gets one warning naming every such lot.
    std::function<std::int32_t(TNormen*, TvoerCat, const std::string& voercod)> ZoekVoerNr_Code;
    // The norm value of one quantity of one manure kind.
    std::function<single(TNormen*, TomSoort, TMestVal)> Norm_Mest;
};

// A step of the data model over one plan's screen input.
using TPlanStap = std::function<void(TSchermInvoer&, TNormen*)>;

struct TZR013Stappen {
    TPlanStap ConverteerVoercodes;    // after the three feed-stock sections
    TPlanStap AanvullenVoerpartijen;  // after the numbering of the feed lots
    // After the last section, in this order: VulRegioNormen, ConverteerStalcodes,
    // ConverteerOudeAkkerbouw, VulBodemNormen, AanvullenNulwaarden, BerekenSaldi, VulStallen.
    TPlanStap AanvullenNaLezen;
};

struct TZR013Opties {
    // Inside the Ombrisk calculation library: exactly the first plan is read, its dump name is
    // taken from the document and section EXTRA is not read.
    bool Bibliotheek = false;
    // The running desktop edition; in the ZUZ edition every plan is read with option 1.
    TProgramma Editie = prog_vum;
    TZR013Normvragen Normvragen;
    TZR013Stappen Stappen;
};

// The options the import routine reads with: the hooks that exist so far, and the library
// form when the process runs inside a calculation library.
TZR013Opties StandaardZR013Opties();

void LeesXML_ZR013(bool AllPlans, TPlanLijst& Plans, xml::Document& Doc, TRapportage* Rapportage,
                   TMeldingen* Messages, TNormen* Normen, const TZR013Opties& Opties);
// The entry of the import routine's dispatch table.
void LeesXML_ZR013(const TLeesOpdracht& opdracht);

// The earlier versions of the same document, schema 12 (ZR012_Input, 1200 to 1299) and
// schema 11 (ZR011_Input, 1100 to 1199), read by the same reader: each version is a profile of
// the elements it carries and the few rules in which it differs, with the same frame, labels,
// messages, hooks and completion.
void LeesXML_ZR012(bool AllPlans, TPlanLijst& Plans, xml::Document& Doc, TRapportage* Rapportage,
                   TMeldingen* Messages, TNormen* Normen, const TZR013Opties& Opties);
void LeesXML_ZR012(const TLeesOpdracht& opdracht);
void LeesXML_ZR011(bool AllPlans, TPlanLijst& Plans, xml::Document& Doc, TRapportage* Rapportage,
                   TMeldingen* Messages, TNormen* Normen, const TZR013Opties& Opties);
void LeesXML_ZR011(const TLeesOpdracht& opdracht);

}  // namespace tolvane
