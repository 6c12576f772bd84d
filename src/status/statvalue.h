#pragma once
// A value a status reply hands to the steps that show it: nothing (Empty), a number or a text.
// The attenuation display compares a text with the box text and a number with the box read as
// a number, so the kind is kept; the conversions are those of every variant member (core/variant.h).

#include "core/variant.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace vmc {

class StatValue {
public:
    StatValue() = default;  // Empty
    static StatValue Number(double v) { return StatValue(NumberVariant(v)); }
    static StatValue Text(const QString& s) { return StatValue(QVariant(s)); }

    bool isEmpty() const { return !v_.isValid(); }
    bool isText() const { return v_.typeId() == QMetaType::QString; }
    bool isNumber() const { return !isEmpty() && !isText(); }

    // Empty reads as empty text, a number without trailing zeros.
    QString text() const { return VarText(v_); }
    // Empty reads as 0; a text that is not one number gives nothing.
    std::optional<double> number() const { return VarNumber(v_); }

    bool operator==(const StatValue& o) const { return isEmpty() == o.isEmpty() && isText() == o.isText() && text() == o.text(); }

private:
    explicit StatValue(QVariant v) : v_(std::move(v)) {}
    QVariant v_;
};

}  // namespace vmc
