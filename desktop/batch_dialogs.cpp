/*
 * Puts two Qt dialogs on top of models that hold the state. A click writes to the model or calls
 * it, and Ververs then copies the model back into the widgets, so the widgets keep no state that
 * counts. Both dialogs start their run through DraaiMetVerversen, which hooks the model's message
 * callback so that the screen is refreshed and clicks are taken between farms. The flag bezig_ is
 * shared by that function, Ververs and reject: while it is set, the inputs are disabled and
 * closing turns into a stop request.
 */
#include "desktop/batch_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <filesystem>

#include "desktop/qt_text.h"
#include "desktop/window_view.h"
#include "model/messages.h"

namespace tolvane {

namespace {

// Starts with no rows and one column per heading. The rows come from Ververs through ZetRij, and
// the user cannot edit them.
QTableWidget* Lijst(const QStringList& koppen, QWidget* ouder) {
    auto* t = new QTableWidget(0, static_cast<int>(koppen.size()), ouder);
    t->setHorizontalHeaderLabels(koppen);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setStretchLastSection(true);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setMinimumHeight(180);
    return t;
}

// The rows as texts into the list, each cell only when it changed.
void ZetRij(QTableWidget* t, int rij, const std::vector<std::string>& cellen) {
    // Both Ververs methods size the table first, so this grows it only for a caller that did not.
    if (t->rowCount() <= rij) t->setRowCount(rij + 1);
    for (std::size_t k = 0; k < cellen.size(); ++k) {
        // A cell has no item until its first text; setItem hands the new item to the table, which
        // frees it.
        QTableWidgetItem* item = t->item(rij, static_cast<int>(k));
        if (!item) t->setItem(rij, static_cast<int>(k), item = new QTableWidgetItem);
        if (item->text() != Q(cellen[k])) item->setText(Q(cellen[k]));
    }
}

// The hourglass while a run goes, the normal cursor again however it ends.
struct TWachten {
    // Qt keeps override cursors on a stack, so each set needs exactly one restore; the destructor
    // gives it on every way out of the block.
    TWachten() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWachten() { QApplication::restoreOverrideCursor(); }
};

// A run of the model with its dialog shown again after each farm, when Stop is taken; the
// model's own refresh back afterwards, however the run ends.
void DraaiMetVerversen(std::function<void()>& berichten, bool& bezig, const std::function<void()>& ververs,
                       const std::function<void()>& tijdensRun, const std::function<void()>& run) {
    // bezig refers to the dialog's own bezig_, so Ververs and reject see it change while the run
    // is still inside this call.
    bezig = true;
    const std::function<void()> vorige = berichten;
    // The order counts: ververs puts the new state in the widgets, processEvents paints it and
    // delivers a waiting click on Stop, and only then does tijdensRun see the finished picture.
    // The lambda refers to this call's parameters, so it must not stay in the model after the
    // return.
    berichten = [&] {
        ververs();
        QApplication::processEvents();
        tijdensRun();
    };
    {
        // The inner block ends the hourglass before the last refresh.
        TWachten wachten;
        TVensterWeergave::Veilig(run);
    }
    berichten = vorige;
    bezig = false;
    // Comes after bezig is cleared, because this refresh is what enables the buttons again.
    ververs();
}

}  // namespace

// Makes every widget before the first Ververs, which touches them all. FormShow brings the model
// into its opening state first, so that Ververs has something to show.
TAutomaatDialoog::TAutomaatDialoog(TAutomaat& automaat, QWidget* ouder) : QDialog(ouder), a_(automaat) {
    setWindowTitle("Verwerken multi-invoerbestand");
    auto* kolom = new QVBoxLayout(this);
    auto* soort = new QGroupBox("Bestanden", this);
    auto* soortKolom = new QVBoxLayout(soort);
    // Two buttons are always made; Ververs hides those for which the model has no entry in
    // RdgItems. The index i is the value that RdgBestanden gets.
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(soort);
        soortKolom->addWidget(r);
        soorten_.push_back(r);
        // Uses clicked, which setChecked does not emit, so the refresh at the end cannot call this
        // handler again.
        connect(r, &QRadioButton::clicked, this, [this, i] {
            TVensterWeergave::Veilig([&] {
                a_.RdgBestanden = i;
                a_.RdgBestandenClick();
            });
            Ververs();
        });
    }
    directory_ = new QPushButton(soort);
    soortKolom->addWidget(directory_);
    kolom->addWidget(soort);
    bestandIn_ = new QLabel(this);
    kolom->addWidget(bestandIn_);

