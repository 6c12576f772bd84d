// The SSPA windows' requests on the simulated line, against an SSPA simulator window as each
// unit's booster: what every event sends with its confirmation accepted, declined, and with its
// window closed; what a logout stops; and the three buttons that open the windows.
#include "control/ControlLine.h"
#include "core/Context.h"
#include "core/text.h"
#include "panels/BoosterPanel.h"
#include "panels/CommPanel.h"
#include "simulator/frmSSPASimulator.h"
#include "sspa/frmOduSSPAStatus.h"
#include "sspa/frmSSPAStatus.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/clsSSPA.h"
#include "sspa/frmSSPAConfig.h"
#include "sspa/sspaevents.h"
#include "sspa/sspawindows.h"
#include "support/SspaPeer.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <functional>

using namespace vmc;
using namespace vmc::test;

namespace {

// A test calls startWith() first. That leaves Auto Polling off, the operator logged in and the
// records reset by quiet(), so the frames and prompts found afterwards come from the test's own
// actions. quiet() is called again wherever earlier traffic, such as the read a window makes on
// opening, must not be counted.
class SspaRelay : public ControlLine {
protected:
    // A KUKWF unit at "001" (with Unit B at "002" behind an RCU for a pair) whose booster is an
    // SSPA simulator window; polled for a minute so that the models hold data, then quiet.
    void startWith(SspaKind kind, bool pair = false) {
        // As the program starts up against this line, the files and the simulator have to be there
        // before Main(). The peer follows it because it takes the program's context.
        ShipDataFiles(p);
        ShipLookupTables(p);
        QFile f(p.programFile(QStringLiteral("config.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray booster = kind == SspaKind::Indoor ? "\"QZVxxxxxxx-RM\"" : "\"QZVxxxxxxx-M\"";
        f.write(SettingsRecord({{20, "#TRUE#"}, {23, booster}, {13, pair ? "#TRUE#" : "#FALSE#"}}));
        f.close();
        sim = std::make_unique<UnitSimulator>(UnitSimulator::Options{.family = QStringLiteral("KUKWF"),
                                                                     .address = "001",
                                                                     .booster = true,
                                                                     .indoorSSPA = kind == SspaKind::Indoor,
                                                                     .rcu = pair,
                                                                     .unitB = pair ? "002" : ""});
        line = std::make_unique<SimUnitLine>(p, *sim);
        s.Main();
        peer = std::make_unique<SspaPeer>(ctx(), *sim, kind);
        run(60);
        if (pair && kind == SspaKind::Outdoor) {
            // On the RCU screen each unit's outdoor SSPA is asked for its version ("BV") and its
            // status ("BS") only, so its power never arrives: the models are told it was.
            for (int i = 0; i < 2; ++i)
                for (const char* name : {"GETRFPOWER"})
                    if (clsAuxCommand* c = ctx().mobjOduSSPAUnit[i]->dev.CmdList->Item(QLatin1String(name)))
                        c->RunOnce = true;
        }
        // Both conditions are needed by the tests that open windows: without the link or the data
        // the buttons only show a "not ready" prompt.
        ASSERT_TRUE(dataReady(pair ? 2 : 1));
        ASSERT_EQ(st().EstablishingLinkDone, 1);
        // Polls would mix with the frames a test expects, so polling is switched off first, and
        // the five seconds let an exchange already on the line run out. ScreenAccess() with true
        // as its second argument is the logged-in state; the logout test passes false there.
        w().panels().comm.chkAutoPollingEnable->setChecked(false);
        run(5);
        ctx().ScreenAccess(false, true);
        quiet();
        p.beeps = 0;
    }
    // Looks at the models from index 0 upwards, so 1 stands for a single unit and 2 for both units
    // of a pair. The kind of window on the line decides which array of models is asked.
    bool dataReady(int units) {
        for (int i = 0; i < units; ++i) {
            const bool ready = peer->kind() == SspaKind::Indoor ? ctx().mobjSSPAUnit[i]->IsDataReady()
                                                                : ctx().mobjOduSSPAUnit[i]->IsDataReady();
            if (!ready) return false;
        }
        return true;
    }
    const SSPAWindows& windows() { return w().sspaWindows(); }
    // The booster frames since quiet(): command code and data.
    QByteArrayList boosterFrames() const {
        // Seven characters in front of the command code and three at the end are cut off, hence
        // the length of size - 10: a frame of 17 characters leaves 7, such as "BE40000", and one
        // of 12 leaves just a code such as "RO". requestsSeen is the index of the first request to
        // look at.
        QByteArrayList out;
        for (size_t i = requestsSeen; i < sim->requests().size(); ++i) {
            const Request& r = sim->requests()[i];
            if (r.device == Device::Booster) out << r.text.mid(7, r.text.size() - 10);
        }
        return out;
    }
    QStringList promptTexts() const {
        QStringList out;
        for (const PromptRecord& r : p.prompts) out << r.text;
        return out;
    }
    std::unique_ptr<SspaPeer> peer;
};

// Tells the event test which window to open before raising an event and which to close again for
// the "closed" run.
enum class Window { Config, Status, OduStatus };

// raise plays the operator's part on the windows. accepted and declined are the complete lists of
// booster frames in sending order, so a frame too many fails as well as a missing one. Where there
// is no confirmation nothing can be declined, and the two lists are equal. A declined command may
// still send its read: "BS" after a refused ClearAlarmHistory, "RO" after a refused threshold
// command.
struct EventCase {
    const char* name;
    Window window;
    std::function<void(const SSPAWindows&)> raise;
    const char* confirmation;  // "" for none
    QByteArrayList accepted;
    QByteArrayList declined;
};

// The rows share one running program and are raised in this order, so a new row must not rely on
// what an earlier one left behind; the test puts the windows back before each run.
const EventCase kEvents[] = {
    {"ClearAlarmHistory", Window::Config, [](const SSPAWindows& w) { emit w.config[0]->ClearAlarmHistory(); },
     "Confirm Clear Alarm History?", {"CH", "BS"}, {"BS"}},
    {"LampTest", Window::Config, [](const SSPAWindows& w) { emit w.config[0]->LampTest(); }, "Confirm Lamp Test?",
     {"LT", "LT", "LT"}, {}},
    {"SetAlarmMask", Window::Config,
     [](const SSPAWindows& w) {
         // toggle() produces no mouse event, so the handler for the press is called by hand first,
         // in the order of a real click.
         w.config[0]->chkMaskAlarm_MouseDown(0);
         w.config[0]->chkMaskAlarm[0]->toggle();  // leaves "40000" or "40001" in SetData
     },
     "Confirm Mask Alarm?", {"BE40000"}, {}},
    {"SetToDefaultThresh", Window::Config, [](const SSPAWindows& w) { emit w.config[0]->SetToDefaultThresh(); },
     "Confirm Set To Default Thresh Limit?", {"PL", "PL", "PL", "RO"}, {"RO"}},
    {"GetThreshValues", Window::Config, [](const SSPAWindows& w) { emit w.config[0]->GetThreshValues(); }, "",
     {"RO"}, {"RO"}},
    {"SetThreshValues", Window::Config,
     [](const SSPAWindows& w) {
         // The value goes out in hundredths as four hex digits behind the threshold's number: 12.5
         // is 1250, or 04E2, and box 3 gives "603", which together make "PO60304E2".
         w.config[0]->txtNewValue[3]->setText(QStringLiteral("12.5"));
         w.config[0]->cmdSetThresh_Click(3);  // and the window's own read-back after it
     },
     "Confirm Set Threshold value?", {"PO60304E2", "RO", "RO"}, {"RO"}},
    {"SSPAStatus GetPartNo", Window::Status, [](const SSPAWindows& w) { emit w.status[0]->GetPartNo(); }, "", {"BT"}, {"BT"}},
    {"SSPAStatus GetSerialNo", Window::Status, [](const SSPAWindows& w) { emit w.status[0]->GetSerialNo(); }, "",
     {"BL"}, {"BL"}},
    {"SSPAStatus GetFirmwareVersion", Window::Status,
     [](const SSPAWindows& w) { emit w.status[0]->GetFirmwareVersion(); }, "", {"BV"}, {"BV"}},
    {"OduSSPAStatus GetPartNo", Window::OduStatus, [](const SSPAWindows& w) { emit w.oduStatus[0]->GetPartNo(); },
     "", {"BT"}, {"BT"}},
    {"OduSSPAStatus GetSerialNo", Window::OduStatus, [](const SSPAWindows& w) { emit w.oduStatus[0]->GetSerialNo(); },
     "", {"BL"}, {"BL"}},
};

TEST_F(SspaRelay, EachEventSendsItsFramesOrNone) {
    startWith(SspaKind::Indoor);
    const SSPAWindows& ws = windows();
    for (const EventCase& c : kEvents) {
        // Each event is raised three times on the same program: with its confirmation accepted,
        // with it declined, and with its window closed beforehand.
        for (const char* how : {"accepted", "declined", "closed"}) {
            SCOPED_TRACE(std::string(c.name) + " " + how);
            const bool closed = QByteArray(how) == "closed";
            peer->indoor()->txtThreshMinRFOut->setText(QStringLiteral("30"));  // a set must change it
            // All three windows are closed first, whatever the run before left open, so that just
            // the one the event belongs to is on the screen.
            ws.config[0]->Form_Unload();
            ws.status[0]->close();
            ws.oduStatus[0]->close();
            if (c.window == Window::Config) u().cmdSSPAConfig->click();
            if (c.window == Window::Status) ws.status[0]->show();
            if (c.window == Window::OduStatus) ws.oduStatus[0]->show();
            // The mask box's state as a refresh left it: RF out enabled.
            ws.config[0]->ShowInfo();
            // The window is opened and then closed, not merely left unopened, so the closed run
            // covers a window that has already been in use. This comes before quiet(), which keeps
            // the frames sent on opening out of the lists.
            if (closed) {
                if (c.window == Window::Config) ws.config[0]->cmdCancel_Click();
                if (c.window == Window::Status) ws.status[0]->close();
                if (c.window == Window::OduStatus) ws.oduStatus[0]->close();
            }
            quiet();
            // The answer has to be ready before the event is raised, because the prompt comes up
            // inside the emit. An event without a confirmation leaves it unused, and the next run
            // assigns a new one.
            p.boxAnswers = {QByteArray(how) == "declined" ? MsgResult::Cancel : MsgResult::OK};
            // No simulated time is run by the test after this: the whole request, prompt and
            // exchanges included, is over when raise returns.
            c.raise(ws);
            // With its window closed an event must do nothing at all, not even ask for the
            // confirmation.
            if (closed) {
                EXPECT_EQ(boosterFrames(), QByteArrayList());
                EXPECT_EQ(promptTexts(), QStringList());
                continue;
            }
            EXPECT_EQ(boosterFrames(), QByteArray(how) == "accepted" ? c.accepted : c.declined);
            EXPECT_EQ(promptTexts(), *c.confirmation ? QStringList(QLatin1String(c.confirmation)) : QStringList());
            // A request takes the line over from polling for its duration. Whether it was accepted
            // or declined, it has to give the line back, or later poll ticks would go on being
            // ignored.
            EXPECT_FALSE(st().F_blnTempDisregardTimer);
            EXPECT_FALSE(st().mbSSPAProtocolMode);
            EXPECT_FALSE(pollTimerOn());  // back to Auto Polling, which is off
        }
    }
}

// Follows threshold values both ways between the simulator window and the configuration window,
// then closes the latter in the middle of a read.
TEST_F(SspaRelay, ThresholdsReadBackReachTheWindow) {
    startWith(SspaKind::Indoor);
    frmSSPAConfig* cfg = windows().config[0];
    u().cmdSSPAConfig->click();
    ASSERT_TRUE(cfg->OnScreen);
    peer->indoor()->txtThreshMinRFOut->setText(QStringLiteral("22.5"));
    quiet();
    emit cfg->GetThreshValues();
    // One read fills the current and the new box alike, with two decimals, so 22.5 shows as
    // "22.50".
    EXPECT_EQ(cfg->txtCurValue[3]->text(), QStringLiteral("22.50"));
    EXPECT_EQ(cfg->txtNewValue[3]->text(), QStringLiteral("22.50"));

    // A set: the SSPA takes it and the boxes show it by the time "Set" returns.
    cfg->txtNewValue[4]->setText(QStringLiteral("45.5"));
    cfg->cmdSetThresh_Click(4);
    // The first "RO" is the read from above, since quiet() has not been called in between. In
    // "PO60411C6" the box number 4 gives "604", and 45.5 is 4550 hundredths, 11C6 in hex.
    EXPECT_EQ(boosterFrames(), QByteArrayList({"RO", "PO60411C6", "RO", "RO"}));
    EXPECT_EQ(cfg->txtCurValue[4]->text(), QStringLiteral("45.50"));
    EXPECT_EQ(peer->indoor()->txtThreshMaxRFReflect->text().toDouble(), 45.5);

    // Closed while its read is on the line: no refresh after it.
    auto answer = sim->boosterPeer;
    sim->boosterPeer = [&](const QByteArray& frame, const QByteArray& booster) {
        if (frame.mid(7, 2) == "RO") cfg->cmdCancel_Click();
        return answer(frame, booster);
    };
    quiet();
    // The window closes while the "RO" is being answered. Closing empties the boxes, and the late
    // answer must not fill them again, which the empty box below shows.
    emit cfg->SetToDefaultThresh();
    EXPECT_EQ(boosterFrames(), QByteArrayList({"PL", "PL", "PL", "RO"}));
    EXPECT_EQ(cfg->txtCurValue[3]->text(), QString());
    // The wrapper is still in place, so the read made on opening closes the window at once; the
    // GetThreshValues after it therefore comes from a closed window and sends nothing.
    u().cmdSSPAConfig->click();  // "RO": it closes the window again
    quiet();
    emit cfg->GetThreshValues();
    EXPECT_TRUE(boosterFrames().isEmpty());
}

// Raises a second request from inside the answering function, that is, while the first one is
// still on the line. The second has to be held back together with its prompt, and carried out once
// the first is finished.
TEST_F(SspaRelay, ARequestDuringAnExchangeWaitsForIt) {
    startWith(SspaKind::Indoor);
    frmSSPAConfig* cfg = windows().config[0];
    u().cmdSSPAConfig->click();
    auto answer = sim->boosterPeer;
    bool asked = false;
    sim->boosterPeer = [&](const QByteArray& frame, const QByteArray& booster) {
        // asked lets this happen once. The last part of the test sends another "RO", which would
        // otherwise raise a second lamp test.
        if (!asked && frame.mid(7, 2) == "RO") {
            asked = true;
            emit cfg->LampTest();  // the operator, while the read waits for its answer
            // The emit has returned without a prompt, so the lamp test was put off and not run
            // inside the exchange.
            EXPECT_TRUE(p.prompts.empty());
        }
        return answer(frame, booster);
    };
    peer->indoor()->txtThreshMinRFOut->setText(QStringLiteral("21"));
    quiet();
    emit cfg->GetThreshValues();
    // The order shows the waiting: the read's own frame first, then the three of the lamp test.
    // The value 21.00 below shows that the interrupted read still reached its window.
    EXPECT_EQ(boosterFrames(), QByteArrayList({"RO", "LT", "LT", "LT"}));
    EXPECT_EQ(promptTexts(), QStringList(QStringLiteral("Confirm Lamp Test?")));
    EXPECT_EQ(cfg->txtCurValue[3]->text(), QStringLiteral("21.00"));

    // Afterwards the poll timer runs as Auto Polling says and poll ticks count again.
    st().F_blnStatusPoll_Auto = true;
    // Ticks are set to be ignored beforehand, so the check below proves that the request itself
    // clears the flag. The timer, stopped until now, must be running afterwards because Auto
    // Polling is marked as on.
    st().F_blnTempDisregardTimer = true;
    emit cfg->GetThreshValues();
    EXPECT_TRUE(pollTimerOn());
    EXPECT_FALSE(st().F_blnTempDisregardTimer);
}

TEST_F(SspaRelay, TheConfigurationWindowIsAFixedChildOfTheFrame) {
    startWith(SspaKind::Indoor);
    frmSSPAConfig* cfg = windows().config[0];
    u().cmdSSPAConfig->click();
    // Once opened, the form sits inside an MDI sub-window, which is its parent widget. Its
    // visibility, size limits and close box belong to that sub-window, so the checks go through
    // it.
    auto* sub = qobject_cast<QMdiSubWindow*>(cfg->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), ctx().mdiArea);
    EXPECT_TRUE(sub->isVisible());
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    EXPECT_EQ(cfg->windowIcon().cacheKey(), w().windowIcon().cacheKey());
    EXPECT_EQ(ctx().mdiArea->activeSubWindow(), sub);
    // The boxes are filled when the click returns, because opening the window reads the
    // thresholds.
    EXPECT_FALSE(cfg->txtCurValue[3]->text().isEmpty());

    // The close box must have the same effect as the Cancel button: the form counts as off screen,
    // its boxes are emptied and the ID leaves the title.
    sub->close();  // its close box
    EXPECT_FALSE(cfg->OnScreen);
    EXPECT_FALSE(sub->isVisible());
    EXPECT_TRUE(cfg->txtCurValue[3]->text().isEmpty());
    EXPECT_EQ(cfg->windowTitle(), QStringLiteral("SSPA Configuration"));
    u().cmdSSPAConfig->click();
    // Opening again has to reuse the same sub-window and not wrap the form in a second one.
    EXPECT_EQ(cfg->parentWidget(), sub);
    EXPECT_TRUE(cfg->OnScreen && sub->isVisible());
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("SSPA Configuration - ID: 801"));
}

TEST_F(SspaRelay, WithoutALoginTheConfigurationWindowSendsNothing) {
    startWith(SspaKind::Indoor);
    frmSSPAConfig* cfg = windows().config[0];
    u().cmdSSPAConfig->click();
    ASSERT_TRUE(cfg->OnScreen);
    // The logout comes after the window is opened, so what is tested is the check made on sending,
    // not the one on opening.
    ctx().ScreenAccess(false, false);  // the window stays open across the logout
    quiet();
    // Six events belong to this window, but five prompts are expected: GetThreshValues is a read
    // the window makes itself and is refused silently. The login message also takes the place of
    // the confirmation, which does not appear.
    for (const EventCase& c : kEvents)
        if (c.window == Window::Config) c.raise(windows());
    EXPECT_TRUE(boosterFrames().isEmpty());
    // Told once per command the operator asked for; the reads the window makes itself are not.
    EXPECT_EQ(promptTexts(), QStringList(5, QStringLiteral("Please Login first.")));
}

TEST_F(SspaRelay, OpeningNeedsTheLinkAndTheData) {
    startWith(SspaKind::Indoor);
    const SSPAWindows& ws = windows();
    // One way of being unready for one button: unready breaks the condition, and title is the
    // caption expected on the prompt, which depends on the button and on what is lacking.
    struct Case {
        const char* button;
        std::function<void()> unready;
        const char* title;
    };
    QPushButton* config = u().cmdSSPAConfig;
    QPushButton* status = u().cmdSSPAStatus;
    QPushButton* details = w().panels().booster.cmdBst40wDetails;
    auto noLink = [this] { st().EstablishingLinkDone = 0; };
    // The current model is cleared while the link still counts as made, so the two conditions are
    // tested apart. The details button needs no such step, because an indoor booster never
    // supplies outdoor data.
    auto noModel = [this] { ctx().mobjCurSSPA = nullptr; };
    const Case cases[] = {
        {"config", noLink, "SSPA config"},         {"status", noLink, "Booster status"},
        {"details", noLink, "Booster status"},     {"config", noModel, "Veskar M&C Software"},
        {"status", noModel, "Veskar M&C Software"}, {"details", [] {}, "Booster Status"},  // no outdoor data
    };
    for (const Case& c : cases) {
        for (bool timerOn : {false, true}) {
            SCOPED_TRACE(std::string(c.button) + " " + c.title);
            // Saved before unready() may clear it, and put back at the end of the pass together
            // with the link flag, so that the next case lacks one thing only.
            clsSSPA* model = ctx().mobjCurSSPA;
            c.unready();
            // A refused click must leave the poll timer as it found it, whether running or
            // stopped, so both states are tried.
            poll().tmrStatusPollTimer->setEnabled(timerOn);
            quiet();
            QPushButton* b = QByteArray(c.button) == "config" ? config : QByteArray(c.button) == "status" ? status : details;
            b->click();
            ASSERT_EQ(p.prompts.size(), 1u);
            EXPECT_EQ(p.prompts[0].text, QStringLiteral("Data is not ready, please wait a moment"));
            EXPECT_EQ(p.prompts[0].title, QLatin1String(c.title));
            EXPECT_FALSE(ws.config[0]->OnScreen || ws.status[0]->OnScreen || ws.oduStatus[0]->OnScreen);
            EXPECT_TRUE(boosterFrames().isEmpty());
            EXPECT_EQ(pollTimerOn(), timerOn);
            poll().tmrStatusPollTimer->setEnabled(false);
            st().EstablishingLinkDone = 1;
            ctx().mobjCurSSPA = model;
        }
    }
}

TEST_F(SspaRelay, EachUnitOfAPairOpensItsOwnWindow) {
    startWith(SspaKind::Indoor, true);
    const SSPAWindows& ws = windows();
    // Dest_Address_ID selects the unit: "001" goes with index 0 and booster 801, "002" with index
    // 1 and booster 802. Starting with unit 1 shows that the first window opened is not simply the
    // first in the array.
    for (int unit : {1, 0}) {
        SCOPED_TRACE(unit);
        st().Dest_Address_ID = unit == 0 ? QStringLiteral("001") : QStringLiteral("002");
        // The timer runs before the click so that the check further down can show that it runs
        // again after the window's read.
        poll().tmrStatusPollTimer->setEnabled(true);
        quiet();
        u().cmdSSPAConfig->click();
        EXPECT_TRUE(ws.config[unit]->OnScreen);
        EXPECT_FALSE(ws.config[1 - unit]->OnScreen);
        EXPECT_EQ(ws.config[unit]->windowTitle(),
                  unit == 0 ? QStringLiteral("SSPA Configuration - ID: 801") : QStringLiteral("SSPA Configuration - ID: 802"));
        ASSERT_FALSE(sim->requests().empty());
        EXPECT_EQ(boosterFrames(), QByteArrayList({"RO"}));  // its ShowInfo asked for the thresholds
        EXPECT_EQ(sim->requests().back().dest, unit == 0 ? "801" : "802");
        EXPECT_TRUE(pollTimerOn());
        u().cmdSSPAConfig->click();  // again while open: one caption
        EXPECT_EQ(ws.config[unit]->windowTitle().count(QStringLiteral(" - ID: ")), 1);
        EXPECT_EQ(ws.config[unit]->SSPA(), ctx().mobjSSPAUnit[unit]);  // whichever booster answered last
        // A set sends what this window left, also when the other unit's booster answered last.
        ctx().mobjCurSSPA = ctx().mobjSSPAUnit[1 - unit];
        // "6030000" would set threshold 3 to zero. Were the set to take its data from the current
        // model instead of the window's own, "PO6030000" would go out in place of "PO60304E2".
        ctx().mobjSSPAUnit[1 - unit]->SetData = QStringLiteral("6030000");
        ws.config[unit]->txtNewValue[3]->setText(QStringLiteral("12.5"));
        quiet();
        ws.config[unit]->cmdSetThresh_Click(3);
        EXPECT_EQ(boosterFrames(), QByteArrayList({"PO60304E2", "RO", "RO"}));
        EXPECT_EQ(sim->requests().back().dest, unit == 0 ? "801" : "802");
        u().cmdSSPAStatus->click();
        EXPECT_TRUE(ws.status[unit]->OnScreen);
        EXPECT_FALSE(ws.status[1 - unit]->OnScreen);
        // Both windows are closed and the timer stopped, since the pass for the other unit expects
        // its counterpart's windows to be off the screen.
        ws.config[unit]->cmdCancel_Click();
        ws.status[unit]->close();
        poll().tmrStatusPollTimer->setEnabled(false);
    }
}

// The identity the window asks for when it opens reaches it before the button returns; what
// the SSPA has answered once is not asked again.
TEST_F(SspaRelay, SspaStatusShowsTheIdentityItAskedFor) {
    startWith(SspaKind::Indoor);
    frmSSPAStatus* window = windows().status[0];
    clsSSPA* model = ctx().mobjSSPAUnit[0];
    QByteArrayList asked;
    // The identity commands are listed in the order in which the window sends them, as asked is
    // compared with the frames as a whole.
    for (const auto& [name, code] : {std::pair{"GETPARTNO", "BT"}, {"GETSERIALNO", "BL"}, {"GETVERSION", "BV"}}) {
        clsAuxCommand* c = model->dev.CmdList->Item(QLatin1String(name));
        ASSERT_NE(c, nullptr);
        c->RunOnce = false;  // as if never read
        // With the part number emptied, the text found in the model afterwards can only have come
        // from the new answer.
        model->PartNo.clear();
        asked << code;
    }
    u().cmdSSPAStatus->click();
    ASSERT_TRUE(window->OnScreen);
    EXPECT_EQ(boosterFrames(), asked);
    EXPECT_FALSE(model->PartNo.trimmed().isEmpty());
    EXPECT_EQ(window->lblPartNo->text(), model->PartNo);
    EXPECT_EQ(window->lblSerialNo->text(), model->SN);
    EXPECT_FALSE(window->lblFirmwareVer->text().isEmpty());
    window->close();
    quiet();
    // The first opening got its answers, so this one sends nothing and shows the identity from the
    // model.
    u().cmdSSPAStatus->click();
    EXPECT_TRUE(window->OnScreen);
    EXPECT_TRUE(boosterFrames().isEmpty());
    EXPECT_EQ(window->lblPartNo->text(), model->PartNo);
    window->close();
}

TEST_F(SspaRelay, StatusDetailsOpensTheOutdoorWindowOfTheUnit) {
    // The button depends on the power that startWith() marks as received for an outdoor pair;
    // without that mark the click would bring up a prompt and no window.
    startWith(SspaKind::Outdoor, true);
    const SSPAWindows& ws = windows();
    for (int unit : {1, 0}) {
        st().Dest_Address_ID = unit == 0 ? QStringLiteral("001") : QStringLiteral("002");
        quiet();
        w().panels().booster.cmdBst40wDetails->click();
        EXPECT_TRUE(p.prompts.empty());
        EXPECT_TRUE(ws.oduStatus[unit]->OnScreen) << unit;
        EXPECT_FALSE(ws.oduStatus[1 - unit]->OnScreen) << unit;
        ws.oduStatus[unit]->close();
    }
}

// Beside a unit the indoor SSPA's gain is its own: its window shows it, and the unit's
// up-converter attenuation box keeps the unit's value through every poll cycle.
TEST_F(SspaRelay, TheIndoorSSPAsGainStaysInItsOwnModelAndWindow) {
    startWith(SspaKind::Indoor);
    peer->indoor()->txtUserSetAttn->setText(QStringLiteral("3.0"));
    QStringList shown;
    // Changes are recorded as they happen, because a box overwritten by the SSPA's gain and then
    // set back by the unit's next poll would pass a comparison made at the end.
    QObject::connect(u().txtbxUCGain, &QLineEdit::textChanged, [&](const QString& t) { shown << t; });
    const QString unitAttn = u().txtbxUCGain->text();
    // An empty box would make the comparison after the polling meaningless, so the unit's value
    // must have arrived first.
    ASSERT_FALSE(unitAttn.isEmpty());
    w().panels().comm.chkAutoPollingEnable->setChecked(true);
    run(60);
    w().panels().comm.chkAutoPollingEnable->setChecked(false);
    run(5);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(u().txtbxUCGain->text(), unitAttn);
    EXPECT_FLOAT_EQ(ctx().mobjSSPAUnit[0]->attn, 3.0f);
    QFile log(p.programFile(QStringLiteral("Logfile.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log is checked as well: one line for the unit's value, and none added when the SSPA
    // reports its 3.0.
    EXPECT_EQ(QString::fromLatin1(log.readAll()).count(QStringLiteral("Upconverter Attenuation Level")), 1);
    u().cmdSSPAStatus->click();
    ASSERT_TRUE(windows().status[0]->OnScreen);
    EXPECT_EQ(windows().status[0]->lblAttnValue->text(), QStringLiteral("3.0 dB"));
    windows().status[0]->close();
}

// A window that is open already, with the main window in front of it, comes to the front
// again when its button is clicked.
void ExpectBroughtToFront(Context& ctx, QWidget* window, QPushButton* button) {
    // The first click opens the window and the second finds it open. This is a void function
    // because the ASSERT macros leave a function with a plain return.
    button->click();
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(sub->isVisible());
    ASSERT_EQ(ctx.mdiArea->activeSubWindow(), sub);
    ctx.showMainInFront();
    // Proves that the window really lost its place in front; otherwise the second click would pass
    // without doing anything.
    ASSERT_NE(ctx.mdiArea->activeSubWindow(), sub);
    button->click();
    EXPECT_EQ(ctx.mdiArea->activeSubWindow(), sub);
    EXPECT_TRUE(sub->isVisible());
    window->close();
}

TEST_F(SspaRelay, SspaStatusBringsItsOpenWindowToTheFront) {
    startWith(SspaKind::Indoor);
    ExpectBroughtToFront(ctx(), windows().status[0], u().cmdSSPAStatus);
    // An empty prompt list shows that neither click was turned down for lack of data.
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(SspaRelay, StatusDetailsBringsItsOpenWindowToTheFront) {
    // The outdoor window belongs to the details button on the booster panel, not to the status
    // button, so it gets a test of its own.
    startWith(SspaKind::Outdoor);
    ExpectBroughtToFront(ctx(), windows().oduStatus[0], w().panels().booster.cmdBst40wDetails);
    EXPECT_TRUE(p.prompts.empty());
}

}  // namespace
