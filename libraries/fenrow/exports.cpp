// The entry points of libfenrow.so: the class QfData with its two methods, the plain C exports
// of libraries/fenrow/fenrow.h and the call-by-name entry of libraries/dispatch.h. Every entry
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
#include "libraries/fenrow/run_component.h"
#include "libraries/fenrow/fenrow.h"
#include "model/process_state.h"
#include "model/version.h"

#define FENROW_EXPORT extern "C" __attribute__((visibility("default")))

namespace tolvane::fenrow {
namespace {

constexpr std::string_view kBibliotheek = "Fenrow";
constexpr std::string_view kKlasse = "Fenrow.QfData";
constexpr std::string_view kVersieDatum = "5 november 2026";
constexpr std::string_view kGeenUitvoer = "Rekenset kan niet doorgerekend worden: \n";

// Inside the library the shared code shows nothing and only fills the caller's lists.
__attribute__((constructor)) void BijLaden() { ZetModus(modus_bibliotheek); }

thread_local std::string tLaatsteFout;

// The class QfData: no state between calls.
class TQfData {
public:
    // "Fenrow 2026.05 - 5 november 2026" and the short form "Fenrow 2026.05".
    static std::string GetVersieDll() { return aanroep::BibliotheekVersie(kBibliotheek, kVersieDatum); }
    static std::string KorteVersie() { return aanroep::KorteBibliotheekVersie(kBibliotheek, kVersieDatum); }

    // One calculation. False (with the error text) only when the run made no output document;
    // aResult is the run's code on every outcome.
    static bool GetUitvoerQf(const std::string& aFilePath, const std::string& aXml_Inp, std::string& aXml_Out,
                              std::int32_t& aResult, std::string& aFout) {
        aXml_Out.clear();
        aResult = 0;
        if (aXml_Inp.empty()) return true;
        std::int32_t code = 0;
        try {
            TRunComponent run;
            try {
                run.GetUitvoerQf(aFilePath, aXml_Inp, aXml_Out, KorteVersie(), code);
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
}  // namespace tolvane::fenrow

using tolvane::fenrow::TQfData;

FENROW_EXPORT int32_t FenrowGetVersieDll(char** aResult) {
    if (!aResult) return FENROW_ONGELDIG;
    *aResult = nullptr;
    try {
        const std::lock_guard<std::mutex> lock(tolvane::ProcesSlot());
        *aResult = tolvane::fenrow::Uit(TQfData::GetVersieDll());
        return *aResult ? FENROW_GOED : FENROW_FOUT;
    } catch (...) {
        tolvane::fenrow::tLaatsteFout = "Onbekende fout";
        return FENROW_FOUT;
    }
}

FENROW_EXPORT int32_t FenrowGetUitvoerQf(int32_t /*aHandle*/, const char* aFilePath, const char* aXml_Inp,
                                            char** aXml_Out, int32_t* aResult) {
    if (!aXml_Out || !aResult) {
        tolvane::fenrow::tLaatsteFout = "FenrowGetUitvoerQf: aXml_Out en aResult mogen niet NULL zijn";
        return FENROW_ONGELDIG;
    }
    *aXml_Out = nullptr;
    *aResult = 0;
    try {
        const std::lock_guard<std::mutex> lock(tolvane::ProcesSlot());
        std::string uit, fout;
        const bool gelukt =
            TQfData::GetUitvoerQf(aFilePath ? aFilePath : "", aXml_Inp ? aXml_Inp : "", uit, *aResult, fout);
        if (!gelukt) {
            tolvane::fenrow::tLaatsteFout = fout;
            return FENROW_FOUT;
        }
        *aXml_Out = tolvane::fenrow::Uit(uit);
        if (!*aXml_Out) throw std::bad_alloc();
        return FENROW_GOED;
    } catch (const std::exception& e) {
        tolvane::fenrow::tLaatsteFout = std::string(tolvane::fenrow::kGeenUitvoer) + e.what();
    } catch (...) {
        tolvane::fenrow::tLaatsteFout = std::string(tolvane::fenrow::kGeenUitvoer) + "onbekende fout";
    }
    return FENROW_FOUT;
}

FENROW_EXPORT const char* FenrowLaatsteFout(void) { return tolvane::fenrow::tLaatsteFout.c_str(); }

FENROW_EXPORT void FenrowVrijgeven(char* aTekst) { std::free(aTekst); }

// --- call by name ------------------------------------------------------------------------------

namespace {
struct TObjectQfData {};
}  // namespace

FENROW_EXPORT void* TolvaneMaak(const char* klasse) {
    if (!klasse || !tolvane::aanroep::GelijkeNaam(klasse, tolvane::fenrow::kKlasse)) return nullptr;
    try {
        return new TObjectQfData;
    } catch (...) {
        return nullptr;
    }
}

FENROW_EXPORT void TolvaneVrijObject(void* object) { delete static_cast<TObjectQfData*>(object); }

FENROW_EXPORT void TolvaneVrijTekst(char* tekst) { std::free(tekst); }

FENROW_EXPORT int32_t TolvaneRoep(void* object, const char* methode, const TolvaneWaarde* argumenten, int32_t aantal,
                                  TolvaneWaarde* uit, TolvaneWaarde* resultaat, char** fout) {
    using namespace tolvane::aanroep;
    return RoepOnderSlot(object, methode, argumenten, aantal, uit, resultaat, fout,
                         [&](std::string_view naam, std::string& fouttekst) -> int32_t {
        if (GelijkeNaam(naam, "GetVersieDll")) {
            if (aantal != 0)
                return Mis(fouttekst, tolvane_verkeerde_argumenten, "GetVersieDll: geen argumenten verwacht");
            *resultaat = TekstWaarde(TQfData::GetVersieDll());
            return tolvane_goed;
        }
        if (GelijkeNaam(naam, "GetUitvoerQf")) {
            std::int32_t handle = 0;
            std::string pad, invoer, ongebruikt;
            if (aantal != 4 || !GeheelArgument(argumenten[0], handle) || !TekstArgument(argumenten[1], pad) ||
                !TekstArgument(argumenten[2], invoer) || !TekstArgument(argumenten[3], ongebruikt))
                return Mis(fouttekst, tolvane_verkeerde_argumenten,
                           "GetUitvoerQf: verwacht (aHandle: geheel; aFilePath, aXml_Inp, aXml_Out: tekst)");
            std::string uitvoer, tekst;
            std::int32_t code = 0;
            const bool gelukt = TQfData::GetUitvoerQf(pad, invoer, uitvoer, code, tekst);
            uit[3] = TekstWaarde(uitvoer);
            *resultaat = GeheelWaarde(code);
            return gelukt ? tolvane_goed : Mis(fouttekst, tolvane_fout, tekst);
        }
        return Mis(fouttekst, tolvane_onbekende_methode, "Onbekende methode: " + std::string(naam));
    });
}