    auto* keuzes = new QHBoxLayout;
    pdf_ = new QCheckBox("PDF", this);
    xml_ = new QCheckBox("XML", this);
    eval_ = new QCheckBox("Evaluaties uitvoeren", this);
    for (QCheckBox* c : {pdf_, xml_, eval_}) keuzes->addWidget(c);
    keuzes->addStretch(1);
    verwerk_ = new QPushButton("Verwerk bedrijven", this);
    stop_ = new QPushButton("Stop", this);
    keuzes->addWidget(verwerk_);
    keuzes->addWidget(stop_);
    kolom->addLayout(keuzes);
    evaluatie_ = new QLabel(this);
    melding_ = new QLabel(this);
    kolom->addWidget(evaluatie_);
    kolom->addWidget(melding_);
    lijst_ = Lijst({"Rekenset", "Rapport", "XML-uitvoer", "Dumpfile"}, this);
    kolom->addWidget(lijst_, 1);
    pdfFile_ = new QLabel(this);
    logFile_ = new QLabel(this);
    sgnFile_ = new QLabel(this);
    for (QLabel* l : {pdfFile_, logFile_, sgnFile_}) kolom->addWidget(l);
    auto* onder = new QHBoxLayout;
    auto* toelichting = new QPushButton("Toelichting", this);
    toelichting->setFlat(true);
    sluiten_ = new QPushButton("Sluiten", this);
    onder->addWidget(toelichting);
    onder->addStretch(1);
    onder->addWidget(sluiten_);
    onder->addStretch(1);
    kolom->addLayout(onder);
    resize(760, 560);

    connect(directory_, &QPushButton::clicked, this, [this] { KiesMap(); });
    connect(pdf_, &QCheckBox::toggled, this, [this](bool aan) { a_.ChkPdf = aan; });
    connect(xml_, &QCheckBox::toggled, this, [this](bool aan) { a_.ChkXml = aan; });
    connect(eval_, &QCheckBox::toggled, this, [this](bool aan) { a_.ChkEval = aan; });
    connect(verwerk_, &QPushButton::clicked, this, [this] { Verwerk(); });
    // During a run this click arrives through processEvents in the message callback, so it is
    // taken between farms.
    connect(stop_, &QPushButton::clicked, this, [this] { a_.BtnStoppenClick(); });
    connect(toelichting, &QPushButton::clicked, this,
            [] { ToonMelding(TAutomaat::Toelichting(), mtInformation, mbOK); });
    // reject is virtual, so this reaches the override below, as Escape and the window's close
    // button do.
    connect(sluiten_, &QPushButton::clicked, this, &QDialog::reject);
    a_.FormShow();
    Ververs();
}

// Copies the whole model into the widgets and can be called at any moment, also in the middle of a
// run. An enabled state combines the model's own flag with bezig_.
void TAutomaatDialoog::Ververs() {
    for (std::size_t i = 0; i < soorten_.size(); ++i) {
        soorten_[i]->setVisible(i < a_.RdgItems.size());
        if (i < a_.RdgItems.size()) soorten_[i]->setText(Q(a_.RdgItems[i]));
        // Qt refuses to uncheck the checked button of an exclusive group. Going from 0 to 1, the
        // call for button 0 does nothing and checking button 1 then clears it.
        soorten_[i]->setChecked(static_cast<int>(i) == a_.RdgBestanden);
        soorten_[i]->setEnabled(!bezig_);
    }
    directory_->setText(Q(a_.BtnDirectory));
    directory_->setEnabled(a_.DirectoryAan && !bezig_);
    // Each box is paired with its visibility and its tick, in that order.
    const std::pair<QCheckBox*, std::pair<bool, bool>> vakjes[] = {
        {pdf_, {a_.PdfZichtbaar, a_.ChkPdf}}, {xml_, {a_.XmlZichtbaar, a_.ChkXml}}, {eval_, {a_.EvalZichtbaar, a_.ChkEval}}};
    for (const auto& [vak, stand] : vakjes) {
        vak->setVisible(stand.first);
        vak->setEnabled(!bezig_);
        // The tick comes from the model, so the toggled handler need not write it back.
        const QSignalBlocker stil(vak);
        vak->setChecked(stand.second);
    }
    verwerk_->setEnabled(a_.VerwerkenAan && !bezig_);
    stop_->setVisible(a_.StopZichtbaar);
    sluiten_->setEnabled(!bezig_);
    bestandIn_->setText(Q(a_.LblBestandIn));
    melding_->setText(Q(a_.LblMelding1));
    evaluatie_->setText(Q(a_.LblEvaluatie));
    // The three result labels appear together, once the model has a log file name and no run is
    // going. A name that is already set during a run stays hidden until the end.
    const bool klaar = !a_.LblLogFile.empty() && !bezig_;
    pdfFile_->setText(Q(a_.LblPdfFile));
    logFile_->setText(Q(a_.LblLogFile));
    sgnFile_->setText(Q(a_.LblSgnFile));
    for (QLabel* l : {pdfFile_, logFile_, sgnFile_}) l->setVisible(klaar);
    // Also drops surplus rows: after a list of 5, a list of 2 leaves rows 0 and 1.
    lijst_->setRowCount(static_cast<int>(a_.LstAutomat.size()));
    for (std::size_t r = 0; r < a_.LstAutomat.size(); ++r) {
        const TAutomaatRij& rij = a_.LstAutomat[r];
        ZetRij(lijst_, static_cast<int>(r), {rij.Rekenset, rij.Rapport, rij.XmlUitvoer, rij.Dumpfile});
    }
}

