#pragma once
// Code tables of the side branches. The position of a code is its number: it numbers the
// other-grazer, intensive-livestock and arable norm arrays and every side-branch array of input.

#include <cstdint>
#include <string_view>

#include "model/fixed_array.h"
#include "model/messages.h"

namespace tolvane {

extern const Arr<std::string_view, 1, 17> OvGraasCodes;
extern const Arr<std::string_view, 1, 7> IntensiefCodes;
extern const Arr<std::string_view, 1, 18> AkkerbouwCodes;  // the first 15 number the arable norms

// Number 1..17 of an other-grazer code, ignoring case; -1 for the empty code, and -1 after the
// message "OvGraasCatNr: Onbekende ovgraas-code: <CODE>" to the caller's list for a code not in
// the table.
std::int32_t OvGraasCatNr(std::string_view code, TMeldingen* meldingen);
// Number 1..7 of an intensive-livestock code (exact); 0 when it is not one.
std::int32_t IntensiefNr(std::string_view code);
// Number 1..15 of an arable crop code of the norms (exact); 0 when it is not one.
std::int32_t AkkerbouwNr(std::string_view code);

}  // namespace tolvane
