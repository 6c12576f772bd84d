#include "core/text.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vmc {

QString TrimBlanks(const QString& s) {
    qsizetype from = 0, to = s.size();
    while (from < to && s[from] == QLatin1Char(' ')) ++from;
    while (to > from && s[to - 1] == QLatin1Char(' ')) --to;
    return s.mid(from, to - from);
}

qsizetype InStrText(qsizetype start, const QString& s, const QString& find) {
    if (start < 1 || start > s.size()) return 0;
    const qsizetype at = s.indexOf(find, start - 1, Qt::CaseInsensitive);
    return at < 0 ? 0 : at + 1;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

double radixValue(const std::string& s, size_t i, int radix) {
    double v = 0;
    int count = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0 || d >= radix) break;
        v = v * radix + d;
        ++count;
    }
    // Up to four hex digits read as a signed 16-bit value, up to eight as a signed 32-bit one.
    if (radix == 16 && count <= 4 && v > 32767) return v - 65536;
    if (radix == 16 && count <= 8 && v > 2147483647.0) return v - 4294967296.0;
    return v;
}

double valOf(const std::string& raw) {
    std::string s;
    s.reserve(raw.size());
    for (char c : raw)
        if (!isBlank(c)) s.push_back(c);
    if (s.size() >= 2 && s[0] == '&') {
        const char k = s[1];
        if (k == 'h' || k == 'H') return radixValue(s, 2, 16);
        if (k == 'o' || k == 'O') return radixValue(s, 2, 8);
        return 0;
    }
    size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { num.push_back(s[i++]); digits = true; }
    if (i < s.size() && s[i] == '.') {
        num.push_back(s[i++]);
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { num.push_back(s[i++]); digits = true; }
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        std::string ex = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex.push_back(s[j++]);
        bool expDigits = false;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') { ex.push_back(s[j++]); expDigits = true; }
        if (expDigits) num += ex;
    }
    // QByteArray::toDouble reads the C format whatever the process locale says.
    bool ok = false;
    const double v = QByteArray::fromStdString(num).toDouble(&ok);
    if (!ok) return 0;
    return std::isfinite(v) ? v : 0;
}

}  // namespace

