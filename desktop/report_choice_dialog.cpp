// The report-choice dialog on screen: every box shows its model's state, every click goes to the
// model and the boxes are shown again.
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <map>

#include "desktop/report_view.h"
#include "sheets/commands/report_choice_dialog.h"

namespace tolvane {

namespace {
// The grey state maps to Qt's partly checked one, which a box shows for a group that is neither
// wholly on nor off.
Qt::CheckState Staat(TVinkStand s) {
    return s == TVinkStand::aan ? Qt::Checked : s == TVinkStand::grijs ? Qt::PartiallyChecked : Qt::Unchecked;
}
}  // namespace

// Builds the widgets once, then keeps them in step through toon, which copies the whole model to
// the boxes after a click. The handlers hold references to locals of this function, which stay
// alive because exec() returns only when the dialog is done.
bool ToonRapportKeuze(TFrmRapportKeuze& model, QWidget* ouder) {
    QDialog dlg(ouder);
    dlg.setWindowTitle("Rapportkeuze");
    auto* kolom = new QVBoxLayout(&dlg);
    auto* boven = new QGroupBox(&dlg);
    auto* bovenKolom = new QVBoxLayout(boven);
    bovenKolom->addWidget(new QLabel("Selecteer een rapport type:", boven));
    auto* radio = new QButtonGroup(&dlg);
    for (int i = 0; i <= 2; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(RapportKeuzeTeksten[i].data(), static_cast<int>(RapportKeuzeTeksten[i].size())), boven);
        // The button's id is its place in the list, the same number that ItemIndex gives and
        // RdgRapportKeuzeClick takes.
        radio->addButton(r, i);
        bovenKolom->addWidget(r);
    }
    kolom->addWidget(boven);

    auto* rooster = new QGridLayout;
    std::array<QGroupBox*, 6> groepen{};
    std::array<QCheckBox*, 6> masters{};
    std::map<int, QCheckBox*> secties;
    for (int g = 0; g < 6; ++g) {
        auto* box = new QGroupBox(TFrmRapportKeuze::GroepTitels[g], &dlg);
        auto* lijst = new QVBoxLayout(box);
        auto* master = new QCheckBox(box);
        master->setTristate(true);
        master->setObjectName(QString("Master%1").arg(g));
        lijst->addWidget(master);
        for (const TKeuzeVak& v : model.Secties()) {
            // The tens of a tag name its group, counted from 1: tag 23 gives 23 / 10 - 1 = 1, the
            // second box.
            if (v.Tag / 10 - 1 != g) continue;
            auto* c = new QCheckBox(box);
            c->setObjectName(QString("Cbx%1").arg(v.Tag));
            lijst->addWidget(c);
            secties[v.Tag] = c;
        }
        lijst->addStretch(1);
        groepen[static_cast<std::size_t>(g)] = box;
        masters[static_cast<std::size_t>(g)] = master;
        // Two rows of three: group 4 lands in row 1, column 1.
        rooster->addWidget(box, g / 3, g % 3);
    }
    kolom->addLayout(rooster);
    auto* knoppen = new QDialogButtonBox(&dlg);
    knoppen->addButton("OK", QDialogButtonBox::AcceptRole);
    knoppen->addButton("Annuleer", QDialogButtonBox::RejectRole);
    kolom->addWidget(knoppen);

    auto toon = [&] {
        radio->button(model.ItemIndex())->setChecked(true);
        // The groups take the radio group's colour for the free choice, the panel's otherwise.
        const QString kleur = model.GroepenVrij() ? "QGroupBox { background: #F0FBFF; }" : "";
        for (QGroupBox* b : groepen) b->setStyleSheet(kleur);
        for (int g = 0; g < 6; ++g) {
            const TKeuzeVak& m = model.Masters()[static_cast<std::size_t>(g)];
            QCheckBox* c = masters[static_cast<std::size_t>(g)];
            // setCheckState does not send clicked, the signal the handlers listen to; the blocker
            // holds back the box's other state signals as well.
            const QSignalBlocker stil(c);
            c->setCheckState(Staat(m.Stand));
            c->setEnabled(m.Ingeschakeld);
        }
        for (const TKeuzeVak& v : model.Secties()) {
            // Secties() must have the same tags here as when the boxes were built, since looking
            // up an unknown one would yield a null pointer.
            QCheckBox* c = secties[v.Tag];
            const QSignalBlocker stil(c);
            // A caption's "&" is shown, not taken as the key of the box.
            c->setText(QString::fromStdString(v.Bijschrift).replace("&", "&&"));
            c->setCheckState(Staat(v.Stand));
            c->setEnabled(v.Ingeschakeld);
        }
    };
    // The model prepares its state first, so that the first toon has something to show.
    model.FormShow();
    toon();
    QObject::connect(radio, &QButtonGroup::idClicked, &dlg, [&](int id) { model.RdgRapportKeuzeClick(id), toon(); });
    for (int g = 0; g < 6; ++g)
        QObject::connect(masters[static_cast<std::size_t>(g)], &QCheckBox::clicked, &dlg, [&, g] { model.MasterClick(g), toon(); });
    // The tag is copied into the handler because the loop's binding is gone by the time of a
    // click.
    for (auto& [tag, c] : secties)
        QObject::connect(c, &QCheckBox::clicked, &dlg, [&, t = tag] { model.SectieClick(t), toon(); });
    QObject::connect(knoppen, &QDialogButtonBox::accepted, &dlg, [&] {
        // Runs on OK alone. Annuleer does not undo the clicks the model has already received, so
        // the caller must go by the answer.
        model.BtnOkClick();
        dlg.accept();
    });
    QObject::connect(knoppen, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    return dlg.exec() == QDialog::Accepted;
}

}  // namespace tolvane
