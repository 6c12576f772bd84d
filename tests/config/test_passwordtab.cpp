// The "Password" tab: each refusal of a change, a declined question, a write that fails, a
// change that succeeds, and the keys of its two boxes.

#include "ConfigRig.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace vmc;
using namespace vmc::test;

namespace {

// The dialog on its "Password" tab with a user logged in; the frame on screen for the focus.
struct TabRig : ConfigRig {
    // The steps depend on their order: load() needs login.cfg on disk to put the initial password
    // in force and write win.ini from it, and the prompts are cleared last so that a test counts
    // only those it causes itself.
    TabRig() {
        writeLoginCfg();
        load();
        // Qt reports a focus widget only while one of the program's windows is active, so without
        // these two lines every focusWidget() check below would compare with null.
        mdi.show();
        QApplication::setActiveWindow(&mdi);
        // The same pair that a login with the ordinary password yields, so no password has to be
        // typed here.
        ScreenAccess(ctx(), false, true);
        cfg->ShowConfig();
        cfg->TabStrip1->setCurrentIndex(1);
        p.prompts.clear();
        // Each hashing draws a new salt, so finding this exact string again later proves that
        // nothing was hashed anew, not even the same password.
        old = cfg->passwordRecord();
    }
    QLineEdit* fresh() { return cfg->txtNewPwrd; }
    QLineEdit* confirm() { return cfg->txtConfirmPwrd; }
    QString old;
};

}  // namespace

