#pragma once
// The output writers: one finished calculation into an output document of its family. The
// Ombrisk writer fills one PLAN of a ZR_Output document with the year and its two history
// years, the ZUZ writer one PLAN of a ZUZ_Output document, the navigator writer the two sets of
// a QF_Output document. Elements stand where a writer first touches them, so the order of the
// writing is the order of the document.
//
// Every writer runs under one handler: a failure is reported through MeldingMetLijst as
// "Vullen XML: Probleem bij bedrijf <plan>: " LF and the cause, the document keeps what was
// written before it, and the writer gives false so no caller saves a cut-off document as a
// whole one.

#include <cstdint>
#include <string>
#include <string_view>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/messages.h"
#include "model/screen_input.h"
#include "results/dump.h"
#include "results/screening.h"
#include "results/signals.h"
#include "xml/binding.h"
#include "xml/document.h"

namespace tolvane {

class THistorie;

// The Ombrisk writer. A plan number below 0 gives "Vullen XML: Onbekend plannummer <nr>" and
// nothing more. Without a history object both history years count as not calculated. The dump
// setting's program is taken as the Ombrisk one. True when the whole plan was written. The
// signals, the screening and the messages are written also after a failure of the results or
// of each other; `aMeldingenGeschreven` (as in the other writers) counts the leading lines of
// aListMsg the document carries, so a library can log those it does not.
bool MaakXML_ZRout(std::int32_t aPlanNr, const std::string& aPlanNaam, const std::string& aDmpNaam,
                   const std::string& aVersie, TMeldingen* aListMsg, const TSchermInvoer& aSchermInvoer,
                   const TRekenInvoer& aRekenInvoer, const TRekenUitvoer& aRekenUitvoer, const THistorie* aHistorie,
                   const TSignaleringen& aListObjSignInv, const TSignaleringen& aListObjSignRes,
                   const TScreeningLijst& aListObjScreen, xml::Document& aDoc, TDumpInstelling aDump = {},
                   std::size_t* aMeldingenGeschreven = nullptr);

// The ZUZ writer: general data and dumps of a complete calculation, signals (result rows without
// row number) and messages.
bool MaakXML_ZUZout(std::int32_t aPlanNr, const std::string& aPlanNaam, const std::string& aDmpNaam,
                    const std::string& aVersie, TMeldingen* aListMsg, const TSchermInvoer& aSchermInvoer,
                    const TRekenInvoer& aRekenInvoer, const TRekenUitvoer& aRekenUitvoer,
                    const TSignaleringen& aListObjSignInv, const TSignaleringen& aListObjSignRes, xml::Document& aDoc,
                    TDumpInstelling aDump = {}, std::size_t* aMeldingenGeschreven = nullptr);

// The navigator writer: both sets complete give a PLAN per set (manure check or dumps) and the
// navigator's indicators; otherwise ResultVal 99 only. Signals and messages always.
bool MaakXML_QFout(const std::string& aPlanNaam, const std::string& aDmpNaam, const std::string& aVersie,
                   TMeldingen* aListMsg, const TSchermInvoer& aSchermInvoerAct, const TRekenInvoer& aRekenInvoerAct,
                   const TRekenUitvoer& aRekenUitvoerAct, const TSchermInvoer& aSchermInvoerProg,
                   const TRekenInvoer& aRekenInvoerProg, const TRekenUitvoer& aRekenUitvoerProg,
                   const TSignaleringen& aListObjSignInv, const TSignaleringen& aListObjSignRes, xml::Document& aDoc,
                   TDumpInstelling aDump = {}, std::size_t* aMeldingenGeschreven = nullptr);

// --- pieces of the Ombrisk writer ----------------------------------------------------------------

// The mean of the non-empty texts of three years under a pattern; empty when all are empty.
std::string ZrGemiddelde(std::string_view patroon, std::string_view t0, std::string_view t1, std::string_view t2);
// The same after removing every "%", with "%" after a non-empty mean.
std::string ZrGemiddeldePercentage(std::string_view patroon, std::string_view t0, std::string_view t1,
                                   std::string_view t2);
// The mean of an excretion advantage: "+" before a mean above 0, "%" after; "%" alone when empty.
std::string ZrGemiddeldeMetTeken(std::string_view t0, std::string_view t1, std::string_view t2);

// Block title, " - " and row text; a block or pair outside the tables is reported through
// MeldingMetLijst and gives what is known.
std::string ZrOmschrijvingPortret(std::int32_t blok, std::int32_t regel, TMeldingen* meldingen);
std::string ZrOmschrijvingKengetallen(std::int32_t blok, std::int32_t regel, TMeldingen* meldingen);
std::string ZrOmschrijvingVoeding(std::int32_t blok, std::int32_t regel, TMeldingen* meldingen);

// One value (column 1) and reference (column 2) of a year.
struct TWaardePaar {
    std::string Waarde, Referentie;
};
// An indicator element: bed_waarde0, gem_waarde, ref_waarde, bed_waarde1, bed_waarde2.
void ZrSchrijfIndicator(const xml::Element& element, const TWaardePaar& jaar0, const TWaardePaar& jaar1,
                        const TWaardePaar& jaar2, std::string_view patroon);
void ZrSchrijfIndicatorJaNee(const xml::Element& element, bool jaar0, bool jaar1, bool jaar2);

// The three years the Ombrisk lists read: the year itself and the history object's outputs.
struct TZrJaren {
    const TRekenUitvoer* Uitvoer[3];
};
// PORTRET, KENGETALLEN and VOEDING of a plan element; DUURZAAMHEID.
void ZrSchrijfPortret(const xml::Element& plan, const TZrJaren& jaren, TMeldingen* meldingen);
void ZrSchrijfKengetallen(const xml::Element& plan, const TZrJaren& jaren, const TRekenInvoer& invoer,
                          TMeldingen* meldingen);
void ZrSchrijfVoeding(const xml::Element& plan, const TZrJaren& jaren, TMeldingen* meldingen);
void ZrSchrijfDuurzaamheid(const xml::Element& plan, const TZrJaren& jaren);

// The manure check under MESTCHECK: the twelve flows, and the separations switched on in the
// input (the digestate one only when asked: the navigator document has none).
void SchrijfMestcheck(const xml::Element& mestcheck, const TRekenInvoer& invoer, const TRekenUitvoer& uitvoer,
                      bool metDigestaat);

}  // namespace tolvane
