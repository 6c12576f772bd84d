/*
 * Pins down the text helpers with tables of inputs and expected results: cutting and searching
 * with positions counted from 1, turning text into numbers, rounding, and turning numbers into
 * text. The tests share no state and need no order. Many rows sit on a boundary, such as a start
 * of 0, half-way values or the ends of the 16-bit range, because callers get an empty text, 0 or
 * an empty optional there instead of an error.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vmc;

// The text has 9 characters. A length past the end is cut short, and -1 from position 9 gives the
// rest, F. A start of 0 or below yields nothing; it is not moved up to 1.
TEST(Text, SubstringsNeverReadOutOfRange) {
    const QString s = QStringLiteral("G001000AF");
    struct Case { qsizetype start, len; const char* want; };
    const Case cases[] = {
        {1, 1, "G"}, {2, 3, "001"}, {8, 2, "AF"}, {8, 10, "AF"}, {9, -1, "F"},
        {10, 1, ""}, {0, 2, ""}, {-3, 2, ""}, {100, 5, ""}, {3, 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Mid(s, c.start, c.len), QString::fromLatin1(c.want)) << c.start << "," << c.len;
    EXPECT_EQ(Left(s, 4), QStringLiteral("G001"));
    EXPECT_EQ(Left(s, 99), s);
    EXPECT_EQ(Left(s, -1), QString());
    EXPECT_EQ(Right(s, 2), QStringLiteral("AF"));
    EXPECT_EQ(Right(s, 99), s);
    EXPECT_EQ(Right(QString(), 3), QString());
    // The explicit length makes this three raw bytes. The last one, above 127, must come through
    // the byte overload unchanged.
    const QByteArray b("\x01G\xff", 3);
    EXPECT_EQ(Mid(b, 3, 1), QByteArray("\xff"));
    EXPECT_EQ(Mid(b, 4, 1), QByteArray());
}

// A start position limits the search, but the result still counts from the beginning of the text:
// searching from 4 finds the second a at 4, not at 1. A start of 0 or past the end gives 0, the
// same as not found. InStrText ignores case.
TEST(Text, InStrIsOneBasedAndZeroWhenAbsent) {
    const QString s = QStringLiteral("abcabc");
    EXPECT_EQ(InStr(s, QStringLiteral("c")), 3);
    EXPECT_EQ(InStr(4, s, QStringLiteral("a")), 4);
    EXPECT_EQ(InStr(s, QStringLiteral("x")), 0);
    EXPECT_EQ(InStr(7, s, QStringLiteral("a")), 0);
    EXPECT_EQ(InStr(0, s, QStringLiteral("a")), 0);
    EXPECT_EQ(InStr(QString(), QStringLiteral("a")), 0);
    EXPECT_EQ(InStrText(1, s, QStringLiteral("BC")), 2);
    EXPECT_EQ(InStr(QByteArray("xxG"), 'G'), 3);
}

// Reads as far as the text makes sense and gives 0 if nothing does. Blanks are skipped even
// between digits, so \" 12 34\" is 1234. &HFFFF is taken as a signed 16-bit value, hence -1, and a
// number too large for a double gives 0.
TEST(Text, ValReadsTheLeadingNumber) {
    struct Case { const char* text; double want; };
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"12", 12}, {" 12 34", 1234}, {"5850.125MHz", 5850.125}, {"-3.5", -3.5},
        {"+7", 7}, {".5", 0.5}, {"1e3", 1000}, {"2E", 2}, {"&H1F", 31}, {"&HFFFF", -1}, {"&o17", 15},
        {"12-3", 12}, {"1.2.3", 1.2}, {"-", 0}, {"1e999", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.want) << c.text;
}

// Stricter than Val: the whole text must be one number, with blanks allowed only around it. Val
// makes 12 of \"12abc\" and 0 of an empty text, whereas here both give no value, so a caller can
// tell bad input from a real 0.
TEST(Text, CDblTakesOnlyAWholeNumberText) {
    struct Case { const char* text; std::optional<double> want; };
    const Case cases[] = {
        {"12", 12}, {"  12 ", 12}, {"-1", -1}, {"+3", 3}, {"12.4", 12.4}, {".5", 0.5}, {"1.", 1},
        {"1e3", 1000}, {"2D2", 200}, {"&H10", 16}, {"&hFFFF", -1}, {"&O17", 15},
        {"", std::nullopt}, {"   ", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
        {"1 2", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"1e", std::nullopt},
        {"1e999", std::nullopt}, {"&H", std::nullopt}, {"&HG", std::nullopt}, {"&O8", std::nullopt},
        {"#TRUE#", std::nullopt}, {"1,5", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CDbl(QString::fromLatin1(c.text)), c.want) << c.text;
}

// The range check comes after the rounding. So 32767.4 still fits as 32767, 32767.5 becomes 32768
// and is refused, and -32768.5 goes to the even -32768 and fits.
TEST(Text, RoundingHalvesToEvenWithRangeCheck) {
    struct Case { double in; double want; };
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.want) << c.in;
    EXPECT_EQ(CInt(32767.4).value(), 32767);
    EXPECT_EQ(CInt(-32768.5).value(), -32768);
    EXPECT_FALSE(CInt(32767.5).has_value());
    EXPECT_FALSE(CInt(-32769).has_value());
    EXPECT_FALSE(CInt(NAN).has_value());
    EXPECT_EQ(CLng(2147483647.0).value(), 2147483647);
    EXPECT_FALSE(CLng(2147483648.0).has_value());
}

TEST(Text, HexAndNumberText) {
    EXPECT_EQ(Hex(0), QStringLiteral("0"));
    EXPECT_EQ(Hex(255), QStringLiteral("FF"));
    EXPECT_EQ(Hex(-1), QStringLiteral("FFFFFFFF"));
    struct Case { double in; const char* want; };
    // Doubles are shown with up to 15 significant digits and no trailing zeros; 1e16 needs more
    // places and switches to an exponent. Singles stop at 7 digits, which hides the binary error
    // of 0.1f.
    const Case dbl[] = {{0, "0"}, {5850.125, "5850.125"}, {1.0, "1"}, {0.5, "0.5"}, {-12.25, "-12.25"},
                        {1.0 / 3.0, "0.333333333333333"}, {123456789012345.0, "123456789012345"}, {1e16, "1E+16"}};
    for (const auto& c : dbl) EXPECT_EQ(NumText(c.in), QString::fromLatin1(c.want)) << c.in;
    EXPECT_EQ(SngText(5850.125f), QStringLiteral("5850.125"));
    EXPECT_EQ(SngText(0.1f), QStringLiteral("0.1"));
    EXPECT_EQ(SngText(1.0f / 3.0f), QStringLiteral("0.3333333"));
    EXPECT_EQ(VbBool(true), -1);
    EXPECT_EQ(VbBool(false), 0);
}

// Both readers want exactly two or four hex digits at a position counted from 1 and give no value
// otherwise. Four digits form a signed number: FFf6 is 65526, less 65536 is -10.
TEST(Text, PayloadFieldsNeedAllTheirHexDigits) {
    const QString p = QStringLiteral("0aFFf6x17F");
    EXPECT_EQ(HexByteAt(p, 1), std::optional<uint8_t>(10));
    EXPECT_EQ(HexByteAt(p, 3), std::optional<uint8_t>(255));
    EXPECT_EQ(HexInt16At(p, 3), std::optional<int16_t>(-10));  // FFF6, either case
    EXPECT_EQ(HexInt16At(QStringLiteral("7FFF8000"), 1), std::optional<int16_t>(32767));
    EXPECT_EQ(HexInt16At(QStringLiteral("7FFF8000"), 5), std::optional<int16_t>(-32768));
    for (qsizetype at : {6, 7, 10, 11, 0, -1}) EXPECT_FALSE(HexByteAt(p, at).has_value()) << at;  // "6x", "x1", one digit, none
    EXPECT_FALSE(HexInt16At(p, 8).has_value());  // three digits left
    // A leading blank must be refused although a general number parser such as QString::toInt
    // would skip it.
    EXPECT_FALSE(HexInt16At(QStringLiteral(" 12F"), 1).has_value());
    EXPECT_FALSE(HexByteAt(QStringLiteral("\u0661\u0662"), 1).has_value());  // digits, but not hex ones
}

// Unlike RoundHalfEven, 2.5 becomes 03 here. The rounding goes by the decimal value: 0.15 is
// stored slightly below itself in binary, yet must show as 0.2. A result of zero loses its minus
// sign, and the sign does not count towards the two digits, so -1 gives -01.
TEST(Text, FormatsRoundHalvesAwayFromZero) {
    struct Case { double in; const char* tenths; const char* two; };
    const Case cases[] = {
        {10.25, "10.3", "10"}, {0.3, "0.3", "00"}, {-1, "-1.0", "-01"}, {5.3, "5.3", "05"}, {26.7, "26.7", "27"},
        {0, "0.0", "00"}, {0.15, "0.2", "00"}, {-10.25, "-10.3", "-10"}, {9.96, "10.0", "10"}, {2.5, "2.5", "03"},
        {-0.04, "0.0", "00"}, {123.45, "123.5", "123"}, {-2.5, "-2.5", "-03"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatTenths(c.in), QLatin1String(c.tenths)) << c.in;
        EXPECT_EQ(FormatTwoDigits(c.in), QLatin1String(c.two)) << c.in;
    }
    struct More { double in; const char* hundredths; const char* whole; };
    const More more[] = {{30.005, "30.01", "30"}, {0.2, "0.20", "0"}, {-0.004, "0.00", "0"}, {-2.5, "-2.50", "-3"},
                         {327.67, "327.67", "328"}, {0, "0.00", "0"}, {45.5, "45.50", "46"}};
    for (const More& c : more) {
        EXPECT_EQ(FormatHundredths(c.in), QLatin1String(c.hundredths)) << c.in;
        EXPECT_EQ(FormatWhole(c.in), QLatin1String(c.whole)) << c.in;
    }
    // A reading kept as text is re-formatted only when it is one plain number.
    const std::pair<const char*, const char*> texts[] = {{"12", "12.0"},         {"-3.25", "-3.3"}, {" 7.5 ", "7.5"},
                                                         {">35.0", ">35.0"},     {"<0.0", "<0.0"},  {"unknown", "unknown"},
                                                         {"", ""},               {"12,5", "12,5"},  {"1e2", "100.0"}};
    // Anything that is not a plain number, such as >35.0 or 12,5, passes through unchanged, so
    // limit marks and words survive. An exponent counts as a number: 1e2 becomes 100.0.
    for (const auto& [in, out] : texts) EXPECT_EQ(FormatTenthsText(QLatin1String(in)), QLatin1String(out)) << in;
    // The shortest number texts at the values the decoders show.
    EXPECT_EQ(SngText(150.0f / 51), QStringLiteral("2.941176"));
    EXPECT_EQ(NumText(128 * 24.5 / 256), QStringLiteral("12.25"));
    EXPECT_EQ(NumText(13999.875), QStringLiteral("13999.875"));
}
