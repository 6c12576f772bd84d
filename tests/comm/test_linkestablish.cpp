// Link establishment: its pace, how it ends with and without Auto Polling, on a unit screen and
// on the RCU screen, and the mended rule that a run with a failed exchange in it never ends as
// "Done".
#include "comm/pollcontrols.h"
#include "comm/refresh.h"
#include "pollrig.h"

#include <QPushButton>

#include <algorithm>

using namespace vmc;
using namespace vmc::test;

namespace {

class LinkTest : public PollRig {
protected:
    void establish() { EstablishingLink(ctx, true, false); }
    bool said(const char* text) const { return statusTexts.contains(QString::fromLatin1(text)); }
    Timer& timer() { return *panels.poll.tmrStatusPollTimer; }
};

const Codes kKukwfRun{"VE", "RD4B660", "RD4B670", "RD4B680", "AS", "AF", "AD"};

bool Contains(const Codes& all, const Codes& run) {
    return std::search(all.begin(), all.end(), run.begin(), run.end()) != all.end();
}

TEST_F(LinkTest, WithAutoPollingOffTheLinkIsMadeAt500And200MsAndPollingStopsAfterIt) {
    timer().setInterval(2000);
    establish();
    EXPECT_TRUE(st.mbEstablishingLinkMode);
    EXPECT_FALSE(panels.poll.cmdRefreshAll->isEnabled());
    p.advance(10);
    EXPECT_EQ(codes(), kKukwfRun);
    const auto got = line();
    EXPECT_NEAR(got[0].atUs / 1000.0, 500 + 5 + 10.0 / 9600 * 1000, 0.5);
    for (size_t i = 1; i < got.size(); ++i) EXPECT_NEAR((got[i].atUs - got[i - 1].atUs) / 1000.0, 500, 0.5);
    EXPECT_TRUE(said("Establishing Link VEK95...\nRead Model Number..."));
    EXPECT_TRUE(said("Establishing Link...Done"));
    EXPECT_EQ(st.EstablishingLinkDone, 1);
    EXPECT_FALSE(st.mbEstablishingLinkMode);
    EXPECT_EQ(st.mnPollIndex, 1);
    EXPECT_EQ(st.mnLinkRetryCount, 0);
    EXPECT_FALSE(timer().enabled());
    EXPECT_EQ(timer().interval(), 2000);  // the interval it had before
    EXPECT_FALSE(panels.poll.cmdRefreshAll->isHidden());
    EXPECT_TRUE(panels.poll.cmdRefreshAll->isEnabled());
    EXPECT_TRUE(panels.poll.cmdEstablishLink->isHidden());
    EXPECT_TRUE(panels.comm.txtStatus->isHidden());  // shown for 0.5 s, then hidden
    clearLine();
    p.advance(20);
    EXPECT_TRUE(line().empty());
}

TEST_F(LinkTest, WithAutoPollingOffNoUnitMeansFailedAtTheSecondFailure) {
    silent = true;
    establish();
    p.advance(20);
    EXPECT_EQ(codes(), (Codes(6, "VE")));  // the first failure is retried, the second ends it
    EXPECT_TRUE(said("Establishing Link...Failed"));
    EXPECT_FALSE(said("Establishing Link...Done"));
    EXPECT_EQ(st.EstablishingLinkDone, 0);
    EXPECT_FALSE(st.mbEstablishingLinkMode);
    EXPECT_FALSE(panels.poll.cmdEstablishLink->isHidden());
    EXPECT_TRUE(panels.poll.cmdEstablishLink->isEnabled());
    EXPECT_TRUE(panels.poll.cmdRefreshAll->isHidden());
    EXPECT_FALSE(timer().enabled());
}

TEST_F(LinkTest, WithAutoPollingOnItKeepsTryingAndIsDoneOnlyAfterAWholeRunAnswered) {
    autoPolling(true);
    timer().setInterval(2000);
    silent = true;
    establish();
    p.advance(30);
    EXPECT_TRUE(st.mbEstablishingLinkMode);
    EXPECT_FALSE(said("Establishing Link...Failed"));
    EXPECT_GE(codes().size(), 9u);

    // The unit answers, but its status step fails once: the run starts over from the first step.
    silent = false;
    peer.add({Checked("999001AS"), {}, 0, 3});
    clearLine();
    statusTexts.clear();
    p.advance(20);
    Codes want{"VE", "RD4B660", "RD4B670", "RD4B680", "AS", "AS", "AS"};
    want.insert(want.end(), kKukwfRun.begin(), kKukwfRun.end());
    EXPECT_TRUE(Contains(codes(), want));
    EXPECT_EQ(statusTexts.count(QStringLiteral("Establishing Link...Done")), 1);
    EXPECT_EQ(st.EstablishingLinkDone, 1);
    EXPECT_TRUE(timer().enabled());
    EXPECT_EQ(timer().interval(), 2000);
}

TEST_F(LinkTest, OnTheRcuScreenAFailedUnitMakesTheLinkFailedNotDone) {
    // With Auto Polling off, once the RCU has answered, a failure moves the position on as a
    // success does; the run still contains that failure, so it ends as failed.
    rcuPair();
    silentUnits << "002";
    establish();
    p.advance(20);
    EXPECT_EQ(sent(), (Codes{"xxxxxVVVVV", Checked("999001VE"), Checked("999002VE"), Checked("999002VE"), "xxxxxVVVVV"}));
    EXPECT_TRUE(said("Establishing Link...Failed"));
    EXPECT_FALSE(said("Establishing Link...Done"));
    EXPECT_EQ(st.EstablishingLinkDone, 0);
    EXPECT_FALSE(panels.poll.cmdEstablishLink->isHidden());
    EXPECT_EQ(st.mnRCUPollIndex, 0);
    EXPECT_FALSE(timer().enabled());
}

TEST_F(LinkTest, OnTheRcuScreenEveryoneAnsweringIsDone) {
    rcuPair();
    establish();
    p.advance(20);
    EXPECT_EQ(sent(), (Codes{"xxxxxVVVVV", Checked("999001VE"), Checked("999002VE"), "xxxxxVVVVV"}));
    EXPECT_TRUE(said("Establishing Link...Done"));
    EXPECT_EQ(st.EstablishingLinkDone, 1);
}

TEST_F(LinkTest, OnTheRcuScreenWithAutoPollingOnARoundWithAFailureIsRunAgain) {
    rcuPair();
    autoPolling(true);
    silentUnits << "002";
    establish();
    p.advance(20);
    EXPECT_TRUE(st.mbEstablishingLinkMode);
    EXPECT_FALSE(said("Establishing Link...Done"));
    EXPECT_FALSE(said("Establishing Link...Failed"));

    // Each round has been tried again from the RCU's status on.
    const Codes silentRound{"xxxxxVVVVV", Checked("999001VE"), Checked("999002VE"), Checked("999002VE"), "xxxxxVVVVV"};
    const Codes tried = sent();
    EXPECT_TRUE(Contains(tried, silentRound));
    EXPECT_GE(std::count(tried.begin(), tried.end(), Checked("999002VE")), 4);

    silentUnits.clear();
    clearLine();
    p.advance(20);
    EXPECT_EQ(statusTexts.count(QStringLiteral("Establishing Link...Done")), 1);
    EXPECT_TRUE(Contains(sent(), Codes{"xxxxxVVVVV", Checked("999001VE"), Checked("999002VE"), "xxxxxVVVVV"}));
    EXPECT_EQ(st.EstablishingLinkDone, 1);
}

TEST_F(LinkTest, ABoosterStepPassedOverAfterAFailureLeavesTheLinkFailed) {
    // With a booster under M&C a failed exchange moves the cycle past its step; the run then
    // reaches its end with that step unread.
    booster(QStringLiteral("QZVxxxxxxx-SM"), BoosterPlain);
    int unanswered = 3;  // the booster's first "BV" goes unanswered all three times
    peer.responder = [&unanswered](const QByteArray& frame) {
        if (frame.contains("999801BV") && unanswered-- > 0) return QByteArray();
        return UnitReply(frame, "001");
    };
    establish();
    p.advance(20);
    const Codes got = codes();
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ((Codes{got[0], got[1], got[2], got[3]}), (Codes{"VE", "BV", "BV", "BV"}));
    EXPECT_EQ(got.back(), "BD");
    EXPECT_TRUE(said("Establishing Link...Failed"));
    EXPECT_FALSE(said("Establishing Link...Done"));
    EXPECT_EQ(st.EstablishingLinkDone, 0);
}

TEST_F(LinkTest, WithABoosterASilentUnitKeepsTheCycleWithinItsPlan) {
    // Each failure passes over its step; past the last step the cycle starts again, so the
    // whole plan is tried over and over for as long as the unit stays silent.
    booster(QStringLiteral("QZVxxxxxxx-SM"), BoosterPlain);
    autoPolling(true);
    silent = true;
    establish();
    int16_t highest = 0;
    std::vector<int16_t> steps;
    for (int i = 0; i < 600; ++i) {
        p.advance(1);
        highest = std::max(highest, st.mnPollIndex);
        if (steps.empty() || steps.back() != st.mnPollIndex) steps.push_back(st.mnPollIndex);
    }
    EXPECT_TRUE(st.mbEstablishingLinkMode);
    EXPECT_EQ(highest, LastPollStep(st));
    EXPECT_GE(std::count(steps.begin(), steps.end(), FirstPollStep(st)), 5);
    EXPECT_GE(*std::min_element(steps.begin(), steps.end()), FirstPollStep(st));
}

TEST_F(LinkTest, PassesThatSendNothingNeverLeavePollingDead) {
    // A CKWF unit without a booster is read by one status query per pass during link
    // establishment; a pass at a later step (here a status refresh from the maintenance list
    // while the link is being made) sends nothing and counts the rest of the plan as read: it
    // ends the link as the last step would, instead of leaving the timer stopped.
    family(DeviceType::CKWF);
    st.Dest_Address_ID = QStringLiteral("A");
    peer.add({"xxxxxQQQQA", QByteArray("S\x01\x02\x03\x04\x05\x06\x07" "A", 9), 0.05});
    autoPolling(true);
    establish();
    p.advance(0.1);
    RefreshStatus(ctx);  // step 2
    EXPECT_FALSE(st.mbEstablishingLinkMode);
    EXPECT_EQ(st.EstablishingLinkDone, 1);
    EXPECT_TRUE(timer().enabled());
    clearLine();
    p.advance(10);
    EXPECT_EQ(codes(), Codes(4, "QQQQA"));  // every 2.3 s

    // A booster-only installation without its booster under M&C has nothing on the line: the
    // link ends as failed at once, and with Auto Polling on the timer keeps running.
    family(DeviceType::None);
    st.mstrBoosterModel = QStringLiteral("None");
    clearLine();
    statusTexts.clear();
    establish();
    p.advance(10);
    EXPECT_TRUE(line().empty());
    EXPECT_FALSE(st.mbEstablishingLinkMode);
    EXPECT_TRUE(said("Establishing Link...Failed"));
    EXPECT_TRUE(timer().enabled());
}

TEST_F(LinkTest, UntickingAutoPollingMidwayEndsItAtTheSecondFailure) {
    autoPolling(true);
    silent = true;
    establish();
    p.advance(8);  // a few failures, still establishing
    ASSERT_TRUE(st.mbEstablishingLinkMode);
    SetAutoPollingBox(ctx, false);
    p.advance(10);
    EXPECT_FALSE(st.mbEstablishingLinkMode);
    EXPECT_TRUE(said("Establishing Link...Failed"));
}

TEST_F(LinkTest, StartingOnTheRcuScreenResetsThePositionExceptForVek1585) {
    rcuPair();
    for (const char* type : {"KUKWF", "VEK1585"}) {
        SCOPED_TRACE(type);
        family(QString::fromLatin1(type));
        st.mnRCUPollIndex = 3;
        st.mbRCUReplySeen = true;
        st.mbForceCharPacing = true;
        establish();
        EXPECT_EQ(st.mnRCUPollIndex, type == std::string("VEK1585") ? 3 : 0);
        EXPECT_EQ(st.mnPollIndex, PlanStep(st, st.mnPollIdx_Status));
        EXPECT_FALSE(st.mbRCUReplySeen);
        EXPECT_FALSE(st.mbForceCharPacing);
        EXPECT_EQ(timer().interval(), 500);
        EXPECT_TRUE(timer().enabled());
    }
}

TEST_F(LinkTest, EstablishAgainWhileEstablishingKeepsTheIntervalToGoBackTo) {
    timer().setInterval(2000);
    establish();
    p.advance(1.2);
    establish();
    p.advance(20);
    EXPECT_EQ(st.EstablishingLinkDone, 1);
    EXPECT_EQ(timer().interval(), 2000);
}

TEST_F(LinkTest, TheEstablishButtonClearsAPendingPromptAndStartsIt) {
    st.F_blnTempDisregardTimer = true;
    cmdEstablishLink_Click(ctx);
    EXPECT_FALSE(st.F_blnTempDisregardTimer);
    EXPECT_TRUE(st.mbEstablishingLinkMode);
    EXPECT_EQ(timer().interval(), 500);
    CmdEstablish_Link_Click(ctx);
    EXPECT_TRUE(st.mbEstablishingLinkMode);
}

}  // namespace
