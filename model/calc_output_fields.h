#pragma once
// Every field of the calculation output as one table of rows (model/field_table.h), one per
// record type, in declaration order: the calculation core prints and compares a whole output
// as name=value lines, and the checks that every member is listed walk the same rows. The
// rows carry no number patterns; the writers of the results apply their own.

#include <string_view>

#include "model/calc_output.h"
#include "model/field_table.h"
#include "model/screen_input_fields.h"

namespace tolvane {

// The record types of the output that have a table here; the navigator records inside it
// share the tables of the screen input.
#define TOLVANE_UITVOER_RECORDS(X) \
    X(RecEneVerbruik) X(RecBkg) X(RecConfrontatie) X(TConfrontatie) X(TMeststromen) X(RecCheckMest) X(TCheckMest) \
    X(RecCheckScheiden) X(TCheckScheiden) X(RecStrTotaal) X(RecMestGehalte) X(TRekenUitvoer)

#define TOLVANE_VELDTABEL(R) \
    template <>            \
    const TVeldTabel& VeldTabel<R>();
TOLVANE_UITVOER_RECORDS(TOLVANE_VELDTABEL)
#undef TOLVANE_VELDTABEL

// A row of the output by its member name; nullptr when there is none.
const TVeldRij* UitvoerVeld(std::string_view naam);

// Every field as name and text ("UitvoerCompleet", "ExcretieForf_Melkvee[1]",
// "Broeikasgassen.CO2_Pens"), numbers in their shortest exact form.
TVeldLijst VeldenVan(const TRekenUitvoer& uitvoer);

}  // namespace tolvane
