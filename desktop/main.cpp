// The desktop program. Started with "--scherm MAP [DOCUMENT]" it shows nothing: it builds the
// main window on Qt's offscreen platform, loads the first plan of DOCUMENT into it when given,
// and writes every visible tab as MAP/tabNN.png (tolvane-tool scherm starts it so); with a
// document also its result pages and the manure-flow and confrontation dialogs.

#include <algorithm>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QPixmap>
#include <QScrollArea>
#include <QSocketNotifier>
#include <QTabWidget>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <unistd.h>

#include "input/edition_scope.h"
#include "desktop/analysis_dialogs_flow.h"
#include "desktop/analysis_dialogs_lists.h"
#include "desktop/batch_menu.h"
#include "desktop/message_window.h"
#include "desktop/navigator_chart_view.h"
#include "desktop/result_view.h"
#include "desktop/screen_fit.h"
#include "desktop/window_help.h"
#include "desktop/window_view.h"
#include "model/error.h"
#include "model/paths.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "results/navigator.h"
#include "sheets/commands/batch_run.h"
#include "sheets/commands/exports.h"
#include "sheets/commands/file_commands.h"
#include "sheets/commands/norm_services.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/frames/navigator_charts.h"
#include "sheets/frames/result_run.h"
#include "sheets/program/editions.h"
#include "sheets/window/main_window.h"
#include "xml/import.h"

