// The attenuation boxes and their lines on either screen, and the detector warning or the
// "+12Volts" line by family and downlink colour.
#include "StepFixture.h"

#include "layout/unitscreenparts.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using namespace vmc;
using namespace vmc::test;

namespace {

// Hands status records straight to the attenuation and detector steps, or whole replies to the
// decoder, and then checks the boxes, the status text and the log. The single screen and the RCU
// screen are told apart by where the previous value is kept: in the text box itself on the first,
// in a pair of numbers per unit in the state on the second. The detector cases have no such memory
// and depend on the device type and the downlink colour. Reading the new log lines also consumes
// them, so each check covers only the replies since the one before it, and leaving out a read
// would shift its lines into the next check.
QString UcLine(const char* value) {
    return Upd("KUKWF-ID: 001 :  Upconverter Attenuation Level = ") + QLatin1String(value) + QStringLiteral(" dB");
}

// Drives the attenuation step alone, with no decoder in between. Leaving out the second value of a
// reply makes it Empty, which is how a family without a down-converter value looks to the step.
class Attenuation : public StepFixture {
protected:
    void reply(const StatValue& uc, const StatValue& dc = {}) {
        StatusRecord r = record();
        r.varUCAttn = uc;
        r.varDCAttn = dc;
        ShowStatusAttenuation(ctx, r);
    }
    void from(const char* dest) { st.Dest_Address_ID = QLatin1String(dest); }
};

struct BoxCase {
    const char* box;
    StatValue value;
    bool logged;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << "box \"" << c.box << "\" value " << (c.value.isEmpty() ? "Empty" : c.value.isText() ? "text " : "number ")
        << c.value.text().toStdString();
}

using S = StatValue;
// The kind of the new value decides the comparison. "12.50" in the box against the text "12.5" is
// a change, because the characters differ, while " 3 " against the number 3 is none, because the
// box reads as 3. An empty box is not taken for zero: against the number 0 it logs a line. "1e999"
// is too large to read as a number, so it differs as "abc" does.
const BoxCase kBoxCases[] = {
    // Text values against the box text, character for character; Empty is an empty text.
    {"", {}, false},
    {"", S::Text(""), false},
    {" ", {}, true},
    {"abc", {}, true},
    {"12.5", S::Text("12.5"), false},
    {"12.5", S::Text("13"), true},
    {"12.50", S::Text("12.5"), true},
    {"-0", S::Text("0"), true},
    {"abc", S::Text("abc"), false},
    // Numbers against the box read as a number; a box that is no number differs.
    {"3", S::Number(3), false},
    {" 3 ", S::Number(3), false},
    {"-0", S::Number(0), false},
    {"", S::Number(0), true},
    {" ", S::Number(0), true},
    {"abc", S::Number(3), true},
    {"1e999", S::Number(0), true},
    {"2.5", S::Number(2.25), true},
};

class SingleScreenBox : public Attenuation, public ::testing::WithParamInterface<BoxCase> {};

// The same value goes to both boxes, so a change must give exactly two lines, up-converter first.
// The boxes are rewritten even when nothing is logged: " 3 " against the number 3 gives no line,
// yet the box reads "3" afterwards.
TEST_P(SingleScreenBox, TextAgainstTextNumberAgainstNumberAndTheBoxRewritten) {
    const BoxCase& c = GetParam();
    unit.txtbxUCGain->setText(QLatin1String(c.box));
    unit.txtbxDCGain->setText(QLatin1String(c.box));
    reply(c.value, c.value);
    const QString v = c.value.text();
    const QStringList expected =
        c.logged ? QStringList{Upd("KUKWF-ID: 001 :  Upconverter Attenuation Level = ") + v + QStringLiteral(" dB"),
                               Upd("KUKWF-ID: 001 :  Downconverter Attenuation Level = ") + v + QStringLiteral(" dB")}
                 : QStringList{};
    EXPECT_EQ(newLines(), expected);
    EXPECT_EQ(unit.txtbxUCGain->text(), v);
    EXPECT_EQ(unit.txtbxDCGain->text(), v);
}

INSTANTIATE_TEST_SUITE_P(Boxes, SingleScreenBox, ::testing::ValuesIn(kBoxCases));

// The box written by one reply is what the next one is compared with. The repeat of 12.5 and 10 is
// therefore silent, and with 13 and 10 only the up-converter line appears, since the two values
// are compared separately.
TEST_F(Attenuation, SingleScreenLogsAChangeOnceAndTheUcLineFirst) {
    reply(S::Text("12.5"), S::Text("10"));
    EXPECT_EQ(newLines(), (QStringList{UcLine("12.5"), Upd("KUKWF-ID: 001 :  Downconverter Attenuation Level = 10 dB")}));
    reply(S::Text("12.5"), S::Text("10"));
    EXPECT_TRUE(newLines().isEmpty());
    reply(S::Text("13"), S::Text("10"));
    EXPECT_EQ(newLines(), QStringList{UcLine("13")});
    EXPECT_EQ(unit.txtbxUCGain->text(), QStringLiteral("13"));
    // No DC attenuation and an empty box: nothing to log, the box stays empty.
    unit.txtbxDCGain->clear();
    // The missing second argument is Empty and compares as an empty text, which equals the box
    // just cleared.
    reply(S::Text("13"));
    EXPECT_TRUE(newLines().isEmpty());
    EXPECT_EQ(unit.txtbxDCGain->text(), QString());
}

// Two units answer in turn with different up-converter values. Three rounds of 10 and 15 must give
// four lines in all, two per unit; a memory shared by both would see a change on every reply.
TEST_F(Attenuation, RcuScreenAlternatingUnitsLogEachOnceAndLeaveTheBoxes) {
    st.mbRCUScreenShown = true;
    // These two values occur in no reply, so finding them afterwards proves that the step neither
    // compared with nor wrote the boxes on this screen.
    unit.txtbxUCGain->setText(QStringLiteral("7"));
    unit.txtbxDCGain->setText(QStringLiteral("8"));
    for (int i = 0; i < 3; ++i) {
        from("001");
        reply(S::Text("10"), S::Text("4"));
        from("002");
        reply(S::Text("15"), S::Text("4"));
    }
    EXPECT_EQ(newLines(), (QStringList{UcLine("10"), Upd("KUKWF-ID: 001 :  Downconverter Attenuation Level = 4 dB"),
                                       Upd("KUKWF-ID: 002 :  Upconverter Attenuation Level = 15 dB"),
                                       Upd("KUKWF-ID: 002 :  Downconverter Attenuation Level = 4 dB")}));
    EXPECT_EQ(unit.txtbxUCGain->text(), QStringLiteral("7"));
    EXPECT_EQ(unit.txtbxDCGain->text(), QStringLiteral("8"));
    EXPECT_EQ(st.msngLastUCAttn_A, 10.0f);
    EXPECT_EQ(st.msngLastUCAttn_B, 15.0f);
    EXPECT_EQ(st.msngLastDCAttn_A, 4.0f);
    EXPECT_EQ(st.msngLastDCAttn_B, 4.0f);

    // A screen set-up forgets them: the next reply of a unit logs both lines again.
    ResetLastLoggedValues(st);
    // The values are those unit A sent last, so the two lines can only come from the reset.
    // Without it this reply would be silent.
    from("001");
    reply(S::Text("10"), S::Text("4"));
    EXPECT_EQ(newLines().size(), 2);
}

// An Empty value is printed as nothing but remembered as 0. The first reply of each unit differs
// from its starting memory and logs a line with a gap before "dB"; the second finds 0 against 0
// and stays silent. Two units with two lines each make four.
TEST_F(Attenuation, RcuScreenAFamilyWithoutDcValueLogsItsEmptyLineOncePerUnit) {
    st.mbRCUScreenShown = true;
    for (const char* dest : {"001", "002", "001", "002"}) {
        from(dest);
        reply(S::Text("10"));
    }
    const QStringList lines = newLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], Upd("KUKWF-ID: 001 :  Downconverter Attenuation Level =  dB"));
    EXPECT_EQ(lines[3], Upd("KUKWF-ID: 002 :  Downconverter Attenuation Level =  dB"));
    EXPECT_EQ(st.msngLastDCAttn_A, 0.0f);
    EXPECT_EQ(st.msngLastDCAttn_B, 0.0f);
}

