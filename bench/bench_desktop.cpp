// Creating the main window: the control model from the inventory with the start state of the
// edition, and the Qt window with a widget for every control (offscreen). Then an example farm
// loaded into the window, read back, every sheet of it checked, and the window's recalculation
// (read back, converted, checked, calculated, signals and screening, as its calculate step does
// it). Medians of repeated rounds; beside the loading and the recalculation the instructions of
// one round after a warm one (callgrind, when valgrind is there: the benchmark runs once more
// under it), which the machine's load does not move.

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_instructions.h"
#include "bench/bench_timing.h"
#include "desktop/window_view.h"
#include "model/messages.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "sheets/commands/norm_services.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/rules/fertilisation_dialog.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"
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

// A window filled by the benchmark as a loaded plan would be (areas, herd, milk, batches in every
// feed-stock grid, fertiliser batches), then a scripted series of edits; each rule's median
// time is printed and the slowest returned.
double RegelsOpGevuldVenster() {
    using namespace tolvane;
    TNormen normen;
    normen.VulNormen();
    const auto vGemaakt = MaakHoofdvenster(*EditieUitTekst("vum_extern"));
    THoofdvenster& v = *vGemaakt;
    v.StandaardVoerNr = [](int) { return 1; };
    KoppelNormen(v, normen);
    v.BeginToestand();
    v.FModusInvoer = invoer_gebruiker;
    v.FModusControle = controle_aan;
    v.AllesLeegMaken();
    TControlModel& m = v.Model();
    TSheetRegels& r = Regels(v);
    auto typ = [&](const char* naam, const char* tekst) {
        m.ZetTekst(v.C(naam), tekst);
        m.RoepHandler(naam);
    };
    for (auto [n, t] : {std::pair{"SpeOppNatuurH", "5"}, {"SpeOppGrasprH", "40"}, {"SpeOppMaisH", "12"}, {"SpeOppAkkerH", "3"},
                        {"SpenKoe", "100"}, {"SpenPink", "35"}, {"SpenKalf", "30"}, {"SpeMelk1", "950000"},
                        {"SpeDgnWeidOMk", "150"}, {"SpeDgnWeidOPi", "160"}, {"EdtPostcode", "5491AA"}})
        typ(n, t);
    for (int vrd = 1; vrd <= 3; ++vrd)
        for (int groep = 1; groep <= 5; ++groep) {
            TControl& g = *v.VrdVoer(vrd, groep);
            for (int par = 1; par <= 10; ++par) {
                const char* cellen[][2] = {{"3", "partij"}, {"6", "25000"}, {"8", "450"}, {"9", "900"}, {"10", "160"}, {"12", "4.1"}};
                for (auto [k, t] : cellen) {
                    m.ZetCel(g, std::atoi(k), par, t);
                    r.CelGewijzigd(g, std::atoi(k), par);
                }
            }
        }
    TControl& km = v.C("GrdKunstmest");
    for (int n = 1; n <= 10; ++n)
        for (auto [k, t] : {std::pair{1, "KAS"}, {4, "5000"}, {8, "13"}, {9, "13"}, {11, "0"}, {12, "0"}}) m.ZetCel(km, k, n, t);

    struct TStap {
        const char* naam;
        std::function<void()> werk;
    };
    int teller = 0;
    TControl& aanlegGk = v.C("GrdAanlegGk");
    TControl& eindKv = v.C("GrdEindKv");
    TFrmBemesten& bem = Regels(v).FrmBemesten();
    const TStap stappen[] = {
        {"voerpartij hoeveelheid getypt", [&] { m.ZetCel(aanlegGk, 6, 3, std::to_string(20000 + ++teller)); r.CelGewijzigd(aanlegGk, 6, 3); }},
        {"ruw eiwit getypt (N volgt)", [&] { m.ZetCel(eindKv, 10, 2, std::to_string(150 + ++teller % 50)); r.CelGewijzigd(eindKv, 10, 2); }},
        {"natuuraandeel geplakt", [&] { m.ZetCel(aanlegGk, 5, 2, std::to_string(++teller % 100)); r.CelGewijzigd(aanlegGk, 5, 2, true); }},
        {"aangevoerd aangevinkt", [&] { r.GrdVrdVoerCheckBoxChange(eindKv, 1, 4, ++teller % 2 == 0); }},
        {"voersoort gekozen", [&] { r.GrdVrdVoerComboChange(eindKv, 4, 5, ++teller % 5, "voer"); }},
        {"voorraad gekopieerd", [&] { m.RoepHandler("BtnCopyEindKv"); }},
        {"melk getypt", [&] { typ("SpeVet1", ++teller % 2 ? "4.4" : "4.5"); }},
        {"aan- en afvoer vee getypt", [&] { typ("SpenPinkAan", ++teller % 2 ? "5" : "6"); }},
        {"aantal pinken getypt", [&] { typ("SpenPink", ++teller % 2 ? "35" : "36"); }},
        {"graslandoppervlak getypt", [&] { typ("SpeOppGrasprH", ++teller % 2 ? "40" : "41"); }},
        {"bouwlandoppervlak getypt", [&] { typ("SpeOppAkkerH", ++teller % 2 ? "3" : "4"); }},
        {"weidedagen getypt", [&] { typ("SpeDgnWeidOMk", ++teller % 2 ? "150" : "151"); }},
        {"postcode getypt", [&] { typ("EdtPostcode", ++teller % 2 ? "5491AA" : "7131AB"); }},
        {"grond verlaten", [&] { r.GrpGrondExit(); }},
        {"biologisch aangevinkt", [&] { m.ZetVink(v.C("ChkBioBedrijf"), ++teller % 2 ? TVinkStand::aan : TVinkStand::uit); m.RoepHandler("ChkBioBedrijf"); }},
        {"indeling veestapel, stallen, beweiding", [&] { r.SetLayoutVeestapel(); r.SetLayoutStallen(); r.SetLayoutBeweiding(); }},
        {"bemesting kunstmest geopend", [&] { bem.OpenBemesting(bem_km); }},
        {"bemesting cel getypt", [&] { m.ZetCel(bem.GrdKm(), 3, 3, std::to_string(++teller % 100)); r.CelGewijzigd(bem.GrdKm(), 3, 3); }},
    };
    double traagste = 0;
    for (const TStap& s : stappen) {
        const double ms = tolvane::bench::MediaanTijd<std::milli>(31, s.werk);
        traagste = std::max(traagste, ms);
        std::printf("regel %-40s %.3f ms\n", s.naam, ms);
    }
    std::printf("traagste regel op een gevuld venster: %.3f ms (grens 5 ms)\n", traagste);
    return traagste;
}

