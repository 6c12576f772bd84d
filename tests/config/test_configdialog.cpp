// The configuration dialog as a whole: its panels, the configuration panel's layout, "&OK" and
// "&Cancel" by tab, and the list routine the tabs share.

#include "ConfigRig.h"
#include "core/twips.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace vmc;
using namespace vmc::test;

namespace {

// The environment variable picks the folder for the pictures; without it a fixed folder under the
// system's temporary one is used. An existing folder is kept. The result of mkpath is not looked
// at here, so a folder that can't be made shows up as a failed save in the calling test.
QString OutputFolder() {
    QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("vmc-test-output"));
    QDir().mkpath(dir);
    return dir;
}

// Sizes and grabs have to include the window border, which belongs to the MDI subwindow around the
// dialog. Without a parent the dialog itself is the outermost widget.
QWidget* Outer(frmConfigure& d) { return d.parentWidget() ? d.parentWidget() : &d; }

}  // namespace

TEST(ConfigDialog, LoadsHiddenAsAChildOfTheFrameWithItsPanelsInStartingState) {
    ConfigRig r;
    // These settings are made before load() so that the controls can be seen to follow them, not
    // their design values.
    r.st().mbDeviceUseRS485 = true;
    r.st().mnCommPort = 3;
    r.st().mstrBaudRate = QStringLiteral("2400");
    r.st().F_blnNeedUserConfirm_B4_ChangeConfig = false;
    frmConfigure& d = r.load();
    EXPECT_FALSE(r.dialogShown());
    EXPECT_EQ(d.cmbCommPort->currentText(), QStringLiteral("3"));
    EXPECT_EQ(d.cmbBaudRate->currentText(), QStringLiteral("2400"));
    EXPECT_TRUE(d.opCommMode[1]->isChecked());
    EXPECT_FALSE(d.opCommMode[0]->isChecked());
    EXPECT_FALSE(d.chkNeedUsrConfirmation->isChecked());
    // SelectedTab counts from 1, whereas the tab widget's own index counts from 0.
    EXPECT_EQ(d.SelectedTab(), 1);
    EXPECT_EQ(d.labStopTxFreq->y(), d.labStartTxFreq->y());
    EXPECT_EQ(d.labStopRxFreq->height(), d.labStartRxFreq->height());
    // Design state of what the later panels show.
    EXPECT_EQ(d.labFirmware->text(), QStringLiteral("Driver Firmware Ver: 00.1"));
    // isHidden tells whether the widget itself was hidden, so it gives a useful answer even while
    // the whole dialog is not on screen.
    EXPECT_TRUE(d.lblBstrFirmware->isHidden());
    EXPECT_TRUE(d.labPower->isHidden());
    EXPECT_EQ(d.labserial->text(), QStringLiteral("Serial : "));
    // Plain text makes the label show markup characters as they are instead of interpreting them.
    EXPECT_EQ(d.labFirmware->textFormat(), Qt::PlainText);
    EXPECT_EQ(d.txtbxUCattn->text(), QStringLiteral("0"));
    EXPECT_TRUE(d.txtbxUCattn->isReadOnly());
    EXPECT_EQ(d.txtRxTempComp->text(), QStringLiteral("On"));
    EXPECT_EQ(d.lblADC_12V_Label->text(), QStringLiteral("+12 V Power"));
    EXPECT_EQ(d.lblRXALO_UnitLabel->text(), QStringLiteral("V"));
    EXPECT_TRUE(d.chkInvertRTSBetwKwfRcu->isHidden());

    d.ShowLogin();
    auto* sub = qobject_cast<QMdiSubWindow*>(d.parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), r.mdi.mdiArea());
    EXPECT_FALSE(sub->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes keep the operator from resizing the window.
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    // Closing only hides it.
    sub->close();
    EXPECT_FALSE(r.dialogShown());
    // The context must still point to the dialog after closing, as later calls open the same
    // object again.
    EXPECT_NE(r.ctx().configure, nullptr);
}

