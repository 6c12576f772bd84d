// The booster frames on the simulated line, from the program's own start-up: the mute choice
// against an indoor SSPA window, the gain offset, and the RF thresholds of an "SM" booster (both
// values in one command) and of the SSPAs (the booster's own commands), logged in and not.
#include "app/frmMain.h"
#include "app/modStart.h"
#include "comm/linequeue.h"
#include "comm/scheduler.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/settingsfile.h"
#include "platform/Platform.h"
#include "decode/decoders.h"
#include "layout/screenaccess.h"
#include "panels/BoosterPanel.h"
#include "panels/CommPanel.h"
#include "panels/UnitScreenPanel.h"
#include "simulator/frmSSPASimulator.h"
#include "sspa/boosterpanel.h"
#include "sspa/clsSSPA.h"
#include "support/PollingLine.h"
#include "support/SettingsRecord.h"
#include "support/ShippedTables.h"
#include "support/SimPlatform.h"
#include "support/SimSerialPort.h"
#include "support/SimUnitLine.h"
#include "support/SspaPeer.h"
#include "support/UnitSimulator.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

using namespace vmc;
using namespace vmc::test;

namespace {

// The model decides what start() simulates: only kIndoor makes the simulated booster an indoor
// SSPA.
const QByteArray kSM = "QZVxxxxxxx-SM", kIndoor = "QZVxxxxxxx-RM", kOutdoor = "QZVxxxxxxx-M";

// A booster frame to "801" from the host "999".
QByteArray ToBooster(const QByteArray& command) { return Checked("999801" + command); }

class BoosterPanelLine : public ::testing::Test {
protected:
    // Confirmations on, Auto Polling on.
    void start(const QByteArray& boosterModel, bool withPeer = false, bool logIn = true) {
        // The data files and the settings record must be on disk, and the simulated line in place,
        // before Main() runs, because the program goes through its real start-up. The peer and the
        // login come after it, since ctx() is reached through the main window.
        ShipDataFiles(p);
        ShipLookupTables(p);
        QFile f(p.programFile(QStringLiteral("config.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(SettingsRecord({{20, "#TRUE#"}, {23, '"' + boosterModel + '"'}}));
        f.close();
        sim = std::make_unique<UnitSimulator>(UnitSimulator::Options{
            .family = QStringLiteral("KUKWF"), .address = "001", .booster = true, .indoorSSPA = boosterModel == kIndoor});
        line = std::make_unique<SimUnitLine>(p, *sim);
        s.Main();
        if (withPeer) peer = std::make_unique<SspaPeer>(ctx(), *sim, SspaKind::Indoor);
        if (logIn) ScreenAccess(ctx(), false, true);
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) p.advance(0.1);
    }
    Context& ctx() { return s.main()->ctx(); }
    MainState& st() { return s.main()->st(); }
    BoosterPanel& b() { return s.main()->panels().booster; }
    UnitScreenPanel& u() { return s.main()->panels().unit; }

    // Booster frames other than the poll queries, from the first one noted on.
    std::vector<QByteArray> commands() const {
        // Poll queries turn up at any moment while virtual time runs. Leaving them out lets the
        // tests compare the remaining commands exactly.
        static const QList<QByteArray> polls = {"BS", "RF", "RA", "BD", "BV", "BT", "BL", "RO"};
        std::vector<QByteArray> out;
        const auto& rs = sim->requests();
        for (size_t i = from_; i < rs.size(); ++i)
            if (rs[i].device == Device::Booster && !polls.contains(rs[i].code)) out.push_back(rs[i].text);
        return out;
    }
    std::vector<QByteArray> frames(std::initializer_list<const char*> cmds) const {
        std::vector<QByteArray> out;
        for (const char* c : cmds) out.push_back(ToBooster(c));
        return out;
    }
    // Prompts from here on.
    void mark() {
        // Starts a new section of a test: commands() counts from this request on, and earlier
        // prompts are forgotten.
        from_ = sim->requests().size();
        p.prompts.clear();
    }
    QStringList texts() const {
        QStringList out;
        for (const PromptRecord& r : p.prompts) out << r.text;
        return out;
    }
    QStringList titles() const {
        QStringList out;
        for (const PromptRecord& r : p.prompts) out << r.title;
        return out;
    }
    QList<QByteArray> settingsFields() const {
        QFile f(p.programFile(QStringLiteral("config.txt")));
        if (!f.open(QIODevice::ReadOnly)) return {};
        // Splits at each comma and keeps the quotes, so a text field is returned with them. Fields
        // count from 0.
        return f.readAll().trimmed().split(',');
    }
    void answers(std::initializer_list<MsgResult> boxes, std::initializer_list<const char*> inputs = {}) {
        // Replaces what is left of both queues. The order must be that in which the boxes open;
        // without inputs, the input boxes keep their default text.
        p.boxAnswers.assign(boxes.begin(), boxes.end());
        p.inputAnswers.clear();
        for (const char* i : inputs) p.inputAnswers.push_back(QString::fromLatin1(i));
    }
    // The operator's pick in the mute list.
    void pickMute(int index) {
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the pick has to
        // emit it by hand.
        u().cmbSSPAMute->setCurrentIndex(index);
        emit u().cmbSSPAMute->activated(index);
    }
    void runWizard() {
        // click() does nothing on a disabled button, so it is enabled first, whatever the alarm
        // box has made of it.
        b().cmdBstr_RFThrshld_Set->setEnabled(true);
        b().cmdBstr_RFThrshld_Set->click();
    }

    // The order of declaration matters. Members are destroyed from the last to the first, so the
    // peer goes before the program whose context it was given, and the program before the line,
    // the simulator and the platform.
    SimPlatform p;
    std::unique_ptr<UnitSimulator> sim;
    std::unique_ptr<SimUnitLine> line;
    modStart s{p};
    std::unique_ptr<SspaPeer> peer;
    size_t from_ = 0;
};

using R = MsgResult;

TEST_F(BoosterPanelLine, TheMuteChoiceSendsOnlyAChangeAndOnlyLoggedIn) {
    start(kIndoor, true, false);
    // Long enough for a status reply to set mobjCurSSPA, which is still null straight after
    // start-up.
    run(30);
    clsSSPA* a = ctx().mobjCurSSPA;
    ASSERT_NE(a, nullptr);
    // The mute must be off at this point: it makes entry 1 the present state and entry 0 the
    // change.
    ASSERT_FALSE(a->MuteOnOff);

    mark();
    pickMute(0);  // not logged in
    EXPECT_TRUE(commands().empty());
    EXPECT_TRUE(p.prompts.empty());

    ScreenAccess(ctx(), false, true);
    pickMute(1);  // already off
    EXPECT_TRUE(commands().empty());
    EXPECT_TRUE(p.prompts.empty());

    answers({R::OK});
    pickMute(0);
    EXPECT_EQ(commands(), frames({"MO"}));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Confirm Mute ON.")});
    EXPECT_TRUE(peer->indoor()->optMute[0]->isChecked());
    EXPECT_TRUE(a->MuteOnOff);  // the status read straight after

    // A status reply that changes the list, and a pick that matches it, send nothing.
    mark();
    // A status reply moves the list without emitting activated. The list ends on entry 0, which
    // matches the mute now on, so the pick that follows is no change.
    u().cmbSSPAMute->setCurrentIndex(1);
    u().cmbSSPAMute->setCurrentIndex(0);
    pickMute(0);
    EXPECT_TRUE(commands().empty());
    EXPECT_TRUE(p.prompts.empty());

    // The booster falls silent: "Failed" under the program's title.
    sim->setFaultForEver(Fault::Silent);
    // The first OK confirms the mute, the second closes the "Failed" box.
    answers({R::OK, R::OK});
    pickMute(1);
    EXPECT_FALSE(commands().empty());
    // The command may go out more than once while the booster is silent, so the test fixes its
    // text and not the number of tries.
    for (const QByteArray& c : commands()) EXPECT_EQ(c, ToBooster("MF"));
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Confirm Mute OFF."), QStringLiteral("Failed")}));
    EXPECT_EQ(p.prompts.back().title, QStringLiteral("Veskar M&C Software"));
}

TEST_F(BoosterPanelLine, AMuteChoiceBeforeTheFirstStatusIsSent) {
    start(kIndoor, true);
    // With no SSPA known yet there is no mute state to compare with. The same pick of entry 1 that
    // the test above sees dropped as "already off" therefore has to be sent here.
    ASSERT_EQ(ctx().mobjCurSSPA, nullptr);
    mark();
    answers({R::OK});
    pickMute(1);
    ASSERT_FALSE(commands().empty());
    EXPECT_EQ(commands().front(), ToBooster("MF"));
    EXPECT_EQ(p.prompts.front().text, QStringLiteral("Confirm Mute OFF."));
}

TEST_F(BoosterPanelLine, TheGainAnswersChangeOnlyTheOffset) {
    start(kSM);
    // The default gain, from which the offsets below are counted: an answer of 37 gives 37 - 34 =
    // 3.
    st().F_intBoostrModel_Gain = 34;
    struct Case {
        const char* answer;
        const char* message;  // nullptr: a new gain
        int offset;
    };
    const QString longText(200, QLatin1Char('9'));
    // The cases share one state and must stay in this order. The refused answers after "37" expect
    // its offset of 3 to stand, "1e3" is read as 1000 and gives 966, and "40" leaves the 6 that
    // the checks after the loop start from.
    const Case cases[] = {
        {"37", nullptr, 3},
        {"", "Keep existing gain.", 3},
        {"0", "Keep existing gain.", 3},
        {"abc", "Keep existing gain.", 3},
        {"-5", "Invalid value. Keep existing gain.", 3},
        {"70.5", "Invalid value. Keep existing gain.", 3},
        {"200 nines", "Invalid value. Keep existing gain.", 3},
        {"1e3", nullptr, 966},
        {"40", nullptr, 6},
    };
    mark();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        p.prompts.clear();
        p.boxAnswers = {R::No};
        // "200 nines" is only a name for the long text, which keeps the trace short.
        p.inputAnswers = {QLatin1String(c.answer) == QLatin1String("200 nines") ? longText : QString::fromLatin1(c.answer)};
        b().cmdBstrGainSet->click();
        // Fatal on purpose: the lines below index the first two prompts.
        ASSERT_GE(p.prompts.size(), 2u);
        EXPECT_EQ(p.prompts[0].text, QStringLiteral("Change the Booster Gain to default 34dB?"));
        EXPECT_EQ(p.prompts[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(p.prompts[1].text, QStringLiteral("Enter the New Booster Gain (in 1dB step)\r\n(Default: 34dB)."));
        EXPECT_EQ(p.prompts[1].title, QStringLiteral("Set New Booster Gain"));
        if (c.message) {
            ASSERT_EQ(p.prompts.size(), 3u);
            EXPECT_EQ(p.prompts[2].text, QLatin1String(c.message));
            EXPECT_EQ(p.prompts[2].title, QStringLiteral("Set Booster Gain"));
        } else {
            EXPECT_EQ(p.prompts.size(), 2u);
        }
        EXPECT_EQ(st().F_intBoostrModel_GainOfst, c.offset);
        EXPECT_EQ(b().lblBstrGainSet_PresentGain->text().toInt(), 34 + c.offset);
        // The flag that holds the polls back must be down again after each answer, accepted or
        // refused.
        EXPECT_FALSE(st().F_blnTempDisregardTimer);
    }
    // The box is filled with the present gain.
    p.prompts.clear();
    p.boxAnswers = {R::No};
    p.inputAnswers.clear();  // the default text stands
    b().cmdBstrGainSet->click();
    ASSERT_EQ(p.prompts.size(), 2u);
    // 34 plus the offset 6 left by the last case.
    EXPECT_EQ(p.prompts[1].answer, QStringLiteral("40"));
    EXPECT_EQ(st().F_intBoostrModel_GainOfst, 6);

    Save_ConfigFile(ctx(), false);
    // Field 26 of the record, counted from 0, holds the offset and not the gain itself.
    EXPECT_EQ(settingsFields().value(26), "6");
    // Yes takes the default without asking for a number, so the offset returns to 0.
    p.boxAnswers = {R::Yes};
    b().cmdBstrGainSet->click();
    EXPECT_EQ(st().F_intBoostrModel_GainOfst, 0);
    EXPECT_EQ(b().lblBstrGainSet_PresentGain->text(), QStringLiteral("34"));
    Save_ConfigFile(ctx(), false);
    EXPECT_EQ(settingsFields().value(26), "0");
    EXPECT_TRUE(commands().empty());  // the gain is the program's, not the booster's

    // Without a login the button says so and changes nothing.
    ScreenAccess(ctx(), false, false);
    p.prompts.clear();
    b().cmdBstrGainSet->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Please Login first.")});
}

TEST_F(BoosterPanelLine, TheWizardSetsAnSMBoostersThresholds) {
    start(kSM);
    run(10);
    // Defaults: -20 and 30 as one command. Polls wait while a box is open; the panels are off
    // for the whole run.
    std::vector<bool> pollsHeld, panels;
    // Runs at each open box, so the three entries expected below stand for the warning, the
    // question about the default and the closing message.
    p.whileBoxOpen = [&] { pollsHeld.push_back(st().F_blnTempDisregardTimer); };
    // Takes the place of the program's own hook, so the panels are not really switched here; only
    // the calls are noted, off once and then on once.
    ctx().EnableMainPanels = [&](bool on) { panels.push_back(on); };
    mark();
    answers({R::OK, R::Yes, R::OK});
    runWizard();
    // The last four characters are the two levels as hex bytes, the input first. -20 is sent as
    // 256 - 20 = 236, which is EC, and 30 is 1E.
    EXPECT_EQ(commands(), frames({"BP4EC1E"}));
    EXPECT_EQ(pollsHeld, std::vector<bool>(3, true));
    EXPECT_EQ(panels, (std::vector<bool>{false, true}));
    EXPECT_TRUE(PollTimer(ctx())->enabled());  // Auto Polling goes on
    p.whileBoxOpen = nullptr;
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("This May Disrupt Transmission."),
                                    QStringLiteral("Set RF Threshold to Default?\r\nPress No for Customized,\r\nCancel to Abort."),
                                    QStringLiteral("RF Threshold Setting Done.")}));
    EXPECT_EQ(p.prompts[1].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(p.prompts[1].title, QStringLiteral("RFIn & RFOut Threshold Setting"));

    // The operator's 10 and 35, stored and saved.
    mark();
    answers({R::OK, R::No, R::OK, R::OK}, {"10", "35"});
    runWizard();
    // 10 is 0A and 35 is 23.
    EXPECT_EQ(commands(), frames({"BP40A23"}));
    // Six prompts: the warning, the question about the default, the two input boxes, the
    // confirmation and the closing message.
    ASSERT_EQ(p.prompts.size(), 6u);
    EXPECT_EQ(p.prompts[2].text, QStringLiteral("Enter minimum RFIN power level(dBm),\r\n(-20 ~ 70dBm) or `0` will disable it."));
    EXPECT_EQ(p.prompts[2].title, QStringLiteral("Set RF IN Minimum Threshold"));
    EXPECT_EQ(p.prompts[3].title, QStringLiteral("Set RF OUT Minimum Threshold"));
    EXPECT_EQ(p.prompts[4].text, QStringLiteral("Set min RFIN to 10dBm and\r    min RFOUT to 35dBm?"));
    EXPECT_EQ(p.prompts[4].title, QStringLiteral("Confirm Threshold Changing"));
    EXPECT_EQ(p.prompts[5].text, QStringLiteral("RF Threshold Setting Done."));
    EXPECT_EQ(st().mnBstrMinRFInThreshold, 10);
    EXPECT_EQ(st().mnBstrMinRFOutThreshold, 35);
    EXPECT_EQ(settingsFields().mid(23, 2), (QList<QByteArray>{"10", "35"}));

    // The boxes are filled with the stored values; Cancel at the question sends nothing.
    mark();
    // With no inputs queued, both boxes return their default text, which shows the values stored
    // by the run before. The Cancel is for the confirmation after them.
    answers({R::OK, R::No, R::Cancel}, {});
    runWizard();
    EXPECT_TRUE(commands().empty());
    ASSERT_EQ(p.prompts.size(), 6u);
    EXPECT_EQ(p.prompts[2].answer, QStringLiteral("10"));
    EXPECT_EQ(p.prompts[3].answer, QStringLiteral("35"));
    EXPECT_EQ(p.prompts.back().text, QStringLiteral("RF Threshold Setting Terminated."));
    // An aborted run must lower both flags too, or the program would stay in the state it takes on
    // for the exchange.
    EXPECT_FALSE(st().F_blnTempDisregardTimer || st().mbSSPAProtocolMode);

    // Declined at "This May Disrupt Transmission.": nothing.
    mark();
    answers({R::Cancel});
    runWizard();
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("This May Disrupt Transmission."),
                                    QStringLiteral("RF Threshold Setting Terminated.")}));
}

