// The CKWF line's binary status: the status bytes in the byte buffer, the channel shown as the
// transmit and receive frequency of the shipped plan, and the transmit line on a change.
#include "StatusFixture.h"

#include "models/driverfiles.h"

#include <QLineEdit>

using namespace vmc;
using namespace vmc::test;

namespace {

const QByteArray kReply("S\x7E\x2D\x06\x02\x08\x04\x00" "A", 9);

class CkwfStatus : public StatusFixture {
protected:
    CkwfStatus() {
        st.mstrDeviceProtocolType = QStringLiteral("CKWF");
        st.F_strLastSelectedModel_CKWF = QStringLiteral("QTW5718004");
        st.config = QStringLiteral("QTW554S.txt");
        st.RxFreqBand = 1;
        Load_ODUConfigDriver(ctx);
        st.F_strODU_A_Addr = QStringLiteral("A");
        st.F_strODU_B_Addr = QStringLiteral("B");
        st.Dest_Address_ID = QStringLiteral("A");
        st.mabRxBytes = kReply;
    }
    QStringList txLines() const { return logLines().filter(QStringLiteral("Transmit Frequency")); }
    // Status byte 1 as the record took it.
    static int StatusByte1(const StatusRecord& r) {
        int v = 0;
        for (int i = 0; i < 8; ++i) v |= r.aintBits3[i] << i;
        return v;
    }
};

TEST_F(CkwfStatus, TheShippedRecordShowsChannel25AndLogsANewTransmitFrequencyOnce) {
    ASSERT_EQ(VarText(st.TxFreq_ForChannlZero), QStringLiteral("431"));
    ASSERT_EQ(VarText(st.F_varTx_Freq_Start), QStringLiteral("6725"));
    ASSERT_EQ(VarText(st.F_varTx_Step_Size), QStringLiteral("5"));
    ASSERT_EQ(VarText(st.UC_Gain_Stop), QStringLiteral("31"));
    ASSERT_EQ(VarText(st.DC_Gain_Stop), QStringLiteral("31"));

    const StatusRecord& r = decode(QStringLiteral("1-8"));
    EXPECT_EQ(unit.txtbxTxFreq->text(), QStringLiteral("6850"));
    EXPECT_EQ(unit.txtbxRxFreq->text(), QStringLiteral("4625"));
    EXPECT_EQ(Describe(r.varUCAttn), "\"27\"");
    EXPECT_EQ(Describe(r.varDCAttn), "\"23\"");
    QStringList lines = txLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QStringLiteral("Date: ") + p.dateText() + QStringLiteral(" Time: ") + p.timeText() +
                            QStringLiteral(" Status Update of CKWF-ID: A :  Transmit Frequency = 6850 MHz"));

    decode(QStringLiteral("1-8"));
    EXPECT_EQ(txLines().size(), 1);

    st.mabRxBytes[3] = 0x07;  // channel 26
    decode(QStringLiteral("1-8"));
    lines = txLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("-ID: A :  Transmit Frequency = 6855 MHz")));
    EXPECT_EQ(unit.txtbxTxFreq->text(), QStringLiteral("6855"));
}

TEST_F(CkwfStatus, OnTheRcuScreenEachUnitIsComparedWithItsOwnMemory) {
    st.mbRCUScreenShown = true;
    unit.txtbxTxFreq->setText(QStringLiteral("6850"));  // the box does not count there
    for (const char* unitId : {"A", "B", "A", "B"}) {
        st.Dest_Address_ID = QLatin1String(unitId);
        st.mabRxBytes[8] = unitId[0];
        decode(QStringLiteral("1-8"));
    }
    const QStringList lines = txLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("CKWF-ID: A :  Transmit Frequency = 6850 MHz")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("CKWF-ID: B :  Transmit Frequency = 6850 MHz")));
    EXPECT_EQ(st.msngLastTxFreq_A, 6850.0f);
    EXPECT_EQ(st.msngLastTxFreq_B, 6850.0f);

    st.mabRxBytes[3] = 0x07;
    decode(QStringLiteral("1-8"));  // B again, on channel 26
    EXPECT_EQ(txLines().size(), 3);
    EXPECT_EQ(st.msngLastTxFreq_A, 6850.0f);
    EXPECT_EQ(st.msngLastTxFreq_B, 6855.0f);
    EXPECT_EQ(unit.txtbxTxFreq->text(), QStringLiteral("6855"));
}

