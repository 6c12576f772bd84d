/*
 * Checks the small helpers for bits, hex texts, temperature conversion, splitting and window
 * placement. The bit mask and hex digit tables are global, so the fixture fills them before each
 * test and no test relies on another having run. Helpers that report bad arguments do so through
 * the simulated platform, whose recorded prompts are compared.
 */
#include "core/utility.h"

#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

using namespace vmc;
using vmc::test::SimPlatform;

class Utility : public ::testing::Test {
protected:
    void SetUp() override {
        InitBitMasks();
        InitHexDigits();
    }
    SimPlatform p;
};

TEST_F(Utility, TablesAreFilled) {
    EXPECT_EQ(gBitMasks[0], 1);
    EXPECT_EQ(gBitMasks[15], 32768);
    EXPECT_EQ(gHexDigits[9], '9');
    EXPECT_EQ(gHexDigits[10], 'A');
    EXPECT_EQ(gHexDigits[15], 'F');
}

TEST_F(Utility, HexTexts) {
    EXPECT_EQ(ByteToHex(10), QStringLiteral("0A"));
    EXPECT_EQ(ByteToHex(255), QStringLiteral("FF"));
    EXPECT_EQ(ByteToHex(0), QStringLiteral("00"));
    EXPECT_EQ(WordToHex(4660), QStringLiteral("1234"));
    EXPECT_EQ(WordToHex(255), QStringLiteral("00FF"));
    EXPECT_EQ(WordToHex(32767), QStringLiteral("7FFF"));
}

TEST_F(Utility, Bits) {
    EXPECT_EQ(IsBitSet(p, 128, 7), 1);
    EXPECT_EQ(IsBitSet(p, 127, 7), 0);
    EXPECT_EQ(IsBitSet(p, 1, 0), 1);
    EXPECT_TRUE(p.prompts.empty());
    // Bit 8 lies outside the accepted range, so the call reports it and still returns 0, which
    // looks like a clear bit.
    EXPECT_EQ(IsBitSet(p, 255, 8), 0);
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("Bit number out of range for integer type: bit=8"));

    uint8_t v = 0;
    SetBit(v, 0);
    SetBit(v, 7);
    EXPECT_EQ(v, 129);

    // The array's size decides how many bits are unpacked, lowest first: 5 gives 1, 0, 1 and then
    // zeros. The filling of 9 exposes any element left unwritten.
    std::vector<int16_t> bits(8, 9);
    utilByteToBit(p, 5, bits);
    EXPECT_EQ(bits, (std::vector<int16_t>{1, 0, 1, 0, 0, 0, 0, 0}));
    std::vector<int16_t> wide(16, 0);
    utilByteToBit(p, static_cast<int16_t>(0x8001), wide);
    EXPECT_EQ(wide[0], 1);
    EXPECT_EQ(wide[15], 1);
    // Seven elements are too few, so the call must report it and leave the array untouched.
    std::vector<int16_t> shortArr(7, 9);
    utilByteToBit(p, 5, shortArr);
    EXPECT_EQ(shortArr, std::vector<int16_t>(7, 9));
    EXPECT_EQ(p.prompts.back().text, QStringLiteral("[modUtility:utilByteToBit]: Array size<8 "));
}

// The two readings imply a slope of about 0.8714 degrees per step. Going back, (35 + 61.11) /
// 0.8714 is 110.29 and gives 110, while -10 gives 58.65 and becomes 59, so the result is rounded,
// not cut.
TEST_F(Utility, TemperatureConversion) {
    EXPECT_NEAR(AdcToCelsius(100), 26.03, 0.01);
    EXPECT_NEAR(AdcToCelsius(0), -61.11, 0.01);
    EXPECT_EQ(CelsiusToAdc(35), 110);
    EXPECT_EQ(CelsiusToAdc(-10), 59);
}

// A null text gives no list at all. Otherwise there is one item more than there are commas, so a
// trailing comma adds an empty item.
TEST_F(Utility, SplitKeepsEmptiesAndBlanks) {
    EXPECT_FALSE(SplitToCollection(QString()).has_value());
    EXPECT_EQ(SplitToCollection(QStringLiteral("a,,b,")).value(),
              (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b"), QString()}));
    EXPECT_EQ(SplitToCollection(QStringLiteral(" x y ")).value(), QStringList{QStringLiteral(" x y ")});
    EXPECT_EQ(SplitToCollection(QStringLiteral(",")).value(), (QStringList{QString(), QString()}));
}

TEST_F(Utility, CenterFormOnScreen) {
    QWidget w;
    w.resize(200, 100);
    CenterForm(&w);
    const QRect screen = w.screen()->geometry();
    // The frame's width counts, not just the content's, and one pixel of slack allows for the
    // halving.
    EXPECT_NEAR(w.x(), screen.left() + (screen.width() - w.frameGeometry().width()) / 2, 1);
}
