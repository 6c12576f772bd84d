#pragma once

#include <QString>

namespace vmc {

// The text without the blanks at either end; other white space stays, as the old Trim kept it.
inline QString TrimBlanks(const QString& s) {
    qsizetype from = 0, to = s.size();
    while (from < to && s[from] == QLatin1Char(' ')) ++from;
    while (to > from && s[to - 1] == QLatin1Char(' ')) --to;
    return s.mid(from, to - from);
}

}  // namespace vmc
