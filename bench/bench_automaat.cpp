// The batch dialog's run over a folder of 100 input documents (the examples copied in turn), as
// the command-line batch runs it: each farm loaded into the window without a display, checked,
// calculated, saved and written into the dump tables and the signal list. Prints farm-years per
// second of elapsed time and of this thread's processor time (the waits for the disk and for a
// busy machine stay out of the second), the median of a few runs.
//
//   bench_automaat [--xml] [--bedrijven N] [--rondes N]
//
// --xml also writes each farm's output documents; a small batch of one round suits callgrind.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/bench_timing.h"
#include "model/messages.h"
#include "model/process_state.h"
#include "norms/norm_store.h"
#include "sheets/commands/batch_run.h"
#include "sheets/commands/exports.h"
#include "sheets/commands/file_commands.h"
#include "sheets/commands/norm_services.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/window/main_window.h"

namespace {

namespace fs = std::filesystem;

class TStil : public tolvane::IMeldingVenster {
public:
    std::uint16_t ToonDialoog(const std::string&, tolvane::TMsgDlgType, tolvane::TMsgDlgButtons, std::int32_t) override {
        return tolvane::mrOk;
    }
    void ToonBericht(const std::string&) override {}
};

// The processor time of this thread.
double Processortijd() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tolvane;
    bool metXml = false;
    int kBedrijven = 100, rondes = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--xml") == 0) {
            metXml = true;
        } else if (std::strcmp(argv[i], "--bedrijven") == 0 && i + 1 < argc) {
            kBedrijven = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--rondes") == 0 && i + 1 < argc) {
            rondes = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "gebruik: bench_automaat [--xml] [--bedrijven N] [--rondes N]\n");
            return 2;
        }
    }
    const char* voorbeelden[] = {"kleihoeve_melkvee_klei_zonder_beweiden.xml", "veenhoeve_jongvee_veen_schapen.xml",
                                 "zandhoeve_melkvee_zand_beweiden.xml"};
    const fs::path map = fs::temp_directory_path() / ("tolvane_bench_automaat_" + std::to_string(::getpid()));
    fs::create_directories(map);
    for (int i = 0; i < kBedrijven; ++i)
        fs::copy_file(fs::path(TOLVANE_EXAMPLES) / voorbeelden[i % 3], map / ("bedrijf" + std::to_string(i) + ".xml"));

    TStil stil;
    ZetMeldingVenster(&stil);
    MaakMeldingenlijst();
    TNormen normen;
    normen.VulNormen();
    const auto vensterGemaakt = MaakHoofdvenster(*EditieUitTekst("vum_intern"));
    THoofdvenster& venster = *vensterGemaakt;
    KoppelNormen(venster, normen);
    TRekenDiensten reken(venster, normen);
    venster.Reken = &reken;
    venster.BeginToestand();
    venster.AllesLeegMaken();
    IBestandDialogen bestandDialogen;
    IExportDialogen exportDialogen;
    TBestandCommandos commandos(venster, normen, bestandDialogen);
    TExportCommandos exports(venster, commandos, normen, exportDialogen);
    TAutomaat automaat(venster, commandos, exports, normen);
    automaat.Eindmelding = [](const std::string&) {};

    int verwerkt = 0, compleet = 0;
    std::vector<double> processor;
    const double seconden = bench::MediaanTijd<std::ratio<1>>(
        rondes,
        [&] {
            const double t0 = Processortijd();
            automaat.KiesMap(map.string());
            automaat.ChkXml = metXml;
            automaat.BtnVerwerkenClick();
            processor.push_back(Processortijd() - t0);
            verwerkt = automaat.FnVerwerkt;
            compleet = automaat.FnResultOk;
        },
        [] {});
    std::sort(processor.begin(), processor.end());
    const double processorSeconden = processor[processor.size() / 2];
    venster.Reken = nullptr;
    ZetMeldingVenster(nullptr);
    GeefMeldingenlijstVrij();
    std::error_code weg;
    fs::remove_all(map, weg);
    const double perSeconde = verwerkt / seconden;
    const double perProcessorSeconde = verwerkt / processorSeconden;
    std::printf("batch van %d bedrijfsjaren (%d compleet)%s: %.2f s verstreken, %.1f bedrijfsjaren per seconde; "
                "%.2f s processortijd, %.1f bedrijfsjaren per seconde op een kern (grens 100)\n",
                verwerkt, compleet, metXml ? " met XML-uitvoer" : "", seconden, perSeconde, processorSeconden,
                perProcessorSeconde);
    return compleet == kBedrijven && perProcessorSeconde >= 100 ? 0 : 1;
}
