// The block-diagram lines: the transmit chain from the up-converter label, the synthesizer and
// the amplifier with Txline4 as its memory; the receive chain from the down-converter label and
// synthesizer, held back by a downlink alarm and left out of a transmit-only installation.
#include "StepFixture.h"

#include "core/colors.h"
#include "core/widgets/Shape.h"
#include "core/widgets/forecolor.h"

using namespace vmc;
using namespace vmc::test;

namespace {

// Sets the label back colours, the stored synthesizer, amplifier and downlink colours and the
// present line colours, runs the block-diagram step and compares what is drawn afterwards. The
// line colours are input as well as result: the transmit chain decides from Txline4 whether it has
// to redraw at all. In the receive chain each line starts orange, so a line that is still orange
// was not written. The two tables keep the chains apart, and the last test covers the mode that
// skips the receive chain.
constexpr int32_t R = kRed, G = kGreen, W = kWindowText, O = kOrange;

// Holds the line colours both before and after, because the same alarms can give different results
// depending on what was already drawn.
struct TxRow {
    const char* name;
    int32_t labUC;
    QVariant ucSyn, sspa;  // F_varUCSyn_Status, F_varSSPA_Status
    int32_t line2, line4;  // Txline2, Txline4 before (Txline10, 11 as Txline4)
    int32_t line2After, line4After;  // Txline10, 11 as Txline4
    int32_t labels;                  // lblUpConvLabeL, lblUCDCTemp, lblUCDCTempLabel
};

void PrintTo(const TxRow& c, std::ostream* os) { *os << c.name; }

// With the converter clear, Txline2 is written only when Txline4 has to change. In
// "SynthesizerAlarm" Txline4 is not yet red, so both turn red; in "SynthesizerAlarmAlreadyDrawn"
// it is red, so the orange Txline2 stays. An amplifier fault turns Txline4 red and Txline2 back to
// the normal colour, but after a synthesizer alarm Txline4 is red already and Txline2 stays red.
// With both faults the synthesizer wins. The text "255" counts as red.
const TxRow kTxRows[] = {
    {"AllClearRedrawsRed", G, G, G, R, R, W, W, G},
    {"AllClearKeepsTheOrangeLine", G, G, G, O, W, O, W, G},
    {"SynthesizerAlarm", G, R, G, O, W, R, R, G},
    {"SynthesizerAlarmAlreadyDrawn", G, R, G, O, R, O, R, G},
    {"AmplifierOff", G, G, O, W, W, W, R, G},
    {"AmplifierAlarm", G, G, R, O, W, W, R, G},
    {"AmplifierOffAfterASynthesizerAlarm", G, G, O, R, R, R, R, G},
    {"SynthesizerBeforeAmplifier", G, R, O, W, W, R, R, G},
    {"ConverterAlarm", R, G, G, O, W, R, R, R},
    {"ConverterAlarmOverAll", R, R, O, W, R, R, R, R},
    // A back colour no step writes is an alarm; stored colours no step writes are neither.
    {"ConverterOddBackColour", 0, G, G, W, W, R, R, R},
    {"OddStoredColours", G, QVariant(), QVariant(qlonglong(0x80000008)), R, R, W, W, G},
    {"TextStoredColours", G, QStringLiteral("255"), QStringLiteral("x"), W, W, R, R, G},
};

class TransmitChain : public StepFixture, public ::testing::WithParamInterface<TxRow> {};

TEST_P(TransmitChain, LinesAndLabels) {
    const TxRow& c = GetParam();
    SetBackColor(unit.labUC, c.labUC);
    st.F_varUCSyn_Status = c.ucSyn;
    st.F_varSSPA_Status = c.sspa;
    unit.Txline2->setBorderColor(c.line2);
    for (Line* l : {unit.Txline4, unit.Txline10, unit.Txline11}) l->setBorderColor(c.line4);
    // The receive side is given a colour to keep, a red downlink and the booster mode, so that any
    // write to it from the transmit rows shows up.
    for (Line* l : {unit.Rxline1, unit.Rxline2}) l->setBorderColor(O);  // the receive chain is not this row's
    SetBackColor(unit.lblDnConvLabel, O);
    st.F_varLNB_Status = 255;
    st.mbSSPAProtocolMode = true;
    StatusRecord r = record();
    ShowBlockDiagramLines(ctx, r);
    EXPECT_EQ(unit.Txline2->BorderColor(), c.line2After);
    for (Line* l : {unit.Txline4, unit.Txline10, unit.Txline11}) EXPECT_EQ(l->BorderColor(), c.line4After);
    for (QLabel* l : {unit.lblUpConvLabeL, unit.lblUCDCTemp, unit.lblUCDCTempLabel}) EXPECT_EQ(BackColor(l), c.labels);
    EXPECT_EQ(BackColor(unit.labUC), c.labUC);
    for (Line* l : {unit.Rxline1, unit.Rxline2}) EXPECT_EQ(l->BorderColor(), O);
    EXPECT_EQ(BackColor(unit.lblDnConvLabel), O);
    EXPECT_TRUE(newLines().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rows, TransmitChain, ::testing::ValuesIn(kTxRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The label has its own column because it does not follow the lines: it can turn green while a
// downlink alarm keeps the lines as they were.
struct RxRow {
    const char* name;
    int32_t labDC;
    QVariant dcSyn, lnb;  // F_varDCSyn_Status, F_varLNB_Status
    bool txOnly;
    int32_t line1After, line2After;  // Rxline8, 9 as Rxline1; every line starts orange
    int32_t label;                   // lblDnConvLabel after (starts orange)
};

void PrintTo(const RxRow& c, std::ostream* os) { *os << c.name; }

// A converter alarm goes ahead of the downlink alarm: Rxline1 and the label turn red even with a
// red downlink. A synthesizer alarm does not, and there the lines stay orange. In a transmit-only
// installation a synthesizer alarm is drawn as clear, and a converter alarm leaves lines and label
// untouched. An empty downlink colour holds the lines back just as red does.
const RxRow kRxRows[] = {
    {"AllClear", G, G, G, false, W, W, G},
    {"SynthesizerAlarm", G, R, G, false, R, W, G},
    {"SynthesizerAlarmUnderADownlinkAlarm", G, R, R, false, O, O, G},
    {"AllClearUnderADownlinkAlarm", G, G, R, false, O, O, G},
    {"SynthesizerAlarmTransmitOnly", G, R, G, true, W, W, G},
    {"ConverterAlarm", R, G, G, false, R, W, R},
    {"ConverterAlarmUnderADownlinkAlarm", R, R, R, false, R, W, R},
    {"ConverterAlarmTransmitOnly", R, R, G, true, O, O, O},
    {"OddDownlinkColour", G, G, QVariant(), false, O, O, G},
};

class ReceiveChain : public StepFixture, public ::testing::WithParamInterface<RxRow> {};

TEST_P(ReceiveChain, LinesAndLabel) {
    const RxRow& c = GetParam();
    SetBackColor(unit.labDC, c.labDC);
    SetBackColor(unit.lblDnConvLabel, O);
    st.F_varDCSyn_Status = c.dcSyn;
    st.F_varLNB_Status = c.lnb;
    st.F_blnAsymmetric_TxOnly = c.txOnly;
    for (Line* l : {unit.Rxline1, unit.Rxline2, unit.Rxline8, unit.Rxline9}) l->setBorderColor(O);
    StatusRecord r = record();
    ShowBlockDiagramLines(ctx, r);
    for (Line* l : {unit.Rxline1, unit.Rxline8, unit.Rxline9}) EXPECT_EQ(l->BorderColor(), c.line1After);
    EXPECT_EQ(unit.Rxline2->BorderColor(), c.line2After);
    EXPECT_EQ(BackColor(unit.lblDnConvLabel), c.label);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReceiveChain, ::testing::ValuesIn(kRxRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The down-converter is in alarm throughout, and both calls use the same record. The first must
// change nothing; once the mode is switched off, the second turns line and label red, which shows
// that the mode alone held them back.
TEST_F(StepFixture, ABoosterReplyLeavesTheReceiveChainAlone) {
    SetBackColor(unit.labDC, R);
    SetBackColor(unit.lblDnConvLabel, G);
    st.mbSSPAProtocolMode = true;
    StatusRecord r = record();
    ShowBlockDiagramLines(ctx, r);
    for (Line* l : {unit.Rxline1, unit.Rxline2, unit.Rxline8, unit.Rxline9}) EXPECT_EQ(l->BorderColor(), W);
    EXPECT_EQ(BackColor(unit.lblDnConvLabel), G);
    st.mbSSPAProtocolMode = false;
    ShowBlockDiagramLines(ctx, r);
    EXPECT_EQ(unit.Rxline1->BorderColor(), R);
    EXPECT_EQ(BackColor(unit.lblDnConvLabel), R);
}

}  // namespace
