// The steps of one status reply together, as the decoder runs them: the amplifier, synthesizer,
// transmit-level and converter steps leave their states, the block-diagram lines draw them, and
// Txline2 carries both the chain's red and the transmit level's orange.
#include "StepFixture.h"

#include "core/colors.h"
#include "core/widgets/Shape.h"
#include "core/widgets/forecolor.h"

#include <vector>

using namespace vmc;
using namespace vmc::test;

namespace {

constexpr int32_t R = kRed, W = kWindowText, O = kOrange;

// KUKWF payloads: field 1 bit 1 the up-converter synthesizer, field 7 bit 5 the transmit level
// (low), field 11 the converter, amplifier and synthesizer states, field 13 bit 7 the
// amplifier on; 12.5 dB up-converter attenuation.
const char kHealthy[] = "00000000007C803228";
const char kTxLow[] = "00000020007C803228";
const char kUCSynAlarm[] = "02000000007C803228";
const char kUCSynTxLow[] = "02000020007C803228";
const char kUCSynAlarmOff[] = "02000000007C003228";
const char kOff[] = "00000000007C003228";
const char kOffTxLow[] = "00000020007C003228";
const char kUCAlarm[] = "00000000003C803228";  // field 11 bit 6 clear
const char kDCSynAlarm[] = "000000000078803228";  // field 11 bit 2 clear
const char kDCAlarm[] = "00000000005C803228";  // field 11 bit 5 clear
// FCKWF: fields 3 and 7 or'ed, bit 5 the transmit level; field 11 0xF8 everything OK.
const char kFckwfTx[] = "0020002000F8803228";

struct Reply {
    const char* payload;
    int32_t tx2, tx4, rx1, rx2;  // Txline2, Txline4, Rxline1, Rxline2 after
};

struct Sequence {
    const char* name;
    const char* type;
    std::vector<Reply> replies;
    // The lines with "Tx ", "UC " or "DC " in them.
    std::vector<const char*> txLines;
};

void PrintTo(const Sequence& c, std::ostream* os) { *os << c.name; }

const Sequence kSequences[] = {
    {"SynthesizerAlarmClearsWhileTheAmplifierIsOff", "KUKWF",
     {{kUCSynAlarmOff, R, R, W, W}, {kOff, R, R, W, W}, {kHealthy, W, W, W, W}}, {}},
    {"AmplifierOffAfterAllRed", "KUKWF", {{kUCSynAlarm, R, R, W, W}, {kOff, R, R, W, W}}, {}},
    {"TheOrangeLineHoldsWhileTheChainDoes", "KUKWF",
     {{kTxLow, O, W, W, W}, {kTxLow, O, W, W, W}, {kHealthy, W, W, W, W}},
     {"KUKWF-ID: 001 :  Warning! Tx Output Power Low", "KUKWF-ID: 001 :  Tx Level Alarm Cleared"}},
    // The chain's redraw takes the orange away; the alarm is still cleared once.
    {"AmplifierOffDuringATransmitLevelAlarm", "KUKWF",
     {{kTxLow, O, W, W, W}, {kOffTxLow, W, R, W, W}, {kHealthy, W, W, W, W}},
     {"KUKWF-ID: 001 :  Warning! Tx Output Power Low", "KUKWF-ID: 001 :  Tx Level Alarm Cleared"}},
    // A synthesizer alarm that comes and goes under a level alarm: logged once, orange again.
    {"SynthesizerAlarmUnderATransmitLevelAlarm", "KUKWF",
     {{kTxLow, O, W, W, W}, {kUCSynTxLow, R, R, W, W}, {kTxLow, O, W, W, W}, {kTxLow, O, W, W, W}},
     {"KUKWF-ID: 001 :  Warning! Tx Output Power Low"}},
    {"UpConverterAlarmOverTheOrangeLine", "KUKWF",
     {{kTxLow, O, W, W, W}, {kUCAlarm, R, R, W, W}, {kHealthy, W, W, W, W}},
     {"KUKWF-ID: 001 :  Warning! Tx Output Power Low", "KUKWF-ID: 001 :  Tx Level Alarm Cleared",
      "KUKWF-ID: 001 :  UC Alarm", "KUKWF-ID: 001 :  UC Alarm Cleared"}},
    {"ReceiveChain", "KUKWF",
     {{kDCSynAlarm, W, W, R, W}, {kDCAlarm, W, W, R, W}, {kHealthy, W, W, W, W}},
     {"KUKWF-ID: 001 :  DC Alarm", "KUKWF-ID: 001 :  DC Alarm Cleared"}},
    // The direction bit is never read for this family: always high.
    {"FckwfIsAlwaysHigh", "FCKWF", {{kFckwfTx, O, W, W, W}, {kFckwfTx, O, W, W, W}},
     {"FCKWF-ID: 001 :  Warning! Tx Output Power High"}},
};

class DiagramSteps : public StepFixture, public ::testing::WithParamInterface<Sequence> {};

TEST_P(DiagramSteps, RepliesInTurn) {
    const Sequence& c = GetParam();
    st.mstrDeviceProtocolType = QLatin1String(c.type);
    for (size_t i = 0; i < c.replies.size(); ++i) {
        const Reply& rep = c.replies[i];
        Decode_StatBytes(ctx, QString::fromLatin1(rep.payload));
        EXPECT_EQ(unit.Txline2->BorderColor(), rep.tx2) << "reply " << i + 1;
        for (Line* l : {unit.Txline4, unit.Txline10, unit.Txline11}) EXPECT_EQ(l->BorderColor(), rep.tx4) << "reply " << i + 1;
        for (Line* l : {unit.Rxline1, unit.Rxline8, unit.Rxline9}) EXPECT_EQ(l->BorderColor(), rep.rx1) << "reply " << i + 1;
        EXPECT_EQ(unit.Rxline2->BorderColor(), rep.rx2) << "reply " << i + 1;
        const int32_t ucLabels = BackColor(unit.labUC);
        for (QLabel* l : {unit.lblUpConvLabeL, unit.lblUCDCTemp, unit.lblUCDCTempLabel})
            EXPECT_EQ(BackColor(l), ucLabels) << "reply " << i + 1;
        EXPECT_EQ(BackColor(unit.lblDnConvLabel), BackColor(unit.labDC)) << "reply " << i + 1;
    }
    QStringList expected, got;
    for (const char* l : c.txLines) expected << Upd(l);
    for (const QString& l : newLines())
        if (l.contains(QLatin1String(" Tx ")) || l.contains(QLatin1String(" UC ")) || l.contains(QLatin1String(" DC ")))
            got << l.mid(l.indexOf(QStringLiteral(" Status Update of ")));
    EXPECT_EQ(got, expected);
}

INSTANTIATE_TEST_SUITE_P(Runs, DiagramSteps, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
