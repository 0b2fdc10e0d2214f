// The entry points of libdrelmo.so: the class VumData with its two methods, the plain C exports
// of libraries/drelmo/drelmo.h and the call-by-name entry of libraries/dispatch.h. Every entry
// holds the process lock for its whole call, catches everything and hands back texts of its own
// allocation.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "libraries/dispatch.h"
#include "libraries/dispatch_support.h"
#include "libraries/drelmo/drelmo.h"
#include "libraries/drelmo/run_component.h"
#include "libraries/library_entry.h"
#include "model/process_state.h"

#define DRELMO_EXPORT extern "C" __attribute__((visibility("default")))

static_assert(DRELMO_GOED == tolvane::aanroep::export_goed && DRELMO_FOUT == tolvane::aanroep::export_fout &&
              DRELMO_ONGELDIG == tolvane::aanroep::export_ongeldig);

namespace tolvane::drelmo {
namespace {

constexpr aanroep::TRekenKlasse kKlasse{"Drelmo", "Drelmo.VumData", "5 november 2026"};

// Inside the library the shared code shows nothing and only fills the caller's lists.
__attribute__((constructor)) void BijLaden() { ZetModus(modus_bibliotheek); }

thread_local std::string tLaatsteFout;

// The class VumData: no state between calls. Its calculation: false (with the error text) only
// when the run made no output document; a run that failed after making one hands it out.
// aResult is the run's code on every outcome.
// The input documents are read where the caller holds them.
bool GetUitvoerVUM(const std::string& aFilePath, std::string_view aXml_Input, std::string_view aXml_Hist1,
                   std::string_view aXml_Hist2, std::string& aXml_Out, std::int32_t& aResult, std::string& aFout) {
    return aanroep::RekenOpRunObject<TRunComponent>(
        aXml_Input, aXml_Out, aResult, aFout, aanroep::fout_onbekend, true, [&](TRunComponent& run, std::int32_t& code) {
            run.GetUitvoerVum(aFilePath, aXml_Input, aXml_Hist1, aXml_Hist2, aXml_Out, kKlasse.KorteVersie(), code);
        });
}

}  // namespace
}  // namespace tolvane::drelmo

using tolvane::drelmo::kKlasse;
using tolvane::drelmo::tLaatsteFout;

DRELMO_EXPORT int32_t DrelmoGetVersieDll(char** aResult) {
    return tolvane::aanroep::VersieExport(aResult, tLaatsteFout, kKlasse);
}

DRELMO_EXPORT int32_t DrelmoGetUitvoerVum(int32_t /*aHandle*/, const char* aFilePath, const char* aXml_Input,
                                            const char* aXml_Hist1, const char* aXml_Hist2, char** aXml_Out,
                                            int32_t* aResult) {
    return tolvane::aanroep::UitvoerExport("DrelmoGetUitvoerVum", aXml_Out, aResult, tLaatsteFout, true,
                                           [&](std::string& uit, int32_t& code, std::string& fout) {
        const auto tekst = [](const char* t) { return t ? std::string_view(t) : std::string_view(); };
        return tolvane::drelmo::GetUitvoerVUM(aFilePath ? aFilePath : "", tekst(aXml_Input), tekst(aXml_Hist1),
                                              tekst(aXml_Hist2), uit, code, fout);
    });
}

DRELMO_EXPORT const char* DrelmoLaatsteFout(void) { return tLaatsteFout.c_str(); }

DRELMO_EXPORT void DrelmoVrijgeven(char* aTekst) { std::free(aTekst); }

// --- call by name ------------------------------------------------------------------------------

DRELMO_EXPORT void* DrelmoMaak(const char* klasse) {
    return tolvane::aanroep::MaakObject(klasse, kKlasse);
}

DRELMO_EXPORT void DrelmoVrijObject(void* object) { tolvane::aanroep::VrijObjectVan(object, kKlasse); }

DRELMO_EXPORT void DrelmoVrijTekst(char* tekst) { std::free(tekst); }

DRELMO_EXPORT int32_t DrelmoRoep(void* object, const char* methode, const TolvaneWaarde* argumenten, int32_t aantal,
                                  TolvaneWaarde* uit, TolvaneWaarde* resultaat, char** fout) {
    using namespace tolvane::aanroep;
    return RoepOnderSlot(kKlasse, object, methode, argumenten, aantal, uit, resultaat, fout,
                         [&](std::string_view naam, std::string& fouttekst) -> int32_t {
        return RoepRekenKlasse<5>(
            kKlasse, naam, "GetVersieDLL", "GetUitvoerVUM",
            "(aHandle: geheel; aFilePath, aXml_Input, aXml_Hist1, aXml_Hist2, aXml_Out: tekst)", argumenten, aantal,
            uit, resultaat, fouttekst,
            [](const std::array<std::string, 5>& t, std::string& uitvoer, int32_t& code, std::string& tekst) {
                return tolvane::drelmo::GetUitvoerVUM(t[0], t[1], t[2], t[3], uitvoer, code, tekst);
            });
    });
}

// --- the shared names ---------------------------------------------------------------------------

TOLVANE_ZELFDE_EXPORT(GetVersieDllExported, DrelmoGetVersieDll);
TOLVANE_ZELFDE_EXPORT(GetUitvoerVumExported, DrelmoGetUitvoerVum);
TOLVANE_ZELFDE_EXPORT(TolvaneMaak, DrelmoMaak);
TOLVANE_ZELFDE_EXPORT(TolvaneRoep, DrelmoRoep);
TOLVANE_ZELFDE_EXPORT(TolvaneVrijObject, DrelmoVrijObject);
TOLVANE_ZELFDE_EXPORT(TolvaneVrijTekst, DrelmoVrijTekst);
