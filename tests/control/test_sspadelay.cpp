// The delayed SSPA switch-on on virtual 10-second ticks: the count-down label, the switch-on
// frames, the two slots, the exit question, and a click and a due tick that come while a poll
// exchange is on the line.
#include "control/ControlLine.h"

#include "control/sspadelay.h"
#include "core/confirm.h"
#include "core/variant.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <ostream>

using namespace vmc;
using namespace vmc::test;

namespace {

class Delay : public ControlLine {
protected:
    // "DELAY ON" picked, the minutes typed, the question confirmed; the next tick then falls
    // half-way through a run(10).
    void startDelay(int minutes) {
        u().cmdSSPA->click();
        p.inputAnswers.push_back(QString::number(minutes));
        pick(u().cmbSSPA, QStringLiteral("DELAY ON"));
        p.advance(0.05);
    }
    void startFor(const char* unit, int minutes) {
        const QVariant shown = st().Dest_Address_ID;
        st().Dest_Address_ID = QLatin1String(unit);
        StartStopSSPADelayOn(ctx(), true, static_cast<int16_t>(minutes));
        st().Dest_Address_ID = shown;
    }
    QString label() { return u().lblDelayCountDown_Indicator->text(); }
    bool labelShown() { return !u().lblDelayCountDown_Indicator->isHidden(); }
    bool delayTimerOn() { return u().tmrSSPADelayTxOnTimer->enabled(); }
    QByteArrayList destsSent() const {
        QByteArrayList out;
        for (size_t i = requestsSeen; i < sim->requests().size(); ++i) out << sim->requests()[i].dest;
        return out;
    }
};

TEST_F(Delay, LabelCountsDownAndTheLastTickSwitchesOn) {
    start(ControlSettings({}), {.family = QStringLiteral("KUKWF"), .address = "001"});
    const QStringList twoMinutes{"1 Min 50 Sec", "1 Min 40 Sec", "1 Min 30 Sec", "1 Min 20 Sec", "1 Min 10 Sec", "60 Sec",
                                 "50 Sec",       "40 Sec",       "30 Sec",       "20 Sec",       "10 Sec"};
    const QStringList oneMinute{"50 Sec", "40 Sec", "30 Sec", "20 Sec", "10 Sec"};
    for (const auto& [minutes, texts] : {std::pair{2, twoMinutes}, std::pair{1, oneMinute}}) {
        SCOPED_TRACE(minutes);
        startDelay(minutes);
        EXPECT_EQ(label(), QStringLiteral("Delay Count Down:\r%1 Min").arg(minutes));
        EXPECT_TRUE(labelShown());
        quiet();
        for (const QString& text : texts) {
            run(10);
            EXPECT_EQ(label(), QStringLiteral("Delay Count Down:\r") + text);
            EXPECT_TRUE(delayTimerOn());
        }
        EXPECT_TRUE(codesSent().isEmpty());
        EXPECT_TRUE(st().F_blnSSPA_DelayOn_CountDown_InProgress);
        run(10);  // minutes x 60 seconds after the start
        EXPECT_EQ(codesSent(), (QByteArrayList{"SO", "AS"}));  // the switch-on, then the status
        EXPECT_FALSE(labelShown());
        EXPECT_FALSE(delayTimerOn());
        EXPECT_FALSE(st().F_blnSSPA_DelayOn_CountDown_InProgress);
        EXPECT_TRUE(p.prompts.empty());  // no question at zero
        EXPECT_TRUE(p.keysSent.isEmpty());
        run(30);
        EXPECT_EQ(codesSent().size(), 2);
    }
}

TEST_F(Delay, ASlotWhoseAddressIsRefusedAtItsTickWaitsOnNoBox) {
    // The tick comes with nobody at the screen: the refusal is a notice, and the poll goes on.
    start(ControlSettings({}), {.family = QStringLiteral("KUKWF"), .address = "001"});
    startFor("01", 1);
    p.prompts.clear();
    run(70);
    EXPECT_TRUE(p.prompts.empty());
    ASSERT_EQ(p.notices.size(), 1u);
    EXPECT_EQ(p.notices[0].text, QStringLiteral("Please Login and select a new Unit ID."));
    EXPECT_FALSE(codesSent().contains("SO"));
    EXPECT_FALSE(st().F_blnSSPA_DelayOn_CountDown_InProgress);
    EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("001"));
}

