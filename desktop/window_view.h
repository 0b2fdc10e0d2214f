#pragma once
// The main window on screen: Qt widgets built from the control model of a THoofdvenster and kept
// equal to it both ways. A change in the model (a rule, a loaded plan) shows in its widget; what
// the user does in a widget goes into the model through its setters and runs the control's
// handler. No exception leaves a slot: each is shown through ToonFout.

#include <QColor>
#include <QIcon>
#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "sheets/commands/file_commands.h"
#include "sheets/window/captions.h"
#include "sheets/window/inventory.h"
#include "sheets/window/main_window.h"

class QAction;
class QDialog;
class QGroupBox;
class QTableWidget;
class QTabWidget;
class QToolBar;
class QWidget;

namespace tolvane {

class TVensterWeergave : public QMainWindow {
public:
    // With file commands the file menu offers new, open, save and save as, and closing asks to save.
    explicit TVensterWeergave(THoofdvenster& venster, TBestandCommandos* commandos = nullptr);
    ~TVensterWeergave() override;

    // The widget of a control, or null for controls without one (empty panels, the dialogs').
    QWidget* Widget(std::string_view naam) const;
    QTabWidget* Tabs() const { return tabs_; }
    // The pages of TabTolvane now in the tab row, by page number (0 to 32).
    std::vector<int> GetoondeTabs() const;

    // What the window shows to name a control where it placed it: its caption, or a table's title
    // with the row's and the column's heads, or a question with the answer; empty when the
    // control has no widget or shows only its own value.
    std::string GetoondOpschrift(std::string_view naam) const;

    // Runs werk; an exception becomes an error message instead of ending the program.
    static void Veilig(const std::function<void()>& werk);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Enter in any control of the window moves the focus on, as Tab does; the control never
    // gets the key.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QWidget* KleurKnop(int index, QWidget* w);
    QWidget* Maak(int index, QWidget* ouder);
    void Vul(int container, QWidget* inhoud);
    void VulPerTag(int container, QWidget* inhoud);
    void VulVoorraad(int container, QWidget* inhoud);
    // A titled block of value labels with their captions; shown while one of its labels is.
    QWidget* MaakWaardeBlok(const TWaardeBlok& blok, QWidget* ouder);
    // A table of related controls under column heads, each row after its head; shown while one
    // of its controls is.
    QWidget* MaakIndeling(const TIndelingsBlok& blok, QWidget* ouder);
    void MaakMenus();
    // The help links' bar on the speed bar's row while both fit the window's width, else on the
    // row below: no command of the bar is ever behind its extension button.
    void PasBalkenAan();
    // The fertilisation dialog: its two grids mirrored like the window's, OK and Cancel through
    // the dialog's own rules.
    void MaakBemesten();
    // The navigator's row-deletion dialog: "Alle data" and a check list of the rows.
    void MaakNavVerwijderen();
    // Pasted text (tabs between cells, lines between rows) into a grid from its current cell.
    void Plak(int grid, QTableWidget* t);
    // The place of a page among all pages of a page control (shown or not), or -1.
    int Pagina(int paginas, QWidget* pagina) const;
    void Toon(const TControl& c, TWijziging w);
    void ToonStaat(const TControl& c);
    // A control in a table shows while the panels holding it do; an explanation button there
    // while a figure of its row does.
    bool InTabelGetoond(std::size_t i) const;
    // The table's row or the table itself still shows something.
    bool IetsGetoond(const std::vector<std::size_t>& leden) const;
    void ToonWaarde(const TControl& c);
    void ToonCellen(const TControl& c);
    // From a widget into the model, then the control's handler.
    void Gebruiker(int index, const std::function<void(TControlModel&, TControl&)>& wijzig);

    THoofdvenster& venster_;
    TBestandCommandos* commandos_;
    std::vector<QWidget*> widgets_;   // by control index
    std::vector<QWidget*> bijschrift_;  // the caption label beside a control, when it has one
    std::vector<QWidget*> blok_;        // the preview block a value label stands in, by control index
    std::map<QWidget*, std::vector<std::size_t>> blokLeden_;  // the controls of each table or block
    std::map<QWidget*, std::vector<std::size_t>> rijLeden_;   // the controls under each row head of a table
    std::vector<QWidget*> kolomKop_;                          // the column head a table's control stands under
    std::map<QWidget*, std::vector<std::size_t>> kolomLeden_; // the controls under each column head of a table
    std::vector<std::string> opschrift_;  // what names each control where it was placed
    std::vector<QAction*> snelbalk_;      // a speed-bar control's place in the tool bar, by control index
    QToolBar* balk_ = nullptr;            // the speed bar
    QToolBar* hulpBalk_ = nullptr;        // its help links
    std::map<int, QGroupBox*> titelVan_;  // a table that shows the caption of a design group without a box, by the group's index
    QTabWidget* tabs_ = nullptr;
    // The colour a tab shows before its caption, by page widget; its icon paints what stands here,
    // so a new colour repaints the tab without laying the tab row out again.
    std::map<QWidget*, std::shared_ptr<QColor>> tabKleur_;
    QIcon TabIcoon(QWidget* pagina);
    QDialog* bemesten_ = nullptr;
    bool bijwerken_ = false;  // the model is being shown: widget signals are not the user's
    bool sluitNaVerwerking_ = false;  // closing waits for the batch the user asked to stop
};

}  // namespace tolvane
