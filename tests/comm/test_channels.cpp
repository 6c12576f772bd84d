/*
 * Checks the conversions between frequencies, channel numbers, addresses and the texts that stand
 * for them. The two frequency tests fill a fresh MainState from a table row, ask for a code and
 * compare it: the distance from the plan's reference divided by the step, rounded half to even and
 * written in upper-case hexadecimal without leading zeros, or an empty text when no code can be
 * formed. The address tests cover two functions whose rules differ, one reading its mode from
 * MainState and one taking it as arguments. No test depends on another having run.
 */
#include "comm/channels.h"

#include "core/MainState.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vmc;

namespace {

// Holds whole numbers as doubles too, so plan values such as 14000 and 0.5 reach the translator as
// the same variant type.
QVariant num(double v) { return QVariant(v); }

}  // namespace

// The device type, and for ECKWF the subtype as well, decides which plan fields are used. RUX
// gives (14015.5 - 14000) / 0.5 = 31, hence "1F"; FCKWF gives (5975 - 5850) / 5 = 25, hence "19".
TEST(Channels, TransmitCodes) {
    struct Case {
        const char* type;
        const char* sub;
        // These are variants, not doubles, because a plan value may be missing or arrive as text,
        // and both cases have rows below.
        QVariant zero, spacing, start, step;
        QVariant freq;
        const char* code;
    };
    // An invalid variant marks a plan field the row leaves unset. A rule that read the wrong field
    // would then find no number there.
    const QVariant none;
    const Case cases[] = {
        {"KUKWF", "", num(14000), num(0.5), none, none, num(14001), "2"},       // two spacings up
        {"KUKWF", "", num(14000), num(0.5), none, none, num(14005), "A"},       // ten spacings up
        {"KUKWF", "", num(14000), num(0.5), none, none, num(14001.25), "2"},    // 2.5 goes to even
        {"KUKWF", "", num(14000), num(0.5), none, none, num(14001.75), "4"},    // 3.5 goes to even
        {"RUX", "", num(14000), num(0.5), none, none, num(14015.5), "1F"},
        {"FCKWF", "", none, none, num(5850), num(5), num(5975), "19"},
        {"CKWF", "", none, none, num(5850), num(5), num(5975), "19"},
        {"JUV", "", none, none, num(5850), num(5), num(5975), "19"},
        {"BUC", "", none, none, num(5850), num(5), num(5975), "19"},
        {"ECKWF", "XKWF", none, none, num(7900), num(1), num(7900), "64"},       // 100 MHz added first
        {"ECKWF", "ECJUV", none, none, num(7900), num(1), num(7910), "A"},
        {"ECKWF", "ECKWF", num(14500), none, none, num(0.5), num(14499.5), "1"},  // counts downwards
        {"ECKWF", "", num(14500), none, none, num(0.5), num(14495), "A"},
        {"KUKWF", "", QStringLiteral("14000"), QStringLiteral(" 0.5 "), none, none, QStringLiteral("14001"), "2"},
        // No rule, no code.
        {"GOF", "", num(14000), num(0.5), num(14000), num(0.5), num(14001), ""},
        {"VEK1585", "", num(14000), num(0.5), num(14000), num(0.5), num(14001), ""},
        {"None", "", num(14000), num(0.5), num(14000), num(0.5), num(14001), ""},
        {"RCU_Status", "", num(14000), num(0.5), num(14000), num(0.5), num(14001), ""},
        // A zero or missing step, a value that is no number, a frequency below the plan.
        {"KUKWF", "", num(14000), num(0), none, none, num(14001), ""},
        {"FCKWF", "", none, none, num(5850), none, num(5975), ""},
        {"JUV", "", none, none, num(5850), num(5), QStringLiteral("abc"), ""},
        {"KUKWF", "", num(14000), num(0.5), none, none, num(13999), ""},
    };
    for (const auto& c : cases) {
        // The std::string comes first because two plain character pointers cannot be joined with
        // +.
        SCOPED_TRACE(std::string(c.type) + "/" + c.sub + " " + c.freq.toString().toStdString());
        MainState st;
        st.mstrDeviceProtocolType = QString::fromLatin1(c.type);
        st.F_subDeviceProtocolType = QString::fromLatin1(c.sub);
        st.TxFreq_ForChannlZero = c.zero;
        st.Tx_Comm_Dem = c.spacing;
        st.F_varTx_Freq_Start = c.start;
        st.F_varTx_Step_Size = c.step;
        EXPECT_EQ(TranslateTxFreq_2_ChCode(st, c.freq), QString::fromLatin1(c.code));
    }
}

