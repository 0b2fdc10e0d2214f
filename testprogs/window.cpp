/*
 * Builds a test window from a program's control table and runs the chosen documents through the
 * library. The constructor creates the widgets and files the changeable labels under role and
 * slot, so the other methods find them without knowing a window's layout. Kies stores a path per
 * slot, and for some programs its text, which Bereken later uses. Start has to run before a
 * calculation can succeed, since it creates the library object, and before files are chosen, since
 * it empties the labels.
 */
#include "testprogs/window.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

namespace tolvane::testprog {

namespace {

// The labels' fill (clMoneyGreen).
const QColor kGeldgroen(192, 220, 192);

// The design's sans serif was narrower than the desktop's default: Liberation Sans keeps the
// captions inside their places.
QFont Lettertype(int pixels, bool vet) {
    // The size is in pixels because the table's places are too. If this family is not installed,
    // the style hint asks for another sans serif.
    QFont f("Liberation Sans");
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(vet);
    return f;
}

}  // namespace

TVenster::TVenster(const TProgramma& programma, bool stil)
    : programma_(programma), stil_(stil), aanroep_(programma) {
    setWindowTitle(QString::fromStdString("Testen " + std::string(programma.Dll)));
    setFont(Lettertype(11, false));
    resize(programma.Breedte, programma.Hoogte);
    QPushButton* reken = nullptr;
    // Holds the choose buttons in table order, for the tab order set below.
    std::vector<QPushButton*> kiezen;
    for (const TControl& c : programma.Controls) {
        const QString naam = QString::fromUtf8(c.Naam.data(), static_cast<qsizetype>(c.Naam.size()));
        const QString tekst = QString::fromUtf8(c.Tekst.data(), static_cast<qsizetype>(c.Tekst.size()));
        if (c.Rol == TRol::kies || c.Rol == TRol::reken) {
            // The window is the parent and deletes its buttons and labels, so nothing here frees
            // them.
            auto* knop = new QPushButton(tekst, this);
            knop->setObjectName(naam);
            knop->setFont(Lettertype(11, true));
            knop->setGeometry(c.X, c.Y, c.Breedte, c.Hoogte);
            if (c.Rol == TRol::reken) {
                reken = knop;
                connect(knop, &QPushButton::clicked, this, [this] { Bereken(); });
            } else {
                kiezen.push_back(knop);
                // The slot is copied into the handler, so each button keeps its own number.
                connect(knop, &QPushButton::clicked, this, [this, slot = c.Slot] { KiesBestand(slot); });
            }
            continue;
        }
        auto* label = new QLabel(tekst, this);
        label->setObjectName(naam);
        label->setFont(Lettertype(13, false));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A caption wider in this font than at design keeps its whole text.
        label->setGeometry(c.X, c.Y, std::max(c.Breedte, label->sizeHint().width()), c.Hoogte);
        // Fixed captions stay out of labels_, so Start, which empties everything in it, leaves
        // them alone. Quillet's three path labels share a role and differ only in slot.
        if (c.Rol != TRol::tekst) {
            label->setAutoFillBackground(true);
            QPalette p = label->palette();
            p.setColor(QPalette::Window, kGeldgroen);
            label->setPalette(p);
            labels_[{c.Rol, c.Slot}] = label;
            ZetTekst(label, "");
        }
    }
    // The input's button, the calculation, then the history documents'.
    QWidget* vorige = kiezen.empty() ? nullptr : kiezen.front();
    for (QWidget* w : std::vector<QWidget*>{reken, kiezen.size() > 1 ? kiezen[1] : nullptr,
                                            kiezen.size() > 2 ? kiezen[2] : nullptr}) {
        // The twins have one choose button, so two entries are null. Skipping them without moving
        // vorige keeps the chain whole.
        if (!w || !vorige) continue;
        setTabOrder(vorige, w);
        vorige = w;
    }
}

// Gives null for a label the window does not have, such as a history path in the twins' window;
// ZetTekst ignores null.
QLabel* TVenster::Label(TRol rol, int slot) const {
    const auto it = labels_.find({rol, slot});
    return it == labels_.end() ? nullptr : it->second;
}

void TVenster::ZetTekst(QLabel* label, const std::string& tekst) {
    if (!label) return;
    label->setText(QString::fromStdString(tekst));
    // Labels take the width of their text; an empty one shows nothing.
    label->resize(tekst.empty() ? 0 : label->sizeHint().width(), label->height());
}

// The silent window writes to standard error, as a message box would hold up the run until it is
// closed.
void TVenster::Meld(const std::string& tekst) {
    if (stil_) std::cerr << programma_.Naam << ": " << tekst << '\n';
    else QMessageBox::critical(this, windowTitle(), QString::fromStdString(tekst));
}

// After a failure the window stays open with an empty version label. If no object was made, a
// later calculation repeats the reason.
void TVenster::Start() {
    for (auto& [sleutel, label] : labels_) ZetTekst(label, "");
    try {
        aanroep_.Maak();
        ZetTekst(Label(TRol::versie), aanroep_.Versie());
    } catch (const std::exception& e) {
        Meld(e.what());
    }
}

void TVenster::KiesBestand(int slot) {
    QFileDialog dlg(this);
    dlg.setNameFilter("xml-bestand (*.xml)");
    dlg.setDefaultSuffix("xml");
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name need not exist.
    dlg.setFileMode(QFileDialog::AnyFile);
    // Cancelling leaves the earlier choice of this slot in place.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    Kies(slot, dlg.selectedFiles().front());
}

void TVenster::Kies(int slot, const QString& pad) {
    // The slot indexes paden_ and teksten_, so anything outside 0 to 2 is ignored.
    if (slot < 0 || slot > 2) return;
    paden_[slot] = pad.isEmpty() ? std::string() : std::filesystem::absolute(pad.toStdString()).string();
    ZetTekst(Label(TRol::pad, slot), paden_[slot]);
    // For these programs a change to the file on disk counts only after it is chosen again.
    if (programma_.LeesBijKeuze && !paden_[slot].empty()) {
        try {
            teksten_[slot] = slot == 0 ? LeesBestand(paden_[slot]) : LeesHistorieBestand(slot, paden_[slot]);
        } catch (const std::exception& e) {
            Meld(e.what());
            return;
        }
    }
    // The results shown belong to the former input, so they are emptied. Choosing a history
    // document leaves them standing.
    if (slot == 0)
        for (TRol rol : {TRol::uitvoer, TRol::foutcode, TRol::tijd}) ZetTekst(Label(rol), "");
}

void TVenster::Bereken() {
    const std::string invoer = paden_[0];
    std::error_code ec;
    // Without a chosen input, or when the file has gone since, the button does nothing and gives
    // no message.
    if (invoer.empty() || !std::filesystem::is_regular_file(invoer, ec)) return;
    ZetTekst(Label(TRol::tijd), "");
    // Qt stacks override cursors, so each path out of the try block has to restore exactly once.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Works on a copy, so a text read just for this calculation does not stay in teksten_.
        std::array<std::string, 3> teksten = teksten_;
        // The twins read the input afresh at every calculation.
        if (!programma_.LeesBijKeuze) teksten[0] = LeesBestand(invoer);
        // Comes before the call, so a refused name costs no calculation.
        const std::string uit = UitvoerNaam(invoer, uitMap_);
        const TAanroepUitkomst u = aanroep_.Bereken(invoer, teksten, uitMap_);
        ZetTekst(Label(TRol::tijd), Seconden(u.Seconden));
        // An empty text means the library gave no document: nothing is written, but the code is
        // still shown.
        if (!u.Uitvoer.empty()) {
            SchrijfDocument(uit, u.Uitvoer);
            if (std::filesystem::exists(uit, ec)) ZetTekst(Label(TRol::uitvoer), uit);
        }
        ZetTekst(Label(TRol::foutcode), std::to_string(u.Foutcode));
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        // Restored before the message, which would otherwise appear under the wait cursor.
        QApplication::restoreOverrideCursor();
        // Quillet puts "Fout in aanroep DLL" on a line above the reason; the twins show the reason
        // alone.
        Meld(programma_.FoutKop.empty() ? std::string(e.what()) : std::string(programma_.FoutKop) + "\n" + e.what());
    }
}

}  // namespace tolvane::testprog
