#pragma once
// The result pages on screen: a frame's content (sheets/frames/result_frame.h) shown as its blocks of
// captions and value cells, and the information viewer. The frames compute nothing here: each
// page is written headless and only shown.

#include <QTextBrowser>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "sheets/commands/norm_services.h"
#include "sheets/frames/result_frame.h"

namespace tolvane {

class TBestandCommandos;
class TNavigatorGrafiekWeergave;
class TVensterWeergave;

class TFrameWeergave : public QWidget {
public:
    explicit TFrameWeergave(QWidget* ouder = nullptr);
    // Shows the content in place of what was shown.
    void Toon(const TFrameInhoud& inhoud);
    // A switch of the frame the user changed (its name and new state).
    std::function<void(const std::string& keuze, int waarde)> BijKeuze;

private:
    QWidget* inhoud_ = nullptr;
};

// A text browser that loads only what lies on this machine: a help page never reaches out.
class TLokaleLezer : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int soort, const QUrl& adres) override;
};

// Shows one text of the information viewer modally: an HTML document of the resources folder as a
// plain page (no script runs and nothing is loaded from elsewhere), the PDF in the system's viewer.
void ToonTekstLezer(int tekst, QWidget* ouder);

// The window's result pages: a frame view inside each result tab, written after a calculation.
class TResultaatPaginas {
public:
    TResultaatPaginas(TVensterWeergave& weergave, THoofdvenster& venster);
    // A frame view into every result tab of the window, showing its empty frame; in the navigator
    // edition also the four chart pages.
    void Koppel();
    // Writes a page from a calculation, with the switches the user set.
    void Schrijf(int pagina, TFrameBron bron);
    // Writes a navigator chart page (29 to 32) from the navigator's actual and prognosis set.
    void SchrijfNavigator(int pagina, const TSchermInvoer& act, const TSchermInvoer& prog);
    // Every page back to its empty frame, forgetting the calculation it was written from.
    void Leeg();
    // The view of a page, for writing pages outside the tabs.
    TFrameWeergave* Weergave(int pagina) const;
    TNavigatorGrafiekWeergave* NavigatorWeergave(int pagina) const;

private:
    TVensterWeergave& weergave_;
    THoofdvenster& venster_;
    std::map<int, TFrameWeergave*> paginas_;
    std::map<int, TNavigatorGrafiekWeergave*> navigator_;
    std::map<int, TFrameBron> laatste_;
    bool toonVeen_ = true;
    int kringNutrient_ = 1;
};

// The calculation behind the window, writing its result pages into the tabs.
class TRekenDienstenMetPaginas : public TRekenDiensten {
public:
    TRekenDienstenMetPaginas(THoofdvenster& venster, TNormen& normen) : TRekenDiensten(venster, normen), venster_(venster), normen_(normen) {}
    void SchrijfPagina(int pagina) override;
    void LeegPaginas() override;
    TResultaatPaginas* paginas = nullptr;
    TBestandCommandos* commandos = nullptr;

private:
    THoofdvenster& venster_;
    TNormen& normen_;
};

}  // namespace tolvane
