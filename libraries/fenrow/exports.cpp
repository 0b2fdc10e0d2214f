// The entry points of libfenrow.so: the class QfData with its two methods, the plain C exports
// of libraries/fenrow/fenrow.h and the call-by-name entry of libraries/dispatch.h. Every entry
// holds the process lock for its whole call, catches everything and hands back texts of its own
// allocation.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "libraries/dispatch.h"
#include "libraries/dispatch_support.h"
#include "libraries/library_entry.h"
#include "libraries/fenrow/run_component.h"
#include "libraries/fenrow/fenrow.h"
#include "model/process_state.h"

#define FENROW_EXPORT extern "C" __attribute__((visibility("default")))

static_assert(FENROW_GOED == tolvane::aanroep::export_goed && FENROW_FOUT == tolvane::aanroep::export_fout &&
              FENROW_ONGELDIG == tolvane::aanroep::export_ongeldig);

namespace tolvane::fenrow {
namespace {

constexpr aanroep::TRekenKlasse kKlasse{"Fenrow", "Fenrow.QfData", "5 november 2026"};

// Inside the library the shared code shows nothing and only fills the caller's lists.
__attribute__((constructor)) void BijLaden() { ZetModus(modus_bibliotheek); }

thread_local std::string tLaatsteFout;

// The class QfData: no state between calls. Its calculation: false (with the error text) only
// when the run made no output document; aResult is the run's code on every outcome.
bool GetUitvoerQf(const std::string& aFilePath, const std::string& aXml_Inp, std::string& aXml_Out,
                  std::int32_t& aResult, std::string& aFout) {
    return aanroep::RekenOpRunObject<TRunComponent>(
        aXml_Inp, aXml_Out, aResult, aFout, aanroep::fout_onbekend, false, [&](TRunComponent& run, std::int32_t& code) {
            run.GetUitvoerQf(aFilePath, aXml_Inp, aXml_Out, kKlasse.KorteVersie(), code);
        });
}

}  // namespace
}  // namespace tolvane::fenrow

using tolvane::fenrow::kKlasse;
using tolvane::fenrow::tLaatsteFout;

FENROW_EXPORT int32_t FenrowGetVersieDll(char** aResult) {
    return tolvane::aanroep::VersieExport(aResult, tLaatsteFout, kKlasse);
}

FENROW_EXPORT int32_t FenrowGetUitvoerQf(int32_t /*aHandle*/, const char* aFilePath, const char* aXml_Inp,
                                         char** aXml_Out, int32_t* aResult) {
    return tolvane::aanroep::UitvoerExport("FenrowGetUitvoerQf", aXml_Out, aResult, tLaatsteFout, false,
                                           [&](std::string& uit, int32_t& code, std::string& fout) {
        return tolvane::fenrow::GetUitvoerQf(aFilePath ? aFilePath : "", aXml_Inp ? aXml_Inp : "", uit, code, fout);
    });
}

FENROW_EXPORT const char* FenrowLaatsteFout(void) { return tLaatsteFout.c_str(); }

FENROW_EXPORT void FenrowVrijgeven(char* aTekst) { std::free(aTekst); }

// --- call by name ------------------------------------------------------------------------------

FENROW_EXPORT void* FenrowMaak(const char* klasse) {
    return tolvane::aanroep::MaakObject(klasse, kKlasse);
}

FENROW_EXPORT void FenrowVrijObject(void* object) { tolvane::aanroep::VrijObjectVan(object, kKlasse); }

FENROW_EXPORT void FenrowVrijTekst(char* tekst) { std::free(tekst); }

FENROW_EXPORT int32_t FenrowRoep(void* object, const char* methode, const TolvaneWaarde* argumenten, int32_t aantal,
                                  TolvaneWaarde* uit, TolvaneWaarde* resultaat, char** fout) {
    using namespace tolvane::aanroep;
    return RoepOnderSlot(kKlasse, object, methode, argumenten, aantal, uit, resultaat, fout,
                         [&](std::string_view naam, std::string& fouttekst) -> int32_t {
        return RoepRekenKlasse<3>(kKlasse, naam, "GetVersieDll", "GetUitvoerQf",
                                  "(aHandle: geheel; aFilePath, aXml_Inp, aXml_Out: tekst)", argumenten, aantal, uit,
                                  resultaat, fouttekst,
                                  [](const std::array<std::string, 3>& t, std::string& uitvoer, int32_t& code,
                                     std::string& tekst) {
            return tolvane::fenrow::GetUitvoerQf(t[0], t[1], uitvoer, code, tekst);
        });
    });
}

// --- the shared names ---------------------------------------------------------------------------

TOLVANE_ZELFDE_EXPORT(TolvaneMaak, FenrowMaak);
TOLVANE_ZELFDE_EXPORT(TolvaneRoep, FenrowRoep);
TOLVANE_ZELFDE_EXPORT(TolvaneVrijObject, FenrowVrijObject);
TOLVANE_ZELFDE_EXPORT(TolvaneVrijTekst, FenrowVrijTekst);