struct SwitchOnCase {
    const char* name;
    QByteArray type, model, booster, address;
    QByteArrayList sent;  // the codes of the switch-on and the refresh (CKWF: its status query, no code)
    QByteArray rawSent;   // CKWF: the raw switch-on on the line
};

void PrintTo(const SwitchOnCase& c, std::ostream* os) { *os << c.name; }

class SwitchOn : public Delay, public ::testing::WithParamInterface<SwitchOnCase> {};

TEST_P(SwitchOn, UnitThenBooster) {
    const SwitchOnCase& c = GetParam();
    start(ControlSettings({{3, '"' + c.address + '"'}, {11, '"' + c.model + '"'}, {14, '"' + c.type + '"'},
                           {22, '"' + c.model + '"'}, {23, '"' + c.booster + '"'}}),
          {.family = QString::fromLatin1(c.type), .address = c.address, .booster = c.booster != "None"});
    startDelay(1);
    run(50);
    quiet();
    run(10);
    EXPECT_EQ(codesSent(), c.sent);
    if (!c.rawSent.isEmpty()) {
        EXPECT_TRUE(p.port().writtenBytes().contains(c.rawSent));
    }
    EXPECT_FALSE(st().mbSSPAProtocolMode);
    EXPECT_EQ(VarText(st().Dest_Address_ID), QString::fromLatin1(c.address));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SwitchOn,
    ::testing::Values(SwitchOnCase{"UnitOnly", "KUKWF", "QTW8954xxx", "None", "001", {"SO", "AS"}, {}},
                      SwitchOnCase{"UnitAndBooster", "KUKWF", "QTW8954xxx", "QZVxxxxxxx-SM", "001", {"SO", "BO", "AS", "BS"}, {}},
                      SwitchOnCase{"BoosterOnly", "None", "None", "QZVxxxxxxx-SM", "001", {"BO", "BS"}, {}},
                      SwitchOnCase{"CkwfRaw", "CKWF", "QTW5715001", "None", "A", {QByteArray()}, "PUUUA PUUUA"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Delay, TwoSlotsDueInOneTickSwitchSlotOneFirst) {
    start(ControlSettings({}), {.family = QStringLiteral("KUKWF"), .address = "001", .rcu = true, .unitB = "002"});
    startDelay(1);        // slot 1: the unit shown
    startFor("002", 1);  // slot 2, counting in the background
    EXPECT_EQ(st().mstrSSPADelayAddr[1], QStringLiteral("001"));
    EXPECT_EQ(st().mstrSSPADelayAddr[2], QStringLiteral("002"));
    run(10);
    EXPECT_EQ(label(), QStringLiteral("Delay Count Down:\r50 Sec"));  // the shown unit's own
    // A third unit finds no slot; a new start for a unit with a slot reuses it.
    startFor("003", 3);
    EXPECT_EQ(st().mstrSSPADelayAddr[1], QStringLiteral("001"));
    EXPECT_EQ(st().mstrSSPADelayAddr[2], QStringLiteral("002"));
    EXPECT_EQ(st().mnSSPADelayTicks[1], 4);
    EXPECT_EQ(st().mnSSPADelayTicks[2], 4);
    EXPECT_EQ(label(), QStringLiteral("Delay Count Down:\r50 Sec"));
    run(40);
    quiet();
    run(10);
    EXPECT_EQ(codesSent(), (QByteArrayList{"SO", "SO", "AS"}));
    EXPECT_EQ(destsSent(), (QByteArrayList{"001", "002", "001"}));
    EXPECT_FALSE(st().mbSSPADelayActive[1]);
    EXPECT_FALSE(st().mbSSPADelayActive[2]);
    EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("001"));
}

TEST_F(Delay, StartAgainStopAndStopAll) {
    start(ControlSettings({}), {.family = QStringLiteral("KUKWF"), .address = "001"});
    startDelay(2);
    run(10);
    startFor("001", 3);  // the same unit starts again with the new minutes, in its slot
    EXPECT_EQ(st().mnSSPADelayTicks[1], 17);
    EXPECT_FALSE(st().mbSSPADelayActive[2]);
    EXPECT_EQ(label(), QStringLiteral("Delay Count Down:\r3 Min"));
    // A stop for a unit without a slot changes nothing.
    st().Dest_Address_ID = QStringLiteral("005");
    StartStopSSPADelayOn(ctx(), false, 0);
    st().Dest_Address_ID = QStringLiteral("001");
    EXPECT_TRUE(st().mbSSPADelayActive[1]);
    EXPECT_TRUE(labelShown());
    // Minutes the count cannot hold start nothing.
    for (int16_t bad : {0, -1, 5462}) {
        st().Dest_Address_ID = QStringLiteral("009");
        StartStopSSPADelayOn(ctx(), true, bad);
        st().Dest_Address_ID = QStringLiteral("001");
        EXPECT_FALSE(st().mbSSPADelayActive[2]) << bad;
    }
    quiet();
    StopAllDelaySSPAON_Oper(ctx());
    EXPECT_FALSE(st().mbSSPADelayActive[1]);
    EXPECT_FALSE(labelShown());
    EXPECT_FALSE(delayTimerOn());
    EXPECT_FALSE(st().F_blnSSPA_DelayOn_CountDown_InProgress);
    run(200);
    EXPECT_TRUE(codesSent().isEmpty());
}

TEST_F(Delay, ExitStillWarnsWhileUnitBCountsAfterUnitAWasSwitchedOff) {
    start(ControlSettings({}), {.family = QStringLiteral("KUKWF"), .address = "001"});
    startDelay(5);        // Unit A
    startFor("002", 5);  // Unit B
    // "OFF" for Unit A stops its count-down before the off command goes out; "ON" would not.
    u().cmdSSPA->click();
    pick(u().cmbSSPA, QStringLiteral("OFF"));
    EXPECT_EQ(codesSent().first(), "SF");
    EXPECT_FALSE(st().mbSSPADelayActive[1]);
    EXPECT_TRUE(st().mbSSPADelayActive[2]);
    EXPECT_FALSE(labelShown());
    EXPECT_TRUE(delayTimerOn());
    EXPECT_TRUE(st().F_blnSSPA_DelayOn_CountDown_InProgress);

    p.prompts.clear();
    p.boxAnswers.push_back(MsgResult::Cancel);
    w().mnuExit_Click();
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("Exit will stop all Delay On SSPA process.\r\nConfirm EXIT?"));
    EXPECT_FALSE(p.programEnded());

    // A tick keeps the warning while Unit B counts; after the stop of all it is gone.
    run(10);
    EXPECT_TRUE(st().F_blnSSPA_DelayOn_CountDown_InProgress);
    StopAllDelaySSPAON_Oper(ctx());
    EXPECT_EQ(ConfirmMessage(st(), 17), QStringLiteral("Confirm EXIT."));
}

