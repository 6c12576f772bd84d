#include "core/widgets/forecolor.h"

#include "core/colors.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace vmc {

namespace {
constexpr const char* kProperty = "ForeColor";
}

void SetForeColor(QWidget* w, int32_t legacy) {
    if (!w) return;
    w->setProperty(kProperty, legacy);
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, ToQColor(legacy));
    pal.setColor(QPalette::Text, ToQColor(legacy));
    w->setPalette(pal);
}

int32_t ForeColor(const QWidget* w) {
    if (!w) return kBlack;
    const QVariant v = w->property(kProperty);
    return v.isValid() ? v.toInt() : kBlack;
}

}  // namespace vmc
