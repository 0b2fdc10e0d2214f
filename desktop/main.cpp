// The desktop program. Started with "--scherm MAP [DOCUMENT]" it shows nothing: it builds the
// main window on Qt's offscreen platform and writes every visible tab as MAP/tabNN.png
// (tolvane-tool scherm starts it so).

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QSocketNotifier>
#include <QTabWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <unistd.h>

#include "desktop/message_window.h"
#include "desktop/window_view.h"
#include "model/error.h"
#include "model/paths.h"
#include "norms/norm_store.h"
#include "sheets/main_window.h"
#include "sheets/sheet_handlers.h"

namespace {

using namespace tolvane;

// What the start-up asks of the program: the norm store is filled here; the start screen,
// version check, loading a file and the command-line batch are not part of this program yet.
class TDiensten : public IStartDiensten {
public:
    explicit TDiensten(THoofdvenster& venster) : venster_(venster) {}
    void VulNormen() override {
        normen_ = std::make_unique<TNormen>();
        normen_->VulNormen();
        venster_.StalNaam = [this](const std::string& code) { return normen_->StalCodeToStalNaam(code); };
        venster_.KunstmestNaam = [this](const std::string& code) { return normen_->KunstmestCodeToNaam(code); };
        venster_.KunstmestNaamToCode = [this](const std::string& naam) { return normen_->KunstmestNaamToCode(naam); };
        static constexpr TvoerCat groepen[] = {voer_gk, voer_sm, voer_nt, voer_kv, voer_mp};
        auto groep = [](int g) { return g >= 1 && g <= 5 ? groepen[g - 1] : voer_nul; };
        // The first feed of a group's list is the one a new batch starts with.
        venster_.StandaardVoerNr = [](int) { return 1; };
        venster_.VoerNaam = [this, groep](int g, int nr) {
            const TVoer* v = nr > 0 && groep(g) != voer_nul ? normen_->Normen_Voer().GetVoerByNr(groep(g), nr) : nullptr;
            return v ? v->Naam : std::string();
        };
        venster_.VoerNrVanNaam = [this, groep](int g, const std::string& naam) {
            // A name not in the group's list is no kind known.
            try {
                const TVoer* v = groep(g) != voer_nul ? normen_->Normen_Voer().GetVoerByNaam(groep(g), naam) : nullptr;
                return v ? v->Voer_Nr : 0;
            } catch (const std::exception&) {
                return 0;
            }
        };
        venster_.VoerCode = [this, groep](int g, int nr) {
            const TVoer* v = nr > 0 && groep(g) != voer_nul ? normen_->Normen_Voer().GetVoerByNr(groep(g), nr) : nullptr;
            return v ? v->Voer_Cod : std::string();
        };
        venster_.IsVoer_SpecCH4 = [this](const std::string& c) { return normen_->Normen_Voer().IsVoer_SpecCH4(c); };
        venster_.IsVoer_SpecCFP = [this](const std::string& c) { return normen_->Normen_Voer().IsVoer_SpecCFP(c); };
        venster_.IsVoer_SpecAdd = [this](const std::string& c) { return normen_->Normen_Voer().IsVoer_SpecAdd(c); };
        venster_.AkkerNorm = [this](int gewas) {
            const RecNormenAkkerbouw& n = normen_->Normen_Akkerbouw()[gewas];
            return TAkkerNorm{n.Gewas_Omschr, n.Gewas_MetBP, n.Oogst_HP_N, n.Oogst_HP_P2O5, n.Oogst_BP_N, n.Oogst_BP_P2O5};
        };
        KoppelNormen(venster_, *normen_);
    }
    void OpstartenMetFile(const std::string& bestand) override {
        std::cerr << "tolvane: een bestand openen bij de start kan dit programma nog niet: " << bestand << '\n';
    }
    void UitvoerenAutomat(const std::string& bestand) override {
        std::cerr << "tolvane: een batch vanaf de opdrachtregel kan dit programma nog niet: " << bestand << '\n';
        batchNietGedaan = true;
    }
    bool batchNietGedaan = false;

private:
    THoofdvenster& venster_;
    std::unique_ptr<TNormen> normen_;
};

// SIGTERM and SIGINT close the window the normal way (saving settings), through a pipe that the
// event loop watches: nothing else is safe inside a signal handler.
int signaalPijp[2] = {-1, -1};
void BijSignaal(int) {
    const char c = 1;
    [[maybe_unused]] ssize_t n = write(signaalPijp[1], &c, 1);
}

int Schermafdrukken(THoofdvenster& venster, TVensterWeergave& weergave, const std::string& map) {
    std::filesystem::create_directories(map);
    weergave.resize(1370, 774);
    weergave.show();
    QApplication::processEvents();
    int geschreven = 0;
    for (int i : weergave.GetoondeTabs()) {
        venster.Model().ZetIndex(venster.C("TabTolvane"), i);
        QApplication::processEvents();
        char naam[32];
        std::snprintf(naam, sizeof naam, "tab%02d.png", i);
        const std::string pad = (std::filesystem::path(map) / naam).string();
        if (!weergave.grab().save(QString::fromStdString(pad), "PNG")) {
            std::cerr << "tolvane: kan " << pad << " niet schrijven\n";
            return 1;
        }
        std::cout << pad << '\n';
        ++geschreven;
    }
    return geschreven > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> argumenten(argv + 1, argv + argc);
    std::string schermMap;
    if (!argumenten.empty() && argumenten[0] == "--scherm") {
        if (argumenten.size() < 2 || argumenten.size() > 3) {
            std::cerr << "gebruik: tolvane --scherm MAP [DOCUMENT]\n";
            return 2;
        }
        schermMap = argumenten[1];
        if (argumenten.size() == 3)
            std::cerr << "tolvane: een plan laden kan dit programma nog niet; het lege venster wordt getoond\n";
        argumenten.clear();
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }

    QApplication app(argc, argv);
    TQtMeldingVenster dialogen;
    TStderrMeldingVenster terminal;
    ZetMeldingVenster(schermMap.empty() ? static_cast<IMeldingVenster*>(&dialogen) : &terminal);

    std::unique_ptr<THoofdvenster> venster;
    try {
        venster = std::make_unique<THoofdvenster>(EditieUitOmgeving());
    } catch (const std::exception& e) {
        ToonFout(e.what());
        return 1;
    }
    TDiensten diensten(*venster);
    const std::string programma = ProgrammaMap() + std::filesystem::path(argv[0]).filename().string();
    if (!venster->FormCreate(argumenten, programma, diensten)) {
        ZetMeldingVenster(nullptr);
        return diensten.batchNietGedaan || !venster->FjnCreateHelp ? 1 : 0;
    }

    TVensterWeergave weergave(*venster);
    // The edition's icon lies beside the program; without it the program starts all the same.
    if (const std::string icoon = venster->Editie().icoon; !icoon.empty()) {
        const std::string pad = ProgrammaMap() + icoon;
        if (std::filesystem::exists(pad))
            weergave.setWindowIcon(QIcon(QString::fromStdString(pad)));
        else
            std::cerr << "tolvane: pictogram niet gevonden: " << pad << '\n';
    }
    if (!schermMap.empty()) {
        int rc = Schermafdrukken(*venster, weergave, schermMap);
        ZetMeldingVenster(nullptr);
        return rc;
    }

    if (pipe(signaalPijp) == 0) {
        auto* melder = new QSocketNotifier(signaalPijp[0], QSocketNotifier::Read, &app);
        QObject::connect(melder, &QSocketNotifier::activated, &weergave, [&weergave] {
            char c;
            [[maybe_unused]] ssize_t n = read(signaalPijp[0], &c, 1);
            weergave.close();
        });
        std::signal(SIGTERM, BijSignaal);
        std::signal(SIGINT, BijSignaal);
    }
    // As large as the design, within the screen's usable part.
    QSize grootte(1370, 774);
    if (QScreen* scherm = QGuiApplication::primaryScreen())
        grootte = grootte.boundedTo(scherm->availableGeometry().size());
    weergave.resize(grootte);
    weergave.show();
    const int rc = app.exec();
    ZetMeldingVenster(nullptr);
    return rc;
}
