// The poll step and the scheduler's passes outside link establishment, on the line.
#include "comm/pollstep.h"
#include "comm/scheduler.h"
#include "pollrig.h"

#include "core/colors.h"
#include "core/widgets/Shape.h"
#include "panels/UnitScreenPanel.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vmc;
using namespace vmc::test;

namespace {

class PollStepTest : public PollRig {};

struct CycleCase {
    const char* type;
    const char* freqRef;
    Codes codes;  // one pass each, from the first step on
};

TEST_F(PollStepTest, EachFamilysCycleAfterItsSkips) {
    const CycleCase cases[] = {
        {"KUKWF", "", {"VE", "RD4B660", "RD4B670", "RD4B680", "AS", "AF", "AD", "VE"}},
        {"JUV", "", {"VE", "AP", "AS", "AF", "MS", "AS", "AD", "VE"}},  // old firmware: no coefficients
        {"FCKWF", "", {"AS", "AF", "AD", "DA", "AS"}},
        {"ECKWF", "", {"AS", "AF", "AD", "DA", "AS"}},
        {"BUC", "", {"VE", "MS", "AS", "AD", "DA", "VE"}},
        {"GOF", "Internal 10M Ref", {"VE", "AS", "AF", "VE"}},
        {"GOF", "External 10M Ref", {"VE", "AS", "AS", "VE"}},  // the step after the frequencies
        {"RUX", "", {"VE", "AS", "AF", "VE"}},
        {"VEK1585", "", {"VE", "AS", "DA", "MN", "VE"}},
        {"CKWF", "", {"QQQQA", "QQQQA", "QQQQA"}},
    };
    peer.add({"xxxxxQQQQA", QByteArray("S\x01\x02\x03\x04\x05\x06\x07" "A", 9), 0.05});
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " '" << c.freqRef << "'");
        family(QString::fromLatin1(c.type));
        st.Dest_Address_ID = c.type == std::string("CKWF") ? QStringLiteral("A") : QStringLiteral("001");
        panels.unit.txtFreqRef->setText(QString::fromLatin1(c.freqRef));
        st.mnPollIndex = FirstPollStep(st);
        clearLine();
        for (size_t i = 0; i < c.codes.size(); ++i) pass();
        EXPECT_EQ(codes(), c.codes);
    }
}

TEST_F(PollStepTest, TheFirstPollOfARunIsPrecededByTheOpeningRequest) {
    st.mbNODFrameSent = false;
    pass();
    pass();
    const auto got = line();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].text, "\rG999000NOD8\r");
    EXPECT_EQ(got[1].text, '\r' + Checked("999001VE"));
    EXPECT_EQ(got[2].text, '\r' + Checked("999001RD4B660"));
    // The opening request awaits nothing: the pause after it is the 0.5 s.
    EXPECT_NEAR((got[1].atUs - got[0].atUs) / 1000.0, 12 * 5 + 10.0 / 9600 * 1000 + 500 + 5, 1);
    EXPECT_TRUE(st.mbNODFrameSent);
    EXPECT_EQ(dispatched.size(), 2u);  // the opening request is not a reply
}

TEST_F(PollStepTest, AnAddressThatIsNoUnitsIsRefusedAndStopsAutoPolling) {
    autoPolling(true);
    for (const char* address : {"01", "0001", ""}) {
        SCOPED_TRACE(address);
        st.Dest_Address_ID = QString::fromLatin1(address);
        p.prompts.clear();
        pass();
        ASSERT_EQ(p.prompts.size(), 1u);
        EXPECT_EQ(p.prompts[0].text, QStringLiteral("Please Login and select a new Unit ID."));
        EXPECT_EQ(p.prompts[0].title, QStringLiteral("New Unit ID Required"));
        EXPECT_FALSE(panels.comm.chkAutoPollingEnable->isChecked());
        EXPECT_FALSE(st.F_blnStatusPoll_Auto);
        EXPECT_TRUE(line().empty());
        EXPECT_EQ(st.mnPollIndex, 1);  // nothing advanced
    }
}

