// The "Communication" tab: what "&OK" applies to the line, and the boxes that write at once.

#include "ConfigRig.h"
#include "comm/linequeue.h"
#include "support/SimSerialPort.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace vmc;
using namespace vmc::test;

namespace {

// Each row lists what is chosen in the dialog, how the question is answered and whether the
// simulated port refuses to open, then the state expected after the click. The loop starts every
// row from port 3, 9600 and RS485 off, so wanted values equal to those mean that nothing was
// applied.
struct CommCase {
    const char* name;
    int port;            // chosen port, 0 for no selection
    const char* baud;    // chosen baud text, "" for no selection
    bool rs485;
    MsgResult answer;
    bool failOpen;
    // expected afterwards
    int16_t wantPort;
    const char* wantBaud;
    bool wantRs485;
    bool asked;
    // Counted as the increase caused by the click, not as the port's running total.
    int opens;
    const char* told;  // last box, "" for none besides the question
    bool closed;
};

}  // namespace

TEST(CommTab, OkAppliesPortBaudAndLineKindAsChosen) {
    // A new port or baud rate reopens the line once, while a new line kind alone is applied with
    // no reopening. A failed reopening keeps all three old settings, the RS485 choice included.
    // With no port chosen and the old baud rate nothing counts as changed, so no question comes;
    // with a new baud rate the question comes first and port 0 is refused after it.
    const CommCase cases[] = {
        {"line kind only", 3, "9600", true, MsgResult::Yes, false, 3, "9600", true, true, 0, "", true},
        {"kind and port", 5, "9600", true, MsgResult::Yes, false, 5, "9600", true, true, 1, "Comm Port set to Port 5.", true},
        {"baud only", 3, "2400", false, MsgResult::Yes, false, 3, "2400", false, true, 1, "Comm Port set to Port 3.", true},
        {"answered No", 5, "2400", true, MsgResult::No, false, 3, "9600", false, true, 0, "", true},
        {"nothing changed", 3, "9600", false, MsgResult::Yes, false, 3, "9600", false, false, 0, "", true},
        {"no port chosen", 0, "9600", false, MsgResult::Yes, false, 3, "9600", false, false, 0, "", true},
        {"reopen fails", 5, "2400", true, MsgResult::Yes, true, 3, "9600", false, true, 0, "Com Port 5 Not Available", false},
        {"port 0 and new baud", 0, "2400", false, MsgResult::Yes, false, 3, "9600", false, true, 0, "Com Port 0 Not available", false},
        {"baud not listed", 3, "", false, MsgResult::Yes, false, 3, "9600", false, true, 0, "Baud_Rate  bps SetErr:", false},
    };
    for (const CommCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigRig r;
        // The start values go in before load(), because the dialog fills its controls from them
        // while loading.
        r.st().mnCommPort = 3;
        r.st().mstrBaudRate = QStringLiteral("9600");
        r.st().mbDeviceUseRS485 = false;
        frmConfigure& d = r.load();
        // The login has to come before ShowConfig, which refuses to open the panel without one.
        ScreenAccess(r.ctx(), false, true);
        d.ShowConfig();
        d.TabStrip1->setCurrentIndex(0);
        // Port n sits at index n - 1, so 5 picks index 4, and 0 gives -1, which clears the
        // selection.
        d.cmbCommPort->setCurrentIndex(c.port - 1);
        d.cmbBaudRate->setCurrentIndex(FindComboIndex(d.cmbBaudRate, QString::fromLatin1(c.baud)));
        d.opCommMode[c.rs485 ? 1 : 0]->setChecked(true);
        // Set only after loading, so that the refusal meets the reopening and not the start-up.
        r.p.port().failOpen = c.failOpen;
        const int opensBefore = r.p.port().openCount;
        r.p.prompts.clear();
        // The first answer goes to the question, the second to the notice that may follow it.
        r.p.boxAnswers = {c.answer, MsgResult::OK};
        d.cmdConfigOK->click();

        EXPECT_EQ(r.st().mnCommPort, c.wantPort);
        EXPECT_EQ(r.st().mstrBaudRate, QString::fromLatin1(c.wantBaud));
        EXPECT_EQ(r.st().mbDeviceUseRS485, c.wantRs485);
        EXPECT_EQ(r.p.port().openCount - opensBefore, c.opens);
        // An assertion, because prompts[0] is read next and must exist.
        ASSERT_EQ(!r.p.prompts.empty(), c.asked);
        if (c.asked) {
            EXPECT_EQ(r.p.prompts[0].text, QStringLiteral("Update new communication setting?"));
            EXPECT_EQ(r.p.prompts[0].title, QStringLiteral("Updating Communication"));
            EXPECT_EQ(r.p.prompts[0].buttons, MsgButtons::YesNo);
            if (*c.told) {
                ASSERT_EQ(r.p.prompts.size(), 2u);
                // Only the beginning is compared, so a row need not give the whole message.
                EXPECT_TRUE(r.p.prompts[1].text.startsWith(QString::fromLatin1(c.told))) << r.p.prompts[1].text.toStdString();
            } else {
                EXPECT_EQ(r.p.prompts.size(), 1u);
            }
        }
        EXPECT_EQ(!r.dialogShown(), c.closed);
        // Answering No also closes the dialog and calls for the link once; a dialog that stays
        // open leaves the link alone.
        EXPECT_EQ(r.links.size(), c.closed ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(r.p.port().commPort(), c.wantPort);
        }
    }
}

