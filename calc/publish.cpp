/*
 * Stores calculated values in the output record of the run, each addressed by a table row that
 * holds a field's offset, kind, index bounds and text pattern. A setter has Adres turn the row and
 * its indices into a memory address and a readable name, then converts the value and writes it
 * there. A number that does not fit a float as a finite value raises EFout with that name. If the
 * context has a Gepubliceerd list, numbers are also added to it, unrounded, before the field is
 * written.
 */
#include "calc/publish.h"

#include <cmath>

#include "model/calc_output_fields.h"
#include "model/error.h"

namespace tolvane {

namespace {

// Only NaN is told apart here, so a finite value that is too large for a float, such as 1e39, is
// reported as "oneindig" too.
[[noreturn]] void GeenEindigGetal(const std::string& naam, extended waarde) {
    throw EFout("Uitkomst " + naam + " is geen eindig getal (" + std::string(std::isnan(waarde) ? "NaN" : "oneindig") +
                "); controleer de invoer op te grote of onmogelijke waarden.");
}

}  // namespace

// Every index goes one array level down: {2, 1} on a field X moves to the element row twice and
// gives the name X[2][1]. The kind is compared after the last index, so too few indices end on an
// array row and throw. The callers' static_cast from void* relies on that comparison.
void* TPublicatie::Adres(const TVeldRij& rij, std::initializer_list<int> index, TVeldSoort soort,
                         std::string& naam) const {
    void* adres = reinterpret_cast<unsigned char*>(&ctx_.Uitvoer) + rij.Plek;
    const TVeldRij* r = &rij;
    naam = rij.Naam;
    for (int i : index) {
        if (r->Soort != TVeldSoort::Reeks) throw EFout("Publiceren: " + naam + " heeft geen index");
        ControleerIndex("Publiceren: " + naam, "index", i, r->Laag, r->Hoog);
        adres = ElementVan(adres, *r, i);
        naam += "[" + std::to_string(i) + "]";
        r = r->Element;
    }
    if (r->Soort != soort) throw EFout("Publiceren: " + naam + " is geen veld van deze soort");
    return adres;
}

std::string TPublicatie::Tekst(const TVeldRij& rij, const std::string& naam, extended waarde, bool nietNul) const {
    // Results are single precision: what a single cannot hold is no result.
    if (!std::isfinite(static_cast<float>(waarde))) GeenEindigGetal(naam, waarde);
    if (ctx_.Gepubliceerd) ctx_.Gepubliceerd->push_back({naam, waarde});
    // A row without a pattern gets at most four decimals.
    const std::string_view patroon = rij.Patroon ? rij.Patroon : "0.####";
    std::string tekst = nietNul ? FormatNietNul(patroon, waarde) : FormatFloat(patroon, waarde);
    // The run's texts keep the separator the run started with.
    if (Decimaalteken() != ctx_.Decimaalteken) tekst = WisselDecimaalteken(tekst);
    return tekst;
}

void TPublicatie::Zet(const TVeldRij& rij, std::initializer_list<int> index, extended waarde) {
    std::string naam;
    auto* doel = static_cast<std::string*>(Adres(rij, index, TVeldSoort::Tekst, naam));
    *doel = Tekst(rij, naam, waarde, false);
}

void TPublicatie::ZetNietNul(const TVeldRij& rij, std::initializer_list<int> index, extended waarde) {
    std::string naam;
    auto* doel = static_cast<std::string*>(Adres(rij, index, TVeldSoort::Tekst, naam));
    *doel = Tekst(rij, naam, waarde, true);
}

void TPublicatie::ZetTekst(const TVeldRij& rij, std::initializer_list<int> index, const std::string& tekst) {
    std::string naam;
    *static_cast<std::string*>(Adres(rij, index, TVeldSoort::Tekst, naam)) = tekst;
}

// The list receives the extended value while the field gets the float, so the two can differ in
// the last digits.
void TPublicatie::ZetGetal(const TVeldRij& rij, std::initializer_list<int> index, extended waarde) {
    std::string naam;
    auto* doel = static_cast<float*>(Adres(rij, index, TVeldSoort::Single, naam));
    const float w = static_cast<float>(waarde);
    if (!std::isfinite(w)) GeenEindigGetal(naam, w);
    if (ctx_.Gepubliceerd) ctx_.Gepubliceerd->push_back({naam, waarde});
    *doel = w;
}

// Looks at single fields only and returns an empty string when all of them are finite. The walk
// goes on after a hit; the test on an empty name keeps the first one.
std::string EersteOneindigeUitkomst(const TRekenUitvoer& uitvoer) {
    std::string eerste;
    DoorloopVelden(VeldTabel<TRekenUitvoer>().Rijen, &uitvoer, "",
                   [&](const std::string& naam, const TVeldRij& rij, const void* adres) {
                       if (eerste.empty() && rij.Soort == TVeldSoort::Single &&
                           !std::isfinite(*static_cast<const float*>(adres)))
                           eerste = naam;
                   });
    return eerste;
}

}  // namespace tolvane
