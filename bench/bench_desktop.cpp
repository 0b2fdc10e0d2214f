// Creating the main window: the control model from the inventory with the start state of the
// edition, and the Qt window with a widget for every control (offscreen). Then an example farm
// loaded into the window, read back, and every sheet of it checked. Medians of repeated rounds.

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "desktop/window_view.h"
#include "model/messages.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "sheets/norm_services.h"
#include "xml/import.h"

namespace {

template <typename F>
double MediaanMs(int keer, F&& werk) {
    return tolvane::bench::MediaanTijd<std::milli>(keer, werk);
}

// Clamping messages of the examples go nowhere: the loading is measured, not the dialogs.
class TStil : public tolvane::IMeldingVenster {
public:
    std::uint16_t ToonDialoog(const std::string&, tolvane::TMsgDlgType, tolvane::TMsgDlgButtons, std::int32_t) override {
        return tolvane::mrOk;
    }
    void ToonBericht(const std::string&) override {}
};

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

    // The sand farm into a window of the internal edition, which shows the most controls.
    TStil stil;
    ZetMeldingVenster(&stil);
    TNormen normen;
    normen.VulNormen();
    TPlanLijst plannen;
    TRapportage rapportage;
    TMeldingen meldingen;
    xml::Document doc;
    doc.LaadBestand(std::string(TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml");
    UitlezenXML(true, plannen, doc, &normen, &rapportage, &meldingen);
    THoofdvenster gevuld(*EditieUitTekst("vum_intern"));
    KoppelNormen(gevuld, normen);
    gevuld.BeginToestand();
    gevuld.AllesLeegMaken();
    const double laden = MediaanMs(21, [&] { gevuld.InvoerNaarScherm(plannen.at(0)->Invoer); });
    const double lezen = MediaanMs(21, [&] { gevuld.SchermNaarInvoer(); });
    // Checking every sheet of the loaded farm, silently, as after a load.
    const double controle = MediaanMs(21, [&] {
        for (int blad = 0; blad <= 13; ++blad) gevuld.ControleerSheet(blad, false);
    });
    ZetMeldingVenster(nullptr);

    std::printf("controls in de inventaris: %zu\n", controls);
    std::printf("voorbeeld in het venster laden (vum_intern): %.2f ms (grens 50 ms)\n", laden);
    std::printf("venster terug naar de invoer lezen: %.2f ms (grens 20 ms)\n", lezen);
    std::printf("alle tabbladen van het geladen voorbeeld controleren: %.2f ms (grens 20 ms)\n", controle);
    std::printf("hoofdvenster als model (vum_extern, begintoestand): %.1f ms\n", model);
    std::printf("hoofdvenster met Qt-venster, getoond: %.1f ms (grens 300 ms)\n", venster);
    return venster < 300 && controle < 20 && laden < 50 && lezen < 20 ? 0 : 1;
}
