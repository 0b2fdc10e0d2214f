#pragma once
// What the three calculation libraries' entry points share: their version texts and the frame
// of a call by name (checks, empty results, the process lock, no exception out).

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "libraries/dispatch.h"
#include "libraries/dispatch_support.h"
#include "model/process_state.h"
#include "model/version.h"

// A shared export name (the call-by-name entry; Drelmo's and Saltek's plain exports) as the same
// function as the library's own prefixed one. A program that links two libraries reaches each
// through its prefixed names; the shared one answers for whichever library it was bound to.
#define TOLVANE_ZELFDE_EXPORT(naam, doel) \
    extern "C" __attribute__((visibility("default"), alias(#doel))) decltype(doel) naam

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

// The one class of a calculation library: its name, its version date and the name of its one
// calculation method.
struct TRekenKlasse {
    std::string_view Bibliotheek;  // "Drelmo"
    std::string_view Klasse;       // "Drelmo.VumData"
    std::string_view VersieDatum;  // "5 november 2026"
    std::string Versie() const { return BibliotheekVersie(Bibliotheek, VersieDatum); }
    std::string KorteVersie() const { return KorteBibliotheekVersie(Bibliotheek, VersieDatum); }
};

// What opens the error text of a call that made no output document.
inline constexpr std::string_view kGeenUitvoer = "Rekenset kan niet doorgerekend worden: \n";

// The statuses of the plain C exports, the same in every library's header.
enum TExportStatus : std::int32_t { export_goed = 0, export_fout = 1, export_ongeldig = 2 };

// One calculation on a run object of its own. `roep`(run, code) runs it, with `code` the run's
// code so far; `foutcode` is the code of a run that raised without one. False (with the error
// text) only when the run made no output document; `resultaat` is the run's code on every
// outcome. With `uitvoerBijFout` a run that raised after making its output document still
// hands that document out.
template <typename TRun, typename F>
bool RekenOpRunObject(std::string_view invoer, std::string& uitvoer, std::int32_t& resultaat, std::string& fout,
                      std::int32_t foutcode, bool uitvoerBijFout, F&& roep) {
    uitvoer.clear();
    resultaat = 0;
    if (invoer.empty()) return true;
    std::int32_t code = 0;
    // A document without its root element (memory ran out while it was made) is none: the
    // caller reads the failure as the call's text.
    const auto zonderDocument = [&] {
        const std::size_t na = uitvoer.find("?>");
        return uitvoer.find('<', na == std::string::npos ? 0 : na + 2) == std::string::npos;
    };
    auto mislukt = [&](const std::exception& e) {
        resultaat = code != 0 ? code : foutcode;
        if (uitvoerBijFout && !zonderDocument()) return true;
        uitvoer.clear();
        fout = std::string(kGeenUitvoer) + Oorzaak(e);
        return false;
    };
    try {
        TRun run;
        try {
            roep(run, code);
            resultaat = run.FoutCode();
            if (resultaat != 0 && zonderDocument()) {
                uitvoer.clear();
                fout = std::string(kGeenUitvoer) + (run.FoutTekst().empty() ? "onbekende fout" : run.FoutTekst());
                return false;
            }
            return true;
        } catch (const std::exception& e) {
            return mislukt(e);
        }
    } catch (const std::exception& e) {
        // Creating or freeing the run object failed (memory).
        uitvoer.clear();
        resultaat = code != 0 ? code : foutcode;
        fout = std::string(kGeenUitvoer) + Oorzaak(e);
        return false;
    }
}

// The frame of a library's plain version export.
inline std::int32_t VersieExport(char** aResult, std::string& laatsteFout, const TRekenKlasse& klasse) {
    if (!aResult) {
        laatsteFout = std::string(klasse.Bibliotheek) + "GetVersieDll: aResult mag niet NULL zijn";
        return export_ongeldig;
    }
    *aResult = nullptr;
    try {
        const std::lock_guard<std::mutex> lock(ProcesSlot());
        *aResult = KopieTekst(klasse.Versie());
        return *aResult ? export_goed : export_fout;
    } catch (...) {
        laatsteFout = "Onbekende fout";
        return export_fout;
    }
}

// The frame of a library's plain calculation export `naam`: `reken`(uitvoer, resultaat, fout)
// runs the calculation under the process lock and returns false when it made no output.
// With `uitvoerBijFout` a failed call still hands out its (empty) output text, as that
// library always has.
template <typename F>
std::int32_t UitvoerExport(std::string_view naam, char** aXml_Out, std::int32_t* aResult, std::string& laatsteFout,
                           bool uitvoerBijFout, F&& reken) {
    if (!aXml_Out || !aResult) {
        laatsteFout = std::string(naam) + ": aXml_Out en aResult mogen niet NULL zijn";
        return export_ongeldig;
    }
    *aXml_Out = nullptr;
    *aResult = 0;
    try {
        const std::lock_guard<std::mutex> lock(ProcesSlot());
        std::string uit, fout;
        const bool gelukt = reken(uit, *aResult, fout);
        if (gelukt || uitvoerBijFout) {
            *aXml_Out = KopieTekst(uit);
            if (!*aXml_Out) throw std::bad_alloc();
        }
        if (!gelukt) {
            laatsteFout = fout;
            return export_fout;
        }
        return export_goed;
    } catch (const std::exception& e) {
        laatsteFout = std::string(kGeenUitvoer) + Oorzaak(e);
    } catch (...) {
        laatsteFout = std::string(kGeenUitvoer) + "onbekende fout";
    }
    return export_fout;
}

// An object of a calculation class, the same in every library: it carries its class, so that a
// library handed another library's object (the shared names bound to the wrong one) refuses it
// instead of answering as if it were its own.
struct TKlasseObject {
    static constexpr std::uint32_t kMerk = 0x544F4C56;  // "TOLV"
    std::uint32_t Merk = kMerk;
    const char* Klasse;  // the class name in the making library's own text
};

// The frame of a library's TolvaneMaak: one object of its one class, by name.
inline void* MaakObject(const char* klasse, const TRekenKlasse& k) {
    if (!klasse || !GelijkZonderAsciiHoofdletters(klasse, k.Klasse)) return nullptr;
    try {
        return new TKlasseObject{TKlasseObject::kMerk, k.Klasse.data()};
    } catch (...) {
        return nullptr;
    }
}

// Why `object` is no object of class `k`; empty when it is one.
inline std::string VreemdObject(const void* object, const TRekenKlasse& k) {
    const auto* o = static_cast<const TKlasseObject*>(object);
    if (o->Merk != TKlasseObject::kMerk || !o->Klasse) return "Het object is niet door een rekenbibliotheek gemaakt";
    if (std::string_view(o->Klasse) == k.Klasse) return {};
    return "Het object is een " + std::string(o->Klasse) + ", geen " + std::string(k.Klasse);
}

// The frame of a library's TolvaneVrijObject: another library's object is not ours to free.
inline void VrijObjectVan(void* object, const TRekenKlasse& k) {
    if (object && VreemdObject(object, k).empty()) delete static_cast<TKlasseObject*>(object);
}

// A method's failure: its text into `doel`, its status returned.
inline std::int32_t Mis(std::string& doel, std::int32_t status, std::string tekst) {
    doel = std::move(tekst);
    return status;
}

// The frame of a library's TolvaneRoep. `methoden`(methode, tekst) answers a method by name and
// returns its status, with the error text in `tekst` when that is not tolvane_goed.
template <typename F>
std::int32_t RoepOnderSlot(const TRekenKlasse& klasse, void* object, const char* methode,
                           const TolvaneWaarde* argumenten, std::int32_t aantal, TolvaneWaarde* uit,
                           TolvaneWaarde* resultaat, char** fout, F&& methoden) {
    auto mis = [&](std::int32_t status, const std::string& tekst) {
        if (fout) *fout = KopieTekst(tekst);
        return status;
    };
    if (fout) *fout = nullptr;
    if (!object || !methode || !resultaat || (aantal > 0 && (!argumenten || !uit)) || aantal < 0)
        return mis(tolvane_verkeerde_argumenten, "Ongeldige aanroep");
    if (const std::string vreemd = VreemdObject(object, klasse); !vreemd.empty())
        return mis(tolvane_verkeerde_argumenten, vreemd);
    *resultaat = {tolvane_leeg, 0, nullptr};
    for (std::int32_t i = 0; i < aantal; ++i) uit[i] = {tolvane_leeg, 0, nullptr};
    try {
        const std::lock_guard<std::mutex> lock(ProcesSlot());
        std::string tekst;
        const std::int32_t status = methoden(std::string_view(methode), tekst);
        return status == tolvane_goed ? status : mis(status, tekst);
    } catch (const std::exception& e) {
        return mis(tolvane_fout, Oorzaak(e));
    } catch (...) {
        return mis(tolvane_fout, "onbekende fout");
    }
}

// The two methods of a calculation class, answered by name inside RoepOnderSlot's frame:
// `versieNaam` without arguments gives the version; `methodeNaam` takes a handle and `N` texts,
// the last of them the output document's place (its value unused), and `reken`(teksten,
// uitvoer, code, fout) runs the calculation on the first N - 1 texts. `verwacht` is the
// method's signature, for the error text of a wrong call.
template <std::size_t N, typename F>
std::int32_t RoepRekenKlasse(const TRekenKlasse& klasse, std::string_view naam, std::string_view versieNaam,
                             std::string_view methodeNaam, std::string_view verwacht,
                             const TolvaneWaarde* argumenten, std::int32_t aantal, TolvaneWaarde* uit,
                             TolvaneWaarde* resultaat, std::string& fouttekst, F&& reken) {
    if (GelijkZonderAsciiHoofdletters(naam, versieNaam)) {
        if (aantal != 0)
            return Mis(fouttekst, tolvane_verkeerde_argumenten, std::string(versieNaam) + ": geen argumenten verwacht");
        *resultaat = TekstWaarde(klasse.Versie());
        return tolvane_goed;
    }
    if (GelijkZonderAsciiHoofdletters(naam, methodeNaam)) {
        std::int32_t handle = 0;
        std::array<std::string, N> teksten;
        bool goed = aantal == static_cast<std::int32_t>(N + 1) && GeheelArgument(argumenten[0], handle);
        for (std::size_t i = 0; goed && i < N; ++i) goed = TekstArgument(argumenten[i + 1], teksten[i]);
        if (!goed)
            return Mis(fouttekst, tolvane_verkeerde_argumenten, std::string(methodeNaam) + ": verwacht " + std::string(verwacht));
        std::string uitvoer, tekst;
        std::int32_t code = 0;
        const bool gelukt = reken(teksten, uitvoer, code, tekst);
        uit[N] = TekstWaarde(uitvoer);
        *resultaat = GeheelWaarde(code);
        return gelukt ? tolvane_goed : Mis(fouttekst, tolvane_fout, tekst);
    }
    return Mis(fouttekst, tolvane_onbekende_methode, "Onbekende methode: " + std::string(naam));
}

}  // namespace tolvane::aanroep
