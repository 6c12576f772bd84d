/*
 * Paints a filled or outlined shape and, in a second widget, a straight line. A colour setter goes
 * through changed(), which may first copy the picture under the shape; while that copy is held the
 * widget counts as opaque and paintEvent() lays the copy down before the shape. Moves, resizes and
 * certain state or style events, of the shape or its watched parent, drop the copy, and the next
 * colour change takes a new one.
 */
#include "core/widgets/Shape.h"

#include "core/colors.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace vmc {

Shape::Shape(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind), fill_(kWhite), border_(kBlack) {}

void Shape::setFillColor(int32_t c) {
    if (c == fill_) return;
    fill_ = c;
    changed();
}

void Shape::setBorderColor(int32_t c) {
    if (c == border_) return;
    border_ = c;
    changed();
}

void Shape::changed() {
    // A null copy also means an earlier attempt was refused, as for a hidden shape, so the next
    // colour change tries again.
    if (keepsBackground_ && under_.isNull()) keepBackground();
    update();
}

void Shape::setKeepsBackground(bool on) {
    if (on == keepsBackground_) return;
    keepsBackground_ = on;
    dropBackground();
}

void Shape::keepBackground() {
    QWidget* p = parentWidget();
    if (!p || !isVisible() || transparent_) return;
    const qreal dpr = devicePixelRatioF();
    QPixmap under(size() * dpr);
    under.setDevicePixelRatio(dpr);
    under.fill(Qt::transparent);
    // render() paints this child too; without the flag the old colour would be baked into the
    // copy.
    capturing_ = true;  // the parent and its other children, without this shape
    p->render(&under, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    capturing_ = false;
    under_ = under;
    // The filter follows the shape to a new parent; left on the old one, it would miss the events
    // that make the copy stale.
    if (watchedParent_ != p) {
        if (watchedParent_) watchedParent_->removeEventFilter(this);
        p->installEventFilter(this);
        watchedParent_ = p;
    }
    // Qt now skips painting the parent underneath, so the copy must exist for as long as this
    // attribute is set.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void Shape::dropBackground() {
    if (under_.isNull() && !testAttribute(Qt::WA_OpaquePaintEvent)) return;
    under_ = QPixmap();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

void Shape::changeEvent(QEvent* e) {
    switch (e->type()) {
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::ParentChange: dropBackground(); break;
    default: break;
    }
    QWidget::changeEvent(e);
}

void Shape::moveEvent(QMoveEvent* e) {
    dropBackground();
    QWidget::moveEvent(e);
}

void Shape::resizeEvent(QResizeEvent* e) {
    dropBackground();
    QWidget::resizeEvent(e);
}

bool Shape::eventFilter(QObject* watched, QEvent* e) {
    if (watched == watchedParent_) {
        switch (e->type()) {
        case QEvent::Resize:
        case QEvent::Hide:
        case QEvent::EnabledChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::FontChange: dropBackground(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void Shape::setBackTransparent(bool on) {
    if (on == transparent_) return;
    transparent_ = on;
    setAttribute(Qt::WA_TransparentForMouseEvents, on);
    dropBackground();
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    if (capturing_) return;
    QPainter g(this);
    if (testAttribute(Qt::WA_OpaquePaintEvent)) g.drawPixmap(0, 0, under_);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(ToQColor(border_));
    if (transparent_)
        g.setBrush(Qt::NoBrush);
    else
        g.setBrush(ToQColor(fill_));
    // The outline is centred on its path, so half a pixel of inset keeps it inside: a width of 20
    // is drawn from 0.5 to 19.5.
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (kind_ == Square || kind_ == Circle) {
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    switch (kind_) {
    case Oval:
    case Circle: g.drawEllipse(r); break;
    case RoundedRectangle: g.drawRoundedRect(r, 4, 4); break;
    default: g.drawRect(r); break;
    }
}

Line::Line(QWidget* parent) : QWidget(parent), color_(kWindowText) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Line::setPoints(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // The margin makes room for the 2-pixel pen: (10, 5) to (30, 5) gives a widget at (9, 4), 23
    // by 3.
    setGeometry(std::min(x1, x2) - 1, std::min(y1, y2) - 1, std::abs(x2 - x1) + 3, std::abs(y2 - y1) + 3);
    update();
}

void Line::setBorderColor(int32_t c) {
    if (c == color_) return;
    color_ = c;
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(ToQColor(color_), 2));
    const QPoint o = geometry().topLeft();
    g.drawLine(QPoint(x1_, y1_) - o, QPoint(x2_, y2_) - o);
}

}  // namespace vmc