TEST_F(Delay, AClickAndADueTickDuringAPollExchangeGoOutRightAfterIt) {
    start(ControlSettings({}), {.family = QStringLiteral("KUKWF"), .address = "001", .replyDelay = 0.5});
    u().cmdTxFreq->click();
    startDelay(1);
    run(59.8);  // the sixth tick is 0.15 s away
    quiet();
    // The operator's pick comes 0.25 s into the poll exchange, after the tick fell due in it.
    p.schedule(p.nowUs() + 250000, [this] { pick(u().cmbTxFreqSet, QStringLiteral("14250")); });
    w().tmrStatusPollTimer_Timer();  // one poll exchange, which waits about half a second
    const QByteArrayList sent = codesSent();
    ASSERT_EQ(sent.size(), 4) << sent.join(' ').toStdString();
    EXPECT_NE(sent[0], "SO");  // the poll, whole
    EXPECT_EQ(sent.mid(1), (QByteArrayList{"SO", "AS", "F1"}));
    EXPECT_FALSE(st().mbSSPADelayActive[1]);
    EXPECT_EQ(u().txtbxTxFreq->text(), QStringLiteral("14250"));
}

}  // namespace

namespace {

QString OutputFolder() {
    QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("vmc-test-output"));
    QDir().mkpath(dir);
    return dir;
}

// The operator's view: the transmit frequency being edited while the SSPA counts down.
TEST_F(Delay, GrabOfAnOpenEditAndTheCountDown) {
    start(ControlSettings({}), {.family = QStringLiteral("KUKWF"), .address = "001"});
    u().txtbxTxFreq->setText(QStringLiteral("14250"));
    u().txtbxRxFreq->setText(QStringLiteral("11450"));
    u().txtSSPA->setText(QStringLiteral("OFF"));
    startDelay(2);
    run(10);
    u().cmdTxFreq->click();
    ASSERT_EQ(label(), QStringLiteral("Delay Count Down:\r1 Min 50 Sec"));
    w().show();
    EXPECT_TRUE(w().grab().save(OutputFolder() + QStringLiteral("/unit-screen-edit-countdown.png")));
}

}  // namespace
