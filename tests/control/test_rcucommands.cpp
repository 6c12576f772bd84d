// The RCU screen's commands on the simulated line with an RCU pair: mode and path by the RCU's
// own texts, by the converter family's codes and by an indoor SSPA pair; refusals; the poll
// that follows; the grab of the screen.
#include "control/RcuLine.h"

#include "config/frmConfigure.h"
#include "core/menucommands.h"
#include "core/variant.h"
#include "models/devicetypes.h"

#include <QDir>
#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace vmc;
using namespace vmc::test;

namespace {

// One operator action on the RCU route: the RCU as it is, the button, the text on the line
// (empty: none), the log, and what the picture shows after the RCU's next status.
struct RcuCase {
    const char* name;
    bool automatic, remote;
    int tx, rx;
    QRadioButton* RcuPanel::*button;
    std::vector<MsgResult> answers;
    QStringList prompts;
    QByteArray text;
    const char* logged;
    const char* modeAfter;
    int txAfter, rxAfter;
};

const RcuCase kRcuCases[] = {
    {"Auto", false, true, 0, 0, &RcuPanel::Opt_AutoMan_Mode_A, {MsgResult::OK},
     {"Confirm Change to Auto Switching."}, " CAAAA CAAAA ", "Auto Mode.", "Auto", 0, 0},
    {"Manual", true, true, 0, 0, &RcuPanel::Opt_AutoMan_Mode_M, {MsgResult::OK},
     {"Confirm Change to Manual Switching."}, " CMMMM CMMMM ", "Manual Mode.", "Manual", 0, 0},
    {"TxB", false, true, 0, 0, &RcuPanel::Opt_TxATxB_B, {MsgResult::OK}, {"Confirm Change Tx Path to B."},
     " TBBBB TBBBB", "Select TxB.", "Manual", 1, 0},
    {"TxA", false, true, 1, 0, &RcuPanel::Opt_TxATxB_A, {MsgResult::OK}, {"Confirm Change Tx Path to A."},
     " TAAAA TAAAA", "Select TxA.", "Manual", 0, 0},
    {"RxB", false, true, 0, 0, &RcuPanel::Opt_RxARxB_B, {MsgResult::OK}, {"Confirm Change Rx Path to B."},
     " RBBBB RBBBB", "Select RxB.", "Manual", 0, 1},
    {"RxA", false, true, 0, 1, &RcuPanel::Opt_RxARxB_A, {MsgResult::OK}, {"Confirm Change Rx Path to A."},
     " RAAAA RAAAA", "Select RxA.", "Manual", 0, 0},
    {"TxBWhileAuto", true, true, 0, 0, &RcuPanel::Opt_TxATxB_B, {MsgResult::OK},
     {"Confirm Change Tx Path to B.", kManualFirst}, "", "", "Auto", 0, 0},
    {"ManualWhileLocal", true, false, 0, 0, &RcuPanel::Opt_AutoMan_Mode_M, {MsgResult::OK},
     {"Confirm Change to Manual Switching.", kRemoteFirst}, "", "", "Auto", 0, 0},
    {"RxBWhileLocal", false, false, 0, 0, &RcuPanel::Opt_RxARxB_B, {MsgResult::OK},
     {"Confirm Change Rx Path to B.", kRemoteFirst}, "", "", "Manual", 0, 0},
    {"RxBAlreadyActive", false, true, 0, 1, &RcuPanel::Opt_RxARxB_B, {MsgResult::OK},
     {"Confirm Change Rx Path to B."}, "", "", "Manual", 0, 1},
    {"Declined", false, true, 0, 0, &RcuPanel::Opt_TxATxB_B, {MsgResult::Cancel}, {"Confirm Change Tx Path to B."},
     "", "", "Manual", 0, 0},
};

class RcuRoute : public RcuLine, public ::testing::WithParamInterface<RcuCase> {};

TEST_P(RcuRoute, SendsTheTextOnceAndPollsTheRcu) {
    const RcuCase& c = GetParam();
    startPair();
    rcuIs(c.automatic, c.remote, c.tx, c.rx);
    p.boxAnswers.assign(c.answers.begin(), c.answers.end());
    (rcu().*c.button)->click();

    EXPECT_EQ(texts(), c.prompts);
    const QByteArray written = p.port().writtenBytes();
    const QByteArrayList tokens = c.text.trimmed().split(' ');
    if (c.text.isEmpty()) {
        EXPECT_EQ(traffic(), QByteArrayList{"V"});  // only the poll that follows
    } else {
        // The text exactly, sent once in its own transmission, then the RCU's status.
        EXPECT_TRUE(written.startsWith("\r" + c.text + "\r")) << written.toStdString();
        EXPECT_EQ(traffic(), (QByteArrayList{tokens[0], tokens[1], "V"}));
    }
    EXPECT_EQ(newLog(), *c.logged ? QStringList{QStringLiteral(" Comand send to RCU:  ") + QLatin1String(c.logged)}
                                  : QStringList{});
    // The picture after the RCU's status; the buttons show it, a refusal's put back.
    EXPECT_EQ(rcu().lblSwitch_Mode->text(), QLatin1String(c.modeAfter));
    EXPECT_EQ(st().mnRCUTxPath, c.txAfter);
    EXPECT_EQ(st().mnRCURxPath, c.rxAfter);
    EXPECT_TRUE((c.txAfter ? rcu().Opt_TxATxB_B : rcu().Opt_TxATxB_A)->isChecked());
    EXPECT_TRUE((c.rxAfter ? rcu().Opt_RxARxB_B : rcu().Opt_RxARxB_A)->isChecked());
    EXPECT_TRUE((QLatin1String(c.modeAfter) == QLatin1String("Manual") ? rcu().Opt_AutoMan_Mode_M
                                                                       : rcu().Opt_AutoMan_Mode_A)
                    ->isChecked());
    EXPECT_FALSE(st().mbRCUModeOptBusy || st().mbRCUTxOptBusy || st().mbRCURxOptBusy);
    EXPECT_TRUE(rcu().Fra_Control_Panel->isEnabled());  // back with the poll's exchange
}

INSTANTIATE_TEST_SUITE_P(Table, RcuRoute, ::testing::ValuesIn(kRcuCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RcuLine, WithoutALoginNothingGoesOnTheLine) {
    startPair({}, {.family = QStringLiteral("KUKWF"), .address = "001", .rcu = true, .unitB = "002"}, false);
    rcuIs(false, true);
    rcu().Opt_TxATxB_B->click();
    rcu().Opt_AutoMan_Mode_A->click();
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_TRUE(p.port().writtenBytes().isEmpty());
    EXPECT_TRUE(rcu().Opt_TxATxB_A->isChecked());
    EXPECT_TRUE(rcu().Opt_AutoMan_Mode_M->isChecked());
    EXPECT_TRUE(newLog().isEmpty());
}

// A status reply that sets the buttons while no operation runs sends nothing.
TEST_F(RcuLine, TheStatusSettingTheButtonsSendsNothing) {
    startPair();
    rcuIs(false, false, 1, 1);
    EXPECT_TRUE(rcu().Opt_TxATxB_B->isChecked());
    EXPECT_TRUE(rcu().Opt_RxARxB_B->isChecked());
    EXPECT_TRUE(rcu().Opt_AutoMan_Mode_M->isChecked());
    pollRcu();
    EXPECT_EQ(traffic(), QByteArrayList{"V"});
    EXPECT_TRUE(p.prompts.empty());
}

// The converter family's own redundancy function: both units get their code, the receive path
// is logged only when both took it.
TEST_F(RcuLine, ConverterFamilyRoute) {
    startPair();
    rcuIs(false, true);
    struct Step {
        QRadioButton* RcuPanel::*button;
        int16_t rxBefore;
        QByteArrayList frames;  // code and data as sent, to 001 then 002
        QStringList logged;
    };
    const Step steps[] = {
        {&RcuPanel::Opt_AutoMan_Mode_A, 0, {"RC40101", "RC40101"}, {}},
        {&RcuPanel::Opt_AutoMan_Mode_M, 0, {"RC40100", "RC40100"}, {}},
        {&RcuPanel::Opt_TxATxB_A, 0, {"RC40201", "RC40200"}, {}},
        {&RcuPanel::Opt_TxATxB_B, 0, {"RC40200", "RC40201"}, {}},
        {&RcuPanel::Opt_RxARxB_A, 1, {"RC40201", "RC40200"}, {" Comand send to RCU:  Select RxA."}},
        {&RcuPanel::Opt_RxARxB_B, 0, {"RC40200", "RC40201"}, {" Comand send to RCU:  Select RxB."}},
    };
    for (const Step& s : steps) {
        st().mstrDeviceProtocolType = DeviceType::VEK1585;
        st().mnRCURxPath = s.rxBefore;
        rcu().lblSwitch_Mode->setText(QStringLiteral("Manual"));
        quiet();
        p.boxAnswers = {MsgResult::OK};
        (rcu().*s.button)->click();
        QByteArrayList frames, dests;
        for (size_t i = requestsSeen; i < sim->requests().size() && frames.size() < 2; ++i) {
            const Request& r = sim->requests()[i];
            frames << r.text.mid(7, 7);
            dests << r.dest;
        }
        EXPECT_EQ(frames, s.frames);
        EXPECT_EQ(dests, (QByteArrayList{"001", "002"}));
        QStringList rcuLines;
        for (const QString& l : newLog())
            if (l.contains(QLatin1String("RCU:"))) rcuLines << l;
        EXPECT_EQ(rcuLines, s.logged);
    }
    // A unit that does not answer: the receive path is not logged as sent.
    st().mstrDeviceProtocolType = DeviceType::VEK1585;
    st().mnRCURxPath = 1;
    rcu().lblSwitch_Mode->setText(QStringLiteral("Manual"));
    sim->setFaultForEver(Fault::Silent);
    p.boxAnswers = {MsgResult::OK};
    rcu().Opt_RxARxB_A->click();
    for (const QString& l : newLog()) EXPECT_FALSE(l.contains(QLatin1String("RCU:"))) << l.toStdString();
}

// An indoor SSPA pair takes mode and transmit path itself, also under the RCU's local control:
// its redundancy codes to Unit A's SSPA and then Unit B's, or to the one to go online.
TEST_F(RcuLine, IndoorSspaPairRoute) {
    startPair({{23, "\"QZVxxxxxxx-RM\""}},
              {.family = QStringLiteral("KUKWF"), .address = "001", .booster = true, .indoorSSPA = true, .rcu = true,
               .unitB = "002"});
    ASSERT_EQ(st().menBoosterModel, 2);
    // Unit A's SSPA reads its status; Unit B's, which this poll plan does not ask, answers as A's.
    for (int step = 0; step < 6; ++step) OnLine(ctx(), [this] { tmrStatusPollTimer_Timer(ctx()); });
    std::vector<bool> sspaMode;
    ctx().sspaBuildRDMCmdMsg = [this, &sspaMode, real = ctx().sspaBuildRDMCmdMsg](int, const QString& mode) {
        sspaMode.push_back(st().mbSSPAProtocolMode);
        return real(0, mode);
    };
    rcuIs(false, false);
    struct Step {
        QRadioButton* RcuPanel::*button;
        QByteArrayList dests;
    };
    const Step steps[] = {
        {&RcuPanel::Opt_AutoMan_Mode_A, {"801", "802"}},
        {&RcuPanel::Opt_AutoMan_Mode_M, {"801", "802"}},
        {&RcuPanel::Opt_TxATxB_A, {"801"}},
        {&RcuPanel::Opt_TxATxB_B, {"802"}},
    };
    for (const Step& s : steps) {
        quiet();
        sspaMode.clear();
        p.boxAnswers = {MsgResult::OK};
        (rcu().*s.button)->click();
        EXPECT_EQ(p.prompts.size(), 1u);  // the confirmation only: the RCU's "Local" does not count
        QByteArrayList dests;
        for (size_t i = requestsSeen; i < sim->requests().size(); ++i)
            if (sim->requests()[i].device == Device::Booster) dests << sim->requests()[i].dest;
        EXPECT_EQ(dests, s.dests);
        EXPECT_EQ(sspaMode, std::vector<bool>(s.dests.size(), true));
        EXPECT_FALSE(st().mbSSPAProtocolMode);
        EXPECT_EQ(traffic().last(), QByteArray("V"));  // then the RCU's status
        EXPECT_EQ(traffic().count("V"), 1);
    }
    // The receive path still goes through the RCU, which is local: refused.
    quiet();
    p.boxAnswers = {MsgResult::OK};
    rcu().Opt_RxARxB_B->click();
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Confirm Change Rx Path to B."), kRemoteFirst}));
}

// From the mimic to Unit B's own screen and back with "Close": the unit address stays.
TEST_F(RcuLine, UnitScreenFromTheMimicAndBack) {
    startPair();
    QTest::mouseClick(w().panels().comm.LblActivate_ODU_B, Qt::LeftButton);
    EXPECT_FALSE(st().mbRCUScreenShown);
    EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("002"));
    run(5);
    st().mbEstablishingLinkMode = false;
    u().cmdCloseODUScreen->setEnabled(true);
    u().cmdCloseODUScreen->click();
    EXPECT_TRUE(st().mbRCUScreenShown);
    EXPECT_EQ(st().mstrDeviceProtocolType, QStringLiteral("KUKWF"));
    EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("002"));
    EXPECT_TRUE(st().mbEstablishingLinkMode);
    EXPECT_TRUE(st().mbTerminateTX);
}