TEST_F(BoosterPanelLine, ThresholdEntriesAreCheckedInOrder) {
    start(kSM);
    const QString outFirst = QStringLiteral("Min RF OUT level must be > min RF IN. Retry?");
    const QString range = QStringLiteral("RF Level must be between +70 and -20dBm and RFOut > RFIn. Retry?");
    struct Case {
        const char* in;
        const char* out;
        QString error;       // empty: accepted
        const char* frame;   // sent when accepted
    };
    // The first pair lies within the range but has the output below the input, so it gets the
    // message about the order. The next five get the range message, also for entries that are not
    // whole numbers. Of the accepted pairs, 20 and 20 shows that equal levels pass, and the one
    // with spaces that both limits pass and the spaces are ignored.
    const Case cases[] = {
        {"30", "20", outFirst, nullptr},
        {"-25", "30", range, nullptr},
        {"20", "71", range, nullptr},
        {"abc", "30", range, nullptr},
        {"1e3", "30", range, nullptr},
        {"10", "70.5", range, nullptr},
        {"20", "20", {}, "BP41414"},
        {" -20 ", " 70 ", {}, "BP4EC46"},
        {"0", "0", {}, "BP40000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.in) + " / " + c.out);
        mark();
        // No at "Level Error" cancels; OK confirms an accepted pair.
        answers({c.error.isEmpty() ? R::OK : R::No}, {c.in, c.out});
        // Called directly, without the wizard, so there is no warning and no question about the
        // default: the prompts start with the two input boxes, and a refusal makes "Level Error"
        // the third.
        EXPECT_EQ(EnterMinRFThresholds(ctx(), true, false, true), c.error.isEmpty());
        if (c.error.isEmpty()) {
            EXPECT_EQ(commands(), frames({c.frame}));
        } else {
            EXPECT_TRUE(commands().empty());
            ASSERT_EQ(p.prompts.size(), 3u);
            EXPECT_EQ(p.prompts[2].text, c.error);
            EXPECT_EQ(p.prompts[2].title, QStringLiteral("Level Error"));
            EXPECT_EQ(p.prompts[2].icon, MsgIcon::Exclamation);
            EXPECT_EQ(p.prompts[2].buttons, MsgButtons::YesNo);
        }
        EXPECT_FALSE(st().F_blnTempDisregardTimer || st().mbSSPAProtocolMode);
    }
    // Yes at "Level Error" asks again from the first box.
    mark();
    // 30 and 20 are refused, Yes opens both boxes again, and the OK confirms 5 and 25, which go
    // out as 05 and 19.
    answers({R::Yes, R::OK}, {"30", "20", "5", "25"});
    EXPECT_TRUE(EnterMinRFThresholds(ctx(), true, false, true));
    EXPECT_EQ(commands(), frames({"BP40519"}));

    // An empty first answer cancels, with the status box saying so for a second.
    mark();
    answers({}, {"", "30"});
    const int64_t before = p.nowUs();
    EXPECT_FALSE(EnterMinRFThresholds(ctx(), true, false, true));
    EXPECT_TRUE(commands().empty());
    // The second box still opens after the empty first answer; the cancel takes effect after both.
    EXPECT_EQ(p.prompts.size(), 2u);
    // The clock is the simulated one and counts microseconds, so 1000000 is one second of virtual
    // time.
    EXPECT_GE(p.nowUs() - before, 1000000);
    EXPECT_TRUE(s.main()->panels().comm.txtStatus->isHidden());
}

TEST_F(BoosterPanelLine, TheWizardResetsAndMeasuresOtherBoosters) {
    start(kIndoor);
    run(10);
    // "RL", the booster's own defaults, after one failed try.
    sim->setFaultForEver(Fault::Silent);
    // The fault is lifted when the retry question opens, so the first try fails and the one after
    // the OK is answered.
    p.whileBoxOpen = [this] {
        if (p.prompts.back().text == QLatin1String("Failed to communicate. Retry?")) sim->clearFaults();
    };
    mark();
    answers({R::OK, R::Yes, R::OK, R::OK});
    runWizard();
    const auto sent = commands();
    // At least one command from before the question and one after it; how often each try repeats
    // it is left open.
    ASSERT_GE(sent.size(), 2u);
    for (const QByteArray& c : sent) EXPECT_EQ(c, ToBooster("RL"));
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("This May Disrupt Transmission."),
                                    QStringLiteral("Set RF Threshold to Default?\r\nPress No for Customized,\r\nCancel to Abort."),
                                    QStringLiteral("Failed to communicate. Retry?"),
                                    QStringLiteral("RF Threshold Setting Done.")}));
    EXPECT_EQ(p.prompts[2].title, QStringLiteral("RF Threshold Resetting"));
    // The last part of this test brings up the same retry question for another reason, so the hook
    // must not stay.
    p.whileBoxOpen = nullptr;

    // Measured: "FF" and characters 5 and 6 of the booster's attenuation data. Only a plain
    // booster's "RA" reply is kept for this, and the poll plan asks no plain booster for it; so
    // here the indoor SSPA's reply, which the plan does ask for, is read as a plain booster's.
    const DecoderTable decoders = Decoders();
    // Decoders() returns the program's own table by reference, so a change would reach the tests
    // that follow. The destructor puts the copy back even when a fatal check leaves the test
    // early.
    struct Restore {
        DecoderTable kept;
        ~Restore() { Decoders() = kept; }
    } restore{decoders};
    Decoders().Decode_BstAttnBytes = decoders.Decode_AttnBytes;
    // Each character shows its own place: the fifth and sixth are "4" and "5", so the command
    // below must end in FF45.
    sim->setData(Device::Booster, "RA", "0123456789");
    mark();
    answers({R::OK, R::No, R::OK, R::OK});
    runWizard();
    EXPECT_EQ(commands(), frames({"PO4FF45"}));
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("This May Disrupt Transmission."),
                                    QStringLiteral("Set RF Threshold to Default?\r\nPress No for Customized,\r\nCancel to Abort."),
                                    QStringLiteral("Set Booster RFOut to the desired Min. Threshold.\r\n"
                                                   "Press OK when done or press Cancel to Abort."),
                                    QStringLiteral("RF Threshold Setting Done.")}));
    EXPECT_EQ(p.prompts[2].title, QStringLiteral("Min RF Threshold Setting"));

    // Cancel at that prompt: nothing sent.
    mark();
    // The Cancel belongs to the request to set the output level; the last OK closes the
    // "Terminated" box.
    answers({R::OK, R::No, R::Cancel, R::OK});
    runWizard();
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(p.prompts.back().text, QStringLiteral("RF Threshold Setting Terminated."));

    // Attenuation data too short to hold a reading: asked again, then given up.
    sim->setData(Device::Booster, "RA", "01234");
    mark();
    // Five characters lack the sixth that the reading needs. The answers are for the warning, the
    // default question, the measuring prompt, a retry, giving up, and the closing box.
    answers({R::OK, R::No, R::OK, R::OK, R::Cancel, R::OK});
    runWizard();
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(texts().mid(3), (QStringList{QStringLiteral("Failed to communicate. Retry?"),
                                           QStringLiteral("Failed to communicate. Retry?"),
                                           QStringLiteral("RF Threshold Setting Terminated.")}));
    EXPECT_EQ(p.prompts[3].title, QStringLiteral("RF Threshold Setting"));
    EXPECT_FALSE(st().F_blnTempDisregardTimer || st().mbSSPAProtocolMode);
}

