// The entry points of libdrelmo.so: the class VumData with its two methods, the plain C exports
// of libraries/drelmo/drelmo.h and the call-by-name entry of libraries/dispatch.h. Every entry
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
#include "libraries/drelmo/drelmo.h"
#include "libraries/drelmo/run_component.h"
#include "model/process_state.h"
#include "model/version.h"

#define DRELMO_EXPORT extern "C" __attribute__((visibility("default")))

namespace tolvane::drelmo {
namespace {

constexpr std::string_view kBibliotheek = "Drelmo";
constexpr std::string_view kKlasse = "Drelmo.VumData";
constexpr std::string_view kVersieDatum = "5 november 2026";

// Inside the library the shared code shows nothing and only fills the caller's lists.
__attribute__((constructor)) void BijLaden() { ZetModus(modus_bibliotheek); }

thread_local std::string tLaatsteFout;

// The class VumData: no state between calls.
class TVumData {
public:
    // "Drelmo 2026.05 - 5 november 2026" and the short form "Drelmo 2026.05".
    static std::string GetVersieDLL() { return aanroep::BibliotheekVersie(kBibliotheek, kVersieDatum); }
    static std::string KorteVersie() { return aanroep::KorteBibliotheekVersie(kBibliotheek, kVersieDatum); }

    // One calculation. False (with the error text) only when the run made no output document;
    // aResult is the run's code on every outcome.
    static bool GetUitvoerVUM(const std::string& aFilePath, const std::string& aXml_Input,
                              const std::string& aXml_Hist1, const std::string& aXml_Hist2, std::string& aXml_Out,
                              std::int32_t& aResult, std::string& aFout) {
        aXml_Out.clear();
        aResult = 0;
        if (aXml_Input.empty()) return true;
        std::int32_t code = 0;
        try {
            TRunComponent run;
            try {
                run.GetUitvoerVum(aFilePath, aXml_Input, aXml_Hist1, aXml_Hist2, aXml_Out, KorteVersie(), code);
                aResult = run.FoutCode();
                return true;
            } catch (const std::exception& e) {
                aResult = code != 0 ? code : fout_onbekend;
                if (!aXml_Out.empty()) return true;
                aFout = std::string("Rekenset kan niet doorgerekend worden: \n") + e.what();
                return false;
            }
        } catch (const std::exception& e) {
            // Creating or freeing the run object failed (memory).
            aResult = code != 0 ? code : fout_onbekend;
            aXml_Out.clear();
            aFout = std::string("Rekenset kan niet doorgerekend worden: \n") + e.what();
            return false;
        }
    }
};

char* Uit(const std::string& tekst) { return aanroep::KopieTekst(tekst); }

}  // namespace
}  // namespace tolvane::drelmo

using tolvane::drelmo::TVumData;

DRELMO_EXPORT int32_t GetVersieDllExported(char** aResult) {
    if (!aResult) return DRELMO_ONGELDIG;
    *aResult = nullptr;
    try {
        const std::lock_guard<std::mutex> lock(tolvane::ProcesSlot());
        *aResult = tolvane::drelmo::Uit(TVumData::GetVersieDLL());
        return *aResult ? DRELMO_GOED : DRELMO_FOUT;
    } catch (...) {
        tolvane::drelmo::tLaatsteFout = "Onbekende fout";
        return DRELMO_FOUT;
    }
}

