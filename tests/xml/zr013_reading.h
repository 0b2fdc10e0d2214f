#pragma once
// Test support for the schema-13 reader: a minimal document that reads without error, a way
// to change it through the typed binding, and answers of a small norm store.

#include <string>

#include "model/report_choice.h"
#include "model/screen_input.h"
#include "xml/read_zr013.h"
#include "xml/zr013_input.h"

namespace tolvane::test {

namespace zr = xml::zr013;

// One PLAN with option 2 on a dairy farm, every Boolean and Integer element that the reader
// needs, and nothing else filled.
std::string MinimaalPlan(const std::string& plannaam = "Boer A");
// A document with the header and `aantal` minimal plans named "Boer 1", "Boer 2", ...
std::string MinimaalDocument(int aantal = 1);

// The kind number of a lot that nobody numbered: that of a new plan.
std::int32_t OngenummerdeSoort();

// Answers of a small norm store: HA1_9 allows primary separation; crops 4 and 6 have a
// by-product; codes with CH4, CFP or ADD in them have specific values; every group knows the
// codes of its list below; the TAN norm of digestate is 70 and of other manure 50.
TZR013Opties TestOpties();

struct Lezing {
    xml::Document Doc;
    TZR013Opties Opties = TestOpties();
    TRapportage Rapportage;
    TMeldingen Meldingen;
    TPlanLijst Plannen;

    explicit Lezing(const std::string& tekst = MinimaalDocument());
    zr::TXMLZR013_InputType Wortel() { return zr::GetZR013_Input(Doc); }
    zr::TXMLPLANType Plan(int i = 0) { return Wortel().PLAN()[i]; }
    // Reads the document; the failure's message, or "" when it read.
    std::string Lees(bool alle = true);
    TSchermInvoer& Invoer(int i = 0) { return Plannen.at(static_cast<std::size_t>(i))->Invoer; }
};

}  // namespace tolvane::test
