#pragma once
// Readers of ZUZ input documents (the excretion calculation), schema 12 (root ZUZ012_Input,
// schema numbers 1200 to 1299) and schema 13 (ZUZ013_Input, 1300 to 1399): profiles of the
// Ombrisk reader (xml/read_zr013.h). Every PLAN becomes a plan of option 1 on a dairy farm
// (XML_Type xml_zuz; program and release those of a new plan), read in the steps "Bedrijf"
// (header ZUZALG, ALGEMEEN and BEDRIJF), "VRDBEGIN", "VRDAANLEG", "Voorraad eind", "Voorraden
// voernummering", "Overige graasdieren" and, in schema 13, "HUISVESTING"; a failure reads
// "Uitlezen XML: Probleem bij bedrijf Bedrijf <n>: " LF "Fout in <step>: ...", the plan named by
// its number. Without AllPlans only the first PLAN is read (and a document without one fails);
// inside a calculation library the plan also takes its dump name and PDF choice from ZUZALG.
// The completion converts the stall codes only. Schema 13 holds the grazing hours to the
// system's bounds, schema 12 takes them as given.

#include "xml/read_zr013.h"

namespace tolvane {

// The Ombrisk reader's hooks, but a feed code the norms do not know fails the plan
// ("ZoekVoerNr_Code: Onbekende voercode voor voer_kv: <code>").
TZR013Opties StandaardZUZOpties();

void LeesXML_ZUZ013(bool AllPlans, TPlanLijst& Plans, xml::Document& Doc, TMeldingen* Messages, TNormen* Normen,
                    const TZR013Opties& Opties);
void LeesXML_ZUZ013(const TLeesOpdracht& opdracht);
void LeesXML_ZUZ012(bool AllPlans, TPlanLijst& Plans, xml::Document& Doc, TMeldingen* Messages, TNormen* Normen,
                    const TZR013Opties& Opties);
void LeesXML_ZUZ012(const TLeesOpdracht& opdracht);

}  // namespace tolvane
