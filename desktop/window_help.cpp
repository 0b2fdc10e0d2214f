/*
 * Gives the main window its help and report commands and keeps the objects behind them alive. The
 * constructor fills the program information with no Qt window present, so the start screen and
 * version check can run early; Koppel later takes the window as dialog parent, builds the report
 * commands and hooks work to menus and model controls. Until Koppel has run, the parent and the
 * report commands are null.
 */
#include "desktop/window_help.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>

#include <filesystem>

#include "desktop/window_view.h"
#include "model/version.h"
#include "sheets/program/browser.h"
#include "sheets/program/ini_file.h"

namespace tolvane {

TVensterHulp::TVensterHulp(THoofdvenster& venster, std::string programmaMap)
    : venster_(venster), programmaMap_(std::move(programmaMap)) {
    info_.ProgNaam = venster.Editie().programmaNaam;
    info_.ProgAfkorting = "Tolvane";
    info_.Versie = TolvaneVersie("V");
    info_.Datum = TolvaneVersie("D");
    info_.Programmeur = "het Tolvane-team";
    info_.Helpdesk = "helpdesk@tolvane.example";
    // No ini path is passed yet; VersieControle sets the addresses again with the data ini, and
    // the website command uses whichever were set last.
    info_.ZetAdressen(venster.Editie(), "");
    versie_ = std::make_unique<TVersieControleur>(info_);
}

TVensterHulp::~TVensterHulp() = default;

void TVensterHulp::VersieControle(bool jnGoedTonen) {
    // The addresses may have been set in the data ini, read by now.
    info_.ZetAdressen(venster_.Editie(), venster_.FIniFile_ProgramData);
    versie_->Start(jnGoedTonen);
}

// True also means "go on" when the ini switches the screen off. With no data ini path the switch
// is not looked up and the screen is shown.
bool TVensterHulp::Startscherm() {
    // A start without the screen (kiosk, the start test) can leave it out: [Gebruik] Startscherm=0.
    if (!venster_.FIniFile_ProgramData.empty() &&
        !IniLeesVlag(venster_.FIniFile_ProgramData, "Gebruik", "Startscherm", true))
        return true;
    return ToonStartscherm(StartschermVan(venster_.Programma(), venster_.Release(), info_.ProgNaam), ouder_,
                           [this] { Disclaimer(); }, [this] { Website(HulpAdres(venster_, "MitRapportVUM")); });
}

// Both flags hold back only this automatic showing; the menu item and button call Disclaimer
// directly and show the page regardless.
void TVensterHulp::DisclaimerBijStart() {
    if (venster_.FDisclaimTonen && !venster_.FDisclaimGetoond) Disclaimer();
}

void TVensterHulp::Disclaimer() { ToonDisclaimer(venster_, programmaMap_, ouder_); }

void TVensterHulp::Handleiding() {
    ToonHulpPagina("Handleiding", HulpBestand(programmaMap_, HandleidingPagina(venster_)), ouder_);
}

void TVensterHulp::Bedrijfslogo() {
    const std::filesystem::path huidig(venster_.FLogoBedrijf);
    const QString bestand = QFileDialog::getOpenFileName(
        ouder_, "Openen", QString::fromStdString(huidig.string()),
        "bmp-bestand (*.bmp);;gif-bestand (*.gif);;ico-bestand (*.ico);;png-bestand (*.png);;alle bestanden  (*.*)");
    // An empty name means the user cancelled, so the present logo stays.
    if (bestand.isEmpty()) return;
    // The report's own picture is emptied only after the new logo was accepted; before Koppel
    // there is no report to update.
    if (ZetBedrijfslogo(venster_, bestand.toStdString()) && rapport_) rapport_->Rapport().FImageBedrijf = {};
}

void TVensterHulp::Koppel(TVensterWeergave& weergave, const TNormen* normen) {
    ouder_ = &weergave;
    // Made before the report commands, which are handed a reference to it; as the earlier member
    // it is also destroyed after them.
    dialogen_ = std::make_unique<TQtRapportDialogen>(&weergave);
    rapport_ = std::make_unique<TRapportCommandos>(venster_, normen, *dialogen_);
    rapport_->ProgNaam = info_.ProgNaam;
    rapport_->VersieNr = info_.Versie;
    rapport_->VersieDatum = info_.Datum;

    // The report commands in the file menu, above its closing part.
    QMenu* bestand = nullptr;
    QMenu* help = nullptr;
    // Menus are found by their exact title, ampersand included, as MaakMenus wrote it. A title
    // changed there leaves the pointer null and that menu's items are left out.
    for (QAction* a : weergave.menuBar()->actions()) {
        if (a->text() == "&Bestand") bestand = a->menu();
        if (a->text() == "&Help") help = a->menu();
    }
    auto actie = [&](QMenu* menu, const char* tekst, const char* hint, auto werk) {
        auto* a = new QAction(tekst, menu);
        a->setToolTip(hint);
        // The file menu ends in a separator and "Afsluiten": with 8 actions, index 6 is the
        // separator. Other menus keep null here.
        QAction* voor = menu == bestand && !menu->actions().isEmpty() ? menu->actions().constLast() : nullptr;
        // Before the separator above "Afsluiten".
        if (voor && menu->actions().size() >= 2) voor = menu->actions()[menu->actions().size() - 2];
        // Inserting before null appends. In both menus the items therefore end up in the order of
        // the calls below.
        menu->insertAction(voor, a);
        QObject::connect(a, &QAction::triggered, &weergave, [werk] { TVensterWeergave::Veilig(werk); });
        return a;
    };
    if (bestand) {
        actie(bestand, "Printer-instelling...", "", [this] { rapport_->MitPrinterInstellingClick(); });
        actie(bestand, "A&fdrukvoorbeeld", "Rekenen en afdrukvoorbeeld rapport", [this] { rapport_->MitAfdrukvoorbeeldClick(); });
        QAction* print = actie(bestand, "Af&drukken naar printer", "Afdrukken rapport",
                               [this] { rapport_->MitAfdrukkenPrinterClick(false); });
        print->setShortcut(QKeySequence("Ctrl+P"));
    }
    if (help) {
        actie(help, "&Handleiding", "", [this] { Handleiding(); });
        actie(help, "&Produktondersteuning", "", [this] { Disclaimer(); });
        // The work is empty because the toggled signal below carries the new state.
        QAction* tonen = actie(help, "...&tonen bij opstarten", "", [] {});
        tonen->setCheckable(true);
        // Set before toggled is connected, so showing the initial state does not store it again.
        tonen->setChecked(venster_.FDisclaimTonen);
        QObject::connect(tonen, &QAction::toggled, &weergave, [this](bool aan) {
            TVensterWeergave::Veilig([&] { ZetDisclaimTonen(venster_, aan); });
        });
        QObject::connect(help, &QMenu::aboutToShow, tonen, [this, tonen] {
            // Without the blocker, refreshing the tick from the model as the menu opens would fire
            // toggled and write the setting back.
            const QSignalBlocker stil(tonen);
            tonen->setChecked(venster_.FDisclaimTonen);
        });
        actie(help, "&Info", "", [this] { ToonInfo(info_, ouder_); });
    }

    // The window's own menu items and speed-bar buttons.
    TControlModel& m = venster_.Model();
    // Names the model does not hold are skipped, so one list serves windows with different
    // controls. These handlers need no Veilig of their own: clicks arrive through Gebruiker, which
    // already runs under it.
    auto zet = [&](const char* naam, std::function<void()> werk) {
        if (m.Zoek(naam)) m.ZetHandler(naam, std::move(werk));
    };
    // The captions of the help and report items the model names without one.
    const std::pair<const char*, const char*> bijschriften[] = {
        {"MitAfdrukkennaarPDFbestand", "Afdrukken naar PDF-bestand"},
        {"MitVersieControle", "&Versiecontrole uitvoeren"},
        {"MitBedrijfslogo", "&Bedrijfslogo aanpassen"},
        {"MitOverzichtFAQ", "Veelgestelde vragen (FAQ)"},
        {"MitHandreikingZUZ", "Handreiking ZUZ melkvee"},
        {"MitRapportVUM", "Rapport rekenregels VUM"},
        {"MitCfpVoeders", "Overzicht CFP voedermiddelen"}};
    // Only empty captions are filled; one the model already has is kept.
    for (auto [naam, tekst] : bijschriften)
        if (TControl* c = m.Zoek(naam); c && c->bijschrift.empty()) m.ZetBijschrift(*c, tekst);
    zet("MitWebsite", [this] { info_.GotoWebsite(); });
    zet("MitVersieControle", [this] { VersieControle(true); });
    zet("MitBedrijfslogo", [this] { Bedrijfslogo(); });
    zet("BtnHandleiding", [this] { Handleiding(); });
    zet("SttHandleiding", [this] { Handleiding(); });
    zet("BtnProduktOndersteuning", [this] { Disclaimer(); });
    // The control's name also selects the address, looked up at the click. Capturing the pointer
    // by value is sound, as it points to a string literal that outlives the loop.
    for (const char* naam : {"MitOverzichtFAQ", "BtnOverzichtFAQ", "MitHandreikingZUZ", "MitRapportVUM",
                             "BtnAchtergrondInformatie", "MitCfpVoeders"})
        zet(naam, [this, naam] { Website(HulpAdres(venster_, naam)); });
}

}  // namespace tolvane