TEST(ConfigDialog, EachPanelItsSizeAndCaption) {
    ConfigRig r;
    frmConfigure& d = r.load();
    struct Case {
        int16_t panel;
        QFrame* frame;
        const char* caption;
        int width, height;  // twips
    };
    // Four sizes are written as a base plus an allowance for each direction: the login panel is
    // 3975 + 90 = 4065 twips wide and 1395 + 380 = 1775 high. The configuration panel has a plain
    // 5800 by 4000. These are outer sizes, so they are compared with the subwindow and not with
    // the dialog inside it.
    const Case cases[] = {
        {0, d.frmLogin, "Login", 3975 + 90, 1395 + 380},
        {1, d.frmConfig, "Device Configuration", 5800, 4000},
        {2, d.frmAbout, "Veskar Device Information", 4695 + 90, 4395 + 580},
        {3, d.frmTxAdvance, "Tx Advance", 3585 + 90, 3735 + 650},
        {4, d.frmRxAdvance, "Rx Advance", 3465 + 90, 3825 + 650},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        d.ShowPanel(c.panel);
        EXPECT_TRUE(r.dialogShown());
        EXPECT_EQ(d.windowTitle(), QLatin1String(c.caption));
        EXPECT_EQ(Outer(d)->size(), QSize(TwipsToPixels(c.width), TwipsToPixels(c.height)));
        // All five frames are looked at each time, so a panel left showing from the previous round
        // is caught.
        for (QFrame* f : {d.frmLogin, d.frmConfig, d.frmAbout, d.frmTxAdvance, d.frmRxAdvance})
            EXPECT_EQ(f->isHidden(), f != c.frame) << f->objectName().toStdString();
    }
    // A number outside 0 to 4 still shows the dialog, but with none of the frames.
    for (int16_t none : {-1, 5, 99}) {
        d.ShowPanel(none);
        EXPECT_TRUE(r.dialogShown());
        for (QFrame* f : {d.frmLogin, d.frmConfig, d.frmAbout, d.frmTxAdvance, d.frmRxAdvance})
            EXPECT_TRUE(f->isHidden());
    }
    // The three information panels are stand-ins for now: they show their panel.
    r.ctx().ShowTxInfo();
    EXPECT_FALSE(d.frmTxAdvance->isHidden());
    r.ctx().ShowRxInfo();
    EXPECT_FALSE(d.frmRxAdvance->isHidden());
    r.ctx().ShowDeviceInfo();
    EXPECT_FALSE(d.frmAbout->isHidden());
    // click() also works on a button that is not on screen, so panel 2 can serve for all three.
    // The flag is set before each click because every one of the buttons has to clear it.
    for (QPushButton* close : {d.cmdAboutClose, d.cmdCloseTX, d.cmdCloseRX}) {
        d.ShowPanel(2);
        r.st().F_blnTempDisregardTimer = true;
        close->click();
        EXPECT_FALSE(r.dialogShown());
        EXPECT_FALSE(r.st().F_blnTempDisregardTimer);
    }
}

TEST(ConfigDialog, TheConfigurationPanelIsLaidOutFromTheInnerArea) {
    ConfigRig r;
    frmConfigure& d = r.load();
    d.ShowPanel(1);
    const QSize inner = d.size();
    EXPECT_EQ(inner, qobject_cast<QMdiSubWindow*>(d.parentWidget())->contentsRect().size());
    // The layout is worked out in twips, so the inner size is converted back before the expected
    // places are calculated.
    const int w = PixelsToTwips(inner.width()), h = PixelsToTwips(inner.height());
    EXPECT_EQ(d.frmConfig->geometry(), QRect(QPoint(0, 0), inner));
    // The strip begins 100 twips from the left and 80 from the top; taking 200 off the width
    // leaves the same 100 on the right.
    EXPECT_EQ(d.TabStrip1->geometry(), TwipsRect(100, 80, w - 200, h - 750));
    for (QFrame* page : {d.picCommPort, d.picPassword, d.picUnitID})
        EXPECT_EQ(page->pos(), QPoint(TwipsToPixels(200), TwipsToPixels(480)));
    // The buttons start 150 twips below the strip's lower edge: 80 + h - 750 + 150 comes to h -
    // 520, so their top is 520 twips above the bottom of the inner area.
    const int top = TwipsToPixels(80 + h - 750 + 150);
    // Both places are left edges measured from the middle: OK starts 1200 twips to its left and
    // Cancel 500 to its right.
    EXPECT_EQ(d.cmdConfigOK->pos(), QPoint(inner.width() / 2 - TwipsToPixels(1200), top));
    EXPECT_EQ(d.cmdConfigCancel->pos(), QPoint(inner.width() / 2 + TwipsToPixels(500), top));
    EXPECT_EQ(d.cmdConfigOK->text(), QStringLiteral("&OK"));
    EXPECT_LE(d.cmdConfigOK->geometry().bottom(), inner.height());
    ASSERT_EQ(d.TabStrip1->count(), 3);
    EXPECT_EQ(d.TabStrip1->tabText(1), QStringLiteral("Password"));
    EXPECT_EQ(d.TabStrip1->tabBar()->tabData(2).toString(), QStringLiteral("Device"));

    // A tab shows its frame over the strip and hides the other two; the last one is kept.
    const std::pair<int, QFrame*> tabs[] = {{2, d.picPassword}, {3, d.picUnitID}, {1, d.picCommPort}, {3, d.picUnitID}};
    // The list counts tabs from 1, hence the subtraction. It ends on tab 3 so that the reopening
    // below has a tab other than the first to find again.
    for (const auto& [tab, page] : tabs) {
        d.TabStrip1->setCurrentIndex(tab - 1);
        for (QFrame* p : {d.picCommPort, d.picPassword, d.picUnitID}) EXPECT_EQ(p->isHidden(), p != page);
    }
    d.cmdConfigCancel->click();
    EXPECT_FALSE(r.dialogShown());
    d.ShowConfig();
    EXPECT_EQ(d.SelectedTab(), 3);
    EXPECT_FALSE(d.picUnitID->isHidden());
    EXPECT_TRUE(d.picCommPort->isHidden());
}

