/*
 * Shows a navigator frame as tabbed sheets of chart pictures. The constructor lays out one
 * fixed-size label for each chart tag and records it in grafieken_; Toon then draws each chart,
 * converts it with AlsQImage and puts it in the label found by that tag. Later frames reuse the
 * same labels, so only pictures and label sizes change, not the layout.
 */
#include "desktop/navigator_chart_view.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstring>

namespace tolvane {

namespace {

constexpr int kTussenruimte = 8;  // pixels between the charts of a sheet

}  // namespace

// Copies the pixels, so the result does not depend on `beeld` afterwards. Pixels must hold Breedte
// x Hoogte 32-bit values in Qt's ARGB32 layout. Going row by row leaves the row stride to QImage:
// at a width of 3, row 2 starts at element 6 and 12 bytes are copied. An empty picture gives a
// null image.
QImage AlsQImage(const TBeeld& beeld) {
    if (beeld.Leeg()) return {};
    QImage uit(beeld.Breedte, beeld.Hoogte, QImage::Format_ARGB32);
    const auto rij = static_cast<std::size_t>(beeld.Breedte) * sizeof(std::uint32_t);
    for (int y = 0; y < beeld.Hoogte; ++y)
        std::memcpy(uit.scanLine(y), beeld.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(beeld.Breedte), rij);
    return uit;
}

TNavigatorGrafiekWeergave::TNavigatorGrafiekWeergave(const TNavigatorFrame& leeg, QWidget* ouder) : QWidget(ouder) {
    setObjectName(QString::fromStdString(leeg.naam));
    setAutoFillBackground(true);
    QPalette wit = palette();
    wit.setColor(QPalette::Window, Qt::white);
    setPalette(wit);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    auto* strook = new QWidget(this);
    strook->setObjectName("PnlSpacer");
    strook->setFixedHeight(16);
    strook->setStyleSheet("background: #C9F0FF;");
    kolom->addWidget(strook);
    bladen_ = new QTabWidget(this);
    bladen_->setObjectName("PagMarvMeters");
    QFont vet = bladen_->font();
    vet.setBold(true);
    bladen_->tabBar()->setFont(vet);
    bladen_->setStyleSheet("QTabBar::tab { min-width: 200px; }");
    kolom->addWidget(bladen_, 1);
    for (const TNavigatorBlad& b : leeg.bladen) {
        auto* scroll = new QScrollArea(bladen_);
        scroll->setObjectName(QString::fromStdString(b.naam));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        auto* vlak = new QWidget(scroll);
        vlak->setAutoFillBackground(true);
        vlak->setPalette(wit);
        auto* rooster = new QGridLayout(vlak);
        rooster->setContentsMargins(0, 0, 0, 0);
        rooster->setSpacing(kTussenruimte);
        // The scroll area stretches this surface to fill the view; the alignment keeps the charts
        // together at the top left instead of spreading them out.
        rooster->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        for (int tag : b.tags) {
            auto* l = new QLabel(vlak);
            l->setObjectName(QString("Crt%1").arg(tag));
            const TGrafiek& g = leeg.Grafiek(tag);
            l->setFixedSize(g.Breedte, g.Hoogte);
            const TGrafiekPlek plek = NavigatorPlek(tag);
            rooster->addWidget(l, plek.rij, plek.kolom, Qt::AlignLeft | Qt::AlignTop);
            // The label belongs to its Qt parent; the map only points to it, for lookup by tag.
            grafieken_[tag] = l;
        }
        scroll->setWidget(vlak);
        bladen_->addTab(scroll, QString::fromStdString(b.bijschrift));
    }
    // The labels exist by now, so the starting frame can be drawn. The sheet is chosen here and
    // not in Toon, which is why a later frame does not switch tabs.
    Toon(leeg);
    bladen_->setCurrentIndex(leeg.startBlad);
}

// Charts without a label are skipped, and a label whose tag is missing from `f` keeps its previous
// picture.
void TNavigatorGrafiekWeergave::Toon(const TNavigatorFrame& f) {
    for (const auto& [tag, grafiek] : f.grafieken)
        if (QLabel* l = Grafiek(tag)) {
            const QImage beeld = AlsQImage(NavigatorBeeld(grafiek));
            // The size follows the new picture, which may differ from the size laid out at first;
            // an empty picture shrinks the label to 0 x 0.
            l->setFixedSize(beeld.size());
            l->setPixmap(QPixmap::fromImage(beeld));
        }
}

QLabel* TNavigatorGrafiekWeergave::Grafiek(int tag) const {
    const auto it = grafieken_.find(tag);
    return it == grafieken_.end() ? nullptr : it->second;
}

}  // namespace tolvane
