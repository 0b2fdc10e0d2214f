#include "desktop/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tolvane {

namespace {

// A window manager's title bar and borders, until it tells the real ones.
constexpr QMargins kGeschatKader{6, 32, 6, 6};

QMargins SchermKader(const QWidget& venster) {
    const QRect binnen = venster.geometry(), buiten = venster.frameGeometry();
    QMargins echt(binnen.left() - buiten.left(), binnen.top() - buiten.top(), buiten.right() - binnen.right(),
                  buiten.bottom() - binnen.bottom());
    if (venster.windowFlags().testFlag(Qt::FramelessWindowHint)) return echt;
    // Without a window manager (offscreen) the platform's own margins are the frame.
    if (QGuiApplication::platformName() == "offscreen") return echt;
    return QMargins(std::max(echt.left(), kGeschatKader.left()), std::max(echt.top(), kGeschatKader.top()),
                    std::max(echt.right(), kGeschatKader.right()), std::max(echt.bottom(), kGeschatKader.bottom()));
}

class TSchermPasser : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            const Qt::WindowType soort = w->windowType();
            if (w->isWindow() && (soort == Qt::Window || soort == Qt::Dialog)) {
                PasInScherm(*w);
                // Once the window manager has framed it, with the frame it really has.
                QTimer::singleShot(200, w, [w] { PasInScherm(*w); });
            }
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

void PasInScherm(QWidget& venster) {
    if (venster.isMaximized() || venster.isFullScreen()) return;
    QScreen* scherm = venster.screen() ? venster.screen() : QGuiApplication::primaryScreen();
    if (!scherm) return;
    const QRect vrij = scherm->availableGeometry();
    const QMargins kader = SchermKader(venster);
    const QSize ruimte(vrij.width() - kader.left() - kader.right(), vrij.height() - kader.top() - kader.bottom());
    const QSize grootte = venster.size().boundedTo(ruimte);
    if (grootte != venster.size()) venster.resize(grootte);
    // The frame's top left, moved in as far as the frame must to lie on the screen.
    QPoint hoek = venster.pos();
    const int breed = grootte.width() + kader.left() + kader.right(), hoog = grootte.height() + kader.top() + kader.bottom();
    hoek.setX(std::clamp(hoek.x(), vrij.left(), std::max(vrij.left(), vrij.right() + 1 - breed)));
    hoek.setY(std::clamp(hoek.y(), vrij.top(), std::max(vrij.top(), vrij.bottom() + 1 - hoog)));
    if (hoek != venster.pos()) venster.move(hoek);
}

void PasVenstersInScherm(QApplication& app) { app.installEventFilter(new TSchermPasser(&app)); }

}  // namespace tolvane