TEST_F(BoosterPanelLine, ABoosterThatNeverAnswersEndsTheWizardTerminated) {
    start(kSM);
    run(10);
    // Silenced only after the start-up and some polling, so the failure is that of the wizard's
    // own command.
    sim->setFaultForEver(Fault::Silent);
    mark();
    // OK at the first retry question sends the command again, Cancel at the second ends the run.
    // Both tries must carry the same default thresholds.
    answers({R::OK, R::Yes, R::OK, R::Cancel, R::OK});
    runWizard();
    EXPECT_FALSE(commands().empty());
    for (const QByteArray& c : commands()) EXPECT_EQ(c, ToBooster("BP4EC1E"));
    EXPECT_EQ(texts().mid(2), (QStringList{QStringLiteral("Failed to communicate. Retry?"),
                                           QStringLiteral("Failed to communicate. Retry?"),
                                           QStringLiteral("RF Threshold Setting Terminated.")}));
    EXPECT_EQ(p.prompts[2].title, QStringLiteral("New RF Threshold Setting"));
    // Polling goes on afterwards.
    sim->clearFaults();
    // Counts all requests, polls included: a rise shows that the failed wizard has not left the
    // polling stopped.
    const size_t n = sim->requests().size();
    run(10);
    EXPECT_GT(sim->requests().size(), n);
}