namespace {

using namespace tolvane;

// The file dialogs of the file menu, as the system shows them.
class TQtBestandDialogen : public IBestandDialogen {
public:
    std::optional<std::string> Opslaan(const std::string& voorstel) override {
        return Kies(QFileDialog::getSaveFileName(nullptr, "Opslaan als", QString::fromStdString(voorstel),
                                                 "tvn-bestand (*.tvn)"));
    }
    std::optional<std::string> Openen() override {
        return Kies(QFileDialog::getOpenFileName(nullptr, "Selecteer een tvn-bestand", QString(),
                                                 "tvn-bestand (*.tvn);;alle bestanden  (*.*)"));
    }
    std::optional<std::string> OpenenXml() override {
        return Kies(QFileDialog::getOpenFileName(nullptr, "Selecteer een xml-bestand van de Ombrisk", QString(),
                                                 "xml-bestand (*.xml)"));
    }
    std::optional<std::string> OpenenHistorie() override {
        return Kies(QFileDialog::getOpenFileName(nullptr, "Selecteer een invoerbestand uit verleden", QString(),
                                                 "xml-bestand (*.xml);;tvn-bestand (*.tvn)"));
    }

private:
    static std::optional<std::string> Kies(const QString& pad) {
        if (pad.isEmpty()) return std::nullopt;
        return pad.toStdString();
    }
};

// What the start-up asks of the program: the norm store is filled here, a file given with "-i"
// is opened and the command-line batch of "-a" runs; the start screen and version check are not
// part of this program yet.
class TDiensten : public IStartDiensten {
public:
    explicit TDiensten(THoofdvenster& venster) : venster_(venster) {}
    ~TDiensten() override { venster_.Reken = nullptr; }
    TDiensten(const TDiensten&) = delete;
    TDiensten& operator=(const TDiensten&) = delete;
    void VulNormen() override {
        normen_ = std::make_unique<TNormen>();
        normen_->VulNormen();
        KoppelNormen(venster_, *normen_);
        reken_ = std::make_unique<TRekenDienstenMetPaginas>(venster_, *normen_);
        venster_.Reken = reken_.get();
    }
    // An input document into the window as "xml <" reads it, in the navigator edition its two
    // sets; false (told) when it cannot be read.
    bool LaadDocument(const std::string& bestand) {
        try {
            TPlanLijst plannen;
            TRapportage rapportage;
            TMeldingen meldingen;
            xml::Document doc;
            doc.LaadBestand(bestand);
            if (const std::string w = EditieWeigering(FamilieVanDocument(doc), venster_.Programma(), venster_.Release());
                !w.empty())
                throw EFout("Bestand " + bestand + " is niet ingelezen: " + w);
            UitlezenXML(true, plannen, doc, normen_.get(), &rapportage, &meldingen);
            if (plannen.empty()) throw EFout(bestand + ": geen plan gelezen");
            // As opening it with "xml <" does (its history years held, both navigator sets
            // calculated), without saving a native file beside the document.
            Commandos().LeesXmlInvoer(bestand, false);
            return true;
        } catch (const std::exception& e) {
            ToonFout(e.what());
            return false;
        }
    }
    TBestandCommandos& Commandos() {
        if (!commandos_) commandos_ = std::make_unique<TBestandCommandos>(venster_, *normen_, dialogen_);
        return *commandos_;
    }
    void OpstartenMetFile(const std::string& /*bestand*/) override { Commandos().OpstartenMetFile(venster_.Opdrachtregel()); }
    // The command-line batch runs the batch dialog without showing it: "Multi" beside the files.
    void UitvoerenAutomat(const std::string& /*bestand*/) override {
        const TOpdrachtregel& r = venster_.Opdrachtregel();
        IExportDialogen geenDialogen;
        TExportCommandos exports(venster_, Commandos(), *normen_, geenDialogen);
        TAutomaat automaat(venster_, Commandos(), exports, *normen_);
        const bool eigenLijst = Meldingenlijst() == nullptr;
        if (eigenLijst) MaakMeldingenlijst();
        batchUitslag = UitvoerenAutomaatExtern(automaat, r.bestanden);
        if (eigenLijst) GeefMeldingenlijstVrij();
    }
    TNormen& Normen() { return *normen_; }
    TRekenDiensten* Reken() { return reken_.get(); }
    int batchUitslag = -1;
    // The start screen and the version check, for a start with a user at the screen.
    TVensterHulp* hulp = nullptr;
    bool ToonStartscherm() override { return hulp ? hulp->Startscherm() : true; }
    void VersieControle() override {
        if (hulp) hulp->VersieControle(false);
    }
    // The result pages into the window's tabs, written after each calculation.
    void KoppelPaginas(TResultaatPaginas& paginas) {
        if (!reken_) return;
        reken_->paginas = &paginas;
        reken_->commandos = &Commandos();
    }

private:
    THoofdvenster& venster_;
    std::unique_ptr<TNormen> normen_;
    std::unique_ptr<TRekenDienstenMetPaginas> reken_;
    TQtBestandDialogen dialogen_;
    std::unique_ptr<TBestandCommandos> commandos_;
};

// SIGTERM and SIGINT close the window the normal way (saving settings), through a pipe that the
// event loop watches: nothing else is safe inside a signal handler.
int signaalPijp[2] = {-1, -1};
void BijSignaal(int) {
    const char c = 1;
    [[maybe_unused]] ssize_t n = write(signaalPijp[1], &c, 1);
}

// A widget as a PNG file at `grootte`; the path is printed. False (told) when it cannot be written.
bool AlsPng(QWidget& w, QSize grootte, const std::string& map, const std::string& naam) {
    w.resize(grootte);
    w.show();
    QApplication::processEvents();
    const std::string pad = (std::filesystem::path(map) / naam).string();
    if (!w.grab().save(QString::fromStdString(pad), "PNG")) {
        std::cerr << "tolvane: kan " << pad << " niet schrijven\n";
        return false;
    }
    std::cout << pad << '\n';
    return true;
}

// A navigator document's own pages: the ration page of its actual set (the set the window opens
// on) and the four chart pages, each sheet as MAP/paginaNN_K.png (K the sheet, from 1), tall
// enough for the two main charts; the window's tabs show the same pages.
int NavigatorAfdrukken(TDiensten& diensten, TResultaatPaginas& paginas, const std::string& document,
                       const std::string& map) {
    std::unique_ptr<TNavigator> nav;
    try {
        nav = BerekenNavigatorDocument(document, diensten.Normen());
    } catch (const std::exception& e) {
        ToonFout(e.what());
        return 1;
    }
    TFrameBron bron = NavigatorSetBron(*nav, false);
    bron.normen = &diensten.Normen();
    paginas.Schrijf(22, bron);
    {
        QScrollArea los;
        auto* w = new TFrameWeergave(&los);
        w->Toon(*SchrijfPagina(22, bron));
        los.setWidget(w);
        los.setWidgetResizable(true);
        if (!AlsPng(los, QSize(1370, 774), map, "pagina22.png")) return 1;
    }
    for (int p = 29; p <= 32; ++p) {
        const TNavigatorFrame f = SchrijfNavigatorFrame(p, nav->FSchermInvoerAct, nav->FSchermInvoerProg);
        paginas.SchrijfNavigator(p, nav->FSchermInvoerAct, nav->FSchermInvoerProg);
        TNavigatorGrafiekWeergave w(f);
        w.Toon(f);
        for (int k = 0; k < static_cast<int>(f.bladen.size()); ++k) {
            w.Bladen()->setCurrentIndex(k);
            char naam[48];  // room for two ints of any size
            std::snprintf(naam, sizeof naam, "pagina%02d_%d.png", p, k + 1);
            if (!AlsPng(w, QSize(1370, 880), map, naam)) return 1;
        }
    }
    return 0;
}

// Every result page of the document's calculated plan as MAP/paginaNN.png, at the window's size;
// the window's own result tabs show the same pages.
int ResultaatAfdrukken(TDiensten& diensten, TResultaatPaginas& paginas, const std::string& document,
                       const std::string& map) {
    std::unique_ptr<TBerekendPlan> plan;
    try {
        // As the window's edition (TOLVANE_EDITIE), else the family's full one.
        plan = BerekenDocument(document, diensten.Normen(), GevraagdeEditie(""));
    } catch (const std::exception& e) {
        ToonFout(e.what());
        return 1;
    }
    if (plan->invoer->Release == qf_navigator) return NavigatorAfdrukken(diensten, paginas, document, map);
    const TFrameBron bron = plan->Bron(diensten.Normen());
    for (int p : ResultaatPaginas(plan->invoer->Programma, plan->invoer->Release)) {
        paginas.Schrijf(p, bron);
        const std::optional<TFrameInhoud> f = SchrijfPagina(p, bron);
        QScrollArea los;
        auto* w = new TFrameWeergave(&los);
        w->Toon(*f);
        los.setWidget(w);
        los.setWidgetResizable(true);
        char naam[32];
        std::snprintf(naam, sizeof naam, "pagina%02d.png", p);
        if (!AlsPng(los, QSize(1370, 774), map, naam)) return 1;
    }
    return 0;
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
    std::string schermMap, schermDocument;
    if (!argumenten.empty() && argumenten[0] == "--scherm") {
        if (argumenten.size() < 2 || argumenten.size() > 3) {
            std::cerr << "gebruik: tolvane --scherm MAP [DOCUMENT]\n";
            return 2;
        }
        schermMap = argumenten[1];
        if (argumenten.size() == 3) schermDocument = argumenten[2];
        argumenten.clear();
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    } else if (BeslisOpdrachtregel(argumenten).actie == TStartActie::batch) {
        // A command-line batch shows no window at all.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }

    QApplication app(argc, argv);
    // Qt's own dialogs and buttons (file dialogs, Yes/No, Cancel) in Dutch.
    LaadQtVertaling(app);
    // The user's screen may be small; the screenshots keep their design sizes.
    if (schermMap.empty()) PasVenstersInScherm(app);
    TQtMeldingVenster dialogen;
    TStderrMeldingVenster terminal;
    ZetMeldingVenster(schermMap.empty() ? static_cast<IMeldingVenster*>(&dialogen) : &terminal);

    std::unique_ptr<THoofdvenster> venster;
    try {
        venster = MaakHoofdvenster(EditieUitOmgeving());
    } catch (const std::exception& e) {
        ToonFout(e.what());
        return 1;
    }
    TDiensten diensten(*venster);
    TVensterHulp hulp(*venster, ProgrammaMap());
    if (schermMap.empty()) diensten.hulp = &hulp;
    const std::string programma = ProgrammaMap() + std::filesystem::path(argv[0]).filename().string();
    if (!venster->FormCreate(argumenten, programma, diensten)) {
        ZetMeldingVenster(nullptr);
        if (diensten.batchUitslag >= 0) return diensten.batchUitslag;
        return !venster->FjnCreateHelp ? 1 : 0;
    }

    TVensterWeergave weergave(*venster, &diensten.Commandos());
    hulp.Koppel(weergave, &diensten.Normen());
    TBatchMenu batchMenu(&weergave, *venster, diensten.Commandos(), diensten.Normen());
    TStroomDialogen stroomDialogen(&weergave, *venster, batchMenu.Exports());
    if (TRapportCommandos* rapport = hulp.Rapport()) {
        // The navigator edition's report is that of both sets, which the file commands keep.
        rapport->Navigator = [&diensten]() -> const TNavigatorRun* { return &diensten.Commandos().NavigatorRun(); };
        KoppelBatchPdf(batchMenu.Automaat(), *rapport);
    }
    TAnalyseLijsten analyse(&weergave, *venster, batchMenu.Exports(), diensten.Reken());
    TResultaatPaginas paginas(weergave, *venster);
    paginas.Koppel();
    diensten.KoppelPaginas(paginas);
    // The edition's icon lies beside the program; without it the program starts all the same.
    if (const std::string icoon = venster->Editie().icoon; !icoon.empty()) {
        const std::string pad = ProgrammaMap() + icoon;
        if (std::filesystem::exists(pad))
            weergave.setWindowIcon(QIcon(QString::fromStdString(pad)));
        else
            std::cerr << "tolvane: pictogram niet gevonden: " << pad << '\n';
    }
    if (!schermMap.empty()) {
        // The document's first plan in the window, as opening it would put it there.
        if (!schermDocument.empty() && !diensten.LaadDocument(schermDocument)) {
            ZetMeldingVenster(nullptr);
            return 1;
        }
        std::filesystem::create_directories(schermMap);
        int rc = schermDocument.empty() ? 0 : ResultaatAfdrukken(diensten, paginas, schermDocument, schermMap);
        if (rc == 0 && !schermDocument.empty())
            rc = StroomDialogenAfdrukken(schermDocument, diensten.Normen(), venster->Release(), schermMap);
        if (rc == 0) rc = Schermafdrukken(*venster, weergave, schermMap);
        if (rc == 0 && !schermDocument.empty()) rc = analyse.Afdrukken(schermDocument, diensten.Normen(), schermMap);
        // Last: the batch loads its farms into the window.
        if (rc == 0 && !schermDocument.empty()) rc = batchMenu.Afdrukken(schermDocument, schermMap);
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
    // As large as the design; shown, it is fitted within the screen's usable part, frame and all.
    weergave.resize(1370, 774);
    weergave.show();
    // The information page once the window is on the screen, when the user wants it at start.
    QTimer::singleShot(0, &weergave, [&hulp] { TVensterWeergave::Veilig([&] { hulp.DisclaimerBijStart(); }); });
    const int rc = app.exec();
    ZetMeldingVenster(nullptr);
    return rc;
}