// The click is remembered while the line is held and carried out when the hold ends, question
// included. That is why the answers are queued before the click and the new port is checked right
// after the inner block.
TEST(CommTab, OkDuringAnExchangeWaitsForTheLine) {
    ConfigRig r;
    r.st().mnCommPort = 3;
    r.st().mstrBaudRate = QStringLiteral("9600");
    frmConfigure& d = r.load();
    ScreenAccess(r.ctx(), false, true);
    d.ShowConfig();
    // Index 4 is port 5.
    d.cmbCommPort->setCurrentIndex(4);
    r.p.boxAnswers = {MsgResult::Yes, MsgResult::OK};
    ASSERT_NE(r.ctx().line, nullptr);
    {
        LineHold exchange(r.ctx());
        d.cmdConfigOK->click();
        // Inside the hold neither the setting nor the screen may have reacted yet.
        EXPECT_EQ(r.st().mnCommPort, 3);
        EXPECT_TRUE(r.p.prompts.empty());
    }
    EXPECT_EQ(r.st().mnCommPort, 5);
    EXPECT_FALSE(r.dialogShown());
    EXPECT_TRUE(r.st().mbTerminateTX);
}

TEST(CommTab, WriteAtOnceBoxesKeepTheirSettingThroughCancel) {
    ConfigRig r;
    // Both settings start off, so one click on each box must turn its setting on.
    r.st().F_blnKWF_UseRTS = false;
    r.st().F_blnNeedUserConfirm_B4_ChangeConfig = false;
    frmConfigure& d = r.load();
    ScreenAccess(r.ctx(), true, true);
    d.ShowConfig();
    EXPECT_FALSE(d.chkUseRTS->isChecked());
    d.chkUseRTS->click();
    d.chkNeedUsrConfirmation->click();
    d.cmdConfigCancel->click();
    EXPECT_TRUE(r.st().F_blnKWF_UseRTS);
    EXPECT_TRUE(r.st().F_blnNeedUserConfirm_B4_ChangeConfig);
    // Opening again shows them as they are now.
    r.st().F_blnNeedUserConfirm_B4_ChangeConfig = false;
    // The box was left ticked by the earlier click, so finding it clear shows that opening reads
    // the setting again.
    d.ShowConfig();
    EXPECT_FALSE(d.chkNeedUsrConfirmation->isChecked());
    EXPECT_TRUE(d.chkUseRTS->isChecked());
}

// The dialog stays open across a logout: without a login the confirmations box says why, goes
// back, and the setting stays; with one it is written at once.
TEST(CommTab, TheConfirmationsBoxAsksForALogin) {
    ConfigRig r;
    r.st().F_blnNeedUserConfirm_B4_ChangeConfig = true;
    frmConfigure& d = r.load();
    ScreenAccess(r.ctx(), false, true);
    d.ShowConfig();
    ASSERT_TRUE(d.chkNeedUsrConfirmation->isChecked());
    ScreenAccess(r.ctx(), false, false);
    r.p.prompts.clear();
    d.chkNeedUsrConfirmation->click();
    // Exactly one box also means that putting the tick back does not raise the message a second
    // time.
    ASSERT_EQ(r.p.prompts.size(), 1u);
    EXPECT_EQ(r.p.prompts[0].text, QStringLiteral("Please Login first."));
    EXPECT_TRUE(d.chkNeedUsrConfirmation->isChecked());
    EXPECT_TRUE(r.st().F_blnNeedUserConfirm_B4_ChangeConfig);
    ScreenAccess(r.ctx(), false, true);
    r.p.prompts.clear();
    d.chkNeedUsrConfirmation->click();
    EXPECT_TRUE(r.p.prompts.empty());
    EXPECT_FALSE(d.chkNeedUsrConfirmation->isChecked());
    EXPECT_FALSE(r.st().F_blnNeedUserConfirm_B4_ChangeConfig);
    // Shown again with the setting: no check, no prompt.
    r.st().F_blnNeedUserConfirm_B4_ChangeConfig = true;
    ScreenAccess(r.ctx(), false, false);
    // The last click left the box clear, so this call does change it, and nobody is logged in. No
    // message comes because the new tick already agrees with the setting.
    d.chkNeedUsrConfirmation->setChecked(true);
    EXPECT_TRUE(r.p.prompts.empty());
}
