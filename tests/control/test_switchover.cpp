// Active RCU monitoring: the switch-over command for each case, and the switch-over on the
// simulated line against an RCU that takes it at once, later, or never.
#include "control/RcuLine.h"

#include "control/switchover.h"
#include "core/variant.h"
#include "layout/geometry.h"
#include "panels/CommPanel.h"

#include <QCheckBox>
#include <QPushButton>

using namespace vmc;
using namespace vmc::test;

namespace {

struct PlanCase {
    const char* name;
    bool alarmOfA;
    int16_t tx, rx;
    bool txB_OK = true, rxB_OK = true, lnaB = false;
    const char* command;  // nullptr: nothing moves
    int16_t targetTx = 0, targetRx = 0;
};

const PlanCase kPlans[] = {
    {"BothToB", true, 0, 0, true, true, false,
     "CMMMM TBBBB RBBBB TBBBB RBBBB CAAAA  CMMMM TBBBB RBBBB TBBBB RBBBB CAAAA ", 1, 1},
    {"BothToA", false, 1, 1, true, true, false,
     "CMMMM TAAAA RAAAA TAAAA RAAAA CAAAA  CMMMM TAAAA RAAAA TAAAA RAAAA CAAAA ", 0, 0},
    {"OnlyRxWhenTxBInAlarm", true, 0, 0, false, true, false, "CMMMM  RBBBB  RBBBB  CMMMM  RBBBB  RBBBB", 0, 1},
    {"OnlyRxJoiningTxOnB", true, 1, 0, true, true, false, "CMMMM  RBBBB  RBBBB CAAAA  CMMMM  RBBBB  RBBBB CAAAA ", 1,
     1},
    {"AlarmOfBWhileRxOnA", false, 0, 0, true, true, false, nullptr},
    {"RxBNotHealthy", true, 0, 0, true, false, false, nullptr},
    {"DownlinkAlarmOfBToo", true, 0, 0, true, true, true, nullptr},
};

class Plan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(Plan, CommandAndTargets) {
    const PlanCase& c = GetParam();
    MainState st;
    st.mnRCUTxPath = c.tx;
    st.mnRCURxPath = c.rx;
    st.mbRCU_TxB_OK = c.txB_OK;
    st.mbRCU_RxB_OK = c.rxB_OK;
    st.mbLNAAlm_B = c.lnaB;
    const auto plan = PlanSwitchOver(st, c.alarmOfA);
    if (!c.command) {
        EXPECT_FALSE(plan);
        return;
    }
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->command, QLatin1String(c.command));
    EXPECT_EQ(plan->targetTx, c.targetTx);
    EXPECT_EQ(plan->targetRx, c.targetRx);
}

INSTANTIATE_TEST_SUITE_P(Table, Plan, ::testing::ValuesIn(kPlans), [](const auto& info) { return std::string(info.param.name); });

TEST(SwitchOverCommand, TheTwoLengthsOfTheExamples) {
    EXPECT_EQ(SwitchOverCommand(QStringLiteral("TBBBB"), QStringLiteral("RBBBB"), true).size(), 73);
    EXPECT_EQ(SwitchOverCommand(QString(), QStringLiteral("RBBBB"), false).size(), 40);
}

const QString kBoth = QStringLiteral("CMMMM TBBBB RBBBB TBBBB RBBBB CAAAA  CMMMM TBBBB RBBBB TBBBB RBBBB CAAAA ");

class SwitchOver : public RcuLine {
protected:
    void SetUp() override {
        startPair();
        rcuIs(true, true);  // automatic, both paths on Unit A
        st().mbActvRCUMon = true;
        st().mnRCUPollIndex = 2;
    }
    void alarmOfA() {
        OnLine(ctx(), [this] { ctx().ActvRCUMon_RCUSwOvr(true); });
    }
    int commandsSent() const {
        int n = 0;
        for (size_t i = requestsSeen; i < sim->requests().size(); ++i) n += sim->requests()[i].text == "CMMMM";
        return n / 2;
    }
};

TEST_F(SwitchOver, TakenAtOnce) {
    alarmOfA();
    EXPECT_EQ(newLog(), (QStringList{QStringLiteral(" Comand send to RCU:  ") + kBoth + QLatin1Char('.'),
                                     QStringLiteral(" Comand send to RCU:  ") + kBoth + QStringLiteral("->Done.")}));
    EXPECT_TRUE(p.port().writtenBytes().contains(kBoth.toLatin1()));
    EXPECT_EQ(commandsSent(), 1);
    EXPECT_EQ(st().mnRCUTxPath, 1);
    EXPECT_EQ(st().mnRCURxPath, 1);
    EXPECT_TRUE(sim->rcu().automatic);  // " CAAAA " closes the command
    EXPECT_EQ(rcu().lblSwitch_Mode->text(), QStringLiteral("Auto"));
    EXPECT_EQ(StatusText(w().panels().comm), QStringLiteral("ActvRCUMon: Set RCU...Done."));
    EXPECT_EQ(st().mnRCUPollIndex, 2);  // the poll goes on where it was
    EXPECT_EQ(st().mstrDeviceProtocolType, QStringLiteral("KUKWF"));
    EXPECT_TRUE(st().mbRCUScreenShown);
    EXPECT_FALSE(st().mbActvRCUMonBusy);
    EXPECT_TRUE(st().mbActvRCUMon);
}

