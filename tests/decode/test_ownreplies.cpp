// The three replies the dispatcher reads itself: the "EQ" coefficients, the RCU status framing
// and the CKWF line's binary status framing; and the bad input each must survive.
#include "DispatchFixture.h"

#include "comm/transceiver.h"
#include "core/colors.h"
#include "support/ScriptedPeer.h"
#include "support/SimSerialPort.h"

#include <functional>
#include <random>

using namespace vmc;
using namespace vmc::test;

namespace {

class OwnReplies : public DispatchFixture {
protected:
    std::vector<int> coefficients() const {
        return {st.F_intJUV_PwrCal_Coeff_A.toInt(), st.F_intJUV_PwrCal_Coeff_B.toInt(), st.F_intJUV_PwrCal_Coeff_C.toInt(),
                st.F_intJUV_PwrCal_Coeff_D};
    }
    void rcu(const QByteArray& text) {
        st.mstrDeviceProtocolType = QStringLiteral("RCU_Status");
        comm.LinPC_Connection->setBorderColor(kGrey);
        rcuShown.clear();
        dispatch("VVVVV", text);
    }
    void ckwf(const QByteArray& bytes, const char* dest = "A") {
        st.mstrDeviceProtocolType = QStringLiteral("CKWF");
        st.Dest_Address_ID = QLatin1String(dest);
        st.mabRxBytes = bytes;  // the status decoder reads the bytes at the places it is given
        decoders.calls.clear();
        dispatch("QQQQA", bytes, ReplyForm::Bytes);
    }
};

TEST_F(OwnReplies, PowerCalibrationCoefficients) {
    struct Case {
        const char* version;
        const char* data;
        std::vector<int> want;  // from 1, 2, 3, 4
    };
    const Case cases[] = {
        {"00.1", "0A141E28", {255, 255, 255, 255}},
        {"00.0", "", {255, 255, 255, 255}},
        {"00.2", "0A141E28", {10, 20, 30, 40}},
        {"01.2", "0a141e28FF", {10, 20, 30, 40}},
        // A short payload: what stands after it is the checksum, and the missing pairs keep
        // their coefficients.
        {"00.2", "0A14", {10, 20, 3, 4}},
        {"00.2", "0A1", {10, 2, 3, 4}},
        {"00.2", "0AZZ1E 8", {10, 2, 30, 4}},
        {"ab", "0A141E28", {1, 2, 3, 4}},  // no version number: neither rule
    };
    st.mstrDeviceProtocolType = QStringLiteral("JUV");
    st.Dest_Address_ID = QStringLiteral("001");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.data);
        st.F_varFirmVer = QLatin1String(c.version);
        st.F_intJUV_PwrCal_Coeff_A = 1;
        st.F_intJUV_PwrCal_Coeff_B = 2;
        st.F_intJUV_PwrCal_Coeff_C = 3;
        st.F_intJUV_PwrCal_Coeff_D = 4;
        dispatch(frameTo("001", "EQ"), replyFrom("001", "EQ", c.data));
        EXPECT_EQ(coefficients(), c.want);
    }
    // After an operator command they stay.
    st.mbReplyAddressOnly = true;
    st.F_varFirmVer = QStringLiteral("00.2");
    dispatch(frameTo("001", "EQ"), replyFrom("001", "EQ", "0A141E28"));
    EXPECT_EQ(coefficients(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(OwnReplies, RcuStatusFraming) {
    struct Case {
        QByteArray text;
        QByteArray shown;  // empty: not shown, the PC line red
    };
    const QByteArray status = "H\x5F" "0\x21HHHH";
    const Case cases[] = {
        {"xy" + status, status},             // stray characters before the first "H" go
        {status + "\r", status},             // cut after the trailer
        {"h\x5F" "0\x21HHHH", ""},           // a lower-case start: nothing cut, nothing shown
        {"H\x5F" "0\x21hhhh", ""},           // the final test wants upper case
        {"xxh\x5F" "0\x21HHHH", ""},         // the cut finds "h" and keeps it
        {"HHHH", "HHHH"},
        {"HHHHxyz", "HHHH"},                 // the trailer first
        {"H\x5F" "0\x21hHHHx", ""},         // cut after the first trailer in either case, then refused
        {"abc", ""},
        {"", ""},
        {QByteArray("\0H\xff\rHHHH", 8), QByteArray("H\xff\rHHHH", 7)},
        {QByteArray(1 << 20, 'H'), QByteArray(1 << 20, 'H')},
        {QByteArray(1 << 20, 'h'), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.left(20).toHex().toStdString());
        st.F_strReply_Address_ID = QStringLiteral("001");
        rcu(c.text);
        EXPECT_EQ(st.F_strReply_Address_ID, QStringLiteral("R"));
        EXPECT_EQ(rcuShown, c.shown.isEmpty() ? std::vector<QByteArray>{} : std::vector<QByteArray>{c.shown});
        EXPECT_EQ(comm.LinPC_Connection->BorderColor(), c.shown.isEmpty() ? kRed : kGreen);
    }
    // Operator commands do not matter here.
    st.mbReplyAddressOnly = true;
    rcu(status);
    EXPECT_EQ(rcuShown.size(), 1u);
    EXPECT_FALSE(st.mbReplyAddressOnly);
}

TEST_F(OwnReplies, TheRcuLineStaysRedAfterTheExchangeOfABadlyFramedReply) {
    BuildCommPanel(comm, &host, p);  // the real panel, with the pacing timer
    ctx.comm = &comm;
    AttachSerialLine(ctx);
    ctx.ProcessRecvMsg = [this](const Reply& reply) { return ProcessRecvMsg(ctx, reply); };
    ScriptedPeer peer(p.port());
    st.mstrDeviceProtocolType = QStringLiteral("RCU_Status");
    st.Source_Address_ID = QStringLiteral("999");
    for (const QByteArray& reply : {QByteArray("h\x5F" "0\x21HHHH"), QByteArray("H\x5F" "0\x21HHHH")}) {
        SCOPED_TRACE(reply.left(1).toStdString());
        peer.add({"xxxxxVVVVV", reply, 0.05, 1});
        comm.LinPC_Connection->setBorderColor(kGrey);
        EXPECT_TRUE(CmdTransceiver(ctx, "VVVVV", 5, 1, true));
        EXPECT_EQ(comm.LinPC_Connection->BorderColor(), reply[0] == 'H' ? kGreen : kRed);
    }
}

TEST_F(OwnReplies, CkwfStatusFraming) {
    const QByteArray status("S\x7E\x2D\x06\x02\x08\x04\x00", 8);
    struct Case {
        QByteArray bytes;
        const char* dest;
        const char* decoded;  // the index text, null for none
    };
    const Case cases[] = {
        {status + 'A', "A", "1-8"},
        {status + 'B', "A", nullptr},   // another unit's
        {status, "A", "1-8"},           // the address byte is looked at only when it is there
        {"xy" + status + 'A', "A", "3-10"},
        {status + "AZZ", "A", "1-8"},
        {status + 'A', "", nullptr},    // no address to compare with
        {status + 'a', "A", nullptr},
        {status.left(7), "A", nullptr},  // seven bytes from "S"
        {"", "A", nullptr},
        {"1234567890A", "A", nullptr},  // no "S"
        {"1234567S", "A", nullptr},     // "S" last
        {"SS234567A", "A", "1-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes.toHex().toStdString() << " to " << c.dest);
        st.F_strReply_Address_ID = QStringLiteral("old");
        st.mbReplyAddressOnly = true;
        ckwf(c.bytes, c.dest);
        std::vector<DecoderCall> want;
        if (c.decoded) want.push_back({QStringLiteral("Decode_StatBytes"), QLatin1String(c.decoded)});
        EXPECT_EQ(decoders.calls, want);
        for (const DecoderCall& call : decoders.calls) EXPECT_EQ(call.replyAddress, QLatin1String(c.dest));
        EXPECT_EQ(st.F_strReply_Address_ID, QLatin1String(c.dest));
        EXPECT_FALSE(st.mbReplyAddressOnly);
    }
    // Noise: whatever it holds, a decoded index pair points at the first "S" and its address.
    std::mt19937 rng(5);
    QByteArray noise(3000, '\0');
    for (int round = 0; round < 50; ++round) {
        for (char& b : noise) b = char(rng() % 256);
        ckwf(noise);
        for (const DecoderCall& call : decoders.calls) {
            const qsizetype p = call.payload.section(QLatin1Char('-'), 0, 0).toInt();
            EXPECT_EQ(p, noise.indexOf('S') + 1);
            EXPECT_EQ(call.payload, QString::number(p) + QLatin1Char('-') + QString::number(p + 7));
            if (p + 7 < noise.size()) {
                EXPECT_EQ(noise[p + 7], 'A');
            }
        }
    }
}

// Empty, cut, unchecked, 3000 characters, with NUL, CR and bytes above 127, to a unit, the
// converter family and an indoor SSPA: a frame that fails the check reaches no decoder and is
// nobody's; one that passes it hands its decoder exactly its payload (the SSPA model drops what
// it cannot read), and nothing else changes.
TEST_F(OwnReplies, TextRepliesOfEveryShapeTakeTheFailurePath) {
    const QByteArray kZeros(2989, '0');
    struct Case {
        std::function<QByteArray(const QByteArray& code)> text;
        const char* unitPayload;     // null: no decoder runs
        const char* boosterPayload;  // the same for the SSPA, which decodes no empty payload
        const char* address;         // F_strReply_Address_ID afterwards
    };
    const Case cases[] = {
        {[](const QByteArray&) { return QByteArray(); }, nullptr, nullptr, ""},
        {[](const QByteArray& c) { return "G001999" + c; }, nullptr, nullptr, ""},
        {[](const QByteArray& c) { return "G001999" + c + "12"; }, nullptr, nullptr, ""},
        {[](const QByteArray& c) { return Checked("001999" + c); }, nullptr, nullptr, "001"},
        {[](const QByteArray& c) { return Checked("001999" + c + "0"); }, "", nullptr, "001"},
        {[](const QByteArray& c) { return Checked("001999" + c + "1X"); }, "X", "X", "001"},
        {[](const QByteArray&) { return QByteArray(3000, 'G'); }, nullptr, nullptr, ""},
        {[](const QByteArray& c) { return QByteArray("G001\0" "99", 7) + c + "1\xff\r"; }, nullptr, nullptr, ""},
        {[](const QByteArray&) { return QByteArray("\r\r\r"); }, nullptr, nullptr, ""},
        {[](const QByteArray&) { return QByteArray(3000, '\xff'); }, nullptr, nullptr, ""},
        {[](const QByteArray& c) { return Checked("001999" + c + "0" + QByteArray(2989, '0')); }, "zeros", "zeros", "001"},
    };
    for (const char* type : {"KUKWF", "VEK1585", "booster"}) {
        const bool booster = QByteArray(type) == "booster";
        const QByteArray code = booster ? "BS" : "AS";
        const QString decoder = QByteArray(type) == "VEK1585" ? QStringLiteral("Decode_RcfStatBytes") : QStringLiteral("Decode_StatBytes");
        st.mstrDeviceProtocolType = booster ? QStringLiteral("KUKWF") : QLatin1String(type);
        st.mbSSPAProtocolMode = booster;
        st.menBoosterModel = booster ? 2 : 0;
        st.Dest_Address_ID = QStringLiteral("001");
        for (const Case& c : cases) {
            const QByteArray text = c.text(code);
            SCOPED_TRACE(testing::Message() << type << " " << text.left(16).toHex().toStdString());
            decoders.calls.clear();
            st.F_strReply_Address_ID = QStringLiteral("old");
            dispatch(frameTo("001", code), text);
            const char* payload = booster ? c.boosterPayload : c.unitPayload;
            std::vector<DecoderCall> want;
            if (payload)
                want.push_back({decoder, QByteArray(payload) == "zeros" ? QString::fromLatin1(kZeros) : QLatin1String(payload)});
            EXPECT_EQ(decoders.calls, want);
            EXPECT_EQ(st.F_strReply_Address_ID, QLatin1String(c.address));
            EXPECT_FALSE(st.mbReplyAddressOnly);
            for (const QStringList& u : updates) EXPECT_TRUE(u.isEmpty());
            EXPECT_EQ(unit.lblBstrRFOut->text(), QStringLiteral("35"));
            EXPECT_EQ(unit.lblSSPATemp->text(), QString());
        }
    }
}

}  // namespace