TEST_F(BoosterPanelLine, TheAlarmBoxOfAnSSPASendsItsCommands) {
    start(kOutdoor);
    run(10);
    QCheckBox* box = b().chkRFThrshldEnable;
    mark();
    answers({R::OK});
    {
        // While the line is held, the change of the box must not send anything. The inner braces
        // matter: leaving them releases the line, and the command is expected straight after, with
        // no virtual time run.
        LineHold exchange(ctx());
        box->setChecked(true);
        EXPECT_TRUE(commands().empty());
    }
    EXPECT_EQ(commands(), frames({"BE203"}));
    EXPECT_TRUE(b().cmdBstr_RFThrshld_Set->isEnabled());
    EXPECT_FALSE(b().lblRFThrshldAlmStatus->isHidden());

    mark();
    answers({R::OK});
    box->setChecked(false);
    EXPECT_EQ(commands(), frames({"BE230"}));
    EXPECT_FALSE(b().cmdBstr_RFThrshld_Set->isEnabled());
    // The alarm label and the "Set" button follow the box: shown and enabled when it is on, hidden
    // and disabled when it is off.
    EXPECT_TRUE(b().lblRFThrshldAlmStatus->isHidden());

    // A failed send answered Cancel puts the box back and leaves "Set" as it was.
    sim->setFaultForEver(Fault::Silent);
    mark();
    // OK to the confirmation, Cancel to the retry question. The box was off and "Set" disabled
    // before, so that is the state to which both must return.
    answers({R::OK, R::Cancel});
    box->setChecked(true);
    EXPECT_FALSE(commands().empty());
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(b().cmdBstr_RFThrshld_Set->isEnabled());
    EXPECT_EQ(texts().back(), QStringLiteral("Failed to communicate. Retry?"));
    EXPECT_EQ(p.prompts.back().title, QStringLiteral("RF Threshold Resetting"));
    sim->clearFaults();

    // Declined: the box goes back, nothing is sent.
    mark();
    answers({R::Cancel});
    box->setChecked(true);
    EXPECT_TRUE(commands().empty());
    EXPECT_FALSE(box->isChecked());

    // A status reply setting the box under its guard sends nothing.
    mark();
    // The flag tells a change made by the program from one made by the operator. It is up only
    // around the call; left up, it would keep the operator's next click from being sent.
    st().mbSettingRFThrshldChk = true;
    box->setChecked(true);
    st().mbSettingRFThrshldChk = false;
    EXPECT_TRUE(commands().empty());
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_FALSE(st().F_blnTempDisregardTimer || st().mbSSPAProtocolMode || st().mbSettingRFThrshldChk);
}