// The second try's poll reads Unit A, the third Unit B: the fourth try's RCU status shows it.
TEST_F(SwitchOver, TakenAtTheSecondTry) {
    sim->setRcuTakesFromTry(2);
    alarmOfA();
    const QStringList log = newLog();
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[1].endsWith(QLatin1String("->Done.")));
    EXPECT_EQ(commandsSent(), 4);
    EXPECT_EQ(sim->rcu().rxPath, 1);
}

// An RCU that never takes it: five tries, each with one poll step, then "Failed."; the alarm
// reports of those polls start nothing further, nor does a report while it runs.
TEST_F(SwitchOver, NeverTakenFailsAfterFiveTriesAndStartsNoOther) {
    sim->setRcuTakesFromTry(0);
    int nested = 0;
    ctx().ShowRCUStatus = [this, &nested, real = ctx().ShowRCUStatus](const QByteArray& reply) {
        if (real) real(reply);
        // As the status decoder asks: at once, and deferred past the exchange while armed.
        ++nested;
        ctx().ActvRCUMon_RCUSwOvr(true);
        if (st().mbActvRCUMon) OnLine(ctx(), [this] { ctx().ActvRCUMon_RCUSwOvr(true); });
    };
    alarmOfA();
    EXPECT_EQ(commandsSent(), 5);
    EXPECT_GE(nested, 3);
    QByteArrayList polls;
    for (size_t i = requestsSeen; i < sim->requests().size(); ++i)
        if (sim->requests()[i].kind != Request::RcuCommand)
            polls << (sim->requests()[i].kind == Request::RcuQuery ? QByteArray("V") : sim->requests()[i].dest);
    EXPECT_EQ(polls, (QByteArrayList{"V", "001", "002", "V", "V"}));  // the RCU at the first, fourth and fifth
    const QStringList log = newLog();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[1], QStringLiteral(" Comand send to RCU:  ") + kBoth + QStringLiteral("->Failed."));
    EXPECT_EQ(StatusText(w().panels().comm), QStringLiteral("ActvRCUMon: Set RCU...Failed."));
    EXPECT_TRUE(w().panels().comm.txtStatus->isHidden());
    EXPECT_EQ(st().mnRCURxPath, 0);
    EXPECT_EQ(st().mnRCUPollIndex, 2);
    EXPECT_TRUE(st().mbActvRCUMon);
    EXPECT_FALSE(st().mbActvRCUMonBusy);
}

TEST_F(SwitchOver, AlarmOfBWhileTheReceivePathIsOnASendsNothing) {
    OnLine(ctx(), [this] { ctx().ActvRCUMon_RCUSwOvr(false); });
    EXPECT_TRUE(sim->requests().size() == requestsSeen);
    EXPECT_TRUE(newLog().isEmpty());
}

// On Unit B's own screen its downlink alarm is Unit B's: the paths move off Unit B, never onto it.
struct OwnScreenCase {
    const char* name;
    int paths;       // the unit carrying both paths before
    int pathsAfter;
};

class AlarmOnUnitBsScreen : public RcuLine, public ::testing::WithParamInterface<OwnScreenCase> {};

TEST_P(AlarmOnUnitBsScreen, CountsForUnitB) {
    const OwnScreenCase& c = GetParam();
    startPair();
    rcuIs(true, true, c.paths, c.paths);
    st().mbActvRCUMon = true;
    const int tries = sim->rcuTries();
    sim->setUnitData("002", "AS", "00080000007C803228");  // the LNA alarm
    OnLine(ctx(), [this] { Activate_ODU_Screen(ctx(), 1); });
    run(20);
    ASSERT_FALSE(st().mbRCUScreenShown);
    EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("002")) << st().F_blnRCUOper_Enabled << st().F_strODU_B_Addr.toStdString();
    EXPECT_TRUE(st().mbLNAAlm_B);
    EXPECT_FALSE(st().mbLNAAlm_A);
    EXPECT_EQ(sim->rcu().rxPath, c.pathsAfter);
    EXPECT_EQ(sim->rcu().txPath, c.pathsAfter);
    EXPECT_EQ(sim->rcuTries() - tries, c.paths == c.pathsAfter ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Paths, AlarmOnUnitBsScreen,
                         ::testing::Values(OwnScreenCase{"OnUnitAStay", 0, 0}, OwnScreenCase{"OnUnitBMoveToA", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RcuLine, TheMonitoringButtonArmsAndDisarms) {
    startPair();
    QPushButton* b = rcu().cmdActvRCUMon;
    b->click();
    EXPECT_TRUE(st().mbActvRCUMon);
    EXPECT_EQ(b->text(), QStringLiteral("ActvRCUMon Stop"));
    EXPECT_TRUE(w().panels().comm.chkAutoPollingEnable->isChecked());
    EXPECT_TRUE(st().F_blnStatusPoll_Auto);
    b->click();
    EXPECT_FALSE(st().mbActvRCUMon);
    EXPECT_EQ(b->text(), QStringLiteral("ActvRCUMon Strt"));
    EXPECT_TRUE(b->isHidden());  // no layout shows it
    ctx().ScreenAccess(false, false);
    b->click();
    EXPECT_FALSE(st().mbActvRCUMon);
    EXPECT_EQ(b->text(), QStringLiteral("ActvRCUMon Strt"));
}

}  // namespace
