/*
 * Checks how an option code and sub-option, together with the station state, become a command for
 * the line. Three builders are covered, one each for booster, family and raw commands; each gives
 * an OptionCommand with payload, log text and shortest reply, or a reason for refusal, and
 * CommandText turns it into the bytes sent. The tests are mostly tables whose rows carry a small
 * function that adjusts the state. The order in each loop is fixed: reset the station, apply the
 * row's set-up, build, then compare. The SSPA hooks are replaced by lambdas that read the fixture,
 * so a row can also steer what they return.
 */
#include "comm/optioncodes.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace vmc;
using vmc::test::SimPlatform;

namespace {

using Prep = std::function<void(MainState&)>;

// The redundancy data an SSPA object gives for a mode word once it has read its status.
QString rdmData(const QString& mode) {
    // The builder's payload is this text unchanged: AUTO gives RM40101, which is what the
    // redundancy auto rows expect on the line. An unknown word gives an empty string, the same
    // answer as for a status not yet read.
    static const std::map<QString, QString> words = {
        {QStringLiteral("ENABLE"), QStringLiteral("0001")}, {QStringLiteral("DISABLE"), QStringLiteral("0000")},
        {QStringLiteral("AUTO"), QStringLiteral("0101")},   {QStringLiteral("MANUAL"), QStringLiteral("0100")},
        {QStringLiteral("ONLINE"), QStringLiteral("0201")}, {QStringLiteral("STANDBY"), QStringLiteral("0200")},
    };
    const auto it = words.find(mode.toUpper());
    return it == words.end() ? QString() : QStringLiteral("RM4") + it->second;
}

// The pointer is kept, not the text, so pass string literals, which live as long as the program.
Prep type(const char* t) {
    return [t](MainState& st) { st.mstrDeviceProtocolType = QString::fromLatin1(t); };
}
Prep sm() {
    return [](MainState& st) { st.mstrBoosterModelExt = QStringLiteral("SM"); };
}
// Runs a first and b second, so b wins where both set the same field. As it is no template, a
// plain lambda on the right converts to Prep, which the refusal table uses with sm().
Prep operator+(Prep a, Prep b) {
    return [a, b](MainState& st) { a(st); b(st); };
}
Prep none() { return [](MainState&) {}; }

}  // namespace

class OptionCodes : public ::testing::Test {
protected:
    OptionCodes() {
        ctx.platform = &p;
        ctx.st = &st;
        // Records which SSPA object was asked, so tests can check both the choice and that no
        // other call was made. unit indexes statusRead, so it must be 0 or 1.
        ctx.sspaBuildRDMCmdMsg = [this](int unit, const QString& mode) {
            rdmUnits.push_back(unit);
            return statusRead[unit] ? rdmData(mode) : QString();
        };
        // Reads setData at the time of the call, so a row may change it after the fixture is
        // built.
        ctx.sspaCurSetData = [this] { return setData; };
    }
    // Every case starts from the same plain station: host 999, a KUKWF unit 001 with a booster
    // 801 under M&C, and a CKWF unit "A".
    void reset(CommandPath path) {
        // Assigning over st keeps its address, so the pointer in ctx stays valid, and a field set
        // by an earlier row cannot leak into the next. Prompts are not cleared here; a test that
        // expects them clears them itself.
        st = MainState();
        st.Source_Address_ID = QStringLiteral("999");
        st.F_blnBoosterWithMC = true;
        st.Dest_Address_ID = path == CommandPath::Booster ? QStringLiteral("801") : QStringLiteral("001");
        if (path == CommandPath::Raw) {
            st.mstrDeviceProtocolType = QStringLiteral("CKWF");
            st.Dest_Address_ID = QStringLiteral("A");
        }
        rdmUnits.clear();
        setData.clear();
        statusRead[0] = statusRead[1] = true;
    }
    // The raw builder takes no sub-option, so sub has no effect there. The family builder is
    // handed the state alone, without the context that carries the platform and the SSPA hooks.
    OptionCommand build(CommandPath path, int16_t code, int16_t sub) {
        switch (path) {
        case CommandPath::Booster: return BoosterCommand(ctx, code, sub);
        case CommandPath::Family: return FamilyCommand(st, code, sub);
        case CommandPath::Raw: return RawCommand(ctx, code);
        }
        return {};
    }
    SimPlatform p;
    MainState st;
    Context ctx;
    std::vector<int> rdmUnits;
    bool statusRead[2] = {true, true};
    QString setData;
};

