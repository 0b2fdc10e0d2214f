#pragma once
// The report commands on screen: the print preview window, the printing progress dialog, the
// report-choice dialog and the printer, each answering the headless report commands
// (sheets/commands/report_commands.h). The pages are the report's own, drawn by cairo: the preview and the
// printer get pictures of them.

#include <QDialog>
#include <QImage>
#include <QPrinter>

#include <memory>

#include "sheets/commands/report_commands.h"

class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace tolvane {

class TFrmRapportKeuze;

QImage NaarQImage(const TBeeld& beeld);

// The preview window: the document's pages one at a time, paged and zoomed; "Afdrukken" closes
// it with OK, which the command takes as the order to print.
class TFrmPrintPreview : public QDialog {
public:
    TFrmPrintPreview(const TRapportDocument& document, QWidget* ouder);
    TVoorbeeldNavigatie& Navigatie() { return nav_; }
    // The page shown now, drawn at the current zoom (a page that cannot be drawn is told with its
    // number and shows empty).
    void ToonPagina();
    // Zoom item 0..4 as the drop-down list chooses it.
    void KiesZoom(int item);
    int Zoom() const { return zoom_; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    int PasZoom() const;
    void WerkBij();
    const TRapportDocument& doc_;
    TVoorbeeldNavigatie nav_;
    int zoom_ = 100;  // percent of the page at 96 dpi
    bool passend_ = true;
    QScrollArea* vlak_;
    QLabel* pagina_;
    QLabel* lblPage_;
    QComboBox* cbZoom_;
    QToolButton *eerste_, *vorige_, *volgende_, *laatste_;
};

// "Afdrukken pagina N van M" while pages are drawn; no other window takes input meanwhile.
class TfPrintingQuery : public QDialog {
public:
    explicit TfPrintingQuery(QWidget* ouder);
    void SetMax(int n);
    void SetProgress(int n);
    bool Geannuleerd() const { return geannuleerd_; }

private:
    QLabel *lProgress_, *lMax_;
    bool geannuleerd_ = false;
};

// The report-choice dialog over its headless model; true when it closed with OK.
bool ToonRapportKeuze(TFrmRapportKeuze& model, QWidget* ouder);

class TQtRapportDialogen : public IRapportDialogen {
public:
    explicit TQtRapportDialogen(QWidget* ouder);
    ~TQtRapportDialogen() override;
    bool KiesRapport(TFrmRapportKeuze& dialoog) override;
    bool PrinterInstelling(TPapier& papier) override;
    bool ToonVoorbeeld(const TRapportDocument& document) override;
    bool BeginAfdruk(const TRapportDocument& document, double& dpi) override;
    void AfdrukPagina(const TBeeld& pagina) override;
    void EindAfdruk(bool afgebroken) override;
    bool Voortgang(std::int32_t pagina, std::int32_t aantal) override;

private:
    // Made on first use: looking up the system's printers may take a while, not at start.
    QPrinter& Printer();
    QWidget* ouder_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<TfPrintingQuery> voortgang_;
    bool eerstePagina_ = true;
    int zoomItem_ = 0;
};

}  // namespace tolvane
