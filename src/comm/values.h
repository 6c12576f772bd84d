#pragma once
// Variant members as the command code reads them: a number, or text that holds one.

#include <QString>
#include <QVariant>

#include <optional>

namespace vmc {

// The number a variant holds: nothing held counts 0; text must be a number as a whole.
std::optional<double> VarNumber(const QVariant& v);

// A variant written as text, as it stands (numbers without trailing zeros).
QString VarText(const QVariant& v);

}  // namespace vmc
