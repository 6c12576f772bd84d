/*
 * Sets and reads a widget's text and back colours as integers through its palette. The back colour
 * is also stored as a property, which lets a repeated set be skipped and is preferred when
 * reading.
 */
#include "core/widgets/forecolor.h"

#include "core/colors.h"

#include <QPalette>
#include <QWidget>

namespace vmc {

void SetForeColor(QWidget* w, int32_t colour) {
    if (!w) return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, ToQColor(colour));
    // Labels draw with WindowText and line edits with Text, so both roles are set.
    pal.setColor(QPalette::Text, ToQColor(colour));
    w->setPalette(pal);
}

namespace {
const char* const kBackColorProperty = "vmcBackColor";

// Red 255, green 128, blue 0 gives 255 + 32768 = 33023.
int32_t ColourInteger(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
}  // namespace

int32_t ForeColor(const QWidget* w) {
    if (!w) return kBlack;
    return ColourInteger(w->palette().color(QPalette::WindowText));
}

void SetBackColor(QWidget* w, int32_t colour) {
    if (!w) return;
    // Every status reply sets the diagram's labels; a new palette repolishes the control.
    if (const QVariant kept = w->property(kBackColorProperty); kept.isValid() && kept.toInt() == colour) return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(colour));
    w->setPalette(pal);
    // Without this a plain label would not paint its Window colour.
    w->setAutoFillBackground(true);
    w->setProperty(kBackColorProperty, colour);
}

int32_t BackColor(const QWidget* w) {
    if (!w) return kBlack;
    const QVariant kept = w->property(kBackColorProperty);
    if (kept.isValid()) return kept.toInt();
    return ColourInteger(w->palette().color(QPalette::Window));
}

}  // namespace vmc
