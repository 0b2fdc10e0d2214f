/*
 * Keeps the texts of a plan and of its batches within their length and free of characters that a
 * one-line name cannot hold. Both entry points change the texts in place and collect messages
 * through one helper. That helper first does a cheap test on the bytes, and only a text that fails
 * it is decoded, repaired, cut and encoded again.
 */
#include "model/text_bounds.h"

#include <algorithm>
#include <string_view>

#include "model/encoding.h"
#include "model/numbers.h"
#include "model/screen_input.h"

namespace tolvane {

namespace {

// The mask leaves out the lowest bit and all above bit 15, so the second test finds the last two
// code points of each plane: 0x1FFFF & 0xFFFE is 0xFFFE.
bool IsGeenTeken(char32_t c) { return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE; }
// Control characters (C0, DEL and C1, tab and line ends among them): a name is one line of a
// file, a table row or a page.
bool IsStuurteken(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Short enough in bytes, and no byte a control character or a noncharacter starts with:
// nothing to look at.
bool Rustig(const std::string& tekst, std::size_t max) {
    // UTF-8 takes at least one byte per character, so a text within max bytes is also within max
    // characters.
    return tekst.size() <= max && std::none_of(tekst.begin(), tekst.end(), [](char c) {
               const auto b = static_cast<unsigned char>(c);
               // 0xC2 starts U+0080 to U+00BF, where the C1 controls are, and 0xEF and up start
               // U+F000 and higher. A harmless degree sign (C2 B0) is caught too, which costs only
               // the full look.
               return b < 0x20 || b == 0x7F || b == 0xC2 || b >= 0xEF;
           });
}

// The text bounded; a message for `veld` when it changed.
void Begrens(std::string& tekst, std::size_t max, std::string_view veld, std::vector<std::string>& meldingen) {
    if (Rustig(tekst, max)) return;
    std::u32string tekens = NaarCodepunten(tekst);
    bool vervangen = false, stuur = false;
    for (char32_t& c : tekens) {
        // One character replaces one character, so the length measured below is still that of the
        // original.
        if (IsGeenTeken(c)) c = U'\uFFFD', vervangen = true;
        else if (IsStuurteken(c)) c = U' ', stuur = true;
    }
    const bool teLang = tekens.size() > max;
    if (teLang) tekens.resize(max);
    // A false alarm of the byte test ends here, with the text untouched and no message.
    if (!vervangen && !stuur && !teLang) return;
    tekst = NaarUtf8(tekens);
    std::vector<std::string> delen;
    if (stuur) delen.push_back(" bevat een stuurteken; het is vervangen door een spatie");
    if (vervangen) delen.push_back(" bevat een teken dat in geen tekst mag staan; het is vervangen door \xEF\xBF\xBD");
    if (teLang)
        delen.push_back(std::string(" is langer dan ") + IntNaarTekst(static_cast<long long>(max)) +
                        " tekens en afgekort tot \"" + tekst + "\"");
    std::string m(veld);
    // Joins the findings into one sentence per field, as in "Plannaam bevat ..., en is langer dan
    // 50 tekens ...".
    for (std::size_t i = 0; i < delen.size(); ++i) m += (i == 0 ? "" : ", en") + delen[i];
    meldingen.push_back(m + ".");
}

}  // namespace

std::vector<std::string> BegrensPlanTeksten(TPlan& plan) {
    std::vector<std::string> meldingen;
    TSchermInvoer& r = plan.Invoer;
    Begrens(plan.PlanNaam, kMaxPlanNaam, "Plannaam", meldingen);
    // Pointers, so that the plan's own members are changed; a text field missing from this list is
    // not bounded.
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

std::vector<std::string> BegrensPartijTeksten(TSchermInvoer& r) {
    std::vector<std::string> meldingen;
    // Generic because the lists may differ in type; each needs Laag, Hoog and elements with an
    // Omschr. Batches are numbered from 1 in messages, whatever the lower bound.
    auto partijen = [&](auto& lijst, std::string_view naam) {
        for (int i = lijst.Laag; i <= lijst.Hoog; ++i)
            // The field's name is made only for a text that may change.
            if (std::string& t = lijst[i].Omschr; !t.empty() && !Rustig(t, kMaxPlanTekst))
                Begrens(t, kMaxPlanTekst,
                        std::string(naam) + " partij " + IntNaarTekst(static_cast<long long>(i - lijst.Laag + 1)) +
                            ": omschrijving",
                        meldingen);
    };
    partijen(r.VrdBeginGk, "Beginvoorraad graslandproducten");
    partijen(r.VrdAanlegGk, "Aanleg graslandproducten");
    partijen(r.VrdEindGk, "Eindvoorraad graslandproducten");
    partijen(r.VrdBeginSm, "Beginvoorraad snijmais");
    partijen(r.VrdAanlegSm, "Aanleg snijmais");
    partijen(r.VrdEindSm, "Eindvoorraad snijmais");
    partijen(r.VrdBeginNt, "Beginvoorraad overige ruwvoeders en bijproducten");
    partijen(r.VrdAanlegNt, "Aanleg overige ruwvoeders en bijproducten");
    partijen(r.VrdEindNt, "Eindvoorraad overige ruwvoeders en bijproducten");
    partijen(r.VrdBeginKv, "Beginvoorraad krachtvoer");
    partijen(r.VrdAanlegKv, "Aanleg krachtvoer");
    partijen(r.VrdEindKv, "Eindvoorraad krachtvoer");
    partijen(r.VrdBeginMp, "Beginvoorraad melkproducten");
    partijen(r.VrdAanlegMp, "Aanleg melkproducten");
    partijen(r.VrdEindMp, "Eindvoorraad melkproducten");
    partijen(r.Kunstmesten, "Kunstmest");
    partijen(r.Strooisels, "Strooisel");
    return meldingen;
}

}  // namespace tolvane
