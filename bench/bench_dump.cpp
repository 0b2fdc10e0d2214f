// The dump writer runs once per farm of a batch, appending to table files that grow to many
// thousands of rows. This prints the median time to dump one calculated example farm (into a
// new table file, and as a list), and the median time of one append to a table of 1,000 and of
// 10,000 rows in batch mode, which should not grow with the table.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/driver.h"
#include "input/convert.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "results/dump.h"
#include "xml/document.h"
#include "xml/import.h"

namespace {

using klok = std::chrono::steady_clock;

double Mediaan(int rondes, const std::function<void()>& werk, const std::function<void()>& voor = {}) {
    std::vector<double> tijden;
    for (int r = 0; r < rondes; ++r) {
        if (voor) voor();
        const auto t0 = klok::now();
        werk();
        tijden.push_back(std::chrono::duration<double, std::micro>(klok::now() - t0).count());
    }
    std::sort(tijden.begin(), tijden.end());
    return tijden[tijden.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const std::string voorbeeld =
        std::string(argc > 1 ? argv[1] : TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml";
    namespace fs = std::filesystem;
    const fs::path map = fs::temp_directory_path() / "tolvane_bench_dump";
    fs::remove_all(map);
    fs::create_directories(map);
    try {
        auto normen = std::make_unique<tolvane::TNormen>();
        normen->VulNormen();
        tolvane::TPlanLijst plannen;
        tolvane::TRapportage rapportage;
        tolvane::TMeldingen meldingen;
        tolvane::xml::Document doc;
        doc.LaadBestand(voorbeeld);
        tolvane::UitlezenXML(true, plannen, doc, normen.get(), &rapportage, &meldingen);
        if (plannen.empty()) throw tolvane::EFout("geen plan in " + voorbeeld);
        tolvane::TSchermInvoer& scherm = plannen.front()->Invoer;
        scherm.Bestand_Naam = "Zandhoeve.tvn";
        auto invoer = std::make_unique<tolvane::TRekenInvoer>();
        auto uitvoer = std::make_unique<tolvane::TRekenUitvoer>();
        tolvane::VulRekenObject(scherm, *invoer, *normen);
        tolvane::TReken reken;
        reken.BerekenUitvoer(*invoer, *uitvoer, *normen, &meldingen);

        tolvane::TDumpInstelling batch;
        batch.BatchActief = true;
        const std::string nieuw = (map / "Nieuw.dmp").string();
        auto dump = [&](const std::string& naam) {
            tolvane::SchrijfDumpfile(naam, nullptr, nullptr, nullptr, nullptr, "Tolvane", scherm, *invoer, *uitvoer,
                                     &meldingen, batch);
        };
        std::printf("nieuwe tabel          mediaan %8.1f us\n",
                    Mediaan(201, [&] { dump(nieuw); }, [&] { fs::remove(map / "Nieuw.dmp1"); }));
        std::printf("lijst                 mediaan %8.1f us\n", Mediaan(201, [&] {
                        std::vector<std::string> lijst;
                        tolvane::SchrijfDumpfile("", nullptr, nullptr, nullptr, &lijst, "Tolvane", scherm, *invoer,
                                                 *uitvoer, &meldingen, batch);
                    }));
        const std::string groot = (map / "Bedrijven.dmp").string();
        int gevuld = 0;
        for (int rijen : {1000, 10000}) {
            for (; gevuld < rijen; ++gevuld) dump(groot);
            std::printf("toevoegen aan %5d rijen (batch) mediaan %8.1f us\n", rijen, Mediaan(51, [&] { dump(groot); }));
            gevuld += 51;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        fs::remove_all(map);
        return 1;
    }
    fs::remove_all(map);
    return 0;
}
