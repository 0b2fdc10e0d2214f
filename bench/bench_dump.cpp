// The dump writer runs once per farm of a batch, appending to table files that grow to many
// thousands of rows. This prints the median time to dump one calculated example farm into all
// six tables (six new table files, each written safely, and as a list), and the median time of
// one farm-year appended to tables of 1,000 and of 10,000 rows in batch mode, which should stay
// under 5 ms and not grow with the tables. A farm that does not fill all six tables is an error:
// the figures would not cover them.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "calc/driver/driver.h"
#include "input/convert.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "results/dump.h"
#include "xml/document.h"
#include "xml/import.h"

namespace {

using klok = std::chrono::steady_clock;

double Mediaan(int rondes, const std::function<void()>& werk, const std::function<void()>& voor = {}) {
    return tolvane::bench::MediaanTijd<std::micro>(rondes, werk, [&] {
        if (voor) voor();
    });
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
        auto wisNieuw = [&] {
            for (int nr = 1; nr <= 6; ++nr) fs::remove(tolvane::DumpTabelBestand(nieuw, nr));
        };
        wisNieuw();
        dump(nieuw);
        for (int nr = 1; nr <= 6; ++nr) {
            const std::string tabel = tolvane::DumpTabelBestand(nieuw, nr);
            std::ifstream in(tabel, std::ios::binary);
            std::string namen;
            if (!std::getline(in, namen)) throw tolvane::EFout("tabel " + std::to_string(nr) + " niet geschreven");
            std::printf("tabel %d: %zu kolommen\n", nr, static_cast<std::size_t>(std::count(namen.begin(), namen.end(), '@')));
        }
        std::printf("nieuwe tabellen 1-6   mediaan %8.1f us\n", Mediaan(201, [&] { dump(nieuw); }, wisNieuw));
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
