// A button that paints itself, so that it can have its own background, text and hover colours.
#include <QEnterEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "desktop/about_view.h"

namespace tolvane {

TColorButton::TColorButton(QWidget* ouder)
    : QPushButton(ouder), back_(palette().color(QPalette::Button)), fore_(palette().color(QPalette::ButtonText)),
      hover_(back_) {
    setAttribute(Qt::WA_Hover);
}

TColorButton* TColorButton::CreateAndReplace(QPushButton* bron, QColor back, QColor hover, QColor fore) {
    auto* k = new TColorButton(bron->parentWidget());
    k->setGeometry(bron->geometry());
    k->setText(bron->text());
    k->setToolTip(bron->toolTip());
    k->setFont(bron->font());
    k->setFocusPolicy(bron->focusPolicy());
    k->setObjectName(bron->objectName());
    k->setVisible(bron->isVisibleTo(bron->parentWidget()));
    // The clicks of the old button go to the new one.
    QObject::connect(k, &QPushButton::clicked, bron, &QPushButton::click);
    if (back.isValid()) k->back_ = back, k->hover_ = back;
    if (hover.isValid()) k->hover_ = hover;
    if (fore.isValid()) k->fore_ = fore;
    bron->hide();
    bron->setParent(k);  // kept alive for its click handlers, invisible, freed with the new button
    return k;
}

void TColorButton::SetBackColor(QColor c) {
    if (c != back_) back_ = c, update();
}
void TColorButton::SetForeColor(QColor c) {
    if (c != fore_) fore_ = c, update();
}
void TColorButton::SetHoverColor(QColor c) {
    if (c != hover_) hover_ = c, update();
}

void TColorButton::enterEvent(QEnterEvent* e) {
    if (!hover_actief_) {
        voorHover_ = back_;
        back_ = hover_;
        hover_actief_ = true;
        update();
    }
    QPushButton::enterEvent(e);
}

void TColorButton::leaveEvent(QEvent* e) {
    if (hover_actief_) {
        back_ = voorHover_;
        hover_actief_ = false;
        update();
    }
    QPushButton::leaveEvent(e);
}

void TColorButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    QRect r = rect();
    // The frame of a pressed, default or plain button, then our own face and caption.
    p.setPen(isDown() ? palette().color(QPalette::Dark) : palette().color(QPalette::Shadow));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
    if (isDown()) r.translate(1, 1);
    p.fillRect(r, back_);
    p.setPen(isEnabled() ? fore_ : palette().color(QPalette::Disabled, QPalette::ButtonText));
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QStyleOptionFocusRect f;
        f.initFrom(this);
        f.rect = rect().adjusted(4, 4, -4, -4);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, f);
    }
}

}  // namespace tolvane