TEST(Channels, ReceiveCodesByBand) {
    struct Case {
        const char* type;
        const char* sub;
        // The band is a variant so that rows can pass a number, a text or nothing; text "2"
        // selects the same band as the number 2.
        QVariant band;
        // Receive plans are held per band, so a row carries a function that is called once for
        // each band index.
        std::function<void(MainState&, size_t)> plan;  // fills one band
        double freq;
        const char* code;
    };
    auto zeroAndSpacing = [](double z, double d) {
        // The inner lambda must capture by value: it runs long after z and d have gone out of
        // scope. The same holds for the three helpers below.
        return [=](MainState& st, size_t b) { st.RxFreq_ForChannlZero[b] = z; st.Rx_Comm_Dem[b] = d; };
    };
    auto startAndStep = [](double s, double d) {
        return [=](MainState& st, size_t b) { st.F_varRx_Freq_Start[b] = s; st.F_varRx_Step_Size[b] = d; };
    };
    auto zeroAndStep = [](double z, double d) {
        return [=](MainState& st, size_t b) { st.RxFreq_ForChannlZero[b] = z; st.F_varRx_Step_Size[b] = d; };
    };
    // Used for the type that counts down from the top of its band: (12750 - 12740) / 1 = 10, code
    // "A".
    auto stopAndStep = [](double s, double d) {
        return [=](MainState& st, size_t b) { st.F_varRx_Freq_Stop[b] = s; st.F_varRx_Step_Size[b] = d; };
    };
    // KUKWF traced: (10970 - 10950) / 0.125 = 160, code "A0". RUX has a rule for transmitting but
    // none for receiving, so its row here expects an empty code.
    const Case cases[] = {
        {"KUKWF", "", 2, zeroAndSpacing(10950, 0.125), 10970, "A0"},
        {"GOF", "", 1, zeroAndSpacing(950, 1), 960, "A"},
        {"FCKWF", "", 3, startAndStep(3625, 5), 3750, "19"},
        {"CKWF", "", 4, startAndStep(3625, 5), 3750, "19"},
        {"JUV", "", 1, startAndStep(3625, 5), 3637.5, "2"},  // 2.5 goes to even
        {"JUV", "", 1, startAndStep(3625, 5), 3642.5, "4"},  // 3.5 goes to even
        {"ECKWF", "XKWF", 2, startAndStep(10700, 1), 10700, "32"},  // 50 MHz added first
        {"ECKWF", "ECJUV", 2, startAndStep(10700, 1), 10710, "A"},
        {"ECKWF", "ECKWF", 2, zeroAndStep(12750, 0.5), 12749.5, "1"},  // downwards
        {"BUC", "", 1, stopAndStep(12750, 1), 12740, "A"},              // downwards from the top
        {"KUKWF", "", QStringLiteral("2"), zeroAndSpacing(10950, 0.125), 10970, "A0"},
        {"KUKWF", "", 2.5, zeroAndSpacing(10950, 0.125), 10970, "A0"},  // band rounds to even: 2
        // No rule.
        {"RUX", "", 1, startAndStep(3625, 5), 3750, ""},
        {"VEK1585", "", 1, startAndStep(3625, 5), 3750, ""},
        {"None", "", 1, startAndStep(3625, 5), 3750, ""},
        // A band outside 1 to 4, no band or a zero step gives no code.
        {"KUKWF", "", 0, zeroAndSpacing(10950, 0.125), 10970, ""},
        {"KUKWF", "", 5, zeroAndSpacing(10950, 0.125), 10970, ""},
        {"KUKWF", "", -1, zeroAndSpacing(10950, 0.125), 10970, ""},
        {"KUKWF", "", QStringLiteral("x"), zeroAndSpacing(10950, 0.125), 10970, ""},
        {"KUKWF", "", QVariant(), zeroAndSpacing(10950, 0.125), 10970, ""},
        {"FCKWF", "", 3, startAndStep(3625, 0), 3750, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.sub + " band " + c.band.toString().toStdString());
        MainState st;
        st.mstrDeviceProtocolType = QString::fromLatin1(c.type);
        st.F_subDeviceProtocolType = QString::fromLatin1(c.sub);
        // The size of Rx_Comm_Dem bounds the index for the start, stop, step and channel-zero
        // arrays as well, so those must be at least as long.
        for (size_t b = 0; b < st.Rx_Comm_Dem.size(); ++b) c.plan(st, b);  // band 0 too: it is never read
        EXPECT_EQ(TranslateRxFreq_2_ChCode(st, c.freq, c.band), QString::fromLatin1(c.code));
    }
}

