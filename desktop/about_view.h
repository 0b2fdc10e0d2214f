#pragma once
// The about form, the online version check without blocking the window, the start screen, the
// information page and the manual (plain HTML: no scripts, nothing loaded from the network), and
// the colour button.

#include <QObject>
#include <QPushButton>
#include <QTextBrowser>

#include <atomic>
#include <memory>
#include <thread>

#include "sheets/commands/help_texts.h"
#include "sheets/program/about_box.h"

class QDialog;

namespace tolvane {

// Shows the about form of the box modally.
void ToonInfo(const TQoInfoBox& box, QWidget* ouder);

// Runs version checks on a thread of their own; the outcome (messages, question) is shown on the
// window's thread once the answer is in. One check at a time; closing waits for a running one
// (at most its time limit).
class TVersieControleur : public QObject {
public:
    explicit TVersieControleur(const TQoInfoBox& box) : box_(box) {}
    ~TVersieControleur() override;
    void Start(bool jnGoedTonen);
    bool Bezig() const { return bezig_; }

private:
    const TQoInfoBox& box_;
    std::thread draad_;
    std::atomic<bool> bezig_{false};
};

// A viewer of our own HTML pages: local files only, links to the web handed to the browser.
class THulpBrowser : public QTextBrowser {
public:
    explicit THulpBrowser(QWidget* ouder);
    QVariant loadResource(int type, const QUrl& naam) override;
};

// The start screen of the edition; true when it was confirmed. meerInfo: the information page;
// rapport: the report on the calculation rules.
bool ToonStartscherm(const TStartscherm& s, QWidget* ouder, const std::function<void()>& meerInfo,
                     const std::function<void()>& rapport);
// The information page of the window's edition with its "show at start" box.
void ToonDisclaimer(THoofdvenster& venster, const std::string& programmaMap, QWidget* ouder);
// A page of the resources folder in the viewer, titled.
void ToonHulpPagina(const std::string& titel, const std::string& bestand, QWidget* ouder);

// A push button with its own background, text and hover colours.
class TColorButton : public QPushButton {
public:
    explicit TColorButton(QWidget* ouder = nullptr);
    // Takes the place of `bron` (same parent, place, size, caption, hint, font and clicks) and
    // deletes it; an invalid colour leaves that colour at its default. A back colour also
    // becomes the hover colour, unless a hover colour is given.
    static TColorButton* CreateAndReplace(QPushButton* bron, QColor back, QColor hover, QColor fore);
    QColor BackColor() const { return back_; }
    QColor ForeColor() const { return fore_; }
    QColor HoverColor() const { return hover_; }
    void SetBackColor(QColor c);
    void SetForeColor(QColor c);
    void SetHoverColor(QColor c);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QColor back_, fore_, hover_, voorHover_;
    bool hover_actief_ = false;
};

}  // namespace tolvane
