#include "model/text_bounds.h"

#include <string_view>

#include "model/encoding.h"
#include "model/numbers.h"
#include "model/screen_input.h"

namespace tolvane {

namespace {

bool IsGeenTeken(char32_t c) { return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE; }

// The text bounded; a message for `veld` when it changed.
void Begrens(std::string& tekst, std::size_t max, std::string_view veld, std::vector<std::string>& meldingen) {
    // Short enough in bytes, and no byte a noncharacter starts with: nothing to look at.
    if (tekst.size() <= max && tekst.find_first_of("\xEF\xF0\xF1\xF2\xF3\xF4") == std::string::npos) return;
    std::u32string tekens = NaarCodepunten(tekst);
    bool vervangen = false;
    for (char32_t& c : tekens)
        if (IsGeenTeken(c)) c = U'\uFFFD', vervangen = true;
    const bool teLang = tekens.size() > max;
    if (teLang) tekens.resize(max);
    if (!vervangen && !teLang) return;
    tekst = NaarUtf8(tekens);
    std::string m(veld);
    if (vervangen) m += " bevat een teken dat in geen tekst mag staan; het is vervangen door \xEF\xBF\xBD";
    if (vervangen && teLang) m += ", en";
    if (teLang)
        m += std::string(" is langer dan ") + IntNaarTekst(static_cast<long long>(max)) + " tekens en afgekort tot \"" +
             tekst + "\"";
    meldingen.push_back(m + ".");
}

}  // namespace

std::vector<std::string> BegrensPlanTeksten(TPlan& plan) {
    std::vector<std::string> meldingen;
    TSchermInvoer& r = plan.Invoer;
    Begrens(plan.PlanNaam, kMaxPlanNaam, "Plannaam", meldingen);
    const std::pair<std::string*, std::string_view> teksten[] = {
        {&r.Veehouder, "Veehouder"},         {&r.Adres, "Adres"},
        {&r.Postcode, "Postcode"},           {&r.Woonplaats, "Woonplaats"},
        {&r.Omschrijving, "Omschrijving"},   {&r.KvkNummer, "KvK-nummer"},
        {&r.BrsNummer, "BRS-nummer"},        {&r.UbnNummer[1], "UBN-nummer 1"},
        {&r.UbnNummer[2], "UBN-nummer 2"},   {&r.UbnNummer[3], "UBN-nummer 3"},
        {&r.UbnNummer[4], "UBN-nummer 4"},   {&r.Gemachtigde1, "Gemachtigde 1"},
        {&r.Gemachtigde2, "Gemachtigde 2"},  {&r.Gevolmachtigde1, "Gevolmachtigde 1"},
        {&r.Gevolmachtigde2, "Gevolmachtigde 2"},
    };
    for (const auto& [tekst, veld] : teksten) Begrens(*tekst, kMaxPlanTekst, veld, meldingen);
    return meldingen;
}

}  // namespace tolvane
