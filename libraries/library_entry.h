#pragma once
// What the three calculation libraries' entry points share: their version texts and the frame
// of a call by name (checks, empty results, the process lock, no exception out).

#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "libraries/dispatch.h"
#include "libraries/dispatch_support.h"
#include "model/process_state.h"
#include "model/version.h"

namespace tolvane::aanroep {

// "<naam> 2026.05 - <datum>": the program's version text under the library's name.
inline std::string BibliotheekVersie(std::string_view naam, std::string_view datum) {
    return std::string(naam) + " " + TOLVANE_VERSIE + " - " + std::string(datum);
}

// "<naam> 2026.05": the name and what follows it up to the first dash, trimmed.
inline std::string KorteBibliotheekVersie(std::string_view naam, std::string_view datum) {
    const std::string volledig = BibliotheekVersie(naam, datum);
    std::string tekst = volledig.substr(0, volledig.find('-'));
    const auto b = tekst.find_first_not_of(' ');
    const auto e = tekst.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : tekst.substr(b, e - b + 1);
}

// A method's failure: its text into `doel`, its status returned.
inline std::int32_t Mis(std::string& doel, std::int32_t status, std::string tekst) {
    doel = std::move(tekst);
    return status;
}

// The frame of a library's TolvaneRoep. `methoden`(methode, tekst) answers a method by name and
// returns its status, with the error text in `tekst` when that is not tolvane_goed.
template <typename F>
std::int32_t RoepOnderSlot(void* object, const char* methode, const TolvaneWaarde* argumenten, std::int32_t aantal,
                           TolvaneWaarde* uit, TolvaneWaarde* resultaat, char** fout, F&& methoden) {
    auto mis = [&](std::int32_t status, const std::string& tekst) {
        if (fout) *fout = KopieTekst(tekst);
        return status;
    };
    if (fout) *fout = nullptr;
    if (!object || !methode || !resultaat || (aantal > 0 && (!argumenten || !uit)) || aantal < 0)
        return mis(tolvane_verkeerde_argumenten, "Ongeldige aanroep");
    *resultaat = {tolvane_leeg, 0, nullptr};
    for (std::int32_t i = 0; i < aantal; ++i) uit[i] = {tolvane_leeg, 0, nullptr};
    try {
        const std::lock_guard<std::mutex> lock(ProcesSlot());
        std::string tekst;
        const std::int32_t status = methoden(std::string_view(methode), tekst);
        return status == tolvane_goed ? status : mis(status, tekst);
    } catch (const std::exception& e) {
        return mis(tolvane_fout, e.what());
    } catch (...) {
        return mis(tolvane_fout, "onbekende fout");
    }
}

}  // namespace tolvane::aanroep
