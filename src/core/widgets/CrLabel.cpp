#include "core/widgets/CrLabel.h"

#include <QPainter>
#include <QStyle>

namespace vmc {

void CrLabel::paintEvent(QPaintEvent* e) {
    if (!text().contains(QLatin1Char('\r'))) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter g(this);
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    QString shown = text();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    style()->drawItemText(&g, contentsRect(), flags, palette(), isEnabled(), shown, foregroundRole());
}

}  // namespace vmc
