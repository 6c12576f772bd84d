#include "core/widgets/forecolor.h"

#include "core/colors.h"

#include <QPalette>
#include <QWidget>

namespace vmc {

void SetForeColor(QWidget* w, int32_t legacy) {
    if (!w) return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, ToQColor(legacy));
    pal.setColor(QPalette::Text, ToQColor(legacy));
    w->setPalette(pal);
}

int32_t ForeColor(const QWidget* w) {
    if (!w) return kBlack;
    const QColor c = w->palette().color(QPalette::WindowText);
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

}  // namespace vmc