// A framed line is G, host, unit, payload, two checksum digits and a carriage return. The checksum
// is the low byte of the sum of the characters between G and itself: for 999001SO that is 478, or
// 1DE in hex, so DE is sent. In payloads with data, the digit before the data counts its hex
// digits, as in A1, 2, 2A.
TEST_F(OptionCodes, WireTextAndLogOfEveryCode) {
    constexpr auto B = CommandPath::Booster, F = CommandPath::Family, R = CommandPath::Raw;
    // Attenuation is scaled, then rounded with halves going to the even number. Times 4, 10.125
    // gives 40.5 and so 40 (28 hex), while 10.375 gives 41.5 and so 42 (2A). JUV and BUC use times
    // 8, so 10.5 gives 84 (54 hex). The booster uses times 10 in four digits: 12.25 gives 122.5
    // and so 122 (007A).
    auto uc = [](QVariant v) { return Prep([v](MainState& st) { st.ODUA_UCattn = v; }); };
    // Takes a QVariant because the log repeats the value as it was entered: the upconverter row
    // with the text 10.50 logs 10.50 but sends the same 2A as the number 10.5. For GOF the
    // downconverter value is sent unscaled, 20 as 14 hex.
    auto dc = [](QVariant v) { return Prep([v](MainState& st) { st.ODUA_DCattn = v; }); };
    // The channel is the distance from channel zero divided by the spacing: 15.5 / 0.5 = 31, or
    // 001F, sent twice in the F1 command. 2.5 channels round to 2 and 3.5 to 4.
    auto kukwfTx = [](double f) {
        return Prep([f](MainState& st) {
            st.TxFreq_ForChannlZero = 14000.0;
            st.Tx_Comm_Dem = 0.5;
            st.ODUA_TxFreq = f;
        });
    };
    // 20 MHz above the base at 0.125 MHz spacing is channel 160, or 00A0, sent once. Base and
    // spacing are taken from the entry of the selected band, so both must be filled for band 2.
    Prep kukwfRx = [](MainState& st) {
        st.RxFreqBand = 2;
        st.RxFreq_ForChannlZero[2] = 10950.0;
        st.Rx_Comm_Dem[2] = 0.125;
        st.ODUA_RxFreq = 10970.0;
    };
    // The flags form the first data byte. Both compensation flags together add A0 hex; the 140 MHz
    // row adds 10 and the 70 MHz rows add 08. That gives B0 for KUKWF, A8 for BUC, and 08 with
    // both flags off.
    auto config = [](int ucAuto, int dcAuto, int ifBit) {
        return Prep([=](MainState& st) {
            st.UCauto = static_cast<int16_t>(ucAuto);
            st.DCauto = static_cast<int16_t>(dcAuto);
            st.F_varIF70or140MHz = ifBit;
        });
    };
    // JUV starts from the byte it last held instead of the flags. Sub-option 13 turns 5F into 0F
    // and 14 turns 0F into 1F; another sub-option sends the byte as it is and logs nothing.
    auto juvConfig = [](const char* c) {
        return Prep([c](MainState& st) {
            st.mstrDeviceProtocolType = QStringLiteral("JUV");
            st.F_strJUV_Config = QString::fromLatin1(c);
        });
    };
    // The address travels as three characters, each written as its hex code: 2 becomes 002, sent
    // as 303032. The booster path adds 800 first, so the same 2 becomes 802, sent as 383032. For a
    // CKWF station the booster command goes to address 000, though the log still names 801.
    auto newId = [](int16_t n) { return Prep([n](MainState& st) { st.F_intNewDeviceID_Numeric = n; }); };
    // The SM booster takes both thresholds in one BP command, input first: F6 and 1E give BP4F61E.
    // The other model sends just the four-digit output text, which the next set-up supplies.
    Prep thresholds = [](MainState& st) {
        st.mstrBstrRFInThreshold = QStringLiteral("F6");
        st.mstrBstrRFOutThreshold = QStringLiteral("1E");
    };
    // A measured RF-out threshold: "FF" and the booster's reading.
    Prep measured = [](MainState& st) { st.mstrBstrRFOutThreshold = QStringLiteral("FF45"); };
    // Code 43 picks the SSPA object from the destination address, 801 for object 0 and 802 for
    // object 1. The two rows pass the opposite sub-option to show it has no effect. Codes 39 to 41
    // do the reverse: the sub-option chooses both the object and the address on the line.
    Prep dest802 = [](MainState& st) { st.Dest_Address_ID = QStringLiteral("802"); };
    // The CKWF attenuation byte is the gain stop minus the attenuation, halves to even: 30 - 10.5
    // = 19.5 gives 20, and 30 - 11.5 = 18.5 gives 18. The channel is (5975 - 5850) / 5 = 25 for
    // transmit and (3750 - 3625) / 5 = 25 for receive.
    Prep ckwfPlan = [](MainState& st) {
        st.TxFreq_ForChannlZero = 431;  // base of the channel characters
        st.F_varTx_Freq_Start = 5850;
        st.F_varTx_Step_Size = 5;
        st.ODUA_TxFreq = 5975;  // channel 25
        st.RxFreqBand = 1;
        st.F_varRx_Freq_Start[1] = 3625;
        st.F_varRx_Step_Size[1] = 5;
        st.ODUA_RxFreq = 3750;  // channel 25
        st.UC_Gain_Stop = 30;
        st.DC_Gain_Stop = 30;
    };
    // 431 + 25 = 456 is split into 45 and 6. 45 is the code of the minus sign and 6 is sent as a
    // bare byte. The receive row expects the same two bytes from the same base.
    const QByteArray ch25 = QByteArray("-") + char(6);  // channel 25 over the base 431

    // The last two fields have defaults, so a row names them only when it differs. Some commands
    // send the same bytes and differ just in minReply: the part number is BT for both codes 46 and
    // 50, with 36 characters expected for the indoor unit and 41 for the outdoor one.
    struct Case {
        const char* name;
        CommandPath path;
        int16_t code, sub;
        Prep setup;
        QByteArray text;  // what goes to the line
        const char* log;  // after the device label; "" for no line
        int16_t minReply = 12;
        int rdmUnit = -1;  // the SSPA object asked for redundancy data
    };
    // Some literals are split after a hex byte, as in the CKWF downconverter row, because a hex
    // escape takes in every hex digit that follows. Unsplit, the D and A after \x12 would become
    // part of the number.
    const Case cases[] = {
        // Family path, unit 001.
        {"SSPA on", F, 2, 0, none(), "G999001SODE\r", "-ID: 001 :  SSPA ON."},
        {"SSPA on, GOF writes no line", F, 2, 0, type("GOF"), "G999001SODE\r", ""},
        {"SSPA off", F, 3, 0, none(), "G999001SFD5\r", "-ID: 001 :  SSPA OFF."},
        {"SSPA off, GOF", F, 3, 0, type("GOF"), "G999001SFD5\r", "-ID: 001 :  SSPA OFF."},
        {"UC attn x4", F, 4, 0, uc(10.5), "G999001A122A53\r", "-ID: 001 :  Upconverter Attenuation Setting set to 10.5 dB."},
        {"UC attn x4, half down to even", F, 4, 0, uc(10.125), "G999001A12284A\r", "-ID: 001 :  Upconverter Attenuation Setting set to 10.125 dB."},
        {"UC attn x4, half up to even", F, 4, 0, uc(10.375), "G999001A122A53\r", "-ID: 001 :  Upconverter Attenuation Setting set to 10.375 dB."},
        {"UC attn as typed", F, 4, 0, uc(QStringLiteral("10.50")), "G999001A122A53\r", "-ID: 001 :  Upconverter Attenuation Setting set to 10.50 dB."},
        {"UC attn x8 JUV", F, 4, 0, type("JUV") + uc(10.5), "G999001A125449\r", "-ID: 001 :  Upconverter Attenuation Setting set to 10.5 dB."},
        {"UC attn x8 BUC", F, 4, 0, type("BUC") + uc(10.5), "G999001A125449\r", "-ID: 001 :  Upconverter Attenuation Setting set to 10.5 dB."},
        {"DC attn x4", F, 5, 0, dc(7.5), "G999001A221E57\r", "-ID: 001 :  Downconverter Attenuation Setting set to 7.5 dB."},
        {"DC attn x1 GOF", F, 5, 0, type("GOF") + dc(20), "G999001A221446\r", "-ID: 001 :  Downconverter Attenuation Setting set to 20 dB."},
        {"DC attn x1 GOF, half to even", F, 5, 0, type("GOF") + dc(12.5), "G999001A220C54\r", "-ID: 001 :  Downconverter Attenuation Setting set to 12.5 dB."},
        {"Tx frequency", F, 6, 0, kukwfTx(14015.5), "G999001F18001F001F99\r", "-ID: 001 :  Transmit Frequency set to 14015.5 MHz."},
        {"Tx frequency, 2.5 channels", F, 6, 0, kukwfTx(14001.25), "G999001F18000200026F\r", "-ID: 001 :  Transmit Frequency set to 14001.25 MHz."},
        {"Tx frequency, 3.5 channels", F, 6, 0, kukwfTx(14001.75), "G999001F180004000473\r", "-ID: 001 :  Transmit Frequency set to 14001.75 MHz."},
        {"Rx frequency", F, 7, 0, kukwfRx, "G999001F2400A0B9\r", "-ID: 001 :  Receive Frequency set to 10970 MHz."},
        {"IF 140 MHz, KUKWF", F, 8, 14, config(1, 1, 1), "G999001CF4B030CE\r", "-ID: 001 :  Set IF Frequency as 140 MHz."},
        {"IF 70 MHz, FCKWF", F, 8, 13, type("FCKWF") + config(0, 0, 0), "G999001CF40830C4\r", "-ID: 001 :  Set IF Frequency as 70MHz."},
        {"IF, BUC", F, 8, 13, type("BUC") + config(1, 1, 0), "G999001CF4A830D5\r", "-ID: 001 :  Set IF Frequency as 70MHz."},
        {"IF 70 MHz, JUV", F, 8, 13, juvConfig("5F"), "G999001CF40F30D2\r", "-ID: 001 :  Set IF Frequency as 70MHz."},
        {"IF 140 MHz, JUV", F, 8, 14, juvConfig("0F"), "G999001CF41F30D3\r", "-ID: 001 :  Set IF Frequency as 140 MHz."},
        {"IF, JUV, other sub-option", F, 8, 0, juvConfig("5F"), "G999001CF45F30D7\r", ""},
        {"new unit address", F, 20, 0, newId(2), "G999001ID63030322A\r", "-ID: 001 :  Device ID Setting set to 002."},
        {"internal reference", F, 37, 0, none(), "G999001FICB\r", "-ID: 001 :  Set to Internal Freqency Reference."},
        {"external reference", F, 38, 0, none(), "G999001FEC7\r", "-ID: 001 :  Set to External Freqency Reference."},
        {"VEK1585 auto, unit A", F, 58, 0, type("VEK1585"), "G999001RC40101C7\r", "-ID: 001 :  RCF Auto."},
        {"VEK1585 auto, unit B", F, 58, 1, type("VEK1585"), "G999002RC40101C8\r", "-ID: 002 :  RCF Auto."},
        {"VEK1585 manual", F, 59, 0, type("VEK1585"), "G999001RC40100C6\r", "-ID: 001 :  RCF Manual."},
        {"VEK1585 online", F, 60, 1, type("VEK1585"), "G999002RC40201C9\r", "-ID: 002 :  RCF Online."},
        {"VEK1585 standby", F, 61, 0, type("VEK1585"), "G999001RC40200C7\r", "-ID: 001 :  RCF Standby."},

        // Booster path, booster 801.
        {"booster SSPA on", B, 2, 0, none(), "G999801BOD5\r", "-ID: 801 :  SSPA ON."},
        {"booster SSPA on, GOF", B, 2, 0, type("GOF"), "G999801BOD5\r", ""},
        {"booster SSPA off", B, 3, 0, none(), "G999801BFCC\r", "-ID: 801 :  SSPA OFF."},
        {"booster attn", B, 4, 0, uc(12.5), "G999801BA4007DD6\r", ""},
        {"booster attn, half to even", B, 4, 0, uc(12.25), "G999801BA4007AD3\r", ""},
        {"booster attn, high byte", B, 4, 0, uc(300), "G999801BA40BB8E7\r", ""},
        {"booster address", B, 20, 0, newId(2), "G999801BI638303238\r", "-ID: 801 :  Device ID Setting set to 802."},
        {"booster address, CKWF broadcast", B, 20, 0, type("CKWF") + newId(2), "G999000BI63830322F\r", "-ID: 801 :  Device ID Setting set to 802."},
        {"thresholds to default", B, 28, 0, none(), "G999801RLE2\r", "-ID: 801 :  Reset Threshold to Default."},
        {"thresholds to default, SM", B, 28, 0, sm(), "G999801BP4EC1E08\r", "-ID: 801 :  Reset Threshold to Default."},
        {"RF-out threshold, measured", B, 30, 0, measured, "G999801PO4FF450C\r", "-ID: 801 :  Set RFOut Thrshld."},
        {"RF thresholds, SM", B, 30, 0, thresholds + sm(), "G999801BP4F61EFC\r", "-ID: 801 :  Set RFOut Thrshld."},
        {"threshold alarm 31", B, 31, 0, none(), "G999801BE2015E\r", "-ID: 801 :  Enable Temp Thrshld."},
        {"threshold alarm 31, SM", B, 31, 0, sm(), "G999801BE2015E\r", "-ID: 801 :  Enable Temp Thrshld."},
        {"threshold alarm 32", B, 32, 0, none(), "G999801BE2025F\r", "-ID: 801 :  Enable Temp Thrshld."},
        {"threshold alarm 32, SM", B, 32, 0, thresholds + sm(), "G999801BP4F61EFC\r", "-ID: 801 :  Enable Temp Thrshld."},
        {"threshold alarm 33", B, 33, 0, none(), "G999801BE20360\r", "-ID: 801 :  Enable Temp Thrshld."},
        {"threshold alarm 33, SM", B, 33, 0, thresholds + sm(), "G999801BP4F61EFC\r", "-ID: 801 :  Enable Temp Thrshld."},
        {"threshold alarm 34", B, 34, 0, none(), "G999801BE2105E\r", "-ID: 801 :  Enable Temp Thrshld."},
        {"threshold alarm 35", B, 35, 0, none(), "G999801BE2205F\r", "-ID: 801 :  Enable Temp Thrshld."},
        {"threshold alarm 35, SM", B, 35, 0, sm(), "G999801BP40000CA\r", "-ID: 801 :  Enable Temp Thrshld."},
        {"threshold alarm 36", B, 36, 0, none(), "G999801BE23060\r", "-ID: 801 :  Enable Temp Thrshld."},
        {"threshold alarm 36, SM", B, 36, 0, sm(), "G999801BP40000CA\r", "-ID: 801 :  Enable Temp Thrshld."},
        {"redundancy auto, unit A", B, 39, 0, none(), "G999801RM40101D9\r", "-ID: 801 :  RCF Auto Mode.", 12, 0},
        {"redundancy auto, unit B", B, 39, 1, none(), "G999802RM40101DA\r", "-ID: 802 :  RCF Auto Mode.", 12, 1},
        {"redundancy manual", B, 40, 0, none(), "G999801RM40100D8\r", "-ID: 801 :  RCF Manual Mode.", 12, 0},
        {"redundancy online, unit B", B, 41, 1, none(), "G999802RM40201DB\r", "-ID: 802 :  RCF Online.", 12, 1},
        {"redundancy enable, booster 801", B, 43, 1, none(), "G999801RM40001D8\r", "", 12, 0},
        {"redundancy enable, booster 802", B, 43, 0, dest802, "G999802RM40001D9\r", "", 12, 1},
        {"mute on", B, 44, 0, none(), "G999801MOE0\r", "-ID: 801 :  MUTE ON."},
        {"mute off", B, 45, 0, none(), "G999801MFD7\r", "-ID: 801 :  MUTE OFF."},
        {"indoor part number", B, 46, 0, none(), "G999801BTDA\r", "", 36},
        {"indoor serial number", B, 47, 0, none(), "G999801BLD2\r", "", 36},
        {"read thresholds", B, 48, 0, none(), "G999801ROE5\r", "", 23},
        {"set thresholds", B, 49, 0, none(), "G999801PO41E14F2\r", ""},
        {"outdoor part number", B, 50, 0, none(), "G999801BTDA\r", "", 41},
        {"outdoor serial number", B, 51, 0, none(), "G999801BLD2\r", "", 41},
        {"clear alarm history", B, 52, 0, none(), "G999801CHCF\r", ""},
        {"lamp test", B, 53, 0, none(), "G999801LTE4\r", ""},
        {"thresholds to default (SSPA)", B, 54, 0, none(), "G999801PLE0\r", ""},
        {"firmware version", B, 55, 0, none(), "G999801BVDC\r", ""},
        {"alarm mask", B, 56, 0, none(), "G999801BE20F73\r", ""},

        // Raw path, CKWF unit "A": command, blank, command; no reply.
        {"CKWF SSPA on", R, 2, 0, none(), "PUUUA PUUUA", "-ID: A :  SSPA ON.", 0},
        {"CKWF SSPA off", R, 3, 0, none(), "PZZZA PZZZA", "-ID: A :  SSPA OFF.", 0},
        {"CKWF UC attn, 19.5 to 20", R, 4, 0, ckwfPlan + uc(10.5), "L\x14\x14UA L\x14\x14UA", "-ID: A :  Upconverter Attenuation Setting set to 10.5 dB.", 0},
        {"CKWF DC attn, 18.5 to 18", R, 5, 0, ckwfPlan + dc(11.5), "L\x12\x12" "DA L\x12\x12" "DA", "-ID: A :  Downconverter Attenuation Setting set to 11.5 dB.", 0},
        {"CKWF Tx frequency", R, 6, 0, ckwfPlan, "F" + ch25 + "FA F" + ch25 + "FA", "-ID: A :  Transmit Frequency set to 5975 MHz.", 0},
        {"CKWF Rx frequency", R, 7, 0, ckwfPlan, "F" + ch25 + "FA F" + ch25 + "FA", "-ID: A :  Receive Frequency set to 3750 MHz.", 0},
        {"CKWF new address", R, 20, 0, [](MainState& st) { st.F_strNewDeviceID_Alpha = QStringLiteral("C"); },
         "FCCAA FCCAA", "-ID: A :  Device ID Setting set to C.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset(c.path);
        // The hook's text already holds the count digit: 41E14 is the 4 followed by 1E14, and 20F
        // is the 2 followed by 0F. It is set before the row's set-up runs, so a row could still
        // replace it.
        setData = c.code == 49 ? QStringLiteral("41E14") : QStringLiteral("20F");
        c.setup(st);
        // Some rows send to another unit than the station's own, 002 or 000 for example. That
        // address has to travel in the command, not through the state, which later traffic still
        // uses.
        const QVariant destBefore = st.Dest_Address_ID;
        const OptionCommand cmd = build(c.path, c.code, c.sub);
        // A refused command has no text to compare, so the test stops here and prints the reason.
        ASSERT_TRUE(cmd) << static_cast<int>(cmd.refused);
        EXPECT_EQ(CommandText(st, cmd), c.text);
        EXPECT_EQ(cmd.logText, QString::fromLatin1(c.log));
        EXPECT_EQ(cmd.minReply, c.minReply);
        EXPECT_EQ(cmd.framed, c.path != R);
        // Compares the whole list, so a hook called twice, for the wrong unit or by a code that
        // does not need it fails the row.
        EXPECT_EQ(rdmUnits, c.rdmUnit < 0 ? std::vector<int>{} : std::vector<int>{c.rdmUnit});
        EXPECT_EQ(st.Dest_Address_ID, destBefore) << "the payload builders leave the address alone";
        EXPECT_TRUE(p.prompts.empty());
    }
}

// The state is not reset between the steps, because the second call must start from the byte the
// first one stored: 5F to 0F, then 0F to 1F.
TEST_F(OptionCodes, JuvConfigurationByteIsStoredBack) {
    reset(CommandPath::Family);
    st.mstrDeviceProtocolType = QStringLiteral("JUV");
    st.F_strJUV_Config = QStringLiteral("5F");
    ASSERT_TRUE(FamilyCommand(st, 8, 13));
    EXPECT_EQ(st.F_strJUV_Config, QStringLiteral("0F"));
    ASSERT_TRUE(FamilyCommand(st, 8, 14));
    EXPECT_EQ(st.F_strJUV_Config, QStringLiteral("1F"));
    // The other families build the byte from the compensation and IF bits and keep nothing.
    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    // The byte still holds 1F from the JUV calls, so a family that wrote to it would show here.
    ASSERT_TRUE(FamilyCommand(st, 8, 13));
    EXPECT_EQ(st.F_strJUV_Config, QStringLiteral("1F"));
}

// Rows aim to break one rule at a time, so the expected reason can come from that rule alone.
// NotListed means the path has no such code for the device, BadValue that the code is known but
// its data cannot be sent.
TEST_F(OptionCodes, RefusedCommandsBuildNothing) {
    constexpr auto B = CommandPath::Booster, F = CommandPath::Family, R = CommandPath::Raw;
    using Why = CommandRefusal;
    struct Case { const char* name; CommandPath path; int16_t code, sub; Prep setup; Why why; };
    // Limits are hit exactly where possible: 64 times 4 is 256, one past two hex digits; 6553.6
    // times 10 is 65536, one past four; and 11 dB against a stop of 10 gives -1. Receive band 0
    // gets a valid spacing, so the refusal is for the band and not for a zero divisor. The row
    // without a base has a good channel, 5, and only the base is no number.
    const Case cases[] = {
        {"code not on the family path", F, 44, 0, none(), Why::NotListed},
        {"code not on the raw path", R, 8, 0, none(), Why::NotListed},
        {"code 8 for a family without a configuration byte", F, 8, 13, type("None"), Why::NotListed},
        {"attenuation past its field", F, 4, 0, [](MainState& st) { st.ODUA_UCattn = 64; }, Why::BadValue},
        {"negative attenuation", F, 4, 0, [](MainState& st) { st.ODUA_UCattn = -1; }, Why::BadValue},
        {"attenuation that is no number", F, 5, 0, [](MainState& st) { st.ODUA_DCattn = QStringLiteral("ten"); }, Why::BadValue},
        {"booster attenuation past 16 bits", B, 4, 0, [](MainState& st) { st.ODUA_UCattn = 6553.6; }, Why::BadValue},
        {"zero transmit spacing", F, 6, 0, [](MainState& st) { st.TxFreq_ForChannlZero = 14000; st.Tx_Comm_Dem = 0; st.ODUA_TxFreq = 14001; }, Why::BadValue},
        {"no transmit rule for GOF", F, 6, 0, type("GOF"), Why::BadValue},
        {"channel code past four digits", F, 6, 0, [](MainState& st) { st.TxFreq_ForChannlZero = 0; st.Tx_Comm_Dem = 1; st.ODUA_TxFreq = 65536; }, Why::BadValue},
        {"receive band 0", F, 7, 0, [](MainState& st) { st.RxFreqBand = 0; st.Rx_Comm_Dem[0] = 1; st.ODUA_RxFreq = 10; }, Why::BadValue},
        {"receive band 5", F, 7, 0, [](MainState& st) { st.RxFreqBand = 5; st.ODUA_RxFreq = 10; }, Why::BadValue},
        {"JUV configuration byte not yet read", F, 8, 13, type("JUV"), Why::BadValue},
        {"new address past three digits", F, 20, 0, [](MainState& st) { st.F_intNewDeviceID_Numeric = 1000; }, Why::BadValue},
        {"RF threshold text missing", B, 30, 0, none(), Why::BadValue},
        {"RF-out threshold of two digits, not SM", B, 30, 0, [](MainState& st) { st.mstrBstrRFOutThreshold = QStringLiteral("1E"); }, Why::BadValue},
        {"RF-out threshold of four digits, SM", B, 30, 0, sm() + [](MainState& st) { st.mstrBstrRFInThreshold = QStringLiteral("F6"); st.mstrBstrRFOutThreshold = QStringLiteral("FF45"); }, Why::BadValue},
        {"SetData with a CR in it", B, 49, 0, [this](MainState&) { setData = QStringLiteral("4\r000"); }, Why::BadValue},
        {"SSPA status not read", B, 41, 0, [this](MainState&) { statusRead[0] = false; }, Why::NoRedundancyData},
        {"CKWF attenuation byte below 0", R, 4, 0, [](MainState& st) { st.UC_Gain_Stop = 10; st.ODUA_UCattn = 11; }, Why::BadValue},
        {"CKWF unit with a three-character address", R, 2, 0, [](MainState& st) { st.Dest_Address_ID = QStringLiteral("001"); }, Why::BadValue},
        {"CKWF channel without a base", R, 6, 0, [](MainState& st) { st.F_varTx_Freq_Start = 0; st.F_varTx_Step_Size = 1; st.ODUA_TxFreq = 5; st.TxFreq_ForChannlZero = QStringLiteral("x"); }, Why::BadValue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset(c.path);
        c.setup(st);
        // Taken after the set-up. A refused command must not leave a changed configuration byte
        // behind, since a later command would build on it.
        const QString juvBefore = st.F_strJUV_Config;
        const OptionCommand cmd = build(c.path, c.code, c.sub);
        EXPECT_FALSE(cmd);
        EXPECT_EQ(cmd.refused, c.why);
        EXPECT_TRUE(cmd.payload.isEmpty());
        EXPECT_TRUE(cmd.logText.isEmpty());
        EXPECT_EQ(st.F_strJUV_Config, juvBefore);
        // These refusals are silent: the caller learns the reason from the result, and no message
        // box appears.
        EXPECT_TRUE(p.prompts.empty());
    }
}

TEST_F(OptionCodes, NewCkwfAddressMustBeOneCapitalLetter) {
    // The list covers wrong length, small letters, blanks, control characters and digits. The
    // bracket is the character right after Z, and the last one is a capital letter in Latin-1 but
    // outside A to Z, so a general test for capitals would let it through.
    for (const char* bad : {"", "AB", "a", " ", "\x01", "1", "[", "\xc4"}) {
        SCOPED_TRACE(bad);
        reset(CommandPath::Raw);
        // Each bad address adds one prompt and reset leaves them in place, so without this the
        // count below would grow from round to round.
        p.prompts.clear();
        st.F_strNewDeviceID_Alpha = QString::fromLatin1(bad);
        const OptionCommand cmd = RawCommand(ctx, 20);
        EXPECT_EQ(cmd.refused, CommandRefusal::BadNewAddress);
        EXPECT_TRUE(cmd.payload.isEmpty());
        EXPECT_TRUE(cmd.logText.isEmpty());
        ASSERT_EQ(p.prompts.size(), 1u);
        // The message repeats the rejected text unchanged, even when it is empty or a control
        // character.
        EXPECT_EQ(p.prompts[0].text, QStringLiteral("Invalid New ID: ") + QString::fromLatin1(bad) +
                                         QStringLiteral("\n\rIt need to be one capital letter, A to Z."));
        EXPECT_EQ(p.prompts[0].title, QStringLiteral("Set New ID Error"));
        EXPECT_EQ(p.prompts[0].icon, MsgIcon::Critical);
        EXPECT_EQ(p.prompts[0].buttons, MsgButtons::OK);
    }
    // The two ends of the range, to show that both limits are included.
    for (const char* good : {"A", "Z"}) {
        reset(CommandPath::Raw);
        st.F_strNewDeviceID_Alpha = QString::fromLatin1(good);
        EXPECT_TRUE(RawCommand(ctx, 20)) << good;
    }
}