// The sand farm in a window of the internal edition, which shows the most controls, with its
// calculation services: what the loading and recalculation are measured on.
struct TGevuld {
    tolvane::TNormen normen;
    tolvane::TPlanLijst plannen;
    std::unique_ptr<tolvane::THoofdvenster> venster;
    std::unique_ptr<tolvane::TRekenDiensten> reken;

    TGevuld() {
        using namespace tolvane;
        normen.VulNormen();
        TRapportage rapportage;
        TMeldingen meldingen;
        xml::Document doc;
        doc.LaadBestand(std::string(TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml");
        UitlezenXML(true, plannen, doc, &normen, &rapportage, &meldingen);
        venster = MaakHoofdvenster(*EditieUitTekst("vum_intern"));
        KoppelNormen(*venster, normen);
        venster->BeginToestand();
        venster->AllesLeegMaken();
        reken = std::make_unique<TRekenDiensten>(*venster, normen);
        venster->Reken = reken.get();
    }
    ~TGevuld() { venster->Reken = nullptr; }
    void Laden() { venster->InvoerNaarScherm(plannen.at(0)->Invoer); }
    bool Herberekenen() { return venster->BerekenResultaat(); }
};

// Under callgrind (--tel): the loading and the recalculation, each once after a warm round.
int Tel() {
    TStil stil;
    tolvane::ZetMeldingVenster(&stil);
    TGevuld g;
    g.Laden();
    tolvane::bench::Tel("laden", [&] { g.Laden(); });
    g.Herberekenen();
    tolvane::bench::Tel("herberekenen", [&] { g.Herberekenen(); });
    tolvane::ZetMeldingVenster(nullptr);
    return 0;
}

// "  1.23 M instructies" of the piece of that name, or "" when there is no count.
std::string Instructies(const std::optional<std::vector<std::pair<std::string, double>>>& geteld, const char* naam) {
    if (!geteld) return {};
    for (const auto& [stuk, n] : *geteld)
        if (stuk == naam) {
            char tekst[48];
            std::snprintf(tekst, sizeof tekst, "  %.2f M instructies", n / 1e6);
            return tekst;
        }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--tel") return Tel();
    using namespace tolvane;
    std::size_t controls = 0;
    const double model = MediaanMs(9, [&] {
        const auto vGemaakt = MaakHoofdvenster(*EditieUitTekst("vum_extern"));
        THoofdvenster& v = *vGemaakt;
        v.BeginToestand();
        controls = v.Model().Aantal();
    });
    const double venster = MediaanMs(9, [&] {
        const auto vGemaakt = MaakHoofdvenster(*EditieUitTekst("vum_extern"));
        THoofdvenster& v = *vGemaakt;
        v.BeginToestand();
        TVensterWeergave w(v);
        w.resize(1370, 774);
        w.show();
        QApplication::processEvents();
    });

    TStil stil;
    ZetMeldingVenster(&stil);
    TGevuld g;
    THoofdvenster& gevuld = *g.venster;
    const double laden = MediaanMs(21, [&] { g.Laden(); });
    const double lezen = MediaanMs(21, [&] { gevuld.SchermNaarInvoer(); });
    // Checking every sheet of the loaded farm, silently, as after a load.
    const double controle = MediaanMs(21, [&] {
        for (int blad = 0; blad <= 13; ++blad) gevuld.ControleerSheet(blad, false);
    });
    bool berekend = true;
    const double herberekenen = MediaanMs(21, [&] { berekend = g.Herberekenen() && berekend; });
    ZetMeldingVenster(nullptr);
    const double regel = RegelsOpGevuldVenster();
    const auto geteld = bench::TelZelf({"--tel"}, "QT_QPA_PLATFORM=offscreen");

    std::printf("controls in de inventaris: %zu\n", controls);
    std::printf("voorbeeld in het venster laden (vum_intern): %.2f ms (grens 50 ms)%s\n", laden,
                Instructies(geteld, "laden").c_str());
    std::printf("venster terug naar de invoer lezen: %.2f ms (grens 20 ms)\n", lezen);
    std::printf("alle tabbladen van het geladen voorbeeld controleren: %.2f ms (grens 20 ms)\n", controle);
    std::printf("het geladen voorbeeld herberekenen (terug lezen, omzetten, controleren, rekenen, signalen, "
                "screening): %.2f ms%s%s\n",
                herberekenen, Instructies(geteld, "herberekenen").c_str(), berekend ? "" : " (niet compleet)");
    std::printf("hoofdvenster als model (vum_extern, begintoestand): %.1f ms\n", model);
    std::printf("hoofdvenster met Qt-venster, getoond: %.1f ms (grens 300 ms)\n", venster);
    return venster < 300 && controle < 20 && laden < 50 && lezen < 20 && regel < 5 && berekend ? 0 : 1;
}