// The kind of folder changes only the title here. Cancelling gives an empty path and leaves the
// model as it was.
void TAutomaatDialoog::KiesMap() {
    const bool tvn = a_.MultiType() == TMultiType::multi_dir_tvn;
    const QString map = QFileDialog::getExistingDirectory(
        this, tvn ? "Kies directory met tvn-bestanden" : "Kies directory met xml-bestanden");
    if (map.isEmpty()) return;
    TVensterWeergave::Veilig([&] { a_.KiesMap(map.toStdString()); });
    Ververs();
}

// The hook TijdensRun is optional and is called only once FnVerwerkt is above 0, so messages
// before the first farm is done do not trigger it.
void TAutomaatDialoog::Verwerk() {
    DraaiMetVerversen(
        a_.VerwerkBerichten, bezig_, [this] { Ververs(); },
        [this] {
            if (TijdensRun && a_.FnVerwerkt > 0) TijdensRun();
        },
        [this] { a_.BtnVerwerkenClick(); });
}

// During a run the dialog has to stay, since the run's callback still refreshes its widgets. The
// request to close is not remembered: the user closes again after the run.
void TAutomaatDialoog::reject() {
    // Closing while the farms go asks the run to stop after the current farm.
    if (bezig_) {
        a_.BtnStoppenClick();
        return;
    }
    QDialog::reject();
}