TEST(ConfigDialog, OkByTab) {
    ConfigRig r;
    r.writeLoginCfg();
    frmConfigure& d = r.load();
    ScreenAccess(r.ctx(), false, true);
    // Nothing is changed on either tab, yet OK still closes the dialog, clears the timer flag,
    // sets mbTerminateTX and calls for the link once, enabling and without replacing.
    for (int tab : {1, 3}) {
        SCOPED_TRACE(tab);
        r.links.clear();
        r.st().mbTerminateTX = false;
        r.st().F_blnTempDisregardTimer = true;
        d.ShowConfig();
        d.TabStrip1->setCurrentIndex(tab - 1);
        d.cmdConfigOK->click();
        EXPECT_FALSE(r.dialogShown());
        EXPECT_FALSE(r.st().F_blnTempDisregardTimer);
        EXPECT_EQ(r.links, (std::vector<std::pair<bool, bool>>{{true, false}}));
        EXPECT_TRUE(r.st().mbTerminateTX);
    }
    // The Password tab never restarts the link: a refusal keeps the dialog, a change closes it.
    r.links.clear();
    r.st().mbTerminateTX = false;
    d.ShowConfig();
    d.TabStrip1->setCurrentIndex(1);
    // Nothing has been typed yet, so this first OK is the refusal.
    d.cmdConfigOK->click();
    EXPECT_TRUE(r.dialogShown());
    const QString pw = RandomText(8, false);
    d.txtNewPwrd->setText(pw);
    d.txtConfirmPwrd->setText(pw);
    // A password change asks once and then reports, so two answers are needed.
    r.p.boxAnswers = {MsgResult::Yes, MsgResult::OK};
    d.cmdConfigOK->click();
    EXPECT_FALSE(r.dialogShown());
    EXPECT_TRUE(r.links.empty());
    EXPECT_FALSE(r.st().mbTerminateTX);

    // Without a login "&OK" changes nothing, whatever the tab, and says why; so does opening.
    d.ShowConfig();
    // The login is dropped while the dialog is open, so OK has to check the level itself and can't
    // rely on the check made at opening.
    ScreenAccess(r.ctx(), false, false);
    r.p.prompts.clear();
    // The extra letter makes this a different password; the old one still matching the record
    // shows that it was not stored.
    d.txtNewPwrd->setText(pw + QLatin1Char('x'));
    d.txtConfirmPwrd->setText(pw + QLatin1Char('x'));
    d.cmdConfigOK->click();
    ASSERT_EQ(r.p.prompts.size(), 1u);
    EXPECT_EQ(r.p.prompts[0].text, QStringLiteral("Please Login first."));
    EXPECT_TRUE(VerifyPassword(pw, d.passwordRecord()));
    EXPECT_TRUE(r.dialogShown());
    d.CloseDialog();
    // Set so that a refused opening can be seen to clear it, just as a normal close does.
    r.st().F_blnTempDisregardTimer = true;
    d.ShowConfig();
    EXPECT_FALSE(r.dialogShown());
    EXPECT_FALSE(r.st().F_blnTempDisregardTimer);
    // The list was not emptied in between: one message came from OK and the second from the
    // refused opening.
    EXPECT_EQ(r.p.prompts.size(), 2u);
}

