/*
 * Turns the command line into a single run, with or without a window, and returns its exit code.
 * StartTestprogramma collects the options in a TOpdracht, which ZonderVenster or MetVenster then
 * carries out. ZonderVenster calls the library object and file functions directly and prints the
 * outcome; MetVenster leaves that work to TVenster and either runs the event loop or saves a
 * picture. Both make the output folder before any calculation.
 */
#include "testprogs/program_main.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <filesystem>
#include <iostream>
#include <optional>

#include "testprogs/window.h"

namespace tolvane::testprog {

namespace {

namespace fs = std::filesystem;

// An empty path or folder means the option was not given. Scherm is optional because its presence
// alone selects the picture run.
struct TOpdracht {
    std::array<std::string, 3> Paden;  // input, history 1, history 2
    std::optional<std::string> Scherm;
    std::string Uit;  // the folder of the output document and the library's files
};

// Returns the exit code for wrong use, so a caller can return the call itself. The history options
// are printed inside the brackets of --invoer because they need an input.
int Gebruik(const TProgramma& p) {
    std::cerr << "gebruik: " << p.Naam << " [--scherm PNG] [--invoer BESTAND"
              << (p.Historie ? " [--historie1 BESTAND] [--historie2 BESTAND]" : "") << "] [--uit MAP]\n";
    return 2;
}

// The output folder asked for, made when missing; true without one.
bool MaakUitvoermap(const std::string& map, std::error_code& ec) {
    // create_directories answers false for a folder that already exists, so is_directory has to be
    // asked first.
    return map.empty() || fs::is_directory(map, ec) || fs::create_directories(map, ec);
}

// Without a window: the steps of the calculate button, told on standard output.
int ZonderVenster(const TProgramma& p, const TOpdracht& o) {
    auto fout = [&](const std::string& tekst) {
        std::cerr << p.Naam << ": " << tekst << '\n';
        return 1;
    };
    // The object is made before any document is looked at, so a library that does not load is
    // reported first.
    TBibliotheekAanroep aanroep(p);
    try {
        aanroep.Maak();
        std::cout << "Versie DLL: " << aanroep.Versie() << std::endl;
    } catch (const std::exception& e) {
        return fout(e.what());
    }
    const std::string invoer = fs::absolute(o.Paden[0]).string();
    std::error_code ec;
    if (!fs::is_regular_file(invoer, ec)) return fout("Invoerbestand bestaat niet: " + invoer);
    try {
        std::array<std::string, 3> teksten;
        // A path that was not given leaves its text empty; index 1 or 2 is also the number named
        // in the history error.
        for (std::size_t i = 0; i < teksten.size(); ++i)
            if (!o.Paden[i].empty())
                teksten[i] = i == 0 ? LeesBestand(invoer) : LeesHistorieBestand(static_cast<int>(i), o.Paden[i]);
        if (!MaakUitvoermap(o.Uit, ec))
            return fout("Uitvoermap kan niet gemaakt worden: " + o.Uit + (ec ? ": " + ec.message() : std::string()));
        // An empty folder stays empty, which UitvoerNaam and Bereken both take as beside the
        // input.
        const std::string uitMap = o.Uit.empty() ? std::string() : fs::absolute(o.Uit).string();
        // Done before the call, so a name that would overwrite the input is refused without
        // calculating.
        const std::string uit = UitvoerNaam(invoer, uitMap);
        const TAanroepUitkomst u = aanroep.Bereken(invoer, teksten, uitMap);
        const bool geschreven = !u.Uitvoer.empty();
        if (geschreven) {
            SchrijfDocument(uit, u.Uitvoer);
            std::cout << "Uitvoer XML: " << uit << '\n';
        }
        std::cout << "Foutcode: " << u.Foutcode << '\n' << "Rekentijd: " << Seconden(u.Seconden) << std::endl;
        // Both conditions count: a document written with code 3 gives exit code 1, and so does
        // code 0 without a document.
        return geschreven && u.Foutcode == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        return fout(p.FoutKop.empty() ? std::string(e.what()) : std::string(p.FoutKop) + "\n" + e.what());
    }
}

int MetVenster(const TProgramma& p, const TOpdracht& o, int argc, char** argv) {
    // Qt needs the application object before the first widget is made.
    QApplication app(argc, argv);
    app.setApplicationName(QString::fromUtf8(p.Naam.data(), static_cast<qsizetype>(p.Naam.size())));
    // With a picture asked for, the window is silent: a message box would wait for a click in a
    // run nobody attends.
    TVenster venster(p, o.Scherm.has_value());
    // The window writes where the run without one writes.
    if (std::error_code ec; !MaakUitvoermap(o.Uit, ec)) {
        std::cerr << p.Naam << ": Uitvoermap kan niet gemaakt worden: " << o.Uit
                  << (ec ? ": " + ec.message() : std::string()) << '\n';
        return 1;
    }
    if (!o.Uit.empty()) venster.ZetUitvoermap(fs::absolute(o.Uit).string());
    // Puts centre on centre: a free area of 1920 by 1080 from 0,0 has its centre at 959,539 and a
    // window of 792 by 350 at 395,174, so it moves to 564,365.
    if (const QScreen* scherm = venster.screen())
        venster.move(scherm->availableGeometry().center() - venster.rect().center());
    venster.show();
    if (!o.Scherm) {
        // The window is on screen before a failure at its creation is shown.
        QMetaObject::invokeMethod(&venster, [&venster] { venster.Start(); }, Qt::QueuedConnection);
        return app.exec();
    }
    // Start comes first because it creates the object and empties the labels; run later it would
    // wipe the chosen paths from the picture.
    venster.Start();
    for (std::size_t i = 0; i < o.Paden.size(); ++i)
        if (!o.Paden[i].empty()) venster.Kies(static_cast<int>(i), QString::fromStdString(o.Paden[i]));
    if (!o.Paden[0].empty()) venster.Bereken();
    // No event loop runs here, so waiting events are handled once before the picture is taken.
    QApplication::processEvents();
    if (!venster.grab().save(QString::fromStdString(*o.Scherm), "PNG")) {
        std::cerr << p.Naam << ": " << *o.Scherm << " kan niet geschreven worden\n";
        return 1;
    }
    std::cout << "venster\t" << venster.windowTitle().toStdString() << '\t' << venster.width() << '\t'
              << venster.height() << '\n';
    // Only labels and buttons are listed, with tabs between the fields.
    for (const QWidget* w : venster.findChildren<QWidget*>()) {
        QString tekst;
        if (const auto* l = qobject_cast<const QLabel*>(w)) tekst = l->text();
        else if (const auto* k = qobject_cast<const QPushButton*>(w)) tekst = k->text();
        else continue;
        std::cout << w->objectName().toStdString() << '\t' << w->x() << '\t' << w->y() << '\t' << w->width() << '\t'
                  << w->height() << '\t' << tekst.toStdString() << '\n';
    }
    return 0;
}

}  // namespace

int StartTestprogramma(const TProgramma& p, int argc, char** argv) {
    TOpdracht o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Every option takes a value, so a name in last place is wrong use; testing here also
        // keeps argv[++i] within the arguments.
        if (i + 1 >= argc) return Gebruik(p);
        const std::string waarde = argv[++i];
        if (a == "--invoer") o.Paden[0] = waarde;
        else if (a == "--historie1" && p.Historie) o.Paden[1] = waarde;
        else if (a == "--historie2" && p.Historie) o.Paden[2] = waarde;
        else if (a == "--scherm") o.Scherm = waarde;
        else if (a == "--uit") o.Uit = waarde;
        else return Gebruik(p);
        // An empty value would look like an option not given. A repeated option keeps its last
        // value.
        if (waarde.empty()) return Gebruik(p);
    }
    if ((!o.Paden[1].empty() || !o.Paden[2].empty()) && o.Paden[0].empty()) return Gebruik(p);
    // This path creates no QApplication, so it needs no display. With only --uit the window opens
    // and writes to that folder.
    if (!o.Paden[0].empty() && !o.Scherm) return ZonderVenster(p, o);
    return MetVenster(p, o, argc, argv);
}

}  // namespace tolvane::testprog