// Built like the batch dialog, but the opening state comes from the same model call as a click on
// the first button, made just before the first Ververs.
TFactorDialoog::TFactorDialoog(TFrmMonteCarlo& montecarlo, QWidget* ouder) : QDialog(ouder), d_(montecarlo) {
    setWindowTitle("Monte Carlo simulatie");
    auto* kolom = new QVBoxLayout(this);
    auto* rij1 = new QHBoxLayout;
    startFactoren_ = new QPushButton("Start factoren", this);
    factoren_ = new QPushButton("Selecteer factoren file", this);
    sets_ = new QComboBox(this);
    sets_->setMinimumWidth(160);
    rij1->addWidget(startFactoren_);
    rij1->addWidget(factoren_);
    rij1->addWidget(new QLabel("Factorenset", this));
    rij1->addWidget(sets_);
    rij1->addStretch(1);
    kolom->addLayout(rij1);
    factorenFile_ = new QLabel(this);
    kolom->addWidget(factorenFile_);
    auto* rij2 = new QHBoxLayout;
    startMonteCarlo_ = new QPushButton("Start MonteCarlo", this);
    directory_ = new QPushButton("Open xml-directory", this);
    verwerk_ = new QPushButton("Verwerk bedrijven", this);
    stop_ = new QPushButton("Stop", this);
    for (QPushButton* k : {startMonteCarlo_, directory_, verwerk_, stop_}) rij2->addWidget(k);
    rij2->addStretch(1);
    kolom->addLayout(rij2);
    bestandenDir_ = new QLabel(this);
    meldingen_ = new QLabel(this);
    kolom->addWidget(bestandenDir_);
    kolom->addWidget(meldingen_);
    lijst_ = Lijst({"Rekenset", "Dumpfile", "OK invoer+reken", "ERROR invoer", "ERROR reken"}, this);
    kolom->addWidget(lijst_, 1);
    auto* onder = new QHBoxLayout;
    sluiten_ = new QPushButton("Sluiten", this);
    onder->addStretch(1);
    onder->addWidget(sluiten_);
    onder->addStretch(1);
    kolom->addLayout(onder);
    resize(820, 520);

    // Ties a button to its work followed by a refresh. werk is captured by copy because the
    // parameter is gone when the click comes.
    auto klik = [this](QPushButton* k, const std::function<void()>& werk) {
        connect(k, &QPushButton::clicked, this, [this, werk] {
            TVensterWeergave::Veilig(werk);
            Ververs();
        });
    };
    klik(startFactoren_, [this] { d_.BtnStartFactorenClick(); });
    // Cancelling skips the reading; the refresh still follows and shows the unchanged model.
    klik(factoren_, [this] {
        const QString fac = QFileDialog::getOpenFileName(this, "Kies een inv-bestand", QString(), "fac-bestanden (*.fac)");
        if (!fac.isEmpty()) d_.LeesFactoren(fac.toStdString());
    });
    klik(startMonteCarlo_, [this] { d_.BtnStartMonteCarloClick(); });
    klik(directory_, [this] {
        const QString map = QFileDialog::getExistingDirectory(this, "Kies directory met tvn-bestanden");
        if (!map.isEmpty()) d_.KiesMap(map.toStdString());
    });
    klik(stop_, [this] { d_.BtnStoppenClick(); });
    // activated comes only from a choice by the user, so filling the box or setting its index in
    // Ververs does not call the model. The model gets the set's name, not its index.
    connect(sets_, &QComboBox::activated, this, [this](int i) {
        TVensterWeergave::Veilig([&] { d_.CbxFactorenChange(sets_->itemText(i).toStdString()); });
        Ververs();
    });
    // Not tied through klik, because DraaiMetVerversen already guards the run and refreshes
    // afterwards.
    connect(verwerk_, &QPushButton::clicked, this, [this] {
        DraaiMetVerversen(
            d_.VerwerkBerichten, bezig_, [this] { Ververs(); },
            [this] {
                if (TijdensRun && d_.FnVerwerkt > 0) TijdensRun();
            },
            [this] { d_.BtnVerwerkenClick(); });
    });
    connect(sluiten_, &QPushButton::clicked, this, &QDialog::reject);
    d_.BtnStartFactorenClick();
    Ververs();
}

// Same scheme as the batch dialog: model flags combined with bezig_, and Stop shown when the model
// says so.
void TFactorDialoog::Ververs() {
    startFactoren_->setEnabled(!bezig_);
    factoren_->setEnabled(d_.FactorenAan && !bezig_);
    startMonteCarlo_->setEnabled(d_.StartMonteCarloAan && !bezig_);
    directory_->setEnabled(d_.DirectoryAan && !bezig_);
    verwerk_->setEnabled(d_.VerwerkenAan && !bezig_);
    stop_->setVisible(d_.StopZichtbaar);
    sluiten_->setEnabled(!bezig_);
    if (sets_->count() != static_cast<int>(d_.CbxFactoren.size())) {
        sets_->clear();
        for (const std::string& id : d_.CbxFactoren) sets_->addItem(Q(id));
    }
    // Set after the filling, since adding the first item to an empty box makes Qt select it.
    sets_->setCurrentIndex(d_.CbxIndex);
    sets_->setVisible(!d_.CbxFactoren.empty());
    sets_->setEnabled(!bezig_);
    factorenFile_->setText(Q(d_.LblFactorenFile));
    bestandenDir_->setText(Q(d_.LblBestandenDir));
    meldingen_->setText(Q(d_.LblMeldingen));
    lijst_->setRowCount(static_cast<int>(d_.LstBedrijven.size()));
    for (std::size_t r = 0; r < d_.LstBedrijven.size(); ++r) {
        const TMonteCarloRij& rij = d_.LstBedrijven[r];
        ZetRij(lijst_, static_cast<int>(r), {rij.Rekenset, rij.Dumpfile, rij.OkInvoerReken, rij.ErrorInvoer, rij.ErrorReken});
    }
}

// As in the batch dialog, closing during a run only asks for a stop and leaves the dialog open.
void TFactorDialoog::reject() {
    if (bezig_) {
        d_.BtnStoppenClick();
        return;
    }
    QDialog::reject();
}

}  // namespace tolvane
