/*
 * Converts box text to reply bytes and request words back to box text. The Box functions give an
 * empty optional for a number out of range, and ReplyBytes remembers the first one and skips all
 * later writes. A caller can therefore write a whole reply and test ok() once at the end.
 */
#include "simulator/simvalues.h"

#include "core/text.h"
#include "core/utility.h"
#include "sspa/clsAuxCommand.h"

#include <cmath>

namespace vmc {

std::optional<uint8_t> BoxByte(const QString& text) {
    const auto v = CInt(Val(text));
    if (!v || *v < 0 || *v > 255) return std::nullopt;
    return static_cast<uint8_t>(*v);
}

std::optional<uint8_t> BoxTruncatedByte(const QString& text) {
    const double v = std::trunc(Val(text));
    // Tested after truncation, so "255.9" passes as 255 and "-0.5" as 0; the negated form also
    // refuses a NaN.
    if (!(v >= 0 && v <= 255)) return std::nullopt;
    return static_cast<uint8_t>(v);
}

std::optional<std::pair<uint8_t, uint8_t>> BoxWord(const QString& text, double scale) {
    const auto v = CInt(Val(text) * scale);
    if (!v || *v < 0) return std::nullopt;  // a negative word's high byte is no byte
    return std::pair{static_cast<uint8_t>(*v / 256), static_cast<uint8_t>(*v & 255)};
}

std::optional<uint8_t> BoxLowByte(const QString& text, double scale) {
    const auto v = CInt(Val(text) * scale);
    if (!v) return std::nullopt;
    // A negative number is not refused here: -1 gives 255.
    return static_cast<uint8_t>(*v & 255);
}

uint8_t SignToByte(const QString& text) {
    if (text == QLatin1String("<")) return 255;
    if (text == QLatin1String("=")) return 0;
    return 1;
}

QString ScaledText(int16_t value, int scale, int decimals) {
    int unit = 1;
    for (int i = 0; i < decimals; ++i) unit *= 10;
    // Exact in whole numbers: the unit is a multiple of the scale.
    const int n = value * (unit / scale);
    if (decimals == 0) return QString::number(n);
    // The remainder is padded with zeros to `decimals` digits: 3005 at scale 100 gives "30.05",
    // not "30.5".
    return QStringLiteral("%1.%2").arg(n / unit).arg(n % unit, decimals, 10, QLatin1Char('0'));
}

std::optional<uint8_t> BoxAdcByte(const QString& text) {
    const int16_t count = CelsiusToAdc(static_cast<float>(Val(text)));
    if (count < 0 || count > 255) return std::nullopt;
    return static_cast<uint8_t>(count);
}

void ReplyBytes::byte(int index, std::optional<uint8_t> value) {
    if (!ok_) return;
    if (!value) {
        ok_ = false;
        return;
    }
    c_.Txdata(index, *value);
}

void ReplyBytes::word(int index, std::optional<std::pair<uint8_t, uint8_t>> value) {
    if (!ok_) return;
    if (!value) {
        ok_ = false;
        return;
    }
    c_.Txdata(index, value->first);
    c_.Txdata(index + 1, value->second);
}

void ReplyBytes::text(int index, const QString& s) {
    if (!ok_) return;
    const QByteArray bytes = Wire(s);
    // Text longer than the send length is cut; shorter text is padded so that no bytes of an
    // earlier reply remain.
    for (int i = index; i < c_.sendLen; ++i) {
        const qsizetype k = i - index;
        c_.Txdata(i, k < bytes.size() ? static_cast<uint8_t>(bytes[k]) : uint8_t(' '));
    }
}

}  // namespace vmc
