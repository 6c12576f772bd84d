/*
 * Splits a file's bytes into key and value pairs in one pass; " a = 1;x" gives key "A" and value "
 * 1".
 */
#include "core/cfglines.h"

#include "core/text.h"

namespace vmc {

std::vector<CfgLine> CfgLines(const QByteArray& bytes, CfgTabs tabs) {
    std::vector<CfgLine> out;
    qsizetype start = 0;
    // Runs one step past the end so that a last line without a line break is still taken. CR LF
    // yields an empty line between the two, which is skipped.
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n') continue;
        QString line = TrimBlanks(QString::fromLatin1(bytes.constData() + start, i - start));
        start = i + 1;
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (const qsizetype remark = line.indexOf(QLatin1Char(';')); remark >= 0) line.truncate(remark);
        if (tabs == CfgTabs::ToBlanks) line.replace(QLatin1Char('\t'), QLatin1Char(' '));
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        out.push_back({TrimBlanks(line.left(eq)).toUpper(), line.mid(eq + 1)});
    }
    return out;
}

}  // namespace vmc