// The two directions use different forms: towards characters the outputs are single raw bytes,
// while back to a number the inputs are decimal texts.
TEST(Channels, CkwfChannelCharactersBothWays) {
    MainState st;
    st.TxFreq_ForChannlZero = 431;  // tens 43, units 1
    int16_t ch = 25;
    QByteArray b1 = "p", b2 = "q";
    EXPECT_TRUE(TranslateBetween_ChNum_ChByte(st, true, ch, b1, b2));
    // Base 431 plus channel 25 is 456, split into 45 and 6. These are byte values, not the digits
    // "45" and "6".
    EXPECT_EQ(b1, QByteArray(1, char(45)));
    EXPECT_EQ(b2, QByteArray(1, char(6)));
    // The trace text holds the direction, the channel and both byte arguments as they were on
    // entry, so it shows "p" and "q" although both have been overwritten by now.
    EXPECT_EQ(st.C_blnPresent_ProcName.toString(), QStringLiteral("TranslateBetween_ChNum_ChByte: True25pq"));

    QByteArray v1 = "45", v2 = "6";
    ch = 0;
    // Runs the sum backwards: 45 and 6 make 456, less the base 431 gives channel 25.
    EXPECT_TRUE(TranslateBetween_ChNum_ChByte(st, false, ch, v1, v2));
    EXPECT_EQ(ch, 25);
    EXPECT_EQ(st.C_blnPresent_ProcName.toString(), QStringLiteral("TranslateBetween_ChNum_ChByte: False0456"));

    // A character code past 255 fails that output only; the other is still written.
    st.TxFreq_ForChannlZero = 2601;
    b1 = "p";
    b2 = "q";
    ch = 25;
    // The first character would be 260 + 2 = 262. A false result therefore does not mean that
    // nothing was written: b2 has changed.
    EXPECT_FALSE(TranslateBetween_ChNum_ChByte(st, true, ch, b1, b2));
    EXPECT_EQ(b1, QByteArray("p"));
    EXPECT_EQ(b2, QByteArray(1, char(6)));

    // Texts that are no numbers, and a channel past 16 bits, leave the channel as it was.
    st.TxFreq_ForChannlZero = 431;
    // Deduction turns the literals into pointers, so pairs with texts of different lengths share
    // one type, which the list requires.
    for (const auto& [a, b] : {std::pair{"abc", "6"}, std::pair{"", "6"}, std::pair{"99999", "6"}}) {
        QByteArray x = a, y = b;
        ch = 7;
        EXPECT_FALSE(TranslateBetween_ChNum_ChByte(st, false, ch, x, y)) << a;
        EXPECT_EQ(ch, 7);
    }
    // No base at all.
    st.TxFreq_ForChannlZero = QStringLiteral("none");
    ch = 25;
    // Channel 25 worked with a numeric base above, so the failure here comes from the base alone.
    EXPECT_FALSE(TranslateBetween_ChNum_ChByte(st, true, ch, b1, b2));
}

