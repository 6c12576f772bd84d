// The "AF" reply: channels to frequencies by family and plan, the boxes, the IF label and the
// log lines, on one plan that tells every rule apart.
#include "ReplyFixture.h"

#include "decode/freqreply.h"

using namespace vmc;
using namespace vmc::test;

namespace {

struct FreqCase {
    const char* family;
    const char* sub;
    QVariant band;
    const char* payload;
    const char* txBefore;
    const char* rxBefore;
    // Expected
    const char* tx;
    const char* rx;
    const char* ifOut;  // the IF label afterwards
    std::vector<const char*> lines;  // suffixes, in order
    const char* label = nullptr;     // the unit in the lines; the family when null
    bool lBand = false;
    bool kukwfNotVek95 = true;
    const char* rxButton = "Freq";
};

void PrintTo(const FreqCase& c, std::ostream* os) {
    *os << c.family << "/" << c.sub << " band " << c.band.toString().toStdString() << " \"" << c.payload << "\"";
}

const char* const kTxLine = " :  Transmit Frequency = ";

const FreqCase kCases[] = {
    // KUKWF: channel zero and spacing; a shown value that changes is logged, once.
    {"KUKWF", "", 1, "012C0000012C", "", "", "14250", "11200", "70MHz",
     {" :  Transmit Frequency = 14250 MHz", " :  Receive Frequency = 11200 MHz"}},
    {"KUKWF", "", 1, "012C0000012C", "14250", "11200", "14250", "11200", "70MHz", {}},
    {"KUKWF", "", 1, "012C0000012C", "", "", "14250", "11200", "70MHz",
     {" :  Transmit Frequency = 14250 MHz", " :  Receive Frequency = 11200 MHz"}, "VEK95", false, false},
    {"KUKWF", "", 2, "012C0000012C", "14250", "", "14250", "11750", "70MHz", {" :  Receive Frequency = 11750 MHz"}},
    // Short payloads: no receive field is channel 0; a cut transmit field is read as far as it goes.
    {"KUKWF", "", 1, "012C0000", "14250", "11200", "14250", "10900", "70MHz", {" :  Receive Frequency = 10900 MHz"}},
    {"KUKWF", "", 1, "12", "", "10900", "13968", "10900", "70MHz", {" :  Transmit Frequency = 13968 MHz"}},
    {"KUKWF", "", 1, "FFF", "", "10900", "18045", "10900", "70MHz", {" :  Transmit Frequency = 18045 MHz"}},
    {"KUKWF", "", 1, "", "13950", "10900", "13950", "10900", "70MHz", {}},
    {"KUKWF", "", 1, "012C0000012", "14250", "10900", "14250", "10900", "70MHz", {}},
    // Signed 16-bit channels, hex of either case, a field that is no hex.
    {"KUKWF", "", 1, "FFFF0000FFFF", "", "", "13949", "10899", "70MHz",
     {" :  Transmit Frequency = 13949 MHz", " :  Receive Frequency = 10899 MHz"}},
    {"KUKWF", "", 1, "80000000 7FFF", "", "", "-18818", "10900", "70MHz",
     {" :  Transmit Frequency = -18818 MHz", " :  Receive Frequency = 10900 MHz"}},
    {"KUKWF", "", 1, "7FFF00007FFF", "", "", "46717", "43667", "70MHz",
     {" :  Transmit Frequency = 46717 MHz", " :  Receive Frequency = 43667 MHz"}},
    {"KUKWF", "", 1, "012c0000012cFFFFFFFF", "14250", "11200", "14250", "11200", "70MHz", {}},
    {"KUKWF", "", 1, "01G20000-12C", "", "11200", "13950", "10900", "70MHz",
     {" :  Transmit Frequency = 13950 MHz", " :  Receive Frequency = 10900 MHz"}},
    // A band outside 1 to 4 leaves the receive box alone.
    {"KUKWF", "", 0, "012C0000012C", "14250", "keep", "14250", "keep", "70MHz", {}},
    {"KUKWF", "", -1, "012C0000012C", "14250", "keep", "14250", "keep", "70MHz", {}},
    {"KUKWF", "", 5, "012C0000012C", "14250", "keep", "14250", "keep", "70MHz", {}},
    {"KUKWF", "", 32767, "012C0000012C", "14250", "keep", "14250", "keep", "70MHz", {}},
    {"FCKWF", "", 4, "000A00000002", "", "", "13960", "12208", "70MHz",
     {" :  Transmit Frequency = 13960 MHz", " :  Receive Frequency = 12208 MHz"}},
    // GOF: channel 0 in the transmit box, never logged; the receive channel from 1-4, or 9-12
    // of a long payload; band 1 is the operator's while the button reads "Set".
    {"GOF", "", 1, "012C", "", "", "13950", "11200", "70MHz", {" :  Receive Frequency = 11200 MHz"}},
    {"GOF", "", 1, "012C000000C8", "", "", "13950", "11100", "70MHz", {" :  Receive Frequency = 11100 MHz"}},
    {"GOF", "", 1, "012C", "", "typing", "13950", "typing", "70MHz", {}, nullptr, false, true, "Set"},
    {"GOF", "", 2, "0064", "", "typing", "13950", "11350", "70MHz", {" :  Receive Frequency = 11350 MHz"}, nullptr,
     false, true, "Set"},
    // JUV: start and step; the receive frequency follows the transmit one, unlogged; an
    // L-band model shows its IF output.
    {"JUV", "", 1, "0000", "", "", "7900", "1000", "4950MHz", {" :  Transmit Frequency = 7900 MHz"}, nullptr, true},
    {"JUV", "XJUV", 1, "012C0000FFFF", "8050", "", "8050", "1150", "70MHz", {}},
    {"JUV", "", 1, "012C", "8050", "", "8050", "1150", "4800MHz", {}, nullptr, true},
    {"JUV", "", 0, "012C", "8050", "", "8050", "150", "5800MHz", {}, nullptr, true},
    {"JUV", "", 5, "012C", "8050", "1000", "8050", "1000", "4950MHz", {}, nullptr, true},
    // ECKWF by sub-type; the receive step is always band 1's.
    {"ECKWF", "XKWF", 2, "012C00000064", "7950", "", "7950", "3725", "70MHz", {}},
    {"ECKWF", "ECJUV", 1, "012C00000064", "8050", "", "8050", "1100", "70MHz", {}, "ECJUV"},
    {"ECKWF", "ECKWF", 2, "012C00000064", "", "", "13800", "11050", "70MHz", {" :  Transmit Frequency = 13800 MHz"}},
    {"ECKWF", "XKWF", 5, "012C00000064", "7950", "keep", "7950", "keep", "70MHz", {}},
    // RUX: no receive frequency.
    {"RUX", "", 1, "012C0000012C", "", "keep", "14250", "keep", "70MHz", {" :  Transmit Frequency = 14250 MHz"}},
    // A family without a transmit rule touches nothing.
    {"BUC", "", 1, "012C0000012C", "keep", "keep", "keep", "keep", "70MHz", {}},
};

class FreqReply : public ReplyFixture, public ::testing::WithParamInterface<FreqCase> {
protected:
    FreqReply() {
        // One plan for every family, so each rule gives its own numbers.
        st.F_varTx_Freq_Start = 7900;
        st.F_varTx_Step_Size = 0.5;
        st.TxFreq_ForChannlZero = 13950;
        st.Tx_Comm_Dem = 1;
        st.F_varRx_Freq_Start = {QVariant(), 1000, 3625, 3700, 3800};
        st.F_varRx_Step_Size = {QVariant(), 1, 0.5, 0.25, 0.125};
        st.RxFreq_ForChannlZero = {QVariant(), 10900, 11150, 11650, 12200};
        st.Rx_Comm_Dem = {QVariant(), 1, 2, 3, 4};
    }
};

TEST_P(FreqReply, ShowsAndLogsByFamilyAndPlan) {
    const FreqCase& c = GetParam();
    st.mstrDeviceProtocolType = QLatin1String(c.family);
    st.F_subDeviceProtocolType = QLatin1String(c.sub);
    st.RxFreqBand = c.band;
    st.F_blnLBandJUVSelected = c.lBand;
    st.mbIsKukwfNotVek95 = c.kukwfNotVek95;
    unit.txtbxTxFreq->setText(QLatin1String(c.txBefore));
    unit.txtbxRxFreq->setText(QLatin1String(c.rxBefore));
    unit.cmdRxFreq->setText(QLatin1String(c.rxButton));
    if (QLatin1String(c.rxBefore) == QLatin1String("1000")) unit.lblIFOut->setText(QStringLiteral("old"));

    Decode_FreqBytes(ctx, QLatin1String(c.payload));

    EXPECT_EQ(unit.txtbxTxFreq->text(), QLatin1String(c.tx));
    EXPECT_EQ(unit.txtbxRxFreq->text(), QLatin1String(c.rx));
    EXPECT_EQ(unit.lblIFOut->text(), QLatin1String(c.ifOut));
    QStringList want;
    const QString label = QLatin1String(c.label ? c.label : c.family);
    for (const char* s : c.lines) want << statusLine(label, QLatin1String(s));
    EXPECT_EQ(logLines(), want);
    EXPECT_EQ(st.C_blnPresent_ProcName.toString(), QStringLiteral("Decode_FreqBytes: ") + QLatin1String(c.payload));
}

INSTANTIATE_TEST_SUITE_P(Table, FreqReply, ::testing::ValuesIn(kCases));

// Plan members are variants: a numeric text computes, a text that is no number leaves the box.
TEST_F(ReplyFixture, FreqReplyPlanTextsAndMissingControls) {
    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    st.mbIsKukwfNotVek95 = true;
    st.TxFreq_ForChannlZero = QStringLiteral(" 13950 ");
    st.Tx_Comm_Dem = QStringLiteral("0.125");
    st.RxFreq_ForChannlZero[1] = QStringLiteral("n/a");
    st.Rx_Comm_Dem[1] = 1;
    unit.txtbxRxFreq->setText(QStringLiteral("keep"));
    Decode_FreqBytes(ctx, QStringLiteral("0003000000C8"));
    EXPECT_EQ(unit.txtbxTxFreq->text(), QStringLiteral("13950.375"));
    EXPECT_EQ(unit.txtbxRxFreq->text(), QStringLiteral("keep"));
    EXPECT_EQ(logLines(), QStringList{statusLine("KUKWF", " :  Transmit Frequency = 13950.375 MHz")});

    // No unit screen: nothing to show, nothing to compare, nothing logged.
    clearLog();
    ctx.unit = nullptr;
    Decode_FreqBytes(ctx, QStringLiteral("0003000000C8"));
    EXPECT_TRUE(logLines().isEmpty());
}

}  // namespace