// A value that cannot be held as a Single is logged each time it arrives, because it never becomes
// the remembered value. After "5" the text "abc" logs a line and the memory stays 5, so " 5 " is
// then no change.
TEST_F(Attenuation, RcuScreenValuesThatAreNoSingleCountAsChangesAndLeaveTheMemory) {
    st.mbRCUScreenShown = true;
    // The rows form one sequence and must keep their order, since each starts from the memories
    // the row above left. Both begin at -1, which is why unit B still shows -1 until the address
    // "003" writes 2 to it.
    struct Case {
        const char* dest;
        StatValue uc;
        bool logged;
        float lastA, lastB;
    } const cases[] = {
        {"001", S::Text("5"), true, 5, -1},
        {"001", S::Text("abc"), true, 5, -1},
        {"001", S::Text("1e999"), true, 5, -1},
        {"001", S::Number(1e39), true, 5, -1},  // beyond a Single
        {"001", S::Text(" 5 "), false, 5, -1},
        {"001", S::Text("-0"), true, 0, -1},
        {"001", {}, false, 0, -1},               // Empty is 0
        {"003", S::Text("2"), true, 0, 2},       // neither address: Unit B
        {"", S::Text("2"), false, 0, 2},
        {"002", S::Text(""), true, 0, 2},        // an empty text is no number
    };
    for (const Case& c : cases) {
        from(c.dest);
        reply(c.uc, S::Number(0));
        const QString what = QLatin1String(c.dest) + QStringLiteral(" \"") + c.uc.text() + QLatin1Char('"');
        // The down-converter value is a constant 0 here, but its first reply per unit logs a line
        // too. Filtering on the up-converter text keeps those lines out of the result.
        EXPECT_EQ(!newLines().filter(QStringLiteral("Upconverter")).isEmpty(), c.logged) << what.toStdString();
        EXPECT_EQ(st.msngLastUCAttn_A, c.lastA) << what.toStdString();
        EXPECT_EQ(st.msngLastUCAttn_B, c.lastB) << what.toStdString();
    }
}

