/*
 * Draws the indicator pictures once, in code, and hands them out by name. Each shape function
 * passes its drawing steps to figure(), which prepares the pixmap, pen and fill, so a state
 * differs from another of the same shape only in colour. The constructor fills the store and of()
 * returns references into it, which stay valid only as long as the store lives.
 */
#include "app/frmPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace vmc {

namespace {

// The figures below use fixed coordinates for this size: the synthesizer box runs from 3 to 29.
// Changing the size alone does not scale them.
constexpr int kSize = 32;

// A transparent square with an outlined pen and the state's fill, ready for one figure.
template <typename Draw>
QPixmap figure(const QColor& fill, Draw draw) {
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1.5));
    g.setBrush(fill);
    draw(g);
    return pm;
}

// An amplifier triangle in the state's colour.
QPixmap amplifier(const QColor& fill) {
    return figure(fill, [](QPainter& g) {
        QPainterPath tri;
        tri.moveTo(4, 4);
        tri.lineTo(28, 16);
        tri.lineTo(4, 28);
        tri.closeSubpath();
        g.drawPath(tri);
    });
}

// A synthesizer: a box with a sine wave.
QPixmap synthesizer(const QColor& fill) {
    return figure(fill, [](QPainter& g) {
        g.drawRoundedRect(3, 3, 26, 26, 4, 4);
        QPainterPath wave;
        wave.moveTo(7, 16);
        wave.cubicTo(11, 6, 13, 6, 16, 16);
        wave.cubicTo(19, 26, 21, 26, 25, 16);
        // The wave is an open path, and a brush would fill the area between the curve and its
        // chord. The box before it still needs the fill.
        g.setBrush(Qt::NoBrush);
        g.drawPath(wave);
    });
}

// An LNB: a dish feed horn.
QPixmap lnb(const QColor& fill) {
    return figure(fill, [](QPainter& g) {
        QPainterPath horn;
        horn.moveTo(4, 8);
        horn.lineTo(18, 12);
        horn.lineTo(28, 12);
        horn.lineTo(28, 20);
        horn.lineTo(18, 20);
        horn.lineTo(4, 24);
        horn.closeSubpath();
        g.drawPath(horn);
    });
}

}  // namespace

// Pixmaps need a running QApplication, so the store is created after it.
frmPicture::frmPicture()
    : PIonSSPA(amplifier(QColor(0, 255, 0))),
      PIOffSSPA(amplifier(QColor(255, 0, 0))),
      PIwarnSSPA(amplifier(QColor(255, 255, 0))),
      picSynOK(synthesizer(QColor(0, 255, 0))),
      picSynAlarm(synthesizer(QColor(255, 0, 0))),
      picLNBgreen(lnb(QColor(0, 255, 0))),
      picLNBred(lnb(QColor(255, 0, 0))) {}

const QPixmap& frmPicture::of(IndicatorPicture pic) const {
    switch (pic) {
    case IndicatorPicture::PIonSSPA: return PIonSSPA;
    case IndicatorPicture::PIOffSSPA: return PIOffSSPA;
    case IndicatorPicture::PIwarnSSPA: return PIwarnSSPA;
    case IndicatorPicture::picSynOK: return picSynOK;
    case IndicatorPicture::picSynAlarm: return picSynAlarm;
    case IndicatorPicture::picLNBgreen: return picLNBgreen;
    case IndicatorPicture::picLNBred: return picLNBred;
    }
    // Reached only by a value outside the listed names; the caller still gets a valid reference.
    return PIonSSPA;
}

}  // namespace vmc
