#pragma once
// The batch dialog and the factor-set dialog on screen: each mirrors its model of sheets/ (the
// folder kind, the boxes, the buttons enabled, the list of files filled as the run goes) and
// hands every click to it. While a run goes the dialog is refreshed after each farm, and Stop is
// taken then.

#include <QDialog>

#include <functional>

#include "sheets/commands/batch_run.h"
#include "sheets/commands/factor_run.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tolvane {

class TAutomaatDialoog : public QDialog {
public:
    TAutomaatDialoog(TAutomaat& automaat, QWidget* ouder);
    // The model shown again: after a click and after each farm of a run.
    void Ververs();
    // Called after each farm of a run, once the dialog shows it (a picture of the run).
    std::function<void()> TijdensRun;

protected:
    void reject() override;

private:
    void KiesMap();
    void Verwerk();
    TAutomaat& a_;
    std::vector<QRadioButton*> soorten_;
    QPushButton *directory_, *verwerk_, *stop_, *sluiten_;
    QCheckBox *pdf_, *xml_, *eval_;
    QTableWidget* lijst_;
    QLabel *bestandIn_, *melding_, *evaluatie_, *pdfFile_, *logFile_, *sgnFile_;
    bool bezig_ = false;
};

class TFactorDialoog : public QDialog {
public:
    TFactorDialoog(TFrmMonteCarlo& montecarlo, QWidget* ouder);
    void Ververs();
    std::function<void()> TijdensRun;

protected:
    void reject() override;

private:
    TFrmMonteCarlo& d_;
    QPushButton *startFactoren_, *factoren_, *startMonteCarlo_, *directory_, *verwerk_, *stop_, *sluiten_;
    QComboBox* sets_;
    QTableWidget* lijst_;
    QLabel *factorenFile_, *bestandenDir_, *meldingen_;
    bool bezig_ = false;
};

}  // namespace tolvane
