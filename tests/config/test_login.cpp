// Login and logout: what each entry grants, the menus and the traffic monitor that follow, and
// a logout that takes the dial-up right with it.

#include "ConfigRig.h"
#include "app/modStart.h"
#include "comm/frmDebug.h"
#include "config/login.h"
#include "panels/UnitScreenPanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vmc;
using namespace vmc::test;

namespace {

// Upper and lower case alternating: a login word typed in any case.
QString AnyCase(const QString& word) {
    QString s = word;
    // Lowers the even places and leaves the odd ones as they are, so an upper-case "ABCD" becomes
    // "aBcD".
    for (qsizetype i = 0; i < s.size(); i += 2) s[i] = s[i].toLower();
    return s;
}

// Call it after the login attempt: it searches the message boxes recorded so far and the log file
// for the text that was typed.
void ExpectNothingTells(ConfigRig& r, const QString& entry) {
    // Every string contains the empty one, so the searches below would fail for a blank entry
    // without any leak; a few spaces would match ordinary text too.
    if (entry.trimmed().isEmpty()) return;
    for (const PromptRecord& pr : r.p.prompts) EXPECT_FALSE(pr.text.contains(entry)) << pr.text.toStdString();
    EXPECT_FALSE(ReadFile(r.p.programFile(QStringLiteral("Logfile.txt"))).contains(entry.toLatin1()));
}

}  // namespace