DRELMO_EXPORT int32_t GetUitvoerVumExported(int32_t /*aHandle*/, const char* aFilePath, const char* aXml_Input,
                                            const char* aXml_Hist1, const char* aXml_Hist2, char** aXml_Out,
                                            int32_t* aResult) {
    if (!aXml_Out || !aResult) {
        tolvane::drelmo::tLaatsteFout = "GetUitvoerVumExported: aXml_Out en aResult mogen niet NULL zijn";
        return DRELMO_ONGELDIG;
    }
    *aXml_Out = nullptr;
    *aResult = 0;
    try {
        const std::lock_guard<std::mutex> lock(tolvane::ProcesSlot());
        std::string uit, fout;
        const bool gelukt = TVumData::GetUitvoerVUM(aFilePath ? aFilePath : "", aXml_Input ? aXml_Input : "",
                                                    aXml_Hist1 ? aXml_Hist1 : "", aXml_Hist2 ? aXml_Hist2 : "", uit,
                                                    *aResult, fout);
        *aXml_Out = tolvane::drelmo::Uit(uit);
        if (!gelukt) {
            tolvane::drelmo::tLaatsteFout = fout;
            return DRELMO_FOUT;
        }
        return DRELMO_GOED;
    } catch (const std::exception& e) {
        tolvane::drelmo::tLaatsteFout = std::string("Rekenset kan niet doorgerekend worden: \n") + e.what();
    } catch (...) {
        tolvane::drelmo::tLaatsteFout = "Rekenset kan niet doorgerekend worden: \nonbekende fout";
    }
    return DRELMO_FOUT;
}

DRELMO_EXPORT const char* DrelmoLaatsteFout(void) { return tolvane::drelmo::tLaatsteFout.c_str(); }

DRELMO_EXPORT void DrelmoVrijgeven(char* aTekst) { std::free(aTekst); }

// --- call by name ------------------------------------------------------------------------------

namespace {
struct TObjectVumData {};
}  // namespace

DRELMO_EXPORT void* TolvaneMaak(const char* klasse) {
    if (!klasse || !tolvane::aanroep::GelijkeNaam(klasse, tolvane::drelmo::kKlasse)) return nullptr;
    try {
        return new TObjectVumData;
    } catch (...) {
        return nullptr;
    }
}

DRELMO_EXPORT void TolvaneVrijObject(void* object) { delete static_cast<TObjectVumData*>(object); }

DRELMO_EXPORT void TolvaneVrijTekst(char* tekst) { std::free(tekst); }

DRELMO_EXPORT int32_t TolvaneRoep(void* object, const char* methode, const TolvaneWaarde* argumenten, int32_t aantal,
                                  TolvaneWaarde* uit, TolvaneWaarde* resultaat, char** fout) {
    using namespace tolvane::aanroep;
    return RoepOnderSlot(object, methode, argumenten, aantal, uit, resultaat, fout,
                         [&](std::string_view naam, std::string& fouttekst) -> int32_t {
        if (GelijkeNaam(naam, "GetVersieDLL")) {
            if (aantal != 0)
                return Mis(fouttekst, tolvane_verkeerde_argumenten, "GetVersieDLL: geen argumenten verwacht");
            *resultaat = TekstWaarde(TVumData::GetVersieDLL());
            return tolvane_goed;
        }
        if (GelijkeNaam(naam, "GetUitvoerVUM")) {
            std::int32_t handle = 0;
            std::string pad, invoer, hist1, hist2, ongebruikt;
            if (aantal != 6 || !GeheelArgument(argumenten[0], handle) || !TekstArgument(argumenten[1], pad) ||
                !TekstArgument(argumenten[2], invoer) || !TekstArgument(argumenten[3], hist1) ||
                !TekstArgument(argumenten[4], hist2) || !TekstArgument(argumenten[5], ongebruikt))
                return Mis(fouttekst, tolvane_verkeerde_argumenten,
                           "GetUitvoerVUM: verwacht (aHandle: geheel; aFilePath, aXml_Input, aXml_Hist1, aXml_Hist2, "
                           "aXml_Out: tekst)");
            std::string uitvoer, tekst;
            std::int32_t code = 0;
            const bool gelukt = TVumData::GetUitvoerVUM(pad, invoer, hist1, hist2, uitvoer, code, tekst);
            uit[5] = TekstWaarde(uitvoer);
            *resultaat = GeheelWaarde(code);
            return gelukt ? tolvane_goed : Mis(fouttekst, tolvane_fout, tekst);
        }
        return Mis(fouttekst, tolvane_onbekende_methode, "Onbekende methode: " + std::string(naam));
    });
}
