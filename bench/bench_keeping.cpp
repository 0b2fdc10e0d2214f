// What each way of keeping figures saves of a calculation (calc/keeping.h): the driver's run of
// each example farm, the input converted once, with all keeping on, all off, and all but one.
// A way's share is the time its absence adds, as a percentage of the run with all on. The rounds
// of all settings take turns, so a busy moment of the machine falls on all of them alike; one
// driver per setting serves all rounds, as in a batch.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc/driver/driver.h"
#include "calc/driver/keeping.h"
#include "input/convert.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "xml/document.h"
#include "xml/import.h"

namespace {

using namespace tolvane;
using klok = std::chrono::steady_clock;

std::unique_ptr<TSchermInvoer> LeesPlan(const std::string& pad, TNormen& normen) {
    std::ifstream bestand(pad, std::ios::binary);
    if (!bestand) throw EFout("Kan " + pad + " niet lezen");
    std::ostringstream buf;
    buf << bestand.rdbuf();
    TPlanLijst plannen;
    TRapportage rapportage;
    TMeldingen meldingen;
    xml::Document doc;
    doc.LaadBytes(buf.str());
    UitlezenXML(true, plannen, doc, &normen, &rapportage, &meldingen);
    if (plannen.empty()) throw EFout("geen plan in " + pad);
    return std::make_unique<TSchermInvoer>(plannen[0]->Invoer);
}

double Mediaan(std::vector<double> t) {
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const std::string map = argc > 1 ? argv[1] : TOLVANE_EXAMPLES;
    const int rondes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 201;
    const char* voorbeelden[] = {"zandhoeve_melkvee_zand_beweiden.xml", "kleihoeve_melkvee_klei_zonder_beweiden.xml",
                                 "veenhoeve_jongvee_veen_schapen.xml"};
    ZetModus(modus_bibliotheek);
    try {
        auto normen = std::make_unique<TNormen>();
        normen->VulNormen();
        // Setting 0 keeps all, 1 nothing, 2 + b all but way b.
        std::vector<TBewaren> instellingen = {TBewaren::Alles(), TBewaren::Niets()};
        for (int b = 0; b < AantalLeden<TBewaring>(); ++b)
            instellingen.push_back(TBewaren::AllesBehalve(static_cast<TBewaring>(b)));
        std::vector<std::unique_ptr<TReken>> drivers;
        for (const TBewaren& i : instellingen) {
            drivers.push_back(std::make_unique<TReken>());
            drivers.back()->ZetBewaren(i);
        }
        std::vector<double> som(instellingen.size(), 0);
        for (const char* naam : voorbeelden) {
            const auto scherm = LeesPlan(map + "/" + naam, *normen);
            auto bron = std::make_unique<TRekenInvoer>();
            VulRekenObject(*scherm, *bron, *normen);
            std::vector<std::vector<double>> tijden(instellingen.size());
            auto in = std::make_unique<TRekenInvoer>();
            auto uit = std::make_unique<TRekenUitvoer>();
            for (int r = 0; r < rondes; ++r)
                for (std::size_t i = 0; i < instellingen.size(); ++i) {
                    *in = *bron;
                    uit->NulStellingRekenUitvoer();
                    TMeldingen meldingen;
                    const auto t0 = klok::now();
                    drivers[i]->BerekenUitvoer(*in, *uit, *normen, &meldingen);
                    tijden[i].push_back(std::chrono::duration<double, std::micro>(klok::now() - t0).count());
                    if (!uit->UitvoerCompleet) throw EFout(std::string("niet compleet: ") + naam);
                }
            std::printf("%s\n", naam);
            const double alles = Mediaan(tijden[0]);
            for (std::size_t i = 0; i < instellingen.size(); ++i) {
                const double t = Mediaan(tijden[i]);
                som[i] += t;
                const std::string wat = i == 0   ? "alles bewaard"
                                        : i == 1 ? "niets bewaard"
                                                 : "zonder " + NaamVan(static_cast<TBewaring>(i - 2));
                std::printf("  %-26s %9.1f us  %+7.1f %%\n", wat.c_str(), t, 100 * (t - alles) / alles);
            }
        }
        std::printf("drie voorbeelden samen\n");
        for (std::size_t i = 0; i < instellingen.size(); ++i) {
            const std::string wat = i == 0   ? "alles bewaard"
                                    : i == 1 ? "niets bewaard"
                                             : "zonder " + NaamVan(static_cast<TBewaring>(i - 2));
            std::printf("  %-26s %9.1f us  %+7.1f %%\n", wat.c_str(), som[i], 100 * (som[i] - som[0]) / som[0]);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
