#pragma once
// Safe string and number helpers (Mid, Left, Right, InStr, Val and the like). Positions are 1-based; anything out of
// range gives empty text or 0 instead of failing, so a short reply can never be read past its end.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace vmc {

template <typename S>
S Mid(const S& s, qsizetype start, qsizetype length = -1) {
    if (start < 1 || start > s.size() || length == 0) return S();
    const qsizetype from = start - 1;
    const qsizetype left = s.size() - from;
    return s.mid(from, length < 0 || length > left ? left : length);
}

template <typename S>
S Left(const S& s, qsizetype n) {
    if (n <= 0) return S();
    return n >= s.size() ? s : s.left(n);
}

template <typename S>
S Right(const S& s, qsizetype n) {
    if (n <= 0) return S();
    return n >= s.size() ? s : s.right(n);
}

// 1-based position of `find` at or after `start`; 0 when absent or `start` is out of range.
template <typename S, typename F>
qsizetype InStr(qsizetype start, const S& s, const F& find) {
    if (start < 1 || start > s.size()) return 0;
    const qsizetype at = s.indexOf(find, start - 1);
    return at < 0 ? 0 : at + 1;
}

template <typename S, typename F>
qsizetype InStr(const S& s, const F& find) {
    return InStr(1, s, find);
}

// The text without the blanks at either end; other white space stays, as the old Trim kept it.
QString TrimBlanks(const QString& s);

// Case-insensitive search (text compare).
qsizetype InStrText(qsizetype start, const QString& s, const QString& find);

// The leading number of a text: blanks are skipped, "&H"/"&O" prefixes are read, 0 for none.
double Val(const QString& s);
double Val(const QByteArray& s);

// The whole text as a number (blanks around it allowed, "&H"/"&O" prefixes read); empty when
// the text is anything but one finite number.
std::optional<double> CDbl(const QString& s);

// Nearest whole number, halves to the even neighbour.
double RoundHalfEven(double v);

// Whole-number conversions, halves rounding to even; empty when out of range or not finite.
std::optional<int16_t> CInt(double v);
std::optional<int32_t> CLng(double v);

// Upper-case hexadecimal; a negative value is shown as its 32-bit two's complement.
QString Hex(int64_t v);

// Number to text without trailing zeros: 15 significant digits, 7 for single precision.
QString NumText(double v);
QString SngText(float v);

// Payload fields read from a 1-based position, upper- or lower-case hex digits: two as an
// unsigned byte, four as a signed 16-bit value in two's complement (FFF6 is -10). Empty unless
// every digit is there and hexadecimal.
std::optional<uint8_t> HexByteAt(const QString& s, qsizetype start);
std::optional<int16_t> HexInt16At(const QString& s, qsizetype start);

// The number formats "#0.0" (one decimal: 10.25 gives 10.3, -1 gives -1.0) and "00"
// (whole, two digits at least: 5.3 gives 05). Halves round away from zero, on the value's
// decimal digits; the decimal point is always ".".
QString FormatTenths(double v);
QString FormatTwoDigits(double v);
// "0.00" (two decimals) and "#0" (whole), by the same rule.
QString FormatHundredths(double v);
QString FormatWhole(double v);
// A reading kept as text in "#0.0" when it is one plain number; any other text (">35.0",
// "unknown", "") stays as it is.
QString FormatTenthsText(const QString& s);

// Truth values as the program writes them out.
constexpr int16_t VbBool(bool b) { return b ? -1 : 0; }

// Text as wire bytes and back, one byte a character (Latin-1).
inline QByteArray Wire(const QString& s) { return s.toLatin1(); }
inline QString FromWire(const QByteArray& b) { return QString::fromLatin1(b); }

}  // namespace vmc
