// The whole path of a document's text, as the main job takes it but without files: read, checked,
// converted, calculated, signals and screening, and written as the output document. For the
// fuzzer (built with -fsanitize=fuzzer) and for the replay of its seeds in every build. What
// a door must say of a refused document is held by the doors' tests; here a document is only
// refused or run. A run called complete whose output document holds a number that is not finite
// is a finding, as is anything the sanitizers see.

#include "whole_path.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/driver/driver.h"
#include "model/messages.h"
#include "model/process_state.h"
#include "norms/norm_store.h"
#include "run/farm_year_run.h"
#include "results/dump.h"
#include "xml/import.h"

namespace tolvane::fuzz {

namespace {

// The texts the writers give a value that is not finite, as an element's whole text.
bool HeeftOneindigGetal(std::string_view tekst) {
    for (std::string_view t : {">NAN<", ">INF<", ">-INF<", ">nan<", ">inf<", ">-inf<"})
        if (tekst.find(t) != std::string_view::npos) return true;
    return false;
}

// The log of the process's runs, its own per process, made again for every document (the path is
// run many thousand times) and removed when the process ends.
const std::string& FuzzLog() {
    static const std::string pad =
        (std::filesystem::temp_directory_path() / ("tolvane-fuzz-" + std::to_string(::getpid()) + ".log")).string();
    return pad;
}

TNormen& FuzzNormen() {
    static TNormen* normen = [] {
        // The main job's run mode: its readers, checks and messages (to the log) are the ones run.
        ZetModus(modus_batchstart);
        FuzzLog();  // made before the handler is registered, so it outlives it
        std::atexit([] {
            SluitLogbestand();
            std::error_code weg;
            std::filesystem::remove(FuzzLog(), weg);
        });
        auto* n = new TNormen;
        n->VulNormen();
        return n;
    }();
    return *normen;
}

}  // namespace

TUitkomst HeelPad(std::string_view tekst) {
    TNormen& normen = FuzzNormen();
    OpenLogbestand(FuzzLog());
    TUitkomst uit;
    xml::Document doc;
    TPlanLijst plannen;
    TRapportage keuze;
    TMeldingen meldingen;
    try {
        doc.LaadAangereikt(tekst);
        UitlezenXML(true, plannen, doc, &normen, &keuze, &meldingen);
    } catch (const std::exception&) {
        return uit;
    }
    uit.Gelezen = plannen.size();
    const TProgramma programma = ProgrammaVanFamilie(FamilieVanDocument(doc));
    TReken reken;
    TRunInstelling instelling;
    instelling.Meldingen = &meldingen;
    std::vector<TDumpRij> rijen;
    TDumpInstelling dump;
    dump.BewaardeRijen = &rijen;  // no table files
    const auto schrijf = [&](const auto& vul) {
        xml::Document document;
        if (vul(document) && HeeftOneindigGetal(document.Tekst(false))) uit.Oneindig = true;
    };
    try {
        if (programma == prog_qf) {
            TNavigatorRun nav;
            if (RekenNavigatorRun(plannen, reken, normen, instelling, nav)) {
                ++uit.Compleet;
                schrijf([&](xml::Document& d) { return VulNavigatorDocument(nav, "fuzz", "fuzz", "fuzz", &meldingen, d, dump); });
            }
            return uit;
        }
        const THistorieBron geenHistorie = [](int) { return THistorieBronJaar{}; };
        for (const auto& plan : plannen) {
            if (plan->Invoer.HistorieNr != 0) continue;
            ZetProgramma(plan->Invoer, programma);
            TBedrijfsjaar jaar;
            RekenBedrijfsjaar(std::make_unique<TSchermInvoer>(plan->Invoer), geenHistorie, reken, normen, instelling,
                              jaar);
            if (!jaar.Compleet) continue;
            ++uit.Compleet;
            schrijf([&](xml::Document& d) {
                return VulUitvoerDocument(jaar, 0, plan->PlanNaam, "fuzz", "fuzz", &meldingen, d, dump);
            });
        }
    } catch (const std::exception&) {
        // A failure the doors report by name.
    }
    return uit;
}

}  // namespace tolvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tolvane::fuzz::TUitkomst u =
        tolvane::fuzz::HeelPad(std::string_view(reinterpret_cast<const char*>(data), size));
    if (u.Oneindig) std::abort();
    return 0;
}
