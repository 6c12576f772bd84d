/*
 * Drives the modem window through dialling, hanging up and closing on a simulated clock. A dial
 * writes its set-up and dial commands to the simulated port, the scripted modem answers after a
 * set delay, and the receive handler gathers the answer for the dial's periodic looks. The dial
 * blocks until it is settled, so checks placed after it see the final state, and anything that
 * must happen during it is scheduled on the platform beforehand. The last test builds its own MDI
 * area instead of the shared fixture, because it is about which window is active and whether polls
 * are held.
 */
#include "comm/frmNMS.h"
#include "comm/transceiver.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/widgets/Shape.h"
#include "panels/CommPanel.h"
#include "support/ScriptedPeer.h"
#include "support/SimPlatform.h"
#include "support/SimSerialPort.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace vmc;
using namespace vmc::test;

namespace {

// The platform clock counts microseconds, so an elapsed 21,600,000 reads as 21.6 once divided by
// this.
constexpr int64_t kSecond = 1'000'000;

// The modem window on the main window's serial line, with a modem that speaks AT commands.
class Modem : public ::testing::Test {
protected:
    Modem() {
        BuildCommPanel(panel, &host, p);
        ctx.comm = &panel;
        AttachSerialLine(ctx);  // the receive handler fills mstrRxMsg
        // The window was already constructed as a member, before ctx.comm was set, so its load
        // step is run here by hand once the context is complete.
        nms.Form_Load();
        // Each set-up command is echoed and answered with OK after 0.1 s, well inside the 0.8 s
        // the dial leaves between commands. The dial command has no entry here; answerDialWith
        // supplies its answer.
        modem.add({"AT&D3\r", "AT&D3\r\r\nOK\r\n", 0.1});
        modem.add({"ATE0\r", "ATE0\r\r\nOK\r\n", 0.1});
    }
    // The port belongs to p, the first member and so the last destroyed. A handler left in it
    // would outlive ctx, st and the panel it works with.
    ~Modem() override { p.serialPort().setHandler({}); }

    // The lambda keeps its own copy of the reply because it runs long after this call returns. An
    // empty reply makes a modem that stays silent after the dial.
    void answerDialWith(const QByteArray& reply, double afterSeconds) {
        modem.responder = [reply](const QByteArray& req) { return req.startsWith("ATD") ? reply : QByteArray(); };
        modem.responderDelay = afterSeconds;
    }
    double secondsSince(int64_t startUs) const { return double(p.nowUs() - startUs) / kSecond; }
    QString status() const { return nms.lblDialUpStatus->text(); }
    QString caption() const { return nms.cmdDialRemote->text(); }
    // The host widget is never shown, so isVisible() would be false whatever the code did;
    // isHidden() reports the frame's own flag.
    bool lampsShown() const { return !panel.frmDialUpStatusLED->isHidden(); }

    SimPlatform p;
    MainState st;
    // Members are built in declaration order: p and st must exist before their addresses are taken
    // here.
    Context ctx = [this] {  // ready before the window below takes its timer
        Context c;
        c.platform = &p;
        c.st = &st;
        return c;
    }();
    QWidget host;
    CommPanel panel;
    ScriptedPeer modem{p.port()};
    frmNMS nms{ctx};
};

}  // namespace

TEST_F(Modem, DesignTexts) {
    EXPECT_EQ(nms.windowTitle(), QStringLiteral("Veskar NMS"));
    EXPECT_EQ(nms.txtDialupMaxWait->text(), QStringLiteral("50"));
    EXPECT_TRUE(nms.txtDialupMaxWait->isReadOnly());
    QStringList items;
    for (int i = 0; i < nms.cmbDialupMaxWait->count(); ++i) items << nms.cmbDialupMaxWait->itemText(i);
    EXPECT_EQ(items, (QStringList{"50", "70", "90", "110", "130", "150"}));
    EXPECT_EQ(nms.lblRemotePhoneDelayDesc->text(),
              QStringLiteral("T-For Tone,\r\nP-Pulse tone,\r\n,-Pause for 2sec,\r\n"));
    EXPECT_EQ(status(), QStringLiteral("DialUp Status"));
    EXPECT_EQ(caption(), QStringLiteral("Dial Now"));
    EXPECT_EQ(nms.cmdCloseNMSScreen->toolTip(), QStringLiteral("Close NMS Screen and return to main screen"));
    EXPECT_FALSE(nms.tmrCloseDialUpPopOut->enabled());
    EXPECT_EQ(nms.tmrCloseDialUpPopOut->interval(), 2000);
}

