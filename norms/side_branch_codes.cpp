/*
 * Looks up side-branch codes by linear search in three one-based tables and returns the position
 * found, so inserting or moving an entry renumbers the codes behind it.
 */
#include "norms/side_branch_codes.h"

#include <string>

#include "model/encoding.h"
#include "model/messages.h"

namespace tolvane {

const Arr<std::string_view, 1, 17> OvGraasCodes{{"RUND104", "RUND120", "RUND115", "RUND116", "RUND117", "RUND122",
                                                 "SCHAAP550", "SCHAAP551", "SCHAAP552", "GEIT600", "GEIT601",
                                                 "GEIT602", "PAARD941", "PAARD943", "EZEL961", "BUFFEL991",
                                                 "BUFFEL992"}};
const Arr<std::string_view, 1, 7> IntensiefCodes{
    {"ZEUGKRAAM", "ZEUGGUSDR", "GSPBIGGEN", "VLSVARKEN", "LEGHENNEN", "VLSKUIKEN", "WITVLKALF"}};
const Arr<std::string_view, 1, 18> AkkerbouwCodes{{"GPS", "LUZ", "KLAV", "BIET", "MAISA", "GRANG", "GRANK", "GRASZ",
                                                   "PEUL", "AARD", "POOT", "UIBOL", "GROBLA", "GROOVE", "OVERIGA",
                                                   "BRAAK", "GBNIET", "GBWEL"}};

std::int32_t OvGraasCatNr(std::string_view code, TMeldingen* meldingen) {
    if (code.empty()) return -1;
    // The table is in capitals, so a capitalised copy is compared: "geit600" becomes GEIT600 and
    // gives 10.
    std::string hoofd = HoofdLetters(code);
    for (int i = 1; i <= 17; ++i)
        if (hoofd == OvGraasCodes[i]) return i;
    MeldingMetLijst(meldingen, "OvGraasCatNr: Onbekende ovgraas-code: " + hoofd, mtError, mbOK, 0);
    return -1;
}

std::int32_t IntensiefNr(std::string_view code) {
    // Case counts here: LEGHENNEN gives 5, "leghennen" gives 0. That 0 lies below the table's
    // first index.
    for (int i = 1; i <= 7; ++i)
        if (code == IntensiefCodes[i]) return i;
    return 0;
}

std::int32_t AkkerbouwNr(std::string_view code) {
    // Stops before BRAAK, GBNIET and GBWEL at 16 to 18: they are in the table but give 0 here, as
    // an unknown code does.
    for (int i = 1; i <= 15; ++i)
        if (code == AkkerbouwCodes[i]) return i;
    return 0;
}

}  // namespace tolvane
