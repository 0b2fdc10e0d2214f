// The batch dialog's run over a folder of 100 input documents (the examples copied in turn), as
// the command-line batch runs it: each farm loaded into the window without a display, checked,
// calculated, saved and written into the dump tables and the signal list. Prints farm-years per
// second, the median of a few runs; `--xml` also writes each farm's output documents.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "bench/bench_timing.h"
#include "model/messages.h"
#include "model/process_state.h"
#include "norms/norm_store.h"
#include "sheets/batch_run.h"
#include "sheets/exports.h"
#include "sheets/file_commands.h"
#include "sheets/main_window.h"
#include "sheets/norm_services.h"

namespace {

namespace fs = std::filesystem;

class TStil : public tolvane::IMeldingVenster {
public:
    std::uint16_t ToonDialoog(const std::string&, tolvane::TMsgDlgType, tolvane::TMsgDlgButtons, std::int32_t) override {
        return tolvane::mrOk;
    }
    void ToonBericht(const std::string&) override {}
};

}  // namespace

int main(int argc, char** argv) {
    using namespace tolvane;
    const bool metXml = argc > 1 && std::strcmp(argv[1], "--xml") == 0;
    const char* voorbeelden[] = {"kleihoeve_melkvee_klei_zonder_beweiden.xml", "veenhoeve_jongvee_veen_schapen.xml",
                                 "zandhoeve_melkvee_zand_beweiden.xml"};
    const fs::path map = fs::temp_directory_path() / ("tolvane_bench_automaat_" + std::to_string(::getpid()));
    fs::create_directories(map);
    constexpr int kBedrijven = 100;
    for (int i = 0; i < kBedrijven; ++i)
        fs::copy_file(fs::path(TOLVANE_EXAMPLES) / voorbeelden[i % 3], map / ("bedrijf" + std::to_string(i) + ".xml"));

    TStil stil;
    ZetMeldingVenster(&stil);
    MaakMeldingenlijst();
    TNormen normen;
    normen.VulNormen();
    THoofdvenster venster(*EditieUitTekst("vum_intern"));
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
    const double seconden = bench::MediaanTijd<std::ratio<1>>(
        3,
        [&] {
            automaat.KiesMap(map.string());
            automaat.ChkXml = metXml;
            automaat.BtnVerwerkenClick();
            verwerkt = automaat.FnVerwerkt;
            compleet = automaat.FnResultOk;
        },
        [] {});
    venster.Reken = nullptr;
    ZetMeldingVenster(nullptr);
    GeefMeldingenlijstVrij();
    std::error_code weg;
    fs::remove_all(map, weg);
    const double perSeconde = verwerkt / seconden;
    std::printf("batch van %d bedrijfsjaren (%d compleet)%s: %.2f s, %.1f bedrijfsjaren per seconde (grens 100)\n",
                verwerkt, compleet, metXml ? " met XML-uitvoer" : "", seconden, perSeconde);
    return compleet == kBedrijven && perSeconde >= 100 ? 0 : 1;
}