// For these two families the box must end up holding the new value although no attenuation line
// appears. Both boxes are emptied for each family so that nothing left by the previous one can
// pass the check.
TEST_F(Attenuation, JuvAndBucWriteTheirBoxThemselvesSoTheyLogNothing) {
    // JUV: UC in field 11, BUC: in field 9, in eighths of a dB; neither reports a DC value.
    const std::pair<const char*, QStringList> families[] = {
        {"JUV", {"00000000005000000000", "00000000005800000000"}},
        {"BUC", {"000000005000", "000000005800"}},
    };
    for (const auto& [type, payloads] : families) {
        st.mstrDeviceProtocolType = QLatin1String(type);
        unit.txtbxUCGain->clear();
        unit.txtbxDCGain->clear();
        // The attenuation byte is hexadecimal: 50 is 80 eighths, or 10 dB, and 58 is 88 eighths,
        // or 11 dB. The second payload is a real change of value, and it still logs nothing.
        for (const QString& payload : payloads) Decode_StatBytes(ctx, payload);
        EXPECT_TRUE(newLines().filter(QStringLiteral("Attenuation")).isEmpty()) << type;
        EXPECT_EQ(unit.txtbxUCGain->text(), QStringLiteral("11")) << type;
        EXPECT_EQ(unit.txtbxDCGain->text(), QString()) << type;
    }
}

// Runs the whole decoder instead of a prepared record. The last two bytes are 32 and 28 in
// hexadecimal, so 50 quarters give 12.5 dB and 40 quarters give 10 dB, printed without trailing
// zeros. The filter drops lines that other steps may log for the same reply.
TEST_F(Attenuation, AKukwfReplyShowsItsQuarterDecibels) {
    Decode_StatBytes(ctx, QStringLiteral("00000000007C803228"));
    EXPECT_EQ(newLines().filter(QStringLiteral("Attenuation")),
              (QStringList{UcLine("12.5"), Upd("KUKWF-ID: 001 :  Downconverter Attenuation Level = 10 dB")}));
    EXPECT_EQ(unit.txtbxUCGain->text(), QStringLiteral("12.5"));
    EXPECT_EQ(unit.txtbxDCGain->text(), QStringLiteral("10"));
}

// The detector warning.

class Detector : public StepFixture {
protected:
    void reply(int16_t alarm) {
        StatusRecord r = record();
        r.blnDetectorAlarm = alarm;
        ShowDetectorWarning(ctx, r);
    }
    QString statusText() const { return comm.txtStatus->toPlainText(); }
};

