#include "core/variant.h"

#include "core/text.h"

#include <QDateTime>

#include <cmath>

namespace vmc {

namespace {

bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

}  // namespace

QVariant NumberVariant(double v) {
    if (std::isfinite(v) && v == std::trunc(v) && v >= -2147483648.0 && v <= 2147483647.0)
        return QVariant(static_cast<int>(v));
    return QVariant(v);
}

QString VarText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (v.typeId() == QMetaType::Float) return SngText(v.toFloat());  // a Single keeps 7 digits
    if (isNumber(v)) return NumText(v.toDouble());
    if (auto d = VarDate(v)) return d->toString(QStringLiteral("yyyy-MM-dd"));
    return v.toString();
}

std::optional<double> VarNumber(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return 0.0;
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1.0 : 0.0;
    if (isNumber(v)) {
        const double d = v.toDouble();
        if (std::isfinite(d)) return d;
        return std::nullopt;
    }
    if (v.typeId() == QMetaType::QString) return CDbl(v.toString());
    return std::nullopt;
}

std::optional<QDate> VarDate(const QVariant& v) {
    QDate d;
    if (v.typeId() == QMetaType::QDate) d = v.toDate();
    else if (v.typeId() == QMetaType::QDateTime) d = v.toDateTime().date();
    if (!d.isValid()) return std::nullopt;
    return d;
}

}  // namespace vmc
