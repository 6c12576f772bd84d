/*
 * Reads a variant as a number or as text according to the type it holds. An invalid or null
 * variant counts as zero or as empty text, while text that is no number gives no value at all.
 */
#include "comm/values.h"

#include "core/text.h"

#include <cmath>

namespace vmc {

std::optional<double> VarNumber(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return 0.0;
    switch (v.typeId()) {
    case QMetaType::QString: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(d)) return std::nullopt;
        return d;
    }
    case QMetaType::Bool:
        return v.toBool() ? -1.0 : 0.0;
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok || !std::isfinite(d)) return std::nullopt;
        return d;
    }
    }
}

QString VarText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        return NumText(v.toDouble());
    case QMetaType::Float:
        return SngText(v.toFloat());
    default:
        return v.toString();
    }
}

}  // namespace vmc