TEST(PasswordTab, Refusals) {
    struct Case {
        const char* what;
        QString typed, confirmed;
        const char* text;
        const char* title;
        MsgIcon icon;
        // True for a mismatch, which clears both boxes and disables the confirmation; false where
        // the typed text stays to be completed.
        bool emptied;
    };
    const QString pw = RandomText(8, false);
    // The boxes hold 8 characters, so the blank case cuts pw to 7 before adding one: 7 + 1 = 8
    // fits, while a blank after all 8 would be cut off and the two texts would match. The
    // blanks-only case has equal texts, which shows that the first box is tested before the two
    // are compared.
    const Case cases[] = {
        {"nothing typed", QString(), pw, "Please enter new password!", "Changing Password.....", MsgIcon::Exclamation,
         false},
        {"blanks only", QStringLiteral("   "), QStringLiteral("   "), "Please enter new password!",
         "Changing Password.....", MsgIcon::Exclamation, false},
        {"no confirmation", pw, QString(), "Please enter confirm new password!", "Changing Password.....",
         MsgIcon::Exclamation, false},
        {"differ in case only", pw, pw.toUpper(), "Both Password not matched.Try again", "Password", MsgIcon::None,
         true},
        {"differ by a blank", pw.left(7), pw.left(7) + QLatin1Char(' '), "Both Password not matched.Try again", "Password",
         MsgIcon::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TabRig r;
        r.fresh()->setText(c.typed);
        // A newly shown dialog has this box disabled; enabling it first gives the later check that
        // a mismatch disables it something to prove.
        r.confirm()->setEnabled(true);
        r.confirm()->setText(c.confirmed);
        EXPECT_FALSE(r.cfg->ChangePassword());
        ASSERT_EQ(r.p.prompts.size(), 1u);
        EXPECT_EQ(r.p.prompts[0].text, QLatin1String(c.text));
        EXPECT_EQ(r.p.prompts[0].title, QLatin1String(c.title));
        EXPECT_EQ(r.p.prompts[0].icon, c.icon);
        EXPECT_EQ(QApplication::focusWidget(), r.fresh());
        if (c.emptied) {
            EXPECT_TRUE(r.fresh()->text().isEmpty());
            EXPECT_TRUE(r.confirm()->text().isEmpty());
            EXPECT_FALSE(r.confirm()->isEnabled());
        } else {
            EXPECT_EQ(r.fresh()->text(), c.typed);
            EXPECT_EQ(r.confirm()->text(), c.confirmed);
        }
        EXPECT_EQ(r.cfg->passwordRecord(), r.old);
        EXPECT_TRUE(r.dialogShown());
    }
}

// The button takes the same path as ChangePassword(): a disabled, empty confirmation counts as
// missing, not as a mismatch.
TEST(PasswordTab, OkBeforeTheConfirmationIsEnabledAsksForIt) {
    TabRig r;
    EXPECT_FALSE(r.confirm()->isEnabled());
    r.fresh()->setText(RandomText(5, false));
    r.cfg->cmdConfigOK->click();
    ASSERT_EQ(r.p.prompts.size(), 1u);
    EXPECT_EQ(r.p.prompts[0].text, QStringLiteral("Please enter confirm new password!"));
}

TEST(PasswordTab, DeclinedFailedAndDone) {
    // Blank plus 6 characters makes 7, within the 8 the boxes accept, so nothing is cut.
    const QString pw = QLatin1Char(' ') + RandomText(6, false);  // a leading blank is kept
    {
        SCOPED_TRACE("declined");
        TabRig r;
        r.fresh()->setText(pw);
        // setText() works on a disabled box too, and the change goes by the text, so the question
        // is reached without enabling it.
        r.confirm()->setText(pw);
        r.p.boxAnswers = {MsgResult::No};
        EXPECT_FALSE(r.cfg->ChangePassword());
        ASSERT_EQ(r.p.prompts.size(), 1u);
        EXPECT_EQ(r.p.prompts[0].text, QStringLiteral("Change to new Password?"));
        EXPECT_EQ(r.p.prompts[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(r.p.prompts[0].icon, MsgIcon::Question);
        EXPECT_EQ(r.p.prompts[0].title, QStringLiteral("Change Password"));
        EXPECT_EQ(r.fresh()->text(), pw);
        EXPECT_EQ(r.confirm()->text(), pw);
        EXPECT_EQ(r.cfg->passwordRecord(), r.old);
    }
    {
        SCOPED_TRACE("the write fails");
        TabRig r;
        // load() has already written win.ini, and mkdir() fails while a file of that name exists.
        // A folder in its place cannot be opened for writing, whatever rights the user running the
        // test has.
        ASSERT_TRUE(QFile::remove(r.winIni()));
        ASSERT_TRUE(QDir(r.p.programFolder()).mkdir(QStringLiteral("win.ini")));
        r.fresh()->setText(pw);
        r.confirm()->setText(pw);
        r.p.boxAnswers = {MsgResult::Yes};
        EXPECT_FALSE(r.cfg->ChangePassword());
        ASSERT_EQ(r.p.prompts.size(), 2u);
        // Only the frame of the message is fixed; the reason between the brackets is left open.
        EXPECT_TRUE(r.p.prompts[1].text.startsWith(QStringLiteral("Password cannot be changed. [")));
        EXPECT_TRUE(r.p.prompts[1].text.endsWith(QLatin1Char(']')));
        EXPECT_EQ(r.p.prompts[1].title, AppTitle());
        // A failed write must leave the record in memory alone too, or the running program would
        // accept a password that is not on disk.
        EXPECT_EQ(r.cfg->passwordRecord(), r.old);
        r.login(r.initial);
        EXPECT_EQ(r.access.back(), (AccessCall{false, true}));
    }
    {
        SCOPED_TRACE("done");
        TabRig r;
        r.fresh()->setText(pw);
        r.confirm()->setEnabled(true);
        r.confirm()->setText(pw);
        r.p.boxAnswers = {MsgResult::Yes};
        EXPECT_TRUE(r.cfg->ChangePassword());
        ASSERT_EQ(r.p.prompts.size(), 2u);
        EXPECT_EQ(r.p.prompts[1].text, QStringLiteral("Password changed."));
        EXPECT_EQ(r.p.prompts[1].title, QStringLiteral("Password"));
        EXPECT_TRUE(r.fresh()->text().isEmpty());
        EXPECT_TRUE(r.confirm()->text().isEmpty());
        EXPECT_FALSE(r.confirm()->isEnabled());
        const QString record = r.cfg->passwordRecord();
        EXPECT_TRUE(VerifyPassword(pw, record));
        EXPECT_EQ(ReadFile(r.winIni()), record.toLatin1() + "\r\n");
        for (const PromptRecord& pr : r.p.prompts) EXPECT_FALSE(pr.text.contains(pw));
        // The old password no longer logs in; the new one does, blank and all.
        r.login(r.initial);
        // Without its leading blank the text is another password and must be refused.
        r.login(pw.trimmed());
        EXPECT_TRUE(r.access.empty());
        r.login(pw);
        EXPECT_EQ(r.access, (std::vector<AccessCall>{{false, true}}));
    }
}

// The steps share one dialog and build on each other: focus, enabled state and text carry over
// from one to the next.
TEST(PasswordTab, TheKeysOfTheTwoBoxes) {
    TabRig r;
    EXPECT_EQ(r.fresh()->maxLength(), 8);
    EXPECT_EQ(r.confirm()->maxLength(), 8);
    EXPECT_EQ(r.fresh()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(r.confirm()->echoMode(), QLineEdit::Password);

    // Enter in an empty box asks for a password and keeps the confirmation off.
    r.fresh()->setFocus();
    QTest::keyClick(r.fresh(), Qt::Key_Return);
    ASSERT_EQ(r.p.prompts.size(), 1u);
    EXPECT_EQ(r.p.prompts[0].text, QStringLiteral("Key in a Password"));
    EXPECT_EQ(r.p.prompts[0].title, QStringLiteral("Password"));
    EXPECT_FALSE(r.confirm()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), r.fresh());

    // A blank is text: Enter moves on to the confirmation.
    r.fresh()->setText(QStringLiteral(" "));
    // Enter checks only that the box is not empty; a text of blanks alone is refused later, by
    // ChangePassword().
    QTest::keyClick(r.fresh(), Qt::Key_Return);
    EXPECT_TRUE(r.confirm()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), r.confirm());

    // Tab with text does the same; Tab in the confirmation goes to "&OK".
    r.confirm()->setEnabled(false);
    const QString pw = RandomText(7, false);
    r.fresh()->setText(pw);
    r.fresh()->setFocus();
    QTest::keyClick(r.fresh(), Qt::Key_Tab);
    // The box was disabled again above, so it is Tab that enabled it here.
    EXPECT_TRUE(r.confirm()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), r.confirm());
    // The confirmation has had no text so far, so typing these 7 characters makes it equal to the
    // first box.
    QTest::keyClicks(r.confirm(), pw);
    QTest::keyClick(r.confirm(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), r.cfg->cmdConfigOK);

    // Enter in the confirmation is "&OK".
    r.p.prompts.clear();
    r.p.boxAnswers = {MsgResult::Yes};
    // The key goes straight to the given box, although Tab has just moved the focus to the button.
    QTest::keyClick(r.confirm(), Qt::Key_Return);
    ASSERT_EQ(r.p.prompts.size(), 2u);
    EXPECT_EQ(r.p.prompts[1].text, QStringLiteral("Password changed."));
    EXPECT_TRUE(VerifyPassword(pw, r.cfg->passwordRecord()));
    // A change made through the button's path also closes the dialog, whereas a refusal leaves it
    // open.
    EXPECT_FALSE(r.dialogShown());
}