std::optional<double> CDbl(const QString& s) {
    const QString t = s.trimmed();
    const qsizetype n = t.size();
    if (n == 0) return std::nullopt;
    auto digit = [&](qsizetype i) { return i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); };
    qsizetype i = 0;
    if (t[0] == QLatin1Char('&')) {
        if (n < 3) return std::nullopt;
        const QChar k = t[1].toUpper();
        const int radix = k == QLatin1Char('H') ? 16 : k == QLatin1Char('O') ? 8 : 0;
        if (radix == 0 || n > 2 + (radix == 16 ? 8 : 11)) return std::nullopt;
        for (i = 2; i < n; ++i) {
            const char c = t[i].toLatin1();
            const int d = c >= '0' && c <= '9' ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : 99;
            if (d >= radix) return std::nullopt;
        }
        return Val(t);
    }
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')) ++i;
    bool digits = false;
    while (digit(i)) { ++i; digits = true; }
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (digit(i)) { ++i; digits = true; }
    }
    if (!digits) return std::nullopt;
    QString num = t.left(i);
    if (i < n && QStringLiteral("eEdD").contains(t[i])) {
        qsizetype j = i + 1;
        if (j < n && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-'))) ++j;
        if (!digit(j)) return std::nullopt;
        while (digit(j)) ++j;
        num += QLatin1Char('e') + t.mid(i + 1, j - i - 1);
        i = j;
    }
    if (i != n) return std::nullopt;
    bool ok = false;
    const double v = num.toDouble(&ok);  // always with a decimal point, whatever the locale
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

double Val(const QString& s) { return valOf(s.toLatin1().toStdString()); }
double Val(const QByteArray& s) { return valOf(s.toStdString()); }

double RoundHalfEven(double v) {
    const int old = std::fegetround();
    if (old != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    if (old != FE_TONEAREST) std::fesetround(old);
    return r;
}

std::optional<int16_t> CInt(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const double r = RoundHalfEven(v);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> CLng(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const double r = RoundHalfEven(v);
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<int32_t>(r);
}

QString Hex(int64_t v) {
    const uint64_t u = v < 0 ? static_cast<uint32_t>(static_cast<int32_t>(v)) : static_cast<uint64_t>(v);
    return QString::number(u, 16).toUpper();
}

namespace {

QString numberText(double v, int digits) {
    if (v == 0 || !std::isfinite(v)) return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(QLatin1Char('E'));
    QString mant = e < 0 ? s : s.left(e);
    QString exp = e < 0 ? QString() : s.mid(e);
    if (mant.contains(QLatin1Char('.'))) {
        while (mant.endsWith(QLatin1Char('0'))) mant.chop(1);
        if (mant.endsWith(QLatin1Char('.'))) mant.chop(1);
    }
    return mant + exp;
}

}  // namespace

QString NumText(double v) { return numberText(v, 15); }
QString SngText(float v) { return numberText(static_cast<double>(v), 7); }

namespace {

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

std::optional<uint32_t> hexField(const QString& s, qsizetype start, int digits) {
    if (start < 1 || start - 1 + digits > s.size()) return std::nullopt;
    uint32_t v = 0;
    for (int i = 0; i < digits; ++i) {
        const int d = hexDigit(s[start - 1 + i]);
        if (d < 0) return std::nullopt;
        v = v * 16 + uint32_t(d);
    }
    return v;
}

// |v| rounded to `decimals` places, halves away from zero, as digits with a "." when
// decimals > 0. The rounding works on the 15 significant digits the value prints with, so
// 10.25 and 0.15 round up as written, whatever their binary form.
QString roundedDigits(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));  // d.dddddddddddddde[+-]XX
    std::string mant;
    for (const char* c = buf; *c && *c != 'e'; ++c)
        if (*c != '.') mant.push_back(*c);
    const int exp = std::atoi(std::strchr(buf, 'e') + 1);
    // Digits before the point: exp + 1 (negative exp: leading zeros).
    std::string digits = mant;
    int intDigits = exp + 1;
    if (intDigits < 1) {
        digits.insert(0, size_t(1 - intDigits), '0');
        intDigits = 1;
    }
    const size_t keep = size_t(intDigits + decimals);
    if (digits.size() < keep + 1) digits.append(keep + 1 - digits.size(), '0');
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        size_t i = keep;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(0, 1, '1');
            ++intDigits;
        } else {
            ++digits[i - 1];
        }
    }
    std::string out = digits.substr(0, size_t(intDigits));
    while (out.size() > 1 && out[0] == '0') out.erase(0, 1);
    if (decimals > 0) out += '.' + digits.substr(size_t(intDigits));
    return QString::fromStdString(out);
}

QString signedRounded(double v, int decimals, int minIntDigits) {
    if (!std::isfinite(v)) v = 0;
    QString t = roundedDigits(v, decimals);
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    const qsizetype intLen = point < 0 ? t.size() : point;
    if (intLen < minIntDigits) t.prepend(QString(minIntDigits - intLen, QLatin1Char('0')));
    // A value that rounds to nothing shows no sign.
    const bool zero = std::all_of(t.begin(), t.end(), [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); });
    return v < 0 && !zero ? QLatin1Char('-') + t : t;
}

}  // namespace

std::optional<uint8_t> HexByteAt(const QString& s, qsizetype start) {
    const auto v = hexField(s, start, 2);
    return v ? std::optional<uint8_t>(uint8_t(*v)) : std::nullopt;
}

std::optional<int16_t> HexInt16At(const QString& s, qsizetype start) {
    const auto v = hexField(s, start, 4);
    return v ? std::optional<int16_t>(int16_t(*v >= 0x8000 ? int32_t(*v) - 0x10000 : int32_t(*v))) : std::nullopt;
}

QString FormatTenths(double v) { return signedRounded(v, 1, 1); }
QString FormatTwoDigits(double v) { return signedRounded(v, 0, 2); }
QString FormatHundredths(double v) { return signedRounded(v, 2, 1); }
QString FormatWhole(double v) { return signedRounded(v, 0, 1); }

QString FormatTenthsText(const QString& s) {
    const auto v = CDbl(s);
    return v ? FormatTenths(*v) : s;
}

}  // namespace vmc
