// The one-shot refreshes, Refresh, the maintenance poll list, Auto Polling and the edit
// time-out.
#include "comm/pollcontrols.h"
#include "comm/refresh.h"
#include "pollrig.h"

#include "core/colors.h"
#include "core/widgets/Shape.h"
#include "panels/RcuPanel.h"
#include "panels/UnitScreenPanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace vmc;
using namespace vmc::test;

namespace {

class RefreshTest : public PollRig {};

TEST_F(RefreshTest, RefreshReadsEveryGroupInTheFamilysOrder) {
    struct Case {
        const char* type;
        const char* modelType;
        Codes codes;
    };
    const Case cases[] = {
        {"KUKWF", "QTW8954xxx", {"AF", "DA", "RD4B660", "RD4B670", "RD4B680", "AS", "AD", "VE"}},
        {"KUKWF", "VEK954xxxx", {"AF", "DA", "AS", "AD", "VE"}},
        {"ECKWF", "QTW8954xxx", {"AF", "DA", "AS", "AD", "VE"}},
        {"JUV", "", {"VE", "AP", "AS", "AF", "MS", "AD", "DA", "AS"}},
        {"BUC", "", {"VE", "MS", "AD", "DA", "AS"}},
        // No reference shown yet: the frequency step has no command, and nothing is sent for it.
        {"GOF", "", {"VE", "AS"}},
        {"RUX", "", {"VE", "VE", "VE", "AS", "AF"}},  // model and serial number steps: none
        {"VEK1585", "", {"VE", "AS", "DA", "MN", "SN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.modelType);
        family(QString::fromLatin1(c.type));
        st.F_strConfig_DeviceModel_Type = QString::fromLatin1(c.modelType);
        clearLine();
        cmdRefreshAll_Click(ctx);
        EXPECT_EQ(codes(), c.codes);
        EXPECT_FALSE(st.mbRefreshAllInProgress);
        EXPECT_TRUE(panels.poll.cmdRefreshAll->isEnabled());
    }
}

TEST_F(RefreshTest, DuringRefreshTheUnitScreensCommandsAreDisabled) {
    std::vector<bool> enabledDuring;
    ctx.ProcessRecvMsg = [&](const Reply&) {
        enabledDuring.push_back(panels.poll.cmdRefreshAll->isEnabled() || panels.unit.cmdTxFreq->isEnabled() ||
                                panels.unit.cmdCloseODUScreen->isEnabled() || panels.poll.cmdEstablishLink->isEnabled());
        return ReplyVerdict::Accepted;
    };
    cmdRefreshAll_Click(ctx);
    EXPECT_EQ(enabledDuring, std::vector<bool>(5, false));
    EXPECT_TRUE(panels.unit.cmdTxFreq->isEnabled());
    EXPECT_TRUE(panels.unit.cmdCloseODUScreen->isEnabled());

    // A single refresh outside Refresh leaves the Refresh button enabled.
    panels.poll.cmdRefreshAll->setEnabled(false);
    RefreshStatus(ctx);
    EXPECT_TRUE(panels.poll.cmdRefreshAll->isEnabled());
}

TEST_F(RefreshTest, RefreshOnTheRcuScreenReadsTheRcuUnitAAndTheRcu) {
    rcuPair();
    panels.comm.LinPC_Connection->setBorderColor(kRed);
    std::vector<int32_t> lineColour;
    const auto written = p.port().onWritten;
    p.port().onWritten = [&](const QByteArray& b) {
        if (lineColour.empty()) lineColour.push_back(panels.comm.LinPC_Connection->BorderColor());
        written(b);
    };
    st.mnRCUPollIndex = 2;
    st.mbForceCharPacing = true;
    cmdRefreshAll_Click(ctx);
    EXPECT_EQ(sent(), (Codes{"xxxxxVVVVV", Checked("999001VE"), "xxxxxVVVVV"}));
    EXPECT_EQ(lineColour, std::vector<int32_t>{kGrey});
}

TEST_F(RefreshTest, AOneShotRefreshReadsItsStepAndTheCycleGoesOnFromThere) {
    // The attenuation of a KUKWF unit lies on its last step: read only this way, then the cycle
    // wraps to its first step.
    RefreshAttenuator(ctx);
    EXPECT_EQ(codes(), Codes{"DA"});
    EXPECT_EQ(st.mnPollIndex, 1);

    clearLine();
    RefreshFrequencies(ctx);
    EXPECT_EQ(codes(), Codes{"AF"});
    EXPECT_EQ(st.mnPollIndex, 7);

    // A group the family does not poll: step 0. KUKWF asks its status; GOF, whose model entry is
    // 0 too, is moved on to its firmware step.
    clearLine();
    RefreshFixedParam(ctx);
    family(DeviceType::GOF);
    RefreshPowerCoeff(ctx);
    EXPECT_EQ(codes(), (Codes{"AS", "VE"}));
    EXPECT_EQ(st.mnPollIndex, 2);
}

TEST_F(RefreshTest, OneShotsNameTheBoosterCommandTheirStepCallsFor) {
    booster(QStringLiteral("QZVxxxxxxx-SM"), BoosterPlain);
    RefreshAttenuator(ctx);  // "RA" is not one of a plain booster's: the rotating index decides
    RefreshADCValues(ctx);
    RefreshFirmwareVersion(ctx);
    RefreshStatus(ctx);
    EXPECT_EQ(codes(), (Codes{"DA", "BS", "AD", "BD", "VE", "BV", "AS", "BS"}));
}

TEST_F(RefreshTest, TheMaintenanceListRunsTheRefreshOfTheItemPicked) {
    QComboBox* list = panels.poll.cmbPolling;
    const Codes want{"VE", "AD", "DA", "AF", "RD4B660", "AS", "AS", "AS"};
    for (int i = 0; i < list->count(); ++i) {
        SCOPED_TRACE(list->itemText(i).toStdString());
        clearLine();
        list->setCurrentIndex(i);
        cmbPolling_click(ctx);
        EXPECT_EQ(codes(), Codes{want[size_t(i)]});
    }
    clearLine();
    list->setCurrentIndex(-1);
    cmbPolling_click(ctx);
    EXPECT_TRUE(line().empty());

    // A change of the list does exactly what a click does.
    cmbPolling_Change(ctx);
    EXPECT_TRUE(line().empty());
    list->setCurrentIndex(3);
    list->setEditText(QStringLiteral("Stat"));
    cmbPolling_Change(ctx);
    EXPECT_EQ(codes(), Codes{"AF"});

    // "F.Param" and "P.Coeff" of a family that polls neither: step 0 matches no group, so the
    // status is read ("AS"), not the group whose entry is 0 too ("RD4B670").
    family(DeviceType::ECKWF);
    for (int i : {6, 7}) {
        clearLine();
        list->setCurrentIndex(i);
        cmbPolling_click(ctx);
        EXPECT_EQ(codes(), Codes{"AS"}) << i;
    }
}

TEST_F(RefreshTest, AutoPollingTickedStartsTheTwoSecondCycleUntickedLetsItRunOut) {
    Timer& t = *panels.poll.tmrStatusPollTimer;
    t.setInterval(200);
    SetAutoPollingBox(ctx, true);
    EXPECT_TRUE(st.F_blnStatusPoll_Auto);
    EXPECT_EQ(t.interval(), 2000);
    EXPECT_TRUE(t.enabled());
    p.advance(2.5);
    EXPECT_EQ(codes(), Codes{"VE"});

    // Unticked: the timer is not touched, but the next pass does not re-arm it.
    SetAutoPollingBox(ctx, false);
    EXPECT_FALSE(st.F_blnStatusPoll_Auto);
    EXPECT_TRUE(t.enabled());
    p.advance(10);
    EXPECT_EQ(codes(), (Codes{"VE", "RD4B660"}));
    EXPECT_FALSE(t.enabled());
}

TEST_F(RefreshTest, TheEditTimeOutClosesTheOpenEditorsAndLetsPollingRunAgain) {
    UnitScreenPanel& u = panels.unit;
    Timer& edit = *panels.poll.tmrUserScrollTime_B4_StatusPollTimer;
    Timer& poll = *panels.poll.tmrStatusPollTimer;
    edit.setHandler([this] { tmrUserScrollTime_B4_StatusPollTimer_Timer(ctx); });
    edit.setInterval(20000);
    autoPolling(true);
    u.cmbTxFreqSet->show();
    u.cmbUCAttn->show();
    panels.poll.cmdRefreshAll->setEnabled(false);

    // A prompt is open: the time-out waits for the next round.
    st.F_blnTempDisregardTimer = true;
    edit.setEnabled(true);
    p.advance(20.5);
    EXPECT_FALSE(u.cmbTxFreqSet->isHidden());
    EXPECT_TRUE(edit.enabled());

    st.F_blnTempDisregardTimer = false;
    p.advance(20);
    EXPECT_TRUE(u.cmbTxFreqSet->isHidden());
    EXPECT_TRUE(u.cmbUCAttn->isHidden());
    EXPECT_TRUE(panels.poll.cmdRefreshAll->isEnabled());
    EXPECT_TRUE(poll.enabled());
    EXPECT_FALSE(edit.enabled());

    // Without Auto Polling it leaves the poll timer stopped.
    autoPolling(false);
    tmrUserScrollTime_B4_StatusPollTimer_Timer(ctx);
    EXPECT_FALSE(poll.enabled());
}

}  // namespace
