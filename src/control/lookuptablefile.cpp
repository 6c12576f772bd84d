/*
 * Converts a detector table between its text form and rows in memory. Reading takes the device
 * strictly forward, one line per value, so the calls must follow the file's order: limit, count,
 * then reading and level in turn. Failure travels up as an empty optional, and ReadLookupTable
 * decides whether it ends the read or only clears ok.
 */
#include "control/lookuptablefile.h"

#include "core/text.h"

#include <QIODevice>

#include <algorithm>
#include <cmath>

namespace vmc {

namespace {

// A value line is short; a longer one is no number and is only skipped to its end.
constexpr qsizetype kMaxValueChars = 64;

// The next line without its end; empty when the file has no more lines.
std::optional<QString> NextLine(QIODevice& in) {
    if (in.atEnd()) return std::nullopt;
    QByteArray line;
    bool tooLong = false;
    char c = 0;
    while (in.getChar(&c)) {
        if (c == '\n') break;
        // Peeking leaves the character after a lone CR unread, since it belongs to the next value.
        if (c == '\r') {
            char next = 0;
            if (in.peek(&next, 1) == 1 && next == '\n') in.getChar(&next);
            break;
        }
        // The rest of an overlong line is still consumed, so the next call starts on the next
        // value.
        if (line.size() < kMaxValueChars) line.append(c);
        else tooLong = true;
    }
    if (tooLong) return QString();
    return QString::fromLatin1(line);
}

std::optional<double> NextNumber(QIODevice& in) {
    const std::optional<QString> line = NextLine(in);
    if (!line) return std::nullopt;
    return CDbl(*line);
}

std::optional<int16_t> NextWhole(QIODevice& in) {
    const std::optional<double> v = NextNumber(in);
    return v ? CInt(*v) : std::nullopt;
}

}  // namespace

LookupTableRead ReadLookupTable(QIODevice& in, int capacity) {
    LookupTableRead r;
    r.upperLimit = NextWhole(in);
    // A bad limit alone does not stop the read: the rows are still collected, but ok ends up
    // false.
    bool ok = r.upperLimit.has_value();
    const std::optional<int16_t> declared = NextWhole(in);
    if (!declared || *declared < 0) return r;
    // With capacity 31 and a declared count of 40, 31 rows are read and ok stays false.
    if (*declared > capacity) ok = false;
    const int wanted = std::min<int>(*declared, capacity);
    for (int k = 0; k < wanted; ++k) {
        const std::optional<double> volts = NextNumber(in);
        const std::optional<int16_t> level = NextWhole(in);
        // A reading such as 1e39 is finite as a double but infinite as a float, so it fails too.
        if (!volts || !std::isfinite(static_cast<float>(*volts)) || !level) return r;
        r.rows.push_back({static_cast<float>(*volts), *level});
    }
    r.ok = ok;
    return r;
}

// Two rows give six lines: limit, count and two pairs.
QByteArray LookupTableText(int16_t upperLimit, const std::vector<LookupRow>& rows) {
    QByteArray out;
    auto line = [&out](const QString& v) { out += Wire(v) + "\r\n"; };
    line(QString::number(upperLimit));
    line(QString::number(rows.size()));
    for (const LookupRow& row : rows) {
        line(SngText(row.volts));
        line(QString::number(row.dBm));
    }
    return out;
}

}  // namespace vmc
