#pragma once
// Reader of Marvic navigator input documents, schema 13 (root QF013_Input, schema numbers 1300
// to 1399) and schema 12 (QF012_Input, 1200 to 1299). A navigator document holds the actual
// year and its prognosis: exactly two PLAN elements whose ALGEMEEN/isprognose differ, else the
// document is refused before any plan is made ("XML bevat 3 plannen ipv 2 plannen", "XML bevat
// geen plan met actuele gegevens", "XML bevat geen plan met prognose gegevens"). Both plans get
// the navigator block (at most 24 day rows, each a day of the plan's year, and the targets).
//
// The plan sections are those of the Ombrisk reader run under the navigator's profile of the
// version (read_zr013_sections.h), each under its label ("Fout in BEDRIJF: ..."; the manure
// processing is "MESTBERWERK", the energy "Klimaat"); a failure is reported as
// "Uitlezen XML: Probleem bij bedrijf <plan>: " plus a line feed and the section's message.
// The two plans are handed back together or not at all: the navigator calculates a pair.

#include "xml/document.h"
#include "xml/import.h"
#include "xml/read_zr013.h"

namespace tolvane {

void LeesXML_QF013(bool AllPlans, TPlanLijst& Plans, xml::Document& Doc, TMeldingen* Messages, TNormen* Normen,
                   const TZR013Opties& Opties);
void LeesXML_QF013(const TLeesOpdracht& opdracht);
void LeesXML_QF012(bool AllPlans, TPlanLijst& Plans, xml::Document& Doc, TMeldingen* Messages, TNormen* Normen,
                   const TZR013Opties& Opties);
void LeesXML_QF012(const TLeesOpdracht& opdracht);

}  // namespace tolvane