// The device type alone picks the voltage in the text. A type of "None" with the subtype "XKWF"
// still gets the 12V warning, while "ECKWF" gets 10V under each subtype listed. Both 1 and -1
// count as an alarm, so the flag must be tested for not being zero.
TEST_F(Detector, TheEckwfLineWarnsOfItsTenVoltDetectorEveryOtherFamilyOfTwelve) {
    struct Case {
        const char* type;
        const char* subType;
        int16_t flag;
        const char* text;
    } const cases[] = {
        {"ECKWF", "ECKWF", -1, "Warning! 10V Detector Alarm!"}, {"ECKWF", "XKWF", -1, "Warning! 10V Detector Alarm!"},
        {"ECKWF", "ECJUV", -1, "Warning! 10V Detector Alarm!"}, {"ECKWF", "", 1, "Warning! 10V Detector Alarm!"},
        {"KUKWF", "", -1, "Warning! 12V Detector Alarm!"},      {"CKWF", "", 1, "Warning! 12V Detector Alarm!"},
        {"FCKWF", "", 1, "Warning! 12V Detector Alarm!"},       {"BUC", "", 1, "Warning! 12V Detector Alarm!"},
        {"GOF", "", 1, "Warning! 12V Detector Alarm!"},         {"None", "XKWF", 1, "Warning! 12V Detector Alarm!"},
    };
    st.F_varLNB_Status = 255;  // with the warning shown, no "+12Volts" line
    for (const Case& c : cases) {
        st.mstrDeviceProtocolType = QLatin1String(c.type);
        st.F_subDeviceProtocolType = QLatin1String(c.subType);
        // Emptying and hiding the box before each row makes the step write the text and show the
        // box itself. Otherwise the text of the previous row could satisfy the check.
        SetStatusText(comm, QString());
        comm.txtStatus->hide();
        reply(c.flag);
        EXPECT_EQ(statusText(), QLatin1String(c.text)) << c.type << "/" << c.subType;
        EXPECT_FALSE(comm.txtStatus->isHidden()) << c.type;
    }
    EXPECT_TRUE(newLines().isEmpty());
}

// Unlike an attenuation, this alarm is repeated: two replies under a red downlink give two lines.
// The colour is compared as a number, so 255.0 counts as red, while an empty variant, a text that
// is no number and the other colours listed log nothing.
TEST_F(Detector, WithoutAnAlarmARedDownlinkLogsTwelveVoltsOnEveryReply) {
    struct Case {
        QVariant colour;
        bool logged;
    } const cases[] = {
        {255, true}, {255.0, true}, {65280, false}, {QVariant(), false}, {0, false}, {-1, false}, {33023, false},
        {QStringLiteral("abc"), false},
    };
    SetStatusText(comm, QStringLiteral("Sending...."));
    ShowStatus(comm, true);
    for (const Case& c : cases) {
        st.F_varLNB_Status = c.colour;
        reply(0);
        reply(0);
        const QStringList expected = c.logged ? QStringList{Upd("KUKWF-ID: 001 :  +12Volts Alarm"),
                                                            Upd("KUKWF-ID: 001 :  +12Volts Alarm")}
                                              : QStringList{};
        EXPECT_EQ(newLines(), expected) << VarText(c.colour).toStdString();
    }
    // The box is neither cleared nor hidden.
    EXPECT_EQ(statusText(), QStringLiteral("Sending...."));
    EXPECT_FALSE(comm.txtStatus->isHidden());
}

// The common colour is set to a value that is not red, so the line for "001" can only come from
// unit A's own colour. The empty address is silent because it reads unit B, which is still 65280
// at that point.
TEST_F(Detector, OnTheRcuScreenTheColourIsTheAddressedUnits) {
    st.mbRCUScreenShown = true;
    st.F_varLNB_Status = 65280;
    st.F_varLNB_A_Status = 255;
    st.F_varLNB_B_Status = 65280;
    const std::pair<const char*, bool> replies[] = {{"001", true}, {"002", false}, {"", false}};
    for (const auto& [dest, logged] : replies) {
        st.Dest_Address_ID = QLatin1String(dest);
        reply(0);
        EXPECT_EQ(newLines().size(), logged ? 1 : 0) << dest;
    }
    st.F_varLNB_B_Status = 255;
    st.Dest_Address_ID = QStringLiteral("003");  // any other address is Unit B
    reply(0);
    EXPECT_EQ(newLines(), QStringList{Upd("KUKWF-ID: 003 :  +12Volts Alarm")});
}

// The byte 40 in hexadecimal has only bit 6 set, counting from 0. The rest of the reply is the one
// used for the quarter decibels, so the warning comes from this bit alone.
TEST_F(Detector, AKukwfReplyWithItsDetectorBitWarns) {
    Decode_StatBytes(ctx, QStringLiteral("00400000007C803228"));  // field 3 bit 6
    EXPECT_EQ(statusText(), QStringLiteral("Warning! 12V Detector Alarm!"));
}

}  // namespace