TEST_F(Modem, ConnectsAtTheFirstLookAfterTheModemsConnect) {
    answerDialWith("\r\nCONNECT 9600\r\n", 15);
    nms.txtRemotePhone->setText(QStringLiteral("9,5551234"));
    // Two gaps of 0.8 s put the ATD command at 1.6 s, so looks fall at 11.6 s and 21.6 s. The
    // answer arrives at 16.6 s, between them.
    const int64_t start = p.nowUs();

    nms.cmdDialRemote->click();

    EXPECT_EQ(p.port().writtenBytes(), QByteArray("AT&D3\rATE0\rATD9,5551234\r"));
    // Set-up commands 0.8 s apart, then looks every 10 s: CONNECT came at 15 s, seen at 20 s.
    EXPECT_NEAR(secondsSince(start), 21.6, 0.001);
    EXPECT_EQ(status(), QStringLiteral("Connected."));
    EXPECT_EQ(caption(), QStringLiteral("Hang Up"));
    EXPECT_TRUE(st.F_blnDialUpModem_InProcess);
    EXPECT_TRUE(lampsShown());
    EXPECT_TRUE(p.port().isOpen());
    EXPECT_TRUE(p.prompts.empty());

    // Two seconds later the window gets out of the way.
    nms.show();
    // The timer was started when the dial ended, and show() takes no simulated time. 1.9 s stays
    // just short of its 2000 ms interval and 2.1 s is just past it; it must also stop itself after
    // firing.
    ASSERT_TRUE(nms.tmrCloseDialUpPopOut->enabled());
    p.advance(1.9);
    EXPECT_TRUE(nms.isVisible());
    p.advance(0.2);
    EXPECT_FALSE(nms.isVisible());
    EXPECT_FALSE(nms.tmrCloseDialUpPopOut->enabled());
}

TEST_F(Modem, LowerCaseConnectCounts) {
    answerDialWith("\r\nconnect\r\n", 1);
    EXPECT_TRUE(nms.DialRemote(QStringLiteral("5551234"), true));
}

// maxWait is the text expected in the box and seconds the same wait as a number, for the clock
// check. With a look every 10 s, 50 means five looks and 110 means eleven.
struct NoAnswerCase {
    const char* name;
    int listIndex;  // -1: the preset 50
    QString maxWait;
    int seconds;    // the whole wait after the dial command
};

// Without this, googletest would print a failing parameter as raw bytes.
void PrintTo(const NoAnswerCase& c, std::ostream* os) { *os << c.name; }

class NoAnswer : public Modem, public ::testing::WithParamInterface<NoAnswerCase> {};

TEST_P(NoAnswer, GivesUpAfterTheChosenWaitAndClosesThePort) {
    const NoAnswerCase& c = GetParam();
    if (c.listIndex >= 0) {
        // Index 3 is the fourth entry, 110. The click handler is then called directly, and the
        // read-only box must show the choice before the dial starts.
        nms.cmbDialupMaxWait->setCurrentIndex(c.listIndex);
        nms.cmbDialupMaxWait_Click();
    }
    EXPECT_EQ(nms.txtDialupMaxWait->text(), c.maxWait);
    // This arrives well before either wait is over, so a dial that ended on it would fail the time
    // check below.
    answerDialWith("\r\nNO CARRIER\r\n", 30);  // not recognised: the looks run out
    const int64_t start = p.nowUs();

    EXPECT_FALSE(nms.DialRemote(QStringLiteral("5551234"), true));

    // 1.6 s of set-up plus the wait gives 51.6 s or 111.6 s.
    EXPECT_NEAR(secondsSince(start), 1.6 + c.seconds, 0.001);
    EXPECT_EQ(status(), QStringLiteral("Failed to Connect."));
    EXPECT_EQ(caption(), QStringLiteral("Dial Now"));
    EXPECT_FALSE(p.port().isOpen());
    EXPECT_FALSE(st.F_blnDialUpModem_InProcess);
    EXPECT_FALSE(lampsShown());
}