TEST_F(PollStepTest, ATimerTickThatMeetsABadAddressOrTypeWaitsOnNoBox) {
    // Nobody may be at the screen when the timer ticks: the message is a notice and a log line.
    st.mstrLogFilePath = p.programFile(QStringLiteral("Logfile.txt"));
    struct Case {
        const char* address;
        const char* type;
        const char* text;
    } cases[] = {{"01", "KUKWF", "Please Login and select a new Unit ID."},
                 {"001", "XYZ", "Please Login and select a new Unit Type."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        autoPolling(true);
        st.Dest_Address_ID = QString::fromLatin1(c.address);
        st.mstrDeviceProtocolType = QString::fromLatin1(c.type);
        p.notices.clear();
        p.closeNotices();
        OnPollTimerTick(ctx);
        EXPECT_TRUE(p.prompts.empty());
        ASSERT_EQ(p.notices.size(), 1u);
        EXPECT_EQ(p.notices[0].text, QString::fromLatin1(c.text));
        EXPECT_FALSE(st.F_blnStatusPoll_Auto);
        EXPECT_TRUE(line().empty());
    }
    QFile log(st.mstrLogFilePath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    EXPECT_TRUE(logged.contains(" New Unit ID Required: Please Login and select a new Unit ID."));
    EXPECT_TRUE(logged.contains(" New Unit Type Required: Please Login and select a new Unit Type."));
}

TEST_F(PollStepTest, AFamilyOutsideTheTableAsksForANewUnitType) {
    autoPolling(true);
    st.mstrDeviceProtocolType = QStringLiteral("XYZ");
    pass();
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("Please Login and select a new Unit Type."));
    EXPECT_EQ(p.prompts[0].title, QStringLiteral("New Unit Type Required"));
    EXPECT_FALSE(st.F_blnStatusPoll_Auto);
    EXPECT_TRUE(line().empty());
}

TEST_F(PollStepTest, APromptInProgressMakesThePassDoNothing) {
    st.F_blnTempDisregardTimer = true;
    panels.poll.tmrStatusPollTimer->setEnabled(true);
    pass();
    EXPECT_TRUE(line().empty());
    EXPECT_TRUE(panels.poll.tmrStatusPollTimer->enabled());  // not touched either
}

TEST_F(PollStepTest, GofOnTheExternalReferenceSkipsItsFrequenciesAndSaysSo) {
    family(DeviceType::GOF);
    UnitScreenPanel& u = panels.unit;
    u.txtFreqRef->setText(QStringLiteral("External 10M Ref"));
    u.cmdRxFreq->setText(QStringLiteral("Set"));
    st.mnPollIndex = 3;
    pass();
    EXPECT_EQ(codes(), Codes{"AS"});  // the step after it
    EXPECT_EQ(u.cmdRxFreq->text(), QStringLiteral("Freq"));
    EXPECT_EQ(u.txtbxRxFreq->text(), QStringLiteral("3600~4200"));
    EXPECT_FALSE(u.txtbxRxFreq->isEnabled());

    // In its calibration use the button keeps its caption and the box its value.
    u.cmdRxFreq->setText(QStringLiteral("Cal"));
    u.txtbxRxFreq->setText(QStringLiteral("3700"));
    st.mnPollIndex = 3;
    pass();
    EXPECT_EQ(u.cmdRxFreq->text(), QStringLiteral("Cal"));
    EXPECT_EQ(u.txtbxRxFreq->text(), QStringLiteral("3700"));
}

TEST_F(PollStepTest, GofWithNeitherReferenceShownSendsNothingForItsFrequencies) {
    family(DeviceType::GOF);
    panels.unit.txtFreqRef->setText(QString());
    autoPolling(true);
    st.mnPollIndex = 3;
    pass();
    EXPECT_TRUE(line().empty());
    EXPECT_EQ(st.mnPollIndex, 1);  // the cycle went on past it and wrapped
    EXPECT_FALSE(statusTexts.contains(QStringLiteral("No Response from GOF.")));
    EXPECT_TRUE(panels.poll.tmrStatusPollTimer->enabled());
    pass();
    EXPECT_EQ(codes(), Codes{"VE"});
}

TEST_F(PollStepTest, OnTheRcuScreenThePositionsRunThroughBothUnitsAndTheRcu) {
    rcuPair();
    autoPolling(true);
    QStringList captions;
    for (int i = 0; i < 7; ++i) {
        pass();
        captions << panels.unit.lblCommDeviceDesc->text();
    }
    EXPECT_EQ(sent(), (Codes{"xxxxxVVVVV", Checked("999001VE"), Checked("999002VE"), "xxxxxVVVVV", Checked("999001AS"),
                             Checked("999002AS"), "xxxxxVVVVV"}));
    // Positions 1 and 4 leave the caption as it was; 2 and 5 ask Unit B and show "B".
    EXPECT_EQ(captions, (QStringList{"RCU", "RCU", "B", "RCU", "RCU", "B", "RCU"}));
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Wait...updating VEK95_B...\nRead Firmware Version...")));
    EXPECT_EQ(st.mstrDeviceProtocolType, QStringLiteral("KUKWF"));
    EXPECT_EQ(st.Dest_Address_ID.toString(), QStringLiteral("002"));  // stays with the last unit asked
    EXPECT_EQ(st.mnRCUPollIndex, 1);
    // The PC line is the dispatcher's to colour after an RCU reply (the rig's only records).
    EXPECT_EQ(panels.comm.LinPC_Connection->BorderColor(), kGrey);
    // Unit A's query after the RCU status goes out whole, the others one character a tick.
    int wholeA = 0, wholeB = 0;
    for (const auto& c : p.port().written()) {
        wholeA += c.bytes == '\r' + Checked("999001VE");
        wholeB += c.bytes == '\r' + Checked("999002VE");
    }
    EXPECT_EQ(wholeA, 1);
    EXPECT_EQ(wholeB, 0);
}

TEST_F(PollStepTest, OnTheRcuScreenEachExchangeIsSentTwiceAtMost) {
    rcuPair(false);  // the RCU is silent
    autoPolling(true);
    pass();
    int transmissions = 0;
    for (const QByteArray& s : sent()) transmissions += s == "xxxxxVVVVV";
    EXPECT_EQ(transmissions, 2);
    EXPECT_EQ(st.mnRCUPollIndex, 1);  // the position moves on whatever the result
    EXPECT_EQ(panels.comm.LinPC_Connection->BorderColor(), kRed);
    EXPECT_TRUE(panels.poll.tmrStatusPollTimer->enabled());
    EXPECT_EQ(panels.poll.tmrStatusPollTimer->interval(), 2000);
}

TEST_F(PollStepTest, AnLnbUnderMAndCGetsTheRcuStatusRightAfterTheStatusStep) {
    st.F_blnLNBWithMC = true;
    peer.add({"xxxxxVVVVV", "H0A0HHHH", 0.05});
    st.mnPollIndex = 4;
    pass();  // serial number
    pass();  // status, then the RCU
    pass();  // frequencies
    EXPECT_EQ(codes(), (Codes{"RD4B680", "AS", "VVVVV", "AF"}));
    EXPECT_EQ(st.mstrDeviceProtocolType, QStringLiteral("KUKWF"));
    EXPECT_FALSE(st.mbRCUScreenShown);
    EXPECT_EQ(st.mnPollIndex, 7);
}

struct BoosterCycleCase {
    const char* type;
    Codes codes;  // unit queries, each followed by the booster query its step calls for
};

TEST_F(PollStepTest, APlainBoosterUnderMAndCIsAskedAfterTheStepsThatCallForIt) {
    const BoosterCycleCase cases[] = {
        // BUC: the status step 3 counts as the analog step 4, so the booster's "BD" leaves the
        // cycle past step 4; at the attenuation step 5 the rotating index has its turn.
        {"BUC", {"VE", "BV", "MS", "AS", "BD", "DA", "BV", "VE", "BV", "MS", "AS", "BD"}},
        // FCKWF: its first step (the model step, skipped) asks the booster's status.
        {"FCKWF", {"AS", "BS", "AF", "AD", "BD", "DA", "BV", "AS", "BS"}},
        {"KUKWF", {"VE", "BV", "RD4B660", "RD4B670", "RD4B680", "AS", "BS", "AF", "AD", "BD", "VE", "BV"}},
    };
    for (const BoosterCycleCase& c : cases) {
        SCOPED_TRACE(c.type);
        family(QString::fromLatin1(c.type));
        booster(QStringLiteral("QZVxxxxxxx-SM"), BoosterPlain);
        st.mnBoosterPollingIndex = 0;
        st.mnPollIndex = FirstPollStep(st);
        clearLine();
        while (codes().size() < c.codes.size()) pass();
        EXPECT_EQ(codes(), c.codes);
        EXPECT_EQ(st.Dest_Address_ID.toString(), QStringLiteral("001"));
        EXPECT_FALSE(st.mbSSPAProtocolMode);
    }
    // The booster's frames go to "801", without the lead-in CR of an SM booster.
    bool seen = false;
    for (const Transmission& t : line()) seen = seen || t.text == Checked("999801BS");
    EXPECT_TRUE(seen);
}

TEST_F(PollStepTest, AFailedExchangeStillReArmsTheTimerWithAutoPollingOn) {
    autoPolling(true);
    silent = true;
    st.mnPollIndex = 5;
    pass();
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_EQ(st.mnPollIndex, 1);  // the transceiver sends the cycle back to its start
    EXPECT_TRUE(panels.poll.tmrStatusPollTimer->enabled());
    EXPECT_EQ(panels.poll.tmrStatusPollTimer->interval(), 2000);
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("No Response from VEK95.")));

    // Without Auto Polling the pass leaves the timer stopped.
    autoPolling(false);
    pass();
    EXPECT_FALSE(panels.poll.tmrStatusPollTimer->enabled());
}

TEST_F(PollStepTest, TheTimedCycleRunsTwoSecondsAfterEachExchange) {
    autoPolling(true);
    StartPollTimer(ctx, 2000);
    p.advance(10);
    const auto got = line();
    ASSERT_GE(got.size(), 3u);
    for (size_t i = 1; i < got.size(); ++i) EXPECT_NEAR((got[i].atUs - got[i - 1].atUs) / 1000.0, 2300, 0.5);
    EXPECT_EQ(codes()[0], "VE");
}

// Its own scheduler runs the same sub-cycle, so both converters' status is read too.
TEST_F(PollStepTest, Vek1585OnTheRcuScreenReadsBothUnitsFirmwareAndStatus) {
    family(DeviceType::VEK1585);
    rcuPair();
    for (int i = 0; i < 7; ++i) pass();
    EXPECT_EQ(sent(), (Codes{"xxxxxVVVVV", Checked("999001VE"), Checked("999002VE"), "xxxxxVVVVV", Checked("999001AS"),
                             Checked("999002AS"), "xxxxxVVVVV"}));
}

}  // namespace
