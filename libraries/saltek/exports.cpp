// The entry points of libsaltek.so: the class ZuzData with its two methods, the plain C exports
// of libraries/saltek/saltek.h and the call-by-name entry of libraries/dispatch.h. Every entry
// holds the process lock for its whole call, catches everything and hands back texts of its own
// allocation.

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>

#include "libraries/dispatch.h"
#include "libraries/dispatch_support.h"
#include "libraries/library_entry.h"
#include "libraries/saltek/run_component.h"
#include "libraries/saltek/saltek.h"
#include "model/process_state.h"
#include "model/version.h"

#define SALTEK_EXPORT extern "C" __attribute__((visibility("default")))

namespace tolvane::saltek {
namespace {

constexpr std::string_view kBibliotheek = "Saltek";
constexpr std::string_view kKlasse = "Saltek.ZuzData";
constexpr std::string_view kVersieDatum = "5 november 2026";
constexpr std::string_view kGeenUitvoer = "Rekenset kan niet doorgerekend worden: \n";

// Inside the library the shared code shows nothing and only fills the caller's lists.
__attribute__((constructor)) void BijLaden() { ZetModus(modus_bibliotheek); }

thread_local std::string tLaatsteFout;

// The class ZuzData: no state between calls.
class TZuzData {
public:
    // "Saltek 2026.05 - 5 november 2026" and the short form "Saltek 2026.05".
    static std::string GetVersieDll() { return aanroep::BibliotheekVersie(kBibliotheek, kVersieDatum); }
    static std::string KorteVersie() { return aanroep::KorteBibliotheekVersie(kBibliotheek, kVersieDatum); }

    // One calculation. False (with the error text) only when the run made no output document;
    // aResult is the run's code on every outcome.
    static bool GetUitvoerZuz(const std::string& aFilePath, const std::string& aXml_Inp, std::string& aXml_Out,
                              std::int32_t& aResult, std::string& aFout) {
        aXml_Out.clear();
        aResult = 0;
        if (aXml_Inp.empty()) return true;
        std::int32_t code = 0;
        try {
            TRunComponent run;
            try {
                run.GetUitvoerZuz(aFilePath, aXml_Inp, aXml_Out, KorteVersie(), code);
                aResult = run.FoutCode();
                return true;
            } catch (const std::exception& e) {
                aResult = code != 0 ? code : fout_onbekend;
                aXml_Out.clear();
                aFout = std::string(kGeenUitvoer) + e.what();
                return false;
            }
        } catch (const std::exception& e) {
            // Creating or freeing the run object failed (memory).
            aResult = code != 0 ? code : fout_onbekend;
            aXml_Out.clear();
            aFout = std::string(kGeenUitvoer) + e.what();
            return false;
        }
    }
};

char* Uit(const std::string& tekst) { return aanroep::KopieTekst(tekst); }

}  // namespace
}  // namespace tolvane::saltek

using tolvane::saltek::TZuzData;

SALTEK_EXPORT int32_t GetVersieDllExported(char** aResult) {
    if (!aResult) return SALTEK_ONGELDIG;
    *aResult = nullptr;
    try {
        const std::lock_guard<std::mutex> lock(tolvane::ProcesSlot());
        *aResult = tolvane::saltek::Uit(TZuzData::GetVersieDll());
        return *aResult ? SALTEK_GOED : SALTEK_FOUT;
    } catch (...) {
        tolvane::saltek::tLaatsteFout = "Onbekende fout";
        return SALTEK_FOUT;
    }
}

