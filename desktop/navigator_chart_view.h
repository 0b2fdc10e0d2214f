#pragma once
// A navigator chart page on screen: the frame's sheets as tabs under the light-blue strip, each
// chart the image our canvas drew through cairo at its design size. Nothing is computed here:
// the page is written headless (sheets/frames/navigator_charts.h) and only shown.

#include <QImage>
#include <QWidget>

#include <map>

#include "sheets/frames/navigator_charts.h"

class QLabel;
class QTabWidget;

namespace tolvane {

class TNavigatorGrafiekWeergave : public QWidget {
public:
    // The page's sheets and chart places from its empty frame, opened on its first sheet.
    explicit TNavigatorGrafiekWeergave(const TNavigatorFrame& leeg, QWidget* ouder = nullptr);
    // Shows the frame's charts in place of those shown; the sheet the user chose stays open.
    void Toon(const TNavigatorFrame& f);
    QTabWidget* Bladen() const { return bladen_; }
    // The label that shows a chart; null for a tag the page has not.
    QLabel* Grafiek(int tag) const;

private:
    QTabWidget* bladen_ = nullptr;
    std::map<int, QLabel*> grafieken_;
};

QImage AlsQImage(const TBeeld& beeld);

}  // namespace tolvane
