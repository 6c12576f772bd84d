// The transceiver against a scripted unit in virtual time: attempts, texts, resynchronisation,
// checks, the binary wait of the CKWF line, the busy gate, midnight and the RTS line.
#include "linefixture.h"

#include "comm/replykind.h"
#include "core/colors.h"
#include "core/widgets/Shape.h"
#include "core/widgets/forecolor.h"

#include <QLabel>

using namespace vmc;
using namespace vmc::test;

namespace {

const QString kPrefix = QStringLiteral("Wait...updating KUKWF...");

struct SilentCase {
    const char* name;
    bool operatorCommand;
    std::vector<QString> texts;  // every text the status box shows, in order
    double pause;                // under "Establishing Remote M&C Link"
    int beeps;
};

class SilentUnit : public LineTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(SilentUnit, ThreeTransmissionsThenNoResponse) {
    const SilentCase& c = GetParam();
    st.mbReplyAddressOnly = c.operatorCommand;
    st.mnPollIndex = 5;
    SetStatusText(panel, kPrefix);
    statusTexts.clear();

    EXPECT_FALSE(exchange(kQuery));

    EXPECT_EQ(transmissionsOf(kQuery), 3);
    // A CR after each of the first two rejected replies, none after the last.
    EXPECT_EQ(p.port().writtenBytes(), "\r" + kQuery + "\r\r" + kQuery + "\r\r" + kQuery);
    EXPECT_EQ(statusSequence(), c.texts);
    EXPECT_EQ(p.beeps, c.beeps);
    const auto& s = statusTexts;
    ASSERT_GE(s.size(), 2u);
    EXPECT_NEAR((s[s.size() - 1].first - s[s.size() - 2].first) / 1e6, c.pause, 0.002);
    EXPECT_TRUE(panel.txtStatus->isHidden());
    EXPECT_EQ(panel.shpDataReceive->FillColor(), kRed);
    EXPECT_EQ(panel.shpDataSend->FillColor(), kWhite);
    EXPECT_FALSE(panel.lblODUCommSts->isHidden());
    EXPECT_EQ(st.mnPollIndex, 1);
    EXPECT_FALSE(st.mbTransmitInProgress);
    EXPECT_TRUE(dispatched.empty());
    EXPECT_EQ(traceLines().count(QStringLiteral("Invalid RX data")), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, SilentUnit,
    ::testing::Values(
        SilentCase{"Poll", false,
                   {kPrefix + ">", kPrefix + " >", kPrefix + "  >", "Establishing Remote M&C Link",
                    "No Response from KUKWF."},
                   0.5, 2},
        SilentCase{"Operator", true,
                   {"Sending....", "Sending Retry...1", "Sending Retry...2", "Establishing Remote M&C Link",
                    "No Response from KUKWF."},
                   0.3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineTest, SuccessDispatchesOnceAfterTheMinimumTime) {
    peer.add({kQuery, kReply, 0.02});
    const auto start = p.nowUs();
    EXPECT_TRUE(exchange(kQuery));
    EXPECT_EQ(dispatched, std::vector<QByteArray>{kQuery});
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].received, kReply);
    EXPECT_EQ(handed[0].form, ReplyForm::Text);
    EXPECT_EQ(transmissionsOf(kQuery), 1);
    EXPECT_GE(p.nowUs() - start, 300'000);
    EXPECT_LT(p.nowUs() - start, 310'000);
    EXPECT_EQ(panel.shpDataReceive->FillColor(), kGreen);
    EXPECT_TRUE(panel.lblODUCommSts->isHidden());
    EXPECT_FALSE(st.mbTransmitInProgress);
    EXPECT_EQ(p.beeps, 0);
}

struct ResyncCase {
    const char* name;
    QByteArray reply;
    bool ok;
    QByteArray stored;  // the reply handed to the dispatcher
    bool garbled;
};

class Resync : public LineTest, public ::testing::WithParamInterface<ResyncCase> {};

TEST_P(Resync, CutAtTheStartOrTheAddressPair) {
    const ResyncCase& c = GetParam();
    peer.add({kQuery, c.reply, 0.02});
    EXPECT_EQ(exchange(kQuery, 12, 1), c.ok);
    EXPECT_EQ(st.mbRxFrameGarbled, c.garbled);
    ASSERT_EQ(handed.size(), c.ok ? 1u : 0u);
    if (c.ok) {
        EXPECT_EQ(handed[0].received, c.stored);
    }
    // The receive buffer keeps the reply as it came.
    EXPECT_EQ(st.mstrRxMsg, c.reply);
    // The traffic line shows the reply as it came, before the cut.
    EXPECT_TRUE(traceLines().contains(QStringLiteral("[RX=") + QString::fromLatin1(c.reply) + "]"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Resync,
    ::testing::Values(ResyncCase{"Noise", "xx" + kReply, true, kReply, false},
                      ResyncCase{"LostG", "\x7f" + kReply.mid(1), true, kReply, false},
                      ResyncCase{"NeitherStartNorPair", "001998AS4ABCD00\r", false, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineTest, WrongCodeIsRetriedLikeAMissingReply) {
    peer.add({kQuery, Frame("001999AF4ABCD"), 0.02, 1});
    peer.add({kQuery, kReply, 0.02});
    EXPECT_TRUE(exchange(kQuery));
    EXPECT_EQ(transmissionsOf(kQuery), 2);
    EXPECT_EQ(p.port().writtenBytes(), "\r" + kQuery + "\r\r" + kQuery);
    EXPECT_EQ(p.beeps, 1);
    EXPECT_EQ(traceLines().count(QStringLiteral("Invalid RX data")), 1);
    EXPECT_EQ(dispatched.size(), 1u);
}

class BoosterOnUncheckedLine : public LineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BoosterOnUncheckedLine, ReplyWithoutTheSentCodeIsRetriedThenFails) {
    // On the RCU and CKWF lines the echoed code is not checked by position, only that it occurs.
    st.mstrDeviceProtocolType = QString::fromLatin1(GetParam());
    st.mbSSPAProtocolMode = true;
    const QByteArray tx = Frame("999801BS");
    peer.add({"xxxxx" + tx, Frame("801999XY"), 0.02, 3});
    EXPECT_FALSE(exchange(tx));
    EXPECT_EQ(p.port().writtenBytes().count(tx), 3);
    EXPECT_EQ(p.beeps, 3);  // one per reply lacking the code; none for the failure of a poll
    EXPECT_EQ(traceLines().count(QStringLiteral("Invalid RX data")), 0);
}

INSTANTIATE_TEST_SUITE_P(Lines, BoosterOnUncheckedLine, ::testing::Values("RCU_Status", "CKWF"));

TEST_F(LineTest, TheReplyTimeOutCountsFromTheEndOfTransmission) {
    struct Case {
        double delay;
        int transmissions;
    };
    // The reply wait opens when the frame has left (13 ticks of 5 ms) and lasts 0.8 s.
    for (const Case c : {Case{0.78, 1}, Case{0.82, 2}}) {
        SCOPED_TRACE(c.delay);
        p.port().clearWritten();
        ScriptedPeer late(p.port());
        late.add({kQuery, kReply, c.delay, 1});
        late.add({kQuery, kReply, 0.02});
        EXPECT_TRUE(exchange(kQuery));
        EXPECT_EQ(transmissionsOf(kQuery), c.transmissions);
        p.advance(2);  // let a stale reply arrive and be dropped before the next exchange
        st.mstrRxMsg.clear();
    }
}

TEST_F(LineTest, ShortReplyIsNotDecodedAndTheExchangeFails) {
    // Complete in the wait (14 characters with the noise), 10 after the cut.
    peer.add({kQuery, "xxxx" + Frame("001999AS").left(9) + "\r", 0.02});
    st.mnPollIndex = 6;
    EXPECT_FALSE(exchange(kQuery, 12, 3));
    EXPECT_EQ(transmissionsOf(kQuery), 1);
    EXPECT_TRUE(dispatched.empty());
    EXPECT_EQ(panel.shpDataReceive->FillColor(), kRed);
    EXPECT_FALSE(panel.lblODUCommSts->isHidden());
    EXPECT_EQ(st.mnPollIndex, 1);
    EXPECT_EQ(statusSequence().back(), QStringLiteral("Establishing Remote M&C Link"));
    EXPECT_TRUE(panel.txtStatus->isHidden());
}

TEST_F(LineTest, NoReplyNeededReturnsWhenTheTextHasLeft) {
    st.mbReplyAddressOnly = true;
    const QByteArray raw("PUUUA PUUUA");
    const auto start = p.nowUs();
    EXPECT_TRUE(exchange(raw, 0, 3, false));
    // Twelve ticks of pacing and the last character's time on the line; no 0.3 s minimum.
    EXPECT_LT(p.nowUs() - start, 100'000);
    EXPECT_EQ(p.port().writtenBytes(), "\r" + raw);
    EXPECT_EQ(statusSequence(), (std::vector<QString>{"Sending....", "Sending...Done."}));
    EXPECT_EQ(panel.shpDataReceive->FillColor(), kWhite);
    EXPECT_TRUE(dispatched.empty());
}

TEST_F(LineTest, TerminateRequestEndsBeforeSending) {
    st.mbTerminateTX = true;
    EXPECT_FALSE(exchange(kQuery));
    EXPECT_TRUE(p.port().writtenBytes().isEmpty());
    EXPECT_FALSE(st.mbTransmitInProgress);
}

// --- The CKWF line's binary status reply ----------------------------------------------------

class BinaryWait : public LineTest {
protected:
    BinaryWait() {
        st.mstrDeviceProtocolType = QStringLiteral("CKWF");
        st.Dest_Address_ID = QStringLiteral("A");
        st.mnCurrentDeviceIndex = 3;
        st.mnFirstPollIndex[3] = 1;
        st.mnLastPollIndex[3] = 6;
    }
    // Runs one status query answered by `reply`; returns the seconds the wait lasted.
    double run(const QByteArray& reply, bool expectOk) {
        peer.add({"xxxxx" + kStatusQuery, reply, 0.05, 1});
        traces.clear();
        EXPECT_EQ(exchange(kStatusQuery, 8, 1), expectOk);
        const auto txEnd = p.port().written().back().atUs;
        return (traceTime(QStringLiteral("[RX(CKWF)=")) - txEnd) / 1e6;
    }
    const QByteArray kStatusQuery{"RRRRA RRRRA"};
    const QByteArray kStatus{"S\x01\x02\x83\x04\x05\x06\x07", 8};
};

TEST_F(BinaryWait, StatusAndTheUnitsLetterEndTheWaitAtOnce) {
    const double waited = run(kStatus + "A", true);
    EXPECT_NEAR(waited, 0.05, 0.01);
    EXPECT_EQ(st.mabRxBytes, kStatus + "A");
    // Judged as text, handed on as the bytes read.
    EXPECT_TRUE(traceLines().contains(QStringLiteral("[RX(CKWF)=") + QString::fromLatin1("S\x01\x02&\x04\x05\x06\x07" "A") + "]"));
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].received, kStatus + "A");
    EXPECT_EQ(handed[0].form, ReplyForm::Bytes);
}

TEST_F(BinaryWait, StatusAloneEndsTheWaitButNeedsTheLetterSomewhere) {
    const double waited = run(kStatus, false);
    EXPECT_NEAR(waited, 0.05, 0.01);
    EXPECT_TRUE(dispatched.empty());
    // With the letter among the status bytes the same reply passes.
    const QByteArray withLetter("S\x01" "a\x03\x04\x05\x06\x07", 8);
    EXPECT_NEAR(run(withLetter, true), 0.05, 0.01);
    EXPECT_EQ(dispatched.size(), 1u);
}

TEST_F(BinaryWait, AnotherLetterWaitsForThirteenBytesOrTheTimeOut) {
    EXPECT_NEAR(run(kStatus + "B", false), 0.8, 0.01);
    p.advance(1);
    // 13 bytes end it as soon as they are held.
    EXPECT_NEAR(run(kStatus + "B" + "\x10\x11\x12\x13", false), 0.05, 0.01);
}

// --- One exchange at a time ------------------------------------------------------------------

TEST_F(LineTest, AnExchangeStartedInsideAnotherSendsNothingAndWaitsForNothing) {
    // Senders go through the line queue; one that bypassed it is refused at once instead of
    // stalling both exchanges.
    peer.add({kQuery, kReply, 0.2});
    bool second = true;
    int64_t secondTook = -1;
    p.schedule(p.nowUs() + 150'000, [&] {
        const auto t0 = p.nowUs();
        second = CmdTransceiver(ctx, Frame("999001AF"), 12, 3, true);
        secondTook = p.nowUs() - t0;
    });
    const auto start = p.nowUs();
    EXPECT_TRUE(exchange(kQuery));
    EXPECT_FALSE(second);
    EXPECT_EQ(secondTook, 0);
    EXPECT_LT(p.nowUs() - start, 310'000);  // the first one as it would have been alone
    EXPECT_EQ(p.port().writtenBytes(), "\r" + kQuery);
    EXPECT_EQ(dispatched, std::vector<QByteArray>{kQuery});
    EXPECT_FALSE(st.mbTransmitInProgress);
}

TEST_F(LineTest, AReplyTheCheckRefusesFailsTheExchange) {
    peer.add({kQuery, kReply, 0.02});
    ctx.ProcessRecvMsg = [](const Reply&) { return ReplyVerdict::Refused; };
    st.mnPollIndex = 5;
    EXPECT_FALSE(exchange(kQuery));
    EXPECT_EQ(transmissionsOf(kQuery), 1);  // no retry: the reply came, the check refused it
    EXPECT_EQ(st.mnPollIndex, 5);           // the check moves the cycle, not the transceiver
    EXPECT_EQ(panel.shpDataReceive->FillColor(), kRed);
    EXPECT_FALSE(panel.lblODUCommSts->isHidden());
}

TEST_F(LineTest, ExchangesAcrossMidnightKeepTheirTimeOuts) {
    SimPlatform late(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 900)));
    ctx.platform = &late;
    BuildCommPanel(panel, &host, late);
    AttachSerialLine(ctx);
    ScriptedPeer unit(late.port());
    const auto start = late.nowUs();
    EXPECT_FALSE(CmdTransceiver(ctx, kQuery, 12, 1, true));
    // 13 ticks of pacing, the 0.8 s wait, the 0.5 s pause: it neither hangs nor ends early.
    EXPECT_NEAR((late.nowUs() - start) / 1e6, 0.065 + 0.8 + 0.5, 0.01);

    unit.add({kQuery, kReply, 0.7});
    late.setNow(QDateTime(QDate(2027, 1, 1), QTime(23, 59, 59, 800)));
    EXPECT_TRUE(CmdTransceiver(ctx, kQuery, 12, 1, true));
    EXPECT_EQ(late.port().writtenBytes().count(kQuery), 2);
}

TEST_F(LineTest, RtsFollowsTheExchangeAndTheToggle) {
    struct Case {
        const char* type;
        bool invert, toggle;
        std::vector<bool> levels;
    };
    for (const Case& c : {Case{"KUKWF", true, true, {true, false}}, Case{"RCU_Status", true, true, {false, true}},
                          Case{"RCU_Status", false, true, {true, false}}, Case{"KUKWF", true, false, {true}}}) {
        SCOPED_TRACE(std::string(c.type) + (c.toggle ? " toggle" : ""));
        st.mstrDeviceProtocolType = QString::fromLatin1(c.type);
        st.F_blnInvertRTSBetwKwfRcu = c.invert;
        st.F_blnToggleRTSEnBetwnTxRx = c.toggle;
        EXPECT_TRUE(exchange(kQuery, 0, 1, false));
        p.port().rtsChanges.erase(p.port().rtsChanges.begin());  // the open sets the idle level
        std::vector<bool> levels;
        for (const auto& r : p.port().rtsChanges) levels.push_back(r.on);
        EXPECT_EQ(levels, c.levels);
        p.port().rtsChanges.clear();
        p.port().close();
    }
}

TEST_F(LineTest, WithTheToggleWhatArrivedWhileSendingReplacesTheBuffer) {
    // A half-duplex line echoes part of the frame while it goes out; the receive event gathers
    // it, and the toggle drops it before the reply wait.
    for (const bool toggle : {true, false}) {
        SCOPED_TRACE(toggle);
        st.F_blnToggleRTSEnBetwnTxRx = toggle;
        traces.clear();
        ScriptedPeer unit(p.port());
        unit.add({kQuery, kReply, 0.05});
        p.port().deliver("QQQQQ", 0.03);  // mid-pacing
        EXPECT_TRUE(exchange(kQuery));
        const QString expected = QStringLiteral("[RX=") + (toggle ? "" : "QQQQQ") + QString::fromLatin1(kReply) + "]";
        EXPECT_TRUE(traceLines().contains(expected)) << traceLines().join("|").toStdString();
    }
}

// --- Framing: lead-in, pacing and the SM booster ----------------------------------------------

struct FramingCase {
    const char* name;
    const char* type;
    bool booster;
    const char* boosterExt;
    bool rcuScreen, forcePacing;
    QByteArray lead;  // what goes before the frame
    bool paced;
};

class Framing : public LineTest, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(Framing, LeadInAndPacing) {
    const FramingCase& c = GetParam();
    st.mstrDeviceProtocolType = QString::fromLatin1(c.type);
    st.mbSSPAProtocolMode = c.booster;
    st.mstrBoosterModelExt = QString::fromLatin1(c.boosterExt);
    st.mbRCUScreenShown = c.rcuScreen;
    st.mbForceCharPacing = c.forcePacing;
    EXPECT_TRUE(exchange(kQuery, 0, 1, false));
    const QByteArray sent = c.lead + kQuery;
    EXPECT_EQ(p.port().writtenBytes(), sent);
    const auto& chunks = p.port().written();
    if (!c.paced) {
        EXPECT_EQ(chunks.size(), 1u);
        return;
    }
    ASSERT_EQ(chunks.size(), static_cast<size_t>(sent.size()));
    for (size_t i = 1; i < chunks.size(); ++i) EXPECT_EQ(chunks[i].atUs - chunks[i - 1].atUs, 5000) << i;
    EXPECT_TRUE(traceLines().contains(QStringLiteral("\r\n[TX=") + QString::fromLatin1(sent) + "]"));
}

INSTANTIATE_TEST_SUITE_P(
    Families, Framing,
    ::testing::Values(FramingCase{"Kukwf", "KUKWF", false, "", false, false, "\r", true},
                      FramingCase{"Juv", "JUV", false, "", false, false, "\r", true},
                      FramingCase{"Ckwf", "CKWF", true, "", false, false, "\rxxxxx", true},
                      FramingCase{"Fckwf", "FCKWF", false, "", false, false, "\rxxxxx", true},
                      FramingCase{"Eckwf", "ECKWF", false, "", false, false, "\rxxxxx", true},
                      FramingCase{"Rcu", "RCU_Status", false, "", true, true, "\rxxxxx", true},
                      FramingCase{"RcuScreenWhole", "KUKWF", false, "", true, false, "\r", false},
                      FramingCase{"RcuScreenForced", "KUKWF", false, "", true, true, "\r", true},
                      FramingCase{"SmBooster", "KUKWF", true, "SM", false, false, "", true},
                      FramingCase{"SmBoosterEckwf", "ECKWF", true, "SM", false, false, "xxxxx", true},
                      FramingCase{"SmBoosterWhole", "KUKWF", true, "SM", true, false, "", false},
                      FramingCase{"OtherBooster", "KUKWF", true, "AB", false, false, "\r", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineTest, SmBoosterIsToldYYYAfterARejectedReply) {
    st.mbSSPAProtocolMode = true;
    st.mstrBoosterModelExt = QStringLiteral("SM");
    const QByteArray tx = Frame("999801BS");
    const auto start = p.nowUs();
    EXPECT_FALSE(exchange(tx, 12, 2));
    EXPECT_EQ(p.port().writtenBytes(), tx + "YYY" + tx);
    // Booster time-out 1.0 s per attempt.
    EXPECT_GT(p.nowUs() - start, 2'000'000);
    EXPECT_EQ(statusSequence().back(), QStringLiteral("No Response from Booster."));
}

TEST_F(LineTest, TheCrAfterARejectedReplyLeavesBeforeTheNextAttempt) {
    // At 300 baud a character takes 33 ms on the line: the CR must still reach the unit.
    st.mstrBaudRate = QStringLiteral("300");
    std::vector<QByteArray> seen;
    p.port().onWritten = [&](const QByteArray& b) { seen.push_back(b); };
    EXPECT_FALSE(exchange(kQuery, 12, 2));
    QByteArray all;
    for (const auto& b : seen) all += b;
    EXPECT_EQ(all, "\r" + kQuery + "\r\r" + kQuery);
}

// --- The exchange label on the RCU screen ------------------------------------------------------

TEST_F(LineTest, FailureMarksTheUnitOnTheRcuScreen) {
    struct Case {
        const char* type;
        const char* dest;
        bool booster;
        const char* text;
    };
    st.mbRCUScreenShown = true;
    st.F_strODU_A_Addr = QStringLiteral("001");
    st.F_strODU_B_Addr = QStringLiteral("002");
    for (const Case& c : {Case{"KUKWF", "001", false, "No Response from KUKWF_A."},
                          Case{"KUKWF", "802", true, "No Response from Booster_B."},
                          Case{"RCU_Status", "001", false, "No Response from RCU."}}) {
        SCOPED_TRACE(c.text);
        SetForeColor(panel.LblActivate_ODU_A, kBlack);
        SetForeColor(panel.LblActivate_ODU_B, kBlack);
        panel.LinPC_Connection->setBorderColor(kGreen);
        st.mstrDeviceProtocolType = QString::fromLatin1(c.type);
        st.Dest_Address_ID = QString::fromLatin1(c.dest);
        st.mbSSPAProtocolMode = c.booster;
        EXPECT_FALSE(exchange(kQuery, 12, 1));
        EXPECT_EQ(statusSequence().back(), QString::fromLatin1(c.text));
        const bool rcu = QByteArray(c.type) == "RCU_Status";
        EXPECT_EQ(panel.LinPC_Connection->BorderColor(), rcu ? kRed : kGreen);
        EXPECT_EQ(ForeColor(panel.LblActivate_ODU_A), QByteArray(c.text).contains("_A") ? kGrey : kBlack);
        EXPECT_EQ(ForeColor(panel.LblActivate_ODU_B), QByteArray(c.text).contains("_B") ? kGrey : kBlack);
    }
}

TEST_F(LineTest, FailureWithABoosterMovesThePollOn) {
    struct Case {
        bool boosterWithMC, establishing;
        int16_t before, after;
    };
    // Past the plan's last step (8) the cycle starts again, during link establishment too.
    for (const Case& c : {Case{false, false, 4, 1}, Case{true, false, 4, 5}, Case{true, false, 8, 1},
                          Case{true, true, 7, 8}, Case{true, true, 8, 1}}) {
        st.F_blnBoosterWithMC = c.boosterWithMC;
        st.mbEstablishingLinkMode = c.establishing;
        st.mnPollIndex = c.before;
        EXPECT_FALSE(exchange(kQuery, 12, 1));
        EXPECT_EQ(st.mnPollIndex, c.after) << c.boosterWithMC << c.establishing << c.before;
    }
}

}  // namespace