SALTEK_EXPORT int32_t GetUitvoerZuzExported(int32_t /*aHandle*/, const char* aFilePath, const char* aXml_Inp,
                                            char** aXml_Out, int32_t* aResult) {
    if (!aXml_Out || !aResult) {
        tolvane::saltek::tLaatsteFout = "GetUitvoerZuzExported: aXml_Out en aResult mogen niet NULL zijn";
        return SALTEK_ONGELDIG;
    }
    *aXml_Out = nullptr;
    *aResult = 0;
    try {
        const std::lock_guard<std::mutex> lock(tolvane::ProcesSlot());
        std::string uit, fout;
        const bool gelukt =
            TZuzData::GetUitvoerZuz(aFilePath ? aFilePath : "", aXml_Inp ? aXml_Inp : "", uit, *aResult, fout);
        if (!gelukt) {
            tolvane::saltek::tLaatsteFout = fout;
            return SALTEK_FOUT;
        }
        *aXml_Out = tolvane::saltek::Uit(uit);
        if (!*aXml_Out) throw std::bad_alloc();
        return SALTEK_GOED;
    } catch (const std::exception& e) {
        tolvane::saltek::tLaatsteFout = std::string(tolvane::saltek::kGeenUitvoer) + e.what();
    } catch (...) {
        tolvane::saltek::tLaatsteFout = std::string(tolvane::saltek::kGeenUitvoer) + "onbekende fout";
    }
    return SALTEK_FOUT;
}

SALTEK_EXPORT const char* SaltekLaatsteFout(void) { return tolvane::saltek::tLaatsteFout.c_str(); }

SALTEK_EXPORT void SaltekVrijgeven(char* aTekst) { std::free(aTekst); }

// --- call by name ------------------------------------------------------------------------------

namespace {
struct TObjectZuzData {};
}  // namespace

SALTEK_EXPORT void* TolvaneMaak(const char* klasse) {
    if (!klasse || !tolvane::aanroep::GelijkeNaam(klasse, tolvane::saltek::kKlasse)) return nullptr;
    try {
        return new TObjectZuzData;
    } catch (...) {
        return nullptr;
    }
}

SALTEK_EXPORT void TolvaneVrijObject(void* object) { delete static_cast<TObjectZuzData*>(object); }

SALTEK_EXPORT void TolvaneVrijTekst(char* tekst) { std::free(tekst); }

SALTEK_EXPORT int32_t TolvaneRoep(void* object, const char* methode, const TolvaneWaarde* argumenten, int32_t aantal,
                                  TolvaneWaarde* uit, TolvaneWaarde* resultaat, char** fout) {
    using namespace tolvane::aanroep;
    return RoepOnderSlot(object, methode, argumenten, aantal, uit, resultaat, fout,
                         [&](std::string_view naam, std::string& fouttekst) -> int32_t {
        if (GelijkeNaam(naam, "GetVersieDll")) {
            if (aantal != 0)
                return Mis(fouttekst, tolvane_verkeerde_argumenten, "GetVersieDll: geen argumenten verwacht");
            *resultaat = TekstWaarde(TZuzData::GetVersieDll());
            return tolvane_goed;
        }
        if (GelijkeNaam(naam, "GetUitvoerZuz")) {
            std::int32_t handle = 0;
            std::string pad, invoer, ongebruikt;
            if (aantal != 4 || !GeheelArgument(argumenten[0], handle) || !TekstArgument(argumenten[1], pad) ||
                !TekstArgument(argumenten[2], invoer) || !TekstArgument(argumenten[3], ongebruikt))
                return Mis(fouttekst, tolvane_verkeerde_argumenten,
                           "GetUitvoerZuz: verwacht (aHandle: geheel; aFilePath, aXml_Inp, aXml_Out: tekst)");
            std::string uitvoer, tekst;
            std::int32_t code = 0;
            const bool gelukt = TZuzData::GetUitvoerZuz(pad, invoer, uitvoer, code, tekst);
            uit[3] = TekstWaarde(uitvoer);
            *resultaat = GeheelWaarde(code);
            return gelukt ? tolvane_goed : Mis(fouttekst, tolvane_fout, tekst);
        }
        return Mis(fouttekst, tolvane_onbekende_methode, "Onbekende methode: " + std::string(naam));
    });
}