TEST(Login, WhatEachEntryGrants) {
    enum Message { None, PleaseEnter, Incorrect };
    // The entry is a function of the rig because the words and the password belong to the rig,
    // which is built anew for each row. In access the pair {false, true} stands for user level and
    // {true, true} for maintenance; an empty list means that no level was granted.
    struct Row {
        const char* what;
        QString (*entry)(const ConfigRig&);
        std::vector<AccessCall> access;
        bool nms, debug, demo;
        Message message;
    };
    // The password must match exactly, in case and in blanks, while the login words are accepted
    // in any case. The demonstration word is the odd one: it is accepted without an access call.
    const Row rows[] = {
        {"blank", [](const ConfigRig&) { return QString(); }, {}, false, false, false, PleaseEnter},
        {"blanks", [](const ConfigRig&) { return QStringLiteral("   "); }, {}, false, false, false, PleaseEnter},
        {"the password", [](const ConfigRig& r) { return r.initial; }, {{false, true}}, false, false, false, None},
        {"the password in other case", [](const ConfigRig& r) { return r.initial.toUpper(); }, {}, false, false,
         false, Incorrect},
        {"the password with a trailing blank", [](const ConfigRig& r) { return r.initial + QLatin1Char(' '); }, {},
         false, false, false, Incorrect},
        {"the dial-up word", [](const ConfigRig& r) { return AnyCase(r.nms); }, {{false, true}}, true, false, false,
         None},
        {"the maintenance word", [](const ConfigRig& r) { return r.maintenance.toLower(); }, {{true, true}}, false,
         false, false, None},
        {"the test word", [](const ConfigRig& r) { return AnyCase(r.test); }, {{false, true}}, false, true, false,
         None},
        {"the demonstration word", [](const ConfigRig& r) { return AnyCase(r.demo); }, {}, false, false, true, None},
        {"a wrong entry", [](const ConfigRig&) { return RandomText(9, false); }, {}, false, false, false, Incorrect},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ConfigRig r;
        r.writeLoginCfg();
        r.load();
        // Any value but zero would do: it makes the demonstration login's reset to 0 visible and
        // shows that the other entries leave the index alone.
        r.st().mnPollIndex = 3;
        // Taken once and kept, since the wrong-entry row makes a new random text at each call and
        // the checks below must look for the text that was really typed.
        const QString entry = row.entry(r);
        r.w.mnuLogin_Click();
        EXPECT_TRUE(r.st().F_blnTempDisregardTimer);  // no polls while the panel is open
        // Set after the menu click because opening the panel empties the box. QLineEdit cuts set
        // text at its maximum length, here nine, so the trailing-blank row needs a password of at
        // most eight characters.
        r.cfg->txtPassword->setText(entry);
        r.cfg->cmdOKPwd_Click();

        EXPECT_EQ(r.access, row.access);
        // The box is emptied after a refused entry as well as after an accepted one.
        EXPECT_TRUE(r.cfg->txtPassword->text().isEmpty());
        EXPECT_EQ(r.st().C_blnEnableNMS, row.nms);
        EXPECT_EQ(r.st().gDebugMode, row.debug);
        EXPECT_EQ(r.menus().mnuDebug->isVisible(), row.debug);
        EXPECT_EQ(r.ctx().debugScreen != nullptr, row.debug);
        EXPECT_EQ(r.st().tstByPassCommPort, row.demo);
        EXPECT_EQ(r.st().tstDemoLogin, row.demo);
        EXPECT_EQ(r.st().mnPollIndex, row.demo ? 0 : 3);
        // Accepted decides whether the panel closes and the polls resume; level, below, decides
        // the menus. For the demonstration word accepted is true and level false, so the panel
        // closes but the menu still reads "&Login".
        const bool accepted = !row.access.empty() || row.demo;
        EXPECT_EQ(r.dialogShown(), !accepted);
        EXPECT_EQ(r.st().F_blnTempDisregardTimer, !accepted);
        const bool level = !row.access.empty();
        EXPECT_EQ(r.st().F_blnUsrLoginOK, level);
        // The outer parentheses keep the macro from splitting its argument at the comma inside the
        // braces.
        EXPECT_EQ(r.st().F_blnMaintenanceLoginOK, (row.access == std::vector<AccessCall>{{true, true}}));
        EXPECT_EQ(r.menus().mnuLogin->text(), level ? QStringLiteral("&Logout") : QStringLiteral("&Login"));
        EXPECT_EQ(r.menus().mnuConfigure->isVisible(), level);
        switch (row.message) {
        case None: EXPECT_TRUE(r.p.prompts.empty()); break;
        case PleaseEnter:
            // Leaves the whole test, not just this row, if no box was recorded, since prompts[0]
            // would then be out of range.
            ASSERT_EQ(r.p.prompts.size(), 1u);
            EXPECT_EQ(r.p.prompts[0].text, QStringLiteral("Please enter password"));
            EXPECT_EQ(r.p.prompts[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(r.p.prompts[0].title, QStringLiteral("Login"));
            break;
        case Incorrect:
            ASSERT_EQ(r.p.prompts.size(), 1u);
            EXPECT_EQ(r.p.prompts[0].text, QStringLiteral("Incorrect password.\r\nTry Again"));
            EXPECT_EQ(r.p.prompts[0].buttons, MsgButtons::OK);
            EXPECT_EQ(r.p.prompts[0].title, QStringLiteral("Login"));
            break;
        }
        ExpectNothingTells(r, entry);
        // The traffic monitor exists after the test word alone, and it must not show that word
        // either.
        if (r.ctx().debugScreen) {
            EXPECT_FALSE(r.ctx().debugScreen->text().contains(entry));
        }
    }
}

// A password that is also a login word logs in as the password: user access, no dial-up right.
TEST(Login, ThePasswordWinsOverAnEqualWord) {
    ConfigRig r;
    // Both keys get a record of the same text, so the entry fits either one. The file has to be in
    // place before load reads the settings.
    WriteFile(r.p.programFile(QStringLiteral("login.cfg")),
              "NMS=" + Record(r.nms).toLatin1() + "\nINITIAL=" + Record(r.nms).toLatin1() + "\n");
    r.load();
    // Switched on by hand to show that a login with the password ends debug mode.
    r.st().gDebugMode = true;
    r.login(r.nms);
    EXPECT_EQ(r.access, (std::vector<AccessCall>{{false, true}}));
    EXPECT_FALSE(r.st().C_blnEnableNMS);
    EXPECT_FALSE(r.st().gDebugMode);
}

TEST(Login, TheMenuItemOpensThePanelAndCancelClosesIt) {
    ConfigRig r;
    r.writeLoginCfg();
    frmConfigure& d = r.load();
    // Leftover text, to prove that opening the panel empties the box.
    d.txtPassword->setText(QStringLiteral("left"));
    r.w.mnuLogin_Click();
    EXPECT_EQ(r.st().C_blnPresent_ProcName.toString(), QStringLiteral("mnuLogin_Click"));
    EXPECT_TRUE(r.dialogShown());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Login"));
    EXPECT_FALSE(d.frmLogin->isHidden());
    for (QFrame* other : {d.frmConfig, d.frmAbout, d.frmTxAdvance, d.frmRxAdvance}) EXPECT_TRUE(other->isHidden());
    EXPECT_TRUE(d.txtPassword->text().isEmpty());
    EXPECT_EQ(d.txtPassword->maxLength(), 9);
    EXPECT_EQ(d.txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(r.menus().mnuLogin->text(), QStringLiteral("&Login"));
    d.cmdCancelPassword->click();
    EXPECT_FALSE(r.dialogShown());
    EXPECT_FALSE(r.st().F_blnTempDisregardTimer);
    // Cancelling must not touch the access level at all, not even to set it to none again.
    EXPECT_TRUE(r.access.empty());

    // With the unit's edit buttons on screen the polls go on while the panel is open.
    r.w.panels().unit.cmdTxFreq->show();
    r.w.mnuLogin_Click();
    EXPECT_FALSE(r.st().F_blnTempDisregardTimer);
}

TEST(Login, EnterInTheBoxIsOkAndTheBoxTakesNineCharacters) {
    ConfigRig r;
    r.writeLoginCfg();
    frmConfigure& d = r.load();
    r.mdi.show();
    d.ShowLogin();
    // Four characters are typed beyond the word, so any word of five or more fills the box: five
    // and four make nine, and the rest is dropped.
    QTest::keyClicks(d.txtPassword, r.maintenance + QStringLiteral("XYZW"));
    EXPECT_EQ(d.txtPassword->text().size(), 9);
    // The word alone replaces the overfull text, which would be refused because of its extra
    // characters.
    d.txtPassword->setText(r.maintenance);
    QTest::keyClick(d.txtPassword, Qt::Key_Return);
    EXPECT_EQ(r.access, (std::vector<AccessCall>{{true, true}}));
    EXPECT_FALSE(r.dialogShown());
}

TEST(Logout, ConfirmedCancelledAndWithoutConfirmations) {
    {
        SCOPED_TRACE("confirmed: the dial-up right goes with the login that gave it");
        ConfigRig r;
        r.writeLoginCfg();
        r.load();
        r.login(r.nms);
        EXPECT_FALSE(r.w.panels().unit.cmdShowNMS->isHidden());
        // The same menu item logs out once a level is held. No answer is queued in boxAnswers
        // here, and the box then counts as confirmed.
        r.w.mnuLogin_Click();
        ASSERT_EQ(r.p.prompts.size(), 1u);
        EXPECT_EQ(r.p.prompts[0].text, QStringLiteral("Confirm LOGOUT."));
        EXPECT_EQ(r.p.prompts[0].title, QStringLiteral("Confirmation"));
        EXPECT_EQ(r.p.prompts[0].buttons, MsgButtons::OKCancel);
        EXPECT_EQ(r.st().C_blnPresent_ProcName.toString(), QStringLiteral("mnuLogout_Click"));
        EXPECT_EQ(r.access.back(), (AccessCall{false, false}));
        EXPECT_FALSE(r.st().C_blnEnableNMS);
        EXPECT_FALSE(r.st().F_blnUsrLoginOK);
        EXPECT_EQ(r.menus().mnuLogin->text(), QStringLiteral("&Login"));
        EXPECT_FALSE(r.menus().mnuConfigure->isVisible());
        EXPECT_TRUE(r.w.panels().unit.cmdShowNMS->isHidden());
        // A later login with the plain password must not bring back the dial-up button that the
        // dial-up word had shown.
        r.login(r.initial);
        EXPECT_TRUE(r.st().F_blnUsrLoginOK);
        EXPECT_TRUE(r.w.panels().unit.cmdShowNMS->isHidden());
    }
    {
        SCOPED_TRACE("cancelled: the level stays, debug mode ends");
        ConfigRig r;
        r.writeLoginCfg();
        r.load();
        r.login(r.test);
        // Makes sure that the monitor was there, or the null check at the end of this block would
        // prove nothing.
        ASSERT_NE(r.ctx().debugScreen, nullptr);
        // Queued before the click because the box is answered while the click is still being
        // handled.
        r.p.boxAnswers.push_back(MsgResult::Cancel);
        r.w.mnuLogin_Click();
        // The single entry is the login's own call; a logout would have added a second.
        EXPECT_EQ(r.access.size(), 1u);
        EXPECT_TRUE(r.st().F_blnUsrLoginOK);
        EXPECT_FALSE(r.st().mnLastConfirmAnswer);
        EXPECT_EQ(r.menus().mnuLogin->text(), QStringLiteral("&Logout"));
        EXPECT_FALSE(r.st().gDebugMode);
        EXPECT_FALSE(r.menus().mnuDebug->isVisible());
        // Objects given to deleteLater go away when their event is delivered. No event loop runs
        // at this point, so the pending deletions are sent by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(r.ctx().debugScreen, nullptr);
    }
    {
        SCOPED_TRACE("confirmations off: at once");
        ConfigRig r;
        r.writeLoginCfg();
        r.load();
        r.login(r.maintenance);
        r.st().F_blnNeedUserConfirm_B4_ChangeConfig = false;
        r.w.mnuLogin_Click();
        EXPECT_TRUE(r.p.prompts.empty());
        EXPECT_EQ(r.access.back(), (AccessCall{false, false}));
        EXPECT_FALSE(r.st().F_blnMaintenanceLoginOK);
    }
    {
        SCOPED_TRACE("demonstration flags outlive a logout");
        ConfigRig r;
        r.writeLoginCfg();
        r.load();
        r.login(r.demo);
        // The demonstration word grants no level, so without this second login the menu click
        // below would open the login panel instead of logging out.
        r.login(r.initial);
        r.w.mnuLogin_Click();
        EXPECT_FALSE(r.st().F_blnUsrLoginOK);
        EXPECT_TRUE(r.st().tstDemoLogin);
        EXPECT_TRUE(r.st().tstByPassCommPort);
    }
}

// The program started in a folder with login.cfg writes win.ini from the initial password, and
// a login through the menu with that password opens the configuration to the user.
TEST(Login, EndToEndFromTheProgramFolder) {
    SimPlatform p;
    ConfigRig words;  // only for its random texts and records
    WriteFile(p.programFile(QStringLiteral("AUXPROTOCOL.CFG")), "");
    // Made once and kept, because the same bytes are written to login.cfg and expected again in
    // win.ini.
    const QString initial = Record(words.initial);
    WriteFile(p.programFile(QStringLiteral("login.cfg")), "INITIAL=" + initial.toLatin1() + "\r\n");
    modStart s{p};
    s.Main();
    // win.ini takes the record itself, without the "INITIAL=" key, and never the password in plain
    // text.
    EXPECT_EQ(ReadFile(p.programFile(QStringLiteral("win.ini"))), initial.toLatin1() + "\r\n");
    FrameMenus& m = s.mdi()->menus();
    EXPECT_FALSE(m.mnuConfigure->isVisible());
    // Drops whatever boxes the start brought up, so that the later check speaks for the login
    // alone.
    p.prompts.clear();
    m.mnuLogin->trigger();
    frmConfigure* d = s.configure();
    ASSERT_FALSE(d->isHidden());
    // Typed and confirmed by keys, so the path runs through the real box and its Return handling
    // rather than a direct call of the OK method.
    QTest::keyClicks(d->txtPassword, words.initial);
    QTest::keyClick(d->txtPassword, Qt::Key_Return);
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_EQ(m.mnuLogin->text(), QStringLiteral("&Logout"));
    EXPECT_TRUE(m.mnuConfigure->isVisible());
    EXPECT_TRUE(s.main()->st().F_blnUsrLoginOK);
    m.mnuConfigure->trigger();
    EXPECT_FALSE(d->frmConfig->isHidden());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Device Configuration"));
}
