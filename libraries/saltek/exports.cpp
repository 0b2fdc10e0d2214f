// The entry points of libsaltek.so: the class ZuzData with its two methods, the plain C exports
// of libraries/saltek/saltek.h and the call-by-name entry of libraries/dispatch.h. Every entry
// holds the process lock for its whole call, catches everything and hands back texts of its own
// allocation.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "libraries/dispatch.h"
#include "libraries/dispatch_support.h"
#include "libraries/library_entry.h"
#include "libraries/saltek/run_component.h"
#include "libraries/saltek/saltek.h"
#include "model/process_state.h"

#define SALTEK_EXPORT extern "C" __attribute__((visibility("default")))

static_assert(SALTEK_GOED == tolvane::aanroep::export_goed && SALTEK_FOUT == tolvane::aanroep::export_fout &&
              SALTEK_ONGELDIG == tolvane::aanroep::export_ongeldig);

namespace tolvane::saltek {
namespace {

constexpr aanroep::TRekenKlasse kKlasse{"Saltek", "Saltek.ZuzData", "5 november 2026"};

// Inside the library the shared code shows nothing and only fills the caller's lists.
__attribute__((constructor)) void BijLaden() { ZetModus(modus_bibliotheek); }

thread_local std::string tLaatsteFout;

// The class ZuzData: no state between calls. Its calculation: false (with the error text) only
// when the run made no output document; aResult is the run's code on every outcome.
bool GetUitvoerZuz(const std::string& aFilePath, const std::string& aXml_Inp, std::string& aXml_Out,
                  std::int32_t& aResult, std::string& aFout) {
    return aanroep::RekenOpRunObject<TRunComponent>(
        aXml_Inp, aXml_Out, aResult, aFout, aanroep::fout_onbekend, false, [&](TRunComponent& run, std::int32_t& code) {
            run.GetUitvoerZuz(aFilePath, aXml_Inp, aXml_Out, kKlasse.KorteVersie(), code);
        });
}

}  // namespace
}  // namespace tolvane::saltek

using tolvane::saltek::kKlasse;
using tolvane::saltek::tLaatsteFout;

SALTEK_EXPORT int32_t SaltekGetVersieDll(char** aResult) {
    return tolvane::aanroep::VersieExport(aResult, tLaatsteFout, kKlasse);
}

SALTEK_EXPORT int32_t SaltekGetUitvoerZuz(int32_t /*aHandle*/, const char* aFilePath, const char* aXml_Inp,
                                         char** aXml_Out, int32_t* aResult) {
    return tolvane::aanroep::UitvoerExport("SaltekGetUitvoerZuz", aXml_Out, aResult, tLaatsteFout, false,
                                           [&](std::string& uit, int32_t& code, std::string& fout) {
        return tolvane::saltek::GetUitvoerZuz(aFilePath ? aFilePath : "", aXml_Inp ? aXml_Inp : "", uit, code, fout);
    });
}

SALTEK_EXPORT const char* SaltekLaatsteFout(void) { return tLaatsteFout.c_str(); }

SALTEK_EXPORT void SaltekVrijgeven(char* aTekst) { std::free(aTekst); }

// --- call by name ------------------------------------------------------------------------------

SALTEK_EXPORT void* SaltekMaak(const char* klasse) {
    return tolvane::aanroep::MaakObject(klasse, kKlasse);
}

SALTEK_EXPORT void SaltekVrijObject(void* object) { tolvane::aanroep::VrijObjectVan(object, kKlasse); }

SALTEK_EXPORT void SaltekVrijTekst(char* tekst) { std::free(tekst); }

SALTEK_EXPORT int32_t SaltekRoep(void* object, const char* methode, const TolvaneWaarde* argumenten, int32_t aantal,
                                  TolvaneWaarde* uit, TolvaneWaarde* resultaat, char** fout) {
    using namespace tolvane::aanroep;
    return RoepOnderSlot(kKlasse, object, methode, argumenten, aantal, uit, resultaat, fout,
                         [&](std::string_view naam, std::string& fouttekst) -> int32_t {
        return RoepRekenKlasse<3>(kKlasse, naam, "GetVersieDll", "GetUitvoerZuz",
                                  "(aHandle: geheel; aFilePath, aXml_Inp, aXml_Out: tekst)", argumenten, aantal, uit,
                                  resultaat, fouttekst,
                                  [](const std::array<std::string, 3>& t, std::string& uitvoer, int32_t& code,
                                     std::string& tekst) {
            return tolvane::saltek::GetUitvoerZuz(t[0], t[1], uitvoer, code, tekst);
        });
    });
}

// --- the shared names ---------------------------------------------------------------------------

TOLVANE_ZELFDE_EXPORT(GetVersieDllExported, SaltekGetVersieDll);
TOLVANE_ZELFDE_EXPORT(GetUitvoerZuzExported, SaltekGetUitvoerZuz);
TOLVANE_ZELFDE_EXPORT(TolvaneMaak, SaltekMaak);
TOLVANE_ZELFDE_EXPORT(TolvaneRoep, SaltekRoep);
TOLVANE_ZELFDE_EXPORT(TolvaneVrijObject, SaltekVrijObject);
TOLVANE_ZELFDE_EXPORT(TolvaneVrijTekst, SaltekVrijTekst);
