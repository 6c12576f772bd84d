#include "core/utility.h"

#include "core/text.h"
#include "core/twips.h"
#include "platform/Platform.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

namespace vmc {

void InitBitMasks() {
    gBitMasks[0] = 1;
    for (size_t i = 1; i < gBitMasks.size(); ++i) gBitMasks[i] = gBitMasks[i - 1] * 2;
}

void InitHexDigits() {
    for (int i = 0; i < 10; ++i) gHexDigits[i] = static_cast<char>(48 + i);
    for (int i = 10; i < 16; ++i) gHexDigits[i] = static_cast<char>(65 + i - 10);
}

int16_t IsBitSet(Platform& p, uint8_t value, uint8_t bit) {
    if (bit >= 8) {
        p.msgBox(QStringLiteral("Bit number out of range for integer type: bit=") + QString::number(bit),
                 MsgButtons::OK, MsgIcon::None, QString());
        return 0;
    }
    return (value & gBitMasks[bit]) != 0 ? 1 : 0;
}

void SetBit(uint8_t& value, uint8_t bit) {
    if (bit < 8) value = static_cast<uint8_t>(value | gBitMasks[bit]);
}

void utilByteToBit(Platform& p, int16_t value, std::vector<int16_t>& bits) {
    if (bits.size() < 8) {
        p.msgBox(QStringLiteral("[modUtility:utilByteToBit]: Array size<8 "), MsgButtons::OK, MsgIcon::None, QString());
        return;
    }
    const size_t n = std::min(bits.size(), gBitMasks.size());
    for (size_t i = 0; i < n; ++i) bits[i] = (value & gBitMasks[i]) != 0 ? 1 : 0;
}

QString ByteToHex(uint8_t value) {
    QString s(2, QLatin1Char('0'));
    s[0] = QLatin1Char(gHexDigits[value / 16]);
    s[1] = QLatin1Char(gHexDigits[value & 15]);
    return s;
}

QString WordToHex(int16_t value) {
    const auto v = static_cast<uint16_t>(value);
    return ByteToHex(static_cast<uint8_t>(v / 256)) + ByteToHex(static_cast<uint8_t>(v & 255));
}

float AdcToCelsius(int16_t count) {
    return static_cast<float>(((count / 51.0) - 1.375) / 0.0225);
}

int16_t CelsiusToAdc(float degrees) {
    const auto r = CInt((static_cast<double>(degrees) * 0.0225 + 1.375) * 51.0);
    return r.value_or(0);
}

std::optional<QStringList> SplitToCollection(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return text.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

void CenterForm(QWidget* window) {
    if (!window) return;
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QWidget* moved = sub ? static_cast<QWidget*>(sub) : window;
    if (sub && sub->window()) {
        const QWidget* frame = sub->window();
        const QRect outer = frame->frameGeometry();
        const int left = (outer.width() - moved->width()) / 2;
        const int top = (outer.height() - moved->height()) / 2 - TwipsToPixels(200);
        moved->move(left, top);
        return;
    }
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    moved->move(area.left() + (area.width() - moved->frameGeometry().width()) / 2,
                area.top() + (area.height() - moved->frameGeometry().height()) / 2);
}

}  // namespace vmc