TEST(ConfigDialog, CancelEmptiesThePasswordBoxesButKeepsTicks) {
    ConfigRig r;
    frmConfigure& d = r.load();
    ScreenAccess(r.ctx(), true, true);
    d.ShowConfig();
    // Setting the opposite of the current value makes sure that the box really changes, whatever
    // the setting was at load.
    d.chkUseRTS->setChecked(!r.st().F_blnKWF_UseRTS);  // a tick set by code runs its handler once
    const bool ticked = d.chkUseRTS->isChecked();
    EXPECT_EQ(r.st().F_blnKWF_UseRTS, ticked);
    d.TabStrip1->setCurrentIndex(1);
    d.txtNewPwrd->setText(QStringLiteral("abc"));
    // The two texts differ on purpose: Cancel must not compare them or complain.
    d.txtConfirmPwrd->setText(QStringLiteral("abd"));
    d.cmdConfigCancel->click();
    EXPECT_TRUE(d.txtNewPwrd->text().isEmpty());
    EXPECT_TRUE(d.txtConfirmPwrd->text().isEmpty());
    EXPECT_EQ(r.st().F_blnKWF_UseRTS, ticked);
    EXPECT_TRUE(r.p.prompts.empty());
    // On another tab the boxes keep what was typed.
    d.ShowConfig();
    // The Password tab is still selected from before, so the text is typed there and the tab is
    // changed afterwards. What counts is the tab showing when Cancel is pressed.
    d.txtNewPwrd->setText(QStringLiteral("abc"));
    d.TabStrip1->setCurrentIndex(0);
    d.cmdConfigCancel->click();
    EXPECT_EQ(d.txtNewPwrd->text(), QStringLiteral("abc"));
}

// The search wants the whole text, minds upper and lower case and takes the last match. No match,
// an empty text and a null list all give -1, which callers can pass straight to setCurrentIndex to
// clear the selection.
TEST(ConfigDialog, FindComboIndex) {
    QComboBox c;
    EXPECT_EQ(FindComboIndex(&c, QString()), -1);
    EXPECT_EQ(FindComboIndex(&c, QStringLiteral("1")), -1);
    EXPECT_EQ(FindComboIndex(nullptr, QStringLiteral("1")), -1);
    // The entries get indexes 0 to 4, with A at 1 and 3, and with None and none at 0 and 2 to tell
    // the two spellings apart.
    c.addItems({QStringLiteral("None"), QStringLiteral("A"), QStringLiteral("none"), QStringLiteral("A"),
                QStringLiteral("B")});
    EXPECT_EQ(FindComboIndex(&c, QStringLiteral("A")), 3);  // the later of two
    EXPECT_EQ(FindComboIndex(&c, QStringLiteral("none")), 2);
    EXPECT_EQ(FindComboIndex(&c, QStringLiteral("NONE")), -1);
    // A trailing blank counts as part of the text, so this is no match for B.
    EXPECT_EQ(FindComboIndex(&c, QStringLiteral("B ")), -1);
    EXPECT_EQ(FindComboIndex(&c, QStringLiteral("None")), 0);
}

TEST(ConfigDialog, GrabsOfTheLoginPanelAndThePasswordTab) {
    ConfigRig r;
    frmConfigure& d = r.load();
    r.mdi.resize(900, 700);
    r.mdi.show();
    d.ShowLogin();
    d.txtPassword->setText(QStringLiteral("xxxxx"));
    // Only the saving is checked; what the picture shows is left to the person who looks at it.
    EXPECT_TRUE(Outer(d)->grab().save(OutputFolder() + QStringLiteral("/config-login-panel.png")));
    d.ShowConfig();
    d.TabStrip1->setCurrentIndex(1);
    d.txtNewPwrd->setText(QStringLiteral("xxxxxx"));
    EXPECT_TRUE(Outer(d)->grab().save(OutputFolder() + QStringLiteral("/config-password-tab.png")));
}