TEST_F(BoosterPanelLine, ChoicesMadeDuringAnExchangeWaitForIt) {
    start(kIndoor, true);
    run(30);
    mark();
    answers({R::OK});
    {
        // The question has to wait as well as the command: a box opened here would interrupt the
        // exchange that holds the line.
        LineHold exchange(ctx());
        pickMute(0);
        EXPECT_TRUE(commands().empty());
        EXPECT_TRUE(p.prompts.empty());
    }
    ASSERT_FALSE(commands().empty());
    // Only the first command is fixed, as what follows the mute is not the subject here.
    EXPECT_EQ(commands().front(), ToBooster("MO"));
}

TEST_F(BoosterPanelLine, TheAlarmBoxOfAnSMBoosterKeepsTheOperatorsThresholds) {
    start(kSM);
    run(10);
    // Set directly and saved, so the record read next is the state that switching the box must
    // leave unchanged.
    st().mnBstrMinRFInThreshold = 10;
    st().mnBstrMinRFOutThreshold = 35;
    Save_ConfigFile(ctx(), false);
    const QList<QByteArray> saved = settingsFields();
    QCheckBox* box = b().chkRFThrshldEnable;
    mark();
    answers({R::OK, R::OK, R::OK});
    box->setChecked(true);
    box->setChecked(false);
    box->setChecked(true);
    // Off is sent as a pair of zeros, and on as the stored 10 and 35, which are 0A and 23. The
    // third command shows that the zeros did not replace the stored values.
    EXPECT_EQ(commands(), frames({"BP40A23", "BP40000", "BP40A23"}));
    EXPECT_EQ(st().mnBstrMinRFInThreshold, 10);
    EXPECT_EQ(st().mnBstrMinRFOutThreshold, 35);
    EXPECT_EQ(settingsFields(), saved);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(b().cmdBstr_RFThrshld_Set->isEnabled());
}

