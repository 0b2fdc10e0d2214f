// Creating the main window: the control model from the inventory with the start state of the
// edition, and the Qt window with a widget for every control (offscreen). Median of repeated
// creations.

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/bench_timing.h"
#include "desktop/window_view.h"

namespace {

template <typename F>
double MediaanMs(int keer, F&& werk) {
    return tolvane::bench::MediaanTijd<std::milli>(keer, werk);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    using namespace tolvane;
    std::size_t controls = 0;
    const double model = MediaanMs(9, [&] {
        THoofdvenster v(*EditieUitTekst("vum_extern"));
        v.BeginToestand();
        controls = v.Model().Aantal();
    });
    const double venster = MediaanMs(9, [&] {
        THoofdvenster v(*EditieUitTekst("vum_extern"));
        v.BeginToestand();
        TVensterWeergave w(v);
        w.resize(1370, 774);
        w.show();
        QApplication::processEvents();
    });
    // Checking every sheet of a window filled with its start state, silently, as after a load.
    THoofdvenster gevuld(*EditieUitTekst("vum_extern"));
    gevuld.BeginToestand();
    gevuld.FModusInvoer = invoer_gebruiker;
    gevuld.FModusControle = controle_aan;
    gevuld.AllesLeegMaken();
    const double controle = MediaanMs(21, [&] {
        for (int blad = 0; blad <= 13; ++blad) gevuld.ControleerSheet(blad, false);
    });
    std::printf("controls in de inventaris: %zu\n", controls);
    std::printf("alle tabbladen controleren (vum_extern): %.2f ms (grens 20 ms)\n", controle);
    std::printf("hoofdvenster als model (vum_extern, begintoestand): %.1f ms\n", model);
    std::printf("hoofdvenster met Qt-venster, getoond: %.1f ms (grens 300 ms)\n", venster);
    return venster < 300 && controle < 20 ? 0 : 1;
}