struct BitsCase {
    uint8_t byte1, byte4;
    Flags flags;
    int local, fanNotFitted, fanOK;
};

// clang-format off
//                       Det On OK UC DC DCAg UCAg Fix BUC DCSyn UCSyn TxL Mask LNA LNB Rx
const BitsCase kBits[] = {
    {0x7E, 2, {{0, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0}}, 0, 0, 1},
    {0x5E, 2, {{1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0}}, 0, 0, 1},  // bit 5 clear: detector alarm
    {0x76, 1, {{0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}}, 0, 1, 0},  // synthesizers; no fan fitted
    {0x01, 0, {{1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}}, 1, 0, 0},  // local, everything in alarm, fan alarm
    {0xFF, 3, {{0, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0}}, 1, 1, 1},
};
// clang-format on

TEST_F(CkwfStatus, StatusBytesOneAndFourGiveTheFlagsTheFanAndTheControl) {
    for (const BitsCase& c : kBits) {
        SCOPED_TRACE(testing::Message() << "byte 1 " << int(c.byte1) << ", byte 4 " << int(c.byte4));
        st.mabRxBytes[1] = char(c.byte1);
        st.mabRxBytes[4] = char(c.byte4);
        const StatusRecord& r = decode(QStringLiteral("1-8"));
        EXPECT_EQ(FlagsOf(r), c.flags);
        EXPECT_EQ(r.intLocalCtrl, c.local);
        EXPECT_EQ(r.intFanNotFitted, c.fanNotFitted);
        EXPECT_EQ(r.intFanOK, c.fanOK);
        EXPECT_EQ(r.aintBits2, NoBits());
    }
}

// The first index, before the "-", is where status byte 1 is read; an argument without one
// reads from index 0. Seven bytes that do not all lie in the buffer are no status: nothing
// runs, nothing is shown or logged.
TEST_F(CkwfStatus, ArgumentsAndIndexesPastTheBuffer) {
    struct Arg {
        const char* arg;
        int byte1;
        const char* uc;
        const char* dc;
    };
    const Arg args[] = {
        {"1-8", 0x7E, "\"27\"", "\"23\""}, {"", 0x53, "\"23\"", "\"29\""},    {"-", 0x53, "\"23\"", "\"29\""},
        {"x-y", 0x53, "\"23\"", "\"29\""}, {"0-7", 0x53, "\"23\"", "\"29\""}, {"2-9", 0x2D, "\"31\"", "\"27\""},
        {"-2-3", 0x53, "\"23\"", "\"29\""},
    };
    for (const Arg& a : args) {
        SCOPED_TRACE(a.arg);
        const StatusRecord& r = decode(QLatin1String(a.arg));
        EXPECT_EQ(StatusByte1(r), a.byte1);
        EXPECT_EQ(Describe(r.varUCAttn), a.uc);
        EXPECT_EQ(Describe(r.varDCAttn), a.dc);
    }
    const QStringList before = logLines();
    auto refused = [&](const char* arg) {
        steps.calls.clear();
        unit.txtbxTxFreq->setText(QStringLiteral("x"));
        Decode_StatBytes(ctx, QLatin1String(arg));
        return steps.calls.empty() && unit.txtbxTxFreq->text() == QLatin1String("x") && logLines() == before;
    };
    for (const char* arg : {"3-10", "5-12", "8-9", "65535-2"}) EXPECT_TRUE(refused(arg)) << arg;
    st.mabRxBytes = kReply.left(7);
    EXPECT_TRUE(refused("1-8"));
    st.mabRxBytes.clear();
    EXPECT_TRUE(refused("1-8"));
}

TEST_F(CkwfStatus, AReceiveBandOutsideOneToFourLeavesTheReceiveBox) {
    for (int band : {0, 5, -1}) {
        unit.txtbxRxFreq->setText(QStringLiteral("x"));
        st.RxFreqBand = band;
        decode(QStringLiteral("1-8"));
        EXPECT_EQ(unit.txtbxRxFreq->text(), QStringLiteral("x")) << band;
        EXPECT_EQ(unit.txtbxTxFreq->text(), QStringLiteral("6850"));
    }
}

}  // namespace