TEST_F(BoosterPanelLine, WithoutALoginNothingIsSent) {
    // The last argument leaves out the login; the other tests get it by default.
    start(kSM, false, false);
    run(10);
    mark();
    QCheckBox* box = b().chkRFThrshldEnable;
    box->setChecked(true);
    EXPECT_FALSE(box->isChecked());  // put back
    // runWizard() enables the button itself, so it is the missing login that stops the wizard and
    // not a disabled button.
    runWizard();
    pickMute(1);
    EXPECT_TRUE(commands().empty());
    // All three actions are dropped silently, unlike the gain button, which asks for a login.
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(BoosterPanelLine, GrabOfTheBoosterFrames) {
    start(kSM);
    run(10);
    // The gain frame stands for boosters without M&C; shown here beside the other two, with the
    // booster frame moved under them.
    answers({R::No}, {"37"});
    st().F_intBoostrModel_Gain = 34;
    b().cmdBstrGainSet->click();
    // The flag keeps the change of the box from opening a question or sending a command.
    st().mbSettingRFThrshldChk = true;
    b().chkRFThrshldEnable->setChecked(true);
    st().mbSettingRFThrshldChk = false;
    b().cmdBstr_RFThrshld_Set->setEnabled(true);
    b().lblRFThrshldAlmStatus->show();
    for (QGroupBox* g : {b().frmBstrGainSet, b().frmBst40w, b().frmBstr_Thrshld}) g->show();
    s.main()->show();
    // The window's frames centre themselves on a resize: first the size, then the move.
    QGroupBox* t = b().frmBstr_Thrshld;
    // The frame's height and a gap of 6. The window grows by twice that, because centring puts
    // only half of the added height below the frames.
    const int below = t->height() + 6;
    s.main()->setFixedSize(s.main()->width(), s.main()->height() + 2 * below);
    b().frmBst40w->move(b().frmBst40w->x(), t->y() + below);
    // Without the environment variable, the picture goes to a folder under the system's temporary
    // directory.
    QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("vmc-test-output"));
    QDir().mkpath(dir);
    EXPECT_TRUE(s.main()->grab().save(dir + QStringLiteral("/unit-screen-booster-frames.png")));
}

}  // namespace