// The suffixes must be unique and made of letters, digits or underscores, as googletest builds the
// test names from them.
INSTANTIATE_TEST_SUITE_P(Waits, NoAnswer,
                         ::testing::Values(NoAnswerCase{"Preset", -1, "50", 50},
                                           NoAnswerCase{"Chosen110", 3, "110", 110}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Modem, AConnectLeftFromAnEarlierCallDoesNotCount) {
    // One leftover is a whole CONNECT in the received text, the other the start of one in the
    // port. The modem stays silent in this test, so a success could come only from old text.
    st.mstrRxMsg = "\r\nCONNECT 9600\r\n";
    p.port().open();
    p.port().deliver("CONN");  // fewer than the receive threshold: still in the port
    p.advance(0.01);
    answerDialWith(QByteArray(), 0);

    EXPECT_FALSE(nms.DialRemote(QStringLiteral("5551234"), true));
    EXPECT_EQ(status(), QStringLiteral("Failed to Connect."));
}

TEST_F(Modem, DemonstrationModeConnectsAfterTheFirstPeriod) {
    st.tstDemoLogin = true;
    // With no answer from the modem, success can come only from the demo flag, at the first look:
    // 1.6 s plus 10 s.
    answerDialWith(QByteArray(), 0);
    const int64_t start = p.nowUs();
    EXPECT_TRUE(nms.DialRemote(QStringLiteral("5551234"), true));
    EXPECT_NEAR(secondsSince(start), 11.6, 0.001);
    EXPECT_EQ(status(), QStringLiteral("Connected."));
}

TEST_F(Modem, HangUpWritesItsTextThenDropsTheLine) {
    answerDialWith("\r\nCONNECT\r\n", 2);
    ASSERT_TRUE(nms.DialRemote(QStringLiteral("5551234"), true));
    // Drops the set-up and dial commands, so the check below sees just what the hang-up writes.
    p.port().clearWritten();

    nms.cmdDialRemote->click();

    EXPECT_EQ(p.port().writtenBytes(), QByteArray("Hanging up Remote by NMS..."));
    EXPECT_FALSE(p.port().isOpen());
    EXPECT_EQ(status(), QStringLiteral("Disconnected."));
    EXPECT_EQ(caption(), QStringLiteral("Dial Now"));
    EXPECT_FALSE(st.F_blnDialUpModem_InProcess);
    EXPECT_FALSE(lampsShown());
    EXPECT_TRUE(nms.mbHangUpRequested);
    EXPECT_FALSE(nms.tmrCloseDialUpPopOut->enabled());
}

TEST_F(Modem, HangUpWithThePortAlreadyClosedSendsNothing) {
    // An empty number is fine for hanging up and raises no prompt, while the same empty number is
    // refused when dialling.
    EXPECT_TRUE(nms.DialRemote(QString(), false));
    EXPECT_TRUE(p.port().writtenBytes().isEmpty());
    EXPECT_EQ(status(), QStringLiteral("Disconnected."));
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(Modem, HangUpDuringTheDialEndsItAfterThatPeriod) {
    answerDialWith(QByteArray(), 0);
    const int64_t start = p.nowUs();
    int64_t hungUpAt = 0;
    // Starts as true, so the check at the end fails if the scheduled press never ran.
    bool enabledUnderTheDial = true;
    // The operator presses "Hang Up" 5 s into the first look.
    p.schedule(start + int64_t(6.6 * kSecond), [&] {
        // A failed ASSERT leaves just this lambda, not the test. hungUpAt then stays 0 and the
        // ASSERT_GT after the dial catches it.
        ASSERT_EQ(caption(), QStringLiteral("Hang Up"));
        nms.cmdDialRemote->click();
        hungUpAt = p.nowUs();
        enabledUnderTheDial = nms.cmdDialRemote->isEnabled();
    });

    EXPECT_FALSE(nms.DialRemote(QStringLiteral("5551234"), true));

    ASSERT_GT(hungUpAt, 0);
    // The press at 6.6 s does not cut the wait short: the dial returns at the end of its first
    // look, 1.6 s plus 10 s.
    EXPECT_NEAR(secondsSince(start), 11.6, 0.001);
    EXPECT_TRUE(p.port().writtenBytes().endsWith("ATD5551234\rHanging up Remote by NMS..."));
    EXPECT_EQ(status(), QStringLiteral("Disconnected."));
    EXPECT_EQ(caption(), QStringLiteral("Dial Now"));
    // No second dial can start inside the first one's wait; afterwards it can.
    EXPECT_FALSE(enabledUnderTheDial);
    EXPECT_TRUE(nms.cmdDialRemote->isEnabled());
}

TEST_F(Modem, RefusedDialStringsSendNothing) {
    // A carriage return would end the dial line and let the rest, such as ATH, reach the modem as
    // a command of its own. The other strings hold a character outside the dial set, or nothing
    // but blanks.
    const QStringList refused = {QStringLiteral("5551234\rATH"), QStringLiteral("555;ATZ"), QStringLiteral("555\n"),
                                 QStringLiteral("+1 555"),       QStringLiteral("555a"),    QString(),
                                 QStringLiteral("   "),          QStringLiteral("w555")};
    for (const QString& s : refused) {
        SCOPED_TRACE(s.toStdString());
        p.prompts.clear();
        EXPECT_FALSE(nms.DialRemote(s, true));
        ASSERT_EQ(p.prompts.size(), 1u);
        EXPECT_EQ(p.prompts[0].title, QStringLiteral("Veskar NMS"));
        // The string is checked before the port is touched, so a refusal leaves it unopened.
        EXPECT_EQ(p.port().openCount, 0);
        EXPECT_TRUE(p.port().writtenBytes().isEmpty());
        EXPECT_EQ(status(), QStringLiteral("DialUp Status"));
        EXPECT_EQ(caption(), QStringLiteral("Dial Now"));
    }
}

TEST(DialString, TheModemsDialCharactersOnly) {
    // Blanks are accepted around or between digits but not alone, and the letters T, P and W count
    // in capitals only.
    for (const char* ok : {"5551234", "9,,5551234", "T*70#W555 1234", "P!@0", " 1 "}) EXPECT_TRUE(IsDialString(ok)) << ok;
    for (const char* bad : {"", " ", "555\r", "555;", "t555", "555-1234", "+15551234", "555\x01"})
        EXPECT_FALSE(IsDialString(bad)) << bad;
}

TEST_F(Modem, APortThatCannotOpenLeavesTheWindowAsItWas) {
    p.port().failOpen = true;
    EXPECT_FALSE(nms.DialRemote(QStringLiteral("5551234"), true));
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("Com Port 1 Not Available"));
    EXPECT_EQ(status(), QStringLiteral("DialUp Status"));
    EXPECT_EQ(caption(), QStringLiteral("Dial Now"));
    EXPECT_TRUE(p.port().writtenBytes().isEmpty());
}

TEST_F(Modem, TheCallCarriesTheNormalTrafficAndBlinksTheLamps) {
    answerDialWith("\r\nCONNECT\r\n", 2);
    ASSERT_TRUE(nms.DialRemote(QStringLiteral("5551234"), true));
    // Read after the dial, whose own answer may already have changed the lamp. The test asks for a
    // different colour, not a particular one.
    const int32_t before = panel.shpDialupRx_LED->FillColor();
    p.port().deliver("G001999AS4ABCD00\r");
    p.advance(0.1);
    EXPECT_NE(panel.shpDialupRx_LED->FillColor(), before);
}

TEST(ModemWindow, ShownItHoldsThePollsLeftItLetsThemRun) {
    SimPlatform p;
    MainState st;
    Context ctx;
    ctx.platform = &p;
    ctx.st = &st;
    QMdiArea area;
    area.resize(1000, 800);
    area.show();
    ctx.mdiArea = &area;
    QMdiSubWindow* mainSub = area.addSubWindow(new QWidget);
    mainSub->show();
    int mainInFront = 0;
    // Stands in for the main window's own routine: it counts the calls and really activates the
    // main subwindow, so the activation change reaches the modem window.
    ctx.showMainInFront = [&] {
        ++mainInFront;
        area.setActiveSubWindow(mainSub);
    };

    frmNMS* w = cmdShowNMS_Click(ctx);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ctx.nms, w);
    EXPECT_TRUE(st.F_blnTempDisregardTimer);
    EXPECT_TRUE(w->isVisible());
    // The window sits inside an MDI subwindow, so activation, visibility and closing are checked
    // on its parent.
    EXPECT_EQ(area.activeSubWindow(), w->parentWidget());

    // Clicking the main window deactivates the modem window.
    area.setActiveSubWindow(mainSub);
    EXPECT_FALSE(st.F_blnTempDisregardTimer);
    EXPECT_GE(mainInFront, 1);

    // Shown again it is the same window, its state kept; "Close" hides it and lets polls run.
    w->txtRemotePhone->setText(QStringLiteral("123"));
    EXPECT_EQ(cmdShowNMS_Click(ctx), w);
    EXPECT_TRUE(st.F_blnTempDisregardTimer);
    w->cmdCloseNMSScreen->click();
    EXPECT_FALSE(w->parentWidget()->isVisible());
    EXPECT_FALSE(st.F_blnTempDisregardTimer);

    // The window's own close box only hides it too.
    cmdShowNMS_Click(ctx);
    w->parentWidget()->close();
    EXPECT_FALSE(w->parentWidget()->isVisible());
    EXPECT_EQ(ctx.nms, w);
    EXPECT_EQ(w->txtRemotePhone->text(), QStringLiteral("123"));
    EXPECT_FALSE(st.F_blnTempDisregardTimer);
    // Deleting the subwindow deletes the modem window with it, and ctx.nms must be cleared then,
    // or a later show would use a dead pointer.
    delete w->parentWidget();
    EXPECT_EQ(ctx.nms, nullptr);
}
