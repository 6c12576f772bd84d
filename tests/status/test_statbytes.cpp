// The frame of the status decoder: which presentation steps run, in which order, for a reply of
// each kind of unit and booster on either screen, and the record they are handed.
#include "StatusFixture.h"

#include "models/devicetypes.h"

#include <stdexcept>

using namespace vmc;
using namespace vmc::test;

namespace {

struct Order {
    const char* type;
    bool boosterReply;
    int boosterKind;
    bool boosterWithMC;
    bool rcuScreen;
    QStringList steps;
};

void PrintTo(const Order& o, std::ostream* os) {
    *os << o.type << (o.boosterReply ? " booster reply" : " unit reply") << " kind " << o.boosterKind
        << (o.boosterWithMC ? " M&C" : "") << (o.rcuScreen ? " RCU screen" : "");
}

const QStringList kUnitWithTxLevel{"ShowStatusAttenuation", "ShowDetectorWarning", "ShowSSPAState",
                                   "ShowFrequencyReference", "ShowAgileSynthAlarms", "ShowTxLevelAlarm",
                                   "ShowConverterAlarms", "ShowSynthesizerStatus", "ShowBlockDiagramLines",
                                   "UpdateDownlinkAlarm"};
const QStringList kUnitWithFan{"ShowStatusAttenuation", "ShowDetectorWarning", "ShowSSPAState",
                               "ShowCKWFFanAndControl", "ShowConverterAlarms", "ShowSynthesizerStatus",
                               "ShowBlockDiagramLines", "UpdateDownlinkAlarm"};

QStringList Without(QStringList l, const QString& step) {
    l.removeAll(step);
    return l;
}
QStringList OnRcuScreen(QStringList l) {
    l.insert(l.indexOf(QStringLiteral("UpdateDownlinkAlarm")), QStringLiteral("FindReplyUnit"));
    l << QStringLiteral("ShowUnitLabelColor");
    return l;
}

const Order kOrders[] = {
    {"KUKWF", false, 0, false, false, kUnitWithTxLevel},
    {"ECKWF", false, 0, false, false, kUnitWithTxLevel},
    {"FCKWF", false, 0, false, false, kUnitWithTxLevel},
    {"BUC", false, 0, false, false, kUnitWithTxLevel},
    {"GOF", false, 3, false, false, kUnitWithTxLevel},  // kind 3 keeps the SSPA step
    {"JUV", false, 0, false, false, Without(kUnitWithTxLevel, "ShowConverterAlarms")},
    {"CKWF", false, 0, false, false, kUnitWithFan},
    {"RUX", false, 0, false, false, kUnitWithFan},
    {"None", false, 0, false, false, kUnitWithFan},
    // A booster with M&C or an indoor SSPA shows the amplifier itself.
    {"KUKWF", false, 1, true, false, Without(kUnitWithTxLevel, "ShowSSPAState")},
    {"KUKWF", false, 2, false, false, Without(kUnitWithTxLevel, "ShowSSPAState")},
    {"CKWF", false, 3, true, false, Without(kUnitWithFan, "ShowSSPAState")},
    {"KUKWF", false, 0, false, true, OnRcuScreen(kUnitWithTxLevel)},
    {"JUV", false, 1, true, true, OnRcuScreen(Without(Without(kUnitWithTxLevel, "ShowConverterAlarms"), "ShowSSPAState"))},
    {"RUX", false, 0, false, true, OnRcuScreen(kUnitWithFan)},
    // Booster replies, whatever the family: no unit steps, no downlink.
    {"KUKWF", true, 1, true, false, {"ShowBoosterStatus", "ShowSSPAState", "ShowBlockDiagramLines"}},
    {"CKWF", true, 0, false, false, {"ShowBoosterStatus", "ShowSSPAState", "ShowBlockDiagramLines"}},
    {"KUKWF", true, 2, true, false, {"ShowIndoorSSPAStatus", "ShowBlockDiagramLines"}},
    {"JUV", true, 3, true, false, {"ShowOduSSPAStatus", "ShowSSPAState", "ShowBlockDiagramLines"}},
    {"KUKWF", true, 1, true, true,
     {"ShowBoosterStatus", "ShowSSPAState", "ShowBlockDiagramLines", "FindReplyUnit", "ShowUnitLabelColor"}},
    {"KUKWF", true, 2, true, true,
     {"ShowIndoorSSPAStatus", "ShowBlockDiagramLines", "FindReplyUnit", "ShowUnitLabelColor"}},
};

class StepOrder : public StatusFixture, public ::testing::WithParamInterface<Order> {};

TEST_P(StepOrder, RunsTheStepsOfItsKindInOrder) {
    const Order& o = GetParam();
    st.mstrDeviceProtocolType = QLatin1String(o.type);
    st.mbSSPAProtocolMode = o.boosterReply;
    st.menBoosterModel = o.boosterKind;
    st.F_blnBoosterWithMC = o.boosterWithMC;
    st.mbRCUScreenShown = o.rcuScreen;
    st.mabRxBytes = QByteArray(9, '\0');  // CKWF's seven status bytes from index 0
    Decode_StatBytes(ctx, QStringLiteral("00000000007C803228"));
    EXPECT_EQ(steps.names(), o.steps);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StepOrder, ::testing::ValuesIn(kOrders));

using StatBytes = StatusFixture;

TEST_F(StatBytes, ATypeWithoutAFamilyStepHandsOnTheDefaults) {
    st.mstrDeviceProtocolType = QStringLiteral("None");
    const StatusRecord& r = decode(QStringLiteral("FFFFFFFFFFFFFFFFFF"));
    EXPECT_EQ(FlagsOf(r), kOduDefaults);
    for (const StatusBits* b : {&r.aintBits1, &r.aintBits2, &r.aintBits3, &r.aintBits13}) EXPECT_EQ(*b, NoBits());
    EXPECT_TRUE(r.varUCAttn.isEmpty());
    EXPECT_TRUE(r.varDCAttn.isEmpty());
    EXPECT_EQ(r.strFreqRef, QString());
    EXPECT_EQ(r.strDeviceType, QStringLiteral("None"));
    EXPECT_EQ(r.unitLogLabel, QStringLiteral("None"));
    EXPECT_EQ(r.StatBytes, QStringLiteral("FFFFFFFFFFFFFFFFFF"));
    EXPECT_EQ(st.C_blnPresent_ProcName.toString(), QStringLiteral("Decode_StatBytes: FFFFFFFFFFFFFFFFFF"));
}

TEST_F(StatBytes, ABoosterReplyStartsWithEveryFlagFalse) {
    st.mstrDeviceProtocolType = QStringLiteral("ECKWF");
    st.F_subDeviceProtocolType = QStringLiteral("XKWF");
    st.mbSSPAProtocolMode = true;
    st.menBoosterModel = BoosterPlain;
    const StatusRecord& r = decode(QStringLiteral("0080"));
    EXPECT_EQ(FlagsOf(r), Flags{});
    EXPECT_TRUE(r.varUCAttn.isEmpty());
    EXPECT_EQ(r.StatBytes, QStringLiteral("0080"));  // the booster step reads it
    EXPECT_EQ(r.unitLogLabel, QStringLiteral("XKWF"));
}

// A reply with a field of its layout that is no hex, or cut before it, is no status: not one
// step runs, so nothing is shown, logged or switched over. The SSPAs' state is their model's.
TEST_F(StatBytes, AReplyWithAFieldItCannotReadRunsNoStep) {
    struct Case {
        const char* type;
        bool boosterReply;
        int boosterKind;
        const char* payload;
        bool runs;
    };
    const Case cases[] = {
        {"KUKWF", false, 0, "00000000007C8032G8", false}, {"KUKWF", false, 0, "ZZZZZZZZZZZZZZZZZZ", false},
        {"KUKWF", false, 0, "00000000007C8032", false},   {"KUKWF", false, 0, "0000000000-C803228", false},
        {"KUKWF", false, 0, "00000000ZZ7C803228", true},  // field 9 is not read
        {"JUV", false, 0, "00000007006G0001", false},      {"BUC", false, 0, "00001C60", false},
        {"GOF", false, 0, "07", false},                    {"RUX", false, 0, "0000000000E000", false},
        {"FCKWF", false, 0, "0000002000E800", false},
        {"None", false, 0, "ZZ", true},  // no family step, the defaults
        {"KUKWF", true, 1, "0G80", false}, {"KUKWF", true, 0, "00", false}, {"KUKWF", true, 1, "", false},
        {"KUKWF", true, 1, "0080", true},
        {"KUKWF", true, 2, "ZZZZ", true}, {"KUKWF", true, 3, "ZZZZ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " kind " << c.boosterKind << " " << c.payload);
        st.mstrDeviceProtocolType = QLatin1String(c.type);
        st.mbSSPAProtocolMode = c.boosterReply;
        st.menBoosterModel = c.boosterKind;
        steps.calls.clear();
        Decode_StatBytes(ctx, QLatin1String(c.payload));
        EXPECT_EQ(!steps.calls.empty(), c.runs);
    }
}

// One record runs through the steps: what a step changes, the later ones see; a step that
// fails does not keep the others from running.
TEST_F(StatBytes, StepsShareTheRecordAndAFailingStepIsPassedOver) {
    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    steps.onCall = [](Context&, StatusRecord& r, const QString& step) {
        if (step == QLatin1String("ShowSSPAState")) {
            r.blnRxAlarm = 7;
            throw std::runtime_error("step failed");
        }
    };
    Decode_StatBytes(ctx, QStringLiteral("00000000007C803228"));
    ASSERT_EQ(steps.names(), kUnitWithTxLevel);
    EXPECT_EQ(steps.calls[2].record.blnRxAlarm, 0);
    EXPECT_EQ(steps.calls.back().record.blnRxAlarm, 7);
}

}  // namespace
