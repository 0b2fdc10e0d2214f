// The Ombrisk output document is filled and serialised once per plan of a batch or library
// call. This prints, per example farm, the median time to fill one document (manure check,
// lists, indicators, all six dump blocks of the year) and turn it into text, with the size of
// the text; the target is under 20 ms. An example that does not calculate completely is an
// error: its document would leave most blocks out.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "calc/driver/driver.h"
#include "calc/driver/history.h"
#include "input/convert.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "results/output_writer.h"
#include "xml/document.h"
#include "xml/import.h"

namespace {

using klok = std::chrono::steady_clock;

double Mediaan(int rondes, const std::function<void()>& werk) { return tolvane::bench::MediaanTijd<std::milli>(rondes, werk); }

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path map = argc > 1 ? argv[1] : TOLVANE_EXAMPLES;
    std::vector<fs::path> voorbeelden;
    for (const auto& e : fs::directory_iterator(map))
        if (e.path().extension() == ".xml") voorbeelden.push_back(e.path());
    std::sort(voorbeelden.begin(), voorbeelden.end());
    try {
        auto normen = std::make_unique<tolvane::TNormen>();
        normen->VulNormen();
        tolvane::TReken reken;
        for (const fs::path& pad : voorbeelden) {
            tolvane::TPlanLijst plannen;
            tolvane::TRapportage rapportage;
            tolvane::TMeldingen meldingen;
            tolvane::xml::Document invoerDoc;
            invoerDoc.LaadBestand(pad);
            tolvane::UitlezenXML(true, plannen, invoerDoc, normen.get(), &rapportage, &meldingen);
            if (plannen.empty()) throw tolvane::EFout("geen plan in " + pad.string());
            tolvane::TSchermInvoer& scherm = plannen.front()->Invoer;
            scherm.Bestand_Naam = pad.stem().string() + ".tvn";
            auto invoer = std::make_unique<tolvane::TRekenInvoer>();
            auto uitvoer = std::make_unique<tolvane::TRekenUitvoer>();
            tolvane::VulRekenObject(scherm, *invoer, *normen);
            reken.BerekenUitvoer(*invoer, *uitvoer, *normen, &meldingen);
            if (!uitvoer->UitvoerCompleet) throw tolvane::EFout(pad.string() + " is niet volledig berekend");
            tolvane::THistorie historie;
            std::size_t lengte = 0;
            const double ms = Mediaan(51, [&] {
                tolvane::xml::Document doc;
                tolvane::TMeldingen lijst;
                if (!tolvane::MaakXML_ZRout(0, plannen.front()->PlanNaam, "", "Tolvane", &lijst, scherm, *invoer,
                                            *uitvoer, &historie, {}, {}, {}, doc))
                    throw tolvane::EFout("vullen mislukt: " + (lijst.empty() ? std::string() : lijst.back()));
                lengte = doc.Tekst().size();
            });
            std::printf("%-45s mediaan %7.2f ms  %7zu tekens\n", pad.filename().string().c_str(), ms, lengte);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
