// The set-point commits on the simulated line, logged in: what goes on the line (or nothing),
// the read-only box, the edit left open or closed, the poll timer and the edit time-out.
#include "control/ControlLine.h"

#include "control/editors.h"
#include "control/sspadelay.h"
#include "core/variant.h"
#include "panels/CommPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

#include <ostream>

using namespace vmc;
using namespace vmc::test;

namespace {

// Returns the whole log, or an empty string when it cannot be opened, so a missing file makes a
// contains() check fail.
QString LogText(SimPlatform& p) {
    QFile f(p.programFile(QStringLiteral("Logfile.txt")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll());
}

// --- The four numeric commits on a Ku-band transceiver ------------------------------------
// Transmit 14000 to 14500 MHz, receive band 1 10950 to 11700 MHz, attenuation 0 to 20 dB.

enum class Edit { TxFreq, RxFreq, UCAttn, DCAttn };
// Sent and Silent are both confirmed and differ in whether the unit replies. Declined is in range
// but refused at the box. OutOfRange never reaches the box.
enum class Outcome { Sent, OutOfRange, Declined, Silent };

// The value is kept as the text picked in the list, since the same text is expected back in the
// box and in the stored member.
struct NumericCase {
    const char* name;
    Edit edit;
    const char* value;
    Outcome outcome;
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const NumericCase& c, std::ostream* os) { *os << c.name; }

// Both ends of each range are allowed, so each limit is tried at its own value and one step
// outside it. The up attenuation moves in halves, which makes 20.5 the first value refused above
// 20.
const NumericCase kNumericCases[] = {
    {"TxInside", Edit::TxFreq, "14250", Outcome::Sent},
    {"TxAtTheTop", Edit::TxFreq, "14500", Outcome::Sent},
    {"TxOneStepAbove", Edit::TxFreq, "14501", Outcome::OutOfRange},
    {"TxDeclined", Edit::TxFreq, "14250", Outcome::Declined},
    {"TxUnitSilent", Edit::TxFreq, "14250", Outcome::Silent},
    {"RxInside", Edit::RxFreq, "11000", Outcome::Sent},
    {"RxAtTheBottom", Edit::RxFreq, "10950", Outcome::Sent},
    {"RxOneStepBelow", Edit::RxFreq, "10949", Outcome::OutOfRange},
    {"RxDeclined", Edit::RxFreq, "11000", Outcome::Declined},
    {"RxUnitSilent", Edit::RxFreq, "11000", Outcome::Silent},
    {"UpAttnInside", Edit::UCAttn, "10.5", Outcome::Sent},
    {"UpAttnAtTheTop", Edit::UCAttn, "20", Outcome::Sent},
    {"UpAttnOneStepAbove", Edit::UCAttn, "20.5", Outcome::OutOfRange},
    {"UpAttnDeclined", Edit::UCAttn, "10.5", Outcome::Declined},
    {"UpAttnUnitSilent", Edit::UCAttn, "10.5", Outcome::Silent},
    {"DownAttnAtTheBottom", Edit::DCAttn, "0", Outcome::Sent},
    {"DownAttnOneStepAbove", Edit::DCAttn, "21", Outcome::OutOfRange},
    {"DownAttnDeclined", Edit::DCAttn, "5", Outcome::Declined},
    {"DownAttnUnitSilent", Edit::DCAttn, "5", Outcome::Silent},
};

class NumericCommit : public ControlLine, public ::testing::WithParamInterface<NumericCase> {
protected:
    // What differs between the four commits, gathered so that one test body can run them all. The
    // pointers reach into the running window and state, so they are valid only after start().
    struct Controls {
        QPushButton* button;
        QComboBox* combo;
        QLineEdit* box;
        QVariant* member;
        const char* code;  // the frame's command code
        const char* confirm;
        // Whether the edit closes when the unit never replies. The receive frequency and the down
        // attenuation close, while the transmit frequency and the up attenuation stay open.
        bool closesAfterFailure;
    };
    // The last edit leaves the switch by break and is built below it, so every path through the
    // function returns a value.
    Controls controls(Edit e) {
        switch (e) {
        case Edit::TxFreq: return {u().cmdTxFreq, u().cmbTxFreqSet, u().txtbxTxFreq, &st().ODUA_TxFreq, "F1", "Confirm Transmit Frequency.", false};
        case Edit::RxFreq: return {u().cmdRxFreq, u().cmbRxFreqSet, u().txtbxRxFreq, &st().ODUA_RxFreq, "F2", "Confirm Recieve Frequency.", true};
        case Edit::UCAttn: return {u().cmdUCGainSet, u().cmbUCAttn, u().txtbxUCGain, &st().ODUA_UCattn, "A1", "Confirm Up Attenuation Setting.", false};
        case Edit::DCAttn: break;
        }
        return {u().cmdDCGainSet, u().cmbDCAttn, u().txtbxDCGain, &st().ODUA_DCattn, "A2", "Confirm Down Attenuation Setting.", true};
    }
};

TEST_P(NumericCommit, FrameBoxEditAndTimers) {
    const NumericCase& c = GetParam();
    start(ControlSettings({}), {.family = QStringLiteral("KUKWF"), .address = "001"});
    const Controls k = controls(c.edit);
    // The 7 and the empty member are markers: afterwards each shows on its own whether the commit
    // wrote the box, the member, both or neither.
    k.box->setText(QStringLiteral("7"));  // what the unit reported before
    *k.member = QVariant();
    // Opening the edit swaps the read-only box for the list and starts the edit time-out. Both are
    // asserted as preconditions, since the closing checks below mean nothing without them.
    k.button->click();
    ASSERT_FALSE(k.combo->isHidden());
    ASSERT_TRUE(k.box->isHidden());
    ASSERT_TRUE(editTimeOutOn());
    st().F_blnStatusPoll_Auto = true;  // the value the commit puts the poll timer back to
    // Queued after the edit is open and just before the pick, so that the confirmation is the box
    // that takes it. The other outcomes use the platform's accepting answer.
    if (c.outcome == Outcome::Declined) p.boxAnswers.push_back(MsgResult::Cancel);
    if (c.outcome == Outcome::Silent) sim->setFaultForEver(Fault::Silent);

    pick(k.combo, QString::fromLatin1(c.value));

    const QByteArrayList sent = codesSent();
    const bool shouldSend = c.outcome == Outcome::Sent || c.outcome == Outcome::Silent;
    if (shouldSend) {
        // Stops here when nothing was sent, because the loop below would pass on an empty list.
        ASSERT_FALSE(sent.isEmpty());
        for (const QByteArray& code : sent) EXPECT_EQ(code, k.code);
        // An unanswered frame is sent three times in all, a reply ends it after one.
        EXPECT_EQ(sent.size(), c.outcome == Outcome::Silent ? 3 : 1);  // the transceiver's tries
    } else {
        EXPECT_TRUE(sent.isEmpty()) << sent.join(' ').toStdString();
    }
    // The range check comes before the question, so an out-of-range value is dropped with no box
    // at all.
    const bool asked = c.outcome != Outcome::OutOfRange;
    ASSERT_EQ(p.prompts.size(), asked ? 1u : 0u);
    if (asked) {
        EXPECT_EQ(p.prompts[0].text, QLatin1String(k.confirm));
    }
    // The value is kept once it is in range, confirmed or not.
    EXPECT_EQ(VarText(*k.member), asked ? QLatin1String(c.value) : QString());
    // The box changes only once the unit has acknowledged the value, unlike the member, which
    // already holds it after a refusal or a silence.
    EXPECT_EQ(k.box->text(), c.outcome == Outcome::Sent ? QLatin1String(c.value) : QLatin1String("7"));
    // A declined or out-of-range value leaves the edit open so that another can be picked.
    const bool closed = c.outcome == Outcome::Sent || (c.outcome == Outcome::Silent && k.closesAfterFailure);
    EXPECT_EQ(k.combo->isHidden(), closed);
    EXPECT_EQ(k.box->isHidden(), !closed);
    // The poll timer has to come back in every outcome, or the screen would stop updating after a
    // refused or failed commit. The edit time-out stops even where the edit stays open.
    EXPECT_TRUE(pollTimerOn());
    EXPECT_FALSE(editTimeOutOn());
}

INSTANTIATE_TEST_SUITE_P(Table, NumericCommit, ::testing::ValuesIn(kNumericCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The frequency follow-ups of the CKWF and JUV lines ------------------------------------

TEST_F(ControlLine, CkwfTransmitFrequencyMovesTheReceiveBox) {
    // Transmit 5850 to 6425 MHz, receive from 3625 MHz.
    start(ControlSettings({{3, "\"A\""}, {11, "\"QTW5715001\""}, {14, "\"CKWF\""}, {22, "\"QTW5715001\""}}),
          {.family = QStringLiteral("CKWF"), .address = "A"});
    // The expected receive value rests on this start of the transmit band: 6425 - 5850 + 3625 =
    // 4200.
    ASSERT_EQ(VarText(st().F_varTx_Freq_Start), QStringLiteral("5850"));
    u().cmdTxFreq->click();
    pick(u().cmbTxFreqSet, QStringLiteral("6425"));
    EXPECT_EQ(u().txtbxTxFreq->text(), QStringLiteral("6425"));
    EXPECT_EQ(u().txtbxRxFreq->text(), QStringLiteral("4200"));
    EXPECT_TRUE(p.port().writtenBytes().endsWith("FA"));  // the raw command, twice, to unit "A"
    EXPECT_TRUE(LogText(p).contains(QStringLiteral("-ID: A :  Transmit Frequency set to 6425 MHz.")));
}

TEST_F(ControlLine, CkwfGoneLocalKeepsItsEditOpenAfterTheSend) {
    start(ControlSettings({{3, "\"A\""}, {11, "\"QTW5715001\""}, {14, "\"CKWF\""}, {22, "\"QTW5715001\""}}),
          {.family = QStringLiteral("CKWF"), .address = "A"});
    // The label's text is what tells the commit whether the unit is in remote mode, so the test
    // sets it directly: remote for opening the edit, local before the pick.
    u().lblODU_LocalRemoteLabel->setText(QStringLiteral("Remote"));
    u().cmdUCGainSet->click();
    u().lblODU_LocalRemoteLabel->setText(QStringLiteral("Local"));  // reported while the edit is open
    pick(u().cmbUCAttn, QStringLiteral("10"));
    EXPECT_TRUE(p.port().writtenBytes().endsWith("UA"));  // sent to unit "A"
    // The confirmation comes first and the mode warning second; the command has gone out all the
    // same.
    ASSERT_EQ(p.prompts.size(), 2u);
    EXPECT_EQ(p.prompts[1].title, QStringLiteral("Device Not In Remote Mode"));
    EXPECT_FALSE(u().cmbUCAttn->isHidden());
    // Here the box takes the new value although the edit stays open, which differs from the other
    // outcomes where the edit is kept.
    EXPECT_EQ(u().txtbxUCGain->text(), QStringLiteral("10"));
    EXPECT_FALSE(pollTimerOn());  // Auto Polling is off
}

TEST_F(ControlLine, JuvReceiveFrequencyGoesOutAsItsTransmitFrequency) {
    // The fixed plan: transmit from 5850 MHz, receive from 3625 MHz.
    start(ControlSettings({{14, "\"JUV\""}, {22, "\"QTW354x4xx\""}}), {.family = QStringLiteral("JUV"), .address = "001"});
    u().cmdRxFreq->click();
    pick(u().cmbRxFreqSet, QStringLiteral("4000"));
    // Only the transmit command goes out, never F2. The picked receive value is converted by the
    // distance between the two band starts: 4000 - 3625 + 5850 = 6225.
    EXPECT_EQ(codesSent(), QByteArrayList{"F1"});
    EXPECT_EQ(VarText(st().ODUA_TxFreq), QStringLiteral("6225"));
    EXPECT_EQ(u().txtbxTxFreq->text(), QStringLiteral("6225"));
    EXPECT_EQ(u().txtbxRxFreq->text(), QStringLiteral("4000"));
    EXPECT_TRUE(LogText(p).contains(QStringLiteral("-ID: 001 :  Transmit Frequency set to 6225 MHz.")));
}

TEST_F(ControlLine, LBandJuvShowsItsIFOutput) {
    start(ControlSettings({{14, "\"JUV\""}, {22, "\"QTW3547449-C\""}}), {.family = QStringLiteral("JUV"), .address = "001"});
    ASSERT_TRUE(st().F_blnLBandJUVSelected);
    // Set by hand because the pick goes through the range check against the selected receive band.
    // The upper end is allowed, so 1450 passes.
    st().F_varRx_Freq_Start[1] = 950;  // a receive band that holds 1450 MHz
    st().F_varRx_Freq_Stop[1] = 1450;
    u().cmdRxFreq->click();
    pick(u().cmbRxFreqSet, QStringLiteral("1450"));
    EXPECT_EQ(u().lblIFOut->text(), QStringLiteral("4500MHz"));
    // Agrees with the same conversion using the start put in above: 1450 - 950 + 5850 = 6350.
    EXPECT_EQ(u().txtbxTxFreq->text(), QStringLiteral("6350"));
}

// --- IF, reference, band ---------------------------------------------------------------------

TEST_F(ControlLine, IFChoiceSetsTheBitAndTheBox) {
    start(ControlSettings({}), {.family = QStringLiteral("KUKWF"), .address = "001"});
    struct Row {
        const char* picked;
        int bit;
        const char* confirm;
        const char* log;
    };
    // The order matters for the failed send further down: after the second row the bit is 0 and
    // the box shows 70, so a failed change to 140 can be seen to move one and not the other. The
    // texts differ in the space before "MHz", which is checked as written.
    for (const Row& r : {Row{"140", 1, "Confirm 140 MHz as IF Frequency.", "Set IF Frequency as 140 MHz."},
                         Row{"70", 0, "Confirm 70MHz as IF Frequency.", "Set IF Frequency as 70MHz."}}) {
        SCOPED_TRACE(r.picked);
        // Clears the records of the previous row, so the counts of codes and boxes are for this
        // choice alone.
        quiet();
        u().CmdIFFreq_Set->click();
        pick(u().cmbIF, QLatin1String(r.picked));
        EXPECT_EQ(codesSent(), QByteArrayList{"CF"});
        ASSERT_EQ(p.prompts.size(), 1u);
        EXPECT_EQ(p.prompts[0].text, QLatin1String(r.confirm));
        EXPECT_EQ(st().F_varIF70or140MHz.toInt(), r.bit);
        EXPECT_EQ(u().txtbxIFFreq->text(), QLatin1String(r.picked));
        EXPECT_TRUE(u().cmbIF->isHidden());
        EXPECT_TRUE(LogText(p).contains(QLatin1String(r.log)));
    }
    // A failed send keeps the bit but not the box.
    quiet();
    sim->setFaultForEver(Fault::Silent);
    u().CmdIFFreq_Set->click();
    pick(u().cmbIF, QStringLiteral("140"));
    // The bit is set before the exchange and is not put back when the unit stays silent, while the
    // box waits for a reply.
    EXPECT_EQ(st().F_varIF70or140MHz.toInt(), 1);
    EXPECT_EQ(u().txtbxIFFreq->text(), QStringLiteral("70"));
    EXPECT_TRUE(u().cmbIF->isHidden());
}

// The family decides which refreshes follow: RUX asks for VE and AS, GOF for AS alone.
struct ReferenceCase {
    const char* name;
    QByteArray family, model;
    const char* picked;
    QByteArrayList sent;  // the command, then the refreshes
};

void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

class ReferenceCommit : public ControlLine, public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(ReferenceCommit, SendsAndRefreshesButLeavesTheBoxToTheUnit) {
    const ReferenceCase& c = GetParam();
    // The settings hold their text values in double quotes, so the quotes are added around the
    // plain names here.
    start(ControlSettings({{14, '"' + c.family + '"'}, {22, '"' + c.model + '"'}}),
          {.family = QString::fromLatin1(c.family), .address = "001"});
    u().cmdFreqRef->click();
    ASSERT_FALSE(u().cmbFreqRef->isHidden());
    // Taken after the edit is opened, so the comparison at the end covers the commit alone.
    const QString before = u().txtFreqRef->text();
    pick(u().cmbFreqRef, QLatin1String(c.picked));
    EXPECT_EQ(codesSent(), c.sent);
    EXPECT_TRUE(u().cmbFreqRef->isHidden());
    EXPECT_EQ(u().txtFreqRef->text(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReferenceCommit,
    ::testing::Values(ReferenceCase{"RuxInternal", "RUX", "RUX95xxxxx", "Internal 10M Ref", {"FI", "VE", "AS"}},
                      ReferenceCase{"RuxExternal", "RUX", "RUX95xxxxx", "External 10M Ref", {"FE", "VE", "AS"}},
                      ReferenceCase{"GofExternal", "GOF", "GOF954xxxx", "External 99~111M Ref", {"FE", "AS"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlLine, BandCommitSendsNothingAndLetsOnePollRun) {
    start(ControlSettings({}), {.family = QStringLiteral("KUKWF"), .address = "001"});
    u().cmdRxFqBd->click();
    ASSERT_FALSE(u().cmbRxFreqBand->isHidden());
    u().cmbRxFreqBand->showPopup();  // the list is built as it opens
    u().cmbRxFreqBand->hidePopup();
    ASSERT_EQ(u().cmbRxFreqBand->count(), 4);
    // With the timer off beforehand, finding it on after the commit can only be the commit's
    // doing.
    ASSERT_FALSE(pollTimerOn());  // Auto Polling is off

    // Choosing a band is local to the program, so no command is expected; the frequency list is
    // rebuilt to start at the band's lower end.
    pick(u().cmbRxFreqBand, QStringLiteral("11200 - 11700"));
    EXPECT_TRUE(codesSent().isEmpty());
    EXPECT_EQ(p.prompts.back().text, QStringLiteral("Confirm Receive Frequency Band."));
    EXPECT_EQ(st().RxFreqBand.toInt(), 2);
    EXPECT_EQ(u().txtRxFreqBand->text(), QStringLiteral("11200 - 11700"));
    EXPECT_EQ(u().cmbRxFreqSet->itemText(0), QStringLiteral("11200"));  // the list of the new band
    EXPECT_TRUE(u().cmbRxFreqBand->isHidden());
    EXPECT_TRUE(pollTimerOn());
    // Long enough for the timer to fire more than once if it stayed on, so a single code shows
    // that it stopped after one poll.
    run(3);
    EXPECT_EQ(codesSent().size(), 1);  // one poll, then the timer stays off
    EXPECT_FALSE(pollTimerOn());

    // A text of no band keeps the band; the box shows that band's range again.
    u().cmdRxFqBd->click();
    // The text is looked up among the bands of the list; with no match the stored number stays 2
    // and the box is written from it.
    pick(u().cmbRxFreqBand, QStringLiteral("1 - 2"));
    EXPECT_EQ(st().RxFreqBand.toInt(), 2);
    EXPECT_EQ(u().txtRxFreqBand->text(), QStringLiteral("11200 - 11700"));
    // Declined: the band stays.
    u().cmdRxFqBd->click();
    p.boxAnswers.push_back(MsgResult::Cancel);
    pick(u().cmbRxFreqBand, QStringLiteral("10950 - 11700"));
    EXPECT_EQ(st().RxFreqBand.toInt(), 2);
}

// --- SSPA on and off --------------------------------------------------------------------------

struct SspaCase {
    const char* name;
    QByteArray type, model, booster;
    const char* picked;
    QByteArrayList sent;  // the switch, then the status refresh
};

void PrintTo(const SspaCase& c, std::ostream* os) { *os << c.name; }

class SspaCommit : public ControlLine, public ::testing::WithParamInterface<SspaCase> {};

TEST_P(SspaCommit, SwitchesTheUnitAndItsBooster) {
    const SspaCase& c = GetParam();
    // The simulator gets its booster from the same field as the settings, so the two agree on what
    // is connected.
    start(ControlSettings({{14, '"' + c.type + '"'}, {22, '"' + c.model + '"'}, {23, '"' + c.booster + '"'}}),
          {.family = QString::fromLatin1(c.type), .address = "001", .booster = c.booster != "None"});
    u().cmdSSPA->click();
    pick(u().cmbSSPA, QLatin1String(c.picked));
    EXPECT_EQ(codesSent(), c.sent);
    EXPECT_FALSE(u().cmbSSPA->isHidden());  // on and off leave the edit open
    // Both flags are raised only for the length of the switch; one left set would outlast the
    // commit.
    EXPECT_FALSE(st().F_blnTempDisregardTimer);
    EXPECT_FALSE(st().mbSSPAProtocolMode);
}

// The unit is switched before the booster and the refreshes follow in the same order, only for the
// devices present: SO, BO, AS, BS with both, and BO, BS with the booster alone.
INSTANTIATE_TEST_SUITE_P(
    Table, SspaCommit,
    ::testing::Values(SspaCase{"OnUnitOnly", "KUKWF", "QTW8954xxx", "None", "ON", {"SO", "AS"}},
                      SspaCase{"OffUnitOnly", "KUKWF", "QTW8954xxx", "None", "OFF", {"SF", "AS"}},
                      SspaCase{"OnWithBooster", "KUKWF", "QTW8954xxx", "QZVxxxxxxx-SM", "ON", {"SO", "BO", "AS", "BS"}},
                      SspaCase{"BoosterOnly", "None", "None", "QZVxxxxxxx-SM", "ON", {"BO", "BS"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlLine, SspaSwitchThatFailsRefreshesNothing) {
    start(ControlSettings({{23, "\"QZVxxxxxxx-SM\""}}), {.family = QStringLiteral("KUKWF"), .address = "001", .booster = true});
    u().cmdSSPA->click();
    // Three faults use up exactly the three tries of the unit's command, so the booster's command
    // after it is answered.
    sim->queueFault(Fault::Silent, 3);  // the unit does not answer, the booster does
    pick(u().cmbSSPA, QStringLiteral("ON"));
    // A failed unit does not hold back the booster, but one failure is enough to leave out both
    // status refreshes.
    EXPECT_EQ(codesSent(), (QByteArrayList{"SO", "SO", "SO", "BO"}));
}

TEST_F(ControlLine, SspaDeclinedLeavesTheEditOpen) {
    start(ControlSettings({}), {.family = QStringLiteral("KUKWF"), .address = "001"});
    u().cmdSSPA->click();
    p.boxAnswers.push_back(MsgResult::Cancel);
    pick(u().cmbSSPA, QStringLiteral("ON"));
    EXPECT_TRUE(codesSent().isEmpty());
    EXPECT_FALSE(u().cmbSSPA->isHidden());
}

// --- The delayed entry --------------------------------------------------------------------------

TEST_F(ControlLine, DelayAnswers) {
    start(ControlSettings({}), {.family = QStringLiteral("KUKWF"), .address = "001"});
    struct Row {
        const char* answer;
        int minutes;  // 0: nothing starts and no question is asked
    };
    // Halves go to the even number, so 2.5 gives 2 and 3.5 gives 4, and spaces around a number are
    // ignored. The top value comes from six ticks a minute in a 16-bit range: 5461 * 6 = 32766
    // fits below 32767, 5462 * 6 = 32772 does not.
    const Row rows[] = {{"", 0},     {"abc", 0}, {"2.5", 2},     {"3.5", 4},        {"-1", 0},
                        {"0", 0},    {"5461", 5461}, {"5462", 0}, {"99999999999", 0}, {" 7 ", 7}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.answer);
        // Ends the countdown a previous row may have started; without it a row that must start
        // nothing would find the delay still active.
        StopAllDelaySSPAON_Oper(ctx());
        quiet();
        // The value the poll timer is put back to, which is why it must be found running after
        // every answer.
        st().F_blnStatusPoll_Auto = true;
        u().cmdSSPA->click();
        p.inputAnswers.push_back(QLatin1String(r.answer));
        pick(u().cmbSSPA, QStringLiteral("DELAY ON"));
        EXPECT_TRUE(codesSent().isEmpty());
        ASSERT_GE(p.prompts.size(), 1u);
        EXPECT_EQ(p.prompts[0].kind, PromptRecord::Input);
        EXPECT_EQ(p.prompts[0].text, QStringLiteral("Please enter delay time desired(Min)."));
        EXPECT_EQ(p.prompts[0].title, QStringLiteral("SSPA Delay Switch On"));
        EXPECT_TRUE(u().cmbSSPA->isHidden());
        EXPECT_TRUE(pollTimerOn());
        EXPECT_FALSE(st().F_blnTempDisregardTimer);
        // A refused entry is dropped without a word: no second box, no countdown and no timer.
        if (r.minutes == 0) {
            EXPECT_EQ(p.prompts.size(), 1u);
            EXPECT_FALSE(st().mbSSPADelayActive[1]);
            EXPECT_FALSE(u().tmrSSPADelayTxOnTimer->enabled());
            continue;
        }
        ASSERT_EQ(p.prompts.size(), 2u);
        EXPECT_EQ(p.prompts[1].text, QStringLiteral("Switch On SSPA after %1 min ?").arg(r.minutes));
        EXPECT_TRUE(st().mbSSPADelayActive[1]);
        // One tick is already taken off at the start, so 7 minutes begin at 7 * 6 - 1 = 41.
        EXPECT_EQ(st().mnSSPADelayTicks[1], r.minutes * 6 - 1);
        EXPECT_EQ(u().lblDelayCountDown_Indicator->text(), QStringLiteral("Delay Count Down:\r%1 Min").arg(r.minutes));
        EXPECT_TRUE(u().tmrSSPADelayTxOnTimer->enabled());
        EXPECT_TRUE(st().F_blnSSPA_DelayOn_CountDown_InProgress);
    }
    // The question declined: nothing starts.
    StopAllDelaySSPAON_Oper(ctx());
    // The last row left a 7 minute delay running, so it is stopped above before the refusal is
    // tried.
    u().cmdSSPA->click();
    p.inputAnswers.push_back(QStringLiteral("3"));
    // The input box takes the 3 from its own queue, so this refusal goes to the question about
    // switching on after 3 min.
    p.boxAnswers.push_back(MsgResult::Cancel);
    pick(u().cmbSSPA, QStringLiteral("DELAY ON"));
    EXPECT_FALSE(st().mbSSPADelayActive[1]);
    EXPECT_TRUE(u().cmbSSPA->isHidden());
}

// --- Without a login, and before the load has finished ----------------------------------------

TEST_F(ControlLine, NothingIsSentWithoutALogin) {
    // The last argument leaves the operator logged out.
    start(ControlSettings({}), {.family = QStringLiteral("KUKWF"), .address = "001"}, false);
    const std::pair<QComboBox*, const char*> picks[] = {
        {u().cmbTxFreqSet, "14250"}, {u().cmbRxFreqSet, "11000"}, {u().cmbUCAttn, "10"},
        {u().cmbDCAttn, "5"},        {u().cmbIF, "140"},          {u().cmbSSPA, "ON"},
        {u().cmbSSPA, "DELAY ON"},   {u().cmbRxFreqBand, "11200 - 11700"}};
    // The picks go straight to the lists without opening the edits, so the commits themselves have
    // to turn them down.
    for (const auto& [combo, text] : picks) pick(combo, QLatin1String(text));
    EXPECT_TRUE(codesSent().isEmpty());
    EXPECT_TRUE(p.prompts.empty());
    // The band choice sends nothing even when it works, so the stored number is what shows that it
    // was refused.
    EXPECT_EQ(st().RxFreqBand.toInt(), 1);
}

TEST_F(ControlLine, BeforeTheLoadHasFinishedOnlyTheIFAnswers) {
    start(ControlSettings({}), {.family = QStringLiteral("KUKWF"), .address = "001"});
    // Cleared after a complete start, so the controls and lists exist and only the flag differs
    // from a normal run.
    st().mbFormInitialised = false;
    for (const auto& [combo, text] : {std::pair<QComboBox*, const char*>{u().cmbTxFreqSet, "14250"},
                                      {u().cmbSSPA, "ON"},
                                      {u().cmbRxFreqBand, "11200 - 11700"}})
        pick(combo, QLatin1String(text));
    EXPECT_TRUE(p.prompts.empty());
    // Run last, so that the single CF in the list also shows that the three picks before it sent
    // nothing.
    pick(u().cmbIF, QStringLiteral("140"));
    EXPECT_EQ(codesSent(), QByteArrayList{"CF"});
}

}  // namespace