// Translation applies when either flag is set or the type is "None"; otherwise the text passes
// through. Towards the booster the address is trimmed, reduced or padded to two digits and given a
// leading 8, so "1" and "0002" become "801" and "802", while "000" stays as it is. On the way
// back, CKWF turns the last digit into a letter 16 codes higher: "3" is 51, giving 67, "C".
TEST(Channels, DriverToBoosterAddressMainWindowVariant) {
    struct Case { const char* type; bool rcu, mc; const char* id; bool toBooster; const char* result; };
    const Case cases[] = {
        {"KUKWF", false, false, " 002 ", true, " 002 "},  // plain unit: untouched, blanks and all
        {"KUKWF", false, false, "801", false, "801"},
        {"KUKWF", false, true, "002", true, "802"},
        {"KUKWF", false, true, " 002 ", true, "802"},
        {"KUKWF", false, true, "1", true, "801"},
        {"KUKWF", false, true, "12", true, "812"},
        {"KUKWF", false, true, "000", true, "000"},
        {"None", false, false, "001", true, "801"},
        {"JUV", true, false, "0002", true, "802"},
        {"KUKWF", false, true, "801", false, "001"},
        {"KUKWF", false, true, "8", false, "8"},    // too short
        {"KUKWF", false, true, "80", false, "80"},  // too short
        {"KUKWF", false, true, "002", false, "002"},
        {"CKWF", false, true, "801", false, "A"},
        {"CKWF", false, true, "803", false, "C"},
        {"CKWF", false, true, "80 ", false, "80"},  // its third character is a blank
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " '" + c.id + "'");
        MainState st;
        st.mstrDeviceProtocolType = QString::fromLatin1(c.type);
        st.F_blnRCUOper_Enabled = c.rcu;
        st.F_blnBoosterWithMC = c.mc;
        EXPECT_EQ(TranslateDriverID_2_EqvBstrID(st, QString::fromLatin1(c.id), c.toBooster), QString::fromLatin1(c.result));
    }
}

// Unlike the main window variant, this one reports success separately, turns "000" into "800" and
// refuses an address such as "12" instead of padding it. For CKWF, "A" is 65, and 16 less is 49,
// the digit "1", hence "801".
TEST(Channels, DeviceIdModuleVariant) {
    struct Case { const char* type; const char* address; bool toBooster; bool ok; const char* result; };
    const Case cases[] = {
        {"RCU", "xx", true, true, "xx"},
        {"KUKWF", "12", true, false, "12"},
        {"KUKWF", "", false, false, ""},
        {"KUKWF", "000", true, true, "800"},
        {"KUKWF", "001", true, true, "801"},
        {"KUKWF", "801", true, true, "801"},
        {"KUKWF", "801", false, true, "001"},
        {"KUKWF", "001", false, true, "001"},
        {"CKWF", "A", true, true, "801"},
        {"CKWF", "001", true, true, "001"},
        {"CKWF", "801", false, true, "A"},
        {"CKWF", "803", false, true, "C"},
        {"CKWF", "8", false, true, "8"},
        {"CKWF", "\x05", true, false, "\x05"},  // no character 16 codes below it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " '" + c.address + "'");
        // The seed shows whether the output was written. Refused addresses must come back
        // unchanged in result, not leave "old" there.
        QString result = QStringLiteral("old");
        EXPECT_EQ(TranslateDeviceID(QString::fromLatin1(c.address), c.toBooster, QString::fromLatin1(c.type), result), c.ok);
        EXPECT_EQ(result, QString::fromLatin1(c.result));
    }
}

// An empty optional separates unusable text from a real value. Fewer than eight digits is refused,
// but extra digits are ignored.
TEST(Channels, BinaryTextToValue) {
    EXPECT_EQ(Bin_to_Dec(QStringLiteral("00001010")), 10);
    EXPECT_EQ(Bin_to_Dec(QStringLiteral("10000000")), 128);
    EXPECT_EQ(Bin_to_Dec(QStringLiteral("11111111")), 255);
    // The first eight digits are 10110000, which is 128 + 32 + 16 = 176; the ninth is dropped.
    EXPECT_EQ(Bin_to_Dec(QStringLiteral("101100001")), 176);  // only the first eight count
    EXPECT_EQ(Bin_to_Dec(QStringLiteral("0000101")), std::nullopt);
    EXPECT_EQ(Bin_to_Dec(QStringLiteral("0000101x")), std::nullopt);
    EXPECT_EQ(Bin_to_Dec(QString()), std::nullopt);
}
