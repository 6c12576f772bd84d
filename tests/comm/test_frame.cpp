#include "comm/frame.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <random>

using namespace vmc;
using vmc::test::SimPlatform;

namespace {

QByteArray finished(MainState& st, const QByteArray& body) { return FinishFrame(st, body + '\r'); }

}  // namespace

TEST(Frame, WorkedExamplesAndChecksumDigits) {
    struct Case { const char* body; const char* checksum; const char* frame; };
    const Case cases[] = {
        {"999000NO", "D8", "G999000NOD8\r"},             // the poll cycle's opening request, broadcast
        {"999001SO", "DE", "G999001SODE\r"},             // SSPA on to unit 001
        {"999001F2400A0", "B9", "G999001F2400A0B9\r"},   // receive frequency, channel code 00A0
        {"999000AAM", "0A", "G999000AAM0A\r"},           // a sum of 10 keeps its leading zero
    };
    for (const auto& c : cases) {
        MainState st;
        SCOPED_TRACE(c.body);
        EXPECT_EQ(chksummer(QByteArray(c.body) + '\r'), QByteArray(c.checksum));
        EXPECT_EQ(finished(st, c.body), QByteArray(c.frame));
        EXPECT_EQ(st.mstrLastTxChecksum, QByteArray(c.checksum));
    }
    // The checksum stops at the first CR; Txcoder drops only the body's last character.
    EXPECT_EQ(chksummer("999000NO\rZZ\r"), QByteArray("D8"));
    MainState st;
    st.mstrLastTxChecksum = "D8";
    EXPECT_EQ(Txcoder(st, "999000NO\r"), QByteArray("G999000NOD8\r"));
}

TEST(Frame, CheckChksumRestartsThePollCycleOnFailure) {
    MainState st;
    st.mnCurrentDeviceIndex = 4;  // FCKWF: the cycle begins at step 2
    st.mnFirstPollIndex[4] = 2;
    st.mnPollIndex = 5;
    EXPECT_TRUE(Check_chksum(st, "G999000NOD8\r"));
    EXPECT_EQ(st.mnPollIndex, 5);
    EXPECT_FALSE(Check_chksum(st, "G999000NOD9\r"));
    EXPECT_EQ(st.mnPollIndex, 2);
    // Too short to hold a checksum at all.
    for (const char* s : {"", "G", "G\r", "GD8"}) {
        st.mnPollIndex = 5;
        EXPECT_FALSE(Check_chksum(st, s)) << s;
        EXPECT_EQ(st.mnPollIndex, 2);
    }
}

class ReplyCheck : public ::testing::Test {
protected:
    ReplyCheck() {
        ctx.platform = &p;
        ctx.st = &st;
        ctx.setDeviceIdText = [this](const QString& s) { deviceIds << s; };
        ctx.setStatusText = [this](const QString& s) { status << QStringLiteral("text:") + s; };
        ctx.showStatus = [this](bool on) {
            status << (on ? QStringLiteral("show") : QStringLiteral("hide"));
            if (!on) hiddenAtUs = p.nowUs();
        };
        st.Source_Address_ID = QStringLiteral("999");
        st.mnCurrentDeviceIndex = 1;
        st.mnFirstPollIndex[1] = 1;
        st.mnPollIndex = 5;
        st.mbNODFrameSent = true;
    }
    bool check(const QByteArray& sent, const QByteArray& received) {
        rx = received;
        code = "??";
        return CheckTextReplyFrame(ctx, sent, rx, code);
    }
    SimPlatform p;
    MainState st;
    Context ctx;
    QStringList deviceIds, status;
    QByteArray rx;  // the reply checked, as the check leaves it
    QByteArray code;
    int64_t hiddenAtUs = -1;
};

