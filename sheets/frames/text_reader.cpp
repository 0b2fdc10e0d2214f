/*
 * Looks up the caption and document of an information text by its number and builds the address to
 * show. One constant table holds both names, and the enum value is the index into it. Both lookups
 * pass through the same range check and have their own fallback, and the address is built on the
 * document lookup.
 */
#include "sheets/frames/text_reader.h"

#include <string_view>

namespace tolvane {

namespace {

struct TTekst {
    std::string_view titel, bestand;
};
// The order must equal that of TReaderText: rtHelpGve is 18 and finds "help_gve" at index 18.
// Entries are added or moved in both places together.
constexpr TTekst kTeksten[] = {
    {"Produktondersteuning", "disclaimer_zuz"},
    {"Produktondersteuning", "disclaimer_jv"},
    {"Produktondersteuning", "disclaimer_marvic"},
    {"Produktondersteuning", "disclaimer_navigator"},
    {"Produktondersteuning", "disclaimer_vumnorm"},
    {"Produktondersteuning", "disclaimer_vumplus"},
    {"Handleiding tolvane ZUZ", "handleiding_zuz"},
    {"Handleiding ZUZ jongvee opfokbedrijven", "handleiding_jv"},
    {"Handleiding Marvic-BEA", "handleiding_marv"},
    {"Handleiding Marvic-Navigator", "handleiding_navigator"},
    {"Handleiding Ombrisk", "handleiding_kring"},
    {"Uitzonderingsvoorwaarden derogatie 2014", "derogatie2014"},
    {"Toedeling gewassen", "akkerbouw_gewas"},
    {"Normgehalten in afgevoerde akkerbouwproducten", "akkerbouw_afvoer"},
    {"Toelichting fosfaattoestand", "help_fosfaat"},
    {"Toelichting beweiding en zomerstalvoeren", "help_weiden_zuz"},
    {"Toelichting beweiding", "help_weiden_jv"},
    {"Toelichting beweiding en zomerstalvoeren", "help_weiden_vum"},
    {"Toelichting GVE-eenheid", "help_gve"},
    {"Toelichting confrontatie-matrix", "confrontatie"},
    {"Toelichting bemesting dierlijke mest", "bemestingdm1"},
    {"Toelichting analyse meststromen", "bemestingdm2"},
    {"Toelichting gebruik meststoffen", "meststoffen"},
    {"CFP voedermiddelen VUM", "vum_voeders_cfp"},
};
// Compares the counts only; two swapped entries still compile.
static_assert(std::size(kTeksten) == static_cast<std::size_t>(AantalLeden<TReaderText>()));

bool Bekend(int tekst) { return tekst >= 0 && tekst < static_cast<int>(std::size(kTeksten)); }

}  // namespace

std::string GetTekstTitel(int tekst, const std::string& huidig) {
    return Bekend(tekst) ? std::string(kTeksten[tekst].titel) : huidig;
}

std::string GetTekstBestand(int tekst) {
    return Bekend(tekst) ? std::string(kTeksten[tekst].bestand) : "about:blank";
}

// No name in the table has a colon, so the early return serves "about:blank". `programmaMap` must
// end in a separator, since "resources/" is attached directly: "app/" with rtHelpGve gives
// "app/resources/help_gve.html".
std::string TekstAdres(int tekst, const std::string& programmaMap) {
    const std::string naam = GetTekstBestand(tekst);
    if (naam.find(':') != std::string::npos) return naam;
    return programmaMap + "resources/" + naam + (tekst == rtCFP_Voer ? ".pdf" : ".html");
}

}  // namespace tolvane
