// One full calculation runs for every farm-year of a batch, of the desktop's every change and of
// every library call. This prints, per example farm, the median time of the calculation itself
// (conversion, input checks and driver, the norm store filled once; target well under 1 ms) and
// of the whole per-document path: reading the document, filling a norm store, converting,
// checking and calculating (target under 5 ms).

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "calc/driver/driver.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "xml/document.h"
#include "xml/import.h"

namespace {

using klok = std::chrono::steady_clock;

double Mediaan(int rondes, const std::function<void()>& werk) { return tolvane::bench::MediaanTijd<std::micro>(rondes, werk); }

tolvane::TPlanLijst LeesPlannen(const std::string& bytes, tolvane::TNormen& normen) {
    tolvane::TPlanLijst plannen;
    tolvane::TRapportage rapportage;
    tolvane::TMeldingen meldingen;
    tolvane::xml::Document doc;
    doc.LaadBytes(bytes);
    tolvane::UitlezenXML(true, plannen, doc, &normen, &rapportage, &meldingen);
    return plannen;
}

void Reken(const tolvane::TSchermInvoer& scherm, tolvane::TReken& reken, tolvane::TNormen& normen) {
    auto in = std::make_unique<tolvane::TRekenInvoer>();
    auto uit = std::make_unique<tolvane::TRekenUitvoer>();
    tolvane::VulRekenObject(scherm, *in, normen);
    const std::string bevindingen = tolvane::BevindingenInvoer(scherm, *in, normen);
    if (!bevindingen.empty()) throw tolvane::EFout(bevindingen);
    tolvane::TMeldingen meldingen;
    reken.BerekenUitvoer(*in, *uit, normen, &meldingen);
    if (!uit->UitvoerCompleet) throw tolvane::EFout("berekening niet compleet");
}

}  // namespace

int main(int argc, char** argv) {
    // Optional: the examples folder and the number of rounds (few rounds for a run under an
    // instruction counter, whose counts do not depend on the machine's load).
    const std::string map = argc > 1 ? argv[1] : TOLVANE_EXAMPLES;
    const int rondes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 201;
    const char* voorbeelden[] = {"zandhoeve_melkvee_zand_beweiden.xml", "kleihoeve_melkvee_klei_zonder_beweiden.xml",
                                 "veenhoeve_jongvee_veen_schapen.xml"};
    // Messages of the runs go to their lists, never to a window.
    tolvane::ZetModus(tolvane::modus_bibliotheek);
    try {
        auto normen = std::make_unique<tolvane::TNormen>();
        normen->VulNormen();
        tolvane::TReken reken;
        for (const char* naam : voorbeelden) {
            std::ifstream bestand(map + "/" + naam, std::ios::binary);
            if (!bestand) throw tolvane::EFout("Kan " + map + "/" + naam + " niet lezen");
            std::ostringstream buf;
            buf << bestand.rdbuf();
            const std::string bytes = buf.str();
            const tolvane::TPlanLijst plannen = LeesPlannen(bytes, *normen);
            if (plannen.empty()) throw tolvane::EFout(std::string("geen plan in ") + naam);
            const tolvane::TSchermInvoer& scherm = plannen[0]->Invoer;
            const double berekening = Mediaan(rondes, [&] { Reken(scherm, reken, *normen); });
            const double geheel = Mediaan(std::max(1, rondes / 4), [&] {
                auto eigen = std::make_unique<tolvane::TNormen>();
                eigen->VulNormen();
                const tolvane::TPlanLijst p = LeesPlannen(bytes, *eigen);
                tolvane::TReken r;
                Reken(p[0]->Invoer, r, *eigen);
            });
            std::printf("%-45s berekening mediaan %8.1f us   heel document mediaan %8.1f us\n", naam, berekening,
                        geheel);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