TEST_F(ReplyCheck, Table) {
    const QByteArray so = "G999001SODE\r";
    const QByteArray setId = "G999001ID63030322A\r";  // unit 001 is given the address 002
    struct Case {
        const char* name;
        QByteArray sent, received;
        bool ok;
        QByteArray stored;      // the reply afterwards
        QByteArray replyCode;   // "??" when none was handed back
        bool nodCleared;        // mbNODFrameSent cleared
        bool pollRestarted;     // mnPollIndex back at the first step
        const char* shown;      // txtDeviceID, nullptr when untouched
    };
    const Case cases[] = {
        {"good reply: 12 characters store 11", so, "G001999SODE\r", true, "G999001SODE", "SO", false, false, "001"},
        {"one stray character", so, "xG001999SODE\r", true, "G999001SODE", "SO", false, false, "001"},
        {"two stray characters", so, "\x7f\x01G001999SODE\r", true, "G999001SODE", "SO", true, false, "001"},
        {"many stray characters", so, "0123456789G001999SODE\r", true, "G999001SODE", "SO", true, false, "001"},
        {"text after the CR, no second CR", so, "G001999SODE\rjunk", true, "G999001SODE", "SO", false, false, "001"},
        // A text that ends in a CR is not cut: a second reply in it makes it no frame.
        {"a second reply after the first", so, "G001999SODE\rG002999SODF\r", false, "G001999SODE\rG002999SODF\r", "??", false, true, nullptr},
        // The checksum stops at the first CR: text after it whose last two characters happen to
        // be the first part's checksum would pass into the decoders unchecked.
        {"a CR inside, the end matching the first part", so, "G001999SODE\r\x03\x02junk67\r", false,
         "G001999SODE\r\x03\x02junk67\r", "??", false, true, nullptr},
        // The start is found ignoring case, but the reply must begin with "G".
        {"lower-case start character", so, "g001999SODE\r", false, "g001999SODE\r", "??", false, true, nullptr},
        {"stray g is taken for the start and fails", so, "gG001999SODE\r", false, "gG001999SODE\r", "??", false, true, nullptr},
        {"wrong checksum", so, "G001999SODF\r", false, "G001999SODF\r", "??", false, true, nullptr},
        {"lower-case checksum digits", so, "G001999SOde\r", false, "G001999SOde\r", "??", false, true, nullptr},
        {"wrong echoed code", so, "G001999SFD5\r", false, "G999001SFD5", "SF", false, false, "001"},
        {"reply from another unit", so, "G002999SODF\r", false, "G999002SODF", "SO", false, false, nullptr},
        {"host address is not checked", so, "G001123SOC9\r", true, "G123001SOC9", "SO", false, false, "001"},
        {"broadcast: any unit answers", "G999000NOD8\r", "G001999NOD9\r", true, "G999001NOD9", "NO", false, false, "001"},
        {"set address: reply from the new address", setId, "G002999IDCA\r", true, "G999002IDCA", "ID", false, false, "002"},
        {"set address: reply from the old address", setId, "G001999IDC9\r", true, "G999001IDC9", "ID", false, false, "001"},
        {"set address: reply from a third unit", setId, "G003999IDCB\r", false, "G999003IDCB", "ID", false, false, nullptr},
        {"four data characters store 16", "G999001F2400A0B9\r", "G001999F2400A0B9\r", true, "G999001F2400A0B9", "F2", false, false, "001"},
        {"no CR", so, "G001999SODE", false, "G001999SODE", "??", false, true, nullptr},
        {"no start character", so, "001999SODE\r", false, "001999SODE\r", "??", false, true, nullptr},
        {"empty buffer", so, "", false, "", "??", false, true, nullptr},
        {"checksum-valid but too short", so, "G00\r", false, "G00\r", "??", false, true, nullptr},
        {"CR only after stray text", so, "ab\r", false, "ab\r", "??", false, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        st.mnPollIndex = 5;
        st.mbNODFrameSent = true;
        deviceIds.clear();
        EXPECT_EQ(check(c.sent, c.received), c.ok);
        EXPECT_EQ(rx, c.stored);
        EXPECT_EQ(code, c.replyCode);
        EXPECT_EQ(st.mbNODFrameSent, !c.nodCleared);
        EXPECT_EQ(st.mnPollIndex, c.pollRestarted ? 1 : 5);
        EXPECT_EQ(deviceIds, c.shown ? QStringList{QString::fromLatin1(c.shown)} : QStringList{});
        EXPECT_TRUE(status.isEmpty()) << "polling shows no confirmation";
    }
}

TEST_F(ReplyCheck, OperatorCommandShowsConfirmationForHalfASecond) {
    st.mbReplyAddressOnly = true;
    const int64_t start = p.nowUs();
    EXPECT_TRUE(check("G999001SODE\r", "G001999SODE\r"));
    EXPECT_EQ(status, (QStringList{QStringLiteral("text:Command Confirmed!"), QStringLiteral("show"), QStringLiteral("hide")}));
    EXPECT_GE(hiddenAtUs - start, 500000);
    EXPECT_LT(hiddenAtUs - start, 600000);

    // What arrives during the pause (the receive handler appends it to the receive buffer)
    // stays out of the reply.
    status.clear();
    p.schedule(p.nowUs() + 200000, [this] { st.mstrRxMsg += "G001999ASD0\r\x02\x03"; });
    EXPECT_TRUE(check("G999001SODE\r", "G001999SODE\r"));
    EXPECT_EQ(rx, QByteArray("G999001SODE"));

    // A refused reply to an operator command confirms nothing.
    status.clear();
    EXPECT_FALSE(check("G999001SODE\r", "G001999SFD5\r"));
    EXPECT_TRUE(status.isEmpty());
}

TEST_F(ReplyCheck, BoosterReplyShowsTheUnitAddress) {
    st.mbSSPAProtocolMode = true;
    struct Case { const char* type; bool boosterWithMC; QStringList shown; };
    const Case cases[] = {
        {"KUKWF", true, {QStringLiteral("001")}},   // the booster 801 belongs to unit 001
        {"KUKWF", false, {QStringLiteral("801")}},  // a plain unit: addresses pass untranslated
        {"None", true, {QStringLiteral("801")}},    // no unit: the booster's own address
        {"CKWF", true, {}},                         // the box keeps its letter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        st.mstrDeviceProtocolType = QString::fromLatin1(c.type);
        st.F_blnBoosterWithMC = c.boosterWithMC;
        deviceIds.clear();
        EXPECT_TRUE(check("G999801BSD9\r", "G801999BSD9\r"));
        EXPECT_EQ(deviceIds, c.shown);
    }
}

TEST_F(ReplyCheck, NoiseIsRefusedWithoutReadingPastTheBuffer) {
    std::mt19937 rng(6);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray noise(3000, '\0');
    for (auto& b : noise) b = static_cast<char>(byte(rng));
    // Give the noise start characters and CRs so that every step has work to do.
    for (int i = 0; i < 3000; i += 97) noise[i] = (i % 2) ? 'G' : 'g';
    for (int i = 50; i < 3000; i += 211) noise[i] = '\r';
    EXPECT_FALSE(check("G999001SODE\r", noise));
    EXPECT_EQ(st.mnPollIndex, 1);
    EXPECT_LE(rx.size(), 3000);

    // Noise in front of a reply without any start character in it: dropped, reply accepted.
    QByteArray clean(3000, 'x');
    EXPECT_TRUE(check("G999001SODE\r", clean + "G001999SODE\r"));
    EXPECT_FALSE(st.mbNODFrameSent);
}