// Logged in, every way onto the RCU screen shows the switching controls and none of the
// read-only boxes: "Redundancy System" ticked in the configuration dialog, and "Close" on Unit
// A's screen. Each is grabbed.
TEST_F(RcuLine, TheRcuScreenLaidOutLoggedInShowsTheSwitchingControls) {
    start(ControlSettings({}), {.family = QStringLiteral("KUKWF"), .address = "001", .rcu = true, .unitB = "002"});
    ASSERT_FALSE(st().mbRCUScreenShown);
    const QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    QDir().mkpath(dir);
    auto switchingControlsOnly = [this] {
        for (QWidget* box : {static_cast<QWidget*>(rcu().TxtSwitchMode), static_cast<QWidget*>(rcu().TxtTxActivePath),
                             static_cast<QWidget*>(rcu().TxtRxActivePath)})
            EXPECT_TRUE(box->isHidden()) << box->objectName().toStdString();
        for (QWidget* c : {static_cast<QWidget*>(rcu().Fra_Mode), static_cast<QWidget*>(rcu().Fra_Tx_Activate),
                           static_cast<QWidget*>(rcu().Fra_Rx_Activate), static_cast<QWidget*>(rcu().Opt_RxARxB_A),
                           static_cast<QWidget*>(rcu().Opt_RxARxB_B)})
            EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
    };

    mnuConfigure_Click(ctx());
    frmConfigure& d = *s.configure();
    d.TabStrip1->setCurrentIndex(2);
    d.chkRedundancySystem->setChecked(true);
    p.boxAnswers = {MsgResult::OK};
    d.cmdConfigOK->click();
    run(5);
    ASSERT_TRUE(st().mbRCUScreenShown);
    {
        SCOPED_TRACE("after the configuration dialog");
        switchingControlsOnly();
    }
    EXPECT_TRUE(w().grab().save(dir + QStringLiteral("/rcu-screen-logged-in-after-dialog.png")));

    QTest::mouseClick(w().panels().comm.LblActivate_ODU_A, Qt::LeftButton);
    ASSERT_FALSE(st().mbRCUScreenShown);
    run(5);
    st().mbEstablishingLinkMode = false;
    u().cmdCloseODUScreen->setEnabled(true);
    u().cmdCloseODUScreen->click();
    run(5);
    ASSERT_TRUE(st().mbRCUScreenShown);
    {
        SCOPED_TRACE("after Unit A's screen");
        switchingControlsOnly();
    }
    EXPECT_TRUE(w().grab().save(dir + QStringLiteral("/rcu-screen-logged-in.png")));

    // Without a login the read-only boxes take their place again.
    ctx().ScreenAccess(false, false);
    EXPECT_FALSE(rcu().TxtRxActivePath->isHidden());
    EXPECT_TRUE(rcu().Fra_Rx_Activate->isHidden());
}

// The offscreen grab of the RCU screen: Tx on B, RxB in alarm, manual, remote.
TEST_F(RcuLine, GrabOfTheRcuScreen) {
    startPair();
    sim->rcu().rxB_OK = false;
    rcuIs(false, true, 1, 0);
    EXPECT_EQ(rcu().lbl_PassFail_Led_RxB->text(), QStringLiteral("Alm"));
    EXPECT_EQ(rcu().lblSwitch_Mode->text(), QStringLiteral("Manual"));
    EXPECT_EQ(rcu().lblCtrl_Mode->text(), QStringLiteral("Remote"));
    EXPECT_EQ(rcu().TxtTxActivePath->text(), QStringLiteral("TxB"));
    const QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    QDir().mkpath(dir);
    EXPECT_TRUE(rcu().picRCUFrame->grab().save(dir + QStringLiteral("/rcu-screen-txb-rxb-alarm.png")));
}

}  // namespace
