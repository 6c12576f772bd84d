#pragma once
// The variant members of the state record (nothing, a number, a text, a truth value or a date) as the
// routines that compute with them see them.

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace vmc {

// A number as a variant: a whole number that fits 32 bits is kept whole, anything else as is.
QVariant NumberVariant(double v);

// The value's text: nothing is empty, a number without trailing zeros, a truth value
// "True"/"False", a date yyyy-mm-dd.
QString VarText(const QVariant& v);

// The value as a number: nothing is 0, a truth value -1 or 0, a numeric text its number;
// empty for a date or any other text.
std::optional<double> VarNumber(const QVariant& v);

// The value as a date; empty when it holds anything else.
std::optional<QDate> VarDate(const QVariant& v);

}  // namespace vmc
